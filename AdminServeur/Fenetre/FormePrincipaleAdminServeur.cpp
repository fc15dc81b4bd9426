/*
 * Builds and drives the main administration window: the server bar, and for the entity shown a
 * tool band, a banner, a strip of page tabs and the page area. The constructor makes the fixed
 * components, FormCreate the running parts, then InitialiserServices and
 * InitialiserPersonnalisation bring the services and the product's look, in that order, and
 * FormShow fills the bar. Tab changes, server switches and lost connections pass through deferred
 * jobs that call back into the window. FEntiteCourante is what ties these together: page and state
 * jobs compare their entity with it, so work queued for an entity no longer shown is dropped.
 */
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeur.h"

#include <strings.h>

#include <algorithm>

#include "AdminServeur/Application/BandeauBarreOutils.h"
#include "AdminServeur/Application/BarreServeursAdministrables.h"
#include "AdminServeur/Application/CollectionAffichage.h"
#include "AdminServeur/Application/GestionMenuConfigurationAdminServeur.h"
#include "AdminServeur/Application/MenuVarne.h"
#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Assistance/BoutonAssistance.h"
#include "AdminServeur/Assistance/FicheAssistance.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurEcranVerrouillage.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurHotePages.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurPlaceBarre.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "AdminServeur/Serveurs/TraitementsDifferesServeursAdministres.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Fondation/ServiceVarneActualisation.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/OptionsAdminServeur.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "Plateforme/Fenetres/Messages.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// The zones of a title panel: 0 left, 1 right, 2 the middle, whose controls share what is left.
constexpr int ZoneDroitePanelTitre = 1;

// Identifiers are compared without regard to case, so "AB-1" and "ab-1" name the same server.
// Every search by identifier in the window and in its jobs goes through here, which keeps them in
// agreement.
bool MemeIdentifiant(const std::string& A, const std::string& B) { return strcasecmp(A.c_str(), B.c_str()) == 0; }

// Crosses from the interface to the concrete entity at run time. The result is null for an empty
// pointer or an object that is not an entity, and it is a plain pointer that keeps nothing alive.
TEntiteAdministrable* EntiteDe(const IPtr<IInterface>& AGestion) { return dynamic_cast<TEntiteAdministrable*>(AGestion.get()); }

// The image is borrowed from the cache, which is why it is shown through SetImageExterne and not
// SetImage. An empty name, or no cache registered, gives null, and the control then paints
// nothing.
TVnPngImage* ImageDuCache(const std::string& ANom)
{
  if (ANom.empty())
    return nullptr;
  IPtr<IGestionCacheImages> LCache = TSingletonDictionnaireExtensions::Get<IGestionCacheImages>(true);
  return LCache ? LCache->Image(ANom) : nullptr;
}

// A deferred job may run while the application stops, or while an input or a page change is
// under way: it then waits, or is dropped.
TypeEtatTraitementDiffere EtatChangement(bool AAbandonDemande, TFormePrincipaleAdminServeur* AFenetre)
{
  // Tested before the wait below, so that a job is dropped when the application stops even if an
  // input is still open; in the other order it could be put off again and again.
  if (AAbandonDemande || (Application && Application->Terminated()))
    return etdAbandonner;
  // The page-change flag is raised by AfficherPage for as long as it runs, so a job that comes up
  // in the middle of it is put off instead of replacing the page being built.
  if (TSingletonGestionSaisies::SortirSiEnSaisie(false) || (AFenetre && AFenetre->GetChangementPageEnCours()))
    return etdPlusTard;
  return etdExecuter;
}
}  // namespace

// ---- TImageFenetre --------------------------------------------------------------------

TImageFenetre::TImageFenetre(TComponent* AOwner) : TGraphicControl(AOwner) {}

TImageFenetre::~TImageFenetre() = default;

// Takes ownership of the image. The control has two possible sources, an owned image and a
// borrowed one, and setting either clears the other, so that at most one is set at a time.
void TImageFenetre::SetImage(std::unique_ptr<TGraphic> AImage)
{
  FImage = std::move(AImage);
  FImageExterne = nullptr;
  AjusterTaille();
  Invalidate();
}

// The image stays the property of the caller, who must keep it alive while it is shown here. Null
// is accepted and leaves the control blank; any image owned before is freed.
void TImageFenetre::SetImageExterne(TGraphic* AImage)
{
  FImage.reset();
  FImageExterne = AImage;
  AjusterTaille();
  Invalidate();
}

void TImageFenetre::SetCentre(bool A)
{
  FCentre = A;
  Invalidate();
}

// Switching it on resizes the control at once if an image is there. Switching it off keeps the
// size reached, since AjusterTaille then does nothing.
void TImageFenetre::SetAutoTaille(bool A)
{
  FAutoTaille = A;
  AjusterTaille();
}

void TImageFenetre::SetEtire(bool A)
{
  FEtire = A;
  Invalidate();
}

// Left and top are kept and only the size follows the image. With no image, or an empty one, the
// former bounds stay.
void TImageFenetre::AjusterTaille()
{
  TGraphic* LImage = GetImage();
  if (FAutoTaille && LImage && !LImage->Empty())
    SetBounds(GetLeft(), GetTop(), LImage->Width(), LImage->Height());
}

void TImageFenetre::Paint()
{
  TGraphic* LImage = GetImage();
  if (!LImage || LImage->Empty())
    return;
  TRect LRect = Rect(0, 0, LImage->Width(), LImage->Height());
  // Stretching wins over centring when both are set; with neither, the image is drawn at its own
  // size from the top left corner. Centring also works for an image larger than the control: 30
  // wide in a control of 20 starts at (20 - 30) / 2 = -5 and overhangs by 5 on each side.
  if (FEtire)
    LRect = Rect(0, 0, GetWidth(), GetHeight());
  else if (FCentre)
    LRect = Bounds((GetWidth() - LImage->Width()) / 2, (GetHeight() - LImage->Height()) / 2, LImage->Width(), LImage->Height());
  LImage->Draw(Canvas(), LRect);
}

// ---- TFormePrincipaleAdminServeur: construction ----------------------------------------

TFormePrincipaleAdminServeur::TFormePrincipaleAdminServeur(TComponent* AOwner) : TVnFenetrePrincipaleCommune(AOwner)
{
  ConstruireComposants();
  ConstruireMenus();
  // The handlers must be in place when the constructor ends, because OnCreate is raised by
  // AfterConstruction, which comes next.
  OnCreate = TNotifyEvent(this, &TFormePrincipaleAdminServeur::FormCreate);
  OnShow = TNotifyEvent(this, &TFormePrincipaleAdminServeur::FormShow);
  OnCloseQuery = TCloseQueryEvent(this, &TFormePrincipaleAdminServeur::FormCloseQuery);
  OnDestroy = TNotifyEvent(this, &TFormePrincipaleAdminServeur::FormDestroy);
}

TFormePrincipaleAdminServeur::~TFormePrincipaleAdminServeur() = default;

void TFormePrincipaleAdminServeur::AfterConstruction()
{
  // OnCreate runs from here: every component exists by then.
  TVnFenetrePrincipaleCommune::AfterConstruction();
}

void TFormePrincipaleAdminServeur::BeforeDestruction()
{
  // OnDestroy runs from here, while every component still exists.
  TVnFenetrePrincipaleCommune::BeforeDestruction();
}

void TFormePrincipaleAdminServeur::ConstruireComposants()
{
  SetCaption("Administration serveur Klt");
  SetClientSize(LargeurClient, HauteurClient);
  // The design size is also the smallest size; the two zeros leave the largest size free.
  // AppliquerTailleMinimum replaces these limits when the product asks for others.
  SetConstraints(TSizeConstraints{LargeurClient, HauteurClient, 0, 0});

  // The order matters: this call makes FPanelServeurActif, the parent of the banner and of the
  // piloting area built by the next two. The piloting area comes last and fills what the band and
  // the banner leave.
  ConstruireCadres();
  ConstruireBandeau();
  ConstruireHotePages();

  FApplicationEvents = Creer<TApplicationEvents>(this);
  FApplicationEvents->SetName("ApplicationEvents");
}

// The server bar, the active server's panel and its tool band with the parts that go into it.
void TFormePrincipaleAdminServeur::ConstruireCadres()
{
  FPanelListeServeurs = Creer<TVnSkinPanel>(this);
  FPanelListeServeurs->SetName("PanelListeServeurs");
  FPanelListeServeurs->SetBounds(0, 0, LargeurBarreServeurs, HauteurClient);
  FPanelListeServeurs->SetAlign(alLeft);
  // Hidden until FormShow, where AppliquerVisibiliteBarre decides from the number of servers and
  // the remote list whether the bar has a use.
  FPanelListeServeurs->SetVisible(false);
  FPanelListeServeurs->SetParent(this);
  FPlaceBarre = std::make_unique<TPlaceBarreServeurs>(*this, *FPanelListeServeurs);

  FPanelServeurActif = Creer<TVnSkinPanel>(this);
  FPanelServeurActif->SetName("PanelServeurActif");
  FPanelServeurActif->SetAlign(alClient);
  FPanelServeurActif->SetParent(this);

  // The tool bar and the buttons panel go into the border panel at creation (FormCreate); they
  // are made here with the rest of the form.
  FMainToolBar = Creer<TVnToolBar>(this);
  FMainToolBar->SetName("MainToolBar");
  FMainToolBar->SetShowCaptions(true);

  FPanelBoutons = Creer<TVnPanelTitre>(this);
  FPanelBoutons->SetName("PanelBoutons");
  FPanelBoutons->SetNiveauTitre(TT_CommandesApplication);
  FPanelBoutons->SetCaption("");
  FPanelBoutons->OnMouseDown = TMouseEvent(this, &TFormePrincipaleAdminServeur::PanelBoutonsMouseDown);

  FImageDrapeau = Creer<TImageFenetre>(this);
  FImageDrapeau->SetName("ImageDrapeau");
  // A provisional size: InitialiserPersonnalisation turns the automatic size on when it has a flag
  // to show, and the control then takes the flag's dimensions.
  FImageDrapeau->SetBounds(0, 0, 20, 19);

  FBtnVerrou = Creer<TVnFlatBoutonImage>(this);
  FBtnVerrou->SetName("BtnVerrou");
  FBtnVerrou->SetBounds(0, 0, 20, 20);
  FBtnVerrou->SetCursor(crHandPoint);
  FBtnVerrou->OnClick = TNotifyEvent(this, &TFormePrincipaleAdminServeur::BtnVerrouClick);

  // The band of the tool bar, made here so that it comes first at the top of the active panel;
  // the tool bar and the buttons go into it at creation.
  FBorderPanel = Creer<TBorderPanel>(this);
  FBorderPanel->SetName("BorderPanel");
  FBorderPanel->SetBounds(0, 0, LargeurClient - LargeurBarreServeurs, 30);
  FBorderPanel->SetAlign(alTop);
  FBorderPanel->SetParent(FPanelServeurActif);
}

void TFormePrincipaleAdminServeur::ConstruireBandeau()
{
  FPanelBandeauServeur = Creer<TVnSkinPanel>(this);
  FPanelBandeauServeur->SetName("PanelBandeauServeur");
  // A top of 40 places the banner below the tool band, which spans 0 to 30 in the same panel. The
  // height is provisional too, as it is set to that of the banner frame each time one is created.
  FPanelBandeauServeur->SetBounds(0, 40, LargeurClient - LargeurBarreServeurs, HauteurBandeau);
  FPanelBandeauServeur->SetAlign(alTop);
  FPanelBandeauServeur->SetParent(FPanelServeurActif);

  FImageBandeau = Creer<TImageFenetre>(this);
  FImageBandeau->SetName("ImageBandeau");
  FImageBandeau->SetBounds(10, 10, 64, 110);
  FImageBandeau->SetAlignWithMargins(true);
  FImageBandeau->Margins().Definir(10, 10, 0, 0);
  FImageBandeau->SetAlign(alLeft);
  // The hint carries the name and description of the entity shown. SurChangementServeurActif sets
  // and clears it, and SurModificationLibelles renews it when the labels change.
  FImageBandeau->SetShowHint(true);
  FImageBandeau->SetParent(FPanelBandeauServeur);
}

// The piloting area: the navigation bar and the scroll box whose rounded panel hosts the pages.
void TFormePrincipaleAdminServeur::ConstruireHotePages()
{
  FPanelPilotageServeur = Creer<TVnSkinPanel>(this);
  FPanelPilotageServeur->SetName("PanelPilotageServeur");
  FPanelPilotageServeur->SetAlign(alClient);
  FPanelPilotageServeur->OnPaint = TNotifyEvent(this, &TFormePrincipaleAdminServeur::PanelPilotageServeurPaint);
  FPanelPilotageServeur->SetParent(FPanelServeurActif);

  FPanelBarreNavigation = Creer<TVnSkinPanel>(this);
  FPanelBarreNavigation->SetName("PanelBarreNavigation");
  FPanelBarreNavigation->SetBounds(0, 0, LargeurBarreNavigation, 400);
  FPanelBarreNavigation->SetAlign(alLeft);
  FPanelBarreNavigation->SetParent(FPanelPilotageServeur);

  FImageProduit = Creer<TImageFenetre>(this);
  FImageProduit->SetName("ImageProduit");
  // The top is worked out from the bar's height of 400 given above, less the image and its bottom
  // margin of 8, so the first position agrees with the one alBottom and the margins give.
  FImageProduit->SetBounds(0, 400 - HauteurImageProduit - 8, LargeurBarreNavigation, HauteurImageProduit);
  FImageProduit->SetAlignWithMargins(true);
  FImageProduit->Margins().Definir(0, 0, 0, 8);
  FImageProduit->SetAlign(alBottom);
  FImageProduit->SetCentre(true);
  FImageProduit->SetParent(FPanelBarreNavigation);

  FScrollBoxContainer = Creer<TVnScrollBox>(this);
  FScrollBoxContainer->SetName("ScrollBoxContainer");
  FScrollBoxContainer->SetAlignWithMargins(true);
  FScrollBoxContainer->Margins().Definir(MargeConteneurPages, MargeConteneurPages, MargeConteneurPages, MargeConteneurPages);
  FScrollBoxContainer->SetAlign(alClient);
  FScrollBoxContainer->HorzScrollBar().Visible = false;
  FScrollBoxContainer->VertScrollBar().Visible = false;
  FScrollBoxContainer->SetDefilementMolette(true);
  // Wired before FHotePages exists, since that object is made at the end of this method. A resize
  // that comes in between finds a null pointer, which ScrollBoxContainerResize tests.
  FScrollBoxContainer->OnResize = TNotifyEvent(this, &TFormePrincipaleAdminServeur::ScrollBoxContainerResize);
  FScrollBoxContainer->SetParent(FPanelPilotageServeur);

  // What appears in the page area shares this panel as parent: the error label, the server's
  // message, the lock screen and the start button. Their visibility and stacking order decide what
  // the user sees.
  FSkinPanelArrondi = Creer<TVnSkinPanel>(this);
  FSkinPanelArrondi->SetName("SkinPanelArrondi");
  FSkinPanelArrondi->SetBounds(0, 0, 200, 200);
  // A page that has no frame (locked, or made by no instanciator) shows its caption there.
  FSkinPanelArrondi->SetShowCaption(true);
  FSkinPanelArrondi->OnPostResize = TNotifyEvent(this, &TFormePrincipaleAdminServeur::SkinPanelArrondiPostResize);
  FSkinPanelArrondi->SetParent(FScrollBoxContainer);

  FLabelErreur = Creer<TVnLabel>(this);
  FLabelErreur->SetName("LabelErreur");
  FLabelErreur->SetAlign(alClient);
  FLabelErreur->SetAlignment(taCenter);
  FLabelErreur->SetLayout(tlCenter);
  FLabelErreur->SetWordWrap(true);
  // Shown by Actualiser when there is neither a server nor a remote list to administer; its text,
  // which names the product, is set by InitialiserPersonnalisation.
  FLabelErreur->SetVisible(false);
  FLabelErreur->SetParent(FSkinPanelArrondi);

  FVnHtmlViewer = Creer<TVnHTMLViewer>(this);
  FVnHtmlViewer->SetName("VnHtmlViewer");
  // Used for the message of an entity that is not connected. AfficherPage shows it in that case
  // and hides it again as soon as the tab strip is enabled.
  FVnHtmlViewer->SetVisible(false);
  FVnHtmlViewer->OnBeforeBrowse = TVnHTMLViewerBeforeBrowse(this, &TFormePrincipaleAdminServeur::VnHtmlViewerBeforeBrowse);
  FVnHtmlViewer->OnHint = TVnHTMLViewerOnHint(this, &TFormePrincipaleAdminServeur::VnHtmlViewerHint);
  FVnHtmlViewer->SetParent(FSkinPanelArrondi);

  // Built last because it needs both the scroll box and the panel. From here on, pages are taken
  // in, resized and freed through this object.
  FHotePages = std::make_unique<THotePages>(*FScrollBoxContainer, *FSkinPanelArrondi);
}

void TFormePrincipaleAdminServeur::ConstruireMenus()
{
  // The window owns each item, and its parent menu places it in the order of the calls. An empty
  // caption is left unset for the items that receive an action just afterwards.
  auto LItem = [this](TMenuItem* AParent, const char* ANom, const std::string& ACaption, int AGroupe) {
    auto* L = Creer<TMenuItem>(this);
    L->SetName(ANom);
    if (!ACaption.empty())
      L->SetCaption(ACaption);
    // The index is narrowed to eight bits: 240, the largest passed in this method, fits, while a
    // value of 256 would wrap to 0.
    L->SetGroupIndex(static_cast<uint8_t>(AGroupe));
    AParent->Add(L);
    return L;
  };
  auto LAction = [this](const char* ANom, const std::string& ACaption, const std::string& ACategorie, int AGroupe) {
    auto* L = Creer<TAction>(this);
    L->SetName(ANom);
    L->SetCaption(ACaption);
    L->SetCategory(ACategorie);
    L->SetGroupIndex(AGroupe);
    L->SetActionList(FActionsMainMenu);
    return L;
  };

  // The list must exist before the first call of LAction, which attaches each new action to
  // FActionsMainMenu.
  FActionsMainMenu = Creer<TActionList>(this);
  FActionsMainMenu->SetName("ActionsMainMenu");
  FActionQuitter = LAction("ActionQuitter", "&Quitter", "Fichier", 200);
  FActionQuitter->OnExecute = TNotifyEvent(this, &TFormePrincipaleAdminServeur::CmdQuitterClick);
  FActionAjoutServeur = LAction("ActionAjoutServeur", "Ajouter un serveur ...", "Fichier", 125);
  FActionAjoutServeur->OnExecute = TNotifyEvent(this, &TFormePrincipaleAdminServeur::ActionAjoutServeurExecute);
  // The update handler sets the caption and the visibility from the server manager, so the text
  // given above holds only until the first update.
  FActionAjoutServeur->OnUpdate = TNotifyEvent(this, &TFormePrincipaleAdminServeur::ActionAjoutServeurUpdate);
  FCmdDeclenchementExceptionServeur = LAction("CmdDeclenchementExceptionServeur", "Déclencher une exception sur le service", "", 0);
  FCmdDeclenchementExceptionServeur->OnExecute = TNotifyEvent(this, &TFormePrincipaleAdminServeur::CmdDeclenchementExceptionServeurExecute);
  FCmdDeclenchementExceptionServeur->OnUpdate = TNotifyEvent(this, &TFormePrincipaleAdminServeur::CmdDeclenchementExceptionServeurUpdate);

  FMainMenu = Creer<TMainMenu>(this);
  FMainMenu->SetName("MainMenu");
  TMenuItem* LRacine = FMainMenu->Items();
  FCmdFichier = LItem(LRacine, "CmdFichier", "&Fichier", 1);
  FN3 = LItem(FCmdFichier, "N3", "-", 190);
  FAjouterunserveur = LItem(FCmdFichier, "Ajouterunserveur", "", 190);
  FAjouterunserveur->SetAction(FActionAjoutServeur);
  FN2 = LItem(FCmdFichier, "N2", "-", 200);
  FCmdQuitter = LItem(FCmdFichier, "CmdQuitter", "", 200);
  FCmdQuitter->SetAction(FActionQuitter);
  FCmdConfiguration = LItem(LRacine, "CmdConfiguration", "Configuration", 10);
  FMenuVarne1 = LItem(LRacine, "MenuVarne1", "MenuVarne", 240);
  FCmdOptionsdebug = LItem(FMenuVarne1, "CmdOptionsdebug", "Options debug AdminServeur", 0);
  FCmdOptionsdebug->OnClick = TNotifyEvent(this, &TFormePrincipaleAdminServeur::CmdOptionsdebugClick);
  FCmdOptionsDebugServeur = LItem(FMenuVarne1, "CmdOptionsDebugServeur", "Options debug Serveur", 0);
  FCmdOptionsDebugServeur->OnClick = TNotifyEvent(this, &TFormePrincipaleAdminServeur::CmdOptionsDebugServeurClick);
  FExplorerOptionsdebugServeur = LItem(FMenuVarne1, "ExplorerOptionsdebugServeur", "Explorer Options debug Serveur", 101);
  FExplorerOptionsdebugServeur->OnClick = TNotifyEvent(this, &TFormePrincipaleAdminServeur::ExplorerOptionsdebugServeurClick);
  FN1 = LItem(FMenuVarne1, "N1", "-", 0);
  FCmdDeclencherException = LItem(FMenuVarne1, "CmdDeclencherException", "Déclencher une exception", 0);
  FCmdDeclencherException->OnClick = TNotifyEvent(this, &TFormePrincipaleAdminServeur::CmdDeclencherExceptionClick);
  FCmdDeclencherExceptionServeur = LItem(FMenuVarne1, "CmdDeclencherExceptionServeur", "", 0);
  FCmdDeclencherExceptionServeur->SetAction(FCmdDeclenchementExceptionServeur);

  FPopupMenuTrayIcon = Creer<TPopupMenu>(this);
  FPopupMenuTrayIcon->SetName("PopupMenuTrayIcon");
  FCmdOuvrir = LItem(FPopupMenuTrayIcon->Items(), "CmdOuvrir", "Ouvrir ...", 0);
  FCmdOuvrir->OnClick = TNotifyEvent(this, &TFormePrincipaleAdminServeur::TrayIconDblClick);

  FTrayIcon = Creer<TIconeZoneNotification>(this);
  FTrayIcon->SetName("TrayIcon");
  FTrayIcon->SetTitreBallon("Titre ballon");
  FTrayIcon->SetPopupMenu(FPopupMenuTrayIcon);
  FTrayIcon->OnDblClick = TNotifyEvent(this, &TFormePrincipaleAdminServeur::TrayIconDblClick);
}

void TFormePrincipaleAdminServeur::FormCreate(TObject*)
{
  // 1.
  FDrapeaux = 0;
  SetPosition(poScreenCenter);
  // The layout was given at 96 DPI.
  const int LPpp = Screen ? Screen->PixelsPerInch() : 96;
  // At 144 DPI the sizes given so far are multiplied by 144 / 96, so the tool band of 30 becomes
  // 45. At 96 DPI, or when the resolution read is not positive, nothing is scaled.
  if (LPpp != 96 && LPpp > 0)
    ScaleBy(LPpp, 96);

  // The stop message of this copy: another copy of the same program asks it to end.
  const TMessageInterProcessus LArret = EnregistrerMessageInterProcessus(CheminExecutableCourant(), OIP_ArretDemande);
  DefinirIdentifiantMessageArret(LArret.Numero);
  FEcouteMessages = std::make_unique<TEcouteMessagesInterProcessus>();
  // The stop message is the one message let through. Its number was given to the base just before
  // listening starts, so that a request already waiting is recognised when it is read.
  AutoriserMessagesInterProcessus(*FEcouteMessages, {LArret});
  FMinuterieMessages = Creer<TTimer>(this);
  // Requests from other processes are polled: each tick reads those waiting and hands them to the
  // window procedure.
  FMinuterieMessages->SetInterval(IntervalleMessagesInterProcessus);
  FMinuterieMessages->SetEnabled(true);
  FMinuterieMessages->SetOnTimer(TNotifyEvent(this, &TFormePrincipaleAdminServeur::MinuterieMessagesTimer));

  // 2. Registered inactive: the base's 500 ms refresh runs once something activates it.
  TServicesApplication::Ajouter(IPtr<IServiceVarne>(static_cast<IServiceVarne*>(this)), dsiIdle, psiIndifferent, false);

  // 3.
  FServiceActualisation = Creer<TServiceVarneActualisation>(static_cast<int>(PeriodeActualisation / 1000), [] { return TickHorloge(); });
  // The service is started, then given this window to refresh. FormDestroy undoes the two steps in
  // reverse order, so the service is not left holding a window that is going away.
  FServiceActualisation->SetActif(true);
  FServiceActualisation->Ajouter(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);

  // 4.
  FControleCollection = Creer<TVnControleCollectionAffichageAS>(this);
  FControleCollection->SetName("ControleCollection");
  FControleCollection->SetAlignWithMargins(true);
  FControleCollection->Margins().Definir(12, 0, 0, 0);
  FControleCollection->SetAlign(alClient);
  FControleCollection->SetParent(FPanelBarreNavigation);
  // The strip does not show pages itself. It reports the page chosen to ChangementPage, which
  // queues the job that will call AfficherPage.
  FControleCollection->OnChangementPage = TNotifyChangementPageAS(this, &TFormePrincipaleAdminServeur::ChangementPage);

  // 5.
  FZoneEcranVerrouillage = Creer<TVnDrawingZone>(this);
  FZoneEcranVerrouillage->SetName("ZoneEcranVerrouillage");
  FZoneEcranVerrouillage->SetAlign(alClient);
  // Hidden from the start; it lies over the whole rounded panel and would otherwise cover the
  // page.
  FZoneEcranVerrouillage->SetVisible(false);
  FZoneEcranVerrouillage->OnCustomDraw = TVnCustomDrawEvent(this, &TFormePrincipaleAdminServeur::DessinerEcranVerrouillage);
  FZoneEcranVerrouillage->SetParent(FSkinPanelArrondi);
  FImageVerrouillageAjustee = std::make_unique<TJPEGImage>();

  // 6.
  FBoutonDemarrer = Creer<TVnFlatBoutonImage>(this);
  FBoutonDemarrer->SetName("BoutonDemarrer");
  FBoutonDemarrer->SetVisible(false);
  FBoutonDemarrer->OnClick = TNotifyEvent(this, &TFormePrincipaleAdminServeur::BoutonDemarrerClick);
  FBoutonDemarrer->SetParent(FSkinPanelArrondi);

  // 7.
  FMenuVarne1->SetVisible(TMenuVarne::Configurer(FMenuVarne1, InformationApplication(true), {}));

  // 8.
  FBarreServeurs = Creer<TBarreServeursAdministrables>(this);
  FBarreServeurs->SetName("BarreServeurs");
  FBarreServeurs->SetAlign(alClient);
  FBarreServeurs->SetParent(FPanelListeServeurs);

  // 9.
  FMainToolBar->SetAlign(alLeft);
  FMainToolBar->SetParent(FBorderPanel);
  FPanelBoutons->SetAlign(alRight);
  FPanelBoutons->SetParent(FBorderPanel);
  FMainToolBar->SetJeuCouleurs(JeuCouleursParDefaut());
  // The panel's own buttons are added later, by InitialiserServices, which applies the colour a
  // second time once the assistance button exists.
  AppliquerCouleurBarreOutils(FMainToolBar, {FBorderPanel}, {FPanelBoutons}, BoutonsPanelBoutons());

  // 10.
  FCmdFichier->SetCaption(FormePrincipaleAdminServeur_RS_Fichier.Texte());
  // These resource texts replace the captions given in ConstruireMenus. They must be set before
  // step 11, because the tool bar makes its buttons from the items as they stand then.
  FCmdConfiguration->SetCaption(FormePrincipaleAdminServeur_RS_Configuration.Texte());
  FCmdOuvrir->SetCaption(FormePrincipaleAdminServeur_RS_Ouvrir.Texte());
  FCmdQuitter->SetCaption(FormePrincipaleAdminServeur_RS_Quitter.Texte());

  // 11. The bar rebuilds its buttons from the menu's items as they are now.
  FMainToolBar->SetMenu(nullptr);
  FMainToolBar->SetMenu(FMainMenu);

  // 12.
  FIndexBouclier = -1;
  PreparerBouclier();
}

// Looks at the direct children of the panel and keeps the image buttons; other controls, such as
// the flag, fail the cast and are left out. The pointers are borrowed from the panel.
std::vector<TVnFlatBoutonImage*> TFormePrincipaleAdminServeur::BoutonsPanelBoutons() const
{
  std::vector<TVnFlatBoutonImage*> LBoutons;
  for (int i = 0; i < FPanelBoutons->ControlCount(); ++i)
    if (auto* LBouton = dynamic_cast<TVnFlatBoutonImage*>(FPanelBoutons->Controls(i)))
      LBoutons.push_back(LBouton);
  return LBoutons;
}

// ---- set-up ---------------------------------------------------------------------------

void TFormePrincipaleAdminServeur::InitialiserServices(const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente,
                                                       const IPtr<IGestionTraitementDiffere>& ATraitements,
                                                       const IPtr<IListeServeursAdministresADistance>& AListeADistance,
                                                       const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage,
                                                       const IPtr<IGestionServeursAdministres>& AServeurs, const IPtr<IGestionSkin>& ASkin,
                                                       const IPtr<IInformationApplication>& AInformation,
                                                       const IPtr<IMonsieurFiche>& AMonsieurFiche)
{
  // The services are stored before anything else, since the steps below already read them: the
  // caption, for one, comes from FInformationApplication. The rest of the window tests most of
  // them before use, as a service may be absent.
  FSessions = ASessions;
  FAttente = AAttente;
  FTraitementsDifferes = ATraitements;
  FListeADistance = AListeADistance;
  FVerrouillage = AVerrouillage;
  FGestionServeurs = AServeurs;
  FGestionSkin = ASkin;
  FInformationApplication = AInformation;
  FMonsieurFiche = AMonsieurFiche;

  SetCaption(LegendeApplication());
  if (FVerrouillage) {
    // The subscription is kept in a field because FormDestroy must hand the same value back to
    // remove it.
    FAbonnementVerrouillage =
      TEvenementNotificationChangementVerrouillageIU(this, &TFormePrincipaleAdminServeur::SurChangementVerrouillage);
    FVerrouillage->GetAbonnes().Ajouter(FAbonnementVerrouillage);
  }
  // This subscription brings the window the additions, removals and changes of active server.
  // TTraitementDiffereChangementServeurAdministre relies on it: it calls the subscribers, and the
  // window switches as one of them.
  if (FGestionServeurs)
    FGestionServeurs->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneGestionServeursAdministres*>(this)), false);
  if (FVerrouillage)
    FVerrouillage->InitialiserBouton(FBtnVerrou);
  if (FGestionSkin)
    FSkinPanelArrondi->SetVnSkinData(FGestionSkin->GetSkinData(1));
  FPanelBoutons->AjouterControle(FBtnVerrou, ZoneDroitePanelTitre, 5);
  // The button waits hidden until a banner gives a provider of assistance actions.
  FBoutonAssistance = Creer<TBoutonAssistance>(FPanelBoutons, FGestionSkin);
  FBoutonAssistance->SetVisible(false);
  FBoutonAssistance->OnClick = TNotifyEvent(this, &TFormePrincipaleAdminServeur::BoutonAssistanceClick);
  FPanelBoutons->AjouterControle(FImageDrapeau, ZoneDroitePanelTitre, 5);
  // Applied again after FormCreate because the assistance button did not exist then and must
  // follow the colours of the tool band.
  AppliquerCouleurBarreOutils(FMainToolBar, {FBorderPanel}, {FPanelBoutons}, {FBoutonAssistance});
}

// Needs FormCreate and InitialiserServices to have run: it uses the lock zone and the start button
// made by the first, and the application information, sessions and server manager stored by the
// second. The configuration menu, the subscription to the remote list and the lock image are
// released before being set again, so a second call does not pile them up.
void TFormePrincipaleAdminServeur::InitialiserPersonnalisation(bool ADistance, const TypePersonnalisationAffichage& APersonnalisation,
                                                               const IPtr<IInstanciateurFrameAdminServeur>& AInstanciateurBandeauServeurs,
                                                               const IPtr<IInstanciateurFrameAdminServeur>& AInstanciateurBandeauListe)
{
  FDistance = ADistance;
  FJeuxCouleurs = APersonnalisation.JeuxCouleursAffichage;
  FCouleurFond = APersonnalisation.CouleurFond;
  FInstanciateurBandeauServeurs = AInstanciateurBandeauServeurs;
  FInstanciateurBandeauListe = AInstanciateurBandeauListe;
  FOcculterModificationLibelles = APersonnalisation.OcculterModificationLibelles;
  FLogoEnteteFicheAssistance = APersonnalisation.LogoEnteteFicheAssistance;
  // Zero in either value means that the product sets no minimum; AppliquerTailleMinimum then
  // leaves that dimension as it is.
  FMinWidth = APersonnalisation.MinWidth;
  FMinHeight = APersonnalisation.MinHeight;

  // The flag of a foreign distribution; none for the first country, or when it cannot be read.
  bool LDrapeau = false;
  if (FInformationApplication && EstEtranger(FInformationApplication->GetPaysDistribution())) {
    std::unique_ptr<TVnPngImage> LImage = ChargerPngRessource(NomRessourceDrapeau(FInformationApplication->GetPaysDistribution()));
    if (LImage && !LImage->Empty()) {
      // Set before SetImage, which then gives the control the size of the flag at once. The tests
      // on LImage also have to come first, because the pointer is empty after the move.
      FImageDrapeau->SetAutoTaille(true);
      FImageDrapeau->SetEtire(false);
      FImageDrapeau->SetCentre(true);
      FImageDrapeau->SetImage(std::move(LImage));
      LDrapeau = true;
    }
  }
  FImageDrapeau->SetVisible(LDrapeau);
  FBtnVerrou->SetVisible(false);
  FPanelListeServeurs->SetColor(clGrayText);

  // The font is copied, made bold and set back as a whole, so that the label receives a new font
  // and the rest of its settings stay.
  TFont LPolice = FLabelErreur->GetFont();
  LPolice.SetStyle({fsBold});
  FLabelErreur->SetFont(LPolice);
  FLabelErreur->SetCaption(Format(FormePrincipaleAdminServeur_RS_ErreurInstallation.Texte(),
                                  {FInformationApplication ? FInformationApplication->GetNomProduit() : std::string()}));

  // The Configuration menu with no entity until one is shown.
  LibererMenuConfiguration();
  FMenuConfiguration = Creer<TGestionMenuConfigurationAdminServeur>(this, nullptr, FSessions, FAttente);
  FMenuConfiguration->AffecterMenuConfiguration(FCmdConfiguration);
  AbonnerDemandesListeADistance();

  // A remote administration starts from an empty set of options; a local one takes those of the
  // product, with cawServices added whatever the product lists. The result is kept because each
  // new configuration menu made by SurChangementServeurActif needs it.
  FOptionsMenuConfiguration = ADistance ? TypeAffichagesConfigAdminWindows{} : APersonnalisation.OptionsAdminConfigSuppl;
  if (!ADistance)
    FOptionsMenuConfiguration.Inclure(cawServices);
  FCmdOptionsDebugServeur->SetVisible(!ADistance);
  FExplorerOptionsdebugServeur->SetVisible(!ADistance);
  FPanelPilotageServeur->SetColor(FCouleurFond);

  // Cleared first, so that a product without a lock image, or one whose image does not load, does
  // not keep the previous one.
  FImageVerrouillage.reset();
  if (!APersonnalisation.NomImageVerrouillage.empty())
    FImageVerrouillage = ChargerJpegRessource(APersonnalisation.NomImageVerrouillage);
  if (FImageVerrouillage)
    FZoneEcranVerrouillage->SetColor(CouleurFondImageVerrouillage(*FImageVerrouillage, FZoneEcranVerrouillage->GetColor()));

  FIdentifiantMFicheDemarrer = APersonnalisation.IdentifiantMFicheDemarrer;
  // The start button needs both an image and the identifier of the sheet. If either is missing,
  // the branch below also clears the identifier, so that an identifier kept means the button is
  // set up.
  if (!APersonnalisation.NomImageBoutonDemarrer.empty() && !FIdentifiantMFicheDemarrer.empty()) {
    FBoutonDemarrer->AffecterImageRessource(APersonnalisation.NomImageBoutonDemarrer);
    // The size must follow the image before the position is worked out, since the next line reads
    // the width and height. In a panel 600 wide, a button of 120 goes to 600 - 120 - 20 = 460, and
    // the right and bottom anchors keep that gap of 20 when the panel grows.
    FBoutonDemarrer->SetAutosize(true);
    FBoutonDemarrer->SetBounds(FSkinPanelArrondi->ClientWidth() - FBoutonDemarrer->GetWidth() - 20,
                               FSkinPanelArrondi->ClientHeight() - FBoutonDemarrer->GetHeight() - 20, FBoutonDemarrer->GetWidth(),
                               FBoutonDemarrer->GetHeight());
    FBoutonDemarrer->SetAnchors({akRight, akBottom});
  } else {
    FIdentifiantMFicheDemarrer.clear();
    FBoutonDemarrer->SetVisible(false);
  }

  if (!APersonnalisation.NomImageProduit.empty())
    if (std::unique_ptr<TVnPngImage> LProduit = ChargerPngRessource(APersonnalisation.NomImageProduit)) {
      // The height is read before the image is handed over, as LProduit is empty after the move.
      const int LHauteur = LProduit->Height();
      FImageProduit->SetImage(std::move(LProduit));
      FImageProduit->SetHeight(LHauteur);
    }
}

// ---- notifications --------------------------------------------------------------------

void TFormePrincipaleAdminServeur::Actualiser()
{
  if (!FGestionServeurs)
    return;
  const std::vector<TGestionServeurAdministreSignale*> LServeurs = FGestionServeurs->GetServeurs();
  // An empty server list alone is not an error: with a remote list entity the user can still add a
  // server, so the message appears when both are missing.
  FLabelErreur->SetVisible(LServeurs.empty() && !FGestionServeurs->GetEntiteInstanciateurServeurs());
  for (TGestionServeurAdministreSignale* LServeur : LServeurs)
    Actualiser(static_cast<TEntiteAdministrable*>(LServeur)->GetIdentifiantUnique());
}

// A linear search over the present servers, null when none matches or no manager is set. The
// pointer is good for immediate use; the jobs keep the identifier and search again, because the
// server may go while they wait.
TGestionServeurAdministre* TFormePrincipaleAdminServeur::ServeurParIdentifiant(const std::string& AIdentifiantUnique) const
{
  if (!FGestionServeurs)
    return nullptr;
  for (TGestionServeurAdministreSignale* LServeur : FGestionServeurs->GetServeurs())
    if (LServeur && MemeIdentifiant(static_cast<TEntiteAdministrable*>(LServeur)->GetIdentifiantUnique(), AIdentifiantUnique))
      return LServeur;
  return nullptr;
}

// The switch is queued and not done here, so the current entity is unchanged when this returns. An
// identifier that matches no server has no effect.
void TFormePrincipaleAdminServeur::BasculerVers(const std::string& AIdentifiantUnique)
{
  if (TGestionServeurAdministre* LServeur = ServeurParIdentifiant(AIdentifiantUnique); LServeur && FTraitementsDifferes)
    (void)FTraitementsDifferes->AjouterTraitement(
      IPtr<TTraitementDiffere>(Creer<TTraitementDiffereChangementServeurAdministre>(LServeur, this, FGestionServeurs)), true);
}

void TFormePrincipaleAdminServeur::Actualiser(const std::string& AIdentifiantUnique)
{
  TGestionServeurAdministre* LServeur = ServeurParIdentifiant(AIdentifiantUnique);
  if (!LServeur || !FTraitementsDifferes || FTraitementsDifferes->ContientTraitement(LibelleTraitementActualisationBarre))
    return;
  (void)FTraitementsDifferes->AjouterTraitement(
    IPtr<TTraitementDiffere>(Creer<TTraitementDiffereActualisationBarre>(LServeur, FBarreServeurs)), true);
}

void TFormePrincipaleAdminServeur::SurSignalement(const IPtr<IGestionServeurAdministre>&) {}

// A lost connection goes through a deferred job, because showing it replaces the page the user may
// be typing in. Any other change of state is applied at once, and ActualiserEtatEntite ignores it
// when the server is not the one shown.
void TFormePrincipaleAdminServeur::SurChangementEtat(const IPtr<IGestionServeurAdministre>& AGestion)
{
  if (!FControleCollection)
    return;
  auto* LServeur = dynamic_cast<TGestionServeurAdministre*>(AGestion.get());
  if (!LServeur)
    return;
  if (LServeur->EstDeconnecte()) {
    if (FTraitementsDifferes)
      (void)FTraitementsDifferes->AjouterTraitement(IPtr<TTraitementDiffere>(Creer<TTraitementDifferePassageALEtatEteint>(LServeur, this)),
                                                    false);
  } else
    ActualiserEtatEntite(LServeur);
}

// A change of labels on a server that is not shown needs nothing here, because its hint is
// composed afresh when it becomes the current one.
void TFormePrincipaleAdminServeur::SurModificationLibelles(const IPtr<IGestionServeurAdministre>& AGestion)
{
  TEntiteAdministrable* LEntite = EntiteDe(IPtr<IInterface>(AGestion.get()));
  if (LEntite && LEntite == FEntiteCourante)
    FImageBandeau->SetHint(LegendeEntite(LEntite));
}

// The argument is the number of servers about to leave: none on an addition, so the list is
// counted as it stands.
void TFormePrincipaleAdminServeur::SurAjoutServeur(const IPtr<IGestionServeurAdministre>&) { AppliquerVisibiliteBarre(0); }

void TFormePrincipaleAdminServeur::SurSuppressionServeur(const IPtr<IGestionServeurAdministre>& AGestion)
{
  SetCaption(LegendeApplication());
  // The server being removed is discounted by the 1, so the bar is judged on what remains and not
  // on the list that may still hold it.
  AppliquerVisibiliteBarre(1);
  TEntiteAdministrable* LEntite = EntiteDe(IPtr<IInterface>(AGestion.get()));
  // If the removed server was the one shown, the window is emptied by a change towards no entity,
  // which also ends its subscription and its hold on the tab strip.
  if (LEntite && LEntite == FEntiteCourante)
    SurChangementServeurActif(IPtr<IInterface>(LEntite), nullptr, false);
}

// Tells which banner maker applies. A null entity gives false, so the absence of a remote list is
// not taken for a match between two nulls.
bool TFormePrincipaleAdminServeur::EstEntiteListeADistance(TEntiteAdministrable* AEntite) const
{
  return AEntite && FGestionServeurs && FGestionServeurs->GetEntiteInstanciateurServeurs() == AEntite;
}

// Passes the window from one entity to another; either may be empty, for a first display or an
// emptying. The old entity gives back what it holds, then banner, menus and page are freed, then
// FEntiteCourante changes, and the new entity is set up last. Keeping that order prevents the new
// entity from receiving events meant for parts of the old one.
void TFormePrincipaleAdminServeur::SurChangementServeurActif(const IPtr<IInterface>& AAncienneGestion,
                                                             const IPtr<IInterface>& ANouvelleGestion, bool ADeverrouiller)
{
  // After FormDestroy the window can still be emptied but no longer takes an entity, as the
  // services needed to show one have been released.
  if (FDetruite && ANouvelleGestion)
    return;
  // 1. What the previous entity had of the window.
  if (TEntiteAdministrable* LAncienne = EntiteDe(AAncienneGestion)) {
    // Stopped first, so that no refresh of the old entity reaches a window being taken apart. It
    // is the counterpart of the last steps of the set-up below.
    LAncienne->ActiverActualisation(false);
    if (auto* LServeur = dynamic_cast<TGestionServeurAdministre*>(LAncienne))
      LServeur->GetInvocateurAbonnes()->Desabonner(IPtr<IInterface>(static_cast<IAbonneGestionServeurAdministre*>(this)));
    LAncienne->SetHotePages(nullptr);
    FImageBandeau->SetHint("");
  } else if (FControleCollection)
    FControleCollection->AffecterCollection(nullptr);

  // 2. The banner, its menus and the page go.
  RetirerMenus(LigneMenusBandeau);
  LibererMenuConfiguration();
  FFournisseurAssistance = nullptr;
  LibererFrameBandeau();
  FHotePages->Liberer();
  // The first step clears the strip when there was no previous entity; this covers the other case,
  // so that the strip has no collection while the current entity changes.
  if (FControleCollection)
    FControleCollection->AffecterCollection(nullptr);

  // 3.
  FEntiteCourante = EntiteDe(ANouvelleGestion);
  if (TEntiteAdministrable* LEntite = FEntiteCourante) {
    // 4.
    FImageBandeau->SetImageExterne(ImageDuCache(LEntite->GetNomIcone64()));
    FMenuConfiguration = Creer<TGestionMenuConfigurationAdminServeur>(this, LEntite, FSessions, FAttente);
    // The options come before MettreAJourVisibiliteActions, which would otherwise settle the
    // visibility of the actions without them.
    FMenuConfiguration->SetAffichagesConfigAdminWindows(FOptionsMenuConfiguration);
    FMenuConfiguration->AffecterMenuConfiguration(FCmdConfiguration);
    FMenuConfiguration->MettreAJourVisibiliteActions();

    const IPtr<IInstanciateurFrameAdminServeur>& LInstanciateur =
      EstEntiteListeADistance(LEntite) ? FInstanciateurBandeauListe : FInstanciateurBandeauServeurs;
    // Filled by the banner maker together with FFournisseurAssistance. Without a maker both stay
    // empty: no menu is added and the assistance button is hidden at step 5.
    std::vector<TypeInfosMenus> LMenus;
    // Without a banner instanciator (a product that gives none yet) the banner stays hidden.
    if (LInstanciateur)
      FFrameBandeau =
        LInstanciateur->CreerFrameBandeau(this, FMainMenu, LEntite, FGestionSkin ? FGestionSkin->GetSkinData(0) : nullptr, FCouleurFond,
                                          FLogoEnteteFicheAssistance, FMenuConfiguration, LMenus, FFournisseurAssistance);
    AjouterMenus(LigneMenusBandeau, LMenus);
    if (auto* LServeur = dynamic_cast<TGestionServeurAdministre*>(LEntite))
      LServeur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneGestionServeurAdministre*>(this)), false);
    LEntite->SetHotePages(IPtr<IControleCollectionAffichage>(static_cast<IControleCollectionAffichage*>(FControleCollection)));
    FImageBandeau->SetHint(LegendeEntite(LEntite));
    // The frame stays hidden until it is parented and the panel has taken its height, so that it
    // is not seen at a passing size. With no frame the whole panel is hidden and the piloting area
    // gains the room.
    if (FFrameBandeau) {
      FFrameBandeau->SetVisible(false);
      FFrameBandeau->SetParent(FPanelBandeauServeur);
      FFrameBandeau->SetAlign(alClient);
      FPanelBandeauServeur->SetHeight(FFrameBandeau->GetHeight());
      FFrameBandeau->SetVisible(true);
    }
    FPanelBandeauServeur->SetVisible(FFrameBandeau != nullptr);
    LEntite->DemanderActualisation();
    // Called while the strip has no collection yet: it sets the enabled state and the lock button
    // but shows no page. The collection assigned next then meets a strip already in the right
    // state.
    ActualiserEtatEntite(LEntite);
    FControleCollection->AffecterCollection(dynamic_cast<TCollectionAffichage*>(LEntite->GetCollectionAffichage().get()));
    // A disabled strip means that the entity is not connected; the null page makes AfficherPage
    // show the entity's message.
    if (!FControleCollection->GetEnabled())
      AfficherPage(nullptr);
    if (FVerrouillage)
      FVerrouillage->ActualiserBouton(FBtnVerrou);
    SetCaption(LEntite->GetLibelle());
    LEntite->ActiverActualisation(true);
    // Unlocking is tried only on request, for a connected entity that is locked. The deferred
    // switch passes false and queues the unlocking as a job of its own, after the display.
    if (ADeverrouiller && LEntite->EstConnecte() && LEntite->GetVerrouille())
      (void)LEntite->Deverrouiller();
  } else
    FPanelBandeauServeur->SetVisible(false);

  // 5.
  if (FBoutonAssistance)
    FBoutonAssistance->SetVisible(FFournisseurAssistance != nullptr);
  // 6.
  ReorganiserPanelBoutons();
}

// To be called after the lock or assistance button has appeared or gone: the controls are placed
// first, then the panel takes the width they need.
void TFormePrincipaleAdminServeur::ReorganiserPanelBoutons()
{
  FPanelBoutons->Disposer();
  FPanelBoutons->SetWidth(FPanelBoutons->LargeurNecessaire(true));
}

// Starts by dropping any earlier subscription, so it can be called again without being notified
// twice. The invoker is kept, so that the later removal addresses the same object even if the list
// entity has changed.
void TFormePrincipaleAdminServeur::AbonnerDemandesListeADistance()
{
  DesabonnerDemandesListeADistance();
  TEntiteAdministrable* LListe = FGestionServeurs ? FGestionServeurs->GetEntiteInstanciateurServeurs() : nullptr;
  if (!LListe)
    return;
  FInvocateurDemandesListeADistance = LListe->GetInvocateurDemandesAction();
  if (FInvocateurDemandesListeADistance)
    FInvocateurDemandesListeADistance->Abonner(IPtr<IInterface>(static_cast<IAbonneDemandeActionSurEntiteAdministrable*>(this)), false);
}

void TFormePrincipaleAdminServeur::DesabonnerDemandesListeADistance()
{
  if (FInvocateurDemandesListeADistance)
    FInvocateurDemandesListeADistance->Desabonner(IPtr<IInterface>(static_cast<IAbonneDemandeActionSurEntiteAdministrable*>(this)));
  // Clearing the pointer makes a second call harmless, which both AbonnerDemandesListeADistance
  // and FormDestroy count on.
  FInvocateurDemandesListeADistance = nullptr;
}

// ---- current entity and pages ---------------------------------------------------------

void TFormePrincipaleAdminServeur::ActualiserEtatEntite(TEntiteAdministrable* AEntite)
{
  // A job queued for a server that is no longer shown must not drive the shown one's strip.
  if (!FControleCollection || !AEntite || AEntite != FEntiteCourante)
    return;
  // A server that comes back (reconnected after a restart) takes the place of its message: the
  // page the user was on is shown again, without a click on its tab.
  const bool LRevenu = !FControleCollection->GetEnabled() && AEntite->EstConnecte();
  // Must follow the computation of LRevenu, which compares the strip's former state with the
  // present connection. For a server that comes back, the strip is still disabled and the entity
  // connected, so LRevenu is true; after this line that difference would be lost.
  FControleCollection->SetEnabled(AEntite->EstConnecte());
  FBtnVerrou->SetVisible(AEntite->AvecVerrouillage());
  AfficherEcranVerrouillage(!FBtnVerrou->GetVisible());
  TCollectionAffichage* LCollection = FControleCollection->GetCollection();
  // Without a collection nothing is shown, which is the case while SurChangementServeurActif is
  // still setting the entity up. When enabled, the collection is assigned again if the server has
  // come back or if no page is current; otherwise the page in place is left alone, so a plain
  // change of state does not rebuild it.
  if (!FControleCollection->GetEnabled()) {
    if (LCollection)
      AfficherPage(nullptr);
  } else if (LCollection &&
             ((LRevenu && LCollection == dynamic_cast<TCollectionAffichage*>(AEntite->GetCollectionAffichage().get())) ||
              !LCollection->GetObjetAffichageCourant()))
    FControleCollection->AffecterCollection(LCollection);
  ReorganiserPanelBoutons();
}

void TFormePrincipaleAdminServeur::LibererFrameBandeau()
{
  if (!FFrameBandeau)
    return;
  // The field is cleared before the frame is freed, so that an event raised during the destruction
  // finds no banner instead of one half destroyed.
  TCustomFrame* LFrame = FFrameBandeau;
  FFrameBandeau = nullptr;
  LFrame->Free();
}

void TFormePrincipaleAdminServeur::LibererMenuConfiguration()
{
  if (!FMenuConfiguration)
    return;
  // Same order as for the banner: whoever looks at the field while the menu manager is being freed
  // sees null.
  TGestionMenuConfigurationAdminServeur* LMenu = FMenuConfiguration;
  FMenuConfiguration = nullptr;
  LMenu->Free();
}

// Fills the page area in one of three ways: the frame of the page, its caption alone when the
// entity is locked or the page has no maker, or the entity's message when the strip is disabled. A
// null page with an enabled strip leaves the area empty.
void TFormePrincipaleAdminServeur::AfficherPage(TAffichageAS* APage)
{
  // The destructor lowers the flag on each way out, the early returns and exceptions included. A
  // flag left raised would make EtatChangement put off the page and server jobs without end.
  struct TDrapeauChangement
  {
    bool& Drapeau;
    ~TDrapeauChangement() { Drapeau = false; }
  } LGarde{FChangementPageEnCours};
  FChangementPageEnCours = true;

  // The old frame goes before the new one is made, so two pages do not exist in the area at the
  // same time.
  FHotePages->Liberer();
  if (!FControleCollection)
    return;
  if (FControleCollection->GetEnabled()) {
    FVnHtmlViewer->SetVisible(false);
    if (!APage)
      return;
    TEntiteAdministrable* LEntite = APage->GetEntite();
    if ((LEntite && LEntite->GetVerrouille()) || !APage->Instanciateur) {
      // Over the whole area: the panel may still have the small size the lock screen left.
      CouvrirZonePage();
      FSkinPanelArrondi->SetCaption(APage->Libelle);
      return;
    }
    // Hidden while the frame is made and fitted, then shown again after the try block even if the
    // creation failed, so that a failure does not leave the panel invisible for the next page.
    FSkinPanelArrondi->SetVisible(false);
    FSkinPanelArrondi->SetCaption("");
    FSkinPanelArrondi->SetAlign(alNone);
    // Declared outside the try so that the handler can tell who must free the frame: directly if
    // FHotePages has not taken it, through Liberer if it has. It is thus not freed twice.
    TControl* LFrame = nullptr;
    try {
      LFrame = APage->Instanciateur->CreerFrame(this);
      if (LFrame) {
        // The window is the owner given to the frame, and two components of one owner cannot bear
        // the same name. An empty name avoids a clash with a component already there.
        LFrame->SetName("");
        FHotePages->Accueillir(LFrame);
      }
    } catch (const std::exception&) {
      // A page that cannot be made leaves the area empty, without a message.
      if (LFrame && LFrame != FHotePages->Frame())
        LFrame->Free();
      else
        FHotePages->Liberer();
    }
    FSkinPanelArrondi->SetVisible(true);
    return;
  }

  // The caption of a page shown before the server went would sit under the server's message.
  FSkinPanelArrondi->SetCaption("");
  // The panel takes the whole area before it is measured, since its width and height limit the
  // viewer on the next line and centre it further down.
  CouvrirZonePage();
  FVnHtmlViewer->SetContraintesTaille(FSkinPanelArrondi->GetWidth(), FSkinPanelArrondi->GetHeight());
  TEntiteAdministrable* LEntite = FEntiteCourante;
  // The message comes from the page's own entity when there is one, otherwise from the entity
  // shown; with neither, an empty text is loaded.
  if (APage && APage->GetEntite())
    LEntite = APage->GetEntite();
  (void)FVnHtmlViewer->ChargerHTML(LEntite ? LEntite->GetMessageHTML() : std::string());
  // Centred after loading, when the viewer has its final size: a viewer of 400 in a panel of 600
  // starts at (600 - 400) / 2 = 100.
  FVnHtmlViewer->SetBounds((FSkinPanelArrondi->GetWidth() - FVnHtmlViewer->GetWidth()) / 2,
                           (FSkinPanelArrondi->GetHeight() - FVnHtmlViewer->GetHeight()) / 2, FVnHtmlViewer->GetWidth(),
                           FVnHtmlViewer->GetHeight());
  // Sent behind the other controls of the panel, so that the start button, when visible, stays
  // above the message.
  FVnHtmlViewer->SendToBack();
  FVnHtmlViewer->SetVisible(true);
}

// The page area goes before the components that the form frees last: the box's events that
// come then find none.
TControl* TFormePrincipaleAdminServeur::FramePage() const { return FHotePages ? FHotePages->Frame() : nullptr; }

void TFormePrincipaleAdminServeur::CouvrirZonePage()
{
  if (FHotePages)
    FHotePages->Couvrir();
}

void TFormePrincipaleAdminServeur::ScrollBoxContainerCanResize(TObject*, int& ANewWidth, int& ANewHeight, bool& AResize)
{
  if (FHotePages)
    FHotePages->AjusterA(ANewWidth, ANewHeight);
  AResize = true;
}

void TFormePrincipaleAdminServeur::ScrollBoxContainerResize(TObject*)
{
  if (FHotePages)
    FHotePages->Redimensionner();
}

void TFormePrincipaleAdminServeur::ChangementPage(TObject*, TAffichageAS* APage)
{
  // When there is no page any more, the old one goes at once instead of staying visible until the
  // queued job runs.
  if (!APage)
    FHotePages->Liberer();
  if (FTraitementsDifferes)
    (void)FTraitementsDifferes->AjouterTraitement(IPtr<TTraitementDiffere>(Creer<TTraitementDiffereChangementAffichage>(APage, this)),
                                                  true);
}

// ---- form events ----------------------------------------------------------------------

void TFormePrincipaleAdminServeur::FormShow(TObject*)
{
  // The bar is filled once, at the first showing that finds a server manager. Without one the flag
  // stays down and the next showing tries again.
  if (!FBarreInitialisee && FGestionServeurs) {
    FBarreInitialisee = true;
    FBarreServeurs->Initialiser(FJeuxCouleurs, FJeuxCouleurs.CouleurFoncee, FGestionServeurs, FTraitementsDifferes,
                                FOcculterModificationLibelles, FBorderPanel->GetHeight());
  }
  AppliquerVisibiliteBarre(0);
  FControleCollection->SetJeuCouleurs(FJeuxCouleurs);
  CouvrirZonePage();
}

// Counts the servers that will remain and leaves the decision to TPlaceBarreServeurs: with three
// in the list and one leaving, it is judged on 3 - 1 = 2. The last argument tells whether the
// product fixes a minimum width.
void TFormePrincipaleAdminServeur::AppliquerVisibiliteBarre(int ANombrePartants)
{
  if (!FPlaceBarre)
    return;
  const int LNombre = FGestionServeurs ? static_cast<int>(FGestionServeurs->GetServeurs().size()) : 0;
  const bool LAvecListe = FGestionServeurs && FGestionServeurs->GetEntiteInstanciateurServeurs();
  FPlaceBarre->Appliquer(TPlaceBarreServeurs::Visible(GOptionsAdminServeur.ForcerVisibiliteBarre, LAvecListe, LNombre - ANombrePartants),
                         FMinWidth != 0);
}

void TFormePrincipaleAdminServeur::AppliquerTailleMinimum()
{
  // The limits are lifted before the height is set, because a former minimum would prevent a
  // smaller one: with a limit of 600, a request for 500 would stay at 600.
  if (FMinHeight > 0) {
    TSizeConstraints LContraintes = GetConstraints();
    LContraintes.MinHeight = 0;
    LContraintes.MaxHeight = 0;
    SetConstraints(LContraintes);
    SetHeight(FMinHeight);
    // The height is read back instead of reusing FMinHeight, so that the limit matches the size
    // the window really took.
    LContraintes.MinHeight = GetHeight();
    SetConstraints(LContraintes);
  }
  if (FMinWidth > 0) {
    // The constraints are read again, so the minimum height just set above is kept when the width
    // is written.
    TSizeConstraints LContraintes = GetConstraints();
    LContraintes.MinWidth = 0;
    LContraintes.MaxWidth = 0;
    SetConstraints(LContraintes);
    SetWidth(FMinWidth);
    LContraintes.MinWidth = GetWidth();
    SetConstraints(LContraintes);
  }
}

void TFormePrincipaleAdminServeur::SurAffichage()
{
  // The base goes first, and the product's minimum size is then applied to the window as the base
  // leaves it.
  TVnFenetrePrincipaleCommune::SurAffichage();
  AppliquerTailleMinimum();
}

void TFormePrincipaleAdminServeur::FormCloseQuery(TObject*, bool& ACanClose)
{
  // An open in-place entry is ended by validation; this close is refused, the next one passes.
  ACanClose = !TSingletonGestionSaisies::SortirSiEnSaisie(false);
}

void TFormePrincipaleAdminServeur::FormDestroy(TObject*)
{
  // Makes a second call do nothing: subscriptions are not removed twice and the refresh service is
  // not released twice.
  if (FDetruite)
    return;
  // Sources of calls are cut first, namely the subscription, the timer and the refresh service, so
  // that none of them reaches the window while the rest is released.
  DesabonnerDemandesListeADistance();
  if (FMinuterieMessages)
    FMinuterieMessages->SetEnabled(false);
  if (FServiceActualisation) {
    FServiceActualisation->Retirer(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
    FServiceActualisation->SetActif(false);
    // Kept in a local and cleared from the field before the release, so that nothing can reach the
    // service through the window while it ends.
    TServiceVarneActualisation* LService = FServiceActualisation;
    FServiceActualisation = nullptr;
    LService->Liberer();
  }
  if (FVerrouillage && FAbonnementVerrouillage)
    FVerrouillage->GetAbonnes().Retirer(FAbonnementVerrouillage);
  FVerrouillage = nullptr;
  // Run while the panels and the strip still exist, because the entity shown has to give back its
  // subscription, its page host and its banner. The entity outlives this window's use of it and
  // must not keep a link to it.
  SurChangementServeurActif(IPtr<IInterface>(FEntiteCourante), nullptr, false);
  // Raised before the unsubscription, so that a change of server notified from here on cannot fill
  // the window again.
  FDetruite = true;
  if (FGestionServeurs)
    FGestionServeurs->GetInvocateurAbonnes()->Desabonner(IPtr<IInterface>(static_cast<IAbonneGestionServeursAdministres*>(this)));
  TServicesApplication::Enlever(IPtr<IServiceVarne>(static_cast<IServiceVarne*>(this)));
  FMainMenu->SetImages(nullptr);
  FImageVerrouillage.reset();
  FImageVerrouillageAjustee.reset();
}

// ---- menus and buttons ----------------------------------------------------------------

void TFormePrincipaleAdminServeur::ActionAjoutServeurExecute(TObject*)
{
  if (FGestionServeurs)
    FGestionServeurs->AjouterServeur("");
}

void TFormePrincipaleAdminServeur::ActionAjoutServeurUpdate(TObject*)
{
  if (!FGestionServeurs) {
    FActionAjoutServeur->SetVisible(false);
  } else {
    FActionAjoutServeur->SetCaption(FGestionServeurs->GetTitreMenuAjoutServeur());
    FActionAjoutServeur->SetVisible(FGestionServeurs->AjoutServeurPossible());
  }
  // The separator follows the entry: in the menu as built, hiding the entry alone would leave N3
  // and N2 next to each other.
  FN3->SetVisible(FActionAjoutServeur->GetVisible());
}

// Goes through FormCloseQuery, so with an input open the first request ends the input and the
// second one closes the window.
void TFormePrincipaleAdminServeur::CmdQuitterClick(TObject*) { Close(); }

void TFormePrincipaleAdminServeur::BoutonAssistanceClick(TObject*)
{
  if (!FFournisseurAssistance)
    return;
  // The provider is held for the showing: a page change while the window is open must not
  // free it under the window.
  IPtr<IFournisseurActionsAssistance> LFournisseur = FFournisseurAssistance;
  // The dialog is held by a local owner, which frees it when the method ends, even if the showing
  // raises an exception.
  TObjetPossede<TFicheAssistance> LFiche = CreerPossede<TFicheAssistance>(this, FGestionSkin, LFournisseur);
  (void)LFiche->ShowModal();
}

// The panel covers part of the band at the top of the window, so a press on it is passed on to
// move the window as its caption would.
void TFormePrincipaleAdminServeur::PanelBoutonsMouseDown(TObject*, TMouseButton AButton, TShiftState, int, int)
{
  DeplacerParLegende(AButton);
}

void TFormePrincipaleAdminServeur::ActualiserAffichage()
{
  TCollectionAffichage* LCollection = FControleCollection ? FControleCollection->GetCollection() : nullptr;
  if (!LCollection)
    return;
  // Update reports through this flag whether anything changed; the tabs are brought up to date
  // only in that case, which spares the strip at each regular refresh.
  bool LChangements = false;
  LCollection->Update(LChangements);
  if (LChangements)
    FControleCollection->MettreAJourOnglets(false);
}

void TFormePrincipaleAdminServeur::WndProc(TMessage& AMessage)
{
  // The number is copied because the base receives the message by reference and may alter it. The
  // frame messages are then treated after the base has done its own part.
  const UINT LMessage = AMessage.Msg;
  TVnFenetrePrincipaleCommune::WndProc(AMessage);
  if (LMessage == MessageNcPaint || LMessage == MessageNcActivate)
    TraiterMessageNonClient(this, AMessage, FMainToolBar);
}

void TFormePrincipaleAdminServeur::TraiterDemandesInterProcessus()
{
  if (!FEcouteMessages)
    return;
  // Perform sends each request straight through WndProc, in the order read, as for a message of
  // the system. The list is read once per call, so what arrives later waits for the next tick.
  for (const TDemandeInterProcessus& LDemande : FEcouteMessages->LireDemandes())
    (void)Perform(LDemande.Numero, LDemande.Argument1, LDemande.Argument2);
}

void TFormePrincipaleAdminServeur::MinuterieMessagesTimer(TObject*) { TraiterDemandesInterProcessus(); }

std::string TFormePrincipaleAdminServeur::LegendeApplication() const
{
  return FInformationApplication ? FInformationApplication->LibelleVersion(4, olvNomComplet) : std::string();
}

std::string TFormePrincipaleAdminServeur::LegendeEntite(TEntiteAdministrable* AEntite) const
{
  if (!AEntite)
    return {};
  // The hint is the name alone when there is no description. Otherwise a blank line separates
  // them: "Name" and "Text" give "Name", an empty line, then "Text".
  return AEntite->GetDescriptif().empty() ? AEntite->GetNom() : AEntite->GetNom() + "\r\n\r\n" + AEntite->GetDescriptif();
}

// ---- deferred jobs --------------------------------------------------------------------

TTraitementDiffereChangementAffichage::TTraitementDiffereChangementAffichage(TAffichageAS* APage, TFormePrincipaleAdminServeur* AFenetre)
    : TTraitementDiffereAbonneEntiteAdministrable(APage ? APage->GetEntite() : nullptr), FPage(APage), FFenetre(AFenetre)
{}

bool TTraitementDiffereChangementAffichage::ExecuterPourEntite()
{
  // A page of an entity no longer shown (the current entity changed while the job waited) would
  // fill the page area of another one.
  if (GetEntite() != FFenetre->EntiteCourante())
    return true;
  // The connection is read when the job runs, not when the tab was clicked: a server lost in
  // between gives its message in place of the page.
  if (!GetEntite()->EstConnecte())
    FFenetre->AfficherPage(nullptr);
  else
    FFenetre->AfficherPage(FPage);
  return true;
}

TypeEtatTraitementDiffere TTraitementDiffereChangementAffichage::GetEtatPourEntite(bool AAbandonDemande)
{
  // The same rule as for a change of server: dropped when stopping, put off during an input or
  // while another page is being built.
  return EtatChangement(AAbandonDemande, FFenetre);
}

TTraitementDiffereChangementServeurAdministre::TTraitementDiffereChangementServeurAdministre(
  TGestionServeurAdministre* AServeur, TFormePrincipaleAdminServeur* AFenetre, const IPtr<IGestionServeursAdministres>& AServeurs)
    : FIdentifiantServeur(AServeur ? AServeur->GetIdentifiantUnique() : std::string()), FFenetre(AFenetre), FServeurs(AServeurs)
{}

bool TTraitementDiffereChangementServeurAdministre::Executer()
{
  // The server may have gone while the job waited.
  TGestionServeurAdministre* LServeur = nullptr;
  if (FServeurs)
    for (TGestionServeurAdministreSignale* L : FServeurs->GetServeurs())
      if (L && MemeIdentifiant(static_cast<TEntiteAdministrable*>(L)->GetIdentifiantUnique(), FIdentifiantServeur))
        LServeur = L;
  if (!LServeur)
    return true;
  // The change is announced to all subscribers of the manager, the window among them, instead of
  // calling the window directly, so that the others learn of it too. The old entity is the one
  // shown at this moment, not the one shown when the job was queued.
  FServeurs->GetInvocateurAbonnes()->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
    IPtr<IInterface>(FFenetre->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(LServeur)), false);
  // The unlocking is queued after the switch, so it runs with the new server already displayed.
  if (IPtr<IGestionTraitementDiffere> LTraitements = FFenetre->TraitementsDifferes())
    (void)LTraitements->AjouterTraitement(
      IPtr<TTraitementDiffere>(Creer<TTraitementDiffereDeverrouillerGestionServeurAdministre>(LServeur)), true);
  return true;
}

TypeEtatTraitementDiffere TTraitementDiffereChangementServeurAdministre::GetEtat(bool AAbandonDemande)
{
  return EtatChangement(AAbandonDemande, FFenetre);
}

TTraitementDifferePassageALEtatEteint::TTraitementDifferePassageALEtatEteint(TGestionServeurAdministre* AServeur,
                                                                             TFormePrincipaleAdminServeur* AFenetre)
    : TTraitementDiffereApresSortieSaisieEtFermetureFiches(AFenetre),
      FIdentifiantServeur(AServeur ? AServeur->GetIdentifiantUnique() : std::string()),
      FFenetre(AFenetre)
{}

// Works on the entity shown when the job runs and compares identifiers, so no pointer to the
// server is kept during the wait. If the user has moved to another server meanwhile, nothing is
// done.
bool TTraitementDifferePassageALEtatEteint::Executer()
{
  if (Application && Application->Terminated())
    return true;
  TEntiteAdministrable* LEntite = FFenetre->EntiteCourante();
  if (LEntite && MemeIdentifiant(LEntite->GetIdentifiantUnique(), FIdentifiantServeur))
    FFenetre->ActualiserEtatEntite(LEntite);
  return true;
}

TTraitementDiffereActualisationBarre::TTraitementDiffereActualisationBarre(TGestionServeurAdministre* AServeur,
                                                                           TBarreServeursAdministrables* ABarre)
    : FIdentifiantServeur(AServeur ? AServeur->GetIdentifiantUnique() : std::string()), FBarre(ABarre)
{
  // Actualiser looks for this label in the queue and adds no second job while one is waiting.
  FLibelle = LibelleTraitementActualisationBarre;
}

bool TTraitementDiffereActualisationBarre::Executer()
{
  // The bar receives the identifier and not a server pointer, since the server may have been
  // removed while the job waited.
  if (FBarre)
    FBarre->ActualiserServeur(FIdentifiantServeur);
  return true;
}
