#include "CommunProduits/Messagerie/ModulesMessagerie.h"

#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"
#include "CommunProduits/Messagerie/ImplResultatEnvoiCourriersHtml.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

namespace
{
// The archive-extraction errors the system declares here are declared by the serialisation
// layer's own list already.
void DeclarerResultatsMessagerie() { DeclarerClasse<TResultatEnvoiCourriersHtml>(); }

const TModule GModules[] = {
  {"ImplResultatEnvoiCourriersHtml", &DeclarerResultatsMessagerie, nullptr},
  // Proxies and invokers of the managed servers' mail contracts are built from these declarations.
  {"ContratsMessagerieServeur", &DeclarerServicesContratsMessagerieServeur, nullptr},
};
}  // namespace

TListeModules ModulesMessagerie() { return GModules; }
