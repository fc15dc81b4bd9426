/*
 * Decides what the pointer is over and draws the matching marks over the grid's image. Suivre
 * passes each move through a chain of steps, and a step that returns true ends it; the cell, axes
 * and grouping data are computed once, after the steps that do not need them. The members keep the
 * last target shown, so that marks are redrawn on a change of target and not on every move.
 * FDrapeaux tells later moves whether there is something to erase, and resetting FCelluleSurvolee
 * forces the next cell to be drawn afresh.
 */
#include "CommunProduits/Affichage/Liste/Grille/SurvolGrille.h"

#include <algorithm>
#include <utility>

#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"

namespace
{
// The marks of one step shown by a single copy of the image, also when the step raises.
class TCopiesGroupees
{
public:
  // Opens the deferral at construction and closes it in the destructor, so every return path of
  // the enclosing step ends it. The overlay must outlive this object.
  explicit TCopiesGroupees(IOverlaySurvol& AOverlay) : FOverlay(AOverlay) { FOverlay.DiffererCopies(); }
  ~TCopiesGroupees() { FOverlay.TerminerCopiesDifferees(); }
  TCopiesGroupees(const TCopiesGroupees&) = delete;
  TCopiesGroupees& operator=(const TCopiesGroupees&) = delete;

private:
  IOverlaySurvol& FOverlay;
};

constexpr TListCoord AucuneCellule{-1, -1};
}  // namespace

// The order of the calls is the precedence of the targets. SurMemeCellule also records the new
// cell, so it has to run before the title and data steps, which may reset that record.
void TSurvolGrille::Suivre(const TMouvementSurvol& AMouvement, const TFaces& AFaces)
{
  if (HorsZone(AMouvement, AFaces) || SurControle(AMouvement, AFaces) || SurSaisieHtml(AMouvement, AFaces))
    return;
  ICellulesSurvol& c = AFaces.Cellules;
  TContexte LContexte;
  LContexte.Cellule = c.CelluleAuPoint(AMouvement.X, AMouvement.Y);
  c.Axes(LContexte.Axes);
  const TListCoord& LCellule = LContexte.Cellule;
  // The grouping data is asked for only in the central quadrant, at or below the first data row
  // and on a valid column. Elsewhere AvecCumul is false and Cumul must not be read.
  LContexte.AvecCumul =
    AMouvement.Cadran == cCentral && LCellule.Y >= c.FixedRows() && LCellule.X >= 0 && c.InfosCumulLigne(LCellule.Y, LContexte.Cumul);
  if (SurBoutonCumul(AMouvement, AFaces, LContexte) || SurMemeCellule(AMouvement, AFaces, LCellule) ||
      HorsCellules(AMouvement, AFaces, LCellule))
    return;
  // The creation row, the last fixed one, is hovered as the data rows are.
  if (AMouvement.Y < LContexte.Axes.FixedBoundaryY && !c.EstLigneCreation(LCellule))
    SurTitre(AFaces, LContexte);
  else
    SurDonnees(AMouvement, AFaces, LContexte);
}

// The cursor flag is read and cleared together, so a second call without a new hover returns
// false.
bool TSurvolGrille::ImagePresentee()
{
  FControleSurvole = nullptr;
  FSaisieHtmlSurvolee = nullptr;
  return std::exchange(FCurseurSurvol, false);
}

// ---- Outside the grid, a held button, a sizing border left -----------------------------------------

bool TSurvolGrille::HorsZone(const TMouvementSurvol& AMouvement, const TFaces& AFaces)
{
  // A captured pointer may report moves beyond the grid: nothing shows for them, and the leave
  // watch is not started again.
  if (!AMouvement.Client.Contains(TPoint{AMouvement.X, AMouvement.Y})) {
    // Marks are erased once: the flags drop to 0, and further moves outside find nothing to do.
    // During a sizing or moving gesture they are left alone.
    if (!AMouvement.Geste && FDrapeaux != 0) {
      FDrapeaux = 0;
      AFaces.Overlay.Effacer();
    }
    return true;
  }
  const TShiftState& s = AMouvement.Shift;
  if (s.Contient(ssLeft) || s.Contient(ssRight) || s.Contient(ssMiddle)) {
    if (!AMouvement.Geste)
      AFaces.Overlay.Effacer();
    return true;
  }
  if (AMouvement.BordureQuittee) {
    AFaces.Overlay.Effacer();
    return true;
  }
  return false;
}

// ---- Cell controls ---------------------------------------------------------------------------------

bool TSurvolGrille::SurControle(const TMouvementSurvol& AMouvement, const TFaces& AFaces)
{
  IControlesSurvol& k = AFaces.Controles;
  // A control freed since it was hovered is forgotten, not told anything.
  if (FControleSurvole && !k.EstControleDeGrille(FControleSurvole))
    FControleSurvole = nullptr;
  // A disabled grid skips its controls, but the move still goes on to the steps that follow.
  if (!AMouvement.Actif)
    return false;
  TDrawControl* c = k.ControleAuPoint(AMouvement.X, AMouvement.Y, AMouvement.Cadran, 0);
  if (!c) {
    if (FControleSurvole)
      QuitterControle(AFaces);
    return false;
  }
  // Entering a control happens once. The new control is recorded after Effacer because presenting
  // the image again goes with ImagePresentee, which clears FControleSurvole; recording it earlier
  // could lose it.
  if (c != FControleSurvole) {
    if (FControleSurvole)
      FControleSurvole->SetSurvol(false, k.TailleCaractere());
    AFaces.Overlay.Effacer();
    FControleSurvole = c;
    c->MouseEnter();
    c->SetSurvol(true, k.TailleCaractere());
    AFaces.Overlay.SurveillerSortie();
    // With no cell remembered, leaving the control for the cell around it counts as a new cell,
    // and that cell's marks are drawn again.
    FCelluleSurvolee = AucuneCellule;
  }
  c->MouseMove(AMouvement.Shift, AMouvement.X, AMouvement.Y);
  k.DefinirCurseur(c->GetCurseurAt(AMouvement.X, AMouvement.Y, k.CurseurNormal()));
  FCurseurSurvol = true;
  return true;
}

// Requires a non-null FControleSurvole. The control is told of the leave before the pointer is
// cleared, and the image is presented last, once nothing is hovered.
void TSurvolGrille::QuitterControle(const TFaces& AFaces)
{
  FControleSurvole->SetSurvol(false, AFaces.Controles.TailleCaractere());
  FControleSurvole->MouseLeave();
  FControleSurvole = nullptr;
  AFaces.Overlay.Presenter();
}

// ---- Input fields of the cells' documents ------------------------------------------------------------

bool TSurvolGrille::SurSaisieHtml(const TMouvementSurvol& AMouvement, const TFaces& AFaces)
{
  IOverlaySurvol& o = AFaces.Overlay;
  THtmlInLine* LSaisie = AFaces.Cellules.SaisieHtmlAuPoint(AMouvement.X, AMouvement.Y);
  if (!LSaisie) {
    // The pointer has just left a field: its veil goes and the normal cursor returns, but the move
    // continues so that the cell below can be marked at once.
    if (FSaisieHtmlSurvolee) {
      FSaisieHtmlSurvolee = nullptr;
      o.Effacer();
      AFaces.Controles.DefinirCurseur(AFaces.Controles.CurseurNormal());
    }
    return false;
  }
  // A veil over the field and the hand.
  if (LSaisie != FSaisieHtmlSurvolee) {
    o.Effacer();
    FSaisieHtmlSurvolee = LSaisie;
    // The veil covers the bounding box of the field's rectangles. The first one replaces the empty
    // start value; then (10,0,50,20) and (0,20,30,40) give (0,0,50,40).
    TRect LZone{};
    for (const TRect& r : LSaisie->Rects())
      LZone = LZone.IsEmpty() ? r : UnionRect(LZone, r);
    const TColor LSelection = AFaces.Cellules.CouleurSelection();
    // The zone and colour are captured by value because the drawing is replayed later, when the
    // field may no longer exist.
    o.Dessiner([LZone, LSelection](TCanvas& c) { RemplirRectTransparent(c, 30, LZone, LSelection, LSelection); });
    o.SurveillerSortie();
    FCelluleSurvolee = AucuneCellule;
  }
  // Every move over the field: the move's own step has given the normal cursor back.
  AFaces.Controles.DefinirCurseur(CurseurMain);
  FCurseurSurvol = true;
  return true;
}

// ---- Grouping arrow and buttons of a grouping row ------------------------------------------------------

bool TSurvolGrille::SurBoutonCumul(const TMouvementSurvol& AMouvement, const TFaces& AFaces, const TContexte& AContexte)
{
  ICellulesSurvol& c = AFaces.Cellules;
  const TypeInfoCumul& LCumul = AContexte.Cumul;
  // Rows at the deepest level have no target here: level 2 of 3 is examined, level 3 of 3 is
  // treated as leaving any button.
  if (!AContexte.AvecCumul || !LCumul.Initialized || LCumul.FLevel >= LCumul.FLevelMax)
    return QuitterBoutonCumul(AFaces);
  const TRect r = c.RectCellule(AContexte.Cellule.X, AContexte.Cellule.Y, AContexte.Axes);
  TypeBoutonCumul LGenre{};
  bool LSurBouton = false;
  // The arrow has priority over the buttons. When it is hit on an expandable row but
  // SurFlecheCumul refuses it, the buttons are not tried.
  if (c.EstSurFlecheCumul(LCumul, AMouvement.X) && LCumul.OptionsCumul.Contient(ocDeployable))
    LSurBouton = SurFlecheCumul(AFaces, AContexte, r);
  else if (const int32_t i = c.BoutonCumulEn(LCumul, AMouvement.X, LGenre); i >= 0) {
    SurBoutonDeCumul(AMouvement, AFaces, AContexte, r, i, LGenre);
    LSurBouton = true;
  }
  // When a button was lit, this move is spent on erasing it and ends here; otherwise false lets
  // the cell steps run.
  if (!LSurBouton)
    return QuitterBoutonCumul(AFaces);
  AFaces.Controles.DefinirCurseur(CurseurMain);
  FCurseurSurvol = true;
  FDrapeaux = BoutonCumul;
  return true;
}

bool TSurvolGrille::SurFlecheCumul(const TFaces& AFaces, const TContexte& AContexte, const TRect& ARect)
{
  ICellulesSurvol& c = AFaces.Cellules;
  const TypeInfoCumul& LCumul = AContexte.Cumul;
  // A row without children shows a hoverable arrow only while its handling is gfssACalculer.
  if (!c.ArticleAvecFils(LCumul.NumeroArticle) && LCumul.GestionFlecheSansFils != gfssACalculer)
    return false;
  const TRect LZone{c.IndentationCumul(LCumul, true), ARect.Top, c.DecalageTexteCumul(LCumul), ARect.Bottom};
  // The zone is the identity of the target: while it is unchanged the drawing stays, and only the
  // caller's cursor is set again. A change erases the old drawing before the new one is added.
  if (!(LZone == FRectBoutonSurvole)) {
    AFaces.Overlay.Presenter();
    FRectBoutonSurvole = LZone;
    // The drawing receives the rectangle of the row's column 0, whichever column the pointer is
    // in.
    const TRect LRangee = c.RectCellule(0, AContexte.Cellule.Y, AContexte.Axes);
    AFaces.Overlay.Dessiner(c.DessinFlecheCumul(LCumul.NumeroArticle, LRangee, LCumul));
    AFaces.Overlay.SurveillerSortie();
  }
  return true;
}

void TSurvolGrille::SurBoutonDeCumul(const TMouvementSurvol& AMouvement, const TFaces& AFaces, const TContexte& AContexte,
                                     const TRect& ARect, int32_t AIndex, TypeBoutonCumul AGenre)
{
  ICellulesSurvol& c = AFaces.Cellules;
  // Placed by position, as the paint places them: two buttons of one kind are two targets.
  const int32_t t = c.TailleBoutonCumul();
  // Walks left pixel by pixel while the same button index answers, which finds the button's left
  // edge. With a button starting at 50 and the pointer at 57, g ends at 50; a size of 16 then
  // gives a zone from 50 to 66.
  int32_t g = AMouvement.X;
  TypeBoutonCumul LAutre{};
  while (g > 0 && c.BoutonCumulEn(AContexte.Cumul, g - 1, LAutre) == AIndex)
    --g;
  const TRect LZone{g, ARect.Top, g + t, ARect.Bottom};
  if (LZone == FRectBoutonSurvole)
    return;
  AFaces.Overlay.Presenter();
  FRectBoutonSurvole = LZone;
  // Centres the square button in the row: top 100, height 24 and size 16 give 104 to 120. The zone
  // compared above keeps the full row height.
  const int32_t LHaut = ARect.Top + (ARect.Height() - t) / 2;
  AFaces.Overlay.Dessiner(c.DessinBoutonCumul(TRect{g, LHaut, g + t, LHaut + t}, AContexte.Cumul, AGenre));
  AFaces.Overlay.SurveillerSortie();
}

// Returns true only when a grouping button was lit, which ends the move. Clearing
// FRectBoutonSurvole matters: otherwise coming back to the same button would match the old zone
// and draw nothing.
bool TSurvolGrille::QuitterBoutonCumul(const TFaces& AFaces)
{
  if (!(FDrapeaux & BoutonCumul))
    return false;
  AFaces.Cellules.ReinitialiserCadre();
  FDrapeaux = 0;
  FRectBoutonSurvole = TRect{};
  AFaces.Controles.DefinirCurseur(AFaces.Controles.CurseurNormal());
  AFaces.Overlay.Presenter();
  return true;
}

// ---- The same cell, the Ctrl frame, a gesture, outside the cells ------------------------------------

bool TSurvolGrille::SurMemeCellule(const TMouvementSurvol& AMouvement, const TFaces& AFaces, const TListCoord& ACellule)
{
  // A merged cell is hovered at the first column of its span.
  TListCoord LSurvolee = ACellule;
  // Only valid coordinates are looked up for a merge. If columns 2 to 4 are merged on row 5,
  // hovering (3,5) is compared as (2,5), so crossing the span does not restart the drawing.
  if (ACellule.X >= 0 && ACellule.Y >= 0) {
    TListCoord LDebut = ACellule;
    if (AFaces.Cellules.DebutFusion(LDebut))
      LSurvolee = LDebut;
  }
  // Staying in the same cell ends the move unless an overlay control's hover state has to change.
  // Then false is returned and SurDonnees redraws the cell with its controls.
  if (LSurvolee == FCelluleSurvolee) {
    IControlesSurvol& k = AFaces.Controles;
    bool LChange = false;
    TDrawControl* o = k.ControleAuPoint(AMouvement.X, AMouvement.Y, AMouvement.Cadran, 2);
    if (o) {
      // Read before the control handles the move, so that it reflects the state left by the
      // previous one.
      LChange = !o->EstSurvole();
      o->MouseMove(AMouvement.Shift, AMouvement.X, AMouvement.Y);
      k.DefinirCurseur(o->GetCurseurAt(AMouvement.X, AMouvement.Y, k.CurseurNormal()));
      FCurseurSurvol = true;
    }
    // An overlay control the pointer has left still shows hovered.
    for (TDrawControl* c : k.ControlesOverlay())
      if (c != o && c->EstSurvole()) {
        LChange = true;
        k.DefinirCurseur(k.CurseurNormal());
      }
    if (!LChange)
      return true;
  }
  FCelluleSurvolee = LSurvolee;
  return false;
}

bool TSurvolGrille::HorsCellules(const TMouvementSurvol& AMouvement, const TFaces& AFaces, const TListCoord& ACellule)
{
  // With Ctrl held, the frame replaces the title and data marks; during a gesture the move still
  // ends here, but no frame is shown.
  if (AMouvement.Shift.Contient(ssCtrl)) {
    if (!AMouvement.Geste)
      AFaces.Cellules.AfficherCadre();
    return true;
  }
  if (AMouvement.GesteAvecMarque) {
    AFaces.Cellules.ReinitialiserCadre();
    return true;
  }
  // A negative column or row means that no cell lies under the pointer, so what remains drawn is
  // erased and the move ends.
  if (ACellule.X >= 0 && ACellule.Y >= 0)
    return false;
  if (FDrapeaux != 0) {
    FDrapeaux = 0;
    AFaces.Overlay.Effacer();
  }
  return true;
}

// ---- Titles ------------------------------------------------------------------------------------------

void TSurvolGrille::SurTitre(const TFaces& AFaces, const TContexte& AContexte)
{
  // A veil where a click would sort or a drag would move, and the sort arrow.
  ICellulesSurvol& c = AFaces.Cellules;
  IOverlaySurvol& o = AFaces.Overlay;
  const TTitreSurvol LTitre = c.InfosTitre(AContexte.Cellule.X);
  FDrapeaux = LTitre.Triable ? TitreTri : 0;
  if (!LTitre.Triable && !LTitre.Deplacable)
    return;
  o.Effacer();
  // Created after Effacer so that only the new drawings are grouped; they appear when it goes out
  // of scope, on either return.
  const TCopiesGroupees LGroupe(o);
  const bool LTriable = LTitre.Triable && LTitre.TriUtile;
  const TColor LSelection = c.CouleurSelection();
  TRect r = c.RectCellule(AContexte.Cellule.X, AContexte.Cellule.Y, AContexte.Axes);
  // The veil spans the whole height of the fixed rows, not just the row the pointer is in.
  r.Top = 0;
  r.Bottom = AContexte.Axes.FixedBoundaryY;
  // A movable title gets the veil even when sorting is of no use; a title that can only be sorted
  // gets it when a click would sort.
  if (LTitre.Deplacable)
    o.Dessiner([r, LSelection](TCanvas& v) { RemplirRectTransparent(v, 30, r, clNone, LSelection); });
  else if (LTriable)
    o.Voiler(r);
  else {
    // Nothing is drawn for a sortable title whose sort is of no use. Forgetting the cell makes the
    // next move examine the title again.
    FCelluleSurvolee = AucuneCellule;
    return;
  }
  if (LTriable) {
    // The arrow is centred in the visible part of the title. For a title from 300 to 420 cut at
    // 380, a marker of size 10 starts at 300 + (80 - 10) / 2 = 335.
    r.Right = std::min(r.Right, AContexte.Axes.ListBoundaryX);
    int32_t LHaut = 0;
    const int32_t s = c.TailleMarqueur(r, LHaut);
    const int32_t x = r.Left + (r.Width() - s) / 2;
    const int32_t d = LTitre.Direction;
    o.Dessiner([=](TCanvas& v) { (void)DessinerFleche(v, x, LHaut, s, d, clWhite, LSelection); });
  }
  o.SurveillerSortie();
}

// ---- Data rows -----------------------------------------------------------------------------------------

void TSurvolGrille::SurDonnees(const TMouvementSurvol& AMouvement, const TFaces& AFaces, const TContexte& AContexte)
{
  ICellulesSurvol& c = AFaces.Cellules;
  IOverlaySurvol& o = AFaces.Overlay;
  const TListCoord& LCellule = AContexte.Cellule;
  // The overlay controls show again only where the column's overlay places them.
  for (TDrawControl* k : AFaces.Controles.ControlesOverlay())
    if (k->GetVisible())
      k->SetVisible(false);
  TCibleDonnees LCible;
  LCible.Creation = c.EstLigneCreation(LCellule);
  // The flags are collected first and drawn afterwards, so a cell with nothing to show costs at
  // most one erase.
  LCible.Genre = c.GenreSelection(LCellule);
  uint8_t LDrapeaux = 0;
  // The creation row is veiled without asking EstSelectionnable, provided its selection kind is
  // not ctkNoSelection.
  if (LCible.Genre != ctkNoSelection && (LCible.Creation || c.EstSelectionnable(LCellule)))
    LDrapeaux |= Voile;
  TAbstractInfoColonne* LColonne = c.ColonneAffichee(LCellule.X);
  LCible.Rect = c.RectCellule(LCellule.X, LCellule.Y, AContexte.Axes);
  // This first pass runs the column's drawing to learn whether it wants to be kept. It also has to
  // come before the loop below, which looks for the overlay controls it has made visible.
  const bool LColonneRedessine = DessinerOverlayColonne(AFaces, LColonne, LCellule, LCible);
  if (LColonneRedessine)
    LDrapeaux |= OverlayColonne;
  // A visible control counts only if its position lies in the client area, so one placed out of
  // view sets no flag.
  for (TDrawControl* k : AFaces.Controles.ControlesOverlay())
    if (k->GetVisible() && AMouvement.Client.Contains(k->GetPosition()))
      LDrapeaux |= ControleOverlay;
  if (LDrapeaux == 0) {
    if (FDrapeaux != 0)
      o.Effacer();
    FDrapeaux = 0;
    return;
  }
  // Erasing also drops the column's first drawing, so it is drawn a second time over the fresh
  // image, beneath the veil.
  o.Effacer();
  if (LColonneRedessine)
    (void)DessinerOverlayColonne(AFaces, LColonne, LCellule, LCible);
  const TCopiesGroupees LGroupe(o);
  // No veil is drawn during a gesture, nor on fixed rows other than the creation row. VoileDonnees
  // may return fewer flags than it was given, hence the assignment.
  if ((LDrapeaux & Voile) && !AMouvement.Geste && (LCellule.Y >= c.FixedRows() || LCible.Creation))
    LDrapeaux = VoileDonnees(AFaces, AContexte, LCible, LDrapeaux);
  if (LDrapeaux & ControleOverlay)
    AFaces.Controles.SurvolerControlesOverlay(TPoint{AMouvement.X, AMouvement.Y});
  FDrapeaux = LDrapeaux;
  if (LDrapeaux != 0)
    o.SurveillerSortie();
}

bool TSurvolGrille::DessinerOverlayColonne(const TFaces& AFaces, TAbstractInfoColonne* AColonne, const TListCoord& ACellule,
                                           const TCibleDonnees& ACible)
{
  // Fixed rows have no column overlay, except for the creation row; a missing column has none
  // either.
  if (!AColonne || (ACellule.Y < AFaces.Cellules.FixedRows() && !ACible.Creation))
    return false;
  // The flag is shared because the drawing can be kept and replayed after this method has
  // returned. It is read right after Dessiner, so the drawing must have set it by then.
  auto LRafraichir = std::make_shared<bool>(false);
  // The overlay state is saved before drawing, so that a rejected drawing can be undone without
  // leaving the image marked as drawn over.
  const bool LAvant = AFaces.Overlay.Surimpression();
  AFaces.Overlay.Dessiner(AFaces.Cellules.DessinOverlayColonne(AColonne, ACellule, ACible.Rect, ACible.Creation, LRafraichir));
  if (!*LRafraichir)
    AFaces.Overlay.AnnulerDernierDessin(LAvant);
  return *LRafraichir;
}

// Takes the flags gathered by SurDonnees and returns them corrected: Voile is removed when no veil
// applies and set when the creation band is drawn.
uint8_t TSurvolGrille::VoileDonnees(const TFaces& AFaces, const TContexte& AContexte, const TCibleDonnees& ACible, uint8_t ADrapeaux)
{
  ICellulesSurvol& c = AFaces.Cellules;
  const TListKltDrawInfo& LAxes = AContexte.Axes;
  const TListCoord& LCellule = AContexte.Cellule;
  const int32_t lv = c.LargeurTraits(), lh = c.LargeurTraits();
  TRect LC = ACible.Rect;
  // The cell is widened to cover its grid lines without passing the end of the list: a right edge
  // of 198 with lines of 1 becomes 199, but stays at 198 if the list ends there.
  LC.Right = std::min(LC.Right + lv, LAxes.ListBoundaryX);
  LC.Bottom = std::min(LC.Bottom + lh, LAxes.ListBoundaryY);
  LC.Top = std::max(0, LC.Top);
  const TRect LRangee{0, LC.Top, LAxes.ListBoundaryX - lv, LC.Bottom};
  const TRect LColonne{LC.Left, 0, LC.Right, LAxes.ListBoundaryY - lh};
  const TypeCellSelectKind LGenre = ACible.Genre;
  // The creation row uses its click area whatever its kind; otherwise a column or cell kind picks
  // its own rectangle, and any other kind takes the whole row.
  TRect LVoile = ACible.Creation ? c.RectClicCreation() : LGenre == ctkCol ? LColonne : LGenre == ctkCell ? LC : LRangee;
  // The grid may adjust the rectangle, and emptying it cancels the veil.
  c.RectPersonnalise(LCellule, LGenre, srdCellOverlay, LVoile);
  if (LVoile.IsEmpty())
    ADrapeaux &= static_cast<uint8_t>(~Voile);
  bool LCumulCellule = false;
  const TypeInfoCumul& LCumul = AContexte.Cumul;
  if ((ADrapeaux & Voile) && AContexte.AvecCumul && LCumul.Initialized) {
    // A grouping row is veiled only if it is selectable or at the deepest level. In the dcCellule
    // and dcCustom drawings the veil starts at the row's indentation instead of the left edge
    // computed above.
    if (LCumul.OptionsCumul.Contient(ocSelectionnable) || LCumul.FLevel == LCumul.FLevelMax) {
      if (LCumul.DessinCumul == dcCellule || LCumul.DessinCumul == dcCustom) {
        LVoile.Left = c.IndentationCumul(LCumul, false);
        LCumulCellule = true;
      }
    } else
      ADrapeaux &= static_cast<uint8_t>(~Voile);
  }
  if (ADrapeaux & Voile) {
    AFaces.Overlay.Voiler(LVoile);
    // A veil that does not start at the left edge is completed by a mark on the row, at the same
    // height. Column veils and indented grouping rows are left without it, and the grid can cancel
    // it with an empty rectangle.
    if (LVoile.Left > 0 && LGenre != ctkCol && !LCumulCellule) {
      TRect m = c.RectMarqueLigne(LCellule.Y);
      m.Top = LVoile.Top;
      m.Bottom = LVoile.Bottom;
      c.RectPersonnalise(LCellule, LGenre, srdLeftColOverlay, m);
      if (!m.IsEmpty())
        AFaces.Overlay.Voiler(m);
    }
  }
  // The creation band is drawn even if the veil was withdrawn above. Setting Voile again makes the
  // caller watch for the pointer leaving and lets a later move erase the band.
  if (c.ModificationAutorisee() && ACible.Creation) {
    const TRect z = c.RectClicCreation();
    const TColor f = c.CouleurFoncee();
    AFaces.Overlay.Dessiner([z, f](TCanvas& v) {
      v.Brush().SetStyle(bsSolid);
      v.Brush().SetColor(f);
      v.FillRect(z);
    });
    ADrapeaux |= Voile;
  }
  return ADrapeaux;
}
