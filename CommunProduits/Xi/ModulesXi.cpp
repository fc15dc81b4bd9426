#include "CommunProduits/Xi/ModulesXi.h"

#include "CommunProduits/Xi/DbgXi.h"
#include "CommunProduits/Xi/NetXi.h"

namespace
{
// A developer calls the evaluations from the debugger: calling them once keeps them in the
// linked program, where nothing else may reach them.
void InitialiserDbgXi()
{
  TDbgXi::EvaluerNomsChamps(nullptr);
  TDbgXi::EvaluerArticles(nullptr, nullptr, 0, 0);
}

const TModule GModules[] = {
  {"DbgXi", &InitialiserDbgXi, nullptr},
  {"NetException", &DeclarerExceptionsNet, nullptr},
  {"NetDonnee", &DeclarerInterfacesNetDonnee, nullptr},
  {"NetResultat", &DeclarerResultatsNet, nullptr},
  {"NetXi", &DeclarerClassesNetXi, nullptr},
};
}  // namespace

TListeModules ModulesXi() { return GModules; }
