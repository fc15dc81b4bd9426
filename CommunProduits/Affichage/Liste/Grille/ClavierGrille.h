#pragma once
// Where a key moves the current cell of a grid: paging by the rows a page shows, Home and End,
// the arrows over selectable rows, and in row mode Left and Right through a tree of articles
// (collapse or expand the row, else go to its parent or first child). The grid answers what it
// knows through ISourceClavierGrille; the selection, the scrolling and the focus that follow stay
// the grid's.

#include <cstdint>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "Plateforme/Fenetres/Messages.h"
#include "Plateforme/Vcl/Controls.h"

// What the keyboard asks of the grid.
class ISourceClavierGrille
{
public:
  // The rows a key walks over: a hidden row (height 0) stops the walk.
  virtual bool Selectionnable(const TListCoord& ACellule) = 0;
  virtual int32_t HauteurLigne(int32_t ARow) = 0;
  // Cell mode: the first cell of the merged cell holding ACellule, the last column of its span.
  virtual TListCoord DebutFusion(const TListCoord& ACellule) = 0;
  virtual bool ColonneDroite(const TListCoord& ACellule, int32_t& ACol) = 0;
  // The tree of articles in the display order: the row's article when the list shows a tree, a
  // row's expandable grouping and its expansion, the parent and children of an article (0 and
  // empty without), the row of an article (-1 when not shown).
  virtual bool ArticleArbre(int32_t ARow, uint32_t& AArticle) = 0;
  virtual bool CumulDeployable(int32_t ARow, TypeInfoCumul& ACumul) = 0;
  virtual void Deployer(const TypeInfoCumul& ACumul, bool ADeployer) = 0;
  virtual uint32_t Pere(uint32_t AArticle) = 0;
  virtual uint32_t PremierFils(uint32_t AArticle) = 0;
  virtual int32_t LigneDeArticle(uint32_t AArticle) = 0;
  // Delete asks for the selection's deletion; Escape ends a row's creation.
  virtual void DemanderSuppression() = 0;
  virtual void AnnulerCreation() = 0;

protected:
  ~ISourceClavierGrille() = default;
};

class TClavierGrille
{
public:
  // The grid as the key finds it.
  struct TForme
  {
    int32_t ColCount = 0, RowCount = 0, FixedCols = 0, FixedRows = 0;
    int32_t TopRow = 0;
    TListCoord Courante;
    TPoint Visibles;  // whole columns and rows a page shows
    bool ModeCellule = false;
    bool ColonnesAffichees = false;  // the last paint showed columns
  };

  TClavierGrille(ISourceClavierGrille& ASource, const TForme& AForme) : S(ASource), F(AForme) {}

  // The cell the key leads to from ANouvelle (the current cell); false when the key was handled
  // otherwise (Delete) and nothing must follow.
  bool CelluleDeTouche(WPARAM AKey, TShiftState AShift, TListCoord& ANouvelle);
  // Left or Right expanded, collapsed or walked the tree.
  bool FlecheCumulTraitee() const { return FFlecheCumulTraitee; }

  // The next (previous) selectable row from the cell's; false, the cell as it was, when none.
  bool LigneSuivante(TListCoord& ACellule);
  bool LignePrecedente(TListCoord& ACellule);

private:
  void FlecheDansArbre(WPARAM AKey, TListCoord& ANouvelle);
  void Page(WPARAM AKey, bool ACtrl, TListCoord& ANouvelle) const;
  void Extremite(WPARAM AKey, bool ACtrl, TListCoord& ANouvelle) const;

  ISourceClavierGrille& S;
  const TForme F;
  bool FFlecheCumulTraitee = false;
};
