#pragma once
// For tests only: the addresses the connection tests reach, pointed at a test's own servers.
#include <string>
#include <vector>

#include "CommunProduits/Securite/ConfigClientsHttp.h"

void DefinirUrlTestIntegree(const std::string& AUrl);
void DefinirUrlsTestParDefaut(const std::vector<std::string>& AUrls);
