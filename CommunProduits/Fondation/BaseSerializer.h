#pragma once
// The serialisers of the basic types and the registry that gives every type its serialiser:
// the type's DefaultSerializer attribute, else a default chosen by its kind and size.
//
// The routines write and read through the formatter, which the serialisation subsystem
// declares above this one. They are written once for any formatter type F, and the
// serialisation subsystem, where IFormatter is complete, installs them at its start-up:
//
//   TInfosGlobalesSerialiseurs::InstallerSerialiseursDeBase(TBaseSerialiseurPour<IFormatter>::Table());
//
// Until then the registered types and the defaults by kind have no serialiser (nil).

#include <string>
#include <type_traits>

#include "CommunProduits/Fondation/AttributsRTTI.h"

// The serialisers of the basic types, as the registry installs them.
struct TSerialiseursDeBase
{
  TSerialiseur_ Bool = nullptr;
  TSerialiseur_ Char = nullptr;
  TSerialiseur_ Integer = nullptr;
  TSerialiseur_ Word = nullptr;
  TSerialiseur_ Cardinal = nullptr;
  TSerialiseur_ Double = nullptr;
  TSerialiseur_ DateTime = nullptr;
  TSerialiseur_ String = nullptr;
};

// Each routine, in read mode, reads the value with the formatter's reader of its type and
// stores it at AValeur; otherwise it writes it with the writer of its type.
template <class F>
struct TBaseSerialiseurPour
{
  static void SerialiserBool(bool ALecture, void* AValeur, F& AFormateur)
  {
    if (ALecture)
      *static_cast<bool*>(AValeur) = AFormateur.LireBooleen();
    else
      AFormateur.EcrireBooleen(*static_cast<const bool*>(AValeur));
  }
  static void SerialiserChar(bool ALecture, void* AValeur, F& AFormateur)
  {
    if (ALecture)
      *static_cast<char16_t*>(AValeur) = AFormateur.LireChar();
    else
      AFormateur.EcrireChar(*static_cast<const char16_t*>(AValeur));
  }
  static void SerialiserInteger(bool ALecture, void* AValeur, F& AFormateur)
  {
    if (ALecture)
      *static_cast<int32_t*>(AValeur) = AFormateur.LireInteger();
    else
      AFormateur.EcrireInteger(*static_cast<const int32_t*>(AValeur));
  }
  static void SerialiserWord(bool ALecture, void* AValeur, F& AFormateur)
  {
    if (ALecture)
      *static_cast<uint16_t*>(AValeur) = AFormateur.LireWord();
    else
      AFormateur.EcrireWord(*static_cast<const uint16_t*>(AValeur));
  }
  static void SerialiserCardinal(bool ALecture, void* AValeur, F& AFormateur)
  {
    if (ALecture)
      *static_cast<uint32_t*>(AValeur) = AFormateur.LireCardinal();
    else
      AFormateur.EcrireCardinal(*static_cast<const uint32_t*>(AValeur));
  }
  static void SerialiserDouble(bool ALecture, void* AValeur, F& AFormateur)
  {
    if (ALecture)
      *static_cast<double*>(AValeur) = AFormateur.LireDouble();
    else
      AFormateur.EcrireDouble(*static_cast<const double*>(AValeur));
  }
  // Written as local times (AUTC false): a value alone does not say it is UTC.
  static void SerialiserTDateTime(bool ALecture, void* AValeur, F& AFormateur)
  {
    if (ALecture)
      *static_cast<double*>(AValeur) = AFormateur.LireDateTime(false);
    else
      AFormateur.EcrireDateTime(*static_cast<const double*>(AValeur), false);
  }
  static void SerialiserString(bool ALecture, void* AValeur, F& AFormateur)
  {
    if (ALecture)
      *static_cast<std::string*>(AValeur) = AFormateur.LireChaine();
    else
      AFormateur.EcrireChaine(*static_cast<const std::string*>(AValeur));
  }

  static TSerialiseursDeBase Table() requires std::is_same_v<F, IFormatter>
  {
    return {&SerialiserBool,     &SerialiserChar,   &SerialiserInteger,   &SerialiserWord,
            &SerialiserCardinal, &SerialiserDouble, &SerialiserTDateTime, &SerialiserString};
  }
};

class TInfosGlobalesSerialiseurs : public TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs>
{
public:
  // The first DefaultSerializer attribute of the type, else the default of its kind and size.
  static TSerialiseur_ Calculer(const TTypeInfo* ATypeInfo, int32_t ASize);
  // Registers the serialisers of the basic types and makes them the defaults by kind; what was
  // computed before is forgotten, so that no type keeps a nil computed before installation.
  static void InstallerSerialiseursDeBase(const TSerialiseursDeBase& ASerialiseurs);
  static const TSerialiseursDeBase& SerialiseursDeBase() { return FDeBase; }
  static void Arreter();

private:
  static inline TSerialiseursDeBase FDeBase;
};
