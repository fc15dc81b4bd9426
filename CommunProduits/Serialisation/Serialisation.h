#pragma once
// The formatter interface through which every serialised value of the system is written and
// read, the serialisation formats handed down an object tree, and the table that writes or
// reads any value described by our type descriptors.
//
//   void TPoint::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
//   {
//     TObjetSerialisable::Serialiser(AFormateur, AFormat);   // inherited fields first
//     AFormateur->EcrireInteger(FX);
//     AFormateur->EcrireObjetInterface(FEnfant.get(), AFormat);  // the tree keeps its format
//   }
//
// Writers and readers must perform the same sequence of operations: the binary form carries no
// field names, types or versions; only objects carry their class's meta-information name.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/Encodage.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/I_ContexteSerialisation.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Flux.h"

class TClasseFormatSerialisation;
// A serialisation format is passed around as its class, never as an instance.
using TypeClasseFormatSerialisation = const TClasseFormatSerialisation*;

// Bits of the options of EcrireValeur and LireValeur.
enum : uint8_t {
  // Enumerations and sets travel by value names (the binary form otherwise uses numbers and
  // the set's storage bytes).
  ovParNoms = 1,
  // Unknown enumeration names give the type's minimum, unknown set names are skipped and set
  // bits outside the element range are cleared, instead of raising.
  ovLectureTolerante = 2,
};

// Writes and reads a value given by its address and its type descriptor.
class TMethodesParametreesFormateur
{
public:
  virtual ~TMethodesParametreesFormateur() = default;
  virtual void EcrireValeur(const void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo) = 0;
  virtual void LireValeur(void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo) = 0;
};

struct IFormatter : IInterface
{
  VN_IID(IFormatter, "{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");

  virtual TStream* GetFlux() = 0;
  virtual TMethodesParametreesFormateur* GetMethodesParametrees() = 0;
  virtual const TEncoding* GetEncodage() = 0;
  virtual void SetEncodage(const TEncoding* AEncodage) = 0;
  virtual IPtr<IContexteSerialisation> GetContexte() = 0;
  virtual void SetContexte(const IPtr<IContexteSerialisation>& AContexte) = 0;

  virtual void EcrireBooleen(bool AValeur) = 0;
  [[nodiscard]] virtual bool LireBooleen() = 0;
  virtual void EcrireShortInt(int8_t AValeur) = 0;
  virtual int8_t LireShortInt() = 0;
  virtual void EcrireSmallInt(int16_t AValeur) = 0;
  virtual int16_t LireSmallInt() = 0;
  virtual void EcrireInteger(int32_t AValeur) = 0;
  virtual int32_t LireInteger() = 0;
  virtual void EcrireInt64(int64_t AValeur) = 0;
  virtual int64_t LireInt64() = 0;
  // An element count: the same form as an Integer.
  virtual void EcrireCompte(int32_t AValeur) = 0;
  virtual int32_t LireCompte() = 0;
  virtual void EcrireByte(uint8_t AValeur) = 0;
  virtual uint8_t LireByte() = 0;
  virtual void EcrireWord(uint16_t AValeur) = 0;
  virtual uint16_t LireWord() = 0;
  virtual void EcrireCardinal(uint32_t AValeur) = 0;
  virtual uint32_t LireCardinal() = 0;
  virtual void EcrireUInt64(uint64_t AValeur) = 0;
  virtual uint64_t LireUInt64() = 0;
  virtual void EcrireCompteNonSigne(uint32_t AValeur) = 0;
  virtual uint32_t LireCompteNonSigne() = 0;
  virtual void EcrireSingle(float AValeur) = 0;
  virtual float LireSingle() = 0;
  virtual void EcrireDouble(double AValeur) = 0;
  virtual double LireDouble() = 0;
  // AUTC: the value is a UTC time (text forms say so; the binary form ignores it).
  virtual void EcrireDateTime(TDateTime AValeur, bool AUTC) = 0;
  virtual TDateTime LireDateTime(bool AUTC) = 0;
  // One UTF-16 code unit.
  virtual void EcrireChar(char16_t AValeur) = 0;
  virtual char16_t LireChar() = 0;
  virtual void EcrireChaine(const std::string& AValeur) = 0;
  virtual std::string LireChaine() = 0;
  virtual void EcrireClasse(const TClasse* AClasse) = 0;
  virtual const TClasse* LireClasse() = 0;
  virtual void EcrireGuid(const TGUID& AValeur) = 0;
  virtual TGUID LireGuid() = 0;
  virtual void EcrireBytes(const TBytes& AValeur) = 0;
  virtual TBytes LireBytes() = 0;
  virtual void EcrireTableauInteger(const std::vector<int32_t>& AValeur) = 0;
  virtual std::vector<int32_t> LireTableauInteger() = 0;
  virtual void EcrireTableauCardinal(const std::vector<uint32_t>& AValeur) = 0;
  virtual std::vector<uint32_t> LireTableauCardinal() = 0;
  // A memory area of ATaille bytes.
  virtual void EcrireTampon(const void* AAdresse, int32_t ATaille) = 0;
  virtual void LireTampon(void* AAdresse, int32_t ATaille) = 0;
  virtual void EcrireDebutSection(const std::string& ANom) = 0;
  virtual void LireDebutSection(const std::string& ANom) = 0;
  virtual void EcrireFinSection() = 0;
  virtual void LireFinSection() = 0;
  // The instance's class name, then its content in the format (nil: "NIL" alone).
  virtual void EcrireObjetInterface(IInterface* AInstance, TypeClasseFormatSerialisation AFormat) = 0;
  // The object read lives by its interface references.
  virtual void LireObjetInterface(IPtr<IInterface>& AInstance, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void EcrireObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
  // The object read belongs to the caller, who disposes of it with LibererObjetLu (see
  // CustomFormateur.h): objects that live by their references keep one for the caller.
  virtual TObject* LireObjet(TypeClasseFormatSerialisation AFormat) = 0;
  // Room for ATaille more bytes from the current position (in-memory streams grow once).
  virtual void ReserverCapacite(int64_t ATaille) = 0;
};

// ---- Serialisation formats ---------------------------------------------------------------

// Descriptor of the format classes: their two class operations, which receive the format the
// caller asked for (so that a fallback to a more general format keeps it for the sub-objects).
class TClasseFormatSerialisation : public TClasse
{
public:
  using TypeOperation = void (*)(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);

  template <class C>
  explicit TClasseFormatSerialisation(TInitClasse<C> AInit) : TClasse(AInit), FSerialiser(&C::Serialiser), FDeserialiser(&C::Deserialiser)
  {}

  void Serialiser(IInterface* AInstance, IFormatter* AFormateur) const { FSerialiser(this, AInstance, AFormateur); }
  void Deserialiser(IInterface* AInstance, IFormatter* AFormateur) const { FDeserialiser(this, AInstance, AFormateur); }
  // The same for an object, through its basic interface; nothing when it has none.
  void SerialiserObjet(TObject* AObjet, IFormatter* AFormateur) const;
  void DeserialiserObjet(TObject* AObjet, IFormatter* AFormateur) const;

private:
  TypeOperation FSerialiser;
  TypeOperation FDeserialiser;
};

class TCustomFormatSerialisation : public TObjetInterfacable
{
public:
  using TypeMeta = TClasseFormatSerialisation;
  VN_CLASSE(TCustomFormatSerialisation, TObjetInterfacable)
public:
  TCustomFormatSerialisation() = delete;  // never instantiated

  // Abstract: each format writes and reads in its own way.
  static void Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
  static void Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
};

// The class reference of a format: FormatSerialisation<TFSTout>().
template <class F>
TypeClasseFormatSerialisation FormatSerialisation()
{
  return &F::ClasseStatique();
}
