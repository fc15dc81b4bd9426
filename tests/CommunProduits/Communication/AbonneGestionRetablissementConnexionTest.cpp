#include <gtest/gtest.h>

#include "CommunProduits/Communication/AbonneGestionRetablissementConnexion.h"

namespace
{
class TInfosEssai : public TObjetInterfacable, public IInfosRetablissementConnexion
{
  VN_CLASSE(TInfosEssai, TObjetInterfacable, IInfosRetablissementConnexion)
public:
  TInfosEssai() : TObjetInterfacable(true) {}
  std::string GetDescription() override { return "Serveur de Lyon"; }
};

class TAffichageEssai : public TAbonneGestionRetablissementConnexion
{
  VN_CLASSE(TAffichageEssai, TAbonneGestionRetablissementConnexion)
public:
  using TAbonneGestionRetablissementConnexion::TAbonneGestionRetablissementConnexion;
  void SurEntreeModeRetablissementConnexion(const IPtr<IInfosRetablissementConnexion>& AInfos, int32_t ANbMaxSecondes) override
  {
    Vus.push_back("entrée " + AInfos->GetDescription() + " " + std::to_string(ANbMaxSecondes));
  }
  void SurSortieModeRetablissementConnexion(TypeRaisonSortieModeRetablissementConnexion ARaison,
                                            const IPtr<IInfosRetablissementConnexion>& AInfos) override
  {
    Vus.push_back("sortie " + AInfos->GetDescription() + " " + std::to_string(ARaison));
  }
  std::vector<std::string> Vus;
};
}  // namespace

TEST(AbonneGestionRetablissementConnexion, LAbonneSAbonneALaCreationEtSeDesabonne)
{
  DeclarerServicesRetablissementConnexion();
  TGestionnaireInvocateursMultiples LGestionnaire(geiPoursuivre);
  IPtr<TObjInvocateurMultipleInterface> LInvocateur = LGestionnaire.GetInvocateur<IAbonneGestionRetablissementConnexion_>();
  IPtr<TAffichageEssai> LAffichage(Creer<TAffichageEssai>(LInvocateur));
  IPtr<IInfosRetablissementConnexion> LInfos(Creer<TInfosEssai>());
  LInvocateur->Invocateur<IAbonneGestionRetablissementConnexion_>()->SurEntreeModeRetablissementConnexion(LInfos, 30);
  LInvocateur->Invocateur<IAbonneGestionRetablissementConnexion_>()->SurSortieModeRetablissementConnexion(RSMRC_AbandonUtilisateur, LInfos);
  EXPECT_EQ(LAffichage->Vus, (std::vector<std::string>{"entrée Serveur de Lyon 30", "sortie Serveur de Lyon 2"}));
  LAffichage->Desabonner();
  LInvocateur->Invocateur<IAbonneGestionRetablissementConnexion_>()->SurSortieModeRetablissementConnexion(RSMRC_Connecte, LInfos);
  EXPECT_EQ(LAffichage->Vus.size(), 2u);
  // Without an invoker there is nothing to subscribe to nor to leave.
  IPtr<TAffichageEssai> LSeul(Creer<TAffichageEssai>(nullptr));
  LSeul->Desabonner();
}
