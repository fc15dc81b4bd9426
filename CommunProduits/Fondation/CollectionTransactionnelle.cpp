#include "CommunProduits/Fondation/CollectionTransactionnelle.h"

template class TCollection_Transactionnelle<uint32_t>;

bool TEnsemble_Transactionnel::Rechercher(uint32_t AValeur, int32_t& APosition) const
{
  int32_t LLow = 0, LHigh = Count() - 1;
  const uint32_t* d = Donnees();
  while (LLow <= LHigh) {
    int32_t LMid = (LLow + LHigh) >> 1;
    if (d[LMid] < AValeur)
      LLow = LMid + 1;
    else if (d[LMid] > AValeur)
      LHigh = LMid - 1;
    else {
      APosition = LMid;
      return true;
    }
  }
  APosition = LLow;
  return false;
}

bool TEnsemble_Transactionnel::Inclure(uint32_t AValeur)
{
  int32_t p;
  if (Rechercher(AValeur, p))
    return false;
  Inserer(p, AValeur);
  return true;
}

bool TEnsemble_Transactionnel::Exclure(uint32_t AValeur)
{
  int32_t p;
  if (Count() == 0 || !Rechercher(AValeur, p))
    return false;
  Supprimer(p);
  return true;
}
