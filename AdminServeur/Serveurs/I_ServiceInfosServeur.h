#pragma once
// The remote contract through which the console learns who is connected to a managed server and
// disconnects a client; the server implements it. The methods keep their order: calls travel by
// method number.

#include <cstdint>

#include "AdminServeur/Serveurs/Type_UtilisateurConnecte.h"
#include "Plateforme/Systeme/Interface.h"

// The server asks its subscriber (the console) about client sessions it suspects.
struct INotifInfosClients : IInterface
{
  VN_IID(INotifInfosClients, "{92081C60-C2B5-49D0-905F-819B45ED7DA6}");
  virtual void DemandeInfosClients(const TypeSessionsClients& AClientsSuspects) = 0;
};

struct IServiceInfosServeur : IInterface
{
  VN_IID(IServiceInfosServeur, "{515466C2-8F10-4456-A893-DC85B95C1558}");
  virtual void GetInfosClientsConnectes(const TypeFiltresAffSession& AFiltres, bool& AServeurModeExclusif,
                                        TAffUtilisateurConnecteDynArray& ATableau) = 0;
  virtual void DeconnecterClientConnecte(const TGUID& AIdSessionUtilisateur, TypeModeDeconnexionApplicatif AMode) = 0;
  virtual void DemanderInfosClients(const TypeSessionsClients& AClientsSuspects) = 0;
  virtual void NombreClientsConnectes(int32_t& ANbClients, int32_t& ANbRelais) = 0;
  virtual void GetModeExclusifServeur(bool& AServeurModeExclusif) = 0;
  virtual void SetNotifInfosClients(const IPtr<INotifInfosClients>& ANotifInfosClients) = 0;
  virtual uint32_t GetIdentServeurDonnees() = 0;
};
