/*
 * Defines three errors about an archive that does not suit the hosting server, with their message
 * texts. Two are plain TErreur classes with a fixed text; the third derives from TResultat and
 * carries the two versions its text quotes.
 */
#pragma once
// The errors a hosting server reports when an archive of the product does not fit it.

#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Serialisation/Erreur.h"

VN_RESOURCESTRING(ErreursExtractionArchiveHebergement_RS_ExtracteurArchiveErreurIdent,
                  "Le contenu de l'archive ne correspond pas à la base courante");
VN_RESOURCESTRING(ErreursExtractionArchiveHebergement_RS_ExtracteurArchiveNumeroHebergement,
                  "Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec votre n° d'hébergement.");
// The first %s receives the file's version and the second the hosted one; GetMessage passes them
// in that order, so a reworded text must keep it.
VN_RESOURCESTRING(ErreursExtractionArchiveHebergement_RS_ExtracteurArchiveVersionNonSupportee_SS,
                  "Le fichier a été généré avec une version supérieure (%s) à celle qui est hébergée (%s).\r\n"
                  "Demandez à ce que l'on vous installe la dernière version dans « Mon compte > Changement de version »");

// The text comes from the resource string, so the inherited FMessage stays empty on construction
// and has no effect on GetMessage, though the inherited Serialiser still writes it.
class TErreurExtracteurArchiveIdent : public TErreur
{
  VN_CLASSE(TErreurExtracteurArchiveIdent, TErreur)
public:
  explicit TErreurExtracteurArchiveIdent(bool ALiberer = true) : TErreur(ALiberer) {}
  std::string GetMessage() override { return ErreursExtractionArchiveHebergement_RS_ExtracteurArchiveErreurIdent.Texte(); }
};

// Works like TErreurExtracteurArchiveIdent: a fixed text and no fields of its own.
class TErreurExtracteurArchiveNumeroHebergement : public TErreur
{
  VN_CLASSE(TErreurExtracteurArchiveNumeroHebergement, TErreur)
public:
  explicit TErreurExtracteurArchiveNumeroHebergement(bool ALiberer = true) : TErreur(ALiberer) {}
  std::string GetMessage() override { return ErreursExtractionArchiveHebergement_RS_ExtracteurArchiveNumeroHebergement.Texte(); }
};

// A result that counts as an error: the file's version is above the hosted one.
class TErreurExtracteurVersionNonSupportee : public TResultat
{
  VN_CLASSE(TErreurExtracteurVersionNonSupportee, TResultat)
public:
  // Leaves both versions at their default values, to be filled by Deserialiser.
  explicit TErreurExtracteurVersionNonSupportee(bool ALiberer = true) : TResultat(ALiberer) {}
  TErreurExtracteurVersionNonSupportee(const TypeVersion& AVersionFichier, const TypeVersion& AVersionHebergee)
      : TResultat(true), FVersionFichier(AVersionFichier), FVersionHebergee(AVersionHebergee)
  {}

  // Needed because the base is TResultat and not TErreur_, which would have supplied this answer.
  bool EstErreur() override { return true; }
  std::string GetMessage() override;
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  const TypeVersion& VersionFichier() const { return FVersionFichier; }
  const TypeVersion& VersionHebergee() const { return FVersionHebergee; }

private:
  // Written and read in this order, after the content of TResultat.
  TypeVersion FVersionFichier;
  TypeVersion FVersionHebergee;
};
