/*
 * Shows the node tree of an HTML viewer's document and compares each node's computed rectangles
 * with its drawn ones. FillTree ties every tree node to its HTML node through a data object,
 * recorded both in the tree and in a map. A selection in the tree goes through the change handler
 * to the memo and the viewer, while SelectHtmlNode uses the map to go the other way. FillTree must
 * therefore run before a selection or a marking can find anything, and again once the document's
 * nodes are replaced, because the links are plain pointers.
 */
#include "CommunProduits/Affichage/Liste/VnHtmlDebugger.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
// The glyph of the tree's button that marks the moved nodes.
constexpr TypeCodeChar GlypheDeplaces = 0xE92E;
// The text colour of a marked node.
constexpr TColor CouleurMarque = 0x0000FF;
// How far above a node the viewer scrolls to show it.
constexpr int MargeDefilement = 20;

// An update block of the tree, closed whatever happens inside.
struct TBlocArbre
{
  explicit TBlocArbre(TVnTreeviewListe* AArbre) : Arbre(AArbre) { (void)Arbre->DebutMiseAJour(); }
  ~TBlocArbre() { Arbre->FinMiseAJour(); }
  TBlocArbre(const TBlocArbre&) = delete;
  TBlocArbre& operator=(const TBlocArbre&) = delete;
  TVnTreeviewListe* Arbre;
};

constexpr const char* FragmentGenre = "<span style=\"font-weight: bold; color: red; font-family: Courier New;\">%s&nbsp;</span>";

bool EstCellule(const THtmlContent& ANoeud)
{
  // The pointer cast yields null for content that is not a block, so such a node simply counts as
  // no cell.
  const auto* B = dynamic_cast<const THtmlBlock*>(&ANoeud);
  return B && (B->BlockType() == hbTd || B->BlockType() == hbTh);
}

std::string TexteRect(const char* ALibelle, const TRect& R)
{
  return Format("%s rect [%d,%d,%d,%d] %dx%d", {ALibelle, R.Left, R.Top, R.Right, R.Bottom, R.Width(), R.Height()});
}

// The top of the node in the document: its first rectangle, else its zone.
int HautNoeud(const THtmlContent& ANoeud) { return ANoeud.Rects().empty() ? ANoeud.ZoneRect().Top : ANoeud.Rects().front().Top; }
}  // namespace

bool NoeudHtmlDeplace(const std::vector<TRect>& ACalcules, const std::vector<TRect>& ADessines, bool ACellule)
{
  // Only pairs present in both lists are compared. A node with an empty list is never reported,
  // and surplus rectangles on one side are ignored.
  const size_t n = std::min(ACalcules.size(), ADessines.size());
  for (size_t i = 0; i < n; ++i) {
    const TRect &C = ACalcules[i], &D = ADessines[i];
    if (C == D)
      continue;
    // A computed 50x20 rectangle drawn 5 pixels lower at the same size marks a paragraph but not a
    // cell. Drawn as 70x20, it still does not mark a cell, since the height is kept; drawn as
    // 50x35, it does. Outside cells any difference is enough.
    const bool LMemeTaille = C.Width() == D.Width() && C.Height() == D.Height();
    if (LMemeTaille ? !ACellule : !(ACellule && C.Height() == D.Height()))
      return true;
  }
  return false;
}

// ---- The form --------------------------------------------------------------------------------

TVnHtmlDebugger::TVnHtmlDebugger(TComponent* AOwner, TControl* AViewer) : TVnSkinForm(AOwner, 1)
{
  // A control of another class gives a null FViewer, which is why the methods below test it before
  // use.
  ChangerReference(FViewer, dynamic_cast<TVnCustomHTMLViewer*>(AViewer));
}

TVnHtmlDebugger::~TVnHtmlDebugger()
{
  // A viewer that outlives the form must not notify a destroyed object. FViewer is already null
  // when the viewer went first.
  if (FViewer)
    FViewer->RemoveFreeNotification(this);
}

void TVnHtmlDebugger::Notification(TComponent* AComponent, TOperation AOperation)
{
  TVnSkinForm::Notification(AComponent, AOperation);
  // Clearing the pointer turns FillTree into a no-op and keeps the destructor from calling a
  // destroyed viewer.
  if (AOperation == TOperation::opRemove && AComponent == FViewer)
    FViewer = nullptr;
}

void TVnHtmlDebugger::ConstruireFiche()
{
  SetCaption("Debugger HTML");
  SetBounds(0, 0, 520, 640);
  FArbre = Creer<TVnTreeviewListe>(this);
  FArbre->SetName("TVDebug");
  FArbre->SetParent(this);
  FArbre->SetAlign(alClient);
  FArbre->OnNodeChange = TProcNodeEvent(this, &TVnHtmlDebugger::TVDebugChange);
  FArbre->OnNodeChecking = TProcAcceptNodeEvent(this, &TVnHtmlDebugger::TVDebugNodeChecking);
  FArbre->SetOnNodeAccederHint(TProcNodeStringEvent(this, &TVnHtmlDebugger::TVDebugHint));
  FMemo = Creer<TMemo>(this);
  FMemo->SetName("Memo");
  FMemo->SetParent(this);
  FMemo->SetAlign(alBottom);
  FMemo->SetHeight(160);
}

void TVnHtmlDebugger::ApresCreation()
{
  // Needs the tree made by ConstruireFiche. Editing and dragging are off because the tree mirrors
  // the document, and a change made here would not reach it.
  FArbre->SetActiverEdition(false);
  FArbre->SetActiverDragDrop(false);
  FArbre->SetAvecBoutonRecherche(true);
  FArbre->SetAvecBoutonExportCSV(false);
  FBoutonDeplaces = FArbre->AjouterBouton(true, -1);
  FBoutonDeplaces->AffecterInfoChar(TypeInfoChar::CreateBasic(GlypheDeplaces, clNone, efsNormal, rGrand));
  FBoutonDeplaces->OnClick = TNotifyEvent(this, &TVnHtmlDebugger::ClicDeplaces);
}

// Number 0 stands for no node, and a node whose data is not a TDonneeNoeud also gives null.
THtmlContent* TVnHtmlDebugger::NoeudHtml(uint32_t ANumero) const
{
  TypeTreeNode LNoeud;
  if (!ANumero || !FArbre->TrouverNoeud(ANumero, LNoeud))
    return nullptr;
  const auto* D = dynamic_cast<const TDonneeNoeud*>(LNoeud.Data);
  return D ? D->Noeud : nullptr;
}

uint32_t TVnHtmlDebugger::AjouterNoeud(uint32_t APere, const std::string& ACaption, THtmlContent* ANoeud)
{
  auto D = std::make_unique<TDonneeNoeud>();
  D->Noeud = ANoeud;
  FDonneesParNoeud[ANoeud] = D.get();
  const uint32_t n = FArbre->AjouterNoeud(APere, DefaultHtmlTreeNode(ACaption, D.get()));
  // The tree and the map hold the raw pointer while FDonnees owns the object. Moving the
  // unique_ptr, or a later growth of the vector, leaves the object's address unchanged.
  FDonnees.push_back(std::move(D));
  return n;
}

void TVnHtmlDebugger::AjouterFils(uint32_t APere, const THtmlContent& ANoeud)
{
  const THtmlDocument* LDocument = FViewer ? &FViewer->Document() : nullptr;
  for (const auto& LFils : ANoeud.ChildNodes()) {
    // A node without a frame colour borrows the document's default text colour for its sample.
    const TColor LCadre = LFils->ColorFrame() == clNone && LDocument ? LDocument->DefaultTextColor() : LFils->ColorFrame();
    const std::string LCaption = Format(FragmentGenre, {LFils->TypeToString()}) +
      SpanStyle("&nbsp;F&nbsp;", {}, ColorsArrayDe(LFils->ColorBack(), LFils->ColorFont(), LCadre)) +
      EncoderTexteHTML(LFils->DebugLine(false));
    // The inner call runs first and returns the number of the new tree node, which then serves as
    // father for the next level. The tree is thus filled depth first, in document order.
    AjouterFils(AjouterNoeud(APere, LCaption, LFils.get()), *LFils);
  }
}

void TVnHtmlDebugger::FillTree()
{
  if (!FViewer)
    return;
  THtmlDocument& LDocument = FViewer->Document();
  {
    TBlocArbre LBloc(FArbre);
    // The tree is emptied before the data objects are freed, because its nodes still point at
    // them.
    FArbre->Vider();
    FDonnees.clear();
    FDonneesParNoeud.clear();
    AjouterFils(AjouterNoeud(0, EncoderTexteHTML(LDocument.TypeToString()), &LDocument), LDocument);
  }
  // The selection waits until the update block above has closed.
  if (FArbre->GetNombreNoeuds() > 0)
    FArbre->SelectionnerNoeud(FArbre->GetPremierNoeud());
}

// Selects the tree node of ANode without the reactions of a user's choice: the memo keeps its text
// and the viewer does not scroll. A node unknown to the last FillTree is ignored.
void TVnHtmlDebugger::SelectHtmlNode(THtmlContent* ANode)
{
  const auto it = FDonneesParNoeud.find(ANode);
  if (it == FDonneesParNoeud.end())
    return;
  const uint32_t n = FArbre->TrouverNoeudParData(it->second);
  if (!n)
    return;
  // The handler is detached during the selection and put back on both ways out; without the catch,
  // an exception would leave the tree deaf to later choices.
  FArbre->OnNodeChange = nullptr;
  try {
    FArbre->SelectionnerNoeud(n);
  } catch (...) {
    FArbre->OnNodeChange = TProcNodeEvent(this, &TVnHtmlDebugger::TVDebugChange);
    throw;
  }
  FArbre->OnNodeChange = TProcNodeEvent(this, &TVnHtmlDebugger::TVDebugChange);
}

void TVnHtmlDebugger::TVDebugChange(TObject*, uint32_t ANumero, const TypeTreeNode& ANode)
{
  // Emptied first, so that number 0 or a node without HTML data leaves no details of the previous
  // node.
  FMemo->SetText("");
  if (ANumero != 0)
    ShowNodeInfos(ANode);
}

void TVnHtmlDebugger::ShowNodeInfos(const TypeTreeNode& ANode)
{
  const auto* D = dynamic_cast<const TDonneeNoeud*>(ANode.Data);
  THtmlContent* N = D ? D->Noeud : nullptr;
  if (!N)
    return;
  std::string LTexte = N->DebugLine(false) + "\r\n" + N->InfosToString();
  // Only the pairs that differ are listed, each with its computed and its drawn rectangle.
  const size_t n = std::min(N->CalcRects().size(), N->Rects().size());
  for (size_t i = 0; i < n; ++i)
    if (N->CalcRects()[i] != N->Rects()[i])
      LTexte += "\r\n" + TexteRect("Calc", N->CalcRects()[i]) + "\r\n" + TexteRect("Draw", N->Rects()[i]);
  // The memo is filled before the viewer is tested, so the details appear even without one.
  FMemo->SetText(LTexte);
  if (!FViewer)
    return;
  // The node is brought into the viewer's visible band when it lies outside.
  const int LHaut = HautNoeud(*N);
  const int LPosition = FViewer->GetVertPosition();
  // Only the node's top counts. With the viewer at 100 and 400 high, a top at 300 stays put, while
  // a top at 620 scrolls to 600.
  if (LHaut < LPosition || LHaut > LPosition + FViewer->ClientHeight())
    FViewer->Defiler(LHaut - MargeDefilement);
  // The redraw precedes the frame, which it would otherwise paint over.
  FViewer->Rafraichir();
  FViewer->DessinerCadreNoeud(N);
}

void TVnHtmlDebugger::TVDebugHint(TObject*, uint32_t, const TypeTreeNode& ANode, std::string& AText)
{
  const auto* D = dynamic_cast<const TDonneeNoeud*>(ANode.Data);
  // The title is appended, so text already in the hint stays, and it is encoded because the hint
  // is HTML.
  if (D && D->Noeud && !D->Noeud->Title().empty())
    AText += Format("<div>Title: %s<div>", {EncoderTexteHTML(D->Noeud->Title())});
}

// Refuses each check the tree submits, so that a box keeps the state MarkMovedNodes gave it.
void TVnHtmlDebugger::TVDebugNodeChecking(TObject*, uint32_t, const TypeTreeNode&, bool& AAccept) { AAccept = false; }

void TVnHtmlDebugger::ClicDeplaces(TObject*) { MarkMovedNodes(); }

void TVnHtmlDebugger::MarkMovedNodes()
{
  // The marked numbers are kept aside so that the nodes are shown only after the update block has
  // closed. Marks are only added here; an earlier one stays until FillTree rebuilds the tree.
  std::vector<uint32_t> LMarques;
  {
    TBlocArbre LBloc(FArbre);
    for (uint32_t n : FArbre->GetTousLesNoeuds()) {
      TypeTreeNode LNoeud = FArbre->GetNoeud(n);
      const auto* D = dynamic_cast<const TDonneeNoeud*>(LNoeud.Data);
      if (!D || !D->Noeud || !NoeudHtmlDeplace(D->Noeud->CalcRects(), D->Noeud->Rects(), EstCellule(*D->Noeud)))
        continue;
      LNoeud.CheckType = ncCheck;
      LNoeud.FontStyles = TFontStyles{fsBold};
      LNoeud.FontColor = CouleurMarque;
      FArbre->ModifierNoeud(n, LNoeud);
      LMarques.push_back(n);
    }
  }
  for (uint32_t n : LMarques)
    FArbre->RendreNoeudVisible(n);
  // Making a node visible selects it: the memo and the viewer follow the selection.
  if (const uint32_t n = FArbre->GetNoeudSelectionne(); n && !LMarques.empty())
    TVDebugChange(FArbre, n, FArbre->GetNoeud(n));
}

// ---- The factory -----------------------------------------------------------------------------

IPtr<IHtmlTVDebugger> TInstanciateurTVDebugger::CreerDebugger(TControl* AControl)
{
  // The caller gets a null interface for a control that is not an HTML viewer.
  if (!dynamic_cast<TVnCustomHTMLViewer*>(AControl))
    return nullptr;
  TComponent* LProprietaire = AControl->ParentForm();
  if (!LProprietaire && Application)
    LProprietaire = Application->GetMainForm();
  return IPtr<IHtmlTVDebugger>(Creer<TVnHtmlDebugger>(LProprietaire, AControl));
}

IPtr<IInstanciateurTVDebugger> CreateurDebuggerHtml() { return IPtr<IInstanciateurTVDebugger>(Creer<TInstanciateurTVDebugger>()); }
