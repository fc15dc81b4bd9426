#include "Plateforme/Services/GestionnaireServices.h"
#include "Plateforme/Services/GestionnaireServicesEssais.h"
#include "Plateforme/Services/ServicesMachine.h"
#include "tests/Commun/AttendreQue.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace
{
class GestionnaireServicesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn_servicesXXXXXX";
    FDossier = mkdtemp(LModele);
    DefinirDossierGestionnaireServices(FDossier);
  }
  void TearDown() override
  {
    std::vector<TypeEntreeService> LEntrees;
    TGestionnaireServices::Enumerer(LEntrees);
    for (const TypeEntreeService& E : LEntrees)
      TGestionnaireServices::Supprimer(E.Nom);
    std::filesystem::remove_all(FDossier);
    DefinirDossierGestionnaireServices("");
  }

  static TypeEntreeService Dormeur(const char* ANom)
  {
    return {ANom, "Serveur de test", "", "/bin/sleep", {"30"}, CDemarrageServiceManuel};
  }

  // The state once it has settled: a stop takes the time the program takes to end.
  static uint32_t EtatApres(const char* ANom, uint32_t AAttendu)
  {
    uint32_t LEtat = 0;
    (void)AttendreQue([&] {
      LEtat = TGestionnaireServices::Etat(ANom);
      return LEtat == AAttendu;
    });
    return LEtat;
  }

  std::string FDossier;
};

TEST_F(GestionnaireServicesTest, EntriesAreCheckedKeptAndReplaced)
{
  struct Cas
  {
    TypeEntreeService Entree;
    uint32_t Attendu;
  } LCas[] = {
    {{"", "", "", "/bin/sleep", {}, CDemarrageServiceManuel}, CServicesNomInvalide},
    {{"../evasion", "", "", "/bin/sleep", {}, CDemarrageServiceManuel}, CServicesNomInvalide},
    {{"Nom avec espace", "", "", "/bin/sleep", {}, CDemarrageServiceManuel}, CServicesNomInvalide},
    {{"Relatif", "", "", "sleep", {}, CDemarrageServiceManuel}, CServicesParametreIncorrect},
    {{"Demarrage", "", "", "/bin/sleep", {}, 7}, CServicesParametreIncorrect},
    {{"ServeurKIRO", "Serveur KIRO", "Ligne 1\nLigne\t2 \\", "/bin/sleep", {"a b", "c\td"}, CDemarrageServiceAutomatique}, CServicesSucces},
    {{"serveurkiro", "", "", "/bin/sleep", {}, CDemarrageServiceManuel}, CServicesDejaExistant},
  };
  for (const Cas& C : LCas)
    EXPECT_EQ(TGestionnaireServices::Creer(C.Entree), C.Attendu) << C.Entree.Nom;

  TypeEntreeService LLue;
  ASSERT_EQ(TGestionnaireServices::Lire("SERVEURKIRO", LLue), CServicesSucces);
  EXPECT_EQ(LLue.Description, "Ligne 1\nLigne\t2 \\");
  EXPECT_EQ(LLue.Arguments, (std::vector<std::string>{"a b", "c\td"}));
  EXPECT_EQ(LLue.TypeDemarrage, CDemarrageServiceAutomatique);
  EXPECT_EQ(TGestionnaireServices::Etat("ServeurKIRO"), CEtatServiceArrete);
  EXPECT_EQ(TGestionnaireServices::Etat("Absent"), CEtatServiceInconnu);

  LLue.Libelle = "Autre";
  EXPECT_EQ(TGestionnaireServices::Modifier(LLue), CServicesSucces);
  EXPECT_EQ(TGestionnaireServices::Modifier(Dormeur("Absent")), CServicesIntrouvable);
  ASSERT_EQ(TGestionnaireServices::Lire("ServeurKIRO", LLue), CServicesSucces);
  EXPECT_EQ(LLue.Libelle, "Autre");

  EXPECT_EQ(TGestionnaireServices::Supprimer("ServeurKIRO"), CServicesSucces);
  EXPECT_EQ(TGestionnaireServices::Supprimer("ServeurKIRO"), CServicesIntrouvable);
  EXPECT_EQ(TGestionnaireServices::Etat("ServeurKIRO"), CEtatServiceInconnu);
}

TEST_F(GestionnaireServicesTest, StartRunsDetachedAndStopEndsIt)
{
  ASSERT_EQ(TGestionnaireServices::Creer(Dormeur("Dormeur")), CServicesSucces);
  EXPECT_EQ(TGestionnaireServices::Arreter("Dormeur"), CServicesNonDemarre);
  ASSERT_EQ(TGestionnaireServices::Demarrer("Dormeur"), CServicesSucces);
  EXPECT_EQ(TGestionnaireServices::Etat("Dormeur"), CEtatServiceDemarre);
  pid_t LPid = TGestionnaireServices::Pid("Dormeur");
  ASSERT_GT(LPid, 0);
  // Detached: a session of its own, not the test's.
  EXPECT_EQ(getsid(LPid), LPid);
  EXPECT_EQ(TGestionnaireServices::Demarrer("Dormeur"), CServicesDejaDemarre);

  ASSERT_EQ(TGestionnaireServices::Arreter("Dormeur"), CServicesSucces);
  EXPECT_EQ(EtatApres("Dormeur", CEtatServiceArrete), CEtatServiceArrete);
  EXPECT_EQ(TGestionnaireServices::Pid("Dormeur"), 0);
  // Startable again once stopped.
  ASSERT_EQ(TGestionnaireServices::Demarrer("Dormeur"), CServicesSucces);
  EXPECT_EQ(TGestionnaireServices::Etat("Dormeur"), CEtatServiceDemarre);
}

TEST_F(GestionnaireServicesTest, StartRefusals)
{
  TypeEntreeService LDesactive = Dormeur("Desactive");
  LDesactive.TypeDemarrage = CDemarrageServiceDesactive;
  TypeEntreeService LManquant = Dormeur("Manquant");
  LManquant.Executable = FDossier + "/inexistant";
  ASSERT_EQ(TGestionnaireServices::Creer(LDesactive), CServicesSucces);
  ASSERT_EQ(TGestionnaireServices::Creer(LManquant), CServicesSucces);
  EXPECT_EQ(TGestionnaireServices::Demarrer("Desactive"), CServicesDesactive);
  EXPECT_EQ(TGestionnaireServices::Demarrer("Manquant"), CServicesExecutableIntrouvable);
  EXPECT_EQ(TGestionnaireServices::Demarrer("Absent"), CServicesIntrouvable);
  EXPECT_EQ(TGestionnaireServices::Etat("Manquant"), CEtatServiceArrete);
}

TEST_F(GestionnaireServicesTest, AStalePidFileIsNotTakenForTheService)
{
  ASSERT_EQ(TGestionnaireServices::Creer(Dormeur("Dormeur")), CServicesSucces);
  // Our own process, whose start time is not the one recorded: a recycled identifier.
  std::ofstream(FDossier + "/dormeur.pid") << getpid() << " 1 0\n";
  EXPECT_EQ(TGestionnaireServices::Etat("Dormeur"), CEtatServiceArrete);
  EXPECT_EQ(TGestionnaireServices::Arreter("Dormeur"), CServicesNonDemarre);
  EXPECT_FALSE(std::filesystem::exists(FDossier + "/dormeur.pid"));
  std::ofstream(FDossier + "/dormeur.pid") << "n'importe quoi";
  EXPECT_EQ(TGestionnaireServices::Etat("Dormeur"), CEtatServiceArrete);
}

// A service that writes its status where its environment says, then sleeps for ADuree seconds
// (0: ends at once with exit status 1).
TypeEntreeService ServiceQuiEcrit(const std::string& ADossier, const char* ANom, const char* AStatut, int ADuree)
{
  const std::string LScript = ADossier + "/" + ANom + ".sh";
  std::ofstream(LScript) << "#!/bin/sh\n"
                         << (AStatut ? std::string("printf '") + AStatut + "\\n' > \"$" + CVariableFichierStatutService + "\"\n" : "")
                         << (ADuree ? "exec /bin/sleep " + std::to_string(ADuree) + "\n" : "exit 1\n");
  std::filesystem::permissions(LScript, std::filesystem::perms::owner_all);
  return {ANom, "Service de test", "", LScript, {}, CDemarrageServiceManuel};
}

TEST_F(GestionnaireServicesTest, WhatAServiceWritesOfItselfIsItsExitCodeOnceEndedAndItsProgressWhilePending)
{
  TServicesMachineFichier LServices(true);
  TypeStatutService LStatut;
  // Ends at once, after saying a server with the same command line runs already.
  ASSERT_EQ(LServices.Creer(ServiceQuiEcrit(FDossier, "Double", "1 1002 0 0", 0)), CServicesSucces);
  ASSERT_EQ(LServices.Demarrer("Double"), CServicesSucces);
  ASSERT_TRUE(AttendreQue([&] {
    return LServices.Statut("Double", LStatut) == CServicesSucces && LStatut.Etat == CEtatServiceArrete && LStatut.CodeSortieSpecifique;
  }));
  EXPECT_EQ(LStatut.CodeSortieSpecifique, 1002u);
  // Started again without a word: the code of the run before is not this one's.
  ASSERT_EQ(LServices.Modifier(ServiceQuiEcrit(FDossier, "Double", nullptr, 0)), CServicesSucces);
  ASSERT_EQ(LServices.Demarrer("Double"), CServicesSucces);
  EXPECT_TRUE(AttendreQue([&] { return !std::filesystem::exists(FDossier + "/double.statut"); }));
  ASSERT_EQ(LServices.Statut("Double", LStatut), CServicesSucces);
  EXPECT_EQ(LStatut.CodeSortieSpecifique, 0u);

  // Still starting: its check point and wait hint.
  ASSERT_EQ(LServices.Creer(ServiceQuiEcrit(FDossier, "Lent", "2 0 7 3000", 30)), CServicesSucces);
  ASSERT_EQ(LServices.Demarrer("Lent"), CServicesSucces);
  ASSERT_TRUE(AttendreQue([&] { return LServices.Statut("Lent", LStatut) == CServicesSucces && LStatut.PointControle == 7; }));
  EXPECT_EQ(LStatut.Etat, CEtatServiceDemarrageEnCours);
  EXPECT_EQ(LStatut.IndicationAttente, 3000u);
  EXPECT_EQ(LStatut.CodeSortieSpecifique, 0u);
  // Removed with its service.
  ASSERT_EQ(LServices.Supprimer("Lent"), CServicesSucces);
  EXPECT_FALSE(std::filesystem::exists(FDossier + "/lent.statut"));
}

TEST(TableServices, StatusLineOfAService)
{
  TypeStatutEcritService LStatut{1, 1001, 4, 2000};
  EXPECT_EQ(TexteStatutEcritService(LStatut), "1 1001 4 2000\n");
  TypeStatutEcritService LRelu;
  ASSERT_TRUE(LireStatutEcritService(TexteStatutEcritService(LStatut), LRelu));
  EXPECT_EQ(LRelu.CodeSortieSpecifique, 1001u);
  EXPECT_EQ(LRelu.PointControle, 4u);
  for (const char* C : {"", "1 1001 4 2000", "1 1001 4\n", "1 1001 4 2000 5\n", "1  1001 4 2000\n", "1 -1 4 2000\n", "1 x 4 2000\n",
                        "1 99999999999 4 2000\n"}) {
    TypeStatutEcritService L{9, 9, 9, 9};
    EXPECT_FALSE(LireStatutEcritService(C, L)) << C;
    EXPECT_EQ(L.CodeSortieSpecifique, 9u) << C;
  }
}

TEST_F(GestionnaireServicesTest, ADamagedTableIsNeverRewritten)
{
  const std::string LDommage = "VNSERVICES 1\nServeur\tsans fin de ligne";
  std::ofstream(FDossier + "/services.txt") << LDommage;
  EXPECT_EQ(TGestionnaireServices::Creer(Dormeur("Dormeur")), CServicesDonneesInvalides);
  std::vector<TypeEntreeService> LEntrees;
  EXPECT_EQ(TGestionnaireServices::Enumerer(LEntrees), CServicesDonneesInvalides);
  std::stringstream LLu;
  LLu << std::ifstream(FDossier + "/services.txt").rdbuf();
  EXPECT_EQ(LLu.str(), LDommage);
}

TEST(TableServices, LinesOfTheFirstFormStillReadAndAreWrittenInThePresentOne)
{
  TResultatLecture<std::vector<TypeEntreeService>> LAncienne = LireTableServices("VNSERVICES 1\nA\tb\tc\t/bin/x\t2\t-a\t\n");
  ASSERT_TRUE(LAncienne) << LAncienne.Message();
  const TypeEntreeService& E = LAncienne.Valeur().at(0);
  EXPECT_EQ(E.Arguments, (std::vector<std::string>{"-a", ""}));
  EXPECT_TRUE(E.Dependances.empty());
  EXPECT_TRUE(E.Compte.empty());
  EXPECT_FALSE(E.DebutDiffere);
  EXPECT_TRUE(E.DelaisRedemarrage.empty());
  EXPECT_EQ(LigneDeCommandeService(E), "\"/bin/x\" -a \"\"");
  EXPECT_EQ(EcrireTableServices(LAncienne.Valeur()), "VNSERVICES 2\nA\tb\tc\t/bin/x\t2\t\t\t0\t\t\t-a\t\n");

  TypeEntreeService LComplete{"S",
                              "Varne - S",
                              "d",
                              "/bin/x",
                              {"-svc"},
                              CDemarrageServiceAutomatique,
                              {"R1", "R2"},
                              "compte\tun",
                              true,
                              1800,
                              {60000, 60000, 900000},
                              "\"/bin/x\"  -svc"};
  std::string LTexte = EcrireTableServices({LComplete});
  EXPECT_EQ(LTexte, "VNSERVICES 2\nS\tVarne - S\td\t/bin/x\t2\tR1,R2\tcompte\\tun\t1\t1800;60000,60000,900000\t\"/bin/x\"  -svc\t-svc\n");
  TResultatLecture<std::vector<TypeEntreeService>> LRelue = LireTableServices(LTexte);
  ASSERT_TRUE(LRelue) << LRelue.Message();
  const TypeEntreeService& R = LRelue.Valeur().at(0);
  EXPECT_EQ(R.Dependances, LComplete.Dependances);
  EXPECT_EQ(R.Compte, LComplete.Compte);
  EXPECT_TRUE(R.DebutDiffere);
  EXPECT_EQ(R.DelaiRemiseAZero, 1800u);
  EXPECT_EQ(R.DelaisRedemarrage, LComplete.DelaisRedemarrage);
  EXPECT_EQ(LigneDeCommandeService(R), LComplete.LigneDeCommande);
}

TEST(TableServices, WordsOfACommandLine)
{
  const struct
  {
    const char* Ligne;
    std::vector<std::string> Mots;
  } CCas[] = {
    {"", {}},
    {"  -Serveur \"/srv/a b.xml\" -svc", {"-Serveur", "/srv/a b.xml", "-svc"}},
    {"a\"\"b \"\"", {"ab", ""}},
    {"\"non fermé", {"non fermé"}},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(MotsLigneDeCommande(C.Ligne), C.Mots) << C.Ligne;
}

TEST(TableServices, TextFormRefusals)
{
  const struct
  {
    const char* Texte;
    const char* Message;
  } CCas[] = {
    {"", "Le fichier des services n'est pas une table de services : son en-tête est absent ou inconnu."},
    {"AUTRE 1\n", "Le fichier des services n'est pas une table de services : son en-tête est absent ou inconnu."},
    {"VNSERVICES 1\nA\tb\tc\t/bin/x\n", "Le fichier des services est mal formé (ligne 2)."},  // too few fields
    {"VNSERVICES 1\nA\tb\tc\t/bin/x\tdeux\n", "Le fichier des services est mal formé (ligne 2)."},  // start kind not a number
    {"VNSERVICES 1\nA\tb\tc\\q\t/bin/x\t3\n", "Le fichier des services est mal formé (ligne 2)."},  // unknown escape
    {"VNSERVICES 1\nA\tb\tc\t/bin/x\t3\\\n", "Le fichier des services est mal formé (ligne 2)."},  // escape cut
    {"VNSERVICES 1\nA\t\t\t/bin/x\t3\na\t\t\t/bin/y\t3\n",
     "Le fichier des services est mal formé (ligne 3) : le service « a » y figure déjà."},
    {"VNSERVICES 1\n../a\t\t\t/bin/x\t3\n", "Le fichier des services est mal formé (ligne 2) : le service « ../a » n'est pas valide."},
    {"VNSERVICES 1\nA\t\t\t/bin/x\t3\nB\t\t\t/bin/x\t3", "Le fichier des services est tronqué (ligne 3)."},
  };
  for (const auto& C : CCas) {
    TResultatLecture<std::vector<TypeEntreeService>> LEntrees = LireTableServices(C.Texte);
    EXPECT_FALSE(LEntrees) << C.Texte;
    EXPECT_EQ(LEntrees.Message(), C.Message) << C.Texte;
    EXPECT_THROW((void)LEntrees.Valeur(), ETableServicesInvalide) << C.Texte;
  }
  const char* CCasV2[] = {
    "VNSERVICES 2\nA\tb\tc\t/bin/x\t3\t\t\t0\t\n",  // the command line is missing
    "VNSERVICES 2\nA\tb\tc\t/bin/x\t3\t\t\t2\t\t\n",  // delayed start neither 0 nor 1
    "VNSERVICES 2\nA\tb\tc\t/bin/x\t3\t\t\t0\t60000\t\n",  // failure actions without their reset
    "VNSERVICES 2\nA\tb\tc\t/bin/x\t3\t\t\t0\t1800;6,x\t\n",  // a delay that is no number
  };
  for (const char* C : CCasV2)
    EXPECT_EQ(LireTableServices(C).Message(), "Le fichier des services est mal formé (ligne 2).") << C;
  EXPECT_EQ(LireTableServices("VNSERVICES 2\nA\tb\tc\t/bin/x\t3\tR,../x\t\t0\t\t\n").Message(),
            "Le fichier des services est mal formé (ligne 2) : le service « A » n'est pas valide.");
  TResultatLecture<std::vector<TypeEntreeService>> LVide = LireTableServices("VNSERVICES 1\n");
  ASSERT_TRUE(LVide);
  EXPECT_TRUE(LVide.Valeur().empty());
}
}  // namespace
