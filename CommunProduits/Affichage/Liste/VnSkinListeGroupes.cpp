// Column groups: titles above runs of adjacent columns, and the merged rectangle in which a
// column's title or its group's title is drawn.

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Xi/XiIndex.h"
#include "Plateforme/Systeme/Unicode.h"

// Groups are kept in a flat list, and their merged title rectangles are worked out on demand from
// the current column widths and scroll position. The rest of the code serves grouping rows: it
// draws the expand arrow, expands or collapses one row, a whole level or everything, and finds
// where a cell's text sits once indentation and buttons are counted. Single-row and full expansion
// follow one path: capture the selection, let the list interface change its sort order, then have
// the grid resize, restore the selection and tell the panel. Resizing must come before the
// restore, because the selection is put back on the new rows.
int32_t TVarneListe::DeclarerGroupeColonnes(const std::string& ANomColonne, int32_t AID, int32_t ARow, const std::string& ATitre)
{
  if (TGroupeColonne* LGroupe = GroupeParId(AID, ARow)) {
    const int32_t LIndex = LGroupe->Index;
    // The columns are applied again only when Inclure reports true. The title passed for a group
    // that already exists is ignored: the one from its first declaration stays.
    if (LGroupe->NomsColonnes.Inclure(ANomColonne))
      AppliquerColonnes();
    return LIndex;
  }
  // The index given to the group is the list's size before the insertion, so it equals the
  // position returned below: with three groups present, both are 3.
  TGroupeColonne LGroupe = NouveauGroupe(AID, ARow, ATitre, static_cast<int32_t>(FGroupesColonnes.size()));
  (void)LGroupe.NomsColonnes.Inclure(ANomColonne);
  FGroupesColonnes.push_back(std::move(LGroupe));
  const int32_t LIndex = static_cast<int32_t>(FGroupesColonnes.size()) - 1;
  AppliquerColonnes();
  return LIndex;
}

// ARect comes in as the title cell of one column and is widened in place. AColonne is one-based,
// so the column's own index is AColonne - 1: for 4, the leftward walk starts at index 2 and the
// rightward one at index 4. The result is the group's ID, or 0 when groups are off or no group on
// this row holds the column; in that last case the rectangle may still grow vertically.
int32_t TVarneListe::CalculerRectTitre(const std::string& ANomColonne, int32_t AColonne, TRect& ARect, int32_t ARow, bool AFusionVerticale,
                                       bool AVisibleSeulement, TAbstractInfoColonne* AColonneInfo)
{
  if (!AvecGroupes())
    return 0;
  TListKltDrawInfo LAxes;
  CalcDrawInfo(LAxes, GetWidth(), GetHeight(), 0);
  const int32_t LLigne = LAxes.EffectiveHorzLineWidth;
  TGroupeColonne* LGroupe = nullptr;
  for (TGroupeColonne& G : FGroupesColonnes)
    if (G.Row == ARow && G.NomsColonnes.Contient(ANomColonne)) {
      LGroupe = &G;
      break;
    }

  if (!LGroupe) {
    // A title without a group on this row covers the empty group rows above it.
    const int32_t LTitres = LigneTitres();
    // -1 means that no group holds this column on any row down to the title row.
    int32_t LPlusBasse = -1;
    for (int32_t r = 0; r <= LTitres; ++r)
      for (const TGroupeColonne& G : FGroupesColonnes)
        if (G.Row == r && G.NomsColonnes.Contient(ANomColonne))
          LPlusBasse = std::max(LPlusBasse, r);
    // With ARow at 2 and a group on row 0, only row 1 is absorbed, and only if AFusionVerticale is
    // set; without any group, rows 1 and 0 are both absorbed. Requiring LPlusBasse to be above
    // ARow also ensures that the downward loop covers no group title of this column. Rows of zero
    // height are skipped together with their separator line.
    if ((AFusionVerticale || LPlusBasse < 0) && LPlusBasse < ARow) {
      const int32_t LLigneH = LAxes.EffectiveVertLineWidth;
      for (int32_t r = ARow - 1; r > LPlusBasse; --r)
        if (const int32_t h = GetRowHeights(r); h > 0)
          ARect.Top -= h + LLigneH;
      for (int32_t r = ARow + 1; r <= LTitres; ++r)
        if (const int32_t h = GetRowHeights(r); h > 0)
          ARect.Bottom += h + LLigneH;
    }
    return 0;
  }

  const int32_t LResultat = LGroupe->ID;
  const TypeEnsemble<std::string>& LNoms = LGroupe->NomsColonnes;
  const bool LColonneDroite = AColonneInfo && AColonneInfo->GetFixed();
  const int32_t e = AColonne - 1;
  const bool LFixe = e < FFixedCols;
  // Restricting to visible columns stops the merge at the last one shown completely; otherwise it
  // may run to the last column of the grid.
  const int32_t LDerniere = AVisibleSeulement ? LAxes.GetIndexCol(pcLeftCenter, vComplete) : FColCount - 1;
  const int32_t LDroitesPanneau = FPanneauGrille ? FPanneauGrille->NombreColonnesFixesDroite() : 0;

  if (!LColonneDroite) {
    // Each zone (fixed columns, scrollable columns) merges on its own.
    const int32_t LDebutZone = LFixe ? 0 : FFixedCols;
    const int32_t LFinZone = LFixe ? FFixedCols - 1 : LDerniere;
    // Columns scrolled out on the left still count here, so Left can go far beyond the visible
    // zone; it is brought back further down. A list breaker on this side closes the preceding run,
    // so its width is not added.
    for (int32_t c = e - 1; c >= LDebutZone; --c) {
      const TAbstractInfoColonne* LColonne = ColonneAffichee(c);
      if (!LColonne || !LNoms.Contient(LColonne->Nom) || LColonne->GetIsListBreaker())
        break;
      ARect.Left -= GetColWidths(c) + LLigne;
    }
    // In the scrollable zone the walk starts no earlier than LeftCol(), so columns hidden on the
    // left add nothing to the right edge. A breaker met here ends the run without adding its
    // width.
    for (int32_t c = LFixe ? AColonne : std::max(AColonne, LeftCol()); c <= LFinZone; ++c) {
      const TAbstractInfoColonne* LColonne = ColonneAffichee(c);
      if (!LColonne || !LNoms.Contient(LColonne->Nom))
        break;
      if (LColonne->GetIsListBreaker()) {
        ARect.Right -= 2 * FMargeSeparation;
        break;
      }
      ARect.Right += GetColWidths(c) + LLigne;
    }
  } else {
    // k stays at -1 when the panel does not list this column, and the walk below then does
    // nothing.
    int32_t k = -1;
    for (int32_t i = 0; i < LDroitesPanneau; ++i)
      if (FPanneauGrille->ColonneFixeDroite(i) == AColonneInfo)
        k = i;
    for (int32_t j = k - 1; j >= 0; --j) {
      const TAbstractInfoColonne* LColonne = FPanneauGrille->ColonneFixeDroite(j);
      if (!LColonne || !LNoms.Contient(LColonne->Nom))
        break;
      if (LColonne->GetIsListBreaker()) {
        ARect.Right -= 2 * FMargeSeparation;
        break;
      }
      ARect.Left -= LargeurColonneDroite(j);
    }
  }

  // The width the title needs: wrapped when the group row holds two lines.
  TCanvas& LCanvas = GetCanvas();
  const int32_t LMarge = MargeTexte();
  int32_t LContenu;
  if (GetRowHeights(ARow) > 2 * (FHauteurTexte + LMarge)) {
    // The width is held at zero or more because a narrow column can be smaller than its two
    // margins.
    const TRect LZone{0, 0, std::max(0, ARect.Width() - 2 * LMarge), GetRowHeights(ARow)};
    LContenu = TailleTexteMultiligneDPI(&LCanvas.Font(), LGroupe->Titre, LZone, DT_WORDBREAK | DT_CALCRECT, GetCurrentPPI()).cx;
  } else
    LContenu = TailleTexteDPI(&LCanvas.Font(), LGroupe->Titre, GetCurrentPPI()).cx;
  // The title's buttons are cell controls, measured once the grid hosts their kinds.

  // The title stays on screen as the view scrolls under it.
  int32_t LGaucheMin = 0;
  int32_t LDroiteZone = LAxes.ListBoundaryX;
  if (LColonneDroite) {
    const TAbstractInfoColonne* LPremiere = LDroitesPanneau > 0 ? FPanneauGrille->ColonneFixeDroite(0) : nullptr;
    LGaucheMin = LPremiere ? LPremiere->GetDisplayRect().Left : ARect.Left;
    LDroiteZone = std::max(LAxes.CoinFixeDroitX, AColonneInfo->GetDisplayRect().Right);
  } else if (FFixedCols > 0) {
    if (!LFixe && ARect.Right > LAxes.FixedBoundaryX) {
      LGaucheMin = LAxes.FixedBoundaryX;
      ARect.Left = std::max(ARect.Left, LGaucheMin);
    } else {
      LGaucheMin = ARect.Left;
      LDroiteZone = LAxes.FixedBoundaryX - LLigne;
    }
  }
  // The test assumes a centred title. With a rectangle from -200 to 100 and a text of 120, the
  // centre is -50 and the text would start at -110, so Left moves to LGaucheMin; if that is 0, the
  // title has 0 to 100. The centre is not recomputed before the right-hand test, and an odd width
  // puts its extra pixel on the right.
  const int32_t LCentre = (ARect.Left + ARect.Right) / 2;
  if (LCentre - LContenu / 2 < 0)
    ARect.Left = LGaucheMin;
  if (LCentre + (LContenu + 1) / 2 > ClientWidth())
    ARect.Right = std::min(ClientWidth(), LDroiteZone);
  // The group keeps the last rectangle computed, whichever of its columns asked for it.
  LGroupe->Rect = ARect;
  return LResultat;
}

// ---- Grouping rows: geometry of the arrow and the buttons ------------------------------------------

// ---- Grouping rows: drawing ---------------------------------------------------------------------

TRect TVarneListe::DessinerFlecheCumul(TCanvas& ACanvas, uint32_t AArticle, const TRect& ARect, const TypeInfoCumul& ACumul,
                                       TListKltDrawState AEtat, bool AChaud)
{
  const int32_t LIndentation = IndentationCumul(ACumul, true);
  if (ACumul.DessinCumul == dcTitre)
    return Rect(ARect.Left + LIndentation, ARect.Top, ARect.Left + LIndentation, ARect.Bottom);
  // This is the arrow's whole slot, up to where the text begins. It is returned even when no arrow
  // is drawn, so callers get the same layout either way.
  TRect LResultat = Rect(ARect.Left + LIndentation, ARect.Top, ARect.Left + DecalageTexteCumul(ACumul), ARect.Bottom);

  bool LDeploye = false, LDeployable = false, LDessine = false;
  const bool LDernierNiveau = ACumul.FLevel >= ACumul.FLevelMax;
  if (ArticleAvecFils(AArticle)) {
    LDeploye = ACumul.FEstDeploye;
    LDeployable = ACumul.EstDeployable();
    LDessine = true;
  } else if (!LDernierNiveau && ACumul.GestionFlecheSansFils != gfssInvisible) {
    // A row without children shows an arrow only above the last level, and it counts as expandable
    // only while its handling is gfssACalculer.
    LDeployable = ACumul.GestionFlecheSansFils == gfssACalculer;
    LDessine = true;
  }
  if (!LDessine || CanvasSansHandle())
    return LResultat;

  const bool LSelectionne = AEtat.Contient(gdSelected);
  TColor LStylo, LBrosse;
  // The order of the tests sets the priority: the hot state wins over expanded, then not
  // expandable, then selected.
  if (AChaud) {
    LStylo = Palette()[18];
    LBrosse = Palette()[17];
  } else if (LDeploye) {
    LBrosse = Palette()[13];
    LStylo = LSelectionne || CouleurPoliceAdaptee(AEtat, clBlack) == clWhite ? Palette()[16] : Palette()[14];
  } else if (!LDeployable) {
    LStylo = Palette()[20];
    LBrosse = Palette()[19];
  } else if (LSelectionne) {
    LStylo = Palette()[16];
    LBrosse = Palette()[15];
  } else {
    LStylo = Palette()[12];
    LBrosse = Palette()[11];
  }
  int32_t LTaille = TailleFlecheCumul(LDeploye);
  const TSize LForme = TailleFleche(LTaille, LDeploye ? 4 : 1);
  int32_t LGauche = ARect.Left + LIndentation;
  const int32_t LMarge = ValeurAuDPIZoomee(MargeCumul);
  int32_t LTop;
  // In a tall enough row the arrow is centred in a standard control box that is itself centred, so
  // its rounding follows the box. For a row of 30, a box of 17 and an arrow of 8, the offset is 6
  // + 4 = 10, where direct centring gives 11.
  if (ARect.Height() >= FTailleCaractere.cy + 2 * LMarge) {
    const int32_t LBoite = TailleStandardDrawControl(0);
    const int32_t LHaut = ARect.Top + (ARect.Height() - LBoite) / 2;
    LTop = LHaut + (LBoite - LForme.cy) / 2;
  } else
    LTop = ARect.Top + (ARect.Height() - LForme.cy) / 2;

  // The keyboard's place on a collapsed grouping row that is current but not selected.
  if (FMarqueBoutonClavier && Focused() && FStructPaint.FNbRowsVisible > 0 && FStructPaint.FNBColsVisible > 0 && !LDeploye &&
      FCurrent.Y >= FFixedRows && !FSelection.Contient(static_cast<uint32_t>(FCurrent.Y - FFixedRows + 1))) {
    // The current cell must belong to the very article being drawn, otherwise other collapsed rows
    // would take the keyboard colours too. The selection test above uses one-based data rows: with
    // two fixed rows, grid row 5 is row 4.
    const TMetaInfosCell* LMeta = MetaInfosCellule(FCurrent);
    if (LMeta && LMeta->FNumeroArticle == AArticle && LMeta->FInfosCumul.Initialized && !LMeta->FInfosCumul.FEstDeploye) {
      LStylo = CouleurBleue(false);
      LBrosse = CouleurBleue(true);
      // Shifting by two while adding four to the size keeps the larger arrow roughly centred on
      // the same spot. The returned rectangle does not change.
      LGauche -= 2;
      LTop -= 2;
      LTaille += 4;
    }
  }
  (void)DessinerFleche(ACanvas, LGauche, LTop, LTaille, LDeploye ? 4 : 1, LStylo, LBrosse);
  return LResultat;
}

// ---- Grouping rows: expansion -----------------------------------------------------------------------

bool TVarneListe::DeployerLigne(const TypeInfoCumul& ACumul, bool ADeployer)
{
  // Asking for the state the row already has returns false, like a refusal, so a false result does
  // not mean that the row is in the other state.
  if (ADeployer == ACumul.FEstDeploye || !ACumul.EstDeployable() || !FInterfaceurListe)
    return false;
  if (FPanneauGrille && FPanneauGrille->RechercheLignesAffichee())
    return false;
  TTableauCardinaux LArticles, LLignes;
  bool LLignesGardees = false;
  // Captured before the expansion, since row positions shift once children appear or disappear.
  CapturerSelection(LArticles, LLignesGardees, LLignes);
  const bool LReponse = FInterfaceurListe->DeployerLigne(ACumul.NumeroArticle, ADeployer, LLignesGardees, LLignes);
  if (LReponse)
    AppliquerDeploiement(ADeployer, ACumul.NumeroArticle, LArticles, LLignesGardees, LLignes);
  return LReponse;
}

void TVarneListe::DeployerTout(bool ADeployer)
{
  if (!FInterfaceurListe || !FInterfaceurListe->GetClassementTri())
    return;
  if (FPanneauGrille && FPanneauGrille->RechercheLignesAffichee())
    return;
  TTableauCardinaux LArticles, LLignes;
  bool LLignesGardees = false;
  CapturerSelection(LArticles, LLignesGardees, LLignes);
  // Article 0 tells the panel that no single row was the target.
  if (FInterfaceurListe->DeployerTout(ADeployer, LLignesGardees, LLignes))
    AppliquerDeploiement(ADeployer, 0, LArticles, LLignesGardees, LLignes);
}

// Levels are reached by collapsing everything, then expanding each row above the wanted level.
// Asking for the deepest level goes through DeployerTout and returns true whatever came of it;
// level 1 or less stops after the collapse and returns false.
bool TVarneListe::DeployerNiveau(int32_t ANiveau)
{
  if (ANiveau == FNombreNiveaux) {
    DeployerTout(true);
    return true;
  }
  DeployerTout(false);
  if (ANiveau <= 1 || !FInterfaceurListe)
    return false;
  bool LReponse = false;
  TIndexComparaison_* LOrdre = FInterfaceurListe->GetClassementTri();
  if (LOrdre && !(FPanneauGrille && FPanneauGrille->RechercheLignesAffichee())) {
    // The rows of levels 1 to ANiveau - 1: the first level, then each level's children.
    std::vector<uint32_t> LNiveau;
    // Ranks start at 1. Number 0 is skipped, and a row whose parent is 0 is a root.
    for (int32_t r = 1; r <= LOrdre->Nombre(); ++r) {
      const uint32_t n = LOrdre->NumeroAuRang(r);
      if (n != 0 && FInterfaceurListe->GetNumeroPere(n) == 0)
        LNiveau.push_back(n);
    }
    std::vector<uint32_t> LTous = LNiveau;
    // For ANiveau 3 the loop runs once: LTous holds the roots and their children, and expanding
    // both brings level 3 into view. A level beyond the real depth ends the loop early, when no
    // children are left.
    for (int32_t k = 2; k < ANiveau && !LNiveau.empty(); ++k) {
      std::vector<uint32_t> LSuivant;
      for (uint32_t n : LNiveau)
        for (uint32_t f : FInterfaceurListe->GetDescendants(n, true, true))
          LSuivant.push_back(f);
      // The copy must come before the move on the next line, which takes the contents of LSuivant.
      LTous.insert(LTous.end(), LSuivant.begin(), LSuivant.end());
      LNiveau = std::move(LSuivant);
    }
    bool LLignesGardees = false;
    TTableauCardinaux LLignes;
    LReponse = FInterfaceurListe->DeployerLignes(TTableauCardinaux(LTous), true, LLignesGardees, LLignes);
  }
  // This also runs when the row search blocked the expansion, so the row count is set from the
  // order in each case.
  if (LOrdre)
    DefinirNombreLignesEtLigneCourante(LOrdre->Nombre(), 1, 0);
  return LReponse;
}

void TVarneListe::AppliquerDeploiement(bool ADeployer, uint32_t AArticle, const TTableauCardinaux& AArticles, bool ALignesGardees,
                                       const TTableauCardinaux& ALignes)
{
  TIndexComparaison_* LOrdre = FInterfaceurListe ? FInterfaceurListe->GetClassementTri() : nullptr;
  // The order counts data rows only, so the fixed rows are added: 40 rows under 2 fixed ones make
  // 42. Without an order, only the fixed rows remain.
  ChangerTaille(FColCount, (LOrdre ? LOrdre->Nombre() : 0) + FFixedRows, false);
  // Kept row numbers are selected directly; otherwise the selection is found again from the
  // articles captured beforehand.
  if (ALignesGardees) {
    if (FInterfaceurListe && FInterfaceurListe->AvecReferencesLignes())
      FInterfaceurListe->MemoriserSelection(ALignes);
    AjouterSelectionLignes(ALignes);
  } else
    RestaurerSelection(AArticles);
  // Told last, so the panel sees the grid with its new size and selection.
  if (FPanneauGrille)
    FPanneauGrille->DoDeploiement(ADeployer, AArticle);
}

// ---- Text rectangles of cells ------------------------------------------------------------------------

TRect TVarneListe::RectTexteCellule(int32_t ACol, int32_t ARow, int32_t AMarge)
{
  TRect R = CellRect(ACol, ARow);
  TPlageFusion LPlage;
  // A merged range of several columns replaces the cell's own rectangle, even when ACol is not its
  // first column.
  if (FFusionCellules && PlageFusionnee(TListCoord::Create(ACol, ARow), LPlage, true) && LPlage.Fin > LPlage.Debut)
    R = LPlage.Rect;
  TypeInfoCumul LCumul;
  TypeInfosCell LInfo;
  if (ARow >= FFixedRows && InfosCumulCellule(ACol, ARow, LCumul, LInfo)) {
    if (LCumul.DessinCumul == dcCustom || LCumul.CustomIndentNegatif > 0) {
      R = RectTexteCumul(ColonneAffichee(ACol), R, LCumul);
      if (!LInfo.Initialized())
        R.Left += MargeTexte();
    } else if (!(ACol == 0 && FPremiereColonneCoche)) {
      const int32_t LDebutLigne = LargeurColonneCoche();
      // This position is counted from the start of the row, not from the cell. With buttons, the
      // text begins after the last one plus a gap.
      const int32_t LTexte = LDebutLigne +
        (LCumul.BoutonsCumul.empty() ? DecalageTexteCumul(LCumul) : FinBoutonsCumul(LCumul) + ValeurAuDPIZoomee(EcartApresBoutonsCumul));
      // These kinds draw their text across the row, so the rectangle runs to the list's edge
      // whatever column was asked for.
      if (LCumul.DessinCumul == dcLigne || LCumul.DessinCumul == dcLigneCustom || LCumul.DessinCumul == dcTitre) {
        TListKltDrawInfo LAxes;
        CalculerAxes(LAxes);
        R = Rect(LTexte, R.Top, LAxes.ListBoundaryX, R.Bottom);
      } else if (LTexte > R.Left && LTexte < R.Right)
        R.Left = LTexte;
    }
  }
  // One line of text inside the margins, centred in the cell's height.
  R.Left += AMarge;
  // A cell narrower than its margins gives an empty width, not a negative one.
  R.Right = std::max(R.Left, R.Right - AMarge);
  const int32_t LLigne = FHauteurTexte + 2 * AMarge;
  // With a text height of 14 and a margin of 3, the line takes 20; in a cell of 40 the top moves
  // down by 10. Shorter cells keep their full height.
  if (FHauteurTexte > 0 && R.Height() > LLigne) {
    R.Top += (R.Height() - LLigne) / 2;
    R.Bottom = R.Top + LLigne;
  }
  return R;
}

TRect TVarneListe::RectTexteAuCentre(const TRect& ARect)
{
  // The centre identifies the cell, which avoids the ambiguity of edges shared with neighbours.
  // When no cell lies there, the rectangle is returned as it came.
  const TListCoord LCellule = MouseCoord((ARect.Left + ARect.Right) / 2, (ARect.Top + ARect.Bottom) / 2);
  if (LCellule.X < 0 || LCellule.Y < 0)
    return ARect;
  return RectTexteCellule(LCellule.X, LCellule.Y, MargeTexte());
}
