#pragma once
// For tests only: what the server uses instead of the HTTP client, so that a fuzzer stays off
// the network.
#include <functional>
#include <string>

#include "Simulateurs/ServeurDemo/DelegationsServeurDemo.h"

// Nil puts the client back.
void DefinirTelechargementMetadataDelegation(std::function<std::string(const std::string&)> ATelechargement);
