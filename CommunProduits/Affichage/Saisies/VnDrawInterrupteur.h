#pragma once
// A switch drawn without a window between its two labels: the left one describes the off state,
// the right one the on state, and the label of the current state is bold.
//
//   TDrawToggleSwitch* LInter = Creer<TDrawToggleSwitch>(this, &LImage, &LSurvol, false, crHandPoint);
//   LInter->SetLibelles("Non", "Oui");

#include <string>

#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"

class TDrawToggleSwitch : public TDrawControl
{
  VN_CLASSE(TDrawToggleSwitch, TDrawControl)
public:
  using TDrawControl::TDrawControl;

  int GetHeight() override;
  int CalculerLargeur() override;
  void CalculerMesures() override;
  void Dessiner() override;
  void Click() override;
  std::string GetHintAt(int X, int Y) override;
  void SetChecked(bool AValeur);
  bool EstCoche() override { return FChecked; }
  TypeGenreDrawControl GetGenre() override { return gdcInterrupteur; }
  std::string GetLibelleOff() override { return FLibelleOff; }
  std::string GetLibelleOn() override { return FLibelleOn; }
  void SetLibelles(const std::string& AOff, const std::string& AOn);
  // Where the track was last drawn; empty when the control was too narrow for it.
  const TRect& RectPiste() const { return FRectPiste; }

protected:
  bool FChecked = false;
  TRect FRectLibelleOff{};
  TRect FRectLibelleOn{};
  TRect FRectPiste{};
  TSize FTailleOffNormal{}, FTailleOnNormal{}, FTailleOffGras{}, FTailleOnGras{};
  std::string FLibelleOff;
  std::string FLibelleOn;
};
