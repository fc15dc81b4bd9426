// The faults' document of the demonstration server: what it accepts, what it refuses, which call a
// fault applies to, and its reading again when it changes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CommunProduits/Parametres/Type_AuthentificationAS.h"
#include "Simulateurs/ServeurDemo/PannesServeurDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleEssai.h"

namespace
{
// Checks the fault document from its text to its effect. Lire parses a JSON text as the bytes of
// Pannes.json, giving either the list of faults or a message. PanneApplicable then picks the fault
// for one call, and LeverRefusPanne raises the exception of a refusal. The last case works on a
// real folder, where the document is replaced, broken and removed between two calls to Actuelles.
TResultatLecture<TPannesServeurDemo> Lire(const std::string& ATexte)
{
  return LirePannesServeurDemo(std::vector<uint8_t>(ATexte.begin(), ATexte.end()), "Pannes.json");
}
}  // namespace

TEST(PannesServeurDemo, DocumentsAcceptesEtRefuses)
{
  // The four faults leave out different keys to show the defaults: "*" and a missing method both
  // become an empty method, a missing exception becomes EExceptionSerialisable even when the fault
  // is no refusal, the delay is 0 and the local socket is spared.
  TResultatLecture<TPannesServeurDemo> LLues = Lire(
    R"({"pannes": [{"service": "IServiceInfosServeur", "methode": "GetInfosClientsConnectes", "panne": "refus", "exception": "ESANonAutorise"},
                        {"service": "IServiceASPublicationData", "methode": "*", "panne": "delai", "delai": 3000},
                        {"service": "IServiceASAuthentification", "panne": "coupure", "socketLocale": true},
                        {"service": "IServiceASConfCommunication", "panne": "depart"}]})");
  ASSERT_TRUE(LLues) << LLues.Message();
  const TPannesServeurDemo LAttendues = {
    {"IServiceInfosServeur", "GetInfosClientsConnectes", PSD_Refus, "ESANonAutorise", 0, false},
    {"IServiceASPublicationData", "", PSD_Delai, "EExceptionSerialisable", 3000, false},
    {"IServiceASAuthentification", "", PSD_Coupure, "EExceptionSerialisable", 0, true},
    {"IServiceASConfCommunication", "", PSD_Depart, "EExceptionSerialisable", 0, false},
  };
  EXPECT_EQ(LLues.Valeur(), LAttendues);
  // Written, it reads back the same.
  TResultatLecture<TPannesServeurDemo> LRelues = Lire(PannesEnTexte(LAttendues));
  ASSERT_TRUE(LRelues) << LRelues.Message();
  EXPECT_EQ(LRelues.Valeur(), LAttendues);

  // Each case pairs a document with a piece of the reason expected in the message. The delay is
  // tried at 0, 600001 and 1.5, around and between the whole numbers accepted from 1 to 600000.
  struct
  {
    const char* Texte;
    const char* Raison;
  } const CCas[] = {
    {"{", "parse error"},
    {"[]", "un objet avec la seule liste « pannes » attendu"},
    {R"({"pannes": [], "autre": 1})", "un objet avec la seule liste « pannes » attendu"},
    {R"({"pannes": [3]})", "une panne est un objet"},
    {R"({"pannes": [{"panne": "refus"}]})", "key 'service' not found"},
    {R"({"pannes": [{"service": "", "panne": "refus"}]})", "le service est obligatoire"},
    {R"({"pannes": [{"service": "S", "panne": "panique"}]})", "panne inconnue « panique »"},
    {R"({"pannes": [{"service": "S", "panne": "refus", "exception": "EAccessViolation"}]})", "exception inconnue « EAccessViolation »"},
    {R"({"pannes": [{"service": "S", "panne": "coupure", "exception": "ESANonAutorise"}]})", "seul un refus donne une exception"},
    {R"({"pannes": [{"service": "S", "panne": "delai"}]})", "key 'delai' not found"},
    {R"({"pannes": [{"service": "S", "panne": "delai", "delai": 0}]})", "le délai est un nombre de millisecondes de 1 à 600000"},
    {R"({"pannes": [{"service": "S", "panne": "delai", "delai": 600001}]})", "le délai est un nombre de millisecondes de 1 à 600000"},
    {R"({"pannes": [{"service": "S", "panne": "delai", "delai": 1.5}]})", "le délai est un nombre de millisecondes de 1 à 600000"},
    {R"({"pannes": [{"service": "S", "panne": "refus", "delai": 10}]})", "seul un délai donne une durée"},
    {R"({"pannes": [{"service": "S", "panne": "refus", "socketLocale": 1}]})", "« socketLocale » : booléen attendu"},
    {R"({"pannes": [{"service": "S", "panne": "refus", "raison": "x"}]})", "clé inconnue « raison »"},
    {R"({"pannes": [{"service": 4, "panne": "refus"}]})", "« service » : texte attendu"},
  };
  for (const auto& C : CCas) {
    TResultatLecture<TPannesServeurDemo> L = Lire(C.Texte);
    ASSERT_FALSE(L) << C.Texte;
    // With position 0, rfind can match only at the start, so this reads "begins with".
    EXPECT_EQ(L.Message().rfind("Le document des pannes Pannes.json est illisible : ", 0), 0u) << L.Message();
    EXPECT_NE(L.Message().find(C.Raison), std::string::npos) << L.Message();
  }
}

TEST(PannesServeurDemo, PanneApplicableAUnAppel)
{
  // The order counts, as the first fault that fits a call wins. The second is written in lower
  // case and without a method, so it covers the whole service whatever the case of its name.
  const TPannesServeurDemo LPannes = {
    {"IServiceInfosServeur", "GetInfosClientsConnectes", PSD_Refus, "ESANonAutorise", 0, false},
    {"iserviceinfosserveur", "", PSD_Delai, "EExceptionSerialisable", 500, false},
    {"IServiceASAuthentification", "InitialiserLogin", PSD_Coupure, "EExceptionSerialisable", 0, true},
  };
  struct
  {
    const char* Service;
    const char* Methode;
    bool SocketLocale;
    // The position of the expected fault in LPannes, or -1 for none. NombreClientsConnectes gives
    // 1: fault 0 names another method, and fault 1 takes any.
    int Attendue;
  } const CCas[] = {
    {"IServiceInfosServeur", "GetInfosClientsConnectes", false, 0},
    {"IServiceInfosServeur", "getinfosclientsconnectes", false, 0},
    {"IServiceInfosServeur", "NombreClientsConnectes", false, 1},
    // The local socket is left alone unless the fault names it.
    {"IServiceInfosServeur", "GetInfosClientsConnectes", true, -1},
    {"IServiceASAuthentification", "InitialiserLogin", true, 2},
    {"IServiceASAuthentification", "InitialiserLogin", false, 2},
    {"IServiceASAuthentification", "SeLoguer", false, -1},
    {"IServiceSecuriteServeurTCP", "GetNiveauSecurite", false, -1},
  };
  for (const auto& C : CCas) {
    // The result points into LPannes itself, which is why subtracting data() gives its position.
    // It is valid only as long as the list is neither changed nor destroyed.
    const TPanneServeurDemo* P = PanneApplicable(LPannes, C.Service, C.Methode, C.SocketLocale);
    EXPECT_EQ(P ? static_cast<int>(P - LPannes.data()) : -1, C.Attendue) << C.Service << "." << C.Methode;
  }
  // The refusals are the console's exceptions, with their French texts.
  struct
  {
    const char* Exception;
    const char* Message;
  } const CRefus[] = {
    {"EExceptionSerialisable", "EExceptionSerialisable: Opération refusée par le serveur de démonstration"},
    {"ESANonAutorise", "ESANonAutorise: Vos droits sont insuffisants."},
    {"ESAEchecAuthentification", "ESAEchecAuthentification: Identifiant ou mot de passe incorrect"},
  };
  // MessageDe puts the class before the text, so both are checked at once.
  for (const auto& R : CRefus)
    EXPECT_EQ(MessageDe([&] { LeverRefusPanne({"S", "", PSD_Refus, R.Exception, 0, false}); }), R.Message);
}

// The document is read again when it changes, and none applies while it is missing or unreadable.
TEST(PannesServeurDemo, LeDocumentEstReluQuandIlChange)
{
  TDossierEssai LDossier;
  TPannesDossierServeurDemo LPannes(LDossier.Chemin);
  // A folder without the document simply has no fault.
  EXPECT_TRUE(LPannes.Actuelles().empty());
  // Replaces the document by renaming a finished file over it, so that a reader meets the old text
  // or the new one but never half of it.
  auto Ecrire = [&](const std::string& ATexte) {
    std::string LTemporaire = CheminPannesServeurDemo(LDossier.Chemin) + ".tmp";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // rename.
    std::ofstream(LTemporaire) << ATexte;
    std::filesystem::rename(LTemporaire, CheminPannesServeurDemo(LDossier.Chemin));
  };
  Ecrire(R"({"pannes": [{"service": "S", "panne": "coupure"}]})");
  // No call announces the change; asking for the current faults is what reads the new document.
  ASSERT_EQ(LPannes.Actuelles().size(), 1u);
  EXPECT_EQ(LPannes.Actuelles()[0].Genre, PSD_Coupure);
  Ecrire(R"({"pannes": [{"service": "S", "panne": "depart"}, {"service": "T", "panne": "refus"}]})");
  ASSERT_EQ(LPannes.Actuelles().size(), 2u);
  EXPECT_EQ(LPannes.Actuelles()[0].Genre, PSD_Depart);
  Ecrire(R"({"pannes": [{"service": "S", "panne": "depart"}, )");
  // A broken document drops the faults that were in force instead of keeping the last good ones.
  EXPECT_TRUE(LPannes.Actuelles().empty());
  EXPECT_NE(LPannes.Refus().find("Le document des pannes Pannes.json est illisible"), std::string::npos);
  std::filesystem::remove(CheminPannesServeurDemo(LDossier.Chemin));
  EXPECT_TRUE(LPannes.Actuelles().empty());
  // A missing document is not an error, so the earlier refusal is cleared as well.
  EXPECT_TRUE(LPannes.Refus().empty());
}
