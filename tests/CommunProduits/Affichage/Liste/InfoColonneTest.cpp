/*
 * Exercises the grid's column descriptors, first on their own, then joined to a test grid. On its
 * own a descriptor has no font, DPI or canvas to draw on, so a width that needs measuring stays 0.
 * Other tests create a grid, hand it a column through AjouterColonneEssai and read the width,
 * grouping answers or canvas the column derives from it. Several tests loop over a table of cases,
 * with the inputs repeated in the failure message. The width fixture computes its expected values
 * from the grid's current font, zoom and DPI, so no measured text width is written down as a
 * number.
 */
#include "CommunProduits/Affichage/Liste/TypeInfoColonne.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "tests/CommunProduits/Affichage/Liste/GrilleEssai.h"

namespace
{
// A descriptor that knows no grid.
class TColonneBase : public TAbstractInfoColonneBase
{
  VN_CLASSE(TColonneBase, TAbstractInfoColonneBase)
};

// An empty title borrows the other one's text, in both directions. Two given titles stay apart,
// and two empty ones stay empty.
TEST(InfoColonne, UnTitreVideReprendLAutre)
{
  struct TCas
  {
    std::string Court, Long, CourtAttendu, LongAttendu;
  };
  const TCas LCas[] = {
    {"", "Nom de l'élève", "Nom de l'élève", "Nom de l'élève"},
    {"Nom", "", "Nom", "Nom"},
    {"Nom", "Nom de l'élève", "Nom", "Nom de l'élève"},
    {"", "", "", ""},
  };
  for (const TCas& c : LCas) {
    TColonneBase LColonne;
    LColonne.DefinirTitres(c.Court, c.Long);
    EXPECT_EQ(LColonne.TitreCourt, c.CourtAttendu) << c.Court << "|" << c.Long;
    EXPECT_EQ(LColonne.TitreLong, c.LongAttendu) << c.Court << "|" << c.Long;
  }
}

TEST(InfoColonne, ChaqueConstructeurPartDesValeursParDefaut)
{
  TGraphic* LImage = reinterpret_cast<TGraphic*>(0x1000);  // only compared, never read
  struct TCas
  {
    const char* Nom;
    // Wrapping each call in a function lets four methods with different parameter lists share one
    // loop and one set of checks.
    std::function<void(TAbstractInfoColonneBase&)> Construire;
    std::string TitreCourt, TitreLong;
    // A pixel width fills both Largeur and the 96 DPI default, as 90 and 90 for CreateTitre. A
    // character count or a model string leaves both at 0, because it can only be measured with a
    // grid's font.
    int32_t Largeur, LargeurDefautDPI96, NombreDefaultChar;
    std::string ChaineLargeur, Hint;
    bool ToujoursVisible;
    TGraphic* Image;
  };
  const TCas LCas[] = {
    {"CreateTitre", [&](auto& C) { C.CreateTitre("Nom", "", "Nom de l'élève", 90, "Le nom", true, LImage); }, "Nom de l'élève",
     "Nom de l'élève", 90, 90, 0, "", "Le nom", true, LImage},
    {"CreateNbChr", [&](auto& C) { C.CreateNbChr("Nom", "Nom", "", "Le nom", 12, false, nullptr); }, "Nom", "Nom", 0, 0, 12, "", "Le nom",
     false, nullptr},
    {"CreateChaineLargeur", [&](auto& C) { C.CreateChaineLargeur("Nom", "Nom", "Nom long", "Dupont-Durand", "Le nom", true, LImage); },
     "Nom", "Nom long", 0, 0, 0, "Dupont-Durand", "Le nom", true, LImage},
    {"CreateNom", [&](auto& C) { C.CreateNom("Nom", 40, "Le nom"); }, "", "", 40, 40, 0, "", "Le nom", false, nullptr},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TColonneBase LColonne;
    // Whatever was there before: the constructors start from the defaults.
    LColonne.NombreMinChar = 1;
    // These values are set away from the ones expected below, such as false against true for
    // DrawTitleLine, so a constructor method that left a field alone would fail.
    LColonne.Borders = {};
    LColonne.DrawTitleLine = false;
    LColonne.TitrePersonnalise = true;
    LColonne.SetTitrePicTxtPosition(ptpCenterPicLeftTxt);
    c.Construire(LColonne);
    EXPECT_EQ(LColonne.Nom, "Nom");
    EXPECT_TRUE(LColonne.Autorisee);
    EXPECT_TRUE(LColonne.GetEditable());
    EXPECT_EQ(LColonne.FCadran, cCentral);
    EXPECT_EQ(LColonne.TitreCourt, c.TitreCourt);
    EXPECT_EQ(LColonne.TitreLong, c.TitreLong);
    EXPECT_EQ(LColonne.Largeur, c.Largeur);
    EXPECT_EQ(LColonne.GetLargeurDefautDPI96(), c.LargeurDefautDPI96);
    EXPECT_EQ(LColonne.GetNombreDefaultChar(), c.NombreDefaultChar);
    EXPECT_EQ(LColonne.ChaineLargeurInitialeUC, c.ChaineLargeur);
    EXPECT_EQ(LColonne.HintCelluleTitre(), c.Hint);
    EXPECT_EQ(LColonne.ToujoursVisible, c.ToujoursVisible);
    EXPECT_EQ(LColonne.GetImage(), c.Image);
    // No constructor method receives the bounds 3 and 100. They hold even for CreateNbChr, whose
    // count of 12 goes to the default number of characters only.
    EXPECT_EQ(LColonne.NombreMinChar, 3);
    EXPECT_EQ(LColonne.NombreMaxChar, 100);
    EXPECT_EQ(LColonne.Borders, TypeCellBorders::Tout());
    EXPECT_TRUE(LColonne.DrawTitleLine);
    EXPECT_FALSE(LColonne.TitrePersonnalise);
    EXPECT_EQ(LColonne.GetTitrePicTxtPosition(), ptpRightPicCenterTxt);
    EXPECT_FALSE(LColonne.GetShapeInfosTitre().Initialized());
    EXPECT_EQ(LColonne.ParametresCouleursTitre, TCtrlColors::CreateMulti(clNone, clNone, clNone, 0));
  }
}

TEST(InfoColonne, LaPublicationDUnNombreDeCaracteresGardeUneLargeurLue)
{
  struct TCas
  {
    bool LargeurLue;
    int32_t Nombre;
    int32_t LargeurAttendue, DefautAttendu;
    std::string ChaineAttendue;
  };
  const TCas LCas[] = {
    // Positive: the other defaults go; the width is computed again (0 without a grid) unless a
    // persisted width was applied.
    {false, 5, 0, 0, ""},
    {true, 5, 123, 0, ""},
    // Zero or less: stored, nothing else changes.
    {false, 0, 123, 40, "Dupont"},
    {true, -2, 123, 40, "Dupont"},
  };
  for (const TCas& c : LCas) {
    TColonneBase LColonne;
    LColonne.CreateTitre("Nom", "Nom", "", 40, "", false, nullptr);
    LColonne.ChaineLargeurInitialeUC = "Dupont";
    // 123 differs both from the default of 40 and from 0, so a kept width cannot be mistaken for a
    // reset or recomputed one.
    LColonne.Largeur = 123;
    // The mark has to come before the count, because SetNombreDefaultChar settles the width during
    // the call.
    if (c.LargeurLue)
      LColonne.SetLargeurLuePersistance();
    LColonne.SetNombreDefaultChar(c.Nombre);
    EXPECT_EQ(LColonne.GetNombreDefaultChar(), c.Nombre);
    EXPECT_EQ(LColonne.Largeur, c.LargeurAttendue) << c.LargeurLue << " " << c.Nombre;
    EXPECT_EQ(LColonne.GetLargeurDefautDPI96(), c.DefautAttendu);
    EXPECT_EQ(LColonne.ChaineLargeurInitialeUC, c.ChaineAttendue);
  }
}

// Turning the breaker on clears DrawTitleLine. After a call with false the field holds what it
// held just before, true the first time and false the second.
TEST(InfoColonne, UnSeparateurDeGroupeNeTraceAucuneLigneDeTitre)
{
  TColonneBase LColonne;
  LColonne.SetIsListBreaker(true);
  EXPECT_TRUE(LColonne.GetIsListBreaker());
  EXPECT_FALSE(LColonne.DrawTitleLine);
  LColonne.DrawTitleLine = true;
  LColonne.SetIsListBreaker(false);
  EXPECT_FALSE(LColonne.GetIsListBreaker());
  EXPECT_TRUE(LColonne.DrawTitleLine);
  LColonne.DrawTitleLine = false;
  LColonne.SetIsListBreaker(false);
  EXPECT_FALSE(LColonne.DrawTitleLine);
}

// SetFixed(true) clears ToujoursVisible in both classes, but only TInfoColonne clears Autorisee as
// well; the base descriptor keeps it. SetFixed(false) leaves both flags as they were.
TEST(InfoColonne, UneColonneFixeNEstPlusToujoursVisibleNiProposee)
{
  TColonneBase LBase;
  LBase.CreateTitre("A", "A", "", 10, "", true, nullptr);
  LBase.SetFixed(true);
  EXPECT_TRUE(LBase.GetFixed());
  EXPECT_FALSE(LBase.ToujoursVisible);
  EXPECT_TRUE(LBase.Autorisee);

  TInfoColonne LColonne("B", 10, "");
  LColonne.ToujoursVisible = true;
  LColonne.SetFixed(true);
  EXPECT_FALSE(LColonne.ToujoursVisible);
  EXPECT_FALSE(LColonne.Autorisee);

  TInfoColonne LLibre("C", 10, "");
  LLibre.ToujoursVisible = true;
  LLibre.SetFixed(false);
  EXPECT_FALSE(LLibre.GetFixed());
  EXPECT_TRUE(LLibre.ToujoursVisible);
  EXPECT_TRUE(LLibre.Autorisee);
}

TEST(InfoColonne, LesCellulesDeCumulSeReperentParNiveauColonneEtOption)
{
  struct TCas
  {
    TypeDessinCumul Dessin;
    // L, M and C fill FLevel, FLevelMax and CustomColIndex, where -1 means no custom index. A is
    // the column asked about, and G goes to the grid through SetPremiereColonneCoche.
    int32_t L, M, C, A;
    bool G;
    // The two answers are independent. With L=2, M=3, C=-1 and G off, column 1 is first and column
    // 0 repeats. With G on, columns 1 and 2 are both first, column 1 also repeats, and column 0 is
    // neither. The case with C=5 shows that a custom index does not rule out a first cell once G
    // is on.
    bool Premiere, Repetition;
  };
  const TCas LCas[] = {
    // Drawn as lines or titles: neither.
    {dcLigne, 2, 3, -1, 0, false, false, false},
    {dcTitre, 2, 3, -1, 1, false, false, false},
    {dcLigneCustom, 3, 4, -1, 0, false, false, false},
    // By cell, no custom index: the first cell of level L is column L - 1, the columns before repeat.
    {dcCellule, 2, 3, -1, 1, false, true, false},
    {dcCellule, 2, 3, -1, 0, false, false, true},
    {dcCellule, 2, 3, -1, 2, false, false, false},
    {dcCellule, 1, 3, -1, 0, false, true, false},
    {dcCustom, 3, 4, -1, 1, false, false, true},
    // A last-level row has no first cell, its leading columns still repeat.
    {dcCellule, 3, 3, -1, 2, false, false, false},
    {dcCellule, 3, 3, -1, 1, false, false, true},
    // With the check column kept for the buttons: one column further, never column 0.
    {dcCellule, 2, 3, -1, 2, true, true, false},
    // Both forms hold at once one column before: the cell is then first and repeated.
    {dcCellule, 2, 3, -1, 1, true, true, true},
    {dcCellule, 2, 3, -1, 0, true, false, false},
    {dcCellule, 1, 3, 5, 1, true, true, true},
    // A custom index: the columns before it repeat; no first cell.
    {dcCellule, 1, 3, 2, 1, false, false, true},
    {dcCellule, 1, 3, 2, 2, false, false, false},
    {dcCellule, 2, 3, 0, 0, false, false, false},
    // Level 0 (no grouping).
    {dcCellule, 0, 3, -1, 0, false, false, false},
  };
  auto LGrille = CreerPossede<TGrilleEssai>();
  auto* LColonne = Creer<TColonneEssai>("X");
  // The column has to join the grid, since the check column setting is given to the grid and not
  // to the column.
  LGrille->AjouterColonneEssai(LColonne);
  for (const TCas& c : LCas) {
    // Set again on each pass, because all cases share one grid and would otherwise inherit the
    // previous setting.
    LGrille->SetPremiereColonneCoche(c.G);
    TypeInfoCumul LCumul;
    LCumul.DessinCumul = c.Dessin;
    LCumul.FLevel = c.L;
    LCumul.FLevelMax = c.M;
    LCumul.CustomColIndex = c.C;
    EXPECT_EQ(LColonne->EstPremiereCelluleDeNiveau(1, c.A, LCumul), c.Premiere)
      << "D=" << int(c.Dessin) << " L=" << c.L << " M=" << c.M << " C=" << c.C << " A=" << c.A << " G=" << c.G;
    EXPECT_EQ(LColonne->EstCelluleDeRepetition(1, c.A, LCumul), c.Repetition)
      << "D=" << int(c.Dessin) << " L=" << c.L << " M=" << c.M << " C=" << c.C << " A=" << c.A << " G=" << c.G;
  }
  // The base knows no grouping.
  TColonneBase LBase;
  // The same record makes a TColonneEssai answer true in the table above, for column 1 as first
  // cell and column 0 as repetition. The false answers below therefore come from the class and not
  // from the values.
  TypeInfoCumul LCumul;
  LCumul.DessinCumul = dcCellule;
  LCumul.FLevel = 2;
  LCumul.FLevelMax = 3;
  LCumul.CustomColIndex = -1;
  EXPECT_FALSE(LBase.EstPremiereCelluleDeNiveau(1, 1, LCumul));
  EXPECT_FALSE(LBase.EstCelluleDeRepetition(1, 0, LCumul));
}

TEST(InfoColonne, LesRecherchesDeLaTableRestentDansSesBornes)
{
  // Declared outside the block because the columns count their destruction through this address,
  // and they are destroyed when the block ends.
  int LDetruites = 0;
  {
    TTableInfoColonneOrdreCreation LTable;
    // Two names differ only by case, so a lookup that ignored case would find the wrong column or
    // find one for "NOM".
    for (const char* LNom : {"Nom", "Prénom", "nom"})
      LTable.Ajouter(Creer<TColonneEssai>(LNom, &LDetruites));
    // Numbers 10 to 12 overlap neither the indexes 0 to 2 nor the positions 1 to 3, so a lookup
    // that confused them would fail.
    for (int32_t i = 0; i < LTable.Count(); ++i)
      LTable[i]->Numero = 10 + i;
    struct TCas
    {
      int32_t Position;
      const char* Nom;
    };
    // Positions count from 1 while the index operator counts from 0. In a table of three,
    // positions 0, 4 and -1 give null instead of throwing.
    const TCas LParPosition[] = {{0, nullptr}, {1, "Nom"}, {3, "nom"}, {4, nullptr}, {-1, nullptr}};
    for (const TCas& c : LParPosition) {
      TAbstractInfoColonne* LColonne = LTable.ColonneParPosition(c.Position);
      EXPECT_EQ(LColonne ? LColonne->Nom : std::string("<nil>"), c.Nom ? c.Nom : "<nil>") << c.Position;
    }
    EXPECT_EQ(LTable.ColonneParNom("nom"), LTable[2]);
    EXPECT_EQ(LTable.ColonneParNom("Nom"), LTable[0]);
    EXPECT_EQ(LTable.ColonneParNom("NOM"), nullptr);
    EXPECT_EQ(LTable.ColonneParNumero(11), LTable[1]);
    EXPECT_EQ(LTable.ColonneParNumero(13), nullptr);

    // The ordered tables only reference.
    TTableInfoColonneOrdonnee LOrdonnee;
    LOrdonnee.Ajouter(LTable[2]);
    LOrdonnee.Inserer(0, LTable[0]);
    // Inserting at index 0 pushed the column added first to index 1, so position 1 is now
    // LTable[0].
    EXPECT_EQ(LOrdonnee.ColonneParPosition(1), LTable[0]);
    // Extraire returns the index the column had, and -1 once the column is no longer in the table.
    EXPECT_EQ(LOrdonnee.Extraire(LTable[0]), 0);
    EXPECT_EQ(LOrdonnee.Extraire(LTable[0]), -1);
    // One column is left at this point, so index 3 lies beyond the end and the insertion throws.
    EXPECT_THROW(LOrdonnee.Inserer(3, LTable[1]), EInvalidListOperation);
    LOrdonnee.Vider();
    EXPECT_EQ(LDetruites, 0);
  }
  // The creation-order table destroys its three columns when it goes. Extracting from the ordered
  // table and emptying it had destroyed none.
  EXPECT_EQ(LDetruites, 3);
}

TEST(InfoColonne, LesNiveauxDesCellulesCapturees)
{
  struct TCas
  {
    std::vector<int32_t> Niveaux;
    int32_t Debut;
    bool Resultat;
    int32_t Min, Max;
  };
  // From index 1 of levels 0, 2, 1, 3 the range is 1 to 3. A start past the last cell gives false
  // with -1 twice, and a negative start covers the whole list. In the last case a cell of level -1
  // makes the minimum -1 and the answer false, although the maximum is still 4.
  const TCas LCas[] = {
    {{0, 2, 1, 3}, 0, true, 0, 3},    {{0, 2, 1, 3}, 1, true, 1, 3}, {{0, 2, 1, 3}, 3, true, 3, 3}, {{0, 2, 1, 3}, 4, false, -1, -1},
    {{0, 2, 1, 3}, 9, false, -1, -1}, {{}, 0, false, -1, -1},        {{2, 2}, -3, true, 2, 2},      {{-1, 4}, 0, false, -1, 4},
  };
  for (const TCas& c : LCas) {
    TInfoColonne LColonne("X", 10, "");
    for (int32_t LNiveau : c.Niveaux) {
      TypeInfosCell LCellule;
      LCellule.Level = LNiveau;
      LColonne.FStatInfosCell->push_back(LCellule);
    }
    // 99 is never an expected result, so the checks also prove that both outputs are written when
    // the answer is false.
    int32_t LMin = 99, LMax = 99;
    EXPECT_EQ(LColonne.NiveauxMinMax(c.Debut, LMin, LMax), c.Resultat) << c.Debut;
    EXPECT_EQ(LMin, c.Min) << c.Debut;
    EXPECT_EQ(LMax, c.Max) << c.Debut;
  }
  // A descriptor that captures nothing.
  TColonneBase LBase;
  int32_t LMin = 0, LMax = 0;
  EXPECT_FALSE(LBase.NiveauxMinMax(0, LMin, LMax));
  EXPECT_EQ(LMin, -1);
  EXPECT_EQ(LMax, -1);
}

// The default width measured at the grid's DPI.
class LargeurColonne : public ::testing::Test
{
protected:
  // Gives the expected pixel width of a text: its measure at the grid's current DPI and zoomed
  // font size, plus a scaled margin of 4 on each side. It reads the grid at the time of the call,
  // so call it only after the scale or zoom under test is set.
  int32_t Mesure(const std::string& ATexte, TFontStyles AStyle)
  {
    TFont LPolice = FGrille->GetCanvas().Font();
    LPolice.SetStyle(AStyle);
    LPolice.SetSize(FGrille->TaillePoliceZoom());
    const int LDPI = FGrille->GetCurrentPPI();
    return TailleTexteDPI(&LPolice, ATexte, LDPI).cx + 2 * AdapterAuDPI(4, LDPI);
  }
  TObjetPossede<TGrilleEssai> FGrille = CreerPossede<TGrilleEssai>();
};

// The 96 DPI default is scaled in proportion: 40 x 120 / 96 = 50 and 40 x 144 / 96 = 60.
TEST_F(LargeurColonne, UneLargeurEnPixelsSuitLeDPI)
{
  struct TCas
  {
    int DPI;
    int32_t Attendue;
  };
  for (const TCas& c : {TCas{96, 40}, TCas{120, 50}, TCas{144, 60}}) {
    auto LGrille = CreerPossede<TGrilleEssai>();
    // The grid is scaled before the column joins, so Largeur is computed at the new DPI from the
    // start.
    LGrille->ScaleForPPI(c.DPI);
    auto* LColonne = Creer<TColonneEssai>("X");
    LColonne->CreateTitre("X", "X", "", 40, "", false, nullptr);
    LGrille->AjouterColonneEssai(LColonne);
    EXPECT_EQ(LColonne->LargeurDefaultAuDPI(), c.Attendue) << c.DPI;
    EXPECT_EQ(LColonne->Largeur, c.Attendue) << c.DPI;
  }
}

TEST_F(LargeurColonne, UnNombreDeCaracteresSeMesureSurDesZeros)
{
  // The grid's own font, scaled with it (a font taken from a parent would follow the parent).
  FGrille->SetParentFont(false);
  auto* LColonne = Creer<TInfoColonne>();
  LColonne->CreateNbChr("X", "X", "", "", 5, false, nullptr);
  EXPECT_EQ(LColonne->Largeur, 0);  // known once the column joins its grid
  FGrille->AjouterColonneEssai(LColonne);
  const int32_t L96 = LColonne->Largeur;
  EXPECT_EQ(L96, Mesure("00000", {}));
  // The two margins alone make 8 pixels at 96 DPI, so anything above means that the text itself
  // was measured.
  EXPECT_GT(L96, 8);

  // 144 is one and a half times 96, hence the comparison below of twice the new text width with
  // three times the old one. The tolerance leaves room for rounding in the text measures.
  FGrille->ScaleForPPI(144);
  const int32_t L144 = LColonne->LargeurDefaultAuDPI();
  EXPECT_EQ(L144, Mesure("00000", {}));
  // The text grows with the DPI, the margin from 2 x 4 to 2 x 6 pixels.
  EXPECT_NEAR((L144 - 12) * 2.0, (L96 - 8) * 3.0, 6.0);
}

// The default width is the larger of two bold measures, the short title and the model string.
TEST_F(LargeurColonne, UneChaineModeleSeMesureEnGrasAvecLeTitreCourt)
{
  auto* LColonne = Creer<TColonneEssai>("X");
  LColonne->CreateChaineLargeur("X", "Date de naissance", "", "00/00/0000", "", false, nullptr);
  FGrille->AjouterColonneEssai(LColonne);
  EXPECT_EQ(LColonne->Largeur, std::max(Mesure("Date de naissance", {fsBold}), Mesure("00/00/0000", {fsBold})));
  EXPECT_GT(LColonne->Largeur, Mesure("Date de naissance", {}));
  // With a one-letter title the model string becomes the wider text and decides the width alone.
  LColonne->TitreCourt = "D";
  const int32_t LSansZoom = LColonne->LargeurDefaultAuDPI();
  EXPECT_EQ(LSansZoom, Mesure("00/00/0000", {fsBold}));
  // The grid's zoom enters through the font size only.
  FGrille->SetZoom(3);
  // Mesure relies on TaillePoliceZoom too, so the zoomed size is checked on its own first. An
  // error in it would otherwise appear on both sides of the next comparison and cancel out.
  EXPECT_EQ(FGrille->TaillePoliceZoom(), FGrille->GetFont().GetSize() + 2);
  EXPECT_EQ(LColonne->LargeurDefaultAuDPI(), Mesure("00/00/0000", {fsBold}));
  EXPECT_GT(LColonne->LargeurDefaultAuDPI(), LSansZoom);
}

TEST_F(LargeurColonne, UneLargeurLueNEstPasRecalculeeEnRejoignantLaGrille)
{
  auto* LColonne = Creer<TColonneEssai>("X");
  LColonne->CreateNbChr("X", "X", "", "", 5, false, nullptr);
  LColonne->Largeur = 77;
  // This must precede joining the grid, which is when a count of 5 characters would be measured
  // and replace 77.
  LColonne->SetLargeurLuePersistance();
  FGrille->AjouterColonneEssai(LColonne);
  EXPECT_EQ(LColonne->Largeur, 77);
}

// Without a grid there is no canvas. In a grid the column draws on the grid's canvas, unless an
// export canvas is set, which then takes precedence.
TEST(InfoColonne, LeCanevasDeDessinEstCeluiDeLaGrille)
{
  TInfoColonne LSeule("X", 10, "");
  EXPECT_EQ(LSeule.CanvasDessin(), nullptr);
  auto LGrille = CreerPossede<TGrilleEssai>();
  auto* LColonne = Creer<TColonneEssai>("X");
  LGrille->AjouterColonneEssai(LColonne);
  EXPECT_EQ(LColonne->CanvasDessin(), &LGrille->GetCanvas());
  TCanvasCapture LCapture;
  LGrille->SetCanvasExport(&LCapture);
  EXPECT_EQ(LColonne->CanvasDessin(), &LCapture);
  // LCapture is destroyed before the grid, being declared after it, so the grid must drop the
  // pointer first.
  LGrille->SetCanvasExport(nullptr);
}

// Releasing frees the captured cells and nulls the pointer. A second release must be accepted, and
// NiveauxMinMax must answer false without any cell storage.
TEST(InfoColonne, LibererRessourcesRendLesCellulesCapturees)
{
  TInfoColonne LColonne("X", 10, "");
  ASSERT_NE(LColonne.FStatInfosCell, nullptr);
  LColonne.FStatInfosCell->resize(3);
  LColonne.LibererRessources();
  EXPECT_EQ(LColonne.FStatInfosCell, nullptr);
  LColonne.LibererRessources();
  int32_t LMin, LMax;
  EXPECT_FALSE(LColonne.NiveauxMinMax(0, LMin, LMax));
}
}  // namespace
