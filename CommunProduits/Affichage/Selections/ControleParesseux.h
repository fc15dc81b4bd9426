#pragma once
// A cell control that a list realises only once its scrolling stops, so that a fast scroll does
// not build controls for rows that only fly past. The list initialises it with its grid, a value
// of the control's own and whether a scroll runs, tells it when the scrolling state changes, and
// realises it as soon as the control says it is ready; the list does not own it, and forgets it
// when it is freed first (a component, so that the list hears of it).

#include <cstdint>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Vcl/Classes.h"

class TVarneListe;

class TControleParesseuxBase : public TComponent
{
  VN_CLASSE(TControleParesseuxBase, TComponent)
public:
  explicit TControleParesseuxBase(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
  virtual void Initialiser(TVarneListe* AGrille, intptr_t AValeur, bool ADefilementEnCours) = 0;
  virtual void SignalerDefilement(bool ADefilementEnCours) = 0;
  virtual bool EstPret() = 0;
  virtual void Realiser() = 0;
};
