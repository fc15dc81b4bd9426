#pragma once
// The process-wide extension registry, bound to the first thread that reaches it.

#include <atomic>
#include <cstdint>

#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "CommunProduits/Fondation/DictionnaireExtensions.h"

VN_RESOURCESTRING(SingletonDictionnaireExtensions_RS_PlusieursThreads, "On ne doit pas accéder aux extensions plusieurs threads.");

class TSingletonDictionnaireExtensions : public TClasseFinalisable
{
  VN_CLASSE(TSingletonDictionnaireExtensions, TClasseFinalisable)
public:
  // The registry, created on first access. Raises when called from another thread than the
  // first one that reached it.
  static TDictionnaireExtensions& GetDictionnaireExtensions();

  static bool Connait(const TGUID& AGuid) { return GetDictionnaireExtensions().Connait(AGuid); }
  static void AjouterExtensions(const std::vector<TGUID>& AGuids, const IPtr<IInterface>& AExtension)
  {
    GetDictionnaireExtensions().AjouterExtensions(AGuids, AExtension);
  }
  static void SupprimerExtension(const TGUID& AGuid) { GetDictionnaireExtensions().SupprimerExtension(AGuid); }
  template <InterfaceVn I>
  static IPtr<I> Get(bool AAutoriserNil = false)
  {
    return GetDictionnaireExtensions().Get<I>(AAutoriserNil);
  }

  // Frees the registry, releasing every service; the bound thread stays recorded.
  static void Finaliser();

private:
  static inline TDictionnaireExtensions* FDictionnaire = nullptr;
  static inline std::atomic<uint64_t> FThread{0};
};
