#pragma once
// The application's end of the local update service's pipe: it opens and keeps the pipe, tells
// the service who the process is, offers it the two services it calls back, forwards the
// requests of the update clients above it, keeps and saves the client settings, keeps the best
// version and drives the scheduled-update notifier. It decides nothing about what to install.
//
//   IPtr<IClientBasNiveauSvcMaj> LClient(Creer<TClientBasNiveauSvcMajNonGraphique>(LInfo, LAttente, LConfig,
//                                                                                 LSessions, LDefaut, nullptr));
//   LClient->Demarrer();                       // about 3 s at most without the service
//   if (LClient->GetConnecte()) LVersion = LClient->ChercherDerniereVersion(false);
//
// Everything runs on the main thread; the service's calls come through the idle step.

#include <memory>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_ParametresServiceNT.h"
#include "AdminServeur/Machine/NotificateurMajProgrammee.h"
#include "AdminServeur/Machine/Types_SvcMaj.h"
#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Parametres/I_PersistanceParametresApplicatif.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "CommunProduits/Serialisation/InvocateurMultiple.h"
#include "AdminServeur/Machine/IntfSvcMaj.h"

VN_RESOURCESTRING(ClientBasNiveauSvcMaj_RS_NonConnecte, "La connexion avec le service de mise à jour n'est pas établie.");
VN_RESOURCESTRING(ClientBasNiveauSvcMaj_RS_ServiceObsolete,
                  "Le service de mise à jour est obsolète et ne permet pas des mises à jour majeures.");
VN_RESOURCESTRING(ClientBasNiveauSvcMaj_RS_EcritureImpossible_S, "Le service de mise à jour ne parvient pas à écrire dans le dossier %s.");

// The waits and retries of the connection, in milliseconds.
inline constexpr int64_t AttenteConnexionSvcMajMs = 3000;
inline constexpr int64_t DelaiReconnexionSvcMajMs = 30000;
// What the pipe's protocol and the service's needs fix.
inline constexpr uint32_t ProtocoleSvcMaj = 3;
inline constexpr int32_t AutorisationsSpecialesClientSvcMaj = 256;
inline constexpr int32_t OptionsProxiesClientSvcMaj = 64;
inline constexpr int32_t OptionsInvocateursSvcMaj = 32;

// The codes that name the application to the service: "" "_win64" "_osx64" for the platforms,
// except this program's own, which is the machine setting "Plateforme" of the service's key, else
// "_linux64" (the service of this machine installs for it).
std::string CodeProduitSvcMaj(TypeProduitVarneth AProduit);
std::string CodePlateformeSvcMaj(TypePlateforme APlateforme);
std::string CodeGenreSvcMaj(TypeGenreApplicationVarne AGenre);
std::string CodePlateformeExecutableSvcMaj();

class TClientBasNiveauSvcMaj : public TObjetInterfacable, public IClientBasNiveauSvcMaj
{
  VN_CLASSE(TClientBasNiveauSvcMaj, TObjetInterfacable, IClientBasNiveauSvcMaj)
public:
  TClientBasNiveauSvcMaj(const IPtr<IInformationApplication>& AInformationApplication, const IPtr<IAttente>& AAttente,
                         const IPtr<IPersistanceParametresApplicatif>& APersistance, const IPtr<ISessionsClientsHttp>& ASessionsClientsHttp,
                         const TypeParamClientSvcMaj& AParamDefaut, const IPtr<IGestionAttenteMaxInterlocuteur>& AGestionAttente,
                         const IPtr<IParametresServicesNT>& AParametresServiceNT);
  ~TClientBasNiveauSvcMaj() override;

  IPtr<IInformationApplication> GetInformationApplication() override { return FInformationApplication; }
  TypeParamClientSvcMaj GetParam() override { return FParam; }
  void SetParam(const TypeParamClientSvcMaj& AParam) override;
  bool GetConnecte() override { return FConnecte; }
  bool GetModeMaj() override { return FModeMaj; }
  TypeVersion GetMeilleureVersion() override { return FMeilleureVersion; }
  void SetMeilleureVersion(const TypeVersion& AVersion) override;
  bool GetNotificationMajProgrammee() override { return FNotificationMajProgrammee; }
  void SetNotificationMajProgrammee(bool AActive) override;
  bool GetArretPourMajDemande() override { return FArretPourMajDemande; }
  TypeVersion ChercherDerniereVersion(bool AForcerInterrogation) override;
  bool VersionDisponible(const TypeVersion& AVersion) override;
  void TelechargerVersion(const TypeVersion& AVersion) override;
  int32_t NombreAutresClientsDeMemeExecutable() override;
  void InstallerVersion(const TypeVersion& AVersion) override;
  bool ServiceTelechargementAccessible() override;
  bool DroitDEcrireDans(const std::string& ACheminUnc) override;
  std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override;
  bool InstallerVersionAEchoue(const TypeVersion& AVersion, int32_t AIntervalle) override;
  std::string LaVersionEstInstallee(const TypeVersion& AVersion) override;
  std::string InstallerVersionMajeure(const TypeVersion& AVersion) override;
  bool ArretPossiblePourDemandeMaj(std::string& ARaisonRefus) override { return ArretPossible(false, ARaisonRefus); }
  void Demarrer() override;
  void Arreter() override;
  void AttendreConnexionServiceMaj() override;
  bool MajProgrammee(TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenreApp, TypeVersion& AVersion,
                     int32_t& ANbSecondesAvantMaj, TypeNatureDelaiAvantMaj& ANatureDelai) override;
  void AjouterAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne) override;
  void RetirerAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne) override;

  // The identity given to the service, and the product identifiers of the major-version calls.
  const TypeInfoMajSvcMaj& InfoMaj() const { return FInfoMaj; }
  const std::vector<std::string>& IDsProduit() const { return FIDsProduit; }
  const std::string& MeilleurIDProduit() const { return FMeilleurIDProduit; }

  class TAbonneSvcMaj;
  class TConditionAttenteSvcMajPretAServir;
  class TNotifClientSvcMaj;
  class TServiceClientSvcMaj;
  class TServiceReconnexionServeurSvcMaj;
  class TAbonneChangementConfigHttpClientSvcMaj;

protected:
  void BeforeDestruction() override;
  virtual void SurNouvelleVersionDisponible(const TypeVersion& AVersion);
  virtual void SurProgressionTelechargement(int32_t ATelecharge, int32_t ATailleTotale) {}
  virtual bool ArretPossible(bool ADemandeDuService, std::string& ARaisonRefus);

private:
  void Garder() const;
  void GarderMajeur() const;
  void ChargerParametres(const TypeParamClientSvcMaj& AParamDefaut);
  void SauverParametres();
  bool RafraichirOptionsEffectives();
  void RemplirIdentite();
  void Planifier();
  void ArretPourMaj(bool& ARelancer);
  void SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur);
  void SurDeconnexion();
  void SurChangementConfigHttp();

  TypeParamClientSvcMaj FParam;
  uint32_t FIdProcessus = 0;
  bool FModeMaj = false;
  TypeInfoMajSvcMaj FInfoMaj;
  std::vector<std::string> FIDsProduit;
  std::string FMeilleurIDProduit;
  IPtr<TInterlocuteurServiceCommunication> FInterlocuteur;
  IPtr<IConnecteurServiceCommunication> FConnecteur;
  IPtr<IAbonneInterlocuteur> FAbonneInterlocuteur;
  IPtr<IServiceSvcMaj> FServiceSvcMaj;
  IPtr<IServiceSvcMajMajeure> FServiceSvcMajMajeure;
  bool FConnecte = false;
  bool FArretPourMajDemande = false;
  IPtr<IAbonneChangementConfigClientsHttp> FAbonneConfigHttp;
  TypeVersion FMeilleureVersion;
  bool FMeilleureVersionDisponible = false;
  IPtr<IInformationApplication> FInformationApplication;
  IPtr<IAttente> FAttente;
  IPtr<IPersistanceParametresApplicatif> FPersistance;
  IPtr<ISessionsClientsHttp> FSessionsClientsHttp;
  IPtr<IParametresServicesNT> FParametresServiceNT;
  TGestionnaireInvocateursMultiples FGestionAbonnes{geiPoursuivre};
  IPtr<TObjInvocateurMultipleInterface> FAbonnes;
  IPtr<IServiceVarne> FServiceReconnexion;
  std::unique_ptr<TNotificateurMajProgrammee> FNotificateur;
  bool FNotificationMajProgrammee = false;
  IPtr<IInterface> FNotifClient;
  IPtr<IInterface> FServiceClient;
};

// The variant of the command-line update mode: calls wait at most the options' maximum.
class TClientBasNiveauSvcMajNonGraphique : public TClientBasNiveauSvcMaj
{
  VN_CLASSE(TClientBasNiveauSvcMajNonGraphique, TClientBasNiveauSvcMaj)
public:
  TClientBasNiveauSvcMajNonGraphique(const IPtr<IInformationApplication>& AInformationApplication, const IPtr<IAttente>& AAttente,
                                     const IPtr<IPersistanceParametresApplicatif>& APersistance,
                                     const IPtr<ISessionsClientsHttp>& ASessionsClientsHttp, const TypeParamClientSvcMaj& AParamDefaut,
                                     const IPtr<IParametresServicesNT>& AParametresServiceNT);
};
