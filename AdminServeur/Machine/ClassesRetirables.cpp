#include "AdminServeur/Machine/ClassesRetirables.h"

void TInterrupteurClasses::Completer(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo) const
{
  const auto* LClasse = static_cast<const TClasseObjetSerialisable*>(AClasse);
  IPtr<IAvecConteneur> LInstanciateur(Creer<TInstanciateurRetirable>(LClasse, this));
  AMetaInfo->AjouterInterfaceDeleguee(IInstanciateur::IID, LInstanciateur);
  IPtr<IAvecConteneur> LInstanciateurSerialisable(Creer<TInstanciateurRetirable>(LClasse, this));
  AMetaInfo->AjouterInterfaceDeleguee(IInstanciateurObjetSerialisable::IID, LInstanciateurSerialisable);
}

TObjetSerialisable* TInstanciateurRetirable::InstancierObjetSerialisable(bool ALiberer)
{
  return FInterrupteur->Actif() ? TInstanciateurObjetSerialisable::InstancierObjetSerialisable(ALiberer) : nullptr;
}
