/*
 * Fills in the description of a list-cell figure and chooses the border, mark and background
 * colours of a check box, radio button or toggle from its state flags alone.
 */
#include "CommunProduits/Affichage/Dessin/Types_Dessin.h"

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"

namespace
{
constexpr TColor BordNoirEtBlanc = 0x000000, BordSurvole = 0xE47501, BordActif = 0xB0B0B0;
constexpr TColor MarqueIndetermineActive = 0x999999;
}  // namespace

TShapeInfos TShapeInfos::CreateFull(TypeCharShape AShape, const std::string& AText, const TCtrlColors& AColors, const std::string& AHint,
                                    TypePerimetre APerimetre)
{
  TShapeInfos LRes;
  LRes.FShape = AShape;
  LRes.FText = AText;
  LRes.Colors = AColors;
  LRes.FHint = AHint;
  LRes.FPerimetre = APerimetre;
  return LRes;
}

// The rows are tried from the top: black and white wins over hovering, hovering over the
// round kind.
TypeCouleursEtatCoche CouleursEtatCoche(const TypeEtatDessinCoche& AEtat)
{
  TypeCouleursEtatCoche LRes;
  // A disabled control returns here, so hovering, black and white and the round kind have no
  // effect on it.
  if (!AEtat.Actif) {
    LRes.Bord = PaletteGris[5];
    LRes.Marque = AEtat.Indetermine ? PaletteGris[5] : PaletteGris[7];
    LRes.Fond = PaletteGris[2];
    return LRes;
  }
  // Coche is not read, so the mark's colour is filled in for an unticked box too.
  LRes.Marque = AEtat.Indetermine ? MarqueIndetermineActive : clBlack;
  LRes.Fond = clWhite;
  if (AEtat.NoirEtBlanc)
    LRes.Bord = BordNoirEtBlanc;
  else if (AEtat.Survole)
    LRes.Bord = BordSurvole;
  else if (AEtat.Rond)
    LRes.Bord = PaletteGris[7];
  else
    LRes.Bord = BordActif;
  return LRes;
}
