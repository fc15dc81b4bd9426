/*
 * Writes and reads the binary form shared by the delegation summaries, and declares their classes
 * to the serialiser. The form carries no field names, so both directions must handle the same
 * fields in the same order; a change to one needs the same change in the other.
 */
#include "CommunProduits/Parametres/DelegationAuthentificationAS.h"

#include "CommunProduits/Serialisation/TableauxDynamiques.h"

namespace
{

void EcrireEspaces(IFormatter* F, const TypeOrdinauxEspaces& AEspaces)
{
  // No length is written: the reader takes as many bytes as its own Octets holds, so both ends
  // must agree on that size.
  for (uint8_t o : AEspaces.Octets)
    F->EcrireByte(o);
}

TypeOrdinauxEspaces LireEspaces(IFormatter* F)
{
  TypeOrdinauxEspaces LRes;
  for (uint8_t& o : LRes.Octets)
    o = F->LireByte();
  return LRes;
}

}  // namespace

void TDelegationAuthentificationAS::Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
  TObjetSerialisable::Serialiser(F, AFormat);
  EcrireValeurTypee(F, Delegation);
  EcrireValeurTypee(F, ModesDeLogin);
  EcrireEspaces(F, Espaces);
  F->EcrireBooleen(Indicateur1);
  F->EcrireBooleen(Indicateur2);
  // The count precedes the sets because nothing marks their end; an empty list is a plain 0.
  F->EcrireInteger(static_cast<int32_t>(Parametres.size()));
  for (const TypeParametresASDelegation& P : Parametres) {
    F->EcrireGuid(P.IdParametres);
    F->EcrireChaine(P.Nom);
    F->EcrireBooleen(P.Actif);
    EcrireValeurTypee(F, P.ModesDeLogin);
    EcrireEspaces(F, P.Espaces);
    F->EcrireBooleen(P.EstEntityIdForce);
  }
}

void TDelegationAuthentificationAS::Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
  TObjetSerialisable::Deserialiser(F, AFormat);
  LireValeurTypee(F, Delegation);
  LireValeurTypee(F, ModesDeLogin);
  Espaces = LireEspaces(F);
  Indicateur1 = F->LireBooleen();
  Indicateur2 = F->LireBooleen();
  int32_t LNombre = F->LireInteger();
  // A count that cannot be right must not reserve memory: the sets are read one by one.
  if (LNombre < 0)
    throw EStreamError(std::string("Nombre de paramètres de délégation incorrect"));
  std::vector<TypeParametresASDelegation> LParametres;
  for (int32_t i = 0; i < LNombre; ++i) {
    TypeParametresASDelegation P;
    P.IdParametres = F->LireGuid();
    P.Nom = F->LireChaine();
    P.Actif = F->LireBooleen();
    LireValeurTypee(F, P.ModesDeLogin);
    P.Espaces = LireEspaces(F);
    P.EstEntityIdForce = F->LireBooleen();
    LParametres.push_back(std::move(P));
  }
  // Replaced only once every set has been read: if a read raises midway, the old sets remain,
  // although the fields above have already changed.
  Parametres = std::move(LParametres);
}

void DeclarerClassesDelegationAuthentificationAS()
{
  // Only the five concrete classes are declared, not their common base.
  DeclarerClasse<TDelegationCASAS>();
  DeclarerClasse<TDelegationSamlAS>();
  DeclarerClasse<TDelegationWsFedAS>();
  DeclarerClasse<TDelegationEduConnectAS>();
  DeclarerClasse<TDelegationOidcAS>();
}
