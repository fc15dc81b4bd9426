// In-place edition: the grid never edits a value itself. It hands each cell to its column, whose
// procedure opens the modal entry and returns the key that ended it; the loop then asks the
// screen (or its own rule) which cell comes next. The loop runs inside the call that starts it.

#include <algorithm>
#include <cstdlib>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"

// ---- One cell ------------------------------------------------------------------------------------

void TVarneListe::EditerContenuCellule(TAbstractInfoColonne* AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                       bool& AContinuerEdition, int32_t AMode, const TPoint& APoint, std::vector<int32_t>& AIdentifiants)
{
  // The panel's menu would open over the entry on a right click: it comes back whatever happens.
  TPopupMenu* LMenu = FPanneau ? FPanneau->GetPopupMenu() : nullptr;
  if (LMenu)
    FPanneau->SetPopupMenu(nullptr);
  struct TRemiseMenu
  {
    // Not owned: the structure lives only as long as the call, and its destructor gives the menu
    // back on a return as on an exception. A null Menu means nothing was taken away.
    TVnCustomSkinListe* Panneau;
    TPopupMenu* Menu;
    ~TRemiseMenu()
    {
      if (Menu)
        Panneau->SetPopupMenu(Menu);
    }
  } LRemise{FPanneau, LMenu};

  OublierPointAppui();
  ViderCacheHtml();
  bool LTraite = false;
  uint32_t LNumero = 0;
  // A row without an article skips the whole block and goes to the plain procedure at the end.
  if (AColonne && ArticleDeLigne(ARow, LNumero, false)) {
    const TPoint LPosition{ACol, ARow};
    TypeInfosCell LInfo;
    LInfo.DefaultInfoCell(FEdition.Rect(), LPosition);
    TListKltDrawState LEtat;
    if (AColonne->GetInfosCell(LNumero, LEtat, LInfo)) {
      LInfo.DefaultsProps(FEdition.Rect(), LPosition);
      // LTraite records whether a procedure took charge of the entry; as long as it is false, the
      // fallback below still has its turn.
      if (LInfo.FDrawCell != dwSplittedCell)
        LTraite = AColonne->AppliquerProcedureEditionInfosCell(LNumero, LInfo, AToucheFinale, AContinuerEdition);
      else {
        LInfo.DefaultsProps(FEdition.Rect(), LPosition);
        DisposerCellulesScindees(FEdition.Rect(), LInfo);
        // AMode filters the elements of a split cell: 0 takes them all, 1 those under APoint,
        // whose ids are noted, 2 those whose id was noted earlier. The caller goes from 1 to 2, so
        // a click on one element is followed by the same element in the next cells.
        for (TypeInfosCell* LElement : TGrilleEdition::ElementsScindes(LInfo)) {
          const int32_t LId = LElement->CustomIdEditionSplitted;
          if (AMode == 1) {
            if (!LElement->FCellRect.Contains(APoint))
              continue;
            AIdentifiants.push_back(LId);
          } else if (AMode == 2 && std::find(AIdentifiants.begin(), AIdentifiants.end(), LId) == AIdentifiants.end())
            continue;
          // The frame follows the element.
          const TRect& R = LElement->FCellRect;
          const TPoint LHautGauche = ClientToScreen(R.TopLeft());
          FEdition.Suivre(R, Bounds(LHautGauche.X, LHautGauche.Y, R.Width(), R.Height()));
          Invalidate();
          // A negative id marks an element without an entry: the frame passes over it, but no
          // procedure is called.
          if (LId < 0)
            continue;
          if (AColonne->AppliquerProcedureEditionInfosCell(LNumero, *LElement, AToucheFinale, AContinuerEdition))
            LTraite = true;
        }
      }
    }
  }
  // Reached by rows without an article, by cells whose column gives no infos, and by split cells
  // where no element was taken.
  if (!LTraite && AColonne)
    AColonne->AppliquerProcedureEdition(ACol, ARow, AToucheFinale, AContinuerEdition);
  Invalidate();
}

TRect TVarneListe::RectangleSaisie(const TRect& ARect, int32_t AMarge) const
{
  return TGrilleEdition::RectangleSaisie(ARect, AMarge, FHauteurTexte);
}

void TVarneListe::DessinerCadreEdition()
{
  const TListCoord LCellule = FEdition.Cellule();
  if (!FEditionEnCours || LCellule.X < 0 || LCellule.Y < 0)
    return;
  const int32_t n = AdapterAuDPICourant(2);
  // The frame lies outside the cell: with n at 2, sides at 100 and 200 move to 98 and 202. The
  // grid's edges then limit it.
  TRect r = FEdition.Rect();
  r.Left -= n;
  r.Right += n;
  r.Bottom += n;
  // The frame never covers the titles.
  if (FEtatCreation != 4 && LCellule.Y > FFixedRows)
    r.Top -= n;
  r.Left = std::max(0, r.Left);
  r.Right = std::min(GetWidth(), r.Right);
  // The background must come before the outline, which it would otherwise cover.
  if (FEdition.SaisieInterne())
    FillStdCell(r, TListKltDrawState{});
  TCanvas& LCanvas = GetCanvas();
  // With a clear brush Rectangle draws its outline only and leaves the cell's content visible.
  LCanvas.Brush().SetStyle(bsClear);
  LCanvas.Pen().SetWidth(1);
  LCanvas.Pen().SetColor(CouleurTraitsTitre());
  // The thickness is made of n nested outlines of one pixel: 98 to 202, then 99 to 201.
  for (int32_t i = 0; i < n; ++i) {
    LCanvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    r.Left += 1;
    r.Top += 1;
    r.Right -= 1;
    r.Bottom -= 1;
  }
  LCanvas.Brush().SetStyle(bsSolid);
}

// ---- The entries' host ---------------------------------------------------------------------------

TRect TVarneListe::RectangleEdition(const TRect& APropose)
{
  // During an edition the entry takes the text area of the framed cell, and the internal flag set
  // here makes DessinerCadreEdition fill the background.
  if (FEditionEnCours && !FEdition.Rect().IsEmpty()) {
    FEdition.DefinirSaisieInterne(true);
    return RectangleSaisie(FEdition.Rect(), MargeTexte());
  }
  // Outside an edition, the cell under the middle of the proposed rectangle is used: 10 to 30
  // across and 0 to 20 down give the point (20, 10). If no cell is there, the proposal stands.
  const TPoint LCentre{(APropose.Left + APropose.Right) / 2, (APropose.Top + APropose.Bottom) / 2};
  const TListCoord LCellule = MouseCoord(LCentre.X, LCentre.Y);
  if (LCellule.X < 0 || LCellule.Y < 0)
    return APropose;
  return CellRect(LCellule.X, LCellule.Y);
}

// The proposed value is not used: entries take the zoomed font size.
int TVarneListe::ValeurEdition(int ADefaut) { return TaillePoliceZoom(); }

// ---- The loop ------------------------------------------------------------------------------------

TListCoord TVarneListe::RegleCelluleSuivante(TypeToucheDeValidation ATouche) { return TGrilleEdition::Pas(ATouche, FEtatCreation == 4); }

// Mode 0 does not read the point, so -1, -1 only fills the place.
bool TVarneListe::EditerCellule(const TListCoord& ACellule) { return EditerCelluleDepuis(ACellule, 0, -1, -1); }

// Returns false when the modification is refused, otherwise whether the last key was Enter.
// FEditionAccordee tells a refusal from an entry that ended with another key.
bool TVarneListe::EditerCelluleDepuis(const TListCoord& ACellule, int32_t AMode, int32_t AX, int32_t AY)
{
  TListCoord LCellule = DebutFusion(ACellule);
  FEditionAccordee = false;
  if (!RequeteModification(LCellule))
    return false;
  FEditionAccordee = true;
  if (CanFocus())
    SetFocus();
  std::vector<int32_t> LIdentifiants;
  // Noted before the cell is brought into view, since that may already scroll the columns.
  const int32_t LGauche = LeftCol();
  AfficherCelluleEdition(LCellule);
  SurModification();
  Invalidate();
  // A creation sequence keeps its own flag, which chooses the next-cell rule.
  if (FEtatCreation != 4)
    FEtatCreation = 16;

  // Whatever way the loop ends, also when an editor raises: the screen hears of the end, the
  // columns scrolled back, the grid out of its editing state.
  auto LTerminer = [&]() {
    FEdition.DefinirSaisieInterne(false);
    if (FPanneauGrille)
      FPanneauGrille->DoTerminerEdition();
    if (LeftCol() != LGauche)
      DeplacerTopLeft(LGauche, TopRow());
    Invalidate();
    FEtatCreation = 0;
  };

  TAbstractInfoColonne* LColonne = ColonneAffichee(LCellule.X);
  // When the first column has no editor the loop is skipped, but LTerminer still runs and the
  // result is true.
  bool LContinuer = LColonne && LColonne->EditableAvecProcedureEdition();
  bool LResultat = true;  // the key before any entry counts as Enter
  int32_t LMode = AMode;
  try {
    // Visibility is tested again at each round, because an editor's procedure may have hidden the
    // grid.
    while (LContinuer && GetVisible()) {
      DefinirCourante(LCellule.X, LCellule.Y);
      AfficherCadreEdition(LCellule);
      TypeToucheDeValidation LTouche = tvRetour;
      bool LSuite = true;
      EditerContenuCellule(LColonne, LCellule.X, LCellule.Y, LTouche, LSuite, LMode, TPoint{AX, AY}, LIdentifiants);
      MasquerCadreEdition();
      FEdition.DefinirSaisieInterne(false);
      LResultat = LTouche == tvRetour;
      if (FPanneauGrille && (FPanneauGrille->NombreLignesFixesBas() > 0 || FPanneauGrille->NombreColonnesFixesDroite() > 0) && GetParent())
        GetParent()->Invalidate();
      // The first cell noted the ids under the click; from the second on, the point no longer
      // means anything and the ids choose the elements.
      if (LMode == 1)
        LMode = 2;
      if (!LSuite || !GetVisible())
        break;

      if (!CelluleEditionSuivante(LTouche, LCellule, LColonne))
        break;
      DefinirCourante(LCellule.X, LCellule.Y);
      SelectionnerCelluleEditee(LCellule);
    }
  } catch (...) {
    MasquerCadreEdition();
    LTerminer();
    throw;
  }
  LTerminer();
  return LResultat;
}

// ACellule and AColonne change only when true is returned; on false they still describe the cell
// just edited.
bool TVarneListe::CelluleEditionSuivante(TypeToucheDeValidation ATouche, TListCoord& ACellule, TAbstractInfoColonne*& AColonne)
{
  TListCoord LOffset = TListCoord::Create(0, 0);
  // The screen's answer comes first; if it gives none, the offset is replaced by the grid's own
  // rule.
  if (!FPanneauGrille || !FPanneauGrille->DoContinuerEdition(ACellule, ATouche, LOffset))
    LOffset = RegleCelluleSuivante(ATouche);
  // A step to the right must clear the columns the cell covers: over three columns, a step of 1
  // becomes 3.
  if (LOffset.X > 0)
    LOffset.X += std::max(0, ColSpanCellule(ACellule) - 1);
  int32_t LCol = ACellule.X + LOffset.X;
  if (LCol >= FColCount)
    return false;
  int32_t LLigne = ACellule.Y;
  if (LOffset.Y == 0) {
    if (LOffset.X == 0)
      return false;
  } else {
    // Rows hidden by the row search (no height) do not count.
    LLigne =
      TGrilleEdition::LigneApres(ACellule.Y, LOffset.Y, FFixedRows, FRowCount - 1, [this](int32_t r) { return GetRowHeights(r) != 0; });
    if (LLigne < 0)
      return false;
  }
  const int32_t LNombreVisibles = std::min(FColCount, FColonnesVisibles.Count());
  const auto Editable = [this](int32_t c) {
    TAbstractInfoColonne* LCandidate = ColonneAffichee(c);
    return LCandidate && LCandidate->EditableAvecProcedureEdition();
  };
  // A step of exactly one column is searched with the Editable test. Any other, a step widened by
  // a merged cell included, must land by itself on an editable column, or the edition ends.
  if (std::abs(LOffset.X) == 1)
    LCol = TGrilleEdition::ColonneEditableApres(ACellule.X, LOffset.X, LNombreVisibles, Editable);
  if (LCol < 0 || LCol >= LNombreVisibles || !Editable(LCol))
    return false;
  AColonne = ColonneAffichee(LCol);
  ACellule = TListCoord::Create(LCol, LLigne);
  return true;
}

void TVarneListe::SelectionnerCelluleEditee(const TListCoord& ACellule)
{
  if (FOptions.Contient(goCellSelect)) {
    FSelectionGrille.Cellules().assign(1, ACellule);
    NotifierSelectionPanneau();
    TListKltDrawInfo LAxes;
    CalculerAxes(LAxes);
    // Scrolls only when needed: with TopRow at 10 and five visible rows, rows 10 to 14 stay where
    // they are.
    if (ACellule.Y < TopRow() || ACellule.Y >= TopRow() + NombresVisibles(LAxes).Y)
      AfficherCellule(ACellule);
  } else {
    TypeEnsemble<uint32_t> LLignes;
    (void)LLignes.Inclure(static_cast<uint32_t>(ACellule.Y - FFixedRows + 1));
    DefinirSelectionLignes(LLignes);
    AfficherSelection();
  }
}

// ---- The creation row ----------------------------------------------------------------------------

void TVarneListe::EditerSequenceCreation(const TListCoord& ACellule)
{
  // The grid may have shrunk meanwhile: with five rows, a return to row 7 becomes row 4.
  auto LBornee = [this](TListCoord C) {
    return TListCoord::Create(std::max(0, std::min(C.X, FColCount - 1)), std::max(0, std::min(C.Y, FRowCount - 1)));
  };
  const TListCoord LRetour = ACellule;
  // State 4 selects the next-cell rule of RegleCelluleSuivante and keeps the top of the frame from
  // rising; LTerminer sets it back to 0 on every path.
  FEtatCreation = 4;
  // The entries take place in the last of the fixed rows.
  const int32_t LLigne = FFixedRows - 1;
  std::vector<int32_t> LIdentifiants;
  auto LTerminer = [&]() {
    FEdition.DefinirSaisieInterne(false);
    if (FPanneauGrille)
      FPanneauGrille->DoTerminerEdition();
    FEtatCreation = 0;
    Invalidate();
  };
  try {
    bool LCreation = true;
    while (LCreation) {
      ViderSelection();
      bool LEdite = false;
      const int32_t n = static_cast<int32_t>(FSequenceCreation.size());
      for (int32_t k = 0; LCreation && k >= 0 && k < n;) {
        const int32_t LNumero = FSequenceCreation[static_cast<size_t>(k)];
        // A zero or a number beyond the columns ends the sequence early.
        if (LNumero == 0 || LNumero > NombreColonnes())
          break;
        // A column that is hidden or has no editor is passed as if Enter had been pressed.
        TypeToucheDeValidation LTouche = tvRetour;
        TAbstractInfoColonne* LColonne = InfoColonne(LNumero);
        const int32_t LPosition = LColonne ? FColonnesVisibles.IndexOf(LColonne) : -1;
        const TListCoord LCellule = TListCoord::Create(LPosition, LLigne);
        if (LPosition >= 0 && LColonne->EditableAvecProcedureEdition()) {
          LEdite = true;
          DefinirCourante(LPosition, LLigne);
          AfficherCelluleEdition(LCellule);
          AfficherCadreEdition(LCellule);
          try {
            EditerContenuCellule(LColonne, LPosition, LLigne, LTouche, LCreation, 0, TPoint{-1, -1}, LIdentifiants);
          } catch (...) {
            MasquerCadreEdition();
            throw;
          }
          MasquerCadreEdition();
        }
        if (!LCreation)
          break;
        TListCoord LOffset = TListCoord::Create(0, 0);
        if (!FPanneauGrille || !FPanneauGrille->DoContinuerEdition(LCellule, LTouche, LOffset))
          LOffset = RegleCelluleSuivante(LTouche);
        // A step of none would edit the same column for ever.
        if (LOffset.X == 0)
          break;
        // The step counts places in the sequence, not grid columns. A negative one goes back, from
        // 2 to 1 for instance; falling below 0 or past the end closes the pass.
        k += LOffset.X;
      }
      // Without this stop, a sequence in which no column can be edited would start again for ever.
      // Otherwise the screen decides whether another row is created.
      if (!LEdite)
        LCreation = false;
      else if (LCreation)
        LCreation = FPanneauGrille && FPanneauGrille->DoTerminerCreation();
      const TListCoord LFin = LBornee(LRetour);
      DefinirCourante(LFin.X, LFin.Y);
      AfficherCelluleEdition(LFin);
    }
  } catch (...) {
    LTerminer();
    throw;
  }
  LTerminer();
}
