// The journal, mail-sending, backups and update pages in the main window over the demonstration
// server, in a process of its own: the error-report box set and read back, the sender's name
// changed in immediate mode and read back, and the journal showing the events of these changes; a
// backup setting changed on the backups page and read back, and its button opening the list of the
// server's backups; the update hour changed on the update page and read back after a refresh pass. Run in a child process: the services loop that
// carries the connection is stopped for the rest of a process by the application-loop tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AdminServeur/Bases/FicheRestaurationBase.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/AdminServeur/Fenetre/ServeurDemoPagesEssai.h"
#include "tests/Commun/DialogueModalEssai.h"

namespace
{
class TScenarioPages : public TScenarioPagesServeurDemo
{
public:
  void Jouer();
};

std::vector<std::string> Messages(const TDocumentXml& ADocument)
{
  std::vector<std::string> L;
  if (ADocument && ADocument.Racine())
    for (xmlNode* E : SelectionnerXPath(ADocument.Racine(), "/ROOT/EVENTS/EVENT/MESSAGE"))
      L.push_back(ContenuTexte(E));
  return L;
}

void TScenarioPages::Jouer()
{
  ASSERT_NO_FATAL_FAILURE(SeConnecter());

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
  auto* LSauvegardesPage = OuvrirPage<TFrameGestionArchivageSauvegardeAS>(Serveur->Sauvegardes);
  ASSERT_NE(nullptr, LSauvegardesPage);
  EXPECT_EQ(FichiersAnnexesDOptions(153), LSauvegardesPage->GetFichiersAnnexesProposes());
  LSauvegardesPage->ValiderNombreArchives(12);
  Actualiser();
  EXPECT_EQ("12", LSauvegardesPage->PanelNbArchivesConservees()->GetCaption());
  TypeParametresArchivage LArchivage;
  TypeParametresSauvegarde LSauvegarde;
  bool LContexte = false;
  Serveur->GetService<IServiceASArchivageEtSauvegarde>()->GetInfos(LArchivage, LSauvegarde, LContexte);
  EXPECT_EQ(12, LArchivage.NombreArchivesMax);

  // The page's button opens the list of the server's backups: a backup made now is in it.
  Serveur->Get_<TGestionASArchivageEtSauvegarde>()->SauvegarderManuellement();
  std::vector<std::string> LSauvegardes;
  for (const std::filesystem::directory_entry& E :
       std::filesystem::directory_iterator(std::filesystem::path(Demo->Dossier()) / "Sauvegardes"))
    if (E.path().extension() == ".sauv")
      LSauvegardes.push_back(E.path().string());
  ASSERT_EQ(1u, LSauvegardes.size());
  bool LListeVue = false;
  PendantDialogueModal<TFicheRestaurationBase>([&](TFicheRestaurationBase* f) {
    LListeVue = true;
    EXPECT_EQ(0u, f->GetCaption().rfind("Sauvegardes et archives de ", 0)) << f->GetCaption();
    bool LTrouvee = false;
    TypeAffichageRestaurationBase L;
    for (int32_t i = 1; f->LigneDeDonnee(i, L); ++i)
      if (L.StrNomFichierComplet == LSauvegardes[0]) {
        LTrouvee = true;
        EXPECT_EQ("Sauvegarde", L.StrTypeRestauration);
      }
    EXPECT_TRUE(LTrouvee) << LSauvegardes[0];
    f->SetModalResult(mrCancel);
  });
  LSauvegardesPage->BtnRestaurerBase()->Click();
  EXPECT_TRUE(LListeVue) << "la liste des sauvegardes ne s'est pas ouverte";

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
}

TEST(PagesServeurEtServeurDemoDeathTest, LesReglagesDesPagesSontRelusDuServeur)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioPages LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
