#pragma once
// What a managed server hears of the console's update client: a stop for an installation ends
// the console; the scheduled updates are shown elsewhere.

#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TAbonneClientSvcMajServeurAdministre : public TObjetInterfacable, public IAbonneClientSvcMaj
{
  VN_CLASSE(TAbonneClientSvcMajServeurAdministre, TObjetInterfacable, IAbonneClientSvcMaj)
public:
  TAbonneClientSvcMajServeurAdministre() : TObjetInterfacable(true) {}
  void SurArretPourMaj() override;
  void SurMajProgrammee(TypeProduitVarneth, TypeGenreApplicationVarne, const TypeVersion&, int32_t, TypeNatureDelaiAvantMaj) override {}
  void SurMajAnnulee() override {}
};
