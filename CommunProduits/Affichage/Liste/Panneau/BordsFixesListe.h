#pragma once
// The fixed bottom rows and the fixed right columns of the list panel: the rows drawn under the
// scrolling rows and the columns drawn beside the scrolling columns, their heights and widths,
// the leading columns the bottom rows' title covers, and the painted cell of either under a
// point. The grid lays them out and paints them from what this part answers it (IPanneauGrille);
// a change lays the panel out again through IHoteBordsFixesListe. The panel inherits it so that
// screens keep their calls.
//
//   LListe->SetNombreFixedBottomRows(1);
//   LListe->FixedBottomRow(0)->SetRowHeight(24);
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "CommunProduits/Affichage/Liste/I_PanneauListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

class TVnAscenseurVListe;
class TVnCustomSkinListe;

// What the fixed rows and columns need of the panel around them.
struct IHoteBordsFixesListe
{
  virtual TVarneListe* Grille() const = 0;
  virtual TVnAscenseurVListe* AscenseurV() const = 0;
  virtual void Reorganiser() = 0;
  virtual void Invalidate() = 0;

protected:
  ~IHoteBordsFixesListe() = default;
};

class TBordsFixesListe : public virtual IPanneauGrille
{
public:
  // A fixed row drawn at the bottom of the grid, under the scrolling rows.
  class TypeFixedBottomRow : public TObject
  {
    VN_CLASSE(TypeFixedBottomRow, TObject)
  public:
    void CreateRow(TVnCustomSkinListe* ASkinListe);
    // On its default: the grid's default height at its vertical zoom; else the height set,
    // zoomed by size class and scaled from 96 DPI.
    int32_t GetRowHeight() const;
    void SetRowHeight(int32_t AValeur);
    bool GetDefaultRowHeight() const { return FDefaultRowHeight; }

  private:
    friend class TBordsFixesListe;
    TVarneListe* FVarneListe = nullptr;  // weak
    TVnCustomSkinListe* FSkinListe = nullptr;  // weak
    int32_t FRowHeight = 0;
    bool FDefaultRowHeight = true;
  };

  // A fixed column drawn at the right of the grid, beside the scrolling columns.
  class TypeFixedRightCol : public TObject
  {
    VN_CLASSE(TypeFixedRightCol, TObject)
  public:
    void CreateCol(TVnCustomSkinListe* ASkinListe);
    int32_t GetColWidth() const;
    void SetColWidth(int32_t AValeur);
    bool GetDefaultColWidth() const { return FDefaultColWidth; }
    // The column shown there (weak: the grid's descriptors), nil for an empty slot.
    TAbstractInfoColonne* GetInfoColonne() const { return FInfoColonne; }
    void SetInfoColonne(TAbstractInfoColonne* AColonne);
    int32_t GetFooterCellCnt() const { return FFooterCellCnt; }
    void SetFooterCellCnt(int32_t A) { FFooterCellCnt = A; }

  private:
    friend class TBordsFixesListe;
    TVarneListe* FVarneListe = nullptr;  // weak
    TVnCustomSkinListe* FSkinListe = nullptr;  // weak
    int32_t FColWidth = 0;
    TAbstractInfoColonne* FInfoColonne = nullptr;  // weak
    int32_t FFooterCellCnt = 0;
    bool FDefaultColWidth = true;
  };

  int32_t NombreFixedBottomRows() const { return static_cast<int32_t>(FFixedBottomRows.size()); }
  void SetNombreFixedBottomRows(int32_t ANombre);
  TypeFixedBottomRow* FixedBottomRow(int32_t AIndex) const;
  int32_t GetFixedBottomRowHeight(int32_t AIndex) const;
  // The rows on their default height take the grid's again; the panel repaints.
  void AjusterHauteursFixedBottomRows();
  int32_t NombreFixedRightCols() const { return static_cast<int32_t>(FFixedRightCols.size()); }
  void SetNombreFixedRightCols(int32_t ANombre);
  TypeFixedRightCol* FixedRightCol(int32_t AIndex) const;
  int32_t GetNombreColonnesTitreBas() const { return FNombreColonnesTitreBas; }
  void SetNombreColonnesTitreBas(int32_t A);
  int32_t SommeLargeursFixedRightCols() const;
  int32_t SommeHauteursFixedBottomRows() const;
  // The painted cell of a right column (resp. a bottom row) under the point, nil when none;
  // ACellule receives its matrix position (resp. its cell record's position), (-1, -1) when none.
  TVarneListe::TMetaInfosCell* CelluleColonneDroiteAuPoint(const TPoint& APoint, TListCoord& ACellule);
  TVarneListe::TMetaInfosCell* CelluleLigneBasAuPoint(const TPoint& APoint, TListCoord& ACellule);

  // ---- What the grid asks of them
  int32_t NombreColonnesFixesDroite() override { return NombreFixedRightCols(); }
  TAbstractInfoColonne* ColonneFixeDroite(int32_t AIndex) override;
  int32_t LargeurColonneFixeDroite(int32_t AIndex) override;
  int32_t NombreLignesFixesBas() override { return NombreFixedBottomRows(); }
  int32_t HauteurLigneFixeBas(int32_t AIndex) override { return GetFixedBottomRowHeight(AIndex); }
  int32_t NombreColonnesTitreBas() override { return FNombreColonnesTitreBas; }
  int32_t NombreCellulesPied(int32_t AIndex) override
  {
    const TypeFixedRightCol* LColonne = FixedRightCol(AIndex);
    return LColonne ? LColonne->GetFooterCellCnt() : 0;
  }

protected:
  // AListe is the panel the rows and columns are made for; both are the panel.
  void LierHoteBordsFixes(TVnCustomSkinListe* AListe, IHoteBordsFixesListe* AHote)
  {
    FListePanneau = AListe;
    FHote = AHote;
  }
  // The rows on their default height take the grid's default height again.
  void ReprendreHauteursParDefaut();
  // The right columns go without a new layout (their descriptors are going).
  void OublierColonnesDroite() { FFixedRightCols.clear(); }
  // The panel goes: the rows and columns before the grid.
  void OublierBordsFixes()
  {
    FFixedRightCols.clear();
    FFixedBottomRows.clear();
  }
  // The widths set away from their defaults follow a change of scale.
  void MettreAEchelleColonnesDroite(int M, int D);

private:
  TVnCustomSkinListe* FListePanneau = nullptr;  // weak: the panel
  IHoteBordsFixesListe* FHote = nullptr;  // weak: the panel
  std::vector<std::unique_ptr<TypeFixedBottomRow>> FFixedBottomRows;
  std::vector<std::unique_ptr<TypeFixedRightCol>> FFixedRightCols;
  int32_t FNombreColonnesTitreBas = 0;
};
