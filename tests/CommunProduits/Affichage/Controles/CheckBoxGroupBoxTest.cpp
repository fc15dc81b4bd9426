// The group box captioned by a check box: the blank caption under the box, the caption read
// back, the silent setter and the tag.
#include <gtest/gtest.h>

#include "tests/Commun/FicheEssai.h"
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnUtilitairesAffichage.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// Counts the calls of an event; Clic has the signature that TNotifyEvent expects.
struct TClics
{
  int N = 0;
  void Clic(TObject*) { ++N; }
};

class GroupeACaseACocher : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 500, 300);
    FGroupe = Creer<TVnCheckBoxGroupBox>(FFiche);
    FGroupe->SetBounds(10, 10, 300, 120);
    FGroupe->SetParent(FFiche);
  }
  // The length of the frame's own caption. The cast matters: called on TVnCheckBoxGroupBox,
  // GetCaption gives the check box's text, while through TControl it gives the blanks that make
  // room for the box.
  int Blancs() const { return static_cast<int>(static_cast<TControl*>(FGroupe)->GetCaption().size()); }
  TVnCheckBoxGroupBox* FGroupe = nullptr;
};
}  // namespace

TEST_F(GroupeACaseACocher, LegendeDeLaCaseEtBlancsDuCadre)
{
  FGroupe->SetCaption("Import");
  EXPECT_EQ(FGroupe->GetCaption(), "Import") << "the text, not the blanks";
  const std::string LCadre = static_cast<TControl*>(FGroupe)->GetCaption();
  // npos means that no character other than a space was found. An empty caption would pass as
  // well, which the count below rules out.
  EXPECT_EQ(LCadre.find_first_not_of(' '), std::string::npos);
  const int LEspace = TVnRetaillageObjet::LargeurTexteSelonPolice(FGroupe->GetFont(), " ");
  // The division rounds down: a box 62 pixels wide with spaces of 4 gives 15 blanks.
  EXPECT_EQ(Blancs(), FGroupe->CheckBox()->GetWidth() / LEspace);
  const int LCourt = Blancs();

  FGroupe->SetCaption("Importer automatiquement les données chaque nuit");
  EXPECT_GT(Blancs(), LCourt) << "a longer text widens the blank caption";
  EXPECT_EQ(FGroupe->CheckBox()->GetLeft(), 0);
  EXPECT_EQ(FGroupe->CheckBox()->GetTop(), 0);
  EXPECT_EQ(FGroupe->CheckBox()->GetParent(), FGroupe);
}

TEST_F(GroupeACaseACocher, EtatsEtEvenement)
{
  TClics LClics;
  FGroupe->SetOnCBClick(TNotifyEvent(&LClics, &TClics::Clic));
  // Set to true and then to false, so the silence is checked on a real change in both directions.
  FGroupe->SetCBCheckedSansEvenement(true);
  EXPECT_TRUE(FGroupe->GetCBChecked());
  FGroupe->SetCBCheckedSansEvenement(false);
  EXPECT_FALSE(FGroupe->GetCBChecked());
  EXPECT_EQ(LClics.N, 0) << "the silent setter never fires";

  // The box was left unchecked above, so this is a real change and fires once.
  FGroupe->SetCBChecked(true);
  EXPECT_EQ(LClics.N, 1);
  FGroupe->SetCBAllowGrayed(true);
  FGroupe->SetCBState(cbGrayed);
  EXPECT_EQ(FGroupe->GetCBState(), cbGrayed);
  EXPECT_TRUE(FGroupe->GetCBAllowGrayed());

  // The tag is read on the group and on its inner box: setting it on the group must reach both.
  FGroupe->SetTag(7);
  EXPECT_EQ(FGroupe->GetTag(), 7);
  EXPECT_EQ(FGroupe->CheckBox()->GetTag(), 7);
}

TEST_F(GroupeACaseACocher, LaCaseNeGrisePasLesEnfants)
{
  auto* LEdit = Creer<TEdit>(FFiche);
  LEdit->SetParent(FGroupe);
  // Checked first so that the uncheck is a real change; an effect on the children would show at
  // that moment.
  FGroupe->SetCBChecked(true);
  FGroupe->SetCBChecked(false);
  EXPECT_TRUE(LEdit->GetEnabled()) << "the screens grey the children, not the box";
  // Disabling the group itself is the opposite case: the edit's own GetEnabled turns false, and so
  // does the check box's.
  FGroupe->SetEnabled(false);
  EXPECT_FALSE(LEdit->GetEnabled());
  EXPECT_FALSE(FGroupe->CheckBox()->GetEnabled());
}
