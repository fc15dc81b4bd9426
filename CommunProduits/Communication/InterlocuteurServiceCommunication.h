#pragma once
// The interlocutor bound to a connector, and the intermediaries that carry its messages over the
// channels of the connector's service communication: the object through which the console
// talks to one managed server, to the local update service, or to the local servers that start.
//
//   IPtr<TInterlocuteurServiceCommunication> LServeur(Creer<TInterlocuteurServiceCommunication>(
//     1024u, LConnecteur, LDescripteur, false, nullptr, nullptr));
//   LServeur->SetConnecteurActif(true);   // each channel that opens gets its intermediary
//   ...
//   LServeur->Fermer();                   // stops the service communication
//
// An intermediary packs what the interlocutor sends (batching under 0x20, reflection under 0x40,
// compression, the two ciphers), unpacks what arrives and hands it to the interlocutor, keeps a
// socket channel alive, closes it on negotiated close or inactivity, and stands for the peer on
// the legacy protocol 3 (which carries no identifiers). Main thread only; reentrant.

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Communication/ConnecteurServiceCommunication.h"
#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Communication/Interlocuteur.h"

VN_RESOURCESTRING(InterlocuteurServiceCommunication_RS_FermetureNegociee, "Fermeture négociée du canal de communication.");
VN_RESOURCESTRING(InterlocuteurServiceCommunication_RS_ConnexionRejetee,
                  "Le processus distant a rejeté la connexion (le canal de communication a été ouvert et fermé aussitôt).");

// A socket channel silent for this long is closed when it never received anything, or kept
// alive with an empty block otherwise.
inline constexpr int64_t PeriodeInactiviteCanal = 180000;

// A weak reference shared by an object's delegates: its creator clears it when it goes, so
// that the delegates, which the connector's invokers may keep longer, reach nothing.
template <class T>
class TReferenceIndirecte : public TObjetInterfacable
{
  VN_CLASSE(TReferenceIndirecte, TObjetInterfacable)
public:
  explicit TReferenceIndirecte(T* AObjet) : FObjet(AObjet) {}
  T* GetObjet() const { return FObjet; }
  void SetObjet(T* AObjet) { FObjet = AObjet; }

private:
  T* FObjet;  // weak
};

struct TypeParamEchangeARenvoyer
{
  TGUID IdSource;
  TGUID IdCible;
  int32_t IdEchange = 0;
  int32_t Autorisations = 0;
  TBytes Donnees;
};

// The intermediaries of new channels: the only strong references to them until their peer's
// first data (afterwards the routes hold them). Shared so that an intermediary that outlives its
// interlocutor's list finds it gone.
using TListeIntermediairesEnAttente = std::vector<IPtr<IIntermediaire>>;

class TIntermediaireServiceCommunication : public TObjetInterfacable, public IIntermediaireCommunication
{
  VN_CLASSE(TIntermediaireServiceCommunication, TObjetInterfacable, IIntermediaireCommunication, IIntermediaire)
public:
  // Use Nouveau: the intermediary subscribes itself and joins the awaiting list once built.
  TIntermediaireServiceCommunication(const IPtr<TInterlocuteur>& AInterlocuteur,
                                     const std::shared_ptr<TListeIntermediairesEnAttente>& AListe,
                                     const IPtr<IConnecteurServiceCommunication>& AConnecteur, uint64_t ACanal,
                                     const std::string& ADescriptionCanal);
  ~TIntermediaireServiceCommunication() override;
  static IPtr<TIntermediaireServiceCommunication> Nouveau(const IPtr<TInterlocuteur>& AInterlocuteur,
                                                          const std::shared_ptr<TListeIntermediairesEnAttente>& AListe,
                                                          const IPtr<IConnecteurServiceCommunication>& AConnecteur, uint64_t ACanal,
                                                          const std::string& ADescriptionCanal);

  IPtr<IRefJsonObject> GetInfoProtection() override { return FInfoProtection; }
  // ASource is not used.
  void TransmettreMessage(const IPtr<IIntermediaire>& ASource, const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel,
                          int32_t AAutorisations, const TBytes& AContenu) override;
  // With bytes: the session secret that keys the channel cipher; without: the cipher goes.
  void RecevoirDonneesCanal(const TBytes& AContenu) override;
  void RecevoirSignalCanal() override;

  // Channel events of the own channel, as the delegate hands them.
  void TraiterFermetureCanal(uint64_t ACanal);
  void TraiterEnvoiDonnees(uint64_t ACanal, int32_t AIdEchange);
  void TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees);
  void ExecuterDemandesDifferees(TypeOptionExecutionDemandeDiffereeService AOption);
  void VerifierInactivite();

  uint64_t GetCanal() const { return FCanal; }
  uint32_t GetProtocole() const { return FProtocole; }
  bool EnAttentePremieresDonnees() const { return FEnAttentePremieresDonnees; }
  bool ChiffrementCanalDefini() const { return FPremierChiffreur != nullptr; }
  TGUID GetIdPair() const { return FIdPair; }
  void Detacher();

private:
  void EnvoyerLot(const std::vector<TBytes>& AMessages, int32_t AIdEnvoi);
  void RafraichirActivite();
  void RetirerDeLaListe();

  uint32_t FProtocole = ProtocoleCommunication;
  IPtr<TInterlocuteur> FInterlocuteur;
  std::weak_ptr<TListeIntermediairesEnAttente> FListe;
  bool FEnAttentePremieresDonnees = true;
  IPtr<IConnecteurServiceCommunication> FConnecteur;
  uint64_t FCanal;
  IPtr<IRefJsonObject> FInfoProtection;
  IPtr<IAbonneCommunication> FAbonneCanal;
  IPtr<IAbonneServiceAvecDemandesDifferees> FAbonneDemandesDifferees;
  IPtr<TReferenceIndirecte<TIntermediaireServiceCommunication>> FReference;
  IPtr<IChiffreur> FPremierChiffreur;
  IPtr<IChiffreur> FSecondChiffreur;
  TGUID FIdPropre;
  TGUID FIdSourceDerniereRequete;
  TGUID FIdPair;
  std::vector<TBytes> FLot;
  std::vector<TypeParamEchangeARenvoyer> FARenvoyer;
  int64_t FDerniereActivite = 0;
};

class TInterlocuteurServiceCommunication : public TInterlocuteur
{
  VN_CLASSE(TInterlocuteurServiceCommunication, TInterlocuteur)
public:
  // ARoles: 1024 for managed servers and the announcement pipe server, 2048 for the client side
  // of an announcement pipe, 0 for the update-service client.
  TInterlocuteurServiceCommunication(uint32_t ARoles, const IPtr<IConnecteurServiceCommunication>& AConnecteur,
                                     const IPtr<IRefJsonObject>& AInfoProtection, bool AIsolationParDeclarant, const TGUID* AIdIsolation,
                                     TypeClasseFormatSerialisation AFormat);
  ~TInterlocuteurServiceCommunication() override;

  void Fermer() override;

  // The peer APair (an identifier this interlocutor routes) loses the secret of the channel
  // cipher that its login installed: from then on its session-bound calls are refused ("Clé de
  // chiffrement non définie.") until a new login keys the channel again. False when no channel
  // leads to it (the peer is gone, or lives in this process).
  bool OublierSecretCanal(const TGUID& APair);

  IPtr<IConnecteurServiceCommunication> GetConnecteurServiceCommunication() const { return FConnecteurCommunication; }
  // The intermediaries of channels whose peer has sent nothing yet.
  TListeIntermediairesEnAttente GetIntermediairesEnAttente() const { return FEnAttente ? *FEnAttente : TListeIntermediairesEnAttente{}; }

  // Connector events, as the delegate hands them. The deactivation ends the calls still waiting
  // for an answer with "Le canal de communication a été fermé.".
  void TraiterActivation();
  void TraiterDesactivation();
  void TraiterOuvertureCanal(uint64_t ACanal, const std::string& ANomCanal);
  void TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees);
  void TraiterErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication AGravite);
  void TraiterTrace(const std::string& ATrace);

private:
  IPtr<IConnecteurServiceCommunication> FConnecteurCommunication;
  std::shared_ptr<TListeIntermediairesEnAttente> FEnAttente;
  IPtr<IAbonneCommunication> FAbonneConnecteur;
  IPtr<TReferenceIndirecte<TInterlocuteurServiceCommunication>> FReference;
};

// The error genres that a gravity gives to the interlocutor's subscribers.
TypeGenresErreurInterlocuteur GenresErreurDeGravite(TypeGraviteErreurCommunication AGravite);
