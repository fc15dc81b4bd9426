// Layout and drawing of documents on a canvas with fixed metrics (Arial 8 at 96 DPI: characters
// 5 pixels wide, 6 in bold, lines of text 13 pixels high, 19 with the normal line spacing).
#include <gtest/gtest.h>

#include <algorithm>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTMLTableManager.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "tests/CommunProduits/Affichage/HTML/DocumentHtmlEssai.h"

namespace
{
// Fixed metrics, and a log of the shapes and texts drawn: "R(l,t,r,b)" rectangles, "O(...)"
// rounded ones, "E(...)" filled ellipses, "C(...)" circles (clear brush), "F(...)" fills, "L" lines,
// "P" polylines and polygons, "T:texte" texts.
class TCanvasJournal : public TCanvasMetriquesFixes
{
public:
  using TCanvas::Rectangle;
  std::vector<std::string> Journal;
  void Rectangle(const TRect& R) override { Journal.push_back("R" + Texte(R)); }
  void RoundRect(const TRect& R, int, int) override { Journal.push_back("O" + Texte(R)); }
  void Ellipse(const TRect& R) override { Journal.push_back((Brush().GetStyle() == bsClear ? "C" : "E") + Texte(R)); }
  void FillRect(const TRect& R) override { Journal.push_back("F" + Texte(R)); }
  void FrameRect(const TRect& R) override { Journal.push_back("K" + Texte(R)); }
  void Polyline(const std::vector<TPoint>&) override { Journal.push_back("P"); }
  void Polygon(const std::vector<TPoint>&) override { Journal.push_back("P"); }
  size_t Nombre(char AGenre) const
  {
    return static_cast<size_t>(std::count_if(Journal.begin(), Journal.end(), [AGenre](const std::string& L) { return L[0] == AGenre; }));
  }

protected:
  void TracerLigne(TPoint, TPoint) override { Journal.push_back("L"); }
  void PeindreTexte(int X, int Y, std::string_view ATexte, const TRect* AClip) override
  {
    Journal.push_back("T:" + std::string(ATexte));
    TCanvasMetriquesFixes::PeindreTexte(X, Y, ATexte, AClip);
  }

private:
  static std::string Texte(const TRect& R)
  {
    return "(" + std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," + std::to_string(R.Bottom) +
      ")";
  }
};

struct TMiseEnPage
{
  std::unique_ptr<THtmlDocument> Doc = std::make_unique<THtmlDocument>();
  TCanvasJournal Canvas;
  TypeDrawErrors Erreurs;

  explicit TMiseEnPage(std::string_view AHtml, float AZoom = 1)
  {
    Doc->SetZoomFactor(AZoom);
    Doc->SetHTMLString(AHtml);
    (void)Doc->PrepareDocument();
    Canvas.Font().SetName("Arial");
    Canvas.Font().SetSize(8);
  }
  TRect Dessiner(const TRect& ARect, TypeDrawOptions AOptions = {}) { return Doc->Draw(Canvas, ARect, AOptions, Erreurs); }
  THtmlBlock* Bloc(TypeHtmlBlock AGenre, int ARang = 0) const { return BlocNumero(*Doc, AGenre, ARang); }
  THtmlInLine* EnLigne(TypeHtmlInLine AGenre, int ARang = 0) const { return EnLigneNumero(*Doc, AGenre, ARang); }
  // The texts written on the canvas, in order.
  std::vector<std::string> Textes() const
  {
    std::vector<std::string> L;
    for (const TTexteCapture& T : Canvas.Textes())
      L.push_back(T.Texte);
    return L;
  }
};
}  // namespace

// ---- Geometry --------------------------------------------------------------------------------

TEST(GeometrieHtml, ZoomDesCotesEtDesBordures)
{
  TMiseEnPage M("<div style=\"border: 3px solid red; padding: 4px\">a</div>", 2);
  HeriterStyles(*M.Doc);
  THtmlBlock* D = M.Bloc(hbDiv);
  EXPECT_EQ(D->GetBorderWidth(), 6);
  EXPECT_EQ(D->GetPaddingTop(), 4);
  EXPECT_EQ(D->GetPaddingBottom(), 4);
  EXPECT_EQ(D->GetPaddingLeft(0), 8);
  EXPECT_EQ(D->GetPaddingRight(0), 8);
  EXPECT_EQ(D->LostBottom(), 4 + 6);
}

TEST(GeometrieHtml, RectangleDeContenu)
{
  struct
  {
    std::string_view Html;
    TRect Attendu;
  } LCas[] = {
    // 50 % of 400: margins and paddings (in % of the 200) only move the left edge.
    {"<div style=\"width: 50%; border: 2px solid red; margin-left: 10%; padding-left: 5%\">a</div>",
     Rect(0 + 20 + 10 + 2, 2, 0 + 20 + 10 + 2 + 200 - 2, 1000)},
    {"<div style=\"width: 50%\">a</div>", Rect(0, 0, 200, 1000)},
    // clipped: content bottom = top + 30 less its bottom margin, padding and border
    {"<div style=\"overflow: hidden; height: 30px; margin-bottom: 3px; padding-bottom: 2px; border: 1px solid red\">a</div>",
     Rect(1, 1, 399, 1 + 30 - 3 - 2 - 1)},
    // not clipped: the content runs to the area's bottom
    {"<div style=\"height: 30px; margin-bottom: 3px\">a</div>", Rect(0, 0, 400, 1000)},
  };
  for (const auto& C : LCas) {
    TMiseEnPage M(C.Html);
    HeriterStyles(*M.Doc);
    TRect R;
    M.Bloc(hbDiv)->GetContentRect(R, Rect(0, 0, 400, 1000), Rect(0, 0, 0, 0));
    EXPECT_EQ(R, C.Attendu) << C.Html;
  }
}

TEST(GeometrieHtml, BorduresDUnSpanSurDeuxLignes)
{
  TMiseEnPage M("<span style=\"border: 2px solid red; padding: 1px\">aaaa bbbb</span>");
  (void)M.Dessiner(Rect(0, 0, 6 + 30, 200));
  std::vector<TRect> LRects;
  ASSERT_TRUE(M.EnLigne(hiSpan)->GetBorderRects(LRects));
  ASSERT_EQ(LRects.size(), 2u);
  // each line's pieces grown by the padding and half the border plus one: the first piece starts
  // after the document margin and the span's own padding and border (1 + 2), and its space is
  // cut at the margin on the right
  EXPECT_EQ(LRects[0], Rect(3 + 3 - 3, 3 - 3, 36 - 3 - 5 + 3, 3 + 13 + 3));
  EXPECT_EQ(LRects[1].Top, 3 + 19 - 3);
}

TEST(GeometrieHtml, LignesJustifiees)
{
  TMiseEnPage M("<div style=\"text-align: justify\">aaa bbb ccc ddd eee fff</div>");
  (void)M.Dessiner(Rect(0, 0, 113, 500), {doCalcSize});
  const auto& L = M.Bloc(hbDiv)->LinesInfo();
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[0].WordSpacingX, 1);  // 7 free pixels over 4 gaps
  EXPECT_EQ(L[0].LineModulo, 3);
  EXPECT_EQ(L[1].WordSpacingX, 0);  // the last line is not stretched
  EXPECT_EQ(L[1].LineModulo, 0);
}

TEST(GeometrieHtml, AlignementsDroiteEtCentre)
{
  struct
  {
    std::string_view Alignement;
    int Decalage;
  } LCas[] = {{"right", 100 - 15}, {"center", (100 - 15) / 2}, {"left", 0}};
  for (const auto& C : LCas) {
    TMiseEnPage M("<div style=\"text-align: " + std::string(C.Alignement) + "\">abc</div>");
    (void)M.Dessiner(Rect(0, 0, 106, 500));
    ASSERT_FALSE(M.EnLigne(hiText)->Rects().empty()) << C.Alignement;
    EXPECT_EQ(M.EnLigne(hiText)->Rects()[0].Left, 3 + C.Decalage) << C.Alignement;
  }
}

// ---- Driver ----------------------------------------------------------------------------------

TEST(DessinHtml, DocumentVide)
{
  TMiseEnPage M("");
  TRect R = M.Dessiner(Rect(10, 20, 200, 300));
  EXPECT_EQ(R.Top, 20);
  EXPECT_EQ(R.Bottom, 20);
  EXPECT_FALSE(M.Erreurs.Contient(deNotFinished));
  EXPECT_TRUE(M.Textes().empty());
  // nothing advanced: the right is the drawing rectangle's left plus the margin
  TMiseEnPage N("<div></div>");
  TRect R2 = N.Dessiner(Rect(10, 20, 200, 300));
  EXPECT_EQ(R2, Rect(10, 20, 10 + 3 + 3, 20 + 3 + 3));
  EXPECT_FALSE(N.Erreurs.Contient(deNotFinished));
}

TEST(DessinHtml, ZoomBornesEtArrondi)
{
  struct
  {
    float Valeur, Attendu;
  } LCas[] = {{0.2f, 1}, {9, 1}, {1.05f, 1}, {1.5f, 1.5f}, {0.25f, 0.25f}, {8, 8}, {2.95f, 3}, {2.5f, 2.5f}};
  for (const auto& C : LCas) {
    THtmlDocument D;
    D.SetZoomFactor(C.Valeur);
    EXPECT_FLOAT_EQ(D.ZoomFactor(), C.Attendu) << C.Valeur;
  }
}

TEST(DessinHtml, MargeDuDocument)
{
  THtmlDocument D;
  EXPECT_EQ(D.DocMargin(), 3);
  D.SetZoomFactor(2);
  EXPECT_EQ(D.DocMargin(), 6);
  D.SetDocMargin(5);
  EXPECT_EQ(D.DocMargin(), 10);
}

TEST(DessinHtml, MesureIndependanteDeLaHauteur)
{
  std::string LHtml;
  for (int i = 0; i < 40; ++i)
    LHtml += "<div>ligne " + std::to_string(i) + "</div>";
  for (int LHauteur : {10, 100, 5000}) {
    TMiseEnPage M(LHtml);
    TRect R = M.Dessiner(Rect(0, 0, 300, LHauteur), {doCalcSize});
    EXPECT_EQ(R.Bottom, 3 + 40 * 19 + 3) << LHauteur;
    EXPECT_FALSE(M.Erreurs.Contient(deNotFinished));
    EXPECT_FALSE(M.Doc->DocumentLoaded());
    EXPECT_TRUE(M.Textes().empty());
  }
}

// Lengths of ten digits or more are held within a page's reach: every rectangle the layout
// adds them into stays representable (they made the content rectangle overflow).
TEST(DessinHtml, LongueursDemesureesBornees)
{
  const char* LDocuments[] = {
    "<table border=\"12222222222222222\" cellpadding=\"2\"><tr><td>a</td></tr></table>",
    "<table cellpadding=\"99999999999\"><tr><td>a</td></tr></table>",
    "<div style=\"padding: 2147483647px; margin: 2147483647px\">a</div>",
    "<div style=\"padding-left: 99999999999; width: 99999999999%\">a</div>",
    "<div style=\"border: 99999999999px solid black\">a</div>",
    "<div style=\"text-shadow: 2147483647 2147483647 black\">a</div>",
    "<p>x<textarea rows=\"2147483647\" cols=\"2147483647\"></textarea></p>",
  };
  for (const char* LHtml : LDocuments) {
    TMiseEnPage M(LHtml);
    TRect R = M.Dessiner(Rect(0, 0, 300, 300), {doCalcSize});
    EXPECT_LT(R.Bottom, 1000000) << LHtml;
    (void)M.Dessiner(Rect(0, 0, 300, 300));
  }
}

TEST(DessinHtml, DebordementEtVisibilite)
{
  TMiseEnPage M("<div>un</div><div>deux</div><div>trois</div><div>quatre</div>");
  (void)M.Dessiner(Rect(0, 0, 300, 3 + 2 * 19 + 3));
  EXPECT_TRUE(M.Erreurs.Contient(deNotFinished));
  EXPECT_TRUE(M.Doc->DocumentLoaded());
  EXPECT_TRUE(M.Bloc(hbDiv, 0)->FullyVisible());
  EXPECT_TRUE(M.EnLigne(hiText, 3)->Rects().empty());  // never reached
  // the third line does not fit: its division is not fully visible
  EXPECT_EQ(M.Textes(), (std::vector<std::string>{"un", "deux"}));
  EXPECT_FALSE(M.Bloc(hbDiv, 2)->FullyVisible());
}

TEST(DessinHtml, FondEfaceOuGarde)
{
  TMiseEnPage M("<div>a</div>");
  (void)M.Dessiner(Rect(0, 0, 100, 100));
  EXPECT_EQ(M.Textes(), std::vector<std::string>{"a"});
  TMiseEnPage N("<div>a</div>");
  N.Canvas.Brush().SetColor(clRed);
  (void)N.Dessiner(Rect(0, 0, 100, 100), {doDoNotEraseBkg});
  EXPECT_EQ(N.Canvas.Brush().GetColor(), clRed);
}

TEST(DessinHtml, LeCanvasRevientCommeIlEtaitSurUneException)
{
  TMiseEnPage M("<div>a</div>");
  TRoutinesDessinHtml LRoutines = M.Doc->RoutinesDessin();
  auto LBase = LRoutines.RoutineBloc;
  LRoutines.RoutineBloc = [LBase](TypeHtmlBlock AGenre) -> THtmlBlock::TDrawHbNodeFunc {
    return [](THtmlBlock* AHC, const TRect&, TPoint&, int&) -> bool {
      TCanvas& C = *AHC->Document()->Canvas();
      C.Font().SetName("Courier New");
      C.Font().SetSize(20);
      C.Pen().SetWidth(7);
      C.Pen().SetStyle(psDot);
      C.Brush().SetColor(clLime);
      C.IntersectClipRect(Rect(0, 0, 5, 5));
      throw Exception("panne");
    };
  };
  M.Doc->SetRoutinesDessin(LRoutines);
  M.Doc->SetHTMLString("<div>a</div>");
  TCanvas& C = M.Canvas;
  C.Font().SetName("Tahoma");
  C.Font().SetSize(9);
  C.Font().SetStyle({fsItalic});
  C.Pen().SetWidth(2);
  C.Pen().SetStyle(psDash);
  C.Pen().SetColor(clBlue);
  C.Brush().SetColor(clYellow);
  C.Brush().SetStyle(bsSolid);
  EXPECT_THROW((void)M.Dessiner(Rect(0, 0, 100, 100)), Exception);
  EXPECT_EQ(C.Font().GetName(), "Tahoma");
  EXPECT_EQ(C.Font().GetSize(), 9);
  EXPECT_EQ(C.Font().GetStyle(), TFontStyles{fsItalic});
  EXPECT_EQ(C.Pen().GetWidth(), 2);
  EXPECT_EQ(C.Pen().GetStyle(), psDash);
  EXPECT_EQ(C.Pen().GetColor(), clBlue);
  EXPECT_EQ(C.Brush().GetColor(), clYellow);
  EXPECT_FALSE(C.AvecClip());
  EXPECT_EQ(M.Doc->DrawOptions(), TypeDrawOptions{});
}

// ---- Page cuts -------------------------------------------------------------------------------

TEST(PagesHtml, FinExacteSurLeBas)
{
  TMiseEnPage M("<div>a</div><div>b</div>");
  // 3 + 2 lines of 19 = 41: a rectangle whose content ends there holds it; one pixel less does not
  (void)M.Dessiner(Rect(0, 0, 100, 41 + 3));
  EXPECT_FALSE(M.Erreurs.Contient(deNotFinished));
  (void)M.Dessiner(Rect(0, 0, 100, 41 + 3 - 1));
  EXPECT_TRUE(M.Erreurs.Contient(deNotFinished));
}

TEST(PagesHtml, DeuxCoupesAPageDe300)
{
  std::string LHtml;
  for (int i = 0; i < 37; ++i)  // 37 lines of 19 = 703 pixels
    LHtml += "<div>ligne</div>";
  TMiseEnPage M(LHtml);
  M.Doc->SetPageSize(300);
  (void)M.Dessiner(Rect(0, 0, 300, 2000), {doCalcSize, doMultiPages});
  // each cut at the top of the first line that would cross a page end
  EXPECT_EQ(M.Doc->SuggestedCuts(), (std::vector<int32_t>{3 + 15 * 19, 3 + 30 * 19}));
}

TEST(PagesHtml, ListeDePagesVide)
{
  TMiseEnPage M("<div>a</div>");
  M.Canvas.Pen().SetWidth(3);
  M.Canvas.Brush().SetColor(clAqua);
  try {
    (void)M.Dessiner(Rect(0, 0, 100, 100), {doMultiPages});
    FAIL();
  } catch (const EMultiPageException& E) {
    EXPECT_STREQ(E.what(), "Il faut d'abord faire appel à GetPagesHeights avant d'utiliser le mode multi-pages");
  }
  EXPECT_EQ(M.Canvas.Pen().GetWidth(), 3);
  EXPECT_EQ(M.Canvas.Brush().GetColor(), clAqua);
  EXPECT_TRUE(M.Textes().empty());
}

TEST(PagesHtml, PageParPage)
{
  std::string LHtml;
  for (int i = 0; i < 10; ++i)
    LHtml += "<div>l" + std::to_string(i) + "</div>";
  TMiseEnPage M(LHtml);
  M.Doc->SetPagesHeights({100, 100, 100});
  (void)M.Dessiner(Rect(0, 0, 300, 1000), {doMultiPages});
  EXPECT_TRUE(M.Erreurs.Contient(deNotFinished));
  EXPECT_EQ(M.Doc->PageIndex(), 1);
  // the line that crosses the page end is written, then the page ends at its top (3 + 5 x 19)
  EXPECT_EQ(M.Textes().size(), 6u);
  // the page is full: every further test of this draw answers that the line fits
  EXPECT_FALSE(M.Doc->CheckOverflow(0, 100000));
  M.Canvas.Vider();
  (void)M.Dessiner(Rect(0, 0, 300, 1000), {doMultiPages});
  EXPECT_FALSE(M.Erreurs.Contient(deNotFinished));  // the rest fits on the second page
  EXPECT_EQ(M.Doc->PageIndex(), 1);
  // the content moved up by what the first page showed: that line starts the second page
  ASSERT_EQ(M.Canvas.Textes().size(), 10u);
  EXPECT_EQ(M.Canvas.Textes()[5].Texte, "l5");
  EXPECT_EQ(M.Canvas.Textes()[5].Rect.Top, 3);
}

// ---- Tables ----------------------------------------------------------------------------------

namespace
{
// The grid as "c" (cell), "." (empty position) per row, rows joined by "|".
std::string Grille(const TTableManager& T)
{
  std::string L;
  for (const auto& R : T.Cells) {
    if (!L.empty())
      L += "|";
    for (const auto& C : R)
      L += C.Block ? "c" : ".";
  }
  return L;
}

TTableManager& Gestionnaire(TMiseEnPage& M, int ALargeur = 400)
{
  (void)M.Dessiner(Rect(0, 0, ALargeur, 1000), {doCalcSize});
  return *M.Bloc(hbTable)->TableManager();
}
}  // namespace

TEST(TableauxHtml, GrilleEtEtalements)
{
  struct
  {
    std::string_view Html;
    std::string_view Grille;
  } LCas[] = {
    {"<table><tr><td colspan=\"5\">a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>",
     "c.c|cc"},  // cut to the width, the rest shifted
    {"<table><tr><td colspan=\"2\">a</td></tr><tr><td>c</td><td>d</td></tr></table>", "c.|cc"},
    {"<table><tr><td>a</td><td>b</td></tr><tr><td rowspan=\"3\">c</td><td>d</td></tr><tr><td>e</td></tr></table>", "cc|cc|.c"},
    // a column that no cell reaches after the spans is removed, the span across it recounted
    {"<table><tr><td colspan=\"3\">a</td></tr><tr><td>b</td></tr></table>", "c|c"},
  };
  for (const auto& C : LCas) {
    TMiseEnPage M(C.Html);
    TTableManager& T = Gestionnaire(M);
    EXPECT_EQ(Grille(T), C.Grille) << C.Html;
  }
  TMiseEnPage M(LCas[2].Html);
  (void)Gestionnaire(M);
  EXPECT_EQ(M.Bloc(hbTd, 2)->RowSpan(), 2);  // 3 on the second-to-last row is cut to 2
  TMiseEnPage N(LCas[3].Html);
  (void)Gestionnaire(N);
  EXPECT_EQ(N.Bloc(hbTd, 0)->ColSpan(), 0);
}

TEST(TableauxHtml, LigneVide)
{
  TMiseEnPage M("<table><tr></tr></table>");
  (void)M.Dessiner(Rect(0, 0, 400, 1000));
  EXPECT_EQ(M.Bloc(hbTable)->TableManager()->MaxRows, 0);
  EXPECT_TRUE(M.Erreurs.Contient(deNotFinished));
  EXPECT_TRUE(M.Textes().empty());
}

TEST(TableauxHtml, LargeursDeclarees)
{
  TMiseEnPage M("<table><tr><td style=\"width: 50px\">a</td></tr><tr><td style=\"width: 80%\">b</td></tr></table>");
  TTableManager& T = Gestionnaire(M);
  EXPECT_EQ(T.ColFixedWidth[0], 80);
  EXPECT_EQ(T.ColPerCentWidth[0], 0);
  EXPECT_EQ(T.SizePxColCnt, 1);
}

TEST(TableauxHtml, UneCelluleDeLargeurEtHauteurDeclareesMesureSaBoite)
{
  // A cell declared 20 x 30 (its box adds the paddings of 1): aligned, clipped or neither, it
  // measures as its box, and its row is as high as the box.
  struct
  {
    std::string_view Style;
    TSize Mesure;
    int32_t HauteurLigne;
  } LCas[] = {
    {"width: 20px; height: 30px; vertical-align: top", {22, 32}, 32},
    {"width: 20px; height: 30px; vertical-align: top; overflow: hidden", {22, 32}, 32},
    {"width: 20px; height: 30px; vertical-align: top; text-align: right", {22, 32}, 32},
    // A height alone: the content's height, the row at least the declared one.
    {"height: 30px; vertical-align: top", {7, 15}, 30},
  };
  for (const auto& c : LCas) {
    TMiseEnPage M("<table><tr><td style=\"" + std::string(c.Style) + "\">a</td></tr></table>");
    TTableManager& T = Gestionnaire(M);
    EXPECT_EQ(T.MeasureCell(400, 0, 0, false), c.Mesure) << c.Style;
    EXPECT_EQ(T.CacheRowHeights.at(0), c.HauteurLigne) << c.Style;
  }
}

TEST(TableauxHtml, ColonnesResserreesDe300A200)
{
  // natural widths 50, 100 and 150 (spacing 1 each): the table has 203 - 3 for its columns
  TMiseEnPage M(
    "<table><tr><td style=\"width: 48px\">a</td><td style=\"width: 98px\">b</td><td style=\"width: 148px\">c</td></tr></table>");
  TTableManager& T = Gestionnaire(M, 203 + 6);
  EXPECT_EQ(T.Layout, tlCollapsed);
  // the average is 66: 50 keeps its width, 100 and 150 share 200 - 50 in proportion
  EXPECT_EQ(T.CacheColWidths, (std::vector<int32_t>{50, 60, 90}));
}

TEST(TableauxHtml, TableA100PourCentAvecUneColonneA30)
{
  TMiseEnPage M("<table style=\"width: 100%\"><tr><td style=\"width: 30%\">a</td><td>b</td><td>c</td></tr></table>");
  TTableManager& T = Gestionnaire(M, 400 + 6);
  EXPECT_EQ(T.Layout, tlExpanded);
  // 400 - 3 spacings = 397; b and c keep their natural 7 (5 + the cell paddings of 1); a gets 30 %
  // of the 383 left, then the rest goes to it as the one column of the set
  EXPECT_EQ(T.CacheColWidths[1], 7);
  EXPECT_EQ(T.CacheColWidths[2], 7);
  EXPECT_EQ(T.CacheColWidths[0], 397 - 14);
}

TEST(TableauxHtml, EtalementVerticalEtCentrage)
{
  TMiseEnPage M("<table><tr><td rowspan=\"2\" style=\"height: 100px\">a</td><td>b</td></tr><tr><td>c</td></tr></table>");
  TTableManager& T = Gestionnaire(M);
  // the two rows of 15 (13 + the paddings) grow in proportion to hold 100 less one spacing
  EXPECT_EQ(T.CacheRowHeights[0] + T.CacheRowHeights[1], 100 - 1);
  EXPECT_EQ(T.CacheRowHeights[0], T.CacheRowHeights[1] - 1);
  TMiseEnPage N("<table><tr><td style=\"height: 60px\">a</td><td>b</td></tr></table>");
  (void)N.Dessiner(Rect(0, 0, 400, 1000));
  const TRect& LTexte = N.EnLigne(hiText, 1)->Rects().at(0);
  const TRect& LCellule = N.Bloc(hbTd, 1)->Rects().at(1);
  EXPECT_EQ(LTexte.Top - LCellule.Top, (60 - 15) / 2);  // centred by default
}

TEST(TableauxHtml, BordureDeDeux)
{
  TMiseEnPage M("<table border=\"2\"><tr><td style=\"border: 1px solid red\">a</td></tr></table>");
  (void)M.Dessiner(Rect(0, 0, 400, 1000));
  THtmlBlock* C = M.Bloc(hbTd);
  TRect LAttendu = C->Rects().at(0);
  --LAttendu.Right;
  --LAttendu.Bottom;
  EXPECT_EQ(C->DrawBorderRect(), LAttendu);
}

TEST(TableauxHtml, TablePlusHauteQueLeRectangle)
{
  std::string LHtml = "<table>";
  for (int i = 0; i < 20; ++i)
    LHtml += "<tr><td>ligne</td></tr>";
  TMiseEnPage M(LHtml + "</table>");
  (void)M.Dessiner(Rect(0, 0, 400, 100));
  EXPECT_TRUE(M.Erreurs.Contient(deNotFinished));
}

// ---- Text ------------------------------------------------------------------------------------

TEST(TexteHtml, Morceaux)
{
  struct
  {
    std::string_view Html;
    int Largeur;
    std::vector<std::string> Textes;
  } LCas[] = {
    {"<div>aaaa, bbbb</div>", 6 + 40, {"aaaa, ", "bbbb"}},  // comma and space stay with the first word
    {"<div>aaaaaaaaaaaaaa bb</div>", 6 + 40, {"aaaaa...", "bb"}},  // wider than the line: alone on it, with an ellipsis
    {"<div>  aa</div>", 6 + 40, {"aa"}},  // the first piece of a line loses its leading spaces
    {"<pre>  aa</pre>", 6 + 40, {"  ", "aa"}},
  };
  for (const auto& C : LCas) {
    TMiseEnPage M(C.Html);
    (void)M.Dessiner(Rect(0, 0, C.Largeur, 500));
    EXPECT_EQ(M.Textes(), C.Textes) << C.Html;
  }
  TMiseEnPage M("<div>aaaa, bbbb</div>");
  (void)M.Dessiner(Rect(0, 0, 46, 500));
  EXPECT_EQ(M.Canvas.Textes().at(1).Rect.Top, 3 + 19);
}

TEST(TexteHtml, SansRetourCache)
{
  TMiseEnPage M("<div style=\"white-space: nowrap; overflow: hidden\">aaaa bbbb cccc dddd</div>");
  (void)M.Dessiner(Rect(0, 0, 6 + 30, 500));
  THtmlInLine* T = M.EnLigne(hiText);
  EXPECT_FALSE(T->FullyVisible());
  EXPECT_EQ(T->Rects().size(), 2u);  // "aaaa " and the piece cut at the right edge
  for (const TRect& R : T->Rects())
    EXPECT_EQ(R.Top, 3);
}

TEST(TexteHtml, FondDerriereLeTexte)
{
  TMiseEnPage M("<div><span style=\"background-color: red\">aaaa</span></div>");
  (void)M.Dessiner(Rect(0, 0, 200, 500));
  const TRect& R = M.EnLigne(hiText)->Rects().at(0);
  EXPECT_EQ(R, Rect(3, 3, 3 + 20, 3 + 13));
}

TEST(TexteHtml, Justification)
{
  TMiseEnPage M("<div style=\"text-align: justify\">aaa bbb ccc ddd eee fff</div>");
  (void)M.Dessiner(Rect(0, 0, 113, 500));
  const auto& R = M.EnLigne(hiText)->Rects();
  ASSERT_EQ(R.size(), 6u);
  // spacing 1 per gap and the 3 pixels left over to the first gaps: 2, 2, 2, 1
  EXPECT_EQ(R[1].Left - R[0].Left, 20 + 2);
  EXPECT_EQ(R[2].Left - R[1].Left, 20 + 2);
  EXPECT_EQ(R[3].Left - R[2].Left, 20 + 2);
  EXPECT_EQ(R[4].Left - R[3].Left, 20 + 1);
  EXPECT_EQ(R[5].Left, 3);
}

TEST(TexteHtml, RotationDe90)
{
  TMiseEnPage M("<div style=\"transform: rotate(90deg)\">abcdef</div>");
  (void)M.Dessiner(Rect(0, 0, 300, 500), {});
  THtmlInLine* T = M.EnLigne(hiText);
  ASSERT_EQ(T->TextAngle(), 90);
  ASSERT_EQ(T->Rects().size(), 1u);
  EXPECT_EQ(T->Rects()[0], Rect(3, 3, 3 + 13, 3 + 30));
  // the line is as tall as the text is wide
  EXPECT_EQ(M.Bloc(hbDiv)->Rects().at(0).Bottom, 3 + 30 + 6);
  EXPECT_EQ(M.EnLigne(hiText)->Rects()[0].Right, 3 + 13);
}

// ---- Blocks ----------------------------------------------------------------------------------

TEST(BlocsHtml, LignesVidesDesParagraphes)
{
  struct
  {
    std::string_view Html;
    TypeDrawOptions Options;
    int Hauteur;
  } LCas[] = {
    {"<p>a</p><p>b</p>", {}, 5 * 19},  // one empty line before, between and after
    {"<p>a</p><p>b</p>", {doCompactMode}, 2 * 19},
    {"<p></p>", {doCompactMode}, 0},
    {"<ul><li><p>a</p></li></ul>", {}, 19},
    {"<div>a</div><h1>b</h1>", {}, 19 + 32 + 32},  // a heading starts with a new line (16 points: 26 + 6)
  };
  for (const auto& C : LCas) {
    TMiseEnPage M(C.Html);
    TRect R = M.Dessiner(Rect(0, 0, 300, 1000), C.Options + TypeDrawOptions{doCalcSize});
    EXPECT_EQ(R.Bottom - 6, C.Hauteur) << C.Html;
  }
}

TEST(BlocsHtml, NumerosDeListeOrdonnee)
{
  std::string LHtml = "<ol>";
  for (int i = 1; i <= 12; ++i)
    LHtml += "<li>x</li>";
  TMiseEnPage M(LHtml + "</ol>");
  (void)M.Dessiner(Rect(0, 0, 300, 1000));
  std::vector<std::string> LNumeros;
  std::vector<int> LDroites;
  for (const TTexteCapture& T : M.Canvas.Textes())
    if (T.Texte != "x") {
      LNumeros.push_back(T.Texte);
      LDroites.push_back(T.Rect.Right);
    }
  ASSERT_EQ(LNumeros.size(), 12u);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(LNumeros[i], std::to_string(i + 1) + ".");
  // right-aligned on the list's left (3 + 13) + 1.5 x the width of "12" + the gap of 4
  for (int d : LDroites)
    EXPECT_EQ(d, 3 + 13 + 15 + 4);
}

TEST(BlocsHtml, ListesImbriquees)
{
  // the numbers of the outer list go on after a nested list
  TMiseEnPage M("<ol><li>a<ul><li>b</li></ul></li><li>c</li></ol>");
  (void)M.Dessiner(Rect(0, 0, 300, 1000));
  std::vector<std::string> L = M.Textes();
  EXPECT_EQ(L, (std::vector<std::string>{"a", "b", "1.", "c", "2."}));
}

TEST(BlocsHtml, FieldSetEtLegende)
{
  TMiseEnPage M("<fieldset><legend>Titre</legend><div>contenu</div></fieldset>");
  (void)M.Dessiner(Rect(0, 0, 300, 1000));
  THtmlBlock* F = M.Bloc(hbFieldSet);
  THtmlBlock* L = M.Bloc(hbLegend);
  ASSERT_EQ(L->Rects().size(), 1u);
  ASSERT_GE(F->Rects().size(), 2u);
  // the frame's top runs through the legend's middle
  EXPECT_EQ(F->Rects()[1].Top, L->Rects()[0].Top + L->Rects()[0].Height() - L->Rects()[0].Height() / 2);
  EXPECT_GE(M.Bloc(hbDiv)->Rects().at(0).Top, L->Rects()[0].Bottom);
}

TEST(BlocsHtml, FondSousLeBordDuBloc)
{
  TMiseEnPage M("<div style=\"background-color: red; border: 2px solid blue\">aaaa bbbb cccc</div>");
  (void)M.Dessiner(Rect(0, 0, 6 + 30, 500));
  THtmlBlock* D = M.Bloc(hbDiv);
  ASSERT_EQ(D->Rects().size(), 2u);
  // three lines painted after the background, inside the border box
  EXPECT_EQ(M.Textes().size(), 3u);
  EXPECT_EQ(D->Rects()[1].Top, 3 + 1);
  EXPECT_GE(D->Rects()[1].Bottom, 3 + 3 * 19);
}

// ---- What is painted -------------------------------------------------------------------------

TEST(PeintureHtml, BorduresEgalesOuParCote)
{
  struct
  {
    std::string_view Style;
    char Genre;
    size_t Nombre;
  } LCas[] = {
    {"border: 1px solid red", 'R', 1},
    {"border: 1px solid red; border-radius: 4px", 'O', 1},
    {"border-left: 1px solid red; border-top: 1px solid blue; border-right: 1px solid red; border-bottom: 1px solid red", 'L', 4},
    {"border-left: 2px solid red", 'L', 1},
  };
  for (const auto& C : LCas) {
    TMiseEnPage M("<div style=\"" + std::string(C.Style) + "\">a</div>");
    (void)M.Dessiner(Rect(0, 0, 100, 100), {doPrintMode});
    EXPECT_EQ(M.Canvas.Nombre(C.Genre), C.Nombre) << C.Style;
  }
}

TEST(PeintureHtml, FondPeintAvantLeTexteSurLaBoiteDeBordure)
{
  TMiseEnPage M("<div style=\"background-color: red; border: 2px solid blue\">aaaa bbbb cccc</div>");
  (void)M.Dessiner(Rect(0, 0, 6 + 30, 500));
  const TRect& B = M.Bloc(hbDiv)->Rects().at(1);
  std::string LFond =
    "F(" + std::to_string(B.Left) + "," + std::to_string(B.Top) + "," + std::to_string(B.Right) + "," + std::to_string(B.Bottom) + ")";
  auto LIci = std::find(M.Canvas.Journal.begin(), M.Canvas.Journal.end(), LFond);
  ASSERT_NE(LIci, M.Canvas.Journal.end());
  auto LPremierTexte = std::find_if(M.Canvas.Journal.begin(), M.Canvas.Journal.end(), [](const std::string& L) { return L[0] == 'T'; });
  EXPECT_LT(LIci, LPremierTexte);
}

TEST(PeintureHtml, FondDuDocumentEfaceOuNon)
{
  TMiseEnPage M("<div>a</div>");
  (void)M.Dessiner(Rect(0, 0, 100, 100));
  EXPECT_EQ(M.Canvas.Journal.front(), "F(0,0,100,100)");
  TMiseEnPage N("<div>a</div>");
  (void)N.Dessiner(Rect(0, 0, 100, 100), {doDoNotEraseBkg});
  EXPECT_EQ(N.Canvas.Nombre('F'), 0u);
  TMiseEnPage V("");
  (void)V.Dessiner(Rect(0, 0, 100, 100));
  EXPECT_EQ(V.Canvas.Journal, std::vector<std::string>{"F(0,0,100,100)"});  // only the background
}

TEST(PeintureHtml, PucesParProfondeur)
{
  // depths 1 to 6: disc, square, circle, dash, arrow, disc again
  std::string LHtml, LFin;
  for (int i = 0; i < 6; ++i) {
    LHtml += "<ul><li>x";
    LFin += "</li></ul>";
  }
  TMiseEnPage M(LHtml + LFin);
  (void)M.Dessiner(Rect(0, 0, 400, 500), {doPrintMode});
  std::string LFormes;
  for (size_t i = 1; i < M.Canvas.Journal.size(); ++i)  // after the document's background
    if (std::string_view("ECPR").find(M.Canvas.Journal[i][0]) != std::string_view::npos)
      LFormes += M.Canvas.Journal[i][0];
  // painted after each item's text, innermost first: disc, arrow, dash (a one-pixel bar),
  // circle, square, disc
  EXPECT_EQ(LFormes, "EPRCRE");
}

TEST(PeintureHtml, CadreDuFieldSetInterrompuParLaLegende)
{
  TMiseEnPage M("<fieldset><legend>Titre</legend>contenu</fieldset>");
  (void)M.Dessiner(Rect(0, 0, 300, 300), {doPrintMode});
  EXPECT_EQ(M.Canvas.Nombre('P'), 1u);  // the frame open around the legend
  EXPECT_EQ(M.Canvas.Nombre('L'), 2u);  // and the two light lines under it
  TMiseEnPage N("<fieldset>contenu</fieldset>");
  (void)N.Dessiner(Rect(0, 0, 300, 300), {doPrintMode});
  EXPECT_EQ(N.Canvas.Nombre('K'), 1u);
}

TEST(PeintureHtml, RedessinDUnNoeud)
{
  TMiseEnPage M("<div>un</div><div>deux</div>");
  (void)M.Dessiner(Rect(0, 0, 300, 300));
  THtmlInLine* T = M.EnLigne(hiText, 1);
  TRect LAvant = T->Rects().at(0);
  M.Canvas.Journal.clear();
  M.Doc->ReDrawNode(T);
  EXPECT_EQ(M.Canvas.Journal.back(), "T:deux");
  EXPECT_EQ(T->Rects().at(0), LAvant);
}

TEST(TexteHtml, RetoursALaLigneDansPre)
{
  TMiseEnPage M("<pre>a\rb\r\rc</pre>");
  (void)M.Dessiner(Rect(0, 0, 200, 500));
  std::vector<int> LHauts;
  for (const TTexteCapture& T : M.Canvas.Textes())
    if (T.Texte.find_first_not_of(' ') != std::string::npos)
      LHauts.push_back(T.Rect.Top);
  // two carriage returns leave an empty line
  EXPECT_EQ(LHauts, (std::vector<int>{3, 3 + 19, 3 + 3 * 19}));
  TMiseEnPage N("<pre>  aa</pre>");
  (void)N.Dessiner(Rect(0, 0, 200, 500));
  EXPECT_EQ(N.Canvas.Textes().back().Rect.Left, 3 + 10);  // after its two spaces
}

TEST(TexteHtml, FondCoupeALaDroite)
{
  TMiseEnPage M("<div><span style=\"background-color: red\">aaaaaaaaaa</span></div>");
  (void)M.Dessiner(Rect(0, 0, 6 + 30, 500));
  // the word is wider than the line: its background stops at the right of the area
  EXPECT_NE(std::find(M.Canvas.Journal.begin(), M.Canvas.Journal.end(), "F(3,3,33,16)"), M.Canvas.Journal.end());
}

TEST(BlocsHtml, LegendeLongueRepliee)
{
  // the legend wraps within the field set's content width less the button space on each side
  TMiseEnPage M("<fieldset><legend>aaaa bbbb cccc dddd</legend>x</fieldset>");
  (void)M.Dessiner(Rect(0, 0, 6 + 2 + 7 + 2 * 13 + 50, 500));
  THtmlBlock* L = M.Bloc(hbLegend);
  ASSERT_EQ(L->Rects().size(), 1u);
  EXPECT_GE(L->Rects()[0].Height(), 2 * 19);
  EXPECT_LE(L->Rects()[0].Right, 3 + 1 + 7 + 13 + 50);
}

TEST(TableauxHtml, TablesTropImbriquees)
{
  std::string LHtml;
  for (int i = 0; i < 13; ++i)
    LHtml += "<table><tr><td>";
  LHtml += "fond";
  for (int i = 0; i < 13; ++i)
    LHtml += "</td></tr></table>";
  TMiseEnPage M(LHtml);
  (void)M.Dessiner(Rect(0, 0, 1000, 1000));
  EXPECT_FALSE(M.Bloc(hbTable, 10)->Rects().empty());  // ten tables around it: laid out
  EXPECT_TRUE(M.Bloc(hbTable, 11)->Rects().empty());
  EXPECT_FALSE(M.Bloc(hbTable, 11)->FullyVisible());
  EXPECT_TRUE(M.Textes().empty());
}

TEST(TexteHtml, ExposantsOmbreEtModeVisionneuse)
{
  TMiseEnPage M("<div>a<sup>b</sup><sub>c</sub></div>");
  (void)M.Dessiner(Rect(0, 0, 300, 300), {doViewerMode});
  const TRect& A = M.EnLigne(hiText, 0)->Rects().at(0);
  const TRect& B = M.EnLigne(hiText, 1)->Rects().at(0);
  const TRect& C = M.EnLigne(hiText, 2)->Rects().at(0);
  EXPECT_LT(B.Top, A.Top);  // sup above the line, sub below it
  EXPECT_GT(C.Top, A.Top);
  EXPECT_EQ(M.EnLigne(hiText, 1)->TextArray(), std::vector<std::string>{"b"});
  TMiseEnPage N("<div>a</div>");
  (void)N.Dessiner(Rect(0, 0, 300, 300));
  EXPECT_TRUE(N.EnLigne(hiText)->TextArray().empty());
  TMiseEnPage O("<div style=\"text-shadow: 2px 2px red\">a</div>");
  (void)O.Dessiner(Rect(0, 0, 300, 300));
  ASSERT_EQ(O.Canvas.Textes().size(), 2u);  // the shadow, then the text
  EXPECT_EQ(O.Canvas.Textes()[0].Rect.Left, O.Canvas.Textes()[1].Rect.Left + 2);
}

TEST(DessinHtml, CanvasDeCaptureSansPeripherique)
{
  // the capture canvas records what is written on it: each text goes there whole, at (0, 0)
  THtmlDocument LDoc;
  LDoc.SetHTMLString("<div>Dupont et Fils</div><p>sauvegarde</p>");
  TCanvasCapture LCapture;
  TypeDrawErrors LErreurs;
  (void)LDoc.Draw(LCapture, Rect(0, 0, 40, 200), {}, LErreurs);
  ASSERT_EQ(LCapture.Textes().size(), 2u);
  EXPECT_EQ(LCapture.Textes()[0].Texte, "Dupont et Fils");
  EXPECT_EQ(LCapture.Textes()[0].Rect.TopLeft(), (TPoint{0, 0}));
  EXPECT_EQ(LCapture.TexteComplet(), "Dupont et Fils sauvegarde");
}
