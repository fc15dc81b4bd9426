#pragma once
// The vocabulary shared by the skinned list, its data layer and its companions: cell kinds and
// options, draw states, grid coordinates, the drawing axes and quadrant limits a paint computes,
// the record that describes one cell (TypeInfosCell, filled by a column descriptor for a row),
// its pictures (TElementInfo), the grouping information of a row (TypeInfoCumul) and the
// candidate of a typing search. Ordinals and set bytes are the system's: records and settings
// that hold them depend on them.
//
//   TypeInfosCell LCellule;
//   LCellule.DefaultInfoCell(LRect, TPoint{ACol, ARow});   // a fresh record for that cell
//   LCellule.FDrawCell = dwTexte;
//   LCellule.FTexte = LEleve.Nom;
//   if (LCellule.Initialized()) ...
//
//   TListKltDrawInfo LAxes;
//   LAxes.ReinitialiserColonnes();                          // every column index -1
//   int LPremiere = LAxes.GetIndexCol(pcLeftCenter, vComplete);

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/Types_Dessin.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"
#include "CommunProduits/Fondation/DateFormat.h"
#include "CommunProduits/Fondation/I_ParametresNotes.h"
#include "CommunProduits/Fondation/Type_FormatDureeEnChaine.h"
#include "CommunProduits/Fondation/Type_Note.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Vcl/Controls.h"

class THtmlDocument;

// ---- Cells -----------------------------------------------------------------------------------

// dwDefault: the record is not filled.
VN_ENUMERATION(TypeDrawCell, dwDefault, dwTexte, dwNombre, dwCurrency, dwDate, dwPeriode, dwTime, dwImage, dwShapeTxt, dwGlyvoFont, dwHtml,
               dwDuree, dwCoche, dwValTexte, dwCustom, dwTel, dwMail, dwLink, dwDrawCtrl, dwNote, dwNoteBareme, dwCoeff, dwBareme, dwBonus,
               dwSplittedCell);

// What the text of a cell is asked for.
VN_ENUMERATION(TypeInfoCellExport, iceDefault, iceStat, iceParseur, iceCsv);

// How a zero shows: nothing, formatted, or a dash.
VN_ENUMERATION(TypeAffichageZero, azVide, azDefaut, azTiret);

VN_ENUMERATION(TypeTotalStyle, tsDarkTotal, tsLightTotal, tsAverage);

VN_ENUMERATION(TypeLookCell, lcStd, lcTotal);

// The check mark of a check cell.
VN_ENUMERATION(TypeCocheSelec, csPasDeCoche, csCocheVerteAvecCadre, csCocheGriseAvecCadre, csCocheVideAvecCadre,
               csCocheVerteInactiveAvecCadre, csCocheGriseInactiveAvecCadre, csCocheVideInactiveAvecCadre);

// The direction of a split cell.
VN_ENUMERATION(TypeSens, sVertical, sHorizontal);

VN_ENUMERATION(TypeCellBorder, cbLeft, cbTop, cbRight, cbBottom);
using TypeCellBorders = TEnsemble<TypeCellBorder>;

VN_ENUMERATION(TypeBrushHatch, cbhNot, cbhBDiagonal, cbhDiagCross);

VN_ENUMERATION(TElementInfoKind, pkEmpty, pkGlyvo, pkShapeGF, pkShapeTxt, pkPng, pkDrawCtrl);

// The cell kinds' date options are the foundation's (TypeDateTimeFormat, DateFormat.h).

// ---- Grouping rows ---------------------------------------------------------------------------

VN_ENUMERATION(TypeDessinCumul, dcLigne, dcLigneCustom, dcTitre, dcCellule, dcCustom);

VN_ENUMERATION(TypeCelluleCumul, ccNonDefinie, ccPremiereCelluleDeNiveau, ccRepetition);

// The arrow of a grouping row without children: hidden, greyed, or asked.
VN_ENUMERATION(TypeGestionFlecheSansFils, gfssInvisible, gfssGrisee, gfssACalculer);

VN_ENUMERATION(TypeOptionCumul, ocSelectionnable, ocEditable, ocDeployable, ocDraggable, ocSupprimableParDrag);
using TypeOptionsCumul = TEnsemble<TypeOptionCumul>;

VN_ENUMERATION(TypeBoutonCumul, bcPlus);

// ---- Drawing axes and quadrants -----------------------------------------------------------------

VN_ENUMERATION(TypePartieColonne, pcLeft, pcLeftCenter, pcRight);

VN_ENUMERATION(TypePartieLigne, plTopFixed, plTopFixedCenter, plBottomFixed);

// Fully or partly visible.
VN_ENUMERATION(TypeVisible, vComplete, vPartielle);

VN_ENUMERATION(TypeCadranMatrix, cmLeftFixed, cmTopFixed, cmRightFixed, cmBottomFixed, cmHorzNormal, cmVertNormal);

VN_ENUMERATION(TypeLimite, lDebut, lFin);

// ---- The grid ------------------------------------------------------------------------------------

// States handed to every cell painter; they choose the background colours.
VN_ENUMERATION(TKltDrawState, gdSelected, gdFixed, gdAlternate1, gdAlternate2, gdNotEditable, gdDeactivate);
using TListKltDrawState = TEnsemble<TKltDrawState>;

// Where a fixed cell asked of a column descriptor lies.
VN_ENUMERATION(TypeFixedCellKind, fckFixedRow, fckFixedBottomRow, fckFixedRightCol, fckFooter);

// TypeToucheDeValidation, the key that ended an in-place edition, is the input sessions' (GestionSaisies.h).

// What starts the edition of a cell.
VN_ENUMERATION(TypeActionEdition, aeDblClick, aeClick, aeAucune);

// The quadrant of the grid a column belongs to.
VN_ENUMERATION(TypeCadran, cCentral, cRight, cBottom, cFooter);

// How the picture and the text share a title.
VN_ENUMERATION(TPicTextPosition, ptpLeftPicCenterTxt, ptpRightPicCenterTxt, ptpCenterPicLeftTxt, ptpCenterPicRightTxt);

// What dropping dragged rows does.
VN_ENUMERATION(TDragAction, dlaSuppression, dlaChangerPosition, dlaDeplacement, dlaInsererDedans, dlaExtraire, dlaAucun);

// The kind of a drop: on its own list, a row received from another list, a row of this list
// dropped on another control.
VN_ENUMERATION(TDropTargetInfo, dtiExchangePos, dtiReceiveDrop, dtiOuterDrop);

// The kind of a typing-search match, from the best to the worst.
VN_ENUMERATION(TypeMethodeParseur, apValeur, apValeurPresque, apValeurTexte, apValeurTextePresque, apStartsWith, apOrd, apPire);

// The platform grid's options, with its bits (16 bits stored).
VN_ENUMERATION(TListOption, goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goRowSizing, goColSizing, goRowMoving,
               goColMoving, goEditing, goTabs, goCellSelect, goThumbTracking);
using TListOptions = TEnsemble<TListOption>;
// 4111: lines on every kind of cell and thumb tracking.
inline constexpr TListOptions OptionsListeParDefaut{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goThumbTracking};

// The list's own options (8 bits stored).
VN_ENUMERATION(TKltOption, AvecMultiSelec, AvecDragMulti, AvecCreation, AvecSuppression, AvecModification, SansSelection, AvecDragDrop,
               AvecSelectionFixedCol);
using TKltOptions = TEnsemble<TKltOption>;
inline constexpr TKltOptions OptionsKltParDefaut{AvecMultiSelec};

VN_DECLARER_EXCEPTION(EInvalidListOperation, Exception);

// ---- Records ---------------------------------------------------------------------------------------

// A grid cell: X the column, Y the row; -1 means none.
struct TListCoord
{
  int32_t X = 0;
  int32_t Y = 0;

  static constexpr TListCoord Create(int32_t AX, int32_t AY) { return {AX, AY}; }
  friend bool operator==(const TListCoord&, const TListCoord&) = default;
};
VN_RECORD(TListCoord, VN_CHAMP(X), VN_CHAMP(Y));

// One picture or control placed in a cell.
struct TElementInfo
{
  TypeInfoChar FInfoChar;  // the icon-font glyph
  TShapeInfos FInfoShape;  // a shape with its own text and hint
  std::string FText;  // the resource name of a PNG picture
  std::string FHintPng;
  TElementInfoKind FKind = pkEmpty;
  TVerticalAlignment FVAlign = taAlignTop;
  TDrawControl* FDrawCtrl = nullptr;  // weak: the host owns its controls

  // Each clears the element first.
  void CreatePng(const std::string& AResName, const std::string& AHintPng, TVerticalAlignment AVAlign);
  void CreateGlyvoFont(const TypeInfoChar& AInfoChar, TVerticalAlignment AVAlign);
  void CreateShapeText(const TShapeInfos& AInfoShape, TVerticalAlignment AVAlign);
  // Only a glyph element takes a glyph.
  void SetInfoChar(const TypeInfoChar& AInfoChar);
  // What the element adds to the text of its cell for a statistic or an export (nothing for
  // the other uses).
  std::string Texte(TypeInfoCellExport AType) const;
};
VN_RECORD(TElementInfo, VN_CHAMP_SANS_TYPE(FInfoChar), VN_CHAMP_SANS_TYPE(FInfoShape), VN_CHAMP(FText), VN_CHAMP(FHintPng), VN_CHAMP(FKind),
          VN_CHAMP(FVAlign), VN_CHAMP(FDrawCtrl));

// The width of one part of a split cell: a reference string or a percentage.
struct TypeInfoSplit
{
  std::string FChaineRef;
  int32_t FRatioPerCent = 0;
};
VN_RECORD(TypeInfoSplit, VN_CHAMP(FChaineRef), VN_CHAMP(FRatioPerCent));

// The action of a link cell, given the article number and the link's text.
using TLinkProc = std::function<void(uint32_t ANumeroArticle, const std::string& ALien)>;

// The borders a new cell record takes: all four, unless the program changes it (main thread).
TypeCellBorders& BorduresCellulesParDefaut();

// One cell, as a column descriptor describes it for a row. A value record: strings, arrays and
// counted references are copied with it; the HTML document and the draw controls of its
// elements are borrowed.
struct TypeInfosCell
{
  TypeDrawCell FDrawCell = dwDefault;
  THtmlDocument* FHtmlDoc = nullptr;  // weak: a document built beforehand for a dwHtml cell
  TypeTotalStyle FTotalStyle = tsDarkTotal;
  TypeLookCell FLookCell = lcStd;
  // Caches of the cell's texts: one for the export, statistics and default texts, one for the
  // typing search. Empty on a fresh record.
  mutable std::string FToString;
  mutable std::string FStringForParseur;
  std::string FTexte;
  std::string FSuffix;
  std::string FPrefix;
  std::string FHint;
  std::string FNomRes;  // picture resource of a dwImage cell
  double FValue = 0;
  double FStopValue = 0;  // end of a date period
  int64_t FCurrency = 0;  // a currency value scaled by 10 000
  TypeAffichageZero FAffZero = azVide;
  TypeDateTimeFormat FDateFormat;
  int32_t FDigit = 0;
  TAlignment FTxtHAlign = taLeftJustify;
  TVerticalAlignment FVAlign = taVerticalCenter;
  bool FThousandSep = false;
  TypeSens FSens = sVertical;
  TypeNote FNote = 0;
  bool FAvecZero = false;
  int32_t FNbDecimalesASaisir = 0;
  TypeNote FBaremeGeneral = 0;
  bool FAvecFelicitations = false;
  bool FAuFormatIDNB = false;
  bool FAfficherDecimale = false;
  bool FAuFormatSIDI = false;
  TypeNote FBareme = 0;
  TypeCoefficient FCoefficient = 0;
  IPtr<IOutilDureeCP> FIOutilDuree;
  bool FAvecFormatDuree = false;
  TypeFormatDureeEnChaine FFormatDuree = fdcHeuresMinutes;
  std::vector<TElementInfo> FLeftElementInfos;
  std::vector<TElementInfo> FRightElementInfos;
  std::vector<TElementInfo> FCenterElementInfos;
  bool FCocheFille = false;
  TypeCocheSelec FTypeCoche = csPasDeCoche;
  TRect FCellRect;
  TPoint FCellPos;  // column and row of the cell
  TFontStyles FFontStyle;
  TColor FFontColor = 0;
  TColor FCustomBkgColor = 0;
  TLinkProc FLinkProc;
  TAlignment FSinglePicHAlign = taLeftJustify;
  TElementInfo FSingleElementInfo;
  std::vector<TypeInfosCell> FSplittedCells;
  std::vector<TypeInfoSplit> FInfosSplit;
  bool FXXX = false;  // a masked value, shown "xxx"
  bool Alterne = false;
  bool NonEditable = false;
  TypeFontName FontName = fontDefault;
  int32_t Level = 0;
  TypeCellBorders Borders = BorduresCellulesParDefaut();
  int32_t ColSpan = 0;
  std::string CustomExportCSV;
  TypeBrushHatch BrushHatch = cbhNot;
  TColor HatchColor = 0;
  int32_t CustomIdEditionSplitted = -1;

  // Clears the record as a fresh one, but keeps its borders.
  void Reinitialiser();
  // A fresh record (borders kept) for the cell at APos drawn in ARect.
  void DefaultInfoCell(const TRect& ARect, const TPoint& APos);
  // Only the rectangle and the position.
  void DefaultsProps(const TRect& ARect, const TPoint& APos);
  // Back to the unfilled kind and the default look; texts and caches are left as they are.
  void Invalider();
  bool Initialized() const { return FDrawCell != dwDefault; }

  // The constructors that screens call: each starts from Reinitialiser, then sets the kind and
  // its fields. A currency value is rounded to the scaled integer, halves to even.
  void CreateStd(const std::string& ATexte, TAlignment ATxtAlign, const std::string& AHint);
  void CreateNombre(double AValue, int32_t APrecision, TypeAffichageZero AZero, bool AAvecSeparateurMilliers);
  void CreateMonetaire(double AValue, int32_t APrecision, const std::string& ASuffix, bool AAvecSeparateurMilliers);
  void CreateDate(TDateTime ADate, TypeDateTimeFormat AFormat, TDateTime ADateFin);
  void CreateTime(TDateTime ATime);
  void CreateDuree(double ADuree, const IPtr<IOutilDureeCP>& AIOutilDuree, TypeAffichageZero AZero);
  void CreateDureeAvecFormat(double ADuree, const IPtr<IOutilDureeCP>& AIOutilDuree, TypeFormatDureeEnChaine AFormat,
                             TypeAffichageZero AZero);
  void CreateImage(const std::string& ANomRessource, TAlignment APicHAlign, const std::string& AHint, TVerticalAlignment APicVAlign);
  void CreateGlyvoFontInfos(const TypeInfoChar& AInfoChar, TAlignment APicHAlign, TVerticalAlignment APicVAlign);
  void CreateShapeText(const TShapeInfos& AInfoShape, TAlignment APicHAlign, TVerticalAlignment APicVAlign, const std::string& ATexte,
                       TAlignment ATxtHAlign);
  void CreateHtmlStd(const std::string& AHTML);
  void CreateHtmlCache(THtmlDocument* ADoc);
  void CreateCoche(TypeCocheSelec ACoche, bool AFille);
  void CreateValTexte(double AValue, const std::string& ASuffix, const std::string& AOrigin, int32_t APrecision, TypeAffichageZero AZero);
  void CreateNote(IParametresNotes* AParametresNotes, TypeNote ANote, bool AAvecZero, bool AAuFormatIDNB, bool AAfficherDecimale,
                  bool AAuFormatSIDI);
  void CreateNoteBareme(IParametresNotes* AParametresNotes, TypeNote ANote, TypeNote ABareme);
  void CreateCoefficient(IParametresNotes* AParametresNotes, TypeCoefficient ACoefficient, bool AAvecZero);
  void CreateBareme(IParametresNotes* AParametresNotes, TypeNote ABareme, bool AAfficherDecimale);
  void CreateBonus(IParametresNotes* AParametresNotes, TypeNote ABonus);
  // A cell from a text typed by a user: a number, a fraction, a date, a time, a duration or a
  // value with its unit when the text reads as one, else the plain text. Never raises; reads the
  // numbers with the user's settings, which it never changes.
  void CreateDepuisTexte(const std::string& ATexte);

  // Elements placed left, right or in the centre; an unfilled cell becomes a custom one.
  void AddElementsToCell(const std::vector<TElementInfo>& AElementInfos, TAlignment AHAlign);
  void AppliquerLookTotal(TypeTotalStyle AStyle);
  // The look of a copy of the cell in the statistics grid.
  void ConvertToStat();
  double GetStatDouble() const;
  bool EstCoche() const;
  // The text of the cell for a use; computed once and cached (one cache for the typing search,
  // one shared by the other uses).
  std::string ToString(TypeInfoCellExport AType) const;
  std::string ToHint() const;
  // Fills the search cache before a search loop.
  void PreparerTexteParseur() const
  {
    if (FStringForParseur.empty())
      (void)ToString(iceParseur);
  }
  // Links, mails and phone numbers keep their own style.
  void SetFontStyle(TFontStyles AStyle);
  void SetFontColor(TColor AColor) { FFontColor = AColor; }
  void SetCustomBkgColor(TColor AColor) { FCustomBkgColor = AColor; }
  // Only the kinds drawn from one element take it.
  void SetSingleElementInfo(const TElementInfo& AElement);
};

// The text of a cell for a use, built without the caches (ToString keeps the result).
std::string TexteInfosCell(const TypeInfosCell& ACellule, TypeInfoCellExport AType);
// The text of a cell holding a draw control: check marks, captions of the selected buttons, the
// displayed item, the label of the switch's state.
std::string TexteDrawControl(TDrawControl* AControle);
// A typed year of one or two digits within fifty years of the current year, as the date
// routines read it; other years as they are.
int32_t AnneeSaisieSurQuatreChiffres(int32_t AAnnee);
// The caption of a group-level button of the list: the level glyph and the level number.
std::string TexteBoutonNiveau(int32_t ANiveau);
VN_RECORD(TypeInfosCell, VN_CHAMP(FDrawCell), VN_CHAMP_SANS_TYPE(FHtmlDoc), VN_CHAMP(FTotalStyle), VN_CHAMP(FLookCell), VN_CHAMP(FToString),
          VN_CHAMP(FStringForParseur), VN_CHAMP(FTexte), VN_CHAMP(FSuffix), VN_CHAMP(FPrefix), VN_CHAMP(FHint), VN_CHAMP(FNomRes),
          VN_CHAMP(FValue), VN_CHAMP(FStopValue), VN_CHAMP(FCurrency), VN_CHAMP(FAffZero), VN_CHAMP(FDateFormat), VN_CHAMP(FDigit),
          VN_CHAMP(FTxtHAlign), VN_CHAMP(FVAlign), VN_CHAMP(FThousandSep), VN_CHAMP(FSens), VN_CHAMP(FNote), VN_CHAMP(FAvecZero),
          VN_CHAMP(FNbDecimalesASaisir), VN_CHAMP(FBaremeGeneral), VN_CHAMP(FAvecFelicitations), VN_CHAMP(FAuFormatIDNB),
          VN_CHAMP(FAfficherDecimale), VN_CHAMP(FAuFormatSIDI), VN_CHAMP(FBareme), VN_CHAMP(FCoefficient), VN_CHAMP(FIOutilDuree),
          VN_CHAMP(FAvecFormatDuree), VN_CHAMP(FFormatDuree), VN_CHAMP(FLeftElementInfos), VN_CHAMP(FRightElementInfos),
          VN_CHAMP(FCenterElementInfos), VN_CHAMP(FCocheFille), VN_CHAMP(FTypeCoche), VN_CHAMP_SANS_TYPE(FCellRect),
          VN_CHAMP_SANS_TYPE(FCellPos), VN_CHAMP(FFontStyle), VN_CHAMP(FFontColor), VN_CHAMP(FCustomBkgColor),
          VN_CHAMP_SANS_TYPE(FLinkProc), VN_CHAMP(FSinglePicHAlign), VN_CHAMP(FSingleElementInfo), VN_CHAMP(FSplittedCells),
          VN_CHAMP(FInfosSplit), VN_CHAMP(FXXX), VN_CHAMP(Alterne), VN_CHAMP(NonEditable), VN_CHAMP(FontName), VN_CHAMP(Level),
          VN_CHAMP(Borders), VN_CHAMP(ColSpan), VN_CHAMP(CustomExportCSV), VN_CHAMP(BrushHatch), VN_CHAMP(HatchColor),
          VN_CHAMP(CustomIdEditionSplitted));

// The grouping information of a row: level 1 is the top; a row at FLevelMax is a last-level row.
struct TypeInfoCumul
{
  bool FEstDeploye = false;
  int32_t FLevel = 0;
  int32_t FLevelMax = 0;
  TypeCelluleCumul FCelluleCumul = ccNonDefinie;
  std::string Texte;
  TypeDessinCumul DessinCumul = dcLigne;
  TypeOptionsCumul OptionsCumul;
  int32_t CustomColIndex = 0;  // -1: none
  int32_t CustomIndentNegatif = 0;
  int32_t CustomLastLevelOrRepetitionIndent = 0;
  TypeGestionFlecheSansFils GestionFlecheSansFils = gfssInvisible;
  bool Initialized = false;
  std::vector<TypeBoutonCumul> BoutonsCumul;
  bool AvecCouleurs = false;
  uint32_t NumeroArticle = 0;

  // A level 0 under a positive maximum is the first of two levels.
  void CreateLevel(bool AEstDeploye, int32_t ALevel, int32_t ALevelMax, TypeDessinCumul ADessinCumul);
  void CreateLigneSeule(bool AEstDeploye, TypeDessinCumul ADessinCumul) { CreateLevel(AEstDeploye, 1, 2, ADessinCumul); }
  void DeclarerTypeCellule(TypeCelluleCumul ATypeCelluleCumul) { FCelluleCumul = ATypeCelluleCumul; }
  bool EstDeployable() const;
};
VN_RECORD(TypeInfoCumul, VN_CHAMP(FEstDeploye), VN_CHAMP(FLevel), VN_CHAMP(FLevelMax), VN_CHAMP(FCelluleCumul), VN_CHAMP(Texte),
          VN_CHAMP(DessinCumul), VN_CHAMP(OptionsCumul), VN_CHAMP(CustomColIndex), VN_CHAMP(CustomIndentNegatif),
          VN_CHAMP(CustomLastLevelOrRepetitionIndent), VN_CHAMP(GestionFlecheSansFils), VN_CHAMP(Initialized), VN_CHAMP(BoutonsCumul),
          VN_CHAMP(AvecCouleurs), VN_CHAMP(NumeroArticle));

// The drawing axes a paint computes: boundaries of the fixed, fully visible and drawn parts, and
// the first or last column and row of each part, fully or partly visible (-1: none).
struct TListKltDrawInfo
{
  int32_t EffectiveHorzLineWidth = 0;
  int32_t EffectiveVertLineWidth = 0;
  int32_t FixedBoundaryX = 0;
  int32_t FixedBoundaryY = 0;
  int32_t FullVisBoundaryX = 0;
  int32_t FullVisBoundaryY = 0;
  int32_t ListBoundaryX = 0;
  int32_t ListBoundaryY = 0;
  int32_t CoinFixeDroitX = 0;
  int32_t CoinFixeDroitY = 0;
  int32_t ListHeight = 0;
  int32_t ListWidth = 0;
  TTableauEnum<TypePartieColonne, TTableauEnum<TypeVisible, int32_t>> FTabIndexCol;
  TTableauEnum<TypePartieLigne, TTableauEnum<TypeVisible, int32_t>> FTabIndexRow;
  int32_t FSumFixedRight = 0;
  int32_t FSumFixedBottom = 0;

  int32_t GetIndexCol(TypePartieColonne APartieColonne, TypeVisible AVisibleColonne) const
  {
    return FTabIndexCol[APartieColonne][AVisibleColonne];
  }
  int32_t GetIndexRow(TypePartieLigne APartieRow, TypeVisible AVisible) const { return FTabIndexRow[APartieRow][AVisible]; }
  void ReinitialiserColonnes();
  void ReinitialiserRows();
};
VN_RECORD(TListKltDrawInfo, VN_CHAMP(EffectiveHorzLineWidth), VN_CHAMP(EffectiveVertLineWidth), VN_CHAMP(FixedBoundaryX),
          VN_CHAMP(FixedBoundaryY), VN_CHAMP(FullVisBoundaryX), VN_CHAMP(FullVisBoundaryY), VN_CHAMP(ListBoundaryX),
          VN_CHAMP(ListBoundaryY), VN_CHAMP(CoinFixeDroitX), VN_CHAMP(CoinFixeDroitY), VN_CHAMP(ListHeight), VN_CHAMP(ListWidth),
          VN_CHAMP(FTabIndexCol), VN_CHAMP(FTabIndexRow), VN_CHAMP(FSumFixedRight), VN_CHAMP(FSumFixedBottom));

// The first and last entry of each quadrant of the paint structure; -1: the quadrant is empty.
struct TypeDelimiteurCadranMatrix
{
  TTableauEnum<TypeCadranMatrix, TTableauEnum<TypeLimite, int32_t>> FTabLimitesCadransMatrix;

  void Reinitialiser();
  void SetLimites(TypeCadranMatrix ACadran, int32_t ADebut, int32_t AFin);
  int32_t GetLimite(TypeCadranMatrix ACadran, TypeLimite ALimite) const { return FTabLimitesCadransMatrix[ACadran][ALimite]; }
};
VN_RECORD(TypeDelimiteurCadranMatrix, VN_CHAMP(FTabLimitesCadransMatrix));

// The best candidate of a typing search; a search starts from the worst one, on no row.
struct TMatchParse
{
  TypeMethodeParseur Methode = apPire;
  uint8_t Ponderation = 0;  // 4 exact, prefix or alphabetical; 3 near value; 1 fallback
  int32_t Index = -1;  // the grid row found
  double Distance = 0;
  int32_t Profondeur = 0;  // leading characters in common
  bool Avant = true;  // the typed text sorts before the cell
  TypeDrawCell TypeCell = dwDefault;
};
VN_RECORD(TMatchParse, VN_CHAMP(Methode), VN_CHAMP(Ponderation), VN_CHAMP(Index), VN_CHAMP(Distance), VN_CHAMP(Profondeur), VN_CHAMP(Avant),
          VN_CHAMP(TypeCell));
