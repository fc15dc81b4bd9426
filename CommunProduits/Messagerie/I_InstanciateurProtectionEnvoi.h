#pragma once
// Makes the sending protection that applies to some mail settings.

#include "CommunProduits/Messagerie/I_ProtectionEnvoi.h"
#include "CommunProduits/Messagerie/ParametresInternet.h"

struct IInstanciateurProtectionEnvoi : IInterface
{
  VN_IID(IInstanciateurProtectionEnvoi, "{4F18C3E2-97A6-4D05-B8E1-0A62D95C7F33}");
  // Nil when no protection applies to these settings.
  virtual IPtr<IProtectionEnvoi> Creer(const TypeParametresSmtp& AParametres) = 0;
};
