#include "AdminServeur/Fenetre/FicheParametrageRechercheUDP.h"

#include "AdminServeur/Fenetre/SaisiePort.h"
#include "CommunProduits/Fondation/DrapeauTemporaire.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/TypesBoutonsDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/AdresseIp.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/UtilitairesReseau.h"
#include "Plateforme/Systeme/Objet.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 500;
constexpr int HauteurClient = 140;
constexpr int Marge = 10;
constexpr int HauteurLigne = 28;
constexpr int ColonneEdits = 200;
constexpr int LargeurEditPort = 70;
constexpr int LargeurEditIPv4 = 130;
constexpr int LargeurEditIPv6 = 290;
constexpr int HauteurPanelBoutons = 26;
constexpr int LargeurBouton = 75;
constexpr int LargeurBoutonReinitialiser = 95;

// The IPv6 check, its block's bounds written in full in its refusal (eight groups of four digits),
// as the IPv4 ones are.
void VerifierGroupeIPv6(const TOctetsIp& AAdresse)
{
  try {
    VerifierAdresseMulticastIPv6(AAdresse);
  } catch (const Exception&) {
    TOctetsIp LPremiere(16, 0);
    LPremiere[0] = 0xff;
    const TypeBlocIp LBloc = TypeBlocIp::Create(LPremiere, 8);
    throw Exception(AdresseIp_RS_GroupeMulticastHorsPlage_SS,
                    {AdresseIPVersTexte(LBloc.Plage.Debut, CFormatIPv6Complet), AdresseIPVersTexte(LBloc.Plage.Fin, CFormatIPv6Complet)});
  }
}

std::string TexteSaisi(const TVnEdit* AEdit) { return std::string(Trim(AEdit->GetText())); }
}  // namespace

TFicheParametrageRechercheUDP::TFicheParametrageRechercheUDP(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

void TFicheParametrageRechercheUDP::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheParametrageRechercheUDP");
  SetCaption(FicheParametrageRechercheUDP_RS_Titre.Texte());
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetClientSize(D(LargeurClient), D(HauteurClient));

  FPanelBtns = CreerPanneauBoutons(this, this, D(HauteurPanelBoutons), D(Marge));
  FPanelBtns->SetName("PanelBtns");
  const auto Bouton = [&](const char* ANom, TModalResult AResultat, const std::string& ACaption, int ALargeur) {
    TVnButton* b = AjouterBoutonDialogue(this, FPanelBtns, ANom, ACaption, D(ALargeur), D(3));
    b->SetModalResult(AResultat);
    return b;
  };
  FBoutonValider = Bouton("BoutonValider", mrOk, VnBoiteDeDialogue_RS_Valider.Texte(), LargeurBouton);
  FBoutonValider->SetDefault(true);
  FBoutonAnnuler = Bouton("BoutonAnnuler", mrCancel, VnBoiteDeDialogue_RS_Annuler.Texte(), LargeurBouton);
  FBoutonAnnuler->SetCancel(true);
  FBoutonReInitialiser =
    Bouton("BoutonReInitialiser", mrNone, FicheParametrageRechercheUDP_RS_Reinitialiser.Texte(), LargeurBoutonReinitialiser);
  FBoutonReInitialiser->SetAlign(alLeft);
  FBoutonReInitialiser->OnClick = TNotifyEvent(this, &TFicheParametrageRechercheUDP::BoutonReInitialiserClick);

  int LLigne = 0;
  const auto Ligne = [&](const char* ANomLabel, const std::string& ACaption, const char* ANomEdit, int ALargeur, int ALongueurMax,
                         TVnLabel*& ALabel, TVnEdit*& AEdit) {
    const int LTop = D(Marge + 2 + LLigne++ * HauteurLigne);
    AEdit = Creer<TVnEdit>(this);
    AEdit->SetName(ANomEdit);
    AEdit->SetBounds(D(ColonneEdits), LTop, D(ALargeur), HauteurStandard(AEdit));
    AEdit->SetMaxLength(ALongueurMax);
    AEdit->SetParent(this);
    ALabel = Creer<TVnLabel>(this);
    ALabel->SetName(ANomLabel);
    ALabel->SetAutoSize(true);
    ALabel->SetCaption(ACaption);
    ALabel->SetParent(this);
    ALabel->SetLeft(D(Marge));
    ALabel->SetTop(LTop + (AEdit->GetHeight() - ALabel->GetHeight()) / 2);
  };
  // A port number or a TCP service name.
  Ligne("LabelPort", FicheParametrageRechercheUDP_RS_Port.Texte(), "EditPort", LargeurEditPort, LongueurMaxSaisiePort, FLabelPort,
        FEditPort);
  Ligne("LabelAdresseMulticastIPv4", FicheParametrageRechercheUDP_RS_AdresseMulticastIPv4.Texte(), "EditAdresseMulticastIPv4",
        LargeurEditIPv4, LongueurMaxGroupeIPv4, FLabelAdresseMulticastIPv4, FEditAdresseMulticastIPv4);
  Ligne("LabelAdresseMulticastIPv6", FicheParametrageRechercheUDP_RS_AdresseMulticastIPv6.Texte(), "EditAdresseMulticastIPv6",
        LargeurEditIPv6, LongueurMaxGroupeIPv6, FLabelAdresseMulticastIPv6, FEditAdresseMulticastIPv6);
  FEditPort->OnExit = TNotifyEvent(this, &TFicheParametrageRechercheUDP::EditPortExit);
  FEditAdresseMulticastIPv4->OnExit = TNotifyEvent(this, &TFicheParametrageRechercheUDP::EditAdresseExit);
  FEditAdresseMulticastIPv6->OnExit = TNotifyEvent(this, &TFicheParametrageRechercheUDP::EditAdresseExit);
  FEditPort->SetTabOrder(0);
  FEditAdresseMulticastIPv4->SetTabOrder(1);
  FEditAdresseMulticastIPv6->SetTabOrder(2);
  FPanelBtns->SetTabOrder(3);
  SetActiveControl(FEditPort);
}

void TFicheParametrageRechercheUDP::DoShow()
{
  OrdonnerControlesAlignes({FBoutonValider, FBoutonAnnuler});
  TVnSkinForm::DoShow();
}

// ---- Values --------------------------------------------------------------------------------------

void TFicheParametrageRechercheUDP::Initialiser(const TypeParametresRechercheUDPClient& ACourants,
                                                const TypeParametresRechercheUDPClient& ADefauts)
{
  FDefauts = ADefauts;
  FEditPort->SetText(PortVersTexte(ACourants.Port));
  FEditAdresseMulticastIPv4->SetText(AdresseIPVersTexte(ACourants.AdresseMulticastIPv4));
  FEditAdresseMulticastIPv6->SetText(AdresseIPVersTexte(ACourants.AdresseMulticastIPv6));
}

TypeParametresRechercheUDPClient TFicheParametrageRechercheUDP::LireParametres() const
{
  TypeParametresRechercheUDPClient LParametres;
  LParametres.Port = TexteVersPort(TexteSaisi(FEditPort));
  LParametres.AdresseMulticastIPv4 = TexteVersAdresseIP(TexteSaisi(FEditAdresseMulticastIPv4));
  LParametres.AdresseMulticastIPv6 = TexteVersAdresseIP(TexteSaisi(FEditAdresseMulticastIPv6));
  return LParametres;
}

void TFicheParametrageRechercheUDP::Reinitialiser()
{
  FEditPort->SetText(PortVersTexte(FDefauts.Port));
  FEditAdresseMulticastIPv4->SetText(AdresseIPVersTexte(FDefauts.AdresseMulticastIPv4));
  FEditAdresseMulticastIPv6->SetText(AdresseIPVersTexte(FDefauts.AdresseMulticastIPv6));
  if (TCustomForm* LFiche = ParentForm())
    LFiche->FocusControl(FEditPort);
}

void TFicheParametrageRechercheUDP::BoutonReInitialiserClick(TObject*) { Reinitialiser(); }

// ---- Checks of the fields ------------------------------------------------------------------------

bool TFicheParametrageRechercheUDP::FocusVers(const TWinControl* AControl) const { return GetActiveControl() == AControl; }

bool TFicheParametrageRechercheUDP::VerifierPort()
{
  // Giving the focus back makes the control that was about to take it leave: its own check
  // waits until the user really leaves it.
  if (FVerificationEnCours)
    return true;
  TDrapeauTemporaire LVerification(FVerificationEnCours);
  const std::string LTexte = TexteSaisi(FEditPort);
  uint16_t LPort = 0;
  std::string LMessage;
  // The UDP port of the servers: a reserved port is taken without a word.
  if (VerifierTextePort(LTexte, true, {}, LPort, LMessage))
    return true;
  (void)AfficherInformation(LMessage, "");
  FocusControl(FEditPort);
  return false;
}

bool TFicheParametrageRechercheUDP::VerifierAdresse(TVnEdit* AEdit)
{
  if (FVerificationEnCours)
    return true;
  TDrapeauTemporaire LVerification(FVerificationEnCours);
  try {
    const TOctetsIp LAdresse = TexteVersAdresseIP(TexteSaisi(AEdit));
    // An address of the other family, or none, lies outside the edit's block.
    if (AEdit == FEditAdresseMulticastIPv4)
      VerifierAdresseMulticastIPv4(LAdresse);
    else
      VerifierGroupeIPv6(LAdresse);
    return true;
  } catch (const Exception& E) {
    (void)AfficherInformation(E.Message, "");
    FocusControl(AEdit);
    return false;
  }
}

void TFicheParametrageRechercheUDP::EditPortExit(TObject*)
{
  if (FocusVers(FBoutonAnnuler) || TexteSaisi(FEditPort).empty())
    return;
  (void)VerifierPort();
}

void TFicheParametrageRechercheUDP::EditAdresseExit(TObject* ASender)
{
  if (FocusVers(FBoutonAnnuler) || FocusVers(FBoutonReInitialiser))
    return;
  if (auto* LEdit = dynamic_cast<TVnEdit*>(ASender))
    (void)VerifierAdresse(LEdit);
}

bool TFicheParametrageRechercheUDP::CloseQuery()
{
  if (!TVnSkinForm::CloseQuery())
    return false;
  if (GetModalResult() != mrOk)
    return true;
  // Enter validates without leaving the field typed in: every field is checked again here, so
  // that the dialog never answers with settings that do not read.
  if (!VerifierPort() || !VerifierAdresse(FEditAdresseMulticastIPv4) || !VerifierAdresse(FEditAdresseMulticastIPv6))
    return false;
  try {
    (void)LireParametres();
  } catch (const Exception& E) {
    (void)AfficherInformation(E.Message, "");
    return false;
  }
  return true;
}

bool TFicheParametrageRechercheUDP::Executer(TypeParametresRechercheUDPClient& ACourants, const TypeParametresRechercheUDPClient& ADefauts)
{
  TObjetPossede<TFicheParametrageRechercheUDP> LFiche = CreerPossede<TFicheParametrageRechercheUDP>(nullptr);
  LFiche->Initialiser(ACourants, ADefauts);
  if (LFiche->ShowModal() != mrOk)
    return false;
  ACourants = LFiche->LireParametres();
  return true;
}
