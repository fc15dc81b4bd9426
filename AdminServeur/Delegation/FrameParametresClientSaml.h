#pragma once
// The settings form of one SAML 2 delegation of a managed server (TFrameParametresClientMetadata
// says how it checks the identity provider's metadata through the server). It edits the record of
// its SAML information provider and writes it back on validation; the users' identification
// dialog chooses the claim of the unique identifier among those the server read.
//
// Main thread only.

#include <vector>

#include "AdminServeur/Delegation/FrameParametresClientMetadata.h"

VN_RESOURCESTRING(FrameParametresClientSaml_RS_HintIdentification,
                  "Il est nécessaire de rapprocher les informations fournies par le serveur Saml (Claims ou revendications) des "
                  "informations connues dans la base de données (identifiant unique) pour pouvoir identifier l'utilisateur connecté.");
VN_RESOURCESTRING(FrameParametresClientSaml_RS_UrlServeur, "Url du serveur Saml");
VN_RESOURCESTRING(FrameParametresClientSaml_RS_UrlPublique_S, "URL de %0:s pour le serveur Saml :");
VN_RESOURCESTRING(FrameParametresClientSaml_RS_ErreurContact, "Impossible de contacter le serveur Saml");
VN_RESOURCESTRING(FrameParametresClientSaml_RS_LoginDirect_S, "Autoriser l'authentification par le %0:s, sans interroger le serveur Saml");
VN_RESOURCESTRING(FrameParametresClientSaml_RS_PasDeReponse, "Uniquement lorsque le serveur Saml ne répond pas");
VN_RESOURCESTRING(FrameParametresClientSaml_RS_TelechargerMetadata, "Téléchargez la configuration pour la communiquer au serveur Saml.");

class TFrameParametresClientSaml : public TFrameParametresClientMetadata
{
  VN_CLASSE(TFrameParametresClientSaml, TFrameParametresClientMetadata)
public:
  class TAbonne;
  // AFournisseur is kept as IFournisseurInformationSaml. Every creator passes AModeServeurHttp
  // false: the form has no other mode.
  TFrameParametresClientSaml(TComponent* AOwner, const IPtr<IInformationApplication>& AApplication, const IPtr<IInterface>& AMonsieurFiche,
                             const IPtr<IInterface>& AFournisseur, const IPtr<TObjInvocateurMultipleInterface>& AInvocateur,
                             bool AModeServeurHttp, const TypeIdentifiantsAideDelegation& AAide);
  void BeforeDestruction() override;

  void Initialiser(const std::string& ATitre, const IPtr<ICertificat>& ACertificat, const std::string& AUrlPublique) override;
  bool Executer() override;
  void btnParametresIdentificationClick(TObject* ASender) override;
  void EditUrlServeurSamlExit(TObject* ASender) { EditUrlServeurExit(ASender); }

  // The answers of the pending check.
  void SurErreurVerification(TypeStatutContactServeur AStatut);
  void SurReussiteVerification(const std::string& AUrlLogin, const std::vector<TypeClaim>& AClaims, TypeStatutContactServeur AStatut);

  // The working copy with the direct-login settings and the metadata address of the controls.
  TypeParametresSaml ValeursControles() const;
  const TypeParametresSaml& CopieTravail() const { return FParametres; }
  TVnEdit* EditUrlServeurSaml() const { return EditUrlServeur(); }

protected:
  IPtr<TAbonneVerificationMetadata> CreerAbonne(const TGUID& AIdAppel) override;
  void DemanderVerification(const TGUID& AIdAppel, const std::string& AUrl) override;
  std::string Metadata() override;
  std::string UrlServiceEnregistree() const override { return FParametres.UrlDeService; }

private:
  void Charger(const TypeParametresSaml& AParametres);

  IPtr<IFournisseurInformationSaml> FFournisseur;
  TypeParametresSaml FParametres;
};

// The SAML form provider; the family's class makes the form.
class TFournisseurFrameParametresDelegationSaml_ : public TFournisseurFrameParametresDelegationMetadata_
{
  VN_CLASSE(TFournisseurFrameParametresDelegationSaml_, TFournisseurFrameParametresDelegationMetadata_)
public:
  using TFournisseurFrameParametresDelegationMetadata_::TFournisseurFrameParametresDelegationMetadata_;
};

class TFournisseurFrameParametresDelegationSamlHlv : public TFournisseurFrameParametresDelegationSaml_
{
  VN_CLASSE(TFournisseurFrameParametresDelegationSamlHlv, TFournisseurFrameParametresDelegationSaml_)
public:
  using TFournisseurFrameParametresDelegationSaml_::TFournisseurFrameParametresDelegationSaml_;
  // Nil for a provider that is not a SAML one.
  TComponent* CreerFrame(const IPtr<IFournisseurInformationDelegation>& AFournisseur) override;
};
