/*
 * Connects the SAML and WS-Federation providers to the services of the managed server. Both read
 * their metadata through one shared helper and check a certificate by first loading the
 * parameters, then testing it against the service address found there. The check of a metadata URL
 * goes to the integration service of the protocol concerned.
 */
#include "AdminServeur/Delegation/ImplFournisseurInformationsSaml.h"

#include "CommunProduits/Securite/TestCertificatServeur.h"

namespace
{
std::string MetadataDuServeur(TGestionServeurAdministre* AServeur)
{
  std::string LMetadata;
  if (!AppelerServiceDelegation<IServiceASGestionDelegationsAuthentifications>(
        AServeur, [&](IServiceASGestionDelegationsAuthentifications* S) { LMetadata = S->GetFederationMetadata(); }))
    return {};
  return LMetadata;
}
}  // namespace

void TFournisseurInformationsSaml::GetParametres(TypeParametresSaml& AParametres)
{
  if (!Charger(AParametres, [this](IServiceASGestionDelegationsAuthentifications* S, TypeParametresSaml& P) {
        return S->RecupererParametresSaml(GetIdParametres(), P);
      }))
    AParametres.UrlDeService.clear();
}

void TFournisseurInformationsSaml::VerifierCertificat(const IPtr<ICertificat>& ACertificat)
{
  TypeParametresSaml P;
  GetParametres(P);
  TesterCertificatPourUrl(P.UrlDeService, ACertificat);
}

std::string TFournisseurInformationsSaml::GetMetadata() { return MetadataDuServeur(FServeur); }

void TFournisseurInformationsSaml::VerifierUrlMetadata(const TGUID& AIdAppel, const std::string& AUrl)
{
  (void)AppelerServiceDelegation<IServiceASIntegrationSaml>(
    FServeur, [&](IServiceASIntegrationSaml* S) { S->VerifierUrlMetadata(AIdAppel, GetIdParametres(), GetNom(), AUrl); });
}

void TFournisseurInformationsWsFed::GetParametres(TypeParametresWsFed& AParametres)
{
  (void)Charger(AParametres, [this](IServiceASGestionDelegationsAuthentifications* S, TypeParametresWsFed& P) {
    std::string LUrl;
    // Starts as unknown so that the status has a defined value before the service call receives
    // it.
    TypeStatutContactServeur LStatut = scs_Inconnu;
    if (!S->RecupererParametresWsFed(GetIdParametres(), P.ParamAuthWsFed, LUrl, LStatut))
      return false;
    // Reached only when the call succeeded. The service fills just the authentication part, the
    // address and the status, so the identifier and name come from this provider.
    P.IdParametres = GetIdParametres();
    P.Nom = GetNom();
    P.UrlDeService = LUrl;
    P.ServeurContacte = LStatut;
    return true;
  });
}

void TFournisseurInformationsWsFed::VerifierCertificat(const IPtr<ICertificat>& ACertificat)
{
  TypeParametresWsFed P;
  GetParametres(P);
  TesterCertificatPourUrl(P.UrlDeService, ACertificat);
}

std::string TFournisseurInformationsWsFed::GetMetadata() { return MetadataDuServeur(FServeur); }

void TFournisseurInformationsWsFed::VerifierUrlMetadata(const TGUID& AIdAppel, const std::string& AUrl)
{
  (void)AppelerServiceDelegation<IServiceASIntegrationWsFed>(
    FServeur, [&](IServiceASIntegrationWsFed* S) { S->VerifierUrlMetadata(AIdAppel, GetIdParametres(), GetNom(), AUrl); });
}
