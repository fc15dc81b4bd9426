/*
 * Draws a container's own text by choosing the font, measuring the text with it, aligning the
 * measured box within the area and drawing there, then leaves that box with the caller.
 */
#include "CommunProduits/Affichage/Fiches/VnShowCaption.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"

namespace
{
// The vertical placement codes of AlignerRectDansRect: 0 top, 1 bottom, 2 centre.
int CodeVertical(TVerticalAlignment A)
{
  switch (A) {
    case taAlignTop: return 0;
    case taAlignBottom: return 1;
    case taVerticalCenter: return 2;
  }
  return 2;
}
}  // namespace

void AppliquerFormatCaption(TCanvas& ACanvas, TypePCaptionFormat AFormat)
{
  switch (AFormat) {
    case pcfDefault: InitialiserPoliceParDefaut(&ACanvas.Font()); break;
    case pcfMainInformation: InitialiserPoliceGras(&ACanvas.Font(), clWindowText); break;
    // The canvas font is left alone, so the container must have set its own before the call.
    case pcfCustomized: break;
  }
}

void DessinerTexteShowCaption(TCanvas& ACanvas, TColor AFond, const TRect& ARect, const std::string& ATexte, TAlignment AAlignH,
                              TVerticalAlignment AAlignV, TypePCaptionFormat AFormat, TRect& ARectTexte)
{
  // Reset before the early exit, so that an empty text does not leave the caller with the
  // rectangle of an earlier one.
  ARectTexte = TRect();
  if (ATexte.empty())
    return;
  AppliquerFormatCaption(ACanvas, AFormat);
  ACanvas.Brush().SetColor(AFond);
  ACanvas.FillRect(ARect);
  TRect LZone = ARect;
  // The margin narrows only the text zone, after the fill has covered all of ARect: a width of 100
  // with a margin of 2 leaves 96 for the text.
  const int LMarge = AdapterAuDPICourant(2);
  LZone.Left += LMarge;
  LZone.Right -= LMarge;
  // TAlignment's values are the drawing layer's first three alignments.
  const auto LAlignement = static_cast<TypeAlignementTexte>(AAlignH);
  TRect LMesure = CalculerRectTexte(ACanvas, 0, 0, LZone.Width(), ATexte, LAlignement, ACanvas.Font().GetStyle(), {});
  ARectTexte = AlignerRectDansRect(LMesure.Width(), LMesure.Height(), LZone, static_cast<int>(AAlignH), CodeVertical(AAlignV));
  (void)DessinerTexteDansRect(ACanvas, ARectTexte, ATexte, LAlignement, ACanvas.Font().GetStyle(), {}, clNone);
}
