/*
 * Asks the user for a text of several lines in a resizable modal form and gives it back to the
 * caller. SaisirMemo creates the form, Preparer fills it, and the text is read after the form
 * closes with mrOk. Enter either breaks the line or validates, according to FEntreeRetourLigne,
 * which also decides the help line under the edit. The minimum size of the form is computed from
 * its current layout, so it is worked out again when the help changes, on resizing and on showing.
 */
#include "CommunProduits/Affichage/Saisies/Champs/FicheMemo.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "Plateforme/Vcl/ExtCtrls.h"

VN_RESOURCESTRING(FicheMemo_RS_Valider, "Valider");
VN_RESOURCESTRING(FicheMemo_RS_Annuler, "Annuler");

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 539;
constexpr int HauteurClient = 165;
constexpr int TailleMinimale = 100;
constexpr int BordurePanelMemo = 8;
constexpr int HauteurPanelTitre = 20;
constexpr int HauteurPanelMilieu = 26;
constexpr int HauteurPanelBas = 28;
constexpr int MargeBoutons = 6;
// Room the edit keeps, at least, when the form is made smaller.
constexpr int HauteurMemoMinimale = 60;
}  // namespace

TFicheMemo::TFicheMemo(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

TFicheMemo::~TFicheMemo() = default;

void TFicheMemo::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheMemo");
  SetCaption(FicheMemo_RS_Caption.Texte());
  SetResizeable(true);
  SetBorderWidth(1);
  SetClientSize(D(LargeurClient), D(HauteurClient));
  SetDefaultMonitor(dmMainForm);
  // Needed by KeyDown, which must see Enter before the edit does.
  SetKeyPreview(true);

  const auto Panneau = [&](TWinControl* AParent, const char* ANom, TAlign AAlign, int AHauteur) {
    auto* p = Creer<TPanel>(this);
    p->SetName(ANom);
    p->SetCaption("");
    p->SetBevelOuter(bvNone);
    p->SetAlign(AAlign);
    // A height of 0 leaves the size to the alignment, as for the alClient panel.
    if (AHauteur > 0)
      p->SetHeight(D(AHauteur));
    p->SetParent(AParent);
    return p;
  };
  // The buttons' panel first: the last one aligned at the bottom sits above.
  FPanelBas = Panneau(this, "PanelBas", alBottom, HauteurPanelBas);
  FPanelMilieu = Panneau(this, "PanelMilieu", alBottom, HauteurPanelMilieu);
  FPanelTitreEtMemo = Panneau(this, "PanelTitreEtMemo", alClient, 0);
  FPanelTitreEtMemo->SetBorderWidth(D(BordurePanelMemo));
  FPanelTitre = Panneau(FPanelTitreEtMemo, "PanelTitre", alTop, HauteurPanelTitre);

  FLabelMemo = Creer<TVnLabel>(this);
  FLabelMemo->SetName("LabelMemo");
  FLabelMemo->SetAutoSize(true);
  FLabelMemo->SetLeft(0);
  FLabelMemo->SetTop(D(2));
  FLabelMemo->SetParent(FPanelTitre);
  FLabelMemo->SetCaption(FicheMemo_RS_Libelle.Texte());

  FLabelRetourALaLigne = Creer<TLabel>(this);
  FLabelRetourALaLigne->SetName("LabelRetourALaLigne");
  FLabelRetourALaLigne->SetAutoSize(true);
  FLabelRetourALaLigne->SetAlign(alBottom);
  FLabelRetourALaLigne->SetParent(FPanelTitreEtMemo);

  FMemoTexte = Creer<TVnSpellRichEdit>(this);
  FMemoTexte->SetName("MemoTexte");
  FMemoTexte->SetAlign(alClient);
  FMemoTexte->SetScrollBars(ssVertical);
  FMemoTexte->SetShowCharCount(false);
  FMemoTexte->SetParent(FPanelTitreEtMemo);

  FBtnValider = Creer<TVnButton>(this);
  FBtnValider->SetName("BtnValider");
  FBtnValider->SetParent(FPanelBas);
  FBtnValider->SetCaption(FicheMemo_RS_Valider.Texte());
  FBtnValider->SetModalResult(mrOk);
  FBtnAnnule = Creer<TVnButton>(this);
  FBtnAnnule->SetName("BtnAnnule");
  FBtnAnnule->SetParent(FPanelBas);
  FBtnAnnule->SetCaption(FicheMemo_RS_Annuler.Texte());
  FBtnAnnule->SetModalResult(mrCancel);
  FBtnAnnule->SetCancel(true);
  // Right-aligned, Valider rightmost.
  int LDroite = D(LargeurClient - MargeBoutons);
  // LDroite is the right edge of the next button: 539 - 6 = 533 for FBtnValider at 96 DPI, then 6
  // to the left of it for FBtnAnnule.
  for (TVnButton* b : {FBtnValider, FBtnAnnule}) {
    b->SetTop((D(HauteurPanelBas) - b->GetHeight()) / 2);
    b->SetLeft(LDroite - b->GetWidth());
    // Anchored once placed, so the buttons keep their distance to the right edge when the form is
    // widened.
    b->SetAnchors({akTop, akRight});
    LDroite = b->GetLeft() - D(MargeBoutons);
  }

  // Comes before DefinirAide, which reads the flag to compose its text.
  SetEntreeRetourLigne(false);
  DefinirAide("");
  AppliquerLimites();
}

// Does not rewrite the help line, which depends on the flag: call DefinirAide afterwards, as
// ConstruireFiche and Preparer do.
void TFicheMemo::SetEntreeRetourLigne(bool A)
{
  FEntreeRetourLigne = A;
  // The edit breaks the line on Enter only when asked; Shift + Enter always does.
  if (FMemoTexte)
    FMemoTexte->SetWantReturns(A);
}

// Shows the given help, followed on a new line by the reminder about line breaks when Enter
// validates. With no help, the reminder stands alone; with no help and Enter breaking lines, the
// label is hidden. Its size has then changed, so the limits are computed again.
void TFicheMemo::DefinirAide(const std::string& AAide)
{
  std::string LLigne = AAide;
  if (!FEntreeRetourLigne)
    LLigne += (LLigne.empty() ? "" : "\n") + FicheMemo_RS_RetourALaLigne.Texte();
  FLabelRetourALaLigne->SetCaption(LLigne);
  FLabelRetourALaLigne->SetVisible(!LLigne.empty());
  TFont LItalique = FLabelRetourALaLigne->GetFont();
  LItalique.SetStyle({fsItalic});
  FLabelRetourALaLigne->SetFont(LItalique);
  AppliquerLimites();
}

// An empty title hides its panel, which leaves the room to the edit.
void TFicheMemo::AjusterTitre()
{
  if (FPanelTitre && FLabelMemo)
    FPanelTitre->SetVisible(!FLabelMemo->GetCaption().empty());
}

// Computes the smallest size that keeps the edit usable and the help line visible. It returns at
// once while the controls are not yet built, as Resize may come that early, and when it is already
// running, as setting the constraints may resize the form and lead back here.
void TFicheMemo::AppliquerLimites()
{
  if (FDansLimites || !FMemoTexte || !FPanelMilieu || !FLabelRetourALaLigne)
    return;
  FDansLimites = true;
  // The heights read below must be those of the current layout, after a panel or the help line has
  // changed.
  FPanelTitreEtMemo->Realign();
  const int LMinimum = ::AdapterAuDPI(TailleMinimale, GetCurrentPPI());
  TSizeConstraints LLimites = GetConstraints();
  // What surrounds the edit, plus 60 for the edit itself, but at least 100. At 96 DPI, a form 200
  // high with an edit of 90 gives 110 + 60 = 170.
  LLimites.MinHeight = std::max(LMinimum, GetHeight() - FMemoTexte->GetHeight() + ::AdapterAuDPI(HauteurMemoMinimale, GetCurrentPPI()));
  LLimites.MinWidth = std::max(LMinimum,
                               FLabelRetourALaLigne->GetLeft() + FLabelRetourALaLigne->GetWidth() + 2 * FPanelMilieu->GetBorderWidth() +
                                 (GetWidth() - FPanelMilieu->GetWidth()));
  try {
    SetConstraints(LLimites);
  } catch (...) {
    // Left set, the flag would make later calls return at once and the limits would never follow
    // the layout again.
    FDansLimites = false;
    throw;
  }
  FDansLimites = false;
}

// The title is settled before the limits, because its visibility changes the height of the edit
// they are computed from.
void TFicheMemo::Resize()
{
  TVnSkinForm::Resize();
  AjusterTitre();
  AppliquerLimites();
}

void TFicheMemo::DoShow()
{
  AjusterTitre();
  AppliquerLimites();
  // A read-only text has nothing to validate, so the focus goes to the button that closes the
  // form.
  if (FMemoTexte->GetReadOnly())
    SetActiveControl(FBtnAnnule);
  else
    SetActiveControl(FMemoTexte);
  TVnSkinForm::DoShow();
}

// Enter without Shift in the edit clicks FBtnValider when Enter must not break lines. The key is
// set to 0 so that it goes no further, even when the button is disabled. Other keys, Shift+Enter
// included, take the inherited path.
void TFicheMemo::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (AKey == VK_RETURN && !AShift.Contient(ssShift) && !FEntreeRetourLigne && GetActiveControl() == FMemoTexte) {
    AKey = 0;
    if (FBtnValider->GetEnabled())
      FBtnValider->Click();
    return;
  }
  TVnSkinForm::KeyDown(AKey, AShift);
}

// Must be called before the form is shown: DoShow reads the read-only state and the title set
// here.
void TFicheMemo::Preparer(const std::string& ATitre, const std::string& ALibelle, int32_t ALongueurMax, const std::string& ATexte,
                          bool AModifiable, const std::string& AAide, bool AEntreeRetourLigne)
{
  SetPosition(poMainFormCenter);
  FMemoTexte->SetReadOnly(!AModifiable);
  FBtnValider->SetEnabled(AModifiable);
  SetCaption(ATitre);
  SetShowCaption(ATitre);
  FLabelMemo->SetCaption(ALibelle);
  // A negative length is taken as 0.
  FMemoTexte->SetMaxLength(std::max(0, ALongueurMax));
  FMemoTexte->SetTexte(ATexte);
  // Puts the caret after the existing text, ready to continue it.
  FMemoTexte->SetSelStart(FMemoTexte->NombreCaracteres());
  SetEntreeRetourLigne(AEntreeRetourLigne);
  DefinirAide(AAide);
  // Hidden after DefinirAide has computed the limits; DoShow computes them again without this
  // panel.
  FPanelMilieu->SetVisible(false);
}

bool SaisirMemo(const std::string& ATitre, const std::string& ALibelle, int32_t ALongueurMax, std::string& ATexte, bool& AModifie,
                bool AModifiable, const std::string& AAide, bool AEntreeRetourLigne)
{
  // Set first, so that it is also false when the user cancels; ATexte is then left untouched.
  AModifie = false;
  TComponent* LProprietaire = Application->GetMainForm();
  if (!LProprietaire)
    LProprietaire = Application;
  TObjetPossede<TFicheMemo> LFiche(Creer<TFicheMemo>(LProprietaire));
  LFiche->Preparer(ATitre, ALibelle, ALongueurMax, ATexte, AModifiable, AAide, AEntreeRetourLigne);
  if (LFiche->ShowModal() != mrOk)
    return false;
  const std::string LTexte = LFiche->MemoTexte()->GetTexte();
  // Compared before ATexte is overwritten. Validating an unchanged text returns true with AModifie
  // false.
  AModifie = LTexte != ATexte;
  ATexte = LTexte;
  return true;
}

// For callers that need no modification flag: true says that the user validated, not that the text
// differs.
bool SaisirMemo(const std::string& ATitre, const std::string& ALibelle, int32_t ALongueurMax, std::string& ATexte, bool AModifiable,
                const std::string& AAide, bool AEntreeRetourLigne)
{
  bool LModifie = false;
  return SaisirMemo(ATitre, ALibelle, ALongueurMax, ATexte, LModifie, AModifiable, AAide, AEntreeRetourLigne);
}
