#pragma once
// The canvas on which the list runs the painting code of a cell to export it as text or to
// measure it: it has no device and draws nothing; it records the texts written to it and the
// area the drawing covers. Measures go to the list's real canvas, in the font the list had
// when the capture started.
//
//   TCanvasExportCSV LCapture(LGrille.GetCanvas(), LMargeCellule, LMargeImage, meCSV);
//   LCapture.PrepareNextCellExportCSV(LRect);
//   LColonne->DessinerCellule(LCapture, ACol, ARow, LRect, LEtat);
//   LLigne += LCapture.GetTexte();
//
// The list draws some parts itself and tells the capture with UpdateRect.

#include <cstdint>
#include <string>
#include <string_view>

#include "Plateforme/Dessin/CanvasCapture.h"
#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Rtti/Rtti.h"

// meCSV and meInfosCell record texts; meCalcSize measures only; meCalcInfoCell records and
// measures, and turns to HTML once a cell has drawn HTML.
VN_ENUMERATION(TModeExport, meCSV, meCalcSize, meCalcInfoCell, meInfosCell);

class TCanvasExportCSV : public TCanvasCapture
{
public:
  // ACanvas (weak) is the list's canvas; it only measures.
  TCanvasExportCSV(TCanvas& ACanvas, int32_t ACellPadding, int32_t APicPadding, TModeExport AMode);

  using TCanvasCapture::Draw;
  using TCanvasCapture::TextRect;
  // The start of a cell: nothing recorded, nothing covered, the font of the start.
  void ViderInfos();
  void PrepareNextCellExportCSV(const TRect& ARect);

  TSize TextExtent(std::string_view ATexte) override;
  TTextMetric GetTextMetrics() override;
  void TextOut(int X, int Y, std::string_view ATexte) override;
  void TextRect(const TRect& ARect, int X, int Y, std::string_view ATexte) override;
  void TextRect(TRect& ARect, std::string_view ATexte, uint32_t AFlags) override;
  void Draw(int X, int Y, const TBitmap& ABitmap) override;
  void Draw(int X, int Y, const TBitmap& ABitmap, uint8_t AOpacite) override { Draw(X, Y, ABitmap); }
  void StretchDraw(const TRect& ARect, const TBitmap& ABitmap) override;

  // Records a text written at (X, Y); its measured size (zero when nothing was measured).
  TSize AjouterTexte(int X, int Y, std::string_view ATexte);
  // Records HTML drawn into the cell (only when measuring the cell's information).
  void AjouterHtml(std::string_view AHtml);
  // Widens the covered area; pieces side by side are counted with a gap one character high.
  void UpdateRect(const TRect& ARect);

  // The width the cell needs from its left edge; 0 when it drew nothing (not minus its left).
  int GetWidth() const { return FRect.IsEmpty() ? 0 : FRect.Width() + FMinOffset - FCellRect.Left; }
  std::string GetTexte() const;
  // The last picture drawn in the cell (weak), nil when none.
  const TBitmap* GetGraphic() const { return FGraphic; }
  TModeExport GetModeExport() const { return FModeExport; }

protected:
  // ExtTextOut, DrawText and the other texts not listed above record nothing.
  void PeindreTexte(int X, int Y, std::string_view ATexte, const TRect* AClip) override {}

private:
  void PreparerMesure();

  std::string FTextes;
  const TBitmap* FGraphic = nullptr;  // weak: the painter's picture
  TFont FFont;  // the real canvas's font at creation
  TRect FRect;
  int32_t FMinOffset = 0;
  TRect FCellRect;
  TCanvas& FReel;  // weak: the list's canvas
  bool FEncodeHtml = false;  // for the life of the canvas, once HTML was drawn
  int32_t FCellPadding;
  int32_t FPicPadding;
  TModeExport FModeExport;
};
