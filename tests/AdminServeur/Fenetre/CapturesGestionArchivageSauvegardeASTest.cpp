// The look of the backups and archives page of a managed server in a real window: backups every
// four hours and a daily archive at 23:00 with its photos, in the server's folders.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Fenetre/FrameGestionArchivageSauvegardeAS.h"
#include "AdminServeur/Serveurs/GestionASArchivageEtSauvegarde.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

namespace
{
// Renders the page from canned settings in place of a running server. The service double answers
// GetInfos with fixed values, PageDansFiche files it in the server double's FServices, and the
// adapter and then the page are built on that server. The service must be filed before those two
// are created, and the test compares the resulting window with its reference picture.
class TServiceArchivageCapture : public TObjetInterfacable, public IServiceASArchivageEtSauvegarde
{
  VN_CLASSE(TServiceArchivageCapture, TObjetInterfacable, IServiceASArchivageEtSauvegarde)
public:
  // Both structures are reset before being filled, so a field not named here keeps its default and
  // not what the caller passed in.
  void GetInfos(TypeParametresArchivage& AArchivage, TypeParametresSauvegarde& ASauvegarde, bool& AContexteSAVBaseClient) override
  {
    AArchivage = {};
    AArchivage.ArchivageActif = true;
    // A time of day is a fraction of a day: 23.0 / 24.0 is about 0.958, that is 23:00.
    AArchivage.HeureArchivage = 23.0 / 24.0;
    AArchivage.NombreArchivesMax = 30;
    AArchivage.RepertoireArchivage = "/srv/brevane/archives";
    AArchivage.AvecPhoto = true;
    ASauvegarde = {};
    ASauvegarde.SauvegardeActive = true;
    // A count per day: 24 / 6 gives the four hours between backups.
    ASauvegarde.FrequenceSauvegarde = 6;
    ASauvegarde.RepertoireSauvegarde = "/srv/brevane/sauvegardes";
    AContexteSAVBaseClient = false;
  }
  std::string VerifierRepertoireArchivage() override { return {}; }
  std::string VerifierRepertoireSauvegarde() override { return {}; }
  // The folder checks answer without touching the disk, so the picture doesn't depend on
  // /srv/brevane existing on the machine.
  bool RepertoireArchivageOK() override { return true; }
  bool RepertoireSauvegardeOK() override { return true; }
  void Initialiser(bool) override {}
  void InitialiserArchivage(bool) override {}
  void InitialiserSauvegarde() override {}
  void ModifierParametresArchivage(const TypeParametresArchivage&) override {}
  void ModifierParametresSauvegarde(const TypeParametresSauvegarde&) override {}
  void SauvegarderManuellement() override {}
  void ArchiverManuellement() override {}
  void LancerArchivageSpecial() override {}
};

// The server's adapter over a loaded base.
class TArchivageBaseChargee : public TGestionASArchivageEtSauvegarde
{
  VN_CLASSE(TArchivageBaseChargee, TGestionASArchivageEtSauvegarde)
public:
  using TGestionASArchivageEtSauvegarde::TGestionASArchivageEtSauvegarde;
  bool BaseChargee() override { return true; }
};

// The child process ends with the drawing: what the page uses is left to it.
HWND PageDansFiche()
{
  auto* LService = Creer<TServiceArchivageCapture>();
  // This reference is never released here, so the service outlives any temporary smart pointer.
  LService->_AddRef();
  auto* LServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(Creer<TTraitementsDifferesEssai>()),
                                        ApplicationAdministrationEssai(), false, "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
  LServeur->_AddRef();
  LServeur->FConnecte = true;
  LServeur->FServices[IServiceASArchivageEtSauvegarde::IID] = IPtr<IInterface>(static_cast<IServiceASArchivageEtSauvegarde*>(LService));
  (void)Creer<TArchivageBaseChargee>(LServeur);

  auto* f = Creer<TForm>(Application);
  f->SetCaption("Sauvegardes et archives");
  auto* LPage = Creer<TFrameGestionArchivageSauvegardeAS>(f, LServeur, FichiersAnnexesDOptions(153));
  LPage->SetParent(f);
  // The form is sized from the page, which must therefore exist first: a page 600 by 400 gives a
  // form 616 by 440.
  f->SetBounds(20, 20, LPage->GetWidth() + 16, LPage->GetHeight() + 40);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesGestionArchivageSauvegardeASDeathTest, SauvegardesEtArchiveQuotidienne)
{
  // The parentheses around the tolerance are required: the preprocessor would otherwise split the
  // macro argument at the comma inside the braces.
  VN_COMPARER_CAPTURE(
    "Fenetre/GestionArchivageSauvegardeAS", []() -> HWND { return PageDansFiche(); }, (TToleranceCapture{24, 0.002}));
}
