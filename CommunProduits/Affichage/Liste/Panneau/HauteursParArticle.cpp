/*
 * Carries explicit row heights across a sort by keying them on article numbers: Memoriser must run
 * while the old order still stands, LignesApresTri once the new one is in place.
 */
#include "CommunProduits/Affichage/Liste/Panneau/HauteursParArticle.h"

void THauteursParArticle::Memoriser(const std::vector<int32_t>& AExplicites, int32_t ANombreLignes, int32_t AFixes,
                                    const std::function<uint32_t(int32_t)>& ANumeroAuRang)
{
  FHauteurs.clear();
  if (AExplicites.empty())
    return;
  // With 1 fixed row, grid row 3 is rank 3 and its height is at index 4. Fixed rows are skipped
  // since they do not move.
  for (int32_t r = AFixes; r < ANombreLignes; ++r)
    if (const size_t i = static_cast<size_t>(r) + 1; i < AExplicites.size())
      if (const uint32_t LArticle = ANumeroAuRang(r - AFixes + 1); LArticle != 0)
        FHauteurs.emplace_back(LArticle, AExplicites[i]);
}

std::vector<std::pair<int32_t, int32_t>> THauteursParArticle::LignesApresTri(int32_t AFixes,
                                                                             const std::function<int32_t(uint32_t)>& ARangDeNumero) const
{
  std::vector<std::pair<int32_t, int32_t>> r;
  // The pairs come in the order memorised, not by new row.
  for (const auto& [LArticle, LHauteur] : FHauteurs)
    if (const int32_t LRang = ARangDeNumero(LArticle); LRang > 0)
      r.emplace_back(LRang + AFixes - 1, LHauteur);
  return r;
}
