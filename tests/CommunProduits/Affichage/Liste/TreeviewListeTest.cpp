#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "Plateforme/Fenetres/Messages.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// A tree view on a headless form, its nodes named, its events noted.
class TreeviewListe : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 600, 400);
    A = Creer<TVnTreeviewListe>(FFiche);
    A->SetBounds(0, 0, 300, 300);
    A->SetParent(FFiche);
    A->OnNodeChecked = TProcCheckNodeEvent(&FEcoute, &TEcoute::Coche);
    A->OnEndOfCheckConstraints = TNotifyEvent(&FEcoute, &TEcoute::FinContraintes);
    FEcoute.Notes = &Notes;
  }
  uint32_t Fils(const std::string& APere, const std::string& ANom, TypeNodeCheck ACase = ncNone, int32_t ALignes = 1)
  {
    TypeTreeNode LNoeud = DefaultTreeNode(ANom, nullptr);
    LNoeud.CheckType = ACase;
    LNoeud.NombreLignes = ALignes;
    return Noms[ANom] = A->AjouterNoeud(APere.empty() ? 0 : Noms.at(APere), LNoeud);
  }
  std::string Selection()
  {
    std::string LRes;
    for (uint32_t n : A->GetNoeudsSelectionnes())
      LRes += (LRes.empty() ? "" : " ") + A->GetNoeud(n).Caption;
    return LRes;
  }
  void Touche(WPARAM AKey)
  {
    ASSERT_TRUE(A->OnKeyDown);
    A->OnKeyDown(A, AKey, {});
  }

  struct TEcoute : TObject
  {
    std::vector<std::string>* Notes = nullptr;
    void Coche(TObject*, uint32_t, const TypeTreeNode& ANode, TypeCheckContext AContext)
    {
      Notes->push_back(ANode.Caption + (ANode.Checked ? "+" : "-") + (AContext == ccConstraints ? "c" : "u"));
    }
    void FinContraintes(TObject*) { Notes->push_back("fin"); }
  } FEcoute;

  TVnTreeviewListe* A = nullptr;  // owned by the form
  std::map<std::string, uint32_t> Noms;
  std::vector<std::string> Notes;
};

}  // namespace

TEST_F(TreeviewListe, LaConstructionFaitUneListeSansColonneFixeNiOptionSurSaPropreTable)
{
  EXPECT_EQ(A->FixedRows(), 0);
  EXPECT_EQ(A->FixedCols(), 0);
  EXPECT_EQ(A->RowCount(), 1);  // the grid's least, with no node behind it
  EXPECT_EQ(A->TableArbre()->GetNumeroDeRang(1), 0u);
  EXPECT_TRUE(A->GetKltOptions().EstVide());
  EXPECT_TRUE(A->GetOptions().EstVide());
  EXPECT_EQ(A->DefaultRowHeight(), 16);
  EXPECT_EQ(A->GetScrollBars(), ssVertical);
  EXPECT_TRUE(A->Grille()->GetShowHint());
  EXPECT_FALSE(A->LibelleExtraction()->GetVisible());
  EXPECT_FALSE(A->LibelleSelection()->GetVisible());
  EXPECT_TRUE(A->GetAvecBoutonDeploiement());
  EXPECT_TRUE(A->GetShowLines());
  EXPECT_FALSE(A->GetShowNodePath());
  EXPECT_FALSE(A->GetActiverCreation());
  EXPECT_FALSE(A->GetActiverEdition());
  EXPECT_FALSE(A->GetActiverSuppression());
  ASSERT_NE(A->TableArbre(), nullptr);
  EXPECT_EQ(A->TableArbre()->Emetteur, A);
  EXPECT_TRUE(A->GetInterfaceurListe());
}

TEST_F(TreeviewListe, LesActivationsMontrentLeurBoutonEtPosentLeurOption)
{
  struct Cas
  {
    std::function<void(TVnTreeviewListe*, bool)> Setter;
    TypeBoutonInterne Bouton;  // bRecherche: none
    int Option;  // -1: none
  };
  const Cas LCas[] = {
    {[](TVnTreeviewListe* t, bool v) { t->SetActiverCreation(v); }, bPlus, -1},
    {[](TVnTreeviewListe* t, bool v) { t->SetActiverEdition(v); }, bCrayon, AvecModification},
    {[](TVnTreeviewListe* t, bool v) { t->SetActiverSuppression(v); }, bPoubelle, AvecSuppression},
    {[](TVnTreeviewListe* t, bool v) { t->SetActiverMultiSelection(v); }, bRecherche, AvecMultiSelec},
    {[](TVnTreeviewListe* t, bool v) { t->SetActiverDragDrop(v); }, bRecherche, AvecDragDrop},
  };
  for (const Cas& c : LCas) {
    for (bool v : {true, false}) {
      c.Setter(A, v);
      if (c.Bouton != bRecherche) {
        EXPECT_EQ(A->GetAvecBouton(c.Bouton), v) << int(c.Bouton);
      }
      if (c.Option >= 0) {
        EXPECT_EQ(A->GetKltOptions().Contient(TKltOption(c.Option)), v) << c.Option;
      }
    }
  }
  EXPECT_FALSE(A->GetAvecBouton(bRecherche));
}

TEST_F(TreeviewListe, LesLignesSuiventLesNoeudsAffichesEtLeurNombreDeLignes)
{
  Fils("", "a");
  Fils("a", "a1", ncNone, 3);
  Fils("", "b", ncNone, 2);
  EXPECT_EQ(A->RowCount(), 2);  // a1 hidden under a
  A->DeployerNoeud(Noms["a"], false);
  ASSERT_EQ(A->RowCount(), 3);
  for (int r = 0; r < 3; ++r)
    EXPECT_EQ(A->GetRowHeights(r), 16) << r;

  A->SetVariableRowHeight(true);
  EXPECT_EQ(A->GetRowHeights(A->LigneDuNoeud(Noms["a"])), 16);
  EXPECT_EQ(A->GetRowHeights(A->LigneDuNoeud(Noms["a1"])), 48);
  EXPECT_EQ(A->GetRowHeights(A->LigneDuNoeud(Noms["b"])), 32);

  A->SetVariableRowHeight(false);
  for (int r = 0; r < 3; ++r)
    EXPECT_EQ(A->GetRowHeights(r), 16) << r;
}

TEST_F(TreeviewListe, LeCheminDuNoeudAjouteEtRetireUneLigneDeTitre)
{
  Fils("", "a");
  Fils("", "b");
  A->SetShowNodePath(true);
  EXPECT_EQ(A->FixedRows(), 1);
  EXPECT_EQ(A->RowCount(), 3);
  EXPECT_EQ(A->LigneDuNoeud(Noms["a"]), 1);
  Fils("", "c");
  EXPECT_EQ(A->RowCount(), 4);
  A->SetShowNodePath(false);
  EXPECT_EQ(A->FixedRows(), 0);
  EXPECT_EQ(A->RowCount(), 3);
  EXPECT_EQ(A->LigneDuNoeud(Noms["a"]), 0);
}

TEST_F(TreeviewListe, UnBlocDeMiseAJourGardeLesMemesNoeudsSelectionnesQuandLeursLignesBougent)
{
  Fils("", "a");
  Fils("", "b");
  Fils("", "c");
  A->SetActiverMultiSelection(true);
  A->SelectionnerNoeuds({Noms["b"], Noms["c"]});
  ASSERT_EQ(Selection(), "b c");

  ASSERT_TRUE(A->DebutMiseAJour());
  // Nested: opened too, and closed by its own end; the outer block keeps the memory.
  EXPECT_TRUE(A->DebutMiseAJour());
  A->AjouterNoeudFils(0, 2, DefaultTreeNode("premier", nullptr));
  A->AjouterNoeudFils(0, 2, DefaultTreeNode("avant", nullptr));
  A->FinMiseAJour();
  EXPECT_TRUE(A->TableArbre()->EstEnMiseAJour());
  A->FinMiseAJour();
  EXPECT_FALSE(A->TableArbre()->EstEnMiseAJour());
  EXPECT_FALSE(A->MiseAJourEnCours());
  EXPECT_EQ(A->RowCount(), 5);
  EXPECT_EQ(Selection(), "b c");
  EXPECT_EQ(A->LigneSelectionnee(1), 4u);

  // An operation with its own block inside the screen's block: the screen's end closes all.
  ASSERT_TRUE(A->DebutMiseAJour());
  A->SupprimerNoeuds(TTableauCardinaux(std::vector<uint32_t>{Noms["a"]}));
  A->FinMiseAJour();
  EXPECT_FALSE(A->MiseAJourEnCours());
  EXPECT_FALSE(A->TableArbre()->EstEnMiseAJour());
  EXPECT_EQ(A->RowCount(), 4);
}

TEST_F(TreeviewListe, EspaceBasculeLaCocheDuPremierNoeudSelectionnePuisSignaleLaFinDesContraintes)
{
  struct Cas
  {
    TypeNodeCheck Case;
    bool Actif;
    std::vector<std::string> Attendu;
  };
  const Cas LCas[] = {
    {ncCheck, true, {"n+u", "fin"}},
    {ncToggle, true, {"n+u", "fin"}},
    {ncNone, true, {}},
    {ncCheck, false, {}},
  };
  for (const Cas& c : LCas) {
    A->Vider();
    Notes.clear();
    Fils("", "n", c.Case);
    Fils("", "autre", ncCheck);
    if (!c.Actif) {
      TypeTreeNode LNoeud = A->GetNoeud(Noms["n"]);
      LNoeud.Enabled = false;
      A->ModifierNoeud(Noms["n"], LNoeud);
      Notes.clear();
    }
    A->SelectionnerNoeud(Noms["n"]);
    ASSERT_EQ(Selection(), "n");
    Notes.clear();  // the table's own constraint pass on adding
    Touche(VK_SPACE);
    EXPECT_EQ(Notes, c.Attendu) << int(c.Case) << c.Actif;
    EXPECT_EQ(A->GetNoeud(Noms["n"]).Checked, !c.Attendu.empty());
    EXPECT_FALSE(A->GetNoeud(Noms["autre"]).Checked);
  }
}

TEST_F(TreeviewListe, ModifierNoeudGardeLaStructureEtRecocheQuandLaCocheDiffere)
{
  Fils("", "a", ncCheck);
  Fils("a", "a1");
  A->DeployerNoeud(Noms["a"], false);
  const TypeTreeNode LAvant = A->GetNoeud(Noms["a"]);
  Notes.clear();  // the table's own constraint pass on adding

  TypeTreeNode LNouveau = DefaultTreeNode("renomme", nullptr);
  LNouveau.CheckType = ncCheck;
  LNouveau.Tag = 7;
  LNouveau.Level = 9;
  LNouveau.NumeroPere = 42;
  LNouveau.GroupIndex = 3;
  A->ModifierNoeud(Noms["a"], LNouveau);
  TypeTreeNode LApres = A->GetNoeud(Noms["a"]);
  EXPECT_EQ(LApres.Caption, "renomme");
  EXPECT_EQ(LApres.Tag, 7);
  EXPECT_EQ(LApres.Level, LAvant.Level);
  EXPECT_EQ(LApres.NumeroPere, 0u);
  EXPECT_EQ(LApres.GroupIndex, LAvant.GroupIndex);
  EXPECT_TRUE(LApres.EstDeploye);
  EXPECT_EQ(LApres.NumerosFils.Count(), 1);
  EXPECT_TRUE(Notes.empty());  // same check: no cascade

  LNouveau.Checked = true;
  A->ModifierNoeud(Noms["a"], LNouveau);
  EXPECT_TRUE(A->GetNoeud(Noms["a"]).Checked);
  EXPECT_EQ(Notes, (std::vector<std::string>{"renomme+c"}));
  // An absent node is left alone.
  A->ModifierNoeud(999, LNouveau);
  EXPECT_EQ(A->GetNombreNoeuds(), 2);
}

TEST_F(TreeviewListe, LesQuestionsDeParenteEtDeDonneesSurDesNumerosAbsents)
{
  TObject LDonnee;
  Fils("", "a");
  Fils("a", "a1");
  Fils("a1", "a11");
  TypeTreeNode LNoeud = DefaultTreeNode("d", &LDonnee);
  const uint32_t d = A->AjouterNoeud(Noms["a"], LNoeud);
  EXPECT_TRUE(A->EstDescendant(Noms["a11"], Noms["a"]));
  EXPECT_TRUE(A->EstDescendant(Noms["a11"], Noms["a1"]));
  EXPECT_FALSE(A->EstDescendant(Noms["a"], Noms["a11"]));
  EXPECT_FALSE(A->EstDescendant(Noms["a"], Noms["a"]));
  EXPECT_FALSE(A->EstDescendant(999, Noms["a"]));
  EXPECT_EQ(A->TrouverNoeudParData(&LDonnee), d);
  EXPECT_EQ(A->TrouverNoeudParData(nullptr), Noms["a"]);
  TObject LAutre;
  EXPECT_EQ(A->TrouverNoeudParData(&LAutre), 0u);
  EXPECT_THROW((void)A->GetNoeud(999), EExceptionArticleInexistant);
  TypeTreeNode LLu;
  EXPECT_FALSE(A->TrouverNoeud(999, LLu));
  EXPECT_EQ(A->GetNoeudSelectionne(), 0u);
  EXPECT_EQ(A->LigneDuNoeud(999), -1);
  A->SelectionnerNoeud(Noms["a11"]);  // its ancestors are expanded
  EXPECT_EQ(A->GetNoeudSelectionne(), Noms["a11"]);
  EXPECT_EQ(A->RowCount(), 4);
}

TEST_F(TreeviewListe, SupprimerLaSelectionEnleveLaBrancheEtDemandeAuGestionnaire)
{
  Fils("", "a");
  Fils("a", "a1");
  Fils("", "b");
  bool LAccepte = true;
  int LDemandes = 0;
  struct TRefus : TObject
  {
    bool* Accepte;
    int* Demandes;
    void Suppression(TObject*, const TTableauCardinaux&, bool& AAccept)
    {
      ++*Demandes;
      AAccept = *Accepte;
    }
  } LRefus;
  LRefus.Accepte = &LAccepte;
  LRefus.Demandes = &LDemandes;
  A->OnNodeDeleting = TProcDeletingEvent(&LRefus, &TRefus::Suppression);
  A->SelectionnerNoeud(Noms["a"]);
  LAccepte = false;
  A->SupprimerSelection();
  EXPECT_EQ(A->GetNombreNoeuds(), 3);
  LAccepte = true;
  A->SelectionnerNoeud(Noms["a"]);
  A->SupprimerSelection();
  EXPECT_EQ(LDemandes, 2);
  EXPECT_EQ(A->GetNombreNoeuds(), 1);
  EXPECT_EQ(A->RowCount(), 1);
}

TEST_F(TreeviewListe, LesFlechesDeplacentLeNoeudSeulSelectionneParmiSesFreresSaufRefus)
{
  Fils("", "a");
  Fils("", "b");
  Fils("", "c");
  std::vector<std::string> LMouvements;
  bool LAccepte = true;
  struct TEcouteFleches : TObject
  {
    std::vector<std::string>* Mouvements;
    bool* Accepte;
    void Mouvement(TObject*, const TypeNodeInfo& AOrigine, const TypeNodeInfo& ADestination, bool& AAccept)
    {
      Mouvements->push_back(AOrigine.Node.Caption + std::to_string(AOrigine.Index) + std::to_string(AOrigine.AbsoluteIndex) + ">" +
                            ADestination.Node.Caption + std::to_string(ADestination.Index));
      AAccept = *Accepte;
    }
  } LEcoute;
  LEcoute.Mouvements = &LMouvements;
  LEcoute.Accepte = &LAccepte;
  A->OnNodeUpDown = TTVUpDownEvent(&LEcoute, &TEcouteFleches::Mouvement);

  auto Ordre = [&] {
    std::string LRes;
    for (int32_t r = 1; r <= A->TableArbre()->GetNombreLignesAffichees(); ++r)
      LRes += A->GetNoeud(A->TableArbre()->GetNumeroDeRang(r)).Caption;
    return LRes;
  };
  A->SelectionnerNoeud(Noms["b"]);
  A->ClicBoutonFleche(1);
  EXPECT_EQ(Ordre(), "acb");
  EXPECT_EQ(Selection(), "b");
  EXPECT_EQ(A->LigneSelectionnee(1), 3u);
  A->ClicBoutonFleche(0);
  A->ClicBoutonFleche(0);
  EXPECT_EQ(Ordre(), "bac");
  EXPECT_EQ(LMouvements, (std::vector<std::string>{"b11>c2", "b22>c1", "b11>a0"}));
  LAccepte = false;
  A->ClicBoutonFleche(1);
  EXPECT_EQ(Ordre(), "bac");
  // The first node has no previous sibling: no question, the table refuses.
  LAccepte = true;
  A->ClicBoutonFleche(0);
  EXPECT_EQ(Ordre(), "bac");
  EXPECT_EQ(LMouvements.size(), 4u);
}

TEST_F(TreeviewListe, LEtatDesFlechesSuitLesFreresDuNoeudOuLeGestionnaire)
{
  Fils("", "a");
  Fils("", "b");
  bool LBas = true, LHaut = true;
  EXPECT_TRUE(A->SurUpdateEtatBoutonsFlechesHandled(LBas, LHaut));
  EXPECT_FALSE(LBas);
  EXPECT_FALSE(LHaut);
  A->SelectionnerNoeud(Noms["a"]);
  EXPECT_TRUE(A->SurUpdateEtatBoutonsFlechesHandled(LBas, LHaut));
  EXPECT_TRUE(LBas);
  EXPECT_FALSE(LHaut);

  struct TEtat : TObject
  {
    std::vector<uint32_t> Recus;
    void Etat(TObject*, const TTableauCardinaux& ANumeros, bool& ABas, bool& AHaut)
    {
      for (int32_t i = 0; i < ANumeros.Length(); ++i)
        Recus.push_back(ANumeros[i]);
      ABas = false;
      AHaut = true;
    }
  } LEtat;
  A->OnNodeAcceptUpDown = TProcEtatFlecheEvent(&LEtat, &TEtat::Etat);
  EXPECT_TRUE(A->SurUpdateEtatBoutonsFlechesHandled(LBas, LHaut));
  EXPECT_FALSE(LBas);
  EXPECT_TRUE(LHaut);
  EXPECT_EQ(LEtat.Recus, (std::vector<uint32_t>{Noms["a"]}));
}

TEST_F(TreeviewListe, LaPoubelleEtLeCrayonSuiventLaSelectionEtLaRequeteDeSuppression)
{
  A->SetActiverSuppression(true);
  A->SetActiverEdition(true);
  Fils("", "a");
  A->MettreAJourEtatBoutons();
  EXPECT_FALSE(A->GetBoutonInterne(bPoubelle)->GetEnabled());
  EXPECT_FALSE(A->GetBoutonInterne(bCrayon)->GetEnabled());
  A->SelectionnerNoeud(Noms["a"]);
  A->MettreAJourEtatBoutons();
  EXPECT_TRUE(A->GetBoutonInterne(bPoubelle)->GetEnabled());
  EXPECT_TRUE(A->GetBoutonInterne(bCrayon)->GetEnabled());
  struct TRequete : TObject
  {
    TListCoord Cellule{-1, -1};
    bool Requete(TObject*, const TListCoord& ACellule)
    {
      Cellule = ACellule;
      return false;
    }
  } LRequete;
  A->SurRequeteSuppression = TEvenementRequeteListe(&LRequete, &TRequete::Requete);
  A->MettreAJourEtatBoutons();
  EXPECT_FALSE(A->GetBoutonInterne(bPoubelle)->GetEnabled());
  EXPECT_TRUE(A->GetBoutonInterne(bCrayon)->GetEnabled());
  EXPECT_EQ(LRequete.Cellule, (TListCoord{0, 0}));
}

TEST_F(TreeviewListe, LesAvisDeDeploiementNommentLeNoeudOuUnEnregistrementVide)
{
  Fils("", "a");
  std::vector<std::string> LAvis;
  struct TAvis : TObject
  {
    std::vector<std::string>* Avis;
    void Deploye(TObject*, uint32_t ANumero, const TypeTreeNode& ANode) { Avis->push_back("+" + ANode.Caption + std::to_string(ANumero)); }
    void Replie(TObject*, uint32_t ANumero, const TypeTreeNode& ANode) { Avis->push_back("-" + ANode.Caption + std::to_string(ANumero)); }
  } LEcoute;
  LEcoute.Avis = &LAvis;
  A->OnNodeExpanded = TProcNodeEvent(&LEcoute, &TAvis::Deploye);
  A->OnNodeCollapsed = TProcNodeEvent(&LEcoute, &TAvis::Replie);
  A->DoDeploiement(true, Noms["a"]);
  A->DoDeploiement(false, 999);
  EXPECT_EQ(LAvis, (std::vector<std::string>{"+a" + std::to_string(Noms["a"]), "-999"}));
}

TEST_F(TreeviewListe, LeDepotProposeSuitLActionDeLaCibleEtRefuseLaBrancheDeLOrigine)
{
  Fils("", "a");
  Fils("a", "a1");
  Fils("a1", "a11");
  Fils("", "b");
  Fils("", "c");
  A->DeployerNoeud(Noms["a"], true);
  auto Action = [&](const std::string& ANom, TypeActionDrop AAction) {
    TypeTreeNode LNoeud = A->GetNoeud(Noms[ANom]);
    LNoeud.ActionDrop = AAction;
    A->ModifierNoeud(Noms[ANom], LNoeud);
  };
  using D = TypeDepotNoeud;
  struct Cas
  {
    const char* Origine;
    const char* Cible;
    TypeActionDrop Action;
    bool Lointaine;
    D Attendu;
  };
  const Cas LCas[] = {
    // Into the origin's own branch, whatever the target allows.
    {"a", "a11", {adDropIn, adMovePos}, false, D::Refuse},
    {"a", "a1", {adMovePos}, true, D::Refuse},
    {"a", "a", {adDropIn}, false, D::Refuse},
    // Downward (origin above): the lower half places after, the upper half drops inside.
    {"a", "b", {adDropIn, adMovePos}, false, D::Dedans},
    {"a", "b", {adDropIn, adMovePos}, true, D::LigneDessous},
    // Upward: the far half is the upper one, the line goes over the target.
    {"c", "b", {adDropIn, adMovePos}, true, D::LigneDessus},
    {"c", "b", {adDropIn, adMovePos}, false, D::Dedans},
    {"c", "b", {adDropIn}, true, D::Dedans},
    {"c", "b", {adMovePos}, false, D::LigneDessus},
    {"a", "b", {adMovePos}, false, D::LigneDessous},
    {"c", "b", {}, false, D::Refuse},
    // A child may leave for an ancestor's sibling, or come under its grand-parent.
    {"a11", "a", {adDropIn}, false, D::Dedans},
  };
  for (const Cas& c : LCas) {
    Action(c.Cible, c.Action);
    EXPECT_EQ(A->DepotPropose(Noms[c.Origine], Noms[c.Cible], c.Lointaine), c.Attendu) << c.Origine << ">" << c.Cible << c.Lointaine;
  }
  EXPECT_EQ(A->DepotPropose(999, Noms["b"], false), D::Refuse);
  EXPECT_EQ(A->DepotPropose(Noms["a"], 999, false), D::Refuse);
}

TEST_F(TreeviewListe, LesBullesDeLaListeDeviennentDesBullesDeNoeuds)
{
  Fils("", "a");
  Fils("", "b");
  std::string LHint;
  bool LForcer = true;
  int32_t LLargeur = 0;
  // No adapter until a node hint event is set: the list keeps its own answer.
  EXPECT_FALSE(A->DoAccederHint(1, 1, "", LLargeur, LHint));
  EXPECT_FALSE(A->DoForcerHint(1, "", LForcer));

  struct TBulles : TObject
  {
    void Texte(TObject*, uint32_t, const TypeTreeNode& ANode, std::string& AText)
    {
      if (ANode.Caption == "b")
        AText += " (2)";
    }
    void Forcer(TObject*, uint32_t, const TypeTreeNode& ANode, bool& AAccept) { AAccept = ANode.Caption == "a"; }
  } LBulles;
  A->SetOnNodeAccederHint(TProcNodeStringEvent(&LBulles, &TBulles::Texte));
  struct Cas
  {
    int32_t Ligne;
    const char* Attendu;
  };
  for (const Cas& c : {Cas{1, "a"}, Cas{2, "b (2)"}, Cas{3, ""}, Cas{0, ""}}) {
    LHint = "?";
    EXPECT_TRUE(A->DoAccederHint(1, c.Ligne, "", LLargeur, LHint));
    EXPECT_EQ(LHint, c.Attendu) << c.Ligne;
  }
  A->SetOnNodeForcerHint(TProcAcceptNodeEvent(&LBulles, &TBulles::Forcer));
  EXPECT_TRUE(A->DoForcerHint(1, "", LForcer));
  EXPECT_TRUE(LForcer);
  EXPECT_TRUE(A->DoForcerHint(2, "", LForcer));
  EXPECT_FALSE(LForcer);
}

TEST_F(TreeviewListe, UnRelachementSurLaCaseBasculeLaCocheEtUnSecondClicSeNoteSurLeNoeudSelectionne)
{
  Fils("", "a", ncCheck);
  Fils("", "b", ncCheck);
  A->Reorganiser();
  const int32_t y = A->Grille()->CellRect(0, A->LigneDuNoeud(Noms["b"])).Top + 4;
  TypeInfoCumul LCumul;
  ASSERT_TRUE(A->TableArbre()->GetInfoCumul(Noms["b"], LCumul));
  const int32_t x = A->Grille()->CellRect(0, 0).Left + A->Grille()->DecalageTexteCumul(LCumul);
  A->SelectionnerNoeud(Noms["a"]);
  A->GrilleAvantMouseDown(mbLeft, {}, x + 1, y);
  EXPECT_FALSE(A->SecondClic());  // b is not the selected node
  A->SelectionnerNoeud(Noms["b"]);
  A->GrilleAvantMouseDown(mbLeft, {ssDouble}, x + 1, y);
  EXPECT_FALSE(A->SecondClic());
  A->GrilleAvantMouseDown(mbRight, {}, x + 1, y);
  EXPECT_FALSE(A->SecondClic());
  A->GrilleAvantMouseDown(mbLeft, {}, x + 1, y);
  EXPECT_TRUE(A->SecondClic());

  Notes.clear();
  A->GrilleMouseUp(mbLeft, {}, x + 1, y);  // on the square: the check, the flag kept
  EXPECT_TRUE(A->GetNoeud(Noms["b"]).Checked);
  EXPECT_EQ(Notes, (std::vector<std::string>{"b+u", "fin"}));
  EXPECT_TRUE(A->SecondClic());
  A->GrilleMouseUp(mbLeft, {}, x - 1, y);  // before the square: nothing
  EXPECT_TRUE(A->GetNoeud(Noms["b"]).Checked);
  EXPECT_TRUE(A->SecondClic());
  A->GrilleMouseUp(mbLeft, {}, x + A->DefaultRowHeight() + 2, y);  // on the caption: entry asked
  EXPECT_FALSE(A->SecondClic());

  struct TRefus : TObject
  {
    void Refuser(TObject*, uint32_t, const TypeTreeNode&, bool& AAccept) { AAccept = false; }
  } LRefus;
  A->OnNodeChecking = TProcAcceptNodeEvent(&LRefus, &TRefus::Refuser);
  A->GrilleMouseUp(mbLeft, {}, x + 1, y);
  EXPECT_TRUE(A->GetNoeud(Noms["b"]).Checked);
}
