#pragma once
// The one reader of the files that hold secrets (keys of the user and of the channels): a file
// is read only when it is an ordinary file of the current user that nobody else may read or
// write; anything else is refused with a text that says what is wrong, so that a key others
// could have copied or replaced is never used.
//
//   std::optional<std::vector<uint8_t>> LCle = LireFichierSecret(LChemin);   // nothing: absent
//
// The checks are made on the open descriptor (opened without following a link), so the file
// checked is the file read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Plateforme/Systeme/Exception.h"

VN_DECLARER_EXCEPTION(EFichierSecretRefuse, Exception);

VN_RESOURCESTRING(FichierSecret_RS_PasFichierOrdinaire_S, "Le fichier secret « %s » n'est pas un fichier ordinaire.");
VN_RESOURCESTRING(FichierSecret_RS_AutreProprietaire_S, "Le fichier secret « %s » n'appartient pas à l'utilisateur courant.");
VN_RESOURCESTRING(FichierSecret_RS_AccessibleAutres_S,
                  "Le fichier secret « %s » est accessible à d'autres utilisateurs que son propriétaire.");

// The content, or nothing when the file does not exist. EFichierSecretRefuse for a link, a
// folder or another kind of file, a file of another user, or one with group or other rights;
// EFOpenError with the system's text when it cannot be opened or read.
std::optional<std::vector<uint8_t>> LireFichierSecret(const std::string& AChemin);
