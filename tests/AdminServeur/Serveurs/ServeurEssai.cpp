#include "ServeurEssai.h"

IPtr<IInformationApplication> ApplicationAdministrationEssai(const TypeVersion& AVersion, TypePaysDistribution APays)
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, AVersion, win64, APays, seAucune));
}
