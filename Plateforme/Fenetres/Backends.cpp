// The back ends: headless (windows in memory only) or SDL2, chosen by InitialiserFenetres
// (ChoixBackend.cpp) on the main thread. Posts from other threads wake the back end's wait while the main thread shuts it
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

void RemplacerNatif(std::unique_ptr<TBackendNatif> ANatif)
{
  TEtat& E = Etat();
  {
    std::lock_guard LVerrou(E.MNatif);
    E.Natif.swap(ANatif);
  }
  ANatif.reset();
}
}  // namespace FenetresInternes


// ---- Back ends -----------------------------------------------------------------------------

void FinaliserFenetres()
{
  for (HWND h : EnumererFenetres())
    if (IsWindow(h) && !GetOwner(h))
      DestroyWindow(h);
  // Message-only windows are in no list of the screen.
  std::vector<HWND> LMessages;
  {
    TEtat& E = Etat();
    std::lock_guard LVerrou(E.M);
    for (auto& [h, F] : E.Fenetres)
      if (F->Creation.Genre == gfMessages)
        LMessages.push_back(h);
  }
  for (HWND h : LMessages)
    DestroyWindow(h);
  RemplacerNatif(nullptr);
}

TypeBackendFenetres BackendFenetres() { return Etat().Backend; }
