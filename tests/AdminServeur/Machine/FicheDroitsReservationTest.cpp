// The rights editor of a URL reservation: the accounts it offers and reads, the descriptor it
// writes back, the entries it keeps as they stand, and its boxes.
#include "AdminServeur/Machine/FicheDroitsReservation.h"

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
const TypeDroitsCompteReservation* Compte(const TypeDroitsReservation& R, const std::string& AAlias)
{
  for (const TypeDroitsCompteReservation& C : R.Comptes)
    if (C.Alias == AAlias)
      return &C;
  return nullptr;
}

TEST(DroitsReservation, ReadAndWrittenBack)
{
  struct
  {
    const char* Lu;
    const char* Ecrit;
  } const CCas[] = {
    {"D:(A;;GX;;;BU)", "D:(A;;GX;;;BU)"},
    {"D:(A;;GXGW;;;BA)(A;;GX;;;WD)", "D:(A;;GX;;;WD)(A;;GXGW;;;BA)"},
    // Refusals, other rights and inherited flags stay as written, after the editor's grants.
    {"D:AI(D;;GX;;;AN)(A;;GR;;;BU)(A;OI;GX;;;NS)(A;;GW;;;SY)", "D:AI(A;;GW;;;SY)(D;;GX;;;S-1-5-7)(A;;GR;;;BU)(A;OI;GX;;;NS)"},
    {"D:(A;;GX;;;S-1-5-21-10-20-30-1001)", "D:(A;;GX;;;S-1-5-21-10-20-30-1001)"},
    {"D:", "D:"},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(EcrireDroitsReservation(LireDroitsReservation(C.Lu)), C.Ecrit) << C.Lu;

  const TypeDroitsReservation R = LireDroitsReservation("D:(A;;GXGW;;;BA)(A;;GX;;;S-1-5-21-10-20-30-1001)");
  ASSERT_EQ(R.Comptes.size(), 8u);
  EXPECT_EQ(R.Comptes.front().Nom, "Tout le monde");
  ASSERT_TRUE(Compte(R, "BA"));
  EXPECT_EQ(Compte(R, "BA")->Nom, "BUILTIN\\Administrateurs");
  EXPECT_TRUE(Compte(R, "BA")->Ecouter && Compte(R, "BA")->Deleguer);
  EXPECT_FALSE(Compte(R, "BU")->Ecouter || Compte(R, "BU")->Deleguer);
  EXPECT_TRUE(Compte(R, "S-1-5-21-10-20-30-1001")->Ecouter);
  EXPECT_THROW((void)LireDroitsReservation("pas un descripteur"), Exception);
}

class FicheDroitsReservationTest : public FicheEssai
{};

TEST_F(FicheDroitsReservationTest, TheBoxesSayTheRights)
{
  TObjetPossede<TFicheDroitsReservation> LFiche =
    CreerPossede<TFicheDroitsReservation>(FFiche, "http://+:80/brevane/", LireDroitsReservation("D:(A;;GX;;;BU)"));
  EXPECT_EQ(LFiche->GetCaption(), "Autorisations du préfixe d'URL http://+:80/brevane/");
  // BU is the third offered account.
  EXPECT_TRUE(LFiche->CaseEcouter(2)->GetChecked());
  EXPECT_FALSE(LFiche->CaseDeleguer(2)->GetChecked());
  LFiche->CaseEcouter(2)->SetChecked(false);
  LFiche->CaseEcouter(3)->SetChecked(true);
  LFiche->CaseDeleguer(3)->SetChecked(true);
  EXPECT_EQ(EcrireDroitsReservation(LFiche->Droits()), "D:(A;;GXGW;;;BA)");
}
}  // namespace
