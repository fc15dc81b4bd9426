/*
 * Answers questions of class identity and interface support, and destroys objects. Descriptors are
 * linked through FParent, and lookups climb that chain from the class asked until a match or its
 * end.
 */
#include "Plateforme/Systeme/Objet.h"

#include "Plateforme/Systeme/Exception.h"

bool TClasse::InheritsFrom(const TClasse* AClasse) const
{
  for (const TClasse* c = this; c; c = c->FParent)
    if (c == AClasse)
      return true;
  return false;
}

TObject* TClasse::Creer() const
{
  if (!FCreer)
    throw EAbstractError(Format(Systeme_RS_ClasseNonInstanciable_S, {FNom}));
  return FCreer();
}

const TEntreeInterface* TClasse::ChercherEntreeInterface(const TGUID& AIID) const
{
  // The nearest class is searched first, so an entry declared again by a derived class hides its
  // ancestor's.
  for (const TClasse* c = this; c; c = c->FParent)
    for (size_t i = 0; i < c->FNombreInterfaces; ++i)
      if (c->FInterfaces[i].IID == AIID)
        return &c->FInterfaces[i];
  return nullptr;
}

const TClasse& TObject::ClasseStatique()
{
  static const TClasse LDescripteur(TInitClasse<TObject>{"TObject", nullptr, nullptr, 0});
  return LDescripteur;
}

const TClasse* TObject::ClassType() const { return &ClasseStatique(); }

bool TObject::GetInterface(const TGUID& AIID, void** AObj)
{
  *AObj = nullptr;
  const TEntreeInterface* LEntree = ClassType()->ChercherEntreeInterface(AIID);
  if (!LEntree)
    return false;
  void* LInterface = LEntree->Convertir(this);
  // Every interface begins with its IInterface part (single inheritance among interfaces).
  static_cast<IInterface*>(LInterface)->_AddRef();
  *AObj = LInterface;
  return true;
}

void TObject::DetruireEtLiberer()
{
  // The address of the complete object is taken before the destructor runs: TObject need not sit
  // at its start, and the dynamic type is gone afterwards.
  void* LBloc = dynamic_cast<void*>(this);
  this->~TObject();
  ::operator delete(LBloc);
}

void TObject::Free()
{
  BeforeDestruction();
  DetruireEtLiberer();
}
