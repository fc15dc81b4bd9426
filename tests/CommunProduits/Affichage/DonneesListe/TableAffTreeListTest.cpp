/*
 * Exercises a tree held as a display table: adding, moving, sorting and deleting nodes, expanding
 * them, and carrying check marks and enabled states through a branch. TArbre wraps the table,
 * remembers node numbers by name and turns the tree into short strings, so a test acts and then
 * compares one text. Nodes are read as copies: a test changes the copy and writes it back with
 * EcrireNoeud, which runs no cascade. Number 0 stands for the root, and unknown numbers such as
 * 999 check the refusals.
 */
#include "CommunProduits/Affichage/DonneesListe/TableAffTreeList.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace
{
// A tree table with the tree view's side: hooks that note what they hear.
struct TArbre : TObject
{
  // The raw pointer is for calls; the counted pointer declared next is what keeps the table alive.
  // Their order matters, since the second is initialised from the first.
  TTableAffTreeList* Table = Creer<TTableAffTreeList>();
  IPtr<IAvecConteneur> Garde{Table};
  std::map<std::string, uint32_t> Noms;
  std::vector<std::string> Coches;
  int Rafraichissements = 0;

  TArbre()
  {
    // The table passes this object as sender to its hooks, which NoeudCoche verifies.
    Table->Emetteur = this;
    Table->SurNoeudCoche = TProcCheckNodeEvent(this, &TArbre::NoeudCoche);
    Table->SurRafraichissement = [this] { ++Rafraichissements; };
  }
  TTableAffTreeList* operator->() const { return Table; }
  void NoeudCoche(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode, TypeCheckContext AContext)
  {
    EXPECT_EQ(ASender, this);
    // One entry per call, such as p+ for a user's check and p-c for an uncheck made while
    // constraints are applied.
    Coches.push_back(ANode.Caption + (ANode.Checked ? "+" : "-") + (AContext == ccConstraints ? "c" : ""));
  }
  // An empty parent name means the root. The parent must have been added before, because Noms.at
  // throws on an unknown name. Position 3 appends the node after its brothers.
  uint32_t Fils(const std::string& APere, const std::string& ANom, TypeNodeCheck ACase = ncNone, bool ACoche = false,
                TypeChildCheckCtrls ACtrls = {}, int32_t AGroupe = -1)
  {
    TypeTreeNode LNoeud = DefaultTreeNode(ANom, nullptr);
    LNoeud.SetCheckOpts(ACoche, ACase, ACtrls, AGroupe);
    return Noms[ANom] = Table->AjouterFils(APere.empty() ? 0 : Noms.at(APere), 3, LNoeud);
  }
  // Returns a copy: changing it does nothing to the tree until it is written back.
  TypeTreeNode Noeud(const std::string& ANom)
  {
    TypeTreeNode LNoeud;
    EXPECT_TRUE(Table->TrouverNoeud(Noms.at(ANom), LNoeud)) << ANom;
    return LNoeud;
  }
  void Cocher(const std::string& ANom, bool ACoche, TypeCheckContext AContexte = ccUserAction)
  {
    Table->CocherNoeud(Noms.at(ANom), ACoche, AContexte);
  }
  // The captions of the shown rows, in display order, with their levels.
  std::string Affichage()
  {
    std::string LRes;
    // Ranks count from 1 and cover displayed rows, so children of a collapsed node do not appear
    // in the text.
    for (int32_t i = 1; i <= Table->GetNombreLignesAffichees(); ++i) {
      TypeTreeNode LNoeud;
      (void)Table->TrouverNoeud(Table->GetNumeroDeRang(i), LNoeud);
      LRes += (LRes.empty() ? "" : " ") + LNoeud.Caption + std::to_string(LNoeud.Level);
    }
    return LRes;
  }
  // The check marks ("+"), enabled states ("!" when disabled) of the named nodes.
  std::string Etats(std::initializer_list<const char*> ANoms)
  {
    std::string LRes;
    for (const char* LNom : ANoms) {
      TypeTreeNode LNoeud = Noeud(LNom);
      LRes += (LRes.empty() ? "" : " ") + std::string(LNom) + (LNoeud.Checked ? "+" : "-") + (LNoeud.Enabled ? "" : "!");
    }
    return LRes;
  }
};

// Positions next to a node: 0 puts the new one before it, 1 after it, 2 first among its brothers.
// For AjouterFils, 2 means first child. The calls below thus give a, then b with b0, b1, b2, b3.
TEST(TTableAffTreeList, AjoutsVisibiliteEtOrdreDAffichage)
{
  TArbre A;
  A.Fils("", "b");
  A.Fils("b", "b2");
  uint32_t b1 = A.Noms["b1"] = A->AjouterNoeudRelatif(A.Noms["b2"], 0, DefaultTreeNode("b1", nullptr));
  A->AjouterNoeudRelatif(A.Noms["b2"], 1, DefaultTreeNode("b3", nullptr));
  A->AjouterNoeudRelatif(A.Noms["b"], 2, DefaultTreeNode("a", nullptr));
  A->AjouterFils(A.Noms["b"], 2, DefaultTreeNode("b0", nullptr));
  // An unknown parent, or the root taken as a neighbour, gives number 0 and adds nothing: the
  // count below stays at 6.
  EXPECT_EQ(A->AjouterFils(999, 3, DefaultTreeNode("x", nullptr)), 0u);
  EXPECT_EQ(A->AjouterNoeudRelatif(0, 1, DefaultTreeNode("x", nullptr)), 0u);
  EXPECT_EQ(A.Affichage(), "a1 b1") << "b is collapsed";
  EXPECT_EQ(A->GetNombreNoeuds(), 6);
  A->DeployerNoeud(A.Noms["b"], false);
  EXPECT_EQ(A.Affichage(), "a1 b1 b02 b12 b22 b32");
  // Ranks follow the display: a 1, b 2, b0 3, b1 4.
  EXPECT_EQ(A->GetRangDeNumero(b1), 4);
  EXPECT_EQ(A->NiveauMax(), 2);
  TypeTreeNode LNoeud = A.Noeud("b1");
  EXPECT_EQ(LNoeud.Level, 2);
  // The depth is the level plus one: b1 is at level 2 and gives 3. The root and an unknown number
  // both give 1.
  EXPECT_EQ(A->GetProfondeur(b1), 3);
  EXPECT_EQ(A->GetProfondeur(A.Noms["b"]), 2) << "a level-1 node";
  EXPECT_EQ(A->GetProfondeur(0), 1);
  EXPECT_EQ(A->GetProfondeur(999), 1);
  // Positions among brothers count from 0: b0 comes first, then b1.
  EXPECT_EQ(A->GetPositionDansPere(b1), 1);
  EXPECT_EQ(A->GetPositionDansPere(A.Noms["b"]), -1) << "the root is not an article";
  EXPECT_EQ(A->GetNombreFils(A.Noms["b"]), 4);
  // The root is not counted as a parent here and answers 0 although it has two children;
  // GetPremierFils does accept it.
  EXPECT_EQ(A->GetNombreFils(0), 0);
  // The assignment also records the number of a, which was added without going through Fils and is
  // needed a few lines further on.
  EXPECT_EQ(A->GetPremierFils(0), A.Noms["a"] = A->GetPremierNoeud());
  EXPECT_EQ(A->GetDernierFils(A.Noms["b"]), A->GetDernierNoeud());
  EXPECT_EQ(A->GetFrereSuivant(b1), A.Noms["b2"]);
  EXPECT_EQ(A->GetFrerePrecedent(A.Noms["b"]), A.Noms["a"]);
  EXPECT_EQ(A->GetFrerePrecedent(A.Noms["a"]), 0u);
  EXPECT_EQ(A->GetNumeroPereNoeud(b1), A.Noms["b"]);
  EXPECT_EQ(A->GetTousLesNumeros().Length(), 6);

  // What the list reads: a group row per node, its depth as maximum level.
  TypeInfoCumul LInfo;
  ASSERT_TRUE(A->GetInfoCumul(b1, LInfo));
  EXPECT_EQ(LInfo.FLevel, 2);
  EXPECT_EQ(LInfo.FLevelMax, 3);
  EXPECT_EQ(LInfo.DessinCumul, dcLigneCustom);
  EXPECT_FALSE(A->GetInfoCumul(999, LInfo));
  // b is expanded and the other nodes have no children, so leaves do not prevent a positive
  // answer.
  EXPECT_TRUE(A->EstToutDeploye());
  EXPECT_EQ(A->GetDescendants(A.Noms["b"], true, false).Length(), 4);
  EXPECT_TRUE(A->AFils(A.Noms["b"]));
  EXPECT_FALSE(A->AFils(b1));
  A->ReplierNoeud(A.Noms["b"], true);
  EXPECT_FALSE(A->EstToutDeploye());
  TTableAffTreeList LVide;
  // A table without nodes does not count as fully expanded.
  EXPECT_FALSE(LVide.EstToutDeploye());
}

TEST(TTableAffTreeList, ActivationDesNoeudsAjoutes)
{
  TArbre A;
  A.Fils("", "p", ncCheck, false);
  A.Fils("", "q", ncNone, false, {ccDisableCascade});
  TypeTreeNode LInactif = DefaultTreeNode("qi", nullptr);
  LInactif.Enabled = false;
  // Must come before q1 is added: a node added as a child takes its state from its parent at that
  // moment, and q passes its disabled state on.
  A->SetNoeudActif(A.Noms["q"], false);
  A.Fils("q", "q1");
  // p is unchecked but lacks ccDisableCascade, so a child added with AjouterFils stays enabled,
  // unlike p2 added beside it.
  A.Fils("p", "p1");
  // Beside a node: disabled under an unchecked box whatever the parent's controls, else as given.
  A.Noms["p2"] = A->AjouterNoeudRelatif(A.Noms["p1"], 1, DefaultTreeNode("p2", nullptr));
  A.Noms["qi"] = A->AjouterNoeudRelatif(A.Noms["q1"], 0, LInactif);
  A.Noms["r"] = A->AjouterNoeudRelatif(A.Noms["q"], 1, DefaultTreeNode("r", nullptr));
  EXPECT_EQ(A.Etats({"q1", "p1", "p2", "qi", "r"}), "q1-! p1- p2-! qi-! r-");
  EXPECT_EQ(A->GetPositionDansPere(A.Noms["qi"]), 0);
  // Enabling works on a node without a box as well and leaves its check mark alone.
  A->SetNoeudActif(A.Noms["q"], true);
  EXPECT_EQ(A.Etats({"q"}), "q-");
}

TEST(TTableAffTreeList, QuestionsDeDeploiementEtDeRepliement)
{
  TArbre A;
  A.Fils("", "p");
  A.Fils("p", "f");
  struct TQuestions : TObject
  {
    bool Replier = false;
    std::vector<std::string> Vues;
    // Leaves the answer as received, and the expansion goes through: a hook has to write AAccepte
    // just to refuse.
    void Deployer(TObject*, uint32_t, const TypeTreeNode& ANoeud, bool& AAccepte) { Vues.push_back("+" + ANoeud.Caption); }
    void Repliement(TObject*, uint32_t, const TypeTreeNode& ANoeud, bool& AAccepte)
    {
      Vues.push_back("-" + ANoeud.Caption);
      AAccepte = Replier;
    }
  } LQuestions;
  A->SurAccepterDeploiement = TProcAcceptNodeEvent(&LQuestions, &TQuestions::Deployer);
  A->SurAccepterRepliement = TProcAcceptNodeEvent(&LQuestions, &TQuestions::Repliement);
  A->DeployerNoeud(A.Noms["p"], false);
  // The hook answers no, so f stays on display; after Replier is set, the same call succeeds.
  A->ReplierNoeud(A.Noms["p"], false);
  EXPECT_EQ(A.Affichage(), "p1 f2") << "collapsing refused";
  LQuestions.Replier = true;
  A->ReplierNoeud(A.Noms["p"], false);
  EXPECT_EQ(A.Affichage(), "p1");
  // The hooks are asked on each attempt, so the refused collapse is in the list as well as the
  // accepted one.
  EXPECT_EQ(LQuestions.Vues, (std::vector<std::string>{"+p", "-p", "-p"}));
  EXPECT_FALSE(A->AccepteDeploiement(A.Noms["f"], A.Noeud("f"))) << "no children, none to come";
}

TEST(TTableAffTreeList, EnfantsParesseuxEtAscendants)
{
  TArbre A;
  TypeTreeNode LServeur = DefaultTreeNode("serveur", nullptr);
  // Announces children that are not there yet: the node can be asked to expand and its hook then
  // supplies them.
  LServeur.HasChildren = true;
  uint32_t s = A.Noms["serveur"] = A->AjouterFils(0, 3, LServeur);
  // Children to come are reported as the single number 0, which belongs to no node, so a reader
  // can tell them from an empty list.
  EXPECT_EQ(A->GetDescendants(s, true, false), (TTableauCardinaux{0})) << "children to come";
  EXPECT_TRUE(A->AFils(s));
  bool LCharger = false;
  struct TChargeur : TObject
  {
    TArbre* Arbre;
    bool* Charger;
    void Deploiement(TObject*, uint32_t ANumero, const TypeTreeNode&, bool& AAccepte)
    {
      // The child is added while the table is still asking whether the node may expand, so the
      // table has to look at the children again after the hook returns.
      if (*Charger)
        Arbre->Table->AjouterFils(ANumero, 3, DefaultTreeNode("base", nullptr));
    }
  } LChargeur;
  LChargeur.Arbre = &A;
  LChargeur.Charger = &LCharger;
  A->SurAccepterDeploiement = TProcAcceptNodeEvent(&LChargeur, &TChargeur::Deploiement);
  bool LContexte = false;
  TTableauCardinaux LNumeros;
  // Children that do not come: it stays collapsed.
  EXPECT_FALSE(A->DeployerLigne(s, true, LContexte, LNumeros));
  EXPECT_FALSE(A.Noeud("serveur").EstDeploye);
  LCharger = true;
  EXPECT_TRUE(A->DeployerLigne(s, true, LContexte, LNumeros));
  EXPECT_EQ(A.Affichage(), "serveur1 base2");
  // A node without children and without children to come cannot expand.
  uint32_t LFeuille = A->AjouterFils(0, 3, DefaultTreeNode("feuille", nullptr));
  EXPECT_FALSE(A->DeployerLigne(LFeuille, true, LContexte, LNumeros));

  // Ancestors of a hidden node are expanded up to the root.
  LCharger = false;
  uint32_t b = A->GetPremierFils(s);
  uint32_t c = A->AjouterFils(b, 3, DefaultTreeNode("c", nullptr));
  uint32_t d = A->AjouterFils(c, 3, DefaultTreeNode("d", nullptr));
  A->ReplierNoeud(s, false);
  EXPECT_EQ(A.Affichage(), "serveur1 feuille1");
  // d is three levels under hidden parents: c, base and serveur must each be expanded for it to
  // appear.
  A->DeployerAscendants(d);
  EXPECT_EQ(A.Affichage(), "serveur1 base2 c3 d4 feuille1");
}

TEST(TTableAffTreeList, CascadeDesCoches)
{
  const TypeChildCheckCtrls Lien{ccCheckedLink};
  const TypeChildCheckCtrls Cascade{ccDisableCascade};
  struct TCas
  {
    const char* Nom;
    std::function<std::string(TArbre&)> Jouer;
    const char* Attendu;
  };
  // Two radio buttons and a check box under one parent; x shows that the radio rule leaves other
  // kinds of box alone.
  auto Radios = [](TArbre& A, bool r1, bool r2) {
    A.Fils("", "p");
    A.Fils("p", "r1", ncRadio, r1);
    A.Fils("p", "r2", ncRadio, r2);
    A.Fils("p", "x", ncCheck);
  };
  // The link is set on both g and p, so a change among the leaves can climb two levels.
  auto Lignee = [&](TArbre& A) {
    A.Fils("", "g", ncCheck, false, Lien);
    A.Fils("g", "p", ncCheck, false, Lien);
    A.Fils("p", "c1", ncCheck);
    A.Fils("p", "c2", ncCheck);
  };
  const TCas LCas[] = {
    {"radio décochée seule: recochée",
     [&](TArbre& A) {
       Radios(A, true, false);
       A.Cocher("r1", false);
       return A.Etats({"r1", "r2"});
     },
     "r1+ r2-"},
    {"radio cochée: l'autre décochée",
     [&](TArbre& A) {
       Radios(A, true, false);
       A.Cocher("r2", true);
       return A.Etats({"r1", "r2", "x"});
     },
     "r1- r2+ x-"},
    {"aucune radio cochée: la première l'est",
     [&](TArbre& A) {
       Radios(A, false, false);
       A.Cocher("r2", false);
       return A.Etats({"r1", "r2"});
     },
     "r1+ r2-"},
    {"deux radios cochées, l'une décochée: la première reste",
     [&](TArbre& A) {
       Radios(A, true, true);
       A.Cocher("r2", false);
       return A.Etats({"r1", "r2"});
     },
     "r1+ r2-"},
    {"groupe vidé: son premier recoché",
     [&](TArbre& A) {
       // The last argument is the group number: g1 and g2 share group 0, and h is alone in group
       // 1.
       A.Fils("", "g1", ncCheck, false, {}, 0);
       A.Fils("", "g2", ncCheck, true, {}, 0);
       A.Fils("", "h", ncCheck, true, {}, 1);
       // Group 0 would be left without a check, so its first member g1 gets it. Next h, alone in
       // its group, is checked again itself.
       A.Cocher("g2", false);
       A.Cocher("h", false);
       return A.Etats({"g1", "g2", "h"});
     },
     "g1+ g2- h+"},
    {"groupe encore coché: rien",
     [&](TArbre& A) {
       A.Fils("", "g1", ncCheck, true, {}, 0);
       A.Fils("", "g2", ncCheck, true, {}, 0);
       // g2 is still checked, so the group is not empty and nothing has to be put back.
       A.Cocher("g1", false);
       return A.Etats({"g1", "g2"});
     },
     "g1- g2+"},
    {"lien coché: chaque ancêtre coché",
     [&](TArbre& A) {
       Lignee(A);
       A.Cocher("c1", true);
       return A.Etats({"g", "p", "c1", "c2"});
     },
     "g+ p+ c1+ c2-"},
    {"lien coché: le dernier décoché décoche les ancêtres",
     [&](TArbre& A) {
       Lignee(A);
       A.Cocher("c1", true);
       A.Cocher("c2", true);
       // c2 still holds a check, so p and g keep theirs; they lose them once c2 is unchecked too.
       A.Cocher("c1", false);
       std::string LApres1 = A.Etats({"g", "p"});
       A.Cocher("c2", false);
       return LApres1 + " / " + A.Etats({"g", "p"});
     },
     "g+ p+ / g- p-"},
    {"lien coché vers le bas par l'utilisateur seulement",
     [&](TArbre& A) {
       Lignee(A);
       // Under ccConstraints the check stays on g. The same call as a user action then checks the
       // whole branch, although g was already checked.
       A.Cocher("g", true, ccConstraints);
       std::string LContrainte = A.Etats({"g", "c1"});
       A.Cocher("g", true);
       return LContrainte + " / " + A.Etats({"g", "p", "c1", "c2"});
     },
     "g+ c1- / g+ p+ c1+ c2+"},
    {"activation en cascade",
     [&](TArbre& A) {
       A.Fils("", "p", ncCheck, false, Cascade);
       A.Fils("p", "c", ncCheck);
       A.Fils("c", "cc");
       A.Fils("p", "verrou", ncCheck);
       TypeTreeNode LVerrou = A.Noeud("verrou");
       // Locks the node in its present disabled state; without the lock, checking p would enable
       // it as it does c.
       LVerrou.LockEnableCheck = true;
       (void)A->EcrireNoeud(A.Noms["verrou"], LVerrou);
       std::string LAvant = A.Etats({"c", "cc", "verrou"});
       // c becomes enabled with p, but cc does not: its own parent box c is still unchecked.
       // Unchecking p disables c again.
       A.Cocher("p", true);
       std::string LCoche = A.Etats({"c", "cc", "verrou"});
       A.Cocher("p", false);
       return LAvant + " / " + LCoche + " / " + A.Etats({"c", "cc"});
     },
     "c-! cc-! verrou-! / c- cc-! verrou-! / c-! cc-!"},
    {"case verrouillée: inchangée",
     [&](TArbre& A) {
       A.Fils("", "v", ncCheck);
       A.Fils("", "n");
       TypeTreeNode LNoeud = A.Noeud("v");
       LNoeud.LockEnableCheck = true;
       (void)A->EcrireNoeud(A.Noms["v"], LNoeud);
       // v has a locked box and n has no box: both calls are accepted and change nothing.
       A.Cocher("v", true);
       A.Cocher("n", true);
       return A.Etats({"v", "n"});
     },
     "v- n-"},
  };
  for (const TCas& c : LCas) {
    // A new tree for each case, since the names and the check marks would otherwise mix.
    TArbre A;
    EXPECT_EQ(c.Jouer(A), c.Attendu) << c.Nom;
  }
}

TEST(TTableAffTreeList, ContraintesReappliqueesAuRafraichissement)
{
  TArbre A;
  A.Fils("", "p", ncCheck, false, {ccCheckedLink});
  A.Fils("p", "c", ncCheck, true);
  A.Fils("p", "sans");
  A.Fils("", "r", ncRadio);
  // p is checked through its link when the checked child c arrives, and r because a radio button
  // alone in its set has to be the checked one.
  EXPECT_EQ(A.Etats({"p", "r"}), "p+ r+") << "constraints applied at each addition";
  // Written without cascade, then constraints re-applied.
  TypeTreeNode LNoeud = A.Noeud("p");
  // Puts the tree in a state the constraints forbid: p unchecked above a checked child. The
  // refresh has to repair it.
  LNoeud.Checked = false;
  (void)A->EcrireNoeud(A.Noms["p"], LNoeud);
  // Drops the calls noted while the tree was built, so that those of the refresh remain. The node
  // sans has no box and does not show up among them.
  A.Coches.clear();
  A->Rafraichir(rafCoches);
  // Every node with a box hears of it, as a constraint; the link then checks the parent again.
  EXPECT_EQ(A.Coches, (std::vector<std::string>{"p-c", "c+c", "p+c", "r+c"}));
  EXPECT_EQ(A.Etats({"p", "c", "r"}), "p+ c+ r+");
}

TEST(TTableAffTreeList, SuppressionDUneBrancheEntiere)
{
  TArbre A;
  A.Fils("", "p");
  A.Fils("p", "b");
  A.Fils("b", "b1");
  A.Fils("b1", "b11");
  A.Fils("p", "x");
  A->DeployerNoeud(A.Noms["p"], true);
  struct TVeto : TObject
  {
    bool Accepte = false;
    std::vector<uint32_t> Vus;
    // Receives the complete list of nodes about to go, before anything is removed; a refusal keeps
    // the tree whole.
    void Suppression(TObject*, const TTableauCardinaux& ANumeros, bool& AAccepte)
    {
      Vus.assign(ANumeros.begin(), ANumeros.end());
      AAccepte = Accepte;
    }
  } LVeto;
  A->SurSuppressionNoeuds = TProcDeletingEvent(&LVeto, &TVeto::Suppression);
  std::string LAvant = A.Affichage();
  // b1 lies inside the branch of b and 999 does not exist: the hook gets b, b1 and b11 once each,
  // and the unknown number is dropped.
  A->SupprimerNoeuds(TTableauCardinaux{A.Noms["b1"], A.Noms["b"], 999});
  std::vector<uint32_t> LBranche{A.Noms["b"], A.Noms["b1"], A.Noms["b11"]};
  // The hook gets the numbers in rising order, so the expected list is sorted before the
  // comparison.
  std::sort(LBranche.begin(), LBranche.end());
  EXPECT_EQ(LVeto.Vus, LBranche);
  EXPECT_EQ(A.Affichage(), LAvant) << "refused";
  EXPECT_EQ(A->GetNombreNoeuds(), 5);
  LVeto.Accepte = true;
  A->SupprimerNoeuds(TTableauCardinaux{A.Noms["b"]});
  EXPECT_EQ(A.Affichage(), "p1 x2");
  // Removing b takes b1 and b11 with it: five nodes less three leaves p and x.
  EXPECT_EQ(A->GetNombreNoeuds(), 2);
  // The parent left without children collapses.
  A->SupprimerNoeuds(TTableauCardinaux{A.Noms["x"]});
  EXPECT_FALSE(A.Noeud("p").EstDeploye);
  EXPECT_EQ(A->GetNombreFils(A.Noms["p"]), 0);
  A->SupprimerNoeuds(TTableauCardinaux{A.Noms["p"]});
  EXPECT_EQ(A->GetRacine().NumerosFils.Count(), 0);
}

TEST(TTableAffTreeList, DeplacementsParDepot)
{
  TArbre A;
  A.Fils("", "a");
  A.Fils("a", "a1");
  A.Fils("", "cible");
  A.Fils("cible", "c1");
  A.Fils("", "z");
  TypeTreeNode LCible = A.Noeud("cible");
  // Makes a drop inside this node put the newcomer before its children: z arrives ahead of c1.
  LCible.IndexDropIn = idiInsertFirst;
  (void)A->EcrireNoeud(A.Noms["cible"], LCible);
  A->DeployerNoeud(A.Noms["a"], false);
  EXPECT_TRUE(A->DeplacerNoeud(A.Noms["z"], A.Noms["cible"], dkInside));
  EXPECT_EQ(A.Affichage(), "a1 a12 cible1 z2 c12") << "first child, target expanded";
  // Beside a node under another parent, and within the same parent.
  EXPECT_TRUE(A->DeplacerNoeud(A.Noms["a1"], A.Noms["c1"], dkBottom));
  EXPECT_FALSE(A.Noeud("a").EstDeploye) << "left without children";
  EXPECT_EQ(A.Affichage(), "a1 cible1 z2 c12 a12");
  EXPECT_TRUE(A->DeplacerNoeud(A.Noms["a1"], A.Noms["z"], dkUp));
  EXPECT_EQ(A.Affichage(), "a1 cible1 a12 z2 c12");
  // The branch travels with the node: z, a1 and c1 stay under cible and keep their order.
  EXPECT_TRUE(A->DeplacerNoeud(A.Noms["cible"], A.Noms["a"], dkUp));
  EXPECT_EQ(A.Affichage(), "cible1 a12 z2 c12 a1");
  EXPECT_FALSE(A->DeplacerNoeud(999, A.Noms["a"], dkUp));
}

// A node cannot be dropped on itself or on a descendant, which would cut its branch off from the
// root. The table is checked after each refusal to show that nothing moved halfway.
TEST(TTableAffTreeList, UnDeplacementDansSaPropreBrancheEstRefuse)
{
  TArbre A;
  A.Fils("", "p");
  A.Fils("p", "f");
  A.Fils("f", "pf");
  A->DeployerNoeud(A.Noms["p"], true);
  std::string LAvant = A.Affichage();
  for (auto [o, d, k] :
       {std::tuple{"p", "p", dkInside}, {"p", "p", dkUp}, {"p", "f", dkInside}, {"p", "pf", dkBottom}, {"f", "pf", dkUp}}) {
    EXPECT_FALSE(A->DeplacerNoeud(A.Noms[o], A.Noms[d], k)) << o << " -> " << d;
    EXPECT_EQ(A.Affichage(), LAvant);
  }
  // pf is at level 3, hence depth 4: the refused moves left the levels alone too.
  EXPECT_EQ(A->GetProfondeur(A.Noms["pf"]), 4);
  // Out of its branch it moves.
  EXPECT_TRUE(A->DeplacerNoeud(A.Noms["pf"], A.Noms["p"], dkUp));
  EXPECT_EQ(A.Affichage(), "pf1 p1 f2");
}

TEST(TTableAffTreeList, MonterDescendreAuxDeuxBouts)
{
  TArbre A;
  A.Fils("", "a");
  A.Fils("", "b");
  A.Fils("", "c");
  struct TCas
  {
    const char* Noeud;
    int32_t Direction;
    bool Deplace;
    const char* Ordre;
  };
  // The cases run in turn on one tree, so each starts from the order left by the one before: the
  // last takes b, a, c and moves c up to give b, c, a.
  const TCas LCas[] = {
    {"a", -1, false, "a1 b1 c1"}, {"c", 1, false, "a1 b1 c1"}, {"b", 2, false, "a1 b1 c1"},
    {"a", 1, true, "b1 a1 c1"},   {"c", -1, true, "b1 c1 a1"},
  };
  for (const TCas& c : LCas) {
    EXPECT_EQ(A->MonterDescendre(A.Noms[c.Noeud], c.Direction), c.Deplace) << c.Noeud << c.Direction;
    EXPECT_EQ(A.Affichage(), c.Ordre);
  }
  bool LBas = true, LHaut = true;
  // b is first by now: it can go down but not up.
  A->EtatMonterDescendre(A.Noms["b"], LBas, LHaut);
  EXPECT_TRUE(LBas);
  EXPECT_FALSE(LHaut);
  // Both answers are overwritten with false for an unknown node, so values from an earlier call
  // cannot linger.
  A->EtatMonterDescendre(999, LBas, LHaut);
  EXPECT_FALSE(LBas || LHaut);
  EXPECT_FALSE(A->MonterDescendre(999, 1));
}

TEST(TTableAffTreeList, TriPersonnaliseEtVerrouDeMiseAJour)
{
  TArbre A;
  EXPECT_TRUE(A->DebutMiseAJour());
  // The lock does not count its calls: a second start returns false, and a single end releases it.
  EXPECT_FALSE(A->DebutMiseAJour());
  for (auto [n, k] : {std::pair{"c", 3}, {"a", 1}, {"b", 2}, {"sans", -1}}) {
    TypeTreeNode LNoeud = DefaultTreeNode(n, nullptr);
    LNoeud.CustomSortIndex = k;
    A->AjouterFils(0, 3, LNoeud);
  }
  EXPECT_TRUE(A->EstEnMiseAJour());
  EXPECT_EQ(A.Rafraichissements, 0);
  TypeTreeNode LPremier;
  // During the update the nodes exist but have no display order yet; numbering waits for the end,
  // which causes one refresh for the four additions.
  ASSERT_TRUE(A->TrouverNoeud(A->GetNumeroDeRang(1), LPremier));
  EXPECT_EQ(LPremier.ChampTri, 0) << "nothing numbered yet";
  EXPECT_TRUE(A->FinMiseAJour());
  EXPECT_FALSE(A->FinMiseAJour());
  EXPECT_EQ(A.Rafraichissements, 1);
  // The sort index has no effect by itself: the nodes stay in the order of addition until
  // CustomSortNode is called.
  EXPECT_EQ(A.Affichage(), "c1 a1 b1 sans1");
  // The second argument asks for the refresh. Without it the display keeps its old order; with it,
  // -1, 1, 2, 3 gives sans, a, b, c.
  A->CustomSortNode(0, false);
  EXPECT_EQ(A.Affichage(), "c1 a1 b1 sans1") << "no refresh asked";
  A->CustomSortNode(0, true);
  EXPECT_EQ(A.Affichage(), "sans1 a1 b1 c1");
  // Emptied, the root keeps its settings.
  TypeTreeNode LRacine = A->GetRacine();
  LRacine.Caption = "racine";
  A->SetRacine(LRacine);
  // Removes the nodes but not the root's own record, hence the caption still found afterwards.
  A->Vider();
  EXPECT_EQ(A->GetRacine().Caption, "racine");
  EXPECT_EQ(A->GetRacine().NumerosFils.Count(), 0);
  EXPECT_EQ(A->GetNombreNoeuds(), 0);
}

TEST(TTableAffTreeList, DocumentsHtmlPartagesParLesCopies)
{
  // Weak pointers watch the documents without keeping them alive, so expired tells whether the
  // table has let go of its last copy.
  std::weak_ptr<THtmlDocument> LDoc1;
  std::weak_ptr<THtmlDocument> LDoc2;
  {
    TArbre A;
    TypeTreeNode LNoeud = DefaultHtmlTreeNode("<b>Base</b>", nullptr);
    // The HTML is kept in the document and the caption stays empty.
    EXPECT_TRUE(LNoeud.Caption.empty());
    LDoc1 = LNoeud.HtmlDocument;
    uint32_t n1 = A->AjouterFils(0, 3, LNoeud);
    LNoeud = DefaultHtmlTreeNode("<i>Autre</i>", nullptr);
    LDoc2 = LNoeud.HtmlDocument;
    uint32_t n2 = A->AjouterFils(n1, 3, LNoeud);
    // The local records are cleared because they share the document too: left as they are, they
    // would keep it alive after the node is deleted.
    LNoeud = TypeTreeNode{};
    TypeTreeNode LCopie;
    ASSERT_TRUE(A->TrouverNoeud(n2, LCopie));
    (void)A->EcrireNoeud(n2, LCopie);
    LCopie = TypeTreeNode{};
    // A node record copied in and out several times; deleting the node lets its document go.
    EXPECT_FALSE(LDoc2.expired());
    A->SupprimerNoeuds(TTableauCardinaux{n2});
    EXPECT_TRUE(LDoc2.expired());
    EXPECT_FALSE(LDoc1.expired());
    A->Vider();
    EXPECT_TRUE(LDoc1.expired());
    // One node stays in place so that the table is destroyed with a document still in it at the
    // end of the block.
    A->AjouterFils(0, 3, DefaultHtmlTreeNode("<p>reste</p>", nullptr));
  }
}

TEST(TTableAffTreeList, LaListeLaLitCommeUneTableDAffichage)
{
  TArbre A;
  IPtr<ITreeTabAffList> LArbre;
  // Reaches the table through its interfaces, as a list does, and not through the class: first the
  // tree interface, then the list's view of the same object.
  ASSERT_TRUE(Supports<ITreeTabAffList>(IPtr<IInterface>(InterfaceDeBase(A.Table)), LArbre));
  IPtr<IInterfaceurListe> LListe(LArbre);
  std::vector<std::string> LNotes;
  struct TEcoute : TObject
  {
    std::vector<std::string>* Notes;
    void Modification(std::span<const uint32_t> ANumeros, int32_t AHigh, uint8_t AGenre)
    {
      // AHigh is the index of the last number, one less than the count, so an empty list comes as
      // -1 and is noted as 0.
      Notes->push_back(std::to_string(AGenre) + ":" + std::to_string(AHigh + 1));
    }
  } LEcoute;
  LEcoute.Notes = &LNotes;
  LListe->SetSurModification(TSurModificationListe(&LEcoute, &TEcoute::Modification));
  uint32_t a = LArbre->AjouterFils(0, 3, DefaultTreeNode("a", nullptr));
  LArbre->AjouterFils(a, 3, DefaultTreeNode("a1", nullptr));
  EXPECT_EQ(LNotes.front(), "0:1");
  EXPECT_TRUE(LListe->ArticleExiste(a));
  bool LContexte = false;
  TTableauCardinaux LNumeros;
  EXPECT_TRUE(LListe->DeployerTout(true, LContexte, LNumeros));
  EXPECT_TRUE(LListe->EstToutDeploye());
  // The sort order covers the two nodes added, both the parent and its child.
  EXPECT_EQ(LListe->GetClassementTri()->Nombre(), 2);
  EXPECT_EQ(LListe->GetNomClasseTable(), "TTableAffTreeList");
  LNotes.clear();
  LArbre->Vider();
  // Emptying the tree sends one notification without numbers, not one per node.
  EXPECT_EQ(LNotes, (std::vector<std::string>{"3:0"}));
}
}  // namespace
