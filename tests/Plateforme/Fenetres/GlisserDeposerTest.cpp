#include <gtest/gtest.h>

#include "Plateforme/Fenetres/GlisserDeposer.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{
class GlisserDeposer : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    FSource = Creer(Bounds(0, 0, 100, 100));
    FCible = Creer(Bounds(200, 0, 100, 100));
    FAutre = Creer(Bounds(400, 0, 100, 100));
    SetActiveWindow(FSource);  // the keyboard goes to the source, as when the user starts a drag
    InscrireCibleGlisser(FCible,
                         {
                           [this](const TDonneesGlissees& D, TPoint) {
                             ++FSurvols;
                             return D.Format == "texte" ? deCopier : deAucun;
                           },
                           [this](const TDonneesGlissees& D, TPoint P, TypeEffetDepot E) {
                             FDepot = std::any_cast<std::string>(D.Valeur) + "@" + std::to_string(P.X) + "," + std::to_string(P.Y);
                             FEffetCible = E;
                           },
                           [this] { ++FQuittes; },
                         });
  }
  void TearDown() override
  {
    DesinscrireCibleGlisser(FCible);
    FinaliserFenetres();
  }
  HWND Creer(TRect ALimites)
  {
    TCreationFenetre c;
    c.Limites = ALimites;
    HWND h = CreerFenetre(c);
    ShowWindow(h, SW_SHOWNA);
    return h;
  }
  void Pomper()
  {
    TMsg m;
    while (PeekMessage(m, 0, 0, 0, PM_REMOVE))
      DispatchMessage(m);
  }
  void Commencer(const char* AFormat, cairo_surface_t* AImage = nullptr)
  {
    InjecterSouris(WM_MOUSEMOVE, {10, 10});
    Pomper();
    CommencerGlisser(FSource, {AFormat, std::string("ligne 3")}, AImage, {4, 4}, [this](TypeEffetDepot E) { FEffetSource = E; });
  }

  HWND FSource = 0, FCible = 0, FAutre = 0;
  int FSurvols = 0, FQuittes = 0;
  std::string FDepot;
  TypeEffetDepot FEffetCible = deAucun, FEffetSource = deLier;
};
}  // namespace

TEST_F(GlisserDeposer, DepotSurUneCibleQuiAccepte)
{
  cairo_surface_t* LImage = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
  Commencer("texte", LImage);
  ASSERT_NE(FenetreImageGlisser(), 0u);
  InjecterSouris(WM_MOUSEMOVE, {250, 30});
  Pomper();
  TRect r;
  GetWindowRect(FenetreImageGlisser(), r);
  EXPECT_EQ(r.TopLeft(), (TPoint{246, 26}));  // the image follows the pointer by its hot spot
  EXPECT_EQ(GetCursor(), CurseurStandard(csFleche));
  InjecterSouris(WM_LBUTTONUP, {260, 40});
  Pomper();
  EXPECT_EQ(FDepot, "ligne 3@60,40");
  EXPECT_EQ(FEffetCible, deCopier);
  EXPECT_EQ(FEffetSource, deCopier);
  EXPECT_FALSE(GlissementEnCours());
  EXPECT_EQ(GetCapture(), 0u);
  cairo_surface_destroy(LImage);
}

TEST_F(GlisserDeposer, RefusAnnulationEtCibleQuittee)
{
  // Refused format: the drop gives nothing.
  Commencer("fichier");
  InjecterSouris(WM_MOUSEMOVE, {250, 30});
  Pomper();
  EXPECT_EQ(GetCursor(), CurseurStandard(csInterdit));
  InjecterSouris(WM_LBUTTONUP, {250, 30});
  Pomper();
  EXPECT_EQ(FDepot, "");
  EXPECT_EQ(FEffetSource, deAucun);

  // Escape cancels; the target it was over hears that the pointer left.
  FQuittes = 0;
  Commencer("texte");
  InjecterSouris(WM_MOUSEMOVE, {250, 30});
  InjecterTouche(WM_KEYDOWN, VK_ESCAPE);
  Pomper();
  EXPECT_FALSE(GlissementEnCours());
  EXPECT_EQ(FEffetSource, deAucun);
  EXPECT_EQ(FQuittes, 1);

  // Moving from the target to a window that accepts nothing.
  Commencer("texte");
  InjecterSouris(WM_MOUSEMOVE, {250, 30});
  InjecterSouris(WM_MOUSEMOVE, {450, 30});
  Pomper();
  EXPECT_EQ(FQuittes, 2);
  EXPECT_THROW(Commencer("texte"), Exception);
  AnnulerGlisser();
}

// The source's cursor and a new image while the drag runs; the drag keeps its own reference to
// the images it was given.
TEST_F(GlisserDeposer, CurseurDeLaSourceEtNouvelleImage)
{
  EXPECT_TRUE(EstCibleGlisser(FCible));
  EXPECT_FALSE(EstCibleGlisser(FAutre));
  const uint32_t LPixels[1] = {0xFF000000};
  const HCURSOR LPropre = CreerCurseur(LPixels, 1, 1, 0, 0);
  std::vector<TypeEffetDepot> LEffets;
  cairo_surface_t* LImage = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
  InjecterSouris(WM_MOUSEMOVE, {10, 10});
  Pomper();
  CommencerGlisser(
    FSource, {"texte", std::string("x")}, LImage, {4, 4}, [](TypeEffetDepot) {},
    [&](TypeEffetDepot E) {
      LEffets.push_back(E);
      return LPropre;
    });
  cairo_surface_destroy(LImage);  // the drag holds it
  InjecterSouris(WM_MOUSEMOVE, {250, 30});
  Pomper();
  EXPECT_EQ(LEffets, (std::vector<TypeEffetDepot>{deAucun, deCopier}));
  EXPECT_EQ(GetCursor(), LPropre) << "the source's cursor, even over a target that accepts";

  cairo_surface_t* LGrande = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
  ChangerImageGlisser(LGrande, {1, 2});
  cairo_surface_destroy(LGrande);
  TRect r;
  ASSERT_TRUE(GetWindowRect(FenetreImageGlisser(), r));
  EXPECT_EQ(r, Bounds(249, 28, 40, 20));
  InjecterSouris(WM_MOUSEMOVE, {260, 40});
  Pomper();
  ASSERT_TRUE(GetWindowRect(FenetreImageGlisser(), r));
  EXPECT_EQ(r.TopLeft(), (TPoint{259, 38})) << "the new hot spot";
  AnnulerGlisser();

  // Without an image at the start, a later one shows the pop-up.
  Commencer("texte");
  EXPECT_EQ(FenetreImageGlisser(), 0u);
  cairo_surface_t* LTardive = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  ChangerImageGlisser(LTardive, {0, 0});
  cairo_surface_destroy(LTardive);
  EXPECT_NE(FenetreImageGlisser(), 0u);
  AnnulerGlisser();
}

// Targets whose handlers end the drag or unregister themselves: the drag is looked for again
// after each handler (the sanitizers see any use of what went).
TEST_F(GlisserDeposer, CiblesQuiTerminentLeGlisserOuSeDesinscrivent)
{
  InscrireCibleGlisser(FAutre,
                       {[](const TDonneesGlissees&, TPoint) {
                          AnnulerGlisser();
                          return deCopier;
                        },
                        {},
                        {}});
  Commencer("texte");
  InjecterSouris(WM_MOUSEMOVE, {450, 30});
  Pomper();
  EXPECT_FALSE(GlissementEnCours());
  EXPECT_EQ(FEffetSource, deAucun);
  DesinscrireCibleGlisser(FAutre);

  // The source's end unregisters the target it is dropped on: the drop still reaches it.
  InjecterSouris(WM_MOUSEMOVE, {10, 10});
  Pomper();
  CommencerGlisser(FSource, {"texte", std::string("ligne 5")}, nullptr, {0, 0}, [this](TypeEffetDepot E) {
    FEffetSource = E;
    DesinscrireCibleGlisser(FCible);
  });
  InjecterSouris(WM_MOUSEMOVE, {250, 30});
  InjecterSouris(WM_LBUTTONUP, {250, 30});
  Pomper();
  EXPECT_EQ(FEffetSource, deCopier);
  EXPECT_EQ(FDepot, "ligne 5@50,30");
  EXPECT_FALSE(EstCibleGlisser(FCible));
}
