#include "AdminServeur/Application/ControleCollectionAffichage.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "tests/Commun/InstanciateursServicesEssai.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
std::vector<TPopupMenu*> GMenus;
void AfficheurEssai(TPopupMenu* AMenu, TPoint) { GMenus.push_back(AMenu); }

// The toasts asked of the strips.
struct TToastsEssai
{
  std::vector<std::string> Textes;
};

class TToastEssai : public TObjetInterfacable, public IToast
{
  VN_CLASSE(TToastEssai, TObjetInterfacable, IToast)
public:
  explicit TToastEssai(TToastsEssai& A) : F(A) {}
  void Afficher(uint8_t, const std::string& ATexte, uint8_t) override { F.Textes.push_back(ATexte); }
  void Masquer() override {}
  void DefinirRectangle(const TRect&) override {}
  void AfficherPendant(uint8_t, const std::string& ATexte, uint8_t, uint32_t) override { F.Textes.push_back(ATexte); }
  bool EstVisible() override { return false; }
  TToastsEssai& F;
};

class TInstanciateursEssai : public TInstanciateursToastEssai
{
  VN_CLASSE(TInstanciateursEssai, TInstanciateursToastEssai)
public:
  IPtr<IToast> CreerToast(TControl*) override { return IPtr<IToast>(Creer<TToastEssai>(Toasts)); }
  TToastsEssai Toasts;
};

// Two work groups of three tabs each, a strip of groups paired with a strip of the current
// group's tabs.
class ControleCollectionAffichage : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 700, 300);
    GMenus.clear();
    TPopupMenu::DefinirAfficheur(&AfficheurEssai);
    FInstanciateurs = IPtr<TInstanciateursEssai>(Creer<TInstanciateursEssai>());
    FInscription.emplace(IPtr<IInstanciateursServicesComposants>(FInstanciateurs.get()));
    InstallerHorlogeTickCount([this] { return FTick; });
    for (const char* G : {"Eleves", "Notes"}) {
      auto* LGroupe = Creer<TGroupeDeTravail>(FGroupes.get(), G);
      LGroupe->Libelle = std::string("Groupe ") + G;
      LGroupe->SetSousCollection(IPtr<TCollectionAffichage>(Creer<TOnglets>(LGroupe)));
      for (const char* T : {"Liste", "Fiche", "Bilan"}) {
        auto* LOnglet = Creer<TOnglet>(LGroupe->GetSousCollection(), T);
        LOnglet->Libelle = std::string(T) + " des " + G;
      }
      (void)LGroupe->GetSousCollection()->Objet(0)->Activer(false, 0);
    }
    (void)FGroupes->Objet(0)->Activer(false, 0);
    Groupes = Ajouter<TVnControleCollectionAffichage>(FFiche, Bounds(0, 0, 700, 30));
    Onglets = Ajouter<TVnControleCollectionAffichage>(FFiche, Bounds(0, 40, 700, 30));
    Groupes->SetJumelageControleGroupeEtOnglets(Onglets);
    FFiche->Show();
  }
  void TearDown() override
  {
    Groupes->AffecterCollection(nullptr);
    Onglets->AffecterCollection(nullptr);
    FicheEssai::TearDown();
    FInscription.reset();
    InstallerHorlogeTickCount({});
    InstallerAfficheurMenusSurgissants();
  }
  TObjetAffichage* Groupe(int I) const { return FGroupes->Objet(I); }
  TObjetAffichage* OngletDe(int G, int I) const { return FGroupes->Objet(G)->GetSousCollection()->Objet(I); }
  void Cliquer(TGraphicTab* AOnglet)
  {
    AOnglet->MouseDown(mbLeft, {}, 5, 5);
    AOnglet->MouseUp(mbLeft, {}, 5, 5);
  }
  void Survoler(TControl* AControle)
  {
    InjecterSouris(WM_MOUSEMOVE, AControle->ClientToScreen({5, 5}));
    Application->ProcessMessages();
  }

  int64_t FTick = 5000000;
  IPtr<TInstanciateursEssai> FInstanciateurs;
  std::optional<TInscriptionService<IInstanciateursServicesComposants>> FInscription;
  IPtr<TGroupesDeTravail> FGroupes{Creer<TGroupesDeTravail>(nullptr)};
  TVnControleCollectionAffichage* Groupes = nullptr;
  TVnControleCollectionAffichage* Onglets = nullptr;
};

// Tabs that do not fit take their short captions, then shrink; the current tab keeps its width.
TEST_F(ControleCollectionAffichage, LibellesCourtsPuisReductionSaufLOngletCourant)
{
  IPtr<TCollectionAffichage> LPages(Creer<TCollectionAffichage>(nullptr));
  for (int I = 0; I < 6; ++I) {
    auto* L = Creer<TOnglet>(LPages.get(), "P" + std::to_string(I));
    L->Libelle = "Un libellé assez long numéro " + std::to_string(I);
    L->LibelleCourt = "Court " + std::to_string(I);
  }
  (void)LPages->Objet(2)->Activer(false, 0);
  Onglets->AffecterCollection(LPages.get());
  const int LLong = Onglets->Onglets()[0]->LargeurNecessaire(0);
  const int LCourt = Onglets->Onglets()[0]->LargeurNecessaire(1);
  ASSERT_GT(LLong, LCourt);
  struct TCas
  {
    int Largeur;
    int Mode;
    bool Reduit;
  };
  for (const TCas& C : {TCas{6 * LLong + 20, 0, false}, TCas{6 * LCourt + 20, 1, false}, TCas{3 * LCourt, 1, true}}) {
    SCOPED_TRACE(C.Largeur);
    Onglets->SetWidth(C.Largeur);
    EXPECT_EQ(Onglets->GetModeLibelle(), C.Mode);
    const auto& T = Onglets->Onglets();
    ASSERT_EQ(T.size(), 6u);
    const int LAttendue = C.Mode == 0 ? LLong : LCourt;
    EXPECT_EQ(T[2]->GetWidth(), std::max(40, T[2]->LargeurNecessaire(C.Mode)));
    EXPECT_EQ(T[2]->GetLibelleAffiche(), C.Mode == 0 ? LPages->Objet(2)->Libelle : LPages->Objet(2)->LibelleCourt);
    EXPECT_EQ(T[0]->GetWidth() < LAttendue, C.Reduit);
    const int LTotal = std::accumulate(T.begin(), T.end(), 0, [](int S, TGraphicTab* O) { return S + O->GetWidth(); });
    EXPECT_LE(LTotal, std::max(C.Largeur, 6 * LAttendue));
    if (C.Reduit) {
      EXPECT_LE(LTotal, C.Largeur);
    }
    for (size_t I = 1; I < T.size(); ++I)
      EXPECT_EQ(T[I]->GetLeft(), T[I - 1]->GetLeft() + T[I - 1]->GetWidth());
  }
}

// The hover menu: a glyph tab never opens one; a caption tab opens it after 1.5 s, with the
// visible sub-objects, and the strip frees it after the current message.
TEST_F(ControleCollectionAffichage, MenuDeSurvol)
{
  Groupe(1)->Glyphe = TypeInfoChar::CreateBasic(0xF023, clNone, efsNormal, rGrand);
  OngletDe(0, 1)->VisibleDroitAcces = false;
  OngletDe(0, 2)->Libelle.clear();
  Groupes->AffecterCollection(FGroupes.get());
  ASSERT_NE(GetActiveWindow(), 0u);
  TGraphicTab* LTexte = Groupes->OngletDeObjet(Groupe(0));
  TGraphicTab* LGlyphe = Groupes->OngletDeObjet(Groupe(1));
  ASSERT_TRUE(LTexte && LGlyphe);
  EXPECT_FALSE(LGlyphe->EstLibelle());
  EXPECT_EQ(LGlyphe->GetWidth(), LGlyphe->GetHeight());

  Survoler(LGlyphe);
  ASSERT_NE(TUTabTimer::Courant(), nullptr);
  FTick += 5000;
  TUTabTimer::Courant()->Tick();
  EXPECT_TRUE(GMenus.empty());
  EXPECT_FALSE(TUTabTimer::Courant()->GetEnabled());

  Survoler(LTexte);
  EXPECT_TRUE(LTexte->GetSurvole());
  EXPECT_TRUE(TUTabTimer::Courant()->GetEnabled());
  FTick += 1400;
  TUTabTimer::Courant()->Tick();
  EXPECT_TRUE(GMenus.empty());
  FTick += 200;
  TUTabTimer::Courant()->Tick();
  ASSERT_EQ(GMenus.size(), 1u);
  TPopupMenu* LMenu = GMenus[0];
  ASSERT_EQ(LMenu->Items()->Count(), 2);
  EXPECT_EQ(LMenu->Items()->Items(0)->GetCaption(), "Liste des Eleves");
  EXPECT_EQ(LMenu->Items()->Items(1)->GetCaption(), "Bilan Oubli de la description !");
  auto LGarde = NouvelleGardeComposants(nullptr);
  LGarde->Surveiller(LMenu);
  Application->ProcessMessages();
  EXPECT_FALSE(LGarde->Surveille(LMenu));  // freed by the strip's message

  // A right click opens the same menu at once; its item activates its object and the path.
  bool LGere = false;
  LTexte->OnContextPopup(LTexte, {5, 5}, LGere);
  ASSERT_EQ(GMenus.size(), 2u);
  GMenus[1]->Items()->Items(1)->Click();
  EXPECT_EQ(Groupe(0)->GetSousCollection()->GetCourant(), OngletDe(0, 2));
  Application->ProcessMessages();
}

// Customisation: unticking the last kept sub-tab unticks its group; ticking any ticks it; the
// customisation button counts the kept groups.
TEST_F(ControleCollectionAffichage, PersonnalisationCochesEtCompteur)
{
  TObjetPossede<TVnFlatBoutonImage> LBouton(Creer<TVnFlatBoutonImage>(nullptr));
  TObjetPossede<TPopupMenu> LMenu(Creer<TPopupMenu>(nullptr));
  Groupes->SetBoutonPersonnalisation(LBouton.get());
  for (size_t I = 0; I < 5; ++I) {
    auto* E = Creer<TMenuItem>(LMenu.get());
    LMenu->Items()->Add(E);
    Groupes->SetElementMenuPersonnalisation(I, E);
  }
  Groupes->AffecterCollection(FGroupes.get());
  Onglets->AffecterCollection(Groupe(0)->GetSousCollection());
  EXPECT_EQ(LBouton->GetCaption(), "Personnaliser");
  EXPECT_FALSE(Groupes->ElementMenuPersonnalisation(0)->GetEnabled());

  Groupes->ChangerModeParametrage(tmChangeSettings);
  Onglets->ChangerModeParametrage(tmChangeSettings);
  EXPECT_EQ(Groupes->GetHeight(), 60);
  EXPECT_EQ(Groupes->Onglets()[0]->GetTop(), 30);
  Groupes->MettreAJourPersonnalisation();  // the owner's call once the mode changed
  const std::vector<bool> LActifs{false, false, false, true, false};
  for (size_t I = 0; I < 5; ++I)
    EXPECT_EQ(Groupes->ElementMenuPersonnalisation(I)->GetEnabled(), LActifs[I]) << I;

  struct TPas
  {
    int Onglet;
    bool Coche;
    bool GroupeCoche;
  };
  for (const TPas& P : {TPas{0, false, true}, TPas{1, false, true}, TPas{2, false, false}, TPas{1, true, true}}) {
    SCOPED_TRACE(P.Onglet);
    TGraphicTab* T = Onglets->OngletDeObjet(OngletDe(0, P.Onglet));
    ASSERT_NE(T, nullptr);  // unticked tabs stay shown while customising
    T->Basculer();
    EXPECT_EQ(OngletDe(0, P.Onglet)->Coche, P.Coche);
    EXPECT_EQ(Groupe(0)->Coche, P.GroupeCoche);
  }
  OngletDe(0, 1)->Cocher(false);
  Onglets->OngletDeObjet(OngletDe(0, 1))->Basculer();
  Onglets->OngletDeObjet(OngletDe(0, 1))->Basculer();
  EXPECT_FALSE(Groupe(0)->Coche);
  EXPECT_EQ(LBouton->GetCaption(), "Personnalisé (3/6)");  // the tabs are counted

  // The check box answers a click within it, not elsewhere on the tab.
  TGraphicTab* T = Onglets->OngletDeObjet(OngletDe(0, 0));
  FFiche->Repaint();
  const TRect LCoche = T->GetRectCoche();
  ASSERT_FALSE(LCoche.IsEmpty());
  T->MouseDown(mbLeft, {}, LCoche.Left + 1, LCoche.Top + 1);
  T->MouseUp(mbLeft, {}, LCoche.Left + 1, LCoche.Top + 1);
  EXPECT_TRUE(OngletDe(0, 0)->Coche);
  T->MouseDown(mbLeft, {}, T->GetWidth() - 2, 2);
  T->MouseUp(mbLeft, {}, T->GetWidth() - 2, 2);
  EXPECT_TRUE(OngletDe(0, 0)->Coche);

  Groupes->ChangerModeParametrage(tmApplySettings);
  Onglets->ChangerModeParametrage(tmApplySettings);
  EXPECT_EQ(Groupes->GetHeight(), 30);
  EXPECT_EQ(Onglets->Onglets().size(), 1u);  // only the kept tab
  EXPECT_EQ(LBouton->GetCaption(), "Personnalisé (4/6)");
  Groupes->ChangerModeParametrage(tmShowAll);
  Groupes->MettreAJourPersonnalisation();
  EXPECT_EQ(LBouton->GetCaption(), "Tous visibles");
  // The owner's button and items may go first: the strip forgets them.
  LBouton.reset();
  LMenu.reset();
  EXPECT_EQ(Groupes->BoutonPersonnalisation(), nullptr);
  EXPECT_EQ(Groupes->ElementMenuPersonnalisation(4), nullptr);
  Groupes->MettreAJourPersonnalisation();
}

// Addresses: an unknown first identifier gives nil and changes nothing; a path activates its
// deepest object; an object shown temporarily says so once.
TEST_F(ControleCollectionAffichage, OngletDeAdresse)
{
  Groupes->AffecterCollection(FGroupes.get());
  for (const char* A : {"", "Inconnu", "Inconnu.Liste"}) {
    SCOPED_TRACE(A);
    EXPECT_EQ(Groupes->OngletDeAdresse(A, true), nullptr);
    EXPECT_EQ(FGroupes->GetCourant(), Groupe(0));
  }
  EXPECT_EQ(Groupes->OngletDeIdentifiant("NOTES"), Groupes->OngletDeObjet(Groupe(1)));
  OngletDe(1, 2)->Cocher(false);
  OngletDe(1, 2)->AfficherTemporairement(true);
  TGraphicTab* L = Groupes->OngletDeAdresse("notes.BILAN", false);
  ASSERT_EQ(L, Groupes->OngletDeObjet(Groupe(1)));
  EXPECT_EQ(FGroupes->GetCourant(), Groupe(1));
  EXPECT_EQ(Groupe(1)->GetSousCollection()->GetCourant(), OngletDe(1, 2));
  EXPECT_FALSE(OngletDe(1, 2)->NotificationEnAttente);
  ASSERT_EQ(FInstanciateurs->Toasts.Textes.size(), 1u);
  EXPECT_EQ(FInstanciateurs->Toasts.Textes[0], "Cet affichage a été réactivé temporairement");
  // Already the current tab, without force: nothing is done, whatever the deeper identifiers.
  EXPECT_EQ(Groupes->OngletDeAdresse("Notes.Liste", false), nullptr);
  EXPECT_EQ(Groupe(1)->GetSousCollection()->GetCourant(), OngletDe(1, 2));
  EXPECT_EQ(Groupes->OngletDeAdresse("Notes.Liste", true), L);
  EXPECT_EQ(Groupe(1)->GetSousCollection()->GetCourant(), OngletDe(1, 0));
  EXPECT_EQ(FInstanciateurs->Toasts.Textes.size(), 1u);
  // An unknown deeper identifier stays on the current object of that level.
  EXPECT_EQ(Groupes->OngletDeAdresse("Eleves.Rien", true), Groupes->OngletDeObjet(Groupe(0)));
  EXPECT_EQ(Groupe(0)->GetSousCollection()->GetCourant(), OngletDe(0, 0));
}

// A click asks OnQueryPageActivate; a refusal keeps the current tab and fires nothing.
TEST_F(ControleCollectionAffichage, DemandeDActivation)
{
  bool LAutoriser = false;
  std::vector<TObjetAffichage*> LActivees;
  struct TEcoute : TObject
  {
    bool* A;
    std::vector<TObjetAffichage*>* V;
    void Query(TObject*, TObjetAffichage*, bool& AAut) { AAut = *A; }
    void Active(TObject*, TObjetAffichage* O) { V->push_back(O); }
  } LEcoute;
  LEcoute.A = &LAutoriser;
  LEcoute.V = &LActivees;
  Groupes->OnQueryPageActivate = TNotifyQueryActionObjetAffichage(&LEcoute, &TEcoute::Query);
  Groupes->OnPageActivate = TNotifyActionObjetAffichage(&LEcoute, &TEcoute::Active);
  Groupes->AffecterCollection(FGroupes.get());
  LActivees.clear();
  Cliquer(Groupes->OngletDeObjet(Groupe(1)));
  EXPECT_EQ(FGroupes->GetCourant(), Groupe(0));
  EXPECT_TRUE(LActivees.empty());
  // The current tab does not answer a click again.
  LAutoriser = true;
  Cliquer(Groupes->OngletDeObjet(Groupe(0)));
  EXPECT_TRUE(LActivees.empty());

  Cliquer(Groupes->OngletDeObjet(Groupe(1)));
  EXPECT_EQ(FGroupes->GetCourant(), Groupe(1));
  ASSERT_EQ(LActivees.size(), 1u);
  EXPECT_EQ(LActivees[0], Groupe(1));
  EXPECT_TRUE(FInstanciateurs->Toasts.Textes.empty());
}

// Synchronising keeps the tabs of the objects still visible and inserts or drops the others.
TEST_F(ControleCollectionAffichage, SynchronisationDesOnglets)
{
  Onglets->AffecterCollection(Groupe(0)->GetSousCollection());
  const std::vector<TGraphicTab*> LAvant = Onglets->Onglets();
  ASSERT_EQ(LAvant.size(), 3u);
  OngletDe(0, 1)->VisibleDroitAcces = false;
  OngletDe(0, 2)->Actif = false;
  Onglets->MettreAJourOnglets(false);
  ASSERT_EQ(Onglets->Onglets().size(), 2u);
  EXPECT_EQ(Onglets->Onglets()[0], LAvant[0]);
  EXPECT_EQ(Onglets->Onglets()[1], LAvant[2]);
  EXPECT_FALSE(LAvant[2]->GetEnabled());
  OngletDe(0, 1)->VisibleDroitAcces = true;
  Onglets->MettreAJourOnglets(false);
  ASSERT_EQ(Onglets->Onglets().size(), 3u);
  EXPECT_EQ(Onglets->Onglets()[1]->GetObjet(), OngletDe(0, 1));
  EXPECT_LT(Onglets->Onglets()[1]->GetLeft(), Onglets->Onglets()[2]->GetLeft());
  // A disabled strip has no current object.
  Onglets->SetEnabled(false);
  EXPECT_EQ(Groupe(0)->GetSousCollection()->GetCourant(), nullptr);
  EXPECT_FALSE(Onglets->Onglets()[0]->GetEnabled());
}
}  // namespace

namespace
{
// What an entity reaches of the strip that shows its pages; its reference does not free the strip.
TEST_F(ControleCollectionAffichage, CommeHoteDesPagesDUneEntite)
{
  Groupes->AffecterCollection(FGroupes.get());
  {
    IPtr<IControleCollectionAffichage> LHote(static_cast<IControleCollectionAffichage*>(Groupes));
    LHote->OngletDeAdresse("Notes.Fiche");
    EXPECT_EQ(FGroupes->GetCourant(), Groupe(1));
    EXPECT_EQ(Groupe(1)->GetSousCollection()->GetCourant(), OngletDe(1, 1));
    Groupe(0)->VisibleDroitAcces = false;
    LHote->ReconstruireOnglets();
    ASSERT_EQ(Groupes->Onglets().size(), 1u);
    EXPECT_EQ(Groupes->Onglets()[0]->GetObjet(), Groupe(1));
    LHote->SetEnabled(false);
    EXPECT_FALSE(Groupes->GetEnabled());
    EXPECT_EQ(FGroupes->GetCourant(), nullptr);
  }
  EXPECT_EQ(Groupes->Onglets().size(), 1u);  // still there
}
}  // namespace

namespace
{
// What the menus shown held when they were shown (the strip frees them afterwards).
struct TMenuMontre
{
  int Elements = 0;
  TComponent* Composant = nullptr;
  TPoint Point;
};
std::vector<TMenuMontre> GMontres;
void RetenirMenuMontre(TPopupMenu* AMenu, TPoint AEcran)
{
  GMontres.push_back({AMenu->Items()->Count(), AMenu->GetPopupComponent(), AEcran});
}
}  // namespace

// A right click as the user makes it (through the form's routing of the mouse): a tab whose
// object has sub-objects shows their menu under itself; a tab without any shows nothing (the
// console's pages have none: their right click shows no menu).
TEST_F(ControleCollectionAffichage, ClicDroitSurUnOnglet)
{
  GMontres.clear();
  TPopupMenu::DefinirAfficheur(&RetenirMenuMontre);
  Groupes->AffecterCollection(FGroupes.get());
  Onglets->AffecterCollection(Groupe(0)->GetSousCollection());
  Application->ProcessMessages();
  auto LClicDroit = [](TControl* AControle) {
    const TPoint p = AControle->ClientToScreen({5, 5});
    InjecterSouris(WM_RBUTTONDOWN, p, MK_RBUTTON);
    InjecterSouris(WM_RBUTTONUP, p);
    Application->ProcessMessages();
  };
  TGraphicTab* LGroupe = Groupes->OngletDeObjet(Groupe(0));
  ASSERT_NE(LGroupe, nullptr);
  LClicDroit(LGroupe);
  ASSERT_EQ(GMontres.size(), 1u);
  EXPECT_EQ(GMontres[0].Elements, 3);
  EXPECT_EQ(GMontres[0].Composant, LGroupe);
  EXPECT_EQ(GMontres[0].Point, LGroupe->ClientToScreen({0, LGroupe->GetHeight()})) << "under the tab";
  TGraphicTab* LFeuille = Onglets->OngletDeObjet(OngletDe(0, 1));
  ASSERT_NE(LFeuille, nullptr);
  LClicDroit(LFeuille);
  // An empty menu at most, which the displayer of the toolkit does not show.
  EXPECT_TRUE(GMontres.size() == 1 || (GMontres.size() == 2 && GMontres[1].Elements == 0)) << "no sub-object, no menu";
}
