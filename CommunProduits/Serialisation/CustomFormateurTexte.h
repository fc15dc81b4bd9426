#pragma once
// The base of the text formatters: every typed value becomes one text handed to a single
// virtual writer, and a reader converts back the text that a descendant reads (the XML
// formatter is the one that reads; this base and TFormateurTexte read empty texts).

#include "CommunProduits/Serialisation/CustomFormateur.h"

VN_RESOURCESTRING(CustomFormateurTexte_RS_PasUnBooleen_S, "'%s' n'est pas une valeur booléenne");
VN_RESOURCESTRING(CustomFormateurTexte_RS_DebordementEntier, "Débordement d'entier");
VN_RESOURCESTRING(CustomFormateurTexte_RS_PasUnEntier_S, "'%s' n'est pas une valeur entière correcte");
VN_RESOURCESTRING(CustomFormateurTexte_RS_PasUnFlottant_S, "'%s' n'est pas une valeur en virgule flottante correcte");
VN_RESOURCESTRING(CustomFormateurTexte_RS_PasUneDate_S, "'%s' n'est pas une date et heure correcte");
VN_RESOURCESTRING(CustomFormateurTexte_RS_PasUnGuid_S, "'%s' n'est pas une valeur GUID correcte");
VN_RESOURCESTRING(CustomFormateurTexte_RS_NombreCaracteres_S, "L'expression \"%s\" n'a pas le nombre de caractères attendu.");

class TCustomFormateurTexte : public TCustomFormateur
{
  VN_CLASSE(TCustomFormateurTexte, TCustomFormateur)
public:
  // AEntete goes in front of the first text written at the stream's position 0.
  TCustomFormateurTexte(const TEncoding* AEncodage, TStream* AFlux, bool APossedeFlux, std::string AEntete = {});

  // Writes one text, nothing added (no separator, no escaping).
  virtual void EcrireTexte(const std::string& ATexte);
  // Reads one text; empty here.
  virtual std::string LireTexte() { return {}; }

  void EcrireBooleen(bool AValeur) override;
  [[nodiscard]] bool LireBooleen() override;
  void EcrireShortInt(int8_t AValeur) override { EcrireTexte(std::to_string(AValeur)); }
  int8_t LireShortInt() override { return static_cast<int8_t>(LireSigne(INT8_MIN, INT8_MAX)); }
  void EcrireSmallInt(int16_t AValeur) override { EcrireTexte(std::to_string(AValeur)); }
  int16_t LireSmallInt() override { return static_cast<int16_t>(LireSigne(INT16_MIN, INT16_MAX)); }
  void EcrireInteger(int32_t AValeur) override { EcrireTexte(std::to_string(AValeur)); }
  int32_t LireInteger() override { return static_cast<int32_t>(LireSigne(INT32_MIN, INT32_MAX)); }
  void EcrireInt64(int64_t AValeur) override { EcrireTexte(std::to_string(AValeur)); }
  int64_t LireInt64() override { return LireSigne(INT64_MIN, INT64_MAX); }
  void EcrireByte(uint8_t AValeur) override { EcrireTexte(std::to_string(AValeur)); }
  uint8_t LireByte() override { return static_cast<uint8_t>(LireNonSigne(UINT8_MAX)); }
  void EcrireWord(uint16_t AValeur) override { EcrireTexte(std::to_string(AValeur)); }
  uint16_t LireWord() override { return static_cast<uint16_t>(LireNonSigne(UINT16_MAX)); }
  void EcrireCardinal(uint32_t AValeur) override { EcrireTexte(std::to_string(AValeur)); }
  uint32_t LireCardinal() override { return static_cast<uint32_t>(LireNonSigne(UINT32_MAX)); }
  void EcrireUInt64(uint64_t AValeur) override { EcrireTexte(std::to_string(AValeur)); }
  uint64_t LireUInt64() override { return LireNonSigne(UINT64_MAX); }
  void EcrireSingle(float AValeur) override { EcrireDouble(AValeur); }
  float LireSingle() override { return static_cast<float>(LireDouble()); }
  void EcrireDouble(double AValeur) override;
  double LireDouble() override;
  void EcrireDateTime(TDateTime AValeur, bool AUTC) override;
  TDateTime LireDateTime(bool AUTC) override;
  void EcrireChar(char16_t AValeur) override;
  char16_t LireChar() override;
  void EcrireChaine(const std::string& AValeur) override { EcrireTexte(AValeur); }
  std::string LireChaine() override { return LireTexte(); }
  void EcrireGuid(const TGUID& AValeur) override { EcrireTexte(AValeur.Texte()); }
  TGUID LireGuid() override;
  void EcrireBytes(const TBytes& AValeur) override;
  TBytes LireBytes() override;
  void EcrireTampon(const void* AAdresse, int32_t ATaille) override;
  void LireTampon(void* AAdresse, int32_t ATaille) override;

  const std::string& Entete() const { return FEntete; }

private:
  int64_t LireSigne(int64_t AMin, int64_t AMax);
  uint64_t LireNonSigne(uint64_t AMax);

  TFormatSettings FFormatNombres;
  std::string FEntete;
};

// The texts of the values, as the text formatters write them.
// The shortest text that reads back to the same double, "." as separator, scientific notation
// (1E20, 1E-6) below 0.00001 and from 1E15: 0.1, 12, 0.5.
std::string FlottantEnTexte(double AValeur);
bool TexteEnFlottant(std::string_view ATexte, double& AValeur);
// "0" for zero, else yyyy-mm-ddThh:nn:ss.zzz and "Z" for UTC (or a zone at offset 0 at that
// date), else the local zone's offset +hh:mm.
std::string DateTimeEnTexte(TDateTime AValeur, bool AUTC);
// Reads that form (a text without zone is taken as given); the result in UTC or local time.
bool TexteEnDateTime(std::string_view ATexte, bool AUTC, TDateTime& AValeur);
// Standard Base64 in lines of 76 characters separated by CR LF.
std::string EncoderBase64(const uint8_t* AOctets, size_t ATaille);
// Characters outside the alphabet (line breaks among them) are skipped.
TBytes DecoderBase64(std::string_view ATexte);
