// The spreadsheet mode of the connected-users list in the main window over the demonstration
// server, in a process of its own: the list's export menu opens the statistics window beside the
// list, cells selected with the mouse go to the window, which follows each new selection, and
// closing the window leaves the mode. A main window closed with the mode on takes the window
// with it. Run in a child process: the services loop that carries the connection is stopped for
// the rest of a process by the application-loop tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "AdminServeur/Serveurs/GestionSessionsUtilisateurs.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheSkinListeStats.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/InstanciateurStatistiquesListe.h"
#include "CommunProduits/Affichage/Graphiques/StatistiquesListe.h"
#include "CommunProduits/Affichage/Liste/InstanciateursServicesListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Menus.h"
#include "tests/AdminServeur/Fenetre/ServeurDemoUtilisateursEssai.h"

namespace
{
class TScenarioStatistiquesServeurDemo : public TScenarioServeurDemoEssai<TServeurDemoUtilisateurs>
{
public:
  void Jouer();

private:
  TFrameUtilisateursConnectesAS* PageUtilisateurs() const { return dynamic_cast<TFrameUtilisateursConnectesAS*>(Fenetre->FramePage()); }
  TFormSkinListeStats* FenetreStats(TVnSkinListe* AListe) const
  {
    return dynamic_cast<TFormSkinListeStats*>(Interroger<IFicheStats>(AListe->FicheStatistiques()).get());
  }
  // A drag of the left button from one cell to another, as the user makes it: pressed, moved
  // in a few steps, released.
  static void Glisser(TVarneListe* AGrille, TPoint ADe, TPoint AA)
  {
    const TRect LDe = AGrille->CellRectEcran(ADe.X, ADe.Y);
    const TRect LA = AGrille->CellRectEcran(AA.X, AA.Y);
    const TPoint P1{(LDe.Left + LDe.Right) / 2, (LDe.Top + LDe.Bottom) / 2};
    const TPoint P2{(LA.Left + LA.Right) / 2, (LA.Top + LA.Bottom) / 2};
    InjecterSouris(WM_LBUTTONDOWN, P1, MK_LBUTTON);
    Application->ProcessMessages();
    constexpr int Pas = 4;
    for (int k = 1; k <= Pas; ++k) {
      InjecterSouris(WM_MOUSEMOVE, TPoint{P1.X + (P2.X - P1.X) * k / Pas, P1.Y + (P2.Y - P1.Y) * k / Pas}, MK_LBUTTON);
      Application->ProcessMessages();
    }
    InjecterSouris(WM_LBUTTONUP, P2);
    Application->ProcessMessages();
  }
};

void TScenarioStatistiquesServeurDemo::Jouer()
{
  ASSERT_TRUE(PomperJusqua([&] { return Serveur->EstConnecteAuServeur(); }, 20000)) << Serveur->GetDerniereErreur();
  Serveurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
    IPtr<IInterface>(Fenetre->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(Serveur.get())), false);
  ASSERT_TRUE(PomperJusquaCe([&] { return Fenetre->ControleCollection()->GetEnabled(); }, 10000));
  const TGUID LSessionConsole = SeLoguerSansCompte(*Serveur);
  ASSERT_NE(Serveur->GetGestionSessions(), nullptr);
  InscrireQuiEtRemplisseursAdminServeur(*Serveur->GetGestionSessions());
  (void)Serveur->GetGestionSessions()->OuvrirSessionClientExecutable(
    PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion(), "", false, TGUID{}, false, LSessionConsole, TGUID::Nouveau(), TGUID{}, 0,
    TypeIdentificationUtilisateurSession(3, 0, 0, 1, 0), ML_ModeAdministratif, true, 0);
  Serveur->DefinirVerrouille(false);
  Fenetre->ChangementPage(nullptr, Serveur->Page);
  ASSERT_TRUE(PomperJusquaCe([&] { return PageUtilisateurs() != nullptr; }, 10000));
  TVnSkinListe* L = PageUtilisateurs()->FrameListe()->ListeConnections();
  TVarneListe* G = L->Grille();
  ASSERT_GE(G->RowCount() - G->FixedRows(), 3) << "the demonstration users and the console";

  // The mode is offered from the export menu while the developer option is on.
  const bool LEspion = std::exchange(GOptionsLibrairies.EspionStructureVarne, true);
  L->AscenseurV()->PreparerMenuExport();
  TMenuItem* LItem = L->AscenseurV()->ItemModeTableur();
  ASSERT_NE(LItem, nullptr);
  EXPECT_NE(LItem->GetCaption().find("Activer le mode \"Tableur et statistiques\""), std::string::npos);
  LItem->Click();
  ASSERT_TRUE(L->EstModeTableur());
  TFormSkinListeStats* f = FenetreStats(L);
  ASSERT_NE(f, nullptr) << "the graphic level's factory made the window";
  Application->ProcessMessages();
  EXPECT_TRUE(f->GetVisible());
  EXPECT_EQ(f->GetOwner(), Fenetre);
  // At the list's top right corner, drawn back into the work area when it would leave it.
  const TPoint LCoin = L->ClientToScreen(TPoint{L->GetWidth(), 0});
  EXPECT_EQ(f->GetTop(), LCoin.Y);
  EXPECT_EQ(f->GetLeft(), std::min(LCoin.X, f->ZoneDeTravail().Right - f->GetWidth()));
  EXPECT_EQ(f->Titre(), "Sélectionner des cellules");
  EXPECT_NE(f->PageFonctions(), nullptr) << "the list's source gives results to read";

  // Cells dragged over with the mouse: the range in the title and the source's cells.
  const int32_t C = G->FixedCols(), R = G->FixedRows();
  Glisser(G, {C, R}, {C + 1, R + 1});
  EXPECT_FALSE(f->MessageAttenteVisible());
  IPtr<IDataSourceListe> LSource = Interroger<IDataSourceListe>(L->SourceStatistiques());
  ASSERT_TRUE(LSource);
  const std::string LAttendu = "Plage de sélection de " + LSource->GetCellName({C, R}) + " à " + LSource->GetCellName({C + 1, R + 1});
  EXPECT_EQ(f->Titre(), LAttendu);
  IPtr<IDataAccess> LAcces = Interroger<IDataAccess>(LSource);
  ASSERT_TRUE(LAcces);
  EXPECT_EQ(LAcces->GetCells()->size(), 4u);
  EXPECT_TRUE(f->HasData());

  // The window follows the next selection.
  Glisser(G, {C, R + 1}, {C, R + 2});
  EXPECT_EQ(f->Titre(), "Plage de sélection de " + LSource->GetCellName({C, R + 1}) + " à " + LSource->GetCellName({C, R + 2}));
  EXPECT_EQ(LAcces->GetCells()->size(), 2u);

  // Its quit button closes it, and the list leaves the mode.
  LSource = nullptr;
  LAcces = nullptr;
  f->PanelTitre()->Bouton(btQuitter)->Click();
  Application->ProcessMessages();
  EXPECT_FALSE(L->EstModeTableur());
  EXPECT_FALSE(L->FicheStatistiques());
  EXPECT_NE(LItem->GetCaption().find("Activer le mode"), std::string::npos);

  // On again: the scenario's end closes the main window with the mode on.
  LItem->Click();
  EXPECT_TRUE(FenetreStats(L) != nullptr);
  Application->ProcessMessages();
  GOptionsLibrairies.EspionStructureVarne = LEspion;
}

TEST(StatistiquesListeEtServeurDemoDeathTest, LaFeuilleOuvreLaFenetreQuiSuitLaSelection)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    // The graphic level's list services, with the statistics window's factory.
    auto LServices = IPtr<TInstanciateursServicesListe>(Creer<TInstanciateursServicesListe>());
    LServices->SetInstanciateurStatistiques(IPtr<IInstanciateurStatistiquesListe>(Creer<TInstanciateurStatistiquesListe>()));
    TSingletonDictionnaireExtensions::AjouterExtensions({IInstanciateursServicesListe::IID},
                                                        IPtr<IInterface>(IPtr<IInstanciateursServicesListe>(LServices.get())));
    {
      TScenarioStatistiquesServeurDemo LScenario;
      LScenario.Jouer();
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateursServicesListe::IID);
  });
}
}  // namespace
