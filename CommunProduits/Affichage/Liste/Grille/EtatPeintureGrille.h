#pragma once
// What the list grid paints with and what its last paint left: the palette and the colours of
// states, titles, totals and grouping levels, the cursors, the number of grouping levels, and
// the paint structure — the drawing axes, the quadrants, the matrix of painted cells by painted
// position and the borders between them — with the cells of the panel's fixed right columns and
// bottom rows laid into it, and where a grouping row's arrow, buttons and text go. It reads the
// data, geometry and sizes below it; the painting itself stays with the grid.
//
//   TVarneListe::TMetaInfosCell* LMeta = LGrille->MetaInfosCellule(LCellule);   // nil: not painted
//   const int32_t LPosition = LGrille->PositionLignePeinte(LRow);                // -1: not painted
//
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "CommunProduits/Affichage/Liste/Grille/CouleursGrille.h"
#include "CommunProduits/Affichage/Liste/Grille/DonneesGrille.h"
#include "Plateforme/Systeme/Objet.h"
#include "Plateforme/Vcl/Controls.h"

class TEtatPeintureGrille : public TDonneesGrille
{
public:
  // What one painted cell was drawn from and with.
  class TMetaInfosCell : public TObject
  {
    VN_CLASSE(TMetaInfosCell, TObject)
  public:
    TMetaInfosCell() { Invalider(); }
    void Invalider();
    void AssignPosCellRect(int32_t ACol, int32_t ARow, const TRect& ACellRect);

    TypeInfosCell FInfosCell;
    bool FInitialized = false;
    TypeInfoCumul FInfosCumul;
    TListKltDrawState FState;
    TKltDrawState FAlternance = gdAlternate1;
    TRect FCellRect;
    int32_t FWidthVert = 0, FWidthHorz = 0;
    TColor FColorHorz = 0, FColorVert = 0;
    TListCoord FPositionCell{-1, -1};
    std::array<TPoint, 2> FTabRightVertPoints{};
    std::array<TPoint, 2> FTabHorzPoints{};
    std::vector<TPoint> FTabLeftVertPoints;
    bool FResultatGetInfosCell = false;
    uint32_t FNumeroArticle = 0;
    int32_t FPropagateToJ = 0;
    TAbstractInfoColonne* FInfoCol = nullptr;  // weak
    int32_t FLeftCol = 0, FRightCol = 0;
    TypeCadran FCadran = cCentral;
    TColor FBrushColor = 0, FFontColor = 0;
  };
  // The cells of one painted row, with the row's grouping information.
  struct TLigneMetaInfosCells
  {
    std::vector<std::unique_ptr<TMetaInfosCell>> FCellules;
    TypeInfoCumul FInfosCumul;
    int32_t FRow = -1;  // the grid row painted at this position
  };
  // What a paint is laid out on: the axes, the quadrants and the cells by painted position.
  struct TypeStructPaint
  {
    TListKltDrawInfo FDrawInfo;
    std::vector<TypeCellBorders> FTabConsignes;
    std::vector<TLigneMetaInfosCells> FMatricesInfosCells;
    TRect FRectClickCreation;
    TypeDelimiteurCadranMatrix FCadranMatrice;
    int32_t FNbRowsVisible = 0;
    int32_t FNBColsVisible = 0;
    std::vector<int32_t> FListYToRow;
  };
  static constexpr int32_t NombreCouleursPalette = 38;
  TColor GetCouleurFixe() const { return FCouleurFixe; }
  TColor GetCouleurFond() const { return FCouleurFond; }
  TColor GetCouleurLignes() const { return FCouleurLignes; }
  TColor GetCouleurLignesFixes() const { return FCouleurLignesFixes; }
  TCursor GetNormalCursor() const { return FNormalCursor; }
  TCursor GetHintCursor() const { return FHintCursor; }
  // What the list panel's published face writes of the grid.
  void SetNormalCursor(TCursor A) { FNormalCursor = A; }
  void SetHintCursor(TCursor A) { FHintCursor = A; }
  static TListKltDrawState AppliquerAlternance(const TypeInfosCell& AInfo, TKltDrawState AAlternance);
  static void MarquerAlternance(const TypeInfosCell& AInfo, TListKltDrawState& AState);
  void AppliquerJeuCouleurs(const TJeuxCouleurs& AJeu);
  const TJeuxCouleurs& GetJeuCouleurs() const { return FCouleurs.Jeu(); }
  const std::array<TColor, NombreCouleursPalette>& Palette() const { return FCouleurs.Palette(); }
  const std::array<TColor, 10>& CouleursEtats() const { return FCouleurs.Etats(); }
  TColor CouleurEtat(TListKltDrawState AEtats) const;
  TColor CouleurPoliceAdaptee(TListKltDrawState AEtats, TColor ACouleur) const;
  void SetCouleurSelectionCourante(TColor ACouleur) { FCouleurs.DefinirSelectionCourante(ACouleur); }
  TColor GetCouleurSelectionCourante() const { return FCouleurs.SelectionCourante(); }
  void PreparerCadrans(TypeStructPaint& AStruct, const TListKltDrawInfo& AAxes);
  TypeStructPaint& StructPaint() { return FStructPaint; }
  int32_t PositionColonnePeinte(int32_t ACol) const;
  int32_t PositionColonneDroite(int32_t AIndex) const;
  int32_t PositionLignePeinte(int32_t ARow) const;
  int32_t PositionLigneBas(int32_t AIndex) const;
  void TracerLignesCellule(TMetaInfosCell& AMeta, const TListKltDrawInfo& AAxes, bool ALigneVerticale, bool ALigneHorizontale,
                           TColor ACouleur, int32_t ADecalageDroite, int32_t ADecalageBas) const;
  TColor GetCouleurCreation() const { return FCouleurCreation; }
  bool HauteurSuffisante(const TRect& ARect, int32_t AMarge, int32_t AHauteur) const;
  TListKltDrawState EtatAlternance(int32_t ARow, TListKltDrawState AEtat) const;
  TColor CouleurTexteTitre() const;
  TColor CouleurFondTitre() const;
  TColor CouleurTraitsTitre() const;
  void CouleursTotal(TListKltDrawState AEtat, TypeTotalStyle AStyle, TColor& AFond, TColor& ATexte) const;
  void SetNombreNiveaux(int32_t ANombre) { FNombreNiveaux = ANombre; }
  TRect RectTexteCumul(TAbstractInfoColonne* AColonne, const TRect& ARect, const TypeInfoCumul& ACumul);
  int32_t DecalageTexteCumul(const TypeInfoCumul& ACumul, const TRect& ARect);
  TMetaInfosCell* MetaInfosCellule(const TListCoord& ACellule);
  // The glyph with the outline and disc it needs to stand out of that background.
  TypeInfoChar GlypheAdapteAuFond(const TypeInfoChar& AGlyphe, TColor AFond) const;
  void FusionnerTraits(int32_t APremiereLigne, int32_t ADerniereLigne, int32_t APremiereColonne, int32_t ADerniereColonne, bool ADonnees);
  void CalculerConsignesBordures();
  int32_t GetNombreNiveaux() const { return FNombreNiveaux; }
  // 1 the row is outside the painted matrix, 0 the column is, else 2 painted and 3 not.
  int32_t MetaInfosCellDeCoord(const TListCoord& ACellule, TMetaInfosCell*& AMeta);
  TMetaInfosCell* MetaInfosCellAuPoint(const TPoint& APoint, TypeCadran ACadran);
  static void DimensionnerMatrice(std::vector<TLigneMetaInfosCells>& AMatrice, int32_t ALignes, int32_t AColonnes);
  int32_t IndentationCumul(const TypeInfoCumul& ACumul, bool AAvecMarge);
  int32_t DecalageTexteCumul(const TypeInfoCumul& ACumul);
  int32_t TailleFlecheCumul(bool APetite);
  bool EstSurFlecheCumul(const TypeInfoCumul& ACumul, int32_t AX);
  int32_t TailleBoutonCumul();
  int32_t GaucheBoutonCumul(const TypeInfoCumul& ACumul, TypeBoutonCumul AGenre);
  int32_t DroiteBoutonCumul(const TypeInfoCumul& ACumul, TypeBoutonCumul AGenre);
  int32_t FinBoutonsCumul(const TypeInfoCumul& ACumul);
  // The position of the button under AX and its kind; -1 when none.
  int32_t BoutonCumulEn(const TypeInfoCumul& ACumul, int32_t AX, TypeBoutonCumul& AGenre);
protected:
  TEtatPeintureGrille() = default;
  ~TEtatPeintureGrille() = default;

  // Lengths at 96 DPI around the arrow and the buttons of a grouping row.
  static constexpr int32_t MargeCumul = 4;
  static constexpr int32_t EspacementBoutonsCumul = 3;
  static constexpr int32_t EcartApresBoutonsCumul = 2;

  // The palette and the colours of the states, totals and grouping levels.
  TCouleursGrille FCouleurs;
  TColor FCouleurFixe = 0;
  TColor FCouleurFond = 0;
  TColor FCouleurCreation = 0;
  TColor FCouleurLignes = 0;
  TColor FCouleurLignesFixes = 0;
  int32_t FNombreNiveaux = 0;
  TCursor FNormalCursor = crDefault;
  TCursor FHintCursor = 2;
  TypeStructPaint FStructPaint;
  // The cell at a painted position, made when the row of the matrix is too short.
  TMetaInfosCell* MetaPosition(int32_t APositionLigne, int32_t APositionColonne);
  // The panel's fixed right columns (title and scrollable rows) and bottom rows with the footer.
  void RemplirZonesPanneau(const TListKltDrawInfo& AAxes);
  void RemplirColonnesDroitePanneau(const TListKltDrawInfo& AAxes);
  void RemplirLignesBasPanneau(const TListKltDrawInfo& AAxes);
  void PreparerMetaPanneau(TMetaInfosCell& AMeta, int32_t ACol, int32_t ARow, const TRect& ARect, TListKltDrawState AEtat,
                           TAbstractInfoColonne* AColonne, TypeCadran ACadran, int32_t APosition, TKltDrawState AAlternance);
};
