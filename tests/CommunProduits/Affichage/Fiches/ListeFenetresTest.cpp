// The window list, the closing of every window, the window disabler, and the input sessions
// that the closing leaves: headless.
#include "CommunProduits/Affichage/Fiches/ListeFenetres.h"

#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Makes FFiche the main form and shows it, so that a test starts with one visible window and no
// registered entry. Tests add their own forms above it and compare what the listing and closing
// functions return with what is still visible.
class FermetureFenetres : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    Application->SetMainForm(FFiche);
    FFiche->Show();
  }
  void TearDown() override
  {
    // The entry state is static and outlives a test, so it is put back here; a control left
    // registered would be seen by the next test.
    TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
    // Going through SetEtatSaisie(esInit) also clears the keyboard-validation flag, which
    // registering a control leaves as it was.
    TSingletonGestionSaisies::SetEtatSaisie(esInit);
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  // Returns a form that is still hidden: the caller decides between Show, ShowModal or leaving it
  // unseen, and frees it at the end of the test.
  TVnSkinForm* Fiche(const char* ACaption)
  {
    auto* f = Creer<TVnSkinForm>(FFiche, TSansRessource{}, ACaption, 1);
    f->SetBounds(150, 150, 200, 150);
    return f;
  }
};

TEST_F(FermetureFenetres, SeuleLaFichePrincipaleOuverte)
{
  // The main form is visible yet not listed, so there is nothing to close and both closing
  // functions return false.
  EXPECT_TRUE(ListerFenetres(nullptr).empty());
  EXPECT_FALSE(FermerToutesLesFenetres(nullptr));
  EXPECT_TRUE(FFiche->GetVisible());
  EXPECT_FALSE(FermerFenetresEtSaisies(nullptr));
}

TEST_F(FermetureFenetres, ListeEtExclusion)
{
  auto* a = Fiche("A");
  auto* b = Fiche("B");
  auto* LCachee = Fiche("Cachée");
  a->Show();
  b->Show();
  // The argument is the form to leave out. Of the four forms, the main one is not listed, B is
  // excluded and the third was never shown, which leaves A alone.
  std::vector<TypeInfosFenetre> LListe = ListerFenetres(b);
  ASSERT_EQ(LListe.size(), 1u);
  EXPECT_EQ(LListe[0].CustomForm, a);
  EXPECT_EQ(LListe[0].Titre, "A");
  EXPECT_EQ(LListe[0].NomClasse, "TVnSkinForm");
  // The same exclusion holds for closing. A is hidden, not destroyed, so its pointer can still be
  // read below and has to be freed.
  EXPECT_TRUE(FermerToutesLesFenetres(b));
  EXPECT_FALSE(a->GetVisible());
  EXPECT_TRUE(b->GetVisible());
  a->Free();
  b->Free();
  LCachee->Free();
}

TEST_F(FermetureFenetres, ModaleSurModaleAnnuleesSansDemander)
{
  int LDemandes = 0;
  struct TDemande
  {
    int* N;
    void Demander(TObject*, bool& APeut)
    {
      ++*N;
      // Refuses the close. If the closing did ask, the count would rise and the refusal would work
      // against it.
      APeut = false;
    }
  } LDemande{&LDemandes};
  auto* a = Fiche("A");
  auto* b = Fiche("B");
  a->OnCloseQuery = TCloseQueryEvent(&LDemande, &TDemande::Demander);
  b->OnCloseQuery = TCloseQueryEvent(&LDemande, &TDemande::Demander);
  TModalResult LResultatB = mrNone;
  bool LFermees = false;
  // ShowModal blocks, so each step is queued before the call whose loop must run it: the outer one
  // runs in A's loop and opens B, the inner one runs in B's loop and closes both. B's call returns
  // first, then A's.
  Differer([&] {
    Differer([&] { LFermees = FermerToutesLesFenetres(nullptr); });
    LResultatB = b->ShowModal();
  });
  const TModalResult LResultatA = a->ShowModal();
  EXPECT_TRUE(LFermees);
  EXPECT_EQ(LResultatB, mrCancel);
  EXPECT_EQ(LResultatA, mrCancel);
  EXPECT_EQ(LDemandes, 0) << "a forced close asks nothing";
  a->Show();
  EXPECT_FALSE(a->GetFermetureForcee()) << "cleared at the next show";
  a->Free();
  b->Free();
}

TEST_F(FermetureFenetres, UnMenuOuvertEstFerme)
{
  auto* LMenu = Creer<TVnPopupMenu>(FFiche);
  LMenu->AjouterElement("Copier", nullptr);
  // Both start at the value that fails the test, so a deferred step that never ran cannot pass
  // unnoticed.
  bool LOuvert = false, LListeVide = true;
  // Queued before Popup, which returns only once the menu is closed; the checks and the closing
  // therefore have to run inside the menu's own loop.
  Differer([&] {
    LOuvert = MenuSurgissantOuvert() != nullptr;
    LListeVide = ListerFenetres(nullptr).empty();
    FermerToutesLesFenetres(nullptr);
  });
  LMenu->Popup(200, 200);
  EXPECT_TRUE(LOuvert);
  EXPECT_FALSE(LListeVide) << "the menu's window is listed";
  EXPECT_EQ(MenuSurgissantOuvert(), nullptr);
  LMenu->Free();
}

// A form that the window disabler must spare: it implements the interface the disabler queries and
// answers that it stays allowed.
class TFicheAttenteEssai : public TVnSkinForm, public IRequeteFenetreDesactivable
{
  VN_CLASSE(TFicheAttenteEssai, TVnSkinForm, IRequeteFenetreDesactivable)
public:
  TFicheAttenteEssai(TComponent* AOwner) : TVnSkinForm(AOwner, TSansRessource{}, "Attente", 1) {}
  bool RestePermise() override { return true; }
};

TEST_F(FermetureFenetres, DesactivationExacteMemeApresUneDestruction)
{
  auto* a = Fiche("A");
  auto* b = Fiche("B");
  auto* LDejaInactive = Fiche("Inactive");
  auto* LAttente = Creer<TFicheAttenteEssai>(FFiche);
  for (TCustomForm* f : std::initializer_list<TCustomForm*>{a, b, LDejaInactive, LAttente})
    f->Show();
  // Disabled before the disabler exists, so that re-enabling can be told apart from enabling every
  // window.
  EnableWindow(LDejaInactive->Handle(), false);
  // Shown again to become the active form, the one the disabler has to bring back at the end.
  a->Show();
  ASSERT_EQ(Screen->GetActiveForm(), a);
  IPtr<IDesactivateurFenetres> LDesactivateur = CreerDesactivateurFenetres();
  LDesactivateur->Desactiver();
  EXPECT_FALSE(IsWindowEnabled(FFiche->Handle()));
  EXPECT_FALSE(IsWindowEnabled(a->Handle()));
  EXPECT_FALSE(IsWindowEnabled(b->Handle()));
  EXPECT_TRUE(IsWindowEnabled(LAttente->Handle())) << "the wait form stays enabled";
  // Destroyed while disabled: Reactiver then meets a window that no longer exists and must still
  // restore the others.
  b->Free();
  // Showing the wait form moves the activation away from A, so A being active at the end is the
  // work of Reactiver.
  LAttente->Show();
  LDesactivateur->Reactiver();
  EXPECT_TRUE(IsWindowEnabled(FFiche->Handle()));
  EXPECT_TRUE(IsWindowEnabled(a->Handle()));
  EXPECT_FALSE(IsWindowEnabled(LDejaInactive->Handle())) << "only what it disabled";
  EXPECT_EQ(GetActiveWindow(), a->Handle()) << "the formerly active form is active again";
  a->Free();
  LDejaInactive->Free();
  LAttente->Free();
}

// ---- Input sessions ------------------------------------------------------------------------

class TEditeurEssai : public TEdit, public IControleDynamiqueSaisie
{
  VN_CLASSE(TEditeurEssai, TEdit, IControleDynamiqueSaisie)
public:
  using TEdit::TEdit;
  // A visible editor counts as being in entry, so registering it is enough for SortirSiEnSaisie to
  // find something to leave.
  bool EstEnSaisie() override { return GetVisible(); }
  // Gives the window of the form that holds the editor, not the editor's own, and 0 while it has
  // no parent form.
  HWND GetHandleSaisie() override { return ParentForm() ? ParentForm()->Handle() : 0; }
  bool EstSaisieVide() override { return GetText().empty(); }
};

TEST_F(FermetureFenetres, EtatsDeLaSaisie)
{
  EXPECT_FALSE(TSingletonGestionSaisies::SortirSiEnSaisie(true)) << "no entry";
  EXPECT_EQ(TSingletonGestionSaisies::GetEtatSaisie(), esInit);
  // This state raises a flag kept apart from the state itself: it survives the change to esError
  // and falls with esInit.
  TSingletonGestionSaisies::SetEtatSaisie(esValidationParClavier);
  EXPECT_TRUE(TSingletonGestionSaisies::ValidationParClavier());
  TSingletonGestionSaisies::SetEtatSaisie(esError);
  EXPECT_TRUE(TSingletonGestionSaisies::ValidationParClavier()) << "other states leave the flag";
  TSingletonGestionSaisies::SetEtatSaisie(esInit);
  EXPECT_FALSE(TSingletonGestionSaisies::ValidationParClavier());

  auto* LEditeur = Ajouter<TEditeurEssai>(FFiche, Bounds(10, 10, 100, 20));
  // Raises the flag again before registering. The state then returns to esInit while the flag
  // stays up, because registering does not go through SetEtatSaisie.
  TSingletonGestionSaisies::SetEtatSaisie(esValidationParClavier);
  TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(LEditeur);
  EXPECT_EQ(TSingletonGestionSaisies::GetEtatSaisie(), esInit);
  EXPECT_TRUE(TSingletonGestionSaisies::ValidationParClavier()) << "registering sets the state directly";
  // Each pair holds the argument and the state it must leave: true abandons the entry, false
  // validates it.
  const std::pair<bool, TEtatSaisie> LSorties[] = {{true, esAnnulation}, {false, esValidationParSortirSiEnSaisie}};
  for (auto [LAbandon, LEtat] : LSorties) {
    // The previous pass left an exit state behind, so each pass starts again from esInit.
    TSingletonGestionSaisies::SetEtatSaisie(esInit);
    EXPECT_TRUE(TSingletonGestionSaisies::SortirSiEnSaisie(LAbandon));
    EXPECT_EQ(TSingletonGestionSaisies::GetEtatSaisie(), LEtat);
  }
  TSingletonGestionSaisies::SetEtatSaisie(esInit);
  // No window but the main one is open, so the true result comes from the entry alone. It is left
  // as by SortirSiEnSaisie(false), validated and not abandoned.
  EXPECT_TRUE(FermerFenetresEtSaisies(nullptr)) << "an input was left";
  EXPECT_EQ(TSingletonGestionSaisies::GetEtatSaisie(), esValidationParSortirSiEnSaisie);
}

TEST_F(FermetureFenetres, ClicsPendantUneSaisie)
{
  auto* LEditeur = Ajouter<TEditeurEssai>(FFiche, Bounds(10, 10, 100, 20));
  auto* LBouton = Ajouter<TButton>(FFiche, Bounds(10, 50, 80, 24));
  int LClics = 0;
  struct TCompteur
  {
    int* N;
    void Clic(TObject*) { ++*N; }
  } LCompteur{&LClics};
  LBouton->OnClick = TNotifyEvent(&LCompteur, &TCompteur::Clic);
  // Registering sets the state to esInit. As long as it is still esInit after a click, that click
  // has not ended the entry.
  TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(LEditeur);

  // In the editor: the click goes on.
  InjecterSouris(WM_LBUTTONDOWN, LEditeur->ClientToScreen({5, 5}), MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, LEditeur->ClientToScreen({5, 5}));
  Application->ProcessMessages();
  EXPECT_EQ(TSingletonGestionSaisies::GetEtatSaisie(), esInit);

  // In an open menu: the entry stays.
  auto* LMenu = Creer<TVnPopupMenu>(FFiche);
  LMenu->AjouterElement("Copier", nullptr);
  // Starts at a value other than the expected one, so the check fails if the deferred step never
  // runs.
  TEtatSaisie LEtatDansMenu = esError;
  // Popup blocks, so the press is prepared beforehand. The menu's window is found by its class
  // name and pressed two pixels inside its corner.
  Differer([&] {
    for (HWND h : EnumererFenetres())
      if (GetClassName(h) == NomClasseFenetreMenu) {
        TRect r;
        GetWindowRect(h, r);
        InjecterSouris(WM_LBUTTONDOWN, {r.Left + 2, r.Top + 2}, MK_LBUTTON);
      }
    // Deferred once more so that the menu's loop can handle the injected press before the state is
    // read. Closing the menu then lets Popup return; the press may already have closed it, hence
    // the test on the pointer.
    Differer([&] {
      LEtatDansMenu = TSingletonGestionSaisies::GetEtatSaisie();
      if (TMenuSurgissantOuvert* m = MenuSurgissantOuvert())
        m->Fermer(nullptr);
    });
  });
  LMenu->Popup(300, 300);
  EXPECT_EQ(LEtatDansMenu, esInit);
  EXPECT_EQ(std::string(NomClasseMenuSurgissant), NomClasseFenetreMenu);

  // In a drop-down list: the entry stays too.
  TCreationFenetre LCreation;
  // A bare window with the class name of the drop-down list is enough here. It covers 600 to 680
  // by 600 to 660, so the press at (610, 610) falls inside it.
  LCreation.NomClasse = NomClasseListeDeroulante;
  LCreation.Genre = gfPopup;
  LCreation.Proprietaire = FFiche->Handle();
  LCreation.Limites = Bounds(600, 600, 80, 60);
  HWND LListe = CreerFenetre(LCreation);
  ShowWindow(LListe, SW_SHOWNOACTIVATE);
  InjecterSouris(WM_LBUTTONDOWN, {610, 610}, MK_LBUTTON);
  Application->ProcessMessages();
  EXPECT_EQ(TSingletonGestionSaisies::GetEtatSaisie(), esInit);
  DestroyWindow(LListe);

  // On a button of the same form: swallowed, the entry validated.
  InjecterSouris(WM_LBUTTONDOWN, LBouton->ClientToScreen({5, 5}), MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, LBouton->ClientToScreen({5, 5}));
  Application->ProcessMessages();
  EXPECT_EQ(TSingletonGestionSaisies::GetEtatSaisie(), esValidationParClickAilleurs);
  EXPECT_EQ(LClics, 0) << "the button does not react";

  // The same press and release with no control registered: the count goes from 0 to 1, which also
  // shows that the earlier 0 came from the filter and not from a misplaced click.
  TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(nullptr);
  InjecterSouris(WM_LBUTTONDOWN, LBouton->ClientToScreen({5, 5}), MK_LBUTTON);
  InjecterSouris(WM_LBUTTONUP, LBouton->ClientToScreen({5, 5}));
  Application->ProcessMessages();
  EXPECT_EQ(LClics, 1) << "no entry: no filter";
  LMenu->Free();
}

// An entry service that opens no editor: it records the rectangle and the key filter it receives
// and reports an accepted entry with a fixed text.
class TSaisiesEssai : public TObjetInterfacable, public ISaisiesSurPlace
{
  VN_CLASSE(TSaisiesEssai, TObjetInterfacable, ISaisiesSurPlace)
public:
  bool SaisirTexteDansRect(TControl*, const TRect& ARect, int ALongueurMax, bool, bool, TypeFiltreToucheValidation AFiltre,
                           TypeToucheDeValidation& AToucheFinale, std::string& ATexte, const TypeProcKeyOverride&, bool) override
  {
    Rect = ARect;
    Filtre = AFiltre;
    ATexte = "saisi";
    return true;
  }
  TRect Rect;
  TypeFiltreToucheValidation Filtre = nullptr;
};

TEST_F(FermetureFenetres, EditionDeCelluleSurPlace)
{
  TypeToucheDeValidation LTouche = tvAucune;
  std::string LTexte = "avant";
  EXPECT_FALSE(EditerTexteCelluleSurPlace(FFiche, Bounds(1, 2, 30, 16), 20, 0, nullptr, LTouche, LTexte)) << "no entry registered";
  IPtr<TSaisiesEssai> LSaisies(Creer<TSaisiesEssai>());
  // Registers the service while this object lives. LSaisies keeps the concrete type at hand, so
  // the test can read what was recorded.
  TInscriptionService<ISaisiesSurPlace> LInscription(IPtr<ISaisiesSurPlace>(LSaisies.get()));
  EXPECT_TRUE(EditerTexteCelluleSurPlace(FFiche, Bounds(1, 2, 30, 16), 20, OptionValidationParFlecheDroite, nullptr, LTouche, LTexte));
  EXPECT_EQ(LTexte, "saisi");
  EXPECT_EQ(LSaisies->Rect, Bounds(1, 2, 30, 16));
  ASSERT_NE(LSaisies->Filtre, nullptr);
  // Key, shift state and whether the key validates. Right validates because its option was passed
  // above; Left and Down do not.
  const std::tuple<uint16_t, TShiftState, bool> LCles[] = {
    {VK_RETURN, {}, true}, {VK_TAB, {}, true}, {VK_TAB, {ssShift}, true}, {VK_RIGHT, {}, true}, {VK_LEFT, {}, false}, {VK_DOWN, {}, false},
  };
  for (auto [LCle, LShift, LValide] : LCles) {
    // Reset for each key, so a rejected key must leave tvAucune. Tab, Shift+Tab and Right report
    // tvRetour just as Enter does.
    TypeToucheDeValidation LFin = tvAucune;
    EXPECT_EQ(LSaisies->Filtre(LCle, LShift, false, false, LFin), LValide) << LCle;
    EXPECT_EQ(LFin, LValide ? tvRetour : tvAucune);
  }
}
}  // namespace
