// The mail-profile dialog opened as the Configuration menu opens it, on a managed server that is
// the demonstration server in a process of its own, over TCP: the server's profiles listed, one
// added, one renamed and one deleted, then read back when the dialog is opened again; a name the
// server already holds refused by it and reported. Run in a child process: the services loop
// that carries the connection is stopped for the rest of a process by the application-loop tests.
#include <gtest/gtest.h>

#include "AdminServeur/Messagerie/FicheGestionProfilsMessagerie.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Messagerie/ProfilsMessagerieEssai.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
void Jouer()
{
  Application->Reinitialiser();
  AttenteConsoleDeTest();
  DefinirClePartageeCommunication(CleCommunicationEssai());
  DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  IPtr<TVerrouillageServeursEssai> LVerrouillage(Creer<TVerrouillageServeursEssai>());
  IPtr<TClientMajEssai> LClient(Creer<TClientMajEssai>());
  IPtr<TSaisiesProfilsEssai> LSaisies(Creer<TSaisiesProfilsEssai>());
  TInscriptionService<ISaisiesSurPlace> LInscriptionSaisies{IPtr<ISaisiesSurPlace>(LSaisies.get())};
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  TInscriptionMessagesSimplesEssai LInscriptionMessages(LMessages);
  auto LDemo = std::make_unique<TServeurDemoLance>();
  IPtr<TServeurSignaleEssai> LServeur = CreerServeurSignaleVersDemo(*LDemo, true, LVerrouillage, LTraitements, LClient);
  ASSERT_TRUE(PomperJusqua([&] { return LServeur->EstConnecteAuServeur(); }, 20000)) << LServeur->GetDerniereErreur();
  (void)SeLoguerSansCompte(*LServeur);

  IPtr<TInterlocuteur> LInterlocuteur(LServeur->GetInterlocuteurServeur());
  IPtr<IServiceProfilsMessagerie> LProfils =
    Interroger<IServiceProfilsMessagerie>(LInterlocuteur->GetListeProxies()->GetServiceDeGuid(IServiceProfilsMessagerie::IID));
  ASSERT_TRUE(LProfils);
  LProfils->AjouterProfil(ProfilEssai("", "Rectorat", "smtp.rectorat.fr"));
  LProfils->AjouterProfil(ProfilEssai("", "Académie", "smtp.ac.fr"));

  IPtr<IGestionnaireProfilsMessagerie> LGestionnaire(Creer<TGestionnaireProfilsMessagerie>(true, false));
  // The dialog's list at each opening; AAction works it, then Valider.
  const auto Ouvrir = [&](const std::function<void(const TListeProfilsEssai&)>& AAction) {
    std::vector<std::string> LNoms;
    PendantDialogueModal<TFicheGestionProfilsMessagerie>([&](TFicheGestionProfilsMessagerie* f) {
      TListeProfilsEssai L{f};
      LNoms = L.Noms();
      AAction(L);
      f->BtnValider->Click();
    });
    LGestionnaire->GererProfilsMessagerie(LInterlocuteur, nullptr, nullptr, AttenteConsoleDeTestInterface());
    return LNoms;
  };

  EXPECT_EQ(Ouvrir([&](const TListeProfilsEssai& L) {
              LSaisies->Reponses = {"Collège", "Rectorat Nord"};
              L.Creer();
              L.Renommer("Rectorat");
              L.Supprimer("Académie");
            }),
            (std::vector<std::string>{"Académie", "Rectorat"}));
  EXPECT_TRUE(LMessages->Textes.empty());

  // A name the server holds already, in another case: the server refuses, the rest stays.
  LProfils->AjouterProfil(ProfilEssai("", "Lycée", "smtp.lycee.fr"));
  EXPECT_EQ(Ouvrir([&](const TListeProfilsEssai& L) {
              EXPECT_EQ(L.Article("Rectorat Nord").Profil.ConfigSmtp.NomServeur, "smtp.rectorat.fr");
              EXPECT_EQ(L.Article("Collège").Statut, SMP_NonModifie);
              LSaisies->Reponses = {"Lycée Sud"};
              L.Renommer("Collège");
              // Behind the dialog's back: another console takes the name.
              LProfils->AjouterProfil(ProfilEssai("", "lycée sud", "smtp.sud.fr"));
            }),
            (std::vector<std::string>{"Collège", "Lycée", "Rectorat Nord"}));
  ASSERT_EQ(LMessages->Textes.size(), 1u);
  EXPECT_EQ(LMessages->Textes[0], "3|1 échec(s)\r\nUn profil de messagerie nommé « Lycée Sud » existe déjà.");

  EXPECT_EQ(Ouvrir([](const TListeProfilsEssai&) {}), (std::vector<std::string>{"Collège", "Lycée", "lycée sud", "Rectorat Nord"}));

  for (const TypeProfilMessagerie& p : LProfils->RecupererListe())
    LProfils->SupprimerProfil(p.Identifiant);
  LServeur = nullptr;
  LTraitements->Vider();
  LDemo.reset();
}

TEST(ProfilsMessagerieEtServeurDemoDeathTest, CreationRenommageSuppressionRelus)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { Jouer(); });
}
}  // namespace
