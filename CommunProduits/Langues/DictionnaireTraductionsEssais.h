#pragma once
// For tests only: the process-wide dictionary's state put back between two tests.

#include <optional>
#include <vector>

#include "CommunProduits/Langues/DictionnaireTraductions.h"

// Forgets the dictionary and the attempt, so that the next text asked on the main thread builds
// it again.
void OublierDictionnaireTraductionsEssais();
// The name maps the next build reads instead of the program's own; nothing: the program's own.
void DefinirCartesNomsEssais(std::optional<std::vector<TypeCarteNoms>> ACartes);
