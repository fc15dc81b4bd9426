#pragma once
// A phone number: the country calling code and the national number, digits only, with their
// display forms.
//
//   TypeTelephone LTel = TypeTelephone::Create("+262", "(0)6 92 12 34 56");
//   LTel.IndicatifFormate() + " " + LTel.NumeroFormate();   // "(+ 262) 06 92 12 34 56"

#include <string>
#include <string_view>

// The edit mask of phone numbers, shared with the phone-number edits.
inline constexpr const char* MasqueNumeroTelephone = "!99 99 99 99 99 99;0;–";

// The digits "0" to "9" of a text.
std::string GarderChiffres(std::string_view ATexte);

struct TypeTelephone
{
  static TypeTelephone Create(std::string_view AIndicatif, std::string_view ANumero);

  std::string GetIndicatif() const { return GarderChiffres(FIndicatif); }
  void SetIndicatif(std::string_view AValeur) { FIndicatif = GarderChiffres(AValeur); }
  std::string GetNumero() const { return GarderChiffres(FNumero); }
  // Keeps the last 12 digits.
  void SetNumero(std::string_view AValeur);

  // The number in pairs from the right: "01 23 45 67 89"; empty for no number.
  std::string NumeroFormate() const;
  // "(+ 262)", "(+  33)", "(+    )" for no code.
  std::string IndicatifFormate() const;
  // A number that is not all zeros; the code is not checked.
  bool EstValide() const;

  std::string FIndicatif;
  std::string FNumero;
};
