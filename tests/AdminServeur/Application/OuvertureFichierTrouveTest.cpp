/*
 * Follows a file found by the user from its path to its opening on a managed server. The extension
 * decides between loading a database and opening an archive, the path is completed, and the action
 * queues a job that does the opening later. The fixture gives a test server a file service that
 * records the names it is asked to load, so a test proves an opening by reading that record. The
 * job must also cope with a server that disappears before it runs. A separate test checks that a
 * stop for an update ends the console.
 */
#include "AdminServeur/Application/OuvertureFichierTrouve.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "AdminServeur/Serveurs/AbonneClientSvcMajServeurAdministre.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

namespace
{
// Records the names passed to ChargerBase and does nothing else, so FCharges shows both which
// files were loaded and in what order.
class TChargementsEssai : public TObjetInterfacable, public IServiceASFichierBase
{
  VN_CLASSE(TChargementsEssai, TObjetInterfacable, IServiceASFichierBase)
public:
  void GetInfos(TypeInfosBaseChargee&, TypeInfosDernieresBasesOuvertesAS&) override {}
  void ChargerBase(const std::string& ANom, const std::string&, bool, bool, std::string&) override { FCharges.push_back(ANom); }
  void FermerBase() override {}
  void EnregistrerBase() override {}
  void EnregistrerBaseSous(const std::string&) override {}
  std::vector<uint8_t> CreerCopieDeLaBase() override { return {}; }
  void SetMaxDernieresBasesOuvertesVisibles(int32_t) override {}
  void DechiffrerArchiveBase(const std::string&, const std::string&) override {}
  std::vector<std::string> FCharges;
};

class TFournisseurEssai : public TObjetInterfacable, public IFournisseurInfosFichier
{
  VN_CLASSE(TFournisseurEssai, TObjetInterfacable, IFournisseurInfosFichier)
public:
  std::string GetExtension() override { return ".bvn"; }
  TypeDefinitionsFiltre GetDefinitionsFiltre(bool) override { return {}; }
  TypeFichiersAnnexesArchives GetFichiersAnnexesArchives() override { return {}; }
  TypeFichiersAnnexesArchives GetFichiersAnnexesArchivesLocales() override { return {}; }
};

class OuvertureFichierTrouveTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    // The cast picks the service's own interface before the conversion to IInterface, so that the
    // pointer stored under that IID is the one belonging to this service.
    FServeur->FServices[IServiceASFichierBase::IID] = IPtr<IInterface>(static_cast<IServiceASFichierBase*>(FService.get()));
    Creer<TGestionASFichierBase>(FServeur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurEssai>()));
  }
  void TearDown() override
  {
    FServeur = nullptr;
    FTraitements->Vider();
  }
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TChargementsEssai> FService{Creer<TChargementsEssai>()};
  IPtr<TServeurEssai> FServeur;
};
}  // namespace

TEST_F(OuvertureFichierTrouveTest, LExtensionChoisitEntreArchiveEtBase)
{
  // The final "s" matters: .sauvs and .archs are archives, .sauv and .arch are not. Case is
  // ignored, as BASE.ZIP shows, and "/d.zip/base" shows that a folder's extension does not count.
  const std::pair<const char*, bool> CCas[] = {{"/d/base.sauvs", true}, {"/d/BASE.ZIP", true},   {"/d/base.archs", true},
                                               {"/d/base.bvn", false},  {"/d/base.sauv", false}, {"/d/base.bak", false},
                                               {"/d/base.arch", false}, {"/d.zip/base", false}};
  for (auto [LChemin, LArchive] : CCas)
    EXPECT_EQ(OuvrirCommeArchive(LChemin), LArchive) << LChemin;

  // base.bvn and base.sauv are loaded as databases; base.sauvs and BASE.ZIP go to the archive
  // opening, which asks a chooser first (none here) and loads nothing.
  for (const char* LChemin : {"/d/base.bvn", "/d/base.sauv", "/d/base.sauvs", "/d/BASE.ZIP"}) {
    IPtr<TTraitementOuvertureBase> LJob = Creer<TTraitementOuvertureBase>(LChemin, FServeur.get(), nullptr);
    EXPECT_EQ(LJob->GetEtat(false), etdExecuter);
    // Executer returns true for the archives too, although they load nothing: it tells that the
    // job is finished, not that a file was opened.
    EXPECT_TRUE(LJob->Executer());
  }
  EXPECT_EQ(FService->FCharges, (std::vector<std::string>{"/d/base.bvn", "/d/base.sauv"}));
}

TEST_F(OuvertureFichierTrouveTest, LeCheminDuPosteEstCompletCeluiDuServeurResteTel)
{
  // A network path, \\serveur\partage\b.bvn once the escapes are read, comes back untouched.
  EXPECT_EQ(CheminComplet("\\\\serveur\\partage\\b.bvn"), "\\\\serveur\\partage\\b.bvn");
  EXPECT_EQ(CheminComplet("/d/x/../b.bvn"), "/d/b.bvn");
  // A bare name is completed from the current folder of the process, so the expected value is
  // computed and not written out.
  EXPECT_EQ(CheminComplet("b.bvn"), (std::filesystem::current_path() / "b.bvn").lexically_normal().string());
}

TEST_F(OuvertureFichierTrouveTest, LActionMetLeTravailEnAttenteEtUnServeurDisparuLeTermineSurFaux)
{
  IPtr<IActionFichierTrouve> LAction(Creer<TGestionOuvertureFichierTrouveAdminServeur>(FServeur.get()));
  // The queue is registered just for the call to the action and removed right after, so that later
  // tests do not find this fixture's double.
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionTraitementDiffere::IID},
                                                      IPtr<IInterface>(static_cast<IGestionTraitementDiffere*>(FTraitements.get())));
  EXPECT_TRUE(LAction->ExecuterAction("/d/b.bvn"));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
  // An assertion that stops the test, since the first idle job is read below.
  ASSERT_EQ(FTraitements->FIdle.size(), 1u);
  EXPECT_TRUE(FTraitements->FBouclePrincipale.empty());
  // The action is released while its job is still waiting; the job must not need it.
  LAction = nullptr;

  // The server leaves while the job waits: the job is dropped, and run anyway it opens nothing.
  IPtr<TTraitementOuvertureBase> LJob(static_cast<TTraitementOuvertureBase*>(FTraitements->FIdle[0].get()));
  // LJob keeps its own reference, so the job outlives the emptied queue and can still be
  // questioned.
  FTraitements->Vider();
  FServeur = nullptr;
  // The job does not keep the server alive: once the fixture lets go of it, the job sees null. It
  // then asks to be abandoned, and if run all the same it returns true, for finished, with a false
  // result.
  EXPECT_EQ(LJob->GetServeur(), nullptr);
  EXPECT_EQ(LJob->GetEtat(false), etdAbandonner);
  EXPECT_TRUE(LJob->Executer());
  EXPECT_FALSE(LJob->GetResultat());
  EXPECT_TRUE(FService->FCharges.empty());
}

TEST(AbonneClientSvcMajServeurAdministre, UnArretPourMiseAJourTermineLaConsole)
{
  ASSERT_NE(Application, nullptr);
  IPtr<IAbonneClientSvcMaj> LAbonne(Creer<TAbonneClientSvcMajServeurAdministre>());
  // Neither the announcement of an update nor its cancellation may end the console; only the stop
  // itself does.
  LAbonne->SurMajProgrammee(PVN_BREVANE, GAI_AdminServeurDonnees, {2024, 1}, 60, ndmDelaiCourt);
  LAbonne->SurMajAnnulee();
  EXPECT_FALSE(Application->Terminated());
  LAbonne->SurArretPourMaj();
  // The end is asked as a quit message, which the loop reads.
  Application->ProcessMessages();
  EXPECT_TRUE(Application->Terminated());
  // Application is shared by the tests of this program, so its terminated state is cleared for
  // those that follow.
  Application->Reinitialiser();
}
