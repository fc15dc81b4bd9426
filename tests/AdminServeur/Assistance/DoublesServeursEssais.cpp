// The managed-server doubles of the servers' tests, for the support requests of a console on the
// demonstration server and the support actions of a server page.
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.cpp"
#include "tests/AdminServeur/Serveurs/ServeurEssai.cpp"
