/*
 * Declares four archive error classes in a single call to DeclarerErreursExtractionArchive,
 * covering the hosting errors as well as the unreadable archive.
 */
#include "CommunProduits/Serialisation/ErreursExtractionArchive.h"

#include "CommunProduits/Serialisation/ErreursExtractionArchiveHebergement.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

void DeclarerErreursExtractionArchive()
{
  DeclarerClasse<TErreurExtracteurArchiveInconnu>();
  DeclarerClasse<TErreurExtracteurArchiveIdent>();
  DeclarerClasse<TErreurExtracteurArchiveNumeroHebergement>();
  DeclarerClasse<TErreurExtracteurVersionNonSupportee>();
}
