#pragma once
// Proxies of invocable services and the registry of an interlocutor's proxies. A caller asks the
// registry for the interface of a service GUID and calls it as any interface; behind it stands a
// proxy that sends the call through its invoker. The same registry runs the calls that arrive
// for the services it publishes, on their local implementations.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "CommunProduits/Serialisation/FSPourTrace.h"
#include "CommunProduits/Serialisation/I_GestionDonneesAnnexes.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

VN_RESOURCESTRING(ProxyServiceInvocable_RS_ProxyIntrouvable_S, "Service non recensé %s");
VN_DECLARER_EXCEPTION(EProxyNonRecense_GraveNePasIgnorer, Exception);

// Authorisation bits that the invocation layer itself gives meaning to.
enum : int32_t {
  AutorisationAppelRecu = 0x4,
  AutorisationReponse = 0x8,
  AutorisationNotificationCS = 0x10,
  AutorisationRenvoiReponse = 0x40,
  AutorisationRoutageSilencieux = 0x1000,
  AutorisationCibleNotificationUnique = 0x2000,
  AutorisationSansDonneesAnnexes = 0x8000,
  AutorisationSansReponse = 0x80000,
  AutorisationInvocationCallback = 0x100000,
  AutorisationAttenteNonInterruptible = 0x40000000,
};
// Bits that the transport and the invokers add: they never take part in the check of a
// service's expected authorisations.
inline constexpr int32_t MasqueAutorisationsTransport = 0x181090;

struct IInvocateurService : IInterface
{
  VN_IID(IInvocateurService, "{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}");
  virtual int32_t GetTypeDeClient() = 0;
  virtual bool EstSansReponse() = 0;
  virtual IPtr<IContexteSerialisation> GetContexteSerialisation() = 0;
  // AParametres is handed over (emptied); AReponse empty when nothing is awaited.
  virtual void Invoquer(TBytes& AReponse, const TGUID& AGuidService, int32_t AIndiceMethode, TBytes& AParametres, int32_t AAutorisations,
                        bool AAsynchronePossible) = 0;
};

struct IProxyServiceInvocable : IInterface
{
  VN_IID(IProxyServiceInvocable, "{B670E164-117C-42AD-A167-7BED7ED77EDA}");
  virtual TGUID GetGuidService() = 0;
  virtual IPtr<IInterface> GetImplementation() = 0;
  virtual void SetImplementation(const IPtr<IInterface>& AImplementation) = 0;
  virtual int32_t GetOptions() = 0;
  virtual bool GetAsynchronePossible() = 0;
  virtual IPtr<IInvocateurService> GetInvocateur() = 0;
  virtual void SetInvocateur(const IPtr<IInvocateurService>& AInvocateur) = 0;
  virtual TBytes ExecuterAppel(int32_t AIndiceMethode, const IPtr<IContexteSerialisation>& AContexte, const TBytes& AParametres,
                               int32_t AAutorisations, const IPtr<IJournalInvocationsServices>& AJournal) = 0;
};

class TProxyServiceInvocable : public TObjetSerialisable, public IProxyServiceInvocable, public IFSPourTrace
{
  VN_CLASSE(TProxyServiceInvocable, TObjetSerialisable, IProxyServiceInvocable, IFSPourTrace)
public:
  explicit TProxyServiceInvocable(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}

  TGUID GetGuidService() override { return FGuidService; }
  IPtr<IInterface> GetImplementation() override { return FImplementation; }
  void SetImplementation(const IPtr<IInterface>& AImplementation) override { FImplementation = AImplementation; }
  int32_t GetOptions() override { return FOptions; }
  bool GetAsynchronePossible() override { return FAsynchronePossible; }
  IPtr<IInvocateurService> GetInvocateur() override { return FInvocateur; }
  void SetInvocateur(const IPtr<IInvocateurService>& AInvocateur) override { FInvocateur = AInvocateur; }
  virtual bool PeutEtreAsynchrone() = 0;

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
  TGUID FGuidService;
  IPtr<IInterface> FImplementation;
  // A proxy read from a stream serves every kind of client.
  int32_t FOptions = -1;
  bool FAsynchronePossible = false;
  IPtr<IInvocateurService> FInvocateur;
};

using TypeTableauProxies = std::vector<IPtr<IProxyServiceInvocable>>;

class TListeProxiesServicesInvocables
{
public:
  bool ProxyRecense(const TGUID& AGuidService) const { return FProxies.count(AGuidService) != 0; }
  IPtr<IProxyServiceInvocable> GetProxy(const TGUID& AGuidService) const;
  // Nil removes the entry.
  void SetProxy(const TGUID& AGuidService, const IPtr<IProxyServiceInvocable>& AProxy);
  void AjouterProxy(const IPtr<IProxyServiceInvocable>& AProxy);
  IPtr<IInterface> GetServiceDeGuid(const TGUID& AGuidService) const;
  [[nodiscard]] bool TryGetServiceDeGuid(const TGUID& AGuidService, IPtr<IInterface>& AService) const;
  template <class I>
  IPtr<I> GetService() const
  {
    IPtr<IInterface> LService = GetServiceDeGuid(I::IID);
    return IPtr<I>(static_cast<I*>(LService.get()));
  }
  void Vider()
  {
    FProxies.clear();
    FOrdre.clear();
  }
  // The proxies whose options share a bit with ATypeDeClient, in registration order.
  TypeTableauProxies TableauProxies(int32_t ATypeDeClient) const;
  TBytes InvoquerService(const TGUID& AGuidService, int32_t AIndiceMethode, const TBytes& AParametres, const TBytes& ADonneesAnnexes,
                         const IPtr<IGestionDonneesAnnexes>& AGestionDonneesAnnexes, const IPtr<IContexteSerialisation>& AContexte,
                         int32_t AAutorisations);
  void SetJournalInvocations(const IPtr<IJournalInvocationsServices>& AJournal) { FJournalInvocations = AJournal; }

private:
  std::unordered_map<TGUID, IPtr<IProxyServiceInvocable>> FProxies;
  std::vector<TGUID> FOrdre;
  IPtr<IJournalInvocationsServices> FJournalInvocations;
};
