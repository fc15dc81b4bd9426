// The toolkit's hint window: wrapping and the HTML width, the cuts with their red markers, the
// placement near the work area's edges, the hint manager and the displayer of the class
// library, and the icon-font pictures.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Controles/VnHintCommun.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// 1024 × 768 with a task bar of 40 pixels at the bottom.
const TRect ZoneTravail = Rect(0, 0, 1024, 728);

// Words of 14 letters with single spaces between them and none at the end. Sixty words make 899
// characters, and a line can be folded only at the spaces.
std::string TexteLong(int AMots)
{
  std::string s;
  for (int i = 0; i < AMots; ++i)
    s += (i ? " " : "") + std::string("administration");
  return s;
}

// Each line ends with "\n", so the height grows with the count while the width stays that of one
// short sentence.
std::string LignesNombreuses(int ALignes)
{
  std::string s;
  for (int i = 0; i < ALignes; ++i)
    s += "Ligne " + std::to_string(i) + " d'une bulle plus haute que l'écran\n";
  return s;
}

bool EstRouge(TColor c) { return c == CouleurRouge(); }

// A control that places its hint itself, near the bottom-right corner of the work area.
class TBoutonPlaceSaBulle : public TButton
{
  VN_CLASSE(TBoutonPlaceSaBulle, TButton)
public:
  using TButton::TButton;

protected:
  // The message carries a pointer to the library's THintInfo in LParam. Replacing its HintData is
  // how a control passes its own point to the hint window.
  void CMHintShow(TMessage& AMessage) override
  {
    reinterpret_cast<THintInfo*>(AMessage.LParam)->HintData = std::make_shared<TVnHintData>(TPoint{1000, 700});
  }
};

// Gives each test a fixed monitor and an active form, so that the expected positions do not depend
// on the machine.
class FenetreBulle : public FicheEssai
{
protected:
  void SetUp() override
  {
    // Saved before the next line replaces the list; TearDown puts it back, as the monitors are
    // shared with the other tests.
    FMoniteurs = Moniteurs();
    // Defined before the base SetUp creates the form, so that the form already meets this monitor
    // and its work area.
    DefinirMoniteursHeadless({{Rect(0, 0, 1024, 768), ZoneTravail, 96, true}});
    FicheEssai::SetUp();
    FFiche->Show();
    // Needed for any hint at all: CalcHintRect returns an empty rectangle while no form is active.
    Screen->DefinirFicheActive(FFiche);
  }
  void TearDown() override
  {
    // The hint window goes first, while the form and the test monitor it worked with still exist.
    FBulle.reset();
    FicheEssai::TearDown();
    DefinirMoniteursHeadless(FMoniteurs);
  }
  // Built with the fixture, hence before SetUp defines the monitor. The work area has to be read
  // when a hint is measured, not when the window is created.
  std::unique_ptr<TVnHintCommun> FBulle = std::make_unique<TVnHintCommun>();
  std::vector<TMoniteur> FMoniteurs;
};
}  // namespace

TEST_F(FenetreBulle, TexteSimpleReplieA450PixelsEtHtmlALaLargeurDuMarqueur)
{
  struct TCas
  {
    std::string Texte;
    // A range and not an exact width, because the result depends on the measures of the font.
    int LargeurMin, LargeurMax;
    bool PlusieursLignes;
  };
  // A marker width of 0 leaves the usual limit of 450 pixels. The last row asks for 700, which is
  // under three quarters of the work area, 1024 * 3 / 4 = 768, so it is granted and nothing is
  // cut.
  const TCas LCas[] = {
    {"Enregistrer", 20, 120, false},
    {TexteLong(60), 400, LargeurBulleParDefaut, true},
    {FormaterTexteHTML("<b>Gras</b> et normal", 0), 20, 200, false},
    {FormaterTexteHTML("<p>" + TexteLong(60) + "</p>", 0), 400, LargeurBulleParDefaut, true},
    // The marker's width widens the hint past 450, up to three quarters of the work area.
    {FormaterTexteHTML("<p>" + TexteLong(60) + "</p>", 700), 600, 700, true},
  };
  // The height of one line serves as the yardstick; the 4 pixels added below keep small
  // differences between plain and HTML text from counting as a second line.
  const int LLigne = FBulle->CalcHintRect(1024, "Une ligne").Height();
  for (const TCas& c : LCas) {
    const TRect r = FBulle->CalcHintRect(1024, c.Texte);
    EXPECT_EQ(r.TopLeft(), (TPoint{0, 0})) << c.Texte;
    EXPECT_GE(r.Width(), c.LargeurMin) << c.Texte;
    EXPECT_LE(r.Width(), c.LargeurMax) << c.Texte;
    EXPECT_EQ(r.Height() > LLigne + 4, c.PlusieursLignes) << c.Texte << " " << r.Height();
    EXPECT_FALSE(FBulle->CoupeEnHauteur() || FBulle->CoupeEnLargeur()) << c.Texte;
    // Measuring also draws: the picture is ready at the exact size of the rectangle before the
    // window is shown.
    EXPECT_EQ(FBulle->Bitmap().Width(), r.Width());
    EXPECT_EQ(FBulle->Bitmap().Height(), r.Height());
  }
  EXPECT_LE(FBulle->CalcHintRect(200, TexteLong(60)).Width(), 200) << "the class library's maximum holds when narrower";
  EXPECT_EQ(FBulle->Bitmap().CouleurPixel(0, 0), CouleurFondBlanc());

  // Last in the test, since every measure after this point would come back empty.
  Screen->DefinirFicheActive(nullptr);
  EXPECT_TRUE(FBulle->CalcHintRect(1024, "Enregistrer").IsEmpty()) << "no active form, no hint";
}

TEST_F(FenetreBulle, UneBulleTropGrandeEstCoupeeAvecUneBarreEtUneFleche)
{
  // Taller than the work area: cut to its height, the red bar and the downward arrow.
  TRect r = FBulle->CalcHintRect(1024, LignesNombreuses(200));
  EXPECT_TRUE(FBulle->CoupeEnHauteur());
  EXPECT_FALSE(FBulle->CoupeEnLargeur());
  EXPECT_EQ(r.Height(), ZoneTravail.Height());
  const TBitmap& B = FBulle->Bitmap();
  const int w = B.Width(), h = B.Height();
  // With h at 728 the samples fall on rows 723, 721 and 726: inside the bar, just above it and
  // just below it. Column 60 lies past the 50 pixel inset and column 45 before it.
  EXPECT_TRUE(EstRouge(B.CouleurPixel(60, h - 5))) << "the bar, 6 to 3 pixels above the bottom";
  EXPECT_FALSE(EstRouge(B.CouleurPixel(60, h - 7)));
  EXPECT_FALSE(EstRouge(B.CouleurPixel(60, h - 2)));
  EXPECT_FALSE(EstRouge(B.CouleurPixel(45, h - 5))) << "the bar starts 50 pixels in";
  // Nine pixels left of the middle is within the square but beside the arrow; the next sample, on
  // the middle column, falls on the arrow itself.
  EXPECT_TRUE(EstRouge(B.CouleurPixel(w / 2 - 9, h - 20))) << "the arrow's red square";
  EXPECT_EQ(B.CouleurPixel(w / 2, h - 15), clWhite) << "its white arrow";

  // Wider than three quarters of the work area: cut there, the bar down the right edge.
  r = FBulle->CalcHintRect(1024, FormaterTexteHTML("<p style=\"white-space: nowrap\">" + TexteLong(80) + "</p>", 3000));
  EXPECT_TRUE(FBulle->CoupeEnLargeur());
  // The marker asks for 3000 pixels and nowrap keeps the text on one line, so the limit decides:
  // 1024 * 3 / 4 = 768.
  EXPECT_EQ(r.Width(), ZoneTravail.Width() * 3 / 4);
  const TBitmap& L = FBulle->Bitmap();
  // The bar starts 50 pixels down, so rows 45 and 60 say something about it only on a tall enough
  // picture. A text of one line may give a picture with no row 60 at all.
  if (L.Height() > 100) {
    EXPECT_TRUE(EstRouge(L.CouleurPixel(L.Width() - 5, 60)));
    EXPECT_FALSE(EstRouge(L.CouleurPixel(L.Width() - 5, 45)));
  }
  EXPECT_TRUE(EstRouge(L.CouleurPixel(L.Width() - 5, L.Height() / 2))) << "the arrow pointing right";
}

TEST_F(FenetreBulle, PresDuCoinBasDroitLaBulleSOuvreAuDessusEtAGauche)
{
  struct TCas
  {
    const char* Nom;
    std::string Texte;
    TPoint Point;
    bool Corrige;
  };
  const TCas LCas[] = {
    {"long", TexteLong(60), {1000, 700}, true},
    {"tall", LignesNombreuses(200), {1000, 700}, true},
    {"room", "Enregistrer", {100, 100}, false},
  };
  for (const TCas& c : LCas) {
    TRect LDonne = FBulle->CalcHintRect(1024, c.Texte);
    // Kept to check that the move changes the position only and leaves the measured size alone.
    const TSize LTaille{LDonne.Width(), LDonne.Height()};
    // The rectangle as the class library would hand it over: its corner at the point, 20 pixels
    // lower.
    LDonne.Offset(c.Point.X, c.Point.Y + 20);
    // The temporary shared pointer lives until the end of this statement, so the raw pointer is
    // valid during the call only and must not be kept by the window.
    FBulle->ActivateHintData(LDonne, c.Texte, std::make_shared<TVnHintData>(c.Point).get());
    ASSERT_TRUE(FBulle->Visible()) << c.Nom;
    const TRect r = FBulle->LimitesEcran();
    EXPECT_EQ(r.Width(), LTaille.cx) << c.Nom;
    EXPECT_EQ(r.Height(), LTaille.cy) << c.Nom;
    if (!c.Corrige) {
      EXPECT_EQ(r, LDonne) << "a hint with room stays where the class library put it";
      continue;
    }
    EXPECT_EQ(r.Right, c.Point.X) << c.Nom << ": left of the point";
    EXPECT_GE(r.Top, ZoneTravail.Top) << c.Nom;
    // The point is at 700. The folded text is lower than that and ends at the point, while the cut
    // hint is 728 high, cannot fit above it and starts at the top of the work area, 0.
    if (LTaille.cy < c.Point.Y)
      EXPECT_EQ(r.Bottom, c.Point.Y) << c.Nom << ": above the point";
    else
      EXPECT_EQ(r.Top, ZoneTravail.Top) << c.Nom << ": pushed down into the work area";
  }
  FBulle->Masquer();
  EXPECT_FALSE(FBulle->Visible());

  // Too large in both directions, 2000 by 900 against 1024 by 728. The rectangle is changed in
  // place and the result true says that it was corrected.
  TRect LGrand = Bounds(0, 0, 2000, 900);
  EXPECT_TRUE(TVnHintCommun::PlacerDansZoneTravail(LGrand, {10, 10}));
  EXPECT_EQ(LGrand, ZoneTravail) << "never larger than the work area";
}

TEST_F(FenetreBulle, LeGestionnaireEtLAfficheurDeLaBibliotheque)
{
  EXPECT_EQ(TApplication::AfficheurBulle(), &AfficherBulleCommune) << "installed by the folder's module list";
  // Removed so that the checks below can tell whether the manager installs it again.
  TApplication::DefinirAfficheurBulle(nullptr);
  // Set to another colour before the manager is created, so the white read afterwards can only
  // come from its constructor.
  Application->SetHintColor(clInfoBk);
  THintManager LGestionnaire;
  EXPECT_EQ(Application->GetHintColor(), clWhite);
  THintInfo LInfo;
  bool LMontrer = true;
  std::string LTexte;
  LGestionnaire.OnShowHint(LTexte, LMontrer, LInfo);
  EXPECT_EQ(TApplication::AfficheurBulle(), nullptr) << "an empty hint keeps the class library's window";
  LTexte = "Enregistrer";
  // The same call with a text now installs the displayer and leaves LMontrer true, so the hint is
  // still shown.
  LGestionnaire.OnShowHint(LTexte, LMontrer, LInfo);
  EXPECT_EQ(TApplication::AfficheurBulle(), &AfficherBulleCommune);
  EXPECT_TRUE(LMontrer);

  // Through the class library: the hovered button's hint shows in the window, a cancel hides it.
  auto* b = Ajouter<TButton>(FFiche, Bounds(10, 10, 75, 25));
  b->SetHint("Enregistrer|Enregistre la fiche");
  b->SetShowHint(true);
  // Hovering only designates the control; ActiverBulle then shows its hint at once, without
  // waiting for the usual delay.
  Application->SurvolControle(b);
  Application->ActiverBulle();
  ASSERT_NE(BulleCommune(), nullptr);
  EXPECT_TRUE(BulleCommune()->Visible());
  // Of "Enregistrer|Enregistre la fiche" only the part before the bar goes to the window; the
  // class library keeps the other part for longer help.
  EXPECT_EQ(GetWindowText(BulleCommune()->Handle()), "Enregistrer");
  Application->CancelHint();
  EXPECT_FALSE(BulleCommune()->Visible());

  // The datum a control gives reaches the window: the hint goes left of its point.
  auto* p = Ajouter<TBoutonPlaceSaBulle>(FFiche, Bounds(10, 40, 75, 25));
  p->SetHint("Enregistrer");
  p->SetShowHint(true);
  Application->SurvolControle(p);
  Application->ActiverBulle();
  ASSERT_TRUE(BulleCommune()->Visible());
  // The button sits near the top left of the form, so a right edge at 1000 can only come from the
  // point in the datum. The single line starts at the point's height, 700, with 28 pixels left
  // down to 728.
  EXPECT_EQ(BulleCommune()->LimitesEcran().Right, 1000);
  EXPECT_EQ(BulleCommune()->LimitesEcran().Top, 700);
  Application->CancelHint();
}

TEST(PicturesGlyphes, PngEtBaliseDUnGlyphe)
{
  const TypeInfoChar LVide = TypeInfoChar::Empty();
  EXPECT_EQ(CreerPngGlyphe({16, 16}, LVide, true, clRed), nullptr) << "a glyph not defined gives nil";
  // A known starting text shows whether the call touched the string: it must stay as it is for an
  // empty glyph and be replaced for a real one.
  std::string LBalise = "avant";
  BaliseImgGlyphe(LBalise, 16, LVide, clRed);
  EXPECT_EQ(LBalise, "avant") << "and leaves the tag alone";

  const TypeInfoChar LCadenas = TypeInfoChar::CreateBasic(C_icon_lock, clNone, efsNormal, rNormal);
  for (bool LTransparent : {false, true}) {
    std::unique_ptr<TVnPngImage> LImage = CreerPngGlyphe({24, 20}, LCadenas, LTransparent, clRed);
    ASSERT_NE(LImage, nullptr);
    EXPECT_EQ(LImage->Width(), 24);
    EXPECT_EQ(LImage->Height(), 20);
    // The picture is drawn over blue to tell the two modes apart: the corner, outside the glyph,
    // lets the blue through when transparent and covers it with white when not.
    TBitmap B(24, 20);
    B.Canvas().Brush().SetColor(clBlue);
    B.Canvas().FillRect(Rect(0, 0, 24, 20));
    LImage->Draw(B.Canvas(), Rect(0, 0, 24, 20));
    EXPECT_EQ(B.CouleurPixel(0, 0), LTransparent ? clBlue : clWhite) << LTransparent;
    // One pixel of pure red is enough. The edges of a smoothed glyph may be blended with the
    // background, and the position of the drawing is not fixed here.
    bool LRouge = false;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 24; ++x)
        LRouge = LRouge || B.CouleurPixel(x, y) == clRed;
    EXPECT_TRUE(LRouge) << "the glyph in the colour";
  }
  BaliseImgGlyphe(LBalise, 16, LCadenas, clRed);
  // A search from position 0 backwards finds "<img" only at the very start, so this also proves
  // that "avant" was replaced and not merely followed by the tag.
  EXPECT_EQ(LBalise.rfind("<img", 0), 0u) << LBalise.substr(0, 40);
  EXPECT_NE(LBalise.find("data:image/png;base64,"), std::string::npos);
}
