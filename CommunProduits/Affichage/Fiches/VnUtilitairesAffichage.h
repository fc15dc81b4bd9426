#pragma once
// Measures that controls take of each other: the width of a text in a font before any control
// draws it, and where a control lies on the screen.

#include <string>

#include "Plateforme/Vcl/Controls.h"

class TVnRetaillageObjet
{
public:
  TVnRetaillageObjet() = delete;
  // The width in pixels of the text drawn in the font (on a measuring canvas of its own).
  static int LargeurTexteSelonPolice(const TFont& APolice, const std::string& ATexte);
  // Its height, the same way.
  static int HauteurTexteSelonPolice(const TFont& APolice, const std::string& ATexte);
};

// The control's bounds in screen coordinates (its own bounds when it has no parent).
TRect RectEcranControle(const TControl* AControl);
