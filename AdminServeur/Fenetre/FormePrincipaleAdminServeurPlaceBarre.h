#pragma once
// The room of the server bar in the main window: whether the bar shows, and the window's width
// following it. The design size leaves room for the bar, so the first rule that hides it gives
// that room back, and showing it again takes it; a window given a minimum width keeps its width
// and the page area gives the room instead.
//
//   TPlaceBarreServeurs LPlace(*LFenetre, *LPanneauBarre);
//   LPlace.Appliquer(TPlaceBarreServeurs::Visible(LForcee, LAvecListe, LRestants), LLargeurMinimale);
//
// Main thread only.

#include "Plateforme/Vcl/Controls.h"

class TPlaceBarreServeurs
{
public:
  TPlaceBarreServeurs(TControl& AFenetre, TControl& APanneau) : FFenetre(AFenetre), FPanneau(APanneau) {}
  TPlaceBarreServeurs(const TPlaceBarreServeurs&) = delete;
  TPlaceBarreServeurs& operator=(const TPlaceBarreServeurs&) = delete;

  // The bar shows when the console option forces it, when the console has a remote-servers list,
  // or when more than one managed server stays.
  static bool Visible(bool AForcee, bool AAvecListeADistance, int AServeursRestants)
  {
    return AForcee || AAvecListeADistance || AServeursRestants > 1;
  }
  // Shows or hides the bar's panel; on a change, and unless the window has a minimum width of
  // its own, the window's client width and its design minimum follow by the panel's width.
  void Appliquer(bool AVisible, bool ALargeurMinimale);
  bool BarreVisible() const { return FVisible; }

private:
  TControl& FFenetre;
  TControl& FPanneau;
  // The design size leaves room for the bar.
  bool FVisible = true;
};
