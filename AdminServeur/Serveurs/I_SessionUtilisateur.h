#pragma once
// What a user session offers its neighbours: the session interface, the fillers that add rights
// to it, the user-identification record it copies, and the process-wide tracer it reports to.
//
//   IPtr<ISessionUtilisateur> LSession = ...;
//   if (LSession->EstValide() && LSession->ConnaitExtension(IDroitAdministrationServeur::IID)) ...

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/DictionnaireExtensions.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Guid.h"
#include "Plateforme/Systeme/Interface.h"

class TQui;

VN_RESOURCESTRING(I_SessionUtilisateur_RS_DroitsInsuffisants, "Droits insuffisants");

VN_ENUMERATION(TypeGenreSession, gsApplicative, gsClientExecutable, gsClientHttp, gsApiRest);
using TypeGenresSession = TEnsemble<TypeGenreSession>;

// Raised where a session lacks the right an operation needs; it crosses process boundaries, so
// its class is declared at start-up.
class EExceptionDroitsInsuffisants : public EExceptionSerialisable
{
  VN_EXCEPTION_SERIALISABLE(EExceptionDroitsInsuffisants, EExceptionSerialisable)
};

// Bit 0 marks the applicative session: fillers leave it alone.
using TypeDrapeauxSession = uint8_t;
inline constexpr uint8_t DrapeauSessionApplicative = 0;

struct TypeIdentificationUtilisateurSession
{
  uint8_t Genre = 0;
  uint8_t Option1 = 0;
  uint8_t Restreint = 0;
  int32_t Ident = 0;
  uint8_t Option2 = 0;

  TypeIdentificationUtilisateurSession() = default;
  TypeIdentificationUtilisateurSession(uint8_t AGenre, uint8_t AOption1, uint8_t ARestreint, int32_t AIdent, uint8_t AOption2)
      : Genre(AGenre), Option1(AOption1), Restreint(ARestreint), Ident(AIdent), Option2(AOption2)
  {}
  friend bool operator==(const TypeIdentificationUtilisateurSession&, const TypeIdentificationUtilisateurSession&) = default;
};

// A session's extensions, which listings and close notifications walk.
class TDictExtensionsParcourable : public TDictionnaireExtensions
{
public:
  // The registered objects, each once even when registered under several GUIDs.
  std::vector<IPtr<IInterface>> Values() const;
};

struct IAbonneFermetureSession : IInterface
{
  VN_IID(IAbonneFermetureSession, "{709839F0-B72A-422A-8FB5-03C28C22B657}");
  virtual void SurFermetureSession() = 0;
};

struct IDroitAbonneChargementBase : IInterface
{
  VN_IID(IDroitAbonneChargementBase, "{6A32F0F6-81E5-4E69-90A1-BA22B518D103}");
  virtual void SurChargementBase() = 0;
};

struct ISessionUtilisateur : IInterface
{
  VN_IID(ISessionUtilisateur, "{435EF63C-5607-4459-8E52-2FA0C25F6C91}");
  virtual void PrevenirFermeture() = 0;
  virtual void Fermer() = 0;
  virtual void Revalider(const TGUID& AJetonReconnexion, const TGUID& AJeton,
                         const TypeIdentificationUtilisateurSession& AIdentification) = 0;
  virtual void AppliquerRemplisseursEnAttente() = 0;
  virtual TypeGenreSession GetGenreSession() = 0;
  virtual TGUID GetIdSession() = 0;
  virtual TGUID GetJeton() = 0;
  virtual void SetJeton(const TGUID& AJeton) = 0;
  virtual TDateTime GetDateDerniereActivite() = 0;
  virtual bool EstFermeeAvant(int64_t ATick) = 0;
  virtual int32_t GetValeurAssociee() = 0;
  virtual bool EstValide() = 0;
  virtual void Marquer() = 0;
  // Weak: the session owns its who.
  virtual TQui* GetQui() = 0;
  virtual TypeDrapeauxSession GetDrapeaux() = 0;
  virtual void AjouterDrapeau(uint8_t ANumero) = 0;
  virtual void AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AExtension) = 0;
  virtual void AjouterExtensionTemporaire(const TGUID& AGuid, const IPtr<IInterface>& AExtension) = 0;
  virtual void RetirerExtensionTemporaire(const TGUID& AGuid) = 0;
  virtual TDictExtensionsParcourable& GetExtensionsPermanentes() = 0;
  virtual TDictExtensionsParcourable& GetExtensionsTemporaires() = 0;
  virtual void ViderExtensionsTemporaires() = 0;
  virtual bool GetInformationsSession(TGUID& AGuid, IPtr<IInterface>& AInformations) = 0;
  virtual TypeIdentificationUtilisateurSession GetIdentification() = 0;
  virtual std::vector<IPtr<IInterface>> GetObjetsAssocies() = 0;
  virtual TGUID GetJetonReconnexion() = 0;
  virtual IPtr<ISessionUtilisateur> DepilerSession() = 0;
  virtual void EmpilerSession(const IPtr<ISessionUtilisateur>& ASession) = 0;
  virtual int32_t NombreSessionsEmpilees() = 0;
  virtual int64_t MarquerActivite() = 0;
  virtual bool ConnaitExtension(const TGUID& AGuid) = 0;
  [[nodiscard]] virtual bool TryGetExtension(const TGUID& AGuid, IPtr<IInterface>& AExtension) = 0;
};

// Work done on each session before a bulk closing closes it.
struct IActionSurSession : IInterface
{
  VN_IID(IActionSurSession, "{8ECE32AF-22B1-4A69-B3C9-4687745C6645}");
  virtual void AgirSurSession(const IPtr<ISessionUtilisateur>& ASession) = 0;
};

struct IRemplisseurSessionUtilisateur : IInterface
{
  VN_IID(IRemplisseurSessionUtilisateur, "{FB978C08-984B-40D0-9800-9D06A2F2F4EE}");
  virtual bool EstConcerne(const IPtr<ISessionUtilisateur>& ASession) = 0;
  // False: the session keeps the filler and asks again later.
  virtual bool PeutRemplir(const IPtr<ISessionUtilisateur>& ASession) = 0;
  virtual void Remplir(const IPtr<ISessionUtilisateur>& ASession) = 0;
};

struct ITraceurSessionsUtilisateurs : IInterface
{
  VN_IID(ITraceurSessionsUtilisateurs, "{FA6F8C2F-5FC8-449F-8308-87563947DF04}");
  virtual void TracerCreationSession(const IPtr<ISessionUtilisateur>& ASession) = 0;
  virtual void TracerAffectationSessionLocale(const TGUID& AIdSession) = 0;
  virtual void TracerRemplissage(const IPtr<ISessionUtilisateur>& ASession, TQui* AQui, int32_t ANbEnAttente) = 0;
  virtual void TracerSuiteRemplissage(const IPtr<ISessionUtilisateur>& ASession, TQui* AQui, int32_t ANbEnAttente) = 0;
  virtual void TracerNouvelleSession(const TGUID& AIdSession, int32_t ANbOuvertes, int32_t ANbGelees) = 0;
  virtual void TracerPurge(int32_t ANbOuvertes, int32_t ANbGelees) = 0;
  virtual void TracerSessionInvalidee(const TGUID& AIdSession) = 0;
  virtual void TracerRevalidation(const IPtr<ISessionUtilisateur>& ASession, bool AJetonChange) = 0;
  virtual void TracerDegel(const TGUID& AIdSession, int32_t ANbOuvertes, int32_t ANbGelees) = 0;
  virtual void TracerGel(const TGUID& AIdSession, int32_t ANbOuvertes, int32_t ANbGelees) = 0;
  virtual void TracerDesenregistrement(const TGUID& AIdSession, int32_t ANbOuvertes, int32_t ANbGelees) = 0;
  virtual void TracerSuppression(const TGUID& AIdSession) = 0;
  virtual void TracerChangementSessionCourante(const IPtr<ISessionUtilisateur>& AAncienne, const IPtr<ISessionUtilisateur>& ANouvelle,
                                               int32_t ANiveau) = 0;
  virtual void TracerSessionInvalide(const TGUID& AIdSession) = 0;
};

// The process-wide tracer, registered by the sessions manager given a folder of traces
// (TInscriptionService<ITraceurSessionsUtilisateurs>); nil while none is: sessions are not traced.
IPtr<ITraceurSessionsUtilisateurs> TraceurSessions();

// Exclusive mode: one client (or the server) holds the databases for itself. Whoever runs it
// registers IConsultationEtatModeExclusif in the process-wide extension registry.
enum TypeActionExclusive : uint8_t { AE_ChangementManuelMode, AE_ChangementConnexion };

using TypeIdSession = TGUID;

struct TypeInfosAncienVerrous
{
  TGUID IDSession{};
  TGUID IdInterlocuteur{};
  TypeProduitVarneth GenreProduit = PVN_NONASSIGNE;
  std::string VersionClient;
  std::string Poste;
  TDateTime DateMiseVerrou = 0;
};
using TypeTableauInfosAnciensVerrous = std::vector<TypeInfosAncienVerrous>;

struct IConsultationEtatModeExclusif : IInterface
{
  VN_IID(IConsultationEtatModeExclusif, "{19A0488E-871A-4A51-95C1-8135CB9E4BCD}");
  virtual bool GetModeExclusifServeur() = 0;
  virtual bool GetModeExclusifClients(const TypeIdSession& AIdSession) = 0;
  virtual bool GetModeExclusifClient() = 0;
  virtual bool GetVerrouModeExclusifServeur() = 0;
  virtual bool GetVerrouModeExclusifClients(const TypeIdSession& AIdSession) = 0;
  virtual bool GetVerrouModeExclusifClient() = 0;
  virtual TypeActionExclusive GetActionModeExclusif() = 0;
  virtual bool GetModificationsValidees() = 0;
  virtual TGUID GetIdInterlocuteurDemandeur() = 0;
  virtual uint32_t GetIdentUtilisateurDemandeur() = 0;
  virtual void ViderAbonnes() = 0;
  virtual TypeTableauInfosAnciensVerrous GetAnciensVerrousEnCours(TDateTime ADateLimite) = 0;
  [[nodiscard]] virtual bool DeverrouillerNotificationsApplicatif() = 0;
};
