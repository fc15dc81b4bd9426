// The HTML source memo: the layout of a source, the colours of a line, the word at the caret and
// its suggestions, the indentation keys, the recolouring pause, the conversion into a string
// expression, and the window the viewer's and the list's developer items open.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Debogage/VnHTMLMemoDebug.h"
#include "CommunProduits/Affichage/Fiches/InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "Plateforme/Vcl/Menus.h"
#include "Plateforme/Systeme/Unicode.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
// A shown form filled by one focused memo. The tests set a text with its caret, send characters or
// keys straight to the memo, and compare text and caret as a single string.
class MemoHtmlDebugTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 600, 400);
    Application->SetMainForm(FFiche);
    FFiche->Show();
    FMemo = Ajouter<TVnHTMLMemoDebug>(FFiche, Rect(0, 0, 600, 400));
    // Comes after Show, since a control can take the focus only on a visible form.
    FMemo->SetFocus();
  }
  void TearDown() override
  {
    // Undone before the base class tears down, so that the application does not go on pointing at
    // this form.
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  // The text, and the caret put at its "|" (which is removed).
  void Texte(const std::string& ATexte)
  {
    const size_t p = ATexte.find('|');
    std::string L = ATexte;
    if (p != std::string::npos)
      L.erase(p, 1);
    FMemo->SetText(L);
    // The position of the bar is in UTF-8 bytes while the caret counts whole characters, so the
    // prefix is converted before it is measured: "é|" puts the bar at byte 2 and the caret at 1.
    // Without a bar the caret goes to the end.
    FMemo->SetSelStart(static_cast<int>(Utf8VersUtf32(ATexte.substr(0, p == std::string::npos ? ATexte.size() : p)).size()));
  }
  // The text with "|" at the caret.
  std::string TexteEtCaret() const
  {
    // The reverse of Texte: the bar is inserted in UTF-32, where an index and a caret position are
    // the same thing.
    std::u32string L = Utf8VersUtf32(FMemo->GetText());
    L.insert(static_cast<size_t>(FMemo->GetSelStart()), 1, U'|');
    return Utf32VersUtf8(L);
  }
  void Taper(const std::u16string& ATexte)
  {
    for (char16_t c : ATexte) {
      // KeyPress takes the character by reference and may change it, so it gets a copy.
      char16_t k = c;
      FMemo->KeyPress(k);
    }
  }
  // True when the memo has consumed the key, which it reports by setting it to 0.
  bool Touche(WPARAM AKey)
  {
    WPARAM k = AKey;
    FMemo->KeyDown(k, {});
    return k == 0;
  }
  TVnHTMLMemoDebug* FMemo = nullptr;
};
}  // namespace

// ---- Laying out, colouring -------------------------------------------------------------------

TEST(SourceHtmlTest, UneBaliseParLigneEtDeuxEspacesParNiveau)
{
  // A self-closing tag does not deepen the level, runs of blanks shrink to one, and closing tags
  // without an opening one stay at the margin instead of taking the level below zero.
  const std::pair<const char*, const char*> LCas[] = {
    {"<div><p>a</p><br/></div>", "<div>\n  <p>\n    a\n  </p>\n  <br/>\n</div>"},
    {"\t<span  class=\"x\">un   deux</span>", "<span class=\"x\">\n  un deux\n</span>"},
    {"</p></div>x", "</p>\n</div>\nx"},
    {"", ""},
  };
  for (const auto& [LSource, LAttendu] : LCas)
    EXPECT_EQ(FormaterSourceHtml(LSource), LAttendu) << LSource;
  // The size and both ends are pinned, so adding a word to the vocabulary means updating this
  // number.
  EXPECT_EQ(VocabulaireHtmlMemo().size(), 204u);
  EXPECT_EQ(VocabulaireHtmlMemo().front(), "div");
  EXPECT_EQ(VocabulaireHtmlMemo().back(), "inherit");
  // Blanks around a line are dropped, the first line is indented by two to align with the "+ " of
  // the next ones, and the semicolon comes after the last.
  EXPECT_EQ(ConvertirEnChaineCode({" a ", "b"}), "  'a'\n+ 'b';");
  EXPECT_EQ(ConvertirEnChaineCode({"l'a"}), "  'l'a';");
}

TEST_F(MemoHtmlDebugTest, LesBalisesLesAttributsEtLesValeursSontColoresEtUnNomInconnuMarque)
{
  struct Cas
  {
    const char* Ligne;
    int Position;  // a character of the line
    TColor Couleur;
    bool Gras;
    bool Vague;
  };
  // Only the unknown name gets the wave, not its bracket, and an upper-case DIV still counts as
  // known. The last two rows lie outside a tag, where neither words nor quotes are coloured.
  const std::vector<Cas> LCas = {
    {"<foo>", 1, CouleurAttributMemo, true, true},
    {"<foo>", 0, CouleurBaliseMemo, true, false},
    {"<DIV>", 1, CouleurBaliseMemo, true, false},
    {"<div class=\"x\">", 5, CouleurAttributMemo, true, false},
    {"<div class=\"x\">", 12, CouleurValeurMemo, true, false},
    {"<div class=\"x\">", 2, CouleurBaliseMemo, true, false},
    {"  texte <b>", 3, clBlack, false, false},
    {"a \"b\" c=", 3, clBlack, false, false},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(std::string(c.Ligne) + " @" + std::to_string(c.Position));
    FMemo->SetText(std::string("<p>\n") + c.Ligne);
    FMemo->ColorerTout();
    // The line under test is the second one, after "<p>" and its line break, which take 4
    // characters; position 5 of the line is therefore 9 in the text.
    const TAttributsTexte A = FMemo->Attributs(4 + c.Position);
    EXPECT_EQ(A.Couleur, c.Couleur);
    EXPECT_EQ(A.Style.Contient(fsBold), c.Gras);
    EXPECT_EQ(A.MarqueDessinee() == tmVague, c.Vague);
  }
  EXPECT_TRUE(FMemo->ColorationActive());
}

TEST_F(MemoHtmlDebugTest, LaLigneTapeeEstRecoloreeApresDeuxCentsMillisecondesDePause)
{
  // Time moves only when the test advances it, so the pause can be checked to the millisecond. It
  // is set up before the first key starts the timer.
  THorlogeEssai LHorloge;
  Texte("<p>\n|");
  FMemo->ColorerTout();
  Taper(u"<b>");
  EXPECT_TRUE(FMemo->MinuterieEnCours());
  // Character 4 is the "<" that opens the second line.
  const auto Bleu = [this] { return FMemo->Attributs(4).Couleur == CouleurBaliseMemo; };
  LHorloge.Avancer(199);
  Application->ProcessMessages();
  EXPECT_FALSE(Bleu());
  Taper(u"x");
  // By now 398 ms have passed since the first keys but only 199 since the x, so a pause that was
  // not restarted would already have coloured the line.
  LHorloge.Avancer(199);
  Application->ProcessMessages();
  EXPECT_FALSE(Bleu()) << "each character starts the pause again";
  // The platform's timers tick one millisecond after their interval.
  LHorloge.Avancer(2);
  Application->ProcessMessages();
  EXPECT_TRUE(Bleu());
  EXPECT_FALSE(FMemo->MinuterieEnCours());
  // Recolouring must leave both the text and the caret where they were.
  EXPECT_EQ(TexteEtCaret(), "<p>\n<b>x|");
  // At the end of the recoloured line, typing goes on in black, normal weight, not in the
  // colour of the ">" before it.
  Taper(u"<i>");
  LHorloge.Avancer(201);
  Application->ProcessMessages();
  // In "<p>", line break, "<b>x<i>", character 10 is the last ">". The y and z typed after it
  // become 11 and 12.
  ASSERT_EQ(FMemo->Attributs(10).Couleur, CouleurBaliseMemo);
  Taper(u"yz");
  for (int i : {11, 12}) {
    EXPECT_EQ(FMemo->Attributs(i).Couleur, clBlack) << i;
    EXPECT_FALSE(FMemo->Attributs(i).Style.Contient(fsBold)) << i;
  }
}

// ---- The word at the caret and the suggestions ------------------------------------------------

TEST(SourceHtmlTest, LeMotAuCurseurEtCeQuiEstSuggere)
{
  const auto Mot = [](const std::u32string& L, int c) {
    int d = -1, f = -1;
    // The bounds are half-open, from d up to but not including f, and are read only when a word
    // was found.
    return BornesMotCourant(L, c, d, f) ? Utf32VersUtf8(L.substr(d, f - d)) : std::string("<aucun>");
  };
  EXPECT_EQ(Mot(U"<div class", 7), "class");
  // A caret just after the last letter still belongs to the word, while one between two blanks, as
  // in the last case, touches none.
  EXPECT_EQ(Mot(U"<div class", 10), "class");
  EXPECT_EQ(Mot(U"a:b;c", 3), "b");
  EXPECT_EQ(Mot(U"   ", 1), "<aucun>");
  EXPECT_EQ(Mot(U"ab  ", 3), "<aucun>");
  const std::vector<std::string> LDi = SuggestionsHtml(U"<di", 3);
  EXPECT_NE(std::find(LDi.begin(), LDi.end(), "div"), LDi.end());
  EXPECT_TRUE(SuggestionsHtml(U"<b>di", 5).empty()) << "outside a tag";
  EXPECT_TRUE(SuggestionsHtml(U"di", 2).empty());
  EXPECT_TRUE(SuggestionsHtml(U"<Di", 3).empty()) << "the words compare with their case";
  const std::vector<std::string> LIn = SuggestionsHtml(U"<p style=\"i", 11);
  // Words are also suggested inside an attribute's value, and a word must not appear twice.
  EXPECT_EQ(std::count(LIn.begin(), LIn.end(), "inherit"), 1);
}

TEST_F(MemoHtmlDebugTest, TaperDiDansUneBaliseProposeDivEtLeChoisirFermeLaBalise)
{
  Texte("|");
  Taper(u"<di");
  TSuggestListBoxHTMLMemoDebug* LListe = FMemo->ListeSuggestions();
  ASSERT_TRUE(LListe->Affichee());
  const auto& LItems = LListe->GetItems();
  const auto LDiv = std::find(LItems.begin(), LItems.end(), "div");
  ASSERT_NE(LDiv, LItems.end());
  EXPECT_EQ(LListe->GetItemIndex(), 0);
  // The selection starts at item 0, so one press of Down for each item before "div" lands on it,
  // wherever it stands in the list.
  for (auto i = LItems.begin(); i != LDiv; ++i)
    EXPECT_TRUE(Touche(VK_DOWN));
  EXPECT_TRUE(Touche(VK_RETURN));
  char16_t LEntree = u'\r';
  // A real keyboard sends the character after the key. The Enter that chose the suggestion must
  // not also insert a line break.
  FMemo->KeyPress(LEntree);
  EXPECT_FALSE(LListe->Affichee());
  EXPECT_EQ(TexteEtCaret(), "<div|></div>");
  // Inside an attribute's value, and with something after the word, the tag is not closed.
  Texte("<p class=\"|\">");
  Taper(u"cl");
  // The word at the caret is looked up before it is replaced, so "cl" gives way to "clair" as a
  // whole.
  FMemo->MotCourant();
  FMemo->InsererSuggestion("clair");
  EXPECT_EQ(TexteEtCaret(), "<p class=\"clair|\">");
  Texte("<sp| class=\"a\">");
  FMemo->MotCourant();
  FMemo->InsererSuggestion("span");
  EXPECT_EQ(TexteEtCaret(), "<span| class=\"a\">");
}

TEST_F(MemoHtmlDebugTest, EchapEtLesFlechesFermentLaListeSansToucherAuTexte)
{
  for (WPARAM k : {VK_ESCAPE, VK_LEFT, VK_HOME, VK_PRIOR}) {
    Texte("|");
    Taper(u"<di");
    ASSERT_TRUE(FMemo->ListeSuggestions()->Affichee());
    // Consuming the key matters as much as closing the list: Left or Home passed on to the text
    // would move the caret away from the end of "<di".
    EXPECT_TRUE(Touche(k));
    EXPECT_FALSE(FMemo->ListeSuggestions()->Affichee());
    EXPECT_EQ(TexteEtCaret(), "<di|");
  }
}

// ---- Indentation keys -------------------------------------------------------------------------

TEST_F(MemoHtmlDebugTest, RetourArriereDebutEtEntreeGardentLIndentation)
{
  struct Cas
  {
    const char* Avant;
    char16_t Caractere;  // typed; 0: Home
    const char* Apres;
  };
  // Backspace after text removes two blanks, or one if there is only one. In a line's indentation
  // it returns to that of the line above when this is smaller (6 to 2), otherwise to the margin.
  // Home goes to the first letter, then to the margin. Enter repeats the current indentation and
  // adds none after an opening tag.
  const std::vector<Cas> LCas = {
    {"x   |", u'\b', "x |"},
    {"x |", u'\b', "x|"},
    {"  a\n      |", u'\b', "  a\n  |"},
    {"      a\n    |b", u'\b', "      a\n|b"},
    {"    |", u'\b', "|"},
    {"   ab|c", 0, "   |abc"},
    {"   |abc", 0, "|   abc"},
    {"ab|c", 0, "|abc"},
    {"  <p>|", u'\r', "  <p>\n  |"},
    {"<p>|", u'\r', "<p>\n|"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Avant);
    Texte(c.Avant);
    if (c.Caractere == 0) {
      WPARAM k = VK_HOME;
      FMemo->KeyDown(k, {});
    } else {
      char16_t k = c.Caractere;
      FMemo->KeyPress(k);
    }
    EXPECT_EQ(TexteEtCaret(), c.Apres);
  }
}

// ---- The window -------------------------------------------------------------------------------

TEST_F(MemoHtmlDebugTest, LaFenetreMetEnFormeAppliqueConvertitEtRendSaPlace)
{
  std::vector<std::string> LAppliques;
  bool LVu = false;
  // Set up before AfficherSource, which blocks until the window closes; LVu then proves that the
  // function ran.
  PendantDialogueModal<TShowSourceForm>([&](TShowSourceForm* f) {
    LVu = true;
    EXPECT_EQ(f->BtnApply()->GetCaption(), "Apply");
    EXPECT_EQ(f->BtnVersChaineCode()->GetCaption(), "Convertir en chaîne");
    EXPECT_EQ(f->Memo()->GetText(), "<p>\n  a\n</p>");
    EXPECT_TRUE(f->Memo()->ColorationActive());
    // Apply hands over the text as it is at that moment, before the conversion. Closing with mrOk
    // applies nothing more, so the list ends with one entry.
    f->BtnApply()->Click();
    EXPECT_TRUE(f->GetVisible()) << "Apply leaves the window open";
    f->BtnVersChaineCode()->Click();
    EXPECT_EQ(f->Memo()->GetText(), "  '<p>'\n+ 'a'\n+ '</p>';");
    f->SetModalResult(mrOk);
  });
  TRect LPlace = Rect(50, 60, 650, 500);
  auto* LMemo = Creer<TVnHTMLMemoDebug>(FFiche);
  EXPECT_TRUE(LMemo->AfficherSource("<p>a</p>", LPlace, [&](const std::string& A) { LAppliques.push_back(A); }));
  EXPECT_TRUE(LVu);
  EXPECT_EQ(LAppliques, std::vector<std::string>{"<p>\n  a\n</p>"});
  // The window was not moved, so the rectangle comes back as it was given.
  EXPECT_EQ(LPlace, Rect(50, 60, 650, 500));
  // Escape ends it with Cancel.
  PendantDialogueModal<TShowSourceForm>([](TShowSourceForm* f) {
    WPARAM k = VK_ESCAPE;
    f->KeyDown(k, {});
  });
  // A null function is accepted when nothing is applied, and Cancel makes the call return false.
  EXPECT_FALSE(LMemo->AfficherSource("x", LPlace, nullptr));
}

TEST(InstanciateurMemoDebuggerTest, UnMemoNeufAuProprietaireDonne)
{
  // This test has no fixture, so it starts and ends the headless back end itself. The inner block
  // destroys the memo's pointer and the form before the back end is shut down.
  InitialiserFenetres(bfHeadless);
  {
    TObjetPossede<TForm> LFiche(Creer<TForm>(Application));
    IPtr<IHTMLMemoDebug> M = CreateurMemoDebugger()->CreerMemoDebug(LFiche.get());
    ASSERT_NE(M, nullptr);
    auto* LMemo = dynamic_cast<TVnHTMLMemoDebug*>(static_cast<IHTMLMemoDebug*>(M.get()));
    ASSERT_NE(LMemo, nullptr);
    EXPECT_EQ(LMemo->GetOwner(), LFiche.get());
    EXPECT_EQ(LMemo->GetFont().GetName(), "Courier New");
    EXPECT_EQ(LMemo->GetFont().GetSize(), 9);
  }
  FinaliserFenetres();
}

// ---- What the graphic level registers -----------------------------------------------------------

TEST_F(MemoHtmlDebugTest, LeSourceDUnVisualiseurSOuvreDansLeMemoQuandLOptionDebugLeDit)
{
  auto LServices = IPtr<TInstanciateursServicesComposants>(Creer<TInstanciateursServicesComposants>());
  LServices->DefinirCreateurMemoDebugger(CreateurMemoDebugger);
  TInscriptionService<IInstanciateursServicesComposants> LInscription(IPtr<IInstanciateursServicesComposants>(LServices.get()));
  TInscriptionService<ILecteurOptionDebugHtml> LOption(IPtr<ILecteurOptionDebugHtml>(Creer<TLecteurOptionDebugHtml>()));
  auto* LVue = Ajouter<TVnHTMLViewer>(FFiche, Rect(0, 0, 300, 200));
  ASSERT_TRUE(LVue->ChargerHTML("<p>un <b>deux</b></p>"));
  TMenuItem* LSource = LVue->MenuContextuel()->Items()->Find("Voir le source");
  ASSERT_NE(LSource, nullptr);
  // PreparerMenu must read the option again each time. The order of the values matters too: the
  // loop ends with the option on, which the click below relies on.
  for (bool LDebug : {false, true}) {
    GOptionsLibrairies.debug = LDebug;
    LVue->PreparerMenu();
    EXPECT_EQ(LSource->GetVisible(), LDebug);
  }
  std::string LMontre;
  PendantDialogueModal<TShowSourceForm>([&](TShowSourceForm* f) { LMontre = f->Memo()->GetText(); });
  LSource->Click();
  GOptionsLibrairies.debug = false;
  // The viewer was loaded with "<b>deux" on one line, so a break right after the tag shows that
  // the source was laid out on its way to the memo.
  EXPECT_NE(LMontre.find("<b>\n"), std::string::npos) << LMontre;
}
