/*
 * Checks the logic of value entry with no control involved. GenreSaisieDiverse tells whether a
 * type can be entered and as what kind, PreparerSaisieDiverse builds the state that a control
 * would show, and RelireSaisieDiverse turns that state back into a value. The tests change the
 * state between the last two, as a user would. Reading back either accepts and writes the value,
 * or refuses and leaves it as it was.
 */
#include "CommunProduits/Affichage/Options/SaisieDiverse.h"

#include <gtest/gtest.h>

namespace
{
const std::vector<std::string> GNoms{"Un", "Deux", "Trois"};
// The tables hold pointers to a list of names and dereference them, so "no names" needs a real
// empty list and not a null pointer.
const std::vector<std::string> GAucunNom;
}  // namespace

TEST(SaisieDiverse, ChaqueGenreDeValeurASaSaisieSaufLesBooleensArbresEtBlobs)
{
  struct
  {
    TypeTypeProp Type;
    bool Saisie;
    TypeGenreSaisieDiverse Genre;
  } LCas[] = {
    {tvInteger, true, gsdEntier},     {tvCardinal, true, gsdCardinal}, {tvInt64, true, gsdInt64},    {tvDouble, true, gsdDouble},
    {tvString, true, gsdChaine},      {tvSet, true, gsdEnsemble},      {tvTDateTime, true, gsdDate}, {tvBoolean, false, gsdEntier},
    {tvProprietes, false, gsdEntier}, {tvBlob, false, gsdEntier},
  };
  for (const auto& c : LCas) {
    // Starts as gsdEntier, which is also what the refused types expect: for them the kind carries
    // no information and the answer false is what counts.
    TypeGenreSaisieDiverse LGenre = gsdEntier;
    EXPECT_EQ(GenreSaisieDiverse(c.Type, LGenre), c.Saisie) << int(c.Type);
    EXPECT_EQ(LGenre, c.Genre) << int(c.Type);
  }
}

TEST(SaisieDiverse, ControleEtContenuInitiaux)
{
  uint8_t LBits[4] = {0x0A, 0, 0, 0};  // 1 and 3
  // With names 1 to 3, value 9 would be item 8, past the last item 2, so nothing is chosen. A
  // 64-bit integer is shown as text, not through Nombre, a double that holds whole numbers exactly
  // only up to 2^53.
  struct
  {
    TypeValeurProp Valeur;
    const std::vector<std::string>* Noms;
    int32_t Min;
    TypeControleSaisieDiverse Controle;
    int32_t Index;
    double Nombre;
    const char* Texte;
  } LCas[] = {
    {TypeValeurProp(int32_t(2)), &GNoms, 1, csdCombo, 1, 0, ""},  // item = value minus the lowest ordinal
    {TypeValeurProp(int32_t(9)), &GNoms, 1, csdCombo, -1, 0, ""},  // out of the names: nothing chosen
    {TypeValeurProp(int32_t(-4)), &GAucunNom, 0, csdNumerique, -1, -4, ""},
    {TypeValeurProp(uint32_t(2)), &GNoms, 1, csdCombo, 2, 0, ""},  // item = value, whatever the ordinal
    {TypeValeurProp(uint32_t(1500)), &GAucunNom, 0, csdNumerique, -1, 1500, ""},
    {TypeValeurProp(int64_t(99999999999)), &GAucunNom, 0, csdChaine, -1, 0, "99999999999"},
    {TypeValeurProp(3.5), &GAucunNom, 0, csdNumerique, -1, 3.5, ""},
    {TypeValeurProp("abc"), &GAucunNom, 0, csdChaine, -1, 0, "abc"},
    {TypeValeurProp::DepuisSet(LBits, 4), &GAucunNom, 0, csdChaine, -1, 0, "[1,3]"},
  };
  for (const auto& c : LCas) {
    TypeEtatSaisieDiverse L = PreparerSaisieDiverse(c.Valeur, *c.Noms, c.Min);
    EXPECT_EQ(L.Controle, c.Controle) << int(c.Valeur.TypeProp);
    EXPECT_EQ(L.IndexCombo, c.Index) << int(c.Valeur.TypeProp);
    EXPECT_EQ(L.Nombre, c.Nombre) << int(c.Valeur.TypeProp);
    EXPECT_EQ(L.Texte, c.Texte) << int(c.Valeur.TypeProp);
  }
  // Integers and doubles share the number field; this flag tells them apart.
  EXPECT_TRUE(PreparerSaisieDiverse(TypeValeurProp(int32_t(1)), GAucunNom, 0).NombreEntier);
  EXPECT_FALSE(PreparerSaisieDiverse(TypeValeurProp(1.0), GAucunNom, 0).NombreEntier);
  // Dates have their own member of the state, which the table above does not compare, so they are
  // checked here.
  TypeEtatSaisieDiverse LDate = PreparerSaisieDiverse(TypeValeurProp::DepuisDateTime(37200.0), GAucunNom, 0);
  EXPECT_EQ(LDate.Controle, csdDate);
  EXPECT_EQ(LDate.Date, 37200.0);
}

TEST(SaisieDiverse, LesCasesDUnEnsembleSuiventLesBitsDepuisLePlusPetitOrdinal)
{
  uint8_t LBits[1] = {0x0C};  // 2 and 3
  TypeEtatSaisieDiverse L = PreparerSaisieDiverse(TypeValeurProp::DepuisSet(LBits, 1), GNoms, 1);
  ASSERT_EQ(L.Controle, csdCoches);
  EXPECT_EQ(L.Coches, (std::vector<bool>{false, true, true}));  // Un = bit 1, Deux = bit 2, Trois = bit 3
  // The user unticks Deux and ticks Un: bit 2 goes, bits 1 and 3 remain, that is 0x02 + 0x08 =
  // 0x0A.
  L.Coches = {true, false, true};
  TypeValeurProp LValeur = TypeValeurProp::DepuisSet(LBits, 1);
  ASSERT_TRUE(RelireSaisieDiverse(L, LValeur));
  EXPECT_EQ(LValeur.TypeProp, tvSet);
  EXPECT_EQ(LValeur.VSet[0], 0x0A) << "bits 1 and 3, nothing else kept";
}

TEST(SaisieDiverse, RelectureAccepteeOuRefusee)
{
  // An enumeration adds the lowest ordinal to the item, so item 2 gives 3, and item 1 with -5
  // gives -4, which is refused. A cardinal takes the item as it is, so item 2 gives 2 even with 1
  // as the lowest. Numbers are cut towards zero, -7.9 to -7, but 3e10 is beyond 32 bits and a
  // negative cardinal is refused, not wrapped around. In a refused case Apres repeats Avant.
  struct
  {
    const char* Cas;
    TypeValeurProp Avant;
    const std::vector<std::string>* Noms;
    int32_t Min;
    int32_t Index;
    double Nombre;
    const char* Texte;
    bool Accepte;
    TypeValeurProp Apres;
  } LCas[] = {
    {"enum chosen", TypeValeurProp(int32_t(1)), &GNoms, 1, 2, 0, "", true, TypeValeurProp(int32_t(3))},
    {"enum nothing chosen", TypeValeurProp(int32_t(1)), &GNoms, 1, -1, 0, "", false, TypeValeurProp(int32_t(1))},
    {"enum below zero", TypeValeurProp(int32_t(0)), &GNoms, -5, 1, 0, "", false, TypeValeurProp(int32_t(0))},
    {"integer truncated", TypeValeurProp(int32_t(1)), &GAucunNom, 0, -1, -7.9, "", true, TypeValeurProp(int32_t(-7))},
    {"integer out of range", TypeValeurProp(int32_t(1)), &GAucunNom, 0, -1, 3e10, "", false, TypeValeurProp(int32_t(1))},
    {"cardinal chosen", TypeValeurProp(uint32_t(0)), &GNoms, 1, 2, 0, "", true, TypeValeurProp(uint32_t(2))},
    {"cardinal nothing chosen", TypeValeurProp(uint32_t(0)), &GNoms, 0, -1, 0, "", false, TypeValeurProp(uint32_t(0))},
    {"cardinal negative", TypeValeurProp(uint32_t(4)), &GAucunNom, 0, -1, -1, "", false, TypeValeurProp(uint32_t(4))},
    {"int64 text", TypeValeurProp(int64_t(1)), &GAucunNom, 0, -1, 0, "-12345678901", true, TypeValeurProp(int64_t(-12345678901))},
    {"int64 not a number", TypeValeurProp(int64_t(1)), &GAucunNom, 0, -1, 0, "12a", false, TypeValeurProp(int64_t(1))},
    {"int64 too large", TypeValeurProp(int64_t(1)), &GAucunNom, 0, -1, 0, "99999999999999999999", false, TypeValeurProp(int64_t(1))},
    {"double", TypeValeurProp(1.0), &GAucunNom, 0, -1, 2.25, "", true, TypeValeurProp(2.25)},
    {"text, even empty", TypeValeurProp("a"), &GAucunNom, 0, -1, 0, "", true, TypeValeurProp("")},
  };
  for (const auto& c : LCas) {
    TypeEtatSaisieDiverse L = PreparerSaisieDiverse(c.Avant, *c.Noms, c.Min);
    // All three members are overwritten whatever the control; reading back uses the one that
    // belongs to it, so the others may hold fillers such as -1 or 0.
    L.IndexCombo = c.Index;
    L.Nombre = c.Nombre;
    L.Texte = c.Texte;
    TypeValeurProp LValeur = c.Avant;
    EXPECT_EQ(RelireSaisieDiverse(L, LValeur), c.Accepte) << c.Cas;
    EXPECT_TRUE(LValeur == c.Apres) << c.Cas;
  }
}

TEST(SaisieDiverse, UnTexteDEnsembleQuiNeSeDecodePasNeChangeRien)
{
  uint8_t LBits[4] = {0x02, 0, 0, 0};
  const TypeValeurProp LAvant = TypeValeurProp::DepuisSet(LBits, 4);
  // "[1,x]" has an element that is not a number and "1.." lacks both the brackets and the end of
  // its range.
  for (const auto& [LTexte, LAccepte] : {std::pair{"[1..3,9]", true}, {"[1,x]", false}, {"1..", false}}) {
    TypeEtatSaisieDiverse L = PreparerSaisieDiverse(LAvant, GAucunNom, 0);
    L.Texte = LTexte;
    // A new copy on each turn, so an accepted text does not affect the next case.
    TypeValeurProp LValeur = LAvant;
    EXPECT_EQ(RelireSaisieDiverse(L, LValeur), LAccepte) << LTexte;
    if (LAccepte) {
      // 1..3 sets bits 1, 2 and 3 of the first byte, 2 + 4 + 8 = 0x0E; ordinal 9 is bit 1 of the
      // second byte, since 9 = 8 + 1.
      EXPECT_EQ(LValeur.VSet[0], 0x0E);
      EXPECT_EQ(LValeur.VSet[1], 0x02);
    } else
      EXPECT_TRUE(LValeur == LAvant) << LTexte;
  }
}
