// The look of the "A propos" dialog in a real window: the console in France (no flag) and a
// server distributed abroad (the flag at the top right corner of the picture).
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Application/FicheAProposDe.h"

namespace
{
// Lives as long as the child process that draws it.
HWND DialogueAPropos(TypeGenreApplicationVarne AGenre, TypePaysDistribution APays)
{
  auto* f = Creer<TFicheAProposDeHalvec>(Application);
  f->Initialiser(IPtr<IInformationApplication>(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, AGenre, TypeVersion{2026, 1, 0, 7}, win64, APays, seAucune)));
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  return f->Handle();
}

TEST(CapturesAProposDeDeathTest, ConsoleEnFrance)
{
  VN_COMPARER_CAPTURE(
    "Application/AProposDe", []() -> HWND { return DialogueAPropos(GAI_AdminServeurDonnees, FRANCE); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesAProposDeDeathTest, ServeurHttpALEtranger)
{
  VN_COMPARER_CAPTURE(
    "Application/AProposDeEtranger", []() -> HWND { return DialogueAPropos(GAI_ServeurHttp, BELGIQUE); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
