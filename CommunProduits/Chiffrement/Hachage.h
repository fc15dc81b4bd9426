#pragma once
// Message digests (MD5, SHA-1, SHA-256, SHA-384) of memory blocks, byte arrays, texts (their
// UTF-8 bytes) and streams, over OpenSSL; results are raw bytes. The fixed-algorithm entry
// points check the digest length. Also the constant-time comparison of byte arrays and the
// Base64 form of a text's Windows-1252 bytes (the "Authorization: Basic" value).
//
//   std::vector<uint8_t> LEmpreinte = HacheSha256Chaine(LTexte);
//   std::vector<uint8_t> LMd5 = HacheMd5Flux(LFichier);  // the position of LFichier is kept

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Chiffrement/HandlesAlgorithmes.h"
#include "Plateforme/Systeme/Exception.h"

class TStream;

VN_RESOURCESTRING(Hachage_RS_TailleHachageIncorrecte, "La valeur de hachage n'a pas la taille attendue");

// Digest length of the algorithm in bytes.
uint32_t LongueurHachage(TypeHandleAlgorithme AAlgo);
std::vector<uint8_t> Hacher(TypeHandleAlgorithme AAlgo, const void* AAdresse, size_t ALongueur);
std::vector<uint8_t> HacherOctets(TypeHandleAlgorithme AAlgo, const std::vector<uint8_t>& AOctets);
std::vector<uint8_t> HacherChaine(TypeHandleAlgorithme AAlgo, std::string_view ATexte);
// The whole stream from its start, whatever its position, which is restored afterwards. Memory
// streams are digested in place; other streams are read in chunks of 16384 bytes.
std::vector<uint8_t> HacherFlux(TypeHandleAlgorithme AAlgo, TStream& AFlux);

std::vector<uint8_t> HacheSha256(const std::vector<uint8_t>& AOctets);
std::vector<uint8_t> HacheSha256Chaine(std::string_view ATexte);
std::vector<uint8_t> HacheMd5Chaine(std::string_view ATexte);
std::vector<uint8_t> HacheMd5Flux(TStream& AFlux);

// Same length and same bytes, in a time that does not depend on where they differ (digests and
// tags are compared with it). Arrays of different lengths are unequal at once.
bool OctetsEgaux(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B);

// The system's name of the algorithm: "MD5", "SHA1", "SHA256", "SHA384", "AES", "3DES".
std::string NomAlgorithme(TypeHandleAlgorithme AAlgo);

// Standard Base64 (RFC 4648, "=" padding, no line breaks) of the text's bytes in Windows-1252;
// a character outside that code page is written as "?".
std::string Base64DeChaineAnsi(std::string_view ATexte);

Exception ExceptionTailleHachage();
