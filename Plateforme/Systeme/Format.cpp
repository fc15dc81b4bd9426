/*
 * Expands Delphi-style format strings and keeps the regional settings that number conversions use.
 * The formatter walks the text once, copies plain characters and, for a % item, reads index,
 * alignment, width and precision before converting an argument; a malformed item, a missing
 * argument or one of the wrong type throws EConvertError. Default settings are published through
 * an atomic pointer. A change appends a modified copy to a list of versions under a mutex, and old
 * versions are kept, so references already handed out stay valid and unchanged.
 */
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/NomsJoursEtMois.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <deque>
#include <mutex>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(Format_RS_FormatInvalide_S, "Format '%s' incorrect ou incompatible avec l'argument");
VN_RESOURCESTRING(Format_RS_ArgumentManquant_S, "Aucun argument pour le format '%s'");

namespace
{
// Serialises the writers and the first publication. Once the pointer below is set, readers take no
// lock.
std::mutex GVerrouReglages;
// Every version of the default settings, kept for the readers that still hold one.
std::deque<TFormatSettings>& VersionsReglages()
{
  // Starts with one default entry, so back() is valid from the first call. A deque is needed here:
  // its push_back leaves references to existing elements valid, where a vector could move them.
  static std::deque<TFormatSettings> LVersions(1);
  return LVersions;
}
// Null until the settings are first asked for or changed. Afterwards it points at the last element
// of the list of versions.
std::atomic<const TFormatSettings*> GReglagesCourants{nullptr};
}  // namespace

const TFormatSettings& FormatSettingsParDefaut()
{
  // The acquire pairs with the release of the stores, so a reader that sees the pointer also sees
  // the complete settings behind it.
  if (const TFormatSettings* LReglages = GReglagesCourants.load(std::memory_order_acquire))
    return *LReglages;
  std::lock_guard LVerrou(GVerrouReglages);
  // Tested again under the lock, since another thread may have published between the first test
  // and the locking. Relaxed order is enough here because the mutex already orders the accesses.
  if (!GReglagesCourants.load(std::memory_order_relaxed))
    GReglagesCourants.store(&VersionsReglages().back(), std::memory_order_release);
  return *GReglagesCourants.load(std::memory_order_relaxed);
}

void DefinirFormatDateCourt(const std::string& AFormat)
{
  std::lock_guard LVerrou(GVerrouReglages);
  std::deque<TFormatSettings>& LVersions = VersionsReglages();
  // Setting the same format again adds no version, which keeps repeated calls from growing a list
  // that is not trimmed.
  if (LVersions.back().ShortDateFormat == AFormat)
    return;
  TFormatSettings LNouveaux = LVersions.back();
  LNouveaux.ShortDateFormat = AFormat;
  LVersions.push_back(std::move(LNouveaux));
  // Published after the copy is complete and in its final place. A caller holding the former
  // reference keeps the old format until it asks for the settings again.
  GReglagesCourants.store(&LVersions.back(), std::memory_order_release);
}

// Takes just the four name lists from ANoms; separators, currency and date formats carry over from
// the current version. It publishes in the same way as DefinirFormatDateCourt, and identical lists
// add no version.
void DefinirNomsJoursEtMois(const TFormatSettings& ANoms)
{
  std::lock_guard LVerrou(GVerrouReglages);
  std::deque<TFormatSettings>& LVersions = VersionsReglages();
  const TFormatSettings& LActuels = LVersions.back();
  if (LActuels.ShortDayNames == ANoms.ShortDayNames && LActuels.LongDayNames == ANoms.LongDayNames &&
      LActuels.ShortMonthNames == ANoms.ShortMonthNames && LActuels.LongMonthNames == ANoms.LongMonthNames)
    return;
  TFormatSettings LNouveaux = LActuels;
  LNouveaux.ShortDayNames = ANoms.ShortDayNames;
  LNouveaux.LongDayNames = ANoms.LongDayNames;
  LNouveaux.ShortMonthNames = ANoms.ShortMonthNames;
  LNouveaux.LongMonthNames = ANoms.LongMonthNames;
  LVersions.push_back(std::move(LNouveaux));
  GReglagesCourants.store(&LVersions.back(), std::memory_order_release);
}

// Built once, on first use, with initialisation that the language makes thread-safe. These
// settings are separate from the list of versions, so the two functions that change the defaults
// do not affect them.
const TFormatSettings& FormatSettingsInvariants()
{
  static const TFormatSettings LReglages = [] {
    TFormatSettings LInvariants{".", "", "¤", 0, 2};
    LInvariants.ShortDateFormat = "MM/dd/yyyy";
    LInvariants.LongDateFormat = "dddd, dd mmmm yyyy";
    LInvariants.ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    LInvariants.LongDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    LInvariants.ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    LInvariants.LongMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    return LInvariants;
  }();
  return LReglages;
}

namespace
{

// Number of code points of a UTF-8 text (continuation bytes are not counted).
size_t NombreCaracteres(std::string_view ATexte)
{
  // Continuation bytes have the form 10xxxxxx, so counting the others counts characters: "été" is
  // 5 bytes and gives 3.
  size_t n = 0;
  for (unsigned char c : ATexte)
    if ((c & 0xC0) != 0x80)
      ++n;
  return n;
}

// The first ANombre code points.
std::string_view Debut(std::string_view ATexte, size_t ANombre)
{
  size_t i = 0, n = 0;
  for (; i < ATexte.size(); ++i) {
    // The cut falls just before the lead byte of the first character too many, so no character is
    // split: "été" limited to 2 gives the 3 bytes of "ét". A shorter text comes back whole.
    if ((static_cast<unsigned char>(ATexte[i]) & 0xC0) != 0x80) {
      if (n == ANombre)
        break;
      ++n;
    }
  }
  return ATexte.substr(0, i);
}

// Puts a separator before a digit when the number of digits left is a multiple of 3: for "1234567"
// that is at indexes 1 and 4, giving groups 1, 234 and 567. The text must be digits alone, as a
// sign would be counted as one.
std::string GrouperMilliers(const std::string& AChiffres, const std::string& ASeparateur)
{
  std::string LRes;
  size_t n = AChiffres.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0)
      LRes += ASeparateur;
    LRes += AChiffres[i];
  }
  return LRes;
}

// Fixed notation with the given decimals, optionally grouped, with the settings' separators.
std::string Fixe(double AValeur, int ADecimales, bool AGrouper, const TFormatSettings& AReglages)
{
  // The largest double has 309 integer digits, so this holds it with 18 decimals, the cap
  // Convertir puts on an explicit precision.
  char LTampon[400];
  std::snprintf(LTampon, sizeof(LTampon), "%.*f", ADecimales, std::fabs(AValeur));
  std::string LTexte = LTampon;
  size_t LPoint = LTexte.find('.');
  std::string LEntier = LTexte.substr(0, LPoint);
  std::string LFraction = LPoint == std::string::npos ? "" : LTexte.substr(LPoint + 1);
  if (AGrouper)
    LEntier = GrouperMilliers(LEntier, AReglages.ThousandSeparator);
  // The number was formatted without its sign, which comes back just when a nonzero digit survives
  // the rounding: -0.004 with 2 decimals gives a plain zero, not a negative one.
  std::string LRes = (std::signbit(AValeur) && LTexte.find_first_not_of("0.") != std::string::npos) ? "-" : "";
  LRes += LEntier;
  if (!LFraction.empty())
    LRes += AReglages.DecimalSeparator + LFraction;
  return LRes;
}

// Expects a value already known not to be finite, since anything else would come out as an
// infinity.
std::string NonFini(double AValeur)
{
  if (std::isnan(AValeur))
    return "NAN";
  return AValeur > 0 ? "INF" : "-INF";
}

// Delphi's scientific notation: one digit, the decimals, "E", a sign and at least 3 digits.
std::string Scientifique(double AValeur, int APrecision, const TFormatSettings& AReglages)
{
  if (APrecision < 1)
    APrecision = 1;
  if (APrecision > 18)
    APrecision = 18;
  char LTampon[64];
  // The precision counts significant digits, one of which stands before the separator. With
  // precision 3, 1234.5 becomes 1.23E+03 here.
  std::snprintf(LTampon, sizeof(LTampon), "%.*E", APrecision - 1, AValeur);
  std::string LTexte = LTampon;
  size_t LE = LTexte.find('E');
  std::string LMantisse = LTexte.substr(0, LE);
  int LExposant = std::atoi(LTexte.c_str() + LE + 1);
  size_t LPoint = LMantisse.find('.');
  if (LPoint != std::string::npos)
    LMantisse.replace(LPoint, 1, AReglages.DecimalSeparator);
  // C writes the exponent with at least two digits, so it is rebuilt with three: E+03 becomes
  // E+003.
  std::snprintf(LTampon, sizeof(LTampon), "E%c%03d", LExposant < 0 ? '-' : '+', std::abs(LExposant));
  return LMantisse + LTampon;
}

// Delphi's general notation: the shortest of fixed and scientific with APrecision significant
// digits, without trailing zeros.
std::string General(double AValeur, int APrecision, const TFormatSettings& AReglages)
{
  // An absent precision arrives as -1 and becomes 15, the number of decimal digits a double is
  // sure to preserve.
  if (APrecision < 1 || APrecision > 15)
    APrecision = 15;
  // Zero has no meaningful exponent for the choice below. Negative zero compares equal and loses
  // its sign here.
  if (AValeur == 0)
    return "0";
  char LTampon[64];
  // The exponent is taken from the rounded text, because rounding can raise it: 999.9 with
  // precision 3 becomes 1.00E+03, so its exponent is 3 and the result is 1E3.
  std::snprintf(LTampon, sizeof(LTampon), "%.*E", APrecision - 1, AValeur);
  int LExposant = std::atoi(std::string(LTampon).substr(std::string(LTampon).find('E') + 1).c_str());
  // Fixed notation is kept from exponent -5 up to the precision less one: 0.00001 stays fixed,
  // while 0.000001 gives 1E-6.
  if (LExposant >= APrecision || LExposant < -5) {
    std::string LSci = Scientifique(AValeur, APrecision, AReglages);
    // trailing zeros of the mantissa go
    size_t LE = LSci.find('E');
    std::string LMantisse = LSci.substr(0, LE);
    if (LMantisse.find(AReglages.DecimalSeparator) != std::string::npos) {
      while (!LMantisse.empty() && LMantisse.back() == '0')
        LMantisse.pop_back();
      if (LMantisse.size() >= AReglages.DecimalSeparator.size() &&
          LMantisse.compare(LMantisse.size() - AReglages.DecimalSeparator.size(), std::string::npos, AReglages.DecimalSeparator) == 0)
        LMantisse.resize(LMantisse.size() - AReglages.DecimalSeparator.size());
    }
    // Delphi's general form writes the exponent without plus sign nor padding zeros: 1E20, 1E-7
    std::string LExp = LSci.substr(LE + 2);
    // Skips the E and the sign, then drops leading zeros but keeps one digit: "007" becomes "7".
    while (LExp.size() > 1 && LExp[0] == '0')
      LExp.erase(0, 1);
    return LMantisse + "E" + (LSci[LE + 1] == '-' ? "-" : "") + LExp;
  }
  // Leaves APrecision significant digits in all: 1234.5 with precision 15 has exponent 3, hence 11
  // decimals, and the zeros among them are removed below.
  int LDecimales = APrecision - 1 - LExposant;
  if (LDecimales < 0)
    LDecimales = 0;
  std::string LFixe = Fixe(AValeur, LDecimales, false, AReglages);
  // Zeros go just when there is a fraction. For 100 with precision 3 there are no decimals, and
  // stripping would turn it into 1.
  if (LFixe.find(AReglages.DecimalSeparator) != std::string::npos) {
    while (!LFixe.empty() && LFixe.back() == '0')
      LFixe.pop_back();
    if (LFixe.compare(LFixe.size() - AReglages.DecimalSeparator.size(), std::string::npos, AReglages.DecimalSeparator) == 0)
      LFixe.resize(LFixe.size() - AReglages.DecimalSeparator.size());
  }
  return LFixe;
}

std::string Monnaie(double AValeur, int ADecimales, const TFormatSettings& AReglages)
{
  // The magnitude is formatted alone so that the minus sign ends up in front of the whole text,
  // currency included.
  std::string LNombre = Fixe(std::fabs(AValeur), ADecimales, true, AReglages);
  std::string LRes;
  switch (AReglages.CurrencyFormat) {
    case 0: LRes = AReglages.CurrencyString + LNombre; break;
    case 1: LRes = LNombre + AReglages.CurrencyString; break;
    case 2: LRes = AReglages.CurrencyString + " " + LNombre; break;
    default: LRes = LNombre + " " + AReglages.CurrencyString; break;
  }
  return (AValeur < 0 ? "-" : "") + LRes;
}

// Holds the state of one formatting call: the text, the arguments and FProchain, the index of the
// next argument. It keeps a view of the text and a reference to the settings, so both must outlive
// it; Format uses it as a temporary within one expression.
class TFormateur
{
public:
  TFormateur(std::string_view AFormat, std::initializer_list<TArgFormat> AArguments, const TFormatSettings& AReglages)
      : FFormat(AFormat), FArgs(AArguments.begin(), AArguments.end()), FReglages(AReglages)
  {}

  std::string Executer()
  {
    std::string LRes;
    size_t i = 0;
    while (i < FFormat.size()) {
      char c = FFormat[i];
      if (c != '%') {
        LRes += c;
        ++i;
        continue;
      }
      // A doubled percent sign gives one and uses no argument. A single one at the end of the text
      // goes on to ElementFormat, which rejects it.
      if (i + 1 < FFormat.size() && FFormat[i + 1] == '%') {
        LRes += '%';
        i += 2;
        continue;
      }
      // ElementFormat moves i past the type letter, so nothing is added to it here.
      LRes += ElementFormat(i);
    }
    return LRes;
  }

private:
  [[noreturn]] void Invalide() const { throw EConvertError(Format_RS_FormatInvalide_S, {FFormat}); }

  const TArgFormat& Argument()
  {
    // Also catches an explicit index beyond the list, since "%9:s" merely sets FProchain and the
    // check happens here.
    if (FProchain >= FArgs.size())
      throw EConvertError(Format_RS_ArgumentManquant_S, {FFormat});
    return FArgs[FProchain++];
  }

  // A number of the format item, or "*" taken from the arguments; -1 when absent.
  int Nombre(size_t& i)
  {
    // The star uses up an argument ahead of the value itself: "%*d" with 5 and 42 gives 42 in a
    // width of 5.
    if (i < FFormat.size() && FFormat[i] == '*') {
      ++i;
      const TArgFormat& LArg = Argument();
      if (LArg.Type() == TArgFormat::TypeArg::Entier)
        return static_cast<int>(LArg.Entier());
      if (LArg.Type() == TArgFormat::TypeArg::Naturel)
        return static_cast<int>(LArg.Naturel());
      Invalide();
    }
    if (i >= FFormat.size() || FFormat[i] < '0' || FFormat[i] > '9')
      return -1;
    long n = 0;
    while (i < FFormat.size() && FFormat[i] >= '0' && FFormat[i] <= '9') {
      n = n * 10 + (FFormat[i] - '0');
      // Checked at every digit, so n cannot overflow and a literal width cannot ask for a huge
      // padding: 100000 passes, 100001 is refused.
      if (n > 100000)
        Invalide();
      ++i;
    }
    return static_cast<int>(n);
  }

  std::string ElementFormat(size_t& i)
  {
    ++i;  // '%'
    size_t LDebut = i;
    // Whether the first number is an index or a width is known only once the colon is looked for.
    // Reading it may use up a star argument, so the cursor is saved to be put back.
    size_t LProchainAvant = FProchain;
    int LNombre = Nombre(i);
    if (i < FFormat.size() && FFormat[i] == ':') {
      if (LNombre < 0)
        LNombre = 0;  // "%:s" is index 0
      // The index moves the shared cursor, and later items continue from there: "%1:s %s" takes
      // arguments 1 and 2.
      FProchain = static_cast<size_t>(LNombre);
      ++i;
      LNombre = -1;
      LDebut = i;
    } else {
      i = LDebut;  // it was a width: read again below, with the argument it may have taken
      FProchain = LProchainAvant;
    }
    bool LGauche = false;
    if (i < FFormat.size() && FFormat[i] == '-') {
      LGauche = true;
      ++i;
    }
    int LLargeur = Nombre(i);
    int LPrecision = -1;
    if (i < FFormat.size() && FFormat[i] == '.') {
      ++i;
      LPrecision = Nombre(i);
      // A point without digits means precision 0, so "%.s" gives an empty text. Without a point,
      // -1 remains and the conversion applies its own default.
      if (LPrecision < 0)
        LPrecision = 0;
    }
    if (i >= FFormat.size())
      Invalide();
    // Setting this bit folds ASCII capitals to lower case, so %D and %d are the same.
    char LType = static_cast<char>(FFormat[i] | 0x20);
    ++i;
    std::string LTexte = Convertir(LType, LPrecision);
    // Padding is counted in characters, not bytes, so accented text lines up: "%5s" of "été" gets
    // 2 spaces although it already has 5 bytes.
    size_t LLongueur = NombreCaracteres(LTexte);
    if (LLargeur > 0 && LLongueur < static_cast<size_t>(LLargeur)) {
      std::string LBlancs(static_cast<size_t>(LLargeur) - LLongueur, ' ');
      LTexte = LGauche ? LTexte + LBlancs : LBlancs + LTexte;
    }
    return LTexte;
  }

  std::string Convertir(char AType, int APrecision)
  {
    // Taken after the width and precision, so star arguments come before the value in the list.
    const TArgFormat& LArg = Argument();
    using T = TArgFormat::TypeArg;
    const bool LEntier = LArg.Type() == T::Entier || LArg.Type() == T::Naturel;
    switch (AType) {
      case 'd':
      case 'u': {
        if (!LEntier)
          Invalide();
        bool LNegatif = false;
        uint64_t LValeur;
        if (LArg.Type() == T::Entier && AType == 'd') {
          LNegatif = LArg.Entier() < 0;
          // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose signed
          // negation would overflow.
          LValeur = LNegatif ? 0 - static_cast<uint64_t>(LArg.Entier()) : static_cast<uint64_t>(LArg.Entier());
        } else if (LArg.Type() == T::Entier) {
          // %u of a negative value: its two's complement at the argument's width
          LValeur = static_cast<uint64_t>(LArg.Entier());
          // Entier() gives a 64-bit value, so the extended sign bits are cut off: -1 from a 32-bit
          // argument prints 4294967295.
          if (LArg.Largeur() == 32)
            LValeur &= 0xFFFFFFFFu;
        } else {
          LValeur = LArg.Naturel();
        }
        std::string LChiffres = std::to_string(LValeur);
        // Precision is a minimum number of digits, filled with zeros before the sign is added:
        // "%.5d" of -42 gives -00042.
        if (APrecision > 0 && LChiffres.size() < static_cast<size_t>(APrecision))
          LChiffres.insert(0, static_cast<size_t>(APrecision) - LChiffres.size(), '0');
        return (LNegatif ? "-" : "") + LChiffres;
      }
      case 'x': {
        if (!LEntier)
          Invalide();
        uint64_t LValeur = LArg.Type() == T::Entier ? static_cast<uint64_t>(LArg.Entier()) : LArg.Naturel();
        // Without the mask, -1 from a 32-bit argument would show 16 hexadecimal digits instead of
        // FFFFFFFF.
        if (LArg.Largeur() == 32)
          LValeur &= 0xFFFFFFFFu;
        char LTampon[32];
        std::snprintf(LTampon, sizeof(LTampon), "%llX", static_cast<unsigned long long>(LValeur));
        std::string LChiffres = LTampon;
        if (APrecision > 0 && LChiffres.size() < static_cast<size_t>(APrecision))
          LChiffres.insert(0, static_cast<size_t>(APrecision) - LChiffres.size(), '0');
        return LChiffres;
      }
      case 'e':
      case 'f':
      case 'g':
      case 'n':
      case 'm': {
        // Integers are not converted, so "%f" with an integer argument is an error.
        if (LArg.Type() != T::Flottant)
          Invalide();
        double v = LArg.Flottant();
        // Infinities and NaN leave before the digit routines, which expect finite values; the
        // item's width still applies to the text returned.
        if (!std::isfinite(v))
          return NonFini(v);
        switch (AType) {
          case 'e': return Scientifique(v, APrecision < 0 ? 15 : APrecision, FReglages);
          // Two decimals by default and at most 18. %g passes its precision on unchanged because
          // General replaces values out of its range itself.
          case 'f': return Fixe(v, APrecision < 0 ? 2 : std::min(APrecision, 18), false, FReglages);
          case 'g': return General(v, APrecision, FReglages);
          case 'n': return Fixe(v, APrecision < 0 ? 2 : std::min(APrecision, 18), true, FReglages);
          default: return Monnaie(v, APrecision < 0 ? FReglages.CurrencyDecimals : std::min(APrecision, 18), FReglages);
        }
      }
      case 'p': {
        if (LArg.Type() != T::Pointeur)
          Invalide();
        char LTampon[32];
        std::snprintf(LTampon, sizeof(LTampon), "%016llX", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(LArg.Pointeur())));
        return LTampon;
      }
      case 's': {
        if (LArg.Type() != T::Chaine)
          Invalide();
        std::string_view LTexte = LArg.Chaine();
        // For text the precision is a maximum number of characters: "%.2s" of "abc" gives "ab".
        if (APrecision >= 0)
          LTexte = Debut(LTexte, static_cast<size_t>(APrecision));
        return std::string(LTexte);
      }
      default: Invalide();
    }
  }

  std::string_view FFormat;
  std::vector<TArgFormat> FArgs;
  const TFormatSettings& FReglages;
  size_t FProchain = 0;
};

}  // namespace

std::string Format(std::string_view AFormat, std::initializer_list<TArgFormat> AArguments, const TFormatSettings& AReglages)
{
  return TFormateur(AFormat, AArguments, AReglages).Executer();
}

std::string Format(std::string_view AFormat, std::initializer_list<TArgFormat> AArguments)
{
  // The settings are fetched once per call. If another thread publishes new ones meanwhile, this
  // call finishes with the version it holds.
  return Format(AFormat, AArguments, FormatSettingsParDefaut());
}

std::string Format(const TChaineRessource& AFormat, std::initializer_list<TArgFormat> AArguments)
{
  return Format(AFormat.Texte(), AArguments, FormatSettingsParDefaut());
}
