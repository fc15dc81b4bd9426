/*
 * One first-in, first-out queue carries calls and answers alike: Envoyer packs a call and appends
 * it for the paired interlocutor, and Executer later drains the queue, handing each message to its
 * recipient's Recevoir. Recevoir runs a call through a service, packs the result or the exception
 * and appends the answer to the same queue; an answer goes to the response manager under the
 * number of its call. The queue and the pair are raw pointers, so a test keeps them alive while
 * messages wait, links each side with Relier, and calls Detacher when done.
 */
#pragma once
// Two in-process interlocutors joined to each other: what one sends is packed as the peers pack
// calls and answers, queued, and delivered by an idle application service, so that a waiting
// call sees its answer arrive through the wait's idle steps as it will over a real channel.

#include <deque>
#include <string>
#include <vector>

#include "CommunProduits/Serialisation/ContexteSerialisation.h"
#include "CommunProduits/Serialisation/FormatAppelService.h"
#include "CommunProduits/Serialisation/GestionnaireReponsesServicesInvocables.h"
#include "CommunProduits/Serialisation/InvocateurMultipleCS.h"
#include "CommunProduits/Serialisation/I_Interlocuteur.h"
#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"

class TInterlocuteurEssai;

struct TMessageEssai
{
  // Null when the sender was never linked to a pair; Executer then drops the message.
  TInterlocuteurEssai* Destinataire;  // weak
  TGUID Source;
  // Ties an answer to its call: the answer repeats the number. Zero on a call means that no answer
  // is sent back.
  int32_t Numero;
  // The authorisation bits of the call, reused for its answer; the bit AutorisationReponse tells
  // one from the other in Recevoir.
  int32_t Drapeaux;
  TBytes Charge;
};

class TFileMessagesEssai : public TServiceVarneNonReentrant
{
  VN_CLASSE(TFileMessagesEssai, TServiceVarneNonReentrant)
public:
  TFileMessagesEssai() : TServiceVarneNonReentrant(true) {}
  bool Executer() override;
  // Oldest at the front. Recevoir may append to it while Executer is draining it.
  std::deque<TMessageEssai> Messages;
  std::vector<TBytes> Appels;  // every call payload sent, for the tests that read bytes
};

class TInterlocuteurEssai : public TObjetInterfacable, public IInterlocuteur
{
  VN_CLASSE(TInterlocuteurEssai, TObjetInterfacable, IInterlocuteur)
public:
  explicit TInterlocuteurEssai(TFileMessagesEssai* AFile) : TObjetInterfacable(true), FFile(AFile)
  {
    FContexte = IPtr<IContexteSerialisation>(Creer<TContexteSerialisation>());
    // FContexte must exist by now. It is handed to each service invocation and to the reading of
    // answers, which can find this interlocutor in it by name.
    FContexte->SetInterfaceNommee("Interlocuteur", IPtr<IInterface>(static_cast<IInterlocuteur*>(this)));
  }
  // Breaks the cycle of the context that names the interlocutor.
  void Detacher()
  {
    FContexte->SetInterfaceNommee("Interlocuteur", nullptr);
    FListe.Vider();
  }
  // Where notifications go, when set (else to the registry).
  TGestionnaireInvocateursMultiplesCS* GestionnaireCS = nullptr;  // weak
  void SetFabriqueInvocateurs(const IPtr<IFabriqueInvocateursInterlocuteurs>& AFabrique) { FFabrique = AFabrique; }
  // Links one direction only, so a test calls it on both sides.
  void Relier(TInterlocuteurEssai* APair) { FPair = APair; }
  void Fermer()
  {
    // Set before the waiting calls are abandoned, so that a call started in reaction is already
    // refused by Envoyer. The flag belongs to this side: the pair can still send.
    FFerme = true;
    FReponses->Abandonner(0, true, I_Interlocuteur_RS_CanalFerme.Texte());
  }

  TListeProxiesServicesInvocables* GetListeProxies() override { return &FListe; }
  IPtr<IContexteSerialisation> GetContexte() override { return FContexte; }
  IPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override { return FFabrique; }
  TGUID GetIdentifiant() override { return FIdentifiant; }
  TGUID GetIdentifiantSourceCourant() override { return FSourceCourante; }
  void DefinirCibleNotification(const TGUID& AIdCible) override { FCibleNotification = AIdCible; }
  std::vector<TGUID> GetIdentifiantsConnectes() override { return FPair ? std::vector<TGUID>{FPair->FIdentifiant} : std::vector<TGUID>{}; }
  IPtr<IGestionnaireReponsesServicesInvocables> GetGestionnaireReponses() override { return FReponses; }
  void Envoyer(const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations, const TGUID& AGuidService,
               int32_t AIndiceMethode, const TBytes& AParametres, const TBytes& ADonneesAnnexes) override
  {
    if (FFerme)
      throw Exception(I_Interlocuteur_RS_CanalFerme.Texte());
    TBytes LCharge = EmpaqueterAppel(AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes);
    // Copied here because the next line moves the payload into the queue.
    FFile->Appels.push_back(LCharge);
    // Nothing is executed yet; the call waits for Executer. The added bit marks it as received,
    // and Recevoir takes it off again.
    FFile->Messages.push_back({FPair, AIdSource, ANumeroAppel, AAutorisations | AutorisationAppelRecu, std::move(LCharge)});
  }
  bool AccepteNotification(const TGUID& AIdCible, int32_t AAutorisations) override
  {
    // Without the single-target bit every identifier is accepted. With it, a default GUID in
    // FCibleNotification means that no target was chosen and accepts all; otherwise the two
    // identifiers must match.
    return (AAutorisations & AutorisationCibleNotificationUnique) == 0 || FCibleNotification == TGUID{} || FCibleNotification == AIdCible;
  }
  void InterrompreAttente(const TGUID&, const TGUID&, int32_t ANumeroAppel, int32_t, const std::string& AMessage) override
  {
    // The interruption reaches the waiting call as an exception filed under its number, the same
    // way as a failure answered by the pair.
    FReponses->SurException(ANumeroAppel, std::make_exception_ptr(EExceptionSerialisable(AMessage)));
  }
  TBytes GetDonneesAnnexes(int32_t) override { return {}; }

  // Delivery of one message on this side.
  void Recevoir(const TMessageEssai& AMessage)
  {
    if ((AMessage.Drapeaux & AutorisationReponse) == 0) {
      // These flags serve the invocation and then the answer, so the received mark is removed
      // once, here.
      int32_t LDrapeaux = (AMessage.Drapeaux & ~AutorisationAppelRecu) | AutorisationRoutageSilencieux;
      if (LDrapeaux & AutorisationInvocationCallback) {
        // A call back of a callback this side passed: to its subscriber, never answered.
        TAppelServiceRecu LAppel = LireAppel(AMessage.Charge);
        // Index -1 names no method: it abandons the number. Any other index is the method to call
        // on the subscriber registered under that number.
        if (LAppel.IndiceMethode == -1)
          FReponses->Abandonner(AMessage.Numero, false, std::string());
        else
          FReponses->SurReponse(AMessage.Numero, LAppel.IndiceMethode, FContexte, LAppel.Parametres, LDrapeaux);
        return;
      }
      // A call that expects no answer is still executed; its result, or its exception, is packed
      // and then dropped.
      bool LReponseAttendue = AMessage.Numero != 0 && (LDrapeaux & AutorisationSansReponse) == 0;
      TBytes LReponse;
      // Lets the service ask who is calling through GetIdentifiantSourceCourant while it runs. The
      // reset after the try is reached on failure too, since the handler catches everything.
      FSourceCourante = AMessage.Source;
      try {
        // Read inside the try, so a payload that cannot be unpacked is answered as an exception
        // instead of escaping through Executer.
        TAppelServiceRecu LAppel = LireAppel(AMessage.Charge);
        if ((LDrapeaux & AutorisationNotificationCS) && GestionnaireCS)
          LReponse = EmpaqueterReponse(GestionnaireCS->InvoquerService(LAppel.GuidService, LAppel.IndiceMethode, LAppel.Parametres,
                                                                       LAppel.DonneesAnnexes, nullptr, FContexte, LDrapeaux));
        else
          LReponse = EmpaqueterReponse(FListe.InvoquerService(LAppel.GuidService, LAppel.IndiceMethode, LAppel.Parametres,
                                                              LAppel.DonneesAnnexes, nullptr, FContexte, LDrapeaux));
      } catch (...) {
        // The exception becomes data for the caller. It must be taken within the handler, where
        // current_exception still refers to it.
        LReponse = EmpaqueterReponseException(std::current_exception(), FContexte);
      }
      FSourceCourante = TGUID{};
      if (LReponseAttendue && FPair)
        FFile->Messages.push_back({FPair, FIdentifiant, AMessage.Numero, LDrapeaux | AutorisationReponse, std::move(LReponse)});
      return;
    }
    TReponseServiceRecue LReponse = LireReponse(AMessage.Charge, FContexte);
    // An answer carries no method index, hence the -1 given to SurReponse below, where a callback
    // gives its own index.
    if (LReponse.EstException)
      FReponses->SurException(AMessage.Numero, LReponse.Exception);
    else
      FReponses->SurReponse(AMessage.Numero, -1, FContexte, LReponse.Resultat, AMessage.Drapeaux);
  }

private:
  TFileMessagesEssai* FFile;  // weak
  TInterlocuteurEssai* FPair = nullptr;  // weak
  TGUID FIdentifiant = TGUID::Nouveau();
  TGUID FSourceCourante;
  TGUID FCibleNotification;
  bool FFerme = false;
  TListeProxiesServicesInvocables FListe;
  IPtr<IGestionnaireReponsesServicesInvocables> FReponses{Creer<TGestionnaireReponsesServicesInvocables>()};
  IPtr<IContexteSerialisation> FContexte;
  IPtr<IFabriqueInvocateursInterlocuteurs> FFabrique;
};

// Defined after TInterlocuteurEssai because it needs the complete type to call Recevoir, and
// inline because a header may be included by several sources.
inline bool TFileMessagesEssai::Executer()
{
  // The test is made again after each delivery, so answers queued by Recevoir leave in the same
  // run: a call and its answer need one Executer.
  while (!Messages.empty()) {
    // Taken out before delivery: code run by Recevoir may change the queue without this message
    // being destroyed under it or delivered twice.
    TMessageEssai LMessage = std::move(Messages.front());
    Messages.pop_front();
    if (LMessage.Destinataire)
      LMessage.Destinataire->Recevoir(LMessage);
  }
  return true;
}

// The patience object of a call: it may refuse the exchange as during an interruption.
class TPatienceEssai : public TObjetInterfacable, public IGestionAttenteMaxInterlocuteur
{
  VN_CLASSE(TPatienceEssai, TObjetInterfacable, IGestionAttenteMaxInterlocuteur)
public:
  TPatienceEssai() : TObjetInterfacable(true) {}
  void DebuterEchange(const IPtr<IInterlocuteur>&, const TGUID&, const TGUID&, int32_t ANumeroAppel, int32_t) override
  {
    // Thrown before the number is recorded, so a refused exchange does not appear in Echanges.
    if (Refuser)
      throw Exception("Interruption en cours.");
    Echanges.push_back(ANumeroAppel);
  }
  void TerminerEchange(const IPtr<IInterlocuteur>&, int32_t ANumeroAppel) override { Retires.push_back(ANumeroAppel); }
  bool Refuser = false;
  // Call numbers in the order the exchanges began and ended; comparing the two shows an exchange
  // left open.
  std::vector<int32_t> Echanges, Retires;
};
