#pragma once
// The assistance window: under a header with its title and the page's logo, the actions of a
// provider as buttons in three bands (the questions of the moment, the answers, the personal
// services) and a footer of icon buttons and links beside the maker's logo. The window asks the
// provider once, keeps the actions it gets and frees them with itself; a click on a control runs
// its action.
//
//   TObjetPossede<TFicheAssistance> LFiche = CreerPossede<TFicheAssistance>(this, LSkin, LFournisseur);
//   (void)LFiche->ShowModal();
//
// The window has no system frame: its header drags it, its own button closes it. Main thread only.

#include <cstddef>
#include <string>
#include <vector>

#include "AdminServeur/Application/ActionsAssistance.h"
#include "CommunProduits/Affichage/Dessin/VnDrawingZone.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TGraphic;
class TVnFlowPanel;
class TVnGlyvoFontImage;
class TVnSkinPanel;
class TVnLabelPoliceLibre;

VN_RESOURCESTRING(FicheAssistance_RS_Titre, "BIENVENUE DANS LE SERVICE D'ASSISTANCE");
VN_RESOURCESTRING(FicheAssistance_RS_EnCeMoment, "EN CE MOMENT");
VN_RESOURCESTRING(FicheAssistance_RS_Reponses, "LES RÉPONSES À MES QUESTIONS");
VN_RESOURCESTRING(FicheAssistance_RS_ServicePersonnalise, "SERVICE PERSONNALISÉ");

// The maker's logo of the footer.
inline constexpr const char* NomImageLogoVarneAssistance = "AssistanceLogoVarne";
// The band of the moment shows the most recent questions only: the last ones of the list.
inline constexpr size_t NombreMaxQuestionsAssistance = 5;
inline constexpr int ColonnesQuestionsAssistance = 5;
inline constexpr int ColonnesServicesAssistance = 3;

// The position of the first question the band considers.
size_t PremiereQuestionAssistance(size_t ANombreQuestions);
// Seven answers fill a row of seven; any other count goes in rows of six.
int ColonnesReponsesAssistance(size_t ANombreReponses);
// The width of a band button so that AColonnes of them, with their side margins, fit the band.
int LargeurBoutonBandeAssistance(int ALargeurClient, int AColonnes, int AMargeGauche, int AMargeDroite);

// Where the header puts its title and its logo: the title centred in the header less the logo's
// room, the logo after the title up to the right edge, shrunk to fit with its proportions. The
// title keeps its own width when the logo is wider than what is left.
struct TDispositionEnteteAssistance
{
  TRect Titre;  // where the title is centred
  TRect ZoneLogo;  // the room the logo is fitted into
  TRect Logo;  // where it is drawn; empty without logo or room
};
TDispositionEnteteAssistance DisposerEnteteAssistance(const TRect& AEntete, int ALargeurTitre, int ALargeurZero, int ALargeurLogo,
                                                      int AHauteurLogo);

// A button that runs its action after its own click handling.
class TFlatBoutonAssistance : public TVnFlatBoutonImage
{
  VN_CLASSE(TFlatBoutonAssistance, TVnFlatBoutonImage)
public:
  // The action is the window's (weak).
  TFlatBoutonAssistance(TComponent* AOwner, TActionAssistance* AAction);
  TActionAssistance* GetActionAssistance() const { return FActionAssistance; }
  void Click() override;

private:
  TActionAssistance* FActionAssistance = nullptr;
};

// A link that runs its action after its own click handling.
class TLabelLienAssistance : public TVnLabel
{
  VN_CLASSE(TLabelLienAssistance, TVnLabel)
public:
  TLabelLienAssistance(TComponent* AOwner, TActionAssistance* AAction);
  TActionAssistance* GetActionAssistance() const { return FActionAssistance; }
  void Click() override;

private:
  TActionAssistance* FActionAssistance = nullptr;
};

class TFicheAssistance : public TVnSkinForm
{
  VN_CLASSE(TFicheAssistance, TVnSkinForm)
public:
  // The skin service may be nil (the neutral colours then).
  TFicheAssistance(TComponent* AOwner, const IPtr<IGestionSkin>& ASkin, const IPtr<IFournisseurActionsAssistance>& AFournisseur);
  ~TFicheAssistance() override;

  TVnDrawingZone* DZHeader() const { return FDZHeader; }
  TVnFlowPanel* FlowQuestions() const { return FFlowQuestions; }
  TVnFlowPanel* FlowReponses() const { return FFlowReponses; }
  TVnFlowPanel* FlowService() const { return FFlowService; }
  TVnSkinPanel* PanelFooter() const { return FPanelFooter; }
  TVnFlatBoutonImage* BtnClose() const { return FBtnClose; }
  TVnLabelPoliceLibre* LblQuestions() const { return FLblQuestions; }
  TVnLabelPoliceLibre* LblReponses() const { return FLblReponses; }
  TVnLabelPoliceLibre* LblServices() const { return FLblServices; }
  // The buttons of a band, in the order of their actions.
  std::vector<TFlatBoutonAssistance*> BoutonsBande(TVnFlowPanel* ABande) const;
  // The footer's controls from its right edge: icon buttons first, then links.
  std::vector<TControl*> ControlesFooter() const;
  TGraphic* LogoEntete() const { return FLogo; }
  // Where the last drawing of the header put its title and logo.
  const TDispositionEnteteAssistance& DispositionEntete() const { return FDispositionEntete; }

protected:
  void ConstruireFiche() override;

private:
  TVnFlowPanel* CreerBande(const char* ANom, TColor ACouleur, TVnSkinPanel*& APanelTitre, TVnGlyvoFontImage*& AImage,
                           TVnLabelPoliceLibre*& ALabel, const std::string& ATitre, TypeCodeChar AGlyphe, TColor ACouleurGlyphe);
  TFlatBoutonAssistance* CreerBoutonAction(TVnFlowPanel* ABande, TActionAssistance* AAction, int AColonnes, int AHauteur,
                                           TColor ACouleurFace, TypeFaceStyle AStyleFace, TypeFlatTextLayout ADisposition);
  void RemplirBandes();
  void RemplirFooter();
  void AjusterHauteurs();
  void DZHeaderCustomDraw(TVnDrawingZone* AZone, TCanvas& ACanvas, TDrawContexts AContextes);
  void DZHeaderMouseDown(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);
  void ImgFooterCustomDraw(TVnDrawingZone* AZone, TCanvas& ACanvas, TDrawContexts AContextes);
  void BtnCloseClick(TObject* ASender);

  IPtr<IGestionSkin> FGestionSkin;
  IPtr<IFournisseurActionsAssistance> FFournisseur;
  TGraphic* FLogo = nullptr;  // weak: the image cache's
  TGraphic* FLogoFooter = nullptr;  // weak: the image cache's
  TypeActionsQuestion FQuestions;
  TypeActionsReponse FReponses;
  TypeActionsService FServices;
  TypeActionsFooter FFooter;
  TDispositionEnteteAssistance FDispositionEntete;

  TVnDrawingZone* FDZHeader = nullptr;
  TVnFlowPanel* FFlowQuestions = nullptr;
  TVnSkinPanel* FPanelTitreQuestions = nullptr;
  TVnGlyvoFontImage* FImgQuestions = nullptr;
  TVnLabelPoliceLibre* FLblQuestions = nullptr;
  TVnFlowPanel* FFlowReponses = nullptr;
  TVnSkinPanel* FPanelTitreReponses = nullptr;
  TVnGlyvoFontImage* FImgReponses = nullptr;
  TVnLabelPoliceLibre* FLblReponses = nullptr;
  TVnFlowPanel* FFlowService = nullptr;
  TVnSkinPanel* FPanelTitreService = nullptr;
  TVnGlyvoFontImage* FImgServices = nullptr;
  TVnLabelPoliceLibre* FLblServices = nullptr;
  TVnFlatBoutonImage* FBtnClose = nullptr;
  TVnSkinPanel* FPanelFooter = nullptr;
  TVnDrawingZone* FImgFooter = nullptr;
};
