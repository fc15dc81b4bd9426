/*
 * Implements the copying, numbering, comparison and hit testing of chart values and series. Adding
 * an item to a list calls Notify, which numbers it if the list owns its items, marks the list
 * unsorted and renews its version. The Assign methods rebuild a list from fresh copies that pass
 * through that same path, so what Notify does also governs copies.
 */
#include "CommunProduits/Affichage/Graphiques/VnGraphObjects.h"

#include <cmath>

#include "CommunProduits/Affichage/Graphiques/ComparaisonDoubles.h"
#include "CommunProduits/Fondation/Droite2D.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"

void TGraphValue::Assign(const TGraphValue& AGraphValue)
{
  ValId = AGraphValue.ValId;
  ValSerie = AGraphValue.ValSerie;
  ValSelected = AGraphValue.ValSelected;
  ValColor = AGraphValue.ValColor;
  ValTxtColor = AGraphValue.ValTxtColor;
  ValTxtBrushColor = AGraphValue.ValTxtBrushColor;
  ValName = AGraphValue.ValName;
  ValDouble = AGraphValue.ValDouble;
  ValBrushStyle = AGraphValue.ValBrushStyle;
  ValPenStyle = AGraphValue.ValPenStyle;
  ValPenWidth = AGraphValue.ValPenWidth;
  ValObject = AGraphValue.ValObject;
  ValTag = AGraphValue.ValTag;
  ValPieInfo = AGraphValue.ValPieInfo;
  ValHint = AGraphValue.ValHint;
  ValBrushAlpha = AGraphValue.ValBrushAlpha;
  // The point itself is copied, not the pointer, so each value keeps its own.
  VecCenterGraphCenterRect->Assign(*AGraphValue.VecCenterGraphCenterRect);
}

void TGraphValue::AssignValuesVector(double AX, double AY)
{
  VecCenterGraphCenterRect->SetX(AX);
  VecCenterGraphCenterRect->SetY(AY);
}

std::string TGraphValue::ValDoubleToString() const
{
  // The backup number is shown only when both are non-zero, so a value set to 0 shows 0. A NaN
  // counts as non-zero here and gives way to a backup.
  const double LNombre = (ValDoubleBackup != 0 && ValDouble != 0) ? ValDoubleBackup : ValDouble;
  if (std::isnan(LNombre))
    return {};
  if (std::trunc(LNombre) != LNombre)
    return Format("%.2f", {LNombre}, FormatSettingsParDefaut());
  return Format("%.0f", {LNombre}, FormatSettingsParDefaut());
}

TRect TGraphValue::ValRectMin() const
{
  TRect LRect = ValRect;
  const int LHauteur = GetSystemMetrics(SM_CYDOUBLECLK);
  // A short rectangle grows away from the zero line: with a metric of 4, one from 100 to 102
  // becomes 96 to 102, or 100 to 106 for a negative value. Zero and NaN grow upwards.
  if (LRect.Height() > LHauteur)
    return LRect;
  if (ValDoubleNoNan() < 0)
    LRect.Bottom += LHauteur;
  else
    LRect.Top -= LHauteur;
  return LRect;
}

namespace
{
// Case folded for a to z only, as the run-time library's CompareText.
int32_t ComparerTexteAZ(const std::string& A, const std::string& B)
{
  const size_t LLongueur = std::min(A.size(), B.size());
  // Compares bytes, so accented UTF-8 letters are not folded. When one text begins the other, the
  // shorter comes first: "ab" before "ABC".
  for (size_t I = 0; I < LLongueur; ++I) {
    auto LA = static_cast<unsigned char>(A[I]);
    auto LB = static_cast<unsigned char>(B[I]);
    if (LA >= 'a' && LA <= 'z')
      LA -= 'a' - 'A';
    if (LB >= 'a' && LB <= 'z')
      LB -= 'a' - 'A';
    if (LA != LB)
      return LA < LB ? -1 : 1;
  }
  if (A.size() == B.size())
    return 0;
  return A.size() < B.size() ? -1 : 1;
}
}  // namespace

int32_t TValueComparer::Compare(const TGraphValue* ALeft, const TGraphValue* ARight) const
{
  const int32_t LResultat = ComparerDoublesTolerant(ALeft->ValDoubleNoNan(), ARight->ValDoubleNoNan());
  if (LResultat != 0)
    return LResultat;
  return ComparerTexteAZ(ALeft->ValName, ARight->ValName);
}

void TSerie::Notify(TGraphValue* AValue, TCollectionNotification AAction)
{
  // Only a value that has neither number nor series is adopted, so one copied from a numbered
  // value keeps its source's. Add has already stored the item, which makes Count() - 1 its
  // position.
  if (AAction == cnAdded && OwnsObjects() && AValue->ValId == -1 && !AValue->ValSerie) {
    AValue->ValId = Count() - 1;
    AValue->ValSerie = this;
  }
  // The base runs first, so the handler sees the list already marked unsorted and with its new
  // version.
  TObjectsSorted::Notify(AValue, AAction);
  if (SerOnNotify)
    SerOnNotify(AValue, AAction);
}

TBitmap& TSerie::Bitmap()
{
  // Created on first request; AvecBitmap stays false until the bitmap has a size.
  if (!SerBitmap)
    SerBitmap = std::make_unique<TBitmap>();
  return *SerBitmap;
}

TGraphValue* TSerie::AjouterValeur(const std::string& AName, double AValue, TColor AColor, TBrushStyle ABrushStyle)
{
  auto LValeur = std::make_unique<TGraphValue>();
  LValeur->ValName = AName;
  LValeur->ValDouble = AValue;
  LValeur->ValColor = AColor;
  LValeur->ValBrushStyle = ABrushStyle;
  // The fields are filled before Add, so SerOnNotify receives a complete value. A series that does
  // not own its items leaves the freeing to the caller.
  TGraphValue* LResultat = LValeur.release();
  Add(LResultat);
  return LResultat;
}

void TSerie::Assign(const TSerie& ASerie)
{
  SerId = ASerie.SerId;
  SerName = ASerie.SerName;
  SerHint = ASerie.SerHint;
  SerColor = ASerie.SerColor;
  SerKind = ASerie.SerKind;
  SerPenWidth = ASerie.SerPenWidth;
  SerShowMedian = ASerie.SerShowMedian;
  SerShowAverage = ASerie.SerShowAverage;
  SerMedian = ASerie.SerMedian;
  SerAverage = ASerie.SerAverage;
  SerNoLegendSymbol = ASerie.SerNoLegendSymbol;
  SerDotShape = ASerie.SerDotShape;
  SerFillArea = ASerie.SerFillArea;
  if (AvecBitmap()) {
    if (ASerie.SerBitmap)
      SerBitmap->Assign(*ASerie.SerBitmap);
    else
      SerBitmap->SetSize(0, 0);
  }
  Vider();
  for (const TGraphValue* LSource : ASerie) {
    auto LValeur = std::make_unique<TGraphValue>();
    LValeur->Assign(*LSource);
    Add(LValeur.release());
  }
}

void TSeries::Notify(TSerie* ASerie, TCollectionNotification AAction)
{
  // A list that only borrows series (an order of drawing) leaves their numbers to their owner.
  if (AAction == cnAdded && OwnsObjects())
    ASerie->SerId = Count() - 1;
  TObjectsSorted::Notify(ASerie, AAction);
}

void TSeries::Assign(const TSeries& ASeries)
{
  Vider();
  for (const TSerie* LSource : ASeries) {
    auto LSerie = std::make_unique<TSerie>(true);
    // Copied before it is added: an owning list then replaces the copied SerId with the new
    // position.
    LSerie->Assign(*LSource);
    Add(LSerie.release());
  }
}

bool PointDansPolygone(int32_t X, int32_t Y, const std::vector<TPoint>& APoints)
{
  const size_t LNombre = APoints.size();
  int32_t LCompte = 0;
  // Counts the edges crossed to the right of the point; the modulo closes the outline. In a square
  // from 0 to 10, the point (5, 5) crosses only the edge at 10 and is inside. An empty list gives
  // false.
  for (size_t I = 0; I < LNombre; ++I) {
    const TPoint& P1 = APoints[I];
    const TPoint& P2 = APoints[(I + 1) % LNombre];
    const int32_t LBas = std::min(P1.Y, P2.Y);
    const int32_t LHaut = std::max(P1.Y, P2.Y);
    // Also skips horizontal edges, whose two heights are equal, before a crossing is computed.
    if (Y < LBas || Y >= LHaut)
      continue;
    TDroite2D LDroite;
    LDroite.ConstructFrom2Point(TPoint2D(P1.X, P1.Y), TPoint2D(P2.X, P2.Y));
    double LX = 0;
    // Strictly to the right: in that square a point on the left edge is inside, one on the right
    // edge outside.
    if (LDroite.CalcXFromY(Y, LX) && LX > X)
      ++LCompte;
  }
  return LCompte % 2 == 1;
}
