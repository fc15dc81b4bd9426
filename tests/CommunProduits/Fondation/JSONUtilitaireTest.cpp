/*
 * Checks the JSON helpers: parsing, writing back as compact text, adding values along dotted
 * paths, and typed reading with limits. A test parses or builds an object, passes it to the
 * helpers, and compares changes through the exact text given by ToStr, so the order of the members
 * counts. Refusals come back as false, null or an empty text and not as exceptions. An object can
 * hold two members of one name, and the first is the one that gets read.
 */
#include "CommunProduits/Fondation/JSONUtilitaire.h"

#include <gtest/gtest.h>

namespace
{
// The caller owns the result. A text that isn't an object is reported here, but the null pointer
// is still returned and the test goes on with it.
std::unique_ptr<TJsonObject> Objet(const char* ATexte)
{
  std::unique_ptr<TJsonObject> LObjet = TJSONUtilitaire::Parse(ATexte);
  EXPECT_TRUE(LObjet) << ATexte;
  return LObjet;
}

// AddPair and AjouterTableau take their value through a unique_ptr, so a plain value has to be
// moved to the heap first.
std::unique_ptr<TJsonObject> Valeur(TJsonObject AValeur) { return std::make_unique<TJsonObject>(std::move(AValeur)); }

// Two pairs of one name, as the platform's object keeps them.
std::unique_ptr<TJsonObject> AvecDoublon()
{
  auto LObjet = Objet(R"({"x":"premier"})");
  // Going through the underlying vector avoids the search by name made by the object's own
  // insertion, which would drop the second "x".
  static_cast<TJsonObject::object_t::Container&>(LObjet->get_ref<TJsonObject::object_t&>()).emplace_back("x", "second");
  return LObjet;
}
}  // namespace

TEST(JSONUtilitaire, ParseNeDonneQueDesObjetsEtNeLeveJamais)
{
  struct TCas
  {
    std::string Texte;
    bool Objet;
  };
  // The object counts as one level of depth: ProfondeurMaxJson brackets inside it make one level
  // too many, and one bracket fewer reaches the limit exactly, which is accepted.
  const TCas LCas[] = {
    {"{}", true},
    {R"({"a":{"b":[1,2]}})", true},
    {"[1,2]", false},
    {"12", false},
    {"\"texte\"", false},
    {"pas du JSON", false},
    {"{\"a\":", false},
    {"", false},
    {"{\"a\":\"\xC3\"}", false},  // not UTF-8
    {"{\"n\":1e400}", false},  // a number beyond a double
    {"1.1e0000000000000000000000000016397105843297379214", false},
    {"{\"a\":" + std::string(ProfondeurMaxJson, '[') + std::string(ProfondeurMaxJson, ']') + "}", false},
    {"{\"a\":" + std::string(ProfondeurMaxJson - 1, '[') + std::string(ProfondeurMaxJson - 1, ']') + "}", true},
  };
  for (const TCas& C : LCas) {
    // The rows made of brackets are long, so the trace keeps the first 40 characters.
    SCOPED_TRACE(C.Texte.substr(0, 40));
    std::unique_ptr<TJsonObject> LObjet;
    ASSERT_NO_THROW(LObjet = TJSONUtilitaire::Parse(C.Texte));
    EXPECT_EQ(LObjet != nullptr, C.Objet);
  }
  EXPECT_TRUE(TJSONUtilitaire::Parse("{}")->empty());
  // Every pair is kept, two of one name included; the first is the one found.
  auto LDoublon = TJSONUtilitaire::Parse(R"({"x":"premier","y":[1,{"z":null}],"x":"second"})");
  ASSERT_TRUE(LDoublon);
  EXPECT_EQ(TJSONUtilitaire::ToStr(LDoublon.get()), R"({"x":"premier","y":[1,{"z":null}],"x":"second"})");
  std::string LTexte;
  EXPECT_TRUE(TJSONUtilitaire::GetStringNative(LDoublon.get(), "x", LTexte));
  EXPECT_EQ(LTexte, "premier");
}

TEST(JSONUtilitaire, ToStrCompactEtVidePourNilOuTexteIllisible)
{
  // Members keep the order of the text, "b" before "a", spaces go away, and "é" is written as it
  // is and not as an escape.
  EXPECT_EQ(TJSONUtilitaire::ToStr(Objet(R"({ "b" : [1, 2], "a" : "é" })").get()), R"({"b":[1,2],"a":"é"})");
  EXPECT_EQ(TJSONUtilitaire::ToStr(nullptr), "");
  TJsonObject LIllisible = TJsonObject::object();
  // The byte 0xFF never occurs in UTF-8, and the JSON library throws by default when it writes
  // such a string; ToStr has to turn that into an empty text.
  LIllisible["t"] = std::string("\xFF");
  EXPECT_EQ(TJSONUtilitaire::ToStr(&LIllisible), "");
}

// The walk of dotted paths by AddPair: creation on request, replacement of members that are
// not objects, trimming, refusals that leave the value with the caller.
TEST(JSONUtilitaire, AddPairSuitLeCheminPointe)
{
  struct TCas
  {
    const char* Depart;
    const char* Chemin;
    bool Accepte;
    const char* Attendu;
  };
  const TCas LCas[] = {
    {"{}", "a.b.c", true, R"({"a":{"b":{"c":7}}})"},
    {R"({"a":3,"z":0})", "a.b", true, R"({"z":0,"a":{"b":7}})"},  // the number becomes an object, at the end
    {R"({"a":{"y":1}})", "a.b", true, R"({"a":{"y":1,"b":7}})"},
    {R"({"c":1,"d":2})", "c", true, R"({"d":2,"c":7})"},  // set again: moved to the end
    {"{}", " \tx\r\n", true, R"({"x":7})"},
    {"{}", "   ", false, "{}"},
    {"{}", "", false, "{}"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Chemin);
    auto LObjet = Objet(C.Depart);
    auto LValeur = Valeur(7);
    // std::move only offers the pointer. AddPair must take it by reference and move it out once
    // the path is accepted; with a parameter passed by value, LValeur would be null after a
    // refusal too and the caller would lose the value.
    TJsonObject* LDetenteur = TJSONUtilitaire::AddPair(LObjet.get(), C.Chemin, std::move(LValeur));
    EXPECT_EQ(LDetenteur != nullptr, C.Accepte);
    EXPECT_EQ(LValeur == nullptr, C.Accepte);  // taken only when accepted
    EXPECT_EQ(TJSONUtilitaire::ToStr(LObjet.get()), C.Attendu);
  }
  auto LValeur = Valeur(1);
  EXPECT_EQ(TJSONUtilitaire::AddPair(nullptr, "a", std::move(LValeur)), nullptr);
  EXPECT_TRUE(LValeur);
  auto LObjet = Objet("{}");
  EXPECT_EQ(TJSONUtilitaire::AddPair(LObjet.get(), "a", nullptr), nullptr);
  // The holder answered is the innermost object.
  TJsonObject* LDetenteur = TJSONUtilitaire::AddPair(LObjet.get(), "p.q", Valeur(true));
  ASSERT_TRUE(LDetenteur);
  // The pointer answered leads inside LObjet, which remains the owner, so it must not be freed or
  // used after LObjet is gone.
  EXPECT_EQ(LDetenteur, &(*LObjet)["p"]);
}

TEST(JSONUtilitaire, EcrituresTypees)
{
  auto LObjet = Objet("{}");
  // The three forms of line ending, CR LF, CR and LF, are each stored as a single LF.
  EXPECT_TRUE(TJSONUtilitaire::SetString(LObjet.get(), "t", "a\r\nb\rc\nd"));
  // 3000000000 is above 2147483647, the largest signed 32-bit number, so a pass through int32_t
  // would show up as a negative value.
  EXPECT_TRUE(TJSONUtilitaire::SetCardinal(LObjet.get(), "n", 3000000000u));
  // A null table still answers the object, whereas AddPair answers null for a null value. The
  // result therefore doesn't prove that a member was added.
  EXPECT_EQ(TJSONUtilitaire::AjouterTableau(LObjet.get(), "l", nullptr), LObjet.get());
  EXPECT_TRUE(TJSONUtilitaire::AjouterTableau(LObjet.get(), "l", Valeur(TJsonObject::array({1, 2}))));
  EXPECT_EQ(TJSONUtilitaire::ToStr(LObjet.get()), R"({"t":"a\nb\nc\nd","n":3000000000,"l":[1,2]})");

  // -1 and the empty text mean that the member is left out; 0 is a real value and is written.
  EXPECT_EQ(TJSONUtilitaire::ToStr(TJSONUtilitaire::CreerObjet(-1, "", -1).get()), "{}");
  EXPECT_EQ(TJSONUtilitaire::ToStr(TJSONUtilitaire::CreerObjet(2, "Nom", 0).get()), R"({"G":2,"L":"Nom","P":0})");
  EXPECT_EQ(TJSONUtilitaire::ToStr(TJSONUtilitaire::CreerObjet(0, "", 5).get()), R"({"G":0,"P":5})");
}

// The edge cases of reading: member kinds, numbers at the limits, the first of two names, a
// path through a member that is not an object.
TEST(JSONUtilitaire, LecturesSelonLeGenreDuMembre)
{
  auto LObjet = Objet(R"({"t":"texte","n":12,"f":1.5,"neg":-1,"grand":4294967301,"enorme":18446744073709551615,)"
                      R"("i32":2147483648,"min":-2147483648,"o":{"p":{"q":"profond"}},"l":[1],"nul":null})");
  const TJsonObject* LTrouve = nullptr;
  std::string LTexte;
  int32_t LEntier = -5;
  uint32_t LCardinal = 5;

  EXPECT_TRUE(TJSONUtilitaire::GetStringNative(LObjet.get(), "t", LTexte));
  EXPECT_EQ(LTexte, "texte");
  EXPECT_TRUE(TJSONUtilitaire::GetStringNative(LObjet.get(), "o.p.q", LTexte));
  EXPECT_EQ(LTexte, "profond");
  // LTexte still holds "profond" on entry, so the comparison with an empty text shows that a
  // refusal clears the result. "t.x" tries to go through a string, and "o.absent.q" through a
  // member that doesn't exist.
  for (const char* LChemin : {"n", "o", "nul", "absent", "t.x", "o.absent.q"}) {
    SCOPED_TRACE(LChemin);
    EXPECT_FALSE(TJSONUtilitaire::GetStringNative(LObjet.get(), LChemin, LTexte));
    EXPECT_FALSE(TJSONUtilitaire::GetString(LObjet.get(), LChemin, LTexte, -1));
    EXPECT_EQ(LTexte, "");
  }
  EXPECT_TRUE(TJSONUtilitaire::GetObjet(LObjet.get(), "o.p", LTrouve));
  // LTrouve was set by the call above; refusing the array must bring it back to null, so that no
  // caller goes on with the former object.
  EXPECT_FALSE(TJSONUtilitaire::GetObjet(LObjet.get(), "l", LTrouve));
  EXPECT_EQ(LTrouve, nullptr);
  EXPECT_TRUE(TJSONUtilitaire::GetTableau(LObjet.get(), "l", LTrouve));
  EXPECT_FALSE(TJSONUtilitaire::GetTableau(LObjet.get(), "o", LTrouve));
  EXPECT_FALSE(TJSONUtilitaire::GetObjet(nullptr, "o", LTrouve));

  struct TNombre
  {
    const char* Chemin;
    bool Entier;
    int32_t ValeurEntier;
    bool Cardinal;
    uint32_t ValeurCardinal;
  };
  // GetInteger refuses what leaves the signed 32-bit range, as 2147483648 does by one. GetCardinal
  // refuses negative numbers but truncates larger ones. The smallest value is written as a
  // subtraction because 2147483648 doesn't fit in an int, even before its sign is applied.
  const TNombre LNombres[] = {
    {"n", true, 12, true, 12},
    {"f", false, 0, false, 0},
    {"neg", true, -1, false, 0},
    {"grand", false, 0, true, 5},  // 2^32 + 5: its low 32 bits
    {"enorme", false, 0, false, 0},  // beyond a signed 64-bit number
    {"i32", false, 0, true, 2147483648u},
    {"min", true, -2147483647 - 1, false, 0},
    {"t", false, 0, false, 0},
    {"absent", false, 0, false, 0},
  };
  for (const TNombre& C : LNombres) {
    SCOPED_TRACE(C.Chemin);
    EXPECT_EQ(TJSONUtilitaire::GetInteger(LObjet.get(), C.Chemin, LEntier), C.Entier);
    // The results are compared after refusals too: "f" follows "n", so LEntier has to fall from 12
    // to 0 and not keep the former number.
    EXPECT_EQ(LEntier, C.ValeurEntier);
    EXPECT_EQ(TJSONUtilitaire::GetCardinal(LObjet.get(), C.Chemin, LCardinal), C.Cardinal);
    EXPECT_EQ(LCardinal, C.ValeurCardinal);
  }

  auto LDoublon = AvecDoublon();
  EXPECT_TRUE(TJSONUtilitaire::GetStringNative(LDoublon.get(), "x", LTexte));
  EXPECT_EQ(LTexte, "premier");
  // Setting it again removes the first pair only; the second stays ahead of the new one.
  ASSERT_TRUE(TJSONUtilitaire::SetString(LDoublon.get(), "x", "nouveau"));
  EXPECT_EQ(TJSONUtilitaire::ToStr(LDoublon.get()), R"({"x":"second","x":"nouveau"})");
}

TEST(JSONUtilitaire, GetStringLimiteEtConvertitLesSautsDeLigne)
{
  struct TCas
  {
    const char* Texte;
    int32_t Maximum;
    const char* Attendu;
  };
  // The limit applies once line endings have become a single character and before they are widened
  // to CR LF. A maximum of 0 cuts nothing in these rows and -7 gives an empty text, unlike -1,
  // which stands for the limit of 10000 checked after the loop.
  const TCas LCas[] = {
    {"ab\r\ncdefg", 5, "ab\r\ncd"},  // made "ab\ncdefg", cut to 5, back to CR LF: one longer
    {"ab\r\ncdefg", 0, "ab\r\ncdefg"},
    {"a\nb\rc", 0, "a\r\nb\r\nc"},
    {"éèêëà", 3, "éèê"},  // characters, not bytes
    {"court", 10, "court"},
    {"abc", -7, ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Texte);
    TJsonObject LObjet = {{"t", C.Texte}};
    std::string LTexte;
    EXPECT_TRUE(TJSONUtilitaire::GetString(&LObjet, "t", LTexte, C.Maximum));
    EXPECT_EQ(LTexte, C.Attendu);
  }
  TJsonObject LLong = {{"t", std::string(10005, 'x')}};
  std::string LTexte;
  EXPECT_TRUE(TJSONUtilitaire::GetString(&LLong, "t", LTexte, -1));
  EXPECT_EQ(LTexte.size(), 10000u);
}

TEST(JSONUtilitaire, VariablesTypees)
{
  struct TCas
  {
    const char* Variable;
    bool TypeConnu;
    TypeHttpVariable Type;
  };
  // Only the low byte of the code is used: 279 = 256 + 23 reads as 23. An unknown code such as 28
  // is refused but still handed back, while a negative, textual or absent one gives 0.
  const TCas LCas[] = {
    {R"({"_T":23,"V":"x"})", true, 23},   {R"({"_T":279,"V":"x"})", true, 23},  // the low byte
    {R"({"_T":28,"V":"x"})", false, 28},  {R"({"_T":-1,"V":"x"})", false, 0},
    {R"({"_T":"23","V":"x"})", false, 0}, {R"({"V":"x"})", false, 0},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Variable);
    auto LVariable = Objet(C.Variable);
    // 99 is the expected type of no row, so a call that left LType untouched would be noticed.
    TypeHttpVariable LType = 99;
    EXPECT_EQ(TJSONUtilitaire::GetTypeVariable(LVariable.get(), LType), C.TypeConnu);
    EXPECT_EQ(LType, C.Type);
  }
  EXPECT_EQ(TJSONUtilitaire::GetValueVariable(nullptr), nullptr);

  auto LObjet = Objet(R"({"html":{"_T":23,"V":"<b>gras</b>"},"n":{"_T":18,"V":10},"mauvais":{"_T":28,"V":"x"},)"
                      R"("sansv":{"_T":23},"objet":{"_T":23,"V":{"a":1}},"texte":"brut"})");
  std::string LTexte;
  EXPECT_TRUE(TJSONUtilitaire::GetVariable(LObjet.get(), "html", TypeHttpChaineBrute, LTexte));
  EXPECT_EQ(LTexte, "<b>gras</b>");
  EXPECT_TRUE(TJSONUtilitaire::GetVariable(LObjet.get(), "n", TypeHttpSetOf_MrFiche, LTexte));
  EXPECT_EQ(LTexte, "10");  // a number is a text here
  // The code asked for must be the one stored: "n" carries 18, so its value isn't given as a raw
  // text.
  EXPECT_FALSE(TJSONUtilitaire::GetVariable(LObjet.get(), "n", TypeHttpChaineBrute, LTexte));
  EXPECT_FALSE(TJSONUtilitaire::GetVariable(LObjet.get(), "sansv", TypeHttpChaineBrute, LTexte));
  EXPECT_FALSE(TJSONUtilitaire::GetVariable(LObjet.get(), "objet", TypeHttpChaineBrute, LTexte));
  const TJsonObject* LValeur = nullptr;
  // The overload that answers a pointer accepts the object that the text overload has just
  // refused.
  EXPECT_TRUE(TJSONUtilitaire::GetVariable(LObjet.get(), "objet", TypeHttpChaineBrute, LValeur));
  ASSERT_TRUE(LValeur);
  EXPECT_TRUE(LValeur->is_object());
  // A blank path reads the object itself.
  const TJsonObject* LHtml = nullptr;
  ASSERT_TRUE(TJSONUtilitaire::GetObjet(LObjet.get(), "html", LHtml));
  EXPECT_TRUE(TJSONUtilitaire::GetVariable(LHtml, " ", TypeHttpChaineBrute, LTexte));

  struct TBrute
  {
    const char* Chemin;
    bool Trouve;
    const char* Texte;
  };
  const TBrute LBrutes[] = {
    {"html", true, "<b>gras</b>"},
    {"mauvais", true, ""},  // code 28 refused: an object, no raw text
    {"n", true, ""},
    {"texte", false, ""},
    {"absent", false, ""},
  };
  for (const TBrute& C : LBrutes) {
    SCOPED_TRACE(C.Chemin);
    // True means that the path leads to an object, not that a text was read: "n" answers true with
    // an empty text because its type isn't the raw one, while "texte", a plain string, answers
    // false.
    EXPECT_EQ(TJSONUtilitaire::GetStringBrute(LObjet.get(), C.Chemin, LTexte), C.Trouve);
    EXPECT_EQ(LTexte, C.Texte);
  }
}
