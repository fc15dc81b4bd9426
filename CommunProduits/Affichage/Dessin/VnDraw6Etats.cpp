/*
 * Draws control backgrounds, check marks, arrows and legend symbols with plain canvas calls, in
 * colours taken from the grey palette and the theme. Most drawing routines put a guard on the
 * stack that saves the pen and brush and restores them on return; since they call one another,
 * guards nest and unwind in reverse order. Arrow routines compute their points first and touch the
 * canvas only for a known direction. DessinerFond6Etats has no guard, because the caller goes on
 * to write in the font colour it sets.
 */
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "Plateforme/Dessin/Bitmap.h"

namespace
{
constexpr TColor G0 = PaletteGris[0], G1 = PaletteGris[1], G2 = PaletteGris[2], G3 = PaletteGris[3], G4 = PaletteGris[4],
                 G5 = PaletteGris[5], G7 = PaletteGris[7], G8 = PaletteGris[8];
// Out of 255, so the red or green covers what lies beneath at about 31 percent.
constexpr uint8_t OpaciteOverlay = 80;

// Saves on construction and restores on destruction, so early returns are covered too. It keeps a
// reference, so the canvas must outlive it; copying is disabled because a copy would restore a
// second time.
class TEtatCanevasGarde
{
public:
  explicit TEtatCanevasGarde(TCanvas& ACanvas) : FCanvas(ACanvas) { SauverEtatCanevas(ACanvas, FEtat); }
  ~TEtatCanevasGarde() { RestaurerEtatCanevas(FCanvas, FEtat); }
  TEtatCanevasGarde(const TEtatCanevasGarde&) = delete;
  TEtatCanevasGarde& operator=(const TEtatCanevasGarde&) = delete;

private:
  TCanvas& FCanvas;
  TypeEtatCanevas FEtat;
};

// clNone keeps the canvas's current colour. The pen style becomes solid in either case, so callers
// hold a guard to bring the old one back.
void Couleurs(TCanvas& ACanvas, TColor AStylo, TColor ABrosse)
{
  if (AStylo != clNone)
    ACanvas.Pen().SetColor(AStylo);
  if (ABrosse != clNone)
    ACanvas.Brush().SetColor(ABrosse);
  ACanvas.Pen().SetStyle(psSolid);
}

// Right and Bottom are the largest coordinates themselves, not one past them: (2,3) and (8,5) give
// 2, 3, 8, 5.
TRect Englobant(const std::vector<TPoint>& APoints)
{
  if (APoints.empty())
    return {};
  TRect R{APoints[0].X, APoints[0].Y, APoints[0].X, APoints[0].Y};
  for (const TPoint& P : APoints) {
    R.Left = std::min(R.Left, P.X);
    R.Top = std::min(R.Top, P.Y);
    R.Right = std::max(R.Right, P.X);
    R.Bottom = std::max(R.Bottom, P.Y);
  }
  return R;
}

// TailleFleche and DessinerFleche both round through here, so the measured and the drawn arrow
// start from the same odd size.
int TailleFlecheImpaire(int ATaille, int ADirection) { return RendreImpair(ATaille, ADirection != 4); }
}  // namespace

void SauverEtatCanevas(const TCanvas& ACanvas, TypeEtatCanevas& AEtat)
{
  AEtat.CouleurStylo = ACanvas.Pen().GetColor();
  AEtat.CouleurBrosse = ACanvas.Brush().GetColor();
  AEtat.StyleBrosse = ACanvas.Brush().GetStyle();
  AEtat.StyleStylo = ACanvas.Pen().GetStyle();
}

void RestaurerEtatCanevas(TCanvas& ACanvas, const TypeEtatCanevas& AEtat)
{
  ACanvas.Pen().SetColor(AEtat.CouleurStylo);
  // The colour first: setting it makes a clear brush solid.
  ACanvas.Brush().SetColor(AEtat.CouleurBrosse);
  ACanvas.Brush().SetStyle(AEtat.StyleBrosse);
  ACanvas.Pen().SetStyle(AEtat.StyleStylo);
}

TColor CouleurFond6Etats(EnumFBITypeImage AEtat)
{
  switch (AEtat) {
    case FBITI_Disabled: return G2;
    case FBITI_Click:
    case FBITI_Down: return G7;
    // In the dark theme hovering looks the same as pressed.
    case FBITI_MouseOn: return ModeSombreActif() ? G7 : G3;
    case FBITI_DownMouseOn: return G8;
    default: return G0;
  }
}

void DessinerFond6Etats(TCanvas& ACanvas, const TRect& ARect, EnumFBITypeImage AEtat, bool AAvecCadre, bool AGarderCouleursEnfonce,
                        TColor ACouleurFond, TColor ACouleurTexte, TColor ACouleurTexteEnfonce, TColor ACouleurCadre)
{
  // White is the default on a pressed background, and the pictogram colour elsewhere.
  if (ACouleurTexteEnfonce == clNone)
    ACouleurTexteEnfonce = clWhite;
  if (ACouleurTexte == clNone)
    ACouleurTexte = CouleurPicto(true);
  ACanvas.Brush().SetColor(CouleurFond6Etats(AEtat));
  switch (AEtat) {
    case FBITI_Normal:
    case FBITI_Disabled:
      ACanvas.Font().SetColor(AEtat == FBITI_Normal ? ACouleurTexte : CouleurPicto(false));
      // The caller's background applies only to the normal and disabled states; hovering and
      // pressing keep their own colours, so the change of state stays visible.
      if (ACouleurFond != clNone)
        ACanvas.Brush().SetColor(ACouleurFond);
      break;
    case FBITI_MouseOn: ACanvas.Font().SetColor(ACouleurTexte); break;
    case FBITI_Click:
    case FBITI_Down:
    case FBITI_DownMouseOn: ACanvas.Font().SetColor(ACouleurTexteEnfonce); break;
  }
  // Without a frame the state's brush is final; the choices below apply to the framed form only.
  if (!AAvecCadre) {
    ACanvas.FillRect(ARect);
    return;
  }
  // In the dark theme only the frame colour depends on the state here and the brush chosen above
  // stays. The light theme also replaces the brush: a normal control without its own background is
  // G0 unframed but G2 framed.
  if (ModeSombreActif()) {
    switch (AEtat) {
      case FBITI_Click:
      case FBITI_Down: ACanvas.Pen().SetColor(G0); break;
      case FBITI_MouseOn:
      case FBITI_DownMouseOn: ACanvas.Pen().SetColor(G3); break;
      default: ACanvas.Pen().SetColor(CouleurSeparateur()); break;
    }
  } else {
    switch (AEtat) {
      case FBITI_Disabled:
        ACanvas.Pen().SetColor(G4);
        ACanvas.Brush().SetColor(ACouleurFond != clNone ? ACouleurFond : G1);
        break;
      case FBITI_Click:
      case FBITI_Down:
        // When the colours are kept, the pen stays the caller's and the brush stays G7 from
        // CouleurFond6Etats.
        if (!AGarderCouleursEnfonce) {
          ACanvas.Pen().SetColor(CouleurTexteNoir());
          ACanvas.Brush().SetColor(G5);
        }
        break;
      case FBITI_MouseOn:
      case FBITI_DownMouseOn:
        ACanvas.Pen().SetColor(G8);
        ACanvas.Brush().SetColor(G3);
        break;
      default:
        ACanvas.Pen().SetColor(G7);
        ACanvas.Brush().SetColor(ACouleurFond != clNone ? ACouleurFond : G2);
        break;
    }
  }
  // Comes last so that a given frame colour wins over every state and theme.
  if (ACouleurCadre != clNone)
    ACanvas.Pen().SetColor(ACouleurCadre);
  ACanvas.Polygon(PolygoneCoinsCoupes(ARect));
}

std::vector<TPoint> PolygoneCoinsCoupes(const TRect& R)
{
  int L = R.Left, T = R.Top, D = R.Right, B = R.Bottom;
  // Right and bottom are exclusive, hence the -1. For 0, 0, 20, 10 the outline runs (2,0), (17,0),
  // (19,2), (19,7), (17,9), (2,9), (0,7), (0,2) and back to (2,0), cutting 2 pixels at each
  // corner.
  return {{L + 2, T}, {D - 3, T}, {D - 1, T + 2}, {D - 1, B - 3}, {D - 3, B - 1}, {L + 2, B - 1}, {L, B - 3}, {L, T + 2}, {L + 2, T}};
}

void RemplirRectTransparent(TCanvas& ACanvas, uint8_t AOpacite, const TRect& ARect, TColor ACouleurCadre, TColor ACouleurFond)
{
  // An empty rectangle would ask for a bitmap without area.
  if (ARect.Width() <= 0 || ARect.Height() <= 0)
    return;
  // The colour is painted solid on a temporary bitmap of the same size, then blended in one call
  // at the given opacity.
  TBitmap LCouche(ARect.Width(), ARect.Height());
  LCouche.Canvas().Brush().SetColor(ACouleurFond);
  LCouche.Canvas().FillRect(Rect(0, 0, ARect.Width(), ARect.Height()));
  ACanvas.AlphaBlend(Bounds(ARect.Left, ARect.Top, ARect.Width(), ARect.Height()), LCouche, Rect(0, 0, ARect.Width(), ARect.Height()),
                     AOpacite);
  if (ACouleurCadre != clNone) {
    // FrameRect draws with the brush, not the pen. The frame is opaque, and the brush keeps its
    // colour afterwards.
    ACanvas.Brush().SetColor(ACouleurCadre);
    ACanvas.FrameRect(ARect);
  }
}

void DessinerOverlay(TCanvas& ACanvas, const TRect& ARect, int AGenre)
{
  TEtatCanevasGarde LGarde(ACanvas);
  RemplirRectTransparent(ACanvas, OpaciteOverlay, ARect, clNone, AGenre == 0 ? clRed : clGreen);
}

TRect DessinerFormeSimple(TCanvas& ACanvas, int ALeft, int ATop, int AWidth, int AHeight, TypeFormeSimple AForme, TColor ACouleurStylo,
                          TColor ACouleurBrosse)
{
  TEtatCanevasGarde LGarde(ACanvas);
  Couleurs(ACanvas, ACouleurStylo, ACouleurBrosse);
  TRect R = Rect(ALeft, ATop, ALeft + AWidth, ATop + AHeight);
  if (AForme == tfsEllipse)
    ACanvas.Ellipse(R);
  else
    ACanvas.Rectangle(R);
  return R;
}

// ACouleurMarque is an output: the caller draws its mark in this colour after the body. Black and
// white takes precedence over hovering, and an inactive control ignores both.
void DessinerCorpsCoche(TCanvas& ACanvas, int ALeft, int ATop, int ATaille, TypeFormeSimple AForme, const TypeEtatDessinCoche& AEtat,
                        TColor& ACouleurMarque)
{
  TEtatCanevasGarde LGarde(ACanvas);
  TColor LCadre, LBrosse;
  if (AEtat.Actif && AEtat.NoirEtBlanc) {
    LCadre = ACouleurMarque = clBlack;
    LBrosse = clWhite;
  } else if (AEtat.Actif) {
    ACouleurMarque = G8;
    LCadre = AEtat.Survole ? CouleurFocus() : G8;
    LBrosse = clWhite;
  } else {
    LCadre = ACouleurMarque = G7;
    LBrosse = G2;
  }
  DessinerFormeSimple(ACanvas, ALeft, ATop, ATaille, ATaille, AForme, LCadre, LBrosse);
}

void DessinerCaseOuRond(TCanvas& ACanvas, int ALeft, int ATop, int ATaille, int ARetrait, TypeFormeSimple AForme,
                        const TypeEtatDessinCoche& AEtat)
{
  TEtatCanevasGarde LGarde(ACanvas);
  TColor LMarque = clBlack;
  DessinerCorpsCoche(ACanvas, ALeft, ATop, ATaille, AForme, AEtat, LMarque);
  if (!AEtat.Coche)
    return;
  // If the inset leaves less than 2 pixels, the mark fills the whole body instead: size 5 with
  // inset 2 would leave 1.
  if (ATaille - 2 * ARetrait < 2)
    ARetrait = 0;
  DessinerFormeSimple(ACanvas, ALeft + ARetrait, ATop + ARetrait, ATaille - 2 * ARetrait, ATaille - 2 * ARetrait, AForme, LMarque, LMarque);
}

void DessinerRond(TCanvas& ACanvas, int ALeft, int ATop, int ATaille, const TypeEtatDessinCoche& AEtat)
{
  int LTaille = RendreImpair(ATaille, true);
  // An odd size gives disc and mark a common centre: 13 has an inset of 4 and a mark of 5.
  DessinerCaseOuRond(ACanvas, ALeft, ATop, LTaille, LTaille / 4 + 1, tfsEllipse, AEtat);
}

void DessinerCase(TCanvas& ACanvas, int ALeft, int ATop, int ATaille, const TypeEtatDessinCoche& AEtat)
{
  TEtatCanevasGarde LGarde(ACanvas);
  TColor LMarque = clBlack;
  DessinerCorpsCoche(ACanvas, ALeft, ATop, ATaille, tfsRectangle, AEtat, LMarque);
  if (!AEtat.Coche)
    return;
  ACanvas.Pen().SetColor(LMarque);
  // Read before the width is set to 1, because the caller's width decides the margin g and the
  // thickness of the tick.
  int W = ACanvas.Pen().GetWidth();
  ACanvas.Pen().SetWidth(1);
  int g = W / 2 + 2;
  int t = std::max(ATaille / 3, g + 2);
  // The tick is built from 2 * W thin lines, each one pixel lower. For size 13 and W = 1 the first
  // goes from (2,6) to (4,9) and up to (11,2), relative to the corner.
  for (int i = 0; i < 2 * W; ++i) {
    ACanvas.MoveTo(ALeft + g, ATop + i + ATaille / 2);
    ACanvas.LineTo(ALeft + t, ATop + i + ATaille - g - 2 * W);
    ACanvas.LineTo(ALeft + ATaille - g, ATop + i + g);
  }
}

TSize TailleFleche(int ATaille, int ADirection)
{
  int LTaille = TailleFlecheImpaire(ATaille, ADirection);
  // For size 9 the arrow is 10 along its base and 5 deep, so left and right give 5 by 10, up and
  // down 10 by 5.
  int n = LTaille + 1, h = LTaille / 2 + 1;
  switch (ADirection) {
    case 0:
    case 1: return {h, n};
    case 2:
    case 3: return {n, h};
    case 4: return {LTaille, LTaille};
    default: return {0, 0};
  }
}

TRect DessinerFlecheAlignee(TCanvas& ACanvas, const TRect& ARect, int ATaille, int ADirection, int AAlignH, int AAlignV,
                            TColor ACouleurStylo, TColor ACouleurBrosse)
{
  TSize LTaille = TailleFleche(ATaille, ADirection);
  int X = AAlignH == 1 ? ARect.Right - LTaille.cx : AAlignH == 2 ? ARect.Left + (ARect.Width() - LTaille.cx) / 2 : ARect.Left;
  int Y = AAlignV == 1 ? ARect.Bottom - LTaille.cy : AAlignV == 2 ? ARect.Top + (ARect.Height() - LTaille.cy) / 2 : ARect.Top;
  // The raw size is passed on, since DessinerFleche does the same rounding itself.
  return DessinerFleche(ACanvas, X, Y, ATaille, ADirection, ACouleurStylo, ACouleurBrosse);
}

TRect DessinerFleche(TCanvas& ACanvas, int X, int Y, int ATaille, int ADirection, TColor ACouleurStylo, TColor ACouleurBrosse)
{
  int s = TailleFlecheImpaire(ATaille, ADirection);
  // As s is odd, s / 2 + 1 is exactly half of s + 1, which puts the tip in the middle of the base:
  // at the origin with s = 9, F and G are 5, H and L are 10.
  int F = X + s / 2 + 1, G = Y + s / 2 + 1, H = X + s + 1, L = Y + s + 1;
  std::vector<TPoint> P;
  TRect R;
  int p = ACanvas.Pen().GetWidth();
  switch (ADirection) {
    case 0:
      P = {{F, Y}, {X, G}, {F, L}};
      R = Rect(X, Y, F, L);
      break;
    case 1:
      P = {{X, Y}, {F, G}, {X, L}};
      R = Rect(X, Y, F, L);
      break;
    case 2:
      P = {{X, G}, {F, Y}, {H, G}};
      R = Rect(X, Y, H, G);
      break;
    case 3:
      P = {{X, Y}, {F, G}, {H, Y}};
      // Here and for the corner, the returned rectangle also includes the pen width.
      R = Rect(X, Y, H + p, G + p);
      break;
    case 4:
      P = {{X, Y + s}, {X + s, Y + s}, {X + s, Y}};
      R = Rect(X, Y, X + s + p, Y + s + p);
      break;
    default: return {};
  }
  TEtatCanevasGarde LGarde(ACanvas);
  Couleurs(ACanvas, ACouleurStylo, ACouleurBrosse);
  // A brush colour of clNone leaves the style alone, so a clear brush would otherwise give a
  // hollow arrow.
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Polygon(P);
  return R;
}

std::vector<TPoint> PointsFlecheEpaisse(int X, int Y, int ATaille, int ADirection)
{
  int s = RendreImpair(ATaille, true);
  // T, a third of the size, sets the shaft's edges. At the origin with size 9 the right arrow is
  // (0,3), (4,3), (4,0), (9,5), (4,10), (4,7), (0,7): a shaft from 3 to 7 and a head from 0 to 10,
  // both centred on 5.
  int C = Y + s / 2, T = s / 3, R = X + s, M = X + s / 2, N = M + 1, K = Y + s, O = C + 1, Q = Y + T, S = K - T + 1, U = X + T,
      V = R - T + 1;
  switch (ADirection) {
    case 0: return {{X, O}, {N, Y}, {N, Q}, {R, Q}, {R, S}, {N, S}, {N, K + 1}};
    case 1: return {{X, Q}, {M, Q}, {M, Y}, {R, O}, {M, K + 1}, {M, S}, {X, S}};
    case 2: return {{X, O}, {N, Y}, {R + 1, O}, {V, O}, {V, K}, {U, K}, {U, O}};
    case 3: return {{X, C}, {U, C}, {U, Y}, {V, Y}, {V, C}, {R + 1, C}, {N, K}};
    default: return {};
  }
}

TRect DessinerFlecheEpaisse(TCanvas& ACanvas, int ALeft, int ATop, int ATaille, int ADirection, TColor ACouleurStylo, TColor ACouleurBrosse)
{
  std::vector<TPoint> P = PointsFlecheEpaisse(ALeft, ATop, ATaille, ADirection);
  if (P.empty())
    return {};
  TEtatCanevasGarde LGarde(ACanvas);
  Couleurs(ACanvas, ACouleurStylo, ACouleurBrosse);
  ACanvas.Polygon(P);
  return Englobant(P);
}

TRect DessinerSymbole(TCanvas& ACanvas, int ALeft, int ATop, int ATaille, int AGenre, TColor ACouleurStylo, TColor ACouleurBrosse)
{
  switch (AGenre) {
    case 0: return DessinerFormeSimple(ACanvas, ALeft, ATop, ATaille, ATaille, tfsRectangle, ACouleurStylo, ACouleurBrosse);
    case 1: return DessinerFormeSimple(ACanvas, ALeft, ATop, ATaille, ATaille, tfsEllipse, ACouleurStylo, ACouleurBrosse);
    case 2: return DessinerFormeSimple(ACanvas, ALeft, ATop, ATaille, 2, tfsRectangle, ACouleurStylo, ACouleurBrosse);
    case 3: {
      // A rectangle one pixel high serves as the line. The pen colour is resolved first because it
      // is also used as the brush, where clNone would keep the old brush colour.
      TColor LStylo = ACouleurStylo != clNone ? ACouleurStylo : ACanvas.Pen().GetColor();
      return DessinerFormeSimple(ACanvas, ALeft, ATop, ATaille, 1, tfsRectangle, LStylo, LStylo);
    }
    case 4: return DessinerFlecheEpaisse(ACanvas, ALeft, ATop, ATaille, 1, ACouleurStylo, ACouleurBrosse);
    default: return Rect(0, 0, 0, 0);
  }
}
