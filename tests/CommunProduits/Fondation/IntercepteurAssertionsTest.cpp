/*
 * Checks what a failed assertion does once the interceptor is installed: throw, carry on, or ask
 * through a message box, according to the options that apply to the failing thread. The fixture
 * replaces the box by BoiteScriptee, which takes its answers from GReponses and records its calls
 * in GBoites, so a test fills the first, triggers a site, then reads the second. The other tests
 * cover the message box without a display, the list of the process's threads, the debugger's text
 * buffer and the record of drawn images, which is fed only while FEspion is true.
 */
#include "CommunProduits/Fondation/IntercepteurAssertions.h"

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <thread>

#include "CommunProduits/Fondation/Assertion.h"
#include "CommunProduits/Fondation/IntercepteurAssertionsEssais.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "CommunProduits/Fondation/TamponEvaluationsDebogueur.h"
#include "CommunProduits/Fondation/TracePngEcran.h"

namespace
{
// One call of the message box, kept by value so that it can still be examined after the assertion
// has returned.
struct TypeBoite
{
  std::string Titre, Texte;
  uint32_t Style;
  TypeNomsBoutons Noms;
};
// Answers still to give, the oldest first. This queue and GBoites are shared by the whole program,
// hence their clearing in SetUp.
std::deque<int32_t> GReponses;
std::vector<TypeBoite> GBoites;

int32_t BoiteScriptee(const std::string& ATitre, const std::string& ATexte, uint32_t AStyle, const TypeNomsBoutons& ANoms)
{
  GBoites.push_back({ATitre, ATexte, AStyle, ANoms});
  // A test that scripts no answer gets IDNO, the "Continuer" button, so its dialog closes after
  // one box and the code after the assertion runs.
  if (GReponses.empty())
    return IDNO;
  int32_t LReponse = GReponses.front();
  GReponses.pop_front();
  return LReponse;
}

// Each assertion site has its own code address.
// The line of each site is the one right above its constant.
void SiteA() { VN_ASSERT(false, "Index hors limites"); }
const std::string CLigneA = std::to_string(__LINE__ - 1);
// A message made of blanks only, to be handled like a missing one by the dialog.
void SiteB() { VN_ASSERT(false, "   \t"); }
const std::string CLigneB = std::to_string(__LINE__ - 1);
void SiteC() { VN_ASSERT(false); }

class IntercepteurAssertions : public testing::Test
{
protected:
  // The box and the options source are in place before the interceptor is installed, and TearDown
  // undoes the three steps in reverse, so no assertion is intercepted without them.
  void SetUp() override
  {
    GReponses.clear();
    GBoites.clear();
    FBoite.emplace(&BoiteScriptee);
    // The source receives the addresses of the fixture's own fields, which is why a test can
    // change the modes after SetUp and see them applied to the next assertion.
    FSource.emplace(Creer<TSourceOptionsDeveloppeur>(&FOptions, &FEspion));
    InstallerIntercepteurAssertions();
  }
  void TearDown() override
  {
    DesinstallerIntercepteurAssertions();
    FSource.reset();
    FBoite.reset();
  }
  // The main thread and the other threads have separate modes; a test that doesn't call this keeps
  // the default options, under which a failed assertion throws.
  void Modes(TypeOptionAssert APrincipal, TypeOptionAssert AAutre)
  {
    FOptions.OptionAssertThreadPrincipal = APrincipal;
    FOptions.OptionAssertAutreThread = AAutre;
  }
  TypeOptionsAssertions FOptions;
  bool FEspion = false;
  std::optional<TBoiteMessageEssai> FBoite;
  std::optional<TInscriptionService<ISourceOptionsDeveloppeur>> FSource;
};

TEST_F(IntercepteurAssertions, ModeStandardLeveCommeSansIntercepteur)
{
  try {
    SiteA();
    FAIL() << "no exception";
  } catch (const EAssertionFailed& E) {
    EXPECT_EQ(E.Message, std::string("Index hors limites (") + __FILE__ + ", ligne " + CLigneA + ")");
  }
  // TearDown uninstalls once more after this, so a second uninstall in a row has to be accepted.
  DesinstallerIntercepteurAssertions();
  EXPECT_THROW(SiteC(), EAssertionFailed);
  EXPECT_TRUE(GBoites.empty());
}

TEST_F(IntercepteurAssertions, PointDArretSansDebogueurEstIgnore)
{
  // An INT3 with no debugger to catch it would normally end the process, so this mode has to skip
  // the instruction. If a debugger is attached, the test stops here rather than break into it.
  ASSERT_FALSE(DebogueurPresent());
  Modes(cAssertAsmInt3, cAssertAsmInt3);
  EXPECT_NO_THROW(SiteA());
  EXPECT_TRUE(GBoites.empty());
}

TEST_F(IntercepteurAssertions, LeModeDuThreadQuiEchoue)
{
  Modes(cAssertDialogue, cAssertStd);
  bool LLevee = false;
  // The exception must be caught inside the lambda, because one that leaves a thread's function
  // ends the program. LLevee is read only after join, once the thread has finished writing it.
  std::thread([&] {
    try {
      SiteA();
    } catch (const EAssertionFailed&) {
      LLevee = true;
    }
  }).join();
  EXPECT_TRUE(LLevee);
  EXPECT_TRUE(GBoites.empty());
  // The same site on the main thread now follows the dialog mode: one box, answered by
  // "Continuer", and no exception.
  GReponses = {IDNO};
  EXPECT_NO_THROW(SiteA());
  EXPECT_EQ(GBoites.size(), 1u);
}

TEST_F(IntercepteurAssertions, TextesDuDialogue)
{
  Modes(cAssertDialogue, cAssertDialogue);
  SiteA();
  ASSERT_EQ(GBoites.size(), 1u);
  // The title carries the message when there is one. The text gives the bare file name, unlike the
  // exception of the standard mode, which holds __FILE__ as it is.
  EXPECT_EQ(GBoites[0].Titre, "Assertion non valide : Index hors limites");
  EXPECT_EQ(GBoites[0].Texte, "IntercepteurAssertionsTest.cpp (ligne " + CLigneA + ")\r\n\r\nIndex hors limites");
  EXPECT_EQ(GBoites[0].Style, MB_YESNOCANCEL | MB_ICONERROR | MB_TASKMODAL);
  EXPECT_EQ(GBoites[0].Noms.Nom[IDYES], "Arrêter (INT3)");
  EXPECT_EQ(GBoites[0].Noms.Nom[IDNO], "Continuer");
  EXPECT_EQ(GBoites[0].Noms.Nom[IDCANCEL], "Tjs ignorer");
  // MB_YESNOCANCEL shows no OK button, so IDOK is left without a name.
  EXPECT_EQ(GBoites[0].Noms.Nom[IDOK], "");

  // With a blank message the title falls back to the place of the assertion. SiteC, which passes
  // no message at all, gets a fixed title instead.
  SiteB();
  EXPECT_EQ(GBoites[1].Titre, "Assertion non valide : IntercepteurAssertionsTest.cpp (ligne " + CLigneB + ")");
  EXPECT_EQ(GBoites[1].Texte, "IntercepteurAssertionsTest.cpp (ligne " + CLigneB + ")\r\n\r\n(Aucun message)");
  SiteC();
  EXPECT_EQ(GBoites[2].Titre, "Echec de l'assertion");
  // The depth is back to zero once the three dialogs have been answered.
  EXPECT_EQ(ProfondeurDialogueAssertion(), 0);
}

TEST_F(IntercepteurAssertions, ToujoursIgnorerConfirmeOuNon)
{
  Modes(cAssertDialogue, cAssertDialogue);
  // "Tjs ignorer" then "Non": back to the assertion, then "Continuer".
  GReponses = {IDCANCEL, IDNO, IDNO};
  SiteA();
  ASSERT_EQ(GBoites.size(), 3u);
  EXPECT_EQ(GBoites[1].Titre, "Confirmation");
  EXPECT_EQ(GBoites[1].Style, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
  EXPECT_EQ(GBoites[1].Texte,
            std::string("Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n") + __FILE__ + "\r\nLigne : " + CLigneA +
              "\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran précédent)");
  // The confirmation gives no name of its own to its "Yes" button, unlike the first dialog, where
  // IDYES stands for the breakpoint.
  EXPECT_EQ(GBoites[1].Noms.Nom[IDYES], "");
  EXPECT_EQ(GBoites[2].Titre, GBoites[0].Titre);

  // "Tjs ignorer" then "Oui": that assertion is silent from now on, another one is not.
  GBoites.clear();
  GReponses = {IDCANCEL, IDYES};
  SiteA();
  SiteA();
  // Two boxes for the first call, the assertion and its confirmation, and none for the second. The
  // queue is now empty, so SiteB below gets IDNO and adds a single box.
  EXPECT_EQ(GBoites.size(), 2u);
  SiteB();
  EXPECT_EQ(GBoites.size(), 3u);

  // Reinstalling forgets the ignored ones.
  DesinstallerIntercepteurAssertions();
  InstallerIntercepteurAssertions();
  SiteA();
  EXPECT_EQ(GBoites.size(), 4u);
}

TEST_F(IntercepteurAssertions, ArreterSansDebogueurDemandeDenAttacherUn)
{
  Modes(cAssertDialogue, cAssertDialogue);
  // IDYES asks for the breakpoint, IDOK closes the message saying that no debugger was found, and
  // IDNO leaves the assertion, which has come back on screen as the third box.
  GReponses = {IDYES, IDOK, IDNO};
  SiteA();
  ASSERT_EQ(GBoites.size(), 3u);
  EXPECT_EQ(GBoites[1].Titre, "Opération impossible");
  EXPECT_EQ(GBoites[1].Style, MB_OK | MB_ICONERROR | MB_TASKMODAL);
  EXPECT_NE(GBoites[1].Texte.find("Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus actuel.\r\n\r\n"),
            std::string::npos);
  // The process number is in the text so that the developer knows which process to attach to.
  EXPECT_NE(GBoites[1].Texte.find(" (" + std::to_string(getpid()) + ")"), std::string::npos);
  EXPECT_EQ(GBoites[2].Titre, GBoites[0].Titre);
}

TEST_F(IntercepteurAssertions, SansBureauLeDialogueContinue)
{
  Modes(cAssertDialogue, cAssertDialogue);
  // Zero is the identifier of no button. The assertion then neither throws nor asks again, and its
  // message goes to standard error so that it isn't lost.
  TBoiteMessageEssai LSansBureau([](const std::string&, const std::string&, uint32_t, const TypeNomsBoutons&) { return 0; });
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(SiteA());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Index hors limites"), std::string::npos);
}

// A program without windows registers no message box: none is shown, the question is answered
// by 0 and its text still reaches the developer.
TEST(BoiteMessage, SansAfficheurInscritRienNEstMontre)
{
  TInscriptionService<IAfficheurBoiteMessage> LAucun(nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(MessageBoxSimple("Question", "Relire le fichier ?", MB_YESNO | MB_ICONERROR), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Relire le fichier ?"), std::string::npos);
}

TEST(ThreadsProcessus, ListeAvecOuSansLAppelant)
{
  // The list holds the kernel's thread numbers, so the caller is looked up by gettid and not by
  // its pthread handle.
  uint32_t LAppelant = static_cast<uint32_t>(::syscall(SYS_gettid));
  std::vector<uint32_t> LTous = ListeThreadsProcessus(true);
  EXPECT_NE(std::find(LTous.begin(), LTous.end(), LAppelant), LTous.end());
  std::vector<uint32_t> LAutres = ListeThreadsProcessus(false);
  EXPECT_EQ(std::find(LAutres.begin(), LAutres.end(), LAppelant), LAutres.end());
}

// ---- The debugger's text buffer -----------------------------------------------------------

// Other tests of this program run the early finalisation, after which the buffer is gone for
// good; CTest runs each test in a process of its own, where the buffer is whole.
bool TamponDetruit()
{
  // Asking for the size of number 0, the empty text, adds nothing to the buffer, so this probe
  // doesn't disturb the numbers that the tests compare.
  try {
    TTamponEvaluationsDebogueur::TailleEvaluation(0);
    return false;
  } catch (const Exception&) {
    return true;
  }
}

TEST(TamponEvaluationsDebogueur, NumerosTextesEtTailles)
{
  if (TamponDetruit())
    GTEST_SKIP() << "buffer finalised by an earlier test of this process";
  // The empty text gets number 0. The first real text is not compared with a fixed number, because
  // other tests of the same process may have added some before; only the step of one between two
  // additions is checked.
  EXPECT_EQ(TTamponEvaluationsDebogueur::AjouterEvaluation(""), 0);
  int32_t LPremier = TTamponEvaluationsDebogueur::AjouterEvaluation("l'essai");
  int32_t LSecond = TTamponEvaluationsDebogueur::AjouterEvaluation("été");
  EXPECT_EQ(LSecond, LPremier + 1);
  EXPECT_EQ(TTamponEvaluationsDebogueur::GetEvaluation(LPremier), "l'essai");
  EXPECT_EQ(TTamponEvaluationsDebogueur::GetEvaluation(0), "");
  // The sizes match a quoted literal with its apostrophes doubled: "l'essai" has 7 characters,
  // plus 1 for the apostrophe and 2 for the quotes, which makes 10. "été" gives 3 + 2 = 5, so
  // characters are counted and not UTF-8 bytes. The empty text leaves the two quotes.
  EXPECT_EQ(TTamponEvaluationsDebogueur::TailleEvaluation(LPremier), 10);
  EXPECT_EQ(TTamponEvaluationsDebogueur::TailleEvaluation(LSecond), 5);
  EXPECT_EQ(TTamponEvaluationsDebogueur::TailleEvaluation(0), 2);
  EXPECT_THROW(TTamponEvaluationsDebogueur::GetEvaluation(LSecond + 100), EListError);
}

TEST(TamponEvaluationsDebogueur, NumerosUniquesEntreThreads)
{
  if (TamponDetruit())
    GTEST_SKIP() << "buffer finalised by an earlier test of this process";
  std::vector<int32_t> A, B;
  auto LAjouter = [](std::vector<int32_t>& ANumeros) {
    for (int i = 0; i < 200; ++i)
      ANumeros.push_back(TTamponEvaluationsDebogueur::AjouterEvaluation("x"));
  };
  // std::ref is required because std::thread copies its arguments, and such a copy can't bind to
  // the lambda's non-const reference. Each vector is filled by one thread and read after both
  // joins.
  std::thread T1(LAjouter, std::ref(A)), T2(LAjouter, std::ref(B));
  T1.join();
  T2.join();
  A.insert(A.end(), B.begin(), B.end());
  // Sorting brings equal numbers side by side, so adjacent_find reaches the end only if the 400
  // numbers are all different.
  std::sort(A.begin(), A.end());
  EXPECT_EQ(std::adjacent_find(A.begin(), A.end()), A.end());
}

TEST(TamponEvaluationsDebogueurDeathTest, InutilisableApresFinalisation)
{
  // The block runs in a child process, so the buffer of the test program itself survives the
  // finalisation. The exit code tells the outcomes apart: 0 for the expected message, 1 for
  // another message, 2 when nothing was thrown. _Exit leaves at once, without running the handlers
  // and static destructors.
  EXPECT_EXIT(
    {
      TTamponEvaluationsDebogueur::Finaliser();
      try {
        TTamponEvaluationsDebogueur::AjouterEvaluation("x");
      } catch (const Exception& E) {
        std::_Exit(E.Message == "Le tampon d'évaluations a déjà été détruit." ? 0 : 1);
      }
      std::_Exit(2);
    },
    testing::ExitedWithCode(0), "");
}

// ---- The record of the images drawn -------------------------------------------------------

class TTableGlyphesEssai : public TObjetInterfacable, public ITableNomsGlyphes
{
  VN_CLASSE(TTableGlyphesEssai, TObjetInterfacable, ITableNomsGlyphes)
public:
  std::vector<TypeNomGlyphe> NomsGlyphes() override { return {{"C_icon_balance", 0xF0001}}; }
};

class TracePngEcran : public testing::Test
{
protected:
  // The record is static and outlives a test, so it's emptied on both sides. The source gets no
  // assertion options here, only the address of FEspion.
  void SetUp() override
  {
    FSource.emplace(Creer<TSourceOptionsDeveloppeur>(nullptr, &FEspion));
    TDebuggerListeImage::Reset();
  }
  void TearDown() override
  {
    FSource.reset();
    TDebuggerListeImage::Reset();
  }
  bool FEspion = false;
  std::optional<TInscriptionService<ISourceOptionsDeveloppeur>> FSource;
};

TEST_F(TracePngEcran, EnregistrementSelonLOption)
{
  // FEspion is still false, so this drawing must leave no trace.
  TDebuggerListeImage::TraceImgRessource("BOUTON");
  EXPECT_TRUE(TDebuggerListeImage::Utilisations().empty());

  FEspion = true;
  TDebuggerListeImage::TraceImgRessource("BOUTON");
  TDebuggerListeImage::TraceImgRessource("BOUTON");
  TDebuggerListeImage::TraceImgRessource("AIDE");
  TDebuggerListeImage::TraceTexteBrut("");
  TDebuggerListeImage::TraceTexteBrut(std::string(1, '\0'));
  TDebuggerListeImage::TraceGlyvoFontChar("\xF3\xB0\x80\x81");
  auto LRecord = TDebuggerListeImage::Utilisations();
  // Two kinds remain, images and glyph characters. The second "BOUTON" merges with the first in
  // the set, while the empty text and the one made of a single null character create no entry.
  ASSERT_EQ(LRecord.size(), 2u);
  const TypeEnsemble<std::string>& LImages = LRecord.at(TDebuggerListeImage::dtPng);
  ASSERT_EQ(LImages.Count(), 2);
  EXPECT_TRUE(LImages.Contient("AIDE"));
  EXPECT_TRUE(LImages.Contient("BOUTON"));
  EXPECT_EQ(LRecord.count(TDebuggerListeImage::dtTextBrut), 0u);
  EXPECT_EQ(LRecord.at(TDebuggerListeImage::dtGlyvoChar).Count(), 1);

  TDebuggerListeImage::Reset();
  EXPECT_TRUE(TDebuggerListeImage::Utilisations().empty());
}

TEST_F(TracePngEcran, NomsDesGlyphesDeLaPoliceDIcones)
{
  // The icon-font module registers its own table at start-up.
  TInscriptionService<ITableNomsGlyphes> LAucune(nullptr);
  EXPECT_TRUE(TDebuggerListeImage::NomsGlyphes().empty());
  // The table inscribed last is the one consulted, ahead of the null inscription above, which is
  // still alive.
  TInscriptionService<ITableNomsGlyphes> LTable(Creer<TTableGlyphesEssai>());
  ASSERT_EQ(TDebuggerListeImage::NomsGlyphes().size(), 1u);
  EXPECT_EQ(TDebuggerListeImage::NomsGlyphes()[0].second, 0xF0001u);
}
}  // namespace
