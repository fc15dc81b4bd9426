#pragma once
// Secrets bound to the current user: enciphered (AES-256-GCM) under a key that only the user can
// read, made from the kernel's random source the first time. What is protected under one user's
// key, or under a key made afresh, does not decipher for another.
//
//   std::vector<uint8_t> LProtege = ProtegerPourUtilisateur(LMotDePasse);
//   if (std::optional<std::string> LClair = DeprotegerPourUtilisateur(LProtege)) ...

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(ConfigClientsHttp_RS_CleUtilisateurIncorrecte_S,
                  "La clé de chiffrement de l'utilisateur « %s » est incorrecte ou accessible à d'autres utilisateurs.");

// The user's key file, in the user's configuration folder.
std::string FichierCleUtilisateur();

// The nonce, the tag and the enciphered bytes. Raises Exception when the key cannot be read or
// made (a key file others could read is refused).
std::vector<uint8_t> ProtegerPourUtilisateur(const std::string& AClair, const std::string& AFichierCle = FichierCleUtilisateur());
// Nothing when the bytes do not decipher under the user's key (no key yet, another key, damaged
// bytes); raises Exception when the key file is refused.
std::optional<std::string> DeprotegerPourUtilisateur(const std::vector<uint8_t>& AProtege,
                                                     const std::string& AFichierCle = FichierCleUtilisateur());
