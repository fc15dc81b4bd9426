/*
 * Gives the HTTP client sessions their windows: a login screen for the proxy, the configuration
 * dialog, and the idle task that runs beside that dialog. Both constructors hand the base a
 * TEcranAuthentificationProxyGraphique to ask for credentials. ConfigurerClientsHttp lends this
 * object, as IConfigClientsHttp, to the dialog and to the task, which is registered before the
 * dialog opens and removed however it closes.
 */
#include "AdminServeur/Machine/SessionsClientsHttpAppGraphique.h"

#include "AdminServeur/Machine/FicheConfigClientsHttp.h"
#include "AdminServeur/Serveurs/DialoguesAuthentification.h"
#include "CommunProduits/Fondation/Chaine.h"

bool TEcranAuthentificationProxyGraphique::DemanderIdentifiants(const std::string& ATitre, const std::string& ATexte,
                                                                TypeInfoAuthHttp& AInfoAuth)
{
  std::string LLogin;
  TypeMotDePasseOffusque LMotDePasse;
  // A cancelled dialog leaves AInfoAuth as the caller passed it; both fields are written after
  // this test.
  if (!ExecuterVerificationMDP(ATitre, ATexte, "", LLogin, LMotDePasse))
    return false;
  AInfoAuth.Identifiant.AffecterValeur(Trim(LLogin));
  std::string LClair = LMotDePasse.ValeurOffusquee.empty() ? std::string() : LMotDePasse.ValeurEnClair();
  AInfoAuth.MotDePasse.AffecterValeur(Trim(LClair));
  std::fill(LClair.begin(), LClair.end(), '\0');
  return true;
}

bool TServiceVerificationChangementConfig::Executer()
{
  FConfig->VerifierChangementConfig(false);
  return true;
}

TSessionsClientsHttpAppGraphique::TSessionsClientsHttpAppGraphique(const IPtr<IInformationApplication>& AInformationApplication,
                                                                   const IPtr<IDossierSpecial>& ADossierSpecial,
                                                                   const std::string& AFichierInfoAuth, const std::string& AFichierCle)
    : TSessionsClientsHttp(AInformationApplication, ADossierSpecial, false,
                           IPtr<IEcranAuthentificationProxy>(Creer<TEcranAuthentificationProxyGraphique>()), AFichierInfoAuth, AFichierCle)
{}

TSessionsClientsHttpAppGraphique::TSessionsClientsHttpAppGraphique(const std::string& ADossierConfig, const std::string& AUserAgent,
                                                                   const std::string& AFichierInfoAuth, const std::string& AFichierCle)
    : TSessionsClientsHttp(ADossierConfig, AUserAgent, IPtr<IEcranAuthentificationProxy>(Creer<TEcranAuthentificationProxyGraphique>()),
                           AFichierInfoAuth, AFichierCle)
{}

void TSessionsClientsHttpAppGraphique::ConfigurerClientsHttp(TWinControl* AProprietaire, const IPtr<IAttente>& AAttente, bool ARechercher)
{
  LancerDetectionsParametresProxy();
  const IPtr<IConfigClientsHttp> LConfig(static_cast<IConfigClientsHttp*>(this));
  // The service holds its own reference to this object through LConfig, so its registration must
  // not outlast the dialog.
  const IPtr<IServiceVarne> LService(Creer<TServiceVerificationChangementConfig>(LConfig));
  (void)TServicesApplication::Ajouter(LService, dsiIdle, psiIndifferent, true);
  // An exception must not leave the idle task registered, hence the removal before the rethrow.
  // LFiche lives inside the block and is released before the service is removed.
  try {
    TObjetPossede<TFicheConfigClientsHttp> LFiche(Creer<TFicheConfigClientsHttp>(AProprietaire, LConfig, AAttente, ARechercher));
    (void)LFiche->ShowModal();
  } catch (...) {
    (void)TServicesApplication::Enlever(LService);
    throw;
  }
  (void)TServicesApplication::Enlever(LService);
}
