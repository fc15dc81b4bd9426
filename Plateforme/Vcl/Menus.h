#pragma once
// Menus as data: items with captions, check marks, group indexes, shortcuts, pictures and
// sub-items, held by a main menu or a pop-up menu. The skinned toolkit draws them; here
// they are a tree that the program builds, merges by group index and clicks.
//
//   TMenuItem* LFichier = Creer<TMenuItem>(LMenu);
//   LFichier->SetCaption("&Fichier");
//   LFichier->SetGroupIndex(10);
//   LMenu->Items()->InsererSelonGroupe(LFichier);   // after the items of lower group indexes

#include <string>
#include <vector>

#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Vcl/Classes.h"

class TCustomImageList;
VN_DECLARER_EXCEPTION(EMenuError, Exception);
class TMenu;

// Whether a menu hides its superfluous separator lines itself (maParent: as its parent does).
enum TMenuItemAutoFlag : uint8_t { maAutomatic, maManual, maParent };

class TMenuItem : public TComponent, public TBasicAction::TClient
{
  VN_CLASSE(TMenuItem, TComponent)
public:
  explicit TMenuItem(TComponent* AOwner = nullptr) : TComponent(AOwner) {}

  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& A);
  // "-" is a separator, as on the platform.
  bool IsLine() const { return FCaption == "-"; }
  bool GetChecked() const { return FChecked; }
  // Checking a radio item unchecks the others of its group among its siblings.
  void SetChecked(bool A);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool A);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool A);
  bool GetRadioItem() const { return FRadioItem; }
  void SetRadioItem(bool A) { FRadioItem = A; }
  bool GetAutoCheck() const { return FAutoCheck; }
  void SetAutoCheck(bool A) { FAutoCheck = A; }
  uint8_t GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(uint8_t A) { FGroupIndex = A; }
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int A);
  uint16_t GetShortCut() const { return FShortCut; }
  void SetShortCut(uint16_t A) { FShortCut = A; }
  const std::string& GetHint() const { return FHint; }
  void SetHint(const std::string& A) { FHint = A; }
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool A) { FDefault = A; }
  TBasicAction* GetAction() const { return FAction; }
  void SetAction(TBasicAction* AAction);

  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int AIndex) const { return FItems.at(static_cast<size_t>(AIndex)); }
  TMenuItem* GetParent() const { return FParent; }
  int GetMenuIndex() const;
  void SetMenuIndex(int AIndex);
  void Add(TMenuItem* AItem);
  void Insert(int AIndex, TMenuItem* AItem);
  // Inserted after the last sibling whose group index is not above the item's own.
  void InsererSelonGroupe(TMenuItem* AItem);
  void Remove(TMenuItem* AItem);
  // Removes and frees the item at AIndex.
  void Delete(int AIndex);
  // Frees every sub-item.
  void Clear();
  int IndexOf(const TMenuItem* AItem) const;
  TMenuItem* Find(const std::string& ACaption) const;
  // The menu the item belongs to (nil when not placed).
  TMenu* GetParentMenu() const;

  // The images that the sub-items' image indexes refer to (weak, free-notified); nil: the menu's.
  TCustomImageList* GetSubMenuImages() const { return FSubMenuImages; }
  void SetSubMenuImages(TCustomImageList* A);
  // The list the item's image index refers to: the nearest parent's sub-menu images, else its
  // menu's images (nil when none).
  TCustomImageList* GetImageList() const;
  TMenuItemAutoFlag GetAutoLineReduction() const { return FAutoLineReduction; }
  void SetAutoLineReduction(TMenuItemAutoFlag A) { FAutoLineReduction = A; }
  // Hides the separator lines among the sub-items that would lead, trail or double up once
  // the hidden items are left out, and shows the others again; true when one changed.
  bool RethinkLines();
  // Refreshes the item from its action (the action's update runs), as the idle update does.
  void InitiateAction();

  // What the user's choice does: the auto check, then OnClick or the action.
  virtual void Click();
  TNotifyEvent OnClick;

  void ActionModifiee(TBasicAction* AAction) override;
  void ActionLiberee(TBasicAction* AAction) override;
  void BeforeDestruction() override;

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  void Changer();
  std::string FCaption;
  bool FChecked = false, FEnabled = true, FVisible = true, FRadioItem = false, FAutoCheck = false, FDefault = false;
  uint8_t FGroupIndex = 0;
  int FImageIndex = -1;
  uint16_t FShortCut = 0;
  std::string FHint;
  TBasicAction* FAction = nullptr;  // weak: told when the action goes
  TMenuItem* FParent = nullptr;  // weak
  TCustomImageList* FSubMenuImages = nullptr;  // weak, free-notified
  TMenuItemAutoFlag FAutoLineReduction = maParent;
  // The action's image index last taken: an index the program set since then stays until the
  // action's own changes (a menu showing the action's images in a list of its own remaps them).
  int FImageIndexAction = -1;
  bool FImageIndexActionPris = false;
  std::vector<TMenuItem*> FItems;  // weak: owners free them; an item leaves its parent as it goes
  friend class TMenu;
  TMenu* FMenu = nullptr;  // weak, set on the root item only
};

class TMenu : public TComponent
{
  VN_CLASSE(TMenu, TComponent)
public:
  explicit TMenu(TComponent* AOwner = nullptr);
  TMenuItem* Items() const { return FItems; }
  TCustomImageList* GetImages() const { return FImages; }
  void SetImages(TCustomImageList* A);
  // The item (at any depth) whose shortcut this is, enabled and visible; nil when none.
  TMenuItem* FindItemParRaccourci(uint16_t AShortCut) const;
  // Told when an item changed (the toolkit redraws the menu).
  TNotifyEvent OnChange;
  void Changer();

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  TMenuItem* FItems;  // owned
  TCustomImageList* FImages = nullptr;  // weak, free-notified
};

class TMainMenu : public TMenu
{
  VN_CLASSE(TMainMenu, TMenu)
public:
  explicit TMainMenu(TComponent* AOwner = nullptr) : TMenu(AOwner) {}
};

enum TPopupAlignment : uint8_t { paLeft, paRight, paCenter };

class TPopupMenu : public TMenu
{
  VN_CLASSE(TPopupMenu, TMenu)
public:
  explicit TPopupMenu(TComponent* AOwner = nullptr) : TMenu(AOwner) {}
  // Fires OnPopup and hands the menu to whoever shows pop-up menus (the skinned menu);
  // the point is on the screen.
  virtual void Popup(int X, int Y);
  TComponent* GetPopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* A) { FPopupComponent = A; }
  TPoint GetPopupPoint() const { return FPopupPoint; }
  TPopupAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TPopupAlignment A) { FAlignment = A; }
  bool GetAutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool A) { FAutoPopup = A; }
  TNotifyEvent OnPopup;
  // Who shows a pop-up menu on the screen (set by the skinned toolkit); nil: nothing is shown.
  using TAfficheur = void (*)(TPopupMenu* AMenu, TPoint AEcran);
  static void DefinirAfficheur(TAfficheur A);

protected:
  // What Popup does around OnPopup, for a menu that does more between them.
  void DefinirPointPopup(TPoint AEcran) { FPopupPoint = AEcran; }
  // Hands the menu to the displayer at the pop-up point.
  void Afficher();

private:
  TComponent* FPopupComponent = nullptr;  // weak, for the time of one pop-up
  TPoint FPopupPoint;
  TPopupAlignment FAlignment = paLeft;
  bool FAutoPopup = true;
};

VN_RESOURCESTRING(Menus_RS_Ctrl, "Ctrl+");
VN_RESOURCESTRING(Menus_RS_Maj, "Maj+");
VN_RESOURCESTRING(Menus_RS_Alt, "Alt+");
VN_RESOURCESTRING(Menus_RS_Entree, "Entrée");
VN_RESOURCESTRING(Menus_RS_Echap, "Échap");
VN_RESOURCESTRING(Menus_RS_Suppr, "Suppr");
VN_RESOURCESTRING(Menus_RS_Inser, "Inser");
VN_RESOURCESTRING(Menus_RS_Espace, "Espace");
VN_RESOURCESTRING(Menus_RS_Tab, "Tab");
VN_RESOURCESTRING(Menus_RS_IndiceHorsLimites_D, "Indice de menu hors limites (%d).");
VN_RESOURCESTRING(Menus_RS_DejaPlace, "L'élément de menu a déjà un parent.");

// The letter a caption marks with "&" (upper case; "&&" is an ampersand), 0 when none.
char AccelerateurMenu(const std::string& ACaption);
// The caption as shown: each "&" marking a letter goes, "&&" shows one.
std::string SansEsperluettesMenu(const std::string& ACaption);

// "Ctrl+S" and the like, from the packed form.
std::string ShortCutToText(uint16_t AShortCut);
uint16_t ShortCut(uint16_t AKey, bool AShift, bool ACtrl, bool AAlt);
