/*
 * Exercises the search inside a list panel: collecting one candidate per data row, hiding the rows
 * that are not found, saving and giving back the selection, and showing a countdown during long
 * work. The first fixture calls the panel's steps directly with hand-made results. The second adds
 * a double of the search edit, so that typed text filters the rows and keys, clicks and table
 * notices can close the search. Order matters: the selection is saved before filtering, because
 * the filter empties it. A hidden row is a grid row of height 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "CommunProduits/Affichage/Saisies/RechercheIntelligente.h"
#include "Plateforme/Threads/Thread.h"
#include "tests/CommunProduits/Affichage/Liste/ArbreGrilleEssai.h"
#include "tests/CommunProduits/Affichage/Liste/EditRechercheEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// A title row over five data rows in a tree: Ecoles > Nord > Jules Ferry, and Colleges > Sud.
class RechercheListeTest : public SkinListePanneauEssai
{
protected:
  // Builds the list in the order the tests rely on: six grid rows (one title, five data), then the
  // table with its five articles, their texts and parents, and the binding last, so that the list
  // meets a finished tree.
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    Textes = Creer<TColonneTextesEssai>("C1", 120);
    (void)L->AjouterColonne(Textes);
    L->SetRowCount(6);
    L->Reorganiser();
    L->Reorganiser();
    Arbre = Creer<TInterfaceurArbreEssai>();
    GardeArbre = IPtr<IInterfaceurListe>(Arbre);
    Articles = Arbre->Remplir(5);
    const char* LNoms[] = {"Ecoles", "Nord", "Jules Ferry", "Colleges", "Sud"};
    // Articles[i] is data row i + 1, so index 2 is Jules Ferry at grid row 3; LNoms needs a name
    // for each article that Remplir returns.
    for (size_t i = 0; i < Articles.size(); ++i)
      Textes->Textes[Articles[i]] = LNoms[i];
    Arbre->Peres[Articles[1]] = Articles[0];
    Arbre->Peres[Articles[2]] = Articles[1];
    Arbre->Peres[Articles[4]] = Articles[3];
    L->SetInterfaceurListe(GardeArbre);
  }
  // Results of the search edit: the candidates at those grid rows.
  static TSearchResults Resultats(std::initializer_list<int32_t> ALignes)
  {
    TSearchResults r(TSearchResults::ComparaisonParDefaut);
    // ObjetLigneRecherche turns a grid row into the object a result carries, and
    // LigneObjetRecherche reads it back; the result's text stays empty, since the filter tests
    // choose the found rows by number.
    for (int32_t l : ALignes)
      r.Add(TResultInfo{TVnCustomSkinListe::ObjetLigneRecherche(l), "", 0, mtLow, {}});
    return r;
  }
  // The grid rows the filter leaves with a height.
  std::set<int32_t> LignesVisibles()
  {
    std::set<int32_t> r;
    for (int32_t i = Grille()->FixedRows(); i < Grille()->RowCount(); ++i)
      if (Grille()->GetRowHeights(i) > 0)
        r.insert(i);
    return r;
  }

  TColonneTextesEssai* Textes = nullptr;  // owned by the panel
  TInterfaceurArbreEssai* Arbre = nullptr;  // weak: GardeArbre holds it
  IPtr<IInterfaceurListe> GardeArbre;
  std::vector<uint32_t> Articles;
};

TEST_F(RechercheListeTest, CandidatsUnParLigneDeDonneesAvecSaLigneDeGrille)
{
  const auto LCandidats = L->CandidatsRecherche();
  ASSERT_EQ(LCandidats.size(), 5u);
  for (size_t i = 0; i < LCandidats.size(); ++i)
    EXPECT_EQ(LCandidats[i].Ligne, static_cast<int32_t>(i) + 1) << i;
  EXPECT_NE(LCandidats[2].Texte.find("Jules Ferry"), std::string::npos) << LCandidats[2].Texte;
  EXPECT_NE(LCandidats[4].Texte.find("Sud"), std::string::npos) << LCandidats[4].Texte;
  // The tree is expanded first, so that a collapsed group's rows are searched too.
  EXPECT_NE(std::find(Arbre->Appels.begin(), Arbre->Appels.end(), "DeployerTout"), Arbre->Appels.end());
}

TEST_F(RechercheListeTest, ListeDeTitresSeulsSansCandidat)
{
  L->SetRowCount(1);
  EXPECT_TRUE(L->CandidatsRecherche().empty());
}

TEST_F(RechercheListeTest, FiltreGardeLesLignesTrouveesEtTousLeursParents)
{
  // Trouvees is handed to the filter as it is, so the text is not matched here: what counts is
  // whether it is empty. No result with zzz hides each data row, while no result with an empty
  // text shows all five.
  struct Cas
  {
    const char* Nom;
    std::string Texte;
    std::initializer_list<int32_t> Trouvees;
    std::set<int32_t> Visibles;
  };
  // In the case with two branches, found row 2 brings in its parent 1 and row 4 is itself a root,
  // so the set is 1, 2, 4; row 5 stays hidden because a found parent does not bring in its
  // children.
  const Cas LCas[] = {
    {"troisieme niveau", "ferry", {3}, {1, 2, 3}}, {"second niveau", "sud", {5}, {4, 5}}, {"deux branches", "o", {2, 4}, {1, 2, 4}},
    {"racine seule", "ecoles", {1}, {1}},          {"aucune trouvee", "zzz", {}, {}},     {"texte vide", "", {}, {1, 2, 3, 4, 5}},
  };
  for (const Cas& c : LCas) {
    L->FiltrerLignes(nullptr, c.Texte, Resultats(c.Trouvees));
    EXPECT_EQ(LignesVisibles(), c.Visibles) << c.Nom;
    EXPECT_EQ(L->LignesFiltrees().Count() == 0, c.Texte.empty()) << c.Nom;
  }
}

TEST_F(RechercheListeTest, FiltreVideLaSelectionEtLaFermetureLaRend)
{
  ASSERT_TRUE(L->SelectionnerLigne(2));
  // Must come before the filter, which empties the selection: saved later, there would be nothing
  // to give back.
  L->MemoriserSelectionAvantRecherche();
  L->FiltrerLignes(nullptr, "ferry", Resultats({3}));
  EXPECT_EQ(L->NombreLignesSelectionnees(), 0);
  L->RestaurerSelectionApresRecherche();
  EXPECT_TRUE(L->EstLigneSelectionnee(2));
  EXPECT_EQ(L->NombreLignesSelectionnees(), 1);

  // A row chosen during the search stays chosen: nothing is put back.
  L->MemoriserSelectionAvantRecherche();
  L->FiltrerLignes(nullptr, "sud", Resultats({5}));
  ASSERT_TRUE(L->SelectionnerLigne(5));
  L->RestaurerSelectionApresRecherche();
  EXPECT_FALSE(L->EstLigneSelectionnee(2));
  EXPECT_TRUE(L->EstLigneSelectionnee(5));
}
TEST_F(RechercheListeTest, SablierApresUneDemiSecondeCentreSurLaGrille)
{
  // The start is set to now, so the elapsed time is below DelaiSablierMs and no countdown object
  // is made at all.
  L->SetDebutFiltrage(TickMonotoneMs());
  L->AfficherSablier(0, 100, 10);
  EXPECT_EQ(L->Sablier(), nullptr) << "too early for the countdown";

  // Moving the start back by the delay plus 50 ms stands for a long wait without sleeping in the
  // test.
  L->SetDebutFiltrage(TickMonotoneMs() - TVnCustomSkinListe::DelaiSablierMs - 50);
  L->AfficherSablier(0, 100, 10);
  THourglass* s = L->Sablier();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->GetVisible());
  const TRect g = Grille()->BoundsRect(), r = s->BoundsRect();
  EXPECT_EQ(r.Width(), r.Height());
  EXPECT_LE(r.Width(), std::min(g.Width(), g.Height()) / 2);
  EXPECT_NEAR(r.Left + r.Width() / 2, g.Left + g.Width() / 2, 1);
  EXPECT_NEAR(r.Top + r.Height() / 2, g.Top + g.Height() / 2, 1);

  // Hiding keeps the object, so the pointer s stays valid and the next call shows the same one
  // again.
  L->MasquerSablier();
  EXPECT_FALSE(s->GetVisible());
  L->AfficherSablier(0, 100, 20);
  EXPECT_EQ(L->Sablier(), s) << "made once";
  EXPECT_TRUE(s->GetVisible());
}

TEST_F(RechercheListeTest, LaLigneDeCreationNeDonnePasDeTexteEtDecaleLesCandidats)
{
  L->SetKltOptions(L->GetKltOptions() + TKltOptions{AvecCreation});
  const auto LCandidats = L->CandidatsRecherche();
  ASSERT_EQ(LCandidats.size(), 5u);
  // The title row is not exported: the first text is the first data row, still at grid row 1.
  EXPECT_EQ(LCandidats[0].Ligne, 1);
  EXPECT_NE(LCandidats[0].Texte.find("Ecoles"), std::string::npos) << LCandidats[0].Texte;
  EXPECT_EQ(LCandidats[4].Ligne, 5);
  EXPECT_NE(LCandidats[4].Texte.find("Sud"), std::string::npos) << LCandidats[4].Texte;
}

// The same list with its search button and the edit's double.
class RechercheListeEdit : public RechercheListeTest
{
protected:
  // The edit's registration is a member, so it exists before SetUp runs. The three bar buttons are
  // requested before Reorganiser, and the tests read their state through the vertical scroll bar.
  void SetUp() override
  {
    RechercheListeTest::SetUp();
    FFiche->Show();
    L->SetAvecBoutonRecherche(true);
    L->SetAvecBoutonCle(true);
    L->SetAvecBoutonPoubelle(true);
    L->Reorganiser();
  }
  TEditRechercheEssai* Edit() const { return Inscription->Fabrique->Dernier; }
  // A failed ASSERT leaves this helper alone, not the calling test, which then goes on with its
  // next line.
  void Ouvrir()
  {
    L->OuvrirRecherche();
    ASSERT_TRUE(L->EstRechercheActive());
    ASSERT_NE(Edit(), nullptr);
  }
  // Sends a full key press to the grid. The key goes through a variable because the handlers can
  // change it, hence the second assignment before KeyUp.
  void Touche(WPARAM ATouche, TShiftState AEtat)
  {
    WPARAM k = ATouche;
    Grille()->KeyDown(k, AEtat);
    k = ATouche;
    Grille()->KeyUp(k, AEtat);
  }
  bool Active(TypeBoutonInterne b) { return L->AscenseurV()->BoutonInterne(b)->GetEnabled(); }

  // Registers the edit's factory for as long as it lives; a test that resets it gets a list with
  // no search edit to create.
  std::unique_ptr<TInscriptionEditRechercheEssai> Inscription = std::make_unique<TInscriptionEditRechercheEssai>();
};

TEST_F(RechercheListeEdit, SansFabriqueDeLEditRienNeSOuvre)
{
  Inscription.reset();
  L->OuvrirRecherche();
  EXPECT_FALSE(L->EstRechercheActive());
  EXPECT_EQ(L->PanneauRecherche(), nullptr);
}

TEST_F(RechercheListeEdit, OuvertureChargeLesCandidatsPlaceLaBoiteEtFigeLesBoutons)
{
  Ouvrir();
  TEditRechercheEssai* e = Edit();
  EXPECT_EQ(e->TexteIndicatif, "Rechercher dans les lignes affichées (Ctrl + F)");
  EXPECT_EQ(e->MinSearchLength, 1);
  EXPECT_FALSE(e->AcceptDropDown);
  EXPECT_TRUE(e->AlwaysShowButton);
  EXPECT_EQ(e->MaxResults, Grille()->RowCount());
  EXPECT_TRUE(e->OnSearchDone);
  ASSERT_EQ(e->Candidats.size(), 5u);
  // Each candidate's object decodes to its grid row, which is how a result chosen in the edit
  // leads back to the list.
  for (size_t i = 0; i < e->Candidats.size(); ++i)
    EXPECT_EQ(TVnCustomSkinListe::LigneObjetRecherche(e->Candidats[i].second), static_cast<int32_t>(i) + 1) << i;
  EXPECT_NE(std::find(Arbre->Appels.begin(), Arbre->Appels.end(), "DeployerTout"), Arbre->Appels.end()) << "groups expanded";

  const TRect b = L->PanneauRecherche()->BoundsRect();
  EXPECT_EQ(b.Top, 0);
  EXPECT_EQ(b.Right, L->AscenseurV()->BoundsRect().Right);
  EXPECT_GT(b.Width(), 0);
  EXPECT_LE(b.Width(), L->GetWidth());
  EXPECT_TRUE(e->Focused());

  // The bar's commands wait; the delete button keeps working.
  EXPECT_FALSE(Active(bRecherche));
  EXPECT_FALSE(Active(bCle));
  EXPECT_TRUE(Active(bPoubelle));

  // Still placed after a layout of the panel.
  L->SetBounds(0, 0, 350, 300);
  L->Reorganiser();
  EXPECT_EQ(L->PanneauRecherche()->BoundsRect().Right, L->AscenseurV()->BoundsRect().Right);

  L->FermerRecherche(true);
  EXPECT_FALSE(L->EstRechercheActive());
  EXPECT_TRUE(Active(bRecherche));
  EXPECT_TRUE(Active(bCle));
  EXPECT_FALSE(e->OnSearchDone) << "detached while closed";
}

TEST_F(RechercheListeEdit, LaFrappeFiltreLesLignesEtLaFermetureLesRend)
{
  Ouvrir();
  Edit()->Taper("Ferry");
  EXPECT_EQ(LignesVisibles(), (std::set<int32_t>{1, 2, 3}));
  L->FermerRecherche(false);
  EXPECT_EQ(LignesVisibles(), (std::set<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(L->LignesFiltrees().Count(), 0);
}

TEST_F(RechercheListeEdit, LaRechercheDuTexteVideDeLOuvertureGardeLaSelection)
{
  ASSERT_TRUE(L->SelectionnerLigne(2));
  Ouvrir();
  // The edit's pause ends after the opening cleared its text: nothing to filter.
  Edit()->Rechercher();
  EXPECT_TRUE(L->EstLigneSelectionnee(2));
  EXPECT_EQ(L->LignesFiltrees().Count(), 0);
}

TEST_F(RechercheListeEdit, ListeDeTitresSeulsCtrlFSansEffet)
{
  L->SetInterfaceurListe(nullptr);
  L->SetRowCount(1);
  L->MettreAJourEtatBoutons();
  EXPECT_FALSE(Active(bRecherche));
  Touche('F', TShiftState{ssCtrl});
  EXPECT_FALSE(L->EstRechercheActive());
  L->OuvrirRecherche();
  EXPECT_FALSE(L->EstRechercheActive()) << "nothing to search";
}

TEST_F(RechercheListeEdit, CtrlFOuvreEtEchapFerme)
{
  Touche('F', TShiftState{});
  EXPECT_FALSE(L->EstRechercheActive()) << "F alone";
  Touche('F', TShiftState{ssCtrl});
  EXPECT_TRUE(L->EstRechercheActive());
  Touche(VK_ESCAPE, TShiftState{});
  EXPECT_FALSE(L->EstRechercheActive());
  // Without the search button Ctrl+F does nothing.
  L->SetAvecBoutonRecherche(false);
  Touche('F', TShiftState{ssCtrl});
  EXPECT_FALSE(L->EstRechercheActive());
}

TEST_F(RechercheListeEdit, EchapApresUnClicNeRendRienEtMontreLaSelection)
{
  ASSERT_TRUE(L->SelectionnerLigne(2));
  Ouvrir();
  // The text o keeps row 4 visible, and the filter has emptied the selection, so the row picked
  // next is a new choice that closing must respect.
  Edit()->Taper("o");
  EXPECT_EQ(L->NombreLignesSelectionnees(), 0);
  ASSERT_TRUE(L->SelectionnerLigne(4));
  Touche(VK_ESCAPE, TShiftState{});
  EXPECT_FALSE(L->EstRechercheActive());
  EXPECT_FALSE(L->EstLigneSelectionnee(2));
  EXPECT_TRUE(L->EstLigneSelectionnee(4));

  // Nothing chosen meanwhile: the former selection comes back, even a row the filter hid.
  Ouvrir();
  Edit()->Taper("Ferry");
  EXPECT_EQ(Grille()->GetRowHeights(4), 0);
  Touche(VK_ESCAPE, TShiftState{});
  EXPECT_TRUE(L->EstLigneSelectionnee(4));
  EXPECT_EQ(L->NombreLignesSelectionnees(), 1);
}

TEST_F(RechercheListeEdit, EchapMontreLaLigneChoisiePendantLaRecherche)
{
  // Two rows high: row 5 is out of sight once the filter is gone.
  L->SetBounds(0, 0, 400, 2 * Grille()->DefaultRowHeight() + Grille()->GetHauteurTitre() + 4);
  L->Reorganiser();
  Ouvrir();
  // Rows 4 and 5 alone keep a height, and both fit, so the top row stays 1 without scrolling. Once
  // rows 1 to 3 are back, row 5 is below the view unless closing scrolls to it.
  Edit()->Taper("Sud");
  ASSERT_TRUE(L->SelectionnerLigne(5));
  ASSERT_EQ(Grille()->TopRow(), 1);
  Touche(VK_ESCAPE, TShiftState{});
  EXPECT_GT(Grille()->TopRow(), 1);
  EXPECT_LE(Grille()->TopRow(), 5);
}

TEST_F(RechercheListeEdit, TableDesDeclencheursDeFermeture)
{
  struct Cas
  {
    const char* Nom;
    std::string Texte;  // typed before the trigger
    std::function<void()> Declencher;
    // Fermee: the trigger closes the search. Restauree: row 2, selected before the opening, is
    // selected again afterwards.
    bool Fermee, Restauree;
  };
  const auto Echap = [this] {
    char16_t k = u'\x1B';
    Edit()->OnKeyPress(Edit(), k);
  };
  const auto Bouton = [this] { Edit()->OnButtonUp(Edit()); };
  const auto Sortie = [this] { Edit()->OnKillFocus(Edit()); };
  const auto Appui = [this] { (void)L->FermerRechercheVide(); };
  // Returns a trigger bound to one kind of table notice; g is captured by value because the
  // returned lambda outlives this call.
  const auto Genre = [this](uint8_t g) { return [this, g] { Arbre->SurModification(std::span<const uint32_t>(), 0, g); }; };
  // Kinds 0, 2 and 3 close the search without giving back the selection; kind 1 leaves it open.
  // Losing the focus or pressing a cell closes it when the text is empty and not otherwise.
  const Cas LCas[] = {
    {"Echap dans l'edit", "o", Echap, true, true},
    {"bouton de l'edit", "o", Bouton, true, true},
    {"perte du focus, texte vide", "", Sortie, true, true},
    {"perte du focus avec un texte", "o", Sortie, false, false},
    {"appui sur une cellule, texte vide", "", Appui, true, true},
    {"appui sur une cellule avec un texte", "o", Appui, false, false},
    {"table reinitialisee", "o", Genre(0), true, false},
    {"lignes modifiees", "o", Genre(1), false, false},
    {"structure changee", "o", Genre(2), true, false},
    {"lignes ajoutees ou retirees", "o", Genre(3), true, false},
  };
  for (const Cas& c : LCas) {
    L->ViderSelection();
    ASSERT_TRUE(L->SelectionnerLigne(2));
    Ouvrir();
    Edit()->Taper(c.Texte);
    // An empty text does not filter and leaves row 2 selected, so the selection is emptied here:
    // row 2 found selected later can only come from the closing.
    L->ViderSelection();
    c.Declencher();
    EXPECT_EQ(!L->EstRechercheActive(), c.Fermee) << c.Nom;
    EXPECT_EQ(L->EstLigneSelectionnee(2), c.Restauree) << c.Nom;
    // Closes the cases whose trigger leaves the search open, so that the next Ouvrir starts a new
    // one.
    L->FermerRecherche(false);
  }
}

TEST_F(RechercheListeEdit, NiRepliNiCreationTantQueLaRechercheEstAffichee)
{
  Ouvrir();
  // Opening has itself logged DeployerTout; the log is cleared so that only later calls count.
  Arbre->Appels.clear();
  Grille()->DeployerTout(false);
  EXPECT_TRUE(Arbre->Appels.empty()) << "the rows searched stay expanded";
  EXPECT_FALSE(L->RequeteCreation(TListCoord::Create(0, 1)));
  L->FermerRecherche(false);
  Grille()->DeployerTout(false);
  EXPECT_FALSE(Arbre->Appels.empty());
}

TEST_F(RechercheListeEdit, UnAppuiSurUneCelluleTexteVideNeVaPasPlusLoin)
{
  Ouvrir();
  const TRect r = Grille()->CellRect(0, 4);
  Grille()->MouseDown(mbLeft, TShiftState{}, r.Left + 2, r.Top + 2);
  Grille()->MouseUp(mbLeft, TShiftState{}, r.Left + 2, r.Top + 2);
  EXPECT_FALSE(L->EstRechercheActive());
  EXPECT_FALSE(L->EstLigneSelectionnee(4)) << "the press only closed the search";
}

TEST_F(RechercheListeEdit, ChangementDeTailleSansTableFermeEtRendSiLesLignesRestent)
{
  L->SetInterfaceurListe(nullptr);
  for (const bool LMemesLignes : {true, false}) {
    L->ViderSelection();
    ASSERT_TRUE(L->SelectionnerLigne(2));
    Ouvrir();
    Edit()->Taper("o");
    // Same row count: the search closes and row 2 comes back. One row more: it closes too, but row
    // 2 is not selected again.
    Grille()->ChangerTaille(Grille()->ColCount(), Grille()->RowCount() + (LMemesLignes ? 0 : 1), false);
    EXPECT_FALSE(L->EstRechercheActive()) << LMemesLignes;
    EXPECT_EQ(L->EstLigneSelectionnee(2), LMemesLignes);
  }
}

// Without a display table a sort leaves the rows to the screen: the search collects them again.
TEST_F(RechercheListeEdit, UnTriSansTableRelanceLaRecherche)
{
  L->SetInterfaceurListe(nullptr);
  L->SetNombreTris(1);
  Ouvrir();
  Edit()->Taper("o");
  // Emptied so that candidates found after the sort can only come from a new collection.
  Edit()->Candidats.clear();
  L->TrierSurCurseur(L->GetCurseurTri(1), 1, -1);
  EXPECT_TRUE(L->EstRechercheActive());
  EXPECT_FALSE(Edit()->Candidats.empty());
  EXPECT_EQ(Edit()->GetTexte(), "o");
}

TEST_F(RechercheListeEdit, RelancerGardeLeTexteEtLeCurseurEtCherchePareil)
{
  Ouvrir();
  Edit()->Taper("Sud");
  Edit()->SetCurseur(1);
  // The edit still holds the old text of row 5 at this point, until RelancerRecherche loads the
  // candidates again.
  Textes->Textes[Articles[4]] = "Sud Ouest";
  L->RelancerRecherche();
  EXPECT_EQ(Edit()->GetTexte(), "Sud");
  EXPECT_EQ(Edit()->GetCurseur(), 1);
  ASSERT_EQ(Edit()->Candidats.size(), 5u);
  EXPECT_NE(Edit()->Candidats[4].first.find("Sud Ouest"), std::string::npos);
  EXPECT_FALSE(L->MiseAJourEnCours());
  // The edit's search of the text put back hides the same rows again.
  Edit()->Rechercher();
  EXPECT_EQ(LignesVisibles(), (std::set<int32_t>{4, 5}));
}

TEST_F(RechercheListeEdit, LaLigneChoisieDevientLaSeuleSelectionneeEnHaut)
{
  // Two rows high: the chosen row can come to the top.
  L->SetBounds(0, 0, 400, 2 * Grille()->DefaultRowHeight() + Grille()->GetHauteurTitre() + 4);
  L->Reorganiser();
  Ouvrir();
  // Stands for a pick among the results: the edit exposes the object of grid row 4, then raises
  // its event.
  Edit()->Choisi = TVnCustomSkinListe::ObjetLigneRecherche(4);
  Edit()->OnItemSelected(Edit());
  EXPECT_EQ(Grille()->TopRow(), 4);
  EXPECT_TRUE(L->EstLigneSelectionnee(4));
  EXPECT_EQ(L->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(Grille()->GetCurrent().Y, 4);
  // The choice cleared: nothing moves.
  Edit()->Choisi = nullptr;
  Edit()->OnItemSelected(Edit());
  EXPECT_TRUE(L->EstLigneSelectionnee(4));
}

TEST_F(RechercheListeTest, LExportChronometreEtMasqueLeSablier)
{
  L->SetDebutFiltrage(TickMonotoneMs() - 10 * TVnCustomSkinListe::DelaiSablierMs);
  L->AfficherSablier(0, 10, 1);
  ASSERT_NE(L->Sablier(), nullptr);
  ASSERT_TRUE(L->Sablier()->GetVisible());
  // A fresh collection starts its own clock (too short to show) and hides the countdown at its end.
  (void)Grille()->ExporterTexteDelimite(TVarneListe::TParametresExport{});
  EXPECT_FALSE(L->Sablier()->GetVisible());
}
}  // namespace
