/*
 * Gathers what a chooser needs (title, filter, proposed folder and name, options) into one
 * request, hands it to the local file dialog service and copies the choice back into the caller's
 * variables. The simple choosers leave those variables alone when the service is absent or nothing
 * is chosen. Saving under a name builds on the save chooser but follows its own rule: it may
 * create the proposed folder beforehand, take it back afterwards, and change its two parameters
 * even when the answer is false. Paths are split at "/" only.
 */
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Fenetres/Messages.h"

namespace fs = std::filesystem;

namespace
{
struct TCorrespondanceOption
{
  TOpenOption Classique;
  TFileDialogOption Dialogue;
};

// The only link between the two option sets: an option without a row here is dropped silently, as
// happens to ofHideReadOnly and ofEnableSizing. A newly supported option needs its own row.
constexpr TCorrespondanceOption CCorrespondances[] = {
  {ofOverwritePrompt, fdoOverWritePrompt},
  {ofNoChangeDir, fdoNoChangeDir},
  {ofNoValidate, fdoNoValidate},
  {ofAllowMultiSelect, fdoAllowMultiSelect},
  {ofExtensionDifferent, fdoStrictFileTypes},
  {ofPathMustExist, fdoPathMustExist},
  {ofFileMustExist, fdoFileMustExist},
  {ofCreatePrompt, fdoCreatePrompt},
  {ofShareAware, fdoShareAware},
  {ofNoReadOnlyReturn, fdoNoReadOnlyReturn},
  {ofNoTestFileCreate, fdoNoTestFileCreate},
  {ofNoDereferenceLinks, fdoNoDereferenceLinks},
  {ofDontAddToRecent, fdoDontAddToRecent},
  {ofForceShowHidden, fdoForceShowHidden},
};

// The root "/" is kept, since the last remaining character is never removed. Folders have to pass
// through here before being compared, as "/tmp/a" and "/tmp/a/" differ as texts.
std::string SansBarreFinale(std::string AChemin)
{
  while (AChemin.size() > 1 && AChemin.back() == '/')
    AChemin.pop_back();
  return AChemin;
}

// An empty path becomes "/", the root, so a caller for whom empty means no folder has to test that
// first.
std::string AvecBarreFinale(const std::string& AChemin) { return AChemin.ends_with('/') ? AChemin : AChemin + "/"; }

// The folder part of a path without its final "/", empty for a bare name.
std::string DossierDe(const std::string& AChemin)
{
  size_t LPos = AChemin.rfind('/');
  if (LPos == std::string::npos)
    return {};
  // For "/b.xml" the separator is itself the folder; cutting before it would give an empty text,
  // which means a bare name.
  return LPos == 0 ? "/" : AChemin.substr(0, LPos);
}

std::string NomDe(const std::string& AChemin)
{
  size_t LPos = AChemin.rfind('/');
  return LPos == std::string::npos ? AChemin : AChemin.substr(LPos + 1);
}

// With the standard "C" locale only a to z change, and the bytes of accented letters in UTF-8 pass
// through untouched. The cast to unsigned char is required, as toupper is undefined for negative
// values other than EOF.
std::string EnMajusculesAscii(std::string ATexte)
{
  for (char& c : ATexte)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ATexte;
}

bool Existe(const std::string& AChemin)
{
  // With an error code, exists does not throw for a system error; a path that cannot be examined
  // reads as missing.
  std::error_code LErreur;
  return !AChemin.empty() && fs::exists(fs::path(AChemin), LErreur);
}

// Creates ADossier with its parents when nothing of that name exists; true in AEstCree when this
// call made it. False when it is still missing.
bool PreparerDossier(const std::string& ADossier, bool& AEstCree)
{
  // Reset at each call, so a second call for another folder forgets what the first one reported.
  AEstCree = false;
  if (ADossier.empty())
    return false;
  if (Existe(ADossier))
    return true;
  std::error_code LErreur;
  fs::create_directories(fs::path(ADossier), LErreur);
  AEstCree = !LErreur && Existe(ADossier);
  return AEstCree;
}

// The folder proposed when the asked one cannot be made: the user's home folder.
std::string DossierDeRepli()
{
  const char* LHome = std::getenv("HOME");
  // An unset or empty HOME gives an empty text, which PreparerDossier then refuses.
  return LHome && *LHome ? SansBarreFinale(LHome) : std::string();
}
}  // namespace

TFileDialogOptions TVnDialogueFichiers::OptionsDialogue(TOpenOptions AOptions)
{
  TFileDialogOptions LRes;
  for (const TCorrespondanceOption& c : CCorrespondances)
    if (AOptions.Contient(c.Classique))
      LRes.Inclure(c.Dialogue);
  return LRes;
}

// Cuts the filter at each "|" and pairs the parts as label and mask. "XML|*.xml|*.txt" gives
// {"XML", "*.xml"} and {"*.txt", "*.txt"}: a last part without a partner serves as both.
std::vector<TypeTypeFichierDialogue> TVnDialogueFichiers::DecouperFiltre(const std::string& AFiltre)
{
  std::vector<TypeTypeFichierDialogue> LRes;
  if (AFiltre.empty())
    return LRes;
  std::vector<std::string> LParties;
  size_t LDebut = 0;
  for (;;) {
    size_t LPos = AFiltre.find('|', LDebut);
    // The part after the last "|" has no end mark, so npos takes everything that remains; a filter
    // ending in "|" adds an empty last part.
    LParties.push_back(AFiltre.substr(LDebut, LPos == std::string::npos ? std::string::npos : LPos - LDebut));
    if (LPos == std::string::npos)
      break;
    LDebut = LPos + 1;
  }
  for (size_t i = 0; i < LParties.size(); i += 2)
    LRes.push_back({LParties[i], i + 1 < LParties.size() ? LParties[i + 1] : LParties[i]});
  return LRes;
}

// Every chooser goes through here. True guarantees at least one path in AChoix, which is why the
// callers may use front() without a test.
bool TVnDialogueFichiers::Executer(const TypeDemandeDialogueFichiers& ADemande, std::vector<std::string>& AChoix)
{
  IPtr<IDialoguesFichiersLocaux> LDialogues = TSingletonDictionnaireExtensions::Get<IDialoguesFichiersLocaux>(true);
  if (!LDialogues)
    return false;
  // Cleared before the call so that paths left by the caller cannot pass for a choice.
  AChoix.clear();
  return LDialogues->Executer(ADemande, AChoix) && !AChoix.empty();
}

TypeDemandeDialogueFichiers TVnDialogueFichiers::DemandeFichier(TypeGenreDialogueFichiers AGenre, const std::string& ANomFile,
                                                                const std::string& AFilter, const std::string& AExtension,
                                                                const std::string& AInitialRep, const std::string& ATitre,
                                                                const std::string& ALabelButton, TOpenOptions AOptions)
{
  TypeDemandeDialogueFichiers LDemande;
  LDemande.Genre = AGenre;
  LDemande.Titre = ATitre;
  LDemande.LibelleBouton = ALabelButton;
  LDemande.ExtensionDefaut = AExtension;
  LDemande.TypesFichier = DecouperFiltre(AFilter);
  std::string LDossier = DossierDe(ANomFile);
  // The folder within the file name wins over AInitialRep: "/home/a/b.xml" opens in "/home/a" and
  // proposes "b.xml", while a bare "b.xml" opens in AInitialRep.
  LDemande.RepertoireDefaut = LDossier.empty() ? AInitialRep : LDossier;
  LDemande.NomPropose = NomDe(ANomFile);
  LDemande.Options = OptionsDialogue(AOptions);
  // Read from the translated options, so the line has to stay after the one that fills them.
  LDemande.AccepterViolationPartage = LDemande.Options.Contient(fdoShareAware);
  return LDemande;
}

bool TVnDialogueFichiers::ChoisirRepertoire(std::string& ANomPath, const std::string& ATitre, const std::string& ALabelButton, TComponent*,
                                            bool AActualiseCurrentDir)
{
  TypeDemandeDialogueFichiers LDemande;
  LDemande.Genre = gdfRepertoire;
  LDemande.Titre = ATitre;
  LDemande.LibelleBouton = ALabelButton;
  LDemande.RepertoireDefaut = ANomPath;
  LDemande.Options = {fdoPickFolders, fdoForceFileSystem, fdoPathMustExist};
  std::vector<std::string> LChoix;
  if (!Executer(LDemande, LChoix))
    return false;
  // The result ends with "/" whatever the dialog returned, so a caller can append a file name
  // directly. It is written only after a choice, and the same text then serves for chdir.
  ANomPath = AvecBarreFinale(LChoix.front());
  if (AActualiseCurrentDir && chdir(ANomPath.c_str()) != 0) {
    // The folder was chosen all the same; only the process's current folder stays where it was.
  }
  return true;
}

bool TVnDialogueFichiers::ChoisirFichier(std::string& ANomFile, const std::string& AFilter, const std::string& AExtension,
                                         const std::string& AInitialRep, const std::string& ATitre, const std::string& ALabelButton,
                                         TOpenOptions AOptions, TComponent*)
{
  std::vector<std::string> LChoix;
  if (!Executer(DemandeFichier(gdfOuvrir, ANomFile, AFilter, AExtension, AInitialRep, ATitre, ALabelButton, AOptions), LChoix))
    return false;
  ANomFile = LChoix.front();
  return true;
}

// Only the first of the files received is used, for the proposed folder and name; the whole vector
// is replaced on success. Choosing several files depends on ofAllowMultiSelect in AOptions, which
// is not added here.
bool TVnDialogueFichiers::ChoisirFichiers(std::vector<std::string>& AFiles, const std::string& AFilter, const std::string& AExtension,
                                          const std::string& AInitialRep, const std::string& ATitre, const std::string& ALabelButton,
                                          TOpenOptions AOptions, TComponent*)
{
  TypeDemandeDialogueFichiers LDemande = DemandeFichier(gdfOuvrir, AFiles.empty() ? std::string() : AFiles.front(), AFilter, AExtension,
                                                        AInitialRep, ATitre, ALabelButton, AOptions);
  std::vector<std::string> LChoix;
  if (!Executer(LDemande, LChoix))
    return false;
  AFiles = std::move(LChoix);
  return true;
}

bool TVnDialogueFichiers::ChoisirFichierPourSauvegarde(std::string& ANomFile, const std::string& AFilter, const std::string& AExtension,
                                                       const std::string& AInitialRep, const std::string& ATitre,
                                                       const std::string& ALabelButton, TOpenOptions AOptions, TComponent*)
{
  std::string LExtension = AExtension;
  // The request takes the extension without its dot, so ".xml" is passed on as "xml".
  if (size_t LPoint = LExtension.find('.'); LPoint != std::string::npos)
    LExtension.erase(LPoint, 1);
  std::vector<std::string> LChoix;
  if (!Executer(DemandeFichier(gdfEnregistrer, ANomFile, AFilter, LExtension, AInitialRep, ATitre, ALabelButton, AOptions), LChoix))
    return false;
  ANomFile = LChoix.front();
  return true;
}

// AExtension has to bring its own dot, because only "*" is put before it: "xml" and ".xml" end the
// filter with "XML|*.xml".
std::string TVnDialogueFichiers::FiltreEnregistrerSous(const std::string& ATypeFichier, const std::string& AExtension)
{
  return DialogueFichiers_RS_Fichiers.Texte() + " " + EnMajusculesAscii(ATypeFichier) + "|*" + AExtension;
}

std::string TVnDialogueFichiers::TitreEnregistrerSous(const std::string& AExtension)
{
  return DialogueFichiers_RS_EnregistrerLesFichiers.Texte() + " *" + AExtension + " " + DialogueFichiers_RS_Sous.Texte() + " :";
}

// On success ANomRepertoire receives the chosen folder without its final "/", and ANomFichier the
// full path without extension: choosing "/home/a/bilan.xml" gives "/home/a" and "/home/a/bilan". A
// caller must therefore add the extension again, but not the folder.
bool TVnDialogueFichiers::EnregistrerLeFichierSous(std::string& ANomRepertoire, std::string& ANomFichier, bool AConfirmationEcrasement,
                                                   const std::string& ATypeFichier, const std::string& AExtension)
{
  try {
    ANomFichier = NettoyerNomFichier(ANomFichier);
    std::string LDossier = SansBarreFinale(ANomRepertoire);
    bool LCree = false;
    // The home folder is tried when the asked one cannot be made. If that fails too, LDossier is
    // emptied and the dialog opens without a proposed folder. LCree then speaks of the folder in
    // LDossier, never of an earlier attempt.
    if (!PreparerDossier(LDossier, LCree)) {
      LDossier = DossierDeRepli();
      if (!PreparerDossier(LDossier, LCree))
        LDossier.clear();
    }
    TOpenOptions LOptions = {ofHideReadOnly, ofEnableSizing};
    if (AConfirmationEcrasement)
      LOptions.Inclure(ofOverwritePrompt);
    // The chooser works on a copy, so a cancel leaves ANomFichier with its cleaned name rather
    // than a path.
    std::string LChemin = ANomFichier;
    std::string LDossierChoisi;
    if (ChoisirFichierPourSauvegarde(LChemin, FiltreEnregistrerSous(ATypeFichier, AExtension), ATypeFichier,
                                     LDossier.empty() ? std::string() : AvecBarreFinale(LDossier), TitreEnregistrerSous(AExtension), "",
                                     LOptions, nullptr)) {
      fs::path LChoisi(LChemin);
      // stem() drops only the last extension: "bilan.2.xml" keeps "bilan.2".
      ANomFichier = (LChoisi.parent_path() / LChoisi.stem()).string();
      LDossierChoisi = SansBarreFinale(LChoisi.parent_path().string());
    }
    // The folder made for the choice is taken back only when it is still empty and the chosen
    // file is not to be written in it: files saved there meanwhile stay where they are.
    if (LCree && Existe(LDossier) && LDossierChoisi != LDossier) {
      std::error_code LErreur;
      // remove does not delete a folder that has content, so a file arriving between the test and
      // the removal is kept. Errors go into LErreur and do not change the result.
      if (fs::is_empty(fs::path(LDossier), LErreur) && !LErreur)
        fs::remove(fs::path(LDossier), LErreur);
    }
    // After a cancel this empties the caller's folder, and the empty text is also what makes the
    // result false.
    ANomRepertoire = LDossierChoisi;
    return !LDossierChoisi.empty();
  } catch (...) {
    // Whatever was thrown ends as false; ANomFichier may already hold its cleaned name by then.
    return false;
  }
}

bool TVnDialogueFichiers::SupprimerFichierExistant(const std::string& ANomFichier)
{
  std::error_code LErreur;
  fs::path LChemin(ANomFichier);
  if (ANomFichier.empty())
    return false;
  // symlink_status looks at the link itself, so a link is removed without touching its target,
  // even a broken one. The type test is needed because remove would also delete an empty folder.
  fs::file_status LEtat = fs::symlink_status(LChemin, LErreur);
  if (LErreur || !(fs::is_regular_file(LEtat) || fs::is_symlink(LEtat)))
    return false;
  return fs::remove(LChemin, LErreur) && !LErreur;
}

// The launch result is dropped, so the caller does not learn whether the folder was opened.
void TVnDialogueFichiers::OuvertureExplorateur(const std::string& ARepertoire)
{
  (void)LancerViaShell(AvecBarreFinale(ARepertoire), {}, "", "explore", false, SW_SHOWNORMAL, false);
}
