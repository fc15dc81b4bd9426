#include "Plateforme/Vcl/Classes.h"

#include <algorithm>

#include "Plateforme/Systeme/Unicode.h"

bool EstIdentifiantValide(const std::string& ANom)
{
  if (ANom.empty())
    return false;
  auto LLettre = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!LLettre(ANom[0]))
    return false;
  return std::all_of(ANom.begin(), ANom.end(), [&](char c) { return LLettre(c) || (c >= '0' && c <= '9'); });
}

TComponent::TComponent(TComponent* AOwner)
{
  if (AOwner)
    AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
  // Freed without Free (a component held by value in a test): the notifications still go.
  if (!EnDestruction())
    TComponent::BeforeDestruction();
  if (FOwner)
    FOwner->RemoveComponent(this);
}

void TComponent::BeforeDestruction()
{
  if (EnDestruction())
    return;
  Destroying();
  // Each side is told before anything it might still point at goes.
  while (!FFreeNotifies.empty()) {
    TComponent* LAutre = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    LAutre->RetirerNotification(this);
    LAutre->Notification(this, TOperation::opRemove);
  }
  DestroyComponents();
}

void TComponent::SetName(const std::string& AName)
{
  if (AName == FName)
    return;
  if (!AName.empty() && !EstIdentifiantValide(AName))
    throw EComponentError(Classes_RS_NomInvalide_S, {AName});
  if (!AName.empty() && FOwner) {
    TComponent* LExistant = FOwner->FindComponent(AName);
    if (LExistant && LExistant != this)
      throw EComponentError(Classes_RS_NomDejaUtilise_S, {AName});
  }
  FName = AName;
}

int TComponent::GetComponentIndex() const
{
  if (!FOwner)
    return -1;
  auto it = std::find(FOwner->FComponents.begin(), FOwner->FComponents.end(), this);
  return static_cast<int>(it - FOwner->FComponents.begin());
}

TComponent* TComponent::FindComponent(const std::string& AName) const
{
  if (AName.empty())
    return nullptr;
  std::string LCle = MajusculesInvariantes(AName);
  for (TComponent* c : FComponents)
    if (!c->FName.empty() && MajusculesInvariantes(c->FName) == LCle)
      return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent)
{
  if (!AComponent->FName.empty() && FindComponent(AComponent->FName))
    throw EComponentError(Classes_RS_NomDejaUtilise_S, {AComponent->FName});
  if (AComponent->FOwner)
    AComponent->FOwner->RemoveComponent(AComponent);
  Inserer(AComponent);
  Notification(AComponent, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
  if (AComponent->FOwner != this)
    return;
  Notification(AComponent, TOperation::opRemove);
  Retirer(AComponent);
}

void TComponent::Inserer(TComponent* AComponent)
{
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
}

void TComponent::Retirer(TComponent* AComponent)
{
  auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
  if (it != FComponents.end())
    FComponents.erase(it);
  AComponent->FOwner = nullptr;
}

void TComponent::DestroyComponents()
{
  while (!FComponents.empty()) {
    TComponent* LComposant = FComponents.back();
    Retirer(LComposant);
    Notification(LComposant, TOperation::opRemove);
    LComposant->Free();
  }
}

void TComponent::FreeNotification(TComponent* AComponent)
{
  if (!AComponent || AComponent == this)
    return;
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
    FFreeNotifies.push_back(AComponent);
  if (std::find(AComponent->FFreeNotifies.begin(), AComponent->FFreeNotifies.end(), this) == AComponent->FFreeNotifies.end())
    AComponent->FFreeNotifies.push_back(this);
  FComponentState.Inclure(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
  if (!AComponent)
    return;
  RetirerNotification(AComponent);
  AComponent->RetirerNotification(this);
}

void TComponent::RetirerNotification(TComponent* AComponent)
{
  FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent), FFreeNotifies.end());
}

void TComponent::Notification(TComponent*, TOperation) {}

bool TComponent::ExecuteAction(TBasicAction*) { return false; }
bool TComponent::UpdateAction(TBasicAction*) { return false; }

HRESULT TComponent::QueryInterface(const TGUID& AIID, void** AObj) { return GetInterface(AIID, AObj) ? S_OK : E_NOINTERFACE; }

// ---- TBasicAction -------------------------------------------------------------------------

bool TBasicAction::Execute()
{
  if (OnExecute) {
    OnExecute(this);
    return true;
  }
  return false;
}

bool TBasicAction::Update()
{
  if (OnUpdate) {
    OnUpdate(this);
    return true;
  }
  return false;
}

bool TBasicAction::ExecuteTarget(TComponent* ATarget)
{
  if (ATarget && ATarget->ExecuteAction(this))
    return true;
  return Execute();
}

void TBasicAction::SetActionComponent(TComponent* AComponent) { ChangerReference(FActionComponent, AComponent); }

bool TBasicAction::Lier(TBasicAction*& AChamp, TBasicAction* ANouvelle, TClient* AClient)
{
  if (AChamp == ANouvelle)
    return false;
  if (AChamp)
    AChamp->RetirerClient(AClient);
  AChamp = ANouvelle;
  if (AChamp) {
    AChamp->AjouterClient(AClient);
    AClient->ActionModifiee(AChamp);
  }
  return true;
}

void TBasicAction::AjouterClient(TClient* AClient)
{
  if (std::find(FClients.begin(), FClients.end(), AClient) == FClients.end())
    FClients.push_back(AClient);
}

void TBasicAction::RetirerClient(TClient* AClient)
{
  FClients.erase(std::remove(FClients.begin(), FClients.end(), AClient), FClients.end());
}

void TBasicAction::Changer()
{
  // A client may unregister while told: work on a copy.
  std::vector<TClient*> LClients = FClients;
  for (TClient* c : LClients)
    if (std::find(FClients.begin(), FClients.end(), c) != FClients.end())
      c->ActionModifiee(this);
}

void TBasicAction::BeforeDestruction()
{
  std::vector<TClient*> LClients;
  LClients.swap(FClients);
  for (TClient* c : LClients)
    c->ActionLiberee(this);
  TComponent::BeforeDestruction();
}

void TBasicAction::Notification(TComponent* AComponent, TOperation AOperation)
{
  TComponent::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FActionComponent)
    FActionComponent = nullptr;
}
