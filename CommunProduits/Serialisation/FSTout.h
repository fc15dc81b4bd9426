#pragma once
// The whole form of objects, for the peers that share the system's classes: every
// serialisable object has it.

#include "CommunProduits/Serialisation/Serialisation.h"

struct IFSTout : IInterface
{
  VN_IID(IFSTout, "{F6766612-2D48-4121-A057-46E58AF0585A}");
  // AFormat is the format the caller asked for: sub-objects are written in it.
  virtual void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class TFSTout : public TCustomFormatSerialisation
{
  VN_CLASSE(TFSTout, TCustomFormatSerialisation)
public:
  // An instance without IFSTout is neither written nor read.
  static void Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
  static void Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
};
