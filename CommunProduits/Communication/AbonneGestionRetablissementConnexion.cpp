/*
 * Subscribes the object to the invoker from inside its constructor and unsubscribes it through the
 * same interface; with a null invoker, both steps do nothing.
 */
#include "CommunProduits/Communication/AbonneGestionRetablissementConnexion.h"

TAbonneGestionRetablissementConnexion::TAbonneGestionRetablissementConnexion(const IPtr<TObjInvocateurMultipleInterface>& AInvocateur)
    : TObjetInterfacable(true), FInvocateur(AInvocateur)
{
  if (FInvocateur)
    FInvocateur->Abonner(IPtr<IInterface>(static_cast<IAbonneGestionRetablissementConnexion_*>(this)), false);
}

void TAbonneGestionRetablissementConnexion::Desabonner()
{
  if (FInvocateur)
    FInvocateur->Desabonner(IPtr<IInterface>(static_cast<IAbonneGestionRetablissementConnexion_*>(this)));
}
