#pragma once
// File-dialog filters shared by the local and remote file choosers: entries of a title and an
// extension, optionally grouped under a common title, with an optional entry for every
// supported extension.
//
//   TypeDefinitionsFiltre LFiltre({{"Documents XML", ".xml", "Fichiers"}, {"Textes", ".txt", "Fichiers"}}, true);
//   LFiltre.ConstruireChaineFiltre();
//   // "Tous les fichiers (*.xml;*.txt)|*.xml;*.txt|Fichiers (*.xml;*.txt)|*.xml;*.txt|
//   //  Documents XML (*.xml)|*.xml|Textes (*.txt)|*.txt"

#include <string>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(I_GUISystemeFichiers_RS_FiltreTous, "Tous les fichiers");

struct TypeDefinitionFiltre
{
  std::string Titre;
  std::string Extension;  // with its leading dot: ".xml"
  std::string TitreRegroupement;

  TypeDefinitionFiltre() = default;
  TypeDefinitionFiltre(std::string ATitre, std::string AExtension, std::string ATitreRegroupement = {})
  {
    Init(std::move(ATitre), std::move(AExtension), std::move(ATitreRegroupement));
  }
  void Init(std::string ATitre, std::string AExtension, std::string ATitreRegroupement = {})
  {
    Titre = std::move(ATitre);
    Extension = std::move(AExtension);
    TitreRegroupement = std::move(ATitreRegroupement);
  }
};

struct TypeDefinitionsFiltre
{
  std::vector<TypeDefinitionFiltre> FDefinitions;
  bool FAvecFiltreTous = false;

  TypeDefinitionsFiltre() = default;
  TypeDefinitionsFiltre(std::vector<TypeDefinitionFiltre> ADefinitions, bool AAvecFiltreTous)
      : FDefinitions(std::move(ADefinitions)), FAvecFiltreTous(AAvecFiltreTous)
  {}

  int NombreFiltres() const { return static_cast<int>(FDefinitions.size()); }
  const TypeDefinitionFiltre& Get(int APosition) const { return FDefinitions.at(static_cast<size_t>(APosition)); }
  // The entry for all supported extensions; false without the flag or with fewer than two
  // definitions.
  [[nodiscard]] bool TryContruireFiltreTous(TypeDefinitionFiltre& AFiltre) const;
  // Pairs of description and pattern separated by "|".
  std::string ConstruireChaineFiltre() const;
};
