#pragma once
// What the row search of a list keeps between its calls: the grid rows the search hides and the
// data rows that were selected when it opened. It knows nothing of a window: the panel asks it
// which rows to hide and tells it how rows map to articles when the order changes.
//
//   TFiltreLignesRecherche LFiltre;
//   LFiltre.Filtrer(LNombreLignes, {5, 9}, [&](int32_t r) { return LignesParentes(r); });
//   if (LFiltre.Masque(7)) ...            // row 7 was neither found nor a parent of a found row
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/Generics.Liste.h"

class TFiltreLignesRecherche
{
public:
  // The hidden grid rows; empty while nothing is filtered.
  const TypeEnsemble<int32_t>& Lignes() const { return FLignes; }
  bool Actif() const { return FLignes.Count() > 0; }
  bool Masque(int32_t ALigne) const { return FLignes.Count() > 0 && FLignes.Contient(ALigne); }
  void Vider() { FLignes.Vider(); }

  // Every grid row of 0..ANombreLignes-1 is hidden but the found ones and the rows above them in
  // the tree, so that a found row keeps its place. ALignesParentes gives a found row's ancestors
  // as grid rows (empty for a row without an article).
  void Filtrer(int32_t ANombreLignes, const std::vector<int32_t>& ATrouvees,
               const std::function<std::vector<int32_t>(int32_t)>& ALignesParentes);

  // ---- Across a new sort order: the hidden rows follow their articles
  struct TypeMemoireTri
  {
    std::vector<int32_t> FixesMasquees;  // fixed rows hidden: they do not move
    std::vector<uint32_t> ArticlesMasques;
  };
  // ANumeroAuRang: the article at a 1-based rank of the scrolling rows (0 for none).
  TypeMemoireTri MemoriserParArticles(int32_t AFixes, const std::function<uint32_t(int32_t)>& ANumeroAuRang) const;
  // ARangDeNumero: the 1-based rank of an article in the new order (0 or less when it left).
  void RestaurerParArticles(const TypeMemoireTri& AMemoire, int32_t AFixes, const std::function<int32_t(uint32_t)>& ARangDeNumero);

  // ---- The selection given back at the close
  void MemoriserSelection(const std::vector<int32_t>& ALignes);
  const TypeListe<int32_t>& SelectionAvantRecherche() const { return FSelectionAvant; }

private:
  TypeEnsemble<int32_t> FLignes;
  TypeListe<int32_t> FSelectionAvant;
};
