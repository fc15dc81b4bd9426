// The services the base level makes through the application frame's factories: the events
// registry they make is the one the skin service and the other modules subscribe through, and
// its closing subscribers hear the end of the application once, through it alone.
#include "AdminServeur/Application/FabriquesServicesApplication.h"

#include <gtest/gtest.h>

#include "AdminServeur/Application/FermetureApplication.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/I_GestionGlobaleEvenements.h"

namespace
{
class TAbonneFermeture : public TObjetInterfacable, public IAbonneFermetureApplication
{
  VN_CLASSE(TAbonneFermeture, TObjetInterfacable, IAbonneFermetureApplication)
public:
  TAbonneFermeture() : TObjetInterfacable(true) {}
  void FermetureApplication() override { ++FFermetures; }
  int FFermetures = 0;
};
}  // namespace

TEST(FabriquesServicesApplicationTest, LaFermetureAtteintChaqueAbonneDuRegistreFourniUneFois)
{
  IPtr<IFabriquesServicesApplication> LFabriques(Creer<TFabriquesServicesApplicationVarne>());
  IPtr<IInterface> LRegistre = LFabriques->CreerGestionGlobaleEvenements();
  IPtr<IGestionGlobaleEvenements> LEvenements = Interroger<IGestionGlobaleEvenements>(LRegistre);
  ASSERT_TRUE(LEvenements);
  ASSERT_TRUE(LEvenements->GetGestionnaireInvocateurs());

  IPtr<TAbonneFermeture> LAbonnes[] = {IPtr<TAbonneFermeture>(Creer<TAbonneFermeture>()),
                                       IPtr<TAbonneFermeture>(Creer<TAbonneFermeture>())};
  IPtr<TAbonneFermeture> LAutreRegistre(Creer<TAbonneFermeture>());
  IPtr<TObjInvocateurMultipleInterface> LInvocateur =
    LEvenements->GetGestionnaireInvocateurs()->GetInvocateur<IAbonneFermetureApplication>();
  for (const auto& LAbonne : LAbonnes)
    LInvocateur->Abonner(IPtr<IInterface>(static_cast<IAbonneFermetureApplication*>(LAbonne.get())), false);
  // A second registry is not the one handed over: its subscriber hears nothing.
  IPtr<IGestionGlobaleEvenements> LAutre = Interroger<IGestionGlobaleEvenements>(LFabriques->CreerGestionGlobaleEvenements());
  ASSERT_TRUE(LAutre);
  LAutre->GetGestionnaireInvocateurs()->GetInvocateur<IAbonneFermetureApplication>()->Abonner(
    IPtr<IInterface>(static_cast<IAbonneFermetureApplication*>(LAutreRegistre.get())), false);

  // Nothing, or an object that is no registry, is no failure at closing.
  LFabriques->NotifierFermetureApplication(nullptr);
  LFabriques->NotifierFermetureApplication(IPtr<IInterface>(static_cast<IAbonneFermetureApplication*>(LAbonnes[0].get())));
  EXPECT_EQ(LAbonnes[0]->FFermetures, 0);

  LFabriques->NotifierFermetureApplication(LRegistre);
  for (const auto& LAbonne : LAbonnes)
    EXPECT_EQ(LAbonne->FFermetures, 1);
  EXPECT_EQ(LAutreRegistre->FFermetures, 0);
  LInvocateur->ViderAbonnes();
  LAutre->GetGestionnaireInvocateurs()->GetInvocateur<IAbonneFermetureApplication>()->ViderAbonnes();
}
