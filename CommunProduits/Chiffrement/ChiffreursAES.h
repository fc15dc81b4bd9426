#pragma once
// Every AES cipher of the program is AES-CBC with PKCS#7 padding, made by one of three
// factories: from a key and an optional vector, from a secret (SHA-384 of the secret split into
// a 32-byte key and a 16-byte vector), or from a text (its UTF-8 bytes as the secret). The
// communication layer's channel cipher comes from the peer's secret, its shared cipher from a
// key without vector.
//
//   IPtr<IChiffreur> LCanal = CreerChiffreurAesDepuisSecret(LSecretSession);
//
// The self-test (TestChiffrementCngAuDemarrage) runs before the first vector-less cipher is made
// (VerifierFormeGeneraleAes), and decides which form such ciphers take.

#include <cstddef>
#include <string_view>
#include <vector>

#include "CommunProduits/Chiffrement/Chiffreurs.h"

// ACle of 16, 24 or 32 bytes; AVecteur of 16 bytes, or empty for a zero vector.
IPtr<IChiffreur> CreerChiffreurAesCbc(const std::vector<uint8_t>& ACle, const std::vector<uint8_t>& AVecteur);
// AES-256-CBC keyed by a secret of any length; always the general form (the vector is given).
IPtr<IChiffreur> CreerChiffreurAesDepuisSecret(const std::vector<uint8_t>& ASecret);
IPtr<IChiffreur> CreerChiffreurAesDepuisTexte(std::string_view ATexte);

// Fills the buffer from OpenSSL's random generator (checked RAND_bytes).
void GenererOctetsAleatoires(void* ATampon, size_t ALongueur);

// Checks that a vector-less AES cipher of the general form deciphers its own output twice in a
// row (its vector must be restored between calls); when it does not, AesSansVecteurParCapi is
// set and such ciphers are built in the plain form. OpenSSL failures go on to the caller. It runs
// by itself before the first vector-less cipher; a call runs it again.
void TestChiffrementCngAuDemarrage();
