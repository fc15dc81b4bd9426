#include "CommunProduits/Delegation/AlimentationMetadata.h"

#include "Plateforme/Systeme/Interface.h"

std::vector<std::string> UrlsServicePubliees(IInterface* ADelegation, IFournisseurUrlSecondaires* ASecondaires)
{
  std::vector<std::string> LUrls;
  IPtr<IExtensionUrlService> LExtension;
  if (ADelegation && Supports(ADelegation, LExtension))
    LUrls.push_back(LExtension->GetUrlService());
  if (ASecondaires)
    for (std::string& LUrl : ASecondaires->GetUrlSecondaires())
      LUrls.push_back(std::move(LUrl));
  return LUrls;
}
