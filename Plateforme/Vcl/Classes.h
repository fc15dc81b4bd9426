#pragma once
// Components: objects with an owner that frees them, a name unique among the owner's
// components, and notifications to whoever asked to hear of their freeing. Every control,
// form, menu, action and timer of the class library is one.
//
//   TPanel* LPanneau = Creer<TPanel>(LFiche);   // LFiche frees it
//   LPanneau->SetName("PanneauHaut");
//   LFiche->FindComponent("PanneauHaut");       // LPanneau
//
// Components answer IInterface without counting (they live as long as their owner keeps them),
// so that a control can implement the toolkit's interfaces and be queried for them.

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Delegue.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/Objet.h"

VN_DECLARER_EXCEPTION(EComponentError, Exception);

VN_RESOURCESTRING(Classes_RS_NomDejaUtilise_S, "Un composant nommé %s existe déjà.");
VN_RESOURCESTRING(Classes_RS_NomInvalide_S, "« %s » n'est pas un nom de composant valide.");

using TNotifyEvent = TDelegue<void(TObject*)>;

// Scoped: the undo journal of the foundation has an opInsert of its own, and both are seen
// together by code that uses the class library and the collections.
enum class TOperation : uint8_t { opInsert, opRemove };

VN_ENUMERATION(TComponentStateElement, csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor, csUpdating, csFixups,
               csFreeNotification, csInline, csDesignInstance);
using TComponentState = TEnsemble<TComponentStateElement>;

class TBasicAction;

class TComponent : public TObject, public IInterface
{
  VN_CLASSE_SANS_RENVOI(TComponent, TObject, IInterface)
public:
  explicit TComponent(TComponent* AOwner = nullptr);
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  ~TComponent() override;

  TComponent* GetOwner() const { return FOwner; }
  const std::string& GetName() const { return FName; }
  // Raises EComponentError for a name that is not an identifier or that another component of
  // the same owner already has (names compare without case, as the platform does).
  virtual void SetName(const std::string& AName);
  intptr_t GetTag() const { return FTag; }
  void SetTag(intptr_t ATag) { FTag = ATag; }
  TComponentState GetComponentState() const { return FComponentState; }
  bool EnDestruction() const { return FComponentState.Contient(csDestroying); }

  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int AIndex) const { return FComponents.at(static_cast<size_t>(AIndex)); }
  int GetComponentIndex() const;
  TComponent* FindComponent(const std::string& AName) const;
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  // Frees every owned component, the last created first.
  void DestroyComponents();

  // AComponent's Notification(this, opRemove) runs when this component is freed (and the
  // other way round): the weak references between components are cleared that way.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  // Runs the action's execution when this component is its target (controls, menu items).
  virtual bool ExecuteAction(TBasicAction* AAction);
  virtual bool UpdateAction(TBasicAction* AAction);

  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t _AddRef() override { return -1; }
  int32_t _Release() override { return -1; }

  void BeforeDestruction() override;

protected:
  virtual void Notification(TComponent* AComponent, TOperation AOperation);
  // Moves a weak reference to another component, hearing of its freeing; false when the
  // reference already named it. Notification clears the field.
  template <class T>
  bool ChangerReference(T*& AChamp, T* ANouveau)
  {
    if (AChamp == ANouveau)
      return false;
    if (AChamp)
      RemoveFreeNotification(AChamp);
    AChamp = ANouveau;
    if (AChamp)
      FreeNotification(AChamp);
    return true;
  }
  // Told when the component starts being freed, before any owned component goes.
  virtual void Destroying() { FComponentState.Inclure(csDestroying); }
  void InclureEtat(TComponentStateElement AEtat) { FComponentState.Inclure(AEtat); }
  void ExclureEtat(TComponentStateElement AEtat) { FComponentState.Exclure(AEtat); }

private:
  void Inserer(TComponent* AComponent);
  void Retirer(TComponent* AComponent);
  void RetirerNotification(TComponent* AComponent);

  TComponent* FOwner = nullptr;  // weak: the owner frees this component
  std::string FName;
  intptr_t FTag = 0;
  TComponentState FComponentState;
  std::vector<TComponent*> FComponents;  // owned
  std::vector<TComponent*> FFreeNotifies;  // weak, both ways
};

// The action of the platform: something to run (OnExecute) whose state is refreshed at idle
// (OnUpdate); TCustomAction adds what menus and buttons show.
class TBasicAction : public TComponent
{
  VN_CLASSE(TBasicAction, TComponent)
public:
  explicit TBasicAction(TComponent* AOwner = nullptr) : TComponent(AOwner) {}

  // OnExecute when assigned; otherwise the target that takes the action. True when run.
  virtual bool Execute();
  // OnUpdate when assigned. True when something updated the action.
  virtual bool Update();
  // Runs the action for a client: the client's component may take it first.
  virtual bool ExecuteTarget(TComponent* ATarget);

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;
  TComponent* GetActionComponent() const { return FActionComponent; }
  void SetActionComponent(TComponent* AComponent);

  // The clients (controls, menu items) that show the action; weak, they unregister.
  class TClient
  {
  public:
    virtual void ActionModifiee(TBasicAction* AAction) = 0;
    virtual void ActionLiberee(TBasicAction* AAction) = 0;

  protected:
    ~TClient() = default;
  };
  void AjouterClient(TClient* AClient);
  void RetirerClient(TClient* AClient);
  // Moves a client's action field to another action and shows it; false when unchanged.
  static bool Lier(TBasicAction*& AChamp, TBasicAction* ANouvelle, TClient* AClient);
  void BeforeDestruction() override;

protected:
  // Tells every client that the action's state changed.
  void Changer();
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  std::vector<TClient*> FClients;
  TComponent* FActionComponent = nullptr;  // weak, free-notified
};

bool EstIdentifiantValide(const std::string& ANom);
