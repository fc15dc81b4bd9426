// The skinned combo box: the default text while nothing is chosen, the width of its list
// (capped at two thirds of the monitor), the hint of a clipped text, the ignored wheel, the
// choice by text and through the dropped-down list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
const TRect Ecran = Rect(0, 0, 1200, 800);

class VnComboBox : public FicheEssai
{
protected:
  void SetUp() override
  {
    FMoniteurs = Moniteurs();
    DefinirMoniteursHeadless({{Ecran, Rect(0, 0, 1200, 760), 96, true}});
    FicheEssai::SetUp();
    Application->SetMainForm(FFiche);
    FFiche->Show();
    Screen->DefinirFicheActive(FFiche);
    FCombo = Ajouter<TVnComboBox>(FFiche, Bounds(10, 10, 120, 22));
    FCombo->SetItems({"Lundi", "Mardi", "Mercredi"});
  }
  void TearDown() override
  {
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
    DefinirMoniteursHeadless(FMoniteurs);
  }
  // The hint the combo gives for a normal hint text.
  std::string Bulle(const std::string& AHint)
  {
    THintInfo LInfo;
    LInfo.HintControl = FCombo;
    LInfo.HintStr = AHint;
    FCombo->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LInfo));
    return LInfo.HintStr;
  }
  void Peindre()
  {
    TBitmap b;
    b.SetSize(FCombo->GetWidth(), FCombo->GetHeight());
    FCombo->PeindreSur(b.Canvas());
  }
  std::vector<TMoniteur> FMoniteurs;
  TVnComboBox* FCombo = nullptr;
};

// Answers a fixed width per item.
struct TMesure
{
  int Largeur(TWinControl*, TCanvas&, int AIndex) { return 1000 + AIndex; }
};

// Which item each drawing event was asked for, and whether it was the closed box's.
struct TDessins
{
  std::vector<std::string> Appels;
  void Boite(TWinControl*, TCanvas&, int AIndex, int, int, const TRect&, uint32_t AEtat)
  {
    Appels.push_back("box " + std::to_string(AIndex) + ((AEtat & odComboBoxEdit) ? " edit" : ""));
  }
  void Liste(TWinControl*, TCanvas&, int AIndex, int, int, const TRect&, uint32_t AEtat)
  {
    Appels.push_back("list " + std::to_string(AIndex) + ((AEtat & odComboBoxEdit) ? " edit" : ""));
  }
};
}  // namespace

TEST_F(VnComboBox, LaHauteurEtLeStyleSontCeuxDesSaisies)
{
  EXPECT_EQ(FCombo->GetHeight(), 20);
  FCombo->SetHeight(50);
  EXPECT_EQ(FCombo->GetHeight(), 20);
  FCombo->ChangeScale(144, 96);
  EXPECT_EQ(FCombo->GetHeight(), 30);
  EXPECT_EQ(FCombo->GetStyle(), csDropDownList);
  EXPECT_EQ(FCombo->GetDropDownCount(), 30);
  EXPECT_TRUE(FCombo->GetShowHint());
}

TEST_F(VnComboBox, LeTexteParDefautSAfficheTantQueRienNEstChoisi)
{
  EXPECT_FALSE(FCombo->TexteParDefautVisible());  // no default text
  FCombo->SetDefaultText("Choisir un jour");
  EXPECT_TRUE(FCombo->TexteParDefautVisible());
  FCombo->SetItemIndex(1);
  EXPECT_FALSE(FCombo->TexteParDefautVisible());
  FCombo->SetItemIndex(-1);
  EXPECT_TRUE(FCombo->TexteParDefautVisible());
  FCombo->SetDroppedDown(true);
  EXPECT_FALSE(FCombo->TexteParDefautVisible());
  FCombo->SetDroppedDown(false);
  FCombo->SetStyle(csDropDown);  // a combo that edits shows its own text
  EXPECT_FALSE(FCombo->TexteParDefautVisible());
}

TEST_F(VnComboBox, LaLargeurDeLaListeEstPlafonneeAuxDeuxTiersDuMoniteur)
{
  const int LBarre = GetSystemMetricsForDpi(SM_CXVSCROLL, 96);
  const int LCourte = FCombo->CalculerLargeurListe();
  EXPECT_GT(LCourte, LBarre + 10);
  EXPECT_LT(LCourte, 2 * 1200 / 3);
  FCombo->AddItem(std::string(400, 'W'));
  EXPECT_EQ(FCombo->CalculerLargeurListe(), 2 * 1200 / 3 + LBarre + 10);
  // A measure of the caller's is not capped.
  TMesure m;
  FCombo->OnCalcItemWidth = TVnCalcItemWidth(&m, &TMesure::Largeur);
  EXPECT_EQ(FCombo->CalculerLargeurListe(), 1003 + LBarre + 10);
  FCombo->OnCalcItemWidth = nullptr;
  // Dropping down takes the wider of the box and the list.
  FCombo->SetItems({"a"});
  FCombo->SetDroppedDown(true);
  EXPECT_EQ(FCombo->LargeurListe(), FCombo->GetWidth());
}

TEST_F(VnComboBox, UnTexteCoupeSeMontreDansLaBulle)
{
  FCombo->SetItems({"Court", "Un texte bien trop long pour la boîte de ce combo"});
  FCombo->SetItemIndex(0);
  Peindre();
  EXPECT_EQ(Bulle("Jour"), "Jour");
  FCombo->SetItemIndex(1);
  Peindre();
  EXPECT_EQ(Bulle("Jour"), "Un texte bien trop long pour la boîte de ce combo\r\nJour");
  EXPECT_EQ(Bulle(""), "Un texte bien trop long pour la boîte de ce combo");
}

TEST_F(VnComboBox, LaMoletteIgnoreeNeChangePasLeChoix)
{
  FCombo->SetItemIndex(1);
  EXPECT_TRUE(FCombo->DoMouseWheel({}, -120, {}));
  EXPECT_EQ(FCombo->GetItemIndex(), 2);
  FCombo->SetIgnorerMolette(true);
  EXPECT_TRUE(FCombo->DoMouseWheel({}, 120, {}));
  EXPECT_EQ(FCombo->GetItemIndex(), 2);
}

TEST_F(VnComboBox, LeChoixParTexteOuParLaListe)
{
  FCombo->SetItemIndex(0);
  EXPECT_EQ(FCombo->SelectionnerTexte("Jeudi"), -1);
  EXPECT_EQ(FCombo->GetItemIndex(), 0);
  EXPECT_EQ(FCombo->SelectionnerTexte("Mercredi"), 2);
  EXPECT_EQ(FCombo->GetItemIndex(), 2);

  FCombo->SetDroppedDown(true);
  TCustomListBox* LListe = FCombo->ListeAffichee();
  ASSERT_NE(LListe, nullptr);
  EXPECT_EQ(LListe->GetItems(), FCombo->GetItems());
  const TRect r = LListe->ItemRect(1);
  LListe->MouseDown(mbLeft, {}, r.Left + 2, r.Top + 2);
  ASSERT_TRUE(AttendreQue([&] { return FCombo->GetItemIndex() == 1; }));
  EXPECT_FALSE(FCombo->GetDroppedDown());
  EXPECT_EQ(FCombo->ListeAffichee(), nullptr);
}

TEST_F(VnComboBox, LesEvenementsDeDessinDeLaBoiteEtDeLaListe)
{
  TDessins d;
  FCombo->OnClosedBoxDrawItem = TVnDrawItem(&d, &TDessins::Boite);
  FCombo->OnComboBoxDrawItem = TVnDrawItem(&d, &TDessins::Liste);
  FCombo->SetItemIndex(1);
  Peindre();
  EXPECT_TRUE(d.Appels.empty());  // a drop-down list that the platform draws
  FCombo->SetStyle(csOwnerDrawFixed);
  Peindre();
  EXPECT_EQ(d.Appels, (std::vector<std::string>{"box 1 edit"}));
  // Without a closed-box handler the box is the list's.
  FCombo->OnClosedBoxDrawItem = nullptr;
  d.Appels.clear();
  Peindre();
  EXPECT_EQ(d.Appels, (std::vector<std::string>{"list 1 edit"}));
  EXPECT_EQ(FCombo->RectTexteDernierElement().Left, 2 + 1);
  // The dropped-down list's items.
  d.Appels.clear();
  FCombo->SetDroppedDown(true);
  TCustomListBox* LListe = FCombo->ListeAffichee();
  ASSERT_NE(LListe, nullptr);
  TBitmap b;
  b.SetSize(LListe->GetWidth(), LListe->GetHeight());
  LListe->PeindreSur(b.Canvas());
  EXPECT_EQ(d.Appels, (std::vector<std::string>{"list 0", "list 1", "list 2"}));
  EXPECT_EQ(FCombo->RectTexteDernierElement().Left, LListe->ItemRect(2).Left + 2);
  // An empty list draws item -1.
  FCombo->SetDroppedDown(false);
  FCombo->SetItems({});
  d.Appels.clear();
  Peindre();
  EXPECT_EQ(d.Appels, (std::vector<std::string>{"list -1 edit"}));
}

TEST_F(VnComboBox, LaListeSuitLesElementsEtSOuvreVersLeHautPresDuBas)
{
  FCombo->SetDroppedDown(true);
  const int LEtroite = FCombo->LargeurListe();
  TCustomListBox* LListe = FCombo->ListeAffichee();
  ASSERT_NE(LListe, nullptr);
  const TPoint LBas = FCombo->ClientToScreen(TPoint{0, FCombo->GetHeight()});
  EXPECT_EQ(LListe->ParentForm()->GetTop(), LBas.Y);
  EXPECT_EQ(LListe->ParentForm()->GetHeight(), 3 * FCombo->HauteurElement() + 2);
  FCombo->SetDroppedDown(false);
  // An item added widens the next drop-down.
  FCombo->AddItem(std::string(60, 'W'));
  FCombo->SetDroppedDown(true);
  EXPECT_GT(FCombo->LargeurListe(), LEtroite);
  FCombo->SetDroppedDown(false);
  // Near the bottom of the work area (760) the list opens above the box.
  FFiche->SetTop(700);
  FCombo->SetDroppedDown(true);
  LListe = FCombo->ListeAffichee();
  ASSERT_NE(LListe, nullptr);
  const TPoint LHaut = FCombo->ClientToScreen(TPoint{0, 0});
  EXPECT_EQ(LListe->ParentForm()->GetTop() + LListe->ParentForm()->GetHeight(), LHaut.Y);
}
