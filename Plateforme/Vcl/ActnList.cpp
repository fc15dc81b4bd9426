#include "Plateforme/Vcl/ActnList.h"

#include <algorithm>

#include "Plateforme/Vcl/Controls.h"

// A list that owns its actions (the usual case) adopts them as they are created.
TContainedAction::TContainedAction(TComponent* AOwner) : TBasicAction(AOwner)
{
  if (auto* l = dynamic_cast<TCustomActionList*>(AOwner))
    SetActionList(l);
}

void TContainedAction::SetActionList(TCustomActionList* AListe)
{
  if (AListe == FActionList)
    return;
  if (FActionList)
    FActionList->RemoveAction(this);
  if (AListe)
    AListe->AddAction(this);
}

int TContainedAction::GetIndex() const
{
  if (!FActionList)
    return -1;
  auto& v = FActionList->FActions;
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

bool TContainedAction::Execute()
{
  if (FActionList && FActionList->GetState() != asNormal)
    return false;
  bool LTraite = false;
  if (FActionList && FActionList->OnExecute)
    FActionList->OnExecute(this, LTraite);
  return LTraite || TBasicAction::Execute();
}

bool TContainedAction::Update()
{
  if (FActionList && FActionList->GetState() != asNormal)
    return false;
  bool LTraite = false;
  if (FActionList && FActionList->OnUpdate)
    FActionList->OnUpdate(this, LTraite);
  return LTraite || TBasicAction::Update();
}

void TContainedAction::BeforeDestruction()
{
  SetActionList(nullptr);
  TBasicAction::BeforeDestruction();
}

void TCustomAction::SetCaption(const std::string& A)
{
  if (A == FCaption)
    return;
  FCaption = A;
  Changer();
}

void TCustomAction::SetEnabled(bool A)
{
  if (A == FEnabled)
    return;
  FEnabled = A;
  Changer();
}

void TCustomAction::SetChecked(bool A)
{
  if (A == FChecked)
    return;
  FChecked = A;
  if (A && FGroupIndex > 0 && GetActionList())
    for (int i = 0; i < GetActionList()->ActionCount(); ++i)
      if (auto* a = dynamic_cast<TCustomAction*>(GetActionList()->Actions(i)); a && a != this && a->FGroupIndex == FGroupIndex)
        a->SetChecked(false);
  Changer();
}

void TCustomAction::SetVisible(bool A)
{
  if (A == FVisible)
    return;
  FVisible = A;
  Changer();
}

void TCustomAction::SetHint(const std::string& A)
{
  if (A == FHint)
    return;
  FHint = A;
  Changer();
}

void TCustomAction::SetImageIndex(int A)
{
  if (A == FImageIndex)
    return;
  FImageIndex = A;
  Changer();
}

void TCustomAction::SetShortCut(uint16_t A)
{
  if (A == FShortCut)
    return;
  FShortCut = A;
  Changer();
}

bool TCustomAction::Execute()
{
  // The state is refreshed first: the program may have changed since the last idle step.
  Update();
  if (!FEnabled)
    return false;
  if (FAutoCheck)
    SetChecked(!FChecked);
  return TContainedAction::Execute();
}

void TCustomActionList::AddAction(TContainedAction* AAction)
{
  if (AAction->FActionList)
    AAction->FActionList->RemoveAction(AAction);
  FActions.push_back(AAction);
  AAction->FActionList = this;
  if (OnChange)
    OnChange(this);
}

void TCustomActionList::RemoveAction(TContainedAction* AAction)
{
  if (AAction->FActionList != this)
    return;
  FActions.erase(std::remove(FActions.begin(), FActions.end(), AAction), FActions.end());
  AAction->FActionList = nullptr;
  if (OnChange && !EnDestruction())
    OnChange(this);
}

void TCustomActionList::SetImages(TCustomImageList* AImages) { ChangerReference(FImages, AImages); }

void TCustomActionList::UpdateActions()
{
  if (FState != asNormal)
    return;
  // An update may free or add actions: walk a copy and skip the ones gone.
  std::vector<TContainedAction*> LActions = FActions;
  for (TContainedAction* a : LActions)
    if (std::find(FActions.begin(), FActions.end(), a) != FActions.end())
      a->Update();
}

bool TCustomActionList::IsShortCut(uint16_t AShortCut)
{
  if (AShortCut == 0)
    return false;
  for (TContainedAction* a : std::vector<TContainedAction*>(FActions))
    if (auto* c = dynamic_cast<TCustomAction*>(a); c && c->GetShortCut() == AShortCut) {
      c->Update();
      if (c->GetEnabled())
        return c->Execute();
      return true;
    }
  return false;
}

void TCustomActionList::BeforeDestruction()
{
  for (TContainedAction* a : std::vector<TContainedAction*>(FActions))
    a->FActionList = nullptr;
  FActions.clear();
  TComponent::BeforeDestruction();
}

void TCustomActionList::Notification(TComponent* AComponent, TOperation AOperation)
{
  TComponent::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FImages)
    FImages = nullptr;
}
