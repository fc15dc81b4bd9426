// The inspector's editing actions over a test form: the right panel's editors applied to every
// selected control, the colours and texts, the tree's menu, and moving a control to another
// parent by dragging its node.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Debogage/FicheEspionStructureF11.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/Menus.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The dialogs answered by the test: the colour it gives, the path it gives (none: cancelled).
class TEspionEdite : public TFicheEspionStructureF11
{
  VN_CLASSE(TEspionEdite, TFicheEspionStructureF11)
public:
  using TFicheEspionStructureF11::TFicheEspionStructureF11;
  TColor Couleur = clRed;
  // Stays clNone until the colour dialog is asked for, then holds the colour the inspector passed
  // in, so a test can check which control the dialog started from.
  TColor CouleurProposee = clNone;
  std::string Chemin;
  // Collects messages for the whole test and is not cleared between steps, so a size of 1 also
  // says that the earlier steps reported nothing.
  std::vector<std::string> Echecs;

protected:
  bool ChoisirCouleur(TColor& ACouleur) override
  {
    // Read before the next line, because the same reference carries the starting colour in and the
    // answer out.
    CouleurProposee = ACouleur;
    ACouleur = Couleur;
    return true;
  }
  bool ChoisirFichierExport(std::string& AChemin) override
  {
    AChemin = Chemin;
    // An empty path plays the cancelled dialog: the inspector gets false and has no file to write.
    return !Chemin.empty();
  }
  void SignalerEchec(const std::string& ATexte) override { Echecs.push_back(ATexte); }
};

// A panel with two buttons and a label; a second panel with a child panel; a scroll box.
class EditionEspion : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    // The base fixture runs first because every control below is built on its FFiche.
    FichePrincipaleEssai::SetUp();
    FFiche->SetName("FicheInspectee");
    FPanneau = Nomme(Ajouter<TPanel>(FFiche, Rect(10, 10, 210, 110)), "Panneau");
    FBouton = Nomme(Ajouter<TButton>(FPanneau, Rect(5, 5, 85, 30)), "Bouton");
    FAutre = Nomme(Ajouter<TButton>(FPanneau, Rect(5, 35, 85, 60)), "Autre");
    FLibelle = Nomme(Ajouter<TVnLabel>(FPanneau, Rect(100, 5, 180, 25)), "Libelle");
    FLibelle->SetCaption("Libellé");
    FCible = Nomme(Ajouter<TPanel>(FFiche, Rect(220, 10, 420, 110)), "Cible");
    FInterieur = Nomme(Ajouter<TPanel>(FCible, Rect(5, 5, 100, 50)), "Interieur");
    FDefilant = Nomme(Ajouter<TScrollBox>(FFiche, Rect(10, 120, 210, 220)), "Defilant");
    Application->ProcessMessages();
  }
  void TearDown() override
  {
    // Null when the test did not reach the creation in Ouvrir. The inspector was opened on
    // FBouton, so it goes before the base fixture is torn down.
    if (FEspion)
      FEspion->Free();
    FichePrincipaleEssai::TearDown();
  }
  template <class C>
  static C* Nomme(C* AControle, const char* ANom)
  {
    // Names matter here: the tests compare the inspector's texts, the exported lines and the drag
    // title with them.
    AControle->SetName(ANom);
    return AControle;
  }
  void Ouvrir()
  {
    FEspion = Creer<TEspionEdite>(nullptr, TypeOptionsEspionF11{}, FBouton, FBouton);
    FEspion->Show();
    // Waits for a first node because the tests look up nodes right after this call. A failed
    // ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(AttendreQue([&] { return FEspion->Arbre()->GetNombreNoeuds() > 0; }));
  }
  // Replaces the tree's selection with the nodes of these controls, then refreshes the panel so
  // that its editors hold the new selection before a test touches them. The order of the arguments
  // does not decide which one is shown: the tree's row order does.
  void Selectionner(std::vector<TControl*> AControles)
  {
    std::vector<uint32_t> LNoeuds;
    for (TControl* c : AControles)
      LNoeuds.push_back(FEspion->NoeudDe(c));
    FEspion->Arbre()->SelectionnerNoeuds(LNoeuds);
    FEspion->RefreshInfos();
  }
  // The cast is unchecked: the name must be that of a check box editor. Nombre has the same rule
  // for numeric editors.
  TVnCheckBox* Case(const char* ANom) const { return static_cast<TVnCheckBox*>(FEspion->Editeur(ANom)); }
  TVnNumericEdit* Nombre(const char* ANom) const { return static_cast<TVnNumericEdit*>(FEspion->Editeur(ANom)); }
  // Looks the node up again at each call, so the copy it returns reflects the tree as it is after
  // earlier moves.
  TypeNodeInfo Info(TControl* AControle) const
  {
    const uint32_t n = FEspion->NoeudDe(AControle);
    return {n, FEspion->Arbre()->GetNoeud(n)};
  }
  // Runs the menu item through its caption, which must match an existing item because the result
  // of Find is used directly.
  void Menu(const char* ACaption) const { FEspion->MenuArbre()->Items()->Find(ACaption)->Click(); }
  TPanel* FPanneau = nullptr;
  TButton* FBouton = nullptr;
  TButton* FAutre = nullptr;
  TVnLabel* FLibelle = nullptr;
  TPanel* FCible = nullptr;
  TPanel* FInterieur = nullptr;
  TScrollBox* FDefilant = nullptr;
  TEspionEdite* FEspion = nullptr;
};
}  // namespace

// ---- The right panel --------------------------------------------------------------------------

TEST_F(EditionEspion, TroisLignesMasqueesEnUneFois)
{
  Ouvrir();
  // the tree keeps the last row of the selection as its selected node
  Selectionner({FBouton, FAutre, FLibelle});
  // The click below toggles, so the box has to start checked for it to hide the controls.
  ASSERT_TRUE(Case("CBVisible")->GetChecked());
  Case("CBVisible")->Click();
  for (TControl* c : std::initializer_list<TControl*>{FBouton, FLibelle, FAutre})
    EXPECT_FALSE(c->GetVisible()) << c->GetName();
  // The parent was not selected, so hiding its children must leave it shown.
  EXPECT_TRUE(FPanneau->GetVisible());
  // the view shows the last one selected
  EXPECT_EQ(FEspion->Editeur("EdName")->GetText(), "Libelle");
  EXPECT_FALSE(Case("CBVisible")->GetChecked());
}

TEST_F(EditionEspion, CasesAppliqueesAuxSelectionnes)
{
  Ouvrir();
  const struct
  {
    const char* Case;
    // Reads the property back from the control itself, not from the editor, so the check covers
    // what was really applied.
    std::function<bool(TControl*)> Lire;
    // a label has no window: the box leaves it as it was
    bool SurLibelle;
  } CCas[] = {
    {"CBEnabled", [](TControl* c) { return c->GetEnabled(); }, true},
    {"CBShowHint", [](TControl* c) { return c->GetShowHint(); }, true},
    {"CBAlignWithMargins", [](TControl* c) { return c->GetAlignWithMargins(); }, true},
    {"CBDoubleBuffered",
     [](TControl* c) {
       auto* w = dynamic_cast<TWinControl*>(c);
       // A control that is not a TWinControl reads as false, so the label gives false both before
       // and after.
       return w && w->GetDoubleBuffered();
     },
     false},
  };
  for (const auto& c : CCas) {
    Selectionner({FLibelle, FBouton});
    // Both states are read first, so the test flips whatever the default is instead of assuming
    // one.
    const bool LAvant = c.Lire(FBouton), LLibelleAvant = c.Lire(FLibelle);
    Case(c.Case)->SetChecked(!LAvant);
    EXPECT_EQ(c.Lire(FBouton), !LAvant) << c.Case;
    // For CBEnabled the label must follow the button to !LAvant; for CBDoubleBuffered it must keep
    // LLibelleAvant.
    EXPECT_EQ(c.Lire(FLibelle), c.SurLibelle ? !LAvant : LLibelleAvant) << c.Case;
  }
}

TEST_F(EditionEspion, PoliceEtAlignement)
{
  Ouvrir();
  Selectionner({FBouton, FAutre});
  // The size is cut to a whole number, not rounded: 13.7 gives 13, not 14.
  Nombre("EdFontSize")->SetValue(13.7);
  EXPECT_EQ(FBouton->GetFont().GetSize(), 13);
  EXPECT_EQ(FAutre->GetFont().GetSize(), 13);
  auto* LAlign = static_cast<TVnComboBox*>(FEspion->Editeur("CBAlign"));
  // Item 1 is alTop. The index is set by code, so the test raises OnChange itself to have the
  // choice applied.
  LAlign->SetItemIndex(1);
  LAlign->OnChange(LAlign);
  EXPECT_EQ(FBouton->GetAlign(), alTop);
  EXPECT_EQ(FAutre->GetAlign(), alTop);
}

TEST_F(EditionEspion, BoiteModele)
{
  // Switched off before the inspector opens, so that changing a margin has no reason to shift the
  // button.
  FBouton->SetAlignWithMargins(false);
  Ouvrir();
  Selectionner({FBouton});
  // margins stored without moving a control that does not align with them
  Nombre("EdMgLeft")->SetValue(12);
  EXPECT_EQ(FBouton->Margins().GetLeft(), 12);
  EXPECT_EQ(FBouton->BoundsRect(), Rect(5, 5, 85, 30));
  // The width is cut too: 100.9 gives 100, and with the left edge at 20 the right edge lands on
  // 120. Top and bottom stay at 5 and 30.
  Nombre("EdWidth")->SetValue(100.9);
  Nombre("EdLeft")->SetValue(20);
  EXPECT_EQ(FBouton->BoundsRect(), Rect(20, 5, 120, 30));
  Nombre("EdPdTop")->SetValue(4);
  EXPECT_EQ(FBouton->Padding().GetTop(), 4);
  // The padding edit must not disturb the position shown by the panel.
  EXPECT_EQ(Nombre("EdLeft")->GetValue(), 20);
}

TEST_F(EditionEspion, BarresDeDefilement)
{
  Ouvrir();
  Selectionner({FDefilant});
  Case("CBHScroll")->SetChecked(true);
  EXPECT_TRUE(FDefilant->HorzScrollBar().Visible);
  // A range no larger than the client width would leave nothing to scroll, so showing the bar must
  // also widen it.
  EXPECT_GT(FDefilant->HorzScrollBar().Range, FDefilant->ClientWidth());
  Case("CBHScroll")->SetChecked(false);
  EXPECT_FALSE(FDefilant->HorzScrollBar().Visible);
  EXPECT_EQ(FDefilant->HorzScrollBar().Range, 0);
}

TEST_F(EditionEspion, CouleursEtTexte)
{
  // Set beforehand so that the check further down proves that choosing a colour turns transparency
  // off.
  FLibelle->SetTransparent(true);
  Ouvrir();
  // the tree's selected node is the last row: the panel
  Selectionner({FLibelle, FCible});
  // Kept before the double click, since the panel is red afterwards. The dialog must open on this
  // colour, the panel's, not the label's.
  const TColor LAvant = FCible->GetColor();
  FEspion->Editeur("EdColor")->OnDblClick(nullptr);
  EXPECT_EQ(FEspion->CouleurProposee, LAvant);
  EXPECT_EQ(FCible->GetColor(), clRed);
  EXPECT_EQ(FLibelle->GetColor(), clRed);
  EXPECT_FALSE(FLibelle->GetTransparent());
  FEspion->Couleur = clBlue;
  FEspion->Editeur("PFtClr")->OnDblClick(nullptr);
  EXPECT_EQ(FCible->GetFont().GetColor(), clBlue);
  EXPECT_EQ(FEspion->Editeur("EdFtClr")->GetText(), "clBlue");

  // the text goes to the selected control only, after the chosen property
  auto* LPropriete = static_cast<TVnComboBox*>(FEspion->Editeur("CBChangeString"));
  const struct
  {
    int Item;
    std::function<std::string()> Lire;
  } CCas[] = {{0, [&] { return FCible->GetCaption(); }}, {1, [&] { return FCible->GetHint(); }}, {2, [&] { return FCible->GetName(); }}};
  for (const auto& c : CCas) {
    LPropriete->SetItemIndex(c.Item);
    FEspion->Editeur("EdCaption")->SetText("Nouveau");
    // The three turns share one text, which is also valid as a component name. The label, although
    // selected, keeps its name.
    FEspion->BoutonAppliquerTexte()->Click();
    EXPECT_EQ(c.Lire(), "Nouveau") << c.Item;
  }
  EXPECT_EQ(FLibelle->GetName(), "Libelle");
  // a name the component refuses (a sibling's): said, and the control keeps its own
  FEspion->Editeur("EdCaption")->SetText("Autre");
  // The property list still stands on item 2 from the last turn, so this text is tried as a name,
  // and the button already bears it.
  FEspion->BoutonAppliquerTexte()->Click();
  EXPECT_EQ(FCible->GetName(), "Nouveau");
  EXPECT_EQ(FEspion->Echecs.size(), 1u);
}

// ---- The tree's menu --------------------------------------------------------------------------

TEST_F(EditionEspion, MenuDeLArbre)
{
  FBouton->SetConstraints({10, 10, 300, 300});
  Ouvrir();
  Selectionner({FBouton});
  Menu("SendToBack");
  // Index 0 is the back and the last index the front, so among the panel's three children the
  // button goes from 0 to 2.
  EXPECT_EQ(FPanneau->Controls(0), FBouton);
  Menu("BringToFront");
  EXPECT_EQ(FPanneau->Controls(FPanneau->ControlCount() - 1), FBouton);
  Menu("Remove size constraints");
  EXPECT_EQ(FBouton->GetConstraints(), TSizeConstraints{});
  // the form has no parent: nothing moves
  Selectionner({FFiche});
  // No check follows: the step passes if both items run on the form without an exception.
  Menu("BringToFront");
  Menu("Expand Childs");
}

TEST_F(EditionEspion, ExportDesFils)
{
  Ouvrir();
  // The process number keeps test runs going on at the same time out of each other's folder.
  const std::string LDossier = testing::TempDir() + "export_espion_" + std::to_string(getpid()) + "/";
  std::filesystem::create_directories(LDossier);
  auto LLire = [](const std::string& AChemin) {
    // Opened in binary so that the line ends and accents are compared byte for byte. A missing
    // file reads as an empty string.
    std::ifstream f(AChemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  };
  // from a leaf: one line without indentation, in UTF-8
  FEspion->Chemin = LDossier + "feuille.txt";
  Selectionner({FLibelle});
  Menu("Export Childs");
  EXPECT_EQ(LLire(FEspion->Chemin), "Libelle: TVnLabel\n");
  // from a panel: its children below, four spaces further, the accents as UTF-8
  FEspion->Chemin = LDossier + "panneau.txt";
  Selectionner({FCible});
  Menu("Export Childs");
  // The panel's own line is taken from the tree, and just the child's line is spelled out in the
  // expected text.
  const std::string LCible = FEspion->Arbre()->GetNoeud(FEspion->NoeudDe(FCible)).Caption;
  EXPECT_EQ(LLire(FEspion->Chemin), LCible + "\n    Interieur: TPanel\n");
  // The child is destroyed while the inspector is open: its node remains and the export gives the
  // destroyed mark in place of its name. In the expected string the hex escape ends at the t,
  // which is not a hex digit.
  FInterieur->Free();
  Menu("Export Childs");
  EXPECT_EQ(LLire(FEspion->Chemin), LCible + "\n    [d\xC3\xA9truit]\n");
  // cancelled: nothing written; a folder that cannot be written: said
  FEspion->Chemin.clear();
  Menu("Export Childs");
  // The subfolder was not created, so the file cannot be opened. The single failure counted below
  // is this one, which also shows that the cancelled export reported none.
  FEspion->Chemin = LDossier + "absent/x.txt";
  Menu("Export Childs");
  ASSERT_EQ(FEspion->Echecs.size(), 1u);
  // rfind from position 0 tests the beginning of the message, leaving room for more text after the
  // path.
  EXPECT_EQ(FEspion->Echecs[0].rfind("Impossible d'écrire le fichier " + FEspion->Chemin, 0), 0u) << FEspion->Echecs[0];
  std::filesystem::remove_all(LDossier);
}

// ---- Drag and drop ----------------------------------------------------------------------------

TEST_F(EditionEspion, GlisserPourChangerDeParent)
{
  Ouvrir();
  Selectionner({FBouton});
  TVnTreeviewListe* A = FEspion->Arbre();
  // Created with dlaChangerPosition, so the dlaInsererDedans found later must have been set by the
  // inspector's handlers.
  TDragControlVarne LDrag(A, dlaChangerPosition);
  TDragControlVarne* LPropose = &LDrag;
  // the main form never moves
  EXPECT_FALSE(A->OnDragCreate(A, Info(FFiche), LPropose));
  ASSERT_TRUE(A->OnDragCreate(A, Info(FBouton), LPropose));
  EXPECT_EQ(LDrag.Title, "Modifier le parent du contrôle Bouton");

  // Refused in turn: a label, which cannot hold children; the control itself; its own child. The
  // accepted move comes last because it really changes the button's parent.
  const struct
  {
    TControl* Glisse;
    TControl* Cible;
    bool Accepte;
  } CCas[] = {{FBouton, FLibelle, false}, {FPanneau, FPanneau, false}, {FCible, FInterieur, false}, {FBouton, FCible, true}};
  for (const auto& c : CCas) {
    // Starts from the opposite of the expected answer, so a handler that leaves it alone fails the
    // check. LAccepte below is prepared the same way.
    LDrag.SetAcceptDrag(!c.Accepte);
    A->OnDragInfos(A, &LDrag, dsDragMove, Info(c.Glisse), Info(c.Cible));
    EXPECT_EQ(LDrag.AcceptDrag(), c.Accepte) << c.Glisse->GetName() << " -> " << c.Cible->GetName();
    EXPECT_EQ(LDrag.LookDragAction(), dlaInsererDedans);
    TypeNodeInfo LDestination = Info(c.Cible);
    TypeDropKind LGenre = dkBottom;
    bool LAccepte = !c.Accepte;
    // Read before the drop: a refused move must leave the control under this same parent.
    TWinControl* LParent = c.Glisse->GetParent();
    A->OnDropInfos(A, &LDrag, dtiReceiveDrop, Info(c.Glisse), LDestination, LGenre, LAccepte);
    EXPECT_EQ(LAccepte, c.Accepte);
    EXPECT_EQ(c.Glisse->GetParent(), c.Accepte ? c.Cible : LParent) << c.Glisse->GetName();
  }
}
