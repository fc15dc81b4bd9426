/*
 * Checks the grid's export as delimited text, from the quoting of one field up to what lands on
 * the clipboard. The ExportGrille tests call ExporterTexteDelimite on a bound grid and compare its
 * lines with texts rebuilt from the articles. The CopieListe tests start from keys, menu items and
 * CopierListe, then read the clipboard back; their expected text is itself an export, so they show
 * which export was chosen and rely on the first group for its content. Both use small columns,
 * panels and services that answer in one chosen way. Several of these are local to a test, so they
 * are detached from the grid or panel before they go out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/I_ExportListe.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
using TParametres = TVarneListe::TParametresExport;

// A column that draws a picture and no text in its cells and in its title, through the grid it
// is told of.
class TColonneImageEssai : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneImageEssai, TColonneDonneesEssai)
public:
  TColonneImageEssai(const std::string& ANom, TVarneListe* AGrille) : TColonneDonneesEssai(ANom, 80), FGrille(AGrille)
  {
    // With no text of its own, the column forces the export to look elsewhere for something to
    // write.
    SansReponse = true;
    FImage.SetSize(8, 8);
  }
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override
  {
    // The canvas is asked of the grid at each drawing and not kept, so the picture goes to
    // whichever one the grid gives at that moment.
    FGrille->GetCanvas().Draw(ARect.Left, ARect.Top, FImage);
  }

private:
  TVarneListe* FGrille;  // weak
  TBitmap FImage;
};

// A column whose bottom rows give texts, and its row title its own "titre <name>".
class TColonneBasEssai : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneBasEssai, TColonneDonneesEssai)
public:
  TColonneBasEssai(const std::string& ANom, std::vector<std::string> ABas) : TColonneDonneesEssai(ANom, 80), Bas(std::move(ABas)) {}
  // Answers for bottom rows alone and only as far as Bas goes; otherwise it returns false and
  // leaves the record untouched. With one text, index 0 is answered and index 1 is not.
  bool GetFixedInfosCell(uint32_t ANumero, TypeFixedCellKind ACellKind, int32_t AIndex, TListKltDrawState& AState,
                         TypeInfosCell& AInfosCell) override
  {
    if (ACellKind != fckFixedBottomRow || AIndex < 0 || AIndex >= static_cast<int32_t>(Bas.size()))
      return false;
    AInfosCell.CreateStd(Bas[static_cast<size_t>(AIndex)], taLeftJustify, "");
    return true;
  }
  // The index is not looked at: the same title serves on any bottom row.
  bool GetFixedBottomTitleInfosCell(int32_t AIndex, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override
  {
    AInfosCell.CreateStd("titre " + Nom, taLeftJustify, "");
    return true;
  }
  std::vector<std::string> Bas;
};

class TTexteImageEssai : public TObjetInterfacable, public IServiceTexteImageListe
{
  VN_CLASSE(TTexteImageEssai, TObjetInterfacable, IServiceTexteImageListe)
public:
  // A call is counted whatever comes of it. Clearing Texte plays a service that recognises nothing
  // in a picture.
  std::string TexteImage(TGraphic* AImage) override
  {
    ++Appels;
    return AImage ? Texte : std::string();
  }
  std::string Texte = "image";
  int Appels = 0;
};

// The panel that gives a row's own text before chosen cells.
class TPanneauIndexationEssai : public TPanneauGrilleEssai
{
public:
  // For any other cell the caller's AType and ATexte are left as they came. Colonne counts from 0,
  // so 1 is column C2, while Ligne 2 is the second data row.
  void DoIndexationLigne(int32_t ACol, int32_t ARow, TypeIndexation& AType, std::string& ATexte) override
  {
    if (ACol == Colonne && ARow == Ligne) {
      AType = Type;
      ATexte = Texte;
    }
  }
  int32_t Colonne = -1, Ligne = -1;
  TypeIndexation Type = idxAjouter;
  std::string Texte;
};

// The panel with row titles in its bottom rows and bottom cells in its right columns.
class TPanneauBasEssai : public TPanneauGrilleEssai
{
public:
  int32_t NombreColonnesTitreBas() override { return TitresBas; }
  int32_t NombreCellulesPied(int32_t AIndex) override { return CellulesPied; }
  int32_t TitresBas = 0;
  int32_t CellulesPied = 0;
};

// 3 columns, 1 fixed row, 4 data rows bound to a table; the lines split into fields.
class ExportGrille : public testing::Test
{
protected:
  // Binding in the constructor gives each test its rows at once, and the articles returned are
  // what Cellule builds its texts from.
  ExportGrille() { Articles = M.Lier(); }
  std::vector<std::string> Exporter(const TParametres& P = {}) { return M->ExporterTexteDelimite(P); }
  // The data cell's text as the test column writes it.
  std::string Cellule(int32_t ACol, int32_t ALigneDonnees) const
  {
    // The column counts from 0 and the data row from 1: Cellule(0, 2) is "C1:" followed by
    // Articles[1].
    return "C" + std::to_string(ACol + 1) + ":" + std::to_string(Articles[static_cast<size_t>(ALigneDonnees - 1)]);
  }
  // The expected line goes through the same TexteDelimite as the export, so quoting is taken care
  // of here. That rule is checked by itself, against literal texts, in the TexteDelimite test.
  std::string Ligne(std::initializer_list<std::string> AChamps) const { return TVarneListe::TexteDelimite(AChamps, u'\t'); }

  TGrilleMontee M{3, 5};
  std::vector<uint32_t> Articles;
};
}  // namespace

TEST(TexteDelimite, UnChampEstEntreGuillemetsQuandIlTientUnBlancUnGuillemetOuLeSeparateur)
{
  struct TCas
  {
    std::vector<std::string> Champs;
    // A 16-bit character, because a delimiter may take more than one byte in the text: the § of
    // one case is two bytes in UTF-8.
    char16_t Delimiteur;
    std::string Ligne;
  };
  // A quote inside a field is doubled, so x"y becomes "x""y". A lone empty field is written as two
  // quotes, which tells it from a line with no field, while two empty fields need only the
  // delimiter between them. The semicolon is quoted when it is the delimiter and left alone when
  // the delimiter is a tab.
  const TCas LCas[] = {
    {{"a", "b", "c"}, u'\t', "a\tb\tc"},
    {{"a b", "c"}, u'\t', "\"a b\"\tc"},  // a tab-separated copy quotes a space too
    {{"x\"y"}, u'\t', "\"x\"\"y\""},
    {{"a\tb", "c"}, u' ', "\"a\tb\" c"},
    {{"a;b", "c"}, u';', "\"a;b\";c"},
    {{"a;b"}, u'\t', "a;b"},
    {{"l1\r\nl2"}, u'\t', "\"l1\r\nl2\""},
    {{std::string("\x01z")}, u'\t', "\"\x01z\""},
    {{""}, u'\t', "\"\""},  // a line of one empty field
    {{"", ""}, u'\t', "\t"},
    {{"a", "", "c"}, u' ', "a  c"},
    {{"été", "1 234,50"}, u'\t', "été\t\"1 234,50\""},
    {{"a§b"}, u'§', "\"a§b\""},
    {{}, u'\t', ""},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Ligne);
    EXPECT_EQ(TVarneListe::TexteDelimite(c.Champs, c.Delimiteur), c.Ligne);
  }
  // One field alone: quoted by the same rule, but an empty one stays empty.
  EXPECT_EQ(TVarneListe::ChampDelimite("", u'\t'), "");
  // The tab is quoted although the delimiter here is a semicolon.
  EXPECT_EQ(TVarneListe::ChampDelimite("a\tb", u';'), "\"a\tb\"");
}

TEST_F(ExportGrille, LeTexteDUnEnregistrementSuitSonGenre)
{
  TVarneListe& G = *M;
  TypeInfosCell LVide;
  EXPECT_EQ(G.TexteExportInfosCell(LVide), "");
  TypeInfosCell LTexte;
  LTexte.CreateStd("abc", taLeftJustify, "");
  EXPECT_EQ(G.TexteExportInfosCell(LTexte), "abc");
  TypeInfosCell LHtml;
  LHtml.CreateHtmlStd("<varnehtml!><b>gras</b> et fin");
  // The screen's own export text wins over the HTML.
  LHtml.CustomExportCSV = "propre";
  EXPECT_EQ(G.TexteExportInfosCell(LHtml), "propre");
  // With the screen's text gone, the export has to come from the HTML itself: its words stay and
  // its tags must not.
  LHtml.CustomExportCSV.clear();
  const std::string LPeint = G.TexteExportInfosCell(LHtml);
  EXPECT_NE(LPeint.find("gras"), std::string::npos) << LPeint;
  EXPECT_EQ(LPeint.find('<'), std::string::npos) << LPeint;
  // Nothing of the capture is left behind.
  EXPECT_EQ(G.CanvasExport(), nullptr);
}

TEST_F(ExportGrille, LesTitresPuisUneLigneParLigneDeDonneesDansLOrdre)
{
  const std::vector<std::string> L = Exporter();
  // One title line and four data rows, so the index of a line is also its data row.
  ASSERT_EQ(L.size(), 5u);
  for (int32_t r = 1; r <= 4; ++r)
    EXPECT_EQ(L[static_cast<size_t>(r)], Ligne({Cellule(0, r), Cellule(1, r), Cellule(2, r)})) << r;
  EXPECT_EQ(M->NomsColonnes(), (std::vector<std::string>{"C1", "C2", "C3"}));
  // A hidden row is not exported.
  M->SetRowHeights(2, 0);
  const std::vector<std::string> LSansLigne = Exporter();
  ASSERT_EQ(LSansLigne.size(), 4u);
  // Row 2 has no height left, so row 3 moves up to index 2.
  EXPECT_EQ(LSansLigne[2], Ligne({Cellule(0, 3), Cellule(1, 3), Cellule(2, 3)}));
}

TEST_F(ExportGrille, RienQuandLesColonnesAfficheesEtColCountDifferent)
{
  // The grid still shows 3 columns while its count says 4. The export then gives nothing at all,
  // not even the titles.
  M->SetColCount(4);
  EXPECT_TRUE(Exporter().empty());
  // A known text is put there first, to show that a refused export leaves the clipboard alone
  // instead of emptying it.
  ASSERT_TRUE(EcrireTextePressePapiers("avant"));
  TParametres P;
  P.PressePapiers = true;
  EXPECT_TRUE(Exporter(P).empty());
  EXPECT_EQ(LireTextePressePapiers(), "avant");
}

TEST_F(ExportGrille, LaLigneDeCreationNEstPasExportee)
{
  const size_t LSans = Exporter().size();
  TGrilleMontee C{3, 6};
  (void)C.Lier();
  C->SetFixedRows(2);
  TKltOptions LOptions = C->GetKltOptions();
  LOptions.Inclure(AvecCreation);
  C->SetKltOptions(LOptions);
  const std::vector<std::string> L = C->ExporterTexteDelimite({});
  // Two fixed rows of which one is the creation row, four data rows: one title line only.
  EXPECT_EQ(L.size(), LSans);
  LOptions.Exclure(AvecCreation);
  C->SetKltOptions(LOptions);
  // Without the option, the second fixed row is an ordinary title row and adds its line: 6 lines
  // against 5.
  EXPECT_EQ(C->ExporterTexteDelimite({}).size(), LSans + 1);
}

TEST_F(ExportGrille, UnTitreRepeteSurDeuxLignesDeTitresNEstEcritQueSurLaPremiere)
{
  TGrilleMontee C{3, 6};
  (void)C.Lier();
  for (int32_t i = 1; i <= 3; ++i)
    C->Colonne(i)->DefinirTitres("T" + std::to_string(i), "Titre " + std::to_string(i));
  const std::vector<std::string> LUne = C->ExporterTexteDelimite({});
  ASSERT_EQ(LUne.size(), 6u);
  EXPECT_EQ(LUne[0], Ligne({"Titre 1", "Titre 2", "Titre 3"}));
  // One row passes from the data to the titles, so the total stays at 6: 1 title and 5 data lines
  // before, 2 and 4 after.
  C->SetFixedRows(2);
  const std::vector<std::string> L = C->ExporterTexteDelimite({});
  ASSERT_EQ(L.size(), 6u);
  EXPECT_EQ(L[0], LUne[0]);
  // Each column's title shows on both rows: the second row repeats nothing.
  EXPECT_EQ(L[1], Ligne({"", "", ""}));
}

TEST_F(ExportGrille, UnGroupeDeColonnesDonneSonTitreASaPremiereColonneEtDesChampsVidesEnsuite)
{
  TGrilleMontee C{4, 6};
  (void)C.Lier();
  for (int32_t i = 1; i <= 4; ++i)
    C->Colonne(i)->DefinirTitres("T" + std::to_string(i), "Titre" + std::to_string(i));
  C->SetFixedRows(2);
  (void)C->DeclarerGroupeColonnes("C2", 7, 0, "Groupe");
  (void)C->DeclarerGroupeColonnes("C3", 7, 0, "Groupe");
  // The panel's right columns take the groups of their own names.
  auto* D1 = Creer<TColonneDonneesEssai>("D1", 60);
  auto* D2 = Creer<TColonneDonneesEssai>("D2", 60);
  // The two right columns are not added to the grid, so these guards hold them for the length of
  // the test.
  TObjetPossede<TColonneDonneesEssai> LGarde1(D1), LGarde2(D2);
  D1->TitreLong = "Droite1";
  D2->TitreLong = "Droite2";
  (void)C->DeclarerGroupeColonnes("D1", 8, 0, "GD");
  (void)C->DeclarerGroupeColonnes("D2", 8, 0, "GD");
  C.Panneau.ColonnesDroite = {D1, D2};
  const std::vector<std::string> L = C->ExporterTexteDelimite({});
  ASSERT_GE(L.size(), 2u);
  // The grid's part and the right columns' part are built apart and joined by a tab. In each, the
  // group's title stands on its first column and an empty field follows.
  EXPECT_EQ(L[0], Ligne({"Titre1", "Groupe", "", "Titre4"}) + "\t" + Ligne({"GD", ""}));
  EXPECT_TRUE(L[1].ends_with("\tDroite1\tDroite2")) << L[1];
  // The panel was given plain pointers and, being part of C, outlives the two guards, so its list
  // is emptied before they release the columns.
  C.Panneau.ColonnesDroite.clear();
}

TEST_F(ExportGrille, UneImageSansTexteDonneLeHintDeLEcranPuisLeServicePuisRien)
{
  TGrilleMontee C{2, 3};
  auto* LImage = Creer<TColonneImageEssai>("Img", &*C);
  (void)C->AjouterColonne(LImage);
  const std::vector<uint32_t> LArticles = C.Lier();
  std::vector<std::string> LDemandes;
  std::vector<TAbstractInfoColonne*> LSansTexte;
  TParametres P;
  P.ColonnesSansTexte = &LSansTexte;
  // Answers for data row 1 only, so that row 2 has to go on to the picture service.
  P.SurAccederHint = [&](int32_t ACol, int32_t ALigne, const std::string& ANom, int32_t&) {
    LDemandes.push_back(std::to_string(ACol) + "," + std::to_string(ALigne) + "," + ANom);
    return ALigne == 1 ? std::string("indice") : std::string();
  };
  IPtr<TTexteImageEssai> LService(Creer<TTexteImageEssai>());
  P.ServiceTexteImage = IPtr<IServiceTexteImageListe>(LService.get());
  std::vector<std::string> L = C->ExporterTexteDelimite(P);
  ASSERT_EQ(L.size(), 3u);
  // Column 3 counted from 1, data rows from 1.
  EXPECT_EQ(LDemandes, (std::vector<std::string>{"3,1,Img", "3,2,Img"}));
  EXPECT_TRUE(L[1].ends_with("\tindice")) << L[1];
  EXPECT_TRUE(L[2].ends_with("\timage")) << L[2];
  EXPECT_TRUE(LSansTexte.empty());
  // Nothing from either: an empty field, and the column noted once.
  LService->Texte.clear();
  L = C->ExporterTexteDelimite(P);
  // Row 1 still gets its hint. Row 2 alone finds nothing, and that is enough for the column to be
  // noted.
  EXPECT_TRUE(L[2].ends_with("\t")) << L[2];
  EXPECT_EQ(LSansTexte, (std::vector<TAbstractInfoColonne*>{LImage}));
  // Without service and without screen handler, nothing is asked.
  P.ServiceTexteImage = nullptr;
  P.SurAccederHint = nullptr;
  // Emptied so that the last check sees only what this third export asked.
  LDemandes.clear();
  L = C->ExporterTexteDelimite(P);
  EXPECT_TRUE(L[1].ends_with("\t")) << L[1];
  EXPECT_TRUE(LDemandes.empty());
}

TEST_F(ExportGrille, UneLigneDeGroupeTraceeEnLigneDonneUnSeulChamp)
{
  TypeInfoCumul LCumul;
  LCumul.CreateLevel(true, 1, 2, dcLigne);
  LCumul.Texte = "Groupe A";
  // The grouping is attached to an article and not to a row number: Articles[1] is data row 2,
  // hence the line L[2].
  M.Interfaceur->Cumuls[Articles[1]] = LCumul;
  const std::vector<std::string> L = Exporter();
  ASSERT_EQ(L.size(), 5u);
  // The quotes come from the space in the text. The grouping line stops there, with no empty
  // fields for the other columns.
  EXPECT_EQ(L[2], "\"Groupe A\"");
  EXPECT_EQ(L[3], Ligne({Cellule(0, 3), Cellule(1, 3), Cellule(2, 3)}));
  // Drawn as cells, the grouping row goes on across its columns.
  LCumul.DessinCumul = dcCellule;
  M.Interfaceur->Cumuls[Articles[1]] = LCumul;
  const std::vector<std::string> LCellules = Exporter();
  EXPECT_NE(LCellules[2].find('\t'), std::string::npos) << LCellules[2];
}

TEST_F(ExportGrille, UnNiveauNExporteQueSesLignesDApresLesCellulesCollectees)
{
  TypeInfoCumul LCumul;
  LCumul.CreateLevel(true, 1, 2, dcLigne);
  LCumul.Texte = "Groupe";
  M.Interfaceur->Cumuls[Articles[0]] = LCumul;
  M.Interfaceur->Cumuls[Articles[2]] = LCumul;
  TParametres P;
  P.Niveau = 1;
  // Nothing collected yet: no row is known to be of that level.
  EXPECT_EQ(Exporter(P).size(), 1u);
  // Collecting a column's cells is what tells the export the level of each row, so it has to come
  // before an export by level.
  M->CollecterInfosCellsColonne(0, iceStat);
  // The title line is kept when a level is asked. The groupings sit on data rows 1 and 3, and
  // "Groupe" has no space, so it stays unquoted.
  EXPECT_EQ(Exporter(P), (std::vector<std::string>{Exporter()[0], "Groupe", "Groupe"}));
  P.Niveau = 0;  // the rows without grouping
  EXPECT_EQ(Exporter(P),
            (std::vector<std::string>{Exporter()[0], Ligne({Cellule(0, 2), Cellule(1, 2), Cellule(2, 2)}),
                                      Ligne({Cellule(0, 4), Cellule(1, 4), Cellule(2, 4)})}));
}

TEST_F(ExportGrille, LeTexteDeLEcranPrecedeRemplaceLaCelluleOuFinitLaLigne)
{
  TPanneauIndexationEssai LPanneau;
  M->DefinirPanneauGrille(&LPanneau);
  LPanneau.Colonne = 1;
  LPanneau.Ligne = 2;
  LPanneau.Texte = "X";
  struct TCas
  {
    TypeIndexation Type;
    std::string Ligne;
  };
  // The three kinds, on the same cell: added before it, X gives four fields; in its place, three;
  // in place of the rest of the line, two.
  const TCas LCas[] = {
    {idxAjouter, Ligne({Cellule(0, 2), "X", Cellule(1, 2), Cellule(2, 2)})},
    {idxRemplacerCellule, Ligne({Cellule(0, 2), "X", Cellule(2, 2)})},
    {idxRemplacerLigne, Ligne({Cellule(0, 2), "X"})},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Ligne);
    LPanneau.Type = c.Type;
    const std::vector<std::string> L = Exporter();
    ASSERT_EQ(L.size(), 5u);
    EXPECT_EQ(L[2], c.Ligne);
    // The row after must be whole, which shows that the text acts on its own row only.
    EXPECT_EQ(L[3], Ligne({Cellule(0, 3), Cellule(1, 3), Cellule(2, 3)}));
  }
  // The grid belongs to the fixture and outlives LPanneau, so its own panel is given back before
  // this one goes out of scope.
  M->DefinirPanneauGrille(&M.Panneau);
}

TEST_F(ExportGrille, LaSelectionSeuleExporteSesLignesSansTitres)
{
  M->SelectionnerLignes({2, 4});
  TParametres P;
  P.SelectionSeule = true;
  EXPECT_EQ(
    Exporter(P),
    (std::vector<std::string>{Ligne({Cellule(0, 2), Cellule(1, 2), Cellule(2, 2)}), Ligne({Cellule(0, 4), Cellule(1, 4), Cellule(2, 4)})}));
  // An empty selection exports every data row, still without the titles.
  M->ViderSelection();
  // 4 lines and not 5: the data rows come back, the title line does not.
  EXPECT_EQ(Exporter(P).size(), 4u);
}

TEST_F(ExportGrille, EnModeCelluleChaqueLigneCouvreLaPlageEnglobanteDeLaSelection)
{
  TListOptions LOptions = M->GetOptions();
  LOptions.Inclure(goCellSelect);
  M->SetOptions(LOptions);
  TKltOptions LKlt = M->GetKltOptions();
  LKlt.Inclure(AvecMultiSelec);
  M->SetKltOptions(LKlt);
  // The coordinates are column then row. With (1, 1) and (2, 3), the two cells share neither, so
  // each exported line has one text and one empty field, and row 2, which holds no selected cell,
  // is absent.
  M->SelectionnerCelluleSeule(TListCoord::Create(1, 1));
  ASSERT_TRUE(M->SelectionnerCelluleSouris(TListCoord::Create(2, 3), TShiftState{ssCtrl}));
  ASSERT_EQ(M->CellsSelection().size(), 2u);
  TParametres P;
  P.SelectionSeule = true;
  // Rows 1 and 3 hold selected cells; the bounding columns are 1 and 2.
  EXPECT_EQ(Exporter(P), (std::vector<std::string>{Ligne({Cellule(1, 1), ""}), Ligne({"", Cellule(2, 3)})}));
}

TEST_F(ExportGrille, UnTexteDeColonneFixeADroiteTenantUneTabulationEstEntreGuillemets)
{
  // The column lives on the stack and the panel is given only its address, which is why
  // ColonnesDroite is cleared at the end.
  TColonneBasEssai LDroite("D", {"pied D"});
  LDroite.TitreLong = "Droite";
  M.Panneau.ColonnesDroite = {&LDroite};
  std::vector<std::string> L = Exporter();
  ASSERT_EQ(L.size(), 5u);
  EXPECT_TRUE(L[0].ends_with("\tDroite")) << L[0];
  EXPECT_EQ(L[1], Ligne({Cellule(0, 1), Cellule(1, 1), Cellule(2, 1)}) + "\tD:" + std::to_string(Articles[0]));
  // A text holding a tab, a line break or a quote cannot shift what is pasted after it; the
  // other texts stay as they are.
  struct TCas
  {
    // Ecrit is only the beginning of the field: the article's number follows the colon and the
    // closing quote comes after it, so the line is compared with starts_with.
    std::string Nom, Ecrit;
  };
  const TCas LCas[] = {{"a\tb", "\"a\tb:"}, {"a\r\nb", "\"a\r\nb:"}, {"a\"b", "\"a\"\"b:"}, {"ab", "ab:"}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    LDroite.Nom = c.Nom;
    L = Exporter();
    const std::string LDebut = Ligne({Cellule(0, 2), Cellule(1, 2), Cellule(2, 2)}) + "\t" + c.Ecrit + std::to_string(Articles[1]);
    EXPECT_TRUE(L[2].starts_with(LDebut)) << L[2];
  }
  M.Panneau.ColonnesDroite.clear();
}

TEST_F(ExportGrille, LesLignesDuBasSuiventLesDonneesEtLaColonneDroiteYAjouteSonPied)
{
  // Three rows make one title row and two data rows; the columns are added by hand so as to have
  // bottom texts.
  TGrilleMontee C{0, 3};
  (void)C->AjouterColonne(Creer<TColonneBasEssai>("B1", std::vector<std::string>{"total\n12"}));
  (void)C->AjouterColonne(Creer<TColonneBasEssai>("B2", std::vector<std::string>{"7"}));
  (void)C.Lier();
  TPanneauBasEssai LPanneau;
  LPanneau.LignesBas = {20};
  C->DefinirPanneauGrille(&LPanneau);
  // Without row titles, the first bottom cell's lines are the line's first fields.
  std::vector<std::string> L = C->ExporterTexteDelimite({});
  // One title line, two data lines and one bottom line, so the bottom line is at index 3.
  ASSERT_EQ(L.size(), 4u);
  EXPECT_EQ(L[3], Ligne({"total", "12", "7"}));
  // With one column of row titles, the title of the first column after them comes first.
  LPanneau.TitresBas = 1;
  L = C->ExporterTexteDelimite({});
  // The title takes the place of the first column: B1's "total" and "12" are gone, and the line
  // starts with the title of B2.
  EXPECT_EQ(L[3], Ligne({"titre B2", "7"}));
  // A right column adds to the bottom lines only as far as it has bottom cells; its text quoted.
  TColonneBasEssai LDroite("D", {"pied\td"});
  LPanneau.ColonnesDroite = {&LDroite};
  L = C->ExporterTexteDelimite({});
  // The right column has a text ready, but the panel still counts no foot cell, so the line has
  // not even an extra tab.
  EXPECT_EQ(L[3], Ligne({"titre B2", "7"}));
  LPanneau.CellulesPied = 1;
  L = C->ExporterTexteDelimite({});
  EXPECT_EQ(L[3], Ligne({"titre B2", "7"}) + "\t\"pied\td\"");
  // Selection only: no bottom line.
  C->SelectionnerLignes({1});
  TParametres P;
  P.SelectionSeule = true;
  // The selected row alone: neither the title line nor the bottom line comes with it.
  EXPECT_EQ(C->ExporterTexteDelimite(P).size(), 1u);
  // LPanneau is destroyed before C, so the grid must stop referring to it here.
  C->DefinirPanneauGrille(&C.Panneau);
}

TEST_F(ExportGrille, VersLePressePapiersLesLignesFinissentParCRLFEtLaNoticeSuitLeGenreDeCopie)
{
  TParametres P;
  P.PressePapiers = true;
  // Once the text is on the clipboard, the returned list is empty, just as it is when the export
  // gives nothing: the return value does not tell the two apart.
  EXPECT_TRUE(Exporter(P).empty());
  const std::vector<std::string> L = Exporter();
  std::string LAttendu;
  // The last line is closed by CRLF as well, so the clipboard text ends with a line break.
  for (const std::string& l : L)
    LAttendu += l + "\r\n";
  EXPECT_EQ(LireTextePressePapiers(), LAttendu);
}

// ---- The list's copies -----------------------------------------------------------------------------

namespace
{
class TMultiListesEssai : public TObjetInterfacable, public IGestionExportCSVMultiListes
{
  VN_CLASSE(TMultiListesEssai, TObjetInterfacable, IGestionExportCSVMultiListes)
public:
  // Replaces the caller's text whole and keeps the delimiter it was asked for, so a test can check
  // both what was requested and how often.
  void TexteExport(std::string& AText, char16_t ADelimiteur) override
  {
    ++Appels;
    Delimiteur = ADelimiteur;
    AText = Texte;
  }
  std::string Texte = "multi\tlistes";
  char16_t Delimiteur = 0;
  int Appels = 0;
};

class CopieListe : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    // The grid later takes the focus and receives injected keys, which calls for a form that is
    // shown.
    FFiche->Show();
    Colonnes(3, 60, 5);
    (void)Lier();
    Application->ProcessMessages();
    // A marker text: finding it again later means that nothing was copied.
    ASSERT_TRUE(EcrireTextePressePapiers("avant"));
  }
  // Ctrl (and Shift) with the key, pressed then released on the grid.
  void Touche(WPARAM ATouche, bool AMaj = false, bool AVerifierAvantRelachement = false)
  {
    TShiftState LEtat{ssCtrl};
    if (AMaj)
      LEtat.Inclure(ssShift);
    WPARAM k = ATouche;
    Grille()->KeyDown(k, LEtat);
    if (AVerifierAvantRelachement) {
      // The copy must wait for the release of the key. This check supposes that the clipboard held
      // "avant" when Touche was called.
      EXPECT_EQ(LireTextePressePapiers(), "avant");
    }
    // Set again so that KeyUp gets the key whatever KeyDown left in k.
    k = ATouche;
    Grille()->KeyUp(k, LEtat);
  }
  // The text a copy should leave on the clipboard, taken from a new export. It follows the grid's
  // present selection, so it has to be asked for before that selection changes.
  std::string TexteGrille(bool ASelectionSeule)
  {
    TVarneListe::TParametresExport P;
    P.SelectionSeule = ASelectionSeule;
    std::string r;
    for (const std::string& l : Grille()->ExporterTexteDelimite(P))
      r += l + "\r\n";
    return r;
  }
  // The panel and the caller share the same object, so a test can change its Texte or read its
  // Appels after handing it over, even once the panel has been detached.
  IPtr<TMultiListesEssai> Gestionnaire()
  {
    IPtr<TMultiListesEssai> LGestionnaire(Creer<TMultiListesEssai>());
    L->SetGestionExportCSVMultiListes(IPtr<IGestionExportCSVMultiListes>(LGestionnaire.get()));
    return LGestionnaire;
  }
};
}  // namespace

TEST_F(CopieListe, CtrlCCopieLaSelectionAuRelachementEtCtrlMajCToutLaListe)
{
  L->G()->SelectionnerLignes({2});
  Touche('C', false, true);
  EXPECT_EQ(LireTextePressePapiers(), TexteGrille(true));
  ASSERT_TRUE(EcrireTextePressePapiers("avant"));
  // The lower-case letter is passed on purpose: both cases of the key must copy.
  Touche('c', true, true);
  EXPECT_EQ(LireTextePressePapiers(), TexteGrille(false));
  // Gives the checks above their meaning: were the two texts equal, they could not tell a copy of
  // the selection from a copy of the list.
  EXPECT_NE(TexteGrille(false), TexteGrille(true));
  // Without Ctrl, nothing.
  ASSERT_TRUE(EcrireTextePressePapiers("avant"));
  WPARAM k = 'C';
  Grille()->KeyUp(k, {});
  EXPECT_EQ(LireTextePressePapiers(), "avant");
}

TEST_F(CopieListe, CtrlCTapeAuClavierCopieUneFoisAuRelachement)
{
  L->G()->SelectionnerLignes({2});
  Grille()->SetFocus();
  Application->ProcessMessages();
  ASSERT_TRUE(Grille()->Focused());
  // The keys go through the message queue here, as typed ones do, instead of direct calls to
  // KeyDown and KeyUp.
  InjecterTouche(WM_KEYDOWN, VK_CONTROL);
  InjecterTouche(WM_KEYDOWN, 'C');
  Application->ProcessMessages();
  EXPECT_EQ(LireTextePressePapiers(), "avant");
  InjecterTouche(WM_KEYUP, 'C');
  InjecterTouche(WM_KEYUP, VK_CONTROL);
  Application->ProcessMessages();
  EXPECT_EQ(LireTextePressePapiers(), TexteGrille(true));
}

TEST_F(CopieListe, LeBoutonDExportLEmporteSurLeGestionnaireQuiSertSansLui)
{
  IPtr<TMultiListesEssai> LGestionnaire = Gestionnaire();
  struct TCas
  {
    bool Bouton;
    bool AvecGestionnaire;
    std::string TexteGestionnaire;
    bool GrilleCopiee, GestionnaireCopie;
  };
  const TCas LCas[] = {
    {true, true, "multi\tlistes", true, false},
    {false, true, "multi\tlistes", false, true},
    {false, true, "", false, false},  // an empty text leaves the clipboard
    {false, false, "", false, false},  // neither: nothing
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Bouton) + std::to_string(c.AvecGestionnaire) + c.TexteGestionnaire);
    // Put back for each case, otherwise a case that copies nothing would find the text of the one
    // before.
    ASSERT_TRUE(EcrireTextePressePapiers("avant"));
    L->SetAvecBoutonExportCSV(c.Bouton);
    L->SetGestionExportCSVMultiListes(c.AvecGestionnaire ? IPtr<IGestionExportCSVMultiListes>(LGestionnaire.get()) : nullptr);
    LGestionnaire->Texte = c.TexteGestionnaire;
    LGestionnaire->Appels = 0;
    Touche('C', true);
    // The keys pressed include Shift, so when the grid is the one copied, it is the whole list and
    // not the selection.
    const std::string LAttendu = c.GrilleCopiee ? TexteGrille(false) : c.GestionnaireCopie ? c.TexteGestionnaire : "avant";
    EXPECT_EQ(LireTextePressePapiers(), LAttendu);
    // The manager is asked whenever the button is off, even if its text then turns out empty; with
    // the button on, it must not be called at all.
    EXPECT_EQ(LGestionnaire->Appels, !c.Bouton && c.AvecGestionnaire ? 1 : 0);
  }
  EXPECT_EQ(LGestionnaire->Delimiteur, u'\t');
}

TEST_F(CopieListe, LaCopieDUnNiveauAvecGestionnaireCopieToutSonTexte)
{
  IPtr<TMultiListesEssai> LGestionnaire = Gestionnaire();
  // Level 2 is asked for, but a manager gives its whole text whatever the level.
  L->CopierListe(nullptr, 2);
  EXPECT_EQ(LireTextePressePapiers(), "multi\tlistes");
  EXPECT_EQ(LGestionnaire->Appels, 1);
  // Without it, the grid's every row.
  L->SetGestionExportCSVMultiListes(nullptr);
  // -1 stands for no level, so every row is copied.
  L->CopierListe(nullptr, -1);
  EXPECT_EQ(LireTextePressePapiers(), TexteGrille(false));
}

TEST_F(CopieListe, LesElementsDuMenuDExportCopientLaListeEtLaSelection)
{
  L->G()->SelectionnerLignes({3});
  TVnAscenseurVListe* V = L->AscenseurV();
  // The menu is prepared before its items are asked for.
  V->PreparerMenuExport();
  ASSERT_NE(V->ItemCopierCSV(), nullptr);
  V->ItemCopierSelectionCSV()->Click();
  EXPECT_EQ(LireTextePressePapiers(), TexteGrille(true));
  V->ItemCopierCSV()->Click();
  EXPECT_EQ(LireTextePressePapiers(), TexteGrille(false));

  // A screen that copies itself is asked instead, and the clipboard is left alone.
  struct TEcran
  {
    int Appels = 0;
    void Copier(TObject*) { ++Appels; }
  } LEcran;
  L->OnBoutonCSVClick = TNotifyEvent(&LEcran, &TEcran::Copier);
  ASSERT_TRUE(EcrireTextePressePapiers("avant"));
  V->ItemCopierCSV()->Click();
  EXPECT_EQ(LEcran.Appels, 1);
  EXPECT_EQ(LireTextePressePapiers(), "avant");
  // LEcran is local to the test while the panel goes on living, so the handler is disconnected
  // here.
  L->OnBoutonCSVClick = {};
}

TEST_F(CopieListe, LesTouchesDeZoomAgissentAuRelachementHorsEdition)
{
  TVarneListe& G = *Grille();
  ASSERT_EQ(G.GetZoom(), 1);
  struct TCas
  {
    WPARAM Touche;
    int32_t Zoom;
  };
  // The cases follow on from one another: starting at 1, the zoom goes to 2, 3, 2, 1, 2 and 1.
  // Changing their order changes the values expected.
  const TCas LCas[] = {{VK_ADD, 2}, {VK_ADD, 3}, {VK_SUBTRACT, 2}, {'0', 1}, {VK_ADD, 2}, {VK_NUMPAD0, 1}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Touche);
    Touche(c.Touche);
    EXPECT_EQ(G.GetZoom(), c.Zoom);
  }
  // Without Ctrl, the key does not zoom.
  WPARAM k = VK_ADD;
  G.KeyUp(k, {});
  EXPECT_EQ(G.GetZoom(), 1);
}

namespace
{
// A panel whose spreadsheet mode the test sets.
class TPanneauTableurEssai : public TPanneauListeEssai
{
  VN_CLASSE(TPanneauTableurEssai, TPanneauListeEssai)
public:
  using TPanneauListeEssai::TPanneauListeEssai;
  bool ModeTableur() override { return Tableur; }
  bool Tableur = false;
};
}  // namespace

TEST_F(CopieListe, CtrlASelectionneToutSeulementEnModeTableur)
{
  auto* T = Creer<TPanneauTableurEssai>(FFiche);
  T->SetBounds(0, 0, 300, 200);
  T->SetParent(FFiche);
  for (int32_t i = 1; i <= 2; ++i)
    (void)T->AjouterColonne(Creer<TColonneDonneesEssai>("C" + std::to_string(i), 60));
  // One title row and three data rows, hence the 3 selected rows expected below.
  T->SetRowCount(4);
  TKltOptions LOptions = T->Grille()->GetKltOptions();
  // Multiple selection is on in both passes, so the spreadsheet mode alone explains the difference
  // between them.
  LOptions.Inclure(AvecMultiSelec);
  T->Grille()->SetKltOptions(LOptions);
  // The ordinary mode comes first, while nothing is selected yet, so a count of 0 shows that
  // Ctrl+A did nothing.
  for (const bool LTableur : {false, true}) {
    SCOPED_TRACE(LTableur);
    T->Tableur = LTableur;
    WPARAM k = 'A';
    T->Grille()->KeyUp(k, TShiftState{ssCtrl});
    EXPECT_EQ(T->Grille()->Selection().Count(), LTableur ? 3 : 0);
  }
}
