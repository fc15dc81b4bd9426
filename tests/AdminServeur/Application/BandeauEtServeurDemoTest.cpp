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
}  // namespace
