/*
 * Drives a list panel on a headless form and checks what it builds, what it passes on from its
 * grid, and when it lays out its children or holds that work back. The fixture gives each test a
 * new 400 by 300 panel without columns; tests that need cells call Colonnes first and then Lier,
 * because Lier fills the display table from the grid's row count. Small listeners write the events
 * they receive as strings, so one vector comparison checks both which events came and their order.
 * The Dispositions counter rises only for layouts run outside an update bracket, and several tests
 * compare it before and after an action.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

// ---- Construction, children, binding -----------------------------------------------------------

using SkinListePanneau = SkinListePanneauEssai;

// A virtual call made from a base constructor does not reach an override. The cast to
// TGrillePanneauEssai therefore also checks that the grid is made once the panel has its final
// type, through its own CreerGrille.
TEST_F(SkinListePanneau, LaConstructionFaitLesEnfantsDuPanneauAvecLaGrilleLaPlusDerivee)
{
  ASSERT_NE(dynamic_cast<TGrillePanneauEssai*>(Grille()), nullptr);
  EXPECT_EQ(Grille()->GetName(), "Liste");
  EXPECT_EQ(Grille()->GetParent(), L);
  EXPECT_EQ(Grille()->PanneauGrille(), static_cast<IPanneauGrille*>(L));
  EXPECT_EQ(Grille()->GetPanneau(), L);
  ASSERT_NE(L->AscenseurV(), nullptr);
  ASSERT_NE(L->AscenseurH(), nullptr);
  EXPECT_EQ(L->AscenseurV()->GetParent(), L);
  EXPECT_EQ(L->AscenseurH()->GetParent(), L);
  EXPECT_EQ(L->LibelleExtraction()->Label(), L->AscenseurH()->LabelExtraction());
  EXPECT_EQ(L->LibelleSelection()->Label(), L->AscenseurH()->LabelSelection());
  EXPECT_FALSE(L->ZoneLibre()->GetVisible());
  EXPECT_TRUE(L->GetAvecBoutonExportCSV());
  EXPECT_FALSE(L->GetAvecBouton(bRecherche));
  EXPECT_FALSE(L->MiseAJourEnCours());
  EXPECT_EQ(L->GetScrollBars(), ssBoth);
  EXPECT_TRUE(L->GetShowHint());
  EXPECT_TRUE(L->GetVisuTableAffModale());
  // Each bar panel is two pixels thicker than the system scroll bar at 96 dpi. The expected size
  // is computed from the metric, so it holds whatever thickness the platform reports.
  EXPECT_EQ(L->LargeurAscenseurV(), GetSystemMetricsForDpi(SM_CXVSCROLL, 96) + 2);
  EXPECT_EQ(L->HauteurAscenseurH(), GetSystemMetricsForDpi(SM_CYHSCROLL, 96) + 2);
  EXPECT_EQ(Grille()->GetCouleurCreation(), TColor(0xFFFFFF));
  EXPECT_EQ(Grille()->GetTailleLignes(), 1);
  EXPECT_EQ(L->DefaultRowHeight(), 22);
}

TEST_F(SkinListePanneau, LesTroisTaillesDeLignesDonnent18_22Et26A96Dpi)
{
  // Size 3 gives the same 26 pixels as size 2: values past the third size stay at the largest
  // height. The title and group heights stay at 30 and 18 for all four.
  const int32_t LAttendues[] = {18, 22, 26, 26};
  for (uint8_t t = 0; t < 4; ++t) {
    L->SetTailleLignes(t);
    EXPECT_EQ(L->DefaultRowHeight(), LAttendues[t]) << int(t);
    EXPECT_EQ(Grille()->GetHauteurTitre(), 30);
    EXPECT_EQ(Grille()->GetHauteurGroupe(), 18);
  }
}

TEST_F(SkinListePanneau, LesMenusSontFaitsAuPremierUsageEtLeModeleSAppuieSurLeMenuDeLaListe)
{
  // This must come before GetPopupListe, which makes the menu. Reading GetPopupMenu alone makes
  // nothing and returns null until then, and later calls give back the same object.
  EXPECT_EQ(L->GetPopupMenu(), nullptr);
  TVnPopupMenu* LMenu = L->GetPopupListe();
  ASSERT_NE(LMenu, nullptr);
  EXPECT_EQ(L->GetPopupListe(), LMenu);
  EXPECT_EQ(L->GetPopupMenu(), static_cast<TPopupMenu*>(LMenu));
  TMenuContextuel* LModele = L->GetMenuContextuel();
  ASSERT_NE(LModele, nullptr);
  EXPECT_EQ(L->GetMenuContextuel(), LModele);
}

TEST_F(SkinListePanneau, LesCurseursDeTriNeConnaissentQueLesIndex1Et2)
{
  Colonnes(3, 60, 4);
  // A name set on an index other than 1 or 2 is dropped without error: the getters for 0 and 3
  // still answer with null and an empty name.
  L->SetNomColonneTri(3, "C2");
  EXPECT_EQ(L->GetCurseurTri(3), nullptr);
  EXPECT_EQ(L->GetCurseurTri(0), nullptr);
  EXPECT_EQ(L->GetNomColonneTri(3), "");
  EXPECT_EQ(L->GetNomColonneTri(0), "");
  EXPECT_EQ(L->GetNomColonneTri(1), "");  // no cursor yet
  L->SetNomColonneTri(1, "C2");
  ASSERT_NE(L->GetCurseurTri(1), nullptr);
  EXPECT_EQ(L->GetCurseurTri(1)->NumeroTri(), 1);
  EXPECT_EQ(L->GetNomColonneTri(1), "C2");
  // Index 2 has a cursor although no column was named for it, so a cursor that exists does not
  // prove that a sort column was chosen.
  EXPECT_EQ(L->GetCurseurTri(2)->NumeroTri(), 2);
}

TEST_F(SkinListePanneau, UnBoutonAjouteVaDansSaBarreALaPositionDemandee)
{
  // The first argument picks the bar, true for the vertical one and false for the horizontal one.
  // Position -1 appends and 0 inserts in front, so B comes before A although it was added later.
  // Position 7 in a bar without buttons is accepted and puts C at index 0.
  TVnSkinListeBoutonImage* A = L->AjouterBouton(true, -1);
  TVnSkinListeBoutonImage* B = L->AjouterBouton(true, 0);
  TVnSkinListeBoutonImage* C = L->AjouterBouton(false, 7);
  EXPECT_EQ(A->GetOwner(), L);
  EXPECT_EQ(A->GetParent(), L->AscenseurV());
  EXPECT_EQ(C->GetParent(), L->AscenseurH());
  EXPECT_FALSE(A->GetTabStop());
  EXPECT_EQ(L->AscenseurV()->Boutons(), (std::vector<TVnFlatBoutonImage*>{B, A}));
  EXPECT_EQ(L->AscenseurH()->Boutons(), (std::vector<TVnFlatBoutonImage*>{C}));
}

// ---- Buttons ------------------------------------------------------------------------------------

TEST_F(SkinListePanneau, SansInterfaceLesLignesSontRowCountMoinsFixedRows)
{
  L->SetAvecBouton(bRecherche, true);
  struct Cas
  {
    int32_t Lignes, Fixes;
    bool Active;
  };
  // The button needs at least one data row: 4 rows with 2 fixed leave 2 and enable it, while 3
  // rows with 3 fixed leave 0 and disable it.
  const Cas LCas[] = {{1, 1, false}, {2, 1, true}, {3, 3, false}, {4, 2, true}};
  for (const Cas& c : LCas) {
    L->SetRowCount(c.Lignes);
    L->SetFixedRows(c.Fixes);
    L->MettreAJourEtatBoutons();
    EXPECT_EQ(L->GetBoutonInterne(bRecherche)->GetEnabled(), c.Active) << c.Lignes << " " << c.Fixes;
  }
}

TEST_F(SkinListePanneau, AvecUneTableLesLignesSontSesArticlesAffiches)
{
  Colonnes(2, 60, 4);
  L->SetAvecBouton(bRecherche, true);
  Lier();
  L->MettreAJourEtatBoutons();
  EXPECT_TRUE(L->GetBoutonInterne(bRecherche)->GetEnabled());
  // The table shows nothing though the grid still has rows.
  Garde = nullptr;
  // The new table is bound without a call to Remplir, so it shows no article, while the grid keeps
  // the 4 rows set by Colonnes. Counting grid rows would give 3 and enable the button; the
  // disabled button shows that the table's count wins once one is bound.
  Interfaceur = Creer<TInterfaceurDonneesEssai>();
  Garde = IPtr<IInterfaceurListe>(Interfaceur);
  L->SetInterfaceurListe(Garde);
  L->MettreAJourEtatBoutons();
  EXPECT_EQ(L->RowCount(), 4);
  EXPECT_FALSE(L->GetBoutonInterne(bRecherche)->GetEnabled());
}

TEST_F(SkinListePanneau, LesFlechesSuiventLaLigneSeuleSelectionneeEtLaLigneDeCreation)
{
  L->SetAvecBouton(bFlecheHaut, true);
  // The two arrows go together: asking for the up arrow also brings the down arrow.
  EXPECT_TRUE(L->GetAvecBouton(bFlecheBas));
  struct Cas
  {
    bool Creation;
    int32_t Fixes;
    std::vector<uint32_t> Selection;  // data rows from 1
    bool Haut, Bas;
  };
  // 5 rows in all.
  const Cas LCas[] = {
    {false, 1, {1}, false, true}, {false, 1, {2}, true, true},      {false, 1, {4}, true, false},
    {true, 2, {1}, false, true},  // r + 1 = 2 is not above 2
    {true, 2, {2}, true, true},   {true, 2, {3}, true, false},      {true, 1, {1}, true, true},
    {false, 1, {}, false, false}, {false, 1, {1, 2}, false, false},
  };
  for (const Cas& c : LCas) {
    L->SetRowCount(5);
    L->SetFixedRows(c.Fixes);
    L->SetKltOptions(c.Creation ? TKltOptions{AvecMultiSelec, AvecCreation} : TKltOptions{AvecMultiSelec});
    // The same grid serves all the cases. A row left over from the previous case would make the
    // selection count two and turn both arrows off.
    L->G()->ViderSelection();
    for (uint32_t r : c.Selection)
      L->G()->SelectionnerLignes({r});
    L->MettreAJourEtatBoutons();
    EXPECT_EQ(L->GetBoutonInterne(bFlecheHaut)->GetEnabled(), c.Haut) << c.Creation << " " << c.Fixes << " " << c.Selection.size();
    EXPECT_EQ(L->GetBoutonInterne(bFlecheBas)->GetEnabled(), c.Bas) << c.Creation << " " << c.Fixes << " " << c.Selection.size();
  }
}

TEST_F(SkinListePanneau, LeGestionnaireDesFlechesRemplaceLaRegleDuPanneau)
{
  struct Ecoute
  {
    void Etat(TObject*, bool& ABas, bool& AHaut)
    {
      // The event hands over the down flag before the up flag. No row is selected in this test, so
      // the panel's own rule would disable both arrows; an enabled down arrow can only come from
      // this handler.
      ABas = true;
      AHaut = false;
      ++Appels;
    }
    void Clic(TObject*, intptr_t ATag) { Tags.push_back(ATag); }
    int Appels = 0;
    std::vector<intptr_t> Tags;
  } E;
  L->SetAvecBouton(bFlecheHaut, true);
  L->SurUpdateEtatBoutonsFleches = TEvenementEtatBoutonsFleches(&E, &Ecoute::Etat);
  L->OnBoutonFlecheClick = TEvenementBoutonFleche(&E, &Ecoute::Clic);
  L->SetRowCount(5);
  L->MettreAJourEtatBoutons();
  EXPECT_TRUE(L->GetBoutonInterne(bFlecheBas)->GetEnabled());
  EXPECT_FALSE(L->GetBoutonInterne(bFlecheHaut)->GetEnabled());
  // The count is taken here because earlier calls have already raised the event; only the refresh
  // caused by the click should add to it.
  const int LAvant = E.Appels;
  L->ClicBoutonFleche(-1);
  EXPECT_EQ(E.Tags, std::vector<intptr_t>{-1});
  EXPECT_EQ(E.Appels, LAvant + 1);  // the buttons follow the move
}

// ---- The update bracket ---------------------------------------------------------------------------

TEST_F(SkinListePanneau, LeCrochetNeSEmboitePasEtLaPremiereFinRejoueUneFois)
{
  Colonnes(3, 60, 6);
  const int32_t LLargeurGrille = Grille()->GetWidth();
  ASSERT_TRUE(L->DebutMiseAJour());
  EXPECT_FALSE(L->DebutMiseAJour());
  EXPECT_TRUE(L->MiseAJourEnCours());
  EXPECT_TRUE(Grille()->MiseAJourGrilleOuverte());
  const int LAvant = L->Dispositions;
  // The panel shrinks to 200 pixels while the bracket is open, yet the grid keeps its old width
  // until the end. Code that reads child sizes inside a bracket sees the former layout.
  L->SetBounds(0, 0, 200, 300);  // the resize asks for a layout, held back
  L->SetAvecBouton(bCle, true);  // the vertical bar asks for its visibility, held back
  EXPECT_EQ(L->Dispositions, LAvant);
  EXPECT_EQ(Grille()->GetWidth(), LLargeurGrille);
  // Held-back work is kept as a set of flags, so asking twice for the same work leaves a single
  // flag to replay.
  EXPECT_EQ(L->TravauxDifferes(), TravailReorganiser | TravailVisibiliteAscenseurs);

  L->FinMiseAJour();  // the first end closes the bracket whatever the number of starts
  EXPECT_FALSE(L->MiseAJourEnCours());
  EXPECT_FALSE(Grille()->MiseAJourGrilleOuverte());
  EXPECT_EQ(L->TravauxDifferes(), 0);
  // Two kinds of work were waiting, yet the replay costs one counted layout. The counter ignores
  // layouts run while the bracket is open, so this rise also proves that the bracket is closed
  // before the replay starts.
  EXPECT_EQ(L->Dispositions, LAvant + 1);
  EXPECT_LT(Grille()->GetWidth(), 200);

  L->FinMiseAJour();  // nothing left to replay
  EXPECT_EQ(L->Dispositions, LAvant + 1);
  ASSERT_TRUE(L->DebutMiseAJour());  // a fresh bracket starts with nothing deferred
  EXPECT_EQ(L->TravauxDifferes(), 0);
  L->FinMiseAJour();
  EXPECT_EQ(L->Dispositions, LAvant + 1);
}

// ---- What the grid tells its panel ----------------------------------------------------------------

namespace
{
// Records the panel's events in the order they come. Reponse is the answer given by Requete and
// Deplacement, a refusal unless a test changes it. Creation and Deplacement leave no entry, so a
// test sees them only through the returned value.
struct Journal
{
  void Notifier(TObject* ASender) { Entrees.push_back("notifier"); }
  void Nombre(TObject*) { Entrees.push_back("avant"); }
  void Change(TObject*) { Entrees.push_back("apres"); }
  void Pre(TObject*, const TListCoord& A, const TListCoord& N)
  {
    Entrees.push_back("pre " + std::to_string(A.Y) + ">" + std::to_string(N.Y));
  }
  void Haut(TObject*) { Entrees.push_back("hautgauche"); }
  bool Requete(TObject*, const TListCoord& C)
  {
    Entrees.push_back("requete " + std::to_string(C.Y));
    return Reponse;
  }
  bool Creation(TObject*) { return true; }
  bool Deplacement(TObject*, int32_t, int32_t) { return Reponse; }
  bool Reponse = false;
  std::vector<std::string> Entrees;
};
}  // namespace

TEST_F(SkinListePanneau, LeNombreDeLignesEtLeHautGaucheDeLaGrilleArriventAuxEvenementsDuPanneau)
{
  Colonnes(3, 60, 40);
  Journal J;
  L->OnRowCountChanging = TNotifyEvent(&J, &Journal::Nombre);
  L->OnRowCountChanged = TNotifyEvent(&J, &Journal::Change);
  L->OnPreTopLeftChanged = TEvenementPreTopLeftListe(&J, &Journal::Pre);
  L->OnTopLeftChanged = TNotifyEvent(&J, &Journal::Haut);
  L->SetRowCount(50);
  // The change of row count is announced once before and once after, with no top-left event, since
  // the first visible row does not move.
  EXPECT_EQ(J.Entrees, (std::vector<std::string>{"avant", "apres"}));
  J.Entrees.clear();
  const int LAvant = L->Dispositions;
  Grille()->SetTopRow(5);
  // The early event carries both the old and the new first row, here 1 and 5; row 0 is fixed and
  // does not scroll.
  EXPECT_EQ(J.Entrees, (std::vector<std::string>{"pre 1>5", "hautgauche"}));
  EXPECT_GT(L->Dispositions, LAvant);  // laid out before OnTopLeftChanged
}

TEST_F(SkinListePanneau, SansGestionnaireLesRequetesSontAccordeesEtLaCreationRefusee)
{
  const TListCoord c = TListCoord::Create(1, 2);
  EXPECT_TRUE(L->RequeteSelection(c));
  EXPECT_TRUE(L->RequeteModification(c));
  EXPECT_TRUE(L->RequeteSuppression(c));
  EXPECT_TRUE(L->RequeteDeplacement(c));
  EXPECT_TRUE(L->RequeteCreation(c));
  // Creation is the exception to the defaults: an absent handler means yes for the requests but no
  // for DoCreation, so a screen must connect SurCreation to allow new rows.
  EXPECT_FALSE(L->DoCreation());
  EXPECT_TRUE(L->DoTerminerCreation());
  EXPECT_TRUE(L->DoDragCreate(c, nullptr));
  EXPECT_EQ(L->DoDragTitle(1, 0), "");
  bool LAutorise = true;
  L->AutoriserChangerTailleColonne(1, LAutorise);
  EXPECT_TRUE(LAutorise);

  Journal J;
  L->SurRequeteSelection = TEvenementRequeteListe(&J, &Journal::Requete);
  L->SurRequeteCreation = TEvenementRequeteListe(&J, &Journal::Requete);
  L->SurCreation = TEvenementBooleenListe(&J, &Journal::Creation);
  EXPECT_FALSE(L->RequeteSelection(c));
  EXPECT_FALSE(L->RequeteCreation(c));
  EXPECT_TRUE(L->DoCreation());
  // One handler serves both requests, so the same text appears twice, with the row of c.
  // DoCreation adds nothing because Journal::Creation does not record.
  EXPECT_EQ(J.Entrees, (std::vector<std::string>{"requete 2", "requete 2"}));
}

TEST_F(SkinListePanneau, LeDeplacementDUneColonneSuitLesOptionsPuisLaColonneDeCochesPuisLeGestionnaire)
{
  Colonnes(4, 60, 4);
  Journal J;
  struct Cas
  {
    bool Deplacement, Coche, Gestionnaire, Reponse;
    int32_t Col, Dest;
    bool Autorise;
  };
  // The goColMoving option comes first: the last case is refused although the handler would agree.
  // With a check column, column 0 can neither move nor be a destination, while 2 to 3 is still
  // allowed. Without one, column 0 may move to 3 even though it is fixed. When a handler is
  // connected and the option is on, its answer decides.
  const Cas LCas[] = {
    {false, false, false, false, 2, 3, false}, {true, false, false, false, 2, 3, true}, {true, false, false, false, 0, 3, true},
    {true, true, false, false, 0, 3, false},   {true, true, false, false, 2, 0, false}, {true, true, false, false, 2, 3, true},
    {true, false, true, false, 2, 3, false},   {true, false, true, true, 2, 3, true},   {false, false, true, true, 2, 3, false},
  };
  for (const Cas& c : LCas) {
    TListOptions LOptions = L->GetOptions();
    if (c.Deplacement)
      LOptions.Inclure(goColMoving);
    else
      LOptions.Exclure(goColMoving);
    L->SetOptions(LOptions);
    L->G()->SetPremiereColonneCoche(c.Coche);
    J.Reponse = c.Reponse;
    // Cases without a handler assign an empty event, which removes the one left by an earlier
    // case.
    L->SurAutoriserDeplacementColonne =
      c.Gestionnaire ? TEvenementAutoriserDeplacementColonne(&J, &Journal::Deplacement) : TEvenementAutoriserDeplacementColonne();
    EXPECT_EQ(L->DoAutoriserDeplacementColonne(c.Col, c.Dest), c.Autorise) << c.Deplacement << c.Coche << c.Gestionnaire << c.Col;
  }
}

TEST_F(SkinListePanneau, UneLigneDeGroupementSansOcSelectionnableNeDemandeJamaisLaSelection)
{
  Colonnes(3, 60, 5);
  const std::vector<uint32_t> LNumeros = Lier();
  TypeInfoCumul LGroupement;
  LGroupement.Initialized = true;
  LGroupement.FLevel = 1;
  LGroupement.FLevelMax = 2;
  Interfaceur->Cumuls[LNumeros[0]] = LGroupement;
  Journal J;
  J.Reponse = true;
  L->SurRequeteSelection = TEvenementRequeteListe(&J, &Journal::Requete);
  // The handler is set to agree, yet the answer is no and the journal stays empty: for a grouping
  // row the panel decides from the ocSelectionnable option and does not raise the event. Grid row
  // 1 is the first article, hence LNumeros[0].
  EXPECT_FALSE(Grille()->EstSelectionnableRequete(TListCoord::Create(1, 1), true));
  EXPECT_TRUE(J.Entrees.empty());
  LGroupement.OptionsCumul.Inclure(ocSelectionnable);
  Interfaceur->Cumuls[LNumeros[0]] = LGroupement;
  EXPECT_TRUE(Grille()->EstSelectionnableRequete(TListCoord::Create(1, 1), true));
  // With the option the row is granted, still without asking the handler. A screen cannot veto a
  // grouping row through SurRequeteSelection.
  EXPECT_TRUE(J.Entrees.empty());
  // A plain row asks.
  EXPECT_TRUE(Grille()->EstSelectionnableRequete(TListCoord::Create(1, 2), true));
  EXPECT_EQ(J.Entrees, std::vector<std::string>{"requete 2"});
}

TEST_F(SkinListePanneau, LesCaptionsAutomatiquesEcriventLeNombreAvecLeSeparateurDesMilliers)
{
  Colonnes(2, 60, 1235);
  struct Ecoute
  {
    void Infos(TObject*) { ++Appels; }
    int Appels = 0;
  } E;
  L->SurAfficherInfos = TNotifyEvent(&E, &Ecoute::Infos);
  L->AfficherInfos();
  // 1235 rows less the fixed one give 1234. The expected text comes from the same formatting
  // helper, so it does not depend on which separator is used; the next check makes sure that there
  // is one.
  EXPECT_EQ(L->LibelleExtraction()->GetCaption(), EntierAvecSeparateurMilliers(1234));
  EXPECT_NE(L->LibelleExtraction()->GetCaption(), "1234");
  EXPECT_EQ(E.Appels, 1);
  // Once automatic mode is off, AfficherInfos must leave the caption alone, or a text set by the
  // screen would be overwritten at the next refresh.
  L->LibelleExtraction()->SetAutomatique(false);
  L->LibelleExtraction()->SetCaption("Élèves");
  L->AfficherInfos();
  EXPECT_EQ(L->LibelleExtraction()->GetCaption(), "Élèves");
}

TEST_F(SkinListePanneau, LaSelectionNotifieeRepeintPuisPrevientEtRafraichitLesBoutons)
{
  Colonnes(2, 60, 5);
  struct Ecoute
  {
    void Infos(TObject*) { Entrees.push_back("infos"); }
    void Selection(TObject*) { Entrees.push_back("selection"); }
    std::vector<std::string> Entrees;
  } E;
  L->SurAfficherInfos = TNotifyEvent(&E, &Ecoute::Infos);
  L->SurSelection = TNotifyEvent(&E, &Ecoute::Selection);
  L->SetAvecBouton(bFlecheHaut, true);
  // This only fills the selection and raises nothing, so the events below come from
  // NotifierSelection alone. Row 2 of 4 data rows has a row above it, which is why the up arrow
  // ends up enabled without a direct call to refresh the buttons.
  L->G()->SelectionnerLignes({2});
  L->NotifierSelection();
  EXPECT_EQ(E.Entrees, (std::vector<std::string>{"infos", "selection"}));
  EXPECT_TRUE(L->GetBoutonInterne(bFlecheHaut)->GetEnabled());
}

TEST_F(SkinListePanneau, LeRapportDuDeveloppeurDitLesLignesBasEtLesColonnesDroite)
{
  Colonnes(3, 60, 5);
  L->SetCalculHauteursTitreDesactive(true);
  L->SetNombreFixedBottomRows(2);
  L->SetNombreFixedRightCols(1);
  // Column index 3 is C3, since C1 has index 0. The report numbers right columns from 1, so
  // FixedRightCol(0) appears there as 1 with the title C3.
  L->FixedRightCol(0)->SetInfoColonne(Grille()->InfoColonne(3));
  std::unique_ptr<TypeDicoDebug> LDico = L->GetInfosDebug({});
  ASSERT_TRUE(LDico);
  const std::string LInfos = LDico->GetItem(dgInfos);
  EXPECT_NE(LInfos.find(VnSkinListe_DebugHauteursTitreDesactive), std::string::npos);
  EXPECT_NE(LInfos.find("<div>2 FixedBottomRows</div>"), std::string::npos);
  EXPECT_NE(LInfos.find("NombreTris: 0"), std::string::npos);
  const std::string LColonnes = LDico->GetItem(dgInfosColonnes);
  EXPECT_NE(LColonnes.find("<tr><td>1</td><td>C3</td>"), std::string::npos) << LColonnes;
}

// ---- Shell file drags -----------------------------------------------------------------------------

TEST_F(SkinListePanneau, UnFichierGlisseVoileLaCelluleSousLePointeur)
{
  Colonnes(3, 60, 10);
  Lier();
  const std::string LChemin = (std::filesystem::temp_directory_path() / "vn_liste_depot.txt").string();
  std::ofstream(LChemin) << "x";
  const std::vector<std::string> LFichiers{LChemin};
  // Gives the centre of a cell in screen coordinates, the form in which the drag methods take the
  // pointer.
  auto Ecran = [&](int32_t ACol, int32_t ARow) {
    const TRect R = Grille()->CellRect(ACol, ARow, true);
    return Grille()->ClientToScreen(TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
  };
  struct Ecoute
  {
    void Rect(TObject*, const TPoint&, int32_t ACol, int32_t ARow, TRect& ARect)
    {
      Cellules.push_back(TListCoord::Create(ACol, ARow));
      if (Vide)
        ARect = TRect{};
    }
    std::vector<TListCoord> Cellules;
    bool Vide = false;
  } E;
  L->OnFileCustomDragListe = TEvenementFichierGlisseListe(&E, &Ecoute::Rect);
  int LEffet = 0;
  // Entering accepts the files but veils nothing yet; the cell is marked only by a later DragOver.
  // The test stops here if the drag is refused, since the file list is passed to DragEnter alone
  // and the moves that follow depend on it.
  ASSERT_EQ(L->DragEnter(&LFichiers, {}, Ecran(1, 3), LEffet), DepotAccepte);
  EXPECT_TRUE(L->RectFichierSurvole().IsEmpty());
  (void)L->DragOver({}, Ecran(1, 3), LEffet);
  EXPECT_EQ(L->RectFichierSurvole(), Grille()->CellRect(1, 3, true));
  EXPECT_EQ(E.Cellules.back(), TListCoord::Create(1, 3));
  EXPECT_TRUE(L->RectRetourGlisser().IsEmpty());  // no veil over the whole panel

  // The creation row: the whole row up to the cells' end.
  L->SetFixedRows(2);
  L->SetKltOptions(TKltOptions{AvecMultiSelec, AvecCreation});
  L->Reorganiser();
  // The expected width below is read from the grid's paint structure, so the grid is painted again
  // after the fixed rows and the layout have changed.
  Grille()->PeindreImage();
  (void)L->DragOver({}, Ecran(2, 1), LEffet);
  const TListKltDrawInfo& LAxes = Grille()->StructPaint().FDrawInfo;
  const TRect LCreation = Grille()->CellRect(2, 1, true);
  // With two fixed rows, row 1 is the creation row. The pointer is over column 2, but the veil
  // starts at 0 and stops at the end of the cells or at the grid's width, whichever is smaller.
  EXPECT_EQ(L->RectFichierSurvole(), (TRect{0, LCreation.Top, std::min(LAxes.ListBoundaryX, LAxes.ListWidth), LCreation.Bottom}));
  // A fixed row above the last one takes nothing.
  (void)L->DragOver({}, Ecran(1, 0), LEffet);
  EXPECT_TRUE(L->RectFichierSurvole().IsEmpty());
  // The screen's hook has the last word.
  E.Vide = true;
  (void)L->DragOver({}, Ecran(1, 4), LEffet);
  EXPECT_TRUE(L->RectFichierSurvole().IsEmpty());
  E.Vide = false;
  (void)L->DragOver({}, Ecran(1, 4), LEffet);
  EXPECT_FALSE(L->RectFichierSurvole().IsEmpty());
  (void)L->DragLeave();
  EXPECT_TRUE(L->RectFichierSurvole().IsEmpty());
  std::filesystem::remove(LChemin);
}

// ---- The grid's notices as the panel's events -------------------------------------------------------

namespace
{
// Records the grid's notices as the panel raises them. Panneau must be set before any event is
// connected, because each recorded entry is checked against it. Cellule only counts its calls,
// which keeps the cell drawing out of the ordered entries.
struct JournalGrille
{
  void Largeurs(TObject* ASender) { Noter("largeurs", ASender); }
  void Taille(TObject* ASender, int32_t ANumero) { Noter("taille " + std::to_string(ANumero), ASender); }
  void Hauteurs(TObject* ASender) { Noter("hauteurs", ASender); }
  void Colonne(TObject* ASender, int32_t ADe, int32_t AVers)
  {
    Noter("colonne " + std::to_string(ADe) + ">" + std::to_string(AVers), ASender);
  }
  void Suppression(TObject* ASender) { Noter("suppression", ASender); }
  void Modification(TObject* ASender) { Noter("modification", ASender); }
  void Sauver(TObject* ASender) { Noter("sauver", ASender); }
  bool Premier(TObject* ASender, const TListCoord& C)
  {
    Noter("premier " + std::to_string(C.Y), ASender);
    return false;
  }
  bool Avancer(TObject* ASender, const TListCoord&)
  {
    Noter("avancer", ASender);
    return false;
  }
  void Restaurer(TObject* ASender) { Noter("restaurer", ASender); }
  void Cellule(TObject* ASender, int32_t ACol, int32_t ARow, TRect&, TListKltDrawState) { ++Cellules; }
  void Noter(const std::string& AEntree, TObject* ASender)
  {
    Entrees.push_back(AEntree);
    // Screens connect to the panel, so the sender must be the panel and not the grid that noticed
    // the change. The entry's text is printed on failure to tell which event was wrong.
    EXPECT_EQ(ASender, Panneau) << AEntree;
  }
  TObject* Panneau = nullptr;
  std::vector<std::string> Entrees;
  int Cellules = 0;
};
}  // namespace

TEST_F(SkinListePanneau, LesChangementsDeColonnesEtDeLignesDeLaGrilleArriventAuxEvenementsDuPanneau)
{
  Colonnes(4, 60, 6);
  JournalGrille J;
  J.Panneau = L;
  L->OnColWidthsChanged = TNotifyEvent(&J, &JournalGrille::Largeurs);
  L->SurTailleColonneChangee = TEvenementNumeroListe(&J, &JournalGrille::Taille);
  L->OnRowHeightsChanged = TNotifyEvent(&J, &JournalGrille::Hauteurs);
  L->OnColumnMoved = TEvenementDeplacementListe(&J, &JournalGrille::Colonne);
  L->SurSuppression = TNotifyEvent(&J, &JournalGrille::Suppression);
  L->SurModification = TNotifyEvent(&J, &JournalGrille::Modification);

  Grille()->SetColWidths(1, 90);  // the shown column 1 is C2
  // The event for one column numbers it from 1, so index 1 is reported as 2, and it comes before
  // the general notice that widths changed.
  EXPECT_EQ(J.Entrees, (std::vector<std::string>{"taille 2", "largeurs"}));
  J.Entrees.clear();
  int LAvant = L->Dispositions;
  Grille()->SetRowHeights(2, 40);
  EXPECT_EQ(J.Entrees, std::vector<std::string>{"hauteurs"});
  EXPECT_GT(L->Dispositions, LAvant);
  J.Entrees.clear();
  LAvant = L->Dispositions;
  Grille()->AppliquerConfigurationColonnes({{"C1", true}, {"C3", true}, {"C2", true}, {"C4", true}});
  // C3 goes from index 2 to index 1. Applying a configuration may raise other notices too, so the
  // test looks for this entry instead of comparing the whole list.
  EXPECT_NE(std::find(J.Entrees.begin(), J.Entrees.end(), "colonne 2>1"), J.Entrees.end());
  EXPECT_GT(L->Dispositions, LAvant);
  J.Entrees.clear();
  Grille()->SurSuppression();
  Grille()->SurModification();
  EXPECT_EQ(J.Entrees, (std::vector<std::string>{"suppression", "modification"}));
}

TEST_F(SkinListePanneau, LaPeintureSuitLesLignesParLesEvenementsDuPanneauEtDessineChaqueCellule)
{
  Colonnes(3, 60, 4);
  JournalGrille J;
  J.Panneau = L;
  L->SurSauverPointeurs = TNotifyEvent(&J, &JournalGrille::Sauver);
  L->SurAccederAuPremier = TEvenementRequeteListe(&J, &JournalGrille::Premier);
  L->SurAvancer = TEvenementRequeteListe(&J, &JournalGrille::Avancer);
  L->SurRestaurerPointeurs = TNotifyEvent(&J, &JournalGrille::Restaurer);
  L->OnDrawCell = TEvenementDessinCelluleListe(&J, &JournalGrille::Cellule);
  Grille()->PeindreImage();
  // Four rows with one fixed leave three data rows: one access to the first, at row 1, then two
  // advances, all between saving and restoring the pointers. The handlers return false, and
  // painting still goes through every row.
  EXPECT_EQ(J.Entrees, (std::vector<std::string>{"sauver", "premier 1", "avancer", "avancer", "restaurer"}));
  // The count includes the fixed row and the fixed column: 4 rows by 3 columns, 12 calls.
  EXPECT_EQ(J.Cellules, 4 * 3);
}

TEST_F(SkinListePanneau, LeBoutonDuDeveloppeurSuitLOptionAChaqueLiaison)
{
  Colonnes(2, 60, 4);
  bool LEspion = true;
  std::optional<TInscriptionService<ISourceOptionsDeveloppeur>> LSource;
  // The source is given the address of LEspion, so changing the variable changes the option
  // without registering again. The panel reads it when a table is bound, which is why each change
  // is followed by a new Lier.
  LSource.emplace(Creer<TSourceOptionsDeveloppeur>(nullptr, &LEspion));
  Lier();
  EXPECT_TRUE(L->GetAvecBouton(bVisuTableAff));
  LEspion = false;
  Lier();
  EXPECT_FALSE(L->GetAvecBouton(bVisuTableAff));
  LEspion = true;
  L->SetInterfaceurListe(nullptr);  // unbinding leaves the button as it is
  EXPECT_FALSE(L->GetAvecBouton(bVisuTableAff));
  EXPECT_FALSE(L->GetInterfaceurListe());
  LSource.reset();
}

TEST_F(SkinListePanneau, LaMoletteDuPanneauFaitDefilerLaGrille)
{
  Colonnes(3, 60, 100);
  ASSERT_EQ(Grille()->TopRow(), 1);
  // 120 is one notch of the wheel, and a negative value scrolls down. One notch moves the grid by
  // one row, and the panel reports the message as handled.
  EXPECT_TRUE(L->DoMouseWheel({}, -120, TPoint{10, 10}));
  EXPECT_EQ(Grille()->TopRow(), 2);
  EXPECT_TRUE(L->DoMouseWheel({}, 120, TPoint{10, 10}));
  EXPECT_EQ(Grille()->TopRow(), 1);
}

TEST_F(SkinListePanneau, LesBarresDeDefilementSeLisentEtSEcriventSurLesDeuxPanneaux)
{
  const TScrollStyle LStyles[] = {ssNone, ssVertical, ssHorizontal, ssBoth};
  for (TScrollStyle s : LStyles) {
    L->SetScrollBars(s);
    EXPECT_EQ(L->GetScrollBars(), s) << int(s);
    // The style is not just stored and read back: each half of it must match the visibility of the
    // scroll bar in its own panel.
    EXPECT_EQ(L->AscenseurV()->ScrollBar()->GetVisible(), s == ssVertical || s == ssBoth);
    EXPECT_EQ(L->AscenseurH()->ScrollBar()->GetVisible(), s == ssHorizontal || s == ssBoth);
  }
}

TEST_F(SkinListePanneau, LeRapportAvecLeMenuPrepareEtDecritLeMenuDeLaListe)
{
  struct Ecoute
  {
    void Popup(TObject* ASender)
    {
      ++Appels;
      auto* LMenu = static_cast<TPopupMenu*>(ASender);
      // The handler empties the menu and builds it again, as a screen may do at each opening. The
      // item can therefore be in the report only if the report raised OnPopup before reading the
      // menu.
      LMenu->Items()->Clear();
      auto* LItem = Creer<TMenuItem>(LMenu);
      LItem->SetCaption("Copier");
      LMenu->Items()->Add(LItem);
    }
    int Appels = 0;
  } E;
  EXPECT_FALSE(L->GetInfosDebug({})->ContainsKey(dgInfosMenu));
  EXPECT_EQ(L->GetPopupMenu(), nullptr);  // not made by a report without the menu
  L->GetPopupListe()->OnPopup = TNotifyEvent(&E, &Ecoute::Popup);
  std::unique_ptr<TypeDicoDebug> LDico = L->GetInfosDebug({dgInfosMenu});
  EXPECT_EQ(E.Appels, 1);
  EXPECT_EQ(LDico->GetItem(dgInfosMenu), "<ul><li>Copier</li></ul>");
}

TEST_F(SkinListePanneau, UnChangementDeSkinDonneSonJeuDeCouleursALaGrille)
{
  TVnSkinData LSkin;
  const std::vector<TJeuxCouleurs> LJeux = ListeJeuxCouleurs();
  ASSERT_GE(LJeux.size(), 4u);
  LSkin.SetJeuCouleurs(LJeux[3]);
  // The grid must not already use the set about to be applied, or the check after the skin change
  // would prove nothing.
  ASSERT_FALSE(Grille()->GetJeuCouleurs() == LJeux[3]);
  L->SetVnSkinData(&LSkin);
  EXPECT_EQ(Grille()->GetJeuCouleurs(), LJeux[3]);
  // LSkin is a local variable and the panel, owned by the form, outlives it, so the panel is
  // detached before the test body ends.
  L->SetVnSkinData(nullptr);
}

TEST_F(SkinListePanneau, LaZoneLibreNeRedisposeQueSurUnVraiChangement)
{
  Colonnes(2, 60, 4);
  L->ZoneLibre()->SetCaption("Texte");
  // The count is read after the first caption, whose change may itself cause a layout. Setting the
  // same text again or hiding what is hidden must then add nothing.
  int LAvant = L->Dispositions;
  L->ZoneLibre()->SetCaption("Texte");
  L->ZoneLibre()->SetVisible(false);  // already hidden
  EXPECT_EQ(L->Dispositions, LAvant);
  L->ZoneLibre()->SetVisible(true);
  EXPECT_EQ(L->Dispositions, LAvant + 1);
  // A hidden panel keeps the text and lays out later.
  L->SetVisible(false);
  // Hiding the panel may cause a layout too, so the reference is taken again before the caption
  // changes.
  LAvant = L->Dispositions;
  L->ZoneLibre()->SetCaption("Autre");
  EXPECT_EQ(L->Dispositions, LAvant);
  EXPECT_EQ(L->ZoneLibre()->GetCaption(), "Autre");
}

TEST_F(SkinListePanneau, UneLigneBasParDefautSuitLaHauteurEtLeZoomDeLaGrille)
{
  Colonnes(2, 60, 4);
  L->SetNombreFixedBottomRows(1);
  EXPECT_EQ(L->GetFixedBottomRowHeight(0), L->DefaultRowHeight());
  L->SetTailleLignes(2);
  EXPECT_EQ(L->GetFixedBottomRowHeight(0), 26);
  Grille()->ChangerZoom(2);
  ASSERT_GT(Grille()->GetRatioZoomY(), 1.0);
  // A default bottom row follows the grid's unzoomed height and is then scaled and rounded: at a
  // ratio of 1.5, 26 would give 39. The zoom does not make the row lose its default state.
  EXPECT_EQ(L->GetFixedBottomRowHeight(0), static_cast<int32_t>(std::lround(26 * Grille()->GetRatioZoomY())));
  EXPECT_TRUE(L->FixedBottomRow(0)->GetDefaultRowHeight());
  // An explicit height replaces the default but is still an unzoomed value: at a ratio of 1.5, 30
  // would be shown as 45.
  L->FixedBottomRow(0)->SetRowHeight(30);
  EXPECT_EQ(L->GetFixedBottomRowHeight(0), static_cast<int32_t>(std::lround(30 * Grille()->GetRatioZoomY())));
}

namespace
{
// Records the name of each colour set passed to the hook. Both sets arrive by modifiable
// reference, so an override can adjust the colours; this one leaves them unchanged.
class TPanneauCouleursEssai : public TPanneauListeEssai
{
  VN_CLASSE(TPanneauCouleursEssai, TPanneauListeEssai)
public:
  using TPanneauListeEssai::TPanneauListeEssai;
  void AppliquerCouleursGrille(TJeuxCouleurs& ATitre, TJeuxCouleurs& ACellules) override { Jeux.push_back(ACellules.Nom); }
  std::vector<std::string> Jeux;
};
}  // namespace

TEST_F(SkinListePanneau, LeCrochetDesCouleursSuitChaqueJeuApplique)
{
  auto* P = Creer<TPanneauCouleursEssai>(FFiche);
  // The entry is there as soon as Creer returns, so the hook runs after the derived part, with its
  // Jeux vector, has been built. A call from the base constructor would not reach this override.
  ASSERT_EQ(P->Jeux.size(), 1u);  // the default set, at construction
  const TJeuxCouleurs LJeu = ListeJeuxCouleurs()[4];
  P->AppliquerJeuxCouleurs(LJeu);
  EXPECT_EQ(P->Jeux.back(), LJeu.Nom);
  EXPECT_EQ(P->Grille()->GetJeuCouleurs(), LJeu);
}

TEST_F(SkinListePanneau, LeDeploiementEtLeDepotPreviennentPuisRafraichissentLesBoutons)
{
  Colonnes(2, 60, 5);
  L->SetAvecBouton(bFlecheHaut, true);
  struct Ecoute
  {
    void Deploiement(TObject*, bool ADeployer) { Entrees.push_back(ADeployer ? "deployer" : "reduire"); }
    void Depot(TObject*, TDragControlVarne*, TDropTargetInfo, const TListCoord&, const TListCoord&) { Entrees.push_back("depot"); }
    std::vector<std::string> Entrees;
  } E;
  L->SurDeploiement = TEvenementDeploiementListe(&E, &Ecoute::Deploiement);
  L->G()->SelectionnerLignes({2});
  L->NotifierDeploiement(true);
  EXPECT_EQ(E.Entrees, std::vector<std::string>{"deployer"});
  EXPECT_TRUE(L->GetBoutonInterne(bFlecheHaut)->GetEnabled());  // refreshed after the event
  L->G()->ViderSelection();
  // The selection is now empty, so a refresh would disable the arrow. It stays enabled, which
  // shows that a drop without a handler does not even update the buttons; the same call with a
  // handler does.
  L->DoDropInfos(nullptr, TDropTargetInfo{}, TListCoord::Create(1, 1), TListCoord::Create(1, 2));  // no handler: nothing
  EXPECT_TRUE(L->GetBoutonInterne(bFlecheHaut)->GetEnabled());
  L->OnDropInfos = TEvenementDropInfos(&E, &Ecoute::Depot);
  L->DoDropInfos(nullptr, TDropTargetInfo{}, TListCoord::Create(1, 1), TListCoord::Create(1, 2));
  EXPECT_EQ(E.Entrees.back(), "depot");
  EXPECT_FALSE(L->GetBoutonInterne(bFlecheHaut)->GetEnabled());
}

// A list made while the switch is on keeps its CSV buttons hidden; one made after it is off
// shows them again.
TEST_F(SkinListePanneau, LesBoutonsCSVMasquesALaCreationLeRestent)
{
  for (bool LMasques : {true, false}) {
    SCOPED_TRACE(LMasques);
    const bool LAvant = AvecBoutonsCSVMasques();
    SetAvecBoutonsCSVMasques(LMasques);
    auto* LListe = Creer<TPanneauListeEssai>(nullptr);
    // The switch is global, so it is put back right after the list is made and before any check,
    // and a failure cannot change the lists of other tests. It also shows that the list remembers
    // the switch as it was at its creation.
    SetAvecBoutonsCSVMasques(LAvant);
    EXPECT_EQ(LListe->GetAvecBoutonExportCSV(), !LMasques);
    LListe->SetAvecBoutonExportCSV(true);
    LListe->SetAvecBoutonImportCSV(true);
    // Asking for the CSV buttons later does not bring them back on a list made with the switch on.
    // Other buttons, such as the one below, are not affected.
    EXPECT_EQ(LListe->GetAvecBoutonExportCSV(), !LMasques);
    EXPECT_EQ(LListe->GetAvecBoutonImportCSV(), !LMasques);
    LListe->SetAvecBouton(bRecherche, true);
    EXPECT_TRUE(LListe->GetAvecBouton(bRecherche));
    // The list was made without an owner, so nothing else will free it.
    LListe->Free();
  }
  EXPECT_FALSE(AvecBoutonsCSVMasques());
}
