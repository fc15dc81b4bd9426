// Actions run on the main thread for other threads: waited for (Synchroniser) or not (Differer).
#include "Plateforme/Fenetres/Fenetres.h"

#include <algorithm>

#include "Plateforme/Fenetres/EtatFenetres.h"

using namespace FenetresInternes;

// ---- Synchronisation ------------------------------------------------------------------------

bool EstThreadPrincipal() { return Etat().ThreadPrincipal == IdThread(); }

std::future<void> SynchroniserPlusTard(std::function<void()> AAction, const void* AProprietaire)
{
  auto LFait = std::make_shared<std::promise<void>>();
  std::future<void> LFutur = LFait->get_future();
  auto LAction = [AAction = std::move(AAction), LFait] {
    try {
      AAction();
      LFait->set_value();
    } catch (...) {
      LFait->set_exception(std::current_exception());
    }
  };
  if (EstThreadPrincipal() || !Etat().ThreadPrincipal)
    LAction();
  else
    Differer(std::move(LAction), AProprietaire);
  return LFutur;
}

void Synchroniser(std::function<void()> AAction, const void* AProprietaire)
{
  SynchroniserPlusTard(std::move(AAction), AProprietaire).get();
}

void Differer(std::function<void()> AAction, const void* AProprietaire)
{
  TEtat& E = Etat();
  {
    std::lock_guard LVerrou(E.MSync);
    E.Synchros.push_back({std::move(AAction), AProprietaire});
  }
  if (int64_t LPrincipal = E.ThreadPrincipal)
    ReveillerThread(LPrincipal);
}

bool ExecuterSynchronisations()
{
  TEtat& E = Etat();
  bool LExecute = false;
  for (;;) {
    std::function<void()> LAction;
    {
      std::lock_guard LVerrou(E.MSync);
      if (E.Synchros.empty())
        return LExecute;
      LAction = std::move(E.Synchros.front().Action);
      E.Synchros.pop_front();
    }
    LAction();
    LExecute = true;
  }
}

void RetirerSynchronisations(const void* AProprietaire)
{
  if (!AProprietaire)
    return;
  std::deque<TEtat::TSynchro> LRetirees;
  TEtat& E = Etat();
  {
    std::lock_guard LVerrou(E.MSync);
    auto LDebut = std::stable_partition(E.Synchros.begin(), E.Synchros.end(),
                                        [&](const TEtat::TSynchro& S) { return S.Proprietaire != AProprietaire; });
    std::move(LDebut, E.Synchros.end(), std::back_inserter(LRetirees));
    E.Synchros.erase(LDebut, E.Synchros.end());
  }
  // Destroyed outside the lock: an action's captures may queue again as they go.
}
