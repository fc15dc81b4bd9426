#include "CommunProduits/Messagerie/ModulesMessagerie.h"

#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"
#include "CommunProduits/Messagerie/ImplResultatEnvoiCourriersHtml.h"
#include "CommunProduits/Messagerie/ResultatEnvoiMailServeur.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

namespace
{
// The archive-extraction errors the system declares here are declared by the serialisation
// layer's own list already.
void DeclarerResultatsMessagerie() { DeclarerClasse<TResultatEnvoiCourriersHtml>(); }
// A managed server's own sends come back as these, read by class.
void DeclarerResultatsEnvoiMailServeur()
{
  DeclarerClasse<TResultatEnvoiMailServeur>();
  DeclarerClasse<TResultatEnvoiCourrier>();
}

const TModule GModules[] = {
  {"ImplResultatEnvoiCourriersHtml", &DeclarerResultatsMessagerie, nullptr},
  {"ResultatEnvoiMailServeur", &DeclarerResultatsEnvoiMailServeur, nullptr},
  // Proxies and invokers of the managed servers' mail contracts are built from these declarations.
  {"ContratsMessagerieServeur", &DeclarerServicesContratsMessagerieServeur, nullptr},
};
}  // namespace

TListeModules ModulesMessagerie() { return GModules; }
