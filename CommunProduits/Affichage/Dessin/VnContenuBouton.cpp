/*
 * Computes where a button's caption and picture go, then paints them there. The layout first sizes
 * both rectangles, then places them horizontally according to the two alignments and the
 * disposition number, and settles the vertical position last. Drawing calls the layout itself and
 * returns the same rectangles, so what is painted and what the caller keeps agree. Both functions
 * choose the picture in the same order (dots, glyph, image), and that order must stay the same in
 * the two.
 */
#include "CommunProduits/Affichage/Dessin/VnContenuBouton.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/VnDessinFormes.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"

namespace
{
// Moves the rectangle to (X, ATop) keeping its size.
void Placer(TRect& A, int X, int ATop)
{
  int W = A.Width(), H = A.Height();
  A = Rect(X, ATop, X + W, ATop + H);
}

// Changes the width as well as the position and leaves top and bottom alone, unlike Placer.
void Etendre(TRect& A, int ALeft, int ARight)
{
  A.Left = ALeft;
  A.Right = ARight;
}

void FixerLargeur(TRect& A, int W) { A.Right = A.Left + W; }

// Left at R's left, right against R's right, centre in R.
void PlacerSelon(TRect& A, const TRect& R, TAlignment AAlign)
{
  switch (AAlign) {
    case taLeftJustify: Placer(A, R.Left, R.Top); break;
    case taRightJustify: Etendre(A, R.Right - A.Width(), R.Right); break;
    case taCenter: Placer(A, R.Left + R.Width() / 2 - A.Width() / 2, R.Top); break;
  }
}
}  // namespace

TypeDispositionContenu CalculerDispositionContenu(TCanvas& ACanvas, const TRect& R, const std::string& ATexte, const TypeInfoChar& AGlyphe,
                                                  const TVnPngImage* AImage, int a, TSize ATailleTexte, bool ATroisPoints,
                                                  bool ALargeurFixe, int ADisposition, TAlignment AAlignTexte, TAlignment AAlignImage,
                                                  bool AImageDAbord)
{
  TRect T = R, P = R;
  const int g = R.Top;
  TSize S{0, 0};
  if (ATroisPoints) {
    // The dots get a square as high as the text.
    S = {ATailleTexte.cy, ATailleTexte.cy};
  } else if (AGlyphe.Initialized()) {
    TRect M = MesurerInfoChar(ACanvas, R, AGlyphe);
    S = {M.Width(), M.Height()};
  } else if (AImage) {
    S = {AImage->Width(), AImage->Height()};
  }
  if (S.cy >= R.Height())
    S.cy = R.Height();
  // w is the width reserved for the picture with one gap, while P is the picture less a margin on
  // each side. A 16 x 16 picture with a = 2 gives w = 18 and a P of 12 x 12. The cases below use
  // both, so they are not interchangeable.
  const int w = S.cx > 0 ? S.cx + a : 0;
  P = Rect(R.Left, R.Top, R.Left + S.cx - 2 * a, R.Top + S.cy - 2 * a);

  const bool LTexte = !ATexte.empty();
  if (LTexte) {
    // With R 100 wide, a = 2 and w = 18, a fixed-width caption gets at most 80. Otherwise it takes
    // what P leaves: 100 - 12 - 2 = 86.
    int LPlace = R.Width() - a - w;
    int c = std::min(ATailleTexte.cx, LPlace);
    if (ALargeurFixe)
      FixerLargeur(T, c);
    else
      T.Right = R.Right - P.Width() - a;
  } else {
    T = Rect(R.Left, R.Top, R.Left, R.Bottom);
  }

  auto PlacerSeul = [&](TRect& A, TAlignment AAlign) {
    switch (AAlign) {
      case taLeftJustify: Placer(A, R.Left, g); break;
      case taRightJustify: Etendre(A, R.Right - A.Width(), R.Right); break;
      case taCenter: Placer(A, R.Left + (R.Width() - A.Width()) / 2, g); break;
    }
  };

  if (!LTexte) {
    PlacerSeul(P, AAlignImage);
  } else if (w == 0) {
    PlacerSeul(T, AAlignTexte);
  } else {
    // These are references, so placing LPremier or LSecond moves T or P itself; AImageDAbord only
    // swaps their order.
    TRect& LPremier = AImageDAbord ? P : T;
    TRect& LSecond = AImageDAbord ? T : P;
    const TAlignment t = AAlignTexte, p = AAlignImage;
    // These placements hold for every disposition unless a case further down moves the rectangles
    // again. Left text with a centred picture, for one, is handled only there.
    if (t == taLeftJustify && p == taLeftJustify) {
      Placer(LPremier, R.Left, g);
      Placer(LSecond, LPremier.Right + a, g);
    } else if (t == taLeftJustify && p == taRightJustify) {
      Placer(P, R.Right - P.Width(), g);
      Placer(T, R.Left, g);
    } else if (t == taRightJustify && p == taLeftJustify) {
      Placer(P, R.Left, g);
      Placer(T, R.Right - a - T.Width(), g);
    } else if (t == taRightJustify && p == taRightJustify) {
      Placer(LSecond, R.Right - LSecond.Width(), g);
      Placer(LPremier, LSecond.Left - LPremier.Width(), g);
    } else if (t == taCenter && p == taCenter) {
      Placer(LPremier, R.Left + (R.Width() - T.Width() - P.Width()) / 2, g);
      Placer(LSecond, LPremier.Right + a, g);
    }

    if (ADisposition == 1) {
      if (t == taLeftJustify && p == taCenter) {
        // With R from 0 to 100, a = 2 and w = 18, P starts at 50 - 9 + 4 = 45. The caption is then
        // cut to 45 - 4 = 41 so that it ends before the picture.
        Placer(P, R.Left + R.Width() / 2 - w / 2 + 2 * a, g);
        if (T.Width() >= P.Left - R.Left - 2 * a)
          FixerLargeur(T, P.Left - R.Left - 2 * a);
        Placer(T, R.Left, g);
      } else if (t == taRightJustify && p == taCenter) {
        Placer(P, R.Left + R.Width() / 2 - w / 2 + a, g);
        int m = R.Right - P.Right - a;
        if (T.Width() >= m)
          FixerLargeur(T, m - a);
        Etendre(T, R.Right - 2 * a - T.Width(), R.Right);
      } else if (t == taCenter) {
        FixerLargeur(T, std::min(T.Width(), R.Width() - w - a));
        // Only a third of the caption goes left of the middle: in a 100-wide R starting at 0, a
        // 30-wide caption starts at 40, where centring would give 35.
        int x = R.Left + R.Width() / 2 - T.Width() / 3;
        if (p == taLeftJustify) {
          Placer(T, x, g);
          if (x + T.Width() > R.Right - x)
            FixerLargeur(T, R.Right - a - x);
          Placer(P, R.Left, g);
        } else if (p == taRightJustify) {
          Placer(T, x, g);
          Placer(P, R.Right - a - P.Width(), g);
          if (x + T.Width() > R.Right - w - x)
            FixerLargeur(T, P.Left - a - x);
        }
      }
    } else if (ADisposition == 0) {
      if (t == taLeftJustify && p == taCenter) {
        Placer(T, R.Left, g);
        // When less than twice w is free, the picture goes straight after the caption. With w =
        // 18, a caption 80 wide in 100 leaves 20, under 36, so P starts at 82.
        if (R.Right - T.Right < 2 * w)
          Placer(P, T.Right + a, g);
        else
          Placer(P, T.Right + (R.Right - T.Right) / 2 - T.Width() / 3 + a, g);
      } else if (t == taRightJustify && p == taCenter) {
        Etendre(T, R.Right - T.Width(), R.Right);
        int k = T.Left - R.Left - 2 * a;
        if (k < w + 2 * a)
          Etendre(P, T.Left + a - P.Width(), T.Left + a);
        else
          Placer(P, R.Left + k / 2 - w / 3, g);
      } else if (t == taCenter) {
        // If the picture is centred as well, neither case below applies: the positions set earlier
        // stay, and only the caption's width may shrink.
        FixerLargeur(T, std::min(T.Width(), R.Width() - w - a));
        int c0 = R.Left + R.Width() / 2 - T.Width() / 2 + a;
        if (p == taLeftJustify) {
          Placer(P, R.Left, g);
          Placer(T, P.Right + (R.Right - P.Right) / 2 - T.Width() / 2, g);
        } else if (p == taRightJustify) {
          Placer(P, R.Right - w, g);
          // The caption stays near the middle of R while it fits before the picture, else it is
          // centred in the space left of it. With R 100 wide, a = 2 and P at 82, a 50-wide caption
          // starts at 27; a 70-wide one would start at 17 and reach 87, so it goes to 6.
          if (P.Left - c0 < T.Width())
            Placer(T, R.Left + (P.Left - R.Left) / 2 - T.Width() / 2, g);
          else
            Placer(T, c0, g);
        }
      }
    } else if (ADisposition == 2) {
      // Replaces the positions set above: each rectangle is aligned in R without regard to the
      // other.
      PlacerSelon(T, R, t);
      PlacerSelon(P, R, p);
    }
  }
  // Up to here P sits at the top of R. It is now centred in height: 12 high in an R of 24, it
  // moves down by 6.
  int LDescente = (R.Height() - P.Height()) / 2;
  P.Top += LDescente;
  P.Bottom += LDescente;
  // The caption gets the full height because the drawing centres the text vertically in its
  // rectangle.
  T.Top = R.Top;
  T.Bottom = R.Bottom;
  return {T, P};
}

TypeDispositionContenu DessinerContenuBouton(TCanvas& ACanvas, const TRect& R, const std::string& ATexte, const TypeInfoChar& AGlyphe,
                                             const TVnPngImage* AImage, int a, TSize ATailleTexte, TColor ACouleurFondSigne,
                                             TypeOptionsDessinTexte AOptions, bool ATroisPoints, bool ALargeurFixe, int ADisposition,
                                             TAlignment AAlignTexte, TAlignment AAlignImage, bool AImageDAbord)
{
  TypeDispositionContenu D = CalculerDispositionContenu(ACanvas, R, ATexte, AGlyphe, AImage, a, ATailleTexte, ATroisPoints, ALargeurFixe,
                                                        ADisposition, AAlignTexte, AAlignImage, AImageDAbord);
  // Must come before the painting, as the dots take their colour from the canvas font. The colour
  // stays set on return.
  if (AGlyphe.AvecRondBlancDessous)
    ACanvas.Font().SetColor(AGlyphe.FontColor);
  auto Legende = [&] {
    if (ATexte.empty())
      return;
    // A clear brush keeps the text from filling its background, which matters where it lies over
    // the picture.
    ACanvas.Brush().SetStyle(bsClear);
    DessinerTexteCentreVerticalement(ACanvas, D.Texte, ATexte, TypeAlignementTexte(AAlignTexte), AOptions, clNone);
  };
  auto Image = [&](bool ADansRect) {
    if (ATroisPoints)
      DessinerTroisPoints(ACanvas, R, 2 * a, ACanvas.Font().GetColor());
    else if (AGlyphe.Initialized())
      DessinerInfoChar(ACanvas, D.Image, AGlyphe, AAlignImage, taVerticalCenter, ACouleurFondSigne);
    else if (AImage && ADansRect)
      DessinerImageDansRect(ACanvas, D.Image, AImage, 2, 2);
    else if (AImage)
      AImage->Draw(ACanvas, Rect(D.Image.Left, D.Image.Top, D.Image.Left + AImage->Width(), D.Image.Top + AImage->Height()));
  };
  // In disposition 2 the rectangles may overlap, so the caption goes first and the picture lands
  // on top; a PNG is then drawn at its own size from the rectangle's top left corner.
  if (ADisposition == 2) {
    Legende();
    Image(false);
  } else {
    Image(true);
    Legende();
  }
  return D;
}
