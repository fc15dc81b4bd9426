#pragma once
// Small helpers of forms and containers used across the toolkit: the form that should own a
// new window, giving the focus without failing, scrolling a control into view, the minimum
// size of a container, and re-stacking controls aligned on one side.
//
//   LDialogue = Creer<TFicheSaisie>(FicheProprietaireParDefaut());
//   int LBas = OrdonnerControlesAlignes({FTitre, FAvertissement, FBoutons});
//
// Main thread only.

#include <vector>

#include "Plateforme/Vcl/Forms.h"

// A container whose client area does not start at (0, 0) (the group box below its caption).
struct IClientRectAtypique : IInterface
{
  VN_IID(IClientRectAtypique, "{BE2B8F7F-D45D-4A14-BFBC-6DD3E012D78B}");
  virtual TRect GetClientRectAtypique() = 0;
};

// The topmost visible modal form above the main form (AExclue left out), else the main form;
// nil when there is neither.
TCustomForm* FichePremierPlan(TCustomForm* AExclue);
// FichePremierPlan(nil), or the application object when there is no such form.
TComponent* FicheProprietaireParDefaut();
// Focuses a shown, enabled control that is not focused yet; whether it has the focus after.
bool DonnerFocusSiPossible(TWinControl* AControl);
// Scrolls the control into view in each scrolling parent, up to the form.
void RendreVisibleDansParents(TControl* AControl);

struct TTailleMinimale
{
  int Largeur = 0;
  int Hauteur = 0;
  friend bool operator==(const TTailleMinimale&, const TTailleMinimale&) = default;
};
TTailleMinimale CalculerTailleMinimale(TWinControl* AConteneur, bool ARecursif);
// With the control's margins when it aligns with them, and its padding.
TTailleMinimale TailleMinimaleAvecMarges(TWinControl* AControl, bool ARecursif);

// Places the controls, all of one parent and aligned on one side (top, bottom, left or right),
// one after the other in the given order from the parent's edge, and gives the windowed ones
// consecutive tab orders; returns the position after the last one. Nothing is moved (and 0
// returned for an empty list) when the controls differ in parent or alignment or are aligned
// otherwise.
int OrdonnerControlesAlignes(const std::vector<TControl*>& AControls);
