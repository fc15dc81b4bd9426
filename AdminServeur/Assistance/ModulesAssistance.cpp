#include "AdminServeur/Assistance/ModulesAssistance.h"

// The support subsystem has nothing to start yet: its client and attachments are made by their
// users. The actions that open the support screens join this list when they are registered.
TListeModules ModulesAssistance() { return {}; }
