// The managed-server doubles of the servers' tests, for the support requests of a console on the
// demonstration server here.
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.cpp"
#include "tests/AdminServeur/Serveurs/ServeurEssai.cpp"
