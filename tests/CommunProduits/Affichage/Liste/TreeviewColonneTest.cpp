/*
 * Checks the tree column through a tree view built on a test form: the options of its cells, the
 * path shown in the title, the text of the counts and the in-place entry of a caption. The fixture
 * records each node's number under a name, so a parent has to be added before its children.
 * Expected values are read back from the column, the tree or its table. For the entry, a stub
 * stands in for the in-place service and a listener plays the screen's part. The last test
 * compares a screenshot of the shortened path.
 */
#include "CommunProduits/Affichage/Liste/VnTreeviewColonne.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// A tree view on a headless form and its tree column, nodes named by their captions.
class TreeviewColonne : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    A = Creer<TVnTreeviewListe>(FFiche);
    A->SetBounds(0, 0, 300, 300);
    A->SetParent(FFiche);
    FColonne = A->ColonneArbre();
  }
  // An empty parent name means the top level, number 0, and an unknown one throws from at(). The
  // caption is the name unless one is given. Reusing a name makes the map point to the newer node.
  uint32_t Fils(const std::string& APere, const std::string& ANom, const std::string& ACaption = {})
  {
    return Noms[ANom] = A->AjouterNoeud(APere.empty() ? 0 : Noms.at(APere), DefaultTreeNode(ACaption.empty() ? ANom : ACaption, nullptr));
  }
  // Also checks, for whichever node is asked about, that the column fills the structures and hides
  // the arrow of a childless node. These checks do not stop the test, so after a failure the
  // returned options may mean nothing.
  TypeOptionsCumul Options(const std::string& ANom)
  {
    TypeInfoCumul LInfos;
    TypeInfosCell LCell;
    EXPECT_TRUE(FColonne->CompleterInfosCumul(Noms.at(ANom), LInfos, LCell));
    EXPECT_EQ(LInfos.GestionFlecheSansFils, gfssInvisible);
    return LInfos.OptionsCumul;
  }
  // One pixel a byte: the tests choose the cell's width against the path's length.
  std::string Chemin(const std::string& ANom, int32_t ALargeur)
  {
    return CheminTitreNoeud(*A->TableArbre(), Noms.at(ANom), ALargeur, [](const std::string& S) { return static_cast<int32_t>(S.size()); });
  }

  // Accepts a change of selection on any node except the number in Refuse. The starting 0 matches
  // no node number, since 0 stands for the top level.
  struct TRefus : TObject
  {
    uint32_t Refuse = 0;
    void Changement(TObject*, uint32_t ANumero, const TypeTreeNode&, bool& AAccept) { AAccept = ANumero != Refuse; }
  } FRefus;

  TVnTreeviewListe* A = nullptr;
  TInfoColonneTreeList* FColonne = nullptr;
  std::map<std::string, uint32_t> Noms;
};

TEST_F(TreeviewColonne, LaColonneSansNomNiLargeurAppartientAuTreeview)
{
  ASSERT_NE(FColonne, nullptr);
  EXPECT_EQ(FColonne->Treeview(), A);
  EXPECT_EQ(FColonne->GetKltStringList(), A->Grille());
  // Sized to the list at construction, so that a click on a row lands in the column.
  EXPECT_GT(A->GetLargeurColonne(FColonne->Numero), A->DefaultRowHeight() * 4);
  // Before it joins the grid, which gives every column its least width.
  TInfoColonneTreeList* LColonne = Creer<TInfoColonneTreeList>();
  LColonne->CreateColTreeList(A);
  EXPECT_EQ(LColonne->Nom, "0");
  EXPECT_EQ(LColonne->Largeur, 0);
  EXPECT_EQ(LColonne->Treeview(), A);
  // This column was not added to the grid, so the test frees it itself.
  LColonne->Free();
}

TEST_F(TreeviewColonne, LesOptionsDuGroupeSuiventLaListeEtLesEvenements)
{
  Fils("", "A");
  Fils("A", "B");
  EXPECT_EQ(Options("A"), (TypeOptionsCumul{ocDeployable, ocSelectionnable}));

  // Locking the buttons takes ocDeployable away, while drag and edition each add their own option;
  // ocSelectionnable is there before and after.
  A->SetLockButtons(true);
  A->SetActiverDragDrop(true);
  A->SetActiverEdition(true);
  EXPECT_EQ(Options("A"), (TypeOptionsCumul{ocDraggable, ocEditable, ocSelectionnable}));

  A->SetLockButtons(false);
  FRefus.Refuse = Noms.at("B");
  // The handler is asked node by node: refusing B removes only its ocSelectionnable, and A keeps
  // its own.
  A->OnNodeChanging = TProcAcceptNodeEvent(&FRefus, &TRefus::Changement);
  EXPECT_FALSE(Options("B").Contient(ocSelectionnable));
  EXPECT_TRUE(Options("B").Contient(ocDeployable));
  EXPECT_TRUE(Options("A").Contient(ocSelectionnable));
}

TEST_F(TreeviewColonne, LeCheminDuTitreRaccourcitLesAscendantsTropLongs)
{
  Fils("", "A", "Administration");
  Fils("A", "B", "Bb");
  Fils("B", "C", "Comptes des personnels\r\nseconde ligne");
  Fils("", "D", "D");

  // Only the first line of C's caption enters the path, which is 42 bytes long. A width of 40
  // still shows it whole and 39 cuts it: the 14 letters of Administration become nine and three
  // dots, while Bb and C's own text stay whole.
  const std::string LComplet = " \\Administration\\Bb\\Comptes des personnels";
  struct
  {
    std::string Noeud;
    int32_t Largeur;
    std::string Attendu;
  } const Cas[] = {
    {"C", 100, LComplet},
    {"C", static_cast<int32_t>(LComplet.size()) - 2, LComplet},  // exactly as wide as the cell
    {"C", static_cast<int32_t>(LComplet.size()) - 3, " \\Administr...\\Bb\\Comptes des personnels"},
    {"A", 3, " \\Administration"},  // the node's own text is never cut
    {"D", 0, " \\D"},
  };
  for (const auto& c : Cas)
    EXPECT_EQ(Chemin(c.Noeud, c.Largeur), c.Attendu) << c.Noeud << " " << c.Largeur;

  // No node has this number: the path comes back empty before any text is measured, which is why a
  // null measuring function can be passed.
  EXPECT_EQ(CheminTitreNoeud(*A->TableArbre(), 9999, 100, nullptr), "");
}

TEST_F(TreeviewColonne, LeCheminCoupeParCaracteresEtLitLeTexteDuHtml)
{
  Noms["H"] = A->AjouterNoeud(0, DefaultHtmlTreeNode("<b>Élèves</b> inscrits à l'étude", nullptr));
  // Twelve characters in more than twelve bytes: not long enough to be cut.
  Fils("H", "E", "Élèves étude");
  Fils("E", "F", "F");
  // The HTML caption counts for its text without the tags. Its first nine characters, up to the
  // "in" of "inscrits", take eleven bytes because of the two accents; a cut after nine bytes would
  // stop at the space.
  EXPECT_EQ(Chemin("F", 1000), " \\Élèves inscrits à l'étude\\Élèves étude\\F");
  // The cut keeps nine whole characters.
  EXPECT_EQ(Chemin("F", 10), " \\Élèves in...\\Élèves étude\\F");
}

TEST_F(TreeviewColonne, LesComptesDuNoeudSuiventSaBrancheOuLesComptesDeLEcran)
{
  Fils("", "A");
  // A's branch holds three boxes, B and D checked and C not; E has none. A's direct children are B
  // and E. Hence "(2)" for the children below and "(2/3)" for the boxes.
  for (auto [LPere, LNom, LCase, LCoche] : {std::tuple{"A", "B", ncCheck, true}, std::tuple{"B", "C", ncCheck, false},
                                            std::tuple{"B", "D", ncCheck, true}, std::tuple{"A", "E", ncNone, false}}) {
    TypeTreeNode LNoeud = DefaultTreeNode(LNom, nullptr);
    LNoeud.CheckType = LCase;
    LNoeud.Checked = LCoche;
    Noms[LNom] = A->AjouterNoeud(Noms.at(LPere), LNoeud);
  }
  // The change is made on a copy of the node that is handed to TexteComptes and not written to the
  // tree, so each expectation starts from the same nodes.
  auto Comptes = [&](const std::string& ANom, auto AModifier) {
    TypeTreeNode LNoeud = A->GetNoeud(Noms.at(ANom));
    AModifier(LNoeud);
    return FColonne->TexteComptes(Noms.at(ANom), LNoeud);
  };
  auto Tel = [](TypeTreeNode&) {};
  auto CocheesPerso = [](TypeTreeNode& N) { N.HasCustomCheckCount = true, N.CustomCheckCount = 7; };
  auto FilsPerso = [](TypeTreeNode& N) { N.HasCustomChildCount = true, N.CustomChildCount = 9; };
  auto DeuxPerso = [&](TypeTreeNode& N) { CocheesPerso(N), FilsPerso(N); };

  EXPECT_EQ(Comptes("A", Tel), "") << "neither count shown";
  A->SetShowChildCount(true);
  EXPECT_EQ(Comptes("A", Tel), "(2)") << "direct children only";
  EXPECT_EQ(Comptes("C", Tel), "");
  EXPECT_EQ(Comptes("C", FilsPerso), "(9)");
  A->SetShowCheckCount(true);
  EXPECT_EQ(Comptes("A", Tel), "(2/3)") << "every depth, boxes only";
  // A custom check count replaces the figure before the slash, a custom child count the one after
  // it.
  EXPECT_EQ(Comptes("A", CocheesPerso), "(7/3)");
  EXPECT_EQ(Comptes("A", FilsPerso), "(2/9)");
  EXPECT_EQ(Comptes("A", DeuxPerso), "(7/9)");
  EXPECT_EQ(Comptes("C", FilsPerso), "(9)") << "no children: the child count form";
}

// The in-place entry: notes what it is offered and answers the text the test chose.
class TSaisieEssai : public TObjetInterfacable, public ISaisiesSurPlace
{
  VN_CLASSE(TSaisieEssai, TObjetInterfacable, ISaisiesSurPlace)
public:
  // ATexte comes in as the proposal and goes out as the answer, so it is noted before being
  // overwritten. With Valide at false the text is left as it came and the result is false.
  bool SaisirTexteDansRect(TControl*, const TRect&, int ALongueurMax, bool, bool, TypeFiltreToucheValidation,
                           TypeToucheDeValidation& AToucheFinale, std::string& ATexte, const TypeProcKeyOverride&, bool) override
  {
    ++Appels;
    Propose = ATexte;
    LongueurMax = ALongueurMax;
    AToucheFinale = tvRetour;
    if (!Valide)
      return false;
    ATexte = Reponse;
    return true;
  }
  int Appels = 0;
  std::string Propose;
  int LongueurMax = 0;
  bool Valide = true;
  std::string Reponse = "Nouveau";
};

struct TEcouteEdition : TObject
{
  std::string Remplacement;  // empty: the caption is proposed unchanged
  bool Accepte = true;
  std::vector<std::string> Notes;
  void Edition(TObject*, uint32_t, const TypeTreeNode&, std::string& AText, bool& AAccept)
  {
    if (!Remplacement.empty())
      AText = Remplacement;
    AAccept = Accepte;
  }
  void Edite(TObject*, uint32_t, const TypeTreeNode& ANode) { Notes.push_back(ANode.Caption); }
};

TEST_F(TreeviewColonne, LaSaisieDuLibelleEcritLeNoeudAccepte)
{
  IPtr<TSaisieEssai> LSaisie(Creer<TSaisieEssai>());
  // Declared after the stub and therefore destroyed before it, so the registration ends while the
  // test still holds the stub.
  TInscriptionService<ISaisiesSurPlace> LInscription(IPtr<ISaisiesSurPlace>(LSaisie.get()));
  TEcouteEdition LEcoute;
  A->OnNodeEditing = TProcAcceptEditingEvent(&LEcoute, &TEcouteEdition::Edition);
  A->OnNodeEdited = TProcNodeEvent(&LEcoute, &TEcouteEdition::Edite);
  const uint32_t LNoeud = Fils("", "A", "Ancien");
  auto Editer = [&] {
    TypeToucheDeValidation LTouche = tvAucune;
    // Starts at true so that the check below proves the call cleared it, including when no entry
    // opens.
    bool LContinuer = true;
    FColonne->AppliquerProcedureEdition(A->FixedCols(), A->LigneDuNoeud(LNoeud), LTouche, LContinuer);
    EXPECT_FALSE(LContinuer);
  };

  Editer();
  EXPECT_EQ(LSaisie->Propose, "Ancien");
  EXPECT_EQ(LSaisie->LongueurMax, 255);
  EXPECT_EQ(A->GetNoeud(LNoeud).Caption, "Nouveau");
  EXPECT_EQ(LEcoute.Notes, std::vector<std::string>{"Nouveau"});

  // The screen proposes its own text; an abandoned entry keeps the caption.
  LEcoute.Remplacement = "Proposé";
  LSaisie->Valide = false;
  Editer();
  EXPECT_EQ(LSaisie->Propose, "Proposé");
  EXPECT_EQ(A->GetNoeud(LNoeud).Caption, "Nouveau");
  EXPECT_EQ(LEcoute.Notes.size(), 1u);

  // Refused by the screen, disabled or locked: no entry at all.
  LSaisie->Valide = true;
  LEcoute.Accepte = false;
  Editer();
  LEcoute.Accepte = true;
  // The unary plus turns each lambda into a plain function pointer; two lambdas have different
  // types and could not share one list.
  for (auto LModifier : {+[](TypeTreeNode& N) { N.Enabled = false; }, +[](TypeTreeNode& N) { N.LockEnableCheck = true; }}) {
    // The node as read is written back after the attempt, so that the second change is tried alone
    // and not on top of the first.
    TypeTreeNode LLu = A->GetNoeud(LNoeud);
    TypeTreeNode LChange = LLu;
    LModifier(LChange);
    ASSERT_TRUE(A->TableArbre()->EcrireNoeud(LNoeud, LChange));
    Editer();
    ASSERT_TRUE(A->TableArbre()->EcrireNoeud(LNoeud, LLu));
  }
  // One accepted entry and one abandoned: the three refused attempts never reached the stub.
  EXPECT_EQ(LSaisie->Appels, 2);
  EXPECT_EQ(A->GetNoeud(LNoeud).Caption, "Nouveau");
}
}  // namespace

namespace
{
HWND FicheDuCheminTitre()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 260, 160);
  f->SetCaption("Arbre");
  auto* A = Creer<TVnTreeviewListe>(f);
  A->SetBounds(0, 0, 260, 160);
  A->SetParent(f);
  A->SetShowNodePath(true);
  const uint32_t LA = A->AjouterNoeud(0, DefaultTreeNode("Administration du serveur", nullptr));
  const uint32_t LB = A->AjouterNoeud(LA, DefaultTreeNode("Bases", nullptr));
  const uint32_t LC = A->AjouterNoeud(LB, DefaultTreeNode("Comptes des personnels", nullptr));
  A->DeployerNoeud(LA, true);
  // Selecting the deepest node gives the title a path of three levels to fit.
  A->SelectionnerNoeud(LC);
  f->Show();
  return f->Handle();
}
}  // namespace

// The path of a deep node does not fit: the long top-level text reads shortened in the title row.
TEST(CapturesTreeviewColonneDeathTest, CheminTitreRaccourci)
{
  VN_COMPARER_CAPTURE(
    "Liste/TreeviewCheminTitre", []() -> HWND { return FicheDuCheminTitre(); }, (TToleranceCapture{24, 0.01}));
}
