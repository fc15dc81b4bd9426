#include "CommunProduits/Serialisation/CustomFormateurTexte.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Unicode.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

namespace
{
constexpr int64_t MsParJour = 86400000;
constexpr double JoursAvant1970 = 25569.0;  // 1970-01-01 as a date-time

std::string_view SansEspaces(std::string_view s)
{
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

struct TDateHeure
{
  int Annee, Mois, Jour, Heure, Minute, Seconde, Ms;
};

// Delphi's layout: the whole part counts days (also when negative), the fraction's absolute
// value is the time of day.
TDateHeure Decomposer(TDateTime AValeur)
{
  using namespace std::chrono;
  double LJours = std::trunc(AValeur);
  int64_t LMsJour = std::llround(std::fabs(AValeur - LJours) * MsParJour);
  if (LMsJour >= MsParJour) {
    LMsJour -= MsParJour;
    LJours += AValeur < 0 ? -1 : 1;
  }
  year_month_day LDate{sys_days{year{1899} / December / 30} + days{static_cast<int64_t>(LJours)}};
  return {static_cast<int>(LDate.year()),
          static_cast<int>(static_cast<unsigned>(LDate.month())),
          static_cast<int>(static_cast<unsigned>(LDate.day())),
          static_cast<int>(LMsJour / 3600000),
          static_cast<int>(LMsJour / 60000 % 60),
          static_cast<int>(LMsJour / 1000 % 60),
          static_cast<int>(LMsJour % 1000)};
}

TDateTime Composer(int AAnnee, int AMois, int AJour, int64_t AMsJour)
{
  using namespace std::chrono;
  sys_days LJour{year{AAnnee} / month{static_cast<unsigned>(AMois)} / day{static_cast<unsigned>(AJour)}};
  double LJours = static_cast<double>((LJour - sys_days{year{1899} / December / 30}).count());
  double LFraction = static_cast<double>(AMsJour) / MsParJour;
  return LJours >= 0 ? LJours + LFraction : LJours - LFraction;
}

// Offset of local time from UTC, in seconds, for a local time given by its components.
long DecalageLocal(const TDateHeure& D)
{
  std::tm LTm{};
  LTm.tm_year = D.Annee - 1900;
  LTm.tm_mon = D.Mois - 1;
  LTm.tm_mday = D.Jour;
  LTm.tm_hour = D.Heure;
  LTm.tm_min = D.Minute;
  LTm.tm_sec = D.Seconde;
  LTm.tm_isdst = -1;
  std::time_t LInstant = std::mktime(&LTm);
  std::tm LLocal{};
  localtime_r(&LInstant, &LLocal);
  return LLocal.tm_gmtoff;
}

bool LireEntier(std::string_view& s, size_t ALongueur, int& AValeur)
{
  if (s.size() < ALongueur)
    return false;
  AValeur = 0;
  for (size_t i = 0; i < ALongueur; ++i) {
    if (s[i] < '0' || s[i] > '9')
      return false;
    AValeur = AValeur * 10 + (s[i] - '0');
  }
  s.remove_prefix(ALongueur);
  return true;
}

bool Consommer(std::string_view& s, char c)
{
  if (s.empty() || s.front() != c)
    return false;
  s.remove_prefix(1);
  return true;
}

constexpr size_t LongueurLigneBase64 = 76;
}  // namespace

std::string FlottantEnTexte(double AValeur)
{
  if (std::isnan(AValeur))
    return "NAN";
  if (std::isinf(AValeur))
    return AValeur > 0 ? "INF" : "-INF";
  if (AValeur == 0)
    return "0";
  char LTampon[64];
  auto LFin = std::to_chars(LTampon, LTampon + sizeof LTampon, AValeur, std::chars_format::scientific).ptr;
  std::string_view s(LTampon, static_cast<size_t>(LFin - LTampon));  // -d.ddde±xx
  std::string LSigne;
  if (s.front() == '-') {
    LSigne = "-";
    s.remove_prefix(1);
  }
  size_t LE = s.find('e');
  std::string LChiffres;
  for (char c : s.substr(0, LE))
    if (c != '.')
      LChiffres += c;
  int LExposant = 0;
  std::from_chars(s.data() + LE + 1 + (s[LE + 1] == '+'), s.data() + s.size(), LExposant);
  if (LExposant >= 15 || LExposant < -5) {
    std::string LRes = LSigne + LChiffres.substr(0, 1);
    if (LChiffres.size() > 1)
      LRes += "." + LChiffres.substr(1);
    return LRes + "E" + std::to_string(LExposant);
  }
  if (LExposant < 0)
    return LSigne + "0." + std::string(static_cast<size_t>(-LExposant - 1), '0') + LChiffres;
  size_t LEntiers = static_cast<size_t>(LExposant) + 1;
  if (LChiffres.size() <= LEntiers)
    return LSigne + LChiffres + std::string(LEntiers - LChiffres.size(), '0');
  return LSigne + LChiffres.substr(0, LEntiers) + "." + LChiffres.substr(LEntiers);
}

bool TexteEnFlottant(std::string_view ATexte, double& AValeur)
{
  std::string_view s = SansEspaces(ATexte);
  if (s == "NAN") {
    AValeur = NAN;
    return true;
  }
  if (s == "INF") {
    AValeur = INFINITY;
    return true;
  }
  if (s == "-INF") {
    AValeur = -INFINITY;
    return true;
  }
  if (!s.empty() && s.front() == '+')
    s.remove_prefix(1);
  if (s.empty())
    return false;
  auto [LFin, LErreur] = std::from_chars(s.data(), s.data() + s.size(), AValeur, std::chars_format::general);
  return LErreur == std::errc() && LFin == s.data() + s.size();
}

std::string DateTimeEnTexte(TDateTime AValeur, bool AUTC)
{
  if (AValeur == 0)
    return "0";
  TDateHeure D = Decomposer(AValeur);
  char LTampon[64];
  std::snprintf(LTampon, sizeof LTampon, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", D.Annee, D.Mois, D.Jour, D.Heure, D.Minute, D.Seconde, D.Ms);
  std::string LRes = LTampon;
  long LDecalage = AUTC ? 0 : DecalageLocal(D);
  if (LDecalage == 0)
    return LRes + "Z";
  long LMinutes = std::labs(LDecalage) / 60;
  std::snprintf(LTampon, sizeof LTampon, "%c%02ld:%02ld", LDecalage < 0 ? '-' : '+', LMinutes / 60, LMinutes % 60);
  return LRes + LTampon;
}

bool TexteEnDateTime(std::string_view ATexte, bool AUTC, TDateTime& AValeur)
{
  std::string_view s = SansEspaces(ATexte);
  if (s == "0") {
    AValeur = 0;
    return true;
  }
  int LAnnee, LMois, LJour, LHeure = 0, LMinute = 0, LSeconde = 0, LMs = 0;
  if (!LireEntier(s, 4, LAnnee) || !Consommer(s, '-') || !LireEntier(s, 2, LMois) || !Consommer(s, '-') || !LireEntier(s, 2, LJour))
    return false;
  if (Consommer(s, 'T')) {
    if (!LireEntier(s, 2, LHeure) || !Consommer(s, ':') || !LireEntier(s, 2, LMinute))
      return false;
    if (Consommer(s, ':') && !LireEntier(s, 2, LSeconde))
      return false;
    if (Consommer(s, '.') || Consommer(s, ',')) {
      // Milliseconds: the first three digits count, further ones are dropped.
      int LChiffres = 0;
      while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
        if (LChiffres < 3)
          LMs = LMs * 10 + (s.front() - '0');
        ++LChiffres;
        s.remove_prefix(1);
      }
      if (LChiffres == 0)
        return false;
      for (; LChiffres < 3; ++LChiffres)
        LMs *= 10;
    }
  }
  std::chrono::year_month_day LDate{std::chrono::year{LAnnee}, std::chrono::month{static_cast<unsigned>(LMois)},
                                    std::chrono::day{static_cast<unsigned>(LJour)}};
  if (!LDate.ok() || LHeure > 23 || LMinute > 59 || LSeconde > 59)
    return false;
  int64_t LMsJour = ((LHeure * 60 + LMinute) * 60 + LSeconde) * 1000LL + LMs;
  bool LAvecZone = false;
  long LDecalage = 0;
  if (Consommer(s, 'Z'))
    LAvecZone = true;
  else if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    int LSens = s.front() == '-' ? -1 : 1;
    s.remove_prefix(1);
    int h, m = 0;
    if (!LireEntier(s, 2, h))
      return false;
    Consommer(s, ':');
    if (!s.empty() && !LireEntier(s, 2, m))
      return false;
    if (h > 23 || m > 59)
      return false;
    LDecalage = LSens * (h * 3600L + m * 60L);
    LAvecZone = true;
  }
  if (!s.empty())
    return false;
  TDateTime LValeur = Composer(LAnnee, LMois, LJour, LMsJour);
  if (!LAvecZone) {
    AValeur = LValeur;
    return true;
  }
  // To UTC, then to local time when asked.
  LValeur -= static_cast<double>(LDecalage) / 86400.0;
  if (!AUTC) {
    double LSecondes = (LValeur - JoursAvant1970) * 86400.0;
    std::time_t LInstant = static_cast<std::time_t>(std::floor(LSecondes));
    std::tm LLocal{};
    localtime_r(&LInstant, &LLocal);
    LValeur += static_cast<double>(LLocal.tm_gmtoff) / 86400.0;
  }
  AValeur = LValeur;
  return true;
}

std::string EncoderBase64(const uint8_t* AOctets, size_t ATaille) { return Base64DepuisOctets(AOctets, ATaille, LongueurLigneBase64); }

TBytes DecoderBase64(std::string_view ATexte) { return OctetsDepuisBase64Tolerant(ATexte); }

// ---- TCustomFormateurTexte ----------------------------------------------------------------

TCustomFormateurTexte::TCustomFormateurTexte(const TEncoding* AEncodage, TStream* AFlux, bool APossedeFlux, std::string AEntete)
    : TCustomFormateur(AEncodage, AFlux, APossedeFlux), FFormatNombres(FormatSettingsInvariants()), FEntete(std::move(AEntete))
{}

void TCustomFormateurTexte::EcrireTexte(const std::string& ATexte)
{
  TBytes LOctets = GetEncodage()->GetBytes(GetFlux()->GetPosition() == 0 ? FEntete + ATexte : ATexte);
  int64_t n = static_cast<int64_t>(LOctets.size());
  if (n && GetFlux()->Write(LOctets.data(), n) != n)
    LeverErreurEcriture();
}

void TCustomFormateurTexte::EcrireBooleen(bool AValeur) { EcrireTexte(AValeur ? "true" : "false"); }

bool TCustomFormateurTexte::LireBooleen()
{
  std::string LTexte = LireTexte();
  if (LTexte == "true")
    return true;
  if (LTexte == "false")
    return false;
  throw EConvertError(CustomFormateurTexte_RS_PasUnBooleen_S, {LTexte});
}

namespace
{
// A decimal of type T (64-bit signed or unsigned) within [AMin, AMax].
template <class T>
T EntierDuTexte(const std::string& ATexte, T AMin, T AMax)
{
  std::string_view s = SansEspaces(ATexte);
  if (!s.empty() && s.front() == '+')
    s.remove_prefix(1);
  T v = 0;
  auto [LFin, LErreur] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (LErreur == std::errc::result_out_of_range)
    throw EConvertError(CustomFormateurTexte_RS_DebordementEntier.Texte());
  if (s.empty() || LErreur != std::errc() || LFin != s.data() + s.size())
    throw EConvertError(CustomFormateurTexte_RS_PasUnEntier_S, {ATexte});
  if (v < AMin || v > AMax)
    throw EConvertError(CustomFormateurTexte_RS_DebordementEntier.Texte());
  return v;
}
}  // namespace

int64_t TCustomFormateurTexte::LireSigne(int64_t AMin, int64_t AMax) { return EntierDuTexte<int64_t>(LireTexte(), AMin, AMax); }

uint64_t TCustomFormateurTexte::LireNonSigne(uint64_t AMax) { return EntierDuTexte<uint64_t>(LireTexte(), 0, AMax); }

void TCustomFormateurTexte::EcrireDouble(double AValeur)
{
  std::string LTexte = FlottantEnTexte(AValeur);
  if (FFormatNombres.DecimalSeparator != ".")
    if (size_t p = LTexte.find('.'); p != std::string::npos)
      LTexte.replace(p, 1, FFormatNombres.DecimalSeparator);
  EcrireTexte(LTexte);
}

double TCustomFormateurTexte::LireDouble()
{
  std::string LTexte = LireTexte();
  double v;
  if (!TexteEnFlottant(LTexte, v))
    throw EConvertError(CustomFormateurTexte_RS_PasUnFlottant_S, {LTexte});
  return v;
}

void TCustomFormateurTexte::EcrireDateTime(TDateTime AValeur, bool AUTC) { EcrireTexte(DateTimeEnTexte(AValeur, AUTC)); }

TDateTime TCustomFormateurTexte::LireDateTime(bool AUTC)
{
  std::string LTexte = LireTexte();
  TDateTime v;
  if (!TexteEnDateTime(LTexte, AUTC, v))
    throw EConvertError(CustomFormateurTexte_RS_PasUneDate_S, {LTexte});
  return v;
}

void TCustomFormateurTexte::EcrireChar(char16_t AValeur)
{
  std::string LTexte;
  AjouterCaractereUtf8(LTexte, AValeur);
  EcrireTexte(LTexte);
}

char16_t TCustomFormateurTexte::LireChar()
{
  std::string LTexte = LireTexte();
  std::u32string LCodes = Utf8VersUtf32(LTexte);
  // One UTF-16 code unit: a character beyond the basic plane takes two.
  if (LCodes.size() != 1 || LCodes[0] > 0xFFFF)
    throw EConvertError(CustomFormateurTexte_RS_NombreCaracteres_S, {LTexte});
  return static_cast<char16_t>(LCodes[0]);
}

TGUID TCustomFormateurTexte::LireGuid()
{
  std::string LTexte = LireTexte();
  auto LGuid = TGUID::Lire(SansEspaces(LTexte));
  if (!LGuid)
    throw EConvertError(CustomFormateurTexte_RS_PasUnGuid_S, {LTexte});
  return *LGuid;
}

void TCustomFormateurTexte::EcrireBytes(const TBytes& AValeur) { EcrireTexte(EncoderBase64(AValeur.data(), AValeur.size())); }

TBytes TCustomFormateurTexte::LireBytes() { return DecoderBase64(LireTexte()); }

void TCustomFormateurTexte::EcrireTampon(const void* AAdresse, int32_t ATaille)
{
  EcrireTexte(EncoderBase64(static_cast<const uint8_t*>(AAdresse), ATaille > 0 ? static_cast<size_t>(ATaille) : 0));
}

void TCustomFormateurTexte::LireTampon(void* AAdresse, int32_t ATaille)
{
  TBytes LOctets = DecoderBase64(LireTexte());
  if (ATaille < 0 || LOctets.size() != static_cast<size_t>(ATaille))
    LeverErreurLecture();
  if (ATaille)
    std::memcpy(AAdresse, LOctets.data(), LOctets.size());
}
