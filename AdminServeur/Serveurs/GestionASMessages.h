#pragma once
// Short messages that a managed server pushes to the console: a store that receives them (the
// server's notification INotificationMessagesServeur) and keeps them about 20 seconds, and a
// display that, at each refresh pass while the server is shown, takes the waiting messages one
// by one and shows each in a box that closes itself after 10 seconds. Both belong to the
// entity's adapters.
//
//   Creer<TGestionASMessagesServeur>(LServeur);    // registers itself, subscribes to the server
//   Creer<TAfficheurMessagesServeurAS>(LServeur);  // registers itself, refreshed with the entity

#include <string>
#include <vector>

#include "AdminServeur/Serveurs/EntiteAdministrable.h"
#include "AdminServeur/Serveurs/NotificationsSessions.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "Plateforme/Systeme/DateHeure.h"

struct TypeMessagesServeur
{
  std::string Message;
  std::string Titre;
  TDateTime Date = 0;  // time of reception
  bool FormatHTML = false;
};

class TGestionASMessages : public TObjetInterfacable, public INotificationMessagesServeur
{
  VN_CLASSE(TGestionASMessages, TObjetInterfacable, INotificationMessagesServeur)
public:
  // Registers itself in the entity (owned).
  explicit TGestionASMessages(TEntiteAdministrable* AEntite);

  void SurAjoutMessage(const std::string& AMessage, const std::string& ATitre, bool AFormatHTML) override;
  // The oldest message still young enough, removed from the store.
  [[nodiscard]] bool RetirerMessage(TypeMessagesServeur& AMessage);
  size_t NombreMessages() const { return FMessages.size(); }

  void AfterConstruction() override;

protected:
  TEntiteAdministrable* GetEntite() const { return FEntite; }

private:
  void Purger();

  std::vector<TypeMessagesServeur> FMessages;  // oldest first
  TEntiteAdministrable* FEntite;  // weak: the entity owns the store
};

// The store of a signalled server, subscribed to the server's invoker of
// INotificationMessagesServeur while it lives.
class TGestionASMessagesServeur : public TGestionASMessages
{
  VN_CLASSE(TGestionASMessagesServeur, TGestionASMessages)
public:
  TGestionASMessagesServeur(TEntiteAdministrable* AEntite, const IPtr<TObjInvocateurMultipleInterface>& AInvocateurNotifications);
  void AfterConstruction() override;
  void BeforeDestruction() override;

private:
  IPtr<TObjInvocateurMultipleInterface> FInvocateurNotifications;
};

class TAfficheurMessagesServeurAS : public TObjetInterfacable, public IActualisable
{
  VN_CLASSE(TAfficheurMessagesServeurAS, TObjetInterfacable, IActualisable)
public:
  // While AAttente runs a blocking wait, messages wait for the next pass.
  TAfficheurMessagesServeurAS(TEntiteAdministrable* AEntite, const IPtr<IAttente>& AAttente);

  void Actualiser() override;
  void AfterConstruction() override;

private:
  void AfficherMessages();

  bool FEnCours = false;
  TEntiteAdministrable* FEntite;  // weak: the entity owns the display
  IPtr<IAttente> FAttente;
};
