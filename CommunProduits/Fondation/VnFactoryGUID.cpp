#include "CommunProduits/Fondation/VnFactoryGUID.h"

#include "Plateforme/Systeme/Guid.h"

std::string TVnFactoryGUID::CreateGUID() { return TGUID::Nouveau().Texte(); }
