#pragma once
// What the control-tree inspector judges of the controls of a live window: whether a control is
// really on screen, whether the window it stands for disagrees with the control, whether its
// parent cuts it off. They read the controls and change nothing.
//
//   if (TRect LZone; RectanglePeint(LPanneau, LZone)) ...        // on the screen, scroll range included
//   ChaineHeritage(LBouton, "TControl");                          // "TVnButton > TButton > TWinControl"
//
// Only a form owns a window (Plateforme/Fenetres); the windowed controls inside it draw on their
// form's. For such a control the window questions get the answers a child window of its own
// would give: allocated with its form's window; visible when that window is and the control and
// every parent up to the form are Visible; enabled as the control's own Enabled; placed at its
// bounds on the screen. A form that owns its window is asked its window.

#include <string>

#include "Plateforme/Vcl/Controls.h"

// The class name of the object, then " > " and each ancestor's, nearest first, up to but without
// the first one named AClasseArret; the object's own class alone when it bears that name.
std::string ChaineHeritage(const TObject* AObjet, const std::string& AClasseArret);

// IsWindowVisible, IsWindowEnabled and GetWindowRect, for the window a windowed control stands for.
bool FenetreControleVisible(const TWinControl* AControle);
bool FenetreControleActivee(const TWinControl* AControle);
// False when the window is not allocated.
bool RectangleFenetreControle(const TWinControl* AControle, TRect& ARect);

// A windowed control: its window is allocated and visible. Any other: its parent's is; the
// control's own Visible is not consulted, its parent paints it or nothing.
bool EstReellementVisible(const TControl* AControle);
// The window and the control disagree on enabling (never for a form) or on visibility; false
// while no window is allocated.
bool EstDesynchroniseEnabledVisible(const TWinControl* AControle);
// The client area on the screen, grown to the scroll range along each visible bar of a scrolling
// container; false and an empty rectangle when the window is not allocated or not visible.
bool RectanglePeint(const TWinControl* AControle, TRect& ARect);
// Visible, with a painted parent, and not wholly inside the parent's painted rectangle.
bool EstMasqueParParent(const TControl* AControle);
// One child, client-aligned: a level of nesting the inspector reports as possibly useless.
bool EstSeulFilsAlClient(const TWinControl* AControle);
