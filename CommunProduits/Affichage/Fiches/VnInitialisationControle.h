#pragma once
// What the drawing layer's initialisers (InitialiserControleSaisie, InitialiserBouton...) ask of
// a control, answered by a control of the class library: the adapter lives for the call.
//
//   TInitialisationControle LInit(*this, FStyleElements);
//   InitialiserBouton(&LInit);

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "Plateforme/Vcl/Controls.h"

class TInitialisationControle final : public IControleInitialisable
{
public:
  // AElements: the control's own record of its style elements (the platform keeps none).
  TInitialisationControle(TControl& AControle, TStyleElements& AElements) : FControle(AControle), FElements(AElements) {}
  TInitialisationControle(const TInitialisationControle&) = delete;
  TInitialisationControle& operator=(const TInitialisationControle&) = delete;
  // A font asked through Font() is given back to the control.
  ~TInitialisationControle() override;

  int GetCurrentPPI() const override { return FControle.GetCurrentPPI(); }
  bool EnConception() const override { return FControle.GetComponentState().Contient(csDesigning); }
  void RetirerFondParent() override;
  // The platform has no inherited double buffering: nothing to take back.
  void SetParentDoubleBuffered(bool) override {}
  void SetDoubleBuffered(bool AValeur) override;
  TStyleElements GetStyleElements() const override { return FElements; }
  void SetStyleElements(TStyleElements AElements) override { FElements = AElements; }
  int GetLeft() const override { return FControle.GetLeft(); }
  int GetTop() const override { return FControle.GetTop(); }
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override { FControle.SetBounds(ALeft, ATop, AWidth, AHeight); }
  void SetColor(TColor ACouleur) override { FControle.SetColor(ACouleur); }
  TFont& Font() override;
  // Lengths are designed at 96 DPI already: a control starts at 96.
  void SetPixelsPerInch(int) override {}
  // Controls have no window of their own to create again.
  void RecreateWnd() override {}

private:
  TControl& FControle;
  TStyleElements& FElements;
  TFont FPolice;
  bool FPoliceDemandee = false;
};
