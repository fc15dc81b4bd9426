#pragma once
// The counted base object of the system. An object is self-freeing (freed when its last
// interface reference goes) or owned (freed by its owner through Free or Liberer). It may be
// given a container, the aggregating outer object, to which its counting (and, with
// delegation, its queries) are forwarded, so that both behave as one object.

#include <atomic>
#include <cstdint>

#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/Objet.h"

struct IAvecConteneur : IInterface
{
  VN_IID(IAvecConteneur, "{9F05F894-1D75-4419-9290-49726A62FAA8}");
  // The container (counted copy), nil when none.
  virtual IPtr<IInterface> GetConteneur() = 0;
  virtual void SetConteneur(IInterface* AConteneur, bool ADelegation) = 0;
};

VN_RESOURCESTRING(ObjetInterfacable_RS_DoubleDestruction_S, "Erreur interne : double destruction d'un objet de classe %s.");
VN_RESOURCESTRING(ObjetInterfacable_RS_ObjetReference_S,
                  "Erreur interne : tentative de destruction d'un objet de classe %s référencé comme interface.");

class TObjetInterfacable : public TObject, public IAvecConteneur
{
  VN_CLASSE_SANS_RENVOI(TObjetInterfacable, TObject, TVia<IInterface, IAvecConteneur>, IAvecConteneur)
public:
  using TypeInterfaceDeBase = IAvecConteneur;

  explicit TObjetInterfacable(bool ALibererAZero = true) : FLibererAZero(ALibererAZero) {}
  TObjetInterfacable(const TObjetInterfacable&) = delete;
  TObjetInterfacable& operator=(const TObjetInterfacable&) = delete;
  ~TObjetInterfacable() override;

  // Releases an object that its owner no longer wants: at once when nothing references it,
  // otherwise when its last reference goes.
  void Liberer();

  // Never overridden but to send the operations of further interfaces here (VN_CLASSE).
  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t _AddRef() override;
  int32_t _Release() override;

  int32_t CompteurReferences() const { return FCompteur.load(std::memory_order_relaxed); }
  bool EstConstruit() const { return FConstruit; }
  bool EstDetruit() const { return FDetruit; }

  void AfterConstruction() override;
  void BeforeDestruction() override;

protected:
  // Finds an interface that the class (or an ancestor) declares; Obj is cleared first.
  [[nodiscard]] virtual bool ChercherInterface(const TGUID& AIID, void** AObj);

  IPtr<IInterface> GetConteneur() override;
  void SetConteneur(IInterface* AConteneur, bool ADelegation) override;
  // The container, not counted (weak).
  IInterface* Conteneur() const { return FConteneur; }

  void DetruireEtLiberer() override;

private:
  // A relaxed atomic: objects are used by one thread at a time, but may be handed between
  // threads, and the count must not tear when they are.
  std::atomic<int32_t> FCompteur{0};
  IInterface* FConteneur = nullptr;  // weak
  bool FDelegation = false;
  bool FLibererAZero;
  bool FConstruit = false;
  bool FDetruit = false;
};

// The basic interface of an object, as COM defines its identity.
inline IInterface* InterfaceDeBase(TObjetInterfacable* AObjet)
{
  return AObjet ? static_cast<IInterface*>(static_cast<IAvecConteneur*>(AObjet)) : nullptr;
}
