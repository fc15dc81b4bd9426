#pragma once
// The entry points to the image cache service, which the graphic level of the application
// registers in the extension registry at start-up. The cache owns its images: callers borrow
// them for the time of a painting.
//
//   ImageEnCache("CocheVerte")->Draw(ACanvas, LZone);
//   std::string LBalise = BaliseImgEnCache("CocheVerte", Rect(0, 0, 2, 0), "Valide", "coche1");

#include <string>

#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Systeme/Interface.h"

struct IGestionCacheImages : IInterface
{
  VN_IID(IGestionCacheImages, "{61D38BE1-8361-4210-A72C-F5B20F6DD396}");
  // Weak: the cached image of the resource, loaded on first use.
  virtual TVnPngImage* Image(const std::string& ANomRessource) = 0;
  virtual std::string BaliseImg(const std::string& ANomRessource, const TRect& AMarges, const std::string& ATitre,
                                const std::string& AIdentifiant) = 0;
};

// The key under which the cache keeps the image of a resource ("TVnPngImage-#CocheVerte").
std::string CleCacheImage(const std::string& ANomRessource);

// Both raise EExtensionNonSupportee_GraveNePasIgnorer when no cache service is registered.
TVnPngImage* ImageEnCache(const std::string& ANomRessource);
std::string BaliseImgEnCache(const std::string& ANomRessource, const TRect& AMarges, const std::string& ATitre,
                             const std::string& AIdentifiant);
