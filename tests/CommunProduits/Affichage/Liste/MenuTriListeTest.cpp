/*
 * Checks a list's sort menu in two halves. The first two tests call static functions on plain
 * values: reading a cursor and direction out of a tag, then choosing an action from what both
 * cursors hold. The others build a menu object and read back its elements or the column it
 * remembers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Liste/Panneau/MenuTriListe.h"
#include "Plateforme/Vcl/Controls.h"

namespace
{
TEST(MenuTriListeTest, LeTagDUnElementDonneLeCurseurEtLeSens)
{
  // The sign of a tag carries the direction and its magnitude the cursor, so -2 reads as cursor 2
  // descending. Zero has no sign and yields no value.
  EXPECT_FALSE(TMenuTriListe::LireTag(0).has_value());
  const auto LDeuxDecroissant = TMenuTriListe::LireTag(-2);
  ASSERT_TRUE(LDeuxDecroissant.has_value());
  EXPECT_EQ(LDeuxDecroissant->Curseur, 2);
  EXPECT_EQ(LDeuxDecroissant->Sens, -1);
  EXPECT_EQ(TMenuTriListe::LireTag(1)->Sens, 1);
}

TEST(MenuTriListeTest, LActionDependDeCeQueTiennentLesDeuxCurseurs)
{
  struct Cas
  {
    int32_t Colonne;
    int8_t Sens;
    int32_t ColonneCurseur;
    int8_t SensCurseur;
    int32_t ColonneAutre;
    TMenuTriListe::TypeAction Attendue;
  };
  const Cas LCas[] = {
    {3, 1, 2, 1, 4, TMenuTriListe::aTrier},  // a new column
    {3, -1, 3, 1, 4, TMenuTriListe::aTrier},  // the same column, the other way
    {3, 1, 3, 1, 4, TMenuTriListe::aRien},  // what the cursor already holds
    {4, 1, 3, 1, 4, TMenuTriListe::aEchangerEtTrier},  // the other cursor's column
    {3, 1, 3, 1, 3, TMenuTriListe::aEchangerEtTrier},  // both on it: the exchange wins
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(TMenuTriListe::Action(c.Colonne, {1, c.Sens}, c.ColonneCurseur, c.SensCurseur, c.ColonneAutre), c.Attendue)
      << c.Colonne << " " << int(c.Sens) << " " << c.ColonneCurseur;
}

std::vector<std::pair<std::string, intptr_t>> Elements(const TMenuTriListe& AMenu)
{
  std::vector<std::pair<std::string, intptr_t>> r;
  TMenuItem* LRacine = AMenu.Menu()->Items();
  for (int i = 0; i < LRacine->Count(); ++i)
    r.emplace_back(LRacine->Items(i)->GetCaption(), LRacine->Items(i)->GetTag());
  return r;
}

TEST(MenuTriListeTest, LesElementsChoisissentLeCurseurEtLeSensEtSontRefaitsAChaqueConstruction)
{
  TMenuTriListe LMenu;
  EXPECT_EQ(LMenu.Menu(), nullptr);
  LMenu.Construire(true, 16, {});
  using P = std::pair<std::string, intptr_t>;
  EXPECT_EQ(Elements(LMenu),
            (std::vector<P>{{"Tri 1 croissant", 1}, {"Tri 1 décroissant", -1}, {"Tri 2 croissant", 2}, {"Tri 2 décroissant", -2}}));
  // Without data to sort there is no direction to choose.
  LMenu.Construire(false, 16, {});
  // The second construction must replace the four earlier elements; had it appended its two, six
  // would be read back here.
  EXPECT_EQ(Elements(LMenu), (std::vector<P>{{"Tri 1", 1}, {"Tri 2", 2}}));
  EXPECT_EQ(LMenu.Menu()->GetImages()->Count(), 2);
}

TEST(MenuTriListeTest, AfficherRetientLaColonneMemeSansMenu)
{
  TMenuTriListe LMenu;
  // No menu has been constructed yet, so showing must cope with a null menu and still store column
  // 5.
  LMenu.Afficher(5, TPoint{0, 0});
  EXPECT_EQ(LMenu.Colonne(), 5);
  EXPECT_EQ(LMenu.Menu(), nullptr);
}
}  // namespace
