// The list as a read-only sheet: spreadsheet header labels and the mode's switch, which keeps the
// list's own options aside while the sheet selects cells; the headers painted around the grid
// and the pointer over them, which selects whole columns and rows.

#include <set>

#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "Plateforme/Vcl/Forms.h"

// ---- Mode switch -----------------------------------------------------------------------------------

void TVarneListe::DefinirOptionsSansPeinture(TListOptions AOptions, TKltOptions AKltOptions)
{
  // The previous value is kept instead of assuming false, so a caller that had already suspended
  // painting finds it still suspended afterwards. Both setters run under the flag and a single
  // Invalidate follows; if one of them throws, the flag is put back and the exception goes on
  // without that Invalidate.
  const bool LAvant = std::exchange(FPeintureSuspendue, true);
  try {
    SetOptions(AOptions);
    SetKltOptions(AKltOptions);
  } catch (...) {
    FPeintureSuspendue = LAvant;
    throw;
  }
  FPeintureSuspendue = LAvant;
  Invalidate();
}

// ---- Statistics marks --------------------------------------------------------------------------

// ---- Headers of the sheet --------------------------------------------------------------------------

namespace
{
bool MemeCoord(const TListCoord& A, const TListCoord& B) { return A.X == B.X && A.Y == B.Y; }
// Both markers are negative in X and in Y, so tests such as X >= 0 or Y > 0 on a result of
// EnTeteAuPoint reject them without comparing them by name.
const TListCoord AucunEnTete{-1, -1};
const TListCoord CoinEnTetes{-2, -2};

// The screen's cursor as it was, put back when the gesture ends, even by an exception; the
// hourglass shows while a whole column or row is being taken.
class TCurseurEcranGarde
{
public:
  // Screen may be null here; the guard then remembers crDefault and its destructor does nothing.
  TCurseurEcranGarde() : FAvant(Screen ? Screen->GetCursor() : crDefault) {}
  ~TCurseurEcranGarde()
  {
    if (Screen)
      Screen->SetCursor(FAvant);
  }
  TCurseurEcranGarde(const TCurseurEcranGarde&) = delete;
  TCurseurEcranGarde& operator=(const TCurseurEcranGarde&) = delete;
  // Changes the cursor without remembering the old one, so it is to be called while a guard object
  // is alive to put it back.
  static void Sablier()
  {
    if (Screen)
      Screen->SetCursor(crHourGlass);
  }

private:
  TCursor FAvant;
};
}  // namespace

// Appends to the selection without clearing it; a caller that wants this row alone empties the
// selection first. Title rows and rows past the end are ignored, and a cell that is not selectable
// is skipped.
void TVarneListe::AjouterCellulesLigne(int32_t ARow)
{
  if (ARow < FFixedRows || ARow >= FRowCount)
    return;
  for (int32_t c = 0; c < FColCount; ++c) {
    // Columns for which DebutFusion gives the same coordinate add it once, because the membership
    // test sees the copy just pushed.
    const TListCoord C = DebutFusion(TListCoord::Create(c, ARow));
    if (!CelluleDansCoordonnees(FSelectionGrille.Cellules(), C) && EstSelectionnableRequete(C, true))
      FSelectionGrille.Cellules().push_back(C);
  }
}

// Takes a point of the panel and gives (column, 0) above the grid, (0, row) to its left, and the
// cell's own column and row inside it. Since (0, 0) alone does not tell a header from a cell,
// callers also compare X and Y with the grid's edges.
TListCoord TVnCustomSkinListe::EnTeteAuPoint(int X, int Y)
{
  const int32_t gl = FListe->GetLeft(), gt = FListe->GetTop();
  const int32_t gr = gl + FListe->GetWidth(), gb = gt + FListe->GetHeight();
  if (X < 0 || Y < 0 || X >= gr || Y >= gb)
    return AucunEnTete;
  // The corner reaches below the grid's top edge, down to the top of row FixedRows: a point to the
  // left of the title rows gives the corner and not a row.
  const int32_t LHautDonnees = gt + FListe->CellRect(FListe->LeftCol(), FListe->FixedRows()).Top;
  if (X < gl && Y < LHautDonnees)
    return CoinEnTetes;
  int32_t LCol = -1, LRow = -1;
  if (Y < gt || X >= gl) {
    // The line after a column belongs to it, so that no pixel of the header falls between two.
    for (int32_t c = 0; c < FListe->ColCount() && LCol < 0; ++c)
      if (const TRect r = FListe->CellRect(c, 0, true); r.Width() > 0 && X - gl >= r.Left && X - gl <= r.Right)
        LCol = c;
  }
  if (X < gl || Y >= gt) {
    // CellRect counts from the grid's own origin, hence the subtraction of gt. Both ends are
    // included and the first match wins: with rows at 20 to 40 and 41 to 61, an offset of 40 gives
    // the upper row.
    for (int32_t l = FListe->FixedRows(); l < FListe->RowCount() && LRow < 0; ++l)
      if (const TRect r = FListe->CellRect(0, l, true); r.Height() > 0 && Y - gt >= r.Top && Y - gt <= r.Bottom)
        LRow = l;
  }
  if (Y < gt)
    return LCol >= 0 ? TListCoord::Create(LCol, 0) : AucunEnTete;
  if (X < gl)
    return LRow >= 0 ? TListCoord::Create(0, LRow) : AucunEnTete;
  return LCol >= 0 && LRow >= 0 ? TListCoord::Create(LCol, LRow) : AucunEnTete;
}

// Works on the panel's canvas: the grid's rectangles are shifted by gl and gt, and the boxes go
// into the strips left free above the grid and to its left.
void TVnCustomSkinListe::DessinerEnTetesTableur()
{
  if (!EstModeTableur() || !FListe)
    return;
  TListKltDrawInfo LAxes;
  FListe->CalculerAxes(LAxes);
  const int32_t lw = LAxes.EffectiveHorzLineWidth;
  const int32_t b = EpaisseurBordure();
  const int32_t gl = FListe->GetLeft(), gt = FListe->GetTop();
  const int32_t gr = gl + FListe->GetWidth(), gb = gt + FListe->GetHeight();
  const int32_t y0 = gt + FListe->CellRect(FListe->LeftCol(), FListe->FixedRows() - 1).Bottom + lw;
  TCanvas& c = Canvas();
  c.Pen().SetColor(FListe->GetCouleurLignes());
  c.Pen().SetWidth(1);
  c.Brush().SetStyle(bsSolid);
  c.Font().Assign(FListe->GetFont());
  c.Font().SetColor(FListe->CouleurTexteTitre());
  const TColor LFond = FListe->CouleurEtat(TListKltDrawState{gdFixed});
  // What the grid's paint takes as its selected state's colour; the panel may paint first.
  const TColor LMarque = FListe->CouleurCadreSelection();

  // Draws one header box with its text centred: in a box 30 wide, a text 10 wide starts 10 from
  // the left. The brush is cleared so that the text does not paint a background of its own, then
  // made solid again for the fills that follow.
  auto LCase = [&](const TRect& r, const std::string& ATexte) {
    c.Brush().SetColor(LFond);
    c.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    c.Brush().SetStyle(bsClear);
    const TSize t = c.TextExtent(ATexte);
    c.TextOut(r.Left + (r.Width() - t.cx) / 2, r.Top + (r.Height() - t.cy) / 2, ATexte);
    c.Brush().SetStyle(bsSolid);
  };

  LCase(TRect{b, 0, gl - b, y0 - lw}, "");

  // A header is marked as soon as one cell of its column or row is selected. The sets are built
  // once, so the two loops below need not walk the selection for each header.
  std::set<int32_t> LColonnes, LLignes;
  for (const TListCoord& C : FListe->CellsSelection()) {
    LColonnes.insert(C.X);
    LLignes.insert(C.Y);
  }

  for (int32_t l = FListe->TopRow(); l < FListe->RowCount(); ++l) {
    const TRect r = FListe->CellRect(0, l, true);
    // A row without height is passed over and does not end the loop, since visible rows may follow
    // it.
    if (r.Height() <= 0)
      continue;
    TRect h{b, gt + r.Top, gl - b, std::min(gb, gt + r.Bottom)};
    if (h.Top >= gb)
      break;
    // The box is widened by the line's thickness on both sides so that neighbours share their
    // border. With lw at 1, rows at 20 to 40 and 41 to 61 give boxes at 19 to 41 and 40 to 62.
    LCase(TRect{h.Left, h.Top - lw, h.Right, h.Bottom + lw}, LibelleLigneTableur(l));
    if (LLignes.count(l) != 0) {
      c.Brush().SetColor(LMarque);
      // This two-pixel strip along the grid's edge has to come after LCase, whose fill would cover
      // it.
      c.FillRect(TRect{gl - 2, h.Top, gl, h.Bottom});
    }
  }

  // Starts at 0 and not at LeftCol, so that the fixed columns get their letters too; columns
  // without width are skipped.
  for (int32_t k = 0; k < FListe->ColCount(); ++k) {
    const TRect r = FListe->CellRect(k, 0, true);
    if (r.Width() <= 0)
      continue;
    // A fixed column is not cut at the grid's right edge and does not receive the selection strip.
    const bool LFixe = k < FListe->FixedCols();
    TRect h{gl + r.Left, b, LFixe ? gl + r.Right : std::min(gr, gl + r.Right), gt};
    if (h.Left >= gr)
      break;
    LCase(TRect{h.Left - lw, h.Top, h.Right + lw, h.Bottom}, TVarneListe::LettresColonne(k));
    if (!LFixe && LColonnes.count(k) != 0) {
      c.Brush().SetColor(LMarque);
      c.FillRect(TRect{h.Left, gt - 2, h.Right, gt});
    }
  }
}

// ---- Pointer over the headers ------------------------------------------------------------------

void TVnCustomSkinListe::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  // Forgetting the anchor first means that a press on the corner, inside the grid or with another
  // button leaves none, and a drag that follows it extends no column or row range.
  FAncreEnTetes = AucunEnTete;
  FEnTeteSurvole = AucunEnTete;
  {
    // The inner block ends the guard's life before the focus moves and OnMouseDown runs, so the
    // handler sees the earlier cursor and not the hourglass.
    const TCurseurEcranGarde LCurseur;
    const auto LSablier = &TCurseurEcranGarde::Sablier;
    if (EstModeTableur() && AButton == mbLeft) {
      const TListCoord LEnTete = EnTeteAuPoint(X, Y);
      const int32_t gl = FListe->GetLeft(), gt = FListe->GetTop();
      if (MemeCoord(LEnTete, CoinEnTetes)) {
        LSablier();
        FListe->SelectionnerTout();
      } else if (Y < gt && LEnTete.X >= 0) {
        const int32_t k = LEnTete.X;
        FAncreEnTetes = TListCoord::Create(k, 0);
        // The pressed header counts as already hovered, so SurvolEnTetes does not select it again
        // while the pointer stays on it.
        FEnTeteSurvole = FAncreEnTetes;
        LSablier();
        TAbstractInfoColonne* LColonne = FListe->ColonneAffichee(k);
        if (AShift.Contient(ssCtrl)) {
          if (LColonne)
            FListe->SelectionnerColonne(k, !LColonne->Selected);
          NotifierSelection();
        } else if (AShift.Contient(ssShift)) {
          // The range starts at the first selected column in display order, not at the last one
          // clicked: with 2 and 5 selected, a Shift click on 7 takes 2 to 7. With none selected,
          // the click acts as a plain one.
          int32_t LPremiere = -1;
          for (int32_t i = 0; i < FListe->ColCount() && LPremiere < 0; ++i)
            if (TAbstractInfoColonne* LAutre = FListe->ColonneAffichee(i); LAutre && LAutre->Selected)
              LPremiere = i;
          if (LPremiere >= 0)
            FListe->SelectionnerPlageColonnes(LPremiere, k);
          else
            FListe->SelectionnerColonneSeule(k);
        } else
          FListe->SelectionnerColonneSeule(k);
      } else if (X < gl && LEnTete.Y > 0) {
        const int32_t l = LEnTete.Y;
        FAncreEnTetes = TListCoord::Create(0, l);
        LSablier();
        const auto& LCellules = FListe->CellsSelection();
        if (AShift.Contient(ssCtrl)) {
          if (LigneDansCoordonnees(LCellules, l))
            FListe->RetirerCellulesLigne(l);
          else
            FListe->AjouterCellulesLigne(l);
        } else if (AShift.Contient(ssShift) && !LCellules.empty()) {
          // The range runs over all columns from the row of the first cell in the selection list:
          // if that cell is in row 5, a Shift click on row 8 takes rows 5 to 8.
          FListe->SelectionnerPlageCellules(TListCoord::Create(0, LCellules.front().Y), TListCoord::Create(FListe->ColCount() - 1, l));
        } else {
          // Rows, columns and cells are three separate selections; all are emptied because
          // AjouterCellulesLigne only appends.
          FListe->ViderSelection();
          FListe->ViderSelectionColonnes();
          FListe->ViderSelectionCellules();
          FListe->AjouterCellulesLigne(l);
        }
        NotifierSelection();
      }
    }
  }
  (void)DonnerFocusSiPossible(FListe);
  // The control's own handling is only this event: it fires once, after the sheet's.
  if (OnMouseDown)
    OnMouseDown(this, AButton, AShift, X, Y);
}

// Returns true when the move was used up by the headers, in which case MouseMove does not fire
// OnMouseMove. The last header is remembered so that the work is done once per header and not at
// each pixel.
bool TVnCustomSkinListe::SurvolEnTetes(TShiftState AShift, int X, int Y)
{
  if (!EstModeTableur() || !FListe)
    return false;
  const bool LBouton = AShift.Contient(ssLeft);
  const TListCoord LEnTete = EnTeteAuPoint(X, Y);
  const TRect LClient = FListe->GetClientRect();
  if (!LBouton && MemeCoord(LEnTete, CoinEnTetes)) {
    if (!MemeCoord(FEnTeteSurvole, CoinEnTetes)) {
      FListe->EffacerSurimpression();
      const int32_t LHaut = FListe->CellRect(FListe->LeftCol(), FListe->TopRow()).Top;
      FListe->VoilerZone(TRect{LClient.Left, LHaut, LClient.Right, LClient.Bottom});
      FEnTeteSurvole = CoinEnTetes;
    }
    return true;
  }
  // With the button down the corner ends here as well: dragging over it leaves the range as it
  // was.
  if (MemeCoord(LEnTete, AucunEnTete) || MemeCoord(LEnTete, FEnTeteSurvole) || MemeCoord(LEnTete, CoinEnTetes))
    return false;
  // Inside the grid both flags are false. Nothing is veiled there, but with the button down the
  // cell's column or row still extends the range begun on a header.
  const bool LColonne = Y < FListe->GetTop();
  const bool LLigne = !LColonne && X < FListe->GetLeft();
  if (!LBouton) {
    FListe->DefinirEtatSouris(0);
    // The preceding header's veil has to go before the next one is laid, otherwise both would
    // show.
    FListe->EffacerSurimpression();
    if (LColonne) {
      const TRect r = FListe->CellRect(LEnTete.X, 0, true);
      FListe->VoilerZone(TRect{r.Left, LClient.Top, r.Right, LClient.Bottom});
    } else if (LLigne) {
      const TRect r = FListe->CellRect(0, LEnTete.Y, true);
      FListe->VoilerZone(TRect{LClient.Left, r.Top, LClient.Right, r.Bottom});
    }
  } else {
    // MouseUp looks for this state to know that a drag has changed the selection and that the
    // statistics are due.
    FListe->DefinirEtatSouris(TVarneListe::SourisSelection);
    DebutMajStatistiques();
    const TCurseurEcranGarde LCurseur;
    TCurseurEcranGarde::Sablier();
    // The columns' marks are gone: the cells go with them, so that a range that narrows keeps
    // no cell of the wider one.
    if (FAncreEnTetes.X >= 0 && (FAncreEnTetes.Y == 0 || FAncreEnTetes.X == 0))
      FListe->ViderSelectionCellules();
    // The anchor's shape tells the gesture: (2, 0) is a column press, and dragging to column 5
    // takes 2 to 5; (0, 4) is a row press, and dragging to row 7 takes rows 4 to 7. Column 0 gives
    // (0, 0), which is why the row case asks for Y above 0.
    if (FAncreEnTetes.Y == 0 && FAncreEnTetes.X >= 0)
      FListe->SelectionnerPlageColonnes(FAncreEnTetes.X, LEnTete.X);
    else if (FAncreEnTetes.X == 0 && FAncreEnTetes.Y > 0)
      FListe->SelectionnerPlageCellules(TListCoord::Create(0, FAncreEnTetes.Y), TListCoord::Create(FListe->ColCount() - 1, LEnTete.Y));
  }
  FEnTeteSurvole = LEnTete;
  return true;
}

void TVnCustomSkinListe::MouseMove(TShiftState AShift, int X, int Y)
{
  if (!SurvolEnTetes(AShift, X, Y) && OnMouseMove)
    OnMouseMove(this, AShift, X, Y);
}

void TVnCustomSkinListe::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  if (EstModeTableur() && AButton == mbLeft && FListe) {
    // The statistics were held back during the drag: they take the selection it left.
    if (FListe->GetEtatSouris() == TVarneListe::SourisSelection)
      FListe->TransmettreSelectionStatistiques();
    // Resetting the state comes after the test above, which reads it.
    FListe->DefinirEtatSouris(0);
  }
  if (OnMouseUp)
    OnMouseUp(this, AButton, AShift, X, Y);
}
