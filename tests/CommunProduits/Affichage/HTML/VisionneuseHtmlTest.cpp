// The HTML viewer on the headless window back end: its zone and scroll bar with and without
// scrolling, sizing itself under constraints, appended text laid out once, the zoom steps and
// their captions, and the layout timer of a resize. The timers fall due by moving the queues'
// clock on.
#include "tests/Commun/FicheEssai.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"

#include <gtest/gtest.h>

#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
class TVisionneuseEssai : public TVnHTMLViewer
{
  VN_CLASSE(TVisionneuseEssai, TVnHTMLViewer)
public:
  explicit TVisionneuseEssai(TComponent* AOwner = nullptr) : TVnHTMLViewer(AOwner) {}
  using TVnCustomHTMLViewer::TimerActif;
  void MettreEnPage(bool AFinDeDocument) override
  {
    ++MisesEnPage;
    TVnHTMLViewer::MettreEnPage(AFinDeDocument);
  }
  void PostZoom(TVnCustomHTMLViewer*) { ++PostZooms; }
  // A key pressed on the focused viewer; gives what is left of the key.
  WPARAM Touche(WPARAM AKey, TShiftState AShift = {})
  {
    KeyDown(AKey, AShift);
    return AKey;
  }
  int MisesEnPage = 0;
  int PostZooms = 0;
};

std::string TexteLong(int ALignes)
{
  std::string L;
  for (int i = 0; i < ALignes; ++i)
    L += "<p>Ligne numéro " + std::to_string(i) + " du journal des sauvegardes</p>";
  return L;
}

class VisionneuseHtml : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(50, 50, 500, 400);
    FFiche->Show();
    Application->ProcessMessages();
  }
  TVisionneuseEssai* Nouvelle(TRect ALimites)
  {
    auto* v = Creer<TVisionneuseEssai>(FFiche);
    v->SetBoundsRect(ALimites);
    v->SetParent(FFiche);
    return v;
  }
  // The queues' clock moved on, and what fell due handled.
  void Attendre(int64_t AMillisecondes)
  {
    FHorloge.Avancer(AMillisecondes);
    Application->ProcessMessages();
  }
  THorlogeEssai FHorloge;
  const int Barre = GetSystemMetrics(SM_CXVSCROLL);
};
}  // namespace

TEST_F(VisionneuseHtml, ValeursParDefautEtMetriques)
{
  auto* v = Nouvelle(Rect(0, 0, 200, 100));
  EXPECT_FALSE(v->GetCompactMode());
  EXPECT_TRUE(v->GetEditable());
  EXPECT_TRUE(v->GetSelectText());
  EXPECT_EQ(v->GetCursorEdit(), crHandPoint);
  EXPECT_TRUE(v->GetHTMLFontSize());
  EXPECT_TRUE(v->GetAutoScroll());
  EXPECT_FALSE(v->GetRemoveScroll());
  EXPECT_TRUE(v->GetParentColor());
  EXPECT_TRUE(v->VertScrollBar().Tracking);
  for (int i = 1; i <= 6; ++i)
    EXPECT_FALSE(v->TimerActif(i)) << i;
  // the toolkit's metrics at 96 DPI, scaled
  EXPECT_EQ(GetSystemMetricsForDpi(SM_CXVSCROLL, 96), 17);
  EXPECT_EQ(GetSystemMetricsForDpi(SM_CYVTHUMB, 96), 17);
  EXPECT_EQ(GetSystemMetricsForDpi(SM_CXDOUBLECLK, 96), 4);
  EXPECT_EQ(GetSystemMetricsForDpi(SM_CYMENUCHECK, 96), 15);
  EXPECT_EQ(GetSystemMetricsForDpi(SM_CXVSCROLL, 144), 25);
  EXPECT_EQ(GetSystemMetricsForDpi(12345, 96), 0);
}

TEST_F(VisionneuseHtml, DefilementAutomatiqueOuRetire)
{
  auto* v = Nouvelle(Rect(0, 0, 200, 100));
  ASSERT_TRUE(v->ChargerHTML(TexteLong(30)));
  ASSERT_TRUE(v->VertScrollBar().Visible);
  const int E = v->VertScrollBar().Range;
  EXPECT_GT(E, 100);
  // the zone: as wide as the viewer less the bar, as tall as the document
  EXPECT_EQ(v->Zone().BoundsRect(), Rect(0, 0, 200 - Barre, E));
  EXPECT_EQ(v->GetHeight(), 100);

  auto* r = Nouvelle(Rect(0, 0, 200, 100));
  r->SetRemoveScroll(true);
  ASSERT_TRUE(r->ChargerHTML(TexteLong(30)));
  EXPECT_FALSE(r->VertScrollBar().Visible);
  EXPECT_EQ(r->VertScrollBar().Range, 0);
  // cut at the viewer's height, no room kept for a bar
  EXPECT_EQ(r->Zone().BoundsRect(), Rect(0, 0, 200, 100));

  // keys and wheel move the zone up, within the range; every key is consumed
  EXPECT_EQ(v->Touche(VK_END), 0u);
  EXPECT_EQ(v->GetVertPosition(), E - v->ClientHeight());
  EXPECT_EQ(v->Zone().GetTop(), -v->GetVertPosition());
  (void)v->Touche(VK_PRIOR);
  EXPECT_EQ(v->GetVertPosition(), E - 2 * v->ClientHeight());
  (void)v->Touche(VK_UP);
  EXPECT_EQ(v->GetVertPosition(), E - 2 * v->ClientHeight() - 10);
  (void)v->Touche(VK_HOME);
  EXPECT_EQ(v->GetVertPosition(), 0);
  EXPECT_TRUE(v->DoMouseWheel({}, -120, {}));
  EXPECT_GT(v->GetVertPosition(), 0);
  EXPECT_EQ(v->Zone().GetTop(), -v->GetVertPosition());
  for (int i = 0; i < 200; ++i)
    (void)v->DoMouseWheel({}, -120, {});
  EXPECT_EQ(v->GetVertPosition(), E - v->ClientHeight());
  EXPECT_FALSE(r->DoMouseWheel({}, -120, {})) << "no bar, no scroll";
}

TEST_F(VisionneuseHtml, ContraintesDeTaille)
{
  auto* v = Nouvelle(Rect(10, 10, 400, 50));
  v->SetContraintesTaille(300, 200);
  ASSERT_TRUE(v->ChargerHTML("Première ligne<br>Deuxième ligne"));
  v->SetContraintesTaille(0, 0);
  TypeDrawErrors LErreurs;
  TRect R = v->Document().Draw(v->Zone().CanvasDessin(), Rect(0, 0, 300 - Barre, 65535), {doCalcSize, doViewerMode}, LErreurs);
  EXPECT_LT(v->GetHeight(), 200);
  EXPECT_EQ(v->GetHeight(), R.Bottom);
  EXPECT_EQ(v->GetWidth(), R.Right + Barre);
  EXPECT_LT(v->GetWidth(), 300);
  EXPECT_FALSE(v->VertScrollBar().Visible);

  auto* l = Nouvelle(Rect(10, 10, 400, 50));
  l->SetContraintesTaille(300, 200);
  ASSERT_TRUE(l->ChargerHTML(TexteLong(40)));
  l->SetContraintesTaille(0, 0);
  EXPECT_EQ(l->GetHeight(), 200);
  EXPECT_TRUE(l->VertScrollBar().Visible);
}

TEST_F(VisionneuseHtml, DeuxAjoutsMisEnPageUneFoisEnBas)
{
  auto* v = Nouvelle(Rect(0, 0, 200, 100));
  ASSERT_TRUE(v->ChargerHTML(TexteLong(10)));
  const int LAvant = v->MisesEnPage;
  ASSERT_TRUE(v->AjouterHTML(TexteLong(10)));
  Attendre(20);
  ASSERT_TRUE(v->AjouterHTML(TexteLong(10)));
  EXPECT_TRUE(v->TimerActif(TVnCustomHTMLViewer::TimerAjout));
  EXPECT_EQ(v->MisesEnPage, LAvant);
  Attendre(60);
  EXPECT_EQ(v->MisesEnPage, LAvant + 1);
  EXPECT_FALSE(v->TimerActif(TVnCustomHTMLViewer::TimerAjout));
  ASSERT_TRUE(v->VertScrollBar().Visible);
  EXPECT_EQ(v->GetVertPosition(), v->VertScrollBar().Range - v->ClientHeight());
  EXPECT_EQ(v->Zone().GetTop(), -v->GetVertPosition());
  Attendre(100);
  EXPECT_EQ(v->MisesEnPage, LAvant + 1);
}

TEST_F(VisionneuseHtml, ZoomEtLegende)
{
  auto* v = Nouvelle(Rect(0, 0, 300, 200));
  v->OnPostZoom = TVnHTMLViewerNotifyEvent(v, &TVisionneuseEssai::PostZoom);
  ASSERT_TRUE(v->ChargerHTML("<p>Texte</p>"));
  struct
  {
    int Molette;  // negative: towards the user
    float Facteur;
    const char* Legende;
  } LCas[] = {{-120, 0.5f, "X 0,50"}, {-120, 0.25f, "X 0,25"}, {120, 0.5f, "X 0,50"}, {120, 1, "X 1"}, {120, 2, "X 2"}, {120, 4, "X 4"}};
  // 1 → 0.5 → 0.25 → 0.5 → 1 → 2 → ... the last step from 2 goes to 3
  LCas[5].Facteur = 3;
  LCas[5].Legende = "X 3";
  for (const auto& C : LCas) {
    EXPECT_TRUE(v->DoMouseWheel({ssCtrl}, C.Molette, {}));
    EXPECT_FLOAT_EQ(v->Document().ZoomFactor(), C.Facteur);
    EXPECT_EQ(v->LegendeZoom(), C.Legende);
    EXPECT_TRUE(v->TimerActif(TVnCustomHTMLViewer::TimerZoom));
  }
  // laid out again once the wheel stopped
  const int LAvant = v->MisesEnPage;
  EXPECT_EQ(v->PostZooms, 0);
  Attendre(600);
  EXPECT_EQ(v->PostZooms, 1);
  EXPECT_EQ(v->MisesEnPage, LAvant + 1);
  // Ctrl+0, on the main keys or the pad, goes back to 1 and lays out again
  for (WPARAM LZero : {WPARAM('0'), WPARAM(VK_NUMPAD0)}) {
    (void)v->DoMouseWheel({ssCtrl}, 120, {});
    const int n = v->MisesEnPage;
    EXPECT_EQ(v->Touche(LZero, {ssCtrl}), 0u);
    EXPECT_FLOAT_EQ(v->Document().ZoomFactor(), 1);
    EXPECT_EQ(v->MisesEnPage, n + 1);
  }
  // without scrolling, and without the debug option, Ctrl and the wheel do not zoom
  auto* r = Nouvelle(Rect(0, 0, 300, 200));
  r->SetRemoveScroll(true);
  ASSERT_TRUE(r->ChargerHTML("<p>Texte</p>"));
  (void)r->DoMouseWheel({ssCtrl}, 120, {});
  EXPECT_FLOAT_EQ(r->Document().ZoomFactor(), 1);
}

TEST_F(VisionneuseHtml, RedimensionnementEtTimerDeMiseEnPage)
{
  auto* v = Nouvelle(Rect(0, 0, 200, 100));
  v->SetBounds(0, 0, 250, 120);  // before any layout
  EXPECT_FALSE(v->TimerActif(TVnCustomHTMLViewer::TimerMiseEnPage));
  ASSERT_TRUE(v->ChargerHTML(TexteLong(20)));
  const int LAvant = v->MisesEnPage;
  v->SetBounds(0, 0, 260, 120);
  EXPECT_TRUE(v->TimerActif(TVnCustomHTMLViewer::TimerMiseEnPage));
  Attendre(60);
  EXPECT_EQ(v->MisesEnPage, LAvant + 1);
  EXPECT_FALSE(v->TimerActif(TVnCustomHTMLViewer::TimerMiseEnPage));
  EXPECT_EQ(v->Zone().GetWidth(), 260 - Barre);
  EXPECT_EQ(v->GetVertPosition(), 0);
}
