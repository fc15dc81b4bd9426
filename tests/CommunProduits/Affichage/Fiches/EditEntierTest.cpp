// The integer edit (the typing filter by the length of the bound's text, the value taken from
// the text, the special text) and the suggestion list under an entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnEditEntier.h"
#include "CommunProduits/Affichage/Fiches/VnSuggestListBox.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Fixture with a single integer edit placed on the form that FicheEssai sets up. Keys are handed
// straight to KeyPress, without any message loop, so the text and the value can be read right
// after each call. The suggestion list test uses only the form.
class EditEntier : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FEdit = Ajouter<TVnEditEntier>(FFiche, Bounds(10, 10, 80, 22));
  }
  // Types each character at the caret; answers the text.
  std::string Taper(const std::string& ATouches)
  {
    for (char c : ATouches) {
      // The cast suits ASCII only: a char above 127 would be widened to a wrong character, by sign
      // extension where char is signed.
      char16_t k = static_cast<char16_t>(c);
      FEdit->KeyPress(k);
    }
    return FEdit->GetText();
  }
  // From an emptied field.
  std::string TaperDansVide(const std::string& ATouches)
  {
    // Emptying the field keeps the previous value unless SetVideVautZero is on, so a case does not
    // start from 0. The value checked afterwards has to come from the typed characters.
    FEdit->SetText("");
    return Taper(ATouches);
  }
  TVnEditEntier* FEdit = nullptr;
};
}  // namespace

TEST_F(EditEntier, LeFiltreCompteLesCaracteresEtDansBornesJugeLaValeur)
{
  FEdit->SetBornes(true, -50, 100);
  struct TCas
  {
    std::string Touches, Texte;
    int32_t Valeur;
    bool DansBornes;
  };
  // The filter limits the length, not the value: "150" has the three characters of "100", so it
  // stays with the value 150 and only DansBornes reports it. In "4-2" the minus is refused after
  // the 4 and the 2 is still taken, which gives "42".
  const std::vector<TCas> LCas = {
    {"-51", "-51", -51, false},  // as long as "-50"
    {"150", "150", 150, false},  // as long as "100"
    {"-500", "-50", -50, true},  // the fourth character is refused
    {"1000", "100", 100, true}, {"42", "42", 42, true}, {"4-2", "42", 42, true},  // a minus sign only first
    {"--5", "-5", -5, true},  // and one
    {"1a2", "12", 12, true},  // digits only
  };
  for (const TCas& c : LCas) {
    EXPECT_EQ(TaperDansVide(c.Touches), c.Texte) << c.Touches;
    EXPECT_EQ(FEdit->GetValeur(), c.Valeur) << c.Touches;
    EXPECT_EQ(FEdit->DansBornes(), c.DansBornes) << c.Touches;
  }
}

TEST_F(EditEntier, LeSigneMoinsSuitLesBornesEtAutoriserNegatif)
{
  struct TCas
  {
    bool Negatif;
    int32_t Minimum, Maximum;
    std::string Attendu;
  };
  // The same keys are typed for each row. With 0..100 the sign is dropped, then 1, 2 and 3 fill
  // the three characters of "100", which gives "123" although it is above the maximum.
  const std::vector<TCas> LCas = {
    {true, 0, 0, "-123456"},  // no bounds: negatives as asked, any length
    {false, 0, 0, "123456"}, {true, 0, 100, "123"},  // a minimum of 0 forbids the sign whatever was asked
    {true, -9, -1, "-1"},  // "-9": two characters
    {true, 5, 5, "-123456"},  // equal bounds are none
  };
  for (const TCas& c : LCas) {
    FEdit->SetBornes(c.Negatif, c.Minimum, c.Maximum);
    EXPECT_EQ(TaperDansVide("-123456"), c.Attendu) << c.Minimum << ".." << c.Maximum << (c.Negatif ? " negatives" : "");
  }
  FEdit->SetBornes(true, -50, 100);
  FEdit->SetValeur(12);
  // Position 2 is the end of "12", where the sign is refused; at position 0 it is taken, and "-12"
  // just fits the three characters of "-50".
  FEdit->SetSelStart(2);
  EXPECT_EQ(Taper("-"), "12") << "not after a digit";
  FEdit->SetSelStart(0);
  EXPECT_EQ(Taper("-"), "-12");
  EXPECT_EQ(FEdit->GetValeur(), -12);
  // The selected "-12" already has a sign and the full length, so the filter must judge the text
  // as it will be once the selection is replaced.
  FEdit->SelectAll();
  EXPECT_EQ(Taper("-"), "-") << "a sign replacing a selected one";
  EXPECT_EQ(FEdit->GetValeur(), -12) << "a lone sign waits for its digits";
  EXPECT_EQ(Taper("7"), "-7");
  EXPECT_EQ(FEdit->GetValeur(), -7);
  char16_t LRetour = VK_BACK;
  FEdit->KeyPress(LRetour);
  EXPECT_EQ(FEdit->GetText(), "-") << "Backspace always passes";
}

TEST_F(EditEntier, UnTexteQuiNEstPasUnEntierRendLaValeur)
{
  FEdit->SetBornes(true, -50, 100);
  FEdit->SetValeur(7);
  struct TCas
  {
    std::string Colle, Texte;
    int32_t Valeur;
  };
  const std::vector<TCas> LCas = {
    {"12a", "7", 7},         {"1-2", "7", 7}, {"12345", "7", 7},  // longer than the bounds allow
    {"99999999999", "7", 7},  // not a 32-bit integer
    {"-42", "-42", -42},
  };
  for (const TCas& c : LCas) {
    // The value goes back to 7 and is selected for each row, so the pasted text replaces the whole
    // field instead of being inserted beside the 7, and a refused paste has a known value to
    // return to.
    FEdit->SetValeur(7);
    FEdit->SelectAll();
    ASSERT_TRUE(EcrireTextePressePapiers(c.Colle));
    FEdit->PasteFromClipboard();
    EXPECT_EQ(FEdit->GetText(), c.Texte) << c.Colle;
    EXPECT_EQ(FEdit->GetValeur(), c.Valeur) << c.Colle;
  }

  FEdit->SetValeur(7);
  FEdit->SetText("");
  EXPECT_EQ(FEdit->GetValeur(), 7) << "an emptied field keeps the value";
  EXPECT_TRUE(FEdit->EstVide());
  FEdit->SetVideVautZero(true);
  // Set to 7 again so that the 0 expected below can only come from emptying the field under the
  // new option.
  FEdit->SetValeur(7);
  FEdit->SetText("");
  EXPECT_EQ(FEdit->GetValeur(), 0);
  EXPECT_TRUE(FEdit->EstVide());
}

TEST_F(EditEntier, CreationTexteSpecialEtSortie)
{
  EXPECT_EQ(FEdit->GetValeur(), 0);
  EXPECT_EQ(FEdit->GetTexteSpecial(), "XXX");
  EXPECT_EQ(FEdit->GetAlignment(), taRightJustify);
  EXPECT_TRUE(FEdit->DansBornes());
  for (WPARAM k : {VK_TAB, VK_RETURN, VK_ESCAPE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN})
    EXPECT_TRUE(FEdit->VeutTouche(k, {})) << k;

  auto* LAutre = Ajouter<TEdit>(FFiche, Bounds(10, 40, 80, 22));
  FFiche->Show();
  FEdit->SetValeur(25);
  FEdit->AfficherTexteSpecial("Aucun");
  EXPECT_EQ(FEdit->GetText(), "Aucun");
  EXPECT_EQ(FEdit->GetValeur(), 0);
  FEdit->SetFocus();
  LAutre->SetFocus();
  EXPECT_EQ(FEdit->GetText(), "Aucun") << "the special text stays when the focus goes";
  FEdit->SetFocus();
  // The special text is matched with its case: "AUCUN" is not "Aucun", so the field falls back to
  // the value, 0 since the special text was displayed.
  FEdit->SetText("AUCUN");
  EXPECT_EQ(FEdit->GetText(), "0") << "any other text than a number is the value's";
  FEdit->SetFocus();
  FEdit->SelectAll();
  EXPECT_EQ(Taper("-"), "0") << "no sign without negatives";
  FEdit->SetBornes(true, -50, 100);
  FEdit->SelectAll();
  Taper("-");
  LAutre->SetFocus();
  EXPECT_EQ(FEdit->GetText(), "0") << "leaving the field rewrites the value";
  // Without an argument the last text given, "Aucun", is used again and not the initial "XXX".
  FEdit->AfficherTexteSpecial();
  EXPECT_EQ(FEdit->GetText(), "Aucun") << "the special text kept";
}

namespace
{
// Records the selected index at each validation, so a test can check how many there were, in which
// order and at what moment.
class TSuggestionsEssai : public TSuggestListBox
{
  VN_CLASSE(TSuggestionsEssai, TSuggestListBox)
public:
  using TSuggestListBox::TSuggestListBox;
  void ValiderSuggestion() override { FChoix.push_back(GetItemIndex()); }
  std::vector<int> FChoix;
};
}  // namespace

TEST_F(EditEntier, LaListeDeSuggestionsValideUneFoisApresLeMessage)
{
  FFiche->Show();
  auto* LListe = Creer<TSuggestionsEssai>(FFiche);
  LListe->SetItems({"Paris", "Lyon", "Lille"});
  LListe->AfficherDansRect(Bounds(110, 135, 120, 60));
  Application->ProcessMessages();
  EXPECT_TRUE(LListe->Affichee());
  EXPECT_EQ(Screen->GetActiveForm(), FFiche) << "the form keeps the activation";
  EXPECT_EQ(LListe->Fenetre()->GetTypeFenetre(), tfPopup);
  EXPECT_EQ(LListe->Fenetre()->GetBorderStyle(), bsToolWindow);

  // The second item, 16 px high, double-clicked as the window layer delivers it.
  const TPoint p = LListe->ClientToScreen(TPoint{20, 20});
  // 20 pixels down with rows of 16 falls in row 1, "Lyon". The whole double-click sequence must
  // add one entry only.
  InjecterSouris(WM_LBUTTONDOWN, p, MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, p);
  InjecterSouris(WM_LBUTTONDBLCLK, p, MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, p);
  EXPECT_TRUE(LListe->FChoix.empty()) << "posted: the click is handled first";
  Application->ProcessMessages();
  EXPECT_EQ(LListe->FChoix, std::vector<int>{1});

  LListe->SetItemIndex(2);
  WPARAM LEntree = VK_RETURN;
  LListe->KeyDown(LEntree, {});
  Application->ProcessMessages();
  EXPECT_EQ(LListe->FChoix, (std::vector<int>{1, 2}));
  EXPECT_TRUE(LListe->VeutTouche(VK_RETURN, {}));

  // Hiding by cancel mode is not a choice, so the count of validations stays at 2.
  LListe->Perform(WM_CANCELMODE);
  EXPECT_FALSE(LListe->Affichee()) << "cancel mode hides it";
  EXPECT_EQ(LListe->FChoix.size(), 2U);
  LListe->Free();
}
