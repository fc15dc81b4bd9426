#include "AdminServeur/Serveurs/GestionServeurAdministreServeurBrevane.h"

#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "CommunProduits/Parametres/OptionsApplication.h"

std::vector<TOptionsWrapper*> CreerOptionsWrappersServeurBrevane()
{
  std::vector<TOptionsWrapper*> LWrappers = CreerOptionsWrappersServeurHalvec();
  LWrappers.push_back(Creer<TOptionsWrapperBREVANEAS>());
  return LWrappers;
}
