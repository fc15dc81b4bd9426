#pragma once
// A container of top-aligned rows that takes the height of what it shows, after rows were shown
// or hidden:
//
//   for (TWinControl* c : {FLigneServeur, FLigneLogin, gbConfig})   // inner containers first
//     AjusterHauteurAuContenu(c);
//
// Main thread only.

#include "Plateforme/Vcl/Forms.h"

// Re-stacks the top-aligned children in their order of creation (a child shown again would come
// back where it was hidden), realigns them and gives the container the height of its visible
// children, their bottom margins and its bottom padding included (only the top-aligned children
// count with AAlignesEnHautSeuls).
void AjusterHauteurAuContenu(TWinControl* AConteneur, bool AAlignesEnHautSeuls = false);
