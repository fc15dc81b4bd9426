#pragma once
// The end point of the communication layer: an object with a GUID identity that routes calls,
// answers and channel messages toward other interlocutors and executes those addressed to it.
// Every remote call of the console passes through one. All of it runs on the main thread
// (received messages are handed over by the communication threads), so nothing is locked, but
// everything is reentrant: a call executed here may itself call out and wait.
//
//   IPtr<TInterlocuteur> A(Creer<TInterlocuteur>(1024u, nullptr));
//   IPtr<TInterlocuteur> B(Creer<TInterlocuteur>(1024u, nullptr));
//   RelierInterlocuteurs(A.get(), B.get());          // each one routes the other's identifier
//   Creer<TServiceCalcul>(B->GetListeProxies());     // B serves, A calls through an invoker
//   ...
//   A->Fermer(); B->Fermer();                        // routes dropped, waits ended

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Communication/AbonneInterlocuteur.h"
#include "CommunProduits/Fondation/I_RefJsonObject.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "CommunProduits/Serialisation/I_GestionDonneesAnnexes.h"
#include "CommunProduits/Serialisation/I_GestionnaireReponsesServicesInvocables.h"
#include "CommunProduits/Serialisation/I_Interlocuteur.h"
#include "CommunProduits/Serialisation/ImplServiceGestionProxies.h"
#include "CommunProduits/Serialisation/InvocateurMultiple.h"
#include "CommunProduits/Serialisation/InvocateurMultipleCS.h"
#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"

VN_RESOURCESTRING(Interlocuteur_RS_RoutageImpossibleDepuis_S, "Routage impossible depuis %s");
VN_RESOURCESTRING(Interlocuteur_RS_RoutageImpossibleVers_S, "Routage impossible vers %s");
VN_RESOURCESTRING(Interlocuteur_RS_ExceptionNonTransmise_S, "Une exception s'est produite mais n'a pas pu être transmise (%s).");
VN_RESOURCESTRING(Interlocuteur_RS_InfosRoutageFormatIncorrect, "Les informations de routage ont un format incorrect");
VN_RESOURCESTRING(
  Interlocuteur_RS_CanalPrecedentNonFerme,
  "Le canal de communication utilisé précédemment n'est pas encore fermé. Veuillez retenter de vous connecter ultérieurement.");

// Bits of the message flags that only the routing layer gives a meaning to (the others are
// those of the invocation layer, TypeAutorisation).
inline constexpr int32_t AutorisationDeclarationConnectes = 0x1;
inline constexpr int32_t AutorisationDeclarationDeconnectes = 0x2;
inline constexpr int32_t AutorisationDeclaration = 0x20;
inline constexpr int32_t AutorisationSonde = 0x4000;
inline constexpr int32_t AutorisationDonneesCanal = 0x200000;
inline constexpr int32_t AutorisationSignalCanal = 0x400000;
// The flags in full of the declarations and of the probe of a re-connection conflict.
inline constexpr int32_t AutorisationsDeclarationConnectes = 0x521;
inline constexpr int32_t AutorisationsDeclarationDeconnectes = 0x122;
inline constexpr int32_t AutorisationsSondeConflit = 0x4100;

// Declarations are addressed to this fixed identifier, whoever receives them.
inline constexpr TGUID IdCibleDeclarationsInterlocuteurs = TGUID::Depuis("{9610F1A5-4631-47BF-9BE7-4295802E5F43}");
// The only layout of declarations that peers exchange.
inline constexpr int32_t VersionDeclarationInterlocuteurs = 2;

// Carried by a wait that was interrupted (time-out, closed channel).
class EInterruptionAttenteReponse : public EExceptionSerialisable
{
  VN_EXCEPTION_SERIALISABLE(EInterruptionAttenteReponse, EExceptionSerialisable)
};

class ERoutageImpossible : public EExceptionSerialisable
{
  VN_EXCEPTION_SERIALISABLE(ERoutageImpossible, EExceptionSerialisable)
};

// A routing failure of a request that came in from a channel: not worth a trace.
class ERoutageImpossibleSilencieux : public ERoutageImpossible
{
  VN_EXCEPTION_SERIALISABLE(ERoutageImpossibleSilencieux, ERoutageImpossible)
};

// Anything that can carry a message toward an interlocutor: a channel, or another interlocutor
// of the same process.
struct IIntermediaire : IInterface
{
  VN_IID(IIntermediaire, "{3F0B6A1E-7C2D-4E59-9B18-5A4D2C6E8F01}");
  // The identity descriptor of what stands behind it.
  virtual IPtr<IRefJsonObject> GetInfoProtection() = 0;
  // AContenu's layout depends on the flags: a call, an answer, channel data or a signal.
  virtual void TransmettreMessage(const IPtr<IIntermediaire>& ASource, const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel,
                                  int32_t AAutorisations, const TBytes& AContenu) = 0;
};

// The channel side of an intermediary: what channel data and signals addressed to it reach.
struct IIntermediaireCommunication : IIntermediaire
{
  VN_IID(IIntermediaireCommunication, "{8A2E4C71-0D3B-4F6A-A5C9-1E7B3D9F2C02}");
  virtual void RecevoirDonneesCanal(const TBytes& AContenu) = 0;
  virtual void RecevoirSignalCanal() = 0;
};

// What an interlocutor asks of the connection that carries it.
struct IConnecteurInterlocuteur : IInterface
{
  VN_IID(IConnecteurInterlocuteur, "{C4D81E5A-2B6F-4A03-8E97-6F1A0B3C5D03}");
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
  virtual IPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() = 0;
  // An end point that several peers reach: the image of one of them, which borrows it, must not
  // switch it off when that peer goes.
  virtual bool ServitPlusieursPairs() { return false; }
};

struct TypeBlocageInterlocuteur
{
  TGUID IdSource;
  int64_t TickcountMax = 0;  // INT64_MAX: never ends by time
  std::string Raison;
  // AMinutes 0: a block without end.
  static TypeBlocageInterlocuteur Create(const TGUID& AIdSource, int32_t AMinutes, const std::string& ARaison);
};

struct TypeNotificationCSEnAttente
{
  TGUID GuidService;
  int32_t IndiceMethode = 0;
  TBytes Parametres;
  TBytes DonneesAnnexes;
  int32_t Autorisations = 0;
};

class TInterlocuteur;

// What the intermediaries of channels ask of the declarations of connected interlocutors.
struct IDeclarationsInterlocuteursConnectes : IInterface
{
  VN_IID(IDeclarationsInterlocuteursConnectes, "{9B61E2D4-5A07-4C3F-8E1B-D27C40A9F635}");
  // Sends to a new channel the declaration of what is reachable from here; raises on failure.
  virtual void DeclarerInterlocuteursConnectes(const IPtr<IIntermediaire>& AIntermediaire) = 0;
  // Withdraws the connected interlocutors whose route goes through the intermediary. Called from
  // its detachment, possibly while it is being destroyed: compare, do not count.
  virtual void RetirerInterlocuteursConnectesPar(IIntermediaire* AIntermediaire) = 0;
  // The payload of a connected declaration made by APair of itself alone (its descriptor empty).
  virtual TBytes DeclarationPairSeul(const TGUID& APair) = 0;
};

// One step of the path toward an identifier: an interlocutor, or the intermediary (channel)
// between two of them, known by its descriptor.
struct TypeInfoEtapeItineraire
{
  IPtr<IRefJsonObject> InfoProtection_;  // nil for an interlocutor step
  bool EstInterlocuteur = false;
  TGUID IDInterlocuteur;  // empty for an intermediary step
  // Known locally only; never transmitted.
  IPtr<TInterlocuteur> Interlocuteur;
  static TypeInfoEtapeItineraire CreerPourInterlocuteur(TInterlocuteur* AInterlocuteur);
  static TypeInfoEtapeItineraire CreerPourIntermediaire(const IPtr<IIntermediaire>& AIntermediaire);
};
using TypeInfoItineraire = std::vector<TypeInfoEtapeItineraire>;

// A route as local interlocutors exchange it.
struct TypeInfoInterlocuteurConnecte
{
  TGUID Identifiant;
  IPtr<TInterlocuteur> Cible;
  TGUID IdIsolation;
  TypeInfoItineraire InfoItineraire;
  bool InfoItineraireProvisoire = false;
};
using TypeInfosInterlocuteursConnectes = std::vector<TypeInfoInterlocuteurConnecte>;

// A route as it travels over a channel: its target by identifiers only.
struct TypeInfoInterlocuteurConnectePortable
{
  TGUID Identifiant;
  TGUID IdCible;
  TGUID IdInterlocuteurOrig;
  TGUID IdInterlocuteurDeclarant;
  int32_t Roles = 0;
  IPtr<IRefJsonObject> InfoProtection;
  TGUID IdIsolation;
  TypeInfoItineraire InfoItineraire;  // interlocutor steps without their Interlocuteur
  // A provisional itinerary is not sent.
  static TypeInfoInterlocuteurConnectePortable Create(const TypeInfoInterlocuteurConnecte& AInfo);
};

// The content of a declaration message.
struct TypeInfoInterlocuteursConnectesPortableEtDeclarant
{
  TGUID IdInterlocuteurDeclarant;
  std::vector<TypeInfoInterlocuteurConnectePortable> InfoConnectes;
  TBytes Serialiser() const;
  // Raises "Les informations de routage ont un format incorrect" for anything but a whole
  // declaration of the current version.
  static TypeInfoInterlocuteursConnectesPortableEtDeclarant Deserialiser(const TBytes& AContenu);
};

struct TypeInfoRoutageInterlocuteur
{
  // The local interlocutor that stands for the identifier: the owner of the table itself, or an
  // interlocutor that GardeCible keeps alive.
  TInterlocuteur* Cible = nullptr;
  TGUID IdIsolation;
  // Nil for the interlocutor itself; a channel or a linked local interlocutor otherwise.
  IPtr<IIntermediaire> Intermediaire;
  bool InfoItineraireProvisoire = false;
  TypeInfoItineraire InfoItineraire;
  // Set by the table for any Cible other than its owner (which it must not keep alive).
  IPtr<IInterface> GardeCible;
};

class TInterlocuteur : public TObjetInterfacable,
                       public IInterlocuteur,
                       public IIntermediaire,
                       public IAvecGestionDonneesAnnexes,
                       public IAvecAbonnesDisparitionPairs,
                       public IDeclarationsInterlocuteursConnectes
{
  VN_CLASSE(TInterlocuteur, TObjetInterfacable, IInterlocuteur, IIntermediaire, IAvecGestionDonneesAnnexes, IAvecAbonnesDisparitionPairs,
            IDeclarationsInterlocuteursConnectes)
public:
  // The GUID pointers may be nil. AFormat nil: the whole form. A local interlocutor describes
  // itself with a copy of AInfoProtection completed with its type, identifier and roles; an
  // image keeps the descriptor its peer declared.
  TInterlocuteur(uint32_t ARoles, const IPtr<IConnecteurInterlocuteur>& AConnecteur, const IPtr<IRefJsonObject>& AInfoProtection = nullptr,
                 bool AIsolationParDeclarant = false, const TGUID* AIdIsolation = nullptr, TypeClasseFormatSerialisation AFormat = nullptr,
                 bool AEstImage = false, const TGUID* AIdInterlocuteurOrig = nullptr, const TGUID* AIdInterlocuteurDeclarant = nullptr);
  ~TInterlocuteur() override;

  // The invocation layer's view.
  TListeProxiesServicesInvocables* GetListeProxies() override { return &FListeProxies; }
  IPtr<IContexteSerialisation> GetContexte() override { return GetContexteSerialisation(); }
  IPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override;
  TGUID GetIdentifiant() override { return FIdentifiant; }
  TGUID GetIdentifiantSourceCourant() override { return FIdAppelantEnCours; }
  void DefinirCibleNotification(const TGUID& AIdCible) override { FIdCibleNotificationExclusive = AIdCible; }
  // Where notifications go: the identifiers under which the peers know this interlocutor.
  std::vector<TGUID> GetIdentifiantsConnectes() override { return GetIdentifiantsImages(); }
  // The interlocutors of this process that its routes lead to, other than itself.
  std::vector<IPtr<TInterlocuteur>> GetInterlocuteursConnectes() const { return FConnectes; }
  std::vector<TGUID> GetIdentifiantsImages() const { return FIdentifiantsImages; }
  IPtr<IGestionnaireReponsesServicesInvocables> GetGestionnaireReponses() override { return FReponses; }
  void Envoyer(const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations, const TGUID& AGuidService,
               int32_t AIndiceMethode, const TBytes& AParametres, const TBytes& ADonneesAnnexes) override
  {
    RouterRequete(AIdSource, AIdCible, ANumeroAppel, AAutorisations, AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes);
  }
  bool AccepteNotification(const TGUID& AIdCible, int32_t AAutorisations) override
  {
    return AutoriserEnvoiNotification(AIdCible, AAutorisations);
  }
  void InterrompreAttente(const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations,
                          const std::string& AMessage) override;
  TBytes GetDonneesAnnexes(int32_t AAutorisations) override;

  IPtr<IRefJsonObject> GetInfoProtection() override { return FInfoProtection; }
  bool GetIsolationParDeclarant() const { return FIsolationParDeclarant; }
  void TransmettreMessage(const IPtr<IIntermediaire>& ASource, const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel,
                          int32_t AAutorisations, const TBytes& AContenu) override;

  IPtr<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return FGestionDonneesAnnexes; }
  void SetGestionDonneesAnnexes(const IPtr<IGestionDonneesAnnexes>& AGestion) { FGestionDonneesAnnexes = AGestion; }

  uint32_t GetRoles() const { return FRoles; }
  TGestionnaireInvocateursMultiplesCS& GetGestionnaireInvocateursCS() { return FGestionnaireCS; }
  IPtr<IContexteSerialisation> GetContexteSerialisationParent() const { return FContexteParent; }
  void SetContexteSerialisationParent(const IPtr<IContexteSerialisation>& AContexte);
  // Built on first use over the parent context, with this interlocutor under "Interlocuteur".
  IPtr<IContexteSerialisation> GetContexteSerialisation();
  bool GetActif() const { return !FRoutage.empty(); }
  void SetActif(bool AActif);
  IPtr<IConnecteurInterlocuteur> GetConnecteur() const { return FEstImage ? nullptr : FConnecteur; }
  bool GetConnecteurActif() const { return FConnecteur && FConnecteur->GetActif(); }
  void SetConnecteurActif(bool AActif);
  bool EstImage() const { return FEstImage; }
  TGUID GetIdInterlocuteurOrig() const { return FIdOrigine; }
  TGUID GetIdInterlocuteurDeclarant() const { return FIdDeclarant; }
  TGUID GetIdAppelantEnCours() const { return FIdAppelantEnCours; }
  int32_t GetNumeroAppelEnCours() const { return FNumeroAppelEnCours; }
  TGUID GetIdCibleNotificationExclusive() const { return FIdCibleNotificationExclusive; }
  void SetIdCibleNotificationExclusive(const TGUID& AId) { FIdCibleNotificationExclusive = AId; }

  void RouterRequete(const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations, const TGUID& AGuidService,
                     int32_t AIndiceMethode, const TBytes& AParametres, const TBytes& ADonneesAnnexes);
  void RouterReponse(const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations, uint8_t AGenre,
                     const TBytes& AContenu);
  void RouterDonneesCanal(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdIntermediaire, const TBytes& AContenu);
  void RouterSignalCanal(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdIntermediaire);

  // Subscribers subscribe through it; their failures never reach the interlocutor.
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurAbonnes() { return FAbonnes.GetInvocateur<IAbonneInterlocuteur>(); }
  bool AutoriserEnvoiNotification(const TGUID& AIdCible, int32_t AAutorisations);
  // Told of each identifier that stops designating this interlocutor, after its subscribers.
  void AbonnerDisparitionPair(const IPtr<IAbonneDisparitionPair>& AAbonne) override;
  void DesabonnerDisparitionPair(const IPtr<IAbonneDisparitionPair>& AAbonne) override;
  // Raises the refusal of a subscriber of the caller being served.
  void VerifierContraintesApplicatives();
  TBytes SerialiserException(std::exception_ptr AException);
  // Never raises: what cannot be read back becomes a plain exception saying why.
  std::exception_ptr DeserialiserException(const TBytes& AContenu);
  void AjouterBlocage(const TGUID& AIdSource, int32_t AMinutes, const std::string& ARaison);

  void InitialiserProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaireCS);
  void LibererProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaireCS);
  bool ProxiesInitialises() const { return FEtatProxies == EtatProxiesPrets; }
  void ViderNotificationsEnAttente() { FNotificationsEnAttente.clear(); }
  size_t NombreNotificationsEnAttente() const { return FNotificationsEnAttente.size(); }

  // Declarations of connected interlocutors. AIntermediaire nil: every route; with isolation by
  // declarant, only the routes visible through AIntermediaire.
  TypeInfosInterlocuteursConnectes GetInfosInterlocuteursConnectes(const IPtr<IIntermediaire>& AIntermediaire, bool AAjouterEtape);
  // Adds the routes not known yet (or known with a provisional itinerary) through AIntermediaire
  // and propagates them to the other intermediaries. ASonderConflits: a route already held through
  // another intermediary probes that one and refuses the addition.
  void AjouterInterlocuteursConnectes(const TypeInfosInterlocuteursConnectes& AInfos, const IPtr<IIntermediaire>& AIntermediaire,
                                      bool ASonderConflits);
  // AIntermediaire nil: whatever the route's intermediary, and no declaration over channels.
  void RetirerInterlocuteursConnectes(const TypeInfosInterlocuteursConnectes& AInfos, const IPtr<IIntermediaire>& AIntermediaire)
  {
    RetirerInterlocuteursConnectesDe(AInfos, AIntermediaire.get());
  }
  // Empty for an identifier not routed or routed provisionally.
  TypeInfoItineraire GetItineraire(const TGUID& AId);
  // A channel opened: everything this interlocutor reaches is declared through it.
  void DeclarerInterlocuteursConnectes(const IPtr<IIntermediaire>& AIntermediaire) override;
  // A channel closed: what was reached through it is withdrawn.
  void RetirerInterlocuteursConnectesPar(IIntermediaire* AIntermediaire) override;
  // What a peer that declares nothing (the legacy protocol) would declare of itself.
  TBytes DeclarationPairSeul(const TGUID& APair) override;

  // The routing table, which declarations of connected interlocutors fill. These two change one
  // route and tell nobody; the connected sets follow them.
  [[nodiscard]] bool TryGetRoute(const TGUID& AId, TypeInfoRoutageInterlocuteur& ARoute) const;
  void AjouterRoute(const TGUID& AId, const TypeInfoRoutageInterlocuteur& ARoute);
  void RetirerRoute(const TGUID& AId);
  size_t NombreRoutes() const { return FRoutage.size(); }

  virtual void Fermer();

protected:
  void BeforeDestruction() override;

private:
  enum : uint8_t { EtatProxiesNonInitialises = 0, EtatProxiesEnCours = 1, EtatProxiesPrets = 2 };
  void ExecuterRequete(const TGUID& AIdSource, int32_t ANumeroAppel, int32_t AAutorisations, const TGUID& AGuidService,
                       int32_t AIndiceMethode, const TBytes& AParametres, const TBytes& ADonneesAnnexes, bool AReponseAttendue,
                       uint8_t& AGenre, TBytes& AReponse);
  void AppliquerBlocages(const TGUID& AIdSource);
  void PurgerBlocages();
  void VerifierActif() const;
  // AContenu nil: a signal.
  void RouterCanal(const TGUID& AIdSource, const TGUID& AIdCible, const TGUID& AIdIntermediaire, const TBytes* AContenu);
  [[noreturn]] void LeverRoutageImpossible(const TChaineRessource& APatron, const TGUID& AId, bool ASilencieux) const;
  struct TVisibilite;
  std::vector<TVisibilite> GetIntermediairesEtIsolations(const IIntermediaire* AExclu) const;
  TypeInfosInterlocuteursConnectes FiltrerParIsolation(const TypeInfosInterlocuteursConnectes& AInfos,
                                                       const TVisibilite& AVisibilite) const;
  void EnvoyerDeclaration(const IPtr<IIntermediaire>& AIntermediaire, const TypeInfosInterlocuteursConnectes& AInfos, bool AConnectes);
  void EnvoyerDeclarationPortable(const IPtr<IIntermediaire>& AIntermediaire,
                                  const std::vector<TypeInfoInterlocuteurConnectePortable>& AInfos, int32_t AAutorisations);
  void TraiterDeclarationConnectes(const IPtr<IIntermediaire>& ASource, const TBytes& AContenu);
  // An image made for a declaration and not kept: it never stood for its peer, so the connector
  // it borrowed from its creator (which serves other peers) is left as it is.
  void AbandonnerImage();
  void TraiterDeclarationDeconnectes(const IPtr<IIntermediaire>& ASource, const TBytes& AContenu);
  void TraiterSonde(const IPtr<IIntermediaire>& ASource, const TGUID& AIdSource, const TGUID& AIdCible, int32_t AAutorisations);
  void PoserRoute(const TGUID& AId, const TypeInfoRoutageInterlocuteur& ARoute);
  // AIntermediaire is compared only, never counted.
  void RetirerInterlocuteursConnectesDe(const TypeInfosInterlocuteursConnectes& AInfos, IIntermediaire* AIntermediaire);
  void RecalculerEnsembles();
  void NotifierConnexions();
  void NotifierIdentifiantsImages();

  uint32_t FRoles;
  IPtr<IConnecteurInterlocuteur> FConnecteur;
  bool FEstImage;
  bool FIsolationParDeclarant;
  IPtr<IRefJsonObject> FInfoProtection;
  TGUID FIdIsolation;
  TypeClasseFormatSerialisation FFormat;
  TListeProxiesServicesInvocables FListeProxies;
  TGestionnaireInvocateursMultiplesCS FGestionnaireCS;
  IPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
  TGUID FIdentifiant;
  TGUID FIdOrigine;
  TGUID FIdDeclarant;
  TGUID FIdAppelantEnCours;
  int32_t FNumeroAppelEnCours = 0;
  TGUID FIdCibleNotificationExclusive;
  uint8_t FEtatProxies = EtatProxiesNonInitialises;
  std::vector<TypeNotificationCSEnAttente> FNotificationsEnAttente;
  IPtr<IContexteSerialisation> FContexteParent;
  IPtr<IContexteSerialisation> FContexte;
  std::map<TGUID, TypeInfoRoutageInterlocuteur> FRoutage;
  std::vector<IPtr<TInterlocuteur>> FConnectes, FConnectesPrecedents;
  std::vector<TGUID> FIdentifiantsImages, FIdentifiantsImagesPrecedents;
  std::vector<IPtr<IAbonneDisparitionPair>> FAbonnesDisparition;
  IPtr<IGestionnaireReponsesServicesInvocables> FReponses;
  std::vector<TypeBlocageInterlocuteur> FBlocages;
  TGestionnaireInvocateursMultiples FAbonnes{geiPoursuivre};
};

// The name the first callers used.
void RelierInterlocuteurs(TInterlocuteur* A, TInterlocuteur* B);
// Two active interlocutors of the same process, each routing all that the other reaches (as the
// other lets it see) through the other; undone on failure.
void ConnecterInterlocuteurs(TInterlocuteur* A, TInterlocuteur* B);
