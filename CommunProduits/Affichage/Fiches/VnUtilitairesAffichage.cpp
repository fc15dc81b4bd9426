/*
 * Text is measured on the canvas of a throwaway one-pixel bitmap, and a control's bounds are
 * shifted by its parent's screen origin.
 */
#include "CommunProduits/Affichage/Fiches/VnUtilitairesAffichage.h"

namespace
{
// The canvas returned belongs to ABitmap, so the bitmap must stay alive while it is used.
TCanvas& CanvasDeMesure(const TFont& APolice, TBitmap& ABitmap)
{
  TCanvas& c = ABitmap.Canvas();
  c.Font().Assign(APolice);
  return c;
}
}  // namespace

int TVnRetaillageObjet::LargeurTexteSelonPolice(const TFont& APolice, const std::string& ATexte)
{
  TBitmap LBitmap(1, 1);
  return CanvasDeMesure(APolice, LBitmap).TextWidth(ATexte);
}

int TVnRetaillageObjet::HauteurTexteSelonPolice(const TFont& APolice, const std::string& ATexte)
{
  TBitmap LBitmap(1, 1);
  return CanvasDeMesure(APolice, LBitmap).TextHeight(ATexte);
}

TRect RectEcranControle(const TControl* AControl)
{
  TRect r = AControl->BoundsRect();
  if (const TWinControl* p = AControl->GetParent()) {
    const TPoint o = p->ClientToScreen(TPoint{0, 0});
    r.Offset(o.X, o.Y);
  }
  return r;
}
