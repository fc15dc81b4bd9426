// The standard choice of a value with icon-font glyphs, as it opens beside the control clicked:
// the capture is taken from inside the choice's own loop, once it has nothing left to do.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Selections/SaisieStd.h"

namespace
{
const TToleranceCapture cTolerance{24, 0.01};

struct TCaptureEnChoix
{
  void Oisif(TObject*, bool&)
  {
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (auto* s = dynamic_cast<TVnSelec*>(Screen->Forms(i)); s && s->GetVisible()) {
        Application->OnIdle = nullptr;
        vn_tests_captures::TerminerCaptureDansEnfant(Nom, s->Handle(), cTolerance);
      }
  }
  std::string Nom;
};

HWND ChoixAvecGlyphes(const std::string& ANom)
{
  static TCaptureEnChoix LCapture;
  LCapture.Nom = ANom;
  Application->OnIdle = TIdleEvent(&LCapture, &TCaptureEnChoix::Oisif);
  const std::vector<TypeInfoChar> LGlyphes{
    TypeInfoChar::CreateBasic(C_icon_user, CouleurGlyvo(fcBlue, efsNormal), efsNormal, rNormal),
    TypeInfoChar::CreateBasic(C_icon_briefcase, CouleurGlyvo(fcOrange, efsNormal), efsNormal, rNormal),
    TypeInfoChar::CreateBasic(C_icon_group, CouleurGlyvo(fcGreen, efsNormal), efsNormal, rNormal),
    TypeInfoChar::CreateBasic(C_icon_home, CouleurGlyvo(fcRed, efsNormal), efsNormal, rNormal)};
  (void)TSaisieStd::SaisirEnumeration("Profil", {"Élève", "Professeur", "Parent d'élève", "Personnel"}, {}, {}, LGlyphes, 1, -1, {}, {},
                                      Bounds(40, 40, 100, 22), nullptr);
  // Reached only when the choice closed before the capture.
  return 0;
}
}  // namespace

TEST(SaisieStdCapturesDeathTest, LeChoixDUneValeurAvecSesGlyphes)
{
  VN_COMPARER_CAPTURE(
    "Selections/SaisieStdGlyphes", []() -> HWND { return ChoixAvecGlyphes("Selections/SaisieStdGlyphes"); }, cTolerance);
}
