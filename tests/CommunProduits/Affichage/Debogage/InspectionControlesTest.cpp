// The inspector's questions on small control trees in a headless form: drawn or not, window state
// against the control's properties, clipping by the parent, a single client-aligned child, the
// class chain, and the members read and written through the TControl base.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Debogage/InspectionControles.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// A shown form holding a panel with a label and a button, and a scroll box.
class InspectionControles : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FPanneau = Ajouter<TPanel>(FFiche, Rect(10, 10, 210, 110));
    FLabel = Ajouter<TLabel>(FPanneau, Rect(5, 5, 85, 25));
    FBouton = Ajouter<TButton>(FPanneau, Rect(5, 40, 85, 65));
    FBoite = Ajouter<TScrollBox>(FFiche, Rect(220, 10, 320, 110));
    FFiche->Show();
    Application->ProcessMessages();
  }
  TPanel* FPanneau = nullptr;
  TLabel* FLabel = nullptr;
  TButton* FBouton = nullptr;
  TScrollBox* FBoite = nullptr;
};
}  // namespace

TEST_F(InspectionControles, ReellementVisibleSelonLaFenetre)
{
  struct Cas
  {
    const char* Nom;
    bool LabelVisible, PanneauVisible;
    bool LabelAttendu, PanneauAttendu, BoutonAttendu;
  };
  for (const Cas& c :
       {Cas{"tout visible", true, true, true, true, true},
        // a graphic control is judged by its parent's window, not its own Visible
        Cas{"label caché, panneau visible", false, true, true, true, true}, Cas{"panneau caché", true, false, false, false, false}}) {
    SCOPED_TRACE(c.Nom);
    FLabel->SetVisible(c.LabelVisible);
    FPanneau->SetVisible(c.PanneauVisible);
    EXPECT_EQ(EstReellementVisible(FLabel), c.LabelAttendu);
    EXPECT_EQ(EstReellementVisible(FPanneau), c.PanneauAttendu);
    EXPECT_EQ(EstReellementVisible(FBouton), c.BoutonAttendu);
  }
  FPanneau->SetVisible(true);
  FFiche->Hide();
  EXPECT_FALSE(EstReellementVisible(FBouton));
  EXPECT_FALSE(EstReellementVisible(FFiche));
}

TEST_F(InspectionControles, ControleSansParentNiFenetre)
{
  auto* LSeul = Creer<TLabel>(FFiche);
  EXPECT_FALSE(EstReellementVisible(LSeul));
  EXPECT_FALSE(EstMasqueParParent(LSeul));
  auto* LAutre = Creer<TForm>(Application);
  auto* LPanneau = Creer<TPanel>(LAutre);
  LPanneau->SetParent(LAutre);
  auto* LFils = Creer<TPanel>(LAutre);
  LFils->SetBounds(-20, 0, 500, 500);
  LFils->SetParent(LPanneau);
  TRect R = Rect(1, 2, 3, 4);
  // a form never shown has no window yet
  EXPECT_FALSE(RectanglePeint(LPanneau, R));
  EXPECT_TRUE(R.IsEmpty());
  EXPECT_FALSE(EstMasqueParParent(LFils));
  EXPECT_FALSE(EstDesynchroniseEnabledVisible(LPanneau));
  EXPECT_FALSE(RectangleFenetreControle(LPanneau, R));
  LAutre->Free();
}

TEST_F(InspectionControles, FenetreEtControleDesynchronises)
{
  EXPECT_FALSE(EstDesynchroniseEnabledVisible(FPanneau));
  EXPECT_FALSE(EstDesynchroniseEnabledVisible(FBouton));
  EXPECT_FALSE(EstDesynchroniseEnabledVisible(FFiche));
  // the button stays Visible while its hidden panel keeps it off screen
  FPanneau->SetVisible(false);
  EXPECT_TRUE(EstDesynchroniseEnabledVisible(FBouton));
  EXPECT_FALSE(EstDesynchroniseEnabledVisible(FPanneau));
  FPanneau->SetVisible(true);
  // inside a form, enabling is the control's own: no mismatch possible
  FBouton->SetEnabled(false);
  EXPECT_FALSE(EstDesynchroniseEnabledVisible(FBouton));
  FBouton->SetEnabled(true);
  // a form's disabled window is not a mismatch; its hidden window is
  EnableWindow(FFiche->Handle(), false);
  EXPECT_FALSE(EstDesynchroniseEnabledVisible(FFiche));
  EnableWindow(FFiche->Handle(), true);
  ShowWindow(FFiche->Handle(), SW_HIDE);
  EXPECT_TRUE(EstDesynchroniseEnabledVisible(FFiche));
  ShowWindow(FFiche->Handle(), SW_SHOWNOACTIVATE);
  EXPECT_FALSE(EstDesynchroniseEnabledVisible(FFiche));
}

TEST_F(InspectionControles, RectanglePeintEtDebordement)
{
  TRect R;
  ASSERT_TRUE(RectanglePeint(FPanneau, R));
  const TPoint O = FPanneau->ClientOrigin();
  EXPECT_EQ(R, Bounds(O.X, O.Y, 200, 100));
  TRect LFenetre;
  ASSERT_TRUE(RectangleFenetreControle(FPanneau, LFenetre));
  EXPECT_EQ(LFenetre, R);

  EXPECT_FALSE(EstMasqueParParent(FBouton));
  FBouton->SetLeft(150);
  EXPECT_TRUE(EstMasqueParParent(FBouton));
  FBouton->SetVisible(false);
  EXPECT_FALSE(EstMasqueParParent(FBouton));

  // under the visible client area, yet inside the vertical scroll range
  auto* LDansBoite = Ajouter<TPanel>(FBoite, Rect(0, 150, 50, 170));
  EXPECT_TRUE(EstMasqueParParent(LDansBoite));
  FBoite->VertScrollBar().Visible = true;
  FBoite->VertScrollBar().Range = 170;
  ASSERT_TRUE(RectanglePeint(FBoite, R));
  EXPECT_EQ(R.Height(), 170);
  EXPECT_EQ(R.Width(), FBoite->ClientWidth());
  EXPECT_FALSE(EstMasqueParParent(LDansBoite));
  // a scroll range shorter than the client area does not shrink it
  FBoite->HorzScrollBar().Visible = true;
  FBoite->HorzScrollBar().Range = 10;
  ASSERT_TRUE(RectanglePeint(FBoite, R));
  EXPECT_EQ(R.Width(), FBoite->ClientWidth());

  FPanneau->SetVisible(false);
  EXPECT_FALSE(RectanglePeint(FPanneau, R));
  EXPECT_TRUE(R.IsEmpty());
  FBouton->SetVisible(true);
  EXPECT_FALSE(EstMasqueParParent(FBouton));
}

TEST_F(InspectionControles, SeulFilsAligneSurLeClient)
{
  auto* LCadre = Ajouter<TPanel>(FFiche, Rect(0, 150, 100, 250));
  EXPECT_FALSE(EstSeulFilsAlClient(LCadre));
  auto* LFils = Ajouter<TPanel>(LCadre);
  EXPECT_FALSE(EstSeulFilsAlClient(LCadre));
  LFils->SetAlign(alClient);
  EXPECT_TRUE(EstSeulFilsAlClient(LCadre));
  Ajouter<TLabel>(LCadre);
  EXPECT_FALSE(EstSeulFilsAlClient(LCadre));
}

TEST(ChaineHeritage, JusquALaClasseDArret)
{
  TObjetPossede<TControl> LControle(Creer<TControl>());
  TObjetPossede<TButton> LBouton(Creer<TButton>());
  struct Cas
  {
    const TObject* Objet;
    const char* Arret;
    const char* Attendu;
  };
  for (const Cas& c :
       {Cas{LControle.get(), "TControl", "TControl"}, Cas{LBouton.get(), "TControl", "TButton > TButtonControl > TWinControl"},
        Cas{LBouton.get(), "TButton", "TButton"}, Cas{LBouton.get(), "TButtonControl", "TButton"},
        Cas{LControle.get(), "Inconnue", "TControl > TComponent > TObject"}}) {
    SCOPED_TRACE(c.Arret);
    EXPECT_EQ(ChaineHeritage(c.Objet, c.Arret), c.Attendu);
  }
}

// AutoSize and ScalingFlags through the TControl base, whatever the concrete class.
TEST(AccesInspection, ParLaClasseDeBase)
{
  TObjetPossede<TLabel> LLabel(Creer<TLabel>());
  TObjetPossede<TPanel> LPanneau(Creer<TPanel>());
  TControl* LCommeControle = LLabel.get();
  EXPECT_TRUE(LCommeControle->GetAutoSize());
  LCommeControle->SetAutoSize(false);
  EXPECT_FALSE(LLabel->GetAutoSize());
  LCommeControle = LPanneau.get();
  EXPECT_FALSE(LCommeControle->GetAutoSize());
  LCommeControle->SetAutoSize(true);
  EXPECT_TRUE(LCommeControle->GetAutoSize());
  EXPECT_TRUE(LCommeControle->GetScalingFlags().EstVide());
}
