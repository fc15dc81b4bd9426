// The choice pop-up: where it opens beside the rectangle it must not cover, its cut to the work
// area, its buttons and the results of its runs over a content of numbered lines.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Selections/VnSelec.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/CommunProduits/Affichage/Selections/ContenuSelecEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
const TRect cEcran{0, 0, 1920, 1080};
const TRect cZone{0, 0, 1920, 1040};

class VnSelecTest : public FicheEssai
{
protected:
  void SetUp() override
  {
    DefinirMoniteursHeadless({{cEcran, cZone, 96, true}});
    FicheEssai::SetUp();
  }
  void TearDown() override
  {
    if (FSelec)
      FSelec->Free();
    FSelec = nullptr;
    FicheEssai::TearDown();
    DefinirMoniteursHeadless({});
  }
  TVnSelec* Selec(const TRect& ARect = Bounds(200, 200, 80, 22))
  {
    FSelec = Creer<TVnSelec>("Choix", ARect);
    return FSelec;
  }
  // Runs AAction once the run's loop has started, then answers the run's result.
  template <class F>
  int32_t Executer(const TypeOptionsSelec& AOptions, const TypeOptionsListeSelec& AOptionsListe, F AAction)
  {
    Differer([this, AAction] { AAction(FSelec); });
    return FSelec->Executer(&FContenu, AOptions, AOptionsListe);
  }

  TVnSelec* FSelec = nullptr;
  TContenuSelecEssai FContenu;
};

struct CasPlacement
{
  const char* Nom;
  TRect Rect;
  int32_t Largeur, Hauteur;
  TRect Attendu;
};

TEST(VnSelecPlacementTest, BesideTheRectangleInsideTheWorkArea)
{
  const CasPlacement cCas[] = {
    // Room on both sides: right + 5, bottom + 5.
    {"room", Bounds(100, 100, 50, 20), 200, 300, Bounds(155, 125, 200, 300)},
    // Only the right side overflows: moved left by the overflow.
    {"right edge", Bounds(1800, 100, 50, 20), 200, 300, Bounds(1720, 125, 200, 300)},
    // Only the bottom overflows: moved up by the overflow.
    {"bottom edge", Bounds(100, 900, 50, 20), 200, 300, Bounds(155, 740, 200, 300)},
    // Bottom-right corner, taller than wide: above the rectangle.
    {"corner, tall", Bounds(1800, 1000, 50, 20), 200, 300, Bounds(1720, 695, 200, 300)},
    // Bottom-right corner, as high as wide: still above.
    {"corner, square", Bounds(1800, 1000, 50, 20), 250, 250, Bounds(1670, 745, 250, 250)},
    // Bottom-right corner, wider than tall: to its left.
    {"corner, wide", Bounds(1800, 1000, 50, 20), 300, 200, Bounds(1495, 840, 300, 200)},
    // Above is not enough room: the top of the work area.
    {"corner, no room above", Bounds(1800, 100, 50, 900), 200, 300, Bounds(1720, 0, 200, 300)},
  };
  for (const CasPlacement& c : cCas)
    EXPECT_EQ(TVnSelec::CalculerPlacement(c.Rect, cZone, c.Largeur, c.Hauteur), c.Attendu) << c.Nom;
}

TEST(VnSelecPlacementTest, TallerThanTheWorkAreaIsCutButKeepsTwentyPixels)
{
  // Taller than the zone: moved up past its top, then cut to the zone.
  EXPECT_EQ(TVnSelec::CalculerPlacement(Bounds(100, 100, 50, 20), cZone, 200, 1500), Bounds(155, 0, 200, 1040));
  // A zone of 10 pixels: the cut leaves 20.
  const TRect LPetite{0, 0, 1920, 10};
  EXPECT_EQ(TVnSelec::CalculerPlacement(Bounds(100, 0, 50, 5), LPetite, 200, 100), Bounds(155, 0, 200, 20));
}

TEST_F(VnSelecTest, MadeWithItsButtonsAndTheListInItsPanel)
{
  TVnSelec* s = Selec();
  EXPECT_EQ(s->GetCaption(), "Choix");
  EXPECT_EQ(s->Liste()->GetParent(), s->PanelPrincipal());
  EXPECT_EQ(s->BoutonFermer()->GetCaption(), "Annuler");
  EXPECT_EQ(s->BoutonValider()->GetCaption(), "Valider");
  EXPECT_FALSE(s->BoutonValider()->GetEnabled());
  EXPECT_FALSE(s->BoutonCustom()->GetVisible());
  EXPECT_EQ(s->LargeurBoutons(), 69 + 69 + 3);
  EXPECT_TRUE(s->GetKeyPreview());
  s->SetKeyPreview(false);
  EXPECT_TRUE(s->GetKeyPreview());
}

TEST_F(VnSelecTest, AContentRefusingToLoadAborts)
{
  TVnSelec* s = Selec();
  FContenu.ChargementRefuse = true;
  EXPECT_EQ(s->Executer(&FContenu, {}, {}), 3);
  EXPECT_FALSE(s->GetVisible());
}
}  // namespace
