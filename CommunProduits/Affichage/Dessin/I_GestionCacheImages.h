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
  // The first treatment registered for a key holds; later ones are ignored.
  virtual void EnregistrerTraitement(const std::string& ACle, const IPtr<ITraitementImage>& ATraitement) = 0;
  virtual std::string CleImage(const std::string& ANomRessource) = 0;
  // Forgets (and frees) the cached images that the PNG manager marks to be loaded again.
  virtual void Purger() = 0;
};

// The plain-text stand-ins of cached images, for text exports.
struct IFournisseurTexteRemplacementImage : IInterface
{
  VN_IID(IFournisseurTexteRemplacementImage, "{B268A32E-2232-4E78-A41A-84C91F311B9D}");
  // Empty for an image the cache did not load while its key had a text.
  virtual std::string TexteRemplacement(const TVnPngImage* AImage) = 0;
  virtual void AjouterTexteRemplacement(const std::string& ATexte, const std::string& ANomRessource) = 0;
};

// The key under which the cache keeps the image of a resource ("TVnPngImage-#CocheVerte").
std::string CleCacheImage(const std::string& ANomRessource);

// Both raise EExtensionNonSupportee_GraveNePasIgnorer when no cache service is registered.
TVnPngImage* ImageEnCache(const std::string& ANomRessource);
std::string BaliseImgEnCache(const std::string& ANomRessource, const TRect& AMarges, const std::string& ATitre,
                             const std::string& AIdentifiant);
