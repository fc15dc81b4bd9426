#pragma once
// The message boxes that the managed servers show: the toolkit's simple-message functions
// (AfficherInformation, AfficherAvertissement, AfficherAvertissementAvecTitre,
// DemanderConfirmation, AfficherMessageAvecDelai, AfficherMessageSimple), one rule for every
// caller. Where nobody can answer (no handler registered, a call from another thread) nothing
// is shown and a question answers No, so that no action proceeds without the user's consent.

#include <cstdint>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"

inline constexpr int32_t CResultatModalOui = mrYes;

// Whether the application window is minimised: the messages that would come too late are then
// dropped, and the jobs that would ask the user wait.
bool ApplicationMinimisee();
