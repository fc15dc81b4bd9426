// The look of the endless gauge in a real window: each animation as its still frame (the
// frame images missing, the fallback glyph shows), and the percentage and value-over-maximum
// captions.
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
TVnGaugeInfinie* Jauge(TForm* AFiche, const TRect& ALimites, TProgressionAnimation AAnimation, TProgressCaptions ALegendes, int AValeur)
{
  auto* j = Creer<TVnGaugeInfinie>(AFiche);
  j->SetBoundsRect(ALimites);
  j->SetAnimationType(AAnimation);
  j->SetProgressCaptions(ALegendes);
  j->SetProgression(0, 200, AValeur);
  j->SetParent(AFiche);
  return j;
}

HWND FicheDesJauges()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 560, 420);
  f->SetCaption("Jauges");
  f->SetColor(clWhite);
  Jauge(f, Bounds(8, 8, 260, 22), at3CarresAdmin, {}, 0);
  Jauge(f, Bounds(288, 8, 260, 22), at3CarresAdmin, {pcPerCent}, 50);
  const TProgressionAnimation LRondes[] = {atRotate, atAlternate, atSpeedVariation, atComboPapillon, atComboAbeille, atCarreVarne};
  for (int i = 0; i < 6; ++i)
    Jauge(f, Bounds(8 + (i % 3) * 180, 40 + (i / 3) * 180, 170, 168), LRondes[i],
          i == 0 ? TProgressCaptions{pcPerCent} : TProgressCaptions{pcMinMax}, i == 0 ? 50 : 120);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesJaugeDeathTest, AnimationsEtLegendes)
{
  VN_COMPARER_CAPTURE(
    "Fiches/JaugesInfinies", []() -> HWND { return FicheDesJauges(); }, (TToleranceCapture{24, 0.002}));
}
