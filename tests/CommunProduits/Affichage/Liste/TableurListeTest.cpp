/*
 * Checks the spreadsheet mode of a list: the letters naming its columns, the numbers naming its
 * rows, and what switching the mode on and off does to options, selection and column state. The
 * fixture gives the list known starting options before each test, and the mode tests compare
 * against those constants after leaving. Leaving happens either by an explicit call or by binding
 * a table.
 */
#include <gtest/gtest.h>

#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

// ---- Spreadsheet labels ------------------------------------------------------------------------

TEST(TableurListeLibelles, LesColonnesSuiventLaBase26SansZero)
{
  const struct
  {
    // Zero-based: one letter covers 0 to 25, two letters the next 676 values, 26 to 701, so 702 is
    // the first with three.
    int32_t Colonne;
    const char* Lettres;
  } LCas[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}};
  for (const auto& c : LCas)
    EXPECT_EQ(TVarneListe::LettresColonne(c.Colonne), c.Lettres) << c.Colonne;
}

// ---- Mode switch -------------------------------------------------------------------------------

class TableurListe : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    Colonnes(4, 60, 6);
    L->SetOptions(OptionsDeDepart);
    L->SetKltOptions(KltDeDepart);
  }
  // Neither option that the sheet adds is present here, so both its arrival and its removal show
  // up in the comparisons.
  static constexpr TListOptions OptionsDeDepart{goFixedHorzLine, goColSizing};
  static constexpr TKltOptions KltDeDepart{SansSelection, AvecCreation, AvecModification};
};

TEST_F(TableurListe, LaFeuilleSelectionneToutesLesCellulesMemeSansSelectionEtGardeLesDroitsDEdition)
{
  // Without this precondition the loop below could pass even if the switch changed nothing.
  ASSERT_FALSE(Grille()->EstSelectionnable(TListCoord::Create(2, 3), true));
  L->ActiverModeTableur();
  EXPECT_TRUE(L->EstModeTableur());
  EXPECT_EQ(L->GetOptions(), (OptionsDeDepart + TListOptions{goRangeSelect, goCellSelect}));
  // SansSelection is gone, the two editing rights are kept and two selection options join them.
  EXPECT_EQ(L->GetKltOptions(), (TKltOptions{AvecCreation, AvecModification, AvecMultiSelec, AvecSelectionFixedCol}));
  for (int32_t r = L->FixedRows(); r < L->RowCount(); ++r)
    for (int32_t c = 0; c < L->ColCount(); ++c)
      EXPECT_TRUE(Grille()->EstSelectionnable(TListCoord::Create(c, r), true)) << c << "," << r;
}

TEST_F(TableurListe, EnSortirRemetLesOptionsDAvantEtVideLaSelectionDeCellules)
{
  L->ActiverModeTableur();
  // A second switch must not take the sheet's options for the list's own.
  L->ActiverModeTableur();
  Grille()->SelectionnerPlageCellules(TListCoord::Create(1, 2), TListCoord::Create(3, 4));
  ASSERT_FALSE(Grille()->CellsSelection().empty());
  L->DesactiverModeTableur();
  EXPECT_FALSE(L->EstModeTableur());
  EXPECT_EQ(L->GetOptions(), OptionsDeDepart);
  EXPECT_EQ(L->GetKltOptions(), KltDeDepart);
  EXPECT_TRUE(Grille()->CellsSelection().empty());

  // Leaving a mode that is off changes nothing.
  L->SetKltOptions(TKltOptions{AvecMultiSelec});
  L->DesactiverModeTableur();
  // The value differs from KltDeDepart, so restoring the saved options a second time would be
  // caught here.
  EXPECT_EQ(L->GetKltOptions(), TKltOptions{AvecMultiSelec});
}

TEST_F(TableurListe, LierUneTableQuitteLaFeuilleAvecLesOptionsDeLaListe)
{
  L->ActiverModeTableur();
  (void)Lier();
  EXPECT_FALSE(L->EstModeTableur());
  EXPECT_EQ(L->GetOptions(), OptionsDeDepart);
  EXPECT_EQ(L->GetKltOptions(), KltDeDepart);
}

TEST_F(TableurListe, LesLignesSontNumeroteesDepuisLaPremiereLigneDeDonnees)
{
  // Title row and creation row are both fixed: the first data row is still "1".
  L->SetFixedRows(2);
  // The label is row - FixedRows + 1: 2 - 2 + 1 gives 1, and row 5 gives 4.
  EXPECT_EQ(L->LibelleLigneTableur(2), "1");
  EXPECT_EQ(L->LibelleLigneTableur(5), "4");
  EXPECT_EQ(L->LibelleLigneTableur(1), "0");
}

TEST_F(TableurListe, QuitterLaFeuilleEffaceLesMarquesEtLesCellulesCaptureesDeChaqueColonne)
{
  L->ActiverModeTableur();
  // An empty range would let both loops pass without checking a column.
  ASSERT_EQ(std::distance(Grille()->ColonnesOrdonnees().begin(), Grille()->ColonnesOrdonnees().end()), 4);
  for (TAbstractInfoColonne* c : Grille()->ColonnesOrdonnees()) {
    c->Selected = true;
    c->Highlighted = true;
    c->FStatInfosCell = std::make_unique<std::vector<TypeInfosCell>>(3);
  }
  L->DesactiverModeTableur();
  for (TAbstractInfoColonne* c : Grille()->ColonnesOrdonnees()) {
    EXPECT_FALSE(c->Selected) << c->Nom;
    EXPECT_FALSE(c->Highlighted) << c->Nom;
    // The vector must stay allocated and only lose its three entries; the next line dereferences
    // it.
    ASSERT_NE(c->FStatInfosCell, nullptr);
    EXPECT_TRUE(c->FStatInfosCell->empty()) << c->Nom;
  }
}
