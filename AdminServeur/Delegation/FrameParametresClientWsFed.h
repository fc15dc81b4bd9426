#pragma once
// The settings form of one WS-Federation delegation of a managed server: as the SAML form (see
// TFrameParametresClientMetadata), on the WS-Federation record, with the box that forces a
// dedicated entity identifier when the server can manage one. The users' identification dialog
// edits the claims of the unique identifier and of the search by identity, and the group values
// of each user profile it is given.
//
// Main thread only.

#include <vector>

#include "AdminServeur/Delegation/FrameParametresClientMetadata.h"

VN_RESOURCESTRING(FrameParametresClientWsFed_RS_HintIdentification,
                  "Il est nécessaire de rapprocher les informations fournies par le serveur Ws-Federation (Claims ou revendications) "
                  "des informations connues dans la base de données (identifiant unique, nom, ...) pour pouvoir identifier "
                  "l'utilisateur connecté.");
VN_RESOURCESTRING(FrameParametresClientWsFed_RS_UrlServeur, "Url du serveur Ws-Federation");
VN_RESOURCESTRING(FrameParametresClientWsFed_RS_UrlPublique_S, "URL de %0:s pour le serveur Ws-Federation :");
VN_RESOURCESTRING(FrameParametresClientWsFed_RS_ErreurContact, "Impossible de contacter le serveur Ws-Federation");
VN_RESOURCESTRING(FrameParametresClientWsFed_RS_LoginDirect_S,
                  "Autoriser l'authentification par le %0:s, sans interroger le serveur Ws-Federation");
VN_RESOURCESTRING(FrameParametresClientWsFed_RS_PasDeReponse, "Uniquement lorsque le serveur Ws-Federation ne répond pas");
VN_RESOURCESTRING(FrameParametresClientWsFed_RS_TelechargerMetadata,
                  "Téléchargez la configuration pour la communiquer au serveur Ws-Federation.");
VN_RESOURCESTRING(FrameParametresClientWsFed_RS_EntityIdForce,
                  "Forcer l'utilisation d'un identifiant unique dédié pour les échanges avec le fournisseur d'identité.");

class TFrameParametresClientWsFed : public TFrameParametresClientMetadata
{
  VN_CLASSE(TFrameParametresClientWsFed, TFrameParametresClientMetadata)
public:
  class TAbonne;
  // AFournisseur is kept as IFournisseurInformationWsFed; the profiles and their labels, of the
  // same length, make the group rows of the identification dialog. AModeServeurHttp is false at
  // every creation.
  TFrameParametresClientWsFed(TComponent* AOwner, const IPtr<IInformationApplication>& AApplication, const IPtr<IInterface>& AMonsieurFiche,
                              const IPtr<IInterface>& AFournisseur, const IPtr<TObjInvocateurMultipleInterface>& AInvocateur,
                              std::vector<TypeProfilUtilisateur> AProfils, std::vector<std::string> ALibellesProfils, bool AModeServeurHttp,
                              const TypeIdentifiantsAideDelegation& AAide);
  void BeforeDestruction() override;

  void Initialiser(const std::string& ATitre, const IPtr<ICertificat>& ACertificat, const std::string& AUrlPublique) override;
  bool Executer() override;
  void btnParametresIdentificationClick(TObject* ASender) override;
  void EditUrlServeurWsFedExit(TObject* ASender) { EditUrlServeurExit(ASender); }

  void SurErreurVerification(TypeStatutContactServeur AStatut);
  void SurReussiteVerification(const TypeParamAuthWsFed& AParam, TypeStatutContactServeur AStatut);

  // The working copy with the values of the controls.
  TypeParametresWsFed ValeursControles() const;
  const TypeParametresWsFed& CopieTravail() const { return FParametres; }
  TVnEdit* EditUrlServeurWsFed() const { return EditUrlServeur(); }
  TVnSkinPanel* pnlEntityIdForce() const { return FpnlEntityIdForce; }
  TVnCheckBox* chkEntityIdForce() const { return FchkEntityIdForce; }

protected:
  void ConstruireFiche() override;
  IPtr<TAbonneVerificationMetadata> CreerAbonne(const TGUID& AIdAppel) override;
  void DemanderVerification(const TGUID& AIdAppel, const std::string& AUrl) override;
  std::string Metadata() override;
  std::string UrlServiceEnregistree() const override { return FParametres.UrlDeService; }
  TVnSkinPanel* PanneauSupplementaire() const override { return FpnlEntityIdForce; }

private:
  void Charger(const TypeParametresWsFed& AParametres);

  TypeParametresWsFed FParametres;
  std::vector<TypeProfilUtilisateur> FProfils;
  std::vector<std::string> FLibellesProfils;
  IPtr<IFournisseurInformationWsFed> FFournisseur;
  TVnCheckBox* FchkEntityIdForce = nullptr;
};

class TFournisseurFrameParametresDelegationWsFed_ : public TFournisseurFrameParametresDelegationMetadata_
{
  VN_CLASSE(TFournisseurFrameParametresDelegationWsFed_, TFournisseurFrameParametresDelegationMetadata_)
public:
  using TFournisseurFrameParametresDelegationMetadata_::TFournisseurFrameParametresDelegationMetadata_;
};

class TFournisseurFrameParametresDelegationWsFedHlv : public TFournisseurFrameParametresDelegationWsFed_
{
  VN_CLASSE(TFournisseurFrameParametresDelegationWsFedHlv, TFournisseurFrameParametresDelegationWsFed_)
public:
  using TFournisseurFrameParametresDelegationWsFed_::TFournisseurFrameParametresDelegationWsFed_;
  // Nil for a provider that is not a WS-Federation one.
  TComponent* CreerFrame(const IPtr<IFournisseurInformationDelegation>& AFournisseur) override;
};
