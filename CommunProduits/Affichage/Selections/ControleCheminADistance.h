#pragma once
// The checks made on a path of a server's disks before a chooser gives it back: the default
// extension, the test of the file and of its folder, the questions asked on saving. Paths of a
// server keep their own form ("C:\..." or "\\server\share\..."); the tests go to the server
// through ATesteur, which raises the wait's error when the server cannot answer.
//
//   std::string LChemin = "D:\\Exports\\bilan";
//   if (ValiderCheminChoisi(LChemin, LCaption, "xml", true, false, {}, LTesteur)) ...   // "D:\Exports\bilan.xml"

#include <functional>
#include <set>
#include <string>

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(ControleChemin_RS_NomFichierObligatoire, "Vous devez fournir un nom de fichier");
VN_RESOURCESTRING(ControleChemin_RS_RepertoireInaccessible_S,
                  "%s\r\nRépertoire inaccessible par le serveur\r\nVous devez sélectionner un répertoire existant");
VN_RESOURCESTRING(ControleChemin_RS_CaracteresInterdits_S, "Un nom de fichier ne peut pas contenir les caractères suivants : %s");
VN_RESOURCESTRING(ControleChemin_RS_FichierInaccessible_S,
                  "%s\r\nFichier inaccessible par le serveur\r\nVérifiez le nom du fichier et réessayez");
VN_RESOURCESTRING(ControleChemin_RS_RemplacerFichier_S, "%s\r\nVoulez-vous remplacer ce fichier ?");
VN_RESOURCESTRING(ControleChemin_RS_FichierNonModifiable_S, "%s\r\nLe serveur ne peut pas écrire ce fichier\r\nChoisissez un autre nom");

// The nine characters that no file or folder name holds, in the order shown to the user.
inline constexpr const char* CCaracteresInterditsNomFichier = "\\/:*?\"<>|";

// Asks the server about a path: (path, the path names a file, check that it may be written,
// the user waits for the answer with a progress cursor).
using TTesteurAccesChemin =
  std::function<bool(const std::string& AChemin, bool AEstUnFichier, bool AVerifierEcriture, bool AAvecProgression)>;

// The folder part of a path of a server, with its final separator; empty for a bare name.
std::string DossierCheminADistance(const std::string& AChemin);
// The name part, after the last separator.
std::string NomCheminADistance(const std::string& AChemin);
// Whether the name part carries an extension (a "." that is not its first character).
bool AUneExtension(const std::string& AChemin);
// AChemin + "." + the extension (given with or without its dot) when an extension is given and
// the name has none; AChemin unchanged otherwise, and for a path without a name.
std::string AjouterExtensionParDefaut(const std::string& AChemin, const std::string& AExtension);

// The accessibility a chooser reports: without AEcriture the file exists; with it an existing
// file must itself be writable, and a new one needs a folder that takes files.
bool TesterAccesFichierADistance(const TTesteurAccesChemin& ATesteur, const std::string& AChemin, bool AEcriture);

// The check of the choose button of the chooser dialog. AChemin gets the default extension first;
// in folder mode the path is accepted at once. The first test of the file is made with a progress
// cursor, the others without. Errors of the server are shown in an information
// box titled ATitre and the path is refused; every refusal keeps the dialog open. AExempts holds
// lower-case paths whose write check is skipped.
bool ValiderCheminChoisi(std::string& AChemin, const std::string& ATitre, const std::string& AExtensionDefaut, bool AModeFichier,
                         bool AEnregistrement, const std::set<std::string>& AExempts, const TTesteurAccesChemin& ATesteur);
