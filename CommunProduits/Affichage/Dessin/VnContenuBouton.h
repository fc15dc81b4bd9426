#pragma once
// How a drawn button lays out its caption and its one picture (an icon-font glyph, a PNG
// image or the three-dots marker) inside its content rectangle, and draws them. The controls
// keep the returned rectangles for hit testing and hints.
//
//   TypeDispositionContenu LD = CalculerDispositionContenu(ACanvas, LContenu, "Valider", LGlyphe, nullptr, 2,
//                                                          LTailleTexte, false, false, 0, taLeftJustify,
//                                                          taRightJustify, false);

#include <string>

#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Vcl/Controls.h"

class TVnPngImage;

struct TypeDispositionContenu
{
  TRect Texte{};
  TRect Image{};
};

// ADisposition 0, 1 or 2 (2: each rectangle by its own alignment, they may overlap).
// The picture is the dots marker when ATroisPoints, else AGlyphe when initialised, else AImage.
TypeDispositionContenu CalculerDispositionContenu(TCanvas& ACanvas, const TRect& R, const std::string& ATexte, const TypeInfoChar& AGlyphe,
                                                  const TVnPngImage* AImage, int AMarge, TSize ATailleTexte, bool ATroisPoints,
                                                  bool ALargeurFixe, int ADisposition, TAlignment AAlignTexte, TAlignment AAlignImage,
                                                  bool AImageDAbord);
TypeDispositionContenu DessinerContenuBouton(TCanvas& ACanvas, const TRect& R, const std::string& ATexte, const TypeInfoChar& AGlyphe,
                                             const TVnPngImage* AImage, int AMarge, TSize ATailleTexte, TColor ACouleurFondSigne,
                                             TypeOptionsDessinTexte AOptions, bool ATroisPoints, bool ALargeurFixe, int ADisposition,
                                             TAlignment AAlignTexte, TAlignment AAlignImage, bool AImageDAbord);
