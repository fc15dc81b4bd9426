// The backup and archive settings in a real window: a base with an unreachable archive folder,
// and the same base read-only in the support context.
#include "AdminServeur/Bases/FicheCPArchivageEtSauvegarde.h"
#include "tests/AdminServeur/Bases/DoublesServeurBases.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
// Supplies the settings frame with prepared data, so that the two pictures differ only by the SAV
// flag. The double answers that the archive folder is not usable whatever path is set, and works
// out the interval from the backup frequency it holds. Fiche fills it, gives it to the frame
// through its interface, then shows the form.
class TGestionCaptureEssai : public TArchivageSauvegardeEssai
{
public:
  int32_t GetIntervalleSauvegardes() override { return IntervalleSauvegardes(FSauvegarde.FrequenceSauvegarde); }
  bool RepertoireArchivageOK() override { return false; }
  bool GetContexteSAVBaseClient() override { return SAV; }
  bool SAV = false;
};

HWND Fiche(bool ASAV)
{
  IPtr<TGestionCaptureEssai> LGestion = Creer<TGestionCaptureEssai>();
  LGestion->SAV = ASAV;
  LGestion->FSauvegarde = {true, 6, "/srv/brevane/sauvegardes", 3, 0};
  // Hours are fractions of a day: 20.5 / 24 is 20:30. The values are positional, so they must
  // follow the order of the structure's fields.
  LGestion->FArchivage = {true, {oaQuotidien}, 20.5 / 24, 10, "/mnt/nas/archives", 0, true, false, true};
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 680, 420);
  auto* LFrame = Creer<TFicheCPArchivageEtSauvegarde>(f);
  LFrame->SetAlign(alClient);
  LFrame->SetParent(f);
  // The double is completely filled by now, so the frame never receives half-set parameters.
  LFrame->SetGestionArchivageSauvegarde(IPtr<IAdminGestionArchivageSauvegarde>(LGestion.get()));
  f->Show();
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

TEST(CapturesFicheCPArchivageEtSauvegardeDeathTest, Parametres)
{
  VN_COMPARER_CAPTURE(
    "Bases/ArchivageEtSauvegarde", [] { return Fiche(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheCPArchivageEtSauvegardeDeathTest, ContexteSAV)
{
  VN_COMPARER_CAPTURE(
    "Bases/ArchivageEtSauvegardeSAV", [] { return Fiche(true); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
