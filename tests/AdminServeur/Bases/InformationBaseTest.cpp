// The quantitative-data catalogue by group, the icons of the applications, and the frame of the
// last operations: its rows, its toggle row, its hints, and its registration for the
// "Informations sur la base" dialog.
#include "AdminServeur/Bases/InformationBase.h"

#include <gtest/gtest.h>

#include <bit>
#include <stdexcept>

#include "AdminServeur/Bases/FicheConfigurationGrilleHoraire.h"
#include "AdminServeur/Bases/ModulesBases.h"
#include "AdminServeur/Serveurs/I_DialoguesFichiersBase.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Bases/DoublesServeurBases.h"
#include "tests/Commun/FicheEssai.h"

// The three groups hold 8, 7 and 18 available categories. Since the masks share no bit if the
// counts are to fit, that is 33 of the 36. The class placement categories tested further down
// belong to no group, so adding a category changes either a group's count or the total, and the
// numbers here must follow.
TEST(InformationBaseCatalogueTest, LesGroupesDonnentLeursCategories)
{
  EXPECT_EQ(std::popcount(CategoriesDisponibles()), 36);
  const int LAttendus[] = {8, 7, 18};
  uint64_t LGroupes = 0;
  for (int32_t G = 0; G < 3; ++G) {
    SCOPED_TRACE(G);
    // Each mask is cut down to the available categories before counting, so a bit set in a mask
    // for an unavailable category would not show in these counts.
    EXPECT_EQ(std::popcount(CategoriesDisponibles() & CMasquesGroupesDonneesQuantitatives[G]), LAttendus[G]);
    LGroupes |= CMasquesGroupesDonneesQuantitatives[G];
  }
  for (TypeDonneeQuantitativeBaseHlv D : {DQ_CoursPlaces, DQ_CoursNonPlaces, DQ_CoursEnEchec})
    EXPECT_EQ(LGroupes & BitDonneeQuantitative(D), 0u);
  EXPECT_EQ(LibelleDonnee(DQ_ElevesArchives), "Élèves archivés (BREVANE)");
  EXPECT_EQ(LibelleDonnee(DQ_AlerteExercice), "Alertes (exercice)");
  EXPECT_EQ(LibelleGroupe(0), "Ressources");
  EXPECT_EQ(LibelleGroupe(1), "Données Klt");
  EXPECT_EQ(LibelleGroupe(2), "Données BREVANE");
  // Groups are numbered 0 to 2. An index just past the last gives an empty label instead of
  // failing.
  EXPECT_EQ(LibelleGroupe(3), "");
}

// The icon depends on the pair, not on the product alone: the same client kind has an icon for
// three products and none for PVN_QX. An empty name is the normal answer for a pair without an
// icon, such as PVN_KLT with GAI_ServeurHttp.
TEST(InformationBaseCatalogueTest, LIconeSuitLeProduitEtLeGenre)
{
  struct TCas
  {
    TypeProduitVarneth Produit;
    TypeGenreApplicationVarne Genre;
    const char* Icone;
  };
  const std::vector<TCas> LCas = {
    {PVN_KLT, GAI_Monoposte, "IconeMonoposteKlt"},
    {PVN_KLT, GAI_Client, "IconeClientKlt"},
    {PVN_KLT, GAI_AdminRelais, "IconeServeurKlt"},
    {PVN_KLT, GAI_ServeurHttp, ""},
    {PVN_BREVANE, GAI_ServeurDonnees, "IconeServeurBV"},
    {PVN_BREVANE, GAI_AdminServeurHttp, "IconeServeurBV"},
    {PVN_BREVANE, GAI_Client, "IconeClientBV"},
    {PVN_BREVANE, GAI_Indefini, ""},
    {PVN_BREVANEJNV, GAI_Client, "IconeClientBVJnv"},
    {PVN_BREVANEJNV, GAI_AdminServeurDonnees, "IconeServeurBVJnv"},
    {PVN_BREVANEJNV, GAI_Monoposte, ""},
    {PVN_QX, GAI_Client, ""},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(IconeApplicationOperation(C.Produit, C.Genre), C.Icone) << C.Produit << " " << C.Genre;
}

namespace
{
class FrameHlvInformationBaseTest : public FicheEssai
{
protected:
  // Builds the frame on the test form with the fixture's history. ABascule decides whether the
  // list ends with the row that switches the history. Tests get a plain pointer and do not delete
  // it.
  TFrameHlvInformationBase* Frame(bool ABascule)
  {
    auto* f = Creer<TFrameHlvInformationBase>(FFiche, IPtr<IGestionAProposBaseHlv>(FHistorique), ABascule);
    f->SetBounds(0, 0, 380, 200);
    f->SetParent(FFiche);
    return f;
  }
  // Shared with the frame under test, so a test can change FLignes after the frame exists and
  // watch the rows follow.
  IPtr<THistoriqueEssai> FHistorique{Creer<THistoriqueEssai>()};
};
}  // namespace

// Without a toggle the grid has a title row and one row per operation, 1 + 3 = 4. The history then
// counts as complete from the start, and nothing can be selected in the list.
TEST_F(FrameHlvInformationBaseTest, TroisLignesSansBasculeNiLigneDeBascule)
{
  TFrameHlvInformationBase* f = Frame(false);
  TVarneListe* G = f->ListeOperations()->Grille();
  EXPECT_EQ(G->RowCount(), 4);
  EXPECT_TRUE(f->GetHistoriqueComplet());
  EXPECT_EQ(f->LigneDeRow(1), 1);
  EXPECT_EQ(f->LigneDeRow(3), 3);
  // Operations are numbered from 1, so 0 means that the row carries none. The title row gives it
  // here, and the toggle row gives it in the test with a toggle.
  EXPECT_EQ(f->LigneDeRow(0), 0);
  EXPECT_FALSE(f->EstRowBascule(4));
  EXPECT_TRUE(f->ListeOperations()->GetKltOptions().Contient(SansSelection));
  EXPECT_EQ(G->ColCount(), 4);
}

TEST_F(FrameHlvInformationBaseTest, LesBullesDisentLApplicationLeModeEtLeLibelle)
{
  TFrameHlvInformationBase* f = Frame(false);
  struct TCas
  {
    int32_t Ligne;
    const char* Colonne;
    const char* Hint;
    bool Force;
  };
  const std::vector<TCas> LCas = {
    {1, "ColDate", "BREVANE Serveur 2024.1", true},
    {1, "ColAppli", "BREVANE Serveur 2024.1", true},
    {2, "ColAppli", "", false},
    {2, "ColMode", "Opération automatique", true},
    {3, "ColMode", "Opération manuelle", true},
    {3, "ColLibelle", "Modification du commentaire", true},
    {4, "ColLibelle", "", false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::string(C.Colonne) + " " + std::to_string(C.Ligne));
    int32_t LLargeur = 0;
    EXPECT_EQ(f->ListeOperationsSurAccederHint(nullptr, 1, C.Ligne, C.Colonne, LLargeur), C.Hint);
    EXPECT_EQ(f->ListeOperationsSurForcerHint(nullptr, C.Ligne, C.Colonne), C.Force);
  }
}

// The toggle row comes after the operations: title, three operations, toggle, so 5 rows with the
// toggle at row 4. The history starts hidden here, unlike in a frame without a toggle.
TEST_F(FrameHlvInformationBaseTest, LaLigneDeBasculeMontreOuMasqueLHistorique)
{
  TFrameHlvInformationBase* f = Frame(true);
  TVarneListe* G = f->ListeOperations()->Grille();
  EXPECT_FALSE(f->GetHistoriqueComplet());
  EXPECT_EQ(G->RowCount(), 5);
  EXPECT_TRUE(f->EstRowBascule(4));
  EXPECT_EQ(f->LigneDeRow(4), 0);
  // The last column draws the toggle's text and keeps where it went.
  auto* LMode = dynamic_cast<TInfoColonneListeOperations*>(G->ColonneAffichee(3));
  ASSERT_NE(LMode, nullptr);
  // Column 3 is the last of four and row 4 is the toggle. The cell has to be drawn before the
  // press, because the press is compared with the rectangle that the drawing recorded.
  TRect R = G->CellRect(3, 4);
  LMode->DessinerCellule(3, 4, R, {});
  const TRect LTexte = f->RectTexteBascule();
  ASSERT_FALSE(LTexte.IsEmpty());
  const TPoint LCentre{(LTexte.Left + LTexte.Right) / 2, (LTexte.Top + LTexte.Bottom) / 2};
  f->ListeOperationsMouseDown(nullptr, mbLeft, {}, LCentre.X, LCentre.Y);
  EXPECT_TRUE(f->GetHistoriqueComplet());
  // The count is 5 in both states with this history, so it is GetHistoriqueComplet that tells them
  // apart.
  EXPECT_EQ(G->RowCount(), 5);
  // A press outside the text changes nothing.
  f->ListeOperationsMouseDown(nullptr, mbLeft, {}, LTexte.Right + 5, LTexte.Bottom + 5);
  EXPECT_TRUE(f->GetHistoriqueComplet());
  f->ListeOperationsMouseDown(nullptr, mbLeft, {}, LCentre.X, LCentre.Y);
  EXPECT_FALSE(f->GetHistoriqueComplet());
  // An empty history with a toggle has the toggle row alone.
  FHistorique->FLignes.clear();
  // Clearing FLignes alone goes round the frame. This call makes it count its rows again: the
  // title and the toggle, 2 in all.
  f->SetHistoriqueComplet(true);
  EXPECT_EQ(G->RowCount(), 2);
}

// Goes through the registry as a dialog would, then stops and restarts the modules to check that
// their services leave and return.
TEST_F(FrameHlvInformationBaseTest, LInstanciateurEstInscritLeTempsDesModules)
{
  IPtr<IInstanciateurFramesAProposBase> LInstanciateur = TSingletonDictionnaireExtensions::Get<IInstanciateurFramesAProposBase>(true);
  ASSERT_TRUE(LInstanciateur);
  TControl* LFrame =
    LInstanciateur->CreerFrameInformationBase(FFiche, FFiche, "Dernières opérations réalisées", IPtr<IGestionAProposBaseHlv>(FHistorique));
  auto* LHistorique = dynamic_cast<TFrameHlvInformationBase*>(LFrame);
  ASSERT_NE(LHistorique, nullptr);
  EXPECT_EQ(LHistorique->GetParent(), FFiche);
  EXPECT_FALSE(LHistorique->GetAvecBascule());
  EXPECT_NE(dynamic_cast<TFrameInfoStructureGrille*>(
              LInstanciateur->CreerFrameStructureGrille(FFiche, FFiche, IPtr<IGestionAProposBaseHlv>(FHistorique))),
            nullptr);
  EXPECT_TRUE(TSingletonDictionnaireExtensions::Get<IParametrageGrilleNouvelleBase>(true));
  EXPECT_TRUE(TSingletonDictionnaireExtensions::Get<IChoixFichierParametresSauvegarde>(true));
  // Drops the test's own reference before the modules end, so that the test does not keep the
  // factory alive past its removal.
  LInstanciateur = nullptr;
  // The module's end removes it; its start puts it back.
  for (const TModule& M : ModulesBases())
    if (M.Finaliser)
      M.Finaliser();
  // With true as argument, a service that is not registered comes back as a null pointer, which
  // the test can check without an exception.
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Get<IInstanciateurFramesAProposBase>(true));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Get<IParametrageGrilleNouvelleBase>(true));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Get<IChoixFichierParametresSauvegarde>(true));
  // The registry is shared by the whole program, so starting the modules again also gives later
  // tests the services checked below. CartesIdentite is left out of this restart.
  for (const TModule& M : ModulesBases())
    if (M.Initialiser && std::string(M.Nom) != "CartesIdentite")
      M.Initialiser();
  EXPECT_TRUE(TSingletonDictionnaireExtensions::Get<IChoixFichierParametresSauvegarde>(true));
  EXPECT_TRUE(TSingletonDictionnaireExtensions::Get<IParametrageGrilleNouvelleBase>(true));
  EXPECT_TRUE(TSingletonDictionnaireExtensions::Get<IInstanciateurFramesAProposBase>(true));
}
