#pragma once
// Exceptions that travel between processes: they write their message and their own fields,
// and the receiving side rebuilds an exception of the same class from the class name written
// in front of them, then raises it again by its own class. Any other exception travels as an
// EExceptionRendueSerialisable with its message and the name of its class.
//
//   class EQuotaDepasse : public EExceptionSerialisable {
//     VN_EXCEPTION_SERIALISABLE(EQuotaDepasse, EExceptionSerialisable)
//   };
//   // serving side, in the handler of a call:
//   catch (...) { EcrireException(LFormateur, std::current_exception(), LFormat); }
//   // calling side:
//   LeverExceptionLue(LFormateur, LFormat);   // throws an EQuotaDepasse with its message

#include <exception>
#include <string>
#include <type_traits>

#include "CommunProduits/Serialisation/ObjetSerialisable.h"

class EExceptionSerialisable;

// Descriptor of serialisable exceptions: adds the virtual constructor Create(AMessage).
class TClasseExceptionSerialisable : public TClasseDeclarable
{
public:
  template <class C>
  explicit TClasseExceptionSerialisable(TInitClasse<C> AInit) : TClasseDeclarable(AInit)
  {
    if constexpr (!std::is_abstract_v<C> && std::is_constructible_v<C, std::string>)
      FCreer = [](std::string AMessage) -> EExceptionSerialisable* { return ::Creer<C>(std::move(AMessage)); };
  }
  EExceptionSerialisable* CreerException(std::string AMessage) const;

private:
  EExceptionSerialisable* (*FCreer)(std::string) = nullptr;
};

// Counted references do not reach these exceptions: they belong to the exception mechanism,
// so that their interface operations answer 1 and never free them.
class EExceptionSerialisable : public Exception, public IFSTout, public IAvecMetaInfoClasse
{
public:
  using TypeMeta = TClasseExceptionSerialisable;
  VN_CLASSE_SANS_RENVOI(EExceptionSerialisable, Exception, TVia<IInterface, IFSTout>, IFSTout, IAvecMetaInfoClasse)
public:
  EExceptionSerialisable() = default;
  explicit EExceptionSerialisable(std::string AMessage) : Exception(std::move(AMessage)) {}
  EExceptionSerialisable(const TChaineRessource& AFormat, std::initializer_list<TArgFormat> AArguments) : Exception(AFormat, AArguments) {}

  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

  // The message; descendants add their fields after it.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  // One instanciator creating an exception of the class with an empty message.
  static void CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo);
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasseDeclarable* AClasse)
  {
    return TClasseDeclarable::DeclarerParDefaut(AClasse);
  }
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

  // Raises a copy of this exception as its own class (VN_EXCEPTION_SERIALISABLE gives each
  // class its own).
  [[noreturn]] virtual void Lever() const { throw *this; }
  virtual std::exception_ptr CommeExceptionPtr() const { return std::make_exception_ptr(*this); }
};

// Declares a serialisable exception class: its descriptor, its parent's constructors, and the
// raising by its own class.
#define VN_EXCEPTION_SERIALISABLE(Classe, Parent)                                                  \
  VN_EXCEPTION(Classe, Parent)                                                                     \
public:                                                                                            \
  [[noreturn]] void Lever() const override { throw *this; }                                        \
  std::exception_ptr CommeExceptionPtr() const override { return std::make_exception_ptr(*this); } \
                                                                                                   \
private:

// The title field of the exceptions that have one, after the fields of their base.
template <class Base>
class TExceptionAvecTitre_ : public Base
{
public:
  using Base::Base;
  TExceptionAvecTitre_(std::string AMessage, std::string ATitre) : Base(std::move(AMessage)), FTitre(std::move(ATitre)) {}
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
  {
    Base::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(FTitre);
  }
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
  {
    Base::Deserialiser(AFormateur, AFormat);
    FTitre = AFormateur->LireChaine();
  }
  const std::string& Titre() const { return FTitre; }

private:
  std::string FTitre;
};

using TBaseExceptionAvecTitre_ = TExceptionAvecTitre_<EExceptionSerialisable>;
class EExceptionSerialisableAvecTitre : public TBaseExceptionAvecTitre_
{
  VN_EXCEPTION_SERIALISABLE(EExceptionSerialisableAvecTitre, TBaseExceptionAvecTitre_)
};

// An exception of a class that does not travel, carried with the name of its class.
class EExceptionRendueSerialisable : public EExceptionSerialisable
{
  VN_EXCEPTION_SERIALISABLE(EExceptionRendueSerialisable, EExceptionSerialisable)
public:
  EExceptionRendueSerialisable(std::string AMessage, std::string ANomClasseExceptionOrigine)
      : EExceptionSerialisable(std::move(AMessage)), FNomClasseExceptionOrigine(std::move(ANomClasseExceptionOrigine))
  {}
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  const std::string& NomClasseExceptionOrigine() const { return FNomClasseExceptionOrigine; }

private:
  std::string FNomClasseExceptionOrigine;
};

class TInstanciateurExceptionSerialisable : public TCustomInstanciateur
{
  VN_CLASSE(TInstanciateurExceptionSerialisable, TCustomInstanciateur)
public:
  explicit TInstanciateurExceptionSerialisable(const TClasseExceptionSerialisable* AClasse) : TCustomInstanciateur(AClasse) {}
  TObject* Instancier() override;
};

VN_RESOURCESTRING(ExceptionSerialisable_RS_PasUneException_S, "Erreur interne : l'objet reçu de classe %s n'est pas une exception.");

// Writes the exception held by AException as an object: a serialisable one as it is, any other
// as an EExceptionRendueSerialisable with its message and class name.
void EcrireException(IFormatter* AFormateur, std::exception_ptr AException, TypeClasseFormatSerialisation AFormat);
// Reads an exception written by EcrireException, rebuilt as its own class (nil for "NIL").
std::exception_ptr LireException(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
// Reads it and raises it; an object that is not an exception raises an internal error.
[[noreturn]] void LeverExceptionLue(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
// The name of an exception's class: its descriptor's, or the C++ type's.
std::string NomClasseException(const std::exception& AException);
