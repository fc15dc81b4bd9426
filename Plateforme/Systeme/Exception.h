#pragma once
// The platform's exception classes. Every exception of the system derives from Exception and
// carries its French message; each class has a descriptor, so that serialisable exceptions and
// error reports can name it.
//
//   class EExtensionNonSupportee_GraveNePasIgnorer : public Exception {
//     VN_EXCEPTION(EExtensionNonSupportee_GraveNePasIgnorer, Exception)
//   };

#include <exception>
#include <string>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Objet.h"

class Exception : public TObject, public std::exception
{
  VN_CLASSE(Exception, TObject)
public:
  Exception() = default;
  explicit Exception(std::string AMessage) : Message(std::move(AMessage)) {}
  Exception(const TChaineRessource& AFormat, std::initializer_list<TArgFormat> AArguments) : Message(Format(AFormat, AArguments)) {}

  const char* what() const noexcept override { return Message.c_str(); }

  std::string Message;
};

// Declares an exception class that keeps the constructors of its parent.
#define VN_EXCEPTION(Classe, Parent) \
  VN_CLASSE(Classe, Parent)          \
public:                              \
  using Parent::Parent;              \
                                     \
private:

#define VN_DECLARER_EXCEPTION(Classe, Parent) \
  class Classe : public Parent                \
  {                                           \
    VN_EXCEPTION(Classe, Parent)              \
  }

VN_DECLARER_EXCEPTION(EListError, Exception);
VN_DECLARER_EXCEPTION(EArgumentException, Exception);
VN_DECLARER_EXCEPTION(EArgumentOutOfRangeException, EArgumentException);
VN_DECLARER_EXCEPTION(ENotSupportedException, Exception);
VN_DECLARER_EXCEPTION(EInvalidOperation, Exception);
VN_DECLARER_EXCEPTION(EConvertError, Exception);
VN_DECLARER_EXCEPTION(EIntfCastError, Exception);
VN_DECLARER_EXCEPTION(EInvalidCast, Exception);
VN_DECLARER_EXCEPTION(EAbstractError, Exception);
VN_DECLARER_EXCEPTION(EAbort, Exception);
VN_DECLARER_EXCEPTION(EStreamError, Exception);
VN_DECLARER_EXCEPTION(ERangeError, Exception);

// A failed call into the operating system or a library, with its error code.
class EOSError : public Exception
{
  VN_CLASSE(EOSError, Exception)
public:
  EOSError() = default;
  EOSError(std::string AMessage, int ACode) : Exception(std::move(AMessage)), ErrorCode(ACode) {}
  int ErrorCode = 0;
};

VN_RESOURCESTRING(Systeme_RS_ErreurInterne_S, "Erreur interne : %s");
VN_RESOURCESTRING(Systeme_RS_ErreurSysteme_DSS, "Erreur interne (%2:s, 0x%0:.8x) : %1:s");
VN_RESOURCESTRING(Systeme_RS_ClasseNonInstanciable_S, "Erreur interne : la classe %s ne peut pas être instanciée.");
VN_RESOURCESTRING(Systeme_RS_InterfaceNonSupportee_S, "Interface non prise en charge : %s");
// The platform's list error for an item already present.
VN_RESOURCESTRING(Systeme_RS_DoublonsNonAutorises, "Doublons non autorisés");
VN_RESOURCESTRING(Systeme_RS_TranstypageIncorrect, "Transtypage de classe incorrect");

// Raises Exception with "Erreur interne : " followed by the detail.
[[noreturn]] void LeverErreurInterne(const std::string& ADetail);
// The system's text for an errno value; empty for a code the system has no text for.
std::string MessageErreurSysteme(int ACode);
// Raises EOSError with "Erreur interne (function, 0x code) : system message"; ACode is an errno.
[[noreturn]] void LeverErreurSysteme(const char* AFonction, int ACode);
// Same, for a library that reports its errors with its own text.
[[noreturn]] void LeverErreurBibliotheque(const char* AFonction, int ACode, const std::string& AMessage);

template <InterfaceVn I, class J>
IPtr<I> Comme(const IPtr<J>& ASource)
{
  IPtr<I> LRes;
  if (ASource && !Supports<I>(ASource, LRes))
    throw EIntfCastError(Systeme_RS_InterfaceNonSupportee_S, {I::NomInterface});
  return LRes;
}
