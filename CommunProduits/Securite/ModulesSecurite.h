#pragma once
// The start-up list of the security subsystem above the crypto kernel (TLS, certificates, HTTP).

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesSecurite();
