// The look of the tab strips and of the lock button in a real window: a horizontal strip whose
// tabs shrank (short captions) beside the wider current tab; the paired work-group and tab strips
// in customisation mode with their check boxes and gold band; the vertical strip of a server's
// pages with its three icon states; the lock button unlocked and locked.
#include "tests/Commun/ComparaisonCaptures.h"

#include <string>

#include "AdminServeur/Application/ControleCollectionAffichage.h"
#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Application/VerrouillageAdministration.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"

namespace
{
// Each test hands VN_COMPARER_CAPTURE a picture name, a function that builds and shows a window
// and returns its handle, and a tolerance. The builders put bar controls or buttons on a
// TFicheCapture owned by Application and feed them from function-local statics, because drawing
// goes on after the builder has returned. Strip states (active tab, unticked box, hover) are set
// in code before the window is shown, so no real mouse or click is needed.
class TFicheCapture : public TVnSkinForm
{
  VN_CLASSE(TFicheCapture, TVnSkinForm)
public:
  TFicheCapture(TComponent* AOwner, const char* ACaption) : TVnSkinForm(AOwner, TSansRessource{}, ACaption, 1) {}
};

// Same values as the first entry of LJeux in Groupes(); change both together to keep one blue
// across the pictures.
TJeuxCouleurs JeuBleu() { return {0xF5E6D6, 0xE0B890, 0xB06A2C, 0x5A3210, "Bleu"}; }

// The collections live as long as the child process that draws them.
TGroupesDeTravail* Groupes()
{
  static IPtr<TGroupesDeTravail> LGroupes;
  // Built on the first call only. Later calls return the same object, so a change made by a
  // caller, such as an unticked tab, stays for the rest of the process.
  if (!LGroupes) {
    LGroupes = IPtr<TGroupesDeTravail>(Creer<TGroupesDeTravail>(nullptr));
    const TJeuxCouleurs LJeux[] = {{0xF5E6D6, 0xE0B890, 0xB06A2C, 0x5A3210, "Bleu"}, {0xD8F0DC, 0x98D0A0, 0x3C8C48, 0x1C4824, "Vert"}};
    int I = 0;
    for (const char* G : {"Élèves", "Notes"}) {
      auto* LGroupe = Creer<TGroupeDeTravail>(LGroupes.get(), G);
      LGroupe->Libelle = G;
      LGroupe->FJeuCouleurs = LJeux[I++];
      // Has to come before the tab loop, which creates its tabs inside GetSousCollection().
      LGroupe->SetSousCollection(IPtr<TCollectionAffichage>(Creer<TOnglets>(LGroupe)));
      // Gives captions such as "Liste des Élèves" and "Bilan des Notes"; the middle tab, "Fiche
      // des ...", is then activated in each group.
      for (const char* T : {"Liste", "Fiche", "Bilan"})
        Creer<TOnglet>(LGroupe->GetSousCollection(), T)->Libelle = std::string(T) + " des " + G;
      (void)LGroupe->GetSousCollection()->Objet(1)->Activer(false, 0);
    }
    (void)LGroupes->Objet(0)->Activer(false, 0);
  }
  return LGroupes.get();
}

TCollectionAffichage* PagesLongues()
{
  // Static like LPages, so that the group supplying the colours stays alive as long as its tabs.
  static IPtr<TGroupesDeTravail> LGroupes;
  static IPtr<TCollectionAffichage> LPages;
  if (!LPages) {
    // Tabs take the colours of their work group.
    LGroupes = IPtr<TGroupesDeTravail>(Creer<TGroupesDeTravail>(nullptr));
    auto* LGroupe = Creer<TGroupeDeTravail>(LGroupes.get(), "Vie scolaire");
    LGroupe->FJeuCouleurs = JeuBleu();
    LPages = IPtr<TCollectionAffichage>(Creer<TOnglets>(LGroupe));
    LGroupe->SetSousCollection(LPages);
    const char* const LLibelles[] = {"Emplois du temps", "Absences et retards", "Cahier de textes", "Bulletins trimestriels", "Paramètres"};
    const char* const LCourts[] = {"EDT", "Absences", "Cahier", "Bulletins", "Param."};
    // The two caption tables are read by the same index, so they and the bound 5 must change
    // together. For I = 2 the tab is "P2", with "Cahier de textes" and its short form "Cahier".
    for (int I = 0; I < 5; ++I) {
      auto* L = Creer<TOnglet>(LPages.get(), "P" + std::to_string(I));
      L->Libelle = LLibelles[I];
      L->LibelleCourt = LCourts[I];
    }
    (void)LPages->Objet(1)->Activer(false, 0);
  }
  return LPages.get();
}

// AParent serves both as owner and as parent window; the caller assigns the collection afterwards.
TVnControleCollectionAffichage* Barre(TWinControl* AParent, TRect ALimites)
{
  auto* b = Creer<TVnControleCollectionAffichage>(AParent);
  b->SetBoundsRect(ALimites);
  b->SetParent(AParent);
  return b;
}

TEST(CapturesBarresOngletsDeathTest, BarreHorizontaleReduite)
{
  VN_COMPARER_CAPTURE(
    "Application/BarreOngletsReduite",
    []() -> HWND {
      auto* f = Creer<TFicheCapture>(Application, "Onglets");
      f->SetBounds(60, 60, 300, 120);
      // Five tabs share 280 pixels, about 56 each, which is too narrow for captions like
      // "Bulletins trimestriels"; widening the strip could bring the long captions back and defeat
      // the test.
      Barre(f, Bounds(0, 10, 280, 30))->AffecterCollection(PagesLongues());
      f->Show();
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesBarresOngletsDeathTest, PersonnalisationBandeOrEtCoches)
{
  VN_COMPARER_CAPTURE(
    "Application/BarreOngletsPersonnalisation",
    []() -> HWND {
      auto* f = Creer<TFicheCapture>(Application, "Personnalisation");
      f->SetBounds(60, 60, 560, 180);
      TGroupesDeTravail* G = Groupes();
      // Unticks "Bilan des Élèves", the third tab of the first group, so that the picture holds an
      // unticked box.
      G->Objet(0)->GetSousCollection()->Objet(2)->Cocher(false);
      auto* LGroupes = Barre(f, Bounds(0, 0, 540, 30));
      auto* LOnglets = Barre(f, Bounds(0, 70, 540, 30));
      // The strips are paired while both are still empty; collections and customisation mode
      // follow.
      LGroupes->SetJumelageControleGroupeEtOnglets(LOnglets);
      LGroupes->AffecterCollection(G);
      // The lower strip shows the tabs of group 0, the one Groupes() activated, so the two strips
      // agree.
      LOnglets->AffecterCollection(G->Objet(0)->GetSousCollection());
      LGroupes->ChangerModeParametrage(tmChangeSettings);
      LOnglets->ChangerModeParametrage(tmChangeSettings);
      f->Show();
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

HWND FichePagesServeur()
{
  // The collection is created once, but the loop below adds four pages at each call, so this
  // function is meant to run once per process.
  static IPtr<TCollectionAffichage> LPages(Creer<TCollectionAffichage>(nullptr));
  const char* const LLibelles[] = {"Utilisateurs connectés", "Sécurité", "Publication", "Journal"};
  for (int I = 0; I < 4; ++I) {
    auto* L = Creer<TOngletAS>(LPages.get(), "P" + std::to_string(I), nullptr);
    L->Libelle = LLibelles[I];
    // "Journal" alone gets no icon, which shows how a caption without one is laid out.
    if (I != 3)
      L->SetIcone("BandeEtatsBouton");
  }
  // With this, page 0 is the current one, page 1 hovered, page 2 inactive and page 3 without icon.
  LPages->Objet(2)->Actif = false;
  (void)LPages->Objet(0)->Activer(false, 0);
  auto* f = Creer<TFicheCapture>(Application, "Pages");
  f->SetBounds(60, 60, 240, 280);
  auto* b = Creer<TVnControleCollectionAffichageAS>(f);
  b->SetBounds(0, 0, 220, 240);
  b->SetParent(f);
  // These pages have no work group to take colours from, so the control receives them directly.
  b->SetJeuCouleurs(JeuBleu());
  b->AffecterCollection(LPages.get());
  // The second tab under the mouse.
  b->Onglets()[1]->Perform(CM_MOUSEENTER);
  f->Show();
  return f->Handle();
}

TEST(CapturesBarresOngletsDeathTest, BarreVerticaleDesPagesDUnServeur)
{
  VN_COMPARER_CAPTURE(
    "Application/BarrePagesServeur", []() -> HWND { return FichePagesServeur(); }, (TToleranceCapture{24, 0.002}));
}

// A lock whose whole state is one flag: both queries return it and ChangerEtatVerrouillage only
// stores the new value, ignoring its second argument.
class TVerrouCapture : public TCustomVerrouillageAdmin
{
  VN_CLASSE(TVerrouCapture, TCustomVerrouillageAdmin)
public:
  explicit TVerrouCapture(bool AVerrouille) : TCustomVerrouillageAdmin(nullptr, nullptr), FVerrouille(AVerrouille) {}
  bool GetVerrouille() override { return FVerrouille; }

protected:
  void ChangerEtatVerrouillage(bool AVerrouille, bool) override { FVerrouille = AVerrouille; }
  bool EstToutVerrouille() override { return FVerrouille; }

private:
  bool FVerrouille;
};

TEST(CapturesBarresOngletsDeathTest, BoutonDeVerrouillage)
{
  VN_COMPARER_CAPTURE(
    "Application/BoutonVerrouillage",
    []() -> HWND {
      static IPtr<TVerrouCapture> LOuvert(Creer<TVerrouCapture>(false));
      static IPtr<TVerrouCapture> LFerme(Creer<TVerrouCapture>(false));
      // Created open like LOuvert, then locked through the inherited SetVerrouille instead of the
      // constructor argument.
      LFerme->SetVerrouille(true);
      auto* f = Creer<TFicheCapture>(Application, "Verrou");
      f->SetBounds(60, 60, 200, 110);
      int X = 20;
      for (TVerrouCapture* V : {LOuvert.get(), LFerme.get()}) {
        auto* b = Creer<TVnFlatBoutonImage>(f);
        b->SetBounds(X, 20, 40, 40);
        b->SetParent(f);
        V->InitialiserBouton(b);
        // Puts the 40-pixel buttons at X = 20 and X = 100, open lock first.
        X += 80;
      }
      f->Show();
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
