#pragma once
// A small host for the draw-control kinds: two Cairo images in the skin's font as the main and
// overlay canvases, the controls it creates (shown, owned), a press-and-click, and a recorder of
// what the handlers are told.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"
#include "Plateforme/Dessin/Bitmap.h"

struct TRecepteurDessin
{
  void Compter(TObject* ASender) { Clics.push_back(ASender); }
  void Zone(TObject*, int32_t AZone) { Zones.push_back(AZone); }
  void Choix(TObject*, int32_t AElement) { Choix_.push_back(AElement); }
  void Selection(TObject*, int32_t APremiere, int32_t ADerniere, bool ASelectionne)
  {
    Selections.emplace_back(APremiere, ADerniere, ASelectionne);
  }
  void Bouton(TObject*, int32_t ABouton, bool& AAccepter)
  {
    Boutons.push_back(ABouton);
    AAccepter = Accepter;
  }
  std::vector<TObject*> Clics;
  std::vector<int32_t> Zones;
  std::vector<int32_t> Choix_;
  std::vector<std::tuple<int32_t, int32_t, bool>> Selections;
  std::vector<int32_t> Boutons;
  bool Accepter = true;
};

class HoteDessinTest : public ::testing::Test
{
protected:
  // The skin's font, as a host prepares its canvases before it creates its controls.
  HoteDessinTest()
  {
    InitialiserPoliceParDefaut(&FPrincipal.Canvas().Font());
    InitialiserPoliceParDefaut(&FSurvol.Canvas().Font());
  }
  template <class T>
  T* Creer(const TRect& ABornes, bool ASurvolPermanent = false)
  {
    T* LControle = ::Creer<T>(nullptr, &FPrincipal.Canvas(), &FSurvol.Canvas(), ASurvolPermanent, crHandPoint);
    FControles.emplace_back(LControle);
    LControle->SetVisible(true);
    LControle->SetBounds(ABornes.Left, ABornes.Top, ABornes.Width(), ABornes.Height());
    return LControle;
  }
  // Left button down then up at the point, as the hosts route it.
  static void Cliquer(TDrawControl* AControle, int X, int Y)
  {
    AControle->MouseDown(TShiftState{ssLeft}, X, Y);
    AControle->Click();
  }

  TBitmap FPrincipal{360, 60};
  TBitmap FSurvol{360, 60};
  std::vector<TObjetPossede<TDrawControl>> FControles;
};
