// Multicast invokers over a declared interface: order, policies, suspension, identity of
// subscribers and calls started from a subscriber.

#include <gtest/gtest.h>

#include <functional>

#include "CommunProduits/Serialisation/InvocateurMultiple.h"
#include "tests/CommunProduits/Serialisation/ServicesEssai.h"

namespace
{

// Writes each message in a journal shared with the other subscribers, so that one list shows the
// order of calls across all of them.
class TAbonneEssai : public TObjetInterfacable, public INotificationEssai
{
  VN_CLASSE(TAbonneEssai, TObjetInterfacable, INotificationEssai)
public:
  TAbonneEssai(std::vector<std::string>* AJournal, std::string ANom) : TObjetInterfacable(true), FJournal(AJournal), FNom(std::move(ANom))
  {}
  void Signaler(const std::string& AMessage) override
  {
    // Recorded before Action runs: a subscriber that throws, or starts another call, has already
    // left its line.
    FJournal->push_back(FNom + ":" + AMessage);
    if (Action)
      Action(AMessage);
  }
  std::function<void(const std::string&)> Action;

private:
  std::vector<std::string>* FJournal;
  std::string FNom;
};

// Three subscribers named a, b and c on one invoker, subscribed in that order and writing to one
// journal.
struct TAbonnes
{
  explicit TAbonnes(TypeGestionExceptionInvocationMultiple APolitique) : Gestionnaire(APolitique)
  {
    // The interface is declared before an invoker is asked for it.
    DeclarerServicesServicesEssai();
    Invocateur = Gestionnaire.GetInvocateur<INotificationEssai>();
    for (const char* LNom : {"a", "b", "c"}) {
      Abonnes.push_back(IPtr<TAbonneEssai>(Creer<TAbonneEssai>(&Journal, LNom)));
      // With false the subscriber goes after those already there, which gives a, b, c; with true
      // it goes to the front, as the suspension test shows.
      Invocateur->Abonner(IPtr<IInterface>(static_cast<INotificationEssai*>(Abonnes.back().get())), false);
    }
  }
  IPtr<IInterface> Interface(size_t i) { return IPtr<IInterface>(static_cast<INotificationEssai*>(Abonnes[i].get())); }
  // Declared first, so destroyed last: the subscribers point to it without owning it.
  std::vector<std::string> Journal;
  TGestionnaireInvocateursMultiples Gestionnaire;
  IPtr<TObjInvocateurMultipleInterface> Invocateur;
  std::vector<IPtr<TAbonneEssai>> Abonnes;
};

TEST(InvocateurMultiple, PolitiquesDExceptionDUnAbonneQuiEchoue)
{
  for (auto LPolitique : {geiAbandonner, geiPoursuivre}) {
    SCOPED_TRACE(LPolitique);
    TAbonnes L(LPolitique);
    // Subscriber b fails in the middle, so the journal shows both that a was served before and
    // whether c is served after.
    L.Abonnes[1]->Action = [](const std::string&) { throw Exception("b échoue"); };
    auto LAppel = [&] { L.Invocateur->Invocateur<INotificationEssai>()->Signaler("x"); };
    if (LPolitique == geiAbandonner) {
      EXPECT_THROW(LAppel(), Exception);
      // The exception reaches the caller and c is not called; "b:x" is there because b writes
      // before it throws.
      EXPECT_EQ(L.Journal, (std::vector<std::string>{"a:x", "b:x"}));
    } else {
      // Here the failure of b stays inside the invoker and c gets its turn.
      EXPECT_NO_THROW(LAppel());
      EXPECT_EQ(L.Journal, (std::vector<std::string>{"a:x", "b:x", "c:x"}));
    }
  }
}

TEST(InvocateurMultiple, AbonnementsSuspensionEtIdentite)
{
  TAbonnes L(geiAbandonner);
  EXPECT_FALSE(L.Invocateur->Abonner(L.Interface(0), false));  // already there: order kept
  EXPECT_TRUE(L.Invocateur->Desabonner(L.Interface(2)));
  // Put back at the front: the order goes from a, b to c, a, b.
  EXPECT_TRUE(L.Invocateur->Abonner(L.Interface(2), true));
  // Suspensions are counted: after two, the first Reprendre leaves the invoker silent and the
  // second wakes it.
  L.Invocateur->Suspendre();
  L.Invocateur->Suspendre();
  L.Invocateur->Invocateur<INotificationEssai>()->Signaler("muet");
  L.Invocateur->Reprendre();
  L.Invocateur->Invocateur<INotificationEssai>()->Signaler("muet");
  L.Invocateur->Reprendre();
  L.Invocateur->Invocateur<INotificationEssai>()->Signaler("y");
  // Both "muet" calls were dropped, not kept for later; "y" follows the new order.
  EXPECT_EQ(L.Journal, (std::vector<std::string>{"c:y", "a:y", "b:y"}));
  // The same invoker for the interface and for a description of its GUID.
  EXPECT_EQ(L.Gestionnaire.GetInvocateurParInfo(DecrireService<INotificationEssai>()).get(), L.Invocateur.get());
  // The refused duplicate added nothing, and c was removed once and added once: 3 - 1 + 1 = 3.
  EXPECT_EQ(L.Invocateur->NombreAbonnes(), 3);
}

TEST(InvocateurMultiple, UnAppelLanceDepuisUnAbonnePasseApresLesAbonnesEnAttente)
{
  TAbonnes L(geiPoursuivre);
  L.Abonnes[0]->Action = [&](const std::string& m) {
    // Without this test "interne" would come back to this same action and start calls without end.
    if (m == "externe")
      L.Invocateur->Invocateur<INotificationEssai>()->Signaler("interne");
  };
  L.Invocateur->Invocateur<INotificationEssai>()->Signaler("externe");
  // The inner call starts while a is served, yet b and c get "externe" first; a direct nested call
  // would have given "a:interne" second.
  EXPECT_EQ(L.Journal, (std::vector<std::string>{"a:externe", "b:externe", "c:externe", "a:interne", "b:interne", "c:interne"}));
}

}  // namespace

#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "tests/CommunProduits/Serialisation/InterlocuteurEssai.h"

namespace
{

// A multicast on the server goes out through its notification proxy to the client, whose
// manager multicasts it to the client's own subscribers.
TEST(InvocateurMultipleCS, UneNotificationLocaleAtteintLesAbonnesDuPair)
{
  DeclarerServicesServicesEssai();
  IPtr<TFileMessagesEssai> LFile(Creer<TFileMessagesEssai>());
  IPtr<TInterlocuteurEssai> LClient(Creer<TInterlocuteurEssai>(LFile.get())), LServeur(Creer<TInterlocuteurEssai>(LFile.get()));
  LClient->Relier(LServeur.get());
  LServeur->Relier(LClient.get());
  std::vector<std::string> LJournal;
  {
    TGestionnaireInvocateursMultiplesCS LCSServeur, LCSClient;
    // A raw pointer to a local of this block, hence the reset to null before the block ends.
    LClient->GestionnaireCS = &LCSClient;

    // The outgoing proxy: the server's invoker calls it, and its own invoker sends the
    // notification through LServeur.
    IPtr<IProxyServiceInvocable> LSortant(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<INotificationEssai>(), 128, true, nullptr));
    LSortant->SetInvocateur(
      IPtr<IInvocateurService>(Creer<TInvocateurNotificationInterlocuteur>(IPtr<IInterlocuteur>(LServeur.get()), 128)));
    LCSServeur.AjouterProxy(LSortant, apiInvocateurDelencheProxy);
    // The incoming proxy has no invoker set, because it works the other way: a notification
    // received for it triggers the client's invoker.
    IPtr<IProxyServiceInvocable> LEntrant(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<INotificationEssai>(), 128, true, nullptr));
    LCSClient.AjouterProxy(LEntrant, apiProxyDelencheInvocateur);

    IPtr<TAbonneEssai> LEcran(Creer<TAbonneEssai>(&LJournal, "écran"));
    LCSClient.GetInvocateur<INotificationEssai>()->Abonner(IPtr<IInterface>(static_cast<INotificationEssai*>(LEcran.get())), false);

    LCSServeur.GetInvocateur<INotificationEssai>()->Invocateur<INotificationEssai>()->Signaler("serveur prêt");
    // Envoyer merely queued the notification; this run delivers it to LClient, which passes it to
    // LCSClient.
    LFile->Executer();
    EXPECT_EQ(LJournal, (std::vector<std::string>{"écran:serveur prêt"}));

    // Once emptied, the manager's invoker no longer reaches the proxy.
    LCSServeur.ViderListeProxies();
    // The screen is not counted here: it subscribed to the client's manager, not to the server's.
    EXPECT_EQ(LCSServeur.GetInvocateur<INotificationEssai>()->NombreAbonnes(), 0);
    LClient->GestionnaireCS = nullptr;
  }
  // Each context holds a reference to its interlocutor, so both must be detached for the pair to
  // be freed.
  LClient->Detacher();
  LServeur->Detacher();
}

}  // namespace

#include "CommunProduits/Serialisation/I_GestionGlobaleEvenements.h"

namespace
{

TEST(GestionGlobaleEvenements, UnSeulInvocateurParInterface)
{
  DeclarerServicesServicesEssai();
  IPtr<IGestionGlobaleEvenements> LGlobale(Creer<TGestionGlobaleEvenements>());
  // A raw pointer, used while LGlobale keeps its owner alive.
  TGestionnaireInvocateursMultiples* G = LGlobale->GetGestionnaireInvocateurs();
  EXPECT_EQ(G->GetInvocateur<INotificationEssai>().get(), G->GetInvocateur<INotificationEssai>().get());
  // Another interface gets another invoker, so its subscribers do not mix with the first one's.
  EXPECT_NE(G->GetInvocateur<INotificationEssai>().get(), G->GetInvocateur<IRappelEssai>().get());
}

}  // namespace
