/*
 * Measures grid columns by running their cell painting against a capture canvas instead of the
 * window, and collects the cell infos of a column the same way. The fixture mounts a grid bound to
 * a table and steers it through two doubles: the panel gives or refuses a width and journals the
 * data cursor, the column supplies long texts or a failure. The tests then read back the widths,
 * the journal and the canvas in place. Captures nest, so a test that creates one frees it, while
 * the measuring and collecting methods free their own, even when a column throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
// The panel that notes the data cursor's moves and may give or refuse a width.
class TPanneauCaptureEssai : public TPanneauGrilleEssai
{
public:
  void DoSauverPointeurs() override { Journal.push_back("Sauver"); }
  void DoAccederAuPremier(const TListCoord& ACellule) override { Journal.push_back("Premier " + Coord(ACellule)); }
  void DoAvancerSur(const TListCoord& ACellule) override { Journal.push_back("Avancer " + Coord(ACellule)); }
  void DoRestaurerPointeurs() override { Journal.push_back("Restaurer"); }
  void DoCalcColWidth(int32_t ACol, int32_t& ALargeur, bool& AAccepte) override
  {
    ALargeur = LargeurImposee;
    AAccepte = Accepte;
  }
  // A fixed value, so that the maximum returned by LargeurLignesFixesBas can be compared exactly.
  int32_t LargeurDisponibleColonnes() override { return 300; }

  // Keeps only the four cursor entries, in the order they were journaled, so that other
  // notifications in the same journal cannot disturb an exact comparison.
  std::vector<std::string> Curseur() const
  {
    std::vector<std::string> r;
    for (const std::string& e : Journal)
      if (e.starts_with("Sauver") || e.starts_with("Premier") || e.starts_with("Avancer") || e.starts_with("Restaurer"))
        r.push_back(e);
    return r;
  }
  // With 0 and Accepte true the grid goes on to measure the cells; a positive value is taken as
  // the width and no row is walked.
  int32_t LargeurImposee = 0;
  bool Accepte = true;

private:
  static std::string Coord(const TListCoord& C) { return std::to_string(C.X) + "," + std::to_string(C.Y); }
};

// A column whose text is longer on chosen articles and which answers its bottom rows.
class TColonneTexteEssai : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneTexteEssai, TColonneDonneesEssai)
public:
  using TColonneDonneesEssai::TColonneDonneesEssai;
  // The base answers first and fills AInfosCell; the text is replaced only if it returned true and
  // the article has an entry, so a refused cell stays refused.
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override
  {
    const bool r = TColonneDonneesEssai::GetInfosCell(ANumero, AState, AInfosCell);
    if (auto it = Textes.find(ANumero); r && it != Textes.end())
      AInfosCell.FTexte = it->second;
    return r;
  }
  // Returns false and leaves AInfosCell untouched while TexteBas is empty. The kind and the index
  // are ignored, so once set, the same text answers for whichever fixed cell is asked.
  bool GetFixedInfosCell(uint32_t ANumero, TypeFixedCellKind ACellKind, int32_t AIndex, TListKltDrawState& AState,
                         TypeInfosCell& AInfosCell) override
  {
    if (TexteBas.empty())
      return false;
    AInfosCell.CreateStd(TexteBas, taLeftJustify, "");
    return true;
  }
  std::map<uint32_t, std::string> Textes;
  std::string TexteBas;
};

// 3 columns of 80 and one more that varies its texts; 11 rows (1 fixed) bound to a table.
class CaptureGrille : public testing::Test
{
protected:
  CaptureGrille()
  {
    M->DefinirPanneauGrille(&Panneau);
    Texte = Creer<TColonneTexteEssai>("T", 80);
    (void)M->AjouterColonne(Texte);
    Articles = M.Lier();
    // Mounting and binding may leave entries of their own; clearing last lets each test read the
    // journal from its own first action.
    Panneau.Journal.clear();
  }
  int32_t Zero()
  {
    // The font comes first because the width of "0", the unit of the bounds checked below, depends
    // on the font the canvas holds.
    M->AppliquerPoliceZoom();
    return M->GetCanvas().TextWidth("0");
  }

  TGrilleMontee M{3, 11};
  TPanneauCaptureEssai Panneau;
  TColonneTexteEssai* Texte = nullptr;  // weak: the grid owns it
  // In row order after the title row, so Articles[4] belongs to grid row 5.
  std::vector<uint32_t> Articles;
  // Indexes start at 0: the three mounted columns are 0 to 2 and the added one is 3, which makes 4
  // the first index outside.
  static constexpr int32_t ColTexte = 3;
};
}  // namespace

TEST_F(CaptureGrille, CanvasDeCaptureVideHorsDUnePrise)
{
  EXPECT_EQ(M->LargeurExport(), 0);
  EXPECT_EQ(M->ImageExport(), nullptr);
  EXPECT_EQ(M->TexteExport(), "");
  M->PreparerCelluleExport(TRect{0, 0, 50, 20});
  TCanvasExportCSV& LCapture = M->CreerCanvasExport(meCalcSize);
  EXPECT_EQ(&M->GetCanvas(), static_cast<TCanvas*>(&LCapture));
  M->PreparerCelluleExport(TRect{10, 0, 60, 20});
  // No text is drawn here: starting a cell and reporting a used rectangle is enough for a positive
  // width.
  M->EtendreRectExport(TRect{10, 0, 45, 20});
  EXPECT_GT(M->LargeurExport(), 0);
  // A capture inside another gives it back when freed.
  TCanvasExportCSV& LInterieure = M->CreerCanvasExport(meCSV);
  EXPECT_EQ(M->CanvasExport(), &LInterieure);
  M->LibererCanvasExport();
  EXPECT_EQ(M->CanvasExport(), &LCapture);
  EXPECT_EQ(&M->GetCanvas(), static_cast<TCanvas*>(&LCapture));
  M->LibererCanvasExport();
  EXPECT_EQ(M->CanvasExport(), nullptr);
  EXPECT_NE(&M->GetCanvas(), static_cast<TCanvas*>(&LCapture));
  EXPECT_EQ(M->LargeurExport(), 0);
  M->LibererCanvasExport();  // nothing left to free
}

TEST_F(CaptureGrille, LargeurRefuseeLaisseLaColonneEtRendZero)
{
  Panneau.Accepte = false;
  const int32_t LAvant = M->GetColWidths(1);
  // The second argument asks for the width to be applied to the column. A refusal wins over it:
  // the result is 0, the width stays and the cursor never moves.
  EXPECT_EQ(M->CalculerLargeurColonne(1, true), 0);
  EXPECT_EQ(M->GetColWidths(1), LAvant);
  EXPECT_TRUE(Panneau.Curseur().empty());
  // Outside the columns, nothing either.
  Panneau.Accepte = true;
  EXPECT_EQ(M->CalculerLargeurColonne(-1, true), 0);
  EXPECT_EQ(M->CalculerLargeurColonne(4, true), 0);
}

TEST_F(CaptureGrille, LargeurDonneeParLEcranBorneeSansPeindre)
{
  Panneau.LargeurImposee = 50;
  const int m = M->MargeTexte();
  // The imposed 50 is bounded for the column first, then gets a text margin on each side, and the
  // row height is the floor of the result.
  EXPECT_EQ(M->CalculerLargeurColonne(1, false), std::max(M->LargeurColonneBornee(1, 50) + 2 * m, M->DefaultRowHeight()));
  EXPECT_TRUE(Panneau.Curseur().empty());
}

TEST_F(CaptureGrille, TexteTypeBorneEntreSaLargeurEtLeDouble)
{
  Texte->ChaineTypeCol.CreateStd("WWWWWW", taLeftJustify, "");
  int32_t w = 0;
  ASSERT_TRUE(Texte->LargeurChaineTypeCol(w));
  const int32_t m = M->MargeTexte();
  // The bounds run from w + 2 * m to 2 * w: 1 is raised to the lower one, a value one pixel above
  // it passes unchanged, and 3 * w is cut to 2 * w. The middle case needs w greater than 2 * m,
  // hence a wide sample text.
  const std::pair<int32_t, int32_t> LCas[] = {{1, w + 2 * m}, {w + 2 * m + 1, w + 2 * m + 1}, {3 * w, 2 * w}};
  for (auto [LDemandee, LAttendue] : LCas)
    EXPECT_EQ(M->LargeurColonneBornee(ColTexte, LDemandee), LAttendue) << LDemandee;
  const int LDemandes = Texte->Demandes;
  // This is the lower bound w + 2 * m plus one more margin on each side, again with the row height
  // as floor.
  EXPECT_EQ(M->CalculerLargeurColonne(ColTexte, false), std::max(w + 4 * m, M->DefaultRowHeight()));
  EXPECT_EQ(Texte->Demandes, LDemandes);  // no row painted
}

TEST_F(CaptureGrille, SansDescripteurDeTroisADeCentZeros)
{
  // Grows the grid past its four described columns, so index 5 has no descriptor and the bounds
  // come from the width of "0" instead: 0 gives 3 * c, 10 * c passes, 1000 * c is cut to 100 * c.
  M->SetColCount(6);
  const int32_t c = Zero();
  const std::pair<int32_t, int32_t> LCas[] = {{0, 3 * c}, {10 * c, 10 * c}, {1000 * c, 100 * c}};
  for (auto [LDemandee, LAttendue] : LCas)
    EXPECT_EQ(M->LargeurColonneBornee(5, LDemandee), LAttendue) << LDemandee;
}

TEST_F(CaptureGrille, LaPlusLongueCelluleFaitLaLargeur)
{
  const int32_t LCourte = M->CalculerLargeurColonne(ColTexte, false);
  Texte->Textes[Articles[6]] = std::string(30, 'M');
  const int32_t LLongue = M->CalculerLargeurColonne(ColTexte, false);
  EXPECT_GT(LLongue, LCourte);
  M->AppliquerPoliceZoom();
  // Compared with "at least" because the column width may hold margins besides the text.
  EXPECT_GE(LLongue, M->GetCanvas().TextWidth(std::string(30, 'M')));
  // The capture is given back.
  EXPECT_EQ(M->CanvasExport(), nullptr);
}

TEST_F(CaptureGrille, LargeurEgaleALaColonneNeFaitQueRepeindre)
{
  Texte->Textes[Articles[2]] = std::string(20, 'M');
  const int32_t w = M->CalculerLargeurColonne(ColTexte, true);
  ASSERT_GT(w, 0);
  EXPECT_EQ(M->GetColWidths(ColTexte), w);
  EXPECT_EQ(Panneau.Nombre("LargeursColonnesChangees"), 1);
  // The second call finds the width already in place: it returns the same value but sends no
  // second notification, so the count stays at 1.
  EXPECT_EQ(M->CalculerLargeurColonne(ColTexte, true), w);
  EXPECT_EQ(Panneau.Nombre("LargeursColonnesChangees"), 1);
}

TEST_F(CaptureGrille, AppliqueeBorneeParLaHauteurDeLigneEtLaGrille)
{
  Texte->Textes[Articles[2]] = std::string(200, 'M');
  // 400 pixels wide, rows of 20: at most 380.
  EXPECT_EQ(M->CalculerLargeurColonne(ColTexte, true), 400 - 20);
}

TEST_F(CaptureGrille, UneFusionSeMesureParSaPremiereColonne)
{
  Texte->Textes[Articles[4]] = std::string(30, 'M');
  const int32_t LSeule = M->CalculerLargeurColonne(ColTexte, false);
  // Row 5 of the text column is covered by a span from column 2.
  M->SetFusionCellules(true);
  M->Colonne(3)->Fusions[Articles[4]] = 2;
  // The 30 letters sit in the covered cell, so they stop counting for this column and the shorter
  // texts decide.
  const int32_t LCouverte = M->CalculerLargeurColonne(ColTexte, false);
  EXPECT_LT(LCouverte, LSeule);
}

TEST_F(CaptureGrille, CurseurDeDonneesUneFoisParLigne)
{
  (void)M->CalculerLargeurColonne(ColTexte, false);
  // Eleven rows less the title give rows 1 to 10: one save, one first access, nine advances and
  // one restore, 12 entries in all.
  std::vector<std::string> LAttendu{"Sauver", "Premier 3,1"};
  for (int r = 2; r <= 10; ++r)
    LAttendu.push_back("Avancer 3," + std::to_string(r));
  LAttendu.push_back("Restaurer");
  EXPECT_EQ(Panneau.Curseur(), LAttendu);
  // Without a data row the cursor stays where it is.
  Panneau.Journal.clear();
  // Only the title row is left, so the collection still returns one entry but has no article to
  // move to.
  M->SetRowCount(1);
  M->CollecterInfosCellsColonne(ColTexte, iceStat);
  EXPECT_TRUE(Panneau.Curseur().empty());
  EXPECT_EQ(M->CellulesColonne().size(), 1u);
}

TEST_F(CaptureGrille, LignesFixesDuBasMesureesEtPlaceDuPanneau)
{
  Panneau.LignesBas = {18};
  int32_t LLargeur = 0, LMaximum = 0;
  // LargeurLignesFixesBas is called directly here, so the test puts the capture in place itself;
  // CalculerLargeurColonne does that on its own.
  M->CreerCanvasExport(meCalcSize);
  // A null column has no text to measure: the available width is still returned, and LLargeur
  // keeps its 0.
  M->LargeurLignesFixesBas(nullptr, ColTexte, LLargeur, LMaximum);
  EXPECT_EQ(LMaximum, 300);
  EXPECT_EQ(LLargeur, 0);
  Texte->TexteBas = std::string(40, 'M');
  M->LargeurLignesFixesBas(Texte, ColTexte, LLargeur, LMaximum);
  M->LibererCanvasExport();
  M->AppliquerPoliceZoom();
  EXPECT_GE(LLargeur, M->GetCanvas().TextWidth(std::string(40, 'M')));
  // The automatic width counts them.
  EXPECT_GE(M->CalculerLargeurColonne(ColTexte, false), LLargeur);
}

TEST_F(CaptureGrille, CollecteDesCellulesDUneColonne)
{
  for (TypeInfoCellExport LMode : {iceStat, iceParseur}) {
    SCOPED_TRACE(static_cast<int>(LMode));
    M->CollecterInfosCellsColonne(ColTexte, LMode);
    const std::vector<TypeInfosCell>& L = M->CellulesColonne();
    // One entry per grid row, title included, so the index in the list is the row number.
    ASSERT_EQ(L.size(), 11u);
    EXPECT_FALSE(L[0].Initialized());  // the title row
    EXPECT_EQ(L[5].FTexte, "T:" + std::to_string(Articles[4]));
    EXPECT_EQ(M->CanvasExport(), nullptr);
  }
  // Outside the columns the list stays as it is.
  M->CollecterInfosCellsColonne(9, iceStat);
  // Column 9 does not exist, and the 11 entries are those left by the last pass of the loop.
  EXPECT_EQ(M->CellulesColonne().size(), 11u);
  // Inside a text capture the collection uses it and leaves it.
  TCanvasExportCSV& LCapture = M->CreerCanvasExport(meCalcInfoCell);
  M->CollecterInfosCellsColonne(1, iceStat);
  EXPECT_EQ(M->CanvasExport(), &LCapture);
  EXPECT_EQ(&M->GetCanvas(), static_cast<TCanvas*>(&LCapture));
  M->LibererCanvasExport();
}

TEST_F(CaptureGrille, UneColonneQuiEchoueRendLaCaptureEtLeCurseur)
{
  Texte->Echec = true;
  EXPECT_THROW((void)M->CalculerLargeurColonne(ColTexte, false), EInvalidListOperation);
  EXPECT_EQ(M->CanvasExport(), nullptr);
  // Must stop the test if the journal is empty, since back() on an empty vector is undefined.
  ASSERT_FALSE(Panneau.Curseur().empty());
  EXPECT_EQ(Panneau.Curseur().back(), "Restaurer");
  // Without this, the "Restaurer" of the first failure could pass for that of the second.
  Panneau.Journal.clear();
  EXPECT_THROW(M->CollecterInfosCellsColonne(ColTexte, iceParseur), EInvalidListOperation);
  EXPECT_EQ(M->CanvasExport(), nullptr);
  EXPECT_EQ(Panneau.Curseur().back(), "Restaurer");
}
