// Screenshot comparison of a window drawn by the SDL back end under a real X server (Xvfb in
// the test run), against a reference PNG kept in tests/References/.
//
//   TEST(MaFicheCaptureDeathTest, Apparence)
//   {
//     VN_COMPARER_CAPTURE("Fiches/MaFiche", [] () -> HWND {
//         auto* f = Creer<TMaFiche>(Application);
//         f->Show();
//         return f->Handle(); },
//       TToleranceCapture{24, 0.002});
//   }
//
// The preparation runs in a child process started afresh (gtest's "threadsafe" death-test
// style: the child runs the program's module start-up and then this test alone), because the
// display drivers SDL loads keep allocations the leak check would blame on the test, and so that
// no state of earlier tests reaches the drawing. The child initialises the SDL back end, runs the
// preparation, pumps messages until nothing has come for a while (deferred resizes, timers and
// paints have settled), paints what is still invalid and reads the window's back buffer.
//
// Two pixels differ when one of their four channels differs by more than EcartParCanal (0–255);
// the capture fails when more than PartDifferenteMax of the pixels differ, or when the sizes
// differ. On a failure the capture and an image of the differences (differing pixels red over a
// faded copy of the reference) are written to captures/ under the test's working directory, and
// their paths are printed. VN_MAJ_REFERENCES=1 writes the capture as the reference instead where
// it does not match (or there is none), with a picture of the old reference, the new one and
// their differences side by side in captures/revue/ (scripts/revue-captures.sh runs the
// regeneration and lists them): a changed reference is committed only once that picture was
// looked at. Without DISPLAY the test is skipped.
//
// References are drawn with the fonts that scripts/installer-dependances.sh installs, at 96 DPI,
// in the light theme unless the preparation switches it.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"

struct TToleranceCapture
{
  int EcartParCanal = 24;
  double PartDifferenteMax = 0.002;
};

namespace vn_tests_captures
{
// Exit codes of the child; 0 alone is success.
enum : int { ccIdentique = 0, ccDifferente = 1, ccSansReference = 2, ccSansSDL = 3, ccSansFenetre = 4, ccEcritureImpossible = 5 };

struct TResultatComparaison
{
  bool MemeTaille = false;
  long PixelsDifferents = 0;
  long PixelsTotal = 0;
  bool Acceptable(const TToleranceCapture& ATolerance) const
  {
    return MemeTaille && PixelsDifferents <= static_cast<long>(ATolerance.PartDifferenteMax * static_cast<double>(PixelsTotal));
  }
};

inline uint32_t PixelDe(cairo_surface_t* ASurface, int AX, int AY)
{
  const unsigned char* LDonnees = cairo_image_surface_get_data(ASurface);
  const int LPas = cairo_image_surface_get_stride(ASurface);
  return reinterpret_cast<const uint32_t*>(LDonnees + static_cast<ptrdiff_t>(AY) * LPas)[AX];
}

inline bool PixelsProches(uint32_t A, uint32_t B, int AEcart)
{
  for (int LDecalage = 0; LDecalage < 32; LDecalage += 8) {
    const int a = static_cast<int>((A >> LDecalage) & 0xFF);
    const int b = static_cast<int>((B >> LDecalage) & 0xFF);
    if (std::abs(a - b) > AEcart)
      return false;
  }
  return true;
}

// Compares two ARGB32 / RGB24 image surfaces; with ADifferences non-nil (a surface of the same
// size), draws there the differing pixels in red over a faded copy of AReference.
inline TResultatComparaison ComparerImages(cairo_surface_t* ACapture, cairo_surface_t* AReference, int AEcartParCanal,
                                           cairo_surface_t* ADifferences = nullptr)
{
  TResultatComparaison LRes;
  cairo_surface_flush(ACapture);
  cairo_surface_flush(AReference);
  const int w = cairo_image_surface_get_width(ACapture), h = cairo_image_surface_get_height(ACapture);
  LRes.PixelsTotal = static_cast<long>(w) * h;
  LRes.MemeTaille = w == cairo_image_surface_get_width(AReference) && h == cairo_image_surface_get_height(AReference);
  if (!LRes.MemeTaille)
    return LRes;
  // An RGB24 surface leaves its alpha byte undefined: compare it as opaque.
  const uint32_t LMasqueC = cairo_image_surface_get_format(ACapture) == CAIRO_FORMAT_RGB24 ? 0xFF000000u : 0;
  const uint32_t LMasqueR = cairo_image_surface_get_format(AReference) == CAIRO_FORMAT_RGB24 ? 0xFF000000u : 0;
  unsigned char* LDiff = ADifferences ? cairo_image_surface_get_data(ADifferences) : nullptr;
  const int LPasDiff = ADifferences ? cairo_image_surface_get_stride(ADifferences) : 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t c = PixelDe(ACapture, x, y) | LMasqueC, r = PixelDe(AReference, x, y) | LMasqueR;
      const bool LProches = PixelsProches(c, r, AEcartParCanal);
      if (!LProches)
        ++LRes.PixelsDifferents;
      if (LDiff) {
        uint32_t& d = reinterpret_cast<uint32_t*>(LDiff + static_cast<ptrdiff_t>(y) * LPasDiff)[x];
        if (!LProches)
          d = 0xFFFF0000u;
        else {
          // A quarter of the reference's luminance over white.
          const uint32_t LGris = (((r >> 16) & 0xFF) * 3 + ((r >> 8) & 0xFF) * 6 + (r & 0xFF)) / 10;
          const uint32_t v = 192 + LGris / 4;
          d = 0xFF000000u | (v << 16) | (v << 8) | v;
        }
      }
    }
  if (ADifferences)
    cairo_surface_mark_dirty(ADifferences);
  return LRes;
}

inline std::filesystem::path CheminReference(const std::string& ANom)
{
  // CTest gives the checkout's root; a program started by hand lies in build/<preset>/tests/.
  const char* LSources = std::getenv("VN_SOURCES");
  std::error_code e;
  std::filesystem::path LRacine = LSources
    ? std::filesystem::path(LSources)
    : std::filesystem::canonical("/proc/self/exe", e).parent_path().parent_path().parent_path().parent_path();
  return LRacine / "tests" / "References" / (ANom + ".png");
}

inline std::filesystem::path CheminSortie(const std::string& ANom, const char* ASuffixe)
{
  return std::filesystem::current_path() / "captures" / (ANom + ASuffixe);
}

inline bool EcrirePNG(cairo_surface_t* ASurface, const std::filesystem::path& AChemin)
{
  std::error_code e;
  std::filesystem::create_directories(AChemin.parent_path(), e);
  return cairo_surface_write_to_png(ASurface, AChemin.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Handles messages until none has come for AQuiet ms (at most AMax ms in all).
inline void PomperJusquAuCalme(int AQuiet = 150, int AMax = 3000)
{
  for (int LTotal = 0; LTotal < AMax; LTotal += AQuiet) {
    Application->ProcessMessages();
    if (!AttendreMessage(AQuiet))
      break;
  }
  Application->ProcessMessages();
}

// ---- Review of the references a regeneration changes ----------------------------------------

// A copy of the top left AW x AH of AImage (ARGB32; what lies outside AImage stays transparent).
inline cairo_surface_t* CopieCoin(cairo_surface_t* AImage, int AW, int AH)
{
  cairo_surface_t* LCopie = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, AW, AH);
  cairo_t* cr = cairo_create(LCopie);
  cairo_set_source_surface(cr, AImage, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  return LCopie;
}

// The differences of two images as ComparerImages draws them, over the larger of their sizes:
// what only one of them covers is red too.
inline cairo_surface_t* ImageDifferencesRevue(cairo_surface_t* AAncienne, cairo_surface_t* ANouvelle, int AEcartParCanal)
{
  const int wa = cairo_image_surface_get_width(AAncienne), ha = cairo_image_surface_get_height(AAncienne);
  const int wn = cairo_image_surface_get_width(ANouvelle), hn = cairo_image_surface_get_height(ANouvelle);
  const int w = wa > wn ? wa : wn, h = ha > hn ? ha : hn;
  const int wc = wa < wn ? wa : wn, hc = ha < hn ? ha : hn;
  cairo_surface_t* LCommuneA = CopieCoin(AAncienne, wc, hc);
  cairo_surface_t* LCommuneN = CopieCoin(ANouvelle, wc, hc);
  cairo_surface_t* LDiffCommune = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, wc, hc);
  (void)ComparerImages(LCommuneN, LCommuneA, AEcartParCanal, LDiffCommune);
  cairo_surface_t* LDiff = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(LDiff);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, LDiffCommune, 0, 0);
  cairo_rectangle(cr, 0, 0, wc, hc);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(LDiffCommune);
  cairo_surface_destroy(LCommuneN);
  cairo_surface_destroy(LCommuneA);
  return LDiff;
}

// One picture to look at before committing a changed reference: the old reference, the new
// capture and their differences side by side on grey, each under its caption. Without an old
// reference (a new one), the capture alone.
inline cairo_surface_t* ImageRevue(cairo_surface_t* AAncienne, cairo_surface_t* ANouvelle, int AEcartParCanal)
{
  constexpr int LMarge = 8, LLegende = 20;
  cairo_surface_t* LDiff = AAncienne ? ImageDifferencesRevue(AAncienne, ANouvelle, AEcartParCanal) : nullptr;
  struct TPanneau
  {
    const char* Legende;
    cairo_surface_t* Image;
  };
  std::vector<TPanneau> LPanneaux;
  if (AAncienne)
    LPanneaux = {{"avant", AAncienne}, {"après", ANouvelle}, {"différences", LDiff}};
  else
    LPanneaux = {{"nouvelle référence", ANouvelle}};
  int w = LMarge, h = 0;
  for (const TPanneau& p : LPanneaux) {
    w += cairo_image_surface_get_width(p.Image) + LMarge;
    h = h > cairo_image_surface_get_height(p.Image) ? h : cairo_image_surface_get_height(p.Image);
  }
  h += LLegende + 2 * LMarge;
  cairo_surface_t* LRevue = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(LRevue);
  cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 13);
  int x = LMarge;
  for (const TPanneau& p : LPanneaux) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, x, LMarge + 13);
    cairo_show_text(cr, p.Legende);
    cairo_set_source_surface(cr, p.Image, x, LMarge + LLegende);
    cairo_paint(cr);
    x += cairo_image_surface_get_width(p.Image) + LMarge;
  }
  cairo_destroy(cr);
  if (LDiff)
    cairo_surface_destroy(LDiff);
  return LRevue;
}

inline std::filesystem::path CheminRevue(const std::string& ANom)
{
  return std::filesystem::current_path() / "captures" / "revue" / (ANom + ".png");
}

// VN_MAJ_REFERENCES=1: a capture that matches its reference within the tolerance leaves it as it
// is; otherwise the capture becomes the reference and its review picture goes to captures/revue/
// (scripts/revue-captures.sh lists them). Never returns.
[[noreturn]] inline void MettreAJourReference(const std::string& ANom, cairo_surface_t* ACapture, const TToleranceCapture& ATolerance)
{
  const std::filesystem::path LReference = CheminReference(ANom);
  cairo_surface_t* LAncienne = cairo_image_surface_create_from_png(LReference.c_str());
  if (cairo_surface_status(LAncienne) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(LAncienne);
    LAncienne = nullptr;
  }
  if (LAncienne && ComparerImages(ACapture, LAncienne, ATolerance.EcartParCanal).Acceptable(ATolerance))
    _exit(ccIdentique);
  cairo_surface_t* LRevue = ImageRevue(LAncienne, ACapture, ATolerance.EcartParCanal);
  const std::filesystem::path LCheminRevue = CheminRevue(ANom);
  if (!EcrirePNG(LRevue, LCheminRevue) || !EcrirePNG(ACapture, LReference)) {
    std::fprintf(stderr, "capture %s : impossible d'écrire %s ou %s\n", ANom.c_str(), LCheminRevue.c_str(), LReference.c_str());
    _exit(ccEcritureImpossible);
  }
  std::fprintf(stderr, "capture %s : référence %s dans %s ; à regarder avant de la valider : %s\n", ANom.c_str(),
               LAncienne ? "changée" : "nouvelle", LReference.c_str(), LCheminRevue.c_str());
  _exit(ccIdentique);
}

[[noreturn]] inline void TerminerCaptureDansEnfant(const std::string& ANom, HWND AFenetre, const TToleranceCapture& ATolerance);

// The child's work: never returns.
[[noreturn]] inline void CapturerDansEnfant(const std::string& ANom, const std::function<HWND()>& APreparer,
                                            const TToleranceCapture& ATolerance)
{
  if (InitialiserFenetres(bfSDL) != bfSDL) {
    std::fprintf(stderr, "capture %s : le pilote d'affichage SDL n'a pas démarré\n", ANom.c_str());
    _exit(ccSansSDL);
  }
  const std::vector<TMoniteur> LMoniteurs = Moniteurs();
  if (LMoniteurs.empty() || LMoniteurs.front().DPI != 96) {
    std::fprintf(stderr, "capture %s : l'écran est à %d DPI, les références sont faites à 96 DPI\n", ANom.c_str(),
                 LMoniteurs.empty() ? 0 : LMoniteurs.front().DPI);
    _exit(ccSansSDL);
  }
  HWND LFenetre = APreparer();
  if (!LFenetre) {
    std::fprintf(stderr, "capture %s : la préparation n'a rendu aucune fenêtre\n", ANom.c_str());
    _exit(ccSansFenetre);
  }
  TerminerCaptureDansEnfant(ANom, LFenetre, ATolerance);
}

// The rest of the child's work once the window is prepared. A preparation that runs a modal loop
// (an in-place entry, a menu) calls it from inside that loop, from the application's idle step:
// the capture then shows the modal state, and the process ends there.
[[noreturn]] inline void TerminerCaptureDansEnfant(const std::string& ANom, HWND AFenetre, const TToleranceCapture& ATolerance)
{
  HWND LFenetre = AFenetre;
  PomperJusquAuCalme();
  UpdateWindow(LFenetre);
  cairo_surface_t* LCapture = TamponFenetre(LFenetre);
  if (!LCapture) {
    std::fprintf(stderr, "capture %s : la fenêtre n'a pas de tampon\n", ANom.c_str());
    _exit(ccSansFenetre);
  }
  const std::filesystem::path LReference = CheminReference(ANom);
  const char* LMaj = std::getenv("VN_MAJ_REFERENCES");
  if (LMaj && std::string(LMaj) == "1")
    MettreAJourReference(ANom, LCapture, ATolerance);
  cairo_surface_t* LAttendue = cairo_image_surface_create_from_png(LReference.c_str());
  if (cairo_surface_status(LAttendue) != CAIRO_STATUS_SUCCESS) {
    const auto LSortie = CheminSortie(ANom, ".png");
    (void)EcrirePNG(LCapture, LSortie);
    std::fprintf(stderr, "capture %s : référence absente %s (capture dans %s ; VN_MAJ_REFERENCES=1 l'écrit)\n", ANom.c_str(),
                 LReference.c_str(), LSortie.c_str());
    _exit(ccSansReference);
  }
  cairo_surface_t* LDifferences =
    cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(LCapture), cairo_image_surface_get_height(LCapture));
  const bool LMemeTaille = cairo_image_surface_get_width(LCapture) == cairo_image_surface_get_width(LAttendue) &&
    cairo_image_surface_get_height(LCapture) == cairo_image_surface_get_height(LAttendue);
  const TResultatComparaison r = ComparerImages(LCapture, LAttendue, ATolerance.EcartParCanal, LMemeTaille ? LDifferences : nullptr);
  if (r.Acceptable(ATolerance))
    _exit(ccIdentique);
  const auto LSortie = CheminSortie(ANom, ".png");
  const auto LSortieDiff = CheminSortie(ANom, ".differences.png");
  (void)EcrirePNG(LCapture, LSortie);
  if (LMemeTaille)
    (void)EcrirePNG(LDifferences, LSortieDiff);
  if (!r.MemeTaille)
    std::fprintf(stderr, "capture %s : taille %dx%d au lieu de %dx%d (capture dans %s)\n", ANom.c_str(),
                 cairo_image_surface_get_width(LCapture), cairo_image_surface_get_height(LCapture),
                 cairo_image_surface_get_width(LAttendue), cairo_image_surface_get_height(LAttendue), LSortie.c_str());
  else
    std::fprintf(stderr, "capture %s : %ld pixels sur %ld diffèrent (au plus %.4f %% admis) ; capture %s, différences %s\n", ANom.c_str(),
                 r.PixelsDifferents, r.PixelsTotal, ATolerance.PartDifferenteMax * 100, LSortie.c_str(), LSortieDiff.c_str());
  _exit(ccDifferente);
}

// ---- Checks on the pixels of a window as drawn ----------------------------------------------

// The rectangle of a control's client area in its window's back buffer.
inline TRect RectDansTampon(HWND AFenetre, TControl* AControle, const TRect& AClient)
{
  const TPoint LFiche = ClientToScreen(AFenetre, TPoint{0, 0});
  const TPoint LEcran = AControle->ClientToScreen(TPoint{AClient.Left, AClient.Top});
  const int x = LEcran.X - LFiche.X, y = LEcran.Y - LFiche.Y;
  return TRect{x, y, x + AClient.Width(), y + AClient.Height()};
}

// Relative luminance of an RGB pixel (0xRRGGBB), as the accessibility guidelines define it.
inline double LuminanceRelative(uint32_t APixel)
{
  const auto Canal = [](uint32_t c) {
    const double v = static_cast<double>(c & 0xFF) / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * Canal(APixel >> 16) + 0.7152 * Canal(APixel >> 8) + 0.0722 * Canal(APixel);
}

// From 1 (same luminance) to 21 (black on white).
inline double RapportContraste(uint32_t A, uint32_t B)
{
  const double a = LuminanceRelative(A), b = LuminanceRelative(B);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour most pixels of ARect have (its background), as 0xRRGGBB.
inline uint32_t CouleurDominante(cairo_surface_t* ASurface, const TRect& ARect)
{
  std::map<uint32_t, long> LNombres;
  for (int y = ARect.Top; y < ARect.Bottom; ++y)
    for (int x = ARect.Left; x < ARect.Right; ++x)
      ++LNombres[PixelDe(ASurface, x, y) & 0xFFFFFF];
  uint32_t LCouleur = 0;
  long LMax = -1;
  for (const auto& [c, n] : LNombres)
    if (n > LMax) {
      LCouleur = c;
      LMax = n;
    }
  return LCouleur;
}

// The contrast of what is written in ARect against its background: the pixel that stands out
// most (the core of the strokes; anti-aliased edges stand out less) against the dominant colour.
// 1 when nothing is written there.
inline double ContrasteTexte(cairo_surface_t* ASurface, const TRect& ARect)
{
  cairo_surface_flush(ASurface);
  const uint32_t LFond = CouleurDominante(ASurface, ARect);
  double LMax = 1;
  for (int y = ARect.Top; y < ARect.Bottom; ++y)
    for (int x = ARect.Left; x < ARect.Right; ++x)
      LMax = std::max(LMax, RapportContraste(PixelDe(ASurface, x, y) & 0xFFFFFF, LFond));
  return LMax;
}

// A line crossing ARect from edge to edge: the first column (AVerticale) or row of ARect whose
// every pixel differs from the rectangle's background by more than AEcart on a channel, as a
// coordinate of the surface; -1 when no line crosses it. Text never fills a whole column or row.
inline int LigneTraversante(cairo_surface_t* ASurface, const TRect& ARect, bool AVerticale, int AEcart = 24)
{
  cairo_surface_flush(ASurface);
  const uint32_t LFond = CouleurDominante(ASurface, ARect) | 0xFF000000u;
  const int LDebut = AVerticale ? ARect.Left : ARect.Top, LFin = AVerticale ? ARect.Right : ARect.Bottom;
  const int LDebutLong = AVerticale ? ARect.Top : ARect.Left, LFinLong = AVerticale ? ARect.Bottom : ARect.Right;
  for (int i = LDebut; i < LFin; ++i) {
    bool LPleine = LFinLong > LDebutLong;
    for (int j = LDebutLong; j < LFinLong && LPleine; ++j) {
      const uint32_t p = PixelDe(ASurface, AVerticale ? i : j, AVerticale ? j : i) | 0xFF000000u;
      LPleine = !PixelsProches(p, LFond, AEcart);
    }
    if (LPleine)
      return i;
  }
  return -1;
}

// The child's work for a check on the pixels: prepares the window as a capture does, then asks
// AVerifier about its back buffer (it says what is wrong on stderr). Never returns.
[[noreturn]] inline void VerifierDansEnfant(const std::function<HWND()>& APreparer,
                                            const std::function<bool(cairo_surface_t*, HWND)>& AVerifier)
{
  if (InitialiserFenetres(bfSDL) != bfSDL) {
    std::fprintf(stderr, "vérification : le pilote d'affichage SDL n'a pas démarré\n");
    _exit(ccSansSDL);
  }
  HWND LFenetre = APreparer();
  if (!LFenetre) {
    std::fprintf(stderr, "vérification : la préparation n'a rendu aucune fenêtre\n");
    _exit(ccSansFenetre);
  }
  PomperJusquAuCalme();
  UpdateWindow(LFenetre);
  cairo_surface_t* LTampon = TamponFenetre(LFenetre);
  if (!LTampon) {
    std::fprintf(stderr, "vérification : la fenêtre n'a pas de tampon\n");
    _exit(ccSansFenetre);
  }
  _exit(AVerifier(LTampon, LFenetre) ? ccIdentique : ccDifferente);
}

// Sets gtest's death-test style to "threadsafe" for the scope.
class TStyleEnfantNeuf
{
public:
  TStyleEnfantNeuf() : FAncien(GTEST_FLAG_GET(death_test_style)) { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  ~TStyleEnfantNeuf() { GTEST_FLAG_SET(death_test_style, FAncien); }
  TStyleEnfantNeuf(const TStyleEnfantNeuf&) = delete;
  TStyleEnfantNeuf& operator=(const TStyleEnfantNeuf&) = delete;

private:
  std::string FAncien;
};
}  // namespace vn_tests_captures

#define VN_COMPARER_CAPTURE(NOM, PREPARER, TOLERANCE)                                    \
  do {                                                                                   \
    if (!std::getenv("DISPLAY"))                                                         \
      GTEST_SKIP() << "pas d'affichage";                                                 \
    ::vn_tests_captures::TStyleEnfantNeuf LStyleCapture_;                                \
    EXPECT_EXIT(::vn_tests_captures::CapturerDansEnfant((NOM), (PREPARER), (TOLERANCE)), \
                ::testing::ExitedWithCode(::vn_tests_captures::ccIdentique), "");        \
  } while (0)

// A check on the pixels of a window drawn as for a capture (same child process, same display):
//   VN_VERIFIER_PIXELS(Preparer, [](cairo_surface_t* ATampon, HWND AFenetre) { return ...; });
#define VN_VERIFIER_PIXELS(PREPARER, VERIFIER)                                    \
  do {                                                                            \
    if (!std::getenv("DISPLAY"))                                                  \
      GTEST_SKIP() << "pas d'affichage";                                          \
    ::vn_tests_captures::TStyleEnfantNeuf LStyleCapture_;                         \
    EXPECT_EXIT(::vn_tests_captures::VerifierDansEnfant((PREPARER), (VERIFIER)),  \
                ::testing::ExitedWithCode(::vn_tests_captures::ccIdentique), ""); \
  } while (0)
