#pragma once
// The base of the list's column descriptors. The grid holds no data and knows nothing of what
// its columns show: every column is described by a descriptor that the grid asks for the record
// of each cell, for the details of grouping rows, for the edition of a cell, for the fixed
// bottom rows and right column, for hints and cursors, and that may draw cells itself. The
// descriptor also carries the column's identity (name and creation number), its two titles,
// its widths, its cell borders and its title picture, glyph or shape. This base knows no grid;
// every operation has a neutral answer that screens override.
//
//   class TColonneNom : public TInfoColonne
//   {
//   public:
//     TColonneNom() { CreateTitre("Nom", "Nom", "Nom de l'élève", 120, "", true, nullptr); }
//     bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override;
//   };
//
// The Create... operations are the descriptor's virtual constructors: a class runs one from its
// own constructor (or on an object made from its class reference), so that the overrides of
// InitialiserValeursParDefaut it calls first are the class's own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/Types_Dessin.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Fondation/Generics.HashMap.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Systeme/Objet.h"
#include "Plateforme/Vcl/Controls.h"

class TGraphic;

// The objects a descriptor may pick what it needs from, by class.
using TObjetsParClasse = THashMap<const TClasse*, TObject*>;

class TAbstractInfoColonneBase : public TObject
{
  VN_CLASSE(TAbstractInfoColonneBase, TObject)
public:
  TAbstractInfoColonneBase() = default;
  TAbstractInfoColonneBase(const TAbstractInfoColonneBase&) = delete;
  TAbstractInfoColonneBase& operator=(const TAbstractInfoColonneBase&) = delete;

  // ---- Properties
  bool GetIsListBreaker() const { return FIsListBreaker; }
  // A column that ends a column group draws no title separator line.
  void SetIsListBreaker(bool AValeur);
  // Editable is read through the virtual GetEditable and written here.
  void SetEditable(bool AValeur) { FEditable = AValeur; }
  bool GetFixed() const { return FFixed; }
  // The column's rectangle as the grid last laid it out.
  const TRect& GetDisplayRect() const { return FRect; }
  void SetDisplayRect(const TRect& ARect) { FRect = ARect; }
  int32_t GetNombreDefaultChar() const { return FNombreDefaultChar; }
  // A positive count of characters replaces the other default widths; the width follows unless
  // a persisted width was applied.
  void SetNombreDefaultChar(int32_t AValeur);
  int32_t LargeurDefaultAuDPI() { return GetLargeurDefaultAuDPI(); }
  TGraphic* GetImage() const { return FImage; }
  void SetImage(TGraphic* AImage) { FImage = AImage; }
  const TypeInfoChar& GetGlyvoFontTitre() const { return FGlyvoFontTitre; }
  void SetGlyvoFontTitre(const TypeInfoChar& AGlyphe) { FGlyvoFontTitre = AGlyphe; }
  const TShapeInfos& GetShapeInfosTitre() const { return FShapeInfosTitre; }
  void SetShapeInfosTitre(const TShapeInfos& AForme) { FShapeInfosTitre = AForme; }
  TPicTextPosition GetTitrePicTxtPosition() const { return FTitrePicTxtPosition; }
  void SetTitrePicTxtPosition(TPicTextPosition APosition) { FTitrePicTxtPosition = APosition; }
  bool GetLargeurLuePersistance() const { return FLargeurLuePersistance; }
  int32_t GetLargeurDefautDPI96() const { return FLargeurDefautDPI96; }

  // ---- Operations shared by every descriptor
  void ParametrerGlyvoFontTitre(const TypeInfoChar& AGlyvoFontTitre, TPicTextPosition APosition);
  // A persisted width was applied: the grid no longer computes the width from the defaults.
  void SetLargeurLuePersistance() { FLargeurLuePersistance = true; }
  // An empty title takes the other one.
  void DefinirTitres(const std::string& ATitreCourt, const std::string& ATitreLong);
  // The smallest and largest level of the captured cells from APremiereLigne on (-1 and -1
  // when none was scanned); true when the smallest is 0 or more.
  bool NiveauxMinMax(int32_t APremiereLigne, int32_t& AMin, int32_t& AMax) const;

  // ---- Virtual operations, in the order of their slots
  // Limits of 3 and 100 characters, four borders, the title's line, the picture right of the
  // text, no glyph, no shape, no personalised title.
  virtual void InitialiserValeursParDefaut();
  // The canvas the descriptor draws on; nil without a grid.
  virtual TCanvas* CanvasDessin();
  virtual bool GetEditable();
  // A fixed column can no longer be always visible.
  virtual void SetFixed(bool Value);
  // The default width at the grid's DPI; 0 without a grid.
  virtual int32_t GetLargeurDefaultAuDPI();
  virtual void CreateTitre(const std::string& ANom, const std::string& ATitreCourt, const std::string& ATitreLong, int32_t ALargeur,
                           const std::string& ADefaultHintCelluleTitre, bool AToujoursVisible, TGraphic* AImage);
  // The width comes from ANombreDefaultChar characters once the column joins a grid.
  virtual void CreateNbChr(const std::string& ANom, const std::string& ATitreCourt, const std::string& ATitreLong,
                           const std::string& ADefaultHintCelluleTitre, int32_t ANombreDefaultChar, bool AToujoursVisible,
                           TGraphic* AImage);
  // The width comes from the bold width of AChaineLargeurInitiale once the column joins a grid.
  virtual void CreateChaineLargeur(const std::string& ANom, const std::string& ATitreCourt, const std::string& ATitreLong,
                                   const std::string& AChaineLargeurInitiale, const std::string& ADefaultHintCelluleTitre,
                                   bool AToujoursVisible, TGraphic* AImage);
  // No titles until the screen sets them.
  virtual void CreateNom(const std::string& ANom, int32_t ALargeur, const std::string& ADefaultHintCelluleTitre);
  // Whether the cell of a grouping row at visible column ACol repeats an upper level, or is the
  // first cell of its level.
  virtual bool EstCelluleDeRepetition(uint32_t ANumero, int32_t ACol, const TypeInfoCumul& AInfosCumul);
  virtual bool EstPremiereCelluleDeNiveau(uint32_t ANumero, int32_t ACol, const TypeInfoCumul& AInfosCumul);
  virtual void RecupererObjets(const TObjetsParClasse& AObjets);
  virtual std::string HintCelluleTitre();
  // False: no record for the cell.
  virtual bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell);
  virtual bool GetFixedInfosCell(uint32_t ANumero, TypeFixedCellKind ACellKind, int32_t AIndex, TListKltDrawState& AState,
                                 TypeInfosCell& AInfosCell);
  virtual bool GetFixedBottomTitleInfosCell(int32_t AIndex, TListKltDrawState& AState, TypeInfosCell& AInfosCell);
  virtual bool GetTitleInfosCellAtypique(int32_t AIndex, TListKltDrawState& AState, TypeInfosCell& AInfosCell);
  virtual void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState);
  virtual void DessinerCumulPersonnalise(uint32_t ANumero, const TRect& ACellRect, const TRect& ALineRect, TListKltDrawState AState,
                                         const TypeInfoCumul& AInfosCumul);
  // True: the grouping information stands as it is.
  virtual bool CompleterInfosCumul(uint32_t ANumero, TypeInfoCumul& AInfosCumul, TypeInfosCell& ASpecialiserCell);
  // Draws over a cell after the image is shown; ARefresh asks for another overlay pass.
  virtual void DessinerCelluleOverlay(int32_t ACol, int32_t ARow, const TRect& ARect, TCanvas* ACanvasOverlay, bool ASurLigneCreation,
                                      bool& ARefresh);
  virtual void DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState);
  virtual void DessinerCelluleCreation(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState);
  virtual void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition);
  virtual bool AppliquerProcedureEditionInfosCell(uint32_t ANumero, const TypeInfosCell& AInfosCell, TypeToucheDeValidation& AToucheFinale,
                                                  bool& AContinuerEdition);
  virtual bool EditableAvecProcedureEdition();
  virtual TypeActionEdition GetActionEdition(uint32_t ANumero, int32_t ARang);
  virtual void DessinerFixedBottomRow(int32_t ACol, int32_t ARow, const TRect& ACellRect, TListKltDrawState AState);
  virtual void DoubleClickFixedBottomRow(int32_t ACol, int32_t ARow);
  virtual std::string HintFixedBottomRow(int32_t ARow);
  virtual TCursor GetFixedBottomCursor(int32_t AX, int32_t AY, int32_t ACol, int32_t ARow);
  virtual TCursor GetFixedRightCursor(int32_t AX, int32_t AY, int32_t ACol, int32_t ARow);

private:
  // What every constructor does before its own fields.
  void DebuterConstruction(const std::string& ANom);

  bool FEditable = false;
  bool FFixed = false;
  TRect FRect;
  TGraphic* FImage = nullptr;  // weak: the title's picture belongs to the screen
  TypeInfoChar FGlyvoFontTitre;
  TShapeInfos FShapeInfosTitre;
  TPicTextPosition FTitrePicTxtPosition = ptpRightPicCenterTxt;
  bool FIsListBreaker = false;

protected:
  bool FLargeurLuePersistance = false;
  int32_t FLargeurDefautDPI96 = 0;  // 0: none
  std::string FDefaultHintCelluleTitre;
  int32_t FNombreDefaultChar = 0;  // 0: none

public:
  // Bounds of the width the grid lets the column take, in widths of "0" of the grid's font.
  int32_t NombreMinChar = 3;
  int32_t NombreMaxChar = 100;
  // A sample cell: once initialised, widths are measured on its text in its font style.
  TypeInfosCell ChaineTypeCol;
  // The column's identity within its grid: persistence, groups, sort cursors, lookups.
  std::string Nom;
  int32_t Largeur = 0;
  int32_t LargeurMM = 0;  // printed width in tenths of a millimetre, persisted beside the width
  // A sample string whose bold width sets the default width.
  std::string ChaineLargeurInitialeUC;
  int32_t Numero = 0;  // 1-based creation number in the grid
  bool Autorisee = false;  // the user may show the column
  std::string TitreCourt;
  std::string TitreLong;
  bool ToujoursVisible = false;
  TypeCellBorders Borders = TypeCellBorders::Tout();
  bool TitrePersonnalise = false;
  TCtrlColors ParametresCouleursTitre{clNone, clNone, clNone, 0};
  TFontStyles StylePolice;
  bool DrawTitleLine = true;
  bool Highlighted = false;  // by the statistics window
  TypeDrawCell FStatTypeCell = dwDefault;  // the dominant kind of the captured cells
  // The captured cells of the column, one per data row, for the statistics and the level
  // queries; only the list's descriptors create it.
  std::unique_ptr<std::vector<TypeInfosCell>> FStatInfosCell;
  bool Selected = false;  // the whole column is selected
  TypeCadran FCadran = cCentral;
};
