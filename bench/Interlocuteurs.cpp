// One remote-style call through two linked interlocutors of the same process (proxy,
// parameters written and read, routing both ways, pending answer, dispatch onto the
// implementation) against the direct virtual call it stands for.

#include <benchmark/benchmark.h>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "bench/MainBanc.h"

namespace
{

// Every local interlocutor serves the proxies-management service: the client asks the
// server's for the kind of client 0 (two empty arrays and no annex manager back).
struct TBanc
{
  TBanc()
  {
    AttenteConsoleDeTest();
    Client = IPtr<TInterlocuteur>(Creer<TInterlocuteur>(1024u, nullptr));
    Serveur = IPtr<TInterlocuteur>(Creer<TInterlocuteur>(1024u, nullptr));
    RelierInterlocuteurs(Client.get(), Serveur.get());
    IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(
      DecrireService<IServiceGestionProxies>(AutorisationsServiceGestionProxies), OptionsProxyGestionProxies, false, nullptr));
    LProxy->SetInvocateur(IPtr<IInvocateurService>(
      Creer<TInvocateurServiceInterlocuteur>(IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Client.get())), 128,
                                             Serveur->GetIdentifiant(), AttenteConsoleDeTestInterface(), nullptr)));
    Liste.AjouterProxy(LProxy);
    Distant = Liste.GetService<IServiceGestionProxies>();
    Local = Serveur->GetListeProxies()->GetService<IServiceGestionProxies>();
  }
  ~TBanc()
  {
    Distant = nullptr;
    Local = nullptr;
    Liste.Vider();
    Client->Fermer();
    Serveur->Fermer();
  }
  TListeProxiesServicesInvocables Liste;
  IPtr<TInterlocuteur> Client, Serveur;
  IPtr<IServiceGestionProxies> Distant, Local;
};

void Appeler(benchmark::State& AEtat, bool ADistant)
{
  TBanc LBanc;
  IServiceGestionProxies* LService = ADistant ? LBanc.Distant.get() : LBanc.Local.get();
  for (auto _ : AEtat) {
    TypeTableauProxies LProxies, LNotifications;
    IPtr<IGestionDonneesAnnexes> LGestion;
    LService->RecupererProxies(0, LProxies, LGestion, LNotifications);
    benchmark::DoNotOptimize(LProxies.data());
  }
}

void BM_AppelParInterlocuteursLies(benchmark::State& AEtat) { Appeler(AEtat, true); }
void BM_AppelDirect(benchmark::State& AEtat) { Appeler(AEtat, false); }
BENCHMARK(BM_AppelParInterlocuteursLies);
BENCHMARK(BM_AppelDirect);

}  // namespace

VN_BANC_MAIN()
