#pragma once
// The managed server that the console reaches over the communication layer: a local server
// through a local socket standing for its pipe, a remote one through TCP. It owns the client
// stack of one server (connector, the console's interlocutor over it, the subscribers of the
// server's events and notifications) and an idle service that retries the connection every
// 4000 ms. It turns connection and disconnection into the state record, the refresh service and
// the console lock, checks that a remote server runs a compatible version, and carries the
// commands of the server bar that stop the server application.
//
//   IPtr<TMonServeur> LServeur(Creer<TMonServeur>(LFabrique, false, "", LVerrouillage, LTraitements, LApplication,
//                                                 nullptr, false, "Icone", "Icone64", GAI_ServeurDonnees, LAttente, LDescripteur));
//   // connects at once, then retries every 4000 ms until the server answers

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "AdminServeur/Serveurs/I_ParametresServiceNT.h"
#include "CommunProduits/Affichage/Patience/PatienceInterlocuteur.h"
#include "CommunProduits/Chiffrement/Chiffreurs.h"
#include "CommunProduits/Communication/ConnecteurServiceCommunication.h"
#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Fondation/ContexteExecution.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"

// Tries of a disconnected server are this far apart.
inline constexpr int64_t CDelaiReconnexionServeurAdministre = 4000;
// Roles of the peers of a managed server.
inline constexpr uint32_t CRoleServeurAdministre = 256;
inline constexpr uint32_t CRoleServeurAdministreDistant = 512;
inline constexpr uint32_t CRoleBaseUtilisateurs = 8;
inline constexpr uint32_t CRoleAnnexeServeur = 2;
inline constexpr uint32_t CRoleServeurLuiMeme = 128;
// The transport-block protocol of the managed servers.
inline constexpr uint32_t CProtocoleServeursAdministres = 17;

// Makes the connector of one server: a local socket for a local server, TCP for a remote one.
struct IFabriqueConnecteursServicesCommunication : IInterface
{
  VN_IID(IFabriqueConnecteursServicesCommunication, "{68C680FA-C504-40AF-B5DD-3844A22E9DF0}");
  virtual IPtr<IConnecteurServiceCommunication> CreerConnecteur(const IPtr<IAttente>& AAttente,
                                                                const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabriqueInvocateurs) = 0;
  // Gives the connector what changed since it was made (the socket address).
  virtual void ReconfigurerConnecteur(const IPtr<IConnecteurServiceCommunication>& AConnecteur) = 0;
  virtual bool EstLocal() = 0;
};

// A local server: the client end of its pipe (a local socket here).
class TFabriqueConnecteursClientsTubesNommes : public TObjetInterfacable, public IFabriqueConnecteursServicesCommunication
{
  VN_CLASSE(TFabriqueConnecteursClientsTubesNommes, TObjetInterfacable, IFabriqueConnecteursServicesCommunication)
public:
  // An empty name makes connectors that connect nowhere (a server known only by its program).
  explicit TFabriqueConnecteursClientsTubesNommes(const std::string& ANomTube) : FNomTube(ANomTube) {}
  IPtr<IConnecteurServiceCommunication> CreerConnecteur(const IPtr<IAttente>& AAttente,
                                                        const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabriqueInvocateurs) override;
  void ReconfigurerConnecteur(const IPtr<IConnecteurServiceCommunication>&) override {}
  bool EstLocal() override { return true; }
  const std::string& GetNomTube() const { return FNomTube; }

private:
  std::string FNomTube;
};

// A remote server: a TCP client toward the address resolved when the server was declared.
class TFabriqueConnecteursClientsSockets : public TObjetInterfacable, public IFabriqueConnecteursServicesCommunication
{
  VN_CLASSE(TFabriqueConnecteursClientsSockets, TObjetInterfacable, IFabriqueConnecteursServicesCommunication)
public:
  // Family 0 (the address did not resolve): connectors that connect nowhere until reconfigured.
  explicit TFabriqueConnecteursClientsSockets(const sockaddr_storage& AAdresse) : FAdresse(AAdresse) {}
  IPtr<IConnecteurServiceCommunication> CreerConnecteur(const IPtr<IAttente>& AAttente,
                                                        const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabriqueInvocateurs) override;
  // Gives the stored address to a socket connector; any other connector is left as it is.
  void ReconfigurerConnecteur(const IPtr<IConnecteurServiceCommunication>& AConnecteur) override;
  bool EstLocal() override { return false; }
  const sockaddr_storage& GetAdresse() const { return FAdresse; }
  void SetAdresse(const sockaddr_storage& AAdresse) { FAdresse = AAdresse; }
  // The address (4 or 16 bytes) from which this console reaches the server: the local address the
  // system chooses toward the server's address, which the server sees unless an address
  // translation lies between them. False for an address that did not resolve.
  bool AdresseLocaleVersServeur(std::vector<uint8_t>& AAdresse) const;

private:
  sockaddr_storage FAdresse;
};

class TGestionServeurAdministreSignale;

// The wait for the server's calls: the wait form stays away while one of the server's own
// progress displays is on screen, which already tells the user that the server works.
class TPatienceInterlocuteurAS : public TPatienceInterlocuteur
{
  VN_CLASSE(TPatienceInterlocuteurAS, TPatienceInterlocuteur)
public:
  explicit TPatienceInterlocuteurAS(TGestionServeurAdministre* AServeur) : TPatienceInterlocuteur(true), FServeur(AServeur) {}
  // The invoker factory may keep this object longer than the server.
  void Oublier() { FServeur = nullptr; }

protected:
  bool AffichagePatienceAutorise() override { return !FServeur || !FServeur->ProgressionVisible(); }

private:
  TGestionServeurAdministre* FServeur;  // weak: cleared by the server before it goes
};

// Ends the wait of a stop command: at the first deferred job queued, or 2000 ms after it began.
class TConditionAttenteTraitementDiffere : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionAttenteTraitementDiffere, TObjetInterfacable, IConditionFinDAttente)
public:
  explicit TConditionAttenteTraitementDiffere(const IPtr<IGestionTraitementDiffere>& ATraitements);
  bool EstFinie(bool AArretApplication, bool AAvantBlocage) override;

private:
  IPtr<IGestionTraitementDiffere> FTraitements;
  int64_t FEcheance;
  bool FFinie = false;
};

class TGestionServeurAdministreSignale : public TGestionServeurAdministre
{
  VN_CLASSE(TGestionServeurAdministreSignale, TGestionServeurAdministre)
public:
  TGestionServeurAdministreSignale(const IPtr<IFabriqueConnecteursServicesCommunication>& AFabrique, bool AContexteExecution,
                                   const std::string& ANomContexte, const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage,
                                   const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes,
                                   const IPtr<IInformationApplication>& AApplicationAdministration,
                                   const IPtr<IClientSvcMajSecondaire>& AClientMajSecondaire, bool ACreationPremierAdministrateur,
                                   const std::string& ANomIcone, const std::string& ANomIcone64,
                                   TypeGenreApplicationVarne AGenreApplicationServeur, const IPtr<IAttente>& AAttente,
                                   const IPtr<IRefJsonObject>& ADescripteurIdentite);
  ~TGestionServeurAdministreSignale() override;

  bool EstConnecteAuServeur() const { return FInterlocuteurServeur != nullptr; }
  IPtr<IConnecteurServiceCommunication> GetConnecteur() const { return FConnecteur; }
  // How the server is reached: its local socket, or TCP toward its address.
  IPtr<IFabriqueConnecteursServicesCommunication> GetFabrique() const { return FFabrique; }
  IPtr<TInterlocuteurServiceCommunication> GetInterlocuteur() const { return FInterlocuteur; }
  IPtr<TInterlocuteur> GetInterlocuteurServeur() const { return FInterlocuteurServeur; }
  IPtr<IServiceVarne> GetServiceReconnexion() const { return FServiceReconnexion; }
  const std::string& GetNomContexte() const { return FNomContexte; }
  IPtr<IContexteExecution> GetContexteExecution() const { return FContexteExecution; }
  uint8_t GetModeDeverrouillageSpecialHebergement() const { return FModeDeverrouillageSpecialHebergement; }
  void SetModeDeverrouillageSpecialHebergement(uint8_t A) { FModeDeverrouillageSpecialHebergement = A; }
  const std::string& GetIdentifiantServiceWindows() const { return FIdentifiantServiceWindows; }
  void SetIdentifiantServiceWindows(const std::string& A) { FIdentifiantServiceWindows = A; }
  const std::string& GetAdresseTexte() const { return FAdresseTexte; }
  void SetAdresseTexte(const std::string& A) { FAdresseTexte = A; }
  IPtr<IClientSvcMajSecondaire> GetClientMajSecondaire() const { return FClientMajSecondaire; }
  TAction* GetActionArret() const { return FActionArret; }
  TAction* GetActionServiceWindows() const { return FActionServiceWindows; }

  // The server's settings file: the one given, else the executable's beside it (its name, "_" and
  // the context without braces when the server has one, ".xcfg").
  std::string GetCheminParametres() const;
  void SetCheminParametres(const std::string& A) { FCheminParametres = A; }
  // The description of the server's service, from its version, settings file and executable;
  // raises an error when no description can be made (the machine's subsystem is not loaded).
  IPtr<IParametresServicesNT> GetParametresServiceNT();
  // The name of the server's service on this machine: the description's for a local server
  // that has one, else the name the servers' file recorded.
  std::string GetIdentifiantServiceNT();
  // The Windows service of the server runs.
  bool ServiceWindowsDemarre();
  // 0 remote server; local: 2 with an installed Windows service, else 1.
  uint8_t GetGenreServiceWindows();
  // Starts the connector (nothing when its communication thread runs).
  void DemarrerConnecteur();
  // The console's invoker of INotificationMessagesServeur (the messages store subscribes there).
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurNotificationsMessages();
  void MettreAJourInformationApplication(const TypeVersion& AVersion, TypePlateforme APlateforme, TypePaysDistribution APays);
  void AffecterInformationApplication(const IPtr<IInformationApplication>& AInformation);
  // The stop command's work: the console lock is applied whatever the outcome, and a failure is shown.
  void ArreterApplication();

  uint8_t GetGenre() override { return GetLocal() ? 3 : 2; }
  std::string GetHint() override;
  std::string GetLibelle() override;
  bool EstCommunicationActive() override;
  void SetVerrouille(bool AVerrouille) override;
  TypeEtatServeurAdministre GetEtat() override;
  bool ServiceRecense(const TGUID& AGuid) override;
  [[nodiscard]] bool TryGetService(const TGUID& AGuid, IPtr<IInterface>& AService) override;
  IPtr<IInterface> GetInterlocuteurDeRole(uint32_t ARole) override;

  // Caption of the Windows service action (kind: 0 install, 1 start, 2 stop).
  virtual std::string GetLibelleActionServiceWindows(uint8_t AGenre) = 0;

  // The connection events, as the interlocutor subscriber hands them.
  void TraiterConnexion(const IPtr<IInterlocuteur>& APair);
  void TraiterDeconnexion(const IPtr<IInterlocuteur>& APair);
  // While the connection of a refused server goes, the refusal stays the error shown.
  void TraiterErreur(const std::string& AMessage)
  {
    if (!FConnexionRefusee)
      SetDerniereErreur(AMessage);
  }
  // The connector stopped (the server went, or could not be reached): the interlocutor lets go
  // of its routes and images and ends the calls still waiting; the next try reactivates it.
  void TraiterDesactivationConnecteur();
  // The server's notifications of progress displays.
  void TraiterProgression(const TGUID& AId, const std::function<void(IProgression&)>& AAction);
  void InstancierProgression(const TGUID& AId, TVnPatienceOptions AOptions, const std::string& ACaption);
  void AfficherProgression(const TGUID& AId);
  void MasquerProgression(const TGUID& AId);

  // The console login on the server. True when the server ends unlocked; an unlocked server
  // answers true at once and sends nothing.
  [[nodiscard]] bool Deverrouiller() override;
  // The password-less exchange that the server may grant (no user base yet, a hosted server):
  // true when an interactive authentication is still needed, false with the token and the user.
  bool AuthentificationAutomatique(bool ACasHeberge, TypeJetonLogin& AJeton, uint32_t& AIdentUtilisateur);
  // The challenge and response; raises ESAEchecAuthentification for wrong credentials, another
  // Exception for any other refusal. The password is digested as it was typed.
  void AuthentificationInteractive(const std::string& ALogin, const TypeMotDePasseOffusque& AMotDePasse, uint32_t& AIdentUtilisateur,
                                   TypeJetonLogin& AJeton);
  // Reads the enciphered answer (raises "Ce serveur n'est pas authentique..." when it does not
  // decipher or read) and keys the server's channel with the session secret it carries.
  void VerifierReponseAuthentification(IChiffreur& AChiffreur, const std::vector<uint8_t>& AReponse, uint32_t& AIdentUtilisateur,
                                       bool& ANecessiteCreationSuperAdministrateur);
  // The first super-administrator of a fresh user base; false when the user cancels.
  bool CreationPremierSuperAdministrateur(std::string& ALogin);
  // A new login with the remembered credentials, which stay remembered; false (console lock
  // applied) when none are remembered or the login fails.
  bool ReauthentifierAvecIdentifiantsMemorises(TypeJetonLogin& AJeton, uint32_t& AIdentUtilisateur, bool ANotifier);

  void AfterConstruction() override;

protected:
  // The two dialogs of the login (the tests stand in for them). False: cancelled.
  virtual bool SaisirIdentifiants(const std::string& ALogin, std::string& ALoginSaisi, TypeMotDePasseOffusque& AMotDePasse);
  virtual bool SaisirPremierSuperAdministrateur(TypeOptionsGenerationMotDePasse AOptions, int32_t ATailleMin, std::string& ANom,
                                                std::string& APrenom, TypeLoginOffusque& ALogin, TypeMotDePasseOffusque& AMotDePasse);
  // True when the peer may be administered; stores the reason as the last error otherwise.
  [[nodiscard]] bool VerifierVersion(const IPtr<IInformationApplication>& APair);

private:
  void SurActionArretUpdate(TObject* ASender);
  void SurActionArretExecute(TObject* ASender);
  void SurActionServiceWindowsUpdate(TObject* ASender);
  void SurActionServiceWindowsExecute(TObject* ASender);
  void VerrouillerServeur(bool AVerrouille);
  // The peer's calls carry the session of this server's sessions manager.
  void DonnerContexteSessions(TInterlocuteur* APair);
  // The console lock applied (the entity locked too when the lock does not reach it).
  void AppliquerVerrouillageConsole();
  void LibererVerrouillageConsole();
  void AnnoncerReussiteLogin(const std::string& ALogin, const TypeJetonLogin& AJeton, uint32_t AIdentUtilisateur);

  IPtr<IFabriqueConnecteursServicesCommunication> FFabrique;
  bool FConnexionRefusee = false;
  std::string FNomContexte;
  uint8_t FModeDeverrouillageSpecialHebergement = 0;
  IPtr<IServiceVarne> FServiceReconnexion;
  std::string FIdentifiantServiceWindows;
  std::string FCheminParametres;
  IPtr<IConnecteurServiceCommunication> FConnecteur;
  IPtr<TInterlocuteurServiceCommunication> FInterlocuteur;
  IPtr<IAbonneInterlocuteur> FAbonneInterlocuteur;
  IPtr<TInterlocuteur> FInterlocuteurServeur;
  IPtr<IContexteExecution> FContexteExecution;
  IPtr<IRefJsonObject> FDescripteurIdentite;
  std::string FAdresseTexte;
  IPtr<IClientSvcMajSecondaire> FClientMajSecondaire;
  IPtr<TPatienceInterlocuteurAS> FPatience;
  IPtr<IAbonneClientSvcMaj> FAbonneClientMaj;
  IPtr<IInterface> FAbonneProgression;
  IPtr<IInterface> FAbonneLibelles;
  TAction* FActionArret = nullptr;  // owned
  TAction* FActionServiceWindows = nullptr;  // owned
};

// The display name of a distribution country.
std::string NomPaysDistribution(TypePaysDistribution APays);
