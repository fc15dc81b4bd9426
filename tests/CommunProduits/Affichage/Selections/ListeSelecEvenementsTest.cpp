// The selection list's input on a list of the headless back end: where a click lands and who hears
// it, keys, hints and whether they show, type-ahead, grouping rows, the selection kind, captions,
// the context menu, and the scroll timer with the cell controls realised once the scroll stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/MenuContextuel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Selections/ControleParesseux.h"
#include "Plateforme/Fenetres/Messages.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "tests/CommunProduits/Affichage/Selections/ContenuSelecEssai.h"

namespace
{
// What the input asks of a content beyond the shared fixture.
class TContenuSaisieEssai : public TContenuSelecEssai
{
  VN_CLASSE(TContenuSaisieEssai, TContenuSelecEssai)
public:
  std::string GetHintCellule(TListeSelec*, int32_t AColonne, int32_t ALigne, bool& AForcer) override
  {
    Journal.push_back("GetHintCellule " + std::to_string(AColonne) + " " + std::to_string(ALigne));
    // Written on each call, so a value left in the caller's variable cannot pass for the content's
    // answer.
    AForcer = HintForce;
    return Hint;
  }
  bool GetOptionsAffichageCellule(TListeSelec*, int32_t, int32_t, TypeOptionsAffichageCellule& AOptions) override
  {
    // Only the HTML option is written; the other options keep what the list put there.
    AOptions.FAfficherEnHtml = EnHtml;
    return true;
  }
  void GetGenreSelection(TListeSelec*, int32_t AColonne, int32_t ALigne, uint8_t& AGenre) override
  {
    Journal.push_back("GetGenreSelection " + std::to_string(AColonne) + " " + std::to_string(ALigne));
    // The answer is the same for each cell, so a kind that stays ctkRow shows that the content was
    // not asked.
    AGenre = static_cast<uint8_t>(ctkCell);
  }
  int32_t GetRangInsertion(TListeSelec*, const std::string&) override { return RangInsertion; }
  void SurLigneTrouvee(TListeSelec*, int32_t ALigne) override { Journal.push_back("SurLigneTrouvee " + std::to_string(ALigne)); }
  bool EstLigneRecherchable(TListeSelec*, int32_t ALigne) override { return ALigne < Recherchables; }
  void SurToucheEnfoncee(TListeSelec*, uint16_t& ATouche, TShiftState) override
  {
    Journal.push_back("SurToucheEnfoncee " + std::to_string(ATouche));
    // Cleared only after the entry is written, so the journal holds the key received while the
    // caller sees 0.
    ATouche = 0;
  }
  bool GetLigneDeNumeroArticle(uint32_t ANumeroArticle, int32_t& ALigne) override
  {
    ALigne = static_cast<int32_t>(ANumeroArticle) - 10;
    return true;
  }
  std::string GetHintBoutonCumul(TListeSelec*, int32_t ALigne, TypeBoutonCumul) override { return "Groupe " + std::to_string(ALigne); }
  void SurClicBoutonCumul(TListeSelec*, int32_t ALigne, TypeBoutonCumul, const TRect&) override
  {
    Journal.push_back("SurClicBoutonCumul " + std::to_string(ALigne));
  }
  void SurDeploiement(TListeSelec*, int32_t, bool ADeploye) override
  {
    Journal.push_back(std::string("SurDeploiement ") + (ADeploye ? "1" : "0"));
    // GetNombreLignes reads this field, so the new count reaches the list only if it asks again
    // after the event.
    Nombre = ADeploye ? 9 : 3;
  }
  int32_t GetNombreLignes(TListeSelec*) override { return Nombre; }
  void ApresDefilement(TListeSelec*) override { Journal.emplace_back("ApresDefilement"); }

  std::string Hint;
  bool HintForce = false;
  bool EnHtml = false;
  // As the type-ahead case shows, -2 leaves the search to the list, -1 means no line, and a value
  // from 0 is the line the content chose.
  int32_t RangInsertion = -2;
  int32_t Recherchables = 1000;
};

// The handlers, as the list control calls them, and the line actions the keys start.
class TListeSelecSaisie : public TListeSelec
{
  VN_CLASSE(TListeSelecSaisie, TListeSelec)
public:
  using TListeSelec::GenreSelectionCellule;
  using TListeSelec::ListeChoixSurAccederHint;
  using TListeSelec::ListeChoixSurAfficherInfos;
  using TListeSelec::ListeChoixSurForcerHint;
  using TListeSelec::ListeChoixSurParseur;
  using TListeSelec::TListeSelec;
  std::vector<std::string> Actions;
  // Neither override calls the inherited action, so a key press leaves a trace here and deletes or
  // edits nothing.
  void SupprimerSelection() override { Actions.emplace_back("suppression"); }
  void BoutonCrayonClick(TObject*) override { Actions.emplace_back("crayon"); }
};

// A cell control that is ready once told so; what the list did with it is noted.
class TControleEssai : public TControleParesseuxBase
{
  VN_CLASSE(TControleEssai, TControleParesseuxBase)
public:
  void Initialiser(TVarneListe* AGrille, intptr_t AValeur, bool ADefilement) override
  {
    // The suffixes make the plain entry meaningful: a case that expects exactly "Initialiser 7"
    // also checks that a grid was given and that no scroll was under way.
    Journal.push_back("Initialiser " + std::to_string(AValeur) + (ADefilement ? " defilement" : "") + (AGrille ? "" : " sans grille"));
  }
  void SignalerDefilement(bool ADefilement) override { Journal.push_back(ADefilement ? "defilement" : "arret"); }
  bool EstPret() override { return Pret; }
  void Realiser() override { Journal.emplace_back("Realiser"); }
  bool Pret = false;
  std::vector<std::string> Journal;
};

// Builds lists around one content and feeds them input by calling the control's event handlers
// directly, so that no window message has to travel. ListeSaisie comes first in a case; Centre
// then turns a grid cell into a point and Presser clicks there.
class ListeSelecEvenementsTest : public ListeSelecContenuEssai
{
protected:
  // One title row; the creation line under it when asked.
  TListeSelecSaisie* ListeSaisie(const TypeOptionsListeSelec& AOptions)
  {
    auto* L = TListeSelec::CreateIntegree<TListeSelecSaisie>(FFiche, &FConteneur);
    L->SetParent(FFiche);
    L->SetAlign(alClient);
    // The title row and the columns are set before the content is attached, so the content is
    // loaded into a list that already has its layout.
    L->SetNombreLignesFixes(1);
    L->DefinirColonnes({0, 1}, {1, 1});
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
    // returns a pointer does not allow.
    EXPECT_TRUE(L->SetContenu(&FSaisie, AOptions));
    // Attaching the content writes entries too. They are dropped here so that a case compares only
    // what its own input causes.
    FSaisie.Journal.clear();
    FConteneur.Oublier();
    return L;
  }
  static TPoint Centre(TListeSelec* L, int32_t ACol, int32_t ARow)
  {
    const TRect R = L->ListeChoix()->CellRect(ACol, ARow);
    return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
  }
  static void Presser(TListeSelec* L, TMouseButton ABouton, TPoint P, TShiftState AShift = {})
  {
    L->ListeChoix()->OnMouseDown(L->ListeChoix(), ABouton, AShift, P.X, P.Y);
  }

  // The same content serves each list a case builds. Only the journal is emptied by ListeSaisie;
  // the other fields carry over to the next list until the case resets them.
  TContenuSaisieEssai FSaisie;
};

TEST_F(ListeSelecEvenementsTest, LeTestDuPointDonneLaLigneLeTitreEtLaColonneDuContenu)
{
  struct Cas
  {
    TypeOptionsListeSelec Options;
    int32_t Col, Row;
    int32_t Ligne, Titre, Colonne;
  };
  const Cas cCas[] = {
    {{}, 0, 0, -1, -1, 0},  // the title row
    {{}, 1, 3, 2, 0, 1},  // a data row
    {{cSelecAvecLigneNouveau}, 0, 0, -2, -1, 0},  // the title row above the creation line
    {{cSelecAvecLigneNouveau}, 1, 1, -1, 0, 1},  // the creation line counts as a data row
    {{cSelecAvecCheck}, 0, 2, 1, 0, -1},  // the check column
    {{cSelecAvecCheck}, 2, 2, 1, 0, 1},
  };
  for (const Cas& c : cCas) {
    SCOPED_TRACE(std::to_string(c.Col) + "," + std::to_string(c.Row));
    auto* L = ListeSaisie(c.Options);
    TListeSelec::TypeCelluleSouris LCellule;
    ASSERT_TRUE(L->GetCelluleSousSouris(Centre(L, c.Col, c.Row), LCellule));
    EXPECT_EQ(LCellule.Ligne, c.Ligne);
    EXPECT_EQ(LCellule.Titre, c.Titre);
    EXPECT_EQ(LCellule.Colonne, c.Colonne);
    // The list is freed before the next turn builds another one on the same form with the same
    // content.
    L->Free();
  }
  auto* L = ListeSaisie({});
  TListeSelec::TypeCelluleSouris LCellule;
  // A point outside the cells is refused by the return value, so LCellule must not be read after
  // it.
  EXPECT_FALSE(L->GetCelluleSousSouris(TPoint{-5, -5}, LCellule));
}

TEST_F(ListeSelecEvenementsTest, UnClicDroitSurUnTitreNAtteintPasLeProprietaireMaisLeContenu)
{
  auto* L = ListeSaisie({cSelecAvecLigneNouveau});
  std::vector<std::string> LClicsDroits;
  // The closure fills a local vector by reference, which is why the vector is emptied before each
  // press and the closure is removed before the last one.
  L->FSurClicDroit = [&](TListeSelec*, int32_t ALigne, int32_t AColonne, TPoint) {
    LClicsDroits.push_back(std::to_string(ALigne) + " " + std::to_string(AColonne));
  };
  struct Cas
  {
    TMouseButton Bouton;
    int32_t Col, Row;
    std::vector<std::string> ClicsDroits;
    std::vector<std::string> Contenu;
  };
  const Cas cCas[] = {
    {mbRight, 1, 0, {}, {"SurClicTitre -1 1"}},
    {mbRight, 0, 3, {"1 0"}, {}},
    {mbRight, 1, 1, {"-1 1"}, {}},  // the creation line
    {mbLeft, 0, 3, {}, {"SurClicCellule 1 0"}},
  };
  for (const Cas& c : cCas) {
    SCOPED_TRACE(std::to_string(c.Col) + "," + std::to_string(c.Row));
    LClicsDroits.clear();
    FSaisie.Journal.clear();
    Presser(L, c.Bouton, Centre(L, c.Col, c.Row));
    EXPECT_EQ(LClicsDroits, c.ClicsDroits);
    EXPECT_EQ(FSaisie.Entrees("SurClic"), c.Contenu);
  }
  // Without the closure a right click on a row is the content's.
  L->FSurClicDroit = {};
  FSaisie.Journal.clear();
  Presser(L, mbRight, Centre(L, 0, 3));
  EXPECT_EQ(FSaisie.Entrees("SurClic"), std::vector<std::string>{"SurClicCellule 1 0"});
}

TEST_F(ListeSelecEvenementsTest, SansSelectionColorieeUnClicSurUneLigneNeFaitQueDemanderAuContenu)
{
  auto* L = ListeSaisie({cSelecSansColorierSelection});
  Presser(L, mbLeft, Centre(L, 0, 2));
  EXPECT_EQ(FSaisie.Entrees("SurRequeteSelection"), std::vector<std::string>{"SurRequeteSelection 1 0"});
  FSaisie.Journal.clear();
  Presser(L, mbLeft, Centre(L, 0, 0));
  EXPECT_TRUE(FSaisie.Entrees("SurRequeteSelection").empty());
}

TEST_F(ListeSelecEvenementsTest, LeSurvolEtLaSortieVontAuxFiltresDuProprietaire)
{
  auto* L = ListeSaisie({});
  std::vector<std::string> LSurvols;
  // AHors is true for the title row as well as for a point beyond the grid; the column tells them
  // apart, 0 for the title cell and -1 outside.
  L->FFiltreSurvol = [&](TListeSelec*, int32_t ALigne, int32_t AColonne, bool AHors, TCursor& ACurseur) {
    LSurvols.push_back(std::to_string(ALigne) + " " + std::to_string(AColonne) + (AHors ? " hors" : ""));
    ACurseur = crHandPoint;
  };
  int LSorties = 0;
  L->FFiltreQuitte = [&](TListeSelec*) { ++LSorties; };
  for (TPoint P : {Centre(L, 1, 2), Centre(L, 0, 0), TPoint{-3, -3}})
    L->ListeChoix()->OnMouseMove(L->ListeChoix(), {}, P.X, P.Y);
  EXPECT_EQ(LSurvols, (std::vector<std::string>{"1 1", "-1 0 hors", "-1 -1 hors"}));
  // The last move was outside the cells, so the filter's cursor is applied there too.
  EXPECT_EQ(L->ListeChoix()->GetCursor(), crHandPoint);
  L->ListeChoix()->OnMouseLeave(L->ListeChoix());
  EXPECT_EQ(LSorties, 1);
}

TEST_F(ListeSelecEvenementsTest, SupprEtF2LancentLesActionsPermisesPuisLaToucheVaAuContenu)
{
  struct Cas
  {
    TypeOptionsListeSelec Options;
    WPARAM Touche;
    std::vector<std::string> Actions;
  };
  // Delete acts with cSelecSupprSansInfoFantome and is held back by read-only; cSelecSupprPoubelle
  // alone does not start it. VK_F1 + 1 is the F2 key, which needs cSelecEditableCrayon. In each
  // row the content still receives the key, whether an action ran or not.
  const Cas cCas[] = {
    {{cSelecSupprSansInfoFantome}, VK_DELETE, {"suppression"}},
    {{cSelecSupprSansInfoFantome, cSelecLectureSeule}, VK_DELETE, {}},
    {{cSelecSupprPoubelle}, VK_DELETE, {}},
    {{cSelecEditableCrayon}, VK_F1 + 1, {"crayon"}},
    {{}, VK_F1 + 1, {}},
  };
  for (const Cas& c : cCas) {
    SCOPED_TRACE(std::to_string(c.Touche));
    auto* L = ListeSaisie(c.Options);
    // A copy, because the handler takes the key by reference and the content sets it to 0;
    // c.Touche is still needed for the expected entry.
    WPARAM LTouche = c.Touche;
    L->ListeChoix()->OnKeyDown(L->ListeChoix(), LTouche, {});
    EXPECT_EQ(L->Actions, c.Actions);
    EXPECT_EQ(FSaisie.Entrees("SurToucheEnfoncee"), std::vector<std::string>{"SurToucheEnfoncee " + std::to_string(c.Touche)});
    EXPECT_EQ(LTouche, 0u) << "the content may change the key";
    L->Free();
  }
}

TEST_F(ListeSelecEvenementsTest, UneBulleQuiTientDansLaColonneNeSAfficheQueForcee)
{
  auto* L = ListeSaisie({});
  // The width is fixed so that the cases do not depend on a default: "Court" has to fit in 120 and
  // eighty W have to overflow.
  L->SetLargeurColonne(0, 120, true);
  struct Cas
  {
    std::string Hint;
    bool Force;
    bool EnHtml;
    bool Affichee;
  };
  // Two things show a hint: the content forces it, or the text is wider than the column. HTML is
  // judged by its laid-out width, so the short bold text fits while the one formatted for 400 does
  // not. An empty hint shows nothing, even when forced.
  const Cas cCas[] = {
    {"Court", false, false, false},
    {"Court", true, false, true},
    {std::string(80, 'W'), false, false, true},
    {"<b>Court</b>", false, true, false},
    {FormaterTexteHTML("<b>Large</b>", 400), false, true, true},
    {FormaterTexteHTML("<b>Large</b>", 400), true, true, true},
    {"", true, false, false},
  };
  for (const Cas& c : cCas) {
    SCOPED_TRACE(c.Hint);
    FSaisie.Hint = c.Hint;
    FSaisie.HintForce = c.Force;
    FSaisie.EnHtml = c.EnHtml;
    int32_t LSup = 0;
    const std::string LBulle = L->ListeChoixSurAccederHint(L->ListeChoix(), 0, 2, L->GetNomColonne(0), LSup);
    EXPECT_EQ(LBulle.empty(), !c.Affichee);
    EXPECT_EQ(LSup, 0) << "an unmerged cell gives no width beyond its column";
  }
}

TEST_F(ListeSelecEvenementsTest, LaBulleDUneCelluleDemandeLaColonneDuContenuEtLaLigneEntiereSousLaCoche)
{
  auto* L = ListeSaisie({cSelecAvecCheck});
  FSaisie.Hint = std::string(80, 'W');
  int32_t LSup = 0;
  for (int32_t LCol : {0, 1, 2})
    (void)L->ListeChoixSurAccederHint(L->ListeChoix(), LCol, 3, "", LSup);
  EXPECT_EQ(FSaisie.Entrees("GetHintCellule"),
            (std::vector<std::string>{"GetHintCellule -1 2", "GetHintCellule 0 2", "GetHintCellule 1 2"}));
  // Forced hints are asked by column name, the line being the data row less one.
  FSaisie.Journal.clear();
  FSaisie.HintForce = true;
  EXPECT_TRUE(L->ListeChoixSurForcerHint(L->ListeChoix(), 4, L->GetNomColonne(1)));
  EXPECT_TRUE(L->ListeChoixSurForcerHint(L->ListeChoix(), 1, "Check"));
  // An unknown column name is answered without asking the content: the journal below holds two
  // entries for three calls.
  EXPECT_FALSE(L->ListeChoixSurForcerHint(L->ListeChoix(), 1, "Inconnue"));
  EXPECT_EQ(FSaisie.Entrees("GetHintCellule"), (std::vector<std::string>{"GetHintCellule 1 3", "GetHintCellule -1 0"}));
}

TEST_F(ListeSelecEvenementsTest, LaRechercheParOrdreOuParDebut)
{
  FSaisie.Textes = {"Alain", "Bernard", "Céline", "Denis", "Émile", "Zoé"};
  struct Cas
  {
    bool ParOrdre;
    int32_t Depart;
    int32_t Recherchables;
    std::string Tape;
    int32_t Ligne;
  };
  const Cas cCas[] = {
    {true, 0, 1000, "c", 2},    {true, 0, 1000, "CÉLINE", 2}, {true, 0, 1000, "zz", 5},  // sorts after every line: the last one
    {true, 0, 3, "zz", 2},  // the last line that may be searched
    {true, 3, 1000, "b", 3},  // from the starting line
    {false, 0, 1000, "den", 3}, {false, 0, 1000, "éM", 4},    {false, 0, 1000, "x", -1},
  };
  auto* L = ListeSaisie({});
  for (const Cas& c : cCas) {
    SCOPED_TRACE(c.Tape);
    L->FRechercheParOrdre = c.ParOrdre;
    L->FLigneDepartRecherche = c.Depart;
    FSaisie.Recherchables = c.Recherchables;
    EXPECT_EQ(L->RechercherLigne(c.Tape), c.Ligne);
  }
}

TEST_F(ListeSelecEvenementsTest, LaFrappeDonneLaLigneSuivanteOuRienSansParseur)
{
  FSaisie.Textes = {"Alain", "Bernard", "Céline", "Denis", "Émile", "Zoé"};
  {
    auto* L = ListeSaisie({cSelecSansParseur});
    EXPECT_EQ(L->ListeChoix()->SurParseur(L->ListeChoix(), "Denis"), -1);
    // Even a line chosen by the content is ignored when the list was built without type-ahead.
    FSaisie.RangInsertion = 2;
    EXPECT_EQ(L->ListeChoix()->SurParseur(L->ListeChoix(), "Denis"), -1);
    FSaisie.RangInsertion = -2;
    L->Free();
  }
  auto* L = ListeSaisie({});
  EXPECT_EQ(L->ListeChoixSurParseur(L->ListeChoix(), ""), -1);
  EXPECT_EQ(L->ListeChoixSurParseur(L->ListeChoix(), "zz"), 6) << "a plain list is given the data row";
  FSaisie.RangInsertion = 3;
  EXPECT_EQ(L->ListeChoixSurParseur(L->ListeChoix(), "zz"), 4) << "the content's own answer";
  FSaisie.RangInsertion = -1;
  // A refusal is passed on as it is; adding the title row to -1 would have given row 0.
  EXPECT_EQ(L->ListeChoixSurParseur(L->ListeChoix(), "zz"), -1);
  FSaisie.RangInsertion = -2;
  L->Free();
  auto* LCoches = ListeSaisie({cSelecAvecCheck});
  // With check boxes the result is the line itself, 2, without the title row added, and the
  // content is told which line was found.
  EXPECT_EQ(LCoches->ListeChoixSurParseur(LCoches->ListeChoix(), "Céline"), 2);
  EXPECT_EQ(FSaisie.Entrees("SurLigneTrouvee"), std::vector<std::string>{"SurLigneTrouvee 2"});
}

TEST_F(ListeSelecEvenementsTest, LaLigneZeroEstDemandeePourSonGenreDeSelectionPasLesTitres)
{
  auto* L = ListeSaisie({cSelecSelectionCellule});
  const int32_t LFixes = L->ListeChoix()->FixedRows();
  for (int32_t LRow : {0, LFixes, LFixes + 2}) {
    // Reset on each turn, so the title row's ctkRow is the untouched input and not a value left by
    // an earlier row.
    TypeCellSelectKind LGenre = ctkRow;
    L->ListeChoix()->OnSelectKind(L->ListeChoix(), 1, LRow, LGenre);
    EXPECT_EQ(LGenre, LRow < LFixes ? ctkRow : ctkCell) << LRow;
  }
  EXPECT_EQ(FSaisie.Entrees("GetGenreSelection"), (std::vector<std::string>{"GetGenreSelection 1 0", "GetGenreSelection 1 2"}));
}

TEST_F(ListeSelecEvenementsTest, LesBoutonsDesLignesDeGroupeEtLeDeploiement)
{
  FSaisie.Nombre = 6;
  auto* L = ListeSaisie({});
  // The control hands over an article number, which the content converts before it is asked for
  // the hint: 13 - 10 = 3.
  EXPECT_EQ(L->ListeChoix()->OnBoutonCumulHint(13, TypeBoutonCumul{}), "Groupe 3");
  L->ListeChoix()->OnBoutonCumulClick(L->ListeChoix(), 12, TypeBoutonCumul{}, TRect{});
  EXPECT_EQ(FSaisie.Entrees("SurClicBoutonCumul"), std::vector<std::string>{"SurClicBoutonCumul 2"});
  // The content drops its count from 6 to 3 during this call. The two checks below show that the
  // list asked again and resized its grid.
  L->ListeChoix()->SurDeploiement(L->ListeChoix(), false);
  EXPECT_EQ(FSaisie.Entrees("SurDeploiement"), std::vector<std::string>{"SurDeploiement 0"});
  EXPECT_EQ(L->GetNombreLignes(), 3);
  EXPECT_EQ(L->ListeChoix()->RowCount() - L->ListeChoix()->FixedRows(), 3);
}

TEST_F(ListeSelecEvenementsTest, LeLibelleDeSelectionDUneListeACochesCompteEtSeColore)
{
  // One checked and one half-checked line: both count, hence the "2" expected below.
  FSaisie.Initiaux = {{1, cEtatCoche}, {2, cEtatMixte}};
  auto* L = ListeSaisie({cSelecAvecCheck});
  TInfosLibelle* LLibelle = L->ListeChoix()->LibelleSelection();
  LLibelle->SetVisible(true);
  // Turned on beforehand so that the handler has something to undo: a caption it sets itself must
  // no longer be automatic.
  LLibelle->SetAutomatique(true);
  L->ListeChoixSurAfficherInfos(L->ListeChoix());
  EXPECT_FALSE(LLibelle->GetAutomatique());
  EXPECT_EQ(LLibelle->GetCaption(), "2");
  EXPECT_NE(LLibelle->GetFontColor(), clGray);
  // Nothing shown checked: grey.
  FSaisie.Initiaux.clear();
  // Clearing Initiaux changes nothing in a loaded list; the lines are reloaded and the display set
  // up again before the label is recomputed.
  ASSERT_TRUE(L->Actualiser(true));
  L->InitialiserAffichage();
  L->ListeChoixSurAfficherInfos(L->ListeChoix());
  EXPECT_EQ(LLibelle->GetCaption(), "0");
  EXPECT_EQ(LLibelle->GetFontColor(), clGray);
}

TEST_F(ListeSelecEvenementsTest, LesLibellesDuProprietaireEtDuContenu)
{
  auto* L = ListeSaisie({});
  TInfosLibelle* LExtraction = L->ListeChoix()->LibelleExtraction();
  L->SetLibelleExtraction([] { return std::string("12 élèves"); }, [] { return std::string("Extraits"); });
  EXPECT_TRUE(LExtraction->GetVisible());
  EXPECT_FALSE(LExtraction->GetAutomatique());
  EXPECT_EQ(LExtraction->GetHint(), "Extraits");
  // The free zone has its own function; setting it must not alter the extraction caption checked
  // below.
  L->FLibelleZoneLibre = [] { return std::string("Libre"); };
  L->ListeChoixSurAfficherInfos(L->ListeChoix());
  EXPECT_EQ(LExtraction->GetCaption(), "12 élèves");
  // A function without text leaves the caption automatic: the content's own provider then serves.
  L->SetLibelleExtraction([] { return std::string(); });
  EXPECT_TRUE(LExtraction->GetVisible());
  EXPECT_TRUE(LExtraction->GetAutomatique());
  FSaisie.LibelleExtraction = [] { return std::string("Du contenu"); };
  L->ListeChoixSurAfficherInfos(L->ListeChoix());
  EXPECT_EQ(LExtraction->GetCaption(), "Du contenu");
  EXPECT_FALSE(LExtraction->GetAutomatique());
  // An empty function hides the label, unlike the earlier one that returns an empty text and
  // leaves the label visible.
  L->SetLibelleExtraction({});
  EXPECT_FALSE(LExtraction->GetVisible());
  FSaisie.LibelleExtraction = {};
}

TEST_F(ListeSelecEvenementsTest, LeMenuContextuelEstConstruitAvecLesLignesChoisies)
{
  auto* L = ListeSaisie({cSelecAvecMultiSelection});
  L->SetLignesSelectionnees(TypeLignesSelec{1, 3});
  std::vector<std::string> LAppels;
  // The closure notes whether it received the list's own popup menu, the list itself and the
  // chosen lines. It runs inside Construire, so the vector can be read right after.
  L->SetProcMenuContextuel([&](TPopupMenu* AMenu, TListeSelec* AListe, const TypeLignesSelec& ALignes) {
    LAppels.push_back(std::string(AMenu == static_cast<TPopupMenu*>(L->ListeChoix()->GetPopupListe()) ? "menu " : "autre ") +
                      (AListe == L ? "liste " : "") + TContenuSelecEssai::Texte(ALignes));
  });
  L->ListeChoix()->GetMenuContextuel()->Construire();
  EXPECT_EQ(LAppels, std::vector<std::string>{"menu liste 1,3"});
}

TEST_F(ListeSelecEvenementsTest, LeMinuteurDuDefilementVaut50MsQuandLeHautChangeEt500MsSinon)
{
  FFiche->Show();
  auto* L = ListeSaisie({});
  TTimer* LTimer = L->TimerDefilement();
  ASSERT_NE(LTimer, nullptr);
  EXPECT_FALSE(LTimer->GetEnabled());
  TControleEssai LControle;
  L->InscrireControleDiffere(&LControle, 7);
  EXPECT_TRUE(LControle.Journal.empty()) << "registered on the next turn of the loop";
  (void)ExecuterSynchronisations();
  EXPECT_EQ(LControle.Journal, std::vector<std::string>{"Initialiser 7"});

  // The top row goes from 1 to 2, which starts the short delay; the start of a scroll then
  // replaces it with the long one on the same timer.
  L->ListeChoix()->OnPreTopLeftChanged(L->ListeChoix(), TListCoord{0, 1}, TListCoord{0, 2});
  EXPECT_TRUE(L->DefilementEnCours());
  EXPECT_TRUE(LTimer->GetEnabled());
  EXPECT_EQ(LTimer->GetInterval(), 50u);
  L->ListeChoix()->OnDebutDefilement(L->ListeChoix());
  EXPECT_EQ(LTimer->GetInterval(), 500u);
  // The notice is queued as well, and it reports a scroll because the timer has not ticked yet.
  L->SignalerDefilementControle(&LControle);
  (void)ExecuterSynchronisations();
  EXPECT_EQ(LControle.Journal.back(), "defilement");

  // The tick settles the ready controls once and stops.
  LControle.Pret = true;
  FSaisie.Journal.clear();
  // The tick is called by hand, so the case does not wait for real time. Pret is set before it,
  // since a control that is not ready would stay registered.
  LTimer->OnTimer(LTimer);
  EXPECT_FALSE(LTimer->GetEnabled());
  EXPECT_FALSE(L->DefilementEnCours());
  EXPECT_EQ(LControle.Journal.back(), "Realiser");
  EXPECT_EQ(FSaisie.Entrees("ApresDefilement"), std::vector<std::string>{"ApresDefilement"});
  L->ActualiserControlesDifferes();
  // A realised control has left the list's register, so a second pass does not realise it again.
  EXPECT_EQ(std::count(LControle.Journal.begin(), LControle.Journal.end(), "Realiser"), 1);
}

// A cell control freed while the list still knows it (its registration or its notice waiting
// for the loop, or registered and not ready yet) is forgotten: the list never reaches it again.
TEST_F(ListeSelecEvenementsTest, UnControleLibereAvantSonTourOuSaRealisationEstOublie)
{
  FFiche->Show();
  auto* L = ListeSaisie({});
  auto* LAvantSonTour = new TControleEssai;
  L->InscrireControleDiffere(LAvantSonTour, 1);
  L->SignalerDefilementControle(LAvantSonTour);
  // Both its registration and its notice are still queued when it is freed. The next run of the
  // queue must skip them, as either would call into a destroyed object.
  LAvantSonTour->Free();
  auto* LInscrit = new TControleEssai;
  L->InscrireControleDiffere(LInscrit, 2);
  (void)ExecuterSynchronisations();
  EXPECT_EQ(LInscrit->Journal, std::vector<std::string>{"Initialiser 2"});
  // This one is past its registration and is freed while it waits to become ready. The pass below
  // goes through the register and must find only LPret.
  LInscrit->Free();

  TControleEssai LPret;
  LPret.Pret = true;
  L->InscrireControleDiffere(&LPret, 3);
  (void)ExecuterSynchronisations();
  L->ActualiserControlesDifferes();
  EXPECT_EQ(LPret.Journal, (std::vector<std::string>{"Initialiser 3", "Realiser"}));
}

TEST_F(ListeSelecEvenementsTest, UnControleQuiNEstPasPretAttendEtLesInscriptionsEnAttenteMeurentAvecLaListe)
{
  FFiche->Show();
  auto* L = ListeSaisie({});
  TControleEssai LAttend, LPerdu;
  L->InscrireControleDiffere(&LAttend, 1);
  (void)ExecuterSynchronisations();
  L->ListeChoix()->OnFinDefilement(L->ListeChoix());
  // The end of the scroll tries to settle the controls; one that is not ready gets no call and
  // stays registered for a later pass.
  EXPECT_EQ(LAttend.Journal, std::vector<std::string>{"Initialiser 1"});
  LAttend.Pret = true;
  // A change of row heights is another occasion to settle the controls, so no new scroll is
  // needed.
  L->ListeChoix()->OnRowHeightsChanged(L->ListeChoix());
  EXPECT_EQ(LAttend.Journal.back(), "Realiser");

  L->InscrireControleDiffere(&LPerdu, 2);
  L->SignalerDefilementControle(&LPerdu);
  // The list goes while two calls for LPerdu are still queued. Running the queue afterwards must
  // neither reach the control nor use the freed list.
  L->Free();
  (void)ExecuterSynchronisations();
  EXPECT_TRUE(LPerdu.Journal.empty());
}
}  // namespace

namespace
{
// The HTML cells' events reach the content only for cells of a content column.
class TContenuHtmlEssai : public TContenuSaisieEssai
{
  VN_CLASSE(TContenuHtmlEssai, TContenuSaisieEssai)
public:
  void AvantNavigationHtml(TListeSelec*, int32_t AColonne, int32_t ALigne, const std::string& ALien, bool& AExecuter, bool&) override
  {
    Journal.push_back("AvantNavigationHtml " + std::to_string(AColonne) + " " + std::to_string(ALigne) + " " + ALien);
    // Setting AExecuter to false refuses the navigation, which lets the case see through the
    // caller's variable whether the content was reached.
    AExecuter = false;
  }
  void SurClicNoeudHtml(TListeSelec*, int32_t AColonne, int32_t ALigne, const std::vector<THtmlBlock*>&,
                        const std::vector<THtmlInLine*>&) override
  {
    Journal.push_back("SurClicNoeudHtml " + std::to_string(AColonne) + " " + std::to_string(ALigne));
  }
};

class ListeSelecHtmlTest : public ListeSelecContenuEssai
{
protected:
  TContenuHtmlEssai FHtml;
};

TEST_F(ListeSelecHtmlTest, LesEvenementsHtmlVontAuContenuPourLesColonnesDuContenu)
{
  // Built without ListeSaisie and without setting the number of fixed rows, so the rows below are
  // counted from FixedRows().
  auto* L = TListeSelec::CreateIntegree(FFiche, &FConteneur);
  L->SetParent(FFiche);
  L->DefinirColonnes({0, 1}, {1, 1});
  ASSERT_TRUE(L->SetContenu(&FHtml, {cSelecAvecCheck, cSelecAvecDocumentHtml}));
  // Stops the case if the HTML option did not connect the events, before they are called below.
  ASSERT_TRUE(L->ListeChoix()->OnHtmlBeforeBrowse);
  ASSERT_TRUE(L->ListeChoix()->OnHtmlNodeMouseUp);
  FHtml.Journal.clear();
  const int32_t LFixes = L->ListeChoix()->FixedRows();
  for (int32_t LCol : {0, 2}) {
    bool LExecuter = true;
    L->ListeChoix()->OnHtmlBeforeBrowse(L->Grille(), LCol, LFixes + 1, nullptr, LExecuter);
    EXPECT_EQ(LExecuter, LCol == 0) << "the check column has no document";
    L->ListeChoix()->OnHtmlNodeMouseUp(L->Grille(), LCol, LFixes + 3, nullptr, {}, {});
  }
  // The first entry ends with a space because the null link reaches the content as an empty text.
  EXPECT_EQ(FHtml.Journal, (std::vector<std::string>{"AvantNavigationHtml 1 1 ", "SurClicNoeudHtml 1 3"}));
}
}  // namespace

namespace
{
// Derives from the other fixture to reuse its helpers; the cases declared on that fixture are not
// run again under this name.
class ListeSelecClicsCochesTest : public ListeSelecEvenementsTest
{};

TEST_F(ListeSelecClicsCochesTest, LaSourisCocheDepuisLaColonneDesCochesEtLeMajClicCocheLaPlageDepuisLAncre)
{
  auto* L = ListeSaisie({cSelecAvecCheck, cSelecAvecLigneNouveau});
  // Title and creation line are both fixed rows, so LFixes - 1 is the creation line and LFixes + n
  // is line n.
  const int32_t LFixes = L->ListeChoix()->FixedRows();
  // The creation line does not check.
  Presser(L, mbLeft, Centre(L, 0, LFixes - 1));
  EXPECT_TRUE(L->GetLignesCochees().EstVide());
  EXPECT_EQ(L->GetAncre(), -1) << "the creation line is line -1";
  // A click checks line 1 and anchors there; Shift and a click three lines below check the range.
  Presser(L, mbLeft, Centre(L, 0, LFixes + 1));
  EXPECT_EQ(TContenuSelecEssai::Texte(L->GetLignesCochees()), "1");
  EXPECT_EQ(L->GetAncre(), 1);
  Presser(L, mbLeft, Centre(L, 0, LFixes + 4), TShiftState{ssShift});
  EXPECT_EQ(TContenuSelecEssai::Texte(L->GetLignesCochees()), "1,2,3,4");
  EXPECT_EQ(L->GetAncre(), 1) << "a Shift click keeps the anchor";
  // The content heard of each click first.
  EXPECT_EQ(FSaisie.Entrees("SurClicCellule").size(), 3u);
}
}  // namespace
