// The recording message handler of the servers' tests, which the publication page's tests use.
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.cpp"
