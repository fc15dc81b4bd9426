/*
 * Turns failed OpenSSL calls into exceptions that carry the error code, its text and the function
 * name. A wrapper hands the call's result to one of the local checks, which on failure goes
 * through a Lever function: that one takes the code from the thread's error queue and formats the
 * pattern. The queue belongs to the thread, so the code has to be taken on the thread that made
 * the call, before another OpenSSL call changes it. Encipher steps end in EExceptionChiffrement,
 * the other wrappers in the base Exception.
 */
#include "CommunProduits/Chiffrement/ErreursChiffrement.h"

#include <cstring>

#include <openssl/err.h>
#include <openssl/rand.h>

// Takes the newest entry of the queue, not the oldest, since older ones may come from earlier
// calls; 0 when the queue is empty.
uint32_t DerniereErreurOpenSsl()
{
  // OpenSSL 3 packs library and reason in the low 32 bits (system errors in bit 31).
  auto LCode = static_cast<uint32_t>(ERR_peek_last_error());
  ERR_clear_error();
  return LCode;
}

std::string DescriptionErreurOpenSsl(uint32_t ACode)
{
  std::string LTexte;
  // For a system error the reason is an errno value, for which OpenSSL has no reason string:
  // 0x80000002 gives 2, ENOENT.
  if (ERR_SYSTEM_ERROR(ACode)) {
    char LTampon[256];
    // The returned pointer is what counts: GNU's strerror_r may return a static string and leave
    // LTampon untouched.
    LTexte = strerror_r(static_cast<int>(ERR_GET_REASON(ACode)), LTampon, sizeof(LTampon));
  } else if (const char* LRaison = ERR_reason_error_string(ACode))
    LTexte = LRaison;
  while (!LTexte.empty() && (LTexte.back() == ' ' || LTexte.back() == '\r' || LTexte.back() == '\n' || LTexte.back() == '.'))
    LTexte.pop_back();
  return LTexte;
}

EExceptionChiffrement ExceptionErreurChiffrementRes(const TChaineRessource& AMotif, uint32_t ACode, const char* AApi)
{
  // The order here is fixed by the patterns' indexes: 0 the code, 1 the description, 2 the
  // function name, whatever order the message prints them in.
  return EExceptionChiffrement(AMotif, {ACode, DescriptionErreurOpenSsl(ACode), AApi});
}

Exception ExceptionErreurOpenSslRes(const TChaineRessource& AMotif, uint32_t ACode, const char* AApi)
{
  return Exception(AMotif, {ACode, DescriptionErreurOpenSsl(ACode), AApi});
}

EExceptionChiffrement ExceptionEchecChiffrement() { return EExceptionChiffrement(ErreursChiffrement_RS_EchecChiffrement.Texte()); }

void LeverErreurOpenSsl(const TChaineRessource& AMotif, const char* AApi)
{
  throw ExceptionErreurOpenSslRes(AMotif, DerniereErreurOpenSsl(), AApi);
}

void LeverErreurChiffrementOpenSsl(const TChaineRessource& AMotif, const char* AApi)
{
  throw ExceptionErreurChiffrementRes(AMotif, DerniereErreurOpenSsl(), AApi);
}

namespace
{
// Receives a result already computed, so no other OpenSSL call comes between the failure and the
// reading of its code.
void Verifier(int AResultat, const char* AApi)
{
  if (EchecOpenSsl(AResultat))
    LeverErreurOpenSsl(Systeme_RS_ErreurSysteme_DSS, AApi);
}

template <class T>
T* VerifierPointeur(T* APointeur, const TChaineRessource& AMotif, const char* AApi)
{
  if (!APointeur)
    LeverErreurOpenSsl(AMotif, AApi);
  return APointeur;
}

void VerifierChiffrement(int AResultat, const char* AApi)
{
  if (EchecOpenSsl(AResultat))
    LeverErreurChiffrementOpenSsl(ErreursChiffrement_RS_ChiffrementImpossible_DSS, AApi);
}
}  // namespace

// The caller owns the fetched reference and must release it with EVP_MD_free.
EVP_MD* VerifierEVP_MD_fetch(OSSL_LIB_CTX* AContexte, const char* AAlgorithme, const char* AProprietes)
{
  return VerifierPointeur(EVP_MD_fetch(AContexte, AAlgorithme, AProprietes), Systeme_RS_ErreurSysteme_DSS, "EVP_MD_fetch");
}

EVP_CIPHER* VerifierEVP_CIPHER_fetch(OSSL_LIB_CTX* AContexte, const char* AAlgorithme, const char* AProprietes)
{
  return VerifierPointeur(EVP_CIPHER_fetch(AContexte, AAlgorithme, AProprietes), Systeme_RS_ErreurSysteme_DSS, "EVP_CIPHER_fetch");
}

EVP_CIPHER_CTX* VerifierEVP_CIPHER_CTX_new()
{
  return VerifierPointeur(EVP_CIPHER_CTX_new(), Systeme_RS_ErreurSysteme_DSS, "EVP_CIPHER_CTX_new");
}

void VerifierEVP_CipherInit_ex2(EVP_CIPHER_CTX* ACtx, const EVP_CIPHER* AChiffre, const unsigned char* ACle, const unsigned char* AVecteur,
                                int AChiffrer, const OSSL_PARAM AParams[])
{
  Verifier(EVP_CipherInit_ex2(ACtx, AChiffre, ACle, AVecteur, AChiffrer, AParams), "EVP_CipherInit_ex2");
}

// The context must already have its cipher, and the key must come after this call, since the
// length governs how many key bytes are read.
void VerifierEVP_CIPHER_CTX_set_key_length(EVP_CIPHER_CTX* ACtx, int ALongueur)
{
  Verifier(EVP_CIPHER_CTX_set_key_length(ACtx, ALongueur), "EVP_CIPHER_CTX_set_key_length");
}

void VerifierEVP_CIPHER_CTX_set_padding(EVP_CIPHER_CTX* ACtx, int ARemplissage)
{
  Verifier(EVP_CIPHER_CTX_set_padding(ACtx, ARemplissage), "EVP_CIPHER_CTX_set_padding");
}

void VerifierEVP_CIPHER_CTX_ctrl(EVP_CIPHER_CTX* ACtx, int AType, int AArg, void* APtr)
{
  Verifier(EVP_CIPHER_CTX_ctrl(ACtx, AType, AArg, APtr), "EVP_CIPHER_CTX_ctrl");
}

void VerifierRAND_bytes(unsigned char* ATampon, int ALongueur) { Verifier(RAND_bytes(ATampon, ALongueur), "RAND_bytes"); }

void VerifierEVP_EncryptUpdate(EVP_CIPHER_CTX* ACtx, unsigned char* ASortie, int* ALongueurSortie, const unsigned char* AEntree,
                               int ALongueurEntree)
{
  // An empty vector may give a null address; this variable lends a valid one, and with a length of
  // 0 its bytes are not read.
  uint32_t LVide = 0;
  if (ALongueurEntree == 0)
    AEntree = reinterpret_cast<const unsigned char*>(&LVide);
  VerifierChiffrement(EVP_EncryptUpdate(ACtx, ASortie, ALongueurSortie, AEntree, ALongueurEntree), "EVP_EncryptUpdate");
}

// With padding on, this writes a last block even after whole blocks: 16 clear bytes give 32. With
// padding off, a leftover partial block makes it fail.
void VerifierEVP_EncryptFinal_ex(EVP_CIPHER_CTX* ACtx, unsigned char* ASortie, int* ALongueurSortie)
{
  VerifierChiffrement(EVP_EncryptFinal_ex(ACtx, ASortie, ALongueurSortie), "EVP_EncryptFinal_ex");
}

void LeverEchecHachageOpenSsl(const char* AApi) { LeverErreurOpenSsl(ErreursChiffrement_RS_EchecHachage_DSS, AApi); }
