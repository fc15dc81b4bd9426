#pragma once
// Containers of the toolkit pass their enabled state on to every control they hold, so that
// greying a panel or a group box greys what is inside. The walk stops at a container that
// transmits itself: that one is enabled or disabled, and passes the state on from its own
// enabled-state change (or keeps its children as they are when it does not transmit).
//
//   FTransmetteur = std::make_unique<TVnTransmetteurActivation>(this);
//   void CMEnabledChanged(TMessage& M) override { ...; FTransmetteur->MAJActivationDesDescandants(GetEnabled()); }
//
// Main thread only.

#include <vector>

#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Vcl/Controls.h"

struct ITransmetteurActivable : IInterface
{
  VN_IID(ITransmetteurActivable, "{FA3FC292-502A-49F1-B424-7FA518C6347D}");
  virtual TNotifyEvent GetSurActivation() = 0;
  virtual void SetSurActivation(TNotifyEvent AEvenement) = 0;
  virtual void MAJActivationDesDescandants(bool AActivation) = 0;
};

class TVnTransmetteurActivation : public TObject
{
  VN_CLASSE(TVnTransmetteurActivation, TObject)
public:
  explicit TVnTransmetteurActivation(TWinControl* AParent) : FParent(AParent) {}
  ~TVnTransmetteurActivation() override { FParent = nullptr; }

  TNotifyEvent GetSurActivationB() const { return FSurActivation; }
  void SetSurActivationB(TNotifyEvent A) { FSurActivation = A; }
  // Gives the state to the container's descendants; SurActivation follows an enabling only.
  void MAJActivationDesDescandants(bool AActivation);
  // The state of every direct child of AControl but those of AExclus, and down into those
  // children that do not transmit themselves.
  static void TransmettreActivation(TControl* AControl, bool AActivation, const std::vector<TControl*>& AExclus = {});

private:
  TWinControl* FParent;  // weak: the container that owns the transmitter
  TNotifyEvent FSurActivation;
};
