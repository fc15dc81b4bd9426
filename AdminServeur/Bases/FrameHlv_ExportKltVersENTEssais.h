#pragma once
// For tests only: the internet access check that the digital-workspace export runs when the
// platform's service could not be reached.

#include <functional>

// True when the internet is reachable. Empty: the console's own check, without success message.
void DefinirVerificationAccesInternetExportENT(std::function<bool()> AVerification);
