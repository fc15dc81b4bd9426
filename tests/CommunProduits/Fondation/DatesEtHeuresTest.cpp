#include <gtest/gtest.h>

#include "CommunProduits/Fondation/DateFormat.h"
#include "CommunProduits/Fondation/Numerotations.h"
#include "CommunProduits/Fondation/Times.h"

namespace
{
TDateTime Date(int32_t AAnnee, int32_t AMois, int32_t AJour, int32_t AHeure = 0, int32_t AMinute = 0)
{
  TDateTime LDate = 0;
  EXPECT_TRUE(TryEncodeDate(AAnnee, AMois, AJour, LDate));
  return LDate + EncodeTime(AHeure, AMinute, 0, 0);
}

TFormatSettings ReglagesAnneeDAbord()
{
  TFormatSettings LReglages;
  LReglages.ShortDateFormat = "yyyy-MM-dd";
  LReglages.DateSeparator = "-";
  return LReglages;
}

TFormatSettings ReglagesMoisDAbord()
{
  TFormatSettings LReglages;
  LReglages.ShortDateFormat = "M/d/yyyy";
  return LReglages;
}
}  // namespace

TEST(Numerotations, Styles)
{
  const struct
  {
    int32_t Valeur;
    TypeNumerotation Style;
    const char* Attendu;
  } LCas[] = {
    {0, nABC, ""},           {1, nABC, "A"},         {26, nABC, "Z"},   {27, nABC, "AA"},   {52, nABC, "AZ"},
    {703, nABC, "AAA"},      {65536 + 1, nABC, "A"},  // modulo 65536
    {0, NRoman, ""},         {4, NRoman, "IV"},      {9, NRoman, "IX"}, {40, NRoman, "XL"}, {994, NRoman, "CMXCIV"},
    {999, NRoman, "CMXCIX"}, {1000, NRoman, ""},     {-3, NRoman, ""},  {-12, n123, "-12"}, {345, n123, "345"},
  };
  for (const auto& LUnCas : LCas)
    EXPECT_EQ(TNumerotation::IntToTypeNumerotation(LUnCas.Valeur, LUnCas.Style), LUnCas.Attendu) << LUnCas.Valeur;
}

TEST(Times, HeuresEnCentiemesEtMinutes)
{
  EXPECT_EQ(TCustomTime::HeureEnChaine(150, false, true, ""), "1h30");
  EXPECT_EQ(TCustomTime::HeureEnChaine(150, true, true, ""), "1,50");
  EXPECT_EQ(TCustomTime::HeureEnChaine(-5, false, true, ""), "-0h03");
  EXPECT_EQ(TCustomTime::HeureEnChaine(0, false, true, ""), "0h00");
  EXPECT_EQ(TCustomTime::HeureEnChaine(5, false, false, ""), "003");
  EXPECT_EQ(TCustomTime::HeureEnChaine(-1, false, true, ":"), "-0:01");
  EXPECT_EQ(TCustomTime::HeureEnChaine(99, false, true, ""), "0h59");

  EXPECT_EQ(TCustomTime::MinuteToString(-125, false), "-2h05");
  EXPECT_EQ(TCustomTime::MinuteToString(59999, true), "999h59");
  EXPECT_EQ(TCustomTime::MinuteToString(60000, true), "1 000h00");
  EXPECT_EQ(TCustomTime::MinuteToString(1234567 * 60 + 5, true), "1 234 567h05");

  const struct
  {
    int32_t Minutes, Centiemes;
  } LCas[] = {{1, 2}, {2, 3}, {3, 5}, {30, 50}, {59, 98}, {-1, -2}, {0, 0}, {61, 102}};
  for (const auto& LUnCas : LCas)
    EXPECT_EQ(TCustomTime::MinuteToCentihour(LUnCas.Minutes), LUnCas.Centiemes) << LUnCas.Minutes;

  EXPECT_EQ(TCustomTime::CentihourToString(150, false), "1,50");
  EXPECT_EQ(TCustomTime::CentihourToString(150, true), "1,5");
  EXPECT_EQ(TCustomTime::CentihourToString(100, true), "1");
  EXPECT_EQ(TCustomTime::CentihourToString(100, false), "1,00");
  EXPECT_EQ(TCustomTime::CentihourToString(105, true), "1,05");
  EXPECT_EQ(TCustomTime::CentihourToString(7, true), "0,07");
  EXPECT_EQ(TCustomTime::CentihourToString(0, true), "0");
  EXPECT_EQ(TCustomTime::CentihourToString(-250, true), "-2,5");

  EXPECT_EQ(TCustomTime::FormatHeure(EncodeTime(8, 30, 0, 0)), "08h30");
}

TEST(DateFormat, FormatsSelonLaLangue)
{
  const TFormatsDate LFrancais = CalculerFormatsDate();
  EXPECT_EQ(LFrancais.Affichage, "dd/mm/yyyy");
  EXPECT_EQ(LFrancais.MasqueSaisie, "!90\\/90\\/0000;1;0");
  EXPECT_EQ(LFrancais.ModeleSaisie, "00/00/0000");
  const TFormatsDate LAnnee = CalculerFormatsDate(ReglagesAnneeDAbord());
  EXPECT_EQ(LAnnee.Affichage, "yyyy/mm/dd");
  EXPECT_EQ(LAnnee.MasqueSaisie, "!0000\\-90\\-90;1;0");
  EXPECT_EQ(LAnnee.ModeleSaisie, "0000-00-00");
  EXPECT_EQ(CalculerFormatsDate(ReglagesMoisDAbord()).Affichage, "mm/dd/yyyy");
}

TEST(DateFormat, DecompositionDeLaSaisie)
{
  const struct
  {
    const char* Texte;
    bool Lu;
    uint16_t Annee, Mois, Jour;
  } LCas[] = {
    {"12/3", true, 0, 3, 12},
    {"12/03/2024", true, 2024, 3, 12},
    {"40/15/2024", true, 2024, 12, 31},
    {"5", true, 0, 0, 5},
    {"5/x/2024", true, 0, 0, 5},  // an unreadable second part stops the reading
    {"0/3", false, 0, 0, 0},
    {"", false, 0, 0, 0},
    {"abc", false, 0, 0, 0},
  };
  for (const auto& LUnCas : LCas) {
    uint16_t LAnnee = 99, LMois = 99, LJour = 99;
    ASSERT_EQ(DecomposerDateSaisie(LUnCas.Texte, LAnnee, LMois, LJour), LUnCas.Lu) << LUnCas.Texte;
    if (!LUnCas.Lu)
      continue;
    EXPECT_EQ(LAnnee, LUnCas.Annee) << LUnCas.Texte;
    EXPECT_EQ(LMois, LUnCas.Mois) << LUnCas.Texte;
    EXPECT_EQ(LJour, LUnCas.Jour) << LUnCas.Texte;
  }
  uint16_t LAnnee, LMois, LJour;
  ASSERT_TRUE(DecomposerDateSaisie("2024-3-12", LAnnee, LMois, LJour, ReglagesAnneeDAbord()));
  EXPECT_EQ(LAnnee, 2024);
  EXPECT_EQ(LMois, 3);
  EXPECT_EQ(LJour, 12);
  ASSERT_TRUE(DecomposerDateSaisie("3/12", LAnnee, LMois, LJour, ReglagesMoisDAbord()));
  EXPECT_EQ(LMois, 3);
  EXPECT_EQ(LJour, 12);
}

TEST(DateFormat, TextesDeDatesEtDePeriodes)
{
  const TDateTime LLundi = Date(2024, 3, 11, 8, 30);
  const struct
  {
    TypeDateTimeFormat Options;
    const char* Attendu;
  } LCas[] = {
    {{}, "11/03"},
    {{dfAnnee4Digits}, "11/03/2024"},
    {{dfAnnee2Digits}, "11/03/24"},
    {{dfPrefixeNomJour, dfAvecHeures}, "lun. 11/03 à 08:30"},
    {{dfPrefixeNomJourLong}, "lundi 11/03"},
    {{dfPrefixeNomJour, dfPrefixeNomJourLong}, "lun. 11/03"},
    {{dfAvecSecondes}, "11/03 à 08:30:00"},
  };
  for (const auto& LUnCas : LCas)
    EXPECT_EQ(DateEnChaineOptions(LLundi, LUnCas.Options), LUnCas.Attendu);
  EXPECT_EQ(DateEnChaineOptions(LLundi, {}, ReglagesAnneeDAbord()), "03-11");

  EXPECT_EQ(HeureEnChaineInvariante(LLundi, {}), "08:30");
  EXPECT_EQ(HeureEnChaineInvariante(LLundi, {dfAvecSecondes}), "08:30:00");
  EXPECT_EQ(DureeEnHeuresMinutes(1 + (2 * 3600 + 5 * 60 + 9) / 86400.0, {}), "26h05");
  EXPECT_EQ(DureeEnHeuresMinutes(1 + (2 * 3600 + 5 * 60 + 9) / 86400.0, {dfAvecSecondes}), "26h05mn09s");

  const TDateTime LFin = Date(2024, 3, 11, 10, 0);
  EXPECT_EQ(PeriodeEnChaine(LLundi, LFin, {dfAvecHeures}), "11/03 de 08:30 à 10:00");
  EXPECT_EQ(PeriodeEnChaine(LLundi, LLundi, {dfAvecHeures}), "11/03 à 08:30");
  EXPECT_EQ(PeriodeEnChaine(LLundi, LFin, {}), "11/03");
  EXPECT_EQ(PeriodeEnChaine(LLundi, Date(2024, 3, 12, 9, 0), {dfAvecHeures}), "du 11/03 à 08:30 au 12/03 à 09:00");
}
