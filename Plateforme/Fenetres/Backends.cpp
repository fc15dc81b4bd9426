// The back ends: headless (windows in memory only) or SDL2, chosen by InitialiserFenetres on the
// main thread. Posts from other threads wake the back end's wait while the main thread shuts it
// down or starts another: MNatif keeps the back end alive for the wake-up.
#include "Plateforme/Fenetres/Fenetres.h"

#include "Plateforme/Fenetres/EtatFenetres.h"

using namespace FenetresInternes;

namespace FenetresInternes
{
TBackendNatif* Natif()
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.MNatif);
  return E.Natif.get();
}

void ReveillerNatif()
{
  TEtat& E = Etat();
  std::lock_guard LVerrou(E.MNatif);
  if (E.Natif)
    E.Natif->Reveiller();
}
}  // namespace FenetresInternes

namespace
{
// Takes the back end out under the lock and frees it outside: no wake-up can be in it any more,
// and its end may call the window layer.
void RemplacerNatif(std::unique_ptr<TBackendNatif> ANatif)
{
  TEtat& E = Etat();
  {
    std::lock_guard LVerrou(E.MNatif);
    E.Natif.swap(ANatif);
  }
  ANatif.reset();
}
}  // namespace

// ---- Back ends -----------------------------------------------------------------------------

TypeBackendFenetres InitialiserFenetres(TypeBackendFenetres ABackend)
{
  TEtat& E = Etat();
  E.ThreadPrincipal = IdThread();
  RemplacerNatif(nullptr);
  E.Backend = bfHeadless;
  if (ABackend == bfSDL) {
    if (TBackendNatif* LNatif = CreerBackendSDL()) {
      RemplacerNatif(std::unique_ptr<TBackendNatif>(LNatif));
      E.Backend = bfSDL;
    }
  }
  return E.Backend;
}

void FinaliserFenetres()
{
  for (HWND h : EnumererFenetres())
    if (IsWindow(h) && !GetOwner(h))
      DestroyWindow(h);
  RemplacerNatif(nullptr);
}

TypeBackendFenetres BackendFenetres() { return Etat().Backend; }
