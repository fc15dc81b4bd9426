// The publication page over the demonstration server, in a process of its own: a TCP port typed
// on the page while another console is connected asks the confirmation, then is taken; the page
// reads it back after a refresh, and the server keeps it across a restart. Run in a child
// process: the services loop that carries the connection is stopped for the rest of a process by
// the application-loop tests.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include "AdminServeur/Fenetre/FrameParametresPublicationServeurHalvec.h"
#include "AdminServeur/Serveurs/ErreursActivationDesactivationHlv.h"
#include "AdminServeur/Serveurs/GestionASConfCommunication.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
class TScenarioPublicationServeurDemo
{
public:
  TScenarioPublicationServeurDemo()
  {
    Application->Reinitialiser();
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    DeclarerClasse<EErreurArretMiseEnServiceClientsConnectesHlv>();
    Demo = std::make_unique<TServeurDemoLance>();
    FFiche = Creer<TForm>(Application);
    FFiche->SetBounds(0, 0, 800, 600);
    Application->SetMainForm(FFiche);
    FFiche->Show();
  }
  ~TScenarioPublicationServeurDemo()
  {
    Application->SetMainForm(nullptr);
    FFiche->Free();
    Application->ProcessMessages();
    for (IPtr<TServeurSignaleEssai>& S : Serveurs)
      S = nullptr;
    Traitements->Vider();
    Demo.reset();
  }
  // A console toward the server, logged in, with the family's communication adapter (owned by the
  // entity); nil with a failure when the connection does not come.
  TServeurSignaleEssai* Connecter(bool ATcp)
  {
    Serveurs.push_back(CreerServeurSignaleVersDemo(*Demo, ATcp, Verrouillage, Traitements, Client));
    TServeurSignaleEssai* LServeur = Serveurs.back().get();
    // A try that came before the server listened is made again at the next reconnection.
    int LTours = 0;
    const auto LConnecte = [&] {
      if (++LTours % 50 == 0) {
        Horloge.Avancer(CDelaiReconnexionServeurAdministre);
        (void)LServeur->GetServiceReconnexion()->Executer();
      }
      return LServeur->EstConnecteAuServeur();
    };
    if (!PomperJusqua(LConnecte, 20000)) {
      ADD_FAILURE() << LServeur->GetDerniereErreur();
      return nullptr;
    }
    (void)SeLoguerSansCompte(*LServeur);
    Creer<TGestionASConfCommunication>(LServeur,
                                       "Pour changer de port d'écoute, le Serveur doit se désactiver puis se réactiver sur le "
                                       "nouveau port.")
      ->Actualiser();
    return LServeur;
  }
  void Jouer();

  THorlogeEssai Horloge;
  TMessagesConsoleInstalles Messages;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  std::vector<IPtr<TServeurSignaleEssai>> Serveurs;
  TForm* FFiche = nullptr;
};

void TScenarioPublicationServeurDemo::Jouer()
{
  TServeurSignaleEssai* LConsole = Connecter(false);
  ASSERT_NE(LConsole, nullptr);
  auto* LPage = Creer<TFrameParametresPublicationServeurHalvec>(FFiche, LConsole);
  LPage->SetParent(FFiche);
  Application->ProcessMessages();
  ASSERT_EQ(LPage->PanelSaisiePortDEcouteTCP()->GetCaption(), std::to_string(Demo->PortTCP()));

  // Another console over TCP: moving the port would cut it off, so the server refuses until the
  // user agrees.
  ASSERT_NE(Connecter(true), nullptr);
  const uint16_t LNouveauPort = TServeurDemoLance::PortLibre(SOCK_STREAM);
  Messages->FReponses = {CResultatModalOui};
  for (char c : std::to_string(LNouveauPort))
    PostMessage(FFiche->Handle(), WM_CHAR, static_cast<unsigned char>(c), 0);
  PostMessage(FFiche->Handle(), WM_KEYDOWN, VK_RETURN, 0);
  LPage->PanelSaisiePortClick(LPage->PanelSaisiePortDEcouteTCP());
  ASSERT_EQ(Messages.Boites().size(), 1u);
  EXPECT_NE(Messages.Boites()[0].Texte.find("Pour changer de port d'écoute"), std::string::npos) << Messages.Boites()[0].Texte;
  EXPECT_NE(Messages.Boites()[0].Texte.find("Un utilisateur est connecté."), std::string::npos) << Messages.Boites()[0].Texte;
  EXPECT_EQ(LPage->PanelSaisiePortDEcouteTCP()->GetCaption(), std::to_string(LNouveauPort));

  // Read back at the next refresh.
  LConsole->Get_<TGestionASConfCommunication>()->Actualiser();
  LPage->Actualiser();
  EXPECT_EQ(LPage->PanelSaisiePortDEcouteTCP()->GetCaption(), std::to_string(LNouveauPort));
  EXPECT_FALSE(LPage->LabelErreurActivationTCP()->GetVisible());

  // A group outside the multicast block is refused by the server; the field keeps its group.
  const std::string LGroupe = LPage->EditAdresseMulticast()->GetCaption();
  LPage->ValiderSaisieGroupeMulticast("10.0.0.1");
  ASSERT_EQ(Messages.Boites().size(), 2u);
  EXPECT_EQ(Messages.Boites()[1].Texte, "L'adresse du groupe multicast doit être dans la plage d'adresses IP 224.0.0.0 - 239.255.255.255.");
  EXPECT_EQ(LPage->EditAdresseMulticast()->GetCaption(), LGroupe);
  LPage->ValiderSaisieGroupeMulticast("ff0e:0000:0000:0000:0000:0000:0000:0001");
  EXPECT_EQ(LPage->EditAdresseMulticast()->GetCaption(), "ff0e::1");
  LPage->Free();

  // The server keeps it: after a restart it listens there, and a new console reads it.
  for (IPtr<TServeurSignaleEssai>& S : Serveurs)
    S = nullptr;
  Serveurs.clear();
  Demo->Redemarrer();
  TServeurSignaleEssai* LApres = Connecter(false);
  ASSERT_NE(LApres, nullptr);
  EXPECT_EQ(LApres->Get_<TGestionASConfCommunication>()->GetParametres().PortTCP, LNouveauPort);
}

TEST(ParametresPublicationEtServeurDemoDeathTest, PortTCPChangeAvecConfirmationEtRelu)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioPublicationServeurDemo LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
