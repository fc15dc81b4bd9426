// The "Informations sur la base" dialog in a real window on its tab of the last operations and on
// that of the time grid, both filled by the frames the databases' modules register.
#include "AdminServeur/Application/FicheAProposBase.h"
#include "AdminServeur/Application/I_FournisseurDonneesQuantitativesBaseHlv.h"
#include "Plateforme/Vcl/ComCtrls.h"
#include "tests/AdminServeur/Bases/DoublesServeurBases.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
HWND Fiche(bool AGrille)
{
  // Everything lives as long as the child process that draws it.
  static TCacheImagesEssai* GCache = new TCacheImagesEssai;
  (void)GCache;
  const IPtr<IInformationApplication> LConsole(Creer<TInformationApplication>(
    "CONSOLE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2026, 0x100, 7}, TypePlateforme{}, FRANCE, seAucune));
  auto* f = Creer<TFicheAProposBase>(Application);
  f->Initialiser(LConsole, IPtr<IGestionAProposBaseHlv>(Creer<THistoriqueEssai>()), nullptr, nullptr, nullptr, nullptr);
  f->PageControlBase()->SetActivePage(AGrille ? f->TabStructureGrille() : f->TabDernieresOperations());
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  return f->Handle();
}
}  // namespace

TEST(CapturesAProposBaseHistoriqueDeathTest, LesDernieresOperations)
{
  VN_COMPARER_CAPTURE(
    "Bases/AProposBaseHistorique", [] { return Fiche(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesAProposBaseHistoriqueDeathTest, LaStructureDeLaGrille)
{
  VN_COMPARER_CAPTURE(
    "Bases/AProposBaseGrille", [] { return Fiche(true); }, (TToleranceCapture{24, 0.002}));
}
