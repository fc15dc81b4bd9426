/*
 * Runs two secondary modes of the program: closing the other running copies of an executable, and
 * importing a certificate into the machine's store. The closing cases work on real processes: the
 * fixture links this test binary under another path, starts it on the EnfantSoeur case, waits for
 * its ready file, then runs the mode and looks at how each child ended. Mode and copies meet
 * through sockets in XDG_RUNTIME_DIR, so that variable is set before any copy starts. The import
 * cases run headless, first with a recording double in place of the wizard, then with the
 * console's own wizard and a real PKCS#12 file.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "AdminServeur/Application/ApplicationsSecondaires.h"
#include "AdminServeur/Application/DialoguesCertificats.h"
#include "AdminServeur/Application/MessagesInterProcessus.h"
#include "CommunProduits/Securite/MagasinsCertificatsEssais.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "Plateforme/Systeme/DossierRessources.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/RelanceProgrammeEssai.h"
#include "tests/CommunProduits/Securite/PkiTests.h"
#include "tests/Commun/AttendreQue.h"

namespace
{
// Passed to a started copy through its environment: the first says how it must behave, the second
// names the file it creates once it is ready. Without both, the EnfantSoeur case skips itself.
const char* const cVariableComportement = "VN_ESSAI_SOEUR";
const char* const cVariablePret = "VN_ESSAI_SOEUR_PRET";

// The temporary folders of a case: the user's runtime folder (the message sockets, inherited by
// the copies) and the folders the copies of this test program are linked into.
class FermetureSoeursTest : public ::testing::Test
{
protected:
  // Prepares the folders and redirects the runtime folder. The process id and the case name in
  // FDossier keep parallel runs and successive cases apart.
  void SetUp() override
  {
    std::filesystem::path LBinaire(CheminExecutableProcessus());
    // Beside the program: a hard link must stay on its file system.
    FDossier = (LBinaire.parent_path() /
                ("soeurs-" + std::to_string(::getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name()))
                 .string();
    std::filesystem::remove_all(FDossier);
    std::filesystem::create_directories(FDossier);
    // Socket paths are short (108 bytes): the runtime folder is a short one of its own.
    char LModele[] = "/tmp/vn_soeurs_XXXXXX";
    // mkdtemp replaces the X characters in place, which is why the model is a writable array and
    // not a string literal.
    FRuntime = ::mkdtemp(LModele);
    // The old value is copied before setenv, which may invalidate the pointer from getenv.
    // FAvaitRuntime tells an unset variable from an empty one, so that TearDown can restore either
    // state.
    const char* LAncien = std::getenv("XDG_RUNTIME_DIR");
    FAncienRuntime = LAncien ? LAncien : "";
    FAvaitRuntime = LAncien != nullptr;
    ::setenv("XDG_RUNTIME_DIR", FRuntime.c_str(), 1);
  }
  void TearDown() override
  {
    // Copies still running, such as the one in another folder, are killed here. The wait that
    // follows reaps them before their folders are deleted.
    for (pid_t LEnfant : FEnfants) {
      ::kill(LEnfant, SIGKILL);
      ::waitpid(LEnfant, nullptr, 0);
    }
    if (FAvaitRuntime)
      ::setenv("XDG_RUNTIME_DIR", FAncienRuntime.c_str(), 1);
    else
      ::unsetenv("XDG_RUNTIME_DIR");
    // The command line and the exit code belong to the whole process and would otherwise carry
    // over into the next test.
    TLigneDeCommande::DefinirParametres({});
    DefinirCodeSortieApplication(0);
    std::filesystem::remove_all(FDossier);
    std::filesystem::remove_all(FRuntime);
  }

  // This test program under another path (a folder of its own).
  std::string Copie(const std::string& ASousDossier, const std::string& ANom = "adminserveur")
  {
    std::string LDossier = FDossier + "/" + ASousDossier;
    std::filesystem::create_directories(LDossier);
    std::string LChemin = LDossier + "/" + ANom;
    std::error_code LErreur;
    // A hard link gives the same program a second path without duplicating its contents. Where the
    // file system refuses it, the file is copied instead.
    std::filesystem::create_hard_link(CheminExecutableProcessus(), LChemin, LErreur);
    if (LErreur)
      std::filesystem::copy_file(CheminExecutableProcessus(), LChemin);
    // The copy finds the program's data beside itself.
    for (const std::string& LRessources : DossiersRessources(std::filesystem::path(CheminExecutableProcessus()).parent_path().string()))
      if (std::filesystem::is_directory(LRessources) && !std::filesystem::exists(LDossier + "/Ressources")) {
        // The first resource folder that exists is linked and the search stops. The test above
        // also skips a folder already served by an earlier copy, as when two names share one
        // subfolder.
        std::filesystem::create_directory_symlink(std::filesystem::canonical(LRessources), LDossier + "/Ressources");
        break;
      }
    return LChemin;
  }

  // Starts a copy that obeys the stop request ("obeir") or reads it and goes on ("ignorer"),
  // once it listens.
  pid_t Lancer(const std::string& AChemin, const char* AComportement)
  {
    // Numbered by the children started so far, so each copy has its own ready file. The name must
    // be built before the child is added to FEnfants.
    std::string LPret = FDossier + "/pret-" + std::to_string(FEnfants.size());
    // Made before the fork: nothing but exec runs in the child.
    std::vector<std::string> LEnvironnement =
      EnvironnementRelance({std::string(cVariableComportement) + "=" + AComportement, std::string(cVariablePret) + "=" + LPret});
    std::vector<char*> LEnvp = PourExecEssai(LEnvironnement);
    // If exec fails, the child leaves through _exit with 127, so it does not go on running the
    // parent's tests or its exit handlers.
    pid_t LEnfant = ::fork();
    if (LEnfant == 0) {
      ::execle(AChemin.c_str(), AChemin.c_str(), "--gtest_filter=EnfantSoeur.DISABLED_Executer", "--gtest_also_run_disabled_tests",
               static_cast<char*>(nullptr), LEnvp.data());
      ::_exit(127);
    }
    FEnfants.push_back(LEnfant);
    // Waits up to 60 seconds for the ready file. A mode run earlier could send its request before
    // the copy listens, and the case would then depend on timing.
    EXPECT_TRUE(AttendreQue([&] { return std::filesystem::exists(LPret); }, 60000)) << "copy not started";
    return LEnfant;
  }

  // With WNOHANG, waitpid gives 0 while the child runs. If the child has ended, this call reaps it
  // and drops its status, so AttendreFin must come first when the status matters.
  static bool Tourne(pid_t AEnfant) { return ::waitpid(AEnfant, nullptr, WNOHANG) == 0; }

  // The end of a copy: its status, or -1 when it still runs after ADelaiMs.
  static int AttendreFin(pid_t AEnfant, int ADelaiMs)
  {
    int LEtat = 0;
    // Gives the raw wait status, to be read with WIFEXITED or WIFSIGNALED, not an exit code.
    // Success also reaps the child, so a second call for the same one would return -1.
    return AttendreQue([&] { return ::waitpid(AEnfant, &LEtat, WNOHANG) == AEnfant; }, ADelaiMs) ? LEtat : -1;
  }

  std::string FDossier;
  std::string FRuntime;
  std::string FAncienRuntime;
  bool FAvaitRuntime = false;
  std::vector<pid_t> FEnfants;
};

// The closing mode over another executable than this test program (whose other copies may be
// running the rest of the suite).
class TFermetureEssai : public TApplicationFermetureApplicationSoeurs
{
  VN_CLASSE(TFermetureEssai, TApplicationFermetureApplicationSoeurs)
public:
  // AEchec chooses the stage that throws: 1 while the path is asked for, 2 while the delay is
  // asked for, 3 at the end of Finaliser, 0 for none.
  explicit TFermetureEssai(std::string AChemin, int AEchec = 0) : FChemin(std::move(AChemin)), FEchec(AEchec) {}

protected:
  std::string CheminApplication() override
  {
    if (FEchec == 1)
      throw Exception("initialisation");
    return FChemin;
  }
  int DelaiArretMs() override
  {
    if (FEchec == 2)
      throw Exception("exécution");
    return 2000;
  }
  void Finaliser() override
  {
    // The base class finishes its own work first, so the simulated failure does not prevent its
    // clean-up.
    TApplicationFermetureApplicationSoeurs::Finaliser();
    if (FEchec == 3)
      throw Exception("finalisation");
  }

private:
  std::string FChemin;
  int FEchec;
};

int ExecuterMode(const std::string& AChemin, std::vector<std::string> AParametres, int AEchec = 0)
{
  // Puts the program path and the mode word before the options, as on a real command line:
  // {"-RechercherUniquement"} becomes three parameters. The executable whose copies are sought is
  // AChemin, not this first parameter.
  AParametres.insert(AParametres.begin(), {"/opt/brevane/adminserveur", "FERMETUREAPPSOEURS"});
  TLigneDeCommande::DefinirParametres(AParametres);
  DefinirCodeSortieApplication(0);
  TObjetPossede<TFermetureEssai> LMode(Creer<TFermetureEssai>(AChemin, AEchec));
  LMode->Execute();
  return CodeSortieApplication();
}
}  // namespace

// The copy the cases start: it listens to the stop message named after its own path.
TEST(EnfantSoeur, DISABLED_Executer)
{
  const char* LComportement = std::getenv(cVariableComportement);
  const char* LPret = std::getenv(cVariablePret);
  if (LComportement == nullptr || LPret == nullptr)
    GTEST_SKIP() << "started by the sibling-closing cases only";
  TMessageInterProcessus LArret = EnregistrerMessageInterProcessus(CheminExecutableProcessus(), OIP_ArretDemande);
  TEcouteMessagesInterProcessus LEcoute;
  AutoriserMessagesInterProcessus(LEcoute, {LArret});
  ASSERT_EQ(LEcoute.Descripteurs().size(), 1u);
  // Written only after the listener is registered, because the parent takes this file as the
  // signal that requests can be sent.
  std::ofstream(LPret) << "1";
  const bool LObeit = std::string(LComportement) == "obeir";
  // At most 600 waits of 100 ms, about a minute, so a copy whose parent has died still ends, with
  // code 4.
  for (int i = 0; i < 600; ++i) {
    pollfd LAttente{LEcoute.Descripteurs().at(0), POLLIN, 0};
    ::poll(&LAttente, 1, 100);
    // Requests are read in both behaviours; "ignorer" drops them, which leaves the mode nothing
    // but a kill. _exit ends the copy at once with status 0, which the parent can tell from a
    // signal.
    for (const TDemandeInterProcessus& LDemande : LEcoute.LireDemandes())
      if (LObeit && LDemande.Numero == LArret.Numero)
        ::_exit(0);
  }
  ::_exit(4);
}

TEST_F(FermetureSoeursTest, SansAutreCopieCodeUn)
{
  // With no copy running, the mode gives 1 whether it closes or only searches, while the function
  // itself returns the bare count, 0.
  const std::string LChemin = Copie("seule");
  EXPECT_EQ(ExecuterMode(LChemin, {}), 1);
  EXPECT_EQ(ExecuterMode(LChemin, {"-RechercherUniquement"}), 1);
  EXPECT_EQ(FermerApplicationsSoeurs(LChemin, true), 0);
}

TEST_F(FermetureSoeursTest, RechercheSeuleCompteSansFermerPuisFermeture)
{
  const std::string LChemin = Copie("a");
  const std::string LAilleurs = Copie("b");
  pid_t LCopie = Lancer(LChemin, "obeir");
  pid_t LAutreDossier = Lancer(LAilleurs, "obeir");

  // Only searching: the copy of the same path is found, and left running.
  EXPECT_EQ(ExecuterMode(LChemin, {"-RechercherUniquement"}), 2);
  // The function counts one copy where the mode gave 2 just above: when searching, the mode's code
  // is one more than the count.
  EXPECT_EQ(FermerApplicationsSoeurs(LChemin, true), 1) << "the copy of another folder is not counted";
  EXPECT_TRUE(Tourne(LCopie));
  EXPECT_TRUE(Tourne(LAutreDossier));

  // After a successful closing the code is back to 1, the value also given when there was nothing
  // to close.
  EXPECT_EQ(ExecuterMode(LChemin, {}), 1);
  int LEtat = AttendreFin(LCopie, 5000);
  ASSERT_NE(LEtat, -1);
  EXPECT_TRUE(WIFEXITED(LEtat) && WEXITSTATUS(LEtat) == 0) << "the copy ended on the request, not killed";
  EXPECT_TRUE(Tourne(LAutreDossier));
  EXPECT_EQ(FermerApplicationsSoeurs(LChemin, true), 0) << "an ended copy is not counted";
}

// Linux paths distinguish case: a file whose path differs only by case is another program, though
// its copies listen to the same (lower-case) message name.
TEST_F(FermetureSoeursTest, CheminDifferantParLaCasseNiCompteNiArrete)
{
  const std::string LChemin = Copie("casse");
  const std::string LMajuscules = Copie("casse", "AdminServeur");
  pid_t LCopie = Lancer(LChemin, "obeir");
  pid_t LAutre = Lancer(LMajuscules, "obeir");
  EXPECT_EQ(FermerApplicationsSoeurs(LChemin, true), 1);
  // When closing, the result is again the number of copies concerned, here the one whose path
  // matches exactly.
  EXPECT_EQ(FermerApplicationsSoeurs(LChemin, false, 2000), 1);
  EXPECT_NE(AttendreFin(LCopie, 5000), -1);
  EXPECT_TRUE(Tourne(LAutre)) << "the copy of the other file got no request";
}

TEST_F(FermetureSoeursTest, CopieQuiIgnoreLaDemandeTueeApresLeDelai)
{
  const std::string LChemin = Copie("sourde");
  pid_t LCopie = Lancer(LChemin, "ignorer");
  // A steady clock is not moved by changes of the system time. Only a lower bound is checked: the
  // mode must leave the copy its full 400 ms, while a loaded machine may take longer.
  auto LDebut = std::chrono::steady_clock::now();
  EXPECT_EQ(FermerApplicationsSoeurs(LChemin, false, 400), 1);
  auto LDuree = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - LDebut).count();
  EXPECT_GE(LDuree, 400);
  int LEtat = AttendreFin(LCopie, 5000);
  ASSERT_NE(LEtat, -1);
  EXPECT_TRUE(WIFSIGNALED(LEtat) && WTERMSIG(LEtat) == SIGKILL);
}

TEST_F(FermetureSoeursTest, CodesDesEchecs)
{
  const std::string LChemin = Copie("echecs");
  struct TCas
  {
    int Echec;
    int Code;
    int StatutProcessus;  // what an installer reads: the low 8 bits
  };
  // The status is the code modulo 256: -500 + 512 = 12, -501 + 512 = 11 and -502 + 512 = 10.
  const TCas LCas[] = {{1, -500, 12}, {2, -501, 11}, {3, -502, 10}};
  for (const TCas& C : LCas) {
    int LCode = ExecuterMode(LChemin, {}, C.Echec);
    EXPECT_EQ(LCode, C.Code) << C.Echec;
    pid_t LEnfant = ::fork();
    // A real child exits with the code, so the truncation is the system's own and not an imitation
    // of it.
    if (LEnfant == 0)
      ::_exit(LCode);
    int LEtat = 0;
    ::waitpid(LEnfant, &LEtat, 0);
    EXPECT_EQ(WEXITSTATUS(LEtat), C.StatutProcessus) << C.Echec;
  }
}

namespace
{
// Records the wizard's calls instead of showing it.
class TDialoguesCertificatsEssai : public TObjetInterfacable, public IDialoguesCertificats
{
  VN_CLASSE(TDialoguesCertificatsEssai, TObjetInterfacable, IDialoguesCertificats)
public:
  void AssistantImportCertificat(void*, std::string_view ATitre, const IPtr<IMagasinCertificats>& ADestination, bool AOrdinateur) override
  {
    // Joins title, store and scope in one string, so a single comparison covers all three, a null
    // destination included.
    FAppels.push_back(std::string(ATitre) + (ADestination ? "|magasin" : "|sans magasin") + (AOrdinateur ? "|ordinateur" : "|utilisateur"));
  }
  void AfficherCertificat(const IPtr<ICertificat>&, void*) override { FAppels.push_back("AfficherCertificat"); }
  IPtr<ICertificat> SelectionnerCertificatDansMagasin(const IPtr<IMagasinCertificats>&, void*) override
  {
    FAppels.push_back("SelectionnerCertificatDansMagasin");
    return nullptr;
  }
  std::vector<std::string> FAppels;
};

class TImportCertificatEssai : public TApplicationImportCertificat
{
  VN_CLASSE(TImportCertificatEssai, TApplicationImportCertificat)
public:
  // The administrator answer is given by the case, so the result does not depend on the account
  // that runs the tests.
  explicit TImportCertificatEssai(bool AAdministrateur)
      : TApplicationImportCertificat(nullptr, nullptr, false), FAdministrateur(AAdministrateur)
  {}

protected:
  bool EstAdministrateur() override { return FAdministrateur; }

private:
  bool FAdministrateur;
};

void ScenarioImportCertificat(bool AAdministrateur, const std::vector<std::string>& AAttendus)
{
  char LModele[] = "/tmp/vn_import_certificat_XXXXXX";
  std::string LDossier = ::mkdtemp(LModele);
  // Both stores are moved to a temporary folder before the mode runs, so the real ones are left
  // alone and their creation can be observed.
  DefinirDossiersMagasinsCertificats(LDossier + "/ordinateur", LDossier + "/utilisateur");
  IPtr<TDialoguesCertificatsEssai> LDialogues(Creer<TDialoguesCertificatsEssai>());
  // Registered before Execute so that the mode finds this double as the wizard service. LDialogues
  // keeps its own reference for reading the calls afterwards.
  TSingletonDictionnaireExtensions::AjouterExtensions({IDialoguesCertificats::IID},
                                                      IPtr<IInterface>(static_cast<IDialoguesCertificats*>(LDialogues.get())));
  TMessagesInstalles LMessages;
  {
    TObjetPossede<TImportCertificatEssai> LApplication(Creer<TImportCertificatEssai>(AAdministrateur));
    // Without a form and without a quit message from elsewhere: the loop must end by itself.
    LApplication->Execute();
  }
  EXPECT_EQ(LDialogues->FAppels, AAttendus);
  EXPECT_EQ(Application->GetMainForm(), nullptr);
  EXPECT_TRUE(LMessages.Boites().empty()) << "no message in either case";
  // The folder did not exist beforehand, so its presence shows whether the machine's store was
  // opened.
  EXPECT_EQ(std::filesystem::exists(LDossier + "/ordinateur"), AAdministrateur) << "the machine's store opened for an administrator only";
  TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesCertificats::IID);
  DefinirDossiersMagasinsCertificats("", "");
  std::filesystem::remove_all(LDossier);
}
}  // namespace

TEST(ImportCertificat, AdministrateurAssistantDansLeMagasinMachinePuisFin)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { ScenarioImportCertificat(true, {"Import de certificats|magasin|ordinateur"}); });
}

TEST(ImportCertificat, AutreUtilisateurNiAssistantNiMessage)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { ScenarioImportCertificat(false, {}); });
}

namespace
{
// The import mode with the console's own wizard registered: a PKCS#12 file chosen and opened
// with its password goes to the machine's "MY" store, the user's store stays as it was.
void ScenarioImportParLAssistant(const char* AMotDePasse, size_t AAttendus)
{
  pki::TDossiersMagasins LDossiers;
  IPtr<ICertificat> LAutorite = pki::Autorite();
  pki::TDemande D;
  // A plain pointer: LAutorite must stay alive until the server certificate has been signed and
  // the file built.
  D.Emetteur = LAutorite.get();
  IPtr<ICertificat> LServeur = pki::Certificat(D);
  const std::string LFichier = LDossiers.Racine() + "/serveur.pfx";
  {
    std::vector<uint8_t> LOctets = pki::Pfx(*LServeur, "secret", "Serveur", {LAutorite.get()});
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the wizard reads it.
    std::ofstream(LFichier, std::ios::binary)
      .write(reinterpret_cast<const char*>(LOctets.data()), static_cast<std::streamsize>(LOctets.size()));
  }
  InscrireDialoguesCertificats();
  TMessagesInstalles LMessages;
  std::string LCaption, LDestination, LErreur;
  // Set up before Execute, which does not return while the dialog is open. The captions are copied
  // inside the callback, while the form still exists.
  PendantDialogueModal<TFicheAssistantImportCertificat>([&](TFicheAssistantImportCertificat* f) {
    LCaption = f->GetCaption();
    LDestination = f->LabelDestination()->GetCaption();
    f->EditFichier()->SetText(LFichier);
    f->EditMotDePasse()->SetText(AMotDePasse);
    if (f->Importer())
      f->SetModalResult(mrOk);
    LErreur = f->LabelErreur()->GetCaption();
  });
  {
    TObjetPossede<TImportCertificatEssai> LApplication(Creer<TImportCertificatEssai>(true));
    LApplication->Execute();
  }
  EXPECT_EQ("Import de certificats", LCaption);
  EXPECT_EQ("Les certificats seront placés dans le magasin « MY » de l'ordinateur.", LDestination);
  EXPECT_EQ(AAttendus ? "" : "Le mot de passe ne permet pas d'ouvrir le fichier « " + LFichier + " ».", LErreur);
  EXPECT_TRUE(LMessages.Boites().empty()) << "no missing-service error";
  // A successful import leaves two certificates, the server's and the authority packed with it; a
  // refused password leaves none, so no partial import is accepted.
  EXPECT_EQ(AAttendus, OuvrirMagasinCertificats("MY", true)->Certificats().size());
  EXPECT_FALSE(std::filesystem::exists(DossierMagasinsCertificats(false) + "/MY"));
  if (AAttendus) {
    // The store is opened anew and searched by SHA-1 fingerprint, which shows that the server
    // certificate was stored together with its private key.
    IPtr<ICertificat> LRelu = OuvrirMagasinCertificats("MY", true)->ChercherParEmpreinte(LServeur->Empreinte(HandleAlgoSha1));
    ASSERT_TRUE(LRelu);
    EXPECT_TRUE(LRelu->APourClePrivee());
  }
  RetirerDialoguesCertificats();
}
}  // namespace

TEST(ImportCertificat, AssistantDeLaConsoleImporteLePkcs12DansLeMagasinMachine)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { ScenarioImportParLAssistant("secret", 2); });
}

TEST(ImportCertificat, AssistantDeLaConsoleRefuseUnMauvaisMotDePasse)
{
  // The password differs from the right one by the case of its first letter alone, which is enough
  // for the file to be refused.
  VN_DANS_UN_ENFANT(bfHeadless, [] { ScenarioImportParLAssistant("Secret", 0); });
}
