// The managed-server doubles of the servers' tests, for the providers' tests here.
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.cpp"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.cpp"
#include "tests/AdminServeur/Serveurs/ServeurEssai.cpp"
#include "tests/AdminServeur/Serveurs/ServiceSecuriteEssai.cpp"
