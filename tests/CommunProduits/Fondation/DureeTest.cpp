/*
 * Pins down the numeric edge cases of durations, rounding, checksums and cycle sets. Durations are
 * doubles counted in days, so a minute is 1/1440 and a hundredth of an hour 1/2400, and the
 * expected values show where a tolerance absorbs binary rounding noise. The cycle sets are built
 * by a small helper, then compared and written as text, first directly and then through the
 * comparer and text classes looked up by type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CommunProduits/Fondation/BaseComparer.h"
#include "CommunProduits/Fondation/BaseStringRepr.h"
#include "CommunProduits/Fondation/Domaine.h"
#include "CommunProduits/Fondation/Duree.h"
#include "CommunProduits/Fondation/Mathematique.h"

namespace
{
constexpr double Minute = 1.0 / 1440;
constexpr double Heure = 1.0 / 24;

TypeDomaine Domaine(std::initializer_list<uint32_t> ACycles)
{
  TypeDomaine LDomaine;
  for (uint32_t LCycle : ACycles)
    LDomaine.Inclure(LCycle);
  return LDomaine;
}
}  // namespace

TEST(Duree, UnitesEtDivisions)
{
  EXPECT_EQ(DureeEnUnites(1.0 / 2400, 2400), 1);
  EXPECT_EQ(DureeEnUnites(0.5 / 2400, 2400), 1);  // halves up
  // Halves go towards plus infinity, not away from zero: -0.5 becomes 0.
  EXPECT_EQ(DureeEnUnites(-0.5 / 2400, 2400), 0);
  EXPECT_DOUBLE_EQ(UnitesEnDuree(90, 1440), 90 * Minute);
  // A zero divisor gives the largest 32-bit integer instead of a division.
  EXPECT_EQ(DiviserDuree(Heure, 0), 2147483647);
  EXPECT_EQ(DiviserDuree(Heure, 20 * Minute), 3);
  EXPECT_EQ(DiviserDuree(2.9999999999999996, 1), 3);  // the tolerance
  // 50 / 20 is 2.5 and gives 2: the quotient is cut, not rounded, apart from the tolerance above.
  EXPECT_EQ(DiviserDuree(50 * Minute, 20 * Minute), 2);

  // The threshold lies between these two values, so a tiny negative remainder of a subtraction
  // still counts as zero.
  EXPECT_FALSE(EstDureeNegative(-1e-13));
  EXPECT_TRUE(EstDureeNegative(-1e-11));
  const double LInfini = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(EstDureeNaN(std::nan("")));
  EXPECT_TRUE(EstDureeInfinie(-LInfini));
  EXPECT_TRUE(EstDureeMoinsInfini(-LInfini));
  EXPECT_FALSE(EstDureeMoinsInfini(LInfini));
  EXPECT_TRUE(EstDureePlusInfini(LInfini));
}

TEST(Duree, MinutesEtCentiemesDHeure)
{
  // Whole minutes are rounded to whole hundredths: 1 minute is 1.67 and gives 2, 2 minutes are
  // 3.33 and give 3. A fraction of a minute is carried over as it is: 1.5 gives 2 + 0.5 = 2.5.
  // This is what lets the way back find the minutes again.
  const struct
  {
    double Minutes;
    double Centiemes;
  } LCas[] = {
    {0, 0}, {1, 2}, {2, 3}, {3, 5}, {45, 75}, {61, 102}, {-1, -2}, {-2, -3}, {-3, -5}, {600, 1000}, {0.25, 0.25}, {1.5, 2.5},
  };
  for (const auto& LUnCas : LCas) {
    const double LCentiemes = ConvertirMinutesEnCentiemes(LUnCas.Minutes * Minute);
    EXPECT_NEAR(LCentiemes * 2400, LUnCas.Centiemes, 1e-9) << LUnCas.Minutes;
    EXPECT_NEAR(ConvertirCentiemesEnMinutes(LCentiemes) * 1440, LUnCas.Minutes, 1e-9) << LUnCas.Minutes;
  }
  EXPECT_EQ(DureeEnCentiemesHeure(Minute), 2);
  EXPECT_EQ(DureeEnCentiemesHeure(2 * Minute), 3);
  EXPECT_EQ(DureeEnCentiemesHeure(45 * Minute), 75);
  EXPECT_TRUE(std::isnan(ConvertirMinutesEnCentiemes(std::nan(""))));
  EXPECT_TRUE(std::isnan(ConvertirCentiemesEnMinutes(std::nan(""))));
  EXPECT_EQ(ConvertirMinutesEnCentiemes(1e9), 1e9);  // too large to count: unchanged
}

TEST(Mathematique, ArrondisAvecMode)
{
  // A value within rounding noise of an integer is taken as that integer before the mode applies,
  // hence 3 for 2.9999999999999996 rounded down. Results are clamped to plus or minus 2147483647,
  // so even -2147483648, which an int32_t can hold, comes back as -2147483647.
  const struct
  {
    double Valeur;
    TRoundingMode Mode;
    int32_t Attendu;
  } LCas[] = {
    {2.5, rmNearest, 3},
    {-2.5, rmNearest, -2},
    {2.4, rmNearest, 2},
    {2.9999999999999996, rmDown, 3},
    {2.7, rmDown, 2},
    {-2.2, rmDown, -3},
    {2.2, rmUp, 3},
    {3.0000000000000004, rmUp, 3},
    {-2.7, rmUp, -2},
    {2.7, rmTruncate, 2},
    {-2.7, rmTruncate, -2},
    {-2.9999999999999996, rmTruncate, -3},
    {1e10, rmNearest, 2147483647},
    {-1e10, rmNearest, -2147483647},
    {-2147483648.0, rmDown, -2147483647},
  };
  for (const auto& LUnCas : LCas)
    EXPECT_EQ(TMethodesMathematique::DoubleEnEntier(LUnCas.Valeur, LUnCas.Mode), LUnCas.Attendu)
      << LUnCas.Valeur << " " << static_cast<int>(LUnCas.Mode);
}

TEST(Mathematique, SommesDeControle)
{
  const std::string LTexte = "123456789";
  EXPECT_EQ(TMethodesMathematique::Crc16(LTexte.data(), 0), 0);
  EXPECT_EQ(TMethodesMathematique::Crc16(LTexte.data(), 9), 0xBB3D);
  EXPECT_EQ(TMethodesMathematique::Crc32(LTexte.data(), 9, 0), 0xCBF43926u);
  // Continued in two pieces, the same CRC.
  const uint32_t LDebut = TMethodesMathematique::Crc32(LTexte.data(), 4, 0);
  // The result of the first call is passed as the starting value of the second; 4 + 5 bytes cover
  // the same nine digits.
  EXPECT_EQ(TMethodesMathematique::Crc32(LTexte.data() + 4, 5, LDebut), 0xCBF43926u);
  EXPECT_EQ(TMethodesMathematique::Crc32(std::vector<uint8_t>(LTexte.begin(), LTexte.end()), 0), 0xCBF43926u);
  EXPECT_EQ(TMethodesMathematique::Crc32(std::vector<uint8_t>{}, 0), 0u);
  // Nothing to add leaves a running CRC as it was, whichever form carries the bytes.
  EXPECT_EQ(TMethodesMathematique::Crc32(std::vector<uint8_t>{}, LDebut), LDebut);
  EXPECT_EQ(TMethodesMathematique::Crc32(LTexte.data(), 0, LDebut), LDebut);
  // UTF-16LE "A" is 41 00; started from all ones and complemented.
  const uint8_t LUtf16[] = {0x41, 0x00};
  EXPECT_EQ(TMethodesMathematique::Crc32_Old("A"), ~TMethodesMathematique::Crc32(LUtf16, 2, 0xFFFFFFFFu));
  const struct
  {
    const char* Texte;
    uint32_t Attendu;
  } LCasAnciens[] = {
    {"", 0u},  // all ones complemented: nothing hashed
    {"A", 0xE9627E44u},
    {"\u00E9", 0x8FBC48A5u},  // one unit beyond ASCII
    {"123456789", 0xC58B273Au},
    {"\U0001F600", 0xE0B0BB27u},  // a surrogate pair
  };
  for (const auto& LUnCas : LCasAnciens)
    EXPECT_EQ(TMethodesMathematique::Crc32_Old(LUnCas.Texte), LUnCas.Attendu) << LUnCas.Texte;
  const uint8_t LEnsemble[] = {0xFF, 0x01, 0x80, 0x00};
  // Counts the bits set: 8 + 1 + 1 + 0 = 10.
  EXPECT_EQ(TMethodesMathematique::CompterElements(LEnsemble, 4), 10);
}

TEST(Domaine, TexteEtOrdre)
{
  const struct
  {
    TypeDomaine Domaine;
    const char* Texte;
  } LCas[] = {
    {Domaine({}), "[]"},
    {Domaine({1, 2, 3, 5, 10, 11}), "[1..3,5,10..11]"},
    {Domaine({4, 5}), "[4..5]"},
    {Domaine({208}), "[208]"},
    {Domaine({62, 63, 64, 65}), "[62..65]"},
    {Domaine({0, 209, 7}), "[7]"},  // numbers outside 1..208 are ignored
  };
  for (const auto& LUnCas : LCas)
    EXPECT_EQ(LUnCas.Domaine.ToString(), LUnCas.Texte);

  TypeDomaine LTous;
  for (uint32_t I = 1; I <= 208; ++I)
    LTous.Inclure(I);
  EXPECT_EQ(LTous.ToString(), "[1..208]");
  EXPECT_TRUE(LTous.EstEtendu());
  EXPECT_FALSE(Domaine({63}).EstEtendu());

  // The extended flag takes no part in the order.
  TypeDomaine LEtendu = Domaine({3});
  // Sets the bit directly in the first word; a comparison of the raw words would then see a
  // difference.
  LEtendu.Valeur[0] |= 1;
  EXPECT_EQ(TypeDomaine::Comparer(LEtendu, Domaine({3})), 0);
  // The high words decide first.
  EXPECT_EQ(TypeDomaine::Comparer(Domaine({1, 2, 3}), Domaine({64})), -1);
  // 200 against 199 settles the order before cycle 1 is looked at; the number of cycles held does
  // not count.
  EXPECT_EQ(TypeDomaine::Comparer(Domaine({200}), Domaine({199, 1})), 1);
  EXPECT_EQ(TypeDomaine::Comparer(Domaine({2}), Domaine({1})), 1);
  EXPECT_TRUE(ContientCycle62(Domaine({62}), 62));
  // The set does hold 63, yet the answer is false: this function cannot serve as a general
  // membership test.
  EXPECT_FALSE(ContientCycle62(Domaine({63}), 63));
}

TEST(Domaine, ComparateurEtTexteParType)
{
  // Found by type and size, the comparer works on untyped pointers, so the operands are passed by
  // address and must really be of that type.
  IPtr<IComparateurNonType> LComparateur = TInfosGlobalesComparateurs::Get(TypeInfo<TypeDomaine>(), sizeof(TypeDomaine));
  ASSERT_TRUE(LComparateur);
  const TypeDomaine A = Domaine({1}), B = Domaine({70});
  EXPECT_LT(LComparateur->Comparer(&A, &B), 0);
  TClassStringReprDecl LRepr = TInfosGlobalesStringRepr::Get(TypeInfo<TypeDomaine>(), sizeof(TypeDomaine));
  // Comparing addresses proves that the class written for this type was chosen, not merely one
  // that gives similar text.
  ASSERT_EQ(LRepr, &TStringReprDomaine::ClasseStatique());
  EXPECT_EQ(LRepr->ToStringRepr(&B), "[70]");
}
