#pragma once
// Questions the control-tree inspector asks about a shown form's controls, to mark anomalies in
// its tree: is the control drawn at all, do its window state and its own properties agree, does
// its parent clip it. Nothing here modifies a control.
//
//   if (TRect LZone; RectanglePeint(LPanneau, LZone)) ...        // on the screen, scroll range included
//   ChaineHeritage(LBouton, "TControl");                          // "TVnButton > TButton > TWinControl"
//
// In this toolkit only a top-level form has a window of Plateforme/Fenetres; the windowed
// controls inside draw on their form's. The window questions below therefore answer for such a
// control from the form and the control chain: allocated when the form's window is, shown when
// that window is shown and the control and its parents up to the form are Visible, enabled as the
// control's Enabled, placed at its screen bounds. A top-level form is answered by its own window.

#include <string>

#include "Plateforme/Vcl/Controls.h"

// The class name of the object, then " > " and each ancestor's, nearest first, up to but without
// the first one named AClasseArret; the object's own class alone when it bears that name.
std::string ChaineHeritage(const TObject* AObjet, const std::string& AClasseArret);

// Shown, enabled and screen rectangle of the window a windowed control draws in, as above.
bool FenetreControleVisible(const TWinControl* AControle);
bool FenetreControleActivee(const TWinControl* AControle);
// False when the window is not allocated.
bool RectangleFenetreControle(const TWinControl* AControle, TRect& ARect);

// A windowed control: its window exists and is shown. A graphic control: its parent's window
// exists and is shown (its own Visible plays no part: the parent draws it or draws nothing).
bool EstReellementVisible(const TControl* AControle);
// The window state and the control's Enabled (forms left out) or Visible differ; false while
// the window does not exist.
bool EstDesynchroniseEnabledVisible(const TWinControl* AControle);
// The client area in screen coordinates, extended to the scroll range for each visible scroll bar
// of a scrolling container; false with an empty rectangle when the window is missing or hidden.
bool RectanglePeint(const TWinControl* AControle, TRect& ARect);
// A Visible control whose parent is drawn and which sticks out of the parent's drawn rectangle.
bool EstMasqueParParent(const TControl* AControle);
// Exactly one child, aligned to the client area: the container may be an unneeded extra level.
bool EstSeulFilsAlClient(const TWinControl* AControle);
