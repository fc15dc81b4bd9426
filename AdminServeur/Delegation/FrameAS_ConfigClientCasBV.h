#pragma once
// How the product's server matches the answer of a CAS server to one of its users: the login
// taken from the CAS subject or from a named attribute, the recognition at the first connection
// (by identity, by the product's identifier, refused; double authentication is not allowed
// here), the attributes that carry the identity and the profile, and the profile values that
// stand for each user profile. Hosted by the CAS "Identification des utilisateurs" dialog, which
// only sees IGestionFrameConfigClientCas.
//
//   IPtr<IGestionFrameConfigClientCas> LGestion(LFrame);
//   LGestion->AfficherParametres(LParametres);
//   std::string LMessage;
//   if (LGestion->Valider(LMessage)) LGestion->LireParametres(LParametres);
//
// Main thread only.

#include <array>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Delegation/TypesContratsDelegation.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnComboBox;
class TVnEdit;
class TVnGroupBox;
class TVnLabel;
class TVnRadioButton;
class TVnSkinPanel;

VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_GroupeLogin_S, "Définition de l'identifiant commun à CAS et %s");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_Subject, "Utiliser l'identifiant utilisateur CAS (Subject)");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_AttributLogin, "Utiliser l'attribut CAS :");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_PremiereConnexion_S, "Reconnaissance de l'utilisateur dans %s à la première connexion");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_ParIdentite, "Avec l'identité de l'utilisateur");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_ParIdProduit, "Avec l'identifiant BREVANE de l'utilisateur");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_DoubleAuth, "Par double authentification");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_RefuserAcces_S, "Avec l'identifiant CAS déjà renseigné dans %s");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_AttributsUtilises, "Attributs CAS utilisés");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_Nom, "Nom :");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_Prenom, "Prénom :");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_DateNaissance, "Date de naissance :");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_CodePostal, "Code Postal :");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_Profil, "Profil d'utilisateur :");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_Filtres_S, "Personnalisation des valeurs de l'attribut CAS \"%s\"");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_LibelleProfil_S, "%s :");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_AttributIdProduit, "Attribut CAS contenant l'identifiant BREVANE :");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_InfoAccesRefuse,
                  "Ce choix nécessite que les identifiants CAS soient déjà renseignés dans BREVANE.");
VN_RESOURCESTRING(FrameAS_ConfigClientCasBV_RS_DoubleAuthInterdite,
                  "Le mode de première connexion \"par double authentification\" est interdit.");

// What the CAS identification dialog asks of its frame.
struct IGestionFrameConfigClientCas : IInterface
{
  VN_IID(IGestionFrameConfigClientCas, "{3B8E5D21-6A4F-4C9E-8D17-2F5A9C0B7E64}");
  // ABase with the frame's values.
  virtual void LireParametres(TypeParametresCas& AParametres, const TypeParametresCas& ABase) = 0;
  virtual void AfficherParametres(const TypeParametresCas& AParametres) = 0;
  virtual void ActualiserSelonParametres(const TypeParametresCas& AParametres) = 0;
  // False with the message to show when the choices cannot be kept.
  virtual bool Valider(std::string& AMessage) = 0;
};

// The profiles the frame edits, in the order of their rows.
inline constexpr std::array<TypeProfilUtilisateur, 6> ProfilsFrameConfigClientCas = {
  puProfesseurs, puEleves, puParents, puMaitresDeStage, puInspecteurs, puPersonnelsAdministratifs};

class TFrameASConfigClientCasBV : public TVnSkinFrame, public IGestionFrameConfigClientCas
{
  VN_CLASSE(TFrameASConfigClientCasBV, TVnSkinFrame, IGestionFrameConfigClientCas)
public:
  using TVnSkinFrame::TVnSkinFrame;

  void LireParametres(TypeParametresCas& AParametres, const TypeParametresCas& ABase) override;
  void AfficherParametres(const TypeParametresCas& AParametres) override;
  void ActualiserSelonParametres(const TypeParametresCas& AParametres) override;
  bool Valider(std::string& AMessage) override;

  void ComboPremiereConnexionChange(TObject* ASender);
  void rbNomAttributLoginClick(TObject* ASender);
  void edNomAttributCategoriesChange(TObject* ASender);

  TVnGroupBox* GroupBoxAttributLogin() const { return FGroupBoxAttributLogin; }
  TVnRadioButton* rbSubject() const { return FrbSubject; }
  TVnRadioButton* rbAttributLogin() const { return FrbAttributLogin; }
  TVnEdit* edNomAttributLogin() const { return FedNomAttributLogin; }
  TVnGroupBox* GroupBoxPremiereConnexion() const { return FGroupBoxPremiereConnexion; }
  TVnComboBox* ComboPremiereConnexion() const { return FComboPremiereConnexion; }
  TVnSkinPanel* PanelInfoAuth() const { return FPanelInfoAuth; }
  TVnSkinPanel* PanelIdProduit() const { return FPanelIdProduit; }
  TVnSkinPanel* PanelAccesRefuse() const { return FPanelAccesRefuse; }
  TVnGroupBox* GroupBoxFiltres() const { return FGroupBoxFiltres; }
  // The edit of an attribute name: auNom, auPrenom, auDateNaissance, auCodePostal, auCategories,
  // auIdProduit; nil for auLogin.
  TVnEdit* EditAttribut(TypeAttributUtilisateur A) const { return FEditsAttributs[A]; }
  const std::vector<TVnEdit*>& EditsProfils() const { return FEditsProfils; }
  const std::vector<TVnLabel*>& LibellesProfils() const { return FLibellesProfils; }

protected:
  void ConstruireFrame() override;

private:
  void ConstruireLogin(TWinControl* AParent, const std::string& AProduit);
  void ConstruireAttributs(TWinControl* AParent);
  void ConstruireFiltres(TWinControl* AParent);
  void Disposer();
  void ActualiserTitreFiltres();
  int D(int AValeur);

  TVnSkinPanel* FPanelParametres = nullptr;
  TVnGroupBox* FGroupBoxAttributLogin = nullptr;
  TVnRadioButton* FrbSubject = nullptr;
  TVnRadioButton* FrbAttributLogin = nullptr;
  TVnEdit* FedNomAttributLogin = nullptr;
  TVnGroupBox* FGroupBoxPremiereConnexion = nullptr;
  TVnComboBox* FComboPremiereConnexion = nullptr;
  TVnSkinPanel* FPanelInfoAuth = nullptr;
  TVnGroupBox* FGroupBoxAutresAttributs = nullptr;
  TVnGroupBox* FGroupBoxFiltres = nullptr;
  TVnSkinPanel* FPanelIdProduit = nullptr;
  TVnSkinPanel* FPanelAccesRefuse = nullptr;
  TVnLabel* FLabelInfoAccesRefuse = nullptr;
  std::array<TVnEdit*, NombreAttributsUtilisateur> FEditsAttributs{};
  std::array<TVnLabel*, NombreAttributsUtilisateur> FLibellesAttributs{};
  std::vector<TVnLabel*> FLibellesProfils;
  std::vector<TVnEdit*> FEditsProfils;
};
