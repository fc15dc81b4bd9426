#pragma once
// The one way to change the machine's configuration: a request opened elevated in the
// configuration mode when the process lacks the rights, or else in a dialog of this process;
// and the service requests that the console and the managed servers make through it.
//
//   TypeParamConfigAdminWindows LParam;
//   LParam.Titre = "Administration des paramètres Windows";
//   LParam.Affichages = {cawServeurHttp, cawServices};
//   OuvrirConfigAdminWindows(LFiche, LParam, LSessions);
//   DemarrerServiceWindows("ServeurKIRO20240Service1A2B3C4D", false, false);
//
// The elevated copy is started as "pkexec <program> CONFIG_ADMIN_WINDOWS <request>": the request
// is one argument, never read by a shell. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Application/I_ServicesMenuConfiguration.h"
#include "AdminServeur/Serveurs/I_ParametresServiceNT.h"
#include "AdminServeur/Serveurs/I_ConfigurationServicesWindows.h"
#include "AdminServeur/Serveurs/ImplGestionServeursAdministres.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Parametres/ParamConfigAdminWindows.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Vcl/Controls.h"

VN_RESOURCESTRING(ConfigAdminServicesWindows_RS_GestionServiceNT, "Gestion des services Windows");
VN_RESOURCESTRING(ConfigAdminServicesWindows_RS_ExecutableNonRenseigne, "Chemin de l'exécutable du service Windows non renseigné");

// The first argument of the elevated mode.
inline constexpr const char* CParametreConfigAdminWindows = "CONFIG_ADMIN_WINDOWS";

// The arguments of the elevated copy: the mode, then the request's text as one argument.
std::vector<std::string> ParametresConfigAdminWindows(const TypeParamConfigAdminWindows& AParam);

// Starts the program elevated with the arguments and waits for its end (through AAttente when
// given, else on the spot); True when it started, was not refused and ended.
using TypeLanceurEleve =
  std::function<bool(const std::string& AProgramme, const std::vector<std::string>& AParametres, const IPtr<IAttente>& AAttente)>;
// The process's launcher is pkexec's; tests install theirs (ConfigAdminWindowsEssais.h).
// pkexec; True only when the elevated copy ended with 0.
bool LancerEleveParPkexec(const std::string& AProgramme, const std::vector<std::string>& AParametres, const IPtr<IAttente>& AAttente);

// AProprietaire may be nil; ASessions too.
void OuvrirConfigAdminWindows(TComponent* AProprietaire, const TypeParamConfigAdminWindows& AParam,
                              const IPtr<ISessionsClientsHttp>& ASessions);

// Raises the missing-executable message before anything starts when an installation has no program.
void DemanderActionServiceWindows(TypeGenreActionServiceWindows AAction, const IPtr<IParametresServicesNT>& AService,
                                  const std::string& ANomApplication, bool AModeSilencieux, bool ASansMessageReussite);
// AGenre 0 installs, 1 installs and starts; any other value asks nothing.
void InstallerServiceServeur(const IPtr<IParametresServicesNT>& AService, const std::string& ANomApplication, bool AModeSilencieux,
                             bool ASansMessageReussite, int AGenre);
void SupprimerServiceWindows(const std::string& AIdentifiant, bool AModeSilencieux, bool ASansMessageReussite);
void DemarrerServiceWindows(const std::string& AIdentifiant, bool AModeSilencieux, bool ASansMessageReussite);
void ArreterServiceWindows(const std::string& AIdentifiant, bool AModeSilencieux, bool ASansMessageReussite);

// What the rest of the console asks of the machine configuration, registered at start-up: the
// Configuration menu's screen and the data folder's repair, and the managed servers' services.
class TServicesConfigAdminWindows : public TObjetInterfacable,
                                    public ILanceurConfigAdminWindows,
                                    public IConfigurationServicesWindows,
                                    public IServicesWindowsServeursAdministres
{
  VN_CLASSE(TServicesConfigAdminWindows, TObjetInterfacable, ILanceurConfigAdminWindows, IConfigurationServicesWindows,
            IServicesWindowsServeursAdministres)
public:
  void LancerConfigAdminWindows(TCustomForm* AProprietaire, const TypeParamConfigAdminWindows& AParametres,
                                const IPtr<IInformationApplication>& AInformation, const IPtr<ISessionsClientsHttp>& ASessions,
                                const IPtr<IAttente>& AAttente) override;
  void ExecuterActionServiceWindows(TypeGenreActionServiceWindows AAction, const std::string& AIdentifiantService) override;
  bool ServiceNTEstInstalle(const std::string& AIdentifiant) override;
  void SupprimerServiceWindows(const std::string& AIdentifiant) override;
  void InstallerEtDemarrerServiceWindows(TGestionServeurAdministreSignale* AServeur) override;
};

// The registrations of the module list.
void DeclarerConfigAdminWindows();
void RetirerConfigAdminWindows();
