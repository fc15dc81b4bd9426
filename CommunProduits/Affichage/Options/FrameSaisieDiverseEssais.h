#pragma once
// For tests only: what answers the shown dialog, in place of the user.
#include <functional>

#include "CommunProduits/Affichage/Options/FrameSaisieDiverse.h"

// Called once the dialog is shown; nil leaves it to the user.
using TSurDialogueSaisieDiverse = std::function<void(TVnBoiteDeDialogueGenerale*, TFrameDeSaisieDiverse*)>;
void DefinirSurDialogueSaisieDiverse(TSurDialogueSaisieDiverse AAction);
