/*
 * Checks the watcher that limits how long a run of exchanges may last, first alone and then
 * beneath a real proxy call. The fixture makes GTick the tick clock, so a test moves time by
 * changing that variable and then calls Surveiller itself; spy interlocutors record the
 * interruptions they receive. The last test stands outside the fixture and installs no clock: its
 * request enters a channel that withholds it, so the call has to end through the watcher's limit.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Communication/GestionAttenteMaxInterlocuteur.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "tests/CommunProduits/Communication/ServicesInterlocuteurEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/CommunProduits/Serialisation/InterlocuteurEssai.h"

namespace
{
// Holds the arguments of one InterrompreAttente call by value, so a test can inspect them after
// the call has returned. InterrompreAttente fills it by position, so the field order must follow
// that method's parameter order.
struct TypeInterruption
{
  TGUID Source, Cible;
  int32_t Numero, Drapeaux;
  std::string Message;
};

// An interlocutor that only records what the watcher asks of it.
class TInterlocuteurEspion : public TInterlocuteurEssai
{
  VN_CLASSE(TInterlocuteurEspion, TInterlocuteurEssai)
public:
  // Bases are constructed before members, so at this point FFile has an address but no contents
  // yet; the base constructor may keep the pointer but must not use the queue.
  TInterlocuteurEspion() : TInterlocuteurEssai(&FFile) {}
  void InterrompreAttente(const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel, int32_t AAutorisations,
                          const std::string& AMessage) override
  {
    Interruptions.push_back({AIdSource, AIdCible, ANumeroAppel, AAutorisations, AMessage});
  }
  std::vector<TypeInterruption> Interruptions;

private:
  TFileMessagesEssai FFile;
};

// The value carries over from one fixture test to the next. The first test counts on the initial
// 1000, while the later ones advance the clock relative to its current value.
int64_t GTick = 1000;

class AttenteMaxInterlocuteur : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallerHorlogeTickCount([] { return GTick; });
  }
  void TearDown() override
  {
    InstallerHorlogeTickCount(nullptr);
    for (const auto& L : FCrees)
      Espion(L).Detacher();
  }
  IPtr<IInterlocuteur> Nouveau()
  {
    FCrees.push_back(IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Creer<TInterlocuteurEspion>())));
    return FCrees.back();
  }
  // Holds a reference to each spy made by Nouveau, so that TearDown can still detach them once the
  // test body's own pointers are gone.
  std::vector<IPtr<IInterlocuteur>> FCrees;
  // The cast is unchecked, so it is valid only for pointers that came from Nouveau.
  static TInterlocuteurEspion& Espion(const IPtr<IInterlocuteur>& A) { return *static_cast<TInterlocuteurEspion*>(A.get()); }
  // Two different identifiers, so that a swap of source and target shows up in the comparisons.
  const TGUID Source = TGUID::Nouveau(), Cible = TGUID::Nouveau();
};
}  // namespace

// With a limit of 100 and a first exchange at tick 1000, the deadline is 1100 and belongs to the
// whole run, not to a single exchange.
TEST_F(AttenteMaxInterlocuteur, LEcheanceEstPriseAuPremierEchangeDUneSerie)
{
  IPtr<TTimeoutInterlocuteur> LTimeout(Creer<TTimeoutInterlocuteur>(100));
  IPtr<IInterlocuteur> A = Nouveau(), B = Nouveau();
  EXPECT_FALSE(LTimeout->ServiceActif());
  LTimeout->DebuterEchange(A, Source, Cible, 1, 0x10);
  EXPECT_TRUE(LTimeout->ServiceActif());
  EXPECT_EQ(LTimeout->GetEcheance(), 1100);
  GTick = 1080;
  // B joins at 1080 but gets no deadline of its own: the shared one stays at 1100 instead of
  // moving to 1180.
  LTimeout->DebuterEchange(B, Source, Cible, 1, 0);
  // The first ends, the second goes on under the same deadline.
  LTimeout->TerminerEchange(A, 1);
  EXPECT_EQ(LTimeout->GetEcheance(), 1100);
  // Not listed (other interlocutor, other number): nothing changes, the service stays on.
  LTimeout->TerminerEchange(A, 1);
  // An exchange is identified by its interlocutor and its number together, so ending number 2 of B
  // leaves number 1 of B in the list.
  LTimeout->TerminerEchange(B, 2);
  EXPECT_EQ(LTimeout->NombreEchanges(), 1u);
  EXPECT_TRUE(LTimeout->ServiceActif());
  // The limit is strict: at exactly 1100 nothing is interrupted, and one tick later the
  // interruption goes out.
  GTick = 1100;
  LTimeout->Surveiller();
  EXPECT_TRUE(Espion(B).Interruptions.empty());
  GTick = 1101;
  LTimeout->Surveiller();
  ASSERT_EQ(Espion(B).Interruptions.size(), 1u);
  EXPECT_EQ(Espion(B).Interruptions[0].Message, "La durée d'exécution maximale est dépassée.");
  // A's exchange ended before the deadline, so A must not be told of an interruption that concerns
  // only B.
  EXPECT_TRUE(Espion(A).Interruptions.empty());
  // Ending the last listed exchange switches the service off. That is what lets the next
  // DebuterEchange compute a fresh deadline, 5000 + 100 = 5100.
  LTimeout->TerminerEchange(B, 1);
  EXPECT_FALSE(LTimeout->ServiceActif());
  // A new run takes a new deadline.
  GTick = 5000;
  LTimeout->DebuterEchange(A, Source, Cible, 7, 0);
  EXPECT_EQ(LTimeout->GetEcheance(), 5100);
  LTimeout->TerminerEchange(A, 7);
}

TEST_F(AttenteMaxInterlocuteur, UneInterruptionAtteintChaqueEchangeUneFoisEtRefuseLesNouveaux)
{
  IPtr<TTimeoutInterlocuteur> LTimeout(Creer<TTimeoutInterlocuteur>(10));
  IPtr<IInterlocuteur> A = Nouveau(), B = Nouveau();
  LTimeout->DebuterEchange(A, Source, Cible, 3, 0x80);
  LTimeout->DebuterEchange(B, Cible, Source, 4, 0);
  // One tick past the limit of 10, enough to exceed the strict comparison.
  GTick += 11;
  LTimeout->Surveiller();
  // The second pass and the explicit Interrompre below must add nothing: each spy still holds one
  // interruption, the one from the first pass.
  LTimeout->Surveiller();
  LTimeout->Interrompre("Annulé par l'utilisateur.");
  ASSERT_EQ(Espion(A).Interruptions.size(), 1u);
  ASSERT_EQ(Espion(B).Interruptions.size(), 1u);
  const TypeInterruption& I = Espion(A).Interruptions[0];
  EXPECT_EQ(I.Source, Source);
  EXPECT_EQ(I.Cible, Cible);
  EXPECT_EQ(I.Numero, 3);
  EXPECT_EQ(I.Drapeaux, 0x80);
  EXPECT_TRUE(LTimeout->InterruptionEnCours());
  try {
    LTimeout->DebuterEchange(A, Source, Cible, 5, 0);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Interruption en cours.");
  }
  // The refused exchange was not listed, so only numbers 3 and 4 remain to be ended.
  EXPECT_EQ(LTimeout->NombreEchanges(), 2u);
  // The interruption lasts until the last listed exchange has ended. Ending number 3 is not
  // enough; after number 4 the watcher accepts new exchanges again.
  LTimeout->TerminerEchange(A, 3);
  EXPECT_TRUE(LTimeout->InterruptionEnCours());
  LTimeout->TerminerEchange(B, 4);
  EXPECT_FALSE(LTimeout->InterruptionEnCours());
  EXPECT_NO_THROW(LTimeout->DebuterEchange(A, Source, Cible, 5, 0));
  LTimeout->TerminerEchange(A, 5);
}

TEST_F(AttenteMaxInterlocuteur, SansLimiteRienNEstInterrompuEtLaLimiteVientDeLOption)
{
  IPtr<TTimeoutInterlocuteur> LSansLimite(Creer<TTimeoutInterlocuteur>(0));
  IPtr<IInterlocuteur> A = Nouveau();
  LSansLimite->DebuterEchange(A, Source, Cible, 1, 0);
  // A limit of 0 means no limit: the deadline becomes the largest tick value, not the current tick
  // plus 0, which would expire at once.
  EXPECT_EQ(LSansLimite->GetEcheance(), INT64_MAX);
  GTick += 100000000;
  LSansLimite->Surveiller();
  EXPECT_TRUE(Espion(A).Interruptions.empty());
  LSansLimite->TerminerEchange(A, 1);
  // The libraries' option, at its declared default.
  EXPECT_EQ(IPtr<TTimeoutInterlocuteur>(Creer<TTimeoutInterlocuteur>())->GetDureeMax(), 300000);
}

namespace
{
// Gives the server a real implementation of the service. The test never reaches Additionner,
// because the channel keeps the request.
class TServiceCalculLent : public TServiceInvocable, public IServiceCalculEssai
{
  VN_CLASSE(TServiceCalculLent, TServiceInvocable, IServiceCalculEssai)
public:
  using TServiceInvocable::TServiceInvocable;
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceCalculEssai>(), 128, false, nullptr));
  }
  int32_t Additionner(int32_t A, int32_t B) override { return A + B; }
  std::string Decrire(const std::string& ATexte, int32_t& ALongueur) override
  {
    ALongueur = 0;
    return ATexte;
  }
  void Echouer(const std::string&) override {}
  TGUID Appelant() override { return {}; }
};

// A channel whose calls stay on the way (a server that takes its time) while answers pass.
class TCanalLent : public TObjetInterfacable, public IIntermediaireCommunication
{
  VN_CLASSE(TCanalLent, TObjetInterfacable, IIntermediaireCommunication)
public:
  TCanalLent() : TObjetInterfacable(true) {}
  IPtr<IRefJsonObject> GetInfoProtection() override { return nullptr; }
  void TransmettreMessage(const IPtr<IIntermediaire>&, const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel,
                          int32_t AAutorisations, const TBytes& AContenu) override
  {
    // Requests are only counted and go no further, which leaves the caller waiting; messages
    // carrying the answer flag pass through to Destination.
    if ((AAutorisations & AutorisationReponse) == 0) {
      ++AppelsRetenus;
      return;
    }
    // Without a destination the answer is dropped. Retour is presented to the receiver as the
    // intermediary that delivered the message.
    if (Destination)
      Destination->TransmettreMessage(Retour, AIdSource, AIdCible, ANumeroAppel, AAutorisations, AContenu);
  }
  void RecevoirDonneesCanal(const TBytes&) override {}
  void RecevoirSignalCanal() override {}
  int AppelsRetenus = 0;
  TInterlocuteur* Destination = nullptr;  // weak
  IPtr<IIntermediaire> Retour;
};
}  // namespace

TEST(AttenteMaxInterlocuteurReseau, UnAppelTropLongEstInterrompuParLAllerRetour)
{
  DeclarerServicesServicesInterlocuteurEssai();
  AttenteConsoleDeTest();
  IPtr<TInterlocuteur> Client(Creer<TInterlocuteur>(1024u, nullptr)), Serveur(Creer<TInterlocuteur>(1024u, nullptr));
  Creer<TServiceCalculLent>(Serveur->GetListeProxies());
  IPtr<TCanalLent> LAller(Creer<TCanalLent>()), LRetour(Creer<TCanalLent>());
  LAller->Destination = Serveur.get();
  // Each channel names the other as its way back, so the two hold references to each other until
  // the end of the test breaks the cycle.
  LAller->Retour = IPtr<IIntermediaire>(static_cast<IIntermediaire*>(LRetour.get()));
  LRetour->Destination = Client.get();
  LRetour->Retour = IPtr<IIntermediaire>(static_cast<IIntermediaire*>(LAller.get()));
  TypeInfoRoutageInterlocuteur LVersServeur, LVersClient;
  LVersServeur.Intermediaire = IPtr<IIntermediaire>(static_cast<IIntermediaire*>(LAller.get()));
  LVersClient.Intermediaire = IPtr<IIntermediaire>(static_cast<IIntermediaire*>(LRetour.get()));
  Client->AjouterRoute(Serveur->GetIdentifiant(), LVersServeur);
  Serveur->AjouterRoute(Client->GetIdentifiant(), LVersClient);

  IPtr<TTimeoutInterlocuteur> LTimeout(Creer<TTimeoutInterlocuteur>(50));
  IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceCalculEssai>(), 128, false, nullptr));
  // The invoker ties the client, the server's identifier as target and the watcher together; this
  // is how the 50 tick limit comes to apply to the call.
  LProxy->SetInvocateur(IPtr<IInvocateurService>(
    Creer<TInvocateurServiceInterlocuteur>(IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Client.get())), 128, Serveur->GetIdentifiant(),
                                           AttenteConsoleDeTestInterface(), IPtr<IGestionAttenteMaxInterlocuteur>(LTimeout.get()))));
  TListeProxiesServicesInvocables LListe;
  LListe.AjouterProxy(LProxy);
  IPtr<IServiceCalculEssai> LCalcul = LListe.GetService<IServiceCalculEssai>();

  // Stays in place if nothing is thrown, so a failed comparison says so directly.
  std::string LMessage = "aucune exception";
  try {
    LCalcul->Additionner(1, 2);
  } catch (const Exception& E) {
    // The class name is put in front so that one comparison checks both the exception's type and
    // its text.
    LMessage = std::string(E.ClassName()) + ": " + E.Message;
  }
  EXPECT_EQ(LMessage, "EInterruptionAttenteReponse: La durée d'exécution maximale est dépassée.");
  // One withheld request shows that the call had really been sent before it was interrupted.
  EXPECT_EQ(LAller->AppelsRetenus, 1);
  // The watcher is idle again and lets the next call start.
  EXPECT_EQ(LTimeout->NombreEchanges(), 0u);
  EXPECT_FALSE(LTimeout->InterruptionEnCours());
  EXPECT_FALSE(LTimeout->ServiceActif());
  EXPECT_TRUE(Client->GetGestionnaireReponses()->EstVide());

  LListe.Vider();
  // Breaks the reference cycle between the channels, which would otherwise keep both alive, and
  // clears the raw pointers before the interlocutors are closed.
  for (TCanalLent* C : {LAller.get(), LRetour.get()}) {
    C->Destination = nullptr;
    C->Retour = nullptr;
  }
  Client->Fermer();
  Serveur->Fermer();
}
