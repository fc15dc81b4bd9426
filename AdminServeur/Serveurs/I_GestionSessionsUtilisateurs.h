#pragma once
// What the sessions manager of a managed server offers: the current session and its accessors,
// opening and closing sessions, freezing closed client sessions for a reconnection, purging
// them, and the listings that the connected-users display reads.
//
//   IPtr<IGestionSessionsUtilisateurs> LGestion = ...;   // the managed server's
//   IPtr<ISessionUtilisateur> LSession = LGestion->OuvrirSessionClientExecutable(LProduit, LGenre, LVersion,
//       "", true, TGUID{}, false, TGUID::Nouveau(), TGUID::Nouveau(), TGUID{}, 0,
//       TypeIdentificationUtilisateurSession(3, 0, 0, LIdent, 0), ML_ModeAdministratif, true, 0);
//   LGestion->FermerSessionClientCourante();

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_SessionUtilisateur.h"
#include "AdminServeur/Serveurs/NotificationsSessions.h"
#include "AdminServeur/Serveurs/Qui.h"
#include "AdminServeur/Serveurs/Types_SessionsUtilisateurs.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "CommunProduits/Serialisation/InvocateurMultiple.h"

struct IAccesseurIdSessionCourante : IInterface
{
  VN_IID(IAccesseurIdSessionCourante, "{0EE6CD42-D6DE-4AEA-AEA9-919C9EDEFAC8}");
  // Answers even while access to the session is forbidden.
  virtual TGUID GetIdSessionCourante() = 0;
};

struct IAccesseurLectureSessionCourante : IInterface
{
  VN_IID(IAccesseurLectureSessionCourante, "{7709DBD2-3D9A-46E2-AEDB-C080106D0DA7}");
  // Raises "Impossible d'utiliser cette session" while access is forbidden; nil when none.
  virtual IPtr<ISessionUtilisateur> GetSessionCourante() = 0;
};

struct IAccesseurLectureEcritureSessionCourante : IAccesseurLectureSessionCourante
{
  VN_IID(IAccesseurLectureEcritureSessionCourante, "{212ED293-A281-4E8F-B336-3F102D3BCBAE}");
  virtual void SetSessionCourante(const IPtr<ISessionUtilisateur>& ASession) = 0;
  virtual void Interdire() = 0;
  virtual void Autoriser() = 0;
};

// Keeps, for each client image, the reasons it is still referenced; whoever implements it tells
// its subscribers (IAbonneDeconnexions) when an image identifier goes away.
struct IGestionDeconnexions : IInterface
{
  VN_IID(IGestionDeconnexions, "{8F10641A-F5DF-46BA-BAC2-35453C1256CB}");
  virtual void AjouterReferenceImageClient(const TGUID& AIdInterlocuteur, int64_t AIdImageClient, const std::string& AMotif) = 0;
  virtual void RetirerReferenceImageClient(const TGUID& AIdInterlocuteur, const TGUID& AIdentifiant, const std::string& AMotif) = 0;
  // Multicast invoker of IAbonneDeconnexions.
  virtual IPtr<TObjInvocateurMultipleInterface> GetAbonnesDeconnexions() = 0;
};

struct INotifieurChangementSession : IInterface
{
  VN_IID(INotifieurChangementSession, "{7F00CF3C-C63D-4367-BB73-D198B3503666}");
  // Multicast invoker of INotifSession.
  virtual IPtr<TObjInvocateurMultipleInterface> GetInvocateur() = 0;
};

struct INotifieurEventImpactantSession : IInterface
{
  VN_IID(INotifieurEventImpactantSession, "{BD42DB71-76A4-49D6-A729-2EAE90E3CF8D}");
  // Multicast invoker of INotifImpactSessionsUtilisateur.
  virtual IPtr<TObjInvocateurMultipleInterface> GetInvocateur() = 0;
};

struct IGestionSessionsUtilisateurs : IInterface
{
  VN_IID(IGestionSessionsUtilisateurs, "{59D87A08-083F-4770-AC2B-2CB3ED9982C1}");
  virtual IPtr<IAccesseurLectureEcritureSessionCourante> GetAccesseurSessionCourante() = 0;
  // A private accessor holding a new, unregistered application session.
  virtual IPtr<IAccesseurLectureEcritureSessionCourante> CreerAccesseurSessionApplicative(int32_t ANumero) = 0;
  virtual void InterdireAccesSessionCourante() = 0;
  virtual void AutoriserAccesSessionCourante() = 0;
  // The accessor's session before the change; the accessor then holds a copy of AModele.
  virtual IPtr<ISessionUtilisateur> InstallerCopieSession(const IPtr<IAccesseurLectureEcritureSessionCourante>& AAccesseur,
                                                          const IPtr<ISessionUtilisateur>& AModele, int32_t ANumero, int32_t AValeur) = 0;
  virtual TGUID GetIdSessionCourante() = 0;
  virtual void AffecterSessionAccesseur(const IPtr<IAccesseurLectureEcritureSessionCourante>& AAccesseur,
                                        const IPtr<ISessionUtilisateur>& ASession) = 0;
  // Nil when no live session has the id; the application session's (empty) id raises.
  virtual IPtr<ISessionUtilisateur> GetSession(const TGUID& AIdSession) = 0;
  virtual bool SessionExiste(const TGUID& AIdSession, bool AInclureGelees) = 0;
  virtual void AjouterInstanciateurQui(const IPtr<IInstanciateurQui>& AInstanciateur) = 0;
  virtual void AjouterRemplisseurSession(const IPtr<IRemplisseurSessionUtilisateur>& ARemplisseur) = 0;
  // Forgets everything, telling no one.
  virtual void Vider() = 0;
  virtual IPtr<ISessionUtilisateur> CreerSessionApplicative() = 0;
  // A frozen session whose reconnection token is AJetonReconnexion comes back instead of a new one.
  virtual IPtr<ISessionUtilisateur>
  OuvrirSessionClientExecutable(TypeProduitVarneth AGenreProduit, TypeGenreApplicationVarne AGenreApplication, const TypeVersion& AVersion,
                                const std::string& ANomPoste, bool AConnexionDirecte, const TGUID& AIdentifiantPasserelle,
                                bool ASessionClientLocale, const TGUID& AIdSession, const TGUID& AJetonReconnexion,
                                const TGUID& AIdInterlocuteur, int64_t AIdImageClient,
                                const TypeIdentificationUtilisateurSession& AIdentification, TypeModeDeLogin AModeDeLogin,
                                bool ARendreCourante, int32_t AValeurAssociee) = 0;
  virtual IPtr<ISessionUtilisateur> OuvrirSessionClientHttp(const TGUID& AIdSession, const TGUID& AIdInterlocuteur, int64_t AIdImageClient,
                                                            const TypeIdentificationUtilisateurSession& AIdentification,
                                                            bool ARendreCourante, const std::string& AEspace) = 0;
  virtual IPtr<ISessionUtilisateur> OuvrirSessionApi(const TGUID& AIdSession, uint8_t ARestreint, int32_t AIdent,
                                                     const TypeEnsemble<std::string>& ADroits) = 0;
  // An unregistered copy: same kind, user, associated objects and description of its client.
  virtual IPtr<ISessionUtilisateur> DupliquerSession(const IPtr<ISessionUtilisateur>& AModele) = 0;
  virtual IPtr<ISessionUtilisateur> DupliquerSessionCourante() = 0;
  virtual void FermerSessionClientCourante() = 0;
  // The ids of the client sessions of that interlocutor, closed after the actions ran on each.
  virtual std::vector<TGUID> FermerSessionsInterlocuteurAvecActions(const TGUID& AIdInterlocuteur,
                                                                    const IPtr<IInterlocuteur>& AInterlocuteur,
                                                                    const std::vector<IPtr<IActionSurSession>>& AActions, bool AForcer) = 0;
  virtual void FermerSessionsClientHttp() = 0;
  virtual void FermerSessionsInterlocuteur(const TGUID& AIdInterlocuteur, const IPtr<IInterlocuteur>& AInterlocuteur) = 0;
  virtual void FermerSessionApi(const TGUID& AIdSession) = 0;
  // Makes the live session current; not found: raises with AExiger, else nil.
  virtual IPtr<ISessionUtilisateur> ActiverSession(const TGUID& AIdSession, bool AExiger) = 0;
  virtual void ChangerSessionCourante(const IPtr<ISessionUtilisateur>& ASession, int32_t ANiveau) = 0;
  virtual void TransfererSessionInterlocuteur(const TGUID& AIdInterlocuteurActuel, const TGUID& ANouvelIdInterlocuteur,
                                              int64_t AIdImageClient, const TGUID& AIdSession) = 0;
  virtual TypeContexteSessionCourante GetContexteSessionCourante() = 0;
  virtual void RestaurerContexteSessionCourante(const TypeContexteSessionCourante& AContexte) = 0;
  virtual void SignalerChargementBase() = 0;
  // AUniquementAnciennes: only those frozen for at least the freezing delay.
  virtual void PurgerSessionsGelees(bool AUniquementAnciennes) = 0;
  // Closes everything; the owner calls it before letting the manager go.
  virtual void Finaliser() = 0;
  virtual IPtr<ISessionUtilisateur> ChercherSession(TypeGenreSession AGenre, TypeProduitVarneth AGenreProduit,
                                                    TypeGenreApplicationVarne AGenreApplication, uint8_t AGenreIndividu,
                                                    int32_t AIdentUtilisateur) = 0;
  virtual TypeDecompteClients CompterSessionsClients() = 0;
  virtual std::vector<IPtr<ISessionUtilisateur>> GetSessions(const TypeGenresSession& AGenres) = 0;
  virtual std::vector<TypeAffichageSession> GetAffichageSessions(const TypeFiltresAffSession& AFiltres) = 0;
  virtual std::vector<TypeDecompteSurveillanceSessions> GetDecompteSurveillanceSessions() = 0;
  virtual void LibererSessions() = 0;
  // AJetonOffusque: the obfuscated SHA-256 of the token's braced text. The session stays frozen.
  virtual IPtr<ISessionUtilisateur> GetSessionGeleeParJeton(const std::vector<uint8_t>& AJetonOffusque) = 0;
  virtual IPtr<ISessionUtilisateur> DegelerSession(const TGUID& AJetonReconnexion, const TGUID& AIdInterlocuteur, int64_t AIdImageClient,
                                                   const TGUID& ANouveauJeton,
                                                   const TypeIdentificationUtilisateurSession& AIdentification) = 0;
};
