/*
 * Holds a list's columns as an order, a shown subset and maps keyed by content column, so a
 * column's width or name does not depend on its place. Declarer rebuilds the order, the subset and
 * the maps in one pass. The grid mapping is then worked out from positions in FAffichees on each
 * call, with nothing cached. The sort columns survive a new declaration, so ValiderTris has to run
 * after it to bring them back to declared columns.
 */
#include "CommunProduits/Affichage/Selections/ListeSelec/ColonnesListeSelec.h"

#include <algorithm>
#include <cstdlib>

namespace
{
bool Contient(const std::vector<int32_t>& AListe, int32_t AValeur)
{
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

int32_t Lire(const std::map<int32_t, int32_t>& ALargeurs, int32_t AColonne)
{
  const auto it = ALargeurs.find(AColonne);
  return it == ALargeurs.end() ? 0 : it->second;
}
}  // namespace

int32_t TColonnesListeSelec::Declarer(const std::vector<int32_t>& AColonnes, const std::vector<int32_t>& ALargeurs,
                                      const std::vector<int32_t>& AMasquees, const std::vector<std::string>& ATitres, int32_t AMinimum,
                                      const std::function<int32_t(int32_t)>& AEchelle,
                                      const std::function<std::string(int32_t)>& ANomParDefaut)
{
  FColonnes = AColonnes;
  FAffichees.clear();
  for (int32_t c : AColonnes)
    if (!Contient(AMasquees, c))
      FAffichees.push_back(c);
  FLargeursDeclarees.clear();
  FLargeurs.clear();
  FNoms.clear();
  int32_t LDernierePositive = -1;
  // Only columns with a matching width get map entries. With three columns and two widths, the
  // third reads width 0 and takes the prefixed name from Nom.
  const size_t LNombre = std::min(ALargeurs.size(), AColonnes.size());
  for (size_t i = 0; i < LNombre; ++i) {
    const int32_t c = AColonnes[i];
    int32_t LLargeur = ALargeurs[i];
    // With a minimum of 10, a weight of 3 becomes 10 and a fixed -4 becomes -10, while 0 stays 0.
    if (LLargeur != 0 && std::abs(LLargeur) < AMinimum)
      LLargeur = LLargeur > 0 ? AMinimum : -AMinimum;
    FLargeursDeclarees[c] = LLargeur;
    // The scale is given the magnitude and the sign is put back after, so a fixed width stays
    // recognisable on the screen side.
    FLargeurs[c] = LLargeur < 0 ? -AEchelle(-LLargeur) : AEchelle(LLargeur);
    FNoms[c] = i < ATitres.size() ? ATitres[i] : ANomParDefaut(c);
    if (LLargeur > 0)
      LDernierePositive = c;
  }
  return LDernierePositive;
}

uint8_t TColonnesListeSelec::ValiderTris()
{
  uint8_t LChangements = 0;
  if (FColonnes.empty())
    return LChangements;
  // A negative sort column means no sort and is left alone.
  if (FTri1 >= 0 && !EstAffichee(FTri1)) {
    FTri1 = FColonnes[0];
    LChangements |= 1;
  }
  // Settled after the first sort because it must differ from it. With columns {4, 7} and both
  // sorts hidden, the first takes 4 and the second 7; with a single column the second becomes -1.
  if (FTri2 >= 0 && !EstAffichee(FTri2)) {
    FTri2 = FColonnes[0];
    if (FTri2 == FTri1)
      FTri2 = FColonnes.size() > 1 ? FColonnes[1] : -1;
    LChangements |= 2;
  }
  return LChangements;
}

bool TColonnesListeSelec::EstAffichee(int32_t AColonne) const { return Contient(FAffichees, AColonne); }

std::string TColonnesListeSelec::Nom(int32_t AColonne, const std::string& APrefixe) const
{
  const auto it = FNoms.find(AColonne);
  if (it != FNoms.end())
    return it->second;
  return APrefixe + "_" + std::to_string(AColonne);
}

int32_t TColonnesListeSelec::ColonneDeNom(const std::string& ANom, const std::string& APrefixe) const
{
  int32_t LTrouvee = -1;
  // No early exit, so the last of several equal names wins. Going through Nom lets a prefixed
  // fallback name match too.
  for (int32_t c : FColonnes)
    if (Nom(c, APrefixe) == ANom)
      LTrouvee = c;
  return LTrouvee;
}

int32_t TColonnesListeSelec::ColonneListe(int32_t AColonne, bool AAvecCoche) const
{
  const auto it = std::find(FAffichees.begin(), FAffichees.end(), AColonne);
  if (it == FAffichees.end())
    return -1;
  return static_cast<int32_t>(it - FAffichees.begin()) + (AAvecCoche ? 1 : 0);
}

int32_t TColonnesListeSelec::ColonneContenu(int32_t AColonneListe, bool AAvecCoche) const
{
  // With a check column, grid column 0 gives position -1 and is refused below, while grid column 2
  // gives position 1.
  const int32_t LPosition = AColonneListe - (AAvecCoche ? 1 : 0);
  if (LPosition < 0 || LPosition >= static_cast<int32_t>(FAffichees.size()))
    return -1;
  return FAffichees[static_cast<size_t>(LPosition)];
}

int32_t TColonnesListeSelec::Largeur(int32_t AColonne) const { return Lire(FLargeurs, AColonne); }

int32_t TColonnesListeSelec::LargeurDeclaree(int32_t AColonne) const { return Lire(FLargeursDeclarees, AColonne); }
