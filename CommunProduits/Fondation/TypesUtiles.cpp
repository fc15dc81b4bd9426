/*
 * Builds the shared arrays of numbers and texts, and joins lists of texts while skipping the empty
 * ones. The initializer_list forms of the joins wrap their items in a span and hand over to the
 * span forms, which hold the logic. MinusculesUtilisateur serves the sentence join alone and falls
 * back on the original text, so a failure in ICU never loses an item.
 */
#include "CommunProduits/Fondation/TypesUtiles.h"

#include <unicode/ucasemap.h>
#include <unicode/uloc.h>

namespace
{
// Linguistic lower case in the user's locale; the text unchanged when ICU refuses it.
std::string MinusculesUtilisateur(const std::string& ATexte)
{
  UErrorCode LStatut = U_ZERO_ERROR;
  UCaseMap* LCasse = ucasemap_open(uloc_getDefault(), 0, &LStatut);
  if (U_FAILURE(LStatut))
    return ATexte;
  // Lower-casing can lengthen a UTF-8 text; the 8 spare bytes absorb a small growth in the first
  // pass.
  std::string LRes(ATexte.size() + 8, '\0');
  for (int LEssai = 0; LEssai < 2; ++LEssai) {
    // ICU functions do nothing when they are given a status that already holds an error, so the
    // overflow of the first pass must be cleared before the second.
    LStatut = U_ZERO_ERROR;
    int32_t n = ucasemap_utf8ToLower(LCasse, LRes.data(), static_cast<int32_t>(LRes.size()), ATexte.data(),
                                     static_cast<int32_t>(ATexte.size()), &LStatut);
    // On overflow n is the full length needed, which makes the second pass fit exactly. A missing
    // terminator is only a warning for ICU.
    if (LStatut == U_BUFFER_OVERFLOW_ERROR) {
      LRes.resize(static_cast<size_t>(n));
      continue;
    }
    if (U_FAILURE(LStatut))
      break;
    LRes.resize(static_cast<size_t>(n));
    ucasemap_close(LCasse);
    return LRes;
  }
  // The failure path must release the case map as well.
  ucasemap_close(LCasse);
  return ATexte;
}
}  // namespace

TTableauCardinaux TableauCardinalDepuis(std::initializer_list<uint32_t> AValeurs) { return TTableauCardinaux(AValeurs); }

TTableauCardinaux TableauCardinalDepuis(std::span<const uint32_t> AValeurs) { return TTableauCardinaux(AValeurs); }

TTableauChaines TableauChainesDepuis(std::initializer_list<std::string> AValeurs) { return TTableauChaines(AValeurs); }

TTableauChaines TableauChainesDepuis(std::span<const std::string> AValeurs) { return TTableauChaines(AValeurs); }

TTableauChaines CopierTableauChaines(const TTableauChaines& ATableau)
{
  // std::string never shares its characters, so a copy of each element is already independent.
  return ATableau.Copie();
}

std::string JoindreNonVides(std::span<const std::string> AItems, std::string_view ASeparateur)
{
  std::string LRes;
  bool LPremier = true;
  for (const std::string& LItem : AItems) {
    if (LItem.empty())
      continue;
    // The separator is written before an item, never after, so empty items leave no trace: "",
    // "a", "", "b" joined with ", " gives "a, b".
    if (!LPremier)
      LRes += ASeparateur;
    LRes += LItem;
    LPremier = false;
  }
  return LRes;
}

std::string JoindreNonVides(std::initializer_list<std::string> AItems, std::string_view ASeparateur)
{
  return JoindreNonVides(std::span<const std::string>(AItems.begin(), AItems.size()), ASeparateur);
}

std::string JoindreAvecDernierSeparateur(std::span<const std::string> AItems, std::string_view ASeparateur,
                                         std::string_view ADernierSeparateur, bool AMinuscules)
{
  std::string LRes;
  for (size_t i = 0; i < AItems.size(); ++i) {
    const std::string& LItem = AItems[i];
    if (LItem.empty())
      continue;
    // Empty items are skipped above, so an empty result means that nothing has been written yet.
    bool LPremier = LRes.empty();
    // The position in the array decides, not the rank among the written items: "lundi", "mardi",
    // "" gives "lundi, mardi" with the ordinary separator.
    if (!LPremier)
      LRes += i + 1 == AItems.size() ? ADernierSeparateur : ASeparateur;
    LRes += AMinuscules && !LPremier ? MinusculesUtilisateur(LItem) : LItem;
  }
  return LRes;
}

std::string JoindreAvecDernierSeparateur(std::initializer_list<std::string> AItems, std::string_view ASeparateur,
                                         std::string_view ADernierSeparateur, bool AMinuscules)
{
  return JoindreAvecDernierSeparateur(std::span<const std::string>(AItems.begin(), AItems.size()), ASeparateur, ADernierSeparateur,
                                      AMinuscules);
}
