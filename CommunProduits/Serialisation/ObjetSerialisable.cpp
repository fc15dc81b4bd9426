#include "CommunProduits/Serialisation/ObjetSerialisable.h"

IPtr<IMetaInfoClasse> TClasseDeclarable::DeclarerParDefaut(const TClasseDeclarable* AClasse)
{
  IPtr<IMetaInfoClasse> LMetaInfo = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
  // Formatters declare classes lazily from any thread: the check and the completion go
  // together, so that a record never gets two pairs of instanciators.
  TVerrouMetaInfo LVerrou;
  if (!Supports<IInstanciateur>(LMetaInfo))
    AClasse->CompleterMetaInfoClasse(LMetaInfo);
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

TObject* TInstanciateurObjetSerialisable::Instancier()
{
  return InstancierObjetSerialisable(false);
}

TObjetSerialisable* TInstanciateurObjetSerialisable::InstancierObjetSerialisable(bool ALiberer)
{
  return static_cast<const TClasseObjetSerialisable*>(Classe())->CreerSerialisable(ALiberer);
}
