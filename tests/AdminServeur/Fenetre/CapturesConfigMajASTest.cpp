// The look of the update page of a managed server in a real window: the server connected to its
// update service, automatic update at a fixed hour, and a newer version known to it.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Fenetre/FrameConfigMajAS.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

namespace
{
class TConfigMajCapture : public TObjetInterfacable, public IServiceASConfigMaj
{
  VN_CLASSE(TConfigMajCapture, TObjetInterfacable, IServiceASConfigMaj)
public:
  void GetInformations(TypeParamClientSvcMaj& AParam, bool& AConnecte, TypeVersion& AMeilleureVersion) override
  {
    AParam = {{osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion}, 22 * 60 + 30, true};
    AConnecte = true;
    AMeilleureVersion = {2025, 1, 2, 0};  // newer than the server's
  }
  void SetParam(const TypeParamClientSvcMaj&) override {}
  void SetMeilleureVersion(const TypeVersion&) override {}
  void ChercherDerniereVersionEx(bool, TypeVersion&) override {}
  bool VersionDisponible(const TypeVersion&) override { return false; }
  void TelechargerVersion(const TypeVersion&) override {}
  int32_t NombreAutresClientsDeMemeExecutable() override { return 0; }
  void InstallerVersion(const TypeVersion&) override {}
  bool ServiceTelechargementAccessible() override { return true; }
  bool DroitDEcrireDans(const std::string&) override { return true; }
  std::string GetJournal(const std::vector<std::string>&, int32_t) override { return {}; }
  bool ArretPossiblePourDemandeMaj(std::string&) override { return true; }
  void Demarrer() override {}
  void AttendreConnexionServiceMaj() override {}
  bool MajProgrammee(TypeProduitVarneth&, TypeGenreApplicationVarne&, TypeVersion&, int32_t&, TypeNatureDelaiAvantMaj&) override
  {
    return false;
  }
};

// The child process ends with the drawing: what the page uses is left to it.
HWND PageDansFiche()
{
  auto* LServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(Creer<TTraitementsDifferesEssai>()),
                                        ApplicationAdministrationEssai(), false, "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
  LServeur->_AddRef();
  auto* LService = Creer<TConfigMajCapture>();
  LService->_AddRef();
  LServeur->FServices[IServiceASConfigMaj::IID] = IPtr<IInterface>(static_cast<IServiceASConfigMaj*>(LService));

  auto* f = Creer<TForm>(Application);
  f->SetCaption("Mise à jour");
  f->SetBounds(40, 40, 600, 260);
  auto* LPage = Creer<TFrameConfigMajAS>(f, LServeur);
  f->SetBounds(40, 40, 600, LPage->GetHeight() + (f->GetHeight() - f->ClientHeight()));
  LPage->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesConfigMajASDeathTest, ServeurConnecteVersionPlusRecente)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/ConfigMajAS", []() -> HWND { return PageDansFiche(); }, (TToleranceCapture{24, 0.002}));
}
