// The control-tree inspector over the main window connected to the demonstration server, in a
// process of its own: with the structure inspection on, the inspector opened with the mouse over
// the connected-users list selects that list's node in the tree of the main window, its
// "Commandes debug" menu lists the grid's commands, the page's "Efficience" counts the page's
// controls, and Escape closes it. Run in a child process: the services loop that carries the connection is stopped for
// the rest of a process by the application-loop tests.
#include <gtest/gtest.h>

#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "AdminServeur/Application/FrameUtilisateurConnecte.h"
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "AdminServeur/Serveurs/GestionSessionsUtilisateurs.h"
#include "CommunProduits/Affichage/Debogage/FicheEspionStructureF11.h"
#include "CommunProduits/Affichage/Debogage/InstanciateurF11.h"
#include "CommunProduits/Affichage/Debogage/SectionsDebugEspion.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "Plateforme/Vcl/Menus.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "tests/AdminServeur/Fenetre/ServeurDemoUtilisateursEssai.h"

namespace
{
class TScenarioEspion : public TScenarioPageUtilisateurs
{
public:
  void Jouer()
  {
    ASSERT_NO_FATAL_FAILURE(OuvrirPageUtilisateurs());
    TVnSkinListe* LListe = Page()->FrameListe()->ListeConnections();
    ASSERT_NE(LListe, nullptr);
    ASSERT_TRUE(PomperJusquaCe([&] { return LListe->Showing() && LListe->GetWidth() > 0; }, 10000));

    GOptionsLibrairies.EspionStructureVarne = true;
    InjecterSouris(WM_MOUSEMOVE, LListe->ClientToScreen({LListe->GetWidth() / 2, LListe->GetHeight() / 2}));
    Application->ProcessMessages();
    IPtr<TInstanciateurF11> LF11(Creer<TInstanciateurF11>());
    bool LSurLaListe = false, LFormeEnRacine = false;
    std::vector<std::string> LCommandes;
    std::string LEfficience, LEfficienceAttendue;
    std::function<void()> LEtape = [&] {
      auto* LEspion = dynamic_cast<TFicheEspionStructureF11*>(LF11->FicheOuverte());
      if (!LEspion || LEspion->Arbre()->GetNombreNoeuds() == 0) {
        Differer(LEtape);
        return;
      }
      for (TControl* c = LEspion->ControleSelectionne(); c; c = c->GetParent())
        LSurLaListe = LSurLaListe || c == LListe;
      LFormeEnRacine = LEspion->ControleDuNoeud(LEspion->Arbre()->GetPremierNoeud()) == Fenetre;
      LEspion->Arbre()->SelectionnerNoeud(LEspion->NoeudDe(LListe));
      for (int i = 0; i < LEspion->MenuCommandesDebug()->Count(); ++i)
        LCommandes.push_back(LEspion->MenuCommandesDebug()->Items(i)->GetCaption());
      LEspion->Arbre()->SelectionnerNoeud(LEspion->NoeudDe(Page()));
      LEfficience = LEspion->VueDebug()->Document().HTMLString();
      LEfficienceAttendue = TableEfficience(Page());
      InjecterTouche(WM_KEYDOWN, VK_ESCAPE);
      InjecterTouche(WM_KEYUP, VK_ESCAPE);
    };
    Differer(LEtape);
    EXPECT_TRUE(LF11->OuvrirFicheEspion());
    EXPECT_TRUE(LSurLaListe) << "the node of the list under the mouse is selected";
    EXPECT_TRUE(LFormeEnRacine);
    // the panel's own two, then the grid's (the developer option is on)
    ASSERT_GT(LCommandes.size(), 2u);
    EXPECT_EQ(LCommandes[0], "ShowCaption := True");
    EXPECT_NE(std::find(LCommandes.begin(), LCommandes.end(), "Activer espion structure peintures"), LCommandes.end());
    ASSERT_FALSE(LEfficienceAttendue.empty());
    EXPECT_NE(LEfficience.find(LEfficienceAttendue), std::string::npos);
    EXPECT_NE(LEfficienceAttendue.find(">" + LListe->ClassName() + "<"), std::string::npos) << LEfficienceAttendue;
    EXPECT_EQ(LF11->FicheOuverte(), nullptr);
    GOptionsLibrairies.EspionStructureVarne = false;
  }

private:
};

TEST(EspionStructureEtServeurDemoDeathTest, OuvertSurLaListeDesUtilisateursConnectes)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioEspion LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
