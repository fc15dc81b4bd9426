#pragma once
// The readable form of objects written into traces; a trace is never read back.

#include "CommunProduits/Serialisation/FSTout.h"

struct IFSPourTrace : IInterface
{
  VN_IID(IFSPourTrace, "{D4A6F564-CD4E-408B-98B6-96CCB6025934}");
  virtual void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class TFSPourTrace : public TFSTout
{
  VN_CLASSE(TFSPourTrace, TFSTout)
public:
  // Objects without a trace form are written whole.
  static void Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
  // Reads nothing: consumes nothing from the stream.
  static void Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur);
};
