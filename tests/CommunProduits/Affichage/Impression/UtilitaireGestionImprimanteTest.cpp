/*
 * Checks how the printer helper finds the default printer, its handle and its settings, and which
 * messages it shows on the way. Each test puts a fake printer list in place for its own scope,
 * then compares the helper's answers with the texts recorded by the message service. Some tests
 * shorten the list or make a printer unreadable after set-up, to reach the recovery and error
 * paths.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Impression/Utilitaire_GestionImprimante.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/Plateforme/Impression/ServiceImpressionFactice.h"

namespace
{
// Recorded texts start with the number of the message kind and a bar.
const std::string Information = "0|";
const std::string Driver = "Erreur à la récupération du driver d'imprimante";

class UtilitaireGestionImprimante : public ::testing::Test
{
protected:
  // The boxes belong to the main thread, which the windowing start-up names.
  void SetUp() override { InitialiserFenetres(bfHeadless); }
  void TearDown() override { FinaliserFenetres(); }
  // Declared before FInscription, which is built from it and is destroyed first.
  IPtr<TMessagesSimplesEssai> FMessages{Creer<TMessagesSimplesEssai>()};
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
};
}  // namespace

TEST_F(UtilitaireGestionImprimante, SansImprimante)
{
  TImprimantesFactices LAucune({});
  EXPECT_FALSE(TUtilitaireGestionImprimante::ImprimanteParDefautExiste());
  // Asking whether a default printer exists stays silent; asking whether one is available tells
  // the user.
  EXPECT_TRUE(FMessages->Textes.empty());
  EXPECT_FALSE(TUtilitaireGestionImprimante::ImprimanteDisponible());
  EXPECT_EQ(FMessages->Textes, (std::vector<std::string>{Information + "Aucune imprimante n'est disponible"}));
}

TEST_F(UtilitaireGestionImprimante, ImprimanteDisponible)
{
  TImprimantesFactices LImprimantes({{"Bureau", false}, {"Accueil", true}});
  EXPECT_TRUE(TUtilitaireGestionImprimante::ImprimanteParDefautExiste());
  EXPECT_TRUE(TUtilitaireGestionImprimante::ImprimanteDisponible());
  EXPECT_TRUE(FMessages->Textes.empty());
  THandleImprimante LHandle;
  ASSERT_TRUE(TUtilitaireGestionImprimante::GetPrinterHandle(LHandle));
  // The default printer is second in the list, so this also shows that the first one is not simply
  // taken.
  EXPECT_EQ(TUtilitaireGestionImprimante::GetDevMode(LHandle)->NomImprimante, "Accueil");
}

TEST_F(UtilitaireGestionImprimante, UnIndiceAuDelaDeLaListeRevientSurLaPremiere)
{
  TImprimantesFactices LImprimantes({{"Bureau", false}, {"Accueil", true}, {"Salle 12", false}});
  // Index 2 is valid for three printers; removing the last leaves 0 and 1, so the stored index now
  // points past the end.
  Printer().SetPrinterIndex(2);
  LImprimantes.Service().Liste.pop_back();
  THandleImprimante LHandle;
  // The first call fails but moves the index to 0, which is why the same call then succeeds, on
  // "Bureau" and not on the default "Accueil".
  EXPECT_FALSE(TUtilitaireGestionImprimante::GetPrinterHandle(LHandle));
  EXPECT_EQ(LHandle, nullptr);
  EXPECT_EQ(Printer().GetPrinterIndex(), 0);
  EXPECT_TRUE(TUtilitaireGestionImprimante::GetPrinterHandle(LHandle));
  EXPECT_EQ(LHandle->NomImprimante, "Bureau");
  EXPECT_TRUE(FMessages->Textes.empty());
}

TEST_F(UtilitaireGestionImprimante, UnIndiceAuDelaDeLaListeReprendLImprimanteParDefaut)
{
  TImprimantesFactices LImprimantes({{"Bureau", false}, {"Accueil", true}, {"Salle 12", false}});
  Printer().SetPrinterIndex(2);
  LImprimantes.Service().Liste.pop_back();
  // Same stale index, but this question selects the default printer, at index 1, instead of going
  // back to 0.
  EXPECT_TRUE(TUtilitaireGestionImprimante::ImprimanteParDefautExiste());
  EXPECT_EQ(Printer().GetPrinterIndex(), 1);
}

TEST_F(UtilitaireGestionImprimante, ReglagesIllisibles)
{
  TImprimantesFactices LImprimantes({{"Accueil", true}});
  LImprimantes.Service().Illisibles = {"Accueil"};
  EXPECT_FALSE(TUtilitaireGestionImprimante::ImprimanteDisponible());
  EXPECT_EQ(FMessages->Textes, (std::vector<std::string>{Information + Driver + ":\r\npilote introuvable", Information + Driver}));
  // Cleared so that the count below covers only GetPrinterHandle and GetDevMode.
  FMessages->Textes.clear();
  THandleImprimante LHandle;
  EXPECT_FALSE(TUtilitaireGestionImprimante::GetPrinterHandle(LHandle));
  try {
    TUtilitaireGestionImprimante::GetDevMode(LHandle);
    // FAIL leaves the test by a return and not by an exception, so the handler below cannot hide
    // it.
    FAIL() << "EAbort attendu";
  } catch (const EAbort& E) {
    EXPECT_EQ(E.Message, "Impression impossible !");
  }
  // Stops the test before index 1 is read from a shorter list.
  ASSERT_EQ(FMessages->Textes.size(), 2u);
  EXPECT_EQ(FMessages->Textes[1], Information + Driver + ":\r\nles réglages de l'imprimante n'ont pas pu être lus");
}
