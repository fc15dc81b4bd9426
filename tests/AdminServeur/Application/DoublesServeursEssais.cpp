// The managed-server doubles of the servers' tests, also used by the lock's tests here.
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.cpp"
#include "tests/AdminServeur/Serveurs/ServeurEssai.cpp"
