#pragma once
// For tests only: the lookup of the domain controller, played by a test.
#include "CommunProduits/Securite/ExceptionWinhttp.h"

// The default lookup answers false: a machine of this platform is not joined to a Windows
// domain. A platform layer that knows one installs its own lookup.
void DefinirRechercheControleurDomaine(TRechercheControleurDomaine ARecherche);
