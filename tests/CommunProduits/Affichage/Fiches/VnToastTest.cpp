// Toasts headless: the operations of forms and panels with and without the component-service
// instanciators, the kinds, the placements inside the anchor's work area, the delay, the click
// that hides, and the lifetime of the toast window beside its owners.
#include "CommunProduits/Affichage/Fiches/VnToast.h"

#include <optional>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Fiches/InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "Plateforme/Fenetres/FenetresEssais.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
// Two monitors side by side: the second begins at x = 1280, where the first ends, and each work
// area stops at 984, 40 above the bottom of its screen. The tests below use that gap to tell a
// toast kept inside the work area from one merely kept on the screen.
constexpr TRect EcranPrincipal{0, 0, 1280, 1024};
constexpr TRect ZonePrincipale{0, 0, 1280, 984};
constexpr TRect EcranSecond{1280, 0, 2560, 1024};
constexpr TRect ZoneSeconde{1280, 0, 2560, 984};

// SetUp leaves the service unregistered, so each test calls Installer itself, or registers its own
// variant, when it wants real toasts.
class Toasts : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    DefinirMoniteursHeadless({{EcranPrincipal, ZonePrincipale, 96, true}, {EcranSecond, ZoneSeconde, 96, false}});
    Application->SetMainForm(FFiche);
    FFiche->SetBounds(50, 50, 300, 200);
    FFiche->Show();
    // The default anchor is 600 by 500 and lies wholly inside the first work area, so toasts
    // centred on it need no correction.
    FForme = NouvelleFiche(Rect(200, 150, 800, 650));
  }
  // The registration goes first, then the anchor, then what the base fixture holds. The single
  // monitor is put back last, so that later tests in the same process do not inherit the two
  // screens.
  void TearDown() override
  {
    FInscription.reset();
    // Null when the test has already freed the form itself.
    if (FForme)
      FForme->Free();
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
    DefinirMoniteursHeadless({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true}});
  }
  static TVnSkinForm* NouvelleFiche(const TRect& ALimites)
  {
    // The form is owned by Application, so it outlives the test unless somebody frees it: TearDown
    // does so for FForme, and a test does so for any other form it makes.
    auto* f = Creer<TVnSkinForm>(Application, TSansRessource{}, "Ancre", 1);
    f->SetSansBordure(true);
    f->SetBoundsRect(ALimites);
    f->Show();
    // Given a second time once the window is shown, because the expected positions are worked out
    // from these exact limits.
    f->SetBoundsRect(ALimites);
    return f;
  }
  // The registration lasts as long as the optional holds it. Calling emplace again would first
  // drop the previous one.
  void Installer() { FInscription.emplace(IPtr<IInstanciateursServicesComposants>(Creer<TInstanciateursServicesComposants>())); }
  // Gives null for a null toast or for another implementation of IToast, which is why callers
  // assert the result before they use it.
  static TVnToastForm* FormeDe(IToast* AToast) { return dynamic_cast<TVnToastForm*>(AToast); }
  static TRect EcranDe(TControl* AControle)
  {
    // Starts from the client origin in screen coordinates, since toast positions are compared on
    // the screen and not within the parent.
    const TPoint p = AControle->ClientToScreen({0, 0});
    return Bounds(p.X, p.Y, AControle->ClientWidth(), AControle->ClientHeight());
  }
  void Avancer(int64_t AMs)
  {
    // The clock moves first and the messages are pumped after it, so a delay that has just run out
    // takes effect before Avancer returns.
    FHorloge.Avancer(AMs);
    Application->ProcessMessages();
  }

  THorlogeEssai FHorloge;

  // A test that frees this form must set it back to null, or TearDown frees it twice.
  TVnSkinForm* FForme = nullptr;
  std::optional<TInscriptionService<IInstanciateursServicesComposants>> FInscription;
};
}  // namespace

TEST_F(Toasts, SansInstanciateursRienNeSeFait)
{
  auto* LPanneau = Creer<TVnSkinPanel>(FForme);
  LPanneau->SetParent(FForme);
  // Counted after the panel and the forms exist, so any increase can only come from a toast
  // window.
  const int LFiches = Screen->FormCount();
  FForme->AfficherToast(GenreToastSucces, "Enregistré", PlacementToastCentre);
  // The 500 ms are never run down here: the toast must be absent because it was not made, not
  // because it expired.
  FForme->AfficherToastPendant(GenreToastAlerte, "Erreur", PlacementToastCoinBasDroit, 500);
  FForme->MasquerToast();
  LPanneau->AfficherToast(GenreToastSucces, "Enregistré", PlacementToastCentre);
  LPanneau->AfficherToastPendant(GenreToastSucces, "Enregistré", PlacementToastCentre, 500);
  LPanneau->AfficherToastDansZone(GenreToastInformation, "Onglet", Bounds(400, 300, 10, 10), 500);
  LPanneau->MasquerToast();
  EXPECT_FALSE(FForme->ToastVisible());
  EXPECT_FALSE(LPanneau->ToastVisible());
  EXPECT_EQ(FForme->Toast(), nullptr);
  EXPECT_EQ(LPanneau->Toast(), nullptr);
  EXPECT_EQ(Screen->FormCount(), LFiches) << "no toast window was made";
  // Instanciators without a toast factory: the same.
  struct TSansToast : TInstanciateursServicesComposants
  {
    // The service is present but hands out no factory, a different path from having no service at
    // all.
    IPtr<IInstanciateurToast> InstanciateurToast() override { return nullptr; }
  };
  FInscription.emplace(IPtr<IInstanciateursServicesComposants>(Creer<TSansToast>()));
  FForme->AfficherToast(GenreToastSucces, "Enregistré", PlacementToastCentre);
  EXPECT_FALSE(FForme->ToastVisible());
  EXPECT_EQ(Screen->FormCount(), LFiches);
}

TEST_F(Toasts, GenresGlyphesEtCouleurs)
{
  struct TCas
  {
    uint8_t Genre;
    TypeCodeChar Glyphe;
    TColor Couleur;
  };
  const TCas LCas[] = {
    {0, 0xF00C, TColor(0x345700)},
    {1, 0xE931, TColor(0xA85900)},
    {2, 0xF12A, TColor(0xB40091)},
    {3, 0xF071, TColor(0x0000B5)},
  };
  Installer();
  // All four kinds pass through the same form without hiding in between, so each round also checks
  // that the text, colour and glyph of the previous kind are replaced.
  for (const TCas& c : LCas) {
    SCOPED_TRACE(int(c.Genre));
    FForme->AfficherToast(c.Genre, "Texte " + std::to_string(c.Genre), PlacementToastCentre);
    TVnToastForm* t = FormeDe(FForme->Toast());
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(FForme->ToastVisible());
    EXPECT_EQ(t->GetShowCaption(), "Texte " + std::to_string(c.Genre));
    EXPECT_EQ(t->CouleurGenre(), c.Couleur);
    EXPECT_EQ(t->GetColor(), clWhite);
    EXPECT_EQ(t->GlyvoFontImage()->GetColor(), c.Couleur);
    EXPECT_EQ(t->GlyvoFontImage()->GetInfoChar().FCodeChar, c.Glyphe);
    EXPECT_EQ(t->GlyvoFontImage()->GetInfoChar().FontColor, clWhite);
    EXPECT_EQ(t->GlyvoFontImage()->GetInfoChar().FRatio, rNormal);
    EXPECT_TRUE(t->GetSansBordure());
    EXPECT_EQ(t->GetHeight(), HauteurToast) << "the designed height, under the forms' minimum of 100";
    EXPECT_EQ(t->GetOwner(), FForme);
    EXPECT_EQ(t->Ancre(), FForme);
  }
  // Taken before hiding, to show that MasquerToast keeps the window for the next call instead of
  // destroying it.
  IToast* LPremier = FForme->Toast();
  FForme->MasquerToast();
  EXPECT_FALSE(FForme->ToastVisible());
  FForme->AfficherToast(GenreToastSucces, "Encore", PlacementToastCentre);
  EXPECT_EQ(FForme->Toast(), LPremier) << "the same toast is shown again";
}

TEST_F(Toasts, PlacementsSurLAncre)
{
  Installer();
  auto* LPanneau = Creer<TVnSkinPanel>(FForme);
  LPanneau->SetBounds(40, 60, 400, 300);
  LPanneau->SetParent(FForme);
  // Read back from the panel on the screen, so the expected points do not depend on where the form
  // puts its client area.
  const TRect r = EcranDe(LPanneau);
  // The side and bottom margins count twice: in the corner placement the toast ends 2 * 17 = 34
  // before the panel's right and bottom edges.
  const int W = LargeurToast, H = HauteurToast, S = 17, B = 17;
  struct TCas
  {
    uint8_t Placement;
    TPoint Attendu;
  };
  // The panel is 400 by 300, so its centre is r.Left + 200, r.Top + 150. Below the control, the
  // toast keeps the corner's x but starts exactly at r.Bottom. The unknown placement 7 must fall
  // back to the bottom right corner.
  const TCas LCas[] = {
    {PlacementToastCentre, {r.Left + 200 - W / 2, r.Top + 150 - H / 2}},
    {PlacementToastCoinBasDroit, {r.Right - W - 2 * S, r.Bottom - H - 2 * B}},
    {PlacementToastSousLeControle, {r.Right - W - 2 * S, r.Bottom}},
    {7, {r.Right - W - 2 * S, r.Bottom - H - 2 * B}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(int(c.Placement));
    LPanneau->AfficherToast(GenreToastInformation, "Calcul", c.Placement);
    TVnToastForm* t = FormeDe(LPanneau->Toast());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetOwner(), FForme) << "a panel's toast belongs to the panel's form";
    EXPECT_EQ(t->Ancre(), LPanneau);
    EXPECT_EQ(TPoint(t->GetLeft(), t->GetTop()), c.Attendu);
  }
}

TEST_F(Toasts, RectangleEtZoneDeTravailDeLAncre)
{
  Installer();
  // The last placement: the rectangle's corner, moved inside the work area.
  FForme->AfficherToast(GenreToastSucces, "Ici", PlacementToastCentre);
  // The toast exists only after a first display, and the rectangle is then given through its own
  // interface.
  IToast* t = FForme->Toast();
  t->DefinirRectangle(Bounds(300, 250, 10, 10));
  t->Afficher(GenreToastSucces, "Ici", PlacementToastRectangle);
  EXPECT_EQ(TPoint(FormeDe(t)->GetLeft(), FormeDe(t)->GetTop()), TPoint(300, 250));
  // From (1250, 970) only 30 by 14 remain in the work area, so the toast is pushed back until its
  // right edge is at 1280 and its bottom at 984, not at the screen's 1024.
  t->DefinirRectangle(Bounds(1250, 970, 10, 10));
  t->Afficher(GenreToastSucces, "Coin", PlacementToastRectangle);
  EXPECT_EQ(TPoint(FormeDe(t)->GetLeft(), FormeDe(t)->GetTop()), TPoint(1280 - LargeurToast, 984 - HauteurToast));

  // An anchor across the right edge of the screen (the second monitor's): the toast comes back
  // inside, on the anchor's monitor, though the form in front is on the first one.
  TVnSkinForm* LBord = NouvelleFiche(Rect(2300, 400, 2700, 700));
  FForme->Show();
  LBord->AfficherToast(GenreToastAlerte, "Bord", PlacementToastCentre);
  TVnToastForm* b = FormeDe(LBord->Toast());
  ASSERT_NE(b, nullptr);
  // PointDemande keeps the position before correction, so the calculation and the move inside the
  // work area are checked separately.
  EXPECT_EQ(b->PointDemande().X, 2500 - LargeurToast / 2) << "centred on the anchor, off the screen";
  EXPECT_EQ(b->GetLeft(), 2560 - LargeurToast);
  EXPECT_EQ(b->GetTop(), 550 - HauteurToast / 2);
  LBord->Free();

  // Below an anchor at the bottom of the first monitor: up into its work area.
  TVnSkinForm* LBas = NouvelleFiche(Rect(100, 900, 500, 1100));
  LBas->AfficherToast(GenreToastAlerte, "Bas", PlacementToastSousLeControle);
  TVnToastForm* s = FormeDe(LBas->Toast());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->PointDemande(), TPoint(500 - LargeurToast - 2 * 17, 1100));
  EXPECT_EQ(TPoint(s->GetLeft(), s->GetTop()), TPoint(500 - LargeurToast - 2 * 17, 984 - HauteurToast));
  LBas->Free();
}

TEST_F(Toasts, DelaiRelanceEtClic)
{
  Installer();
  FForme->AfficherToastPendant(GenreToastInformation, "Attente", PlacementToastCentre, 1000);
  Avancer(600);
  EXPECT_TRUE(FForme->ToastVisible());
  // The same call 600 ms later. At 1200 ms in all the first delay would have ended, but only 600
  // have passed since this one; 500 more make 1100 and hide the toast.
  FForme->AfficherToastPendant(GenreToastInformation, "Attente", PlacementToastCentre, 1000);
  Avancer(600);
  EXPECT_TRUE(FForme->ToastVisible()) << "the second call restarted the delay";
  Avancer(500);
  EXPECT_FALSE(FForme->ToastVisible());

  // A click anywhere on the toast hides it; the delay that follows finds it hidden.
  FForme->AfficherToastPendant(GenreToastSucces, "Cliquez", PlacementToastCentre, 1000);
  TVnToastForm* t = FormeDe(FForme->Toast());
  ASSERT_NE(t, nullptr);
  // One point near each end of the toast. Both are converted before the first click, while the
  // toast is still displayed.
  for (TPoint p : {t->ClientToScreen({t->GetWidth() - 10, 10}), t->ClientToScreen({10, 10})}) {
    // The previous click hid the window, so it is shown again for each point, and the messages are
    // pumped before the mouse is injected.
    t->Show();
    Application->ProcessMessages();
    InjecterSouris(WM_LBUTTONDOWN, p, MK_LBUTTON);
    InjecterSouris(WM_LBUTTONUP, p);
    Application->ProcessMessages();
    EXPECT_FALSE(t->EstVisible());
  }
  Avancer(1100);
  EXPECT_FALSE(FForme->ToastVisible());

  // The toast's own delay.
  t->AfficherPendant(GenreToastSucces, "Seul", PlacementToastCentre, 300);
  Avancer(200);
  EXPECT_TRUE(t->EstVisible());
  Avancer(200);
  EXPECT_FALSE(t->EstVisible());
}

TEST_F(Toasts, PanneauZoneEtDelai)
{
  Installer();
  auto* LPanneau = Creer<TVnSkinPanel>(FForme);
  LPanneau->SetBounds(0, 0, 300, 200);
  LPanneau->SetParent(FForme);
  // The zone is in screen coordinates: its corner (420, 330) becomes the toast's position,
  // wherever the panel is.
  LPanneau->AfficherToastDansZone(GenreToastInformation, "L'onglet précédent a été masqué", Bounds(420, 330, 1, 1), 5000);
  TVnToastForm* t = FormeDe(LPanneau->Toast());
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(LPanneau->ToastVisible());
  EXPECT_EQ(TPoint(t->GetLeft(), t->GetTop()), TPoint(420, 330));
  Avancer(4900);
  EXPECT_TRUE(LPanneau->ToastVisible());
  Avancer(200);
  EXPECT_FALSE(LPanneau->ToastVisible());
  LPanneau->AfficherToastPendant(GenreToastSucces, "Court", PlacementToastCentre, 100);
  // The clock has not moved since the display, so the toast is hidden by this call and not by its
  // 100 ms delay.
  LPanneau->MasquerToast();
  EXPECT_FALSE(LPanneau->ToastVisible());
}

TEST_F(Toasts, DureeDeVieDesFenetresDeToast)
{
  Installer();
  // Toast windows count among the screen's forms, so the comparisons with this number show when
  // one is created or freed.
  const int LAvant = Screen->FormCount();
  // The panel goes first: its toast goes with its reference.
  auto* LPanneau = Creer<TVnSkinPanel>(FForme);
  LPanneau->SetParent(FForme);
  LPanneau->AfficherToast(GenreToastSucces, "Panneau", PlacementToastCentre);
  EXPECT_EQ(Screen->FormCount(), LAvant + 1);
  LPanneau->Free();
  EXPECT_EQ(Screen->FormCount(), LAvant);
  // The form goes with the toasts of its own and of its panel (the panel's toast is freed by the
  // form before the panel, which must let go of it without releasing it).
  auto* LPanneau2 = Creer<TVnSkinPanel>(FForme);
  LPanneau2->SetParent(FForme);
  LPanneau2->AfficherToast(GenreToastSucces, "Panneau", PlacementToastCentre);
  FForme->AfficherToast(GenreToastSucces, "Fiche", PlacementToastCentre);
  EXPECT_EQ(Screen->FormCount(), LAvant + 2);
  // One Free removes three windows, the form and both toasts: from LAvant + 2 down to LAvant - 1.
  FForme->Free();
  FForme = nullptr;
  EXPECT_EQ(Screen->FormCount(), LAvant - 1);
  // A toast handed out and kept: freed by its last reference.
  IPtr<IToast> LToast = IPtr<IInstanciateurToast>(Creer<TInstanciateurToast>())->CreerToast(FFiche);
  ASSERT_TRUE(LToast);
  EXPECT_EQ(Screen->FormCount(), LAvant);
  {
    IPtr<IToast> LCopie = LToast;
    // The copy still holds the toast, so the count falls only when the block ends.
    LToast = nullptr;
    EXPECT_EQ(Screen->FormCount(), LAvant);
  }
  EXPECT_EQ(Screen->FormCount(), LAvant - 1);
  EXPECT_EQ(IPtr<IInstanciateurToast>(Creer<TInstanciateurToast>())->CreerToast(nullptr), nullptr);
  // Owned by FFiche but given no parent: ownership alone is not enough to find a form for the
  // toast.
  auto* LOrphelin = Creer<TVnSkinPanel>(FFiche);
  EXPECT_EQ(IPtr<IInstanciateurToast>(Creer<TInstanciateurToast>())->CreerToast(LOrphelin), nullptr) << "a control on no form";
  LOrphelin->Free();
}
