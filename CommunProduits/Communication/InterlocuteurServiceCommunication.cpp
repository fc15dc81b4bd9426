/*
 * Carries the messages of an interlocutor over the channels of a communication connector.
 * Connector events reach their target through delegates; for a channel that opens, the
 * interlocutor makes an intermediary and declares itself through it. From then on the intermediary
 * packs outgoing messages into blocks, sent at once or batched, and unpacks received bytes into
 * messages that it hands back to the interlocutor for routing. A list shared by both sides holds
 * an intermediary until its first data arrive. An intermediary whose FCanal is
 * CanalCommunicationAucun is detached for good and no longer has a connector or an interlocutor.
 */
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Communication/UtilitaireInterlocuteursDistants.h"

#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

namespace
{
using TReferenceIntermediaire = TReferenceIndirecte<TIntermediaireServiceCommunication>;
using TReferenceInterlocuteur = TReferenceIndirecte<TInterlocuteurServiceCommunication>;

// The delegates reach their target through the weak reference and hold it for the length of
// one event, so that they never keep it alive and the connector's invokers may outlive it.
class TDelegueAbonneCommunicationPourIntermediaire : public TObjetInterfacable, public IAbonneCommunication
{
  VN_CLASSE(TDelegueAbonneCommunicationPourIntermediaire, TObjetInterfacable, IAbonneCommunication)
public:
  explicit TDelegueAbonneCommunicationPourIntermediaire(const IPtr<TReferenceIntermediaire>& AReference) : FReference(AReference) {}

  // Activation, opening, errors and traces concern the connector as a whole: the interlocutor's
  // own delegate handles them, so they stay empty here.
  void TraiterActivation() override {}
  void TraiterDesactivation() override {}
  void TraiterOuvertureCanal(uint64_t, const std::string&) override {}
  void TraiterFermetureCanal(uint64_t ACanal) override
  {
    if (IPtr<TIntermediaireServiceCommunication> L = Cible())
      L->TraiterFermetureCanal(ACanal);
  }
  void TraiterEnvoiDonnees(uint64_t ACanal, int32_t AIdEchange) override
  {
    if (IPtr<TIntermediaireServiceCommunication> L = Cible())
      L->TraiterEnvoiDonnees(ACanal, AIdEchange);
  }
  void TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees) override
  {
    if (IPtr<TIntermediaireServiceCommunication> L = Cible())
      L->TraiterReceptionDonnees(ACanal, ADonnees);
  }
  void TraiterErreur(uint64_t, const std::string&, TypeGraviteErreurCommunication) override {}
  void TraiterTrace(const std::string&) override {}

private:
  // Gives null once Detacher has emptied the reference, which turns an event that arrives late
  // into a no-op.
  IPtr<TIntermediaireServiceCommunication> Cible() const { return IPtr<TIntermediaireServiceCommunication>(FReference->GetObjet()); }
  IPtr<TReferenceIntermediaire> FReference;
};

class TDelegueAbonneDemandesDiffereesPourIntermediaire : public TObjetInterfacable, public IAbonneServiceAvecDemandesDifferees
{
  VN_CLASSE(TDelegueAbonneDemandesDiffereesPourIntermediaire, TObjetInterfacable, IAbonneServiceAvecDemandesDifferees)
public:
  explicit TDelegueAbonneDemandesDiffereesPourIntermediaire(const IPtr<TReferenceIntermediaire>& AReference) : FReference(AReference) {}

  void ExecuterDemandesDifferees(TypeOptionExecutionDemandeDiffereeService AOption) override
  {
    if (IPtr<TIntermediaireServiceCommunication> L{FReference->GetObjet()})
      L->ExecuterDemandesDifferees(AOption);
  }
  void VerifierInactivite() override
  {
    if (IPtr<TIntermediaireServiceCommunication> L{FReference->GetObjet()})
      L->VerifierInactivite();
  }

private:
  IPtr<TReferenceIntermediaire> FReference;
};

class TDelegueAbonneCommunicationPourInterlocuteur : public TObjetInterfacable, public IAbonneCommunication
{
  VN_CLASSE(TDelegueAbonneCommunicationPourInterlocuteur, TObjetInterfacable, IAbonneCommunication)
public:
  explicit TDelegueAbonneCommunicationPourInterlocuteur(const IPtr<TReferenceInterlocuteur>& AReference) : FReference(AReference) {}

  void TraiterActivation() override
  {
    if (IPtr<TInterlocuteurServiceCommunication> L = Cible())
      L->TraiterActivation();
  }
  void TraiterDesactivation() override
  {
    if (IPtr<TInterlocuteurServiceCommunication> L = Cible())
      L->TraiterDesactivation();
  }
  void TraiterOuvertureCanal(uint64_t ACanal, const std::string& ANomCanal) override
  {
    if (IPtr<TInterlocuteurServiceCommunication> L = Cible())
      L->TraiterOuvertureCanal(ACanal, ANomCanal);
  }
  // Closing and completed sends belong to one channel, so the delegate of that channel's
  // intermediary handles them.
  void TraiterFermetureCanal(uint64_t) override {}
  void TraiterEnvoiDonnees(uint64_t, int32_t) override {}
  void TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees) override
  {
    // Gone or not: no intermediary (subscribed after it) may see data that nobody would route.
    if (IPtr<TInterlocuteurServiceCommunication> L = Cible())
      L->TraiterReceptionDonnees(ACanal, ADonnees);
    else
      ADonnees.clear();
  }
  void TraiterErreur(uint64_t ACanal, const std::string& AMessage, TypeGraviteErreurCommunication AGravite) override
  {
    if (IPtr<TInterlocuteurServiceCommunication> L = Cible())
      L->TraiterErreur(ACanal, AMessage, AGravite);
  }
  void TraiterTrace(const std::string& ATrace) override
  {
    if (IPtr<TInterlocuteurServiceCommunication> L = Cible())
      L->TraiterTrace(ATrace);
  }

private:
  IPtr<TInterlocuteurServiceCommunication> Cible() const { return IPtr<TInterlocuteurServiceCommunication>(FReference->GetObjet()); }
  IPtr<TReferenceInterlocuteur> FReference;
};

// The cast is unchecked and the pointer returned is not counted: use it at once, while the
// interlocutor is held, and do not store it.
IAbonneInterlocuteur* AbonnesDe(TInterlocuteur* AInterlocuteur)
{
  return static_cast<IAbonneInterlocuteur*>(AInterlocuteur->GetInvocateurAbonnes()->GetInvocateurMultiple().get());
}
}  // namespace

// An empty set means that nothing rules out a reconnection. For example, gecPonctuelle gives {},
// while gecIncompatibilite gives {gei_ReconnexionInutile}.
TypeGenresErreurInterlocuteur GenresErreurDeGravite(TypeGraviteErreurCommunication AGravite)
{
  switch (AGravite) {
    case gecPonctuelle: return {};
    case gecFatale:
    case gecIncompatibilite: return {gei_ReconnexionInutile};
    case gecProtocoleCommunicationVarneObsolete: return {gei_ReconnexionInutile, gei_ConnecteAServeurVarneProtocoleObsolete};
    case gecProtocoleCommunicationVarneNonEncoreSupporte:
      return {gei_ReconnexionInutile, gei_ConnecteAServeurVarneProcoleNonEncoreSupporte};
  }
  // Reached only by a value outside the cases above, which is then treated like gecPonctuelle.
  return {};
}

// --- The intermediary ---

TIntermediaireServiceCommunication::TIntermediaireServiceCommunication(const IPtr<TInterlocuteur>& AInterlocuteur,
                                                                       const std::shared_ptr<TListeIntermediairesEnAttente>& AListe,
                                                                       const IPtr<IConnecteurServiceCommunication>& AConnecteur,
                                                                       uint64_t ACanal, const std::string& ADescriptionCanal)
    : TObjetInterfacable(true), FInterlocuteur(AInterlocuteur), FListe(AListe), FConnecteur(AConnecteur), FCanal(ACanal)
{
  // A description that does not yield a JSON object is no error: a new object takes its place.
  FInfoProtection = RefJsonObjectDepuisTexte(ADescriptionCanal);
  if (!FInfoProtection)
    FInfoProtection = CreerRefJsonObject(nullptr, true);
  FProtocole = FConnecteur->GetProtocole();
  // This may throw. Nouveau has not yet listed or subscribed anything at that point, so a failure
  // here leaves nothing to undo.
  FSecondChiffreur = CreerChiffreurPartage();
  // Messages of the legacy protocol are given their identifiers on this side: FIdPropre stands for
  // the local end, and FIdPair is a new identifier made up for the peer of this channel.
  if (FProtocole == ProtocoleCommunicationHerite) {
    FIdPropre = FInterlocuteur->GetIdentifiant();
    FIdPair = TGUID::Nouveau();
  }
}

IPtr<TIntermediaireServiceCommunication> TIntermediaireServiceCommunication::Nouveau(
  const IPtr<TInterlocuteur>& AInterlocuteur, const std::shared_ptr<TListeIntermediairesEnAttente>& AListe,
  const IPtr<IConnecteurServiceCommunication>& AConnecteur, uint64_t ACanal, const std::string& ADescriptionCanal)
{
  IPtr<TIntermediaireServiceCommunication> L(
    Creer<TIntermediaireServiceCommunication>(AInterlocuteur, AListe, AConnecteur, ACanal, ADescriptionCanal));
  // The list entry is a strong reference: it keeps the intermediary alive while no data have
  // arrived, even if the caller drops the pointer returned.
  if (AListe)
    AListe->push_back(IPtr<IIntermediaire>(static_cast<IIntermediaire*>(L.get())));
  L->FReference = IPtr<TReferenceIntermediaire>(Creer<TReferenceIntermediaire>(L.get()));
  L->FAbonneCanal = IPtr<IAbonneCommunication>(Creer<TDelegueAbonneCommunicationPourIntermediaire>(L->FReference));
  L->FAbonneDemandesDifferees =
    IPtr<IAbonneServiceAvecDemandesDifferees>(Creer<TDelegueAbonneDemandesDiffereesPourIntermediaire>(L->FReference));
  AConnecteur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(L->FAbonneCanal), false);
  AConnecteur->GetInvocateurAbonnesDemandesDifferees()->Abonner(IPtr<IInterface>(L->FAbonneDemandesDifferees), false);
  return L;
}

TIntermediaireServiceCommunication::~TIntermediaireServiceCommunication()
{
  // Detacher resets FCanal together with FConnecteur, so the connector is used here only if the
  // intermediary was never detached.
  if (FCanal != CanalCommunicationAucun) {
    try {
      FConnecteur->DemanderFermetureCanal(FCanal, "", gecPonctuelle);
    } catch (const Exception&) {
      // Nothing to report to from a destructor; the channel goes with the service anyway.
    }
    // Let go by this side (its interlocutor closing): the peer rejected nothing.
    FEnAttentePremieresDonnees = false;
    Detacher();
  }
}

// A message ends in one of four ways: dropped, queued to be reflected to its sender, added to the
// batch, or sent at once with whatever the batch holds.
void TIntermediaireServiceCommunication::TransmettreMessage(const IPtr<IIntermediaire>&, const TGUID& AIdSource, const TGUID& AIdCible,
                                                            int32_t ANumeroAppel, int32_t AAutorisations, const TBytes& AContenu)
{
  // On a closed channel, a declaration of disconnected interlocutors has nobody left to inform and
  // is dropped. Other messages throw, so that the caller learns that they did not leave.
  if (FCanal == CanalCommunicationAucun) {
    if (AAutorisations & AutorisationDeclarationDeconnectes)
      return;
    throw Exception(I_Interlocuteur_RS_CanalFerme.Texte());
  }
  // A notification allowed only when encrypted is dropped without error while the channel has no
  // key of its own. The shared cipher does not count for this test.
  if (!FPremierChiffreur && (AAutorisations & AutorisationNotificationCS) && (AAutorisations & AutorisationSeulementSiChiffre))
    return;
  // Nothing goes out on the channel in this case. Source and target are stored as they came and
  // are swapped later, in ExecuterDemandesDifferees.
  if (AAutorisations & AutorisationRenvoiReponse) {
    FARenvoyer.push_back({AIdSource, AIdCible, ANumeroAppel, AAutorisations, AContenu});
    FConnecteur->DemanderExecutionDemandesDifferees(oedExecuterApresTraitements);
    return;
  }
  TBytes LDonnees;
  if (FProtocole != ProtocoleCommunicationHerite) {
    // Encrypted now, with the key of the moment: a message that waits in the batch keeps that
    // encryption even if RecevoirDonneesCanal changes the key before the flush.
    TBytes LMessage =
      EmpaqueterMessage({AAutorisations, AIdSource, AIdCible, ANumeroAppel, AContenu}, FPremierChiffreur.get(), FSecondChiffreur.get());
    FLot.push_back(std::move(LMessage));
    if (AAutorisations & AutorisationLotDiffere) {
      FConnecteur->DemanderExecutionDemandesDifferees(oedExecuterAvantTraitements);
      return;
    }
    // A message that may not wait takes the batch along, which preserves the order. With A and B
    // deferred and then C sent at once, the block holds A, B, C, and the flush already requested
    // finds FLot empty and returns.
    std::vector<TBytes> LLot = std::move(FLot);
    FLot.clear();
    LDonnees = ConstruireBlocTransport(FProtocole, LLot);
  } else {
    if (AAutorisations & AutorisationDeclarationConnectes) {
      // The peer of the legacy protocol declares nothing: its declaration is made up here, with
      // the identifier that stands for it.
      if (IPtr<TInterlocuteur> LInterlocuteur = FInterlocuteur)
        LInterlocuteur->TransmettreMessage(IPtr<IIntermediaire>(static_cast<IIntermediaire*>(this)), FIdPair, AIdCible, ANumeroAppel,
                                           AAutorisations, LInterlocuteur->DeclarationPairSeul(FIdPair));
      return;
    }
    std::optional<TBytes> LHerite =
      EmpaqueterMessageHerite(AAutorisations, ANumeroAppel, AContenu, FPremierChiffreur.get(), FSecondChiffreur.get());
    // No value means that the message has nothing to send in the legacy protocol; it is dropped
    // without error.
    if (!LHerite)
      return;
    // A legacy reply gets its target from this field in TraiterReceptionDonnees. It is set before
    // the send, so that it is in place when the reply arrives.
    if (AAutorisations & AutorisationAppelRecu)
      FIdSourceDerniereRequete = AIdSource;
    LDonnees = std::move(*LHerite);
  }
  RafraichirActivite();
  // The identifier -1 is reserved for the channel signal: when the connector reports that send,
  // TraiterEnvoiDonnees closes the channel. Other messages must not use it.
  FConnecteur->DemanderEnvoiDonnees(FCanal, LDonnees, (AAutorisations & AutorisationSignalCanal) ? -1 : ANumeroAppel);
}

// The content is the secret from which the channel's key is made, and an empty content removes the
// key. FSecondChiffreur is not affected.
void TIntermediaireServiceCommunication::RecevoirDonneesCanal(const TBytes& AContenu)
{
  FPremierChiffreur = AContenu.empty() ? nullptr : CreerChiffreurAesDepuisSecret(AContenu);
}

// Only asks for the closing. The intermediary detaches when the connector reports it through
// TraiterFermetureCanal.
void TIntermediaireServiceCommunication::RecevoirSignalCanal()
{
  if (FCanal != CanalCommunicationAucun)
    FConnecteur->DemanderFermetureCanal(FCanal, "", gecPonctuelle);
}

void TIntermediaireServiceCommunication::TraiterFermetureCanal(uint64_t ACanal)
{
  // Every intermediary of the connector hears of every channel, hence the comparison. With
  // channels 5 and 7 open, the closing of 5 leaves the intermediary of 7 untouched.
  if (ACanal == FCanal)
    Detacher();
}

void TIntermediaireServiceCommunication::TraiterEnvoiDonnees(uint64_t ACanal, int32_t AIdEchange)
{
  if (ACanal != FCanal || AIdEchange != -1)
    return;
  // The closing must be requested before Detacher, which drops FConnecteur and resets FCanal.
  FConnecteur->DemanderFermetureCanal(FCanal, InterlocuteurServiceCommunication_RS_FermetureNegociee.Texte(), gecPonctuelle);
  Detacher();
}

void TIntermediaireServiceCommunication::TraiterReceptionDonnees(uint64_t ACanal, TBytes& ADonnees)
{
  // An empty buffer means that the data were already taken or discarded, for instance by the
  // interlocutor's delegate, which runs first and clears them when the interlocutor is inactive.
  if (ACanal != FCanal || ADonnees.empty())
    return;
  RafraichirActivite();
  // The first data show that the peer accepted the connection: from here on a closing is no longer
  // reported as a rejection.
  if (FEnAttentePremieresDonnees) {
    FEnAttentePremieresDonnees = false;
    RetirerDeLaListe();  // the delegate's reference keeps this intermediary for the event
  }
  // Taken and cleared before any processing, so that the subscribers called next find nothing left
  // to handle.
  TBytes LDonnees = std::move(ADonnees);
  ADonnees.clear();
  IPtr<IIntermediaire> LSoi(static_cast<IIntermediaire*>(this));
  try {
    auto Transmettre = [&](TypeMessageCommunication& AMessage) {
      // A message handled before may have closed the channel: the rest of the write goes with it.
      if (IPtr<TInterlocuteur> LInterlocuteur = FInterlocuteur)
        LInterlocuteur->TransmettreMessage(LSoi, AMessage.IdSource, AMessage.IdCible, AMessage.IdEchange, AMessage.Autorisations,
                                           AMessage.Contenu);
    };
    if (FProtocole != ProtocoleCommunicationHerite) {
      // The cipher of each message as it stands then: a declaration of the block may have keyed
      // the channel, and the key it replaced is gone.
      DepaqueterDonnees(
        LDonnees, [this] { return FPremierChiffreur.get(); }, FSecondChiffreur.get(), Transmettre);
    } else {
      TypeMessageCommunication LMessage = DepaqueterMessageHerite(LDonnees, FSecondChiffreur.get());
      LMessage.IdSource = FIdPair;
      // A reply goes back to the source of the latest call sent; anything else is addressed to the
      // local interlocutor. So after a call from A, a reply is routed to A and a request to
      // FIdPropre.
      LMessage.IdCible = (LMessage.Autorisations & AutorisationReponse) ? FIdSourceDerniereRequete : FIdPropre;
      Transmettre(LMessage);
    }
  } catch (const Exception& E) {
    // The failure may come from a message that had already closed the channel. FConnecteur is then
    // null, and there is nothing more to close.
    if (FCanal != CanalCommunicationAucun) {
      FConnecteur->DemanderFermetureCanal(FCanal, E.Message, gecIncompatibilite);
      Detacher();
    }
  }
}

// Serves two queues at two moments: the batch before the connector's processing, and the reflected
// messages after it.
void TIntermediaireServiceCommunication::ExecuterDemandesDifferees(TypeOptionExecutionDemandeDiffereeService AOption)
{
  if (AOption == oedExecuterAvantTraitements) {
    // A batch that is not empty implies an open channel, since TransmettreMessage adds nothing to
    // it once closed and Detacher empties it. EnvoyerLot can therefore use FConnecteur.
    if (FLot.empty())
      return;
    std::vector<TBytes> LLot = std::move(FLot);
    FLot.clear();
    try {
      EnvoyerLot(LLot, 0);
    } catch (const Exception&) {
      // A flush has no caller to tell: a lost channel reports itself through its closing.
    }
    return;
  }
  // The queue is moved out first: a message reflected while the loop runs joins a new queue and
  // waits for the next execution, instead of changing the one being walked.
  std::vector<TypeParamEchangeARenvoyer> LARenvoyer = std::move(FARenvoyer);
  FARenvoyer.clear();
  IPtr<IIntermediaire> LSoi(static_cast<IIntermediaire*>(this));
  for (const TypeParamEchangeARenvoyer& L : LARenvoyer) {
    // Read again at each turn, because the previous message may have detached this intermediary;
    // the remaining ones are then given up.
    IPtr<TInterlocuteur> LInterlocuteur = FInterlocuteur;
    if (!LInterlocuteur)
      break;
    try {
      // Source and target change places: what A sent to B returns to A as coming from B. The flag
      // is removed, otherwise the message would be queued for reflection again if it were routed
      // through here.
      LInterlocuteur->TransmettreMessage(LSoi, L.IdCible, L.IdSource, L.IdEchange, L.Autorisations & ~AutorisationRenvoiReponse, L.Donnees);
    } catch (const Exception&) {
      // One reflected message that fails does not hold back the others.
    }
  }
}

void TIntermediaireServiceCommunication::VerifierInactivite()
{
  if (FCanal == CanalCommunicationAucun)
    return;
  int64_t LMaintenant = TickHorloge();
  // Zero means that the clock has not started. The first check only starts it, so a channel gets
  // at least one full period before anything is done.
  if (FDerniereActivite == 0) {
    FDerniereActivite = LMaintenant;
    return;
  }
  // For a clock last set at 1000 and a period P, a check at 1000 + P - 1 does nothing and one at
  // 1000 + P acts.
  if (LMaintenant - FDerniereActivite < PeriodeInactiviteCanal)
    return;
  // Reset before acting, so that a send that fails is tried again only after another full period.
  FDerniereActivite = LMaintenant;
  // No data have ever come from the peer: the channel is given up. The flag is still set when
  // Detacher runs, which makes it report the rejected connection.
  if (FEnAttentePremieresDonnees) {
    FConnecteur->DemanderFermetureCanal(FCanal, "", gecPonctuelle);
    Detacher();
    return;
  }
  std::vector<TBytes> LLot = std::move(FLot);
  FLot.clear();
  try {
    EnvoyerLot(LLot, 0);  // with no message, the keep-alive
  } catch (const Exception&) {
    // As for a flush.
  }
}

// Callers pass 0 as the identifier: with -1, the end of the send would close the channel.
// FConnecteur must still be set.
void TIntermediaireServiceCommunication::EnvoyerLot(const std::vector<TBytes>& AMessages, int32_t AIdEnvoi)
{
  TBytes LBloc = ConstruireBlocTransport(FProtocole, AMessages);
  RafraichirActivite();
  FConnecteur->DemanderEnvoiDonnees(FCanal, LBloc, AIdEnvoi);
}

// Does not start the clock: until VerifierInactivite has run once, traffic leaves the value at 0.
void TIntermediaireServiceCommunication::RafraichirActivite()
{
  if (FDerniereActivite != 0)
    FDerniereActivite = TickHorloge();
}

void TIntermediaireServiceCommunication::RetirerDeLaListe()
{
  // Compared, not counted: this may run from the destructor (then it is not in the list, which
  // holds a strong reference). Otherwise the caller holds this intermediary for the event.
  IIntermediaire* LSoi = static_cast<IIntermediaire*>(this);
  // The list is reached through a weak pointer, since the interlocutor drops it in Fermer; there
  // is then nothing to remove.
  if (std::shared_ptr<TListeIntermediairesEnAttente> LListe = FListe.lock())
    std::erase_if(*LListe, [&](const IPtr<IIntermediaire>& L) { return L.get() == LSoi; });
}

// Cuts all links of the intermediary, once only. It does not close the channel: a caller that
// wants it closed must ask the connector first.
void TIntermediaireServiceCommunication::Detacher()
{
  if (FCanal == CanalCommunicationAucun)
    return;
  // Reset before anything else, so that a call coming back here during the steps below returns at
  // once, and TransmettreMessage sees a closed channel.
  FCanal = CanalCommunicationAucun;
  FLot.clear();
  FARenvoyer.clear();
  if (FConnecteur) {
    FConnecteur->GetInvocateurAbonnes()->Desabonner(IPtr<IInterface>(FAbonneCanal));
    FConnecteur->GetInvocateurAbonnesDemandesDifferees()->Desabonner(IPtr<IInterface>(FAbonneDemandesDifferees));
  }
  // Unsubscribing may not be enough if a delegate is still held elsewhere: with the reference
  // emptied, it no longer finds this intermediary.
  if (FReference)
    FReference->SetObjet(nullptr);
  FAbonneCanal = nullptr;
  FAbonneDemandesDifferees = nullptr;
  FConnecteur = nullptr;
  // The local pointer holds the interlocutor until the end of the method, while the member is
  // already null for whatever the calls below trigger.
  IPtr<TInterlocuteur> LInterlocuteur = std::move(FInterlocuteur);
  FInterlocuteur = nullptr;
  if (!LInterlocuteur)
    return;
  // Every route through this channel goes, with what it led to (the peers' images among them).
  LInterlocuteur->RetirerInterlocuteursConnectesPar(static_cast<IIntermediaire*>(this));
  // The channel ended before the peer sent anything, which is reported as a rejected connection.
  // The empty set of kinds leaves a reconnection open.
  if (FEnAttentePremieresDonnees) {
    AbonnesDe(LInterlocuteur.get())
      ->SurErreur(IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(LInterlocuteur.get())),
                  InterlocuteurServiceCommunication_RS_ConnexionRejetee.Texte(), {});
    FEnAttentePremieresDonnees = false;
    RetirerDeLaListe();
  }
}

// --- The interlocutor ---

TInterlocuteurServiceCommunication::TInterlocuteurServiceCommunication(uint32_t ARoles,
                                                                       const IPtr<IConnecteurServiceCommunication>& AConnecteur,
                                                                       const IPtr<IRefJsonObject>& AInfoProtection,
                                                                       bool AIsolationParDeclarant, const TGUID* AIdIsolation,
                                                                       TypeClasseFormatSerialisation AFormat)
    : TInterlocuteur(ARoles, IPtr<IConnecteurInterlocuteur>(AConnecteur), AInfoProtection, AIsolationParDeclarant, AIdIsolation, AFormat),
      FConnecteurCommunication(AConnecteur),
      FEnAttente(std::make_shared<TListeIntermediairesEnAttente>())
{
  // The reference does not count, so the subscription does not keep the interlocutor alive.
  // Subscribing in the constructor puts this delegate ahead of those of the intermediaries, which
  // are made only when a channel opens.
  FReference = IPtr<TReferenceInterlocuteur>(Creer<TReferenceInterlocuteur>(this));
  FAbonneConnecteur = IPtr<IAbonneCommunication>(Creer<TDelegueAbonneCommunicationPourInterlocuteur>(FReference));
  FConnecteurCommunication->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(FAbonneConnecteur), false);
}

TInterlocuteurServiceCommunication::~TInterlocuteurServiceCommunication()
{
  // Unsubscribing is left to Fermer. A delegate still subscribed after this point ignores events,
  // except that it clears received data.
  if (FReference)
    FReference->SetObjet(nullptr);
}

bool TInterlocuteurServiceCommunication::OublierSecretCanal(const TGUID& APair)
{
  TypeInfoRoutageInterlocuteur LRoute;
  // Only an image can carry the request: an unknown peer, a route without target or a target of
  // another nature gives false, and nothing is sent.
  if (!TryGetRoute(APair, LRoute) || !LRoute.Cible || !LRoute.Cible->EstImage())
    return false;
  // Through the image, as the secret came: the near end of the last channel toward the peer.
  return DemanderChiffrementCanal(LRoute.Cible, TBytes{});
}

// The base class closes first, while connector and subscription are still in place. Each step
// after it tests its member, so these steps can be run again without effect.
void TInterlocuteurServiceCommunication::Fermer()
{
  TInterlocuteur::Fermer();
  if (FConnecteurCommunication && FAbonneConnecteur)
    FConnecteurCommunication->GetInvocateurAbonnes()->Desabonner(IPtr<IInterface>(FAbonneConnecteur));
  FAbonneConnecteur = nullptr;
  if (FReference)
    FReference->SetObjet(nullptr);
  // Emptied before it goes, so that the intermediaries it releases find it gone.
  std::shared_ptr<TListeIntermediairesEnAttente> LEnAttente = std::move(FEnAttente);
  if (LEnAttente) {
    // The intermediaries move to a local that lives until the end of this block, and the list
    // itself is released just below, before they are.
    TListeIntermediairesEnAttente LIntermediaires = std::move(*LEnAttente);
    LEnAttente.reset();
  }
  // The connector is detached last, because the intermediaries released above may still ask it to
  // close their channels from their destructor.
  if (IPtr<IConnecteurServiceCommunication> LConnecteur = std::move(FConnecteurCommunication))
    LConnecteur->Detacher();
}

void TInterlocuteurServiceCommunication::TraiterActivation() { AbonnesDe(this)->SurActivationConnecteur(); }

void TInterlocuteurServiceCommunication::TraiterDesactivation()
{
  // The connector's thread has ended with every channel of its end point: no answer can come
  // back any more, and a call that waits for one would wait for ever.
  if (IPtr<IGestionnaireReponsesServicesInvocables> LReponses = GetGestionnaireReponses(); LReponses && !LReponses->EstVide())
    LReponses->Abandonner(0, true, I_Interlocuteur_RS_CanalFerme.Texte());
  // Subscribers are told only after the pending calls have been abandoned, so none of those still
  // waits when they react.
  AbonnesDe(this)->SurDesactivationConnecteur();
}

void TInterlocuteurServiceCommunication::TraiterOuvertureCanal(uint64_t ACanal, const std::string& ANomCanal)
{
  // An interlocutor that is inactive or already closed makes no intermediary.
  if (!GetActif() || !FConnecteurCommunication)
    return;
  // Holds the interlocutor for the whole method, whatever the declaration triggers.
  IPtr<TInterlocuteur> LSoi(this);
  // Declared outside the try block so that it is still alive in the handler: the closing with the
  // reason is requested before its destructor can request one without.
  IPtr<TIntermediaireServiceCommunication> LIntermediaire;
  try {
    // Its shared cipher may fail to be made (the key's file unreadable): the channel is then
    // closed with the reason, as when the declaration fails, rather than left without carrier.
    LIntermediaire = TIntermediaireServiceCommunication::Nouveau(LSoi, FEnAttente, FConnecteurCommunication, ACanal, ANomCanal);
    DeclarerInterlocuteursConnectes(IPtr<IIntermediaire>(static_cast<IIntermediaire*>(LIntermediaire.get())));
  } catch (const Exception& E) {
    // The list's strong reference has to go too, or the failed intermediary would stay there.
    // LIntermediaire is null when Nouveau itself threw.
    if (FEnAttente && LIntermediaire)
      std::erase_if(*FEnAttente,
                    [&](const IPtr<IIntermediaire>& L) { return L.get() == static_cast<IIntermediaire*>(LIntermediaire.get()); });
    // Tested again, since the connector may have been given up while the declaration was running.
    if (FConnecteurCommunication)
      FConnecteurCommunication->DemanderFermetureCanal(ACanal, E.Message, gecPonctuelle);
  }
}

// Runs ahead of the intermediaries, which skip an empty buffer: clearing it here discards the data
// of every channel while the interlocutor is inactive. Otherwise the buffer is left for the
// intermediary of the channel.
void TInterlocuteurServiceCommunication::TraiterReceptionDonnees(uint64_t, TBytes& ADonnees)
{
  if (!GetActif())
    ADonnees.clear();
}

void TInterlocuteurServiceCommunication::TraiterErreur(uint64_t, const std::string& AMessage, TypeGraviteErreurCommunication AGravite)
{
  AbonnesDe(this)->SurErreur(IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(this)), AMessage, GenresErreurDeGravite(AGravite));
}

void TInterlocuteurServiceCommunication::TraiterTrace(const std::string& ATrace) { AbonnesDe(this)->SurTrace(ATrace); }
