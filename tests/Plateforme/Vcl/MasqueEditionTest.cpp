// The masked edit: how a mask is read, what typing, deleting, pasting and undoing do to the
// places and literals, the text as shown and as a value, a text fitted by the program, and the
// refusal of a text that leaves a required place empty.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/Mask.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Six optional places fitted from the right. The blank is "0", so an empty place looks like a
// typed zero; telling them apart takes the value, where it is a space.
const char* const Couleur = "!aaaaaa;1;0";
// In each 90 pair the first digit is optional and the second required. The escaped slashes are
// plain literals.
const char* const Date = "!90\\/90\\/0000;1;0";
// The 0 in the second field leaves the literals out of the value: twelve characters for seventeen
// shown. The blank takes three bytes in UTF-8, which exposes any mix-up of bytes and characters.
const char* const Telephone = "!99 99 99 99 99 99;0;\u2013";

// A text typed or set under a mask, and the text it gives as shown and as a value.
struct TCasTexte
{
  const char* Masque;
  const char* Texte;
  // Empty places show the mask's blank here.
  const char* EditText;
  // Empty places are spaces here, so a value still tells which places are filled.
  const char* Text;
};

// Calls the key methods of the edit directly rather than through the message queue, so most tests
// need neither the focus nor a visible form.
class MasqueEdition : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FEdit = Ajouter<TMaskEdit>(FFiche, Bounds(10, 10, 200, 22));
  }
  // A new mask keeps the value already there, so the text is emptied after the mask is set;
  // otherwise a case would start with what the previous one left. The caret goes to 0 because
  // typing starts from it.
  void Masquer(const char* AMasque)
  {
    FEdit->SetEditMask(AMasque);
    FEdit->SetText("");
    FEdit->SetSelStart(0);
  }
  // Sends one key per code point, not per byte, so "é" is a single key. The cast is good for
  // characters that fit in one UTF-16 unit, as those used here do.
  void Taper(const std::string& ATexte)
  {
    for (char32_t c : VersPointsCode(ATexte)) {
      char16_t k = static_cast<char16_t>(c);
      FEdit->KeyPress(k);
    }
  }
  // Sends the key down alone, with no character after it. That is enough for Delete and the Ctrl
  // shortcuts; Backspace is handled as a character and goes through Retour.
  void Touche(WPARAM AKey, TShiftState AShift = {})
  {
    WPARAM k = AKey;
    FEdit->KeyDown(k, AShift);
  }
  void Retour()
  {
    char16_t k = VK_BACK;
    FEdit->KeyPress(k);
  }
  TMaskEdit* FEdit = nullptr;
};
}  // namespace

TEST_F(MasqueEdition, UnMasqueSeLitEnPlacesLitterauxEtChampsDeFin)
{
  struct TCas
  {
    const char* Masque;
    size_t Taille;
    // Indexes count the literals too: in Date, 2 and 5 are the slashes, so the required places are
    // 1, 4 and 6 to 9.
    std::vector<size_t> Requises;
    bool ParLaDroite;
    bool GardeLitteraux;
    char32_t Blanc;
    const char* TexteVide;
  };
  // Without fields after the mask, the literals are kept and the blank is "_". In "(999) \\0_C;0"
  // the backslash makes the 0 a literal, the underscore stands for a space, and C at index 8 is
  // the one required place.
  const std::vector<TCas> LCas = {
    {Couleur, 6, {}, true, true, U'0', "000000"},
    {Date, 10, {1, 4, 6, 7, 8, 9}, true, true, U'0', "00/00/0000"},
    {Telephone, 17, {}, true, false, U'\u2013', "\u2013\u2013 \u2013\u2013 \u2013\u2013 \u2013\u2013 \u2013\u2013 \u2013\u2013"},
    {"LLL-00", 6, {0, 1, 2, 4, 5}, false, true, U'_', "___-__"},
    {"(999) \\0_C;0", 9, {8}, false, false, U'_', "(___) 0 _"},
    {"00:00", 5, {0, 1, 3, 4}, false, true, U'_', "__:__"},
  };
  for (const TCas& c : LCas) {
    // The mask is read on its own first, then given to the edit, whose empty text must agree with
    // it.
    const TMasqueEdition m(c.Masque);
    EXPECT_EQ(m.Taille(), c.Taille) << c.Masque;
    std::vector<size_t> LRequises;
    for (size_t i = 0; i < m.Taille(); ++i)
      if (m.Requise(i))
        LRequises.push_back(i);
    EXPECT_EQ(LRequises, c.Requises) << c.Masque;
    EXPECT_EQ(m.AjustementParLaDroite(), c.ParLaDroite) << c.Masque;
    EXPECT_EQ(m.GardeLitteraux(), c.GardeLitteraux) << c.Masque;
    EXPECT_EQ(m.Blanc(), c.Blanc) << c.Masque;
    Masquer(c.Masque);
    EXPECT_EQ(FEdit->GetEditText(), c.TexteVide) << c.Masque;
  }
  // The time separator comes from the format settings (French in tests).
  EXPECT_EQ(TMasqueEdition("00:00").Place(2).Litteral, VersPointsCode(FormatSettingsParDefaut().TimeSeparator)[0]);
  EXPECT_TRUE(TMasqueEdition("").EstVide());
}

TEST_F(MasqueEdition, LaSaisieVaDePlaceEnPlaceEtRefuseCeQueLaPlaceNePrendPas)
{
  // A refused character leaves the caret where it is, so the next one goes into the same place:
  // "1x2" gives 12. Literals are jumped over, so "12052024" needs no slash. In a mask, ">" turns
  // letters to upper case, "<" to lower case, and "<>" leaves them as typed.
  const std::vector<TCasTexte> LCas = {
    {Couleur, "ff-a9", "ffa900", "ffa9  "},
    {Couleur, "1234567", "123456", "123456"},
    {Date, "12052024", "12/05/2024", "12/05/2024"},
    {Date, "1x2", "12/00/0000", "12/  /    "},
    {Telephone, "0612", "06 12 \u2013\u2013 \u2013\u2013 \u2013\u2013 \u2013\u2013", "0612        "},
    {Telephone, "06a 1", "06 1\u2013 \u2013\u2013 \u2013\u2013 \u2013\u2013 \u2013\u2013", "061         "},
    {">LL<ll<>l", "abCDe", "ABcde", "ABcde"},
    {"#99", "-12", "-12", "-12"},
    {"LL-00", "ab-12", "ab-12", "ab-12"},  // the caret is past the literal already
    {"Cc", "\u00e9!", "\u00e9!", "\u00e9!"},
  };
  for (const TCasTexte& c : LCas) {
    Masquer(c.Masque);
    Taper(c.Texte);
    EXPECT_EQ(FEdit->GetEditText(), c.EditText) << c.Masque << " " << c.Texte;
    EXPECT_EQ(FEdit->GetText(), c.Text) << c.Masque << " " << c.Texte;
  }
}

TEST_F(MasqueEdition, EffacerLaisseLesLitterauxEtVideLesPlaces)
{
  struct TCas
  {
    const char* Nom;
    int Debut, Longueur;
    WPARAM Touche;  // VK_BACK: the Backspace character
    const char* EditText;
    const char* Text;
    int Caret;
  };
  // Backspace at 3 steps back over the slash and empties place 1. Delete at 2 steps forward over
  // it and empties place 3, yet the caret stays at 2. There the shown text does not change, since
  // the emptied digit was a 0 and so is the blank; the value shows the difference.
  const std::vector<TCas> LCas = {
    {"Backspace after a literal", 3, 0, VK_BACK, "10/05/2024", "1 /05/2024", 1},
    {"Backspace on a place", 1, 0, VK_BACK, "02/05/2024", " 2/05/2024", 0},
    {"Backspace at the start", 0, 0, VK_BACK, "12/05/2024", "12/05/2024", 0},
    {"Delete on a literal", 2, 0, VK_DELETE, "12/05/2024", "12/ 5/2024", 2},
    {"Delete at the end", 10, 0, VK_DELETE, "12/05/2024", "12/05/2024", 10},
    {"Backspace over a selection", 1, 5, VK_BACK, "10/00/2024", "1 /  /2024", 1},
    {"Delete over a selection", 4, 6, VK_DELETE, "12/00/0000", "12/0 /    ", 4},
  };
  for (const TCas& c : LCas) {
    Masquer(Date);
    FEdit->SetText("12/05/2024");
    FEdit->SetSelStart(c.Debut);
    FEdit->SetSelLength(c.Longueur);
    if (c.Touche == VK_BACK)
      Retour();
    else
      Touche(c.Touche);
    EXPECT_EQ(FEdit->GetEditText(), c.EditText) << c.Nom;
    EXPECT_EQ(FEdit->GetText(), c.Text) << c.Nom;
    EXPECT_EQ(FEdit->GetSelStart(), c.Caret) << c.Nom;
    // Nothing is removed from the text, places just go blank, so the length stays that of the
    // mask.
    EXPECT_EQ(FEdit->GetTextLength(), 10) << c.Nom;
  }
  // Typing over a selection empties it first.
  FEdit->SetText("12/05/2024");
  FEdit->SetSelStart(0);
  // Covers "12/05": four places are emptied, the slash stays, and the 3 goes into the first place.
  FEdit->SetSelLength(5);
  Taper("3");
  EXPECT_EQ(FEdit->GetText(), "3 /  /2024");
  EXPECT_EQ(FEdit->GetSelStart(), 1);
}

TEST_F(MasqueEdition, UnTexteDuProgrammeSAjusteAuMasque)
{
  // With "!" the text is matched from its end: nine digits in the twelve places of Telephone leave
  // the first three empty. Without it the match starts at the left, and a separator in the text
  // moves on to its literal, so "1-23-4" leaves place 1 empty. In "ab cd-" the dash fits no place
  // and leaves a blank.
  const std::vector<TCasTexte> LCas = {
    {Date, "12/05/2024", "12/05/2024", "12/05/2024"},
    {Date, "1/05/2024", "01/05/2024", " 1/05/2024"},  // from the right: the missing day digit leads
    {Date, "", "00/00/0000", "  /  /    "},
    {Telephone, "612345678", "\u2013\u2013 \u20136 12 34 56 78", "   612345678"},
    {Telephone, "0612345678", "\u2013\u2013 06 12 34 56 78", "  0612345678"},
    {Couleur, "FF", "0000FF", "    FF"},
    {Couleur, "ab cd-", "ab0cd0", "ab cd "},
    {"LL-00", "ab12", "ab-12", "ab-12"},
    {"LL-00", "ab-12", "ab-12", "ab-12"},
    {"LL-00;0", "ab12", "ab-12", "ab12"},
    {"LL-00", "a", "a_-__", "a -  "},
    {Date, "12/05", "00/12/0005", "  /12/  05"},  // from the right, the separator stays a separator
    {"00-00-00", "1-23-4", "1_-23-4_", "1 -23-4 "},
  };
  for (const TCasTexte& c : LCas) {
    Masquer(c.Masque);
    FEdit->SetText(c.Texte);
    EXPECT_EQ(FEdit->GetEditText(), c.EditText) << c.Masque << " " << c.Texte;
    EXPECT_EQ(FEdit->GetText(), c.Text) << c.Masque << " " << c.Texte;
    // The value set again gives the same text.
    FEdit->SetText(FEdit->GetText());
    EXPECT_EQ(FEdit->GetEditText(), c.EditText) << c.Masque << " " << c.Texte << " again";
  }
  // Place by place; what a place does not take leaves it blank.
  Masquer(Date);
  // The x leaves place 1 empty instead of shifting the rest, and the eleventh character, past the
  // end of the mask, is dropped.
  FEdit->SetEditText("1x/05/20245");
  EXPECT_EQ(FEdit->GetText(), "1 /05/2024");
  // A text given through the plain edit is fitted too.
  FEdit->TCustomEdit::SetText("31122024");
  // The qualified call names the base class's SetText, and the slashes are still put in.
  EXPECT_EQ(FEdit->GetEditText(), "31/12/2024");
  FEdit->SetSelStart(3);
  FEdit->SetSelLength(3);
  FEdit->SetSelText("x");
  // From here to the undo just the length is checked: whichever way the text is edited, it must
  // remain ten characters.
  EXPECT_EQ(FEdit->GetEditText().size(), 10u);
  FEdit->SetSelStart(0);
  ASSERT_TRUE(EcrireTextePressePapiers("0101"));
  FEdit->PasteFromClipboard();
  EXPECT_EQ(FEdit->GetEditText().size(), 10u);
  EXPECT_TRUE(FEdit->GetModified());
  FEdit->Undo();
  EXPECT_EQ(FEdit->GetEditText().size(), 10u);
  // A new mask keeps the value.
  Masquer("LL-00");
  FEdit->SetText("ab-12");
  FEdit->SetEditMask("LL-00;0");
  // The dash belonged to the value under the first mask and not under the second, while the
  // letters and digits stay in their places.
  EXPECT_EQ(FEdit->GetText(), "ab12");
  EXPECT_EQ(FEdit->GetMaxLength(), 5);
  FEdit->SetEditMask("");
  EXPECT_FALSE(FEdit->IsMasked());
  // Taking the mask off leaves the value as plain text, "ab12" rather than the shown "ab-12", and
  // lifts the length limit that came with the mask.
  EXPECT_EQ(FEdit->GetText(), "ab12");
  EXPECT_EQ(FEdit->GetMaxLength(), 0);
}

TEST_F(MasqueEdition, UneLimiteSousLaLongueurDuMasqueNeFaitPerdreQueDesPlaces)
{
  Masquer(Date);
  // Set after the mask, because setting a mask changes the maximum length too.
  FEdit->SetMaxLength(4);
  Taper("1205");
  Retour();
  Touche(VK_DELETE);
  ASSERT_TRUE(EcrireTextePressePapiers("1205"));
  Touche('V', TShiftState{ssCtrl});
  Touche('Z', TShiftState{ssCtrl});
  EXPECT_LE(FEdit->GetEditText().size(), 10u);
  EXPECT_LE(FEdit->GetText().size(), 10u);
  // Four characters cannot cover the six required places of Date, so one is still missing.
  EXPECT_NE(FEdit->PremierePlaceManquante(), -1);
}

TEST_F(MasqueEdition, LaValidationRefuseUnePlaceRequiseVide)
{
  struct TCas
  {
    const char* Masque;
    const char* Tape;
    int Manquante;  // -1: valid
  };
  // The index returned is the first required place left empty. For an empty Date that is 1, as
  // place 0 is optional; after "1205" it is 6, the first digit of the year. Couleur and Telephone
  // have no required place, so even empty they are valid.
  const std::vector<TCas> LCas = {
    {Date, "", 1},      {Date, "1205", 6},   {Date, "12052024", -1}, {Couleur, "", -1},
    {Couleur, "f", -1}, {Telephone, "", -1}, {"LL-00", "ab1", 4},
  };
  for (const TCas& c : LCas) {
    Masquer(c.Masque);
    Taper(c.Tape);
    EXPECT_EQ(FEdit->PremierePlaceManquante(), c.Manquante) << c.Masque << " " << c.Tape;
    if (c.Manquante < 0) {
      EXPECT_NO_THROW(FEdit->ValidateEdit()) << c.Masque << " " << c.Tape;
      continue;
    }
    // Moved away so that the caret check below proves that ValidateEdit put it on the missing
    // place.
    FEdit->SetSelStart(0);
    try {
      FEdit->ValidateEdit();
      // Reached when nothing is thrown. The failure is recorded without leaving the loop, so the
      // other cases still run.
      ADD_FAILURE() << c.Masque << " " << c.Tape << ": accepted";
    } catch (const EDBEditError& e) {
      EXPECT_EQ(std::string(e.what()), Mask_RS_SMaskEditErr.Texte());
    }
    EXPECT_EQ(FEdit->GetSelStart(), c.Manquante) << c.Masque << " " << c.Tape;
  }
  // A zero typed is a digit, though it looks like a blank of that mask; one given by the
  // program counts as given too.
  Masquer(Date);
  Taper("00000000");
  // The text looks the same as an empty one, so whether a place is filled has to be kept apart
  // from the character it shows.
  EXPECT_EQ(FEdit->PremierePlaceManquante(), -1);
  FEdit->SetEditText("00/00/0000");
  EXPECT_EQ(FEdit->PremierePlaceManquante(), -1);
}

TEST_F(MasqueEdition, LeCollageSaisitCeQueLesPlacesPrennentEtLAnnulationRevient)
{
  struct TCas
  {
    const char* Masque;
    const char* PressePapiers;
    int Debut, Longueur;
    const char* Text;
    int Caret;
  };
  // Pasting works like typing: what a place refuses is skipped, so dots or a leading "#" do no
  // harm, and what is left once the places are full is dropped. The paste stops at the line break,
  // so 56 is not taken. "31" over the month fills places 3 and 4, and the caret jumps the slash to
  // 6.
  const std::vector<TCas> LCas = {
    {Date, "12.05.2024", 0, 0, "12/05/2024", 10}, {Date, "12/05/2024", 0, 0, "12/05/2024", 10},
    {Date, "31", 3, 2, "  /31/    ", 6},          {Telephone, "06 12 34\r\n56", 0, 0, "061234      ", 9},
    {Couleur, "#1a2b3c4d", 0, 0, "1a2b3c", 6},
  };
  for (const TCas& c : LCas) {
    Masquer(c.Masque);
    FEdit->SetSelStart(c.Debut);
    FEdit->SetSelLength(c.Longueur);
    ASSERT_TRUE(EcrireTextePressePapiers(c.PressePapiers));
    Touche('V', TShiftState{ssCtrl});
    EXPECT_EQ(FEdit->GetText(), c.Text) << c.Masque << " " << c.PressePapiers;
    EXPECT_EQ(FEdit->GetSelStart(), c.Caret) << c.Masque << " " << c.PressePapiers;
    EXPECT_EQ(LireTextePressePapiers(), c.PressePapiers);
  }
  // Cut empties the places and keeps the literals; each step is undone in turn.
  Masquer(Date);
  Taper("1205");
  FEdit->SetSelStart(0);
  FEdit->SetSelLength(4);
  Touche('X', TShiftState{ssCtrl});
  // The clipboard gets the text as shown, slash included, though the cut empties just places 0, 1
  // and 3. The 5 stays in place 4 instead of moving left.
  EXPECT_EQ(LireTextePressePapiers(), "12/0");
  EXPECT_EQ(FEdit->GetText(), "  / 5/    ");
  Touche('Z', TShiftState{ssCtrl});
  EXPECT_EQ(FEdit->GetText(), "12/05/    ");
  EXPECT_EQ(FEdit->PremierePlaceManquante(), 6);
  Touche('Z', TShiftState{ssCtrl});
  // The first undo brought back the cut; this one takes back the 5 alone, so each typed character
  // is a step of its own.
  EXPECT_EQ(FEdit->GetText(), "12/0 /    ");
  // A read-only edit takes nothing.
  FEdit->SetReadOnly(true);
  Taper("9");
  Retour();
  Touche(VK_DELETE);
  EXPECT_EQ(FEdit->GetText(), "12/0 /    ");
}

TEST_F(MasqueEdition, QuitterUnTexteModifieIncompletLeSignale)
{
  auto* LAutre = Ajouter<TEdit>(FFiche, Bounds(10, 40, 100, 22));
  FFiche->Show();
  // The form has to be the active one for the focus to pass between the two edits, which is what
  // sets off the check on leaving.
  Screen->DefinirFicheActive(FFiche);
  std::vector<std::string> LErreurs;
  struct TEcoute
  {
    std::vector<std::string>* Erreurs;
    void Erreur(TObject*, const std::exception& e) { Erreurs->push_back(e.what()); }
  } LEcoute{&LErreurs};
  Application->OnException = TExceptionEvent(&LEcoute, &TEcoute::Erreur);
  // The required places are empty from here on, so the silence of the first exit comes from the
  // text being unmodified, not from its being complete.
  Masquer(Date);
  FEdit->SetFocus();
  LAutre->SetFocus();  // not changed: nothing to say
  EXPECT_TRUE(LErreurs.empty());
  FEdit->SetFocus();
  Taper("12");
  LAutre->SetFocus();
  EXPECT_EQ(LErreurs, (std::vector<std::string>{Mask_RS_SMaskEditErr.Texte()}));
  // The error is reported through OnException, yet the focus still moves: the user is not held in
  // the field.
  EXPECT_TRUE(LAutre->Focused());
  // The handler points to a local of this test and must not stay connected once the test ends.
  Application->OnException = {};
}

TEST_F(MasqueEdition, ChaqueCaracterePrisSignaleUnChangementEtUnRefusAucun)
{
  struct TCompteur
  {
    int n = 0;
    void Change(TObject*) { ++n; }
  } LCompteur;
  FEdit->OnChange = TNotifyEvent(&LCompteur, &TCompteur::Change);
  Masquer("LL-00");
  // Setting the mask and emptying the text may have counted already; the cases start from zero.
  LCompteur.n = 0;
  struct TCas
  {
    const char* Nom;
    int Caret;
    const char* Tape;
    int Changements;
    const char* EditText;
    int CaretApres;
  };
  // The cases share one text and build on each other, so their order matters: "ab-__" from the
  // first is what the second must leave alone. The dash typed on its literal moves the caret from
  // 2 to 3 without a change being signalled.
  const std::vector<TCas> LCas = {
    {"letters", 0, "ab", 2, "ab-__", 3},
    {"a digit where a letter goes", 0, "1", 0, "ab-__", 0},
    {"the literal typed on it jumps over it", 2, "-", 0, "ab-__", 3},
    {"a digit after the literal", 2, "7", 1, "ab-7_", 4},
    {"past the last place", 5, "9", 0, "ab-7_", 5},
  };
  for (const TCas& c : LCas) {
    LCompteur.n = 0;
    FEdit->SetSelStart(c.Caret);
    Taper(c.Tape);
    EXPECT_EQ(LCompteur.n, c.Changements) << c.Nom;
    EXPECT_EQ(FEdit->GetEditText(), c.EditText) << c.Nom;
    EXPECT_EQ(FEdit->GetSelStart(), c.CaretApres) << c.Nom;
  }
  // A handler of the change that sets another text has the last word.
  struct TRemplacant
  {
    TMaskEdit* Edit;
    void Change(TObject*)
    {
      // Disconnects itself first, or the SetText below would call it again.
      Edit->OnChange = {};
      Edit->SetText("z");
    }
  } LRemplacant{FEdit};
  FEdit->OnChange = TNotifyEvent(&LRemplacant, &TRemplacant::Change);
  FEdit->SetSelStart(4);
  Taper("8");
  // The 8 was taken before the handler ran, but nothing of it may come back over the "z". The
  // filled places must follow as well, hence place 1 as the first one missing.
  EXPECT_EQ(FEdit->GetText(), "z -  ");
  EXPECT_EQ(FEdit->PremierePlaceManquante(), 1);
  FEdit->OnChange = {};
  FEdit->SetText("ab-7");
  // Backspace over the literal empties the place before it; the literal stays.
  FEdit->SetSelStart(3);
  Retour();
  EXPECT_EQ(FEdit->GetEditText(), "a_-7_");
  EXPECT_EQ(FEdit->GetSelStart(), 1);
  // The blank of several bytes keeps the places where they are.
  Masquer(Telephone);
  Taper("0612");
  // Caret 3 is just after the first space. The first Backspace crosses it and empties place 1, the
  // second empties place 0, and "12" stays at 3 and 4.
  FEdit->SetSelStart(3);
  Retour();
  Retour();
  EXPECT_EQ(FEdit->GetEditText(), "\u2013\u2013 12 \u2013\u2013 \u2013\u2013 \u2013\u2013 \u2013\u2013");
  EXPECT_EQ(FEdit->GetText(), "  12        ");
  EXPECT_EQ(FEdit->GetSelStart(), 0);
}

TEST_F(MasqueEdition, LesMasquesAuxLimitesRestentSurs)
{
  struct TCas
  {
    const char* Masque;
    const char* Tape;
    // Whether the edit still counts as masked; a mask made up of its end fields alone does not.
    bool Masque_;
    const char* EditText;
    const char* Text;
    int Manquante;
  };
  // Upper case applies beyond ASCII, "é" becoming "É". In the last row the escaped ">" and "<" are
  // literals, the next ">" raises the "a", and "<>" ends it, so "B" is kept as typed.
  const std::vector<TCas> LCas = {
    {"xyz;0", "q", true, "xyz", "", -1},  // no place: nothing typed, nothing kept
    {"00\\", "123", true, "12\\", "12\\", -1},  // a final backslash stands for itself
    {";1;_", "ab", false, "ab", "ab", -1},  // no place at all: a plain edit
    {"00;1;", "1", true, "1_", "1 ", 1},  // no blank given: '_'
    {">ll", "\u00e9a", true, "\u00c9A", "\u00c9A", -1},
    {"<LL", "AB", true, "ab", "ab", -1},
    {"\\>\\<>l<>l", "aB", true, "><AB", "><AB", -1},
  };
  for (const TCas& c : LCas) {
    // Back to an empty edit without a mask, so that no value of the previous case is fitted to the
    // next mask.
    FEdit->SetEditMask("");
    FEdit->SetText("");
    Masquer(c.Masque);
    Taper(c.Tape);
    EXPECT_EQ(FEdit->IsMasked(), c.Masque_) << c.Masque;
    if (!c.Masque_)
      continue;
    EXPECT_EQ(FEdit->GetEditText(), c.EditText) << c.Masque;
    EXPECT_EQ(FEdit->GetText(), c.Text) << c.Masque;
    EXPECT_EQ(FEdit->PremierePlaceManquante(), c.Manquante) << c.Masque;
  }
  // Without a place, Backspace and Delete find nothing to empty.
  Masquer("xyz");
  FEdit->SetSelStart(3);
  Retour();
  Touche(VK_DELETE);
  EXPECT_EQ(FEdit->GetEditText(), "xyz");
  // No place is required, so there is nothing to refuse.
  EXPECT_NO_THROW(FEdit->ValidateEdit());
}

TEST_F(MasqueEdition, AucuneSuiteDeTouchesNeDeplaceLesLitterauxNiLaLongueur)
{
  // Any sequence of keys, on each mask: the text keeps the mask's length, its literals stay in
  // their places, a blank place shows the blank, and the value set again gives the same text.
  const std::vector<const char*> LMasques = {Couleur, Date, Telephone, ">LL-00;0;*", "#9\\:99", "cCaA;1; "};
  // Mixes characters that some masks take and others refuse, with separators and two characters of
  // several bytes, one of them the blank of Telephone.
  const std::u32string LCaracteres = U"0123456789abcXYZ -/:.\u00e9\u2013";
  // The seed is fixed, so a failure reported at a given step comes back on the next run.
  std::mt19937 LHasard(76);
  for (const char* m : LMasques) {
    Masquer(m);
    const TMasqueEdition& LMasque = FEdit->Masque();
    for (int i = 0; i < 300; ++i) {
      const int LAction = static_cast<int>(LHasard() % 8);
      const int n = FEdit->GetTextLength();
      // n + 1 positions, since the caret may also stand after the last character.
      FEdit->SetSelStart(static_cast<int>(LHasard() % static_cast<unsigned>(n + 1)));
      // About one turn in three asks for a selection, of 0 to 3 characters.
      if (LHasard() % 3 == 0)
        FEdit->SetSelLength(static_cast<int>(LHasard() % 4));
      switch (LAction) {
        case 0: Retour(); break;
        case 1: Touche(VK_DELETE); break;
        case 2:
          // Up to five characters, fewer when the start falls near the end of the set.
          ASSERT_TRUE(EcrireTextePressePapiers(VersUtf8(LCaracteres.substr(LHasard() % LCaracteres.size(), 5))));
          Touche('V', TShiftState{ssCtrl});
          break;
        case 3: Touche('Z', TShiftState{ssCtrl}); break;
        case 4: Touche('X', TShiftState{ssCtrl}); break;
        // Takes actions 5, 6 and 7, so typing comes up more often than any other action and the
        // places do get filled.
        default: Taper(VersUtf8(std::u32string(1, LCaracteres[LHasard() % LCaracteres.size()])));
      }
      const std::u32string t = VersPointsCode(FEdit->GetEditText());
      // Stops the test at once, because the loop below uses the same index for the text and for
      // the mask.
      ASSERT_EQ(t.size(), LMasque.Taille()) << m << " step " << i;
      for (size_t k = 0; k < t.size(); ++k) {
        // Literals and empty places have a known character to compare with; a filled place may
        // hold whatever was typed.
        if (!LMasque.Saisissable(k)) {
          ASSERT_EQ(t[k], LMasque.Place(k).Litteral) << m << " step " << i;
        } else if (!FEdit->PlaceRemplie(k)) {
          ASSERT_EQ(t[k], LMasque.Blanc()) << m << " step " << i;
        }
      }
    }
    const std::string LAvant = FEdit->GetEditText();
    // Gaps left by the random keys are spaces in the value, so each character finds its own place
    // again, even under a mask fitted from the right.
    FEdit->SetText(FEdit->GetText());
    EXPECT_EQ(FEdit->GetEditText(), LAvant) << m;
  }
}
