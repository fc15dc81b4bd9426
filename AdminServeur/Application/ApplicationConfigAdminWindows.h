#pragma once
// The elevated Windows-configuration mode: a small graphical application, started by the
// console with the text form of a configuration record as its argument, that shows one
// configuration form and ends. It stands on the window-system level alone (no start-up checks,
// no data folder test): it runs as administrator to change what the console could not.
//
//   TObjetPossede<TApplicationConfigAdminWindows> LMode(
//     Creer<TApplicationConfigAdminWindows>(LIdentite, TLigneDeCommande::ParamStr(2)));
//   LMode->Execute();
//
// The HTTP sessions, the update-service client and the form belong to the machine-configuration
// subsystem, which fills the slots of FabriquesConfigAdminWindows when it starts. Without a
// form the mode behaves as with a form that refuses: no window, the process ends.

#include <functional>
#include <memory>
#include <string>

#include "AdminServeur/Application/ApplicationVarneVcl.h"
#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/I_PersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/ParamConfigAdminWindows.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"

class TApplicationConfigAdminWindows;

// What the configuration form offers the mode besides being a form.
class IFicheConfigAdminWindows
{
public:
  virtual ~IFicheConfigAdminWindows() = default;
  // Takes the record (its caption is the record's title) and starts its frame; false when the
  // form refuses, having reported its own error.
  virtual bool Demarrer(const TypeParamConfigAdminWindows& AParam, const IPtr<ISessionsClientsHttp>& ASessions,
                        const IPtr<IAttente>& AAttente) = 0;
};

struct TypeFabriquesConfigAdminWindows
{
  // The HTTP client sessions of the graphical modes.
  std::function<IPtr<ISessionsClientsHttp>(const IPtr<IInformationApplication>&, const IPtr<IDossierSpecial>&)> Sessions;
  // The update-service client over its settings document.
  std::function<IPtr<IClientSvcMaj>(const IPtr<IInformationApplication>&, const IPtr<IAttente>&,
                                    const IPtr<IPersistanceParametresApplicatif>&, const IPtr<ISessionsClientsHttp>&)>
    ClientSvcMaj;
  // Creates the form with CreerFiche (so that it becomes the main form); the form is a
  // TCustomForm that offers IFicheConfigAdminWindows.
  std::function<TCustomForm*(TApplicationConfigAdminWindows&)> Fiche;
};

// The process-wide slots; empty until the machine-configuration subsystem fills them.
TypeFabriquesConfigAdminWindows& FabriquesConfigAdminWindows();

class TApplicationConfigAdminWindows : public TApplicationVarneVcl
{
  VN_CLASSE(TApplicationConfigAdminWindows, TApplicationVarneVcl)
public:
  // AParametre: the second command-line parameter as received (empty: both panels, titled
  // with the executable's name).
  TApplicationConfigAdminWindows(const IPtr<IInformationApplication>& AInformation, const std::string& AParametre);

  const TypeParamConfigAdminWindows& Param() const { return FParam; }
  // The parameter text as received.
  const std::string& GetParametre() const { return FParamStr; }

protected:
  void Initialiser() override;
  void CreerFenetres() override;
  void ApresBouclePrincipale() override;
  void Finaliser() override;

  // The handler at the bottom of the message stack: the skinned boxes.
  virtual IPtr<IGestionMessageSimple> CreerGestionMessages();
  // The executable's file name, without its folder.
  virtual std::string NomExecutable();

private:
  void DecoderParametre();
  void CreerClientSvcMaj(const IPtr<IInformationApplication>& AInformation, const IPtr<IDossierSpecial>& ADossiers,
                         const IPtr<IAttente>& AAttente);

  std::string FParamStr;
  TypeParamConfigAdminWindows FParam;
  TCustomForm* FFicheConfig = nullptr;  // owned by the platform's application; freed after the loop
  IPtr<IPersistanceParametresApplicatif> FPersistance;
};
