/*
 * Stands in for a real canvas while a cell is painted, collecting its texts and the size of the
 * area it covers. PrepareNextCellExportCSV must come before each cell; the text methods then lead
 * to AjouterTexte, and pictures and measured texts to UpdateRect. The export mode decides which of
 * the two results is filled. GetTexte and GetWidth are read after the painting, before the next
 * cell clears them.
 */
#include "CommunProduits/Affichage/DonneesListe/CanvasExportCSV.h"

#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Dessin/Bitmap.h"

TCanvasExportCSV::TCanvasExportCSV(TCanvas& ACanvas, int32_t ACellPadding, int32_t APicPadding, TModeExport AMode)
    : TCanvasCapture(&ACanvas), FReel(ACanvas), FCellPadding(ACellPadding), FPicPadding(APicPadding), FModeExport(AMode)
{
  FFont.Assign(ACanvas.Font());
  Font().Assign(FFont);
}

void TCanvasExportCSV::ViderInfos()
{
  // FEncodeHtml is not reset here: once a cell has drawn HTML, the texts of later cells are
  // encoded too.
  FTextes.clear();
  FGraphic = nullptr;
  FRect = {};
  Font().Assign(FFont);
  FMinOffset = 0;
}

void TCanvasExportCSV::PrepareNextCellExportCSV(const TRect& ARect)
{
  ViderInfos();
  FCellRect = ARect;
}

// The font of the start, not the capture's current one: the widths must not depend on what the
// painter selected last.
void TCanvasExportCSV::PreparerMesure()
{
  // Each property is set only when it differs. The font stays selected on the real canvas after
  // the measure.
  TFont& LPolice = FReel.Font();
  if (LPolice.GetName() != FFont.GetName())
    LPolice.SetName(FFont.GetName());
  if (LPolice.GetSize() != FFont.GetSize())
    LPolice.SetSize(FFont.GetSize());
  if (LPolice.GetStyle() != FFont.GetStyle())
    LPolice.SetStyle(FFont.GetStyle());
}

TSize TCanvasExportCSV::TextExtent(std::string_view ATexte)
{
  PreparerMesure();
  return FReel.TextExtent(ATexte);
}

TTextMetric TCanvasExportCSV::GetTextMetrics()
{
  PreparerMesure();
  return FReel.GetTextMetrics();
}

void TCanvasExportCSV::TextOut(int X, int Y, std::string_view ATexte) { AjouterTexte(X, Y, ATexte); }

// X and Y are not used: the text is placed at the corner of the rectangle, whatever its alignment.
void TCanvasExportCSV::TextRect(const TRect& ARect, int X, int Y, std::string_view ATexte) { AjouterTexte(ARect.Left, ARect.Top, ATexte); }

void TCanvasExportCSV::TextRect(TRect& ARect, std::string_view ATexte, uint32_t AFlags) { AjouterTexte(ARect.Left, ARect.Top, ATexte); }

TSize TCanvasExportCSV::AjouterTexte(int X, int Y, std::string_view ATexte)
{
  const std::string_view LTexte = Trim(ATexte);
  if (LTexte.empty())
    return {};
  TSize LTaille{};
  const auto LMesurer = [&] {
    LTaille = TextExtent(LTexte);
    if (LTaille.cx > 0)
      UpdateRect({X, Y, X + LTaille.cx, Y + LTaille.cy});
  };
  switch (FModeExport) {
    case meCalcSize: LMesurer(); break;
    case meCalcInfoCell: {
      std::string LAjout;
      if (FEncodeHtml)
        LAjout = EncoderTexteHTML(LTexte);
      else {
        // Only plain text is measured; once the capture has turned to HTML, the size returned is
        // zero.
        LMesurer();
        LAjout = LTexte;
      }
      if (!FTextes.empty())
        FTextes += ' ';
      FTextes += LAjout;
      break;
    }
    case meCSV:
    case meInfosCell: {
      // Pieces are joined by one space: "Dupont " then " Jean" gives "Dupont Jean".
      const std::string LAvant(Trim(FTextes));
      FTextes = LAvant.empty() ? std::string(LTexte) : LAvant + " " + std::string(LTexte);
      break;
    }
  }
  return LTaille;
}

void TCanvasExportCSV::AjouterHtml(std::string_view AHtml)
{
  if (FModeExport != meCalcInfoCell)
    return;
  if (!FEncodeHtml) {
    FEncodeHtml = true;
    // The plain text gathered so far is encoded once, before the markup is appended, so that the
    // markup itself is not encoded.
    FTextes = EncoderTexteHTML(FTextes);
  }
  FTextes += ' ';
  FTextes += AHtml;
}

void TCanvasExportCSV::Draw(int X, int Y, const TBitmap& ABitmap)
{
  // Only the address is kept, so the bitmap must outlive any use of GetGraphic. An empty bitmap is
  // remembered but covers nothing.
  FGraphic = &ABitmap;
  if ((FModeExport == meCalcSize || FModeExport == meCalcInfoCell) && ABitmap.Width() > 0 && ABitmap.Height() > 0)
    UpdateRect({X, Y, X + ABitmap.Width() + FPicPadding, Y + ABitmap.Height()});
}

void TCanvasExportCSV::StretchDraw(const TRect& ARect, const TBitmap& ABitmap)
{
  FGraphic = &ABitmap;
  if (FModeExport == meCalcSize || FModeExport == meCalcInfoCell)
    UpdateRect(ARect);
}

void TCanvasExportCSV::UpdateRect(const TRect& ARect)
{
  if (FRect.IsEmpty()) {
    FRect = ARect;
    FMinOffset = ARect.Left;
    return;
  }
  const int LHauteurCar = TextExtent("0").cy;
  const TRect LCommun = IntersectionRect(ARect, FRect);
  if (!LCommun.IsEmpty()) {
    // Overlapping pieces are taken as side by side: widths 40 and 30 with a character height of 13
    // give 83.
    FRect.SetWidth(FRect.Width() + ARect.Width() + LHauteurCar);
    FRect.SetHeight(FRect.Height() + ARect.Height() - LCommun.Height());
  } else {
    const TRect LUnion = UnionRect(ARect, FRect);
    // Only the size is widened and the left edge of FRect stays that of the first piece, which is
    // why FMinOffset follows the leftmost one. Pieces at 10–50 and 60–90 give a width of 80; with
    // the cell at 0, GetWidth returns 80 + 10 = 90.
    FRect.SetWidth(LUnion.Width());
    FRect.SetHeight(LUnion.Height());
  }
  FMinOffset = std::min(FMinOffset, ARect.Left);
}

std::string TCanvasExportCSV::GetTexte() const
{
  if (FModeExport == meCalcInfoCell && FEncodeHtml)
    return HTMLVersLigneTexte(FTextes);
  return FTextes;
}
