#pragma once
// The thread that owns the live HTTP-clients configuration of the process: it loads it from the
// shared "ConfigClientsHttp.xcfg", writes it back once per wake-up when its revision moved,
// reloads it when another process changed the file, follows the system's proxy setting and runs
// the proxy-configuration jobs one step at a time under its lock.
//
// Every operation takes the caller's copy last: a stale copy (another revision) is refreshed and
// nothing is applied, so that the caller decides again on what is live.
//
//   TObjetPossede<TThreadConfigClientsHttp> LThread(Creer<TThreadConfigClientsHttp>(LDossier, LUserAgent));
//   LThread->Start();
//   LThread->AttendreFinInitialisation();
//   TypeConfigClientsHttp LCopie;
//   LThread->VerifierChangementConfig(LCopie, false);
//   LThread->SetProxyHttpVarne("proxy:3128", LCopie);

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/VnThread.h"
#include "CommunProduits/Parametres/I_PersistanceParametresApplicatif.h"
#include "CommunProduits/Securite/ConfigClientsHttp.h"

VN_RESOURCESTRING(ThreadConfigClientsHttp_RS_SlashInterdit, "Un nom de serveur ne doit pas contenir le caractère \"/\"");

// One proxy-configuration job, advanced on the configuration thread under its lock.
struct ITraitementConfigClientsHttp : IInterface
{
  VN_IID(ITraitementConfigClientsHttp, "{28E1B94F-5931-4E1F-8AE1-21CB2BA15FDC}");
  virtual void Avancer(TypeConfigClientsHttp& AConfig) = 0;
  virtual bool EstAcheve() = 0;
};

class TThreadConfigClientsHttp : public TVnThread
{
  VN_CLASSE(TThreadConfigClientsHttp, TVnThread)
public:
  // AFichierInfoAuth and AFichierCle: the user's credentials file and key (empty: the defaults).
  TThreadConfigClientsHttp(const std::string& ANomDossierFichierConfig, const std::string& AUserAgent,
                           const std::string& AFichierInfoAuth = "", const std::string& AFichierCle = "");
  ~TThreadConfigClientsHttp() override;

  bool SetAnciennesVersionsTLS(bool AAnciennesVersionsTLS, TypeConfigClientsHttp& AConfig);
  bool SetGenreConfigProxy(TypeGenreConfigProxyClientsHttp AGenre, TypeConfigClientsHttp& AConfig);
  bool SetProxyHttpVarne(const std::string& AProxy, TypeConfigClientsHttp& AConfig);
  bool SetProxyHttpsVarne(const std::string& AProxy, TypeConfigClientsHttp& AConfig);
  bool SetTabExceptionsProxiesVarne(const std::vector<std::string>& ATabExceptions, TypeConfigClientsHttp& AConfig);
  bool SetUrlConfigProxies(const std::string& AUrl, TypeConfigClientsHttp& AConfig);
  bool AjouterProxyConnu(const std::string& AProxy, TypeConfigClientsHttp& AConfig);
  [[nodiscard]] bool RenommerProxyConnu(const std::string& AAvant, const std::string& AApres, TypeConfigClientsHttp& AConfig);
  [[nodiscard]] bool SupprimerTabProxiesConnus(const std::vector<std::string>& ATabProxies, TypeConfigClientsHttp& AConfig);
  bool AjouterExceptionProxiesConnue(const std::string& AException, TypeConfigClientsHttp& AConfig);
  [[nodiscard]] bool RenommerExceptionProxiesConnue(const std::string& AAvant, const std::string& AApres, TypeConfigClientsHttp& AConfig);
  [[nodiscard]] bool SupprimerTabExceptionsProxiesConnues(const std::vector<std::string>& ATabExceptions, TypeConfigClientsHttp& AConfig);
  bool AjouterUrlConfigProxiesConnue(const std::string& AUrl, TypeConfigClientsHttp& AConfig);
  [[nodiscard]] bool RenommerUrlConfigProxiesConnue(const std::string& AAvant, const std::string& AApres, TypeConfigClientsHttp& AConfig);
  [[nodiscard]] bool SupprimerTabUrlConfigProxiesConnues(const std::vector<std::string>& ATabUrl, TypeConfigClientsHttp& AConfig);
  bool AjouterUrlTest(const std::string& AUrl, TypeConfigClientsHttp& AConfig);
  [[nodiscard]] bool RenommerUrlTest(const std::string& AAvant, const std::string& AApres, TypeConfigClientsHttp& AConfig);
  [[nodiscard]] bool SupprimerTabUrlTest(const std::vector<std::string>& ATabUrl, TypeConfigClientsHttp& AConfig);
  [[nodiscard]] bool CopierConfigVarneVersConfigSysteme(TypeConfigClientsHttp& AConfig);
  bool AppliquerPropositionModifConfig(const TypePropositionModifConfigClientsHttp& AProposition, TypeConfigClientsHttp& AConfig);

  [[nodiscard]] bool VerifierChangementConfig(TypeConfigClientsHttp& AConfig, bool AVerifierConfigSysteme);
  [[nodiscard]] bool TryGetInfoAuthProxy(const std::string& AProxy, uint32_t ASchemas, uint32_t APremierSchema, uint32_t& ASchemaRetenu,
                                         TypeInfoAuthHttp& AInfoAuth);
  void SetInfoAuthProxy(const std::string& AProxy, const TypeInfoAuthHttp& AInfoAuth);
  std::vector<std::string> GetTabProxiesAvecInfoAuth();
  void SupprimerInfoAuthDeProxies(const std::vector<std::string>& ATabProxies);
  void AjouterTraitement(const IPtr<ITraitementConfigClientsHttp>& ATraitement);
  void DemanderArret();
  void SignalerEvenement();

  // Called by the document's handler (another process changed the file).
  void RechargerApresModifExterne();
  // The number of writes of the file, for the tests of the batching.
  int NombreEcritures() const { return FNombreEcritures.load(); }
  std::string NomFichier() const { return FNomDossierASurveiller + CNomFichierConfigClientsHttp; }

protected:
  void Execute() override;
  // Freeing the thread stops it as DemanderArret does: its loop does not poll the flag.
  void TerminatedSet() override { DemanderArret(); }

private:
  bool Operer(TypeConfigClientsHttp& AConfig, const std::function<void(TypeConfigClientsHttp&)>& AChangement);
  void LireConfigSysteme();
  void Purger();
  void Charger();

  TypeConfigClientsHttp FConfig;
  int FEvenement = -1;  // eventfd
  std::string FNomDossierASurveiller;
  std::string FFichierInfoAuth, FFichierCle;
  int32_t FRevisionDerniereEcriture = 0;
  std::vector<IPtr<ITraitementConfigClientsHttp>> FTraitementsEnCours;
  TypeInfoProxyHttp FInfoProxyParDefautSysteme;
  bool FInfoProxySystemeLue = false;
  std::recursive_mutex FSectionCritique;
  std::atomic<bool> FArretDemande{false};
  std::atomic<int> FNombreEcritures{0};
  IPtr<IPersistanceParametresApplicatifPartages> FDocument;
};
