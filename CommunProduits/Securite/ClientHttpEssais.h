#pragma once
// For tests only: the reader of the system's default proxy setting, played by a test.
#include <functional>

#include "CommunProduits/Securite/ClientHttp.h"

// Replaces the environment's proxy variables, and forgets a setting the program made; nil gives
// the environment back.
void DefinirLectureConfigProxyParDefaut(std::function<TypeInfoProxyHttp()> ALecture);
