#pragma once
// The main form's DPI played by the tests of the pictures and figures: set for the life of
// the object, the screen's again at the end.

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"

class TDPIEssai
{
public:
  explicit TDPIEssai(int ADPI)
  {
    GFiche.DPI = ADPI;
    InstallerFichePrincipaleDPI([]() -> const IControleDPI* { return &GFiche; });
  }
  ~TDPIEssai() { InstallerFichePrincipaleDPI(nullptr); }
  void Changer(int ADPI) { GFiche.DPI = ADPI; }
  TDPIEssai(const TDPIEssai&) = delete;
  TDPIEssai& operator=(const TDPIEssai&) = delete;

private:
  struct TFiche : IControleDPI
  {
    int DPI;
    int GetCurrentPPI() const override { return DPI; }
    bool EnConception() const override { return false; }
  };
  static inline TFiche GFiche{};
};
