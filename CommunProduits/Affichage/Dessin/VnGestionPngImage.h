#pragma once
// The per-state pictures of a control cut out of one strip: N pictures side by side, each of
// the strip's width div N and of its height, enlarged to the current DPI; and the crossed
// six-colour substitute of a strip that cannot be loaded.
//
//   TGraphicsEtats LEtats;
//   TGestionPngImage::AddOrUpdateState(LEtats, LBande.get(), FBITI_MouseOn, 6);
//   LEtats[FBITI_MouseOn]->Draw(ACanvas, LZone);

#include <string>

#include "CommunProduits/Affichage/Dessin/VnPngImage.h"

// One per state, in the order of EnumFBITypeImage.
inline constexpr TColor CouleursSubstitutEtats[NombreEtatsFBI] = {0xC0DCC0, 0xC0C0C0, 0xF0CAA6, 0x00008B, 0x2FFFAD, 0x7280FA};

class TGestionPngImage
{
public:
  // Greyscale and palette strips are left alone (their rows are not three bytes a pixel).
  static void CopierGraphicEtatDepuisGraphicComplet(TVnPngImage* AGraphicEtat, const TPngImage* AGraphicComplet, int AIndexImage,
                                                    int ANombreEtats);
  static void GenericPngLoadFromRessError(TPngImage* APng, int AHeight);
  // Cut again only when the DPI changed the height the state should have.
  static void AddOrUpdateState(TGraphicsEtats& AGraphicEtats, const TPngImage* AGraphicComplet, EnumFBITypeImage AType, int ANombreEtats);
  // The image keys (CleCacheImage) whose cached pictures are to be loaded again at the image
  // cache's next purge; empty unless something marks keys. Main thread only.
  static bool EstImageARecharger(const std::string& ACle);
  static void MarquerImageARecharger(const std::string& ACle, bool AARecharger);
};
