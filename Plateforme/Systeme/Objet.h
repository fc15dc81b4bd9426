#pragma once
// The root object and class descriptors: a class reference is a pointer to the class's
// descriptor (TClasse), which knows the class's name, parent, interface table and virtual
// constructor, and which a hierarchy may extend with class-level virtual operations.
//
//   class TCompte : public TObjetInterfacable, public IAvecNom {
//     VN_CLASSE(TCompte, TObjetInterfacable, IAvecNom)
//   public:
//     std::string GetNom() override;
//   };
//
// A hierarchy with class-level operations declares its own descriptor type as TypeMeta; the
// descriptor of every class below it fills the operations from that class's static members:
//
//   struct TMetaClasseFinalisable : TClasse {
//     template <class C> explicit TMetaClasseFinalisable(TInitClasse<C> A) : TClasse(A), Finaliser(&C::Finaliser) {}
//     void (*Finaliser)();
//   };

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Plateforme/Systeme/Interface.h"

class TObject;

// One line of a class's interface table: how to reach the interface from the object.
struct TEntreeInterface
{
  TGUID IID;
  void* (*Convertir)(TObject* AObjet);
};

// Names the interface I in a table while reaching it through the interface Chemin, for an
// interface that the class inherits several times (IInterface, mostly).
template <class I, class Chemin>
struct TVia
{};

template <class C, class I>
void* ConvertirInterface(TObject* AObjet)
{
  return static_cast<void*>(static_cast<I*>(static_cast<C*>(AObjet)));
}
template <class C, class I, class Chemin>
void* ConvertirInterfaceVia(TObject* AObjet)
{
  return static_cast<void*>(static_cast<I*>(static_cast<Chemin*>(static_cast<C*>(AObjet))));
}

template <class C, class X>
struct TEntreeDe
{
  static constexpr TEntreeInterface Valeur{X::IID, &ConvertirInterface<C, X>};
};
template <class C, class I, class Chemin>
struct TEntreeDe<C, TVia<I, Chemin>>
{
  static constexpr TEntreeInterface Valeur{I::IID, &ConvertirInterfaceVia<C, I, Chemin>};
};

template <class C, class... X>
struct TTableInterfaces
{
  static constexpr std::array<TEntreeInterface, sizeof...(X)> Entrees{{TEntreeDe<C, X>::Valeur...}};
};

template <class C>
struct TInitClasse
{
  const char* Nom;
  const class TClasse* Parent;
  const TEntreeInterface* Interfaces;
  size_t NombreInterfaces;
};

template <class T, class... A>
T* Creer(A&&... AArguments);

// The descriptor of a class: what Delphi passes around as a class reference.
class TClasse
{
public:
  template <class C>
  explicit TClasse(TInitClasse<C> AInit)
      : FNom(AInit.Nom), FParent(AInit.Parent), FInterfaces(AInit.Interfaces), FNombreInterfaces(AInit.NombreInterfaces)
  {
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
      FCreer = []() -> TObject* { return ::Creer<C>(); };
  }
  TClasse(const TClasse&) = delete;
  TClasse& operator=(const TClasse&) = delete;
  virtual ~TClasse() = default;

  const std::string& ClassName() const { return FNom; }
  const TClasse* ClassParent() const { return FParent; }
  // True when this class is AClasse or derives from it.
  bool InheritsFrom(const TClasse* AClasse) const;
  // The virtual constructor without arguments; nil for abstract classes and classes whose
  // constructors all take arguments.
  bool EstInstanciable() const { return FCreer != nullptr; }
  // A new object of this very class (after construction done); raises EAbstractError when the
  // class cannot be created without arguments.
  TObject* Creer() const;

  // The line of the interface table of this class or of its nearest ancestor that declares IID.
  const TEntreeInterface* ChercherEntreeInterface(const TGUID& AIID) const;

private:
  std::string FNom;
  const TClasse* FParent;
  const TEntreeInterface* FInterfaces;
  size_t FNombreInterfaces;
  TObject* (*FCreer)() = nullptr;
};

// Gives a class its descriptor and its interface table. To be put first in the class body.
// A class that lists interfaces is counted by its parent: the three operations of each new
// interface are sent to the parent's, so that one implementation serves every interface.
#define VN_CLASSE(Classe, Parent, ...)                             \
  VN_CLASSE_SANS_RENVOI(Classe, Parent __VA_OPT__(, ) __VA_ARGS__) \
  __VA_OPT__(VN_RENVOYER_COMPTAGE_(Parent))

// The descriptor and the table alone, for the class that implements the three operations.
#define VN_CLASSE_SANS_RENVOI(Classe, Parent, ...)                                                                  \
public:                                                                                                             \
  using TypeParent [[maybe_unused]] = Parent;                                                                       \
  static const TypeMeta& ClasseStatique()                                                                           \
  {                                                                                                                 \
    using LTable_ = ::TTableInterfaces<Classe __VA_OPT__(, ) __VA_ARGS__>;                                          \
    static const TypeMeta LDescripteur_(                                                                            \
      ::TInitClasse<Classe>{#Classe, &Parent::ClasseStatique(), LTable_::Entrees.data(), LTable_::Entrees.size()}); \
    return LDescripteur_;                                                                                           \
  }                                                                                                                 \
  const ::TClasse* ClassType() const override { return &ClasseStatique(); }                                         \
                                                                                                                    \
private:

#define VN_RENVOYER_COMPTAGE_(Parent)                                                                            \
public:                                                                                                          \
  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override { return Parent::QueryInterface(AIID, AObj); } \
  int32_t _AddRef() override { return Parent::_AddRef(); }                                                       \
  int32_t _Release() override { return Parent::_Release(); }                                                     \
                                                                                                                 \
private:

// Delphi's TObject: root of every class that has a class descriptor.
class TObject
{
public:
  using TypeMeta = TClasse;
  static const TClasse& ClasseStatique();
  virtual const TClasse* ClassType() const;

  TObject() = default;
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;
  virtual ~TObject() = default;

  const std::string& ClassName() const { return ClassType()->ClassName(); }
  bool InheritsFrom(const TClasse* AClasse) const { return ClassType()->InheritsFrom(AClasse); }
  template <class C>
  bool Est() const
  {
    return InheritsFrom(&C::ClasseStatique());
  }

  // Finds IID in the interface tables of the class and its ancestors; on success AObj holds a
  // counted reference.
  bool GetInterface(const TGUID& AIID, void** AObj);

  // Life-cycle hooks: after the constructor (run by Creer), before the destructor (run by Free).
  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}

  // Delphi's Free: before-destruction, the destructor, then the release of the memory as the
  // class decides. Objects are created by Creer<T>(...) and freed by Free or by their owner.
  void Free();
  static void Detruire(TObject* AObjet)
  {
    if (AObjet)
      AObjet->Free();
  }

protected:
  // Runs the destructor and gives the memory back; a class may refuse to give it back.
  virtual void DetruireEtLiberer();
};

template <class T, class... A>
T* Creer(A&&... AArguments)
{
  T* LObjet = new T(std::forward<A>(AArguments)...);
  try {
    LObjet->AfterConstruction();
  } catch (...) {
    LObjet->Free();
    throw;
  }
  return LObjet;
}

// Ownership of an object freed by its owner: std::unique_ptr that frees through Free.
struct TDestructeurObjet
{
  void operator()(TObject* AObjet) const { AObjet->Free(); }
};
template <class T>
using TObjetPossede = std::unique_ptr<T, TDestructeurObjet>;

template <class T, class... A>
TObjetPossede<T> CreerPossede(A&&... AArguments)
{
  return TObjetPossede<T>(Creer<T>(std::forward<A>(AArguments)...));
}
