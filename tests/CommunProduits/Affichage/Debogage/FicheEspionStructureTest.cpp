// The control-tree inspector over a test form of the headless back end: the tree it builds (the
// prefixes, marks, colours and counts of the nodes, the invisible controls), its buttons, the
// node hints, the status line, and a control destroyed while it is open.
#include <gtest/gtest.h>

#include <cstdio>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Debogage/FicheEspionStructureF11.h"
#include "CommunProduits/Affichage/Debogage/InstanciateurF11.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Affichage/Debogage/WCtrlFrameRect.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// The inspected form: a panel with a button and one sticking out of it, a hidden panel with a
// button, a title panel with a placed control and one it does not lay out (and that sticks out),
// and a panel around one client-aligned panel.
class FicheEspion : public FichePrincipaleEssai
{
protected:
  // Names are set because the node captions and the hints quote them, as in "Bouton: TButton".
  // Each test gets freshly built controls, so a test may hide, disable or free them without
  // affecting the next.
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FFiche->SetName("FicheInspectee");
    FPanneau = Nomme(Ajouter<TPanel>(FFiche, Rect(10, 10, 210, 110)), "Panneau");
    FBouton = Nomme(Ajouter<TButton>(FPanneau, Rect(5, 5, 85, 30)), "Bouton");
    // The panel is 200 wide and this button runs from 150 to 250, so its last 50 pixels fall
    // outside the parent.
    FDebordant = Nomme(Ajouter<TButton>(FPanneau, Rect(150, 40, 250, 65)), "Debordant");
    FCache = Nomme(Ajouter<TPanel>(FFiche, Rect(220, 10, 320, 110)), "Cache");
    FDansCache = Nomme(Ajouter<TButton>(FCache, Rect(5, 5, 85, 30)), "DansCache");
    // Only the panel is hidden. The button inside keeps its own Visible, so its INVISIBLE prefix
    // has to come from the parent.
    FCache->SetVisible(false);
    FTitre = Nomme(Ajouter<TVnPanelTitre>(FFiche, Rect(10, 150, 310, 200)), "Titre");
    FPlace = Nomme(Ajouter<TButton>(FTitre, Rect(0, 0, 60, 22)), "Place");
    // Only FPlace is handed to the title panel. FDelegue is a plain child of it, which
    // ControleGere answers with false, and at 280 to 360 in a panel 300 wide it also sticks out by
    // 60.
    FTitre->AjouterControle(FPlace, 2, 4);
    FDelegue = Nomme(Ajouter<TButton>(FTitre, Rect(280, 20, 360, 45)), "Delegue");
    FEnveloppe = Nomme(Ajouter<TPanel>(FFiche, Rect(10, 220, 210, 320)), "Enveloppe");
    Nomme(Ajouter<TPanel>(FEnveloppe), "Client")->SetAlign(alClient);
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    // The inspector goes before the base class tears down the form it looks at. A test that frees
    // it earlier must set FEspion to nullptr, or it would be freed twice here.
    if (FEspion)
      FEspion->Free();
    FichePrincipaleEssai::TearDown();
  }
  // Returns the concrete type it was given, so the result can be stored in a typed field or
  // chained, as with SetAlign in SetUp.
  template <class C>
  static C* Nomme(C* AControle, const char* ANom)
  {
    AControle->SetName(ANom);
    return AControle;
  }
  // Shown without its modal loop; the tree is built once the posted message is handled.
  void Ouvrir(TControl* ASousCurseur, const TypeOptionsEspionF11& AOptions = {})
  {
    // FBouton is passed as the focused control whatever the test, so the focus button has a known
    // target. Only the control under the cursor and the options vary.
    FEspion = Creer<TFicheEspionStructureF11>(nullptr, AOptions, ASousCurseur, FBouton);
    FEspion->Show();
    // A fatal GoogleTest assertion can stand only in a function returning void, so this helper has
    // to stay void.
    ASSERT_TRUE(AttendreQue([&] { return FEspion->Arbre()->GetNombreNoeuds() > 0; }));
  }
  TypeTreeNode Noeud(const TControl* AControle) const
  {
    // Index 0 means that the control has no node. The expectation then fails with the control's
    // name, and an empty node is returned instead of looking up node 0.
    const uint32_t n = FEspion->NoeudDe(AControle);
    EXPECT_NE(n, 0u) << AControle->GetName();
    return n ? FEspion->Arbre()->GetNoeud(n) : TypeTreeNode{};
  }
  // Copies the marks into a vector, in their order, so that a test can compare them with a literal
  // list in one expectation.
  static std::vector<int32_t> Marques(const TypeTreeNode& ANoeud)
  {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < ANoeud.LeftImageIndex.Count(); ++i)
      v.push_back(ANoeud.LeftImageIndex[i]);
    return v;
  }
  TPanel* FPanneau = nullptr;
  TButton* FBouton = nullptr;
  TButton* FDebordant = nullptr;
  TPanel* FCache = nullptr;
  TButton* FDansCache = nullptr;
  TVnPanelTitre* FTitre = nullptr;
  TButton* FPlace = nullptr;
  TButton* FDelegue = nullptr;
  TPanel* FEnveloppe = nullptr;
  TFicheEspionStructureF11* FEspion = nullptr;
};
}  // namespace

TEST_F(FicheEspion, ReconstructionApresAffichage)
{
  // Built by hand rather than with Ouvrir, which waits for the rebuild: this test needs to see the
  // tree while it is still empty.
  FEspion = Creer<TFicheEspionStructureF11>(nullptr, TypeOptionsEspionF11{}, FBouton, FBouton);
  EXPECT_EQ(FEspion->GetCaption(), "Emplacement contrôle sous le curseur");
  // The owner argument was null, yet the inspected form ends up as the owner.
  EXPECT_EQ(FEspion->GetOwner(), FFiche);
  FEspion->Show();
  // the rebuild waits for the posted message: the form is on screen first
  EXPECT_EQ(FEspion->Arbre()->GetNombreNoeuds(), 0);
  ASSERT_TRUE(AttendreQue([&] { return FEspion->Arbre()->GetNombreNoeuds() > 0; }));
  // the control under the cursor selected, its branch from the top ancestor
  EXPECT_EQ(FEspion->ControleSelectionne(), FBouton);
  EXPECT_EQ(FEspion->Arbre()->GetNoeud(FEspion->Arbre()->GetPremierNoeud()).Data != nullptr, true);
  EXPECT_NE(FEspion->NoeudDe(FFiche), 0u);
}

TEST_F(FicheEspion, PrefixesEtMarques)
{
  Ouvrir(FBouton);
  struct Cas
  {
    TControl* Controle;
    const char* Caption;
    std::vector<int32_t> Marques;
  };
  // One row per combination. A clipped control gets the MASQUE prefix and mark 2; one its title
  // panel does not manage gets DELEGATE and mark 3 in front of these, so FDelegue has both in the
  // order {3, 2}. Invisible controls get a prefix but no mark. FPlace shares its parent with
  // FDelegue and shows that a managed control stays plain.
  for (const Cas& c : {Cas{FBouton, "Bouton: TButton", {}}, Cas{FDebordant, "MASQUE - Debordant: TButton", {2}},
                       Cas{FPlace, "Place: TButton", {}}, Cas{FDelegue, "DELEGATE - MASQUE - Delegue: TButton", {3, 2}},
                       Cas{FCache, "INVISIBLE - Cache: TPanel [ 1 - 2/3 ]", {}}, Cas{FDansCache, "INVISIBLE - DansCache: TButton", {}}}) {
    SCOPED_TRACE(c.Caption);
    const TypeTreeNode n = Noeud(c.Controle);
    EXPECT_EQ(n.Caption, c.Caption);
    EXPECT_EQ(Marques(n), c.Marques);
  }
  EXPECT_EQ(Noeud(FDelegue).FontColor, CouleurRouge());
  EXPECT_EQ(Noeud(FCache).FontColor, CouleurRouge());
  // Mark 1 belongs to a parent whose single child is aligned alClient; the caption of such a node
  // is not checked here.
  EXPECT_EQ(Marques(Noeud(FEnveloppe)), std::vector<int32_t>{1});
  EXPECT_EQ(FTitre->ControleGere(FPlace), true);
  EXPECT_EQ(FTitre->ControleGere(FDelegue), false);
  EXPECT_EQ(FTitre->ControleGere(nullptr), false);
}

TEST_F(FicheEspion, InvisiblesSelonLeBouton4)
{
  Ouvrir(FBouton);
  // With default options the button starts pressed, so one click turns the invisible controls off.
  // The option changes at once, whereas the tree follows later through messages, hence the wait
  // below.
  TVnSkinListeBoutonImage* b = FEspion->Bouton(TFicheEspionStructureF11::BoutonInvisibles);
  ASSERT_TRUE(b->EstEnfonce());
  b->Click();
  ASSERT_FALSE(b->EstEnfonce());
  EXPECT_FALSE(FEspion->GetOptions().AfficherInvisibles);
  ASSERT_TRUE(AttendreQue([&] { return FEspion->NoeudDe(FCache) == 0; }));
  // This button is not hidden itself; it leaves the tree together with its hidden parent.
  EXPECT_EQ(FEspion->NoeudDe(FDansCache), 0u);
  EXPECT_NE(FEspion->NoeudDe(FPanneau), 0u);
  // the selection of before the rebuild comes back
  EXPECT_EQ(FEspion->ControleSelectionne(), FBouton);
}

TEST_F(FicheEspion, StyleDuNoeudDeLaFiche)
{
  // Preparer changes the form after it is shown, and the other fields say how its node should then
  // look.
  struct Cas
  {
    const char* Nom;
    std::function<void(TForm*)> Preparer;
    const char* Prefixe;
    TColor Couleur;
  };
  // The third case hides the window directly with ShowWindow and leaves the form's Visible
  // property alone, so the red colour and the prefix must come from the state of the window.
  for (const Cas& c : {Cas{"normale", [](TForm*) {}, "", CouleurVerte()},
                       Cas{"désactivée", [](TForm* f) { f->SetEnabled(false); }, "", CouleurPolice(false)},
                       Cas{"fenêtre cachée", [](TForm* f) { ShowWindow(f->Handle(), SW_HIDE); }, "INVISIBLE - ", CouleurRouge()}}) {
    SCOPED_TRACE(c.Nom);
    // A second form for each case, so the fixture's form stays enabled and shown. The label on it
    // is passed as the control under the cursor, which makes the inspector build the tree of this
    // form.
    auto* f = Creer<TForm>(Application);
    f->SetName("Autre");
    f->SetBounds(300, 300, 200, 100);
    auto* LLabel = Creer<TVnLabel>(f);
    LLabel->SetParent(f);
    f->Show();
    c.Preparer(f);
    Ouvrir(LLabel);
    const TypeTreeNode n = Noeud(f);
    // The numbers read as direct children, then the node's level over the depth of its branch. The
    // form is level 1 and has one label at level 2, hence 1 - 1/2.
    EXPECT_EQ(n.Caption, std::string(c.Prefixe) + "Autre: TForm [ 1 - 1/2 ]");
    EXPECT_EQ(n.FontColor, c.Couleur);
    if (*c.Prefixe == 0) {
      EXPECT_EQ(n.FontStyles, (TFontStyles{fsBold, fsUnderline}));
      EXPECT_EQ(Marques(n), std::vector<int32_t>{0});
    }
    // Freed before the form it inspects, and reset so that neither TearDown nor the next turn
    // meets a dead pointer.
    FEspion->Free();
    FEspion = nullptr;
    f->Free();
  }
}

TEST_F(FicheEspion, ComptesEtBulles)
{
  Ouvrir(FBouton);
  // Two buttons, a panel at level 2 under the form, and a branch going down to level 3. The hint
  // checked below repeats the 2 and the 3 in its table.
  EXPECT_EQ(Noeud(FPanneau).Caption, "Panneau: TPanel [ 2 - 2/3 ]");
  // A leaf has nothing to count, so it has neither numbers nor a hint.
  EXPECT_EQ(Noeud(FBouton).Numeros.Count(), 0);
  EXPECT_EQ(FEspion->HintNoeud(FEspion->NoeudDe(FBouton)), "");
  const std::string LPanneau = FEspion->HintNoeud(FEspion->NoeudDe(FPanneau));
  // Compares just the first ten characters of the formatter's output, enough to tell that the hint
  // starts the way formatted text does.
  EXPECT_TRUE(LPanneau.starts_with(FormaterTexteHTML("<table", 640).substr(0, 10)));
  EXPECT_NE(LPanneau.find("<tr><td>Nombre de fils directs</td><td style=\"text-align: center;\"><b>2</td></tr>"), std::string::npos);
  EXPECT_NE(LPanneau.find("<tr><td>Profondeur max de la branche</td><td style=\"text-align: center;\"><b>3</td></tr>"), std::string::npos);
  // The panel has two children, neither aligned, so the advice about a lone client-aligned child
  // must be absent.
  EXPECT_EQ(LPanneau.find("alClient"), std::string::npos);
  const std::string LEnveloppe = FEspion->HintNoeud(FEspion->NoeudDe(FEnveloppe));
  EXPECT_NE(LEnveloppe.find("Enveloppe ne contient que Client aligné alClient</div>"), std::string::npos);
  EXPECT_NE(LEnveloppe.find("supprimer soit <b>Enveloppe</b>, soit <b>Client</b>"), std::string::npos);
}

TEST_F(FicheEspion, BoutonsDeLArbre)
{
  // The control under the cursor differs from the focused one, FBouton, so the two selection
  // buttons cannot be confused.
  Ouvrir(FDebordant);
  TVnTreeviewListe* a = FEspion->Arbre();
  FEspion->Bouton(TFicheEspionStructureF11::BoutonFocus)->Click();
  EXPECT_EQ(FEspion->ControleSelectionne(), FBouton);
  FEspion->Bouton(TFicheEspionStructureF11::BoutonSousCurseur)->Click();
  EXPECT_EQ(FEspion->ControleSelectionne(), FDebordant);
  FEspion->Bouton(TFicheEspionStructureF11::BoutonAnomalies)->Click();
  std::vector<TControl*> LAnomalies = FEspion->ControlesSelectionnes();
  // Both lists are sorted by address because the order of the selection is not what is being
  // checked.
  std::sort(LAnomalies.begin(), LAnomalies.end());
  // One control for each kind of anomaly: clipped, unmanaged by its title panel (and clipped too),
  // and wrapping a single client-aligned child. The hidden panel and its button do not count.
  std::vector<TControl*> LAttendues{FDebordant, FDelegue, FEnveloppe};
  std::sort(LAttendues.begin(), LAttendues.end());
  EXPECT_EQ(LAnomalies, LAttendues);
  FEspion->Bouton(TFicheEspionStructureF11::BoutonPlusProfond)->Click();
  // Several controls sit at level 3, so the level is compared and not a particular control.
  EXPECT_EQ(a->GetNoeud(a->GetNoeudSelectionne()).Level, a->GetNiveauMax());
  EXPECT_EQ(FEspion->Bouton(TFicheEspionStructureF11::BoutonPlusProfond)->GetHint(), "Afficher le noeud le plus profond dans l'arbre [3]");
}

TEST_F(FicheEspion, AucunConseilSansAnomalie)
{
  // The message collector is registered before the click, so the text lands in Textes, where it
  // can be read.
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  // The fixture's form has three anomalies, so a separate form with a single label is needed to
  // get an empty result.
  auto* f = Creer<TForm>(Application);
  f->SetBounds(300, 300, 200, 100);
  auto* LLabel = Creer<TVnLabel>(f);
  LLabel->SetParent(f);
  f->Show();
  Ouvrir(LLabel);
  FEspion->Bouton(TFicheEspionStructureF11::BoutonAnomalies)->Click();
  ASSERT_EQ(LMessages->Textes.size(), 1u);
  EXPECT_TRUE(LMessages->Textes[0].ends_with("|Aucun conseil disponible dans cet arbre"));
  EXPECT_EQ(LMessages->Titres[0], "Suggestions");
  FEspion->Free();
  FEspion = nullptr;
  f->Free();
}

TEST_F(FicheEspion, LigneDesRessources)
{
  Ouvrir(FBouton);
  // the quotas are not in the machine's settings here: 0 after each slash
  const std::string LTexte = FEspion->LblInfos()->GetCaption();
  // Starting at -1 keeps a field that was never parsed distinct from a genuine 0.
  int LMo = -1, LFenetres = -1, LQuota = -1, LSurfaces = -1, LQuotaGdi = -1;
  ASSERT_EQ(
    std::sscanf(LTexte.c_str(), " RAM: %dMo - Handles: %d/%d - Handles GDI: %d/%d", &LMo, &LFenetres, &LQuota, &LSurfaces, &LQuotaGdi), 5)
    << LTexte;
  // sscanf would accept a missing leading space and ignores what follows the last number, so both
  // ends of the text are checked separately.
  EXPECT_TRUE(LTexte.starts_with(" RAM: ") && LTexte.ends_with("/0 ")) << LTexte;
  EXPECT_GT(LMo, 0);
  EXPECT_GT(LFenetres, 0);
  EXPECT_GT(LSurfaces, 0);
  EXPECT_EQ(LQuota, 0);
  EXPECT_EQ(LQuotaGdi, 0);
}

TEST_F(FicheEspion, ControleDetruitPendantLInspection)
{
  Ouvrir(FDebordant);
  // The index is taken while the button still exists. The node outlives the control until the next
  // rebuild, and this is how the test gets back to it.
  const uint32_t n = FEspion->NoeudDe(FBouton);
  FEspion->Arbre()->SelectionnerNoeud(n);
  // The inspector also holds this button as the focused control, so the click on the focus button
  // below has a target that is gone.
  FBouton->Free();
  FBouton = nullptr;
  EXPECT_EQ(FEspion->Arbre()->GetNoeud(n).Caption, "[détruit]");
  EXPECT_EQ(FEspion->ControleSelectionne(), nullptr);
  EXPECT_TRUE(FEspion->ControlesSelectionnes().empty());
  // the focus button, the overlay and the rebuild reach nothing freed
  FEspion->Bouton(TFicheEspionStructureF11::BoutonFocus)->Click();
  FEspion->Arbre()->SelectionnerNoeud(n);
  // Toggling the invisible controls is used here to force a rebuild; Pomper then lets its messages
  // run.
  FEspion->Bouton(TFicheEspionStructureF11::BoutonInvisibles)->Click();
  Pomper(50);
  EXPECT_NE(FEspion->NoeudDe(FPanneau), 0u);
  // the control under the cursor gone too: the window's tree is still built
  FDebordant->Free();
  FDebordant = nullptr;
  FEspion->Bouton(TFicheEspionStructureF11::BoutonSousCurseur)->Click();
  // The second toggle brings the invisible controls back and rebuilds once more. With both
  // remembered controls freed there is nothing to select, so the selected node is 0.
  FEspion->Bouton(TFicheEspionStructureF11::BoutonInvisibles)->Click();
  Pomper(50);
  EXPECT_NE(FEspion->NoeudDe(FPanneau), 0u);
  EXPECT_EQ(FEspion->Arbre()->GetNoeudSelectionne(), 0u);
}

TEST_F(FicheEspion, OptionsEtFermeture)
{
  Ouvrir(FBouton);
  TVnCheckBox* LMenu = FEspion->CaseGenre(dgInfosMenu);
  EXPECT_EQ(LMenu->GetCaption(), "Menu");
  // The menu box is off by default, so one click sets it. The error kind, on by default, must keep
  // its value.
  LMenu->Click();
  EXPECT_TRUE(FEspion->GetOptions().InfosDebug[dgInfosMenu]);
  EXPECT_TRUE(FEspion->GetOptions().InfosDebug[dgErreur]);
  // the overlay follows the selection
  FEspion->Arbre()->SelectionnerNoeud(FEspion->NoeudDe(FPanneau));
  EXPECT_TRUE(FEspion->Surimpression()->GetVisible());
  // the inspector above the overlay, the overlay above the inspected form
  const std::vector<HWND> LOrdre = EnumererFenetres();
  // A lower rank is nearer the front. A handle that is not in the list would rank after all the
  // others, since std::find then returns the end.
  auto LRang = [&](HWND h) { return std::find(LOrdre.begin(), LOrdre.end(), h) - LOrdre.begin(); };
  EXPECT_LT(LRang(FEspion->Handle()), LRang(FEspion->Surimpression()->Handle()));
  EXPECT_LT(LRang(FEspion->Surimpression()->Handle()), LRang(FFiche->Handle()));
  WPARAM LTouche = VK_ESCAPE;
  // The form is not in a modal loop here, so the key only leaves its result behind to be read.
  FEspion->KeyDown(LTouche, {});
  EXPECT_EQ(FEspion->GetModalResult(), mrCancel);
}

// ---- The opening -------------------------------------------------------------------------------

TEST_F(FicheEspion, ControleSousLeCurseurMemeDesactive)
{
  // Focus goes to a control other than the one under the cursor, so the two answers can be told
  // apart.
  FDebordant->SetFocus();
  FBouton->SetEnabled(false);
  IPtr<TInstanciateurF11> LF11(Creer<TInstanciateurF11>());
  InjecterSouris(WM_MOUSEMOVE, FBouton->ClientToScreen({10, 10}));
  Application->ProcessMessages();
  LF11->ChercherControleSousCurseur();
  EXPECT_EQ(LF11->SousCurseur(), FBouton);
  EXPECT_EQ(LF11->Focus(), FDebordant);
  // over the form itself, the form
  InjecterSouris(WM_MOUSEMOVE, FFiche->ClientToScreen({400, 400}));
  Application->ProcessMessages();
  LF11->ChercherControleSousCurseur();
  EXPECT_EQ(LF11->SousCurseur(), FFiche);
}

TEST_F(FicheEspion, UneSeuleOuvertureEtOptionsGardees)
{
  IPtr<TInstanciateurF11> LF11(Creer<TInstanciateurF11>());
  EXPECT_EQ(LF11->Options(), TypeOptionsEspionF11{});
  EXPECT_EQ(LF11->Options().InfosDebug, (std::array<bool, NombreGenresDebug>{true, true, false, false, true, false}));
  InjecterSouris(WM_MOUSEMOVE, FBouton->ClientToScreen({10, 10}));
  Application->ProcessMessages();
  // Both flags start at the opposite of what is expected, so the test also fails if a deferred
  // function never runs.
  bool LSecondeOuverture = true;
  bool LOptionRetrouvee = false;
  // Queued before the opening because OuvrirFicheEspion does not return until the inspector
  // closes; the function runs meanwhile. It captures locals by reference and so must run before
  // the test ends.
  Differer([&] {
    auto* LFiche = dynamic_cast<TFicheEspionStructureF11*>(LF11->FicheOuverte());
    ASSERT_NE(LFiche, nullptr);
    // F11 again while it is open: not handled
    LSecondeOuverture = LF11->OuvrirFicheEspion();
    LFiche->CaseGenre(dgInfosMenu)->Click();
    // Ends the modal loop; without it the call below would not return.
    LFiche->SetModalResult(mrCancel);
  });
  EXPECT_TRUE(LF11->OuvrirFicheEspion());
  EXPECT_FALSE(LSecondeOuverture);
  EXPECT_EQ(LF11->FicheOuverte(), nullptr);
  EXPECT_TRUE(LF11->Options().InfosDebug[dgInfosMenu]);
  // the next opening starts from them; a new factory (a restart) from the defaults
  Differer([&] {
    auto* LFiche = dynamic_cast<TFicheEspionStructureF11*>(LF11->FicheOuverte());
    // Checks the option and the check box separately: the value must be kept and must also be
    // shown.
    LOptionRetrouvee = LFiche && LFiche->GetOptions().InfosDebug[dgInfosMenu] && LFiche->CaseGenre(dgInfosMenu)->GetChecked();
    // Escape, the focus in the tree, closes it
    if (LFiche && LFiche->Arbre()->CanFocus())
      LFiche->Arbre()->SetFocus();
    // Injected as real key messages rather than by calling KeyDown, so the key has to travel from
    // the focused tree to the form.
    InjecterTouche(WM_KEYDOWN, VK_ESCAPE);
    InjecterTouche(WM_KEYUP, VK_ESCAPE);
  });
  EXPECT_TRUE(LF11->OuvrirFicheEspion());
  EXPECT_TRUE(LOptionRetrouvee);
  EXPECT_FALSE(IPtr<TInstanciateurF11>(Creer<TInstanciateurF11>())->Options().InfosDebug[dgInfosMenu]);
}

TEST(LecteurInspectionStructure, SuitLOptionDeLaBibliotheque)
{
  // The option is a global shared with the other tests, so its value is saved here and put back at
  // the end.
  const bool LAncien = GOptionsLibrairies.EspionStructureVarne;
  IPtr<ILecteurInspectionStructure> LLecteur(Creer<TLecteurInspectionStructure>());
  // The reader is created once, before the changes, so it has to look up the option at each call
  // and not keep a copy.
  for (bool LValeur : {false, true}) {
    GOptionsLibrairies.EspionStructureVarne = LValeur;
    EXPECT_EQ(LLecteur->InspectionStructure(), LValeur);
  }
  GOptionsLibrairies.EspionStructureVarne = LAncien;
}
