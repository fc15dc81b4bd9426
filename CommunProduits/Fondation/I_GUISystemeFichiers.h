#pragma once
// File-dialog filters shared by the local and remote file choosers: entries of a title and an
// extension, optionally grouped under a common title, with an optional entry for every
// supported extension.
//
//   TypeDefinitionsFiltre LFiltre({{"Documents XML", ".xml", "Fichiers"}, {"Textes", ".txt", "Fichiers"}}, true);
//   LFiltre.ConstruireChaineFiltre();
//   // "Tous les fichiers (*.xml;*.txt)|*.xml;*.txt|Fichiers (*.xml;*.txt)|*.xml;*.txt|
//   //  Documents XML (*.xml)|*.xml|Textes (*.txt)|*.txt"

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/I_Attente.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Interface.h"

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

// The file-dialog options, in the platform's order (a set value of the platform's dialogs keeps
// its bits: 0x80006 is ofOverwritePrompt, ofHideReadOnly and ofEnableSizing).
VN_ENUMERATION(TOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate, ofAllowMultiSelect,
               ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate,
               ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify, ofEnableSizing,
               ofDontAddToRecent, ofForceShowHidden);
using TOpenOptions = TEnsemble<TOpenOption>;

// A file chooser, on the console's machine (the system dialog) or on a server's (the remote
// explorer). ANomFichier comes in as the proposed name and goes out as the chosen one; true when
// a file was chosen. AUnc: a local path on a network share is given back in its universal
// \\server\share form (a server's paths are given back as they are); ALibelleBouton: the caption
// of the choose button, the dialog's own when empty.
struct IGUIChoixFichier : IInterface
{
  VN_IID(IGUIChoixFichier, "{8C0E7B52-3D1F-4A63-9E25-6B7F1D2C4A90}");
  // AFichiersCaches: hidden files and folders are offered too (on a server's disks).
  [[nodiscard]] virtual bool ChoisirFichier(std::string& ANomFichier, bool AUnc, const std::string& ATitre,
                                            const std::string& ALibelleBouton, const std::string& ARepertoireInitial,
                                            const std::string& AExtensionDefaut, const TypeDefinitionsFiltre& AFiltres,
                                            bool AFichiersCaches) = 0;
  // Without AEcriture: the file exists. With it: the file may be written, an existing file by its
  // own rights, a new one in its folder.
  [[nodiscard]] virtual bool TesterAcces(const std::string& AChemin, bool AEcriture) = 0;
  // The whole file; true when it was read, empty or not.
  [[nodiscard]] virtual bool LireContenu(const std::string& AChemin, std::vector<uint8_t>& AContenu) = 0;
  [[nodiscard]] virtual bool ChoisirFichierPourEnregistrer(std::string& ANomFichier, bool AUnc, const std::string& ATitre,
                                                           const std::string& ALibelleBouton, const std::string& ARepertoireInitial,
                                                           const std::string& AExtensionDefaut, const TypeDefinitionsFiltre& AFiltres) = 0;
  // Replaces the file by the bytes; true when it was written.
  [[nodiscard]] virtual bool EcrireContenu(const std::string& AChemin, const std::vector<uint8_t>& AContenu) = 0;
};

struct IGUIChoixRepertoire : IInterface
{
  VN_IID(IGUIChoixRepertoire, "{4F6A2D17-8B3C-4E59-A1D0-7C2E9B5F3A61}");
  // AUnc and ALibelleBouton as for the file chooser.
  [[nodiscard]] virtual bool ChoisirRepertoire(std::string& ARepertoire, bool AUnc, const std::string& ATitre,
                                               const std::string& ALibelleBouton) = 0;
  // The folder exists and, with AEcriture, takes new files.
  [[nodiscard]] virtual bool TesterAcces(const std::string& AChemin, bool AEcriture) = 0;
  // Shows the folder of the path in a file explorer.
  virtual void OuvrirExplorateur(const std::string& AChemin) = 0;
};

// Makes the choosers, registered in the extension registry by the selection subsystem. ALocal:
// the system's choosers; otherwise the remote explorer over the peer APair (whose file-system
// service it calls) waiting through AAttente.
struct IFabriqueChoixSystemeFichiers : IInterface
{
  VN_IID(IFabriqueChoixSystemeFichiers, "{B2D94E6C-15A7-4F38-9C0B-3E8A6D71F245}");
  virtual IPtr<IGUIChoixFichier> CreerChoixFichier(bool ALocal, const IPtr<IInterface>& APair, const IPtr<IAttente>& AAttente,
                                                   TOpenOptions AOptions) = 0;
  virtual IPtr<IGUIChoixRepertoire> CreerChoixRepertoire(bool ALocal, const IPtr<IInterface>& APair, const IPtr<IAttente>& AAttente,
                                                         TOpenOptions AOptions) = 0;
};
