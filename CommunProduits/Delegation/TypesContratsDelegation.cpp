#include "CommunProduits/Delegation/TypesContratsDelegation.h"

#include "CommunProduits/Serialisation/TableauxDynamiques.h"

void DeclarerTableauxContratsDelegation()
{
  DeclarerTableauDynamique<std::string>();
  DeclarerTableauDynamique<TypeClaim>();
  DeclarerTableauDynamique<TypeFiltreValeursAttribut>();
  DeclarerTableauDynamique<TypeAffectationsProtocole>();
  DeclarerTableauDynamique<TypeModeleConfigENT>();
  DeclarerTableauDynamique<TypeParametresASDelegation>();
}
