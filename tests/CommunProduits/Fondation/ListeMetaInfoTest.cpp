/*
 * Exercises the registry of metadata records behind TSingletonMetaInfo: lookup by GUID, by name
 * and by class, the generation counter, and factories attached to a record as delegated
 * interfaces. The small classes declared first supply the ancestor chain, the name clash and the
 * destruction count that the cases need. Registry contents outlive a single call and are reached
 * through static methods, so the fixture finalises them after each test. Within a test the order
 * of calls matters, because a lookup by GUID or class may itself add records.
 */
#include <gtest/gtest.h>

#include <utility>

#include "CommunProduits/Fondation/Instanciateur.h"
#include "CommunProduits/Fondation/ListeMetaInfo.h"

namespace
{
class TRacineTest : public TObjetInterfacable
{
  VN_CLASSE(TRacineTest, TObjetInterfacable)
public:
  TRacineTest() = default;
};
class TFeuilleTest : public TRacineTest
{
  VN_CLASSE(TFeuilleTest, TRacineTest)
};

namespace Autre
{
// Same name as the class above, another class: another record under the same key.
class TFeuilleTest : public TObjetInterfacable
{
  VN_CLASSE(TFeuilleTest, TObjetInterfacable)
};
}  // namespace Autre

class TSansInterface : public TObject
{
  VN_CLASSE(TSansInterface, TObject)
public:
  TSansInterface() = default;
  // The destructor is the one place that counts, so a test can tell an object freed by the factory
  // from one that leaked.
  ~TSansInterface() override { ++Detruits; }
  static inline int Detruits = 0;
};

class TInstanciateurTest : public TCustomInstanciateur
{
  VN_CLASSE(TInstanciateurTest, TCustomInstanciateur)
public:
  using TCustomInstanciateur::TCustomInstanciateur;
  // A factory built with a null class yields nullptr instead of dereferencing it;
  // InstanciateurDelegue relies on this for its nil case.
  TObject* Instancier() override { return Classe() ? Classe()->Creer() : nullptr; }
};

// Builds distinct keys by writing n into the last byte of a fixed GUID: Guid(1) ends in 01,
// Guid(2) in 02. Just the low byte is kept, so n must stay within 0 to 255 or two keys coincide
// (256 gives the same GUID as 0).
TGUID Guid(int n)
{
  TGUID LGuid = TGUID::Depuis("{44444444-0000-0000-0000-000000000000}");
  LGuid.D4[7] = static_cast<uint8_t>(n);
  return LGuid;
}

class MetaInfoTest : public ::testing::Test
{
protected:
  // Without this, records and ambiguous names from one test would still be registered in the next
  // when both run in the same process.
  void TearDown() override { TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce); }
};
}  // namespace

TEST_F(MetaInfoTest, ParGuidLesNomsDuPremierEnregistrementRestent)
{
  IPtr<IMetaInfo> LPremier = TSingletonMetaInfo::GetMetaInfo(Guid(1), "IServiceTest", {"AncienNom"});
  // The GUID alone identifies the record. This call finds the existing one, so its differing name
  // is neither stored nor made searchable.
  IPtr<IMetaInfo> LSecond = TSingletonMetaInfo::GetMetaInfo(Guid(1), "AutreNom", {});
  EXPECT_EQ(LPremier.get(), LSecond.get());
  EXPECT_EQ(LSecond->GetNom(), "IServiceTest");
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("AutreNom"));
  // Both the main name and the former names given at registration are lookup keys, and letter case
  // is ignored.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("iservicetest").get(), LPremier.get());
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("ANCIENNOM").get(), LPremier.get());
  IPtr<ICacheGuid> LCache = Comme<ICacheGuid>(LPremier);
  EXPECT_EQ(LCache->GetGuid(), Guid(1));
  EXPECT_TRUE(LCache->GetGuidConnu());
}

TEST_F(MetaInfoTest, NomAmbiguDonneNil)
{
  TSingletonMetaInfo::GetMetaInfo(Guid(2), "Commun", {});
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom("Commun"));
  // Differs from the earlier name by case alone, so two GUIDs now share one key. The lookup then
  // answers nil rather than choosing one of them.
  TSingletonMetaInfo::GetMetaInfo(Guid(3), "commun", {});
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("COMMUN"));
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("inconnu"));
  // Case mapping is Unicode's, not ASCII's.
  TSingletonMetaInfo::GetMetaInfo(Guid(4), "Élève", {});
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom("élève"));
}

// Readers keep what they looked up while the generation stays: it moves with every record or
// delegate added and with the finalisation, and with nothing else.
TEST_F(MetaInfoTest, LaGenerationSuitLesChangementsDuRegistre)
{
  uint64_t LGeneration = TSingletonMetaInfo::Generation();
  // Each call compares with the previous reading and makes the current one the new baseline, so an
  // expectation covers just the steps since the last LChangee().
  auto LChangee = [&] {
    uint64_t LAvant = std::exchange(LGeneration, TSingletonMetaInfo::Generation());
    return LGeneration != LAvant;
  };
  IPtr<IMetaInfo> LRecord = TSingletonMetaInfo::GetMetaInfo(Guid(5), "Generation", {});
  EXPECT_TRUE(LChangee());
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("Generation"), LRecord);
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(Guid(5), "AutreNom", {}), LRecord);
  EXPECT_FALSE(LChangee());
  // The first request for a class creates its record and moves the generation; the identical
  // request below finds it and leaves the generation alone.
  TSingletonMetaInfo::GetMetaInfoClasse(&TRacineTest::ClasseStatique());
  EXPECT_TRUE(LChangee());
  TSingletonMetaInfo::GetMetaInfoClasse(&TRacineTest::ClasseStatique());
  EXPECT_FALSE(LChangee());

  IPtr<IAvecConteneur> LDelegue(Creer<TInstanciateurTest>(&TRacineTest::ClasseStatique()));
  EXPECT_TRUE(LRecord->AjouterInterfaceDeleguee(IInstanciateur::IID, LDelegue));
  EXPECT_TRUE(LChangee());
  // A second delegate for the same IID is refused, and a refusal is not a change of the registry.
  IPtr<IAvecConteneur> LSecond(Creer<TInstanciateurTest>(&TRacineTest::ClasseStatique()));
  EXPECT_FALSE(LRecord->AjouterInterfaceDeleguee(IInstanciateur::IID, LSecond));
  EXPECT_FALSE(LChangee());

  // The name as written finds its record until another one shares it.
  TSingletonMetaInfo::GetMetaInfo(Guid(6), "GENERATION", {});
  EXPECT_TRUE(LChangee());
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("Generation"));

  // TearDown finalises again after this, so finalisation has to accept an already emptied
  // registry.
  TClasseFinalisable::FinaliserTout(cfFinalisationPrecoce);
  EXPECT_TRUE(LChangee());
}

TEST_F(MetaInfoTest, ClassesEtAncetres)
{
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoClasse(nullptr));
  IPtr<IMetaInfoClasse> LFeuille = TSingletonMetaInfo::GetMetaInfoClasse(&TFeuilleTest::ClasseStatique());
  EXPECT_EQ(LFeuille->GetNom(), "TFEUILLETEST");
  EXPECT_EQ(LFeuille->GetClasse(), &TFeuilleTest::ClasseStatique());
  EXPECT_FALSE(Comme<ICacheGuid>(LFeuille)->GetGuidConnu());

  // The ancestors got their records on the way, up to TObject whose parent is nil.
  std::vector<std::string> LNoms;
  // The walk ends on the nil parent of TObject, which is also what keeps this loop finite.
  for (IPtr<IMetaInfoClasse> r = LFeuille; r; r = r->GetMetaInfoParent())
    LNoms.push_back(r->GetNom());
  EXPECT_EQ(LNoms, (std::vector<std::string>{"TFEUILLETEST", "TRACINETEST", "TOBJETINTERFACABLE", "TOBJECT"}));
  // Asking for an ancestor directly returns the very record created while the leaf was being
  // registered, not a second one.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(&TRacineTest::ClasseStatique()).get(), LFeuille->GetMetaInfoParent().get());
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(&TFeuilleTest::ClasseStatique()).get(), LFeuille.get());

  // A class record knows its own class's record.
  EXPECT_EQ(Comme<IAvecMetaInfoClasse>(LFeuille)->GetMetaInfoClasse()->GetClasse(), &TMetaInfoClasse::ClasseStatique());

  // Same name, other class: a distinct record under the same key, which becomes ambiguous.
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom("TFeuilleTest"));
  IPtr<IMetaInfoClasse> LAutre = TSingletonMetaInfo::GetMetaInfoClasse(&Autre::TFeuilleTest::ClasseStatique());
  EXPECT_NE(LAutre.get(), LFeuille.get());
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("TFeuilleTest"));
}

TEST_F(MetaInfoTest, InstanciateurDelegue)
{
  IPtr<IMetaInfoClasse> LRecord = TSingletonMetaInfo::GetMetaInfoClasse(&TRacineTest::ClasseStatique());
  IPtr<IInstanciateur> LInstanciateur(Creer<TInstanciateurTest>(&TRacineTest::ClasseStatique()));
  EXPECT_TRUE(LRecord->AjouterInterfaceDeleguee(IInstanciateur::IID, Comme<IAvecConteneur>(LInstanciateur)));
  // Gives up the test's own reference, so the factory found below is alive only because the record
  // holds it.
  LInstanciateur = nullptr;

  IPtr<IInstanciateur> LTrouve = Interroger<IInstanciateur>(LRecord);
  ASSERT_TRUE(LTrouve);
  IPtr<IInterface> LObjet = LTrouve->InstancierInterface();
  ASSERT_TRUE(LObjet);
  EXPECT_TRUE(Supports<IAvecConteneur>(LObjet));

  IPtr<IInstanciateur> LNil(Creer<TInstanciateurTest>(nullptr));
  EXPECT_FALSE(LNil->InstancierInterface());

  // An object that has no interface could be reached by nobody: it is freed, nil returned.
  IPtr<IInstanciateur> LSans(Creer<TInstanciateurTest>(&TSansInterface::ClasseStatique()));
  // The counter is static and shared by all instances, so it is reset just before the call whose
  // effect is measured.
  TSansInterface::Detruits = 0;
  EXPECT_FALSE(LSans->InstancierInterface());
  EXPECT_EQ(TSansInterface::Detruits, 1);
}
