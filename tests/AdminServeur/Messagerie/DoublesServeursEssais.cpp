// The managed-server doubles of the servers' tests, for the mail sending against the
// demonstration server here.
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.cpp"
#include "tests/AdminServeur/Serveurs/ServeurEssai.cpp"
