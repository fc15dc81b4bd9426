/*
 * Fetches the OpenID Connect parameters and models from the services of the managed server. Each
 * method wraps one service call in a lambda, and a failed model request yields an empty structure
 * instead of an error. The derived class differs only in asking the server to describe the models.
 */
#include "AdminServeur/Delegation/ImplFournisseurInformationsOidc.h"

void TFournisseurInformationsOidc::GetParametres(TypeParametresOidc& AParametres)
{
  (void)Charger(AParametres, [this](IServiceASGestionDelegationsAuthentifications* S, TypeParametresOidc& P) {
    return S->RecupererParametresOidc(GetIdParametres(), P);
  });
}

TypeParametresOidc TFournisseurInformationsOidc::GetModele(uint32_t ANumeroModele)
{
  TypeParametresOidc LModele;
  if (!AppelerServiceDelegation<IServiceASModelesDelegations>(
        FServeur, [&](IServiceASModelesDelegations* S) { LModele = S->GetModeleConfigurationOidc(ANumeroModele); }))
    return {};
  return LModele;
}

void TFournisseurInformationsOidc::MettreAJourModeles(bool AAvecProgression)
{
  (void)AppelerServiceDelegation<IServiceASModelesDelegations>(
    FServeur, [&](IServiceASModelesDelegations* S) { S->MettreAJourModelesConfiguration(AAvecProgression); });
}

void TFournisseurInformationsOidcHlv::GetInfosModeles(TypeInfosModelesConfiguration& AInfos)
{
  // Clears AInfos through the base class, so a failed call leaves an empty description and not the
  // caller's earlier content.
  TFournisseurInformationsOidc::GetInfosModeles(AInfos);
  TypeInfosModelesConfiguration LInfos;
  if (AppelerServiceDelegation<IServiceASModelesDelegations>(
        FServeur, [&](IServiceASModelesDelegations* S) { LInfos = S->GetTypeInfosModelesConfiguration(daOidc); }))
    AInfos = LInfos;
}
