/*
 * Runs a console's role on the two pipes as a small state machine driven by queued jobs.
 * DemarrerServeursTubes tries to own both pipes and, if it fails, queues ConnecterClientDiffusion;
 * a lost client connection queues the owner attempt again. An announcement enters through the
 * declaration service, becomes a job that reloads the set, and leaves through the diffusion pipe
 * to the clients, which reload without passing it on. FBasculeEnFile limits the queue to one
 * pending switch, and FArrete, once set, turns later steps into no-ops.
 */
#include "AdminServeur/Serveurs/GestionSignalementServeursAdministrables.h"

#include "AdminServeur/Serveurs/ImplGestionServeursAdministres.h"
#include "CommunProduits/Communication/ConnecteursServiceCommunication.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/GestionAttenteMaxInterlocuteur.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "Plateforme/Reseau/ErreursWindows.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// With no Application object the answer is false, so the roles still work in a process that has
// none.
bool ApplicationSeTermine() { return Application && Application->Terminated(); }

// The connectors open their pipe from their own thread and report a refused first instance only
// as an error of the connection; the name is therefore claimed here, at once, so that a console
// whose pipes belong to another one turns client without waiting. The name is free again when
// the test instance closes, for the connector to take.
void VerifierTubeLibre(const std::string& ANom)
{
  // The flag for a first instance makes the creation fail when the pipe already exists. A second
  // console thus gets CHandleInvalide and the exception below, which DemarrerServeursTubes turns
  // into the client role.
  uint32_t LCode = CErreurSucces;
  uint64_t LInstance = CreerInstanceTube(ANom, CTubeAccesDuplex | CTubePremiereInstance, 0, 1, 0600, LCode);
  if (LInstance == CHandleInvalide)
    LeverErreurSysteme("CreateNamedPipe", static_cast<int>(LCode));
  FermerHandle(LInstance);
}

// Gives null for a null pointer as well as for an object of another type, so callers need just one
// test.
TInterlocuteurServiceCommunication* CommeInterlocuteur(const IPtr<IInterlocuteur>& AInterlocuteur)
{
  return dynamic_cast<TInterlocuteurServiceCommunication*>(AInterlocuteur.get());
}

TInterlocuteur* CommeInterlocuteurConnecte(const IPtr<IInterlocuteur>& AInterlocuteur)
{
  return dynamic_cast<TInterlocuteur*>(AInterlocuteur.get());
}
}  // namespace

TGestionSignalementServeursAdministrables::TGestionSignalementServeursAdministrables(TGestionServeursAdministres* AServeurs,
                                                                                     const IPtr<IGestionTraitementDiffere>& ATraitements,
                                                                                     const std::string& ABaseTubes,
                                                                                     const IPtr<IAttente>& AAttente,
                                                                                     const IPtr<IRefJsonObject>& ADescripteurIdentite)
    : FAttente(AAttente),
      FDescripteurIdentite(ADescripteurIdentite),
      FNomTubeDeclaration(Format("%s\\%s", {ABaseTubes, "Declaration"})),
      FNomTubeDiffusion(Format("%s\\%s", {ABaseTubes, "Diffusion"})),
      FTraitements(ATraitements),
      FServeurs(AServeurs)
{
  // Done in the body, once FTraitements is set. Without a queue nothing is scheduled and the
  // console keeps no role.
  MettreEnFile(true);
}

// A queued job holds a counted reference to the manager, so this is not reached while one waits.
// Stopping at a definite moment takes an explicit call to Arreter.
TGestionSignalementServeursAdministrables::~TGestionSignalementServeursAdministrables() { Arreter(); }

// The first request wins: with an owner attempt pending, a request for the client role is dropped,
// not queued behind it. The role methods clear the flag when they start, so a running switch can
// queue the next one.
void TGestionSignalementServeursAdministrables::MettreEnFile(bool AProprietaire)
{
  if (FBasculeEnFile || !FTraitements)
    return;
  FBasculeEnFile = true;
  FTraitements->AjouterTraitement(IPtr<TTraitementDiffere>(Creer<TTraitementDiffereGestionSignalementServeur>(this, AProprietaire)), false);
}

// Reloads at once and does not broadcast, which keeps an announcement from circulating between
// consoles.
void TGestionSignalementServeursAdministrables::SignalerDemarrageServeur()
{
  if (!FArrete && FServeurs)
    FServeurs->ChargerServeursSignales(false);
}

// The interlocutor comes back inactive, so the caller can declare its proxies before any peer gets
// in.
IPtr<TInterlocuteurServiceCommunication>
TGestionSignalementServeursAdministrables::CreerInterlocuteurServeur(const std::string& ANom,
                                                                     const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabrique)
{
  IPtr<IConnecteurServiceCommunication> LConnecteur(Creer<TConnecteurServeurTubesNommes>(
    FAttente, ANom, AFabrique, ProtocoleCommunication, ModeOuvertureTubeServeurConsole, ModeTubeClientFlux));
  return IPtr<TInterlocuteurServiceCommunication>(Creer<TInterlocuteurServiceCommunication>(RolesProprietaireTubesSignalement, LConnecteur,
                                                                                            FDescripteurIdentite, true, nullptr, nullptr));
}

void TGestionSignalementServeursAdministrables::DemarrerServeursTubes()
{
  // Cleared before anything else; otherwise the MettreEnFile call in the catch block would be
  // ignored and the console left without a role.
  FBasculeEnFile = false;
  if (FArrete || ApplicationSeTermine() || EstProprietaire())
    return;
  // A client that lost its owner comes here: its old connection goes first.
  FermerRoleClient();
  try {
    // Both names are tested before either pipe is opened, so a console that finds one of them
    // taken opens neither.
    VerifierTubeLibre(FNomTubeDeclaration);
    VerifierTubeLibre(FNomTubeDiffusion);
    IPtr<IGestionAttenteMaxInterlocuteur> LPatience(Creer<TTimeoutInterlocuteur>());
    IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique(
      Creer<TFabriqueInvocateursInterlocuteurs>(OptionsFabriqueProprietaireSignalement, FAttente, LPatience));
    FInterlocuteurDeclaration = CreerInterlocuteurServeur(FNomTubeDeclaration, LFabrique);
    // The service attaches itself to the proxy list it is built on, so the result is not kept. It
    // has to exist before the connector is activated, or a server connecting at once would find no
    // service.
    Creer<TServiceSignalerServeurAdministrable>(FInterlocuteurDeclaration->GetListeProxies(), this, FServeurs, FTraitements);
    FInterlocuteurDeclaration->SetConnecteurActif(true);
    FInterlocuteurDiffusion = CreerInterlocuteurServeur(FNomTubeDiffusion, LFabrique);
    IPtr<IInvocateurService> LInvocateur(Creer<TInvocateurNotificationInterlocuteur>(
      IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(FInterlocuteurDiffusion.get())), OptionsNotificationSignalement));
    // Declared before activation for the same reason: the first client to connect must find the
    // notification proxy.
    TDeclProxyNotification::Declarer<TImplNotifieurSignalementServeurAdministrable>(
      &FInterlocuteurDiffusion->GetGestionnaireInvocateursCS(), LInvocateur);
    FInterlocuteurDiffusion->SetConnecteurActif(true);
  } catch (const std::exception&) {
    // The failure may come after the declaration interlocutor was set. Left in place, it would
    // make EstProprietaire true and the next attempt return immediately.
    FermerRoleProprietaire();
    MettreEnFile(false);
  }
}

// Each member is emptied by the move before Fermer runs, so code called back during the closing no
// longer sees an owner. A role that was only half set up is handled too.
void TGestionSignalementServeursAdministrables::FermerRoleProprietaire()
{
  if (IPtr<TInterlocuteurServiceCommunication> L = std::move(FInterlocuteurDeclaration))
    L->Fermer();
  if (IPtr<TInterlocuteurServiceCommunication> L = std::move(FInterlocuteurDiffusion))
    L->Fermer();
}

// Has no catch of its own: an exception ends in the job that called it. The member is set and both
// subscriptions are made before activation, because SurConnexion reads the client back from the
// manager.
void TGestionSignalementServeursAdministrables::ConnecterClientDiffusion()
{
  FBasculeEnFile = false;
  if (FArrete || ApplicationSeTermine())
    return;
  FermerRoleClient();
  IPtr<IGestionAttenteMaxInterlocuteur> LPatience(Creer<TTimeoutInterlocuteur>());
  IPtr<IFabriqueInvocateursInterlocuteurs> LFabrique(
    Creer<TFabriqueInvocateursInterlocuteurs>(OptionsFabriqueClientSignalement, FAttente, LPatience));
  IPtr<IConnecteurServiceCommunication> LConnecteur(
    Creer<TConnecteurClientTubeNomme>(FAttente, FNomTubeDiffusion, LFabrique, ProtocoleCommunication, AccesTubeClient, ModeTubeClientFlux));
  FInterlocuteurClient = IPtr<TInterlocuteurServiceCommunication>(
    Creer<TInterlocuteurServiceCommunication>(RolesClientTubeDiffusion, LConnecteur, FDescripteurIdentite, false, nullptr, nullptr));
  // Kept in a member so that FermerRoleClient can unsubscribe this same object.
  FAbonneClient = IPtr<IAbonneInterlocuteur>(Creer<TAbonneInterlocuteurRoleClient>(this));
  FInterlocuteurClient->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(FAbonneClient), false);
  FInterlocuteurClient->GetGestionnaireInvocateursCS().GetInvocateur<INotifieurSignalementServeurAdministrable>()->Abonner(
    IPtr<IInterface>(static_cast<INotifieurSignalementServeurAdministrable*>(this)), false);
  FInterlocuteurClient->SetConnecteurActif(true);
}

// Both members are emptied first. Events raised by the closing then find no client in
// TraiterPerteConnexionClient, so a deliberate closing does not queue a new owner attempt.
void TGestionSignalementServeursAdministrables::FermerRoleClient()
{
  IPtr<TInterlocuteurServiceCommunication> LClient = std::move(FInterlocuteurClient);
  IPtr<IAbonneInterlocuteur> LAbonne = std::move(FAbonneClient);
  if (!LClient)
    return;
  LClient->GetGestionnaireInvocateursCS().GetInvocateur<INotifieurSignalementServeurAdministrable>()->Desabonner(
    IPtr<IInterface>(static_cast<INotifieurSignalementServeurAdministrable*>(this)));
  // Null when the setup failed between creating the interlocutor and creating its subscriber.
  if (LAbonne)
    LClient->GetInvocateurAbonnes()->Desabonner(IPtr<IInterface>(LAbonne));
  LClient->Fermer();
}

void TGestionSignalementServeursAdministrables::TraiterPerteConnexionClient()
{
  // The connection is closed by the owner job, outside the connection's own events.
  if (!FArrete && FInterlocuteurClient)
    MettreEnFile(true);
}

// Does nothing on a client, which has no diffusion interlocutor; there, only the local reload
// takes place.
void TGestionSignalementServeursAdministrables::DiffuserSignalementDemarrage()
{
  if (FArrete || !FInterlocuteurDiffusion)
    return;
  FInterlocuteurDiffusion->GetGestionnaireInvocateursCS()
    .GetInvocateur<INotifieurSignalementServeurAdministrable>()
    ->Invocateur<INotifieurSignalementServeurAdministrable>()
    ->SignalerDemarrageServeur();
}

void TGestionSignalementServeursAdministrables::Arreter()
{
  if (FArrete)
    return;
  // Set before the closings, so a loss they report queues nothing. It is never reset: a job still
  // waiting runs, sees it and returns.
  FArrete = true;
  FermerRoleProprietaire();
  FermerRoleClient();
}

void TServiceSignalerServeurAdministrable::DeclarerProxies()
{
  AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceSignalerServeurAdministrable>(),
                                                      OptionsProxyServiceSignalement, false, nullptr));
}

// Without a queue the announcement is dropped. The job turns the weak FSignalement into a counted
// reference, so the manager is still there when it runs.
void TServiceSignalerServeurAdministrable::SignalerDemarrageServeur()
{
  // Never reloads inside the server's call: the server must not wait for the console.
  if (FTraitements)
    FTraitements->AjouterTraitement(IPtr<TTraitementDiffere>(Creer<TTraitementDiffereSignalementDemarrageServeur>(FSignalement, FServeurs)),
                                    true);
}

void TImplNotifieurSignalementServeurAdministrable::DefinirProxies()
{
  DeclarerProxy(IPtr<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
    DecrireService<INotifieurSignalementServeurAdministrable>(), OptionsNotificationSignalement, true, nullptr)));
}

// The local pointer keeps the client interlocutor alive during the call, even if the manager lets
// go of it meanwhile.
void TAbonneInterlocuteurRoleClient::SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur)
{
  IPtr<TInterlocuteurServiceCommunication> LClient = FSignalement->GetInterlocuteurClient();
  if (TInterlocuteur* LConnecte = CommeInterlocuteurConnecte(AInterlocuteur); LConnecte && LClient)
    LConnecte->InitialiserProxies(&LClient->GetGestionnaireInvocateursCS());
}

void TAbonneInterlocuteurRoleClient::SurDeconnexion(const IPtr<IInterlocuteur>& AInterlocuteur)
{
  IPtr<TInterlocuteurServiceCommunication> LClient = FSignalement->GetInterlocuteurClient();
  // The peer's proxies are detached while its invoker manager is still at hand; the loss is then
  // reported even if this step was skipped.
  if (TInterlocuteur* LConnecte = CommeInterlocuteurConnecte(AInterlocuteur); LConnecte && LClient)
    LClient->GetGestionnaireInvocateursCS().DesabonnerProxies(LConnecte->GetGestionnaireInvocateursCS());
  FSignalement->TraiterPerteConnexionClient();
}

void TAbonneInterlocuteurRoleClient::SurErreur(const IPtr<IInterlocuteur>& AInterlocuteur, const std::string&,
                                               TypeGenresErreurInterlocuteur)
{
  // The connection's own errors come with the client interlocutor itself (or none); an error
  // about one connected peer leaves the connection up.
  IPtr<TInterlocuteurServiceCommunication> LClient = FSignalement->GetInterlocuteurClient();
  // With no client left, an interlocutor of another type also passes this test, as null equals
  // null; TraiterPerteConnexionClient then ignores it for want of a client.
  if (!AInterlocuteur || CommeInterlocuteur(AInterlocuteur) == LClient.get())
    FSignalement->TraiterPerteConnexionClient();
}

bool TTraitementDiffereGestionSignalementServeur::Executer()
{
  // Leaves before the role methods clear FBasculeEnFile, so no further switch is queued while the
  // application ends.
  if (ApplicationSeTermine())
    return true;
  try {
    if (FProprietaire)
      FSignalement->DemarrerServeursTubes();
    else
      FSignalement->ConnecterClientDiffusion();
  } catch (const std::exception&) {
    // The next role switch comes from the connection's own events.
  }
  return true;
}

bool TTraitementDiffereSignalementDemarrageServeur::Executer()
{
  // The manager may have been stopped between the announcement and this run, and the set must not
  // be reloaded then.
  if (FSignalement->EstArrete())
    return true;
  if (FServeurs)
    FServeurs->ChargerServeursSignales(false);
  // Comes after the local reload, and runs even without a set of servers, so the clients still get
  // the news.
  FSignalement->DiffuserSignalementDemarrage();
  return true;
}
