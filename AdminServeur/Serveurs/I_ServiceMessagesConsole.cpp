#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"

#include "Plateforme/Vcl/Forms.h"

bool ApplicationMinimisee()
{
  // The application's window is its main form's: the form's button is the one on the task bar.
  TCustomForm* LFiche = Application ? Application->GetMainForm() : nullptr;
  return LFiche && LFiche->GetWindowState() == wsMinimized;
}
