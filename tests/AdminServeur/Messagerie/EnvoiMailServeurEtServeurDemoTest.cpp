// The mail sending of a managed server, as the console reaches it, against the demonstration
// server in a process of its own, over TCP: its SMTP settings and sender name, its profiles, the
// test send whose end the server calls back, the rejected addresses kept in its data folder and
// the sending journal that holds those changes. Run in a child process: the services loop that
// carries the connection is stopped for the rest of a process by the application-loop tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "CommunProduits/Messagerie/AdressesIncorrectes.h"
#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"
#include "CommunProduits/Messagerie/SourceJournalEvenementEnvoiCourrier.h"
#include "Plateforme/Xml/Xml.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
class TFinEnvoiConsole : public TObjetInterfacable, public ICallbackEMail
{
  VN_CLASSE(TFinEnvoiConsole, TObjetInterfacable, ICallbackEMail)
public:
  TFinEnvoiConsole() : TObjetInterfacable(true) {}
  void SurFinEnvoi(const IPtr<IResultat>& AResultat, const std::string&) override
  {
    Resultat = AResultat;
    ++Appels;
  }
  IPtr<IResultat> Resultat;
  int Appels = 0;
};

std::vector<TypeAdresseIncorrecte> QuaranteAdresses()
{
  std::vector<TypeAdresseIncorrecte> L;
  for (int i = 0; i < 40; ++i)
    L.push_back({"eleve" + std::to_string(i) + "@lycee.invalid", "550 5.1.1 Adresse " + std::to_string(i) + " inconnue"});
  return L;
}

void EcrireAdresses(const std::string& ADossier, const std::vector<TypeAdresseIncorrecte>& AAdresses)
{
  std::ofstream LFichier(std::filesystem::path(ADossier) / "AdressesIncorrectes.json", std::ios::binary);
  LFichier << "[";
  for (size_t i = 0; i < AAdresses.size(); ++i)
    LFichier << (i ? "," : "") << "{\"adresse\":\"" << AAdresses[i].Adresse << "\",\"message\":\"" << AAdresses[i].Message << "\"}";
  LFichier << "]";
}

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

  // The settings and the sender name, as the server's mail page reads and changes them.
  IPtr<IServiceConfigurationSMTPServeur> LSmtp = LServeur->GetService<IServiceConfigurationSMTPServeur>();
  (void)LSmtp->GetConfiguration();
  LSmtp->SetNomExpediteurEnvoiMailServeur("  Vie scolaire du lycée ");
  EXPECT_EQ(LSmtp->GetInfosEnvoiMailServeur().NomExpediteurServeur, "Vie scolaire du lycée");

  // The profiles, as the profile dialog reaches them.
  TListeProxiesServicesInvocables* LProxies = LServeur->GetInterlocuteurServeur()->GetListeProxies();
  IPtr<IServiceProfilsMessagerie> LProfils =
    Interroger<IServiceProfilsMessagerie>(LProxies->GetServiceDeGuid(IServiceProfilsMessagerie::IID));
  ASSERT_TRUE(LProfils);
  LProfils->AjouterProfil({"", "Secours", {}});
  TArrayProfilMessagerie LListe = LProfils->RecupererListe();
  ASSERT_EQ(LListe.size(), 1u);
  EXPECT_EQ(LListe[0].Nom, "Secours");
  LProfils->SupprimerProfil(LListe[0].Identifiant);
  EXPECT_TRUE(LProfils->RecupererListe().empty());

  // The test send: its end comes back through the console's callback with the server's error.
  IPtr<TFinEnvoiConsole> LFin(Creer<TFinEnvoiConsole>());
  LSmtp->Tester("vie.scolaire@lycee.invalid", IPtr<ICallbackEMail>(LFin.get()));
  ASSERT_TRUE(PomperJusqua([&] { return LFin->Appels == 1; }, 10000));
  ASSERT_TRUE(LFin->Resultat);
  EXPECT_TRUE(LFin->Resultat->EstErreur());
  EXPECT_EQ(LFin->Resultat->GetMessage(),
            "Le serveur de démonstration n'envoie aucun e-mail : le test d'envoi depuis « vie.scolaire@lycee.invalid » n'a pas été fait.");

  // The rejected addresses: the two samples, then the 40 of the data folder.
  EXPECT_EQ(LireAdressesIncorrectes(LSmtp->GetAdressesIncorrectes()).size(), 2u);
  EcrireAdresses(LDemo->Dossier(), QuaranteAdresses());
  EXPECT_EQ(LireAdressesIncorrectes(LSmtp->GetAdressesIncorrectes()), QuaranteAdresses());

  // The sending journal holds the changes made above.
  IPtr<IInterlocuteur> LInterlocuteur(static_cast<IInterlocuteur*>(LServeur->GetInterlocuteurServeur().get()));
  TDocumentXml LJournal = DocumentJournalEnvoiCourrier(LInterlocuteur, {}, 0);
  ASSERT_TRUE(LJournal && LJournal.Racine());
  const std::string LTexte = SerialiserNoeud(LJournal.Racine());
  for (const char* LEvenement : {"Les paramètres d'envoi des e-mails ont été modifiés.", "Le profil de messagerie « Secours » a été créé.",
                                 "Le profil de messagerie « Secours » a été supprimé.", "aucun e-mail n'est envoyé."})
    EXPECT_NE(LTexte.find(LEvenement), std::string::npos) << LEvenement << "\n" << LTexte;

  LServeur = nullptr;
  LTraitements->Vider();
  LDemo.reset();
}

TEST(EnvoiMailServeurEtServeurDemoDeathTest, ReglagesProfilsTestAdressesRejeteesEtJournal)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { Jouer(); });
}
}  // namespace
