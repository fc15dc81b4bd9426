// The grid's mouse: the press, the release and the move, with the sizing and moving of rows and
// columns, the selection by mouse, grouping rows, mail and link cells, and the hand-over of each
// gesture to the panel.

#include <algorithm>
#include <cstdio>

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Threads/FileSynchronisations.h"

// ---- The press prelude ------------------------------------------------------------------------------

bool TVarneListe::PrendreFocusAppui()
{
  (void)DonnerFocusSiPossible(this);
  // The answer comes from the real focus state and not from the attempt's result, since code run
  // by a focus change can send the focus elsewhere.
  return Focused();
}

bool TVarneListe::PreparerAppui(int32_t AX, int32_t AY)
{
  // These flags are reset before any return: TerminerGeste and MouseUp read them at the release,
  // and a value left by an earlier gesture would be taken for this one.
  FDeplace = false;
  FRedimensionne = false;
  if (FEditionEnCours) {
    (void)PrendreFocusAppui();
    // While an entry is open, the press does no more than ask for the focus. False makes MouseDown
    // stop before any selection.
    return false;
  }
  TerminerRecherche();
  // The value -1 means that no cell has been crossed yet in this press; EtendreSelectionGlissee
  // tests it.
  FDerniereCelluleGlisse = TListCoord::Create(-1, -1);
  FPointMouseDown = TPoint{AX, AY};
  if (PrendreFocusAppui())
    return true;
  (void)ReleaseCapture();
  // Without the focus the press is abandoned, and the mouse capture is given back so that no drag
  // follows from it.
  return false;
}

// ---- Selection by mouse -------------------------------------------------------------------------------

bool TVarneListe::SelectionnerCelluleSouris(const TListCoord& ACellule, TShiftState AShift)
{
  // False tells AppuiGauche that the press is not on a selectable area, which lets it try the
  // creation row and then a row or column move.
  if (ACellule.Y < FFixedRows || (ACellule.X < FFixedCols && !FKltOptions.Contient(AvecSelectionFixedCol)))
    return false;
  DefinirCourante(ACellule.X, ACellule.Y);
  const bool LMulti = FKltOptions.Contient(AvecMultiSelec);
  if (!FOptions.Contient(goCellSelect)) {
    const uint32_t LLigne = static_cast<uint32_t>(ACellule.Y - FFixedRows + 1);
    const bool LSelectionnee = FSelection.Contient(LLigne);
    // Shift extends and Ctrl toggles. Without AvecMultiSelec, Ctrl can only remove the row already
    // selected; on another row it acts as a plain press. With AvecDragMulti, a plain press on a
    // selected row keeps the whole set so that it can be dragged, and ActionsRelachement reduces
    // it to that row if the mouse is released in place.
    if (AShift.Contient(ssShift) && LMulti)
      EtendreSelectionLignes(ACellule);
    else if (AShift.Contient(ssCtrl) && (LMulti || LSelectionnee)) {
      FEtatCreation = 0;
      TypeEnsemble<uint32_t> LNouvelle = FSelection;
      if (LSelectionnee)
        (void)LNouvelle.Exclure(LLigne);
      else if (EstSelectionnableRequete(ACellule, false)) {
        (void)LNouvelle.Inclure(LLigne);
        // Only a row that is added becomes the anchor; removing one leaves the anchor where it
        // was.
        FSelectionGrille.DefinirAncre(LLigne);
      }
      DefinirSelectionLignes(LNouvelle);
    } else if (!(FKltOptions.Contient(AvecDragMulti) && LSelectionnee))
      SelectionnerLigneSeule(ACellule);
    // True even when the row was refused: the press did fall on a data row, so the caller must not
    // start a move.
    return true;
  }
  // The list holds start cells of merged blocks, so the lookup has to use the start cell as well.
  const TListCoord LCellule = DebutFusion(ACellule);
  const bool LDansListe = CelluleDansCoordonnees(FSelectionGrille.Cellules(), LCellule);
  if (LMulti) {
    if (AShift.Contient(ssShift)) {
      if (FSelectionGrille.Cellules().empty())
        SelectionnerCelluleSeule(LCellule);
      else
        SelectionnerPlageCellules(FSelectionGrille.Cellules().front(), LCellule);
    } else if (AShift.Contient(ssCtrl)) {
      // Ctrl takes a listed cell out and appends one that is not. A refused cell returns at once,
      // without a notification, since nothing changed.
      if (LDansListe)
        std::erase(FSelectionGrille.Cellules(), LCellule);
      else if (EstSelectionnableRequete(LCellule, true))
        FSelectionGrille.Cellules().push_back(LCellule);
      else
        return true;
      NotifierSelectionPanneau();
    } else if (!(FKltOptions.Contient(AvecDragMulti) && LDansListe))
      SelectionnerCelluleSeule(LCellule);
  } else if (AShift.Contient(ssCtrl)) {
    // With single selection, Ctrl empties the list whatever cell is pressed.
    FSelectionGrille.Cellules().clear();
    NotifierSelectionPanneau();
  } else
    SelectionnerCelluleSeule(LCellule);
  return true;
}

// ---- Press --------------------------------------------------------------------------------------------

bool TVarneListe::ClicActionEdition(const TListCoord& ACellule, TMouseButton AButton, TShiftState AShift)
{
  const bool LDouble = AShift.Contient(ssDouble);
  TAbstractInfoColonne* LColonne = ColonneAffichee(ACellule.X);
  if (!LColonne)
    return LDouble;
  // The number starts at 0 and the lookup's result is ignored, so a row that yields no article is
  // passed on as 0.
  uint32_t LArticle = 0;
  (void)ArticleDeLigne(ACellule.Y, LArticle, false);
  // With aeClick the second press of a double click is refused, so the entry is not started twice.
  // With aeDblClick the button is not tested.
  switch (LColonne->GetActionEdition(LArticle, ACellule.Y)) {
    case aeDblClick: return LDouble;
    case aeClick: return AButton == mbLeft && !LDouble;
    default: return false;
  }
}

void TVarneListe::DoubleClicCellulesFixes(int32_t AX, int32_t AY)
{
  // Zone 0 is the central area, which has nothing to do here. Zones 1, 2 and 3 are the right,
  // bottom and footer cells, as in CadranDeZone.
  const int32_t LZone = ZonePoint(TPoint{AX, AY});
  if (LZone == 0)
    return;
  TMetaInfosCell* LMeta = nullptr;
  bool LBas = false;
  if (LZone >= 2) {
    LMeta = MetaInfosCellAuPoint(TPoint{AX, AY}, LZone == 2 ? cBottom : cFooter);
    LBas = LMeta && LMeta->FInfoCol;
  }
  // A point in a bottom zone whose cell has no column descriptor gets a second try as a right-hand
  // cell before the double click is dropped.
  if (!LBas) {
    LMeta = MetaInfosCellAuPoint(TPoint{AX, AY}, cRight);
    if (!LMeta || !LMeta->FInfoCol)
      return;
  }
  // The descriptor's own handling may raise: the frame never stays behind it.
  AfficherCadreEditionRect(LMeta->FPositionCell, LMeta->FCellRect);
  try {
    if (LBas)
      LMeta->FInfoCol->DoubleClickFixedBottomRow(LMeta->FPositionCell.X, LMeta->FPositionCell.Y);
    else {
      TypeToucheDeValidation LTouche = tvAucune;
      bool LContinuer = false;
      LMeta->FInfoCol->AppliquerProcedureEdition(LMeta->FPositionCell.X, LMeta->FPositionCell.Y, LTouche, LContinuer);
      Invalidate();
    }
  } catch (...) {
    // The frame is removed before the exception goes on; the normal path does the same after the
    // try block.
    MasquerCadreEditionEtInvalider();
    throw;
  }
  MasquerCadreEditionEtInvalider();
}

bool TVarneListe::DemarrerDeplacement(TMouseButton AButton, const TListCoord& ACellule)
{
  if (AButton != mbLeft)
    return false;
  TListKltDrawInfo LAxes;
  CalcDrawInfo(LAxes, GetWidth(), GetHeight(), 0);
  // A fixed column beside the data grips a row, and a fixed row above the data grips a column. The
  // corner where both are fixed meets neither test and starts nothing.
  if (ACellule.Y >= FFixedRows && ACellule.X < FFixedCols && FOptions.Contient(goRowMoving)) {
    const TRect LCellule = CellRect(ACellule.X, ACellule.Y);
    FEtatSouris = SourisDeplacementLigne;
    // Equal ends mean that nothing has moved yet: TerminerGeste commits only when FMoveFrom and
    // FMoveTo differ.
    FMoveFrom = FMoveTo = ACellule.Y;
    // The rectangle spans the client width and includes the grid line under the row, so the marker
    // covers the row with its border.
    FRectDeplacement = TRect{0, LCellule.Top, ClientWidth(), LCellule.Bottom + LAxes.EffectiveHorzLineWidth};
    return true;
  }
  if (ACellule.Y < FFixedRows && ACellule.X >= FFixedCols && FOptions.Contient(goColMoving) &&
      (!FPanneauGrille || FPanneauGrille->DoAutoriserDeplacementColonne(ACellule.X, ACellule.X))) {
    const TRect LCellule = CellRect(ACellule.X, ACellule.Y);
    FEtatSouris = SourisDeplacementColonne;
    FMoveFrom = FMoveTo = ACellule.X;
    FRectDeplacement = TRect{LCellule.Left, 0, LCellule.Right + LAxes.EffectiveVertLineWidth, ClientHeight()};
    return true;
  }
  return false;
}

void TVarneListe::RemettreAppuiPanneau(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  if (!FPanneauGrille)
    return;
  // The panel's handler may raise: a press never fails because of it.
  try {
    // Only exceptions derived from std::exception are absorbed; any other type still leaves the
    // press.
    FPanneauGrille->GrilleMouseDown(AButton, AShift, X, Y);
  } catch (const std::exception&) {}
}

void TVarneListe::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  (void)LibererControleCapture();
  FControleCapture = nullptr;
  FermerNotification();
  if (FMarqueBoutonClavier) {
    FMarqueBoutonClavier = false;
    Invalidate();
  }
  // Controls and HTML inputs come first: a press that belongs to one of them must reach neither
  // the panel's handlers nor the selection.
  if (AppuiSurControle(AButton, AShift, X, Y) || EstSurSaisieHtml(X, Y))
    return;
  if (FPanneauGrille && FPanneauGrille->FermerRechercheVide())
    return;
  if (FPanneauGrille)
    FPanneauGrille->GrilleAvantMouseDown(AButton, AShift, X, Y);
  // A false answer ends the press here, after GrilleAvantMouseDown but without GrilleMouseDown.
  if (!PreparerAppui(X, Y))
    return;
  FEtatCreation = 0;
  if (AShift.Contient(ssDouble))
    DoubleClicCellulesFixes(X, Y);

  if (AButton == mbLeft) {
    // False means that AppuiGauche has finished the press itself, handing it to the panel where
    // needed. Going on would notify the panel a second time.
    if (!AppuiGauche(AButton, AShift, X, Y))
      return;
  } else if (AButton == mbRight && FSelectionParClicDroit) {
    const TListCoord LCellule = MouseCoord(X, Y);
    if (LCellule.X >= 0 && LCellule.Y >= FFixedRows) {
      // A right press on something already selected keeps the whole selection, so the context menu
      // applies to it. Elsewhere it selects the cell pressed, which PointMenuContextuel then finds
      // selected.
      if (!FOptions.Contient(goCellSelect)) {
        if (!FSelection.Contient(static_cast<uint32_t>(LCellule.Y - FFixedRows + 1)))
          SelectionnerLigneSeule(LCellule);
      } else if (!CelluleDansCoordonnees(FSelectionGrille.Cellules(), DebutFusion(LCellule)))
        SelectionnerCelluleSeule(DebutFusion(LCellule));
    }
  }
  (void)PrendreFocusAppui();
  // The panel hears of the press after the selection has changed, so its handler reads the new
  // state.
  RemettreAppuiPanneau(AButton, AShift, X, Y);
  FSurvol.OublierCellule();
}

bool TVarneListe::AppuiSurControle(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  // A press on a cell's control is the control's alone: no selection, no event of the panel.
  // The cursor last showed a border: the press sizes, whatever control lies beside it.
  const bool LBordure = FEtatSurvolSouris >= RedimLigne && FEtatSurvolSouris <= SourisDeplacementColonne;
  // On a border the sizing wins over a control, and the spreadsheet mode gives its controls no
  // press.
  if (LBordure || (FPanneauGrille && FPanneauGrille->ModeTableur()))
    return false;
  // The window may have moved on the screen since the last press, so the controls get its present
  // origin before the press reaches one of them.
  const TPoint LOrigine = ClientToScreen(TPoint{0, 0});
  for (std::vector<TDrawControl*>& LListe : FDrawControls)
    for (TDrawControl* LControle : LListe)
      if (LControle)
        LControle->SetDecalageHote(LOrigine);
  TDrawControl* LControle = ControleSouris(X, Y);
  if (!LControle)
    return false;
  (void)PreparerAppui(X, Y);
  // Another button on a control is swallowed: the result is true, so the grid ignores the press,
  // but the control does not receive it.
  if (AButton == mbLeft) {
    LControle->MouseDown(AShift, X, Y);
    // A control that asks for the capture receives the following moves alone, and is let go when
    // the mouse is released or the focus leaves.
    if (LControle->VeutCapture())
      FControleCapture = LControle;
  }
  return true;
}

bool TVarneListe::AppuiGauche(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  uint8_t LEtat = RedimAucun;
  int32_t LNumero = 0, LPosition = 0;
  EtatRedimensionnement(X, Y, LEtat, LNumero, LPosition);
  // Sizing is decided before the cell under the pointer is looked at, and the panel is not told of
  // such a press.
  if (LEtat != RedimAucun) {
    FEtatSouris = LEtat;
    // FSizingCol holds the number of the row when the state is RedimLigne, and that of the column
    // when it is RedimColonne.
    FSizingCol = LNumero;
    FSizingPos = LPosition;
    return false;
  }
  const TListCoord LCellule = MouseCoord(X, Y);
  // Outside the cells there is nothing to select, but the panel still receives the press. This is
  // done here because false makes MouseDown skip its own call.
  if (LCellule.X < 0 || LCellule.Y < 0) {
    RemettreAppuiPanneau(AButton, AShift, X, Y);
    return false;
  }
  // A check box column toggles at once, whatever the selection; the key that ended the entry
  // does not matter, only that the entry was allowed.
  if (FPremiereColonneCoche && LCellule.X == 0 && !(FKltOptions.Contient(AvecCreation) && LCellule.Y == FFixedRows - 1)) {
    (void)EditerCellule(LCellule);
    // If the entry was not granted, the press goes on as an ordinary one on that cell.
    if (FEditionAccordee)
      return false;
  }
  TypeInfoCumul LCumul;
  if (LCellule.Y >= FFixedRows && InfosCumulLigne(LCellule.Y, LCumul) && LCumul.Initialized &&
      !AppuiLigneCumul(AButton, AShift, X, Y, LCellule, LCumul))
    return false;
  const bool LModificateur = AShift.Contient(ssShift) || AShift.Contient(ssCtrl) || AShift.Contient(ssAlt);
  // The cases run in order of priority: entry by click, selection, creation row, then a move. The
  // last two are reached only when SelectionnerCelluleSouris refused the cell, so with 2 fixed
  // rows a press on row 1, the creation row, gets there. Shift, Ctrl and Alt keep the press out of
  // the entry case.
  if (FKltOptions.Contient(AvecModification) && FEditionAuClic && !LModificateur && LCellule.Y >= FFixedRows &&
      ClicActionEdition(LCellule, AButton, AShift)) {
    if (FOptions.Contient(goCellSelect))
      SelectionnerCelluleSeule(DebutFusion(LCellule));
    else if (!FSelection.Contient(static_cast<uint32_t>(LCellule.Y - FFixedRows + 1)))
      SelectionnerLigneSeule(LCellule);
    (void)EditerCelluleDepuis(LCellule, 1, X, Y);
  } else if (SelectionnerCelluleSouris(LCellule, AShift)) {
    // This arms a drag without starting it. AvecDragDrop is tested first, so with both options set
    // the press arms a move and not a deletion.
    if (!GetComponentState().Contient(csDesigning)) {
      if (FKltOptions.Contient(AvecDragDrop))
        FEtatCreation = GlisserDeplacementArme;
      else if (FEditionAuClic && FKltOptions.Contient(AvecSuppression))
        FEtatCreation = GlisserSuppressionArme;
    }
  } else if (FKltOptions.Contient(AvecCreation) && LCellule.Y == FFixedRows - 1 && FEditionAuClic)
    ClicLigneCreation(LCellule.X);
  else
    (void)DemarrerDeplacement(AButton, LCellule);
  return true;
}

bool TVarneListe::AppuiLigneCumul(TMouseButton AButton, TShiftState AShift, int X, int Y, const TListCoord& ACellule,
                                  const TypeInfoCumul& ACumul)
{
  TypeBoutonCumul LGenre{};
  const bool LSurFleche = EstSurFlecheCumul(ACumul, X);
  // The press on a grouping button only informs the panel; the click itself is given on release,
  // in ClicCumulRelache.
  if (BoutonCumulEn(ACumul, X, LGenre) >= 0) {
    RemettreAppuiPanneau(AButton, AShift, X, Y);
    return false;
  }
  // A double press toggles the group unless the row takes an entry. The arrow is left out because
  // ClicCumulRelache toggles it on each release, and acting here as well would undo that.
  if (AShift.Contient(ssDouble) && ACumul.OptionsCumul.Contient(ocDeployable) && !ACumul.OptionsCumul.Contient(ocEditable) && !LSurFleche) {
    (void)DeployerLigne(ACumul, !ACumul.FEstDeploye);
    RemettreAppuiPanneau(AButton, AShift, X, Y);
    return false;
  }
  if (!LSurFleche && ClicActionEdition(ACellule, AButton, AShift)) {
    // Only a detail row or a grouping row made for it takes an entry; a repeated cell belongs
    // to the row above.
    if ((ACumul.FLevel == ACumul.FLevelMax && ACumul.FCelluleCumul != ccRepetition) || ACumul.OptionsCumul.Contient(ocEditable)) {
      (void)EditerCelluleDepuis(ACellule, 1, X, Y);
      (void)PrendreFocusAppui();
      RemettreAppuiPanneau(AButton, AShift, X, Y);
    }
    // False also when no entry was opened, so a cell that reacts to this click is not selected by
    // it.
    return false;
  }
  if (!ACumul.OptionsCumul.Contient(ocSelectionnable) || LSurFleche) {
    RemettreAppuiPanneau(AButton, AShift, X, Y);
    return false;
  }
  return true;
}

namespace
{
// Where an item at APosition goes when the item at ADe moves to AVers: the moved one to AVers,
// those between shifting by one towards the vacated place.
int32_t PositionApresDeplacement(int32_t APosition, int32_t ADe, int32_t AVers)
{
  // Moving 2 to 5 sends 2 to 5, 3 to 2 and 5 to 4, while 6 stays. Moving 5 to 2 sends 5 to 2, 2 to
  // 3 and 4 to 5, while 1 stays.
  if (APosition == ADe)
    return AVers;
  if (ADe < AVers && APosition > ADe && APosition <= AVers)
    return APosition - 1;
  if (ADe > AVers && APosition >= AVers && APosition < ADe)
    return APosition + 1;
  return APosition;
}
}  // namespace

// ---- Release ------------------------------------------------------------------------------------------

std::string TVarneListe::AdresseCourriel(const std::string& ATexte)
{
  // Only the characters of a bare address stay as they are: "?", "&", "%" or a line break
  // would let a cell's text add fields, recipients or attachments to the message.
  std::string LAdresse = "mailto:";
  // The bytes are read as unsigned: a signed negative value would print as eight hexadecimal
  // digits instead of two.
  for (unsigned char c : ATexte) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
        c == '@')
      LAdresse += static_cast<char>(c);
    else {
      // Four characters hold the percent sign, two digits and the final zero. A space gives %20,
      // and a letter stored as the two bytes C3 A9 gives %C3%A9.
      char LCode[4];
      std::snprintf(LCode, sizeof LCode, "%%%02X", c);
      LAdresse += LCode;
    }
  }
  return LAdresse;
}

void TVarneListe::OuvrirAdresse(const std::string& AAdresse) { OuvrirURL(AAdresse); }

bool TVarneListe::TerminerGeste()
{
  TListKltDrawInfo LAxes;
  CalcDrawInfo(LAxes, GetWidth(), GetHeight(), 0);
  // True means that the release belonged to a sizing or a move, even one that changed nothing, and
  // ActionsRelachement then does no more.
  switch (FEtatSouris) {
    case RedimColonne: {
      if (!PointAppuiConnu() || !FRedimensionne)
        return true;
      const int32_t LLigne = LAxes.EffectiveVertLineWidth;
      // LGauche becomes the left edge of the sized column: fixed columns are summed from 0,
      // scrolled ones from the fixed boundary and LeftCol(). With a boundary at 50, two columns of
      // 80 and 60 before it and lines of 1, the edge is 50 + 81 + 61 = 192, so a release at 300
      // sets a width of 108.
      int32_t LGauche = 0;
      if (FSizingCol < FFixedCols) {
        for (int32_t c = 0; c < FSizingCol; ++c)
          LGauche += GetColWidths(c) + LLigne;
      } else {
        LGauche = LAxes.FixedBoundaryX;
        for (int32_t c = LeftCol(); c < FSizingCol; ++c)
          LGauche += GetColWidths(c) + LLigne;
      }
      // A result of 1 or less is ignored, so a drag past the left edge leaves the width unchanged.
      if (FSizingPos - LGauche > 1)
        SetColWidths(FSizingCol, FSizingPos - LGauche);
      return true;
    }
    case RedimLigne: {
      if (!PointAppuiConnu() || !FRedimensionne)
        return true;
      const int32_t LLigne = LAxes.EffectiveHorzLineWidth;
      int32_t LHaut = 0;
      if (FSizingCol < FFixedRows) {
        for (int32_t r = 0; r < FSizingCol; ++r)
          LHaut += GetRowHeights(r) + LLigne;
      } else {
        LHaut = LAxes.FixedBoundaryY;
        // A hidden row has height 0 and takes no grid line either; counting its line would push
        // the edge too far down.
        for (int32_t r = TopRow(); r < FSizingCol; ++r)
          if (const int32_t h = GetRowHeights(r); h > 0)
            LHaut += h + LLigne;
      }
      if (FSizingPos - LHaut > 1)
        SetRowHeights(FSizingCol, FSizingPos - LHaut);
      return true;
    }
    case SourisDeplacementColonne:
      if (FMoveFrom != FMoveTo) {
        // DeplacerDimension receives the indexes shifted by one: moving column 2 to 5 passes 3 and
        // 6. The widths and the current column are updated before ColonneDeplacee tells the panel,
        // which then sees them in step.
        DeplacerDimension(FColWidths, FMoveFrom + 1, FMoveTo + 1);
        FCurrent.X = PositionApresDeplacement(FCurrent.X, FMoveFrom, FMoveTo);
        ColonneDeplacee(FMoveFrom, FMoveTo);
      }
      return true;
    case SourisDeplacementLigne:
      if (FMoveFrom != FMoveTo) {
        // An empty FRowHeights means there are no individual heights to carry along with the row.
        if (!FRowHeights.empty()) {
          DeplacerDimension(FRowHeights, FMoveFrom + 1, FMoveTo + 1);
          RowHeightsChanged();
        }
        FCurrent.Y = PositionApresDeplacement(FCurrent.Y, FMoveFrom, FMoveTo);
        LigneDeplacee(FMoveFrom, FMoveTo);
      }
      return true;
    default: return false;
  }
}

void TVarneListe::ActionsRelachement(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  if (TerminerGeste())
    return;
  const TListCoord LCellule = MouseCoord(X, Y);
  // Releases in the bottom and footer zones, or while a drag is starting, do none of the cell
  // actions below.
  if (ZonePoint(TPoint{X, Y}) >= 2 || FGlisserEnDemarrage)
    return;
  const bool LSurPlace = DansZoneDoubleClic(X, Y);
  const bool LValide = LCellule.X >= 0 && LCellule.Y >= FFixedRows;
  // This is the delayed half of SelectionnerCelluleSouris: a plain press on a selected item kept
  // the whole selection for a drag, and a release in place now reduces it to that item. If it is
  // already the sole one selected, nothing is done.
  if (FKltOptions.Contient(AvecMultiSelec) && FKltOptions.Contient(AvecDragMulti) && !AShift.Contient(ssShift) &&
      !AShift.Contient(ssCtrl) && !FOptions.Contient(goRangeSelect) && LSurPlace && LValide && AButton == mbLeft) {
    if (FOptions.Contient(goCellSelect)) {
      const TListCoord LDebut = DebutFusion(LCellule);
      if (!(FSelectionGrille.Cellules().size() == 1 && FSelectionGrille.Cellules().front() == LDebut))
        SelectionnerCelluleSeule(LDebut);
    } else if (!(FSelection.Count() == 1 && FSelection.Contient(static_cast<uint32_t>(LCellule.Y - FFixedRows + 1))))
      SelectionnerLigneSeule(LCellule);
  }
  // Another button can only reach the HTML nodes; the first document whose node is handed to the
  // panel ends the search.
  if (AButton != mbLeft) {
    for (THtmlDocument* LDocument : FDocumentsHtml)
      if (NotifierNoeudHtml(LDocument, X, Y, enhRelachement))
        break;
    return;
  }
  // A gesture that ends away from its press (a drag selection) opens nothing.
  if (!LValide || !LSurPlace)
    return;
  // From here the first taker wins: the hovered link, then the grouping arrow or button, then an
  // HTML node, and last the cell's own address. A link ends the release even when the panel
  // refused to open it.
  if (LienSurvoleValide()) {
    bool LOuvrir = true;
    if (FPanneauGrille)
      FPanneauGrille->DoHtmlBeforeBrowse(LCellule, FLienSurvole, LOuvrir);
    if (LOuvrir)
      OuvrirAdresse(FAdresseLienSurvole);
    return;
  }
  if (ClicCumulRelache(LCellule, X))
    return;
  // A node the screen takes is its own: the cell's mail or link address does not open as well.
  for (THtmlDocument* LDocument : FDocumentsHtml)
    if (NotifierNoeudHtml(LDocument, X, Y, enhRelachement))
      return;
  OuvrirAdresseCellule(LCellule);
}

bool TVarneListe::ClicCumulRelache(const TListCoord& ACellule, int X)
{
  TypeInfoCumul LCumul;
  if (!InfosCumulLigne(ACellule.Y, LCumul) || !LCumul.Initialized)
    return false;
  TypeBoutonCumul LGenre{};
  // The arrow is handled here and not at the press, where AppuiLigneCumul leaves it alone, so one
  // click toggles the group once.
  if (LCumul.OptionsCumul.Contient(ocDeployable) && EstSurFlecheCumul(LCumul, X)) {
    (void)DeployerLigne(LCumul, !LCumul.FEstDeploye);
    return true;
  }
  if (const int32_t LPosition = BoutonCumulEn(LCumul, X, LGenre); LPosition >= 0 && FPanneauGrille) {
    // The panel receives the button's rectangle, centred in the row's height: a row from 100 to
    // 130 with a size of 16 gives a top of 107 and a bottom of 123.
    const int32_t LTaille = TailleBoutonCumul();
    const TRect LLigne = CellRect(0, ACellule.Y);
    const int32_t LGauche = GaucheBoutonCumul(LCumul, LGenre);
    const int32_t LHaut = LLigne.Top + (LLigne.Height() - LTaille) / 2;
    // If the panel does not take the click, the release goes on to the HTML nodes and the cell's
    // address.
    if (FPanneauGrille->DoBoutonCumulClick(LCumul.NumeroArticle, LGenre, TRect{LGauche, LHaut, LGauche + LTaille, LHaut + LTaille})) {
      MasquerCadreEdition();
      return true;
    }
  }
  return false;
}

void TVarneListe::OuvrirAdresseCellule(const TListCoord& ACellule)
{
  TypeInfosCell LInfo;
  if (!InfosCellule(ACellule.X, ACellule.Y, CellRect(ACellule.X, ACellule.Y), LInfo) || LInfo.FTexte.empty())
    return;
  if (LInfo.FDrawCell == dwMail)
    OuvrirAdresse(AdresseCourriel(LInfo.FTexte));
  else if (LInfo.FDrawCell == dwLink) {
    // A link procedure replaces the opening of the address; it gets the article number, or 0 when
    // the lookup sets none, and the cell's text.
    if (LInfo.FLinkProc) {
      uint32_t LArticle = 0;
      (void)ArticleDeLigne(ACellule.Y, LArticle, false);
      LInfo.FLinkProc(LArticle, LInfo.FTexte);
    } else
      // A text from the server's data: never handed to the shell as a program or a path.
      OuvrirAdresse(LInfo.FTexte);
  }
}

void TVarneListe::ClicTitreRelachement(TMouseButton AButton, int X, int Y, bool AGesteSimple, bool ASurPlace)
{
  if (!AGesteSimple || AButton != mbLeft || !ASurPlace || !FPanneauGrille || FPanneauGrille->NombreTris() <= 0)
    return;
  TListKltDrawInfo LAxes;
  CalcDrawInfo(LAxes, GetWidth(), GetHeight(), 0);
  // The creation row is the last fixed row and is not a title, so its height is taken off: a fixed
  // area of 60 with a creation row of 20 leaves titles from 0 to 39.
  int32_t LBasTitres = LAxes.FixedBoundaryY;
  if (FKltOptions.Contient(AvecCreation) && FFixedRows > 0)
    LBasTitres -= GetRowHeights(FFixedRows - 1);
  if (Y < 0 || Y >= LBasTitres)
    return;
  const int32_t LZone = ZonePoint(TPoint{X, Y});
  // Zone 0 finds the column by its X position, zone 1 by the right-hand cell under the point. The
  // bottom zones do not sort.
  if (LZone == 0) {
    if (TAbstractInfoColonne* LColonne = ColonneSousX(X))
      ClicTitreTri(LColonne->Nom, X, Y);
  } else if (LZone == 1) {
    if (TMetaInfosCell* LMeta = MetaInfosCellAuPoint(TPoint{X, Y}, cRight); LMeta && LMeta->FInfoCol)
      ClicTitreTri(LMeta->FInfoCol->Nom, X, Y);
  }
}

void TVarneListe::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  // Both values are taken now because LFin erases the mouse state and the press point they depend
  // on. A move that was armed but never started still counts as a simple gesture, so a click on a
  // movable column can sort it.
  const bool LGesteSimple = FEtatSouris != RedimLigne && FEtatSouris != RedimColonne &&
    !((FEtatSouris == SourisDeplacementLigne || FEtatSouris == SourisDeplacementColonne) && FDeplace);
  const bool LSurPlace = DansZoneDoubleClic(X, Y);
  // The normal path and the exception path share this cleanup, so a handler that raises cannot
  // leave the grid in the middle of a gesture.
  auto LFin = [&]() {
    // The gesture's mark goes with it; a commit that changed the grid paints it again anyway.
    if (FMarqueInteraction.Genre == TMarqueInteraction::miTaille || FMarqueInteraction.Genre == TMarqueInteraction::miDeplacement)
      EffacerMarqueInteraction();
    FDoubleClicBordure = false;
    FEtatSouris = 0;
    OublierPointAppui();
    RelacherControlesCellule();
    FSurvol.OublierCellule();
  };
  // A release that ends on a cell's control, or that takes a held control away from it, is the
  // control's: no OnMouseUp and no title click.
  bool LControle = false;
  try {
    // The spreadsheet mode's release belongs to the panel's statistics, without OnMouseUp.
    if (!(FPanneauGrille && FPanneauGrille->ModeTableur())) {
      // A control is clicked only if the release is close to the press. Farther away, a held
      // control is let go without a click.
      TDrawControl* LClique = LSurPlace ? ControleSouris(X, Y) : nullptr;
      if (LClique) {
        // Only the left button presses a control: another one ends on it without a click.
        LControle = true;
        if (AButton == mbLeft)
          ClicControleCellule(LClique, X, Y);
      } else if (!LSurPlace && FControleCapture) {
        LControle = true;
        (void)LibererControleCapture();
      } else {
        ActionsRelachement(AButton, AShift, X, Y);
        // After a double click on a border the release is not passed to the panel, since that
        // gesture sets an automatic width.
        if (!FDoubleClicBordure && FPanneauGrille)
          FPanneauGrille->GrilleMouseUp(AButton, AShift, X, Y);
      }
    }
  } catch (...) {
    LFin();
    if (!LControle)
      ClicTitreRelachement(AButton, X, Y, LGesteSimple, LSurPlace);
    throw;
  }
  // The title click comes after the cleanup, so the code run by a sort finds the gesture already
  // closed.
  LFin();
  if (!LControle)
    ClicTitreRelachement(AButton, X, Y, LGesteSimple, LSurPlace);
}

void TVarneListe::Click()
{
  // The panel's handler replaces the inherited click, so only one of the two runs.
  if (FPanneauGrille)
    FPanneauGrille->GrilleClick();
  else
    TCustomControl::Click();
}

void TVarneListe::DblClick()
{
  if (FEtatSouris == RedimColonne) {
    FDoubleClicBordure = true;
    // The width follows once the release of this second press is over, as a posted message would.
    std::weak_ptr<int> LJeton = FJetonVie;
    // The weak token expires with the grid, so a call that comes after its destruction touches
    // nothing. FSizingCol still names the column then, because LFin resets FEtatSouris and not the
    // sized column.
    Differer(
      [this, LJeton]() {
        if (!LJeton.expired())
          TraiterLargeurAutomatique();
      },
      this);
  }
  if (FPanneauGrille)
    FPanneauGrille->GrilleDblClick();
}

void TVarneListe::TraiterLargeurAutomatique()
{
  // The call is deferred and the number of columns may have changed meanwhile, hence the range
  // test.
  if (FSizingCol >= 0 && FSizingCol < FColCount)
    (void)CalculerLargeurColonne(FSizingCol, true);
}

// ---- Commits of a move -------------------------------------------------------------------------------

void TVarneListe::ColonneDeplacee(int32_t ADe, int32_t AVers)
{
  const int32_t n = FColonnesVisibles.Count();
  if ((ADe >= 0 && ADe < n) || (AVers >= 0 && AVers < n)) {
    // An index outside the visible columns gives a null pointer, and then neither list is
    // reordered, though the panel is still told.
    TAbstractInfoColonne* LDeplacee = ADe >= 0 && ADe < n ? FColonnesVisibles[ADe] : nullptr;
    TAbstractInfoColonne* LCible = AVers >= 0 && AVers < n ? FColonnesVisibles[AVers] : nullptr;
    // The target's rank is read before the extraction shifts the list. With A, h, B, C in order
    // and h not visible, moving A onto C gives B, C, A among the visible columns; the rank of C is
    // 3, so the ordered list becomes h, B, C, A.
    const int32_t LOrdreCible = LCible ? FColonnesOrdonnees.IndexOf(LCible) : -1;
    if (LDeplacee && LCible && FColonnesOrdonnees.IndexOf(LDeplacee) >= 0 && LOrdreCible >= 0) {
      (void)FColonnesVisibles.Extraire(LDeplacee);
      FColonnesVisibles.Inserer(AVers, LDeplacee);
      (void)FColonnesOrdonnees.Extraire(LDeplacee);
      FColonnesOrdonnees.Inserer(LOrdreCible, LDeplacee);
    }
  }
  Invalidate();
  if (FPanneauGrille)
    FPanneauGrille->ColonneDeplacee(ADe, AVers);
}

void TVarneListe::LigneDeplacee(int32_t ADe, int32_t AVers)
{
  Invalidate();
  if (FPanneauGrille)
    FPanneauGrille->DoRowMoved(ADe, AVers);
}

// ---- Move ---------------------------------------------------------------------------------------------

void TVarneListe::MouseMove(TShiftState AShift, int X, int Y)
{
  if (FDrag)
    return;
  const TListCoord LCellule = MouseCoord(X, Y);
  const bool LGauche = AShift.Contient(ssLeft);
  // The control that holds the mouse follows it alone; what it drew goes at once.
  if (LGauche && FControleCapture) {
    // AccepterPoint gets copies, so whatever it does to them, the control receives the point it
    // accepted.
    int LX = X, LY = Y;
    if (FControleCapture->AccepterPoint(LX, LY)) {
      FControleCapture->MouseMove(AShift, LX, LY);
      SurveillerSortie();
      EffacerSurimpression();
    }
    // The move ends here even when the control refused the point, so nothing else in the grid
    // reacts while it holds the mouse.
    return;
  }
  // Without a known press point this is false, so a button held from elsewhere starts neither a
  // range nor a drag.
  const bool LHorsZone = PointAppuiConnu() && !DansZoneDoubleClic(X, Y);
  if (LGauche && FOptions.Contient(goRangeSelect) && !FEditionEnCours && FKltOptions.Contient(AvecMultiSelec) && LHorsZone &&
      LCellule.X >= 0 && LCellule.Y >= FFixedRows && (FEtatSouris == 0 || FEtatSouris == SourisSelection))
    EtendreSelectionGlissee(LCellule);

  // The range extension above may have just set SourisSelection. The default case then starts no
  // drag, since that requires state 0. A drag starts from the cell of the press, not from the one
  // now under the pointer.
  switch (FEtatSouris) {
    case RedimLigne:
    case RedimColonne: SuivreRedimensionnement(X, Y); break;
    case SourisDeplacementLigne:
    case SourisDeplacementColonne: SuivreDeplacement(X, Y, LHorsZone); break;
    default:
      // The held button leaving the press starts the drag of the pressed row, and nothing
      // else of the move runs then.
      if (LGauche && FEtatSouris == 0 && LHorsZone && !FOptions.Contient(goRangeSelect) && !FEditionEnCours &&
          CadranAuPoint(X, Y) == cCentral && DemarrerGlisser(MouseCoord(FPointMouseDown.X, FPointMouseDown.Y)))
        return;
      // A link of an HTML cell takes the pointer: the hand, and nothing for the panel.
      if (!LGauche && SurvolerLienHtml(X, Y))
        return;
      if (LGauche)
        ViderLienSurvole();
      DefinirCurseurSouris(LGauche, X, Y, LCellule);
      break;
  }
  if (FPanneauGrille)
    FPanneauGrille->GrilleMouseMove(AShift, X, Y);
  SuivreSurvol(AShift, X, Y, CadranAuPoint(X, Y));
}

void TVarneListe::EtendreSelectionGlissee(const TListCoord& ACellule)
{
  if (FOptions.Contient(goCellSelect)) {
    // In cell mode the first move only records its cell, because the press left X at -1. The range
    // grows from the next different cell on, starting at the first cell of the list.
    if (FDerniereCelluleGlisse.X != -1 && !(FDerniereCelluleGlisse == ACellule)) {
      if (!FSelectionGrille.Cellules().empty())
        SelectionnerPlageCellules(FSelectionGrille.Cellules().front(), ACellule);
      FEtatSouris = SourisSelection;
      NotifierSelectionPanneau();
    }
    FDerniereCelluleGlisse = ACellule;
  } else if (!FKltOptions.Contient(AvecSuppression) && !FKltOptions.Contient(AvecDragDrop) && FDerniereCelluleGlisse.Y != ACellule.Y) {
    // In row mode only the row is compared, so moving sideways along a row does nothing more. Rows
    // that can be dragged or deleted by dragging are not extended at all, since the gesture would
    // mean two things.
    FDerniereCelluleGlisse = ACellule;
    if (FSelection.Count() > 0)
      EtendreSelectionLignes(ACellule);
    FEtatSouris = SourisSelection;
    NotifierSelectionPanneau();
  }
}

void TVarneListe::SuivreRedimensionnement(int X, int Y)
{
  // The sizing starts once the pointer has left the double-click box along its axis.
  const bool LLigne = FEtatSouris == RedimLigne;
  // With a system metric of 4, a distance of 3 still waits and 4 starts the sizing. FRedimensionne
  // then stays set, so coming back near the press point keeps following the pointer.
  const int32_t LEcart = LLigne ? std::abs(Y - FPointMouseDown.Y) : std::abs(X - FPointMouseDown.X);
  if (FRedimensionne || (PointAppuiConnu() && LEcart >= GetSystemMetrics(LLigne ? SM_CYDOUBLECLK : SM_CXDOUBLECLK))) {
    FRedimensionne = true;
    FSizingPos = LLigne ? Y : X;
    DessinerMarqueurTaille();
  }
}

void TVarneListe::SuivreDeplacement(int X, int Y, bool AHorsZone)
{
  const bool LLigne = FEtatSouris == SourisDeplacementLigne;
  // The point is brought back inside the client area, so dragging outside aims at the edge cell.
  // The inner max keeps the upper bound from dropping below 0 in an empty window, a case
  // std::clamp does not allow.
  const TListCoord LCible = MouseCoord(std::clamp(X, 0, std::max(0, ClientWidth() - 1)), std::clamp(Y, 0, std::max(0, ClientHeight() - 1)));
  const int32_t LValeur = LLigne ? LCible.Y : LCible.X;
  if (LValeur < 0 || LValeur < (LLigne ? FFixedRows : FFixedCols))
    return;
  // The panel is asked about each new target; after a refusal the last accepted one stays in
  // FMoveTo.
  if (!LLigne && FPanneauGrille && !FPanneauGrille->DoAutoriserDeplacementColonne(FMoveFrom, LValeur))
    return;
  // An unchanged target is skipped, except the first time the pointer leaves the press zone:
  // FDeplace must then be set so that the release no longer counts as a title click.
  if (LValeur == FMoveTo && !(!FDeplace && AHorsZone))
    return;
  // Cells are listed by their coordinates, which would point at other contents once a row or
  // column has moved.
  if (!FSelectionGrille.Cellules().empty()) {
    FSelectionGrille.Cellules().clear();
    NotifierSelectionPanneau();
  }
  FDeplace = true;
  FMoveTo = LValeur;
  DessinerMarqueurDeplacement();
}

bool TVarneListe::SurvolerLienHtml(int X, int Y)
{
  // The earlier link is forgotten first, so leaving it without reaching another one leaves none to
  // open.
  ViderLienSurvole();
  for (THtmlDocument* LDocument : FDocumentsHtml) {
    THtmlContent* LNoeud = nullptr;
    if (LDocument && LDocument->HitTest(X, Y, LNoeud) && LNoeud && !LNoeud->URL().empty()) {
      // The enclosing anchor is kept when there is one, otherwise the node itself; the address is
      // the node's in both cases. The document is kept too, because LienSurvoleValide looks for it
      // among the grid's documents before the link is used.
      THtmlContent* LLien = LDocument->GetAHrefParent(LNoeud);
      FLienSurvole = LLien ? LLien : LNoeud;
      FDocumentLienSurvole = LDocument;
      FAdresseLienSurvole = LNoeud->URL();
      if (GetCursor() != crHandPoint)
        SetCursor(crHandPoint);
      return true;
    }
    if (NotifierNoeudHtml(LDocument, X, Y, enhDeplacement))
      break;
  }
  return false;
}

void TVarneListe::DefinirCurseurSouris(bool AGauche, int X, int Y, const TListCoord& ACellule)
{
  // The cursor tells what a press would start: a border sizes, a mail or link cell opens.
  uint8_t LEtat = RedimAucun;
  int32_t LNumero = 0, LPosition = 0;
  // With the button down the state stays RedimAucun, so no border is offered in the middle of a
  // gesture. AppuiSurControle reads the stored state at the next press.
  if (!AGauche)
    EtatRedimensionnement(X, Y, LEtat, LNumero, LPosition);
  FEtatSurvolSouris = LEtat;
  // A border wins over the cell beneath it, and a cell is examined only on data rows.
  TCursor LCurseur = FNormalCursor;
  if (LEtat == RedimColonne)
    LCurseur = crHSplit;
  else if (LEtat == RedimLigne)
    LCurseur = crVSplit;
  else if (ACellule.X >= 0 && ACellule.Y >= FFixedRows) {
    TypeInfosCell LInfo;
    if (InfosCellule(ACellule.X, ACellule.Y, CellRect(ACellule.X, ACellule.Y), LInfo) &&
        (LInfo.FDrawCell == dwMail || LInfo.FDrawCell == dwLink))
      LCurseur = crHandPoint;
  }
  if (GetCursor() != LCurseur)
    SetCursor(LCurseur);
}

bool TVarneListe::LienSurvoleValide() const
{
  // The paint may have given the document back since the pointer found the link.
  return FLienSurvole && std::find(FDocumentsHtml.begin(), FDocumentsHtml.end(), FDocumentLienSurvole) != FDocumentsHtml.end();
}

// ---- Context menu and window messages -----------------------------------------------------------------

bool TVarneListe::PointMenuContextuel(TPoint& APoint)
{
  const TRect LClient = GetClientRect();
  const bool LCellules = FOptions.Contient(goCellSelect);
  // The point (-1, -1) is how a menu asked for from the keyboard arrives. It, like a point outside
  // the window, is replaced by the bottom right corner of the first selected cell, or of column 0
  // in the first selected row. With nothing selected the menu is refused.
  if ((APoint.X == -1 && APoint.Y == -1) || !LClient.Contains(APoint)) {
    if (LCellules) {
      if (FSelectionGrille.Cellules().empty())
        return false;
      const TRect r = CellRect(FSelectionGrille.Cellules().front().X, FSelectionGrille.Cellules().front().Y);
      APoint = TPoint{r.Right, r.Bottom};
    } else {
      const uint32_t LPremiere = LigneSelectionnee(1);
      if (LPremiere == 0)
        return false;
      const TRect r = CellRect(0, static_cast<int32_t>(LPremiere) + FFixedRows - 1);
      APoint = TPoint{r.Right, r.Bottom};
    }
    return true;
  }
  // With the mouse, the menu is allowed only on a selected cell or row; fixed rows and empty space
  // refuse it.
  const TListCoord LCellule = MouseCoord(APoint.X, APoint.Y);
  if (LCellule.X < 0 || LCellule.Y < FFixedRows)
    return false;
  if (LCellules)
    return CelluleDansCoordonnees(FSelectionGrille.Cellules(), DebutFusion(LCellule));
  return FSelection.Contient(static_cast<uint32_t>(LCellule.Y - FFixedRows + 1));
}

void TVarneListe::SurMenuContextuel(TObject* ASender, TPoint APoint, bool& ATraite)
{
  // Refused here, the menu of the panel does not show either; allowed, it shows at the point.
  if (!GetComponentState().Contient(csDesigning) && !PointMenuContextuel(APoint))
    ATraite = true;
}

bool TVarneListe::VeutTouche(WPARAM AKey, TShiftState AShift) const
{
  // The arrow keys are claimed whatever modifiers are held, so Shift with an arrow reaches the
  // grid too.
  return AKey == VK_LEFT || AKey == VK_RIGHT || AKey == VK_UP || AKey == VK_DOWN;
}

void TVarneListe::CMMouseEnter(TMessage& AMessage)
{
  TCustomControl::CMMouseEnter(AMessage);
  if (FPanneauGrille)
    FPanneauGrille->GrilleMouseEnter();
}

void TVarneListe::CMMouseLeave(TMessage& AMessage)
{
  TCustomControl::CMMouseLeave(AMessage);
  if (FPanneauGrille)
    FPanneauGrille->GrilleMouseLeave();
}

void TVarneListe::DoEnter()
{
  TCustomControl::DoEnter();
  // EstCelluleFocus depends on Focused(), so gaining the focus calls for a new paint, as losing it
  // does in DoExit.
  Invalidate();
}

void TVarneListe::DoExit()
{
  TCustomControl::DoExit();
  // A control pressed when the focus went would keep the mouse for ever.
  (void)LibererControleCapture();
  Invalidate();
}

// ---- Controls of the cells and HTML nodes --------------------------------------------------------------

TypeCadran TVarneListe::CadranDeZone(int32_t AZone)
{
  // Zone 0 and any unexpected number both fall back to the central area.
  switch (AZone) {
    case 1: return cRight;
    case 2: return cBottom;
    case 3: return cFooter;
    default: return cCentral;
  }
}

TDrawControl* TVarneListe::ControleSouris(int32_t AX, int32_t AY)
{
  return ControleAuPoint(AX, AY, CadranDeZone(ZonePoint(TPoint{AX, AY})), 1, false);
}

bool TVarneListe::LibererControleCapture()
{
  TDrawControl* LControle = FControleCapture;
  if (!LControle)
    return false;
  // The field is cleared before the control is told, so code run by its MouseUp that comes back
  // here finds nothing held and does not release it twice.
  FControleCapture = nullptr;
  (void)LControle->MouseUp(TShiftState{}, 0, 0);
  // What the control drew over the image goes with the mouse it held.
  if (!EnDestruction())
    PresenterImage();
  return true;
}

THtmlInLine* TVarneListe::SaisieHtmlAuPoint(int32_t AX, int32_t AY)
{
  for (THtmlDocument* LDocument : FDocumentsHtml) {
    if (!LDocument)
      continue;
    std::vector<THtmlBlock*> LBlocs;
    std::vector<THtmlInLine*> LInlines;
    LDocument->GetContentsAt(TPoint{AX, AY}, LBlocs, LInlines);
    // The first input found wins, in the order of the documents and then of their inlines.
    for (THtmlInLine* I : LInlines)
      if (I && I->InLineType() == hiInput)
        return I;
  }
  return nullptr;
}

bool TVarneListe::EstSurSaisieHtml(int32_t AX, int32_t AY) { return SaisieHtmlAuPoint(AX, AY) != nullptr; }

bool TVarneListe::NotifierNoeudHtml(THtmlDocument* ADocument, int32_t AX, int32_t AY, TypeEvenementNoeudHtml AEvenement)
{
  // The listener test comes first and spares the content search when nobody is interested in this
  // event.
  if (!ADocument || !FPanneauGrille || !FPanneauGrille->EcouteNoeudHtml(AEvenement))
    return false;
  std::vector<THtmlBlock*> LBlocs;
  std::vector<THtmlInLine*> LInlines;
  ADocument->GetContentsAt(TPoint{AX, AY}, LBlocs, LInlines);
  // Nothing under the point gives false, which lets the calling loop try the next document.
  if (LBlocs.empty() && LInlines.empty())
    return false;
  const TListCoord LCellule = MouseCoord(AX, AY);
  FPanneauGrille->DoNoeudHtml(AEvenement, LCellule.X, LCellule.Y, LCellule.X >= 0 ? ColonneAffichee(LCellule.X) : nullptr, LBlocs,
                              LInlines);
  // True means that the panel was called, not that it acted on the event; the callers stop at this
  // document.
  return true;
}
