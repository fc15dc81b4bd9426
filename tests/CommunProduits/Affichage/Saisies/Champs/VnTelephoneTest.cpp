// The phone-number and dialling-code edits: digits laid right-aligned into the template, the
// limit of digits and the refused characters with their tips, Backspace and Delete over the
// separators, the paste that takes only digits and leaves the clipboard alone, and the "+" of
// the dialling code.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/CommunProduits/Affichage/Saisies/Champs/FicheSaisieEssai.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnTelephone.h"

namespace
{
const std::string TropNumero = "Nombre maximal de chiffres saisissables est de 12 pour un numéro de téléphone";
const std::string InterditNumero = "Caractère non autorisé pour la saisie d'un numéro de téléphone";

class VnTelephone : public FicheSaisieEssai
{
protected:
  void SetUp() override
  {
    FicheSaisieEssai::SetUp();
    FEdit = Ajouter<TVnNumTelephoneEdit>(FFiche, Bounds(10, 10, 160, 22));
    ASSERT_TRUE(FEdit->PrendreFocus());
  }
  void Vider()
  {
    FEdit->SetText("");
    FEdit->SetSelStart(0);
  }
  TVnNumTelephoneEdit* FEdit = nullptr;
};
}  // namespace

TEST_F(VnTelephone, LeMasqueDonneLeGabaritEtLeNombreDeChiffres)
{
  EXPECT_EQ(FEdit->Gabarit(), "99 99 99 99 99 99");
  EXPECT_EQ(FEdit->MaxChiffres(), 12);
  EXPECT_EQ(FEdit->Masque(), "!99 99 99 99 99 99;0;\u2013");
  struct TCas
  {
    const char* Masque;
    const char* Gabarit;
    int Max;
  };
  // Each case after the one before: a template without digits keeps the maximum.
  const std::vector<TCas> LCas = {
    {"!99 99 99 99 99;0;_", "99 99 99 99 99", 10},
    {"(999) 999-999", "(999) 999-999", 9},
    {"--;1", "--", 9},
    {"", "", 12},
    {"999", "999", 3},
  };
  for (const TCas& c : LCas) {
    FEdit->DefinirMasque(c.Masque);
    EXPECT_EQ(FEdit->Gabarit(), c.Gabarit) << c.Masque;
    EXPECT_EQ(FEdit->MaxChiffres(), c.Max) << c.Masque;
  }
}

TEST_F(VnTelephone, LesAidesComptentLesChiffresEtPlacentLeCurseur)
{
  const std::u32string s = U"06 12 34";
  struct TCas
  {
    int n, Compte, Position;
  };
  const std::vector<TCas> LCas = {{0, 0, 0}, {1, 1, 1}, {2, 2, 3}, {3, 2, 4}, {5, 4, 7}, {6, 4, 8}, {8, 6, 8}, {-1, 0, 8}};
  for (const TCas& c : LCas) {
    EXPECT_EQ(TVnNumTelephoneEdit::CompterChiffres(s, c.n), c.Compte) << c.n;
    if (c.n >= 0) {
      EXPECT_EQ(TVnNumTelephoneEdit::PositionApresChiffres(s, c.n), c.Position) << c.n;
    }
  }
  EXPECT_EQ(TVnNumTelephoneEdit::PositionApresChiffres(U"", 0), 0);
  // Digits of other scripts are digits too.
  EXPECT_TRUE(TVnNumTelephoneEdit::EstChiffre(U'\u0663'));
  EXPECT_FALSE(TVnNumTelephoneEdit::EstChiffre(U'\u00b2'));
}

TEST_F(VnTelephone, LesChiffresTapesSAlignentADroiteDansLeGabarit)
{
  struct TCas
  {
    const char* Tape;
    const char* Texte;
    const char* Bulle;  // empty: none
  };
  const std::vector<TCas> LCas = {
    {"0", "0", ""},
    {"061", "0 61", ""},
    {"0612", "06 12", ""},
    {"0612345678", "06 12 34 56 78", ""},
    {"061234567890", "06 12 34 56 78 90", ""},
    {"0612345678901", "06 12 34 56 78 90", TropNumero.c_str()},
    {"06a", "06", InterditNumero.c_str()},
    {"06 .-1", "0 61", ""},  // blanks and punctuation dropped silently
    {"0\u00e9", "0", InterditNumero.c_str()},
  };
  for (const TCas& c : LCas) {
    Vider();
    Taper(FEdit, c.Tape);
    EXPECT_EQ(FEdit->GetText(), c.Texte) << c.Tape;
    EXPECT_EQ(FEdit->GetCaret(), FEdit->GetTextLength()) << c.Tape;
    EXPECT_EQ(FEdit->TexteInfoBulle(), c.Bulle) << c.Tape;
  }
  // One change told per character typed, none for a refused one.
  struct TCompteur
  {
    int n = 0;
    void Change(TObject*) { ++n; }
  } LCompteur;
  Vider();
  FEdit->OnChange = TNotifyEvent(&LCompteur, &TCompteur::Change);
  Taper(FEdit, "0612a");
  EXPECT_EQ(LCompteur.n, 4);
  Taper(FEdit, ".");
  EXPECT_EQ(LCompteur.n, 5);
  EXPECT_EQ(FEdit->GetText(), "06 12");
  FEdit->OnChange = {};
  // What the user typed is a change of the user's; a text of the program is not.
  EXPECT_TRUE(FEdit->GetModified());
  FEdit->SetText("0612");
  EXPECT_FALSE(FEdit->GetModified());
  for (WPARAM k : {WPARAM(VK_BACK), WPARAM(VK_DELETE), WPARAM('V')}) {
    FEdit->SetText("0612");
    FEdit->SetSelStart(2);
    ASSERT_TRUE(EcrireTextePressePapiers("3"));
    (void)Touche(FEdit, k, k == 'V' ? TShiftState{ssCtrl} : TShiftState{}, k == VK_BACK ? char16_t{VK_BACK} : u'\0');
    EXPECT_TRUE(FEdit->GetModified()) << k;
  }
  // A digit typed in the middle goes before the digit after the caret.
  Vider();
  Taper(FEdit, "0612");
  FEdit->SetSelStart(0);
  Taper(FEdit, "3");
  EXPECT_EQ(FEdit->GetText(), "3 06 12");
  EXPECT_EQ(FEdit->GetCaret(), 2);
  // Over a selection, the selected digits go first.
  FEdit->SetSelStart(2);
  FEdit->SetSelLength(2);
  Taper(FEdit, "9");
  EXPECT_EQ(FEdit->GetText(), "39 12");
  EXPECT_EQ(FEdit->GetCaret(), 3);
  // A full number still takes a digit over a selection.
  Vider();
  Taper(FEdit, "061234567890");
  FEdit->SetSelStart(0);
  FEdit->SetSelLength(1);
  Taper(FEdit, "1");
  EXPECT_EQ(FEdit->GetText(), "16 12 34 56 78 90");
  EXPECT_FALSE(FEdit->InfoBulleAffichee());
}

TEST_F(VnTelephone, EffacerEmporteLesSeparateursAvecLeChiffreVoisin)
{
  struct TCas
  {
    const char* Nom;
    int Caret, Selection;
    WPARAM Touche;
    bool Ctrl;
    const char* Texte;
    int CaretApres;
  };
  const std::vector<TCas> LCas = {
    {"Backspace after a separator", 3, 0, VK_BACK, false, "0 12 34", 2},
    {"Ctrl+Backspace after a separator", 3, 0, VK_BACK, true, "12 34", 0},
    {"Backspace at the end", 8, 0, VK_BACK, false, "0 61 23", 7},
    {"Ctrl+Backspace at the end", 8, 0, VK_BACK, true, "06 12", 5},
    {"Backspace at the start", 0, 0, VK_BACK, false, "06 12 34", 0},
    {"Delete before a separator", 2, 0, VK_DELETE, false, "0 62 34", 3},
    {"Ctrl+Delete on a group", 3, 0, VK_DELETE, true, "06 34", 3},
    {"Delete at the end", 8, 0, VK_DELETE, false, "06 12 34", 8},
    {"Backspace over a selection", 0, 2, VK_BACK, false, "12 34", 0},
    {"Delete over a selection", 4, 4, VK_DELETE, false, "0 61", 4},
  };
  for (const TCas& c : LCas) {
    Vider();
    Taper(FEdit, "061234");
    FEdit->SetSelStart(c.Caret);
    FEdit->SetSelLength(c.Selection);
    TShiftState LShift;
    if (c.Ctrl)
      LShift.Inclure(ssCtrl);
    EXPECT_TRUE(Touche(FEdit, c.Touche, LShift, c.Touche == VK_BACK ? (c.Ctrl ? u'\x7F' : char16_t{VK_BACK}) : u'\0')) << c.Nom;
    EXPECT_EQ(FEdit->GetText(), c.Texte) << c.Nom;
    EXPECT_EQ(FEdit->GetCaret(), c.CaretApres) << c.Nom;
  }
  // A text of the program keeps only its digits.
  FEdit->SetText("(06) ab-12.");
  EXPECT_EQ(FEdit->GetText(), "06 12");
  FEdit->SetText("abc");
  EXPECT_EQ(FEdit->GetText(), "");
  // Past the template, digits left unformatted go one by one.
  FEdit->SetText("06123456789012345");
  EXPECT_EQ(FEdit->GetText(), "06 12 34 56 78 9012345");
  FEdit->SetSelStart(FEdit->GetTextLength());
  EXPECT_TRUE(Touche(FEdit, VK_BACK, {}, VK_BACK));
  EXPECT_EQ(FEdit->GetText(), "06 12 34 56 78 901234");
  EXPECT_EQ(FEdit->GetCaret(), FEdit->GetTextLength());
}

TEST_F(VnTelephone, LeCollageInsereLesChiffresEtLaissePressePapiersIntact)
{
  struct TCas
  {
    const char* Avant;
    int Caret, Selection;
    const char* PressePapiers;
    const char* Texte;
    int CaretApres;
    const char* Bulle;
  };
  const std::string LDeux = InterditNumero + "\r\n" + TropNumero;
  const std::vector<TCas> LCas = {
    {"0612", 5, 0, "34.56.78", "06 12 34 56 78", 14, InterditNumero.c_str()},
    {"", 0, 0, "06 12 34", "06 12 34", 8, ""},
    {"0612", 0, 0, "33", "33 06 12", 3, ""},
    {"0612345678", 14, 0, "9012", "06 12 34 56 78 90", 17, TropNumero.c_str()},
    {"0612345678", 14, 0, "x9012", "06 12 34 56 78 90", 17, LDeux.c_str()},
    {"0612345678", 0, 5, "11", "11 34 56 78", 3, ""},
  };
  for (const TCas& c : LCas) {
    Vider();
    Taper(FEdit, c.Avant);
    FEdit->SetSelStart(c.Caret);
    FEdit->SetSelLength(c.Selection);
    ASSERT_TRUE(EcrireTextePressePapiers(c.PressePapiers));
    EXPECT_TRUE(Touche(FEdit, 'V', TShiftState{ssCtrl}, 22)) << c.PressePapiers;
    EXPECT_EQ(FEdit->GetText(), c.Texte) << c.PressePapiers;
    EXPECT_EQ(FEdit->GetCaret(), c.CaretApres) << c.PressePapiers;
    EXPECT_EQ(FEdit->TexteInfoBulle(), c.Bulle) << c.PressePapiers;
    // The clipboard holds what it held (the platform's holds text only).
    EXPECT_EQ(LireTextePressePapiers(), c.PressePapiers);
  }
  // Shift+Insert pastes the same way.
  Vider();
  ASSERT_TRUE(EcrireTextePressePapiers("01.02"));
  EXPECT_TRUE(Touche(FEdit, VK_INSERT, TShiftState{ssShift}));
  EXPECT_EQ(FEdit->GetText(), "01 02");
  EXPECT_EQ(LireTextePressePapiers(), "01.02");
}

TEST_F(VnTelephone, UnChampEnLectureSeuleNeChangePas)
{
  Taper(FEdit, "0612");
  FEdit->SetReadOnly(true);
  Taper(FEdit, "3");
  EXPECT_EQ(FEdit->TexteInfoBulle(), "Ce champ ne peut pas être modifié");
  ASSERT_TRUE(EcrireTextePressePapiers("99"));
  (void)Touche(FEdit, 'V', TShiftState{ssCtrl}, 22);
  FEdit->SetSelStart(FEdit->GetTextLength());
  (void)Touche(FEdit, VK_BACK, {}, VK_BACK);
  EXPECT_EQ(FEdit->GetText(), "06 12");
}

TEST_F(VnTelephone, LIndiceTelephoniquePrendTroisChiffresDerriereLePlus)
{
  auto* LIndice = Ajouter<TVnIndiceTelephoniqueEdit>(FFiche, Bounds(10, 40, 60, 22));
  ASSERT_TRUE(LIndice->PrendreFocus());
  EXPECT_EQ(LIndice->MaxChiffres(), 3);
  Taper(LIndice, "33");
  EXPECT_EQ(LIndice->GetText(), "33");
  Taper(LIndice, "45");
  EXPECT_EQ(LIndice->GetText(), "334");
  EXPECT_EQ(LIndice->TexteInfoBulle(), "Nombre maximal de chiffres saisissables est de 3 pour un indice téléphonique");
  Taper(LIndice, "x");
  EXPECT_EQ(LIndice->TexteInfoBulle(), "Caractère non autorisé pour la saisie d'un indice téléphonique");
  // The text keeps clear of the "+", twice its width.
  TBitmap LBrouillon(1, 1);
  TFont LPolice = LIndice->GetFont();
  LPolice.SetPixelsPerInch(LIndice->GetCurrentPPI());
  LBrouillon.Canvas().Font().Assign(LPolice);
  EXPECT_EQ(LIndice->LargeurPrefixe(), 2 * LBrouillon.Canvas().TextWidth("+"));
  EXPECT_GT(LIndice->LargeurPrefixe(), 0);
  EXPECT_GT(LIndice->ZoneTexteVisible().Left, LIndice->LargeurPrefixe());
  // The prefix is painted on the panel's colour, with the frame's line at its right when focused.
  TBitmap LImage(LIndice->GetWidth(), LIndice->GetHeight());
  LIndice->PeindreSur(LImage.Canvas());
  EXPECT_EQ(LImage.CouleurPixel(1, 1), CouleurFondPanneau());
  EXPECT_EQ(LImage.CouleurPixel(LIndice->LargeurPrefixe(), 1), LIndice->GetCouleurCadre());
  const int LAvant = LIndice->LargeurPrefixe();
  LIndice->ChangeScale(144, 96);
  EXPECT_GT(LIndice->LargeurPrefixe(), LAvant);
}

TEST_F(VnTelephone, UnAutreMasqueDonneSonGabaritALaSaisie)
{
  struct TCas
  {
    const char* Masque;
    const char* Tape;
    const char* Texte;
    bool Trop;
  };
  const std::vector<TCas> LCas = {
    {"!99 99 99 99 99;0;_", "0612345678", "06 12 34 56 78", false},
    {"!99 99 99 99 99;0;_", "06123456789", "06 12 34 56 78", true},
    // What the template holds left of the first digit placed does not show.
    {"(999) 999-999", "123456789", "123) 456-789", false},
    {"(999) 999-999", "1234", "1-234", false},
    {"", "0612345678901", "061234567890", true},  // no template: twelve digits as typed
  };
  for (const TCas& c : LCas) {
    FEdit->DefinirMasque(c.Masque);
    Vider();
    Taper(FEdit, c.Tape);
    EXPECT_EQ(FEdit->GetText(), c.Texte) << c.Masque << " " << c.Tape;
    EXPECT_EQ(FEdit->InfoBulleAffichee(), c.Trop) << c.Masque << " " << c.Tape;
  }
}

TEST_F(VnTelephone, AucuneSuiteDeTouchesNeSortDuGabarit)
{
  // Any sequence of keys: the text holds only digits, right-aligned in the template with its
  // separators, never more than the maximum, and the caret stays inside the text.
  const std::u32string LCaracteres = U"0123456789 .-a\u00e9/";
  for (const char* m : {"!99 99 99 99 99 99;0;\u2013", "(999) 999-999", "999"}) {
    FEdit->DefinirMasque(m);
    Vider();
    std::mt19937 LHasard(108);
    const std::u32string LGabarit = VersPointsCode(FEdit->Gabarit());
    for (int i = 0; i < 300; ++i) {
      const int n = FEdit->GetTextLength();
      FEdit->SetSelStart(static_cast<int>(LHasard() % static_cast<unsigned>(n + 1)));
      if (LHasard() % 4 == 0)
        FEdit->SetSelLength(static_cast<int>(LHasard() % 4));
      TShiftState LCtrl;
      if (LHasard() % 3 == 0)
        LCtrl.Inclure(ssCtrl);
      switch (LHasard() % 6) {
        case 0: (void)Touche(FEdit, VK_BACK, LCtrl, LCtrl.Contient(ssCtrl) ? 0x7F : int{VK_BACK}); break;
        case 1: (void)Touche(FEdit, VK_DELETE, LCtrl); break;
        case 2:
          ASSERT_TRUE(EcrireTextePressePapiers(VersUtf8(LCaracteres.substr(LHasard() % LCaracteres.size(), 4))));
          (void)Touche(FEdit, 'V', TShiftState{ssCtrl}, 22);
          break;
        default: Taper(FEdit, VersUtf8(std::u32string(1, LCaracteres[LHasard() % LCaracteres.size()])));
      }
      const std::u32string t = VersPointsCode(FEdit->GetText());
      const int LChiffres = TVnNumTelephoneEdit::CompterChiffres(t, static_cast<int>(t.size()));
      ASSERT_LE(LChiffres, FEdit->MaxChiffres()) << m << " step " << i;
      ASSERT_LE(t.size(), LGabarit.size()) << m << " step " << i;
      // The text is the template's end, digits in its digit places.
      const std::u32string LFin = LGabarit.substr(LGabarit.size() - t.size());
      for (size_t k = 0; k < t.size(); ++k)
        ASSERT_EQ(TVnNumTelephoneEdit::EstChiffre(t[k]), TVnNumTelephoneEdit::EstChiffre(LFin[k])) << m << " step " << i;
      for (size_t k = 0; k < t.size(); ++k)
        if (!TVnNumTelephoneEdit::EstChiffre(t[k])) {
          ASSERT_EQ(t[k], LFin[k]) << m << " step " << i;
        }
      ASSERT_LE(FEdit->GetCaret(), FEdit->GetTextLength()) << m << " step " << i;
    }
  }
}
