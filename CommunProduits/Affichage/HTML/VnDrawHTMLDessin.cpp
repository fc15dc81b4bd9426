// The document's drawing driver: Draw and its per-draw start, the single walk of the tree
// (DrawChildren, DrawNode), the line state, the selection of fonts and colours, zoom and margin,
// the shapes, and the repainting of one node.
#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTMLTableManager.h"
#include "Plateforme/Dessin/Canvas.h"

namespace
{
// Height given to the destination rectangle when nothing is painted, so that tests against its
// bottom measure the content and not the caller's rectangle.
constexpr int32_t HauteurMesure = 65535;
constexpr int32_t MargeParDefaut = 3;
// Indexed directly by FLineSpacing, so the order must follow the enumerators. DrawChildren scales
// the chosen value before storing it.
constexpr int32_t EspacementsLignes[] = {3, 6, 12, 0};  // lsTiny, lsNormal, lsLarge, lsMemo
constexpr uint8_t AlphaOpaque = 0;
constexpr int RayonArrondi = 10;

// A null pointer gives false, which lets callers pass FCurrInline while no inline is current.
bool EstAligneSpecial(const THtmlContent* AHC)
{
  return AHC && (AHC->HAlign() == haRight || AHC->HAlign() == haCenter || AHC->HAlign() == haJustify);
}
}  // namespace

// Everything a draw changes on the canvas and in the document comes back on every exit: the
// canvas's pens, brush, font and clip, the draw options, and the anti-aliased surface.
class TGardeDessinHtml
{
public:
  // AOptions is what the document holds once the guard goes. Draw passes its new options, so they
  // outlive the draw and a later ReDrawNode works with them.
  TGardeDessinHtml(THtmlDocument& ADoc, TCanvas& ACanvas, TypeDrawOptions AOptions)
      : FDoc(ADoc), FCanvas(ACanvas), FOptions(AOptions), FEtat(ACanvas.SaveDC())
  {}
  ~TGardeDessinHtml()
  {
    // The GDI+ surface was created from the canvas, so it is released before the canvas state
    // saved by SaveDC is put back.
    FDoc.FDrawOptions = FOptions;
    FDoc.FGdiPlus.reset();
    FCanvas.SetLissage(false);
    FCanvas.RestoreDC(FEtat);
  }
  // A copy would restore the same saved canvas state twice.
  TGardeDessinHtml(const TGardeDessinHtml&) = delete;
  TGardeDessinHtml& operator=(const TGardeDessinHtml&) = delete;

private:
  THtmlDocument& FDoc;
  TCanvas& FCanvas;
  TypeDrawOptions FOptions;
  int FEtat;
};

// Each lambda turns a node kind into a member function pointer, then wraps it in a closure that
// finds the document through the node itself. No document is captured, so the routines are not
// tied to one instance.
TRoutinesDessinHtml THtmlDocument::RoutinesDuDocument()
{
  using TRoutineBloc = bool (THtmlDocument::*)(THtmlBlock*, const TRect&, TPoint&, int&);
  TRoutinesDessinHtml LRes;
  LRes.RoutineBloc = [](TypeHtmlBlock AGenre) -> THtmlBlock::TDrawHbNodeFunc {
    TRoutineBloc LRoutine = nullptr;
    switch (AGenre) {
      case hbDiv:
      case hbP: LRoutine = &THtmlDocument::DrawDivision; break;
      case hbTable: LRoutine = &THtmlDocument::DrawTable; break;
      case hbH1:
      case hbH2:
      case hbH3:
      case hbH4:
      case hbH5:
      case hbH6: LRoutine = &THtmlDocument::DrawHeading; break;
      case hbUl:
      case hbOl: LRoutine = &THtmlDocument::DrawList; break;
      case hbLi: LRoutine = &THtmlDocument::DrawListItem; break;
      case hbBlockquote: LRoutine = &THtmlDocument::DrawBlockquote; break;
      case hbFieldSet: LRoutine = &THtmlDocument::DrawFieldSet; break;
      case hbCaption: LRoutine = &THtmlDocument::DrawCaption; break;
      // An empty function for the kinds without a routine. DrawNode tests FDrawFunc before calling
      // it, so an empty one is simply passed over.
      default: return {};
    }
    return [LRoutine](THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX) {
      return (AHC->Document()->*LRoutine)(AHC, ARect, APos, AMaxX);
    };
  };
  using TRoutineEnLigne = bool (THtmlDocument::*)(THtmlInLine*, const TRect&, TPoint&, int&);
  LRes.RoutineEnLigne = [](TypeHtmlInLine AGenre) -> THtmlInLine::TDrawHiNodeFunc {
    TRoutineEnLigne LRoutine = nullptr;
    switch (AGenre) {
      case hiText: LRoutine = &THtmlDocument::DrawTextInline; break;
      case hiBr: LRoutine = &THtmlDocument::DrawBr; break;
      case hiHr: LRoutine = &THtmlDocument::DrawHr; break;
      case hiInput: LRoutine = &THtmlDocument::DrawInput; break;
      case hiSelect: LRoutine = &THtmlDocument::DrawSelect; break;
      case hiTextArea: LRoutine = &THtmlDocument::DrawTextArea; break;
      case hiImg: LRoutine = &THtmlDocument::DrawImage; break;
      case hiGlyvoFont: LRoutine = &THtmlDocument::DrawGlyvoFont; break;
      default: LRoutine = &THtmlDocument::DrawInlineContainer; break;
    }
    return [LRoutine](THtmlInLine* AHI, const TRect& ARect, TPoint& APos, int& AMaxX) {
      return (AHI->Document()->*LRoutine)(AHI, ARect, APos, AMaxX);
    };
  };
  return LRes;
}

// ---- Zoom, margin, colours -------------------------------------------------------------------

void THtmlDocument::SetZoomFactor(float AValue)
{
  // Values outside 0.25 to 8 are ignored and the former factor stays; both bounds are accepted.
  if (AValue < 0.25f || AValue > 8.0f)
    return;
  // Factors within a tenth of a whole number snap to it: 1.95 becomes 2, while 1.5 is kept. The
  // lowest factor, 0.25, is too far from 0 to snap to it, so the zoom cannot become zero.
  float LEntier = std::nearbyint(AValue);  // the default rounding: half to even
  FZoomFactor = std::fabs(AValue - LEntier) < 0.1f ? LEntier : AValue;
}

// Only -1 means that no margin was set; 0 is a real margin of nothing.
int32_t THtmlDocument::GetDocMargin() const { return RealDPISize(FDocMargin == -1 ? MargeParDefaut : FDocMargin); }

int32_t THtmlDocument::LineSpacingSize() const { return RealDPISize(std::max(1, FLineSpacingPx)); }

// Face and shade exchange their two greys in dark mode, so this method and ControlShadeColor must
// change together.
TColor THtmlDocument::ControlFaceColor() const { return FCouleursAuto && ModeSombreActif() ? TColor(0xC0C0C0) : TColor(0x767679); }

TColor THtmlDocument::ControlShadeColor() const { return FCouleursAuto && ModeSombreActif() ? TColor(0x767679) : TColor(0xC0C0C0); }

// ---- Draw ------------------------------------------------------------------------------------

TRect THtmlDocument::Draw(TCanvas& ACanvas, const TRect& ARect, TypeDrawOptions AOptions, TypeDrawErrors& AErrors)
{
  // Built before anything is changed, so the early return and an exception leaving Draw also
  // restore the canvas.
  TGardeDessinHtml LGarde(*this, ACanvas, AOptions);
  FCanvas = &ACanvas;
  AErrors = {};
  auto LDebut = std::chrono::steady_clock::now();
  TRect LRes = ARect;
  // Zero height at the top of ARect is the answer when the document cannot be made ready.
  LRes.Bottom = LRes.Top;
  FDrawOptions = AOptions;
  FDestRect = ARect;
  FLoaded = FPageBreak = FSizeOverflow = false;
  UpdateFontRatio();
  if (!GetDocumentReady()) {
    try {
      (void)PrepareDocument();
    } catch (const std::exception&) {
      AErrors.Inclure(deNotFinished);
    }
  }
  // The background is painted before readiness is tested again, so a document whose preparation
  // failed still has its rectangle erased.
  if (IsDrawing()) {
    if (!AOptions.Contient(doDoNotEraseBkg)) {
      TColor LFond = FColors[fcsBkg];
      // The caller's brush style counts here: a clear brush selects the default background even if
      // the document has a colour. It must be read before the style is set to solid.
      if (LFond == clNone || ACanvas.Brush().GetStyle() == bsClear)
        LFond = DefaultBackColor();
      ACanvas.Brush().SetStyle(bsSolid);
      ACanvas.Brush().SetColor(LFond);
      // SelectNode hands this colour on to nodes without a background of their own, and ReDrawNode
      // later erases with it.
      FBckUpBrushColor = LFond;
      ACanvas.FillRect(ARect);
    }
    if (OnBackgroundReady)
      OnBackgroundReady(this, &ACanvas, ARect);
    ACanvas.Brush().SetStyle(bsClear);
  }
  if (!GetDocumentReady())
    return LRes;
  int32_t LMarge = GetDocMargin();
  FDestRect.Inflate(-LMarge, -LMarge);
  TPoint P = FDestRect.TopLeft();
  FSuggestedCuts.clear();
  // The first rectangle is the layout area at full width, the second the extent really used. Both
  // stay empty at the starting point until the walk has given the final figures.
  FRects = {Rect(P.X, P.Y, P.X, P.Y), Rect(P.X, P.Y, P.X, P.Y)};
  FGdiPlus = CreerGraphicsGDIPlus(ACanvas);
  int LMaxX = 0;
  ResetLine();
  // Must follow the inset of FDestRect, because BeginDraw recomputes the bottom from the top when
  // only measuring.
  BeginDraw();
  InitialiserPages(P);
  try {
    if (!DrawChildren(this, FDestRect, P, LMaxX))
      AErrors.Inclure(deNotFinished);
  } catch (const EMultiPageException&) {
    // The walk was cut short, but the size below is still worked out from the position reached.
    AErrors.Inclure(deNotFinished);
  }
  FDrawOptions = AOptions;
  FGdiPlus.reset();
  LRes.Bottom = std::max(P.Y, FCurrentCut) + LMarge;
  // X beyond the left edge means the last line was never closed by NewLine, so its height is not
  // yet in P.Y. With P.Y at 100, no later cut, a margin of 3 and a line of 16, the bottom is 100 +
  // 3 + 16 = 119.
  if (!AOptions.Contient(doMultiPages) && P.X > FDestRect.Left)
    LRes.Bottom += LineHeight();
  if (LMaxX == 0)
    LMaxX = P.X > FDestRect.Left && LRes.Bottom > FDestRect.Bottom ? P.X : FDestRect.Left;
  LRes.Right = LMaxX + LMarge;
  FRects[0] = Rect(FDestRect.Left, FDestRect.Top, FDestRect.Right, LRes.Bottom);
  FRects[1] = Rect(FDestRect.Left, FDestRect.Top, LRes.Right, P.Y);
  FDrawingTime = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - LDebut);
  FLoaded = !AOptions.Contient(doCalcSize);
  return LRes;
}

void THtmlDocument::BeginDraw()
{
  // Needs FCanvas and FDestRect already set. Clears what the previous draw left in the document
  // and in its nodes.
  FCurrentCut = FLiIndent = 0;
  FCurrTxtSize = {};
  FCurrContent = nullptr;
  FLastBlock = FCurrentUlOl = nullptr;
  FCurrInline = nullptr;
  FFullyVisible = true;
  FDrawBorderRect = {};
  for (THtmlContent* N : FFlatChildNodes) {
    N->FFullyVisible = true;
    // Rectangles from an earlier draw would otherwise remain, and ReDrawNode would erase them too.
    N->FRects.clear();
    N->FDrawBorderRect = {};
  }
  // The canvas font fills in a missing default name or size only; once set, they are kept for
  // later draws, even on another canvas.
  if (FftName.empty())
    FftName = FCanvas->Font().GetName();
  if (FftSize == 0)
    FftSize = FCanvas->Font().GetSize();
  if (!IsDrawing())
    FDestRect.Bottom = FDestRect.Top + HauteurMesure;
}

// ---- The walk --------------------------------------------------------------------------------

void THtmlDocument::MarkNotFullyVisible(THtmlContent* AHC)
{
  // Marks the node and its ancestors, stopping short of the document, whose own flag is not
  // touched here.
  for (THtmlContent* A = AHC; A && A != this; A = A->FParent)
    A->FFullyVisible = false;
}

bool THtmlDocument::DrawChildren(THtmlBlock* AHB, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  // With no width left nothing is laid out. A clipped block counts as done, any other reports
  // failure and so stops its parent's walk.
  if (ARect.Width() < 1)
    return AHB->IsClipped();
  SelectNode(AHB);
  FIgnoreSpace = true;
  if (AHB == this) {
    // Control sizes derive from the document's own font, hence after SelectNode. An M of 10 by 16
    // gives a minimum input width of 50 and a minimum button width of 20.
    TSize M = FCanvas->TextExtent("M");
    FDefaultCharHeight = M.cy;
    FLineSpacingPx = RealDPISize(EspacementsLignes[FLineSpacing]);
    FComponentSpace = RealDPISize(3);
    FInputPadding = RealDPISize(1);
    FButtonSpace = M.cy;
    FMinInputWidth = 5 * M.cx;
    FMinButtonWidth = 2 * M.cx;
  }
  bool r = true;
  for (const auto& LEnfant : AHB->FChildNodes) {
    r = DrawNode(LEnfant.get(), ARect, APos, AMaxX, false);
    // Widened before the result is tested, so a child that stopped partway still counts in the
    // width.
    AMaxX = std::max(AMaxX, APos.X);
    if (!r) {
      // A clipped child that runs out of room does not stop its siblings; the result goes back to
      // true in case it was the last one.
      if (LEnfant->IsClipped()) {
        r = true;
        continue;
      }
      MarkNotFullyVisible(AHB);
      break;
    }
  }
  return r;
}

void THtmlDocument::EcrireSauvegardeNoeud(THtmlContent* AHC, const TPoint& APos, const TRect& ARect)
{
  // Together with the brush colour kept by SelectNode, this is the state ReDrawNode needs to start
  // the node again without walking what precedes it.
  AHC->FBckUpTopLeftPos = APos;
  AHC->FBckUpDrawingRect = ARect;
  AHC->FBckUpLineSize = FLineSize;
  AHC->FBckUpIncreaseLineInputTop = FIncreaseLineInputTop;
  AHC->FBckUpIncreaseLineInputBottom = FIncreaseLineInputBottom;
  AHC->FBckUpFirstOfTheLine = FFirstOfTheLine;
}

bool THtmlDocument::DrawNode(THtmlContent* AHC, const TRect& ARect, TPoint& APos, int& AMaxX, bool ARedraw)
{
  if (IsDrawing())
    EcrireSauvegardeNoeud(AHC, APos, ARect);
  // A hidden node takes no room and counts as drawn.
  if (AHC->FHidden)
    return true;
  bool r = true;
  if (auto B = dynamic_cast<THtmlBlock*>(AHC)) {
    B->FEndingBlock = false;
    FIgnoreSpace = true;
    SelectNode(B);
    if (CheckOverflow(APos.Y, APos.Y, ARect))
      return false;
    if (B->FDrawFunc) {
      if (!ARedraw) {
        // Not null when the last inline belongs to an aligned parent. The line it was on is ended
        // by this block and not by NewLine, so its record has to be handled here.
        THtmlBlock* LAligne = EstAligneSpecial(FCurrInline) ? FCurrInline->ParentBlock() : nullptr;
        if (IsDrawing() && B->IsAligned()) {
          // Line offsets depend on the width only, so records measured at the same width are
          // reused and merely rewound to the first line.
          if (B->FBkpLinesRect.Width() == ARect.Width() && !B->FLinesInfo.empty()) {
            B->ResetLinesModulo();
            B->FLinesIndex = 0;
            B->FOffsetNextInline = true;
          } else {
            B->FLinesInfo.clear();
            B->FLinesIndex = B->FWordsCount = 0;
            B->FOffsetNextInline = true;
            B->FBkpLinesRect = ARect;
            // Otherwise the block is first run in measuring mode to collect its lines, since an
            // offset cannot be known before the line is complete. Position and maximum are copies,
            // so the real pass below starts from the same place.
            TypeDrawOptions LOptions = FDrawOptions;
            THtmlInLine* LInline = FCurrInline;
            FDrawOptions.Inclure(doCalcSize);
            FCurrInline = nullptr;
            TPoint LP = APos;
            int LM = AMaxX;
            try {
              (void)B->FDrawFunc(B, ARect, LP, LM);
            } catch (const std::exception&) {}
            FDrawOptions = LOptions;
            FCurrInline = LInline;
            B->FLinesIndex = 0;
            B->FOffsetNextInline = true;
            B->ResetLinesModulo();
          }
          if (LAligne)
            LAligne->FOffsetNextInline = true;
        } else if (!IsDrawing() && B->IsAligned()) {
          // A measuring draw collects the records afresh and notes their width, which lets a later
          // draw at that width skip the trial run.
          B->FLinesInfo.clear();
          B->FLinesIndex = B->FWordsCount = 0;
          B->FOffsetNextInline = true;
          B->FBkpLinesRect = ARect;
        } else if (LAligne) {
          // When painting, the parent's next inline starts a new line and must take a new offset.
          // When measuring, the interrupted line is recorded now, so that both passes go through
          // the same sequence of lines.
          if (IsDrawing())
            LAligne->FOffsetNextInline = true;
          else
            LAligne->AddLineInfo(FCurrInline, ARect, Rect(APos.X, APos.Y, APos.X, APos.Y));
        }
      }
      // Otherwise a NewLine inside the block could credit its line to the inline that came before.
      FCurrInline = nullptr;
      r = B->FDrawFunc(B, ARect, APos, AMaxX);
    }
    FLastBlock = B;
    // The children have changed font and colours, so the block is selected again. ResetLine must
    // come after, because SelectNode raises FLineSize.
    SelectNode(B);
    ResetLine();
    return r;
  }
  // Whatever is not a block is taken to be an inline, without a check.
  auto I = static_cast<THtmlInLine*>(AHC);
  FCurrInline = I;
  if (I->FInLineType != hiBr && I->FInLineType != hiHr)
    SelectNode(I);
  if (IsDrawing() && !ARedraw && I->IsAligned()) {
    THtmlBlock* LParent = I->ParentBlock();
    // The offset is applied once per line, by its first inline; clearing the flag makes the
    // following ones simply continue. A rule uses up the record without being shifted.
    if (LParent && !LParent->FLinesInfo.empty() && LParent->FOffsetNextInline) {
      THtmlBlock::TypeLineInfo LInfo = LParent->NextLineInfo();
      if (I->FInLineType != hiHr)
        APos.X += LInfo.LineOffsetX;
      LParent->FOffsetNextInline = false;
    }
  }
  if (CheckOverflow(APos.Y, APos.Y, ARect))
    return false;
  if (I->FDrawFunc) {
    r = I->FDrawFunc(I, ARect, APos, AMaxX);
    // The routine may have walked children that replaced the current inline and the selected font,
    // so both are set back before the next sibling.
    FCurrInline = I;
    (void)I->FinishBorders(APos, AMaxX);
    SelectNode(I);
    if (APos.X > ARect.Left)
      FFirstOfTheLine = false;
  }
  return r;
}

// ---- Selection and line state ----------------------------------------------------------------

void THtmlDocument::SetBrushColor(TColor AColor)
{
  // The node being laid out keeps the colour under it, for its repainting alone.
  (FCurrContent ? FCurrContent : this)->FBckUpBrushColor = AColor;
  FCanvas->Brush().SetStyle(bsSolid);
  FCanvas->Brush().SetColor(AColor);
}

void THtmlDocument::SelectNode(THtmlContent* AHC)
{
  // Set first, since SetBrushColor below stores its colour in the current content.
  FCurrContent = AHC;
  // Style is inherited once per node, on first selection; the document itself has no parent to
  // inherit from.
  if (!AHC->FAttrDecoded) {
    if (AHC != this)
      AHC->InheritStyle();
    AHC->FAttrDecoded = true;
  }
  TCanvas& C = *FCanvas;
  C.Font().SetColor(AHC->GetColorFont());
  AHC->FBckUpBrushColor = FBckUpBrushColor;
  if (AHC == this) {
    C.Brush().SetStyle(bsClear);
  } else if (AHC->FColors[fcsBkg] == clNone) {
    if (FColors[fcsBkg] != clNone)
      AHC->FBckUpBrushColor = FColors[fcsBkg];
    C.Brush().SetStyle(bsClear);
  } else {
    SetBrushColor(AHC->FColors[fcsBkg]);
  }
  int32_t S = NodeFontSize(AHC);
  std::string LNom = AHC->FftName.empty() ? FftName : AHC->FftName;
  // The font is changed and measured again only if something differs. A zero FCurrTxtSize, as left
  // by BeginDraw and ReDrawNode, forces it.
  if (FCurrTxtSize.cy == 0 || S != C.Font().GetSize() || AHC->FftStyles != C.Font().GetStyle() || LNom != C.Font().GetName()) {
    C.Font().SetStyle(AHC->FftStyles);
    C.Font().SetName(LNom);
    C.Font().SetSize(S);
    FCurrTxtSize = C.TextExtent(" ");
  }
  // The line only grows, so its tallest font decides the height until ResetLine.
  FLineSize = std::max(FLineSize, FCurrTxtSize.cy);
}

int32_t THtmlDocument::NodeFontSize(THtmlContent* AHC)
{
  int32_t S = FftSize;
  // doForceFontSize ignores the node's own size unless the node overrides it; the relative change
  // below applies in both cases.
  if (AHC->FOverrideFtSize || !FDrawOptions.Contient(doForceFontSize)) {
    if (AHC->FFtUnit == puPx && AHC->FftSize > 0) {
      // A pixel height is converted to a font size through a temporary font, leaving the canvas
      // font alone.
      TFont LPolice;
      LPolice.Assign(FCanvas->Font());
      LPolice.SetHeight(AHC->FftSize);
      S = std::abs(LPolice.GetSize());
    } else if (AHC->FFtUnit == puPt && AHC->FftSize > 0) {
      S = AHC->FftSize;
    }
  }
  // With 12 points and a change of -2 the size is 10 before zoom. A sum of exactly 0 falls back to
  // the document's size, and a negative one is raised to 1.
  S += AHC->FDeltaFtSize;
  if (S == 0)
    S = FftSize;
  return RealSize(std::max(S, 1));
}

void THtmlDocument::ResetLine()
{
  FLineSize = FIncreaseLineInputTop = FIncreaseLineInputBottom = 0;
  FFirstOfTheLine = true;
}

void THtmlDocument::IncreaseLineInput(int32_t ATop, int32_t ABottom)
{
  FIncreaseLineInputTop = std::max(FIncreaseLineInputTop, ATop);
  FIncreaseLineInputBottom = std::max(FIncreaseLineInputBottom, ABottom);
}

int32_t THtmlDocument::LineHeight()
{
  // An empty line takes the height of the current node's font, which needs a node to be selected.
  if (FLineSize == 0) {
    if (!FCurrContent)
      throw EContentException("Null content !");
    SelectNode(FCurrContent);
  }
  return FLineSize + FIncreaseLineInputTop + FIncreaseLineInputBottom;
}

void THtmlDocument::MoveToX(TPoint& APos, int AX, int& AMaxX)
{
  APos.X = AX;
  AMaxX = std::max(AMaxX, AX);
}

bool THtmlDocument::NewLine(const TRect& ARect, TPoint& APos, int& AMaxX)
{
  // A line without content still advances by one text height.
  if (FLineSize == 0)
    FLineSize = FCurrTxtSize.cy;
  int32_t H = FCurrContent ? FCurrContent->GetLineHeight(LineHeight(), FLineSpacingPx) : FLineSize + FLineSpacingPx;
  int X = ARect.Left;
  if (EstAligneSpecial(FCurrInline)) {
    if (THtmlBlock* B = FCurrInline->ParentBlock()) {
      // Painting reads the offset of the line about to start, while measuring records the one that
      // ends. The first line's offset is taken in DrawNode, which keeps the two sequences in step.
      if (IsDrawing())
        X += B->NextLineInfo().LineOffsetX;
      else
        B->AddLineInfo(FCurrInline, ARect, Rect(APos.X, APos.Y, APos.X, APos.Y));
    }
  }
  if (CheckOverflow(APos.Y, APos.Y + H, ARect))
    return false;
  APos.X = X;
  AMaxX = std::max(AMaxX, X);
  // Returns before Y advances and before the line state is reset, though X has already moved to
  // the new line's start.
  if (APos.Y + H > ARect.Bottom)
    return false;
  APos.Y += H;
  ResetLine();
  FIgnoreSpace = true;
  return true;
}

// ---- Shapes ----------------------------------------------------------------------------------

void THtmlDocument::Ellipse(const TRect& ARect, uint8_t AAlpha)
{
  if (!GdiPlusUtilisable()) {
    FCanvas->Ellipse(ARect);
    return;
  }
  FCanvas->SetLissage(true);
  // Filled first, so that the outline is drawn over the edge of the fill.
  if (FCanvas->Brush().GetStyle() != bsClear)
    RemplirEllipseGDIPlus(*FGdiPlus, *FCanvas, ARect, AAlpha, HachureSolide);
  if (FCanvas->Pen().GetStyle() != psClear)
    DessinerEllipseGDIPlus(*FGdiPlus, *FCanvas, ARect);
  FCanvas->SetLissage(false);
}

void THtmlDocument::Line(TPoint APt1, TPoint APt2)
{
  if (!GdiPlusUtilisable()) {
    FCanvas->MoveTo(APt1.X, APt1.Y);
    FCanvas->LineTo(APt2.X, APt2.Y);
    return;
  }
  FCanvas->SetLissage(true);
  DessinerLigneGDIPlus(*FGdiPlus, *FCanvas, APt1, APt2);
  FCanvas->SetLissage(false);
}

void THtmlDocument::Rectangle(const TRect& ARect) { FCanvas->Rectangle(ARect); }

void THtmlDocument::RoundRectangle(const TRect& ARect, int ARadius)
{
  if (!GdiPlusUtilisable()) {
    FCanvas->RoundRect(ARect, ARadius, ARadius);
    return;
  }
  FCanvas->SetLissage(true);
  DessinerRectArrondiGDIPlus(*FCanvas, ARect, AlphaOpaque, RayonArrondi);
  FCanvas->SetLissage(false);
}

// ---- One node again --------------------------------------------------------------------------

void THtmlDocument::ReDrawNode(THtmlContent* AHC)
{
  // A node without rectangles has not been laid out by the last draw, and there is no saved place
  // to start from.
  if (!FCanvas || !AHC || !FDestRect.Contains(AHC->FBckUpTopLeftPos) || AHC->FRects.empty())
    return;
  TGardeDessinHtml LGarde(*this, *FCanvas, FDrawOptions);
  // Put back before SelectNode, which only raises FLineSize and would otherwise build on the value
  // of another line.
  FLineSize = AHC->FBckUpLineSize;
  FIncreaseLineInputTop = AHC->FBckUpIncreaseLineInputTop;
  FIncreaseLineInputBottom = AHC->FBckUpIncreaseLineInputBottom;
  FFirstOfTheLine = AHC->FBckUpFirstOfTheLine;
  FCurrTxtSize = {};
  // Copied first because SelectNode overwrites the node's field, taking the value from the
  // document's.
  TColor LFond = AHC->FBckUpBrushColor;
  FBckUpBrushColor = LFond;
  SelectNode(AHC);
  // SelectNode leaves a clear brush for nodes without a background, and the erasing needs a solid
  // one.
  FCanvas->Brush().SetStyle(bsSolid);
  FCanvas->Brush().SetColor(LFond);
  auto I = dynamic_cast<THtmlInLine*>(AHC);
  if (I && I->FInLineType == hiInput && I->FInputAttribute == iaRadio) {
    TRect R = AHC->FRects[0];
    // A radio button is erased one unit beyond its rectangle on each side.
    R.Inflate(1, 1);
    FCanvas->FillRect(R);
  } else {
    for (const TRect& R : AHC->FRects)
      FCanvas->FillRect(R);
  }
  FGdiPlus = CreerGraphicsGDIPlus(*FCanvas);
  TPoint P = AHC->FBckUpTopLeftPos;
  int LMaxX = 0;
  (void)DrawNode(AHC, AHC->FBckUpDrawingRect, P, LMaxX, true);
}

// ---- Developer outlines ----------------------------------------------------------------------

void THtmlDocument::ShowDebugBorders(TCanvas& ACanvas, bool ABlocks, bool AInlines)
{
  if (!DocumentLoaded() || (!ABlocks && !AInlines))
    return;
  ACanvas.Pen().SetWidth(1);
  ACanvas.Brush().SetStyle(bsClear);
  // With the clear brush set above, Rectangle draws the outline only and leaves the content
  // visible.
  const auto Contourer = [&ACanvas](const std::vector<TRect>& ARects, TColor ACouleur, TPenStyle AStyle) {
    ACanvas.Pen().SetColor(ACouleur);
    ACanvas.Pen().SetStyle(AStyle);
    for (const TRect& R : ARects)
      ACanvas.Rectangle(R);
  };
  for (THtmlContent* N : FFlatChildNodes) {
    if (auto* B = dynamic_cast<THtmlBlock*>(N); B && ABlocks) {
      TColor LCouleur = clAqua;
      // Set again for each block, since a table before it may have left the pen at 2.
      ACanvas.Pen().SetWidth(1);
      if (B->BlockType() == hbTable) {
        ACanvas.Pen().SetWidth(2);
        LCouleur = B->TableLayout() == tlCollapsed ? clRed : B->TableLayout() == tlExpanded ? clBlue : clGreen;
      } else if (B->BlockType() == hbTd || B->BlockType() == hbTh) {
        LCouleur = clNavy;
      }
      Contourer(B->Rects(), LCouleur, psSolid);
      Contourer(B->CalcRects(), clLime, psDot);
    } else if (dynamic_cast<THtmlInLine*>(N) && AInlines) {
      ACanvas.Pen().SetWidth(1);
      Contourer(N->Rects(), clLime, psSolid);
    }
  }
}
