#pragma once
// The image cache that a program with windows registers at start-up, for the time of a test: lists
// and forms that draw or measure pictures look it up in the extension registry.

#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

class TCacheImagesEssai
{
public:
  TCacheImagesEssai()
  {
    TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID},
                                                        IPtr<IInterface>(static_cast<IGestionCacheImages*>(FCache.get())));
  }
  ~TCacheImagesEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID); }
  TCacheImagesEssai(const TCacheImagesEssai&) = delete;
  TCacheImagesEssai& operator=(const TCacheImagesEssai&) = delete;

private:
  IPtr<TGestionCacheImages> FCache{Creer<TGestionCacheImages>()};
};
