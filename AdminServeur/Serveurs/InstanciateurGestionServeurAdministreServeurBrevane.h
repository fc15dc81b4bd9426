#pragma once
// Makes the product's managed servers for the set of managed servers. The product's application
// object creates it once at start-up with the console's services and hands it to the set
// (TypeParametresGestionServeursAdministres::Instanciateur).
//
//   IPtr<IInstanciateurGestionServeurAdministre> LInstanciateur(Creer<TInstanciateurGestionServeurAdministreServeurBrevane>(
//     LSessionsHttp, LAttente, LDescripteur, LMonsieurFiche, LCacheImages, LTraitements, LApplication, LClientMaj));
//   LServeur = LInstanciateur->Creer(LFabrique, LGUID);   // raises when no console lock is registered

#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "AdminServeur/Serveurs/I_InstanciateurGestionServeurAdministre.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"

class TInstanciateurGestionServeurAdministreServeurBrevane : public TObjetInterfacable, public IInstanciateurGestionServeurAdministre
{
  VN_CLASSE(TInstanciateurGestionServeurAdministreServeurBrevane, TObjetInterfacable, IInstanciateurGestionServeurAdministre)
public:
  // AMonsieurFiche: the console's form manager; AClientMajSecondaire: nil when the console has none.
  TInstanciateurGestionServeurAdministreServeurBrevane(const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente,
                                                       const IPtr<IRefJsonObject>& ADescripteurIdentite,
                                                       const IPtr<IInterface>& AMonsieurFiche,
                                                       const IPtr<IGestionCacheImages>& ACacheImages,
                                                       const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes,
                                                       const IPtr<IInformationApplication>& AApplicationAdministration,
                                                       const IPtr<IClientSvcMajSecondaire>& AClientMajSecondaire)
      : FSessionsHttp(ASessionsHttp),
        FAttente(AAttente),
        FDescripteurIdentite(ADescripteurIdentite),
        FMonsieurFiche(AMonsieurFiche),
        FCacheImages(ACacheImages),
        FTraitementsDifferes(ATraitementsDifferes),
        FApplicationAdministration(AApplicationAdministration),
        FClientMajSecondaire(AClientMajSecondaire)
  {}

  // The console lock comes from the extension registry, where it must be.
  IPtr<TGestionServeurAdministreSignale> Creer(const IPtr<IFabriqueConnecteursServicesCommunication>& AFabrique,
                                               const std::string& AGUID) override;

private:
  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IAttente> FAttente;
  IPtr<IRefJsonObject> FDescripteurIdentite;
  IPtr<IInterface> FMonsieurFiche;
  IPtr<IGestionCacheImages> FCacheImages;
  IPtr<IGestionTraitementDiffere> FTraitementsDifferes;
  IPtr<IInformationApplication> FApplicationAdministration;
  IPtr<IClientSvcMajSecondaire> FClientMajSecondaire;
};
