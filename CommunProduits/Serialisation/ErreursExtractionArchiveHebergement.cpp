/*
 * Builds the version error's text and carries its two versions through a formatter. The message
 * itself is not written by these methods: GetMessage formats it from the versions, so the reading
 * side composes it again after Deserialiser.
 */
#include "CommunProduits/Serialisation/ErreursExtractionArchiveHebergement.h"

#include "CommunProduits/Serialisation/Serialisation.h"

std::string TErreurExtracteurVersionNonSupportee::GetMessage()
{
  return Format(ErreursExtractionArchiveHebergement_RS_ExtracteurArchiveVersionNonSupportee_SS,
                {FVersionFichier.EnChaine("."), FVersionHebergee.EnChaine(".")});
}

void TErreurExtracteurVersionNonSupportee::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TResultat::Serialiser(AFormateur, AFormat);
  FVersionFichier.Serialiser(*AFormateur);
  FVersionHebergee.Serialiser(*AFormateur);
}

void TErreurExtracteurVersionNonSupportee::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TResultat::Deserialiser(AFormateur, AFormat);
  // Must keep the order of Serialiser, or the two versions would be swapped in the message.
  FVersionFichier.Deserialiser(*AFormateur);
  FVersionHebergee.Deserialiser(*AFormateur);
}
