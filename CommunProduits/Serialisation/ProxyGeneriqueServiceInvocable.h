#pragma once
// The generic proxy of any declared service. Towards a peer, its generated hub turns every call
// of the interface into a method index and the in-parameters written in declaration order,
// hands them to its invoker and reads the out-parameters back from the answer in reverse order.
// On the serving side it runs an incoming call on its local implementation through the
// service's generated dispatch.
//
//   IPtr<IProxyServiceInvocable> LProxy(Creer<TProxyGeneriqueServiceInvocable>(
//     DecrireService<IServiceCalcul>(), 128, false, nullptr));
//   LProxy->SetInvocateur(LInvocateur);
//   LListe.AjouterProxy(LProxy);
//   LListe.GetService<IServiceCalcul>()->Additionner(2, 3);   // a remote call
//
// A proxy read from a stream (a peer publishing its services) carries the peer's description:
// when the GUID is declared here, the local declaration gives the layout of the values and the
// received one its authorisation bits and its behaviour serialisers (tick counts...); a
// description that disagrees with ours on methods, names or modes is refused.

#include <memory>

#include "CommunProduits/Serialisation/ConcentrateurDInterface.h"
#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"

VN_RESOURCESTRING(ProxyGeneriqueServiceInvocable_RS_AutorisationsAlterees,
                  "Accès refusé, les options de sécurité de communication n'ont pas les valeurs attendues.");
VN_RESOURCESTRING(ProxyGeneriqueServiceInvocable_RS_ImplementationAbsente_S, "Erreur interne : le service %s n'a pas d'implémentation.");
VN_RESOURCESTRING(ProxyGeneriqueServiceInvocable_RS_SansInvocateur_S, "Erreur interne : le proxy du service %s n'a pas d'invocateur.");
VN_RESOURCESTRING(ProxyGeneriqueServiceInvocable_RS_DescriptionDifferente_SS,
                  "La description reçue du service %s ne correspond pas à sa déclaration : %s.");

class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable, public IAvecInfoServiceInvocable, private TConcentrateurDInterface
{
  VN_CLASSE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable, IAvecInfoServiceInvocable)
public:
  explicit TProxyGeneriqueServiceInvocable(bool ALiberer = true) : TProxyServiceInvocable(ALiberer) {}
  // AFormat nil: the whole form.
  TProxyGeneriqueServiceInvocable(const IPtr<IInfoServiceInvocable>& AInfoService, int32_t AOptions, bool AAsynchronePossible,
                                  TypeClasseFormatSerialisation AFormat);
  ~TProxyGeneriqueServiceInvocable() override;

  IPtr<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FInfo; }
  bool PeutEtreAsynchrone() override;
  TBytes ExecuterAppel(int32_t AIndiceMethode, const IPtr<IContexteSerialisation>& AContexte, const TBytes& AParametres,
                       int32_t AAutorisations, const IPtr<IJournalInvocationsServices>& AJournal) override;

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
  [[nodiscard]] bool ChercherInterface(const TGUID& AIID, void** AObj) override;

private:
  HRESULT QueryInterfaceConcentrateur(const TGUID& AIID, void** AObj) override { return QueryInterface(AIID, AObj); }
  int32_t AddRefConcentrateur() override { return _AddRef(); }
  int32_t ReleaseConcentrateur() override { return _Release(); }
  void TraiterAppel(int32_t AIndiceMethode, void* const* AArguments) override;

  void DefinirInfoService(const IPtr<IInfoServiceInvocable>& AInfo);

  IPtr<IInfoServiceInvocable> FInfo;
  // The generated proxy of the interface, when this process declares it.
  std::unique_ptr<TInterfaceConcentrateur> FConcentrateur;
  const TServiceInvocableDeclare* FDeclare = nullptr;
  TypeClasseFormatSerialisation FFormat = nullptr;
};

// The local description of a declared service completed by what a peer's description of it
// says (authorisations, behaviour serialisers); raises when they disagree.
IPtr<IInfoServiceInvocable> FusionnerDescriptionRecue(const IPtr<IInfoServiceInvocable>& ALocale,
                                                      const IPtr<IInfoServiceInvocable>& ARecue);
