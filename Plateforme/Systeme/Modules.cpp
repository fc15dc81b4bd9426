/*
 * Starts modules in list order and remembers each one that succeeded on a single process-wide
 * stack, which shut-down empties from the top.
 */
#include "Plateforme/Systeme/Modules.h"

#include "Plateforme/Systeme/TraceDemarrage.h"

#include <vector>

static std::vector<const TModule*>& ModulesDemarres()
{
  static std::vector<const TModule*> LModules;
  return LModules;
}

void InitialiserModules(const std::vector<TListeModules>& ALists)
{
  try {
    for (TListeModules LListe : ALists)
      for (const TModule& LModule : LListe) {
        TracerDemarrage("début module", LModule.Nom);
        if (LModule.Initialiser)
          LModule.Initialiser();
        TracerDemarrage("fin module", LModule.Nom);
        // Pushed only once Initialiser has returned, so a module that raised is not finalised. The
        // address is kept, so the arrays behind the spans must outlive the shut-down.
        ModulesDemarres().push_back(&LModule);
      }
  } catch (...) {
    FinaliserModules();
    throw;
  }
}

void FinaliserModules()
{
  auto& LModules = ModulesDemarres();
  while (!LModules.empty()) {
    const TModule* LModule = LModules.back();
    LModules.pop_back();
    if (LModule->Finaliser) {
      try {
        LModule->Finaliser();
      } catch (...) {}
    }
  }
}
