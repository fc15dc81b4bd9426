// The trigger frame in real windows: two lines with the data choice and the test button, and one
// line, both switched on with an interval of no table.
#include "AdminServeur/Bases/FrameNewParametresAutomatique.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
HWND Fiche(bool ALigneUnique)
{
  auto* f = Creer<TForm>(Application);
  f->SetClientSize(616, 200);
  auto* LFrame = Creer<TFrameNewParametresAuto>(f);
  LFrame->SetParent(f);
  LFrame->SetLeft(8);
  LFrame->SetTop(8);
  // As wide as a dialog that lays it on one line makes it.
  if (ALigneUnique)
    LFrame->SetWidth(660);
  LFrame->Initialiser(
    false, {}, {}, {}, nullptr, [] {}, false, ALigneUnique, true);
  LFrame->SetActif(true);
  LFrame->SetHeure(46106 + 8.5 / 24);
  LFrame->SetIntervalle(90);
  f->SetClientSize(LFrame->GetWidth() + 16, LFrame->GetHeight() + 16);
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

TEST(CapturesFrameNewParametresAutoDeathTest, DeuxLignes)
{
  VN_COMPARER_CAPTURE(
    "Bases/ParametresAutoDeuxLignes", [] { return Fiche(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFrameNewParametresAutoDeathTest, UneLigne)
{
  VN_COMPARER_CAPTURE(
    "Bases/ParametresAutoUneLigne", [] { return Fiche(true); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
