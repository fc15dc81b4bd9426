#include "AdminServeur/Fenetre/FormePrincipaleAdminServeur.h"
