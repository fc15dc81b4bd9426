/*
 * Draws a dash-dot frame around a zone of a page, then writes the zone's name inside it in the
 * same colour, fitted to the rectangle; both steps use the caller's canvas, so the pen settings
 * they change are saved first.
 */
#include "CommunProduits/Affichage/Impression/ImpressionDebug.h"

#include "CommunProduits/Affichage/Impression/ImpressionDessin.h"
#include "CommunProduits/Affichage/Impression/ImpressionUtil.h"

namespace
{
// Reads the pen's style and colour when built and writes them back when destroyed, so the caller's
// pen is restored even if drawing throws. The canvas must outlive it.
class TStyloSauvegarde
{
public:
  explicit TStyloSauvegarde(TCanvas& ACanvas) : FCanvas(ACanvas), FStyle(ACanvas.Pen().GetStyle()), FCouleur(ACanvas.Pen().GetColor()) {}
  ~TStyloSauvegarde()
  {
    FCanvas.Pen().SetStyle(FStyle);
    FCanvas.Pen().SetColor(FCouleur);
  }

private:
  TCanvas& FCanvas;
  TPenStyle FStyle;
  TColor FCouleur;
};
}  // namespace

void TracerCadreDebug(TCanvas& ACanvas, int Left, int Top, int Right, int Bottom, TColor AColor)
{
  TStyloSauvegarde LStylo(ACanvas);
  ACanvas.Pen().SetStyle(psDashDot);
  ACanvas.Pen().SetColor(AColor);
  // A frame only: a filled rectangle would hide what the zone holds.
  ACanvas.Polyline({{Left, Top}, {Right, Top}, {Right, Bottom}, {Left, Bottom}, {Left, Top}});
}

void TTraceDebug::TraceZone(TCanvas& ACanvas, const TRect& ARect, TColor AColor, const std::string& ATexte)
{
  TracerCadreDebug(ACanvas, ARect.Left, ARect.Top, ARect.Right, ARect.Bottom, AColor);
  if (!ATexte.empty())
    TraceTexte(ACanvas, ARect, AColor, ATexte);
}

void TTraceDebug::TraceTexte(TCanvas& ACanvas, const TRect& ARect, TColor AColor, const std::string& ATexte)
{
  TFontSauvegarde LPolice(&ACanvas.Font());
  ACanvas.Font().SetColor(AColor);
  ACanvas.Font().SetSize(60);
  if (!ATexte.empty())
    TDessinImp::EcrireTexteAjuste(ACanvas, ARect, ATexte, 5, taCenter, taCenter, true, ".");
}
