// The modal in-place entry of text and integers, driven headless: keys and clicks are posted to
// the host form before the entry starts, further steps (a forced end, an exception) run from the
// application's idle step inside the entry's loop.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/SaisiesSurPlace.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/Times.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Serves as both rectangles of the single monitor that SetUp installs, so screen geometry is the
// same on whatever machine runs the tests.
const TRect Ecran = Rect(0, 0, 1024, 768);
const TRect RectCellule = Rect(20, 20, 140, 38);

// Each entry call blocks until the entry ends, so a test prepares everything first: messages wait
// in the form's queue and closures wait in FEtapes. The entry's own loop then consumes both,
// messages ahead of steps, because a step runs when the application is idle.
class SaisiesSurPlace : public FicheEssai
{
public:
  // The monitors are saved and replaced before the base set-up, and put back after the base
  // tear-down, so the form spends its whole life under the one-monitor layout. FFiche is touched
  // once the base set-up has run.
  void SetUp() override
  {
    FMoniteurs = Moniteurs();
    DefinirMoniteursHeadless({{Ecran, Ecran, 96, true}});
    FicheEssai::SetUp();
    Application->SetMainForm(FFiche);
    FFiche->Show();
    Screen->DefinirFicheActive(FFiche);
    FHote = Ajouter<TPanel>(FFiche, Bounds(10, 10, 300, 200));
    Application->OnIdle = TIdleEvent(this, &SaisiesSurPlace::Oisif);
  }
  void TearDown() override
  {
    // The handler points into this fixture, so it is unhooked before anything is dismantled; an
    // idle step during the tear-down would otherwise run Oisif on a half-closed test.
    Application->OnIdle = nullptr;
    // Key states are kept outside the fixture; a Shift or Ctrl left down would change how the next
    // test's keys are filtered.
    for (WPARAM k : {VK_SHIFT, VK_CONTROL})
      NoterEtatTouche(k, false);
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
    DefinirMoniteursHeadless(FMoniteurs);
  }
  // One queued step at each idle step of the entry's loop; with none left, the entry is
  // abandoned so that a test that went wrong cannot hang.
  void Oisif(TObject*, bool& AFini)
  {
    // False tells the application that idle work remains, so its loop calls back here instead of
    // sleeping until a message arrives.
    AFini = false;
    if (FEtapes.empty()) {
      // esInit is the state of an entry still running. Outside an entry, as in the ProcessMessages
      // calls between cases, the test fails and nothing is forced. The argument true abandons the
      // entry, where false would try to validate it.
      if (TSingletonGestionSaisies::GetEtatSaisie() == esInit)
        TSingletonGestionSaisies::SortirSiEnSaisie(true);
      return;
    }
    // The step is copied and removed before it runs. A step may push another one, throw, or start
    // a nested entry whose loop comes back here; were it still at the front, it would run a second
    // time.
    auto LEtape = FEtapes.front();
    FEtapes.pop_front();
    LEtape();
  }
  // Posted, not sent: the editor does not exist yet when most tests call this, so the key must
  // wait in the queue until the entry's loop pumps it.
  void Touche(WPARAM AKey) { PostMessage(FFiche->Handle(), WM_KEYDOWN, AKey, 0); }
  void Taper(const std::string& ATexte)
  {
    // Going through unsigned char keeps a byte above 127 from being sign-extended into a huge
    // WPARAM.
    for (char c : ATexte)
      PostMessage(FFiche->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
  }
  // The host panel covers 10..310 by 10..210 on the form, so the point (350, 250) lies outside it
  // and outside the cell being edited.
  void CliquerAilleurs() { PostMessage(FFiche->Handle(), WM_LBUTTONDOWN, 0, MakeLParamPoint(350, 250)); }
  // With AInchangeEstAnnulation, an unchanged text ended by a click elsewhere answers false, while
  // Enter on the same unchanged text still answers true. FTouche is an output shared by the whole
  // fixture; a test that checks it over several entries resets it itself.
  bool SaisirTexte(std::string& ATexte, bool AInchangeEstAnnulation = true, bool ARefuserVide = false)
  {
    return SaisirTexteDansRect(FHote, RectCellule, 40, false, ARefuserVide, &FiltreToucheRetourTabulation, FTouche, ATexte, nullptr,
                               AInchangeEstAnnulation);
  }
  // The accepted range is 1..10; the out-of-bounds tests depend on these two numbers, and on the
  // warning text that quotes them.
  bool SaisirEntier(int& AValeur, bool AIndefini = false)
  {
    return SaisirEntierDansRect(FHote, RectCellule, false, 1, 10, true, false, nullptr, FTouche, AValeur, AIndefini, {}, true);
  }

  std::vector<TMoniteur> FMoniteurs;
  TPanel* FHote = nullptr;
  // First in, first out, with one step taken per idle call, so messages posted by one step are
  // handled before the next step runs.
  std::deque<std::function<void()>> FEtapes;
  TypeToucheDeValidation FTouche = tvAucune;
};

TEST(FiltreSaisie, ChaqueToucheDeLaTableValideSelonShiftCtrlEtLaPositionDuCurseur)
{
  struct TCas
  {
    const char* Nom;
    uint16_t Touche;
    TShiftState Etat;
    // Whether the caret stands at the start and at the end of the text; both can be true at once,
    // as in an empty text.
    bool AuDebut, ALaFin;
    bool Valide;
    TypeToucheDeValidation Attendue;
  };
  const TShiftState s{ssShift}, c{ssCtrl}, r{};
  // The arrows and Home/End also move the caret, so they leave the entry under conditions: Left
  // needs the caret at 0 or Ctrl, Right needs it at the end or Ctrl, and Home and End need Ctrl
  // wherever the caret is. Shift blocks Enter, Up and Down, but merely reverses Tab.
  const std::vector<TCas> LCas = {
    {"Enter", VK_RETURN, r, false, false, true, tvRetour},
    {"Shift+Enter", VK_RETURN, s, false, false, false, tvAucune},
    {"Tab", VK_TAB, r, false, false, true, tvTabulationAvant},
    {"Shift+Tab", VK_TAB, s, false, false, true, tvTabulationArriere},
    {"PageUp", VK_PRIOR, r, false, false, true, tvPageHaut},
    {"PageDown", VK_NEXT, r, false, false, true, tvPageBas},
    {"End", VK_END, r, false, true, false, tvAucune},
    {"Ctrl+End", VK_END, c, false, false, true, tvFin},
    {"Home", VK_HOME, r, true, false, false, tvAucune},
    {"Ctrl+Home", VK_HOME, c, false, false, true, tvDebut},
    {"Left in the text", VK_LEFT, r, false, false, false, tvAucune},
    {"Left at 0", VK_LEFT, r, true, false, true, tvFlecheGauche},
    {"Ctrl+Left", VK_LEFT, c, false, false, true, tvFlecheGauche},
    {"Right in the text", VK_RIGHT, r, false, false, false, tvAucune},
    {"Right at the end", VK_RIGHT, r, false, true, true, tvFlecheDroite},
    {"Ctrl+Right", VK_RIGHT, c, false, false, true, tvFlecheDroite},
    {"Up", VK_UP, r, false, false, true, tvFlecheHaut},
    {"Shift+Up", VK_UP, s, false, false, false, tvAucune},
    {"Down", VK_DOWN, r, false, false, true, tvFlecheBas},
    {"Shift+Down", VK_DOWN, s, false, false, false, tvAucune},
    {"Escape", VK_ESCAPE, r, true, true, false, tvAucune},
  };
  // Escape is listed as well, so its refusal in the last case comes from the filtering itself and
  // not from its absence from the table.
  const std::initializer_list<uint16_t> LToutes = {VK_RETURN, VK_TAB, VK_PRIOR, VK_NEXT, VK_END,   VK_HOME,
                                                   VK_LEFT,   VK_UP,  VK_RIGHT, VK_DOWN, VK_ESCAPE};
  for (const TCas& x : LCas) {
    // Starts at tvAucune for each case, so a refused key that still reported a validation key
    // would be caught.
    TypeToucheDeValidation t = tvAucune;
    EXPECT_EQ(FiltrerToucheDeValidation(LToutes, x.Touche, x.Etat, x.AuDebut, x.ALaFin, t), x.Valide) << x.Nom;
    EXPECT_EQ(t, x.Attendue) << x.Nom;
  }
  // Outside its table a key never validates; the two ready-made filters.
  TypeToucheDeValidation t = tvAucune;
  EXPECT_FALSE(FiltreToucheRetour(VK_TAB, r, true, true, t));
  EXPECT_TRUE(FiltreToucheRetourTabulation(VK_TAB, s, true, true, t));
  EXPECT_EQ(t, tvTabulationArriere);
  EXPECT_FALSE(FiltreToucheRetourTabulation(VK_DOWN, r, true, true, t));
}

TEST_F(SaisiesSurPlace, UneSaisieDeTexteSeTermineSelonLaToucheOuLeClic)
{
  struct TCas
  {
    const char* Nom;
    std::function<void(SaisiesSurPlace&)> Actions;
    bool RefuserVide;
    bool Resultat;
    const char* Texte;
    TypeToucheDeValidation Touche;
  };
  // A typed character lands in front of the initial text, hence "!abc" and "dabc": this entry
  // opens with the caret at 0 and nothing selected.
  const std::vector<TCas> LCas = {
    {"typed + Enter",
     [](SaisiesSurPlace& f) {
       f.Taper("!");
       f.Touche(VK_RETURN);
     },
     false, true, "!abc", tvRetour},
    {"Enter unchanged", [](SaisiesSurPlace& f) { f.Touche(VK_RETURN); }, false, true, "abc", tvRetour},
    {"Tab", [](SaisiesSurPlace& f) { f.Touche(VK_TAB); }, false, true, "abc", tvTabulationAvant},
    {"Escape",
     [](SaisiesSurPlace& f) {
       f.Taper("x");
       f.Touche(VK_ESCAPE);
     },
     false, false, "abc", tvAucune},
    {"click elsewhere unchanged", [](SaisiesSurPlace& f) { f.CliquerAilleurs(); }, false, false, "abc", tvAucune},
    {"typed + click elsewhere",
     [](SaisiesSurPlace& f) {
       f.Taper("d");
       f.CliquerAilleurs();
     },
     false, true, "dabc", tvAucune},
    {"emptied, refused, Enter stays, click cancels",
     [](SaisiesSurPlace& f) {
       // One Delete per character of "abc", all taken from the caret at 0.
       for (int i = 0; i < 3; ++i)
         f.Touche(VK_DELETE);
       f.Touche(VK_RETURN);
       // Runs once the three Deletes and the Enter have been handled. The state is still esInit,
       // which proves that the empty text was refused without closing the entry; the click posted
       // here then ends it.
       f.FEtapes.push_back([&f] {
         EXPECT_EQ(TSingletonGestionSaisies::GetEtatSaisie(), esInit);
         f.CliquerAilleurs();
       });
     },
     true, false, "abc", tvRetour},  // the refused Enter was still a key the filter accepted
  };
  for (const TCas& c : LCas) {
    // Steps left by the previous case would run inside this one, and a stale FTouche would hide an
    // ending that reports no key.
    FEtapes.clear();
    FTouche = tvAucune;
    c.Actions(*this);
    std::string LTexte = "abc";
    EXPECT_EQ(SaisirTexte(LTexte, true, c.RefuserVide), c.Resultat) << c.Nom;
    EXPECT_EQ(LTexte, c.Texte) << c.Nom;
    EXPECT_EQ(FTouche, c.Touche) << c.Nom;
    // Drains what the finished entry left in the queue, so that it cannot act on the next case.
    Application->ProcessMessages();
  }
}

TEST_F(SaisiesSurPlace, ToutesLesIssuesRestaurentKeyPreviewLeGestionnaireLInscriptionEtLeFiltre)
{
  struct TIssue
  {
    const char* Nom;
    std::function<void(SaisiesSurPlace&)> Actions;
    TEtatSaisie Etat;
  };
  const std::vector<TIssue> LIssues = {
    {"Enter",
     [](SaisiesSurPlace& f) {
       f.Taper("z");
       f.Touche(VK_RETURN);
     },
     esValidationParClavier},
    {"Escape", [](SaisiesSurPlace& f) { f.Touche(VK_ESCAPE); }, esAnnulation},
    {"click",
     [](SaisiesSurPlace& f) {
       f.Taper("z");
       f.CliquerAilleurs();
     },
     esValidationParClickAilleurs},
    {"forced end",
     [](SaisiesSurPlace& f) {
       f.Taper("z");
       // Pushed from inside a running step, so it waits for a later idle call, after the "z" has
       // been typed. The argument false lets the changed text be validated.
       f.FEtapes.push_back([] { TSingletonGestionSaisies::SortirSiEnSaisie(false); });
     },
     esValidationParSortirSiEnSaisie},
    {"exception", [](SaisiesSurPlace& f) { f.FEtapes.push_back([] { throw std::runtime_error("panne"); }); }, esError},
  };
  std::vector<std::string> LAffichees;
  // Stands in for the application's own exception handler: it records what reaches it, and the
  // list must still be empty at the end.
  struct TEcoute
  {
    std::vector<std::string>* Liste;
    void Exception(TObject*, const std::exception& E) { Liste->push_back(E.what()); }
  } LEcoute{&LAffichees};
  for (const TIssue& x : LIssues) {
    FEtapes.clear();
    // Set to true on purpose: the entry has to switch it off while it runs and put it back
    // afterwards, and starting from false would show neither.
    FFiche->SetKeyPreview(true);
    Application->OnException = TExceptionEvent(&LEcoute, &TEcoute::Exception);
    bool LVuPendant = false;
    // The issue's keys are posted once the entry has been seen running.
    FEtapes.push_back([&] {
      // Gathered in a flag while the editor is open, since all three facts are reversed once the
      // entry returns: the form's key preview is off, an editor is registered, and the
      // application's exception handler is no longer the test's.
      LVuPendant = !FFiche->GetKeyPreview() && TSingletonGestionSaisies::ControleDynamiqueSaisie() != nullptr &&
        !(Application->OnException == TExceptionEvent(&LEcoute, &TEcoute::Exception));
      x.Actions(*this);
    });
    std::string LTexte = "abc";
    const bool LResultat = SaisirTexte(LTexte);
    EXPECT_TRUE(LVuPendant) << x.Nom;
    EXPECT_EQ(TSingletonGestionSaisies::GetEtatSaisie(), x.Etat) << x.Nom;
    // The three validating ends answer true; Escape and the exception answer false, and for those
    // the caller's text must still be "abc".
    EXPECT_EQ(LResultat, x.Etat != esAnnulation && x.Etat != esError) << x.Nom;
    if (!LResultat) {
      EXPECT_EQ(LTexte, "abc") << x.Nom;
    }
    EXPECT_TRUE(FFiche->GetKeyPreview()) << x.Nom;
    EXPECT_TRUE(Application->OnException == TExceptionEvent(&LEcoute, &TEcoute::Exception)) << x.Nom;
    EXPECT_EQ(TSingletonGestionSaisies::ControleDynamiqueSaisie(), nullptr) << x.Nom;
    // No child is left in the host, so the editor must already be gone when the call returns, not
    // at some later message.
    EXPECT_EQ(FHote->ControlCount(), 0) << x.Nom;
    Application->ProcessMessages();
  }
  // The exception was not the application's to show: the entry's handler took it.
  EXPECT_TRUE(LAffichees.empty());
  // The handler points at the local LEcoute, so it is removed before that object goes out of
  // scope.
  Application->OnException = nullptr;
}

TEST_F(SaisiesSurPlace, UneSecondeSaisieTermineLaPremiereQuiRepondFaux)
{
  // SaisirTexteCellule takes its host through this interface and asks it where to place the
  // editor.
  class THoteFacade : public TPanel, public IControleFacadeEdition
  {
    VN_CLASSE(THoteFacade, TPanel, IControleFacadeEdition)
  public:
    using TPanel::TPanel;
    TRect GetRectangleEdition(int) override { return RectCellule; }
  };
  auto* LFacade = Ajouter<THoteFacade>(FFiche, Bounds(10, 220, 200, 30));
  // Starts as true, so a step that did not run fails the check below.
  bool LSecondeLancee = true;
  // Runs inside the first entry's loop, so the two calls are nested. The second ends the first and
  // opens its own loop; FEtapes is then empty, so the next idle call abandons the second, which
  // answers false. Only after that can the first call return.
  FEtapes.push_back([&] {
    std::string LAutre = "autre";
    TypeToucheDeValidation t = tvAucune;
    LSecondeLancee = SaisirTexteCellule(LFacade, 20, false, false, nullptr, t, LAutre, nullptr);
  });
  std::string LTexte = "abc";
  // The first entry, validated by the second's start with its text unchanged: a cancel.
  EXPECT_FALSE(SaisirTexte(LTexte));
  EXPECT_FALSE(LSecondeLancee);
  EXPECT_EQ(LTexte, "abc");
}

TEST_F(SaisiesSurPlace, UnEntierHorsBornesResteEnSaisieEtUneFinForceeLAnnule)
{
  // 12 in 1..10: the warning, the initial text back, still in entry; then a forced end.
  Touche(VK_BACK);
  // Backspace removes the initial "5", so the text validated is "12". It is over the maximum of
  // 10: the editor goes back to "5" and stays open, and that is what the step below reads.
  Taper("12");
  Touche(VK_RETURN);
  std::vector<std::string> LTextes;
  FEtapes.push_back([&] {
    auto* LEditeur = dynamic_cast<TChampsSaisieEntier*>(TSingletonGestionSaisies::ControleDynamiqueSaisie());
    // A failed ASSERT leaves this closure alone, not the test; the entry is then ended by the next
    // idle call.
    ASSERT_NE(LEditeur, nullptr);
    LTextes.push_back(LEditeur->GetText());
    LTextes.push_back(TSingletonGestionSaisies::GetEtatSaisie() == esInit ? "open" : "ended");
    // Puts the out-of-range text back so that the forced end meets an invalid value. Validation is
    // asked for, but 12 cannot be accepted, so the call answers false and LValeur keeps 5.
    LEditeur->SetText("12");
    TSingletonGestionSaisies::SortirSiEnSaisie(false);
  });
  int LValeur = 5;
  EXPECT_FALSE(SaisirEntier(LValeur));
  EXPECT_EQ(LValeur, 5);
  EXPECT_EQ(LTextes, (std::vector<std::string>{"5", "open"}));
}

TEST_F(SaisiesSurPlace, UnEntierSeValideDansSesBornesEtLIndefiniAnnule)
{
  struct TCas
  {
    const char* Nom;
    const char* Tape;
    bool Indefini;
    bool Resultat;
    int Valeur;
  };
  // Unlike a text left unchanged by a click, an unchanged integer validated by Enter counts as a
  // success. An entry opened as undefined and left empty answers false, and the caller's 5 is not
  // overwritten.
  const std::vector<TCas> LCas = {
    {"7 + Enter", "7", false, true, 7},
    {"unchanged + Enter", "", false, true, 5},
    {"undefined + Enter", "", true, false, 5},
  };
  for (const TCas& c : LCas) {
    FEtapes.clear();
    // One Backspace clears the "5" before typing; without it "7" would join the old digit and fall
    // outside 1..10. The cases with nothing typed must leave the initial content alone.
    if (*c.Tape) {
      Touche(VK_BACK);
      Taper(c.Tape);
    }
    Touche(VK_RETURN);
    int LValeur = 5;
    EXPECT_EQ(SaisirEntier(LValeur, c.Indefini), c.Resultat) << c.Nom;
    EXPECT_EQ(LValeur, c.Valeur) << c.Nom;
    Application->ProcessMessages();
  }
}

TEST_F(SaisiesSurPlace, LaSaisieInscriteEstCelleQueLesListesAppellent)
{
  // The leading :: is needed: inside this test the plain name means the fixture class, not the
  // global function that returns the registered entry.
  ASSERT_NE(::SaisiesSurPlace(), nullptr);
  Taper("x");
  Touche(VK_RETURN);
  std::string LTexte = "abc";
  // Goes through the registered entry instead of calling the text entry directly; the result must
  // match it, with the typed "x" ahead of "abc".
  EXPECT_TRUE(EditerTexteCelluleSurPlace(FHote, RectCellule, 40, 0, nullptr, FTouche, LTexte));
  EXPECT_EQ(LTexte, "xabc");
  EXPECT_EQ(FTouche, tvRetour);
}
TEST_F(SaisiesSurPlace, UneHeureSaisieSeLitOuSeRefuseEtLaSaisieResteOuverte)
{
  struct TCas
  {
    const char* Tape;
    int Resultat;  // of the text's validation: 0 valid, 1 wrong format, 2 out of range
    int Minutes;
  };
  // Without a separator, the last two of three or four digits are minutes: "830" gives 8 * 60 + 30
  // = 510. "24" is well formed but beyond the day, hence 2, while the 75 minutes of "8:75" make
  // the format itself wrong, hence 1.
  const std::vector<TCas> LCas = {
    {"8", 0, 480}, {"0830", 0, 510}, {"830", 0, 510}, {"8h30", 0, 510}, {"8:30", 0, 510},
    {"24", 2, 0},  {"2400", 2, 0},   {"8:75", 1, 0},  {"", 1, 0},
  };
  for (const TCas& c : LCas) {
    FEtapes.clear();
    // A single Delete empties the editor whatever the length of the initial time, so the text
    // validated is exactly what the case types.
    Touche(VK_DELETE);
    Taper(c.Tape);
    Touche(VK_RETURN);
    // Stays empty for a valid text: Enter closes the entry before any idle call, so the step below
    // does not run.
    std::vector<std::string> LVu;
    // A refused text: the initial text is back and the entry still open.
    FEtapes.push_back([&] {
      auto* LEditeur = dynamic_cast<TChampsSaisieDuree*>(TSingletonGestionSaisies::ControleDynamiqueSaisie());
      ASSERT_NE(LEditeur, nullptr);
      LVu.push_back(LEditeur->GetText());
      LVu.push_back(TSingletonGestionSaisies::GetEtatSaisie() == esInit ? "open" : "ended");
      // The refused text was replaced by the initial one, so it is set again to ask the editor
      // directly for its code. No step remains after this one, so the entry is then abandoned and
      // answers false.
      LEditeur->SetText(c.Tape);
      TypeDuree d = 0;
      LVu.push_back(std::to_string(LEditeur->ValiderTexte(d)));
    });
    // Times are fractions of a day, so this is 7:00.
    TypeDuree LHeure = 7.0 / 24;
    std::string LTexte;
    const bool LResultat = SaisirHeureDansRect(FHote, RectCellule, true, nullptr, FTouche, LHeure, LTexte);
    EXPECT_EQ(LResultat, c.Resultat == 0) << c.Tape;
    if (c.Resultat == 0) {
      // Rounded because a time such as 510 / 1440 has no exact binary form; there are 1440 minutes
      // in a day.
      EXPECT_EQ(std::lround(LHeure * 1440), c.Minutes) << c.Tape;
      EXPECT_TRUE(LVu.empty()) << c.Tape;
    } else {
      EXPECT_DOUBLE_EQ(LHeure, 7.0 / 24) << c.Tape;  // a cancel leaves the caller's value alone
      EXPECT_EQ(LVu, (std::vector<std::string>{TCustomTime::FormatHeure(7.0 / 24), "open", std::to_string(c.Resultat)})) << c.Tape;
    }
    Application->ProcessMessages();
  }
}

TEST_F(SaisiesSurPlace, UneDureeIndefinieCommenceVideEtUnVideLaRedonne)
{
  const TypeOptionsSaisieDuree LOptions{SD_AutoriserValeurIndefinie};
  // A placeholder the editor would not show, so that the empty text checked below must really have
  // been read from it.
  std::string LInitial = "?";
  FEtapes.push_back([&] {
    LInitial = dynamic_cast<TChampsSaisieDuree*>(TSingletonGestionSaisies::ControleDynamiqueSaisie())->GetText();
    Touche(VK_RETURN);
  });
  TypeDuree LDuree = DureeIndefinie();
  EXPECT_TRUE(SaisirDureeDansRect(FHote, RectCellule, -1.0, 1.0, 0, FTouche, LDuree, LOptions));
  EXPECT_EQ(LInitial, "");
  EXPECT_TRUE(EstDureeIndefinie(LDuree));
  EXPECT_EQ(FTouche, tvRetour);
  // Emptied and validated: undefined again; Escape: the value stays.
  Application->ProcessMessages();
  Touche(VK_DELETE);
  Touche(VK_TAB);
  // A defined value, six hours, so that getting the undefined one back proves the emptied text was
  // stored.
  LDuree = 0.25;
  EXPECT_TRUE(SaisirDureeDansRect(FHote, RectCellule, -1.0, 1.0, 0, FTouche, LDuree, LOptions));
  EXPECT_TRUE(EstDureeIndefinie(LDuree));
  Application->ProcessMessages();
  Touche(VK_ESCAPE);
  LDuree = 0.25;
  EXPECT_FALSE(SaisirDureeDansRect(FHote, RectCellule, -1.0, 1.0, 0, FTouche, LDuree, LOptions));
  EXPECT_DOUBLE_EQ(LDuree, 0.25);
}
TEST_F(SaisiesSurPlace, UnIntervalleDeDureeSeBorneAVingtMilleJours)
{
  struct TCas
  {
    TypeDuree Min, Max, MinAttendu, MaxAttendu;
  };
  // The first case exceeds the limit on both sides and is cut to -20000..20000; the second lies
  // within it and must pass through unchanged.
  const std::vector<TCas> LCas = {{-30000.0, 30000.0, -20000.0, 20000.0}, {-5.0, 5.0, -5.0, 5.0}};
  for (const TCas& c : LCas) {
    FEtapes.clear();
    std::vector<TypeDuree> LBornes;
    FEtapes.push_back([&] {
      auto* LEditeur = dynamic_cast<TChampsSaisieDuree*>(TSingletonGestionSaisies::ControleDynamiqueSaisie());
      ASSERT_NE(LEditeur, nullptr);
      // Read while the entry runs, because the editor does not outlive it; the Escape posted next
      // ends the entry, hence the false expected below.
      LBornes = {LEditeur->FDureeMin, LEditeur->FDureeMax};
      Touche(VK_ESCAPE);
    });
    TypeDuree LDuree = 1.0;
    EXPECT_FALSE(SaisirDureeDansRect(FHote, RectCellule, c.Min, c.Max, 0, FTouche, LDuree, {}));
    EXPECT_EQ(LBornes, (std::vector<TypeDuree>{c.MinAttendu, c.MaxAttendu}));
    Application->ProcessMessages();
  }
}

// Whatever font the editors are given, they keep the skin's face and style; their size is the one
// the host imposes (the list does, at its zoom), else the font's own.
TEST_F(SaisiesSurPlace, UnePoliceDonneeGardeLaFaceDuSkinALaTailleQueLHoteImpose)
{
  // A host that imposes an edit size: it takes the proposed rectangle as it is and answers 14 to
  // whatever value it is asked for.
  class THoteTaille : public TPanel, public ISaisieCustomEdition
  {
    VN_CLASSE(THoteTaille, TPanel, ISaisieCustomEdition)
  public:
    using TPanel::TPanel;
    TRect RectangleEdition(const TRect& APropose) override { return APropose; }
    int ValeurEdition(int) override { return 14; }
  };
  auto* LImpose = Ajouter<THoteTaille>(FFiche, Bounds(10, 220, 200, 30));
  // The editors are created directly on the host with no modal entry, so neither the queue nor the
  // idle steps play a part in this test.
  const std::vector<std::function<TCustomEdit*(TControl*)>> LEditeurs = {
    [](TControl* h) { return static_cast<TCustomEdit*>(Creer<TChampsSaisieSimple>(h)); },
    [](TControl* h) { return static_cast<TCustomEdit*>(Creer<TChampsSaisieEntier>(h)); },
    [](TControl* h) {
      return static_cast<TCustomEdit*>(Creer<TChampsSaisieDuree>(h, RectCellule, 0.0, 1.0, 0.0, TypeOptionsSaisieDuree{}));
    },
  };
  struct TCas
  {
    TControl* Hote;
    int TailleAttendue;
  };
  // The plain panel imposes no size, so the 11 given below is kept; the other host overrides it
  // with 14.
  for (const TCas& c : {TCas{FHote, 11}, TCas{LImpose, 14}})
    for (size_t e = 0; e < LEditeurs.size(); ++e) {
      SCOPED_TRACE(testing::Message() << "éditeur " << e << ", taille " << c.TailleAttendue);
      TCustomEdit* LEditeur = LEditeurs[e](c.Hote);
      // At creation, the skin's font at the host's size.
      EXPECT_EQ(LEditeur->GetFont().GetName(), NomPoliceSkin);
      // Before any font is given, the plain host leaves the skin's own size, 8.
      EXPECT_EQ(LEditeur->GetFont().GetSize(), c.Hote == LImpose ? 14 : 8);
      // Works on a copy whose face, style, size and colour all differ from the skin's, so each
      // check below shows which attributes get through: the colour does, the face and style do
      // not, and the size depends on the host.
      TFont LPolice = LEditeur->GetFont();
      LPolice.SetName("Courier New");
      LPolice.SetStyle(TFontStyles{fsBold, fsItalic});
      LPolice.SetSize(11);
      LPolice.SetColor(clRed);
      LEditeur->SetFont(LPolice);
      EXPECT_EQ(LEditeur->GetFont().GetName(), NomPoliceSkin);
      EXPECT_EQ(LEditeur->GetFont().GetStyle(), TFontStyles{});
      EXPECT_EQ(LEditeur->GetFont().GetSize(), c.TailleAttendue);
      EXPECT_EQ(LEditeur->GetFont().GetColor(), clRed);
      LEditeur->Free();
    }
}
// The user is told why a value is refused: the handler of simple messages receives the
// system's texts while the entry stays open (it is then abandoned by the fixture's idle step).
TEST_F(SaisiesSurPlace, UneValeurRefuseeEstExpliqueeParLesTextesDuSysteme)
{
  // Records the messages instead of showing them. Answering at once matters: a real dialog would
  // wait for a user inside the entry's loop.
  class TGestionEnregistree : public TObjetInterfacable, public IGestionMessageSimple
  {
    VN_CLASSE(TGestionEnregistree, TObjetInterfacable, IGestionMessageSimple)
  public:
    int32_t Afficher(bool, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre, TypeBoutonsMessage ABoutons,
                     TControl*, bool, bool, TypeEmpilement, TypeOptionsMessage) override
    {
      // The last field is true when the validate button is the sole button offered, meaning the
      // user is informed and not asked to choose.
      Messages.push_back({ATexte, ATitre, AGenre, ABoutons == TypeBoutonsMessage{bmValider}});
      return 1;
    }
    int32_t AfficherAvecDelai(const std::string&, const std::string&, uint32_t, TypeGenreMessage, TypeBoutonsMessage, bool, TypeEmpilement,
                              TypeOptionsMessage) override
    {
      // Not recorded, so a refusal announced through this method would leave the list empty and
      // fail the size check.
      return 1;
    }
    bool EstInteractif() override { return true; }
    struct TMessage
    {
      std::string Texte, Titre;
      TypeGenreMessage Genre;
      bool FermerSeul;
    };
    std::vector<TMessage> Messages;
  };
  // The test keeps its own reference, so the recorded messages can still be read after the entries
  // have returned.
  IPtr<TGestionEnregistree> LGestion(Creer<TGestionEnregistree>());
  IPtr<TPileGestionMessageSimple> LPile(Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(LGestion.get())));
  TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                      IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(LPile.get())));
  // Withdraws the registration on each way out, including a failed ASSERT. Declared last, it is
  // destroyed first, while the registered stack and the recorder are still alive.
  struct TRetrait
  {
    ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
  } LRetrait;

  struct TCas
  {
    const char* Nom;
    // Posts the keys and then runs the entry. The refused value keeps it open with no step queued,
    // so the fixture abandons it and the closure returns false.
    std::function<bool()> Saisir;
    std::string Texte, Titre;
    TypeGenreMessage Genre;
  };
  int LEntier = 5;
  TypeDuree LHeure = 7.0 / 24;
  std::string LTexteHeure;
  const TCas LCas[] = {
    {"12 hors de 1..10",
     [&] {
       Touche(VK_BACK);
       Taper("12");
       Touche(VK_RETURN);
       return SaisirEntier(LEntier);
     },
     "Le nombre saisi doit être compris entre 1 et 10.", "Saisie incorrecte", gmAvertissement},
    {"8:75 mal formé",
     [&] {
       Touche(VK_DELETE);
       Taper("8:75");
       Touche(VK_RETURN);
       return SaisirHeureDansRect(FHote, RectCellule, true, nullptr, FTouche, LHeure, LTexteHeure);
     },
     "La valeur saisie n'a pas le format attendu", "", gmInformation},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    LGestion->Messages.clear();
    EXPECT_FALSE(C.Saisir());
    // An ASSERT because the lines below index the first message; exactly one also shows that
    // abandoning the entry adds no second warning.
    ASSERT_EQ(LGestion->Messages.size(), 1u);
    EXPECT_EQ(LGestion->Messages[0].Texte, C.Texte);
    EXPECT_EQ(LGestion->Messages[0].Titre, C.Titre);
    EXPECT_EQ(LGestion->Messages[0].Genre, C.Genre);
    EXPECT_TRUE(LGestion->Messages[0].FermerSeul);
    Application->ProcessMessages();
  }
  EXPECT_EQ(LEntier, 5);
  EXPECT_DOUBLE_EQ(LHeure, 7.0 / 24);

  // Out of the day's bounds: the bounds are named in the text.
  LGestion->Messages.clear();
  Touche(VK_DELETE);
  Taper("24");
  Touche(VK_RETURN);
  EXPECT_FALSE(SaisirHeureDansRect(FHote, RectCellule, true, nullptr, FTouche, LHeure, LTexteHeure));
  ASSERT_EQ(LGestion->Messages.size(), 1u);
  // Compares just the beginning of the text, since the formatted bounds follow it.
  EXPECT_EQ(LGestion->Messages[0].Texte.rfind("L'heure doit être comprise entre ", 0), 0u) << LGestion->Messages[0].Texte;
}
}  // namespace

TEST_F(SaisiesSurPlace, LePanneauAspectSaisieOuvreLaSaisieSurSonTexte)
{
  // The edit-look panel is the façade the in-place entry knows: the editor opens over its text.
  auto* LPanneau = Ajouter<TVnPanelEdit>(FFiche, Bounds(10, 220, 200, 30));
  LPanneau->SetText("10.0.0.1");
  TRect LEditeur;
  // Measures the editor while it is open, then posts the keys from inside the loop. If no control
  // were registered, LEditeur would keep its initial value and the geometry checks would fail.
  FEtapes.push_back([&] {
    if (auto* c = dynamic_cast<TControl*>(TSingletonGestionSaisies::ControleDynamiqueSaisie()))
      LEditeur = c->BoundsRect();
    Taper("10.0.0.2");
    Touche(VK_RETURN);
  });
  std::string LTexte = LPanneau->GetText();
  TypeToucheDeValidation t = tvAucune;
  EXPECT_TRUE(SaisirTexteCellule(LPanneau, 39, true, false, nullptr, t, LTexte, nullptr));
  // The typed text replaces the old one entirely here, where the fixture's SaisirTexte inserts it
  // in front.
  EXPECT_EQ(LTexte, "10.0.0.2");
  EXPECT_EQ(LEditeur.Left, LPanneau->RectTexte().Left);
  EXPECT_EQ(LEditeur.Width(), LPanneau->RectTexte().Width());
}
