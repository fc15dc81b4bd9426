/*
 * Checks that captures nest like a stack, without a grid: each one takes over the canvas slot when
 * created and gives back what it found there when freed. The test class opens the protected slot
 * so that its content can be compared at each step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CommunProduits/Affichage/Liste/Grille/CapturesGrille.h"
#include "Plateforme/Dessin/Bitmap.h"

namespace
{
// The captures of a grid over a canvas of fixed metrics, and the slot a paint draws into.
class TCapturesEssai : public TCapturesGrille
{
public:
  TCapturesEssai() { FReel.Font().SetHeight(-10); }
  TCanvasExportCSV& Creer(TModeExport AMode) { return EmpilerCapture(std::make_unique<TCanvasExportCSV>(FReel, 2, 3, AMode)); }
  TCanvas* Emplacement() const { return FCanvasExport; }
  void DefinirEmplacement(TCanvas* A) { FCanvasExport = A; }

private:
  TCanvasMetriquesFixes FReel;
};
}  // namespace

TEST(CapturesGrille, UneCaptureDansUneAutreRendLEmplacementEtLeTexteDeLaPremiere)
{
  TCapturesEssai G;
  EXPECT_EQ(G.CanvasExport(), nullptr);
  EXPECT_EQ(G.TexteExport(), "");
  EXPECT_EQ(G.LargeurExport(), 0);
  EXPECT_EQ(G.ImageExport(), nullptr);
  // Nothing to give back, and a cell started without a capture, change nothing.
  G.LibererCanvasExport();
  G.PreparerCelluleExport(TRect{0, 0, 10, 10});

  TCanvasMetriquesFixes LCellule;
  // Puts a canvas in the slot beforehand, to prove that the last release restores that very canvas
  // rather than null.
  G.DefinirEmplacement(&LCellule);
  TCanvasExportCSV& LExterne = G.Creer(meCSV);
  EXPECT_EQ(G.Emplacement(), &LExterne);
  G.PreparerCelluleExport(TRect{0, 0, 100, 20});
  LExterne.TextOut(0, 0, "dehors");
  {
    TCanvasExportCSV& LInterne = G.Creer(meCalcSize);
    EXPECT_EQ(G.CanvasExport(), &LInterne);
    G.PreparerCelluleExport(TRect{0, 0, 100, 20});
    LInterne.TextOut(0, 0, "abc");
    EXPECT_GT(G.LargeurExport(), 0);
    // A meCalcSize capture keeps a width but no text, and the outer "dehors" must not show
    // through.
    EXPECT_EQ(G.TexteExport(), "");
    G.LibererCanvasExport();
  }
  EXPECT_EQ(G.CanvasExport(), &LExterne);
  EXPECT_EQ(G.Emplacement(), &LExterne);
  // The text of the outer capture is intact: "abc" went to the inner one alone.
  EXPECT_EQ(G.TexteExport(), "dehors");
  G.LibererCanvasExport();
  EXPECT_EQ(G.Emplacement(), &LCellule);
  EXPECT_EQ(G.CanvasExport(), nullptr);
}
