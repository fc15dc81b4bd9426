/*
 * Tests two ways of joining strings that skip empty items, then arrays that share their storage by
 * reference count. Assigning an array shares its elements, while a change of length or an explicit
 * copy separates them, and the checks follow the count and the contents through these steps.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Fondation/TypesUtiles.h"

TEST(TypesUtiles, Jointures)
{
  EXPECT_EQ(JoindreNonVides({"", "a", "", "b"}, ", "), "a, b");
  EXPECT_EQ(JoindreNonVides({"", ""}, ", "), "");
  EXPECT_EQ(JoindreNonVides({}, ", "), "");

  struct
  {
    std::initializer_list<std::string> Items;
    // Lower-cases the items after the first one that is not empty: "", "Été", "Écoles" gives "Été
    // et écoles".
    bool Minuscules;
    const char* Attendu;
  } LCas[] = {
    {{"Lundi", "Mardi", "Mercredi"}, false, "Lundi, Mardi et Mercredi"},
    {{"Lundi", "Mardi", ""}, false, "Lundi, Mardi"},  // the last element is empty
    {{"Lundi", "", "Mercredi"}, false, "Lundi et Mercredi"},
    {{"Lundi", "Mardi", "Mercredi"}, true, "Lundi, mardi et mercredi"},
    {{"", "Été", "Écoles"}, true, "Été et écoles"},
    {{"Seul"}, true, "Seul"},
    {{}, true, ""},
  };
  for (auto& c : LCas)
    EXPECT_EQ(JoindreAvecDernierSeparateur(c.Items, ", ", " et ", c.Minuscules), c.Attendu);
}

TEST(TypesUtiles, TableauxPartages)
{
  TTableauCardinaux LVersion = TableauCardinalDepuis({2025, 1, 3});
  EXPECT_EQ(LVersion.EnVecteur(), (std::vector<uint32_t>{2025, 1, 3}));
  EXPECT_EQ(NombreReferencesTableau(LVersion), 1);
  TTableauCardinaux LAutre = LVersion;
  EXPECT_EQ(NombreReferencesTableau(LVersion), 2);
  LAutre[0] = 2026;  // shared, as a Delphi array is
  EXPECT_EQ(LVersion[0], 2026u);
  // Even shrinking detaches the array: LVersion keeps its three elements and its count falls from
  // 2 to 1.
  LAutre.SetLength(2);  // a private run from now on
  LAutre[1] = 9;
  EXPECT_EQ(LVersion[1], 1u);
  EXPECT_EQ(NombreReferencesTableau(LVersion), 1);
  // An empty array has no counted storage, hence 0 and not 1.
  EXPECT_EQ(NombreReferencesTableau(TableauCardinalDepuis({})), 0);

  TTableauChaines LNoms = TableauChainesDepuis({"a", "b"});
  TTableauChaines LCopie = CopierTableauChaines(LNoms);
  LCopie[0] = "z";
  EXPECT_EQ(LNoms[0], "a");
  EXPECT_FALSE(LCopie.MemeStockage(LNoms));
  EXPECT_EQ(CopierTableauChaines(TTableauChaines()).Length(), 0);
}
