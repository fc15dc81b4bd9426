#pragma once
// Checking wrappers over the OpenSSL calls whose failure is not an expected outcome. Each
// wrapper takes the arguments of the function it wraps, calls it and, when it fails, raises the
// system's French message naming the function, with OpenSSL's error code ("0x" and eight
// hexadecimal digits) and OpenSSL's reason text. Callers never test a wrapped result themselves.
//
//   EVP_MD* LMd = VerifierEVP_MD_fetch(nullptr, "SHA256", nullptr);
//   // fails with: Erreur interne (EVP_MD_fetch, 0x0308010C) : unsupported
//
// Deciphering calls are not wrapped: their callers turn a failure into a False result.

#include <cstdint>
#include <string>

#include <openssl/evp.h>

#include "Plateforme/Systeme/Exception.h"

// Failures of enciphering, signing and signature checks.
VN_DECLARER_EXCEPTION(EExceptionChiffrement, Exception);

// The internal-error pattern is the platform's Systeme_RS_ErreurSysteme_DSS.
VN_RESOURCESTRING(ErreursChiffrement_RS_ChiffrementImpossible_DSS, "Chiffrement impossible (%2:s, 0x%0:.8x) : %1:s");
VN_RESOURCESTRING(ErreursChiffrement_RS_VerificationSignature_DSS, "La vérification de la signature a échoué (%2:s, 0x%0:.8x) : %1:s");
VN_RESOURCESTRING(ErreursChiffrement_RS_EchecHachage_DSS, "Échec de l'opération de hachage (%2:s, 0x%0:.8x) : %1:s");
VN_RESOURCESTRING(ErreursChiffrement_RS_SignatureImpossible_DSS, "Signature impossible (%2:s, 0x%0:.8x) : %1:s");
VN_RESOURCESTRING(ErreursChiffrement_RS_NomCertificat_DSS, "Impossible d'obtenir le nom du certificat (%2:s, 0x%0:.8x) : %1:s");
VN_RESOURCESTRING(ErreursChiffrement_RS_EchecChiffrement, "Échec de l'opération de chiffrement");

// OpenSSL's result convention: 1 (or a positive count) for success, 0 or negative for failure.
inline bool EchecOpenSsl(int AResultat) { return AResultat <= 0; }

// The calling thread's latest OpenSSL error code, read right after the failed call; the
// thread's error queue is emptied, so that a later failure never reports this one.
uint32_t DerniereErreurOpenSsl();
// OpenSSL's reason text of a code, without trailing spaces, line breaks and periods; empty when
// OpenSSL has none.
std::string DescriptionErreurOpenSsl(uint32_t ACode);

// The pattern formatted with the code, its description and the function name, in the
// exception class of the row (the caller raises it).
EExceptionChiffrement ExceptionErreurChiffrementRes(const TChaineRessource& AMotif, uint32_t ACode, const char* AApi);
Exception ExceptionErreurOpenSslRes(const TChaineRessource& AMotif, uint32_t ACode, const char* AApi);
// "Échec de l'opération de chiffrement": an operation produced another length than announced, a
// key of a wrong length, a decipher that had to succeed.
EExceptionChiffrement ExceptionEchecChiffrement();

// The two failure paths of every wrapper; the code is the thread's latest OpenSSL error.
[[noreturn]] void LeverErreurOpenSsl(const TChaineRessource& AMotif, const char* AApi);
[[noreturn]] void LeverErreurChiffrementOpenSsl(const TChaineRessource& AMotif, const char* AApi);

// Internal-error pattern, base class.
EVP_MD* VerifierEVP_MD_fetch(OSSL_LIB_CTX* AContexte, const char* AAlgorithme, const char* AProprietes);
EVP_CIPHER* VerifierEVP_CIPHER_fetch(OSSL_LIB_CTX* AContexte, const char* AAlgorithme, const char* AProprietes);
EVP_CIPHER_CTX* VerifierEVP_CIPHER_CTX_new();
void VerifierEVP_CipherInit_ex2(EVP_CIPHER_CTX* ACtx, const EVP_CIPHER* AChiffre, const unsigned char* ACle, const unsigned char* AVecteur,
                                int AChiffrer, const OSSL_PARAM AParams[]);
void VerifierEVP_CIPHER_CTX_set_key_length(EVP_CIPHER_CTX* ACtx, int ALongueur);
void VerifierEVP_CIPHER_CTX_set_padding(EVP_CIPHER_CTX* ACtx, int ARemplissage);
void VerifierEVP_CIPHER_CTX_ctrl(EVP_CIPHER_CTX* ACtx, int AType, int AArg, void* APtr);
void VerifierRAND_bytes(unsigned char* ATampon, int ALongueur);

// Encipher-error pattern, EExceptionChiffrement. An empty input still reaches OpenSSL with a
// valid address.
void VerifierEVP_EncryptUpdate(EVP_CIPHER_CTX* ACtx, unsigned char* ASortie, int* ALongueurSortie, const unsigned char* AEntree,
                               int ALongueurEntree);
void VerifierEVP_EncryptFinal_ex(EVP_CIPHER_CTX* ACtx, unsigned char* ASortie, int* ALongueurSortie);

// Digest-error pattern, base class: the failure reporter that the kernel's digests give the
// platform's digest engine (Plateforme/Empreintes), which makes the calls.
[[noreturn]] void LeverEchecHachageOpenSsl(const char* AApi);
