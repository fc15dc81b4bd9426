/*
 * Declares two optional interfaces that an object implements to offer a version 1 form, and the
 * two format classes that look for them. The second format class derives from the first and falls
 * back on it.
 */
#pragma once
// The version 1 form, for a peer that knows only the shorter form of the objects (the maker's
// update service); objects without it are written whole.

#include "CommunProduits/Serialisation/FSTout.h"

// The two methods are a pair: DeserialiserV1 has to read exactly what SerialiserV1 wrote, in the
// same order.
struct IFSSerialisationGeneriqueV1 : IInterface
{
  VN_IID(IFSSerialisationGeneriqueV1, "{A6E66493-A0F3-40A1-B608-D3DE6A9E895D}");
  virtual void SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

// Separate from IFSSerialisationGeneriqueV1 and not derived from it, so an object may support
// either, both or neither.
struct IFSSerialisationGeneriqueV1SousParametre : IInterface
{
  VN_IID(IFSSerialisationGeneriqueV1SousParametre, "{F18F7CF8-43DF-40B9-A7EB-CBDA817A9AE6}");
  virtual void SerialiserV1SousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserV1SousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class TFSSerialisationGeneriqueV1 : public TFSTout
{
  VN_CLASSE(TFSSerialisationGeneriqueV1, TFSTout)
public:
  // Static, so the methods of a descendant hide these and do not override them; its fallback has
  // to name the parent class explicitly.
  static void Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
  static void Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
};

class TFSSerialisationGeneriqueV1SousParametre : public TFSSerialisationGeneriqueV1
{
  VN_CLASSE(TFSSerialisationGeneriqueV1SousParametre, TFSSerialisationGeneriqueV1)
public:
  static void Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
  static void Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
};
