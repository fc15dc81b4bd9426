#pragma once
// Drawing aids that the report options' debug output puts on generated pages: dash-dot frames
// around the zones a printable used, with their names.

#include <string>

#include "Plateforme/Dessin/Canvas.h"

// A dash-dot frame, without filling, the canvas pen put back.
void TracerCadreDebug(TCanvas& ACanvas, int Left, int Top, int Right, int Bottom, TColor AColor);

class TTraceDebug
{
public:
  TTraceDebug() = delete;
  // The frame of the zone, then its name inside when there is one.
  static void TraceZone(TCanvas& ACanvas, const TRect& ARect, TColor AColor, const std::string& ATexte);
  // The text fitted into the rectangle from 60 points down to 5 pixels, centred, cut with ".".
  static void TraceTexte(TCanvas& ACanvas, const TRect& ARect, TColor AColor, const std::string& ATexte);
};
