// The interactive update client over the low-level double and a message service that answers each
// box in turn: what the user is asked and told, what is installed, the proxy's page in its window,
// and the start of another major version (only from the maker's programs folder).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "AdminServeur/Machine/ErreursSvcMaj.h"
#include "AdminServeur/Machine/ImplClientSvcMajGraphique.h"
#include "CommunProduits/Affichage/Controles/FrameAfficHtml.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Serialisation/Resultat.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "tests/AdminServeur/Machine/ClientSvcMajEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{

// Each box takes the next answer (yes when none is left).
class TMessagesReponses : public TMessagesSimplesEssai
{
  VN_CLASSE(TMessagesReponses, TMessagesSimplesEssai)
public:
  int32_t Afficher(bool AHtml, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre, TypeBoutonsMessage ABoutons,
                   TControl* AControle, bool A, bool B, TypeEmpilement AEmpilement, TypeOptionsMessage AOptions) override
  {
    // Called for its recording, which Vus reads back; its own answer is dropped in favour of the
    // queue below.
    TMessagesSimplesEssai::Afficher(AHtml, ATexte, ATitre, AGenre, ABoutons, AControle, A, B, AEmpilement, AOptions);
    if (Reponses.empty())
      return mrYes;
    // Copied out before pop_front, which destroys the element.
    const int32_t R = Reponses.front();
    Reponses.pop_front();
    return R;
  }
  // Keeps the texts alone, in the order shown, so one comparison checks how many boxes appeared
  // and what each said.
  std::vector<std::string> Vus() const
  {
    std::vector<std::string> L;
    for (const TBoite& B : Boites)
      L.push_back(B.Texte);
    return L;
  }
  std::deque<int32_t> Reponses;
};

// Replaces the last step of starting another major version: the path is noted in Lances and the
// test process goes on, so a test can check both what was started and that a refused program was
// not.
class TClientSecondaireEssai : public TClientSvcMajGraphiqueSecondaire
{
  VN_CLASSE(TClientSecondaireEssai, TClientSvcMajGraphiqueSecondaire)
public:
  using TClientSvcMajGraphiqueSecondaire::TClientSvcMajGraphiqueSecondaire;
  std::vector<std::string> Lances;

protected:
  void LancerEtTerminer(const std::string& AChemin) override { Lances.push_back(AChemin); }
};

// Searches the control tree depth first and returns the first control of type C: a child is tested
// before its own descendants. The pointer still belongs to the tree, and it is null when nothing
// matches. AParent must not be null.
template <class C>
C* Trouver(TWinControl* AParent)
{
  for (int I = 0; I < AParent->ControlCount(); ++I) {
    if (auto* L = dynamic_cast<C*>(AParent->Controls(I)))
      return L;
    // A container of another type may hold the wanted control deeper down, so a null result here
    // just moves on to the next sibling.
    if (auto* W = dynamic_cast<TWinControl*>(AParent->Controls(I)))
      if (C* L = Trouver<C>(W))
        return L;
  }
  return nullptr;
}

// Asked when the version is already downloaded (Disponible is true); the next text is asked when
// it would still have to be fetched.
const std::string MiseAJour = "Une version plus récente est disponible. Voulez-vous l'installer ?";
const std::string Telechargement = "Voulez-vous télécharger et installer une version plus récente ?";
// Said after a request by hand; the automatic case with nothing newer shows no box.
const std::string PasDeMaj = "Vous disposez déjà de la dernière version.";
// Put in front of the question when the current version cannot connect, and in front of the texts
// about another major version.
const std::string NonCompatible = "Cette version ne vous permet pas de vous connecter.";

// Runs each test with a shown main form, recorded message boxes and a client over a double that
// claims to run 2024.1.2.
class ClientSvcMajGraphiqueTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    // Set once the base class has prepared the form, and cleared in TearDown before the base class
    // cleans up, so Application is not left pointing at a form of a finished test.
    Application->SetMainForm(FFiche);
    FFiche->Show();
  }
  void TearDown() override
  {
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  // The order of these members matters: the registration takes FMessages and the client takes
  // FBasNiveau, so each must be declared after what it uses.
  IPtr<TMessagesReponses> FMessages = Creer<TMessagesReponses>();
  TInscriptionMessagesSimplesEssai FInscription{FMessages};
  IPtr<TBasNiveauEssai> FBasNiveau = Creer<TBasNiveauEssai>(TypeVersion{2024, 1, 2});
  IPtr<TClientSecondaireEssai> FClient = Creer<TClientSecondaireEssai>(FBasNiveau);
};

// Runs the latest-version decision by hand and automatically, and checks for each row the answer,
// the boxes, the service calls and the notices.
TEST_F(ClientSvcMajGraphiqueTest, DerniereVersion)
{
  struct TCas
  {
    const char* Nom;
    TypeVersion Derniere;
    // MajDemarrage separates the automatic rows: with 2024.1.5 already downloaded, false gives no
    // box and true asks the question.
    bool Automatique, MajDemarrage, Disponible;
    int32_t AutresProcessus;
    // One answer per box, in order. In the row with two other processes, yes accepts the download
    // and no refuses to close them, so Appels ends after "telecharger 2024.1.5 " and nothing is
    // installed.
    std::deque<int32_t> Reponses;
    std::vector<std::string> Vus;
    // Compared whole, so an extra, missing or misplaced request to the service fails the row.
    const char* Appels;
    // Serves twice: as the expected return value and, negated, as the expected state of the
    // notices.
    bool Arret;
  } LCas[] = {
    {"rien de plus récent", {2024, 1, 2}, false, false, false, 0, {}, {PasDeMaj}, "derniere(forcee) ", false},
    {"téléchargement accepté",
     {2024, 1, 5},
     false,
     false,
     false,
     0,
     {mrYes},
     {Telechargement},
     "derniere(forcee) telecharger 2024.1.5 installer 2024.1.5 ",
     true},
    {"déjà téléchargée, refusée", {2024, 1, 5}, false, false, true, 0, {mrNo}, {MiseAJour}, "derniere(forcee) ", false},
    {"autres processus: le refus laisse la version téléchargée",
     {2024, 1, 5},
     false,
     false,
     false,
     2,
     {mrYes, mrNo},
     {Telechargement, "BREVANE 2024 est lancé plusieurs fois. Acceptez-vous l'arrêt des autres processus pour mise à jour ?"},
     "derniere(forcee) telecharger 2024.1.5 ",
     false},
    {"automatique sans mise à jour au démarrage: rien", {2024, 1, 5}, true, false, true, 0, {}, {}, "derniere ", false},
    {"automatique avec mise à jour au démarrage: demandé",
     {2024, 1, 5},
     true,
     true,
     true,
     0,
     {mrYes},
     {MiseAJour},
     "derniere installer 2024.1.5 ",
     true},
    {"automatique, rien de plus récent: pas de message", {2024, 1, 2}, true, true, true, 0, {}, {}, "derniere ", false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // A new double and client for each row, because Appels keeps growing and Arret stays true
    // after an install; a shared pair would carry one row into the next.
    IPtr<TBasNiveauEssai> B = Creer<TBasNiveauEssai>(TypeVersion{2024, 1, 2});
    IPtr<TClientSecondaireEssai> L = Creer<TClientSecondaireEssai>(B);
    // The message service is shared by the rows, so its boxes and any unused answers are replaced
    // here.
    FMessages->Boites.clear();
    FMessages->Reponses = C.Reponses;
    B->Derniere = C.Derniere;
    B->Param.MajDemarrage = C.MajDemarrage;
    B->Disponible = C.Disponible;
    B->AutresProcessus = C.AutresProcessus;
    EXPECT_EQ(L->InstallerDerniereVersion(C.Automatique), C.Arret);
    EXPECT_EQ(FMessages->Vus(), C.Vus);
    EXPECT_EQ(B->Appels, C.Appels);
    // This includes the row with nothing newer, unlike InstallerVersion, which leaves the notices
    // off in that situation.
    EXPECT_EQ(B->Notification, !C.Arret) << "the notices resume after a decision that did not stop";
  }
}

// Same checks for a version named by the caller, with one more input: whether the current version
// can still connect.
TEST_F(ClientSvcMajGraphiqueTest, VersionDonnee)
{
  struct TCas
  {
    const char* Nom;
    // ConnexionPossible false outweighs the other settings: the user is asked even when the call
    // is automatic, MajDemarrage is off and nothing is downloaded. With a possible connection, an
    // automatic call needs both MajDemarrage and Disponible before it asks.
    bool ConnexionPossible, Automatique, MajDemarrage, Disponible;
    std::deque<int32_t> Reponses;
    std::vector<std::string> Vus;
    const char* Appels;
    bool Arret;
  } LCas[] = {
    {"à la main, acceptée",
     true,
     false,
     false,
     false,
     {mrYes},
     {Telechargement},
     "derniere(forcee) telecharger 2024.1.5 installer 2024.1.5 ",
     true},
    {"à la main, refusée", true, false, false, true, {mrNo}, {MiseAJour}, "derniere(forcee) ", false},
    {"automatique, non téléchargée: rien demandé", true, true, true, false, {}, {}, "derniere ", false},
    {"automatique, téléchargée: demandé", true, true, true, true, {mrYes}, {MiseAJour}, "derniere installer 2024.1.5 ", true},
    {"automatique silencieuse: rien", true, true, false, true, {}, {}, "derniere ", false},
    {"connexion impossible: demandé même en automatique",
     false,
     true,
     false,
     false,
     {mrYes},
     {NonCompatible + "\r\n" + Telechargement},
     "derniere telecharger 2024.1.5 installer 2024.1.5 ",
     true},
    {"connexion impossible, refusée", false, true, false, true, {mrNo}, {NonCompatible + "\r\n" + MiseAJour}, "derniere ", false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    IPtr<TBasNiveauEssai> B = Creer<TBasNiveauEssai>(TypeVersion{2024, 1, 2});
    IPtr<TClientSecondaireEssai> L = Creer<TClientSecondaireEssai>(B);
    FMessages->Boites.clear();
    FMessages->Reponses = C.Reponses;
    // The latest version equals the requested one and is above the running 2024.1.2, so there is
    // something to install in each row and the outcome depends on the flags and answers alone.
    B->Derniere = {2024, 1, 5};
    B->Param.MajDemarrage = C.MajDemarrage;
    B->Disponible = C.Disponible;
    EXPECT_EQ(L->InstallerVersion({2024, 1, 5}, C.ConnexionPossible, C.Automatique), C.Arret);
    EXPECT_EQ(FMessages->Vus(), C.Vus);
    EXPECT_EQ(B->Appels, C.Appels);
  }
}

TEST_F(ClientSvcMajGraphiqueTest, RienDePlusRecentEtArretDemande)
{
  // Running, requested and latest version are all 2024.1.2, so nothing is newer.
  FBasNiveau->Derniere = {2024, 1, 2};
  // Raised beforehand because the field starts false: without this line the check below would pass
  // even if the client left the notices alone.
  FBasNiveau->Notification = true;
  EXPECT_FALSE(FClient->InstallerVersion({2024, 1, 2}, true, false));
  EXPECT_EQ(FMessages->Vus(), std::vector<std::string>{PasDeMaj});
  EXPECT_FALSE(FBasNiveau->Notification) << "nothing newer: the notices are off";

  // Once the service asked the application to stop: no box, every question answers no.
  FMessages->Boites.clear();
  FBasNiveau->Arret = true;
  // A newer version is put in place so that the lack of boxes comes from the requested stop and
  // not from having nothing to offer.
  FBasNiveau->Derniere = {2024, 1, 5};
  // The two decisions answer differently here: the latest-version one returns true while a stop is
  // pending, the request for the older 2024.1.1 returns false. Neither installs.
  EXPECT_TRUE(FClient->InstallerDerniereVersion(false));
  EXPECT_FALSE(FClient->InstallerVersion({2024, 1, 1}, true, false));
  EXPECT_TRUE(FMessages->Boites.empty());
  // Looks for the word alone, since searches may have been recorded.
  EXPECT_EQ(FBasNiveau->Appels.find("installer"), std::string::npos);
}

// The steps share one double, so a failure set in one step stays in force until it is reset or
// replaced. No answers are queued: the download question gets the default yes and the download is
// reached.
TEST_F(ClientSvcMajGraphiqueTest, EchecsDuTelechargement)
{
  FBasNiveau->Derniere = {2024, 1, 5};
  // A plain failure: a warning with its message.
  FBasNiveau->TelechargementEchoue = true;
  EXPECT_FALSE(FClient->InstallerVersion({2024, 1, 5}, true, false));
  EXPECT_EQ(FMessages->Vus(), (std::vector<std::string>{Telechargement, "Le téléchargement a échoué."}));

  // A proxy's page instead of the file: its own window with the page.
  FMessages->Boites.clear();
  FBasNiveau->TelechargementEchoue = false;
  // Throws a result carrying a typed error instead of a plain exception; the client answers this
  // error with a window of its own, and its MIME type reappears in the message checked below.
  FBasNiveau->EchecTelechargement = [] {
    throw EResultat(IPtr<IResultat>(static_cast<IErreur*>(Creer<TSvcMajErreurTypeMimeNonValide>("text/html", "<p>Proxy</p>"))));
  };
  std::string LTitre, LExplication, LMessage;
  // Prepared before the call that opens the modal window, since that call does not return while
  // the window is up. The texts are copied out while its controls exist, and they stay empty,
  // failing the checks, if the frame is not found.
  PendantDialogueModal<TVnBoiteDeDialogueGenerale>([&](TVnBoiteDeDialogueGenerale* D) {
    LTitre = D->GetCaption();
    if (TFrameAfficHtml* F = Trouver<TFrameAfficHtml>(D)) {
      LExplication = F->ExplicationErreurComp->GetCaption();
      LMessage = F->MessageErreurComp->GetCaption();
    }
  });
  EXPECT_FALSE(FClient->InstallerVersion({2024, 1, 5}, true, false));
  EXPECT_EQ(LTitre, "Mise à jour impossible");
  EXPECT_EQ(LExplication, "Un proxy empêche la mise à jour automatique d'VARNETH de fonctionner correctement.");
  EXPECT_EQ(LMessage, "Erreur : Le Type Mime n'est pas valide : text/html");
  EXPECT_EQ(FMessages->Vus(), std::vector<std::string>{Telechargement}) << "no warning beside the window";

  // An abort is dropped; a refusal to stop is warned, unless the decision is silent.
  FMessages->Boites.clear();
  FBasNiveau->EchecTelechargement = [] { throw EAbort("abandon"); };
  EXPECT_FALSE(FClient->InstallerVersion({2024, 1, 5}, true, false));
  EXPECT_EQ(FMessages->Vus(), std::vector<std::string>{Telechargement});
  FMessages->Boites.clear();
  // The aborting hook is still set, yet the expected list has no download question: the refusal to
  // stop is met before the user is asked anything.
  FBasNiveau->RaisonRefus = "Une saisie est en cours.";
  EXPECT_FALSE(FClient->InstallerVersion({2024, 1, 5}, true, false));
  // The automatic call is the silent one, so two calls leave a single box.
  EXPECT_FALSE(FClient->InstallerVersion({2024, 1, 5}, true, true));
  EXPECT_EQ(FMessages->Vus(), std::vector<std::string>{"Une saisie est en cours."});
}

// The programs folder of a test: a machine setting pointing into a folder of its own.
class VersionMajeureTest : public ClientSvcMajGraphiqueTest
{
protected:
  void SetUp() override
  {
    ClientSvcMajGraphiqueTest::SetUp();
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char LModele[] = "/tmp/vn_majeure_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    ::setenv(VariableDossierMachine, (FDossier + "/machine").c_str(), 1);
    // The modes set below do not depend on the process's umask. They leave writing to the owner
    // alone, which the check of a program's path requires of its folders.
    std::filesystem::create_directories(FDossier + "/programmes/2025");
    ::chmod(FDossier.c_str(), 0755);
    ::chmod((FDossier + "/programmes").c_str(), 0755);
    ::chmod((FDossier + "/programmes/2025").c_str(), 0755);
    TClefRegistre LClef;
    // Comes after the machine folder variable is set, so the key and its values go to the test's
    // own folder.
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefServiceMiseAJour, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine(ParametreDossierProgrammesSvcMaj, FDossier + "/programmes"), ERROR_SUCCESS);
    // The account of the service is the test's own, so that its files are the service's.
    ASSERT_EQ(LClef.EcrireChaine("Compte", std::to_string(::getuid())), ERROR_SUCCESS);
    Programme = FDossier + "/programmes/2025/AdminServeur";
    // The temporary stream is closed at the end of this statement, so the script is completely
    // written before its mode is changed.
    std::ofstream(Programme) << "#!/bin/sh\n";
    ::chmod(Programme.c_str(), 0755);
  }
  void TearDown() override
  {
    std::filesystem::remove_all(FDossier);
    ::unsetenv(VariableDossierMachine);
    ClientSvcMajGraphiqueTest::TearDown();
  }
  std::string FDossier, Programme;
};

TEST_F(VersionMajeureTest, LanceeInstalleeOuRefusee)
{
  // Already installed: said, then started.
  FBasNiveau->CheminInstalle = Programme;
  EXPECT_TRUE(FClient->InstallerVersionMajeure({2025, 1}));
  EXPECT_EQ(FClient->Lances, std::vector<std::string>{Programme});
  EXPECT_EQ(FMessages->Vus(),
            std::vector<std::string>{NonCompatible + "\r\n" + "La version compatible étant déjà installée, elle va être lancée."});

  // Not installed: offered, then installed by the service and started; declined: nothing.
  FBasNiveau->CheminInstalle.clear();
  FBasNiveau->CheminMajeur = Programme;
  FMessages->Boites.clear();
  // A single no: the first call below is declined, and the second finds the queue empty and gets
  // yes.
  FMessages->Reponses = {mrNo};
  EXPECT_FALSE(FClient->InstallerVersionMajeure({2025, 1}));
  ASSERT_EQ(FMessages->Boites.size(), 1u);
  // rfind from position 0 compared with 0 tests the beginning of the text, leaving the rest of the
  // question free.
  EXPECT_EQ(FMessages->Boites[0].Texte.rfind(NonCompatible + "\r\n\r\nVoulez-vous installer la version compatible ", 0), 0u)
    << FMessages->Boites[0].Texte;
  EXPECT_EQ(FBasNiveau->Appels.find("installer majeure"), std::string::npos);
  EXPECT_TRUE(FClient->InstallerVersionMajeure({2025, 1}));
  // Lances adds up over the test: one start of the installed version and one after the accepted
  // install; the declined call added none.
  EXPECT_EQ(FClient->Lances.size(), 2u);
  // An empty path is how the service says that nothing was installed.
  FBasNiveau->CheminMajeur.clear();
  EXPECT_FALSE(FClient->InstallerVersionMajeure({2025, 1})) << "nothing installed: nothing started";

  // An obsolete service's abort reaches the caller before any box.
  FMessages->Boites.clear();
  FBasNiveau->MajeureObsolete = true;
  FMessages->Reponses = {mrYes};
  // An abort passes through here, whereas the download decision drops one and returns false.
  EXPECT_THROW(FClient->InstallerVersionMajeure({2025, 1}), EAbort);
}

TEST_F(VersionMajeureTest, SeulUnProgrammeDuDossierDesProgrammesEstLance)
{
  std::filesystem::create_directories(FDossier + "/ailleurs");
  std::ofstream(FDossier + "/ailleurs/AdminServeur") << "#!/bin/sh\n";
  // The link's own path lies inside the programs folder while its target does not, so this row
  // passes only if the link is resolved before the place is judged.
  std::filesystem::create_symlink(FDossier + "/ailleurs/AdminServeur", FDossier + "/programmes/2025/Lien");
  const std::string LModifiable = FDossier + "/programmes/2025/Modifiable";
  std::ofstream(LModifiable) << "#!/bin/sh\n";
  ::chmod(LModifiable.c_str(), 0777);
  struct TCas
  {
    const char* Nom;
    std::string Chemin;
    // A fragment of the message, enough to show that the row was refused for its own reason and
    // not for another.
    const char* Raison;
  } LCas[] = {
    {"hors du dossier", FDossier + "/ailleurs/AdminServeur", "il n'est pas dans le dossier des programmes"},
    {"remontée par ..", FDossier + "/programmes/../ailleurs/AdminServeur", "il n'est pas dans le dossier des programmes"},
    {"lien vers l'extérieur", FDossier + "/programmes/2025/Lien", "il n'est pas dans le dossier des programmes"},
    {"absent", FDossier + "/programmes/2025/Absent", "le fichier n'existe pas"},
    {"un dossier", FDossier + "/programmes/2025", "ce n'est pas un fichier ordinaire"},
    {"modifiable par d'autres", LModifiable, "d'autres comptes peuvent le modifier"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FMessages->Boites.clear();
    // Given as an already installed version, the shortest way to a start: no install question
    // comes before the path is checked.
    FBasNiveau->CheminInstalle = C.Chemin;
    try {
      FClient->InstallerVersionMajeure({2025, 1});
      // Reached only when nothing was thrown; it records the failure without throwing, so the
      // remaining rows still run.
      ADD_FAILURE() << "started";
    } catch (const Exception& E) {
      // The message must name the path as the service gave it, with its ".." or link unresolved.
      EXPECT_NE(E.Message.find("Le programme " + C.Chemin + " donné par le service de mise à jour n'est pas lancé : "), std::string::npos)
        << E.Message;
      EXPECT_NE(E.Message.find(C.Raison), std::string::npos) << E.Message;
    }
    // The client is shared by the rows and Lances is not cleared, so this covers the earlier rows
    // as well.
    EXPECT_TRUE(FClient->Lances.empty());
    EXPECT_TRUE(FMessages->Boites.empty()) << "refused before saying it would start";
    EXPECT_FALSE(Application->Terminated());
  }
  // A folder on the way that others may write.
  ::chmod((FDossier + "/programmes/2025").c_str(), 0777);
  // The program file keeps mode 0755; the writable folder alone causes the refusal. Once the mode
  // is restored, the empty text below means the same path is accepted.
  EXPECT_NE(RefusProgrammeVersionMajeure(Programme).find("d'autres comptes peuvent modifier le dossier"), std::string::npos);
  ::chmod((FDossier + "/programmes/2025").c_str(), 0755);
  EXPECT_EQ(RefusProgrammeVersionMajeure(Programme), "");
}

}  // namespace
