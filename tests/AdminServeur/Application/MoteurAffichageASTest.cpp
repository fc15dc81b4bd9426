/*
 * Checks how the tabs of an administered server are activated, laid out in their strip and built
 * from rows. A tab's activation may first ask the server to unlock, then changes the current tab
 * of its collection; the strip passes the page to show to OnChangementPage. One fixture drives the
 * collection alone, the other places it in a strip on a form and clicks on it. Both share the same
 * set-up of a test server and two tabs, and empty the deferred treatments at the end. The last
 * test needs no server: it builds collections from rows and registers the builder.
 */
#include "AdminServeur/Application/MoteurAffichageAS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
class MoteurAffichageAS : public testing::Test
{
protected:
  MoteurAffichageAS()
  {
    FServeur = Creer<TServeurEssai>(
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(FVerrou.get())),
      IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false, "Icone", "Icone64", GAI_ServeurDonnees,
      nullptr);
    Utilisateurs = Creer<TOngletAS>(FPages.get(), "Utilisateurs", FServeur.get());
    Securite = Creer<TOngletAS>(FPages.get(), "Securite", FServeur.get());
  }
  // Members are destroyed in reverse order, FPages and FServeur before FTraitements. Emptying the
  // treatments here, before any member goes, leaves none pending on a tab or server already
  // destroyed.
  ~MoteurAffichageAS() override { FTraitements->Vider(); }

  THorlogeEssai FHorloge;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageEssai> FVerrou{Creer<TVerrouillageEssai>()};
  IPtr<TServeurEssai> FServeur;
  IPtr<TCollectionAffichage> FPages{Creer<TCollectionAffichage>(nullptr)};
  // Plain pointers to tabs made in FPages; they own nothing and must not be used once the
  // collection is gone.
  TOngletAS *Utilisateurs, *Securite;
};

// A user's choice on a locked server goes through its unlocking; the program's own always passes.
TEST_F(MoteurAffichageAS, ActivationSelonLeVerrouillage)
{
  // Gives the collection a current tab while the server is still unlocked, so that a refused
  // activation has one to stay on.
  ASSERT_TRUE(Utilisateurs->Activer(false, 0));
  FServeur->SetVerrouille(true);
  FServeur->FDeverrouillageAccepte = false;
  EXPECT_FALSE(Securite->Activer(false, ActivationUtilisateur));
  EXPECT_EQ(FPages->GetCourant(), Utilisateurs);
  // The count tells a refused unlocking from one that was never asked for: it reaches 1 here, and
  // is still 1 after the program's own activation with 0.
  EXPECT_EQ(FServeur->FDeverrouillages, 1);
  EXPECT_TRUE(Securite->Activer(false, 0));
  EXPECT_EQ(FPages->GetCourant(), Securite);
  EXPECT_EQ(FServeur->FDeverrouillages, 1);
  FServeur->FDeverrouillageAccepte = true;
  EXPECT_TRUE(Utilisateurs->Activer(false, ActivationUtilisateur));
  EXPECT_EQ(FPages->GetCourant(), Utilisateurs);
}

TEST_F(MoteurAffichageAS, OngletSansEtAvecIcone)
{
  ASSERT_NE(Utilisateurs->GetSousCollection(), nullptr);  // its own empty sub-collection
  EXPECT_EQ(Utilisateurs->GetSousCollection()->Nombre(), 0);
  EXPECT_FALSE(Utilisateurs->GetSousCollection()->ADesElementsVisiblesDroitAcces());
  EXPECT_EQ(Utilisateurs->GetImageNormale(), nullptr);
  Utilisateurs->SetIcone("CocheVerte");
  ASSERT_NE(Utilisateurs->GetImageNormale(), nullptr);
  ASSERT_NE(Utilisateurs->GetImageSelectionnee(), nullptr);
  // The picture holds several states side by side, three by its width. Each image is a third of
  // the full width and keeps the full height: a picture of 96 by 32 gives images of 32 by 32.
  TVnPngImage LComplete;
  LComplete.LoadFromResourceNameNoDPI("CocheVerte");
  EXPECT_EQ(Utilisateurs->GetImageDesactivee()->Width(), LComplete.Width() / 3);
  EXPECT_EQ(Utilisateurs->GetImageNormale()->Height(), LComplete.Height());
  // An empty name takes the icon away again.
  Utilisateurs->SetIcone("");
  EXPECT_EQ(Utilisateurs->GetImageNormale(), nullptr);
}
}  // namespace

namespace
{
// The vertical strip of a server's pages on a headless form.
class BarrePagesAS : public FicheEssai
{
protected:
  void SetUp() override
  {
    // The base comes first, because the strip is added to the form FFiche that it provides.
    FicheEssai::SetUp();
    FServeur = Creer<TServeurEssai>(
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(FVerrou.get())),
      IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false, "Icone", "Icone64", GAI_ServeurDonnees,
      nullptr);
    Utilisateurs = Creer<TOngletAS>(FPages.get(), "Utilisateurs", FServeur.get());
    Utilisateurs->Libelle = "Utilisateurs connectés";
    Securite = Creer<TOngletAS>(FPages.get(), "Securite", FServeur.get());
    Securite->Libelle = "Sécurité";
    // Only this tab gets an icon, so the layout test can compare a tab with one and a tab without.
    Securite->SetIcone("CocheVerte");
    (void)Utilisateurs->Activer(false, 0);
    Barre = Ajouter<TVnControleCollectionAffichageAS>(FFiche, Bounds(0, 0, 180, 260));
    // Attached before any collection is assigned, so that the page change fired by
    // AffecterCollection is recorded too.
    Barre->OnChangementPage = TNotifyChangementPageAS(this, &BarrePagesAS::PageChangee);
    FFiche->Show();
  }
  void TearDown() override
  {
    // The strip sits on the base's form, so it lets go of the collection before the base takes the
    // form down.
    Barre->AffecterCollection(nullptr);
    FicheEssai::TearDown();
    FTraitements->Vider();
  }
  // Keeps the pages in the order they were announced, so that tests can check both how many
  // changes were fired and for which page.
  void PageChangee(TObject*, TAffichageAS* APage) { FPagesVues.push_back(APage); }
  // Plays a full click, press and release at the same point of the tab. If the object has no tab
  // in the strip, the assertion fails and leaves this helper only, not the test.
  void Cliquer(TObjetAffichage* AObjet)
  {
    TGraphicTab* L = Barre->OngletDeObjet(AObjet);
    ASSERT_NE(L, nullptr);
    L->MouseDown(mbLeft, {}, 5, 5);
    L->MouseUp(mbLeft, {}, 5, 5);
  }

  THorlogeEssai FHorloge;
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TVerrouillageEssai> FVerrou{Creer<TVerrouillageEssai>()};
  IPtr<TServeurEssai> FServeur;
  IPtr<TCollectionAffichage> FPages{Creer<TCollectionAffichage>(nullptr)};
  TOngletAS *Utilisateurs = nullptr, *Securite = nullptr;
  TVnControleCollectionAffichageAS* Barre = nullptr;
  std::vector<TAffichageAS*> FPagesVues;
};

// Tabs are stacked, as wide as the strip; a tab without icon starts its text at x = 0, one with an
// icon after it; an empty sub-collection gives the tab itself as the page.
TEST_F(BarrePagesAS, DispositionEtPageDUnOngletSansSousPages)
{
  Barre->AffecterCollection(FPages.get());
  ASSERT_EQ(Barre->Onglets().size(), 2u);
  auto* LSans = dynamic_cast<TGraphicOngletAS*>(Barre->Onglets()[0]);
  auto* LAvec = dynamic_cast<TGraphicOngletAS*>(Barre->Onglets()[1]);
  ASSERT_TRUE(LSans && LAvec);
  EXPECT_EQ(LSans->GetWidth(), 180);
  // The second tab starts where the first one ends, which also places the first at the top of the
  // strip.
  EXPECT_EQ(LAvec->GetTop(), LSans->GetHeight());
  EXPECT_GE(LSans->GetHeight(), 40);
  EXPECT_EQ(LSans->TailleIcone(), (TSize{0, 0}));
  EXPECT_EQ(LSans->RectangleLibelle().Left, 0);
  const int LIcone = Securite->GetImageNormale()->Width();
  // The text starts a tenth of the icon's width beyond the icon, cut to a whole number: an icon 32
  // wide gives 35.
  EXPECT_EQ(LAvec->RectangleLibelle().Left, static_cast<int>(LIcone * 1.1));
  // The height is the largest of 40, the icon's height plus a tenth, and the height of the label.
  // An icon 32 high gives 35, so 40 wins unless the label is taller; an icon 64 high gives 70.
  EXPECT_EQ(LAvec->GetHeight(),
            std::max({40, static_cast<int>(Securite->GetImageNormale()->Height() * 1.1), LAvec->RectangleLibelle().Height()}));
  // Assigning the collection fires one change, for the tab that SetUp made current.
  ASSERT_EQ(FPagesVues.size(), 1u);
  EXPECT_EQ(FPagesVues[0], Utilisateurs);

  // With a visible sub-page, the sub-collection's current page is shown.
  auto* LDetail = Creer<TAffichageAS>(Securite->GetSousCollection(), "Detail", FServeur.get());
  // Activating the sub-page also makes the tab that holds it current in the outer collection. The
  // strip is then updated explicitly before the announced page is checked.
  ASSERT_TRUE(LDetail->Activer(true, 0));
  EXPECT_EQ(FPages->GetCourant(), Securite);
  Barre->MettreAJourOnglets(false);
  EXPECT_EQ(FPagesVues.back(), LDetail);
}

// A refused unlock keeps the tab and fires no page change; a re-click on the current tab shows
// its page again.
TEST_F(BarrePagesAS, DeverrouillageRefuseEtReclic)
{
  Barre->AffecterCollection(FPages.get());
  // Drops the change fired by the assignment, so that only the clicks below are counted.
  FPagesVues.clear();
  FServeur->SetVerrouille(true);
  FServeur->FDeverrouillageAccepte = false;
  Cliquer(Securite);
  EXPECT_EQ(FPages->GetCourant(), Utilisateurs);
  EXPECT_TRUE(FPagesVues.empty());
  EXPECT_EQ(FServeur->FDeverrouillages, 1);
  FServeur->FDeverrouillageAccepte = true;
  Cliquer(Securite);
  EXPECT_EQ(FPages->GetCourant(), Securite);
  Cliquer(Securite);
  // The refused click left nothing, so the two entries are the accepted click and the click on the
  // tab already current.
  ASSERT_EQ(FPagesVues.size(), 2u);
  EXPECT_EQ(FPagesVues[0], Securite);
  EXPECT_EQ(FPagesVues[1], Securite);
}

// Keeps the arguments it was made with, so that the test can read back what the builder handed
// over for the row. Its frame is a plain panel that belongs to the owner given.
class TInstanciateurPageEssai : public TInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurPageEssai, TInstanciateurFrameAS)
public:
  TInstanciateurPageEssai(TEntiteAdministrable* AEntite, TypeInstanciateurPageServeurAdministre AArguments)
      : TInstanciateurFrameAS(AEntite), Arguments(std::move(AArguments))
  {}
  TControl* CreerFrame(TComponent* AOwner) override { return Creer<TPanel>(AOwner); }
  TypeInstanciateurPageServeurAdministre Arguments;
};

// One tab per row, in order, with its caption and icon; the maker of its kind of page gets the
// row's arguments; a kind without maker gives a page without frame; a repeated key is dropped.
TEST(ConstructeurPagesServeurAdministre, UnOngletParLigne)
{
  IPtr<TConstructeurPagesServeurAdministre> C(Creer<TConstructeurPagesServeurAdministre>());
  std::vector<TypePageServeurAdministre> LDemandes;
  // Only this kind of page gets a maker; psaParametresPublication is left without one for the page
  // that has no frame.
  C->DefinirCreateur(psaJournalDesEvenements,
                     [&](TGestionServeurAdministreServeurHalvec* S, const TypeInstanciateurPageServeurAdministre& A) {
                       // Notes each call, which shows how many times the maker ran and for which
                       // page.
                       LDemandes.push_back(A.Page);
                       return IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurPageEssai>(S, A));
                     });
  TypeLignePageServeurAdministre LJournal{"Journal", "Journal", "CocheVerte", {}};
  LJournal.Instanciateur.Page = psaJournalDesEvenements;
  LJournal.Instanciateur.NumeroJournal = 7;
  TypeLignePageServeurAdministre LPublication{"Publication", "Publication", "", {}};
  LPublication.Instanciateur.Page = psaParametresPublication;
  // The third row repeats the key "Journal", so three rows give two tabs.
  IPtr<ICollectionAffichage> LPages = C->CreerCollectionAffichage(nullptr, {LJournal, LPublication, LJournal});
  ASSERT_EQ(LPages->Nombre(), 2);
  // Building the collection activates nothing: no tab is current until one is activated.
  EXPECT_EQ(LPages->GetObjetAffichageCourant(), nullptr);
  auto* LOnglet = dynamic_cast<TOngletAS*>(LPages->GetItemFromIndex(0).get());
  ASSERT_NE(LOnglet, nullptr);
  EXPECT_EQ(LOnglet->Identifiant, "Journal");
  EXPECT_EQ(LOnglet->Libelle, "Journal");
  EXPECT_NE(LOnglet->GetImageNormale(), nullptr);
  auto* LInstanciateur = dynamic_cast<TInstanciateurPageEssai*>(LOnglet->Instanciateur.get());
  ASSERT_NE(LInstanciateur, nullptr);
  EXPECT_EQ(LInstanciateur->Arguments.NumeroJournal, 7);
  // A single call for two "Journal" rows: the repeated row is dropped without running the maker
  // for it.
  EXPECT_EQ(LDemandes, std::vector<TypePageServeurAdministre>{psaJournalDesEvenements});
  auto* LSansFrame = dynamic_cast<TOngletAS*>(LPages->GetItemFromIndex(1).get());
  ASSERT_NE(LSansFrame, nullptr);
  EXPECT_EQ(LSansFrame->Instanciateur, nullptr);
  EXPECT_EQ(LSansFrame->GetImageNormale(), nullptr);

  // A row whose picture the bundle lacks still gives its tab, without icon, and the rows after it.
  TypeLignePageServeurAdministre LSansImage{"SansImage", "Sans image", "ImageAbsenteDuPaquet", {}};
  LSansImage.Instanciateur.Page = psaJournalDesEvenements;
  IPtr<ICollectionAffichage> LAutres = C->CreerCollectionAffichage(nullptr, {LSansImage, LPublication});
  ASSERT_EQ(LAutres->Nombre(), 2);
  auto* LOngletSansImage = dynamic_cast<TOngletAS*>(LAutres->GetItemFromIndex(0).get());
  ASSERT_NE(LOngletSansImage, nullptr);
  EXPECT_EQ(LOngletSansImage->GetImageNormale(), nullptr);
  // The missing picture costs the tab its icon only; the maker has still been run for its page.
  EXPECT_NE(LOngletSansImage->Instanciateur, nullptr);

  // The registration is shared by the whole process and found by interface, so it has to be
  // withdrawn before the test ends, or later tests would find this builder.
  InscrireConstructeurPagesServeurAdministre(C);
  EXPECT_EQ(TSingletonDictionnaireExtensions::Get<IConstructeurPagesServeurAdministre>(true).get(),
            static_cast<IConstructeurPagesServeurAdministre*>(C.get()));
  // After the withdrawal, Get called with true answers null, so callers using it that way have to
  // expect no builder.
  DesinscrireConstructeurPagesServeurAdministre();
  EXPECT_EQ(TSingletonDictionnaireExtensions::Get<IConstructeurPagesServeurAdministre>(true), nullptr);
}
}  // namespace
