#pragma once
// A notify event made of a closure, for handlers that need captured values:
//
//   LBouton->OnClick = CreerNotifyEvent(LFiche, [LIndice](TObject*) { ... });
//
// The closure lives in a component owned by AOwner and goes with it.

#include <functional>

#include "Plateforme/Vcl/Classes.h"

class TForwardNotifyEvent : public TComponent
{
  VN_CLASSE(TForwardNotifyEvent, TComponent)
public:
  TForwardNotifyEvent(TComponent* AOwner, std::function<void(TObject*)> AProc) : TComponent(AOwner), FProc(std::move(AProc)) {}
  void Appeler(TObject* ASender)
  {
    if (FProc)
      FProc(ASender);
  }

private:
  std::function<void(TObject*)> FProc;
};

TNotifyEvent CreerNotifyEvent(TComponent* AOwner, std::function<void(TObject*)> AProc);
