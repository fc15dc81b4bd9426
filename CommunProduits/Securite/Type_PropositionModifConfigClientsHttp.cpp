#include "CommunProduits/Securite/Type_PropositionModifConfigClientsHttp.h"

namespace
{
std::string Copie(const std::string& ATexte)
{
  return std::string(ATexte.data(), ATexte.size());
}
}  // namespace

TypePropositionModifConfigClientsHttp TypePropositionModifConfigClientsHttp::Dupliquer() const
{
  TypePropositionModifConfigClientsHttp LCopie;
  LCopie.GenreConfigProxy = GenreConfigProxy;
  LCopie.ProxyHttpVarne = Copie(ProxyHttpVarne);
  LCopie.ProxyHttpsVarne = Copie(ProxyHttpsVarne);
  for (const std::string& LException : TabExceptionsProxiesVarne)
    LCopie.TabExceptionsProxiesVarne.push_back(Copie(LException));
  LCopie.UrlConfigProxies = Copie(UrlConfigProxies);
  return LCopie;
}

TypeTabPropositionsModifConfigClientsHttp DupliquerTabPropositionsModif(const TypeTabPropositionsModifConfigClientsHttp& APropositions)
{
  TypeTabPropositionsModifConfigClientsHttp LCopie;
  LCopie.reserve(APropositions.size());
  for (const TypePropositionModifConfigClientsHttp& LProposition : APropositions)
    LCopie.push_back(LProposition.Dupliquer());
  return LCopie;
}
