/*
 * Pins the results of the string helpers: searching, splitting, accent and case folding, escaping,
 * file names, line breaks, wrapping and integer parsing. Tests with many cases walk a local table
 * and stream the input into the assertion, so that a failing row can be told from the others.
 * Positions are 1-based with 0 for "not found", and an accented letter counts as one character
 * whatever its UTF-8 length. Helpers that consume or extend a string change their argument, so
 * those tests check what is left in it as well as the result.
 */
#include "CommunProduits/Fondation/Chaine.h"

#include <gtest/gtest.h>

#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Unicode.h"

using TChaines = std::vector<std::string>;

TEST(Chaine, DernieresPositions)
{
  struct
  {
    char32_t C;
    std::string S;
    // N caps where the search looks: with N = 3 the final 'a' of "abca" is out of reach and the
    // answer is 1. Zero, a negative N and an N past the end search the whole text.
    int N, Attendu;
  } LCar[] = {
    {U'a', "abca", 0, 4}, {U'a', "abca", 3, 1}, {U'a', "abca", -1, 4}, {U'a', "abca", 9, 4},
    {U'z', "abca", 0, 0}, {U'a', "", 0, 0},     {U'é', "éxé", 0, 3},   {U'é', "éxé", 2, 1},
  };
  for (const auto& c : LCar)
    EXPECT_EQ(DernierePositionCaractere(c.C, c.S, c.N), c.Attendu) << c.S << " " << c.N;

  struct
  {
    std::string T, S;
    // N bounds the start of the match, not its end: "ab" in "abab" is found at 3 with N = 3
    // although it runs to position 4, while N = 2 falls back to 1. An empty search text matches at
    // N, or one past the last character when N is 0, hence 4 for "abc".
    int N, Attendu;
  } LChaines[] = {
    {"ab", "abab", 0, 3},  {"ab", "abab", 2, 1}, {"ab", "abab", 3, 3}, {"ab", "abab", 9, 3}, {"x", "abab", 0, 0},
    {"abcde", "ab", 0, 0}, {"", "abc", 0, 4},    {"", "abc", 2, 2},    {"é", "aéé", 0, 3},
  };
  for (const auto& c : LChaines)
    EXPECT_EQ(DernierePositionChaine(c.T, c.S, c.N), c.Attendu) << c.T << " in " << c.S << " " << c.N;
}

TEST(Chaine, ExtraireEtAjouter)
{
  std::string LS = "clé=valeur";
  EXPECT_EQ(ExtraireJusquAuCaractere(LS, U'='), "clé");
  EXPECT_EQ(LS, "valeur");
  LS = "abc";
  // Without a separator the whole text is returned and the source emptied; calling again on the
  // empty source gives an empty string, not an error.
  EXPECT_EQ(ExtraireJusquAuCaractere(LS, U'='), "abc");
  EXPECT_EQ(LS, "");
  EXPECT_EQ(ExtraireJusquAuCaractere(LS, U'='), "");
  LS = "a::b::c";
  EXPECT_EQ(ExtraireJusquALaChaine(LS, "::"), "a");
  EXPECT_EQ(LS, "b::c");

  std::string LT;
  AjouterAvecSeparateur(LT, "a", ", ");
  // The separator depends on the target, not on the added text: nothing precedes "a" because LT
  // was empty, but adding "" still leaves "a, ".
  AjouterAvecSeparateur(LT, "", ", ");
  EXPECT_EQ(LT, "a, ");
  AjouterLigne(LT, "b");
  EXPECT_EQ(LT, "a, \r\nb");

  std::string LU = "a-b_c-é";
  // The second argument is a set of characters, not a substring: both dashes and the é go, though
  // "-é" occurs only once.
  SupprimerCaracteres(LU, "-é");
  EXPECT_EQ(LU, "ab_c");
  EXPECT_TRUE(CaractereDansChaine(U'é', "été"));
  EXPECT_FALSE(CaractereDansChaine(U'e', "été"));
}

TEST(Chaine, DecouperChaine)
{
  struct
  {
    std::string S, T;
    // N caps the number of pieces, the last one keeping the rest uncut ("b,c" for 2). -1 sets no
    // cap and 0 gives no piece at all.
    int N;
    bool Trim;
    // A trailing separator yields a last empty piece. Empty text gives one empty piece with a real
    // separator, but none when the separator is empty too.
    TChaines Attendu;
  } LCas[] = {
    {"a,b,c", ",", 2, false, {"a", "b,c"}},
    {"a,b,c", ",", -1, false, {"a", "b", "c"}},
    {"a,b,c", ",", 0, false, {}},
    {" a , b ", ",", -1, true, {"a", "b"}},
    {"a,b,", ",", -1, false, {"a", "b", ""}},
    {"", ",", -1, false, {""}},
    {"abc", "", -1, false, {"abc"}},
    {"", "", -1, false, {}},
    {"a<>b", "<>", -1, false, {"a", "b"}},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(DecouperChaine(c.S, c.T, c.N, c.Trim), c.Attendu) << c.S << " " << c.N;
}

TEST(Chaine, PrefixeCommun)
{
  EXPECT_EQ(PrefixeCommun("abcd", "abxy", true), "ab");
  EXPECT_EQ(PrefixeCommun("ABcd", "abcz", true), "");
  // When case is ignored, the prefix is spelled as in the first argument.
  EXPECT_EQ(PrefixeCommun("ÉCole", "école", false), "ÉCole");
  EXPECT_EQ(PrefixeCommun("abc", "ab", false), "ab");
  EXPECT_EQ(PrefixeCommun("", "ab", false), "");
}

TEST(Chaine, AccentsLigaturesEtNormalisation)
{
  EXPECT_EQ(SupprimerAccents("Ça été"), "Ca ete");
  EXPECT_EQ(SupprimerAccents("Élève"), "Eleve");
  EXPECT_EQ(SupprimerAccents("中文 ø"), "中文 ø");  // nothing to decompose
  EXPECT_EQ(SupprimerAccents(""), "");
  // Ligatures have a step of their own, since Œ has no accent to strip.
  EXPECT_EQ(DevelopperLigatures("Œdipe"), "OEdipe");
  EXPECT_EQ(RemplacerITurcs("İı"), "Ii");
  EXPECT_EQ(NormaliserChainePourComparaison("İstanbul", ocNormalisationIdentifiants, true), "istanbul");
  EXPECT_EQ(NormaliserChainePourComparaison("ıSTANBUL", ocNormalisationIdentifiants, true), "istanbul");
  EXPECT_EQ(NormaliserChainePourComparaison("MotDePasséÉ", ocNormalisationIdentifiants, true), "motdepassee");
  EXPECT_EQ(NormaliserChainePourComparaison("Été", ocIgnorerCasse, false), "été");
  EXPECT_EQ(NormaliserChainePourComparaison("Été", ocIgnorerAccents, false), "Ete");
  // without any option nothing changes, the Turkish I included
  EXPECT_EQ(NormaliserChainePourComparaison("İÉ", 0, true), "İÉ");
  try {
    // The two flags ask for opposite forms, so the call must fail with the system's invalid flags
    // error.
    ConvertirParFoldString("a", MAP_COMPOSITE | MAP_PRECOMPOSED);
    ADD_FAILURE();
  } catch (const EOSError& E) {
    EXPECT_EQ(E.Message, "Erreur interne (FoldString, 0x000003EC) : Les indicateurs ne sont pas valides.");
  }
}

// Names and passwords are normalised so before they are hashed, and the servers compute the same
// digests: any change here breaks every login.
TEST(Chaine, NormalisationDesIdentifiants)
{
  struct
  {
    std::string Entree, Attendu;
  } LCas[] = {
    {"Élève", "eleve"}, {"ÇA VA", "ca va"}, {"Straße", "straße"}, {"ŒUVRE", "œuvre"}, {"Ångström", "angstrom"},
    {"İIıi", "iiii"},   {"Ñandú", "nandu"}, {"Øre", "øre"},       {"ΆΈΉ", "αεη"},     {"Mot2Passe!", "mot2passe!"},
    {"", ""},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(NormaliserChainePourComparaison(c.Entree, ocNormalisationIdentifiants, true), c.Attendu) << c.Entree;
}

TEST(Chaine, ChainesEchappees)
{
  // Each element is closed by a separator, the last included. That is what tells {} (an empty
  // text) from {""} (a single ";") and lets the round trip below give back the same table.
  EXPECT_EQ(JoindreChainesEchappees({"a;b", "c\\d"}, U';', U'\\'), "a\\;b;c\\\\d;");
  EXPECT_EQ(JoindreChainesEchappees({}, U';', U'\\'), "");
  EXPECT_EQ(JoindreChainesEchappees({""}, U';', U'\\'), ";");
  const TChaines LTableaux[] = {{}, {""}, {"", ""}, {"a;b", "c\\d", ""}, {";", "\\", "é;è"}, {"x"}};
  for (const TChaines& LTableau : LTableaux)
    EXPECT_EQ(SeparerChainesEchappees(JoindreChainesEchappees(LTableau, U';', U'\\'), U';', U'\\'), LTableau);
  EXPECT_EQ(SeparerChainesEchappees("a\\xb;", U';', U'\\'), TChaines{"axb"});
  // In order: a last element without its closing separator, an escape with nothing after it
  // following a complete element, and a lone escape.
  for (const char* LMalForme : {"a;b", "a;\\", "\\"}) {
    try {
      SeparerChainesEchappees(LMalForme, U';', U'\\');
      ADD_FAILURE() << LMalForme;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, "Chaîne de caractères tronquée");
    }
  }
}

TEST(Chaine, NomsDeFichiers)
{
  EXPECT_EQ(NettoyerNomFichierSansEspaces("Rapport été: 2024/25"), "Rapport_ete_202425");
  EXPECT_EQ(NettoyerNomFichier("Rapport été: 2024/25"), "Rapport ete 202425");
  EXPECT_EQ(NettoyerNomFichier("Cœur*?\"<a|b>~,\\x"), "Coeurabx");
  // Characters that are dropped leave their neighbours in place, so the two spaces around € both
  // remain and the end is not trimmed.
  EXPECT_EQ(NettoyerNomFichier("Prix 5 € 中"), "Prix 5  ");
}

TEST(Chaine, SautsDeLigne)
{
  EXPECT_EQ(ConvertirSautsDeLigne("a\rb\nc\r\nd", tlbsLF), "a\nb\nc\nd");
  EXPECT_EQ(ConvertirSautsDeLigne("a\rb\nc\r\nd", tlbsCRLF), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(ConvertirSautsDeLigneDefaut("a\n\n"), "a\r\n\r\n");
  EXPECT_EQ(ConvertirSautsDeLigne("", tlbsLF), "");
}

TEST(Chaine, CouperLignes)
{
  struct
  {
    std::string S, B;
    // W counts characters. A line is cut after its last space, which stays at its end: with W = 6,
    // "aaaa b" goes back to "aaaa ". A word longer than W is cut at W, and a break already in the
    // text restarts the count.
    int W;
    std::string Attendu;
  } LCas[] = {
    {"aaaa bbbb cccc", "\r\n", 6, "aaaa \r\nbbbb \r\ncccc"},
    {"abcdefgh", "\n", 3, "abc\ndef\ngh"},
    {"ab\ncd", "\n", 10, "ab\ncd"},  // short enough: kept whole even with its break
    {"aaaa bbbb\ncc dd", "\n", 5, "aaaa \nbbbb\ncc dd"},
    {"éééé éé", "\n", 4, "éééé\n éé"},
    {"", "\n", 1, ""},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(CouperLignes(c.S, c.B, c.W), c.Attendu) << c.S;
  EXPECT_EQ(CouperLignesStyle("aa bb", 3, tlbsLF), "aa \nbb");
  EXPECT_EQ(CouperLignesDefaut("aa bb", 3), "aa \r\nbb");
  // long texts do not recurse line by line
  std::string LLong(200000, 'x');
  // Width 1 puts a break between neighbouring characters: 200000 characters and 199999 breaks.
  EXPECT_EQ(CouperLignes(LLong, "\n", 1).size(), 2 * LLong.size() - 1);
}

TEST(Chaine, DeuxPointsEtEntiers)
{
  EXPECT_EQ(AjouterDeuxPoints("Nom"), "Nom :");
  struct
  {
    // Leading spaces are accepted, but not a tab or trailing spaces. Hexadecimal may fill all 32
    // bits and is read as signed, so $FFFFFFFF is -1, whereas decimal 2147483648 overflows and is
    // refused.
    std::string S;
    bool Ok;
    int32_t Valeur;
  } LCas[] = {
    {"12", true, 12},
    {"  -7", true, -7},
    {"+3", true, 3},
    {"$1F", true, 31},
    {"x10", true, 16},
    {"0x10", true, 16},
    {"$FFFFFFFF", true, -1},
    {"2147483647", true, 2147483647},
    {"-2147483648", true, INT32_MIN},
    {"2147483648", false, 0},
    {"$100000000", false, 0},
    {"3 ", false, 0},
    {"", false, 0},
    {"$", false, 0},
    {"1a", false, 0},
    {"\t1", false, 0},
  };
  for (const auto& c : LCas) {
    int32_t v = 0;
    EXPECT_EQ(TryStrToInt(c.S, v), c.Ok) << c.S;
    // After a failure the content of v is left unchecked, so callers should not count on it.
    if (c.Ok) {
      EXPECT_EQ(v, c.Valeur) << c.S;
    }
  }
  try {
    StrToInt("1x");
    ADD_FAILURE();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message, "'1x' n'est pas une valeur entière correcte");
  }
}
