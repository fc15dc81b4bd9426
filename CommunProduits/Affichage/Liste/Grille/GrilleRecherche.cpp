/*
 * Turns the UTF-16 units that keys give into whole characters, counts and trims UTF-8 text by
 * whole characters, and keeps the cells a running search matches. Candidats reuses its list while
 * the key is equal; ColonneCollectee and Oublier make the next call build it again. Its key holds
 * neither the cells nor the level test, so ColonneCollectee must follow each change of the cells.
 */
#include "CommunProduits/Affichage/Liste/Grille/GrilleRecherche.h"

#include <algorithm>

#include <unicode/uchar.h>

std::optional<char32_t> TGrilleRecherche::Caractere(char16_t AKey)
{
  char32_t LCaractere = AKey;
  if (AKey >= 0xD800 && AKey <= 0xDBFF) {
    FDemiCaractere = AKey;
    return std::nullopt;
  }
  if (AKey >= 0xDC00 && AKey <= 0xDFFF) {
    if (FDemiCaractere == 0)
      return std::nullopt;
    // Each half carries ten bits: D83D then DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    LCaractere = 0x10000 + ((static_cast<char32_t>(FDemiCaractere) - 0xD800) << 10) + (static_cast<char32_t>(AKey) - 0xDC00);
  }
  FDemiCaractere = 0;
  return LCaractere;
}

bool TGrilleRecherche::EstCaractereRecherche(char32_t ACaractere)
{
  if (ACaractere == U' ')
    return true;
  const UChar32 u = static_cast<UChar32>(ACaractere);
  return u_isalpha(u) || u_isdigit(u) || u_ispunct(u) || (U_GET_GC_MASK(u) & U_GC_S_MASK) != 0;
}

size_t TGrilleRecherche::NombreCaracteres(const std::string& ATexte)
{
  return static_cast<size_t>(
    std::count_if(ATexte.begin(), ATexte.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void TGrilleRecherche::RetirerDernierCaractere(std::string& ATexte)
{
  size_t n = ATexte.size();
  // Steps back over continuation bytes to the lead byte: "é" is C3 A9, n goes from 2 to 1 and both
  // bytes leave.
  while (n > 0 && (static_cast<unsigned char>(ATexte[n - 1]) & 0xC0) == 0x80)
    --n;
  ATexte.resize(n > 0 ? n - 1 : 0);
}

void TGrilleRecherche::ColonneCollectee(int32_t ACol)
{
  FColonneCache = ACol;
  FCandidatsValides = false;
}

const std::vector<TypeInfosCell>& TGrilleRecherche::Candidats(const TCleCandidats& ACle, const std::vector<TypeInfosCell>& ACellules,
                                                              const TMemeNiveau& AMemeNiveau)
{
  if (FCandidatsValides && ACle == FCle)
    return FCandidats;
  FCandidats.clear();
  // An inverted range gives 0, not a negative count turned into a huge size.
  FCandidats.reserve(static_cast<size_t>(std::max(0, ACle.Derniere - ACle.Premiere + 1)));
  for (const TypeInfosCell& LCellule : ACellules) {
    const int32_t r = LCellule.FCellPos.Y;
    if (r >= ACle.Premiere && r <= ACle.Derniere && AMemeNiveau(LCellule))
      FCandidats.push_back(LCellule);
  }
  if (ACle.Descendant)
    std::reverse(FCandidats.begin(), FCandidats.end());
  FCle = ACle;
  FCandidatsValides = true;
  return FCandidats;
}

void TGrilleRecherche::Oublier()
{
  FColonneCache = -1;
  FCandidatsValides = false;
  FCandidats.clear();
}
