#pragma once
// The SAML and WS-Federation providers. The answer of a metadata check does not come back
// through them: the server notifies the screen that asked, with the same call identifier.

#include "AdminServeur/Delegation/FournisseurInformationsDelegation.h"

class TFournisseurInformationsSaml : public TFournisseurInformationsDe<IFournisseurInformationSaml, TypeParametresSaml>
{
  VN_CLASSE(TFournisseurInformationsSaml, TFournisseurInformationsDelegation, IFournisseurInformationSaml)
public:
  TFournisseurInformationsSaml(const TypeParametresASDelegation& AParametres, const IPtr<IDelegationAuthentificationAS>& ADescription,
                               const IPtr<IFournisseurFrameConfigurationDelegation>& AFournisseurFrame, TGestionServeurAdministre* AServeur)
      : TFournisseurInformationsDe(AParametres, ADescription, AFournisseurFrame, AServeur, daSAML)
  {}
  // A configuration that the server does not know yet gives no service address: the server
  // makes it.
  void GetParametres(TypeParametresSaml& AParametres) override;
  void VerifierCertificat(const IPtr<ICertificat>& ACertificat) override;
  // The form learns the login address from the metadata check.
  std::string GetUrlLogin() override { return {}; }
  std::string GetMetadata() override;
  void VerifierUrlMetadata(const TGUID& AIdAppel, const std::string& AUrl) override;
};

class TFournisseurInformationsWsFed : public TFournisseurInformationsDe<IFournisseurInformationWsFed, TypeParametresWsFed>
{
  VN_CLASSE(TFournisseurInformationsWsFed, TFournisseurInformationsDelegation, IFournisseurInformationWsFed)
public:
  TFournisseurInformationsWsFed(const TypeParametresASDelegation& AParametres, const IPtr<IDelegationAuthentificationAS>& ADescription,
                                const IPtr<IFournisseurFrameConfigurationDelegation>& AFournisseurFrame,
                                TGestionServeurAdministre* AServeur)
      : TFournisseurInformationsDe(AParametres, ADescription, AFournisseurFrame, AServeur, daWsFed)
  {}
  // The forced entity id is the form's, never the server's reading.
  void GetParametres(TypeParametresWsFed& AParametres) override;
  void VerifierCertificat(const IPtr<ICertificat>& ACertificat) override;
  std::string GetMetadata() override;
  void VerifierUrlMetadata(const TGUID& AIdAppel, const std::string& AUrl) override;
};
