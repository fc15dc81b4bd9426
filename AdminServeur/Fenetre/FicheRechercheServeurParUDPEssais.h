#pragma once
// For tests only: an observer of the search's sendings.
#include <functional>

#include <sys/socket.h>

#include "AdminServeur/Fenetre/FicheRechercheServeurParUDP.h"

// Told of every sending, before it is made, with its destination; nil tells no one.
using TObservateurEnvoiUDP = std::function<void(const sockaddr_storage& ADestination)>;
void DefinirObservateurEnvoisRechercheUDP(TObservateurEnvoiUDP AObservateur);
