/*
 * Sends keys to the list grid and checks the current row, the selection and the typed search that
 * result. Plain tests mount a TArbreMonte, the search tests a TRechercheMontee with texts in a
 * sorted column, and those that need a clock or the panel's events use the ClavierGrilleMinuterie
 * fixture. Row 0 is the title, so a grid of n rows has its data in rows 1 to n - 1. Keys go in by
 * reference, and one that the grid consumes comes back as 0. GOptionsLibrairies is global, so a
 * test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "tests/CommunProduits/Affichage/Liste/ArbreGrilleEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
// Copies the selected row numbers into a plain vector, so that a failed expectation compares and
// prints ordinary integers.
std::vector<uint32_t> Selection(TVarneListe& G)
{
  const TTableauCardinaux t = G.SelectionLignesEnTableau();
  return std::vector<uint32_t>(t.begin(), t.end());
}

// The current row after the key from row ADepart.
int32_t LigneApres(TArbreMonte& A, int32_t ADepart, WPARAM AKey, TShiftState AShift = {})
{
  // Both the current cell and the selection are reset, so a case in a loop does not depend on
  // where the previous key left the grid.
  A.M->DefinirCourante(1, ADepart);
  A.M->SelectionnerLigneSeule(TListCoord::Create(1, ADepart));
  (void)A.Touche(AKey, AShift);
  return A.M->GetCurrent().Y;
}
}  // namespace

TEST(ClavierGrille, PageHautEtPageBasRestentDansLesLignesDeDonnees)
{
  // 41 rows give the data rows 1 to 40, the two ends that the expected values below refer to.
  TArbreMonte A(41);
  TListKltDrawInfo LAxes;
  A.M->CalculerAxes(LAxes);
  const int32_t v = A.M->NombresVisibles(LAxes).Y;
  // The clamped cases need a page of at least three rows: with v = 3, Page Down from 38 aims at 41
  // and Page Up from 3 aims at 0, both outside the data. With v = 2 they would land exactly on 40
  // and 1 and prove nothing about the limits.
  ASSERT_GT(v, 2);
  struct TCas
  {
    int32_t Depart;
    WPARAM Touche;
    int32_t Attendue;
  };
  const TCas LCas[] = {
    {1, VK_NEXT, 1 + v},  {40 - v, VK_NEXT, 40}, {38, VK_NEXT, 40}, {40, VK_PRIOR, 40 - v},
    {v + 1, VK_PRIOR, 1}, {3, VK_PRIOR, 1},      {20, VK_HOME, 1},  {20, VK_END, 40},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(testing::Message() << "de " << c.Depart << " touche " << c.Touche);
    EXPECT_EQ(LigneApres(A, c.Depart, c.Touche), c.Attendue);
    // The selection moves with the current row: the row left behind must not stay selected.
    EXPECT_EQ(Selection(*A.M), std::vector<uint32_t>{static_cast<uint32_t>(c.Attendue)});
  }
}

TEST(ClavierGrille, HautEtBasSautentLesLignesNonSelectionnablesEtCachees)
{
  TArbreMonte A(11);
  A.Groupe(10, false, {});  // the last row: a grouping row that cannot be selected
  A.Groupe(4, false, {});
  // A height of 0 hides row 6. With rows 4 and 10 not selectable, the rows a key can reach are 1,
  // 2, 3, 5, 7, 8 and 9.
  A.M->SetRowHeights(6, 0);
  struct TCas
  {
    int32_t Depart;
    WPARAM Touche;
    int32_t Attendue;
  };
  // Down from 5 passes the hidden 6 and lands on 7; Up from 5 passes the grouping row 4 and lands
  // on 3. From 9 the sole row below is 10, which cannot be selected, and above 1 there is just the
  // title, so both keys stay put.
  const TCas LCas[] = {{9, VK_DOWN, 9}, {5, VK_DOWN, 7}, {7, VK_UP, 5}, {5, VK_UP, 3}, {1, VK_UP, 1}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(testing::Message() << "de " << c.Depart << " touche " << c.Touche);
    EXPECT_EQ(LigneApres(A, c.Depart, c.Touche), c.Attendue);
  }
  TListCoord LCellule = TListCoord::Create(1, 9);
  // A failed search for the next selectable row returns false and leaves the coordinate it was
  // given unchanged.
  EXPECT_FALSE(A.M->LigneSuivanteSelectionnable(LCellule));
  EXPECT_EQ(LCellule.Y, 9);
}

TEST(ClavierGrille, ShiftBasEtendDepuisLAncreSeulementEnMultiSelection)
{
  for (const bool LMulti : {true, false}) {
    SCOPED_TRACE(LMulti ? "multi-sélection" : "sélection simple");
    TArbreMonte A(12);
    A.M->SetKltOptions(LMulti ? TKltOptions{AvecMultiSelec} : TKltOptions{});
    // Row 3 becomes the anchor. Two Shift+Down bring the current row to 5 and the range to 3..5;
    // the Shift+Up after them shrinks the range to 3..4 instead of starting a new one. Without
    // multi-selection the same keys just move the single selected row.
    A.M->SelectionnerLigneSeule(TListCoord::Create(1, 3));
    (void)A.Touche(VK_DOWN, {ssShift});
    (void)A.Touche(VK_DOWN, {ssShift});
    EXPECT_EQ(A.M->GetCurrent().Y, 5);
    EXPECT_EQ(Selection(*A.M), LMulti ? (std::vector<uint32_t>{3, 4, 5}) : (std::vector<uint32_t>{5}));
    (void)A.Touche(VK_UP, {ssShift});
    EXPECT_EQ(Selection(*A.M), LMulti ? (std::vector<uint32_t>{3, 4}) : (std::vector<uint32_t>{4}));
  }
}

TEST(ClavierGrille, GaucheEtDroiteParcourentLArbreEnModeLigne)
{
  // Row 2 is an expanded grouping row with children 3 and 4; row 6 is a collapsed one.
  TArbreMonte A(10);
  A.Groupe(2, true);
  A.Groupe(6, false);
  A.Pere(3, 2);
  A.Pere(4, 2);
  // Left on an expanded grouping row collapses it; Right on a collapsed one expands it.
  (void)LigneApres(A, 2, VK_LEFT);
  (void)LigneApres(A, 6, VK_RIGHT);
  // The grid does not fold rows itself here: it asks the interfaceur, naming the article of the
  // row and not the row number.
  EXPECT_EQ(A.Interfaceur->Appels,
            (std::vector<std::string>{"Replier " + std::to_string(A.Article(2)), "Deployer " + std::to_string(A.Article(6))}));
  // The flag tells that the last arrow was used up by the tree; it falls back to false below, once
  // an arrow does nothing there.
  EXPECT_TRUE(A.M->FlecheCumulTraitee());
  // Left on a child goes to its parent; Right on a parent that is not a grouping row to its first child.
  EXPECT_EQ(LigneApres(A, 4, VK_LEFT), 2);
  // Taken out of Cumuls, row 2 is still the parent of 3 and 4 but no longer a grouping row, so
  // Right moves to child 3 instead of asking for an expansion.
  A.Interfaceur->Cumuls.erase(A.Article(2));
  EXPECT_EQ(LigneApres(A, 2, VK_RIGHT), 3);
  // Without the tree display nothing walks.
  A.Interfaceur->Hierarchique = false;
  EXPECT_EQ(LigneApres(A, 4, VK_LEFT), 4);
  EXPECT_FALSE(A.M->FlecheCumulTraitee());
}

TEST(ClavierGrille, LesTouchesSansLignesDeDonneesSontAvalees)
{
  // One row is the title alone. The keys must still come back as 0, although there is no row to
  // move to or delete.
  TArbreMonte A(1);
  for (const WPARAM LTouche : {WPARAM{VK_DOWN}, WPARAM{VK_NEXT}, WPARAM{VK_DELETE}}) {
    SCOPED_TRACE(LTouche);
    EXPECT_EQ(A.Touche(LTouche), 0u);
  }
}

TEST(ClavierGrille, EntreeEstConsommeeDansUneGrilleEditable)
{
  struct TCas
  {
    TKltOptions Options;
    char16_t Attendue;
  };
  // Either editing option makes the grid consume Enter; without them the 13 is left for others. In
  // no case does it enter the search text.
  const TCas LCas[] = {{TKltOptions{AvecModification}, 0}, {TKltOptions{AvecCreation}, 0}, {TKltOptions{}, 13}};
  for (const TCas& c : LCas) {
    TArbreMonte A(6);
    A.M->SetKltOptions(c.Options);
    char16_t LTouche = 13;
    A.M->KeyPress(LTouche);
    EXPECT_EQ(LTouche, c.Attendue);
    EXPECT_TRUE(A.M->TexteRecherche().empty());
  }
}

// ---- Typing search -------------------------------------------------------------------------------

namespace
{
// A grid of seven data rows and three columns, ready for the typing search: the texts are in C2,
// which also carries the sort cursor. The words start with the letters a to g in row order, so a
// first letter tells its row.
struct TRechercheMontee : TArbreMonte
{
  TRechercheMontee() : TArbreMonte(8, 0)
  {
    for (int32_t i = 1; i <= 3; ++i) {
      auto* c = Creer<TColonneTextesEssai>("C" + std::to_string(i), 80);
      (void)M->AjouterColonne(c);
    }
    M->SetFixedCols(1);
    // The cast holds because the loop above creates each column as a TColonneTextesEssai.
    Colonne = static_cast<TColonneTextesEssai*>(M->InfoColonne(2));
    const char* LTextes[] = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf"};
    // Texts are stored by article, not by row, hence the passage through Article.
    for (int32_t r = 1; r <= 7; ++r)
      Colonne->Textes[Article(r)] = LTextes[r - 1];
    // The search reads the column named here; with an empty or unknown name it finds nothing.
    Panneau.ColonneTri = "C2";
  }
  // Types one key per byte, which suits ASCII texts. Each key is a local copy because KeyPress may
  // overwrite it.
  void Taper(const std::string& ATexte)
  {
    for (char c : ATexte) {
      char16_t k = static_cast<char16_t>(c);
      M->KeyPress(k);
    }
  }
  TColonneTextesEssai* Colonne = nullptr;  // weak: the grid owns it
};
}  // namespace

TEST(ClavierGrille, LaRechercheTapeeVaALaPremiereLigneQuiCommenceCommeLeTexte)
{
  TRechercheMontee R;
  R.Taper("de");
  EXPECT_EQ(R.M->TexteRecherche(), "de");
  EXPECT_EQ(R.M->EtatRecherche(), 1);
  // Row 4 holds "delta". Index is the row found, or -1 when there is no search.
  EXPECT_EQ(R.M->ResultatRecherche().Index, 4);
  EXPECT_EQ(Selection(*R.M), std::vector<uint32_t>{4});
  EXPECT_EQ(R.M->GetCurrent().Y, 4);
  // Backspace takes the last character back; Escape ends the search.
  char16_t k = 8;
  R.M->KeyPress(k);
  EXPECT_EQ(R.M->TexteRecherche(), "d");
  k = 27;
  R.M->KeyPress(k);
  EXPECT_EQ(k, 0);
  EXPECT_TRUE(R.M->TexteRecherche().empty());
  EXPECT_EQ(R.M->EtatRecherche(), 0);
  EXPECT_EQ(R.M->ResultatRecherche().Index, -1);
  EXPECT_EQ(R.M->ResultatRecherche().Methode, apPire);
}

TEST(ClavierGrille, UneColonneDeCasesACocherOuSansCurseurDeTriNeTrouveRien)
{
  struct TCas
  {
    const char* Nom;
    TypeDrawCell Genre;
    std::string ColonneTri;
  };
  // Typing "b" would reach "bravo" in row 2 if C2 were a text column with the sort cursor. Each
  // case takes away one of these conditions: the kind of cell, then the cursor, then a column the
  // grid knows.
  const TCas LCas[] = {
    {"coches", dwCoche, "C2"}, {"images", dwImage, "C2"}, {"sans curseur", dwTexte, ""}, {"colonne cachée", dwTexte, "X"}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TRechercheMontee R;
    R.Colonne->Genre = c.Genre;
    R.Panneau.ColonneTri = c.ColonneTri;
    R.Taper("b");
    EXPECT_TRUE(Selection(*R.M).empty());
    EXPECT_EQ(R.M->EtatRecherche(), 0);
  }
}

TEST(ClavierGrille, LeParseurDuPanneauPasseAvantLaRechercheDansLaColonne)
{
  TRechercheMontee R;
  R.Panneau.AvecParseur = true;
  // Row 5 is "echo", which does not start with "a". Landing there proves that the parser answered,
  // as the column search would have stopped at "alpha" in row 1.
  R.Panneau.ReponseParseur = 5;
  R.Taper("a");
  EXPECT_EQ(R.Panneau.TextesParseur, std::vector<std::string>{"a"});
  EXPECT_EQ(R.M->EtatRecherche(), 2);
  EXPECT_EQ(R.M->ResultatRecherche().Methode, apValeur);
  EXPECT_EQ(Selection(*R.M), std::vector<uint32_t>{5});
  // Forced, the grid's own search answers.
  GOptionsLibrairies.ForcerParseurListeAutomatique = true;
  // Without this the "c" would be added to the running text and the search would look for "ac".
  R.M->TerminerRecherche();
  R.Taper("c");
  // The option is global, so it is reset before the checks rather than left set for the tests that
  // follow.
  GOptionsLibrairies.ForcerParseurListeAutomatique = false;
  EXPECT_EQ(R.Panneau.TextesParseur.size(), 1u);
  EXPECT_EQ(Selection(*R.M), std::vector<uint32_t>{3});
}

TEST(ClavierGrille, LaRechercheResteParmiLesFreresDeLaLigneDeDepart)
{
  TRechercheMontee R;
  // Rows 2 to 4 are the children of row 1; the search from row 3 does not leave them.
  for (int32_t r = 2; r <= 4; ++r)
    R.Pere(r, 1);
  R.M->SelectionnerLigneSeule(TListCoord::Create(1, 3));
  R.Taper("e");
  // The bounds are those of the siblings of the starting row. "echo" in row 5 is the one text that
  // begins with "e", and it lies outside them.
  EXPECT_EQ(R.M->PremiereLigneRecherche(), 2);
  EXPECT_EQ(R.M->DerniereLigneRecherche(), 4);
  EXPECT_NE(Selection(*R.M), std::vector<uint32_t>{5});
}

// ---- Timer 4 on the headless clock ----------------------------------------------------------------

namespace
{
// Mounts the grid inside a shown panel with a test clock, so that the timed end of a search can be
// checked without waiting. The automatic parser is switched off globally for the length of a test,
// and its former setting is kept in FAutoriser.
class ClavierGrilleMinuterie : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    FFiche->Show();
    Colonnes(3, 60, 8);
    (void)Lier();
    L->SurParseur = TEvenementParseurListe(+[](TObject*, const std::string&) -> int32_t { return -1; });
    FAutoriser = GOptionsLibrairies.AutoriserParseurListeAutomatique;
    GOptionsLibrairies.AutoriserParseurListeAutomatique = false;
  }
  void TearDown() override
  {
    GOptionsLibrairies.AutoriserParseurListeAutomatique = FAutoriser;
    SkinListePanneauEssai::TearDown();
  }
  // Moving the clock is not enough: the messages must be pumped as well for a timer that has come
  // due to be handled.
  void Attendre(int64_t AMs)
  {
    FHorloge.Avancer(AMs);
    Application->ProcessMessages();
  }
  THorlogeEssai FHorloge;
  bool FAutoriser = true;
};
}  // namespace

TEST_F(ClavierGrilleMinuterie, LaRechercheDureDe1Virgule3A2Virgule5Secondes)
{
  struct TCas
  {
    const char* Texte;
    uint64_t Duree;
  };
  // The durations fit 1000 ms plus 300 per character, capped at 2500: "ab" gives 1600, "abcde"
  // reaches 2500 and "abcdefgh" would give 3400 but stays at 2500.
  const TCas LCas[] = {{"a", 1300}, {"ab", 1600}, {"abcd", 2200}, {"abcde", 2500}, {"abcdefgh", 2500}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Texte);
    for (const char* p = c.Texte; *p; ++p) {
      char16_t k = static_cast<char16_t>(*p);
      Grille()->KeyPress(k);
    }
    EXPECT_EQ(Grille()->TexteRecherche(), c.Texte);
    // Checks 50 ms on each side of the limit: the text is still there just before it and gone just
    // after. The next case then starts from an empty search.
    Attendre(c.Duree - 50);
    EXPECT_EQ(Grille()->TexteRecherche(), c.Texte);
    Attendre(100);
    EXPECT_TRUE(Grille()->TexteRecherche().empty());
    EXPECT_EQ(Grille()->EtatRecherche(), 0);
  }
}

TEST(ClavierGrille, UneNouvelleRechercheNeLitPasLeCacheLaisseParUneAutreColonne)
{
  TRechercheMontee R;
  // Statistics of column C3 left their records in the grid's cell cache.
  ASSERT_TRUE(R.M->PreparerStatistiquesColonne(R.M->InfoColonne(3)));
  // Guards the test itself: with an empty cache the search below would have nothing stale to read.
  ASSERT_FALSE(R.M->CellulesColonne().empty());
  R.Taper("f");
  EXPECT_EQ(Selection(*R.M), std::vector<uint32_t>{6});
  // Within one search the cache is kept: a text that changes afterwards is not seen yet.
  R.Colonne->Textes[R.Article(2)] = "fa";
  // The text becomes "fa", which row 2 now holds, yet the search still sees "bravo" there and the
  // selection stays on 6.
  R.Taper("a");
  EXPECT_EQ(Selection(*R.M), std::vector<uint32_t>{6});
  // Ending the search drops the kept cells, so the same "fa" now finds row 2.
  R.M->TerminerRecherche();
  R.Taper("fa");
  EXPECT_EQ(Selection(*R.M), std::vector<uint32_t>{2});
}

TEST(ClavierGrille, LesCaracteresTapesSontLusParPointDeCode)
{
  TRechercheMontee R;
  R.Colonne->Textes[R.Article(5)] = "\xC3\xA9t\xC3\xA9";  // "été"
  R.Colonne->Textes[R.Article(6)] = "\xF0\x9D\x84\x9E clef";  // U+1D11E, two UTF-16 halves
  struct TCas
  {
    std::u16string Touches;
    std::string Texte;
    uint32_t Ligne;
  };
  // Keys arrive as UTF-16 units while the search text is UTF-8. U+1D11E takes two key presses and
  // gives one character of four bytes, and a single Backspace removes it whole. A Ligne of 0 means
  // that the selection is not checked.
  const TCas LCas[] = {{u"\u00E9t", "\xC3\xA9t", 5}, {u"\U0001D11E", "\xF0\x9D\x84\x9E", 6}, {u"\U0001D11E\b", "", 0}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Texte);
    R.M->TerminerRecherche();
    // Cleared so that a row selected by the previous case cannot pass for a result of this one.
    R.M->ViderSelection();
    for (char16_t k : c.Touches)
      R.M->KeyPress(k);
    EXPECT_EQ(R.M->TexteRecherche(), c.Texte);
    if (c.Ligne != 0) {
      EXPECT_EQ(Selection(*R.M), std::vector<uint32_t>{c.Ligne});
    }
  }
  // The view back to its first cell ends the search.
  R.Taper("g");
  R.M->SetTopRow(3);
  R.M->InitialiserTopLeft();
  EXPECT_TRUE(R.M->TexteRecherche().empty());
}

TEST(ClavierGrille, EnModeTableurLeRelachementTransmetLaSelectionSaufPendantUnePlage)
{
  TArbreMonte A(10);
  A.Panneau.Tableur = true;
  // Presses and releases a key, then returns the running total of hand-overs, not the number for
  // this key alone.
  auto Relacher = [&](WPARAM AKey, TShiftState AShift) {
    (void)A.Touche(AKey, AShift);
    WPARAM k = AKey;
    A.M->KeyUp(k, AShift);
    return A.Panneau.Statistiques;
  };
  EXPECT_EQ(Relacher(VK_DOWN, {}), 1);
  // The Shift range holds the hand-over back once, then the state is back to rest.
  EXPECT_EQ(Relacher(VK_DOWN, {ssShift}), 1);
  EXPECT_EQ(Relacher(VK_DOWN, {}), 2);
  // Out of spreadsheet mode a release hands nothing over, so the total stays at 2.
  A.Panneau.Tableur = false;
  EXPECT_EQ(Relacher(VK_DOWN, {}), 2);
}

namespace
{
class TEcouteTouches : public TObject
{
public:
  std::vector<WPARAM> Touches;
  // Records the key as it arrives and leaves it unchanged for the grid.
  void Sur(TObject*, WPARAM& AKey, TShiftState) { Touches.push_back(AKey); }
};
}  // namespace

TEST_F(ClavierGrilleMinuterie, ChaqueToucheDeLaGrilleArriveDAbordAuPanneau)
{
  TEcouteTouches E;
  L->OnKeyDown = TEvenementToucheListe(&E, &TEcouteTouches::Sur);
  for (WPARAM k : {WPARAM{VK_DOWN}, WPARAM{VK_ESCAPE}, WPARAM{'A'}}) {
    // KeyDown takes the key by reference and may alter it, so it gets a copy.
    WPARAM LTouche = k;
    Grille()->KeyDown(LTouche, {});
  }
  EXPECT_EQ(E.Touches, (std::vector<WPARAM>{VK_DOWN, VK_ESCAPE, 'A'}));
}
