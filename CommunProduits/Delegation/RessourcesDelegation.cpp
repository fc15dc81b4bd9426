#include "CommunProduits/Delegation/RessourcesDelegation.h"

IPtr<IDossierSpecial>& TRessourcesDelegation::Dossier()
{
  static IPtr<IDossierSpecial> LDossier;
  return LDossier;
}

IPtr<IGestionnaireMiseAjourFichiers>& TRessourcesDelegation::Cache()
{
  static IPtr<IGestionnaireMiseAjourFichiers> LCache;
  return LCache;
}

void TRessourcesDelegation::Liberer()
{
  Dossier() = nullptr;
  Cache() = nullptr;
}
