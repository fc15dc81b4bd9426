// The duration editor in a real window, with its explanation, its prompt and its two units.
#include "AdminServeur/Bases/FicheEditDuree.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
HWND Fiche()
{
  static TypeParamsEditDuree GParams = TypeParamsEditDuree::Create(
    55.0 / 1440, 5.0 / 1440, 0, UED_Minutes, {UED_Minutes, UED_Heures}, "Durée d'une séquence", "Durée",
    "<p>La durée d'une <b>séquence</b> fixe le nombre de séquences par jour. Une durée autre que 60 minutes demande confirmation.</p>");
  auto* f = Creer<TFicheEditDuree>(Application, GParams);
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

TEST(CapturesFicheEditDureeDeathTest, DureeEnMinutes) { VN_COMPARER_CAPTURE("Bases/EditDuree", Fiche, (TToleranceCapture{24, 0.002})); }
}  // namespace
