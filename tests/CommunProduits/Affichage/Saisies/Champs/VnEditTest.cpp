// The skinned edit: its fixed height, its right zone and the helpers shared with the other
// skinned entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
class VnEdit : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FEdit = Ajouter<TVnEdit>(FFiche, Bounds(10, 10, 120, 22));
  }
  TVnEdit* FEdit = nullptr;
};
}  // namespace

TEST_F(VnEdit, LaHauteurResteLaHauteurStandard)
{
  EXPECT_EQ(FEdit->GetHeight(), 20);
  FEdit->SetHeight(40);
  EXPECT_EQ(FEdit->GetHeight(), 20);
  EXPECT_EQ(HauteurStandard(FEdit), 20);
  EXPECT_EQ(LargeurBordure(bsSingle), 2);
  EXPECT_EQ(LargeurBordure(bsNone), 0);
}

TEST_F(VnEdit, LaZoneDroiteRetrecitLeTexteDeDeuxHauteursDeZeroEtDeLaBordure)
{
  const int LAvant = FEdit->ZoneTexteVisible().Width();
  const TSize LGlyphe = TailleZoneGlyphe(FEdit, "\xEE\xA6\x8A");
  EXPECT_EQ(LGlyphe.cx, 2 * LGlyphe.cy);
  FEdit->DefinirZoneDroite("\xEE\xA6\x8A", clNone);
  ASSERT_TRUE(FEdit->AvecZoneDroite());
  EXPECT_EQ(LAvant - FEdit->ZoneTexteVisible().Width(), LGlyphe.cx + 2 * LargeurBordure(bsSingle));
  const TRect z = FEdit->RectZone();
  EXPECT_EQ(z.Right, FEdit->GetWidth() - 2);
  EXPECT_EQ(z.Top, 2);
  EXPECT_EQ(z.Bottom, FEdit->GetHeight() - 2);
  FEdit->EffacerZoneDroite();
  EXPECT_FALSE(FEdit->AvecZoneDroite());
  EXPECT_TRUE(FEdit->RectZone().IsEmpty());
  EXPECT_EQ(FEdit->ZoneTexteVisible().Width(), LAvant);
}

TEST_F(VnEdit, LeTexteIndicatifEstGarde)
{
  FEdit->SetTexteIndicatif("Rechercher");
  EXPECT_EQ(FEdit->GetTexteIndicatif(), "Rechercher");
}
