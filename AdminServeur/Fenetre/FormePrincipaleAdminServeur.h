#pragma once
// The console's one main window: the server bar at the left, then for the entity chosen in the
// bar its banner across the top (made by the entity's banner instanciator), the vertical strip of
// its pages and the page area where the frame of the current page lives. It also owns the main
// menu (the Configuration menu and the menus the banner asks for), the lock button, the lock
// screen, and a tray model the console never shows itself.
//
//   auto* LFenetre = Creer<TFormePrincipaleAdminServeur>(nullptr);      // FormCreate runs here
//   LFenetre->InitialiserServices(LSessions, LAttente, LTraitements, LListeADistance, LVerrou,
//                                 LServeurs, LSkin, LInformation, LMonsieurFiche);
//   LFenetre->InitialiserPersonnalisation(false, LPersonnalisation, LBandeauServeurs, LBandeauListe);
//   LFenetre->Show();                                                    // FormShow
//
// Everything runs on the main thread; what must not run inside a notification (page changes,
// server changes, bar refreshes, a server going off line) is queued as a deferred job.
//
// The window is written in three files: this one's .cpp (layout, set-up, notifications, current
// entity and pages), FormePrincipaleAdminServeurVerrou.cpp (lock screen, lock button, tray) and
// FormePrincipaleAdminServeurMenus.cpp (banner menus, internal-use commands, the disconnected
// page's link and hint).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AdminServeur/Application/FenetrePrincipaleCommune.h"
#include "AdminServeur/Application/GestionTraitementDiffere.h"
#include "AdminServeur/Application/MessagesInterProcessus.h"
#include "AdminServeur/Application/I_InstanciateurFrameAdminServeur.h"
#include "AdminServeur/Application/PersonnalisationAdminServeur.h"
#include "AdminServeur/Application/UtilitairesAffichageAdminServeur.h"
#include "AdminServeur/Serveurs/AbonnesEntiteAdministrable.h"
#include "AdminServeur/Serveurs/AbonnesGestionServeurAdministre.h"
#include "AdminServeur/Serveurs/AbonnesGestionServeursAdministres.h"
#include "AdminServeur/Serveurs/EntiteAdministrable.h"
#include "AdminServeur/Serveurs/I_GestionServeursAdministres.h"
#include "AdminServeur/Serveurs/I_GestionTraitementDiffere.h"
#include "AdminServeur/Serveurs/I_VerrouillageAdministrationAuthentification.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnDrawingZone.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Parametres/ParamConfigAdminWindows.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Controls.h"
#include "Plateforme/Vcl/ExtCtrls.h"
#include "Plateforme/Vcl/Menus.h"

class TAffichageAS;
class TBarreServeursAdministrables;
class TBorderPanel;
class TBoutonAssistance;
class TGestionMenuConfigurationAdminServeur;
class TGraphic;
class THotePages;
class TPlaceBarreServeurs;
class THtmlContent;
class TImageList;
class TJPEGImage;
class TServiceVarneActualisation;
class TVnControleCollectionAffichageAS;
class TVnCustomHTMLViewer;
class TVnFlatBoutonImage;
class TVnHTMLViewer;
class TVnLabel;
class TVnPanelTitre;
class TVnScrollBox;
class TVnSkinPanel;
class TVnToolBar;

VN_RESOURCESTRING(FormePrincipaleAdminServeur_RS_Fichier, "Fichier");
VN_RESOURCESTRING(FormePrincipaleAdminServeur_RS_Configuration, "Configuration");
VN_RESOURCESTRING(FormePrincipaleAdminServeur_RS_Ouvrir, "Ouvrir ...");
VN_RESOURCESTRING(FormePrincipaleAdminServeur_RS_Quitter, "Quitter");
VN_RESOURCESTRING(FormePrincipaleAdminServeur_RS_ErreurInstallation,
                  "Un problème est survenu lors de l'installation.\r\n Veuillez arrêter tous les services windows %s avant de "
                  "relancer l'installation.");
VN_RESOURCESTRING(FormePrincipaleAdminServeur_RS_AucunMessage, "Aucun message n'est actuellement disponible");
VN_RESOURCESTRING(FormePrincipaleAdminServeur_RS_AjouterUnServeur, "Ajouter un serveur");
VN_RESOURCESTRING(FormePrincipaleAdminServeur_RS_OptionsDynamiques, "Options dynamiques");
VN_RESOURCESTRING(FormePrincipaleAdminServeur_RS_ExceptionTest, "Exception de test du rapport d'erreur (MenuVarne)");

// The label of the bar-refresh job: one waits at most.
inline constexpr const char* LibelleTraitementActualisationBarre = "IdTraitementDiffActualisationBarre";
// The identifier of the block of the disconnected page whose hint is the server's last error.
inline constexpr const char* IdentifiantBlocErreurConnexion = "IDErreurConnexion";

// A picture of the window (banner picture, product picture, flag): a graphic drawn at its own
// size, centred when asked, with the control taking the picture's size when auto-sized.
class TImageFenetre : public TGraphicControl
{
  VN_CLASSE(TImageFenetre, TGraphicControl)
public:
  explicit TImageFenetre(TComponent* AOwner = nullptr);
  ~TImageFenetre() override;

  // Owned from now on; nil clears it.
  void SetImage(std::unique_ptr<TGraphic> AImage);
  // Not owned (a picture of the image cache); nil clears it.
  void SetImageExterne(TGraphic* AImage);
  TGraphic* GetImage() const { return FImage ? FImage.get() : FImageExterne; }
  bool GetCentre() const { return FCentre; }
  void SetCentre(bool A);
  bool GetAutoTaille() const { return FAutoTaille; }
  void SetAutoTaille(bool A);
  bool GetEtire() const { return FEtire; }
  void SetEtire(bool A);

protected:
  void Paint() override;

private:
  void AjusterTaille();

  std::unique_ptr<TGraphic> FImage;
  TGraphic* FImageExterne = nullptr;  // weak
  bool FCentre = false;
  bool FAutoTaille = false;
  bool FEtire = false;
};

// The notification-area icon as a model: the console never shows it, but a bring-to-front
// request while it is visible, its double-click and its "Ouvrir ..." entry restore the window.
class TIconeZoneNotification : public TComponent
{
  VN_CLASSE(TIconeZoneNotification, TComponent)
public:
  explicit TIconeZoneNotification(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool A) { FVisible = A; }
  const std::string& GetTitreBallon() const { return FTitreBallon; }
  void SetTitreBallon(const std::string& A) { FTitreBallon = A; }
  TPopupMenu* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* A) { FPopupMenu = A; }
  void DblClick()
  {
    if (OnDblClick)
      OnDblClick(this);
  }

  TNotifyEvent OnDblClick;

private:
  bool FVisible = false;
  std::string FTitreBallon;
  TPopupMenu* FPopupMenu = nullptr;  // weak: owned by the window
};

// Stands for a parent menu made for a banner: keeps it visible only while one of its children
// is visible and is not a separator. Its execute handler is empty so that the action stays
// enabled.
class TActionVerifierFilsVisible : public TAction
{
  VN_CLASSE(TActionVerifierFilsVisible, TAction)
public:
  TActionVerifierFilsVisible(TComponent* AOwner, const std::string& ACaption, TMenuItem* AMenu);
  const std::string& GetCaptionMenu() const { return FCaptionMenu; }
  TMenuItem* GetMenu() const { return FMenu; }

private:
  void SurUpdate(TObject* ASender);
  void SurExecute(TObject* ASender);

  std::string FCaptionMenu;
  TMenuItem* FMenu;  // weak: the main menu owns it, and it goes before the action
};

// The menu items added for a banner, by row; only row 0 is used.
struct TypeMemorisationMenus
{
  std::vector<TMenuItem*> Menus[2];  // weak: the main menu owns them until RetirerMenus
};

class TFormePrincipaleAdminServeur : public TVnFenetrePrincipaleCommune,
                                     public IActualisable,
                                     public IAbonneDemandeActionSurEntiteAdministrable,
                                     public IAbonneGestionServeurAdministre,
                                     public IAbonneGestionServeursAdministres
{
  VN_CLASSE(TFormePrincipaleAdminServeur, TVnFenetrePrincipaleCommune, IActualisable, IAbonneDemandeActionSurEntiteAdministrable,
            IAbonneGestionServeurAdministre, IAbonneGestionServeursAdministres)
public:
  // Sizes of the layout at 96 DPI, scaled to the screen when the window is built.
  static constexpr int LargeurClient = 1024;
  static constexpr int HauteurClient = 650;
  static constexpr int LargeurBarreServeurs = 105;
  static constexpr int HauteurBandeau = 120;
  static constexpr int LargeurBarreNavigation = 210;
  static constexpr int HauteurImageProduit = 104;
  static constexpr int MargeConteneurPages = 10;
  // The window's own refresh: the bar items and the installation error label.
  static constexpr int64_t PeriodeActualisation = 10000;
  // The row of the banner's menus.
  static constexpr int LigneMenusBandeau = 0;
  // How often the requests of the other copies of the program are read (milliseconds).
  static constexpr uint32_t IntervalleMessagesInterProcessus = 250;

  explicit TFormePrincipaleAdminServeur(TComponent* AOwner = nullptr);
  ~TFormePrincipaleAdminServeur() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // ---- set-up by the application object, in this order, before the window is shown ----
  void InitialiserServices(const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente,
                           const IPtr<IGestionTraitementDiffere>& ATraitements,
                           const IPtr<IListeServeursAdministresADistance>& AListeADistance,
                           const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage,
                           const IPtr<IGestionServeursAdministres>& AServeurs, const IPtr<IGestionSkin>& ASkin,
                           const IPtr<IInformationApplication>& AInformation, const IPtr<IMonsieurFiche>& AMonsieurFiche);
  void InitialiserPersonnalisation(bool ADistance, const TypePersonnalisationAffichage& APersonnalisation,
                                   const IPtr<IInstanciateurFrameAdminServeur>& AInstanciateurBandeauServeurs,
                                   const IPtr<IInstanciateurFrameAdminServeur>& AInstanciateurBandeauListe);

  // ---- IActualisable (every 10 s) ----
  void Actualiser() override;
  // ---- IAbonneDemandeActionSurEntiteAdministrable (requests of the remote-servers list) ----
  void BasculerVers(const std::string& AIdentifiantUnique) override;
  void Actualiser(const std::string& AIdentifiantUnique) override;
  // ---- IAbonneGestionServeurAdministre (the current managed server) ----
  void SurSignalement(const IPtr<IGestionServeurAdministre>& AGestion) override;
  void SurChangementEtat(const IPtr<IGestionServeurAdministre>& AGestion) override;
  void SurModificationLibelles(const IPtr<IGestionServeurAdministre>& AGestion) override;
  // ---- IAbonneGestionServeursAdministres ----
  void SurAjoutServeur(const IPtr<IGestionServeurAdministre>& AGestion) override;
  void SurSuppressionServeur(const IPtr<IGestionServeurAdministre>& AGestion) override;
  void SurChangementServeurActif(const IPtr<IInterface>& AAncienneGestion, const IPtr<IInterface>& ANouvelleGestion,
                                 bool ADeverrouiller) override;

  // ---- form events ----
  void FormCreate(TObject* ASender);
  void FormShow(TObject* ASender);
  void FormCloseQuery(TObject* ASender, bool& ACanClose);
  void FormDestroy(TObject* ASender);

  // The bar is shown when forced by the console option, when the console has a remote-servers
  // list, or when more than one managed server stays once ANombrePartants have left.
  void AppliquerVisibiliteBarre(int ANombrePartants);
  // The personalisation's minimum size, when it gives one.
  void AppliquerTailleMinimum();
  // The strip, the lock button, the lock screen and the page area after a state change.
  void ActualiserEtatEntite(TEntiteAdministrable* AEntite);
  // The frame of APage, or the disconnected page when the strip is disabled; nil empties.
  void AfficherPage(TAffichageAS* APage);
  void CouvrirZonePage();
  void ScrollBoxContainerCanResize(TObject* ASender, int& ANewWidth, int& ANewHeight, bool& AResize);
  void ChangementPage(TObject* ASender, TAffichageAS* APage);
  // The requests of the other copies reach the window as its own messages (the stop message).
  void TraiterDemandesInterProcessus();

  // ---- menus and buttons ----
  void ActionAjoutServeurExecute(TObject* ASender);
  void ActionAjoutServeurUpdate(TObject* ASender);
  void CmdQuitterClick(TObject* ASender);
  void BoutonAssistanceClick(TObject* ASender);
  void PanelBoutonsMouseDown(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);
  // Internal-use menu.
  void CmdOptionsdebugClick(TObject* ASender);
  void CmdOptionsDebugServeurClick(TObject* ASender);
  void ExplorerOptionsdebugServeurClick(TObject* ASender);
  void CmdDeclencherExceptionClick(TObject* ASender);
  void CmdDeclenchementExceptionServeurExecute(TObject* ASender);
  void CmdDeclenchementExceptionServeurUpdate(TObject* ASender);
  // The disconnected page of a server.
  void VnHtmlViewerBeforeBrowse(TVnCustomHTMLViewer* ASender, THtmlContent* AHC, bool& AExecute);
  void VnHtmlViewerHint(TVnCustomHTMLViewer* ASender, const std::vector<THtmlContent*>& AHCs, std::string& AHint);
  // Tray restore path.
  void TrayIconDblClick(TObject* ASender);
  void RamenerAuPremierPlan() override;

  // ---- lock ----
  void SurChangementVerrouillage(bool AVerrouille);
  void AppliquerVerrouillage();
  // The notify-event form of AppliquerVerrouillage, for the idle queue.
  void AppliquerVerrouillageDiffere(TObject* ASender);
  void AfficherEcranVerrouillage(bool AMasquer);
  void SkinPanelArrondiPostResize(TObject* ASender);
  void DessinerEcranVerrouillage(TVnDrawingZone* AZone, TCanvas& ACanvas, TDrawContexts AContextes);
  void BoutonDemarrerClick(TObject* ASender);
  void BtnVerrouClick(TObject* ASender);
  void PanelPilotageServeurPaint(TObject* ASender);

  // ---- banner menus ----
  void AjouterMenus(int ALigne, const std::vector<TypeInfosMenus>& AMenus);
  void RetirerMenus(int ALigne);
  // Inserts ANouveau under AParent before the first child that compares greater, then gives it
  // AGroupIndex.
  static void InsererMenuOrdonne(TMenuItem* AParent, TMenuItem* ANouveau, int AGroupIndex);
  // Negative when ANouveau goes before AExistant under a parent whose new item has AGroupIndex.
  static int ComparerMenus(TMenuItem* ANouveau, int AGroupIndex, TMenuItem* AExistant);
  // The shield of actions that need administrator rights (FormCreate's last step).
  void PreparerBouclier();

  // ---- the base's refresh step ----
  void ActualiserAffichage() override;

  // ---- what the window shows, for its owner and its tests ----
  TVnSkinPanel* PanelListeServeurs() const { return FPanelListeServeurs; }
  TVnSkinPanel* PanelServeurActif() const { return FPanelServeurActif; }
  TVnSkinPanel* PanelBandeauServeur() const { return FPanelBandeauServeur; }
  TImageFenetre* ImageBandeau() const { return FImageBandeau; }
  TVnToolBar* MainToolBar() const { return FMainToolBar; }
  TVnPanelTitre* PanelBoutons() const { return FPanelBoutons; }
  TImageFenetre* ImageDrapeau() const { return FImageDrapeau; }
  TVnFlatBoutonImage* BtnVerrou() const { return FBtnVerrou; }
  TVnSkinPanel* PanelPilotageServeur() const { return FPanelPilotageServeur; }
  TVnSkinPanel* PanelBarreNavigation() const { return FPanelBarreNavigation; }
  TImageFenetre* ImageProduit() const { return FImageProduit; }
  TVnScrollBox* ScrollBoxContainer() const { return FScrollBoxContainer; }
  TVnSkinPanel* SkinPanelArrondi() const { return FSkinPanelArrondi; }
  TVnLabel* LabelErreur() const { return FLabelErreur; }
  TVnHTMLViewer* VnHtmlViewer() const { return FVnHtmlViewer; }
  TMainMenu* MainMenu() const { return FMainMenu; }
  TMenuItem* CmdFichier() const { return FCmdFichier; }
  TMenuItem* N3() const { return FN3; }
  TMenuItem* Ajouterunserveur() const { return FAjouterunserveur; }
  TMenuItem* N2() const { return FN2; }
  TMenuItem* CmdQuitter() const { return FCmdQuitter; }
  TMenuItem* CmdConfiguration() const { return FCmdConfiguration; }
  TMenuItem* MenuVarne1() const { return FMenuVarne1; }
  TMenuItem* CmdOptionsdebug() const { return FCmdOptionsdebug; }
  TMenuItem* CmdOptionsDebugServeur() const { return FCmdOptionsDebugServeur; }
  TMenuItem* ExplorerOptionsdebugServeur() const { return FExplorerOptionsdebugServeur; }
  TMenuItem* N1() const { return FN1; }
  TMenuItem* CmdDeclencherException() const { return FCmdDeclencherException; }
  TMenuItem* CmdDeclencherExceptionServeur() const { return FCmdDeclencherExceptionServeur; }
  TActionList* ActionsMainMenu() const { return FActionsMainMenu; }
  TAction* ActionQuitter() const { return FActionQuitter; }
  TAction* ActionAjoutServeur() const { return FActionAjoutServeur; }
  TAction* CmdDeclenchementExceptionServeur() const { return FCmdDeclenchementExceptionServeur; }
  TIconeZoneNotification* TrayIcon() const { return FTrayIcon; }
  TPopupMenu* PopupMenuTrayIcon() const { return FPopupMenuTrayIcon; }
  TMenuItem* CmdOuvrir() const { return FCmdOuvrir; }
  TApplicationEvents* ApplicationEvents() const { return FApplicationEvents; }

  TVnDrawingZone* ZoneEcranVerrouillage() const { return FZoneEcranVerrouillage; }
  TJPEGImage* ImageVerrouillage() const { return FImageVerrouillage.get(); }
  TJPEGImage* ImageVerrouillageAjustee() const { return FImageVerrouillageAjustee.get(); }
  TEntiteAdministrable* EntiteCourante() const { return FEntiteCourante; }
  TGestionMenuConfigurationAdminServeur* MenuConfiguration() const { return FMenuConfiguration; }
  TServiceVarneActualisation* ServiceActualisation() const { return FServiceActualisation; }
  TBarreServeursAdministrables* BarreServeurs() const { return FBarreServeurs; }
  TVnControleCollectionAffichageAS* ControleCollection() const { return FControleCollection; }
  TControl* FramePage() const;
  TCustomFrame* FrameBandeau() const { return FFrameBandeau; }
  TVnFlatBoutonImage* BoutonDemarrer() const { return FBoutonDemarrer; }
  TBoutonAssistance* BoutonAssistance() const { return FBoutonAssistance; }
  const IPtr<IFournisseurActionsAssistance>& FournisseurAssistance() const { return FFournisseurAssistance; }
  bool GetChangementPageEnCours() const { return FChangementPageEnCours; }
  int GetIndexBouclier() const { return FIndexBouclier; }
  const TypeMemorisationMenus& MenusAjoutes() const { return FMenusAjoutes; }
  TypeAffichagesConfigAdminWindows GetOptionsMenuConfiguration() const { return FOptionsMenuConfiguration; }
  TBorderPanel* BorderPanel() const { return FBorderPanel; }
  const IPtr<IGestionServeursAdministres>& GestionServeurs() const { return FGestionServeurs; }
  const IPtr<IGestionTraitementDiffere>& TraitementsDifferes() const { return FTraitementsDifferes; }
  const IPtr<IVerrouillageAdministrationAuthentification>& Verrouillage() const { return FVerrouillage; }

protected:
  void WndProc(TMessage& AMessage) override;
  // The minimum size when the window becomes visible.
  void SurAffichage() override;

private:
  // The layout of the form resource, at 96 DPI, then scaled.
  void ConstruireComposants();
  void ConstruireCadres();
  void ConstruireBandeau();
  void ConstruireHotePages();
  void ConstruireMenus();
  // The bar, the tab strip or the page area may be asked for before the first show.
  TGestionServeurAdministre* ServeurParIdentifiant(const std::string& AIdentifiantUnique) const;
  bool EstEntiteListeADistance(TEntiteAdministrable* AEntite) const;
  void LibererFrameBandeau();
  void LibererMenuConfiguration();
  std::vector<TVnFlatBoutonImage*> BoutonsPanelBoutons() const;
  void ScrollBoxContainerResize(TObject* ASender);
  void MinuterieMessagesTimer(TObject* ASender);
  void ReorganiserPanelBoutons();
  void AbonnerDemandesListeADistance();
  void DesabonnerDemandesListeADistance();
  std::string LegendeApplication() const;
  std::string LegendeEntite(TEntiteAdministrable* AEntite) const;

  // ---- form components, owned by the window ----
  TVnSkinPanel* FPanelListeServeurs = nullptr;
  TVnSkinPanel* FPanelServeurActif = nullptr;
  TVnSkinPanel* FPanelBandeauServeur = nullptr;
  TImageFenetre* FImageBandeau = nullptr;
  TVnToolBar* FMainToolBar = nullptr;
  TVnPanelTitre* FPanelBoutons = nullptr;
  TImageFenetre* FImageDrapeau = nullptr;
  TVnFlatBoutonImage* FBtnVerrou = nullptr;
  TVnSkinPanel* FPanelPilotageServeur = nullptr;
  TVnSkinPanel* FPanelBarreNavigation = nullptr;
  TImageFenetre* FImageProduit = nullptr;
  TVnScrollBox* FScrollBoxContainer = nullptr;
  TVnSkinPanel* FSkinPanelArrondi = nullptr;
  TVnLabel* FLabelErreur = nullptr;
  TVnHTMLViewer* FVnHtmlViewer = nullptr;
  TMainMenu* FMainMenu = nullptr;
  TMenuItem* FCmdFichier = nullptr;
  TMenuItem* FN3 = nullptr;
  TMenuItem* FAjouterunserveur = nullptr;
  TMenuItem* FN2 = nullptr;
  TMenuItem* FCmdQuitter = nullptr;
  TMenuItem* FCmdConfiguration = nullptr;
  TMenuItem* FMenuVarne1 = nullptr;
  TMenuItem* FCmdOptionsdebug = nullptr;
  TMenuItem* FCmdOptionsDebugServeur = nullptr;
  TMenuItem* FExplorerOptionsdebugServeur = nullptr;
  TMenuItem* FN1 = nullptr;
  TMenuItem* FCmdDeclencherException = nullptr;
  TMenuItem* FCmdDeclencherExceptionServeur = nullptr;
  TActionList* FActionsMainMenu = nullptr;
  TAction* FActionQuitter = nullptr;
  TAction* FActionAjoutServeur = nullptr;
  TAction* FCmdDeclenchementExceptionServeur = nullptr;
  TIconeZoneNotification* FTrayIcon = nullptr;
  TPopupMenu* FPopupMenuTrayIcon = nullptr;
  TMenuItem* FCmdOuvrir = nullptr;
  TApplicationEvents* FApplicationEvents = nullptr;

  // ---- private state ----
  TVnDrawingZone* FZoneEcranVerrouillage = nullptr;  // owned by the window
  std::unique_ptr<TJPEGImage> FImageVerrouillage;  // as loaded; nil when none
  std::unique_ptr<TJPEGImage> FImageVerrouillageAjustee;  // scaled into the drawing zone
  int32_t FMinWidth = 0;  // 0: none
  int32_t FMinHeight = 0;
  IPtr<ISessionsClientsHttp> FSessions;
  IPtr<IAttente> FAttente;
  IPtr<IFournisseurActionsAssistance> FFournisseurAssistance;  // given by the banner instanciator; may be nil
  IPtr<IGestionServeursAdministres> FGestionServeurs;
  IPtr<IGestionSkin> FGestionSkin;
  IPtr<IInformationApplication> FInformationApplication;
  IPtr<IMonsieurFiche> FMonsieurFiche;
  IPtr<IListeServeursAdministresADistance> FListeADistance;
  TEntiteAdministrable* FEntiteCourante = nullptr;  // weak
  TGestionMenuConfigurationAdminServeur* FMenuConfiguration = nullptr;  // owned
  TServiceVarneActualisation* FServiceActualisation = nullptr;  // owned, released by Liberer
  TBarreServeursAdministrables* FBarreServeurs = nullptr;  // owned by the window
  IPtr<TObjInvocateurMultipleInterface> FInvocateurDemandesListeADistance;  // nil when none
  TJeuxCouleurs FJeuxCouleurs;
  TColor FCouleurFond = 0;
  IPtr<IInstanciateurFrameAdminServeur> FInstanciateurBandeauServeurs;
  IPtr<IInstanciateurFrameAdminServeur> FInstanciateurBandeauListe;
  TVnControleCollectionAffichageAS* FControleCollection = nullptr;  // owned by the window
  IPtr<IVerrouillageAdministrationAuthentification> FVerrouillage;
  TVnFlatBoutonImage* FBoutonDemarrer = nullptr;  // owned by the window
  // Shown while the current page's banner gives a provider of assistance actions.
  TBoutonAssistance* FBoutonAssistance = nullptr;  // owned by the title panel
  TCustomFrame* FFrameBandeau = nullptr;  // owned; nil when none
  std::string FIdentifiantMFicheDemarrer;
  bool FChangementPageEnCours = false;
  IPtr<IGestionTraitementDiffere> FTraitementsDifferes;
  bool FOcculterModificationLibelles = false;
  int FIndexBouclier = -1;  // in the main menu's image list; -1: none
  std::string FLogoEnteteFicheAssistance;
  TypeMemorisationMenus FMenusAjoutes;
  uint8_t FDrapeaux = 0;  // cleared at creation
  TypeAffichagesConfigAdminWindows FOptionsMenuConfiguration;
  TBorderPanel* FBorderPanel = nullptr;  // owned by the window
  // The page area: the frame shown and its natural size.
  std::unique_ptr<THotePages> FHotePages;

  // ---- what the window keeps besides ----
  TImageList* FImagesMenu = nullptr;  // owned by the window; nil for an administrator
  TEvenementNotificationChangementVerrouillageIU FAbonnementVerrouillage;
  bool FBarreInitialisee = false;
  // Whether the server bar shows, and the window's width following it.
  std::unique_ptr<TPlaceBarreServeurs> FPlaceBarre;
  std::unique_ptr<TEcouteMessagesInterProcessus> FEcouteMessages;
  TTimer* FMinuterieMessages = nullptr;  // owned by the window
  bool FDistance = false;
  bool FDetruite = false;
};

// A page change of the tab strip: shown once no input is open and no other page change runs.
class TTraitementDiffereChangementAffichage : public TTraitementDiffereAbonneEntiteAdministrable
{
  VN_CLASSE(TTraitementDiffereChangementAffichage, TTraitementDiffereAbonneEntiteAdministrable)
public:
  TTraitementDiffereChangementAffichage(TAffichageAS* APage, TFormePrincipaleAdminServeur* AFenetre);
  TAffichageAS* GetPage() const { return FPage; }

protected:
  [[nodiscard]] bool ExecuterPourEntite() override;
  TypeEtatTraitementDiffere GetEtatPourEntite(bool AAbandonDemande) override;

private:
  TAffichageAS* FPage;  // weak: lives as long as its entity
  TFormePrincipaleAdminServeur* FFenetre;  // weak: outlives the queues
};

// A request of the remote-servers list: makes the server current, then unlocks it.
class TTraitementDiffereChangementServeurAdministre : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereChangementServeurAdministre, TTraitementDiffere)
public:
  TTraitementDiffereChangementServeurAdministre(TGestionServeurAdministre* AServeur, TFormePrincipaleAdminServeur* AFenetre,
                                                const IPtr<IGestionServeursAdministres>& AServeurs);
  [[nodiscard]] bool Executer() override;
  TypeEtatTraitementDiffere GetEtat(bool AAbandonDemande) override;
  const std::string& GetIdentifiantServeur() const { return FIdentifiantServeur; }

private:
  // Found again by key when the job runs: the server may have gone meanwhile.
  std::string FIdentifiantServeur;
  TFormePrincipaleAdminServeur* FFenetre;  // weak
  IPtr<IGestionServeursAdministres> FServeurs;
};

// A managed server went off line: its state is shown once the other windows are closed and the
// input has ended.
class TTraitementDifferePassageALEtatEteint : public TTraitementDiffereApresSortieSaisieEtFermetureFiches
{
  VN_CLASSE(TTraitementDifferePassageALEtatEteint, TTraitementDiffereApresSortieSaisieEtFermetureFiches)
public:
  TTraitementDifferePassageALEtatEteint(TGestionServeurAdministre* AServeur, TFormePrincipaleAdminServeur* AFenetre);
  [[nodiscard]] bool Executer() override;

private:
  std::string FIdentifiantServeur;
  TFormePrincipaleAdminServeur* FFenetre;  // weak
};

// The bar item of one server re-read; one such job waits at most.
class TTraitementDiffereActualisationBarre : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereActualisationBarre, TTraitementDiffere)
public:
  TTraitementDiffereActualisationBarre(TGestionServeurAdministre* AServeur, TBarreServeursAdministrables* ABarre);
  [[nodiscard]] bool Executer() override;
  const std::string& GetIdentifiantServeur() const { return FIdentifiantServeur; }

private:
  std::string FIdentifiantServeur;
  TBarreServeursAdministrables* FBarre;  // weak: owned by the main window
};
