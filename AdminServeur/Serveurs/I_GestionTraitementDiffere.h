#pragma once
// Deferred jobs: work that an event asks for but that must not run inside it (a dialog after a
// connection, the removal of the server whose button is being drawn, a lock that waits for the
// dialogs to close). The application frame implements the service and registers it in the
// extension registry; the managed servers only queue jobs in it.
//
//   LTraitements->AjouterTraitement(IPtr<TTraitementDiffere>(Creer<TMonTraitement>(...)), true);
//   LTraitements->AjouterCallback([this] { Rafraichir(); }, false);

#include <cstdint>
#include <functional>
#include <string>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Vcl/Classes.h"

class TMenu;
class TMenuItem;

// What a queued job answers when the queue asks whether it may run.
enum TypeEtatTraitementDiffere : uint8_t { etdExecuter, etdPlusTard, etdAbandonner };

struct ITraitementDiffere : IInterface
{
  VN_IID(ITraitementDiffere, "{043B3F62-9AA6-446E-8362-72AB4B7D15EB}");
  // What the job is, for ContientTraitement; empty unless the job names itself.
  virtual std::string GetLibelle() = 0;
  // True when the job ran and is done; false puts it back at the end of its queue.
  [[nodiscard]] virtual bool Executer() = 0;
  // AAbandonDemande: the application is stopping.
  virtual TypeEtatTraitementDiffere GetEtat(bool AAbandonDemande) = 0;
  // An exception of GetEtat (APendantExecution false) or of Executer (true); true when the job
  // dealt with it. A refusal from GetEtat goes on to the services loop.
  virtual bool TraiterErreur(bool APendantExecution, const Exception& AErreur) = 0;
  // Kept for the jobs that prepare something when queued; the queue never calls it.
  virtual void Preparer() = 0;
  // True lets other jobs run from the messages pumped while this one runs (a modal dialog).
  virtual bool AutoriserReentrance() = 0;
};

class TTraitementDiffere : public TObjetInterfacable, public ITraitementDiffere
{
  VN_CLASSE(TTraitementDiffere, TObjetInterfacable, ITraitementDiffere)
public:
  std::string GetLibelle() override { return FLibelle; }
  [[nodiscard]] bool Executer() override = 0;
  TypeEtatTraitementDiffere GetEtat(bool AAbandonDemande) override { return AAbandonDemande ? etdAbandonner : etdExecuter; }
  bool TraiterErreur(bool, const Exception&) override { return false; }
  void Preparer() override {}
  bool AutoriserReentrance() override { return false; }

protected:
  std::string FLibelle;
};

struct IGestionTraitementDiffere : IInterface
{
  VN_IID(IGestionTraitementDiffere, "{E8540033-B8D2-47A6-96C8-0DF357408A50}");
  // Every item of the menu's tree under its component name, depth first; a duplicate name ends
  // the registration of its level, without raising.
  virtual void EnregistrerMenus(TMenu* AMenu) = 0;
  // Raises "Doublons non autorisés" for a name already registered.
  virtual void EnregistrerMenu(TMenuItem* AItem) = 0;
  // ALibererSender: the sender object is freed once the event ran.
  virtual bool AjouterNotifyEvent(TNotifyEvent AEvenement, TObject* ASender, bool ALibererSender, bool ABouclePrincipale) = 0;
  // False for an unknown name, an item without handler or disabled; a nil sender is the item.
  // AImmediat: the handler runs now, false when it raised.
  virtual bool ExecuterMenu(const std::string& ANom, TObject* ASender, bool AImmediat, bool ABouclePrincipale) = 0;
  // ABouclePrincipale false: the idle queue; true: the main-loop queue.
  virtual bool AjouterTraitement(const IPtr<TTraitementDiffere>& ATraitement, bool ABouclePrincipale) = 0;
  virtual bool AjouterCallback(const std::function<void()>& AMethode, bool ABouclePrincipale) = 0;
  // Whether any job waits in either queue.
  virtual bool ContientTraitements() = 0;
  // A queued job whose GetLibelle is exactly ALibelle (main-loop queue first).
  virtual bool ContientTraitement(const std::string& ALibelle) = 0;
  // The queues stop running and are emptied; jobs queued afterwards stay queued.
  virtual void Arreter() = 0;
};
