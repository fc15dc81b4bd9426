/*
 * Drives the grid's developer aids on a panel placed on a form: the recording of paint routines
 * and the colours it lays on cells, the debug commands, the HTML report on SurAccederHint and the
 * debug dictionaries. The fixture binds a noting grid to a display table; a test then steers what
 * happens through the panel's Reponse, LargeurSup and CelluleLourde, and compares the HTML or the
 * pixels with texts worked out from the bound articles. The paint recording and the library
 * options are shared by the whole process, so they have to be put back after use. Whether a
 * SurAccederHint handler is connected changes what the grid offers, and some tests check the state
 * before connecting it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
namespace fs = std::filesystem;

// The grid of the panel: the report it would open is only noted.
class TGrilleDebugEssai : public TGrillePanneauEssai
{
  VN_CLASSE(TGrilleDebugEssai, TGrillePanneauEssai)
public:
  using TGrillePanneauEssai::TGrillePanneauEssai;
  // Paths in the order in which the grid asked to open them, so a report opened twice or not at
  // all shows up when this is compared with the paths returned.
  std::vector<std::string> Ouverts;

protected:
  void OuvrirRapportDeveloppeur(const std::string& AChemin) override { Ouverts.push_back(AChemin); }
};

// The screen: its SurAccederHint answers through Reponse, counted by column; a cell may be painted
// again through more routines by the screen's OnDrawCell.
class TPanneauDebugEssai : public TPanneauListeEssai
{
  VN_CLASSE(TPanneauDebugEssai, TPanneauListeEssai)
public:
  using TPanneauListeEssai::TPanneauListeEssai;
  TVarneListe* CreerGrille() override
  {
    auto* LGrille = Creer<TGrilleDebugEssai>(this);
    LGrille->CreateListe(this);
    LGrille->DefinirPanneauGrille(this);
    return LGrille;
  }
  // The static_cast is valid because CreerGrille builds a TGrilleDebugEssai; changing the type
  // created there means changing it here too.
  TGrilleDebugEssai* GD() const { return static_cast<TGrilleDebugEssai*>(Grille()); }
  // Counts the call before answering, so Appels tells how many rows were asked for a column even
  // when Reponse is unset. An unset Reponse gives an empty text, which is how a test plays a
  // handler that returns nothing.
  std::string Acceder(TObject*, int32_t ACol, int32_t ALigne, const std::string& ANom, int32_t& ALargeurSup)
  {
    ++Appels[ANom];
    // Added to the caller's value, not assigned: with LargeurSup at 0 the width goes back
    // unchanged.
    ALargeurSup += LargeurSup;
    return Reponse ? Reponse(ACol, ALigne) : std::string();
  }
  void Dessiner(TObject*, int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AEtat)
  {
    // Every cell but one is left as it was painted. The default CelluleLourde of (-1, -1) matches
    // no real cell, so nothing extra is drawn until a test chooses one.
    if (TListCoord::Create(ACol, ARow) != CelluleLourde)
      return;
    // The order of the three calls is part of what is tested: the bubble must list them in this
    // same order.
    Grille()->FillStdCell(ARect, AEtat);
    (void)Grille()->DrawStdCell(ARect, "a", AEtat);
    (void)Grille()->DrawFixedCell(ARect, "b", AEtat);
  }
  std::function<std::string(int32_t, int32_t)> Reponse;
  int32_t LargeurSup = 0;
  std::map<std::string, int> Appels;
  TListCoord CelluleLourde{-1, -1};
};

class EspionPeintureGrille : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 600, 400);
    L = Creer<TPanneauDebugEssai>(FFiche);
    // The name comes back at the start of the exported report's file name.
    L->SetName("ListeEleves");
    L->SetBounds(0, 0, 400, 300);
    L->SetParent(FFiche);
    Lignes(8);
  }
  void TearDown() override
  {
    // Left on, the recording would carry over into the tests run next in the same process.
    TVarneListe::ActiverEspionPeinture(false);
    FicheEssai::TearDown();
  }
  // Three columns "C1".. (one fixed) and ALignes data rows bound to a display table.
  void Lignes(int32_t ALignes)
  {
    // The columns are added the first time only, so a test may call Lignes again to change the
    // number of rows and keep its three columns.
    if (G()->NombreColonnes() == 0)
      for (int32_t i = 1; i <= 3; ++i)
        (void)L->AjouterColonne(Creer<TColonneDonneesEssai>("C" + std::to_string(i), 80));
    L->SetFixedCols(1);
    // One more for the title row: 8 data rows make 9 grid rows, with the data on rows 1 to 8.
    L->SetRowCount(ALignes + 1);
    L->Reorganiser();
    Interfaceur = Creer<TInterfaceurDonneesEssai>();
    Garde = IPtr<IInterfaceurListe>(Interfaceur);
    // The articles are kept because TexteCellule needs them to work out the text expected on a
    // row.
    Articles = Interfaceur->Remplir(ALignes);
    L->SetInterfaceurListe(Garde);
  }
  TGrilleDebugEssai* G() const { return L->GD(); }
  TPoint Centre(int32_t ACol, int32_t ARow) const
  {
    const TRect r = G()->CellRect(ACol, ARow, true);
    return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // The text the grid shows for a cell of column "Cn" (n = ACol + 1) on data row ALigne.
  std::string TexteCellule(int32_t ACol, int32_t ALigne) const
  {
    // ACol follows the "C" as it stands, so it counts from 1 like the handler's column, and data
    // row 1 reads the first article: TexteCellule(2, 3) is "C2:" and the third article.
    return "C" + std::to_string(ACol) + ":" + std::to_string(Articles.at(static_cast<size_t>(ALigne - 1)));
  }
  // Tests that do not call this run with no handler at all, which is not the same as a handler
  // with an empty answer: the report command and the report entry are then absent.
  void AvecSurAccederHint() { L->SurAccederHint = TEvenementAccederHint(L, &TPanneauDebugEssai::Acceder); }
  static bool Contient(const std::string& ATexte, const std::string& AMorceau) { return ATexte.find(AMorceau) != std::string::npos; }

  TPanneauDebugEssai* L = nullptr;  // owned by the form
  TInterfaceurDonneesEssai* Interfaceur = nullptr;  // weak: Garde holds it
  IPtr<IInterfaceurListe> Garde;
  std::vector<uint32_t> Articles;
};
}  // namespace

// ---- The paint spy --------------------------------------------------------------------------------

TEST_F(EspionPeintureGrille, SeulLeNomLePlusExterieurEstGarde)
{
  TVarneListe::ActiverEspionPeinture(true);
  (void)G()->CollecterProcPeinture(TListCoord{-1, -1});  // empties the list
  // DrawB starts while DrawA is still open, so it is not noted. FillC, further down, starts after
  // both have ended and is noted in its turn.
  G()->DebutEspionPeinture("DrawA");
  G()->DebutEspionPeinture("DrawB");
  G()->FinEspionPeinture();
  G()->FinEspionPeinture();
  G()->FinEspionPeinture();  // one too many: the depth stays at 0
  // Shows that the surplus end left nothing behind: a routine started now still counts as an outer
  // one.
  G()->DebutEspionPeinture("FillC");
  G()->FinEspionPeinture();
  EXPECT_EQ(G()->ProcsPeinture(), (std::vector<std::string>{"DrawA", "FillC"}));
  TVarneListe::ActiverEspionPeinture(false);
  // With the recording off, a start adds nothing and the names already held stay: the size is
  // still 2.
  G()->DebutEspionPeinture("DrawD");
  G()->FinEspionPeinture();
  EXPECT_EQ(G()->ProcsPeinture().size(), 2u);
}

TEST_F(EspionPeintureGrille, LEspionEteintNeDessineRienNiNeCompleteLaBulle)
{
  const std::vector<TColor> LCouleursEspion{CouleurVerte(), CouleurOrange(), CouleurRouge()};
  L->CelluleLourde = TListCoord::Create(2, 3);
  L->OnDrawCell = TEvenementDessinCelluleListe(L, &TPanneauDebugEssai::Dessiner);
  // Off comes before on, so the image checked for the absence of marks has not been painted with
  // any.
  for (const bool LActif : {false, true}) {
    SCOPED_TRACE(LActif);
    TVarneListe::ActiverEspionPeinture(LActif);
    G()->PeindreImage();
    const TBitmap& I = G()->ImageHorsEcran();
    const TRect r = G()->CellRect(1, 2, true);
    // Both samples are taken at the same offset from their cell's corner, so a difference in
    // colour comes from the cell and not from the place looked at.
    const TColor LSimple = I.CouleurPixel(r.Left + 2, r.Top + 2);
    const TRect h = G()->CellRect(2, 3, true);
    const TColor LLourde = I.CouleurPixel(h.Left + 2, h.Top + 2);
    THintInfo LBulle;
    LBulle.HintControl = G();
    LBulle.CursorPos = Centre(2, 3);
    G()->DemanderBulle(LBulle);
    if (!LActif) {
      EXPECT_EQ(std::count(LCouleursEspion.begin(), LCouleursEspion.end(), LSimple), 0);
      EXPECT_EQ(std::count(LCouleursEspion.begin(), LCouleursEspion.end(), LLourde), 0);
      EXPECT_FALSE(Contient(LBulle.HintStr, "Liste des proc peinture")) << LBulle.HintStr;
      continue;
    }
    // A text cell is painted by one routine; the screen paints the other through three more.
    EXPECT_EQ(LSimple, CouleurVerte());
    EXPECT_EQ(LLourde, CouleurRouge());
    EXPECT_EQ(G()->PireCellule(), TListCoord::Create(2, 3));
    // One routine for the cell's own painting and three from Dessiner. A call added to Dessiner
    // changes this number and the list expected below.
    EXPECT_EQ(G()->NombrePireCellule(), 4);
    ASSERT_TRUE(EstTexteHTML(LBulle.HintStr));
    EXPECT_TRUE(Contient(LBulle.HintStr, "<b><u>Liste des proc peinture</b></u><ol><li>"));
    // These three names must close the list. The cell's own routine stands before them and is not
    // named here, so only its presence counts.
    EXPECT_TRUE(Contient(LBulle.HintStr, "<li>FillStdCell</li><li>DrawStdCell</li><li>DrawFixedCell</li></ol>")) << LBulle.HintStr;
    // The developer's description of the cell follows.
    EXPECT_TRUE(Contient(LBulle.HintStr, "Info colonne")) << LBulle.HintStr;
  }
}

TEST_F(EspionPeintureGrille, LaPireCelluleDevientLaSeuleLigneSelectionnee)
{
  L->CelluleLourde = TListCoord::Create(2, 6);
  L->OnDrawCell = TEvenementDessinCelluleListe(L, &TPanneauDebugEssai::Dessiner);
  // Rows 1 and 2 are selected beforehand, so the count of 1 at the end proves that the old
  // selection was replaced and not added to.
  G()->SelectionnerLignes({1, 2});
  L->SetAvecBoutonExportCSV(false);
  // This one call must do all that is checked below. The test has neither turned the recording on
  // nor painted the grid, and has just turned the export button off.
  G()->ClampInViewPireCellule();
  EXPECT_TRUE(TVarneListe::EspionPeintureActif());
  EXPECT_TRUE(L->GetAvecBoutonExportCSV());
  EXPECT_EQ(G()->PireCellule(), TListCoord::Create(2, 6));
  EXPECT_EQ(G()->Selection().Count(), 1);
  EXPECT_TRUE(G()->EstLigneSelectionnee(6));
}

// ---- Commands ---------------------------------------------------------------------------------------

TEST_F(EspionPeintureGrille, LesCommandesSuiventLaListe)
{
  auto LNoms = [](const TDbgCommandList& AListe) {
    std::vector<std::string> LTextes;
    for (const TDbgCommand& c : AListe)
      LTextes.push_back(c.Name);
    return LTextes;
  };
  // The order matters, as the commands are run below by their index: 0 turns the recording on and
  // 1 turns it off.
  const std::vector<std::string> LBase{"Activer espion structure peintures", "Désactiver espion structure peintures",
                                       "ClampInView pire cellule", "Ouvrir unité infocolonne TColonneDonneesEssai",
                                       "Ouvrir unité table affichage TInterfaceurDonneesEssai"};
  std::unique_ptr<TDbgCommandList> LCommandes = G()->CommandesDebug();
  EXPECT_EQ(LNoms(*LCommandes), LBase);
  EXPECT_EQ((*LCommandes)[3].ClassName, "TColonneDonneesEssai");
  (*LCommandes)[0].Execute((*LCommandes)[0]);
  EXPECT_TRUE(TVarneListe::EspionPeintureActif());
  (*LCommandes)[1].Execute((*LCommandes)[1]);
  EXPECT_FALSE(TVarneListe::EspionPeintureActif());
  AvecSurAccederHint();
  std::vector<std::string> LAvecRapport = LBase;
  // The report command exists only once a handler is connected, and it comes last, so the indexes
  // of the others do not move.
  LAvecRapport.push_back("Exporter le rapport éradication SurAccederHint");
  EXPECT_EQ(LNoms(*G()->CommandesDebug()), LAvecRapport);
}

// The panel offers the grid's aids to the developer inspector only under the developer options.
TEST_F(EspionPeintureGrille, LePanneauNOffreLesAidesQueSousLesOptionsDeveloppeur)
{
  // A null list is accepted and counts as offering nothing.
  auto LAvecEspion = [](const TDbgCommandList* AListe) {
    if (AListe)
      for (const TDbgCommand& c : *AListe)
        if (c.Name == "Activer espion structure peintures")
          return true;
    return false;
  };
  // The option is global, so its value is kept and put back at the end. The checks in the loop are
  // EXPECT and not ASSERT, as a failed ASSERT would leave the test before the restoring line.
  const bool LAncien = GOptionsLibrairies.EspionStructureVarne;
  for (const bool LOption : {false, true}) {
    SCOPED_TRACE(LOption);
    GOptionsLibrairies.EspionStructureVarne = LOption;
    EXPECT_EQ(LAvecEspion(L->GetCommandesDebug().get()), LOption);
    std::unique_ptr<TypeDicoDebug> LDico = L->GetInfosDebug(TypesDebugGenerique{dgInfosColonnes});
    // A null dictionary and a dictionary without the key both count as not offered.
    EXPECT_EQ(LDico && LDico->ContainsKey(dgInfosColonnes), LOption);
  }
  GOptionsLibrairies.EspionStructureVarne = LAncien;
}

// ---- The SurAccederHint report ----------------------------------------------------------------------

TEST_F(EspionPeintureGrille, LeRapportSuggereColonneParColonne)
{
  AvecSurAccederHint();
  const struct
  {
    const char* nom;
    std::function<std::string(int32_t, int32_t)> reponse;
    std::string suggestion;
    std::string compte;  // same, then different
    // True when no answer differs from the grid's own text, which includes a handler that answers
    // nothing.
    bool sansDifference;
  } LCas[] = {
    {"the grid's own text", [this](int32_t c, int32_t r) { return TexteCellule(c, r); }, "DOUBLONS (100%) => SurAccederHint inutile ?",
     "<td>8</td><td>0</td>", true},
    {"a text of its own", [](int32_t c, int32_t r) { return "autre " + std::to_string(r); }, "Aucun doublon => SurAccederHint spécifique ?",
     "<td>0</td><td>8</td>", false},
    {"both", [this](int32_t c, int32_t r) { return r % 2 ? TexteCellule(c, r) : "autre"; },
     "Différence et doublons trouvés => SurAccederHint spécifique ou erreur ? ?", "<td>4</td><td>4</td>", false},
    {"nothing", nullptr, "Le hint auto fonctionne", "<td>0</td><td>0</td><td>SurAccederHint ne renvoie rien</td>", true},
  };
  // With 8 rows, the mixed case answers the grid's own text on rows 1, 3, 5 and 7 and "autre" on
  // 2, 4, 6 and 8, hence 4 and 4.
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.nom);
    L->Reponse = c.reponse;
    const std::string LRapport = G()->RapportSurAccederHint();
    // The counts are searched right after the name C2, so those of another column cannot satisfy
    // the check.
    EXPECT_TRUE(Contient(LRapport, "<tr><td>C2</td>" + c.compte)) << LRapport;
    EXPECT_TRUE(Contient(LRapport, c.suggestion + "</td></tr>")) << LRapport;
    // The backslashes keep the question marks apart: two of them before "<" form a trigraph, read
    // as an opening brace where trigraphs are enabled.
    EXPECT_EQ(Contient(LRapport, "<div>AUCUNE DIFFERENCE TROUVEE - Supprimer SurAccederHint ?\?\?</div>"), c.sansDifference);
  }
  // The first difference names its grid row; an extra width is flagged.
  L->Reponse = [](int32_t, int32_t r) { return "autre " + std::to_string(r); };
  L->LargeurSup = 5;
  const std::string LRapport = G()->RapportSurAccederHint();
  EXPECT_TRUE(Contient(LRapport, "<td><span style=\"color: red;\"><b>LRG SUP !</span> Row 1, autre 1\r\n</td>")) << LRapport;
  EXPECT_TRUE(Contient(LRapport, "<div>DessinerCellule : conserver seulement"));
}

TEST_F(EspionPeintureGrille, UneColonneCesseDEtreLueApres200Reponses)
{
  // More rows than the limit, so that reading stops because of the limit and not for want of rows.
  Lignes(250);
  AvecSurAccederHint();
  const struct
  {
    const char* nom;
    std::function<std::string(int32_t, int32_t)> reponse;
    bool sansTexte;
    std::string attendu;
  } LCas[] = {
    {"200 differences", [](int32_t, int32_t r) { return "autre " + std::to_string(r); }, false,
     "Stoppé à 200 différences trouvées => SurAccederHint spécifique (à conserver) ?"},
    {"200 equal answers", [this](int32_t c, int32_t r) { return TexteCellule(c, r); }, false,
     "DOUBLONS (100%) => SurAccederHint inutile ?"},
    {"200 empty answers", nullptr, true, "Stoppé à 200 test auto, pas de données !"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.nom);
    L->Reponse = c.reponse;
    // The counts add up from one report to the next: without this, the second case would read 400.
    L->Appels.clear();
    // Set in every case, to false as well as to true, so that one case does not inherit the
    // setting of the one before.
    for (int32_t i = 0; i < 3; ++i)
      static_cast<TColonneDonneesEssai*>(G()->ColonneAffichee(i))->SansReponse = c.sansTexte;
    const std::string LRapport = G()->RapportSurAccederHint();
    EXPECT_EQ(L->Appels["C2"], TVarneListe::LimiteRapportAccederHint);
    EXPECT_TRUE(Contient(LRapport, c.attendu)) << LRapport;
  }
}

TEST_F(EspionPeintureGrille, SansLigneLeRapportDitErreurDonnees)
{
  AvecSurAccederHint();
  // A row count of 1 leaves the title row alone. The report is then this single message, with no
  // table.
  L->SetRowCount(1);
  EXPECT_EQ(G()->RapportSurAccederHint(), "<div>Erreur données</div>");
}

TEST_F(EspionPeintureGrille, LeRapportVaDansUnFichierNeufDuDossierTemporaire)
{
  // The process number keeps two runs going on at the same time out of each other's folder.
  const fs::path LDossier = fs::path(::testing::TempDir()) / ("rapport-" + std::to_string(::getpid()));
  fs::remove_all(LDossier);
  fs::create_directories(LDossier);
  const char* LAncien = std::getenv("TMPDIR");
  // Copied at once, because setenv may invalidate the text getenv pointed to. Afterwards LAncien
  // serves only to tell whether the variable was set.
  const std::string LSauve = LAncien ? LAncien : "";
  ::setenv("TMPDIR", LDossier.c_str(), 1);
  // A file already there under the list's name is neither written over nor followed.
  {
    std::ofstream(LDossier / "ListeEleves.html") << "déjà là";
  }
  // The link leads to a file that does not exist: an export writing through it would create
  // ailleurs.html, whose absence is checked at the end.
  fs::create_symlink(LDossier / "ailleurs.html", LDossier / "ListeEleves-XXXXXX.html");
  AvecSurAccederHint();
  L->Reponse = [this](int32_t c, int32_t r) { return TexteCellule(c, r); };
  const std::string LPremier = G()->ExporterRapportSurAccederHint();
  const std::string LSecond = G()->ExporterRapportSurAccederHint();
  // The environment is put back before the first ASSERT, which could leave the test early.
  if (LAncien)
    ::setenv("TMPDIR", LSauve.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  ASSERT_FALSE(LPremier.empty());
  EXPECT_NE(LPremier, LSecond);
  EXPECT_EQ(fs::path(LPremier).parent_path(), LDossier);
  // Searching backwards from position 0 can match only at the very start, so this is a test of the
  // prefix.
  EXPECT_EQ(fs::path(LPremier).filename().string().rfind("ListeEleves-", 0), 0u);
  EXPECT_EQ(fs::path(LPremier).extension(), ".html");
  EXPECT_EQ(G()->Ouverts, (std::vector<std::string>{LPremier, LSecond}));
  std::stringstream LContenu;
  LContenu << std::ifstream(LPremier).rdbuf();
  EXPECT_TRUE(Contient(LContenu.str(), "DOUBLONS (100%)"));
  // The mask joins the rights of the group and of others, so a single one of those bits is enough
  // to fail.
  EXPECT_EQ((fs::status(LPremier).permissions() & (fs::perms::group_all | fs::perms::others_all)), fs::perms::none);
  std::stringstream LAutre;
  LAutre << std::ifstream(LDossier / "ListeEleves.html").rdbuf();
  EXPECT_EQ(LAutre.str(), "déjà là");
  EXPECT_FALSE(fs::exists(LDossier / "ailleurs.html"));
  fs::remove_all(LDossier);
}

// ---- Descriptions of the columns and groups -------------------------------------------------------

TEST_F(EspionPeintureGrille, LesInfosDecriventColonnesEtGroupes)
{
  // Hiding C3 makes the two tables differ: the visible one must go without it, the full one must
  // still describe it.
  G()->SetColonneVisibleParNom("C3", false);
  auto LDico = G()->InfosDebug(TypesDebugGenerique{dgInfosColonnes});
  EXPECT_EQ(LDico->GetItem(dgInfos), "FixedCols: 1<br>FixedRows: 1");
  const std::string LColonnes = LDico->GetItem(dgInfosColonnes);
  const size_t LToutes = LColonnes.find("Triées toutes");
  ASSERT_NE(LToutes, std::string::npos) << LColonnes;
  // The visible columns' title must come right after the first tag, so that table opens the text
  // and the slice up to LToutes holds nothing else.
  EXPECT_EQ(LColonnes.find("Triées visibles"), LColonnes.find(">") + 1);
  // Ranks go on from the shown columns to the others; a column not shown has no rectangle.
  EXPECT_TRUE(Contient(LColonnes.substr(0, LToutes), "<td>2</td><td>TColonneDonneesEssai</td><td>2</td><td>C2</td>")) << LColonnes;
  EXPECT_TRUE(Contient(LColonnes.substr(LToutes), "<td>3</td><td>TColonneDonneesEssai</td><td>3</td><td>C3</td>")) << LColonnes;
  EXPECT_TRUE(Contient(LColonnes.substr(LToutes), "<td>Null</td></tr>"));
  EXPECT_FALSE(Contient(LColonnes, "Groupes de colonnes"));
  // No SurAccederHint: no evaluation, even when asked for.
  EXPECT_FALSE(G()->InfosDebug(TypesDebugGenerique{dgSurAccederHint})->ContainsKey(dgSurAccederHint));
  (void)G()->DeclarerGroupeColonnes("C2", 7, 0, "Groupe");
  const std::string LGroupes = G()->InfosDebug(TypesDebugGenerique{dgInfosColonnes})->GetItem(dgInfosColonnes);
  EXPECT_TRUE(Contient(LGroupes, "<caption>Groupes de colonnes</caption>"));
  EXPECT_TRUE(Contient(LGroupes, "<td>7</td><td>Groupe</td>")) << LGroupes;
  EXPECT_TRUE(Contient(LGroupes, "<td>C2<br /></td><td>0</td></tr>")) << LGroupes;
  AvecSurAccederHint();
  auto LAvecRapport = G()->InfosDebug(TypesDebugGenerique{dgSurAccederHint});
  EXPECT_EQ(LAvecRapport->GetItem(dgSurAccederHint)
              .rfind("<div style=\"font-weight: bold; font-size: 11pt; margin-bottom: 3px;\">Evaluation SurAccederHint</div>", 0),
            0u);
}
