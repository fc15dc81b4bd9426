/*
 * Paints and edits the tree column of a grid: for each node a check mark, pictures, a caption and
 * a count, then dotted level lines over the finished rows. The column hooks itself to the grid's
 * after-paint event when it is created and lets go in its destructor. Node data is read from the
 * tree's table through the tree list, while measures, selection and drawing come from the grid
 * that owns the column. The tree list's events may refuse the selection or editing of a node and
 * may supply its count cell. The title cell shows the path of the first selected node, shortened
 * when it is too wide.
 */
#include "CommunProduits/Affichage/Liste/VnTreeviewColonne.h"

#include <algorithm>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"

namespace
{
// Texts are UTF-8: lengths and cuts count characters, never bytes, so a cut never splits one.
size_t NombreCaracteres(const std::string& S)
{
  // A UTF-8 continuation byte has the form 10xxxxxx, so only the bytes that start a character are
  // counted: "é" is two bytes and counts as 1.
  size_t LNombre = 0;
  for (unsigned char c : S)
    if ((c & 0xC0) != 0x80)
      ++LNombre;
  return LNombre;
}

// Cuts just before the character numbered ANombre from 0: for "abcd" and 2, LVus is 2 on reaching
// "c" and "ab" is returned. The short-circuit matters, since LVus must advance on starting bytes
// only. A text of ANombre characters or fewer comes back whole.
std::string DebutCaracteres(const std::string& S, size_t ANombre)
{
  size_t LVus = 0;
  for (size_t i = 0; i < S.size(); ++i)
    if ((static_cast<unsigned char>(S[i]) & 0xC0) != 0x80 && LVus++ == ANombre)
      return S.substr(0, i);
  return S;
}

// An HTML document takes precedence over the caption. The text is cut at its first line break so
// that a path made from it stays on one line.
std::string TexteDuNoeud(const TypeTreeNode& ANoeud)
{
  std::string LTexte = ANoeud.HtmlDocument ? ANoeud.HtmlDocument->ToPlainText(true, false) : ANoeud.Caption;
  const size_t LFin = LTexte.find_first_of("\r\n");
  if (LFin != std::string::npos)
    LTexte.resize(LFin);
  return LTexte;
}

// The counts after a caption read in this softer colour, lighter on a selected row.
TColor CouleurComptes(bool ASelectionne) { return ASelectionne || ModeSombreActif() ? TColor(0xDCDBD9) : TColor(0x776E6B); }

// The separator goes between texts only: "A" and "B" give "A\B", and an empty list gives an empty
// string.
std::string Joindre(const std::vector<std::string>& ATextes)
{
  std::string LRes;
  for (size_t i = 0; i < ATextes.size(); ++i)
    LRes += (i == 0 ? "" : "\\") + ATextes[i];
  return LRes;
}
}  // namespace

// Returns " \A\B" for node B under A, or an empty string when the node is not found. When the path
// measures wider than ALargeurMax, each ancestor longer than 12 characters is cut to 9 plus "...":
// "Documentation" (13) becomes "Documenta...". The node's own text is never cut, and there is a
// single pass, so the result is not bound to fit. Without AMesure the path stays whole.
std::string CheminTitreNoeud(TTableAffTreeList& ATable, uint32_t ANumero, int32_t ALargeurMax, const TMesureTexte& AMesure)
{
  // From the node up to the root, then read backwards: the root's own record has no text.
  std::vector<std::string> LTextes;
  TypeTreeNode LNoeud;
  for (uint32_t n = ANumero; n != 0 && ATable.TrouverNoeud(n, LNoeud); n = LNoeud.NumeroPere) {
    LTextes.insert(LTextes.begin(), TexteDuNoeud(LNoeud));
    // Each turn adds one text, so more texts than there are nodes proves that some node was met
    // twice.
    if (LTextes.size() > static_cast<size_t>(ATable.GetNombreNoeuds()))
      break;  // a broken parent chain must not loop for ever
  }
  if (LTextes.empty())
    return {};
  std::string LChemin = Joindre(LTextes);
  if (AMesure && AMesure(LChemin) > ALargeurMax) {
    for (size_t i = 0; i + 1 < LTextes.size(); ++i)
      if (NombreCaracteres(LTextes[i]) > 12)
        LTextes[i] = DebutCaracteres(LTextes[i], 9) + "...";
    LChemin = Joindre(LTextes);
  }
  return " \\" + LChemin;
}

// The hook is cleared only if it still points at this column; a handler that someone else has
// assigned since then stays in place.
TInfoColonneTreeList::~TInfoColonneTreeList()
{
  // The grid frees its columns while it still stands: its hooks must not name a freed column.
  if (!FGrilleBranchee)
    return;
  if (FGrilleBranchee->SurApresPeinture == TVarneListe::TPeintureApresCellules(this, &TInfoColonneTreeList::DoPaint))
    FGrilleBranchee->SurApresPeinture = nullptr;
}

// The after-paint event holds one handler. If the grid already has one, it is kept: this column
// then draws no level lines and does not record the grid, so the destructor has nothing to undo.
void TInfoColonneTreeList::CreateColTreeList(TVnTreeviewListe* ATreeview)
{
  CreateNom("0", 0, "");
  FTreeview = ATreeview;
  // The rows follow the tree: only a node with children gets an expand arrow.
  if (ATreeview && ATreeview->TableArbre())
    ATreeview->TableArbre()->SetAffichageHierarchique(true);
  TVarneListe* LGrille = ATreeview ? ATreeview->Grille() : nullptr;
  if (!LGrille || LGrille->SurApresPeinture)
    return;
  FGrilleBranchee = LGrille;
  LGrille->SurApresPeinture = TVarneListe::TPeintureApresCellules(this, &TInfoColonneTreeList::DoPaint);
}

void TInfoColonneTreeList::AjusterLargeur()
{
  // Only once the column is the grid's: before, it has no number there.
  if (!FTreeview || !KltStringList)
    return;
  // The column takes what the rest of the control leaves: 300 wide with 20 outside the columns
  // gives 280. A control narrower than that rest gives 0, never a negative width.
  const int32_t LLargeur = std::max(0, FTreeview->GetWidth() - FTreeview->LargeurHorsColonnes());
  // Only a change is written: the grid's notice of new widths comes back to the layout.
  if (KltStringList->LargeurColonne(Numero) != LLargeur)
    FTreeview->SetLargeurColonne(Numero, LLargeur);
}

// The options are rebuilt from nothing on each call, so whatever AInfosCumul held before is lost.
// A node is selectable unless OnNodeChanging clears LAccepte. DoPaint also calls this for the
// visible nodes with children, so that handler runs during painting and not just when the
// selection changes: it should be quick and free of side effects.
bool TInfoColonneTreeList::CompleterInfosCumul(uint32_t ANumero, TypeInfoCumul& AInfosCumul, TypeInfosCell& ASpecialiserCell)
{
  AInfosCumul.OptionsCumul = FTreeview->GetLockButtons() ? TypeOptionsCumul{} : TypeOptionsCumul{ocDeployable};
  AInfosCumul.GestionFlecheSansFils = gfssInvisible;
  const TKltOptions LOptions = FTreeview->GetKltOptions();
  if (LOptions.Contient(AvecDragDrop))
    AInfosCumul.OptionsCumul.Inclure(ocDraggable);
  if (LOptions.Contient(AvecModification))
    AInfosCumul.OptionsCumul.Inclure(ocEditable);
  bool LAccepte = true;
  TypeTreeNode LNoeud;
  if (FTreeview->OnNodeChanging && FTreeview->TrouverNoeud(ANumero, LNoeud))
    FTreeview->OnNodeChanging(FTreeview, ANumero, LNoeud, LAccepte);
  if (LAccepte)
    AInfosCumul.OptionsCumul.Inclure(ocSelectionnable);
  return true;
}

// The steps run in a fixed order: find the node behind the grid row, ask OnNodeEditing, open the
// entry in place, read the node again, write it, then announce it through OnNodeEdited. Any
// refusal or failure ends the method there with the stored caption unchanged. A disabled or locked
// node is turned away before any event is raised.
void TInfoColonneTreeList::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                     bool& AContinuerEdition)
{
  AContinuerEdition = false;
  uint32_t LNumero = 0;
  TypeTreeNode LNoeud;
  if (!KltStringList || !KltStringList->ArticleDeLigne(ARow, LNumero, false) || !FTreeview->TrouverNoeud(LNumero, LNoeud) ||
      !LNoeud.Enabled || LNoeud.LockEnableCheck)
    return;
  // The entry works on a copy of the caption, so a cancelled edit has nothing to put back.
  std::string LTexte = LNoeud.Caption;
  bool LAccepte = true;
  if (FTreeview->OnNodeEditing)
    FTreeview->OnNodeEditing(FTreeview, LNumero, LNoeud, LTexte, LAccepte);
  if (!LAccepte)
    return;
  if (!EditerTexteCelluleSurPlace(KltStringList, KltStringList->GetRectEdition(), LongueurMaxLibelleNoeud, 0, nullptr, AToucheFinale,
                                  LTexte))
    return;
  // The entry may have run the screen's code: the node is read again before it is written.
  if (!FTreeview->TrouverNoeud(LNumero, LNoeud))
    return;
  LNoeud.Caption = LTexte;
  // The repaint and OnNodeEdited come only after a successful write, so a handler never hears of a
  // caption that was not stored.
  if (!FTreeview->TableArbre()->EcrireNoeud(LNumero, LNoeud))
    return;
  KltStringList->Invalidate();
  if (FTreeview->OnNodeEdited)
    FTreeview->OnNodeEdited(FTreeview, LNumero, LNoeud);
}

// Gives "(checked/boxes)" for a node with children when check counts are shown, otherwise
// "(children)" when child counts are shown, otherwise an empty string. A leaf never gets the first
// form, even with check counts on.
std::string TInfoColonneTreeList::TexteComptes(uint32_t ANumero, const TypeTreeNode& ANoeud)
{
  const int32_t LNombreFils = FTreeview->GetNombreFils(ANumero);
  if (FTreeview->GetShowCheckCount() && LNombreFils > 0) {
    int32_t LCoches = ANoeud.CustomCheckCount;
    int32_t LCases = ANoeud.CustomChildCount;
    // Each custom value replaces only its own half: a custom check count of 5 on a branch where 2
    // of 8 boxes are ticked gives "(5/8)". With both set, the walk, which costs one read per
    // descendant, is avoided.
    if (!ANoeud.HasCustomCheckCount || !ANoeud.HasCustomChildCount) {
      int32_t LCochesVues = 0;
      int32_t LCasesVues = 0;
      // The table answers direct children only: the branch is walked here, every depth.
      std::vector<uint32_t> LAVoir = ANoeud.NumerosFils.EnVecteur();
      TypeTreeNode LDescendant;
      // LAVoir is a stack of nodes still to visit, so a deep branch uses no recursion. It starts
      // from the children, which leaves the node's own box out of the count.
      while (!LAVoir.empty()) {
        const uint32_t n = LAVoir.back();
        LAVoir.pop_back();
        if (!FTreeview->TrouverNoeud(n, LDescendant))
          continue;
        // A descendant without a box is not counted, but its children are still visited because
        // they may have boxes.
        if (LDescendant.CheckType != ncNone) {
          ++LCasesVues;
          LCochesVues += LDescendant.Checked ? 1 : 0;
        }
        for (uint32_t f : LDescendant.NumerosFils.EnVecteur())
          LAVoir.push_back(f);
      }
      if (!ANoeud.HasCustomCheckCount)
        LCoches = LCochesVues;
      if (!ANoeud.HasCustomChildCount)
        LCases = LCasesVues;
    }
    return "(" + std::to_string(LCoches) + "/" + std::to_string(LCases) + ")";
  }
  if (!FTreeview->GetShowChildCount())
    return {};
  // A custom count is shown even when it is 0 or the node has no children, whereas a real count of
  // 0 shows nothing.
  if (ANoeud.HasCustomChildCount)
    return "(" + std::to_string(ANoeud.CustomChildCount) + ")";
  return LNombreFils > 0 ? "(" + std::to_string(LNombreFils) + ")" : std::string();
}

void TInfoColonneTreeList::DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  if (!KltStringList || FTreeview->GetNombreNoeuds() == 0)
    return;
  // Only the first selected node gives its path. With no selection the title is still drawn, with
  // an empty text.
  const std::vector<uint32_t> LSelection = FTreeview->GetNoeudsSelectionnes();
  std::string LChemin;
  if (!LSelection.empty()) {
    TCanvas& LCanvas = KltStringList->GetCanvas();
    LChemin = CheminTitreNoeud(*FTreeview->TableArbre(), LSelection.front(), ARect.Width(),
                               [&LCanvas](const std::string& S) { return static_cast<int32_t>(LCanvas.TextWidth(S)); });
  }
  KltStringList->DrawTitle(ARect, LChemin, LChemin, false, clNone, clNone, clNone, {});
}

// ---- The node's row ------------------------------------------------------------------------------

void TInfoColonneTreeList::DessinerImages(TCanvas& ACanvas, const TypeListe<int32_t>& AIndex, const TRect& ARect, TListKltDrawState AState,
                                          int32_t& AX)
{
  const int32_t m = KltStringList->MargeTexte();
  // Pictures are squares one pixel inside the row at top and bottom. With a row 22 high and a
  // margin of 4, c is 20 and each picture moves AX by 22. In fixed spacing with NombreMaxImages at
  // 2, AX ends 2 * 22 + 2 = 46 past its start, however many pictures were drawn.
  const int32_t c = std::max(0, ARect.Height() - 2);
  const int32_t LDepart = AX;
  const std::vector<int32_t> LIndex = AIndex.EnVecteur();
  const auto Carre = [&](int32_t x) { return Rect(x, ARect.Top + 1, x + c, ARect.Bottom - 1); };
  TypeInfoChar LGlyphe;
  for (int32_t i : LIndex)
    if (FTreeview->GlypheDIndex(i, LGlyphe)) {
      (void)KltStringList->DrawGlyvoFontType(Carre(AX), LGlyphe, AState, taCenter, taVerticalCenter, clNone);
      AX += c + m / 2;
    }
  AX += m / 2;
  // A named image takes its place even when the image cache cannot lend it.
  const std::vector<std::string>& LNoms = FTreeview->ListeImages();
  // An index out of range or with an empty name takes no room, unlike a named image that could not
  // be lent.
  for (int32_t i : LIndex)
    if (i >= 0 && static_cast<size_t>(i) < LNoms.size() && !LNoms[static_cast<size_t>(i)].empty()) {
      if (const TVnPngImage* LIcone = FTreeview->ImageDIndex(i))
        LIcone->Draw(ACanvas, Carre(AX));
      AX += c + m / 2;
    }
  // Glyphs and icons share the indexes: a node shows one picture for each, so the common place
  // of the captions counts both lists together.
  if (!FTreeview->GetVariableIconSpacing())
    AX = LDepart + (c + m / 2) * FTreeview->TableArbre()->NombreMaxImages() + m / 2;
}

// OnNodeCountInfos replaces the standard text only when child counts are shown without check
// counts. When there is no text, the cell is returned without being created, and the caller's
// Initialized() test then skips it.
TypeInfosCell TInfoColonneTreeList::CelluleComptes(uint32_t ANumero, const TypeTreeNode& ANoeud)
{
  TypeInfosCell LCellule;
  if (!FTreeview->GetShowCheckCount() && FTreeview->GetShowChildCount() && FTreeview->OnNodeCountInfos)
    return FTreeview->OnNodeCountInfos(FTreeview, ANumero, ANoeud);
  const std::string LTexte = TexteComptes(ANumero, ANoeud);
  if (!LTexte.empty())
    LCellule.CreateStd(LTexte, taLeftJustify, "");
  return LCellule;
}

// Draws the row from left to right, with x as the moving left edge: check mark, left pictures,
// caption, right pictures, count. Each part starts where the one before it ended, so changing the
// width of one shifts all that follow.
void TInfoColonneTreeList::DessinerCumulPersonnalise(uint32_t ANumero, const TRect& ACellRect, const TRect& ALineRect,
                                                     TListKltDrawState AState, const TypeInfoCumul& AInfosCumul)
{
  TypeTreeNode LNoeud;
  if (!KltStringList || KltStringList->CanvasSansHandle() || !FTreeview->TrouverNoeud(ANumero, LNoeud))
    return;
  TVarneListe& G = *KltStringList;
  TCanvas& LCanvas = G.GetCanvas();
  const TRect r = ALineRect;
  const int32_t m = G.MargeTexte();
  const int32_t h = FTreeview->DefaultRowHeight();
  const bool LActif = LNoeud.Enabled && !LNoeud.LockEnableCheck;
  const bool LSelectionne = AState.Contient(gdSelected);
  int32_t x = r.Left;

  // The check square, kept empty by a node that only lines up with checked siblings.
  if (LNoeud.CheckType != ncNone || LNoeud.AlignAsCheckType != ncNone) {
    // The square is h on each side and centred in the row: with a row of 40 and h of 20 it starts
    // 10 below the top. It is then shrunk by half a margin on every side.
    TRect LCarre = Rect(x, r.Top + (r.Height() - h) / 2, x + h, r.Top + (r.Height() - h) / 2 + h);
    LCarre.Inflate(-(m / 2), -(m / 2));
    if (LNoeud.CheckType != ncNone) {
      const TypeEtatDessinCoche LEtat{.Coche = LNoeud.Checked, .Actif = LActif};
      std::unique_ptr<TGraphicsGDIPlus> LGraphics = CreerGraphicsGDIPlus(LCanvas);
      if (LNoeud.CheckType == ncRadio)
        DessinerBoutonRadioGDIPlus(*LGraphics, LCanvas, LCarre, LEtat);
      else if (LNoeud.CheckType == ncToggle) {
        // A toggle is twice as wide as a box. Widening LCarre itself also moves the caption, since
        // x is taken from LCarre.Right below.
        LCarre.Right = LCarre.Left + 2 * LCarre.Width();
        DessinerInterrupteurGDIPlus(*LGraphics, LCanvas, LCarre, LEtat, 1);
      } else
        DessinerCaseACocherGDIPlus(*LGraphics, LCanvas, LCarre, LEtat);
    }
    x = LCarre.Right + m;
  }

  // The expanded pictures are optional: an expanded node without any keeps its ordinary ones.
  const bool LImagesDeploye = LNoeud.LeftImageIndexExpanded.Count() > 0 && LNoeud.EstDeploye;
  DessinerImages(LCanvas, LImagesDeploye ? LNoeud.LeftImageIndexExpanded : LNoeud.LeftImageIndex, r, AState, x);

  LCanvas.Font().SetSize(LNoeud.FontSize);
  LCanvas.Font().SetStyle(LNoeud.FontStyles);
  if (LNoeud.HtmlDocument) {
    THtmlDocument& LDoc = *LNoeud.HtmlDocument;
    LDoc.SetOverrideFontColor(LNoeud.FontColor);
    LDoc.SetVCLEnabled(LActif);
    TRect LTexte = Rect(x, r.Top, r.Right - m, r.Bottom);
    if (LNoeud.NombreLignes > 1)
      LTexte.Bottom -= m;
    const TRect LDessine = G.DrawStdHTMLCache(LTexte, &LDoc, AState, nullptr, true);
    // The inner bound keeps a document wider than its zone from pushing x past the zone; the outer
    // one keeps x from moving back when little or nothing was drawn.
    x = std::max(x, std::min(LDessine.Right, LTexte.Right)) + m;
  } else {
    // A font colour of 0 means none was set. A colour set on the node is kept even on a selected
    // row.
    TColor LCouleur = LNoeud.FontColor != 0 ? LNoeud.FontColor : CouleurPolice(LActif);
    // The selection's own text colour, so that a plain caption stays legible on it.
    if (LSelectionne && LNoeud.FontColor == 0)
      LCouleur = G.CouleurPoliceAdaptee(AState, LCouleur);
    LCanvas.Font().SetColor(LCouleur);
    const TRect LZone = Rect(x, r.Top, r.Right, r.Bottom);
    TRect LTexte = G.DessinerTexteCellule(LZone, LNoeud.Caption, AState, 0, taLeftJustify, taVerticalCenter, LNoeud.FontStyles, 1);
    if (LTexte.Right > x)
      x = LTexte.Right;
    x += m;
    // The extent of the caption is known only once it has been drawn, so the background is filled
    // over that first drawing and the caption is drawn again on top. A selected row keeps its
    // selection colour instead, but x still gains the extra margin, so the count does not jump
    // when the selection changes.
    if (LNoeud.BkgColor != 0 && !LTexte.IsEmpty()) {
      LTexte.Inflate(2, -1);
      if (!LSelectionne) {
        LCanvas.Brush().SetStyle(bsSolid);
        LCanvas.Brush().SetColor(LNoeud.BkgColor);
        LCanvas.FillRect(LTexte);
        LCanvas.Font().SetColor(LCouleur);
        (void)G.DessinerTexteCellule(LZone, LNoeud.Caption, AState, 0, taLeftJustify, taVerticalCenter, LNoeud.FontStyles, 1);
      }
      x += m;
    }
  }

  DessinerImages(LCanvas, LNoeud.RightImageIndex, r, AState, x);

  TypeInfosCell LComptes = CelluleComptes(ANumero, LNoeud);
  if (!LComptes.Initialized() || x >= r.Right)
    return;
  // A colour chosen by the OnNodeCountInfos handler is kept; 0 and clNone both count as unset.
  if (LComptes.FFontColor == 0 || LComptes.FFontColor == clNone)
    LComptes.FFontColor = CouleurComptes(LSelectionne);
  LComptes.FCellRect = Rect(x, r.Top, r.Right, r.Bottom);
  if (LComptes.FDrawCell == dwGlyvoFont) {
    // An icon-font count stands at the row's right end.
    LComptes.FCellRect.Right = std::max(x, r.Right - 3 * m);
    LComptes.FSinglePicHAlign = taRightJustify;
  }
  LComptes.FCellPos = TPoint{ACellRect.Left, ACellRect.Top};
  G.DessinerInfosCellule(LComptes, AState, false);
}

// ---- Level lines ------------------------------------------------------------------------------

int32_t TInfoColonneTreeList::XNiveau(int32_t ALevel)
{
  // The temporary record serves only to ask the grid for the indentation of ALevel. With no check
  // column, an indentation of 32 and an arrow of 16, the result is 0 + 32 + 8 = 40, the middle of
  // the arrow, so that level lines run through the expand buttons.
  TypeInfoCumul LCumul;
  LCumul.CreateLevel(false, ALevel, ALevel + 1, dcLigneCustom);
  return KltStringList->LargeurColonneCoche() + KltStringList->IndentationCumul(LCumul, true) + KltStringList->TailleFlecheCumul(false) / 2;
}

namespace
{
// A grid row where a vertical line of one level starts, and the node whose children it joins.
struct TLevelLine
{
  int32_t RowStart = 0;
  int32_t Level = 0;
  // 0 stands for the root, whose children are read from the root record instead of by number.
  uint32_t NumeroPere = 0;
};

// Dotted: the pixels of even x + y only, whatever the line, so that crossing lines and lines of
// neighbouring rows keep one pattern.
void PointsVerticaux(TCanvas& ACanvas, int32_t AX, int32_t AHaut, int32_t ABas)
{
  // ABas is excluded, so a caller that wants the last pixel passes one more. With AX 5 and rows 10
  // to 13, only 11 is painted, as 5 + 11 is even.
  for (int32_t y = AHaut; y < ABas; ++y)
    if (((AX + y) & 1) == 0)
      ACanvas.FillRect(Rect(AX, y, AX + 1, y + 1));
}

void PointsHorizontaux(TCanvas& ACanvas, int32_t AY, int32_t AGauche, int32_t ADroite)
{
  for (int32_t x = AGauche; x < ADroite; ++x)
    if (((x + AY) & 1) == 0)
      ACanvas.FillRect(Rect(x, AY, x + 1, AY + 1));
}
}  // namespace

// Runs after the cells are painted, and only over the visible rows. It first gathers the nodes of
// those rows, then draws the lines from top to bottom using a stack of open levels, and finally
// draws the expand buttons again because the lines cross them.
void TInfoColonneTreeList::DoPaint(TCanvas& ACanvas, const TListKltDrawInfo& AAxes)
{
  if (!FTreeview || !FTreeview->GetShowLines() || !KltStringList)
    return;
  TVarneListe& G = *KltStringList;
  TTableAffTreeList& LTable = *FTreeview->TableArbre();
  const int32_t LFixes = G.FixedRows();
  const int32_t LPremiere = std::max(G.TopRow(), LFixes);
  const int32_t LDerniere = AAxes.GetIndexRow(plTopFixedCenter, vPartielle);
  const TypeTreeNode LRacine = LTable.GetRacine();
  if (LDerniere < LPremiere || LRacine.NumerosFils.Count() == 0)
    return;

  // The painted rows: their rectangles and nodes.
  struct TLigne
  {
    TRect Rect;
    uint32_t Numero = 0;
    TypeTreeNode Noeud;
  };
  std::vector<TLigne> LLignes(static_cast<size_t>(LDerniere - LPremiere + 1));
  for (int32_t r = LPremiere; r <= LDerniere; ++r) {
    TLigne& L = LLignes[static_cast<size_t>(r - LPremiere)];
    L.Rect = G.CellRectAvecAxes(G.FixedCols(), r, AAxes, false);
    // Ranks count from 1 and skip the fixed rows: with one fixed row, grid row 1 is rank 1. A row
    // whose node cannot be read gets number 0, and the loops below pass over it.
    L.Numero = LTable.GetNumeroDeRang(r - LFixes + 1);
    if (L.Numero != 0 && !LTable.TrouverNoeud(L.Numero, L.Noeud))
      L.Numero = 0;
  }
  const auto Ligne = [&](int32_t r) -> const TLigne& { return LLignes[static_cast<size_t>(r - LPremiere)]; };
  const auto Milieu = [&](int32_t r) { return (Ligne(r).Rect.Top + Ligne(r).Rect.Bottom) / 2; };
  // The grid row of the last child of ANumeroPere; -1 when it has none or is not shown.
  const auto LigneDernierFils = [&](uint32_t ANumeroPere) {
    TypeTreeNode LPere;
    uint32_t LDernier = 0;
    if (ANumeroPere == 0)
      LDernier = LRacine.NumerosFils.EnVecteur().back();
    else if (LTable.TrouverNoeud(ANumeroPere, LPere) && LPere.NumerosFils.Count() > 0)
      LDernier = LPere.NumerosFils.EnVecteur().back();
    return LDernier != 0 ? FTreeview->LigneDuNoeud(LDernier) : -1;
  };
  const int32_t b = G.TailleFlecheCumul(false);
  const int32_t LBasVisible = Ligne(LDerniere).Rect.Bottom;

  const TColor LStylo = ACanvas.Pen().GetColor();
  const TColor LBrosse = ACanvas.Brush().GetColor();
  const TBrushStyle LStyleBrosse = ACanvas.Brush().GetStyle();
  ACanvas.Pen().SetColor(clGray);
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Brush().SetColor(clGray);

  // A line stops at the middle of its parent's last child, or at AFin when that row comes later.
  const auto Tracer = [&](const TLevelLine& ALine, int32_t AFin) {
    const int32_t LDernierFils = LigneDernierFils(ALine.NumeroPere);
    // The last child lies above the starting row, so nothing of this level remains to be joined
    // from here down.
    if (LDernierFils >= 0 && LDernierFils < ALine.RowStart)
      return;
    // If the last child has its middle at 90 and AFin is 120, the line stops at 90. If that child
    // lies below the painted rows or has no row, the line goes on to AFin.
    const int32_t LBas = LDernierFils >= 0 && LDernierFils <= LDerniere && Milieu(LDernierFils) < AFin ? Milieu(LDernierFils) : AFin;
    // The first row of the tree has nothing above it: its line starts at its middle.
    const int32_t LHaut = ALine.RowStart == LFixes ? Milieu(ALine.RowStart) : Ligne(ALine.RowStart).Rect.Top;
    PointsVerticaux(ACanvas, XNiveau(ALine.Level), LHaut, LBas + 1);
  };

  // The vertical lines still running, the deepest at the back. Level 1 is not kept here: it is
  // traced by itself after the loop.
  std::vector<TLevelLine> LOuvertes;
  int32_t LNiveauPrecedent = 0;
  bool LPremierNoeud = true;
  for (int32_t r = LPremiere; r <= LDerniere; ++r) {
    const TLigne& L = Ligne(r);
    if (L.Numero == 0 || L.Rect.Height() <= 0)
      continue;
    const int32_t LNiveau = L.Noeud.Level;
    if (LPremierNoeud) {
      LPremierNoeud = false;
      // The lines of the levels above come from rows scrolled out: they start here.
      uint32_t LPere = L.Noeud.NumeroPere;
      std::vector<TLevelLine> LLignesAscendants;
      // If the first visible node is at level 3, this opens a line for level 3 under its parent
      // and one for level 2 under its grandparent. They are gathered from the deepest up, so they
      // are reversed on being stored to leave the deepest at the back.
      for (int32_t n = LNiveau; n >= 2; --n) {
        LLignesAscendants.push_back(TLevelLine{r, n, LPere});
        LPere = LTable.GetNumeroPere(LPere);
      }
      LOuvertes.assign(LLignesAscendants.rbegin(), LLignesAscendants.rend());
    } else if (LNiveau < LNiveauPrecedent) {
      // Going from level 3 back to level 1 closes levels 3 and 2, each ending no lower than just
      // above the current row.
      while (!LOuvertes.empty() && LOuvertes.back().Level > LNiveau) {
        Tracer(LOuvertes.back(), L.Rect.Top - 1);
        LOuvertes.pop_back();
      }
    } else if (LNiveau > LNiveauPrecedent)
      LOuvertes.push_back(TLevelLine{r, LNiveau, L.Noeud.NumeroPere});
    LNiveauPrecedent = LNiveau;
    const int32_t x = XNiveau(LNiveau);
    PointsHorizontaux(ACanvas, Milieu(r), x + 2, x + b);
  }
  // Levels still open at the last painted row run to its bottom, unless their last child is
  // visible higher up.
  for (const TLevelLine& LLine : LOuvertes)
    Tracer(LLine, LBasVisible);
  if (!LPremierNoeud)
    Tracer(TLevelLine{LPremiere, 1, 0}, LBasVisible);

  // The grid goes on using this canvas after the hook, so the pen and brush settings saved above
  // are put back before the buttons are drawn.
  ACanvas.Pen().SetColor(LStylo);
  ACanvas.Brush().SetColor(LBrosse);
  ACanvas.Brush().SetStyle(LStyleBrosse);

  // The expand buttons over the lines, as the row drew them.
  for (int32_t r = LPremiere; r <= LDerniere; ++r) {
    const TLigne& L = Ligne(r);
    if (L.Numero == 0 || L.Rect.Height() <= 0 || L.Noeud.NumerosFils.Count() == 0)
      continue;
    // The node's options are worked out again through CompleterInfosCumul so that the button
    // matches the one drawn with the row, for instance when the buttons are locked.
    TypeInfoCumul LCumul;
    TypeInfosCell LSpecial;
    if (!LTable.GetInfoCumul(L.Numero, LCumul))
      continue;
    (void)CompleterInfosCumul(L.Numero, LCumul, LSpecial);
    TListKltDrawState LEtat;
    if (G.EstLigneSelectionnee(static_cast<uint32_t>(r - LFixes + 1)))
      LEtat.Inclure(gdSelected);
    // The band starts after the check column and runs to the list's boundary rather than using the
    // cell's own rectangle; only its top and bottom come from the row.
    const TRect LBande = Rect(G.LargeurColonneCoche(), L.Rect.Top, AAxes.ListBoundaryX, L.Rect.Bottom);
    (void)G.DessinerFlecheCumul(ACanvas, L.Numero, LBande, LCumul, LEtat, false);
  }
}
