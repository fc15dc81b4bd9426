#include "Plateforme/Vcl/ModulesVcl.h"

#include "Plateforme/Vcl/Forms.h"

namespace
{
void CreerApplication()
{
  // Neither creates a window: the window layer may start after them.
  Screen = Creer<TScreen>();
  Application = Creer<TApplication>();
}

void LibererApplication()
{
  if (Application)
    Application->Free();
  Application = nullptr;
  if (Screen)
    Screen->Free();
  Screen = nullptr;
}

const TModule Modules[] = {
  {"Forms", &CreerApplication, &LibererApplication},
};
}  // namespace

TListeModules ModulesVcl() { return Modules; }
