#pragma once
// For tests only: the administrator check of the server-certificate test, played by a test.
#include "CommunProduits/Securite/TestCertificatServeur.h"

// The check that stands for "the user is a local administrator" in VerifierCertificatServeurTLS;
// PeutModifierMagasinsOrdinateur unless another is given (nil restores it).
void DefinirVerificationAdministrateur(std::function<bool()> AVerification);
