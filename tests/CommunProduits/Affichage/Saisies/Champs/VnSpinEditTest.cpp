// The spin edit: its two chevrons step the value and tell it only when the step was not clamped,
// the arrows of its edit tell it as the spin edit, enabling and focus go to the parts, the layout
// keeps the standard height, and Escape, Enter and Tab reach ToucheValidation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/Champs/VnSpinEdit.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// Keeps the validation keys it is told.
class TSpinEssai : public TVnSpinEdit
{
public:
  explicit TSpinEssai(TComponent* AOwner = nullptr) : TVnSpinEdit(AOwner) {}
  void ToucheValidation(uint16_t AKey) override { Touches.push_back(AKey); }
  std::vector<uint16_t> Touches;
};

// What the spin edit's events told, with their senders.
struct TEcoute
{
  std::vector<std::pair<std::string, TObject*>> Evenements;
  void Haut(TObject* s) { Evenements.emplace_back("up", s); }
  void Bas(TObject* s) { Evenements.emplace_back("down", s); }
  void Change(TObject* s) { Evenements.emplace_back("change", s); }
  void Entree(TObject* s) { Evenements.emplace_back("enter", s); }
  void Sortie(TObject* s) { Evenements.emplace_back("exit", s); }
  void Validation(TObject* s, bool&, std::string&) { Evenements.emplace_back("validate", s); }
};

class VnSpinEdit : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->Show();
    Screen->DefinirFicheActive(FFiche);
    FAvant = Ajouter<TVnEdit>(FFiche, Bounds(10, 10, 80, 22));
    FSpin = Ajouter<TSpinEssai>(FFiche, Bounds(10, 40, 80, 22));
    FSpin->SetMinValue(1);
    FSpin->SetMaxValue(10);
    FSpin->SetValue(10);
    FSpin->OnUpButtonClick = TNotifyEvent(&FEcoute, &TEcoute::Haut);
    FSpin->OnDownButtonClick = TNotifyEvent(&FEcoute, &TEcoute::Bas);
  }
  TVnEdit* FAvant = nullptr;
  TSpinEssai* FSpin = nullptr;
  TEcoute FEcoute;
};
}  // namespace

TEST_F(VnSpinEdit, UnPasBorneNeDitRienUnPasLibreLeDitAvecSonBouton)
{
  struct TCas
  {
    const char* Nom;
    bool Haut;
    double Valeur;
    const char* Evenement;  // empty: none
  };
  const std::vector<TCas> LCas = {
    {"up at the maximum", true, 10, ""},
    {"down from the maximum", false, 9, "down"},
    {"down again", false, 8, "down"},
    {"up", true, 9, "up"},
  };
  for (const TCas& c : LCas) {
    FEcoute.Evenements.clear();
    TFlatHelper* b = c.Haut ? FSpin->BoutonHaut() : FSpin->BoutonBas();
    b->Click();
    EXPECT_DOUBLE_EQ(FSpin->GetValue(), c.Valeur) << c.Nom;
    if (*c.Evenement) {
      ASSERT_EQ(FEcoute.Evenements.size(), 1u) << c.Nom;
      EXPECT_EQ(FEcoute.Evenements[0].first, c.Evenement) << c.Nom;
      EXPECT_EQ(FEcoute.Evenements[0].second, b) << c.Nom;
    } else {
      EXPECT_TRUE(FEcoute.Evenements.empty()) << c.Nom;
    }
  }
  FSpin->SetValue(1);
  FEcoute.Evenements.clear();
  FSpin->BoutonBas()->Click();
  EXPECT_DOUBLE_EQ(FSpin->GetValue(), 1);
  EXPECT_TRUE(FEcoute.Evenements.empty());
  // A double click is a step too (the buttons repeat while held).
  FSpin->BoutonHaut()->DblClick();
  EXPECT_DOUBLE_EQ(FSpin->GetValue(), 2);
  EXPECT_TRUE(FSpin->BoutonHaut()->GetAutoRepeat());
}

TEST_F(VnSpinEdit, LesFlechesDeLEditLeDisentCommeLeSpinEdit)
{
  FSpin->SetValue(5);
  FEcoute.Evenements.clear();
  ASSERT_TRUE(FSpin->PrendreFocus());
  FSpin->Edit()->SetSelStart(0);
  WPARAM k = VK_UP;
  FSpin->Edit()->KeyDown(k, {});
  EXPECT_DOUBLE_EQ(FSpin->GetValue(), 6);
  ASSERT_EQ(FEcoute.Evenements.size(), 1u);
  EXPECT_EQ(FEcoute.Evenements[0], std::make_pair(std::string("up"), static_cast<TObject*>(FSpin)));
  k = VK_DOWN;
  FSpin->Edit()->KeyDown(k, {});
  EXPECT_EQ(FEcoute.Evenements.back(), std::make_pair(std::string("down"), static_cast<TObject*>(FSpin)));
}

TEST_F(VnSpinEdit, LesEvenementsDeLEditPassentSousLeursNomsDuSpin)
{
  FSpin->OnChange = TNotifyEvent(&FEcoute, &TEcoute::Change);
  FSpin->OnEditEnter = TNotifyEvent(&FEcoute, &TEcoute::Entree);
  FSpin->OnEditExit = TNotifyEvent(&FEcoute, &TEcoute::Sortie);
  FSpin->OnEditValidate = TValidateEvent(&FEcoute, &TEcoute::Validation);
  FEcoute.Evenements.clear();
  ASSERT_TRUE(FSpin->PrendreFocus());
  FSpin->SetValue(3);
  ASSERT_TRUE(FAvant->PrendreFocus());
  std::vector<std::string> LNoms;
  for (auto& e : FEcoute.Evenements) {
    LNoms.push_back(e.first);
    EXPECT_EQ(e.second, FSpin->Edit()) << e.first;
  }
  EXPECT_EQ(LNoms, (std::vector<std::string>{"enter", "change", "exit", "validate"}));
}

TEST_F(VnSpinEdit, LActivationEtLeFocusVontAuxParties)
{
  FSpin->SetEnabled(false);
  EXPECT_FALSE(FSpin->Edit()->GetEnabled());
  EXPECT_FALSE(FSpin->BoutonHaut()->GetEnabled());
  EXPECT_FALSE(FSpin->BoutonBas()->GetEnabled());
  FSpin->SetEnabled(true);
  EXPECT_TRUE(FSpin->Edit()->GetEnabled());
  EXPECT_TRUE(FSpin->BoutonHaut()->GetEnabled());
  EXPECT_TRUE(FSpin->BoutonBas()->GetEnabled());

  // Tab from the edit before reaches the spin edit's own edit; the spin edit is no tab stop.
  EXPECT_FALSE(FSpin->GetTabStop());
  EXPECT_FALSE(FSpin->BoutonHaut()->GetTabStop());
  ASSERT_TRUE(FAvant->PrendreFocus());
  FFiche->SelectNext(FAvant, true, true);
  EXPECT_TRUE(FSpin->Edit()->Focused());
}

TEST_F(VnSpinEdit, LaHauteurResteStandardEtLesBoutonsPrennentLesTroisQuarts)
{
  FSpin->SetBounds(10, 40, 100, 40);
  EXPECT_EQ(FSpin->GetHeight(), 20);
  const int b = 15;  // 3 x 20 / 4
  EXPECT_EQ(FSpin->BoutonHaut()->BoundsRect(), Bounds(100 - b, 1, b - 1, 9));
  EXPECT_EQ(FSpin->BoutonBas()->BoundsRect(), Bounds(100 - b, 10, b - 1, 9));
  EXPECT_EQ(FSpin->Edit()->BoundsRect(), Bounds(0, 0, 100 - b, 20));
  FSpin->ChangeScale(144, 96);
  EXPECT_EQ(FSpin->GetHeight(), 30);
  const int LLargeur = FSpin->GetWidth();
  EXPECT_EQ(FSpin->BoutonHaut()->BoundsRect(), Bounds(LLargeur - 22, 1, 21, 14));
  EXPECT_EQ(FSpin->BoutonBas()->BoundsRect(), Bounds(LLargeur - 22, 15, 21, 14));
}

TEST_F(VnSpinEdit, EchapEntreeEtTabVontAToucheValidation)
{
  ASSERT_TRUE(FSpin->PrendreFocus());
  TVnSpinNumericEdit* e = FSpin->Edit();
  EXPECT_TRUE(e->VeutTouche(VK_TAB, {}));
  for (WPARAM k0 : {WPARAM(VK_ESCAPE), WPARAM(VK_RETURN), WPARAM('A')}) {
    WPARAM k = k0;
    e->KeyDown(k, {});
  }
  EXPECT_EQ(FSpin->Touches, (std::vector<uint16_t>{VK_ESCAPE, VK_RETURN}));
  WPARAM k = VK_TAB;
  e->KeyDown(k, {});
  EXPECT_EQ(FSpin->Touches.back(), VK_TAB);
  EXPECT_EQ(k, 0u);
  EXPECT_TRUE(FAvant->Focused());
  // An edit of its own outside a spin edit keeps Tab for the form.
  auto* LSeul = Ajouter<TVnSpinNumericEdit>(FFiche, Bounds(10, 80, 80, 22));
  EXPECT_FALSE(LSeul->VeutTouche(VK_TAB, {}));
}
