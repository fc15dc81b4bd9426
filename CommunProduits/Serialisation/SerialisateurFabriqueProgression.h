#pragma once
// A progress factory passed to a remote call: it travels as the callback of its asynchronous
// factory (procedures only, so the callee never waits on the caller), and the callee receives a
// new progress factory over that callback, whose indicators drive the caller's wait forms.

#include "CommunProduits/Serialisation/I_Progression.h"
#include "CommunProduits/Serialisation/SerialisateurParametreCallback.h"

class TConvertisseurFabriqueProgression : public TObjetInterfacable, public IConvertisseurInterfaceAsync
{
  VN_CLASSE(TConvertisseurFabriqueProgression, TObjetInterfacable, IConvertisseurInterfaceAsync)
public:
  TConvertisseurFabriqueProgression() : TObjetInterfacable(true) {}
  TGUID GetGuidInterfaceConvertie() override { return IFabriqueProgression::IID; }
  // Raise EInvalidCast for a value that is not what they take.
  IPtr<IInterface> VersAsync(const IPtr<IInterface>& AValeur) override;
  IPtr<IInterface> DepuisAsync(const IPtr<IInterface>& AValeur) override;
};

class TSerialisateurFabriqueProgression : public TSerialisateurParametreCallback
{
  VN_CLASSE(TSerialisateurFabriqueProgression, TSerialisateurParametreCallback)
public:
  explicit TSerialisateurFabriqueProgression(bool ALiberer = true) : TSerialisateurParametreCallback(ALiberer) {}
  // AInfo: the description of the asynchronous factory that travels.
  explicit TSerialisateurFabriqueProgression(const IPtr<IInfoServiceInvocable>& AInfo)
      : TSerialisateurParametreCallback(IFabriqueProgression::IID, AInfo)
  {}

protected:
  IPtr<IConvertisseurInterfaceAsync> CreerConvertisseur() override
  {
    return IPtr<IConvertisseurInterfaceAsync>(Creer<TConvertisseurFabriqueProgression>());
  }
};
