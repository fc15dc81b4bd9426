#pragma once
// What a reader of outside input (a file, a command line, a text from another program) hands
// back: the value read, or the system's exception that says in French what is wrong with the
// input. The caller chooses: test it and show Message(), or take Valeur(), which raises the
// exception, so that a reader that must not fail is one call.
//
//   TResultatLecture<TypeDescripteurSddl> LDescripteur = LireSddl(ATexte);
//   if (!LDescripteur)
//     return Refuser(LDescripteur.Message());
//   Appliquer(LDescripteur.Valeur());
//
// A reader fails with `return TResultatLecture<T>::Echec(ESddlInvalide(Sddl_RS_..., {...}));`
// and succeeds with `return LValeur;`.

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "Plateforme/Systeme/Exception.h"

template <class T>
class [[nodiscard]] TResultatLecture
{
public:
  TResultatLecture(T AValeur) : FValeur(std::move(AValeur)) {}

  // The exception is kept as it was made (its class included), to be raised again by Valeur.
  template <class E>
  requires std::derived_from<E, Exception>
  static TResultatLecture Echec(E AErreur)
  {
    TResultatLecture LRes;
    LRes.FMessage = AErreur.Message;
    LRes.FErreur = std::make_exception_ptr(std::move(AErreur));
    return LRes;
  }

  bool Reussi() const { return FValeur.has_value(); }
  explicit operator bool() const { return Reussi(); }

  // The value read; raises the reader's exception when it failed.
  T& Valeur() &
  {
    if (!Reussi())
      Lever();
    return *FValeur;
  }
  const T& Valeur() const&
  {
    if (!Reussi())
      Lever();
    return *FValeur;
  }
  T Valeur() &&
  {
    if (!Reussi())
      Lever();
    return std::move(*FValeur);
  }

  // The French text of the failure; empty after a success.
  const std::string& Message() const { return FMessage; }

  // Raises the reader's exception; a success has none, so raising it then is a fault of the caller.
  [[noreturn]] void Lever() const
  {
    if (!FErreur)
      LeverErreurInterne("la lecture a réussi, elle n'a pas d'erreur à lever");
    std::rethrow_exception(FErreur);
  }

private:
  TResultatLecture() = default;

  std::optional<T> FValeur;
  std::exception_ptr FErreur;
  std::string FMessage;
};
