#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CommunProduits/Fondation/FormatDateHeure.h"

namespace
{
TDateTime Date(int32_t AAnnee, int32_t AMois, int32_t AJour, int32_t AHeure = 0, int32_t AMinute = 0, int32_t ASeconde = 0, int32_t AMs = 0)
{
  TDateTime LDate = 0;
  EXPECT_TRUE(TryEncodeDate(AAnnee, AMois, AJour, LDate));
  return LDate + EncodeTime(AHeure, AMinute, ASeconde, AMs);
}
}  // namespace

TEST(FormatDateHeure, DatesDuCalendrier)
{
  TDateTime LDate = 0;
  ASSERT_TRUE(TryEncodeDate(1899, 12, 30, LDate));
  EXPECT_EQ(LDate, 0);
  ASSERT_TRUE(TryEncodeDate(2000, 2, 29, LDate));
  EXPECT_EQ(LDate, 36585);
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29, LDate));
  EXPECT_FALSE(TryEncodeDate(2023, 13, 1, LDate));
  EXPECT_EQ(DayOfWeek(Date(2024, 3, 11)), 2);  // a Monday
  EXPECT_EQ(DayOfWeek(0), 7);  // 30 December 1899, a Saturday

  // The run-time library reads the time of a negative value from its fraction's absolute value.
  const TDateDecomposee LAvant = DecomposerDateTime(-1.25);
  EXPECT_EQ(LAvant.Jour, 29);
  EXPECT_EQ(LAvant.Heure, 6);
  // A time that rounds to midnight moves to the next day.
  const TDateDecomposee LMinuit = DecomposerDateTime(Date(2024, 3, 11) + 0.9999999999);
  EXPECT_EQ(LMinuit.Jour, 12);
  EXPECT_EQ(LMinuit.Heure, 0);
}

TEST(FormatDateHeure, MotifsDeDates)
{
  const TDateTime LDate = Date(2024, 3, 11, 8, 5, 9, 45);
  const struct
  {
    const char* Motif;
    const char* Attendu;
  } LCas[] = {
    {"dd/mm/yyyy", "11/03/2024"},
    {"d/m/yy", "11/3/24"},
    {"ddd dd mmm", "lun. 11 mars"},
    {"dddd d mmmm yyyy", "lundi 11 mars 2024"},
    {"ddddd", "11/03/2024"},
    {"hh:nn:ss.zzz", "08:05:09.045"},
    {"h:n:s", "8:5:9"},
    {"hh:mm", "08:05"},  // minutes right after an hour
    {"'le' dd \"à\" hh'h'", "le 11 à 08h"},
    {"c", "11/03/2024 08:05:09"},
    {"t", "08:05"},
    {"hh am/pm", "08 am"},
    {"hh AM/PM", "08 AM"},
    {"yyyy", "2024"},
  };
  for (const auto& LUnCas : LCas)
    EXPECT_EQ(FormatDateTime(LUnCas.Motif, LDate), LUnCas.Attendu) << LUnCas.Motif;
  EXPECT_EQ(FormatDateTime("c", Date(2024, 3, 11)), "11/03/2024");
  EXPECT_EQ(FormatDateTime("hh a/p", Date(2024, 3, 11, 15)), "03 p");
  EXPECT_EQ(FormatDateTime("mm/dd/yyyy", LDate, FormatSettingsInvariants()), "03/11/2024");
  EXPECT_EQ(FormatDateTime("ddd", LDate, FormatSettingsInvariants()), "Mon");
  EXPECT_EQ(FormatDateTime("dd", std::numeric_limits<double>::quiet_NaN()), "");
}

TEST(FormatDateHeure, MotifsDeNombres)
{
  const struct
  {
    const char* Motif;
    double Valeur;
    const char* Attendu;
  } LCas[] = {
    {"0.00", 12.5, "12,50"},
    {"0.##", 12.5, "12,5"},
    {"0.##", 12, "12"},
    {"00.00", 8, "08,00"},
    {"0.", 12.6, "13"},
    {"0.00", 1.005, "1,01"},  // 15 significant digits, then half away from zero
    {"0.00", -1.005, "-1,01"},
    {"0.00", 0.125, "0,13"},
    {"0.00", -0.001, "0,00"},  // rounds to zero: no sign
    {"#.##", 0.5, ",5"},
    {"#,##0.00", 1234567.891, "1\u00A0234\u00A0567,89"},
    {"0.00", 99.999, "100,00"},
    {"0.00;(0.00)", -2.5, "(2,50)"},
    {"0.00;-0.00;'zéro'", 0, "zéro"},
    {"0", 1e15, "1000000000000000"},
  };
  for (const auto& LUnCas : LCas)
    EXPECT_EQ(FormatFloat(LUnCas.Motif, LUnCas.Valeur), LUnCas.Attendu) << LUnCas.Motif << " " << LUnCas.Valeur;
  EXPECT_EQ(FormatFloat("0.00", 1.5, FormatSettingsInvariants()), "1.50");
}

TEST(FormatDateHeure, TextesDeNombres)
{
  EXPECT_EQ(FloatToStr(1.5), "1,5");
  EXPECT_EQ(FloatToStr(2), "2");
  EXPECT_EQ(FloatToStr(0.02), "0,02");
  EXPECT_EQ(FloatToStr(1.0 / 3), "0,333333333333333");
  EXPECT_EQ(FloatToStr(1e-5), "1E-5");

  const struct
  {
    const char* Texte;
    const char* Separateur;
    bool Lu;
    double Valeur;
  } LCas[] = {
    {"1,5", ",", true, 1.5},  {" -2,25 ", ",", true, -2.25}, {"+3", ",", true, 3},     {"1.5", ",", false, 0}, {"1.5", ".", true, 1.5},
    {"1e3", ".", true, 1000}, {"1e", ".", false, 0},         {"", ".", false, 0},      {"-", ".", false, 0},   {"inf", ".", false, 0},
    {"nan", ".", false, 0},   {"1e999", ".", false, 0},      {"1,2,3", ",", false, 0},
  };
  for (const auto& LUnCas : LCas) {
    double LValeur = 0;
    EXPECT_EQ(TryTexteEnDouble(LUnCas.Texte, LValeur, LUnCas.Separateur), LUnCas.Lu) << LUnCas.Texte;
    if (LUnCas.Lu) {
      EXPECT_DOUBLE_EQ(LValeur, LUnCas.Valeur) << LUnCas.Texte;
    }
  }
}
