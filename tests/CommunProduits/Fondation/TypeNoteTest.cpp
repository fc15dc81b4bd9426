/*
 * Fixes how grades, coefficients, scales and bonuses are written as text, and how grades are
 * compared. A grade is a double in which some values stand for states such as absent or exempt, so
 * the text functions must recognise these before they format a number. The first test compares
 * exact strings, with a comma as the decimal mark. The second covers identity, multiplication and
 * order, where special grades and plain numbers meet in one ranking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

#include "CommunProduits/Fondation/Type_Note.h"

TEST(TypeNote, TextesDesNotes)
{
  const struct
  {
    TypeNote Note;
    // Pads the whole part to two digits: 8 becomes "08,00".
    bool AvecZero;
    int32_t Decimales;
    // With AfficherDecimale false, decimals that are zero are dropped: 12.5 gives "12,5" and 12
    // gives "12". IDNB selects two-letter codes, in which different grades may share a text:
    // exempt and unfit both give "DI".
    bool IDNB, AfficherDecimale, SIDI;
    const char* Attendu;
  } LCas[] = {
    {12.5, false, 2, false, true, false, "12,50"},
    {12.5, false, 2, false, false, false, "12,5"},
    {12, false, 2, false, false, false, "12"},
    {8, true, 2, false, true, false, "08,00"},
    {NoteAbsent(), false, 2, false, true, false, "Abs"},
    {NoteAbsent(), false, 2, true, true, false, "AB"},
    {NoteDispense(), false, 2, false, true, false, "Disp"},
    {NoteDispense(), false, 2, true, true, false, "DI"},
    {NoteNonNote(), false, 2, false, true, false, "N.Not"},
    {NoteNonNote(), false, 2, false, true, true, "NC"},
    {NoteNonNote(), false, 2, true, true, true, "NN"},  // IDNB wins over SIDI
    {NoteInapte(), false, 2, false, true, false, "Inap"},
    {NoteInapte(), false, 2, true, true, false, "DI"},
    {NoteNonRendu(), false, 2, false, true, false, "N.Rdu"},
    {NoteNonRendu(), false, 2, true, true, false, "NN"},
    {NoteZeroAbsent(), false, 2, false, true, false, "Abs*"},
    {NoteZeroAbsent(), false, 2, true, true, false, "AB"},
    {NoteZeroNonRendu(), false, 2, false, true, false, "N.Rdu*"},
    {NoteFelicitations(), false, 2, false, true, false, "20,00+"},
    {NoteIndefinie(), false, 2, false, true, false, "xx,xx"},
    {std::numeric_limits<double>::infinity(), false, 2, false, true, false, ""},
    {std::bit_cast<double>(0x7FF8000000000000ull), false, 2, false, true, false, ""},
  };
  // The failure message prints the raw bits, since two NaN values with different bits could look
  // the same when printed as numbers.
  for (const auto& LUnCas : LCas)
    EXPECT_EQ(TUtilitaireNoteString::NoteToStr(LUnCas.Note, LUnCas.AvecZero, LUnCas.Decimales, 20, true, LUnCas.IDNB,
                                               LUnCas.AfficherDecimale, LUnCas.SIDI),
              LUnCas.Attendu)
      << std::bit_cast<uint64_t>(LUnCas.Note);
  // With the fifth argument false the plus sign is left out, and one decimal gives "20,0" instead
  // of "20,00+".
  EXPECT_EQ(TUtilitaireNoteString::NoteToStr(NoteFelicitations(), false, 1, 20, false, false, true, false), "20,0");

  // A grade above the scale is written as the scale with a plus sign when the last argument is
  // true. With false, two lines below, the same 21 stays "21,00".
  EXPECT_EQ(TUtilitaireNoteString::NoteToStrBareme(21, 20, 2, 20, true), "20,00+");
  // The text follows the scale passed as second argument, so the top grade on a scale of 10 is
  // "10+", not "20+".
  EXPECT_EQ(TUtilitaireNoteString::NoteToStrBareme(NoteFelicitations(), 10, 0, 20, true), "10+");
  EXPECT_EQ(TUtilitaireNoteString::NoteToStrBareme(21, 20, 2, 20, false), "21,00");
  EXPECT_EQ(TUtilitaireNoteString::NoteToStrBareme(15, 20, 1, 20, true), "15,0");

  EXPECT_EQ(TUtilitaireNoteString::CoefficientToStr(2, false, 2), "2,00");
  EXPECT_EQ(TUtilitaireNoteString::CoefficientToStr(0.5, true, 1), "00,5");
  EXPECT_EQ(TUtilitaireNoteString::CoefficientToStr(CoefficientIndefini(), false, 2), "xx,xx");
  EXPECT_EQ(TUtilitaireNoteString::CoefficientToStr(NoteAbsent(), false, 2), "");
  // Here the flag decides whether zero decimals are shown, so 20 gives "20" or "20,00" with the
  // same two decimals requested.
  EXPECT_EQ(TUtilitaireNoteString::BaremeToStr(20, false, 2), "20");
  EXPECT_EQ(TUtilitaireNoteString::BaremeToStr(20, true, 2), "20,00");
  EXPECT_EQ(TUtilitaireNoteString::BaremeToStr(NoteIndefinie(), true, 2), "xx,xx");

  // A bonus carries its sign even when positive. Zero and an absent grade both give an empty text.
  EXPECT_EQ(TUtilitaireNoteString::BonusToStr(-1.5, 2, 20, false), "-1,50");
  EXPECT_EQ(TUtilitaireNoteString::BonusToStr(1.5, 2, 20, false), "+1,50");
  EXPECT_EQ(TUtilitaireNoteString::BonusToStr(0, 2, 20, false), "");
  EXPECT_EQ(TUtilitaireNoteString::BonusToStr(NoteAbsent(), 2, 20, false), "");
}

TEST(TypeNote, ValeursEtOrdre)
{
  EXPECT_TRUE(EstNoteNombre(12));
  EXPECT_FALSE(EstNoteNombre(NoteAbsent()));
  // The two zeros have different bits, so identity cannot rest on comparing bits alone.
  EXPECT_TRUE(EstNoteIdentique(0.0, -0.0));
  EXPECT_TRUE(EstNoteIdentique(NoteAbsent(), NoteAbsent()));
  EXPECT_FALSE(EstNoteIdentique(NoteAbsent(), NoteZeroAbsent()));
  EXPECT_EQ(NoteMultipliee(4, 2.5), 10);
  EXPECT_TRUE(EstNoteIdentique(NoteMultipliee(NoteAbsent(), 2), NoteAbsent()));
  EXPECT_TRUE(EstNoteSuperieure(12, 10, false));
  // The third argument is the answer when a special grade meets a number, since neither is larger
  // in the usual sense.
  EXPECT_TRUE(EstNoteSuperieure(NoteAbsent(), 10, true));
  EXPECT_FALSE(EstNoteSuperieure(NoteAbsent(), 10, false));

  // NoteZeroAbsent and 0 compare as equal, so their final places, 1 and 2, come from their order
  // in this list and from the stable sort. Swapping them here would break the checks below.
  std::vector<TypeNote> LNotes = {5, NoteAbsent(), NoteFelicitations(), NoteZeroAbsent(), 0};
  std::stable_sort(LNotes.begin(), LNotes.end(), [](double A, double B) { return TCompareTypeNote::Compare(A, B) < 0; });
  EXPECT_TRUE(EstNoteIdentique(LNotes[0], NoteAbsent()));
  EXPECT_TRUE(EstNoteIdentique(LNotes[1], NoteZeroAbsent()));
  EXPECT_TRUE(EstNoteIdentique(LNotes[2], 0));
  EXPECT_EQ(TCompareTypeNote::Compare(NoteZeroAbsent(), 0), 0);
  EXPECT_TRUE(EstNoteIdentique(LNotes[3], 5));
  EXPECT_TRUE(EstNoteIdentique(LNotes[4], NoteFelicitations()));
  // Infinity ties with the top grade instead of ranking above it.
  EXPECT_EQ(TCompareTypeNote::Compare(std::numeric_limits<double>::infinity(), NoteFelicitations()), 0);

  // The special grades in their order, then the numbers.
  const TypeNote LOrdre[] = {NoteNonNote(),      NoteDispense(), NoteInapte(), NoteAbsent(), NoteNonRendu(), NoteIndefinie(), -3, 0, 12,
                             NoteFelicitations()};
  // Writing the bound as I + 1 keeps the last access inside the array. Neighbours alone are
  // compared, so ten entries give nine checks.
  for (size_t I = 0; I + 1 < std::size(LOrdre); ++I)
    EXPECT_LT(TCompareTypeNote::Compare(LOrdre[I], LOrdre[I + 1]), 0) << I;
}
