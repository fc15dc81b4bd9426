#include "CommunProduits/Parametres/InformationApplicationConsole.h"

IPtr<IInformationApplication> InformationApplicationConsole()
{
  // FRANCE when the ".distrib" file names no country; no deployment-environment source.
  return IPtr<IInformationApplication>(Creer<TInformationApplicationCommuneVarne>(PVN_BREVANE, GAI_AdminServeurDonnees, true, FRANCE, 0));
}
