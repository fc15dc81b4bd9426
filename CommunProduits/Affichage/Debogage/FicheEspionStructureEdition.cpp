// The inspector's editing actions: the right panel's editors applied to the selected controls,
// the colours and texts, the tree's menu and the moving of a control to another parent by drag
// and drop.
#include <cmath>
#include <cstring>
#include <functional>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Debogage/FicheEspionStructureF11.h"
#include "CommunProduits/Affichage/Debogage/PoigneeControle.h"
#include "CommunProduits/Affichage/DonneesListe/DragControlVarne.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnColorDialog.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
// The editors that share ChangementBoiteModele; a change in one of them applies the whole set.
constexpr const char* NomsBoiteModele[] = {"EdLeft",    "EdTop",      "EdWidth",  "EdHeight", "EdMgLeft",  "EdMgTop",
                                           "EdMgRight", "EdMgBottom", "EdPdLeft", "EdPdTop",  "EdPdRight", "EdPdBottom"};

// Cuts toward zero: 12.9 gives 12 and -3.7 gives -3, where rounding down would give -4.
int Tronque(double AValeur) { return static_cast<int>(std::trunc(AValeur)); }

// Whether ACible is AControle or lies inside it: re-parenting onto it would close a loop.
bool EstLuiOuDescendant(const TControl* ACible, const TControl* AControle)
{
  // Climbs from the target to the root. Starting with the target itself makes a drop of a control
  // onto itself count as a loop too.
  for (const TControl* c = ACible; c; c = c->GetParent())
    if (c == AControle)
      return true;
  return false;
}
}  // namespace

// Attaches the editors and the tree to their handlers. ClicCaseEdition recognises a box by its
// component name, so the names listed here and those compared there must stay in step.
void TFicheEspionStructureF11::ConnecterEditeurs()
{
  for (const char* LNom :
       {"CBEnabled", "CBVisible", "CBShowHint", "CBAlignWithMargins", "CBAutosize", "CBDoubleBuffered", "CBHScroll", "CBVScroll"})
    FCases[LNom]->OnClick = TNotifyEvent(this, &TFicheEspionStructureF11::ClicCaseEdition);
  FNombres["EdFontSize"]->OnChange = TNotifyEvent(this, &TFicheEspionStructureF11::ChangementTaillePolice);
  FCBAlign->OnChange = TNotifyEvent(this, &TFicheEspionStructureF11::ChangementAlignement);
  for (const char* LNom : NomsBoiteModele)
    FNombres[LNom]->OnChange = TNotifyEvent(this, &TFicheEspionStructureF11::ChangementBoiteModele);
  // The colour's text field and its sample panel open the same dialog.
  FEdColor->OnDblClick = FPColor->OnDblClick = TNotifyEvent(this, &TFicheEspionStructureF11::DoubleClicCouleur);
  FEdFtClr->OnDblClick = FPFtClr->OnDblClick = TNotifyEvent(this, &TFicheEspionStructureF11::DoubleClicCouleurPolice);
  FBtnAppliquerTexte->OnClick = TNotifyEvent(this, &TFicheEspionStructureF11::ClicAppliquerTexte);
  FTVControls->OnDragCreate = TTVDragCreateEvent(this, &TFicheEspionStructureF11::DebutGlisser);
  FTVControls->OnDragInfos = TTVDragInfosEvent(this, &TFicheEspionStructureF11::SurvolGlisser);
  FTVControls->OnDropInfos = TTVDropInfosEvent(this, &TFicheEspionStructureF11::DeposeGlisser);
}

// Runs the action on every selected control, then refreshes the displayed values once. The action
// has finished by the time this returns, so it may capture the caller's locals by reference.
void TFicheEspionStructureF11::AppliquerAuxSelectionnes(const std::function<void(TControl*)>& AAction)
{
  for (TControl* c : ControlesSelectionnes())
    AAction(c);
  RefreshInfos();
}

void TFicheEspionStructureF11::ClicCaseEdition(TObject* ASender)
{
  auto* LCase = dynamic_cast<TVnCheckBox*>(ASender);
  if (!LCase)
    return;
  const std::string LNom = LCase->GetName();
  const bool B = LCase->GetChecked();
  // The two scroll boxes are handled apart because the new state depends on both of them, not just
  // on the one clicked.
  if (LNom == "CBHScroll" || LNom == "CBVScroll") {
    AppliquerAuxSelectionnes([this](TControl* c) { AppliquerBarres(c); });
    return;
  }
  // A property the control does not offer is passed over without a message: auto-size where it
  // cannot be changed, double buffering on a control without a window. The other selected controls
  // still receive it.
  AppliquerAuxSelectionnes([&](TControl* c) {
    auto* LFenetre = dynamic_cast<TWinControl*>(c);
    if (LNom == "CBEnabled")
      c->SetEnabled(B);
    else if (LNom == "CBVisible")
      c->SetVisible(B);
    else if (LNom == "CBShowHint")
      c->SetShowHint(B);
    else if (LNom == "CBAlignWithMargins")
      c->SetAlignWithMargins(B);
    else if (LNom == "CBAutosize" && AutoSizeModifiable(c))
      c->SetAutoSize(B);
    else if (LNom == "CBDoubleBuffered" && LFenetre)
      LFenetre->SetDoubleBuffered(B);
  });
  if (LNom == "CBEnabled" || LNom == "CBVisible")
    FTVControls->Redessiner();
}

// Applies both scroll boxes to a scrolling container or to a skinned list; other controls are left
// alone.
void TFicheEspionStructureF11::AppliquerBarres(TControl* AControle)
{
  const bool H = FCases["CBHScroll"]->GetChecked(), V = FCases["CBVScroll"]->GetChecked();
  if (auto* LDefilant = dynamic_cast<TScrollingWinControl*>(AControle)) {
    const int LDpi = GetCurrentPPI();
    TControlScrollBar& LBarreH = LDefilant->HorzScrollBar();
    LBarreH.Visible = H;
    // A bar has something to scroll only when the range exceeds the client area, so the range is
    // set one bar thickness beyond it. With a client width of 400 and a bar of 17 the range is
    // 417; 0 removes the scrolling.
    LBarreH.Range = H ? LDefilant->ClientWidth() + GetSystemMetricsForDpi(SM_CXVSCROLL, LDpi) : 0;
    TControlScrollBar& LBarreV = LDefilant->VertScrollBar();
    LBarreV.Visible = V;
    LBarreV.Range = V ? LDefilant->ClientHeight() + GetSystemMetricsForDpi(SM_CYHSCROLL, LDpi) : 0;
    // Lays the children out again, since showing or hiding a bar changes the client area.
    LDefilant->Realign();
    LDefilant->Invalidate();
  } else if (auto* LListe = dynamic_cast<TVnCustomSkinListe*>(AControle))
    LListe->SetScrollBars(H && V ? ssBoth : H ? ssHorizontal : V ? ssVertical : ssNone);
}

void TFicheEspionStructureF11::ChangementTaillePolice(TObject*)
{
  const int LTaille = Tronque(FNombres["EdFontSize"]->GetValue());
  AppliquerAuxSelectionnes([LTaille](TControl* c) {
    // Starts from each control's own font so that only the size changes; its face, style and
    // colour are kept.
    TFont LPolice = c->GetFont();
    LPolice.SetSize(LTaille);
    c->SetFont(LPolice);
  });
}

void TFicheEspionStructureF11::ChangementAlignement(TObject*)
{
  // The position in the list is cast directly to TAlign, so the items must follow the order of the
  // enumeration. An index of -1, no choice, or one beyond alCustom is ignored.
  const int LPosition = FCBAlign->GetItemIndex();
  if (LPosition < 0 || LPosition > static_cast<int>(alCustom))
    return;
  AppliquerAuxSelectionnes([LPosition](TControl* c) { c->SetAlign(static_cast<TAlign>(LPosition)); });
}

// Applies all the margins, paddings and bounds shown in the panel to each selected control,
// whichever editor changed. With several controls selected, they all receive the same position and
// size.
void TFicheEspionStructureF11::ChangementBoiteModele(TObject* ASender)
{
  auto N = [this](const char* ANom) { return Tronque(FNombres[ANom]->GetValue()); };
  // The editors are read again for each control, which is why the refresh waits until the loop has
  // ended.
  for (TControl* c : ControlesSelectionnes()) {
    c->Margins().Definir(N("EdMgLeft"), N("EdMgTop"), N("EdMgRight"), N("EdMgBottom"));
    // Padding exists on windowed controls only; the others receive margins and bounds.
    if (auto* LFenetre = dynamic_cast<TWinControl*>(c))
      LFenetre->Padding().Definir(N("EdPdLeft"), N("EdPdTop"), N("EdPdRight"), N("EdPdBottom"));
    c->SetBounds(N("EdLeft"), N("EdTop"), N("EdWidth"), N("EdHeight"));
    c->Invalidate();
  }
  RefreshInfos();
  // Puts the focus back in the editor being used after the refresh, so that typing can go on
  // there.
  if (auto* LEditeur = dynamic_cast<TVnCustomEdit*>(ASender))
    (void)LEditeur->PrendreFocus();
}

// ACouleur gives the dialog its starting colour and changes only when the user confirms; false
// means cancelled.
bool TFicheEspionStructureF11::ChoisirCouleur(TColor& ACouleur)
{
  auto* LDialogue = Creer<TVnColorDialog>(this);
  LDialogue->SetColor(ACouleur);
  const bool LOk = LDialogue->Execute();
  if (LOk)
    ACouleur = LDialogue->GetColor();
  // The form owns the dialog and would otherwise keep one more of them after each use until it
  // closed.
  LDialogue->Free();
  return LOk;
}

void TFicheEspionStructureF11::DoubleClicCouleur(TObject*)
{
  TControl* LControle = ControleSelectionne();
  TColor LCouleur = LControle ? LControle->GetColor() : clNone;
  // The selection is tested first so that no dialog opens when there is nothing to colour. The
  // first colour proposed comes from the main selected control, but the chosen one goes to all of
  // them.
  if (!LControle || !ChoisirCouleur(LCouleur))
    return;
  AppliquerAuxSelectionnes([LCouleur](TControl* c) {
    // A transparent label does not paint its background, so the new colour would not show.
    if (auto* LLibelle = dynamic_cast<TCustomLabel*>(c))
      LLibelle->SetTransparent(false);
    c->SetColor(LCouleur);
  });
}

void TFicheEspionStructureF11::DoubleClicCouleurPolice(TObject*)
{
  TControl* LControle = ControleSelectionne();
  TColor LCouleur = LControle ? LControle->GetFont().GetColor() : clNone;
  if (!LControle || !ChoisirCouleur(LCouleur))
    return;
  // Each control keeps the rest of its own font; only the colour is replaced.
  AppliquerAuxSelectionnes([LCouleur](TControl* c) {
    TFont LPolice = c->GetFont();
    LPolice.SetColor(LCouleur);
    c->SetFont(LPolice);
  });
}

// Applies to the main selected control only, unlike the colours and sizes: a component name cannot
// be shared by siblings.
void TFicheEspionStructureF11::ClicAppliquerTexte(TObject*)
{
  TControl* LControle = ControleSelectionne();
  if (!LControle)
    return;
  const std::string LTexte = FEdCaption->GetText();
  try {
    // Position 1 sets the hint and 2 the component name; any other, including no choice, sets the
    // caption.
    switch (FCBChangeString->GetItemIndex()) {
      case 1: LControle->SetHint(LTexte); break;
      case 2: LControle->SetName(LTexte); break;
      default: LControle->SetCaption(LTexte);
    }
  } catch (const Exception& E) {
    // a name the component refuses (invalid, or taken by a sibling): the control keeps its own
    SignalerEchec(E.Message);
  }
  // Also runs after a refused name, so the panel goes back to what the control really holds.
  RefreshInfos();
}

// ---- The tree's menu --------------------------------------------------------------------------

void TFicheEspionStructureF11::ClicAuPremierPlan(TObject*)
{
  // Without a parent there are no siblings to be ordered among, so such a control is left alone.
  if (TControl* c = ControleSelectionne(); c && c->GetParent())
    c->BringToFront();
}

void TFicheEspionStructureF11::ClicALArrierePlan(TObject*)
{
  if (TControl* c = ControleSelectionne(); c && c->GetParent())
    c->SendToBack();
}

void TFicheEspionStructureF11::ClicSansContraintes(TObject*)
{
  // Default constraints set no minimum or maximum size, so the controls can be resized freely
  // again.
  for (TControl* c : ControlesSelectionnes())
    if (dynamic_cast<TWinControl*>(c))
      c->SetConstraints({});
}

void TFicheEspionStructureF11::ClicDeployer(TObject*)
{
  // Node number 0 means that nothing is selected.
  if (const uint32_t n = FTVControls->GetNoeudSelectionne())
    FTVControls->DeployerNoeud(n, true);
}

// Writes the node and its descendants as text, one caption per line, indented by four spaces per
// level: a child starts after 4 spaces, a grandchild after 8. Node 0 gives an empty text.
std::string TFicheEspionStructureF11::TexteExport(uint32_t ANoeud) const
{
  std::string LTexte;
  // A named std::function, because the lambda has to call itself.
  std::function<void(uint32_t, int)> LEcrire = [&](uint32_t ANumero, int ANiveau) {
    LTexte += std::string(static_cast<size_t>(4 * ANiveau), ' ') + FTVControls->GetNoeud(ANumero).Caption + "\n";
    const TTableauCardinaux LFils = FTVControls->GetNoeudsDescendants(ANumero);
    // Zero entries in the array designate no node and are skipped.
    for (int32_t i = 0; i < LFils.Length(); ++i)
      if (LFils[i] != 0)
        LEcrire(LFils[i], ANiveau + 1);
  };
  if (ANoeud != 0)
    LEcrire(ANoeud, 0);
  return LTexte;
}

// AChemin comes in as the proposed file name and goes out as the chosen path; false when the user
// cancels.
bool TFicheEspionStructureF11::ChoisirFichierExport(std::string& AChemin)
{
  return TVnDialogueFichiers::ChoisirFichierPourSauvegarde(AChemin, "Texte|*.txt", ".txt", "", "", "", {ofOverwritePrompt}, this);
}

void TFicheEspionStructureF11::ClicExporter(TObject*)
{
  const uint32_t LNoeud = FTVControls->GetNoeudSelectionne();
  std::string LChemin = "Controles.txt";
  // The selection is tested first so that the file dialog does not open with nothing to export.
  if (LNoeud == 0 || !ChoisirFichierExport(LChemin))
    return;
  // The result is 0 on success, otherwise a system error number that strerror puts into words for
  // the message.
  if (const int LErreur = EssayerEcrireFichierAtomique(LChemin, TexteExport(LNoeud), 0644))
    SignalerEchec(Format(FicheEspion_RS_ExportImpossible_SS.Texte(), {LChemin, std::string(strerror(LErreur))}));
}

// ---- Drag and drop ----------------------------------------------------------------------------

bool TFicheEspionStructureF11::DebutGlisser(TControl*, const TypeNodeInfo& AOrigine, TDragControlVarne*& ADrag)
{
  TControl* LControle = ControleDeDonnee(AOrigine.Node.Data);
  // A node without a control cannot be dragged, nor can the main form, which has to stay a
  // top-level window.
  if (!LControle || (Application && LControle == Application->GetMainForm()))
    return false;
  if (ADrag)
    ADrag->Title = FicheEspion_RS_ModifierParent.Texte() + FEdName->GetText();
  return true;
}

// The single rule for a move: both nodes must have a control, the target must be windowed, since
// only such a control can be a parent, and it must not lie inside the dragged one. Dragging a
// panel onto a group box it contains is refused.
bool TFicheEspionStructureF11::DepotPossible(const TypeNodeInfo& AOrigine, const TypeNodeInfo& ADestination) const
{
  TControl* LControle = ControleDeDonnee(AOrigine.Node.Data);
  auto* LCible = dynamic_cast<TWinControl*>(ControleDeDonnee(ADestination.Node.Data));
  return LControle && LCible && !EstLuiOuDescendant(LCible, LControle);
}

void TFicheEspionStructureF11::SurvolGlisser(TObject*, TDragControlVarne* ADrag, TDragState, const TypeNodeInfo& AOrigine,
                                             const TypeNodeInfo& ADestination)
{
  if (!ADrag)
    return;
  // The same test as at the drop, so that what the pointer announces agrees with what a release
  // does.
  ADrag->SetAcceptDrag(DepotPossible(AOrigine, ADestination));
  ADrag->SetLookDragAction(dlaInsererDedans);
}

void TFicheEspionStructureF11::DeposeGlisser(TObject*, TDragControlVarne*, TDropTargetInfo, const TypeNodeInfo& AOrigine,
                                             TypeNodeInfo& ADestination, TypeDropKind& AGenre, bool& AAccepte)
{
  // Once this test has passed, both controls exist and the target is windowed, so the casts below
  // cannot give null.
  AAccepte = DepotPossible(AOrigine, ADestination);
  if (!AAccepte)
    return;
  AGenre = dkInside;
  TControl* LControle = ControleDeDonnee(AOrigine.Node.Data);
  if (LControle->GetParent())
    LControle->SetParent(dynamic_cast<TWinControl*>(ControleDeDonnee(ADestination.Node.Data)));
}
