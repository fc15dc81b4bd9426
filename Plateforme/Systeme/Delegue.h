#pragma once
// The comparable delegate that stands for a Delphi method pointer: an object and one of its
// member functions, or nil. Two delegates are equal when they name the same object and the
// same function, so that a subscriber can be found again and removed.
//
//   TDelegue<void(TObject*)> OnClick = TDelegue<void(TObject*)>(this, &TFiche::BoutonClic);
//   if (OnClick) OnClick(this);

#include <cstring>
#include <utility>

template <class Signature>
class TDelegue;

template <class R, class... A>
class TDelegue<R(A...)>
{
public:
  TDelegue() = default;
  TDelegue(std::nullptr_t) {}

  template <class C>
  TDelegue(C* AObjet, R (C::*AMethode)(A...))
  {
    static_assert(sizeof(AMethode) <= sizeof(FMethode));
    FObjet = AObjet;
    std::memcpy(FMethode, &AMethode, sizeof(AMethode));
    FAppel = &Appeler<C, R (C::*)(A...)>;
  }
  template <class C>
  TDelegue(const C* AObjet, R (C::*AMethode)(A...) const)
  {
    static_assert(sizeof(AMethode) <= sizeof(FMethode));
    FObjet = const_cast<C*>(AObjet);
    std::memcpy(FMethode, &AMethode, sizeof(AMethode));
    FAppel = &AppelerConst<C, R (C::*)(A...) const>;
  }
  // A plain function, for code that has no object (class-level handlers).
  TDelegue(R (*AFonction)(A...))
  {
    if (!AFonction)
      return;
    std::memcpy(FMethode, &AFonction, sizeof(AFonction));
    FAppel = &AppelerFonction;
  }

  explicit operator bool() const { return FAppel != nullptr; }
  // The object named by the delegate (weak), as Delphi's TMethod.Data.
  void* Objet() const { return FObjet; }

  R operator()(A... AArguments) const { return FAppel(*this, std::forward<A>(AArguments)...); }

  friend bool operator==(const TDelegue& X, const TDelegue& Y)
  {
    return X.FAppel == Y.FAppel && X.FObjet == Y.FObjet && std::memcmp(X.FMethode, Y.FMethode, sizeof(X.FMethode)) == 0;
  }
  friend bool operator==(const TDelegue& X, std::nullptr_t) { return !X; }

private:
  template <class C, class M>
  static R Appeler(const TDelegue& D, A... AArguments)
  {
    M LMethode;
    std::memcpy(&LMethode, D.FMethode, sizeof(LMethode));
    return (static_cast<C*>(D.FObjet)->*LMethode)(std::forward<A>(AArguments)...);
  }
  template <class C, class M>
  static R AppelerConst(const TDelegue& D, A... AArguments)
  {
    M LMethode;
    std::memcpy(&LMethode, D.FMethode, sizeof(LMethode));
    return (static_cast<const C*>(D.FObjet)->*LMethode)(std::forward<A>(AArguments)...);
  }
  static R AppelerFonction(const TDelegue& D, A... AArguments)
  {
    R (*LFonction)(A...);
    std::memcpy(&LFonction, D.FMethode, sizeof(LFonction));
    return LFonction(std::forward<A>(AArguments)...);
  }

  void* FObjet = nullptr;
  // Large enough for a member-function pointer of a class with multiple inheritance.
  alignas(void*) unsigned char FMethode[2 * sizeof(void*)] = {};
  R (*FAppel)(const TDelegue&, A...) = nullptr;
};
