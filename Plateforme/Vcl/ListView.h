#pragma once
// The list view of the platform, in its report form: columns with a header, items with a
// caption and sub-items, single or multiple selection, the keyboard and the mouse, and owner
// drawing of whole items. The skinned toolkit derives its list view from it.
//
//   auto* LListe = Creer<TListView>(LFiche);
//   LListe->SetParent(LFiche);
//   LListe->Columns().Add("Nom", 120);
//   TListItem& LItem = LListe->Items().Add("Serveur 1");
//   LItem.SubItems.push_back("arrêté");

#include <deque>
#include <string>
#include <vector>

#include "Plateforme/Vcl/StdCtrls.h"

class TCustomListView;

struct TListColumn
{
  std::string Caption;
  int Width = 50;
  TAlignment Alignment = taLeftJustify;
};

class TListColumns
{
public:
  explicit TListColumns(TCustomListView& AListe) : FListe(AListe) {}
  TListColumn& Add(const std::string& ACaption, int AWidth = 50);
  int Count() const { return static_cast<int>(FColonnes.size()); }
  // Raises EListError out of range.
  TListColumn& operator[](int AIndex);
  const TListColumn& operator[](int AIndex) const;
  void Delete(int AIndex);
  void Clear();

private:
  TCustomListView& FListe;
  std::deque<TListColumn> FColonnes;  // stable addresses
};

struct TListItem
{
  std::string Caption;
  std::vector<std::string> SubItems;
  intptr_t Data = 0;
  int ImageIndex = -1;
  bool Selected = false;
};

class TListItems
{
public:
  explicit TListItems(TCustomListView& AListe) : FListe(AListe) {}
  TListItem& Add(const std::string& ACaption = {});
  TListItem& Insert(int AIndex, const std::string& ACaption = {});
  int Count() const { return static_cast<int>(FItems.size()); }
  // Raises EListError out of range.
  TListItem& operator[](int AIndex);
  const TListItem& operator[](int AIndex) const;
  int IndexOf(const TListItem* AItem) const;
  void Delete(int AIndex);
  void Clear();
  // Several changes, one repaint.
  void BeginUpdate() { ++FMiseAJour; }
  void EndUpdate();

private:
  void Changer();
  TCustomListView& FListe;
  std::deque<TListItem> FItems;  // stable addresses while nothing is inserted before them
  int FMiseAJour = 0;
};

enum TViewStyle : uint8_t { vsIcon, vsSmallIcon, vsList, vsReport };
// States of an owner-drawn item (the platform's).
VN_ENUMERATION(TOwnerDrawStateElement, odsSelected, odsGrayed, odsDisabled, odsChecked, odsFocused);
using TOwnerDrawState = TEnsemble<TOwnerDrawStateElement>;

using TLVDrawItemEvent = TDelegue<void(TCustomListView*, TListItem*, TRect, TOwnerDrawState)>;
using TLVSelectItemEvent = TDelegue<void(TObject*, TListItem*, bool)>;
// A column's header clicked (pressed and released on the same header).
using TLVColumnClickEvent = TDelegue<void(TObject*, TListColumn*)>;

class TCustomListView : public TWinControl
{
  VN_CLASSE(TCustomListView, TWinControl)
public:
  explicit TCustomListView(TComponent* AOwner = nullptr);

  TListColumns& Columns() { return FColonnes; }
  TListItems& Items() { return FItems; }
  const TListItems& Items() const { return FItems; }

  TViewStyle GetViewStyle() const { return FViewStyle; }
  void SetViewStyle(TViewStyle A);
  bool GetMultiSelect() const { return FMultiSelect; }
  // Turning it off keeps the first selected item only.
  void SetMultiSelect(bool A);
  bool GetRowSelect() const { return FRowSelect; }
  void SetRowSelect(bool A);
  bool GetShowColumnHeaders() const { return FShowColumnHeaders; }
  void SetShowColumnHeaders(bool A);
  bool GetOwnerDraw() const { return FOwnerDraw; }
  void SetOwnerDraw(bool A);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool A) { FReadOnly = A; }
  bool GetHideSelection() const { return FHideSelection; }
  void SetHideSelection(bool A);
  TCustomImageList* GetSmallImages() const { return FSmallImages; }
  void SetSmallImages(TCustomImageList* A);

  // The first selected item (-1: none); setting it selects that one item alone.
  int GetItemIndex() const;
  void SetItemIndex(int A);
  TListItem* Selected();
  int SelCount() const;
  void SelectAll();
  void ClearSelection();
  // The item that has the focus rectangle (the end of keyboard moves), -1 for none.
  int GetItemFocused() const { return FItemFocused; }

  int GetTopIndex() const { return FTopIndex; }
  void SetTopIndex(int A);
  // Height of a row: the font's line and 3 pixels, at least the small images' height.
  int HauteurLigne();
  int HauteurEntete();
  // Rows that fit whole below the header.
  int VisibleRowCount();
  TRect ItemRect(int AIndex);
  // The item at a point of the client area, -1 for none (the header, or below the last item).
  int ItemAtPos(TPoint APoint);
  // The column whose header is at a point of the client area, -1 for none (no header shown,
  // below it, or past the last column).
  int ColumnAtPos(TPoint APoint);
  void Scroll(int ADeltaLignes);
  // Makes the item visible by scrolling.
  void MakeVisible(int AIndex);

  TLVDrawItemEvent OnDrawItem;
  TLVSelectItemEvent OnSelectItem;
  TNotifyEvent OnChange;
  TLVColumnClickEvent OnColumnClick;

  void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;
  bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos) override;

protected:
  void Paint() override;
  // The owner-drawn item through OnDrawItem; otherwise the default look.
  virtual void DrawItem(TListItem& AItem, const TRect& ARect, TOwnerDrawState AEtat);
  virtual void DessinerEntete(const TRect& ARect);
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  friend class TListItems;
  friend class TListColumns;
  void ElementsChanges();
  void ChangerSelection(int AIndex, bool ASelected);
  void Choisir(int AIndex, TShiftState AShift);
  TListColumns FColonnes{*this};
  TListItems FItems{*this};
  TViewStyle FViewStyle = vsReport;
  bool FMultiSelect = false, FRowSelect = true, FShowColumnHeaders = true, FOwnerDraw = false, FReadOnly = true, FHideSelection = true;
  TCustomImageList* FSmallImages = nullptr;  // weak, free-notified
  int FTopIndex = 0;
  int FItemFocused = -1;
  int FAncre = -1;  // first item of a Shift range
  int FColonnePressee = -1;  // header pressed by the left button, until its release
  const std::string FVide;
};

class TListView : public TCustomListView
{
  VN_CLASSE(TListView, TCustomListView)
public:
  explicit TListView(TComponent* AOwner = nullptr) : TCustomListView(AOwner) {}
};
