#pragma once
// The heights a screen gave to rows of a list, kept by article across a new sort order: read
// before the rows move, they are given back to the rows where their articles went.
//
//   THauteursParArticle LHauteurs;
//   LHauteurs.Memoriser(LGrille->RowHeights(), LGrille->RowCount(), LFixes, LNumeroAuRang);
//   ... the data sorts again ...
//   for (const auto& [LLigne, LHauteur] : LHauteurs.LignesApresTri(LFixes, LRangDeNumero))
//     LGrille->SetRowHeights(LLigne, LHauteur);
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class THauteursParArticle
{
public:
  // AExplicites: the grid's explicit heights, row r at index r + 1 (shorter: the rows beyond keep
  // the default). ANumeroAuRang: the article at a 1-based rank of the scrolling rows, 0 for none.
  void Memoriser(const std::vector<int32_t>& AExplicites, int32_t ANombreLignes, int32_t AFixes,
                 const std::function<uint32_t(int32_t)>& ANumeroAuRang);
  bool Vide() const { return FHauteurs.empty(); }
  // (grid row, height) for the articles still shown; ARangDeNumero: an article's 1-based rank in
  // the new order, 0 or less when it left.
  std::vector<std::pair<int32_t, int32_t>> LignesApresTri(int32_t AFixes, const std::function<int32_t(uint32_t)>& ARangDeNumero) const;

private:
  std::vector<std::pair<uint32_t, int32_t>> FHauteurs;  // (article, height)
};
