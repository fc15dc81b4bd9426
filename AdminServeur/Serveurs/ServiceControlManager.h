#pragma once
// The console's only way to the machine's services: installs, removes, lists, starts and stops
// the services of the maker's products and describes one of them. It keeps nothing between
// calls; each call takes the machine's back end, works and lets go of it (and of the table's
// lock) before it returns.
//
// The maker's services are those whose title begins with "Varne - ": an installed service gets
// it, every listing keeps only those.
//
//   TServiceControlManager::InstallerServiceNT("ServeurKIRO20240Service1A2B3C4D", "Serveur KIRO 20240", "Service du Serveur BREVANE",
//                                              "/opt/brevane/serveur", " -Serveur \"/srv/kiro.xml\"", "", "", {}, true, false);
//   uint32_t LEtat = 0;
//   int32_t LCode = 0;
//   if (!TServiceControlManager::ChangerEtatServiceNT(LIdent, CEtatServiceDemarre, LAttente, LEtat, LCode)) ...

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/Version.h"
#include "Plateforme/Services/ServicesMachine.h"

inline constexpr std::string_view CPrefixeServicesVarne = "Varne - ";
// The start type when the configuration cannot be read.
inline constexpr uint32_t CModeDemarrageServiceInconnu = 5;

struct TypeInfosServiceNT
{
  std::string Ident;
  // The display name, prefix included.
  std::string Titre;
  std::string Description;
  // The program's file version; empty when not asked for or unreadable.
  TypeVersion Version;
  // The registered command line: the quoted program, then its arguments.
  std::string Executable;
  uint32_t Etat = CEtatServiceInconnu;
  uint32_t ModeDemarrage = CModeDemarrageServiceInconnu;
};

// Why a service process of the maker ended; the service gives it as its own exit code.
enum TypeRaisonArretServiceNT : uint8_t {
  RA_NonSpecifiee,
  RA_MiseAJour,
  RA_TropInstancesLancees,
  RA_ServeurMemeContexteExecution,
};

int32_t CodeSortieRaisonArretServiceNT(TypeRaisonArretServiceNT ARaison);
// False for a code that is none of the reasons.
bool RaisonArretServiceNTDeCode(int32_t ACode, TypeRaisonArretServiceNT& ARaison);

VN_RESOURCESTRING(ServiceControlManager_RS_EtatArrete, "Arrêté");
VN_RESOURCESTRING(ServiceControlManager_RS_EtatDemarrageEnCours, "Démarrage en cours");
VN_RESOURCESTRING(ServiceControlManager_RS_EtatArretEnCours, "Arrêt en cours");
VN_RESOURCESTRING(ServiceControlManager_RS_EtatDemarre, "Démarré");
VN_RESOURCESTRING(ServiceControlManager_RS_EtatRedemarrageEnCours, "Redémarrage en cours");
VN_RESOURCESTRING(ServiceControlManager_RS_EtatVaEtreSuspendu, "Va être suspendu");
VN_RESOURCESTRING(ServiceControlManager_RS_EtatSuspendu, "Suspendu");
VN_RESOURCESTRING(ServiceControlManager_RS_ModeAutomatique, "Automatique");
VN_RESOURCESTRING(ServiceControlManager_RS_ModeManuel, "Manuel");
VN_RESOURCESTRING(ServiceControlManager_RS_ModeDesactive, "Désactivé");

VN_RESOURCESTRING(ServiceControlManager_RS_Supprime_S, "Le service %s a été supprimé, il n'est plus enregistré comme service Windows.");
VN_RESOURCESTRING(ServiceControlManager_RS_SupprimeArrete_S,
                  "Le service %s est arrêté, vous devez fermer le gestionnaire des services Windows et recommencer l'opération ou "
                  "redémarrer Windows.");
VN_RESOURCESTRING(ServiceControlManager_RS_SupprimeDemarrageEnCours_S, "Le service %s est en cours de démarrage ...");
VN_RESOURCESTRING(ServiceControlManager_RS_SupprimeArretEnCours_S, "Le service %s est en cours d'arrêt ...");
VN_RESOURCESTRING(ServiceControlManager_RS_SupprimeLance_S, "Le service %s est lancé ...");
VN_RESOURCESTRING(ServiceControlManager_RS_SupprimeRedemarrageEnCours_S, "Le service %s est en cours de redémarrage ...");
VN_RESOURCESTRING(ServiceControlManager_RS_SupprimeVaEtreSuspendu_S, "Le service %s va être suspendu ...");
VN_RESOURCESTRING(ServiceControlManager_RS_SupprimeSuspendu_S, "Le service %s est suspendu ...");

std::string LibelleEtatServiceNT(uint32_t AEtat);
std::string LibelleModeDemarrageServiceNT(uint32_t AModeDemarrage);

// One enumeration of the machine's services.
class TListeServices
{
public:
  // False, and no service, when there is no back end or it cannot enumerate. AServiceType is
  // kept for the callers' sake: every service of the back end is of one kind.
  bool Charger(TServicesMachine* AHandleGestionnaire, uint32_t AServiceType);
  // Counted from 1; nil for 0 or above the count.
  const TypeEntreeService* GetService(int32_t AIndice) const;
  int32_t GetNombreServices() const { return FNombreServices; }

private:
  std::vector<TypeEntreeService> FBuffer;
  int32_t FNombreServices = 0;
};

class TServiceControlManager
{
public:
  TServiceControlManager() = delete;

  static bool InstallerServiceNT(const std::string& AIdentifiant, const std::string& ATitre, const std::string& ADescription,
                                 const std::string& AExecutable, const std::string& AParametresLigneDeCommande,
                                 const std::string& ANomCompte, const std::string& AMotDePasse,
                                 const std::vector<std::string>& ADependances, bool AAjouterPrefixeVarne, bool ADebutDiffere);
  static bool DesinstallerServiceNT(const std::string& AIdentService);
  static void DesinstallerServicesVarne(const std::string& ACritereTitre, std::string& AMessage);
  static bool GetInfosServiceNT(const std::string& AIdentifiantServiceNT, TypeInfosServiceNT& AInfosServiceNT);
  static bool GetInfosServiceNT(TServicesMachine* AHandleGestionnaire, const std::string& AIdentifiantServiceNT,
                                TypeInfosServiceNT& AInfosServiceNT, bool AAvecVersion);
  static std::vector<TypeInfosServiceNT> ListerServicesVarne(const std::string& ACritereTitre, const std::string& AFichierExe,
                                                             bool AAvecVersionExe);
  static bool ServiceNTEstInstalle(const std::string& AIdentService);
  static uint32_t EtatDuServiceNT(const std::string& AIdentService);
  // AEtatDemande: 0 removed, 1 stopped, 4 running. Raises EOSError when the service cannot be
  // reached or refuses the change; False when it ends elsewhere (AEtatObtenu says where).
  static bool ChangerEtatServiceNT(const std::string& AIdentService, uint32_t AEtatDemande, const IPtr<IAttente>& AAttente,
                                   uint32_t& AEtatObtenu, int32_t& AExitCodeSpecifique);

  // The dependency list as the platform takes it: each name and a NUL, one more NUL at the
  // end; empty for none.
  static std::string TexteDependances(const std::vector<std::string>& ADependances);
  // The registered command line: the quoted program, a blank, the arguments and " -svc".
  static std::string CheminImage(const std::string& AExecutable, const std::string& AParametresLigneDeCommande);
  // The program a registered command line runs: the quoted text, else up to the last ".exe"
  // (any case), else the first word.
  static std::string ExecutableDeCheminImage(const std::string& ACheminImage);
};
