#pragma once
// The process-wide HTTP client sessions of the console: the sessions of every program, plus what
// only a program with windows does: the HTTP configuration dialog, and the user asked for the
// credentials of an authenticating proxy (kept by the sessions in the user's enciphered file).
//
//   IPtr<TSessionsClientsHttpAppGraphique> LSessions(Creer<TSessionsClientsHttpAppGraphique>(LInformation, LDossiers));
//   LSessions->ConfigurerClientsHttp(LFiche, LAttente, false);   // modal, returns once closed
//
// Main thread only, as its base.

#include <string>

#include "AdminServeur/Application/I_ServicesMenuConfiguration.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"

// The proxy login screen: the user-name and password dialog. The record receives the login and
// the password, trimmed and obfuscated, when the user confirms.
class TEcranAuthentificationProxyGraphique : public TObjetInterfacable, public IEcranAuthentificationProxy
{
  VN_CLASSE(TEcranAuthentificationProxyGraphique, TObjetInterfacable, IEcranAuthentificationProxy)
public:
  bool DemanderIdentifiants(const std::string& ATitre, const std::string& ATexte, TypeInfoAuthHttp& AInfoAuth) override;
};

// At each idle step while the dialog shows: the configuration re-read from its file (not the
// system's settings, which only the dialog's opening reads), so that outside changes reach it.
class TServiceVerificationChangementConfig : public TServiceVarneNonReentrant
{
  VN_CLASSE(TServiceVerificationChangementConfig, TServiceVarneNonReentrant)
public:
  explicit TServiceVerificationChangementConfig(IPtr<IConfigClientsHttp> AConfig) : FConfig(std::move(AConfig)) {}
  [[nodiscard]] bool Executer() override;

private:
  IPtr<IConfigClientsHttp> FConfig;
};

class TSessionsClientsHttpAppGraphique : public TSessionsClientsHttp, public ISessionsClientsHttpAppGraphique
{
  VN_CLASSE(TSessionsClientsHttpAppGraphique, TSessionsClientsHttp, ISessionsClientsHttpAppGraphique)
public:
  // AFichierInfoAuth, AFichierCle: the user's credentials files (empty: the defaults).
  TSessionsClientsHttpAppGraphique(const IPtr<IInformationApplication>& AInformationApplication,
                                   const IPtr<IDossierSpecial>& ADossierSpecial, const std::string& AFichierInfoAuth = "",
                                   const std::string& AFichierCle = "");
  // Over the folder of the configuration file.
  TSessionsClientsHttpAppGraphique(const std::string& ADossierConfig, const std::string& AUserAgent, const std::string& AFichierInfoAuth,
                                   const std::string& AFichierCle);

  // Starts the discoveries of the proxy settings, re-reads the configuration at each idle step
  // while the dialog shows, and shows the dialog modally (ARechercher: it searches for a better
  // configuration once shown).
  void ConfigurerClientsHttp(TWinControl* AProprietaire, const IPtr<IAttente>& AAttente, bool ARechercher) override;
};
