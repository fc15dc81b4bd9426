/*
 * Chooses the form in which an object is written or read from the interfaces it supports. The
 * choice falls back step by step: the sub-parameter form, then the version 1 form, then the whole
 * form of TFSTout.
 */
#include "CommunProduits/Serialisation/FSSerialisationGeneriqueV1.h"

void TFSSerialisationGeneriqueV1::Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur)
{
  IPtr<IFSSerialisationGeneriqueV1> LV1;
  if (Supports(AInstance, LV1))
    LV1->SerialiserV1(AFormateur, AFormat);
  else
    TFSTout::Serialiser(AFormat, AInstance, AFormateur);
}

// Nothing written here records which form was chosen. The instance being read must support the
// same interface as the one written, or the fields would be read out of step.
void TFSSerialisationGeneriqueV1::Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance, IFormatter* AFormateur)
{
  IPtr<IFSSerialisationGeneriqueV1> LV1;
  if (Supports(AInstance, LV1))
    LV1->DeserialiserV1(AFormateur, AFormat);
  else
    TFSTout::Deserialiser(AFormat, AInstance, AFormateur);
}

void TFSSerialisationGeneriqueV1SousParametre::Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance,
                                                          IFormatter* AFormateur)
{
  // Asked first, so an object with both interfaces uses its sub-parameter form here and its plain
  // version 1 form under TFSSerialisationGeneriqueV1.
  IPtr<IFSSerialisationGeneriqueV1SousParametre> LSous;
  if (Supports(AInstance, LSous))
    LSous->SerialiserV1SousParametre(AFormateur, AFormat);
  else
    TFSSerialisationGeneriqueV1::Serialiser(AFormat, AInstance, AFormateur);
}

void TFSSerialisationGeneriqueV1SousParametre::Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AInstance,
                                                            IFormatter* AFormateur)
{
  // Follows the same order of choice as Serialiser; changing one without the other would break the
  // reading of existing data.
  IPtr<IFSSerialisationGeneriqueV1SousParametre> LSous;
  if (Supports(AInstance, LSous))
    LSous->DeserialiserV1SousParametre(AFormateur, AFormat);
  else
    TFSSerialisationGeneriqueV1::Deserialiser(AFormat, AInstance, AFormateur);
}
