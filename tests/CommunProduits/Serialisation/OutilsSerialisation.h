#pragma once
// Small fixtures of the serialisation tests: writing into bytes, reading from bytes, and a
// serialisable tree node.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#define VN_ESSAIS_ALLOCATIONS_OBSERVEES 1
#endif

#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"
#include "CommunProduits/Serialisation/SerialisateurParametre.h"
#include "CommunProduits/Serialisation/TableauxDynamiques.h"

inline TBytes EcrireBinaire(const std::function<void(TBinaryFormatter&)>& AEcrire)
{
  TBytesStream LFlux;
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  AEcrire(LFormateur);
  return LFlux.Bytes();
}

// A reader over bytes; the stream lives with the reader.
struct TLecteurBinaire
{
  explicit TLecteurBinaire(TBytes AOctets) : Flux(std::move(AOctets)), Formateur(&TEncoding::UTF8(), &Flux, false) {}
  int64_t Reste() { return Flux.GetSize() - Flux.GetPosition(); }
  TBytesStream Flux;
  TBinaryFormatter Formateur;
};

// A stream that announces more bytes than it holds, as a large frame whose end has not been
// reached: a count is then only held against the announced size.
class TFluxAnnonce : public TBytesStream
{
public:
  TFluxAnnonce(TBytes AOctets, int64_t ATailleAnnoncee) : TBytesStream(std::move(AOctets)), FTailleAnnoncee(ATailleAnnoncee) {}
  int64_t GetSize() override { return FTailleAnnoncee; }

private:
  int64_t FTailleAnnoncee;
};

// The largest single allocation made while AFonction runs, by any thread; 0 where the allocator
// cannot be watched (a build without the address sanitizer).
inline size_t PlusGrandeAllocationPendant(const std::function<void()>& AFonction)
{
#ifdef VN_ESSAIS_ALLOCATIONS_OBSERVEES
  static std::atomic<bool> LObserver{false};
  static std::atomic<size_t> LPlusGrande{0};
  static const bool LInstalle = [] {
    __sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, size_t ATaille) {
        if (LObserver.load(std::memory_order_relaxed)) {
          size_t LVue = LPlusGrande.load(std::memory_order_relaxed);
          while (ATaille > LVue && !LPlusGrande.compare_exchange_weak(LVue, ATaille)) {}
        }
      },
      [](const volatile void*) {});
    return true;
  }();
  (void)LInstalle;
  LPlusGrande = 0;
  LObserver = true;
  try {
    AFonction();
  } catch (...) {
    LObserver = false;
    throw;
  }
  LObserver = false;
  return LPlusGrande;
#else
  AFonction();
  return 0;
#endif
}

inline TypeClasseFormatSerialisation Tout() { return FormatSerialisation<TFSTout>(); }

// A value as a call carries it: through the parameter serialiser its type descriptor gives.
template <class T>
TBytes OctetsParametre(T& AValeur)
{
  IPtr<ISerialisateurParametre> LSerialisateur = CreerSerialisateur(TypeInfoSerialisable<T>());
  return EcrireBinaire([&](TBinaryFormatter& F) { LSerialisateur->SerialiserValeur(&AValeur, F.CommeFormatter(), Tout(), false); });
}

// Reads AOctets whole into AValeur the same way.
template <class T>
void LireParametre(const TBytes& AOctets, T& AValeur)
{
  IPtr<ISerialisateurParametre> LSerialisateur = CreerSerialisateur(TypeInfoSerialisable<T>());
  TLecteurBinaire LLecteur(AOctets);
  LSerialisateur->DeserialiserValeur(&AValeur, LLecteur.Formateur.CommeFormatter(), Tout(), false);
  EXPECT_EQ(LLecteur.Reste(), 0);
}

// A node with a value and an optional child, written after the inherited fields.
class TNoeudEssai : public TObjetSerialisable
{
  VN_CLASSE(TNoeudEssai, TObjetSerialisable)
public:
  explicit TNoeudEssai(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    TObjetSerialisable::Serialiser(F, AFormat);
    F->EcrireInteger(Valeur);
    F->EcrireObjetInterface(Enfant.get(), AFormat);
  }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    TObjetSerialisable::Deserialiser(F, AFormat);
    Valeur = F->LireInteger();
    Enfant = nullptr;
    IPtr<IInterface> LEnfant;
    F->LireObjetInterface(LEnfant, AFormat);
    Enfant = LEnfant;
  }
  int32_t Valeur = 0;
  IPtr<IInterface> Enfant;
};

// The object behind an interface of a serialisable object (weak).
template <class C = TNoeudEssai>
C* ObjetDe(const IPtr<IInterface>& AInstance)
{
  IPtr<IFSTout> LTout;
  return Supports(AInstance, LTout) ? dynamic_cast<C*>(LTout.get()) : nullptr;
}
