#pragma once
// The tip an entry control shows about what is typed in it (a rule the text breaks, a value
// out of range): the toolkit's hint window, owned by the entry and freed with it, below the
// point the entry gives, or above it when there is no room below or on the right.
//
//   auto* LTip = TInfoTipWindow::CreatePourEdit(LEdit);
//   const TMoniteur LMoniteur = MoniteurDeRect(LEdit->ParentForm()->BoundsRect());
//   LTip->DisplayHint("Entre 1 et 65535", LMoniteur.Limites, LEdit->ClientToScreen({0, LEdit->GetHeight()}));
//   ...
//   LTip->Masquer();
//
// Main thread only.

#include <string>

#include "CommunProduits/Affichage/Controles/VnHintCommun.h"
#include "Plateforme/Vcl/Controls.h"

// Widest tip at 96 DPI.
inline constexpr int LargeurMaxInfoTip = 250;

class TInfoTipWindow : public TComponent
{
  VN_CLASSE(TInfoTipWindow, TComponent)
public:
  explicit TInfoTipWindow(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
  static TInfoTipWindow* CreatePourEdit(TControl* AEdit);

  // Shows the tip at APoint (screen), kept inside AZone; answers its top-left on the screen.
  TPoint DisplayHint(const std::string& ATexte, const TRect& AZone, TPoint APoint);
  void Masquer() { FBulle.Masquer(); }
  bool Visible() const { return FBulle.Visible(); }
  // Where the last tip went (screen).
  const TRect& RectAffiche() const { return FRect; }
  TControl* Controle() const { return FControl; }
  const TVnHintCommun& Bulle() const { return FBulle; }
  // The tip's place for its size: below the point, above it when it would leave the zone
  // below or on the right and there is room above; never past the zone's right.
  static TRect PlacerInfoTip(TSize ATaille, const TRect& AZone, TPoint APoint);

private:
  TControl* FControl = nullptr;  // weak: the entry owns the tip
  TVnHintCommun FBulle;
  TRect FRect{};
};
