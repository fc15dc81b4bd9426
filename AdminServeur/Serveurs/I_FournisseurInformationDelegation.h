#pragma once
// What the delegation page and the protocols' settings forms know of one delegation
// configuration of a managed server: its identity, its protocol's settings as the server keeps
// them, the server's models and metadata checks, and its settings form. The providers are made
// per protocol by an instanciator that the product supplies; the managed servers' classes only
// see these interfaces.
//
//   IPtr<IFournisseurInformationDelegation> LFournisseur = LInstanciateur->InstancierNouveau(LDescription);
//   IPtr<IFournisseurInformationCas> LCas;
//   if (Supports(LFournisseur, LCas)) { TypeParametresCas P; LCas->GetParametres(P); }

#include <cstdint>
#include <string>

#include "CommunProduits/Delegation/ContratsDelegationServeur.h"
#include "CommunProduits/Securite/Certificats.h"
#include "Plateforme/Vcl/Classes.h"

class TGestionServeurAdministre;
class TWinControl;

// The help sheets that a settings form offers, in this order.
VN_ENUMERATION(TypeContexteAide, CA_LoginDirect, CA_UrlServeurIdp, CA_UrlPublique, CA_TelechargerMetadata);

// Every settings form of a delegation. On validation the form writes the edited record back to
// its information provider.
struct IFrameASParametresDelegation : IInterface
{
  VN_IID(IFrameASParametresDelegation, "{B5F7F217-927A-4BC7-967F-4C75D9318598}");
  // The form no longer holds a service certificate.
  virtual bool CertificatAReinitialiser() = 0;
  virtual void Initialiser(const std::string& ATitre, const IPtr<ICertificat>& ACertificat, const std::string& AUrlPublique) = 0;
  // Shows the form modally; true when validated.
  virtual bool Executer() = 0;
};

struct IFournisseurInformationDelegation : IInterface
{
  VN_IID(IFournisseurInformationDelegation, "{41A318C6-3F33-44C5-ABB5-7BC0B54E56B9}");
  // The null identifier for a configuration not created yet.
  virtual TGUID GetIdParametres() = 0;
  virtual std::string GetNom() = 0;
  virtual void SetNom(const std::string& ANom) = 0;
  virtual TypeModesDeLogin GetModesDeLogin() = 0;
  virtual TypeOrdinauxEspaces GetEspaces() = 0;
  virtual TypeDelegationAuthentification GetProtocole() = 0;
  virtual bool EntityIdForcePossible() = 0;
  // Raises when the certificate does not suit the configuration's service address.
  virtual void VerifierCertificat(const IPtr<ICertificat>& ACertificat) = 0;
  // The settings form, not shown yet, owned by the caller (it implements
  // IFrameASParametresDelegation); nil without a form provider.
  virtual TComponent* CreerFrameConfiguration() = 0;
};

struct IFournisseurInformationCas : IFournisseurInformationDelegation
{
  VN_IID(IFournisseurInformationCas, "{10A75057-3D23-4F4A-9292-9EB288585590}");
  virtual void GetParametres(TypeParametresCas& AParametres) = 0;
  virtual void SetParametres(const TypeParametresCas& AParametres) = 0;
  virtual void GetInfosModeles(TypeInfosModelesConfiguration& AInfos) = 0;
  // The users' identification dialog, not shown, owned by the caller; nil until it exists.
  virtual TComponent* CreerFicheIdentification(TWinControl* AProprietaire) = 0;
  virtual void MettreAJourModeles(bool AAvecProgression) = 0;
  virtual bool EstUnModelePersonnalise(const TypeParametresCas& AParametres, uint32_t ANumeroModele) = 0;
  virtual TypeParametresCas GetModele(uint32_t ANumeroModele) = 0;
};

struct IFournisseurInformationOidc : IFournisseurInformationDelegation
{
  VN_IID(IFournisseurInformationOidc, "{226A2F2F-88C7-4B2E-8BE0-423045D9459C}");
  virtual void GetParametres(TypeParametresOidc& AParametres) = 0;
  virtual void SetParametres(const TypeParametresOidc& AParametres) = 0;
  virtual void GetInfosModeles(TypeInfosModelesConfiguration& AInfos) = 0;
  virtual TypeParametresOidc GetModele(uint32_t ANumeroModele) = 0;
  virtual void MettreAJourModeles(bool AAvecProgression) = 0;
};

struct IFournisseurInformationSaml : IFournisseurInformationDelegation
{
  VN_IID(IFournisseurInformationSaml, "{84E63125-0839-4B8E-A465-E1A6CE2CD3D6}");
  virtual void GetParametres(TypeParametresSaml& AParametres) = 0;
  virtual void SetParametres(const TypeParametresSaml& AParametres) = 0;
  virtual std::string GetUrlLogin() = 0;
  virtual std::string GetMetadata() = 0;
  // The answer comes back as a notification carrying AIdAppel.
  virtual void VerifierUrlMetadata(const TGUID& AIdAppel, const std::string& AUrl) = 0;
};

struct IFournisseurInformationWsFed : IFournisseurInformationDelegation
{
  VN_IID(IFournisseurInformationWsFed, "{CDD556B7-8F2B-493D-877D-E4C94510EA5D}");
  virtual void GetParametres(TypeParametresWsFed& AParametres) = 0;
  virtual void SetParametres(const TypeParametresWsFed& AParametres) = 0;
  virtual std::string GetMetadata() = 0;
  virtual void VerifierUrlMetadata(const TGUID& AIdAppel, const std::string& AUrl) = 0;
};

struct IInstanciateurFournisseurInformationDelegation : IInterface
{
  VN_IID(IInstanciateurFournisseurInformationDelegation, "{0E0D3419-C67B-413D-8483-3C580B0BECF1}");
  virtual IPtr<IFournisseurInformationDelegation> Instancier(const IPtr<IDelegationAuthentificationAS>& ADescription,
                                                             const TypeParametresASDelegation& AParametres) = 0;
  // A provider for a configuration not created yet; nil without a description.
  virtual IPtr<IFournisseurInformationDelegation> InstancierNouveau(const IPtr<IDelegationAuthentificationAS>& ADescription) = 0;
};

struct IFournisseurFrameConfigurationDelegation : IInterface
{
  VN_IID(IFournisseurFrameConfigurationDelegation, "{45B7B186-EA5E-48DD-A5CC-6FE631CBA6F8}");
  // The settings form of the provider's configuration, not shown yet, owned by the caller.
  virtual TComponent* CreerFrame(const IPtr<IFournisseurInformationDelegation>& AFournisseur) = 0;
};

// Makes the instanciator of a protocol, with its form provider, for one managed server; nil for a
// protocol that the product does not list. The console registers it in the extension registry,
// so that the managed servers never depend on the providers.
struct IFabriqueInstanciateursDelegation : IInterface
{
  VN_IID(IFabriqueInstanciateursDelegation, "{7C2E4A19-5B3D-4F60-9E18-A4D2C6B7E093}");
  virtual IPtr<IInstanciateurFournisseurInformationDelegation> CreerInstanciateur(TypeDelegationAuthentification AProtocole,
                                                                                  TGestionServeurAdministre* AServeur,
                                                                                  const IPtr<IInterface>& AMonsieurFiche) = 0;
};
