#pragma once
// The phone-number edit and the dialling-code edit. The number edit keeps only digits and lays
// them, right-aligned, into a template of digit places and separators (six pairs by default), so
// that the separators never get in the way of typing, deleting or pasting; letters are refused
// with a tip, and the digits are limited to the template's places. The dialling-code edit takes
// three digits behind a "+" drawn at its left.
//
//   auto* LNumero = Creer<TVnNumTelephoneEdit>(LFiche);
//   LNumero->DefinirMasque("!99 99 99 99 99;0;\u2013");  // ten digits
//   auto* LIndice = Creer<TVnIndiceTelephoniqueEdit>(LFiche);
//
// Main thread only.

#include <string>

#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"

VN_RESOURCESTRING(VnTelephone_RS_CaractereInterditNumero, "Caractère non autorisé pour la saisie d'un numéro de téléphone");
VN_RESOURCESTRING(VnTelephone_RS_TropDeChiffresNumero, "Nombre maximal de chiffres saisissables est de %d pour un numéro de téléphone");
VN_RESOURCESTRING(VnTelephone_RS_CaractereInterditIndice, "Caractère non autorisé pour la saisie d'un indice téléphonique");
VN_RESOURCESTRING(VnTelephone_RS_TropDeChiffresIndice, "Nombre maximal de chiffres saisissables est de %d pour un indice téléphonique");

class TVnNumTelephoneEdit : public TVnCustomEdit
{
  VN_CLASSE(TVnNumTelephoneEdit, TVnCustomEdit)
public:
  explicit TVnNumTelephoneEdit(TComponent* AOwner = nullptr);

  // The template is the mask's first part without '!': its digits are the digit places, every
  // other character a separator. The other parts are kept and not used.
  void DefinirMasque(const std::string& AMasque);
  const std::string& Masque() const { return FMasque; }
  std::string Gabarit() const;
  int MaxChiffres() const { return FMaxChiffres; }

  // The digits among the first AN characters of AS.
  static int CompterChiffres(const std::u32string& AS, int AN);
  // Where the caret goes just before the (AN + 1)-th digit of AS (its end when there is none).
  static int PositionApresChiffres(const std::u32string& AS, int AN);
  static bool EstChiffre(char32_t AC);

  virtual std::string MessageCaractereInterdit() const { return VnTelephone_RS_CaractereInterditNumero; }
  virtual std::string MessageTropDeChiffres() const { return VnTelephone_RS_TropDeChiffresNumero; }
  void SignalerErreursSaisie(TInputErrors AErrors) override;

  // The digits of the clipboard's text inserted at the caret, as many as the places allow; the
  // clipboard is left as it is.
  void CollerChiffres();

  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& AKey) override;

protected:
  // Lays the digits into the template, then tells the change.
  void Change() override;

private:
  void Effacer(bool AArriere, bool ACtrl);
  void SaisirTexte(const std::u32string& ATexte);

  bool FChangement = false;
  std::u32string FGabarit;
  std::string FMasque;
  int FMaxChiffres = 12;
  bool FCollageParTouche = false;
};

class TVnIndiceTelephoniqueEdit : public TVnNumTelephoneEdit
{
  VN_CLASSE(TVnIndiceTelephoniqueEdit, TVnNumTelephoneEdit)
public:
  explicit TVnIndiceTelephoniqueEdit(TComponent* AOwner = nullptr);

  std::string MessageCaractereInterdit() const override { return VnTelephone_RS_CaractereInterditIndice; }
  std::string MessageTropDeChiffres() const override { return VnTelephone_RS_TropDeChiffresIndice; }
  // Twice the width of "+" in the edit's font.
  int LargeurPrefixe() const { return FLargeurPrefixe; }
  void ChangeScale(int M, int D) override;

protected:
  TRect ZoneTexte() const override;
  void Paint() override;
  void CMFontChanged(TMessage& AMessage) override;

private:
  void MesurerPrefixe();

  int FLargeurPrefixe = 0;
};
