#pragma once
// Interfaces counted as in COM: an abstract class deriving from IInterface, its GUID declared
// beside it, held through IPtr<I>.
//
//   struct IAvecNom : IInterface {
//     VN_IID(IAvecNom, "{5C2E...}");
//     virtual std::string GetNom() = 0;
//   };
//
// Interfaces use single inheritance among themselves, so that an interface pointer is also a
// pointer to its IInterface part; an object implements several of them by multiple inheritance.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "Plateforme/Systeme/Guid.h"

using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

// Declares the GUID and name of an interface inside its body.
#define VN_IID(Interface, TexteGuid)                      \
  static constexpr TGUID IID = TGUID::Depuis(TexteGuid);  \
  static constexpr const char* NomInterface = #Interface; \
  using TypeDeclarantIID_ = Interface

struct IInterface
{
  VN_IID(IInterface, "{00000000-0000-0000-C000-000000000046}");

  virtual HRESULT QueryInterface(const TGUID& AIID, void** AObj) = 0;
  virtual int32_t _AddRef() = 0;
  virtual int32_t _Release() = 0;

protected:
  // Trivial and protected: an interface is never deleted through itself, only released.
  ~IInterface() = default;
};

template <class I>
concept InterfaceVn = std::is_base_of_v<IInterface, I>;

// The GUID declared with the interface; all zeros when the interface declared none itself.
template <InterfaceVn I>
constexpr TGUID GuidDepuisTypeInfo()
{
  if constexpr (std::is_same_v<typename I::TypeDeclarantIID_, I>)
    return I::IID;
  else
    return TGUID{};
}

// The IInterface part through which a class that implements several interfaces is counted:
// the class names it as TypeInterfaceDeBase (TObjetInterfacable does, for all its heirs).
template <class T>
IInterface* PartieComptee(T* APtr)
{
  if constexpr (requires { typename T::TypeInterfaceDeBase; })
    return static_cast<typename T::TypeInterfaceDeBase*>(APtr);
  else
    return APtr;
}

// A counted reference to an interface, or to an object that is counted through its
// interfaces: copies add a reference, destruction releases it.
template <class I>
class IPtr
{
public:
  IPtr() = default;
  IPtr(std::nullptr_t) {}
  IPtr(I* APtr) : FPtr(APtr)
  {
    if (FPtr)
      PartieComptee(FPtr)->_AddRef();
  }
  IPtr(const IPtr& AAutre) : IPtr(AAutre.FPtr) {}
  IPtr(IPtr&& AAutre) noexcept : FPtr(std::exchange(AAutre.FPtr, nullptr)) {}
  template <class J>
  requires std::is_convertible_v<J*, I*> IPtr(const IPtr<J>& AAutre) : IPtr(static_cast<I*>(AAutre.get())) {}
  template <class J>
  requires std::is_convertible_v<J*, I*> IPtr(IPtr<J>&& AAutre)
  noexcept : FPtr(static_cast<I*>(AAutre.Detacher())) {}
  ~IPtr()
  {
    if (FPtr)
      PartieComptee(FPtr)->_Release();
  }

  IPtr& operator=(IPtr AAutre) noexcept
  {
    std::swap(FPtr, AAutre.FPtr);
    return *this;
  }
  IPtr& operator=(std::nullptr_t)
  {
    IPtr().swap(*this);
    return *this;
  }

  // Takes over a reference already counted for us (the out-value of QueryInterface).
  static IPtr Adopter(I* APtr)
  {
    IPtr LRes;
    LRes.FPtr = APtr;
    return LRes;
  }
  // Gives up the reference without releasing it.
  I* Detacher() { return std::exchange(FPtr, nullptr); }

  I* get() const { return FPtr; }
  I* operator->() const { return FPtr; }
  I& operator*() const { return *FPtr; }
  explicit operator bool() const { return FPtr != nullptr; }
  void swap(IPtr& AAutre) noexcept { std::swap(FPtr, AAutre.FPtr); }

  // For QueryInterface-like out-parameters: releases the current reference and hands the slot.
  void** Sortie()
  {
    *this = nullptr;
    return reinterpret_cast<void**>(&FPtr);
  }

  template <class J>
  friend bool operator==(const IPtr& A, const IPtr<J>& B)
  {
    return static_cast<const void*>(A.get()) == static_cast<const void*>(B.get());
  }
  friend bool operator==(const IPtr& A, std::nullptr_t) { return A.FPtr == nullptr; }

private:
  I* FPtr = nullptr;
};

// Queries an interface for another, Delphi's Supports(Intf, IID, Obj).
template <InterfaceVn I>
bool Supports(IInterface* ASource, IPtr<I>& AResultat)
{
  AResultat = nullptr;
  return ASource && ASource->QueryInterface(I::IID, AResultat.Sortie()) == S_OK && AResultat;
}
template <InterfaceVn I, class J>
bool Supports(const IPtr<J>& ASource, IPtr<I>& AResultat)
{
  return Supports<I>(ASource ? PartieComptee(ASource.get()) : nullptr, AResultat);
}
template <InterfaceVn I, class J>
bool Supports(const IPtr<J>& ASource)
{
  IPtr<I> LRes;
  return Supports<I>(ASource, LRes);
}
// The queried interface, or nil when the source does not support it.
template <InterfaceVn I, class J>
IPtr<I> Interroger(const IPtr<J>& ASource)
{
  IPtr<I> LRes;
  Supports<I>(ASource, LRes);
  return LRes;
}
// The queried interface, or EIntfCastError when the source does not support it (Delphi's "as").
template <InterfaceVn I, class J>
IPtr<I> Comme(const IPtr<J>& ASource);

// The identity of an object behind any of its interfaces: its IInterface, as COM defines it.
template <class J>
IPtr<IInterface> InterfaceDeBase(const IPtr<J>& ASource)
{
  return Interroger<IInterface>(ASource);
}
