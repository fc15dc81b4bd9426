#pragma once
// The base of the subscribers to a reconnection: it subscribes itself to the multicast invoker
// it is given and leaves it on Desabonner.
//
//   class TAffichageReconnexion : public TAbonneGestionRetablissementConnexion { ... };
//   IPtr<TAffichageReconnexion> L(Creer<TAffichageReconnexion>(LInvocateurAbonnes));
//   ...
//   L->Desabonner();

#include "CommunProduits/Communication/RetablissementConnexion.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/InvocateurMultiple.h"

struct IAbonneGestionRetablissementConnexion : IAbonneGestionRetablissementConnexion_
{
  VN_IID(IAbonneGestionRetablissementConnexion, "{1D73D31A-D006-42E2-BE9F-C44265289EBD}");
  virtual void Desabonner() = 0;
};

class TAbonneGestionRetablissementConnexion : public TObjetInterfacable, public IAbonneGestionRetablissementConnexion
{
  VN_CLASSE(TAbonneGestionRetablissementConnexion, TObjetInterfacable, IAbonneGestionRetablissementConnexion_,
            IAbonneGestionRetablissementConnexion)
public:
  // AInvocateur nil: nothing to subscribe to.
  explicit TAbonneGestionRetablissementConnexion(const IPtr<TObjInvocateurMultipleInterface>& AInvocateur);
  void Desabonner() override;

private:
  IPtr<TObjInvocateurMultipleInterface> FInvocateur;
};
