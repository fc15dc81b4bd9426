/*
 * Checks the limit on how many copies of an application may run, and the wake-up sent to a copy
 * already running. Each object from Instances plays one copy; objects with the same version,
 * country, scope and suffix compete for the same numbered slots. A slot lasts as long as the
 * object that reserved it, so the tests keep holders in variables.
 */
#include "CommunProduits/Parametres/GestionInstancesApplication.h"

#include <poll.h>

#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "OutilsTestsParametres.h"

namespace
{
class GestionInstancesTest : public TestParametres
{
protected:
  static IPtr<TGestionInstancesApplication> Instances(bool AGlobal = false, const TypeVersion& AVersion = {2024, 1},
                                                      TypePaysDistribution APays = FRANCE, const std::string& ASuffixe = "LOCAL")
  {
    IPtr<IInformationApplication> LInfo(
      Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, AVersion, win64, APays, seAucune));
    return IPtr<TGestionInstancesApplication>(Creer<TGestionInstancesApplication>(LInfo, AGlobal, 4, ASuffixe));
  }
};

TEST_F(GestionInstancesTest, NomsDesCreneaux)
{
  // The name joins scope, application label, four version parts, country and suffix. Parts not
  // given count as 0, so {2024} reads 2024.0.0.0.
  EXPECT_EQ(Instances()->GetNom(), "Local\\Administration Serveur BREVANE2024.1.0.0FRLOCAL");
  EXPECT_EQ(Instances(true, {2024}, ITALIE, "DISTANT")->GetNom(), "Global\\Administration Serveur BREVANE2024.0.0.0ITDISTANT");
  // Windows gives registered window messages numbers from 0xC000 up.
  EXPECT_GE(Instances()->GetMessage(), 0xC000u);
  EXPECT_NE(TGestionInstancesApplication::DossierCreneaux(true), TGestionInstancesApplication::DossierCreneaux(false));
}

TEST_F(GestionInstancesTest, CreneauxReservesSondesEtRefus)
{
  IPtr<TGestionInstancesApplication> LPremiere = Instances(), LDeuxieme = Instances(), LTroisieme = Instances();
  EXPECT_FALSE(LPremiere->EstLancee(2));
  // The probe holds nothing: the first copy still gets slot 1.
  std::string LTexte;
  EXPECT_TRUE(LPremiere->VerifierLancement(2, LTexte, true));
  EXPECT_EQ(LTexte, "");
  EXPECT_TRUE(LDeuxieme->Reserver(2));
  // The lock file is the slot name without its scope prefix, followed by the slot number; 2 shows
  // that the first copy holds slot 1.
  EXPECT_TRUE(std::filesystem::exists(TGestionInstancesApplication::DossierCreneaux(false) +
                                      "/Administration Serveur BREVANE2024.1.0.0FRLOCAL2.verrou"));
  // Both slots are taken, so a third copy is refused. A limit of 1 has its own wording.
  EXPECT_FALSE(LTroisieme->VerifierLancement(2, LTexte, false));
  EXPECT_EQ(LTexte, "Cette application ne peut être lancée que 2 fois sur ce poste.");
  EXPECT_FALSE(LTroisieme->VerifierLancement(1, LTexte, false));
  EXPECT_EQ(LTexte, "Cette application ne peut être lancée qu'une seule fois sur ce poste.");
  EXPECT_TRUE(LTroisieme->EstLancee(2));

  // Another version, country or scope is another application.
  EXPECT_TRUE(Instances(false, {2024, 2})->Reserver(1));
  EXPECT_TRUE(Instances(false, {2024, 1}, ITALIE)->Reserver(1));
  EXPECT_TRUE(Instances(true)->Reserver(1));

  // A slot goes with its holder.
  LPremiere = nullptr;
  // The same limit of 2 refused this copy earlier; it succeeds now because dropping the first
  // object freed its slot.
  EXPECT_TRUE(LTroisieme->Reserver(2));
}

TEST_F(GestionInstancesTest, ReveilDeLaCopieLancee)
{
  IPtr<TGestionInstancesApplication> LLancee = Instances();
  ASSERT_TRUE(LLancee->Reserver(1));
  ASSERT_GE(LLancee->DescripteurReveil(), 0);
  EXPECT_TRUE(LLancee->LireReveils().empty());
  std::string LTexte;
  // The refused start has signalling on, so it must also wake the copy that holds the slot.
  EXPECT_FALSE(Instances()->VerifierLancement(1, LTexte, true));
  pollfd LAttente{LLancee->DescripteurReveil(), POLLIN, 0};
  // Waits up to two seconds for the signal, since reading straight away could find nothing.
  ASSERT_EQ(::poll(&LAttente, 1, 2000), 1);
  // The wake-up carries the session of the process that tried to start, here this same process.
  // Reading also empties the queue, which the last check depends on.
  EXPECT_EQ(LLancee->LireReveils(), (std::vector<uint32_t>{IdentifiantSessionProcessus()}));
  // Without signalling nothing is sent.
  EXPECT_FALSE(Instances()->VerifierLancement(1, LTexte, false));
  EXPECT_TRUE(LLancee->LireReveils().empty());
}
}  // namespace
