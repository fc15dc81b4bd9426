// The frame of the last operations in a real window: three lines with their application and mode
// icons, and under them the toggle row of a provider that can hide part of the history.
#include "AdminServeur/Bases/InformationBase.h"
#include "tests/AdminServeur/Bases/DoublesServeurBases.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
HWND Fiche(bool ABascule)
{
  // The child draws and exits: the pictures stay until then.
  static TCacheImagesEssai* GCache = new TCacheImagesEssai;
  (void)GCache;
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 420, 170);
  auto* LFrame = Creer<TFrameHlvInformationBase>(f, IPtr<IGestionAProposBaseHlv>(Creer<THistoriqueEssai>()), ABascule);
  LFrame->SetAlign(alClient);
  LFrame->SetParent(f);
  f->Show();
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

TEST(CapturesInformationBaseDeathTest, Historique)
{
  VN_COMPARER_CAPTURE(
    "Bases/HistoriqueOperations", [] { return Fiche(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesInformationBaseDeathTest, HistoriqueAvecBascule)
{
  VN_COMPARER_CAPTURE(
    "Bases/HistoriqueOperationsBascule", [] { return Fiche(true); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
