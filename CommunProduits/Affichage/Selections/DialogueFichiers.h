#pragma once
// The file and folder dialogs of this machine, as class methods: the callers give the classic
// open options and a "name|mask|name|mask" filter text, and get back the chosen path. The window
// itself is the skinned chooser of the selection subsystem (the same as for a server's disks),
// found in the extension registry as IDialoguesFichiersLocaux; without it nothing is chosen.
//
//   std::string LFichier = "rapport.xml";
//   if (TVnDialogueFichiers::ChoisirFichierPourSauvegarde(LFichier, "XML|*.xml", ".xml", LDossier, "", "", {}, nullptr)) ...

#include <string>
#include <vector>

#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Interface.h"

class TComponent;

VN_RESOURCESTRING(DialogueFichiers_RS_Fichiers, "Fichiers");
VN_RESOURCESTRING(DialogueFichiers_RS_EnregistrerLesFichiers, "Enregistrer les fichiers");
VN_RESOURCESTRING(DialogueFichiers_RS_Sous, "sous");

// The options of the file dialogs, in the platform's order.
VN_ENUMERATION(TFileDialogOption, fdoOverWritePrompt, fdoStrictFileTypes, fdoNoChangeDir, fdoPickFolders, fdoForceFileSystem,
               fdoAllNonStorageItems, fdoNoValidate, fdoAllowMultiSelect, fdoPathMustExist, fdoFileMustExist, fdoCreatePrompt,
               fdoShareAware, fdoNoReadOnlyReturn, fdoNoTestFileCreate, fdoHideMRUPlaces, fdoHidePinnedPlaces, fdoNoDereferenceLinks,
               fdoDontAddToRecent, fdoForceShowHidden, fdoDefaultNoMiniMode, fdoForcePreviewPaneOn);
using TFileDialogOptions = TEnsemble<TFileDialogOption>;

// One entry of the file-type list of a dialog.
struct TypeTypeFichierDialogue
{
  std::string Nom;
  std::string Masque;
  friend bool operator==(const TypeTypeFichierDialogue&, const TypeTypeFichierDialogue&) = default;
};

enum TypeGenreDialogueFichiers : uint8_t { gdfOuvrir, gdfEnregistrer, gdfRepertoire };

// Everything a dialog needs to run one choice; empty texts keep the dialog's own.
struct TypeDemandeDialogueFichiers
{
  TypeGenreDialogueFichiers Genre = gdfOuvrir;
  std::string Titre;
  std::string LibelleBouton;
  std::string RepertoireDefaut;
  std::string NomPropose;
  // Without its dot: "xml".
  std::string ExtensionDefaut;
  std::vector<TypeTypeFichierDialogue> TypesFichier;
  TFileDialogOptions Options;
  // A file opened elsewhere may still be chosen.
  bool AccepterViolationPartage = false;
};

// The window that runs the choices of this machine.
struct IDialoguesFichiersLocaux : IInterface
{
  VN_IID(IDialoguesFichiersLocaux, "{5E1C7A3B-92D4-4F60-8B17-C3A9E0D25F48}");
  // True when the user validated; AChoix then holds the chosen files (one unless
  // fdoAllowMultiSelect) or the chosen folder.
  virtual bool Executer(const TypeDemandeDialogueFichiers& ADemande, std::vector<std::string>& AChoix) = 0;
};

class TVnDialogueFichiers
{
public:
  // Each classic option turns into its file-dialog option; the others add nothing.
  static TFileDialogOptions OptionsDialogue(TOpenOptions AOptions);
  // "name|mask|name|mask": split at each "|"; a last name without mask is its own mask.
  static std::vector<TypeTypeFichierDialogue> DecouperFiltre(const std::string& AFiltre);

  // On OK ANomPath is the chosen folder with its final "/", and the current folder of the process
  // when AActualiseCurrentDir.
  static bool ChoisirRepertoire(std::string& ANomPath, const std::string& ATitre, const std::string& ALabelButton, TComponent* AOwner,
                                bool AActualiseCurrentDir);
  // Opens in the folder of ANomFile, or in AInitialRep when ANomFile holds only a name, proposing
  // that name.
  static bool ChoisirFichier(std::string& ANomFile, const std::string& AFilter, const std::string& AExtension,
                             const std::string& AInitialRep, const std::string& ATitre, const std::string& ALabelButton,
                             TOpenOptions AOptions, TComponent* AOwner);
  // As ChoisirFichier, in the folder of the first of AFiles; on OK AFiles holds every chosen file.
  static bool ChoisirFichiers(std::vector<std::string>& AFiles, const std::string& AFilter, const std::string& AExtension,
                              const std::string& AInitialRep, const std::string& ATitre, const std::string& ALabelButton,
                              TOpenOptions AOptions, TComponent* AOwner);
  // The save form; the default extension loses its first ".".
  static bool ChoisirFichierPourSauvegarde(std::string& ANomFile, const std::string& AFilter, const std::string& AExtension,
                                           const std::string& AInitialRep, const std::string& ATitre, const std::string& ALabelButton,
                                           TOpenOptions AOptions, TComponent* AOwner);
  // Proposes ANomFichier (made a valid name) in ANomRepertoire, created for the time of the
  // choice when missing; on OK ANomFichier is the chosen path without its extension. ANomRepertoire
  // becomes the chosen folder, empty when nothing was chosen. A folder made here is removed again
  // only when nothing lies in it.
  static bool EnregistrerLeFichierSous(std::string& ANomRepertoire, std::string& ANomFichier, bool AConfirmationEcrasement,
                                       const std::string& ATypeFichier, const std::string& AExtension);
  // False when the file does not exist or cannot be deleted.
  static bool SupprimerFichierExistant(const std::string& ANomFichier);
  // Opens the folder in the desktop's file manager.
  static void OuvertureExplorateur(const std::string& ARepertoire);

  // The choice of EnregistrerLeFichierSous for a type "csv" and an extension ".csv": the filter
  // "Fichiers CSV|*.csv" and the title "Enregistrer les fichiers *.csv sous :".
  static std::string FiltreEnregistrerSous(const std::string& ATypeFichier, const std::string& AExtension);
  static std::string TitreEnregistrerSous(const std::string& AExtension);

private:
  static bool Executer(const TypeDemandeDialogueFichiers& ADemande, std::vector<std::string>& AChoix);
  static TypeDemandeDialogueFichiers DemandeFichier(TypeGenreDialogueFichiers AGenre, const std::string& ANomFile,
                                                    const std::string& AFilter, const std::string& AExtension,
                                                    const std::string& AInitialRep, const std::string& ATitre,
                                                    const std::string& ALabelButton, TOpenOptions AOptions);
};
