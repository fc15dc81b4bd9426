// The update settings screen over the console's interactive client and the stand-in update
// service in a process of its own: the connection shown, an hour changed and read back by a new
// client, a search that finds the service's newer version, and the service's journal, whose
// entries the console words again from the update service's events.
#include <unistd.h>

#include "AdminServeur/Machine/FrameConfigMaj.h"
#include "AdminServeur/Machine/ImplClientBasNiveauSvcMajGraphique.h"
#include "AdminServeur/Machine/ImplClientSvcMajGraphique.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Journal/Ecrans/FrameJournalDesEvenements.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "Plateforme/Registre/Registre.h"
#include "tests/AdminServeur/Machine/FrameConfigMajEssai.h"
#include "tests/Commun/AttendreQue.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/LancementServiceMiseAJourDemo.h"

namespace
{
using namespace config_admin_essai;
using namespace config_maj_essai;

// Runs the settings frame against an update service in another process. Connecter builds a client
// on a settings file under FRacine and waits for its connection, Ouvrir puts a fresh frame on that
// client, and Arreter drops the client and its persistence. A second Connecter therefore has only
// what was stored outside the client to start from, which is how the test shows that an hour was
// kept. The frame is given the client, so it is freed before the client is stopped.
class FrameConfigMajServiceTest : public ConfigAdminWindowsEssai
{
protected:
  void SetUp() override
  {
    ConfigAdminWindowsEssai::SetUp();
    TClefRegistre LClef;
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefServiceMiseAJour, LClef), ERROR_SUCCESS);
    // The effective user id of the test process, as decimal text; it is in place before the test
    // body launches the service.
    ASSERT_EQ(LClef.EcrireChaine("Compte", std::to_string(geteuid())), ERROR_SUCCESS);
    DefinirClePartageeCommunication(CleCommunicationEssai());
  }
  void TearDown() override
  {
    if (FFrameMaj)
      FFrameMaj->Free();
    FFrameMaj = nullptr;
    Arreter();
    ConfigAdminWindowsEssai::TearDown();
  }
  // The console's client over its settings file, connected.
  void Connecter()
  {
    Persistance =
      IPtr<IPersistanceParametresApplicatif>(TPersistanceParametresApplicatif::CreateAvecVersion(FRacine + "/config.xcfg", "2025.1").get());
    IPtr<IInformationApplication> LInfo(
      TInformationApplication::CreateExecutableCourant("Brevane", PVN_BREVANE, GAI_AdminServeurDonnees, FRANCE, seAucune));
    // The 1320 minutes given here are 22h00, the hour the first opening shows. The second
    // Connecter passes 1320 again, so reading 390 afterwards proves that the stored hour wins over
    // this one.
    IPtr<IClientBasNiveauSvcMaj> LBasNiveau(
      Creer<TClientBasNiveauSvcMajGraphique>(LInfo, AttenteConsoleDeTestInterface(), Persistance, nullptr,
                                             TypeParamClientSvcMaj{{osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion}, 1320, false}));
    Client = IPtr<IClientSvcMaj>(Creer<TClientSvcMajGraphique>(LBasNiveau));
    Client->Demarrer();
    // Demarrer may return before the connection is up, so this waits up to 10 seconds and passes a
    // callback that runs the application's idle work.
    ASSERT_TRUE(::AttendreQue([&] { return Client->GetConnecte(); }, 10000, [] { TServicesApplication::Invoquer(dsiIdle); }));
  }
  void Arreter()
  {
    if (Client)
      Client->Arreter();
    Client = nullptr;
    Persistance = nullptr;
  }
  TFrameConfigMaj* Ouvrir()
  {
    if (FFrameMaj)
      FFrameMaj->Free();
    {
      // The keys are held only while the constructor runs, and this scope releases them before the
      // client is assigned. They select the advanced layout, the one that shows the "est connecté"
      // text; the simple layout hides it when all is well.
      TShiftCtrlTenus LTenus;
      FFrameMaj = Creer<TFrameConfigMaj>(FFiche);
    }
    FFrameMaj->SetParent(FFiche);
    FFrameMaj->AffecterClient(Client);
    return FFrameMaj;
  }

  IPtr<IPersistanceParametresApplicatif> Persistance;
  IPtr<IClientSvcMaj> Client;
  TFrameConfigMaj* FFrameMaj = nullptr;
};

TEST_F(FrameConfigMajServiceTest, TheScreenShowsTheServiceKeepsTheHourAndFindsTheNewerVersion)
{
  TServiceMiseAJourDemoLance LService(nlohmann::json{{"derniereVersion", "2026.1.0.0"}});
  Connecter();
  TFrameConfigMaj* F = Ouvrir();
  const std::string LNom = Client->GetInformationApplication()->GetNomAffichage();
  EXPECT_EQ(F->LabelConnecte()->GetCaption(), LNom + " est connecté au service de mise à jour.");
  EXPECT_TRUE(F->btnRechercherMaj()->GetEnabled());
  EXPECT_EQ(F->edHeureMaj()->GetCaption(), "22h00");

  // 6.5 / 24 is 6h30 as a fraction of a day, stored as 6 * 60 + 30 = 390 minutes.
  F->ValiderHeureMaj("06h30", 6.5 / 24);
  F->Free();
  // Cleared at once, because Ouvrir and TearDown both free whatever this pointer still holds.
  FFrameMaj = nullptr;
  Arreter();
  Connecter();
  F = Ouvrir();
  EXPECT_EQ(Client->GetParam().HeureMaj, 390);
  EXPECT_EQ(F->edHeureMaj()->GetCaption(), "06h30");

  Messages->Reponse = mrNo;  // the download offered is declined
  F->btnRechercherMaj()->Click();
  EXPECT_EQ(Client->GetMeilleureVersion(), (TypeVersion{2026, 1, 0, 0})) << Client->GetMeilleureVersion().EnChaine();
  EXPECT_EQ(Messages->Textes.size(), 1u);
  EXPECT_NE(F->LabelMeilleureVersion()->GetCaption().find("Il existe une mise à jour plus récente"), std::string::npos);

  // The journal as its button shows it: what the service did, in French, each entry re-created
  // from the event that the service wrote.
  std::vector<std::string> LLignes;
  // Registered before the click, since btnJournal opens a modal dialog and the rows can only be
  // read while it is open. Ranks run from 1 to the row count inclusive, and cumulative rows are
  // left out so that the total can be compared with the raw events.
  PendantDialogueModal<TFicheModaleJournalEvenements>([&](TFicheModaleJournalEvenements* f) {
    TTableAffEvenement* t = f->Frame()->Table();
    for (int32_t i = 1; i <= t->GetNombreLignes(); ++i)
      if (TypeAffEvenement L; t->Lire(t->GetNumeroArticleAuRang(i), L) && !L.FEstUnCumul)
        LLignes.push_back(L.Msg);
  });
  F->btnJournal()->Click();
  const std::string LTout = ::testing::PrintToString(LLignes);
  // Compares endings only, so whatever precedes the expected words is free. The size test comes
  // first because the unsigned subtraction would wrap on a shorter line.
  auto Ligne = [&](const std::string& AFin) {
    return std::any_of(LLignes.begin(), LLignes.end(), [&](const std::string& L) {
      return L.size() >= AFin.size() && L.compare(L.size() - AFin.size(), AFin.size(), AFin) == 0;
    });
  };
  EXPECT_TRUE(Ligne("Démarrage de Mise à jour automatique.")) << LTout;
  EXPECT_TRUE(Ligne(" – Mise à jour automatique : premier référencement.")) << LTout;
  EXPECT_TRUE(Ligne(" – Mise à jour automatique : mise à jour du référencement.")) << LTout;
  EXPECT_TRUE(Ligne(" – Activation de la mise à jour silencieuse à 6:30.")) << LTout;
  EXPECT_TRUE(Ligne(" – Vérification de la version disponible : version 2026.1.0.0.")) << LTout;
  TDocumentXml LPage = Client->GetDocumentJournal({"HIST"}, 0);
  ASSERT_TRUE(LPage);
  const std::vector<xmlNode*> LEvenements = SelectionnerXPath(LPage.Racine(), "/ROOT/EVENTS/EVENT");
  EXPECT_EQ(LEvenements.size(), LLignes.size());
  // rfind from position 0 can match only at the start, so this is a prefix test.
  for (xmlNode* E : LEvenements)
    EXPECT_EQ(ValeurAttribut(E, "metainfo").rfind("TEVENEMENT", 0), 0u) << ValeurAttribut(E, "metainfo");
}
}  // namespace
