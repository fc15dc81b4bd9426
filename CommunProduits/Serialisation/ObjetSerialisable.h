#pragma once
// Serialisable objects: they write and read their own content through a formatter, and their
// class is declared in the meta-information registry with the instanciators that let a reader
// create an object of it from the class name written in front of its content.
//
//   class TPoint : public TObjetSerialisable {
//     VN_CLASSE(TPoint, TObjetSerialisable)
//   public:
//     explicit TPoint(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
//     void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
//     { TObjetSerialisable::Serialiser(F, AFormat); F->EcrireInteger(X); }
//     void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
//     { TObjetSerialisable::Deserialiser(F, AFormat); X = F->LireInteger(); }
//     int32_t X = 0;
//   };
//   // in the module's start-up action, so that the name can be read before any is written:
//   DeclarerClasse<TPoint>();
//
// A class instantiable by name has a constructor taking the Boolean ALiberer (true: the object
// lives by its interface references; false: its owner frees it).

#include <atomic>
#include <type_traits>

#include "CommunProduits/Fondation/Instanciateur.h"
#include "CommunProduits/Fondation/ListeMetaInfo.h"
#include "CommunProduits/Fondation/MetaInfo.h"
#include "CommunProduits/Serialisation/FSTout.h"

// Descriptor of the classes that declare themselves in the meta-information registry: their
// class-level operations CompleterMetaInfoClasse and DeclarerMetaInfoClasse, which a class
// overrides by declaring static members of these names.
class TClasseDeclarable : public TClasse
{
public:
  using TypeCompleter = void (*)(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo);
  using TypeDeclarer = IPtr<IMetaInfoClasse> (*)(const TClasseDeclarable* AClasse);

  template <class C>
  explicit TClasseDeclarable(TInitClasse<C> AInit)
      : TClasse(AInit), FCompleter(&C::CompleterMetaInfoClasse), FDeclarer(&C::DeclarerMetaInfoClasse)
  {}

  // The class's record, completed with its instanciators on the first call.
  IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() const { return FDeclarer(this); }
  void CompleterMetaInfoClasse(const IPtr<IMetaInfoClasse>& AMetaInfo) const { FCompleter(this, AMetaInfo); }

  // The common declaration: the record, completed when it does not answer IInstanciateur yet.
  static IPtr<IMetaInfoClasse> DeclarerParDefaut(const TClasseDeclarable* AClasse);

private:
  friend class TCacheDeclarations;

  TypeCompleter FCompleter;
  TypeDeclarer FDeclarer;
  // The record once declared (weak: the cache of declarations holds it, and forgets it here
  // before the registry goes), read without the registry's section by every object written.
  mutable std::atomic<IMetaInfoClasse*> FDeclaree{nullptr};
};

// Declares C in the meta-information registry (module start-up actions).
template <class C>
IPtr<IMetaInfoClasse> DeclarerClasse()
{
  return C::ClasseStatique().DeclarerMetaInfoClasse();
}

class TObjetSerialisable;

// Descriptor of serialisable classes: adds the virtual constructor Create(ALiberer).
class TClasseObjetSerialisable : public TClasseDeclarable
{
public:
  template <class C>
  explicit TClasseObjetSerialisable(TInitClasse<C> AInit) : TClasseDeclarable(AInit)
  {
    if constexpr (!std::is_abstract_v<C> && std::is_constructible_v<C, bool>)
      FCreer = [](bool ALiberer) -> TObjetSerialisable* { return ::Creer<C>(ALiberer); };
  }
  // A new object of this class; EAbstractError for a class that cannot be created by name.
  TObjetSerialisable* CreerSerialisable(bool ALiberer) const;

private:
  TObjetSerialisable* (*FCreer)(bool) = nullptr;
};

struct IInstanciateurObjetSerialisable : IInterface
{
  VN_IID(IInstanciateurObjetSerialisable, "{A664AAF8-770B-407F-A93F-BDA33DEF5137}");
  virtual TObjetSerialisable* InstancierObjetSerialisable(bool ALiberer) = 0;
};

class TObjetSerialisable : public TObjetInterfacable, public IFSTout, public IAvecMetaInfoClasse
{
public:
  using TypeMeta = TClasseObjetSerialisable;
  VN_CLASSE(TObjetSerialisable, TObjetInterfacable, IFSTout, IAvecMetaInfoClasse)
public:
  explicit TObjetSerialisable(bool ALiberer = true) : TObjetInterfacable(ALiberer), FAutoLibere(ALiberer) {}

  // Descendants write their fields after the inherited ones, and read them in the same order.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {}
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {}

  // Attaches the two instanciators of serialisable objects to the class's record.
  static void CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo);
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasseDeclarable* AClasse)
  {
    return TClasseDeclarable::DeclarerParDefaut(AClasse);
  }

  // The record of the object's own class, declared on the first call.
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

  // True when the object lives by its interface references (created with ALiberer true).
  bool EstAutoLibere() const { return FAutoLibere; }

private:
  bool FAutoLibere;
};

class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public IInstanciateurObjetSerialisable
{
  VN_CLASSE(TInstanciateurObjetSerialisable, TCustomInstanciateur, IInstanciateurObjetSerialisable)
public:
  explicit TInstanciateurObjetSerialisable(const TClasseObjetSerialisable* AClasse) : TCustomInstanciateur(AClasse) {}

  // An object owned by the caller (ALiberer false).
  TObject* Instancier() override;
  TObjetSerialisable* InstancierObjetSerialisable(bool ALiberer) override;
};
