/*
 * Counts interface references and decides when the object is freed, by its last release or by its
 * owner. With a container, each count change is made locally and then forwarded, so the local
 * count still tells how many references came through this object. Destruction is refused while
 * that count is not zero.
 */
#include "CommunProduits/Fondation/ObjetInterfacable.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

TObjetInterfacable::~TObjetInterfacable()
{
  FConteneur = nullptr;  // weak: not released
}

void TObjetInterfacable::Liberer()
{
  if (FDetruit)
    return;
  // An object that is referenced, contained or still under construction is only marked here; a
  // later release to zero can then free it.
  if (FConstruit && !FConteneur && CompteurReferences() == 0)
    Free();
  else
    FLibererAZero = true;
}

HRESULT TObjetInterfacable::QueryInterface(const TGUID& AIID, void** AObj)
{
  if (FDelegation && FConteneur)
    return FConteneur->QueryInterface(AIID, AObj);
  void* LTemporaire = nullptr;
  if (ChercherInterface(AIID, &LTemporaire)) {
    *AObj = LTemporaire;
    return S_OK;
  }
  return E_NOINTERFACE;
}

bool TObjetInterfacable::ChercherInterface(const TGUID& AIID, void** AObj) { return GetInterface(AIID, AObj); }

int32_t TObjetInterfacable::_AddRef()
{
  int32_t LCompte = FCompteur.fetch_add(1, std::memory_order_relaxed) + 1;
  if (FConteneur)
    return FConteneur->_AddRef();
  return LCompte;
}

int32_t TObjetInterfacable::_Release()
{
  int32_t LCompte = FCompteur.fetch_sub(1, std::memory_order_acq_rel) - 1;
  // With a container the object never frees itself here, even when its own count reaches zero.
  if (FConteneur)
    return FConteneur->_Release();
  // FConstruit keeps a reference taken and dropped during construction from freeing the unfinished
  // object.
  if (LCompte == 0 && FLibererAZero && FConstruit)
    Free();
  return LCompte;
}

void TObjetInterfacable::AfterConstruction()
{
  FConstruit = true;
  TObject::AfterConstruction();
}

void TObjetInterfacable::BeforeDestruction()
{
  TObject::BeforeDestruction();
  if (FDetruit)
    throw Exception(ObjetInterfacable_RS_DoubleDestruction_S, {ClassName()});
  FDetruit = true;
  // References taken and dropped during destruction must not trigger a second Free.
  FLibererAZero = false;
}

IPtr<IInterface> TObjetInterfacable::GetConteneur() { return IPtr<IInterface>(FConteneur); }

void TObjetInterfacable::SetConteneur(IInterface* AConteneur, bool ADelegation)
{
  if (AConteneur != FConteneur) {
    // The references already held move with the container: with a count of 3, the new one gains 3
    // before the old one loses 3.
    if (AConteneur)
      for (int32_t i = 0, n = CompteurReferences(); i < n; ++i)
        AConteneur->_AddRef();
    if (FConteneur)
      for (int32_t i = 0, n = CompteurReferences(); i < n; ++i)
        FConteneur->_Release();
    FConteneur = AConteneur;
  }
  FDelegation = ADelegation;
}

void TObjetInterfacable::DetruireEtLiberer()
{
  // An object still referenced as an interface is refused before its destructor runs, so that
  // the references left keep pointing at a whole object and can still be released.
  if (CompteurReferences() != 0) {
#if defined(__SANITIZE_ADDRESS__)
    // The refused object stays allocated, so LeakSanitizer is told to ignore it; dynamic_cast to
    // void* gives the start of the whole object.
    __lsan_ignore_object(dynamic_cast<void*>(this));
#endif
    throw Exception(ObjetInterfacable_RS_ObjetReference_S, {ClassName()});
  }
  TObject::DetruireEtLiberer();
}
