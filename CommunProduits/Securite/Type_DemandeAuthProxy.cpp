#include "CommunProduits/Securite/Type_DemandeAuthProxy.h"

#include <algorithm>

#include "Plateforme/Systeme/Unicode.h"

TypeTabDemandesAuthProxy DupliquerTabDemandesAuthProxy(const TypeTabDemandesAuthProxy& ADemandes)
{
  TypeTabDemandesAuthProxy LCopie;
  LCopie.reserve(ADemandes.size());
  for (const TypeDemandeAuthProxy& LDemande : ADemandes)
    LCopie.push_back(LDemande.Dupliquer());
  return LCopie;
}

void FusionnerTabDemandesAuthProxy(TypeTabDemandesAuthProxy& AListe, const TypeTabDemandesAuthProxy& ANouvelles)
{
  if (AListe.empty()) {
    AListe = DupliquerTabDemandesAuthProxy(ANouvelles);
    return;
  }
  // Compared with the entries held before the merge only: two new requests for one proxy both stay.
  std::vector<std::string> LConnus;
  for (const TypeDemandeAuthProxy& LDemande : AListe)
    LConnus.push_back(MajusculesInvariantes(LDemande.Proxy));
  for (const TypeDemandeAuthProxy& LDemande : ANouvelles)
    if (std::find(LConnus.begin(), LConnus.end(), MajusculesInvariantes(LDemande.Proxy)) == LConnus.end())
      AListe.push_back(LDemande.Dupliquer());
}
