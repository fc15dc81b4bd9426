/*
 * Adapts a control to the initialisers: font edits gather in a private copy that the destructor
 * applies once, and the window-only settings do nothing on other controls.
 */
#include "CommunProduits/Affichage/Fiches/VnInitialisationControle.h"

TInitialisationControle::~TInitialisationControle()
{
  if (FPoliceDemandee)
    FControle.SetFont(FPolice);
}

void TInitialisationControle::RetirerFondParent()
{
  if (auto* w = dynamic_cast<TWinControl*>(&FControle))
    w->SetParentBackground(false);
}

void TInitialisationControle::SetDoubleBuffered(bool AValeur)
{
  if (auto* w = dynamic_cast<TWinControl*>(&FControle))
    w->SetDoubleBuffered(AValeur);
}

TFont& TInitialisationControle::Font()
{
  // Copied at the first request only, so later calls keep earlier edits.
  if (!FPoliceDemandee) {
    FPolice.Assign(FControle.GetFont());
    FPoliceDemandee = true;
  }
  return FPolice;
}
