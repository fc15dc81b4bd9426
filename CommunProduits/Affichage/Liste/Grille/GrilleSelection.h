#pragma once
// The state of a grid's selections and the rules that compute them: the Shift anchor of the row
// selection, the selected cells in the order they were taken (cell mode, grid coordinates, the
// first the anchor), and the memory by article numbers that keeps a selection on its records
// while the displayed rows change. The set of selected data rows (row mode, numbered from 1)
// stays the grid's field, which the grids derived from it fill directly; the rules take it as
// an argument. The grid tells which cells may be taken; this knows nothing of painting nor of
// the panel.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/Generics.HashMap.h"

class TGrilleSelection
{
public:
  using TCellules = std::vector<TListCoord>;
  // The grid's answers: whether a data row or a cell may be selected, and the first cell of the
  // span that holds a cell.
  using TLigneAcceptee = std::function<bool(uint32_t ALigne)>;
  using TCelluleAcceptee = std::function<bool(const TListCoord& ACellule)>;
  using TDebutFusion = std::function<TListCoord(const TListCoord& ACellule)>;
  // The article shown at a data rank of the display order (0 none), and the rank of an article
  // (0 or less when not shown).
  using TArticleAuRang = std::function<uint32_t(int32_t ARang)>;
  using TRangDeArticle = std::function<int32_t(uint32_t AArticle)>;

  TCellules& Cellules() { return FCellules; }
  const TCellules& Cellules() const { return FCellules; }
  uint32_t Ancre() const { return FAncre; }
  void DefinirAncre(uint32_t ALigne) { FAncre = ALigne; }
  // The row or cell row keyed to the article it showed, filled by Memoriser.
  THashMap<int32_t, uint32_t>& Articles() { return FArticles; }

  // The n-th of the rows (from 1, ascending), 0 when there is none.
  static uint32_t LigneSelectionnee(const TypeEnsemble<uint32_t>& ALignes, int32_t ARang);
  // The Shift range from the anchor to data row ACible within 1..ADerniere, the rows AAcceptee
  // takes. The anchor becomes the first selected row when it is no longer among ALignes;
  // without a selected row there is no range (empty).
  TypeEnsemble<uint32_t> PlageLignes(const TypeEnsemble<uint32_t>& ALignes, int64_t ACible, int32_t ADerniere,
                                     const TLigneAcceptee& AAcceptee);
  // The cells of the rectangle from AAncre to ACible, walked from the anchor's side column by
  // column so that the anchor leads; each span once, by its first cell, when AAcceptee takes it.
  static TCellules PlageCellules(const TListCoord& AAncre, const TListCoord& ACible, const TDebutFusion& ADebut,
                                 const TCelluleAcceptee& AAcceptee);
  // Every row ADebut..AFin of the column joins the cells (those already there stay where they
  // are); or the column's cells leave.
  void AjouterColonne(int32_t ACol, int32_t ADebut, int32_t AFin);
  void RetirerColonne(int32_t ACol);
  // The grid rows from APremiere to ADerniere holding a selected row or cell, ascending.
  std::vector<int32_t> LignesAvecSelection(const TypeEnsemble<uint32_t>& ALignes, int32_t AFixedRows, int32_t APremiere,
                                           int32_t ADerniere) const;

  // The articles of the selected rows and of the rows of the selected cells, the memory emptied
  // first in every case.
  void Memoriser(const TypeEnsemble<uint32_t>& ALignes, int32_t AFixedRows, const TArticleAuRang& AArticle);
  std::vector<uint32_t> ArticlesMemorises() const;
  // The rows of the articles, where they are now, those AAcceptee takes.
  static TypeEnsemble<uint32_t> RestaurerLignes(std::span<const uint32_t> AArticles, const TRangDeArticle& ARang,
                                                const TLigneAcceptee& AAcceptee);
  // The cells follow their rows' articles when these are among AArticles and the cell may still
  // be selected there; the others go. The memory is emptied.
  void RestaurerCellules(std::span<const uint32_t> AArticles, int32_t AFixedRows, const TRangDeArticle& ARang,
                         const TCelluleAcceptee& AAcceptee);

private:
  uint32_t FAncre = 0;
  TCellules FCellules;
  THashMap<int32_t, uint32_t> FArticles;  // row or cell key to article number
};
