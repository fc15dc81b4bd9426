/*
 * Builds the banner of the remote-server list and lends the Configuration menu's "A propos"
 * command to it while it lives. The instanciator creates the frame, then calls Initialiser, Lier
 * and ConfigurerMenuConfiguration in that order, and last asks for the assistance provider. The
 * optional services sit in one shared set that is read while a banner is being made, so they must
 * be registered before that. BeforeDestruction undoes the hook on the menu.
 */
#include "AdminServeur/Fenetre/FrameBandeauListeServeursADistance.h"

#include "AdminServeur/Application/GestionMenuConfiguration.h"
#include "AdminServeur/Application/GestionMenuConfigurationAdminServeur.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"

namespace
{
// One set for the whole program; a service registered after a banner was made has no effect on
// that banner.
TypeServicesBandeauListeServeursADistance GServices;

// At 96 DPI.
constexpr int HauteurMinBandeau = 80;
constexpr int HauteurMaxBandeau = 240;
constexpr int TaillePoliceLibelle = 18;
}  // namespace

// Replaces the whole set: a member left empty in AServices withdraws the service registered
// before.
void DefinirServicesBandeauListeServeursADistance(const TypeServicesBandeauListeServeursADistance& AServices) { GServices = AServices; }

const TypeServicesBandeauListeServeursADistance& ServicesBandeauListeServeursADistance() { return GServices; }

// ---- the banner ----

TFrameBandeauListeServeursADistance::TFrameBandeauListeServeursADistance(TComponent* AOwner) : TVnSkinFrame(AOwner) {}

void TFrameBandeauListeServeursADistance::ConstruireFrame()
{
  SetName("FrameBandeauListeServeursADistance");
  SetBounds(0, 0, 784, HauteurMinBandeau);
  // Zero leaves the width free; the height is held between 80 and 240.
  SetConstraints({0, HauteurMinBandeau, 0, HauteurMaxBandeau});
  Padding().Definir(5, 0, 5, 0);

  FPanelEtat = Creer<TVnSkinPanel>(this);
  FPanelEtat->SetName("PanelEtat");
  FPanelEtat->SetCaption("");
  FPanelEtat->SetBevelOuter(bvNone);
  FPanelEtat->SetAlign(alClient);
  FPanelEtat->SetParent(this);

  FLabelGestionDesPlannings = Creer<TVnLabelPoliceLibre>(this);
  FLabelGestionDesPlannings->SetName("LabelGestionDesPlannings");
  FLabelGestionDesPlannings->SetAlign(alLeft);
  FLabelGestionDesPlannings->SetLayout(tlCenter);
  TFont LPolice = FLabelGestionDesPlannings->GetFont();
  LPolice.SetSize(TaillePoliceLibelle);
  LPolice.SetStyle(TFontStyles{fsBold});
  FLabelGestionDesPlannings->SetFont(LPolice);
  FLabelGestionDesPlannings->SetCaption(FrameBandeauListeServeursADistance_RS_GestionDeLaListeDesServeurs.Texte());
  FLabelGestionDesPlannings->SetParent(FPanelEtat);
}

// Needs the controls made by ConstruireFrame, which are used here without a test. The panel covers
// the client area, so it takes the colour as well as the frame.
void TFrameBandeauListeServeursADistance::Initialiser(TColor ACouleurFond, const std::string& ALibelle)
{
  SetColor(ACouleurFond);
  FPanelEtat->SetColor(ACouleurFond);
  FLabelGestionDesPlannings->SetCaption(ALibelle.empty() ? FrameBandeauListeServeursADistance_RS_GestionDeLaListeDesServeurs.Texte()
                                                         : ALibelle);
}

void TFrameBandeauListeServeursADistance::Lier(TEntiteAdministrable* AEntite, TMainMenu* AMenuPrincipal)
{
  FEntite = AEntite;
  FMenuPrincipal = AMenuPrincipal;
}

void TFrameBandeauListeServeursADistance::ConfigurerMenuConfiguration(TGestionMenuConfiguration* AMenuConfiguration,
                                                                      std::function<void()> AAPropos)
{
  (void)ChangerReference(FMenuConfiguration, AMenuConfiguration);
  FAPropos = std::move(AAPropos);
  // Without a menu the procedure is kept, but no command is there to run it.
  if (!AMenuConfiguration)
    return;
  // The menu outlives the banners made over it: the command joins it once.
  if (GServices.CreerActionMiseAJour && !AMenuConfiguration->FindComponent(NomActionMiseAJourListeServeursADistance)) {
    if (TContainedAction* LAction = GServices.CreerActionMiseAJour(AMenuConfiguration)) {
      // The name is what FindComponent looks for above: the next banner over the same menu finds
      // the command and adds no second one.
      LAction->SetName(NomActionMiseAJourListeServeursADistance);
      (void)AMenuConfiguration->AjouterActionConfiguration(SecteurAPropos, LAction, aLaSuite);
    }
  }
  // Takes the place of the current handler, so with several banners over one menu the last one
  // configured answers the click.
  if (AMenuConfiguration->Action_APropos)
    AMenuConfiguration->Action_APropos->OnExecute = TNotifyEvent(this, &TFrameBandeauListeServeursADistance::AProposExecute);
}

void TFrameBandeauListeServeursADistance::AProposExecute(TObject*)
{
  // Calling an empty std::function would throw; here the click does nothing.
  if (FAPropos)
    FAPropos();
}

void TFrameBandeauListeServeursADistance::BeforeDestruction()
{
  // The menu outlives the banner: "A propos ..." gets its own handler back.
  if (TGestionMenuConfiguration* M = FMenuConfiguration) {
    TAction* a = M->Action_APropos;
    // Restored only if the handler is still this banner's: when a second banner has hooked the
    // command since, destroying the first leaves the second's handler in place.
    if (a && a->OnExecute == TNotifyEvent(this, &TFrameBandeauListeServeursADistance::AProposExecute))
      a->OnExecute = TNotifyEvent(M, &TGestionMenuConfiguration::Action_AProposExecute);
    (void)ChangerReference(FMenuConfiguration, static_cast<TGestionMenuConfiguration*>(nullptr));
  }
  FEntite = nullptr;
  FMenuPrincipal = nullptr;
  TVnSkinFrame::BeforeDestruction();
}

void TFrameBandeauListeServeursADistance::Notification(TComponent* AComponent, TOperation AOperation)
{
  TVnSkinFrame::Notification(AComponent, AOperation);
  // The menu can go first; forgetting it here keeps BeforeDestruction from reaching into a
  // destroyed object.
  if (AOperation == TOperation::opRemove && AComponent == FMenuConfiguration)
    FMenuConfiguration = nullptr;
}

// ---- the instanciator ----

TInstanciateurFrameBandeauListeServeursADistance::TInstanciateurFrameBandeauListeServeursADistance(std::function<void()> AAPropos,
                                                                                                   std::string ALibelle)
    : FAPropos(std::move(AAPropos)), FLibelle(std::move(ALibelle))
{}

TCustomFrame* TInstanciateurFrameBandeauListeServeursADistance::CreerFrameBandeau(
  TComponent* AOwner, TMainMenu* AMenuPrincipal, TEntiteAdministrable* AEntite, TVnSkinData* ASkinData, TColor ACouleurFond,
  const std::string& ALogoEnteteFicheAssistance, TGestionMenuConfigurationAdminServeur* AMenuConfiguration,
  std::vector<TypeInfosMenus>& AMenus, IPtr<IFournisseurActionsAssistance>& AFournisseurAssistance)
{
  // Both outputs are reset before anything can throw, so the caller finds no leftover of an
  // earlier call.
  AMenus.clear();
  AFournisseurAssistance = nullptr;
  auto* LBandeau = TVnSkinFrame::CreateAvecSkinData<TFrameBandeauListeServeursADistance>(AOwner, ASkinData);
  try {
    LBandeau->Initialiser(ACouleurFond, FLibelle);
    LBandeau->Lier(AEntite, AMenuPrincipal);
    LBandeau->ConfigurerMenuConfiguration(AMenuConfiguration, FAPropos);
    if (GServices.CreerFournisseurAssistance)
      AFournisseurAssistance = GServices.CreerFournisseurAssistance(AEntite, ALogoEnteteFicheAssistance);
  } catch (...) {
    // A failure in any step above leaves the caller nothing: the provider is dropped, the
    // half-configured banner freed, and the same exception goes on.
    AFournisseurAssistance = nullptr;
    LBandeau->Free();
    throw;
  }
  return LBandeau;
}
