#pragma once
// TLS without a socket. A context is fed the bytes received from the peer and gives the bytes to
// send; it enciphers application data and gives back the deciphered data. The caller owns the
// socket (or whatever carries the bytes) and the threading.
//
//   IPtr<IContexteSecuriteTLS> LTls = CreerContexteSecuriteTLS(
//     CreerIdentificationTLSClient("smtp.exemple.fr", false, nullptr, CDrapeauxRequeteClientTLS));
//   LTls->Demarrer();
//   Envoyer(LTls->ExtraireDonneesAEnvoyer());
//   while (LTls->Etat() == etlsNegociation) { LTls->TraiterDonneesRecues(Recevoir()); Envoyer(...); }
//   LTls->ChiffrerDonnees(LRequete); Envoyer(LTls->ExtraireDonneesAEnvoyer());
//
// Received bytes reach OpenSSL one whole record at a time: an incomplete record stays in the
// context (TraiterDonneesRecues answers False) until its end arrives. A client always checks the
// server's certificate against the machine's trust and the server's name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <openssl/ssl.h>

#include "CommunProduits/Securite/Certificats.h"

VN_RESOURCESTRING(ContexteSecuriteTLS_RS_EchecTLS_XS, "Impossible de sécuriser l'échange avec TLS (0x%0:8x - %1:s)");
VN_RESOURCESTRING(ContexteSecuriteTLS_RS_EtatInattendu_D,
                  "L'échange ne peut pas être sécurisé avec TLS car le contexte de sécurité SChannel n'est pas dans "
                  "l'état attendu (%d).");
VN_RESOURCESTRING(ContexteSecuriteTLS_RS_CertificatClientIntrouvable,
                  "Impossible de trouver un certificat client pour poursuivre l'échange TLS - Autorité de "
                  "certification :");
VN_RESOURCESTRING(ContexteSecuriteTLS_RS_CertificatClientServeur, "On ne gère pas encore côté serveur la présence d'un certificat client.");
VN_RESOURCESTRING(ContexteSecuriteTLS_RS_SuiteInaccessible, "Les informations sur la suite de chiffrement ne sont pas accessibles.");
VN_RESOURCESTRING(ContexteSecuriteTLS_RS_NomServeurManquant, "Le nom du serveur distant est nécessaire pour vérifier son certificat.");

VN_ENUMERATION(TypeEtatContexteTLS, etlsInitial, etlsNegociation, etlsEtabli, etlsFermeture, etlsFerme, etlsEchec);

// Protocol flags, with the platform's values.
inline constexpr uint32_t CProtocolesTLSClient = 0x2800;  // TLS 1.2 and 1.3
inline constexpr uint32_t CProtocolesTLSClientAnciens = 0x2A80;  // and 1.0, 1.1
inline constexpr uint32_t CProtocolesTLSServeur = 0x1400;
inline constexpr uint32_t CProtocolesTLSServeurAnciens = 0x1540;
// Request flags.
inline constexpr uint32_t CDrapeauxRequeteClientTLS = 0x801C;
inline constexpr uint32_t CDrapeauxRequeteServeurTLS = 0x1001C;
// The client has no other certificate to offer than the one it was given.
inline constexpr uint32_t CDrapeauUtiliserIdentificationFournie = 0x80;
// The server asks the client for a certificate.
inline constexpr uint32_t CDrapeauAuthentificationMutuelle = 0x2;

// "Impossible de sécuriser l'échange avec TLS (0x...)" with OpenSSL's latest error (or the
// certificate check's failure) and its text.
Exception ExceptionEchecTLS(uint32_t ACode, const std::string& ADescription);

struct IInfoIdentificationTLS : IInterface
{
  VN_IID(IInfoIdentificationTLS, "{881813CB-1752-49AD-9869-CC61351C9A28}");
  virtual bool EstClient() = 0;
  // New credentials when the server asks for a certificate that these ones do not have; raises
  // when no other can be offered.
  virtual IPtr<IInfoIdentificationTLS> IdentificationPourCertificatClient(SSL* AContexte) = 0;
  // The OpenSSL credentials: protocols, certificate and key, trust (borrowed).
  virtual SSL_CTX* ContexteSsl() = 0;
  virtual std::string NomServeur() = 0;
  virtual uint32_t DrapeauxRequete() = 0;
  virtual IPtr<ICertificat> Certificat() = 0;
};

struct IContexteSecuriteTLS : IInterface
{
  VN_IID(IContexteSecuriteTLS, "{72A36F29-B556-4376-A3E3-9ABFB50C8C1F}");
  virtual TypeEtatContexteTLS Etat() = 0;
  virtual void Demarrer() = 0;
  virtual void Terminer() = 0;
  virtual void Abandonner() = 0;
  virtual void ChiffrerDonnees(const std::vector<uint8_t>& ADonnees) = 0;
  virtual std::vector<uint8_t> ExtraireDonneesRecues() = 0;
  // False when the bytes end inside a record: the rest is awaited.
  virtual bool TraiterDonneesRecues(const std::vector<uint8_t>& ADonnees) = 0;
  virtual std::vector<uint8_t> ExtraireDonneesAEnvoyer() = 0;
  // "TLS 1.2, TLS_ECDHE_RSA_WITH_AES_256_GCM_SHA384 (0xC030)"; AObsolete for TLS 1.0 and 1.1.
  virtual std::string DescriptionConnexion(bool& AObsolete) = 0;
  // The certificate the peer presented; nil when it gave none or no connection is open.
  virtual IPtr<ICertificat> CertificatPair() = 0;
};

// ACertificat may be nil; with one the client offers it when the server asks.
IPtr<IInfoIdentificationTLS> CreerIdentificationTLSClient(std::string_view ANomServeur, bool AAnciennesVersions,
                                                          const IPtr<ICertificat>& ACertificat, uint32_t ADrapeauxRequete);
IPtr<IInfoIdentificationTLS> CreerIdentificationTLSServeur(const IPtr<ICertificat>& ACertificat, bool AAnciennesVersions,
                                                           uint32_t ADrapeauxRequete);
IPtr<IContexteSecuriteTLS> CreerContexteSecuriteTLS(const IPtr<IInfoIdentificationTLS>& AIdentification);

// The length of the whole TLS records at the start of the bytes (5-byte header and body each);
// AInvalide when a header is not one of a TLS record (then the result is the records before it).
size_t LongueurEnregistrementsTLSComplets(const uint8_t* AOctets, size_t ALongueur, bool& AInvalide);
