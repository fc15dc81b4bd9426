#pragma once
// Multicast invokers: for a declared interface I, one object of type I whose every call is made,
// with the same arguments, on each subscriber in turn. Calls are queued and run one by one (a
// multicast started from a subscriber runs after the subscribers still waiting); the exception
// policy decides whether a failing subscriber stops the others of the same call.
//
//   IPtr<TObjInvocateurMultipleInterface> LInvocateur = LGestionnaire.GetInvocateur<INotifSession>();
//   LInvocateur->Abonner(IPtr<IInterface>(LEcran), false);
//   LInvocateur->Invocateur<INotifSession>()->SurChangement(...);   // every subscriber

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "CommunProduits/Serialisation/ConcentrateurDInterface.h"

enum TypeGestionExceptionInvocationMultiple : uint8_t { geiAbandonner, geiPoursuivre };

class TObjInvocateurMultipleInterface;

struct TInvocationMultiple
{
  IPtr<IInterface> Abonne;
  int32_t IndiceMethode;
  void* const* Arguments;
  std::exception_ptr* Exception;  // nil: a failure is dropped
  const TServiceInvocableDeclare* Service;
};

// First in, first out; shared by the invokers that must keep their calls in one order.
class TPileInvocationsMultiples
{
public:
  void Ajouter(TInvocationMultiple AInvocation) { FInvocations.push_back(std::move(AInvocation)); }
  void Traiter();

private:
  std::deque<TInvocationMultiple> FInvocations;
};

class TObjInvocateurMultipleInterface : public TObjetInterfacable, public IAvecInfoServiceInvocable, private TConcentrateurDInterface
{
  VN_CLASSE(TObjInvocateurMultipleInterface, TObjetInterfacable, IAvecInfoServiceInvocable)
public:
  // APile nil: a queue of its own. The interface must be declared (DeclarerServicesModule).
  TObjInvocateurMultipleInterface(const IPtr<IInfoServiceInvocable>& AInfo, TypeGestionExceptionInvocationMultiple AGestionException,
                                  std::shared_ptr<TPileInvocationsMultiples> APile = nullptr);
  ~TObjInvocateurMultipleInterface() override;

  IPtr<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FInfo; }
  // The object to call, as the declared interface.
  IPtr<IInterface> GetInvocateurMultiple();
  template <class I>
  IPtr<I> Invocateur()
  {
    return IPtr<I>(static_cast<I*>(GetInvocateurMultiple().get()));
  }
  int32_t NombreAbonnes() const { return static_cast<int32_t>(FAbonnes.size()); }
  // A subscriber is compared by identity; false when it was already there (order unchanged).
  bool Abonner(const IPtr<IInterface>& AAbonne, bool AEnTete);
  bool Desabonner(const IPtr<IInterface>& AAbonne);
  void ViderAbonnes() { FAbonnes.clear(); }
  // Nests: as many Reprendre as Suspendre.
  void Suspendre() { ++FSuspension; }
  void Reprendre() { --FSuspension; }

protected:
  [[nodiscard]] bool ChercherInterface(const TGUID& AIID, void** AObj) override;

private:
  HRESULT QueryInterfaceConcentrateur(const TGUID& AIID, void** AObj) override { return QueryInterface(AIID, AObj); }
  int32_t AddRefConcentrateur() override { return _AddRef(); }
  int32_t ReleaseConcentrateur() override { return _Release(); }
  void TraiterAppel(int32_t AIndiceMethode, void* const* AArguments) override;
  IPtr<IInterface> InterfaceDe(const IPtr<IInterface>& AAbonne) const;

  IPtr<IInfoServiceInvocable> FInfo;
  TypeGestionExceptionInvocationMultiple FGestionException;
  std::shared_ptr<TPileInvocationsMultiples> FPile;
  std::vector<IPtr<IInterface>> FAbonnes;
  std::unique_ptr<TInterfaceConcentrateur> FConcentrateur;
  const TServiceInvocableDeclare* FDeclare = nullptr;
  int32_t FSuspension = 0;
};

// One shared invoker per interface GUID.
class TGestionnaireInvocateursMultiples
{
public:
  explicit TGestionnaireInvocateursMultiples(TypeGestionExceptionInvocationMultiple AGestionException)
      : FGestionException(AGestionException)
  {}
  IPtr<TObjInvocateurMultipleInterface> GetInvocateurParInfo(const IPtr<IInfoServiceInvocable>& AInfo);
  template <class I>
  IPtr<TObjInvocateurMultipleInterface> GetInvocateur()
  {
    auto it = FParGuid.find(I::IID);
    return it != FParGuid.end() ? it->second : GetInvocateurParInfo(DecrireService<I>());
  }

private:
  TypeGestionExceptionInvocationMultiple FGestionException;
  std::unordered_map<TGUID, IPtr<TObjInvocateurMultipleInterface>> FParGuid;
};
