/*
 * Checks how a list opens, drives and lets go of its viewer window, using test doubles for the
 * viewer and its services. The fixture registers a services object in a static extension
 * dictionary; the list gets a factory from it, and the factory builds a recording viewer around
 * the handler the list supplies. Several calls towards the viewer become words in its journal,
 * which the tests compare in exact order, while calls back go through the stored handler and close
 * event. Registration has to come before the first opening, and teardown undoes it because the
 * dictionary outlives the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Graphiques/I_GenerationStatistiquesListe.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// The viewer, recording what the list asks of it; it keeps the list's handler as a real viewer does.
class TFicheVisuEssai : public TObjetInterfacable, public IFicheVisuTableAff, public IWindowForm
{
  VN_CLASSE(TFicheVisuEssai, TObjetInterfacable, IFicheVisuTableAff, IWindowForm)
public:
  explicit TFicheVisuEssai(IPtr<IHandlerEventFicheVisuTableAff> AHandler) : Handler(std::move(AHandler)) {}
  void SelectionnerNumero(uint32_t ANumero) override { Appels.push_back("Numero " + std::to_string(ANumero)); }
  // Leaves no trace in the journal, so the exact comparisons in the tests do not depend on it.
  void SetPositionFiche(TPosition) override {}
  void LibererFiche() override { Appels.push_back("Liberer"); }
  void ReleaseFiche() override { Appels.push_back("Release"); }
  void AfficherFiche() override { Appels.push_back("Afficher"); }
  void MasquerFiche() override {}
  void SetOnCloseFiche(TCloseEvent AEvenement) override
  {
    // An empty event is how the list withdraws its callback; the journal then says "SansRappel"
    // instead of "Rappel".
    Fermeture = AEvenement;
    Appels.push_back(AEvenement ? "Rappel" : "SansRappel");
  }
  void SetOnHideFiche(TNotifyEvent) override {}
  bool VisibleFiche() override { return true; }
  int LargeurFiche() override { return 200; }
  void SetBoundsFiche(int, int, int, int) override {}

  // A counted reference, so the handler can outlive the list that supplied it.
  IPtr<IHandlerEventFicheVisuTableAff> Handler;
  std::vector<std::string> Appels;
  TCloseEvent Fermeture;
};

// Builds the recording viewers, counts them and keeps the arguments of the latest request for the
// tests to compare.
class TFabriqueVisuEssai : public TObjetInterfacable, public IInstanciateurVisuTableAff
{
  VN_CLASSE(TFabriqueVisuEssai, TObjetInterfacable, IInstanciateurVisuTableAff)
public:
  IPtr<IFicheVisuTableAff> CreerVisualisateur(TControl* AListe, const TRect& APosition, const IPtr<IInterfaceurListe>& AInterfaceur,
                                              const IPtr<IHandlerEventFicheVisuTableAff>& AHandler, TVnSkinData*, bool AOption) override
  {
    ++Creations;
    Liste = AListe;
    Position = APosition;
    Interfaceur = AInterfaceur;
    Modale = AOption;
    Derniere = Creer<TFicheVisuEssai>(AHandler);
    // Replaces the reference to the previous viewer: a bare pointer taken from an earlier creation
    // may dangle from here on.
    Garde = IPtr<IFicheVisuTableAff>(Derniere);
    return Garde;
  }
  int Creations = 0;
  TControl* Liste = nullptr;
  TRect Position;
  IPtr<IInterfaceurListe> Interfaceur;
  bool Modale = false;
  TFicheVisuEssai* Derniere = nullptr;  // weak: Garde holds it
  IPtr<IFicheVisuTableAff> Garde;
};

// Offers the viewer factory alone; the other two services answer null.
class TServicesVisuEssai : public TObjetInterfacable, public IInstanciateursServicesListe
{
  VN_CLASSE(TServicesVisuEssai, TObjetInterfacable, IInstanciateursServicesListe)
public:
  IPtr<IInstanciateurFicheChoixColonne> GetInstanciateurChoixColonne() override { return nullptr; }
  IPtr<IInstanciateurVisuTableAff> GetInstanciateurVisuTableAff() override { return Fabrique; }
  IPtr<IInstanciateurStatistiquesListe> GetInstanciateurStatistiques() override { return nullptr; }
  IPtr<IInstanciateurVisuTableAff> Fabrique;
};

class VisuTableAffListe : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    Colonnes(3, 60, 7);
    Articles = Lier();
    Fabrique = Creer<TFabriqueVisuEssai>();
    auto* LServices = Creer<TServicesVisuEssai>();
    LServices->Fabrique = IPtr<IInstanciateurVisuTableAff>(Fabrique);
    Services = IPtr<IInstanciateursServicesListe>(LServices);
    // The list finds its services by this identifier, so without this entry an opening creates
    // nothing.
    TSingletonDictionnaireExtensions::AjouterExtensions({IInstanciateursServicesListe::IID}, IPtr<IInterface>(Services));
  }
  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateursServicesListe::IID);
    SkinListePanneauEssai::TearDown();
  }
  // Null until the first opening, then the latest viewer, even after the list has let it go.
  TFicheVisuEssai* Fiche() const { return Fabrique->Derniere; }

  std::vector<uint32_t> Articles;  // by data row
  TFabriqueVisuEssai* Fabrique = nullptr;  // weak: the services hold it
  IPtr<IInstanciateursServicesListe> Services;
};
}  // namespace

TEST_F(VisuTableAffListe, UnSecondClicRameneLaFicheAuPremierPlan)
{
  L->OuvrirVisuTableAff();
  ASSERT_NE(Fiche(), nullptr);
  EXPECT_EQ(Fabrique->Liste, L);
  EXPECT_EQ(Fabrique->Interfaceur.get(), Garde.get());
  EXPECT_TRUE(Fabrique->Modale);
  // The viewer is placed at the top of the list, to the right of the grid or of the vertical
  // scroll bar, whichever reaches further, in screen coordinates.
  EXPECT_EQ(Fabrique->Position.TopLeft(),
            L->ClientToScreen(TPoint{std::max(Grille()->GetWidth(), L->AscenseurV()->GetLeft() + L->AscenseurV()->GetWidth()), 0}));
  EXPECT_EQ(Fiche()->Appels, (std::vector<std::string>{"Rappel"}));
  L->OuvrirVisuTableAff();
  EXPECT_EQ(Fabrique->Creations, 1);
  EXPECT_EQ(Fiche()->Appels, (std::vector<std::string>{"Rappel", "Afficher"}));
  // The viewer closes itself: the list lets it go, and the next click opens a new one.
  TCloseAction LAction = caHide;
  // Fires the event the list installed, as a viewer closed by its user would. The factory's
  // reference keeps the viewer alive during the call.
  Fiche()->Fermeture(nullptr, LAction);
  EXPECT_EQ(L->FicheVisuTableAff(), nullptr);
  L->OuvrirVisuTableAff();
  EXPECT_EQ(Fabrique->Creations, 2);
}

TEST_F(VisuTableAffListe, LeBoutonDeveloppeurOuvreLaFiche)
{
  L->GetBoutonInterne(bVisuTableAff)->Click();
  EXPECT_EQ(Fabrique->Creations, 1);
  EXPECT_NE(L->FicheVisuTableAff(), nullptr);
}

TEST_F(VisuTableAffListe, SansServicesRienNeSOuvre)
{
  // Teardown removes the same entry again, so the removal has to accept one that is already
  // absent.
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateursServicesListe::IID);
  L->OuvrirVisuTableAff();
  EXPECT_EQ(Fabrique->Creations, 0);
  EXPECT_EQ(L->FicheVisuTableAff(), nullptr);
}

TEST_F(VisuTableAffListe, LaSelectionSuitDansLesDeuxSens)
{
  L->OuvrirVisuTableAff();
  TFicheVisuEssai* F = Fiche();
  ASSERT_NE(F, nullptr);
  // From the viewer: the article's row becomes the only selected one, and the viewer is not
  // told back what it picked.
  Grille()->SelectionnerLigne(1);
  // Drops the "Rappel" of the opening, so that the journal shows only what the search by article
  // causes.
  F->Appels.clear();
  // Articles counts from 0 and the grid's data rows from 1, below the title row: Articles[3] is on
  // row 4.
  EXPECT_TRUE(F->Handler->TrouverArticle(Articles[3]));
  EXPECT_EQ(Grille()->Selection().Count(), 1);
  EXPECT_TRUE(Grille()->EstLigneSelectionnee(4));
  EXPECT_TRUE(F->Appels.empty());
  // An article the table does not show leaves the selection as it was.
  const uint32_t LCache = Articles[5];
  Interfaceur->Retirer(LCache);
  EXPECT_FALSE(F->Handler->TrouverArticle(LCache));
  EXPECT_TRUE(Grille()->EstLigneSelectionnee(4));
  EXPECT_EQ(Grille()->Selection().Count(), 1);
  // From the list: the article of the first selected row.
  Grille()->ViderSelection();
  Grille()->SelectionnerLigne(2);
  L->NotifierSelection();
  // Row 2 holds Articles[1]. The single entry also shows that emptying and refilling the selection
  // sent no other number.
  EXPECT_EQ(F->Appels, (std::vector<std::string>{"Numero " + std::to_string(Articles[1])}));
}

TEST_F(VisuTableAffListe, DetruireLaListeFermeLaFicheSansRappel)
{
  L->OuvrirVisuTableAff();
  TFicheVisuEssai* F = Fiche();
  // F is a bare pointer: this reference keeps the viewer alive so that its journal can be read
  // after the list is freed.
  IPtr<IFicheVisuTableAff> LGarde = Fabrique->Garde;
  Fabrique->Garde = nullptr;
  L->Free();
  L = nullptr;
  // The order matters: the callback is withdrawn before the release, so a close event during the
  // release cannot reach a list being destroyed.
  EXPECT_EQ(F->Appels, (std::vector<std::string>{"Rappel", "SansRappel", "Release"}));
  EXPECT_FALSE(F->Fermeture);
  // The viewer still holds the handler: it reaches nothing of the list that is gone.
  EXPECT_FALSE(F->Handler->TrouverArticle(Articles[0]));
}
