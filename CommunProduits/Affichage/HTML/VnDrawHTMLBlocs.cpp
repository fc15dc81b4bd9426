// The layout routines of the block kinds: divisions and paragraphs, headings, lists and their
// items with their markers, block quotes, captions, field sets with a legend, and tables handed
// to their table manager; with the helpers they share (line breaks and the empty lines around
// blocks, the block rectangles, backgrounds).
#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTMLTableManager.h"
#include "CommunProduits/Fondation/Numerotations.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr int NombreFormesPuces = 5;  // disc, square, circle, dash, arrow
constexpr int SymboleTiret = 3;
constexpr int SymboleFleche = 4;
constexpr uint8_t AlphaOpaque = 0;
// Each table measures its cells twice, so the cost of nested tables doubles with each level:
// a table inside more tables than this is not laid out (the program writes two or three levels;
// outside input could otherwise hold a draw for hours).
constexpr int ProfondeurMaxTables = 10;

// Counts the tables above this block and not the block itself, so a table that stands in no other
// gives 0. DrawTable therefore still lays out a table with ten tables around it and stops at the
// eleventh.
int TablesEnglobantes(const THtmlContent* AHC)
{
  int n = 0;
  for (const THtmlContent* A = AHC->Parent(); A; A = A->Parent())
    if (THtmlDocument::TestBlockType(A, {hbTable}) && A != AHC->Document())
      ++n;
  return n;
}

// The case is forced after the conversion, so the upper and lower variants share one generator.
// Any numbering other than letters or Roman falls back to decimal digits. The full stop after the
// number is added by DrawListItem, so widths measured on this text leave it out.
std::string TexteNumero(int32_t AValeur, TypeOlAttribute ANumerotation)
{
  switch (ANumerotation) {
    case olLettresMajuscules: return MajusculesInvariantes(TNumerotation::IntToTypeNumerotation(AValeur, nABC));
    case olLettresMinuscules: return MinusculesInvariantes(TNumerotation::IntToTypeNumerotation(AValeur, nABC));
    case olRomainMajuscules: return MajusculesInvariantes(TNumerotation::IntToTypeNumerotation(AValeur, NRoman));
    case olRomainMinuscules: return MinusculesInvariantes(TNumerotation::IntToTypeNumerotation(AValeur, NRoman));
    default: return std::to_string(AValeur);
  }
}

// Callers treat a result of zero or less as "no height declared".
int32_t HauteurDeclaree(const THtmlContent& AHC) { return AHC.RealSize(AHC.HeightValue()); }
}  // namespace

// ---- Shared helpers --------------------------------------------------------------------------

TRect THtmlDocument::ContentRect(THtmlBlock* AHC, const TRect& ARect, const TPoint& APos)
{
  // The current position is passed as a rectangle of zero width and height, since GetContentRect
  // expects a rectangle there.
  TRect R;
  AHC->GetContentRect(R, ARect, Rect(APos.X, APos.Y, APos.X, APos.Y));
  return R;
}

// At the left edge the line counts as already ended, so blocks that follow each other can all call
// this without piling up empty lines. False means the new line could not be made, and callers give
// up their layout on it.
bool THtmlDocument::BreakLine(const TRect& ARect, TPoint& APos, int& AMaxX)
{
  if (APos.X <= ARect.Left)
    return true;
  return NewLine(ARect, APos, AMaxX);
}

bool THtmlDocument::BreakLineEnding(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  // The flag must be up only while the break itself runs, so it is lowered before the result is
  // returned, including when the break fails.
  AHC->FEndingBlock = true;
  bool r = BreakLine(ARect, APos, AMaxX);
  AHC->FEndingBlock = false;
  return r;
}

// The document may itself be the parent, and it is excluded whatever its block type, so top-level
// blocks keep their empty lines.
bool THtmlDocument::ParentNoEmptyLine(const THtmlBlock* AHC) const
{
  return TestBlockType(AHC->FParent, {hbP, hbLi, hbBlockquote}) && AHC->FParent != this;
}

bool THtmlDocument::ParagraphEdge(THtmlBlock* AHC, bool AOpening, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  // Both edges work in two steps: BreakLine ends a line in progress, then NewLine adds the empty
  // line. The second step is dropped in compact mode and inside a paragraph, list item or block
  // quote.
  bool LCompact = FDrawOptions.Contient(doCompactMode);
  if (AOpening) {
    bool r = BreakLine(ARect, APos, AMaxX);
    if (r) {
      // The rectangles start before the empty line is added, so the top of the block lies above
      // that line. A preceding paragraph or quote suppresses the opening empty line, which keeps
      // two neighbours from being separated twice.
      StartBlockRects(AHC, ARect, APos);
      bool LApresParagraphe = FLastBlock && TestBlockType(FLastBlock, {hbP, hbBlockquote});
      if (!LApresParagraphe && !ParentNoEmptyLine(AHC) && !LCompact)
        r = NewLine(ARect, APos, AMaxX);
    }
    return r;
  }
  // In compact mode a paragraph without text takes no height: only the horizontal position goes
  // back to the left.
  if (!FTextHappened && LCompact) {
    MoveToX(APos, ARect.Left, AMaxX);
    return true;
  }
  AHC->FEndingBlock = true;
  bool r = BreakLine(ARect, APos, AMaxX);
  if (r && !ParentNoEmptyLine(AHC) && !LCompact)
    r = NewLine(ARect, APos, AMaxX);
  AHC->FEndingBlock = false;
  return r;
}

void THtmlDocument::StartBlockRects(THtmlBlock* AHC, const TRect& ARect, const TPoint& APos)
{
  int32_t LBase = ARect.Width();
  // Index 0 is the outer box with its margins, index 1 the box inside them; EndBlockRects and
  // PaintBackground rely on this order. With ARect from 0 to 200, Y 50 and margins of 10 left, 20
  // right and 5 on top, they start as (0,50,200,50) and (10,55,180,50). The bottoms are
  // provisional until EndBlockRects sets them.
  AHC->FRects = {
    Rect(ARect.Left, APos.Y, ARect.Right, APos.Y),
    Rect(ARect.Left + AHC->GetMarginLeft(LBase), APos.Y + AHC->GetMarginTop(), ARect.Right - AHC->GetMarginRight(LBase), APos.Y)};
  if (!IsDrawing())
    AHC->FCalcRects = {AHC->FRects[0]};
}

void THtmlDocument::EndBlockRects(THtmlBlock* AHC, const TRect& AOuter, const TRect& R, TPoint& APos, int& AMaxX)
{
  // Not every routine leaves two rectangles (DrawListItem stores one), so a missing pair is
  // rebuilt at the current position before the references below are taken.
  if (AHC->FRects.size() < 2)
    StartBlockRects(AHC, AOuter, APos);
  TRect& E0 = AHC->FRects[0];
  TRect& E1 = AHC->FRects[1];
  int32_t LBord = AHC->GetBorderWidth();
  if (AHC->IsClipped()) {
    E0.Bottom = E1.Bottom = R.Bottom;
  } else {
    // A declared height is a minimum, never a limit. With R.Top at 100 and a height of 50, content
    // ending at 130 gives a bottom of 150, while content ending at 170 keeps 170. Without a
    // declared height, a percentage of the reference block's height is used, truncated to a whole
    // number.
    int32_t H = HauteurDeclaree(*AHC);
    if (H <= 0 && AHC->FRelativeHCHeight)
      H = static_cast<int32_t>(std::trunc(AHC->FHeightPerCent / 100.0 * HauteurDeclaree(*AHC->FRelativeHCHeight)));
    E0.Bottom = H > 0 && APos.Y - R.Top < H ? R.Top + H : APos.Y;
    if (FSizeOverflow && E0.Bottom <= E0.Top)
      E0.Bottom = R.Bottom;
    // E1 must be computed first, because the next line changes E0.Bottom. From a content bottom of
    // 150 with padding 4, border 2 and margin 10, E1 ends at 156 and E0 at 166.
    E1.Bottom = E0.Bottom + AHC->GetPaddingBottom() + LBord;
    E0.Bottom += AHC->GetPaddingBottom() + LBord + AHC->GetMarginBottom();
  }
  E1.Right = R.Right + AHC->GetPaddingRight(AOuter.Width()) + LBord;
  // The inner box shrinks by half the border width on each side; integer division leaves it
  // unchanged for a border of 1.
  E1.Inflate(-(LBord / 2), -(LBord / 2));
  MoveToX(APos, AOuter.Left, AMaxX);
  // The next block starts below the bottom margin, whatever position the children reached.
  APos.Y = E0.Bottom;
  if (!IsDrawing())
    AHC->FCalcRects = {E0};
}

void THtmlDocument::WidenMaxX(const TRect& AOuter, const TRect& R, int AInnerMax, int& AMaxX)
{
  // The inner extent gets back the space lost on the right between the outer and content boxes.
  // With outer right 200, content right 180 and an inner extent of 150, the block asks for 170.
  // The maximum can only grow.
  AMaxX = std::max(AMaxX, AInnerMax + AOuter.Right - R.Right);
}

void THtmlDocument::FinirBloc(THtmlBlock* AHC, const TRect& AOuter, const TRect& R, TPoint& APos, int& AMaxX, bool AFond)
{
  // The order matters: the background fills FRects[1], so the rectangles must be closed first, and
  // the borders come last so that the fill does not cover them. AFond must be the result of
  // NeedsBackground, because PaintBackground also removes the measuring option which that call
  // switched on.
  EndBlockRects(AHC, AOuter, R, APos, AMaxX);
  if (AFond)
    PaintBackground(AHC, R, 0);
  (void)AHC->FinishBorders(APos, AMaxX);
}

bool THtmlDocument::NeedsBackground(THtmlBlock* AHC)
{
  // This is more than a test: on true it leaves doCalcSize switched on, and the caller must reach
  // PaintBackground to switch it off. No routine here returns between the two calls.
  if (!IsDrawing() || AHC->FColors[fcsBkg] == clNone)
    return false;
  // The children are laid out once without painting, so that the background, painted first,
  // covers the whole box.
  FDrawOptions.Inclure(doCalcSize);
  return true;
}

void THtmlDocument::PaintBackground(THtmlBlock* AHC, const TRect& R, size_t AFirst)
{
  FDrawOptions.Exclure(doCalcSize);
  FCurrContent = AHC;
  SetBrushColor(AHC->FColors[fcsBkg]);
  if (AHC->FRects.size() >= 2)
    FCanvas->FillRect(AHC->FRects[1]);
  // The second pass uses its own position and extent, so the caller's values from the measuring
  // pass stay as they were. AFirst lets DrawFieldSet skip its legend.
  TPoint P = R.TopLeft();
  int LMaxX = R.Right;
  try {
    for (size_t i = AFirst; i < AHC->FChildNodes.size(); ++i)
      if (!DrawNode(AHC->FChildNodes[i].get(), R, P, LMaxX, false))
        break;
  } catch (const std::exception&) {
    // The layout was measured already; a repaint that fails leaves the background alone.
  }
}

// ---- Routines --------------------------------------------------------------------------------

bool THtmlDocument::DrawDivision(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  bool LParagraphe = AHC->FBlockType == hbP;
  if (LParagraphe) {
    if (!ParagraphEdge(AHC, true, ARect, APos, AMaxX))
      return false;
  } else {
    if (!BreakLine(ARect, APos, AMaxX))
      return false;
    StartBlockRects(AHC, ARect, APos);
  }
  // Reset here so that, after the children, the flag tells whether they produced text; a division
  // without any adds no closing line break.
  FTextHappened = false;
  TRect R = ContentRect(AHC, ARect, APos);
  TPoint P = R.TopLeft();
  // The declared height is checked before any child is laid out and before NeedsBackground changes
  // the options, so this early return has nothing to undo.
  if (CheckOverflow(R.Top, R.Top + HauteurDeclaree(*AHC) + AHC->LostBottom(), ARect))
    return false;
  // The children's extent is collected separately because it is relative to the content box;
  // WidenMaxX converts it before it reaches the caller.
  int LMaxX = ARect.Left;
  bool LFond = NeedsBackground(AHC);
  bool r = DrawChildren(AHC, R, P, LMaxX);
  if (r) {
    WidenMaxX(ARect, R, LMaxX, AMaxX);
    if (P.X <= R.Left)
      P.X = ARect.Left;
    if (LParagraphe)
      r = ParagraphEdge(AHC, false, R, P, LMaxX);
    else if (FTextHappened)
      r = BreakLineEnding(AHC, R, P, LMaxX);
  }
  APos = P;
  // Reached even when the children failed, so a partly laid out block still gets closed rectangles
  // and the measuring option is removed.
  FinirBloc(AHC, ARect, R, APos, AMaxX, LFond);
  return r;
}

bool THtmlDocument::DrawHeading(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  // NewLine is called directly rather than through BreakLine, so a heading asks for a new line
  // even when the position is already at the left edge.
  if (!NewLine(ARect, APos, AMaxX))
    return false;
  StartBlockRects(AHC, ARect, APos);
  TRect R = ContentRect(AHC, ARect, APos);
  APos = R.TopLeft();
  bool LFond = NeedsBackground(AHC);
  bool r = DrawChildren(AHC, R, APos, AMaxX);
  if (r)
    r = NewLine(R, APos, AMaxX);
  FinirBloc(AHC, ARect, R, APos, AMaxX, LFond);
  return r;
}

bool THtmlDocument::DrawList(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  // A nested list leaves the outer one as it found it: the items after it keep their numbers
  // and markers.
  struct TEtatListe
  {
    bool OlSequence;
    int32_t LiCounter, LiLeftSpace, LiIndent;
    THtmlBlock* CurrentUlOl;
  } LEtat{FOlSequence, FLiCounter, FLiLeftSpace, FLiIndent, FCurrentUlOl};
  // Each return after the list state has changed must call this, the early failures included; a
  // new exit needs it too.
  auto LRestaurer = [&] {
    FOlSequence = LEtat.OlSequence;
    FLiCounter = LEtat.LiCounter;
    FLiLeftSpace = LEtat.LiLeftSpace;
    FLiIndent = LEtat.LiIndent;
    FCurrentUlOl = LEtat.CurrentUlOl;
  };
  ++FLiIndent;
  if (!BreakLine(ARect, APos, AMaxX)) {
    LRestaurer();
    return false;
  }
  StartBlockRects(AHC, ARect, APos);
  FOlSequence = AHC->FBlockType == hbOl;
  FLiCounter = 0;
  FCurrentUlOl = AHC;
  if (FOlSequence) {
    // Only direct items are counted, to measure the number of the last one and reserve a column
    // for it.
    for (const auto& LEnfant : AHC->FChildNodes)
      if (TestBlockType(LEnfant.get(), {hbLi}))
        ++FLiCounter;
    int LLargeur = FCanvas->TextWidth(TexteNumero(FLiCounter, AHC->FOlAttribute));
    // The last Roman numeral is not always the widest: a list of ten ends in X but contains VIII.
    // Doubling makes room for that. A measured width of 20 gives a column of 60, against 30 for
    // the other numberings.
    if (AHC->FOlAttribute == olRomainMajuscules || AHC->FOlAttribute == olRomainMinuscules)
      LLargeur *= 2;
    // DrawListItem increments before use, so starting from zero numbers the first item 1.
    FLiCounter = 0;
    FLiLeftSpace = static_cast<int32_t>(std::trunc(LLargeur * 1.5));
  } else {
    FLiLeftSpace = std::max(FDefaultCharHeight / 3, 1);
  }
  TRect R = ContentRect(AHC, ARect, APos);
  // Even without a declared height, the list wants room for at least one line before it starts.
  if (CheckOverflow(R.Top, R.Top + std::max(HauteurDeclaree(*AHC), LineHeight()) + AHC->LostBottom(), ARect)) {
    LRestaurer();
    return false;
  }
  R.Left += FDefaultCharHeight;
  APos = R.TopLeft();
  bool LFond = NeedsBackground(AHC);
  bool r = DrawChildren(AHC, R, APos, AMaxX);
  FinirBloc(AHC, ARect, R, APos, AMaxX, LFond);
  LRestaurer();
  return r;
}

bool THtmlDocument::DrawListItem(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  TRect R = ContentRect(AHC, ARect, APos);
  int32_t A = R.Top;
  if (CheckOverflow(A, A + LineHeight(), ARect))
    return false;
  // X becomes the right edge of the marker, and the text starts G further on. With R.Left 40, a
  // character height of 15 (G is 5) and a reserved space of 30, a number ends at 75 and its text
  // starts at 80. A bullet with a reserved space of 5 spans 40 to 45 and its text starts at 50.
  int32_t X = R.Left + FLiLeftSpace;
  int32_t G = std::max(FDefaultCharHeight / 3, 1);
  if (FOlSequence) {
    X += G;
    ++FLiCounter;
  }
  // The marker is drawn after the children, so its number is fixed here, whatever they do to the
  // counter.
  int32_t LNumero = FLiCounter;
  TRect C{X + G, R.Top, R.Right, R.Bottom};
  APos = C.TopLeft();
  // The single rectangle covers the text column without the marker. Its height of one line is
  // provisional and is replaced once the children are laid out.
  AHC->FRects = {Rect(X + G, A, R.Right, A + LineHeight())};
  bool r = DrawChildren(AHC, C, APos, AMaxX);
  if (r) {
    // An item without children still takes one line. An item ending in a nested list gets no
    // further line, since the list has closed its own block.
    if (AHC->FChildNodes.empty()) {
      r = NewLine(C, APos, AMaxX);
    } else if (!TestBlockType(AHC->FChildNodes.back().get(), {hbUl, hbOl}) && APos.X != C.Left) {
      r = NewLine(C, APos, AMaxX);
    }
  }
  if (!r)
    return false;
  AHC->FRects[0].Bottom = APos.Y;
  if (IsDrawing()) {
    TCanvas& K = *FCanvas;
    if (FOlSequence) {
      SelectNode(AHC);
      std::string LTexte = TexteNumero(LNumero, AHC->FOlAttribute) + ".";
      TSize LTaille = K.TextExtent(LTexte);
      TRect LCase{X - LTaille.cx, A, X, A + LTaille.cy};
      K.Brush().SetStyle(bsClear);
      (void)K.DrawText(LTexte, LCase, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    } else {
      // A depth-first search finds the first text node that has rectangles; children are pushed in
      // reverse so that they come off the stack in document order. Selecting that node before
      // LineHeight() is read lets the bullet follow the item's text.
      std::vector<const THtmlContent*> LPile{AHC};
      while (!LPile.empty()) {
        const THtmlContent* N = LPile.back();
        LPile.pop_back();
        if (TestInLineType(N, {hiText}) && !N->FRects.empty()) {
          SelectNode(const_cast<THtmlContent*>(N));
          break;
        }
        for (auto it = N->FChildNodes.rbegin(); it != N->FChildNodes.rend(); ++it)
          LPile.push_back(it->get());
      }
      int32_t L = LineHeight();
      // Centres the bullet in the first line: a line height of 18 and a bullet of 5 put it 6 below
      // the top.
      int32_t T = A + (L - G) / 2;
      TColor LSauve = K.Brush().GetColor();
      TBrushStyle LStyleSauve = K.Brush().GetStyle();
      TColor LCouleur = AHC->FColors[fcsFont] != clNone ? AutoColor(AHC->FColors[fcsFont]) : TColor(0x4B4B4B);
      K.Brush().SetStyle(bsSolid);
      K.Brush().SetColor(LCouleur);
      K.Pen().SetWidth(RealDPISize(1));
      K.Pen().SetStyle(psSolid);
      K.Pen().SetColor(LCouleur);
      TypeUlAttribute LForme = FCurrentUlOl ? FCurrentUlOl->FUlAttribute : ulNone;
      // Without a shape of its own, the list takes one by nesting level: level 1 gives index 0,
      // level 2 index 1, and level 6 starts again at 0. The second modulo keeps the index positive
      // if the level is 0. The cast relies on the shapes having the enum values 0 to 4.
      if (LForme == ulNone)
        LForme = static_cast<TypeUlAttribute>(((FLiIndent - 1) % NombreFormesPuces + NombreFormesPuces) % NombreFormesPuces);
      TRect LBoite{X - G, T, X, T + G};
      switch (LForme) {
        case Disc: Ellipse(LBoite, AlphaOpaque); break;
        case Square: K.Rectangle(LBoite); break;
        case Circle:
          // A clear brush leaves only the outline, which is what distinguishes this shape from the
          // disc.
          K.Brush().SetStyle(bsClear);
          Ellipse(LBoite, AlphaOpaque);
          break;
        case Dash: (void)DessinerSymbole(K, X - G, A + L / 2, G, SymboleTiret, clBlack, clWhite); break;
        case Arrow: (void)DessinerSymbole(K, X - FDefaultCharHeight / 2, A + L / 4, L / 2, SymboleFleche, clBlack, clWhite); break;
        default: break;
      }
      K.Brush().SetColor(LSauve);
      K.Brush().SetStyle(LStyleSauve);
    }
  }
  int32_t LMarge = AHC->GetMarginBottom();
  if (CheckOverflow(APos.Y, APos.Y + LMarge, ARect))
    return false;
  APos.Y += LMarge;
  MoveToX(APos, ARect.Left, AMaxX);
  return true;
}

bool THtmlDocument::DrawBlockquote(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  if (!ParagraphEdge(AHC, true, ARect, APos, AMaxX))
    return false;
  // The quote is indented by three line heights on both sides. With a line height of 20, a left
  // edge of 0 and a defined width of 400, the content runs from 60 to 340.
  int32_t I = 3 * LineHeight();
  MoveToX(APos, ARect.Left + I, AMaxX);
  int LMaxX = APos.X;
  TSize LTaille = AHC->GetDefinedSize(ARect, true);
  TRect R{APos.X, APos.Y, ARect.Left + LTaille.cx - I, APos.Y + LTaille.cy};
  bool LFond = NeedsBackground(AHC);
  bool r = DrawChildren(AHC, R, APos, LMaxX);
  if (r)
    r = ParagraphEdge(AHC, false, ARect, APos, LMaxX);
  WidenMaxX(ARect, R, LMaxX, AMaxX);
  FinirBloc(AHC, ARect, R, APos, AMaxX, LFond);
  return r;
}

bool THtmlDocument::DrawCaption(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  FTextHappened = false;
  StartBlockRects(AHC, ARect, APos);
  // The caption has no content box of its own: ARect serves as both outer and inner rectangle, so
  // margins and padding do not narrow its text.
  bool r = DrawChildren(AHC, ARect, APos, AMaxX);
  if (r && FTextHappened)
    r = BreakLineEnding(AHC, ARect, APos, AMaxX);
  EndBlockRects(AHC, ARect, ARect, APos, AMaxX);
  return r;
}

bool THtmlDocument::DrawFieldSet(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  if (!BreakLine(ARect, APos, AMaxX))
    return false;
  StartBlockRects(AHC, ARect, APos);
  THtmlBlock* LLegende = nullptr;
  // A legend is recognised only as the first child; anywhere else it is laid out like the other
  // children.
  if (!AHC->FChildNodes.empty() && TestBlockType(AHC->FChildNodes[0].get(), {hbLegend}))
    LLegende = static_cast<THtmlBlock*>(AHC->FChildNodes[0].get());
  TRect R = ContentRect(AHC, ARect, APos);
  TRect L{};
  int32_t Y = APos.Y;
  if (LLegende) {
    // The legend is measured first, without page breaks, because its height decides where the
    // frame and the content begin. The saved options come back before the result is tested, so the
    // failure path restores them too.
    TypeDrawOptions LOptions = FDrawOptions;
    FDrawOptions.Inclure(doCalcSize);
    FDrawOptions.Exclure(doMultiPages);
    L = Rect(R.Left + FButtonSpace, AHC->FRects[0].Top, R.Right - FButtonSpace, ARect.Bottom);
    TPoint LP{0, L.Top};
    int LMaxX = 0;
    bool LMesuree = DrawDivision(LLegende, L, LP, LMaxX);
    FDrawOptions = LOptions;
    if (!LMesuree) {
      PageBreak(APos.Y);
      return false;
    }
    L.Bottom = LP.Y;
    L.Right = LMaxX;
    int32_t H = L.Height();
    // The frame's top edge drops by half the legend's height, rounded up, so that it runs through
    // the middle of the legend, while the content starts below it. A legend 21 high lowers the
    // frame by 11 and the content by 21.
    Y = AHC->FRects[1].Top + H;
    AHC->FRects[1].Top += H - H / 2;
    R.Top += H;
  }
  if (CheckOverflow(Y, Y + HauteurDeclaree(*AHC) + AHC->LostBottom(), ARect))
    return false;
  APos = R.TopLeft();
  bool LFond = NeedsBackground(AHC);
  size_t LPremier = LLegende ? 1 : 0;
  bool r = true;
  for (size_t i = LPremier; i < AHC->FChildNodes.size(); ++i) {
    // Options changed by one child must not reach the next. The copy is taken after
    // NeedsBackground, so restoring it keeps the measuring option on. A child that fails does not
    // stop the loop, but the field set then reports failure.
    TypeDrawOptions LOptions = FDrawOptions;
    int LMaxX = R.Left;
    if (!DrawNode(AHC->FChildNodes[i].get(), R, APos, LMaxX, false))
      r = false;
    FDrawOptions = LOptions;
    WidenMaxX(ARect, R, std::max(LMaxX, APos.X), AMaxX);
  }
  if (r) {
    if (APos.X <= R.Left)
      APos.X = ARect.Left;
    r = BreakLineEnding(AHC, R, APos, AMaxX);
  }
  // The steps of FinirBloc are spelled out here because the legend has to be painted between the
  // background and the borders; otherwise the fill would cover it.
  EndBlockRects(AHC, ARect, R, APos, AMaxX);
  if (LFond)
    PaintBackground(AHC, R, LPremier);
  if (IsDrawing() && LLegende) {
    // The legend is laid out again from the same starting point, in the rectangle narrowed to its
    // measured size.
    TPoint LP{0, L.Top};
    int LMaxX = 0;
    (void)DrawDivision(LLegende, L, LP, LMaxX);
    int32_t LBase = L.Width();
    LLegende->FRects = {Rect(L.Left + LLegende->GetMarginLeft(LBase), L.Top, LMaxX - LLegende->GetMarginRight(LBase), L.Bottom)};
  }
  (void)AHC->FinishBorders(APos, AMaxX);
  return r;
}

bool THtmlDocument::DrawTable(THtmlBlock* AHC, const TRect& ARect, TPoint& APos, int& AMaxX)
{
  // Returns true although nothing is laid out, so that the content around the table continues; the
  // block is only marked as not fully visible.
  if (TablesEnglobantes(AHC) > ProfondeurMaxTables) {
    MarkNotFullyVisible(AHC);
    return true;
  }
  if (!BreakLine(ARect, APos, AMaxX))
    return false;
  AHC->ClearLinesInfo();
  TRect R = ContentRect(AHC, ARect, APos);
  APos = R.TopLeft();
  // The manager stays with the block from one pass to the next, so a drawing pass can reuse the
  // measured layout. Its canvas is therefore set again on each call.
  if (!AHC->FTM)
    AHC->FTM = std::make_unique<TTableManager>(AHC);
  TTableManager& M = *AHC->FTM;
  M.Canvas = FCanvas;
  TRect LPosition{APos.X, APos.Y, APos.X, APos.Y};
  bool r;
  if (!IsDrawing()) {
    r = M.CalcLayout(R, LPosition);
  } else {
    // If the context differs from the one measured, the layout is computed again before drawing.
    // It works on a copy of the position, because DrawLayout must still start from the top of the
    // table.
    if (M.ContextChanged(R)) {
      FDrawOptions.Inclure(doCalcSize);
      TRect LCopie = LPosition;
      (void)M.CalcLayout(R, LCopie);
      FDrawOptions.Exclure(doCalcSize);
    }
    r = M.DrawLayout(R, LPosition);
  }
  if (r)
    (void)M.AfterTable(LPosition);
  // The manager reports its progress through LPosition.Top, which by now is the bottom of the
  // table. It is read after AfterTable, which may also move it.
  APos.Y = LPosition.Top;
  AHC->FRects = {Rect(R.Left, R.Top, R.Left + M.WidthFinal, APos.Y)};
  AHC->FCalcRects = {Rect(R.Left, R.Top, R.Left + M.WidthOrigine, APos.Y)};
  // While measuring an expanded table, the original width is reported to the container instead of
  // the final one; in all other cases the final width counts.
  int LBord = !IsDrawing() && M.Layout == tlExpanded ? R.Left + M.WidthOrigine : R.Left + M.WidthFinal;
  MoveToX(APos, ARect.Left, AMaxX);
  WidenMaxX(ARect, R, LBord, AMaxX);
  return r;
}
