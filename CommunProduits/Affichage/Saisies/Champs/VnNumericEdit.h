#pragma once
// The skinned edit for numbers: integers, decimal numbers, durations in hours and minutes and
// times of day. It filters every key, rewrites its text after each change so that it always has
// the expected shape, keeps the value within MinValue..MaxValue, steps it with the arrow and page
// keys and the wheel, tells input errors in its tip and through OnInputErrors, shows a unit text
// in its right zone and can size itself to its longest content.
//
//   auto* LPort = Creer<TVnNumericEdit>(LFiche);
//   LPort->SetParent(LFiche);
//   LPort->SetMinValue(1);
//   LPort->SetMaxValue(65535);
//   LPort->SetValue(49300);
//
// Hours and times of day are written as decimal numbers whose two decimals are the minutes (1 h 30
// is 1.30, not 1.5). The empty value is NaN. The separators come from FormatSettingsParDefaut().
// Main thread only.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"

VN_RESOURCESTRING(VnComCtrls_RS_IntegerCharMinus, "Seuls les chiffres et le signe - sont autorisés");
VN_RESOURCESTRING(VnComCtrls_RS_IntegerChar, "Seuls les chiffres sont autorisés");
VN_RESOURCESTRING(VnComCtrls_RS_NumbersAndChars, "Seuls les chiffres et les caractères \"%s\" sont autorisés");
VN_RESOURCESTRING(VnComCtrls_RS_HoursValue, "Les valeurs saisies ne doivent pas dépasser %d%s%d");
VN_RESOURCESTRING(VnComCtrls_RS_BadRangeValue, "Les valeurs saisies doivent être comprises entre %s et %s");
VN_RESOURCESTRING(VnComCtrls_RS_TimePrecision, "Le nombre de minutes est limité à 59");
VN_RESOURCESTRING(VnComCtrls_RS_ValuePrecision, "La partie fractionnaire est limitée à %d chiffres");

VN_ENUMERATION(TypeValueType, vtInteger, vtFloat, vtHours, vtTime);
using TypePrecision = uint8_t;  // 0..15

class TVnNumericEdit;
// The handler may change the text the tip shows.
using TInputErrorsProc = TDelegue<void(TVnNumericEdit*, TInputErrors, std::string&)>;

class TVnNumericEdit : public TVnCustomEdit
{
  VN_CLASSE(TVnNumericEdit, TVnCustomEdit)
public:
  using TMinute = uint8_t;  // 0..59
  // Beyond these, values are clamped.
  static constexpr double ValeurExtreme = 9999999999.0;

  explicit TVnNumericEdit(TComponent* AOwner = nullptr);

  double GetMinValue() const { return FMinValue; }
  void SetMinValue(double A);
  double GetMaxValue() const { return FMaxValue; }
  void SetMaxValue(double A);
  // Within the limits when they apply; an empty field reads 0 (hours) or MinValue.
  double GetValue() const;
  void SetValue(double A) { AppliquerValeur(A); }
  // The stored value as it stands (NaN when empty).
  double ValeurStockee() const { return FValeur; }
  int GetHours() const;
  void SetHours(int A);
  TMinute GetMinutes() const;
  void SetMinutes(int A);
  char16_t GetCustomSeparator() const { return FCustomSeparator; }
  void SetCustomSeparator(char16_t A);
  TypeValueType GetValueType() const { return FValueType; }
  void SetValueType(TypeValueType A);
  TypePrecision GetDecimal() const { return FDecimal; }
  void SetDecimal(TypePrecision A);
  bool GetShowDigits() const { return FShowDigits; }
  void SetShowDigits(bool A);
  bool GetSupportUpDownKeys() const { return FSupportUpDownKeys; }
  void SetSupportUpDownKeys(bool A) { FSupportUpDownKeys = A; }
  bool GetSupportUpDownWheel() const { return FSupportUpDownWheel; }
  void SetSupportUpDownWheel(bool A) { FSupportUpDownWheel = A; }
  double GetIncrement() const { return FIncrement; }
  void SetIncrement(double A) { FIncrement = A; }
  double GetLargeIncrement() const { return FLargeIncrement; }
  void SetLargeIncrement(double A) { FLargeIncrement = A; }
  const std::string& GetUnitText() const { return FUnitText; }
  // Drawn in the right zone; a left-aligned edit becomes right-aligned.
  void SetUnitText(const std::string& A);
  bool GetAutosize() const { return FAutosize; }
  void SetAutosize(bool A);
  // The digits allowed before the separator.
  int ChiffresEntiers() const { return FChiffresEntiers; }
  // Sets the value without firing OnChange.
  void SetValueSansOnChange(double A);

  // The value's text as the edit shows it.
  std::string FormaterValeur(double AValeur) const;
  bool SansLimites() const { return FMinValue == 0 && FMaxValue == 0; }
  bool NegatifAutorise() const { return SansLimites() || FMinValue < 0; }
  // The separator the text holds (0 for integers).
  char16_t Separateur() const;
  bool EstSeparateur(char16_t AChar) const;
  // The step of the arrows at the caret: a unit of the last decimal after the separator.
  double PasCourant() const;
  // Steps to AValeur (clamped), telling OnValueUp or OnValueDown; the caret stays.
  void ChangerValeurParPas(double AValeur);
  // Going up and down by one step as the keys do.
  void Monter(double APas);
  void Descendre(double APas);

  void SignalerErreursSaisie(TInputErrors AErrors) override;

  TInputErrorsProc OnInputErrors;
  TNotifyEvent OnValueUp;
  TNotifyEvent OnValueDown;

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& AKey) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;

protected:
  void Change() override;
  void DoExit() override;
  void CMFontChanged(TMessage& AMessage) override;
  void CMEnabledChanged(TMessage& AMessage) override;
  bool TypeHoraire() const { return FValueType == vtHours || FValueType == vtTime; }

private:
  void AppliquerValeur(double AValeur);
  void CalculerNombreChiffres();
  void AjusterLargeur();
  void DessinerUnite();
  bool EssayerLireValeur(const std::u16string& ATexte, double& AValeur) const;
  char16_t SeparateurDecimalLocal() const;
  char16_t SeparateurHeureLocal() const;
  void Normaliser();

  bool FChangement = false;
  double FMinValue = 0;
  double FMaxValue = 0;
  double FValeur = 0;
  double FIncrement = 1.0;
  double FLargeIncrement = 10.0;
  TypeValueType FValueType = vtInteger;
  bool FShowDigits = false;
  TypePrecision FDecimal = 2;
  bool FSupportUpDownKeys = true;
  bool FSupportUpDownWheel = true;
  int FChiffresEntiers = 10;
  std::string FUnitText;
  char16_t FCustomSeparator = 0;
  bool FAutosize = false;
};
