#pragma once
// What the tests of the update settings screen stand on: the machine's service table of the
// configuration tests, a low-level client whose connection and internet access the test sets,
// and the frame made in the test's main form, Shift and Ctrl held or not.

#include "AdminServeur/Machine/FrameConfigMaj.h"
#include "AdminServeur/Machine/ImplClientSvcMajNonGraphique.h"
#include "tests/AdminServeur/Machine/ClientSvcMajEssai.h"
#include "tests/AdminServeur/Machine/ConfigAdminWindowsEssai.h"

namespace config_maj_essai
{
class TBasNiveauFrame : public TBasNiveauEssai
{
  VN_CLASSE(TBasNiveauFrame, TBasNiveauEssai)
public:
  using TBasNiveauEssai::TBasNiveauEssai;
  bool GetConnecte() override { return Connecte; }
  bool ServiceTelechargementAccessible() override { return Accessible; }
  bool Connecte = true, Accessible = true;
};

// The options of a record, in a few letters: A automatic, H fixed hour, D latest version.
inline TypeOptionsSvcMaj Options(const std::string& ALettres)
{
  TypeOptionsSvcMaj O;
  for (char c : ALettres)
    O.Inclure(c == 'A' ? osmMajAutomatique : c == 'H' ? osmMajHeureFixe : osmDerniereVersion);
  return O;
}

// Holds Shift and Ctrl for its life.
struct TShiftCtrlTenus
{
  TShiftCtrlTenus()
  {
    NoterEtatTouche(VK_SHIFT, true);
    NoterEtatTouche(VK_CONTROL, true);
  }
  ~TShiftCtrlTenus()
  {
    NoterEtatTouche(VK_CONTROL, false);
    NoterEtatTouche(VK_SHIFT, false);
  }
};

// The update service's Windows service installed in the machine's table with that state.
inline void InstallerServiceMaj(config_admin_essai::TServicesScriptes& AServices, uint32_t AEtat)
{
  (void)TServiceControlManager::InstallerServiceNT(CIdentServiceMiseAJour, "Service de mise à jour VARNETH", "Mises à jour",
                                                   "/opt/varneth/maj", "", "", "", {}, true, false);
  TypeStatutService S;
  S.Etat = AEtat;
  AServices.Statuts[CIdentServiceMiseAJour] = S;
}

// A frame bound to a client over the low-level double, in AParent.
inline TFrameConfigMaj* CreerFrameConfigMaj(TWinControl* AParent, const IPtr<TBasNiveauFrame>& ABasNiveau, bool AAvance)
{
  TFrameConfigMaj* LFrame = nullptr;
  if (AAvance) {
    TShiftCtrlTenus LTenus;
    LFrame = Creer<TFrameConfigMaj>(AParent);
  } else
    LFrame = Creer<TFrameConfigMaj>(AParent);
  LFrame->SetParent(AParent);
  LFrame->AffecterClient(IPtr<IClientSvcMaj>(Creer<TClientSvcMajNonGraphique>(ABasNiveau)));
  return LFrame;
}
}  // namespace config_maj_essai
