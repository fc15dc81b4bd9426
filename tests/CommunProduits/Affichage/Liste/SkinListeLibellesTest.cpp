// The captions of a list panel and its sort cursors: the texts the list writes, the colours a
// screen forces, the column a cursor falls back on, the sort by a title click and its triangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"

#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "Plateforme/Systeme/Format.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
// A list whose number of sort cursors the test chooses.
class TListeTris : public TVnSkinListe
{
  VN_CLASSE(TListeTris, TVnSkinListe)
public:
  using TVnSkinListe::TVnSkinListe;
  // The count is read back from Tris at each call, so a test can change it midway and the list
  // works with the new number of cursors from its next call on.
  int32_t NombreTris() override { return Tris; }
  int32_t Tris = 0;
};

// A list on a form of 900 x 700, without columns or interface at the start: each test adds what it
// needs with Colonnes and Lier. The helpers return references to the list's own grid and captions,
// so they follow the list and need no clean-up.
class LibellesListe : public FicheEssai
{
protected:
  void SetUp() override
  {
    // The base fixture has to run first: the form it provides is sized and used as the list's
    // parent just below.
    FicheEssai::SetUp();
    FFiche->SetBounds(0, 0, 900, 700);
    FListe = Creer<TListeTris>(FFiche);
    FListe->SetParent(FFiche);
    FListe->SetBounds(10, 10, 600, 300);
  }
  // Columns "C1" ... "Cn" of 80, in creation order.
  void Colonnes(int32_t n)
  {
    // Numbering starts at 1 so that the name matches the column number the cursors use: "C4" is
    // column 4.
    for (int32_t i = 1; i <= n; ++i)
      (void)FListe->AjouterColonne(Creer<TColonneDonneesEssai>("C" + std::to_string(i), 80));
  }
  TVarneListe& G() { return *FListe->Grille(); }
  TInfosLibelle& Extraction() { return *FListe->LibelleExtraction(); }
  TInfosLibelle& Selection() { return *FListe->LibelleSelection(); }
  // The separator comes from the format settings and not from a literal, so the expected texts
  // hold whatever the language of the machine: Milliers("1", "234") is 1234 as the list writes it.
  static std::string Milliers(const char* AHaut, const char* ABas) { return AHaut + FormatSettingsParDefaut().ThousandSeparator + ABas; }
  // Binds a table of ALignes rows.
  void Lier(int32_t ALignes)
  {
    // RowCount includes the fixed rows, so they are added to leave exactly ALignes data rows under
    // the title.
    FListe->SetRowCount(ALignes + FListe->FixedRows());
    FInterfaceur = Creer<TInterfaceurDonneesEssai>();
    // The guard is taken before the pointer goes anywhere else. FInterfaceur stays usable only
    // while FGarde holds the object, and a second call replaces both.
    FGarde = IPtr<IInterfaceurListe>(FInterfaceur);
    (void)FInterfaceur->Remplir(ALignes);
    // The rows are filled before the binding, so the list finds its data as soon as it receives
    // the interface.
    FListe->SetInterfaceurListe(FGarde);
  }
  TListeTris* FListe = nullptr;
  TInterfaceurDonneesEssai* FInterfaceur = nullptr;  // weak: held by FGarde
  IPtr<IInterfaceurListe> FGarde;
};
}  // namespace

// ---- Caption texts -------------------------------------------------------------------------------

TEST(TextesLibelles, NombresAvecSeparateurEtBlocsDeCellules)
{
  const std::string s = FormatSettingsParDefaut().ThousandSeparator;
  struct TCas
  {
    int32_t Lignes, Colonnes;
    int64_t Cellules;
    std::string Attendu;
  };
  // The third number is the one written as soon as there is a single row or column: 50 rows, 1
  // column and 1234 cells give 1234, not 50. Only a real block shows "rows x columns", and an
  // empty selection gives "0", not "0x0".
  const TCas LCas[] = {
    {2, 3, 6, "2x3"},  // rows first
    {3, 3, 9, "3x3"}, {1, 3, 3, "3"},  // one row: the number of cells
    {4, 1, 4, "4"},  // one column
    {0, 0, 0, "0"},   {50, 1, 1234, "1" + s + "234"},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(TexteSelectionCellules(c.Lignes, c.Colonnes, c.Cellules), c.Attendu);
  // One separator for each full group of three digits from the right: none for 999, one for 1234,
  // two for 1234567.
  EXPECT_EQ(TexteNombreLibelle(1234), "1" + s + "234");
  EXPECT_EQ(TexteNombreLibelle(999), "999");
  EXPECT_EQ(TexteNombreLibelle(1234567), "1" + s + "234" + s + "567");
}

TEST_F(LibellesListe, LExtractionCompteLesLignesAvecLeSeparateurDeLaLangue)
{
  Extraction().AfficherExtraction(1234);
  EXPECT_EQ(Extraction().GetCaption(), Milliers("1", "234"));
  // The label follows its text.
  TVnLabel* l = Extraction().Label();
  // The width is measured on the label's own canvas, so with its own font, plus 10 pixels. A
  // caption set without resizing the label would fail here.
  EXPECT_EQ(l->GetWidth(), l->Canvas().TextWidth(Milliers("1", "234")) + 10);
  // A screen's own text stays.
  Extraction().SetAutomatique(false);
  // The automatic mode is turned off before the text is set; the 7 passed next must then leave the
  // text alone.
  Extraction().SetCaption("Élèves");
  Extraction().AfficherExtraction(7);
  EXPECT_EQ(Extraction().GetCaption(), "Élèves");
  // A hidden caption is left as it is.
  Extraction().SetAutomatique(true);
  // Automatic is on again here, so only the hidden state can keep the 8 from being written. The
  // text seen afterwards is the one left from the step before.
  Extraction().SetVisible(false);
  Extraction().AfficherExtraction(8);
  EXPECT_EQ(Extraction().GetCaption(), "Élèves");
}

TEST_F(LibellesListe, LaSelectionDonneLeBlocDeCellulesOuLeNombre)
{
  // The first argument chooses the form: true writes the block of 2 rows by 3 columns, false
  // writes the plain count and leaves the two zeros unused. A block of a single row falls back to
  // its number of cells, 3.
  Selection().AfficherSelection(true, 6, 2, 3, clBlue);
  EXPECT_EQ(Selection().GetCaption(), "2x3");
  Selection().AfficherSelection(true, 3, 1, 3, clBlue);
  EXPECT_EQ(Selection().GetCaption(), "3");
  Selection().AfficherSelection(false, 1234, 0, 0, clBlue);
  EXPECT_EQ(Selection().GetCaption(), Milliers("1", "234"));
}

// ---- Caption colours -----------------------------------------------------------------------------

TEST_F(LibellesListe, CouleurNonDefinieVeutDireLaCouleurDeLaBarre)
{
  TVnLabel* l = Extraction().Label();
  // The bar's colour is read from the control, so the expected background follows the skin in use.
  const TColor LBarre = FListe->AscenseurH()->GetColor();
  struct TCas
  {
    const char* Nom;
    TColor Forcee, Police, FondAttendu, PoliceAttendue;
  };
  // The cases run in order on the same label. The last one comes after two forced colours and must
  // find the bar's colour again, which shows that nothing of the earlier colours stays. A font
  // colour of clNone means a text that contrasts with the background actually used.
  const TCas LCas[] = {
    {"aucune", TColor(0x1FFFFFFF), clNone, LBarre, CouleurTexteContrastee(LBarre)},
    {"rouge", TColor(0x0000FF), clNone, TColor(0x0000FF), CouleurTexteContrastee(TColor(0x0000FF))},
    {"jaune, texte imposé", TColor(0x00FFFF), TColor(0x008000), TColor(0x00FFFF), TColor(0x008000)},
    {"de nouveau aucune", clNone, clNone, LBarre, CouleurTexteContrastee(LBarre)},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Extraction().SetCustomColor(c.Forcee);
    Extraction().SetFontColor(c.Police);
    Extraction().AfficherExtraction(3);
    EXPECT_EQ(l->GetColor(), c.FondAttendu);
    EXPECT_EQ(l->GetFont().GetColor(), c.PoliceAttendue);
  }
  EXPECT_EQ(Extraction().GetCustomColor(), clNone);
}

TEST_F(LibellesListe, LaSelectionSeColoreQuandDesLignesSontChoisies)
{
  TVnLabel* l = Selection().Label();
  // With no row chosen the colour passed in is ignored and the label stays gray with black text;
  // from the first chosen row it becomes the background.
  Selection().AfficherSelection(false, 0, 0, 0, TColor(0x663300));
  EXPECT_EQ(l->GetColor(), clGray);
  EXPECT_EQ(l->GetFont().GetColor(), clBlack);
  Selection().AfficherSelection(false, 2, 0, 0, TColor(0x663300));
  EXPECT_EQ(l->GetColor(), TColor(0x663300));
  EXPECT_EQ(l->GetFont().GetColor(), CouleurTexteSelection());
  // A forced colour wins, with its contrasting text.
  Selection().SetCustomColor(TColor(0xFFFFFF));
  Selection().AfficherSelection(false, 2, 0, 0, TColor(0x663300));
  EXPECT_EQ(l->GetColor(), TColor(0xFFFFFF));
  EXPECT_EQ(l->GetFont().GetColor(), CouleurTexteContrastee(TColor(0xFFFFFF)));
}

TEST_F(LibellesListe, LeConseilEtLAlignementVontAuLabel)
{
  // Setting the hint also turns on its display on the label; a hint without ShowHint would never
  // appear.
  Selection().SetHint("Lignes choisies");
  EXPECT_EQ(Selection().Label()->GetHint(), "Lignes choisies");
  EXPECT_TRUE(Selection().Label()->GetShowHint());
  EXPECT_EQ(Selection().GetHint(), "Lignes choisies");
  Selection().SetAlignment(taRightJustify);
  EXPECT_EQ(Selection().Label()->GetAlignment(), taRightJustify);
  EXPECT_TRUE(Selection().GetAutosize());
  Selection().SetAutosize(false);
  EXPECT_FALSE(Selection().GetAutosize());
}

// ---- Sort cursors --------------------------------------------------------------------------------

TEST_F(LibellesListe, UneColonneMasqueeCedeLaPlaceAuPlusProcheAGaucheSinonADroite)
{
  Colonnes(5);
  TCurseurTri* c = FListe->GetCurseurTri(1);
  ASSERT_NE(c, nullptr);
  // A cursor without a column answers number 0 and an empty name.
  EXPECT_EQ(c->GetNumeroColonne(), 0);
  EXPECT_EQ(c->GetNomColonne(), "");
  struct TCas
  {
    const char* Nom;
    std::vector<int32_t> Masquees;
    int32_t Demandee, Attendue;
  };
  // With 2 and 3 hidden, a request for 3 walks left past 2 and stops at 1. With 1, 2 and 3 hidden,
  // a request for 2 finds nothing on the left and goes right to 4. The last case depends on the
  // one before it: 9 is refused, so the cursor keeps that 4.
  const TCas LCas[] = {
    {"visible", {}, 3, 3},
    {"masquée : la gauche", {3}, 3, 2},
    {"masquées à gauche : la suivante à gauche", {2, 3}, 3, 1},
    {"rien à gauche : la droite", {1, 2, 3}, 2, 4},
    {"hors des colonnes : rien ne change", {}, 9, 4},
  };
  for (const TCas& t : LCas) {
    SCOPED_TRACE(t.Nom);
    // Every column is shown again first, otherwise the hidden columns of one case would add to
    // those of the next.
    for (int32_t n = 1; n <= 5; ++n)
      G().SetColonneVisible(n, true);
    for (int32_t n : t.Masquees)
      G().SetColonneVisible(n, false);
    c->SetNumeroColonne(t.Demandee);
    EXPECT_EQ(c->GetNumeroColonne(), t.Attendue);
    EXPECT_EQ(c->GetSensTri(), 1);
  }
  EXPECT_EQ(c->GetNomColonne(), "C4");
  // The last case hides nothing, so "C2" is visible and taken as asked. The name is turned into
  // its number, and the list reads the same cursor back.
  c->SetNomColonne("C2");
  EXPECT_EQ(c->GetNumeroColonne(), 2);
  EXPECT_EQ(FListe->GetNomColonneTri(1), "C2");
  // A move of the columns changes the nearest: the display order counts, not the numbers.
  G().DeplacerColonne(5, 1);
  G().SetColonneVisible(2, false);
  c->SetNumeroColonne(2);
  EXPECT_EQ(c->GetNumeroColonne(), 1);
}

TEST_F(LibellesListe, DeuxCurseursNePartagentJamaisUneColonne)
{
  Colonnes(5);
  // The second cursor only counts while NombreTris reaches 2, so the number is set before any
  // column is given out.
  FListe->Tris = 2;
  TCurseurTri* c1 = FListe->GetCurseurTri(1);
  TCurseurTri* c2 = FListe->GetCurseurTri(2);
  c1->SetNumeroColonne(1);
  // Cursor 1 holds column 1: nothing on its left, cursor 2 takes the right.
  c2->SetNumeroColonne(1);
  EXPECT_EQ(c2->GetNumeroColonne(), 2);
  c2->SetNumeroColonne(4);
  // Column 4 belongs to cursor 2, so cursor 1 takes the nearest on its left, 3. The refusal then
  // works both ways: neither cursor accepts the other's column.
  c1->SetNumeroColonne(4);
  EXPECT_EQ(c1->GetNumeroColonne(), 3);
  EXPECT_FALSE(c1->ColonneAcceptable(4));
  EXPECT_FALSE(c2->ColonneAcceptable(3));
  // With one cursor the second one is no constraint.
  FListe->Tris = 1;
  c1->SetNumeroColonne(4);
  EXPECT_EQ(c1->GetNumeroColonne(), 4);
}

TEST_F(LibellesListe, LeClicSurUnTitreTrieSurLeCurseur1EtInverseLeSensAvecUneInterface)
{
  Colonnes(3);
  FListe->Tris = 1;
  TCurseurTri* c = FListe->GetCurseurTri(1);
  // The cursor has no column yet, so the first click gives it column 2 in ascending order.
  G().ClicTitreTri("C2", 10, 5);
  EXPECT_EQ(c->GetNumeroColonne(), 2);
  EXPECT_EQ(c->GetSensTri(), 1);
  // Without a bound interface the column is already sorted: nothing changes.
  G().ClicTitreTri("C2", 10, 5);
  EXPECT_EQ(c->GetSensTri(), 1);
  // Binding in the middle of the test separates the two behaviours: from here on a click on the
  // column already sorted turns 1 into -1, and the next one turns it back.
  Lier(4);
  G().ClicTitreTri("C2", 10, 5);
  EXPECT_EQ(c->GetSensTri(), -1);
  G().ClicTitreTri("C2", 10, 5);
  EXPECT_EQ(c->GetSensTri(), 1);
  // Another column starts ascending; an unknown one changes nothing.
  G().ClicTitreTri("C3", 10, 5);
  EXPECT_EQ(c->GetNumeroColonne(), 3);
  EXPECT_EQ(c->GetSensTri(), 1);
  G().ClicTitreTri("Inconnue", 10, 5);
  EXPECT_EQ(c->GetNumeroColonne(), 3);
}

TEST_F(LibellesListe, AvecDeuxCurseursLeClicRemetLesInversionsSansTrier)
{
  Colonnes(3);
  FListe->Tris = 2;
  TCurseurTri* c1 = FListe->GetCurseurTri(1);
  TCurseurTri* c2 = FListe->GetCurseurTri(2);
  // Both flags are raised first so that their reset by the click can be seen.
  c1->SetInversionPopup(true);
  c2->SetInversionPopup(true);
  G().ClicTitreTri("C2", 10, 5);
  EXPECT_FALSE(c1->GetInversionPopup());
  EXPECT_FALSE(c2->GetInversionPopup());
  // With two cursors the click leaves the column alone: cursor 1 still has none.
  EXPECT_EQ(c1->GetNumeroColonne(), 0);
  // Without cursors a click does nothing.
  FListe->Tris = 0;
  G().ClicTitreTri("C2", 10, 5);
  EXPECT_EQ(c1->GetNumeroColonne(), 0);
}

TEST_F(LibellesListe, LeTriangleDuCurseurSeDessineSurLeTitreDeSaColonne)
{
  Colonnes(3);
  Lier(5);
  G().SetBounds(1, 1, 400, 200);
  FListe->Tris = 1;
  // Returns the pixels of a title cell row by row, so two paintings can be compared as whole
  // vectors. The cell is looked up at each call: the displayed rank less one is the column given
  // to CellRect, and row 0 is the title.
  auto LTitre = [&](const char* ANom) {
    const TRect r = G().CellRect(G().RangColonneAffichee(G().NumeroColonne(ANom)) - 1, 0);
    std::vector<TColor> v;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        v.push_back(G().ImageHorsEcran().CouleurPixel(x, y));
    return v;
  };
  // The reference pictures are taken while the cursor has no column, so the triangle is the only
  // thing that can change in the next painting.
  G().PeindreImage();
  const auto LSans2 = LTitre("C2"), LSans3 = LTitre("C3");
  FListe->GetCurseurTri(1)->SetNumeroColonne(2);
  G().PeindreImage();
  EXPECT_NE(LTitre("C2"), LSans2);
  // The neighbour must stay identical to the pixel: the triangle keeps inside its own cell.
  EXPECT_EQ(LTitre("C3"), LSans3);
  // A hidden column shows no triangle.
  G().SetColonneVisible(2, false);
  G().PeindreImage();
  EXPECT_EQ(LTitre("C3"), LSans3);
}

TEST_F(LibellesListe, UneColonneFixeADroiteEstAcceptee)
{
  Colonnes(4);
  FListe->SetNombreFixedRightCols(1);
  ASSERT_NE(FListe->FixedRightCol(0), nullptr);
  // The right column receives its descriptor before column 4 is hidden in the grid. Without that
  // second place on screen the cursor would fall back to column 3.
  FListe->FixedRightCol(0)->SetInfoColonne(G().InfoColonne(4));
  G().SetColonneVisible(4, false);
  TCurseurTri* c = FListe->GetCurseurTri(1);
  c->SetNumeroColonne(4);
  EXPECT_EQ(c->GetNumeroColonne(), 4);
  EXPECT_TRUE(c->ColonneAcceptable(4));
}

TEST_F(LibellesListe, LaListeEcritSesLibellesDepuisSesLignes)
{
  Colonnes(2);
  // The caption counts data rows only, so the fixed rows added here must not appear in the 1234.
  FListe->SetRowCount(1234 + FListe->FixedRows());
  FListe->AfficherInfos();
  EXPECT_EQ(Extraction().GetCaption(), Milliers("1", "234"));
  EXPECT_EQ(Selection().GetCaption(), "0");
}

TEST_F(LibellesListe, UneCouleurForceeSAppliqueAussitot)
{
  Colonnes(2);
  FListe->SetRowCount(3 + FListe->FixedRows());
  // Nothing asks the list to write its captions between the setter and the check, so the setter
  // itself has to reach the label. The font colour set next replaces the contrasting one in the
  // same way.
  Extraction().SetCustomColor(TColor(0x0000FF));
  EXPECT_EQ(Extraction().Label()->GetColor(), TColor(0x0000FF));
  EXPECT_EQ(Extraction().Label()->GetFont().GetColor(), CouleurTexteContrastee(TColor(0x0000FF)));
  Extraction().SetFontColor(TColor(0x00FF00));
  EXPECT_EQ(Extraction().Label()->GetFont().GetColor(), TColor(0x00FF00));
}
