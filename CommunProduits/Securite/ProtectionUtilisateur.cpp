#include "CommunProduits/Securite/ProtectionUtilisateur.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/FichierSecret.h"
#include "Plateforme/Systeme/Flux.h"

namespace
{
constexpr size_t CTailleCle = 32, CTailleNonce = 12, CTailleEtiquette = 16;

void CreerDossierParent(const std::string& AFichier)
{
  size_t p = AFichier.rfind('/');
  if (p == std::string::npos || p == 0)
    return;
  if (int LErreur = CreerDossiers(AFichier.substr(0, p), 0700))
    LeverErreurSysteme("mkdir", LErreur);
}

// A key file that others could read, or that is not the user's own file, is refused by the
// reader of secret files.
std::vector<uint8_t> CleUtilisateur(const std::string& AFichierCle, bool ACreer)
{
  std::optional<std::vector<uint8_t>> LCle;
  try {
    LCle = LireFichierSecret(AFichierCle);
  } catch (const EFOpenError&) {
    throw Exception(ConfigClientsHttp_RS_CleUtilisateurIncorrecte_S, {AFichierCle});
  }
  if (LCle) {
    if (LCle->size() != CTailleCle)
      throw Exception(ConfigClientsHttp_RS_CleUtilisateurIncorrecte_S, {AFichierCle});
    return std::move(*LCle);
  }
  if (!ACreer)
    return {};
  std::vector<uint8_t> LNouvelle(CTailleCle);
  if (getrandom(LNouvelle.data(), LNouvelle.size(), 0) != static_cast<ssize_t>(LNouvelle.size()))
    LeverErreurSysteme("getrandom", errno);
  CreerDossierParent(AFichierCle);
  EcrireFichierAtomique(AFichierCle, LNouvelle, 0600);
  return LNouvelle;
}
}  // namespace

std::string FichierCleUtilisateur() { return DossierConfigurationUtilisateur() + "/CleUtilisateur.bin"; }

std::vector<uint8_t> ProtegerPourUtilisateur(const std::string& AClair, const std::string& AFichierCle)
{
  std::vector<uint8_t> LCle = CleUtilisateur(AFichierCle, true);
  std::vector<uint8_t> LSortie(CTailleNonce + CTailleEtiquette + AClair.size());
  if (getrandom(LSortie.data(), CTailleNonce, 0) != static_cast<ssize_t>(CTailleNonce)) {
    OPENSSL_cleanse(LCle.data(), LCle.size());
    LeverErreurSysteme("getrandom", errno);
  }
  EVP_CIPHER_CTX* C = EVP_CIPHER_CTX_new();
  int n = 0, m = 0;
  bool LOk = C && EVP_EncryptInit_ex(C, EVP_aes_256_gcm(), nullptr, LCle.data(), LSortie.data()) == 1 &&
    EVP_EncryptUpdate(C, LSortie.data() + CTailleNonce + CTailleEtiquette, &n, reinterpret_cast<const uint8_t*>(AClair.data()),
                      static_cast<int>(AClair.size())) == 1 &&
    EVP_EncryptFinal_ex(C, LSortie.data() + CTailleNonce + CTailleEtiquette + n, &m) == 1 &&
    EVP_CIPHER_CTX_ctrl(C, EVP_CTRL_GCM_GET_TAG, CTailleEtiquette, LSortie.data() + CTailleNonce) == 1;
  EVP_CIPHER_CTX_free(C);
  OPENSSL_cleanse(LCle.data(), LCle.size());
  if (!LOk)
    LeverErreurInterne("EVP_EncryptUpdate");
  return LSortie;
}

std::optional<std::string> DeprotegerPourUtilisateur(const std::vector<uint8_t>& AProtege, const std::string& AFichierCle)
{
  if (AProtege.size() < CTailleNonce + CTailleEtiquette)
    return std::nullopt;
  std::vector<uint8_t> LCle = CleUtilisateur(AFichierCle, false);
  if (LCle.size() != CTailleCle)
    return std::nullopt;
  const size_t LTaille = AProtege.size() - CTailleNonce - CTailleEtiquette;
  std::string LClair(LTaille, '\0');
  EVP_CIPHER_CTX* C = EVP_CIPHER_CTX_new();
  int n = 0, m = 0;
  // The tag is set before the last step: a cipher text changed by one bit, or enciphered under
  // another key, fails there.
  bool LOk = C && EVP_DecryptInit_ex(C, EVP_aes_256_gcm(), nullptr, LCle.data(), AProtege.data()) == 1 &&
    EVP_DecryptUpdate(C, reinterpret_cast<uint8_t*>(LClair.data()), &n, AProtege.data() + CTailleNonce + CTailleEtiquette,
                      static_cast<int>(LTaille)) == 1 &&
    EVP_CIPHER_CTX_ctrl(C, EVP_CTRL_GCM_SET_TAG, CTailleEtiquette, const_cast<uint8_t*>(AProtege.data() + CTailleNonce)) == 1 &&
    EVP_DecryptFinal_ex(C, reinterpret_cast<uint8_t*>(LClair.data()) + n, &m) == 1;
  EVP_CIPHER_CTX_free(C);
  OPENSSL_cleanse(LCle.data(), LCle.size());
  if (!LOk) {
    OPENSSL_cleanse(LClair.data(), LClair.size());
    return std::nullopt;
  }
  return LClair;
}
