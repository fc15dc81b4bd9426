// The choice of the back end, apart from the rest of the layer: only a program that opens windows
// calls it, so a program without windows (a server), which still links the synchronisation queue
// and the message files, never links the SDL back end nor loads SDL and the drawing libraries.
#include "Plateforme/Fenetres/BackendFenetres.h"
#include "Plateforme/Fenetres/EtatFenetres.h"
#include "Plateforme/Fenetres/Fenetres.h"

using namespace FenetresInternes;

TypeBackendFenetres InitialiserFenetres(TypeBackendFenetres ABackend)
{
  TEtat& E = Etat();
  DefinirThreadPrincipalSynchronisations(IdThread(), [](int64_t AThread) { ReveillerThread(AThread); });
  RemplacerNatif(nullptr);
  InstallerSignauxFinDeSession();
  E.Backend = bfHeadless;
  if (ABackend == bfSDL) {
    if (TBackendNatif* LNatif = CreerBackendSDL()) {
      RemplacerNatif(std::unique_ptr<TBackendNatif>(LNatif));
      E.Backend = bfSDL;
    }
  }
  return E.Backend;
}
