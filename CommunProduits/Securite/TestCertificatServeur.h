#pragma once
// The checks of a certificate that an administrator chooses for an HTTPS server of this
// machine. VerifierCertificatServeurTLS looks at the certificate itself (role, private key,
// dates) and at its chain in the machine's stores; TesterCertificatPourUrl runs a whole TLS
// handshake and an exchange both ways between a server context on the certificate and a client
// context aimed at the address's host. Both raise with a message that tells what is wrong.
//
//   VerifierCertificatServeurTLS(LCertificat, [&](const IPtr<ICertificat>& AIntermediaire) {
//     return Confirmer(Format(..., {AIntermediaire->NomSujet(CFormatNomSimple)}));
//   });
//   TesterCertificatPourUrl("https://serveur.lan:8443/", LCertificat);

#include <functional>
#include <string_view>

#include "CommunProduits/Securite/Certificats.h"
#include "CommunProduits/Securite/ContexteSecuriteTLS.h"

VN_RESOURCESTRING(TestCertificatServeur_RS_CertificatIntrouvable, "Le certificat est introuvable.");
VN_RESOURCESTRING(TestCertificatServeur_RS_PasServeur,
                  "Le certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un serveur distant.");
VN_RESOURCESTRING(TestCertificatServeur_RS_SansClePrivee, "Le certificat ne convient pas car il n'y a pas de clé privée associée.");
VN_RESOURCESTRING(TestCertificatServeur_RS_Periode_SS, "Le certificat n'est valide que du %0:s au %1:s.");
VN_RESOURCESTRING(TestCertificatServeur_RS_NeConvientPas_XSS, "Le certificat ne convient pas (%2:s, 0x%0:.8x) : %1:s");
VN_RESOURCESTRING(TestCertificatServeur_RS_ChaineIncomplete,
                  "Le certificat ne convient pas car le certificat racine ou un certificat intermédiaire est manquant.");
VN_RESOURCESTRING(TestCertificatServeur_RS_ChaineIncompleteAdministrateur,
                  "Le certificat ne convient pas car le certificat racine ou un certificat intermédiaire est manquant. "
                  "Veuillez retenter l'opération en exécutant l'application en tant qu'administrateur Windows.");
VN_RESOURCESTRING(TestCertificatServeur_RS_EchangesImpossibles, "Les échanges de données ne peuvent pas être sécurisés avec ce certificat");
VN_RESOURCESTRING(TestCertificatServeur_RS_UrlHttps, "L'URL doit commencer par https://");

// Asked before an intermediate certificate missing from the machine's "CA" store is added to
// it; False refuses the certificate.
using TypeConfirmationImportIntermediaire = std::function<bool(const IPtr<ICertificat>& AIntermediaire)>;

// The chain is built from the machine's and the user's roots, the machine's "CA" and "MY"
// stores and AIntermediaires; it must verify. A root is never added by this check; an
// intermediate found outside the "CA" store is added only when the machine's stores can be
// written and AConfirmer (nil: refused) agrees.
void VerifierCertificatServeurTLS(const IPtr<ICertificat>& ACertificat, const TypeConfirmationImportIntermediaire& AConfirmer = nullptr,
                                  const std::vector<IPtr<ICertificat>>& AIntermediaires = {});
void TesterCertificatPourUrl(std::string_view AUrl, const IPtr<ICertificat>& ACertificat);
void TesterEchangesTLSLocaux(std::string_view ANomHote, const IPtr<ICertificat>& ACertificat);
// Moves the bytes of each side to the other while either has something to send.
void EchangerDonneesTLS(IContexteSecuriteTLS& A, IContexteSecuriteTLS& B);
// The machine's stores can be written by this process (the rights of a local administrator).
bool PeutModifierMagasinsOrdinateur();
