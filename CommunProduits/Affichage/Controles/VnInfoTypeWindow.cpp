#include "CommunProduits/Affichage/Controles/VnInfoTypeWindow.h"

#include <algorithm>

TInfoTipWindow* TInfoTipWindow::CreatePourEdit(TControl* AEdit)
{
  auto* LTip = Creer<TInfoTipWindow>(AEdit);
  LTip->FControl = AEdit;
  return LTip;
}

TRect TInfoTipWindow::PlacerInfoTip(TSize ATaille, const TRect& AZone, TPoint APoint)
{
  TRect r = Bounds(APoint.X, APoint.Y, ATaille.cx, ATaille.cy);
  const bool LDebordeBas = r.Bottom > AZone.Bottom;
  const bool LDebordeDroite = r.Right > AZone.Right;
  // Screen y grows downwards: room above means the tip's top stays below the zone's.
  if ((LDebordeBas || LDebordeDroite) && APoint.Y - ATaille.cy > AZone.Top)
    r.Offset(0, -ATaille.cy);
  if (LDebordeDroite)
    r.Offset(std::max(AZone.Left, AZone.Right - ATaille.cx) - r.Left, 0);
  return r;
}

TPoint TInfoTipWindow::DisplayHint(const std::string& ATexte, const TRect& AZone, TPoint APoint)
{
  const int LLargeurMax = FControl ? FControl->AdapterAuDPI(LargeurMaxInfoTip) : LargeurMaxInfoTip;
  const TRect LMesure = FBulle.CalcHintRect(LLargeurMax, ATexte);
  FRect = PlacerInfoTip(TSize{LMesure.Width(), LMesure.Height()}, AZone, APoint);
  // The reference point is the tip's own corner, so that the window keeps the place given here.
  const TVnHintData LPlace(TPoint{FRect.Left, FRect.Top});
  FBulle.ActivateHintData(FRect, ATexte, &LPlace);
  return TPoint{FRect.Left, FRect.Top};
}
