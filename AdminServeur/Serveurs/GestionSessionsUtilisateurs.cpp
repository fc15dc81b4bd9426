/*
 * Keeps the sessions of a server from opening to closing and decides which one the running code
 * acts for. CreerSession builds a session and EnregistrerSession puts it in FSessions; an unforced
 * close moves it to FSessionsGelees, where its reconnection token can bring it back until the
 * purge drops it. The null GUID identifies the application session, so Trouver(TGUID{}) is the way
 * to reach it. The shared accessor changes through ChangerSessionCourante, which also completes
 * the close postponed for a session that was current. Finaliser has to run before destruction if
 * subscribers are to hear of the last closings, because the destructor just drops what is left.
 */
#include "AdminServeur/Serveurs/GestionSessionsUtilisateurs.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "AdminServeur/Serveurs/GestionSessionCourante.h"
#include "AdminServeur/Serveurs/SessionUtilisateur.h"
#include "AdminServeur/Serveurs/TraceurSessionsUtilisateurs.h"
#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Securite/Droits.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

// SHA-256 of the token's text form. This is the value that GetSessionGeleeParJeton expects to find
// once its argument is unmasked, so the text form of the GUID is part of the contract between both
// sides.
std::vector<uint8_t> EmpreinteJetonReconnexion(const TGUID& AJetonReconnexion) { return HacheSha256Chaine(AJetonReconnexion.Texte()); }

// The key of FSessionsGelees is the hash of the fingerprint, that is SHA-256 applied twice to the
// token's text. The map therefore holds neither the token nor its fingerprint, yet a caller who
// has either one can compute the key: DegelerSession starts from the token,
// GetSessionGeleeParJeton from the fingerprint.
std::vector<uint8_t> CleGelSession(const TGUID& AJetonReconnexion) { return HacheSha256(EmpreinteJetonReconnexion(AJetonReconnexion)); }

namespace
{
// Held past the manager that made it: the sessions it handed out still trace their end.
std::unique_ptr<TInscriptionService<ITraceurSessionsUtilisateurs>> GInscriptionTraceur;
}  // namespace

// The destructor of the manager leaves the registration in place, so it lasts until this call or
// until a later manager with a trace folder replaces it.
void RetirerTraceurSessions() { GInscriptionTraceur.reset(); }

// The order of registration counts: CreerSession takes the first factory that accepts the session,
// so the administrative one is asked before the first-connection one.
void InscrireQuiEtRemplisseursAdminServeur(IGestionSessionsUtilisateurs& AGestion)
{
  AGestion.AjouterInstanciateurQui(IPtr<IInstanciateurQui>(Creer<TInstanciateurQuiAdministratifAS>()));
  AGestion.AjouterRemplisseurSession(IPtr<IRemplisseurSessionUtilisateur>(Creer<TRemplisseurSessionAdministratifAS>()));
  AGestion.AjouterInstanciateurQui(IPtr<IInstanciateurQui>(Creer<TInstanciateurQuiAdminServeurPremiereConnexion>()));
  AGestion.AjouterRemplisseurSession(IPtr<IRemplisseurSessionUtilisateur>(Creer<TRemplisseurSessionAdminServeurPremiereConnexion>()));
}

// ---------------------------------------------------------------------------------------------

TTacheAutoPurgeVieillesSessionsGelees::TTacheAutoPurgeVieillesSessionsGelees(IGestionSessionsUtilisateurs* AGestion)
    : TTachePlanifiee(true, false, dsiBouclePrincApp), FGestion(AGestion)
{}

// Drops the frozen sessions that have outlived the delay and leaves the younger ones. FGestion is
// a plain pointer, which is why the manager releases this task before anything else when it goes.
void TTacheAutoPurgeVieillesSessionsGelees::Executer() { FGestion->PurgerSessionsGelees(true); }

void TAbonneDeconnexions::SurSuppressionIdentifiantImageClient(const TGUID& AIdInterlocuteur, const IPtr<IInterlocuteur>& AInterlocuteur)
{
  // Not forced: with a freeze delay, the sessions of a peer that dropped out are frozen, and the
  // client can take them back with its token. FermerSessionsInterlocuteur is the forced
  // counterpart, which leaves nothing to thaw.
  FGestion->FermerSessionsInterlocuteurAvecActions(AIdInterlocuteur, AInterlocuteur, {}, false);
}

void TAbonneEventImpactantSession::SurEvenementImpactantSessions(TypeEventImpactantSession AEvenement)
{
  // Other kinds of event are ignored here. The loading of the base matters because sessions may
  // hold fillers still waiting to be applied.
  if (AEvenement == EIS_ChargementBase)
    FGestion->SignalerChargementBase();
}

void TAbonneEventImpactantSession::EntrerSectionImpersonnalisationEnTantQueApp(TypeContexteImpersonnalisation& AContexte)
{
  FGestion->EntrerSectionImpersonnalisationEnTantQueApp(AContexte);
}

void TAbonneEventImpactantSession::EntrerSectionImpersonnalisationEnTantQueClientLocale(TypeContexteImpersonnalisation& AContexte,
                                                                                        bool ATolererAbsenceSession)
{
  FGestion->EntrerSectionImpersonnalisationEnTantQueClientLocale(AContexte, ATolererAbsenceSession);
}

// AContexte has to be the one filled by the matching entry: it tells whether there is anything to
// undo and at which level.
void TAbonneEventImpactantSession::SortirSectionImpersonnalisation(const TypeContexteImpersonnalisation& AContexte)
{
  FGestion->SortirSectionImpersonnalisation(AContexte);
}

void TAbonneEventImpactantSession::BasculerSurLaSessionApplicative() { FGestion->BasculerSurLaSessionApplicative(); }

// ---------------------------------------------------------------------------------------------

TGestionSessionsUtilisateurs::TGestionSessionsUtilisateurs(const IPtr<IInformationApplication>& AInformationApplication,
                                                           const IPtr<IAccesseurLectureEcritureSessionCourante>& AAccesseurSessionCourante,
                                                           const IPtr<INotifieurChangementSession>& ANotifieurChangementSession,
                                                           const IPtr<INotifieurEventImpactantSession>& ANotifieurEventImpactantSession,
                                                           int64_t ADelaiGelMs, const IPtr<IGestionDeconnexions>& AGestionDeconnexions,
                                                           const std::string& ADossierTraces)
    : FInformationApplication(AInformationApplication),
      FAccesseur(AAccesseurSessionCourante),
      FNotifieurChangementSession(ANotifieurChangementSession),
      FNotifieurEventImpactantSession(ANotifieurEventImpactantSession),
      FGestionDeconnexions(AGestionDeconnexions),
      FNomCompletMachine(NomCompletMachine()),
      FDelaiGelMs(ADelaiGelMs)
{
  // An empty folder means no tracer at all, hence the tests of FTraceur before each trace in this
  // class.
  if (!ADossierTraces.empty()) {
    IPtr<TTraceurSessionsUtilisateurs> LTraceur(Creer<TTraceurSessionsUtilisateurs>(ADossierTraces));
    FTraceur = IPtr<ITraceurSessionsUtilisateurs>(LTraceur);
    // A later manager's tracer replaces the one before, which goes with its registration.
    GInscriptionTraceur.reset();
    // The old registration has to be gone at this point. With a plain assignment, make_unique
    // would register the new tracer while the old registration still stood, since unique_ptr
    // destroys its former object after the new one is built.
    GInscriptionTraceur = std::make_unique<TInscriptionService<ITraceurSessionsUtilisateurs>>(FTraceur);
    LTraceur->SetNiveau(GOptionsCommunProduits.TracesSessionsUtilisateurs ? 1 : 0);
  }
  // Both subscribers receive a plain pointer to this manager, so the destructor must unsubscribe
  // them. Each one exists only if its source was given, which lets the destructor test the
  // subscriber alone.
  if (FGestionDeconnexions) {
    FAbonneDeconnexions = IPtr<IInterface>(IPtr<IAbonneDeconnexions>(Creer<TAbonneDeconnexions>(this)));
    FGestionDeconnexions->GetAbonnesDeconnexions()->Abonner(FAbonneDeconnexions, false);
  }
  if (FNotifieurEventImpactantSession) {
    FAbonneEventImpactantSession = IPtr<IInterface>(IPtr<INotifImpactSessionsUtilisateur>(Creer<TAbonneEventImpactantSession>(this)));
    FNotifieurEventImpactantSession->GetInvocateur()->Abonner(FAbonneEventImpactantSession, false);
  }
  // With a zero delay nothing is ever frozen by FermerSession, so no purge task is needed.
  if (FDelaiGelMs > 0) {
    FTachePurge = Creer<TTacheAutoPurgeVieillesSessionsGelees>(this);
    // The period is a fraction of a day: 30 / 86400 makes 30 seconds. A frozen session can thus
    // outlast its delay by about that long, unless a creation or a lookup by token purges it
    // sooner.
    FTachePurge->SetPeriode(30.0 / 86400.0);
    FTachePurge->SetDebut(MaintenantLocal());
    FTachePurge->SetActive(true);
  }
}

TGestionSessionsUtilisateurs::~TGestionSessionsUtilisateurs()
{
  // The task and the two subscribers call back into this object, so they are cut off before the
  // lists are emptied. The sessions are released here without being closed and without any notice
  // to subscribers.
  LibererTachePurge();
  if (FAbonneDeconnexions)
    FGestionDeconnexions->GetAbonnesDeconnexions()->Desabonner(FAbonneDeconnexions);
  if (FAbonneEventImpactantSession)
    FNotifieurEventImpactantSession->GetInvocateur()->Desabonner(FAbonneEventImpactantSession);
  FInstanciateurs.clear();
  FRemplisseurs.clear();
  FSessions.clear();
  FSessionsGelees.clear();
}

void TGestionSessionsUtilisateurs::LibererTachePurge()
{
  if (!FTachePurge)
    return;
  FTachePurge->SetActive(false);
  FTachePurge->Liberer();
  // Finaliser and the destructor both come here; the null pointer turns the second call into
  // nothing.
  FTachePurge = nullptr;
}

// Gives the invoker that passes a call on to the session subscribers, or null when the manager was
// made without a notifier. Callers test the result for that reason.
IPtr<INotifSession> TGestionSessionsUtilisateurs::Abonnes()
{
  if (!FNotifieurChangementSession)
    return nullptr;
  return FNotifieurChangementSession->GetInvocateur()->Invocateur<INotifSession>();
}

// Searches the open sessions and returns null when none matches; frozen ones are not seen. Unlike
// GetSession it accepts the null GUID, which finds the registered application session.
IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::Trouver(const TGUID& AIdSession) const
{
  for (const auto& LSession : FSessions)
    if (LSession->GetIdSession() == AIdSession)
      return LSession;
  return nullptr;
}

void TGestionSessionsUtilisateurs::Retirer(const TGUID& AIdSession)
{
  // Destroys the list's own pointer to the session. FermerSession goes on using the session after
  // this, so its argument must not be a reference to an element of FSessions; the callers here
  // pass local copies.
  std::erase_if(FSessions, [&](const IPtr<ISessionUtilisateur>& S) { return S->GetIdSession() == AIdSession; });
}

// ---------------------------------------------------------------------------------------------
// Creation and registration

IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::CreerSession(TypeGenreSession AGenre, const TGUID& AIdSession,
                                                                     const TGUID& AJetonReconnexion, const TGUID& AIdInterlocuteur,
                                                                     const IPtr<IInterface>& AAnnexe,
                                                                     const TypeIdentificationUtilisateurSession& AIdentification,
                                                                     std::vector<IPtr<IInterface>> AObjetsAssocies, int32_t AValeurAssociee,
                                                                     TypeDrapeauxSession ADrapeaux)
{
  // Each creation also clears the frozen sessions that are past the delay, so the map does not
  // depend on the task alone.
  PurgerSessionsGelees(true);
  TQui* LQui = nullptr;
  // The first factory that accepts wins and the rest are not asked. When none accepts, the
  // creation fails before any session object exists.
  for (const auto& LInstanciateur : FInstanciateurs)
    if (LInstanciateur->PeutInstancier(AGenre, AIdSession, AAnnexe, AIdentification.Restreint, AIdentification.Ident)) {
      LQui = LInstanciateur->Instancier(AGenre, AIdSession, AAnnexe, AIdentification.Restreint, AIdentification.Ident);
      break;
    }
  if (!LQui)
    throw Exception(GestionSessionsUtilisateurs_RS_AucunQui.Texte());
  IPtr<ISessionUtilisateur> LSession(Creer<TSessionUtilisateur>(AGenre, AIdSession, AJetonReconnexion, std::move(AObjetsAssocies),
                                                                AIdInterlocuteur, LQui, AIdentification, FRemplisseurs, AValeurAssociee,
                                                                ADrapeaux));
  // Subscribers hear of the session before it is registered and before its information extension
  // is added: at this moment Trouver does not find it, and its product or client details are not
  // yet there.
  if (auto LAbonnes = Abonnes())
    LAbonnes->NouvelleSession(LSession);
  return LSession;
}

// Puts a session among the open ones while keeping identifiers unique in FSessions. An open
// session with the same identifier is closed first, by force, so that it does not go to the frozen
// ones.
void TGestionSessionsUtilisateurs::EnregistrerSession(const IPtr<ISessionUtilisateur>& ASession)
{
  TGUID LId = ASession->GetIdSession();
  if (IPtr<ISessionUtilisateur> LAncienne = Trouver(LId))
    FermerSession(LAncienne, true);
  // A frozen session with the same token gives way to the new one. Left in the map, it would make
  // the later freeze of this session fail on a duplicate key.
  FSessionsGelees.erase(CleGelSession(ASession->GetJetonReconnexion()));
  // This still finds the old session when it is the current one, because FermerSession merely
  // postponed its close. The registration then fails rather than leaving two sessions under one
  // identifier.
  if (Trouver(LId))
    throw EListError(Systeme_RS_DoublonsNonAutorises.Texte());
  FSessions.push_back(ASession);
  if (FTraceur)
    FTraceur->TracerNouvelleSession(LId, NombreSessionsOuvertes(), NombreSessionsGelees());
}

// Builds an application session that stays out of FSessions. Several can exist at once although
// all carry the null GUID, since uniqueness is checked at registration; private accessors rely on
// this.
IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::CreerSessionApplicativeNonEnregistree(int32_t AValeurAssociee)
{
  IPtr<ISessionUtilisateur> LSession =
    CreerSession(gsApplicative, TGUID{}, TGUID::Nouveau(), TGUID{}, nullptr, TypeIdentificationUtilisateurSession(3, 0, 0, 0, 0), {},
                 AValeurAssociee, TypeDrapeauxSession(1u << DrapeauSessionApplicative));
  LSession->AjouterExtension(
    IInformationsSessionApplicative::IID,
    IPtr<IInterface>(IPtr<IInformationsSessionApplicative>(Creer<TInformationsSessionApplicative>(
      FInformationApplication->GetProduit(), FInformationApplication->GetGenre(), FInformationApplication->GetVersion()))));
  return LSession;
}

// The session must be registered for the impersonation methods to work, since they look it up by
// its null GUID and raise an error when it is not found.
IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::CreerSessionApplicative()
{
  IPtr<ISessionUtilisateur> LSession = CreerSessionApplicativeNonEnregistree(0);
  EnregistrerSession(LSession);
  ChangerSessionCourante(LSession, 0);
  return LSession;
}

// Common path of the executable and HTTP clients: create, register, hold the client's image, then
// make current if asked.
IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::CreerSessionClient(TypeGenreSession AGenre, bool ASessionClientLocale,
                                                                           const TGUID& AIdSession, const TGUID& AJetonReconnexion,
                                                                           const TGUID& AIdInterlocuteur, int64_t AIdImageClient,
                                                                           const TypeIdentificationUtilisateurSession& AIdentification,
                                                                           bool ARendreCourante, int32_t AValeurAssociee,
                                                                           TypeDrapeauxSession ADrapeaux)
{
  IPtr<ISessionUtilisateur> LSession =
    CreerSession(AGenre, AIdSession, AJetonReconnexion, AIdInterlocuteur, nullptr, AIdentification, {}, AValeurAssociee, ADrapeaux);
  // Designates this session as the local client. It is the one that
  // EntrerSectionImpersonnalisationEnTantQueClientLocale switches to, and it is left out of the
  // client listings and counts.
  if (ASessionClientLocale) {
    if (FTraceur)
      FTraceur->TracerAffectationSessionLocale(AIdSession);
    FIdSessionClientLocale = AIdSession;
  }
  EnregistrerSession(LSession);
  // Taken after the registration, so a registration that fails leaves no reference behind. An
  // image identifier of 0 means that there is nothing to hold. FermerSessionAvecCompteRendu gives
  // the reference back.
  if (FGestionDeconnexions && AIdImageClient != 0)
    FGestionDeconnexions->AjouterReferenceImageClient(AIdInterlocuteur, AIdImageClient,
                                                      Format(GestionSessionsUtilisateurs_RS_MotifCreation_S, {AIdSession.Texte()}));
  if (ARendreCourante)
    ChangerSessionCourante(LSession, 0);
  return LSession;
}

IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::OuvrirSessionClientExecutable(
  TypeProduitVarneth AGenreProduit, TypeGenreApplicationVarne AGenreApplication, const TypeVersion& AVersion, const std::string& ANomPoste,
  bool AConnexionDirecte, const TGUID& AIdentifiantPasserelle, bool ASessionClientLocale, const TGUID& AIdSession,
  const TGUID& AJetonReconnexion, const TGUID& AIdInterlocuteur, int64_t AIdImageClient,
  const TypeIdentificationUtilisateurSession& AIdentification, TypeModeDeLogin AModeDeLogin, bool ARendreCourante, int32_t AValeurAssociee)
{
  // A known token takes up the frozen session again, and none of the creation steps below run. The
  // caller must read the identifier from the session returned, as AIdSession is not used on this
  // path.
  if (IPtr<ISessionUtilisateur> LDegelee =
        DegelerSession(AJetonReconnexion, AIdInterlocuteur, AIdImageClient, AJetonReconnexion, AIdentification))
    return LDegelee;
  IPtr<ISessionUtilisateur> LSession =
    CreerSessionClient(gsClientExecutable, ASessionClientLocale, AIdSession, AJetonReconnexion, AIdInterlocuteur, AIdImageClient,
                       AIdentification, ARendreCourante, AValeurAssociee, 0);
  // A client on this very machine is recorded as "localhost". The comparison is exact: another
  // case or a short name in place of the full one keeps the name as received.
  std::string LPoste = ANomPoste == FNomCompletMachine ? std::string("localhost") : ANomPoste;
  LSession->AjouterExtension(
    IInformationsSessionClientExecutable::IID,
    IPtr<IInterface>(IPtr<IInformationsSessionClientExecutable>(Creer<TInformationsSessionClientExecutable>(
      AGenreProduit, AGenreApplication, AVersion, static_cast<uint8_t>(AModeDeLogin), LPoste, AConnexionDirecte, AIdentifiantPasserelle))));
  return LSession;
}

IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::OuvrirSessionClientHttp(const TGUID& AIdSession, const TGUID& AIdInterlocuteur,
                                                                                int64_t AIdImageClient,
                                                                                const TypeIdentificationUtilisateurSession& AIdentification,
                                                                                bool ARendreCourante, const std::string& AEspace)
{
  // The reconnection token is drawn here and not received, so the client has to obtain it from the
  // session to come back after a freeze.
  IPtr<ISessionUtilisateur> LSession = CreerSessionClient(gsClientHttp, false, AIdSession, TGUID::Nouveau(), AIdInterlocuteur,
                                                          AIdImageClient, AIdentification, ARendreCourante, 0, 0);
  LSession->AjouterExtension(IInformationsSessionClientHttp::IID,
                             IPtr<IInterface>(IPtr<IInformationsSessionClientHttp>(Creer<TInformationsSessionClientHttp>(AEspace))));
  return LSession;
}

// Opens a session for an API call. It has no interlocutor, so a lost connection does not close it:
// FermerSessionApi does, by identifier. Its rights travel as an associated object, which
// DupliquerSession hands on to copies.
IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::OuvrirSessionApi(const TGUID& AIdSession, uint8_t ARestreint, int32_t AIdent,
                                                                         const TypeEnsemble<std::string>& ADroits)
{
  IPtr<ISessionUtilisateur> LSession =
    CreerSession(gsApiRest, AIdSession, TGUID::Nouveau(), TGUID{}, nullptr,
                 TypeIdentificationUtilisateurSession(3, 0, ARestreint, AIdent, 0), {IPtr<IInterface>(CreerDroitsApi(ADroits))}, 0, 0);
  // The product number goes into the field read back as GetNumeroSession; ChercherSession compares
  // it with the product asked for.
  LSession->AjouterExtension(IInformationsSessionApi::IID,
                             IPtr<IInterface>(IPtr<IInformationsSessionApi>(
                               Creer<TInformationsSessionApi>(static_cast<int32_t>(FInformationApplication->GetProduit())))));
  EnregistrerSession(LSession);
  return LSession;
}

// Makes an unregistered copy: null identifier, new reconnection token, no interlocutor, but the
// same identification, associated objects and flags. The copy cannot be found by Trouver, and
// closing the model does not go through the copy.
IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::DupliquerSession(const IPtr<ISessionUtilisateur>& AModele)
{
  IPtr<ISessionUtilisateur> LCopie = CreerSession(AModele->GetGenreSession(), TGUID{}, TGUID::Nouveau(), TGUID{}, nullptr,
                                                  AModele->GetIdentification(), AModele->GetObjetsAssocies(), 0, AModele->GetDrapeaux());
  TGUID LGuid;
  IPtr<IInterface> LInfos;
  // A model without information gives a copy without any, which is a valid result.
  if (!AModele->GetInformationsSession(LGuid, LInfos))
    return LCopie;
  IPtr<IInterface> LCopieInfos;
  IPtr<IInformationsSessionApplicative> LApp;
  IPtr<IInformationsSessionClientExecutable> LExe;
  IPtr<IInformationsSessionClientHttp> LHttp;
  IPtr<IInformationsSessionApi> LApi;
  // The information is rebuilt as a new object of the same kind, so model and copy do not share
  // it. A kind other than these four leaves LCopieInfos null, and the copy goes without.
  if (Supports(LInfos, LExe))
    LCopieInfos = IPtr<IInterface>(IPtr<IInformationsSessionClientExecutable>(
      Creer<TInformationsSessionClientExecutable>(LExe->GetProduit(), LExe->GetGenreApplication(), LExe->GetVersion(), LExe->GetValeur(),
                                                  LExe->GetPoste(), LExe->GetAvecIdentifiant(), LExe->GetIdentifiant())));
  else if (Supports(LInfos, LApp))
    LCopieInfos = IPtr<IInterface>(IPtr<IInformationsSessionApplicative>(
      Creer<TInformationsSessionApplicative>(LApp->GetProduit(), LApp->GetGenreApplication(), LApp->GetVersion())));
  else if (Supports(LInfos, LHttp))
    LCopieInfos =
      IPtr<IInterface>(IPtr<IInformationsSessionClientHttp>(Creer<TInformationsSessionClientHttp>(LHttp->GetIdentifiantClient())));
  else if (Supports(LInfos, LApi))
    LCopieInfos = IPtr<IInterface>(IPtr<IInformationsSessionApi>(Creer<TInformationsSessionApi>(LApi->GetNumeroSession())));
  if (LCopieInfos)
    LCopie->AjouterExtension(LGuid, LCopieInfos);
  return LCopie;
}

// Needs a current session and an accessor that allows reading it: TGestionSessionCourante raises
// an error while access is forbidden.
IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::DupliquerSessionCourante()
{
  return DupliquerSession(FAccesseur->GetSessionCourante());
}

// ---------------------------------------------------------------------------------------------
// Closing, freezing, thawing, purging

void TGestionSessionsUtilisateurs::FermerSession(const IPtr<ISessionUtilisateur>& ASession, bool AForcer)
{
  if (!ASession)
    return;
  // The current session still serves the code running for it: it closes once another one is current.
  if (ASession == FAccesseur->GetSessionCourante()) {
    // The session stays in FSessions and goes on working. ChangerSessionCourante takes it from
    // this field and closes it once another session is in place.
    FSessionFermetureDifferee = ASession;
    return;
  }
  if (ASession == FSessionFermetureDifferee)
    FSessionFermetureDifferee = nullptr;
  // Subscribers are told while the session is still open and still in the list, so they can read
  // it and find it.
  if (auto LAbonnes = Abonnes())
    LAbonnes->FermetureSession(ASession);
  // The identifier and the kind are read before Fermer, because a closed session no longer gives
  // its kind. The kind test keeps another sort of session from clearing the designation of the
  // local client.
  TGUID LId = ASession->GetIdSession();
  if (!FIdSessionClientLocale.EstNul() && LId == FIdSessionClientLocale && ASession->GetGenreSession() == gsClientExecutable)
    FIdSessionClientLocale = TGUID{};
  Retirer(LId);
  ASession->Fermer();
  // A forced close, or a manager without a freeze delay, ends here: the session is out of
  // FSessions, goes to no other list, and cannot be thawed.
  if (AForcer || FDelaiGelMs == 0) {
    if (FTraceur)
      FTraceur->TracerDesenregistrement(LId, NombreSessionsOuvertes(), NombreSessionsGelees());
    return;
  }
  // Two frozen sessions cannot share a token. By then the session is already closed and off the
  // list, so the error leaves it neither open nor frozen.
  if (!FSessionsGelees.emplace(CleGelSession(ASession->GetJetonReconnexion()), ASession).second)
    throw EListError(Systeme_RS_DoublonsNonAutorises.Texte());
  if (FTraceur)
    FTraceur->TracerGel(LId, NombreSessionsOuvertes(), NombreSessionsGelees());
}

void TGestionSessionsUtilisateurs::FermerSessionAvecCompteRendu(const IPtr<ISessionUtilisateur>& ASession, bool AForcer,
                                                                const TGUID& AIdInterlocuteur, const IPtr<IInterlocuteur>& AInterlocuteur)
{
  // Read first because the identifier goes into the reason given with the release. Without an
  // interlocutor no image reference is released, which is how the HTTP and API closings call this.
  TGUID LId = ASession->GetIdSession();
  FermerSession(ASession, AForcer);
  if (FGestionDeconnexions && AInterlocuteur)
    FGestionDeconnexions->RetirerReferenceImageClient(AIdInterlocuteur, AInterlocuteur->GetIdentifiant(),
                                                      Format(GestionSessionsUtilisateurs_RS_MotifFermeture_S, {LId.Texte()}));
}

void TGestionSessionsUtilisateurs::FermerSessionClientCourante()
{
  IPtr<ISessionUtilisateur> LCourante = FAccesseur->GetSessionCourante();
  if (!LCourante)
    return;
  TypeGenreSession LGenre = LCourante->GetGenreSession();
  // The application session and the other kinds stay current: this ends a client's session and
  // nothing else.
  if (LGenre != gsClientExecutable && LGenre != gsClientHttp && LGenre != gsApiRest)
    return;
  // Switching first is what makes the close take effect now; closed while current, the session
  // would merely be postponed. The application session takes its place, or none if it is not
  // registered.
  ChangerSessionCourante(Trouver(TGUID{}), 0);
  FermerSession(LCourante, false);
}

std::vector<TGUID>
TGestionSessionsUtilisateurs::FermerSessionsInterlocuteurAvecActions(const TGUID& AIdInterlocuteur,
                                                                     const IPtr<IInterlocuteur>& AInterlocuteur,
                                                                     const std::vector<IPtr<IActionSurSession>>& AActions, bool AForcer)
{
  // Sessions are collected before any is closed, since FermerSession erases from FSessions and
  // would break a loop running over it. The copies also keep the sessions alive for the actions.
  std::vector<IPtr<ISessionUtilisateur>> LAFermer;
  for (const auto& LSession : FSessions) {
    TypeGenreSession LGenre = LSession->GetGenreSession();
    // GetJeton gives the identifier of the interlocutor, not the reconnection token. API sessions
    // are left out because they depend on no connection.
    if ((LGenre == gsClientExecutable || LGenre == gsClientHttp) && LSession->GetJeton() == AIdInterlocuteur)
      LAFermer.push_back(LSession);
  }
  std::vector<TGUID> LIds;
  for (const auto& LSession : LAFermer)
    LIds.push_back(LSession->GetIdSession());
  for (const auto& LSession : LAFermer) {
    // The actions run before the close, while the session can still be used.
    for (const auto& LAction : AActions)
      LAction->AgirSurSession(LSession);
    FermerSessionAvecCompteRendu(LSession, AForcer, AIdInterlocuteur, AInterlocuteur);
  }
  return LIds;
}

void TGestionSessionsUtilisateurs::FermerSessionsClientHttp()
{
  std::vector<IPtr<ISessionUtilisateur>> LAFermer;
  for (const auto& LSession : FSessions)
    if (LSession->GetGenreSession() == gsClientHttp)
      LAFermer.push_back(LSession);
  for (const auto& LSession : LAFermer)
    FermerSessionAvecCompteRendu(LSession, true, TGUID{}, nullptr);
}

void TGestionSessionsUtilisateurs::FermerSessionsInterlocuteur(const TGUID& AIdInterlocuteur, const IPtr<IInterlocuteur>& AInterlocuteur)
{
  // Forced, so that these sessions cannot be taken up again with their token.
  FermerSessionsInterlocuteurAvecActions(AIdInterlocuteur, AInterlocuteur, {}, true);
}

void TGestionSessionsUtilisateurs::FermerSessionApi(const TGUID& AIdSession)
{
  std::vector<IPtr<ISessionUtilisateur>> LAFermer;
  for (const auto& LSession : FSessions)
    if (LSession->GetGenreSession() == gsApiRest && LSession->GetIdSession() == AIdSession)
      LAFermer.push_back(LSession);
  for (const auto& LSession : LAFermer)
    FermerSessionAvecCompteRendu(LSession, true, TGUID{}, nullptr);
}

void TGestionSessionsUtilisateurs::TransfererSessionInterlocuteur(const TGUID& AIdInterlocuteurActuel, const TGUID& ANouvelIdInterlocuteur,
                                                                  int64_t AIdImageClient, const TGUID& AIdSession)
{
  IPtr<ISessionUtilisateur> LSession = GetSession(AIdSession);
  // Nothing happens unless the session belongs to the interlocutor named as its present holder, so
  // a caller cannot move a session it wrongly believes to be there. A null AIdSession raises an
  // error in GetSession.
  if (!LSession || LSession->GetJeton() != AIdInterlocuteurActuel)
    return;
  LSession->SetJeton(ANouvelIdInterlocuteur);
  if (FGestionDeconnexions && AIdImageClient != 0)
    FGestionDeconnexions->AjouterReferenceImageClient(ANouvelIdInterlocuteur, AIdImageClient,
                                                      Format(GestionSessionsUtilisateurs_RS_MotifPartage_S, {AIdSession.Texte()}));
}

// Finds a frozen session from the masked fingerprint of its token and leaves it frozen. The result
// is null when the argument cannot be unmasked, or when no session matches after the outdated ones
// are purged.
IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::GetSessionGeleeParJeton(const std::vector<uint8_t>& AJetonOffusque)
{
  PurgerSessionsGelees(true);
  std::vector<uint8_t> LEmpreinte;
  if (!TryDesoffusquerOctets(AJetonOffusque, LEmpreinte))
    return nullptr;
  // One hash is enough here because the caller supplies the fingerprint, which is already the
  // first of the two that make the key.
  auto LIt = FSessionsGelees.find(HacheSha256(LEmpreinte));
  return LIt != FSessionsGelees.end() ? LIt->second : nullptr;
}

// Moves a frozen session back to the open ones with a new token, interlocutor and identification.
// An unknown token gives null, which OuvrirSessionClientExecutable takes as the signal to create a
// session.
IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::DegelerSession(const TGUID& AJetonReconnexion, const TGUID& AIdInterlocuteur,
                                                                       int64_t AIdImageClient, const TGUID& ANouveauJeton,
                                                                       const TypeIdentificationUtilisateurSession& AIdentification)
{
  auto LIt = FSessionsGelees.find(CleGelSession(AJetonReconnexion));
  if (LIt == FSessionsGelees.end())
    return nullptr;
  IPtr<ISessionUtilisateur> LSession = LIt->second;
  TGUID LGuidInfos;
  IPtr<IInterface> LInfos;
  // Taken before Revalider and put back at the end, so the session keeps the information it had
  // before the freeze.
  LSession->GetInformationsSession(LGuidInfos, LInfos);
  // LSession already holds the session, so erasing the entry does not destroy it. LIt is invalid
  // from here on.
  FSessionsGelees.erase(LIt);
  LSession->Revalider(ANouveauJeton, AIdInterlocuteur, AIdentification);
  TGUID LId = LSession->GetIdSession();
  if (Trouver(LId))
    throw EListError(Systeme_RS_DoublonsNonAutorises.Texte());
  FSessions.push_back(LSession);
  if (FGestionDeconnexions)
    FGestionDeconnexions->AjouterReferenceImageClient(AIdInterlocuteur, AIdImageClient, GestionSessionsUtilisateurs_RS_MotifDegel.Texte());
  if (FTraceur)
    FTraceur->TracerDegel(LId, NombreSessionsOuvertes(), NombreSessionsGelees());
  if (LInfos)
    LSession->AjouterExtension(LGuidInfos, LInfos);
  return LSession;
}

// Drops frozen sessions and tells the subscribers: those past the delay when AUniquementAnciennes
// is true, otherwise all of them, as Finaliser needs.
void TGestionSessionsUtilisateurs::PurgerSessionsGelees(bool AUniquementAnciennes)
{
  if (FSessionsGelees.empty())
    return;
  // Closed for at least the delay.
  int64_t LLimite = TickHorloge() - FDelaiGelMs + 1;
  // Works on a copy because the loop erases from the map, and a subscriber may touch it too. The
  // copy also keeps each session alive until SuppressionSession has been called with it.
  auto LCopie = FSessionsGelees;
  int32_t LNbPurgees = 0;
  for (const auto& [LCle, LSession] : LCopie) {
    // For example, at tick 100000 with a delay of 60000 the limit is 40001: a session closed at
    // 40000, exactly the delay ago, goes, and one closed at 40001 stays.
    if (AUniquementAnciennes && !LSession->EstFermeeAvant(LLimite))
      continue;
    FSessionsGelees.erase(LCle);
    ++LNbPurgees;
    if (auto LAbonnes = Abonnes())
      LAbonnes->SuppressionSession(LSession);
  }
  if (LNbPurgees > 0 && FTraceur)
    FTraceur->TracerPurge(NombreSessionsOuvertes(), NombreSessionsGelees());
}

// Orderly end, with the usual notices to subscribers. The purge task goes first so that it cannot
// run in the middle of the closings.
void TGestionSessionsUtilisateurs::Finaliser()
{
  LibererTachePurge();
  IPtr<ISessionUtilisateur> LApplicative = Trouver(TGUID{});
  // The application session becomes current so that the sessions closed next have one to run
  // under; this also completes any close already postponed.
  ChangerSessionCourante(LApplicative, -1);
  // The application session is current, so this merely postpones its close. The switch to no
  // session just after carries it out, unforced, which may freeze it; the full purge that follows
  // removes it with the other frozen ones.
  if (LApplicative)
    FermerSession(LApplicative, true);
  ChangerSessionCourante(nullptr, 0);
  PurgerSessionsGelees(false);
  // A copy, since each close erases from FSessions. These are forced, so nothing returns to the
  // frozen map that was just emptied.
  std::vector<IPtr<ISessionUtilisateur>> LRestantes = FSessions;
  for (const auto& LSession : LRestantes)
    FermerSession(LSession, true);
  // Last, because closing and purging no longer need them, and from here on CreerSession fails for
  // want of a factory.
  FInstanciateurs.clear();
  FRemplisseurs.clear();
}

// Forgets everything at once: no session is closed, no subscriber is told, and the accessor keeps
// its current session. Finaliser is the way that does announce the closings.
void TGestionSessionsUtilisateurs::Vider()
{
  FSessions.clear();
  FSessionsGelees.clear();
  FInstanciateurs.clear();
  FRemplisseurs.clear();
  FSessionFermetureDifferee = nullptr;
}

void TGestionSessionsUtilisateurs::LibererSessions()
{
  // The loop runs over a copy so that a session reacting to the notice may leave FSessions without
  // disturbing it. The sessions themselves stay registered.
  std::vector<IPtr<ISessionUtilisateur>> LSessions = FSessions;
  for (const auto& LSession : LSessions)
    LSession->PrevenirFermeture();
}

// Gives the open sessions the chance to apply the fillers that were waiting for the base. Frozen
// sessions are not visited.
void TGestionSessionsUtilisateurs::SignalerChargementBase()
{
  std::vector<IPtr<ISessionUtilisateur>> LSessions = FSessions;
  for (const auto& LSession : LSessions)
    LSession->AppliquerRemplisseursEnAttente();
}

// ---------------------------------------------------------------------------------------------
// Lookups

IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::GetSession(const TGUID& AIdSession)
{
  // An identifier received from a caller must not give access to the application session, which
  // has the null GUID. Code here that does want that session calls Trouver instead.
  if (AIdSession.EstNul())
    throw Exception(GestionSessionsUtilisateurs_RS_SessionApplicativeUsurpee.Texte());
  return Trouver(AIdSession);
}

bool TGestionSessionsUtilisateurs::SessionExiste(const TGUID& AIdSession, bool AInclureGelees)
{
  if (Trouver(AIdSession))
    return true;
  if (!AInclureGelees)
    return false;
  // The frozen map is keyed by token hash, so a search by session identifier has to walk through
  // it.
  return std::any_of(FSessionsGelees.begin(), FSessionsGelees.end(),
                     [&](const auto& APaire) { return APaire.second->GetIdSession() == AIdSession; });
}

void TGestionSessionsUtilisateurs::AjouterInstanciateurQui(const IPtr<IInstanciateurQui>& AInstanciateur)
{
  FInstanciateurs.push_back(AInstanciateur);
}

void TGestionSessionsUtilisateurs::AjouterRemplisseurSession(const IPtr<IRemplisseurSessionUtilisateur>& ARemplisseur)
{
  FRemplisseurs.push_back(ARemplisseur);
}

// ---------------------------------------------------------------------------------------------
// Current session and impersonation sections

IPtr<IAccesseurLectureEcritureSessionCourante> TGestionSessionsUtilisateurs::CreerAccesseurSessionApplicative(int32_t ANumero)
{
  // The private accessor receives the shared one as parent. If it ends up holding a session of
  // another kind, its destructor allows access to the parent again.
  IPtr<IAccesseurLectureEcritureSessionCourante> LAccesseur(Creer<TGestionSessionCourante>(FAccesseur));
  LAccesseur->SetSessionCourante(CreerSessionApplicativeNonEnregistree(ANumero));
  return LAccesseur;
}

// Makes AAccesseur run as the user of AModele, through an unregistered copy, and returns the
// session it held before. The caller keeps that result to put it back with
// AffecterSessionAccesseur. AValeur replaces the user's Ident, while ANumero becomes the
// associated value.
IPtr<ISessionUtilisateur>
TGestionSessionsUtilisateurs::InstallerCopieSession(const IPtr<IAccesseurLectureEcritureSessionCourante>& AAccesseur,
                                                    const IPtr<ISessionUtilisateur>& AModele, int32_t ANumero, int32_t AValeur)
{
  IPtr<ISessionUtilisateur> LAvant = AAccesseur->GetSessionCourante();
  TypeIdentificationUtilisateurSession LIdentification = AModele->GetIdentification();
  LIdentification.Ident = AValeur;
  // The copy keeps the kind of its model but takes the application flag alone, in place of the
  // model's own flags.
  AAccesseur->SetSessionCourante(CreerSession(AModele->GetGenreSession(), TGUID{}, TGUID::Nouveau(), TGUID{}, nullptr, LIdentification,
                                              AModele->GetObjetsAssocies(), ANumero, TypeDrapeauxSession(1u << DrapeauSessionApplicative)));
  return LAvant;
}

TGUID TGestionSessionsUtilisateurs::GetIdSessionCourante()
{
  IPtr<IAccesseurIdSessionCourante> LId;
  // Preferred because TGestionSessionCourante answers with the identifier even while access is
  // forbidden, whereas GetSessionCourante raises an error then.
  if (Supports(FAccesseur, LId))
    return LId->GetIdSessionCourante();
  IPtr<ISessionUtilisateur> LSession = FAccesseur->GetSessionCourante();
  return LSession ? LSession->GetIdSession() : TGUID{};
}

void TGestionSessionsUtilisateurs::AffecterSessionAccesseur(const IPtr<IAccesseurLectureEcritureSessionCourante>& AAccesseur,
                                                            const IPtr<ISessionUtilisateur>& ASession)
{
  // Sets the accessor directly: no trace, no notice to subscribers, no completion of a postponed
  // close. For the shared accessor, ChangerSessionCourante does those things.
  AAccesseur->SetSessionCourante(ASession);
}

IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::ActiverSession(const TGUID& AIdSession, bool AExiger)
{
  IPtr<ISessionUtilisateur> LSession = GetSession(AIdSession);
  if (LSession) {
    // Level -1 leaves the temporary extensions of the session being left in place.
    ChangerSessionCourante(LSession, -1);
    return LSession;
  }
  if (AExiger)
    throw Exception(GestionSessionsUtilisateurs_RS_SessionUtilisateurInvalide_S, {AIdSession.Texte()});
  return nullptr;
}

// Replaces the current session, completes a postponed close, then tells the subscribers. ANiveau
// -1 marks a switch that leaves the previous session's temporary extensions alone, as when a
// section is entered; 0 or more clears them.
void TGestionSessionsUtilisateurs::ChangerSessionCourante(const IPtr<ISessionUtilisateur>& ASession, int32_t ANiveau)
{
  IPtr<ISessionUtilisateur> LPrecedente = FAccesseur->GetSessionCourante();
  FAccesseur->SetSessionCourante(ASession);
  if (FTraceur)
    FTraceur->TracerChangementSessionCourante(LPrecedente, ASession, ANiveau);
  // The close has to come after SetSessionCourante, otherwise FermerSession would find the session
  // still current and postpone it again. The field is emptied beforehand because FermerSession may
  // need to fill it anew.
  if (IPtr<ISessionUtilisateur> LDifferee = std::move(FSessionFermetureDifferee))
    FermerSession(LDifferee, false);  // current again: postponed again
  if (auto LAbonnes = Abonnes())
    LAbonnes->ChangementSessionCourante(ASession, ANiveau);
  if (ANiveau >= 0 && LPrecedente)
    LPrecedente->ViderExtensionsTemporaires();
}

TypeContexteSessionCourante TGestionSessionsUtilisateurs::GetContexteSessionCourante()
{
  TypeContexteSessionCourante LContexte;
  if (IPtr<ISessionUtilisateur> LSession = FAccesseur->GetSessionCourante()) {
    LContexte.IdSession = LSession->GetIdSession();
    LContexte.NiveauImpersonnalisation = LSession->NombreSessionsEmpilees();
  }
  return LContexte;
}

// The context holds an identifier, not the session itself, so one closed in the meantime is not
// found and no session is current afterwards. Trouver is used because the saved identifier may be
// the null one of the application session.
void TGestionSessionsUtilisateurs::RestaurerContexteSessionCourante(const TypeContexteSessionCourante& AContexte)
{
  ChangerSessionCourante(Trouver(AContexte.IdSession), AContexte.NiveauImpersonnalisation);
}

// Runs the code that follows as the application. The previous session is stacked on the
// application session, from which SortirSectionImpersonnalisation takes it back, so sections must
// be left in the reverse order of entry.
void TGestionSessionsUtilisateurs::EntrerSectionImpersonnalisationEnTantQueApp(TypeContexteImpersonnalisation& AContexte)
{
  IPtr<ISessionUtilisateur> LAncienne = FAccesseur->GetSessionCourante();
  IPtr<ISessionUtilisateur> LApplicative = Trouver(TGUID{});
  if (!LApplicative)
    throw Exception(GestionSessionsUtilisateurs_RS_SessionApplicativeInvalide.Texte());
  // The depth is saved before stacking. From a user session with nothing stacked, 0 is saved and
  // the depth becomes 1; a nested entry saves 1 and stacks the application session on itself. The
  // exits then restore with levels 1 and 0.
  AContexte.NiveauImpersonnalisation = LApplicative->NombreSessionsEmpilees();
  ChangerSessionCourante(LApplicative, -1);
  LApplicative->EmpilerSession(LAncienne);
}

void TGestionSessionsUtilisateurs::EntrerSectionImpersonnalisationEnTantQueClientLocale(TypeContexteImpersonnalisation& AContexte,
                                                                                        bool ATolererAbsenceSession)
{
  // Without a local client, a tolerant caller stays under its present session, and the marker
  // makes the exit do nothing. An intolerant caller gets the error that GetSession raises for a
  // null identifier.
  if (ATolererAbsenceSession && FIdSessionClientLocale.EstNul()) {
    AContexte.NiveauImpersonnalisation = NiveauImpersonnalisationAucun;
    return;
  }
  IPtr<ISessionUtilisateur> LAncienne = FAccesseur->GetSessionCourante();
  IPtr<ISessionUtilisateur> LLocale = GetSession(FIdSessionClientLocale);
  // The designated local client is gone: running as no one would pass for running as it.
  if (!LLocale)
    throw Exception(GestionSessionsUtilisateurs_RS_SessionUtilisateurInvalide_S, {FIdSessionClientLocale.Texte()});
  AContexte.NiveauImpersonnalisation = NiveauImpersonnalisationAucun;
  // Already running as the local client: nothing is stacked, and the marker set just above keeps
  // the exit from taking off a session that belongs to an outer section.
  if (LLocale == LAncienne)
    return;
  AContexte.NiveauImpersonnalisation = LLocale->NombreSessionsEmpilees();
  ChangerSessionCourante(LLocale, -1);
  LLocale->EmpilerSession(LAncienne);
}

void TGestionSessionsUtilisateurs::SortirSectionImpersonnalisation(const TypeContexteImpersonnalisation& AContexte)
{
  if (AContexte.NiveauImpersonnalisation == NiveauImpersonnalisationAucun)
    return;
  IPtr<ISessionUtilisateur> LCourante = FAccesseur->GetSessionCourante();
  if (!LCourante)
    return;
  // The session to return to comes from the stack of the current session, so the session entered
  // must be current again when the section is left. With nothing stacked, the current session
  // stays.
  if (IPtr<ISessionUtilisateur> LPrecedente = LCourante->DepilerSession())
    ChangerSessionCourante(LPrecedente, AContexte.NiveauImpersonnalisation);
}

// A switch with no way back: nothing is stacked and no context is filled, so no exit is to be
// called for it.
void TGestionSessionsUtilisateurs::BasculerSurLaSessionApplicative()
{
  IPtr<ISessionUtilisateur> LApplicative = Trouver(TGUID{});
  if (!LApplicative)
    throw Exception(GestionSessionsUtilisateurs_RS_SessionApplicativeInvalide.Texte());
  ChangerSessionCourante(LApplicative, -1);
}

// ---------------------------------------------------------------------------------------------
// Listings and counts

bool TGestionSessionsUtilisateurs::EstClientDistant(const IPtr<ISessionUtilisateur>& ASession)
{
  // An executable client that is attached to an interlocutor and is not the designated local one.
  // GetJeton is null for sessions made without an interlocutor, such as copies.
  return ASession->GetGenreSession() == gsClientExecutable && !ASession->GetJeton().EstNul() &&
    ASession->GetIdSession() != FIdSessionClientLocale;
}

bool TGestionSessionsUtilisateurs::EstClientHttpCompte(const IPtr<ISessionUtilisateur>& ASession)
{
  return ASession->GetGenreSession() == gsClientHttp && ASession->GetIdentification().Option2 == 4 &&
    ASession->GetIdSession() != FIdSessionClientLocale;
}

namespace
{
// Reads the information extension of the type asked for, or gives null when the session has none
// of that type. Callers must test the result.
template <class I>
IPtr<I> InformationsDe(const IPtr<ISessionUtilisateur>& ASession)
{
  IPtr<IInterface> LInfos;
  IPtr<I> LResultat;
  if (ASession->GetExtensionsPermanentes().TryGetNonType(I::IID, LInfos))
    Supports(LInfos, LResultat);
  return LResultat;
}

// Points at the counter of one kind of application inside ADecompte, so the caller can increment
// it in place. Null means that the kind is not counted. The pointer is good for as long as
// ADecompte is.
int32_t* CompteurDe(TypeDecompteClients& ADecompte, TypeGenreApplicationVarne AGenre)
{
  switch (AGenre) {
    case GAI_Client: return &ADecompte.Client;
    case GAI_ServeurHttp: return &ADecompte.ServeurHttp;
    case GAI_ServiceWeb: return &ADecompte.ServiceWeb;
    case GAI_ClientEchangeData: return &ADecompte.ClientEchangeData;
    case GAI_Relais: return &ADecompte.Relais;
    case GAI_ServeurDonnees: return &ADecompte.ServeurDonnees;
    default: return nullptr;
  }
}
}  // namespace

// Returns the first match in list order, or null. A thawed session is appended again, so it comes
// after those that stayed open.
IPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::ChercherSession(TypeGenreSession AGenre, TypeProduitVarneth AGenreProduit,
                                                                        TypeGenreApplicationVarne AGenreApplication, uint8_t AGenreIndividu,
                                                                        int32_t AIdentUtilisateur)
{
  for (const auto& LSession : FSessions) {
    if (LSession->GetGenreSession() != AGenre)
      continue;
    TQui* LQui = LSession->GetQui();
    // The user is identified by kind and Ident together: the same Ident under another kind is
    // another user.
    if (!LQui || LQui->GetGenre() != AGenreIndividu || LQui->GetIdent() != AIdentUtilisateur)
      continue;
    bool LTrouve = false;
    switch (AGenre) {
      case gsApplicative:
        if (auto LInfos = InformationsDe<IInformationsSessionApplicative>(LSession))
          LTrouve = LInfos->GetProduit() == AGenreProduit && LInfos->GetGenreApplication() == AGenreApplication;
        break;
      case gsClientExecutable:
        if (auto LInfos = InformationsDe<IInformationsSessionClientExecutable>(LSession))
          LTrouve = LInfos->GetProduit() == AGenreProduit && LInfos->GetGenreApplication() == AGenreApplication;
        break;
      // For an HTTP client the user is enough; the product and application asked for play no part.
      case gsClientHttp: LTrouve = true; break;
      case gsApiRest:
        if (auto LInfos = InformationsDe<IInformationsSessionApi>(LSession))
          LTrouve = LInfos->GetNumeroSession() == static_cast<int32_t>(AGenreProduit);
        break;
    }
    if (LTrouve)
      return LSession;
  }
  return nullptr;
}

TypeDecompteClients TGestionSessionsUtilisateurs::CompterSessionsClients()
{
  TypeDecompteClients LDecompte;
  for (const auto& LSession : FSessions) {
    if (!EstClientDistant(LSession))
      continue;
    // A remote client whose information is not there yet is skipped, as its kind of application
    // cannot be told.
    auto LInfos = InformationsDe<IInformationsSessionClientExecutable>(LSession);
    if (!LInfos)
      continue;
    if (int32_t* LCompteur = CompteurDe(LDecompte, LInfos->GetGenreApplication()))
      ++*LCompteur;
  }
  return LDecompte;
}

std::vector<IPtr<ISessionUtilisateur>> TGestionSessionsUtilisateurs::GetSessions(const TypeGenresSession& AGenres)
{
  std::vector<IPtr<ISessionUtilisateur>> LResultat;
  LResultat.reserve(FSessions.size());
  for (const auto& LSession : FSessions)
    if (AGenres.Contient(LSession->GetGenreSession()))
      LResultat.push_back(LSession);
  return LResultat;
}

// Builds one display row for each session that passes the filters. The two branches test different
// kinds of session, so a session gives at most one row.
std::vector<TypeAffichageSession> TGestionSessionsUtilisateurs::GetAffichageSessions(const TypeFiltresAffSession& AFiltres)
{
  std::vector<TypeAffichageSession> LLignes;
  LLignes.reserve(FSessions.size());
  auto LigneCommune = [](const IPtr<ISessionUtilisateur>& ASession) {
    TypeAffichageSession LLigne;
    TQui* LQui = ASession->GetQui();
    LLigne.IdSession = ASession->GetIdSession();
    LLigne.IdInterlocuteur = ASession->GetJeton();
    LLigne.IdentUtilisateur = static_cast<uint32_t>(LQui->GetIdent());
    LLigne.HeureCreation = ASession->GetDateDerniereActivite();
    // Option1 of the identification holds the connection status, converted here to its
    // enumeration.
    LLigne.Statut = static_cast<TypeStatutConnexion>(ASession->GetIdentification().Option1);
    LLigne.GetGenreIndividuGUC = LQui->GetGenre();
    LLigne.StrIdentite = LQui->GetLibelle(3);
    return LLigne;
  };
  for (const auto& LSession : FSessions) {
    if (AFiltres.Contient(FAS_ClientExecutable) && EstClientDistant(LSession)) {
      auto LInfos = InformationsDe<IInformationsSessionClientExecutable>(LSession);
      if (!LInfos)
        continue;
      switch (LInfos->GetGenreApplication()) {
        case GAI_Client:
        case GAI_ServeurDonnees:
        case GAI_Relais:
        case GAI_ServeurHttp:
        case GAI_ServiceWeb:
        case GAI_ClientEchangeData: break;
        // This continue belongs to the loop over the sessions, not to the switch: a client of
        // another kind gets no row at all.
        default: continue;
      }
      TypeAffichageSession LLigne = LigneCommune(LSession);
      // GetAvecIdentifiant gives back the direct-connection flag received by
      // OuvrirSessionClientExecutable, and GetIdentifiant the gateway identifier that came with
      // it.
      LLigne.ConnexionDirecte = LInfos->GetAvecIdentifiant();
      LLigne.IdentifiantPasserelle = LInfos->GetIdentifiant();
      LLigne.NomPoste = LInfos->GetPoste();
      LLigne.GenreProduit = LInfos->GetProduit();
      LLigne.GenreApplication = LInfos->GetGenreApplication();
      LLigne.StrVersion = FInformationApplication->LibelleVersionProduit(LInfos->GetVersion(), 4, olvNomComplet, LInfos->GetProduit(),
                                                                         LInfos->GetGenreApplication());
      LLignes.push_back(std::move(LLigne));
    } else if (AFiltres.Contient(FAS_ClientHttp) && EstClientHttpCompte(LSession)) {
      TypeAffichageSession LLigne = LigneCommune(LSession);
      if (auto LInfos = InformationsDe<IInformationsSessionClientHttp>(LSession))
        LLigne.NomEspace = LInfos->GetIdentifiantClient();
      LLignes.push_back(std::move(LLigne));
    }
  }
  return LLignes;
}

// Groups the client sessions by product and space, in the order in which each group is first met.
// Executable clients are grouped by their login mode, HTTP clients by their space.
std::vector<TypeDecompteSurveillanceSessions> TGestionSessionsUtilisateurs::GetDecompteSurveillanceSessions()
{
  std::vector<TypeDecompteSurveillanceSessions> LDecomptes;
  std::unordered_map<std::string, size_t> LParCle;
  for (const auto& LSession : FSessions) {
    TypeDecompteSurveillanceSessions LDecompte;
    if (EstClientDistant(LSession)) {
      auto LInfos = InformationsDe<IInformationsSessionClientExecutable>(LSession);
      if (!LInfos || LInfos->GetGenreApplication() != GAI_Client)
        continue;
      LDecompte.Produit = CodeProduit(LInfos->GetProduit());
      // The login mode was stored as a plain byte when the session was opened, hence the
      // conversion back before its label is read.
      LDecompte.Espace = LibelleModeDeLogin(static_cast<TypeModeDeLogin>(LInfos->GetValeur()));
      LDecompte.ClientLourd = true;
    } else if (EstClientHttpCompte(LSession)) {
      // An HTTP session records no product of its own, so it counts under the product of this
      // application.
      LDecompte.Produit = CodeProduit(FInformationApplication->GetProduit());
      if (auto LInfos = InformationsDe<IInformationsSessionClientHttp>(LSession))
        LDecompte.Espace = LInfos->GetIdentifiantClient();
      LDecompte.ClientLourd = false;
    } else
      continue;
    std::string LCle = LDecompte.Produit + LDecompte.Espace;
    // The map keeps the index the row is about to take, not its address, because push_back may
    // move the rows. Three sessions with one key: the first adds row 0 with Nombre 1, the next two
    // find index 0 and bring it to 3.
    auto [LIt, LNouveau] = LParCle.emplace(LCle, LDecomptes.size());
    if (LNouveau) {
      LDecompte.Nombre = 1;
      LDecomptes.push_back(std::move(LDecompte));
    } else
      ++LDecomptes[LIt->second].Nombre;
  }
  return LDecomptes;
}
