// The managed-server doubles of the servers' tests, for the scenarios against the demonstration
// server.
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.cpp"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.cpp"
#include "tests/AdminServeur/Serveurs/ServeurEssai.cpp"
