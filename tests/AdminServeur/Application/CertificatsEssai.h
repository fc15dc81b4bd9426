#pragma once
// Certificates for the tests of the certificate dialogs: one written once with fixed dates,
// serial and names (its thumbprints never change, so that the view can be compared with a
// picture), and the PEM form of any certificate.

#include <openssl/bio.h>
#include <openssl/pem.h>

#include <string>
#include <vector>

#include "CommunProduits/Securite/MagasinsCertificats.h"

namespace certificats_essai
{
// Self-signed, EC P-256, serial 1A2B3C4D5E, valid 20/12/2026 01:14:02 to 17/12/2036 01:14:02
// (UTC), key usage digitalSignature and keyEncipherment, server and client authentication, two
// DNS names; SHA-1 thumbprint 2AB1C20C0B549AA475109C7DCD53FDD04C14A68C. No private key.
inline constexpr const char* CCertificatFixePem = "-----BEGIN CERTIFICATE-----\n"
                                                  "MIICMDCCAdegAwIBAgIFGis8TV4wCgYIKoZIzj0EAwIwRjELMAkGA1UEBhMCRlIx\n"
                                                  "GjAYBgNVBAoMEUx5Y2VlIEplYW4gTW91bGluMRswGQYDVQQDDBJzZXJ2ZXVyLmx5\n"
                                                  "Y2VlLnRlc3QwHhcNMjYxMjIwMDExNDAyWhcNMzYxMjE3MDExNDAyWjBGMQswCQYD\n"
                                                  "VQQGEwJGUjEaMBgGA1UECgwRTHljZWUgSmVhbiBNb3VsaW4xGzAZBgNVBAMMEnNl\n"
                                                  "cnZldXIubHljZWUudGVzdDBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABGhUCIyF\n"
                                                  "DjZauIJ08dV7Agut6Izfqo8ab+93+uno2N8mU1D+zAD/Vy6lvOxtrQKLaX6GtRI4\n"
                                                  "xMos++lPTxJL+2CjgbEwga4wHQYDVR0OBBYEFJuhypZ8SCPFft5iRQWNORBqT1QW\n"
                                                  "MB8GA1UdIwQYMBaAFJuhypZ8SCPFft5iRQWNORBqT1QWMA8GA1UdEwEB/wQFMAMB\n"
                                                  "Af8wLwYDVR0RBCgwJoISc2VydmV1ci5seWNlZS50ZXN0ghBhZG1pbi5seWNlZS50\n"
                                                  "ZXN0MAsGA1UdDwQEAwIFoDAdBgNVHSUEFjAUBggrBgEFBQcDAQYIKwYBBQUHAwIw\n"
                                                  "CgYIKoZIzj0EAwIDRwAwRAIgKkObk8GTGJkoE67SsAjvXkcJuJDTsAYDZNztHNMn\n"
                                                  "+7sCIAUZpNSNwDZVRiQgrsRrashjH3hF/Z/PTPYWjNkF7Ko9\n"
                                                  "-----END CERTIFICATE-----\n";

inline IPtr<ICertificat> CertificatFixe()
{
  const std::string LPem = CCertificatFixePem;
  std::vector<IPtr<ICertificat>> LLus =
    ImporterFichierCertificats(std::vector<uint8_t>(LPem.begin(), LPem.end()), TypeMotDePasseOffusque{}, CreerMagasinMemoire({}));
  return LLus.empty() ? nullptr : LLus.front();
}

inline std::vector<uint8_t> Pem(ICertificat& ACertificat)
{
  BIO* LBio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(LBio, ACertificat.Contexte(false));
  char* LDonnees = nullptr;
  long n = BIO_get_mem_data(LBio, &LDonnees);
  std::vector<uint8_t> LRes(LDonnees, LDonnees + n);
  BIO_free(LBio);
  return LRes;
}
}  // namespace certificats_essai
