#pragma once
// The console wait that the tests of one program share. Destroying a console wait stops the
// idle trigger for the rest of the process, so it lives until the program ends, and a test that
// destroys one does it in a child process.

#include "CommunProduits/Serialisation/AttenteBloquante.h"

inline TAttenteApplicationConsole& AttenteConsoleDeTest()
{
  // Reachable until exit: never destroyed.
  static IPtr<TAttenteApplicationConsole>* LAttente = new IPtr<TAttenteApplicationConsole>(Creer<TAttenteApplicationConsole>());
  return **LAttente;
}

inline IPtr<IAttente> AttenteConsoleDeTestInterface() { return IPtr<IAttente>(&AttenteConsoleDeTest()); }
