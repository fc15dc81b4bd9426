#pragma once
// The image cache service: each PNG image of the resources is loaded once (through the
// treatment registered for its key, when there is one) and kept for the life of the service;
// the HTML tag by which the renderer shows an image by its resource name; the plain-text
// stand-ins of images for text exports. The graphic level of the application creates one and
// registers it under IGestionCacheImages; the toolkit reaches it through ImageEnCache and
// BaliseImgEnCache.
//
//   IPtr<IGestionCacheImages> LCache = CreerGestionCacheImages();
//   TVnPngImage* LCoche = LCache->Image("CocheVerte");   // the same object at every call
//
// Main thread only.

#include <map>
#include <memory>
#include <string>

#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

VN_RESOURCESTRING(ImplGestionCacheImages_RS_Couleur, "Couleur");

class TGestionCacheImages : public TObjetInterfacable, public IGestionCacheImages, public IFournisseurTexteRemplacementImage
{
  VN_CLASSE(TGestionCacheImages, TObjetInterfacable, IGestionCacheImages, IFournisseurTexteRemplacementImage)
public:
  TGestionCacheImages();
  ~TGestionCacheImages() override;

  TVnPngImage* Image(const std::string& ANomRessource) override;
  std::string BaliseImg(const std::string& ANomRessource, const TRect& AMarges, const std::string& ATitre,
                        const std::string& AIdentifiant) override;
  void EnregistrerTraitement(const std::string& ACle, const IPtr<ITraitementImage>& ATraitement) override;
  std::string CleImage(const std::string& ANomRessource) override;
  void Purger() override;

  std::string TexteRemplacement(const TVnPngImage* AImage) override;
  void AjouterTexteRemplacement(const std::string& ATexte, const std::string& ANomRessource) override;

private:
  std::map<std::string, std::unique_ptr<TVnPngImage>> FImages;
  std::map<std::string, IPtr<ITraitementImage>> FTraitements;
  std::map<std::string, std::string> FTextesRemplacement;
  std::map<const TVnPngImage*, std::string> FClesDesImages;  // images loaded while their key had a text
};
