#pragma once
// Process-wide singletons created on first use and finalised in reverse order of creation.
// A singleton class derives from TClasseFinalisable, implements the class-level Finaliser
// (free the instance, set the class variable back to nil) and registers itself with
// EnregistrerFinalisation when it creates its instance:
//
//   class TSingletonExemple : public TClasseFinalisable {
//     VN_CLASSE(TSingletonExemple, TClasseFinalisable)
//   public:
//     static TExemple& Instance() {
//       if (!FInstance) {
//         FInstance = new TExemple;
//         EnregistrerFinalisation(&ClasseStatique(), cfFinalisationPrecoce);
//       }
//       return *FInstance;
//     }
//     static void Finaliser() { delete FInstance; FInstance = nullptr; }
//   private:
//     static inline TExemple* FInstance = nullptr;
//   };

#include <cstdint>

#include "CommunProduits/Fondation/ClasseNonInstanciable.h"
#include "Plateforme/Rtti/Rtti.h"

VN_ENUMERATION(TypeGenreClasseFinalisable, cfFinalisationPrecoce, cfFinalisationTardive, cfFinalisationThread);

// Descriptor of the finalisable classes: the class-level Finaliser of each.
class TMetaClasseFinalisable : public TClasse
{
public:
  template <class C>
  explicit TMetaClasseFinalisable(TInitClasse<C> AInit) : TClasse(AInit), FFinaliser(&C::Finaliser)
  {}
  void Finaliser() const { FFinaliser(); }

private:
  void (*FFinaliser)();
};

using TypeClasseFinalisable = const TMetaClasseFinalisable*;

class TClasseFinalisable : public TClasseNonInstanciable
{
public:
  using TypeMeta = TMetaClasseFinalisable;
  VN_CLASSE(TClasseFinalisable, TClasseNonInstanciable)
public:
  // Abstract: each singleton class frees its instance here.
  static void Finaliser();

  // Appends the class to the list of that kind (the calling thread's list for
  // cfFinalisationThread). No duplicate check: a class registered twice is finalised twice.
  static void EnregistrerFinalisation(TypeClasseFinalisable AClasse, TypeGenreClasseFinalisable AGenre);
  // Finalises, last registered first: early list then the thread's list (cfFinalisationPrecoce);
  // early, thread's and late lists (cfFinalisationTardive); the thread's list alone
  // (cfFinalisationThread). Exceptions of the finalisers are swallowed.
  static void FinaliserTout(TypeGenreClasseFinalisable AGenre);

  // Module shut-down: forgets the early and late lists and the calling thread's list.
  static void ViderListes();
  // Number of classes registered in a list (the calling thread's for cfFinalisationThread).
  static size_t NombreEnregistrees(TypeGenreClasseFinalisable AGenre);
};
