// The time-grid dialog in a real window: a week from Monday without Thursday nor Sunday, ten
// sequences of 60 minutes divided in 4 (its warning shown), a custom cycle of ten working days.
#include "AdminServeur/Bases/FicheConfigurationGrilleHoraire.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
HWND Fiche()
{
  static TypeParametresGrilleNouvelleBase GGrille = [] {
    TypeParametresGrilleNouvelleBase G;
    G.JoursOuvres = {true, true, true, false, true, true, false};
    G.PremierJourSemaine = 2;
    G.PlacesParSequence = 4;
    G.SequencesParJour = 10;
    G.DureeSequence = 1.0 / 24;
    G.GrillesKltEnCycle = TMG_CycleSansFeries;
    G.NbJoursOuvresParcycle = 10;
    return G;
  }();
  auto* f = Creer<TFicheConfigurationGrilleHoraire>(Application, GGrille);
  f->Preparer();
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

TEST(CapturesFicheConfigurationGrilleHoraireDeathTest, CycleDeDixJours)
{
  VN_COMPARER_CAPTURE("Bases/ConfigurationGrilleHoraire", Fiche, (TToleranceCapture{24, 0.002}));
}
}  // namespace
