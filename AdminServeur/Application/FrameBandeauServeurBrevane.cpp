/*
 * Adds two "Fichier" commands and the two About dialogs to the family banner, and builds the
 * banner for a given server. Each command has an update handler that sets its visibility and an
 * execute handler that first has the server unlocked. The import form and the assistance provider
 * come from a registered set of services shared by the banners and read at the time of use. The
 * creation function binds server, menus and assistance in a fixed order and undoes everything if a
 * step throws.
 */
#include "AdminServeur/Application/FrameBandeauServeurBrevane.h"

#include "AdminServeur/Application/FicheAProposBase.h"
#include "AdminServeur/Application/FicheAProposDe.h"
#include "AdminServeur/Application/FicheGenerationFichiersHebergement.h"
#include "AdminServeur/Application/GestionMenuConfiguration.h"
#include "AdminServeur/Application/GestionMenuConfigurationAdminServeur.h"
#include "AdminServeur/Serveurs/AdaptateursProduitServeur.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Affichage/Selections/ChoixFichierLocal.h"
#include "CommunProduits/Parametres/OptionsApplication.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Read again at each use rather than copied into a banner, so a registration made after a banner
// exists still takes effect at its next update.
TypeServicesBandeauServeurBrevane GServices;

// The cast is unchecked: use it only in handlers attached to a TAction.
TAction* ActionDe(TObject* ASender) { return static_cast<TAction*>(ASender); }
}  // namespace

// Replaces the whole set: a caller that fills one member and leaves the other empty withdraws the
// other service.
void DefinirServicesBandeauServeurBrevane(const TypeServicesBandeauServeurBrevane& AServices) { GServices = AServices; }

const TypeServicesBandeauServeurBrevane& ServicesBandeauServeurBrevane() { return GServices; }

std::string NomFichierHebergement(const std::string& ACheminBase)
{
  // A remote server's paths may use either separator.
  const size_t LDossier = ACheminBase.find_last_of("/\\");
  // The folder goes first so that a dot in it is not taken for the extension: "/d.old/Lycee" gives
  // "Lycee", then "Lycee.HBVN".
  std::string LNom = LDossier == std::string::npos ? ACheminBase : ACheminBase.substr(LDossier + 1);
  const size_t LPoint = LNom.find_last_of('.');
  // Only the last extension is dropped: "a.b.bvn" becomes "a.b", then "a.b.HBVN".
  if (LPoint != std::string::npos)
    LNom.erase(LPoint);
  return LNom + CExtensionFichierHebergement;
}

// ---- the banner ----

TFrameBandeauServeurDonneesBrevane::TFrameBandeauServeurDonneesBrevane(TComponent* AOwner) : TFrameBandeauServeurDonneesHlv(AOwner) {}

void TFrameBandeauServeurDonneesBrevane::AfterConstruction()
{
  // The family step makes the action list used below and sets its own name, which the next line
  // replaces.
  TFrameBandeauServeurDonneesHlv::AfterConstruction();
  SetName("FrameBandeauServeurDonneesBrevane");
  auto LAction = [this](const std::string& ACaption, void (TFrameBandeauServeurDonneesBrevane::*AExecution)(TObject*),
                        void (TFrameBandeauServeurDonneesBrevane::*AMiseAJour)(TObject*)) {
    auto* a = Creer<TAction>(this);
    a->SetCaption(ACaption);
    a->SetGroupIndex(1);
    a->OnExecute = TNotifyEvent(this, AExecution);
    a->OnUpdate = TNotifyEvent(this, AMiseAJour);
    a->SetActionList(ActionListServeurDonnees());
    return a;
  };
  ActionRecuperationAutoKlt =
    LAction(FrameBandeauServeurBrevane_RS_RecuperationAutomatique.Texte(), &TFrameBandeauServeurDonneesBrevane::RecuperationAutoKltExecute,
            &TFrameBandeauServeurDonneesBrevane::RecuperationAutoKltUpdate);
  ActionGenererFichiersHebergement = LAction(FrameBandeauServeurBrevane_RS_GenererFichiersHebergement.Texte(),
                                             &TFrameBandeauServeurDonneesBrevane::GenererFichiersHebergementExecute,
                                             &TFrameBandeauServeurDonneesBrevane::GenererFichiersHebergementUpdate);
}

bool TFrameBandeauServeurDonneesBrevane::BaseOuverte()
{
  TGestionServeurAdministre* LServeur = GetServeur();
  TGestionASFichierBase* LBase = LServeur ? LServeur->Get_<TGestionASFichierBase>() : nullptr;
  // Without a server LBase is null, and a server may also have no database adapter; both count as
  // no open base.
  return EtatServeur().Connecte && LBase && LBase->BaseChargee();
}

bool TFrameBandeauServeurDonneesBrevane::ImportAutoKltDisponible() const { return static_cast<bool>(GServices.AfficherImportAutoKlt); }

void TFrameBandeauServeurDonneesBrevane::RecuperationAutoKltUpdate(TObject* ASender)
{
  TAction* LAction = ActionDe(ASender);
  LAction->SetVisible(BaseOuverte());
  // Shown as the rules say; usable once the import form is registered.
  LAction->SetEnabled(ImportAutoKltDisponible());
}

void TFrameBandeauServeurDonneesBrevane::RecuperationAutoKltExecute(TObject*)
{
  // This chooser browses the console's own machine, whereas the hosting command asks the server
  // for its chooser.
  IPtr<IGUIChoixRepertoire> LChoix(Creer<TGUIChoixRepertoireLocal>(true));
  TGestionServeurAdministre* LServeur = GetServeur();
  if (LServeur && LServeur->Deverrouiller())
    AfficherImportAutoKlt(LChoix);
}

void TFrameBandeauServeurDonneesBrevane::AfficherImportAutoKlt(const IPtr<IGUIChoixRepertoire>& AChoixRepertoire)
{
  // Calling an empty std::function throws, so the service is tested here as well as in the update
  // handler.
  if (GServices.AfficherImportAutoKlt && GetServeur())
    GServices.AfficherImportAutoKlt(*GetServeur(), AChoixRepertoire);
}

void TFrameBandeauServeurDonneesBrevane::GenererFichiersHebergementUpdate(TObject* ASender)
{
  ActionDe(ASender)->SetVisible(BaseOuverte());
}

void TFrameBandeauServeurDonneesBrevane::GenererFichiersHebergementExecute(TObject*)
{
  // A non-null adapter implies a server that is bound and unlocked, which is why LServeur is used
  // below without a test.
  TGestionASFichierBase* LBase = AdaptateurBaseDeverrouille();
  if (!LBase)
    return;
  TGestionServeurAdministre* LServeur = GetServeur();
  IPtr<ITraitementGenerationFichiersHebergement> LTraitement(Creer<TTraitementGenerationFichiersHebergementAS>(LServeur));
  GenererHebergement(LTraitement, LServeur->CreerChoixRepertoireServeur(false, {}),
                     NomFichierHebergement(LBase->GetInfosBaseChargee().NomFichier), GOptionsApplication.debug);
}

void TFrameBandeauServeurDonneesBrevane::GenererHebergement(const IPtr<ITraitementGenerationFichiersHebergement>& ATraitement,
                                                            const IPtr<IGUIChoixRepertoire>& AChoixRepertoire,
                                                            const std::string& ANomFichier, bool AAfficherStatistiques)
{
  (void)GenererFichiersHebergement(ATraitement, AChoixRepertoire, ANomFichier, false, AAfficherStatistiques,
                                   GetServeur() && GetServeur()->GetLocal());
}

IPtr<IInformationApplication> TFrameBandeauServeurDonneesBrevane::IdentiteAPropos() const
{
  TGestionServeurAdministre* LServeur = GetServeur();
  if (!LServeur)
    return nullptr;
  // The expected identity also stands in while the server is connected but has supplied none of
  // its own.
  if (LServeur->EstDeconnecte() || !LServeur->GetInformationApplication())
    return LServeur->GetApplicationServeurAttendue();
  return LServeur->GetInformationApplication();
}

void TFrameBandeauServeurDonneesBrevane::AProposExecute(TObject*)
{
  if (IPtr<IInformationApplication> LIdentite = IdentiteAPropos())
    AfficherAProposDe(LIdentite);
}

void TFrameBandeauServeurDonneesBrevane::AProposDeLaBaseExecute(TObject*)
{
  if (!GetServeur())
    return;
  // The dialog reports nothing of its own: a server that cannot describe its base leaves the
  // menu as it was.
  try {
    AfficherAProposBase(IdentiteAPropos());
  } catch (const std::exception&) {}
}

void TFrameBandeauServeurDonneesBrevane::ConfigurerMenuConfiguration(TGestionMenuConfiguration* AMenuConfiguration)
{
  // Called before the null test so that the family banner also records a null menu.
  TFrameBandeauServeurDonneesHlv::ConfigurerMenuConfiguration(AMenuConfiguration);
  if (!AMenuConfiguration)
    return;
  if (AMenuConfiguration->Action_APropos)
    AMenuConfiguration->Action_APropos->OnExecute = TNotifyEvent(this, &TFrameBandeauServeurDonneesBrevane::AProposExecute);
  if (AMenuConfiguration->Action_AProposDeLaBase)
    AMenuConfiguration->Action_AProposDeLaBase->OnExecute = TNotifyEvent(this, &TFrameBandeauServeurDonneesBrevane::AProposDeLaBaseExecute);
}

void TFrameBandeauServeurDonneesBrevane::BeforeDestruction()
{
  // The family banner gives the update handler back; the two commands are given back here.
  if (TGestionMenuConfiguration* M = MenuConfiguration()) {
    using G = TGestionMenuConfiguration;
    // The handler is given back only if it is still this banner's: another banner may have taken
    // the menu over in the meantime, and its handler must stay.
    if (M->Action_APropos && M->Action_APropos->OnExecute == TNotifyEvent(this, &TFrameBandeauServeurDonneesBrevane::AProposExecute))
      M->Action_APropos->OnExecute = TNotifyEvent(M, &G::Action_AProposExecute);
    TAction* a = M->Action_AProposDeLaBase;
    if (a && a->OnExecute == TNotifyEvent(this, &TFrameBandeauServeurDonneesBrevane::AProposDeLaBaseExecute))
      a->OnExecute = TNotifyEvent(M, &G::Action_AProposDeLaBaseExecute);
  }
  // Must come last: the family step drops its reference to the menu, and the handlers above could
  // no longer be reached.
  TFrameBandeauServeurDonneesHlv::BeforeDestruction();
}

void TFrameBandeauServeurDonneesBrevane::GetInfosMenus(std::vector<TypeInfosMenus>& AMenus)
{
  // Must come first, because the family call clears the list before filling it.
  TFrameBandeauServeurDonneesHlv::GetInfosMenus(AMenus);
  const std::string LFichier = FrameBandeauServeurHalvec_RS_MenuFichier.Texte();
  // The first three lists run level by level: "Fichier" goes with false and 0, "Klt" with true and
  // 20.
  AMenus.push_back(
    CreerInfosMenus({LFichier, FrameBandeauServeurBrevane_RS_MenuKlt.Texte()}, {false, true}, {0, 20}, {ActionRecuperationAutoKlt}, {}));
  AMenus.push_back(CreerInfosMenus({LFichier, FrameBandeauServeurBrevane_RS_MenuHebergement.Texte()}, {false, false}, {0, 22},
                                   {ActionGenererFichiersHebergement}, {}));
}

// ---- the instanciator ----

TInstanciateurFrameBandeauServeurBrevane::TInstanciateurFrameBandeauServeurBrevane(const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                                                                                   const IPtr<IAttente>& AAttente)
    : FSessionsHttp(ASessionsHttp), FAttente(AAttente)
{}

TFrameBandeauServeurDonneesBrevane* TInstanciateurFrameBandeauServeurBrevane::CreerBandeau(TComponent* AOwner, TVnSkinData* ASkinData)
{
  return TVnSkinFrame::CreateAvecSkinData<TFrameBandeauServeurDonneesBrevane>(AOwner, ASkinData);
}

// The order of the steps matters. The server is bound before the menus are described, since its
// stop and start actions are asked of it at that moment. No parent is set here; the search for the
// reopen entry waits until the banner gets one.
TCustomFrame* TInstanciateurFrameBandeauServeurBrevane::CreerFrameBandeau(
  TComponent* AOwner, TMainMenu* AMenuPrincipal, TEntiteAdministrable* AEntite, TVnSkinData* ASkinData, TColor ACouleurFond,
  const std::string& ALogoEnteteFicheAssistance, TGestionMenuConfigurationAdminServeur* AMenuConfiguration,
  std::vector<TypeInfosMenus>& AMenus, IPtr<IFournisseurActionsAssistance>& AFournisseurAssistance)
{
  // 1.
  AMenus.clear();
  // Both outputs are emptied before the first check, so a refusal leaves nothing from an earlier
  // call in them.
  AFournisseurAssistance = nullptr;
  // A null entity also gives null here and ends in the same exception, with "(aucune entité)" as
  // its label.
  auto* LServeur = dynamic_cast<TGestionServeurAdministre*>(AEntite);
  if (!LServeur)
    throw Exception(Format(FrameBandeauServeurBrevane_RS_PasUnServeurAdministre_S.Texte(),
                           {AEntite ? AEntite->GetLibelle() : std::string("(aucune entité)")}));
  // 2.
  TFrameBandeauServeurDonneesBrevane* LBandeau = CreerBandeau(AOwner, ASkinData);
  try {
    LBandeau->Initialiser(ACouleurFond, FSessionsHttp, FAttente);
    // 3.
    LBandeau->LierServeur(LServeur);
    LBandeau->LierMenuPrincipal(AMenuPrincipal);
    // 4.
    LBandeau->GetInfosMenus(AMenus);
    // 5.
    LBandeau->ConfigurerMenuConfiguration(AMenuConfiguration);
    // 6.
    if (ServicesBandeauServeurBrevane().CreerFournisseurAssistance)
      AFournisseurAssistance = ServicesBandeauServeurBrevane().CreerFournisseurAssistance(AEntite, ALogoEnteteFicheAssistance, 1);
  } catch (...) {
    // The menu descriptions point to actions owned by the banner, so they are emptied before it is
    // freed.
    AMenus.clear();
    AFournisseurAssistance = nullptr;
    LBandeau->Free();
    throw;
  }
  // 7.
  return LBandeau;
}

// ---- the dialogs ----

void TFrameBandeauServeurDonneesBrevane::AfficherAProposDe(const IPtr<IInformationApplication>& AIdentite)
{
  TObjetPossede<TFicheAProposDeHalvec> LFiche = CreerPossede<TFicheAProposDeHalvec>(nullptr);
  LFiche->Initialiser(AIdentite);
  (void)LFiche->ShowModal();
}

// The leading :: in the body selects the free function; the bare name would find this method
// again.
void TFrameBandeauServeurDonneesBrevane::AfficherAProposBase(const IPtr<IInformationApplication>& AIdentite)
{
  (void)::AfficherAProposBase(nullptr, AIdentite, GetServeur(), SessionsHttp(), Attente());
}
