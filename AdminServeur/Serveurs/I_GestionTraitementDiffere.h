#pragma once
// Deferred jobs: work that an event asks for but that must not run inside it (a dialog after a
// connection, the removal of the server whose button is being drawn). The application frame
// implements the service and registers it in the extension registry; the managed servers only
// queue jobs in it.
//
//   LTraitements->AjouterTraitement(IPtr<TTraitementDiffere>(Creer<TMonTraitement>(...)), true);

#include <cstdint>
#include <functional>

#include "CommunProduits/Fondation/ObjetInterfacable.h"

// What a queued job answers when the queue asks whether it may run.
enum TypeEtatTraitementDiffere : uint8_t { etdExecuter, etdPlusTard, etdAbandonner };

class TTraitementDiffere : public TObjetInterfacable
{
  VN_CLASSE(TTraitementDiffere, TObjetInterfacable)
public:
  // True when the job ran and is done.
  [[nodiscard]] virtual bool Executer() = 0;
  // AAbandonDemande: the application is stopping.
  virtual TypeEtatTraitementDiffere GetEtat(bool AAbandonDemande) { return AAbandonDemande ? etdAbandonner : etdExecuter; }
};

struct IGestionTraitementDiffere : IInterface
{
  VN_IID(IGestionTraitementDiffere, "{E8540033-B8D2-47A6-96C8-0DF357408A50}");
  // ABouclePrincipale false: the idle queue; true: the main-loop queue.
  virtual void AjouterTraitement(const IPtr<TTraitementDiffere>& ATraitement, bool ABouclePrincipale) = 0;
  virtual void AjouterMethode(const std::function<void()>& AMethode, bool ABouclePrincipale) = 0;
  // Whether any job waits in either queue.
  virtual bool ExisteTraitementEnAttente() = 0;
};
