/*
 * Drives an interlocutor over a communication service, from the opening of a channel to its
 * closing, with the network replaced by an in-memory service. Tests inject the service thread's
 * events by hand, and PomperEtapesInactivite then runs the pending steps that act on them, so an
 * effect is usually checked after pumping. Writes and closings collect in the service's Envois and
 * Fermetures, delivered messages in Recus, and errors in the subscriber. TCote assembles one side;
 * most tests use a single side through TUnCote, and one joins two sides for a full call.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "tests/CommunProduits/Communication/CalculEssai.h"
#include "tests/CommunProduits/Communication/ServiceCommunicationEssai.h"
#include "tests/CommunProduits/Communication/ServicesInterlocuteurEssai.h"

namespace
{

// A route that leaves through the given channel intermediary.
TypeInfoRoutageInterlocuteur RoutePar(IIntermediaire* AIntermediaire)
{
  TypeInfoRoutageInterlocuteur LRoute;
  LRoute.Intermediaire = IPtr<IIntermediaire>(AIntermediaire);
  return LRoute;
}
using TEvenements = std::vector<std::string>;

// A watcher that ignores both ends of an exchange, so no time limit interferes with the calls made
// here.
class TPatience : public TObjetInterfacable, public IGestionAttenteMaxInterlocuteur
{
  VN_CLASSE(TPatience, TObjetInterfacable, IGestionAttenteMaxInterlocuteur)
public:
  void DebuterEchange(const IPtr<IInterlocuteur>&, const TGUID&, const TGUID&, int32_t, int32_t) override {}
  void TerminerEchange(const IPtr<IInterlocuteur>&, int32_t) override {}
};

// Keeps traces, errors and connector events as text in the order they arrive. Genres grows only
// with errors, so its indexes do not match those of Evenements.
class TAbonneInterlocuteurEssai : public TObjetInterfacable, public IAbonneInterlocuteur
{
  VN_CLASSE(TAbonneInterlocuteurEssai, TObjetInterfacable, IAbonneInterlocuteur)
public:
  TEvenements Evenements;
  std::vector<TypeGenresErreurInterlocuteur> Genres;
  void SurConnexion(const IPtr<IInterlocuteur>&) override {}
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override {}
  void SurVerificationContraintesApplicatives(const TGUID&, Exception*&) override {}
  void SurAjoutIdentifiantImage(const TGUID&) override {}
  void SurSuppressionIdentifiantImage(const TGUID&) override {}
  void SurTrace(const std::string& AMessage) override { Evenements.push_back("trace " + AMessage); }
  void SurErreur(const IPtr<IInterlocuteur>&, const std::string& AMessage, TypeGenresErreurInterlocuteur AGenres) override
  {
    Evenements.push_back("erreur " + AMessage);
    Genres.push_back(AGenres);
  }
  void SurEnvoiNotification(const IPtr<IInterlocuteur>&, const TGUID&, int32_t, bool&) override {}
  void SurActivationConnecteur() override { Evenements.push_back("activation"); }
  void SurDesactivationConnecteur() override { Evenements.push_back("desactivation"); }
};

// Records what its intermediaries hand it (and hands it on when asked), and stands in for the
// declarations of connected interlocutors.
class TInterlocuteurEssai : public TInterlocuteurServiceCommunication
{
  VN_CLASSE(TInterlocuteurEssai, TInterlocuteurServiceCommunication)
public:
  using TInterlocuteurServiceCommunication::TInterlocuteurServiceCommunication;
  struct TMessage
  {
    TGUID IdSource, IdCible;
    int32_t IdEchange, Autorisations;
    TBytes Contenu;
  };
  std::vector<TMessage> Recus;
  // When cleared, messages stop at Recus instead of going on to the base class, which lets a test
  // use identifiers that no interlocutor answers to.
  bool Transmettre = true;
  // Makes the declaration made at channel opening throw, after it has been counted.
  bool EchecDeclaration = false;
  int NombreDeclarations = 0;
  // Addresses kept for comparison only; they hold no reference and must not be dereferenced.
  std::vector<IIntermediaire*> Retraits;

  void TransmettreMessage(const IPtr<IIntermediaire>& ASource, const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel,
                          int32_t AAutorisations, const TBytes& AContenu) override
  {
    // Recorded before being handed on, so a message whose handling throws is still seen.
    Recus.push_back({AIdSource, AIdCible, ANumeroAppel, AAutorisations, AContenu});
    if (Transmettre)
      TInterlocuteurServiceCommunication::TransmettreMessage(ASource, AIdSource, AIdCible, ANumeroAppel, AAutorisations, AContenu);
  }
  void DeclarerInterlocuteursConnectes(const IPtr<IIntermediaire>&) override
  {
    // The base method is not called, so no declaration goes out and tests that need routes add
    // them by hand.
    ++NombreDeclarations;
    if (EchecDeclaration)
      throw Exception("déclaration impossible");
  }
  void RetirerInterlocuteursConnectesPar(IIntermediaire* AIntermediaire) override
  {
    Retraits.push_back(AIntermediaire);
    // The base still does the real removal, which is what makes the routes through this
    // intermediary disappear.
    TInterlocuteurServiceCommunication::RetirerInterlocuteursConnectesPar(AIntermediaire);
  }
  TBytes DeclarationPairSeul(const TGUID& APair) override
  {
    // Uses the 16 bytes of the identifier as they lie in memory, a content a test can recompute
    // and compare.
    const auto* L = reinterpret_cast<const uint8_t*>(&APair);
    return TBytes(L, L + 16);
  }
};

// One side of the loopback: its service communication, connector, interlocutor and subscriber.
struct TCote
{
  IPtr<TServiceCommunicationEssai> Service;
  IPtr<TConnecteurServiceCommunication> Connecteur;
  IPtr<TInterlocuteurEssai> Interlocuteur;
  IPtr<TAbonneInterlocuteurEssai> Abonne{Creer<TAbonneInterlocuteurEssai>()};
  // Null until Ouvrir has run. The destructor releases it before closing the interlocutor.
  IPtr<TIntermediaireServiceCommunication> Intermediaire;

  TCote(uint32_t AProtocole, bool AReveil)
      : Service(Creer<TServiceCommunicationEssai>(AReveil)), Connecteur(Creer<TConnecteurServiceCommunication>(nullptr, AProtocole))
  {
    // The order matters: the service is attached before the interlocutor receives the connector,
    // and the subscriber is registered before activation so that it can see the events activation
    // raises.
    Connecteur->AttacherServiceCommunication(IPtr<IServiceCommunication>(Service));
    Interlocuteur = IPtr<TInterlocuteurEssai>(
      Creer<TInterlocuteurEssai>(1024u, IPtr<IConnecteurServiceCommunication>(Connecteur), nullptr, false, nullptr, nullptr));
    Interlocuteur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneInterlocuteur*>(Abonne.get())), false);
    Interlocuteur->SetConnecteurActif(true);
  }
  ~TCote()
  {
    Intermediaire = nullptr;
    Interlocuteur->Fermer();
  }
  void Ouvrir(uint64_t ACanal)
  {
    // The event is only queued by the thread's side; pumping lets the interlocutor handle it and
    // place a new intermediary in its waiting list.
    Service->Thread->TraiterOuvertureCanal(ACanal, R"({"type":"canal"})");
    PomperEtapesInactivite();
    TListeIntermediairesEnAttente LListe = Interlocuteur->GetIntermediairesEnAttente();
    // Protects the back() below. A failing ASSERT leaves only this method, so the caller would go
    // on with a null Intermediaire.
    ASSERT_FALSE(LListe.empty());
    // The newest intermediary is the last in the list. The cast is unchecked and relies on this
    // interlocutor's list holding only this type.
    Intermediaire = IPtr<TIntermediaireServiceCommunication>(static_cast<TIntermediaireServiceCommunication*>(LListe.back().get()));
  }
  void Recevoir(uint64_t ACanal, TBytes ADonnees)
  {
    Service->Thread->TraiterReceptionDonnees(ACanal, ADonnees);
    PomperEtapesInactivite();
  }
  IIntermediaire* CommeIntermediaire() const { return static_cast<IIntermediaire*>(Intermediaire.get()); }
};

TBytes CleEssai() { return TBytes(32, 0x5A); }

// The session secret given to the intermediaries. Messages derives its channel cipher from the
// same bytes, so both uses must stay identical.
const TBytes GSecret{'s', 'e', 's', 's', 'i', 'o', 'n'};

struct TCanalEnMemoire : ::testing::Test
{
  void SetUp() override
  {
    // The shared key is defined before any side is built, because packing and unpacking rely on it
    // even before a session secret exists.
    DefinirClePartageeCommunication(CleEssai());
    DeclarerServicesServicesInterlocuteurEssai();
  }
  // Withdraws the clock installed by Inactivite, whose lambda refers to a local variable of that
  // test.
  void TearDown() override { InstallerHorlogeTickCount(nullptr); }
};

// The side is built by Monter and not by SetUp, so each test can choose the protocol and the wake
// flag, or build none at all.
struct TUnCote : TCanalEnMemoire
{
  std::unique_ptr<TCote> A;
  void Monter(uint32_t AProtocole = ProtocoleCommunication, bool AReveil = false)
  {
    A = std::make_unique<TCote>(AProtocole, AReveil);
    A->Ouvrir(1);
  }
  void TearDown() override
  {
    // The side is closed first, while the surroundings prepared by the base fixture are still in
    // place.
    A.reset();
    TCanalEnMemoire::TearDown();
  }
  // The messages of a write of A's channel, unpacked with the shared cipher and the session's.
  std::vector<TypeMessageCommunication> Messages(const TBytes& AEcrit)
  {
    IPtr<IChiffreur> LPartage = CreerChiffreurPartage();
    IPtr<IChiffreur> LCanal = CreerChiffreurAesDepuisSecret(GSecret);
    std::vector<TypeMessageCommunication> L;
    DepaqueterDonnees(AEcrit, LCanal.get(), LPartage.get(), [&](TypeMessageCommunication& M) { L.push_back(M); });
    return L;
  }
};

// Two fixed identifiers with no interlocutor behind them; they serve only as source and target of
// messages.
const TGUID GX = TGUID::Depuis("{0A0B0C0D-0001-0002-0003-000000000001}");
const TGUID GY = TGUID::Depuis("{0A0B0C0D-0001-0002-0003-000000000002}");
}  // namespace

TEST_F(TCanalEnMemoire, UnAppelAllerRetourParLesOctetsDuCanal)
{
  TCote A(ProtocoleCommunication, false), B(ProtocoleCommunication, false);
  A.Service->Pair = B.Service.get();
  // Each side names the number its channel bears at the peer: what A writes arrives on channel 2
  // of B, and what B writes on channel 1 of A. These must match the numbers passed to Ouvrir
  // below.
  A.Service->CanalChezPair = 2;
  B.Service->Pair = A.Service.get();
  B.Service->CanalChezPair = 1;
  A.Ouvrir(1);
  B.Ouvrir(2);
  EXPECT_EQ(A.Interlocuteur->NombreDeclarations, 1);
  // What the declarations and the session's key exchange do, done by hand.
  A.Interlocuteur->AjouterRoute(B.Interlocuteur->GetIdentifiant(), RoutePar(A.CommeIntermediaire()));
  // Both directions need a route: without this one the answer would find no way back to A.
  B.Interlocuteur->AjouterRoute(A.Interlocuteur->GetIdentifiant(), RoutePar(B.CommeIntermediaire()));
  // Both sides get the same secret; with different ones neither could read what the other sends.
  A.Intermediaire->RecevoirDonneesCanal(GSecret);
  B.Intermediaire->RecevoirDonneesCanal(GSecret);
  Creer<TCalculEssai>(B.Interlocuteur->GetListeProxies());

  TListeProxiesServicesInvocables LListe;
  IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceCalculEssai>(), 128, false, nullptr));
  LProxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurServiceInterlocuteur>(
    IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(A.Interlocuteur.get())), 128, B.Interlocuteur->GetIdentifiant(),
    AttenteConsoleDeTestInterface(), IPtr<IGestionAttenteMaxInterlocuteur>(Creer<TPatience>()))));
  LListe.AjouterProxy(LProxy);
  IPtr<IServiceCalculEssai> LCalcul = LListe.GetService<IServiceCalculEssai>();
  EXPECT_EQ(LCalcul->Additionner(2, 3), 5);
  // The exception raised by the service on B's side travels back as an answer and reaches the
  // caller on A's side with its text intact.
  EXPECT_EQ(MessageDe([&] { LCalcul->Echouer("refusé"); }), "refusé");
  EXPECT_FALSE(A.Intermediaire->EnAttentePremieresDonnees());
  // Every write is a block of protocol 17.
  for (const auto& LEnvoi : A.Service->Envois)
    EXPECT_EQ(LEnvoi.Donnees[0], 17);
  LListe.Vider();
  // Cuts both links before the sides are destroyed, B first and then A, so that closing one cannot
  // reach into the other.
  A.Service->Pair = nullptr;
  B.Service->Pair = nullptr;
}

TEST_F(TUnCote, LotsDifferes)
{
  Monter();
  // The secret comes first: without it a message that needs the session key would be refused, as
  // ClesDuCanal shows.
  A->Intermediaire->RecevoirDonneesCanal(GSecret);
  // With 0x20 set, the first two messages stay queued. The third lacks that bit and flushes the
  // queue: one write, carrying 1, 2 and 3 in order.
  A->Intermediaire->TransmettreMessage(nullptr, GX, GY, 1, 0x20 | 0x4, {1});
  A->Intermediaire->TransmettreMessage(nullptr, GX, GY, 2, 0x20 | 0x4, {2});
  EXPECT_TRUE(A->Service->Envois.empty());
  A->Intermediaire->TransmettreMessage(nullptr, GX, GY, 3, 0x4, {3});
  ASSERT_EQ(A->Service->Envois.size(), 1u);
  // The write bears the number of the message that triggered it, 3, and not that of the first one
  // queued.
  EXPECT_EQ(A->Service->Envois[0].IdEchange, 3);
  auto LMessages = Messages(A->Service->Envois[0].Donnees);
  ASSERT_EQ(LMessages.size(), 3u);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(LMessages[i].Contenu, TBytes{static_cast<uint8_t>(i + 1)});

  // Alone, a batched message leaves at the next step, in a block of one, tagged 0.
  A->Intermediaire->TransmettreMessage(nullptr, GX, GY, 4, 0x20 | 0x104, {4});
  PomperEtapesInactivite();
  ASSERT_EQ(A->Service->Envois.size(), 2u);
  EXPECT_EQ(A->Service->Envois[1].IdEchange, 0);
  EXPECT_EQ(Messages(A->Service->Envois[1].Donnees).size(), 1u);
}

// Covers two special flags: 0x40, which turns a message back to its sender's side, and 0x400000,
// which closes the channel once written.
TEST_F(TUnCote, ReflexionEtSignalDeFermeture)
{
  Monter();
  A->Interlocuteur->Transmettre = false;
  // 0x48 is 0x40 | 0x8. The message is not written; it comes back with source and target swapped
  // and 0x40 removed, so GX to GY with 0x48 becomes GY to GX with 0x8.
  A->Intermediaire->TransmettreMessage(nullptr, GX, GY, 7, 0x48, {9});
  EXPECT_TRUE(A->Service->Envois.empty());
  // Nothing is delivered within the call itself; the returned message waits for the next step, so
  // the sender is not re-entered while still sending.
  EXPECT_TRUE(A->Interlocuteur->Recus.empty());
  PomperEtapesInactivite();
  ASSERT_EQ(A->Interlocuteur->Recus.size(), 1u);
  EXPECT_EQ(A->Interlocuteur->Recus[0].IdSource, GY);
  EXPECT_EQ(A->Interlocuteur->Recus[0].IdCible, GX);
  EXPECT_EQ(A->Interlocuteur->Recus[0].Autorisations, 0x8);
  EXPECT_TRUE(A->Service->Envois.empty());

  // A channel signal is written tagged -1; its completion closes the channel, negotiated.
  A->Intermediaire->TransmettreMessage(nullptr, GX, GY, 0, 0x400000 | 0x100, {});
  ASSERT_EQ(A->Service->Envois.size(), 1u);
  EXPECT_EQ(A->Service->Envois[0].IdEchange, -1);
  // The signal is already written at this point, but the channel closes only when the completion
  // of that write is handled.
  PomperEtapesInactivite();
  ASSERT_FALSE(A->Service->Fermetures.empty());
  EXPECT_EQ(A->Service->Fermetures[0].Raison, "Fermeture négociée du canal de communication.");
  EXPECT_EQ(A->Intermediaire->GetCanal(), CanalCommunicationAucun);
  // Closed: sending raises, but a disconnected declaration is dropped.
  EXPECT_EQ(MessageDe([&] { A->Intermediaire->TransmettreMessage(nullptr, GX, GY, 0, 0x104, {}); }),
            "Le canal de communication a été fermé.");
  EXPECT_EQ(MessageDe([&] { A->Intermediaire->TransmettreMessage(nullptr, GX, GY, 0, 0x122, {}); }), "");
}

TEST_F(TUnCote, ClesDuCanal)
{
  Monter();
  // A notification that needs the session key is dropped while there is none; others refused.
  A->Intermediaire->TransmettreMessage(nullptr, GX, GY, 0, 0x1000010, {1});
  EXPECT_TRUE(A->Service->Envois.empty());
  EXPECT_EQ(MessageDe([&] { A->Intermediaire->TransmettreMessage(nullptr, GX, GY, 0, 0x10, {1}); }), "Clé de chiffrement non définie.");
  A->Intermediaire->RecevoirDonneesCanal(GSecret);
  EXPECT_TRUE(A->Intermediaire->ChiffrementCanalDefini());
  A->Intermediaire->TransmettreMessage(nullptr, GX, GY, 0, 0x1000010, {1});
  // Once the secret is known the same message goes out, and its flags arrive unchanged.
  EXPECT_EQ(Messages(A->Service->Envois.at(0).Donnees).at(0).Autorisations, 0x1000010);
  // An empty secret removes the channel's cipher instead of defining a new one.
  A->Intermediaire->RecevoirDonneesCanal({});
  EXPECT_FALSE(A->Intermediaire->ChiffrementCanalDefini());
}

// Forgetting the secret of a peer that no channel leads to (unknown, or this interlocutor
// itself) touches no channel and says so.
TEST_F(TUnCote, OublierLeSecretDUnPairSansCanal)
{
  Monter();
  A->Intermediaire->RecevoirDonneesCanal(GSecret);
  for (const TGUID& LPair : {TGUID::Nouveau(), A->Interlocuteur->GetIdentifiant(), TGUID{}})
    EXPECT_FALSE(A->Interlocuteur->OublierSecretCanal(LPair));
  EXPECT_TRUE(A->Intermediaire->ChiffrementCanalDefini());
}

TEST_F(TUnCote, ReceptionEtRefus)
{
  Monter();
  A->Interlocuteur->Transmettre = false;
  IPtr<IChiffreur> LPartage = CreerChiffreurPartage();
  // Builds the block a peer would send. No channel cipher is given: a 0x104 message is packed with
  // the shared one, so it can be read before the session secret exists.
  TBytes LBloc = ConstruireBlocTransport(17, {EmpaqueterMessage({0x104, GX, GY, 3, {5, 6}}, nullptr, LPartage.get())});
  A->Recevoir(1, LBloc);
  ASSERT_EQ(A->Interlocuteur->Recus.size(), 1u);
  EXPECT_EQ(A->Interlocuteur->Recus[0].IdSource, GX);
  EXPECT_EQ(A->Interlocuteur->Recus[0].Contenu, (TBytes{5, 6}));
  EXPECT_TRUE(A->Interlocuteur->GetIntermediairesEnAttente().empty());  // the routes hold it from now on
  // A notification before the session key closes the channel with the format message.
  A->Recevoir(1, ConstruireBlocTransport(17, {TBytes{0x10, 0, 0, 0, 1, 2, 3}}));
  ASSERT_EQ(A->Service->Fermetures.size(), 1u);
  EXPECT_EQ(A->Service->Fermetures[0].Raison, "Les données reçues ont un format incorrect");
  EXPECT_EQ(A->Service->Fermetures[0].Gravite, gecIncompatibilite);
  EXPECT_EQ(A->Intermediaire->GetCanal(), CanalCommunicationAucun);
}

TEST_F(TUnCote, SansCleDeCanalUnAutreMessageFermeAvecLeMessageDeCle)
{
  Monter();
  // Only the first byte differs from the notification in ReceptionEtRefus, 0x04 instead of 0x10,
  // yet the closing reason is now the missing key and not the format.
  A->Recevoir(1, ConstruireBlocTransport(17, {TBytes{0x04, 0, 0, 0, 1, 2, 3}}));
  ASSERT_EQ(A->Service->Fermetures.size(), 1u);
  EXPECT_EQ(A->Service->Fermetures[0].Raison, "Clé de chiffrement non définie.");
}

TEST_F(TUnCote, DonneesRecuesParUnInterlocuteurInactif)
{
  Monter();
  A->Interlocuteur->SetActif(false);
  // An inactive interlocutor ignores the bytes: they neither close the channel nor count as the
  // first data from the peer.
  A->Recevoir(1, {1, 2, 3});
  EXPECT_TRUE(A->Service->Fermetures.empty());
  EXPECT_TRUE(A->Intermediaire->EnAttentePremieresDonnees());
}

TEST_F(TUnCote, UnPairQuiFermeSansRienEnvoyer)
{
  Monter();
  // Added so that the end of the test can check that closing the channel also removes the routes
  // through it.
  A->Interlocuteur->AjouterRoute(GY, RoutePar(A->CommeIntermediaire()));
  A->Service->Thread->TraiterFermetureCanal(1);
  PomperEtapesInactivite();
  // The peer sent nothing before closing, which is what turns an ordinary closing into a reported
  // rejection.
  EXPECT_EQ(A->Abonne->Evenements.back(),
            "erreur Le processus distant a rejeté la connexion (le canal de communication a été ouvert et fermé aussitôt).");
  EXPECT_TRUE(A->Interlocuteur->GetIntermediairesEnAttente().empty());
  // One withdrawal, for this very intermediary. A still holds a reference to it, so the address
  // compared is that of a live object.
  EXPECT_EQ(A->Interlocuteur->Retraits, std::vector<IIntermediaire*>{A->CommeIntermediaire()});
  TypeInfoRoutageInterlocuteur LRoute;
  EXPECT_FALSE(A->Interlocuteur->TryGetRoute(GY, LRoute));
}

// The channel closes and the connector's thread ends while a call waits for its answer: the
// call ends with the closed-channel error instead of waiting for ever.
TEST_F(TUnCote, UnAppelEnAttenteFiniParLaFinDuThread)
{
  Monter();
  A->Intermediaire->RecevoirDonneesCanal(GSecret);
  A->Interlocuteur->AjouterRoute(GY, RoutePar(A->CommeIntermediaire()));
  TListeProxiesServicesInvocables LListe;
  IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceCalculEssai>(), 128, false, nullptr));
  LProxy->SetInvocateur(IPtr<IInvocateurService>(
    Creer<TInvocateurServiceInterlocuteur>(IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(A->Interlocuteur.get())), 128, GY,
                                           AttenteConsoleDeTestInterface(), IPtr<IGestionAttenteMaxInterlocuteur>(Creer<TPatience>()))));
  LListe.AjouterProxy(LProxy);
  IPtr<IServiceCalculEssai> LCalcul = LListe.GetService<IServiceCalculEssai>();
  // What the thread reports as it ends, replayed while the call waits.
  A->Service->Thread->TraiterFermetureCanal(1);
  A->Service->Thread->TraiterDesactivation();
  EXPECT_EQ(MessageDe([&] { LCalcul->Additionner(2, 3); }), "Le canal de communication a été fermé.");
  // The request had been written, so the error really ended a wait and not an attempt to send.
  ASSERT_EQ(A->Service->Envois.size(), 1u);
  // The abandoned call leaves no entry behind among the expected answers.
  EXPECT_TRUE(A->Interlocuteur->GetGestionnaireReponses()->EstVide());
  LListe.Vider();
}

TEST_F(TUnCote, UneDeclarationImpossibleFermeLeCanal)
{
  // Built directly and not through Monter, because Ouvrir requires a waiting intermediary and the
  // failure here leaves none.
  TCote LCote(ProtocoleCommunication, false);
  // Must be set before the channel opens, since the declaration is made while the opening is
  // handled.
  LCote.Interlocuteur->EchecDeclaration = true;
  LCote.Service->Thread->TraiterOuvertureCanal(4, "{}");
  PomperEtapesInactivite();
  EXPECT_TRUE(LCote.Interlocuteur->GetIntermediairesEnAttente().empty());
  ASSERT_FALSE(LCote.Service->Fermetures.empty());
  // The text of the exception becomes the reason for closing, and the severity is that of a
  // one-off error.
  EXPECT_EQ(LCote.Service->Fermetures[0].Raison, "déclaration impossible");
  EXPECT_EQ(LCote.Service->Fermetures[0].Gravite, gecPonctuelle);
}

TEST_F(TUnCote, GravitesEtGenres)
{
  Monter();
  struct TCas
  {
    TypeGraviteErreurCommunication Gravite;
    TypeGenresErreurInterlocuteur Genres;
  };
  // A one-off error carries no kind at all. The other severities mark reconnection as useless, and
  // the two protocol ones add a second kind that tells which side of the supported range the
  // protocol falls on.
  const TCas LCas[] = {
    {gecPonctuelle, {}},
    {gecFatale, {gei_ReconnexionInutile}},
    {gecIncompatibilite, {gei_ReconnexionInutile}},
    {gecProtocoleCommunicationVarneObsolete, {gei_ReconnexionInutile, gei_ConnecteAServeurVarneProtocoleObsolete}},
    {gecProtocoleCommunicationVarneNonEncoreSupporte, {gei_ReconnexionInutile, gei_ConnecteAServeurVarneProcoleNonEncoreSupporte}},
  };
  for (const TCas& C : LCas) {
    // The error names no channel, so it concerns the connection as a whole and reaches the
    // subscriber directly.
    A->Service->Thread->TraiterErreur(CanalCommunicationAucun, "e", C.Gravite);
    PomperEtapesInactivite();
    ASSERT_FALSE(A->Abonne->Genres.empty());
    EXPECT_EQ(A->Abonne->Genres.back(), C.Genres) << int(C.Gravite);
  }
}

TEST_F(TUnCote, Inactivite)
{
  // Read by reference by the installed clock, so adding to it moves time. It is not set back
  // between rounds, as only differences count.
  int64_t LTemps = 1000;
  InstallerHorlogeTickCount([&] { return LTemps; });
  // The same silence has two outcomes: a channel that never received data is closed, while one
  // that did gets an empty block to keep it going.
  for (bool LAvecDonnees : {false, true}) {
    Monter(ProtocoleCommunication, true);
    A->Interlocuteur->Transmettre = false;
    PomperEtapesInactivite();  // the watch starts
    if (LAvecDonnees) {
      IPtr<IChiffreur> LPartage = CreerChiffreurPartage();
      A->Recevoir(1, ConstruireBlocTransport(17, {EmpaqueterMessage({0x104, GX, GY, 3, {}}, nullptr, LPartage.get())}));
    }
    // One tick short of the period nothing may happen; the extra tick below reaches it exactly,
    // and that is enough to act.
    LTemps += PeriodeInactiviteCanal - 1;
    PomperEtapesInactivite();
    EXPECT_TRUE(A->Service->Envois.empty());
    EXPECT_TRUE(A->Service->Fermetures.empty());
    LTemps += 1;
    PomperEtapesInactivite();
    if (LAvecDonnees) {
      ASSERT_EQ(A->Service->Envois.size(), 1u);
      // A block of protocol 17 that contains no message, tagged 0 because it belongs to no
      // exchange.
      EXPECT_EQ(A->Service->Envois[0].Donnees, ConstruireBlocTransport(17, {}));
      EXPECT_EQ(A->Service->Envois[0].IdEchange, 0);
      EXPECT_TRUE(A->Service->Fermetures.empty());
    } else {
      EXPECT_TRUE(A->Service->Envois.empty());
      ASSERT_EQ(A->Service->Fermetures.size(), 1u);
      EXPECT_EQ(A->Service->Fermetures[0].Raison, "");
    }
    // Destroys this side before the next round builds its own, and while LTemps, which the clock
    // still reads, exists.
    A.reset();
  }
}

// The legacy format carries flags, a number and contents but no identifiers, so the intermediary
// has to supply source and target itself.
TEST_F(TUnCote, ProtocoleHerite)
{
  Monter(ProtocoleCommunicationHerite);
  A->Interlocuteur->Transmettre = false;
  TGUID LPair = A->Intermediaire->GetIdPair();
  // A connected declaration comes straight back as the declaration of the peer's identifier.
  A->Intermediaire->TransmettreMessage(nullptr, A->Interlocuteur->GetIdentifiant(), GY, 0, 0x521, {7});
  EXPECT_TRUE(A->Service->Envois.empty());
  ASSERT_EQ(A->Interlocuteur->Recus.size(), 1u);
  EXPECT_EQ(A->Interlocuteur->Recus[0].IdSource, LPair);
  EXPECT_EQ(A->Interlocuteur->Recus[0].Autorisations, 0x521);
  EXPECT_EQ(A->Interlocuteur->Recus[0].Contenu, A->Interlocuteur->DeclarationPairSeul(LPair));
  // Some messages have no legacy equivalent: this one, with 0x122, is dropped silently, while the
  // next, with 0x110, is refused with an error.
  A->Intermediaire->TransmettreMessage(nullptr, GX, LPair, 0, 0x122, {});
  EXPECT_TRUE(A->Service->Envois.empty());
  EXPECT_EQ(MessageDe([&] { A->Intermediaire->TransmettreMessage(nullptr, GX, LPair, 0, 0x110, {}); }),
            "Les données reçues ont un format incorrect");

  // The answer of the peer goes to the source of the last request written.
  A->Intermediaire->TransmettreMessage(nullptr, GX, LPair, 12, 0x104, {1, 2});
  ASSERT_EQ(A->Service->Envois.size(), 1u);
  // A legacy write starts with 3, where a block of the current protocol starts with 17.
  EXPECT_EQ(A->Service->Envois[0].Donnees[0], 3);
  IPtr<IChiffreur> LPartage = CreerChiffreurPartage();
  // Sent as the answer to request 12. It names no target, yet it must arrive addressed to GX with
  // its contents unchanged.
  A->Recevoir(1, *EmpaqueterMessageHerite(0x108, 12, {0, 1, 0, 0, 0, 42}, nullptr, LPartage.get()));
  ASSERT_EQ(A->Interlocuteur->Recus.size(), 2u);
  EXPECT_EQ(A->Interlocuteur->Recus[1].IdSource, LPair);
  EXPECT_EQ(A->Interlocuteur->Recus[1].IdCible, GX);
  EXPECT_EQ(A->Interlocuteur->Recus[1].Autorisations, 0x108);
  EXPECT_EQ(A->Interlocuteur->Recus[1].Contenu, (TBytes{0, 1, 0, 0, 0, 42}));
  // A request of the peer is addressed to the interlocutor itself.
  A->Recevoir(1, *EmpaqueterMessageHerite(0x104, 5, {9}, nullptr, LPartage.get()));
  EXPECT_EQ(A->Interlocuteur->Recus.at(2).IdCible, A->Interlocuteur->GetIdentifiant());
  EXPECT_EQ(A->Interlocuteur->Recus.at(2).Autorisations, 0x104);
}

TEST_F(TUnCote, FermerLInterlocuteurArreteLaCommunication)
{
  Monter();
  IPtr<TServiceCommunicationEssai> LService = A->Service;
  // Released before closing, in the same order as the destructor of TCote. That destructor will
  // call Fermer again at the end, so closing twice has to be harmless.
  A->Intermediaire = nullptr;
  A->Interlocuteur->Fermer();
  EXPECT_FALSE(LService->GetActifCommunication());
  EXPECT_EQ(A->Connecteur->GetServiceCommunication(), nullptr);
  EXPECT_TRUE(A->Interlocuteur->GetIntermediairesEnAttente().empty());
  // The channel whose peer had sent nothing is closed, and this side's closing is no rejection.
  ASSERT_EQ(LService->Fermetures.size(), 1u);
  EXPECT_EQ(LService->Fermetures[0].Canal, 1u);
  // Looks for a fragment of the rejection text expected in UnPairQuiFermeSansRienEnvoyer; if that
  // wording changes, this search must change with it or it will no longer detect anything.
  for (const std::string& L : A->Abonne->Evenements)
    EXPECT_EQ(L.find("rejeté"), std::string::npos) << L;
}
