// The main window's "Assistance" button: in the title panel's right zone, shown while the
// current entity's banner gives a provider of assistance actions, and opening the assistance
// window over that provider.
#include <gtest/gtest.h>

#include "AdminServeur/Assistance/BoutonAssistance.h"
#include "AdminServeur/Assistance/FicheAssistance.h"
#include "CommunProduits/Affichage/Fiches/VnFlowPanel.h"
#include "tests/AdminServeur/Application/FournisseurActionsAssistanceEssai.h"
#include "tests/AdminServeur/Fenetre/EssaisFenetrePrincipale.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/DialogueModalEssai.h"

namespace
{
// Each test puts a provider, or none, in the shared banner FBandeau, then shows an entity with
// Montrer, and reads what the window made of it: its current provider, the button's visibility or
// the dialog a click opens. The provider is set before the entity is shown, at every step.
class BoutonAssistanceFenetre : public FenetrePrincipaleEssai
{
protected:
  IPtr<IFournisseurActionsAssistance> Fournisseur(const std::string& APrefixe, int AReponses)
  {
    IPtr<TFournisseurActionsAssistanceEssai> L(Creer<TFournisseurActionsAssistanceEssai>());
    L->Reponses = LignesAssistanceEssai(APrefixe, AReponses);
    return IPtr<IFournisseurActionsAssistance>(L.get());
  }
  TCacheImagesEssai FCache;
};
}  // namespace

TEST_F(BoutonAssistanceFenetre, LeBoutonSuitLeFournisseurDeLaPageCourante)
{
  TServeurFenetreEssai* a = Serveur("A");
  TServeurFenetreEssai* b = Serveur("B");
  TFormePrincipaleAdminServeur* f = Fenetre();
  TBoutonAssistance* LBouton = f->BoutonAssistance();
  ASSERT_NE(nullptr, LBouton);
  EXPECT_EQ(NomBoutonAssistance, LBouton->GetName());
  EXPECT_EQ("Assistance", LBouton->GetCaption());
  EXPECT_EQ(f->PanelBoutons(), LBouton->GetParent());

  const IPtr<IFournisseurActionsAssistance> LAvecAide = Fournisseur("Aide", 1);
  // Four steps over two entities: shown, hidden, shown again with the same provider, then shown
  // with another one, so the last switch replaces a provider without passing through a hidden
  // button.
  const struct
  {
    TEntiteAdministrable* Entite;
    IPtr<IFournisseurActionsAssistance> Donne;
  } LEtapes[] = {{a, LAvecAide}, {b, nullptr}, {a, LAvecAide}, {b, Fournisseur("Autre", 2)}};
  int i = 0;
  for (const auto& E : LEtapes) {
    SCOPED_TRACE(i++);
    FBandeau->Fournisseur = E.Donne;
    Montrer(E.Entite);
    // Compares identity, not content: in step 1 both pointers must be null, and in step 3 the
    // two-answer provider must have replaced the "Aide" one.
    EXPECT_EQ(E.Donne.get(), f->FournisseurAssistance().get());
    EXPECT_EQ(E.Donne != nullptr, LBouton->GetVisible());
  }
  // The title panel makes room for it only while it shows.
  EXPECT_GT(LBouton->GetWidth(), 0);
  // The last step leaves the button visible, so its right edge is measured while it takes up room.
  EXPECT_LE(LBouton->GetLeft() + LBouton->GetWidth(), f->PanelBoutons()->GetWidth());
}

TEST_F(BoutonAssistanceFenetre, LeClicOuvreLaFenetreDAssistanceSurLeFournisseurCourant)
{
  TServeurFenetreEssai* a = Serveur("A");
  TFormePrincipaleAdminServeur* f = Fenetre();
  FBandeau->Fournisseur = Fournisseur("Réponse", 3);
  Montrer(a);
  ASSERT_TRUE(f->BoutonAssistance()->GetVisible());
  int LOuvertures = 0;
  // Set up before the click; the count checked afterwards catches a dialog that never opened,
  // whose expectations here would not have run.
  PendantDialogueModal<TFicheAssistance>([&](TFicheAssistance* AFiche) {
    ++LOuvertures;
    // The provider was built with three answers, hence three buttons in that band.
    EXPECT_EQ(3u, AFiche->BoutonsBande(AFiche->FlowReponses()).size());
    EXPECT_FALSE(AFiche->FlowQuestions()->GetVisible());
  });
  f->BoutonAssistance()->Click();
  EXPECT_EQ(1, LOuvertures);
}
