/*
 * Supplies the CAS settings, certificate check, configuration models and identification dialog by
 * calling the services of the managed server. The base class loads the parameters and creates a
 * dialog without a frame; the derived class adds the calls to the model service and puts a frame
 * in that dialog. Failed model calls are not reported to the caller, who gets a neutral answer
 * instead: an empty structure, false or no effect.
 */
#include "AdminServeur/Delegation/ImplFournisseurInformationsCas.h"

#include "AdminServeur/Delegation/FichesAS_ConfigClientIdentification.h"
#include "CommunProduits/Securite/TestCertificatServeur.h"

void TFournisseurInformationsCas::GetParametres(TypeParametresCas& AParametres)
{
  (void)Charger(AParametres, [this](IServiceASGestionDelegationsAuthentifications* S, TypeParametresCas& P) {
    std::string LUrl;
    // On failure the lambda stops here, before the name, service address and identifier are filled
    // in.
    if (!S->RecupererParametresCas(GetIdParametres(), P.ParamAuthCas, P.PremierReconnaissance, LUrl))
      return false;
    P.Nom = GetNom();
    P.UrlDeService = LUrl;
    P.IdParametres = GetIdParametres();
    return true;
  });
}

void TFournisseurInformationsCas::VerifierCertificat(const IPtr<ICertificat>& ACertificat)
{
  TypeParametresCas P;
  // The parameters are loaded again for each check, so the certificate is tested against the
  // address just obtained and not one supplied by the caller.
  GetParametres(P);
  TesterCertificatPourUrl(P.UrlDeService, ACertificat);
}

void TFournisseurInformationsCasBV::GetInfosModeles(TypeInfosModelesConfiguration& AInfos)
{
  // The base version empties AInfos first. The local copy replaces it only when the call succeeds,
  // so a failure leaves the empty description.
  TFournisseurInformationsCas::GetInfosModeles(AInfos);
  TypeInfosModelesConfiguration LInfos;
  if (AppelerServiceDelegation<IServiceASModelesDelegations>(
        FServeur, [&](IServiceASModelesDelegations* S) { LInfos = S->GetTypeInfosModelesConfiguration(daCAS); }))
    AInfos = LInfos;
}

void TFournisseurInformationsCasBV::MettreAJourModeles(bool AAvecProgression)
{
  (void)AppelerServiceDelegation<IServiceASModelesDelegations>(
    FServeur, [&](IServiceASModelesDelegations* S) { S->MettreAJourModelesConfiguration(AAvecProgression); });
}

bool TFournisseurInformationsCasBV::EstUnModelePersonnalise(const TypeParametresCas& AParametres, uint32_t ANumeroModele)
{
  bool LPersonnalise = false;
  (void)AppelerServiceDelegation<IServiceASModelesDelegations>(
    FServeur, [&](IServiceASModelesDelegations* S) { LPersonnalise = S->EstUnModeleCasPersonnalise(AParametres, ANumeroModele); });
  return LPersonnalise;
}

TypeParametresCas TFournisseurInformationsCasBV::GetModele(uint32_t ANumeroModele)
{
  TypeParametresCas LModele;
  if (!AppelerServiceDelegation<IServiceASModelesDelegations>(
        FServeur, [&](IServiceASModelesDelegations* S) { LModele = S->GetModeleConfigurationCas(ANumeroModele); }))
    return {};
  return LModele;
}

TComponent* TFournisseurInformationsCas::CreerFicheIdentification(TWinControl* AProprietaire)
{
  return Creer<TFicheAS_ConfigClientCas>(AProprietaire, 0);
}

TComponent* TFournisseurInformationsCasBV::CreerFicheIdentification(TWinControl* AProprietaire)
{
  // The cast is unchecked and holds because the base method creates exactly this type; changing
  // the type there means changing it here.
  auto* LFiche = static_cast<TFicheAS_ConfigClientCas*>(TFournisseurInformationsCas::CreerFicheIdentification(AProprietaire));
  LFiche->SetFrame(Creer<TFrameASConfigClientCasBV>(LFiche));
  return LFiche;
}
