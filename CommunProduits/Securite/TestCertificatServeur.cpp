/*
 * Decides whether a certificate can serve an HTTPS address, first by inspecting it and its chain,
 * then by running TLS in memory between two contexts. The inspection goes from cheap checks to
 * OpenSSL verification, and only a chain that verified is compared with the machine's stores,
 * where a missing intermediate may be added. The rehearsal opens no socket: EchangerDonneesTLS
 * carries the bytes between client and server. Failures are raised as exceptions, so a normal
 * return means success.
 */
#include "CommunProduits/Securite/TestCertificatServeur.h"

#include <ctime>

#include <openssl/err.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Chiffrement/ErreursChiffrement.h"
#include "CommunProduits/Chiffrement/SecuriteWindows.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

namespace
{
// Any short texts serve: the test only checks that each arrives whole.
constexpr std::string_view CSalutationClient = "Bonjour du client de test";
constexpr std::string_view CSalutationServeur = "Bonjour du serveur de test";

std::string DateCourteLocale(int64_t AUtcMs)
{
  // AUtcMs counts milliseconds from an earlier origin than time_t, so it is cut to seconds and
  // shifted: 11644473600000 gives 0, shown as 01/01/1970 where local time is UTC.
  time_t LSecondes = static_cast<time_t>(AUtcMs / 1000 - 11644473600LL);
  std::tm LTm{};
  localtime_r(&LSecondes, &LTm);
  // A date with a four-digit year takes 10 characters and the terminator, which fits in 16.
  char LTexte[16];
  strftime(LTexte, sizeof LTexte, "%d/%m/%Y", &LTm);
  return LTexte;
}

struct TLibererStore
{
  void operator()(X509_STORE* A) const { X509_STORE_free(A); }
};
struct TLibererStoreCtx
{
  void operator()(X509_STORE_CTX* A) const { X509_STORE_CTX_free(A); }
};
struct TLibererPile
{
  // Drops one reference per certificate as well as the stack, so whatever is pushed must bring a
  // reference of its own.
  void operator()(STACK_OF(X509) * A) const { sk_X509_pop_free(A, X509_free); }
};

std::vector<uint8_t> VersOctets(std::string_view ATexte) { return {ATexte.begin(), ATexte.end()}; }
}  // namespace

bool PeutModifierMagasinsOrdinateur()
{
  return DossierAccessibleEnEcriture(OuvrirMagasinCertificats(CMagasinIntermediaires, true)->Dossier());
}

// Raises at the first failed check. The null test has to stay first since the following ones
// dereference the certificate.
void VerifierCertificatServeurTLS(const IPtr<ICertificat>& ACertificat, const TypeConfirmationImportIntermediaire& AConfirmer,
                                  const std::vector<IPtr<ICertificat>>& AIntermediaires)
{
  if (!ACertificat)
    throw Exception(TestCertificatServeur_RS_CertificatIntrouvable);
  if (!ACertificat->UsagesEtendus().Contient(ueAuthentificationServeur))
    throw Exception(TestCertificatServeur_RS_PasServeur);
  if (!ACertificat->APourClePrivee())
    throw Exception(TestCertificatServeur_RS_SansClePrivee);
  // The clock is read once so that both bounds are compared with the same instant. The bounds
  // themselves count as valid.
  int64_t LMaintenant = MaintenantUtcMs();
  if (LMaintenant < ACertificat->DebutValidite() || LMaintenant > ACertificat->FinValidite())
    throw Exception(TestCertificatServeur_RS_Periode_SS,
                    {DateCourteLocale(ACertificat->DebutValidite()), DateCourteLocale(ACertificat->FinValidite())});

  // Candidates for the chain's intermediates: the machine's stores and what the caller has.
  IPtr<IMagasinCertificats> LCa = OuvrirMagasinCertificats(CMagasinIntermediaires, true);
  IPtr<IMagasinCertificats> LRoot = OuvrirMagasinCertificats(CMagasinRacines, true);
  IPtr<IMagasinCertificats> LRootUtilisateur = OuvrirMagasinCertificats(CMagasinRacines, false);
  std::unique_ptr<STACK_OF(X509), TLibererPile> LCandidats(sk_X509_new_null());
  std::vector<IPtr<ICertificat>> LSources = LCa->Certificats();
  for (const IPtr<ICertificat>& C : OuvrirMagasinCertificats(CMagasinPersonnel, true)->Certificats())
    LSources.push_back(C);
  LSources.insert(LSources.end(), AIntermediaires.begin(), AIntermediaires.end());
  // The stack frees a reference for each entry, while the ICertificat objects keep theirs, hence
  // the X509_up_ref before each push.
  for (const IPtr<ICertificat>& C : LSources) {
    X509_up_ref(C->Contexte(false));
    sk_X509_push(LCandidats.get(), C->Contexte(false));
  }

  std::unique_ptr<X509_STORE, TLibererStore> LConfiance(CreerMagasinConfianceX509(false));
  // Declared after the trust store and the candidates, so it is destroyed before them: the context
  // points to both without owning them.
  std::unique_ptr<X509_STORE_CTX, TLibererStoreCtx> LCtx(X509_STORE_CTX_new());
  // The candidates are passed as untrusted: they can fill gaps in the path, but trust has to come
  // from LConfiance.
  if (!LCtx || X509_STORE_CTX_init(LCtx.get(), LConfiance.get(), ACertificat->Contexte(false), LCandidats.get()) != 1) {
    // The code is read before the queue is emptied. Clearing it keeps this error from being taken
    // for that of a later OpenSSL call on the same thread.
    uint32_t LCode = static_cast<uint32_t>(ERR_peek_last_error());
    ERR_clear_error();
    throw Exception(TestCertificatServeur_RS_NeConvientPas_XSS, {LCode, DescriptionErreurOpenSsl(LCode), "CertGetCertificateChain"});
  }
  // Must come between the init and the verification, which then also demands that the chain suit a
  // TLS server.
  X509_STORE_CTX_set_purpose(LCtx.get(), X509_PURPOSE_SSL_SERVER);
  // A policy error refuses the certificate: a chain that does not verify is never accepted.
  if (X509_verify_cert(LCtx.get()) != 1) {
    // The reason for a refused chain is held by the context, not by the error queue used above.
    int LErreur = X509_STORE_CTX_get_error(LCtx.get());
    ERR_clear_error();
    throw Exception(
      TestCertificatServeur_RS_NeConvientPas_XSS,
      {static_cast<uint32_t>(LErreur), std::string(X509_verify_cert_error_string(LErreur)), "CertVerifyCertificateChainPolicy"});
  }

  // Borrowed from LCtx: it is not freed here and is valid only as long as the context.
  STACK_OF(X509)* LChaine = X509_STORE_CTX_get0_chain(LCtx.get());
  // A registered administrator check (a test's user) answers for the stores' rights.
  IPtr<IVerificationAdministrateur> LVerification = TServiceInscrit<IVerificationAdministrateur>::Courant();
  bool LAdministrateur = LVerification ? LVerification->EstAdministrateur() : PeutModifierMagasinsOrdinateur();
  // Index 0 is the certificate under test. For server, intermediate and root, the loop looks at 1
  // and 2; for a lone self-signed certificate it does not run.
  for (int i = 1; i < sk_X509_num(LChaine); ++i) {
    IPtr<ICertificat> LElement = CreerObjetCertificat(sk_X509_value(LChaine, i), true);
    // The SHA-1 print only serves to find the element in the stores; trust was settled by
    // X509_verify_cert.
    std::vector<uint8_t> LEmpreinte = LElement->Empreinte(HandleAlgoSha1);
    if (LRoot->ChercherParEmpreinte(LEmpreinte) || LRootUtilisateur->ChercherParEmpreinte(LEmpreinte) ||
        LCa->ChercherParEmpreinte(LEmpreinte))
      continue;
    // Only an intermediate can be missing here: the chain verified, so its root is trusted.
    if (!LAdministrateur)
      throw Exception(TestCertificatServeur_RS_ChaineIncompleteAdministrateur);
    if (!AConfirmer || !AConfirmer(LElement))
      throw Exception(TestCertificatServeur_RS_ChaineIncomplete);
    // Added at once, so an intermediate accepted here stays in the store even if a later one is
    // refused.
    LCa->Ajouter(LElement, "");
  }
}

// A's bytes reach B before B's output is taken, so an answer travels in the same round. The loop
// ends after a round in which neither side had anything to send.
void EchangerDonneesTLS(IContexteSecuriteTLS& A, IContexteSecuriteTLS& B)
{
  for (;;) {
    std::vector<uint8_t> LVersB = A.ExtraireDonneesAEnvoyer();
    if (!LVersB.empty())
      B.TraiterDonneesRecues(LVersB);
    std::vector<uint8_t> LVersA = B.ExtraireDonneesAEnvoyer();
    if (!LVersA.empty())
      A.TraiterDonneesRecues(LVersA);
    if (LVersA.empty() && LVersB.empty())
      return;
  }
}

void TesterEchangesTLSLocaux(std::string_view ANomHote, const IPtr<ICertificat>& ACertificat)
{
  IPtr<IContexteSecuriteTLS> LServeur =
    CreerContexteSecuriteTLS(CreerIdentificationTLSServeur(ACertificat, false, CDrapeauxRequeteServeurTLS));
  IPtr<IContexteSecuriteTLS> LClient =
    CreerContexteSecuriteTLS(CreerIdentificationTLSClient(ANomHote, false, nullptr, CDrapeauxRequeteClientTLS));
  // Both contexts are started before the first exchange, which then carries the whole handshake;
  // each side must end up established.
  LClient->Demarrer();
  LServeur->Demarrer();
  EchangerDonneesTLS(*LClient, *LServeur);
  if (LClient->Etat() != etlsEtabli || LServeur->Etat() != etlsEtabli)
    throw Exception(TestCertificatServeur_RS_EchangesImpossibles);

  LClient->ChiffrerDonnees(VersOctets(CSalutationClient));
  EchangerDonneesTLS(*LClient, *LServeur);
  // One extraction must return exactly the text sent, so a partial or altered arrival fails.
  if (LServeur->ExtraireDonneesRecues() != VersOctets(CSalutationClient))
    throw Exception(TestCertificatServeur_RS_EchangesImpossibles);
  LServeur->ChiffrerDonnees(VersOctets(CSalutationServeur));
  EchangerDonneesTLS(*LClient, *LServeur);
  if (LClient->ExtraireDonneesRecues() != VersOctets(CSalutationServeur))
    throw Exception(TestCertificatServeur_RS_EchangesImpossibles);

  // The exchange between the two calls delivers the client's closing bytes before the server ends
  // its own side.
  LClient->Terminer();
  EchangerDonneesTLS(*LClient, *LServeur);
  LServeur->Terminer();
}

void TesterCertificatPourUrl(std::string_view AUrl, const IPtr<ICertificat>& ACertificat)
{
  TypeUrlDecomposee LUrl;
  if (!LUrl.TrySetUrlComplete(AUrl) || !LUrl.Https)
    throw Exception(TestCertificatServeur_RS_UrlHttps);
  // Only the host name goes on to the test; nothing is contacted at the address.
  TesterEchangesTLSLocaux(LUrl.NomServeur, ACertificat);
}
