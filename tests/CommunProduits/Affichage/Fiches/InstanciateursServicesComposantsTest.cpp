// The component-service factories and the menu search box headless: a new factory per request,
// the slots of the modules above, the candidates of a menu by their paths, the box's layout, its
// modal run over a double of the smart search edit, and the pop-up menu's search entry.
#include "CommunProduits/Affichage/Fiches/InstanciateursServicesComposants.h"

#include <optional>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/I_SmartSearch.h"
#include "CommunProduits/Affichage/Fiches/InstanciateurSearchPopupMenuItem.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnToast.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The smart search edit as the box sees it: the candidates and settings it was given, and a
// choice made by the test.
class TSmartSearchEssai : public TWinControl, public IVnSmartSearch
{
  VN_CLASSE(TSmartSearchEssai, TWinControl, IVnSmartSearch, IAccesSmartSearch)
public:
  // The height of 21 is the base of the sizes checked in DispositionDeLaBoite.
  explicit TSmartSearchEssai(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 120, 21); }
  // Counts open updates: it returns to 0 only if each start has its matching end.
  void DebutMiseAJour() override { ++Mises; }
  void ViderElements() override { Elements.clear(); }
  void FinMiseAJour() override { --Mises; }
  void AjouterElement(const std::string& AElement, TObject* AObjet) override { Elements.push_back({AElement, AObjet}); }
  void RelancerRecherche() override {}
  TWinControl* Controle() override { return this; }
  void SetMinSearchLength(int A) override { MinSearchLength = A; }
  void SetMaxResults(int A) override { MaxResults = A; }
  void SetShowResetButton(bool A) override { ShowResetButton = A; }
  void SetOnItemSelected(TNotifyEvent A) override { OnItemSelected = A; }
  TObject* GetSelectedObject() override { return Choisi; }

  // The user picks the candidate whose text is ATexte (none for an unknown text).
  void Choisir(const std::string& ATexte)
  {
    // Cleared first, so an unknown text leaves no selection rather than the previous one. If two
    // candidates had the same text, the last would be taken.
    Choisi = nullptr;
    for (auto& [LTexte, LObjet] : Elements)
      if (LTexte == ATexte)
        Choisi = LObjet;
    // Fired even when nothing was found, which is how the tests play a cleared choice.
    OnItemSelected(this);
  }

  struct TElement
  {
    std::string Texte;
    TObject* Objet;
  };
  std::vector<TElement> Elements;
  int Mises = 0;
  // These starting values differ from the 1, 10 and false expected by the layout test, so the box
  // must have set them itself.
  int MinSearchLength = 2, MaxResults = 8;
  bool ShowResetButton = true;
  TNotifyEvent OnItemSelected;
  TObject* Choisi = nullptr;
};

class TFabriqueSmartSearchEssai : public TObjetInterfacable, public IInstanciateurSmartSearch
{
  VN_CLASSE(TFabriqueSmartSearchEssai, TObjetInterfacable, IInstanciateurSmartSearch)
public:
  IVnSmartSearch* CreerSmartSearch(TComponent* AOwner) override
  {
    // The edit belongs to AOwner, and this pointer does not keep it alive. It is replaced at each
    // creation and must not be used once its box has been freed.
    Derniere = Creer<TSmartSearchEssai>(AOwner);
    return Derniere;
  }
  TSmartSearchEssai* Derniere = nullptr;  // weak
};

struct TJournal
{
  std::vector<std::string> Clics;
  // Keeps the raw caption, ampersand included: choosing "Fichier > Ouvrir" records "&Ouvrir". The
  // cast requires that only menu items are wired to this method.
  void Clic(TObject* ASender) { Clics.push_back(static_cast<TMenuItem*>(ASender)->GetCaption()); }
};

class RechercheMenu : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    DefinirMoniteursHeadless({{{0, 0, 1280, 1024}, {0, 0, 1280, 984}, 96, true}});
    // The search box takes the main form as its owner, so one has to be set before a box is
    // created.
    Application->SetMainForm(FFiche);
    FFiche->Show();
    FFabrique = Creer<TFabriqueSmartSearchEssai>();
    FMenu = Creer<TVnPopupMenu>(FFiche);
  }
  void TearDown() override
  {
    // The services are withdrawn before the form goes, and resetting an empty registration does
    // nothing. The main form is cleared before the base class tears down, and the monitors are put
    // back for later tests.
    FInscriptionEdit.reset();
    FInscription.reset();
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
    DefinirMoniteursHeadless({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true}});
  }
  // Kept apart from SetUp so that a test can first run without a search edit service.
  void InstallerEdit() { FInscriptionEdit.emplace(IPtr<IInstanciateurSmartSearch>(FFabrique)); }
  TMenuItem* Element(TMenuItem* AParent, const std::string& ACaption, bool ACommande = true)
  {
    auto* i = Creer<TMenuItem>(FMenu);
    i->SetCaption(ACaption);
    // Without a handler the item does nothing when clicked, which is one of the reasons to leave
    // it out of the candidates.
    if (ACommande)
      i->OnClick = TNotifyEvent(&FJournal, &TJournal::Clic);
    AParent->Add(i);
    return i;
  }
  // &Fichier { &Ouvrir, Fermer (hidden), Imprimer (disabled), -, Sans action, Ré&cents { a.txt } },
  // Aide, Caché (hidden) { X }, Inactif (disabled) { Y }, and a search entry.
  void MenuExemple()
  {
    TMenuItem* r = FMenu->Items();
    TMenuItem* f = Element(r, "&Fichier", false);
    Element(f, "&Ouvrir");
    Element(f, "Fermer")->SetVisible(false);
    Element(f, "Imprimer")->SetEnabled(false);
    // The separator also gets a handler, so it has to be left out for being a separator and not
    // for lack of an action.
    Element(f, "-");
    Element(f, "Sans action", false);
    Element(Element(f, "Ré&cents", false), "a.txt");
    Element(r, "Aide");
    Element(Element(r, "Caché", false), "X");
    // Count() - 1 is the sub-menu just added to the root, so this must come before the next root
    // item. X itself stays visible and enabled: only its parent's state excludes it.
    r->Items(r->Count() - 1)->SetVisible(false);
    Element(Element(r, "Inactif", false), "Y");
    r->Items(r->Count() - 1)->SetEnabled(false);
    // It has a handler and is visible and enabled like a real command, so the tag is what sets it
    // apart.
    Element(r, "Chercher dans ce menu...")->SetTag(TagEntreeRechercheMenu);
  }
  // The menu pops up at AEcran (shown by no window) and closes.
  void Deplier(TPoint AEcran)
  {
    // The empty presenter lets Popup run without opening a window, while the menu still learns its
    // point. The usual presenter is installed again right after.
    TPopupMenu::DefinirAfficheur([](TPopupMenu*, TPoint) {});
    FMenu->Popup(AEcran.X, AEcran.Y);
    InstallerAfficheurMenusSurgissants();
  }

  IPtr<TFabriqueSmartSearchEssai> FFabrique;
  std::optional<TInscriptionService<IInstanciateurSmartSearch>> FInscriptionEdit;
  std::optional<TInscriptionService<IInstanciateursServicesComposants>> FInscription;
  TVnPopupMenu* FMenu = nullptr;
  TJournal FJournal;
};
}  // namespace

TEST(InstanciateursServicesComposants, UneNouvelleFabriqueParDemande)
{
  IPtr<TInstanciateursServicesComposants> i = Creer<TInstanciateursServicesComposants>();
  IPtr<IInstanciateurToast> t1 = i->InstanciateurToast(), t2 = i->InstanciateurToast();
  ASSERT_TRUE(t1 && t2);
  // Both references are held while they are compared; otherwise the second factory could reuse the
  // address of a freed first one.
  EXPECT_NE(t1.get(), t2.get());
  IPtr<IInstanciateurSearchPopupMenuItem> r1 = i->InstanciateurSearchPopupMenuItem(), r2 = i->InstanciateurSearchPopupMenuItem();
  ASSERT_TRUE(r1 && r2);
  EXPECT_NE(r1.get(), r2.get());
  // The modules above give their makers; until then their slots answer nil.
  EXPECT_EQ(i->InstanciateurRichEditDialog(), nullptr);
  EXPECT_EQ(i->InstanciateurMemoDebugger(), nullptr);
  EXPECT_EQ(i->InstanciateurTVDebugger(), nullptr);
  struct TMemoEssai : TObjetInterfacable, IInstanciateurMemoDebugger
  {
    VN_CLASSE(TMemoEssai, TObjetInterfacable, IInstanciateurMemoDebugger)
  public:
    IPtr<IHTMLMemoDebug> CreerMemoDebug(TComponent*) override { return nullptr; }
  };
  int LAppels = 0;
  // The function is called at each request and its result is not kept, hence two calls for two
  // requests. Filling this slot leaves the tree-view one nil.
  i->DefinirCreateurMemoDebugger([&] {
    ++LAppels;
    return IPtr<IInstanciateurMemoDebugger>(Creer<TMemoEssai>());
  });
  IPtr<IInstanciateurMemoDebugger> m1 = i->InstanciateurMemoDebugger(), m2 = i->InstanciateurMemoDebugger();
  ASSERT_TRUE(m1 && m2);
  EXPECT_NE(m1.get(), m2.get());
  EXPECT_EQ(LAppels, 2);
  EXPECT_EQ(i->InstanciateurTVDebugger(), nullptr);
  // The process-wide reference: nil until registered.
  EXPECT_EQ(InstanciateursServicesComposants(), nullptr);
  {
    // The registration lasts as long as this object, so the reference is nil again after the
    // block.
    TInscriptionService<IInstanciateursServicesComposants> LInscription(i);
    EXPECT_EQ(InstanciateursServicesComposants().get(), static_cast<IInstanciateursServicesComposants*>(i.get()));
  }
  EXPECT_EQ(InstanciateursServicesComposants(), nullptr);
}

TEST_F(RechercheMenu, CandidatsParLeurChemin)
{
  MenuExemple();
  std::vector<std::string> LChemins;
  for (const TCandidatMenu& c : CandidatsRechercheMenu(FMenu->Items())) {
    LChemins.push_back(c.Chemin);
    // The last part of the path must be the item's caption without ampersands. In "Fichier >
    // Ouvrir" the last '>' is at index 8, and 8 + 2 skips it and its space to reach "Ouvrir". A
    // path without '>', such as "Aide", is compared whole.
    EXPECT_EQ(SansEsperluettes(c.Element->GetCaption()),
              c.Chemin.substr(c.Chemin.rfind('>') == std::string::npos ? 0 : c.Chemin.rfind('>') + 2));
  }
  EXPECT_EQ(LChemins, (std::vector<std::string>{"Fichier > Ouvrir", "Fichier > Récents > a.txt", "Aide"}))
    << "hidden, disabled, separators, items that do nothing, hidden or disabled sub-menus and the search entry are left out";
  EXPECT_TRUE(CandidatsRechercheMenu(nullptr).empty());
}

TEST_F(RechercheMenu, SansEditDeRechercheLaBoiteNeSOuvrePas)
{
  MenuExemple();
  // Counted before both refusals, to show that neither leaves a form behind: the first lacks the
  // edit service, the second has a nil menu.
  const int LFiches = Screen->FormCount();
  EXPECT_FALSE(IPtr<IInstanciateurSearchPopupMenuItem>(Creer<TInstanciateurSearchPopupMenuItem>())->ChercherDansMenu(FMenu));
  InstallerEdit();
  EXPECT_FALSE(IPtr<IInstanciateurSearchPopupMenuItem>(Creer<TInstanciateurSearchPopupMenuItem>())->ChercherDansMenu(nullptr));
  EXPECT_EQ(Screen->FormCount(), LFiches);
  EXPECT_TRUE(FJournal.Clics.empty());
}

TEST_F(RechercheMenu, DispositionDeLaBoite)
{
  MenuExemple();
  InstallerEdit();
  // The factory is handed over directly here, and the box is filled without being run modally.
  TObjetPossede<TFormSearchPopupMenuItem> b(Creer<TFormSearchPopupMenuItem>(Application, FFabrique.get()));
  b->Remplir(FMenu);
  TSmartSearchEssai* e = FFabrique->Derniere;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetOwner(), b.get());
  EXPECT_EQ(b->GetOwner(), FFiche) << "owned by the main form";
  EXPECT_EQ(e->Elements.size(), 3u);
  EXPECT_EQ(e->Mises, 0) << "the candidates are given inside one update";
  EXPECT_EQ(e->MinSearchLength, 1);
  EXPECT_EQ(e->MaxResults, 10);
  EXPECT_FALSE(e->ShowResetButton);
  EXPECT_EQ(e->GetHint(), "Validez avec la touche \"Entrée\"");
  EXPECT_EQ(e->GetParent(), b->PanneauEdition());
  EXPECT_EQ(e->GetAlign(), alClient);
  EXPECT_EQ(b->PanneauEdition()->GetAlign(), alBottom);
  EXPECT_EQ(b->PanneauEdition()->GetHeight(), 21);
  // With the edit 21 high, the box is 420 wide and 54 high.
  EXPECT_EQ(b->ClientWidth(), 20 * 21);
  EXPECT_EQ(b->ClientHeight(), 2 * 21 + 12);
  EXPECT_EQ(b->GetActiveControl(), e);
  EXPECT_TRUE(b->GetSansBordure());
  EXPECT_FALSE(b->GetTabStop());
  EXPECT_EQ(b->GetConstraints().MinHeight, 0);
  EXPECT_EQ(b->GetShowCaption(), "Chercher dans ce menu");
  EXPECT_EQ(b->GetShowCaptionFormat(), pcfMainInformation);
  EXPECT_EQ(b->GetShowCaptionHAlign(), taLeftJustify);
  EXPECT_EQ(b->GetShowCaptionVAlign(), taAlignTop);
  EXPECT_EQ(b->Padding().GetLeft(), 6);
  EXPECT_EQ(b->Padding().GetBottom(), 6);
  TVnFlatBoutonImage* f = b->BoutonFermer();
  // At a width of 420 this is the rectangle 400, 6, 414, 20: a square of 14 placed 6 from the top
  // and right edges.
  EXPECT_EQ(f->BoundsRect(), Rect(b->ClientWidth() - 6 - 14, 6, b->ClientWidth() - 6, 20));
  EXPECT_FALSE(f->GetDrawButtonFace());
  EXPECT_EQ(f->GlyphePrincipal().FCodeChar, C_icon_fermeture_widget);
}

TEST_F(RechercheMenu, LaCommandeChoisieEstLanceeApresLaBoite)
{
  MenuExemple();
  InstallerEdit();
  // The menu must have popped up once, since the box opens at the point it was given.
  Deplier({400, 300});
  const int LFiches = Screen->FormCount();
  struct TCas
  {
    const char* Nom;
    std::vector<std::string> Choix;  // texts chosen one after the other; "" closes with the button
    bool Resultat;
    std::vector<std::string> Clics;
  };
  const TCas LCas[] = {
    {"a command of a sub-menu", {"Fichier > Ouvrir"}, true, {"&Ouvrir"}},
    {"a command two levels down", {"Fichier > Récents > a.txt"}, true, {"a.txt"}},
    {"a cleared choice leaves the box open", {"inconnu", "Aide"}, true, {"Aide"}},
    {"the close button", {""}, false, {}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    FJournal.Clics.clear();
    TPoint LPosition{};
    std::vector<std::string> LClicsPendant;
    bool LVisiblePendant = false;
    // ChercherDansMenu returns only when the box closes, so the user's actions are queued
    // beforehand and run inside its modal loop.
    Differer([&] {
      TSmartSearchEssai* e = FFabrique->Derniere;
      ASSERT_NE(e, nullptr);
      // The box is not returned to the caller; it is reached as the owner of the edit it had
      // created.
      auto* b = static_cast<TFormSearchPopupMenuItem*>(e->GetOwner());
      LPosition = {b->GetLeft(), b->GetTop()};
      LVisiblePendant = b->GetVisible() && b->EstModale();
      for (const std::string& LTexte : c.Choix) {
        if (LTexte.empty())
          b->BoutonFermer()->Click();
        else
          e->Choisir(LTexte);
        // Copied after each choice, before control goes back to the modal loop. The last copy
        // therefore shows whether the final choice ran its command too early.
        LClicsPendant = FJournal.Clics;
      }
    });
    const bool LResultat = IPtr<IInstanciateurSearchPopupMenuItem>(Creer<TInstanciateurSearchPopupMenuItem>())->ChercherDansMenu(FMenu);
    EXPECT_EQ(LResultat, c.Resultat);
    EXPECT_TRUE(LVisiblePendant);
    EXPECT_EQ(LPosition, TPoint(400, 300)) << "at the menu's point";
    EXPECT_TRUE(LClicsPendant.empty()) << "nothing runs while the box is open";
    EXPECT_EQ(FJournal.Clics, c.Clics);
    EXPECT_EQ(Screen->FormCount(), LFiches) << "the box is freed";
  }
}

TEST_F(RechercheMenu, UneCommandeLibereePendantLaRechercheNEstPasLancee)
{
  MenuExemple();
  InstallerEdit();
  TMenuItem* LAide = FMenu->Items()->Items(1);
  // The freed item is picked by index, so this check stops the test if the sample menu changes
  // order.
  ASSERT_EQ(LAide->GetCaption(), "Aide");
  bool LOuverteApres = false;
  Differer([&] {
    TSmartSearchEssai* e = FFabrique->Derniere;
    auto* b = static_cast<TFormSearchPopupMenuItem*>(e->GetOwner());
    // Set by hand because Choisir would fire the event at once, and the item has to be freed
    // between the choice and the event. The edit then hands back a pointer to an item that no
    // longer exists.
    e->Choisi = LAide;
    LAide->Free();
    e->OnItemSelected(e);
    // Noted before the button is clicked; that click is still needed to end the modal run and let
    // ChercherDansMenu return.
    LOuverteApres = b->GetVisible() && b->GetModalResult() == mrNone;
    b->BoutonFermer()->Click();
  });
  EXPECT_FALSE(IPtr<IInstanciateurSearchPopupMenuItem>(Creer<TInstanciateurSearchPopupMenuItem>())->ChercherDansMenu(FMenu));
  EXPECT_TRUE(FJournal.Clics.empty());
  EXPECT_TRUE(LOuverteApres) << "a freed command is no choice";
}

TEST_F(RechercheMenu, LEntreeDuMenuOuvreLaBoite)
{
  // Over fifteen commands and the instanciators installed: the menu's search entry opens the box
  // of the set's factory, and the command chosen there runs.
  TMenuItem* r = FMenu->Items();
  TMenuItem* f = Element(r, "Fichier", false);
  for (int i = 0; i < 16; ++i)
    Element(f, "Commande " + std::to_string(i));
  // Both services are registered before the menu pops up, and the search entry is read only
  // afterwards.
  FInscription.emplace(IPtr<IInstanciateursServicesComposants>(Creer<TInstanciateursServicesComposants>()));
  InstallerEdit();
  Deplier({500, 200});
  TMenuItem* LEntree = FMenu->GetEntreeRecherche();
  ASSERT_NE(LEntree, nullptr);
  std::vector<std::string> LCandidats;
  // Queued before the click on the entry, because that click runs the box to its end.
  Differer([&] {
    for (auto& LElement : FFabrique->Derniere->Elements)
      LCandidats.push_back(LElement.Texte);
    // The choice is made by full path, while the journal records only the caption, "Commande 12".
    FFabrique->Derniere->Choisir("Fichier > Commande 12");
  });
  LEntree->Click();
  EXPECT_EQ(LCandidats.size(), 16u) << "the search entry is not a candidate";
  EXPECT_EQ(FJournal.Clics, (std::vector<std::string>{"Commande 12"}));
}
