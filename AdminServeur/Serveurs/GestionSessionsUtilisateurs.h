/*
 * Keeps user sessions in two stores with different keys: FSessions holds the live ones, looked up
 * by session id, and FSessionsGelees the closed ones a client may still reclaim, looked up by
 * token digest. The current session is in neither: it sits behind FAccesseur, which callers can
 * also obtain and so may change outside the manager. Instantiators and fillers supply what a
 * session needs, so they are registered before the first one is opened. A timer task and two
 * subscribers reach the manager through raw pointers, so it has to release or detach them before
 * it goes.
 */
#pragma once
// The user sessions of one end of the conversation with a product server: every managed server
// owns one manager. It opens sessions of the four kinds, keeps them by id, closes them, keeps
// closed client sessions frozen (under a digest of their reconnection token) for a reconnecting
// client when a freezing delay is set, purges old frozen ones every 30 s, changes the current
// session, and tells the subscribers of its session-change notifier about all of it.
//
//   IPtr<TGestionSessionsUtilisateurs> LGestion(Creer<TGestionSessionsUtilisateurs>(LInfoApplication,
//       IPtr<IAccesseurLectureEcritureSessionCourante>(Creer<TGestionSessionCourante>(nullptr)),
//       IPtr<INotifieurChangementSession>(Creer<TNotifieurChangementSession>()),
//       IPtr<INotifieurEventImpactantSession>(Creer<TNotifieurEventImpactantSession>()), 0, nullptr, ""));
//   InscrireQuiEtRemplisseursAdminServeur(*LGestion);
//   ...
//   LGestion->Finaliser();
//   LGestion->Vider();

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_GestionSessionsUtilisateurs.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/TachesPlanifiees.h"

// The names ending in _S take exactly one %s and the others none, so a text and the arguments
// given with it have to change together.
VN_RESOURCESTRING(GestionSessionsUtilisateurs_RS_AucunQui, "Aucun Qui trouvé pour cette session !");
VN_RESOURCESTRING(GestionSessionsUtilisateurs_RS_SessionApplicativeUsurpee, "Erreur interne ! Session applicative usurpée ?");
VN_RESOURCESTRING(GestionSessionsUtilisateurs_RS_SessionUtilisateurInvalide_S, "Erreur. Session utilisateur %s invalide");
VN_RESOURCESTRING(GestionSessionsUtilisateurs_RS_SessionApplicativeInvalide, "Erreur. Session applicative invalide");
VN_RESOURCESTRING(GestionSessionsUtilisateurs_RS_MotifCreation_S,
                  "pour TGestionSessionsUtilisateurs (suite à une création de la session %s)");
VN_RESOURCESTRING(GestionSessionsUtilisateurs_RS_MotifFermeture_S,
                  "pour TGestionSessionsUtilisateurs suite à la fermeture de la session %s");
VN_RESOURCESTRING(GestionSessionsUtilisateurs_RS_MotifPartage_S, "pour TGestionSessionsUtilisateurs (suite au partage du jeton %s)");
VN_RESOURCESTRING(GestionSessionsUtilisateurs_RS_MotifDegel, "Dégel de la session");

// The key under which a closed session waits for its client: SHA-256 of the SHA-256 of the
// token's braced text. A client proves the token with the inner digest, never the token itself.
std::vector<uint8_t> CleGelSession(const TGUID& AJetonReconnexion);
// What is hashed is the braced text of the GUID, not its 16 raw bytes. Both ends must therefore
// spell that text identically, letter case included, or the digests differ and the frozen session
// is not found.
std::vector<uint8_t> EmpreinteJetonReconnexion(const TGUID& AJetonReconnexion);

// The console's who-instantiators and fillers, in the order that decides which one wins.
void InscrireQuiEtRemplisseursAdminServeur(IGestionSessionsUtilisateurs& AGestion);

// The tracer of the last manager given a folder of traces serves the whole process, past that
// manager's life, until the servers' modules shut down, which withdraw it here.
void RetirerTraceurSessions();

// Declared ahead for TAbonneEventImpactantSession, which keeps a pointer to the concrete class;
// the other two helpers need only the interface.
class TGestionSessionsUtilisateurs;

// Timer side of the freezing: it knows the manager by its interface alone, where
// PurgerSessionsGelees is the call that drops frozen sessions. A counted reference here would form
// a cycle with the owner and keep both alive.
class TTacheAutoPurgeVieillesSessionsGelees : public TTachePlanifiee
{
  VN_CLASSE(TTacheAutoPurgeVieillesSessionsGelees, TTachePlanifiee)
public:
  explicit TTacheAutoPurgeVieillesSessionsGelees(IGestionSessionsUtilisateurs* AGestion);

protected:
  void Executer() override;

private:
  IGestionSessionsUtilisateurs* FGestion;  // weak: the manager owns the task
};

// An object of its own, so that a reference taken by whoever notifies it counts on this small
// subscriber and not on the manager. The price is that FGestion dangles if the manager goes
// without unsubscribing it.
class TAbonneDeconnexions : public TObjetInterfacable, public IAbonneDeconnexions
{
  VN_CLASSE(TAbonneDeconnexions, TObjetInterfacable, IAbonneDeconnexions)
public:
  explicit TAbonneDeconnexions(IGestionSessionsUtilisateurs* AGestion) : FGestion(AGestion) {}
  // The id and the interlocutor arrive as the same pair that FermerSessionsInterlocuteur takes.
  void SurSuppressionIdentifiantImageClient(const TGUID& AIdInterlocuteur, const IPtr<IInterlocuteur>& AInterlocuteur) override;

private:
  IGestionSessionsUtilisateurs* FGestion;  // weak: unsubscribed when the manager goes
};

// Holds the concrete manager rather than its interface, because the impersonation calls it
// forwards are public members of TGestionSessionsUtilisateurs and not overrides of
// IGestionSessionsUtilisateurs.
class TAbonneEventImpactantSession : public TObjetInterfacable, public INotifImpactSessionsUtilisateur
{
  VN_CLASSE(TAbonneEventImpactantSession, TObjetInterfacable, INotifImpactSessionsUtilisateur)
public:
  explicit TAbonneEventImpactantSession(TGestionSessionsUtilisateurs* AGestion) : FGestion(AGestion) {}
  void SurEvenementImpactantSessions(TypeEventImpactantSession AEvenement) override;
  void EntrerSectionImpersonnalisationEnTantQueApp(TypeContexteImpersonnalisation& AContexte) override;
  void EntrerSectionImpersonnalisationEnTantQueClientLocale(TypeContexteImpersonnalisation& AContexte,
                                                            bool ATolererAbsenceSession) override;
  void SortirSectionImpersonnalisation(const TypeContexteImpersonnalisation& AContexte) override;
  void BasculerSurLaSessionApplicative() override;

private:
  TGestionSessionsUtilisateurs* FGestion;  // weak: unsubscribed when the manager goes
};

// Sessions are held by counted pointers that are also handed out. A session removed from both
// stores therefore lives on while a caller keeps the pointer it got from an opening or a lookup,
// so holding a session does not prove that it is still open.
class TGestionSessionsUtilisateurs : public TObjetInterfacable, public IGestionSessionsUtilisateurs
{
  VN_CLASSE(TGestionSessionsUtilisateurs, TObjetInterfacable, IGestionSessionsUtilisateurs)
public:
  // ADelaiGelMs 0: closed sessions are dropped and nothing is purged. ADossierTraces empty: no
  // session journal; else the common option TracesSessionsUtilisateurs switches it on.
  TGestionSessionsUtilisateurs(const IPtr<IInformationApplication>& AInformationApplication,
                               const IPtr<IAccesseurLectureEcritureSessionCourante>& AAccesseurSessionCourante,
                               const IPtr<INotifieurChangementSession>& ANotifieurChangementSession,
                               const IPtr<INotifieurEventImpactantSession>& ANotifieurEventImpactantSession, int64_t ADelaiGelMs,
                               const IPtr<IGestionDeconnexions>& AGestionDeconnexions, const std::string& ADossierTraces);
  // The purge task is a raw pointer that no member destructor frees, and the task and both
  // subscribers point back here without a reference. All three have to be out of reach before the
  // members go.
  ~TGestionSessionsUtilisateurs() override;

  // Hands out the manager's own accessor, not a copy: a session set through it becomes the current
  // one for the manager too.
  IPtr<IAccesseurLectureEcritureSessionCourante> GetAccesseurSessionCourante() override { return FAccesseur; }
  IPtr<IAccesseurLectureEcritureSessionCourante> CreerAccesseurSessionApplicative(int32_t ANumero) override;
  // Forwarded as is, and the manager keeps no count of its own. Whether nested pairs of Interdire
  // and Autoriser add up depends on the accessor alone.
  void InterdireAccesSessionCourante() override { FAccesseur->Interdire(); }
  void AutoriserAccesSessionCourante() override { FAccesseur->Autoriser(); }
  IPtr<ISessionUtilisateur> InstallerCopieSession(const IPtr<IAccesseurLectureEcritureSessionCourante>& AAccesseur,
                                                  const IPtr<ISessionUtilisateur>& AModele, int32_t ANumero, int32_t AValeur) override;
  TGUID GetIdSessionCourante() override;
  // The accessor is a parameter, so this can serve one other than FAccesseur, such as one obtained
  // from CreerAccesseurSessionApplicative.
  void AffecterSessionAccesseur(const IPtr<IAccesseurLectureEcritureSessionCourante>& AAccesseur,
                                const IPtr<ISessionUtilisateur>& ASession) override;
  IPtr<ISessionUtilisateur> GetSession(const TGUID& AIdSession) override;
  // Frozen sessions are filed by token digest and not by id, so including them means walking the
  // whole map instead of a keyed lookup.
  bool SessionExiste(const TGUID& AIdSession, bool AInclureGelees) override;
  // The order of the calls matters, since it decides which instantiator wins; a more specific one
  // and a general one cannot be swapped freely.
  void AjouterInstanciateurQui(const IPtr<IInstanciateurQui>& AInstanciateur) override;
  void AjouterRemplisseurSession(const IPtr<IRemplisseurSessionUtilisateur>& ARemplisseur) override;
  void Vider() override;
  IPtr<ISessionUtilisateur> CreerSessionApplicative() override;
  // AIdSession, AJetonReconnexion and AIdInterlocuteur are three neighbours of the same type, so
  // the compiler accepts them in the wrong order. Swapping the first two would file the session
  // under its token and freeze it under its id.
  IPtr<ISessionUtilisateur> OuvrirSessionClientExecutable(TypeProduitVarneth AGenreProduit, TypeGenreApplicationVarne AGenreApplication,
                                                          const TypeVersion& AVersion, const std::string& ANomPoste, bool AConnexionDirecte,
                                                          const TGUID& AIdentifiantPasserelle, bool ASessionClientLocale,
                                                          const TGUID& AIdSession, const TGUID& AJetonReconnexion,
                                                          const TGUID& AIdInterlocuteur, int64_t AIdImageClient,
                                                          const TypeIdentificationUtilisateurSession& AIdentification,
                                                          TypeModeDeLogin AModeDeLogin, bool ARendreCourante,
                                                          int32_t AValeurAssociee) override;
  // Unlike the executable client's opening, this one takes no reconnection token, the value from
  // which a freezing key is derived.
  IPtr<ISessionUtilisateur> OuvrirSessionClientHttp(const TGUID& AIdSession, const TGUID& AIdInterlocuteur, int64_t AIdImageClient,
                                                    const TypeIdentificationUtilisateurSession& AIdentification, bool ARendreCourante,
                                                    const std::string& AEspace) override;
  // Takes no interlocutor id, so its counterpart FermerSessionApi goes by session id instead of by
  // interlocutor.
  IPtr<ISessionUtilisateur> OuvrirSessionApi(const TGUID& AIdSession, uint8_t ARestreint, int32_t AIdent,
                                             const TypeEnsemble<std::string>& ADroits) override;
  IPtr<ISessionUtilisateur> DupliquerSession(const IPtr<ISessionUtilisateur>& AModele) override;
  IPtr<ISessionUtilisateur> DupliquerSessionCourante() override;
  void FermerSessionClientCourante() override;
  // Returns ids rather than sessions, so the result stays usable in a reply without keeping the
  // closed sessions alive.
  std::vector<TGUID> FermerSessionsInterlocuteurAvecActions(const TGUID& AIdInterlocuteur, const IPtr<IInterlocuteur>& AInterlocuteur,
                                                            const std::vector<IPtr<IActionSurSession>>& AActions, bool AForcer) override;
  void FermerSessionsClientHttp() override;
  void FermerSessionsInterlocuteur(const TGUID& AIdInterlocuteur, const IPtr<IInterlocuteur>& AInterlocuteur) override;
  void FermerSessionApi(const TGUID& AIdSession) override;
  IPtr<ISessionUtilisateur> ActiverSession(const TGUID& AIdSession, bool AExiger) override;
  void ChangerSessionCourante(const IPtr<ISessionUtilisateur>& ASession, int32_t ANiveau) override;
  // The three ids share one type: the interlocutor being left comes first, then the new one, and
  // the session id stands last, after the image id.
  void TransfererSessionInterlocuteur(const TGUID& AIdInterlocuteurActuel, const TGUID& ANouvelIdInterlocuteur, int64_t AIdImageClient,
                                      const TGUID& AIdSession) override;
  // Snapshot to hand back to RestaurerContexteSessionCourante once a temporary change of the
  // current session is over.
  TypeContexteSessionCourante GetContexteSessionCourante() override;
  void RestaurerContexteSessionCourante(const TypeContexteSessionCourante& AContexte) override;
  void SignalerChargementBase() override;
  void PurgerSessionsGelees(bool AUniquementAnciennes) override;
  void Finaliser() override;
  IPtr<ISessionUtilisateur> ChercherSession(TypeGenreSession AGenre, TypeProduitVarneth AGenreProduit,
                                            TypeGenreApplicationVarne AGenreApplication, uint8_t AGenreIndividu,
                                            int32_t AIdentUtilisateur) override;
  TypeDecompteClients CompterSessionsClients() override;
  // The vector is the caller's own, so sessions may be closed while walking it; the counted
  // pointers keep each entry valid meanwhile.
  std::vector<IPtr<ISessionUtilisateur>> GetSessions(const TypeGenresSession& AGenres) override;
  std::vector<TypeAffichageSession> GetAffichageSessions(const TypeFiltresAffSession& AFiltres) override;
  std::vector<TypeDecompteSurveillanceSessions> GetDecompteSurveillanceSessions() override;
  void LibererSessions() override;
  // Expects digest bytes, whereas DegelerSession takes the token itself; the types differ, so the
  // two cannot be mixed up unnoticed.
  IPtr<ISessionUtilisateur> GetSessionGeleeParJeton(const std::vector<uint8_t>& AJetonOffusque) override;
  // The session comes back with a new token, ANouveauJeton. As the freezing key derives from the
  // token, a later freezing files it under another key.
  IPtr<ISessionUtilisateur> DegelerSession(const TGUID& AJetonReconnexion, const TGUID& AIdInterlocuteur, int64_t AIdImageClient,
                                           const TGUID& ANouveauJeton,
                                           const TypeIdentificationUtilisateurSession& AIdentification) override;

  // What the manager answers to the events that impact sessions (its subscriber forwards them).
  void EntrerSectionImpersonnalisationEnTantQueApp(TypeContexteImpersonnalisation& AContexte);
  // Only this variant has a flag for a missing session, because there may be no local client
  // session: FIdSessionClientLocale starts out as the empty id.
  void EntrerSectionImpersonnalisationEnTantQueClientLocale(TypeContexteImpersonnalisation& AContexte, bool ATolererAbsenceSession);
  // The context is filled by the matching Entrer call and only read here. Each section needs its
  // own, and nested sections are left in reverse order.
  void SortirSectionImpersonnalisation(const TypeContexteImpersonnalisation& AContexte);
  void BasculerSurLaSessionApplicative();

  // Counts every entry of FSessions whatever its kind, frozen sessions excluded;
  // CompterSessionsClients is the call for clients alone.
  int32_t NombreSessionsOuvertes() const { return static_cast<int32_t>(FSessions.size()); }
  int32_t NombreSessionsGelees() const { return static_cast<int32_t>(FSessionsGelees.size()); }
  TGUID GetIdSessionClientLocale() const { return FIdSessionClientLocale; }
  // Nil without a freezing delay.
  TTacheAutoPurgeVieillesSessionsGelees* GetTachePurge() const { return FTachePurge; }

private:
  // AObjetsAssocies is taken by value, so the list can be extended or moved into the session
  // without touching the caller's.
  IPtr<ISessionUtilisateur> CreerSession(TypeGenreSession AGenre, const TGUID& AIdSession, const TGUID& AJetonReconnexion,
                                         const TGUID& AIdInterlocuteur, const IPtr<IInterface>& AAnnexe,
                                         const TypeIdentificationUtilisateurSession& AIdentification,
                                         std::vector<IPtr<IInterface>> AObjetsAssocies, int32_t AValeurAssociee,
                                         TypeDrapeauxSession ADrapeaux);
  IPtr<ISessionUtilisateur> CreerSessionApplicativeNonEnregistree(int32_t AValeurAssociee);
  IPtr<ISessionUtilisateur> CreerSessionClient(TypeGenreSession AGenre, bool ASessionClientLocale, const TGUID& AIdSession,
                                               const TGUID& AJetonReconnexion, const TGUID& AIdInterlocuteur, int64_t AIdImageClient,
                                               const TypeIdentificationUtilisateurSession& AIdentification, bool ARendreCourante,
                                               int32_t AValeurAssociee, TypeDrapeauxSession ADrapeaux);
  // Entry into FSessions: a session that has not been added there is missing from the open count
  // and from whatever walks that vector.
  void EnregistrerSession(const IPtr<ISessionUtilisateur>& ASession);
  void FermerSession(const IPtr<ISessionUtilisateur>& ASession, bool AForcer);
  void FermerSessionAvecCompteRendu(const IPtr<ISessionUtilisateur>& ASession, bool AForcer, const TGUID& AIdInterlocuteur,
                                    const IPtr<IInterlocuteur>& AInterlocuteur);
  // Any live session, the application's (empty id) included.
  IPtr<ISessionUtilisateur> Trouver(const TGUID& AIdSession) const;
  // Erasing from a vector invalidates iterators at and after the removed entry, so a bulk closing
  // must not remove sessions from FSessions while iterating over it directly.
  void Retirer(const TGUID& AIdSession);
  bool EstClientDistant(const IPtr<ISessionUtilisateur>& ASession);
  bool EstClientHttpCompte(const IPtr<ISessionUtilisateur>& ASession);
  IPtr<INotifSession> Abonnes();
  void LibererTachePurge();

  IPtr<IInformationApplication> FInformationApplication;
  IPtr<IAccesseurLectureEcritureSessionCourante> FAccesseur;
  IPtr<INotifieurChangementSession> FNotifieurChangementSession;
  IPtr<INotifieurEventImpactantSession> FNotifieurEventImpactantSession;
  IPtr<IGestionDeconnexions> FGestionDeconnexions;
  // A vector, because registration order carries meaning and a sorted container would lose it.
  std::vector<IPtr<IInstanciateurQui>> FInstanciateurs;
  std::vector<IPtr<IRemplisseurSessionUtilisateur>> FRemplisseurs;
  // In the order they were registered: listings and bulk closings walk them in that order.
  std::vector<IPtr<ISessionUtilisateur>> FSessions;
  // One entry per key, so two sessions with the same token cannot both be frozen. The map sorts by
  // digest and not by age, so finding the old ones takes a full walk.
  std::map<std::vector<uint8_t>, IPtr<ISessionUtilisateur>> FSessionsGelees;
  // Both subscribers are kept so that the very objects that were subscribed can be given back when
  // unsubscribing.
  IPtr<IInterface> FAbonneEventImpactantSession;
  IPtr<IInterface> FAbonneDeconnexions;
  TGUID FIdSessionClientLocale{};
  // A single slot: assigning another session releases the reference to the previous one.
  IPtr<ISessionUtilisateur> FSessionFermetureDifferee;
  std::string FNomCompletMachine;
  // Has no default value, unlike FTachePurge, so each constructor must set it.
  int64_t FDelaiGelMs;
  // Counted, so withdrawing the process-wide tracer does not destroy it under a manager that still
  // holds it.
  IPtr<ITraceurSessionsUtilisateurs> FTraceur;
  TTacheAutoPurgeVieillesSessionsGelees* FTachePurge = nullptr;  // owned
};
