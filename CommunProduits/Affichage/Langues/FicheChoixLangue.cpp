/*
 * Offers a list of languages in a modal dialog and writes the chosen one for an executable.
 * ConstruireFiche creates the controls, sizes the form to the wrapped explanation, then fills the
 * combo and FObjets in the same pass, so that one index serves both. DefinitionChoisie turns the
 * combo's index back into a definition: the change handler uses it to enable the validation
 * button, the click handler to know what to save.
 */
#include "CommunProduits/Affichage/Langues/FicheChoixLangue.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/TypesBoutonsDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 420;
constexpr int Marge = 12;
constexpr int HauteurPanelBas = 34;
constexpr int HauteurPanelFermer = 44;
constexpr int HauteurCombo = 22;

// Gives an empty string when no application information can be obtained; the explanation then
// shows nothing in place of its %s.
std::string NomAffichageApplication()
{
  IPtr<IInformationApplication> LInformation;
  return TryGetInformationApplication(LInformation) ? LInformation->GetNomAffichage() : std::string();
}
}  // namespace

TFicheChoixLangue::TFicheChoixLangue(TComponent* AOwner, TypeDefinitionsLangues ADefinitions, std::string ACheminExecutable)
    : TVnSkinForm(AOwner, 1), FDefinitionsOffertes(std::move(ADefinitions)), FCheminExecutable(std::move(ACheminExecutable))
{}

TFicheChoixLangue::~TFicheChoixLangue() = default;

void TFicheChoixLangue::ConstruireFiche()
{
  // The layout constants go through this scaling; sizes read back from the controls are used
  // without it.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheChoixLangue");
  SetCaption(Fiche_ChoixLangue_RS_Caption.Texte());
  SetShowCaption(Fiche_ChoixLangue_RS_Caption.Texte());
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsDialog);
  // A first height that leaves out the label, 34 + 44 + 2 * 12 = 102 at 96 DPI; it is replaced
  // once the label's height is known.
  SetClientSize(D(LargeurClient), D(HauteurPanelBas + HauteurPanelFermer + 2 * Marge));

  const auto PanneauBas = [&](const char* ANom, int AHauteur) {
    auto* p = Creer<TPanel>(this);
    p->SetName(ANom);
    p->SetCaption("");
    p->SetBevelOuter(bvNone);
    p->SetAlign(alBottom);
    p->SetHeight(D(AHauteur));
    p->SetParent(this);
    return p;
  };
  // The buttons' panel first: the last one aligned at the bottom sits above.
  FPanelFermer = PanneauBas("PanelFermer", HauteurPanelFermer);
  FPanelBas = PanneauBas("PanelBas", HauteurPanelBas);

  FCBLangues = Creer<TVnComboBox>(this);
  FCBLangues->SetName("CBLangues");
  // Centred in its panel: at 96 DPI the top is (34 - 22) / 2 = 6 and the width 420 - 2 * 12 = 396.
  FCBLangues->SetBounds(D(Marge), (D(HauteurPanelBas) - D(HauteurCombo)) / 2, D(LargeurClient - 2 * Marge), D(HauteurCombo));
  FCBLangues->SetParent(FPanelBas);

  FBtnAnnuler = Creer<TVnButton>(this);
  FBtnAnnuler->SetName("BtnAnnuler");
  FBtnAnnuler->SetParent(FPanelFermer);
  FBtnAnnuler->SetCaption(VnBoiteDeDialogue_RS_Annuler.Texte());
  FBtnAnnuler->SetModalResult(mrCancel);
  FBtnAnnuler->SetCancel(true);
  FBtnValider = Creer<TVnButton>(this);
  FBtnValider->SetName("BtnValider");
  FBtnValider->SetParent(FPanelFermer);
  FBtnValider->SetCaption(VnBoiteDeDialogue_RS_Valider.Texte());
  FBtnValider->SetDefault(true);
  for (TVnButton* b : {FBtnAnnuler, FBtnValider}) {
    b->SetTop((D(HauteurPanelFermer) - b->GetHeight()) / 2);
    b->SetLeft(D(LargeurClient - Marge) - b->GetWidth());
    b->SetAnchors({akTop, akRight});
  }
  FBtnAnnuler->SetGroupeAlignementIndex(1);
  FBtnValider->SetGroupeAlignementIndex(1);

  FLabelExplication = Creer<TVnLabel>(this);
  FLabelExplication->SetName("LabelExplication");
  FLabelExplication->SetWordWrap(true);
  FLabelExplication->SetAutoSize(true);
  // The width is the one the text wraps at, 396 at 96 DPI; the height of 16 is a starting value.
  FLabelExplication->SetBounds(D(Marge), D(Marge), D(LargeurClient - 2 * Marge), D(16));
  FLabelExplication->SetParent(this);
  FLabelExplication->SetCaption(Format(Fiche_ChoixLangue_RS_Explication_S, {NomAffichageApplication()}));
  // The label sizes itself to its text; the form to the label and the two panels.
  SetClientSize(ClientWidth(),
                FLabelExplication->GetTop() + FLabelExplication->GetHeight() + D(Marge) + FPanelBas->GetHeight() +
                  FPanelFermer->GetHeight());

  std::vector<std::string> LTextes;
  int LActif = -1;
  for (const TypeDefinitionLangue& LDefinition : FDefinitionsOffertes) {
    // The first active definition wins. The size of LTextes before the push is the index this
    // entry is about to take: if the third one is active, LActif is 2; if none is, it stays at -1.
    if (LDefinition.Actif && LActif < 0)
      LActif = static_cast<int>(LTextes.size());
    LTextes.push_back(LDefinition.Description);
    FObjets.push_back(std::make_unique<TDefinitionLangue>(LDefinition));
  }
  FCBLangues->SetItems(LTextes);
  FCBLangues->SetItemIndex(LActif);
  FCBLangues->OnChange = TNotifyEvent(this, &TFicheChoixLangue::CBLanguesChange);
  FBtnValider->SetEnabled(LActif >= 0);
  FBtnValider->OnClick = TNotifyEvent(this, &TFicheChoixLangue::BtnValiderClick);
  SetActiveControl(FCBLangues);
}

const TDefinitionLangue* TFicheChoixLangue::DefinitionChoisie() const
{
  // May be called before the combo exists: the index is then -1 and the result null. The pointer
  // returned belongs to FObjets, so it must not outlive the form.
  const int i = FCBLangues ? FCBLangues->GetItemIndex() : -1;
  return i >= 0 && static_cast<size_t>(i) < FObjets.size() ? FObjets[static_cast<size_t>(i)].get() : nullptr;
}

void TFicheChoixLangue::CBLanguesChange(TObject*) { FBtnValider->SetEnabled(DefinitionChoisie() != nullptr); }

void TFicheChoixLangue::BtnValiderClick(TObject*)
{
  const TDefinitionLangue* LChoix = DefinitionChoisie();
  if (!LChoix)
    return;
  SetModalResult(mrOk);
  EnregistrerLangueExecutable(false, FCheminExecutable, LChoix->Definition.IdLangue);
  (void)AfficherAvertissement(Format(Fiche_ChoixLangue_RS_PriseEnCompte_S, {LChoix->Definition.Description}));
}

void ChoisirLangue()
{
  // The modal result can be dropped: the click handler has already saved the choice, and
  // cancelling has nothing to undo.
  TObjetPossede<TFicheChoixLangue> LFiche = CreerPossede<TFicheChoixLangue>(Application);
  (void)LFiche->ShowModal();
}
