/*
 * Carries exceptions through a formatter as objects and raises them again on the other side.
 * EcrireException sorts the exception by type and wraps those that cannot travel; LireException
 * reads the object back and turns it into an exception_ptr, which LeverExceptionLue rethrows.
 * Rebuilding goes through the class descriptor, whose instanciator makes an exception with an
 * empty message that Deserialiser then fills.
 */
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "CommunProduits/Serialisation/CustomFormateur.h"

EExceptionSerialisable* TClasseExceptionSerialisable::CreerException(std::string AMessage) const
{
  // FCreer stays null for an abstract class and for one that cannot be built from a string, which
  // happens when the class does not take over its parent's constructors.
  if (!FCreer)
    throw EAbstractError(Format(Systeme_RS_ClasseNonInstanciable_S, {ClassName()}));
  return FCreer(std::move(AMessage));
}

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& AIID, void** AObj) { return GetInterface(AIID, AObj) ? S_OK : E_NOINTERFACE; }

void EExceptionSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) { AFormateur->EcrireChaine(Message); }

void EExceptionSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) { Message = AFormateur->LireChaine(); }

void EExceptionSerialisable::CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo)
{
  // The downcast requires AClasse to be a TClasseExceptionSerialisable, the TypeMeta of this
  // family. The instanciator keeps that descriptor to know which class to create.
  IPtr<IAvecConteneur> LInstanciateur(
    Creer<TInstanciateurExceptionSerialisable>(static_cast<const TClasseExceptionSerialisable*>(AClasse)));
  AMetaInfo->AjouterInterfaceDeleguee(IInstanciateur::IID, LInstanciateur);
}

IPtr<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse()
{
  return static_cast<const TClasseDeclarable*>(ClassType())->DeclarerMetaInfoClasse();
}

void EExceptionRendueSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(FNomClasseExceptionOrigine);
}

void EExceptionRendueSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  FNomClasseExceptionOrigine = AFormateur->LireChaine();
}

TObject* TInstanciateurExceptionSerialisable::Instancier()
{
  return static_cast<const TClasseExceptionSerialisable*>(Classe())->CreerException(std::string());
}

std::string NomClasseException(const std::exception& AException)
{
  // An exception that is also a TObject gives its descriptor's name. For the others the C++ type
  // name is demangled, and the raw name serves if that fails.
  if (const auto* LObjet = dynamic_cast<const TObject*>(&AException))
    return LObjet->ClassName();
  int LStatut = 0;
  // __cxa_demangle allocates its result with malloc, hence the release by free.
  std::unique_ptr<char, decltype(&std::free)> LNom(abi::__cxa_demangle(typeid(AException).name(), nullptr, nullptr, &LStatut), &std::free);
  return LStatut == 0 && LNom ? std::string(LNom.get()) : std::string(typeid(AException).name());
}

void EcrireException(IFormatter* AFormateur, std::exception_ptr AException, TypeClasseFormatSerialisation AFormat)
{
  if (!AException) {
    AFormateur->EcrireObjet(nullptr, AFormat);
    return;
  }
  try {
    // Rethrowing is the way to learn the type held by an exception_ptr. The handlers run from the
    // most specific to the most general: with Exception placed first, serialisable exceptions
    // would be caught there and lose their class and fields.
    std::rethrow_exception(AException);
  } catch (EExceptionSerialisable& E) {
    AFormateur->EcrireObjet(&E, AFormat);
  } catch (Exception& E) {
    // A local object can be passed by address because its _AddRef and _Release only answer 1 and
    // do not free it.
    EExceptionRendueSerialisable LRendue(E.Message, E.ClassName());
    AFormateur->EcrireObjet(&LRendue, AFormat);
  } catch (std::exception& E) {
    EExceptionRendueSerialisable LRendue(E.what(), NomClasseException(E));
    AFormateur->EcrireObjet(&LRendue, AFormat);
  } catch (...) {
    // Something thrown that is not a std::exception offers no message or name, so an empty message
    // and a generic name are sent.
    EExceptionRendueSerialisable LRendue(std::string(), "Exception");
    AFormateur->EcrireObjet(&LRendue, AFormat);
  }
}

std::exception_ptr LireException(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TObjetLu LObjet(AFormateur->LireObjet(AFormat));
  if (!LObjet)
    return nullptr;
  auto* LException = dynamic_cast<EExceptionSerialisable*>(LObjet.get());
  // The error for a foreign object is returned and not thrown, so the caller handles it like an
  // exception that was read.
  if (!LException)
    return std::make_exception_ptr(Exception(ExceptionSerialisable_RS_PasUneException_S, {LObjet->ClassName()}));
  // The virtual call copies the exception as its own class, where copying through the base type
  // would cut off the descendant's fields. The copy does not depend on LObjet, which ends with
  // this function.
  return LException->CommeExceptionPtr();
}

void LeverExceptionLue(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  std::exception_ptr LException = LireException(AFormateur, AFormat);
  // A nil object has to be caught here, since std::rethrow_exception must not be given a null
  // pointer and this function may not return.
  if (!LException)
    throw Exception(ExceptionSerialisable_RS_PasUneException_S, {MetaInfoNil});
  std::rethrow_exception(LException);
}
