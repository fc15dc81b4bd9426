// The automatic import dialog in a real window, switched on (daily at a fixed time, the
// students' classes from the timetable files) and switched off.
#include "AdminServeur/Bases/FicheImportAutoKlt.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
// Feeds the import dialog with fixed parameters and a fixed clock, so that its picture does not
// depend on the day of the run. One flag, passed from the test through Fiche to the constructor,
// decides between the active and inactive states. The dialog reads the configuration through its
// interface.
class TConfigurationCapture : public TObjetInterfacable, public IConfigurationImportAutoKlt
{
  VN_CLASSE(TConfigurationCapture, TObjetInterfacable, IConfigurationImportAutoKlt)
public:
  explicit TConfigurationCapture(bool AActive) : TObjetInterfacable(true)
  {
    // The flag drives the frequency and the forced assignment; the hour, interval and folder are
    // the same in both pictures. 6.5 / 24 is 06:30.
    FParametres.FrequenceDActivation = AActive ? FA_Jour : FA_Aucune;
    FParametres.HeureImport = 6.5 / 24;
    FParametres.IntervalleDImport = 2;
    FParametres.RepertoireDeLecture = "/srv/partages/klt/export";
    FParametres.ForcerAffectationRessources = AActive;
  }
  TypeParametresLectureAutoKlt GetParametres() override { return FParametres; }
  // Accepts the change without storing it: GetParametres keeps returning the constructor's values.
  bool ModifierParametres(const TypeParametresLectureAutoKlt&, TypeImportAutomatique) override { return true; }
  bool NecessiteConfirmationActivation() override { return false; }
  bool DossiersDuPoste() override { return true; }

private:
  TypeParametresLectureAutoKlt FParametres;
};

HWND Fiche(bool AActive)
{
  // Installed before the dialog is created, so that its creation already sees the fixed time,
  // 14:00 on day 45537.
  InstallerHorlogeDateHeure([] { return 45537 + 14.0 / 24; });
  auto* f = Creer<TFicheImportAutoKlt>(Application, TI_Klt, IPtr<IConfigurationImportAutoKlt>(Creer<TConfigurationCapture>(AActive)),
                                       IPtr<IGUIChoixRepertoire>(), false);
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

TEST(CapturesFicheImportAutoKltDeathTest, ImportActive)
{
  VN_COMPARER_CAPTURE(
    "Bases/ImportAutoKltActive", [] { return Fiche(true); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheImportAutoKltDeathTest, ImportDesactive)
{
  VN_COMPARER_CAPTURE(
    "Bases/ImportAutoKltDesactive", [] { return Fiche(false); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
