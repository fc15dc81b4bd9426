#pragma once
// For tests only: the reporter of the problems met with override files, played by a test.
#include "CommunProduits/Parametres/OptionsParametrables.h"

// Nil gives standard error back. Returns the previous reporter.
TTraceOptions InstallerTraceOptions(TTraceOptions ATrace);
