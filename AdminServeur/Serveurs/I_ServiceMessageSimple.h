#pragma once
// The general message box of the managed servers is the toolkit's AfficherMessageSimple; this
// header keeps the name of the "No" answer that their questions test.

#include <cstdint>

#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"

inline constexpr int32_t CResultatModalNon = mrNo;
