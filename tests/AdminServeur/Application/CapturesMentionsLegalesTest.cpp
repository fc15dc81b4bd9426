// The look of the legal notices as the about dialog opens them: every library of the console
// for its product, the icon font's name inert for want of a page of its own.
#include "AdminServeur/Application/FicheMentionsLegales.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
TEST(CapturesMentionsLegalesDeathTest, TouteLaTable)
{
  VN_COMPARER_CAPTURE(
    "Application/MentionsLegales",
    []() -> HWND {
      auto* f = Creer<TFicheMentionsLegales>(Application);
      f->RemplirComposants(UsageMentionsLegalesTous, "Brevane");
      f->Show();
      f->SetLeft(20);
      f->SetTop(20);
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
