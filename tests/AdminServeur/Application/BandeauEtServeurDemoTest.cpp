// The data-server banner over the demonstration server in a process of its own: it shows the
// server's database name and state, its recent-databases menus list the bases that the server
// opened last, and a base chosen there is opened on the server. Run in a child process: the
// services loop that carries the connection is stopped for the rest of a process by the
// application-loop tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AdminServeur/Application/FrameBandeauServeurHalvec.h"
#include "AdminServeur/Application/GestionMenuDernieresBasesOuvertes.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "Plateforme/Vcl/Menus.h"
#include "tests/AdminServeur/Application/BandeauServeurDemoEssai.h"
#include "tests/AdminServeur/Serveurs/ServeurLoginEssai.h"

namespace
{
class TScenarioReouverture : public TScenarioBandeauServeurDemo
{
public:
  void Jouer();
};

void TScenarioReouverture::Jouer()
{
  TGestionASFichierBase* LFichiers = ConnecterEtCreerAdaptateurs();
  ASSERT_NE(nullptr, LFichiers);

  // The server's recent bases: two copies opened, then its own base again.
  const std::string LDemonstration = Base("Demonstration.vnb");
  const std::string LPremiere = CopieBaseDemo("Premiere.bvn");
  const std::string LSeconde = CopieBaseDemo("Seconde.bvn");
  for (const std::string& LNom : {LPremiere, LSeconde, LDemonstration}) {
    LFichiers->FermerBase();
    ASSERT_TRUE(LFichiers->OuvrirFichierBase(LNom, false)) << LNom;
  }

  // The banner bound as the main window binds it, its reopen command under "Fichier".
  auto* LBandeau = Creer<TFrameBandeauServeurDonneesHlv>(FFiche);
  auto* LReouvrir = Creer<TMenuItem>(FMenu);
  LReouvrir->SetAction(LBandeau->ActionReouvrirBase);
  FFichier->Add(LReouvrir);
  LBandeau->LierServeur(Serveur.get());
  LBandeau->LierMenuPrincipal(FMenu);
  LBandeau->SetParent(FFiche);
  ASSERT_EQ(LBandeau->MenuReouvrir(), LReouvrir);
  ASSERT_NE(LBandeau->GestionMenuDernieresBases(), nullptr);
  LBandeau->ActualiserEtat();

  // Its database name and state: the demonstration's communication is active, its base loaded
  // and published, hence in service.
  const TypeEtatBandeauServeur LEtatBandeau = LBandeau->EtatServeur();
  EXPECT_TRUE(LEtatBandeau.Connecte);
  EXPECT_TRUE(LEtatBandeau.CommunicationActive);
  EXPECT_TRUE(LEtatBandeau.BaseChargee);
  EXPECT_TRUE(LEtatBandeau.Publie);
  EXPECT_EQ(LBandeau->LabelNomBase()->GetCaption(), LDemonstration);
  EXPECT_TRUE(LBandeau->LabelEtat()->GetVisible());
  EXPECT_FALSE(LBandeau->LabelEtatEcoute()->GetVisible());
  EXPECT_EQ(LBandeau->LabelEtat()->GetCaption(), "Serveur en service");
  // Out of service on the server (its base closed there), the banner says it is stopped.
  LFichiers->FermerBase();
  LBandeau->ActualiserEtat();
  EXPECT_EQ(LBandeau->LabelEtat()->GetCaption(), "Serveur arrêté");
  EXPECT_EQ(LBandeau->LabelNomBase()->GetCaption(), "");

  // Its recent-databases menus: the server's list, most recent first, dated by the files.
  const std::vector<std::string> LAttendues{LDemonstration, LSeconde, LPremiere};
  for (TMenuItem* LMenu : {LReouvrir, LBandeau->PopupReouvrir()->Items()}) {
    ASSERT_EQ(LMenu->Count(), 5);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(LMenu->Items(i)->GetCaption(), DateCourteFichier(LAttendues[i]) + ": " + LAttendues[i]);
      EXPECT_TRUE(LMenu->Items(i)->GetVisible());
    }
    EXPECT_TRUE(LMenu->Items(3)->IsLine());
    EXPECT_EQ(LMenu->Items(4)->GetCaption(), "Paramétrage...");
  }

  // The last of them chosen from the banner's pop-up: the server closes its base and opens it,
  // and the banner and its menus follow.
  LBandeau->PopupReouvrir()->Items()->Items(2)->Click();
  EXPECT_EQ(LFichiers->GetInfosBaseChargee().NomFichier, LPremiere);
  const nlohmann::json LRecentes = nlohmann::json::parse(std::ifstream(Demo->Dossier() + "/BasesRecentes.json"));
  EXPECT_EQ(LRecentes.at("bases"), nlohmann::json::array({LPremiere, LDemonstration, LSeconde}));
  LBandeau->ActualiserEtat();
  EXPECT_EQ(LBandeau->LabelNomBase()->GetCaption(), LPremiere);
  ASSERT_EQ(LReouvrir->Count(), 5);
  EXPECT_EQ(LReouvrir->Items(0)->GetCaption(), DateCourteFichier(LPremiere) + ": " + LPremiere);

  // Refused unlock: the chosen base is not opened.
  Serveur->FDeverrouillage = false;
  LBandeau->PopupReouvrir()->Items()->Items(1)->Click();
  LFichiers->Actualiser();
  EXPECT_EQ(LFichiers->GetInfosBaseChargee().NomFichier, LPremiere);
  LBandeau->Free();
}

TEST(BandeauEtServeurDemoDeathTest, LeBandeauMontreLaBaseDuServeurEtEnRouvreUneRecente)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioReouverture LScenario;
    LScenario.Jouer();
  });
}

// The banner's state is read as soon as the console logs in, at the first connection and after a
// reconnection, without waiting for the ten-second refresh (the test clock stands still): nothing
// can be read over the channel before the session.
class TServeurBandeauLogin : public TServeurLoginEssai
{
  VN_CLASSE(TServeurBandeauLogin, TServeurLoginEssai)
public:
  using TServeurLoginEssai::TServeurLoginEssai;
  TypeEtatMiseEnService GetEtatMiseEnService() override
  {
    TGestionASFichierBase* LBase = Get_<TGestionASFichierBase>();
    return EtatMiseEnServiceServeurHalvec(*this, LBase && LBase->BaseChargee());
  }
};

void EtatLuALaConnexion()
{
  Application->Reinitialiser();
  AttenteConsoleDeTest();
  DefinirClePartageeCommunication(CleCommunicationEssai());
  DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
  THorlogeEssai LHorloge;
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  IPtr<TVerrouillageServeursEssai> LVerrou(Creer<TVerrouillageServeursEssai>());
  IPtr<TClientMajEssai> LClient(Creer<TClientMajEssai>());
  auto LDemo = std::make_unique<TServeurDemoLance>();
  TypeVersion LVersion;
  ASSERT_TRUE(VersionServeurDemo(*LDemo, LVersion));
  IPtr<TServeurBandeauLogin> LServeur(Creer<TServeurBandeauLogin>(
    FabriqueVersServeurDemo(*LDemo, true), false, "",
    IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(LVerrou.get())),
    IPtr<IGestionTraitementDiffere>(LTraitements.get()), ApplicationAdministrationEssai(LVersion),
    IPtr<IClientSvcMajSecondaire>(LClient.get()), true, "Icone", "Icone64", GAI_ServeurDonnees, AttenteConsoleDeTestInterface(), nullptr));
  // The adapters exist before the connection, as a family server makes them.
  (void)Creer<TGestionASFichierBase>(LServeur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>()));
  (void)Creer<TGestionASConfCommunication>(LServeur.get(), "Changement de port");
  (void)Creer<TGestionASPublicationData>(LServeur.get());
  auto* LFiche = Creer<TForm>(Application);
  Application->SetMainForm(LFiche);
  LFiche->Show();
  auto* LBandeau = Creer<TFrameBandeauServeurDonneesHlv>(LFiche);
  LBandeau->LierServeur(LServeur.get());
  LBandeau->SetParent(LFiche);
  const std::string CMotDePasse = "Secret 42 x";

  for (const char* LEtape : {"connection", "reconnection"}) {
    SCOPED_TRACE(LEtape);
    ASSERT_TRUE(PomperJusqua(
      [&] {
        LTraitements->Traiter();
        return LServeur->EstConnecteAuServeur();
      },
      20000))
      << LServeur->GetDerniereErreur();
    ASSERT_TRUE(LServeur->GetVerrouille());
    if (std::string(LEtape) == "connection")
      LServeur->FCreations.push_back({true, "Durand", "Marie", "admin", CMotDePasse});
    else
      LServeur->FSaisies = {{"admin", CMotDePasse}};
    ASSERT_TRUE(LServeur->Deverrouiller());
    EXPECT_TRUE(PomperJusqua(
      [&] {
        LTraitements->Traiter();
        return LBandeau->LabelEtat()->GetCaption() == "Serveur en service";
      },
      5000))
      << LBandeau->LabelEtat()->GetCaption();
    EXPECT_EQ(LBandeau->LabelNomBase()->GetCaption(), (std::filesystem::path(LDemo->Dossier()) / "Bases" / "Demonstration.vnb").string());
    if (std::string(LEtape) == "reconnection")
      break;
    // Stopped and started again: the console reconnects at its next try, locked.
    (void)LDemo->Arreter();
    ASSERT_TRUE(PomperJusqua([&] { return !LServeur->EstConnecteAuServeur(); }, 20000));
    EXPECT_EQ(LBandeau->LabelEtat()->GetCaption(), "Serveur inaccessible");
    LDemo->Redemarrer();
    LHorloge.Avancer(CDelaiReconnexionServeurAdministre);
    (void)LServeur->GetServiceReconnexion()->Executer();
  }
  LBandeau->Free();
  Application->SetMainForm(nullptr);
  LFiche->Free();
  Application->ProcessMessages();
  LServeur = nullptr;
  LTraitements->Vider();
}

TEST(BandeauEtServeurDemoDeathTest, LEtatEstLuDesLaConnexionDeLUtilisateur)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { EtatLuALaConnexion(); });
}
}  // namespace
