#pragma once
// The small values that painting code passes around: the four colours of a control, the shape
// and outline of a figure shown in a list cell, and the six-flag state from which check boxes,
// radio buttons and toggles are drawn, with the colours each state paints in.
//
//   TShapeInfos LForme = TShapeInfos::CreateFull(csCircle, "A", TCtrlColors::CreateOne(clWhite, clNavy), "", pFin);
//   TypeEtatDessinCoche LEtat{.Coche = true, .Actif = true};
//   TypeCouleursEtatCoche LCouleurs = CouleursEtatCoche(LEtat);

#include <cstdint>
#include <string>

#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Rtti/Rtti.h"

struct TCtrlColors
{
  TColor FFontColor = 0;
  TColor FClientColor = 0;
  TColor FBorderColor = 0;
  TColor FBackgroundColor = 0;

  static TCtrlColors CreateMulti(TColor AFont, TColor AClient, TColor ABorder, TColor ABackground)
  {
    return {AFont, AClient, ABorder, ABackground};
  }
  // Font, client and border share one colour.
  static TCtrlColors CreateOne(TColor ACouleur, TColor ABackground) { return {ACouleur, ACouleur, ACouleur, ABackground}; }
  friend bool operator==(const TCtrlColors&, const TCtrlColors&) = default;
};

VN_ENUMERATION(TypeCharShape, csInvalid, csRect, csFixedRect, csRoundRect, csLosange, csCircle, csTriangle, csFicheT, csPentagon, csHexagon,
               csOctogon);

// pFin: 1-pixel outline; pEpais: 2 pixels; pSans: the outline takes the fill colour.
VN_ENUMERATION(TypePerimetre, pFin, pEpais, pSans);

// The figure drawn in a list cell.
struct TShapeInfos
{
  TypeCharShape FShape = csInvalid;
  TypePerimetre FPerimetre = pFin;
  std::string FText;
  std::string FHint;
  TCtrlColors Colors;

  static TShapeInfos CreateFull(TypeCharShape AShape, const std::string& AText, const TCtrlColors& AColors, const std::string& AHint,
                                TypePerimetre APerimetre);
  void Reset() { *this = TShapeInfos(); }
  bool Initialized() const { return FShape != csInvalid; }
};

struct TypeEtatDessinCoche
{
  bool Coche = false;  // checked, or on for a toggle
  bool Indetermine = false;  // third state of a check box
  bool Actif = false;
  bool Survole = false;
  bool NoirEtBlanc = false;
  bool Rond = false;  // radio buttons and toggles set it before choosing their colours
  friend bool operator==(const TypeEtatDessinCoche&, const TypeEtatDessinCoche&) = default;
};

// Controls compare the state of their last painting with the new one to decide on a repaint.
inline bool EtatsCocheDifferents(const TypeEtatDessinCoche& A, const TypeEtatDessinCoche& B) { return !(A == B); }

struct TypeCouleursEtatCoche
{
  TColor Bord = 0;
  TColor Marque = 0;
  TColor Fond = 0;
  friend bool operator==(const TypeCouleursEtatCoche&, const TypeCouleursEtatCoche&) = default;
};

TypeCouleursEtatCoche CouleursEtatCoche(const TypeEtatDessinCoche& AEtat);
