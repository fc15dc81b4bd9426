// The "Informations sur la base" dialog over the demonstration server in a process of its own:
// it shows the server's base, a changed comment is written to the base and read back, and a
// comment the server refuses is shown and keeps the dialog open with the typed text. Run in a
// child process: the services loop that carries the connection is stopped for the rest of a
// process by the application-loop tests.
#include <gtest/gtest.h>

#include <filesystem>

#include "AdminServeur/Application/FicheAProposBase.h"
#include "AdminServeur/Application/GestionAProposBaseAS.h"
#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "tests/AdminServeur/Application/AProposBaseEssai.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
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
  THorlogeEssai LHorloge;
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  IPtr<TVerrouillageServeursEssai> LVerrouillage(Creer<TVerrouillageServeursEssai>());
  IPtr<TClientMajEssai> LClient(Creer<TClientMajEssai>());
  auto LDemo = std::make_unique<TServeurDemoLance>();
  IPtr<TServeurSignaleEssai> LServeur = CreerServeurSignaleVersDemo(*LDemo, true, LVerrouillage, LTraitements, LClient);
  auto* LFiche = Creer<TForm>(Application);
  LFiche->SetBounds(0, 0, 800, 600);
  Application->SetMainForm(LFiche);
  LFiche->Show();
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  TInscriptionMessagesSimplesEssai LInscription(LMessages);

  ASSERT_TRUE(PomperJusqua([&] { return LServeur->EstConnecteAuServeur(); }, 20000)) << LServeur->GetDerniereErreur();
  (void)SeLoguerSansCompte(*LServeur);
  auto* LFichiers =
    Creer<TGestionASFichierBase>(LServeur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>()));
  LFichiers->Actualiser();
  const std::string LBase = (std::filesystem::path(LDemo->Dossier()) / "Bases" / "Demonstration.vnb").string();
  ASSERT_EQ(LFichiers->GetInfosBaseChargee().NomFichier, LBase);
  const IPtr<IInformationApplication> LConsole = ConsoleAProposBaseEssai(PVN_BREVANE);

  // The dialog shows the server's base; a new comment typed and the dialog closed.
  bool LVu = false;
  PendantDialogueModal<TFicheAProposBase>([&](TFicheAProposBase* f) {
    LVu = true;
    EXPECT_EQ(f->GetCaption(), "A Propos de la base Demonstration.vnb");
    EXPECT_EQ(f->LabelValeurBase()->GetCaption(), "Demonstration.vnb");
    EXPECT_EQ(f->LabelValeurEmplacement()->GetCaption(), (std::filesystem::path(LDemo->Dossier()) / "Bases").string());
    EXPECT_FALSE(f->LabelValeurTaille()->GetCaption().empty());
    EXPECT_FALSE(f->LabelValeurDate()->GetCaption().empty());
    EXPECT_EQ(f->GetNomImage(), "AProposBaseBV");
    EXPECT_TRUE(f->MemoCommentaire()->GetEnabled());
    f->MemoCommentaire()->SetTexte("Base de démonstration, relue en juin");
    f->BtnFermer()->Click();
    EXPECT_EQ(f->GetModalResult(), mrOk);
  });
  EXPECT_TRUE(AfficherAProposBase(LFiche, LConsole, LServeur.get(), nullptr, nullptr));
  EXPECT_TRUE(LVu);
  EXPECT_TRUE(LMessages->Textes.empty());
  {
    IPtr<IGestionAProposBaseHlv> LRelue(Creer<TGestionAProposBaseAS>(LServeur.get()));
    bool LDroit = false;
    EXPECT_EQ(LRelue->GetCommentaire(LDroit), "Base de démonstration, relue en juin");
    EXPECT_TRUE(LDroit);
  }

  // The server refuses the next comment: its message shows and the dialog stays, text kept.
  LDemo->DefinirPanne("IServiceASFichierBaseHalvec", "ModifierCommentaireBase", "refus");
  LVu = false;
  PendantDialogueModal<TFicheAProposBase>([&](TFicheAProposBase* f) {
    LVu = true;
    f->MemoCommentaire()->SetTexte("Refusé par le serveur");
    f->BtnFermer()->Click();
    EXPECT_EQ(f->GetModalResult(), mrNone);
    EXPECT_EQ(f->MemoCommentaire()->GetTexte(), "Refusé par le serveur");
    f->SetModalResult(mrCancel);
  });
  EXPECT_TRUE(AfficherAProposBase(LFiche, LConsole, LServeur.get(), nullptr, nullptr));
  EXPECT_TRUE(LVu);
  ASSERT_EQ(LMessages->Textes.size(), 1u);
  EXPECT_NE(LMessages->Textes[0].find("Opération refusée par le serveur de démonstration"), std::string::npos) << LMessages->Textes[0];
  LDemo->RetirerPannes();
  {
    IPtr<IGestionAProposBaseHlv> LRelue(Creer<TGestionAProposBaseAS>(LServeur.get()));
    bool LDroit = false;
    EXPECT_EQ(LRelue->GetCommentaire(LDroit), "Base de démonstration, relue en juin");
  }

  Application->SetMainForm(nullptr);
  LFiche->Free();
  Application->ProcessMessages();
  LServeur = nullptr;
  LTraitements->Vider();
  LDemo.reset();
}

TEST(AProposBaseEtServeurDemoDeathTest, LeDialogueMontreLaBaseEtEnregistreLeCommentaire)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { Jouer(); });
}
}  // namespace
