#pragma once
// The start-up list of the crypto kernel: ciphers, digests and obfuscated secrets.

#include "Plateforme/Systeme/Modules.h"

TListeModules ModulesChiffrement();
