#pragma once
// The frames that map the claims of a SAML 2 or WS-Federation identity provider to what the
// managed server needs to find a user: the claim of the unique identifier (SAML), and for
// WS-Federation also the claims of a search by identity and the group values of each user
// profile. The claims are those the server read from the provider's metadata; the frames show
// a claim by its description, keep its URI as the edit's hint, and let the user choose another
// in the standard choice pop-up. They are hosted by the "Identification des utilisateurs" dialog.
//
//   auto* LFrame = Creer<TFrameASConfigClientSaml>(LDialogue);
//   LFrame->Charger(LParametres.Claims, LParametres.IdentifiantUnique);
//   if (LDialogue->ShowModal() == mrOk) LParametres.IdentifiantUnique = LFrame->Resultat();
//
// Main thread only.

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Delegation/TypesContratsDelegation.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnCheckBox;
class TVnEdit;
class TVnGroupBox;
class TVnLabel;

VN_RESOURCESTRING(FramesAS_ConfigClientClaims_RS_NePasLire, "Ne pas lire cet attribut");
VN_RESOURCESTRING(FramesAS_ConfigClientClaims_RS_ChoixRevendication_S, "Choix de la revendication pour l'attribut : %0:s");
VN_RESOURCESTRING(FramesAS_ConfigClientClaims_RS_IdentifiantUnique, "Identifiant unique");
VN_RESOURCESTRING(FramesAS_ConfigClientClaims_RS_Nom, "Nom");
VN_RESOURCESTRING(FramesAS_ConfigClientClaims_RS_Prenom, "Prénom");
VN_RESOURCESTRING(FramesAS_ConfigClientClaims_RS_DateDeNaissance, "Date de naissance");
VN_RESOURCESTRING(FramesAS_ConfigClientClaims_RS_CodePostal, "Code postal");
VN_RESOURCESTRING(FramesAS_ConfigClientClaims_RS_Groupe, "Groupe utilisateur");
VN_RESOURCESTRING(FramesAS_ConfigClientClaims_RS_RechercheParIdentite, "Recherche par identité");
VN_RESOURCESTRING(FramesAS_ConfigClientClaims_RS_PersonnalisationGroupes_S, "Personnalisation des valeurs de l'attribut %s");
VN_RESOURCESTRING(FramesAS_ConfigClientClaims_RS_LibelleProfil_S, "%s :");

// The smallest width of a claim edit or of a group-value edit.
inline constexpr int LargeurMinimaleEditClaim = 100;

// The claims of one load and the two parallel arrays the choice is made from: element 0 is "not
// read" (empty URI), element i + 1 is claim i.
class TClaimsDelegation
{
public:
  struct TClaim
  {
    std::string FUri;
    std::string FDescription;
  };
  void Charger(const std::vector<TypeClaim>& AClaims);
  const std::vector<TClaim>& Claims() const { return FClaims; }
  const std::vector<std::string>& Uris() const { return FUris; }
  const std::vector<std::string>& Descriptions() const { return FDescriptions; }

  // The edit shows the claim (its description, its URI as the hint shown), or "not read".
  static void Afficher(TVnEdit* AEdit, const TClaim* AClaim);
  // The first claim whose URI is AUri exactly; nil when none.
  const TClaim* Trouver(const std::string& AUri) const;
  // The choice pop-up for the edit's row: "not read" offered only when AAvecNePasLire. Nothing
  // changes when it is cancelled; true when a claim was chosen.
  bool Choisir(TVnEdit* AEdit, const std::string& ALibelle, bool AAvecNePasLire) const;

private:
  std::vector<TClaim> FClaims;
  std::vector<std::string> FUris;
  std::vector<std::string> FDescriptions;
};

class TFrameASConfigClientSaml : public TVnSkinFrame
{
  VN_CLASSE(TFrameASConfigClientSaml, TVnSkinFrame)
public:
  using TVnSkinFrame::TVnSkinFrame;

  void Charger(const std::vector<TypeClaim>& AClaims, const std::string& AUriIdentifiantUnique);
  // The URI shown; empty when the attribute is not read.
  std::string Resultat() const;

  void BtnParcourirClick(TObject* ASender);

  TVnLabel* lblIdentifiantUnique() const { return FlblIdentifiantUnique; }
  TVnEdit* edtClaimIdentifiantUnique() const { return FedtClaimIdentifiantUnique; }
  TVnButton* BtnParcourirIdentifiant() const { return FBtnParcourirIdentifiant; }
  const TClaimsDelegation& Claims() const { return FClaims; }

protected:
  void ConstruireFrame() override;

private:
  std::string FUriIdentifiantUnique;
  TClaimsDelegation FClaims;
  TVnLabel* FlblIdentifiantUnique = nullptr;
  TVnEdit* FedtClaimIdentifiantUnique = nullptr;
  TVnButton* FBtnParcourirIdentifiant = nullptr;
};

class TFrameASConfigClientWsFed : public TVnSkinFrame
{
  VN_CLASSE(TFrameASConfigClientWsFed, TVnSkinFrame)
public:
  // One group row per profile, in order, captioned with its label.
  TFrameASConfigClientWsFed(TComponent* AOwner, std::vector<TypeProfilUtilisateur> AProfils, std::vector<std::string> ALibelles);

  void Charger(const TypeParametresWsFed& AParametres);
  TypeParametresWsFed Resultat() const;

  void BtnParcourirClick(TObject* ASender);
  void chkRechercheParIdentiteClick(TObject* ASender);

  TVnCheckBox* chkRechercheParIdentite() const { return FchkRechercheParIdentite; }
  TVnGroupBox* grpGroupes() const { return FgrpGroupes; }
  TVnLabel* Libelle(TypeAttributUtilisateurWsFed A) const { return FLibelles[A]; }
  TVnEdit* Edit(TypeAttributUtilisateurWsFed A) const { return FEdits[A]; }
  TVnButton* Bouton(TypeAttributUtilisateurWsFed A) const { return FBoutons[A]; }
  const std::vector<TVnLabel*>& LibellesGroupes() const { return FLibellesGroupes; }
  const std::vector<TVnEdit*>& EditsGroupes() const { return FEditsGroupes; }

protected:
  void ConstruireFrame() override;

private:
  void ActiverSelonRecherche();
  void Disposer();
  int D(int AValeur);

  std::vector<TypeProfilUtilisateur> FProfils;
  std::vector<std::string> FLibellesProfils;
  TypeParametresWsFed FParametres;
  TClaimsDelegation FClaims;
  std::array<TVnLabel*, NombreAttributsUtilisateurWsFed> FLibelles{};
  std::array<TVnEdit*, NombreAttributsUtilisateurWsFed> FEdits{};
  std::array<TVnButton*, NombreAttributsUtilisateurWsFed> FBoutons{};
  std::vector<TVnLabel*> FLibellesGroupes;
  std::vector<TVnEdit*> FEditsGroupes;
  TVnCheckBox* FchkRechercheParIdentite = nullptr;
  TVnGroupBox* FgrpGroupes = nullptr;
};
