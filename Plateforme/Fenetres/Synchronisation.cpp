// Actions run on the main thread for other threads: waited for (Synchroniser) or not (Differer).
#include "Plateforme/Fenetres/Fenetres.h"

#include <future>

#include "Plateforme/Fenetres/EtatFenetres.h"

using namespace FenetresInternes;

// ---- Synchronisation ------------------------------------------------------------------------

bool EstThreadPrincipal() { return Etat().ThreadPrincipal == IdThread(); }

void Synchroniser(std::function<void()> AAction)
{
  if (EstThreadPrincipal() || !Etat().ThreadPrincipal) {
    AAction();
    return;
  }
  auto LFait = std::make_shared<std::promise<void>>();
  std::future<void> LFutur = LFait->get_future();
  Differer([AAction = std::move(AAction), LFait] {
    try {
      AAction();
      LFait->set_value();
    } catch (...) {
      LFait->set_exception(std::current_exception());
    }
  });
  LFutur.get();
}

void Differer(std::function<void()> AAction)
{
  TEtat& E = Etat();
  {
    std::lock_guard LVerrou(E.MSync);
    E.Synchros.push_back(std::move(AAction));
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
      LAction = std::move(E.Synchros.front());
      E.Synchros.pop_front();
    }
    LAction();
    LExecute = true;
  }
}
