#pragma once

#include "CommunProduits/Fondation/ObjetInterfacable.h"

struct IInterfaceExtensible : IInterface
{
  VN_IID(IInterfaceExtensible, "{E9500582-8844-43F5-AF12-3923B0E5892D}");
  // Attaches ADelegue under AIID: from then on a query for AIID answers with the delegate's
  // interface, and the delegate lives as long as this object. False when the delegate lacks
  // AIID or AIID is already delegated.
  virtual bool AjouterInterfaceDeleguee(const TGUID& AIID, const IPtr<IAvecConteneur>& ADelegue) = 0;
};
