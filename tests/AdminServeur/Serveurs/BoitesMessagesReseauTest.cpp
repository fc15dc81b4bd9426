/*
 * Checks the real network message boxes on a visible main form. Timed messages and titled warnings
 * are followed to the installed message service, which records them instead of opening a window.
 * The information box with an added button does open, so its test queues a deferred action that
 * reads the box and clicks while the call is waiting.
 */
#include "AdminServeur/Serveurs/BoitesMessagesReseau.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "MessagesConsoleEnregistres.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
class BoitesMessagesReseauTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 800, 600);
    Application->SetMainForm(FFiche);
    FFiche->Show();
  }
  void TearDown() override
  {
    // Cleared before the base tears down, so that Application no longer refers to the test's form.
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  static TVnInformationNCheckBox* BoiteOuverte()
  {
    // Searches from the last component, so the newest box is found first. The visibility test
    // skips a box that is closed but still owned by the form.
    for (int i = Application->GetMainForm()->ComponentCount() - 1; i >= 0; --i)
      if (auto* LBoite = dynamic_cast<TVnInformationNCheckBox*>(Application->GetMainForm()->Components(i)))
        if (LBoite->GetVisible())
          return LBoite;
    return nullptr;
  }
  IPtr<IBoitesMessagesReseau> FBoites{Creer<TBoitesMessagesReseau>()};
};
}  // namespace

TEST_F(BoitesMessagesReseauTest, LesAvertissementsPassentParLeServiceDesMessages)
{
  IPtr<TMessagesConsoleEnregistres> LMessages(Creer<TMessagesConsoleEnregistres>());
  TGestionMessagesInstallee LInstallation(IPtr<IGestionMessageSimple>(static_cast<IGestionMessageSimple*>(LMessages.get())));
  FBoites->AfficherMessageAvecDelai("La connexion au serveur a été perdue.", "Serveur Brevane", 10000, false);
  FBoites->AfficherAvertissementAvecTitre("La session a été fermée par le serveur.", "Serveur Brevane", true);
  ASSERT_EQ(LMessages->FBoites.size(), 2u);
  EXPECT_EQ(LMessages->FBoites[0].Genre, "delai");
  EXPECT_EQ(LMessages->FBoites[0].Texte, "La connexion au serveur a été perdue.");
  EXPECT_EQ(LMessages->FBoites[0].Titre, "Serveur Brevane");
  EXPECT_EQ(LMessages->FBoites[0].Delai, 10000);
  EXPECT_EQ(LMessages->FBoites[1].Genre, "avertissement");
  EXPECT_EQ(LMessages->FBoites[1].Texte, "La session a été fermée par le serveur.");
}

TEST_F(BoitesMessagesReseauTest, LeBoutonAjouteFermeLInformationEtLeDit)
{
  struct
  {
    const char* Nom;
    bool ParLeBouton;
    bool Html;
  } LCas[] = {
    {"le bouton ajouté", true, false},
    {"Fermer", false, true},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // Starts as the opposite of the expected value, so the check fails if the box was never read.
    bool LVue = false, LHtml = !C.Html;
    std::string LTitre, LTexte, LLibelle;
    // Must be queued before the call below, which returns only once the box is closed. The
    // captured locals outlive it for the same reason, and the values are copied out while the box
    // is open.
    Differer([&] {
      TVnInformationNCheckBox* LBoite = BoiteOuverte();
      if (!LBoite)
        return;
      LVue = true;
      LTitre = LBoite->GetTitreMessage();
      LTexte = LBoite->GetTexteMessage();
      LHtml = LBoite->GetDisplayHTML();
      TControl* LBouton = LBoite->FrameNCheck()->ControleNomme("BtnLancerDiagReseau");
      if (LBouton)
        LLibelle = LBouton->GetCaption();
      // Falls back to Fermer when the added button is missing, so the box still closes and the
      // test fails on its checks instead of waiting forever.
      if (C.ParLeBouton && LBouton)
        Cliquer(LBouton);
      else
        Cliquer(LBoite->Bouton(VnBFermer));
    });
    const bool LResultat = FBoites->AfficherInformationAvecBouton("Connexion perdue", "Le serveur ne répond plus.", C.Html,
                                                                  "Diagnostiquer ...", "BtnLancerDiagReseau");
    EXPECT_TRUE(LVue);
    EXPECT_EQ(LResultat, C.ParLeBouton);
    EXPECT_EQ(LTitre, "Connexion perdue");
    EXPECT_EQ(LTexte, "Le serveur ne répond plus.");
    EXPECT_EQ(LHtml, C.Html);
    EXPECT_EQ(LLibelle, "Diagnostiquer ...");
    // Also ensures that the next row cannot pick up this row's box.
    EXPECT_EQ(BoiteOuverte(), nullptr);
  }
}
