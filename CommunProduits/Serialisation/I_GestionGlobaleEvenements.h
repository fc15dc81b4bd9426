#pragma once
// The process-wide events registry: the multicast invokers shared by every module, one per
// subscriber interface. The base application level registers it in the extension registry.

#include "CommunProduits/Serialisation/InvocateurMultiple.h"

struct IGestionGlobaleEvenements : IInterface
{
  VN_IID(IGestionGlobaleEvenements, "{B687BBC8-AF2D-44AE-BD9F-EB8D62C33AF0}");
  virtual TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() = 0;
};

class TGestionGlobaleEvenements : public TObjetInterfacable, public IGestionGlobaleEvenements
{
  VN_CLASSE(TGestionGlobaleEvenements, TObjetInterfacable, IGestionGlobaleEvenements)
public:
  TGestionGlobaleEvenements() : TObjetInterfacable(true) {}
  TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() override { return &FGestionnaire; }

private:
  TGestionnaireInvocateursMultiples FGestionnaire{geiAbandonner};
};
