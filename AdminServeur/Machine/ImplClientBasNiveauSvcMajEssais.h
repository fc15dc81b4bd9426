#pragma once
// For tests only: the client's channel over a service communication that a test plays, instead
// of the update pipe, so that whatever the service would write can be handed to the client.
#include <functional>

#include "AdminServeur/Machine/ImplClientBasNiveauSvcMaj.h"

// Read by each client when it is created; empty gives the update pipe back.
void DefinirServiceCommunicationClientSvcMaj(std::function<IPtr<IServiceCommunication>()> AFabrique);
