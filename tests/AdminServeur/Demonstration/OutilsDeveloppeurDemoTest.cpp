// The developer's tools of the console on the demonstration server, as a developer meets them
// with the structure inspection on: F11 over the connected users opens the control-tree
// inspector on that list, the list's developer button opens its table viewer with one row per
// session the server lists, and the spreadsheet mode of its export menu opens the statistics
// window beside the list, which its quit button closes. Each window is
// compared with its reference. These tools read the console's own state, never the server's
// settings: nothing is changed on the peer.
#include <gtest/gtest.h>

#include "AdminServeur/Application/FrameUtilisateurConnecte.h"
#include "AdminServeur/Application/FrameUtilisateursConnectesAS.h"
#include "CommunProduits/Affichage/Debogage/FicheEspionStructureF11.h"
#include "CommunProduits/Affichage/Debogage/VnXiOverview.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheSkinListeStats.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Menus.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Demonstration/ConsoleDemoEssai.h"

namespace
{
TVnSkinListe* ListeUtilisateurs()
{
  auto* LPage = dynamic_cast<TFrameUtilisateursConnectesAS*>(TUtilisateur::Fenetre()->FramePage());
  return LPage ? LPage->FrameListe()->ListeConnections() : nullptr;
}

template <class F>
F* FicheOuverte()
{
  for (int i = 0; Screen && i < Screen->FormCount(); ++i)
    if (auto* f = dynamic_cast<F*>(Screen->Forms(i)); f && f->GetVisible())
      return f;
  return nullptr;
}

// The rows of a list that show sessions (their identifiers, the workstation, the durations):
// everything below the list's titles.
TRect CorpsListe(TCustomForm* AFiche, TVnSkinListe* AListe)
{
  TRect R = RectangleDansFiche(AFiche, AListe);
  R.Top += AListe->Grille()->CellRect(0, AListe->Grille()->FixedRows()).Top;
  return R;
}

// F11 with the mouse over the list: the inspector selects the list's node in the main window's
// tree; Escape closes it.
void InspecteurSurLaListe()
{
  TPoint LCentre;
  Synchroniser([&] {
    TVnSkinListe* L = ListeUtilisateurs();
    LCentre = L->ClientToScreen({L->GetWidth() / 2, L->GetHeight() / 2});
    InjecterSouris(WM_MOUSEMOVE, LCentre);
  });
  TUtilisateur::Touche(0x7A);  // F11
  ASSERT_TRUE(TUtilisateur::Attendre([] {
    auto* f = FicheOuverte<TFicheEspionStructureF11>();
    return f && TUtilisateur::PretePourSaisie(f) && f->Arbre()->GetNombreNoeuds() > 0;
  }))
    << "F11 n'ouvre pas l'inspecteur ; " << TUtilisateur::Etat();
  // The pointer off the inspector's tree, whose row under it would show hovered.
  Synchroniser([] {
    auto* f = FicheOuverte<TFicheEspionStructureF11>();
    // Onto the description of the selection (painted over in the picture), inside the window, so
    // that the tree hears the pointer leave it.
    InjecterSouris(WM_MOUSEMOVE, f->LblInfos()->ClientToScreen({f->LblInfos()->GetWidth() / 2, f->LblInfos()->GetHeight() / 2}));
  });
  LaisserVenirLesPairs(300);
  Synchroniser([] {
    auto* f = FicheOuverte<TFicheEspionStructureF11>();
    bool LSurLaListe = false;
    for (TControl* c = f->ControleSelectionne(); c; c = c->GetParent())
      LSurLaListe = LSurLaListe || c == ListeUtilisateurs();
    EXPECT_TRUE(LSurLaListe) << "le nœud sous la souris est celui de la liste";
    EXPECT_EQ(f->ControleDuNoeud(f->Arbre()->GetPremierNoeud()), TUtilisateur::Fenetre());
  });
  // What describes the selected control holds its address and sizes of this run.
  ComparerFiche([] { return FicheOuverte<TFicheEspionStructureF11>(); }, "Demonstration/InspecteurF11",
                [](TCustomForm* f) {
                  // The pictures the process has drawn so far, beside the tree, depend on what ran
                  // in it before.
                  auto* e = static_cast<TFicheEspionStructureF11*>(f);
                  const TRect LArbre = RectangleDansFiche(f, e->Arbre());
                  // The tree's row under the pointer as the window opens (the eighth) shows
                  // hovered, or not, as the display reports the pointer's entry.
                  return std::vector<TRect>{RectangleDansFiche(f, e->LblInfos()), Rect(LArbre.Right, 0, f->ClientWidth(), LArbre.Bottom),
                                            Rect(LArbre.Left, LArbre.Top + 112, LArbre.Right, LArbre.Top + 130)};
                });
  TUtilisateur::Touche(VK_ESCAPE);
  ASSERT_TRUE(TUtilisateur::Attendre([] { return FicheOuverte<TFicheEspionStructureF11>() == nullptr; }, 10000)) << TUtilisateur::Etat();
}

// The list's developer button: the viewer of its table, one row per session of the list.
void VisualiseurDeLaTable()
{
  TUtilisateur::Cliquer([]() -> TControl* {
    TVnSkinListe* L = ListeUtilisateurs();
    return L && L->AscenseurV()->ExisteBoutonInterne(bVisuTableAff) ? L->AscenseurV()->BoutonInterne(bVisuTableAff) : nullptr;
  });
  ASSERT_TRUE(TUtilisateur::Attendre([] {
    auto* f = FicheOuverte<TXiOverview>();
    return f && f->Table() && f->Table()->GetNombreLignes() > 0;
  }))
    << "le bouton du développeur n'ouvre pas la table ; " << TUtilisateur::Etat();
  LaisserVenirLesPairs(300);
  Synchroniser([] {
    auto* f = FicheOuverte<TXiOverview>();
    EXPECT_EQ(f->GetCaption(), "Contenu de la table xi");
    TVarneListe* G = ListeUtilisateurs()->Grille();
    EXPECT_EQ(f->Table()->GetNombreLignes(), G->RowCount() - G->FixedRows()) << "une ligne par session";
  });
  ComparerFiche([] { return FicheOuverte<TXiOverview>(); }, "Demonstration/TableXi",
                [](TCustomForm* f) { return std::vector<TRect>{CorpsListe(f, static_cast<TXiOverview*>(f)->ListeValeurs())}; });
  Synchroniser([] { ListeUtilisateurs()->FermerVisuTableAff(); });
  ASSERT_TRUE(TUtilisateur::Attendre([] { return FicheOuverte<TXiOverview>() == nullptr; }, 10000));
}

// The spreadsheet mode of the export menu: the statistics window beside the list, until its quit
// button closes it.
void StatistiquesDeLaListe()
{
  Synchroniser([] {
    TVnSkinListe* L = ListeUtilisateurs();
    L->AscenseurV()->PreparerMenuExport();
    TMenuItem* LItem = L->AscenseurV()->ItemModeTableur();
    ASSERT_NE(LItem, nullptr) << "le menu d'export n'offre pas le mode tableur";
    EXPECT_NE(LItem->GetCaption().find("Activer le mode \"Tableur et statistiques\""), std::string::npos) << LItem->GetCaption();
  });
  // The item chosen in the menu.
  Differer([] { ListeUtilisateurs()->AscenseurV()->ItemModeTableur()->Click(); });
  ASSERT_TRUE(TUtilisateur::Attendre([] { return FicheOuverte<TFormSkinListeStats>() != nullptr; }))
    << "pas de fenêtre de statistiques ; " << TUtilisateur::Etat();
  LaisserVenirLesPairs(300);
  Synchroniser([] {
    auto* f = FicheOuverte<TFormSkinListeStats>();
    EXPECT_EQ(f->Titre(), "Sélectionner des cellules");
    EXPECT_TRUE(ListeUtilisateurs()->EstModeTableur());
  });
  ComparerFiche([] { return FicheOuverte<TFormSkinListeStats>(); }, "Demonstration/StatistiquesListe");
  // Its quit button closes it, and the list leaves the mode.
  TUtilisateur::Cliquer([]() -> TControl* {
    auto* f = FicheOuverte<TFormSkinListeStats>();
    return f ? f->PanelTitre()->Bouton(btQuitter) : nullptr;
  });
  EXPECT_TRUE(
    TUtilisateur::Attendre([] { return !ListeUtilisateurs()->EstModeTableur() && FicheOuverte<TFormSkinListeStats>() == nullptr; }, 10000))
    << "le bouton de la fenêtre ne la ferme pas ; " << TUtilisateur::Etat();
}

void JouerOutilsDeveloppeur()
{
  // The developer setting, on before the page binds its list (its developer button shows then).
  Synchroniser([] { GOptionsLibrairies.EspionStructureVarne = true; });
  ASSERT_NO_FATAL_FAILURE(CreerPremierSuperAdministrateur());
  ASSERT_NO_FATAL_FAILURE(AttendreUtilisateursConnectes());
  ASSERT_NO_FATAL_FAILURE(InspecteurSurLaListe());
  ASSERT_NO_FATAL_FAILURE(VisualiseurDeLaTable());
  ASSERT_NO_FATAL_FAILURE(StatistiquesDeLaListe());
}
}  // namespace

TEST(ConsoleDemoOutilsDeveloppeur, InspecteurTableXiEtStatistiquesSurLesUtilisateursConnectes)
{
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  TConsoleDemoEssai LEssai;
  VN_DANS_UN_ENFANT(bfSDL, [] {
    EXPECT_EQ(ExecuterConsole(TConsoleDemoEssai::Port(), JouerOutilsDeveloppeur), 0);
    std::fflush(stdout);
  });
}
