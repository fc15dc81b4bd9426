// A remote call's round trip through the in-process interlocutor doubles of the tests (proxy,
// parameters written and read, call and answer payloads, pending answer, the console wait's
// idle step, dispatch onto the implementation) against the direct virtual call it stands for.

#include <benchmark/benchmark.h>

#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Serialisation/ImplServiceGestionProxies.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/CommunProduits/Serialisation/InterlocuteurEssai.h"
#include "bench/MainBanc.h"

namespace
{

// The proxies-management service of a server, called by a client: asked for the kind of client
// 0, it answers two empty arrays and no annex manager (a small call); asked for bit 31, it sends
// its own proxy with the whole description (a call whose answer carries objects).
struct TBanc
{
  TBanc()
  {
    AttenteConsoleDeTest();
    File = IPtr<TFileMessagesEssai>(Creer<TFileMessagesEssai>());
    TServicesApplication::Ajouter(IPtr<IServiceVarne>(File.get()), dsiIdle, psiIndifferent, true);
    Client = IPtr<TInterlocuteurEssai>(Creer<TInterlocuteurEssai>(File.get()));
    Serveur = IPtr<TInterlocuteurEssai>(Creer<TInterlocuteurEssai>(File.get()));
    Client->Relier(Serveur.get());
    Serveur->Relier(Client.get());
    Creer<TServiceGestionProxies>(Serveur->GetListeProxies(), nullptr, nullptr);
    IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(
      DecrireService<IServiceGestionProxies>(AutorisationsServiceGestionProxies), OptionsProxyGestionProxies, false, nullptr));
    LProxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurServiceInterlocuteur>(
      IPtr<IInterlocuteur>(Client.get()), 128, Serveur->GetIdentifiant(), AttenteConsoleDeTestInterface(), nullptr)));
    Client->GetListeProxies()->AjouterProxy(LProxy);
    Distant = Client->GetListeProxies()->GetService<IServiceGestionProxies>();
    Local = Serveur->GetListeProxies()->GetService<IServiceGestionProxies>();
  }
  ~TBanc()
  {
    Distant = nullptr;
    Local = nullptr;
    Client->GetListeProxies()->Vider();
    Serveur->GetListeProxies()->Vider();
    TServicesApplication::Enlever(IPtr<IServiceVarne>(File.get()));
  }
  IPtr<TFileMessagesEssai> File;
  IPtr<TInterlocuteurEssai> Client, Serveur;
  IPtr<IServiceGestionProxies> Distant, Local;
};

void Appeler(benchmark::State& AEtat, bool ADistant, uint32_t ATypeDeClient)
{
  TBanc LBanc;
  IServiceGestionProxies* LService = ADistant ? LBanc.Distant.get() : LBanc.Local.get();
  for (auto _ : AEtat) {
    TypeTableauProxies LProxies, LNotifications;
    IPtr<IGestionDonneesAnnexes> LGestion;
    LService->RecupererProxies(ATypeDeClient, LProxies, LGestion, LNotifications);
    benchmark::DoNotOptimize(LProxies.data());
    LBanc.File->Appels.clear();
  }
}

void BM_AppelDistantPetit(benchmark::State& AEtat) { Appeler(AEtat, true, 0); }
void BM_AppelDirectPetit(benchmark::State& AEtat) { Appeler(AEtat, false, 0); }
void BM_AppelDistantAvecDescription(benchmark::State& AEtat) { Appeler(AEtat, true, 0x80000000u); }
void BM_AppelDirectAvecDescription(benchmark::State& AEtat) { Appeler(AEtat, false, 0x80000000u); }
BENCHMARK(BM_AppelDistantPetit);
BENCHMARK(BM_AppelDirectPetit);
BENCHMARK(BM_AppelDistantAvecDescription);
BENCHMARK(BM_AppelDirectAvecDescription);

}  // namespace

VN_BANC_MAIN()
