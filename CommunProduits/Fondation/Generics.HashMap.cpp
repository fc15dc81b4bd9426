#include "CommunProduits/Fondation/Generics.HashMap.h"

#include "Plateforme/Systeme/Guid.h"
#include "Plateforme/Systeme/Interface.h"

// The tables by which column descriptions reach the services they need.
template struct THashMap<TGUID, IPtr<IInterface>>;
template struct THashMap<int32_t, int32_t>;
