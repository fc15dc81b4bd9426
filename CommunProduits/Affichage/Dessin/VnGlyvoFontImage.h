#pragma once
// The image control of pictograms: one icon-font glyph, optionally framed, at a fixed size or
// filling the control's smaller side, centred horizontally and placed vertically.
//
//   auto* LImage = new TVnGlyvoFontImage(AForme);
//   LImage->AffecterGlyphe(C_icon_serveur, clNone);

#include <cstdint>

#include "CommunProduits/Affichage/Dessin/VnDrawingZone.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"

class TVnGlyvoFontImage : public TVnCustomDrawingZone
{
  VN_CLASSE(TVnGlyvoFontImage, TVnCustomDrawingZone)
public:
  explicit TVnGlyvoFontImage(TComponent* AOwner = nullptr);

  const TypeInfoChar& GetInfoChar() const { return FInfoChar; }
  void SetInfoChar(const TypeInfoChar& AInfo);
  void AffecterGlyphe(TypeCodeChar ACode, TColor ACouleur);
  bool GetEncadre() const { return FEncadre; }
  void SetEncadre(bool A);
  // 0: the smaller of the control's width and height.
  uint16_t GetGlyphSize() const { return FGlyphSize; }
  void SetGlyphSize(uint16_t A);
  TVerticalAlignment GetVerticalAlignment() const { return FVerticalAlignment; }
  void SetVerticalAlignment(TVerticalAlignment A);

  // Where the glyph's square goes in the control.
  TRect CarreGlyphe() const;

  void ChangeScale(int M, int D) override;

protected:
  void Dessiner() override;

private:
  TypeInfoChar FInfoChar;
  bool FEncadre = false;
  uint16_t FGlyphSize = 0;
  TVerticalAlignment FVerticalAlignment = taVerticalCenter;
};
