/*
 * Computes the row and cell ranges of a selection and carries the selection over a change of the
 * displayed rows. For such a change, Memoriser notes the article of each selected row and cell
 * while the former order still holds; after it, RestaurerLignes and RestaurerCellules look up the
 * new ranks. RestaurerCellules empties the memory, so ArticlesMemorises must be read before it.
 * Data rows count from 1 and cells use grid rows, hence the conversions with AFixedRows.
 */
#include "CommunProduits/Affichage/Liste/Grille/GrilleSelection.h"

#include <algorithm>
#include <set>

namespace
{
// A cell as one key, for membership tests over large ranges.
int64_t CleCellule(const TListCoord& ACellule) { return (static_cast<int64_t>(ACellule.Y) << 32) | static_cast<uint32_t>(ACellule.X); }
}  // namespace

uint32_t TGrilleSelection::LigneSelectionnee(const TypeEnsemble<uint32_t>& ALignes, int32_t ARang)
{
  if (ARang <= 0 || ARang > ALignes.Count())
    return 0;
  return ALignes[ARang - 1];
}

TypeEnsemble<uint32_t> TGrilleSelection::PlageLignes(const TypeEnsemble<uint32_t>& ALignes, int64_t ACible, int32_t ADerniere,
                                                     const TLigneAcceptee& AAcceptee)
{
  TypeEnsemble<uint32_t> LNouvelle;
  if (ALignes.Count() == 0)
    return LNouvelle;
  if (FAncre == 0 || !ALignes.Contient(FAncre))
    FAncre = ALignes[0];
  // The bounds are put in order, then clamped: from anchor 5, target 0 gives 1..5, and target 40
  // with ADerniere 12 gives 5..12.
  const int64_t LDebut = std::max<int64_t>(1, std::min<int64_t>(FAncre, ACible));
  const int64_t LFin = std::min<int64_t>(std::max<int64_t>(FAncre, ACible), ADerniere);
  for (int64_t r = LDebut; r <= LFin; ++r)
    if (AAcceptee(static_cast<uint32_t>(r)))
      (void)LNouvelle.Inclure(static_cast<uint32_t>(r));
  return LNouvelle;
}

TGrilleSelection::TCellules TGrilleSelection::PlageCellules(const TListCoord& AAncre, const TListCoord& ACible, const TDebutFusion& ADebut,
                                                            const TCelluleAcceptee& AAcceptee)
{
  // From (4,7) to (2,8) the columns go 4, 3, 2 and the rows 7, 8. The loops test for the end after
  // the visit, so a range of one cell is still visited once.
  const int32_t LPasX = ACible.X < AAncre.X ? -1 : 1;
  const int32_t LPasY = ACible.Y < AAncre.Y ? -1 : 1;
  TCellules LNouvelle;
  std::set<int64_t> LPresentes;
  for (int32_t x = AAncre.X;; x += LPasX) {
    for (int32_t y = AAncre.Y;; y += LPasY) {
      const TListCoord C = ADebut(TListCoord::Create(x, y));
      if (LPresentes.count(CleCellule(C)) == 0 && AAcceptee(C)) {
        LPresentes.insert(CleCellule(C));
        LNouvelle.push_back(C);
      }
      if (y == ACible.Y)
        break;
    }
    if (x == ACible.X)
      break;
  }
  return LNouvelle;
}

void TGrilleSelection::AjouterColonne(int32_t ACol, int32_t ADebut, int32_t AFin)
{
  // The rows already taken are gathered first, which spares a walk through FCellules for each row
  // of the range.
  std::set<int32_t> LLignes;
  for (const TListCoord& C : FCellules)
    if (C.X == ACol)
      LLignes.insert(C.Y);
  for (int32_t r = ADebut; r <= AFin; ++r)
    if (LLignes.count(r) == 0)
      FCellules.push_back(TListCoord::Create(ACol, r));
}

void TGrilleSelection::RetirerColonne(int32_t ACol)
{
  std::erase_if(FCellules, [ACol](const TListCoord& C) { return C.X == ACol; });
}

std::vector<int32_t> TGrilleSelection::LignesAvecSelection(const TypeEnsemble<uint32_t>& ALignes, int32_t AFixedRows, int32_t APremiere,
                                                           int32_t ADerniere) const
{
  // The set gives both the ascending order and one entry for a row found as a selected row and
  // through several cells.
  std::set<int32_t> LLignes;
  // Data row to grid row: with 2 fixed rows, data row 1 is grid row 2. The sum is made in 64 bits
  // so that it cannot overflow before the range test.
  for (uint32_t n : ALignes)
    if (const int64_t r = static_cast<int64_t>(n) + AFixedRows - 1; r >= APremiere && r <= ADerniere)
      LLignes.insert(static_cast<int32_t>(r));
  for (const TListCoord& C : FCellules)
    if (C.Y >= APremiere && C.Y <= ADerniere)
      LLignes.insert(C.Y);
  return {LLignes.begin(), LLignes.end()};
}

// ---- Keeping the selection on its records --------------------------------------------------------

void TGrilleSelection::Memoriser(const TypeEnsemble<uint32_t>& ALignes, int32_t AFixedRows, const TArticleAuRang& AArticle)
{
  FArticles.Clear();
  if (!AArticle)
    return;
  for (uint32_t n : ALignes)
    if (const uint32_t LArticle = AArticle(static_cast<int32_t>(n)); LArticle != 0)
      FArticles.SetItem(static_cast<int32_t>(n), LArticle);
  for (const TListCoord& LCellule : FCellules) {
    // The reverse conversion: with 2 fixed rows, grid row 5 is data rank 4.
    const uint32_t LArticle = AArticle(LCellule.Y - AFixedRows + 1);
    if (LArticle != 0 && !FArticles.ContainsKey(LCellule.Y))
      FArticles.SetItem(LCellule.Y, LArticle);
  }
}

std::vector<uint32_t> TGrilleSelection::ArticlesMemorises() const
{
  std::vector<uint32_t> r;
  FArticles.PourChaque([&](int32_t, uint32_t AArticle) { r.push_back(AArticle); });
  return r;
}

TypeEnsemble<uint32_t> TGrilleSelection::RestaurerLignes(std::span<const uint32_t> AArticles, const TRangDeArticle& ARang,
                                                         const TLigneAcceptee& AAcceptee)
{
  TypeEnsemble<uint32_t> r;
  for (uint32_t LArticle : AArticles) {
    const int32_t LRang = ARang(LArticle);
    // The sign is tested before the cast, which would turn -1 into a very large row number.
    if (LRang > 0 && AAcceptee(static_cast<uint32_t>(LRang)))
      (void)r.Inclure(static_cast<uint32_t>(LRang));
  }
  return r;
}

void TGrilleSelection::RestaurerCellules(std::span<const uint32_t> AArticles, int32_t AFixedRows, const TRangDeArticle& ARang,
                                         const TCelluleAcceptee& AAcceptee)
{
  // Nothing was memorised: the cells stay as they are, where the loop below would erase every one.
  if (FArticles.Count() == 0)
    return;
  const std::set<uint32_t> LArticles(AArticles.begin(), AArticles.end());
  // Walked from the end so that an erasure shifts only cells already handled; the kept cells stay
  // in their order, on which the anchor's place depends.
  for (size_t i = FCellules.size(); i-- > 0;) {
    TListCoord& LCellule = FCellules[i];
    bool LGardee = false;
    if (FArticles.ContainsKey(LCellule.Y)) {
      const uint32_t LArticle = FArticles.Valeur(LCellule.Y);
      if (LArticles.count(LArticle) != 0) {
        const int32_t r = ARang(LArticle);
        const TListCoord LNouvelle = TListCoord::Create(LCellule.X, r + AFixedRows - 1);
        if (r > 0 && AAcceptee(LNouvelle)) {
          LCellule = LNouvelle;
          LGardee = true;
        }
      }
    }
    if (!LGardee)
      FCellules.erase(FCellules.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // The keys are the former rows, which no longer describe the moved cells.
  FArticles.Clear();
}
