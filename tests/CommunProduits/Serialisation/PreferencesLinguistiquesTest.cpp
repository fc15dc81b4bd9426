// The language preferences carried with each remote call and the scope that runs the serving
// code in the caller's languages.
#include <gtest/gtest.h>

#include <thread>

#include "CommunProduits/Serialisation/GestionDonneesAnnexesComposee.h"
#include "tests/CommunProduits/Serialisation/OutilsSerialisation.h"

namespace
{
// The process-wide language list outlives a test, so it is emptied on both sides: a list set by
// one test cannot change what the next one writes.
class PreferencesLinguistiques : public ::testing::Test
{
protected:
  void SetUp() override { DefinirLanguesPrefereesProcessus({}); }
  void TearDown() override { DefinirLanguesPrefereesProcessus({}); }

  IPtr<IGestionDonneesAnnexes> Gestion{Creer<TGestionDonneesAnnexesPreferencesLinguistiques>()};

  TBytes Ecrire(int32_t AOptions)
  {
    return EcrireBinaire([&](TBinaryFormatter& F) { Gestion->EcrireDonneesAnnexes(F.CommeFormatter(), AOptions); });
  }
  // Returns null when the manager creates no transaction. AReste, if given, receives the number of
  // bytes left unread; it keeps its old value when the reading throws.
  IPtr<ITransactionBackendServices> Lire(const TBytes& AOctets, int32_t AOptions, int64_t* AReste = nullptr)
  {
    TLecteurBinaire LLecteur(AOctets);
    IPtr<ITransactionBackendServices> LTransaction;
    Gestion->LireDonneesAnnexes(LTransaction, LLecteur.Formateur.CommeFormatter(), AOptions);
    if (AReste)
      *AReste = LLecteur.Reste();
    return LTransaction;
  }
};

// A null transaction and one of another class both give 9999, a list that no test expects, so the
// comparison fails without a null pointer being followed.
TypeLangues LanguesDe(const IPtr<ITransactionBackendServices>& ATransaction)
{
  auto* LTransaction = dynamic_cast<TTransactionBackendServicesPreferencesLinguistiques*>(ATransaction.get());
  return LTransaction ? LTransaction->GetLangues() : TypeLangues{9999};
}
}  // namespace

TEST_F(PreferencesLinguistiques, ListeFusionneeDuThreadAppelantAllerEtRetour)
{
  DefinirLanguesPrefereesProcessus({1033});
  const TypeLangues LAttendues = LanguesPrefereesThreadAvecReplis();
  // With only one language the test could not tell the merged list from the plain one that was
  // set; 1033 brings its fallback 9 behind it.
  ASSERT_GE(LAttendues.size(), 2u);
  const TBytes LOctets = Ecrire(0);
  int64_t LReste = -1;
  EXPECT_EQ(LanguesDe(Lire(LOctets, 0, &LReste)), LAttendues);
  EXPECT_EQ(LReste, 0);
  // A count, then 16 bits each.
  TLecteurBinaire LLecteur(LOctets);
  EXPECT_EQ(LLecteur.Formateur.LireCompte(), static_cast<int32_t>(LAttendues.size()));
  EXPECT_EQ(LLecteur.Formateur.LireWord(), 1033);
  EXPECT_EQ(LLecteur.Formateur.LireWord(), 9);
}

TEST_F(PreferencesLinguistiques, OptionSansPreferencesNEcritRienEtNeLitAucuneTransaction)
{
  // The flag must count whatever other bits come with it: -1 has all of them set, so a test for
  // equality would miss it.
  for (int32_t LOptions : {OptionSansPreferencesLinguistiques, OptionSansPreferencesLinguistiques | 0x100, -1}) {
    EXPECT_TRUE(Ecrire(LOptions).empty());
    int64_t LReste = -1;
    const TBytes LAutre = EcrireBinaire([](TBinaryFormatter& F) { F.EcrireCompte(1); });
    EXPECT_EQ(Lire(LAutre, LOptions, &LReste), nullptr);
    EXPECT_EQ(LReste, static_cast<int64_t>(LAutre.size()));  // the next member's bytes stay unread
  }
}

TEST_F(PreferencesLinguistiques, CompteNonCroyable)
{
  // Five languages need 10 bytes and only 4 follow. For 0x7FFFFFFF, twice the count no longer fits
  // in a signed 32-bit integer.
  struct
  {
    const char* Nom;
    int32_t Compte;
    int NombreEcrits;
  } LCas[] = {{"négatif", -1, 0}, {"plus grand que le reste", 5, 2}, {"énorme", 0x7FFFFFFF, 0}};
  for (const auto& L : LCas) {
    SCOPED_TRACE(L.Nom);
    const TBytes LOctets = EcrireBinaire([&](TBinaryFormatter& F) {
      F.EcrireCompte(L.Compte);
      for (int i = 0; i < L.NombreEcrits; ++i)
        F.EcrireWord(1036);
    });
    EXPECT_THROW(Lire(LOctets, 0), Exception);
  }
  // A frame that announces more than it holds: the count passes, the reading stops at the end
  // without allocating what was announced.
  const TBytes LOctets = EcrireBinaire([](TBinaryFormatter& F) {
    // 0x10000000 languages of 2 bytes make 512 MiB, under the 1 GiB announced, so the count is
    // accepted although a single language follows it.
    F.EcrireCompte(0x10000000);
    F.EcrireWord(1036);
  });
  TFluxAnnonce LFlux(LOctets, int64_t(1) << 30);
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  size_t LPlusGrande = PlusGrandeAllocationPendant([&] {
    IPtr<ITransactionBackendServices> LTransaction;
    EXPECT_THROW(Gestion->LireDonneesAnnexes(LTransaction, LFormateur.CommeFormatter(), 0), Exception);
  });
  // Reserving room for the whole count up front would show as 512 MiB against this limit of 1 MiB.
  // Where the helper returns 0, only the exception above is being checked.
  EXPECT_LT(LPlusGrande, size_t(1) << 20);
}

TEST_F(PreferencesLinguistiques, TransactionRemetLaListeDuThreadServeur)
{
  DefinirLanguesPrefereesThread({0x0C0A, 10});
  IPtr<ITransactionBackendServices> LTransaction(Creer<TTransactionBackendServicesPreferencesLinguistiques>(TypeLangues{1033, 9}));
  // The same transaction runs twice, so the thread's list must be put back on the second round
  // too, after a failure as after a success.
  for (bool LSucces : {true, false}) {
    LTransaction->Commencer(nullptr);
    EXPECT_EQ(LanguesPrefereesThread(), (TypeLangues{1033, 9}));
    EXPECT_EQ(LanguesPrefereesThreadAvecReplis().front(), 1033);
    LTransaction->Terminer(LSucces);
    EXPECT_EQ(LanguesPrefereesThread(), (TypeLangues{0x0C0A, 10}));
  }
  // Only the serving thread runs in the caller's languages.
  LTransaction->Commencer(nullptr);
  // The join comes before Terminer, so the other thread looks while the transaction is still open.
  // Starting from {1} shows that the empty list really came from that thread.
  TypeLangues LAutre{1};
  std::thread([&] { LAutre = LanguesPrefereesThread(); }).join();
  LTransaction->Terminer(true);
  EXPECT_EQ(LAutre, TypeLangues{});
}

TEST_F(PreferencesLinguistiques, MembreDUneGestionComposee)
{
  DefinirLanguesPrefereesProcessus({1036});
  IPtr<TGestionDonneesAnnexesComposee> LComposee(Creer<TGestionDonneesAnnexesComposee>());
  LComposee->Ajouter(Gestion);
  IPtr<IGestionDonneesAnnexes> LGestion(static_cast<IGestionDonneesAnnexes*>(LComposee.get()));
  const TBytes LOctets = EcrireBinaire([&](TBinaryFormatter& F) { LGestion->EcrireDonneesAnnexes(F.CommeFormatter(), 0); });
  TLecteurBinaire LLecteur(LOctets);
  IPtr<ITransactionBackendServices> LTransaction;
  LGestion->LireDonneesAnnexes(LTransaction, LLecteur.Formateur.CommeFormatter(), 0);
  // LanguesDe recognises only the language transaction class, so with a single member the composed
  // manager must hand back that member's transaction itself, not a wrapper of another class.
  EXPECT_EQ(LanguesDe(LTransaction), LanguesPrefereesThreadAvecReplis());
  // The manager travels as a declared class.
  IPtr<IInterface> LRelu;
  TLecteurBinaire LObjet(EcrireBinaire([&](TBinaryFormatter& F) { F.EcrireObjetInterface(Gestion.get(), Tout()); }));
  LObjet.Formateur.LireObjetInterface(LRelu, Tout());
  EXPECT_NE(Interroger<IGestionDonneesAnnexes>(LRelu), nullptr);
}
