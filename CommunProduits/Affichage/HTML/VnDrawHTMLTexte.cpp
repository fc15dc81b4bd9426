// Text nodes: the text placed piece by piece on the lines of the area, wrapped where needed,
// painted with the font the selection put on the canvas; rotated text as one unit; shadows,
// backgrounds behind the text, sub and sup, the white-space and text-overflow rules, and the
// extra pixels of justified lines.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Fondation/TracePngEcran.h"
#include "Plateforme/Dessin/Canvas.h"

namespace
{
// The length in bytes of the separator at APos (0 when there is none): #0, CR, " ", "!", ")",
// ",", "-", ".", ":", "?", "]", "}", and the Latin-1 signs ¡, » and ¿ (two bytes in UTF-8).
size_t Separateur(std::string_view ATexte, size_t APos)
{
  // The byte is read as unsigned: where char is signed, 0xC2 would be negative and its two-byte
  // case could not match.
  unsigned char c = static_cast<unsigned char>(ATexte[APos]);
  switch (c) {
    case 0:
    case '\r':
    case ' ':
    case '!':
    case ')':
    case ',':
    case '-':
    case '.':
    case ':':
    case '?':
    case ']':
    case '}': return 1;
    case 0xC2:
      // A 0xC2 that ends the text, or one followed by another sign, is no separator and stays part
      // of the word.
      if (APos + 1 < ATexte.size()) {
        unsigned char d = static_cast<unsigned char>(ATexte[APos + 1]);
        if (d == 0xA1 || d == 0xBB || d == 0xBF)
          return 2;
      }
      return 0;
    default: return 0;
  }
}

// An empty text counts as blank too, which lets the caller drop pieces that have neither word nor
// separators.
bool EstBlanc(std::string_view ATexte)
{
  return std::all_of(ATexte.begin(), ATexte.end(), [](char c) { return c == ' '; });
}

std::string_view SansEspacesEnTete(std::string_view ATexte)
{
  size_t i = ATexte.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string_view() : ATexte.substr(i);
}

// DT_NOPREFIX keeps "&" as a character instead of an underline mark. The clip rule is the one case
// that leaves out DT_NOCLIP, so there the painting stops at the rectangle.
uint32_t DrapeauxTexte(const THtmlContent& AHC)
{
  uint32_t LRes = DT_NOPREFIX | DT_NOCLIP;
  if (AHC.WhiteSpace() != whsNoWrap || AHC.OverflowAttribute() == oaHidden) {
    if (AHC.TxtOverflowAttribute() == toaClip)
      LRes = DT_NOPREFIX | DT_WORDBREAK;
    else if (AHC.TxtOverflowAttribute() == toaEllipsis)
      LRes = DT_WORD_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP;
  }
  return LRes;
}
}  // namespace

bool THtmlDocument::DrawTextInline(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  TCanvas& C = *FCanvas;
  if (!C.HandleAllocated()) {
    // The capture canvas records what is written on it: the text goes there whole.
    if (IsDrawing())
      C.TextOut(0, 0, AHI->FClearText);
    return true;
  }
  if (AHI->FTextAngle == 0)
    return DrawTextNode(AHI, ARect, APos, AMaxX);
  // The box of the turned text is found from its unturned size. With w 100, h 20 and 90 degrees, W
  // is 0 + 20 = 20 and H is 100 + 20 = 120, and the 90 degree case below takes H back to 100.
  int a = AHI->FTextAngle;
  TSize LTaille = C.TextExtent(AHI->FClearText);
  int w = LTaille.cx, h = LTaille.cy;
  double LRad = a * std::numbers::pi / 180;
  int W = static_cast<int>(std::lround(std::fabs(std::cos(LRad)) * w + h));
  int H = static_cast<int>(std::lround(std::fabs(std::sin(LRad)) * w + h));
  // A box too wide for the rest of the line asks for a new line, except at the left edge, where a
  // new line would gain no room.
  if (!(ARect.Right >= APos.X + W || APos.X <= ARect.Left || NewLine(ARect, APos, AMaxX)))
    return false;
  // X0 and Y0 are where the text begins, which differs from the box's corner. At 180 degrees, with
  // w 100 and h 20, the start lies 100 to the right and 20 down, and the text runs back to the
  // left.
  int X0 = APos.X, Y0 = APos.Y;
  if (a <= 44)
    X0 += h / 2;
  else if (a == 45) {
    X0 += h / 2;
    W -= h / 2;
  } else if (a <= 89)
    X0 += h;
  else if (a == 90) {
    X0 += h;
    H -= h;
  } else if (a <= 179) {
    X0 += W;
    Y0 += h;
  } else if (a == 180) {
    X0 += W - h;
    Y0 += h;
    W -= h;
  } else if (a <= 269) {
    X0 += W - h;
    Y0 += H;
  } else if (a == 270) {
    X0 += W - h;
    Y0 += H - h;
    H -= h;
  } else {
    Y0 += H - h;
  }
  FTextHappened = true;
  TRect B = Bounds(APos.X, APos.Y, W, H);
  // The position advances by the text's height and not by the box's width; the full width still
  // counts in AMaxX.
  APos.X = B.Left + h;
  AMaxX = std::max(AMaxX, APos.X);
  AMaxX = std::max(AMaxX, B.Left + W);
  FLineSize = std::max(FLineSize, H);
  if (IsDrawing()) {
    AHI->FRects = {B};
    TFont LSauve;
    // The font belongs to the shared canvas, so it is put back on both paths; otherwise the next
    // text would be turned as well.
    LSauve.Assign(C.Font());
    try {
      // The system turns clockwise; the canvas counts its orientation the other way.
      C.Font().SetOrientation(-a * 10);
      C.TextOut(X0, Y0, AHI->FClearText);
    } catch (...) {
      C.Font().Assign(LSauve);
      throw;
    }
    C.Font().Assign(LSauve);
  }
  return true;
}

bool THtmlDocument::DrawTextNode(THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  // Emptied on a measure as well as on a drawing. DrawTextPiece refills FRects and FTextArray when
  // drawing, so they are empty after a measure.
  AHI->FRects.clear();
  AHI->FCalcRects.clear();
  AHI->FTextArray.clear();
  bool LRes = true;
  TCanvas& C = *FCanvas;
  if (AHI->FParent) {
    SelectNode(AHI->FParent);
    // The smaller font of sub and sup; the line keeps the parent's height, from which their
    // offsets are measured.
    if (AHI->FCumulDeltaFtSize)
      C.Font().SetSize(NodeFontSize(AHI));
    // With a clear brush DrawTextPiece paints no background.
    if (AHI->FShadowText == SetOn)
      C.Brush().SetStyle(bsClear);
  }
  // Null unless the text is justified; DrawTextPiece then counts words on the block when measuring
  // and spends its extra pixels when drawing.
  THtmlBlock* J = AHI->FHAlign == haJustify ? AHI->ParentBlock() : nullptr;
  uint32_t LDrapeaux = DrapeauxTexte(*AHI);
  std::string_view T = AHI->FClearText;
  bool LRetourEnAttente = false, LArret = false;
  size_t i = 0;
  // Each turn takes one word with the separators after it: "Hello, big\rworld" gives "Hello, ",
  // then "big" with a line break, then "world".
  while (i < T.size() && !LArret) {
    size_t LDebut = i;
    while (i < T.size() && Separateur(T, i) == 0)
      ++i;
    std::string_view LMot = T.substr(LDebut, i - LDebut);
    std::string_view LSuite;
    bool LSautApres = false;
    // The CR is consumed without being drawn. A second CR in a row gives an empty piece and one
    // more new line.
    if (i < T.size() && T[i] == '\r') {
      ++i;
      LSautApres = true;
    } else {
      size_t LDebutSuite = i;
      while (i < T.size() && T[i] != '\r') {
        size_t n = Separateur(T, i);
        if (n == 0)
          break;
        i += n;
      }
      LSuite = T.substr(LDebutSuite, i - LDebutSuite);
      if (i < T.size() && T[i] == '\r') {
        ++i;
        LSautApres = true;
      }
    }
    // A postponed wrap is made when another piece follows, so a text that ends there opens no
    // empty line.
    if (LRetourEnAttente && !NewLine(ARect, APos, AMaxX))
      return false;
    LRetourEnAttente = false;
    if (FIgnoreSpace && AHI->FPreStyle)
      FIgnoreSpace = false;
    if (!FIgnoreSpace) {
      LRes = DrawTextPiece(AHI, std::string(LMot) + std::string(LSuite), ARect, APos, AMaxX, LRetourEnAttente, LArret, J, LDrapeaux);
    } else {
      // At the start of a line blank pieces are dropped; a text that is one space only (between
      // two inline elements) keeps it.
      if (!(LMot.empty() && EstBlanc(LSuite) && !(LSuite == " " && T == " ")))
        LRes = DrawTextPiece(AHI, std::string(SansEspacesEnTete(LMot)) + std::string(LSuite), ARect, APos, AMaxX, LRetourEnAttente, LArret,
                             J, LDrapeaux);
      FIgnoreSpace = false;
    }
    if (!LRes)
      break;
    if (LSautApres && !NewLine(ARect, APos, AMaxX))
      return false;
  }
  return LRes;
}

// Places one piece at APos and moves APos past it. False means there was no room, AWrapPending
// asks for a new line before the next piece, and AStop drops the rest of the node.
bool THtmlDocument::DrawTextPiece(THtmlInLine* AHI, std::string_view S, const TRect& ARect, TPoint& APos, int& AMaxX, bool& AWrapPending,
                                  bool& AStop, THtmlBlock* AJustified, uint32_t AFlags)
{
  TCanvas& C = *FCanvas;
  AWrapPending = false;
  TSize LTaille = C.TextExtent(S);
  int w = LTaille.cx, h = LTaille.cy;
  bool LSansRetour = AHI->FWhiteSpace == whsNoWrap;
  bool LCache = AHI->FOverflowAttribute == oaHidden;
  // In an area from 0 to 200, a piece of 60 at 150 would reach 210 and does not fit. A piece of
  // 250 at the left edge is accepted, since a new line would be no wider.
  bool LNeTientPas = (w > ARect.Width() && APos.X > ARect.Left) || (w <= ARect.Width() && APos.X + w > ARect.Right);
  if (LNeTientPas) {
    // When this line fits in height but a second one would not, the piece stays here and the wrap
    // is left to the next piece.
    if (!CheckOverflow(APos.Y, APos.Y + h, ARect) && CheckOverflow(APos.Y, APos.Y + 2 * h, ARect)) {
      AWrapPending = true;
    } else if (!LSansRetour && !NewLine(ARect, APos, AMaxX) && (FDrawOptions.Contient(doMultiPages) || !LCache)) {
      return false;
    }
  }
  // Nothing is painted beyond the edge, but the result is true so that the layout goes on.
  if (LSansRetour && LCache && APos.X > ARect.Right) {
    MarkNotFullyVisible(AHI);
    return true;
  }
  int F = FCurrTxtSize.cy;
  if (ARect.Bottom < APos.Y + F && CheckOverflow(APos.Y, APos.Y + F, ARect))
    return false;
  // E widens the drawing rectangle beyond the measured text and is taken off again from the
  // rectangle stored in FRects.
  int E = LSansRetour ? 0 : FCurrTxtSize.cx;
  TRect T{APos.X, APos.Y, 0, APos.Y + F};
  if (LSansRetour)
    T.Right = LCache ? ARect.Right : FDestRect.Right;
  else
    T.Right = std::min(APos.X + w + E, ARect.Right);
  if (T.Right < APos.X + w)
    MarkNotFullyVisible(AHI);
  if (!EstBlanc(S))
    FTextHappened = true;
  // A negative font height, as GDI uses for character height, makes the sum a difference. With F
  // 20 and height -12 it is 8: the piece goes up by 4 or down by 8, and in the second case the
  // line grows to at least 28.
  int LHauteurPolice = C.Font().GetHeight();
  if (AHI->FVAlign == vaAlignTop) {
    T.Top -= std::abs(F + LHauteurPolice) / 2;
    T.Bottom = T.Top + F;
  } else if (AHI->FVAlign == vaAlignBottom) {
    T.Top += std::abs(F + LHauteurPolice);
    T.Bottom = T.Top + F;
    FLineSize = std::max(h, std::abs(F + LHauteurPolice) + F);
  }
  if (C.Font().GetName() == NomPoliceGlyvo)
    TDebuggerListeImage::TraceImgRessource(std::string(S));
  // A measure has the piece's extent already: laying the text out again to fit a rectangle that
  // nothing reads would double the cost of measuring.
  if (IsDrawing()) {
    // The shadow goes first so that the text covers it, and the font colour is restored in
    // between.
    if (AHI->FShadowText == SetOn) {
      TColor LCouleur = C.Font().GetColor();
      C.Font().SetColor(AHI->FShadowClr);
      TRect LOmbre = T;
      LOmbre.Offset(AHI->RealDPISize(AHI->FShadowSize.cx), AHI->RealDPISize(AHI->FShadowSize.cy));
      (void)C.DrawText(S, LOmbre, AFlags);
      C.Font().SetColor(LCouleur);
    }
    TRect LDessin = T;
    if (C.Brush().GetStyle() == bsClear) {
      (void)C.DrawText(S, LDessin, AFlags);
    } else {
      // The background is measured with DT_CALCRECT, cut at the area's edge and filled before the
      // text is drawn over it with a clear brush. Style and colour are both put back for the next
      // piece.
      TColor LFond = C.Brush().GetColor();
      TRect LFondTexte = T;
      (void)C.DrawText(S, LFondTexte, AFlags | DT_CALCRECT);
      LFondTexte.Right = std::min(LFondTexte.Right, ARect.Right);
      C.FillRect(LFondTexte);
      C.Brush().SetStyle(bsClear);
      (void)C.DrawText(S, LDessin, AFlags);
      C.Brush().SetStyle(bsSolid);
      C.Brush().SetColor(LFond);
    }
    TRect LPiece = T;
    LPiece.Right -= E;
    AHI->FRects.push_back(LPiece);
    if (FDrawOptions.Contient(doViewerMode))
      AHI->FTextArray.emplace_back(S);
  }
  if (AJustified) {
    if (IsDrawing()) {
      size_t n = AJustified->FLinesInfo.size();
      // FLinesIndex counts from 1, and the last recorded line is left unstretched. With a spacing
      // of 3 and a remainder of 2, the first two pieces advance by 4 more pixels and the others by
      // 3.
      if (AJustified->FLinesIndex >= 1 && static_cast<size_t>(AJustified->FLinesIndex) < n) {
        THtmlBlock::TypeLineInfo& LInfo = AJustified->FLinesInfo[static_cast<size_t>(AJustified->FLinesIndex - 1)];
        w += LInfo.WordSpacingX;
        if (LInfo.TmpLineModulo > 0) {
          ++w;
          --LInfo.TmpLineModulo;
        }
      }
    } else {
      ++AJustified->FWordsCount;
    }
  }
  if (LSansRetour && LCache && APos.X + w > ARect.Right) {
    MoveToX(APos, ARect.Right, AMaxX);
    AWrapPending = false;
    AStop = true;
  } else if (w > ARect.Width()) {
    // Going to the right edge leaves no room on this line, and the pending wrap sends the next
    // piece to a new one.
    MoveToX(APos, ARect.Right, AMaxX);
    AWrapPending = true;
  } else {
    MoveToX(APos, APos.X + w, AMaxX);
  }
  return true;
}
