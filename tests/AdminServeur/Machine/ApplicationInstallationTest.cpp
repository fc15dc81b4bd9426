// The installation step: the program itself run with the installer's command lines over a
// temporary machine folder, what it leaves there, and the texts of the files it writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AdminServeur/Machine/ApplicationInstallationAdmin.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Fondation/Mathematique.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Langues/ChangementDeLangue.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/Format.h"

// Runs the built console with the installer's command lines over a throwaway machine and compares
// its exit code, its output and what it leaves on disk and in the registry. TMachineEssai carries
// the state: its constructor points this process's environment at temporary folders, the console
// inherits that environment, and the tests read the results back through the same variables, so an
// instance must outlive its runs and checks. The later tests work without the program: they
// compare the names and texts of the generated files with references, read command lines in a
// child process through a subclass that installs nothing, and call the console's installation hook
// directly.
extern char** environ;

namespace
{
namespace fs = std::filesystem;

// build/<preset>/tests/<program> → build/<preset>/AdminServeur/adminserveur
std::string CheminConsole()
{
  // The path is worked out from the running test program, not the current folder, so the tests can
  // be started from anywhere. It is canonical, which matters where tests compare it with the path
  // the console records for itself.
  return (fs::canonical("/proc/self/exe").parent_path().parent_path() / "AdminServeur" / "adminserveur").string();
}

// Without VN_SOURCES the source root is taken as four levels above the test program: tests, the
// preset, build, then the root. A build folder placed elsewhere needs the variable.
fs::path CheminAttendu(const std::string& ANom)
{
  const char* LSources = std::getenv("VN_SOURCES");
  const fs::path LRacine =
    LSources ? fs::path(LSources) : fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path().parent_path();
  return LRacine / "tests" / "References" / "Machine" / ANom;
}

// Reads in binary so that line ends are compared byte for byte. A file that cannot be opened gives
// an empty string, so a missing reference shows up as a difference from the expected text and not
// as a separate error.
std::string Lire(const fs::path& AChemin)
{
  std::ifstream LFlux(AChemin, std::ios::binary);
  std::ostringstream L;
  L << LFlux.rdbuf();
  return L.str();
}

// The text compared with its reference file, where the program's path and its digest stand as
// @PROGRAMME@ and @EMPREINTE@. VN_REGENERER_ATTENDUS=1 writes the reference instead.
void ComparerAttendu(const std::string& ATexte, const std::string& ANom, const std::string& AProgramme = {})
{
  std::string LTexte = ATexte;
  // The empty-pattern guard matters because an empty search string is found at every position.
  // After a replacement the search resumes behind the inserted text, so a placeholder is not
  // scanned again.
  auto Remplacer = [&](const std::string& ADe, const std::string& APar) {
    for (size_t p = 0; !ADe.empty() && (p = LTexte.find(ADe, p)) != std::string::npos; p += APar.size())
      LTexte.replace(p, ADe.size(), APar);
  };
  // Both replacements make the text independent of where the build folder is: the path itself, and
  // the digest that changes with it.
  if (!AProgramme.empty()) {
    Remplacer(AProgramme, "@PROGRAMME@");
    // The digest is taken as the last eight characters of the generated base name, so this depends
    // on NomFichiersInstallation ending with it. If that name's form changes, the references no
    // longer match.
    const std::string LBase = NomFichiersInstallation(AProgramme);
    Remplacer(LBase.substr(LBase.size() - 8), "@EMPREINTE@");
  }
  const fs::path LChemin = CheminAttendu(ANom);
  // Regeneration still fails the test on purpose, so a run with the variable left set cannot pass
  // for a real comparison. Only the exact value 1 triggers it.
  if (const char* R = std::getenv("VN_REGENERER_ATTENDUS"); R && std::string(R) == "1") {
    std::ofstream(LChemin, std::ios::binary) << LTexte;
    ADD_FAILURE() << "référence réécrite : " << LChemin;
    return;
  }
  EXPECT_EQ(LTexte, Lire(LChemin)) << LChemin;
}

// Outcome of one console run. Code stays at -1 when the pipe could not be created, a value no exit
// status can take.
struct TResultat
{
  int Code = -1;
  std::string Sortie;
};

// The machine, the user's folders and the step's folders of one case, set in this process too
// (the registry read back here is the program's).
class TMachineEssai
{
public:
  // The order counts: the folders exist first, then the variables name them, and only then is the
  // registry opened, so that the key lands in the temporary machine. The two values written there
  // lead the installer to the temporary share and polkit folders in place of the system's.
  TMachineEssai()
  {
    std::string LModele = (fs::temp_directory_path() / "vn-installation-XXXXXX").string();
    FDossier = ::mkdtemp(LModele.data());
    for (const char* LSous : {"machine", "config", "donnees", "execution", "home", "share", "polkit"})
      fs::create_directories(FDossier + "/" + LSous);
    // The runtime directory named by XDG_RUNTIME_DIR has to be accessible to its owner alone, as
    // the XDG base directory rules ask.
    fs::permissions(FDossier + "/execution", fs::perms::owner_all);
    Definir(VariableDossierMachine, FDossier + "/machine");
    Definir("XDG_CONFIG_HOME", FDossier + "/config");
    Definir("XDG_DATA_HOME", FDossier + "/donnees");
    Definir("XDG_RUNTIME_DIR", FDossier + "/execution");
    Definir("HOME", FDossier + "/home");
    TClefRegistre LClef;
    EXPECT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefParametresInstallation, LClef), ERROR_SUCCESS);
    EXPECT_EQ(LClef.EcrireChaine(NomValeurPrefixeDonneesPartagees, Prefixe()), ERROR_SUCCESS);
    EXPECT_EQ(LClef.EcrireChaine(NomValeurDossierActionsPolkit, DossierPolkit()), ERROR_SUCCESS);
  }
  // Puts the environment back in reverse order, so that a variable set twice would end with its
  // oldest value. One that did not exist before is unset, not left empty.
  ~TMachineEssai()
  {
    for (auto It = FAvant.rbegin(); It != FAvant.rend(); ++It)
      It->second ? ::setenv(It->first.c_str(), It->second->c_str(), 1) : ::unsetenv(It->first.c_str());
    // The error-code form keeps a failed removal from throwing out of the destructor.
    std::error_code e;
    fs::remove_all(FDossier, e);
  }
  // Not copyable: a second instance would restore the environment and delete the same folder
  // again.
  TMachineEssai(const TMachineEssai&) = delete;
  TMachineEssai& operator=(const TMachineEssai&) = delete;

  std::string Prefixe() const { return FDossier + "/share"; }
  std::string DossierPolkit() const { return FDossier + "/polkit"; }
  // The folder shared by the machine's users, which the console creates itself. The constructor
  // makes only its parent, so its presence tells whether the step ran.
  std::string DossierCommun() const { return FDossier + "/machine/Varneth"; }

  // The machine's side closed to the user who runs the console: as root, the console runs as
  // "nobody", the user's folders handed to it; otherwise the machine's folders become read-only.
  void RetirerDroits()
  {
    // Remembered for Lancer, which changes user in the child. Call this after construction, since
    // the constructor still needs to write the registry, and before the first run.
    FSansDroits = true;
    // Root is not held back by permission bits, so read-only folders would prove nothing there;
    // another user is needed instead.
    if (::geteuid() == 0) {
      // mkdtemp creates the folder for its owner alone. The other user must be able to enter it to
      // reach the folders handed over, while machine, share and polkit stay root's.
      fs::permissions(
        FDossier, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
      for (const char* LSous : {"config", "donnees", "execution", "home"})
        for (const auto& F : fs::recursive_directory_iterator(FDossier + "/" + LSous))
          (void)::chown(F.path().c_str(), CUtilisateurSansDroits, CUtilisateurSansDroits);
      // The recursive iterator yields what is inside a folder but not the folder itself, hence
      // this second pass.
      for (const char* LSous : {"config", "donnees", "execution", "home"})
        (void)::chown((FDossier + "/" + LSous).c_str(), CUtilisateurSansDroits, CUtilisateurSansDroits);
    } else
      for (const char* LSous : {"machine", "share", "polkit"})
        fs::permissions(FDossier + "/" + LSous, fs::perms::owner_read | fs::perms::owner_exec);
  }

  // The console started with AArguments, without display; its output and error output together.
  TResultat Lancer(const std::vector<std::string>& AArguments) const
  {
    // The first entry is both the program to execute and its argv[0]; the caller gives only the
    // arguments that follow.
    std::vector<std::string> LLigne = {CheminConsole()};
    LLigne.insert(LLigne.end(), AArguments.begin(), AArguments.end());
    std::vector<std::string> LEnvironnement;
    // The display variables are left out so that a console that tries to open its window fails in
    // the same way on a desktop and on a build machine. The caller's ASAN_OPTIONS is dropped too,
    // as the replacement added below must be the only one.
    for (char** e = environ; *e; ++e) {
      const std::string_view V(*e);
      if (V.rfind("DISPLAY=", 0) != 0 && V.rfind("WAYLAND_DISPLAY=", 0) != 0 && V.rfind("ASAN_OPTIONS=", 0) != 0)
        LEnvironnement.emplace_back(V);
    }
    // The sanitizer's leak report would change the code that the cases read.
    LEnvironnement.push_back("ASAN_OPTIONS=detect_leaks=0");
    // execve wants arrays of pointers ended by a null one. The pointers refer to the strings
    // passed in, so the parameter is a reference and both vectors must stay alive and unchanged
    // until the exec.
    auto PourExec = [](std::vector<std::string>& A) {
      std::vector<char*> P;
      for (std::string& S : A)
        P.push_back(S.data());
      P.push_back(nullptr);
      return P;
    };
    // Built before the fork so that the child has no memory to allocate: between fork and exec it
    // makes only system calls.
    std::vector<char*> LArgv = PourExec(LLigne), LEnvp = PourExec(LEnvironnement);
    // Both ends close on exec. The copies made by dup2 do not carry that flag, so the console
    // keeps just its standard output and error output, and end of file comes once they are closed.
    int LTube[2];
    if (::pipe2(LTube, O_CLOEXEC) != 0)
      return {};
    const pid_t LPid = ::fork();
    const bool LChangerUtilisateur = FSansDroits && ::geteuid() == 0;
    // In the child, groups go first and the user last: after setuid the process would no longer
    // have the right to change its groups. Exit code 126 means that the change of user failed, 127
    // that the program could not be executed, so neither passes for a code of the console.
    if (LPid == 0) {
      if (LChangerUtilisateur &&
          (::setgroups(0, nullptr) != 0 || ::setgid(CUtilisateurSansDroits) != 0 || ::setuid(CUtilisateurSansDroits) != 0))
        ::_exit(126);
      ::dup2(LTube[1], STDOUT_FILENO);
      ::dup2(LTube[1], STDERR_FILENO);
      // Standard input reads as empty, so a console that asks for something gets end of file and
      // does not wait.
      const int LNul = ::open("/dev/null", O_RDONLY);
      ::dup2(LNul, STDIN_FILENO);
      ::execve(LArgv[0], LArgv.data(), LEnvp.data());
      ::_exit(127);
    }
    ::close(LTube[1]);
    TResultat R;
    // A step that hangs fails the case instead of holding the suite.
    const auto LFin = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // Output is drained while the console runs. Waiting for its end first could block both sides
    // once the pipe is full.
    char LTampon[4096];
    for (;;) {
      pollfd LAttente{LTube[0], POLLIN, 0};
      // The one-second timeout brings the loop back to the deadline even when the console writes
      // nothing.
      if (::poll(&LAttente, 1, 1000) > 0) {
        // Zero means that the last writing end is closed. This is reached only because the parent
        // closed its own copy after the fork.
        const ssize_t n = ::read(LTube[0], LTampon, sizeof(LTampon));
        if (n <= 0)
          break;
        R.Sortie.append(LTampon, static_cast<size_t>(n));
      } else if (std::chrono::steady_clock::now() > LFin) {
        ::kill(LPid, SIGKILL);
        break;
      }
    }
    ::close(LTube[0]);
    // The child is collected after a kill too, so no zombie remains and the status is the real
    // one.
    int LStatut = 0;
    ::waitpid(LPid, &LStatut, 0);
    // A death by signal is given as the shell does, 128 plus the signal number: a console killed
    // at the deadline gives 128 + 9 = 137, which no case expects.
    R.Code = WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : 128 + WTERMSIG(LStatut);
    return R;
  }

  // The files of a folder (names), empty when it is missing.
  static std::vector<std::string> Fichiers(const std::string& ADossier, const std::string& AExtension)
  {
    // The extension is compared with its dot, as in ".desktop". The error-code form of the
    // iterator makes a missing folder an empty loop instead of an exception, and the order of the
    // names is that of the file system.
    std::vector<std::string> L;
    std::error_code e;
    for (const auto& F : fs::directory_iterator(ADossier, e))
      if (F.path().extension() == AExtension)
        L.push_back(F.path().filename().string());
    return L;
  }
  std::vector<std::string> EntreesBureau() const { return Fichiers(Prefixe() + "/applications", ".desktop"); }
  std::vector<std::string> ActionsPolkit() const { return Fichiers(DossierPolkit(), ".policy"); }
  static std::vector<std::string> SourcesJournal()
  {
    // Static, yet it reads the registry that the environment designates at that moment, so an
    // instance must be alive. A key that was never created gives an empty list, as a machine
    // without sources does.
    TClefRegistre LClef;
    std::vector<std::string> LNoms;
    if (TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefSourcesJournalEvenements, false, LClef) == ERROR_SUCCESS)
      (void)LClef.NomsSousClefs(LNoms);
    return LNoms;
  }

private:
  void Definir(const char* ANom, const std::string& AValeur)
  {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. An
    // absent value is kept apart from an empty one for the destructor's sake.
    const char* LAvant = ::getenv(ANom);
    FAvant.emplace_back(ANom, LAvant ? std::optional<std::string>(LAvant) : std::nullopt);
    ::setenv(ANom, AValeur.c_str(), 1);
  }
  // Serves as both user and group number when root gives up its rights.
  static constexpr uid_t CUtilisateurSansDroits = 65534;
  std::string FDossier;
  // Previous values in the order they were replaced; the destructor walks it backwards.
  std::vector<std::pair<std::string, std::optional<std::string>>> FAvant;
  bool FSansDroits = false;
};

// An empty piece is found in every text, so cases that expect no particular message can leave
// theirs empty.
bool Contient(const std::string& ATexte, const std::string& AMorceau) { return ATexte.find(AMorceau) != std::string::npos; }

// Each case gives the command lines, the code and the traces expected. The server kind prints the
// firewall line but creates no common folder, the admin kind does the opposite, and the standard
// kind does both. With --serveur and --admin together the server kind wins, whence false then true
// in that row.
TEST(ProgrammeInstallation, LignesDeCommandeDeLInstallateur)
{
  ASSERT_TRUE(fs::exists(CheminConsole())) << CheminConsole();
  const std::string LPareFeu = "Pare-feu : aucune règle n'est ajoutée";
  struct TCas
  {
    const char* Cas;
    // Run in order on one fresh machine; the last one's code and output are checked.
    std::vector<std::vector<std::string>> Lignes;
    int Code;
    std::string Message;
    // DossierCommun stands for the marker file inside the folder, and Bureau covers the polkit
    // action as well as the desktop entry. In the --service row all four are true although the
    // code is 70, since the error comes after the steps.
    bool DossierCommun, PareFeu, Bureau, Journal;
  } LCas[] = {
    {"INSTALL, sans regard à la casse", {{"INSTALL"}}, 0, "", true, true, true, true},
    {"serveur et admin : installation serveur", {{"install", "--serveur", "--admin"}}, 0, "", false, true, true, true},
    {"admin", {{"install", "--admin"}}, 0, "", true, false, true, true},
    {"admin sous la forme /-admin", {{"install", "/-admin"}}, 0, "", true, false, true, true},
    {"deux installations", {{"install"}, {"install"}}, 0, "", true, true, true, true},
    {"service : toutes les étapes puis 70",
     {{"install", "--service"}},
     70,
     "Échec - [Exception] Option --service non supportée",
     true,
     true,
     true,
     true},
    {"langue qui n'est pas un nombre",
     {{"install", "--lang", "abc"}},
     64,
     "Échec à l'initialisation - [EConvertError]",
     false,
     false,
     false,
     false},
    {"désinstallation sur une machine vierge", {{"uninstall"}}, 0, "", false, false, false, false},
    // The common folder and its marker stay: what the users and services put there is theirs.
    {"installation puis désinstallation", {{"install"}, {"Uninstall"}}, 0, "", true, false, false, false},
    // "-install" is not the installer's first parameter: the console starts, and without display says so.
    {"-install", {{"-install"}}, 1, "La console ne peut pas s'afficher", false, false, false, false},
  };
  // The machine is built inside the loop, so nothing that one case installs can be counted in the
  // next.
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Cas);
    TMachineEssai LMachine;
    // Overwritten by each line, so only the last output is examined. For the installation followed
    // by a removal, the firewall line printed by the first run is gone and false is expected.
    TResultat R;
    for (const std::vector<std::string>& L : C.Lignes)
      R = LMachine.Lancer(L);
    EXPECT_EQ(R.Code, C.Code) << R.Sortie;
    EXPECT_TRUE(Contient(R.Sortie, C.Message)) << R.Sortie;
    EXPECT_EQ(Contient(R.Sortie, LPareFeu), C.PareFeu) << R.Sortie;
    EXPECT_EQ(fs::exists(LMachine.DossierCommun() + "/install.txt"), C.DossierCommun);
    // One of each, however often the step ran.
    EXPECT_EQ(LMachine.EntreesBureau().size(), C.Bureau ? 1u : 0u);
    EXPECT_EQ(LMachine.ActionsPolkit().size(), C.Bureau ? 1u : 0u);
    EXPECT_EQ(LMachine.SourcesJournal().size(), C.Journal ? 1u : 0u);
    // These machines are writable, so a skipped step is a failure even when the exit code is 0.
    EXPECT_FALSE(Contient(R.Sortie, "étape ignorée")) << R.Sortie;
  }
}

// Without the machine's rights: the common folder's failure ends the installation with 70; the
// other steps are said to be skipped and the installation goes on.
TEST(ProgrammeInstallation, SansLesDroitsDeLaMachine)
{
  // Common part of the skipped-step messages, up to the parenthesis; the reason that follows
  // depends on the system and is not compared.
  const std::string LIgnoree = " : étape ignorée (";
  const struct
  {
    std::vector<std::string> Ligne;
    int Code;
    std::vector<std::string> Messages;
  } LCas[] = {
    {{"install"}, 70, {"Échec - [Exception] Impossible de préparer le dossier commun"}},
    {{"install", "--serveur"},
     0,
     {"Source du journal d'événements" + LIgnoree, "Entrée de bureau et types de fichiers" + LIgnoree,
      "Action polkit de la configuration de la machine" + LIgnoree}},
    {{"uninstall"}, 0, {}},
  };
  // The server installation ends with 0 because it has no common folder to prepare, the one step
  // whose failure is fatal. The removal ends with 0 too: there is nothing to take away.
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Ligne.back());
    TMachineEssai LMachine;
    LMachine.RetirerDroits();
    const TResultat R = LMachine.Lancer(C.Ligne);
    EXPECT_EQ(R.Code, C.Code) << R.Sortie;
    for (const std::string& M : C.Messages)
      EXPECT_TRUE(Contient(R.Sortie, M)) << M << "\n" << R.Sortie;
    // Checked in all three cases: no half-made folder, desktop entry or action may remain.
    EXPECT_FALSE(fs::exists(LMachine.DossierCommun()));
    EXPECT_TRUE(LMachine.EntreesBureau().empty());
    EXPECT_TRUE(LMachine.ActionsPolkit().empty());
  }
}

TEST(ProgrammeInstallation, DossierCommunOuvertATousChacunGardantSesFichiers)
{
  TMachineEssai LMachine;
  // The admin kind is enough here, since it creates the common folder too.
  const TResultat R = LMachine.Lancer({"install", "--admin"});
  ASSERT_EQ(R.Code, 0) << R.Sortie;
  struct stat LEtat
  {};
  ASSERT_EQ(::stat(LMachine.DossierCommun().c_str(), &LEtat), 0);
  // The mask drops the file type bits. 01777 lets every user create files, and the sticky bit
  // keeps users from deleting or renaming those of others.
  EXPECT_EQ(LEtat.st_mode & 07777, 01777u);
  ASSERT_EQ(::stat((LMachine.DossierCommun() + "/install.txt").c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 07777, 0644u);
  EXPECT_EQ(LEtat.st_size, 0);
  // Its parent is the machine folder, left as it was.
  ASSERT_EQ(::stat((LMachine.DossierCommun() + "/..").c_str(), &LEtat), 0);
  // 0022 selects the write bits of group and others: opening the common folder to all must not
  // open the folder above it.
  EXPECT_EQ(LEtat.st_mode & 0022, 0u);
}

TEST(ProgrammeInstallation, LangueDInstallationPourLaMachineEtEffaceeALaDesinstallation)
{
  TMachineEssai LMachine;
  // Languages are recorded by executable path, so this must be the very path under which the
  // console sees itself.
  const std::string LConsole = CheminConsole();
  // A choice of the user's left from before is replaced by the installation's.
  EnregistrerLangueExecutable(false, LConsole, 1033);
  // And the value of a copy that is gone is purged at the removal.
  EnregistrerLangueExecutable(true, "/opt/disparu/adminserveur", 1033);
  TResultat R = LMachine.Lancer({"install", "--lang", "1036"});
  ASSERT_EQ(R.Code, 0) << R.Sortie;
  // Starts at zero, so the value checked below can only come from the registry.
  uint16_t LLangue = 0;
  EXPECT_TRUE(LireLangueExecutable(true, LConsole, LLangue));
  EXPECT_EQ(LLangue, 1036);
  // The user's own value must be gone, not just different from the new one.
  EXPECT_FALSE(LireLangueExecutable(false, LConsole, LLangue));
  // Installing leaves the entry of the missing copy alone; the checks after the removal show that
  // the purge belongs to that step.
  EXPECT_TRUE(LireLangueExecutable(true, "/opt/disparu/adminserveur", LLangue));
  R = LMachine.Lancer({"uninstall"});
  ASSERT_EQ(R.Code, 0) << R.Sortie;
  EXPECT_FALSE(LireLangueExecutable(true, LConsole, LLangue));
  EXPECT_FALSE(LireLangueExecutable(true, "/opt/disparu/adminserveur", LLangue));
}

TEST(ProgrammeInstallation, FichiersDuBureauEtDePolkitEtSourceDuJournal)
{
  TMachineEssai LMachine;
  const std::string LConsole = CheminConsole();
  const TResultat R = LMachine.Lancer({"install"});
  ASSERT_EQ(R.Code, 0) << R.Sortie;
  // Derived from the console's path, as the console does on its side, so the file can be found
  // without listing the folder.
  const std::string LBase = NomFichiersInstallation(LConsole);
  ComparerAttendu(Lire(LMachine.Prefixe() + "/applications/" + LBase + ".desktop"), "Installation.desktop.attendu", LConsole);
  ComparerAttendu(Lire(LMachine.DossierPolkit() + "/" + IdentifiantActionPolkit(LConsole) + ".policy"), "Installation.policy.attendu",
                  LConsole);
  const std::vector<std::string> LSources = TMachineEssai::SourcesJournal();
  ASSERT_EQ(LSources.size(), 1u);
  // Only the start is compared, because the rest of the source name follows the installed version.
  EXPECT_EQ(LSources[0].rfind("adminserveur ", 0), 0u) << LSources[0];
  TClefRegistre LClef;
  // The name is appended directly, so the constant must already end with its separator.
  ASSERT_EQ(TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefSourcesJournalEvenements + LSources[0], false, LClef), ERROR_SUCCESS);
  std::string LFichier;
  uint32_t LTypes = 0;
  EXPECT_EQ(LClef.LireChaine("EventMessageFile", LFichier), ERROR_SUCCESS);
  EXPECT_EQ(LFichier, LConsole);
  EXPECT_EQ(LClef.LireEntier32("TypesSupported", LTypes), ERROR_SUCCESS);
  EXPECT_EQ(LTypes, 7u);
  // The console opens no file type of its own: no package of types.
  EXPECT_FALSE(fs::exists(LMachine.Prefixe() + "/mime/packages/" + LBase + ".xml"));
}

TEST(TextesInstallation, NomsDeLaRegleEtDeLaSource)
{
  // The HTTP server has a fixed rule name, whatever its folder. The others carry a checksum of
  // their full path, so two copies installed in different folders get different rules. The
  // extension goes from the name but not from the checksum: serveur.bin gives "serveur".
  const struct
  {
    std::string Exe;
    TypeGenreApplicationVarne Genre;
    std::string Regle;
  } LCas[] = {
    {"/opt/brevane/bin/serveurhttp", GAI_ServeurHttp, "serveurhttp (http.sys)"},
    {"/opt/brevane/bin/adminserveur", GAI_AdminServeurDonnees,
     Format("adminserveur (%x)", {TMethodesMathematique::Crc32_Old("/opt/brevane/bin/adminserveur")})},
    {"/opt/brevane/bin/serveur.bin", GAI_ServeurDonnees,
     Format("serveur (%x)", {TMethodesMathematique::Crc32_Old("/opt/brevane/bin/serveur.bin")})},
  };
  // The search for small letters starts at the parenthesis, as the program's name before it is
  // full of them. The fixed "(http.sys)" contains none from a to f, so that row passes the same
  // check.
  for (const auto& C : LCas) {
    EXPECT_EQ(NomRegleParefeu(C.Exe, C.Genre), C.Regle) << C.Exe;
    // Hexadecimal in capitals.
    EXPECT_EQ(NomRegleParefeu(C.Exe, C.Genre).find_first_of("abcdef", C.Regle.find('(')), std::string::npos) << C.Exe;
  }
  EXPECT_EQ(NomSourceJournalInstallation("/opt/brevane/bin/adminserveur", "2024"), "adminserveur 2024");
  // The capitals of AdminServeur become small letters, and the space in the folder's name does not
  // reach the prefix.
  EXPECT_EQ(NomFichiersInstallation("/opt/Brevane 2024/bin/AdminServeur").rfind("varneth-adminserveur-", 0), 0u);
}

// The files of the file types, for a program that opens some (the console itself opens none).
TEST(TextesInstallation, EntreesEtPaquetDesTypesDeFichiers)
{
  // The first type has an empty first field and the second a filled one, so both forms are
  // covered. The second label holds <, > and &, which must be escaped in the XML package.
  const std::vector<Type_AssociationExtension> LTypes = {
    {"", ".bvn", "Brevane.Base", "Base de données BREVANE"},
    {"archive", ".arch", "Brevane Archive", "Archive de base <BREVANE> & sauvegarde"},
  };
  ComparerAttendu(TextePaquetMime(LTypes), "InstallationTypes.xml.attendu");
  // The space, the dollar sign and the quotes all need quoting or escaping in the Exec line of a
  // desktop entry. No program is passed to the comparison, so the reference shows the path as
  // written.
  const std::string LExe = "/opt/Brevane 2024/bin/admin$erveur \"copie\"";
  ComparerAttendu(TexteEntreeBureauAssociation(LExe, "Administration BREVANE", LTypes[0]) +
                    TexteEntreeBureauAssociation(LExe, "Administration BREVANE", LTypes[1]),
                  "InstallationTypes.desktop.attendu");
}

IPtr<IInformationApplication> InformationApplicationEssai()
{
  return IPtr<IInformationApplication>(Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees,
                                                                      TypeVersion{2024, 1, 2, 0}, TypePlateforme{}, FRANCE, seAucune));
}

// The parameters as the step reads them, in this process (the program's own start is above).
class TInstallationLue : public TApplicationInstallation
{
  VN_CLASSE(TInstallationLue, TApplicationInstallation)
public:
  using TApplicationInstallation::TApplicationInstallation;
  // Collects what the step would have printed, for EcartsLecture to inspect.
  std::vector<std::string> Lignes;

protected:
  // Left empty so that Execute goes through the reading of the parameters without installing or
  // removing anything.
  void Executer() override {}
  void EcrireLigne(const std::string& ALigne) override { Lignes.push_back(ALigne); }
};

// One command line and what must be read from it. On a code other than 0 the operation, kind,
// language and service are not compared, so those columns are mere fillers; Ligne serves only
// then, as the start of the single line expected.
struct TCasLecture
{
  std::vector<std::string> Parametres;
  int Code;
  TypeOperationInstallation Type;
  TypeGenreInstallation Genre;
  uint16_t Langue;
  bool Service;
  std::string Ligne;
};

// What differs from the case, empty when nothing. The application object ends the process's
// application services: each case runs in a child of its own.
std::string EcartsLecture(const TCasLecture& C)
{
  // The program's path comes first, as in a real command line, so that the case's first parameter
  // stands where the operation is looked for.
  std::vector<std::string> LLigne = {"/opt/brevane/bin/adminserveur"};
  LLigne.insert(LLigne.end(), C.Parametres.begin(), C.Parametres.end());
  TLigneDeCommande::DefinirParametres(LLigne);
  // The exit code belongs to the whole process, so it is reset before the run; otherwise a
  // leftover value could be taken for this one's.
  DefinirCodeSortieApplication(0);
  TObjetPossede<TInstallationLue> LMode(Creer<TInstallationLue>(InformationApplicationEssai()));
  LMode->Execute();
  std::string LEcarts;
  // Gathers the differences instead of stopping at the first, so one failing child reports
  // everything at once.
  auto Verifier = [&](bool AVrai, const std::string& AQuoi) {
    if (!AVrai)
      LEcarts += AQuoi + "; ";
  };
  Verifier(CodeSortieApplication() == C.Code, "code " + std::to_string(CodeSortieApplication()));
  // A reading that succeeds must also print nothing, hence the check that no line was collected.
  if (C.Code == 0) {
    Verifier(LMode->GetType() == C.Type, "opération");
    Verifier(LMode->GetTypeInstallation() == C.Genre, "genre");
    Verifier(LMode->GetLanguage() == C.Langue, "langue " + std::to_string(LMode->GetLanguage()));
    Verifier(LMode->GetInstallService() == C.Service, "service");
    Verifier(LMode->Lignes.empty(), "lignes " + ::testing::PrintToString(LMode->Lignes));
  } else
    Verifier(LMode->Lignes.size() == 1 && LMode->Lignes[0].rfind(C.Ligne, 0) == 0, "lignes " + ::testing::PrintToString(LMode->Lignes));
  return LEcarts;
}

TEST(ApplicationInstallationDeathTest, LectureDeLaLigneDeCommande)
{
  // In the second row the operation is recognised whatever its case, and /-service counts as
  // --service. In the third, the bare -- ends the switches, so the --serveur behind it is ignored
  // and the kind stays admin. 70000 is refused because a language number must fit in 16 bits,
  // 65535 at most.
  const TCasLecture LCas[] = {
    {{"install"}, 0, OI_Installation, GI_Standard, 0, false, ""},
    {{"UnInstall", "--serveur", "--lang", "1033", "/-service"}, 0, OI_Desinstallation, GI_Serveur, 1033, true, ""},
    {{"install", "--admin", "--", "--serveur"}, 0, OI_Installation, GI_Admin, 0, false, ""},
    // Switches are case-sensitive, and a single hyphen is another switch.
    {{"install", "--Admin", "-admin"}, 0, OI_Installation, GI_Standard, 0, false, ""},
    {{"-install"}, 64, OI_Installation, GI_Standard, 0, false, "Échec à l'initialisation - [Exception] Paramètre non géré -install"},
    {{"installer"}, 64, OI_Installation, GI_Standard, 0, false, "Échec à l'initialisation - [Exception] Paramètre non géré installer"},
    {{"install", "--lang"}, 64, OI_Installation, GI_Standard, 0, false, "Échec à l'initialisation - [EConvertError]"},
    {{"install", "--lang", "70000"},
     64,
     OI_Installation,
     GI_Standard,
     0,
     false,
     "Échec à l'initialisation - [EConvertError] Le numéro de langue « 70000 » n'est pas un numéro de langue correct."},
  };
  for (const TCasLecture& C : LCas) {
    SCOPED_TRACE(::testing::PrintToString(C.Parametres));
    // The machine is created inside the child, so the parent's environment is untouched. The
    // verdict travels through the exit code, and the differences go to the error output, flushed
    // first because _Exit does not do it.
    EXPECT_EXIT(
      {
        TMachineEssai LMachine;
        const std::string LEcarts = EcartsLecture(C);
        std::fprintf(stderr, "%s\n", LEcarts.c_str());
        std::fflush(stderr);
        std::_Exit(LEcarts.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  }
}
}  // namespace

namespace
{
// The console's own step over the settings of a temporary machine folder.
TEST(CrochetInstallationAdmin, SeuleLInstallationStandardActiveLaListe)
{
  // Must come first: the settings read and written below are located through the variables it
  // sets.
  TMachineEssai LMachine;
  TLigneDeCommande::DefinirParametres({"/opt/brevane/adminserveur"});
  IPtr<IInformationApplication> LInfo(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1}, win64, FRANCE, seAucune));
  IPtr<IDossierSpecial> LDossiers(Creer<TDossierSpecial>(LInfo, nullptr, nullptr));
  // Builds the settings and the list anew at each call, so EstActive answers from what was saved
  // and not from an object still in memory.
  auto Liste = [&] {
    IPtr<IPersistanceParametresApplicatifPartages> LParametres = TPersistanceParametresApplicatif::CreateExe(LInfo, LDossiers);
    return IPtr<TListeServeursAdministresADistance>(
      Creer<TListeServeursAdministresADistance>(IPtr<IPersistanceParametresApplicatif>(LParametres), nullptr, std::vector<uint16_t>{}));
  };
  // Without this starting point, the check after the server and admin kinds would prove nothing.
  ASSERT_FALSE(Liste()->EstActive());
  CrochetInstallationAdmin(GI_Serveur, LInfo, LDossiers);
  CrochetInstallationAdmin(GI_Admin, LInfo, LDossiers);
  EXPECT_FALSE(Liste()->EstActive());
  CrochetInstallationAdmin(GI_Standard, LInfo, LDossiers);
  EXPECT_TRUE(Liste()->EstActive()) << "saved, read back";
  // A list made inactive later stays so for the other kinds.
  Liste()->SetActive(false);
  // The standard kind is not tried again here: it is the one that activates the list, so only
  // another kind can show that a later choice is kept.
  CrochetInstallationAdmin(GI_Admin, LInfo, LDossiers);
  EXPECT_FALSE(Liste()->EstActive());
  // The command line is shared by the whole process, so it is emptied for the tests that follow.
  TLigneDeCommande::DefinirParametres({});
}
}  // namespace
