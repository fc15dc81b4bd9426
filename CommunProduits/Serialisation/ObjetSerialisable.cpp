#include "CommunProduits/Serialisation/ObjetSerialisable.h"

#include <unordered_map>

// The records already declared, by class: every object written asks for its class's record,
// and the registry finds a class only by its upper-cased name. Registered for finalisation
// after the registry, so that it is emptied before the registry goes.
class TCacheDeclarations : public TClasseFinalisable
{
  VN_CLASSE(TCacheDeclarations, TClasseFinalisable)
public:
  // Under the registry's section.
  static IPtr<IMetaInfoClasse>* Chercher(const TClasseDeclarable* AClasse)
  {
    if (!FCache)
      return nullptr;
    auto LIt = FCache->find(AClasse);
    return LIt == FCache->end() ? nullptr : &LIt->second;
  }
  static void Retenir(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo)
  {
    if (!FCache) {
      FCache = new std::unordered_map<const TClasseDeclarable*, IPtr<IMetaInfoClasse>>;
      EnregistrerFinalisation(&ClasseStatique(), cfFinalisationPrecoce);
    }
    (*FCache)[AClasse] = AMetaInfo;
    AClasse->FDeclaree.store(AMetaInfo.get(), std::memory_order_release);
  }
  static void Finaliser()
  {
    if (!FCache)
      return;
    for (auto& [LClasse, LMetaInfo] : *FCache)
      LClasse->FDeclaree.store(nullptr, std::memory_order_release);
    delete FCache;
    FCache = nullptr;
  }

private:
  static inline std::unordered_map<const TClasseDeclarable*, IPtr<IMetaInfoClasse>>* FCache = nullptr;
};

IPtr<IMetaInfoClasse> TClasseDeclarable::DeclarerParDefaut(const TClasseDeclarable* AClasse)
{
  // A class once declared keeps its record until the registry is finalised: no section then.
  if (IMetaInfoClasse* LDeclaree = AClasse->FDeclaree.load(std::memory_order_acquire))
    return IPtr<IMetaInfoClasse>(LDeclaree);
  TSingletonMetaInfo::GetMetaInfoClasse(nullptr);  // the registry and its section exist
  // Formatters declare classes lazily from any thread: the check and the completion go
  // together, so that a record never gets two pairs of instanciators.
  TVerrouMetaInfo LVerrou;
  if (IPtr<IMetaInfoClasse>* LConnue = TCacheDeclarations::Chercher(AClasse))
    return *LConnue;
  IPtr<IMetaInfoClasse> LMetaInfo = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
  if (!Supports<IInstanciateur>(LMetaInfo))
    AClasse->CompleterMetaInfoClasse(LMetaInfo);
  TCacheDeclarations::Retenir(AClasse, LMetaInfo);
  return LMetaInfo;
}

TObjetSerialisable* TClasseObjetSerialisable::CreerSerialisable(bool ALiberer) const
{
  if (!FCreer)
    throw EAbstractError(Format(Systeme_RS_ClasseNonInstanciable_S, {ClassName()}));
  return FCreer(ALiberer);
}

void TObjetSerialisable::CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo)
{
  const auto* LClasse = static_cast<const TClasseObjetSerialisable*>(AClasse);
  IPtr<IAvecConteneur> LInstanciateur(Creer<TInstanciateurObjetSerialisable>(LClasse));
  AMetaInfo->AjouterInterfaceDeleguee(IInstanciateur::IID, LInstanciateur);
  IPtr<IAvecConteneur> LInstanciateurSerialisable(Creer<TInstanciateurObjetSerialisable>(LClasse));
  AMetaInfo->AjouterInterfaceDeleguee(IInstanciateurObjetSerialisable::IID, LInstanciateurSerialisable);
}

IPtr<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse()
{
  return static_cast<const TClasseDeclarable*>(ClassType())->DeclarerMetaInfoClasse();
}

TObject* TInstanciateurObjetSerialisable::Instancier() { return InstancierObjetSerialisable(false); }

TObjetSerialisable* TInstanciateurObjetSerialisable::InstancierObjetSerialisable(bool ALiberer)
{
  return static_cast<const TClasseObjetSerialisable*>(Classe())->CreerSerialisable(ALiberer);
}
