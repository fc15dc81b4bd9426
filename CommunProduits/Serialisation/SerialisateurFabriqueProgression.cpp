#include "CommunProduits/Serialisation/SerialisateurFabriqueProgression.h"

#include "CommunProduits/Serialisation/ProgressionFabriqueAsync.h"

IPtr<IInterface> TConvertisseurFabriqueProgression::VersAsync(const IPtr<IInterface>& AValeur)
{
  return IPtr<IInterface>(Comme<IFabriqueProgression>(AValeur)->GetFabriqueAsync());
}

IPtr<IInterface> TConvertisseurFabriqueProgression::DepuisAsync(const IPtr<IInterface>& AValeur)
{
  return IPtr<IInterface>(CreerFabriqueProgression(Comme<IFabriqueProgressionAsync>(AValeur)));
}
