/*
 * Numeric entry field holding an integer, a decimal number or hours and minutes, the last stored
 * as hours.minutes, so 1.30 means 1 h 30. Typed keys go through KeyPress, which edits the text;
 * Change then has Normaliser repair that text and read FValeur from it. In the other direction,
 * property setters, arrow and wheel steps and DoExit go through AppliquerValeur, which bounds a
 * number, stores it and writes its text. FValeur is NaN while the field is empty, and may lie
 * outside the bounds during typing: GetValue bounds what callers read, and DoExit corrects the
 * field itself.
 */
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
const double NaN = std::numeric_limits<double>::quiet_NaN();
// Values are decimal texts: a comparison of minutes or hundredths keeps clear of the binary
// representation's last bits (0.59 is 0.5900000000000001 once taken from 1.59).
constexpr double Epsilon = 1e-9;

double PartieEntiere(double v) { return std::trunc(v); }
double PartieFractionnaire(double v) { return v - std::trunc(v); }

// Counts the digits of the integer part, sign and decimals ignored: 23.59 gives 2, -1500 gives 4,
// and 0 gives 1.
int NombreChiffres(double v)
{
  const double e = std::trunc(std::fabs(v));
  return static_cast<int>(std::to_string(static_cast<long long>(e)).size());
}

// Returns 0 when the setting is empty; EstSeparateur never takes that 0 for a separator.
char16_t PremierCaractere(const std::string& ATexte)
{
  const std::u16string t = Utf8VersUtf16(ATexte);
  return t.empty() ? char16_t(0) : t[0];
}

bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string U16(const std::string& s) { return Utf8VersUtf16(s); }
std::string U8(const std::u16string& s) { return Utf16VersUtf8(s); }
}  // namespace

TVnNumericEdit::TVnNumericEdit(TComponent* AOwner) : TVnCustomEdit(AOwner)
{
  // The unit text is drawn into the zone's picture: the right zone exists exactly when a unit
  // text is set.
  DefinirImageZoneDroite(std::make_unique<TGraphic>());
  CalculerNombreChiffres();
}

// ---- Separators ---------------------------------------------------------------------------

char16_t TVnNumericEdit::SeparateurDecimalLocal() const { return PremierCaractere(FormatSettingsParDefaut().DecimalSeparator); }

char16_t TVnNumericEdit::SeparateurHeureLocal() const { return PremierCaractere(FormatSettingsParDefaut().TimeSeparator); }

char16_t TVnNumericEdit::Separateur() const
{
  // A custom separator wins over the one of the value type. Without it an integer field gets 0,
  // meaning no separator, which callers test before searching the text.
  if (FCustomSeparator != 0)
    return FCustomSeparator;
  switch (FValueType) {
    case vtFloat: return SeparateurDecimalLocal();
    case vtHours:
    case vtTime: return SeparateurHeureLocal();
    default: return 0;
  }
}

bool TVnNumericEdit::EstSeparateur(char16_t c) const
{
  if (c == 0)
    return false;
  // Comma, dot and semicolon are accepted whatever the regional settings, so any of them can be
  // typed; KeyPress and Normaliser then write Separateur() in its place.
  if (c == u',' || c == u'.' || c == u';' || c == Separateur() || c == SeparateurDecimalLocal())
    return true;
  return TypeHoraire() && c == SeparateurHeureLocal();
}

// ---- Text and value -----------------------------------------------------------------------

std::string TVnNumericEdit::FormaterValeur(double v) const
{
  // The empty value still has a text for hours ("00:00" for a time of day, "0:00" for a duration
  // with its digits shown), while the number types show nothing.
  if (std::isnan(v)) {
    const std::string s = U8(std::u16string(1, Separateur()));
    switch (FValueType) {
      case vtTime: return "00" + s + "00";
      case vtHours: return FShowDigits ? "0" + s + "00" : "0" + s + "0";
      default: return {};
    }
  }
  if (FValueType == vtInteger)
    return std::to_string(static_cast<long long>(PartieEntiere(v)));
  std::string r;
  // A whole number takes the short form unless the decimals are forced. With two decimals and
  // FShowDigits off, 2.5 is first written "2.50", then loses its trailing zero; 2 skips this path
  // and gives "2".
  if (FShowDigits || PartieFractionnaire(v) != 0) {
    char LTampon[64];
    std::snprintf(LTampon, sizeof LTampon, "%.*f", static_cast<int>(FDecimal), v);
    std::u16string t = U16(LTampon);
    std::replace(t.begin(), t.end(), u'.', Separateur());
    if (!FShowDigits) {
      while (!t.empty() && t.back() == u'0' && t.find(Separateur()) != std::u16string::npos)
        t.pop_back();
      // A fraction below the decimals shown leaves no digit after the separator: the separator
      // goes too, rather than a dangling one the next change would complete.
      if (!t.empty() && t.back() == Separateur())
        t.pop_back();
    }
    r = U8(t);
  } else {
    r = std::to_string(static_cast<long long>(PartieEntiere(v)));
  }
  // The time of day is rebuilt from FValeur through GetHours and GetMinutes, not from v, so
  // FValeur must be set before this is called with a number.
  if (FValueType == vtTime)
    r = Format("%.2d%s%.2d", {GetHours(), U8(std::u16string(1, Separateur())), static_cast<int>(GetMinutes())});
  return r;
}

// Turns the field's separator and the regional decimal separator into the dot that std::from_chars
// expects under every locale. The whole text must be consumed: an empty text, a space or a second
// separator fails, and AValeur is then left untouched.
bool TVnNumericEdit::EssayerLireValeur(const std::u16string& ATexte, double& AValeur) const
{
  std::u16string t = ATexte;
  const char16_t s = Separateur();
  std::string a;
  for (char16_t c : t) {
    if (s != 0 && c == s)
      a += '.';
    else if (c == SeparateurDecimalLocal())
      a += '.';
    else if (c < 0x80)
      a += static_cast<char>(c);
    else
      return false;
  }
  if (a.empty())
    return false;
  double v = 0;
  const auto r = std::from_chars(a.data(), a.data() + a.size(), v);
  if (r.ec != std::errc() || r.ptr != a.data() + a.size())
    return false;
  AValeur = v;
  return true;
}

// Typing may leave FValeur outside the bounds, so they are applied again on reading. An empty
// field reads as 0 for hours and as the minimum otherwise; callers never receive NaN.
double TVnNumericEdit::GetValue() const
{
  if (std::isnan(FValeur))
    return TypeHoraire() ? 0 : FMinValue;
  if (!SansLimites()) {
    if (FValeur < FMinValue)
      return FMinValue;
    if (FValeur > FMaxValue)
      return FMaxValue;
  }
  return FValeur;
}

int TVnNumericEdit::GetHours() const
{
  if (!TypeHoraire() || std::isnan(FValeur))
    return 0;
  return static_cast<int>(PartieEntiere(FValeur));
}

void TVnNumericEdit::SetHours(int A)
{
  if (!TypeHoraire())
    return;
  // Only the integer part is replaced: with 1.30 in the field, 5 gives 5.30, that is 5 h 30.
  SetValue(A + PartieFractionnaire(GetValue()));
}

TVnNumericEdit::TMinute TVnNumericEdit::GetMinutes() const
{
  if (!TypeHoraire() || std::isnan(FValeur))
    return 0;
  // Rounding is needed because 1.59 less 1 is not exactly 0.59. The upper limit is 99 rather than
  // 59 because a text such as "1:75" is kept while it is being typed.
  return static_cast<TMinute>(std::clamp(static_cast<int>(std::lround(PartieFractionnaire(FValeur) * 100)), 0, 99));
}

void TVnNumericEdit::SetMinutes(int A)
{
  if (!TypeHoraire())
    return;
  FDecimal = 2;
  // Minutes are stored as hundredths: 45 set on 2.10 gives 2.45. Values outside 0 to 59 are
  // brought to the nearest limit, without carrying into the hours.
  SetValue(PartieEntiere(GetValue()) + std::clamp(A, 0, 59) / 100.0);
}

// The single way in for a value that must respect the type and the bounds. NaN empties the field;
// a number is corrected for its minutes, then for its range, and stored before its text is
// written.
void TVnNumericEdit::AppliquerValeur(double v)
{
  if (std::isnan(v)) {
    SetText(FormaterValeur(NaN));
    // Assigned after the text: should setting the text run Normaliser, "0:00" would be read as 0
    // and the field would no longer count as empty.
    FValeur = NaN;
    AfficherInfoBulle("");
    return;
  }
  double c = v;
  if (TypeHoraire()) {
    const double LMinutes = PartieFractionnaire(c) * std::pow(10.0, std::min<int>(FDecimal, 2));
    // Minutes above 59 are capped, not carried over: 1.75 becomes 1.59 and not 2.15.
    if (LMinutes > 59 + Epsilon) {
      c = PartieEntiere(c) + 0.59;
      SignalerErreursSaisie({ieBadRange});
    }
    // Caps the hour and keeps the minutes: with the maximum at 23.59, 24.10 becomes 23.10. A plain
    // bound would have given 23.59.
    if (FMaxValue != 0 && PartieEntiere(c) >= FMaxValue)
      c = PartieEntiere(FMaxValue) + PartieFractionnaire(c);
  }
  if (SansLimites()) {
    c = std::clamp(c, -ValeurExtreme, ValeurExtreme);
  } else {
    // A bound of 0 counts as not set here, except that a minimum of 0 beside a non-zero maximum
    // does forbid negative values.
    if (FMinValue != 0 && c < FMinValue)
      c = FMinValue;
    if (FMaxValue != 0) {
      if (FMinValue == 0 && c < 0)
        c = 0;
      if (c > FMaxValue)
        c = FMaxValue;
    }
  }
  FValeur = c;
  SetText(FormaterValeur(c));
}

void TVnNumericEdit::SetValueSansOnChange(double A)
{
  // The handler is put back on the failure path too; otherwise an exception in SetValue would
  // leave the field without its OnChange for good.
  TNotifyEvent LSurChange = OnChange;
  OnChange = {};
  try {
    SetValue(A);
  } catch (...) {
    OnChange = LSurChange;
    throw;
  }
  OnChange = LSurChange;
}

// Works out how many integer digits Normaliser lets through: the longer of the two bounds, so -5
// to 1500 gives 4. A time of day takes 2, and a result of 0 turns the digit limit off.
void TVnNumericEdit::CalculerNombreChiffres()
{
  if (SansLimites()) {
    FChiffresEntiers = 10;
    return;
  }
  int n = FMinValue != 0 ? NombreChiffres(FMinValue) : 0;
  if (FValueType == vtTime)
    n = 2;
  else if (FMaxValue != 0)
    n = std::max(n, NombreChiffres(FMaxValue));
  FChiffresEntiers = n;
}

void TVnNumericEdit::AjusterLargeur()
{
  // The width is measured on a sample of the widest text expected, not on the current value: three
  // integer digits, two decimals and the unit kg give " 999,99  kg ". It therefore depends on
  // FChiffresEntiers, which callers refresh first when the type, bounds or decimals change.
  if (!FAutosize)
    return;
  const std::string s = U8(std::u16string(1, Separateur()));
  std::string LModele;
  const std::string LEntiers(static_cast<size_t>(std::max(0, FChiffresEntiers)), '9');
  switch (FValueType) {
    case vtInteger: LModele = LEntiers; break;
    case vtFloat: LModele = LEntiers + s + std::string(FDecimal, '9'); break;
    case vtHours: LModele = LEntiers + s + "59"; break;
    case vtTime: LModele = "23" + s + "59"; break;
    default: break;
  }
  if (LModele.empty())
    LModele = "999";
  LModele = FUnitText.empty() ? Format(" %s ", {LModele}) : Format(" %s  %s ", {LModele, FUnitText});
  const int w = TailleTexteDPI(&GetFont(), LModele, GetCurrentPPI()).cx + 2 * LargeurBordure(GetBorderStyle());
  SetBounds(GetLeft(), GetTop(), w, HauteurStandard(this));
}

// ---- Properties ---------------------------------------------------------------------------

void TVnNumericEdit::SetMinValue(double A)
{
  FMinValue = std::max(A, -ValeurExtreme);
  AppliquerValeur(FValeur);
  CalculerNombreChiffres();
  AjusterLargeur();
}

void TVnNumericEdit::SetMaxValue(double A)
{
  FMaxValue = std::min(A, ValeurExtreme);
  AppliquerValeur(FValeur);
  CalculerNombreChiffres();
  AjusterLargeur();
}

void TVnNumericEdit::SetValueType(TypeValueType A)
{
  FValueType = A;
  if (A == vtFloat) {
    FCustomSeparator = 0;
  } else if (TypeHoraire()) {
    SetCustomSeparator(SeparateurHeureLocal());
    SetShowDigits(true);
    FDecimal = 2;
    // A time of day ends at 23.59, that is 23 h 59; a duration gets 0, which removes any maximum
    // left by the previous type.
    SetMaxValue(A == vtTime ? 23.59 : 0);
  }
  AppliquerValeur(FValeur);
  CalculerNombreChiffres();
  AjusterLargeur();
}

void TVnNumericEdit::SetDecimal(TypePrecision A)
{
  FDecimal = std::min<TypePrecision>(A, 15);
  AppliquerValeur(FValeur);
  CalculerNombreChiffres();
  AjusterLargeur();
}

void TVnNumericEdit::SetShowDigits(bool A)
{
  if (A == FShowDigits)
    return;
  FShowDigits = A;
  SetText(FormaterValeur(FValeur));
}

void TVnNumericEdit::SetCustomSeparator(char16_t A)
{
  // These characters already act as decimal separators or digits, so the call is ignored and the
  // current separator stays. 0 gives the field back the separator of its type.
  if (A == u',' || A == u'.' || A == u';' || EstChiffre(A) || A == SeparateurDecimalLocal())
    return;
  FCustomSeparator = A;
  SetText(FormaterValeur(FValeur));
}

void TVnNumericEdit::SetAutosize(bool A)
{
  FAutosize = A;
  AjusterLargeur();
}

void TVnNumericEdit::SetUnitText(const std::string& A)
{
  FUnitText = A;
  DessinerUnite();
  if (GetAlignment() != taRightJustify)
    SetAlignment(taRightJustify);
  AjusterLargeur();
}

void TVnNumericEdit::DessinerUnite()
{
  auto LImage = std::make_unique<TGraphic>();
  if (!FUnitText.empty()) {
    TBitmap LDessin;
    TFont LPolice = GetFont();
    InitialiserPolice(&LPolice, TFontStyles{fsBold, fsItalic}, GetFont().GetSize(), CouleurPolice(false));
    LPolice.SetName(NomPoliceSkin);
    // Measuring needs a canvas, hence a one-pixel bitmap first; it takes its real size once the
    // text's extent is known.
    LDessin.SetSize(1, 1);
    LDessin.Canvas().Font().Assign(LPolice);
    const TSize e = LDessin.Canvas().TextExtent(FUnitText);
    LDessin.SetSize(std::max(1, e.cx), std::max(1, e.cy));
    TCanvas& c = LDessin.Canvas();
    c.Font().Assign(LPolice);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(CouleurFondSaisie(!GetEnabled() || GetReadOnly()));
    c.FillRect(Rect(0, 0, e.cx, e.cy));
    c.Brush().SetStyle(bsClear);
    TRect r = Rect(0, 0, e.cx, e.cy);
    c.DrawText(FUnitText, r, DT_SINGLELINE);
    LImage->AssignBitmap(LDessin);
  }
  DefinirImageZoneDroite(std::move(LImage));
}

void TVnNumericEdit::CMEnabledChanged(TMessage& AMessage)
{
  TVnCustomEdit::CMEnabledChanged(AMessage);
  // The unit's picture carries the background colour of the state it was drawn in.
  if (!FUnitText.empty())
    DessinerUnite();
}

void TVnNumericEdit::CMFontChanged(TMessage& AMessage)
{
  TVnCustomEdit::CMFontChanged(AMessage);
  CalculerNombreChiffres();
  AjusterLargeur();
}

// ---- Errors -------------------------------------------------------------------------------

void TVnNumericEdit::SignalerErreursSaisie(TInputErrors AErrors)
{
  // The messages of every error in the set are joined, one per line. Normaliser also calls this
  // with an empty set, which passes an empty text to the tip and so replaces the previous message.
  std::string LTexte;
  const std::string s = U8(std::u16string(1, Separateur()));
  if (AErrors.Contient(ieBadChar)) {
    if (FValueType == vtInteger) {
      LTexte += std::string(NegatifAutorise() ? VnComCtrls_RS_IntegerCharMinus : VnComCtrls_RS_IntegerChar) + "\r\n";
    } else {
      std::string LListe = NegatifAutorise() ? ", ; . -" : ", ; . ";
      if (TypeHoraire()) {
        // The separators in use are added only if the list lacks them: ", ; . " becomes ", ; . :"
        // once, even when the field's separator and the regional one are both a colon.
        for (const std::string& LAjout : {s, U8(std::u16string(1, SeparateurHeureLocal())), std::string(":")})
          if (!LAjout.empty() && LListe.find(LAjout) == std::string::npos) {
            if (!LListe.empty() && LListe.back() != ' ')
              LListe += ' ';
            LListe += LAjout;
          }
      }
      LTexte += Format(VnComCtrls_RS_NumbersAndChars, {LListe}) + "\r\n";
    }
  }
  if (AErrors.Contient(ieBadRange)) {
    if (FValueType == vtTime)
      LTexte += Format(VnComCtrls_RS_HoursValue, {23, s, 59}) + "\r\n";
    else if (!SansLimites())
      LTexte += Format(VnComCtrls_RS_BadRangeValue, {FormaterValeur(FMinValue), FormaterValeur(FMaxValue)}) + "\r\n";
  }
  if (AErrors.Contient(ieDoublePrecision))
    LTexte +=
      (TypeHoraire() ? std::string(VnComCtrls_RS_TimePrecision) : Format(VnComCtrls_RS_ValuePrecision, {static_cast<int>(FDecimal)})) +
      "\r\n";
  if (!AErrors.EstVide() && OnInputErrors)
    OnInputErrors(this, AErrors, LTexte);
  size_t d = 0, f = LTexte.size();
  // The unsigned cast matters: with a signed char, the bytes of accented UTF-8 letters would be
  // negative and be trimmed as blanks.
  while (d < f && static_cast<unsigned char>(LTexte[d]) <= ' ')
    ++d;
  while (f > d && static_cast<unsigned char>(LTexte[f - 1]) <= ' ')
    --f;
  AfficherInfoBulle(LTexte.substr(d, f - d));
}

// ---- Normalisation ------------------------------------------------------------------------

void TVnNumericEdit::Change()
{
  // Normaliser writes the corrected text itself; without this guard that write would normalise
  // again and notify twice. The inherited notification comes last, so handlers see the corrected
  // text and value.
  if (FChangement)
    return;
  Normaliser();
  TVnCustomEdit::Change();
}

// Repairs the text in a fixed order: leading zeros, minus signs, foreign characters, decimals,
// then integer digits. The caret is adjusted along the way, and the text is written back only if
// it changed. Bounds are merely reported here, since a number half typed may still be on its way
// to a valid one.
void TVnNumericEdit::Normaliser()
{
  std::u16string s = U16(GetText());
  int LCaret = GetSelStart();
  int LSelection = 0;
  TInputErrors LErreurs;
  const char16_t LSep = Separateur();
  const int n = FChiffresEntiers;
  auto L = [&s]() { return static_cast<int>(s.size()); };

  if (s.empty()) {
    AppliquerValeur(NaN);
  } else {
    // Leading zeros, except in a time of day.
    if (FValueType != vtTime) {
      // "007" becomes "7" and "0" stays "0". "0,5" loses its zero here and gets it back below,
      // where a leading separator is completed.
      size_t k = 0;
      while (k < s.size() && s[k] == u'0')
        ++k;
      if (k > 0) {
        s.erase(0, k);
        if (s.empty()) {
          s = u"0";
          LCaret = 1;
        } else if (LCaret > 0) {
          LCaret = std::max(0, LCaret - static_cast<int>(k));
        }
      }
    }
    // Minus signs: only one, first, when negatives are allowed, and never alone.
    for (int i = L() - 1; i >= 0; --i) {
      if (s[static_cast<size_t>(i)] != u'-')
        continue;
      if (i > 0 || !NegatifAutorise() || s.size() == 1) {
        s.erase(static_cast<size_t>(i), 1);
        LErreurs.Inclure(ieBadRange);
      }
    }
    if (FValueType == vtInteger) {
      for (int i = L() - 1; i >= 0; --i) {
        const char16_t c = s[static_cast<size_t>(i)];
        if (c != u'-' && !EstChiffre(c)) {
          s.erase(static_cast<size_t>(i), 1);
          LErreurs.Inclure(ieBadChar);
        }
      }
      if (n > 0) {
        const bool LSigne = !s.empty() && s[0] == u'-';
        const int LMax = LSigne ? n + 1 : n;
        if (L() > LMax) {
          s.resize(static_cast<size_t>(LMax));
          LErreurs.Inclure(ieBadRange);
        }
      }
    } else {
      // The last separator key stays, as the separator; the others go.
      bool LGarde = false;
      // Scanning from the end is what makes the last separator win: "1.2,3" becomes "12,3" when
      // the comma is the separator, with no error reported.
      for (int i = L() - 1; i >= 0; --i) {
        const char16_t c = s[static_cast<size_t>(i)];
        if (EstSeparateur(c)) {
          if (!LGarde) {
            s[static_cast<size_t>(i)] = LSep;
            LGarde = true;
          } else {
            s.erase(static_cast<size_t>(i), 1);
          }
        } else if (c != u'-' && !EstChiffre(c)) {
          s.erase(static_cast<size_t>(i), 1);
          LErreurs.Inclure(ieBadChar);
        }
      }
      // Positions from here on count from 1, the separator's at q.
      const size_t LPos = LGarde ? s.find(LSep) : std::u16string::npos;
      int q = LPos == std::u16string::npos ? 0 : static_cast<int>(LPos) + 1;
      if (q > 0) {
        if (q == 1) {
          s.insert(s.begin(), u'0');
          q = 2;
          LCaret = 2;
        } else if (q == L()) {
          // "5," becomes "5,0", with the caret after the separator and the zero selected.
          s += u'0';
          q = L() - 1;
          LCaret = q;
          // The added zero is selected so that typing replaces it.
          LSelection = 1;
        } else if (TypeHoraire() && L() - q >= 2) {
          if (L() - q > 2)
            s.resize(static_cast<size_t>(q + 2));
          // Minutes above 59 are reported but left in the text; leaving the field brings "1:75" to
          // "1:59" through AppliquerValeur.
          const std::u16string m = s.substr(static_cast<size_t>(q));
          if (!(EstChiffre(m[0]) && EstChiffre(m[1]) && (m[0] - u'0') * 10 + (m[1] - u'0') <= 59))
            LErreurs.Inclure(ieDoublePrecision);
        } else if (L() - q > FDecimal) {
          s.resize(static_cast<size_t>(q + FDecimal));
          LCaret = L();
          LErreurs.Inclure(ieDoublePrecision);
        }
      }
      if (n > 0) {
        const bool LSigne = !s.empty() && s[0] == u'-';
        if (q > 0) {
          const std::u16string LAvant = s.substr(0, static_cast<size_t>(q - 1));
          const std::u16string LDecimales = s.substr(static_cast<size_t>(q));
          if (LSigne) {
            if (static_cast<int>(LAvant.size()) > n + 1) {
              s = LAvant.substr(0, static_cast<size_t>(n + 1)) + LSep + LDecimales;
              q = n + 2;
              LCaret = std::min(LCaret, q - 1);
              LErreurs.Inclure(ieBadRange);
            }
          } else if (static_cast<int>(LAvant.size()) > n) {
            // With three integer digits allowed, typing 4 in "123,50" gives "1234,50" with the
            // caret at 4; the result is "123,40" with the caret after the 4, so typing flows on
            // into the decimals.
            if (LCaret == n + 1) {
              // The digit just typed past the integer digits takes the first decimal's place.
              s = LAvant.substr(0, static_cast<size_t>(n)) + LSep + LAvant[static_cast<size_t>(n)] +
                (LDecimales.empty() ? std::u16string() : LDecimales.substr(1));
              q = n + 1;
              LCaret = q + 1;
            } else {
              s = LAvant.substr(0, static_cast<size_t>(n)) + LSep + LDecimales;
              if (FValueType == vtFloat) {
                q = n + 1;
                LCaret = std::min(LCaret, n);
                LErreurs.Inclure(ieBadRange);
              }
            }
          }
        } else if (LSigne && L() > n + 1) {
          s.resize(static_cast<size_t>(n + 1));
          LErreurs.Inclure(ieBadRange);
        } else if (!LSigne && L() > n) {
          // The first digit too many opens the decimals: with two integer digits, "123" becomes
          // "12:3", so a time can be typed without its separator.
          s = s.substr(0, static_cast<size_t>(n)) + LSep + s[static_cast<size_t>(n)];
          LCaret = L();
        }
      }
    }
    double v = 0;
    if (!LErreurs.Contient(ieBadRange) && !SansLimites() && EssayerLireValeur(s, v) && (v < FMinValue || v > FMaxValue))
      LErreurs.Inclure(ieBadRange);
    SignalerErreursSaisie(LErreurs);
    if (EssayerLireValeur(s, v)) {
      FValeur = v;
    } else {
      // What cannot be read becomes the empty value, whose text stands.
      AppliquerValeur(NaN);
      return;
    }
  }
  // An emptied hours field also passes here: AppliquerValeur has just written "0:00", and the
  // empty text is put back so that typing can start afresh. DoExit shows the zeros again.
  if (s != U16(GetText())) {
    FChangement = true;
    try {
      SetText(U8(s));
    } catch (...) {
      FChangement = false;
      throw;
    }
    FChangement = false;
    SetSelStart(LCaret);
    SetSelLength(LSelection);
  }
}

// ---- Keys ---------------------------------------------------------------------------------

void TVnNumericEdit::KeyPress(char16_t& AKey)
{
  // A read-only field only tells that it is; control characters (the clipboard's among them)
  // insert nothing: both go to the skinned edit as they are.
  if (GetReadOnly() || AKey == 0 || (AKey < 0x20 && AKey != VK_BACK)) {
    TVnCustomEdit::KeyPress(AKey);
    return;
  }
  // The owner's handler sees the key first and may change it.
  if (OnKeyPress) {
    OnKeyPress(this, AKey);
    if (AKey == 0)
      return;
  }
  char16_t k = AKey;
  // The key is consumed here: whatever is accepted is inserted below by Remplacer, and the caller
  // must not insert it a second time.
  AKey = 0;
  const std::u16string t = U16(GetText());
  const char16_t LSep = Separateur();
  const size_t LPosSep = LSep == 0 ? std::u16string::npos : t.rfind(LSep);
  const int d = GetSelStart(), f = d + GetSelLength();

  if (!EstChiffre(k)) {
    if (k == VK_BACK) {
      if (t.empty())
        return;
      // What the key removes; when the text would end on a separator, it goes too.
      std::u16string u = t;
      if (f > d)
        u.erase(static_cast<size_t>(d), static_cast<size_t>(f - d));
      else if (d > 0)
        u.erase(static_cast<size_t>(d - 1), 1);
      // Left as "5,", the text would be completed to "5,0" by Normaliser, and the key could never
      // get past the separator.
      if (!u.empty() && EstSeparateur(u.back())) {
        u.pop_back();
        SetText(U8(u));
        SetSelStart(static_cast<int>(u.size()));
        return;
      }
    } else if (k == u'-') {
      if (!NegatifAutorise()) {
        SignalerErreursSaisie({ieBadRange});
        return;
      }
      // The minus key toggles the sign wherever the caret is, and the caret moves by one to stay
      // beside the same digit.
      const size_t m = t.find(u'-');
      if (m == std::u16string::npos) {
        SetText(U8(u"-" + t));
        SetSelStart(d + 1);
      } else if (m == 0) {
        SetText(U8(t.substr(1)));
        SetSelStart(std::max(0, d - 1));
      }
      return;
    } else if (EstSeparateur(k)) {
      if (FValueType == vtInteger) {
        SignalerErreursSaisie({ieBadChar});
        return;
      }
      // A second separator is not inserted: the key only moves the caret behind the existing one,
      // to the decimals.
      if (LPosSep != std::u16string::npos) {
        SetSelStart(static_cast<int>(LPosSep) + 1);
        return;
      }
      k = LSep;
    } else {
      SignalerErreursSaisie({ieBadChar});
      return;
    }
  }
  // The character is typed as the class library types it.
  if (k == VK_BACK) {
    if (f > d)
      Remplacer(static_cast<size_t>(d), static_cast<size_t>(f), {});
    else if (d > 0)
      Remplacer(static_cast<size_t>(d - 1), static_cast<size_t>(d), {});
  } else {
    Remplacer(static_cast<size_t>(d), static_cast<size_t>(f), std::u32string(1, static_cast<char32_t>(k)), true);
  }
}

bool TVnNumericEdit::VeutTouche(WPARAM AKey, TShiftState AShift) const
{
  if (FSupportUpDownKeys && (AKey == VK_UP || AKey == VK_DOWN || AKey == VK_PRIOR || AKey == VK_NEXT))
    return true;
  return TVnCustomEdit::VeutTouche(AKey, AShift);
}

double TVnNumericEdit::PasCourant() const
{
  const std::u16string t = U16(GetText());
  const char16_t LSep = Separateur();
  const size_t p = LSep == 0 ? std::u16string::npos : t.find(LSep);
  // The caret chooses what is stepped. In "12,50" with two decimals and an increment of 1, the
  // step is 0.01 from position 3 on and 1 before it; for hours this means minutes or hours.
  if (p != std::u16string::npos && GetSelStart() >= static_cast<int>(p) + 1) {
    const double LUnite = std::pow(10.0, -static_cast<int>(FDecimal));
    return std::round(LUnite * std::pow(10.0, FDecimal)) / std::pow(10.0, FDecimal) * FIncrement;
  }
  return FIncrement;
}

void TVnNumericEdit::ChangerValeurParPas(double w)
{
  // std::clamp requires its lower limit not to exceed the upper one, hence the larger of the two
  // bounds as the upper limit.
  if (SansLimites())
    w = std::clamp(w, -ValeurExtreme, ValeurExtreme);
  else
    w = std::clamp(w, FMinValue, std::max(FMinValue, FMaxValue));
  // The events fire before the value changes, and the comparison uses the bounded value, so a step
  // against a bound fires neither.
  if (w > GetValue()) {
    if (OnValueUp)
      OnValueUp(this);
  } else if (w < GetValue()) {
    if (OnValueDown)
      OnValueDown(this);
  }
  // The caret is restored because PasCourant reads it: repeated steps must keep acting on the same
  // part of the number.
  const int LCaret = GetSelStart();
  AppliquerValeur(w);
  SetSelStart(LCaret);
}

void TVnNumericEdit::Monter(double APas)
{
  double v = 0;
  if (!EssayerLireValeur(U16(GetText()), v))
    return;
  const double LFraction = std::isnan(FValeur) ? 0 : PartieFractionnaire(FValeur);
  // A small step that would pass the last minute goes to the next whole hour: 1:59 plus 0.01 gives
  // 2:00, and so does 1:55 plus 0.10. Decimals do likewise past 0.99: 1.95 plus 0.10 gives 2.
  if (APas < 1 && TypeHoraire() && APas + LFraction > 0.59 + Epsilon)
    ChangerValeurParPas(PartieEntiere(v) + 1);
  else if (APas < 1 && FValueType == vtFloat && APas + LFraction > 0.99 + Epsilon)
    ChangerValeurParPas(PartieEntiere(v) + 1);
  else
    ChangerValeurParPas(v + APas);
}

void TVnNumericEdit::Descendre(double APas)
{
  double v = 0;
  if (!EssayerLireValeur(U16(GetText()), v))
    return;
  // For hours, 2:00 less one minute is computed as 1.99, which AppliquerValeur caps at 1.59, hence
  // 1:59.
  ChangerValeurParPas(v - APas);
}

void TVnNumericEdit::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  const bool LPas = AKey == VK_UP || AKey == VK_DOWN || AKey == VK_PRIOR || AKey == VK_NEXT;
  if (LPas && FSupportUpDownKeys) {
    // The steps never reach OnKeyDown.
    double v = 0;
    if (!GetReadOnly() && EssayerLireValeur(U16(GetText()), v)) {
      const double d = PasCourant();
      switch (AKey) {
        case VK_PRIOR: Monter(10 * d); break;
        case VK_NEXT: Descendre(10 * d); break;
        case VK_UP: Monter(d); break;
        default: Descendre(d); break;
      }
    }
    // The key is consumed even when the field is read-only or its text cannot be read.
    AKey = 0;
    return;
  }
  // End and Home select the last or first character instead of placing a bare caret, so that the
  // next digit replaces it.
  if (TypeHoraire() && AShift.EstVide() && (AKey == VK_END || AKey == VK_HOME)) {
    const int n = GetTextLength();
    if (AKey == VK_END)
      SetSelStart(std::max(0, n - 1));
    else
      SetSelStart(0);
    SetSelLength(n > 0 ? 1 : 0);
    AKey = 0;
    return;
  }
  // The caret always covers one character, which typing replaces.
  const bool LFleche = (AKey == VK_LEFT || AKey == VK_RIGHT) && !AShift.Contient(ssShift) && !GetReadOnly();
  // The selection is dropped first so that the arrow starts from a plain caret; the next character
  // is selected again after the move, unless the caret has reached the end.
  if (LFleche && GetSelLength() == 1)
    SetSelLength(0);
  TVnCustomEdit::KeyDown(AKey, AShift);
  if (LFleche && AKey == 0 && GetSelStart() < GetTextLength())
    SetSelLength(1);
}

bool TVnNumericEdit::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  double v = 0;
  // Text that cannot be read, an empty field included, leaves the wheel to the inherited handling.
  if (EnabledEffectif() && FSupportUpDownWheel && EssayerLireValeur(U16(GetText()), v)) {
    if (ADelta <= 0)
      Descendre(PasCourant());
    else
      Monter(PasCourant());
    return true;
  }
  return TVnCustomEdit::DoMouseWheel(AShift, ADelta, APos);
}

void TVnNumericEdit::DoExit()
{
  // An empty hours field gets its zeros back yet stays NaN. Otherwise the text is read again and
  // passed through AppliquerValeur, which imposes the bounds typing could exceed; this happens
  // before the inherited exit, which thus finds the final value.
  if (std::isnan(FValeur)) {
    if (TypeHoraire())
      AppliquerValeur(NaN);
  } else {
    double v = 0;
    if (EssayerLireValeur(U16(GetText()), v))
      AppliquerValeur(v);
    else
      AppliquerValeur(FMinValue);
  }
  // The focus has already gone when the field is left: the tip is hidden as such.
  MasquerInfoBulle();
  TVnCustomEdit::DoExit();
}
