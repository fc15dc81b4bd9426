// Text drawing on the fixed-metrics canvas: the default font (Tahoma -11) gives lines 13 pixels
// high and characters 5 pixels wide (6 in bold).
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/CanvasCapture.h"

namespace
{
// Keeps what would be visible of each text (inside its clip) with its colour, and the fills.
template <class TBase>
class TCanvasTrace : public TBase
{
public:
  struct TTrace
  {
    std::string Texte;
    TRect Rect;
    TColor Couleur;
  };
  std::vector<TTrace> Traces;
  std::vector<TRect> Remplissages;

  // Only records the rectangle and does not call the base, so a fill is seen in Remplissages and
  // nowhere else.
  void FillRect(const TRect& ARect) override { Remplissages.push_back(ARect); }
  std::vector<std::string> TextesVus() const
  {
    std::vector<std::string> LRes;
    for (const TTrace& T : Traces)
      LRes.push_back(T.Texte);
    return LRes;
  }

protected:
  // Lets the base paint first, then records the text with its whole box and the font colour of
  // that moment. A text wholly outside its clip is dropped; one that is partly inside is kept
  // entire, so a trace can be wider than what would be seen.
  void PeindreTexte(int X, int Y, std::string_view ATexte, const TRect* AClip) override
  {
    TBase::PeindreTexte(X, Y, ATexte, AClip);
    TRect LRect = Bounds(X, Y, this->TextWidth(ATexte), this->TextHeight(ATexte));
    if (AClip && IntersectionRect(LRect, *AClip).IsEmpty())
      return;
    Traces.push_back({std::string(ATexte), LRect, this->Font().GetColor()});
  }
};
using TCanvasEssai = TCanvasTrace<TCanvasMetriquesFixes>;
using TCanvasSansHandle = TCanvasTrace<TCanvasCapture>;

TEST(DessinTexte, FlagsDrawText)
{
  struct TCas
  {
    TypeAlignementTexte Alignement;
    TypeOptionsDessinTexte Options;
    uint32_t Flags;
  };
  // With no option the flags wrap and shorten. odtUneLigne takes away DT_WORDBREAK, odtSansEllipse
  // both ellipsis bits (0x8000 + 0x40000 = 0x48000) and odtPrefixe DT_NOPREFIX. atFinAuPoint
  // aligns like atDroite, and odtHalo has no flag of its own.
  const TCas Cas[] = {
    {atGauche, {}, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS},
    {atDroite, {odtUneLigne}, DT_RIGHT | DT_NOPREFIX | 0x48000},
    {atCentre, {odtSansEllipse, odtPrefixe}, DT_CENTER | DT_WORDBREAK},
    {atFinAuPoint, {odtUneLigne, odtSansEllipse, odtPrefixe, odtHalo}, DT_RIGHT},
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(FlagsDrawText(C.Alignement, C.Options), C.Flags) << int(C.Alignement);
  // 0x48000 for the ellipses, 0x800 for DT_NOPREFIX, 0x10 for DT_WORDBREAK and 0x1 for DT_CENTER.
  EXPECT_EQ(FlagsDrawText(atCentre, {odtHalo}), 0x48811u);
}

TEST(DessinTexte, TextesCoupes)
{
  const std::string L2500(2500, 'a');
  // The limit depends on the mode: 2000 characters on one line, 43679 when the text may wrap, so
  // the same 2500 characters are cut here and kept whole on the next line.
  EXPECT_EQ(CouperTexte(L2500, {odtUneLigne}), std::string(2000, 'a'));
  EXPECT_EQ(CouperTexte(L2500, {}), L2500);
  EXPECT_EQ(CouperTexte(std::string(43679, 'b'), {}).size(), 43679u);
  EXPECT_EQ(CouperTexte(std::string(43680, 'b'), {}).size(), 43679u);
  // Characters, not bytes: a cut never splits one.
  std::string LAccents;
  // Each é is two bytes in UTF-8: 2001 of them cut to 2000 leave 4000 bytes, where a limit in
  // bytes would leave 2000.
  for (int i = 0; i < 2001; ++i)
    LAccents += "é";
  EXPECT_EQ(CouperTexte(LAccents, {odtUneLigne}).size(), 4000u);

  // What is drawn and measured is the cut text.
  TCanvasEssai LCanvas;
  // A width of 0 sets no limit, so the rectangle is as wide as the 2000 characters kept.
  TRect R = CalculerRectTexte(LCanvas, 0, 0, 0, L2500, atGauche, {}, {odtUneLigne});
  EXPECT_EQ(R, Rect(0, 0, 2000 * 5, 13));
  DessinerTexte(LCanvas, 0, 0, 0, 0, L2500, atGauche, {}, {odtUneLigne, odtSansEllipse}, clNone);
  ASSERT_EQ(LCanvas.Traces.size(), 1u);
  EXPECT_EQ(LCanvas.Traces[0].Texte.size(), 2000u);
}

TEST(DessinTexte, RectangleDuTexte)
{
  struct TCas
  {
    const char* Nom;
    int Largeur;
    std::string Texte;
    TFontStyles Style;
    TypeOptionsDessinTexte Options;
    TRect Attendu;
  };
  // "Bonjour" is 7 × 5 = 35 wide, so it ends at 45; italic adds 5, bold gives 7 × 6 = 42, and a
  // halo adds one pixel on each side. A width of 40 holds eight characters, so the long text
  // breaks into "un deux", "trois" and "quatre": three lines, 39 high, the widest 35. On one line
  // the width is ignored and its 20 characters take 100.
  const TCas Cas[] = {
    {"largeur du texte", 0, "Bonjour", {}, {}, Rect(10, 20, 45, 33)},
    {"place de la pente de l'italique", 0, "Bonjour", {fsItalic}, {}, Rect(10, 20, 50, 33)},
    {"gras", 0, "Bonjour", {fsBold}, {}, Rect(10, 20, 52, 33)},
    {"halo", 0, "Bonjour", {}, {odtHalo}, Rect(9, 19, 46, 34)},
    {"coupure aux mots", 40, "un deux trois quatre", {}, {}, Rect(10, 20, 45, 59)},
    {"une ligne", 40, "un deux trois quatre", {}, {odtUneLigne}, Rect(10, 20, 110, 33)},
    {"plusieurs lignes", 100, "a\nbb", {}, {}, Rect(10, 20, 20, 46)},
  };
  for (const TCas& C : Cas) {
    TCanvasEssai LCanvas;
    EXPECT_EQ(CalculerRectTexte(LCanvas, 10, 20, C.Largeur, C.Texte, atGauche, C.Style, C.Options), C.Attendu) << C.Nom;
    // Measuring leaves the requested style in the canvas's font and paints nothing.
    EXPECT_EQ(LCanvas.Font().GetStyle(), C.Style) << C.Nom;
    EXPECT_TRUE(LCanvas.Traces.empty()) << C.Nom;
  }
}

TEST(DessinTexte, PlacementSelonAlignement)
{
  // Without a width the point itself is the anchor. In a width of 100, right alignment starts at
  // 10 + 100 - 35 = 75 and centring at 10 + 65 / 2 = 42. With no width, centring straddles the
  // point (10 - 17 = -7) while atDroite starts at it like atGauche. atFinAuPoint ends at X
  // whatever the width: 100 - 35 = 65.
  struct TCas
  {
    const char* Nom;
    int X;
    int Largeur;
    TypeAlignementTexte Alignement;
    TRect Resultat;
    int GaucheDessinee;
  };
  // "Bonjour" is 35 pixels wide.
  const TCas Cas[] = {
    {"gauche", 10, 100, atGauche, Rect(10, 5, 45, 18), 10},
    {"droite", 10, 100, atDroite, Rect(75, 5, 110, 18), 75},
    {"droite sans largeur", 10, 0, atDroite, Rect(10, 5, 45, 18), 10},
    {"centre", 10, 100, atCentre, Rect(42, 5, 77, 18), 42},
    {"centre sans largeur : sur le point", 10, 0, atCentre, Rect(-7, 5, 28, 18), -7},
    {"fin au point", 100, 0, atFinAuPoint, Rect(65, 5, 100, 18), 65},
    {"fin au point avec largeur", 100, 100, atFinAuPoint, Rect(65, 5, 100, 18), 65},
  };
  for (const TCas& C : Cas) {
    TCanvasEssai LCanvas;
    // The returned rectangle and the painted text are checked separately, since a right placement
    // could be returned while the drawing went elsewhere.
    EXPECT_EQ(DessinerTexteAuPoint(LCanvas, C.X, 5, C.Largeur, "Bonjour", C.Alignement, {}, {odtUneLigne}, clNone), C.Resultat) << C.Nom;
    ASSERT_EQ(LCanvas.Traces.size(), 1u) << C.Nom;
    EXPECT_EQ(LCanvas.Traces[0].Texte, "Bonjour") << C.Nom;
    EXPECT_EQ(LCanvas.Traces[0].Rect.Left, C.GaucheDessinee) << C.Nom;
    EXPECT_EQ(LCanvas.Traces[0].Rect.Top, 5) << C.Nom;
  }
}

TEST(DessinTexte, CasLimitesDuDessin)
{
  TCanvasEssai LCanvas;
  EXPECT_EQ(DessinerTexte(LCanvas, 7, 8, 100, 0, "", atGauche, {}, {}, clNone), Rect(7, 8, 7, 8));
  // A negative width is not the same as 0: it leaves no room, so nothing is drawn and an empty
  // rectangle at the point comes back, as for an empty text.
  EXPECT_EQ(DessinerTexte(LCanvas, 7, 8, -1, 0, "Bonjour", atGauche, {}, {}, clNone), Rect(7, 8, 7, 8));
  EXPECT_TRUE(LCanvas.Traces.empty());

  // A text wider than the maximum is shortened within it.
  EXPECT_EQ(DessinerTexte(LCanvas, 0, 0, 20, 0, "Bonjour", atGauche, {}, {odtUneLigne}, clNone), Rect(0, 0, 35, 13));
  ASSERT_EQ(LCanvas.Traces.size(), 1u);
  // Twenty pixels hold four characters: one letter and the three dots. The rectangle returned
  // above is still that of the full text, 35 wide, so it must not be taken for the width drawn.
  EXPECT_EQ(LCanvas.Traces[0].Texte, "B...");
  LCanvas.Traces.clear();
  DessinerTexte(LCanvas, 0, 0, 20, 0, "Bonjour", atGauche, {}, {odtUneLigne, odtSansEllipse}, clNone);
  ASSERT_EQ(LCanvas.Traces.size(), 1u);
  // odtSansEllipse hands the whole text to the canvas, even though it runs past the 20 pixels.
  EXPECT_EQ(LCanvas.Traces[0].Texte, "Bonjour");

  // The height given cuts the result; the drawing keeps whole lines only.
  LCanvas.Traces.clear();
  // The text wraps into two lines, 26 high, and the result is cut to 19. The second line would end
  // at 26, below that limit, so it is left out rather than drawn in part.
  EXPECT_EQ(DessinerTexte(LCanvas, 0, 0, 40, 19, "un deux trois", atGauche, {}, {}, clNone), Rect(0, 0, 35, 19));
  EXPECT_EQ(LCanvas.TextesVus(), std::vector<std::string>{"un deux"});
  LCanvas.Traces.clear();
  // A height of 26 is exactly two lines, so the second one is now drawn.
  DessinerTexteDansRect(LCanvas, Rect(0, 0, 40, 26), "un deux trois", atGauche, {}, {}, clNone);
  EXPECT_EQ(LCanvas.TextesVus(), (std::vector<std::string>{"un deux", "trois"}));

  // Without a device the place is computed and nothing is drawn.
  TCanvasSansHandle LSansHandle;
  // The result is the text's own box inside the rectangle given: it starts at 110 - 35 = 75 and
  // ends one line down, at 10 + 13 = 23.
  EXPECT_EQ(DessinerTexteDansRect(LSansHandle, Rect(10, 10, 110, 30), "Bonjour", atDroite, {}, {}, clNone), Rect(75, 10, 110, 23));
  EXPECT_TRUE(LSansHandle.Traces.empty());
}

TEST(DessinTexte, Halo)
{
  struct TCas
  {
    TColor Police;
    TColor Halo;
    TColor HaloAttendu;
  };
  // With clNone the halo colour is chosen against the font: white around black, black around
  // white, and white around clWindowText, a system colour. A colour that is given, such as clRed,
  // is used as it is.
  const TCas Cas[] = {{clBlack, clNone, clWhite}, {clWhite, clNone, clBlack}, {clBlack, clRed, clRed}, {clWindowText, clNone, clWhite}};
  for (const TCas& C : Cas) {
    TCanvasEssai LCanvas;
    LCanvas.Font().SetColor(C.Police);
    DessinerTexteAvecHalo(LCanvas, Rect(10, 10, 100, 40), "Bonjour", DT_LEFT, {odtHalo, odtUneLigne}, C.Halo);
    ASSERT_EQ(LCanvas.Traces.size(), 9u);
    // The eight neighbours come first and the unshifted text last; in another order a halo copy
    // would cover part of the text.
    const TPoint Decalages[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {0, 0}};
    for (size_t i = 0; i < 9; ++i) {
      EXPECT_EQ(LCanvas.Traces[i].Rect.TopLeft(), (TPoint{10 + Decalages[i].X, 10 + Decalages[i].Y})) << i;
      EXPECT_EQ(LCanvas.Traces[i].Couleur, i < 8 ? C.HaloAttendu : C.Police) << i;
    }
    // The font has its own colour again after the halo copies, but the brush stays clear. A solid
    // brush would paint a background behind each copy and wipe out the ones drawn before it.
    EXPECT_EQ(LCanvas.Font().GetColor(), C.Police);
    EXPECT_EQ(LCanvas.Brush().GetStyle(), bsClear);
  }

  // Without the option: one drawing, brush untouched.
  TCanvasEssai LCanvas;
  // The clRed passed here has no effect, as odtHalo is not among the options.
  DessinerTexteAvecHalo(LCanvas, Rect(0, 0, 100, 40), "Bonjour", DT_LEFT, {}, clRed);
  EXPECT_EQ(LCanvas.Traces.size(), 1u);
  EXPECT_EQ(LCanvas.Brush().GetStyle(), bsSolid);

  // One line: each drawing is one "0" high, so a vertically centred line sits at the top.
  LCanvas.Traces.clear();
  DessinerTexteAvecHalo(LCanvas, Rect(0, 0, 100, 40), "Bonjour", DT_LEFT | DT_SINGLELINE | DT_VCENTER, {odtUneLigne}, clNone);
  ASSERT_EQ(LCanvas.Traces.size(), 1u);
  // Centred in the full 40 pixels, the line would start at (40 - 13) / 2 = 13.
  EXPECT_EQ(LCanvas.Traces[0].Rect.Top, 0);
}

TEST(DessinTexte, CentrageVertical)
{
  struct TCas
  {
    const char* Nom;
    TRect Rect;
    TypeAlignementTexte Alignement;
    TypeOptionsDessinTexte Options;
    std::string Dessine;
    TPoint Position;
  };
  // The line is centred at (40 - 13) / 2 = 13; the shifted case gives 10 + (101 - 35) / 2 = 43 and
  // 20 + (14 - 13) / 2 = 20. A text wider than the rectangle starts at its left edge whatever the
  // alignment, so its beginning stays readable. A line taller than the rectangle starts at the top
  // instead of above it.
  const TCas Cas[] = {
    {"gauche", Rect(0, 0, 100, 40), atGauche, {}, "Bonjour", {0, 13}},
    {"droite", Rect(0, 0, 100, 40), atDroite, {}, "Bonjour", {65, 13}},
    {"centre", Rect(0, 0, 100, 40), atCentre, {}, "Bonjour", {32, 13}},
    {"centre décalé", Rect(10, 20, 111, 34), atCentre, {}, "Bonjour", {43, 20}},
    {"trop large : à gauche avec ellipse", Rect(5, 0, 25, 40), atCentre, {}, "B...", {5, 13}},
    {"trop large sans ellipse", Rect(5, 0, 25, 40), atDroite, {odtSansEllipse}, "Bonjour", {5, 13}},
    {"trop haut", Rect(0, 0, 100, 10), atGauche, {}, "Bonjour", {0, 0}},
  };
  for (const TCas& C : Cas) {
    TCanvasEssai LCanvas;
    DessinerTexteCentreVerticalement(LCanvas, C.Rect, "Bonjour", C.Alignement, C.Options, clNone);
    ASSERT_EQ(LCanvas.Traces.size(), 1u) << C.Nom;
    EXPECT_EQ(LCanvas.Traces[0].Texte, C.Dessine) << C.Nom;
    EXPECT_EQ(LCanvas.Traces[0].Rect.TopLeft(), C.Position) << C.Nom;
  }
}

TEST(DessinTexte, TexteAvecContour)
{
  TCanvasEssai LCanvas;
  EcrireTexteAvecContour(LCanvas, 20, 30, "Total", clYellow, clBlack);
  ASSERT_EQ(LCanvas.Traces.size(), 9u);
  // The ring around (20, 30) follows the same order as the halo, again with the text itself last.
  const TPoint Positions[] = {{19, 29}, {20, 29}, {21, 29}, {21, 30}, {19, 30}, {19, 31}, {20, 31}, {21, 31}, {20, 30}};
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(LCanvas.Traces[i].Rect.TopLeft(), Positions[i]) << i;
    EXPECT_EQ(LCanvas.Traces[i].Couleur, i < 8 ? clBlack : clYellow) << i;
  }
  // The font keeps the text colour and the brush stays clear after the call, so a caller that
  // needs its earlier values has to restore them.
  EXPECT_EQ(LCanvas.Font().GetColor(), clYellow);
  EXPECT_EQ(LCanvas.Brush().GetStyle(), bsClear);
}

TEST(DessinTexte, PoliceAjusteeALaTaille)
{
  // A positive height is the cell height h: characters are (h - h div 5) div 2 wide.
  struct TCas
  {
    // The size goes in as the room available and comes out as the size obtained.
    TSize Voulue;
    bool Tient;
    int Hauteur;
    TSize Obtenue;
  };
  // The first try uses the wanted height: at 20 a character is (20 - 4) div 2 = 8 wide, so seven
  // take 56. If that is too wide, the height is scaled by wanted width / measured width, then
  // lowered one by one until the text fits or the height is 3.
  const TCas Cas[] = {
    {{100, 20}, true, 20, {56, 20}},  // fits at once
    {{30, 20}, true, 10, {28, 10}},  // 20 × 30 / 56 = 10.7: one step
    {{20, 20}, true, 6, {14, 6}},  // 20 × 20 / 56 = 7.1 gives 7 (21 wide), then 6
    {{5, 20}, false, 3, {7, 3}},  // never below 3
    {{-4, 20}, false, 3, {7, 3}},
  };
  for (const TCas& C : Cas) {
    TCanvasEssai LCanvas;
    TSize LTaille = C.Voulue;
    EXPECT_EQ(AjusterPoliceALaTaille(LCanvas, LTaille, "Bonjour"), C.Tient) << C.Voulue.cx;
    EXPECT_EQ(LCanvas.Font().GetHeight(), C.Hauteur) << C.Voulue.cx;
    // When the text does not fit, the size obtained is still given and can exceed the room asked
    // for: 7 wide for a wanted 5.
    EXPECT_EQ(LTaille, C.Obtenue) << C.Voulue.cx;
  }
  TCanvasEssai LCanvas;
  // The width is that of one character, the height that of a line.
  EXPECT_EQ(TailleLigneTexte(LCanvas), (TSize{5, 13}));
}

TEST(DessinTexte, MesuresAuDPI)
{
  // Without a font there is nothing to measure with, so both functions give a zero size.
  EXPECT_EQ(TailleTexteDPI(nullptr, "Bonjour", 144), (TSize{0, 0}));
  EXPECT_EQ(TailleTexteMultiligneDPI(nullptr, "Bonjour", Rect(0, 0, 100, 0), 0, 144), (TSize{0, 0}));

  TFont LPolice;
  InitialiserPoliceParDefaut(&LPolice);
  TSize L96 = TailleTexteDPI(&LPolice, "Serveur principal", 96);
  TSize L192 = TailleTexteDPI(&LPolice, "Serveur principal", 192);
  EXPECT_GT(L96.cx, 0);
  // Glyph widths are rounded to whole pixels at each size, so doubling the DPI doubles the width
  // only approximately.
  EXPECT_NEAR(L192.cx, 2 * L96.cx, 0.1 * L96.cx);
  EXPECT_NEAR(L192.cy, 2 * L96.cy, 2);
  EXPECT_EQ(LPolice.GetPixelsPerInch(), 96);  // the font given is left alone
  EXPECT_EQ(LPolice.GetHeight(), -11);

  TSize LUneLigne = TailleTexteMultiligneDPI(&LPolice, "un deux", Rect(0, 0, 1000, 0), DT_WORDBREAK, 120);
  // One pixel less than the single line needs forces a break at the space, which gives two lines,
  // both narrower than the first measure.
  TSize LDeuxLignes = TailleTexteMultiligneDPI(&LPolice, "un deux", Rect(0, 0, LUneLigne.cx - 1, 0), DT_WORDBREAK, 120);
  EXPECT_EQ(LDeuxLignes.cy, 2 * LUneLigne.cy);
  EXPECT_LT(LDeuxLignes.cx, LUneLigne.cx);
}

TEST(DessinTexte, EncreDuTexte)
{
  // A real bitmap is needed here: the fixed-metrics canvas knows character cells but has no glyph
  // shapes whose ink could be measured.
  TBitmap LImage(10, 10);
  TCanvas& LCanvas = LImage.Canvas();
  InitialiserPoliceParDefaut(&LCanvas.Font());
  TSize LTaille;
  TPoint LDecalage;
  ASSERT_TRUE(CalculerEncreTexte(LCanvas, "Bonjour", LTaille, LDecalage));
  TSize LEtendue = LCanvas.TextExtent("Bonjour");
  EXPECT_GT(LTaille.cx, 0);
  // The ink may pass the advance width by one pixel at most.
  EXPECT_LE(LTaille.cx, LEtendue.cx + 1);
  EXPECT_GT(LTaille.cy, 0);
  EXPECT_LT(LTaille.cy, LEtendue.cy);  // the ink leaves the leading and part of the descent
  // The offset leads from the text's origin to its ink, so a positive Y means blank rows above the
  // letters.
  EXPECT_GT(LDecalage.Y, 0);

  // The canvas's font is the one measured.
  LCanvas.Font().SetSize(24);
  TSize LGrande;
  ASSERT_TRUE(CalculerEncreTexte(LCanvas, "Bonjour", LGrande, LDecalage));
  // A height of -11 is about 8 points at 96 DPI, so 24 points is about three times as large;
  // asking for more than twice leaves room for rounding.
  EXPECT_GT(LGrande.cx, 2 * LTaille.cx);

  // Spaces leave no ink: the function returns false, but still fills in usable values, the plain
  // text extent and a zero offset, in place of those from the previous call.
  EXPECT_FALSE(CalculerEncreTexte(LCanvas, "   ", LTaille, LDecalage));
  EXPECT_EQ(LTaille, LCanvas.TextExtent("   "));
  EXPECT_EQ(LDecalage, (TPoint{0, 0}));
}

TEST(DessinTexte, CanvasSansHandle)
{
  TCanvasSansHandle LSansHandle;
  EXPECT_TRUE(EcrireSurCanvasSansHandle(LSansHandle, 4, 6, "12 kg"));
  ASSERT_EQ(LSansHandle.Textes().size(), 1u);
  EXPECT_EQ(LSansHandle.Textes()[0].Rect.TopLeft(), (TPoint{4, 6}));

  TCanvasEssai LAvecHandle;
  // False tells the caller that the canvas has a device and that nothing was written, so the
  // normal drawing is still to be done.
  EXPECT_FALSE(EcrireSurCanvasSansHandle(LAvecHandle, 4, 6, "12 kg"));
  EXPECT_TRUE(LAvecHandle.Traces.empty());

  // The cell writers give the text to TextOut once, at the cell's corner or inside the margins.
  LSansHandle.Vider();
  EcrireTexteCellule(LSansHandle, Rect(10, 20, 110, 40), "Dupont", DT_CENTER | DT_VCENTER);
  EcrireTexteCelluleAvecMarges(LSansHandle, Rect(10, 20, 110, 40), 3, 2, "Martin", DT_RIGHT);
  RemplirEtEcrireTexteCellule(LSansHandle, Rect(10, 20, 110, 40), "Durand", DT_LEFT, 4, 1);
  EcrireTexteCellule(LSansHandle, Rect(10, 20, 110, 40), "", DT_LEFT);
  // Four calls give three texts, as the empty one writes nothing. The alignment flags do not move
  // a text here: "Dupont" stays at the corner despite DT_CENTER, "Martin" is at 10 + 3, 20 + 2
  // despite DT_RIGHT, and "Durand" is at 10 + 4, 20 + 1.
  ASSERT_EQ(LSansHandle.Textes().size(), 3u);
  EXPECT_EQ(LSansHandle.Textes()[0].Texte, "Dupont");
  EXPECT_EQ(LSansHandle.Textes()[0].Rect.TopLeft(), (TPoint{10, 20}));
  EXPECT_EQ(LSansHandle.Textes()[1].Rect.TopLeft(), (TPoint{13, 22}));
  EXPECT_EQ(LSansHandle.Textes()[2].Rect.TopLeft(), (TPoint{14, 21}));
  // The fill covers the whole cell, margins included.
  EXPECT_EQ(LSansHandle.Remplissages, std::vector<TRect>{Rect(10, 20, 110, 40)});
}

TEST(DessinTexte, CentrageVerticalMultiligne)
{
  struct TCas
  {
    const char* Nom;
    TRect Rect;
    std::string Texte;
    int Marge;
    TRect Attendu;
  };
  // Only top and bottom move. One line gives (40 - 13) / 2 = 13; two lines give 10 + (40 - 26) / 2
  // = 17, with the margin of 5 not added. Four lines need 52 pixels: inside margins of 2 there are
  // 30 - 4 = 26 left, exactly two lines, so the rectangle becomes 2 to 28. A rectangle lower than
  // one line stays as it is.
  const TCas Cas[] = {
    {"une ligne centrée", Rect(0, 0, 100, 40), "Bonjour", 0, Rect(0, 13, 100, 26)},
    {"marge remplacée par le centrage", Rect(0, 10, 100, 50), "a\nb", 5, Rect(0, 17, 100, 43)},
    {"trop haut : lignes entières dans les marges", Rect(0, 0, 100, 30), "a\nb\nc\nd", 2, Rect(0, 2, 100, 28)},
    {"plus bas qu'une ligne : inchangé", Rect(0, 0, 100, 10), "a\nb", 0, Rect(0, 0, 100, 10)},
  };
  for (const TCas& C : Cas) {
    TCanvasEssai LCanvas;
    TRect R = C.Rect;
    CentrerVerticalementTexteMultiligne(LCanvas, R, C.Texte, DT_LEFT, C.Marge);
    EXPECT_EQ(R, C.Attendu) << C.Nom;
  }
}

TEST(DessinTexte, TexteDeCellule)
{
  // Seven bold characters take 42 of the 50 pixels and start at (50 - 42) / 2 = 4. Eight take 48:
  // without word wrapping they are set to the left at 3, with it they stay centred at (50 - 48) /
  // 2 = 1. Vertical centring gives (20 - 13) / 2 = 3.
  struct TCas
  {
    const char* Nom;
    std::string Texte;
    TFontStyles Style;
    uint32_t Flags;
    // Without DT_WORDBREAK the line break vanishes and "a\nb" is painted as the single text "ab";
    // with it, each line is a text of its own.
    std::vector<std::string> Dessines;
    TPoint Position;
  };
  // The cell's right - left is 50; a bold character is 6 pixels wide.
  const TCas Cas[] = {
    {"centré qui tient", "abcdefg", {fsBold}, DT_CENTER, {"abcdefg"}, {4, 0}},
    {"centré de 48 pixels : à gauche, 3 pixels dedans", "abcdefgh", {fsBold}, DT_CENTER, {"abcdefgh"}, {3, 0}},
    {"centré avec coupure aux mots : reste centré, 3 pixels dedans", "abcdefgh", {fsBold}, DT_CENTER | DT_WORDBREAK, {"abcdefgh"}, {1, 0}},
    {"une seule ligne sans coupure aux mots", "a\nb", {}, DT_LEFT, {"ab"}, {0, 0}},
    {"lignes avec coupure aux mots", "a\nb", {}, DT_LEFT | DT_WORDBREAK, {"a", "b"}, {0, 0}},
    {"esperluettes gardées", "&Fichier", {}, DT_LEFT, {"&Fichier"}, {0, 0}},
    {"centrage vertical", "Bonjour", {}, DT_LEFT | DT_VCENTER, {"Bonjour"}, {0, 3}},
  };
  for (const TCas& C : Cas) {
    TCanvasEssai LCanvas;
    LCanvas.Font().SetStyle(C.Style);
    // Set before the call so that the check after it can show the background mode is the one the
    // caller had.
    LCanvas.SetBkMode(OPAQUE);
    EcrireTexteCellule(LCanvas, Rect(0, 0, 50, 20), C.Texte, C.Flags);
    EXPECT_EQ(LCanvas.TextesVus(), C.Dessines) << C.Nom;
    ASSERT_FALSE(LCanvas.Traces.empty()) << C.Nom;
    EXPECT_EQ(LCanvas.Traces[0].Rect.TopLeft(), C.Position) << C.Nom;
    EXPECT_EQ(LCanvas.GetBkMode(), OPAQUE) << C.Nom;
  }

  TCanvasEssai LCanvas;
  EcrireTexteCelluleAvecMarges(LCanvas, Rect(10, 20, 110, 40), 3, 2, "Martin", DT_RIGHT);
  ASSERT_EQ(LCanvas.Traces.size(), 1u);
  // With a device the alignment does count: the right edge is 110 - 3 = 107, less six characters
  // of 5 pixels.
  EXPECT_EQ(LCanvas.Traces[0].Rect.TopLeft(), (TPoint{107 - 30, 22}));
  RemplirEtEcrireTexteCellule(LCanvas, Rect(10, 20, 110, 40), "Durand", DT_LEFT, 4, 1);
  EXPECT_EQ(LCanvas.Remplissages, std::vector<TRect>{Rect(10, 20, 110, 40)});
  ASSERT_EQ(LCanvas.Traces.size(), 2u);
  EXPECT_EQ(LCanvas.Traces[1].Rect.TopLeft(), (TPoint{14, 21}));
}

// On a real bitmap: black text on grey, with and without its halo.
TEST(DessinTexte, HaloSurUneImage)
{
  // Draws the word on mid-grey and counts nearly white and nearly black pixels. Grey 0x80 lies
  // between the two limits, so the background adds to neither count and both come from the text
  // and its halo.
  auto Compter = [](bool AHalo) {
    TBitmap LImage(80, 24);
    TCanvas& C = LImage.Canvas();
    C.Brush().SetColor(0x808080);
    C.FillRect(Rect(0, 0, 80, 24));
    InitialiserPoliceParDefaut(&C.Font());
    C.Font().SetColor(clBlack);
    TypeOptionsDessinTexte LOptions{odtUneLigne};
    if (AHalo)
      LOptions.Inclure(odtHalo);
    DessinerTexteDansRect(C, Rect(2, 2, 78, 22), "Halo", atCentre, {fsBold}, LOptions, clNone);
    int LBlancs = 0, LNoirs = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 80; ++x) {
        TColor P = LImage.CouleurPixel(x, y);
        LBlancs += GetRValue(P) > 0xE0 && GetGValue(P) > 0xE0 && GetBValue(P) > 0xE0;
        LNoirs += GetRValue(P) < 0x20 && GetGValue(P) < 0x20 && GetBValue(P) < 0x20;
      }
    return std::pair{LBlancs, LNoirs};
  };
  auto [LBlancsSans, LNoirsSans] = Compter(false);
  auto [LBlancsAvec, LNoirsAvec] = Compter(true);
  // Smoothed edges mix black with grey and never come near white, so white pixels can only come
  // from the halo.
  EXPECT_EQ(LBlancsSans, 0);
  EXPECT_GT(LNoirsSans, 10);
  EXPECT_GT(LBlancsAvec, LNoirsSans);  // the halo surrounds every glyph
  EXPECT_GT(LNoirsAvec, 10);  // and the text stays on top
}
}  // namespace
