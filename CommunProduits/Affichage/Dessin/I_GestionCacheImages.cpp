/*
 * Free functions that forward to the cache service, looked up again in the extension registry on
 * each call, so no reference is kept here. Only the key is composed locally: it needs no service.
 */
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr const char* FormatCleCache = "%s-#%s";
constexpr const char* NomClasseImageCache = "TVnPngImage";

// Callers use the result untested, relying on the lookup raising when nothing is registered.
IPtr<IGestionCacheImages> Cache() { return TSingletonDictionnaireExtensions::Get<IGestionCacheImages>(false); }
}  // namespace

std::string CleCacheImage(const std::string& ANomRessource) { return Format(FormatCleCache, {NomClasseImageCache, ANomRessource}); }

TVnPngImage* ImageEnCache(const std::string& ANomRessource) { return Cache()->Image(ANomRessource); }

std::string BaliseImgEnCache(const std::string& ANomRessource, const TRect& AMarges, const std::string& ATitre,
                             const std::string& AIdentifiant)
{
  return Cache()->BaliseImg(ANomRessource, AMarges, ATitre, AIdentifiant);
}
