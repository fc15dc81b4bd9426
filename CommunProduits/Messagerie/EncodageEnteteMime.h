#pragma once
// RFC 2047 "Q" encoded words in UTF-8 for the non-ASCII words of one header line. The words to
// encode are chosen so that the line is as short as possible: blanks and plain words that sit
// between two encoded words are taken into one encoded word when that is shorter than two.
//
//   TEncodageEnteteMime::EncoderEntete("Subject: Réunion élèves", false);
//   // "Subject: =?utf-8?Q?R=C3=A9union=20=C3=A9l=C3=A8ves?="
//
// An encoded word never exceeds 75 characters (RFC 2047): a longer run is cut between whole
// UTF-8 characters into several words, each after a fold ("CR LF TAB"), which readers join
// again without the blank. Lines that need no cut are exactly those of the shortest choice.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Fondation/ClasseNonInstanciable.h"

// Longest encoded word that RFC 2047 allows, "=?utf-8?Q?" and "?=" included.
inline constexpr size_t LongueurMaxMotEncode = 75;

// One piece of a header line: a run of blanks or a word between blanks.
struct TypeMorceauEnteteMime
{
  std::vector<uint8_t> Valeur;
  std::vector<uint8_t> ValeurEncodee;
  bool ContientUnCaractereEtendu = false;
  // Computed only when quotes are to stay paired (address headers).
  bool ContientUnGuillemet = false;
  bool ContientUneParenthese = false;
  int32_t TailleValeur = 0;
  int32_t TailleValeurEncodee = 0;

  static TypeMorceauEnteteMime Create(std::vector<uint8_t> AValeur, bool AGuillemetsAparies);
};
using TypeMorceauxEnteteMime = std::vector<TypeMorceauEnteteMime>;

class TEncodageEnteteMime : public TClasseNonInstanciable
{
  VN_CLASSE(TEncodageEnteteMime, TClasseNonInstanciable)
public:
  // AGuillemetsAparies keeps double quotes and parentheses balanced in the decoded text: once one
  // quote is inside an encoded word, every piece holding a quote or a parenthesis is encoded.
  static std::string EncoderEntete(std::string_view AEntete, bool AGuillemetsAparies);
};
