#pragma once
// What an OpenID Connect delegation learns from its provider's two documents, once other code has
// cached them as local files: from the discovery document the issuer, the key-set, logout and
// user-information addresses and the supported claims; from the key set one key object per usable
// key, made from the key's certificate or from its RSA modulus and exponent.
//
//   TypeResultatInterpretationWellKnown LDecouverte = TInterpreteurOidc::InterpreterWellKnown(LFichier, LUrl);
//   std::vector<IPtr<IJwk>> LCles = TInterpreteurOidc::InterpreterJwks(LFichierCles, LDecouverte.JwksUri);
//   LCles[0]->VerifierSignature(LSigne, LSignature, HandleAlgoSha256);   // raises when it does not match
//
// Both documents come from outside: every member is read through TJSONUtilitaire, which never
// raises on bad text.

#include <cstdint>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "CommunProduits/Delegation/TypesDelegation.h"
#include "CommunProduits/Fondation/ClasseNonInstanciable.h"
#include "CommunProduits/Fondation/JSONUtilitaire.h"
#include "CommunProduits/Securite/Certificats.h"

VN_RESOURCESTRING(InterpreteurOidc_RS_ClaimNonTexte,
                  "Le document de découverte OpenID Connect est incorrect : un élément de « claims_supported » n'est pas un texte.");
VN_RESOURCESTRING(InterpreteurOidc_RS_CleNonObjet,
                  "Le jeu de clés OpenID Connect est incorrect : un élément de « keys » n'est pas un objet.");
VN_RESOURCESTRING(InterpreteurOidc_RS_X5cNonBase64, "le certificat « x5c » n'est pas un texte en Base64");

struct TypeResultatInterpretationWellKnown
{
  std::string Issuer;
  std::string JwksUri;
  std::string UrlLogout;  // end_session_endpoint
  std::string UserInfoEndPoint;
  std::vector<TypeClaim> Claims;  // Uri = the claim's name
  TypeStatutContactServeur ServeurContacte = scs_Inconnu;
};

VN_ENUMERATION(TypeUsageJwk, ujSignature, ujChiffrement);

struct IJwk : IInterface
{
  VN_IID(IJwk, "{2D6A9C41-7E83-4B05-9F1A-C85E03B7D264}");
  // The key's use is "sig".
  virtual bool EstSignature() = 0;
  // May be empty.
  virtual std::string GetKid() = 0;
  // RSA PKCS #1 v1.5 with the digest AAlgo; raises when the signature does not match.
  virtual void VerifierSignature(const std::vector<uint8_t>& ADonnees, const std::vector<uint8_t>& ASignature,
                                 TypeHandleAlgorithme AAlgo) = 0;
};

class TJwkCertificat : public TObjetInterfacable, public IJwk
{
  VN_CLASSE(TJwkCertificat, TObjetInterfacable, IJwk)
public:
  TJwkCertificat(std::string AKid, TypeUsageJwk AUsage, IPtr<ICertificat> ACertificat)
      : FKid(std::move(AKid)), FUsage(AUsage), FCertificat(std::move(ACertificat))
  {}
  bool EstSignature() override { return FUsage == ujSignature; }
  std::string GetKid() override { return FKid; }
  void VerifierSignature(const std::vector<uint8_t>& ADonnees, const std::vector<uint8_t>& ASignature, TypeHandleAlgorithme AAlgo) override
  {
    FCertificat->VerifierSignature(ADonnees, ASignature, AAlgo);
  }
  const IPtr<ICertificat>& Certificat() const { return FCertificat; }

private:
  std::string FKid;
  TypeUsageJwk FUsage;
  IPtr<ICertificat> FCertificat;
};

// The public-key blob the platform's key import takes: a header of six little-endian 32-bit
// values (magic "RSA1", bit length, exponent and modulus byte counts, 0, 0), then the exponent
// and the modulus, both big-endian.
inline constexpr uint32_t MagicBlobRsaPublique = 0x31415352;
inline constexpr size_t TailleEnteteBlobRsa = 24;
std::vector<uint8_t> BlobRsaPublique(const std::vector<uint8_t>& AExposant, const std::vector<uint8_t>& AModule);

// An RSA public key imported from its blob; owns it. Raises the internal-error message naming
// BCryptImportKeyPair when the blob holds no key.
class TCleRsaPublique
{
public:
  explicit TCleRsaPublique(std::vector<uint8_t> ABlob);
  ~TCleRsaPublique();
  TCleRsaPublique(const TCleRsaPublique&) = delete;
  TCleRsaPublique& operator=(const TCleRsaPublique&) = delete;

  const std::vector<uint8_t>& Blob() const { return FBlob; }
  EVP_PKEY* Cle() const { return FCle; }

private:
  std::vector<uint8_t> FBlob;
  EVP_PKEY* FCle = nullptr;
};

// Hashes the data with AAlgo and checks a PKCS #1 v1.5 signature naming that digest; raises
// "La vérification de la signature a échoué" when it does not match.
void VerifierSignatureCleRsa(const std::vector<uint8_t>& ADonnees, const std::vector<uint8_t>& ASignature, const TCleRsaPublique& ACle,
                             TypeHandleAlgorithme AAlgo);

class TJwkKeyHandle : public TObjetInterfacable, public IJwk
{
  VN_CLASSE(TJwkKeyHandle, TObjetInterfacable, IJwk)
public:
  TJwkKeyHandle(std::string AKid, TypeUsageJwk AUsage, std::unique_ptr<TCleRsaPublique> ACle)
      : FKid(std::move(AKid)), FUsage(AUsage), FCle(std::move(ACle))
  {}
  bool EstSignature() override { return FUsage == ujSignature; }
  std::string GetKid() override { return FKid; }
  void VerifierSignature(const std::vector<uint8_t>& ADonnees, const std::vector<uint8_t>& ASignature, TypeHandleAlgorithme AAlgo) override
  {
    VerifierSignatureCleRsa(ADonnees, ASignature, *FCle, AAlgo);
  }
  const TCleRsaPublique& Cle() const { return *FCle; }

private:
  std::string FKid;
  TypeUsageJwk FUsage;
  std::unique_ptr<TCleRsaPublique> FCle;
};

class TInterpreteurOidc : public TClasseNonInstanciable
{
  VN_CLASSE(TInterpreteurOidc, TClasseNonInstanciable)
public:
  // Both empty: scs_Inconnu. A missing or unreadable file: scs_Erreur; a text that is not a JSON
  // object: scs_Erreur too. A file that exists but cannot be opened raises the file error, a
  // claim that is not a text raises. The address only says whether a document is expected.
  static TypeResultatInterpretationWellKnown InterpreterWellKnown(const std::string& ANomFichier, const std::string& AUrlWellKnown);
  // The signing keys; none when both are empty or the file is missing. Raises for a file that
  // cannot be read, an element of "keys" that is not an object and a malformed "x5c".
  static std::vector<IPtr<IJwk>> InterpreterJwks(const std::string& ANomFichier, const std::string& AUrlJwks);
  // Keys whose kid equals AKid when it is not empty; the first element whose kid matches ends
  // the reading (with no key when its use is not AUsage).
  static std::vector<IPtr<IJwk>> InterpreterCles(std::string_view ATexte, const std::string& AKid, TypeUsageJwk AUsage);

private:
  static IPtr<IJwk> CreerJwk(const TJsonObject& ACle, const std::string& AKid, TypeUsageJwk AUsage);
  static std::unique_ptr<TCleRsaPublique> ImporterCleRsa(const TJsonObject& ACle);
  [[nodiscard]] static bool LireUsage(const std::string& ATexte, TypeUsageJwk& AUsage);
  static IPtr<ICertificat> CertificatDepuisX5c(const TJsonObject& AValeur);
};
