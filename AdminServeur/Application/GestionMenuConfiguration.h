#pragma once
// The Configuration menu of a main window: the common configuration commands, as actions of one
// list placed in a menu structure, generated under the menu item the window gives. A product
// derives from it, adds its sectors and commands, and overrides the handlers it needs.
//
//   TypeParametresGestionMenuConfiguration LParametres;
//   LParametres.DossierSpecial = LDossiers;
//   auto* LMenu = Creer<TGestionMenuConfiguration>(LFenetre, LParametres);
//   LMenu->AffecterMenuConfiguration(LItemConfiguration);
//   LMenu->AjouterActionConfiguration(SecteurConfigurationConfig, LActionServeurs, auDebut);
//
// The module belongs to its window (a plain component: the platform's data module holds nothing
// more); freeing it frees its actions, and the items generated from them go with their menu.

#include <string>

#include "AdminServeur/Application/I_ServicesMenuConfiguration.h"
#include "AdminServeur/Application/StructureMenu.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Controls.h"

VN_RESOURCESTRING(GestionMenuConfiguration_RS_GestionProfilMessagerie, "Gérer les profils d'envoi d'e-mails");
VN_RESOURCESTRING(GestionMenuConfiguration_RS_ConfigClientsHttp, "Configuration HTTP...");
VN_RESOURCESTRING(GestionMenuConfiguration_RS_TesterPerformancesConnexion, "Diagnostiquer la connexion réseau ...");
VN_RESOURCESTRING(GestionMenuConfiguration_RS_MettreAJourFichierVacances, "Mettre à jour le fichier vacances");
VN_RESOURCESTRING(GestionMenuConfiguration_RS_AdministrerParametresWindows, "Administration des paramètres Windows ...");
VN_RESOURCESTRING(GestionMenuConfiguration_RS_TitreParametresWindows, "Administration des paramètres Windows");
VN_RESOURCESTRING(GestionMenuConfiguration_RS_AccederFichiersConfiguration, "Accéder aux fichiers de configuration de l'application ...");
VN_RESOURCESTRING(GestionMenuConfiguration_RS_ChoixLangues, "Langues ...");
VN_RESOURCESTRING(GestionMenuConfiguration_RS_APropos, "A propos ...");
VN_RESOURCESTRING(GestionMenuConfiguration_RS_AProposDeLaBase, "A propos de la base ...");
VN_RESOURCESTRING(GestionMenuConfiguration_RS_ActionIrrealisable, "Cette action n'est pas réalisable pour le moment.");

inline constexpr const char* SecteurMenuConfiguration = "SecteurMenuConfiguration";
inline constexpr const char* SecteurConfigurationVarne1 = "SecteurConfigurationVarne1";
inline constexpr const char* SecteurConfigurationVarne2 = "SecteurConfigurationVarne2";
inline constexpr const char* SecteurConfigurationTuto = "SecteurConfigurationTuto";
inline constexpr const char* SecteurConfigurationConfig = "SecteurConfigurationConfig";
inline constexpr const char* SecteurConfigurationAdmin = "SecteurConfigurationAdmin";
inline constexpr const char* SecteurAPropos = "SecteurAPropos";

// The category of every command of the menu.
inline constexpr const char* CategorieMenuConfiguration = "Assistance";

// The language services of the "Langues ..." command. The language library does not sit below
// this one, so the module list of the programs with windows hands them over; until then the
// command stays hidden.
struct TypeServicesLanguesMenuConfiguration
{
  size_t (*NombreLangues)() = nullptr;  // the language definitions the module offers
  void (*ChoisirLangue)() = nullptr;  // the language-choice dialog
};

// What the window hands the module; any service may be nil.
struct TypeParametresGestionMenuConfiguration
{
  bool AvecProfilsMessagerie = false;
  bool AvecInformationsBase = false;
  bool AvecParametresWindows = false;
  IPtr<ISourceConfigurationMessagerie> SourceConfigurationMessagerie;
  IPtr<IFournisseurFichierVacances> FichierVacances;
  IPtr<IDossierSpecial> DossierSpecial;  // gives the configuration folder
  TypeFournisseurDiagnosticReseau DiagnosticReseau;
  IPtr<IInterface> VueServeurAdministre;  // kept for the product's module
  IPtr<IInformationApplication> InformationApplication;
  IPtr<ISessionsClientsHttp> SessionsClientsHttp;
  IPtr<IAttente> Attente;
};

class TGestionMenuConfiguration : public TComponent
{
  VN_CLASSE(TGestionMenuConfiguration, TComponent)
public:
  TGestionMenuConfiguration(TComponent* AOwner, const TypeParametresGestionMenuConfiguration& AParametres);

  // The menu is generated under AMenu from now on (nil: nowhere); the actions' images become its
  // sub-menu images.
  void AffecterMenuConfiguration(TMenuItem* AMenu);
  // The action joins the module's list and the structure, and the menu is regenerated; false for
  // an unknown sector (the action then only joins the list).
  bool AjouterActionConfiguration(const std::string& ASecteur, TContainedAction* AAction, TypePositionDansSecteur APosition);
  void MettreAJourMenuConfiguration();

  TActionList* ActionsMenuConfiguration() const { return FActions; }
  TImageList* ImagesMenuConfiguration() const { return FImages; }
  TStructureMenu* StructureMenu() const { return FStructure; }
  TMenuItem* MenuConfiguration() const { return FMenu; }
  const TypeParametresGestionMenuConfiguration& Parametres() const { return FParametres; }

  TAction* Action_GestionProfilMessagerie = nullptr;
  TAction* Action_ConfigClientsHttp = nullptr;
  TAction* Action_TesterPerformancesConnexion = nullptr;
  TAction* Action_MettreAJourFichierVacances = nullptr;
  TAction* Action_AdministrerParametresWindows = nullptr;
  TAction* Action_AccederFichiersConfiguration = nullptr;
  TAction* Action_ChoixLangues = nullptr;
  TAction* Action_APropos = nullptr;
  TAction* Action_AProposDeLaBase = nullptr;

  static void DefinirServicesLangues(const TypeServicesLanguesMenuConfiguration& AServices);

  virtual void Action_GestionProfilMessagerieUpdate(TObject* ASender);
  virtual void Action_MettreAJourFichierVacancesUpdate(TObject* ASender);
  virtual void Action_AdministrerParametresWindowsUpdate(TObject* ASender);
  virtual void Action_AccederFichiersConfigurationUpdate(TObject* ASender);
  virtual void Action_AProposUpdate(TObject* ASender);
  virtual void Action_AProposDeLaBaseUpdate(TObject* ASender);
  virtual void Action_ChoixLanguesUpdate(TObject* ASender);
  virtual void Action_GestionProfilMessagerieExecute(TObject* ASender);
  virtual void Action_MettreAJourFichierVacancesExecute(TObject* ASender);
  virtual void Action_AdministrerParametresWindowsExecute(TObject* ASender);
  virtual void Action_AccederFichiersConfigurationExecute(TObject* ASender);
  virtual void Action_AProposExecute(TObject* ASender);
  virtual void Action_AProposDeLaBaseExecute(TObject* ASender);
  virtual void Action_ChoixLanguesExecute(TObject* ASender);

  void BeforeDestruction() override;

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;
  // The parts of the Windows settings screen the command offers.
  TypeAffichagesConfigAdminWindows FAffichagesConfigAdminWindows;
  // The form the commands' screens open over: the owner when it is one, else the main form.
  TCustomForm* FicheProprietaire() const;

private:
  using TGestionnaire = void (TGestionMenuConfiguration::*)(TObject*);
  TAction* CreerAction(const std::string& ACaption, const char* ASecteur, TypePositionDansSecteur APosition, TGestionnaire AExecution,
                       TGestionnaire AMiseAJour);
  void Action_ConfigClientsHttpExecute(TObject* ASender);
  void Action_ConfigClientsHttpUpdate(TObject* ASender);
  void Action_TesterPerformancesConnexionUpdate(TObject* ASender);
  void Action_TesterPerformancesConnexionExecute(TObject* ASender);
  IPtr<ISessionsClientsHttpAppGraphique> SessionsGraphiques() const;

  TypeParametresGestionMenuConfiguration FParametres;
  TActionList* FActions = nullptr;  // owned
  TImageList* FImages = nullptr;  // owned
  TStructureMenu* FStructure = nullptr;  // owned, freed first at destruction
  TMenuItem* FMenu = nullptr;  // weak, free-notified
};
