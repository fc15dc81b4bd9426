#include "Plateforme/Vcl/ListView.h"

#include <algorithm>


namespace
{
[[noreturn]] void HorsLimites(int AIndex) { throw EListError(Controls_RS_IndiceHorsLimites_D, {AIndex}); }
constexpr int MargeTexte = 4;
}  // namespace

// ---- Columns ------------------------------------------------------------------------------

TListColumn& TListColumns::Add(const std::string& ACaption, int AWidth)
{
  FColonnes.push_back({ACaption, AWidth, taLeftJustify});
  FListe.Invalidate();
  return FColonnes.back();
}

TListColumn& TListColumns::operator[](int AIndex)
{
  if (AIndex < 0 || AIndex >= Count())
    HorsLimites(AIndex);
  return FColonnes[static_cast<size_t>(AIndex)];
}

const TListColumn& TListColumns::operator[](int AIndex) const { return const_cast<TListColumns&>(*this)[AIndex]; }

void TListColumns::Delete(int AIndex)
{
  (void)(*this)[AIndex];
  FColonnes.erase(FColonnes.begin() + AIndex);
  FListe.Invalidate();
}

void TListColumns::Clear()
{
  FColonnes.clear();
  FListe.Invalidate();
}

// ---- Items --------------------------------------------------------------------------------

TListItem& TListItems::Add(const std::string& ACaption) { return Insert(Count(), ACaption); }

TListItem& TListItems::Insert(int AIndex, const std::string& ACaption)
{
  if (AIndex < 0 || AIndex > Count())
    HorsLimites(AIndex);
  auto i = FItems.insert(FItems.begin() + AIndex, TListItem{});
  i->Caption = ACaption;
  Changer();
  return *i;
}

TListItem& TListItems::operator[](int AIndex)
{
  if (AIndex < 0 || AIndex >= Count())
    HorsLimites(AIndex);
  return FItems[static_cast<size_t>(AIndex)];
}

const TListItem& TListItems::operator[](int AIndex) const { return const_cast<TListItems&>(*this)[AIndex]; }

int TListItems::IndexOf(const TListItem* AItem) const
{
  for (int i = 0; i < Count(); ++i)
    if (&FItems[static_cast<size_t>(i)] == AItem)
      return i;
  return -1;
}

void TListItems::Delete(int AIndex)
{
  (void)(*this)[AIndex];
  FItems.erase(FItems.begin() + AIndex);
  Changer();
}

void TListItems::Clear()
{
  FItems.clear();
  Changer();
}

void TListItems::EndUpdate()
{
  if (FMiseAJour > 0 && --FMiseAJour == 0)
    Changer();
}

void TListItems::Changer()
{
  if (FMiseAJour == 0)
    FListe.ElementsChanges();
}

// ---- List view ----------------------------------------------------------------------------

TCustomListView::TCustomListView(TComponent* AOwner) : TWinControl(AOwner)
{
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 250, 150);
}

void TCustomListView::Notification(TComponent* AComponent, TOperation AOperation)
{
  TWinControl::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FSmallImages) {
    FSmallImages = nullptr;
    Invalidate();
  }
}

void TCustomListView::SetViewStyle(TViewStyle A)
{
  if (A == FViewStyle)
    return;
  FViewStyle = A;
  Invalidate();
}

void TCustomListView::SetMultiSelect(bool A)
{
  if (A == FMultiSelect)
    return;
  FMultiSelect = A;
  if (!A)
    if (int i = GetItemIndex(); i >= 0)
      SetItemIndex(i);
}

void TCustomListView::SetRowSelect(bool A)
{
  if (A == FRowSelect)
    return;
  FRowSelect = A;
  Invalidate();
}

void TCustomListView::SetShowColumnHeaders(bool A)
{
  if (A == FShowColumnHeaders)
    return;
  FShowColumnHeaders = A;
  Invalidate();
}

void TCustomListView::SetOwnerDraw(bool A)
{
  if (A == FOwnerDraw)
    return;
  FOwnerDraw = A;
  Invalidate();
}

void TCustomListView::SetHideSelection(bool A)
{
  if (A == FHideSelection)
    return;
  FHideSelection = A;
  Invalidate();
}

void TCustomListView::SetSmallImages(TCustomImageList* A)
{
  if (ChangerReference(FSmallImages, A))
    Invalidate();
}

void TCustomListView::ElementsChanges()
{
  const int n = FItems.Count();
  if (FItemFocused >= n)
    FItemFocused = n - 1;
  if (FAncre >= n)
    FAncre = -1;
  SetTopIndex(FTopIndex);
  Invalidate();
  if (OnChange)
    OnChange(this);
}

int TCustomListView::GetItemIndex() const
{
  for (int i = 0; i < FItems.Count(); ++i)
    if (FItems[i].Selected)
      return i;
  return -1;
}

void TCustomListView::ChangerSelection(int AIndex, bool ASelected)
{
  TListItem& LItem = FItems[AIndex];
  if (LItem.Selected == ASelected)
    return;
  LItem.Selected = ASelected;
  if (OnSelectItem)
    OnSelectItem(this, &LItem, ASelected);
}

void TCustomListView::SetItemIndex(int A)
{
  if (A >= FItems.Count())
    A = -1;
  bool LChange = false;
  for (int i = 0; i < FItems.Count(); ++i)
    if (i != A && FItems[i].Selected) {
      ChangerSelection(i, false);
      LChange = true;
    }
  if (A >= 0 && !FItems[A].Selected) {
    ChangerSelection(A, true);
    LChange = true;
  }
  if (A >= 0) {
    FItemFocused = A;
    FAncre = A;
  }
  if (LChange) {
    Invalidate();
    if (OnChange)
      OnChange(this);
  }
}

TListItem* TCustomListView::Selected()
{
  int i = GetItemIndex();
  return i >= 0 ? &FItems[i] : nullptr;
}

int TCustomListView::SelCount() const
{
  int n = 0;
  for (int i = 0; i < FItems.Count(); ++i)
    n += FItems[i].Selected ? 1 : 0;
  return n;
}

void TCustomListView::SelectAll()
{
  if (!FMultiSelect)
    return;
  for (int i = 0; i < FItems.Count(); ++i)
    ChangerSelection(i, true);
  Invalidate();
}

void TCustomListView::ClearSelection() { SetItemIndex(-1); }

int TCustomListView::HauteurLigne()
{
  int h = Canvas().TextHeight("Mg") + 3;
  if (FSmallImages)
    h = std::max(h, FSmallImages->GetHeight());
  return h;
}

int TCustomListView::HauteurEntete() { return FShowColumnHeaders && FViewStyle == vsReport ? Canvas().TextHeight("Mg") + 6 : 0; }

int TCustomListView::VisibleRowCount() { return std::max(1, (ClientHeight() - HauteurEntete()) / HauteurLigne()); }

void TCustomListView::SetTopIndex(int A)
{
  A = std::clamp(A, 0, std::max(0, FItems.Count() - VisibleRowCount()));
  if (A == FTopIndex)
    return;
  FTopIndex = A;
  Invalidate();
}

void TCustomListView::Scroll(int ADeltaLignes) { SetTopIndex(FTopIndex + ADeltaLignes); }

void TCustomListView::MakeVisible(int AIndex)
{
  if (AIndex < 0 || AIndex >= FItems.Count())
    return;
  if (AIndex < FTopIndex)
    SetTopIndex(AIndex);
  else if (AIndex >= FTopIndex + VisibleRowCount())
    SetTopIndex(AIndex - VisibleRowCount() + 1);
}

TRect TCustomListView::ItemRect(int AIndex)
{
  const int h = HauteurLigne(), y = HauteurEntete() + (AIndex - FTopIndex) * h;
  return Rect(0, y, ClientWidth(), y + h);
}

int TCustomListView::ItemAtPos(TPoint APoint)
{
  const int y = APoint.Y - HauteurEntete();
  if (y < 0 || APoint.X < 0 || APoint.X >= ClientWidth())
    return -1;
  const int i = FTopIndex + y / HauteurLigne();
  return i < FItems.Count() ? i : -1;
}

int TCustomListView::ColumnAtPos(TPoint APoint)
{
  if (APoint.Y < 0 || APoint.Y >= HauteurEntete() || APoint.X < 0 || APoint.X >= ClientWidth())
    return -1;
  int x = 0;
  for (int k = 0; k < FColonnes.Count(); ++k) {
    x += FColonnes[k].Width;
    if (APoint.X < x)
      return k;
  }
  return -1;
}

void TCustomListView::Choisir(int AIndex, TShiftState AShift)
{
  if (!FMultiSelect || (!AShift.Contient(ssShift) && !AShift.Contient(ssCtrl))) {
    SetItemIndex(AIndex);
    return;
  }
  if (AShift.Contient(ssCtrl)) {
    ChangerSelection(AIndex, !FItems[AIndex].Selected);
    FAncre = AIndex;
  } else {
    const int a = FAncre < 0 ? AIndex : FAncre;
    for (int i = 0; i < FItems.Count(); ++i)
      ChangerSelection(i, i >= std::min(a, AIndex) && i <= std::max(a, AIndex));
  }
  FItemFocused = AIndex;
  Invalidate();
  if (OnChange)
    OnChange(this);
}

void TCustomListView::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TWinControl::MouseDown(AButton, AShift, X, Y);
  if (AButton == mbLeft)
    FColonnePressee = ColumnAtPos({X, Y});
  if (AButton != mbLeft && AButton != mbRight)
    return;
  const int i = ItemAtPos({X, Y});
  if (i >= 0 && !(AButton == mbRight && FItems[i].Selected))
    Choisir(i, AButton == mbLeft ? AShift : TShiftState{});
}

void TCustomListView::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y)
{
  TWinControl::MouseUp(AButton, AShift, X, Y);
  if (AButton != mbLeft)
    return;
  // As a header button: released elsewhere than where it was pressed, it is no click.
  const int LColonne = FColonnePressee;
  FColonnePressee = -1;
  if (LColonne >= 0 && LColonne == ColumnAtPos({X, Y}) && OnColumnClick)
    OnColumnClick(this, &FColonnes[LColonne]);
}

bool TCustomListView::VeutTouche(WPARAM AKey, TShiftState) const { return EstToucheDeListe(AKey); }

void TCustomListView::KeyDown(WPARAM& AKey, TShiftState AShift)
{
  TWinControl::KeyDown(AKey, AShift);
  int i = FItemFocused;
  if (FItems.Count() == 0 || !IndiceSelonTouche(AKey, FItemFocused, FItems.Count(), VisibleRowCount(), i))
    return;
  AKey = 0;
  Choisir(i, AShift.Contient(ssShift) ? TShiftState{ssShift} : TShiftState{});
  MakeVisible(i);
}

bool TCustomListView::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  if (TWinControl::DoMouseWheel(AShift, ADelta, APos))
    return true;
  Scroll(-ADelta / 120 * 3);
  return true;
}

void TCustomListView::DessinerEntete(const TRect& ARect)
{
  TCanvas& c = Canvas();
  c.Brush().SetColor(clBtnFace);
  c.FillRect(ARect);
  int x = ARect.Left;
  for (int k = 0; k < FColonnes.Count(); ++k) {
    const TListColumn& LCol = FColonnes[k];
    TRect r = Rect(x, ARect.Top, x + LCol.Width, ARect.Bottom);
    DessinerCadre3D(c, r, clBtnHighlight, clBtnShadow);
    TRect t = r;
    t.Inflate(-MargeTexte, 0);
    c.Brush().SetStyle(bsClear);
    c.Font().SetColor(clBtnText);
    c.DrawText(LCol.Caption, t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    x += LCol.Width;
  }
}

void TCustomListView::DrawItem(TListItem& AItem, const TRect& ARect, TOwnerDrawState AEtat)
{
  if (FOwnerDraw && OnDrawItem) {
    OnDrawItem(this, &AItem, ARect, AEtat);
    return;
  }
  TCanvas& c = Canvas();
  const bool LSel = AEtat.Contient(odsSelected);
  c.Brush().SetColor(LSel ? clHighlight : GetColor());
  c.FillRect(ARect);
  c.Brush().SetStyle(bsClear);
  c.Font().SetColor(LSel ? clHighlightText : AEtat.Contient(odsDisabled) ? clGrayText : GetFont().GetColor());
  int LImage = 0;
  if (FSmallImages && AItem.ImageIndex >= 0 && AItem.ImageIndex < FSmallImages->Count()) {
    FSmallImages->Draw(c, ARect.Left + 2, ARect.Top + (ARect.Height() - FSmallImages->GetHeight()) / 2, AItem.ImageIndex,
                       !AEtat.Contient(odsDisabled));
    LImage = FSmallImages->GetWidth() + 2;
  }
  // Without columns the caption takes the whole row.
  const int LColonnes = std::max(1, FColonnes.Count());
  int x = ARect.Left;
  for (int k = 0; k < LColonnes; ++k) {
    const int w = FColonnes.Count() ? FColonnes[k].Width : ARect.Width();
    TRect t = Rect(x + (k == 0 ? LImage : 0), ARect.Top, x + w, ARect.Bottom);
    t.Inflate(-MargeTexte, 0);
    const size_t LSous = static_cast<size_t>(k - 1);
    const std::string& s = k == 0 ? AItem.Caption : LSous < AItem.SubItems.size() ? AItem.SubItems[LSous] : FVide;
    uint32_t f = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (FColonnes.Count()) {
      const TAlignment a = FColonnes[k].Alignment;
      f |= a == taCenter ? DT_CENTER : a == taRightJustify ? DT_RIGHT : DT_LEFT;
    }
    c.DrawText(s, t, f);
    x += w;
  }
  if (AEtat.Contient(odsFocused)) {
    c.Pen().SetColor(LSel ? clHighlightText : GetFont().GetColor());
    c.Pen().SetStyle(psDot);
    c.Brush().SetStyle(bsClear);
    c.Rectangle(ARect);
    c.Pen().SetStyle(psSolid);
  }
}

void TCustomListView::Paint()
{
  TCanvas& c = Canvas();
  c.Brush().SetColor(GetColor());
  c.FillRect(GetClientRect());
  const int LEntete = HauteurEntete();
  if (LEntete > 0)
    DessinerEntete(Rect(0, 0, ClientWidth(), LEntete));
  const int LFin = std::min(FItems.Count(), FTopIndex + VisibleRowCount() + 1);
  const bool LFocus = Focused();
  for (int i = FTopIndex; i < LFin; ++i) {
    TListItem& LItem = FItems[i];
    TOwnerDrawState e;
    if (LItem.Selected && (LFocus || !FHideSelection))
      e.Inclure(odsSelected);
    if (!EnabledEffectif())
      e.Inclure(odsDisabled);
    if (LFocus && i == FItemFocused)
      e.Inclure(odsFocused);
    int LEtat = c.SaveDC();
    c.IntersectClipRect(Rect(0, LEntete, ClientWidth(), ClientHeight()));
    DrawItem(LItem, ItemRect(i), e);
    c.RestoreDC(LEtat);
  }
}
