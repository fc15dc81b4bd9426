#pragma once
// For tests only: the desktop's proxy settings and the Firefox profile folders, played by a test.
#include "CommunProduits/Securite/TraitementRechercheParamProxyNavigateurs.h"

void DefinirLectureParamProxyBureau(std::function<TypeParamProxyBureau()> ALecture);
void DefinirDossiersProfilsFirefox(std::vector<std::string> ADossiers);
