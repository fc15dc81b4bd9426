/*
 * Writes an instance in its trace form when it supports IFSPourTrace, and through TFSTout
 * otherwise; the reading side does nothing.
 */
#include "CommunProduits/Serialisation/FSPourTrace.h"

void TFSPourTrace::Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur)
{
  IPtr<IFSPourTrace> LTrace;
  if (Supports(AInstance, LTrace))
    LTrace->SerialiserPourTrace(AFormateur, AFormat);
  else
    TFSTout::Serialiser(AFormat, AInstance, AFormateur);
}

void TFSPourTrace::Deserialiser(TypeClasseFormatSerialisation, IInterface*, IFormatter*) {}
