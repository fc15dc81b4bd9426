#pragma once
// The end of a mail send, told to whoever asked for it.

#include <string>

#include "CommunProduits/Serialisation/I_Resultat.h"

struct ICallbackEMail : IInterface
{
  VN_IID(ICallbackEMail, "{2E7C4B90-6A1D-4F38-9B52-7D0E1A3C58F4}");
  virtual void SurFinEnvoi(const IPtr<IResultat>& AResultat, const std::string& ATrace) = 0;
};
