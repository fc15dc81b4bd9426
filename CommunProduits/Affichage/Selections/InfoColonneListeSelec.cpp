/*
 * Draws, measures and edits one column of a selection list by asking the list's content object for
 * options, text, images and glyphs, then handing them to the grid's drawing calls. A data cell
 * goes from its options to its merged area, its elements, its buttons and its text, and the
 * rectangle shrinks along the way so that later steps use what earlier ones left. Bottom rows and
 * custom grouping rows share the same final drawing step, while titles have their own chain of
 * glyph, image, check or plain text. The same code runs when the grid's canvas has no handle, in
 * which case widths are being measured and no new controls are created. Editing follows a line
 * that the content moves and tells the grid whether to go on to another cell.
 */
#include "CommunProduits/Affichage/Selections/InfoColonneListeSelec.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"

// The column remembers its index in the content, which may differ from its position in the grid.
// ColonneGrille converts the first into the second.
TInfoColonneListeSelec::TInfoColonneListeSelec(TListeSelec* AListeSelec, const std::string& ANom, uint32_t AColContenu, int32_t ALargeur,
                                               const std::string& ADefaultHintCelluleTitre, bool AEditable)
    : FListeSelec(AListeSelec), FColContenu(AColContenu)
{
  CreateNom(ANom, ALargeur, ADefaultHintCelluleTitre);
  SetEditable(AEditable);
}

// ---- Geometry ------------------------------------------------------------------------------------

bool TInfoColonneListeSelec::PlacerBouton(TRect& ARect, int32_t ALargeur, int32_t AHauteur, TPicTextPosition APosition, int32_t AMarge,
                                          TRect& ARectBouton)
{
  // A button that has no width, or that would fill the remaining width, is refused before ARect is
  // touched, so the caller can skip it and still use the whole rectangle.
  if (ALargeur <= 0 || ALargeur >= ARect.Width())
    return false;
  // The button is centred vertically. In a cell 20 high, one 16 high starts 2 below the top, while
  // one 30 high starts at the top and is cut to 20 when ARectBouton is built.
  const int32_t LHaut = ARect.Top + std::max(0, (ARect.Height() - AHauteur) / 2);
  int32_t LGauche = 0;
  switch (APosition) {
    case ptpLeftPicCenterTxt:
      // With ARect from 0 to 100, a width of 16 and a margin of 2, the button takes 2 to 18 and
      // ARect becomes 18 to 100. The next left button then lands at 20.
      LGauche = ARect.Left + AMarge;
      // The margin is not part of the width test above, so the sum can pass the right edge: width
      // 99 and margin 2 in a 100 wide cell give 101. The clamp leaves an empty rectangle instead
      // of an inverted one.
      ARect.Left = std::min(ARect.Right, LGauche + ALargeur);
      break;
    case ptpRightPicCenterTxt:
      LGauche = ARect.Right - ALargeur - AMarge;
      ARect.Right = std::max(ARect.Left, LGauche);
      break;
    case ptpCenterPicLeftTxt:
      // A centred button ignores the margin and leaves the text one side of the cell. From 0 to
      // 100 with a width of 16 it takes 42 to 58; the text keeps 0 to 42 here, and 58 to 100 in
      // the next case.
      LGauche = ARect.Left + (ARect.Width() - ALargeur) / 2;
      ARect.Right = LGauche;
      break;
    case ptpCenterPicRightTxt:
      LGauche = ARect.Left + (ARect.Width() - ALargeur) / 2;
      ARect.Left = LGauche + ALargeur;
      break;
  }
  ARectBouton = TRect{LGauche, LHaut, LGauche + ALargeur, LHaut + std::min(AHauteur, ARect.Height())};
  return true;
}

// Returns whether text is still to be drawn. A glyph at one side pushes the text edge past it, and
// the max and min ensure that the text area can shrink but not grow. A centred glyph leaves no
// room for text.
bool TInfoColonneListeSelec::RectTexteAupresGlyphe(const TRect& ARectGlyphe, TAlignment AAlignGlyphe, TRect& ARectTexte)
{
  switch (AAlignGlyphe) {
    case taLeftJustify: ARectTexte.Left = std::max(ARectTexte.Left, ARectGlyphe.Right); return true;
    case taRightJustify: ARectTexte.Right = std::min(ARectTexte.Right, ARectGlyphe.Left); return true;
    case taCenter: return false;
  }
  return false;
}

// When measuring, text is fetched just for the column's own content, so the text of another column
// that heads a merge does not widen this one. The export flag matters only when really painting.
bool TInfoColonneListeSelec::TexteDemande(bool AExportSeulement, bool AModeMesure, bool AColonnePropre)
{
  if (AModeMesure)
    return AColonnePropre;
  return !AExportSeulement;
}

// A mandatory image is kept whatever the widths. An optional one replaces a title that does not
// fit: a title 80 wide in a cell of 60 keeps the image, while in a cell of 100 the image is
// dropped and the text is shown.
bool TInfoColonneListeSelec::GarderImageTitre(bool AImageFacultative, int32_t ALargeurTitre, int32_t ALargeurCellule)
{
  return !AImageFacultative || ALargeurTitre > ALargeurCellule;
}

// ---- The list's facts ----------------------------------------------------------------------------

bool TInfoColonneListeSelec::AvecColonneCoche() const { return FListeSelec->GetOptions().Contient(cSelecAvecCheck); }

int32_t TInfoColonneListeSelec::NombreLignesFixes() const { return FListeSelec->ListeChoix() ? FListeSelec->ListeChoix()->FixedRows() : 0; }

int32_t TInfoColonneListeSelec::LigneContenu(int32_t ARow) const { return FListeSelec->GetRangListe(ARow); }

bool TInfoColonneListeSelec::EstLigneCreation(int32_t ARow) const { return FListeSelec->EstLigneNouveau(ARow); }

// A canvas without a handle marks a pass that computes column widths. Callers use this test to
// avoid creating buttons and click zones, and to capture text instead of painting it.
bool TInfoColonneListeSelec::ModeMesure() { return Grille() && Grille()->CanvasSansHandle(); }

// Lengths are written for 96 PPI and scaled with integer division, which truncates: 2 stays 2 at
// 96 PPI, becomes 3 at 144, and is still 2 at 120.
int32_t TInfoColonneListeSelec::Echelle(int32_t ALongueur) const
{
  const int LPPI = Grille() ? Grille()->GetCurrentPPI() : 96;
  return ALongueur * LPPI / 96;
}

int32_t TInfoColonneListeSelec::ColonneGrille(int32_t AColContenu) const
{
  // A column the list does not show keeps its place after the check column.
  const int32_t LColonne = FListeSelec->GetColonneListe(AColContenu);
  // A negative result means the column is not displayed. Content column 3 then maps to 4 in a list
  // with checks and to 3 in a list without.
  if (LColonne >= 0)
    return LColonne;
  return AvecColonneCoche() ? AColContenu + 1 : AColContenu;
}

// Returns a content column, used where a whole row needs one column to speak for it. With no
// displayed column it falls back to 0.
int32_t TInfoColonneListeSelec::PremiereColonneAffichee() const
{
  const auto& LAffichees = FListeSelec->GetColonnesAffichees();
  return LAffichees.empty() ? 0 : LAffichees.front();
}

// ---- Checks --------------------------------------------------------------------------------------

void TInfoColonneListeSelec::DessinerCoche(int32_t ALigne, int32_t ARow, TRect ARect, bool ATitre)
{
  // The creation line has no check. ARect is a copy, so stretching it for the title further down
  // does not change the caller's rectangle.
  TContenuSelec* LContenu = FListeSelec->GetContenu();
  TVarneListe* LGrille = Grille();
  if (!LContenu || !LGrille || EstLigneCreation(ARow))
    return;
  const TypeOptionsListeSelec LOptions = FListeSelec->GetOptions();
  if (ATitre && LOptions.Contient(cSelecSansCocheGenerale))
    return;
  // The title shows the state of the list as a whole; a row shows its own.
  const TypeEtatCoche LEtat = ATitre ? LContenu->GetEtatCocheGeneral(FListeSelec) : FListeSelec->GetEtatCocheLigne(ALigne);
  TypeOptionsAffichageCellule LOptionsCellule(LGrille, ARow, ATitre);
  // The check column has no content column behind it, so the row's options are read through the
  // first displayed column. The returned value concerns text and is ignored; the options filled in
  // serve the permission call and the choice of size below.
  if (!ATitre)
    (void)LContenu->GetOptionsAffichageCellule(FListeSelec, PremiereColonneAffichee(), ALigne, LOptionsCellule);
  else if (FListeSelec->GetNombreLignesTitre() > 1) {
    // Only the lowest title row carries the check, drawn over the whole title area.
    if (ALigne != -1)
      return;
    ARect.Top = 0;
  }
  // The content can refuse the check twice: first by line alone, then with the final rectangle,
  // options and canvas at hand.
  if (!LContenu->AvecCoche(ALigne))
    return;
  if (!LContenu->AutoriserDessinCoche(FListeSelec, ALigne, ARect, LOptionsCellule, &LGrille->GetCanvas()))
    return;
  // The small check is for ordinary rows. Titles, grouping rows and lines for which the content
  // asks for a large check keep the full size.
  const bool LPetite = !ATitre && LOptionsCellule.FTypeCellule != caa_Cumul && !LContenu->EstLigneCumul(FListeSelec, ALigne) &&
    !LContenu->AvecGrandeCoche(ALigne);
  // One reason is enough to show the check as inactive: a disabled list, a read-only list, or a
  // line whose check cannot be edited.
  const bool LInactive = !FListeSelec->GetEnabled() || LOptions.Contient(cSelecLectureSeule) || !LContenu->EstCocheEditable(ALigne);
  // This starting value also covers a state that no case below handles. The pseudo states look the
  // same as their real counterparts.
  TypeCocheSelec LCoche = csCocheVideAvecCadre;
  switch (LEtat) {
    case cEtatDecoche: LCoche = LInactive ? csCocheVideInactiveAvecCadre : csCocheVideAvecCadre; break;
    case cEtatCoche:
    case cEtatPseudoCoche: LCoche = LInactive ? csCocheVerteInactiveAvecCadre : csCocheVerteAvecCadre; break;
    case cEtatMixte:
    case cEtatPseudoMixte: LCoche = LInactive ? csCocheGriseInactiveAvecCadre : csCocheGriseAvecCadre; break;
  }
  if (ATitre)
    (void)LGrille->DrawStdCocheTitle(ARect, LCoche);
  else
    (void)LGrille->DrawStdCoche(ARect, LCoche, LPetite);
}

// ---- Buttons -------------------------------------------------------------------------------------

void TInfoColonneListeSelec::DessinerBoutons(const std::vector<TypeBoutonCellule>& ABoutons, int32_t ACol, int32_t ARow, TRect& ARect,
                                             bool ATitre)
{
  // Buttons are placed in the order of the vector and each placed one narrows ARect, so the order
  // decides who gets the edge. On return ARect is the room left for the text.
  TVarneListe* LGrille = Grille();
  if (!LGrille)
    return;
  const bool LMesure = ModeMesure();
  for (const TypeBoutonCellule& LBouton : ABoutons) {
    // The first three kinds are declared on the column itself and take no room in the cell, so
    // their continue goes straight to the next button. GB_Autre alone reaches the placement code.
    switch (LBouton.GenreBouton) {
      case GB_Action: DeclarerBtnTitreAction(TypeInfoChar::Empty(), LBouton.Hint, LBouton.OnClick, LBouton.Nom); continue;
      case GB_Parametre: DeclarerBtnTitreParametre(LBouton.Hint, LBouton.OnClick); continue;
      // The cast yields null when the menu is not a TVnPopupMenu, and that null is passed on as it
      // is.
      case GB_Popup: DeclarerBtnTitrePopup(dynamic_cast<TVnPopupMenu*>(LBouton.PopupMenu), LBouton.Hint, LBouton.OnClick); continue;
      case GB_Autre: break;
    }
    // One button per cell and name: the grid keeps it from paint to paint.
    const std::string LNom = LBouton.Nom + " " + std::to_string(ACol) + " " + std::to_string(ARow);
    // A button named Plus in column 3, row 7 is looked up as "Plus 3 7".
    TDrawButton* LControle = LGrille->ChercherBouton(LNom);
    if (LControle) {
      // For a button found again, this method updates the hint, bounds and visibility. The image
      // and click handler remain those given when it was declared.
      if (LControle->GetHint() != LBouton.Hint)
        LControle->SetHint(LBouton.Hint);
    } else if (LMesure) {
      // Measuring must not add controls to the grid. A button that already exists still goes
      // through placement and so still narrows the rectangle.
      continue;
    } else {
      // Title buttons lie over fixed cells and need a different kind from those inside data cells.
      // The source of the picture is then chosen in order: font code, three dots, image.
      const TypeDrawCtrlKind LGenre = ATitre ? dckFixedCellsOverlay : dckInnerCells;
      if (LBouton.GlyvoFont != 0)
        LControle = LGrille->DeclarerBoutonCode(LNom, LBouton.GlyvoFont, LBouton.Hint, LBouton.OnClick, 0, 0, LGenre);
      else if (LBouton.Btn3Pts)
        LControle = LGrille->DeclarerBouton3Points(LNom, LBouton.Hint, LBouton.OnClick, LGenre);
      else
        LControle = LGrille->DeclarerBoutonImage(LNom, LBouton.Image5Etats, LBouton.Hint, LBouton.OnClick, LGenre);
    }
    if (!LControle)
      continue;
    TRect LRectBouton;
    // Placement needs the control's own width and height, so it can come only after the lookup or
    // the declaration.
    if (!PlacerBouton(ARect, LControle->GetWidth(), LControle->GetHeight(), LBouton.Pos, Echelle(2), LRectBouton))
      continue;
    LControle->SetBoundsRect(LRectBouton);
    LControle->SetVisible(true);
  }
}

// ---- Data cells ----------------------------------------------------------------------------------

void TInfoColonneListeSelec::LireElements(int32_t ALigne, bool AAvecTexte, TElementsCellule& AElements,
                                          TypeOptionsAffichageCellule& AOptions, int32_t AColonne)
{
  TContenuSelec* LContenu = FListeSelec->GetContenu();
  // A merged cell passes the column that heads the merge; a negative AColonne means the column's
  // own content.
  const int32_t LCol = AColonne >= 0 ? AColonne : static_cast<int32_t>(FColContenu);
  // The image is read first because its presence decides whether the rest is read at all.
  AElements.Image = LContenu->GetImageCellule(FListeSelec, LCol, ALigne, AElements.OptionsImage);
  // An image turns the text step on even if the content asked for no text, since images are drawn
  // in that same step. If this stays false, callers draw no content.
  AElements.AvecTexte = AAvecTexte || AElements.Image;
  if (!AElements.AvecTexte)
    return;
  const bool LMesure = ModeMesure();
  if (TexteDemande(AElements.OptionsImage.TextePourExportCSVUniquement && AElements.Image, LMesure,
                   LCol == static_cast<int32_t>(FColContenu)))
    AElements.Texte = LContenu->GetTexteCellule(FListeSelec, LCol, ALigne);
  // Without the list option the document stays unset, and DessinerContenu draws the HTML from the
  // text instead.
  if (AOptions.FAfficherEnHtml && FListeSelec->GetOptions().Contient(cSelecAvecDocumentHtml))
    AElements.Document = LContenu->GetDocumentHtmlCellule(FListeSelec, LCol, ALigne);
  // The glyph starts from the cell's options but centred, before the content is asked, so the
  // content can still move it. If it stays centred, RectTexteAupresGlyphe hides the text.
  AElements.OptionsGlyphe = AOptions;
  AElements.OptionsGlyphe.HAlign = taCenter;
  AElements.OptionsGlyphe.VAlign = taVerticalCenter;
  AElements.Glyphe = LContenu->GetGlyphCellule(FListeSelec, LCol, ALigne, AElements.OptionsGlyphe);
}

void TInfoColonneListeSelec::PreparerRectTexte(const TElementsCellule& AElements, const TypeOptionsAffichageCellule& AOptions, TRect& ARect)
{
  TVarneListe* LGrille = Grille();
  // The full cell is filled before it is narrowed, because later drawing covers just the reduced
  // rectangle and would leave the indentation and margins unpainted.
  if (AOptions.Indentation > 0 || AOptions.MargeGauche > 0 || AOptions.MargeDroite > 0) {
    LGrille->FillStdCell(ARect, AOptions.GetState());
    int32_t LDecalage = 0;
    if (AOptions.Indentation > 0) {
      // The indentation borrows the grid's offset for grouping rows: an indentation of 2 is passed
      // as level 2 of 3, so the shift comes from the same rule as grouped text.
      TypeInfoCumul LNiveau;
      LNiveau.FLevel = AOptions.Indentation;
      LNiveau.FLevelMax = AOptions.Indentation + 1;
      LDecalage = LGrille->DecalageTexteCumul(LNiveau);
    }
    ARect.Left += LDecalage + AOptions.MargeGauche;
    ARect.Right -= AOptions.MargeDroite;
  }
  if (AElements.Image) {
    // A left image is kept off the cell edge by a thin strip, painted here because the drawing
    // that follows starts after it. At 96 PPI a cell from 10 to 110 continues from 12.
    if (AElements.OptionsImage.HAlign == taLeftJustify) {
      const int32_t LBande = Echelle(2);
      LGrille->FillStdCell(TRect{ARect.Left, ARect.Top, ARect.Left + LBande, ARect.Bottom}, AOptions.GetState());
      ARect.Left += LBande;
    }
    // DessinerContenu measures the text alone when there is an image, so the image's room is
    // recorded apart. An image 16 wide gives 24 at 96 PPI.
    FMargeLargeurMaxCol = AElements.Image->Width() + Echelle(8);
  }
}

void TInfoColonneListeSelec::CreerZoneClick(int32_t ACol, int32_t ARow, const std::string& AHint, const TRect& ARect)
{
  TVarneListe* LGrille = Grille();
  // The zone exists to carry a hint, so an empty hint creates none, and neither does a measuring
  // pass.
  if (AHint.empty() || ModeMesure())
    return;
  const std::string LNom = std::to_string(ACol) + " " + std::to_string(ARow);
  // The lookup is made by class as well as by name, which is what the static_cast relies on. The
  // name holds just column and row, so a cell has one zone, reused from paint to paint.
  auto* LZone = static_cast<TTransparentZoneClick*>(LGrille->ChercherDrawControl(&TTransparentZoneClick::ClasseStatique(), LNom));
  if (!LZone)
    LZone = LGrille->DeclarerZoneClick(LNom, AHint, {}, dckInnerCells);
  if (!LZone)
    return;
  if (LZone->GetHint() != AHint)
    LZone->SetHint(AHint);
  LZone->SetBoundsRect(ARect);
  LZone->SetVisible(true);
}

void TInfoColonneListeSelec::DessinerContenu(int32_t ACol, int32_t ARow, const TElementsCellule& AElements, const TRect& ARect,
                                             const TypeOptionsAffichageCellule& AOptions)
{
  TVarneListe* LGrille = Grille();
  TCanvas& LCanvas = LGrille->GetCanvas();
  TListKltDrawState LEtat = AOptions.GetState();
  const bool LGlyphe = AElements.Glyphe.Initialized();
  // Cells without image or glyph do not stop here when measuring; they go through the ordinary
  // drawing calls below.
  if (ModeMesure() && (AElements.Image || LGlyphe)) {
    // Only the text counts for the widths.
    LGrille->CapturerTexteAuPoint(ARect.Left, ARect.Top, AElements.Texte, AOptions.FontStyles, AOptions.FontColor, clNone);
    return;
  }
  // Transparent HTML skips the ordinary cell completely, so whatever is already painted shows
  // through.
  const bool LHtmlTransparent = AOptions.FAfficherEnHtml && !AOptions.FConserverFondCelluleHtml;
  if (!LHtmlTransparent) {
    // When HTML keeps the cell background, the cell is drawn with a single space: the background
    // and style appear, and the real text is left to the HTML step at the end.
    std::string LTexte = AOptions.FAfficherEnHtml ? std::string(" ") : AElements.Texte;
    TRect LRect = ARect;
    TBrushStyle LBrosse = AOptions.BrushStyle;
    // To keep the content's font colour on a selected cell, the selected background is painted
    // first, then the selected state is removed and the brush cleared so that the text call
    // neither recolours the text nor covers the background. The changed state also applies to the
    // HTML step below.
    if (AOptions.FEstSelectionne && AOptions.FontColorMemeSurSelection) {
      LGrille->FillStdCell(LRect, LEtat);
      LEtat.Exclure(gdSelected);
      LBrosse = bsClear;
    }
    bool LTexteVisible = true;
    if (LGlyphe) {
      LGrille->FillStdCell(LRect, LEtat);
      LCanvas.Brush().SetStyle(bsClear);
      LCanvas.Brush().SetColor(LGrille->CouleurEtat(LEtat));
      TRect LRectGlyphe = LRect;
      LRectGlyphe.Inflate(-1, -1);
      // The call returns the area the glyph occupies, which then serves both as the click zone and
      // as the limit for the text.
      LRectGlyphe = LGrille->DrawGlyvoFontType(LRectGlyphe, AElements.Glyphe, LEtat, AElements.OptionsGlyphe.HAlign,
                                               AElements.OptionsGlyphe.VAlign, LGrille->CouleurEtat(LEtat));
      CreerZoneClick(ACol, ARow, AElements.OptionsImage.Hint, LRectGlyphe);
      LTexteVisible = RectTexteAupresGlyphe(LRectGlyphe, AElements.OptionsGlyphe.HAlign, LRect);
      // The text is drawn after the glyph, so its brush must be clear or it would paint over the
      // background just filled.
      LBrosse = bsClear;
    }
    if (!LTexteVisible) {
      // The centred glyph takes the cell.
    } else if (AOptions.FFixedCell) {
      (void)LGrille->DrawFixedCell(LRect, LTexte, LEtat, AOptions.HAlign, AOptions.FontStyles, AOptions.FontColor, LBrosse);
    } else {
      switch (AOptions.FTypeCellule) {
        case caa_Standard:
          // With an image, the returned rectangles place the click zone on the image alone.
          // Without one, top alignment is drawn as vertically centred.
          if (AElements.Image) {
            const auto LRects =
              LGrille->DrawPicCell(LRect, AElements.Image, LEtat, AElements.OptionsImage.HAlign, AElements.OptionsImage.VAlign, LTexte,
                                   AOptions.HAlign, AOptions.FontStyles, AOptions.FontColor, LBrosse);
            CreerZoneClick(ACol, ARow, AElements.OptionsImage.Hint, LRects.RectImage);
          } else
            (void)LGrille->DrawStdCell(LRect, LTexte, LEtat, AOptions.HAlign, AOptions.FontStyles, AOptions.FontColor, LBrosse,
                                       AOptions.VAlign == taAlignTop ? taVerticalCenter : AOptions.VAlign, AOptions.DecalageDroiteTexte);
          break;
        case caa_Shade:
          if (AElements.Image)
            (void)LGrille->DrawPicShadeCell(LRect, AElements.Image, AElements.OptionsImage.HAlign, AElements.OptionsImage.VAlign, LEtat,
                                            LTexte, AOptions.HAlign, AOptions.FontStyles, AOptions.DecalageDroiteTexte);
          else
            (void)LGrille->DrawShadeCell(LRect, LTexte, LEtat, AOptions.HAlign, AOptions.FontStyles, AOptions.DecalageDroiteTexte);
          break;
        case caa_Total:
          if (!AElements.Image) {
            if (AOptions.EstEditable)
              (void)LGrille->DrawEditableTotalCell(LRect, LTexte, LEtat, AOptions.HAlign, AOptions.FTotalStyle, AOptions.FontStyles,
                                                   AOptions.FontColor);
            else
              (void)LGrille->DrawTotalCell(LRect, LTexte, LEtat, AOptions.HAlign, AOptions.FTotalStyle, AOptions.FontStyles,
                                           AOptions.FontColor);
          }
          break;
        case caa_Deactivated: LGrille->DrawDeactivatedCell(LRect); break;
        case caa_Couleur: {
          // A colour cell shows a swatch and no text. The retreat of 2 at 96 PPI leaves the cell
          // background as a border: a 60 by 20 cell gets a swatch of 56 by 16.
          LGrille->FillStdCell(LRect, LEtat);
          TRect LPastille = LRect;
          const int32_t LRetrait = Echelle(2);
          LPastille.Inflate(-LRetrait, -LRetrait);
          LCanvas.Brush().SetStyle(bsSolid);
          LCanvas.Brush().SetColor(AOptions.FCouleur);
          LCanvas.Pen().SetColor(clBlack);
          LCanvas.Rectangle(LPastille);
          break;
        }
        case caa_Cumul: {
          const int32_t LNiveau = AOptions.InfosCumul.FLevel;
          const int32_t LMax = AOptions.InfosCumul.FLevelMax;
          if (AElements.Image) {
            if (AOptions.EstEditable)
              (void)LGrille->DrawPicEditableCumul(LRect, AElements.Image, AElements.OptionsImage.HAlign, AElements.OptionsImage.VAlign,
                                                  LEtat, LTexte, LNiveau, LMax, AOptions.HAlign, AOptions.FontStyles);
            else
              (void)LGrille->DrawPicCumul(LRect, AElements.Image, AElements.OptionsImage.HAlign, AElements.OptionsImage.VAlign, LEtat,
                                          LTexte, LNiveau, LMax, AOptions.HAlign);
          } else if (AOptions.EstEditable)
            (void)LGrille->DrawEditableCumul(LRect, LTexte, LEtat, AOptions.HAlign, LNiveau, LMax, AOptions.FontStyles);
          else
            (void)LGrille->DrawStdCumul(LRect, LTexte, LEtat, LNiveau, LMax, AOptions.HAlign, AOptions.FontStyles, clBlack);
          break;
        }
      }
    }
  }
  // HTML comes last, over the cell background if one was drawn, and uses the whole ARect rather
  // than the rectangle reduced by a glyph. A cached document is preferred to the raw text.
  if (AOptions.FAfficherEnHtml) {
    const TBrushStyle LBrosse = AOptions.FConserverFondCelluleHtml ? AOptions.BrushStyle : bsClear;
    if (AElements.Document)
      (void)LGrille->DrawStdHTMLCache(ARect, AElements.Document, LEtat, nullptr, LBrosse == bsClear);
    else
      (void)LGrille->DrawStdHTML(ARect, AElements.Texte, LEtat, LBrosse == bsClear);
  }
}

void TInfoColonneListeSelec::DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TContenuSelec* LContenu = FListeSelec->GetContenu();
  TVarneListe* LGrille = Grille();
  if (!LContenu || !LGrille)
    return;
  // With a check column, grid column 0 gives -1, which means the check. The number serves just for
  // that test: the data is read through FColContenu.
  const int32_t LColonne = AvecColonneCoche() ? ACol - 1 : ACol;
  const int32_t LLigne = LigneContenu(ARow);
  const TypeOptionsListeSelec LOptionsListe = FListeSelec->GetOptions();
  TypeOptionsAffichageCellule LOptions(LGrille, ARow, AState.Contient(gdFixed));
  // The list's centring is set before the content is asked for its options, so the content can
  // still choose another alignment for a cell.
  if (LOptionsListe.Contient(cSelecCentrer))
    LOptions.HAlign = taCenter;
  if (LColonne == -1) {
    DessinerCoche(LLigne, ARow, ARect, false);
    return;
  }
  LOptions.FEstSelectionne = AState.Contient(gdSelected) && !LOptionsListe.Contient(cSelecSansColorierSelection);
  bool LAvecTexte = true;
  TRect LRect = ARect;
  int32_t LColTexte = static_cast<int32_t>(FColContenu);
  // The creation line has no content row behind it, so it gets neither cell options nor merging
  // and keeps its own rectangle and column.
  if (!EstLigneCreation(ARow)) {
    LOptions.EstEditable = !AState.Contient(gdNotEditable) && FListeSelec->EstCelluleEditable(static_cast<int32_t>(FColContenu), LLigne);
    LAvecTexte = LContenu->GetOptionsAffichageCellule(FListeSelec, static_cast<int32_t>(FColContenu), LLigne, LOptions);
    // Merging is described in the options, so this must follow the content's call. A covered cell
    // stops here; otherwise drawing goes on in the merged rectangle with the elements of the head
    // column.
    const TListeSelec::TypeFusionCellule LFusion = FListeSelec->GetFusionCellule(LOptions, static_cast<int32_t>(FColContenu), ARow, ARect);
    if (LFusion.Couverte)
      return;
    LRect = LFusion.Rect;
    LColTexte = LFusion.ColonneTete;
  }
  TElementsCellule LElements;
  LireElements(LLigne, LAvecTexte, LElements, LOptions, LColTexte);
  if (!LOptions.FBoutonsCellule.empty()) {
    // The background is filled before the buttons are placed, because they shrink LRect and the
    // text drawing will no longer cover their side.
    LGrille->FillStdCell(LRect, LOptions.GetState());
    DessinerBoutons(LOptions.FBoutonsCellule, ACol, ARow, LRect, false);
  }
  if (LElements.AvecTexte) {
    PreparerRectTexte(LElements, LOptions, LRect);
    DessinerContenu(ACol, ARow, LElements, LRect, LOptions);
  }
  // The content gets the last word on top of the finished cell, even when no text was drawn. LRect
  // is by then what the buttons, indentation and margins have left.
  LContenu->SurDessinCellule(FListeSelec, static_cast<int32_t>(FColContenu), LLigne, LOptions, &LGrille->GetCanvas(), LRect);
}

void TInfoColonneListeSelec::DessinerCelluleOverlay(int32_t ACol, int32_t ARow, const TRect& ARect, TCanvas* ACanvasOverlay,
                                                    bool ASurLigneCreation, bool& ARefresh)
{
  if (TContenuSelec* LContenu = FListeSelec->GetContenu())
    LContenu->DessinerOverlayCellule(FListeSelec, static_cast<int32_t>(FColContenu), LigneContenu(ARow), ARect, ACanvasOverlay,
                                     ASurLigneCreation, ARefresh);
}

void TInfoColonneListeSelec::DessinerCelluleCreation(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TContenuSelec* LContenu = FListeSelec->GetContenu();
  // The check column stays empty on the creation line. Elsewhere the text is requested for line
  // -1, which stands for no existing line.
  if (!LContenu || !Grille() || EstColonneCoche() || (AvecColonneCoche() && ACol == 0))
    return;
  (void)Grille()->DrawStdCell(ARect, LContenu->GetTexteCellule(FListeSelec, static_cast<int32_t>(FColContenu), -1), {}, taLeftJustify, {},
                              clBlack, bsSolid, taVerticalCenter, -1);
}

// ---- Titles --------------------------------------------------------------------------------------

void TInfoColonneListeSelec::DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TContenuSelec* LContenu = FListeSelec->GetContenu();
  TVarneListe* LGrille = Grille();
  if (!LContenu || !LGrille)
    return;
  // Title rows counted from the top one; the creation line is a fixed row under them.
  const bool LCreation = FListeSelec->GetOptions().Contient(cSelecAvecLigneNouveau);
  // The creation line shifts the title rows up by one, and adding 1 cancels that: a raw -2 becomes
  // -1. The lowest title row is thus -1 in both kinds of list, as DessinerCoche expects.
  const TypeLigneTitre LLigneTitre = LigneContenu(ARow) + (LCreation ? 1 : 0);
  if (EstColonneCoche() || (AvecColonneCoche() && ACol == 0)) {
    DessinerCoche(LLigneTitre, ARow, ARect, true);
    return;
  }
  const int32_t LCol = static_cast<int32_t>(FColContenu);
  TypeOptionsAffichageTitre LOptions;
  TPicTextPosition LPosition = ptpCenterPicRightTxt;
  bool LImageFacultative = false;
  // An image is enough to have the title drawn even if the options call returns false. That call
  // stands first in the condition below so that it runs, and fills LOptions, in both cases.
  TVnPngImage* LImage = LContenu->GetImageTitreFacultative(FListeSelec, LCol, LLigneTitre, LPosition, LImageFacultative);
  const bool LAvecTitre = LContenu->GetOptionsAffichageTitre(FListeSelec, LLigneTitre, LCol, LOptions) || LImage;
  TRect LRect = ARect;
  if (LAvecTitre) {
    const std::string LTitre = LContenu->GetTitreColonne(FListeSelec, LCol, LLigneTitre);
    const std::string LTitreCourt = LContenu->GetTitreCourtColonne(FListeSelec, LCol, LLigneTitre);
    const TypeInfoChar LGlyphe = LContenu->GetGlyphTitre(FListeSelec, LCol, LLigneTitre);
    if (LOptions.FCelluleFusionnee)
      LRect = RectTitreFusionne(LOptions, LCreation, LRect);
    if (LOptions.FCelluleFusionnee && ModeMesure()) {
      // The merged title is measured once, on its top row.
      const int32_t LHaut = LOptions.FTopRowFusion - (LCreation ? 1 : 0);
      // Leaving here also skips the ApresDessinCellule call at the end for the lower rows of a
      // merged title.
      if (LLigneTitre - (LCreation ? 1 : 0) != LHaut)
        return;
    }
    if (!LOptions.FBoutonsCellule.empty()) {
      (void)LGrille->DrawTitleExt(LRect, "", clNone, taLeftJustify, taVerticalCenter, false, clNone, clNone, {});
      // The blank title drawn just before gives the buttons a background; they then narrow LRect,
      // and the title is fitted into the remainder.
      DessinerBoutons(LOptions.FBoutonsCellule, ACol, ARow, LRect, true);
    }
    TCanvas& LCanvas = LGrille->GetCanvas();
    // The text width is compared with the room left after merging and buttons. Clearing the
    // pointer sends the title on to the check or plain text branch.
    if (LImage && !GarderImageTitre(LImageFacultative, LCanvas.TextWidth(LTitre), LRect.Width()))
      LImage = nullptr;
    if (LGlyphe.Initialized())
      (void)LGrille->DrawGlyvoFontTitle(LRect, LGlyphe, LPosition, LTitre, LTitreCourt);
    else if (LImage) {
      // The full title stays beside the image only if both fit: 70 of text and 16 of image fit in
      // 90, but in 80 the short title is used.
      const bool LTientAvecImage = LCanvas.TextWidth(LTitre) + LImage->Width() <= LRect.Width();
      (void)LGrille->DrawPicTitle(LRect, LImage, LPosition, LTientAvecImage ? LTitre : LTitreCourt, LTitreCourt);
    } else if (LOptions.FAfficherCoche)
      (void)LGrille->DrawStdCocheTitle(LRect, LOptions.FEtatCocheSelec);
    else {
      // The base class draws from these two fields, so they must be set before the call. An empty
      // short title is replaced by the full one.
      TitreCourt = LTitreCourt.empty() ? LTitre : LTitreCourt;
      TitreLong = LTitre;
      TAbstractInfoColonne::DessinerCelluleTitre(ACol, ARow, LRect, AState);
    }
  }
  LContenu->ApresDessinCellule(FListeSelec, LLigneTitre, LCol, &LGrille->GetCanvas(), LRect);
}

TRect TInfoColonneListeSelec::RectTitreFusionne(const TypeOptionsAffichageTitre& AOptions, bool ACreation, const TRect& ARect)
{
  // Title rows are negative lines; with the creation line under them they count one more.
  const int32_t LDecalage = ACreation ? 1 : 0;
  // This reverses the shift made in DessinerCelluleTitre: with a creation line, title row -1 goes
  // back to list line -2 before it is turned into a grid row.
  return FListeSelec->GetRectTitreFusionne(AOptions.FColsContenuFusion, FListeSelec->GetRangVue(AOptions.FTopRowFusion - LDecalage),
                                           FListeSelec->GetRangVue(AOptions.FBottomRowFusion - LDecalage), ARect);
}

// ---- The bottom row ------------------------------------------------------------------------------

void TInfoColonneListeSelec::DessinerFixedBottomRow(int32_t ACol, int32_t ARow, const TRect& ACellRect, TListKltDrawState AState)
{
  TContenuSelec* LContenu = FListeSelec->GetContenu();
  TVarneListe* LGrille = Grille();
  if (!LContenu || !LGrille)
    return;
  const int32_t LCol = static_cast<int32_t>(FColContenu);
  // The row starts with the dark total look, set before the content's text call, which receives
  // the options and can change them.
  TypeOptionsAffichageCellule LOptions(LGrille, ARow, false);
  (void)LOptions.InitTotal(tsDarkTotal);
  TElementsCellule LElements;
  LElements.Image = LContenu->GetImageLigneBas(FListeSelec, LCol, ARow, LElements.OptionsImage);
  // Merging, buttons and drawing read LOptions, so they must come after this call.
  LElements.Texte = LContenu->GetTexteLigneBas(FListeSelec, LCol, ARow, LOptions);
  LElements.AvecTexte = true;
  TRect LRect = FListeSelec->GetFusionCellule(LOptions, LCol, ARow, ACellRect, true).Rect;
  if (!LOptions.FBoutonsCellule.empty()) {
    LGrille->FillStdCell(LRect, LOptions.GetState());
    DessinerBoutons(LOptions.FBoutonsCellule, ACol, ARow, LRect, false);
  }
  // PreparerRectTexte is not used here, so indentation and margins in the options do not move the
  // text of a bottom row.
  DessinerContenu(ACol, ARow, LElements, LRect, LOptions);
  LContenu->SurDessinLigneBas(FListeSelec, LCol, ARow, LOptions, &LGrille->GetCanvas(), LRect);
}

bool TInfoColonneListeSelec::GetFixedBottomTitleInfosCell(int32_t AIndex, TListKltDrawState& AState, TypeInfosCell& AInfosCell)
{
  // This describes the bottom cell as data for the grid instead of painting it, from the same
  // content calls as DessinerFixedBottomRow but with right alignment as the starting choice.
  TContenuSelec* LContenu = FListeSelec->GetContenu();
  if (!LContenu)
    return true;
  if (EstColonneCoche()) {
    AInfosCell.CreateStd("", taLeftJustify, "");
    return true;
  }
  const int32_t LCol = static_cast<int32_t>(FColContenu);
  TypeOptionsAffichageCellule LOptions(Grille(), AIndex, false);
  LOptions.HAlign = taRightJustify;
  TypeOptionsAffichageImageCellule LOptionsImage;
  TVnPngImage* LImage = LContenu->GetImageLigneBas(FListeSelec, LCol, AIndex, LOptionsImage);
  const std::string LTexte = LContenu->GetTexteLigneBas(FListeSelec, LCol, AIndex, LOptions);
  // The state is taken after the text call because that call can alter the options it comes from.
  AState = LOptions.GetState();
  // Fixed, standard and imageless total cells are described here; for other types AInfosCell is
  // left as received.
  if (LOptions.FFixedCell)
    AInfosCell.CreateStd(LTexte, LOptions.HAlign, "");
  else if (LOptions.FTypeCellule == caa_Standard) {
    AInfosCell.CreateStd(LTexte, LOptions.HAlign, "");
    AInfosCell.FFontStyle = LOptions.FontStyles;
    AInfosCell.FFontColor = LOptions.FontColor;
  } else if (LOptions.FTypeCellule == caa_Total && !LImage) {
    AInfosCell.CreateStd(LTexte, LOptions.HAlign, "");
    AInfosCell.FTotalStyle = LOptions.FTotalStyle;
    AInfosCell.FFontStyle = LOptions.FontStyles;
  }
  return true;
}

std::string TInfoColonneListeSelec::HintFixedBottomRow(int32_t ARow)
{
  TContenuSelec* LContenu = FListeSelec->GetContenu();
  return LContenu ? LContenu->GetHintLigneBas(FListeSelec, static_cast<int32_t>(FColContenu), ARow) : std::string();
}

void TInfoColonneListeSelec::DoubleClickFixedBottomRow(int32_t ACol, int32_t ARow)
{
  if (TContenuSelec* LContenu = FListeSelec->GetContenu())
    LContenu->SurDoubleClicLigneBas(FListeSelec, static_cast<int32_t>(FColContenu), ARow);
}

// ---- Grouping rows -------------------------------------------------------------------------------

bool TInfoColonneListeSelec::CompleterInfosCumul(uint32_t ANumero, TypeInfoCumul& AInfosCumul, TypeInfosCell& ASpecialiserCell)
{
  TContenuSelec* LContenu = FListeSelec->GetContenu();
  if (!LContenu)
    return true;
  // The value -1 stands for no line if the lookup does not set one, as its result is not tested.
  int32_t LLigne = -1;
  (void)LContenu->GetLigneDeNumeroArticle(ANumero, LLigne);
  TypeOptionsAffichageCellule LOptions(Grille(), FListeSelec->GetRangVue(LLigne), false);
  // The caller's grouping data is copied after InitCumul, so it prevails over any defaults set
  // there.
  if (AInfosCumul.FLevel > 0)
    LOptions.InitCumul(AInfosCumul.FLevel, false);
  LOptions.InfosCumul = AInfosCumul;
  LOptions.SpecialiserCell = ASpecialiserCell;
  if (FListeSelec->GetOptions().Contient(cSelecCentrer))
    LOptions.HAlign = taCenter;
  // The checks of a check list are drawn by the columns: the grid must not paint the row over them.
  auto Personnaliser = [this](TypeInfoCumul& ACumul) {
    // A whole-line or single-cell drawing is switched to its custom form, and other kinds are left
    // alone. Without a check column nothing changes.
    if (!AvecColonneCoche())
      return;
    if (ACumul.DessinCumul == dcLigne)
      ACumul.DessinCumul = dcLigneCustom;
    else if (ACumul.DessinCumul == dcCellule)
      ACumul.DessinCumul = dcCustom;
    // Column 0 holds the checks, so custom drawing is tied to the first column after it.
    ACumul.CustomColIndex = 1;
  };
  // The adjustment is applied here so that the check column can return early with it, and again
  // further down because the content's options call may have changed the drawing kind.
  Personnaliser(LOptions.InfosCumul);
  AInfosCumul = LOptions.InfosCumul;
  if (EstColonneCoche()) {
    AInfosCumul.OptionsCumul.Inclure(ocEditable);
    return true;
  }
  const int32_t LCol = static_cast<int32_t>(FColContenu);
  LOptions.EstEditable = FListeSelec->EstCelluleEditable(LCol, LLigne);
  const bool LAvecTexte = LContenu->GetOptionsAffichageCellule(FListeSelec, LCol, LLigne, LOptions);
  // The content may leave the article number at 0, in which case the one received is put back.
  if (LOptions.InfosCumul.NumeroArticle == 0)
    LOptions.InfosCumul.NumeroArticle = ANumero;
  // The grid paints the whole line itself only if the content confirms a full merge; otherwise the
  // line goes to custom drawing.
  if (LOptions.InfosCumul.DessinCumul == dcLigne && !LOptions.FusionLigneEntiere)
    LOptions.InfosCumul.DessinCumul = dcLigneCustom;
  Personnaliser(LOptions.InfosCumul);
  AInfosCumul = LOptions.InfosCumul;
  if (LOptions.EstEditable)
    AInfosCumul.OptionsCumul.Inclure(ocEditable);
  ASpecialiserCell = LOptions.SpecialiserCell;
  TElementsCellule LElements;
  LireElements(LLigne, LAvecTexte, LElements, LOptions);
  // Custom kinds carry no text here, since DessinerCumulPersonnalise fetches and draws it.
  if (AInfosCumul.DessinCumul != dcLigneCustom && AInfosCumul.DessinCumul != dcCustom) {
    AInfosCumul.Texte = LElements.Texte;
    if (LElements.Glyphe.Initialized())
      ASpecialiserCell.CreateGlyvoFontInfos(LElements.Glyphe, LElements.OptionsGlyphe.HAlign, LElements.OptionsGlyphe.VAlign);
    else if (!LOptions.FAfficherEnHtml || LOptions.FConserverFondCelluleHtml) {
      // Left-aligned text needs no special cell and relies on AInfosCumul.Texte; a right margin
      // also keeps the standard description from being created.
      if (LOptions.HAlign != taLeftJustify && LOptions.MargeDroite == 0)
        ASpecialiserCell.CreateStd(LElements.Texte, LOptions.HAlign, "");
    } else if (FListeSelec->GetOptions().Contient(cSelecAvecDocumentHtml) && LElements.Document)
      ASpecialiserCell.CreateHtmlCache(LElements.Document);
    else
      ASpecialiserCell.CreateHtmlStd(LElements.Texte);
    // Set after the Create calls so that the style holds whichever of them was used.
    ASpecialiserCell.FFontStyle = LOptions.FontStyles;
  }
  return true;
}

void TInfoColonneListeSelec::DessinerCumulPersonnalise(uint32_t ANumero, const TRect& ACellRect, const TRect& ALineRect,
                                                       TListKltDrawState AState, const TypeInfoCumul& AInfosCumul)
{
  TContenuSelec* LContenu = FListeSelec->GetContenu();
  TVarneListe* LGrille = Grille();
  if (!LContenu || !LGrille)
    return;
  int32_t LLigne = -1;
  (void)LContenu->GetLigneDeNumeroArticle(ANumero, LLigne);
  const int32_t LRow = FListeSelec->GetRangVue(LLigne);
  const int32_t LCol = static_cast<int32_t>(FColContenu);
  const int32_t LColGrille = EstColonneCoche() ? 0 : ColonneGrille(LCol);
  if (EstColonneCoche()) {
    // The check column has no content of its own and is drawn through the same method as for
    // ordinary rows.
    DessinerCoche(LLigne, LRow, ACellRect, false);
    return;
  }
  const TypeOptionsListeSelec LOptionsListe = FListeSelec->GetOptions();
  TypeOptionsAffichageCellule LOptions(LGrille, LRow, AState.Contient(gdFixed));
  // Level 0 is raised to 1 so that a coloured row gets a valid grouping style. The received data
  // is copied further down, after this call.
  if (AInfosCumul.AvecCouleurs)
    LOptions.InitCumul(std::max(1, AInfosCumul.FLevel), false);
  if (LOptionsListe.Contient(cSelecCentrer))
    LOptions.HAlign = taCenter;
  LOptions.FEstSelectionne = AState.Contient(gdSelected) && !LOptionsListe.Contient(cSelecSansColorierSelection);
  LOptions.InfosCumul = AInfosCumul;
  LOptions.EstEditable = !AState.Contient(gdNotEditable) && FListeSelec->EstCelluleEditable(LCol, LLigne);
  const bool LAvecTexte = LContenu->GetOptionsAffichageCellule(FListeSelec, LCol, LLigne, LOptions);
  // A grouping row merged over its whole line is drawn so by its drawing kind (dcLigne, or from
  // the line's edge below): only column and row merges move the cell here.
  TypeOptionsAffichageCellule LOptionsFusion = LOptions;
  // The change is made on a copy because LOptions must keep the full-line flag for the drawing and
  // for the content's final call.
  LOptionsFusion.FusionLigneEntiere = false;
  const TListeSelec::TypeFusionCellule LFusionCellule = FListeSelec->GetFusionCellule(LOptionsFusion, LCol, LRow, ACellRect);
  if (LFusionCellule.Couverte)
    return;
  TRect LRect = LFusionCellule.Rect;
  const int32_t LPremiere = PremiereColonneAffichee();
  const auto& LFusion = LOptions.ColsContenuAFusionner;
  // True when the merge includes both this column and the first displayed one, so the text has to
  // begin at the start of the line.
  const bool LFusionAvecPremiere = std::find(LFusion.begin(), LFusion.end(), LCol) != LFusion.end() &&
    std::find(LFusion.begin(), LFusion.end(), LPremiere) != LFusion.end();
  // In these cases the cell starts at the line's left edge instead of its own. For example, the
  // CustomColIndex of 1 set for lists with checks makes grid column 1 start there.
  if (LFusionAvecPremiere || AInfosCumul.DessinCumul == dcLigneCustom || (AInfosCumul.CustomColIndex == -1 && LCol == LPremiere) ||
      AInfosCumul.CustomColIndex == LColGrille)
    LRect.Left = ALineRect.Left;
  LRect.Right -= LOptions.MargeDroite;
  TElementsCellule LElements;
  LireElements(LLigne, LAvecTexte, LElements, LOptions, LFusionCellule.ColonneTete);
  if (!LOptions.FBoutonsCellule.empty()) {
    LGrille->FillStdCell(LRect, LOptions.GetState());
    DessinerBoutons(LOptions.FBoutonsCellule, LColGrille, LRow, LRect, false);
  }
  if (LElements.AvecTexte) {
    PreparerRectTexte(LElements, LOptions, LRect);
    DessinerContenu(LColGrille, LRow, LElements, LRect, LOptions);
  }
  LContenu->SurDessinCellule(FListeSelec, LCol, LLigne, LOptions, &LGrille->GetCanvas(), LRect);
}

// ---- Editing -------------------------------------------------------------------------------------

void TInfoColonneListeSelec::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                       bool& AContinuerEdition)
{
  // Both results start as a stop, so editing goes on only where a branch below decides it.
  AToucheFinale = tvAucune;
  AContinuerEdition = false;
  const int32_t LCol = static_cast<int32_t>(FColContenu);
  const TypeOptionsListeSelec LOptions = FListeSelec->GetOptions();
  if (EstLigneCreation(ARow)) {
    const bool LEdite = FListeSelec->EditerCelluleCreation(LCol);
    // On the creation line, editing continues after an accepted cell if the list repeats creation
    // or if further columns remain to be filled.
    AContinuerEdition = LEdite && (LOptions.Contient(cSelecItererCreation) || !FListeSelec->EstDerniereColonneCreation(LCol));
  } else {
    const int32_t LDepart = LigneContenu(ARow);
    // LAvant holds the line before the edit. EditerCellule can change LLigne, and the difference
    // between the two tells where the line went.
    int32_t LAvant = LDepart;
    int32_t LLigne = LDepart;
    bool LValidee = FListeSelec->EditerCellule(LCol, LLigne);
    // The content may re-sort the edited line; the edit follows it until it lands just below.
    while (LValidee && LLigne != LAvant) {
      FListeSelec->DeplacerCoche(LAvant, LLigne);
      FListeSelec->RafraichirCoches();
      FListeSelec->ListeChoix()->Invalidate();
      // A step of exactly one down ends the loop and counts as a normal advance: from 5 to 6
      // editing continues on 6.
      if (LLigne - LAvant == 1)
        break;
      LAvant = LLigne;
      LValidee = FListeSelec->EditerCellule(LCol, LLigne);
    }
    // If the line stayed where it was or the entry was refused, the difference is not one or
    // LValidee is false, and editing stops.
    AContinuerEdition = LValidee && LLigne - LAvant == 1;
    FListeSelec->AdapterHauteurLigne(LLigne);
  }
  // The selection colour is restored once editing ends, unless the list does not colour its
  // selection.
  FListeSelec->FRestaurerCouleurSelection = !AContinuerEdition && !LOptions.Contient(cSelecSansColorierSelection);
  FListeSelec->RafraichirCoches();
  // A continued edit is reported as if it had been validated with Return; otherwise the key stays
  // at none.
  if (AContinuerEdition)
    AToucheFinale = tvRetour;
}
