/*
 * Turns keystrokes and pastes into edits of a string of digits and lays the result out again from
 * the right after each change. KeyDown takes deletion and paste, KeyPress takes digits; both hand
 * a new string to SaisirTexte, whose SetText leads to Change, where the separators are rebuilt. As
 * that moves characters, typing and pasting carry the caret across as a count of digits. KeyDown
 * comes before the KeyPress of the same key and leaves it a flag after a paste. The derived
 * dialling-code edit changes the mask and messages and reserves a measured strip for its prefix.
 */
#include "CommunProduits/Affichage/Saisies/Champs/VnTelephone.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// What passes to the edit and disappears at the next laying out: blanks, punctuation, controls.
bool PasseSansMessage(char32_t c)
{
  // The mask holds one bit for the character's Unicode category, so one test covers whole groups.
  // A '+' is a mathematical symbol, not punctuation: it fails and is reported.
  const uint32_t LMasque = U_GET_GC_MASK(static_cast<UChar32>(c));
  return (LMasque & (U_GC_P_MASK | U_GC_Z_MASK | U_GC_CC_MASK)) != 0;
}

// The tab is named apart because its category is control. Line breaks are controls too, so a paste
// reports them as forbidden.
bool EstBlanc(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_Z_MASK) != 0 || c == U'\t'; }
}  // namespace

// ---- TVnNumTelephoneEdit --------------------------------------------------------------------

TVnNumTelephoneEdit::TVnNumTelephoneEdit(TComponent* AOwner) : TVnCustomEdit(AOwner) { DefinirMasque("!99 99 99 99 99 99;0;\u2013"); }

// Accepts any Unicode decimal digit, and so the mask's '9' as well: the same test finds the places
// of the template.
bool TVnNumTelephoneEdit::EstChiffre(char32_t AC) { return u_charType(static_cast<UChar32>(AC)) == U_DECIMAL_DIGIT_NUMBER; }

int TVnNumTelephoneEdit::CompterChiffres(const std::u32string& AS, int AN)
{
  const size_t n = std::min(AS.size(), static_cast<size_t>(std::max(0, AN)));
  return static_cast<int>(std::count_if(AS.begin(), AS.begin() + static_cast<std::ptrdiff_t>(n), EstChiffre));
}

int TVnNumTelephoneEdit::PositionApresChiffres(const std::u32string& AS, int AN)
{
  // The short circuit makes LVus advance on digits only. In "1 23 45" a count of 1 gives 2, past
  // the separator; a count of 5 finds no sixth digit and gives the end, 7.
  int LVus = 0;
  for (size_t i = 0; i < AS.size(); ++i)
    if (EstChiffre(AS[i]) && LVus++ == AN)
      return static_cast<int>(i);
  return static_cast<int>(AS.size());
}

std::string TVnNumTelephoneEdit::Gabarit() const { return VersUtf8(FGabarit); }

void TVnNumTelephoneEdit::DefinirMasque(const std::string& AMasque)
{
  FMasque = AMasque;
  // Without a ';' the whole mask is the template. The default mask gives 17 characters with 12
  // digit places.
  const size_t p = AMasque.find(';');
  std::u32string LGabarit = VersPointsCode(AMasque.substr(0, p));
  std::erase(LGabarit, U'!');
  FGabarit = LGabarit;
  if (AMasque.empty()) {
    FMaxChiffres = 12;
    return;
  }
  // A template without digit places keeps the maximum it had.
  const int LPlaces = CompterChiffres(FGabarit, static_cast<int>(FGabarit.size()));
  if (LPlaces > 0)
    FMaxChiffres = LPlaces;
}

void TVnNumTelephoneEdit::SignalerErreursSaisie(TInputErrors AErrors)
{
  std::string LTexte;
  if (AErrors.Contient(ieBadChar))
    LTexte = MessageCaractereInterdit() + "\r\n";
  if (AErrors.Contient(ieLimitLength))
    LTexte += Format(MessageTropDeChiffres(), {FMaxChiffres});
  // Drops the line break left when the bad character is the sole error. Without the cast, the
  // bytes of accented letters could be negative and pass for blanks.
  while (!LTexte.empty() && static_cast<unsigned char>(LTexte.back()) <= ' ')
    LTexte.pop_back();
  AfficherInfoBulle(LTexte);
}

void TVnNumTelephoneEdit::Change()
{
  // SetText below can come back here; the inner call stops at the flag, so the inherited Change
  // runs once, on the finished layout.
  if (FChangement)
    return;
  FChangement = true;
  try {
    const std::u32string t = Texte();
    const int LCaret = GetCaret();
    const bool LAuBout = LCaret == static_cast<int>(t.size());
    const int LChiffres = CompterChiffres(t, static_cast<int>(t.size()));
    // Digits beyond the maximum, which a text set by the program can hold, are kept unformatted
    // after the template.
    const int k = std::min(LChiffres, FMaxChiffres);
    // e: just after the k-th digit; the digits up to there are laid into the template.
    size_t e = 0;
    for (int LVus = 0; e < t.size() && LVus < k; ++e)
      if (EstChiffre(t[e]))
        ++LVus;
    if (k == 0)
      e = t.size();
    std::u32string r;
    size_t LPlace = FGabarit.size();
    // Walks text and template backwards together, so a short number fills the last places: "12345"
    // places 5 and 4, a blank, 3 and 2, a blank, then 1, giving "1 23 45". Old separators are
    // skipped, and none is added before the first digit.
    for (size_t i = e; i > 0; --i) {
      if (!EstChiffre(t[i - 1]))
        continue;
      // Separators met on the way to the digit's place go in front of it.
      while (LPlace > 0 && !EstChiffre(FGabarit[LPlace - 1]))
        r.insert(r.begin(), FGabarit[--LPlace]);
      if (LPlace > 0)
        --LPlace;
      r.insert(r.begin(), t[i - 1]);
    }
    for (size_t i = e; i < t.size(); ++i)
      if (EstChiffre(t[i]))
        r += t[i];
    if (r != t) {
      // Laying out is no edit by itself, so the modified flag is put back. A caret at the end
      // follows the end; elsewhere it keeps its index until the caller places it.
      const bool LModifie = GetModified();
      SetText(VersUtf8(r));
      SetModified(LModifie);
      if (LAuBout)
        SetSelStart(GetTextLength());
      else if (GetCaret() != LCaret)
        SetSelStart(LCaret);
    }
  } catch (...) {
    FChangement = false;
    throw;
  }
  FChangement = false;
  TVnCustomEdit::Change();
}

void TVnNumTelephoneEdit::SaisirTexte(const std::u32string& ATexte)
{
  // The text is set whole, which the plain edit counts as the program's: it is the user's.
  SetText(VersUtf8(ATexte));
  SetModified(true);
}

void TVnNumTelephoneEdit::KeyPress(char16_t& AKey)
{
  // KeyDown deals with deletion; the character of Backspace, or the 0x7F of Ctrl+Backspace, must
  // not make the inherited edit delete again.
  if (AKey == VK_BACK || AKey == 0x7F) {
    AKey = 0;
    return;
  }
  const char32_t c = AKey;
  if (AKey == 22 && FCollageParTouche) {
    // The paste ran on the key itself; its character would only hide what it reported.
    FCollageParTouche = false;
    TWinControl::KeyPress(AKey);
    AKey = 0;
    return;
  }
  if (GetReadOnly() || PasseSansMessage(c)) {
    TVnCustomEdit::KeyPress(AKey);
    return;
  }
  // Calls TWinControl directly, so that the inherited edit does not insert the character itself; a
  // key set to 0 there ends the handling.
  TWinControl::KeyPress(AKey);
  if (AKey == 0)
    return;
  AKey = 0;
  TInputErrors LErreurs;
  if (!EstChiffre(c)) {
    LErreurs.Inclure(ieBadChar);
  } else {
    std::u32string t = Texte();
    int LCaret = GetSelStart();
    if (GetSelLength() > 0) {
      // The digits before the selection stay before the caret once the rest is laid out again.
      const int LAvant = CompterChiffres(t, LCaret);
      t.erase(static_cast<size_t>(LCaret), static_cast<size_t>(GetSelLength()));
      SaisirTexte(t);
      t = Texte();
      LCaret = PositionApresChiffres(t, LAvant);
    }
    if (CompterChiffres(t, static_cast<int>(t.size())) < FMaxChiffres) {
      t.insert(t.begin() + LCaret, c);
      // Counts the new digit too, so the caret lands after it: a 6 typed at the end of "1 23 45"
      // gives "12 34 56" and the caret goes to 8.
      const int d = CompterChiffres(t, LCaret + 1);
      SaisirTexte(t);
      SetSelStart(PositionApresChiffres(Texte(), d));
    } else {
      SetSelStart(LCaret);
      LErreurs.Inclure(ieLimitLength);
    }
  }
  SignalerErreursSaisie(LErreurs);
}

void TVnNumTelephoneEdit::Effacer(bool AArriere, bool ACtrl)
{
  std::u32string t = Texte();
  const int L = static_cast<int>(FGabarit.size());
  const int c = GetCaret();
  if (GetSelLength() > 0) {
    const int d = GetSelStart();
    t.erase(static_cast<size_t>(d), static_cast<size_t>(GetSelLength()));
    SaisirTexte(t);
    SetSelStart(std::min(d, GetTextLength()));
    return;
  }
  int d = CompterChiffres(t, c);
  // Past the template, in digits left unformatted: one character, as a plain edit.
  if (c >= L && !(AArriere && c == L)) {
    if (AArriere && c > 0) {
      t.erase(static_cast<size_t>(c - 1), 1);
      SaisirTexte(t);
      SetSelStart(c - 1);
    } else if (!AArriere && c < static_cast<int>(t.size())) {
      t.erase(static_cast<size_t>(c), 1);
      SaisirTexte(t);
      SetSelStart(c);
    }
    return;
  }
  // Separators go with the digit next to them; with Ctrl the whole group of digits goes.
  bool LChiffreEfface = false;
  // Going forwards the index stays, as the rest slides under it. In "1 23 45" with the caret at 5,
  // Backspace removes the blank and the 3, giving "12 45" with the caret at 3; Ctrl+Backspace also
  // removes the 2, giving "1 45".
  for (size_t i = static_cast<size_t>(c); AArriere ? i > 0 : i < t.size();) {
    const size_t k = AArriere ? i - 1 : i;
    const bool LChiffre = EstChiffre(t[k]);
    if (!LChiffre && LChiffreEfface)
      break;
    t.erase(k, 1);
    i = k;
    if (LChiffre) {
      LChiffreEfface = true;
      if (AArriere)
        --d;
      if (!ACtrl)
        break;
    }
  }
  SaisirTexte(t);
  SetSelStart(PositionApresChiffres(Texte(), d));
}

void TVnNumTelephoneEdit::CollerChiffres()
{
  if (GetReadOnly())
    return;
  const std::u32string t = Texte();
  const int d = GetSelStart(), f = d + GetSelLength();
  // Selected digits free their places: with 10 digits, 2 of them selected and a maximum of 12,
  // four pasted digits are accepted.
  int n = CompterChiffres(t, static_cast<int>(t.size())) - (CompterChiffres(t, f) - CompterChiffres(t, d));
  int c = CompterChiffres(t, d);
  TInputErrors LErreurs;
  std::u32string LFiltre;
  for (char32_t x : VersPointsCode(LireTextePressePapiers())) {
    if (EstChiffre(x)) {
      if (n + 1 <= FMaxChiffres) {
        LFiltre += x;
        ++n;
        ++c;
      } else {
        LErreurs.Inclure(ieLimitLength);
      }
    } else if (!EstBlanc(x)) {
      LErreurs.Inclure(ieBadChar);
    }
  }
  SignalerErreursSaisie(LErreurs);
  std::u32string r = t.substr(0, static_cast<size_t>(d)) + LFiltre + t.substr(static_cast<size_t>(f));
  SaisirTexte(r);
  SetSelStart(PositionApresChiffres(Texte(), c));
}

void TVnNumTelephoneEdit::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  // Cleared at each key, so a paste whose character never came cannot swallow a later one.
  FCollageParTouche = false;
  if (GetReadOnly()) {
    TVnCustomEdit::KeyDown(AKey, AShift);
    return;
  }
  const bool LColler =
    (AKey == 'V' && AShift.Contient(ssCtrl)) || (AKey == VK_INSERT && AShift.Contient(ssShift) && !AShift.Contient(ssCtrl));
  const bool LEffacer = AKey == VK_BACK || (AKey == VK_DELETE && !AShift.Contient(ssShift));
  if (!LColler && !LEffacer) {
    TVnCustomEdit::KeyDown(AKey, AShift);
    return;
  }
  TWinControl::KeyDown(AKey, AShift);
  if (AKey == 0)
    return;
  const WPARAM LTouche = AKey;
  AKey = 0;
  if (LColler) {
    CollerChiffres();
    // Ctrl+V is followed by character 22, which KeyPress must drop; Shift+Insert produces no
    // character.
    FCollageParTouche = LTouche == 'V';
  } else {
    Effacer(LTouche == VK_BACK, AShift.Contient(ssCtrl));
  }
}

// ---- TVnIndiceTelephoniqueEdit --------------------------------------------------------------

TVnIndiceTelephoniqueEdit::TVnIndiceTelephoniqueEdit(TComponent* AOwner) : TVnNumTelephoneEdit(AOwner)
{
  DefinirMasque("999");
  MesurerPrefixe();
}

void TVnIndiceTelephoniqueEdit::MesurerPrefixe()
{
  TBitmap LBrouillon;
  LBrouillon.SetSize(1, 1);
  TFont LPolice = GetFont();
  LPolice.SetPixelsPerInch(GetCurrentPPI());
  LBrouillon.Canvas().Font().Assign(LPolice);
  FLargeurPrefixe = 2 * LBrouillon.Canvas().TextWidth("+");
  Invalidate();
}

void TVnIndiceTelephoniqueEdit::CMFontChanged(TMessage& AMessage)
{
  TVnNumTelephoneEdit::CMFontChanged(AMessage);
  MesurerPrefixe();
}

void TVnIndiceTelephoniqueEdit::ChangeScale(int M, int D)
{
  TVnNumTelephoneEdit::ChangeScale(M, D);
  MesurerPrefixe();
}

TRect TVnIndiceTelephoniqueEdit::ZoneTexte() const
{
  TRect r = TVnNumTelephoneEdit::ZoneTexte();
  // The extra pixel leaves a column for the line that Paint draws beside the prefix; the outer min
  // keeps Left from passing Right in a very narrow edit.
  r.Left = std::min(r.Right, std::max(r.Left, FLargeurPrefixe + 1));
  return r;
}

void TVnIndiceTelephoniqueEdit::Paint()
{
  TVnNumTelephoneEdit::Paint();
  TCanvas& c = Canvas();
  const TRect r = Rect(0, 0, FLargeurPrefixe, GetHeight());
  c.Brush().SetStyle(bsSolid);
  c.Brush().SetColor(CouleurFondPanneau());
  c.FillRect(r);
  if (GetBorderStyle() == bsSingle) {
    const bool LFocus = Focused();
    c.Pen().SetColor(LFocus ? GetCouleurCadre() : clWindowFrame);
    const bool LEpais = LFocus && GetCadreEpaisSiFocus();
    c.Pen().SetWidth(LEpais ? 2 : 1);
    const int x = LEpais ? r.Right - 1 : r.Right;
    c.MoveTo(x, r.Top);
    c.LineTo(x, r.Bottom);
    c.Pen().SetWidth(1);
  }
  TFont LPolice = GetFont();
  LPolice.SetName("Arial");
  c.Font().Assign(LPolice);
  c.Brush().SetStyle(bsClear);
  DessinerTexteCentreVerticalement(c, r, "+", atCentre, {}, clNone);
  c.Brush().SetStyle(bsSolid);
}
