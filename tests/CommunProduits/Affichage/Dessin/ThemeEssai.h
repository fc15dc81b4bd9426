#pragma once
// The library option of the dark theme, played by the tests: installed for the life of the
// object, off at first, reader removed at the end.

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"

class TThemeEssai
{
public:
  TThemeEssai()
  {
    GSombre = false;
    InstallerLecteurModeSombre([] { return GSombre; });
  }
  ~TThemeEssai() { InstallerLecteurModeSombre(nullptr); }
  TThemeEssai(const TThemeEssai&) = delete;
  TThemeEssai& operator=(const TThemeEssai&) = delete;

  void Sombre(bool ASombre) { GSombre = ASombre; }

private:
  static inline bool GSombre = false;
};
