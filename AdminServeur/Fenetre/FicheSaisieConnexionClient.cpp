/*
 * Runs a modal dialog in which the user enters a server's host, port and description, or picks a
 * server found by the network search. Executer creates the form, has Initialiser load the caller's
 * values, shows it, and calls Lire for the results after OK. Typing re-evaluates SaisieValide to
 * enable the OK button, and CloseQuery applies the same test when the dialog closes with OK.
 * Picking a server sets FAvecServeurChoisi, which bypasses that test and changes what Lire
 * returns; leaving the host or port field with a different value clears it. TSaisieConnexionClient
 * offers the dialog, without its search, as a registered service.
 */
#include "AdminServeur/Fenetre/FicheSaisieConnexionClient.h"

#include <memory>

#include "AdminServeur/Fenetre/SaisiePort.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/TypesBoutonsDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/UtilitairesReseau.h"
#include "Plateforme/Systeme/Objet.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 420;
constexpr int Marge = 10;
// Must hold the last field, whose top is at 148 in ConstruireFiche: 180 - 148 leaves 32 for its
// height and the space below it.
constexpr int HauteurPanelSaisie = 180;
constexpr int HauteurPanelRecherche = 34;
constexpr int TailleBoutonRecherche = 24;
constexpr int HauteurPanelBoutons = 26;
constexpr int LargeurBouton = 75;
constexpr int LargeurEditPort = 80;
// The limits of the remote-servers list's own cells.
constexpr int LongueurMaxHote = 255;
constexpr int LongueurMaxDescription = 255;

// Holds the service registration for as long as the dialog is offered; null means not registered.
std::unique_ptr<TInscriptionService<ISaisieConnexionClient>> GInscription;
}  // namespace

TFicheSaisieConnexionClient::TFicheSaisieConnexionClient(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

// ---- Construction ------------------------------------------------------------------------------

void TFicheSaisieConnexionClient::ConstruireFiche()
{
  // Sizes are written at 96 DPI and scaled here; a value already read from a control, such as its
  // height, is in real pixels and must not go through D again.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheSaisieConnexionClient");
  SetCaption(FicheSaisieConnexionClient_RS_Titre.Texte());
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  // Room for both panels, the buttons and two margins: 180 + 34 + 26 + 20 = 260 at 96 DPI.
  // AjusterHauteur recomputes it once it is known whether the search is offered.
  SetClientSize(D(LargeurClient), D(HauteurPanelSaisie + HauteurPanelRecherche + HauteurPanelBoutons + 2 * Marge));

  FPanelBoutons = CreerPanneauBoutons(this, this, D(HauteurPanelBoutons), D(Marge));
  // The modal result given to the button is what ends ShowModal on a click, so neither button
  // needs a click handler.
  const auto Bouton = [&](const char* ANom, TModalResult AResultat, const std::string& ACaption) {
    TVnButton* b = AjouterBoutonDialogue(this, FPanelBoutons, ANom, ACaption, D(LargeurBouton), D(3));
    b->SetModalResult(AResultat);
    return b;
  };
  // The first one aligned at the right is the rightmost.
  FBtnValider = Bouton("BtnValider", mrOk, VnBoiteDeDialogue_RS_Valider.Texte());
  FBtnValider->SetDefault(true);
  FBtnAnnuler = Bouton("BtnAnnuler", mrCancel, VnBoiteDeDialogue_RS_Annuler.Texte());
  FBtnAnnuler->SetCancel(true);

  FPanelSaisieManuelle = CreerPanneauNu(this, this, "PanelSaisieManuelle", alTop);
  FPanelSaisieManuelle->SetHeight(D(HauteurPanelSaisie));
  FPanelRechercheUDP = CreerPanneauNu(this, this, "PanelRechercheUDP", alTop);
  // Placed under the entry panel before the layout settles, because panels aligned at the top
  // stack in the order of their Top.
  FPanelRechercheUDP->SetTop(FPanelSaisieManuelle->GetTop() + FPanelSaisieManuelle->GetHeight());
  FPanelRechercheUDP->SetHeight(D(HauteurPanelRecherche));

  const auto Libelle = [&](TWinControl* AParent, const char* ANom, const std::string& ACaption, int ATop) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetAutoSize(true);
    l->SetCaption(ACaption);
    l->SetLeft(D(Marge));
    l->SetTop(D(ATop));
    l->SetParent(AParent);
    return l;
  };
  // Each field reports its changes to the same handler, since the OK button depends on all three
  // together.
  const auto Saisie = [&](const char* ANom, int ATop, int ALargeur, int ALongueurMax) {
    auto* e = Creer<TVnEdit>(this);
    e->SetName(ANom);
    e->SetBounds(D(Marge), D(ATop), D(ALargeur), HauteurStandard(e));
    e->SetMaxLength(ALongueurMax);
    e->SetParent(FPanelSaisieManuelle);
    e->OnChange = TNotifyEvent(this, &TFicheSaisieConnexionClient::EditChange);
    return e;
  };
  // Still at 96 DPI, 420 - 20 = 400: the lambda Saisie does the scaling, so scaling here too would
  // apply it twice.
  const int LLargeurSaisie = LargeurClient - 2 * Marge;
  FLabelExplications = Libelle(FPanelSaisieManuelle, "LabelExplications", FicheSaisieConnexionClient_RS_Explications.Texte(), 10);
  FLabelNomDomaine = Libelle(FPanelSaisieManuelle, "LabelNomDomaine", FicheSaisieConnexionClient_RS_NomDomaine.Texte(), 38);
  FEditNomDHote = Saisie("EditNomDHote", 56, LLargeurSaisie, LongueurMaxHote);
  FLabelPort = Libelle(FPanelSaisieManuelle, "LabelPort", FicheSaisieConnexionClient_RS_Port.Texte(), 84);
  // A port number or a TCP service name.
  FEditPort = Saisie("EditPort", 102, LargeurEditPort, LongueurMaxSaisiePort);
  FLabelDescription = Libelle(FPanelSaisieManuelle, "LabelDescription", FicheSaisieConnexionClient_RS_Description.Texte(), 130);
  FEditDescription = Saisie("EditDescription", 148, LLargeurSaisie, LongueurMaxDescription);
  FEditNomDHote->OnExit = TNotifyEvent(this, &TFicheSaisieConnexionClient::EditNomDHoteExit);
  FEditPort->OnExit = TNotifyEvent(this, &TFicheSaisieConnexionClient::EditPortExit);

  // The top of 0 is provisional; the label is centred on the button once the button has its
  // bounds.
  FLabelRechercherServeurUDP =
    Libelle(FPanelRechercheUDP, "LabelRechercherServeurUDP", FicheSaisieConnexionClient_RS_RechercherServeurUDP.Texte(), 0);
  FBtnRechercherServeurUDP = Creer<TVnFlatBoutonImage>(this);
  FBtnRechercherServeurUDP->SetName("BtnRechercherServeurUDP");
  FBtnRechercherServeurUDP->SetAutosize(false);
  // One picture, not a strip of the six states.
  FBtnRechercherServeurUDP->SetButtonStates(bs1Etat);
  FBtnRechercherServeurUDP->AffecterImageRessource("SystemeRechercher");
  FBtnRechercherServeurUDP->SetCursor(crHandPoint);
  // Starts 10 after the label's right edge, so the label needs its caption and automatic width
  // first. Vertically it is centred in the panel: (34 - 24) / 2 = 5 at 96 DPI.
  FBtnRechercherServeurUDP->SetBounds(FLabelRechercherServeurUDP->GetLeft() + FLabelRechercherServeurUDP->GetWidth() + D(10),
                                      (D(HauteurPanelRecherche) - D(TailleBoutonRecherche)) / 2, D(TailleBoutonRecherche),
                                      D(TailleBoutonRecherche));
  FBtnRechercherServeurUDP->SetParent(FPanelRechercheUDP);
  FBtnRechercherServeurUDP->OnClick = TNotifyEvent(this, &TFicheSaisieConnexionClient::BtnRechercherServeurUDPClick);
  // Aligns the middles of label and button. With a button at 5, 24 high, and a label 14 high, the
  // label goes to 5 + (24 - 14) / 2 = 10.
  FLabelRechercherServeurUDP->SetTop(FBtnRechercherServeurUDP->GetTop() +
                                     (FBtnRechercherServeurUDP->GetHeight() - FLabelRechercherServeurUDP->GetHeight()) / 2);

  FEditNomDHote->SetTabOrder(0);
  FEditPort->SetTabOrder(1);
  FEditDescription->SetTabOrder(2);
  SetActiveControl(FEditNomDHote);
  MettreAJourBtnValider();
}

// Fits the client height to the panels shown. At 96 DPI, with the button panel 26 high, that is
// 180 + 26 + 20 = 226 without the search and 260 with it.
void TFicheSaisieConnexionClient::AjusterHauteur()
{
  const int LMarge = ::AdapterAuDPI(Marge, GetCurrentPPI());
  int LHauteur = FPanelSaisieManuelle->GetHeight() + FPanelBoutons->GetHeight() + 2 * LMarge;
  if (FPanelRechercheUDP->GetVisible())
    LHauteur += FPanelRechercheUDP->GetHeight();
  SetClientSize(ClientWidth(), LHauteur);
}

// ---- Values --------------------------------------------------------------------------------------

void TFicheSaisieConnexionClient::Initialiser(const IPtr<IInformationApplication>& AInformation,
                                              const TypeParametresRechercheUDPClient& ADefauts,
                                              const TypeParametresRechercheUDPClient& ACourants, bool AAvecRecherche,
                                              int32_t ANbNumerosProches, const TypeEnsembleProduitsVarneth& AProduitsAcceptes,
                                              const TypeEnsembleGenresApplicationVarne& AGenresAcceptes,
                                              const std::vector<uint16_t>& APortsInterdits, const std::string& AHote, uint16_t APort,
                                              const std::string& ADescription)
{
  FInformation = AInformation;
  FDefauts = ADefauts;
  FCourants = ACourants;
  FAvecRecherche = AAvecRecherche;
  FNbNumerosProches = ANbNumerosProches;
  FProduitsAcceptes = AProduitsAcceptes;
  FGenresAcceptes = AGenresAcceptes;
  FPortsInterdits = APortsInterdits;
  // The initial host and port are kept so that Lire can tell whether the user moved to another
  // server.
  FHoteInitial = AHote;
  FPortInitial = APort;
  FDescriptionInitiale = ADescription;
  // Forgets an earlier pick, which would otherwise let CloseQuery accept the new values unchecked.
  FServeurChoisi = {};
  FAvecServeurChoisi = false;
  SetCaption(FicheSaisieConnexionClient_RS_Titre.Texte());
  // Visibility is set before AjusterHauteur, which reads it to decide whether to count this panel.
  FPanelRechercheUDP->SetVisible(AAvecRecherche);
  AjusterHauteur();
  FEditNomDHote->SetText(AHote);
  FEditPort->SetText(PortVersTexte(APort));
  FEditDescription->SetText(ADescription);
  // Comes last because the test reads the forbidden ports and the three texts loaded above.
  MettreAJourBtnValider();
}

// Surrounding spaces are dropped here, so the checks and the final conversion work on the same
// text.
std::string TFicheSaisieConnexionClient::TextePort() const { return std::string(Trim(FEditPort->GetText())); }

// Host and port must be non-empty after trimming, while the description is taken as typed: a
// description of one space passes. The port must also be accepted by VerifierTextePort against the
// forbidden list.
bool TFicheSaisieConnexionClient::SaisieValide() const
{
  const std::string LPort = TextePort();
  if (Trim(FEditNomDHote->GetText()).empty() || LPort.empty() || FEditDescription->GetText().empty())
    return false;
  uint16_t LNumero = 0;
  std::string LMessage;
  // The number and the message are discarded: this runs at every change, and messages are left to
  // EditPortExit and CloseQuery.
  return VerifierTextePort(LPort, false, FPortsInterdits, LNumero, LMessage);
}

void TFicheSaisieConnexionClient::MettreAJourBtnValider()
{
  if (FBtnValider)
    FBtnValider->SetEnabled(SaisieValide());
}

void TFicheSaisieConnexionClient::EditChange(TObject*) { MettreAJourBtnValider(); }

// Meant to be called after the dialog closed with OK, when the port text has been checked or comes
// from a picked server. AProduit is an in-out value: it is written only when the host or port
// changed, so the caller must initialise it.
void TFicheSaisieConnexionClient::Lire(std::string& AHote, uint16_t& APort, std::string& ADescription, TypeProduitVarneth& AProduit) const
{
  // Converted into a local first, so that no output has been touched if the conversion throws.
  const uint16_t LPort = TexteVersPort(TextePort());
  AHote = std::string(Trim(FEditNomDHote->GetText()));
  APort = LPort;
  // With a picked server, the description given to Initialiser is returned, whatever the field
  // holds.
  ADescription = FAvecServeurChoisi ? FDescriptionInitiale : FEditDescription->GetText();
  // Opened on port 8000 and left there with the same host, AProduit keeps the caller's value.
  // Changed by hand to 8001, it becomes PVN_NONASSIGNE, because the product behind a typed address
  // is unknown; a picked server brings its own.
  if (AHote != FHoteInitial || APort != FPortInitial)
    AProduit = FAvecServeurChoisi ? FServeurChoisi.GenreProduit : PVN_NONASSIGNE;
}

// ---- Fields left -------------------------------------------------------------------------------

void TFicheSaisieConnexionClient::EditPortExit(TObject*)
{
  // Cancelling never asks for a valid port; an empty one waits until the user validates.
  if (GetActiveControl() == FBtnAnnuler || TextePort().empty())
    return;
  uint16_t LPort = 0;
  std::string LMessage;
  // The result and the message are independent: a message can come with an accepted port, so the
  // two are tested separately.
  const bool LValide = VerifierTextePort(TextePort(), false, FPortsInterdits, LPort, LMessage);
  // A reserved port only brings its warning.
  if (!LMessage.empty())
    (void)AfficherInformation(LMessage, "");
  if (!LValide) {
    // Brings the user back to the refused text; the picked server is not compared, as LPort holds
    // no accepted number.
    FocusControl(FEditPort);
    return;
  }
  // Compared as numbers, so a service name that resolves to the picked server's port keeps the
  // pick.
  if (FAvecServeurChoisi && LPort != FServeurChoisi.PortTCP)
    FAvecServeurChoisi = false;
}

void TFicheSaisieConnexionClient::EditNomDHoteExit(TObject*)
{
  // The raw text is compared, so even an added space drops the pick, and with it the server's
  // product.
  if (FAvecServeurChoisi && FEditNomDHote->GetText() != FServeurChoisi.Hote)
    FAvecServeurChoisi = false;
}

bool TFicheSaisieConnexionClient::CloseQuery()
{
  if (!TVnSkinForm::CloseQuery())
    return false;
  // Closing with a result other than OK is always allowed here. A picked server passes too, even
  // with an empty description, as Lire does not read that field then.
  if (GetModalResult() != mrOk || FAvecServeurChoisi || SaisieValide())
    return true;
  // Enter reaches the default button even while it is disabled: the entry stays open, with the
  // refusal of its port when that is what fails.
  uint16_t LPort = 0;
  std::string LMessage;
  // An empty port is excluded, so a missing host, port or description keeps the dialog open
  // without a message; only a port that was typed and refused is explained.
  if (!TextePort().empty() && !VerifierTextePort(TextePort(), false, FPortsInterdits, LPort, LMessage)) {
    (void)AfficherInformation(LMessage, "");
    FocusControl(FEditPort);
  }
  return false;
}

// ---- Search ------------------------------------------------------------------------------------

void TFicheSaisieConnexionClient::ChoisirServeur(const TypeAffichageServeurUDP& AServeur)
{
  FEditNomDHote->SetText(AServeur.Hote);
  FEditPort->SetText(PortVersTexte(AServeur.PortTCP));
  // The whole row is kept, not just host and port: Lire needs its product, and the exit handlers
  // compare the fields with it.
  FServeurChoisi = AServeur;
  FAvecServeurChoisi = true;
  // Set after FAvecServeurChoisi, which CloseQuery reads when this result closes the dialog.
  SetModalResult(mrOk);
}

void TFicheSaisieConnexionClient::BtnRechercherServeurUDPClick(TObject*)
{
  TypeAffichageServeurUDP LServeur;
  // FCourants is passed by reference and can come back changed even when no server is picked, so
  // the next search starts from the latest settings.
  if (TFicheRechercheServeurParUDP::Executer(FCourants, FDefauts, FInformation, true, FNbNumerosProches, FProduitsAcceptes, FGenresAcceptes,
                                             FicheSaisieConnexionClient_RS_Selectionner.Texte(), LServeur))
    ChoisirServeur(LServeur);
}

// ---- Entry function ----------------------------------------------------------------------------

bool TFicheSaisieConnexionClient::Executer(const IPtr<IInformationApplication>& AInformation,
                                           const TypeParametresRechercheUDPClient& ADefauts, TypeParametresRechercheUDPClient& ACourants,
                                           bool AAvecRecherche, int32_t ANbNumerosProches,
                                           const TypeEnsembleProduitsVarneth& AProduitsAcceptes,
                                           const TypeEnsembleGenresApplicationVarne& AGenresAcceptes,
                                           const std::vector<uint16_t>& APortsInterdits, std::string& AHote, uint16_t& APort,
                                           std::string& ADescription, TypeProduitVarneth& AProduit)
{
  // Created without an owner form, so LFiche alone keeps it alive; it must last beyond ShowModal
  // because the fields are read afterwards.
  TObjetPossede<TFicheSaisieConnexionClient> LFiche = CreerPossede<TFicheSaisieConnexionClient>(nullptr);
  LFiche->Initialiser(AInformation, ADefauts, ACourants, AAvecRecherche, ANbNumerosProches, AProduitsAcceptes, AGenresAcceptes,
                      APortsInterdits, AHote, APort, ADescription);
  const bool LValide = LFiche->ShowModal() == mrOk;
  // Done on cancel as well: the search settings are independent of whether a server was entered.
  // The host, port, description and product stay untouched in that case.
  ACourants = LFiche->ParametresCourants();
  if (LValide)
    LFiche->Lire(AHote, APort, ADescription, AProduit);
  return LValide;
}

// ---- The main window's entry -------------------------------------------------------------------

bool TSaisieConnexionClient::Saisir(const std::string& /*ATitre*/, const IPtr<IInformationApplication>& AInformation,
                                    TypeServeurAdministreADistance& AServeur, const std::vector<uint16_t>& APortsInterdits)
{
  // The dialog keeps its own caption: it changes a server that exists.
  TypeParametresRechercheUDPClient LCourants;
  // The dialog works on copies, so cancelling leaves AServeur as it was.
  std::string LHote = AServeur.AdresseServeur;
  uint16_t LPort = AServeur.PortServeur;
  std::string LDescription = AServeur.Description;
  TypeProduitVarneth LProduit = PVN_NONASSIGNE;
  // With the search switched off, the empty settings, the count of 0 and the empty sets are not
  // used for a search. The product is received but not passed on to AServeur.
  if (!TFicheSaisieConnexionClient::Executer(AInformation, {}, LCourants, false, 0, {}, {}, APortsInterdits, LHote, LPort, LDescription,
                                             LProduit))
    return false;
  AServeur.AdresseServeur = LHote;
  AServeur.PortServeur = LPort;
  AServeur.Description = LDescription;
  return true;
}

void InscrireSaisieConnexionClient()
{
  // Releases the old registration before the new one is built. With the assignment alone, the new
  // one would be constructed first and both would exist for a moment.
  GInscription.reset();
  GInscription = std::make_unique<TInscriptionService<ISaisieConnexionClient>>(
    IPtr<ISaisieConnexionClient>(static_cast<ISaisieConnexionClient*>(Creer<TSaisieConnexionClient>())));
}

// Can be called when nothing is registered, or twice: resetting an empty pointer does nothing.
void DesinscrireSaisieConnexionClient() { GInscription.reset(); }
