#include "CommunProduits/Securite/Type_PropositionModifConfigClientsHttp.h"

TypePropositionModifConfigClientsHttp TypePropositionModifConfigClientsHttp::Dupliquer() const
{
  // Strings and vectors copy their contents: the copy shares nothing with the original.
  return *this;
}

TypeTabPropositionsModifConfigClientsHttp DupliquerTabPropositionsModif(const TypeTabPropositionsModifConfigClientsHttp& APropositions)
{
  TypeTabPropositionsModifConfigClientsHttp LCopie;
  LCopie.reserve(APropositions.size());
  for (const TypePropositionModifConfigClientsHttp& LProposition : APropositions)
    LCopie.push_back(LProposition.Dupliquer());
  return LCopie;
}
