#pragma once
// X.509 certificates behind ICertificat, over OpenSSL. A TCertificat owns one X509 (the
// certificate "context") and, when it came with one, its private key. Every value the program
// asks of a certificate (names, usages, validity, thumbprints, extensions) is read from the X509;
// the public key operations (signature check, OAEP enciphering) use the certificate's key, the
// private key operations (PKCS#1 signature, OAEP deciphering) the private key.
//
//   IPtr<ICertificat> LCertificat = ChargerCertificat(LOctetsDerOuPem);
//   if (LCertificat->UsagesEtendus().Contient(ueAuthentificationServeur)) ...
//   std::vector<uint8_t> LEmpreinte = LCertificat->Empreinte(HandleAlgoSha1);
//
// Serial numbers are exchanged least significant byte first, as the platform stores them;
// signatures and cipher texts most significant byte first.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Chiffrement/Chiffreurs.h"
#include "CommunProduits/Chiffrement/HandlesAlgorithmes.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_RESOURCESTRING(Certificats_RS_ChargementImpossible_XS, "Impossible de charger le certificat [0x%0:.8x] : %1:s");
VN_RESOURCESTRING(Certificats_RS_ErreurEmpreinte_XS, "Erreur d'évaluation de l'empreinte numérique d'un certificat [0x%0:.8x] : %1:s");
VN_RESOURCESTRING(Certificats_RS_FonctionnaliteNonImplementee, "Fonctionnalité non implémentée");
VN_RESOURCESTRING(Certificats_RS_HorsPeriodeValidite, "Le certificat ne peut pas être utilisé hors de sa période de validité.");
VN_RESOURCESTRING(Certificats_RS_ClePubliqueInaccessible, "Impossible d'accéder à la clé publique du certificat.");
VN_RESOURCESTRING(Certificats_RS_ClePriveeInaccessible, "Impossible d'accéder à la clé privée du certificat.");
VN_RESOURCESTRING(Certificats_RS_PasCertificatChiffrement, "Ce certificat n'est pas un certificat de chiffrement.");

// Name formats of NomSujet and NomEmetteur, with the platform's values.
inline constexpr uint32_t CFormatNomSimple = 1;  // values only: "serveur.lan, Varneth, FR"
inline constexpr uint32_t CFormatNomOid = 2;  // "2.5.4.3=serveur.lan, 2.5.4.10=Varneth, 2.5.4.6=FR"
inline constexpr uint32_t CFormatNomX500 = 3;  // "CN=serveur.lan, O=Varneth, C=FR"

VN_ENUMERATION(TypeUsageEtendu, ueAuthentificationClient, ueAuthentificationServeur, ueOuvertureSessionCarteAPuce);
using TypeUsagesEtendus = TEnsemble<TypeUsageEtendu>;

inline constexpr const char* COidAuthentificationClient = "1.3.6.1.5.5.7.3.2";
inline constexpr const char* COidAuthentificationServeur = "1.3.6.1.5.5.7.3.1";
inline constexpr const char* COidOuvertureSessionCarteAPuce = "1.3.6.1.4.1.311.20.2.2";

// From the first byte of the KeyUsage extension; CRL signing sets both CRL members.
VN_ENUMERATION(TypeUsageCle, ucChiffrementSeul, ucSignatureCrlHorsLigne, ucSignatureCrl, ucSignatureCertificat, ucAccordCle,
               ucChiffrementDonnees, ucChiffrementCle, ucNonRepudiation, ucSignatureNumerique);
using TypeUsagesCle = TEnsemble<TypeUsageCle>;

struct ICertificat : IInterface
{
  VN_IID(ICertificat, "{4B874E05-3674-4486-A202-ED29CC1A5BA1}");
  virtual std::string NomEmetteur(uint32_t AFormat) = 0;
  virtual std::string NomSujet(uint32_t AFormat) = 0;
  virtual TypeUsagesEtendus UsagesEtendus() = 0;
  virtual bool APourClePrivee() = 0;
  virtual TypeUsagesCle UsagesCle() = 0;
  // UTC milliseconds since 1601-01-01.
  virtual int64_t DebutValidite() = 0;
  virtual int64_t FinValidite() = 0;
  // MD5, SHA-1 or SHA-256 of the DER bytes; another algorithm raises "Fonctionnalité non
  // implémentée".
  virtual std::vector<uint8_t> Empreinte(TypeHandleAlgorithme AAlgo) = 0;
  virtual std::string NomConvivial() = 0;
  virtual std::vector<std::string> NomsDns() = 0;
  virtual std::vector<uint8_t> IdentifiantCleSujet() = 0;
  virtual std::vector<uint8_t> IdentifiantCleAutorite() = 0;
  virtual std::string UrlEmetteurAutorite() = 0;
  // The X509, borrowed; with ACeder the caller takes the object's reference and the object is
  // empty afterwards.
  virtual X509* Contexte(bool ACeder) = 0;
  // PKCS#1 v1.5 signature of the digest of the data.
  virtual std::vector<uint8_t> Signer(const std::vector<uint8_t>& ADonnees, TypeHandleAlgorithme AAlgo) = 0;
  // Raises EExceptionChiffrement when the signature does not match.
  virtual void VerifierSignature(const std::vector<uint8_t>& ADonnees, const std::vector<uint8_t>& ASignature,
                                 TypeHandleAlgorithme AAlgo) = 0;
  // OAEP with the digest AAlgoOaep (for the mask too).
  virtual std::vector<uint8_t> ChiffrerAvecClePublique(const void* AAdresse, size_t ALongueur, TypeHandleAlgorithme AAlgoOaep) = 0;
  [[nodiscard]] virtual bool TryDechiffrerAvecClePrivee(const void* AAdresse, size_t ALongueur, TypeHandleAlgorithme AAlgoOaep,
                                                        std::vector<uint8_t>& AClair) = 0;
  // AEmetteur in the X.500 form, most specific part first; ANumeroSerie least significant
  // byte first, possibly without its high zero bytes.
  virtual bool EstEmisPar(std::string_view AEmetteur, const std::vector<uint8_t>& ANumeroSerie) = 0;
  virtual IPtr<ICertificat> Dupliquer() = 0;
  virtual bool EstValideLe(int64_t AUtcMs) = 0;
  virtual void VerifierValidite() = 0;
  virtual void VerifierClePrivee() = 0;
  // The private key, borrowed; nil without one.
  virtual EVP_PKEY* ClePrivee() = 0;
  // The DER bytes.
  virtual std::vector<uint8_t> Encoder() = 0;
};

class TCertificat : public TObjetInterfacable, public ICertificat
{
  VN_CLASSE(TCertificat, TObjetInterfacable, ICertificat)
public:
  // Takes the references of both (the key may be nil).
  TCertificat(X509* ACertificat, EVP_PKEY* AClePrivee);
  ~TCertificat() override;

  std::string NomEmetteur(uint32_t AFormat) override;
  std::string NomSujet(uint32_t AFormat) override;
  TypeUsagesEtendus UsagesEtendus() override;
  bool APourClePrivee() override { return FClePrivee != nullptr; }
  TypeUsagesCle UsagesCle() override;
  int64_t DebutValidite() override;
  int64_t FinValidite() override;
  std::vector<uint8_t> Empreinte(TypeHandleAlgorithme AAlgo) override;
  std::string NomConvivial() override;
  std::vector<std::string> NomsDns() override;
  std::vector<uint8_t> IdentifiantCleSujet() override;
  std::vector<uint8_t> IdentifiantCleAutorite() override;
  std::string UrlEmetteurAutorite() override;
  X509* Contexte(bool ACeder) override;
  std::vector<uint8_t> Signer(const std::vector<uint8_t>& ADonnees, TypeHandleAlgorithme AAlgo) override;
  void VerifierSignature(const std::vector<uint8_t>& ADonnees, const std::vector<uint8_t>& ASignature, TypeHandleAlgorithme AAlgo) override;
  std::vector<uint8_t> ChiffrerAvecClePublique(const void* AAdresse, size_t ALongueur, TypeHandleAlgorithme AAlgoOaep) override;
  [[nodiscard]] bool TryDechiffrerAvecClePrivee(const void* AAdresse, size_t ALongueur, TypeHandleAlgorithme AAlgoOaep,
                                                std::vector<uint8_t>& AClair) override;
  bool EstEmisPar(std::string_view AEmetteur, const std::vector<uint8_t>& ANumeroSerie) override;
  IPtr<ICertificat> Dupliquer() override;
  bool EstValideLe(int64_t AUtcMs) override;
  void VerifierValidite() override;
  void VerifierClePrivee() override;
  EVP_PKEY* ClePrivee() override { return FClePrivee; }
  std::vector<uint8_t> Encoder() override;

private:
  X509* Certificat();

  X509* FCertificat = nullptr;
  EVP_PKEY* FClePrivee = nullptr;
  bool FExtensionsLues = false;
  std::vector<std::string> FNomsDns;
  std::string FUrlEmetteurAutorite;
};

// DER, PEM or PKCS#7 (the first certificate); anything else raises
// Certificats_RS_ChargementImpossible_XS.
IPtr<ICertificat> ChargerCertificat(const std::vector<uint8_t>& AOctets);
// With ADupliquer the certificate takes a reference of its own; else it takes the caller's.
IPtr<ICertificat> CreerObjetCertificat(X509* ACertificat, bool ADupliquer);

// A name text ("CN=a, O=b" or with OIDs; most specific part first unless AOrdreInverse) as an
// X509_NAME owned by the caller; nil when the text is not a name.
X509_NAME* TexteEnNomX509(std::string_view ATexte, bool AOrdreInverse);
// The serial of a certificate least significant byte first.
std::vector<uint8_t> NumeroSerieInverse(X509* ACertificat);
// ANumeroSerie (least significant byte first) is the certificate's serial, padded with zero
// bytes at its high end; a longer serial never matches.
bool NumeroSerieCorrespond(X509* ACertificat, const std::vector<uint8_t>& ANumeroSerie);
// Milliseconds since 1601-01-01 of an ASN.1 time.
int64_t TempsAsn1EnUtcMs(const ASN1_TIME* ATemps);

// Key mode of the start-up probe; kept for the callers that read it. OpenSSL reaches every key
// the same way, so both modes behave alike here.
inline int ModeClesCertificats = 0;
void AffecterModeClesCertificats(int AMode);

// Padding of the certificate cipher.
struct IGestionBourrageChiffrementCertificat : IInterface
{
  VN_IID(IGestionBourrageChiffrementCertificat, "{075709C0-709E-4434-ABD0-F0883B687BAF}");
  virtual TypeHandleAlgorithme AlgoHachageOaep() = 0;
};

class TGestionBourrageOaep : public TObjetInterfacable, public IGestionBourrageChiffrementCertificat
{
  VN_CLASSE(TGestionBourrageOaep, TObjetInterfacable, IGestionBourrageChiffrementCertificat)
public:
  explicit TGestionBourrageOaep(TypeHandleAlgorithme AAlgo) : FAlgo(AAlgo) {}
  TypeHandleAlgorithme AlgoHachageOaep() override { return FAlgo; }

private:
  TypeHandleAlgorithme FAlgo;
};

// Enciphers with the certificate's public key, deciphers with its private key.
class TChiffreurCertificat : public TChiffreur
{
  VN_CLASSE(TChiffreurCertificat, TChiffreur)
public:
  TChiffreurCertificat(IPtr<ICertificat> ACertificat, IPtr<IGestionBourrageChiffrementCertificat> ABourrage)
      : FCertificat(std::move(ACertificat)), FBourrage(std::move(ABourrage))
  {}

  using TChiffreur::Chiffrer;
  using TChiffreur::TryDechiffrer;
  std::vector<uint8_t> Chiffrer(const void* AClair, size_t ALongueur) override;
  bool PeutDechiffrer() override { return FCertificat->APourClePrivee(); }
  [[nodiscard]] bool TryDechiffrer(const void* AChiffre, size_t ALongueur, std::vector<uint8_t>& AClair) override;

private:
  IPtr<ICertificat> FCertificat;
  IPtr<IGestionBourrageChiffrementCertificat> FBourrage;
};

// The key usages must allow enciphering (encipher only, data or key encipherment), else
// Certificats_RS_PasCertificatChiffrement; the dates are not checked here.
IPtr<IChiffreur> CreerChiffreurCertificat(IPtr<ICertificat> ACertificat, IPtr<IGestionBourrageChiffrementCertificat> ABourrage);
// OAEP over SHA-1.
IPtr<IChiffreur> CreerChiffreurCertificatOaep(IPtr<ICertificat> ACertificat);
