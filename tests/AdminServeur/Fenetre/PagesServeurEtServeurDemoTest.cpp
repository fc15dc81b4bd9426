// The journal, mail-sending, backups and update pages in the main window over the demonstration
// server, in a process of its own: the error-report box set and read back, the sender's name
// changed in immediate mode and read back, and the journal showing the events of these changes; a
// backup setting changed on the backups page and read back; the update hour changed on the update
// page and read back after a refresh pass. Run in a child process: the services loop that
// carries the connection is stopped for the rest of a process by the application-loop tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdminServeur/Fenetre/FrameASConfigurationEnvoiEmailServeur.h"
#include "AdminServeur/Fenetre/FrameConfigMajAS.h"
#include "AdminServeur/Fenetre/FrameGestionArchivageSauvegardeAS.h"
#include "AdminServeur/Fenetre/FrameJournalDesEvenementsAS.h"
#include "AdminServeur/Serveurs/GestionASArchivageEtSauvegarde.h"
#include "AdminServeur/Serveurs/GestionASExploitationArchive.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/AdminServeur/Fenetre/ScenarioServeurDemoEssai.h"

namespace
{
// The console's managed server toward the demonstration server with the four pages, as the
// product's server has them.
class TServeurDemoPages : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurDemoPages, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  void AfterConstruction() override
  {
    TServeurSignaleEssai::AfterConstruction();
    Fichier = Creer<TGestionASFichierBase>(this, IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>()));
    Creer<TGestionASArchivageEtSauvegarde>(this);
    Creer<TGestionASExploitationArchive>(this);
  }
  IPtr<ICollectionAffichage> CreerCollectionAffichage() override
  {
    IPtr<TCollectionAffichage> L(Creer<TCollectionAffichage>(nullptr));
    auto Onglet = [&](const char* ACle, const char* ALibelle, IPtr<IInstanciateurFrameAS> AInstanciateur) {
      TOngletAS* LOnglet = Creer<TOngletAS>(L.get(), ACle, this);
      LOnglet->Libelle = ALibelle;
      LOnglet->Instanciateur = std::move(AInstanciateur);
      return LOnglet;
    };
    Journal = Onglet("JOURNALADMIN", "Journal des opérations",
                     IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurJournalDesEvenements>(this, nullptr, GetAttente(), 2u)));
    Emails = Onglet("EMAILSSERVEUR", "Paramètres d'envoi des e-mails",
                    IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurFrameConfigurationEnvoiEmailServeurHlv>(this, nullptr, GetAttente())));
    Sauvegardes =
      Onglet("SAUVEGARDEETARCHIVAGE", "Sauvegardes et archives",
             IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurFrameGestionArchivageEtSauvegarde>(this, FichiersAnnexesDOptions(153))));
    MiseAJour = Onglet("MISEAJOUR", "Mise à jour", IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurConfigMajAS>(this)));
    return IPtr<ICollectionAffichage>(L.get());
  }
  void DefinirVerrouille(bool A) { SetVerrouilleChamp(A); }
  TOngletAS* Journal = nullptr;  // weak, the four
  TOngletAS* Emails = nullptr;
  TOngletAS* Sauvegardes = nullptr;
  TOngletAS* MiseAJour = nullptr;
  IPtr<TGestionASFichierBase> Fichier;
};

class TScenarioPagesServeurDemo : public TScenarioServeurDemoEssai<TServeurDemoPages>
{
public:
  void Jouer();

private:
  template <class P>
  P* OuvrirPage(TOngletAS* AOnglet)
  {
    Fenetre->ChangementPage(nullptr, AOnglet);
    (void)PomperJusquaCe([&] { return dynamic_cast<P*>(Fenetre->FramePage()) != nullptr; }, 10000);
    return dynamic_cast<P*>(Fenetre->FramePage());
  }
  void Actualiser()
  {
    Serveur->ForcerActualisation(true, 0, 0);
    (void)PomperJusquaCe([] { return false; }, 300);
  }
};

std::vector<std::string> Messages(const TDocumentXml& ADocument)
{
  std::vector<std::string> L;
  if (ADocument && ADocument.Racine())
    for (xmlNode* E : SelectionnerXPath(ADocument.Racine(), "/ROOT/EVENTS/EVENT/MESSAGE"))
      L.push_back(ContenuTexte(E));
  return L;
}

void TScenarioPagesServeurDemo::Jouer()
{
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  Serveurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
    IPtr<IInterface>(Fenetre->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(Serveur.get())), false);
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->ControleCollection()->GetEnabled(); }, 10000));
  (void)SeLoguerSansCompte(*Serveur);
  Serveur->DefinirVerrouille(false);

  // The error-report box, sent at once and read back at the next pass.
  auto* LJournal = OuvrirPage<TFrameJournalDesEvenementsAS>(Serveur->Journal);
  ASSERT_NE(nullptr, LJournal);
  EXPECT_FALSE(LJournal->CaseRapportErreur()->GetChecked());
  LJournal->CaseRapportErreur()->Click();
  Actualiser();
  EXPECT_TRUE(LJournal->CaseRapportErreur()->GetChecked());
  EXPECT_TRUE(Serveur->GetServiceAdministrationApplicatifServeur()->GetConfigRapportErreur());

  // The sender's name, in immediate mode.
  auto* LEmails = OuvrirPage<TFrameASConfigurationEnvoiEmailServeur>(Serveur->Emails);
  ASSERT_NE(nullptr, LEmails);
  LEmails->EditNomExpediteur->SetText("Lycée Pasteur");
  LEmails->EditNomExpediteurExit(LEmails->EditNomExpediteur);
  Actualiser();
  EXPECT_EQ("Lycée Pasteur", Serveur->GetService<IServiceConfigurationSMTPServeur>()->GetInfosEnvoiMailServeur().NomExpediteurServeur);
  EXPECT_EQ("Lycée Pasteur", LEmails->EditNomExpediteur->GetText());

  // The journal of every category tells of both changes.
  LJournal = OuvrirPage<TFrameJournalDesEvenementsAS>(Serveur->Journal);
  ASSERT_NE(nullptr, LJournal);
  const std::vector<std::string> LMessages = Messages(LJournal->GetDocumentJournal({}, 0));
  auto Contient = [&](const std::string& AMessage) { return std::find(LMessages.begin(), LMessages.end(), AMessage) != LMessages.end(); };
  EXPECT_TRUE(Contient("L'envoi automatique des rapports d'erreur est activé.")) << LMessages.size();
  EXPECT_TRUE(Contient("Les paramètres d'envoi des e-mails ont été modifiés.")) << LMessages.size();

  // The backups page over the loaded base: a setting changed is read back.
  Serveur->Fichier->Actualiser();
  ASSERT_TRUE(Serveur->Fichier->BaseChargee());
  auto* LSauvegardes = OuvrirPage<TFrameGestionArchivageSauvegardeAS>(Serveur->Sauvegardes);
  ASSERT_NE(nullptr, LSauvegardes);
  EXPECT_EQ(FichiersAnnexesDOptions(153), LSauvegardes->GetFichiersAnnexesProposes());
  LSauvegardes->ValiderNombreArchives(12);
  Actualiser();
  EXPECT_EQ("12", LSauvegardes->PanelNbArchivesConservees()->GetCaption());
  TypeParametresArchivage LArchivage;
  TypeParametresSauvegarde LSauvegarde;
  bool LContexte = false;
  Serveur->GetService<IServiceASArchivageEtSauvegarde>()->GetInfos(LArchivage, LSauvegarde, LContexte);
  EXPECT_EQ(12, LArchivage.NombreArchivesMax);

  // The update hour, sent by the frame through the page and read back at the next pass.
  auto* LMaj = OuvrirPage<TFrameConfigMajAS>(Serveur->MiseAJour);
  ASSERT_NE(nullptr, LMaj);
  const int32_t LAvant = LMaj->GetParam().HeureMaj;
  const int32_t LNouvelle = LAvant == 390 ? 1200 : 390;
  LMaj->ValiderHeureMaj(LNouvelle == 390 ? "06h30" : "20h00", LNouvelle / (24.0 * 60));
  TypeParamClientSvcMaj LParam;
  bool LConnecte = false;
  TypeVersion LMeilleure;
  Serveur->GetService<IServiceASConfigMaj>()->GetInformations(LParam, LConnecte, LMeilleure);
  EXPECT_EQ(LNouvelle, LParam.HeureMaj);
  Actualiser();
  EXPECT_EQ(LNouvelle, LMaj->GetParam().HeureMaj);
  // A page made again shows what the server now holds.
  ASSERT_NE(nullptr, OuvrirPage<TFrameJournalDesEvenementsAS>(Serveur->Journal));
  LMaj = OuvrirPage<TFrameConfigMajAS>(Serveur->MiseAJour);
  ASSERT_NE(nullptr, LMaj);
  EXPECT_EQ(LNouvelle, LMaj->HeureMaj());
  Serveur->Fichier = nullptr;
}

TEST(PagesServeurEtServeurDemoDeathTest, LesReglagesDesPagesSontRelusDuServeur)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioPagesServeurDemo LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
