#pragma once
// The "A propos" dialog of an application of the product family: the product's picture, the flag
// of its distribution country (none for France), its icon, its name with its four-part version,
// the maker's notice and the link to the credits of the components (the legal notices). The
// console shows it for itself and for a managed server, with that server's identity.
//
//   TObjetPossede<TFicheAProposDeHalvec> LFiche = CreerPossede<TFicheAProposDeHalvec>(nullptr);
//   LFiche->Initialiser(LIdentiteServeur);
//   LFiche->ShowModal();
//
// The dialog asks the product-specific resource names of IAProposDe, which the product family's
// form implements; a missing picture, flag or icon only hides its image. Main thread only.

#include <memory>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TGraphic;
class TVnButton;
class TVnLabel;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheAProposDe_RS_Titre, "A propos");
VN_RESOURCESTRING(FicheAProposDe_RS_Fermer, "Fermer");
VN_RESOURCESTRING(FicheAProposDe_RS_CreditsComposants, "Crédits aux composants");
// Shown under the name, after "© ".
VN_RESOURCESTRING(FicheAProposDe_RS_MentionEditeur, "Varneth. Tous droits réservés.");

// The usage bits of the legal notices that the credits link shows: every component.
inline constexpr uint8_t BitsUtilisationCreditsAPropos = 7;
// The name with its version: the full name, four numbers and the platform.
inline constexpr int NombreNumerosVersionAPropos = 4;
inline constexpr TypeOptionsLibelleVersion OptionsLibelleVersionAPropos = olvNomComplet | olvPlateforme;

// The product-specific resource names of the dialog; empty when the product has none.
struct IAProposDe : IInterface
{
  VN_IID(IAProposDe, "{6C2E9A41-7B5D-4F13-A8E0-3D94B1C7F256}");
  // The JPEG resource of the product's picture.
  virtual std::string NomRessourceImage(const IPtr<IInformationApplication>& AInformation) = 0;
  // The PNG resource of the icon of the application's genre.
  virtual std::string NomRessourceIcone(const IPtr<IInformationApplication>& AInformation) = 0;
};

// A picture control: the graphic, owned, drawn at its size from the top-left corner, centred,
// stretched into the control (keeping its proportions when asked); auto-sized, the control takes
// the graphic's size.
class TImageAPropos : public TGraphicControl
{
  VN_CLASSE(TImageAPropos, TGraphicControl)
public:
  explicit TImageAPropos(TComponent* AOwner = nullptr);
  ~TImageAPropos() override;

  // Owned from now on; nil clears it.
  void SetImage(std::unique_ptr<TGraphic> AImage);
  TGraphic* GetImage() const { return FImage.get(); }
  bool GetCentre() const { return FCentre; }
  void SetCentre(bool A);
  bool GetEtire() const { return FEtire; }
  void SetEtire(bool A);
  bool GetProportionnel() const { return FProportionnel; }
  void SetProportionnel(bool A);
  bool GetAutoTaille() const { return FAutoTaille; }
  void SetAutoTaille(bool A);
  // Where the graphic is drawn, in the control's coordinates; empty without graphic.
  TRect RectangleImage() const;

protected:
  void Paint() override;

private:
  void AjusterTaille();

  std::unique_ptr<TGraphic> FImage;
  bool FCentre = false;
  bool FEtire = false;
  bool FProportionnel = false;
  bool FAutoTaille = false;
};

class TFicheAProposDe : public TVnSkinForm
{
  VN_CLASSE(TFicheAProposDe, TVnSkinForm)
public:
  explicit TFicheAProposDe(TComponent* AOwner = nullptr);
  ~TFicheAProposDe() override;

  // Keeps the identity, sets the content width and fills the dialog.
  void Initialiser(const IPtr<IInformationApplication>& AInformation);
  const IPtr<IInformationApplication>& Information() const { return FInformation; }
  // The content width, scaled (391 pixels at 96 DPI).
  int LargeurContenu() const { return FLargeurContenu; }
  // The layout of the first show; later calls do nothing. The dialog is no longer resizable after.
  void Disposer();
  bool EstDisposee() const { return FDisposee; }

  // Published handlers: the credits (the legal notices of every component), and the labels that
  // show a web or e-mail address (opened with the caption of the clicked label).
  void LabelWebMLClick(TObject* ASender);
  void LabelWebClick(TObject* ASender);
  void LabelMailClick(TObject* ASender);

  TImageAPropos* Image1() const { return FImage1; }
  TImageAPropos* ImageFlagPays() const { return FImageFlagPays; }
  TVnSkinPanel* PanelCopyRight() const { return FPanelCopyRight; }
  TImageAPropos* ImageIconeProduit() const { return FImageIconeProduit; }
  TVnLabel* LabelNomApplication() const { return FLabelNomApplication; }
  TVnLabel* Copyright() const { return FCopyright; }
  TVnLabel* LabelWebML() const { return FLabelWebML; }
  TVnSkinPanel* PanelFermer() const { return FPanelFermer; }
  TVnButton* BtnFermer() const { return FBtnFermer; }

protected:
  void ConstruireFiche() override;
  void AvantAffichage() override;
  void DoShow() override;

private:
  void Remplir();
  void RemplirImage(IAProposDe* AAPropos);
  void RemplirDrapeau();
  void RemplirIcone(IAProposDe* AAPropos);
  void PanelCopyRightResize(TObject*);

  IPtr<IInformationApplication> FInformation;
  int FLargeurContenu = 0;
  bool FDisposee = false;
  // All owned by the form.
  TImageAPropos* FImage1 = nullptr;
  TImageAPropos* FImageFlagPays = nullptr;
  TVnSkinPanel* FPanelCopyRight = nullptr;
  TImageAPropos* FImageIconeProduit = nullptr;
  TVnLabel* FLabelNomApplication = nullptr;
  TVnLabel* FCopyright = nullptr;
  TVnLabel* FLabelWebML = nullptr;
  TVnSkinPanel* FPanelFermer = nullptr;
  TVnButton* FBtnFermer = nullptr;
};

// The product family's pictures and icons, by the identity's product and genre: the timetable
// product, Brevane and its Junvel edition; empty for any other product or genre.
std::string NomRessourceImageAProposHalvec(TypeProduitVarneth AProduit);
std::string NomRessourceIconeAProposHalvec(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre);

class TFicheAProposDeHalvec : public TFicheAProposDe, public IAProposDe
{
  VN_CLASSE(TFicheAProposDeHalvec, TFicheAProposDe, IAProposDe)
public:
  using TFicheAProposDe::TFicheAProposDe;

  std::string NomRessourceImage(const IPtr<IInformationApplication>& AInformation) override;
  std::string NomRessourceIcone(const IPtr<IInformationApplication>& AInformation) override;
};
