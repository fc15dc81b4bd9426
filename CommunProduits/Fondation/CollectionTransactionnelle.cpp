#include "CommunProduits/Fondation/CollectionTransactionnelle.h"

#include "CommunProduits/Fondation/Generics.Commun.h"

template class TCollection_Transactionnelle<uint32_t>;

bool TEnsemble_Transactionnel::Rechercher(uint32_t AValeur, int32_t& APosition) const
{
  const uint32_t* d = Donnees();
  return RechercheDichotomique(
    0, Count() - 1, [&](int32_t i) { return d[i] < AValeur ? -1
                                       : d[i] > AValeur    ? 1
                                                           : 0; }, APosition);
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
