#pragma once
// The page area of the main window: the scroll box and the panel in it that hosts the frame of
// the page shown. The frame keeps its natural size: the panel covers the box, or the frame's
// size where that is larger, and the box shows its bars exactly then.
//
//   THotePages LHote(*LBoite, *LPanneau);
//   LHote.Accueillir(LFrame);   // at its natural size, the bars it needs
//   LHote.Liberer();            // frees it; the panel keeps its bounds
//
// Main thread only.

#include "Plateforme/Vcl/Forms.h"

class THotePages
{
public:
  THotePages(TScrollBox& ABoite, TWinControl& APanneau) : FBoite(ABoite), FPanneau(APanneau) {}
  THotePages(const THotePages&) = delete;
  THotePages& operator=(const THotePages&) = delete;

  // The frame shown, nil when none; the area owns it from Accueillir to Liberer.
  TControl* Frame() const { return FFrame; }
  // The size the frame had when it came; (0, 0) without one.
  TSize TailleNaturelle() const { return {FLargeur, FHauteur}; }

  // AFrame goes into the panel, which takes at least the frame's natural size, then the box is
  // sized again with the bars that size needs.
  void Accueillir(TControl* AFrame);
  void Liberer();
  // The panel over the whole area as it is without scroll bars: a page just freed may still
  // leave its bars shown, and a panel sized beside them would leave a band once they go.
  void Couvrir();
  // The box is to be ALargeur x AHauteur: with a frame, the panel takes that size or the frame's
  // where it is larger.
  void AjusterA(int ALargeur, int AHauteur);
  // The frame fills the area it leaves beside the bars that its natural size needs: the bars
  // come exactly when the frame is larger than the box, whatever the panel measured before.
  void Redimensionner();

private:
  TScrollBox& FBoite;
  TWinControl& FPanneau;
  TControl* FFrame = nullptr;
  int FLargeur = 0;
  int FHauteur = 0;
};
