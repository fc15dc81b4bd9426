#pragma once
// The CAS provider; the product's class (TFournisseurInformationsCasBV) adds the workspace models.

#include "AdminServeur/Delegation/FournisseurInformationsDelegation.h"

class TFournisseurInformationsCas : public TFournisseurInformationsDe<IFournisseurInformationCas, TypeParametresCas>
{
  VN_CLASSE(TFournisseurInformationsCas, TFournisseurInformationsDelegation, IFournisseurInformationCas)
public:
  TFournisseurInformationsCas(const TypeParametresASDelegation& AParametres, const IPtr<IDelegationAuthentificationAS>& ADescription,
                              const IPtr<IFournisseurFrameConfigurationDelegation>& AFournisseurFrame, TGestionServeurAdministre* AServeur)
      : TFournisseurInformationsDe(AParametres, ADescription, AFournisseurFrame, AServeur, daCAS)
  {}
  void GetParametres(TypeParametresCas& AParametres) override;
  // Raises when the service address is not HTTPS or the certificate cannot secure it.
  void VerifierCertificat(const IPtr<ICertificat>& ACertificat) override;
  void GetInfosModeles(TypeInfosModelesConfiguration& AInfos) override { AInfos = {}; }
  // A TFicheAS_ConfigClientCas without frame, not shown, owned by the caller.
  TComponent* CreerFicheIdentification(TWinControl* AProprietaire) override;
  void MettreAJourModeles(bool) override {}
  bool EstUnModelePersonnalise(const TypeParametresCas&, uint32_t) override { return false; }
  TypeParametresCas GetModele(uint32_t) override { return {}; }
};

class TFournisseurInformationsCasBV : public TFournisseurInformationsCas
{
  VN_CLASSE(TFournisseurInformationsCasBV, TFournisseurInformationsCas)
public:
  using TFournisseurInformationsCas::TFournisseurInformationsCas;
  // With the product's user-matching frame in it.
  TComponent* CreerFicheIdentification(TWinControl* AProprietaire) override;
  void GetInfosModeles(TypeInfosModelesConfiguration& AInfos) override;
  void MettreAJourModeles(bool AAvecProgression) override;
  bool EstUnModelePersonnalise(const TypeParametresCas& AParametres, uint32_t ANumeroModele) override;
  TypeParametresCas GetModele(uint32_t ANumeroModele) override;
};
