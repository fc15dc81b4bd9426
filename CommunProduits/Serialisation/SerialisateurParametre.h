#pragma once
// Parameter serialisers: the object behind every parameter of an invocable service's method that
// knows what the peers agree on for one kind of value (its Delphi size, alignment and register
// class, which the descriptions carry) and how its bytes travel through a formatter.
//
// The peers' layout and the memory of our own values are kept apart: GetTaille, GetAlignement,
// EstGere, EstFlottant and GetNombreEmplacements describe the value as the peers lay it out in
// an argument area, while SerialiserValeur / DeserialiserValeur / ViderValeur work on a C++
// value of the local type the serialiser is bound to (GetTypeLocal). A serialiser built from a
// type descriptor (CreerSerialisateur) is bound to it; one read from a peer's description has no
// local type until a local declaration of the same service binds it (LierTypeLocal).
//
//   IPtr<ISerialisateurParametre> S = CreerSerialisateur(TypeInfoSerialisable<std::vector<int32_t>>());
//   std::vector<int32_t> L{1, 2};
//   S->SerialiserValeur(&L, LFormateur, FormatSerialisation<TFSTout>(), false);  // 02 00 00 00 01 ...

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Serialisation/FSPourTrace.h"
#include "CommunProduits/Serialisation/FSSerialisationGeneriqueV1.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"
#include "CommunProduits/Serialisation/Serialisation.h"
#include "Plateforme/Rtti/Rtti.h"

VN_ENUMERATION(TypeModeParametre, mpEntrant, mpSortant, mpParReference, mpRegles32En64);

// A set of TypeModeParametre in its one storage byte (bit n = value n), as the descriptions
// carry it.
using TypeModesParametre = uint8_t;
constexpr TypeModesParametre Mode(TypeModeParametre AMode) { return static_cast<TypeModesParametre>(1u << AMode); }
constexpr bool ContientMode(TypeModesParametre AModes, TypeModeParametre AMode) { return (AModes & Mode(AMode)) != 0; }
inline constexpr TypeModesParametre ModesEntreeSortie = Mode(mpEntrant) | Mode(mpSortant);

VN_RESOURCESTRING(SerialisateurParametre_RS_TailleTableauFixe, "Erreur dans le calcul de la taille d'un tableau de taille fixe");
VN_RESOURCESTRING(SerialisateurParametre_RS_SansTypeLocal_S,
                  "Erreur interne : le sérialisateur de paramètre %s n'est lié à aucun type local.");

// No value that a description lays out, nor the argument area of a method, is larger than one
// frame of the communication carries (64 MiB): a peer's description beyond it is refused with
// "Erreur de lecture du flux" before any size is computed from it.
inline constexpr int64_t TailleMaxDecrite = int64_t(64) << 20;
// The size, or EReadError when it is negative or beyond TailleMaxDecrite.
int32_t TailleDecriteVerifiee(int64_t ATaille);

struct ISerialisateurParametre : IInterface
{
  VN_IID(ISerialisateurParametre, "{BAC53061-D6D5-4963-857D-48129418906F}");
  // Sets the value to its empty state; with ALiberer an owned value (an object) is freed.
  virtual void ViderValeur(void* AValeur, bool ALiberer) = 0;
  virtual void SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) = 0;
  virtual void DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) = 0;
  virtual int32_t GetTaille() = 0;
  virtual int32_t GetAlignement() = 0;
  virtual bool EstGere() = 0;
  virtual bool EstFlottant() = 0;
  virtual int32_t GetNombreEmplacements() = 0;
  virtual void OperationReservee() = 0;
  virtual bool EstCompatibleAvec(ISerialisateurParametre* AAutre) = 0;
  // The C++ type of the values; nil for a serialiser read from a peer and not bound.
  virtual const TTypeInfo* GetTypeLocal() = 0;
  virtual void LierTypeLocal(const TTypeInfo* AInfo) = 0;
};

struct ISerialisateurParametreInterface : IInterface
{
  VN_IID(ISerialisateurParametreInterface, "{19FC36D6-8795-4997-961C-42103E004649}");
  virtual TGUID GetGuidInterface() = 0;
};

class TSerialisateurParametre : public TObjetSerialisable, public IFSPourTrace, public ISerialisateurParametre
{
  VN_CLASSE(TSerialisateurParametre, TObjetSerialisable, IFSPourTrace, ISerialisateurParametre)
public:
  explicit TSerialisateurParametre(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}

  int32_t GetAlignement() override { return 8; }
  bool EstGere() override { return false; }
  bool EstFlottant() override { return false; }
  int32_t GetNombreEmplacements() override { return 1; }
  void OperationReservee() override {}
  bool EstCompatibleAvec(ISerialisateurParametre* AAutre) override;
  const TTypeInfo* GetTypeLocal() override { return FTypeLocal; }
  void LierTypeLocal(const TTypeInfo* AInfo) override { FTypeLocal = AInfo; }
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
  // The local type, or an internal error: a peer's serialiser cannot hold our values.
  const TTypeInfo* TypeLocalVerifie();

private:
  const TTypeInfo* FTypeLocal = nullptr;
};

// Integers, characters, enumerations, sets, 64-bit values: FTailleUtile bytes of memory, no length.
class TSerialisateurParametreRaw : public TSerialisateurParametre, public IFSSerialisationGeneriqueV1
{
  VN_CLASSE(TSerialisateurParametreRaw, TSerialisateurParametre, IFSSerialisationGeneriqueV1)
public:
  explicit TSerialisateurParametreRaw(bool ALiberer = true) : TSerialisateurParametre(ALiberer) {}
  // AAlignement -1: the useful size.
  TSerialisateurParametreRaw(int32_t ATailleUtile, int32_t AAlignement);

  void ViderValeur(void* AValeur, bool ALiberer) override;
  void SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  void DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  int32_t GetTaille() override { return FTaille; }
  int32_t GetAlignement() override { return FAlignement; }
  int32_t GetTailleUtile() const { return FTailleUtile; }

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
  // Bytes of the local value: its descriptor's size, the useful size when unbound.
  size_t TailleLocale();
  // A Boolean or an enumeration from outside: a Boolean is any byte, an enumeration out of its
  // bounds is refused with "Erreur de lecture du flux", the value untouched.
  void DeserialiserEnumeration(void* AValeur, IFormatter* AFormateur, const TTypeInfo* AInfo);
  static int32_t LireTailleUtile(IFormatter* AFormateur);

  int32_t FTailleUtile = 0;
  int32_t FTaille = 0;
  int32_t FAlignement = 0;
};

class TSerialisateurParametreFlottant : public TSerialisateurParametreRaw
{
  VN_CLASSE(TSerialisateurParametreFlottant, TSerialisateurParametreRaw)
public:
  explicit TSerialisateurParametreFlottant(bool ALiberer = true) : TSerialisateurParametreRaw(ALiberer) {}
  TSerialisateurParametreFlottant(int32_t ATailleUtile, int32_t AAlignement) : TSerialisateurParametreRaw(ATailleUtile, AAlignement) {}
  bool EstFlottant() override { return true; }
};

class TSerialisateurParametreString : public TSerialisateurParametre
{
  VN_CLASSE(TSerialisateurParametreString, TSerialisateurParametre)
public:
  explicit TSerialisateurParametreString(bool ALiberer = true) : TSerialisateurParametre(ALiberer) {}
  void ViderValeur(void* AValeur, bool ALiberer) override;
  void SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  void DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  int32_t GetTaille() override { return 8; }
  bool EstGere() override { return true; }
};

// Values are IPtr<I> of the interface FGuid.
class TSerialisateurParametreInterface : public TSerialisateurParametre, public ISerialisateurParametreInterface
{
  VN_CLASSE(TSerialisateurParametreInterface, TSerialisateurParametre, ISerialisateurParametreInterface)
public:
  explicit TSerialisateurParametreInterface(bool ALiberer = true) : TSerialisateurParametre(ALiberer) {}
  explicit TSerialisateurParametreInterface(const TGUID& AGuid) : FGuid(AGuid) {}

  void ViderValeur(void* AValeur, bool ALiberer) override;
  void SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  void DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  int32_t GetTaille() override { return 8; }
  bool EstGere() override { return true; }
  bool EstCompatibleAvec(ISerialisateurParametre* AAutre) override;
  TGUID GetGuidInterface() override { return FGuid; }

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
  TGUID FGuid;
};

// Values are pointers to objects (C*, with TObject as the class's first base).
class TSerialisateurParametreObject : public TSerialisateurParametre
{
  VN_CLASSE(TSerialisateurParametreObject, TSerialisateurParametre)
public:
  explicit TSerialisateurParametreObject(bool ALiberer = true) : TSerialisateurParametre(ALiberer) {}
  void ViderValeur(void* AValeur, bool ALiberer) override;
  void SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  void DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  int32_t GetTaille() override { return 8; }
};

// The serialiser of a type from its descriptor; nil for the kinds that do not travel.
IPtr<ISerialisateurParametre> CreerSerialisateur(const TTypeInfo* AInfo);
// The serialiser of an open array of AInfoElement (a std::vector of it in C++).
IPtr<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const TTypeInfo* AInfoElement);

// The modes of a parameter from its declared flags (and whether its type is a set).
TypeModesParametre ModesDepuisDrapeaux(TParamFlags ADrapeaux, const TTypeInfo* AInfo, bool ATableauOuvert);

// Start-up: every concrete serialiser class, so that a received description can name them.
void DeclarerClassesSerialisateursParametres();
