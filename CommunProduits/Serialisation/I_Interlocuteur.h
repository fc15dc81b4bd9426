#pragma once
// What the invocation layer needs of an interlocutor, the end point of the communication
// layer through which calls leave and arrive. The communication layer implements these
// interfaces; nothing here depends on how it carries the bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Serialisation/I_ContexteSerialisation.h"
#include "CommunProduits/Serialisation/Serialisation.h"

struct IGestionnaireReponsesServicesInvocables;
struct IInvocateurService;
class TListeProxiesServicesInvocables;

VN_RESOURCESTRING(I_Interlocuteur_RS_CanalFerme, "Le canal de communication a été fermé.");

struct IInterlocuteur;

struct IFabriqueInvocateursInterlocuteurs : IInterface
{
  VN_IID(IFabriqueInvocateursInterlocuteurs, "{D1558057-22F9-4E24-86F7-BAFECF3197DF}");
  virtual IPtr<IInvocateurService> CreerInvocateur(const IPtr<IInterlocuteur>& AInterlocuteur, const TGUID& AIdCible, int32_t ANumeroAppel,
                                                   int32_t AAutorisations) = 0;
};

struct IInterlocuteur : IInterface
{
  VN_IID(IInterlocuteur, "{C9C09F2B-DEB1-4224-B008-D7852952F4A4}");
  // Its published services and the proxies of its peer's services.
  virtual TListeProxiesServicesInvocables* GetListeProxies() = 0;
  // Its serialisation context, in which it is registered under "Interlocuteur".
  virtual IPtr<IContexteSerialisation> GetContexte() = 0;
  virtual IPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() = 0;
  virtual TGUID GetIdentifiant() = 0;
  // While a received call runs, the GUID of the interlocutor that sent it.
  virtual TGUID GetIdentifiantSourceCourant() = 0;
  virtual void DefinirCibleNotification(const TGUID& AIdCible) = 0;
  virtual std::vector<TGUID> GetIdentifiantsConnectes() = 0;
  virtual IPtr<IGestionnaireReponsesServicesInvocables> GetGestionnaireReponses() = 0;
  // Raises "Le canal de communication a été fermé." when the channel is closed; an answer is
  // expected when ANumeroAppel is not 0 and AAutorisations lacks 0x80000.
  virtual void Envoyer(const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations,
                       const TGUID& AGuidService, int32_t AIndiceMethode, const TBytes& AParametres, const TBytes& ADonneesAnnexes) = 0;
  virtual bool AccepteNotification(const TGUID& AIdCible, int32_t AAutorisations) = 0;
  // Ends the wait of a pending call with an EInterruptionAttenteReponse(AMessage).
  virtual void InterrompreAttente(const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations,
                                  const std::string& AMessage) = 0;
  // The annex data of an outgoing call (empty without annex-data manager).
  virtual TBytes GetDonneesAnnexes(int32_t AAutorisations) = 0;
};

// The patience object of a service invoker.
struct IGestionAttenteMaxInterlocuteur : IInterface
{
  VN_IID(IGestionAttenteMaxInterlocuteur, "{60D12B3A-2F24-4351-99B0-8F4A5354A189}");
  // Raises "Interruption en cours." while an interruption is in progress.
  virtual void DebuterEchange(const IPtr<IInterlocuteur>& AInterlocuteur, const TGUID& AIdSource, const TGUID& AIdCible,
                              int32_t ANumeroAppel, int32_t AAutorisations) = 0;
  virtual void TerminerEchange(const IPtr<IInterlocuteur>& AInterlocuteur, int32_t ANumeroAppel) = 0;
};

// Told when an identifier under which a peer knew the interlocutor stops designating it: that
// peer is gone, and nothing it passed may call it any more.
struct IAbonneDisparitionPair : IInterface
{
  VN_IID(IAbonneDisparitionPair, "{4B8D2E61-7A3C-4F19-B5E0-9C1D6A2F8E37}");
  virtual void SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) = 0;
};

// Offered by the interlocutors whose peers can disappear.
struct IAvecAbonnesDisparitionPairs : IInterface
{
  VN_IID(IAvecAbonnesDisparitionPairs, "{A7E35C19-0B2D-4C86-9F4A-3D8E1B6C5A20}");
  virtual void AbonnerDisparitionPair(const IPtr<IAbonneDisparitionPair>& AAbonne) = 0;
  virtual void DesabonnerDisparitionPair(const IPtr<IAbonneDisparitionPair>& AAbonne) = 0;
};

// Supported by the exceptions that must never be answered to the peer.
struct IArretCommunicationNecessaire : IInterface
{
  VN_IID(IArretCommunicationNecessaire, "{511D0675-E0BC-4961-9430-12E78C7B8C2E}");
};
