#pragma once
// Delphi's Format, which most of the system's texts are written with:
//   "%" [index ":"] ["-"] [width] ["." precision] type
// with the types d, u, x (upper-case hexadecimal), e, f, g, n, m, p, s, and "*" for an index,
// width or precision taken from the arguments. "%%" is a percent sign. A wrong argument type
// or a missing argument raises EConvertError.
//
//   Format("Erreur interne (%2:s, 0x%0:.8x) : %1:s", {LCode, LMessage, "getrandom"})

#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

struct TChaineRessource;

// One argument of Format: integers keep their width, so that %x of a negative 32-bit value
// gives 8 digits as Delphi does.
class TArgFormat
{
public:
  enum class TypeArg : uint8_t { Entier, Naturel, Flottant, Chaine, Pointeur };

  template <std::integral T>
  requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, char16_t>) TArgFormat(T AValeur)
      : FType(std::is_signed_v<T> ? TypeArg::Entier : TypeArg::Naturel), FLargeur(sizeof(T) <= 4 ? 32 : 64)
  {
    if constexpr (std::is_signed_v<T>)
      FEntier = AValeur;
    else
      FNaturel = AValeur;
  }
  template <class E>
  requires std::is_enum_v<E> TArgFormat(E AValeur) : TArgFormat(static_cast<std::underlying_type_t<E>>(AValeur)) {}
  TArgFormat(double AValeur) : FType(TypeArg::Flottant), FFlottant(AValeur) {}
  TArgFormat(float AValeur) : TArgFormat(static_cast<double>(AValeur)) {}
  TArgFormat(long double AValeur) : TArgFormat(static_cast<double>(AValeur)) {}
  TArgFormat(std::string_view AValeur) : FType(TypeArg::Chaine), FChaine(AValeur) {}
  TArgFormat(const std::string& AValeur) : TArgFormat(std::string_view(AValeur)) {}
  TArgFormat(const char* AValeur) : TArgFormat(std::string_view(AValeur ? AValeur : "")) {}
  TArgFormat(char AValeur) : FType(TypeArg::Chaine), FChaine(&FCaractere, 1), FCaractere(AValeur) {}
  TArgFormat(const void* AValeur) : FType(TypeArg::Pointeur), FPointeur(AValeur) {}
  TArgFormat(const TArgFormat& AAutre) { *this = AAutre; }
  TArgFormat& operator=(const TArgFormat& AAutre)
  {
    FType = AAutre.FType;
    FLargeur = AAutre.FLargeur;
    FEntier = AAutre.FEntier;
    FNaturel = AAutre.FNaturel;
    FFlottant = AAutre.FFlottant;
    FPointeur = AAutre.FPointeur;
    FCaractere = AAutre.FCaractere;
    FChaine = AAutre.FChaine.data() == &AAutre.FCaractere ? std::string_view(&FCaractere, 1) : AAutre.FChaine;
    return *this;
  }

  TypeArg Type() const { return FType; }
  int Largeur() const { return FLargeur; }
  int64_t Entier() const { return FEntier; }
  uint64_t Naturel() const { return FNaturel; }
  double Flottant() const { return FFlottant; }
  std::string_view Chaine() const { return FChaine; }
  const void* Pointeur() const { return FPointeur; }

private:
  TypeArg FType = TypeArg::Entier;
  int FLargeur = 64;
  int64_t FEntier = 0;
  uint64_t FNaturel = 0;
  double FFlottant = 0;
  std::string_view FChaine;
  const void* FPointeur = nullptr;
  char FCaractere = 0;
};

// The separators that numbers are written with: French by default, as the console runs.
struct TFormatSettings
{
  std::string DecimalSeparator = ",";
  std::string ThousandSeparator = "\u00A0";
  std::string CurrencyString = "€";
  // 0: "€1", 1: "1€", 2: "€ 1", 3: "1 €" (Delphi's CurrencyFormat).
  int CurrencyFormat = 3;
  int CurrencyDecimals = 2;
  // Dates and times, as the French locale writes them ("/" and ":" in patterns stand for
  // these separators).
  std::string DateSeparator = "/";
  std::string TimeSeparator = ":";
  std::string ShortDateFormat = "dd/MM/yyyy";
  std::string LongDateFormat = "dddd d mmmm yyyy";
  std::string ShortTimeFormat = "hh:nn";
  std::string LongTimeFormat = "hh:nn:ss";
  // Index 0 is Sunday; months from January.
  std::array<std::string, 7> ShortDayNames{"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
  std::array<std::string, 7> LongDayNames{"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
  std::array<std::string, 12> ShortMonthNames{"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                                              "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
  std::array<std::string, 12> LongMonthNames{"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                             "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
};
const TFormatSettings& FormatSettingsParDefaut();
// Changes the short date pattern of the default settings (the graphical application does, at
// its start and when the system's settings change). Readers on other threads keep the settings
// they were given: each change makes new settings, and the old ones live on.
void DefinirFormatDateCourt(const std::string& AFormat);
// Settings with a dot and no thousands separator, for texts read by programs.
const TFormatSettings& FormatSettingsInvariants();

std::string Format(std::string_view AFormat, std::initializer_list<TArgFormat> AArguments);
std::string Format(std::string_view AFormat, std::initializer_list<TArgFormat> AArguments, const TFormatSettings& AReglages);
std::string Format(const TChaineRessource& AFormat, std::initializer_list<TArgFormat> AArguments);
