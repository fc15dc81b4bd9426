#pragma once
// Actions and action lists: what a menu item or a button runs, with its caption, enabling,
// check mark and visibility in one place. Action lists update their actions when the
// application is idle, so that every client follows the program's state.
//
//   TAction* LEnregistrer = Creer<TAction>(LListe);
//   LEnregistrer->SetCaption("Enregistrer");
//   LEnregistrer->OnExecute = TNotifyEvent(this, &TFiche::Enregistrer);
//   LEnregistrer->OnUpdate = TNotifyEvent(this, &TFiche::EtatEnregistrer);   // at idle
//   LBouton->SetAction(LEnregistrer);

#include <string>
#include <vector>

#include "Plateforme/Vcl/Classes.h"

class TCustomActionList;
class TCustomImageList;

class TContainedAction : public TBasicAction
{
  VN_CLASSE(TContainedAction, TBasicAction)
public:
  explicit TContainedAction(TComponent* AOwner = nullptr);
  TCustomActionList* GetActionList() const { return FActionList; }
  void SetActionList(TCustomActionList* AListe);
  const std::string& GetCategory() const { return FCategory; }
  void SetCategory(const std::string& A) { FCategory = A; }
  int GetIndex() const;
  // The list's OnExecute / OnUpdate may handle the action first.
  bool Execute() override;
  bool Update() override;
  void BeforeDestruction() override;

private:
  friend class TCustomActionList;
  TCustomActionList* FActionList = nullptr;  // weak: the list forgets its actions as they go
  std::string FCategory;
};

class TCustomAction : public TContainedAction
{
  VN_CLASSE(TCustomAction, TContainedAction)
public:
  explicit TCustomAction(TComponent* AOwner = nullptr) : TContainedAction(AOwner) {}

  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& A);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool A);
  bool GetChecked() const { return FChecked; }
  // Checking an action of a group index above 0 unchecks the others of its list's group.
  void SetChecked(bool A);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool A);
  const std::string& GetHint() const { return FHint; }
  void SetHint(const std::string& A);
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int A);
  int GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int A) { FGroupIndex = A; }
  uint16_t GetShortCut() const { return FShortCut; }
  void SetShortCut(uint16_t A);
  bool GetAutoCheck() const { return FAutoCheck; }
  void SetAutoCheck(bool A) { FAutoCheck = A; }
  // A disabled action does not run.
  bool Execute() override;

private:
  std::string FCaption;
  bool FEnabled = true;
  bool FChecked = false;
  bool FVisible = true;
  std::string FHint;
  int FImageIndex = -1;
  int FGroupIndex = 0;
  uint16_t FShortCut = 0;
  bool FAutoCheck = false;
};

class TAction : public TCustomAction
{
  VN_CLASSE(TAction, TCustomAction)
public:
  explicit TAction(TComponent* AOwner = nullptr) : TCustomAction(AOwner) {}
};

using TActionEvent = TDelegue<void(TBasicAction*, bool&)>;
enum TActionListState : uint8_t { asNormal, asSuspended, asSuspendedEnabled };

class TCustomActionList : public TComponent
{
  VN_CLASSE(TCustomActionList, TComponent)
public:
  explicit TCustomActionList(TComponent* AOwner = nullptr) : TComponent(AOwner) {}

  int ActionCount() const { return static_cast<int>(FActions.size()); }
  TContainedAction* Actions(int AIndex) const { return FActions.at(static_cast<size_t>(AIndex)); }
  void AddAction(TContainedAction* AAction);
  void RemoveAction(TContainedAction* AAction);
  TCustomImageList* GetImages() const { return FImages; }
  void SetImages(TCustomImageList* AImages);
  TActionListState GetState() const { return FState; }
  void SetState(TActionListState A) { FState = A; }

  // Updates every action (the application calls it at idle); nothing while suspended.
  void UpdateActions();
  // Runs the action whose shortcut is AShortCut; true when one ran.
  bool IsShortCut(uint16_t AShortCut);

  TActionEvent OnExecute;
  TActionEvent OnUpdate;
  TNotifyEvent OnChange;

  void BeforeDestruction() override;

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  friend class TContainedAction;
  std::vector<TContainedAction*> FActions;  // weak: their owners free them
  TCustomImageList* FImages = nullptr;  // weak, free-notified
  TActionListState FState = asNormal;
};

class TActionList : public TCustomActionList
{
  VN_CLASSE(TActionList, TCustomActionList)
public:
  explicit TActionList(TComponent* AOwner = nullptr) : TCustomActionList(AOwner) {}
};

// Shortcuts as the platform packs them: the key code and the modifier bits.
enum : uint16_t { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000 };
