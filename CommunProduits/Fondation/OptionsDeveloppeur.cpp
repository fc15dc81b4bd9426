#include "CommunProduits/Fondation/OptionsDeveloppeur.h"

TypeOptionsAssertions OptionsAssertions()
{
  IPtr<ISourceOptionsDeveloppeur> LSource = TServiceInscrit<ISourceOptionsDeveloppeur>::Courant();
  return LSource ? LSource->GetOptionsAssertions() : TypeOptionsAssertions{};
}

bool EspionStructureVarne()
{
  IPtr<ISourceOptionsDeveloppeur> LSource = TServiceInscrit<ISourceOptionsDeveloppeur>::Courant();
  return LSource && LSource->GetEspionStructureVarne();
}
