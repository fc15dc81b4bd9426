// The table viewer over the main window connected to the demonstration server, in a process of
// its own: with the structure inspection on, the connected-users list's viewer opens "Contenu de
// la table xi" on the list's own table, one row per row of the list, and "Rechercher et trouver
// dans liste appelante" selects the row of the chosen session in the list.
#include <gtest/gtest.h>

#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "AdminServeur/Application/FrameUtilisateurConnecte.h"
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "AdminServeur/Serveurs/GestionSessionsUtilisateurs.h"
#include "CommunProduits/Affichage/Debogage/VnXiOverview.h"
#include "CommunProduits/Affichage/Liste/InstanciateursServicesListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "tests/AdminServeur/Fenetre/ServeurDemoUtilisateursEssai.h"

namespace
{
class TScenarioVisu : public TScenarioPageUtilisateurs
{
public:
  void Jouer()
  {
    // The list services as the graphic application registers them.
    auto LServices = IPtr<TInstanciateursServicesListe>(Creer<TInstanciateursServicesListe>());
    LServices->DefinirCreateurVisualisateur(CreateVisu);
    TSingletonDictionnaireExtensions::AjouterExtensions({IInstanciateursServicesListe::IID},
                                                        IPtr<IInterface>(static_cast<IInstanciateursServicesListe*>(LServices.get())));
    ASSERT_NO_FATAL_FAILURE(OuvrirPageUtilisateurs());
    TVnSkinListe* LListe = Page()->FrameListe()->ListeConnections();
    ASSERT_NE(LListe, nullptr);
    ASSERT_TRUE(PomperJusquaCe([&] { return LListe->Showing() && LListe->Grille()->RowCount() > LListe->Grille()->FixedRows(); }, 10000));

    GOptionsLibrairies.EspionStructureVarne = true;
    LListe->OuvrirVisuTableAff();
    TXiOverview* LVisu = nullptr;
    for (int i = 0; i < Screen->FormCount() && !LVisu; ++i)
      LVisu = dynamic_cast<TXiOverview*>(Screen->Forms(i));
    ASSERT_NE(LVisu, nullptr) << "the viewer opens";
    EXPECT_EQ(LVisu->GetCaption(), "Contenu de la table xi");
    EXPECT_TRUE(LVisu->GetVisible());
    const int32_t LLignesListe = LListe->Grille()->RowCount() - LListe->Grille()->FixedRows();
    EXPECT_EQ(LVisu->Table()->GetNombreLignes(), LLignesListe) << "one row per live session";

    // The last row of the viewer, found back in the list.
    LVisu->ListeValeurs()->Grille()->ViderSelection();
    ASSERT_TRUE(LVisu->ListeValeurs()->Grille()->SelectionnerLigne(static_cast<uint32_t>(LVisu->Table()->GetNombreLignes())));
    LVisu->ListeValeursInitBeforePopup(nullptr);
    const uint32_t LArticle = LVisu->NumeroDistantCourant();
    ASSERT_NE(LArticle, 0u);
    EXPECT_FALSE(LVisu->LBlPasDIndex()->GetVisible());
    LVisu->MenuItemListeOrigineClick(nullptr);
    const uint32_t LLigne = LListe->Grille()->LigneSelectionnee(1);
    ASSERT_GT(LLigne, 0u);
    uint32_t LArticleListe = 0;
    ASSERT_TRUE(LListe->Grille()->ArticleDeLigne(static_cast<int32_t>(LLigne) + LListe->Grille()->FixedRows() - 1, LArticleListe, false));
    EXPECT_EQ(LArticleListe, LArticle);

    LListe->FermerVisuTableAff();
    Application->ProcessMessages();
    GOptionsLibrairies.EspionStructureVarne = false;
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateursServicesListe::IID);
  }

private:
};

TEST(VisuTableXiEtServeurDemoDeathTest, OuvertSurLaListeDesUtilisateursConnectes)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] {
    TScenarioVisu LScenario;
    LScenario.Jouer();
  });
}
}  // namespace
