// The server's mail-sending page in a test form over the demonstration server's proxy, over TCP:
// the sender name changed in immediate mode and read back after a reload, the test send answered
// by the server's error under the failure title, the rejected addresses of its data folder. Run
// in a child process, as the other scenarios against the demonstration server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AdminServeur/Messagerie/FrameConfigurationEnvoiEmailServeur.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
// Answers the dialogs for the user: one test address, the list looked at.
class TPageEssai : public TFrameConfigurationEnvoiEmailServeur
{
  VN_CLASSE(TPageEssai, TFrameConfigurationEnvoiEmailServeur)
public:
  using TFrameConfigurationEnvoiEmailServeur::TFrameConfigurationEnvoiEmailServeur;
  size_t NombreAdresses = 0;

protected:
  int MontrerSaisieAdresse(TVnBoiteDeDialogueGenerale&, TFrameSaisieAdresseEMail& AFrame) override
  {
    AFrame.edtSaisieAdresse->SetText("vie.scolaire@lycee.invalid");
    return mrOk;
  }
  void MontrerAdressesIncorrectes(TFicheAdressesIncorrectes& AFiche) override { NombreAdresses = AFiche.InfoAffichage().Nombre(); }
  TWinControl* ControleActif() const override { return nullptr; }
};

void Jouer()
{
  Application->Reinitialiser();
  AttenteConsoleDeTest();
  DefinirClePartageeCommunication(CleCommunicationEssai());
  DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  IPtr<TVerrouillageServeursEssai> LVerrouillage(Creer<TVerrouillageServeursEssai>());
  IPtr<TClientMajEssai> LClient(Creer<TClientMajEssai>());
  auto LDemo = std::make_unique<TServeurDemoLance>();
  IPtr<TServeurSignaleEssai> LServeur = CreerServeurSignaleVersDemo(*LDemo, true, LVerrouillage, LTraitements, LClient);
  ASSERT_TRUE(PomperJusqua([&] { return LServeur->EstConnecteAuServeur(); }, 20000)) << LServeur->GetDerniereErreur();
  (void)SeLoguerSansCompte(*LServeur);
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  TInscriptionMessagesSimplesEssai LInscription(LMessages);

  auto* LFiche = Creer<TForm>(Application);
  IPtr<IInformationApplication> LIdentite(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 0, 7}, win64, FRANCE, seAucune));
  auto* LPage = Creer<TPageEssai>(LFiche, LIdentite, nullptr, AttenteConsoleDeTestInterface(),
                                  LServeur->GetService<IServiceConfigurationSMTPServeur>(), CfgEnvoiImmediat | CfgAvecTitre);
  LPage->SetParent(LFiche);

  // The sender name, sent when the edit is left, read back by the next reload.
  LPage->EditNomExpediteur->SetText("  Vie scolaire du lycée ");
  LPage->EditNomExpediteurExit(nullptr);
  LPage->EditNomExpediteur->SetText("");
  LPage->Recharger();
  EXPECT_EQ(LPage->EditNomExpediteur->GetText(), "Vie scolaire du lycée");

  // The test send: the server calls back with its error, shown under the failure title.
  LPage->btnTesterEnvoiClick(nullptr);
  ASSERT_EQ(LMessages->Titres.size(), 1u);
  EXPECT_EQ(LMessages->Titres[0], "La connexion avec le serveur SMTP a échoué");
  EXPECT_NE(LMessages->Textes[0].find("Le serveur de démonstration n'envoie aucun e-mail"), std::string::npos) << LMessages->Textes[0];

  // The rejected addresses kept in its data folder.
  {
    std::ofstream LFichier(std::filesystem::path(LDemo->Dossier()) / "AdressesIncorrectes.json", std::ios::binary);
    LFichier << "[";
    for (int i = 0; i < 40; ++i)
      LFichier << (i ? "," : "") << "{\"adresse\":\"eleve" << i << "@lycee.invalid\",\"message\":\"550 inconnue\"}";
    LFichier << "]";
  }
  LPage->btnAdressesIncorrectesClick(nullptr);
  EXPECT_EQ(LPage->NombreAdresses, 40u);

  LFiche->Free();
  LServeur = nullptr;
  LTraitements->Vider();
  LDemo.reset();
}

TEST(EnvoiEmailServeurEtServeurDemoDeathTest, NomTestEtAdressesRejetees)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { Jouer(); });
}
}  // namespace
