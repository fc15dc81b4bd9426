// Page cuts: the test every layout routine makes before it takes vertical room, the cut of a
// page, the cuts a measuring draw suggests, and where a draw page by page starts.
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"

namespace
{
constexpr int32_t DecalageMaxImpression = 65534;
}  // namespace

VN_RESOURCESTRING(VnDrawHTML_RS_ErrorIndexPage, "Index page incorrect !");
VN_RESOURCESTRING(VnDrawHTML_RS_ErrorSansHauteursPages,
                  "Il faut d'abord faire appel à GetPagesHeights avant d'utiliser le mode multi-pages");
VN_RESOURCESTRING(VnDrawHTML_RS_NouvellePage, "new page !");

void THtmlDocument::ResetPages()
{
  // The page heights go too, so a multi-page drawing after this needs them filled in again.
  FLastPageY = FPageIndex = FSumTopPages = 0;
  FMPOptions = {};
  FPagesHeights.clear();
}

bool THtmlDocument::CheckOverflow(int32_t ATop, int32_t ABottom, const TRect& ARect)
{
  // Only the single-page mode can return true. With several pages, running out of room ends in a
  // cut instead.
  if (!FDrawOptions.Contient(doMultiPages)) {
    FSizeOverflow = ARect.Bottom < ABottom;
    return FSizeOverflow;
  }
  if (FPageBreak)
    return false;
  int32_t S;
  if (!IsDrawing()) {
    S = FPageSize;
  } else {
    if (FPageIndex < 0 || static_cast<size_t>(FPageIndex) >= FPagesHeights.size())
      throw EMultiPageException(VnDrawHTML_RS_ErrorIndexPage.Texte());
    // Drawing uses the height recorded for the current page, measuring the nominal page size.
    S = FPagesHeights[static_cast<size_t>(FPageIndex)];
  }
  if (ABottom - FDestRect.Top > S) {
    if (!IsDrawing()) {
      // While measuring, a new cut is needed only when the bottom goes past the last cut plus one
      // page. With pages of 1000 and a cut at 950, a bottom of 1900 fits, while 1960 adds a cut.
      if (!FSuggestedCuts.empty() && FSuggestedCuts.back() + S > ABottom)
        return false;
      FSuggestedCuts.push_back(ATop);
    }
    PageBreak(ATop);
  }
  FSizeOverflow = false;
  return false;
}

void THtmlDocument::PageBreak(int32_t ATop)
{
  if (!FDrawOptions.Contient(doMultiPages) || FPageBreak)
    return;
  FCurrentCut = ATop;
  if (!IsDrawing())
    return;
  // The state for the next page is written before the exception, which leaves the layout at once
  // from whatever depth it has reached.
  FLastPageY += ATop;
  ++FPageIndex;
  FPageBreak = true;
  throw EMultiPageException(VnDrawHTML_RS_NouvellePage.Texte());
}

void THtmlDocument::InitialiserPages(TPoint& APos)
{
  if (!FDrawOptions.Contient(doMultiPages) || !IsDrawing()) {
    ResetPages();
    if (IsDrawing())
      FPageSize = 0;
    return;
  }
  FMPOptions = FDrawOptions;
  if (FLastPageY < 1) {
    FLastPageY = FPageIndex = 0;
    FSumTopPages = FDestRect.Top;
    if (FPagesHeights.empty())
      throw EMultiPageException(VnDrawHTML_RS_ErrorSansHauteursPages.Texte());
    return;
  }
  if (FLastPageY > DecalageMaxImpression)
    throw EContentException(VnDrawHTML_RS_ErrorPrintOverflow.Texte());
  // Later pages start above the target so that what was already drawn falls outside: with a top of
  // 20, a sum of 20 and 900 consumed, Y is -860.
  APos.Y = FDestRect.Top + FSumTopPages - FLastPageY;
  FSumTopPages += FDestRect.Top;
}
