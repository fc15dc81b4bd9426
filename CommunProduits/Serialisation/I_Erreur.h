#pragma once

#include "CommunProduits/Serialisation/I_Resultat.h"

struct IErreur : IResultat
{
  VN_IID(IErreur, "{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}");
  // Adds this error under ADestination, first created as an error of message AMessage when nil.
  virtual void AjouterAErreur(IPtr<IErreur>& ADestination, const std::string& AMessage) = 0;
};
