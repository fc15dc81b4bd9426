// The double-buffered base control: when it renders (once per change, after a stable size,
// once per nested update, never before its first paint), the canvas it draws on (its image or
// a recording, at the recording's DPI and without smoothing), its shapes, and the routing of
// the mouse, the cursor and the hints to its drawn controls.
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnDoubleBufferedCtrl.h"
#include "Plateforme/Dessin/Surfaces.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/HorlogeEssai.h"
#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"
#include "CommunProduits/Affichage/Saisies/VnDrawCases.h"
#include "tests/CommunProduits/Affichage/Saisies/DrawControlEssai.h"

namespace
{
class TControleEssai : public TVnDoubleBufferedCtrl
{
public:
  using TVnDoubleBufferedCtrl::TVnDoubleBufferedCtrl;
  int Rendus = 0;
  int FinsMiseAJour = 0;
  bool AvecGdiPlus = false;
  int Pouce = 0;
  int64_t DernierRendu = 0;  // on the program's clock
  std::function<void(TVnDoubleBufferedCtrl&, int, int)> Contenu;

protected:
  void Dessiner(int ALargeur, int AHauteur) override
  {
    ++Rendus;
    DernierRendu = TickHorlogeMs();
    AvecGdiPlus = UtiliserGdiPlus();
    Pouce = ValeurSelonDPI(96);
    if (Contenu)
      Contenu(*this, ALargeur, AHauteur);
  }
};

class DoubleTampon : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FControle = Ajouter<TControleEssai>(FFiche, Bounds(10, 10, 120, 80));
    FControle->OnEndUpdate = TNotifyEvent(this, &DoubleTampon::FinMiseAJour);
  }
  void FinMiseAJour(TObject*) { ++FControle->FinsMiseAJour; }
  void AfficherEtPeindre()
  {
    FFiche->Show();
    ASSERT_TRUE(AttendreQue([&] { return FControle->PremierAffichageFait(); }));
    ASSERT_TRUE(FControle->EstPret());
  }
  TControleEssai* FControle = nullptr;
};

bool ZoneInvalide(TForm* AFiche)
{
  TRect r;
  return GetUpdateRect(AFiche->Handle(), r) && !r.IsEmpty();
}

}  // namespace

TEST_F(DoubleTampon, PremierAffichageRendUneFoisEtSignaleLaFinDeMiseAJour)
{
  AfficherEtPeindre();
  EXPECT_EQ(FControle->Rendus, 1);
  EXPECT_EQ(FControle->FinsMiseAJour, 1);
  EXPECT_EQ(FControle->Tampon().Width(), 120);
  EXPECT_EQ(FControle->Tampon().Height(), 80);
  // Painted again without a change, the control only copies its image.
  FFiche->Invalidate();
  Pomper(50);
  EXPECT_EQ(FControle->Rendus, 1);
  FControle->Invalidate();
  EXPECT_TRUE(AttendreQue([&] { return FControle->Rendus == 2; }));
}

TEST_F(DoubleTampon, RedimensionnementContinuRendUneFoisApresLaDerniereTaille)
{
  AfficherEtPeindre();
  THorlogeEssai LHorloge;
  FControle->Rendus = 0;
  // Sizes 30 ms apart never let the 100 ms delay run out.
  int64_t LDerniereTaille = 0;
  for (int i = 1; i <= 6; ++i) {
    FControle->SetWidth(120 + 10 * i);
    LDerniereTaille = LHorloge.Maintenant();
    LHorloge.Avancer(30);
    Application->ProcessMessages();
  }
  EXPECT_EQ(FControle->Rendus, 0);
  LHorloge.Avancer(69);
  Application->ProcessMessages();
  EXPECT_EQ(FControle->Rendus, 0) << "rendered before the delay after the last size";
  LHorloge.Avancer(2);
  Application->ProcessMessages();
  EXPECT_EQ(FControle->Rendus, 1);
  LHorloge.Avancer(1000);
  Application->ProcessMessages();
  EXPECT_EQ(FControle->Rendus, 1);
  EXPECT_GE(FControle->DernierRendu - LDerniereTaille, 100);
  EXPECT_EQ(FControle->Tampon().Width(), 180);
}

TEST_F(DoubleTampon, MiseAJourImbriqueeRepeintUneFoisALaFin)
{
  AfficherEtPeindre();
  FControle->Rendus = 0;
  FControle->FinsMiseAJour = 0;
  FControle->DebutMiseAJour();
  FControle->DebutMiseAJour();
  EXPECT_TRUE(FControle->EnMiseAJour());
  for (int i = 0; i < 3; ++i) {
    FControle->Invalidate();
    FControle->Repaint();
  }
  Pomper(50);
  EXPECT_EQ(FControle->Rendus, 0);
  FControle->FinMiseAJour();
  EXPECT_EQ(FControle->FinsMiseAJour, 0);
  EXPECT_EQ(FControle->Rendus, 0);
  FControle->FinMiseAJour();
  EXPECT_FALSE(FControle->EnMiseAJour());
  EXPECT_EQ(FControle->FinsMiseAJour, 1);
  EXPECT_TRUE(AttendreQue([&] { return FControle->Rendus == 1; }));
  Pomper(50);
  EXPECT_EQ(FControle->Rendus, 1);
  // An unmatched end neither fires nor goes below zero.
  FControle->FinMiseAJour();
  EXPECT_EQ(FControle->FinsMiseAJour, 1);
  EXPECT_FALSE(FControle->EnMiseAJour());
}

TEST_F(DoubleTampon, ControleJamaisPeintIgnoreLesInvalidations)
{
  // Inside a hidden panel the control is never painted, yet a plain control there still asks
  // the form for a repaint.
  auto* LPanneau = Ajouter<TCustomControl>(FFiche, Bounds(150, 10, 200, 100));
  LPanneau->SetVisible(false);
  FControle->SetParent(LPanneau);
  auto* LOrdinaire = Ajouter<TCustomControl>(LPanneau, Bounds(0, 90, 50, 10));
  FFiche->Show();
  ASSERT_TRUE(AttendreQue([&] { return !ZoneInvalide(FFiche); }));
  FControle->Invalidate();
  FControle->Repaint();
  FControle->Redessiner();
  EXPECT_FALSE(ZoneInvalide(FFiche));
  EXPECT_FALSE(FControle->EstPret());
  EXPECT_EQ(FControle->Rendus, 0);
  LOrdinaire->Invalidate();
  EXPECT_TRUE(ZoneInvalide(FFiche));
}

TEST_F(DoubleTampon, CanvasCourantDpiEtLissageSelonLaCible)
{
  TSurfaceEnregistrement LEnregistrement(200, 100);
  LEnregistrement.Canvas().Font().SetPixelsPerInch(300);
  TBitmap LAutreImage(50, 50);
  LAutreImage.Canvas().Font().SetPixelsPerInch(300);
  struct TCas
  {
    const char* Nom;
    TCanvas* Exterieur;
    bool Simple;
    bool Metafile;
    bool GdiPlus;
    int Pouce;
  } LCas[] = {
    {"image propre", nullptr, false, false, true, DPICourant()},
    {"image propre, dessin simple", nullptr, true, false, false, DPICourant()},
    {"enregistrement", &LEnregistrement.Canvas(), false, true, false, 300},
    {"autre image", &LAutreImage.Canvas(), false, false, true, DPICourant()},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    FControle->SetCanvasExterieur(c.Exterieur);
    FControle->SetDessinSimple(c.Simple);
    EXPECT_EQ(FControle->EstSurMetafile(), c.Metafile);
    EXPECT_EQ(&FControle->CanvasCourant(), c.Exterieur ? c.Exterieur : &const_cast<TBitmap&>(FControle->Tampon()).Canvas());
    const int LLargeurAvant = FControle->Tampon().Width();
    FControle->Rendu(140, 60);
    EXPECT_EQ(FControle->AvecGdiPlus, c.GdiPlus);
    EXPECT_EQ(FControle->Pouce, c.Pouce);
    EXPECT_EQ(FControle->Zone(), Rect(0, 0, 140, 60));
    // The image keeps its size when the drawing goes to a recording.
    EXPECT_EQ(FControle->Tampon().Width(), c.Metafile ? LLargeurAvant : 140);
    // Outside a rendering there is no anti-aliased surface.
    EXPECT_FALSE(FControle->UtiliserGdiPlus());
  }
  // Sizes are clamped, and the image is never empty.
  FControle->SetCanvasExterieur(nullptr);
  FControle->Rendu(-5, 0);
  EXPECT_EQ(FControle->Zone(), Rect(0, 0, 0, 0));
  EXPECT_EQ(FControle->Tampon().Width(), 1);
  EXPECT_EQ(FControle->Tampon().Height(), 1);
}

namespace
{
// The number of distinct colours in a row of the image, between two columns.
int CouleursDistinctes(const TBitmap& AImage, int Y, int X1, int X2)
{
  std::vector<TColor> v;
  for (int x = X1; x < X2; ++x)
    if (std::find(v.begin(), v.end(), AImage.CouleurPixel(x, Y)) == v.end())
      v.push_back(AImage.CouleurPixel(x, Y));
  return static_cast<int>(v.size());
}
}  // namespace

TEST_F(DoubleTampon, FormesLisseesOuNettesOpaciteEtHachure)
{
  FControle->SetColor(clWhite);
  FControle->Contenu = [](TVnDoubleBufferedCtrl& C, int, int) {
    TCanvas& c = C.CanvasCourant();
    c.Pen().SetColor(clBlack);
    c.Brush().SetColor(clRed);
    C.DessinerEllipse(Rect(0, 0, 40, 40), 0, HachureSolide);
    c.Brush().SetColor(clBlue);
    C.DessinerPolygone({{50, 0}, {90, 0}, {90, 40}, {50, 40}}, 4, 0, 0);
    c.Brush().SetColor(clRed);
    C.DessinerPolygone({{100, 0}, {140, 0}, {140, 40}, {100, 40}}, 4, 80, HachureSolide);
    c.Pen().SetColor(clLime);
    c.Brush().SetColor(clYellow);
    C.EncadrerRectangle(Rect(0, 50, 40, 70), clBlue);
    EXPECT_EQ(c.Pen().GetColor(), clLime);
    EXPECT_EQ(c.Brush().GetColor(), clYellow);
    EXPECT_EQ(c.Brush().GetStyle(), bsSolid);
  };
  FControle->Rendu(150, 80);
  const TBitmap& LImage = FControle->Tampon();
  // The smoothed ellipse's edge shows blended colours; the plain one only the three colours.
  const int LLisse = CouleursDistinctes(LImage, 10, 0, 20);
  EXPECT_GT(LLisse, 3);
  // Hatch 0 (horizontal lines) shows the pen's lines over the brush's colour: rows alternate.
  int LLignesNoires = 0, LLignesBleues = 0;
  for (int y = 4; y < 36; ++y) {
    LLignesNoires += LImage.CouleurPixel(70, y) == clBlack;
    LLignesBleues += LImage.CouleurPixel(70, y) == clBlue;
  }
  EXPECT_GE(LLignesNoires, 3);
  EXPECT_GT(LLignesBleues, LLignesNoires);
  EXPECT_EQ(CouleursDistinctes(LImage, 20, 55, 86), 1);
  // Alpha 80 lets the white show through: a pale red, neither white nor red.
  const TColor LTranslucide = LImage.CouleurPixel(120, 20);
  EXPECT_NE(LTranslucide, clRed);
  EXPECT_NE(LTranslucide, clWhite);
  EXPECT_EQ(LTranslucide & 0xFF, 0xFFu);
  EXPECT_EQ(LImage.CouleurPixel(0, 60), clBlue);
  EXPECT_EQ(LImage.CouleurPixel(20, 60), clWhite);

  FControle->SetDessinSimple(true);
  FControle->Rendu(150, 80);
  EXPECT_LE(CouleursDistinctes(FControle->Tampon(), 10, 0, 20), 3);
  // Plain drawing turns a translucent fill into a hatch, and the brush back to solid after.
  EXPECT_GE(CouleursDistinctes(FControle->Tampon(), 20, 105, 136), 2);
}

TEST_F(DoubleTampon, ControlesDessinesSourisCurseurEtBulles)
{
  int LDetruits = 0;
  auto* A = new TDrawControlEssai("A", &LDetruits);
  A->Visible = true;
  A->Limites = Bounds(10, 10, 20, 20);
  A->Hint = "bulle A";
  auto* B = new TDrawControlEssai("B", &LDetruits);
  B->Visible = true;
  B->Limites = Bounds(20, 20, 20, 20);  // under A where they overlap: A comes first
  B->Curseur = crIBeam;
  int LClics = 0;
  struct TCompteur
  {
    int* N;
    void Clic(TObject*) { ++*N; }
  } LCompteur{&LClics};
  B->SetOnClick(TNotifyEvent(&LCompteur, &TCompteur::Clic));
  FControle->AjouterControleDessine(A);
  FControle->AjouterControleDessine(B);
  FControle->AjouterControleDessine(A);
  EXPECT_EQ(FControle->NombreControlesDessines(), 2);
  FControle->SetCurseurPropre(crCross);
  AfficherEtPeindre();

  EXPECT_EQ(FControle->ControleDessineEn({25, 25}), A);
  EXPECT_EQ(FControle->ControleDessineEn({35, 35}), B);
  EXPECT_EQ(FControle->ControleDessineEn({5, 5}), nullptr);
  A->Enabled = false;
  EXPECT_EQ(FControle->ControleDessineEn({25, 25}), B);
  A->Enabled = true;

  FControle->MouseMove({}, 35, 35);
  EXPECT_EQ(FControle->ControleSurvole(), B);
  EXPECT_TRUE(B->Survole);
  EXPECT_EQ(FControle->GetCursor(), crIBeam);
  FControle->MouseMove({}, 2, 2);
  EXPECT_EQ(FControle->ControleSurvole(), nullptr);
  EXPECT_EQ(FControle->GetCursor(), crCross);

  // A press and a release on B click it; a release elsewhere does not.
  FControle->MouseDown(mbLeft, {}, 35, 35);
  EXPECT_EQ(B->DecalageHote, FControle->ClientToScreen({0, 0}));
  FControle->MouseUp(mbLeft, {}, 35, 35);
  EXPECT_EQ(LClics, 1);
  FControle->MouseDown(mbLeft, {}, 35, 35);
  FControle->MouseUp(mbLeft, {}, 2, 2);
  FControle->MouseDown(mbRight, {}, 35, 35);
  FControle->MouseUp(mbRight, {}, 35, 35);
  EXPECT_EQ(LClics, 1);

  THintInfo LBulle;
  LBulle.HintStr = "bulle du contrôle";
  LBulle.CursorPos = {15, 15};
  FControle->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LBulle));
  EXPECT_EQ(LBulle.HintStr, "bulle A");
  EXPECT_EQ(LBulle.ReshowTimeout, 200);
  LBulle.CursorPos = {2, 2};
  FControle->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LBulle));
  EXPECT_EQ(LBulle.HintStr, "");

  FControle->Free();
  FControle = nullptr;
  EXPECT_EQ(LDetruits, 2);
}

// The kinds themselves under the host: a press and a release toggle a check box, the button's
// cursor shows over it until it is disabled, and the hint of a truncated caption is the caption.
TEST_F(DoubleTampon, LesGenresDeControlesSuiventLeProtocoleDeLHote)
{
  TCanvas* c = &FControle->CanvasCourant();
  auto* LCase = Creer<TDrawCheckbox>(FControle, c, c, false, crHandPoint);
  LCase->SetCaption("Un libellé bien trop long pour la place");
  LCase->SetVisible(true);
  LCase->SetBounds(4, 4, 50, 0);
  auto* LBouton = Creer<TDrawButton>(FControle, c, c, false, crHandPoint);
  LBouton->DefinirTaille(16, 24);
  LBouton->SetVisible(true);
  LBouton->SetPosition({4, 40});
  int LClics = 0;
  struct TCompteur
  {
    int* N;
    void Clic(TObject*) { ++*N; }
  } LCompteur{&LClics};
  LCase->SetOnClick(TNotifyEvent(&LCompteur, &TCompteur::Clic));
  FControle->AjouterControleDessine(LCase);
  FControle->AjouterControleDessine(LBouton);
  FControle->SetCurseurPropre(crCross);
  AfficherEtPeindre();

  FControle->MouseDown(mbLeft, TShiftState{ssLeft}, 8, 8);
  FControle->MouseUp(mbLeft, TShiftState{ssLeft}, 8, 8);
  EXPECT_TRUE(LCase->EstCoche());
  EXPECT_FALSE(LCase->EstAppuye());
  EXPECT_EQ(LClics, 1);

  FControle->MouseMove({}, 10, 45);
  EXPECT_EQ(FControle->ControleSurvole(), LBouton);
  EXPECT_EQ(FControle->GetCursor(), crHandPoint);
  LBouton->SetEnabled(false);
  FControle->MouseMove({}, 11, 46);
  EXPECT_EQ(FControle->GetCursor(), crCross);

  THintInfo LBulle;
  LBulle.CursorPos = {8, 8};
  FControle->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&LBulle));
  EXPECT_EQ(LBulle.HintStr, "Un libellé bien trop long pour la place");
}
