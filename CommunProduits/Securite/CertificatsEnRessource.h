#pragma once
// The certificate the program carries with its private key among its own resources: a PKCS#12
// resource named "C" and the upper-case hexadecimal thumbprint, opened with the program's
// embedded-certificate password, which is a setting whose default is the program's own value.
// Loads are cached per thread when the key is neither persisted nor exportable.
//
//   IPtr<ICertificat> LCertificat = ChargerCertificatPriveEnRessource(LEmpreinte, oscProcessus, false);
//
// The start-up probe of certificate keys (TestChiffreurCertificatAuDemarrage) enciphers and
// deciphers a message with that certificate and falls back on the legacy key mode when it fails.

#include <functional>
#include <string_view>
#include <vector>

#include "CommunProduits/Securite/MagasinsCertificats.h"

VN_RESOURCESTRING(CertificatsEnRessource_RS_RessourceIntrouvable_S, "La ressource %s est introuvable.");

// Reads a resource of the program by name; False when there is none. By default the files of
// the program's resource folder (DossierRessourcesCertificats); tests give their own reader
// (CertificatsEnRessourceEssais.h).
using TypeLecteurRessource = std::function<bool(std::string_view ANom, std::vector<uint8_t>& AOctets)>;
// The folder Certificats of the program's data (CheminRessource) unless a test gives another.
std::string DossierRessourcesCertificats();

// The embedded-certificate password: the setting's value, the program's own value by default.
TypeMotDePasseOffusque MotDePasseCertificatsEnRessource();
// The default value, obfuscated (settings layer: the setting's default).
TypeMotDePasseOffusque MotDePasseCertificatsEnRessourceParDefaut();

// Nil when the PKCS#12 resource holds no certificate of that thumbprint; a missing resource
// raises CertificatsEnRessource_RS_RessourceIntrouvable_S, a wrong password the opening error.
IPtr<ICertificat> ChargerCertificatPriveEnRessource(const std::vector<uint8_t>& AEmpreinte,
                                                    TypeOptionStockageClesPriveesPfx AOptionStockage, bool ACleExportable);
// "C" followed by the thumbprint in upper-case hexadecimal.
std::string NomRessourceCertificat(const std::vector<uint8_t>& AEmpreinte);

// Loads the certificate of AEmpreinte and makes its OAEP cipher (failures of both go up); when
// enciphering and checking a test message fails, sets the key mode to 2 and empties the cache.
void TestChiffreurCertificatAuDemarrage(const std::vector<uint8_t>& AEmpreinte);
