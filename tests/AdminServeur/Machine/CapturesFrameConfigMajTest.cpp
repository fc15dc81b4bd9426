// The update settings screen in a real window: the simple layout (fixed hour, a newer version
// found) and the advanced one, each connected to the update service and not.
#include "tests/Commun/ComparaisonCaptures.h"

#include <cstdlib>

#include "Plateforme/Services/GestionnaireServicesEssais.h"
#include "tests/AdminServeur/Machine/FrameConfigMajEssai.h"

namespace
{
using namespace config_admin_essai;
using namespace config_maj_essai;

// AAvance selects both the layout and the matching option letters. AConnecte changes nothing but
// the flag of the test client.
HWND Ecran(bool AAvance, bool AConnecte)
{
  static std::shared_ptr<TServicesScriptes> LServices = std::make_shared<TServicesScriptes>();
  char LModele[] = "/tmp/vn_captures_majXXXXXX";
  const std::string LRacine = mkdtemp(LModele);
  DefinirDossierGestionnaireServices(LRacine + "/services");
  DefinirServicesMachine(LServices);
  // The service is installed as started in all four captures, so the unconnected ones show a
  // running service that the client has not reached.
  InstallerServiceMaj(*LServices, CEtatServiceDemarre);

  static IPtr<TBasNiveauFrame> LBasNiveau(Creer<TBasNiveauFrame>(TypeVersion{2024, 1, 2}));
  LBasNiveau->Connecte = AConnecte;
  LBasNiveau->Param.OptionsMaj = Options(AAvance ? "A" : "AHD");
  // Counted in minutes since midnight: 22 * 60 + 30 = 1350, that is 22:30.
  LBasNiveau->Param.HeureMaj = 22 * 60 + 30;
  LBasNiveau->Param.MajDemarrage = true;
  // Must stay above the 2024.1.2 given to the client, or the screen has no newer version to
  // announce.
  LBasNiveau->Meilleure = {2024, 1, 5, 0};
  auto* f = Creer<TForm>(Application);
  f->SetCaption("Mise à jour");
  f->SetBounds(40, 40, 600, 260);
  TFrameConfigMaj* LFrame = CreerFrameConfigMaj(f, LBasNiveau, AAvance);
  // The height is known only once the frame exists, since it depends on the layout. The borders
  // and caption are added to it: if a form 260 high has a client area of 230, the 30 left over
  // goes on top of the frame's height.
  f->SetBounds(40, 40, 600, LFrame->GetHeight() + (f->GetHeight() - f->ClientHeight()));
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesFrameConfigMajDeathTest, SimpleConnecte)
{
  VN_COMPARER_CAPTURE(
    "Machine/ConfigMajSimple", []() -> HWND { return Ecran(false, true); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFrameConfigMajDeathTest, SimpleNonConnecte)
{
  VN_COMPARER_CAPTURE(
    "Machine/ConfigMajSimpleNonConnecte", []() -> HWND { return Ecran(false, false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFrameConfigMajDeathTest, AvanceConnecte)
{
  VN_COMPARER_CAPTURE(
    "Machine/ConfigMajAvance", []() -> HWND { return Ecran(true, true); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFrameConfigMajDeathTest, AvanceNonConnecte)
{
  VN_COMPARER_CAPTURE(
    "Machine/ConfigMajAvanceNonConnecte", []() -> HWND { return Ecran(true, false); }, (TToleranceCapture{24, 0.002}));
}
