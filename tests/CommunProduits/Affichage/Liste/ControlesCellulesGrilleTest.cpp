// The grid's cell controls: each kind declared into its list with its canvases, the title
// buttons made once, the placement in a cell, the lookups, the removals that forget the captured
// and the hovered control, the radio groups, the shared drop-down with the wheel, and the paint
// that hides only the controls drawn into the image.
#include "CommunProduits/Affichage/Liste/VnSkinListeControlesCellules.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Saisies/VnDrawEdit.h"
#include "CommunProduits/Affichage/Saisies/VnDrawZoneRects.h"
#include "CommunProduits/Affichage/Saisies/VnListBox.h"
#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/InstanciateursServicesEssai.h"
#include "tests/CommunProduits/Affichage/Liste/GrilleEssai.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// Opens to the tests what the grid keeps for itself: the captured and hovered controls, set
// without any mouse message, the canvas of its image, and a paint on demand.
class TGrilleControlesEssai : public TGrilleEssai
{
  VN_CLASSE(TGrilleControlesEssai, TGrilleEssai)
public:
  using TGrilleEssai::TGrilleEssai;
  void Capturer(TDrawControl* AControle) { FControleCapture = AControle; }
  void Survoler(TDrawControl* AControle) { FControleSurvole = AControle; }
  TCanvas* CanvasImage() { return &FBitmap->Canvas(); }
  void Peindre() { PeindreImage(); }
};

// A zone that asks for the whole width of its cell.
class TZoneEtiree : public TCellZoneClick
{
  VN_CLASSE(TZoneEtiree, TCellZoneClick)
public:
  using TCellZoneClick::TCellZoneClick;
  bool GetEtirer() override { return true; }
};

// Gives each test a grid without a form around it and a click handler that counts its calls.
class ControlesCellules : public ::testing::Test
{
protected:
  TObjetPossede<TGrilleControlesEssai> FGrille = CreerPossede<TGrilleControlesEssai>();
  // Must stay declared after FGrille, since members are initialised in declaration order and this
  // reference is taken from it.
  TGrilleControlesEssai& G = *FGrille;
  int Clics = 0;
  void Clic(TObject*) { ++Clics; }
  TNotifyEvent SurClic() { return TNotifyEvent(this, &ControlesCellules::Clic); }

  // Gives the index, 0 to 2, of the list that holds the control, or -1 when none does.
  int32_t ListeDe(TDrawControl* AControle) const
  {
    for (int32_t l = 0; l < 3; ++l) {
      const auto& L = G.DrawControls(l);
      if (std::find(L.begin(), L.end(), AControle) != L.end())
        return l;
    }
    return -1;
  }
};

// The kind decides two separate things: the list, and whether the control draws on the window or
// into the image. Both overlay kinds share a list with a kind that is not overlay, so the list
// alone does not tell how a control is drawn.
TEST_F(ControlesCellules, ChaqueGenreVaDansSaListeAvecLesCanevasDeSonGenre)
{
  struct TCas
  {
    TypeDrawCtrlKind Genre;
    int32_t Liste;
    bool Surimpression;
  };
  const TCas LCas[] = {
    {dckInnerCells, 0, false},      {dckInnerCellsOverlay, 0, true}, {dckFixedBottomCells, 2, false},
    {dckFixedRightCells, 1, false}, {dckFixedCellsOverlay, 2, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    TDrawCheckbox* LCase = G.DeclarerCaseACocher("Case", "Actif", "Cocher", SurClic(), c.Genre);
    EXPECT_EQ(ListeDe(LCase), c.Liste);
    EXPECT_FALSE(LCase->GetVisible()) << "caché jusqu'à ce qu'une peinture le place";
    EXPECT_EQ(LCase->GetHote(), &G);
    EXPECT_EQ(G.GenreDrawControl(LCase), c.Genre);
    EXPECT_EQ(LCase->GetCurseur(), static_cast<TCursor>(25));
    TCanvas *LImage = nullptr, *LFenetre = nullptr;
    TWinControl* LHote = nullptr;
    // Starts at the opposite of the expected value, so the call must really write it for the check
    // to pass.
    bool LSurimpression = !c.Surimpression;
    G.ParametresHoteDrawControl(c.Genre, LImage, LFenetre, LHote, LSurimpression);
    EXPECT_EQ(LImage, G.CanvasImage());
    EXPECT_EQ(LFenetre, &G.Canvas());
    EXPECT_EQ(LSurimpression, c.Surimpression);
    // The overlay kinds draw on the window, the others into the image.
    EXPECT_EQ(LCase->GetCanvas(), c.Surimpression ? &G.Canvas() : G.CanvasImage());
  }
}

// In the overlay case the right, bottom and footer quadrants all give the same kind. Otherwise the
// footer goes with the right quadrant and not with the bottom one.
TEST_F(ControlesCellules, LeGenreVuDUnCadranSuitLeCadranEtLaSurimpression)
{
  struct TCas
  {
    TypeCadran Cadran;
    bool Surimpression;
    TypeDrawCtrlKind Attendu;
  };
  const TCas LCas[] = {
    {cCentral, false, dckInnerCells},      {cCentral, true, dckInnerCellsOverlay}, {cRight, false, dckFixedRightCells},
    {cFooter, false, dckFixedRightCells},  {cBottom, false, dckFixedBottomCells},  {cRight, true, dckFixedCellsOverlay},
    {cBottom, true, dckFixedCellsOverlay}, {cFooter, true, dckFixedCellsOverlay},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(TVarneListe::GenreDrawControlDuCadran(c.Cadran, c.Surimpression), c.Attendu)
      << static_cast<int>(c.Cadran) << " " << c.Surimpression;
}

// A size given as 0 is replaced by a standard size whose class depends on what is declared. The
// checks on classes matter because the lookups and removals by class rely on them.
TEST_F(ControlesCellules, LesDeclarationsDonnentLeursClassesEtLeursTailles)
{
  const int S0 = G.TailleStandardDrawControl(0), S1 = G.TailleStandardDrawControl(1);
  TDrawButton* LCode = G.DeclarerBoutonCode("Modifier", 0xF040, "Modifier la ligne", SurClic(), 0, 0, dckInnerCells);
  EXPECT_TRUE(LCode->InheritsFrom(&TCellButton::ClasseStatique()));
  EXPECT_EQ(LCode->GetNom(), "Modifier");
  EXPECT_EQ(LCode->GetHint(), "Modifier la ligne");
  EXPECT_EQ(LCode->GetInfoChar().FCodeChar, 0xF040u);
  EXPECT_FALSE(LCode->GetInfoCharActif().Initialized());
  EXPECT_EQ(LCode->GetTaillePicto(), (TSize{S0, S0})) << "la classe du rapport du glyphe";

  // The first of the two sizes is the height: 12 then 0 gives a glyph 12 high and S0 wide.
  TDrawButton* LCodes = G.DeclarerBoutonCodes("Deux", 0xF040, 0xF041, "", SurClic(), 12, 0, dckInnerCells);
  EXPECT_EQ(LCodes->GetInfoCharActif().FCodeChar, 0xF041u);
  EXPECT_EQ(LCodes->GetTaillePicto(), (TSize{S0, 12})) << "seul le côté manquant prend la taille standard";

  TDrawButton* LTrois = G.DeclarerBouton3Points("Choisir", "", SurClic(), dckInnerCells);
  EXPECT_TRUE(LTrois->GetAvecFleche());
  EXPECT_EQ(LTrois->GetInfoChar().FCodeChar, 0xF141u);

  // With the rGrand ratio a size of 0 takes the standard size of class 1, where the code buttons
  // above took class 0.
  TDrawImage* LGlyphe = G.DeclarerImageGlyphe("Etoile", TypeInfoChar::CreateBasic(0xF005, clNone, efsNormal, rGrand), "", 0, dckInnerCells);
  EXPECT_TRUE(LGlyphe->InheritsFrom(&TCellImage::ClasseStatique()));
  EXPECT_EQ(LGlyphe->GetTaillePicto(), (TSize{S1, S1}));

  TDrawEdit* LChamp = G.DeclarerEdit("Champ", "", SurClic(), dckInnerCells);
  // Compares the exact class, where InheritsFrom would also accept a derived one.
  EXPECT_EQ(LChamp->ClassType(), &TDrawEdit::ClasseStatique()) << "un champ simple";
  // Zones are declared without a name, so a lookup by name cannot tell several of them apart.
  TDrawZoneRects* LZones = G.DeclarerZones(TEvenementClicZone{}, dckInnerCells);
  EXPECT_EQ(LZones->GetNom(), "");
  EXPECT_TRUE(
    G.DeclarerBoutonsGroupes("Groupe", TEvenementClicBouton{}, dckInnerCells)->InheritsFrom(&TCellGroupedButton::ClasseStatique()));
  TDrawToggleSwitch* LInter = G.DeclarerInterrupteur("Inter", "Non", "Oui", "", SurClic(), dckInnerCells);
  EXPECT_EQ(LInter->GetLibelleOff(), "Non");
  EXPECT_EQ(LInter->GetLibelleOn(), "Oui");
  EXPECT_TRUE(LInter->InheritsFrom(&TCellToggleSwitch::ClasseStatique()));
  EXPECT_TRUE(G.DeclarerZoneClick("Zone", "", SurClic(), dckInnerCells)->InheritsFrom(&TCellZoneClick::ClasseStatique()));
  // One entry for each of the nine declarations above, all of the inner kind and so all in list 0.
  EXPECT_EQ(G.DrawControls(0).size(), 9u);
}

// The column keeps a pointer to each of its title buttons. The first declaration makes the button,
// and a later one finds that pointer set and updates the same button, so a screen may declare it
// again without piling up controls.
TEST_F(ControlesCellules, UnBoutonDeParametresDeclareDeuxFoisResteUnSeulAvecLeSecondHint)
{
  auto* LColonne = Creer<TColonneEssai>("Nom");
  G.AjouterColonneEssai(LColonne);
  LColonne->DeclarerBtnTitreParametre("", SurClic());
  auto* LBouton = dynamic_cast<TDrawButton*>(LColonne->BtnTitleParametre());
  ASSERT_NE(LBouton, nullptr);
  // An empty hint is replaced by a default text that depends on the button, as the popup button
  // shows further down.
  EXPECT_EQ(LBouton->GetHint(), "Ouvrir les paramètres");
  EXPECT_EQ(LBouton->GetInfoChar().FCodeChar, 0xF013u);
  const int S2 = G.TailleStandardDrawControl(2);
  EXPECT_EQ(LBouton->GetTaillePicto(), (TSize{S2, S2}));
  LColonne->DeclarerBtnTitreParametre("Réglages de la colonne", SurClic());
  EXPECT_EQ(LColonne->BtnTitleParametre(), LBouton);
  EXPECT_EQ(LBouton->GetHint(), "Réglages de la colonne");
  EXPECT_EQ(G.DrawControls(0).size(), 1u);

  LColonne->DeclarerBtnTitrePopup(nullptr, "", SurClic());
  auto* LPopup = dynamic_cast<TDrawButton*>(LColonne->BtnTitlePopupMenu());
  ASSERT_NE(LPopup, nullptr);
  EXPECT_EQ(LPopup->GetHint(), "Afficher les options");
  EXPECT_EQ(LPopup->GetInfoChar().FCodeChar, 0xE96Cu);
  // The action button's caption follows every call; its hint only the later ones.
  const TypeInfoChar LGlyphe = TypeInfoChar::CreateBasic(0xF067, clNone, efsNormal, rGrand);
  LColonne->DeclarerBtnTitreAction(LGlyphe, "Ajouter", SurClic(), "Nouveau");
  LColonne->DeclarerBtnTitreAction(LGlyphe, "Ajouter une ligne", SurClic(), "Créer");
  auto* LAction = dynamic_cast<TDrawButton*>(LColonne->BtnTitleAction());
  ASSERT_NE(LAction, nullptr);
  EXPECT_EQ(LAction->GetCaption(), "Créer");
  EXPECT_EQ(LAction->GetHint(), "Ajouter une ligne");
  // Parameter, popup and action buttons: three controls after five declarations.
  EXPECT_EQ(G.DrawControls(0).size(), 3u);

  // The column gives them back.
  LColonne->LibererRessources();
  // The column's pointers must be cleared along with the list, or they would point at freed
  // buttons and a later declaration would take them for live ones.
  EXPECT_TRUE(G.DrawControls(0).empty());
  EXPECT_EQ(LColonne->BtnTitleParametre(), nullptr);
  EXPECT_EQ(LColonne->BtnTitleAction(), nullptr);
}

// Kept outside the test because the display hook is a plain function pointer, which cannot carry
// any state of its own.
std::vector<std::pair<TPopupMenu*, TPoint>> GMenusAffiches;
void AfficherMenuEssai(TPopupMenu* AMenu, TPoint APoint) { GMenusAffiches.push_back({AMenu, APoint}); }

// Both buttons have a menu and get the same press and click. They differ in the class of the menu,
// and only the TVnPopupMenu one is shown by the button.
TEST_F(ControlesCellules, UnBoutonDeTitreDeroulantMontreSonMenuSousLuiApresSonClic)
{
  TObjetPossede<TVnPopupMenu> LMenu = CreerPossede<TVnPopupMenu>();
  TObjetPossede<TPopupMenu> LAutreMenu = CreerPossede<TPopupMenu>();
  (void)LMenu->AjouterElement("Trier", TNotifyEvent{});
  auto* LElement = Creer<TMenuItem>(LAutreMenu.get());
  LElement->SetCaption("Autre");
  // Each menu has an element, so an empty menu cannot be the reason why this one is not shown.
  LAutreMenu->Items()->Add(LElement);
  // Receives the button from the declaration, in the way a column keeps the pointer to its title
  // button.
  TDrawControl* LVariable = nullptr;
  TDrawButton* LBouton = G.DeclarerBoutonTitrePopup(LMenu.get(), "", SurClic(), LVariable);
  EXPECT_EQ(LVariable, LBouton);
  EXPECT_EQ(LBouton->GetMenu(), LMenu.get());
  TDrawButton* LSimple = G.DeclarerBoutonCode("Simple", 0xF040, "", SurClic(), 0, 0, dckInnerCells);
  LSimple->SetMenu(LAutreMenu.get());
  GMenusAffiches.clear();
  TPopupMenu::DefinirAfficheur(&AfficherMenuEssai);
  for (TDrawButton* b : {LBouton, LSimple}) {
    // The press at 12, 22 falls inside the button, which covers 16 by 16 pixels from 10, 20.
    b->SetBounds(10, 20, 16, 16);
    b->SetVisible(true);
    b->MouseDown(TShiftState{ssLeft}, 12, 22);
    b->Click();
  }
  // Put back before the assertions: a failing ASSERT leaves the test at once, and the test's hook
  // would otherwise stay in place for the following ones.
  InstallerAfficheurMenusSurgissants();
  EXPECT_EQ(Clics, 2) << "le clic passe d'abord";
  ASSERT_EQ(GMenusAffiches.size(), 1u) << "seul un menu de la boîte à outils est montré";
  EXPECT_EQ(GMenusAffiches[0].first, LMenu.get());
  // The menu opens at the button's bottom edge, its top on the screen plus its height.
  EXPECT_EQ(GMenusAffiches[0].second.Y, LBouton->GetPositionEcran().Y + LBouton->GetHeight());
}

// A and B share group 3 but sit in lists 0 and 1, while C is in list 0 with group 4. Checking B
// must therefore search across the lists and compare the group, not the list.
TEST_F(ControlesCellules, UnBoutonRadioDecocheCeuxDeSonGroupeDansToutesLesListes)
{
  TDrawRadioButton* A = G.DeclarerBoutonRadio("A", "Oui", "", 3, SurClic(), dckInnerCells);
  TDrawRadioButton* B = G.DeclarerBoutonRadio("B", "Non", "", 3, SurClic(), dckFixedRightCells);
  TDrawRadioButton* C = G.DeclarerBoutonRadio("C", "Peut-être", "", 4, SurClic(), dckInnerCells);
  A->SetChecked(true);
  C->SetChecked(true);
  B->SetChecked(true);
  EXPECT_FALSE(A->GetChecked());
  EXPECT_TRUE(B->GetChecked());
  EXPECT_TRUE(C->GetChecked()) << "le groupe 4 n'est pas touché";
  A->SetChecked(true);
  EXPECT_FALSE(B->GetChecked());
  EXPECT_TRUE(C->GetChecked());
  // Unchecking touches nobody.
  A->SetChecked(false);
  EXPECT_FALSE(B->GetChecked());
  EXPECT_TRUE(C->GetChecked());
}

// A lookup accepts a class and its descendants, so the checkbox is found through TDrawCBRB. The
// name must match to the letter, case included.
TEST_F(ControlesCellules, LesRecherchesVontParClasseEtNomExact)
{
  TDrawCheckbox* LCase = G.DeclarerCaseACocher("Actif", "Actif", "", SurClic(), dckInnerCells);
  TDrawButton* LBoutonDroite = G.DeclarerBoutonCode("Modifier", 0xF040, "", SurClic(), 0, 0, dckFixedRightCells);
  TDrawButton* LBouton = G.DeclarerBoutonCode("Modifier", 0xF040, "", SurClic(), 0, 0, dckFixedBottomCells);
  EXPECT_EQ(G.ChercherBouton("Actif"), nullptr) << "une case à cocher n'est pas un bouton";
  EXPECT_EQ(G.ChercherDrawControl(&TDrawCBRB::ClasseStatique(), "Actif"), LCase);
  EXPECT_EQ(G.ChercherDrawControl(&TDrawControl::ClasseStatique(), "actif"), nullptr) << "le nom exact";
  EXPECT_EQ(G.ChercherBouton("Modifier"), LBoutonDroite) << "la liste 1 avant la liste 2";
  // A removal returns the index that the control had in its own list: this button was alone in
  // list 1, hence 0. A control that is in no list gives -1.
  EXPECT_EQ(G.RetirerDrawControl(LBoutonDroite), 0);
  EXPECT_EQ(G.ChercherBouton("Modifier"), LBouton);
  EXPECT_EQ(G.RetirerDrawControl(LBoutonDroite), -1) << "déjà retiré";
}

// Runs the same check through the three ways of removing controls. The grid keeps bare pointers to
// the captured and hovered controls, so a pointer left behind would lead the next mouse message to
// a freed object.
TEST_F(ControlesCellules, ChaqueRetraitOublieLeControleCaptureEtLeControleSurvole)
{
  struct TCas
  {
    const char* Nom;
    std::function<void(TGrilleControlesEssai&, TDrawControl*)> Retirer;
  };
  // The first case expects index 1 because the checkbox is declared before the captured button and
  // takes index 0. The other two ignore the control they are given.
  const TCas LCas[] = {
    {"un contrôle", [](TGrilleControlesEssai& g, TDrawControl* c) { EXPECT_EQ(g.RetirerDrawControl(c), 1); }},
    {"par classe", [](TGrilleControlesEssai& g, TDrawControl*) { g.RetirerDrawControlsDeClasse(&TDrawButton::ClasseStatique()); }},
    {"tous", [](TGrilleControlesEssai& g, TDrawControl*) { g.RetirerDrawControls(); }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Empties what the previous case left, so that the expected indexes hold for each one.
    G.RetirerDrawControls();
    TDrawCheckbox* LAutre = G.DeclarerCaseACocher("Case", "", "", SurClic(), dckInnerCells);
    TDrawButton* LCapture = G.DeclarerBoutonCode("Capture", 0xF040, "", SurClic(), 0, 0, dckInnerCells);
    TDrawButton* LSurvole = G.DeclarerBoutonCode("Survol", 0xF040, "", SurClic(), 0, 0, dckInnerCells);
    // The captured one goes: both references that point at removed controls are cleared.
    G.Capturer(LCapture);
    G.Survoler(LSurvole);
    c.Retirer(G, LCapture);
    EXPECT_EQ(G.ControleCapture(), nullptr);
    // Removing one control leaves the hovered button in place. The removal by class takes both
    // buttons, and the last case takes everything.
    if (G.ChercherBouton("Survol"))
      EXPECT_EQ(G.ControleSurvole(), LSurvole) << "le survolé reste quand il reste";
    else
      EXPECT_EQ(G.ControleSurvole(), nullptr);
    // The hovered one goes while another holds the capture.
    if (G.ChercherBouton("Survol")) {
      // The capture moves to the checkbox so that the next removal concerns the hovered button
      // alone and must leave the capture as it is.
      G.Capturer(LAutre);
      // The captured button is already gone, so the list holds the checkbox at 0 and this button
      // at 1.
      EXPECT_EQ(G.RetirerDrawControl(LSurvole), 1);
      EXPECT_EQ(G.ControleSurvole(), nullptr);
      EXPECT_EQ(G.ControleCapture(), LAutre);
    }
    G.Capturer(nullptr);
    G.Survoler(nullptr);
  }
}

// The expected rectangles are written with the grid's own margin and standard sizes, so they hold
// whatever values these have. Horizontally 0 is left, 1 right and 2 centred; vertically 0 is top,
// 1 bottom and 2 middle.
TEST_F(ControlesCellules, LePlacementSuitLesMargesLesAlignementsEtLesTailles)
{
  const int32_t M4 = G.MargeTexte(), S0 = G.TailleStandardDrawControl(0), S3 = G.TailleStandardDrawControl(3);
  TTransparentZoneClick* LBouton = G.DeclarerZoneClick("B", "", SurClic(), dckInnerCells);
  // Built by hand and then put into list 0, because none of the declaration methods makes this
  // test class.
  auto* LEtire = ::Creer<TZoneEtiree>(&G, G.CanvasImage(), &G.Canvas(), false, crDefault);
  G.DeclarerDrawControl(LEtire, 0);
  struct TCas
  {
    const char* Nom;
    TDrawControl* Controle;
    int Largeur, Hauteur;
    TRect Cellule;
    int32_t AlignH;
    bool MargeLarge, SansMarge;
    int32_t AlignV;
    // Two examples in the cell 100 to 200 by 50 to 80. A 20 by 10 control placed right and bottom
    // starts at 200 - 20 = 180 and 80 - 10 = 70. One 90 high does not fit in the 30 available, so
    // it is brought down to S0 and centred on 65.
    TRect Attendu;
  };
  const TRect R{100, 50, 200, 80};
  // Class 3 is the lower limit: a 1 by 1 control becomes S3 by S3. A width of 300 is cut to what
  // the two margins leave. In a cell only M4 wide the margins leave less than nothing, and the
  // control takes the cell's width, M4, starting after the left margin.
  const TCas LCas[] = {
    {"à gauche en haut, marge large", LBouton, 20, 10, R, 0, true, false, 0, {100 + M4, 50, 100 + M4 + 20, 50 + 10}},
    {"à droite en bas", LBouton, 20, 10, R, 1, false, false, 1, {180, 70, 200, 80}},
    {"centré, plus haut que la classe 0", LBouton, 20, 90, R, 2, true, false, 2, {140, 65 - S0 / 2, 160, 65 - S0 / 2 + S0}},
    {"sans marge malgré la marge large", LBouton, 20, 10, R, 0, true, true, 0, {100, 50, 120, 60}},
    {"plus petit que la classe 3", LBouton, 1, 1, R, 0, false, false, 0, {100, 50, 100 + S3, 50 + S3}},
    {"plus large que la cellule", LBouton, 300, 10, R, 0, true, false, 0, {100 + M4, 50, 200 - M4, 60}},
    {"cellule plus étroite que deux marges",
     LBouton,
     20,
     10,
     TRect{100, 50, 100 + M4, 80},
     0,
     true,
     false,
     0,
     {100 + M4, 50, 100 + 2 * M4, 60}},
    {"étiré: centré sur toute la place", LEtire, 20, 10, R, 0, true, false, 0, {100 + M4, 50, 200 - M4, 60}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The same controls serve several cases, so each case sets visibility and size again. Hiding
    // the control first lets the later check prove that the placement shows it.
    c.Controle->SetVisible(false);
    c.Controle->SetWidth(c.Largeur);
    c.Controle->SetHeight(c.Hauteur);
    c.Controle->SetAjusterLargeur(false);
    const TRect LRect = G.PlacerDrawControlSansMarge(c.Controle, c.Cellule, c.AlignH, c.MargeLarge, c.AlignV, c.SansMarge);
    EXPECT_EQ(LRect, c.Attendu);
    EXPECT_TRUE(c.Controle->GetVisible());
    EXPECT_EQ(c.Controle->GetPosition(), (TPoint{c.Attendu.Left, c.Attendu.Top}));
  }
  // The short form is the long one with the last argument false, so the wide margin applies.
  EXPECT_EQ(G.PlacerDrawControl(LBouton, R, 1, true, 0), G.PlacerDrawControlSansMarge(LBouton, R, 1, true, 0, false));
}

// The three controls are made visible by hand. The paint hides the one that belongs to the image,
// where a cell would have to place it again, and the overlay ones stay because they are drawn on
// the window.
TEST_F(ControlesCellules, LaPeintureCacheLesControlesDeLImageEtGardeCeuxDeSurimpression)
{
  G.SetBounds(0, 0, 300, 200);
  TDrawButton* LCellule = G.DeclarerBoutonCode("Cellule", 0xF040, "", SurClic(), 0, 0, dckInnerCells);
  TDrawButton* LDessus = G.DeclarerBoutonCode("Dessus", 0xF040, "", SurClic(), 0, 0, dckInnerCellsOverlay);
  TDrawButton* LFixe = G.DeclarerBoutonCode("Fixe", 0xF040, "", SurClic(), 0, 0, dckFixedCellsOverlay);
  for (TDrawControl* c : {static_cast<TDrawControl*>(LCellule), static_cast<TDrawControl*>(LDessus), static_cast<TDrawControl*>(LFixe)})
    c->SetVisible(true);
  G.Peindre();
  EXPECT_FALSE(LCellule->GetVisible());
  EXPECT_TRUE(LDessus->GetVisible());
  EXPECT_TRUE(LFixe->GetVisible());
}

// The shared drop-down needs windows: the grid sits in a shown form.
TEST(ControlesCellulesListeDeroulante, LesListesPartagentUneListeQueLaMoletteParcourt)
{
  auto* f = Creer<TForm>(Application);
  // Owns the form, and through it the grid, which has the form as its owner and is freed with it.
  TObjetPossede<TForm> LFiche(f);
  f->SetBounds(40, 40, 400, 300);
  auto* G = Creer<TGrilleControlesEssai>(f);
  G->SetBounds(0, 0, 400, 300);
  G->SetParent(f);
  f->Show();
  // The list is made by the first combo box declared, so a grid without any has none.
  EXPECT_EQ(G->ListeDeroulanteControles(), nullptr) << "rien avant la première liste";
  EXPECT_FALSE(G->ListeDeroulanteOuverte());
  int LChoix = -1;
  struct TRecepteur
  {
    int* Choix;
    void Choisir(TObject*, int32_t AElement) { *Choix = AElement; }
  } LRecepteur{&LChoix};
  auto* A =
    static_cast<TDrawCombobox*>(G->DeclarerComboBox("Jour", "", TEvenementChoixElement(&LRecepteur, &TRecepteur::Choisir), dckInnerCells));
  TAbstractAutoCloseListBox* LListe = G->ListeDeroulanteControles();
  ASSERT_NE(LListe, nullptr);
  // Declared into another list of controls than the first combo box, and still served by the same
  // drop-down.
  auto* B = G->DeclarerComboBox("Mois", "", TEvenementChoixElement{}, dckFixedRightCells);
  EXPECT_EQ(G->ListeDeroulanteControles(), LListe) << "une seule liste pour toutes";
  (void)B;
  A->SetElements({"Lundi", "Mardi", "Mercredi"});
  // The chosen rank counts from 0 and is where the drop-down opens, as the index read after
  // Deplier shows.
  A->SetRangChoisi(0);
  G->PlacerDrawControl(A, TRect{10, 10, 150, 40}, 0, true, 2);
  A->Deplier();
  ASSERT_TRUE(G->ListeDeroulanteOuverte());
  EXPECT_EQ(LListe->GetItemIndex(), 0);
  // The wheel moves the list's selection and is left to others.
  EXPECT_FALSE(G->DoMouseWheel(TShiftState{}, -120, TPoint{20, 20}));
  EXPECT_EQ(LListe->GetItemIndex(), 1);
  EXPECT_FALSE(G->DoMouseWheel(TShiftState{}, -120, TPoint{20, 20}));
  EXPECT_FALSE(G->DoMouseWheel(TShiftState{}, 120, TPoint{20, 20}));
  EXPECT_EQ(LListe->GetItemIndex(), 1);
  EXPECT_EQ(G->TopRow(), 1) << "la grille n'a pas défilé";
  LListe->Hide();
  EXPECT_FALSE(G->ListeDeroulanteOuverte());
}
// Screens reach the grid's controls through the panel.
class ControlesCellulesPanneau : public SkinListePanneauEssai
{};

// The declarations go through the interface, as a screen's do, and the results are read in the
// grid's lists. A removal through the panel returns the grid's index, here 0 for a button alone in
// list 1.
TEST_F(ControlesCellulesPanneau, LePanneauTransmetLesDeclarationsALaGrille)
{
  IDrawControlManager* LGestionnaire = L;
  TDrawButton* LBouton = LGestionnaire->DeclarerBoutonCode("Modifier", 0xF040, "", TNotifyEvent{}, 0, 0, dckFixedRightCells);
  TDrawCheckbox* LCase = LGestionnaire->DeclarerCaseACocher("Actif", "Actif", "", TNotifyEvent{}, dckInnerCells);
  ASSERT_EQ(Grille()->DrawControls(1).size(), 1u);
  EXPECT_EQ(Grille()->DrawControls(1)[0], LBouton);
  EXPECT_EQ(Grille()->DrawControls(0)[0], LCase);
  EXPECT_EQ(L->ChercherBouton("Modifier"), LBouton);
  EXPECT_EQ(LGestionnaire->RetirerDrawControl(LBouton), 0);
  // The checkbox descends from TDrawCBRB, so a removal on that class takes it too.
  LGestionnaire->RetirerDrawControlsDeClasse(&TDrawCBRB::ClasseStatique());
  EXPECT_TRUE(Grille()->DrawControls(0).empty());
}

// A bound table is given the panel as its draw-control manager, and loses it when unbound.
TEST_F(ControlesCellulesPanneau, LaTableLieeDeclareSesControlesParLePanneau)
{
  Colonnes(2, 60, 4);
  (void)Lier();
  ASSERT_TRUE(Interfaceur->DrawControlManager);
  // The cast compares the same interface part of the panel, since the address of L itself may
  // differ from it.
  EXPECT_EQ(Interfaceur->DrawControlManager.get(), static_cast<IDrawControlManager*>(L));
  TDrawButton* LBouton = Interfaceur->DrawControlManager->DeclarerBoutonCode("Voir", 0xF06E, "", TNotifyEvent{}, 0, 0, dckFixedRightCells);
  ASSERT_EQ(Grille()->DrawControls(1).size(), 1u);
  EXPECT_EQ(Grille()->DrawControls(1)[0], LBouton);
  // Unbinding must clear the reference, or the table could go on declaring controls through a
  // panel it is no longer shown in.
  L->SetInterfaceurListe(nullptr);
  EXPECT_FALSE(Interfaceur->DrawControlManager);
}

// The grid notes the child controls inserted into it. The shared drop-down and its window are its
// own tools, so their insertion must leave that answer as it was, while any other control changes
// it.
TEST_F(ControlesCellulesPanneau, LaListeDeroulanteDesCellulesNEstPasUnEnfantDeLaGrille)
{
  TVarneListe& G = *Grille();
  (void)G.DeclarerComboBox("Jour", "", TEvenementChoixElement{}, dckInnerCells);
  // The list is known through an abstract class; the linker gives access to the real list box and
  // to its window, the two controls to try.
  auto* LLiaison = dynamic_cast<TAutoCloseListBoxAbstractLinker*>(G.ListeDeroulanteControles());
  ASSERT_NE(LLiaison, nullptr);
  const bool LAvant = G.AvecControlesEnfants();
  for (TControl* LControle : {static_cast<TControl*>(LLiaison->ListBox()), static_cast<TControl*>(LLiaison->ListBox()->Fenetre())}) {
    // In the VCL this message carries the control in WPARAM and, in LPARAM, 1 for an insertion.
    TMessage LMessage{CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(LControle), 1, 0};
    G.WndProc(LMessage);
    EXPECT_EQ(G.AvecControlesEnfants(), LAvant);
  }
  auto* LAutre = Creer<TPanel>(FFiche);
  // The panel is converted to TControl* before the reinterpret_cast because the receiver reads the
  // value back as a TControl*, and the two addresses could differ.
  TMessage LMessage{CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(static_cast<TControl*>(LAutre)), 1, 0};
  G.WndProc(LMessage);
  EXPECT_TRUE(G.AvecControlesEnfants()) << "un autre contrôle inséré compte";
}
// ---- The developer's source buttons of the HTML cells ---------------------------------------------

class TColonneHtmlEssai : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneHtmlEssai, TColonneDonneesEssai)
public:
  TColonneHtmlEssai(THtmlDocument* ADocument, uint32_t AArticle)
      : TColonneDonneesEssai("Html", 160), FDocument(ADocument), FArticle(AArticle)
  {}
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfo) override
  {
    if (ANumero != FArticle)
      return TColonneDonneesEssai::GetInfosCell(ANumero, AState, AInfo);
    // The cell refers to the document and does not own it, so the document must live as long as
    // the grid may paint.
    AInfo.CreateHtmlCache(FDocument);
    return true;
  }

private:
  THtmlDocument* FDocument;  // weak: the test's
  uint32_t FArticle;
};

// Stands for the source editor: it opens nothing, notes the source it is given and keeps the apply
// callback so that the test can call it later.
class TMemoSourceEssai : public TObjetInterfacable, public IHTMLMemoDebug
{
  VN_CLASSE(TMemoSourceEssai, TObjetInterfacable, IHTMLMemoDebug)
public:
  TMemoSourceEssai(std::vector<std::string>& ASources, TProcAppliquer& AAppliquer) : FSources(ASources), FAppliquer(AAppliquer) {}
  void InsererSuggestion(const std::string&) override {}
  bool AfficherSource(const std::string& ASource, TRect&, const TProcAppliquer& AAppliquer) override
  {
    FSources.push_back(ASource);
    FAppliquer = AAppliquer;
    return true;
  }

private:
  // Both references point into the object that created this memo, which therefore has to outlive
  // it.
  std::vector<std::string>& FSources;
  TProcAppliquer& FAppliquer;
};

// Acts as the services provider and as the factory of the memo, so the query for the factory
// returns the object itself.
class TOutilsSourceEssai : public TInstanciateursServicesEssai, public IInstanciateurMemoDebugger
{
  VN_CLASSE(TOutilsSourceEssai, TInstanciateursServicesEssai, IInstanciateurMemoDebugger)
public:
  IPtr<IInstanciateurMemoDebugger> InstanciateurMemoDebugger() override { return IPtr<IInstanciateurMemoDebugger>(this); }
  IPtr<IHTMLMemoDebug> CreerMemoDebug(TComponent*) override { return IPtr<IHTMLMemoDebug>(Creer<TMemoSourceEssai>(Sources, Appliquer)); }
  std::vector<std::string> Sources;
  IHTMLMemoDebug::TProcAppliquer Appliquer;
};

// Turns on the developer mode, a setting shared by the whole process, for the length of a test.
// TearDown restores the earlier value even when an ASSERT ends the test early.
class ControlesCellulesDebugHtml : public ::testing::Test
{
protected:
  void SetUp() override { FDebug = std::exchange(GOptionsLibrairies.debug, true); }
  void TearDown() override { GOptionsLibrairies.debug = FDebug; }
  // Recognises the buttons by class in list 0. The result holds bare pointers, good only until the
  // next paint remakes the buttons.
  std::vector<TDrawControl*> BoutonsSource()
  {
    std::vector<TDrawControl*> L;
    for (TDrawControl* c : M->DrawControls(0))
      if (c->InheritsFrom(&THtmlDebugButton::ClasseStatique()))
        L.push_back(c);
    return L;
  }
  bool FDebug = false;
  TGrilleMontee M{1, 4, 80, 24, 400, 200};
  THtmlDocument Doc;
};

// Follows a source button through its whole life: made by the paint, placed at the document, made
// again by the next paint, clicked to open and replace the source, and absent once the developer
// mode is off.
TEST_F(ControlesCellulesDebugHtml, UnBoutonParDocumentPeintOuvreSonSourceEtLeRemplace)
{
  Doc.SetHTMLString("<b>Dupont</b> et fils");
  // Binding gives the article numbers. The second one is chosen to carry the document.
  const std::vector<uint32_t> LArticles = M.Lier();
  (void)M->AjouterColonne(Creer<TColonneHtmlEssai>(&Doc, LArticles[1]));
  M->SetFixedCols(1);
  M->PeindreImage();
  ASSERT_EQ(M->DocumentsHtmlDessines(), std::vector<THtmlDocument*>{&Doc});
  std::vector<TDrawControl*> LBoutons = BoutonsSource();
  ASSERT_EQ(LBoutons.size(), 1u);
  auto* LBouton = static_cast<THtmlDebugButton*>(LBoutons[0]);
  EXPECT_EQ(LBouton->FDocument, &Doc);
  EXPECT_EQ(LBouton->GetNom(), "DebugHtml");
  EXPECT_EQ(LBouton->GetHint(), "Voir le source HTML de la cellule");
  EXPECT_EQ(LBouton->GetInfoChar().FCodeChar, 0xF188u);
  EXPECT_TRUE(LBouton->GetVisible());
  const TRect LNoeud = Doc.FlatChildNodes().front()->ZoneRect();
  EXPECT_EQ(LBouton->GetBoundsRect().BottomRight(), LNoeud.TopLeft()) << "son coin bas droit sur le premier noeud";
  // The next paint makes it again: never two for one document.
  M->PeindreImage();
  ASSERT_EQ(BoutonsSource().size(), 1u);
  // Fetched again because the button of the first paint has been replaced, and the earlier pointer
  // must not be used any more.
  LBouton = static_cast<THtmlDebugButton*>(BoutonsSource()[0]);

  // Its click opens the source; what the developer applies goes into the document.
  auto* LOutils = Creer<TOutilsSourceEssai>();
  // Makes the tools available until the end of the test and holds a reference that keeps LOutils
  // alive.
  TInscriptionService<IInstanciateursServicesComposants> LInscription{IPtr<IInstanciateursServicesComposants>(LOutils)};
  const TRect LBornes = LBouton->GetBoundsRect();
  // The centre of the button, so the press falls inside it wherever the paint has put it.
  const TPoint c{(LBornes.Left + LBornes.Right) / 2, (LBornes.Top + LBornes.Bottom) / 2};
  LBouton->MouseDown(TShiftState{ssLeft}, c.X, c.Y);
  LBouton->Click();
  ASSERT_EQ(LOutils->Sources, std::vector<std::string>{"<b>Dupont</b> et fils"});
  ASSERT_TRUE(LOutils->Appliquer);
  TObject LReserve;
  // Any address that is not null will do. Applying the new source must reset this pointer along
  // with the text.
  Doc.SetReservedDoNotUse(&LReserve);
  LOutils->Appliquer("<i>Durand</i>");
  EXPECT_EQ(Doc.HTMLString(), "<i>Durand</i>");
  EXPECT_EQ(Doc.ReservedDoNotUse(), nullptr);

  // Without the developer mode, no button is added.
  GOptionsLibrairies.debug = false;
  // Takes away the button left by the last paint, so that one found after the next paint could
  // only be a new one.
  M->RetirerDrawControlsDeClasse(&THtmlDebugButton::ClasseStatique());
  M->PeindreImage();
  EXPECT_TRUE(BoutonsSource().empty());
}
}  // namespace
