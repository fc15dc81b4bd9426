// The remote-servers entity in the main window: its page comes in place of a server's pages,
// and "Administrer" on a row switches the window to that row's managed server.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "AdminServeur/Fenetre/EntiteAdministrableListeServeursADistance.h"
#include "AdminServeur/Fenetre/FrameASListeServeursADistance.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "tests/AdminServeur/Fenetre/EssaisFenetrePrincipale.h"

namespace
{
// Joins a real persisted list, in a temporary folder, to the entity shown by the window. The
// entity and the fixture share the same list object, so servers added here appear on the page.
class ListeServeursADistanceFenetre : public FenetrePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FenetrePrincipaleEssai::SetUp();
    // mkdtemp replaces the six X in place, so the pattern has to be a writable array and not a
    // literal.
    char LModele[] = "/tmp/vn_fenetre_distance_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    FListeServeurs = IPtr<TListeServeursAdministresADistance>(Creer<TListeServeursAdministresADistance>(
      IPtr<IPersistanceParametresApplicatif>(TPersistanceParametresApplicatif::CreateAvecVersion(FDossier + "/console.xcfg", "1")),
      IPtr<IGestionTraitementDiffere>(FTraitements.get()), std::vector<uint16_t>{}));
    FEntite = IPtr<TEntiteAdministrableListeServeursADistance>(Creer<TEntiteAdministrableListeServeursADistance>(
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(FVerrou.get())),
      IPtr<IGestionTraitementDiffere>(FTraitements.get()), "Gestion des serveurs distants", "", "IconeAjouterServeur", "IconeServeur64",
      IPtr<IListeServeursAdministresADistance>(FListeServeurs.get()), 8091, "", ""));
  }
  // The window goes first, since it may still show the entity; the folder is removed last.
  void TearDown() override
  {
    FenetrePrincipaleEssai::TearDown();
    FEntite = nullptr;
    std::filesystem::remove_all(FDossier);
  }
  // A managed server of the set for an entry of the list, under the entry's identifier.
  TServeurFenetreEssai* ServeurDeLaListe(const std::string& ANom)
  {
    TypeServeurAdministreADistance S;
    S.Nom = ANom;
    S.AdresseServeur = ANom + ".lycee.fr";
    S.PortServeur = 8091;
    const std::string LIdentifiant = FListeServeurs->AjouterServeur(S);
    TServeurFenetreEssai* LServeur = Serveur(ANom);
    // The window finds the server to administer by identifier, so the managed server must carry
    // the one the list gave to its entry. A different one would leave "Administrer" without a
    // target.
    LServeur->SetIdentifiantUnique(LIdentifiant);
    return LServeur;
  }

  std::string FDossier;
  IPtr<TListeServeursAdministresADistance> FListeServeurs;
  IPtr<TEntiteAdministrableListeServeursADistance> FEntite;
};
}  // namespace

TEST_F(ListeServeursADistanceFenetre, AdministrerBasculeLaFenetreVersLeServeur)
{
  // The entity is put in the set before the window is built on it.
  FServeurs->FListe = FEntite.get();
  ServeurDeLaListe("Alpha");
  TServeurFenetreEssai* LBeta = ServeurDeLaListe("Beta");
  TFormePrincipaleAdminServeur* f = Fenetre();
  Montrer(FEntite.get());
  (void)FTraitements->Traiter();
  (void)FTraitements->Traiter();
  ASSERT_EQ(f->EntiteCourante(), FEntite.get());
  auto* LPage = dynamic_cast<TFrameASListeServeursADistance*>(f->FramePage());
  ASSERT_NE(LPage, nullptr) << "the entity's page is shown";
  ASSERT_EQ(LPage->ListeSelec()->GetNombreLignes(), 2);
  EXPECT_EQ(f->GetCaption(), FEntite->GetLibelle());

  // Drops what showing the page has queued, so the count checked below concerns the click alone.
  FTraitements->Vider();
  // Row 1 is "Beta", the second of the two names. The page's handler is then called directly so
  // that the button follows the selection.
  LPage->ListeSelec()->SetLignesSelectionnees(TypeLignesSelec{1});
  LPage->SurChangementSelection(LPage->ListeSelec());
  ASSERT_TRUE(LPage->BtnAdministrer()->GetEnabled());
  LPage->BtnAdministrer()->Click();
  // The click only queues the change of server; the window switches when the queue is processed.
  ASSERT_EQ(1, FTraitements->Nombre<TTraitementDiffereChangementServeurAdministre>(true));
  (void)FTraitements->Traiter();
  EXPECT_EQ(f->EntiteCourante(), LBeta);
}
