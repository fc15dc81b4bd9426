#pragma once
// The update page of a managed server ("Mise à jour"): the console's own update settings frame and
// its interactive update client, whose low-level client is the page itself forwarding to the
// server's IServiceASConfigMaj, so that the same screens and dialogs work for a distant server.
//
//   LConstructeur->DefinirCreateur(psaConfigurationMiseAJour, CreerInstanciateurConfigMaj);
//   ...
//   auto* LPage = Creer<TFrameConfigMajAS>(LFenetre, LServeur);
//
// Each refresh pass of the server reads its parameters, connection and best version again; what
// the page sets is kept at once. A server without the update service cannot show the page
// ("Service non recensé"). Remote failures reach the update client, which shows them. Main thread
// only.

#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Machine/FrameConfigMaj.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

class TGestionServeurAdministre;
class TGestionServeurAdministreServeurHalvec;
struct TypeInstanciateurPageServeurAdministre;

class TFrameConfigMajAS : public TFrameConfigMaj, public IActualisable, public IClientBasNiveauSvcMaj
{
  VN_CLASSE(TFrameConfigMajAS, TFrameConfigMaj, IActualisable, IClientBasNiveauSvcMaj)
public:
  // AEntite is required. The page is in its refresh list while it lives.
  TFrameConfigMajAS(TComponent* AOwner, TGestionServeurAdministre* AEntite);
  void BeforeDestruction() override;

  // IActualisable: the server's update service again, and what it says now.
  void Actualiser() override;

  // IClientBasNiveauSvcMaj: what has a remote counterpart is forwarded, the rest answers neutrally.
  IPtr<IInformationApplication> GetInformationApplication() override;
  TypeParamClientSvcMaj GetParam() override { return FParam; }
  void SetParam(const TypeParamClientSvcMaj& AParam) override;
  bool GetConnecte() override { return FConnecte; }
  bool GetModeMaj() override { return false; }
  TypeVersion GetMeilleureVersion() override { return FMeilleureVersion; }
  void SetMeilleureVersion(const TypeVersion& AVersion) override;
  bool GetNotificationMajProgrammee() override { return false; }
  void SetNotificationMajProgrammee(bool) override {}
  bool GetArretPourMajDemande() override { return false; }
  TypeVersion ChercherDerniereVersion(bool AForcerInterrogation) override;
  bool VersionDisponible(const TypeVersion& AVersion) override { return FService->VersionDisponible(AVersion); }
  void TelechargerVersion(const TypeVersion& AVersion) override { FService->TelechargerVersion(AVersion); }
  int32_t NombreAutresClientsDeMemeExecutable() override { return FService->NombreAutresClientsDeMemeExecutable(); }
  void InstallerVersion(const TypeVersion& AVersion) override { FService->InstallerVersion(AVersion); }
  bool ServiceTelechargementAccessible() override { return FService->ServiceTelechargementAccessible(); }
  bool DroitDEcrireDans(const std::string& ACheminUnc) override { return FService->DroitDEcrireDans(ACheminUnc); }
  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override
  {
    return FService->GetJournal(ACategories, AIndiceJournal);
  }
  bool InstallerVersionAEchoue(const TypeVersion&, int32_t) override { return false; }
  std::string LaVersionEstInstallee(const TypeVersion&) override { return {}; }
  std::string InstallerVersionMajeure(const TypeVersion&) override { return {}; }
  bool ArretPossiblePourDemandeMaj(std::string& ARaisonRefus) override { return FService->ArretPossiblePourDemandeMaj(ARaisonRefus); }
  void Demarrer() override {}
  void Arreter() override {}
  void AttendreConnexionServiceMaj() override { FService->AttendreConnexionServiceMaj(); }
  bool MajProgrammee(TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenreApp, TypeVersion& AVersion,
                     int32_t& ANbSecondesAvantMaj, TypeNatureDelaiAvantMaj& ANatureDelai) override
  {
    return FService->MajProgrammee(AProduit, AGenreApp, AVersion, ANbSecondesAvantMaj, ANatureDelai);
  }
  void AjouterAbonne(const IPtr<IAbonneClientSvcMaj>&) override {}
  void RetirerAbonne(const IPtr<IAbonneClientSvcMaj>&) override {}

  TGestionServeurAdministre* Entite() const { return FEntite; }

protected:
  void ConstruireFrame() override;

private:
  TGestionServeurAdministre* FEntite;  // weak: the entity outlives its pages
  IPtr<IServiceASConfigMaj> FService;
  TypeParamClientSvcMaj FParam;
  bool FConnecte = false;
  TypeVersion FMeilleureVersion;
  bool FInscrit = false;  // in the entity's refresh list
};

class TInstanciateurConfigMajAS : public TInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurConfigMajAS, TInstanciateurFrameAS)
public:
  using TInstanciateurFrameAS::TInstanciateurFrameAS;
  // A new TFrameConfigMajAS for the entity as a managed server; the caller owns it.
  TControl* CreerFrame(TComponent* AOwner) override;
};

// The maker the page engine gets for psaConfigurationMiseAJour.
IPtr<IInstanciateurFrameAS> CreerInstanciateurConfigMaj(TGestionServeurAdministreServeurHalvec* AServeur,
                                                        const TypeInstanciateurPageServeurAdministre& AArguments);
