// The managed-server doubles of the servers' tests, which the main window's tests use too.
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.cpp"
#include "tests/AdminServeur/Serveurs/ServeurEssai.cpp"
#include "tests/AdminServeur/Serveurs/ServiceSecuriteEssai.cpp"
