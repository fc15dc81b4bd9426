#pragma once
// The two notifiers a managed server hands its sessions manager: one multicast invoker each,
// on which subscribers register and through which the manager (or anyone) calls them all.
//
//   IPtr<INotifieurChangementSession> LNotifieur(Creer<TNotifieurChangementSession>());
//   LNotifieur->GetInvocateur()->Abonner(IPtr<IInterface>(LEcran), false);

#include "AdminServeur/Serveurs/I_GestionSessionsUtilisateurs.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TNotifieurChangementSession : public TObjetInterfacable, public INotifieurChangementSession
{
  VN_CLASSE(TNotifieurChangementSession, TObjetInterfacable, INotifieurChangementSession)
public:
  TNotifieurChangementSession();
  IPtr<TObjInvocateurMultipleInterface> GetInvocateur() override { return FInvocateur; }

private:
  IPtr<TObjInvocateurMultipleInterface> FInvocateur;
};

class TNotifieurEventImpactantSession : public TObjetInterfacable, public INotifieurEventImpactantSession
{
  VN_CLASSE(TNotifieurEventImpactantSession, TObjetInterfacable, INotifieurEventImpactantSession)
public:
  TNotifieurEventImpactantSession();
  IPtr<TObjInvocateurMultipleInterface> GetInvocateur() override { return FInvocateur; }

private:
  IPtr<TObjInvocateurMultipleInterface> FInvocateur;
};
