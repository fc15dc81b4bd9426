#pragma once
// A framed value field drawn without a window: it looks like an entry but only shows its value
// (a text, a number with its decimals or its unit, a time of day, a duration or a date) and an
// optional glyph at its right; the host reacts to its click, usually by opening an in-place entry.
//
//   TDrawEdit* LChamp = Creer<TDrawEdit>(this, &LImage, &LSurvol, false, crIBeam);
//   LChamp->SetValeur(gvDuree, 8.5 / 24);   // "08h30"

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"

// What the field shows of its value.
enum TypeGenreValeurDrawEdit : uint8_t {
  gvTexte = 0,
  gvDecimal = 1,  // with its decimals
  gvEntier = 2,  // integer part
  gvDecimalUnite = 3,  // with its decimals, a space and the text as unit
  gvHeure = 4,  // time of day
  gvDuree = 5,  // hours and minutes
  gvDate = 6,  // empty for 0 and below
};

class TDrawEdit : public TDrawControl
{
  VN_CLASSE(TDrawEdit, TDrawControl)
public:
  using TDrawControl::TDrawControl;

  void Dessiner() override;
  int CalculerLargeur() override;
  int GetHeight() override;
  // An I-beam over an enabled field.
  TCursor GetCurseur() override;

  // The shown text of the value.
  std::string TexteAffiche();
  void SetTexte(const std::string& ATexte)
  {
    FTexte = ATexte;
    Redessiner();
  }
  const std::string& GetTexte() const { return FTexte; }
  void SetValeur(uint8_t AGenre, double AValeur)
  {
    FGenreValeur = AGenre;
    FValeur = AValeur;
    Redessiner();
  }
  double GetValeur() const { return FValeur; }
  uint8_t GetGenreValeur() const { return FGenreValeur; }
  void SetDecimales(int ADecimales) { FDecimales = ADecimales; }
  void SetNombreCaracteres(int ANombre) { FNombreCaracteres = ANombre; }
  void SetAlignement(TAlignment AAlignement) { FAlignement = AAlignement; }
  void SetMarge(int AMarge) { FMarge = AMarge; }
  void SetInfoChar(const TypeInfoChar& AInfoChar) { FInfoChar = AInfoChar; }

protected:
  int MargeHorizontale();
  int MargeVerticale();

  std::string FTexte;
  TAlignment FAlignement = taLeftJustify;
  int FMarge = 2;
  int FNombreCaracteres = 0;
  uint8_t FGenreValeur = gvTexte;
  double FValeur = 0;
  TypeInfoChar FInfoChar;
  int FDecimales = 0;
};
