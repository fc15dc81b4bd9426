// The geometry that nodes answer to the layout: sizes scaled by the zoom, the box sides, the
// defined size and content rectangle, the line height, the rectangles borders go around, the
// drawing of borders and outlines, and the line records of aligned blocks.
#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTMLTableManager.h"
#include "Plateforme/Dessin/Canvas.h"

namespace
{
// Drops the fraction toward zero, so 10.9 gives 10 and -10.9 gives -10. Scaled sizes and
// percentages in this file go through it, which keeps a measured size and a drawn size identical
// for the same inputs.
int32_t Tronquer(double AValeur) { return static_cast<int32_t>(std::trunc(AValeur)); }

// Sides 1 to 3 are compared with side 0 in width, colour and style. One difference is enough for
// DrawBorders to give up the single rectangle and draw side by side.
bool CotesEgaux(const TBorderPixels& AL, const TBorderColors& AC, const TBorderStyles& AS)
{
  for (int i = 1; i < 4; ++i)
    if (AL[i] != AL[0] || AC[i] != AC[0] || AS[i] != AS[0])
      return false;
  return true;
}
}  // namespace

// ---- Scaling and sides -----------------------------------------------------------------------

int32_t THtmlContent::RealSize(int32_t ASize) const
{
  // A node without a document has no zoom to apply and keeps its size as it is. With a zoom of
  // 1.5, a size of 15 becomes 22, since 22.5 is cut.
  return FDocument ? Tronquer(ASize * static_cast<double>(FDocument->FZoomFactor)) : ASize;
}

int32_t THtmlContent::RealDPISize(int32_t ASize) const
{
  // The font ratio comes on top of the zoom, and the product is truncated once. Size 10 with zoom
  // 1.5 and ratio 1.25 gives 18; truncating after each factor could lose a further pixel on other
  // values.
  if (FDocument && FDocument->FCnvsFontRatio != 1.0)
    return Tronquer(ASize * static_cast<double>(FDocument->FZoomFactor) * FDocument->FCnvsFontRatio);
  return RealSize(ASize);
}

int32_t THtmlContent::ResolveSize(int32_t APixels, int32_t APercent, int32_t ABase) const
{
  // Pixels win over a percentage, and zero pixels count as no pixel value. Only the pixels are
  // zoomed here: with a zoom of 2, 10 pixels give 20, while 25 percent of a base of 300 gives 75.
  if (APixels != 0)
    return RealSize(APixels);
  if (APercent != 0)
    return Tronquer(APercent * static_cast<double>(ABase) / 100);
  return 0;
}

int32_t THtmlContent::GetMarginLeft(int32_t ABase) const { return ResolveSize(FMarginPixels[bLeft], FMarginPerCent.Left, ABase); }
int32_t THtmlContent::GetMarginRight(int32_t ABase) const { return ResolveSize(FMarginPixels[bRight], FMarginPerCent.Right, ABase); }
// The vertical margins read only the pixel values, which is why they take no base; the percentages
// stored for the top and bottom sides play no part here.
int32_t THtmlContent::GetMarginTop() const { return RealSize(FMarginPixels[bTop]); }
int32_t THtmlContent::GetMarginBottom() const { return RealSize(FMarginPixels[bBottom]); }
int32_t THtmlContent::GetPaddingLeft(int32_t ABase) const { return ResolveSize(FPaddingPixels[bLeft], FPaddingPerCent.Left, ABase); }
int32_t THtmlContent::GetPaddingRight(int32_t ABase) const { return ResolveSize(FPaddingPixels[bRight], FPaddingPerCent.Right, ABase); }
// The vertical paddings are not zoomed: the line spacing already grows with the zoom.
int32_t THtmlContent::GetPaddingTop() const { return FPaddingPixels[bTop]; }
int32_t THtmlContent::GetPaddingBottom() const { return FPaddingPixels[bBottom]; }

// The widest of the four sides stands for all of them. A box with only a left border of 4
// therefore reserves 4 on each side where the layout uses this value.
int32_t THtmlContent::GetBorderWidth() const { return RealSize(*std::max_element(FBorderPixels.begin(), FBorderPixels.end())); }

// Room taken below the content: padding, border and margin, each through its own getter, so the
// extra amounts that cells add to the padding and the limits on the border width are counted.
int32_t THtmlContent::LostBottom() const { return GetPaddingBottom() + GetBorderWidth() + GetMarginBottom(); }

bool THtmlContent::IsClipped() const
{
  // Print mode switches clipping off, so hidden overflow is printed whole.
  if (FOverflowAttribute != oaHidden || (FDocument && FDocument->FDrawOptions.Contient(doPrintMode)))
    return false;
  // Clipping needs a height to clip to: a fixed one, or a percentage together with the node it is
  // relative to. Otherwise the content sets the height and nothing is cut.
  return FHeight > 0 || (FHeightPerCent > 0 && FRelativeHCHeight);
}

void THtmlContent::SetBorderWidth(int32_t AWidth) { FBorderPixels.fill(AWidth); }

int32_t THtmlInLine::GetBorderWidth() const
{
  int32_t L = THtmlContent::GetBorderWidth();
  // Limited to the line spacing, so that a thick border on inline text stays within the size of a
  // line.
  return FDocument ? std::min(L, FDocument->LineSpacingSize()) : L;
}

int32_t THtmlBlock::GetBorderWidth() const
{
  int32_t L = THtmlContent::GetBorderWidth();
  // A cell directly inside a table takes at most half of the table's border. With a table border
  // of 5, a cell border of 4 becomes 2; a table without a border brings its cells to 0. The
  // document itself is excluded as a parent.
  if (EstCellule() && FParent && THtmlDocument::TestBlockType(FParent, {hbTable}) && FParent != FDocument)
    L = std::min(L, FParent->GetBorderWidth() / 2);
  return L;
}

int32_t THtmlBlock::GetPaddingLeft(int32_t ABase) const
{
  // Cell padding is added to the node's own padding rather than replacing it, and is scaled with
  // the font ratio as well as the zoom. The four padding getters must treat it alike, or the
  // content rectangle and LostBottom would disagree.
  return THtmlContent::GetPaddingLeft(ABase) + (EstCellule() ? RealDPISize(FCellPadding) : 0);
}
int32_t THtmlBlock::GetPaddingRight(int32_t ABase) const
{
  return THtmlContent::GetPaddingRight(ABase) + (EstCellule() ? RealDPISize(FCellPadding) : 0);
}
int32_t THtmlBlock::GetPaddingTop() const { return THtmlContent::GetPaddingTop() + (EstCellule() ? RealDPISize(FCellPadding) : 0); }
int32_t THtmlBlock::GetPaddingBottom() const { return THtmlContent::GetPaddingBottom() + (EstCellule() ? RealDPISize(FCellPadding) : 0); }

// ---- Sizes and content rectangles ------------------------------------------------------------

TSize THtmlContent::GetDefinedSize(const TRect& AArea, bool AFill) const
{
  // A zero in either dimension means "not defined" to callers that pass AFill as false. With
  // AFill, the area fills in what the node leaves open.
  TSize LRes;
  // A fixed width is zoomed, then held within the area: 400 at zoom 1 in an area 300 wide gives
  // 300. A percentage applies to the area's width as it stands, so 50 gives 150.
  if (FWidth > 0)
    LRes.cx = std::min(RealSize(FWidth), AArea.Width());
  else if (FWidthPerCent > 0)
    LRes.cx = Tronquer(FWidthPerCent / 100.0 * AArea.Width());
  // A percentage height counts only when there is a reference node, and is taken from that node's
  // fixed height after zooming: 50 percent of 200 at zoom 1.5 gives 150. As soon as the reference
  // exists this branch is chosen, and AFill no longer supplies the area's height.
  if (FHeight > 0)
    LRes.cy = std::min(RealSize(FHeight), AArea.Height());
  else if (FRelativeHCHeight)
    LRes.cy = Tronquer(FHeightPerCent / 100.0 * RealSize(FRelativeHCHeight->FHeight));
  else if (AFill)
    LRes.cy = AArea.Height();
  // An area of negative width can make the width negative through the minimum above; it is brought
  // back to 0 instead of being replaced by the area's width.
  if (LRes.cx != 0)
    LRes.cx = std::max(LRes.cx, 0);
  else if (AFill)
    LRes.cx = AArea.Width();
  return LRes;
}

TSize THtmlInLine::GetDefinedSize(const TRect& AArea, bool AFill) const
{
  // Only a text area with a canvas to measure on gets a size in characters; other inline nodes use
  // the common rule.
  if (FInLineType != hiTextArea || !FDocument || !FDocument->FCanvas)
    return THtmlContent::GetDefinedSize(AArea, AFill);
  // The letter M in the canvas's current font is the unit for columns and rows, so the font must
  // be selected before this call. With an M of 8 by 16, 10 columns and 3 rows give 80 by 80, two
  // extra rows being added to the height.
  TSize M = FDocument->FCanvas->TextExtent("M");
  TSize LRes;
  if (FCols > 0)
    LRes.cx = std::min(FCols * M.cx, AArea.Width());
  if (FRows > 0)
    LRes.cy = (FRows + 2) * M.cy;
  // Columns and rows come first, then the size from the style, then a default of 25 letters by 2
  // lines. AFill is passed as false so that an undefined size comes back as 0 and reaches that
  // default.
  TSize LBase = THtmlContent::GetDefinedSize(AArea, false);
  if (LRes.cx == 0)
    LRes.cx = LBase.cx != 0 ? LBase.cx : 25 * M.cx;
  if (LRes.cy == 0)
    LRes.cy = LBase.cy > 0 ? LBase.cy : 2 * M.cy;
  return LRes;
}

void THtmlInLine::GetContentRect(TRect& AResult, const TRect& AArea, const TRect& APosition)
{
  // The size is asked for with AFill, so an undefined width or height becomes that of the area.
  // Percentage paddings are taken from this width, not from the parent's.
  TSize LTaille = GetDefinedSize(AArea, true);
  AResult.Left = APosition.Left + GetPaddingLeft(LTaille.cx);
  AResult.Top = APosition.Top + GetPaddingTop();
  AResult.Right = AResult.Left + LTaille.cx - GetPaddingRight(LTaille.cx);
  AResult.Bottom = AResult.Top + LTaille.cy - GetPaddingBottom();
}

void THtmlBlock::GetContentRect(TRect& AResult, const TRect& AArea, const TRect& APosition)
{
  TSize LTaille = GetDefinedSize(AArea, true);
  int32_t LBord = GetBorderWidth();
  // The left edge starts from the area while the top starts from the current position: a block
  // goes back to the left of its area wherever the previous content stopped.
  AResult.Left = AArea.Left + GetMarginLeft(LTaille.cx) + GetPaddingLeft(LTaille.cx) + LBord;
  AResult.Top = APosition.Top + GetMarginTop() + GetPaddingTop() + LBord;
  // The right edge is the nearer of two limits, the defined width and the area less the right
  // margin and padding. The border is then taken off whichever limit was kept.
  AResult.Right = std::min(AResult.Left + LTaille.cx, AArea.Right - GetMarginRight(LTaille.cx) - GetPaddingRight(LTaille.cx)) - LBord;
  AResult.Bottom = AArea.Bottom;
  // Without clipping the content may run down to the bottom of the area. With clipping the bottom
  // comes from the defined height, held between the content's top and the area's bottom; the inner
  // maximum keeps the clamp bounds in order when the top is already below the area.
  if (IsClipped()) {
    int32_t LBas = AResult.Top + LTaille.cy - GetMarginBottom() - GetPaddingBottom() - LBord;
    AResult.Bottom = std::clamp(LBas, AResult.Top, std::max(AResult.Top, AArea.Bottom));
  }
}

int32_t THtmlContent::GetLineHeight(int32_t ATextHeight, int32_t AExtra) const
{
  // The line height belongs to the nearest block, the node itself included, so inline nodes climb
  // to it. With no block above, the text height plus the extra is used.
  const THtmlContent* LBloc = this;
  while (LBloc && !dynamic_cast<const THtmlBlock*>(LBloc))
    LBloc = LBloc->FParent;
  if (!LBloc)
    return ATextHeight + AExtra;
  // The first value set wins: fixed size, percentage, then factor. The percentage leaves AExtra
  // out and the factor includes it: for a text of 16 with an extra of 4, 150 percent gives 24
  // while a factor of 1.5 gives 30.
  if (LBloc->FLineHeight != 0)
    return LBloc->RealSize(LBloc->FLineHeight);
  if (LBloc->FLineHPerCent != 0)
    return Tronquer(ATextHeight * static_cast<double>(LBloc->FLineHPerCent) / 100);
  if (LBloc->FLineHFactor != 0)
    return Tronquer(LBloc->FLineHFactor * (ATextHeight + AExtra));
  return ATextHeight + AExtra;
}

int32_t THtmlInLine::GetLineHeight(int32_t ATextHeight, int32_t AExtra) const
{
  // A text area ignores the line height of its block and the extra, so its lines keep the height
  // of the text.
  return FInLineType == hiTextArea ? ATextHeight : THtmlContent::GetLineHeight(ATextHeight, AExtra);
}

// ---- Borders ---------------------------------------------------------------------------------

bool THtmlInLine::GetBorderRects(std::vector<TRect>& ARects)
{
  ARects.clear();
  // An explicit stack walks the descendants in document order. Children are pushed last to first
  // so that the first is popped first; the merging below depends on this order, because it looks
  // only at the last rectangle kept.
  std::vector<const THtmlContent*> LPile;
  for (auto it = FChildNodes.rbegin(); it != FChildNodes.rend(); ++it)
    LPile.push_back(it->get());
  while (!LPile.empty()) {
    const THtmlContent* N = LPile.back();
    LPile.pop_back();
    // Only the rectangles of a line break are left out; its children, if it has any, are still
    // visited.
    if (!THtmlDocument::TestInLineType(N, {hiBr}))
      for (const TRect& R : N->FRects) {
        if (R.IsEmpty())
          continue;
        // Pieces with the same top are taken as one line and joined. Pieces from 0 to 30 and from
        // 30 to 80 become one from 0 to 80. The left edge stays that of the first piece, and a
        // piece with another top starts a new rectangle.
        if (!ARects.empty() && ARects.back().Top == R.Top) {
          ARects.back().Right = std::max(ARects.back().Right, R.Right);
          ARects.back().Bottom = std::max(ARects.back().Bottom, R.Bottom);
        } else {
          ARects.push_back(R);
        }
      }
    for (auto it = N->FChildNodes.rbegin(); it != N->FChildNodes.rend(); ++it)
      LPile.push_back(it->get());
  }
  // With no usable descendant rectangle, the node's own ones serve, then the border rectangle if
  // it has a height. If all are missing, the result is false and nothing is drawn.
  if (ARects.empty()) {
    ARects = FRects;
    if (ARects.empty() && FDrawBorderRect.Height() > 0)
      ARects.push_back(FDrawBorderRect);
  }
  // Half the border plus one pixel keeps the line clear of the text: a border of 3 moves each edge
  // out by 2, in addition to the padding.
  int32_t f = GetBorderWidth() / 2 + 1;
  int32_t LBase = FBckUpDrawingRect.Width();
  for (TRect& R : ARects) {
    R.Left -= GetPaddingLeft(LBase) + f;
    R.Top -= GetPaddingTop() + f;
    R.Right += GetPaddingRight(LBase) + f;
    R.Bottom += GetPaddingBottom() + f;
  }
  return !ARects.empty();
}

bool THtmlBlock::GetBorderRects(std::vector<TRect>& ARects)
{
  ARects.clear();
  // An explicit border rectangle comes first. Otherwise tables, rows and cells use their first
  // rectangle, and other blocks the second one; a block with fewer than two then has no border to
  // draw.
  if (!FDrawBorderRect.IsEmpty())
    ARects.push_back(FDrawBorderRect);
  else if (THtmlDocument::TestBlockType(this, {hbTable, hbTr, hbTd, hbTh})) {
    if (!FRects.empty())
      ARects.push_back(FRects[0]);
  } else if (FRects.size() >= 2)
    ARects.push_back(FRects[1]);
  return !ARects.empty();
}

void THtmlContent::DrawBorders()
{
  std::vector<TRect> LRects;
  if (!FDocument || !FDocument->FCanvas || !GetBorderRects(LRects))
    return;
  THtmlDocument& D = *FDocument;
  TCanvas& C = *D.FCanvas;
  // The brush is cleared so that the rectangles drawn below outline the content without painting
  // over it.
  C.Brush().SetStyle(bsClear);
  // Sides in the order they are drawn: left, top, right, bottom.
  static constexpr TypeBorder LOrdre[] = {bLeft, bTop, bRight, bBottom};
  for (const TRect& R : LRects) {
    // A node without border widths skips to the next rectangle instead of returning, since the
    // outline after the loop may still have to be drawn.
    if (std::all_of(FBorderPixels.begin(), FBorderPixels.end(), [](int32_t v) { return v == 0; }))
      continue;
    // Four identical sides are drawn as one rectangle, and only this path applies the corner
    // radius. As soon as one side differs, the corners are square.
    if (CotesEgaux(FBorderPixels, FBorderColors, FBorderStyles)) {
      C.Pen().SetColor(FBorderColors[bTop]);
      C.Pen().SetStyle(FBorderStyles[bTop]);
      C.Pen().SetWidth(RealSize(FBorderPixels[bTop]));
      if (FBorderRadius != 0)
        D.RoundRectangle(R, FBorderRadius);
      else
        D.Rectangle(R);
      continue;
    }
    // The right and bottom edges of a rectangle lie just outside it, hence the minus one: for a
    // rectangle from 0 to 100 the right side is drawn at 99.
    TPoint HG{R.Left, R.Top}, HD{R.Right - 1, R.Top}, BG{R.Left, R.Bottom - 1}, BD{R.Right - 1, R.Bottom - 1};
    for (TypeBorder LCote : LOrdre) {
      if (FBorderPixels[LCote] == 0)
        continue;
      C.Pen().SetColor(FBorderColors[LCote]);
      C.Pen().SetStyle(FBorderStyles[LCote]);
      C.Pen().SetWidth(RealSize(FBorderPixels[LCote]));
      switch (LCote) {
        case bLeft: D.Line(HG, BG); break;
        case bTop: D.Line(HG, HD); break;
        case bRight: D.Line(BD, HD); break;
        case bBottom: D.Line(BD, BG); break;
      }
    }
  }
  // The outline uses only the first entry of its style, width and colour arrays, and all three
  // must be set. It is drawn after the borders and around them, on a copy of each rectangle.
  if (FOutlineStyles[0] != psClear && FOutlinePixels[0] != 0 && FOutlineColors[0] != clNone) {
    C.Pen().SetWidth(RealSize(FOutlinePixels[0]));
    C.Pen().SetColor(FOutlineColors[0]);
    C.Pen().SetStyle(FOutlineStyles[0]);
    int32_t d = FOutlinePixels[0] / 2;
    for (TRect R : LRects) {
      R.Inflate(d, d);
      D.Rectangle(R);
    }
  }
}

void THtmlBlock::DrawBorders()
{
  // Only a field set that has a border and at least one rectangle gets the special frame; the rest
  // goes through the common drawing.
  if (FBlockType != hbFieldSet || GetBorderWidth() <= 0 || FRects.empty() || !FDocument || !FDocument->FCanvas) {
    THtmlContent::DrawBorders();
    return;
  }
  THtmlDocument& D = *FDocument;
  TCanvas& C = *D.FCanvas;
  // The frame is the border box; a field set drawn before its rectangles were set frames the first one.
  const TRect& LCadre = FRects.size() >= 2 ? FRects[1] : FRects[0];
  int32_t fl = LCadre.Left, ft = LCadre.Top, fr = LCadre.Right, fb = LCadre.Bottom;
  int32_t w = std::min(GetBorderWidth(), D.LineSpacingSize());
  const THtmlContent* LLegende = FChildNodes.empty() ? nullptr : FChildNodes[0].get();
  if (LLegende && THtmlDocument::TestBlockType(LLegende, {hbLegend}) && !LLegende->FRects.empty()) {
    const TRect& LR = LLegende->FRects[0];
    // The top line of the frame passes near the middle of the legend: a legend at top 10, 20 high,
    // with a line of 2, puts it at 18.
    int32_t d = LR.Top + LR.Height() / 2 - w;
    C.Pen().SetColor(FBorderColors[bTop]);
    C.Pen().SetStyle(psSolid);
    C.Pen().SetWidth(w);
    // The line starts left of the legend, goes round by the left, bottom and right, and ends right
    // of the legend. It is left open in between so that it does not cross the legend's text.
    C.Polyline({{LR.Left - w, d}, {fl, d}, {fl, fb}, {fr, fb}, {fr, d}, {LR.Right + w, d}});
    C.Pen().SetColor(D.DefaultBackColor());
    // A second line in the background colour runs inside the top edge on both sides of the legend.
    // The maximum and minimum reduce a segment to nothing when the legend reaches the frame's
    // edge, instead of letting it run backwards.
    D.Line({fl + w, d + w}, {std::max(LR.Left - w, fl + w), d + w});
    D.Line({std::min(LR.Right + w, fr - w), d + w}, {fr - w, d + w});
    return;
  }
  // The frame is painted with the brush, which the common border drawing leaves clear, so style
  // and colour are both set again.
  C.Brush().SetStyle(bsSolid);
  C.Brush().SetColor(FBorderColors[bTop]);
  C.FrameRect(LCadre);
  C.Pen().SetColor(D.DefaultBackColor());
  C.Pen().SetWidth(w);
  D.Line({fl + w, ft + w}, {fr - w, ft + w});
}

bool THtmlInLine::FinishBorders(TPoint& APos, int& AMaxX)
{
  if (!HasBorders())
    return false;
  // Drawing happens only in the drawing pass, but the move of 2 pixels below is made in both
  // passes; otherwise the measured line and the drawn one would differ in width.
  if (FDocument->IsDrawing())
    DrawBorders();
  FDocument->MoveToX(APos, APos.X + 2, AMaxX);
  return true;
}

bool THtmlBlock::FinishBorders(TPoint&, int&)
{
  // Unlike an inline node, a block leaves the position alone; the result only tells whether it has
  // borders.
  if (!HasBorders())
    return false;
  if (FDocument->IsDrawing())
    DrawBorders();
  return true;
}

// Without a table manager the layout is reported as fixed.
TypeTableLayout THtmlBlock::TableLayout() const { return FTM ? FTM->Layout : tlFixed; }

// ---- Line records ----------------------------------------------------------------------------

void THtmlBlock::BeginLinesInfo()
{
  // Called at the start of both passes. The index goes back to the first line each time, while the
  // records survive into the drawing pass, which reads them in the order they were added.
  ClearLinesInfo();
  FLinesIndex = 0;
  FWordsCount = 0;
  FBkpLinesRect = {};
  FOffsetNextInline = true;
}

void THtmlBlock::ClearLinesInfo()
{
  // The drawing pass reads back what the calculation pass recorded.
  if (FDocument && !FDocument->IsDrawing())
    FLinesInfo.clear();
}

void THtmlBlock::AddLineInfo(THtmlInLine* AInline, const TRect& ALineArea, const TRect& APosition)
{
  // A cell's line area is used as it is; for other blocks the right edge comes from the content
  // rectangle, so margin, padding and border are already taken off.
  int32_t LDroite = ALineArea.Right;
  if (!EstCellule()) {
    TRect LContenu;
    GetContentRect(LContenu, ALineArea, APosition);
    LDroite = LContenu.Right;
  }
  // The position stands at the end of the text, so the difference is the room left on the line.
  // Right alignment shifts the line by all of it, centring by half: 40 left gives 40 or 20.
  int32_t LLibre = LDroite - APosition.Left;
  TypeLineInfo LInfo;
  switch (FHAlign) {
    case haRight: LInfo.LineOffsetX = LLibre; break;
    case haCenter: LInfo.LineOffsetX = LLibre / 2; break;
    case haJustify:
      // The last line of a block and a line ended by a break or a rule are not stretched. At least
      // two words are needed, which also keeps the divisor from being zero.
      if (FWordsCount > 1 && !FEndingBlock && !THtmlDocument::TestInLineType(AInline, {hiBr, hiHr})) {
        // Room is shared between the gaps, one fewer than the words: 23 pixels over 5 words give 5
        // per gap and a remainder of 3, kept apart so that the pixels lost by the division are
        // known.
        LInfo.WordSpacingX = LLibre / (FWordsCount - 1);
        LInfo.LineModulo = LInfo.TmpLineModulo = LLibre % (FWordsCount - 1);
      }
      break;
    default: break;
  }
  FLinesInfo.push_back(LInfo);
  // The count belongs to one line, so it starts again from zero for the next.
  FWordsCount = 0;
}

THtmlBlock::TypeLineInfo THtmlBlock::NextLineInfo()
{
  // Only the horizontal offset is handed back; the word spacing stays in the record. Past the last
  // record the offset is 0, and the index still moves on, so each call stands for one line.
  TypeLineInfo LRes;
  if (FLinesIndex >= 0 && static_cast<size_t>(FLinesIndex) < FLinesInfo.size())
    LRes.LineOffsetX = FLinesInfo[static_cast<size_t>(FLinesIndex)].LineOffsetX;
  ++FLinesIndex;
  if (FDocument)
    FDocument->FFirstOfTheLine = true;
  return LRes;
}

void THtmlBlock::ResetLinesModulo()
{
  // The working remainder returns to the recorded one, so another pass starts with the same number
  // of spare pixels.
  for (TypeLineInfo& L : FLinesInfo)
    L.TmpLineModulo = L.LineModulo;
}
