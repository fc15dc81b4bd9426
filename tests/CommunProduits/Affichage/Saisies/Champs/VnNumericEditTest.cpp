// The numeric edit with French separators: what typing leaves (the key filter and the rewrite
// after each change), the values and their texts, the steps by keys and wheel, leaving the field,
// the tip texts of input errors, the unit text and the automatic width.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The one monitor of every test here, at 96 DPI. The sizes expected by the width tests (height 20,
// then 30 after scaling to 144) count from that DPI.
const TRect Ecran = Rect(0, 0, 1024, 768);

// Zero for both means that the case sets no limits at all: Nouveau then leaves the edit with those
// of its type. One of them at zero is still passed on, so {5, 0} sets a maximum of 0.
struct TLimites
{
  double Min = 0, Max = 0;
};

// The fixture puts two edits on a shown form: FEdit, which Nouveau replaces for each case, and
// FAutre, which exists to take the focus away from it. Don't keep a pointer to FEdit across a call
// to Nouveau, because the old edit is freed there.
class VnNumericEdit : public FicheEssai
{
protected:
  void SetUp() override
  {
    // Kept so that TearDown can give the next tests the monitors they had. The replacement comes
    // before the base SetUp, so that whatever it creates already meets the 96 DPI screen.
    FMoniteurs = Moniteurs();
    DefinirMoniteursHeadless({{Ecran, Ecran, 96, true}});
    FicheEssai::SetUp();
    Application->SetMainForm(FFiche);
    FFiche->Show();
    Screen->DefinirFicheActive(FFiche);
    FEdit = Ajouter<TVnNumericEdit>(FFiche, Bounds(10, 10, 120, 22));
    FAutre = Ajouter<TVnEdit>(FFiche, Bounds(10, 50, 120, 22));
  }
  void TearDown() override
  {
    // Undoes SetUp in reverse: the application lets go of the form before the base class cleans
    // up, and the monitors come back last.
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
    DefinirMoniteursHeadless(FMoniteurs);
  }
  // A fresh edit of that type and limits, focused and empty.
  TVnNumericEdit* Nouveau(TypeValueType AType, TLimites ALimites = {}, int ADecimales = 2)
  {
    // Only one numeric edit stands on the form at a time, so text, tip, caret and handlers of one
    // table row can't leak into the next.
    if (FEdit)
      FEdit->Free();
    FEdit = Ajouter<TVnNumericEdit>(FFiche, Bounds(10, 10, 120, 22));
    // The type comes first because it brings settings of its own: vtTime sets a maximum of 23.59
    // and two decimals. Set later, it would overwrite the decimals and limits of the case.
    FEdit->SetValueType(AType);
    FEdit->SetDecimal(static_cast<TypePrecision>(ADecimales));
    if (ALimites.Min != 0 || ALimites.Max != 0) {
      FEdit->SetMinValue(ALimites.Min);
      FEdit->SetMaxValue(ALimites.Max);
    }
    EXPECT_TRUE(FEdit->PrendreFocus());
    // Starts the case from an empty text, whatever the settings above or taking the focus wrote
    // into the field.
    FEdit->SetText("");
    return FEdit;
  }
  // Sends characters through KeyPress alone, one at a time, so the edit filters and rewrites after
  // each of them. Arrows, Home, End and pages have no character and go through Touche.
  void Taper(const std::u16string& ATouches)
  {
    for (char16_t c : ATouches) {
      char16_t k = c;
      FEdit->KeyPress(k);
    }
  }
  void Touche(WPARAM AKey, TShiftState AShift = {})
  {
    WPARAM k = AKey;
    FEdit->KeyDown(k, AShift);
  }
  // The text of the tip, not whether it is on screen; tests that care about the latter ask
  // InfoBulleAffichee.
  std::string Bulle() const { return FEdit->TexteInfoBulle(); }
  std::vector<TMoniteur> FMoniteurs;
  TVnNumericEdit* FEdit = nullptr;
  TVnEdit* FAutre = nullptr;
};

// The bounds are given as texts because the message shows them as the field would write them. A
// missing maximum, for instance, appears as 9999999999.
std::string Plage(const char* AMin, const char* AMax)
{
  return std::string("Les valeurs saisies doivent être comprises entre ") + AMin + " et " + AMax;
}
}  // namespace

// Typing refuses characters but doesn't clamp values. With 1..999 the fourth digit of 1000 is
// refused, as three integer digits are the most the range can need; with 0..20 the text 25 has no
// digit too many, so it stays and only the tip complains. Clamping waits until the field is left,
// see QuitterLeChamp.
TEST_F(VnNumericEdit, CeQueLaFrappeLaisse)
{
  struct TCas
  {
    const char* Nom;
    TypeValueType Type;
    TLimites Limites;
    std::u16string Touches;
    const char* Texte;
    std::string Bulle;  // empty: no tip
  };
  // Bulle is the tip after the last key of the row. In "123" with 0..99 the two integer digits are
  // full at 12, so the 3 opens the decimals and gives 12,3 without any tip.
  const std::vector<TCas> LCas = {
    {"1..999 refuse the fourth digit", vtInteger, {1, 999}, u"1000", "100", Plage("1", "999")},
    {"the third digit goes after the separator", vtFloat, {0, 99}, u"123", "12,3", ""},
    {"a full stop is a comma", vtFloat, {}, u"1.5", "1,5", ""},
    {"a semicolon too", vtFloat, {}, u"7;25", "7,25", ""},
    {"two decimals at most", vtFloat, {}, u"1,234", "1,23", "La partie fractionnaire est limitée à 2 chiffres"},
    {"a letter in an integer", vtInteger, {}, u"12a", "12", "Seuls les chiffres et le signe - sont autorisés"},
    {"a letter with no negatives", vtInteger, {0, 50}, u"4x", "4", "Seuls les chiffres sont autorisés"},
    {"no separator in an integer", vtInteger, {}, u"3,", "3", "Seuls les chiffres et le signe - sont autorisés"},
    {"a letter in a decimal", vtFloat, {}, u"2z", "2", "Seuls les chiffres et les caractères \", ; . -\" sont autorisés"},
    {"a letter in hours", vtHours, {}, u"2z", "2", "Seuls les chiffres et les caractères \", ; . - :\" sont autorisés"},
    {"0..65535 refuses the minus", vtInteger, {0, 65535}, u"-", "", Plage("0", "65535")},
    {"leading zeros go", vtInteger, {}, u"007", "7", ""},
    {"a time of day keeps two digits of hours", vtTime, {}, u"123", "12:3", ""},
    {"hours of a time of day beyond 23", vtTime, {}, u"25", "25", "Les valeurs saisies ne doivent pas dépasser 23:59"},
    {"minutes beyond 59", vtHours, {}, u"1:75", "1:75", "Le nombre de minutes est limité à 59"},
    {"a comma starts the decimals with a zero", vtFloat, {}, u",5", "0,5", ""},
    {"a value above the maximum", vtFloat, {0, 20}, u"25", "25", Plage("0", "20")},
    {"a negative past its digits", vtFloat, {-10, 10}, u"12-3", "-12", Plage("-10", "10")},
    {"a minus alone is no number", vtInteger, {-10, 10}, u"-", "", ""},
    {"ten digits without limits", vtInteger, {}, u"12345678901", "1234567890", ""},
    {"a separator in a time of day", vtTime, {}, u"9.3", "9:3", ""},
    {"below one, digits stay in order", vtFloat, {}, u",19", "0,19", ""},
    {"below one, two decimals still", vtFloat, {}, u"0,123", "0,12", "La partie fractionnaire est limitée à 2 chiffres"},
  };
  for (const TCas& c : LCas) {
    Nouveau(c.Type, c.Limites);
    Taper(c.Touches);
    EXPECT_EQ(FEdit->GetText(), c.Texte) << c.Nom;
    EXPECT_EQ(Bulle(), c.Bulle) << c.Nom;
  }
}

// After "12," the text is 12,0 with the zero selected, so the 7 that follows takes its place and
// gives 12,7 rather than 12,07. Until then the value reads as a plain 12.
TEST_F(VnNumericEdit, UneVirguleApresLesEntiersAjouteUnZeroSelectionneQueLaFrappeRemplace)
{
  Nouveau(vtFloat, {0, 99});
  Taper(u"12,");
  EXPECT_EQ(FEdit->GetText(), "12,0");
  EXPECT_EQ(FEdit->GetSelStart(), 3);
  EXPECT_EQ(FEdit->GetSelText(), "0");
  EXPECT_DOUBLE_EQ(FEdit->GetValue(), 12);
  Taper(u"7");
  EXPECT_EQ(FEdit->GetText(), "12,7");
  EXPECT_DOUBLE_EQ(FEdit->GetValue(), 12.7);

  // A second separator key moves the caret after the one the text has.
  FEdit->SetSelStart(1);
  Taper(u".");
  EXPECT_EQ(FEdit->GetText(), "12,7");
  // The comma of 12,7 is at index 2, so 3 is the place just after it, ready for a decimal.
  EXPECT_EQ(FEdit->GetSelStart(), 3);
  EXPECT_EQ(FEdit->GetSelLength(), 0);
}

// The minus key toggles the sign wherever the caret is, and the caret stays beside the same digit:
// it moves from 2 to 3 when the sign appears and back to 2 when it goes.
TEST_F(VnNumericEdit, LeSigneMoinsBasculeQuandLesNegatifsSontPermis)
{
  Nouveau(vtInteger, {-10000, 10000});
  Taper(u"42");
  Taper(u"-");
  EXPECT_EQ(FEdit->GetText(), "-42");
  EXPECT_DOUBLE_EQ(FEdit->GetValue(), -42);
  EXPECT_EQ(FEdit->GetSelStart(), 3);
  Taper(u"-");
  EXPECT_EQ(FEdit->GetText(), "42");
  EXPECT_EQ(FEdit->GetSelStart(), 2);
  // Past the integer digits of the range, with the sign.
  Taper(u"-");
  // The range -10000..10000 allows five digits and the sign isn't one of them. After -42 there is
  // room for three more, so the fourth 5 is refused and the range is told.
  Taper(u"5555");
  EXPECT_EQ(FEdit->GetText(), "-42555");
  EXPECT_EQ(Bulle(), Plage("-10000", "10000"));
}

// Deleting the 5 of 12,5 would leave "12,", which the rewrite would complete to 12,0 again. The
// separator therefore goes with its last decimal, and the caret ends at 2.
TEST_F(VnNumericEdit, RetourArriereEmporteLeSeparateurDevenuDernier)
{
  Nouveau(vtFloat);
  Taper(u"12,5");
  FEdit->SetSelStart(4);
  Taper(u"\b");
  EXPECT_EQ(FEdit->GetText(), "12");
  EXPECT_EQ(FEdit->GetSelStart(), 2);
  // The zero the comma added, selected, goes with its separator instead of coming back.
  Taper(u",");
  ASSERT_EQ(FEdit->GetText(), "12,0");
  ASSERT_EQ(FEdit->GetSelText(), "0");
  Taper(u"\b");
  EXPECT_EQ(FEdit->GetText(), "12");
  // Elsewhere the key deletes as usual.
  FEdit->SetSelStart(1);
  Taper(u"\b");
  EXPECT_EQ(FEdit->GetText(), "2");
}

// For hours and times the value is written as hours.minutes: 1.30 means 1 h 30, not 1.3 hours.
// Each part is bounded separately, so 25.10 as a time of day becomes 23:10 with its minutes kept,
// and 3.75 becomes 3:59, read back as 3.59.
TEST_F(VnNumericEdit, LesValeursEtLeursTextes)
{
  struct TCas
  {
    const char* Nom;
    TypeValueType Type;
    TLimites Limites;
    bool ShowDigits;
    double Valeur;
    const char* Texte;
    double Lue;
  };
  const std::vector<TCas> LCas = {
    {"1.30 is 1 h 30", vtHours, {}, true, 1.30, "1:30", 1.30},
    {"a time of day beyond 23 h", vtTime, {}, true, 25.10, "23:10", 23.10},
    {"a time of day on two digits", vtTime, {}, true, 9.05, "09:05", 9.05},
    {"minutes above 59", vtHours, {}, true, 3.75, "3:59", 3.59},
    {"a negative duration", vtHours, {}, true, -1.30, "-1:30", -1.30},
    {"its minutes above 59", vtHours, {}, true, -1.75, "-1:59", -1.59},
    {"an integer drops the fraction", vtInteger, {}, false, 12.7, "12", 12},
    {"trailing zeros go", vtFloat, {}, false, 12.5, "12,5", 12.5},
    {"unless the digits are shown", vtFloat, {}, true, 12.5, "12,50", 12.5},
    {"a whole decimal", vtFloat, {}, false, 7, "7", 7},
    {"no limits clamp to ten digits", vtInteger, {}, false, 1e12, "9999999999", 9999999999.0},
    {"above the maximum", vtInteger, {1, 999}, false, 5000, "999", 999},
    {"below the minimum", vtInteger, {1, 999}, false, -3, "1", 1},
    {"below zero with a maximum only", vtInteger, {0, 10}, false, -5, "0", 0},
  };
  for (const TCas& c : LCas) {
    Nouveau(c.Type, c.Limites);
    FEdit->SetShowDigits(c.ShowDigits);
    FEdit->SetValue(c.Valeur);
    EXPECT_EQ(FEdit->GetText(), c.Texte) << c.Nom;
    // A tolerance is needed because fractions such as 23.10 have no exact binary form and may
    // differ in the last bits once clamped or rebuilt.
    EXPECT_NEAR(FEdit->GetValue(), c.Lue, 1e-9) << c.Nom;
  }
}

// A maximum of 0 has two readings, settled by the minimum. With {5, 0} it means no maximum, so 500
// is kept; with {-10, 0} it is a real bound, so 5 becomes 0.
TEST_F(VnNumericEdit, UnMinimumSeulOuUnMaximumNulBorneCeQuIlFaut)
{
  struct TCas
  {
    const char* Nom;
    TLimites Limites;
    double Valeur;
    const char* Texte;
    double Lue;
  };
  const std::vector<TCas> LCas = {
    {"a positive minimum alone bounds below only", {5, 0}, 500, "500", 500},
    {"below it", {5, 0}, 2, "5", 5},
    {"negatives up to zero", {-10, 0}, 5, "0", 0},
    {"within them", {-10, 0}, -4, "-4", -4},
    {"below them", {-10, 0}, -40, "-10", -10},
  };
  for (const TCas& c : LCas) {
    Nouveau(vtInteger, c.Limites);
    FEdit->SetValue(c.Valeur);
    EXPECT_EQ(FEdit->GetText(), c.Texte) << c.Nom;
    EXPECT_DOUBLE_EQ(FEdit->GetValue(), c.Lue) << c.Nom;
  }
  // Typed: what the value reads is what the field shows, and the range is told as it is.
  Nouveau(vtInteger, {5, 0});
  // 700 is above the stored maximum of 0, yet no tip may appear and the value must not be clamped.
  Taper(u"700");
  EXPECT_EQ(Bulle(), "");
  EXPECT_DOUBLE_EQ(FEdit->GetValue(), 700);
  Nouveau(vtInteger, {5, 0});
  Taper(u"3");
  // The absent maximum is told as the largest ten-digit number, not as the 0 that was set.
  EXPECT_EQ(Bulle(), Plage("5", "9999999999"));
  Nouveau(vtInteger, {-10, 0});
  Taper(u"3");
  EXPECT_EQ(Bulle(), Plage("-10", "0"));
  // Steps stay within them.
  Nouveau(vtInteger, {5, 0});
  FEdit->SetValue(700);
  // A step that took the 0 for a bound would pull 700 down instead of reaching 701.
  Touche(VK_UP);
  EXPECT_EQ(FEdit->GetText(), "701");
}

// SetHours and SetMinutes each replace one part of the value and keep the other: 4:25 becomes
// 7:25, then 80 minutes are cut to 59. On a type without hours, SetHours changes nothing and
// GetHours gives 0.
TEST_F(VnNumericEdit, LesHeuresEtLesMinutes)
{
  Nouveau(vtHours);
  FEdit->SetValue(4.25);
  EXPECT_EQ(FEdit->GetHours(), 4);
  EXPECT_EQ(FEdit->GetMinutes(), 25);
  FEdit->SetHours(7);
  EXPECT_EQ(FEdit->GetText(), "7:25");
  FEdit->SetMinutes(80);
  EXPECT_EQ(FEdit->GetText(), "7:59");
  Nouveau(vtInteger);
  FEdit->SetValue(12);
  FEdit->SetHours(3);
  EXPECT_EQ(FEdit->GetHours(), 0);
  EXPECT_DOUBLE_EQ(FEdit->GetValue(), 12);
}

// Choosing vtTime changes the maximum, the decimals, the shown digits and the separator together.
// Going back to vtFloat clears the custom separator to 0, which leaves the locale's in use.
TEST_F(VnNumericEdit, LeTypeHeureDuJourFixeSesReglages)
{
  Nouveau(vtInteger);
  FEdit->SetValueType(vtTime);
  EXPECT_DOUBLE_EQ(FEdit->GetMaxValue(), 23.59);
  EXPECT_EQ(FEdit->GetDecimal(), 2);
  EXPECT_TRUE(FEdit->GetShowDigits());
  EXPECT_EQ(FEdit->GetCustomSeparator(), u':');
  FEdit->SetValueType(vtFloat);
  EXPECT_EQ(FEdit->GetCustomSeparator(), 0);
  // A separator that numbers use is refused.
  FEdit->SetValueType(vtHours);
  // Digits and the characters typed as a decimal separator would make the text ambiguous. Refusing
  // them keeps the separator already set, here the colon.
  for (char16_t c : {u',', u'.', u';', u'5'}) {
    FEdit->SetCustomSeparator(c);
    EXPECT_EQ(FEdit->GetCustomSeparator(), u':');
  }
  FEdit->SetCustomSeparator(u'h');
  FEdit->SetValue(2.15);
  EXPECT_EQ(FEdit->GetText(), "2h15");
}

// The count comes from the limit that needs the most digits, without its sign: {-5, 0} gives 1
// through its minimum and -10000..10000 gives 5. Without limits it is 10, and a time of day has 2.
TEST_F(VnNumericEdit, LesChiffresEntiersSelonLesLimites)
{
  struct TCas
  {
    TypeValueType Type;
    TLimites Limites;
    int Chiffres;
  };
  const std::vector<TCas> LCas = {
    {vtInteger, {}, 10},        {vtInteger, {0, 99}, 2}, {vtInteger, {-10000, 10000}, 5},
    {vtInteger, {1, 65535}, 5}, {vtTime, {}, 2},         {vtFloat, {-5, 0}, 1},
  };
  for (const TCas& c : LCas) {
    Nouveau(c.Type, c.Limites);
    EXPECT_EQ(FEdit->ChiffresEntiers(), c.Chiffres) << c.Limites.Min << ".." << c.Limites.Max;
  }
}

// The caret chooses what is stepped. In 1:59, caret 3 is past the separator and steps the minutes,
// which carry to 2:00; caret 0 steps the hours and gives 2:59. Pages step by ten. At a limit the
// text stays as it is and no event is raised.
TEST_F(VnNumericEdit, LesPasParFlechesPagesEtMolette)
{
  struct TCas
  {
    const char* Nom;
    TypeValueType Type;
    TLimites Limites;
    double Depart;
    int Caret;
    WPARAM Touche;  // 0: a wheel notch down, 1: up
    const char* Texte;
    const char* Evenement;
  };
  const std::vector<TCas> LCas = {
    {"hours: up after the separator at :59", vtHours, {}, 1.59, 3, VK_UP, "2:00", "up"},
    {"hours: up before the separator", vtHours, {}, 1.59, 0, VK_UP, "2:59", "up"},
    {"hours: page up after the separator", vtHours, {}, 1.20, 3, VK_PRIOR, "1:30", "up"},
    {"integer: page down", vtInteger, {}, 50, 0, VK_NEXT, "40", "down"},
    {"integer at the maximum", vtInteger, {1, 10}, 10, 0, VK_UP, "10", ""},
    {"integer at the minimum", vtInteger, {1, 10}, 1, 0, VK_DOWN, "1", ""},
    {"float after the separator", vtFloat, {}, 2.5, 2, VK_UP, "2,51", "up"},
    {"float at ,99", vtFloat, {}, 2.99, 3, VK_UP, "3", "up"},
    {"wheel down", vtInteger, {}, 5, 0, 0, "4", "down"},
    {"wheel up", vtInteger, {}, 5, 0, 1, "6", "up"},
  };
  for (const TCas& c : LCas) {
    Nouveau(c.Type, c.Limites);
    FEdit->SetValue(c.Depart);
    std::string LEvenement;
    struct TEcoute
    {
      std::string* Ev;
      void Haut(TObject*) { *Ev = "up"; }
      void Bas(TObject*) { *Ev = "down"; }
    } e{&LEvenement};
    FEdit->OnValueUp = TNotifyEvent(&e, &TEcoute::Haut);
    FEdit->OnValueDown = TNotifyEvent(&e, &TEcoute::Bas);
    // Placed after SetValue, because the caret must lie in the final text when the step reads it.
    FEdit->SetSelStart(c.Caret);
    // 0 and 1 stand for the wheel in this table, and the key codes used in it are all greater. 120
    // is one wheel notch up and -120 one down.
    if (c.Touche <= 1)
      EXPECT_TRUE(FEdit->DoMouseWheel({}, c.Touche ? 120 : -120, {}));
    else
      Touche(c.Touche);
    EXPECT_EQ(FEdit->GetText(), c.Texte) << c.Nom;
    EXPECT_EQ(LEvenement, c.Evenement) << c.Nom;
    // The caret keeps its place unless the text got shorter: 2,99 stepped up becomes 3, so caret 3
    // falls back to 1, the end of the text.
    EXPECT_EQ(FEdit->GetSelStart(), std::min(c.Caret, FEdit->GetTextLength())) << c.Nom;
    // The listener and its string die with this iteration, while the edit lives on until the next
    // call of Nouveau or the end of the test. Clearing both handlers keeps it from calling through
    // dead pointers.
    FEdit->OnValueUp = {};
    FEdit->OnValueDown = {};
  }
}

// Minutes borrow from the hours: one step down from 2:00 with the caret in the minutes gives 1:59,
// not 2:59 or 1:99. The step still reports ieBadRange to OnInputErrors, even though no tip text
// results.
TEST_F(VnNumericEdit, DescendreDeDeuxHeuresDonneUneHeureCinquanteNeufEtSignaleLaBorne)
{
  Nouveau(vtHours);
  FEdit->SetValue(2.00);
  std::vector<TInputErrors> LRecues;
  struct TEcoute
  {
    std::vector<TInputErrors>* Recues;
    void Erreurs(TVnNumericEdit*, TInputErrors AErreurs, std::string&) { Recues->push_back(AErreurs); }
  } e{&LRecues};
  FEdit->OnInputErrors = TInputErrorsProc(&e, &TEcoute::Erreurs);
  FEdit->SetSelStart(3);
  Touche(VK_DOWN);
  EXPECT_EQ(FEdit->GetText(), "1:59");
  // An ASSERT, as front() on an empty vector is undefined.
  ASSERT_FALSE(LRecues.empty());
  EXPECT_EQ(LRecues.front(), TInputErrors{ieBadRange});
  // A duration has no limits: no tip text.
  EXPECT_EQ(Bulle(), "");
}

// A step key is used up by the edit before OnKeyDown is raised, so the counter stays at 0. With
// SupportUpDownKeys off, VeutTouche no longer claims the arrow, the handler is called and the
// value stays at 6.
TEST_F(VnNumericEdit, LesFlechesNAtteignentPasOnKeyDownSaufSansPasParClavier)
{
  Nouveau(vtInteger);
  FEdit->SetValue(5);
  int LAppels = 0;
  struct TEcoute
  {
    int* n;
    void Touche(TObject*, WPARAM&, TShiftState) { ++*n; }
  } e{&LAppels};
  FEdit->OnKeyDown = TKeyEvent(&e, &TEcoute::Touche);
  EXPECT_TRUE(FEdit->VeutTouche(VK_UP, {}));
  Touche(VK_UP);
  EXPECT_EQ(LAppels, 0);
  EXPECT_EQ(FEdit->GetText(), "6");
  FEdit->SetSupportUpDownKeys(false);
  EXPECT_FALSE(FEdit->VeutTouche(VK_UP, {}));
  Touche(VK_UP);
  EXPECT_EQ(LAppels, 1);
  EXPECT_EQ(FEdit->GetText(), "6");
  // Nor the wheel when it is turned off; a read-only field does not step.
  FEdit->SetSupportUpDownWheel(false);
  EXPECT_FALSE(FEdit->DoMouseWheel({}, 120, {}));
  // Keys and wheel are both turned on again, so that read-only alone is what stops the steps
  // below.
  FEdit->SetSupportUpDownKeys(true);
  FEdit->SetSupportUpDownWheel(true);
  FEdit->SetReadOnly(true);
  Touche(VK_UP);
  EXPECT_EQ(FEdit->GetText(), "6");
  EXPECT_FALSE(FEdit->DoMouseWheel({}, 120, {}));
  EXPECT_EQ(FEdit->GetText(), "6");
}

// In this edit the caret keeps one character selected after a move, so typing overwrites instead
// of inserting. Right from 1 lands on 2 with one character covered, and the selection moves rather
// than grows with further keys.
TEST_F(VnNumericEdit, LeCaretCouvreToujoursUnCaractere)
{
  Nouveau(vtInteger);
  FEdit->SetValue(1234);
  FEdit->SetSelStart(1);
  Touche(VK_RIGHT);
  EXPECT_EQ(FEdit->GetSelStart(), 2);
  EXPECT_EQ(FEdit->GetSelLength(), 1);
  Touche(VK_RIGHT);
  EXPECT_EQ(FEdit->GetSelStart(), 3);
  EXPECT_EQ(FEdit->GetSelLength(), 1);
  Touche(VK_LEFT);
  EXPECT_EQ(FEdit->GetSelStart(), 2);
  EXPECT_EQ(FEdit->GetSelLength(), 1);
  // Typing replaces the covered digit.
  Taper(u"9");
  // After the Left key the caret covers the 3 of 1234, at index 2, and the 9 replaces it.
  EXPECT_EQ(FEdit->GetText(), "1294");

  // Hours: End covers the last character, Home the first.
  Nouveau(vtHours);
  FEdit->SetValue(12.34);
  Touche(VK_END);
  // 12:34 has five characters, so the last one is at index 4; End stops on it rather than after
  // it.
  EXPECT_EQ(FEdit->GetSelStart(), 4);
  EXPECT_EQ(FEdit->GetSelText(), "4");
  Touche(VK_HOME);
  EXPECT_EQ(FEdit->GetSelStart(), 0);
  EXPECT_EQ(FEdit->GetSelText(), "1");
}

// Losing the focus is when the typed text is clamped and completed: 70 becomes 50 with 5..50, and
// 25 as a time becomes 23:00. An empty integer stays blank even though GetValue then gives its
// minimum, 5, while times and durations write out their zero.
TEST_F(VnNumericEdit, QuitterLeChamp)
{
  struct TCas
  {
    const char* Nom;
    TypeValueType Type;
    TLimites Limites;
    const char* Texte;  // put as the user left it
    const char* Apres;
    double Valeur;
  };
  const std::vector<TCas> LCas = {
    {"an empty integer stays empty", vtInteger, {5, 50}, "", "", 5},
    {"an empty time of day shows 00:00", vtTime, {}, "", "00:00", 0},
    {"an empty duration shows 0:00", vtHours, {}, "", "0:00", 0},
    {"a value above the maximum is clamped", vtInteger, {5, 50}, "70", "50", 50},
    {"hours past 23", vtTime, {}, "25", "23:00", 23},
  };
  for (const TCas& c : LCas) {
    Nouveau(c.Type, c.Limites);
    Taper(Utf8VersUtf16(c.Texte));
    // An empty text types nothing at all, so a digit is typed and deleted: the field is then empty
    // because of the user, not merely untouched.
    if (std::string(c.Texte).empty()) {
      Taper(u"1");
      Taper(u"\b");
    }
    ASSERT_TRUE(FAutre->PrendreFocus()) << c.Nom;
    EXPECT_EQ(FEdit->GetText(), c.Apres) << c.Nom;
    EXPECT_NEAR(FEdit->GetValue(), c.Valeur, 1e-9) << c.Nom;
    // Leaving corrects the value, so the tip about it must not stay behind.
    EXPECT_FALSE(FEdit->InfoBulleAffichee()) << c.Nom;
  }
  // ValeurStockee keeps NaN for an empty field. GetValue hides that by returning a number, as in
  // the first row above.
  EXPECT_TRUE(std::isnan(Nouveau(vtInteger)->ValeurStockee()));
}

// Text set by the program passes through the same kind of rewrite as typing, but as a whole. The
// minus of "5-" is dropped here, whereas the typed key would toggle the sign. In "123,45" with
// 0..99 the third integer digit is lost, since the decimals are already there: 12,45.
TEST_F(VnNumericEdit, CeQueLeProgrammeEcritEstRemisEnForme)
{
  struct TCas
  {
    TypeValueType Type;
    TLimites Limites;
    const char* Ecrit;
    const char* Texte;
    double Valeur;  // NaN: empty
  };
  const double Vide = std::nan("");
  const std::vector<TCas> LCas = {
    {vtFloat, {}, "1.234,5", "1234,5", 1234.5},
    {vtFloat, {}, "-", "", Vide},
    {vtFloat, {}, "1x2", "12", 12},
    {vtInteger, {}, "0012", "12", 12},
    {vtInteger, {0, 10}, "-5", "5", 5},
    {vtInteger, {}, "5-", "5", 5},
    {vtFloat, {}, ",5", "0,5", 0.5},
    {vtFloat, {}, "12,", "12,0", 12},
    {vtTime, {}, "0905", "09:0", 9},
    {vtInteger, {}, "000", "0", 0},
    {vtHours, {}, "3:457", "3:45", 3.45},
    {vtFloat, {0, 99}, "123,45", "12,45", 12.45},
  };
  for (const TCas& c : LCas) {
    Nouveau(c.Type, c.Limites);
    FEdit->SetText(c.Ecrit);
    EXPECT_EQ(FEdit->GetText(), c.Texte) << c.Ecrit;
    // NaN equals nothing, itself included, so the empty value needs its own check; EXPECT_NEAR
    // would fail on it.
    if (std::isnan(c.Valeur))
      EXPECT_TRUE(std::isnan(FEdit->ValeurStockee())) << c.Ecrit;
    else
      EXPECT_NEAR(FEdit->ValeurStockee(), c.Valeur, 1e-9) << c.Ecrit;
  }
}

// With both integer digits of 0..99 in use, a digit typed at caret 2 of 12,3 steps over the comma
// and replaces the 3: the text is 12,5 and the caret 4. Nothing was refused, so there is no tip.
TEST_F(VnNumericEdit, LeChiffreTapeApresLesEntiersPrendLaPlaceDeLaPremiereDecimale)
{
  Nouveau(vtFloat, {0, 99});
  FEdit->SetText("12,3");
  FEdit->SetSelStart(2);
  Taper(u"5");
  EXPECT_EQ(FEdit->GetText(), "12,5");
  EXPECT_EQ(FEdit->GetSelStart(), 4);
  EXPECT_EQ(Bulle(), "");
  // Typed inside the integers, the last integer digit is lost and the range told.
  FEdit->SetSelStart(1);
  Taper(u"7");
  // The 7 goes in after the 1 and pushes the 2 out as a third integer digit. The caret follows the
  // digit typed, to 2.
  EXPECT_EQ(FEdit->GetText(), "17,5");
  EXPECT_EQ(FEdit->GetSelStart(), 2);
  EXPECT_EQ(Bulle(), Plage("0", "99"));
}

// A text without any digit gives NaN and an empty field rather than zero, and the edit accepts the
// next text normally.
TEST_F(VnNumericEdit, UnTexteIllisibleDevientLaValeurVide)
{
  Nouveau(vtFloat);
  FEdit->SetText("-");
  EXPECT_EQ(FEdit->GetText(), "");
  EXPECT_TRUE(std::isnan(FEdit->ValeurStockee()));
  FEdit->SetText("1x2");
  EXPECT_EQ(FEdit->GetText(), "12");
  EXPECT_DOUBLE_EQ(FEdit->GetValue(), 12);
}

// One text can break several rules, and each adds a line: "1a2" with 1..9 has a letter and, once
// that is gone, a digit too many. The list of allowed characters follows the settings: the minus
// is named only when negatives are allowed, and a custom separator is added to it.
TEST_F(VnNumericEdit, LesMessagesDesErreursSontJointsLigneALigne)
{
  struct TCas
  {
    const char* Nom;
    TypeValueType Type;
    TLimites Limites;
    char16_t Separateur;  // 0: the locale's
    const char* Ecrit;
    std::string Bulle;
  };
  const std::vector<TCas> LCas = {
    {"a letter and too many digits", vtInteger, {1, 9}, 0, "1a2", "Seuls les chiffres sont autorisés\r\n" + Plage("1", "9")},
    {"hours with a separator of their own", vtHours, {}, u'h', "1x", "Seuls les chiffres et les caractères \", ; . - h :\" sont autorisés"},
    {"hours without negatives", vtHours, {0, 50}, 0, "1x", "Seuls les chiffres et les caractères \", ; . :\" sont autorisés"},
    {"three decimals of a float in range", vtFloat, {0, 5}, 0, "4,123", "La partie fractionnaire est limitée à 2 chiffres"},
    {"a time of day with a letter past 23",
     vtTime,
     {},
     0,
     "2x5",
     "Seuls les chiffres et les caractères \", ; . :\" sont autorisés\r\n"
     "Les valeurs saisies ne doivent pas dépasser 23:59"},
  };
  for (const TCas& c : LCas) {
    Nouveau(c.Type, c.Limites);
    // Set before the text, which is read with the separator in force at that moment.
    if (c.Separateur)
      FEdit->SetCustomSeparator(c.Separateur);
    FEdit->SetText(c.Ecrit);
    EXPECT_EQ(Bulle(), c.Bulle) << c.Nom;
  }
}

// A paste is cut to shape like written text. 1234 with 0..500 becomes 123, which is within the
// range, yet the tip still appears because a digit was dropped.
TEST_F(VnNumericEdit, UnCollageEstRemisEnFormeEtLeDit)
{
  struct TCas
  {
    const char* PressePapiers;
    const char* Texte;
    std::string Bulle;
  };
  const std::vector<TCas> LCas = {
    {"12ab", "12", "Seuls les chiffres sont autorisés"},
    {"1234", "123", Plage("0", "500")},
    {"42", "42", ""},
  };
  for (const TCas& c : LCas) {
    Nouveau(vtInteger, {0, 500});
    ASSERT_TRUE(EcrireTextePressePapiers(c.PressePapiers));
    // Imitates a real Ctrl+V: the control key is held, then come the key down and the control
    // character 0x16 that Windows sends after it. The key state is reset afterwards, or the next
    // row would run with Ctrl held.
    NoterEtatTouche(VK_CONTROL, true);
    Touche('V', TShiftState{ssCtrl});
    Taper(u"\x16");
    NoterEtatTouche(VK_CONTROL, false);
    EXPECT_EQ(FEdit->GetText(), c.Texte) << c.PressePapiers;
    EXPECT_EQ(Bulle(), c.Bulle) << c.PressePapiers;
  }
}

// The handler gets the tip text by reference and what it leaves there is what the tip shows, while
// the refused digit stays refused.
TEST_F(VnNumericEdit, OnInputErrorsPeutChangerLeTexteDeLaBulle)
{
  Nouveau(vtInteger, {1, 9});
  struct TEcoute
  {
    void Erreurs(TVnNumericEdit*, TInputErrors, std::string& ATexte) { ATexte = "Un seul chiffre"; }
  } e;
  FEdit->OnInputErrors = TInputErrorsProc(&e, &TEcoute::Erreurs);
  Taper(u"12");
  EXPECT_EQ(FEdit->GetText(), "1");
  EXPECT_EQ(Bulle(), "Un seul chiffre");
  // A key that is accepted hides it.
  Taper(u"\b");
  Taper(u"3");
  EXPECT_FALSE(FEdit->InfoBulleAffichee());
}

// The rewrite replaces the text from code, and a text set from code normally counts as unmodified.
// The flag must survive that, or the user's typing would look like no change at all.
TEST_F(VnNumericEdit, CeQueLUtilisateurTapeResteModifieMalgreLaRemiseEnForme)
{
  struct TCas
  {
    const char* Nom;
    TLimites Limites;
    std::u16string Touches;
    const char* Texte;
  };
  const std::vector<TCas> LCas = {
    {"a digit moved after the separator", {0, 99}, u"123", "12,3"},
    {"the sign toggled", {-99, 99}, u"5-", "-5"},
    {"a separator removed with its digit", {}, u"1,5\b", "1"},
  };
  for (const TCas& c : LCas) {
    Nouveau(vtFloat, c.Limites);
    // Cleared first, so that a true flag at the end can only come from the keys typed.
    FEdit->SetModified(false);
    Taper(c.Touches);
    EXPECT_EQ(FEdit->GetText(), c.Texte) << c.Nom;
    EXPECT_TRUE(FEdit->GetModified()) << c.Nom;
  }
  // The program's value is no modification.
  FEdit->SetValue(4);
  EXPECT_FALSE(FEdit->GetModified());
}

// SetValueSansOnChange silences the event for one call only: the handler is still attached
// afterwards and the next SetValue raises it once.
TEST_F(VnNumericEdit, SetValueSansOnChangeNeDeclenchePasOnChange)
{
  Nouveau(vtInteger);
  int LChangements = 0;
  struct TEcoute
  {
    int* n;
    void Change(TObject*) { ++*n; }
  } e{&LChangements};
  FEdit->OnChange = TNotifyEvent(&e, &TEcoute::Change);
  FEdit->SetValueSansOnChange(7);
  EXPECT_EQ(LChangements, 0);
  EXPECT_EQ(FEdit->GetText(), "7");
  EXPECT_TRUE(FEdit->OnChange);
  FEdit->SetValue(8);
  EXPECT_EQ(LChangements, 1);
  // One OnChange for a key, after the rewrite.
  Taper(u"9");
  // The key changes the text and the rewrite may change it again, but listeners must be told once,
  // with the final text.
  EXPECT_EQ(LChangements, 2);
}

// The unit is drawn as an image in a zone to the right of the text. Setting it also turns the
// alignment to the right, so that the number stands next to its unit.
TEST_F(VnNumericEdit, LUniteAligneADroiteEtReserveSaLargeur)
{
  Nouveau(vtInteger);
  EXPECT_FALSE(FEdit->AvecZoneDroite());
  const int LAvant = FEdit->ZoneTexteVisible().Width();
  EXPECT_EQ(FEdit->GetAlignment(), taLeftJustify);
  FEdit->SetUnitText("%");
  EXPECT_EQ(FEdit->GetAlignment(), taRightJustify);
  ASSERT_TRUE(FEdit->AvecZoneDroite());
  ASSERT_NE(FEdit->GetImageZone(), nullptr);
  EXPECT_GT(FEdit->GetImageZone()->Width(), 0);
  // The + 1 turns the strict comparison into "at most": the text loses at least the full width of
  // the unit's image.
  EXPECT_LT(FEdit->ZoneTexteVisible().Width(), LAvant - FEdit->GetImageZone()->Width() + 1);
  // Its background is the edit's, enabled or not.
  EXPECT_EQ(FEdit->GetImageZone()->Bitmap().CouleurPixel(0, 0), CouleurFondSaisie(false));
  FEdit->SetEnabled(false);
  EXPECT_EQ(FEdit->GetImageZone()->Bitmap().CouleurPixel(0, 0), CouleurFondSaisie(true));
  FEdit->SetEnabled(true);
  // The unit follows the edit's font to another DPI.
  const int LHauteur = FEdit->GetImageZone()->Height();
  // From 96 to 144 DPI. The image has to be drawn again with the larger font, which shows in its
  // height.
  FEdit->ChangeScale(144, 96);
  EXPECT_GT(FEdit->GetImageZone()->Height(), LHauteur);
  FEdit->SetUnitText("");
  EXPECT_FALSE(FEdit->AvecZoneDroite());
}

// The width is that of a sample text plus 4, not of the current value. The sample has a nine for
// each allowed digit: 0..99 gives " 99 " and a maximum of 65535 gives 99999, so the field doesn't
// change size while typing. A time of day uses 23:59.
TEST_F(VnNumericEdit, LaLargeurAutomatiqueSuitLeContenuLePlusLong)
{
  Nouveau(vtInteger, {0, 99});
  FEdit->SetAutosize(true);
  const int LDeux = FEdit->GetWidth();
  EXPECT_EQ(LDeux, TailleTexteDPI(&FEdit->GetFont(), " 99 ", 96).cx + 4);
  EXPECT_EQ(FEdit->GetHeight(), 20);
  FEdit->SetMaxValue(65535);
  EXPECT_GT(FEdit->GetWidth(), LDeux);
  FEdit->SetUnitText("ms");
  EXPECT_EQ(FEdit->GetWidth(), TailleTexteDPI(&FEdit->GetFont(), " 99999  ms ", 96).cx + 4);
  Nouveau(vtTime);
  FEdit->SetAutosize(true);
  EXPECT_EQ(FEdit->GetWidth(), TailleTexteDPI(&FEdit->GetFont(), " 23:59 ", 96).cx + 4);
  // At another DPI: the sample measured there, the standard height there.
  FEdit->ChangeScale(144, 96);
  EXPECT_EQ(FEdit->GetHeight(), 30);
  EXPECT_EQ(FEdit->GetWidth(), TailleTexteDPI(&FEdit->GetFont(), " 23:59 ", 144).cx + 4);
}

// Goes through the message queue instead of calling the edit's methods, so the routing by form and
// application is tested too. ProcessMessages has to run after each injection, since nothing is
// handled before it.
TEST_F(VnNumericEdit, AuClavierEtALaMoletteDeLaFenetre)
{
  Nouveau(vtInteger, {1, 999});
  auto LTouche = [](WPARAM k) {
    InjecterTouche(WM_KEYDOWN, k);
    InjecterTouche(WM_KEYUP, k);
    Application->ProcessMessages();
  };
  InjecterTexte("1000");
  Application->ProcessMessages();
  EXPECT_EQ(FEdit->GetText(), "100");
  EXPECT_EQ(Bulle(), Plage("1", "999")) << "the tip of the rewrite outlives the key's own handling";
  // The arrows reach the edit rather than the form.
  LTouche(VK_UP);
  EXPECT_EQ(FEdit->GetText(), "101");
  LTouche(VK_PRIOR);
  EXPECT_EQ(FEdit->GetText(), "111");
  // The wheel message carries screen coordinates, hence the conversion of a point inside the edit.
  InjecterSouris(WM_MOUSEWHEEL, FEdit->ClientToScreen({5, 5}), 0, -120);
  Application->ProcessMessages();
  EXPECT_EQ(FEdit->GetText(), "110");
  // Tab still leaves the field.
  LTouche(VK_TAB);
  EXPECT_FALSE(FEdit->Focused());
}

// Types random keys into each kind of edit and checks after every one that the text is well formed
// and agrees with the value: 11 kinds, 60 runs of 12 keys each.
TEST_F(VnNumericEdit, QuoiQuOnTapeLeTexteGardeSaForme)
{
  struct TCas
  {
    const char* Nom;
    TypeValueType Type;
    TLimites Limites;
    int Decimales;
  };
  const std::vector<TCas> LCas = {
    {"integer", vtInteger, {}, 2},
    {"integer 1..999", vtInteger, {1, 999}, 2},
    {"integer -10000..10000", vtInteger, {-10000, 10000}, 2},
    {"decimal", vtFloat, {}, 2},
    {"decimal 0..99", vtFloat, {0, 99}, 2},
    {"decimal -10..10", vtFloat, {-10, 10}, 2},
    {"one decimal", vtFloat, {0, 1000}, 1},
    {"three decimals", vtFloat, {}, 3},
    {"duration", vtHours, {}, 2},
    {"duration 0..10", vtHours, {0, 10}, 2},
    {"time of day", vtTime, {}, 2},
  };
  // Characters, and keys: U/D arrows, P/N pages, L/R caret, H/E Home and End.
  const std::u16string LTouches = u"0123456789,.;-:\bx UDPNLRHE";
  // The fixed seed makes every run draw the same keys, so a failure can be replayed.
  std::mt19937 LAleas(76);
  for (const TCas& c : LCas) {
    for (int LEssai = 0; LEssai < 60; ++LEssai) {
      Nouveau(c.Type, c.Limites, c.Decimales);
      std::u16string LTape;
      for (int i = 0; i < 12; ++i) {
        const char16_t k = LTouches[LAleas() % LTouches.size()];
        // Recorded before the key is sent, so that a failure message names the key that caused it.
        // Jumps of the caret aren't recorded here; the seed reproduces them.
        LTape += k;
        // Now and then the caret goes elsewhere.
        if (LAleas() % 4 == 0)
          FEdit->SetSelStart(static_cast<int>(LAleas() % static_cast<unsigned>(FEdit->GetTextLength() + 1)));
        switch (k) {
          case u'U': Touche(VK_UP); break;
          case u'D': Touche(VK_DOWN); break;
          case u'P': Touche(VK_PRIOR); break;
          case u'N': Touche(VK_NEXT); break;
          case u'L': Touche(VK_LEFT); break;
          case u'R': Touche(VK_RIGHT); break;
          case u'H': Touche(VK_HOME); break;
          case u'E': Touche(VK_END); break;
          // The capitals of LTouches were taken as keys above. What is left is typed, including x
          // and the space, which must be refused.
          default: Taper(std::u16string(1, k)); break;
        }
        const std::u16string t = Utf8VersUtf16(FEdit->GetText());
        const std::string LContexte = std::string(c.Nom) + " after \"" + Utf16VersUtf8(LTape) + "\": \"" + FEdit->GetText() + "\"";
        // Empty while typing, and the empty value then.
        if (t.empty() || std::isnan(FEdit->ValeurStockee())) {
          // Reached when either sign of emptiness is there, and demands both: an empty text with a
          // number stored, or NaN behind a visible text, is a failure.
          EXPECT_TRUE(t.empty() && std::isnan(FEdit->ValeurStockee())) << LContexte;
          continue;
        }
        // Digits, one leading sign, one separator; never more digits than allowed.
        const char16_t LSep = FEdit->Separateur();
        size_t LSeps = 0, LAvant = 0, LApres = 0;
        for (size_t j = 0; j < t.size(); ++j) {
          const char16_t x = t[j];
          if (x == u'-') {
            EXPECT_EQ(j, 0u) << LContexte;
            EXPECT_TRUE(FEdit->NegatifAutorise()) << LContexte;
          } else if (LSep != 0 && x == LSep) {
            ++LSeps;
          } else {
            // Digits count as integers until the separator has been met, then as decimals.
            ASSERT_TRUE(x >= u'0' && x <= u'9') << LContexte;
            (LSeps ? LApres : LAvant) += 1;
          }
        }
        EXPECT_LE(LSeps, 1u) << LContexte;
        EXPECT_LE(static_cast<int>(LAvant), FEdit->ChiffresEntiers()) << LContexte;
        if (c.Type == vtInteger)
          EXPECT_EQ(LSeps, 0u) << LContexte;
        else
          EXPECT_LE(static_cast<int>(LApres), FEdit->GetDecimal()) << LContexte;
        // The value is the text's.
        std::string a = Utf16VersUtf8(t);
        for (char& ch : a)
          if (LSep != 0 && static_cast<char16_t>(static_cast<unsigned char>(ch)) == LSep)
            ch = '.';
        // A lone minus is allowed while typing, but std::stod throws on it as there is no number
        // to read.
        if (a != "-") {
          EXPECT_NEAR(FEdit->ValeurStockee(), std::stod(a), 1e-9) << LContexte;
        }
        // Steps never leave the limits, nor minutes 59.
        const bool LPas = k == u'U' || k == u'D' || k == u'P' || k == u'N';
        // Without a real maximum, GetMaxValue bounds nothing and can't be compared with the value.
        if (LPas && !FEdit->SansLimites() && FEdit->AvecMaximum()) {
          EXPECT_GE(FEdit->ValeurStockee(), FEdit->GetMinValue()) << LContexte;
          EXPECT_LE(FEdit->ValeurStockee(), FEdit->GetMaxValue()) << LContexte;
        }
        if (LPas && (c.Type == vtHours || c.Type == vtTime)) {
          EXPECT_LE(FEdit->GetMinutes(), 59) << LContexte;
        }
      }
    }
  }
}
