// The duration editor: the record's clamping, its units and the change it remembers, and the
// dialog's answer for each way it is closed.
#include "AdminServeur/Bases/FicheEditDuree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// A duration is a fraction of a day, hence the 1440 minutes.
constexpr TypeDuree Minutes(double A) { return A / 1440; }

// Offers minutes and hours, with an empty title that makes the record fall back on its default
// one.
TypeParamsEditDuree Params(TypeDuree ADuree, TypeDuree AMin, TypeDuree AMax, TypeUniteEditDuree AUnite = UED_Minutes)
{
  return TypeParamsEditDuree::Create(ADuree, AMin, AMax, AUnite, {UED_Minutes, UED_Heures}, "", "Durée d'une séquence", "");
}
}  // namespace

TEST(TypeParamsEditDureeTest, LaDureeEstRameneeDansSesLimites)
{
  struct TCas
  {
    double Duree, Min, Max, Attendue;
  };
  // A maximum of 0 means no upper limit: 45 stays 45 with the limits 30 and 0, but becomes 40 with
  // 30 and 40. A value equal to a limit is kept.
  const std::vector<TCas> LCas = {{45, 30, 0, 45}, {20, 30, 0, 30}, {45, 30, 40, 40}, {30, 30, 40, 30}};
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Duree);
    const TypeParamsEditDuree P = Params(Minutes(C.Duree), Minutes(C.Min), Minutes(C.Max));
    EXPECT_DOUBLE_EQ(P.GetValeurDuree_DsUniteCourante(), C.Attendue);
    // The initial duration is the clamped one, so being brought back within the limits does not
    // count as a change by the user.
    EXPECT_FALSE(P.LaDureeAChangee());
  }
  const TypeParamsEditDuree P = TypeParamsEditDuree::Create(Minutes(60), 0, 0, UED_Heures, {UED_Minutes}, "", "", "");
  EXPECT_EQ(P.Titre, "Modifier la durée");
  // The current unit is added to the visible ones when it is missing from them; otherwise the unit
  // box could not show it.
  EXPECT_EQ(P.UnitesVisibles, (TypeUnitesEditDuree{UED_Minutes, UED_Heures}));
}

TEST(TypeParamsEditDureeTest, LesUnitesArrondissentLesDemisAuDessus)
{
  TypeParamsEditDuree P = Params(Minutes(90), 0, 0);
  P.UniteCourante = UED_Heures;
  // 90 minutes are 1.5 hours and the half goes up to 2. The value read is rounded, so writing it
  // back on the next line really changes the duration, to 120 minutes.
  EXPECT_DOUBLE_EQ(P.GetValeurDuree_DsUniteCourante(), 2);
  P.SetValeurDuree_DsUniteCourante(2);
  EXPECT_TRUE(P.LaDureeAChangee());
  P.UniteCourante = UED_Minutes;
  EXPECT_DOUBLE_EQ(P.GetValeurDuree_DsUniteCourante(), 120);
  // Goes back to the 90 minutes given at creation, dropping the 120 set through the hours.
  P.RestaurerDureeInitiale();
  EXPECT_DOUBLE_EQ(P.GetValeurDuree_DsUniteCourante(), 90);
  P.SetValeurDuree_DsUniteCourante(75);
  // Makes 75 the new reference, after which nothing counts as changed and a restore would return
  // 75.
  P.MAJDureeInitiale();
  EXPECT_FALSE(P.LaDureeAChangee());
  // Without a unit, every value reads 0 and setting does nothing.
  P.UniteCourante = UED_Indefini;
  EXPECT_DOUBLE_EQ(P.GetValeurDuree_DsUniteCourante(), 0);
  P.SetValeurDuree_DsUniteCourante(10);
  EXPECT_DOUBLE_EQ(P.Duree, Minutes(75));
}

namespace
{
// Adds nothing to the form fixture but a suite name for these tests.
class FicheEditDureeTest : public FicheEssai
{};
}  // namespace

TEST_F(FicheEditDureeTest, LaFicheMontreLaDureeDansSonUnite)
{
  // The form works on this very record: the checks below read the choices made in the form from P.
  // It is declared before the form and so outlives it.
  TypeParamsEditDuree P = Params(Minutes(90), Minutes(30), 0);
  P.MessageInfoHTML = "<p>La durée d'une <b>séquence</b></p>";
  TObjetPossede<TFicheEditDuree> f(Creer<TFicheEditDuree>(nullptr, P));
  EXPECT_EQ(f->GetCaption(), "Modifier la durée");
  EXPECT_TRUE(f->HTML_MessageInfo()->GetVisible());
  EXPECT_TRUE(f->LBL_LibelleInvitSaisie()->GetVisible());
  EXPECT_EQ(f->LBL_LibelleInvitSaisie()->GetCaption(), "Durée d'une séquence :");
  EXPECT_DOUBLE_EQ(f->NUM_Duree()->GetValue(), 90);
  EXPECT_DOUBLE_EQ(f->NUM_Duree()->GetMinValue(), 30);
  EXPECT_EQ(f->CBB_Unite()->GetItems(), (std::vector<std::string>{"Minutes", "Heures"}));
  EXPECT_EQ(f->CBB_Unite()->GetItemIndex(), 0);
  EXPECT_EQ(f->BTN_Valider()->GetCaption(), "&Valider");
  EXPECT_EQ(f->BTN_Annuler()->GetCaption(), "&Annuler");

  // Hours: 1.5 shows as 2 and the duration becomes 2 hours; back in minutes, 120.
  f->CBB_Unite()->Choisir(1);
  EXPECT_EQ(P.UniteCourante, UED_Heures);
  EXPECT_DOUBLE_EQ(f->NUM_Duree()->GetValue(), 2);
  EXPECT_DOUBLE_EQ(P.Duree, 2.0 / 24);
  f->CBB_Unite()->Choisir(0);
  EXPECT_DOUBLE_EQ(f->NUM_Duree()->GetValue(), 120);
  f->NUM_Duree()->SetValue(45);
  // The value typed reaches the record in the exit handler, which the test calls itself because no
  // focus moves here.
  f->NUM_Duree_OnExit(nullptr);
  EXPECT_DOUBLE_EQ(P.Duree, Minutes(45));

  // Without a unit the unit box is hidden; without prompt nor message, neither shows.
  TypeParamsEditDuree Q = TypeParamsEditDuree::Create(Minutes(10), 0, 0, UED_Indefini, {}, "Titre", "", "");
  TObjetPossede<TFicheEditDuree> g(Creer<TFicheEditDuree>(nullptr, Q));
  EXPECT_FALSE(g->CBB_Unite()->GetVisible());
  EXPECT_FALSE(g->HTML_MessageInfo()->GetVisible());
  EXPECT_FALSE(g->LBL_LibelleInvitSaisie()->GetVisible());
  // The duration is 10 minutes, but a value without a unit reads 0.
  EXPECT_DOUBLE_EQ(g->NUM_Duree()->GetValue(), 0);
  EXPECT_EQ(g->GetCaption(), "Titre");
}

TEST_F(FicheEditDureeTest, LaReponseDitSiLaDureeAChange)
{
  struct TCas
  {
    const char* Nom;
    double Saisie;  // NaN: left as it is
    bool Valider;
    bool Exiger;
    bool Attendu;
  };
  // NaN cannot be a typed duration, so it can mean "nothing typed". It has to be tested with
  // std::isnan, because NaN differs even from itself.
  const double n = std::numeric_limits<double>::quiet_NaN();
  // The two middle rows differ only by Exiger: a duration validated unchanged is refused when a
  // change is required and accepted when it is not.
  const std::vector<TCas> LCas = {
    {"changée et validée", 50, true, true, true},
    {"inchangée, changement exigé", n, true, true, false},
    {"inchangée, changement libre", n, true, false, true},
    {"changée puis annulée", 50, false, false, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TypeParamsEditDuree P = Params(Minutes(45), 0, 0);
    // Must come before EditerDuree, which runs the dialog and returns once it is closed; the
    // function given here plays the user meanwhile.
    PendantDialogueModal<TFicheEditDuree>([&](TFicheEditDuree* f) {
      if (!std::isnan(C.Saisie)) {
        f->NUM_Duree()->SetValue(C.Saisie);
        f->NUM_Duree_OnExit(nullptr);
      }
      if (C.Valider) {
        // Enter in the value clicks the validating button.
        char16_t LTouche = 13;
        f->CtrlsEditables_OnKeyPress(f->NUM_Duree(), LTouche);
      } else
        f->BTN_Annuler()->Click();
    });
    // True means validated and, if C.Exiger is set, also changed.
    EXPECT_EQ(EditerDuree(nullptr, P, C.Exiger), C.Attendu);
    // The record holds what was typed, even on cancel: the caller takes it back.
    EXPECT_DOUBLE_EQ(P.GetValeurDuree_DsUniteCourante(), std::isnan(C.Saisie) ? 45 : C.Saisie);
  }
}
