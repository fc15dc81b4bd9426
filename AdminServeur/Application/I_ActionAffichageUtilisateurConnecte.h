#pragma once
// What the connected-users list asks of its page: the actions carried out on the managed server.
// The page's action object implements it; the list subscribes itself to be refreshed after each
// action.

#include "AdminServeur/Serveurs/Type_UtilisateurConnecte.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "Plateforme/Systeme/Guid.h"
#include "Plateforme/Systeme/Interface.h"

struct IActionAffichageUtilisateurConnecte : IInterface
{
  VN_IID(IActionAffichageUtilisateurConnecte, "{6B1F4E2A-93C7-4D58-A0E6-2C8D5B7F1A39}");
  // Closes the session on the server, then refreshes the subscriber.
  virtual void DeconnecterSession(const TGUID& AIdSession, TypeModeDeconnexionApplicatif AMode) = 0;
  // The object to refresh after an action; nil detaches.
  virtual void SetAbonne(const IPtr<IActualisable>& AAbonne) = 0;
  // The console's own application session.
  virtual TGUID GetIdSessionCourante() = 0;
  virtual void DemanderInfosClients(const TypeSessionsClients& ASessions) = 0;
  // Whether the server's information service can be reached now (its proxy is registered with
  // the interlocutor of the server role): without it the list offers no item that would do
  // nothing, neither the disconnection nor the information request.
  virtual bool ServiceInfosDisponible() = 0;
};
