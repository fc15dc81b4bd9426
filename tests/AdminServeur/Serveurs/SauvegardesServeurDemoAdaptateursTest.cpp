// The console's backup and archive adapters against the demonstration server in a process of its
// own, over TCP: a new empty base and then a backup put into service, after each of which the
// console's channel closes and the console, connected again on its cycle, finds the new base; the
// folder check, a manual backup, and the server's refusals shown as the adapters show them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AdminServeur/Serveurs/GestionASArchivageEtSauvegarde.h"
#include "AdminServeur/Serveurs/GestionASExploitationArchive.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "MessagesConsoleEnregistres.h"
#include "ServeurSignaleDemoEssai.h"

namespace fs = std::filesystem;

namespace
{
class SauvegardesServeurDemoAdaptateurs : public ::testing::Test
{
protected:
  void SetUp() override
  {
    AttenteConsoleDeTest();
    DefinirClePartageeCommunication(CleCommunicationEssai());
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Demo = std::make_unique<TServeurDemoLance>();
    Serveur = CreerServeurSignaleVersDemo(*Demo, true, Verrouillage, Traitements, Client);
    Archivage = Creer<TGestionASArchivageEtSauvegarde>(Serveur.get());
    Exploitation = Creer<TGestionASExploitationArchive>(Serveur.get());
  }
  void TearDown() override
  {
    Serveur = nullptr;
    Traitements->Vider();
    Demo.reset();
  }
  void SeLoguer() { (void)SeLoguerSansCompte(*Serveur); }
  // The channel closed after the answer: the console connects again on its cycle, and logs in.
  void Reconnecter()
  {
    ASSERT_TRUE(PomperJusqua([&] { return !Serveur->EstConnecteAuServeur(); }, 10000));
    // The server listens again an instant later: the console tries at each of its cycles.
    IPtr<IServiceVarne> LReconnexion = Serveur->GetServiceReconnexion();
    for (int I = 0; I < 20 && !Serveur->EstConnecteAuServeur(); ++I) {
      Horloge.Avancer(CDelaiReconnexionServeurAdministre);
      LReconnexion->Executer();
      (void)PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 500);
    }
    ASSERT_TRUE(Serveur->EstConnecteAuServeur()) << Serveur->GetDerniereErreur();
    ASSERT_NO_FATAL_FAILURE(SeLoguer());
  }
  std::string BaseEnService() { return Serveur->GetService<IServiceInfosFichiersServeur>()->NomCompletBaseEnMemoire(); }
  std::vector<std::string> Fichiers(const char* ASousDossier) const
  {
    std::vector<std::string> L;
    for (const fs::directory_entry& E : fs::directory_iterator(fs::path(Demo->Dossier()) / ASousDossier))
      L.push_back(E.path().string());
    std::sort(L.begin(), L.end());
    return L;
  }

  THorlogeEssai Horloge;
  TMessagesConsoleInstalles Messages;
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageServeursEssai> Verrouillage{Creer<TVerrouillageServeursEssai>()};
  IPtr<TClientMajEssai> Client{Creer<TClientMajEssai>()};
  std::unique_ptr<TServeurDemoLance> Demo;
  IPtr<TServeurSignaleEssai> Serveur;
  // Owned by the entity, which frees them.
  TGestionASArchivageEtSauvegarde* Archivage = nullptr;
  TGestionASExploitationArchive* Exploitation = nullptr;
};
}  // namespace

TEST_F(SauvegardesServeurDemoAdaptateurs, UneSauvegardeMiseEnServiceDeconnecteLaConsoleQuiRetrouveLaNouvelleBase)
{
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  ASSERT_NO_FATAL_FAILURE(SeLoguer());

  // A new empty base of a week of five days, eight sequences of one place.
  TypeParametresGrilleNouvelleBase LGrille;
  LGrille.JoursOuvres = {false, true, true, true, true, true, false};
  LGrille.PremierJourSemaine = 2;
  LGrille.PlacesParSequence = 1;
  LGrille.SequencesParJour = 8;
  EXPECT_TRUE(Exploitation->CreerEtChargerBaseVide("Essai", LGrille));
  ASSERT_NO_FATAL_FAILURE(Reconnecter());
  EXPECT_EQ(BaseEnService(), (fs::path(Demo->Dossier()) / "Bases" / "Essai.vnb").string());

  EXPECT_EQ(Archivage->VerifierRepertoireSauvegarde(), "");
  EXPECT_TRUE(Archivage->RepertoireArchivageOK());
  Archivage->SauvegarderManuellement();
  std::vector<std::string> LSauvegardes = Fichiers("Sauvegardes");
  ASSERT_EQ(LSauvegardes.size(), 2u);  // the backup and its card
  EXPECT_TRUE(Messages.Boites().empty());

  // The server's refusals are shown without title, and change nothing.
  TypeParametresSauvegarde LParametres;
  LParametres.FrequenceSauvegarde = 5;
  LParametres.RepertoireSauvegarde = (fs::path(Demo->Dossier()) / "Sauvegardes").string();
  Archivage->ModifierParametresSauvegarde(LParametres);
  ASSERT_EQ(Messages.Boites().size(), 1u);
  EXPECT_EQ(Messages.Boites()[0].Genre, "information");
  EXPECT_EQ(Messages.Boites()[0].Texte, "5 sauvegardes par jour n'est pas une fréquence possible (24, 12, 6, 4, 2 ou 1).");
  Demo->DefinirPanne("IServiceASArchivageEtSauvegarde", "SauvegarderManuellement:ecriture", "refus");
  Archivage->SauvegarderManuellement();
  ASSERT_EQ(Messages.Boites().size(), 2u);
  EXPECT_EQ(Messages.Boites()[1].Texte, "Opération refusée par le serveur de démonstration");
  EXPECT_EQ(Fichiers("Sauvegardes"), LSauvegardes);
  Demo->RetirerPannes();

  // A refused change of base is a warning under the adapter's title.
  EXPECT_FALSE(Exploitation->ChangerBaseEnService("/absent/base.sauv", "", {eAAFA_Direct}));
  ASSERT_EQ(Messages.Boites().size(), 3u);
  EXPECT_EQ(Messages.Boites()[2].Genre, "avertissement");
  EXPECT_EQ(Messages.Boites()[2].Titre, "Action refusée par le serveur");
  EXPECT_EQ(Messages.Boites()[2].Texte, "Le fichier « /absent/base.sauv » est introuvable sur le serveur.");

  // Put into service, the backup becomes the base; the console's channel closes after the answer.
  const std::string LSauvegarde = LSauvegardes[0].find(".carte") == std::string::npos ? LSauvegardes[0] : LSauvegardes[1];
  EXPECT_TRUE(Exploitation->ChangerBaseEnService(LSauvegarde, "Reprise", {eAAFA_Direct}));
  EXPECT_EQ(Messages.Boites().size(), 3u);
  ASSERT_NO_FATAL_FAILURE(Reconnecter());
  EXPECT_EQ(BaseEnService(), (fs::path(Demo->Dossier()) / "Bases" / "Reprise.vnb").string());
  EXPECT_NE(
    Serveur->GetService<IServiceInfosFichiersServeur>()->CarteIdentiteBaseEnMemoire().find("<NOMBASEORIGINAL>Reprise</NOMBASEORIGINAL>"),
    std::string::npos);
}
