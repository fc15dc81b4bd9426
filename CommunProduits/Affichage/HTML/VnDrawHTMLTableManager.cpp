// The table manager: the grid with its spans, the column widths and their fitting, the row
// heights, the cells' places and the frames.
#include "CommunProduits/Affichage/HTML/VnDrawHTMLTableManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Plateforme/Dessin/Canvas.h"

namespace
{
// A scan that widens columns or rows starts again from the first; outside input must not make
// it run for ever.
constexpr int ReprisesMax = 10000;

// Truncation goes toward zero, so positive shares cut from a total add up to at most that total.
// The callers that must reach the total exactly hand out the missing units themselves.
int32_t Tronquer(double AValeur) { return static_cast<int32_t>(std::trunc(AValeur)); }

using TLigne = std::vector<TTableManager::TypeCellSizes>;

// The n entries from ADebut, summing ASomme, grown in proportion to sum ABesoin (the last takes
// what the truncations left).
void ElargirEnProportion(std::vector<int32_t>& ATailles, int ADebut, int n, int32_t ABesoin, int32_t ASomme)
{
  // Sizes 10, 20, 30 with a sum of 60 and a need of 100 give 16, 33 and then 100 - 49 = 51. ASomme
  // must not be zero and n must be at least 1; the callers skip groups whose sum is zero.
  int32_t LDonne = 0;
  for (int k = 0; k < n - 1; ++k) {
    ATailles[ADebut + k] = Tronquer(ATailles[ADebut + k] * static_cast<double>(ABesoin) / ASomme);
    LDonne += ATailles[ADebut + k];
  }
  ATailles[ADebut + n - 1] = ABesoin - LDonne;
}

// Puts an entry with a null Block in the row. Such an entry marks a place covered by a span or
// simply unoccupied, and the other methods test Block before using a cell.
void InsererVide(TLigne& ALigne, size_t APosition)
{
  // A row below a row span can be shorter than the span's column, so it is first filled with empty
  // entries up to that position.
  if (APosition > ALigne.size())
    ALigne.resize(APosition);
  ALigne.insert(ALigne.begin() + static_cast<std::ptrdiff_t>(APosition), TTableManager::TypeCellSizes{});
}
}  // namespace

// The grid keeps plain pointers to the table's child blocks, so those nodes must outlive the
// manager and must not be replaced while it is in use.
TTableManager::TTableManager(THtmlBlock* ATable) : Table(ATable) { ConstruireGrille(); }

TTableManager::~TTableManager() = default;

// At least 1 even without a border. The same value separates columns and rows, and every width or
// height that crosses a span must count it between the tracks.
int32_t TTableManager::Spacing() const { return std::max(Table->GetBorderWidth(), 1); }

// The order matters: row spans need the column spans already clamped to know how wide a block to
// reserve below, and the per-column arrays can be sized only once empty columns are gone and
// MaxCols is settled.
void TTableManager::ConstruireGrille()
{
  LireLignes();
  if (MaxRows == 0 || MaxCols == 0) {
    Cells.clear();
    MaxRows = MaxCols = 0;
    return;
  }
  EtendreColSpans();
  EtendreRowSpans();
  RetirerColonnesVides();
  if (MaxCols == 0) {
    Cells.clear();
    MaxRows = 0;
    return;
  }
  LireLargeursDeclarees();
  CacheColWidths.assign(MaxCols, 0);
  CacheLefts.assign(MaxCols, 0);
  CacheRowHeights.assign(MaxRows, 0);
  CacheTops.assign(MaxRows, 0);
}

void TTableManager::LireLignes()
{
  for (const auto& LEnfant : Table->FChildNodes) {
    // Rows without children get no grid line. CalcLayout walks the same children with the same
    // test, so its row counter stays in step with Cells; the two filters must change together.
    if (!THtmlDocument::TestBlockType(LEnfant.get(), {hbTr}) || LEnfant->FChildNodes.empty())
      continue;
    TLigne LLigne;
    // A child that is not a THtmlBlock gives a null pointer here and is then treated like a
    // covered place.
    for (const auto& LCellule : LEnfant->FChildNodes)
      LLigne.push_back({{}, {}, dynamic_cast<THtmlBlock*>(LCellule.get())});
    // At this stage MaxCols is the largest raw cell count, before any span. It serves as the limit
    // for column spans in the next step.
    MaxCols = std::max(MaxCols, static_cast<int>(LLigne.size()));
    Cells.push_back(std::move(LLigne));
  }
  MaxRows = static_cast<int>(Cells.size());
}

int TTableManager::PlusLongueLigne() const
{
  size_t n = 0;
  for (const TLigne& L : Cells)
    n = std::max(n, L.size());
  return static_cast<int>(n);
}

// Column spans, the row growing while it is scanned.
void TTableManager::EtendreColSpans()
{
  for (TLigne& LLigne : Cells)
    for (size_t c = 0; c < LLigne.size(); ++c) {
      THtmlBlock* B = LLigne[c].Block;
      if (!B || B->FColSpan <= 0)
        continue;
      // With MaxCols 3, a span of 5 at column 1 is cut to 2. A result of 1 or less is stored as 0,
      // since the rest of the code reads 0 as "no column span".
      int n = B->FColSpan;
      if (static_cast<int>(c) + n > MaxCols)
        n = MaxCols - static_cast<int>(c);
      if (n <= 1)
        n = 0;
      B->FColSpan = n;
      for (int k = 1; k < n; ++k)
        InsererVide(LLigne, c + 1);
    }
  // The insertions can make a row longer than the raw count: three cells of which the first spans
  // two columns now take four entries.
  MaxCols = PlusLongueLigne();
}

// Row spans, from the last row up, so that the insertions of a lower span come first.
void TTableManager::EtendreRowSpans()
{
  for (int r = MaxRows - 1; r >= 0; --r)
    for (size_t c = 0; c < Cells[r].size(); ++c) {
      THtmlBlock* B = Cells[r][c].Block;
      if (!B || B->FRowSpan <= 0)
        continue;
      // A span cannot run past the last row, which also keeps the index r + k below valid.
      int n = std::min(B->FRowSpan, MaxRows - r);
      B->FRowSpan = n;
      int LLargeur = std::max(B->FColSpan, 1);
      // A cell spanning both ways reserves a whole rectangle: for each lower row, as many empty
      // entries as its column span. A lower row X, Y under a two-row cell in column 0 becomes
      // empty, X, Y.
      for (int k = 1; k < n; ++k)
        for (int j = 0; j < LLargeur; ++j)
          InsererVide(Cells[r + k], c);
    }
  MaxCols = PlusLongueLigne();
}

// Columns that no cell reaches after the spans; the spans then stop at the cells that remain.
void TTableManager::RetirerColonnesVides()
{
  bool LRetiree = false;
  // Going from right to left, an erased column shifts only columns that have already been
  // examined.
  for (int c = MaxCols - 1; c >= 0; --c) {
    bool LVide = std::none_of(Cells.begin(), Cells.end(), [c](const TLigne& L) { return static_cast<int>(L.size()) > c && L[c].Block; });
    if (!LVide)
      continue;
    LRetiree = true;
    for (TLigne& L : Cells)
      if (static_cast<int>(L.size()) > c)
        L.erase(L.begin() + c);
  }
  if (LRetiree) {
    MaxCols = PlusLongueLigne();
    for (TLigne& L : Cells)
      for (size_t c = 0; c < L.size(); ++c) {
        THtmlBlock* B = L[c].Block;
        if (!B || B->FColSpan <= 0)
          continue;
        // Counts the empty entries that follow the cell. A span of 3 with one empty entry left
        // becomes 2, and with none left it becomes 0; the minimum keeps it from growing over empty
        // places that belong to something else.
        int n = 0;
        for (size_t k = c + 1; k < L.size() && static_cast<int>(k) < MaxCols && !L[k].Block; ++k)
          ++n;
        B->FColSpan = n == 0 ? 0 : std::min(B->FColSpan, n + 1);
      }
  }
  // Done even when no column was removed: a row span of 1 with a real cell beneath it is turned
  // into 0 here, the value the height computation expects for an ordinary cell.
  for (int r = 0; r < MaxRows; ++r)
    for (size_t c = 0; c < Cells[r].size(); ++c) {
      THtmlBlock* B = Cells[r][c].Block;
      if (!B || B->FRowSpan <= 0)
        continue;
      int n = 0;
      for (int k = r + 1; k < MaxRows && Cells[k].size() > c && !Cells[k][c].Block; ++k)
        ++n;
      B->FRowSpan = n == 0 ? 0 : std::min(B->FRowSpan, n + 1);
    }
}

// Declared widths per column; percentages over 100 are scaled down to 100.
void TTableManager::LireLargeursDeclarees()
{
  ColFixedWidth.assign(MaxCols, 0);
  ColPerCentWidth.assign(MaxCols, 0);
  CellWPaddings.assign(MaxCols, 0);
  for (const TLigne& L : Cells)
    for (size_t c = 0; c < L.size(); ++c)
      if (const THtmlBlock* B = L[c].Block) {
        // Within one cell a pixel width takes precedence over a percentage, and within a column
        // the largest declaration wins. A spanning cell counts for its first column.
        if (B->FWidth > 0)
          ColFixedWidth[c] = std::max(ColFixedWidth[c], B->FWidth);
        else if (B->FWidthPerCent > 0)
          ColPerCentWidth[c] = std::max(ColPerCentWidth[c], B->FWidthPerCent);
        CellWPaddings[c] = std::max(CellWPaddings[c], B->RealDPISize(B->FCellPadding));
      }
  int32_t LSomme = std::accumulate(ColPerCentWidth.begin(), ColPerCentWidth.end(), 0);
  if (LSomme > 100) {
    int32_t LNouvelle = 0;
    for (int32_t& p : ColPerCentWidth) {
      // Declared 80 and 60 sum to 140 and become 57 and 42 after truncation. The missing 1 goes to
      // the first column that has a percentage, giving 58 and 42.
      p = Tronquer(p * 100.0 / LSomme);
      LNouvelle += p;
    }
    if (LNouvelle < 100)
      for (int32_t& p : ColPerCentWidth)
        if (p > 0) {
          p += 100 - LNouvelle;
          break;
        }
    // The cells receive the scaled value of their column too, so blocks and column table agree
    // afterwards.
    for (const TLigne& L : Cells)
      for (size_t c = 0; c < L.size(); ++c)
        if (THtmlBlock* B = L[c].Block; B && B->FWidthPerCent > 0)
          B->FWidthPerCent = ColPerCentWidth[c];
  }
  for (int c = 0; c < MaxCols; ++c) {
    // Each column falls into exactly one of the three counters, and pixels win over a percentage
    // found in another cell of the column. The counters and ReservedWidth are added to without
    // being reset here, so they must be zero on entry.
    if (ColFixedWidth[c] > 0) {
      ++SizePxColCnt;
      ColFixedWidth[c] = std::max(ColFixedWidth[c], ColPerCentWidth[c]);
      ColPerCentWidth[c] = 0;
    } else if (ColPerCentWidth[c] > 0) {
      ++SizePerCentColCnt;
    } else {
      ++NoSizeDefinedColCnt;
    }
    ReservedWidth += ColFixedWidth[c] + 2 * CellWPaddings[c];
  }
}

// ---- Measures --------------------------------------------------------------------------------

TSize TTableManager::MeasureCell(int32_t AAvailable, int ARow, int ACol, bool AFinal)
{
  // Covered places and positions outside a short row measure as an empty size, so callers can loop
  // over the grid without testing first.
  if (AAvailable <= 0 || ARow < 0 || ARow >= MaxRows || ACol < 0 || ACol >= static_cast<int>(Cells[ARow].size()))
    return {};
  THtmlBlock* B = Cells[ARow][ACol].Block;
  if (!B)
    return {};
  THtmlDocument& D = Document();
  int32_t hpad = B->GetPaddingLeft(0) + B->GetPaddingRight(0);
  int32_t vpad = B->GetPaddingTop() + B->GetPaddingBottom();
  // The declared size plus the paddings. It is the exact answer for a fully declared cell and a
  // lower bound on the width for the others.
  TSize LBoite{B->RealSize(B->FWidth) + hpad, B->RealSize(B->FHeight) + vpad};
  D.SelectNode(B);
  bool LAligne = false, LAligneV = false;
  // A cell that declares both sides and has room for them measures as its box, whatever its
  // content; the alignments only decide how that content is laid out in it.
  const bool LBoiteDeclaree = B->FWidth > 0 && B->FHeight > 0 && (B->IsClipped() || AAvailable >= LBoite.cx);
  if (LBoiteDeclaree) {
    LAligne = B->IsAligned();
    LAligneV = B->FVAlign == vaAlignCenter || B->FVAlign == vaAlignBottom;
    if (AFinal && LAligne)
      AAvailable = LBoite.cx;
  }
  // A declared width limits the room for the content, so lines wrap at that width even when the
  // table offers more.
  if (B->FWidth > 0 && AAvailable >= LBoite.cx)
    AAvailable = LBoite.cx;
  // P holds four paddings in the shape of a rectangle, not a place. They are computed again
  // because the left and right ones depend on the available width.
  TRect P{B->GetPaddingLeft(AAvailable), B->GetPaddingTop(), B->GetPaddingRight(AAvailable), B->GetPaddingBottom()};
  // The zone is as high as the whole destination, since the row height is not known yet and is
  // derived from this very measure.
  TRect LZone{P.Left, P.Top, AAvailable - P.Right, P.Top + D.FDestRect.Height()};
  TPoint LStylo = LZone.TopLeft();
  int LMaxX = P.Left;
  TSize LRes;
  // Width and height for cells without special alignment: the furthest point reached plus the
  // right padding, but at least the declared width. Clipping then caps each side that was
  // declared.
  auto LGeneral = [&](int32_t ABasContenu) {
    if (LBoiteDeclaree)
      return LBoite;
    TSize L{std::max(LMaxX + P.Right, LBoite.cx), ABasContenu};
    if (B->IsClipped()) {
      if (B->FWidth > 0)
        L.cx = std::min(L.cx, LBoite.cx);
      if (B->FHeight > 0)
        L.cy = std::min(L.cy, LBoite.cy);
    }
    return L;
  };
  if (LZone.Width() > 0 && LZone.Height() > 0) {
    // Line positions are recorded in the final pass alone, because the first pass measures at the
    // full table width and its line breaks may not hold.
    if (AFinal && LAligne)
      B->BeginLinesInfo();
    bool LTient = D.DrawChildren(B, LZone, LStylo, LMaxX);
    // A pen back at the left edge means the last line is already closed; otherwise the open line's
    // height is added. With pen Y 40, bottom padding 2 and line height 16, the bottom is 42 in the
    // first case and 58 in the second.
    int32_t LBas = LStylo.X <= LZone.Left ? LStylo.Y + P.Bottom : LStylo.Y + D.LineHeight() + P.Bottom;
    if (LTient) {
      if (AFinal && D.FCurrInline && D.FCurrInline->IsAligned())
        B->AddLineInfo(D.FCurrInline, LZone, Rect(LStylo.X, LStylo.Y, LStylo.X, LStylo.Y));
      // Centre and bottom alignment need the height of the content rather than that of the box,
      // because DrawLayout shifts the content by the difference between the two.
      if (LAligneV)
        LRes = {LBoite.cx, std::min(LBoite.cy, LBas)};
      else if (LAligne)
        LRes = LBoite;
      else
        LRes = LGeneral(LBas);
    } else {
      LRes = LAligne ? LBoite : LGeneral(LBas);
    }
  } else {
    LRes = LAligne || LAligneV ? LBoite : LGeneral(P.Top + P.Bottom);
  }
  D.ResetLine();
  return LRes;
}

int32_t TTableManager::ComputeColWidths(bool AFinal)
{
  // One algorithm serves both passes: OrigSize gives the natural widths, FinalSize the widths
  // after fitting. Reading and writing go through this choice, so the passes do not mix their
  // widths.
  auto LTaille = [AFinal](TypeCellSizes& ACell) -> TSize& { return AFinal ? ACell.FinalSize : ACell.OrigSize; };
  int32_t s = Spacing();
  int32_t LTotal = 0;
  auto LLargeursSimples = [&] {
    LTotal = 0;
    for (int c = 0; c < MaxCols; ++c) {
      int32_t w = 0;
      for (TLigne& L : Cells)
        if (static_cast<int>(L.size()) > c && L[c].Block && (L[c].Block->FColSpan == 0 || L[c].Block->FRowSpan > 0))
          w = std::max(w, LTaille(L[c]).cx);
      CacheColWidths[c] = w;
      if (w > 0)
        for (TLigne& L : Cells)
          if (static_cast<int>(L.size()) > c && L[c].Block && (L[c].Block->FColSpan == 0 || L[c].Block->FRowSpan > 0))
            LTaille(L[c]).cx = w;
      LTotal += w;
    }
  };
  // First each column takes its widest cell and writes that width back to the cells; the spans are
  // then checked against these widths.
  LLargeursSimples();
  if (LTotal == 0)
    return 0;
  // Widening columns for one span can change the sum under a span already examined, hence the new
  // start. The scan ends when a full round widens nothing.
  for (int LReprise = 0; LReprise < ReprisesMax; ++LReprise) {
    bool LRecommencer = false;
    for (int c = 0; c < MaxCols && !LRecommencer; ++c)
      for (TLigne& L : Cells) {
        if (static_cast<int>(L.size()) <= c || !L[c].Block || L[c].Block->FColSpan <= 0)
          continue;
        int n = std::min(L[c].Block->FColSpan, MaxCols - c);
        int32_t LSomme = 0;
        for (int k = 0; k < n; ++k)
          LSomme += CacheColWidths[c + k];
        if (LSomme == 0)
          continue;
        TSize& T = LTaille(L[c]);
        // The columns already hold the cell, or have been shrunk and must not grow again. The span
        // then takes their sum plus the gaps it crosses, and the entries it covers count for
        // nothing.
        if (Layout == tlCollapsed || LSomme >= T.cx) {
          T.cx = LSomme + (n - 1) * s;
          for (int k = 1; k < n && c + k < static_cast<int>(L.size()); ++k)
            LTaille(L[c + k]).cx = 0;
          continue;
        }
        // The gaps inside the span are usable room. Columns 40 and 60, spacing 1 and a cell of 151
        // leave a need of 150, so the columns become 60 and 90. A ratio of 1 or less means the
        // gaps make up the difference.
        int32_t LBesoin = T.cx - (n - 1) * s;
        if (static_cast<double>(LBesoin) / LSomme <= 1)
          continue;
        ElargirEnProportion(CacheColWidths, c, n, LBesoin, LSomme);
        for (int k = 0; k < n; ++k)
          for (TLigne& L2 : Cells)
            if (static_cast<int>(L2.size()) > c + k && L2[c + k].Block && L2[c + k].Block->FColSpan == 0)
              LTaille(L2[c + k]).cx = CacheColWidths[c + k];
        LRecommencer = true;
        break;
      }
    if (!LRecommencer)
      break;
  }
  // Widths 50 and 30 with spacing 2 give lefts 0 and 52. The returned total, 80, leaves out the
  // gaps; CalcLayout adds them.
  int32_t x = 0;
  LTotal = 0;
  for (int c = 0; c < MaxCols; ++c) {
    CacheLefts[c] = x;
    x += CacheColWidths[c] + s;
    LTotal += CacheColWidths[c];
  }
  return LTotal;
}

void TTableManager::ComputeRowHeights()
{
  int32_t s = Spacing();
  // Needs the final widths from ComputeColWidths(true), as the height depends on where lines
  // break. OrigSize.cy keeps the height of the content while FinalSize.cy grows to the declared
  // height and then to the row, and DrawLayout aligns by comparing them.
  for (int r = 0; r < MaxRows; ++r)
    for (int c = 0; c < static_cast<int>(Cells[r].size()); ++c) {
      TypeCellSizes& T = Cells[r][c];
      if (!T.Block) {
        T.FinalSize.cy = T.OrigSize.cy;
        continue;
      }
      T.OrigSize.cy = MeasureCell(T.FinalSize.cx, r, c, true).cy;
      T.FinalSize.cy = std::max(T.OrigSize.cy, T.Block->RealSize(T.Block->FHeight));
    }
  auto LSansEtalement = [](const TypeCellSizes& T) { return T.Block && T.Block->FRowSpan == 0; };
  for (int r = 0; r < MaxRows; ++r) {
    int32_t h = 0;
    for (const TypeCellSizes& T : Cells[r])
      if (LSansEtalement(T))
        h = std::max(h, T.FinalSize.cy);
    CacheRowHeights[r] = h;
    if (h > 0)
      for (TypeCellSizes& T : Cells[r])
        if (LSansEtalement(T))
          T.FinalSize.cy = h;
  }
  // The same scheme as for column spans, turned to rows: a row-spanning cell that is too high
  // widens its rows in proportion, the ordinary cells follow, and the scan starts over.
  for (int LReprise = 0; LReprise < ReprisesMax; ++LReprise) {
    bool LRecommencer = false;
    for (int r = 0; r < MaxRows && !LRecommencer; ++r)
      for (int c = 0; c < static_cast<int>(Cells[r].size()); ++c) {
        TypeCellSizes& T = Cells[r][c];
        if (!T.Block || T.Block->FRowSpan <= 0)
          continue;
        int n = std::min(T.Block->FRowSpan, MaxRows - r);
        int32_t LSomme = 0;
        for (int k = 0; k < n; ++k)
          LSomme += CacheRowHeights[r + k];
        if (LSomme == 0)
          continue;
        if (LSomme < T.FinalSize.cy) {
          int32_t LBesoin = T.FinalSize.cy - (n - 1) * s;
          if (static_cast<double>(LBesoin) / LSomme <= 1)
            continue;
          ElargirEnProportion(CacheRowHeights, r, n, LBesoin, LSomme);
          for (int k = 0; k < n; ++k)
            for (TypeCellSizes& U : Cells[r + k])
              if (LSansEtalement(U))
                U.FinalSize.cy = CacheRowHeights[r + k];
          LRecommencer = true;
          break;
        }
        // When the rows suffice, the cell is stretched over all of them and the gaps between them,
        // and the entries below it lose their height.
        T.FinalSize.cy = LSomme + (n - 1) * s;
        for (int k = 1; k < n; ++k)
          if (static_cast<int>(Cells[r + k].size()) > c)
            Cells[r + k][c].FinalSize.cy = 0;
      }
    if (!LRecommencer)
      break;
  }
}

// Without this, a spanning cell's old width would push its columns wide again in
// ComputeColWidths(true). From zero, it simply takes the sum of its columns.
void TTableManager::ClearSpanWidths()
{
  for (TLigne& L : Cells)
    for (TypeCellSizes& T : L)
      if (T.Block && T.Block->FColSpan > 0)
        T.FinalSize.cx = 0;
}

void TTableManager::CollapseColumns()
{
  Layout = tlCollapsed;
  ClearSpanWidths();
  // No neighbouring pair differs, so all columns are equal; a single column counts as equal too.
  bool LEgales = std::adjacent_find(CacheColWidths.begin(), CacheColWidths.end(), std::not_equal_to<>()) == CacheColWidths.end();
  if (!LEgales) {
    // Columns up to the average keep their width and the wider ones absorb the whole reduction.
    // For 300 available and columns 60, 240, 240, the average is 100, the factor (300 - 60) / (540
    // - 60) = 0.5, and the result 60, 120, 120.
    int32_t LMoyenne = TableSize.cx / MaxCols;
    int32_t LEtroites = 0;
    for (int32_t w : CacheColWidths)
      if (w <= LMoyenne)
        LEtroites += w;
    if (WidthOrigine - LEtroites > 0)
      for (int32_t& w : CacheColWidths)
        if (w > LMoyenne)
          w = Tronquer(static_cast<double>(TableSize.cx - LEtroites) / (WidthOrigine - LEtroites) * w);
    for (TLigne& L : Cells)
      for (size_t c = 0; c < L.size(); ++c)
        if (L[c].Block && L[c].Block->FColSpan == 0)
          L[c].FinalSize.cx = CacheColWidths[c];
    return;
  }
  // Equal columns shrink by one common factor: four of 100 in 200 become 50 each. Truncation may
  // leave a few pixels unused.
  for (TLigne& L : Cells)
    for (size_t c = 0; c < L.size(); ++c)
      if (L[c].Block && L[c].Block->FColSpan == 0 && L[c].FinalSize.cx > 0 && WidthOrigine > 0)
        L[c].FinalSize.cx = Tronquer(static_cast<double>(TableSize.cx) / WidthOrigine * CacheColWidths[c]);
}

void TTableManager::ExpandColumns()
{
  Layout = tlExpanded;
  ClearSpanWidths();
  std::vector<int32_t> LNaturelles = CacheColWidths;
  if (SizePerCentColCnt == 0) {
    // Columns with a pixel width keep it as long as some column has no declared width to take the
    // surplus. If all are in pixels, all share it.
    bool LToutesFixees = SizePxColCnt == MaxCols;
    int n = LToutesFixees ? SizePxColCnt : NoSizeDefinedColCnt;
    if (n == 0)
      return;
    int32_t LSurplus = TableSize.cx - WidthOrigine;
    // A surplus of 10 over three columns gives 3 each with 1 left over, so a row's first eligible
    // cell gets 4 and the others 3.
    int32_t LPart = LSurplus / n, LReste = LSurplus % n;
    for (TLigne& L : Cells) {
      int LDonnes = 0;
      for (size_t c = 0; c < L.size(); ++c) {
        TypeCellSizes& T = L[c];
        if (!T.Block || T.Block->FColSpan != 0 || T.OrigSize.cx <= 0 || (!LToutesFixees && ColFixedWidth[c] > 0))
          continue;
        T.FinalSize.cx = T.OrigSize.cx + LPart + (LDonnes < LReste ? 1 : 0);
        ++LDonnes;
      }
    }
    return;
  }
  std::vector<bool> LCandidate(MaxCols, true);
  int32_t LSomme = 0;
  for (int c = 0; c < MaxCols; ++c)
    if (ColPerCentWidth[c] == 0) {
      LCandidate[c] = false;
      LSomme += LNaturelles[c];
    }
  // Columns without a percentage keep their natural width, and so do those whose content is wider
  // than their share of what is left. LLibre stays fixed during this test, so the order of the
  // columns does not matter.
  int32_t LLibre = TableSize.cx - LSomme;
  for (int c = 0; c < MaxCols; ++c)
    if (LCandidate[c] && LNaturelles[c] > LLibre * ColPerCentWidth[c] / 100.0) {
      LCandidate[c] = false;
      LSomme += LNaturelles[c];
    }
  int32_t LReste = TableSize.cx - LSomme;
  int32_t LBase = LReste;
  int LNombre = 0;
  for (int c = 0; c < MaxCols; ++c)
    if (LCandidate[c]) {
      // The remaining columns take their percentage of the remaining room, then split the rest.
      // Table 400, one plain column of 100, then 50% and 25% with narrow content: 150 and 75 of
      // 300, rest 75, finally 188 and 112.
      CacheColWidths[c] = Tronquer(ColPerCentWidth[c] * static_cast<double>(LBase) / 100);
      LReste -= CacheColWidths[c];
      ++LNombre;
    }
  if (LNombre > 0 && LReste > 0) {
    int32_t LPart = LReste / LNombre, LPlus = LReste % LNombre;
    for (int c = 0; c < MaxCols; ++c)
      if (LCandidate[c]) {
        CacheColWidths[c] += LPart + (LPlus > 0 ? 1 : 0);
        if (LPlus > 0)
          --LPlus;
      }
  }
  for (TLigne& L : Cells)
    for (size_t c = 0; c < L.size(); ++c)
      if (L[c].Block && L[c].Block->FColSpan == 0)
        L[c].FinalSize.cx = CacheColWidths[c];
}

// ---- Passes ----------------------------------------------------------------------------------

bool TTableManager::CoupeDePage(int32_t ATop, int32_t AHauteur, const TRect& AArea, bool& AArret)
{
  // A true result means the row does not fit. AArret then tells the caller to leave the row out
  // altogether, for multi-page output or a row starting below the area; otherwise the row is still
  // placed, cut at the bottom, and is the last one.
  THtmlDocument& D = Document();
  AArret = false;
  if (!D.CheckOverflow(ATop, ATop + AHauteur, AArea))
    return false;
  AArret = D.FDrawOptions.Contient(doMultiPages) || ATop > AArea.Bottom;
  return true;
}

bool TTableManager::CalcLayout(const TRect& AArea, TRect& APosition)
{
  THtmlDocument& D = Document();
  FLastContextArea = AArea;
  int32_t s = Spacing();
  // One gap per column is taken off first, so TableSize.cx compares directly with sums of column
  // widths, which contain no gaps.
  TableSize = {AArea.Width() - s * MaxCols, AArea.Height() - s};
  WidthFinal = 0;
  if (MaxRows == 0 || MaxCols == 0 || TableSize.cx <= 0 || TableSize.cy < D.FLineSize)
    return false;
  // Every cell is measured with the whole table width to learn its natural size. Both sizes start
  // equal, so a table that needs no fitting can go straight to the final pass.
  for (int r = 0; r < MaxRows; ++r)
    for (int c = 0; c < static_cast<int>(Cells[r].size()); ++c)
      Cells[r][c].OrigSize = Cells[r][c].FinalSize = MeasureCell(TableSize.cx, r, c, false);
  Layout = tlFixed;
  WidthOrigine = WidthFinal = ComputeColWidths(false);
  if (WidthOrigine == 0)
    return false;
  if (TableSize.cx < WidthOrigine)
    CollapseColumns();
  else if (TableSize.cx > WidthOrigine && (Table->FWidth > 0 || Table->FWidthPerCent > 0))
    ExpandColumns();
  // The gaps are added only after the fitting, because CollapseColumns and ExpandColumns work with
  // WidthOrigine without them.
  WidthFinal = ComputeColWidths(true) + MaxCols * s;
  WidthOrigine += MaxCols * s;
  APosition.Left = AArea.Left;
  CaptionCalcRect = {};
  // The first caption is laid out once the table width is known, as it wraps at that width, and it
  // moves the start of the rows down.
  for (const auto& LEnfant : Table->FChildNodes)
    if (THtmlDocument::TestBlockType(LEnfant.get(), {hbCaption})) {
      CaptionCalcRect = AArea;
      CaptionCalcRect.Right = CaptionCalcRect.Left + WidthFinal;
      TPoint P{APosition.Left, APosition.Top};
      int LMaxX = 0;
      (void)D.DrawNode(LEnfant.get(), CaptionCalcRect, P, LMaxX, false);
      APosition.Top = P.Y;
      CaptionCalcRect.Bottom = APosition.Top + D.LineHeight();
      break;
    }
  if (Canvas) {
    Canvas->Pen().SetWidth(Table->RealDPISize(1));
    Canvas->Brush().SetStyle(bsSolid);
  }
  ComputeRowHeights();
  int32_t y = 0;
  int r = 0;
  for (const auto& LEnfant : Table->FChildNodes) {
    if (!THtmlDocument::TestBlockType(LEnfant.get(), {hbTr}))
      continue;
    int32_t h = LEnfant->RealSize(LEnfant->FHeight);
    // An empty row with a declared height leaves a blank band of that height plus a gap, without
    // using up a grid row.
    if (LEnfant->FChildNodes.empty()) {
      if (h > 0)
        y += h + s;
      continue;
    }
    if (r >= MaxRows)
      break;
    CacheTops[r] = y;
    if (CacheRowHeights[r] < h) {
      CacheRowHeights[r] = h;
      for (TypeCellSizes& T : Cells[r])
        if (!T.Block || T.Block->FRowSpan == 0)
          T.FinalSize.cy = h;
    }
    y += CacheRowHeights[r] + s;
    ++r;
  }
  int32_t y0 = APosition.Top;
  bool LCoupe = false;
  for (r = 0; r < MaxRows && !LCoupe; ++r) {
    APosition.Top = y0 + CacheTops[r];
    int32_t LHauteur = CacheRowHeights[r];
    // A cell spanning several rows counts with its full height, so the page test sees everything
    // that begins in this row.
    for (const TypeCellSizes& T : Cells[r])
      LHauteur = std::max(LHauteur, T.FinalSize.cy);
    bool LArret = false;
    if (CoupeDePage(APosition.Top, LHauteur, AArea, LArret)) {
      LCoupe = true;
      if (LArret)
        break;
      APosition.Top = AArea.Bottom;
    } else {
      APosition.Top += LHauteur;
    }
    for (int c = 0; c < static_cast<int>(Cells[r].size()); ++c) {
      TypeCellSizes& T = Cells[r][c];
      if (!T.Block)
        continue;
      THtmlBlock* B = T.Block;
      // LExt is the whole cell and LInt the part inside the paddings. FCalcRects stays relative to
      // the first row's corner so that DrawLayout can place the table elsewhere; FRects holds the
      // same rectangles moved to the area.
      TRect LExt = Bounds(CacheLefts[c], CacheTops[r], T.FinalSize.cx, T.FinalSize.cy);
      TRect LInt{LExt.Left + B->GetPaddingLeft(T.FinalSize.cx), LExt.Top + B->GetPaddingTop(),
                 LExt.Right - B->GetPaddingRight(T.FinalSize.cx), LExt.Bottom - (LCoupe ? 0 : B->GetPaddingBottom())};
      B->FCalcRects = {LExt, LInt};
      LExt.Offset(AArea.Left, y0);
      LInt.Offset(AArea.Left, y0);
      B->FRects = {LExt, LInt};
    }
  }
  return !LCoupe;
}

// Relies on an earlier CalcLayout for the widths, tops and relative rectangles, and only shifts
// them to the new position. Returns false when there is nothing to draw or the rows are cut.
bool TTableManager::DrawLayout(const TRect& AArea, TRect& APosition)
{
  THtmlDocument& D = Document();
  if (WidthFinal < 1 || TableSize.cy < 1)
    return false;
  int32_t s = Spacing();
  APosition.Left = AArea.Left;
  if (!CaptionCalcRect.IsEmpty())
    for (const auto& LEnfant : Table->FChildNodes)
      if (THtmlDocument::TestBlockType(LEnfant.get(), {hbCaption})) {
        TPoint P{APosition.Left, APosition.Top};
        int LMaxX = 0;
        (void)D.DrawNode(LEnfant.get(), CaptionCalcRect, P, LMaxX, false);
        APosition.Top = P.Y;
        break;
      }
  if (Canvas) {
    Canvas->Pen().SetWidth(Table->RealDPISize(1));
    Canvas->Brush().SetStyle(bsSolid);
  }
  int32_t y0 = APosition.Top;
  bool LCoupe = false;
  for (int r = 0; r < MaxRows && !LCoupe; ++r) {
    APosition.Top = y0 + CacheTops[r];
    bool LArret = false;
    if (CoupeDePage(APosition.Top, CacheRowHeights[r], AArea, LArret)) {
      LCoupe = true;
      if (LArret)
        break;
      APosition.Top = AArea.Bottom;
    } else {
      APosition.Top += CacheRowHeights[r];
    }
    for (int c = 0; c < static_cast<int>(Cells[r].size()); ++c) {
      TypeCellSizes& T = Cells[r][c];
      THtmlBlock* B = T.Block;
      // Cells without both rectangles were not placed by CalcLayout, for instance those after a
      // page cut.
      if (!B || B->FCalcRects.size() < 2)
        continue;
      TRect LExt = B->FCalcRects[0], LInt = B->FCalcRects[1];
      LExt.Offset(AArea.Left, y0);
      LInt.Offset(AArea.Left, y0);
      B->FRects = {LExt, LInt};
      if (LInt.Width() <= 0)
        continue;
      D.SelectNode(B);
      if (Canvas && B->FColors[fcsBkg] != clNone)
        Canvas->FillRect(LInt);
      TPoint P = LInt.TopLeft();
      // An inherited alignment is treated as centred. A final height of 60 with measured content
      // of 20 starts the content 20 lower.
      switch (B->FVAlign) {
        case vaInherit:
        case vaAlignCenter: P.Y += (T.FinalSize.cy - T.OrigSize.cy) / 2; break;
        case vaAlignBottom: P.Y += LInt.Height() - T.OrigSize.cy; break;
        default: break;
      }
      if (B->IsAligned())
        B->BeginLinesInfo();
      int LMaxX = LInt.Left;
      (void)D.DrawChildren(B, LInt, P, LMaxX);
      D.ResetLine();
    }
  }
  // Frames come after all contents, so that no cell background covers them.
  if (Table->HasBorders()) {
    int32_t LDemi = s < 2 ? 1 : s / 2;
    Table->FDrawBorderRect = Rect(AArea.Left, y0, AArea.Left + WidthFinal, APosition.Top);
    Table->FDrawBorderRect.Inflate(LDemi, LDemi);
    // WidthFinal includes a gap after the last column, which the frame must not enclose. With
    // spacing 4 and columns ending at 100, the right edge goes 104, 106, then 102.
    Table->FDrawBorderRect.Right -= s;
    Table->DrawBorders();
    for (const TLigne& L : Cells)
      for (const TypeCellSizes& T : L)
        if (T.Block && !T.Block->FRects.empty() && T.Block->FRects[0].Width() > 0 && T.Block->FRects[0].Height() > 0) {
          Table->FDrawBorderRect = T.Block->FRects[0];
          // Widening by half the gap makes the frames of neighbouring cells meet in the middle of
          // it. The table's own border rectangle is reused for each cell and does not keep the
          // outer frame.
          Table->FDrawBorderRect.Inflate(s / 2, s / 2);
          Table->DrawBorders();
        }
  }
  for (const TLigne& L : Cells)
    for (const TypeCellSizes& T : L) {
      THtmlBlock* B = T.Block;
      if (!B || B->FRects.empty() || !B->HasBorders())
        continue;
      // The cells' own borders are drawn last, over the table's grid. With an even spacing above
      // 1, the right and bottom edges of cells without a row span are drawn one pixel further in.
      B->FDrawBorderRect = B->FRects[0];
      if (s > 1 && s % 2 == 0 && B->FRowSpan == 0) {
        --B->FDrawBorderRect.Right;
        --B->FDrawBorderRect.Bottom;
      }
      B->DrawBorders();
    }
  return !LCoupe;
}

int32_t TTableManager::AfterTable(TRect& APosition)
{
  int32_t LMarge = Table->GetMarginBottom();
  // Moves past the line spacing, two gaps and the bottom margin: 3, spacing 1 and margin 10
  // advance by 15. The margin is returned as well, already included in the move.
  APosition.Top += Document().FLineSpacingPx + 2 * Spacing() + LMarge;
  return LMarge;
}
