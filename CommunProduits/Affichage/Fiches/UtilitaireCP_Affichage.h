#pragma once
// Sizing of a grid panel from the controls it holds, called by a screen once it has filled the
// panel: rows and columns take the size of their largest control, and a control over several
// rows or columns gives what its cells lack to the last of them. Also the placing of a button
// at the right of a control.
//
//   AjusterGridPanelComplet(LGrille);     // one line of left-aligned controls, then the sizes
//
// Main thread only.

#include "Plateforme/Vcl/ExtCtrls.h"

// A control over the cells FIndexSpanDebut to FIndexSpanFin that needs FDimSpan pixels.
struct TypeSpanAjust
{
  int FIndexSpanDebut = 0;
  int FIndexSpanFin = 0;
  int FDimSpan = 0;

  static TypeSpanAjust Create(int ADebut, int AFin, int ADim) { return TypeSpanAjust{ADebut, AFin, ADim}; }
  // The cells are taken in order until one alone holds what is still needed; when none does,
  // the last cell grows to what is left. Cells past the panel's last are ignored.
  void AjusterSur(TGridPanel* AGrille, bool AColonnes) const;
};

// The explicit height and width (what the program gave, not the layout), with the margins when
// the control aligns with them.
int HauteurAvecMarges(TControl* AControle);
int LargeurAvecMarges(TControl* AControle);

// Rows and columns to the absolute size of their controls, the panel's client area to their
// sum. A top-, bottom- or client-aligned panel keeps its last column as it is (it stretches).
// Nothing for a nil or hidden panel.
void AjusterGridPanel(TGridPanel* AGrille);
// The controls as one line: left-aligned, centred on the tallest by their top margin, the panel
// as tall as that line times its rows, each column as wide as its widest control.
void AjusterGridPanelEnLigne(TGridPanel* AGrille);
void AjusterGridPanelComplet(TGridPanel* AGrille);

// The button's top-left at the control's top-right.
void PlacerBoutonADroite(TControl* AControle, TControl* ABouton);
