// The room of the server bar on a bare form: the rule that shows it, and the client width and
// design minimum that follow it unless the window has a minimum width of its own.
#include <gtest/gtest.h>

#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurPlaceBarre.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "tests/Commun/FicheEssai.h"

TEST(RegleBarreServeurs, LaBarreSeMontre)
{
  struct TCas
  {
    bool Forcee, AvecListe;
    int Restants;
    bool Visible;
  };
  const TCas LCas[] = {
    {false, false, 0, false}, {false, false, 1, false}, {false, false, 2, true},
    {true, false, 0, true},   {false, true, 0, true},   {false, false, -1, false},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(TPlaceBarreServeurs::Visible(c.Forcee, c.AvecListe, c.Restants), c.Visible) << c.Forcee << c.AvecListe << c.Restants;
}

class PlaceBarreServeurs : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetClientSize(500, 300);
    FFiche->SetConstraints(TSizeConstraints{500, 300, 0, 0});
    Barre = Ajouter<TPanel>(FFiche, Rect(0, 0, 105, 300));
    Barre->SetAlign(alLeft);
    Place = std::make_unique<TPlaceBarreServeurs>(*FFiche, *Barre);
  }
  void TearDown() override
  {
    Place.reset();
    FicheEssai::TearDown();
  }
  TPanel* Barre = nullptr;
  std::unique_ptr<TPlaceBarreServeurs> Place;
};

TEST_F(PlaceBarreServeurs, LaLargeurSuitLaBarre)
{
  const int LLargeur = FFiche->ClientWidth();
  const int LMinimum = FFiche->GetConstraints().MinWidth;
  EXPECT_TRUE(Place->BarreVisible());  // the design size holds the bar
  Place->Appliquer(true, false);
  EXPECT_EQ(FFiche->ClientWidth(), LLargeur);  // no change, no room moved
  Place->Appliquer(false, false);
  EXPECT_FALSE(Barre->GetVisible());
  EXPECT_EQ(FFiche->ClientWidth(), LLargeur - 105);
  EXPECT_EQ(FFiche->GetConstraints().MinWidth, LMinimum - 105);
  Place->Appliquer(false, false);
  EXPECT_EQ(FFiche->ClientWidth(), LLargeur - 105);
  Place->Appliquer(true, false);
  EXPECT_TRUE(Barre->GetVisible());
  EXPECT_EQ(FFiche->ClientWidth(), LLargeur);
  EXPECT_EQ(FFiche->GetConstraints().MinWidth, LMinimum);
}

TEST_F(PlaceBarreServeurs, UneLargeurMinimaleGardeLaLargeur)
{
  const int LLargeur = FFiche->ClientWidth();
  Place->Appliquer(false, true);
  EXPECT_FALSE(Barre->GetVisible());
  EXPECT_FALSE(Place->BarreVisible());
  EXPECT_EQ(FFiche->ClientWidth(), LLargeur);
  Place->Appliquer(true, true);
  EXPECT_TRUE(Barre->GetVisible());
  EXPECT_EQ(FFiche->ClientWidth(), LLargeur);
}
