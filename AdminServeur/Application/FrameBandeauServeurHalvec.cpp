/*
 * Builds the banner of a data server: a status line with one action button, the open database's
 * name with three shortcut buttons, and the actions behind the "Fichier" menu. Controls and
 * actions are made after construction, then a server is bound and its notifications refresh the
 * display through ActualiserBoutonAction, which ends in ActualiserEtat. Database commands go
 * through an unlock step before they reach the server's adapter, while update handlers derive what
 * is shown or enabled from the server's current state. Destruction undoes the subscriptions and
 * gives the Configuration menu its handler back.
 */
#include "AdminServeur/Application/FrameBandeauServeurHalvec.h"

#include "AdminServeur/Application/GestionMenuConfiguration.h"
#include "AdminServeur/Application/GestionMenuDernieresBasesOuvertes.h"
#include "AdminServeur/Application/GestionOuvertureBasesExemples.h"
#include "AdminServeur/Serveurs/Const_PagesServeurAdministre.h"
#include "AdminServeur/Serveurs/GestionASConfCommunication.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Chiffrement/SecuriteWindows.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Shared by the banners and consulted at each update and execution, so a late registration is
// picked up without rebuilding anything.
TypeServicesBandeauServeurHlv GServicesHlv;
// The action and its menu item bound to it, searched through the whole menu tree.
TMenuItem* ChercherMenuDAction(TMenuItem* AMenu, const TBasicAction* AAction)
{
  // Depth first: an item is compared before its own children, and the root itself is not compared.
  // AAction should not be null, or the first item without an action would match.
  for (int i = 0, n = AMenu->Count(); i < n; ++i) {
    TMenuItem* LFils = AMenu->Items(i);
    if (LFils->GetAction() == AAction)
      return LFils;
    if (TMenuItem* LTrouve = ChercherMenuDAction(LFils, AAction))
      return LTrouve;
  }
  return nullptr;
}

// The name without its folder: a remote server's paths may use either separator.
std::string NomSansDossier(const std::string& AChemin)
{
  const size_t LPos = AChemin.find_last_of("/\\");
  // "C:\Bases\Lycee.bvn" has its last separator at position 8, so the text from 9 on is kept:
  // "Lycee.bvn". A path ending in a separator gives an empty name.
  return LPos == std::string::npos ? AChemin : AChemin.substr(LPos + 1);
}

void AppliquerPolice(TControl* AControle, int ATaille, bool AGras, TColor ACouleur)
{
  // Works on a copy of the font and hands it back in one call; clNone keeps the colour the control
  // already has.
  TFont LPolice = AControle->GetFont();
  LPolice.SetSize(ATaille);
  LPolice.SetStyle(AGras ? TFontStyles{fsBold} : TFontStyles{});
  if (ACouleur != clNone)
    LPolice.SetColor(ACouleur);
  AControle->SetFont(LPolice);
}
}  // namespace

// Replaces both services at once: a member left empty in AServices disables its command at the
// next update.
void DefinirServicesBandeauServeurHlv(const TypeServicesBandeauServeurHlv& AServices) { GServicesHlv = AServices; }

const TypeServicesBandeauServeurHlv& ServicesBandeauServeurHlv() { return GServicesHlv; }

TFrameBandeauServeurDonneesHlv::TFrameBandeauServeurDonneesHlv(TComponent* AOwner) : TVnSkinFrame(AOwner) {}

TFrameBandeauServeurDonneesHlv::~TFrameBandeauServeurDonneesHlv() = default;

void TFrameBandeauServeurDonneesHlv::AfterConstruction()
{
  TVnSkinFrame::AfterConstruction();
  SetName("FrameBandeauServeurDonneesHlv");
  SetBounds(0, 0, 784, 120);
  SetConstraints({0, 120, 0, 120});
  Padding().Definir(5, 0, 5, 0);
  CreerControles();
  // The shortcut buttons made just before read the action fields when clicked, so the actions may
  // be made second.
  CreerActions();
}

void TFrameBandeauServeurDonneesHlv::BeforeDestruction()
{
  // Undone here rather than in the destructor, while the object is still whole: the server holds
  // interface pointers to this banner. The two flags limit the work to what LierServeur really set
  // up.
  if (FServeur) {
    if (FActualisable)
      FServeur->EnleverActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
    if (FAbonne)
      FServeur->GetInvocateurAbonnes()->Desabonner(IPtr<IInterface>(static_cast<IAbonneGestionServeurAdministre*>(this)));
  }
  // The cleared fields turn later handler calls into no-ops, since the handlers test FServeur.
  FActualisable = false;
  FAbonne = false;
  FServeur = nullptr;
  if (FGestionDernieresBases) {
    // Freed while the popup menu it was given still exists; it also holds a handler bound to this
    // banner.
    FGestionDernieresBases->Free();
    FGestionDernieresBases = nullptr;
  }
  // The menu outlives the banner: its database entry gets its own update handler back.
  if (TGestionMenuConfiguration* M = FMenuConfiguration) {
    // Given back only when the handler is still this banner's, so that one set since by another
    // banner is kept.
    TAction* a = M->Action_AProposDeLaBase;
    if (a && a->OnUpdate == TNotifyEvent(this, &TFrameBandeauServeurDonneesHlv::AProposDeLaBaseUpdate))
      a->OnUpdate = TNotifyEvent(M, &TGestionMenuConfiguration::Action_AProposDeLaBaseUpdate);
    (void)ChangerReference(FMenuConfiguration, static_cast<TGestionMenuConfiguration*>(nullptr));
  }
  TVnSkinFrame::BeforeDestruction();
}

void TFrameBandeauServeurDonneesHlv::Notification(TComponent* AComponent, TOperation AOperation)
{
  TVnSkinFrame::Notification(AComponent, AOperation);
  // If the menu is destroyed first, clearing the field keeps BeforeDestruction from touching a
  // freed object.
  if (AOperation == TOperation::opRemove && AComponent == FMenuConfiguration)
    FMenuConfiguration = nullptr;
}

void TFrameBandeauServeurDonneesHlv::CreerControles()
{
  FPanelEtat = Creer<TVnSkinPanel>(this);
  FPanelEtat->SetName("PanelEtat");
  FPanelEtat->SetCaption("");
  FPanelEtat->SetBevelOuter(bvNone);
  FPanelEtat->SetAlign(alTop);
  FPanelEtat->SetHeight(35);
  FPanelEtat->SetParent(this);
  // Keeps the action button against the right edge when the panel changes width.
  FPanelEtat->OnPostResize = TNotifyEvent(this, &TFrameBandeauServeurDonneesHlv::PanelEtatPostResize);

  // Without skin data the colour stays clNone, which AppliquerPolice reads as leaving the font
  // colour alone.
  TColor LCouleurEtat = clNone;
  if (TVnSkinData* LSkin = GetVnSkinData())
    LCouleurEtat = LSkin->GetJeuCouleurs().CouleurFoncee;
  FLabelEtat = Creer<TVnLabelPoliceLibre>(this);
  FLabelEtat->SetName("LabelEtat");
  FLabelEtat->SetAlign(alLeft);
  FLabelEtat->SetLayout(tlCenter);
  AppliquerPolice(FLabelEtat, 24, true, LCouleurEtat);
  FLabelEtat->SetParent(FPanelEtat);

  FLabelEtatEcoute = Creer<TVnLabel>(this);
  FLabelEtatEcoute->SetName("LabelEtatEcoute");
  FLabelEtatEcoute->SetAlign(alLeft);
  FLabelEtatEcoute->SetLayout(tlCenter);
  FLabelEtatEcoute->SetLblStyle(lHyperText);
  AppliquerPolice(FLabelEtatEcoute, 24, false, clRed);
  FLabelEtatEcoute->SetCursor(crHandPoint);
  FLabelEtatEcoute->SetCaption(FrameBandeauServeurHalvec_RS_ProblemePublication.Texte());
  // This label and LabelEtat take turns: ActualiserEtat shows one and hides the other.
  FLabelEtatEcoute->SetVisible(false);
  FLabelEtatEcoute->OnClick = TNotifyEvent(this, &TFrameBandeauServeurDonneesHlv::LabelEtatEcouteClick);
  FLabelEtatEcoute->SetParent(FPanelEtat);

  FBtnAction = Creer<TVnButton>(this);
  FBtnAction->SetName("BtnAction");
  FBtnAction->SetDesactiverPendantClic(true);
  // A starting place only, with 6 above and 6 below a height of 23 in the panel's 35;
  // DisposerBoutonAction recomputes the left side once the button has its final width.
  FBtnAction->SetBounds(FPanelEtat->GetWidth() - 150 - 5, 6, 150, 35 - 12);
  FBtnAction->SetParent(FPanelEtat);

  FPanelBase = Creer<TVnSkinPanel>(this);
  FPanelBase->SetName("PanelBase");
  FPanelBase->SetCaption("");
  FPanelBase->SetBevelOuter(bvNone);
  FPanelBase->SetAlign(alTop);
  // Starts at the bottom of the 35-high state panel so that top alignment stacks it second.
  FPanelBase->SetTop(35);
  FPanelBase->SetHeight(33);
  FPanelBase->SetColor(clWhite);
  FPanelBase->SetParent(this);

  FPanelBouton = Creer<TVnSkinPanel>(this);
  FPanelBouton->SetName("PanelBouton");
  FPanelBouton->SetCaption("");
  FPanelBouton->SetBevelOuter(bvNone);
  FPanelBouton->SetAlign(alRight);
  FPanelBouton->SetWidth(152);
  FPanelBouton->SetParent(FPanelBase);

  FLabelNomBase = Creer<TVnLabelPoliceLibre>(this);
  FLabelNomBase->SetName("LabelNomBase");
  FLabelNomBase->SetAutoSize(false);
  FLabelNomBase->SetAlignWithMargins(true);
  FLabelNomBase->Margins().Definir(6, 0, 0, 0);
  FLabelNomBase->SetAlign(alClient);
  FLabelNomBase->SetLayout(tlCenter);
  // A long path keeps its file name: the folders give way in the middle.
  FLabelNomBase->SetEllipsisPosition(epPathEllipsis);
  AppliquerPolice(FLabelNomBase, 12, true, clNone);
  FLabelNomBase->SetParent(FPanelBase);

  // From the right: new, open, reopen.
  auto Bouton = [this](const char* ANom, const std::string& AHint, const char* AGlyphe, int ADroite,
                       void (TFrameBandeauServeurDonneesHlv::*AClic)(TObject*)) {
    auto* b = Creer<TVnFlatBoutonImage>(this);
    b->SetName(ANom);
    b->SetAutosize(false);
    b->SetDrawButtonFace(false);
    // ADroite is the gap to the panel's right edge. With a width of 152, gaps of 4, 28 and 52 give
    // lefts of 128, 104 and 80, hence 4 between neighbours.
    b->SetBounds(FPanelBouton->GetWidth() - ADroite - 20, 3, 20, 27);
    b->SetCursor(crHandPoint);
    b->SetHint(AHint);
    b->SetShowHint(true);
    // One picture, not a strip of the six states.
    b->SetButtonStates(bs1Etat);
    b->AffecterImageRessource(AGlyphe);
    b->OnClick = TNotifyEvent(this, AClic);
    b->SetParent(FPanelBouton);
    return b;
  };
  FBtnCreerBase = Bouton("BtnCreerBase", FrameBandeauServeurHalvec_RS_CreerNouvelleBase.Texte(), "ConsoleSystemeNouveau", 4,
                         &TFrameBandeauServeurDonneesHlv::BtnCreerBaseClick);
  FBtnOuvrirBase = Bouton("BtnOuvrirBase", FrameBandeauServeurHalvec_RS_OuvrirUneBase.Texte(), "ConsoleSystemeOuvrir", 28,
                          &TFrameBandeauServeurDonneesHlv::BtnOuvrirBaseClick);
  FReouvreBtn = Bouton("ReouvreBtn", FrameBandeauServeurHalvec_RS_RouvrirUneBase.Texte(), "ConsoleSystemeRouvrir", 52,
                       &TFrameBandeauServeurDonneesHlv::ReouvreBtnClick);

  // Left empty here: ChercherMenuReouvrir hands it to the recent databases manager, which fills
  // it.
  FPopupReouvrir = Creer<TVnPopupMenu>(this);
  FPopupReouvrir->SetName("PopupReouvrir");
}

TAction* TFrameBandeauServeurDonneesHlv::CreerAction(const std::string& ACaption, int AGroupe,
                                                     void (TFrameBandeauServeurDonneesHlv::*AExecution)(TObject*),
                                                     void (TFrameBandeauServeurDonneesHlv::*AMiseAJour)(TObject*))
{
  auto* a = Creer<TAction>(this);
  a->SetCaption(ACaption);
  a->SetGroupIndex(AGroupe);
  a->OnExecute = TNotifyEvent(this, AExecution);
  a->OnUpdate = TNotifyEvent(this, AMiseAJour);
  // The list must exist already, which is why CreerActions makes it before the first action.
  a->SetActionList(FActions);
  return a;
}

void TFrameBandeauServeurDonneesHlv::CreerActions()
{
  using F = TFrameBandeauServeurDonneesHlv;
  FActions = Creer<TActionList>(this);
  FActions->SetName("ActionListServeurDonnees");
  // Two nested formats: the inner one joins both extensions into one text, the outer one puts that
  // text into the "encrypted" caption. The archive-making command below names a single extension.
  const std::string LChiffreeArchives = Format(FrameBandeauServeurHalvec_RS_Chiffree_S.Texte(),
                                               {Format(FrameBandeauServeurHalvec_RS_DeuxExtensions_SS.Texte(), {".archs", ".sauvs"})});
  const std::string LChiffreeArchive = Format(FrameBandeauServeurHalvec_RS_Chiffree_S.Texte(), {std::string("*.archs")});

  ActionOuvrirBase = CreerAction(FrameBandeauServeurHalvec_RS_OuvrirBase.Texte(), 1, &F::OuvrirBaseExecute, &F::GestionFichiersUpdate);
  ActionReouvrirBase = CreerAction(FrameBandeauServeurHalvec_RS_ReouvrirBase.Texte(), 2, &F::ReouvrirBaseExecute, &F::ReouvrirBaseUpdate);
  ActionNouvelleBase =
    CreerAction(FrameBandeauServeurHalvec_RS_NouvelleBase.Texte(), 5, &F::NouvelleBaseExecute, &F::GestionFichiersUpdate);
  ActionOuvrirBaseExemple =
    CreerAction(FrameBandeauServeurHalvec_RS_OuvrirBaseExemple.Texte(), 6, &F::OuvrirBaseExempleExecute, &F::GestionFichiersUpdate);
  ActionFermerBase = CreerAction(FrameBandeauServeurHalvec_RS_FermerBase.Texte(), 12, &F::FermerBaseExecute, &F::FermerBaseUpdate);
  ActionEnregistrer = CreerAction(FrameBandeauServeurHalvec_RS_Enregistrer.Texte(), 7, &F::EnregistrerExecute, &F::EnregistrerUpdate);
  ActionEnregistrerSous =
    CreerAction(FrameBandeauServeurHalvec_RS_EnregistrerSous.Texte(), 8, &F::EnregistrerSousExecute, &F::EnregistrerSousUpdate);
  ActionCreerUneCopieDeLaBase = CreerAction(FrameBandeauServeurHalvec_RS_CreerUneCopieDeLaBase.Texte(), 10,
                                            &F::CreerUneCopieDeLaBaseExecute, &F::CreerUneCopieDeLaBaseUpdate);
  ActionRecupererBaseCompactee =
    CreerAction(FrameBandeauServeurHalvec_RS_Compressee.Texte(), 1, &F::RecupererBaseCompacteeExecute, &F::GestionFichiersUpdate);
  ActionRecupererBaseChiffree = CreerAction(LChiffreeArchives, 2, &F::RecupererBaseChiffreeExecute, &F::GestionFichiersUpdate);
  ActionDechiffrerSeulement =
    CreerAction(FrameBandeauServeurHalvec_RS_DechiffrerSeulement.Texte(), 4, &F::DechiffrerSeulementExecute, &F::DechiffrerSeulementUpdate);
  // Has the same caption as the compressed recovery command; the submenu each one sits in tells
  // them apart.
  ActionFabriquerArchiveBaseCompressee =
    CreerAction(FrameBandeauServeurHalvec_RS_Compressee.Texte(), 9, &F::FabriquerArchiveBaseCompresseeExecute, &F::FabriquerArchiveUpdate);
  ActionFabriquerArchiveBaseChiffree =
    CreerAction(LChiffreeArchive, 10, &F::FabriquerArchiveBaseChiffreeExecute, &F::FabriquerArchiveUpdate);
  // The file search dialog and the automated export come with their own forms: until then the
  // two commands are shown as the rules say but stay disabled.
  ActionRechercherBase =
    CreerAction(FrameBandeauServeurHalvec_RS_RechercherBase.Texte(), 1, &F::RechercherBaseExecute, &F::RechercherBaseUpdate);
  ActionExportAutoSocleENT =
    CreerAction(FrameBandeauServeurHalvec_RS_ExportAutomatise.Texte(), 0, &F::ExportAutoSocleENTExecute, &F::ExportAutoSocleENTUpdate);
}

void TFrameBandeauServeurDonneesHlv::Initialiser(TColor ACouleurFond, const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                                                 const IPtr<IAttente>& AAttente)
{
  SetColor(ACouleurFond);
  // Only kept for the dialogs opened later; nothing is called on either of them here.
  FSessionsHttp = ASessionsHttp;
  FAttente = AAttente;
}

void TFrameBandeauServeurDonneesHlv::LierServeur(TGestionServeurAdministre* AServeur)
{
  // Bind one server per banner: the subscriptions made here are undone in BeforeDestruction, not
  // on a second call. A null server leaves the banner unbound.
  FServeur = AServeur;
  if (!FServeur)
    return;
  // The result is kept because it decides whether there is a subscription to undo at destruction.
  FAbonne = FServeur->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(static_cast<IAbonneGestionServeurAdministre*>(this)), false);
  FServeur->AjouterActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FActualisable = true;
  // Draws the first state at once instead of waiting for the server's first notification.
  ActualiserBoutonAction();
}

void TFrameBandeauServeurDonneesHlv::LierMenuPrincipal(TMainMenu* AMenuPrincipal)
{
  FMenuPrincipal = AMenuPrincipal;
  // Whichever arrives second, the menu or the parent, starts the search, so the caller may supply
  // them in either order.
  if (GetParent())
    ChercherMenuReouvrir();
}

void TFrameBandeauServeurDonneesHlv::SetParent(TWinControl* AParent)
{
  TVnSkinFrame::SetParent(AParent);
  // Taking the banner off its parent passes null and needs no search.
  if (AParent)
    ChercherMenuReouvrir();
}

void TFrameBandeauServeurDonneesHlv::ChercherMenuReouvrir()
{
  // Looked up again on each call, and set back to null when there is no main menu or no item
  // carries the reopen action.
  FMenuReouvrir = FMenuPrincipal ? ChercherMenuDAction(FMenuPrincipal->Items(), ActionReouvrirBase) : nullptr;
  TGestionASFichierBase* LBase = Adaptateur();
  // The manager needs both the menu entry and the server's database adapter, and it is made once;
  // a later call with one already in place stops here.
  if (!FMenuReouvrir || !LBase || FGestionDernieresBases)
    return;
  // One list of recent databases feeds two places, the main menu's reopen entry and the button's
  // popup, and both report a choice to ReouvrirClick.
  FGestionDernieresBases = Creer<TGestionMenuDernieresBasesOuvertes>(
    CreerListeDernieresBasesOuvertes(LBase), std::vector<TMenuItem*>{FMenuReouvrir}, std::vector<TPopupMenu*>{FPopupReouvrir}, 0,
    TNotifyEvent(this, &TFrameBandeauServeurDonneesHlv::ReouvrirClick));
  FGestionDernieresBases->ActualiserMenus();
}

void TFrameBandeauServeurDonneesHlv::ReouvrirClick(TObject* ASender)
{
  if (!FGestionDernieresBases)
    return;
  // A rebuild while the chosen entry is still being handled would free it under us.
  FGestionDernieresBases->BloquerActualisation(true);
  // The block has to be lifted on both ways out: an exception that skipped it would leave the
  // menus frozen, so it is released in the handler and the exception is passed on.
  try {
    if (TGestionASFichierBase* LBase = AdaptateurBaseDeverrouille()) {
      const std::string LFichier = FGestionDernieresBases->GetBaseDuMenuReouvrir(ASender);
      if (!LFichier.empty()) {
        // The current database is closed only once the server is unlocked and the chosen entry has
        // given a file name; otherwise it stays open.
        LBase->FermerBase();
        (void)LBase->OuvrirFichierBase(LFichier, false);
      }
    }
  } catch (...) {
    FGestionDernieresBases->BloquerActualisation(false);
    throw;
  }
  FGestionDernieresBases->BloquerActualisation(false);
}

TAction* TFrameBandeauServeurDonneesHlv::ActionMiseEnServiceServeur()
{
  // The cast yields null for no server and for a server of another kind, so callers must accept a
  // missing action.
  auto* LServeur = dynamic_cast<TGestionServeurAdministreServeurHalvec*>(FServeur);
  return LServeur ? LServeur->GetActionMiseEnService() : nullptr;
}

TAction* TFrameBandeauServeurDonneesHlv::ActionDemarrageServeur()
{
  auto* LServeur = dynamic_cast<TGestionServeurAdministreSignale*>(FServeur);
  return LServeur ? LServeur->GetActionServiceWindows() : nullptr;
}

TAction* TFrameBandeauServeurDonneesHlv::ActionArretServeur()
{
  auto* LServeur = dynamic_cast<TGestionServeurAdministreSignale*>(FServeur);
  return LServeur ? LServeur->GetActionArret() : nullptr;
}

bool TFrameBandeauServeurDonneesHlv::ProblemePublication()
{
  auto* LConf = FServeur ? FServeur->Get_<TGestionASConfCommunication>() : nullptr;
  // A fault means that the server says it is published while its TCP side is not active. A server
  // without the communication adapter reports none.
  return LConf && FServeur->GetEtat().Publie && !LConf->GetEtatActivation().ActifTcp;
}

bool TFrameBandeauServeurDonneesHlv::EstAdministrateur() { return EstAdministrateurLocal(); }

TypeEtatBandeauServeur TFrameBandeauServeurDonneesHlv::EtatServeur() const
{
  // With no server the default-built state is returned, which spares the update handlers a null
  // test.
  TypeEtatBandeauServeur L;
  if (!FServeur)
    return L;
  const TypeEtatServeurAdministre LEtat = FServeur->GetEtat();
  L.Connecte = LEtat.Connecte;
  L.CommunicationActive = LEtat.CommunicationActive;
  L.BaseChargee = LEtat.BaseChargee;
  L.Publie = LEtat.Publie;
  return L;
}

TGestionASFichierBase* TFrameBandeauServeurDonneesHlv::Adaptateur() const
{
  return FServeur ? FServeur->Get_<TGestionASFichierBase>() : nullptr;
}

TGestionASFichierBase* TFrameBandeauServeurDonneesHlv::AdaptateurBaseDeverrouille()
{
  // The unlock is asked for on each command and can be refused. Null therefore covers no server, a
  // refusal and a missing adapter, and the callers treat the three alike by doing nothing.
  if (!FServeur || !FServeur->Deverrouiller())
    return nullptr;
  return Adaptateur();
}

void TFrameBandeauServeurDonneesHlv::SurBase(const std::function<void(TGestionASFichierBase&)>& AAppel)
{
  // The database commands pass through here, so none of them reaches the adapter without the
  // unlock.
  if (TGestionASFichierBase* LBase = AdaptateurBaseDeverrouille())
    AAppel(*LBase);
}

void TFrameBandeauServeurDonneesHlv::ActualiserBoutonAction()
{
  if (!FServeur)
    return;
  if (FServeur->GetEtat().Connecte) {
    // Removes the shield that an earlier disconnected state may have left on the button.
    FBtnAction->SetImages(nullptr);
    FBtnAction->SetImageIndex(-1);
    FBtnAction->SetAction(ActionMiseEnServiceServeur());
  } else {
    FBtnAction->SetAction(ActionDemarrageServeur());
    // Starting the server needs elevation for a user who is not an administrator, and the shield
    // announces it.
    if (!EstAdministrateur()) {
      // Made on the first need and kept for later refreshes.
      if (!FImagesBouclier) {
        FImagesBouclier = Creer<TImageList>(this);
        TBitmap LBouclier;
        // If the icon cannot be loaded the list stays empty, and the index chosen below is then
        // -1, no picture.
        if (ChargerIconeBouclier(LBouclier))
          (void)FImagesBouclier->Add(LBouclier);
      }
      FBtnAction->SetImages(FImagesBouclier);
      FBtnAction->SetImageIndex(FImagesBouclier->Count() > 0 ? 0 : -1);
    }
  }
  // Updated now so that the button is measured with its current caption; the size must be settled
  // before the button is placed, since its left side depends on its width.
  if (TBasicAction* LAction = FBtnAction->GetAction())
    (void)LAction->Update();
  FBtnAction->AjusterTaille();
  DisposerBoutonAction();
  ActualiserEtat();
}

// Leaves 5 at the right: a panel 774 wide and a button 150 wide give a left of 619.
void TFrameBandeauServeurDonneesHlv::DisposerBoutonAction() { FBtnAction->SetLeft(FPanelEtat->GetWidth() - FBtnAction->GetWidth() - 5); }

void TFrameBandeauServeurDonneesHlv::PanelEtatPostResize(TObject*) { DisposerBoutonAction(); }

void TFrameBandeauServeurDonneesHlv::ActualiserEtat()
{
  if (!FServeur)
    return;
  // One snapshot serves the whole refresh, so the buttons and the label agree with each other.
  const TypeEtatBandeauServeur LEtat = EtatServeur();
  if (FGestionDernieresBases)
    FGestionDernieresBases->ActualiserMenus();
  if (TGestionASFichierBase* LBase = Adaptateur()) {
    FLabelNomBase->SetCaption(LBase->GetInfosBaseChargee().NomFichier);
    // The same rule as GestionFichiersUpdate, applied by hand because these buttons are not bound
    // to the actions.
    const bool LPermise = LEtat.GestionFichiersPermise();
    FBtnCreerBase->SetEnabled(LPermise);
    FBtnOuvrirBase->SetEnabled(LPermise);
    FReouvreBtn->SetEnabled(LPermise);
  }
  if (LEtat.Connecte) {
    // A publication problem takes the place of the normal status. The caption is still set below
    // while hidden, ready for when the problem goes away.
    FLabelEtat->SetVisible(!ProblemePublication());
    FLabelEtatEcoute->SetVisible(!FLabelEtat->GetVisible());
    FLabelEtat->SetCaption(LEtat.EnService() ? FrameBandeauServeurHalvec_RS_ServeurEnService.Texte()
                                             : FrameBandeauServeurHalvec_RS_ServeurArrete.Texte());
  } else {
    FLabelEtat->SetVisible(true);
    FLabelEtatEcoute->SetVisible(false);
    // A local server that does not answer is reported as switched off, a remote one only as
    // unreachable.
    FLabelEtat->SetCaption(FServeur->GetLocal() ? FrameBandeauServeurHalvec_RS_ServeurEteint.Texte()
                                                : FrameBandeauServeurHalvec_RS_ServeurInaccessible.Texte());
    // Overrides the name set above, which the adapter may still remember from before the
    // connection was lost.
    FLabelNomBase->SetCaption("");
  }
}

void TFrameBandeauServeurDonneesHlv::SurSignalement(const IPtr<IGestionServeurAdministre>&) { ActualiserBoutonAction(); }

void TFrameBandeauServeurDonneesHlv::SurChangementEtat(const IPtr<IGestionServeurAdministre>&)
{
  // Refreshed before the page change, so the banner already shows the new state when the connected
  // users page is selected.
  ActualiserBoutonAction();
  if (FServeur)
    FServeur->SelectionnerPage(IdPageUtilisateursConnectes);
}

void TFrameBandeauServeurDonneesHlv::LabelEtatEcouteClick(TObject*)
{
  // The server may have no page host, in which case the click does nothing.
  if (FServeur && FServeur->GetHotePages())
    FServeur->GetHotePages()->OngletDeAdresse(IdPageParametresConnexion);
}

void TFrameBandeauServeurDonneesHlv::ReouvreBtnClick(TObject*)
{
  const TPoint LPoint = FBtnCreerBase->ClientToScreen(TPoint{0, FBtnCreerBase->GetHeight()});
  FPopupReouvrir->Popup(LPoint.X, LPoint.Y);
}

// The shortcut buttons run the menu's actions instead of the adapter directly, so both routes end
// in the same handler and the same unlock.
void TFrameBandeauServeurDonneesHlv::BtnOuvrirBaseClick(TObject*) { (void)ActionOuvrirBase->Execute(); }
void TFrameBandeauServeurDonneesHlv::BtnCreerBaseClick(TObject*) { (void)ActionNouvelleBase->Execute(); }

void TFrameBandeauServeurDonneesHlv::OuvrirBaseExecute(TObject*)
{
  // Each of these commands is a single adapter call wrapped by SurBase; a refused unlock ends it
  // silently.
  SurBase([](TGestionASFichierBase& ABase) { ABase.OuvrirBase(); });
}
void TFrameBandeauServeurDonneesHlv::NouvelleBaseExecute(TObject*)
{
  SurBase([](TGestionASFichierBase& ABase) { ABase.CreerBase(); });
}
void TFrameBandeauServeurDonneesHlv::OuvrirBaseExempleExecute(TObject*)
{
  SurBase([](TGestionASFichierBase& ABase) {
    // The helper lives for this one call and works on the adapter already unlocked by SurBase.
    TGestionOuvertureBasesExemples LExemples;
    LExemples.Ouvrir(&ABase);
  });
}
void TFrameBandeauServeurDonneesHlv::FermerBaseExecute(TObject*)
{
  SurBase([](TGestionASFichierBase& ABase) { ABase.FermerBase(); });
}
void TFrameBandeauServeurDonneesHlv::EnregistrerExecute(TObject*)
{
  SurBase([](TGestionASFichierBase& ABase) { ABase.Enregistrer(); });
}
void TFrameBandeauServeurDonneesHlv::EnregistrerSousExecute(TObject*)
{
  SurBase([](TGestionASFichierBase& ABase) { ABase.EnregistrerSous(); });
}
void TFrameBandeauServeurDonneesHlv::CreerUneCopieDeLaBaseExecute(TObject*)
{
  SurBase([](TGestionASFichierBase& ABase) { ABase.CreerCopieDeLaBase(); });
}
void TFrameBandeauServeurDonneesHlv::RecupererBaseCompacteeExecute(TObject*)
{
  SurBase([](TGestionASFichierBase& ABase) { ABase.RecupererBaseCompactee(); });
}
void TFrameBandeauServeurDonneesHlv::RecupererBaseChiffreeExecute(TObject*)
{
  SurBase([](TGestionASFichierBase& ABase) { ABase.RecupererBaseChiffree(); });
}
void TFrameBandeauServeurDonneesHlv::DechiffrerSeulementExecute(TObject*)
{
  SurBase([](TGestionASFichierBase& ABase) { ABase.DechiffrerSeulement(); });
}
void TFrameBandeauServeurDonneesHlv::FabriquerArchiveBaseCompresseeExecute(TObject*)
{
  // The flag separates the two archive kinds: true for the compressed one here, false for the
  // encrypted one below.
  SurBase([](TGestionASFichierBase& ABase) { ABase.FabriquerArchiveLocale(true); });
}
void TFrameBandeauServeurDonneesHlv::FabriquerArchiveBaseChiffreeExecute(TObject*)
{
  SurBase([](TGestionASFichierBase& ABase) { ABase.FabriquerArchiveLocale(false); });
}

namespace
{
// Unchecked cast: the sender must be the action whose OnUpdate is running.
TAction* ActionDe(TObject* ASender) { return static_cast<TAction*>(ASender); }
}  // namespace

void TFrameBandeauServeurDonneesHlv::GestionFichiersUpdate(TObject* ASender)
{
  // Shared by the open, new, example and archive recovery commands, so a change to the rule
  // reaches them together.
  ActionDe(ASender)->SetEnabled(EtatServeur().GestionFichiersPermise());
}

void TFrameBandeauServeurDonneesHlv::ReouvrirBaseUpdate(TObject* ASender)
{
  // Also needs at least one recent database under the reopen entry, and that entry is unknown
  // until the banner has its menu and its parent.
  ActionDe(ASender)->SetEnabled(EtatServeur().GestionFichiersPermise() && FMenuReouvrir && FMenuReouvrir->Count() > 0);
}

void TFrameBandeauServeurDonneesHlv::FermerBaseUpdate(TObject* ASender)
{
  const TypeEtatBandeauServeur L = EtatServeur();
  // A published database cannot be closed: it has to be taken out of service first.
  ActionDe(ASender)->SetEnabled(L.Connecte && L.BaseChargee && !L.Publie);
}

void TFrameBandeauServeurDonneesHlv::EnregistrerUpdate(TObject* ASender)
{
  const TypeEtatBandeauServeur L = EtatServeur();
  TGestionASFichierBase* LBase = Adaptateur();
  // Saving follows the closing rule and also wants unsaved changes in the session; LBase is tested
  // before its information is read.
  ActionDe(ASender)->SetEnabled(L.Connecte && L.BaseChargee && !L.Publie && LBase && LBase->GetInfosBaseChargee().SessionModifiee);
}

void TFrameBandeauServeurDonneesHlv::EnregistrerSousUpdate(TObject* ASender)
{
  const TypeEtatBandeauServeur L = EtatServeur();
  ActionDe(ASender)->SetEnabled(L.BaseChargee && !L.Publie);
}

void TFrameBandeauServeurDonneesHlv::CreerUneCopieDeLaBaseUpdate(TObject* ASender)
{
  const TypeEtatBandeauServeur L = EtatServeur();
  // Publication is not looked at, so a copy can be made while the database is in service, unlike
  // saving or closing.
  ActionDe(ASender)->SetEnabled(L.Connecte && L.BaseChargee);
}

// Decrypting works on an archive rather than on the open database, so a connection is enough.
void TFrameBandeauServeurDonneesHlv::DechiffrerSeulementUpdate(TObject* ASender) { ActionDe(ASender)->SetEnabled(EtatServeur().Connecte); }

void TFrameBandeauServeurDonneesHlv::FabriquerArchiveUpdate(TObject* ASender)
{
  TGestionASFichierBase* LBase = Adaptateur();
  // Sets visibility, not the enabled state: without an open database the archive commands
  // disappear instead of greying.
  ActionDe(ASender)->SetVisible(EtatServeur().Connecte && LBase && LBase->BaseChargee());
}

void TFrameBandeauServeurDonneesHlv::RechercherBaseUpdate(TObject* ASender)
{
  TAction* LAction = ActionDe(ASender);
  // Two separate rules: the kind of server decides whether the command is seen, the registered
  // service whether it can be used.
  LAction->SetVisible(FServeur && FServeur->GetLocal());
  LAction->SetEnabled(static_cast<bool>(GServicesHlv.RechercherBase));
}

void TFrameBandeauServeurDonneesHlv::RechercherBaseExecute(TObject*)
{
  // Tested again because calling an empty std::function would throw.
  if (GServicesHlv.RechercherBase && FServeur)
    GServicesHlv.RechercherBase(*FServeur);
}

void TFrameBandeauServeurDonneesHlv::ExportAutoSocleENTUpdate(TObject* ASender)
{
  TAction* LAction = ActionDe(ASender);
  TGestionASFichierBase* LBase = Adaptateur();
  // Needs an open database to be seen; the next line then greys it while no export service is
  // registered.
  LAction->SetVisible(EtatServeur().Connecte && LBase && LBase->BaseChargee());
  LAction->SetEnabled(static_cast<bool>(GServicesHlv.ParametrerExportAuto));
}

void TFrameBandeauServeurDonneesHlv::ExportAutoSocleENTExecute(TObject*)
{
  if (GServicesHlv.ParametrerExportAuto && FServeur)
    GServicesHlv.ParametrerExportAuto(*FServeur);
}

void TFrameBandeauServeurDonneesHlv::ConfigurerMenuConfiguration(TGestionMenuConfiguration* AMenuConfiguration)
{
  (void)ChangerReference(FMenuConfiguration, AMenuConfiguration);
  // The banner takes over the entry's update so that it can name the open database;
  // BeforeDestruction gives the handler back.
  if (AMenuConfiguration && AMenuConfiguration->Action_AProposDeLaBase)
    AMenuConfiguration->Action_AProposDeLaBase->OnUpdate = TNotifyEvent(this, &TFrameBandeauServeurDonneesHlv::AProposDeLaBaseUpdate);
}

void TFrameBandeauServeurDonneesHlv::AProposDeLaBaseUpdate(TObject* ASender)
{
  TAction* LAction = ActionDe(ASender);
  TGestionASFichierBase* LBase = Adaptateur();
  // A true result also proves that LBase is not null, which the caption below relies on.
  const bool LVisible = EtatServeur().Connecte && LBase && LBase->BaseChargee();
  LAction->SetVisible(LVisible);
  if (LVisible)
    LAction->SetCaption(
      Format(FrameBandeauServeurHalvec_RS_AProposDe_S.Texte(), {NomSansDossier(LBase->GetInfosBaseChargee().NomFichier)}));
}

void TFrameBandeauServeurDonneesHlv::GetInfosMenus(std::vector<TypeInfosMenus>& AMenus)
{
  const std::string LFichier = FrameBandeauServeurHalvec_RS_MenuFichier.Texte();
  // The list is started afresh here, so a derived banner has to call this first and append its own
  // groups after it.
  AMenus.clear();
  // The option lists run parallel to the actions: the sixth of the eight, OFM_Break, belongs to
  // ActionEnregistrer.
  AMenus.push_back(CreerInfosMenus({LFichier}, {false}, {0},
                                   {ActionOuvrirBase, ActionReouvrirBase, ActionNouvelleBase, ActionOuvrirBaseExemple, ActionFermerBase,
                                    ActionEnregistrer, ActionEnregistrerSous, ActionCreerUneCopieDeLaBase},
                                   {{}, {}, {}, {}, {}, {OFM_Break}, {}, {}}));
  // For a submenu the captions, flags and numbers are given per level: "Fichier" with false and 0,
  // then the submenu with false and 3.
  AMenus.push_back(CreerInfosMenus({LFichier, FrameBandeauServeurHalvec_RS_MenuRecupererArchive.Texte()}, {false, false}, {0, 3},
                                   {ActionRecupererBaseChiffree, ActionRecupererBaseCompactee, ActionDechiffrerSeulement}, {}));
  AMenus.push_back(CreerInfosMenus({LFichier, FrameBandeauServeurHalvec_RS_MenuFabriquerArchive.Texte()}, {false, false}, {0, 3},
                                   {ActionFabriquerArchiveBaseCompressee, ActionFabriquerArchiveBaseChiffree}, {}));
  // Filled in pairs so that the option at an index always belongs to the action at the same index,
  // even when the server offers only one of the two.
  std::vector<TAction*> LService;
  std::vector<TypeOptionsFabricationMenus> LOptions;
  // Asked of the bound server, so LierServeur must have run before; otherwise this group is left
  // empty.
  if (TAction* LArret = ActionArretServeur()) {
    LService.push_back(LArret);
    LOptions.push_back({OFM_Break});
  }
  if (TAction* LDemarrage = ActionDemarrageServeur()) {
    LService.push_back(LDemarrage);
    LOptions.push_back({OFM_Elevation});
  }
  AMenus.push_back(CreerInfosMenus({LFichier}, {false}, {0}, LService, LOptions));
  // The true flag goes with the second level, the utilities submenu, which is placed at 50.
  AMenus.push_back(
    CreerInfosMenus({LFichier, FrameBandeauServeurHalvec_RS_MenuUtilitaires.Texte()}, {false, true}, {0, 50}, {ActionRechercherBase}, {}));
  AMenus.push_back(CreerInfosMenus({LFichier, FrameBandeauServeurHalvec_RS_MenuVersSocleENT.Texte()}, {false, false}, {0, 30},
                                   {ActionExportAutoSocleENT}, {}));
}
