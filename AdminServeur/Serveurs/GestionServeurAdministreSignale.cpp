/*
 * Runs one administered server as seen from the console: it builds the channel to it, follows its
 * connection and keeps its state, labels and commands up to date. A factory supplies the
 * connector, by named pipe or by socket, and small subscriber objects pass the channel's events on
 * to the server object through weak pointers. TraiterConnexion sorts each peer by role, checks the
 * version of a remote server and publishes the main peer in FInterlocuteurServeur, on which the
 * service and role lookups depend; TraiterDeconnexion undoes this. An idle service calls
 * DemarrerConnecteur periodically, so a lost channel is opened again. The destructor silences the
 * subscribers before it closes the channel, because closing raises events.
 */
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "AdminServeur/Serveurs/AbonneClientSvcMajServeurAdministre.h"
#include "AdminServeur/Serveurs/GestionASMessages.h"
#include "AdminServeur/Serveurs/GestionDonneesAnnexesSession.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "AdminServeur/Serveurs/I_ConfigurationServicesWindows.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "AdminServeur/Serveurs/ServiceControlManager.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "AdminServeur/Serveurs/TraitementsDifferesServeursAdministres.h"
#include "CommunProduits/Parametres/UtilitaireInfoProtection.h"
#include "Plateforme/Systeme/Format.h"

VN_RESOURCESTRING(GestionServeurAdministreSignale_RS_ParametresServiceIndisponibles,
                  "Les paramètres du service du serveur ne sont pas disponibles : la configuration de la machine n'est pas chargée.");
VN_RESOURCESTRING(GestionServeurAdministreSignale_RS_PaysFrance, "France");
VN_RESOURCESTRING(GestionServeurAdministreSignale_RS_PaysItalie, "Italie");
VN_RESOURCESTRING(GestionServeurAdministreSignale_RS_PaysBelgique, "Belgique");
VN_RESOURCESTRING(GestionServeurAdministreSignale_RS_PaysSuisse, "Suisse");
VN_RESOURCESTRING(GestionServeurAdministreSignale_RS_PaysPaysBas, "Pays-Bas");
VN_RESOURCESTRING(GestionServeurAdministreSignale_RS_PaysAllemagne, "Allemagne");
VN_RESOURCESTRING(GestionServeurAdministreSignale_RS_PaysAngleterre, "Angleterre");
VN_RESOURCESTRING(GestionServeurAdministreSignale_RS_PaysMaroc, "Maroc");
VN_RESOURCESTRING(GestionServeurAdministreSignale_RS_PaysCanada, "Canada");
VN_RESOURCESTRING(GestionServeurAdministreSignale_RS_PaysUsa, "États-Unis");

// The enumeration value is the index into the table, so the entries must stay in the order of
// TypePaysDistribution: 0 gives "France", 3 gives "Suisse", 9 gives "États-Unis". The cast to
// size_t turns a negative value into a huge one, so a single comparison rejects both ends; 10 or
// -1 gives an empty string.
std::string NomPaysDistribution(TypePaysDistribution APays)
{
  static const TChaineRessource* const CNoms[] = {
    &GestionServeurAdministreSignale_RS_PaysFrance,     &GestionServeurAdministreSignale_RS_PaysItalie,
    &GestionServeurAdministreSignale_RS_PaysBelgique,   &GestionServeurAdministreSignale_RS_PaysSuisse,
    &GestionServeurAdministreSignale_RS_PaysPaysBas,    &GestionServeurAdministreSignale_RS_PaysAllemagne,
    &GestionServeurAdministreSignale_RS_PaysAngleterre, &GestionServeurAdministreSignale_RS_PaysMaroc,
    &GestionServeurAdministreSignale_RS_PaysCanada,     &GestionServeurAdministreSignale_RS_PaysUsa,
  };
  return static_cast<size_t>(APays) < std::size(CNoms) ? CNoms[APays]->Texte() : std::string();
}

namespace
{
// The server's connection events, on the main thread.
class TAbonneInterlocuteurClient : public TObjetInterfacable, public IAbonneInterlocuteur
{
  VN_CLASSE(TAbonneInterlocuteurClient, TObjetInterfacable, IAbonneInterlocuteur)
public:
  explicit TAbonneInterlocuteurClient(TGestionServeurAdministreSignale* AServeur) : FServeur(AServeur) {}
  // Once called, the events still delivered to this object do nothing. The channel shares
  // ownership of the subscriber, which can therefore outlive the server it points to.
  void Oublier() { FServeur = nullptr; }

  void SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur) override
  {
    if (FServeur)
      FServeur->TraiterConnexion(AInterlocuteur);
  }
  void SurDeconnexion(const IPtr<IInterlocuteur>& AInterlocuteur) override
  {
    if (FServeur)
      FServeur->TraiterDeconnexion(AInterlocuteur);
  }
  void SurErreur(const IPtr<IInterlocuteur>&, const std::string& AMessage, TypeGenresErreurInterlocuteur) override
  {
    if (FServeur)
      FServeur->TraiterErreur(AMessage);
  }
  void SurVerificationContraintesApplicatives(const TGUID&, Exception*&) override {}
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurSuppressionIdentifiantImage(const TGUID&) override {}
  void SurTrace(const std::string&) override {}
  void SurEnvoiNotification(const IPtr<IInterlocuteur>&, const TGUID&, int32_t, bool&) override {}
  void SurActivationConnecteur() override {}
  void SurDesactivationConnecteur() override
  {
    if (FServeur)
      FServeur->TraiterDesactivationConnecteur();
  }

private:
  TGestionServeurAdministreSignale* FServeur;  // weak: cleared before the server goes
};

// Passes the name and description sent by the server to AppliquerLibelles. It is subscribed
// through the channel's invoker for this interface, apart from the connection events.
class TAbonneAdministrationApplicatifServeur : public TObjetInterfacable, public INotifieurCSAdministrationApplicatifServeur
{
  VN_CLASSE(TAbonneAdministrationApplicatifServeur, TObjetInterfacable, INotifieurCSAdministrationApplicatifServeur)
public:
  explicit TAbonneAdministrationApplicatifServeur(TGestionServeurAdministreSignale* AServeur) : FServeur(AServeur) {}
  void Oublier() { FServeur = nullptr; }
  void SurChangementsLibelles(const std::string& ANom, const std::string& ADescriptif) override
  {
    if (FServeur)
      FServeur->AppliquerLibelles(ANom, ADescriptif);
  }

private:
  TGestionServeurAdministreSignale* FServeur;  // weak
};

// The progress displays that the server drives by GUID.
class TAbonneNotificationsProgression : public TObjetInterfacable, public IFabriqueProgressionAsync
{
  VN_CLASSE(TAbonneNotificationsProgression, TObjetInterfacable, IFabriqueProgressionAsync)
public:
  explicit TAbonneNotificationsProgression(TGestionServeurAdministreSignale* AServeur) : FServeur(AServeur) {}
  void Oublier() { FServeur = nullptr; }

  void Instancier(const TGUID& AId, TVnPatienceOptions AOptions, const std::string& ACaption) override
  {
    if (FServeur)
      FServeur->InstancierProgression(AId, AOptions, ACaption);
  }
  void Liberer(const TGUID& AId) override
  {
    if (FServeur)
      FServeur->RetirerProgression(AId);
  }
  void Afficher(const TGUID& AId) override
  {
    if (FServeur)
      FServeur->AfficherProgression(AId);
  }
  void Masquer(const TGUID& AId) override
  {
    if (FServeur)
      FServeur->MasquerProgression(AId);
  }
  void SetChangeTitre(const TGUID& AId, const std::string& ATexte) override
  {
    Transmettre(AId, [&](IProgression& P) { P.SetChangeTitre(ATexte); });
  }
  void SetTexteInfo(const TGUID& AId, const std::string& ATexte) override
  {
    Transmettre(AId, [&](IProgression& P) { P.SetTexteInfo(ATexte); });
  }
  void SetValeur(const TGUID& AId, int32_t A) override
  {
    Transmettre(AId, [&](IProgression& P) { P.SetValeur(A); });
  }
  void SetValeurMin(const TGUID& AId, int32_t A) override
  {
    Transmettre(AId, [&](IProgression& P) { P.SetValeurMin(A); });
  }
  void SetValeurMax(const TGUID& AId, int32_t A) override
  {
    Transmettre(AId, [&](IProgression& P) { P.SetValeurMax(A); });
  }
  void SetOptions(const TGUID& AId, TVnPatienceOptions A) override
  {
    Transmettre(AId, [&](IProgression& P) { P.SetOptions(A); });
  }

private:
  // The lambdas given here capture their arguments by reference. That holds because
  // TraiterProgression runs the action before it returns; an action stored or posted for later
  // would read dead parameters.
  void Transmettre(const TGUID& AId, const std::function<void(IProgression&)>& AAction)
  {
    if (FServeur)
      FServeur->TraiterProgression(AId, AAction);
  }
  TGestionServeurAdministreSignale* FServeur;  // weak
};

// Idle service that retries the connection at a fixed interval. The first try comes one full delay
// after construction, since AfterConstruction itself makes the initial attempt.
class TServiceReconnexionServeurAdministre : public TServiceVarneNonReentrant
{
  VN_CLASSE(TServiceReconnexionServeurAdministre, TServiceVarneNonReentrant)
public:
  explicit TServiceReconnexionServeurAdministre(TGestionServeurAdministreSignale* AServeur)
      : FServeur(AServeur), FProchainEssai(TickServeursAdministres() + CDelaiReconnexionServeurAdministre)
  {}
  void Oublier() { FServeur = nullptr; }

  bool Executer() override
  {
    int64_t LMaintenant = TickServeursAdministres();
    // A step that comes too early, or after Oublier, does nothing, so the idle loop may call this
    // as often as it likes.
    if (!FServeur || LMaintenant < FProchainEssai)
      return true;
    // The next deadline is set before the attempt, so a failing attempt is spaced out like a
    // successful one. It counts from the present tick and not from the old deadline: after a long
    // busy period there is one try, not a burst to catch up.
    FProchainEssai = LMaintenant + CDelaiReconnexionServeurAdministre;
    try {
      FServeur->DemarrerConnecteur();
    } catch (const Exception&) {
      // The connector reports its own failures; the next step tries again.
    }
    return true;
  }

private:
  TGestionServeurAdministreSignale* FServeur;  // weak: the server withdraws the service before it goes
  int64_t FProchainEssai;
};

// Gives null for a null pointer or for a peer of another implementation. TraiterConnexion and
// TraiterDeconnexion both leave at once in that case.
TInterlocuteur* InterlocuteurDe(const IPtr<IInterlocuteur>& AInterlocuteur) { return dynamic_cast<TInterlocuteur*>(AInterlocuteur.get()); }
}  // namespace

// --- Connector factories

IPtr<IConnecteurServiceCommunication>
TFabriqueConnecteursClientsTubesNommes::CreerConnecteur(const IPtr<IAttente>& AAttente,
                                                        const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabriqueInvocateurs)
{
  // The protocol constant is the same as for the socket connector, so a server is spoken to in the
  // same way over either transport.
  return IPtr<IConnecteurServiceCommunication>(Creer<TConnecteurClientTubeNomme>(
    AAttente, FNomTube, AFabriqueInvocateurs, CProtocoleServeursAdministres, AccesTubeClient, ModeTubeClientFlux));
}

IPtr<IConnecteurServiceCommunication>
TFabriqueConnecteursClientsSockets::CreerConnecteur(const IPtr<IAttente>& AAttente,
                                                    const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabriqueInvocateurs)
{
  // The connector's own interface, not the one its socket interface repeats.
  TConnecteurServiceCommunication* LConnecteur =
    Creer<TConnecteurClientSocket>(AAttente, FAdresse, AFabriqueInvocateurs, CProtocoleServeursAdministres);
  return IPtr<IConnecteurServiceCommunication>(LConnecteur);
}

void TFabriqueConnecteursClientsSockets::ReconfigurerConnecteur(const IPtr<IConnecteurServiceCommunication>& AConnecteur)
{
  // Gives the current address to a connector that already exists, without building another. A
  // connector that does not offer the socket interface is left as it is.
  if (IPtr<IConnecteurSockets> LSockets = Interroger<IConnecteurSockets>(IPtr<IInterface>(AConnecteur)))
    LSockets->SetAdresse(FAdresse);
}

namespace
{
// An IPv4 address mapped into IPv6 is the IPv4 address: the lists hold it so.
std::vector<uint8_t> OctetsAdresseSocket(const sockaddr_storage& AAdresse)
{
  // The result is in network byte order: 4 bytes for IPv4, 16 for IPv6, none for any other family.
  // The pointers go through uint8_t because the address is copied byte by byte, whatever the
  // machine's own order.
  if (AAdresse.ss_family == AF_INET) {
    const auto* L4 = reinterpret_cast<const uint8_t*>(&reinterpret_cast<const sockaddr_in*>(&AAdresse)->sin_addr);
    return {L4, L4 + 4};
  }
  if (AAdresse.ss_family == AF_INET6) {
    const in6_addr& L6 = reinterpret_cast<const sockaddr_in6*>(&AAdresse)->sin6_addr;
    // A mapped address keeps its IPv4 part in the last four of its 16 bytes, at offsets 12 to 15.
    // Returning only those makes a peer reached through an IPv6 socket compare equal to the same
    // peer reached over IPv4.
    if (IN6_IS_ADDR_V4MAPPED(&L6))
      return {L6.s6_addr + 12, L6.s6_addr + 16};
    return {std::begin(L6.s6_addr), std::end(L6.s6_addr)};
  }
  return {};
}
}  // namespace

bool TFabriqueConnecteursClientsSockets::AdresseLocaleVersServeur(std::vector<uint8_t>& AAdresse) const
{
  // Emptied first, so a caller that ignores a false result does not go on with the address of an
  // earlier call.
  AAdresse.clear();
  if (FAdresse.ss_family != AF_INET && FAdresse.ss_family != AF_INET6)
    return false;
  // A datagram socket "connected" toward the server sends nothing: the system only picks the
  // route, and with it the local address a TCP connection toward the server leaves from.
  const int LSocket = ::socket(FAdresse.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (LSocket < 0)
    return false;
  // The length must match the family: the storage structure is larger than either address type,
  // and connect expects the size of the real one.
  const socklen_t LLongueur = FAdresse.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  sockaddr_storage LLocale{};
  socklen_t LLongueurLocale = sizeof(LLocale);
  // getsockname runs only if connect succeeded, as there is no chosen route to read before that.
  // The outcome is kept in a variable so that the socket is closed on success and on failure
  // alike.
  const bool LOk = ::connect(LSocket, reinterpret_cast<const sockaddr*>(&FAdresse), LLongueur) == 0 &&
    ::getsockname(LSocket, reinterpret_cast<sockaddr*>(&LLocale), &LLongueurLocale) == 0;
  ::close(LSocket);
  if (LOk)
    AAdresse = OctetsAdresseSocket(LLocale);
  // Success means that bytes were obtained, so true always comes with an address of 4 or 16 bytes.
  return !AAdresse.empty();
}

// --- Wait of the stop command

TConditionAttenteTraitementDiffere::TConditionAttenteTraitementDiffere(const IPtr<IGestionTraitementDiffere>& ATraitements)
    : FTraitements(ATraitements), FEcheance(TickServeursAdministres() + 2000)
{}

// A true answer is kept: later calls return it without looking at the conditions again. The time
// limit is a strict comparison, so a condition built at tick 10000 has its deadline at 12000 and
// is ended by time alone from tick 12001. Without a deferred work manager, only the application's
// stop or the deadline can end the wait.
bool TConditionAttenteTraitementDiffere::EstFinie(bool AArretApplication, bool)
{
  if (!FFinie)
    FFinie = AArretApplication || (FTraitements && FTraitements->ContientTraitements()) || TickServeursAdministres() > FEcheance;
  return FFinie;
}

// --- The signalled server

TGestionServeurAdministreSignale::TGestionServeurAdministreSignale(
  const IPtr<IFabriqueConnecteursServicesCommunication>& AFabrique, bool AContexteExecution, const std::string& ANomContexte,
  const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage, const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes,
  const IPtr<IInformationApplication>& AApplicationAdministration, const IPtr<IClientSvcMajSecondaire>& AClientMajSecondaire,
  bool ACreationPremierAdministrateur, const std::string& ANomIcone, const std::string& ANomIcone64,
  TypeGenreApplicationVarne AGenreApplicationServeur, const IPtr<IAttente>& AAttente, const IPtr<IRefJsonObject>& ADescripteurIdentite)
    : TGestionServeurAdministre(AVerrouillage, ATraitementsDifferes, AApplicationAdministration, ACreationPremierAdministrateur, ANomIcone,
                                ANomIcone64, AGenreApplicationServeur, AAttente),
      FFabrique(AFabrique),
      FNomContexte(ANomContexte),
      FDescripteurIdentite(ADescripteurIdentite),
      FClientMajSecondaire(AClientMajSecondaire)
{
  // Known before the entity makes its pages, which differ for a local server.
  SetLocal(FFabrique && FFabrique->EstLocal());
  // Without a context name no execution context exists, and AfterConstruction then sets no special
  // folder.
  if (!FNomContexte.empty())
    FContexteExecution = CreerContexteExecution("Serveur", AContexteExecution, FNomContexte, false, true);
}

// Builds everything that needs a pointer to this object: the retry service, the connector, the
// subscribers and the actions. The order counts, because the connector needs the invoker factory,
// which needs FPatience, and the channel needs the connector.
void TGestionServeurAdministreSignale::AfterConstruction()
{
  TGestionServeurAdministre::AfterConstruction();
  FServiceReconnexion = Creer<TServiceReconnexionServeurAdministre>(this);
  TServicesApplication::Ajouter(FServiceReconnexion, dsiIdle, psiIndifferent, true);

  // Handed to the invoker factory as the manager of the longest wait. It points back to this
  // server, which is why the destructor calls Oublier on it.
  FPatience = Creer<TPatienceInterlocuteurAS>(this);
  IPtr<IFabriqueInvocateursInterlocuteurs> LFabriqueInvocateurs(Creer<TFabriqueInvocateursInterlocuteurs>(
    128, GetAttente(), IPtr<IGestionAttenteMaxInterlocuteur>(static_cast<IGestionAttenteMaxInterlocuteur*>(FPatience.get()))));
  if (FFabrique)
    FConnecteur = FFabrique->CreerConnecteur(GetAttente(), LFabriqueInvocateurs);
  // A local server takes no part in the secondary update, so the client is dropped here. The
  // subscription below and the destructor test this pointer, and neither has anything to do for a
  // local server.
  if (GetLocal())
    FClientMajSecondaire = nullptr;
  // A stop for an update of the service ends the console.
  if (FClientMajSecondaire) {
    FAbonneClientMaj = IPtr<IAbonneClientSvcMaj>(Creer<TAbonneClientSvcMajServeurAdministre>());
    FClientMajSecondaire->AjouterAbonne(FAbonneClientMaj);
  }

  // With no factory, or a factory that gives no connector, there is no channel at all. The object
  // still works as an unconnected server, which is why the other methods test FInterlocuteur
  // before they use it.
  if (FConnecteur) {
    FInterlocuteur = Creer<TInterlocuteurServiceCommunication>(1024u, FConnecteur, FDescripteurIdentite, false, nullptr, nullptr);
    FAbonneInterlocuteur = Creer<TAbonneInterlocuteurClient>(this);
    FInterlocuteur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(FAbonneInterlocuteur), false);
    // Stored as a plain IInterface, reached through INotifieurCSAdministrationApplicatifServeur.
    // The destructor must come back by the same interface to find the object: the class has
    // several bases, and a direct cast from IInterface could not tell which one was meant.
    FAbonneLibelles =
      IPtr<IInterface>(static_cast<INotifieurCSAdministrationApplicatifServeur*>(Creer<TAbonneAdministrationApplicatifServeur>(this)));
    FInterlocuteur->GetGestionnaireInvocateursCS().GetInvocateur<INotifieurCSAdministrationApplicatifServeur>()->Abonner(FAbonneLibelles,
                                                                                                                         false);
  }
  if (FContexteExecution)
    SetDossierSpecial(IPtr<IDossierSpecial>(Creer<TDossierSpecial>(GetInformationApplication(), FContexteExecution, nullptr)));
  // Created even when there is no channel, and subscribed only when there is one. The destructor
  // follows the same split: it forgets the server in both cases and unsubscribes only from an
  // existing channel.
  FAbonneProgression = IPtr<IInterface>(static_cast<IFabriqueProgressionAsync*>(Creer<TAbonneNotificationsProgression>(this)));
  if (FInterlocuteur)
    FInterlocuteur->GetGestionnaireInvocateursCS().GetInvocateur<IFabriqueProgressionAsync>()->Abonner(FAbonneProgression, false);

  // Both actions are made without an owner, so nobody else frees them: the destructor has to.
  FActionArret = Creer<TAction>(nullptr);
  FActionArret->SetGroupIndex(40);
  FActionArret->OnUpdate = TNotifyEvent(this, &TGestionServeurAdministreSignale::SurActionArretUpdate);
  FActionArret->OnExecute = TNotifyEvent(this, &TGestionServeurAdministreSignale::SurActionArretExecute);
  FActionServiceWindows = Creer<TAction>(nullptr);
  FActionServiceWindows->SetGroupIndex(41);
  FActionServiceWindows->OnUpdate = TNotifyEvent(this, &TGestionServeurAdministreSignale::SurActionServiceWindowsUpdate);
  FActionServiceWindows->OnExecute = TNotifyEvent(this, &TGestionServeurAdministreSignale::SurActionServiceWindowsExecute);
  // Assigns the information that is already there. The aim is its side effect: the caption of the
  // stop action can only be set now that the action exists.
  AffecterInformationApplication(GetInformationApplication());

  Creer<TGestionASMessagesServeur>(this, GetInvocateurNotificationsMessages());
  Creer<TAfficheurMessagesServeurAS>(this, GetAttente());

  // Started last, so that the first connection event finds the subscribers, the message handling
  // and the actions in place.
  DemarrerConnecteur();
}

TGestionServeurAdministreSignale::~TGestionServeurAdministreSignale()
{
  if (FAbonneClientMaj && FClientMajSecondaire)
    FClientMajSecondaire->RetirerAbonne(FAbonneClientMaj);
  FAbonneClientMaj = nullptr;
  // The retry service goes before the channel is closed. Otherwise an idle step could start the
  // connector again while the server is being taken down.
  if (FServiceReconnexion) {
    static_cast<TServiceReconnexionServeurAdministre*>(FServiceReconnexion.get())->Oublier();
    TServicesApplication::Enlever(FServiceReconnexion);
    FServiceReconnexion = nullptr;
  }
  if (FAbonneProgression)
    static_cast<TAbonneNotificationsProgression*>(static_cast<IFabriqueProgressionAsync*>(FAbonneProgression.get()))->Oublier();
  if (FInterlocuteur) {
    if (FAbonneProgression)
      FInterlocuteur->GetGestionnaireInvocateursCS().GetInvocateur<IFabriqueProgressionAsync>()->Desabonner(FAbonneProgression);
    if (FAbonneLibelles) {
      static_cast<TAbonneAdministrationApplicatifServeur*>(static_cast<INotifieurCSAdministrationApplicatifServeur*>(FAbonneLibelles.get()))
        ->Oublier();
      FInterlocuteur->GetGestionnaireInvocateursCS().GetInvocateur<INotifieurCSAdministrationApplicatifServeur>()->Desabonner(
        FAbonneLibelles);
    }
    // Forgotten first: the deactivation stops the connector, whose events must not reach a
    // server being destroyed.
    static_cast<TAbonneInterlocuteurClient*>(FAbonneInterlocuteur.get())->Oublier();
    // Deactivated while the subscription still exists, then unsubscribed and closed. Because the
    // subscriber has already forgotten the server, the deactivation event does not come back into
    // TraiterDesactivationConnecteur, which would take a counted reference on an object under
    // destruction.
    FInterlocuteur->SetActif(false);
    FInterlocuteur->GetInvocateurAbonnes()->Desabonner(IPtr<IInterface>(FAbonneInterlocuteur));
    FInterlocuteur->Fermer();
  }
  FInterlocuteurServeur = nullptr;
  // Whoever still holds the wait manager through the invoker factory may outlive this server, so
  // its link back is cut here.
  if (FPatience)
    FPatience->Oublier();
  for (TAction* LAction : {FActionArret, FActionServiceWindows})
    if (LAction)
      LAction->Free();
  FActionArret = FActionServiceWindows = nullptr;
}

// Called at the end of AfterConstruction and then at each due step of the retry service, whether
// the server is connected or not. Demarrer is therefore also called on a connector that was
// started earlier.
void TGestionServeurAdministreSignale::DemarrerConnecteur()
{
  if (!FConnecteur)
    return;
  // Deactivated with its last connection: it must be there again for the next channel.
  if (FInterlocuteur && !FInterlocuteur->GetActif()) {
    // The refusal belonged to the previous channel. It is cleared only when the interlocutor is
    // activated again, so the next connection is judged on its own.
    FConnexionRefusee = false;
    FInterlocuteur->SetActif(true);
  }
  FConnecteur->Demarrer();
}

void TGestionServeurAdministreSignale::TraiterDesactivationConnecteur()
{
  // Deactivating may release the last outside reference to this object, so one is held until the
  // method returns.
  IPtr<IGestionServeurAdministre> LGarde(this);
  // Marking the interlocutor inactive is what lets DemarrerConnecteur see the loss and activate it
  // again. The test on GetActif avoids deactivating twice when the event comes from a deactivation
  // already under way.
  if (FInterlocuteur && FInterlocuteur->GetActif())
    FInterlocuteur->SetActif(false);
}

IPtr<TObjInvocateurMultipleInterface> TGestionServeurAdministreSignale::GetInvocateurNotificationsMessages()
{
  return FInterlocuteur ? FInterlocuteur->GetGestionnaireInvocateursCS().GetInvocateur<INotificationMessagesServeur>() : nullptr;
}

std::string TGestionServeurAdministreSignale::GetCheminParametres() const
{
  // A path set explicitly wins over the derived one. With neither a path nor an executable the
  // result is empty, which GetIdentifiantServiceNT takes as having no service parameters to read.
  if (!FCheminParametres.empty() || GetCheminExecutable().empty())
    return FCheminParametres;
  // Several servers of one executable each have their own file: the name carries the context.
  std::filesystem::path LChemin(GetCheminExecutable());
  // Only the last extension is removed from the file name, and the braces of a GUID are left out.
  // An executable "/srv/serveur.exe" with context "{A1-B2}" gives "/srv/serveur_A1-B2" followed by
  // the parameters extension; without a context it gives "/srv/serveur" and that extension.
  std::string LNom = LChemin.stem().string();
  if (!FNomContexte.empty()) {
    LNom += '_';
    for (char c : FNomContexte)
      if (c != '{' && c != '}')
        LNom += c;
  }
  return (LChemin.parent_path() / (LNom + ExtensionParametresApplicatif)).string();
}

IPtr<IParametresServicesNT> TGestionServeurAdministreSignale::GetParametresServiceNT()
{
  IPtr<IFabriqueParametresServicesNT> LFabrique = TSingletonDictionnaireExtensions::Get<IFabriqueParametresServicesNT>(true);
  if (!LFabrique)
    throw Exception(GestionServeurAdministreSignale_RS_ParametresServiceIndisponibles.Texte());
  // The version comes from the server's own information, else from the application expected, else
  // it is a default one, so parameters can be made before any connection. Only an absent factory
  // is an error.
  IPtr<IInformationApplication> LApplication = GetInformationApplication() ? GetInformationApplication() : GetApplicationServeurAttendue();
  const TypeVersion LVersion = LApplication ? LApplication->GetVersion() : TypeVersion{};
  return LFabrique->CreerParametresServiceServeur(LVersion, GetCheminParametres(), GetCheminExecutable());
}

std::string TGestionServeurAdministreSignale::GetIdentifiantServiceNT()
{
  // The factory is tested here first, because GetParametresServiceNT throws without it, and this
  // method is also used for hints and command updates, where an exception would be out of place.
  // In the other cases the stored identifier is returned, possibly empty, which callers read as no
  // associated service.
  if (GetLocal() && !GetCheminParametres().empty() && TSingletonDictionnaireExtensions::Get<IFabriqueParametresServicesNT>(true))
    return GetParametresServiceNT()->GetIdentifiant();
  return FIdentifiantServiceWindows;
}

bool TGestionServeurAdministreSignale::ServiceWindowsDemarre()
{
  const std::string LIdentifiant = GetIdentifiantServiceNT();
  return !LIdentifiant.empty() && TServiceControlManager::EtatDuServiceNT(LIdentifiant) == CEtatServiceDemarre;
}

// Gives 0 for a remote server, 1 for a local one whose service is not installed or has no
// identifier, and 2 when it is installed. SurActionServiceWindowsUpdate chooses its caption by
// these values and SurActionServiceWindowsExecute acts on 2 alone.
uint8_t TGestionServeurAdministreSignale::GetGenreServiceWindows()
{
  if (!GetLocal())
    return 0;
  const std::string LIdentifiant = GetIdentifiantServiceNT();
  return !LIdentifiant.empty() && TServiceControlManager::ServiceNTEstInstalle(LIdentifiant) ? 2 : 1;
}

void TGestionServeurAdministreSignale::MettreAJourInformationApplication(const TypeVersion& AVersion, TypePlateforme APlateforme,
                                                                         TypePaysDistribution APays)
{
  // Identifier, product and kind are taken from the expected application; only version, platform
  // and country come from the caller. With no expected application there is nothing to complete,
  // and the present information stays.
  IPtr<IInformationApplication> LAttendue = GetApplicationServeurAttendue();
  if (!LAttendue)
    return;
  AffecterInformationApplication(IPtr<IInformationApplication>(Creer<TInformationApplication>(
    LAttendue->GetIdentifiant(), LAttendue->GetProduit(), LAttendue->GetGenre(), AVersion, APlateforme, APays, seAucune)));
}

void TGestionServeurAdministreSignale::AffecterInformationApplication(const IPtr<IInformationApplication>& AInformation)
{
  SetInformationApplication(AInformation);
  // The caption contains the application's name and version, so it is rebuilt at each change of
  // information. The action is tested because the information can be assigned before
  // AfterConstruction has made it.
  if (FActionArret)
    FActionArret->SetCaption(Format(GestionServeurAdministre_RS_ArreterApplication_S.Texte(),
                                    {AInformation ? AInformation->LibelleVersion(4, olvNomComplet) : ""}));
}

std::string TGestionServeurAdministreSignale::GetHint()
{
  std::string LHint = TGestionServeurAdministre::GetHint();
  const std::string LService = GetIdentifiantServiceNT();
  if (!LService.empty())
    LHint += "\r\n" + Format(GestionServeurAdministre_RS_ServiceWindowsAssocie_S.Texte(), {LService});
  return LHint;
}

std::string TGestionServeurAdministreSignale::GetLibelle()
{
  bool LOption1 = true, LOption2 = true;
  GetOptionsLibelleVersion(LOption1, LOption2);
  IPtr<IInformationApplication> LInfo = GetInformationApplication();
  IPtr<IInformationApplication> LAdmin = GetApplicationAdministration();
  // The options are bits, and the first display option adds 4 to them: 25 becomes 29 for a local
  // server and 18 becomes 22 for a remote one.
  TypeOptionsLibelleVersion LOptionsVersion = GetLocal() ? 25 : 18;
  if (LOption1)
    LOptionsVersion |= 4;
  std::string LVersion = LInfo ? LInfo->LibelleVersion(4, LOptionsVersion) : std::string();
  if (!LAdmin)
    return LVersion;
  // A local server shows the console's label followed directly by its version text. A remote one
  // also carries the address, in the form "console / address - version", so that several servers
  // can be told apart.
  if (GetLocal())
    return LAdmin->LibelleVersion(0, olvNomComplet) + LVersion;
  return LAdmin->LibelleVersion(4, 18) + " / " + FAdresseTexte + " - " + LVersion;
}

bool TGestionServeurAdministreSignale::EstCommunicationActive() { return FInterlocuteur && FInterlocuteur->GetConnecteurActif(); }

void TGestionServeurAdministreSignale::SetVerrouille(bool AVerrouille)
{
  TGestionServeurAdministre::SetVerrouille(AVerrouille);
  // The channel's secret goes with the login: nothing session-bound passes until the next one.
  if (AVerrouille && FInterlocuteur && FInterlocuteurServeur)
    (void)FInterlocuteur->OublierSecretCanal(FInterlocuteurServeur->GetIdentifiant());
}

bool TGestionServeurAdministreSignale::ServiceRecense(const TGUID& AGuid)
{
  return FInterlocuteurServeur && FInterlocuteurServeur->GetListeProxies() && FInterlocuteurServeur->GetListeProxies()->ProxyRecense(AGuid);
}

bool TGestionServeurAdministreSignale::TryGetService(const TGUID& AGuid, IPtr<IInterface>& AService)
{
  // Cleared before any test, so a false result does not leave the caller with the service of an
  // earlier request.
  AService = nullptr;
  if (!FInterlocuteurServeur || !FInterlocuteurServeur->GetListeProxies())
    return false;
  return FInterlocuteurServeur->GetListeProxies()->TryGetServiceDeGuid(AGuid, AService);
}

IPtr<IInterface> TGestionServeurAdministreSignale::GetInterlocuteurDeRole(uint32_t ARole)
{
  if (!FInterlocuteurServeur)
    return nullptr;
  // ARole is a mask and one common bit is enough, so a mask of two roles finds a peer that has
  // either, and 0 finds none. The server itself is tried before the peers connected through it.
  if (FInterlocuteurServeur->GetRoles() & ARole)
    return IPtr<IInterface>(static_cast<IInterlocuteur*>(FInterlocuteurServeur.get()));
  for (const IPtr<TInterlocuteur>& LConnecte : FInterlocuteurServeur->GetInterlocuteursConnectes())
    if (LConnecte && (LConnecte->GetRoles() & ARole))
      return IPtr<IInterface>(static_cast<IInterlocuteur*>(LConnecte.get()));
  return nullptr;
}

TypeEtatServeurAdministre TGestionServeurAdministreSignale::GetEtat()
{
  TypeEtatServeurAdministre LEtat;
  LEtat.Connecte = EstConnecteAuServeur();
  LEtat.GenreServiceWindows = GetGenreServiceWindows();
  LEtat.EtatComplementaire = GetEtatComplementaire();
  LEtat.GenreErreur = GetGenreErreur();
  // Read once, so the three flags copied from it belong to the same reading. The finished state is
  // remembered before it is returned.
  TypeEtatMiseEnService LMiseEnService = GetEtatMiseEnService();
  LEtat.CommunicationActive = LMiseEnService.CommunicationActive;
  LEtat.BaseChargee = LMiseEnService.BaseChargee;
  LEtat.Publie = LMiseEnService.Publie;
  MemoriserEtat(LEtat);
  return LEtat;
}

bool TGestionServeurAdministreSignale::VerifierVersion(const IPtr<IInformationApplication>& APair)
{
  IPtr<IInformationApplication> C = GetApplicationServeurAttendue();
  IPtr<IInformationApplication> LAdmin = GetApplicationAdministration();
  // Builds the text only when a check fails. The line about countries is added when both sides are
  // known and differ, because the two version labels alone might not show that difference.
  auto LMessage = [&] {
    std::string L = Format(GestionServeurAdministre_RS_ApplicationIncompatible_SS.Texte(),
                           {LAdmin ? LAdmin->LibelleVersion(4, olvNomComplet) : "", APair ? APair->LibelleVersion(4, olvNomComplet) : ""});
    if (LAdmin && APair && LAdmin->GetPaysDistribution() != APair->GetPaysDistribution())
      L += "\r\n" +
        Format(GestionServeurAdministre_RS_ApplicationPaysDifferent_SS.Texte(),
               {NomPaysDistribution(LAdmin->GetPaysDistribution()), NomPaysDistribution(APair->GetPaysDistribution())});
    return L;
  };
  // The versions are weighed below: here the same application, kind and country.
  if (!C || !APair || !C->ApplicationsIdentiques(APair, 0)) {
    SetDerniereErreur(LMessage());
    return false;
  }
  // These copies, built with 2 and true, decide compatibility. The update step further down
  // compares the unmodified versions, so two versions that are equal here can still differ there.
  TypeVersion LConsole(C->GetVersion(), 2, true), LServeur(APair->GetVersion(), 2, true);
  int32_t LComparaison = TypeVersion::Comparer(LConsole, LServeur);
  // A console newer than the server is refused at once, before the update step: the server has no
  // higher version to offer. Equal versions are accepted, and an older console is refused but
  // still goes on to the update step.
  if (LComparaison > 0) {
    SetDerniereErreur(LMessage());
    return false;
  }
  bool LCompatible = LComparaison == 0;
  if (!LCompatible) {
    // A newer server: nothing to gain by retrying until the console is updated.
    SetDerniereErreur(LMessage());
    if (FServiceReconnexion)
      FServiceReconnexion->SetActif(false);
  }
  if (FClientMajSecondaire) {
    // The best known version only goes up here: a server with a lower version leaves it alone. The
    // deferred update is queued for compatible servers too, and is told by LCompatible which case
    // applies.
    if (TypeVersion::Comparer(FClientMajSecondaire->GetMeilleureVersion(), APair->GetVersion()) < 0)
      FClientMajSecondaire->SetMeilleureVersion(APair->GetVersion());
    if (GetTraitementsDifferes())
      GetTraitementsDifferes()->AjouterTraitement(
        IPtr<TTraitementDiffere>(Creer<TTraitementDiffereMiseAJour>(APair->GetVersion(), FClientMajSecondaire, LCompatible)), true);
  }
  return LCompatible;
}

void TGestionServeurAdministreSignale::VerrouillerServeur(bool AVerrouille)
{
  // When the lock manager can handle whole servers, it does the locking and is given this server.
  // Otherwise the lock applies to this object alone.
  IPtr<IVerrouillageAdminAS> LVerrouillage;
  if (Supports(GetVerrouillage(), LVerrouillage))
    LVerrouillage->VerrouillerServeur(this, AVerrouille);
  else
    SetVerrouille(AVerrouille);
}

void TGestionServeurAdministreSignale::TraiterConnexion(const IPtr<IInterlocuteur>& APair)
{
  TInterlocuteur* LPair = InterlocuteurDe(APair);
  if (!LPair)
    return;
  // The server's notifications may free this object's last holder: kept alive meanwhile.
  IPtr<IGestionServeurAdministre> LGarde(this);
  uint32_t LRoles = LPair->GetRoles();
  // Only remote servers are checked. The test covers both server roles, so an incompatible one is
  // refused before it is given proxies or a session context.
  if (!GetLocal() && (LRoles & (CRoleServeurAdministreDistant | CRoleServeurAdministre))) {
    TypeOptionsLancementExecutable LOptions{};
    IPtr<IRefJsonObject> LDescripteur = LPair->GetInfoProtection();
    IPtr<IInformationApplication> LIdentite =
      TUtilitaireInfoProtection::LireInfoApp(LDescripteur ? &LDescripteur->GetJsonObject() : nullptr, LOptions);
    if (!VerifierVersion(LIdentite)) {
      // Nothing may be asked of a server that cannot be administered: its channel is closed
      // (asked of the communication thread, since this runs inside the channel's own events),
      // and the server then goes as any lost server.
      FConnexionRefusee = true;
      // The channel is found from the peer's original identifier. If no route is known the signal
      // is skipped, and the exception below alone refuses the peer.
      TypeInfoRoutageInterlocuteur LRoute;
      if (FInterlocuteur && FInterlocuteur->TryGetRoute(LPair->GetIdInterlocuteurOrig(), LRoute))
        if (IPtr<IIntermediaireCommunication> LCanal = Interroger<IIntermediaireCommunication>(IPtr<IInterface>(LRoute.Intermediaire)))
          LCanal->RecevoirSignalCanal();
      // Leaves before the role handling, so FInterlocuteurServeur is not set and the services of a
      // refused server stay out of reach.
      throw EAbort(GestionServeurAdministre_RS_ServeurIncompatible.Texte());
    }
    AffecterInformationApplication(LIdentite);
    SetNumeroClient(TUtilitaireInfoProtection::LireNumeroClient(LDescripteur ? &LDescripteur->GetJsonObject() : nullptr));
  }
  // One branch at most is taken, in this order: a peer that is both the server and the user base
  // is handled as the server.
  if (LRoles & CRoleServeurAdministre) {
    DonnerContexteSessions(LPair);
    LPair->InitialiserProxies(&FInterlocuteur->GetGestionnaireInvocateursCS());
    // Locked before FInterlocuteurServeur is set. SetVerrouille forgets the channel secret of the
    // peer held in that field, and in this order it does not touch the secret of the peer that has
    // just connected.
    VerrouillerServeur(true);
    FInterlocuteurServeur = LPair;
    ActiverActualisation(true);
    ForcerActualisation(true, 0, 0);
    NotifierChangementEtat();
    if (GetTraitementsDifferes())
      GetTraitementsDifferes()->AjouterTraitement(
        IPtr<TTraitementDiffere>(Creer<TTraitementDiffereGestionAuthentificationSpecialHebergement>(this)), true);
  } else if (LRoles & CRoleBaseUtilisateurs) {
    // A failure while preparing the user base, or in a login subscriber told that it is ready,
    // stays here: the connection of the server itself must not suffer from it. The annex peers
    // below are treated in the same way.
    try {
      DonnerContexteSessions(LPair);
      GetInvocateurAbonnesLogin()->Invocateur<IAbonneEvenementLoginServeurAdministre>()->SurServeurBaseUtilisateursPret();
    } catch (const Exception&) {}
  } else if (LRoles & CRoleAnnexeServeur) {
    try {
      DonnerContexteSessions(LPair);
    } catch (const Exception&) {}
  }
}

void TGestionServeurAdministreSignale::DonnerContexteSessions(TInterlocuteur* APair)
{
  // Each peer gets a context object of its own, all built over the same session manager, so what
  // they exchange refers to the same user sessions.
  APair->SetContexteSerialisationParent(
    IPtr<IContexteSerialisation>(Creer<TContexteSerialisationSessionUtilisateur>(GetGestionSessions())));
}

void TGestionServeurAdministreSignale::TraiterDeconnexion(const IPtr<IInterlocuteur>& APair)
{
  TInterlocuteur* LPair = InterlocuteurDe(APair);
  if (!LPair)
    return;
  IPtr<IGestionServeurAdministre> LGarde(this);
  uint32_t LRoles = LPair->GetRoles();
  if (LRoles & CRoleServeurAdministre) {
    // The proxies were set up on connection with this same invoker manager, and are released while
    // the peer is still held.
    if (FInterlocuteur)
      LPair->LibererProxies(&FInterlocuteur->GetGestionnaireInvocateursCS());
    FModeDeverrouillageSpecialHebergement = 0;
    MasquerProgressions();
    ActiverActualisation(false);
    // Cleared before the lock is changed and before listeners are notified, so whoever looks for a
    // service during those calls already finds none.
    FInterlocuteurServeur = nullptr;
    VerrouillerServeur(false);
    NotifierChangementEtat();
    if (GetGestionSessions())
      GetGestionSessions()->FermerSessionClientCourante();
  } else if ((LRoles & CRoleBaseUtilisateurs) && GetActualisationActive()) {
    if (GetVerrouillage())
      GetVerrouillage()->SetVerrouille(true);
  }
}

void TGestionServeurAdministreSignale::InstancierProgression(const TGUID& AId, TVnPatienceOptions AOptions, const std::string& ACaption)
{
  IPtr<IFabriqueProgression> LFabrique = TSingletonDictionnaireExtensions::Get<IFabriqueProgression>(true);
  // Without a display factory the GUID is not registered. Later calls for it then find nothing in
  // TraiterProgression and are ignored without an error.
  if (LFabrique)
    AjouterProgression(AId, LFabrique->Creer(AOptions, ACaption));
}

void TGestionServeurAdministreSignale::TraiterProgression(const TGUID& AId, const std::function<void(IProgression&)>& AAction)
{
  IPtr<IProgression> LProgression;
  if (TryGetProgression(AId, LProgression) && LProgression)
    AAction(*LProgression);
}

void TGestionServeurAdministreSignale::AfficherProgression(const TGUID& AId)
{
  // The request is dropped, not postponed: a display refused while the application is minimised
  // does not appear when it is restored, unless the server asks again. Its texts and values still
  // follow the server meanwhile.
  if (!GetActualisationActive() || ApplicationMinimisee())
    return;
  TraiterProgression(AId, [](IProgression& P) { P.Afficher(); });
}

void TGestionServeurAdministreSignale::MasquerProgression(const TGUID& AId)
{
  TraiterProgression(AId, [](IProgression& P) { P.Masquer(); });
  // The pages are refreshed because the operation that has just ended may have changed what they
  // show.
  ForcerActualisation(true, 0, 0);
}

// --- Commands of the server bar

void TGestionServeurAdministreSignale::SurActionArretUpdate(TObject*)
{
  // Stopping the application directly is offered only for a local server that does not run as a
  // started Windows service; that case belongs to the service action. Visible but not connected
  // leaves the command greyed.
  bool LVisible = GetLocal() && EstCommunicationActive() && !ServiceWindowsDemarre();
  FActionArret->SetVisible(LVisible);
  FActionArret->SetEnabled(LVisible && EstConnecteAuServeur());
}

void TGestionServeurAdministreSignale::SurActionArretExecute(TObject*)
{
  // The right is read only after a successful unlock, as it depends on the user who has just
  // logged in. Either failure leads to the same message.
  if (Deverrouiller() && DroitArretServeur()) {
    ArreterApplication();
    return;
  }
  (void)AfficherInformation(GestionServeurAdministre_RS_DroitsInsuffisants.Texte(), "");
}

// Refreshing stops first and the pages are then detached, so nothing on screen queries the server
// while it goes down. The stop is requested only after a bounded wait for deferred work. The guard
// is needed because losing the server may release this object in the middle of the sequence.
void TGestionServeurAdministreSignale::ArreterApplication()
{
  IPtr<IGestionServeurAdministre> LGarde(this);
  try {
    ActiverActualisation(false);
    if (IPtr<ICollectionAffichage> LCollection = GetCollectionAffichage())
      LCollection->SetObjetAffichageCourant(nullptr);
    if (IPtr<IControleCollectionAffichage> LHote = GetHotePages()) {
      LHote->SetEnabled(false);
      LHote->ReconstruireOnglets();
    }
    if (GetAttente())
      GetAttente()->Attendre(IPtr<IConditionFinDAttente>(Creer<TConditionAttenteTraitementDiffere>(GetTraitementsDifferes())), 2000);
    GetServiceAdministrationApplicatifServeur()->StopperApplication();
  } catch (const EAbort&) {
    // The application stops: nothing to tell.
  } catch (const std::exception& E) {
    // A failed or refused stop must not pass for a stop: the user is told why.
    (void)AfficherAvertissement(Format(GestionServeurAdministre_RS_EchecArretApplication_S.Texte(), {std::string(E.what())}));
  }
  // Locked whatever happened: the stop was asked with the user's rights.
  if (GetVerrouillage())
    GetVerrouillage()->SetVerrouille(true);
}

void TGestionServeurAdministreSignale::SurActionServiceWindowsUpdate(TObject*)
{
  switch (GetGenreServiceWindows()) {
    case 0: FActionServiceWindows->SetVisible(false); return;
    case 1:
      FActionServiceWindows->SetVisible(true);
      FActionServiceWindows->SetCaption(GetLibelleActionServiceWindows(0));
      // Installing is barred while the application already communicates, as it then runs outside
      // the service. The same rule applies below to starting an installed service that is stopped.
      FActionServiceWindows->SetEnabled(!EstCommunicationActive());
      return;
    default:
      FActionServiceWindows->SetVisible(true);
      if (ServiceWindowsDemarre()) {
        FActionServiceWindows->SetCaption(GetLibelleActionServiceWindows(2));
        // A running service can be stopped when it is not published. A published one can be
        // stopped only if ArretServiceToujoursPossible allows it.
        FActionServiceWindows->SetEnabled(ArretServiceToujoursPossible() || !GetEtatMiseEnService().Publie);
      } else {
        FActionServiceWindows->SetCaption(GetLibelleActionServiceWindows(1));
        FActionServiceWindows->SetEnabled(!EstCommunicationActive());
      }
  }
}

void TGestionServeurAdministreSignale::SurActionServiceWindowsExecute(TObject*)
{
  // The kind is worked out again and not taken from the last update of the action, as the service
  // may have been removed in between.
  if (GetGenreServiceWindows() != 2)
    return;  // installing the service takes its parameters from the product class
  IPtr<IConfigurationServicesWindows> LConfiguration = TSingletonDictionnaireExtensions::Get<IConfigurationServicesWindows>(true);
  if (!ServiceWindowsDemarre()) {
    if (LConfiguration)
      LConfiguration->ExecuterActionServiceWindows(GASW_Demarrage, GetIdentifiantServiceNT());
  } else {
    // Stopping requires a login and the right to stop the server; starting, above, requires
    // neither. A refusal returns before refreshing or the lock has been changed.
    if (!Deverrouiller() || !DroitArretServeur()) {
      (void)AfficherInformation(GestionServeurAdministre_RS_DroitsInsuffisants.Texte(), "");
      return;
    }
    // Refreshing is turned off and the console locked before the stop is requested, so no page
    // goes on querying a service that is about to end.
    ActiverActualisation(false);
    if (GetVerrouillage())
      GetVerrouillage()->SetVerrouille(true);
    if (LConfiguration)
      LConfiguration->ExecuterActionServiceWindows(GASW_Arret, GetIdentifiantServiceNT());
  }
  // Reached after a start or an accepted stop, so that the display follows the new state of the
  // service.
  ForcerActualisation(true, 0, 0);
}
