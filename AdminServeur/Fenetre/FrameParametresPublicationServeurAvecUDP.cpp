/*
 * Shows and edits how a server listens: its TCP port, the automatic search over UDP with its port
 * and multicast group, and IPv6. ConstruireFrame builds the three groups of controls and enters
 * the page in the entity's refresh list, which BeforeDestruction leaves. Actualiser fills the
 * controls from the adapter FConfCommunication, and the handlers write the user's changes to that
 * same adapter. After a change the adapter re-reads the server and the page is redrawn; a refusal
 * is shown as a message and the page goes back to the adapter's values. Programmatic changes to
 * the boxes bypass their click events, so a redraw does not write to the server.
 */
#include "AdminServeur/Fenetre/FrameParametresPublicationServeurAvecUDP.h"

#include <algorithm>

#include "AdminServeur/Fenetre/SaisiePort.h"
#include "AdminServeur/Serveurs/GestionASConfCommunication.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Fondation/AdresseIp.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/UtilitairesReseau.h"

namespace
{
// Geometry at 96 dpi.
constexpr int Marge = 8;
// Distance between two rows: second-row controls add it to their first-row offset, so a label at 7
// has its neighbour below at 35. With fields 22 high, 6 remain between them.
constexpr int HauteurLigne = 28;
constexpr int HauteurChamp = 22;
constexpr int LargeurChampNom = 240;
constexpr int LargeurChampPort = 90;
constexpr int LargeurChampGroupe = 300;
constexpr int LargeurBoutonRetenter = 170;
// Left edge of the port and multicast fields in the UDP group, leaving the space before it to
// their labels.
constexpr int LargeurColonneUDP = 170;

// Tags of the two port panels: which port of the settings each one edits.
constexpr intptr_t TagPortUDP = 0;
constexpr intptr_t TagPortTCP = 1;

void ColorerPolice(TControl* AControle, TColor ACouleur)
{
  // The font is changed on a copy and handed back through SetFont. When the colour is already
  // right nothing is set, so repeated refreshes do not reapply the same font.
  TFont LPolice;
  LPolice.Assign(AControle->GetFont());
  if (LPolice.GetColor() == ACouleur)
    return;
  LPolice.SetColor(ACouleur);
  AControle->SetFont(LPolice);
}

// Enter and Tab validate the multicast group.
bool FiltreRetourTabulation(uint16_t AKey, TShiftState, bool, bool, TypeToucheDeValidation& AToucheFinale)
{
  if (AKey != VK_RETURN && AKey != VK_TAB)
    return false;
  // Tab is reported as tvRetour too, so the caller sees one way of validating. Other keys return
  // false and leave AToucheFinale untouched.
  AToucheFinale = tvRetour;
  return true;
}
}  // namespace

TFrameParametresPublicationServeurAvecUDP::TFrameParametresPublicationServeurAvecUDP(TComponent* AOwner, TEntiteAdministrable* AEntite,
                                                                                     std::string ACaptionUDP, std::string ACommentaireUDP,
                                                                                     std::string ACaptionTCP, std::string ACommentaireTCP,
                                                                                     std::string ACaptionIPv6)
    : TVnSkinFrame(AOwner),
      FEntite(AEntite),
      FCaptionUDP(std::move(ACaptionUDP)),
      FCommentaireUDP(std::move(ACommentaireUDP)),
      FCaptionTCP(std::move(ACaptionTCP)),
      FCommentaireTCP(std::move(ACommentaireTCP)),
      FCaptionIPv6(std::move(ACaptionIPv6))
{
  // The cast serves as a check and its result is dropped. It also fails on a null entity, which is
  // why FEntite is used without a test in the rest of the page.
  if (!dynamic_cast<TGestionServeurAdministre*>(AEntite))
    throw EInvalidCast("TGestionServeurAdministre");
  // The adapter may be null: Actualiser and the click handlers test it before use, and the page
  // then shows its controls without values.
  FConfCommunication = AEntite->Get_<TGestionASConfCommunication>();
}

int TFrameParametresPublicationServeurAvecUDP::D(int AValeur) { return ::AdapterAuDPI(AValeur, GetCurrentPPI()); }

TVnLabel* TFrameParametresPublicationServeurAvecUDP::Libelle(TWinControl* AParent, const char* ANom, const std::string& ACaption,
                                                             bool APoliceLibre)
{
  // The free-font variant is for labels whose colour changes with the state: the general message,
  // the TCP error and the UDP comment, which ColorerPolice recolours.
  TVnLabel* l = APoliceLibre ? Creer<TVnLabelPoliceLibre>(this) : Creer<TVnLabel>(this);
  l->SetName(ANom);
  l->SetCaption(ACaption);
  l->SetParent(AParent);
  return l;
}

TVnLabel* TFrameParametresPublicationServeurAvecUDP::LibelleLong(TWinControl* AParent, const char* ANom, const std::string& ACaption,
                                                                 bool APoliceLibre)
{
  TVnLabel* l = Libelle(AParent, ANom, ACaption, APoliceLibre);
  // Automatic sizing is turned off so that the height set below holds, and a long text wraps
  // inside it instead of widening the label.
  l->SetAutoSize(false);
  l->SetWordWrap(true);
  l->SetHeight(D(34));
  l->SetAlignWithMargins(true);
  l->Margins().Definir(D(Marge), D(2), D(Marge), D(2));
  l->SetAlign(alTop);
  return l;
}

TVnSkinPanel* TFrameParametresPublicationServeurAvecUDP::Panneau(TWinControl* AParent, const char* ANom)
{
  // The panel starts unaligned, so callers can set its width, height or top before choosing the
  // alignment that takes over.
  return CreerPanneauNu(this, AParent, ANom, alNone);
}

TVnPanelEdit* TFrameParametresPublicationServeurAvecUDP::ChampPort(TWinControl* AParent, const char* ANom, intptr_t ATag)
{
  auto* c = Creer<TVnPanelEdit>(this);
  c->SetName(ANom);
  c->SetCaption("");
  // PanelSaisiePortClick serves both port fields and reads this tag to know which port to edit.
  c->SetTag(ATag);
  c->SetParent(AParent);
  c->OnClick = TNotifyEvent(this, &TFrameParametresPublicationServeurAvecUDP::PanelSaisiePortClick);
  // The mouse button goes down before the click is raised, so an edit still open elsewhere is
  // closed before PanelSaisiePortClick starts a new one.
  c->OnMouseDown = TMouseEvent(this, &TFrameParametresPublicationServeurAvecUDP::SortieSiEnSaisie);
  return c;
}

void TFrameParametresPublicationServeurAvecUDP::ConstruireFrame()
{
  SetName("FrameParametresPublicationServeurAvecUDP");
  SetBounds(0, 0, D(640), D(420));
  SetAlign(alClient);

  FPanelTitreConnexions = Creer<TVnPanelTitre>(this);
  FPanelTitreConnexions->SetName("PanelTitreConnexions");
  FPanelTitreConnexions->SetNiveauTitre(TT_Secondaire);
  FPanelTitreConnexions->SetCaption(" " + Frame_ParametresPublicationServeurAvecUDP_RS_TitreConnections.Texte());
  FPanelTitreConnexions->SetAlignWithMargins(true);
  FPanelTitreConnexions->SetAlign(alTop);
  FPanelTitreConnexions->SetParent(this);

  FLabelMessage = LibelleLong(this, "LabelMessage", "", true);
  ColorerPolice(FLabelMessage, clRed);
  FLabelMessage->SetVisible(false);
  // Controls aligned to the top stack in the order of their Top, so one pixel below the title puts
  // the message just after it.
  FLabelMessage->SetTop(FPanelTitreConnexions->GetTop() + FPanelTitreConnexions->GetHeight() + 1);

  ConstruireConnexionDirecte();
  ConstruireRechercheAutomatique();
  ConstruireVersionIP();

  // Registration comes after the three groups are built, because a refresh writes to controls in
  // all of them.
  FEntite->AjouterActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FInscrit = true;
}

// Direct connection.
void TFrameParametresPublicationServeurAvecUDP::ConstruireConnexionDirecte()
{
  FGBConfigurationTCP = Creer<TVnGroupBox>(this);
  FGBConfigurationTCP->SetName("GBConfigurationTCP");
  FGBConfigurationTCP->SetCaption(FCaptionTCP);
  FGBConfigurationTCP->SetAlignWithMargins(true);
  FGBConfigurationTCP->Margins().Definir(D(Marge), D(4), D(Marge), D(4));
  // Room for the rows panel, 2 * 28 + 8 = 64, and the comment, 34 plus margins of 2 above and
  // below = 38. That makes 102 and leaves 14 for the group's caption and border.
  FGBConfigurationTCP->SetHeight(D(116));
  // Not a final position but a rank: the groups use 200, 400 and 600, so top alignment stacks them
  // as direct connection, automatic search, IP version.
  FGBConfigurationTCP->SetTop(D(200));
  FGBConfigurationTCP->SetAlign(alTop);
  FGBConfigurationTCP->SetParent(this);

  FPanelConfigurationTCPHaut = Panneau(FGBConfigurationTCP, "PanelConfigurationTCPHaut");
  FPanelConfigurationTCPHaut->SetHeight(D(2 * HauteurLigne + 8));
  FPanelConfigurationTCPHaut->SetAlign(alTop);
  FPanelConfigurationTCPHautGauche = Panneau(FPanelConfigurationTCPHaut, "PanelConfigurationTCPHautGauche");
  // A provisional width: SetParent replaces it with that of the wider label.
  FPanelConfigurationTCPHautGauche->SetWidth(D(100));
  FPanelConfigurationTCPHautGauche->SetAlign(alLeft);
  // A change of the left column's width moves the space left to the right one, so the TCP error
  // label has to be placed again.
  FPanelConfigurationTCPHautGauche->OnPostResize =
    TNotifyEvent(this, &TFrameParametresPublicationServeurAvecUDP::PanelConfigurationTCPHautGauchePostResize);
  FPanelConfigurationTCPHautDroite = Panneau(FPanelConfigurationTCPHaut, "PanelConfigurationTCPHautDroite");
  FPanelConfigurationTCPHautDroite->SetAlign(alClient);

  FLabelPourInformations =
    Libelle(FPanelConfigurationTCPHautGauche, "LabelPourInformations", Frame_ParametresPublicationServeurAvecUDP_RS_Adresse.Texte(), false);
  FLabelPourInformations->Margins().Definir(D(Marge), 0, D(Marge), 0);
  // The label keeps the width it took from its caption; only its position is imposed. SetParent
  // later measures that width to size the column.
  FLabelPourInformations->SetBounds(D(Marge), D(7), FLabelPourInformations->GetWidth(), FLabelPourInformations->GetHeight());
  FLabelPortDEcouteTCP = Libelle(FPanelConfigurationTCPHautGauche, "LabelPortDEcouteTCP",
                                 Frame_ParametresPublicationServeurAvecUDP_RS_PortTCPServeur.Texte(), false);
  FLabelPortDEcouteTCP->Margins().Definir(D(Marge), 0, D(Marge), 0);
  FLabelPortDEcouteTCP->SetBounds(D(Marge), D(7 + HauteurLigne), FLabelPortDEcouteTCP->GetWidth(), FLabelPortDEcouteTCP->GetHeight());

  FEditNomAvecDomaine = Creer<TVnEdit>(this);
  FEditNomAvecDomaine->SetName("EditNomAvecDomaine");
  // Shown as text that can be selected and copied, not as a field to type in.
  FEditNomAvecDomaine->SetReadOnly(true);
  FEditNomAvecDomaine->SetBorderStyle(bsNone);
  FEditNomAvecDomaine->SetParentColor(true);
  FEditNomAvecDomaine->SetTabStop(false);
  FEditNomAvecDomaine->SetBounds(0, D(7), D(LargeurChampNom), D(18));
  FEditNomAvecDomaine->SetParent(FPanelConfigurationTCPHautDroite);

  FPanelSaisiePortDEcouteTCP = ChampPort(FPanelConfigurationTCPHautDroite, "PanelSaisiePortDEcouteTCP", TagPortTCP);
  // The second row is centred by eye-level offsets: this field spans 31 to 53 and the button
  // beside it, 25 high, spans 30 to 55, so their middles fall within a pixel of each other.
  FPanelSaisiePortDEcouteTCP->SetBounds(0, D(3 + HauteurLigne), D(LargeurChampPort), D(HauteurChamp));

  FBtnRetenterActivationTCP = Creer<TVnButton>(this);
  FBtnRetenterActivationTCP->SetName("BtnRetenterActivationTCP");
  FBtnRetenterActivationTCP->SetCaption(Frame_ParametresPublicationServeurAvecUDP_RS_RetenterActivationTCP.Texte());
  // Starts 8 after the port field, at 90 + 8 = 98, and ends at 268, beyond the address field's
  // 240. The button therefore sets where the error text may begin.
  FBtnRetenterActivationTCP->SetBounds(D(LargeurChampPort + Marge), D(2 + HauteurLigne), D(LargeurBoutonRetenter), D(25));
  // Hidden until Actualiser finds a TCP activation error, the one state in which trying again is
  // offered.
  FBtnRetenterActivationTCP->SetVisible(false);
  FBtnRetenterActivationTCP->SetParent(FPanelConfigurationTCPHautDroite);
  FBtnRetenterActivationTCP->OnClick = TNotifyEvent(this, &TFrameParametresPublicationServeurAvecUDP::BtnRetenterActivationTCPClick);

  FLabelErreurActivationTCP = Libelle(FPanelConfigurationTCPHautDroite, "LabelErreurActivationTCP", "", true);
  FLabelErreurActivationTCP->SetAutoSize(false);
  FLabelErreurActivationTCP->SetWordWrap(true);
  FLabelErreurActivationTCP->Margins().Definir(D(Marge), 0, D(Marge), 0);
  // The left and width given here are provisional; PanelConfigurationTCPHautGauchePostResize
  // recomputes both. The top and the height of two rows stay.
  FLabelErreurActivationTCP->SetBounds(D(LargeurChampNom + Marge), D(7), D(100), D(2 * HauteurLigne));
  ColorerPolice(FLabelErreurActivationTCP, clRed);
  FLabelErreurActivationTCP->SetVisible(false);

  FLabelCommentaireTCP = LibelleLong(FGBConfigurationTCP, "LabelCommentaireTCP", FCommentaireTCP, false);
  // One pixel below the rows panel, so that top alignment stacks the comment under it and not
  // above.
  FLabelCommentaireTCP->SetTop(FPanelConfigurationTCPHaut->GetTop() + FPanelConfigurationTCPHaut->GetHeight() + 1);
}

// Automatic search.
void TFrameParametresPublicationServeurAvecUDP::ConstruireRechercheAutomatique()
{
  FGBConfigurationUDP = Creer<TVnCheckBoxGroupBox>(this);
  FGBConfigurationUDP->SetName("GBConfigurationUDP");
  FGBConfigurationUDP->SetCaption(FCaptionUDP);
  FGBConfigurationUDP->SetAlignWithMargins(true);
  FGBConfigurationUDP->Margins().Definir(D(Marge), D(4), D(Marge), D(4));
  FGBConfigurationUDP->SetHeight(D(124));
  FGBConfigurationUDP->SetTop(D(400));
  FGBConfigurationUDP->SetAlign(alTop);
  FGBConfigurationUDP->SetParent(this);
  FGBConfigurationUDP->SetOnCBClick(TNotifyEvent(this, &TFrameParametresPublicationServeurAvecUDP::GBConfigurationUDPCBClick));

  // This label has two uses: the comment in normal times, the error text when UDP activation
  // failed. Hence the free font.
  FLabelCommentaireUDP = LibelleLong(FGBConfigurationUDP, "LabelCommentaireUDP", FCommentaireUDP, true);
  auto* LPanelUDP = Panneau(FGBConfigurationUDP, "PanelConfigurationUDP");
  // A value well below the comment label, so that the panel is stacked after it.
  LPanelUDP->SetTop(D(100));
  LPanelUDP->SetHeight(D(2 * HauteurLigne + 4));
  LPanelUDP->SetAlign(alTop);
  FLabelPortDEcouteUDP =
    Libelle(LPanelUDP, "LabelPortDEcouteUDP", Frame_ParametresPublicationServeurAvecUDP_RS_PortUDPServeur.Texte(), false);
  FLabelPortDEcouteUDP->SetBounds(D(Marge), D(5), FLabelPortDEcouteUDP->GetWidth(), FLabelPortDEcouteUDP->GetHeight());
  FPanelSaisiePortDEcouteUDP = ChampPort(LPanelUDP, "PanelSaisiePortDEcouteUDP", TagPortUDP);
  FPanelSaisiePortDEcouteUDP->SetBounds(D(LargeurColonneUDP), D(1), D(LargeurChampPort), D(HauteurChamp));
  // The hint text comes from Actualiser and is empty unless the field is greyed because the
  // automatic search is off.
  FPanelSaisiePortDEcouteUDP->SetShowHint(true);
  FLabelAdresseMulticast =
    Libelle(LPanelUDP, "LabelAdresseMulticast", Frame_ParametresPublicationServeurAvecUDP_RS_GroupeMulticast.Texte(), false);
  FLabelAdresseMulticast->SetBounds(D(Marge), D(5 + HauteurLigne), FLabelAdresseMulticast->GetWidth(), FLabelAdresseMulticast->GetHeight());
  FEditAdresseMulticast = Creer<TVnPanelEdit>(this);
  FEditAdresseMulticast->SetName("EditAdresseMulticast");
  FEditAdresseMulticast->SetCaption("");
  FEditAdresseMulticast->SetBounds(D(LargeurColonneUDP), D(1 + HauteurLigne), D(LargeurChampGroupe), D(HauteurChamp));
  FEditAdresseMulticast->SetShowHint(true);
  FEditAdresseMulticast->SetParent(LPanelUDP);
  // There is no mouse-down handler here, unlike the port fields: the click handler itself deals
  // with an edit already in progress.
  FEditAdresseMulticast->OnClick = TNotifyEvent(this, &TFrameParametresPublicationServeurAvecUDP::EditAdresseMulticastClick);
}

// IP version.
void TFrameParametresPublicationServeurAvecUDP::ConstruireVersionIP()
{
  FGBIPv6 = Creer<TVnGroupBox>(this);
  FGBIPv6->SetName("GBIPv6");
  FGBIPv6->SetCaption(Frame_ParametresPublicationServeurAvecUDP_RS_ConfigurationIP.Texte());
  FGBIPv6->SetAlignWithMargins(true);
  FGBIPv6->Margins().Definir(D(Marge), D(4), D(Marge), D(4));
  FGBIPv6->SetHeight(D(52));
  // The largest of the three ranks, which keeps this group last.
  FGBIPv6->SetTop(D(600));
  FGBIPv6->SetAlign(alTop);
  FGBIPv6->SetParent(this);
  FcbIPv6 = Creer<TVnCheckBox>(this);
  FcbIPv6->SetName("cbIPv6");
  FcbIPv6->SetCaption(FCaptionIPv6);
  FcbIPv6->SetAlignWithMargins(true);
  FcbIPv6->Margins().Definir(D(Marge), D(2), D(Marge), D(2));
  FcbIPv6->SetAlign(alTop);
  FcbIPv6->SetParent(FGBIPv6);
  FcbIPv6->OnClick = TNotifyEvent(this, &TFrameParametresPublicationServeurAvecUDP::cbIPv6Click);
  // IPv6 listening of a server reached over the network would cut the console off it.
  FcbIPv6->SetEnabled(FEntite->GetLocal());
}

void TFrameParametresPublicationServeurAvecUDP::AfterConstruction()
{
  TVnSkinFrame::AfterConstruction();
  // First filling of the page, without waiting for a refresh of the entity. The base step goes
  // first, as Actualiser draws nothing while the TCP group does not exist.
  Actualiser();
}

void TFrameParametresPublicationServeurAvecUDP::BeforeDestruction()
{
  // FInscrit limits the removal to a page that did register, and false names the list joined in
  // ConstruireFrame. It must happen before the base destruction, or a refresh could still call the
  // page.
  if (FInscrit)
    FEntite->EnleverActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FInscrit = false;
  TVnSkinFrame::BeforeDestruction();
}

void TFrameParametresPublicationServeurAvecUDP::SetParent(TWinControl* AParent)
{
  TVnSkinFrame::SetParent(AParent);
  // A parent can be set before the controls are built, and removed with null; there is nothing to
  // measure in either case.
  if (!AParent || !FPanelConfigurationTCPHautGauche)
    return;
  // The left column of the direct connection is as wide as its wider label.
  const auto LargeurAvecMarges = [](TControl* c) { return c->GetWidth() + c->Margins().GetLeft() + c->Margins().GetRight(); };
  // Margins count in the comparison: labels 60 and 90 wide with margins of 8 on both sides need 76
  // and 106, so the column gets 106.
  FPanelConfigurationTCPHautGauche->SetWidth(std::max(LargeurAvecMarges(FLabelPourInformations), LargeurAvecMarges(FLabelPortDEcouteTCP)));
  // Called directly because the new width may equal the old one, in which case the placement must
  // not depend on a resize event.
  PanelConfigurationTCPHautGauchePostResize(FPanelConfigurationTCPHautGauche);
}

void TFrameParametresPublicationServeurAvecUDP::PanelConfigurationTCPHautGauchePostResize(TObject*)
{
  // The TCP error takes what the right column leaves beside the address field and the button.
  const int LBordDroit = std::max(FEditNomAvecDomaine->GetLeft() + FEditNomAvecDomaine->GetWidth(),
                                  FBtnRetenterActivationTCP->GetLeft() + FBtnRetenterActivationTCP->GetWidth());
  const TMarges& M = FLabelErreurActivationTCP->Margins();
  // At 96 dpi the right edge is max(240, 98 + 170) = 268, so the text starts at 276. The hidden
  // button counts as well, which keeps the text in the same place whether it shows or not.
  FLabelErreurActivationTCP->SetLeft(LBordDroit + M.GetLeft());
  // In a right column 400 wide this leaves 400 - 8 - 8 - 268 = 116. At 280 the result would be -4,
  // and the width stops at 0.
  FLabelErreurActivationTCP->SetWidth(std::max(0, FPanelConfigurationTCPHautDroite->GetWidth() - M.GetLeft() - M.GetRight() - LBordDroit));
}

void TFrameParametresPublicationServeurAvecUDP::Actualiser()
{
  // Without the adapter there is nothing to show, and without the TCP group the controls below are
  // still null.
  if (!FConfCommunication || !FGBConfigurationTCP)
    return;
  // A copy: a remote call made while drawing may replace the adapter's cache.
  const TypeParametresConfCommunication LParametres = FConfCommunication->GetParametres();
  const bool LActifTcp = FConfCommunication->GetEtatActivation().ActifTcp;
  std::string LMessage;
  bool LAfficherMessage = false, LModifiable = false;
  // The TCP state decides here what message is shown and whether the settings can be changed. The
  // initial values are the cautious ones: no message and nothing modifiable.
  GetEtatModification(LActifTcp, LMessage, LAfficherMessage, LModifiable);

  // An empty text means no activation error. The label, the group's red colour and the retry
  // button all follow this one test, so they appear and disappear together.
  const bool LErreurTCP = !LParametres.ErreurActivationTCP.empty();
  FLabelErreurActivationTCP->SetVisible(LErreurTCP);
  FLabelErreurActivationTCP->SetCaption(LParametres.ErreurActivationTCP);
  ColorerPolice(FGBConfigurationTCP, LErreurTCP ? clRed : clBlack);
  FBtnRetenterActivationTCP->SetVisible(LErreurTCP);

  // The error takes the place of the comment. Both branches set text and colour, since the label
  // may still hold what an earlier refresh left there.
  if (!LParametres.ErreurActivationUDP.empty()) {
    FLabelCommentaireUDP->SetCaption(LParametres.ErreurActivationUDP);
    ColorerPolice(FLabelCommentaireUDP, CouleurErreurActivationUDP);
  } else {
    FLabelCommentaireUDP->SetCaption(FCommentaireUDP);
    ColorerPolice(FLabelCommentaireUDP, clBlack);
  }

  FLabelMessage->SetVisible(LAfficherMessage);
  FLabelMessage->SetCaption(LMessage);

  FEditAdresseMulticast->SetCaption(AdresseIPVersTexte(LParametres.AdresseGroupeMulticast));
  FPanelSaisiePortDEcouteUDP->SetCaption(PortVersTexte(LParametres.PortUDP));
  FPanelSaisiePortDEcouteTCP->SetCaption(PortVersTexte(LParametres.PortTCP));

  // Set without its event: GBConfigurationUDPCBClick would otherwise write to the server and
  // redraw again from inside this redraw.
  FGBConfigurationUDP->SetCBCheckedSansEvenement(LParametres.ActiverUDP);
  // The group depends on LModifiable alone, not on ActiverUDP, so that its box can still be ticked
  // when the search is off.
  FGBConfigurationUDP->SetEnabled(LModifiable);
  // The port and the group address need both conditions. With settings modifiable and the search
  // off, the two fields are grey while the box above them stays usable.
  const bool LUDPModifiable = LParametres.ActiverUDP && LModifiable;
  FPanelSaisiePortDEcouteUDP->SetEnabled(LUDPModifiable);
  FEditAdresseMulticast->SetEnabled(LUDPModifiable);
  // The explanation appears just in the case where ticking the box would help: modifiable with UDP
  // off. When nothing can be modified the hint is empty, as the box is disabled too.
  const std::string LHint = LModifiable && !LUDPModifiable
    ? Format(Frame_ParametresPublicationServeurAvecUDP_RS_ExplicationUDPDesactiveSiGrise_S, {FCaptionUDP})
    : std::string();
  FPanelSaisiePortDEcouteUDP->SetHint(LHint);
  FEditAdresseMulticast->SetHint(LHint);

  FGBConfigurationTCP->SetEnabled(LModifiable);
  // Silent for the same reason as the UDP box: the click handler would send the value back.
  SetCocheSansClic(FcbIPv6, LParametres.IPv6);
  FEditNomAvecDomaine->SetText(LParametres.NomMachineAvecDomaine);
}

void TFrameParametresPublicationServeurAvecUDP::RelireEtActualiser()
{
  // The adapter goes first, since the redraw takes its values from it. If the re-read raises, the
  // redraw is skipped and the caller's handler reports the error.
  FConfCommunication->Actualiser();
  Actualiser();
}

void TFrameParametresPublicationServeurAvecUDP::AfficherErreur(const std::string& AMessage) { (void)AfficherInformation(AMessage, ""); }

void TFrameParametresPublicationServeurAvecUDP::PanelSaisiePortClick(TObject* ASender)
{
  auto* LPanel = dynamic_cast<TVnPanelEdit*>(ASender);
  if (!LPanel || !FConfCommunication)
    return;
  // Any tag other than TagPortUDP counts as the TCP port.
  const bool LUDP = LPanel->GetTag() == TagPortUDP;
  uint16_t LPort = LUDP ? FConfCommunication->GetParametres().PortUDP : FConfCommunication->GetParametres().PortTCP;
  TypeToucheDeValidation LTouche = tvAucune;
  // LPort goes in with the current port and comes out with the typed one. Nothing is sent to the
  // server unless the edit returns true.
  if (SaisirPort(LPort, LPanel, LPanel->RectTexte(), LTouche, true, false, {}, true, {})) {
    try {
      if (LUDP)
        FConfCommunication->SetPortUDP(LPort);
      else
        (void)FConfCommunication->SetPortTCP(LPort);
      // Inside the same try as the write, so a failed re-read is reported like a refused port.
      FConfCommunication->Actualiser();
    } catch (const Exception& E) {
      AfficherErreur(E.Message);
    }
  }
  // Reached after a validated edit, an abandoned one or an error alike: the field then shows the
  // adapter's port and not what was typed.
  Actualiser();
}

void TFrameParametresPublicationServeurAvecUDP::SortieSiEnSaisie(TObject*, TMouseButton, TShiftState, int, int)
{
  (void)TSingletonGestionSaisies::SortirSiEnSaisie(true);
}

void TFrameParametresPublicationServeurAvecUDP::EditAdresseMulticastClick(TObject*)
{
  if (!FConfCommunication || !FEditAdresseMulticast->GetEnabled())
    return;
  // A true result ends the click here, so a second edit is not started over one in progress.
  if (TSingletonGestionSaisies::SortirSiEnSaisie(false))
    return;
  IPtr<ISaisiesSurPlace> LSaisies = SaisiesSurPlace();
  if (!LSaisies)
    return;
  // The edit starts from the adapter's address, not from the caption, and works on a local copy
  // that is dropped if the user gives up.
  std::string LTexte = AdresseIPVersTexte(FConfCommunication->GetParametres().AdresseGroupeMulticast);
  TypeToucheDeValidation LTouche = tvAucune;
  // The whole of an IPv6 group must fit in the field.
  if (!LSaisies->SaisirTexteDansRect(FEditAdresseMulticast, FEditAdresseMulticast->RectTexte(), LongueurMaxGroupeMulticast, true, false,
                                     &FiltreRetourTabulation, LTouche, LTexte, nullptr, true))
    return;
  // A blank entry counts as giving up: the group address is kept and no error is shown.
  if (Trim(LTexte).empty())
    return;
  ValiderSaisieGroupeMulticast(LTexte);
}

void TFrameParametresPublicationServeurAvecUDP::ValiderSaisieGroupeMulticast(const std::string& ATexte)
{
  TOctetsIp LAdresse;
  try {
    // Conversion has its own try because a text that is not an address fails before the server is
    // involved: the field still shows the old group, so no redraw is needed. Outer spaces are
    // removed here, as the caller passes the text untrimmed.
    LAdresse = TexteVersAdresseIP(Trim(ATexte));
  } catch (const Exception& E) {
    AfficherErreur(E.Message);
    return;
  }
  try {
    FConfCommunication->SetAdresseGroupeMulticast(LAdresse);
    RelireEtActualiser();
  } catch (const Exception& E) {
    AfficherErreur(E.Message);
    // The write may have succeeded and the re-read failed, so the page is redrawn from whatever
    // the adapter now holds.
    Actualiser();
  }
}

void TFrameParametresPublicationServeurAvecUDP::GBConfigurationUDPCBClick(TObject*)
{
  if (!FConfCommunication)
    return;
  try {
    // The box has already switched when this event arrives, so its state is the setting wanted.
    // The redraw that follows greys or frees the port and group fields accordingly.
    FConfCommunication->SetActiverUDP(FGBConfigurationUDP->GetCBChecked());
    RelireEtActualiser();
  } catch (const Exception& E) {
    AfficherErreur(E.Message);
    // The box goes back to the server's state at once, not at the next refresh.
    Actualiser();
  }
}

void TFrameParametresPublicationServeurAvecUDP::cbIPv6Click(TObject*)
{
  if (!FConfCommunication)
    return;
  try {
    (void)FConfCommunication->SetIPv6(FcbIPv6->GetChecked());
    // The box ends up showing the value read back from the server, which need not be the one
    // clicked.
    RelireEtActualiser();
  } catch (const Exception& E) {
    AfficherErreur(E.Message);
    // Undoes the user's tick after a failure by putting back the adapter's value, without raising
    // this click again.
    Actualiser();
  }
}

void TFrameParametresPublicationServeurAvecUDP::BtnRetenterActivationTCPClick(TObject*)
{
  if (!FConfCommunication)
    return;
  try {
    // The same port: the server tries to listen on it again.
    (void)FConfCommunication->SetPortTCP(FConfCommunication->GetParametres().PortTCP);
    // The re-read brings the outcome of the new attempt: an empty ErreurActivationTCP makes the
    // red text and this button disappear, otherwise they stay with the latest error.
    RelireEtActualiser();
  } catch (const Exception& E) {
    AfficherErreur(E.Message);
    Actualiser();
  }
}
