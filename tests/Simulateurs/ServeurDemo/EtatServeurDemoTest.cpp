#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fstream>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "AdminServeur/Serveurs/DecouverteUdp.h"
#include "AdminServeur/Serveurs/EnvoiHost.h"
#include "AdminServeur/Fenetre/ApplicationAdminServeur.h"
#include "Plateforme/Systeme/Format.h"
#include "Simulateurs/ServeurDemo/OptionsServeurDemo.h"
#include "Simulateurs/ServeurDemo/RepondeurDecouverteUdp.h"
#include "tests/Simulateurs/ServeurDemo/DecouverteEssai.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleEssai.h"
#include "tests/LancementServeurDemo.h"

TEST(EtatServeurDemo, PremierDemarrageCreeLEtatDeDemonstrationQuiSeRelit)
{
  TDossierEssai LDossier;
  std::string LSousDossier = LDossier.Chemin + "/donnees";
  TEtatServeurDemo LEtat = ChargerOuCreerEtat(LSousDossier);
  EXPECT_EQ(LEtat.Bases.size(), 1u);
  EXPECT_EQ(LEtat.Connectes.size(), 3u);
  EXPECT_TRUE(LEtat.Utilisateurs.empty());
  EXPECT_EQ(LEtat.Communication.PortTCP, PortTCPServeurDemoParDefaut);
  // The automatic-exchange key is the machine's protected setting, never a value of the document.
  EXPECT_EQ(EtatEnTexte(LEtat).find("cleEchangeAutomatique"), std::string::npos);
  EXPECT_NE(EtatEnTexte(LEtat).find("\"disposition\": 2"), std::string::npos);

  LEtat.Utilisateurs.push_back({7, "élise", "Élise", "", "00FF", std::string(64, 'A'), true});
  LEtat.ReglesMotDePasse.Options.Inclure(OGMDP_AvecAuMoinsUnCaractereSpecial);
  LEtat.ReglesMotDePasse.TailleMin = 11;
  EnregistrerEtat(LSousDossier, LEtat);
  TEtatServeurDemo LRelu = ChargerOuCreerEtat(LSousDossier);
  EXPECT_EQ(LRelu.IdentServeur, LEtat.IdentServeur);
  ASSERT_EQ(LRelu.Utilisateurs.size(), 1u);
  EXPECT_EQ(LRelu.Utilisateurs[0].Login, "élise");
  EXPECT_EQ(LRelu.ReglesMotDePasse.Options, LEtat.ReglesMotDePasse.Options);
  EXPECT_EQ(LRelu.ReglesMotDePasse.TailleMin, 11);
  ASSERT_EQ(LRelu.Connectes.size(), 3u);
  EXPECT_EQ(LRelu.Connectes[2].IdSession, LEtat.Connectes[2].IdSession);
  EXPECT_EQ(LRelu.Connectes[2].IP, LEtat.Connectes[2].IP);
  // Nothing is left beside the document.
  int LFichiers = 0;
  for ([[maybe_unused]] const auto& F : std::filesystem::directory_iterator(LSousDossier))
    ++LFichiers;
  EXPECT_EQ(LFichiers, 1);
}

// The command line's settings go into the state before it is written: a new folder gets its
// document with them; a folder whose document they leave as it is does not have it written again.
TEST(EtatServeurDemo, LesReglagesDuDemarrageEntrentAvantLEcriture)
{
  TDossierEssai LDossier;
  auto LPort = [](uint16_t APort) {
    return [APort](TEtatServeurDemo& AEtat) {
      EXPECT_EQ(AEtat.Bases.size(), 1u);
      if (AEtat.Communication.PortTCP == APort)
        return false;
      AEtat.Communication.PortTCP = APort;
      return true;
    };
  };
  EXPECT_EQ(ChargerOuCreerEtat(LDossier.Chemin, LPort(4242)).Communication.PortTCP, 4242);
  EXPECT_EQ(LireEtat(CheminDocumentEtat(LDossier.Chemin)).Communication.PortTCP, 4242);

  // The same document laid out otherwise: read, and left as it is when nothing changes.
  const std::string LChemin = CheminDocumentEtat(LDossier.Chemin);
  std::string LTexte;
  {
    std::ifstream LFlux(LChemin);
    LTexte.assign(std::istreambuf_iterator<char>(LFlux), {});
  }
  LTexte += "\n\n";
  std::ofstream(LChemin, std::ios::trunc) << LTexte;
  auto LContenu = [&] {
    std::ifstream LFlux(LChemin);
    return std::string(std::istreambuf_iterator<char>(LFlux), {});
  };
  EXPECT_EQ(TServeurDemo(LDossier.Chemin, LPort(4242)).Etat().Communication.PortTCP, 4242);
  EXPECT_EQ(LContenu(), LTexte);
  EXPECT_EQ(ChargerOuCreerEtat(LDossier.Chemin, LPort(4343)).Communication.PortTCP, 4343);
  EXPECT_NE(LContenu(), LTexte);
  EXPECT_EQ(LireEtat(LChemin).Communication.PortTCP, 4343);
}

// The program listens before its first writings: until then the folder holds neither the document
// nor the base, the writings left waiting put them there once, and a modification made before
// them writes the whole state itself, so that what a call acknowledged is on disk whatever comes.
TEST(EtatServeurDemo, LaPremiereEcritureDiffereeAttendLEcouteOuLaPremiereModification)
{
  auto LPort = [](TEtatServeurDemo& AEtat) {
    AEtat.Communication.PortTCP = 4545;
    return true;
  };
  auto LDocument = [](const std::string& ADossier) { return std::filesystem::exists(CheminDocumentEtat(ADossier)); };
  {
    TDossierEssai LDossier;
    TServeurDemo LServeur(LDossier.Chemin, LPort, true);
    const std::string LBase = LDossier.Chemin + "/Bases/" + LServeur.Etat().Bases.front().Fichier;
    EXPECT_FALSE(LDocument(LDossier.Chemin));
    EXPECT_FALSE(std::filesystem::exists(LBase));
    LServeur.FinirEcrituresDemarrage();
    ASSERT_TRUE(LDocument(LDossier.Chemin));
    EXPECT_TRUE(std::filesystem::exists(LBase));
    EXPECT_EQ(LireEtat(CheminDocumentEtat(LDossier.Chemin)).Communication.PortTCP, 4545);
    // Written once: a document changed on disk since is not written over by a second call.
    EnregistrerEtat(LDossier.Chemin, EtatDemonstration());
    LServeur.FinirEcrituresDemarrage();
    EXPECT_EQ(LireEtat(CheminDocumentEtat(LDossier.Chemin)).Communication.PortTCP, PortTCPServeurDemoParDefaut);
  }
  {
    TDossierEssai LDossier;
    TServeurDemo LServeur(LDossier.Chemin, LPort, true);
    LServeur.Modifier([](TEtatServeurDemo& AEtat) { AEtat.NomServeur = "Modifié"; });
    const TEtatServeurDemo LLu = LireEtat(CheminDocumentEtat(LDossier.Chemin));
    EXPECT_EQ(LLu.NomServeur, "Modifié");
    EXPECT_EQ(LLu.Communication.PortTCP, 4545);
    EnregistrerEtat(LDossier.Chemin, EtatDemonstration());
    LServeur.FinirEcrituresDemarrage();
    EXPECT_EQ(LireEtat(CheminDocumentEtat(LDossier.Chemin)).NomServeur, EtatDemonstration().NomServeur);
  }
  {
    // Without the delay, the construction writes, as before.
    TDossierEssai LDossier;
    TServeurDemo LServeur(LDossier.Chemin, LPort);
    EXPECT_TRUE(LDocument(LDossier.Chemin));
  }
}

TEST(EtatServeurDemo, DocumentIllisibleRefuseSansEtreEcrase)
{
  TDossierEssai LDossier;
  const std::string LChemin = CheminDocumentEtat(LDossier.Chemin);
  std::string LValide;
  {
    EnregistrerEtat(LDossier.Chemin, EtatDemonstration());
    std::ifstream LFlux(LChemin);
    LValide.assign(std::istreambuf_iterator<char>(LFlux), {});
  }
  auto Remplacer = [&](const std::string& ACherche, const std::string& ARemplace) {
    std::string LTexte = LValide;
    size_t LPos = LTexte.find(ACherche);
    EXPECT_NE(LPos, std::string::npos) << ACherche;
    return LTexte.replace(LPos, ACherche.size(), ARemplace);
  };
  const std::string CCas[] = {
    "{ tronqué",
    Remplacer("\"portTCP\"", "\"portTcp\""),
    Remplacer("\"portTCP\": ", "\"portTCP\": 70000, \"x\": "),
    Remplacer("\"multicast\": \"", "\"multicast\": \"0"),
    Remplacer("\"disposition\": 2", "\"disposition\": 3"),
    Remplacer("\"genre\": 1", "\"genre\": 200"),
  };
  for (const std::string& LTexte : CCas) {
    std::ofstream(LChemin, std::ios::trunc) << LTexte;
    try {
      TServeurDemo LServeur(LDossier.Chemin);
      ADD_FAILURE() << LTexte.substr(0, 200);
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message.rfind("Le document de paramètres " + LChemin + " est illisible : ", 0), 0u) << E.Message;
    }
    std::ifstream LFlux(LChemin);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(LFlux), {}), LTexte);
  }
}

// A document of the first layout (no number, the automatic-exchange key in it) still reads, its
// key unread; written again, it has the number and no key.
TEST(EtatServeurDemo, UnDocumentDeLaPremiereDispositionSeLitSansSaCle)
{
  TDossierEssai LDossier;
  TEtatServeurDemo LEtat = EtatDemonstration();
  std::string LTexte = EtatEnTexte(LEtat);
  size_t LPos = LTexte.find("  \"disposition\": 2,\n");
  ASSERT_NE(LPos, std::string::npos);
  LTexte.erase(LPos, std::string("  \"disposition\": 2,\n").size());
  LPos = LTexte.find("\"minutesBlocage\"");
  ASSERT_NE(LPos, std::string::npos);
  LTexte.insert(LPos, "\"cleEchangeAutomatique\": \"" + std::string(64, 'A') + "\", ");
  std::ofstream(CheminDocumentEtat(LDossier.Chemin)) << LTexte;
  TEtatServeurDemo LLu = ChargerOuCreerEtat(LDossier.Chemin);
  EXPECT_EQ(LLu.IdentServeur, LEtat.IdentServeur);
  EXPECT_EQ(EtatEnTexte(LLu), EtatEnTexte(LEtat));
  EnregistrerEtat(LDossier.Chemin, LLu);
  std::ifstream LFlux(CheminDocumentEtat(LDossier.Chemin));
  std::string LEcrit(std::istreambuf_iterator<char>(LFlux), {});
  EXPECT_EQ(LEcrit.find("cleEchangeAutomatique"), std::string::npos);
  EXPECT_NE(LEcrit.find("\"disposition\": 2"), std::string::npos);
}

TEST(OptionsServeurDemo, LigneDeCommande)
{
  struct
  {
    std::vector<const char*> Arguments;
    bool Accepte;
    const char* Erreur;
  } const CCas[] = {
    {{"ServeurDemo"}, true, ""},
    {{"ServeurDemo", "--help"}, true, ""},
    {{"ServeurDemo", "--dossier", "/tmp/x", "--port-tcp", "49352", "--port-udp", "1", "--nom", "Démo"}, true, ""},
    {{"ServeurDemo", "--port"}, false, "Option inconnue : --port"},
    {{"ServeurDemo", "--port-tcp"}, false, "L'option --port-tcp attend une valeur."},
    {{"ServeurDemo", "--port-tcp", "0"}, false, "0 n'est pas un numéro de port valide."},
    {{"ServeurDemo", "--port-udp", "65536"}, false, "65536 n'est pas un numéro de port valide."},
    {{"ServeurDemo", "--port-udp", "12a"}, false, "12a n'est pas un numéro de port valide."},
    {{"ServeurDemo", "--dossier", ""}, false, "Le dossier de données ne peut pas être vide."},
    {{"ServeurDemo", "--tube", ""}, false, "L'option --tube attend un nom de tube."},
    {{"ServeurDemo", "--signalement", ""}, false, "L'option --signalement attend un nom de tube."},
    {{"ServeurDemo", "--attente-utilisateurs", "1500", "--hebergement"}, true, ""},
    {{"ServeurDemo", "--hebergement", "--attente-utilisateurs"}, false, "L'option --attente-utilisateurs attend une valeur."},
    {{"ServeurDemo", "--attente-utilisateurs", "-1"}, false, "-1 n'est pas une durée en millisecondes valide."},
    {{"ServeurDemo", "--attente-utilisateurs", "3s"}, false, "3s n'est pas une durée en millisecondes valide."},
  };
  for (const auto& C : CCas) {
    TResultatLecture<TOptionsServeurDemo> LLues = LireOptionsServeurDemo(static_cast<int>(C.Arguments.size()), C.Arguments.data());
    EXPECT_EQ(LLues.Reussi(), C.Accepte) << C.Arguments.back();
    EXPECT_EQ(LLues.Message(), C.Erreur);
    if (!C.Accepte) {
      EXPECT_THROW((void)LLues.Valeur(), EOptionsServeurDemo) << C.Arguments.back();
    }
  }
  const char* const LArguments[] = {"ServeurDemo",
                                    "--dossier",
                                    "/tmp/x",
                                    "--port-tcp",
                                    "49352",
                                    "--nom",
                                    "Démo",
                                    "--tube",
                                    "Essais/Demo",
                                    "--signalement",
                                    "\\\\.\\pipe\\C\\Declaration"};
  TResultatLecture<TOptionsServeurDemo> LLues = LireOptionsServeurDemo(11, LArguments);
  ASSERT_TRUE(LLues) << LLues.Message();
  const TOptionsServeurDemo& LOptions = LLues.Valeur();
  EXPECT_EQ(LOptions.Dossier, "/tmp/x");
  EXPECT_EQ(LOptions.PortTCP, 49352);
  EXPECT_FALSE(LOptions.PortUDP);
  EXPECT_EQ(LOptions.Nom, "Démo");
  EXPECT_EQ(LOptions.Tube, "Essais/Demo");
  EXPECT_EQ(LOptions.Signalement, "\\\\.\\pipe\\C\\Declaration");
  // The default declaration pipe is the one that the product's console of that version owns.
  const TypeVersion LVersion = TypeVersion::Create({2024, 1, 0, 7});
  EXPECT_EQ(TubeDeclarationConsoleParDefaut(LVersion), "\\\\.\\pipe\\Varneth\\BREVANE\\production\\FR\\2024.1.0\\Declaration");
  // The console of this build, as its identity names the pipe, owns the server's default.
  EXPECT_EQ(TubeDeclarationConsoleParDefaut(VersionExecutableCourant()),
            Format("%s\\%s",
                   {NomTubeSignalementConsole(IPtr<IInformationApplication>(
                      Creer<TInformationApplicationCommuneVarne>(PVN_BREVANE, GAI_AdminServeurDonnees, false, FRANCE, seAucune))),
                    "Declaration"}));
  EXPECT_FALSE(LOptions.Hebergement);
  EXPECT_EQ(LOptions.AttenteUtilisateursMs, 0);
  const char* const LAutres[] = {"ServeurDemo", "--hebergement", "--attente-utilisateurs", "1500"};
  TResultatLecture<TOptionsServeurDemo> LAutresLues = LireOptionsServeurDemo(4, LAutres);
  ASSERT_TRUE(LAutresLues) << LAutresLues.Message();
  EXPECT_TRUE(LAutresLues.Valeur().Hebergement);
  EXPECT_EQ(LAutresLues.Valeur().AttenteUtilisateursMs, 1500);
  for (const char* LAide : {"--port-tcp PORT", "--attente-utilisateurs MS", "--hebergement", "Pannes.json"})
    EXPECT_NE(TexteAideServeurDemo().find(LAide), std::string::npos) << LAide;
}

namespace
{
// One datagram sent to the answerer, and what comes back within a short while.
}  // namespace

TEST(RepondeurDecouverteUdp, RepondAuxDemandesParLAnnonceDuServeur)
{
  TEtatServeurDemo LEtat = EtatDemonstration();
  LEtat.Communication.PortTCP = 49352;
  TRepondeurDecouverteUdp LRepondeur(LEtat, 0, "127.0.0.1");
  ASSERT_NE(LRepondeur.Port(), 0);

  // Stray traffic gets no answer and does not stop the answerer.
  EXPECT_TRUE(Interroger(LRepondeur.Port(), {1, 2, 3}, 200).empty());
  EXPECT_TRUE(Interroger(LRepondeur.Port(), {}, 200).empty());

  std::vector<uint8_t> LReponse = Interroger(LRepondeur.Port(), ConstruireDemandeUDP("Console 2024.1.0.0"));
  std::vector<uint8_t> LAnnonce = VerifierEtExtraireReponseUDP(LReponse);
  ASSERT_FALSE(LAnnonce.empty());
  TEnvoiHostServeurAncien LHost;
  ASSERT_TRUE(LHost.Deserialiser(LAnnonce));
  EXPECT_EQ(LHost.FPortTCP, 49352);
  EXPECT_EQ(LHost.FIdentServeurDonnees, LEtat.IdentServeur);
  EXPECT_EQ(LHost.FGenreProduit, PVN_BREVANE);
  EXPECT_EQ(LHost.FIdentifiantBase, "Démonstration");
  EXPECT_EQ(LRepondeur.NombreReponses(), 1);
}

// The program itself: started on free loopback ports with a data folder of its own, it answers
// the search with the port it was given, and stops cleanly.
TEST(ProgrammeServeurDemo, DemarreRepondALaRechercheEtSArrete)
{
  TServeurDemoLance LServeur;
  std::vector<uint8_t> LAnnonce = VerifierEtExtraireReponseUDP(Interroger(LServeur.PortUDP(), ConstruireDemandeUDP("Console 2024.1.0.0")));
  TEnvoiHostServeurAncien LHost;
  ASSERT_TRUE(LHost.Deserialiser(LAnnonce));
  EXPECT_EQ(LHost.FPortTCP, LServeur.PortTCP());
  int LStatut = LServeur.Arreter();
  EXPECT_TRUE(WIFEXITED(LStatut) && WEXITSTATUS(LStatut) == 0) << LStatut;
  // The ports given on the command line are kept for the next start.
  TEtatServeurDemo LEtat = LireEtat(CheminDocumentEtat(LServeur.Dossier()));
  EXPECT_EQ(LEtat.Communication.PortTCP, LServeur.PortTCP());
  EXPECT_EQ(LEtat.Communication.PortUDP, LServeur.PortUDP());
}
