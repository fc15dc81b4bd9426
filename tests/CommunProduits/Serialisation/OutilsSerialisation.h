#pragma once
// Small fixtures of the serialisation tests: writing into bytes, reading from bytes, and a
// serialisable tree node.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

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

inline TypeClasseFormatSerialisation Tout() { return FormatSerialisation<TFSTout>(); }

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
