#pragma once
// The certificate dialogs of the console, in the skin: the import wizard (a PEM, DER or PKCS#12
// file and its password, into a store the caller chose and the user cannot change), the
// read-only view of a certificate and the choice of a certificate of a store. The store logic
// is the security library's; these screens reach it through IDialoguesCertificats
// (TDialoguesCertificats, registered at start).
//
//   IPtr<IDialoguesCertificats> LDialogues = GetExtension<IDialoguesCertificats>();
//   LDialogues->AssistantImportCertificat(nullptr, "Import de certificats", OuvrirMagasinCertificats("MY", true), true);
//   IPtr<ICertificat> LChoix = LDialogues->SelectionnerCertificatDansMagasin(LMagasin, nullptr);   // nil on cancel
//
// The password typed is held obfuscated from the moment it is read, and the edit is emptied
// (undo included) after every attempt. Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnEdit;
class TVnLabel;
class TVnListBox;

VN_RESOURCESTRING(DialoguesCertificats_RS_Introduction,
                  "Choisissez le fichier à importer : des certificats (PEM ou DER) ou un fichier PKCS#12 (.pfx, .p12) protégé "
                  "par son mot de passe.");
VN_RESOURCESTRING(DialoguesCertificats_RS_Fichier, "Fichier");
VN_RESOURCESTRING(DialoguesCertificats_RS_MotDePasse, "Mot de passe (fichier PKCS#12 ou clé privée protégée)");
VN_RESOURCESTRING(DialoguesCertificats_RS_DestinationOrdinateur_S, "Les certificats seront placés dans le magasin « %s » de l'ordinateur.");
VN_RESOURCESTRING(DialoguesCertificats_RS_DestinationUtilisateur_S,
                  "Les certificats seront placés dans le magasin « %s » de l'utilisateur.");
VN_RESOURCESTRING(DialoguesCertificats_RS_Importer, "&Importer");
VN_RESOURCESTRING(DialoguesCertificats_RS_Parcourir, "Parcourir...");
VN_RESOURCESTRING(DialoguesCertificats_RS_ChoixFichier, "Fichier de certificats à importer");
VN_RESOURCESTRING(DialoguesCertificats_RS_Ouvrir, "Ouvrir");
VN_RESOURCESTRING(DialoguesCertificats_RS_FiltreFichiers,
                  "Certificats (*.pem, *.crt, *.cer, *.der, *.pfx, *.p12)|*.pem;*.crt;*.cer;*.der;*.pfx;*.p12|Tous les fichiers|*");
VN_RESOURCESTRING(DialoguesCertificats_RS_FichierIllisible_S, "Le fichier « %s » ne peut pas être lu.");
VN_RESOURCESTRING(DialoguesCertificats_RS_AucunCertificat_SS, "Le fichier « %s » ne contient aucun certificat lisible : %s");
VN_RESOURCESTRING(DialoguesCertificats_RS_MotDePasseIncorrect_S, "Le mot de passe ne permet pas d'ouvrir le fichier « %s ».");
VN_RESOURCESTRING(DialoguesCertificats_RS_EchecImport_S, "L'import a échoué, aucun certificat n'a été importé : %s");

VN_RESOURCESTRING(DialoguesCertificats_RS_TitreVue, "Certificat");
VN_RESOURCESTRING(DialoguesCertificats_RS_Sujet, "Délivré à");
VN_RESOURCESTRING(DialoguesCertificats_RS_Emetteur, "Délivré par");
VN_RESOURCESTRING(DialoguesCertificats_RS_NomConvivial, "Nom convivial");
VN_RESOURCESTRING(DialoguesCertificats_RS_DebutValidite, "Valide à partir du");
VN_RESOURCESTRING(DialoguesCertificats_RS_FinValidite, "Valide jusqu'au");
VN_RESOURCESTRING(DialoguesCertificats_RS_NumeroSerie, "Numéro de série");
VN_RESOURCESTRING(DialoguesCertificats_RS_EmpreinteSha1, "Empreinte SHA-1");
VN_RESOURCESTRING(DialoguesCertificats_RS_EmpreinteSha256, "Empreinte SHA-256");
VN_RESOURCESTRING(DialoguesCertificats_RS_UsagesCle, "Utilisation de la clé");
VN_RESOURCESTRING(DialoguesCertificats_RS_UsagesEtendus, "Utilisation avancée");
VN_RESOURCESTRING(DialoguesCertificats_RS_NomsDns, "Noms DNS");
VN_RESOURCESTRING(DialoguesCertificats_RS_ClePrivee, "Clé privée");
VN_RESOURCESTRING(DialoguesCertificats_RS_Oui, "Oui");
VN_RESOURCESTRING(DialoguesCertificats_RS_Non, "Non");
VN_RESOURCESTRING(DialoguesCertificats_RS_NonPrecise, "(non précisée)");
VN_RESOURCESTRING(DialoguesCertificats_RS_DateUtc_DDDDDD, "%.2d/%.2d/%.4d %.2d:%.2d:%.2d (UTC)");

VN_RESOURCESTRING(DialoguesCertificats_RS_TitreSelection, "Sélection d'un certificat");
VN_RESOURCESTRING(DialoguesCertificats_RS_IntroductionSelection, "Sélectionnez un certificat :");
VN_RESOURCESTRING(DialoguesCertificats_RS_MagasinVide, "Ce magasin ne contient aucun certificat.");
VN_RESOURCESTRING(DialoguesCertificats_RS_AfficherCertificat, "&Afficher le certificat");
VN_RESOURCESTRING(DialoguesCertificats_RS_ElementSelection_SSS, "%s — délivré par %s — expire le %s");

// Imports every certificate of the file into ADestination, or none: the file is read and
// checked whole before the store is touched, and a store failure part way takes back what was
// added (a certificate it replaced is put back). False with the French message in AMessage
// otherwise.
[[nodiscard]] bool TryImporterFichierCertificatsEntier(const std::string& AFichier, const TypeMotDePasseOffusque& AMotDePasse,
                                                       const IPtr<IMagasinCertificats>& ADestination,
                                                       std::vector<IPtr<ICertificat>>& AImportes, std::string& AMessage);

// What the certificate view shows, line by line: the caption, then the value.
std::vector<std::pair<std::string, std::string>> LignesVueCertificat(ICertificat& ACertificat);
// The line of a certificate in the selection list.
std::string ElementSelectionCertificat(ICertificat& ACertificat);

class TFicheAssistantImportCertificat : public TVnSkinForm
{
  VN_CLASSE(TFicheAssistantImportCertificat, TVnSkinForm)
public:
  TFicheAssistantImportCertificat(TComponent* AOwner, const std::string& ATitre, const IPtr<IMagasinCertificats>& ADestination,
                                  const std::string& ANomMagasin, bool AOrdinateur);

  // One attempt with the file and the password typed; the password edit is emptied whatever
  // comes. On failure the message shows in the dialog, which stays open.
  bool Importer();
  const std::vector<IPtr<ICertificat>>& Importes() const { return FImportes; }

  TVnLabel* LabelIntroduction() const { return FLabelIntroduction; }
  TVnEdit* EditFichier() const { return FEditFichier; }
  TVnEdit* EditMotDePasse() const { return FEditMotDePasse; }
  TVnLabel* LabelDestination() const { return FLabelDestination; }
  TVnLabel* LabelErreur() const { return FLabelErreur; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }
  TVnButton* BtnImporter() const { return FBtnImporter; }
  TVnButton* BtnParcourir() const { return FBtnParcourir; }
  // The file chooser, in the folder of the file typed; its choice replaces the path.
  void BtnParcourirClick(TObject*);

protected:
  void ConstruireFiche() override;

private:
  void EditFichierChange(TObject*);
  void BtnImporterClick(TObject*);

  std::string FTitre;
  IPtr<IMagasinCertificats> FDestination;
  std::string FNomMagasin;
  bool FOrdinateur;
  std::vector<IPtr<ICertificat>> FImportes;
  // All owned by the form.
  TVnLabel* FLabelIntroduction = nullptr;
  TVnEdit* FEditFichier = nullptr;
  TVnEdit* FEditMotDePasse = nullptr;
  TVnLabel* FLabelDestination = nullptr;
  TVnLabel* FLabelErreur = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
  TVnButton* FBtnImporter = nullptr;
  TVnButton* FBtnParcourir = nullptr;
};

class TFicheVueCertificat : public TVnSkinForm
{
  VN_CLASSE(TFicheVueCertificat, TVnSkinForm)
public:
  TFicheVueCertificat(TComponent* AOwner, const IPtr<ICertificat>& ACertificat);

  // The caption and value labels, in LignesVueCertificat's order.
  const std::vector<std::pair<TVnLabel*, TVnLabel*>>& Lignes() const { return FLignes; }
  TVnButton* BtnFermer() const { return FBtnFermer; }

protected:
  void ConstruireFiche() override;

private:
  IPtr<ICertificat> FCertificat;
  std::vector<std::pair<TVnLabel*, TVnLabel*>> FLignes;
  TVnButton* FBtnFermer = nullptr;
};

class TFicheSelectionCertificat : public TVnSkinForm
{
  VN_CLASSE(TFicheSelectionCertificat, TVnSkinForm)
public:
  TFicheSelectionCertificat(TComponent* AOwner, const IPtr<IMagasinCertificats>& AMagasin);

  // The certificate under the selection; nil when there is none.
  IPtr<ICertificat> Selection() const;

  TVnLabel* LabelIntroduction() const { return FLabelIntroduction; }
  TVnListBox* Liste() const { return FListe; }
  TVnButton* BtnAfficher() const { return FBtnAfficher; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }
  TVnButton* BtnValider() const { return FBtnValider; }

protected:
  void ConstruireFiche() override;

private:
  void ListeDblClick(TObject*);
  void BtnAfficherClick(TObject*);

  std::vector<IPtr<ICertificat>> FCertificats;
  TVnLabel* FLabelIntroduction = nullptr;
  TVnListBox* FListe = nullptr;
  TVnButton* FBtnAfficher = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
  TVnButton* FBtnValider = nullptr;
};

// The dialogs behind the security library's interface: one modal form per call, freed in every
// case. The parent window is not used: the forms centre on the main form.
class TDialoguesCertificats : public TObjetInterfacable, public IDialoguesCertificats
{
  VN_CLASSE(TDialoguesCertificats, TObjetInterfacable, IDialoguesCertificats)
public:
  void AssistantImportCertificat(void* AParent, std::string_view ATitre, const IPtr<IMagasinCertificats>& ADestination,
                                 bool AOrdinateur) override;
  void AfficherCertificat(const IPtr<ICertificat>& ACertificat, void* AParent) override;
  IPtr<ICertificat> SelectionnerCertificatDansMagasin(const IPtr<IMagasinCertificats>& AMagasin, void* AParent) override;
};

// Start-up registration of the dialogs under their interface, and its removal.
void InscrireDialoguesCertificats();
void RetirerDialoguesCertificats();
