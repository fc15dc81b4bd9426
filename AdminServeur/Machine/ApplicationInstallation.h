#pragma once
// The installation step of a program: the installer runs the executable once after copying it
// ("install") and once before removing it ("uninstall"); no window opens. The step prepares or
// cleans the machine: the maker's common data folder with its marker install.txt, the
// installation language, the event-log source (keys of the machine's registry), the desktop
// entry and the file types of the program (XDG files under a shared-data prefix), the polkit
// action that lets the elevated configuration mode of the program keep its display, and a hook
// for the program's own preparations. The exit code tells the installer how it went:
//   0  done
//   64 the command line is not understood (first parameter, language number)
//   70 the common folder could not be prepared, or a step raised (--service)
//
//   adminserveur install --admin --lang 1036
//   adminserveur uninstall
//
// Switches are typed with "-" or "/" before their name, and the names begin with a hyphen
// themselves: --serveur, --admin, --lang N, --service (or /-serveur ...).
//
// The firewall is the machine's own: nothing is added to it; the step says which rule the
// program would need. The shared-data prefix (default /usr/local/share) and the polkit actions
// folder (default /usr/share/polkit-1/actions) are values of the machine's registry key
// ClefParametresInstallation, for installers that place them elsewhere.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Parametres/ApplicationVarne.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/InformationApplication.h"

VN_RESOURCESTRING(ApplicationInstallation_RS_ParametreNonGere, "Paramètre non géré ");
VN_RESOURCESTRING(ApplicationInstallation_RS_ServiceNonSupporte, "Option --service non supportée");
VN_RESOURCESTRING(ApplicationInstallation_RS_LangueIncorrecte_S, "Le numéro de langue « %s » n'est pas un numéro de langue correct.");
VN_RESOURCESTRING(ApplicationInstallation_RS_DossierCommunImpossible_SS, "Impossible de préparer le dossier commun « %s » : %s");
VN_RESOURCESTRING(ApplicationInstallation_RS_PareFeu_S,
                  "Pare-feu : aucune règle n'est ajoutée au pare-feu de la machine ; pour les connexions entrantes vers ce "
                  "programme, autorisez-y les ports TCP sur lesquels ses serveurs écoutent (règle « %s »).");
VN_RESOURCESTRING(ApplicationInstallation_RS_EtapeIgnoree_SS, "%s : étape ignorée (%s).");
VN_RESOURCESTRING(ApplicationInstallation_RS_EtapeLangue, "Langue d'installation");
VN_RESOURCESTRING(ApplicationInstallation_RS_EtapeJournal, "Source du journal d'événements");
VN_RESOURCESTRING(ApplicationInstallation_RS_EtapeBureau, "Entrée de bureau et types de fichiers");
VN_RESOURCESTRING(ApplicationInstallation_RS_DescriptionPolkit_S, "Configuration de la machine (%s)");
VN_RESOURCESTRING(ApplicationInstallation_RS_MessagePolkit_S, "Une authentification est nécessaire pour configurer la machine (%s).");
VN_RESOURCESTRING(ApplicationInstallation_RS_EtapePolkit, "Action polkit de la configuration de la machine");
VN_RESOURCESTRING(ApplicationInstallation_RS_EtapeGenreServices, "Gestionnaire des services de la machine");
VN_RESOURCESTRING(ApplicationInstallation_RS_GenreServicesSystemd, "Services des serveurs : systemd est retenu sur cette machine.");
VN_RESOURCESTRING(ApplicationInstallation_RS_GenreServicesInchange_S, "Services des serveurs : gestionnaire inchangé (%s).");
VN_RESOURCESTRING(ApplicationInstallation_RS_RaisonSansAdministrateur, "le programme ne s'exécute pas en administrateur");
VN_RESOURCESTRING(ApplicationInstallation_RS_RaisonSansSystemd, "systemd ne gère pas les services de cette machine");
VN_RESOURCESTRING(ApplicationInstallation_RS_RaisonTableOccupee,
                  "la table des services du produit en contient déjà, qui resteraient hors de systemd");
VN_RESOURCESTRING(ApplicationInstallation_RS_RaisonDejaSystemd, "systemd est déjà retenu");
VN_RESOURCESTRING(ApplicationInstallation_RS_GenreServicesConserve,
                  "Services des serveurs : le choix de systemd est conservé, des services du produit restent installés.");

// The exit codes of the step.
inline constexpr int cCodeSortieInstallationParametres = 64;
inline constexpr int cCodeSortieInstallationEchec = 70;

// The machine's registry key of the step's folders, and its values.
inline constexpr const char* ClefParametresInstallation = "Software\\Varneth\\Installation";
inline constexpr const char* NomValeurPrefixeDonneesPartagees = "PrefixeDonneesPartagees";
inline constexpr const char* NomValeurDossierActionsPolkit = "DossierActionsPolkit";
inline constexpr const char* PrefixeDonneesPartageesParDefaut = "/usr/local/share";
inline constexpr const char* DossierActionsPolkitParDefaut = "/usr/share/polkit-1/actions";
// The folder whose presence says that systemd runs the machine.
inline constexpr const char* NomValeurDossierSystemdActif = "DossierSystemdActif";
inline constexpr const char* DossierSystemdActifParDefaut = "/run/systemd/system";
// Beside the back-end choice of the machine's services: 1 when this step wrote it.
inline constexpr const char* NomValeurGenreServicesParInstallation = "GestionnaireParInstallation";
// The machine's registry key under which each event-log source has its own key.
inline constexpr const char* ClefSourcesJournalEvenements = "SYSTEM\\CurrentControlSet\\Services\\Eventlog\\Application\\";
inline constexpr const char* NomFichierMarqueurInstallation = "install.txt";

// The kinds of installation the installer's command line knows.
enum TypeGenreInstallation {
  GI_Standard,
  GI_Serveur,
  GI_Admin,
};

enum TypeOperationInstallation { OI_Installation, OI_Desinstallation };

// A file type opened by the program: CLIArg is the switch placed before the file (may be
// empty), Nom the type's identifier, Description its text.
struct Type_AssociationExtension
{
  std::string CLIArg;
  std::string Extension;
  std::string Nom;
  std::string Description;
};

// The firewall rule's name: the executable's file name without extension, then " (http.sys)"
// for the HTTP server, else " (<CRC of the path in hexadecimal capitals>)".
std::string NomRegleParefeu(const std::string& ACheminExe, TypeGenreApplicationVarne AGenre);
// The event-log source: the executable's file name without extension, a blank, the version name.
std::string NomSourceJournalInstallation(const std::string& ACheminExe, const std::string& ANomVersion);
// The base name of the files the step writes for an executable ("varneth-adminserveur-1a2b3c4d").
std::string NomFichiersInstallation(const std::string& ACheminExe);
// The MIME type of a file type ("application/x-" and the identifier in lower case).
std::string TypeMimeAssociation(const Type_AssociationExtension& AAssociation);
// The texts written: the program's desktop entry, the desktop entry that opens one file type,
// the shared-mime-info package of the file types, the polkit action of the elevated mode.
std::string TexteEntreeBureau(const std::string& ACheminExe, const std::string& ANom, const std::string& ADescription);
std::string TexteEntreeBureauAssociation(const std::string& ACheminExe, const std::string& ANom,
                                         const Type_AssociationExtension& AAssociation);
std::string TextePaquetMime(const std::vector<Type_AssociationExtension>& AAssociations);
std::string TexteActionPolkit(const std::string& ACheminExe, const std::string& ANom);
// The action's identifier (also the file's name without ".policy").
std::string IdentifiantActionPolkit(const std::string& ACheminExe);

// What the installation of a server looks at before it chooses the back end of the machine's
// services: systemd is recorded only by root, on a machine systemd runs, while the table of
// services is empty (a service already in the table would be left behind under systemd).
struct TypeSituationServicesMachine
{
  bool Administrateur = false;
  std::string DossierSystemdActif = DossierSystemdActifParDefaut;
  bool ServicesDansLaTable = false;
};
// The back end recorded for the servers' services; the answer is the line to say.
std::string EnregistrerGenreServicesMachine(const TypeSituationServicesMachine& ASituation);
// At a server's uninstallation: the choice goes only when this step made it and no service
// remains; the answer is the line to say (empty: nothing to say).
std::string RetirerGenreServicesMachine(bool AServicesRestants);

class TApplicationInstallation : public TApplicationVarneConsole
{
  VN_CLASSE(TApplicationInstallation, TApplicationVarneConsole)
public:
  explicit TApplicationInstallation(const IPtr<IInformationApplication>& AInformationApplication);

  // "install" or "uninstall", without regard to case.
  static bool GereCePremierParametre(const std::string& AParametre);

  TypeOperationInstallation GetType() const { return FType; }
  TypeGenreInstallation GetTypeInstallation() const { return FTypeInstallation; }
  uint16_t GetLanguage() const { return FLanguage; }
  bool GetInstallService() const { return FInstallService; }

protected:
  void Initialiser() override;
  void Executer() override;
  void EchecInitialisation(const TClasse* AClasseException, const std::string& AMessage) override;
  void EchecExecution(const TClasse* AClasseException, const std::string& AMessage) override;
  void EchecFinalisation(const TClasse* AClasseException, const std::string& AMessage) override;

  // The program's own preparations (nothing here).
  virtual void ApresInstallation(const IPtr<IDossierSpecial>& ADossierSpecial, const IPtr<IInformationApplication>& AInformation,
                                 TypeGenreInstallation AGenre);
  virtual void ApresDesinstallation(const IPtr<IDossierSpecial>& ADossierSpecial, const IPtr<IInformationApplication>& AInformation,
                                    TypeGenreInstallation AGenre);
  // Raises here: no service is installed by this step.
  virtual void InstallerService(const IPtr<IDossierSpecial>& ADossierSpecial, const IPtr<IInformationApplication>& AInformation,
                                TypeGenreInstallation AGenre);
  virtual std::vector<Type_AssociationExtension> GetAssociationsExtensions(uint16_t ALangue);

  std::string FCheminVersCetExe;
  std::vector<Type_AssociationExtension> FAssociationsExtensions;

private:
  void Installer(const IPtr<IDossierSpecial>& ADossierSpecial, const IPtr<IInformationApplication>& AInformation);
  void Desinstaller(const IPtr<IDossierSpecial>& ADossierSpecial, const IPtr<IInformationApplication>& AInformation);
  void PreparerDossierCommun(const IPtr<IDossierSpecial>& ADossierSpecial);
  void EcrireFichiersBureau(const IPtr<IInformationApplication>& AInformation);
  void EffacerFichiersBureau();
  // Runs a step whose failure never stops the installation: it is said, and the step ends.
  void EtapeFacultative(const std::string& ANom, const std::function<void()>& AEtape);

  TypeOperationInstallation FType = OI_Installation;
  TypeGenreInstallation FTypeInstallation = GI_Standard;
  uint16_t FLanguage = 0;
  bool FInstallService = false;
};
