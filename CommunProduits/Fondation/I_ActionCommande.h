#pragma once
// A command control that an action drives (the flat image button, the windowless cell buttons):
// the action passes its enabled and visible states, its click handler and its hint on, and shows
// the control pressed while its shortcut or menu runs it.

#include <string>

#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Vcl/Classes.h"

// Told with the control just before the control is destroyed.
using TNotificationDestructionCmd = TDelegue<void(TObject*)>;

struct IActionCmd : IInterface
{
  VN_IID(IActionCmd, "{0B0893A5-B718-4E91-983F-B18492B4D209}");
  virtual void SetEnabledCmd(bool AValeur) = 0;
  virtual void SetVisibleCmd(bool AValeur) = 0;
  virtual void SetOnClickCmd(TNotifyEvent AEvenement) = 0;
  virtual void SetHintCmd(const std::string& AHint) = 0;
  virtual void SetShowHintCmd(bool AValeur) = 0;
  virtual void SetNotificationDestruction(TNotificationDestructionCmd ANotification) = 0;
  virtual void ActiverAspectEnfonce() = 0;
  virtual void DesactiverAspectEnfonce() = 0;
  virtual TRect RectangleEcran() = 0;
  virtual TPoint PointBasGaucheEcran() = 0;
};
