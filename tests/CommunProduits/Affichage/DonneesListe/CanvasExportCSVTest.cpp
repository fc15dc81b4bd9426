#include "CommunProduits/Affichage/DonneesListe/CanvasExportCSV.h"

#include <gtest/gtest.h>

#include "Plateforme/Dessin/Bitmap.h"

namespace
{
// The list's canvas with fixed metrics: at Height -10 every character is 5 wide and 12 high.
class CanvasExportCSV : public ::testing::Test
{
protected:
  CanvasExportCSV() { FReel.Font().SetHeight(-10); }
  TCanvasMetriquesFixes FReel;
};

TEST_F(CanvasExportCSV, LesTextesDUneCelluleSelonLeMode)
{
  struct TCas
  {
    TModeExport Mode;
    std::string Texte;
    int Largeur;
  };
  // "12" at x 10, "kg" at x 30 (no overlap), a blank text at x 100.
  const TCas LCas[] = {{meCSV, "12 kg", 0}, {meInfosCell, "12 kg", 0}, {meCalcSize, "", 30}, {meCalcInfoCell, "12 kg", 30}};
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Mode);
    TCanvasExportCSV LCapture(FReel, 2, 3, C.Mode);
    LCapture.PrepareNextCellExportCSV({10, 0, 110, 20});
    LCapture.TextOut(10, 0, " 12 ");
    TRect LRect{30, 0, 60, 20};
    LCapture.TextRect(LRect, "kg", 0);
    LCapture.TextRect(TRect{100, 0, 110, 20}, 100, 0, " \t\r\n");
    LCapture.TextOut(100, 0, "");
    EXPECT_EQ(LCapture.GetTexte(), C.Texte);
    EXPECT_EQ(LCapture.GetWidth(), C.Largeur);
    // The other painting calls record nothing.
    LCapture.ExtTextOut(0, 0, 0, nullptr, "ignore");
    TRect LAutre{0, 0, 50, 20};
    LCapture.DrawText("ignore", LAutre, 0);
    LCapture.FillRect({0, 0, 500, 500});
    EXPECT_EQ(LCapture.GetTexte(), C.Texte);
    EXPECT_EQ(LCapture.GetWidth(), C.Largeur);
    EXPECT_TRUE(LCapture.Textes().empty());
  }
}

TEST_F(CanvasExportCSV, UneCelluleQuiNeDessineRienNaPasDeLargeur)
{
  TCanvasExportCSV LCapture(FReel, 2, 3, meCalcSize);
  LCapture.PrepareNextCellExportCSV({40, 0, 140, 20});
  EXPECT_EQ(LCapture.GetWidth(), 0);
  EXPECT_EQ(LCapture.GetTexte(), "");
}

// Two overlapping pieces: the width grows by the second piece and one character height.
TEST_F(CanvasExportCSV, LesMorceauxQuiSeChevauchentElargissentDUneHauteurDeCaractere)
{
  TCanvasExportCSV LCapture(FReel, 0, 0, meCalcSize);
  LCapture.PrepareNextCellExportCSV({0, 0, 200, 20});
  EXPECT_EQ(LCapture.AjouterTexte(0, 0, "abcd").cx, 20);
  LCapture.AjouterTexte(10, 0, "ef");  // overlaps the first, 10 wide
  EXPECT_EQ(LCapture.GetWidth(), 20 + 10 + 12);
  // Apart below: the union.
  LCapture.UpdateRect({0, 30, 5, 40});
  EXPECT_EQ(LCapture.GetWidth(), 42);
  // A piece to the left of the cell: the union widens by 20 and the leftmost edge moves by 20.
  LCapture.UpdateRect({-20, 100, -10, 110});
  EXPECT_EQ(LCapture.GetWidth(), 62 - 20);
}

// Measures use the font of the start, whatever the painter selected since.
TEST_F(CanvasExportCSV, LaMesureSeFaitDansLaPoliceDuDebut)
{
  TCanvasExportCSV LCapture(FReel, 0, 0, meCalcSize);
  LCapture.PrepareNextCellExportCSV({0, 0, 200, 20});
  LCapture.Font().SetHeight(-40);
  LCapture.Font().SetStyle({fsBold});
  EXPECT_EQ(LCapture.TextExtent("ab").cx, 10);
  LCapture.PrepareNextCellExportCSV({0, 0, 200, 20});
  EXPECT_EQ(LCapture.Font().GetHeight(), -10);
}

TEST_F(CanvasExportCSV, LesImages)
{
  TBitmap LImage;
  LImage.SetSize(16, 10);
  for (TModeExport LMode : {meCSV, meCalcSize, meCalcInfoCell}) {
    SCOPED_TRACE(LMode);
    TCanvasExportCSV LCapture(FReel, 0, 4, LMode);
    LCapture.PrepareNextCellExportCSV({5, 0, 100, 20});
    LCapture.Draw(5, 2, LImage, 128);
    EXPECT_EQ(LCapture.GetGraphic(), &LImage);
    EXPECT_EQ(LCapture.GetWidth(), LMode == meCSV ? 0 : 16 + 4);
    LCapture.PrepareNextCellExportCSV({5, 0, 100, 20});
    EXPECT_EQ(LCapture.GetGraphic(), nullptr);
    LCapture.StretchDraw({5, 0, 37, 20}, LImage);
    EXPECT_EQ(LCapture.GetWidth(), LMode == meCSV ? 0 : 32);
  }
}

// Text, then HTML, then text: the first text encoded, the HTML, the last text encoded; every later
// cell of the capture stays HTML.
TEST_F(CanvasExportCSV, LeHTMLResteActifPourLesCellulesSuivantes)
{
  TCanvasExportCSV LCapture(FReel, 0, 0, meCalcInfoCell);
  LCapture.PrepareNextCellExportCSV({0, 0, 200, 20});
  LCapture.TextOut(0, 0, "A&B");
  LCapture.AjouterHtml("<b>gras</b>");
  LCapture.TextOut(50, 0, "<c>");
  EXPECT_EQ(LCapture.GetTexte(), "A&B gras <c>");
  // The texts after the HTML were not measured.
  EXPECT_EQ(LCapture.GetWidth(), 15);

  LCapture.PrepareNextCellExportCSV({0, 0, 200, 20});
  LCapture.TextOut(0, 0, "x<y");
  EXPECT_EQ(LCapture.GetTexte(), "x<y");
  EXPECT_EQ(LCapture.GetWidth(), 0);

  // The other modes ignore HTML.
  TCanvasExportCSV LCsv(FReel, 0, 0, meCSV);
  LCsv.PrepareNextCellExportCSV({0, 0, 200, 20});
  LCsv.TextOut(0, 0, "a&b");
  LCsv.AjouterHtml("<b>gras</b>");
  EXPECT_EQ(LCsv.GetTexte(), "a&b");
}
}  // namespace
