/*
 * Checks the rights objects and the session information objects through their interfaces. The
 * tests cover how a number given at construction becomes separate rights bits, how far the API
 * rights are isolated from the sets callers hold, and which interfaces a session object answers
 * to.
 */
#include "CommunProduits/Securite/Droits.h"

#include <gtest/gtest.h>

TEST(DroitsTest, BitsDesDroitsDAdministration)
{
  auto Bits = [](IDroitAdministrationServeur* D) {
    return std::vector<bool>{D->DroitBit0(), D->DroitBit1(), D->DroitBit2(), D->DroitBit3(), D->DroitBit4()};
  };
  IPtr<IDroitAdministrationServeur> LPremiereConnexion(Creer<TDroitAdministrationServeur>(24u));
  // 24 is 8 + 16, so only bits 3 and 4 are set; the vector lists bit 0 first.
  EXPECT_EQ(Bits(LPremiereConnexion.get()), (std::vector<bool>{false, false, false, true, true}));
  IPtr<IDroitAdministrationServeur> LSuper(Creer<TDroitAdministrationServeurSuperAdministrateur>());
  // This type needs no number and leaves bit 4 clear, so it does not mean "every bit set".
  EXPECT_EQ(Bits(LSuper.get()), (std::vector<bool>{true, true, true, true, false}));
  EXPECT_NE(dynamic_cast<TDroitAdministrationServeurSuperAdministrateur*>(LSuper.get()), nullptr);
}

TEST(DroitsTest, DroitsApiCopies)
{
  TypeEnsemble<std::string> LDroits{"lecture", "ecriture"};
  IPtr<IDroitsApi> LApi = CreerDroitsApi(LDroits);
  // Made after the object was built: the count of 2 below shows that it does not follow the
  // caller's set.
  LDroits.Inclure("admin");
  TypeEnsemble<std::string> LCopie = LApi->GetDroits();
  EXPECT_EQ(LCopie.Count(), 2);
  LCopie.Inclure("admin");
  EXPECT_FALSE(LApi->GetDroits().Contient("admin"));
  EXPECT_TRUE(LApi->GetDroits().Contient("lecture"));
}

TEST(DroitsTest, InformationsDeSession)
{
  IPtr<IInformationsSessionApi> LApi(Creer<TInformationsSessionApi>(42));
  EXPECT_EQ(LApi->GetNumeroSession(), 42);
  IPtr<IInformationsSessionClientHttp> LHttp(Creer<TInformationsSessionClientHttp>(std::string("client-7")));
  EXPECT_EQ(LHttp->GetIdentifiantClient(), "client-7");
  EXPECT_FALSE((Supports<IInformationsSessionApi>(LHttp)));
}
