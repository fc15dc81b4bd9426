#include "ServiceSecuriteEssai.h"

#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/I_ServiceSecuriteServeurTCP.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"

namespace
{
class TServiceSecuriteEssai : public TServiceInvocable, public IServiceSecuriteServeurTCP
{
  VN_CLASSE(TServiceSecuriteEssai, TServiceInvocable, IServiceSecuriteServeurTCP)
public:
  TServiceSecuriteEssai(TListeProxiesServicesInvocables* AListe, TEtatServiceSecuriteEssai* AEtat) : TServiceInvocable(AListe), FEtat(AEtat)
  {}
  void DeclarerProxies() override
  {
    // The proxy is built from the interface's description, which PublierServiceSecuriteEssai
    // declares before it creates the service.
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceSecuriteServeurTCP>(), 128, false, nullptr));
  }

  bool GetModePasDeBlackListage() override
  {
    // The two mode getters answer a fixed false, and their setters only record the call: these
    // modes have no place in the test's state.
    Appel("GetModePasDeBlackListage");
    return false;
  }
  bool GetModeBlackListageMachine() override
  {
    Appel("GetModeBlackListageMachine");
    return false;
  }
  TIPPostesConnectesDynArray GetListePostesConnectes() override
  {
    Appel("GetListePostesConnectes");
    // A new list is built on each call from the test's plain structures, so the caller never holds
    // the state itself.
    TIPPostesConnectesDynArray LPostes;
    for (const TPosteEssai& P : FEtat->Valeurs.Postes) {
      TypeIPPosteConnecte L;
      L.IP = P.IP;
      L.IdentifiantMachine = P.Machine;
      L.EnBlackListe = P.EnBlackListe;
      L.NombreSuspension = P.NombreSuspension;
      L.TickcountDernierEvenement = P.TickcountDernierEvenement;
      LPostes.push_back(std::move(L));
    }
    return LPostes;
  }
  std::vector<double> GetDatesSaturation() override
  {
    Appel("GetDatesSaturation");
    return FEtat->Valeurs.Dates;
  }
  int32_t GetNiveauSecurite() override
  {
    Appel("GetNiveauSecurite");
    return FEtat->Valeurs.Niveau;
  }
  void GetParametres(int32_t& ANiveauSecurite, bool& AFiltrageDesApplications, bool& AGererParInterdiction,
                     TypeParametreInterdictionApplication& AInterdictionApplication, TypeBlocsIpBlacklistage& ABlocsIpBlacklistage,
                     bool& AConsistant) override
  {
    // Called before any output is written: when this method is the one set to fail, the caller's
    // variables keep their values.
    Appel("GetParametres");
    const TValeursSecuriteEssai& V = FEtat->Valeurs;
    ANiveauSecurite = V.Niveau;
    AFiltrageDesApplications = V.Filtrage;
    AGererParInterdiction = V.ParInterdiction;
    AInterdictionApplication.FValeur = V.Interdiction;
    ABlocsIpBlacklistage = V.Blocs;
    AConsistant = V.Consistant;
  }
  void SetModePasDeBlackListage(bool) override { Appel("SetModePasDeBlackListage"); }
  void SetModeBlackListageMachine(bool) override { Appel("SetModeBlackListageMachine"); }
  // The setters keep what they were sent, as the server does: the next read gives it back.
  void SetNiveauSecurite(int32_t ANiveau) override
  {
    // The recording comes first in the setters too, so a call made to fail stores nothing.
    Appel("SetNiveauSecurite");
    FEtat->Valeurs.Niveau = ANiveau;
  }
  void SetOptionsSecurite(bool AFiltrage, bool AParInterdiction) override
  {
    Appel("SetOptionsSecurite");
    FEtat->Valeurs.Filtrage = AFiltrage;
    FEtat->Valeurs.ParInterdiction = AParInterdiction;
  }
  void SetInterdictionApplication(TypeParametreInterdictionApplication AMot) override
  {
    Appel("SetInterdictionApplication");
    FEtat->Valeurs.Interdiction = AMot.FValeur;
  }
  void SetBlocsIpBlacklistage(TypeBlocsIpBlacklistage ABlocs) override
  {
    Appel("SetBlocsIpBlacklistage");
    FEtat->Valeurs.Blocs = std::move(ABlocs);
  }
  void EffacerBlackList() override
  {
    Appel("EffacerBlackList");
    // The workstations stay in the list; only the blacklist flag and the suspension count are
    // reset, and the last event's tick is kept.
    for (TPosteEssai& P : FEtat->Valeurs.Postes) {
      P.EnBlackListe = false;
      P.NombreSuspension = 0;
    }
  }

private:
  // The name is recorded before the exception is raised, so a failed call still appears in Appels.
  // The comparison is exact: MethodeEnEchec must be spelled like the method.
  void Appel(const std::string& AMethode)
  {
    FEtat->Appels.push_back(AMethode);
    if (AMethode == FEtat->MethodeEnEchec)
      throw EExceptionSerialisable(FEtat->TexteEchec);
  }

  TEtatServiceSecuriteEssai* FEtat;  // the test's
};
}  // namespace

void PublierServiceSecuriteEssai(TListeProxiesServicesInvocables* AListe, TEtatServiceSecuriteEssai* AEtat)
{
  DeclarerServicesI_ServiceSecuriteServeurTCP();
  // The new service is not kept here; it is tied to AListe through the base class constructor.
  Creer<TServiceSecuriteEssai>(AListe, AEtat);
}

TValeursSecuriteEssai ContenuCache(const TGestionCacheParametresSecurite& ACache)
{
  // Read twice into outputs that held other values, so that an output left unwritten shows.
  auto Lire = [&](bool ADejaLa) {
    TValeursSecuriteEssai V;
    // Every starting value differs between the two reads. If the level were never written, V would
    // keep -1 and W 99, and the comparison below would show it.
    V.Niveau = ADejaLa ? -1 : 99;
    V.Filtrage = V.ParInterdiction = V.Consistant = ADejaLa;
    TypeParametreInterdictionApplication LInterdiction;
    LInterdiction.FValeur = ADejaLa ? 0xFFFFFFFF : 0x12345678;
    for (std::vector<TypeBlocIp>& L : V.Blocs.Valeurs)
      L.push_back(TypeBlocIp::Create({1, 2, 3, ADejaLa ? uint8_t(4) : uint8_t(5)}, 32));
    ACache.LireParametres(V.Niveau, V.Filtrage, V.ParInterdiction, LInterdiction, V.Blocs, V.Consistant);
    V.Interdiction = LInterdiction.FValeur;
    return V;
  };
  TValeursSecuriteEssai V = Lire(true);
  TValeursSecuriteEssai W = Lire(false);
  // Workstations and dates are not compared, as they come back as return values and not through
  // outputs. A mismatch is reported without stopping the test, and the first read is still
  // returned.
  if (V.Niveau != W.Niveau || V.Filtrage != W.Filtrage || V.ParInterdiction != W.ParInterdiction || V.Consistant != W.Consistant ||
      V.Interdiction != W.Interdiction || !(V.Blocs == W.Blocs))
    ADD_FAILURE_AT(__FILE__, __LINE__) << "LireParametres laisse des sorties telles qu'elles étaient";
  for (const TypeIPPosteConnecte& P : ACache.GetListePostesConnectes())
    V.Postes.push_back({P.IP, P.IdentifiantMachine, P.EnBlackListe, P.NombreSuspension, P.TickcountDernierEvenement});
  V.Dates = ACache.GetDatesSaturation();
  return V;
}

bool ServiceSecuriteObtenu(TGestionCacheParametresSecurite& ACache)
{
  IPtr<IServiceSecuriteServeurTCP> LService;
  bool LObtenu = ACache.TryGetService(LService);
  // Catches both contradictions: a true answer with a null proxy, and a false answer with a proxy
  // set. The answer itself is returned either way.
  if (LObtenu != (LService != nullptr))
    ADD_FAILURE_AT(__FILE__, __LINE__) << "TryGetService et son proxy se contredisent";
  return LObtenu;
}
