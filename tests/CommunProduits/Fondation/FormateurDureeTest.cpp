#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CommunProduits/Fondation/FormateurDuree.h"
#include "CommunProduits/Fondation/SaisieHoraire.h"
#include "CommunProduits/Fondation/UtilitaireHlv_Duree.h"

namespace
{
constexpr double Minute = 1.0 / 1440;
constexpr double Heure = 1.0 / 24;
constexpr double Seconde = 1.0 / 86400;
const std::string Insecable = "\u00A0";

struct TCasLecture
{
  const char* Texte;
  bool Lu;
  double Minutes;  // when read
  const char* Cause;  // when not read: the cause ("" for none)
};

void VerifierLectures(TCustomFormateurDuree& AFormateur, std::initializer_list<TCasLecture> ACas, double AUnite = Minute)
{
  for (const TCasLecture& LCas : ACas) {
    TypeDuree LDuree = 0;
    std::string LMessage;
    const bool LLu = AFormateur.TryChaineEnDuree(LCas.Texte, LDuree, LMessage);
    ASSERT_EQ(LLu, LCas.Lu) << LCas.Texte << " : " << LMessage;
    if (LLu)
      EXPECT_NEAR(LDuree / AUnite, LCas.Minutes, 1e-9) << LCas.Texte;
    else {
      EXPECT_TRUE(std::isnan(LDuree)) << LCas.Texte;
      EXPECT_EQ(LMessage, MessageErreurChaineEnDuree(LCas.Texte, LCas.Cause)) << LCas.Texte;
    }
  }
}
}  // namespace

TEST(FormateurDuree, HeuresEtMinutes)
{
  TFormateurDureeEnHeuresEtMinutes LFormateur("h", "", Insecable);
  const struct
  {
    double Duree;
    const char* Texte;
  } LTextes[] = {
    {0, "0h00"},
    {59.5 * Seconde, "0h01"},
    {-10 * Seconde, "- 0h00"},
    {-90 * Minute, "- 1h30"},
    {74045 * Minute, "1\u00A0234h05"},
    {std::nan(""), ""},
    {std::numeric_limits<double>::infinity(), ""},
  };
  for (const auto& LCas : LTextes)
    EXPECT_EQ(LFormateur.DureeEnChaine(LCas.Duree), LCas.Texte) << LCas.Duree;

  VerifierLectures(LFormateur,
                   {
                     {"1h30", true, 90, ""},
                     {"1 h 30", true, 90, ""},
                     {"(1h30)", true, 90, ""},
                     {"1h30)", true, 90, ""},
                     {"-1h30", true, -90, ""},
                     {"--1h30", true, 90, ""},
                     {"h", true, 0, ""},
                     {"30", true, 30, ""},
                     {"1\u00A0234h05", true, 74045, ""},
                     {"1H30", true, 90, ""},
                     {"90", false, 0, "Nombre de minutes incorrect \"90\"."},
                     {"1h)30", false, 0, "Caractère inattendu \")\" après \"1h\"."},
                     {"1h30h", false, 0, ""},
                     {"30 1h", false, 0, ""},
                     {"1hh30", false, 0, "Séparateur horaire inconnu \"hh\" au lieu de \"h\"."},
                     {"1h2\u00A0000", false, 0, "Caractère inattendu \"\u00A0\" après \"1h2\"."},
                     {"", false, 0, ""},
                     {"1x", false, 0, ""},
                     {"99999999999999999999h", false, 0, ""},
                   });
}

TEST(FormateurDuree, HeuresMinutesSecondes)
{
  TFormateurDureeEnHeuresEtMinutesEtSecondes LFormateur("h", "mn", "s", Insecable);
  EXPECT_EQ(LFormateur.DureeEnChaine(3725 * Seconde), "1h 02mn 05s");
  EXPECT_EQ(LFormateur.DureeEnChaine(-61 * Seconde), "- 0h 01mn 01s");
  VerifierLectures(LFormateur,
                   {
                     {"1h 02mn 05s", true, 3725, ""},
                     {"2mn", true, 120, ""},
                     {"45", true, 45, ""},
                     {"1h5", true, 3605, ""},
                     {"1 min", false, 0, "Unité inconnue \"m\", les unités connues sont \"h\", \"mn\" et \"s\"."},
                     {"75s", false, 0, "Nombre de secondes incorrect \"75\"."},
                     {"61mn", false, 0, "Nombre de minutes incorrect \"61\"."},
                     {"5s 1mn", false, 0, ""},
                   },
                   Seconde);

  TFormateurDureeEnHeuresEtMinutes LAvecMinutes("h", "mn", "");
  VerifierLectures(LAvecMinutes,
                   {
                     {"1h30mn", true, 90, ""},
                     {"1 hm", false, 0, "Unité inconnue \"hm\", les unités connues sont \"h\" et \"mn\"."},
                   });
}

TEST(FormateurDuree, HeuresDecimalesEtCentiemes)
{
  TFormateurDureeEnNombreDecimalDHeures LDecimal(" ");
  EXPECT_EQ(LDecimal.DureeEnChaine(1.5 * Heure), "1,50");
  EXPECT_EQ(LDecimal.DureeEnChaine(1234.5 * Heure), "1 234,50");
  VerifierLectures(LDecimal, {{"1 234,5", true, 1234.5 * 60, ""}, {"1,5", true, 90, ""}, {"1.5", false, 0, ""}});

  TFormateurDureeEnHeuresEtCentiemes LCentiemes("");
  EXPECT_EQ(LCentiemes.DureeEnChaine(Minute), "0,02");
  EXPECT_EQ(LCentiemes.DureeEnChaine(45 * Minute), "0,75");
  VerifierLectures(LCentiemes, {{"0,03", true, 2, ""}, {"1,02", true, 61, ""}, {"x", false, 0, ""}});
}

TEST(FormateurDuree, SequencesPlacesEtDebogage)
{
  TFormateurDureeEnSequences LSequences;
  LSequences.SetDureeSequence(55);
  EXPECT_EQ(LSequences.DureeEnChaine(110 * Minute), "2,00");
  VerifierLectures(LSequences, {{"1,5", true, 82, ""}, {"2", true, 110, ""}, {"deux", false, 0, ""}});
  TFormateurDureeEnSequences LSansDuree;
  EXPECT_EQ(LSansDuree.DureeEnChaine(Heure), "");

  TFormateurDureeEnPlaces LPlaces;
  LPlaces.SetDureePlace(15);
  LPlaces.SetNombrePlace(2);
  EXPECT_EQ(LPlaces.DureeEnChaine(Heure), "2,00");
  VerifierLectures(LPlaces, {{"3", true, 90, ""}});

  TFormateurDureePourDebogage LDebogage;
  EXPECT_EQ(LDebogage.DureeEnChaine(1.5), "1.5 soit 1 jour 12 heures");
  EXPECT_EQ(LDebogage.DureeEnChaine(0), "0 soit 0 milliseconde");
  EXPECT_EQ(LDebogage.DureeEnChaine(2 * Minute + Seconde + 0.001 * Seconde),
            "0.001400474537037037 soit 2 minutes 1 seconde 1 milliseconde");
  EXPECT_EQ(LDebogage.DureeEnChaine(std::nan("")), "NAN");
  EXPECT_EQ(LDebogage.DureeEnChaine(-std::numeric_limits<double>::infinity()), "- infini");
  EXPECT_EQ(LDebogage.DureeEnChaine(2e8), "200000000 jours");
  TypeDuree LDuree = 0;
  std::string LMessage;
  ASSERT_TRUE(LDebogage.TryChaineEnDuree("1.5 soit 1 jour 12 heures", LDuree, LMessage));
  EXPECT_EQ(LDuree, 1.5);
  ASSERT_TRUE(LDebogage.TryChaineEnDuree("+ infini", LDuree, LMessage));
  EXPECT_TRUE(std::isinf(LDuree));
  EXPECT_FALSE(LDebogage.TryChaineEnDuree("1,5", LDuree, LMessage));
}

TEST(SaisieHoraire, ValidationDesSaisies)
{
  using T = TSaisieHoraire;
  const struct
  {
    const char* Texte;
    TypeOptionsSaisieDuree Options;
    T::TypeErreurSaisieHoraire Erreur;
    double Minutes;
  } LCas[] = {
    {"8", {}, T::esAucune, 480},
    {"24", {}, T::esDureeHorsLimite, 1440},
    {"830", {}, T::esAucune, 510},
    {"0830", {}, T::esAucune, 510},
    {"8:30", {}, T::esAucune, 510},
    {"8h30mn", {}, T::esAucune, 510},
    {"8:75", {}, T::esFormatInvalide, 0},
    {"8:30:12", {}, T::esFormatInvalide, 0},
    {" - 1h", {}, T::esAucune, -60},
    {"-5", {}, T::esDureeHorsLimite, -300},
    {"", {}, T::esFormatInvalide, 0},
    {"  ", {}, T::esFormatInvalide, 0},
    {"h8", {}, T::esFormatInvalide, 0},
    {"-", {}, T::esFormatInvalide, 0},
    {"99999999999", {}, T::esDureeHorsLimite, 0},
    {"1,5", {SD_EnCentieme}, T::esAucune, 90},
    {"1.5", {SD_EnCentieme}, T::esAucune, 90},
    {"1,5x", {SD_EnCentieme}, T::esFormatInvalide, 0},
    {"2", {SD_EnSequence}, T::esAucune, 110},
  };
  for (const auto& LUnCas : LCas) {
    TypeDuree LDuree = 7;
    EXPECT_EQ(T::ValiderSaisie(LUnCas.Texte, LUnCas.Options, -2 * Heure, 24 * Heure, 55 * Minute, LDuree), LUnCas.Erreur) << LUnCas.Texte;
    if (LUnCas.Erreur == T::esAucune) {
      EXPECT_NEAR(LDuree / Minute, LUnCas.Minutes, 1e-9) << LUnCas.Texte;
    }
  }
}

TEST(OutilDuree, FormesEtConversions)
{
  IPtr<IOutilDuree> LOutil(Creer<TOutilDuree>());
  EXPECT_EQ(LOutil->GetFormatDuree(), fdcHeuresMinutes);
  EXPECT_EQ(LOutil->DureeEnChaine(90 * Minute), "1h30");
  EXPECT_EQ(LOutil->MinutesEnChaine(1500), "25h00");
  EXPECT_EQ(LOutil->FormaterEnHeuresMinutesSecondes(3725 * Seconde), "1h 02mn 05s");
  EXPECT_EQ(LOutil->FormaterEnHeuresCentiemesMinimise(90 * Minute), "1,5");
  EXPECT_EQ(LOutil->FormaterEnHeuresCentiemesMinimise(2 * Heure), "2");
  EXPECT_EQ(LOutil->FormaterEnHeuresCentiemesMinimise(Minute), "0,02");
  EXPECT_EQ(LOutil->FormaterEnHeuresCentiemesMinimise(std::nan("")), "");
  EXPECT_EQ(LOutil->FormaterPourDebogage(0), "0 soit 0 milliseconde");
  EXPECT_EQ(LOutil->ProduitEnChaine(3, 0.5 * Heure), "1h30");
  EXPECT_EQ(LOutil->UnitesEnChaine(3, 2), "1h30");

  bool LErreur = false;
  EXPECT_EQ(LOutil->ChaineEnMinutes("1h30", LErreur), 90);
  EXPECT_FALSE(LErreur);
  EXPECT_EQ(LOutil->ChaineEnMinutes("n'importe quoi", LErreur), 0);
  EXPECT_TRUE(LErreur);
  EXPECT_EQ(LOutil->ChaineEnMinutes("90"), 0);

  LOutil->SetFormatDuree(fdcHeuresCentiemes);
  EXPECT_EQ(LOutil->DureeEnChaine(90 * Minute), "1,50");
  EXPECT_EQ(LOutil->DureeEnChaineAuFormat(90 * Minute, fdcHeuresMinutes), "1h30");
  EXPECT_EQ(LOutil->DureeEnChaineHeures(90 * Minute), "1,50");

  LOutil->SetDureeSequence(55);
  EXPECT_EQ(LOutil->GetDureeSequence(), 55u);
  LOutil->SetFormatDuree(fdcSequences);
  EXPECT_EQ(LOutil->DureeEnChaine(110 * Minute), "2,00");
  EXPECT_EQ(LOutil->DureeEnChaineHeures(90 * Minute), "1h30");

  LOutil->SetFormatDuree(fdcPersonnalise);
  LOutil->SetDureePlace(30);
  LOutil->SetNombrePlace(0);  // stored as 1
  EXPECT_EQ(LOutil->DureeEnChaine(Heure), "2,00");
  EXPECT_EQ(LOutil->DureeEnChaineHeures(Heure), "");
  TypeDuree LDuree = 42;
  std::string LMessage;
  EXPECT_TRUE(LOutil->TryChaineEnDureeHeures("1h30", LDuree, LMessage));
  EXPECT_EQ(LDuree, 42);
  LOutil->SetNombrePlace(-3);
  EXPECT_EQ(LOutil->FormaterEnPlaces(Heure), "2,00");
}

TEST(OutilDuree, PasSommesEtTris)
{
  IPtr<IOutilDuree> LOutil(Creer<TOutilDuree>());
  const struct
  {
    double A, Pas;
    uint8_t Options;
    int32_t Attendu;
  } LCas[] = {
    {50 * Minute, 20 * Minute, 1, 2},   {50 * Minute, 20 * Minute, 2, 3},   {50 * Minute, 20 * Minute, 8, 2},
    {60 * Minute, 20 * Minute, 2, 3},   {5 * Minute, 20 * Minute, 9, 1},    {5 * Minute, 20 * Minute, 1, 0},
    {-50 * Minute, 20 * Minute, 1, -3}, {-50 * Minute, 20 * Minute, 2, -2},
  };
  for (const auto& LUnCas : LCas)
    EXPECT_EQ(LOutil->NombreDePas(LUnCas.A, LUnCas.Pas, LUnCas.Options), LUnCas.Attendu) << LUnCas.A / Minute << " " << int(LUnCas.Options);
  EXPECT_NEAR(LOutil->ArrondirAuPas(50 * Minute, 20 * Minute, 1) / Minute, 40, 1e-9);
  // Negative amounts keep their sign instead of wrapping around 32 bits.
  EXPECT_NEAR(LOutil->ArrondirAuPas(-50 * Minute, 20 * Minute, 1) / Minute, -60, 1e-9);
  EXPECT_EQ(LOutil->NombreDePasDuProduit(5, 10 * Minute, 20 * Minute, 2), 3);
  EXPECT_EQ(LOutil->DeuxFoisNombreDePas(1, 20 * Minute), 6);
  EXPECT_EQ(LOutil->DeuxFoisNombreDePas(0.1, 20 * Minute), 2);
  EXPECT_EQ(LOutil->DiviserDuree(Heure, 0), 2147483647);
  EXPECT_EQ(LOutil->DureeEnUnitesParHeure(Heure, 4), 4);
  EXPECT_DOUBLE_EQ(LOutil->UnitesParHeureEnDuree(4, 4), Heure);
  EXPECT_EQ(LOutil->Multiplier(3, 4), 12);

  EXPECT_EQ(LOutil->SommeDurees({}), 0);
  EXPECT_DOUBLE_EQ(LOutil->SommeDurees({Heure, Minute}), Heure + Minute);
  EXPECT_TRUE(LOutil->TrierDurees({}, true).empty());
  EXPECT_EQ(LOutil->TrierDurees({3, 1, 2}, true), (std::vector<TypeDuree>{1, 2, 3}));
  EXPECT_EQ(LOutil->TrierDurees({3, 1, 2}, false), (std::vector<TypeDuree>{3, 2, 1}));
}
