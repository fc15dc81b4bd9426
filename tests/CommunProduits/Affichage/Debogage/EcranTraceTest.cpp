// The trace window and its displayer: which program compares, when the comparison is offered,
// what the two files hold, what a program that cannot start gives, and that the files never
// outlive the window.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "CommunProduits/Affichage/Debogage/VnEcranTrace.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "Plateforme/Registre/Registre.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Opened in binary so that the bytes come back untouched, which the byte order mark checks below
// depend on. A file that cannot be opened also gives an empty string, so only Existe tells a
// missing file from an empty one.
std::string LireFichier(const std::string& AChemin)
{
  std::ifstream LFlux(AChemin, std::ios::binary);
  std::ostringstream LTexte;
  LTexte << LFlux.rdbuf();
  return LTexte.str();
}

bool Existe(const std::string& AChemin) { return access(AChemin.c_str(), F_OK) == 0; }

// A private configuration folder (the user's registry) and a PATH of its own, put back after.
class EnvironnementEssai
{
public:
  EnvironnementEssai()
  {
    // mkdtemp writes the chosen name over the X characters, so the template has to be a writable
    // array and not a pointer to a literal.
    char LModele[] = "/tmp/vn-ecrantrace-XXXXXX";
    FDossier = mkdtemp(LModele);
    // Both values are copied before the setenv calls, which may invalidate the pointer getenv
    // returned. A variable that was not set is kept as nullopt, so that the destructor removes it
    // again and does not leave it set to an empty string.
    for (const char* LNom : {"XDG_CONFIG_HOME", "PATH"}) {
      const char* LValeur = std::getenv(LNom);
      FAnciens.emplace_back(LNom, LValeur ? std::optional<std::string>(LValeur) : std::nullopt);
    }
    setenv("XDG_CONFIG_HOME", (FDossier + "/config").c_str(), 1);
    mkdir((FDossier + "/bin").c_str(), 0700);
    // PATH holds this one folder and nothing else, so a meld or kdiff3 installed on the machine
    // cannot change the result of a case.
    setenv("PATH", (FDossier + "/bin").c_str(), 1);
  }
  ~EnvironnementEssai()
  {
    // The variables go back before the folder is removed: the shell started below finds rm through
    // PATH, and the test PATH does not contain it.
    for (const auto& [LNom, LValeur] : FAnciens)
      LValeur ? setenv(LNom.c_str(), LValeur->c_str(), 1) : unsetenv(LNom.c_str());
    std::string LCommande = "rm -rf '" + FDossier + "'";
    (void)std::system(LCommande.c_str());
  }
  // Puts an executable stub in the PATH's folder and returns its full path. The temporary stream
  // closes at the end of its statement, so the file is complete before chmod makes it executable.
  std::string Programme(const std::string& ANom)
  {
    const std::string LChemin = FDossier + "/bin/" + ANom;
    std::ofstream(LChemin) << "#!/bin/sh\n";
    chmod(LChemin.c_str(), 0700);
    return LChemin;
  }
  std::string FDossier;

private:
  std::vector<std::pair<std::string, std::optional<std::string>>> FAnciens;
};

class EcranTraceTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    Application->SetMainForm(FFiche);
    FFiche->Show();
    Application->OnException = TExceptionEvent(this, &EcranTraceTest::SurErreur);
  }
  // Undoes SetUp in reverse: the handler goes first because it points at this fixture, then the
  // trace windows a test left open, then the main form, which the base class's TearDown must no
  // longer find registered. Fenetres returns its own vector, so freeing windows does not disturb
  // the loop.
  void TearDown() override
  {
    Application->OnException = {};
    for (TFicheTrace* f : Fenetres())
      f->Free();
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  void SurErreur(TObject*, const std::exception& E) { FErreurs.push_back(E.what()); }

  // The trace windows open now, the first opened first.
  static std::vector<TFicheTrace*> Fenetres()
  {
    std::vector<TFicheTrace*> L;
    // A window already being destroyed may still be listed by Screen; it is skipped so that it is
    // neither counted nor freed a second time.
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (auto* f = dynamic_cast<TFicheTrace*>(Screen->Forms(i)); f && !f->EnDestruction())
        L.push_back(f);
    return L;
  }
  // Builds a displayer whose launcher only records the program and its arguments in FLancements,
  // so clicking Comparer starts no process. The lambda captures the fixture, so the displayer must
  // not launch anything after the test ends.
  IPtr<TAfficheurTraceFicheTrace> Afficheur(TOutilComparaison AOutil)
  {
    auto LAfficheur = IPtr<TAfficheurTraceFicheTrace>(Creer<TAfficheurTraceFicheTrace>("Serveur démo", std::move(AOutil)));
    LAfficheur->SetLanceur([this](const std::string& AExecutable, const std::vector<std::string>& AArguments) {
      FLancements.push_back({AExecutable, AArguments});
    });
    return LAfficheur;
  }
  std::vector<std::string> FErreurs;
  std::vector<std::pair<std::string, std::vector<std::string>>> FLancements;
};

// %1 and %2 stand for the old and new files, %3 and %4 for their titles. "%3|%4" puts two markers
// in one argument, to show that replacement happens inside an argument and does not split it.
const TOutilComparaison OutilEssai{"/opt/diff/comparer", {"--titres", "%3|%4", "%1", "%2"}};
}  // namespace

// ---- The diff program ---------------------------------------------------------------------

TEST(OutilComparaisonTest, LeReglageDAbordPuisMeldPuisKdiff3SurLeChemin)
{
  struct Cas
  {
    const char* Nom;
    std::vector<std::string> Programmes;  // put on the PATH
    std::vector<std::string> Reglage;  // Executable, then Arguments (a list) when given
    const char* ArgumentsTexte;  // Arguments as one string, when given
    std::string Executable;  // expected, relative to the PATH's folder when it starts with "bin/"
    std::vector<std::string> Arguments;
  };
  // In the meld case kdiff3 is created first, so the result cannot come from creation order. As a
  // list, "%1 et %2" stays one argument; as text, " -a  %1 %2" is cut at the blanks into three,
  // with no empty argument from the leading or doubled blank. A setting without arguments falls
  // back to %1 and %2.
  const std::vector<Cas> LCas = {
    {"rien", {}, {}, nullptr, "", {}},
    {"kdiff3 seul", {"kdiff3"}, {}, nullptr, "bin/kdiff3", {"--L1", "%3", "--L2", "%4", "%1", "%2"}},
    {"meld avant kdiff3", {"kdiff3", "meld"}, {}, nullptr, "bin/meld", {"--label", "%3", "--label", "%4", "%1", "%2"}},
    {"reglage en liste", {"meld"}, {"/opt/x/diff", "-a", "%1 et %2"}, nullptr, "/opt/x/diff", {"-a", "%1 et %2"}},
    {"reglage en texte", {"meld"}, {"/opt/x/diff"}, " -a  %1 %2", "/opt/x/diff", {"-a", "%1", "%2"}},
    {"reglage sans arguments", {}, {"diff"}, nullptr, "diff", {"%1", "%2"}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // One environment per case: the registry key written for one case lies in a folder removed
    // before the next. Its destructor also runs when an ASSERT leaves the test early.
    EnvironnementEssai LEnv;
    for (const std::string& p : c.Programmes)
      LEnv.Programme(p);
    if (!c.Reglage.empty()) {
      TClefRegistre LClef;
      ASSERT_EQ(TClefRegistre::Creer(HKEY_CURRENT_USER, "Software\\Varneth\\OutilComparaison", LClef), ERROR_SUCCESS);
      ASSERT_EQ(LClef.EcrireChaine("Executable", c.Reglage[0]), ERROR_SUCCESS);
      if (c.Reglage.size() > 1) {
        ASSERT_EQ(LClef.EcrireListeChaines("Arguments", {c.Reglage.begin() + 1, c.Reglage.end()}), ERROR_SUCCESS);
      }
      if (c.ArgumentsTexte) {
        ASSERT_EQ(LClef.EcrireChaine("Arguments", c.ArgumentsTexte), ERROR_SUCCESS);
      }
    }
    const TOutilComparaison LOutil = LireOutilComparaison();
    // "bin/meld" is expected as the full path inside the test folder, while "/opt/x/diff" and
    // "diff" come from the setting and must come back exactly as written.
    const std::string LAttendu = c.Executable.rfind("bin/", 0) == 0 ? LEnv.FDossier + "/" + c.Executable : c.Executable;
    EXPECT_EQ(LOutil.Executable, LAttendu);
    EXPECT_EQ(LOutil.Arguments, c.Arguments);
  }
}

TEST(OutilComparaisonTest, LesFichiersEtLesTitresRestentChacunUnArgument)
{
  // A blank or a semicolon in a file name neither splits nor ends an argument. The unknown marker
  // %5 and the lone percent sign of "100%" pass through unchanged.
  EXPECT_EQ(ArgumentsComparaison({"--titres", "%3|%4", "%1", "%2", "%5", "100%"}, "/tmp/a b.log", "/tmp/c;rm.log"),
            (std::vector<std::string>{"--titres", "Ancienne trace|Nouvelle trace", "/tmp/a b.log", "/tmp/c;rm.log", "%5", "100%"}));
}

// ---- The displayer and its windows --------------------------------------------------------

TEST_F(EcranTraceTest, LaComparaisonNEstOfferteQuAvecUneAncienneTraceEtUnProgramme)
{
  struct Cas
  {
    const char* Nom;
    TOutilComparaison Outil;
    bool SiChange;
    std::vector<std::string> Textes;  // shown in turn under one key
    std::vector<bool> Offerte;  // for each window opened, in order
  };
  // With the comparison requested, "a" then "a" opens one window, since the equal trace is not
  // shown again; "a" then "b" opens two, and only the second has something to compare with.
  // Without the request each call opens a window, equal or not, and none offers the comparison.
  const std::vector<Cas> LCas = {
    {"premiere trace", OutilEssai, true, {"a"}, {false}},
    {"trace egale", OutilEssai, true, {"a", "a"}, {false}},
    {"trace differente", OutilEssai, true, {"a", "b"}, {false, true}},
    {"sans programme", {}, true, {"a", "b"}, {false, false}},
    {"sans comparaison demandee", OutilEssai, false, {"a", "a", "b"}, {false, false, false}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Every case uses the key "base", so each gets a new displayer and its first trace has no
    // predecessor.
    auto LAfficheur = Afficheur(c.Outil);
    for (const std::string& t : c.Textes)
      LAfficheur->AfficherTrace("ERREURS", t, "base", c.SiChange, 1);
    const std::vector<TFicheTrace*> LFenetres = Fenetres();
    ASSERT_EQ(LFenetres.size(), c.Offerte.size());
    for (size_t i = 0; i < LFenetres.size(); ++i) {
      TFicheTrace* f = LFenetres[i];
      EXPECT_EQ(f->GetCaption(), "Serveur démo");
      EXPECT_EQ(f->MemoTrace()->GetCaption(), "ERREURS");
      EXPECT_FALSE(f->MemoTrace()->GetSpellCheckingVarne());
      EXPECT_EQ(f->LabelTracesDifferentes()->GetVisible(), c.Offerte[i]);
      EXPECT_EQ(f->BtnComparaisonTraces()->GetVisible(), c.Offerte[i]);
      EXPECT_EQ(f->LabelTracesDifferentes()->GetCaption(), "La nouvelle trace est différente de l'ancienne !");
      EXPECT_EQ(f->BtnFermer()->GetCaption(), "&Fermer");
      // Freed here so that the next case counts only its own windows.
      f->Free();
    }
  }
}

TEST_F(EcranTraceTest, LeModeZeroNOuvreRienEtLesAutresAttendentLaFermeture)
{
  auto LAfficheur = Afficheur(OutilEssai);
  LAfficheur->AfficherTrace("T", "rien", "k0", false, 0);
  EXPECT_TRUE(Fenetres().empty());
  for (uint8_t LMode : {2, 7}) {
    bool LModale = false;
    // The callback has to be in place before AfficherTrace, which returns only once the window is
    // closed; the click on Fermer is what ends the wait. LModale stays false if the callback never
    // runs.
    PendantDialogueModal<TFicheTrace>([&](TFicheTrace* f) {
      LModale = f->EstModale();
      EXPECT_EQ(f->MemoTrace()->GetTexte(), "modale");
      f->BtnFermer()->Click();
    });
    LAfficheur->AfficherTrace("T", "modale", "k", false, LMode);
    EXPECT_TRUE(LModale);
    Application->ProcessMessages();
    // The window frees itself once closed.
    EXPECT_TRUE(Fenetres().empty());
  }
}

TEST_F(EcranTraceTest, LeTexteEditeEstCompareEtLesFichiersDisparaissentAvecLaFenetre)
{
  auto LAfficheur = Afficheur(OutilEssai);
  LAfficheur->AfficherTrace("T", "ligne 1", "k", true, 1);
  LAfficheur->AfficherTrace("T", "ligne 2", "k", true, 1);
  ASSERT_EQ(Fenetres().size(), 2u);
  TFicheTrace* f = Fenetres()[1];
  // The text is edited after the window opened, so the second file must hold what the memo
  // contains at the click and not the trace first passed in.
  f->MemoTrace()->SetTexte("ligne 2 é modifiée");
  f->BtnComparaisonTraces()->Click();
  ASSERT_EQ(FLancements.size(), 1u);
  // A copy of the names, still needed after the second comparison has replaced the window's list.
  const std::vector<std::string> LPremiers = f->FichiersComparaison();
  ASSERT_EQ(LPremiers.size(), 2u);
  EXPECT_EQ(FLancements[0].first, "/opt/diff/comparer");
  EXPECT_EQ(FLancements[0].second, (std::vector<std::string>{"--titres", "Ancienne trace|Nouvelle trace", LPremiers[0], LPremiers[1]}));
  // Each non-empty file starts with the UTF-8 byte order mark, EF BB BF, followed by the text with
  // no line end added.
  EXPECT_EQ(LireFichier(LPremiers[0]), "\xEF\xBB\xBFligne 1");
  EXPECT_EQ(LireFichier(LPremiers[1]), "\xEF\xBB\xBFligne 2 é modifiée");
  for (const std::string& LFichier : LPremiers) {
    EXPECT_EQ(LFichier.rfind(DossierTemporaire() + "Verificateur", 0), 0u) << LFichier;
    EXPECT_EQ(LFichier.substr(LFichier.size() - 4), ".log");
    struct stat LInfo
    {};
    ASSERT_EQ(stat(LFichier.c_str(), &LInfo), 0);
    // Only the owner may read or write the files, since a trace lands in a shared temporary
    // folder.
    EXPECT_EQ(LInfo.st_mode & 0777, 0600u);
  }
  // An emptied memo gives an empty file; the next comparison replaces the previous files.
  f->MemoTrace()->SetTexte("");
  f->BtnComparaisonTraces()->Click();
  const std::vector<std::string> LSeconds = f->FichiersComparaison();
  ASSERT_EQ(LSeconds.size(), 2u);
  EXPECT_EQ(LireFichier(LSeconds[1]), "");
  for (const std::string& LFichier : LPremiers)
    EXPECT_FALSE(Existe(LFichier)) << LFichier;
  f->Close();
  Application->ProcessMessages();
  // The window left is the one opened for "ligne 1", which TearDown frees.
  EXPECT_EQ(Fenetres().size(), 1u);
  for (const std::string& LFichier : LSeconds)
    EXPECT_FALSE(Existe(LFichier)) << LFichier;
  EXPECT_TRUE(FErreurs.empty());
}

TEST_F(EcranTraceTest, UnProgrammeQuiNeDemarrePasDonneLeMessageDuLanceur)
{
  // Created without the displayer, so the recording launcher is not installed and a real start is
  // attempted. The failure reaches FErreurs through the Application->OnException handler set in
  // SetUp.
  auto* f = Creer<TFicheTrace>(FFiche, "Serveur démo", "T");
  f->AjouterTrace("nouvelle");
  f->DefinirAncienneTrace("ancienne", {"/nexiste/pas/comparer", {"%1", "%2"}});
  f->Show();
  f->BtnComparaisonTraces()->Click();
  ASSERT_EQ(FErreurs.size(), 1u);
  // Only the start of the message is compared; the system's own wording after the dash is left
  // out.
  EXPECT_EQ(FErreurs[0].rfind("Impossible de lancer /nexiste/pas/comparer (2 - ", 0), 0u) << FErreurs[0];
  // Nothing reads the files: none is left.
  EXPECT_TRUE(f->FichiersComparaison().empty());
  f->Free();
}

TEST(FabriqueAfficheursTraceTest, UnAfficheurParNom)
{
  auto LFabrique = IPtr<IFabriqueAfficheursTrace>(Creer<TFabriqueAfficheursTrace>());
  IPtr<IAfficheurTrace> A = LFabrique->CreerAfficheurTrace("A");
  EXPECT_NE(A, nullptr);
  // Asking again for a name gives back the same displayer, while another name gets a separate one.
  EXPECT_EQ(LFabrique->CreerAfficheurTrace("A"), A);
  EXPECT_NE(LFabrique->CreerAfficheurTrace("B"), A);
}
