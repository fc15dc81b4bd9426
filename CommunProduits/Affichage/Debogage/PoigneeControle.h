#pragma once
// What a node of the inspector's tree holds of its control: a weak handle that hears the control
// go (the class library's free notification), since a developer command may destroy a control
// while the inspector is open. The overlay and the inspector read the control through it.
//
//   TControl* LControle = ControleDeDonnee(LNoeud.Data);   // nil once the control is gone

#include <functional>

#include "Plateforme/Vcl/Controls.h"

class TPoigneeControle : public TComponent
{
  VN_CLASSE(TPoigneeControle, TComponent)
public:
  // ASurLiberation runs once the control is gone.
  TPoigneeControle(TControl* AControle, std::function<void(TPoigneeControle*)> ASurLiberation = {})
      : TComponent(nullptr), FSurLiberation(std::move(ASurLiberation))
  {
    ChangerReference(FControle, AControle);
  }
  TControl* Controle() const { return FControle; }

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override
  {
    TComponent::Notification(AComponent, AOperation);
    if (AOperation == TOperation::opRemove && AComponent == FControle) {
      FControle = nullptr;
      if (FSurLiberation)
        FSurLiberation(this);
    }
  }

private:
  TControl* FControle = nullptr;  // weak, free-notified
  std::function<void(TPoigneeControle*)> FSurLiberation;
};

// The control a tree node's datum stands for: a handle's control, or the datum itself when it is
// a control; nil otherwise and once the control is gone.
inline TControl* ControleDeDonnee(TObject* AData)
{
  if (auto* LPoignee = dynamic_cast<TPoigneeControle*>(AData))
    return LPoignee->Controle();
  return dynamic_cast<TControl*>(AData);
}
