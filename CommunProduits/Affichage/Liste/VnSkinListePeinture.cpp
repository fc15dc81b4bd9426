// The grid's paint: the meta information of every visible cell filled zone by zone into the
// paint structure, the cells drawn from it into the off-screen image, the overlays the grid
// owns (check-column line, title separators, creation row), then the image copied to the
// window. Also the drawing of one cell from its meta information (by grouping kind, titles,
// the error cell), the cell record's dispatch by kind, and the capture of single cells for
// exports and searches.

#include <unordered_set>
#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Dessin/VnDessinFormes.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeControlesCellules.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Fondation/OutilsAdresseMail.h"


namespace
{
// The cells of one painted zone: the painted row and column positions it spans.
struct TZone
{
  // Positions index the paint matrix, not the grid's rows and columns, and both ends are included.
  // -1 stands for a limit that does not exist, so a default zone is empty.
  int32_t PremiereLigne = -1, DerniereLigne = -1, PremiereColonne = -1, DerniereColonne = -1;
  bool Vide() const
  {
    return PremiereLigne < 0 || DerniereLigne < PremiereLigne || PremiereColonne < 0 || DerniereColonne < PremiereColonne;
  }
};

// An error in a cell stays in the cell: the other cells are drawn.
struct EErreurCellule
{};
}  // namespace

// ---- The paint ----------------------------------------------------------------------------------

void TVarneListe::Paint()
{
  // The exchange clears the request even when a paint is under way, so one request gives at most
  // one copy. On this short path the image is not made again: the existing bitmap is copied and
  // only the overlays and marks are drawn over it.
  if (std::exchange(FRecopieSeule, false) && !FEnPeinture) {
    Canvas().Draw(0, 0, *FBitmap);
    DessinerSurimpressions(Canvas(), true);
    if (CadreSurvolAffiche())
      DessinerCadreSurvol(Canvas());
    DessinerMarqueInteraction(Canvas());
    return;
  }
  PeindreImage();
  // The flag is still set here only when this call came from inside another paint. PeindreImage
  // has then done no drawing and the bitmap may be half made, so copying it is left to the outer
  // call. When painting is suspended outside a paint, the flag is clear and the former image is
  // copied again.
  if (FEnPeinture)
    return;
  Canvas().Draw(0, 0, *FBitmap);
  DessinerSurimpressions(Canvas(), false);
  // A new image holds none of the hover's marks drawn over the former one; the mark of a drag
  // or a gesture still under way shows again over it.
  FSurimpression = false;
  DessinerMarqueInteraction(Canvas());
  if (FPanneauGrille)
    FPanneauGrille->ApresPeinture();
}

void TVarneListe::PeindreImage()
{
  if (FPeintureSuspendue)
    return;
  // The cell objects stay allocated from one paint to the next. RemplirLigneZone reuses them and
  // sets FInitialized again on those it fills; the drawing loops pass over the others.
  for (TLigneMetaInfosCells& LLigne : FStructPaint.FMatricesInfosCells) {
    LLigne.FInfosCumul = TypeInfoCumul{};
    for (auto& LCellule : LLigne.FCellules)
      if (LCellule)
        LCellule->Invalider();
  }
  // A nested call is only counted. The outer paint puts the counter back to zero at its end,
  // whether it succeeds or throws.
  if (FEnPeinture) {
    ++FReentreesPeinture;
    return;
  }
  FEnPeinture = true;
  // The new image holds no frame of the Ctrl key.
  ReinitialiserSurvol();
  FCouleurs.DefinirSelectionCourante(CouleurCadreSelection());
  DefinirMotsRecherche(FPanneauGrille ? FPanneauGrille->TexteRechercheLignes() : std::string());
  CacherControlesPeinture();
  ViderCacheHtml();
  FHintsDessin.clear();
  // Only DessinerAutourDesCellules sets this rectangle, and only when there is a creation row.
  // Without the reset, a list that has lost that row would keep its click area.
  FStructPaint.FRectClickCreation = TRect{};
  AppliquerPoliceZoom();
  MesurerCaractere();

  TListKltDrawInfo LAxes;
  CalculerAxes(LAxes);
  // The axes outlive the paint: CapturerTexteCellule uses them later to draw one cell outside of
  // any paint.
  FStructPaint.FDrawInfo = LAxes;
  PreparerCadrans(FStructPaint, LAxes);
  CalculerConsignesBordures();

  TCanvas& LCanvas = FBitmap->Canvas();
  // The image is as wide as the control or as the cells, whichever is greater: a control of 800
  // pixels whose cells end at 950 gets an image of 950. The height follows the control alone. The
  // bitmap is resized only when one of the two sizes has changed.
  const int32_t LLargeur = std::clamp(std::max(GetWidth(), LAxes.ListBoundaryX), 0, 65535);
  const int32_t LHauteur = std::clamp(GetHeight(), 0, 65535);
  if (FBitmap->Width() != LLargeur || FBitmap->Height() != LHauteur)
    FBitmap->SetSize(LLargeur, LHauteur);
  try {
    LCanvas.Brush().SetStyle(bsSolid);
    LCanvas.Brush().SetColor(FCouleurFond);
    LCanvas.FillRect(Rect(0, 0, LLargeur, LHauteur));
    RemplirStructurePaint(LAxes);
    DessinerStructure(LAxes);

    DessinerAutourDesCellules(LAxes, LLargeur, LHauteur);
  } catch (...) {
    // The flag must be lowered before the exception goes on. Left set, it would make each later
    // Paint take itself for a nested call, and the window would not be drawn again.
    FEnPeinture = false;
    FReentreesPeinture = 0;
    DessinerCadreEdition();
    LCanvas.Brush().SetColor(FCouleurFond);
    throw;
  }
  FEnPeinture = false;
  FReentreesPeinture = 0;
  DessinerCadreEdition();
  LCanvas.Brush().SetColor(FCouleurFond);
}

// Hides the controls before the cells are drawn. The drawing then shows again those it places
// (DessinerElements for the cells, DessinerTitre for the title buttons), so a control whose cell
// has scrolled away, or that no longer fits, stays hidden. The two overlay kinds keep their
// visibility.
void TVarneListe::CacherControlesPeinture()
{
  // The inner loop goes backwards because RetirerDrawControl may take the current control out of
  // the list, which must not shift those still to visit. Testing i before lowering it lets the
  // unsigned index stop at 0 without wrapping round.
  for (size_t l = 0; l < FDrawControls.size(); ++l)
    for (size_t i = FDrawControls[l].size(); i-- > 0;) {
      TDrawControl* LControle = FDrawControls[l][i];
      if (!LControle)
        continue;
      // The host offset is refreshed before the kind is tested, so the overlay controls get it
      // too.
      LControle->SetDecalageHote(ClientToScreen(TPoint{0, 0}));
      const TypeDrawCtrlKind LGenre = GenreDrawControl(LControle);
      if (LGenre == dckInnerCellsOverlay || LGenre == dckFixedCellsOverlay)
        continue;
      LControle->SetVisible(false);
      // The source buttons of the HTML cells are made again for the documents of this paint.
      if (GOptionsLibrairies.debug && LControle->InheritsFrom(&THtmlDebugButton::ClasseStatique()))
        (void)RetirerDrawControl(LControle);
    }
}

void TVarneListe::DessinerAutourDesCellules(const TListKltDrawInfo& AAxes, int32_t ALargeur, int32_t AHauteur)
{
  TCanvas& LCanvas = FBitmap->Canvas();
  LCanvas.Brush().SetStyle(bsSolid);
  LCanvas.Brush().SetColor(FCouleurFond);
  // Beyond the cells, the panel's right columns and bottom rows included.
  if (AAxes.CoinFixeDroitX < ALargeur)
    LCanvas.FillRect(Rect(AAxes.CoinFixeDroitX, 0, ALargeur, AAxes.CoinFixeDroitY));
  // The right strip stops at CoinFixeDroitY and this one takes the full width below it. With the
  // corner at 700, 500 in an image of 800 by 600, the first covers x 700 to 800 down to y 500, the
  // second the whole width from y 500 to 600.
  if (AAxes.CoinFixeDroitY < AHauteur)
    LCanvas.FillRect(Rect(0, AAxes.CoinFixeDroitY, ALargeur, AHauteur));

  LCanvas.Pen().SetWidth(1);
  // The line is drawn only while the check column is in view. It is when there are fixed columns;
  // with none, FFixedCols is 0 and the second test asks that the list is not scrolled sideways.
  if (FPremiereColonneCoche && (FFixedCols > 0 || LeftCol() == FFixedCols)) {
    const int32_t x = GetColWidths(0) + FListLineWidth;
    LCanvas.Pen().SetColor(FCouleurLignes);
    LCanvas.MoveTo(x, 0);
    LCanvas.LineTo(x, AHauteur);
  }

  if (FKltOptions.Contient(AvecCreation) && FFixedRows > 0) {
    // The creation row is the last fixed row. The cell serves only for its top and bottom, since
    // the left and right sides are replaced just below by the text's column and the end of the
    // list.
    TRect LRect = CellRectAvecAxes(std::max(0, FFixedCols > 0 ? 0 : LeftCol()), FFixedRows - 1, AAxes, true);
    LRect.Left = ColonneTexteCreation();
    LRect.Right = AAxes.ListBoundaryX;
    // The click area is recorded even when the row is not painted because a sequence is editing
    // its cells.
    FStructPaint.FRectClickCreation = LRect;
    // Every list with columns has a creation sequence: the row hides only while the sequence
    // edits its cells in place, so that the entries show through.
    const bool LSequenceEnCours = FEtatCreation == 4 && !FSequenceCreation.empty();
    if (!LSequenceEnCours)
      DessinerLigneCreation(LRect);
  }
  LCanvas.Brush().SetStyle(bsClear);
  AjouterBoutonsDebugHtml();

  // When the only fixed row is the creation row there are no titles: neither the title bands nor
  // the marks of the selected columns are drawn.
  const bool LSeuleCreation = FFixedRows == 1 && FKltOptions.Contient(AvecCreation);
  if (FFixedRows > 0 && !LSeuleCreation)
    DessinerBandesTitres(AAxes);
  if (!LSeuleCreation)
    for (int32_t c = 0; c < FColonnesVisibles.Count(); ++c) {
      TAbstractInfoColonne* LColonne = ColonneAffichee(c);
      if (LColonne && LColonne->Selected)
        RemplirRectTransparent(LCanvas, 30, CellRectAvecAxes(c, FFixedRows, AAxes, true), clNone, FCouleurs.SelectionCourante());
    }
  // The handler comes after the cells, the creation row and the title bands, so it can draw over
  // them, and before the selection marks, which stay on top of what it draws. It is not called
  // while the canvas has no handle.
  if (SurApresPeinture && !CanvasSansHandle())
    SurApresPeinture(LCanvas, AAxes);
  DessinerMarquesSelection();
}

void TVarneListe::DessinerBandesTitres(const TListKltDrawInfo& AAxes)
{
  // The band lies at the bottom of the titles, above the creation row if there is one. With a
  // fixed boundary at 62, lines of 1 pixel and a creation row 20 high, y is 61, then 61 - 21 = 40.
  int32_t y = AAxes.FixedBoundaryY - AAxes.EffectiveVertLineWidth;
  if (FKltOptions.Contient(AvecCreation))
    y -= GetRowHeights(FFixedRows - 1) + AAxes.EffectiveVertLineWidth;
  // With visible columns, each one asking for a title line gets its own piece of band. Without
  // any, a single band runs across the whole list.
  const int32_t n = FColonnesVisibles.Count();
  if (n > 0) {
    for (int32_t c = 0; c < std::min(n, FColCount); ++c) {
      TAbstractInfoColonne* LColonne = ColonneAffichee(c);
      if (!LColonne || !LColonne->DrawTitleLine)
        continue;
      // Columns between the fixed ones and the first scrolled one are out of view. With one fixed
      // column and LeftCol() at 4, columns 1 to 3 are passed over.
      if (c >= FFixedCols && c < LeftCol())
        continue;
      const TRect LCell = CellRectAvecAxes(c, 0, AAxes, true);
      if (LCell.Width() <= 0)
        continue;
      // The band is widened by one line width on each side, so that it also covers the vertical
      // lines next to the cell.
      DessinerBandeTitre(LCell.Left - FListLineWidth, LCell.Right + FListLineWidth, y);
    }
  } else
    DessinerBandeTitre(0, AAxes.ListBoundaryX, y);
  DessinerFlechesCurseursTri();
}

void TVarneListe::DessinerLigneCreation(const TRect& ARect)
{
  // With neither label the row is not even filled, and it keeps what the cell drawing left there.
  if ((FLibelleCreationLong.empty() && FLibelleCreationCourt.empty()) || ARect.Height() <= 0)
    return;
  TCanvas& LCanvas = GetCanvas();
  LCanvas.Brush().SetStyle(bsSolid);
  LCanvas.Brush().SetColor(FCouleurCreation);
  LCanvas.FillRect(ARect);
  // The font is copied whole and put back at the end, because the canvas is shared with the rest
  // of the paint. Each exit added after this point must restore it.
  const TFont LAncienne = LCanvas.Font();
  LCanvas.Font().SetName("Arial");
  LCanvas.Font().SetStyle({fsBold});
  // The size stays at 8 up to zoom 1, then grows by one point per step: zoom 3 gives 10.
  LCanvas.Font().SetSize(8 + std::max(0, FZoom - 1));
  LCanvas.Font().SetColor(CouleurPolice(GetEnabled()));
  const int32_t m = MargeTexte();
  // The circle is as high as a digit but leaves at least a pixel above and below in a low row. The
  // outer max keeps the side from going negative when the row is less than 2 pixels high.
  const int32_t LCote = std::max(0, std::min(ARect.Height() - 2, LCanvas.TextHeight("0")));
  TGraphicsGDIPlus LGraphics(LCanvas);
  DessinerCerclePlus(LGraphics, LCanvas, Palette()[36], Bounds(ARect.Left + m, ARect.Top + (ARect.Height() - LCote) / 2, LCote, LCote));
  TRect LTexte = ARect;
  // The text leaves room for the circle in proportion to the row: with a margin of 4 and a row 20
  // high it starts 4 + 28 = 32 pixels from the left.
  LTexte.Left += m + static_cast<int32_t>(1.4 * GetRowHeights(FFixedRows - 1));
  std::string LLibelle = FLibelleCreationLong;
  // The long label is kept if it fits. Otherwise the short one is taken, and if there is no short
  // one the long label is used although it is too wide.
  if (LLibelle.empty() || LCanvas.TextWidth(LLibelle) > LTexte.Width())
    LLibelle = FLibelleCreationCourt.empty() ? FLibelleCreationLong : FLibelleCreationCourt;
  LCanvas.Brush().SetStyle(bsClear);
  DessinerTexteCentreVerticalement(LCanvas, LTexte, LLibelle, atGauche, {odtUneLigne}, clNone);
  LCanvas.Font() = LAncienne;
}

// ---- Border instructions and zone fill ---------------------------------------------------------

void TVarneListe::RemplirStructurePaint(const TListKltDrawInfo& AAxes)
{
  const TypeDelimiteurCadranMatrix& C = FStructPaint.FCadranMatrice;
  // Only the rows of these two zones are read below, the column limits being passed apart; hence
  // the zeros.
  const TZone LHaut{C.GetLimite(cmTopFixed, lDebut), C.GetLimite(cmTopFixed, lFin), 0, 0};
  const TZone LCentre{C.GetLimite(cmVertNormal, lDebut), C.GetLimite(cmVertNormal, lFin), 0, 0};
  const int32_t LGaucheDebut = C.GetLimite(cmLeftFixed, lDebut), LGaucheFin = C.GetLimite(cmLeftFixed, lFin);
  const int32_t LHorzDebut = C.GetLimite(cmHorzNormal, lDebut), LHorzFin = C.GetLimite(cmHorzNormal, lFin);
  const TListKltDrawState LFixe{gdFixed, gdNotEditable};
  // Corner, titles, row headers, data.
  RemplirLigneZone(LHaut.PremiereLigne, LHaut.DerniereLigne, LGaucheDebut, LGaucheFin, 0, 0, 0, LFixe, AAxes, true);
  RemplirLigneZone(LHaut.PremiereLigne, LHaut.DerniereLigne, LHorzDebut, LHorzFin, 0, AAxes.FixedBoundaryX, 0, LFixe, AAxes, true);
  FusionnerTraits(LHaut.PremiereLigne, LHaut.DerniereLigne, LHorzDebut, LHorzFin, false);
  RemplirLigneZone(LCentre.PremiereLigne, LCentre.DerniereLigne, LGaucheDebut, LGaucheFin, 0, 0, AAxes.FixedBoundaryY, LFixe, AAxes, true);
  // The data zone is the only one filled here with an empty state and AFixe false. It therefore
  // follows the ordinary line options and colour instead of the fixed ones, and it alone can merge
  // cells.
  RemplirLigneZone(LCentre.PremiereLigne, LCentre.DerniereLigne, LHorzDebut, LHorzFin, 0, AAxes.FixedBoundaryX, AAxes.FixedBoundaryY, {},
                   AAxes, false);
  FusionnerTraits(LCentre.PremiereLigne, LCentre.DerniereLigne, LHorzDebut, LHorzFin, true);
  RemplirZonesPanneau(AAxes);

  auto& M = FStructPaint.FMatricesInfosCells;
  const int32_t LDerniere = std::max(LHaut.DerniereLigne, LCentre.DerniereLigne);
  // These colours must come after all the zones are filled, since the fill sets a colour from the
  // state of each cell. The loop goes through every position of a row, so initialized cells of the
  // panel's right columns take the title colours as well.
  for (int32_t p = 0; p <= LDerniere && p < static_cast<int32_t>(M.size()); ++p) {
    auto& LCellules = M[static_cast<size_t>(p)].FCellules;
    const int32_t LRow = M[static_cast<size_t>(p)].FRow;
    // The check column takes the grid's background and loses its horizontal lines. In a title or
    // creation row the background is replaced again just below, but the line stays removed.
    if (FPremiereColonneCoche && FColonnesVisibles.Count() > 0 && !LCellules.empty() && LCellules[0] && LCellules[0]->FInitialized) {
      LCellules[0]->FBrushColor = FCouleurFond;
      LCellules[0]->FWidthHorz = 0;
    }
    if (LRow >= 0 && LRow < FFixedRows) {
      const bool LCreation = FKltOptions.Contient(AvecCreation) && LRow == FFixedRows - 1;
      for (auto& LCellule : LCellules) {
        if (!LCellule || !LCellule->FInitialized)
          continue;
        if (LCreation)
          LCellule->FBrushColor = LCellule->FCellRect.Left < ColonneTexteCreation() ? FCouleurFond : FCouleurCreation;
        else {
          LCellule->FBrushColor = CouleurFondTitre();
          LCellule->FFontColor = CouleurTexteTitre();
        }
      }
    }
  }
}

void TVarneListe::RemplirLigneZone(int32_t APremiereLigne, int32_t ADerniereLigne, int32_t APremiereColonne, int32_t ADerniereColonne,
                                   int32_t ADecalageColonne, int32_t AX0, int32_t AY0, TListKltDrawState AEtat,
                                   const TListKltDrawInfo& AAxes, bool AFixe)
{
  // A limit of -1 means that the zone is absent, for example when there is no fixed column.
  // Returning here keeps negative positions from being used as indexes.
  if (APremiereLigne < 0 || ADerniereLigne < APremiereLigne || APremiereColonne < 0 || ADerniereColonne < APremiereColonne)
    return;
  auto& M = FStructPaint.FMatricesInfosCells;
  const bool LVert = FOptions.Contient(AFixe ? goFixedVertLine : goVertLine);
  const bool LHorz = FOptions.Contient(AFixe ? goFixedHorzLine : goHorzLine);
  const TColor LCouleurLignes = AFixe ? FCouleurLignesFixes : FCouleurLignes;
  // The selected cells of the rows of this zone, looked up once for the zone.
  std::unordered_set<int64_t> LCellulesSelectionnees;
  if (!FSelectionGrille.Cellules().empty()) {
    // The starting values are crossed on purpose: if no row of the zone lies in the matrix, no
    // selected cell falls between LMin and LMax and the set stays empty.
    int32_t LMin = FRowCount, LMax = -1;
    for (int32_t p = APremiereLigne; p <= ADerniereLigne && p < static_cast<int32_t>(M.size()); ++p) {
      LMin = std::min(LMin, FStructPaint.FListYToRow[static_cast<size_t>(p)]);
      LMax = std::max(LMax, FStructPaint.FListYToRow[static_cast<size_t>(p)]);
    }
    // Row and column are packed into one key, the row in the high 32 bits: row 3, column 2 gives 3
    // * 4294967296 + 2 = 12884901890. The column goes through an unsigned type so that its sign
    // cannot spill into the row. The test further down must build the key in the same way.
    for (const TListCoord& C : FSelectionGrille.Cellules())
      if (C.Y >= LMin && C.Y <= LMax)
        LCellulesSelectionnees.insert((static_cast<int64_t>(C.Y) << 32) | static_cast<uint32_t>(C.X));
  }
  for (int32_t p = APremiereLigne; p <= ADerniereLigne && p < static_cast<int32_t>(M.size()); ++p) {
    TLigneMetaInfosCells& LLigne = M[static_cast<size_t>(p)];
    const int32_t LRow = FStructPaint.FListYToRow[static_cast<size_t>(p)];
    LLigne.FRow = LRow;
    uint32_t LArticle = 0;
    bool LAvecArticle = false;
    // The article and its grouping information are asked once per data row, then copied into each
    // cell. A title row keeps LAvecArticle false, and its cells are never asked for a record.
    if (LRow >= FFixedRows) {
      LAvecArticle = ArticleDeLigne(LRow, LArticle, false);
      if (LAvecArticle) {
        LLigne.FInfosCumul.NumeroArticle = LArticle;
        if (FInterfaceurListe && FInterfaceurListe->GetInfoCumul(LArticle, LLigne.FInfosCumul))
          LLigne.FInfosCumul.Initialized = true;
      }
    }
    for (int32_t q = APremiereColonne; q <= ADerniereColonne && q < static_cast<int32_t>(LLigne.FCellules.size()); ++q) {
      auto& LPtr = LLigne.FCellules[static_cast<size_t>(q)];
      if (!LPtr)
        LPtr = std::make_unique<TMetaInfosCell>();
      TMetaInfosCell& LMeta = *LPtr;
      // In the fixed part, position and column number are the same. Beyond it the scroll is added:
      // with one fixed column and LeftCol() at 5, position 3 is column 3 - 1 + 5 = 7.
      const int32_t LCol = q < FFixedCols ? q : q - FFixedCols + LeftCol() + ADecalageColonne;
      LMeta.FInitialized = true;
      LMeta.FPositionCell = TListCoord::Create(LCol, LRow);
      LMeta.FAlternance = (LRow - FFixedRows) % 2 == 0 ? gdAlternate1 : gdAlternate2;
      LMeta.FState = AEtat;
      LMeta.FRightCol = LCol;
      LMeta.FPropagateToJ = q;
      TRect LRect = CellRectAvecAxes(LCol, LRow, AAxes, true);
      TPlageFusion LPlage;
      // Only the first cell of a merged range, in the data zone, takes the range's rectangle. A
      // cell whose range begins at another column is filled as an ordinary one.
      if (FFusionCellules && !AFixe && PlageFusionnee(TListCoord::Create(LCol, LRow), LPlage, false) && LPlage.Debut == LCol &&
          LPlage.Fin > LCol) {
        // The range is cut at the last column position of the zone. For columns 4 to 9 met at
        // position 3 with 6 as the last position, LFin is 4 + 3 = 7, and the range covers
        // positions 3 to 6.
        const int32_t LFin = std::min(LPlage.Fin, LCol + (ADerniereColonne - q));
        LRect = BoxRectAvecAxes(LCol, LRow, LFin, LRow, AAxes, true);
        LMeta.FRightCol = LFin;
        LMeta.FPropagateToJ = q + (LFin - LCol);
      }
      LMeta.FCellRect = LRect;
      LMeta.FInfosCell.DefaultInfoCell(LRect, TPoint{LCol, LRow});
      LMeta.FInfoCol = LCol < FColonnesVisibles.Count() ? ColonneAffichee(LCol) : nullptr;
      // The cell being edited is never marked as selected, so that it does not take the selection
      // colour under the editor.
      if (LRow >= FFixedRows && !FKltOptions.Contient(SansSelection) &&
          !(FEditionEnCours && GetCelluleEditee() == TListCoord::Create(LCol, LRow))) {
        // Row selection counts data rows from 1: with 2 fixed rows, grid row 5 is asked as 4. A
        // cell is selected through its whole row or by itself, through the set prepared above.
        if (FSelection.Contient(static_cast<uint32_t>(LRow - FFixedRows + 1)) ||
            LCellulesSelectionnees.count((static_cast<int64_t>(LRow) << 32) | static_cast<uint32_t>(LCol)) != 0)
          LMeta.FState.Inclure(gdSelected);
      }
      if (LMeta.FInfoCol && !LMeta.FInfoCol->GetEditable())
        LMeta.FState.Inclure(gdNotEditable);
      LMeta.FBrushColor = CouleurEtat(LMeta.FState);
      LMeta.FFontColor = CouleurPoliceAdaptee(LMeta.FState, clNone);
      if (LCol < static_cast<int32_t>(FStructPaint.FTabConsignes.size()))
        LMeta.FInfosCell.Borders = FStructPaint.FTabConsignes[static_cast<size_t>(LCol)];
      if (LRow >= FFixedRows && LMeta.FInfoCol && LAvecArticle) {
        LMeta.FNumeroArticle = LArticle;
        TypeInfosCell LSpecial;
        bool LCumul = false;
        // The row's information is copied, then completed for this column. If the completion fails
        // the copy is emptied, and the drawing, which tests Initialized, treats the cell as a
        // normal one.
        if (LLigne.FInfosCumul.Initialized) {
          LMeta.FInfosCumul = LLigne.FInfosCumul;
          LCumul = CompleterCumulCellule(LMeta.FInfoCol, LCol, LMeta.FInfosCumul, LSpecial);
          if (!LCumul)
            LMeta.FInfosCumul = TypeInfoCumul{};
        }
        if (LCumul && LMeta.FInfosCumul.FLevel < LMeta.FInfosCumul.FLevelMax) {
          // Grouping rows above the deepest level always take the first alternation.
          const TypeInfoCumul& I = LMeta.FInfosCumul;
          LMeta.FAlternance = gdAlternate1;
          LMeta.FState.Exclure(gdFixed);
          if (I.OptionsCumul.Contient(ocEditable))
            LMeta.FState.Exclure(gdNotEditable);
          else
            LMeta.FState.Inclure(gdNotEditable);
          // The state has just changed, so the background computed before from the former state
          // has to be worked out again.
          LMeta.FBrushColor = CouleurEtat(LMeta.FState);
        } else {
          // The borders come from the instructions computed per column, not from the record, so
          // they are kept aside while the record is set back to its defaults, then put back before
          // the column fills it.
          const TypeCellBorders LBords = LMeta.FInfosCell.Borders;
          LMeta.FInfosCell.DefaultInfoCell(LRect, TPoint{LCol, LRow});
          LMeta.FInfosCell.Borders = LBords;
          // The column works on a copy of the state. Its changes are kept only if it answers true;
          // otherwise the cell keeps the state found here. The answer is stored because
          // DessinerCelluleNormale uses it to decide whether the column must draw the cell itself.
          TListKltDrawState LEtat = LMeta.FState;
          LMeta.FResultatGetInfosCell = LMeta.FInfoCol->GetInfosCell(LArticle, LEtat, LMeta.FInfosCell);
          if (LMeta.FResultatGetInfosCell) {
            LMeta.FState = AppliquerAlternance(LMeta.FInfosCell, LMeta.FAlternance) + LEtat;
            LMeta.FInfosCell.DefaultsProps(LRect, TPoint{LCol, LRow});
          }
        }
      }
      if (q > 0) {
        // After a column that breaks the list, the cell gets a second vertical line, one line
        // width to its left. Position 0 has no neighbour on its left, hence the test on q.
        TAbstractInfoColonne* LPrecedente = LCol - 1 >= 0 && LCol - 1 < FColonnesVisibles.Count() ? ColonneAffichee(LCol - 1) : nullptr;
        if (LPrecedente && LPrecedente->GetIsListBreaker())
          LMeta.FTabLeftVertPoints = {TPoint{LRect.Left - FListLineWidth, LRect.Top},
                                      TPoint{LRect.Left - FListLineWidth, LRect.Bottom + FListLineWidth}};
        else
          LMeta.FTabLeftVertPoints.clear();
      }
      // Cells are reused from the former paint, so the widths go back to 0 before the lines are
      // traced: DessinerMetaAvecTraits draws a line only when its width is above 0.
      LMeta.FWidthVert = LMeta.FWidthHorz = 0;
      TracerLignesCellule(LMeta, AAxes, LVert, LHorz, LCouleurLignes, 0, 0);
      // Jumps over the positions covered by a merged cell; the loop then goes on with the first
      // one after it. For a single cell the value is q itself.
      q = LMeta.FPropagateToJ;
    }
  }
}

// ---- Drawing the matrix -------------------------------------------------------------------------

void TVarneListe::DessinerStructure(const TListKltDrawInfo& AAxes)
{
  AppliquerPoliceZoom();
  const TypeDelimiteurCadranMatrix& C = FStructPaint.FCadranMatrice;
  const int32_t LPremiereCentre = C.GetLimite(cmVertNormal, lDebut);
  const int32_t LDerniere = std::max(C.GetLimite(cmTopFixed, lFin), C.GetLimite(cmVertNormal, lFin));
  const int32_t LDerniereColonne = std::max(C.GetLimite(cmLeftFixed, lFin), C.GetLimite(cmHorzNormal, lFin));
  auto& M = FStructPaint.FMatricesInfosCells;
  bool LSauve = false;
  for (int32_t p = 0; p <= LDerniere && p < static_cast<int32_t>(M.size()); ++p) {
    auto& LCellules = M[static_cast<size_t>(p)].FCellules;
    // The panel's data position follows the rows: it is saved and set on the first centre row,
    // then moved on by one for each next row. The rows must therefore be drawn from top to bottom,
    // and a row without any initialized cell must still advance.
    if (FPanneauGrille && p >= LPremiereCentre && LPremiereCentre >= 0) {
      if (p == LPremiereCentre) {
        FPanneauGrille->DoSauverPointeurs();
        LSauve = true;
        FPanneauGrille->DoAccederAuPremier(TListCoord::Create(FFixedCols > 0 ? 0 : LeftCol(), M[static_cast<size_t>(p)].FRow));
      } else
        FPanneauGrille->DoAvancer();
    }
    for (int32_t q = 0; q <= LDerniereColonne && q < static_cast<int32_t>(LCellules.size()); ++q) {
      TMetaInfosCell* LMeta = LCellules[static_cast<size_t>(q)].get();
      if (!LMeta || !LMeta->FInitialized)
        continue;
      DessinerMetaAvecTraits(AAxes, *LMeta);
      // Skips what a merged cell covers. The max keeps q from going back, which would make the
      // loop draw the same cells without end.
      q = std::max(q, LMeta->FPropagateToJ);
    }
  }
  PosterControlesDessin(dckInnerCells, 0);
  // The panel's right columns, then its bottom rows, each followed by their controls.
  DessinerZonesPanneau(AAxes);
  // The position is restored only if the loop reached the first centre row and saved it, and after
  // the panel's zones have been drawn.
  if (LSauve)
    FPanneauGrille->DoRestaurerPointeurs();
}

void TVarneListe::DessinerMetaAvecTraits(const TListKltDrawInfo& AAxes, TMetaInfosCell& AMeta)
{
  TCanvas& LCanvas = GetCanvas();
  // Whoever sets a line width above 0 must also have filled its two points, which are read here
  // without a test on their number. The extra left line has no width or colour of its own and is
  // drawn only along with the right one.
  if (AMeta.FWidthVert > 0) {
    LCanvas.Pen().SetColor(AMeta.FColorVert);
    LCanvas.Pen().SetWidth(AMeta.FWidthVert);
    LCanvas.MoveTo(AMeta.FTabRightVertPoints[0].X, AMeta.FTabRightVertPoints[0].Y);
    LCanvas.LineTo(AMeta.FTabRightVertPoints[1].X, AMeta.FTabRightVertPoints[1].Y);
    if (AMeta.FTabLeftVertPoints.size() == 2) {
      LCanvas.MoveTo(AMeta.FTabLeftVertPoints[0].X, AMeta.FTabLeftVertPoints[0].Y);
      LCanvas.LineTo(AMeta.FTabLeftVertPoints[1].X, AMeta.FTabLeftVertPoints[1].Y);
    }
  }
  if (AMeta.FWidthHorz > 0) {
    LCanvas.Pen().SetColor(AMeta.FColorHorz);
    LCanvas.Pen().SetWidth(AMeta.FWidthHorz);
    LCanvas.MoveTo(AMeta.FTabHorzPoints[0].X, AMeta.FTabHorzPoints[0].Y);
    LCanvas.LineTo(AMeta.FTabHorzPoints[1].X, AMeta.FTabHorzPoints[1].Y);
  }
  // The cell's background goes over the lines already drawn, so whatever part of them lies inside
  // the rectangle is covered. The brush and font colours set here are those the cell's drawing
  // starts with.
  LCanvas.Pen().SetWidth(1);
  LCanvas.Brush().SetStyle(bsSolid);
  LCanvas.Brush().SetColor(AMeta.FBrushColor);
  LCanvas.FillRect(AMeta.FCellRect);
  LCanvas.Font().SetColor(AMeta.FFontColor);
  DessinerCelluleMeta(AAxes, AMeta);
}

// ---- One cell -----------------------------------------------------------------------------------

void TVarneListe::DessinerCelluleMeta(const TListKltDrawInfo& AAxes, TMetaInfosCell& AMeta)
{
  if (EspionPeintureActif()) {
    FProcsPeinture.clear();
    FProfondeurEspion = 0;
  }
  try {
    DessinerCelluleMetaCorps(AAxes, AMeta);
    // The panel draws after the cell's own content and so can add to it or cover it.
    if (FPanneauGrille)
      FPanneauGrille->DessinerCellule(AMeta.FPositionCell.X, AMeta.FPositionCell.Y, AMeta.FCellRect, AMeta.FState);
    if (EspionPeintureActif())
      TerminerEspionCellule(AMeta);
  } catch (...) {
    // A cell that fails is painted red, then the exception goes on and stops the paint. Without a
    // canvas handle there is nothing to paint. Standard exceptions thrown by a column that draws
    // its own cell do not get here: DessinerCelluleNormale shows them in the cell.
    if (!CanvasSansHandle()) {
      TCanvas& LCanvas = GetCanvas();
      LCanvas.Brush().SetStyle(bsSolid);
      LCanvas.Brush().SetColor(clRed);
      LCanvas.FillRect(AMeta.FCellRect);
    }
    throw;
  }
}

void TVarneListe::DessinerCelluleMetaCorps(const TListKltDrawInfo& AAxes, TMetaInfosCell& AMeta)
{
  const TListKltDrawState S = AMeta.FState;
  TRect R = AMeta.FCellRect;
  const int32_t LCol = AMeta.FPositionCell.X, LRow = AMeta.FPositionCell.Y;
  TAbstractInfoColonne* LColonne = AMeta.FInfoCol;
  if (!LColonne)
    return;
  // A bottom row's number is its own, not a grid row's: it is never a title nor the creation row.
  const bool LBas = AMeta.FCadran == cBottom || AMeta.FCadran == cFooter;
  if (!LBas && FKltOptions.Contient(AvecCreation) && LRow == FFixedRows - 1) {
    AppliquerPoliceZoom();
    LColonne->DessinerCelluleCreation(LCol, LRow, R, S);
    return;
  }
  // A fixed row whose cell has an initialized record is drawn like data. Only fixed cells without
  // a record reach the title drawing at the end.
  if (LBas || LRow >= FFixedRows || AMeta.FInfosCell.Initialized()) {
    AppliquerPoliceZoom();
    if (!AMeta.FInfosCumul.Initialized) {
      DessinerCelluleNormale(AMeta, S);
      return;
    }
    TypeInfoCumul& I = AMeta.FInfosCumul;
    AMeta.FInfosCell.DefaultsProps(R, TPoint{LCol, LRow});
    TListKltDrawState LEtat = S;
    const bool LDernierNiveau = I.FLevel >= I.FLevelMax;
    // While capturing, the cell may have been built by InfosCellulePourExport without passing
    // through RemplirLigneZone, so its state is adjusted here from the grouping options or from
    // the record.
    if (CanvasSansHandle()) {
      if (!LDernierNiveau) {
        if (I.OptionsCumul.Contient(ocEditable))
          LEtat.Exclure(gdNotEditable);
        else
          LEtat.Inclure(gdNotEditable);
      } else if (AMeta.FInfosCell.NonEditable)
        LEtat.Inclure(gdNotEditable);
      LEtat.Exclure(gdFixed);
    }
    // The deepest level is the row of the article itself and is drawn as a normal cell. With
    // FLevelMax at 3, levels 1 and 2 are grouping rows and level 3 is not.
    if (LDernierNiveau) {
      DessinerCelluleNormale(AMeta, LEtat);
      return;
    }
    TypeInfosCell* LInfo = AMeta.FInfosCell.Initialized() ? &AMeta.FInfosCell : nullptr;
    if (I.DessinCumul == dcLigne || I.DessinCumul == dcLigneCustom || I.DessinCumul == dcTitre) {
      // The band is painted once across the list, from the last visible centre column (the
      // first column while capturing, which records only the text). A custom band is then
      // drawn by that column from the text's place on.
      const int32_t LDerniereCentre = AAxes.GetIndexCol(pcLeftCenter, vPartielle);
      const bool LCapture = CanvasSansHandle();
      if ((LCapture && LCol != 0) || (!LCapture && LCol != LDerniereCentre))
        return;
      // The band ignores the cell's own left and right: it goes from the end of the check column
      // to the end of the list.
      const TRect B = Rect(LargeurColonneCoche(), R.Top, AAxes.ListBoundaryX, R.Bottom);
      if (LCapture) {
        CapturerTexte(B, R, 0, I.Texte, {fsBold}, clBlack, clWhite);
        return;
      }
      const TColor LFond = I.AvecCouleurs ? CouleurFondCumul(LEtat, I.FLevel, FNombreNiveaux) : CouleurEtat(LEtat);
      TCanvas& LCanvas = GetCanvas();
      LCanvas.Brush().SetStyle(bsSolid);
      LCanvas.Brush().SetColor(LFond);
      LCanvas.FillRect(B);
      TRect LTexte = B;
      (void)DessinerFlecheCumul(LCanvas, AMeta.FNumeroArticle, B, I, LEtat, false);
      // The text starts after the last button if the row has any, otherwise at the offset given
      // for the row.
      LTexte.Left = I.BoutonsCumul.empty() ? DecalageTexteCumul(I, B) : DessinerBoutonsCumul(B, I, LEtat).Right;
      if (I.DessinCumul == dcTitre && !LInfo)
        DrawStdCell(LTexte, I.Texte, LEtat, taCenter, {fsBold}, CouleurTexteCumul(LEtat, I.FLevel, FNombreNiveaux), bsClear);
      else
        DessinerCelluleCumul(LTexte, I, LInfo, LEtat);
      if (I.DessinCumul == dcLigneCustom)
        LColonne->DessinerCumulPersonnalise(AMeta.FNumeroArticle, R, LTexte, LEtat, I);
      return;
    }
    if (I.FCelluleCumul == ccRepetition) {
      TRect LTexte = RectTexteCumul(LColonne, R, I);
      if (LInfo) {
        // 0 and clNone both count as no colour. A colour set by the record is kept.
        if (LInfo->FFontColor == 0 || LInfo->FFontColor == clNone)
          LInfo->FFontColor = Palette()[34];
        LInfo->FCellRect = LTexte;
      }
      // A repeated cell is drawn as not selected, whatever the selection of its row.
      LEtat.Exclure(gdSelected);
      if (LInfo)
        DessinerCelluleCumul(LTexte, I, LInfo, LEtat);
      else
        DrawShadeCell(LTexte, I.Texte, LEtat, taLeftJustify, {});
      if (I.DessinCumul == dcCustom)
        LColonne->DessinerCumulPersonnalise(AMeta.FNumeroArticle, R, R, LEtat, I);
      return;
    }
    if (!CanvasSansHandle()) {
      TCanvas& LCanvas = GetCanvas();
      LCanvas.Brush().SetStyle(bsSolid);
      LCanvas.Brush().SetColor(I.AvecCouleurs ? CouleurFondCumul(LEtat, I.FLevel, FNombreNiveaux) : CouleurEtat(LEtat));
      LCanvas.FillRect(R);
    }
    TRect LTexte = R;
    // The level's own cell, or the one the row names, carries the arrow and the buttons: their
    // places count from the row's left, which lies the drawn columns before this one further left.
    const int32_t LColonneFleche = I.CustomColIndex < 0 ? I.FLevel - 1 : I.CustomColIndex;
    // Without a named column the arrow goes by level: level 1 puts it in column 0, level 3 in
    // column 2. Nothing is drawn for it while capturing.
    if (LCol == LColonneFleche && !CanvasSansHandle()) {
      const TRect LLigne = Rect(R.Left - IndentationCumul(I, false), R.Top, R.Right, R.Bottom);
      (void)DessinerFlecheCumul(GetCanvas(), AMeta.FNumeroArticle, LLigne, I, LEtat, false);
      // The arrow and buttons may end before this cell begins, as they are placed from the row's
      // left. The max keeps the text inside the cell in that case.
      LTexte.Left = std::max(R.Left, I.BoutonsCumul.empty() ? DecalageTexteCumul(I, LLigne) : DessinerBoutonsCumul(LLigne, I, LEtat).Right);
    }
    DessinerCelluleCumul(LTexte, I, LInfo, LEtat);
    if (I.DessinCumul == dcCustom)
      LColonne->DessinerCumulPersonnalise(AMeta.FNumeroArticle, R, Rect(R.Right, R.Top, AAxes.ListBoundaryX, R.Bottom), LEtat, I);
    return;
  }
  AppliquerPoliceTitreZoom();
  DessinerCelluleTitreColonne(LColonne, LCol, LRow, R, S);
  // Only the last visible centre column gets the line at its right edge that shows it can be
  // resized. A fixed column starts as not allowed, and the panel may change the answer either way.
  if (LCol == AAxes.GetIndexCol(pcLeftCenter, vPartielle) && FOptions.Contient(goColSizing) && !CanvasSansHandle()) {
    bool LAutorise = LCol >= FFixedCols;
    if (FPanneauGrille)
      FPanneauGrille->AutoriserChangerTailleColonne(LCol, LAutorise);
    if (LAutorise) {
      TCanvas& LCanvas = GetCanvas();
      // A column partly out of view still shows its line: with a right edge at 820 in a list 800
      // wide, x is 799.
      const int32_t x = std::min(AAxes.ListWidth, R.Right) - 1;
      LCanvas.Pen().SetColor(FCouleurLignes);
      LCanvas.Pen().SetWidth(1);
      LCanvas.MoveTo(x, R.Top);
      LCanvas.LineTo(x, R.Bottom);
    }
  }
}

void TVarneListe::DessinerCelluleNormale(TMetaInfosCell& AMeta, TListKltDrawState AEtat)
{
  // Three cases in order: an initialized record is drawn; a column that answered but left the
  // record empty gets only its background; otherwise the column draws the cell itself.
  TRect R = AMeta.FCellRect;
  if (AMeta.FInfosCell.Initialized()) {
    AMeta.FInfosCell.FCellRect = R;
    DessinerInfosCellule(AMeta.FInfosCell, AEtat, false);
    return;
  }
  if (AMeta.FResultatGetInfosCell) {
    if (!CanvasSansHandle())
      FillStdCell(R, AEtat);
    return;
  }
  try {
    if (AMeta.FCadran != cCentral)
      AMeta.FInfoCol->DessinerFixedBottomRow(AMeta.FPositionCell.X, AMeta.FPositionCell.Y, R, AEtat);
    else
      AMeta.FInfoCol->DessinerCellule(AMeta.FPositionCell.X, AMeta.FPositionCell.Y, R, AEtat);
  } catch (const std::exception& E) {
    // The message is shown in the cell and the paint goes on with the next one. Anything not
    // derived from std::exception passes through to DessinerCelluleMeta.
    DessinerCelluleErreur(R, E.what());
  }
}

void TVarneListe::DessinerTitreColonne(TAbstractInfoColonne* AColonne, int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AEtat)
{
  (void)AEtat;
  if (AvecGroupes()) {
    TRect LRect = ARect;
    // The rectangle is asked by the column's 1-based position.
    const int32_t LId = CalculerRectTitre(AColonne->Nom, ACol + 1, LRect, ARow, true, true, AColonne);
    // A title row can hold a group spread over several columns: LRect then becomes the group's
    // rectangle, and its title and buttons replace the column's. With a zero id or an unknown
    // group, the column's own title is drawn in ARect, which has not been changed.
    if (LId != 0) {
      if (TGroupeColonne* LGroupe = GroupeParId(LId, ARow)) {
        LGroupe->PeintureOk = true;
        const TBoutonsTitre LBoutons{LGroupe->BtnPopup, LGroupe->BtnAction, LGroupe->BtnParametres};
        DessinerTitre(LRect, AColonne, LGroupe->Titre, LGroupe->Titre, LBoutons, true);
        return;
      }
    }
  }
  const TBoutonsTitre LBoutons{AColonne->BtnTitlePopupMenu(), AColonne->BtnTitleAction(), AColonne->BtnTitleParametre()};
  DessinerTitre(ARect, AColonne, AColonne->TitreLong, AColonne->TitreCourt, LBoutons, false);
}

void TVarneListe::DessinerTitre(const TRect& ARect, TAbstractInfoColonne* AColonne, const std::string& ATitreLong,
                                const std::string& ATitreCourt, const TBoutonsTitre& ABoutons, bool AModeGroupe)
{
  TRect R = ARect;
  const int32_t m = ValeurAuDPIZoomee(4);
  TPicTextPosition P = AColonne->GetTitrePicTxtPosition();
  // A button placed only when narrower than what is left of the title; shown once placed.
  const auto Placer = [&](TDrawControl* B, int32_t AX) {
    B->SetPosition(TPoint{AX, R.Top + (R.Height() - B->GetHeight()) / 2});
    B->SetVisible(true);
  };
  if (ABoutons.Popup || ABoutons.Action || ABoutons.Parametre) {
    // The buttons take the sides: the picture goes to the centre with the text.
    if (P == ptpLeftPicCenterTxt)
      P = ptpCenterPicRightTxt;
    else if (P == ptpRightPicCenterTxt)
      P = ptpCenterPicLeftTxt;
    // The empty title paints the background first, so that the buttons and then the content come
    // over it. That is why a title without text is not drawn again further down when it has
    // buttons.
    DrawTitle(R, "", "", false, clNone, clNone, clNone, {});
    // Each right button a small margin from what stands at its right.
    for (TDrawControl* B : {ABoutons.Parametre, ABoutons.Popup}) {
      if (!B)
        continue;
      R.Right -= ValeurAuDPIZoomee(3);
      if (B->GetWidth() < R.Width()) {
        Placer(B, R.Right - B->GetWidth());
        R.Right -= B->GetWidth();
      }
    }
    // The centre is only a first place: it makes the button visible and takes its width from the
    // content. Once the content is drawn, the button is moved next to it.
    if (TDrawControl* B = ABoutons.Action; B && B->GetWidth() < R.Width()) {
      Placer(B, R.Left + (R.Width() - B->GetWidth()) / 2);
      R.Left += B->GetWidth();
    }
  }

  // A: where the picture went, B: where the text went.
  TRectsImageTexte LRects;
  // The first kind of content found wins: picture, glyph, plain text, then shape. A group title
  // shows text only, even when the column has a picture. The cast gives null for a missing image
  // as well as for one of another type.
  if (auto* LImage = dynamic_cast<TVnPngImage*>(AColonne->GetImage()); !AModeGroupe && LImage)
    LRects = DrawPicTitle(R, LImage, P, ATitreLong, ATitreCourt);
  else if (!AModeGroupe && AColonne->GetGlyvoFontTitre().Initialized())
    LRects = DrawGlyvoFontTitle(R, AColonne->GetGlyvoFontTitre(), P, ATitreLong, ATitreCourt);
  else if (AModeGroupe || !AColonne->GetShapeInfosTitre().Initialized()) {
    if (!ATitreLong.empty() || !ATitreCourt.empty()) {
      const TCtrlColors& K = AColonne->ParametresCouleursTitre;
      if (!AModeGroupe && AColonne->TitrePersonnalise)
        LRects.RectTexte =
          DrawTitle(R, ATitreLong, ATitreCourt, true, K.FBorderColor, K.FFontColor, K.FBackgroundColor, AColonne->StylePolice);
      else
        LRects.RectTexte = DrawTitle(R, ATitreLong, ATitreCourt, false, clNone, clNone, clNone, {});
      // Text alone gives the same rectangle for both, so the placing of the buttons below needs no
      // special case for a title without picture.
      LRects.RectImage = LRects.RectTexte;
    } else if (!ABoutons.Popup && !ABoutons.Action && !ABoutons.Parametre)
      DrawTitle(R, "", "", false, clNone, clNone, clNone, {});
  } else
    LRects = DrawShapeTitle(R, AColonne->GetShapeInfosTitre(), P, ATitreLong, ATitreCourt);

  const TRect& A = LRects.RectImage;
  const TRect& B = LRects.RectTexte;
  // The action just left of the title content, never left of the cell.
  if (TDrawControl* LBouton = ABoutons.Action; LBouton && LBouton->GetVisible())
    LBouton->SetPosition(TPoint{std::max(ARect.Left, std::min(A.Left, B.Left) - LBouton->GetWidth() - m), LBouton->GetPosition().Y});
  // The popup just right of it, never over the parameter button.
  if (TDrawControl* LBouton = ABoutons.Popup; LBouton && LBouton->GetVisible()) {
    // g is the right end of the content. When both parts start inside the title it is the greater
    // of the two; otherwise the picture's, or the text's if the picture's rectangle ends at or
    // before the title's left.
    int32_t g = 0;
    if (A.Left > ARect.Left && B.Left > ARect.Left)
      g = std::max(A.Right, B.Right);
    else
      g = A.Right <= ARect.Left ? B.Right : A.Right;
    // R.Right is by now the left edge the popup received when it was placed, so the popup can only
    // move left from there, towards the content.
    LBouton->SetPosition(TPoint{std::min(R.Right, g + m), LBouton->GetPosition().Y});
  }
}

void TVarneListe::DessinerInfosCellule(TypeInfosCell& AInfo, TListKltDrawState AEtat, bool AFondCumul)
{
  TCanvas& LCanvas = GetCanvas();
  TRect R = AInfo.FCellRect;
  const bool LCapture = CanvasSansHandle();
  // Each part of a split cell is a record of its own and is drawn by the same method, with the
  // same state. The rectangle is read from the record, so it must be set before the call; the
  // whole cell keeps a single hint.
  if (AInfo.FDrawCell == dwSplittedCell) {
    DisposerCellulesScindees(R, AInfo);
    for (TypeInfosCell& LPartie : AInfo.FSplittedCells)
      DessinerInfosCellule(LPartie, AEtat, AFondCumul);
    AjouterZoneHint(AInfo.FHint, R, false);
    return;
  }
  auto* LExport = dynamic_cast<TCanvasExportCSV*>(&LCanvas);
  if (LCapture && LExport && LExport->GetModeExport() != meCSV && !AInfo.CustomExportCSV.empty()) {
    CapturerTexte(R, R, 0, AInfo.CustomExportCSV, AInfo.FFontStyle, AInfo.FFontColor, clWhite);
    return;
  }
  if (AEtat.Contient(gdDeactivate)) {
    DrawDeactivatedCell(R);
    return;
  }
  // 0 is taken as no colour, like clNone, so a record cannot ask for black through the value 0.
  // The custom background below follows the same rule.
  TColor LCouleurPolice = AInfo.FFontColor == 0 ? clNone : AInfo.FFontColor;
  TFontStyles LStyle = AInfo.FFontStyle;
  // On a grouping background the caller has already painted the cell, so nothing is filled here.
  // The text turns bold and, without a colour of its own, contrasts with the brush's current
  // colour, which the caller must have left on the background.
  if (AFondCumul) {
    LStyle.Inclure(fsBold);
    if (LCouleurPolice == clNone)
      LCouleurPolice = CouleurTexteContrastee(LCanvas.Brush().GetColor());
  } else if (!LCapture) {
    LCanvas.Brush().SetStyle(bsSolid);
    LCanvas.Brush().SetColor(AInfo.FCustomBkgColor != 0 ? AInfo.FCustomBkgColor : CouleurEtat(AEtat));
    LCanvas.FillRect(R);
    if (AEtat.Contient(gdFixed) && !AEtat.Contient(gdNotEditable))
      DrawFixedCell(R, "", AEtat);
  }
  // DessinerFondTotal has to stay the first operand: it is called for its drawing, whatever the
  // font colour. The total's text colour is used only if the record gave none.
  if (DessinerFondTotal(AInfo, R, AEtat) && LCouleurPolice == clNone) {
    TColor LFond, LTexte;
    CouleursTotal(AEtat, AInfo.FTotalStyle, LFond, LTexte);
    LCouleurPolice = LTexte;
  }
  if (AInfo.BrushHatch != cbhNot && !LCapture) {
    TGraphicsGDIPlus LGraphics(LCanvas);
    TCheminF LChemin;
    LChemin.Rectangle(
      TRectF{static_cast<double>(R.Left), static_cast<double>(R.Top), static_cast<double>(R.Width()), static_cast<double>(R.Height())});
    LGraphics.RemplirHachure(LChemin, AInfo.BrushHatch == cbhBDiagonal ? 3 : 5, CouleurARGB(AInfo.HatchColor), CouleurARGB(0, 0));
  }
  TRect LTexte = R;
  // The elements narrow LTexte to what they leave free. A centred group takes the place of the
  // content, and this exit comes before the font is changed, so there is nothing to restore.
  if (DessinerElementsCellule(AInfo, R, AEtat, LTexte))
    return;
  const std::string LPoliceAvant = LCanvas.Font().GetName();
  if (AInfo.FontName != fontDefault)
    LCanvas.Font().SetName(AInfo.FontName == fontChasseFixe ? "Courier New" : NomPoliceSkin);
  const TBrushStyle LBrosse = AFondCumul || !LCapture ? bsClear : bsSolid;
  DessinerContenuCellule(AInfo, R, LTexte, AEtat, LStyle, LCouleurPolice, LBrosse, AFondCumul);
  LCanvas.Font().SetName(LPoliceAvant.empty() ? "Arial" : LPoliceAvant);
  // A zero that the record asks to leave blank shows nothing, so its cell gets no hint either.
  const bool LZeroCache = (AInfo.FDrawCell == dwNombre || AInfo.FDrawCell == dwDuree || AInfo.FDrawCell == dwValTexte) &&
    AInfo.FValue == 0 && AInfo.FAffZero == azVide;
  if (!LZeroCache)
    AjouterZoneHint(AInfo.FHint, R, false);
}

bool TVarneListe::DessinerElementsCellule(TypeInfosCell& AInfo, const TRect& ARect, TListKltDrawState AEtat, TRect& ATexte)
{
  // Elements left, right and centred.
  const size_t n = AInfo.FLeftElementInfos.size() + AInfo.FRightElementInfos.size() + AInfo.FCenterElementInfos.size() +
    (AInfo.FDrawCell == dwDrawCtrl && AInfo.FLeftElementInfos.empty() && AInfo.FRightElementInfos.empty() &&
         AInfo.FCenterElementInfos.empty()
       ? 1
       : 0);
  // A cell made of one control alone counts as one element although the three lists are empty. It
  // goes through here without drawing and is drawn later by DessinerContenuCellule. The test also
  // protects the division by n.
  if (n > 0) {
    const int32_t g = static_cast<int32_t>(std::lround(2 * FRatioZoomX));
    // The width is shared equally, with a gap around each element: 100 pixels, 3 elements and gaps
    // of 2 give (100 - 8) / 3 = 30. One element on the left then moves the start of the text by 30
    // + 2 + 2 = 34.
    const int32_t w = static_cast<int32_t>((ARect.Width() - static_cast<int32_t>(n + 1) * g) / static_cast<int32_t>(n));
    // Left and right elements share the free width; only the centre group sits in glyph-box
    // slots.
    const int32_t LBoite = TailleStandardDrawControl(0);
    if (!AInfo.FLeftElementInfos.empty()) {
      DessinerElements(AInfo.FLeftElementInfos, Rect(ARect.Left + g, ARect.Top, ARect.Right, ARect.Bottom), 0, w, AEtat);
      ATexte.Left += static_cast<int32_t>(AInfo.FLeftElementInfos.size()) * (w + g) + g;
    }
    if (!AInfo.FRightElementInfos.empty()) {
      DessinerElements(AInfo.FRightElementInfos, Rect(ARect.Left, ARect.Top, ARect.Right - g, ARect.Bottom), 1, w, AEtat);
      ATexte.Right -= static_cast<int32_t>(AInfo.FRightElementInfos.size()) * (w + g) + g;
    }
    if (!AInfo.FCenterElementInfos.empty()) {
      const int32_t c = static_cast<int32_t>(AInfo.FCenterElementInfos.size());
      // The centred group is measured in fixed slots: 3 slots of 16 with gaps of 2 make 52, which
      // starts 24 pixels into a cell 100 wide.
      const int32_t LGroupe = c * LBoite + (c - 1) * g;
      DessinerElements(AInfo.FCenterElementInfos, Rect(ARect.Left + (ARect.Width() - LGroupe) / 2, ARect.Top, ARect.Right, ARect.Bottom), 0,
                       LBoite, AEtat);
      return true;
    }
  }
  return false;
}

void TVarneListe::DessinerContenuCellule(TypeInfosCell& AInfo, const TRect& ARect, const TRect& ATexte, TListKltDrawState AEtat,
                                         TFontStyles AStyle, TColor ACouleurPolice, TBrushStyle ABrosse, bool AFondCumul)
{
  switch (AInfo.FDrawCell) {
    case dwDefault:
    case dwPeriode:
    case dwCustom: break;
    case dwImage: {
      // A record without a resource name gives a null image; the text is passed on all the same.
      const TVnPngImage* LImage = AInfo.FNomRes.empty() ? nullptr : ImageEnCache(AInfo.FNomRes);
      const TRectsImageTexte LRes = DrawPicCell(ATexte, LImage, AEtat, AInfo.FSinglePicHAlign, AInfo.FVAlign, AInfo.FTexte,
                                                AInfo.FTxtHAlign, AStyle, ACouleurPolice, ABrosse);
      AjouterZoneHint(AInfo.FSingleElementInfo.FHintPng, LRes.RectImage, true);
      break;
    }
    case dwShapeTxt:
      DrawShapeCell(ATexte, AInfo.FSingleElementInfo.FInfoShape, AEtat, AInfo.FSinglePicHAlign, AInfo.FVAlign, AInfo.FTexte,
                    AInfo.FTxtHAlign, AStyle, ACouleurPolice, ABrosse);
      break;
    case dwGlyvoFont:
      DrawGlyvoFontCell(ATexte, AInfo.FSingleElementInfo.FInfoChar, AEtat, AInfo.FSinglePicHAlign, AInfo.FVAlign, AInfo.FTexte,
                        AInfo.FTxtHAlign, AStyle, ACouleurPolice, ABrosse);
      break;
    case dwHtml:
      // A document already prepared is drawn as it is; the text is used only when there is none.
      if (AInfo.FHtmlDoc)
        DrawStdHTMLCache(ATexte, AInfo.FHtmlDoc, AEtat, nullptr, AFondCumul);
      else
        DrawStdHTML(ATexte, AInfo.FTexte, AEtat, AFondCumul);
      break;
    case dwCoche: DrawStdCoche(ATexte, AInfo.FTypeCoche, AInfo.FCocheFille); break;
    case dwMail:
      // An address that is not well formed is written in red, whatever colour the record asks for.
      DrawStdCell(ATexte, AInfo.ToString(iceDefault), AEtat, AInfo.FTxtHAlign, AStyle,
                  TOutilsAdresseMail::SontCorrectementFormees(AInfo.FTexte) ? ACouleurPolice : TColor{0x0000FF}, ABrosse);
      break;
    case dwDrawCtrl: {
      // The single control is passed as a list of one, so it is sized and shown like the other
      // elements. It uses the whole cell less 4 pixels, not the text's rectangle.
      const std::vector<TElementInfo> LSeul{AInfo.FSingleElementInfo};
      const int32_t LLargeur = ARect.Width() - 4;
      DessinerElements(LSeul, ARect, AInfo.FSinglePicHAlign == taRightJustify ? 1 : 0, LLargeur, AEtat);
      break;
    }
    default: DrawStdCell(ATexte, AInfo.ToString(iceDefault), AEtat, AInfo.FTxtHAlign, AStyle, ACouleurPolice, ABrosse); break;
  }
}

void TVarneListe::DessinerElements(const std::vector<TElementInfo>& AElements, TRect ARect, int32_t ASens, int32_t ALargeur,
                                   TListKltDrawState AEtat)
{
  const int32_t g = static_cast<int32_t>(std::lround(2 * FRatioZoomX));
  // Direction 0 goes from the left edge to the right, otherwise from the right edge to the left,
  // so the first element of a right-hand list stands furthest right. With slots of 30 and gaps of
  // 2, 100 gives 100 to 130 then 132 to 162; going left from 198 gives 168 to 198 then 136 to 166.
  int32_t x = ASens == 0 ? ARect.Left : ARect.Right;
  for (const TElementInfo& E : AElements) {
    const TRect LCase = ASens == 0 ? Rect(x, ARect.Top, x + ALargeur, ARect.Bottom) : Rect(x - ALargeur, ARect.Top, x, ARect.Bottom);
    TRect LUtilise = LCase;
    switch (E.FKind) {
      case pkGlyvo: LUtilise = DrawGlyvoFontType(LCase, E.FInfoChar, AEtat, taCenter, E.FVAlign, clNone); break;
      case pkShapeGF: LUtilise = DrawShapeGlyvoFont(LCase, E.FInfoChar, E.FInfoShape, AEtat, taCenter, E.FVAlign); break;
      case pkShapeTxt:
        LUtilise = DrawShapeText(LCase, E.FInfoShape.FText, AEtat, E.FInfoShape.FShape, E.FInfoShape.Colors, E.FInfoShape.FPerimetre,
                                 taCenter, E.FVAlign);
        break;
      case pkPng: {
        const TVnPngImage* LImage = E.FText.empty() ? nullptr : ImageEnCache(E.FText);
        LUtilise =
          DessinerImageEtTexte(LCase, LImage, nullptr, nullptr, taCenter, E.FVAlign, AEtat, "", taLeftJustify, {}, clNone, bsClear, false)
            .RectImage;
        AjouterZoneHint(E.FHintPng, LUtilise, true);
        break;
      }
      case pkDrawCtrl:
        if (E.FDrawCtrl) {
          // A control that adjusts its width keeps its own if it is narrower than the slot;
          // otherwise it takes the slot's width. The height never exceeds the row's, and the
          // control stays against the side the list starts from.
          int32_t w = E.FDrawCtrl->GetAjusterLargeur() ? std::min(E.FDrawCtrl->GetWidth(), ALargeur) : ALargeur;
          const int32_t h = std::min(E.FDrawCtrl->GetHeight(), LCase.Height());
          const int32_t LGauche = ASens == 0 ? LCase.Left : LCase.Right - w;
          E.FDrawCtrl->SetBounds(LGauche, LCase.Top + (LCase.Height() - h) / 2, w, h);
          E.FDrawCtrl->SetVisible(true);
        }
        break;
      case pkEmpty: break;
    }
    // The step follows the slot, not what was drawn in it, so an empty element or a missing
    // control still keeps its place.
    x = ASens == 0 ? LCase.Right + g : LCase.Left - g;
  }
}

void TVarneListe::DessinerCelluleCumul(const TRect& ARect, const TypeInfoCumul& ACumul, TypeInfosCell* AInfo, TListKltDrawState AEtat)
{
  // An editable coloured cell gets its background from DrawEditableCumul, with no text when a
  // record is to be drawn over it, so that the text does not show twice. The record is then told
  // that its background is already painted.
  if (ACumul.OptionsCumul.Contient(ocEditable) && ACumul.AvecCouleurs && ACumul.FCelluleCumul != ccRepetition) {
    DrawEditableCumul(ARect, AInfo ? std::string() : ACumul.Texte, AEtat, taLeftJustify, ACumul.FLevel, FNombreNiveaux, {});
    if (AInfo) {
      AInfo->FCellRect = ARect;
      DessinerInfosCellule(*AInfo, AEtat, true);
    }
    return;
  }
  if (AInfo) {
    AInfo->FCellRect = ARect;
    // With colours the grouping background painted before is kept; without them the record fills
    // its own.
    DessinerInfosCellule(*AInfo, AEtat, ACumul.AvecCouleurs);
    return;
  }
  if (CanvasSansHandle())
    CapturerTexteAuPoint(ARect.Left, ARect.Top, ACumul.Texte, {}, clBlack, clWhite);
  else
    DrawStdCell(ARect, ACumul.Texte, AEtat, taLeftJustify, GetCanvas().Font().GetStyle(),
                ACumul.AvecCouleurs ? CouleurTexteCumul(AEtat, ACumul.FLevel, FNombreNiveaux) : clNone, bsClear);
}

std::string TVarneListe::NomCellule(const TListCoord& ACellule) const
{
  // The number counts data rows from 1: with 2 fixed rows, grid row 7 gives 6. A fixed row would
  // give 0 or less.
  return LettresColonne(ACellule.X) + std::to_string(ACellule.Y - FFixedRows + 1);
}

// ---- Capture of single cells --------------------------------------------------------------------

bool TVarneListe::CapturerTexteCellule(const TListCoord& ACellule, TCanvasExportCSV& ACapture, std::string& ATexte, int32_t& ALargeur)
{
  // The capture canvas takes the place of the grid's for this one drawing. It must be put back on
  // every way out, since it belongs to the caller and a later paint must not write into it.
  TCanvas* LAncien = std::exchange(FCanvasExport, &ACapture);
  bool LTrouve = false;
  try {
    if (FPanneauGrille)
      FPanneauGrille->DoSauverPointeurs();
    if (TMetaInfosCell* LMeta = MetaInfosCellule(ACellule)) {
      // A column that draws itself may read the current data, so the panel is first moved to the
      // cell's row. Its position was saved before and is restored after the drawing, even when the
      // cell was not found.
      if (FPanneauGrille)
        FPanneauGrille->DoAccederAuPremier(LMeta->FPositionCell);
      ACapture.PrepareNextCellExportCSV(LMeta->FCellRect);
      DessinerCelluleMeta(FStructPaint.FDrawInfo, *LMeta);
      LTrouve = true;
    }
    if (FPanneauGrille)
      FPanneauGrille->DoRestaurerPointeurs();
  } catch (...) {
    FCanvasExport = LAncien;
    throw;
  }
  FCanvasExport = LAncien;
  ATexte = ACapture.GetTexte();
  ALargeur = ACapture.GetWidth();
  return LTrouve;
}

void TVarneListe::InfosCellulePourExport(TypeInfosCell& AInfo, const TListKltDrawInfo& AAxes, const TListCoord& ACellule,
                                         TypeInfoCellExport AMode)
{
  TypeInfoCumul LCumul;
  TRect LRect;
  // The parser mode asks for the grouping information of the cell and may already receive a
  // record. It needs no place on screen, so LRect stays at its default; the other modes compute
  // it.
  if (AMode == iceParseur)
    InfosCumulCellule(ACellule.X, ACellule.Y, LCumul, AInfo);
  else {
    InfosCumulLigne(ACellule.Y, LCumul);
    LRect = CellRectAvecAxes(ACellule.X, ACellule.Y, AAxes, true);
  }
  if (!LCumul.Initialized || LCumul.FLevel >= LCumul.FLevelMax) {
    if (InfosCellule(ACellule.X, ACellule.Y, LRect, AInfo)) {
      // In a merged range only the first cell keeps its content: for columns 2 to 4, the records
      // of 3 and 4 are emptied, so that the text is not exported several times.
      if (DebutFusion(ACellule).X != ACellule.X)
        AInfo.Reinitialiser();
    } else if (TAbstractInfoColonne* LColonne = ACellule.X < FColonnesVisibles.Count() ? ColonneAffichee(ACellule.X) : nullptr) {
      // The column draws the cell itself: its painting, captured, gives the text.
      TCanvasExportCSV LCapture(FBitmap->Canvas(), MargeTexte(), EspacementImage(), meInfosCell);
      // LCapture is local to this branch. The former canvas is put back before it goes out of
      // scope, also when the drawing throws, or the grid would keep a pointer to a dead object.
      TCanvas* LAncien = std::exchange(FCanvasExport, &LCapture);
      // The cell is built apart from the paint structure, so the capture changes nothing in what
      // the last paint stored, and the cell need not be in view.
      TMetaInfosCell LIsolee;
      LIsolee.FInitialized = true;
      LIsolee.FInfosCumul = LCumul;
      LIsolee.FInfoCol = LColonne;
      LIsolee.AssignPosCellRect(ACellule.X, ACellule.Y, LRect);
      try {
        LCapture.PrepareNextCellExportCSV(LRect);
        DessinerCelluleMeta(AAxes, LIsolee);
      } catch (...) {
        FCanvasExport = LAncien;
        throw;
      }
      FCanvasExport = LAncien;
      const std::string LTexte = LCapture.GetTexte();
      // A cell that drew no text leaves the record as it was, instead of creating one with an
      // empty text.
      if (!LTexte.empty())
        AInfo.CreateDepuisTexte(LTexte);
    }
  } else if (AMode == iceParseur && !AInfo.Initialized())
    AInfo.CreateStd(LCumul.Texte, taLeftJustify, "");
  if (AMode == iceParseur)
    AInfo.PreparerTexteParseur();
  AInfo.DefaultsProps(LRect, TPoint{ACellule.X, ACellule.Y});
  AInfo.Level = LCumul.FLevel;
}
