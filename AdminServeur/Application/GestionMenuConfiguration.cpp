#include "AdminServeur/Application/GestionMenuConfiguration.h"

#include "AdminServeur/Application/UtilAffichageListeActions.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Chiffrement/SecuriteWindows.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{
TypeServicesLanguesMenuConfiguration GServicesLangues;

// The mail-profile servers answer on role 8, or behind the interlocutor of role 4.
constexpr uint32_t RoleProfilsMessagerie = 8;
constexpr uint32_t RoleIntermediaireProfilsMessagerie = 4;
}  // namespace

void TGestionMenuConfiguration::DefinirServicesLangues(const TypeServicesLanguesMenuConfiguration& AServices)
{
  GServicesLangues = AServices;
}

TGestionMenuConfiguration::TGestionMenuConfiguration(TComponent* AOwner, const TypeParametresGestionMenuConfiguration& AParametres)
    : TComponent(AOwner), FParametres(AParametres)
{
  FActions = Creer<TActionList>(this);
  FStructure = Creer<TStructureMenu>(this);
  FStructure->AjouterSecteurs(SecteurMenuConfiguration,
                              {SecteurConfigurationVarne1, SecteurConfigurationVarne2, SecteurConfigurationTuto, SecteurConfigurationConfig,
                               SecteurConfigurationAdmin, SecteurAPropos});

  using G = TGestionMenuConfiguration;
  Action_GestionProfilMessagerie = CreerAction(GestionMenuConfiguration_RS_GestionProfilMessagerie, SecteurConfigurationConfig, auDebut,
                                               &G::Action_GestionProfilMessagerieExecute, &G::Action_GestionProfilMessagerieUpdate);
  Action_ConfigClientsHttp = CreerAction(GestionMenuConfiguration_RS_ConfigClientsHttp, SecteurConfigurationConfig, aLaFin,
                                         &G::Action_ConfigClientsHttpExecute, &G::Action_ConfigClientsHttpUpdate);
  Action_TesterPerformancesConnexion =
    CreerAction(GestionMenuConfiguration_RS_TesterPerformancesConnexion, SecteurConfigurationConfig, aLaFin,
                &G::Action_TesterPerformancesConnexionExecute, &G::Action_TesterPerformancesConnexionUpdate);
  Action_MettreAJourFichierVacances =
    CreerAction(GestionMenuConfiguration_RS_MettreAJourFichierVacances, SecteurConfigurationConfig, aLaFin,
                &G::Action_MettreAJourFichierVacancesExecute, &G::Action_MettreAJourFichierVacancesUpdate);
  Action_AdministrerParametresWindows =
    CreerAction(GestionMenuConfiguration_RS_AdministrerParametresWindows, SecteurConfigurationAdmin, aLaSuite,
                &G::Action_AdministrerParametresWindowsExecute, &G::Action_AdministrerParametresWindowsUpdate);
  Action_AccederFichiersConfiguration =
    CreerAction(GestionMenuConfiguration_RS_AccederFichiersConfiguration, SecteurConfigurationAdmin, aLaSuite,
                &G::Action_AccederFichiersConfigurationExecute, &G::Action_AccederFichiersConfigurationUpdate);
  Action_ChoixLangues = CreerAction(GestionMenuConfiguration_RS_ChoixLangues, SecteurAPropos, aLaFin, &G::Action_ChoixLanguesExecute,
                                    &G::Action_ChoixLanguesUpdate);
  Action_APropos =
    CreerAction(GestionMenuConfiguration_RS_APropos, SecteurAPropos, aLaFin, &G::Action_AProposExecute, &G::Action_AProposUpdate);
  Action_AProposDeLaBase = CreerAction(GestionMenuConfiguration_RS_AProposDeLaBase, SecteurAPropos, aLaFin,
                                       &G::Action_AProposDeLaBaseExecute, &G::Action_AProposDeLaBaseUpdate);

  FImages = Creer<TImageList>(this);
  FActions->SetImages(FImages);
  if (!EstAdministrateurLocal()) {
    TBitmap LBouclier;
    if (ChargerIconeBouclier(LBouclier) && FImages->Add(LBouclier) == 0)
      Action_AdministrerParametresWindows->SetImageIndex(0);
  }
  Action_AdministrerParametresWindows->SetVisible(FParametres.AvecParametresWindows);
}

TAction* TGestionMenuConfiguration::CreerAction(const std::string& ACaption, const char* ASecteur, TypePositionDansSecteur APosition,
                                                TGestionnaire AExecution, TGestionnaire AMiseAJour)
{
  auto* LAction = Creer<TAction>(this);
  // Through the member pointers the products' overrides are the ones called.
  LAction->OnExecute = TNotifyEvent(this, AExecution);
  LAction->OnUpdate = TNotifyEvent(this, AMiseAJour);
  LAction->SetCaption(ACaption);
  LAction->SetCategory(CategorieMenuConfiguration);
  LAction->SetActionList(FActions);
  (void)FStructure->AjouterActionMenu(ASecteur, LAction, APosition);
  return LAction;
}

void TGestionMenuConfiguration::BeforeDestruction()
{
  // The structure goes first, so that it frees its items while their actions still exist.
  if (FStructure) {
    TStructureMenu* LStructure = FStructure;
    FStructure = nullptr;
    LStructure->Free();
  }
  if (FMenu)
    FMenu->RemoveFreeNotification(this);
  FMenu = nullptr;
  TComponent::BeforeDestruction();
}

void TGestionMenuConfiguration::Notification(TComponent* AComponent, TOperation AOperation)
{
  TComponent::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FMenu)
    FMenu = nullptr;
}

void TGestionMenuConfiguration::AffecterMenuConfiguration(TMenuItem* AMenu)
{
  if (FMenu != AMenu) {
    if (FMenu)
      FMenu->RemoveFreeNotification(this);
    FMenu = AMenu;
    if (FMenu)
      FMenu->FreeNotification(this);
  }
  if (FMenu)
    TUtilAffichageListeActions::AjouterListeImage(FImages, FMenu);
  MettreAJourMenuConfiguration();
}

bool TGestionMenuConfiguration::AjouterActionConfiguration(const std::string& ASecteur, TContainedAction* AAction,
                                                           TypePositionDansSecteur APosition)
{
  AAction->SetActionList(FActions);
  const bool LPlace = FStructure->AjouterActionMenu(ASecteur, AAction, APosition) >= 0;
  MettreAJourMenuConfiguration();
  return LPlace;
}

void TGestionMenuConfiguration::MettreAJourMenuConfiguration()
{
  if (FMenu && FStructure)
    FStructure->MettreAJourMenu(FMenu, "");
}

TCustomForm* TGestionMenuConfiguration::FicheProprietaire() const
{
  if (auto* LFiche = dynamic_cast<TCustomForm*>(GetOwner()))
    return LFiche;
  return Application ? Application->GetMainForm() : nullptr;
}

IPtr<ISessionsClientsHttpAppGraphique> TGestionMenuConfiguration::SessionsGraphiques() const
{
  if (FParametres.SessionsClientsHttp) {
    IPtr<ISessionsClientsHttpAppGraphique> LSessions;
    if (Supports(FParametres.SessionsClientsHttp, LSessions))
      return LSessions;
  }
  return TSingletonDictionnaireExtensions::Get<ISessionsClientsHttpAppGraphique>(true);
}

// ---- Update handlers ----

void TGestionMenuConfiguration::Action_GestionProfilMessagerieUpdate(TObject*)
{
  Action_GestionProfilMessagerie->SetVisible(FParametres.AvecProfilsMessagerie && FParametres.SourceConfigurationMessagerie &&
                                             FParametres.SourceConfigurationMessagerie->ProfilsMessagerieAutorises());
}

void TGestionMenuConfiguration::Action_MettreAJourFichierVacancesUpdate(TObject*)
{
  Action_MettreAJourFichierVacances->SetVisible(FParametres.FichierVacances && FParametres.FichierVacances->FichierVacancesModifiable());
}

void TGestionMenuConfiguration::Action_AdministrerParametresWindowsUpdate(TObject*)
{
  Action_AdministrerParametresWindows->SetEnabled(TSingletonDictionnaireExtensions::Get<ILanceurConfigAdminWindows>(true) != nullptr);
}

void TGestionMenuConfiguration::Action_AccederFichiersConfigurationUpdate(TObject*)
{
  Action_AccederFichiersConfiguration->SetEnabled(FParametres.DossierSpecial != nullptr);
}

void TGestionMenuConfiguration::Action_AProposUpdate(TObject*) {}

void TGestionMenuConfiguration::Action_AProposDeLaBaseUpdate(TObject*)
{
  Action_AProposDeLaBase->SetVisible(FParametres.AvecInformationsBase);
}

void TGestionMenuConfiguration::Action_ChoixLanguesUpdate(TObject*)
{
  Action_ChoixLangues->SetVisible(GServicesLangues.NombreLangues && GServicesLangues.NombreLangues() > 1);
}

void TGestionMenuConfiguration::Action_ConfigClientsHttpUpdate(TObject*)
{
  Action_ConfigClientsHttp->SetEnabled(SessionsGraphiques() != nullptr);
}

void TGestionMenuConfiguration::Action_TesterPerformancesConnexionUpdate(TObject* ASender)
{
  if (FParametres.DiagnosticReseau.SurMiseAJour) {
    FParametres.DiagnosticReseau.SurMiseAJour(ASender);
    return;
  }
  if (!FParametres.DiagnosticReseau.Present()) {
    Action_TesterPerformancesConnexion->SetEnabled(false);
    Action_TesterPerformancesConnexion->SetVisible(false);
  }
}

// ---- Execution handlers ----

void TGestionMenuConfiguration::Action_GestionProfilMessagerieExecute(TObject*)
{
  try {
    IPtr<TInterlocuteur> LInterlocuteur = TrouverInterlocuteurDeRoleObligatoire(RoleProfilsMessagerie, RoleIntermediaireProfilsMessagerie);
    // Without the dialog's subsystem nothing is asked of the server.
    IPtr<IGestionnaireProfilsMessagerie> LGestionnaire = TSingletonDictionnaireExtensions::Get<IGestionnaireProfilsMessagerie>(false);
    LGestionnaire->GererProfilsMessagerie(LInterlocuteur, FParametres.InformationApplication, FParametres.SessionsClientsHttp,
                                          FParametres.Attente);
  } catch (const std::exception&) {
    (void)AfficherAvertissement(GestionMenuConfiguration_RS_ActionIrrealisable);
  }
}

void TGestionMenuConfiguration::Action_ConfigClientsHttpExecute(TObject*)
{
  if (IPtr<ISessionsClientsHttpAppGraphique> LSessions = SessionsGraphiques())
    LSessions->ConfigurerClientsHttp(FicheProprietaire(), FParametres.Attente, false);
}

void TGestionMenuConfiguration::Action_TesterPerformancesConnexionExecute(TObject* ASender)
{
  if (FParametres.DiagnosticReseau.SurExecution)
    FParametres.DiagnosticReseau.SurExecution(ASender);
}

void TGestionMenuConfiguration::Action_MettreAJourFichierVacancesExecute(TObject*)
{
  if (FParametres.FichierVacances)
    FParametres.FichierVacances->MettreAJourFichierVacances();
}

void TGestionMenuConfiguration::Action_AdministrerParametresWindowsExecute(TObject*)
{
  IPtr<ILanceurConfigAdminWindows> LLanceur = TSingletonDictionnaireExtensions::Get<ILanceurConfigAdminWindows>(true);
  if (!LLanceur)
    return;
  TypeParamConfigAdminWindows LParametres;
  LParametres.Affichages = FAffichagesConfigAdminWindows;
  LParametres.Titre = GestionMenuConfiguration_RS_TitreParametresWindows;
  LLanceur->LancerConfigAdminWindows(FicheProprietaire(), LParametres, FParametres.InformationApplication, FParametres.SessionsClientsHttp,
                                     FParametres.Attente);
}

void TGestionMenuConfiguration::Action_AccederFichiersConfigurationExecute(TObject*)
{
  if (FParametres.DossierSpecial)
    AfficherDansExplorateur(FParametres.DossierSpecial->GetDossierApplication());
}

void TGestionMenuConfiguration::Action_AProposExecute(TObject*) {}

void TGestionMenuConfiguration::Action_AProposDeLaBaseExecute(TObject*) {}

void TGestionMenuConfiguration::Action_ChoixLanguesExecute(TObject*)
{
  if (GServicesLangues.ChoisirLangue)
    GServicesLangues.ChoisirLangue();
}
