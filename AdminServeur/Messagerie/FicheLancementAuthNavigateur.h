#pragma once
// The dialog shown while an OAuth sign-in is under way: where to sign in (this machine's browser,
// or another device through the QR code, the address and the code), and meanwhile a poll of the
// relay or of the token end point each interval until its answer says that the sign-in is over,
// which closes the dialog with OK. The caller reads that last answer from it.
//
//   TypeFinAuthNavigateur LFin = AfficherFicheLancementAuthNavigateur(LFiche, LDemande);
//
// One poll runs at a time; closing the dialog interrupts it. A poll that fails shows its error in
// the dialog's red line and the next tick tries again, so that the administrator sees an
// unreachable relay and may cancel. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Messagerie/RecuperateurJetonOAuth2ClientGraphique.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TPaintBox;
class TTimer;
class TVnButton;
class TVnEdit;
class TVnFlatBoutonImage;
class TVnGaugeInfinie;
class TVnHTMLViewer;
class TVnLabel;
class TVnPanelTitre;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheLancementAuthNavigateur_RS_Caption, "Demande d'autorisation");
VN_RESOURCESTRING(FicheLancementAuthNavigateur_RS_Navigateur, "Faire la demande depuis mon navigateur");
VN_RESOURCESTRING(FicheLancementAuthNavigateur_RS_Annuler, "Annuler ma demande");
VN_RESOURCESTRING(FicheLancementAuthNavigateur_RS_DepuisCePoste, "Authentification depuis ce poste");
VN_RESOURCESTRING(FicheLancementAuthNavigateur_RS_DepuisAutrePeripherique, "Authentification depuis un autre appareil");
VN_RESOURCESTRING(FicheLancementAuthNavigateur_RS_QRCode, "... en flashant le code ci-dessous ...");
VN_RESOURCESTRING(FicheLancementAuthNavigateur_RS_Adresse, "... en recopiant l'adresse ci-dessous ...");
VN_RESOURCESTRING(FicheLancementAuthNavigateur_RS_Code, "Il peut vous être demandé de saisir ou de confirmer ce code :");
VN_RESOURCESTRING(FicheLancementAuthNavigateur_RS_Patience, "En attente de l'authentification");
VN_RESOURCESTRING(FicheLancementAuthNavigateur_RS_Copier, "Copier dans le presse-paprier");
VN_RESOURCESTRING(FicheLancementAuthNavigateur_RS_ErreurNavigateur, "Impossible de lancer votre navigateur par défaut");
VN_RESOURCESTRING(FicheLancementAuthNavigateur_RS_ErreurInterrogation_S,
                  "La vérification de l'authentification a échoué, nouvel essai en cours : %s");

// The modules of a QR code, dark or light, row by row, the quiet zone included.
struct TypeModulesQRCode
{
  int Cote = 0;
  std::vector<bool> Sombres;
  bool Sombre(int ALigne, int AColonne) const { return Sombres[static_cast<size_t>(ALigne) * Cote + AColonne]; }
};

// The QR code of a text (8-bit mode, level L) with AZoneCalme light modules around it; raises
// when the text is too long for any QR code.
TypeModulesQRCode ModulesQRCode(const std::string& ATexte, int AZoneCalme);
// One pixel per module: black for a dark one, white otherwise.
TBitmap ImageQRCode(const TypeModulesQRCode& AModules);
// The trace of a poll's answer: the token values and the "code=" parameter hidden.
std::string MasquerSecretsInterrogation(std::string_view ACorps);

class TFicheLancementAuthNavigateur : public TVnSkinForm
{
  VN_CLASSE(TFicheLancementAuthNavigateur, TVnSkinForm)
public:
  TFicheLancementAuthNavigateur(TComponent* AOwner, const TypeDemandeAuthNavigateur& ADemande);

  // The last poll's answer.
  const std::string& StatutReponse() const { return FStatut; }
  const std::string& TexteStatutReponse() const { return FTexteStatut; }
  const std::string& TypeContenuReponse() const { return FTypeContenu; }
  const std::vector<uint8_t>& CorpsReponse() const { return FCorps; }
  bool InterrogationEnCours() const { return FRequeteEnCours.get() != nullptr; }
  const TBitmap& ImageFlashCode() const { return FImageQRCode; }

  TVnHTMLViewer* HtlmViewerExplications() const { return FHtlmViewerExplications; }
  TVnPanelTitre* LabelDepuisCePoste() const { return FLabelDepuisCePoste; }
  TVnButton* BtnNavigateur() const { return FBtnNavigateur; }
  TVnPanelTitre* LabelDepuisAutrePeripherique() const { return FLabelDepuisAutrePeripherique; }
  TVnLabel* LabelQRCode() const { return FLabelQRCode; }
  TPaintBox* ImgFlashCode() const { return FImgFlashCode; }
  TVnLabel* LabelAdresse() const { return FLabelAdresse; }
  TVnEdit* EdUrl() const { return FEdUrl; }
  TVnFlatBoutonImage* BtnCopierUrl() const { return FBtnCopierUrl; }
  TVnLabel* LabelCode() const { return FLabelCode; }
  TVnEdit* EdCode() const { return FEdCode; }
  TVnFlatBoutonImage* BtnCopierCode() const { return FBtnCopierCode; }
  TVnLabel* LabelErreur() const { return FLabelErreur; }
  TVnSkinPanel* PanelAnnuler() const { return FPanelAnnuler; }
  TVnLabel* LabelPatience() const { return FLabelPatience; }
  TVnGaugeInfinie* VnGauge() const { return FVnGauge; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }
  TTimer* TmPull() const { return FTmPull; }

  // Interrupts the running poll, if any (from the close path, and from the poll's wait once the
  // dialog is being closed).
  void Interrompre();

  void VnSkinFormCreate(TObject* ASender);
  void VnSkinFormShow(TObject* ASender);
  void VnSkinFormClose(TObject* ASender, TCloseAction& AAction);
  void tmPullTimer(TObject* ASender);
  void btnNavigateurClick(TObject* ASender);
  void btnCopierUrlClick(TObject* ASender);
  void btnCopierCodeClick(TObject* ASender);

protected:
  void ConstruireFiche() override;
  void ApresCreation() override;
  void AvantAffichage() override;
  // Hands the address to the desktop ("open"); whether it started. Tests stand in for it.
  virtual bool OuvrirAdresse(const std::string& AAdresse);

private:
  template <class L = TVnLabel>
  L* CreerLibelle(const char* ANom, const std::string& ACaption);
  TVnEdit* CreerLigneCopie(const char* ANomPanel, const char* ANomEdit, const char* ANomBouton, TVnFlatBoutonImage*& ABouton,
                           TNotifyEvent AClic);
  void AfficherErreur(const std::string& ATexte);
  void AjusterHauteur();
  void PeindreFlashCode(TObject* ASender);
  void Tracer();

  TypeDemandeAuthNavigateur FDemande;
  TBitmap FImageQRCode;
  IPtr<IRequeteHttp> FRequeteEnCours;
  bool FFermee = false;
  // The poll's own error is cleared by its next answer; the browser's stays.
  bool FErreurInterrogation = false;
  std::string FStatut, FTexteStatut, FTypeContenu;
  std::vector<uint8_t> FCorps;

  // All owned by the form.
  TVnHTMLViewer* FHtlmViewerExplications = nullptr;
  TVnPanelTitre* FLabelDepuisCePoste = nullptr;
  TVnSkinPanel* FPanelNavigateur = nullptr;
  TVnButton* FBtnNavigateur = nullptr;
  TVnPanelTitre* FLabelDepuisAutrePeripherique = nullptr;
  TVnLabel* FLabelQRCode = nullptr;
  TVnSkinPanel* FPanelFlashCode = nullptr;
  TPaintBox* FImgFlashCode = nullptr;
  TVnLabel* FLabelAdresse = nullptr;
  TVnEdit* FEdUrl = nullptr;
  TVnFlatBoutonImage* FBtnCopierUrl = nullptr;
  TVnLabel* FLabelCode = nullptr;
  TVnEdit* FEdCode = nullptr;
  TVnFlatBoutonImage* FBtnCopierCode = nullptr;
  TVnLabel* FLabelErreur = nullptr;
  TVnSkinPanel* FPanelAnnuler = nullptr;
  TVnLabel* FLabelPatience = nullptr;
  TVnGaugeInfinie* FVnGauge = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
  TTimer* FTmPull = nullptr;
};

// The console's browser-launch form: made on AOwner, shown modally, read and freed.
TypeFinAuthNavigateur AfficherFicheLancementAuthNavigateur(TForm* AOwner, const TypeDemandeAuthNavigateur& ADemande);
