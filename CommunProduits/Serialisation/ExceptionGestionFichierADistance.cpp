/*
 * Writes and reads the title after the EExceptionSerialisable content. Calling that class directly
 * bypasses TExceptionAvecTitre_, whose own methods would handle the title a second time.
 */
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"

void EExceptionGestionFichierADistance::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(FTitre);
}

void EExceptionGestionFichierADistance::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  FTitre = AFormateur->LireChaine();
}
