/*
 * Computes the set of grid rows a search hides and carries it across a sort. Filtrer rebuilds the
 * set from nothing; before the data sorts, MemoriserParArticles turns rows into article numbers,
 * and afterwards RestaurerParArticles turns them back with the new ranks. Both need the same
 * meaning of AFixes.
 */
#include "CommunProduits/Affichage/Liste/Panneau/FiltreLignesRecherche.h"

void TFiltreLignesRecherche::Filtrer(int32_t ANombreLignes, const std::vector<int32_t>& ATrouvees,
                                     const std::function<std::vector<int32_t>(int32_t)>& ALignesParentes)
{
  FLignes.Vider();
  for (int32_t i = 0; i < ANombreLignes; ++i)
    FLignes.Inclure(i);
  // When every row is found or is a parent, the set ends empty and Actif answers false.
  for (const int32_t b : ATrouvees) {
    FLignes.Exclure(b);
    for (const int32_t p : ALignesParentes(b))
      FLignes.Exclure(p);
  }
}

TFiltreLignesRecherche::TypeMemoireTri
TFiltreLignesRecherche::MemoriserParArticles(int32_t AFixes, const std::function<uint32_t(int32_t)>& ANumeroAuRang) const
{
  TypeMemoireTri r;
  for (const int32_t LLigne : FLignes) {
    // With 2 fixed rows, row 5 is rank 4. A hidden row whose article is 0 is not remembered, so it
    // shows again after the sort.
    if (LLigne < AFixes)
      r.FixesMasquees.push_back(LLigne);
    else if (const uint32_t LArticle = ANumeroAuRang(LLigne - AFixes + 1); LArticle != 0)
      r.ArticlesMasques.push_back(LArticle);
  }
  return r;
}

void TFiltreLignesRecherche::RestaurerParArticles(const TypeMemoireTri& AMemoire, int32_t AFixes,
                                                  const std::function<int32_t(uint32_t)>& ARangDeNumero)
{
  TypeEnsemble<int32_t> LMasquees;
  for (const int32_t LLigne : AMemoire.FixesMasquees)
    (void)LMasquees.Inclure(LLigne);
  // The reverse conversion: rank 4 with 2 fixed rows gives row 5.
  for (const uint32_t LArticle : AMemoire.ArticlesMasques)
    if (const int32_t LRang = ARangDeNumero(LArticle); LRang > 0)
      (void)LMasquees.Inclure(LRang + AFixes - 1);
  FLignes = LMasquees;
}

void TFiltreLignesRecherche::MemoriserSelection(const std::vector<int32_t>& ALignes)
{
  FSelectionAvant.Vider();
  for (const int32_t LLigne : ALignes)
    FSelectionAvant.Ajouter(LLigne);
}
