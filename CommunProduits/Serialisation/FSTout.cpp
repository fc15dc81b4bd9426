/*
 * Forwards whole-form writing and reading to the instance's own IFSTout methods, passing on the
 * requested format; an instance without that interface leaves the formatter untouched.
 */
#include "CommunProduits/Serialisation/FSTout.h"

void TFSTout::Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur)
{
  IPtr<IFSTout> LTout;
  if (Supports(AInstance, LTout))
    LTout->Serialiser(AFormateur, AFormat);
}

void TFSTout::Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur)
{
  IPtr<IFSTout> LTout;
  if (Supports(AInstance, LTout))
    LTout->Deserialiser(AFormateur, AFormat);
}
