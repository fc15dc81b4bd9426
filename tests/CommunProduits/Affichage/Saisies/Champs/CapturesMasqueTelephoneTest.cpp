// The look of the masked edit (one with a right-zone glyph) and of the password edit, focused and
// not (the focused password field shows its eye), and of the phone-number and dialling-code edits, focused and not.
#include "tests/Commun/ComparaisonCaptures.h"

#include <string_view>

#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnTelephone.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"

namespace
{
// AFiche is passed both to Creer and to SetParent, so the one form creates the field and displays
// it. The height is fixed at 22, so callers that place rows 30 apart keep a gap of 8 between them.
template <class C>
C* AjouterSaisie(TForm* AFiche, int ALeft, int ATop, int AWidth)
{
  auto* e = Creer<C>(AFiche);
  e->SetBounds(ALeft, ATop, AWidth, 22);
  e->SetParent(AFiche);
  return e;
}

TForm* NouvelleFiche(const char* ATitre, int AHauteur)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 220, AHauteur);
  f->SetCaption(ATitre);
  return f;
}

// Expects the fields to be already parented to AFiche. The form is shown and made active before
// the focus is requested, and its handle is returned for the comparison.
HWND Montrer(TForm* AFiche, TWinControl* AFocus)
{
  AFiche->Show();
  Screen->DefinirFicheActive(AFiche);
  (void)DonnerFocusSiPossible(AFocus);
  // Puts the caret after the last character, so its place in the picture does not depend on where
  // focusing left it. A control that is not an edit is left alone.
  if (auto* e = dynamic_cast<TCustomEdit*>(AFocus))
    e->SetSelStart(e->GetTextLength());
  return AFiche->Handle();
}

// AFocus: 0 the colour mask, 1 the date mask, 2 the password, 3 the empty password.
HWND FicheMasquesEtMotsDePasse(int AFocus)
{
  TForm* f = NouvelleFiche("Masques", 150);
  auto* LCouleur = AjouterSaisie<TVnEditMask>(f, 10, 10, 180);
  LCouleur->SetEditMask("!aaaaaa;1;0");
  LCouleur->SetText("E47501");
  auto* LDate = AjouterSaisie<TVnEditMask>(f, 10, 40, 180);
  // The C++ escapes leave \/ in the mask, which makes each slash a literal character.
  LDate->SetEditMask("!90\\/90\\/0000;1;_");
  LDate->DefinirZoneDroite("\xEE\xA6\x8A", clNone);  // U+E98A
  // The digits go through KeyPress, as typing would, and fill only four of the mask's eight digit
  // positions, leaving the year blank. The string_view matters: looping over the literal itself
  // would also send its terminating null as a fifth key.
  for (char16_t c : std::u16string_view(u"1205"))
    LDate->KeyPress(c);
  auto* LMotDePasse = AjouterSaisie<TVnEditPassword>(f, 10, 70, 180);
  LMotDePasse->SetText("secret");
  auto* LVide = AjouterSaisie<TVnEditPassword>(f, 10, 100, 180);
  // The order here is what AFocus indexes, so it must match the list above the function, and
  // callers must stay within 0 to 3.
  TWinControl* LFocus[] = {LCouleur, LDate, LMotDePasse, LVide};
  return Montrer(f, LFocus[AFocus]);
}

// AFocus: 0 the number, 1 the dialling code.
HWND FicheTelephones(int AFocus)
{
  TForm* f = NouvelleFiche("Téléphones", 80);
  auto* LIndice = AjouterSaisie<TVnIndiceTelephoniqueEdit>(f, 10, 10, 50);
  LIndice->SetText("33");
  auto* LNumero = AjouterSaisie<TVnNumTelephoneEdit>(f, 70, 10, 140);
  LNumero->SetText("0612345678");
  // An incomplete number that never takes the focus, so both pictures show how a partial entry is
  // laid out.
  auto* LAutre = AjouterSaisie<TVnNumTelephoneEdit>(f, 70, 40, 140);
  LAutre->SetText("061");
  // Not the creation order: the number comes first, so 0 focuses LNumero although LIndice was
  // created before it.
  TWinControl* LFocus[] = {LNumero, LIndice};
  return Montrer(f, LFocus[AFocus]);
}
}  // namespace

TEST(CapturesMasqueTelephoneDeathTest, MasqueCouleurFocaliseMotDePasseSansFocus)
{
  // The tolerance is wrapped in parentheses because braces do not stop the preprocessor from
  // splitting macro arguments at its comma.
  VN_COMPARER_CAPTURE(
    "Saisies/MasqueCouleurFocalise", []() -> HWND { return FicheMasquesEtMotsDePasse(0); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesMasqueTelephoneDeathTest, MasqueDateFocalise)
{
  VN_COMPARER_CAPTURE(
    "Saisies/MasqueDateFocalise", []() -> HWND { return FicheMasquesEtMotsDePasse(1); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesMasqueTelephoneDeathTest, MotDePasseFocaliseAvecLOeil)
{
  VN_COMPARER_CAPTURE(
    "Saisies/MotDePasseOeil", []() -> HWND { return FicheMasquesEtMotsDePasse(2); }, (TToleranceCapture{24, 0.002}));
}

// Same form as the previous test; only the focus moves, from the filled password field to the
// empty one.
TEST(CapturesMasqueTelephoneDeathTest, MotDePasseVideFocaliseSansOeil)
{
  VN_COMPARER_CAPTURE(
    "Saisies/MotDePasseVide", []() -> HWND { return FicheMasquesEtMotsDePasse(3); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesMasqueTelephoneDeathTest, NumeroFocaliseIndiceSansFocus)
{
  VN_COMPARER_CAPTURE(
    "Saisies/TelephoneNumeroFocalise", []() -> HWND { return FicheTelephones(0); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesMasqueTelephoneDeathTest, IndiceFocalise)
{
  VN_COMPARER_CAPTURE(
    "Saisies/TelephoneIndiceFocalise", []() -> HWND { return FicheTelephones(1); }, (TToleranceCapture{24, 0.002}));
}
