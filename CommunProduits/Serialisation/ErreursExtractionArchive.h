#pragma once
// The error a server reports when an archive of the product cannot be read.

#include "CommunProduits/Serialisation/Erreur.h"

VN_RESOURCESTRING(ErreursExtractionArchive_RS_ExtracteurArchiveInconnu, "Le contenu du fichier est corrompu");

class TErreurExtracteurArchiveInconnu : public TErreur
{
  VN_CLASSE(TErreurExtracteurArchiveInconnu, TErreur)
public:
  explicit TErreurExtracteurArchiveInconnu(bool ALiberer = true) : TErreur(ALiberer) {}
  std::string GetMessage() override { return ErreursExtractionArchive_RS_ExtracteurArchiveInconnu.Texte(); }
};

void DeclarerErreursExtractionArchive();
