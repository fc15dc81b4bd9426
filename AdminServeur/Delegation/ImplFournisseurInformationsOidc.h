/*
 * Declares a two-level provider in which the base class already loads parameters, fetches a model
 * and updates the models. Only the description of the models is left empty at that level, and the
 * derived class overrides that single method.
 */
#pragma once
// The OpenID Connect provider; the family's class (TFournisseurInformationsOidcHlv) adds the
// models' description. Any certificate suits it: the provider's keys sign the tokens.

#include "AdminServeur/Delegation/FournisseurInformationsDelegation.h"

class TFournisseurInformationsOidc : public TFournisseurInformationsDe<IFournisseurInformationOidc, TypeParametresOidc>
{
  VN_CLASSE(TFournisseurInformationsOidc, TFournisseurInformationsDelegation, IFournisseurInformationOidc)
public:
  TFournisseurInformationsOidc(const TypeParametresASDelegation& AParametres, const IPtr<IDelegationAuthentificationAS>& ADescription,
                               const IPtr<IFournisseurFrameConfigurationDelegation>& AFournisseurFrame, TGestionServeurAdministre* AServeur)
      : TFournisseurInformationsDe(AParametres, ADescription, AFournisseurFrame, AServeur, daOidc)
  {}
  void GetParametres(TypeParametresOidc& AParametres) override;
  // Empties whatever the caller passed in. The derived class calls this version first and relies
  // on that reset when its own request fails.
  void GetInfosModeles(TypeInfosModelesConfiguration& AInfos) override { AInfos = {}; }
  TypeParametresOidc GetModele(uint32_t ANumeroModele) override;
  void MettreAJourModeles(bool AAvecProgression) override;
};

class TFournisseurInformationsOidcHlv : public TFournisseurInformationsOidc
{
  VN_CLASSE(TFournisseurInformationsOidcHlv, TFournisseurInformationsOidc)
public:
  using TFournisseurInformationsOidc::TFournisseurInformationsOidc;
  // Has effect through virtual dispatch, so callers holding the base type also get the server's
  // description.
  void GetInfosModeles(TypeInfosModelesConfiguration& AInfos) override;
};
