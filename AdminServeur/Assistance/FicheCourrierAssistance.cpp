/*
 * Builds and runs the form of a support request, and wraps it and the consent form as two modal
 * steps. Initialiser ties the form to a request owned by the caller, DoShow copies that request
 * into the controls, and the exit, change and click handlers write the user's edits back one by
 * one. CloseQuery then checks the request itself, not the controls, so a value counts only once a
 * handler has stored it. The files the user adds live in one attachment object of the request; the
 * read-only edit that lists them is rebuilt from it after a change. Initialiser must run before
 * the form is shown, since the handlers do nothing without a request.
 */
#include "AdminServeur/Assistance/FicheCourrierAssistance.h"

#include <algorithm>

#include "AdminServeur/Assistance/FicheChangementAdresseContact.h"
#include "AdminServeur/Assistance/FicheCourrierAssistance_Etape2.h"
#include "AdminServeur/Assistance/FicheCourrierParamAvances.h"
#include "AdminServeur/Assistance/LibellesFichesAssistance.h"
#include "AdminServeur/Assistance/VerificationCourrierAssistance.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Affichage/Saisies/Champs/UtilitaireAdresseEmail.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Sizes before scaling; they go through AdapterAuDPI at the form's current PPI when the controls
// are laid out.
constexpr int LargeurClient = 620;
constexpr int HauteurDescription = 200;
constexpr int Marge = 8;
constexpr int HauteurLigne = 28;
constexpr int LargeurLabels = 230;
constexpr int HauteurBande = 40;
constexpr int LargeurBouton = 100;
// How many boxes ConstruireDetail creates. Initialiser fills at most that many and hides those
// left over.
constexpr int NombreCasesPiecesJointes = 2;

using LibellesFichesAssistance::CreerLabel;
using LibellesFichesAssistance::CreerLabelGras;
using LibellesFichesAssistance::CreerLabelRouge;

TVnLabel* CreerAsterisque(TComponent* AOwner, TWinControl* AParent, const char* ANom, int ALeft, int ATop)
{
  return CreerLabelRouge(AOwner, AParent, ANom, "*", ALeft, ATop);
}

// The length of a text as the edits count it, in code points.
size_t PointsCode(const std::string& ATexte)
{
  // In UTF-8 a continuation byte has the form 10xxxxxx, so counting the other bytes counts the
  // characters. "été.txt" takes 9 bytes but gives 7. A byte count would shift the positions that
  // RetirerFichiersSelectionnes compares with the edit's selection.
  size_t n = 0;
  for (const char c : ATexte)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
      ++n;
  return n;
}

// The user files' edit: a double-click selects all of it.
class TEditPiecesJointes : public TVnEdit
{
  VN_CLASSE(TEditPiecesJointes, TVnEdit)
public:
  using TVnEdit::TVnEdit;
  void DblClick() override
  {
    // The base class goes first so that its own double-click selection does not replace the full
    // one. With the whole text selected, one Delete takes back the files listed.
    TVnEdit::DblClick();
    SelectAll();
  }
};

// Splits a text at its line feeds and drops one carriage return at the end of a line: "a\r\nb"
// gives "a" and "b". Empty lines are kept, the last one included.
std::vector<std::string> Lignes(const std::string& ATexte)
{
  std::vector<std::string> LLignes;
  size_t LDebut = 0;
  // The bound is <= so that a text ending in a line feed still yields its last, empty line: for
  // "a\n" the second turn starts at 2, the size, and adds "". The next start is 3, which ends the
  // loop.
  while (LDebut <= ATexte.size()) {
    size_t LFin = ATexte.find('\n', LDebut);
    if (LFin == std::string::npos)
      LFin = ATexte.size();
    std::string LLigne = ATexte.substr(LDebut, LFin - LDebut);
    if (!LLigne.empty() && LLigne.back() == '\r')
      LLigne.pop_back();
    LLignes.push_back(LLigne);
    LDebut = LFin + 1;
  }
  // An empty text would come out as one empty line; the request gets no line at all instead.
  if (LLignes.size() == 1 && LLignes[0].empty())
    LLignes.clear();
  return LLignes;
}

// The reverse of Lignes: line feeds go between the lines, none after the last. An empty list gives
// an empty text.
std::string Texte(const std::vector<std::string>& ALignes)
{
  std::string LTexte;
  for (size_t i = 0; i < ALignes.size(); ++i)
    LTexte += (i ? "\n" : "") + ALignes[i];
  return LTexte;
}
}  // namespace

// No control exists yet after this constructor; ConstruireFiche creates them.
TFicheEnvoiCourrierAssistance::TFicheEnvoiCourrierAssistance(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

// Adds one row made of a bold label, its edit and, on request, a red asterisk at the right. ATop
// is already in scaled pixels and must not be scaled again, unlike the constants used here.
TVnEdit* TFicheEnvoiCourrierAssistance::AjouterLigne(TWinControl* AParent, const char* ANomLabel, const std::string& ACaption,
                                                     const char* ANomEdit, int ATop, bool AAsterisque)
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  TVnLabel* l = CreerLabelGras(this, AParent, ANomLabel, ACaption, D(Marge), ATop + D(5));
  auto* e = Creer<TVnEdit>(this);
  e->SetName(ANomEdit);
  e->SetBounds(D(LargeurLabels), ATop, D(LargeurClient - LargeurLabels - Marge * 4), D(HauteurLigne - 4));
  e->SetParent(AParent);
  // The edits share one exit handler, which recognises them by their address.
  e->OnExit = TNotifyEvent(this, &TFicheEnvoiCourrierAssistance::ChampQuitte);
  // AlignerSaisies later moves the edits found in this list; an edit left out would keep its
  // default left edge.
  FLignes.emplace_back(l, e);
  if (AAsterisque)
    (void)CreerAsterisque(this, AParent, (std::string(ANomLabel) + "Asterisque").c_str(), D(LargeurClient - Marge * 3), ATop + D(3));
  return e;
}

// ConstruireDetail comes last because it reads the height of the sender's panel to set the form's
// client size.
void TFicheEnvoiCourrierAssistance::ConstruireFiche()
{
  SetName("FicheEnvoiCourrierAssistance");
  SetPosition(poMainFormCenter);
  SetCaption(FicheCourrierAssistance_RS_TitreFenetre.Texte());
  ConstruireBas();
  ConstruireExpediteur();
  ConstruireDetail();
}

void TFicheEnvoiCourrierAssistance::ConstruireExpediteur()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FPanelExpediteur = CreerPanneauNu(this, this, "PanelExpediteur", alTop);
  TVnSkinPanel* LExpediteur = FPanelExpediteur;
  FLabelReference = CreerLabelGras(this, LExpediteur, "LabelReference", "", D(Marge), D(Marge));
  // y is the running top of the next row, in scaled pixels. A row inserted here must move it on,
  // since its final value becomes the panel's height.
  int y = D(Marge) + D(HauteurLigne);
  FEditNom = AjouterLigne(LExpediteur, "LabelNom", FicheCourrierAssistance_RS_VotreNom.Texte(), "EditNom", y, true);
  y += D(HauteurLigne);
  FEditEmail = AjouterLigne(LExpediteur, "LabelEmail", FicheCourrierAssistance_RS_VotreEmail.Texte(), "EditEmail", y, true);
  y += D(HauteurLigne);
  FEditEtablissement =
    AjouterLigne(LExpediteur, "LabelEtablissement", FicheCourrierAssistance_RS_VotreEtablissement.Texte(), "EditEtablissement", y, false);
  y += D(HauteurLigne);
  FTelephones = Creer<TVnTelephonesEdit>(this);
  FTelephones->SetName("PanelTelephone");
  FTelephones->SetGenreTelephones(TypeGenresTelephones{TGTFixe, TGTMobile});
  FTelephones->SetGestionSMS(false);
  FTelephones->SetLeft(D(Marge));
  FTelephones->SetTop(y);
  FTelephones->SetParent(LExpediteur);
  // The phone control does not go through ChampQuitte: number and dialling code arrive by these
  // two events, with the kind of phone as an argument.
  FTelephones->NumeroDuGenreChanged = TProcedureNumeroDuGenreChanged(this, &TFicheEnvoiCourrierAssistance::TelephoneChange);
  FTelephones->IndicatifDuGenreChanged = TProcedureIndicatifDuGenreChanged(this, &TFicheEnvoiCourrierAssistance::IndicatifChange);
  FTelephones->AppliquerMiseEnPage();
  (void)CreerAsterisque(this, LExpediteur, "LabelAsterisqueTel", D(LargeurClient - Marge * 3), y + D(3));
  // The next row starts from the height the control has once AppliquerMiseEnPage has laid it out,
  // not from a fixed row height.
  y += FTelephones->GetHeight() + D(Marge);
  FEditNumTicket = AjouterLigne(LExpediteur, "LabelNumTicket", FicheCourrierAssistance_RS_NumTicket.Texte(), "EditNumTicket", y, false);
  y += D(HauteurLigne);
  // The recipient shows only to the developers; a double-click with Shift and Ctrl changes it.
  TVnSkinPanel* LDestinataire = CreerPanneauNu(this, LExpediteur, "PanelAdresseDestinataire", alNone);
  LDestinataire->SetBounds(0, y, D(LargeurClient), D(HauteurLigne));
  FLabelAdresseDestinataire = CreerLabelGras(this, LDestinataire, "LabelAdresseDestinataire", "", D(Marge), D(5));
  FLabelAdresseDestinataire->OnDblClick = TNotifyEvent(this, &TFicheEnvoiCourrierAssistance::LabelAdresseDestinataireDblClick);
  FEditAdresseDestinataire = Creer<TVnEdit>(this);
  FEditAdresseDestinataire->SetName("EditAdresseDestinataire");
  FEditAdresseDestinataire->SetVisible(false);
  FEditAdresseDestinataire->SetParent(LDestinataire);
  // Outside debug mode the panel is hidden and y stays put, so the subject row takes its place and
  // leaves no gap.
  LDestinataire->SetVisible(GOptionsCommunProduits.debug);
  if (GOptionsCommunProduits.debug)
    y += D(HauteurLigne);
  FEditObjet = AjouterLigne(LExpediteur, "LabelObjet", FicheCourrierAssistance_RS_Objet.Texte(), "EditObjet", y, false);
  y += D(HauteurLigne);
  LExpediteur->SetHeight(y);
}

void TFicheEnvoiCourrierAssistance::ConstruireDetail()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FPanelPiecesJointes = CreerPanneauNu(this, this, "PanelPiecesJointes", alTop);
  for (int i = 0; i < NombreCasesPiecesJointes; ++i) {
    auto* c = Creer<TVnCheckBox>(this);
    c->SetName("CBPieceJointe" + std::to_string(i));
    // A provisional tag. Initialiser replaces it with the index of the attachment in the request,
    // which can differ from the number of the box.
    c->SetTag(i);
    c->SetBounds(D(Marge), D(Marge) / 2 + i * D(HauteurLigne), D(LargeurClient - Marge * 2), D(HauteurLigne - 4));
    c->SetParent(FPanelPiecesJointes);
    FCasesPiecesJointes.push_back(c);
  }
  FPanelFichiers = CreerPanneauNu(this, FPanelPiecesJointes, "PanelPiecesJointesutilisateur", alBottom);
  FPanelFichiers->SetHeight(D(HauteurLigne));
  (void)CreerLabelGras(this, FPanelFichiers, "LabelJoindre", FicheCourrierAssistance_RS_Joindre.Texte(), D(Marge), D(5));
  auto* b = Creer<TVnButton>(this);
  b->SetName("BtnPieceJointe");
  b->SetCaption("...");
  b->SetBounds(D(80), 0, D(30), D(HauteurLigne - 4));
  b->SetParent(FPanelFichiers);
  b->OnClick = TNotifyEvent(this, &TFicheEnvoiCourrierAssistance::BtnPieceJointeClick);
  FEditPiecesJointes = Creer<TEditPiecesJointes>(this);
  FEditPiecesJointes->SetName("VnEditPiecesJointes");
  FEditPiecesJointes->OnKeyDown = TKeyEvent(this, &TFicheEnvoiCourrierAssistance::EditPiecesJointesKeyDown);
  // The text is only a view of the attached files, so typing in it is refused; Delete and
  // Backspace are turned into file removals by the key handler.
  FEditPiecesJointes->SetReadOnly(true);
  FEditPiecesJointes->SetBounds(D(120), 0, D(LargeurClient - 120 - Marge * 2), D(HauteurLigne - 4));
  FEditPiecesJointes->SetParent(FPanelFichiers);
  // Room for both boxes and the files' line, 8 + 2 * 28 + 28 = 92 before scaling.
  // AjusterPanneauPiecesJointes cuts it down to what the request uses.
  FPanelPiecesJointes->SetHeight(D(Marge) + NombreCasesPiecesJointes * D(HauteurLigne) + D(HauteurLigne));

  FPanelFonction = CreerPanneauNu(this, this, "PanelFonctionDemande", alTop);
  FPanelFonction->SetHeight(D(HauteurLigne + Marge));
  TVnLabel* LFonction =
    CreerLabelGras(this, FPanelFonction, "LabelFonctionDemande", FicheCourrierAssistance_RS_FonctionConcernee.Texte(), D(Marge), D(7));
  FComboFonction = Creer<TVnComboBox>(this);
  FComboFonction->SetName("ComboFonction");
  FComboFonction->SetBounds(D(LargeurLabels), D(2), D(LargeurClient - LargeurLabels - Marge * 4), D(HauteurLigne - 4));
  FComboFonction->SetParent(FPanelFonction);
  FComboFonction->OnChange = TNotifyEvent(this, &TFicheEnvoiCourrierAssistance::ComboFonctionChange);
  // The combo joins the edits' list so that AlignerSaisies gives it the same left edge.
  FLignes.emplace_back(LFonction, FComboFonction);
  (void)CreerAsterisque(this, FPanelFonction, "LabelAsterisqueFonction", D(LargeurClient - Marge * 3), D(5));

  TVnSkinPanel* LDescription = CreerPanneauNu(this, this, "PanelDescription", alClient);
  // The asterisk that follows is placed from this label's measured width, so it stays beside the
  // caption whatever its text.
  TVnLabel* l =
    CreerLabelGras(this, LDescription, "LabelDescription", FicheCourrierAssistance_RS_Description.Texte() + " ", D(Marge), D(Marge) / 2);
  (void)CreerAsterisque(this, LDescription, "LabelAsterisqueDescription", D(Marge) + l->GetWidth(), D(Marge) / 2);
  TVnLabel* LCourtoisie = CreerLabel(this, LDescription, "LabelCourtoisie", FicheCourrierAssistance_RS_Courtoisie.Texte(), D(Marge), 0);
  LCourtoisie->SetAlignWithMargins(true);
  LCourtoisie->Margins().Definir(D(Marge), 0, D(Marge), D(2));
  LCourtoisie->SetAlign(alBottom);
  FMemoDescription = Creer<TVnSpellRichEdit>(this);
  FMemoDescription->SetName("MemoDescription");
  FMemoDescription->SetShowCharCount(false);
  FMemoDescription->SetPlaceholder(FicheCourrierAssistance_RS_Placeholder.Texte());
  FMemoDescription->SetBounds(D(Marge), D(Marge) / 2 + D(HauteurLigne - 6), D(LargeurClient - Marge * 2),
                              D(HauteurDescription - HauteurLigne));
  FMemoDescription->SetParent(LDescription);
  FMemoDescription->OnExit = TNotifyEvent(this, &TFicheEnvoiCourrierAssistance::ChampQuitte);

  (void)OrdonnerControlesAlignes({FPanelExpediteur, FPanelPiecesJointes, FPanelFonction});
  // The description panel fills what the other panels leave, so its share, 200 + 28 before
  // scaling, has to be counted in the total here.
  const int LHauteur = D(HauteurBande) + D(HauteurDescription + HauteurLigne) + FPanelExpediteur->GetHeight() +
    FPanelPiecesJointes->GetHeight() + FPanelFonction->GetHeight();
  SetClientSize(D(LargeurClient), LHauteur);
}

void TFicheEnvoiCourrierAssistance::ConstruireBas()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  TVnSkinPanel* LBas = CreerPanneauBoutons(this, this, D(HauteurBande), D(Marge));
  LBas->SetName("PanelBas");
  // The first one added is the rightmost.
  TVnButton* LAnnuler =
    AjouterBoutonDialogue(this, LBas, "BtnAnnuler", FicheCourrierAssistance_RS_Annuler.Texte(), D(LargeurBouton), D(Marge));
  // Closing with mrCancel skips the checks of CloseQuery, so an incomplete request never holds
  // back a user who gives up.
  LAnnuler->SetModalResult(mrCancel);
  LAnnuler->SetCancel(true);
  FBtnValider = AjouterBoutonDialogue(this, LBas, "BtnValider", FicheCourrierAssistance_RS_Envoyer.Texte(), D(LargeurBouton), D(Marge));
  // The button needs no click handler: mrOk asks the modal form to close, and CloseQuery then
  // checks the request and may refuse.
  FBtnValider->SetModalResult(mrOk);
  FBtnParametresAvances = AjouterBoutonDialogue(this, LBas, "BtnParametresAvances", "...", D(36), D(Marge));
  FBtnParametresAvances->OnClick = TNotifyEvent(this, &TFicheEnvoiCourrierAssistance::BtnParametresAvancesClick);
  (void)CreerLabelRouge(this, LBas, "LabelObligatoire", FicheCourrierAssistance_RS_Obligatoire.Texte(), D(Marge), D(12));
}

// Ties the form to the request and shapes it accordingly: button caption, visible panels, topics
// and boxes. ACourrier must not be null and must outlive the form's use of it. The text fields are
// filled later, by DoShow.
void TFicheEnvoiCourrierAssistance::Initialiser(TCourrierAssistance* ACourrier, bool AEtapeSuivante)
{
  FCourrier = ACourrier;
  FBtnValider->SetCaption((AEtapeSuivante ? FicheCourrierAssistance_RS_Suivant : FicheCourrierAssistance_RS_Envoyer).Texte());
  FBtnParametresAvances->SetVisible(FCourrier->StrategieMethodeEnvoi() == SME_PermettreChoix);

  const bool LAvecPieces = !FCourrier->PiecesJointes().empty();
  // The form grows or shrinks by the panel's height along with it, so the description keeps its
  // size. The test avoids counting that height twice when the visibility does not change.
  if (FPanelPiecesJointes->GetVisible() != LAvecPieces) {
    const int LDelta = FPanelPiecesJointes->GetHeight();
    FPanelPiecesJointes->SetVisible(LAvecPieces);
    SetClientSize(ClientWidth(), ClientHeight() + (LAvecPieces ? LDelta : -LDelta));
  }

  const TypeFonctionsDemandesWDI& LFonctions = FCourrier->FonctionsDemandes();
  // The client size is not changed here: when there is no topic to choose, the description panel
  // takes the freed height.
  FPanelFonction->SetVisible(!LFonctions.empty());
  std::vector<std::string> LTextes;
  // Runs parallel to the combo's items: the code at index i belongs to the text at index i.
  // Sorting or filtering one without the other would send the wrong topic.
  FCodesFonctions.clear();
  for (const TypeFonctionDemandeWDI& F : LFonctions) {
    LTextes.push_back(F.Libelle);
    FCodesFonctions.push_back(F.CodeWDI);
  }
  FComboFonction->SetItems(LTextes);
  // Nothing is preselected; the topic's code is written to the request only when the user makes a
  // choice.
  FComboFonction->SetItemIndex(-1);

  size_t LCase = 0;
  FFichiersLibres = nullptr;
  TypePiecesJointesCourrierAssistance& LPieces = FCourrier->PiecesJointes();
  // i counts the attachments and LCase the boxes used. With the user's files first and two boxed
  // attachments after them, box 0 gets tag 1 and box 1 gets tag 2.
  for (size_t i = 0; i < LPieces.size(); ++i) {
    const IPtr<IPieceJointeCourrierAssistance>& P = LPieces[i];
    if (P->AvecCaseACocher()) {
      // A third one has no box.
      if (LCase >= FCasesPiecesJointes.size())
        continue;
      TVnCheckBox* c = FCasesPiecesJointes[LCase++];
      // The handler is detached while the box is filled, because setting its checked state can
      // raise a click, which would write to the request through the old tag or a half-set box.
      c->OnClick = {};
      c->SetTag(static_cast<intptr_t>(i));
      c->SetCaption(P->GetLibelle());
      c->SetEnabled(P->EstDisponible());
      c->SetChecked(P->GetJointe());
      c->OnClick = TNotifyEvent(this, &TFicheEnvoiCourrierAssistance::CasePieceJointeClick);
    } else if (!FFichiersLibres) {
      (void)Supports(P.get(), FFichiersLibres);
    }
  }
  // The visibility must be set before AjusterPanneauPiecesJointes runs, since that method reads it
  // to count the files' line.
  FPanelFichiers->SetVisible(static_cast<bool>(FFichiersLibres));
  // Hidden boxes are also left out when CloseQuery copies the ticks into the request.
  for (size_t i = LCase; i < FCasesPiecesJointes.size(); ++i)
    FCasesPiecesJointes[i]->SetVisible(false);
  AjusterPanneauPiecesJointes(LCase);
}

void TFicheEnvoiCourrierAssistance::AjusterPanneauPiecesJointes(size_t ACasesUtilisees)
{
  // As high as the boxes used and the user files' line; the form follows when the panel shows.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  const int LHauteur =
    D(Marge) + static_cast<int>(ACasesUtilisees) * D(HauteurLigne) + (FPanelFichiers->GetVisible() ? D(HauteurLigne) : 0);
  // With one box and the files' line, the height goes from 92 to 8 + 28 + 28 = 64 before scaling,
  // a delta of -28.
  const int LDelta = LHauteur - FPanelPiecesJointes->GetHeight();
  FPanelPiecesJointes->SetHeight(LHauteur);
  // A hidden panel takes no room in the form: Initialiser has already removed its height, so the
  // delta must not be applied as well.
  if (FPanelPiecesJointes->GetVisible())
    SetClientSize(ClientWidth(), ClientHeight() + LDelta);
}

// Two passes are needed: the widest label must be known before the first edit moves.
void TFicheEnvoiCourrierAssistance::AlignerSaisies()
{
  // The edits start after the widest of their labels; their right edge stays.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  int LLargeur = 0;
  for (const auto& [LLabel, LSaisie] : FLignes)
    LLargeur = std::max(LLargeur, LLabel->GetWidth());
  const int LGauche = D(Marge) + LLargeur + D(Marge);
  for (const auto& [LLabel, LSaisie] : FLignes) {
    // The right edge is taken before the move. Unscaled, an edit at 230 with width 358 ends at
    // 588; if the widest label is 150, it starts at 8 + 150 + 8 = 166 and becomes 422 wide. Very
    // long labels leave it at least 40, and only then does the right edge move.
    const int LDroite = LSaisie->GetLeft() + LSaisie->GetWidth();
    LSaisie->SetBounds(LGauche, LSaisie->GetTop(), std::max(D(40), LDroite - LGauche), LSaisie->GetHeight());
  }
}

// Copies the request into the controls just before the form appears. The two captions with an
// argument are formatted here, so they show the account and recipient as they stand at that
// moment.
void TFicheEnvoiCourrierAssistance::DoShow()
{
  if (FCourrier) {
    FLabelReference->SetCaption(Format(FicheCourrierAssistance_RS_NumeroCompte.Texte(), {FCourrier->NumeroClient()}));
    FLabelAdresseDestinataire->SetCaption(Format(FicheCourrierAssistance_RS_Destinataire.Texte(), {FCourrier->EmailContact()}));
    AlignerSaisies();
    FEditNom->SetText(FCourrier->NomExpediteur());
    FEditEtablissement->SetText(FCourrier->NomEtablissement());
    TUtilitaireAdresseEmail::EditerDesAdresses(FCourrier->AdresseExpediteur(), FEditEmail);
    FEditNumTicket->SetText(FCourrier->NumTicket());
    FEditObjet->SetText(FCourrier->ObjetDemande());
    FTelephones->SetNumeroDuGenre(TGTFixe, FCourrier->Telephone().GetNumero());
    FTelephones->SetIndicatifDuGenre(TGTFixe, FCourrier->Telephone().GetIndicatif());
    FTelephones->SetNumeroDuGenre(TGTMobile, FCourrier->Portable().GetNumero());
    FTelephones->SetIndicatifDuGenre(TGTMobile, FCourrier->Portable().GetIndicatif());
    FMemoDescription->SetTexte(Texte(FCourrier->Description()));
    ActualiserPiecesJointes();
  }
  TVnSkinForm::DoShow();
}

// Stores the field just left. A sender that is not one of these fields is ignored, which
// CloseQuery relies on when it passes whatever control is active, a button for instance.
void TFicheEnvoiCourrierAssistance::ChampQuitte(TObject* ASender)
{
  if (!FCourrier)
    return;
  if (ASender == FEditNom)
    FCourrier->SetNomExpediteur(FEditNom->GetText());
  else if (ASender == FEditEmail) {
    // The edit is rewritten first and read again after, so the request receives the addresses as
    // the edit now shows them, not as typed.
    TUtilitaireAdresseEmail::EditerDesAdresses(FEditEmail->GetText(), FEditEmail);
    FCourrier->SetAdresseExpediteur(FEditEmail->GetText());
  } else if (ASender == FEditEtablissement)
    FCourrier->SetNomEtablissement(FEditEtablissement->GetText());
  else if (ASender == FEditNumTicket)
    FCourrier->SetNumTicket(FEditNumTicket->GetText());
  else if (ASender == FEditObjet)
    FCourrier->SetObjetDemande(FEditObjet->GetText());
  else if (ASender == FMemoDescription)
    FCourrier->SetDescription(Lignes(FMemoDescription->GetTexte()));
}

void TFicheEnvoiCourrierAssistance::TelephoneChange(TypeGenreTelephone AGenre, const std::string& AValeur)
{
  if (!FCourrier)
    return;
  // Carries the number alone, with an empty dialling code; the code travels separately through
  // IndicatifChange and its own setters.
  const TypeTelephone LTelephone = TypeTelephone::Create("", AValeur);
  if (AGenre == TGTFixe)
    FCourrier->SetTelephone(LTelephone);
  else if (AGenre == TGTMobile)
    FCourrier->SetPortable(LTelephone);
}

void TFicheEnvoiCourrierAssistance::IndicatifChange(TypeGenreTelephone AGenre, const std::string& AValeur)
{
  if (!FCourrier)
    return;
  // The mirror case: the dialling code alone, with an empty number.
  const TypeTelephone LTelephone = TypeTelephone::Create(AValeur, "");
  if (AGenre == TGTFixe)
    FCourrier->SetTelephoneInd(LTelephone);
  else if (AGenre == TGTMobile)
    FCourrier->SetPortableInd(LTelephone);
}

void TFicheEnvoiCourrierAssistance::ComboFonctionChange(TObject*)
{
  // The index is -1 when nothing is selected; the request then keeps the code it had.
  const int i = FComboFonction->GetItemIndex();
  if (FCourrier && i >= 0 && static_cast<size_t>(i) < FCodesFonctions.size())
    FCourrier->SetCodeFonctionDemande(FCodesFonctions[static_cast<size_t>(i)]);
}

void TFicheEnvoiCourrierAssistance::CasePieceJointeClick(TObject* ASender)
{
  auto* c = dynamic_cast<TVnCheckBox*>(ASender);
  if (!FCourrier || !c)
    return;
  // The tag is an index into the request's attachments, set by Initialiser. The bound check covers
  // a list that has become shorter since.
  const size_t i = static_cast<size_t>(c->GetTag());
  if (i < FCourrier->PiecesJointes().size())
    FCourrier->PiecesJointes()[i]->SetJointe(c->GetChecked());
}

// Shared by the file picker and the drop on the form. It does nothing when the request has no
// attachment for the user's files, and makes no size check of its own.
void TFicheEnvoiCourrierAssistance::AjouterFichiers(const std::vector<std::string>& AFichiers)
{
  if (!FFichiersLibres)
    return;
  for (const std::string& f : AFichiers)
    FFichiersLibres->Ajouter(f);
  ActualiserPiecesJointes();
}

std::string TFicheEnvoiCourrierAssistance::TextePiecesJointes() const { return FEditPiecesJointes->GetText(); }

// Lists the attached files as "a.txt; b.pdf;", a name and a semicolon each, with a blank between
// two. RetirerFichiersSelectionnes computes positions from this exact layout, so both must change
// together.
void TFicheEnvoiCourrierAssistance::ActualiserPiecesJointes()
{
  std::string LTexte;
  if (FFichiersLibres)
    for (const IPtr<IPieceJointeCourrierAssistance>& P : FFichiersLibres->PiecesJointes())
      if (P->GetJointe())
        LTexte += (LTexte.empty() ? "" : " ") + P->GetLibelle() + ";";
  const bool LVide = LTexte.empty();
  FEditPiecesJointes->SetText(LVide ? FicheCourrierAssistance_RS_GlisserFichiers.Texte() : LTexte);
  FEditPiecesJointes->SetAlignment(LVide ? taCenter : taLeftJustify);
  FEditPiecesJointes->SetHint(LVide ? "" : LTexte);
  // When no file is attached the edit shows a prompt, centred, and is disabled so that it can't be
  // edited as if it were a list.
  FEditPiecesJointes->SetEnabled(!LVide);
}

void TFicheEnvoiCourrierAssistance::EditPiecesJointesKeyDown(TObject*, WPARAM& AKey, TShiftState)
{
  if (AKey != VK_DELETE && AKey != VK_BACK)
    return;
  // With the caret at the very start and nothing selected, no file is removed; without this test
  // the first one would be, as position 0 falls within its span.
  if (FEditPiecesJointes->GetSelStart() > 0 || FEditPiecesJointes->GetSelLength() > 0)
    RetirerFichiersSelectionnes();
  // A zero key stops the edit from handling Delete or Backspace itself. Other keys have already
  // returned untouched.
  AKey = 0;
}

void TFicheEnvoiCourrierAssistance::RetirerFichiersSelectionnes()
{
  if (!FFichiersLibres)
    return;
  // Both positions count characters, like PointsCode; without a selection they are equal and mark
  // the caret.
  const size_t LDebut = static_cast<size_t>(FEditPiecesJointes->GetSelStart());
  const size_t LFin = LDebut + static_cast<size_t>(FEditPiecesJointes->GetSelLength());
  // The n-th file shown spans its separating blank, its name and its ";".
  std::vector<std::string> LARetirer;
  size_t b = 0;
  for (const IPtr<IPieceJointeCourrierAssistance>& P : FFichiersLibres->PiecesJointes()) {
    if (!P->GetJointe())
      continue;
    // For "a.txt; b.pdf;" the first file spans 0 to 0 + 5 + 1 = 6 and the second 6 to 6 + 1 + 5 +
    // 1 = 13. A caret at 3 takes a.txt, a caret at 6 takes b.pdf, and a selection from 2 to 8
    // takes both.
    const size_t e = b + (b > 0 ? 1 : 0) + PointsCode(P->GetLibelle()) + 1;
    if (LDebut < e && LFin >= b)
      LARetirer.push_back(P->GetNomFichier());
    b = e;
  }
  if (LARetirer.empty())
    return;
  // Removal waits until the loop above is over, so the list is not changed while it is being
  // walked. Files are removed by file name, not by the label shown.
  for (const std::string& f : LARetirer)
    FFichiersLibres->Retirer(f);
  ActualiserPiecesJointes();
}

void TFicheEnvoiCourrierAssistance::LabelAdresseDestinataireDblClick(TObject*)
{
  // The double-click event carries no key state, so it is read here.
  const TShiftState LTouches = EtatTouches();
  if (!FCourrier || !LTouches.Contient(ssShift) || !LTouches.Contient(ssCtrl))
    return;
  auto* f = Creer<TFicheChangementAdresseContact>(this);
  try {
    f->SetAdresse(FCourrier->EmailContact());
    if (f->ShowModal() == mrOk) {
      // The request changes only on OK, and the caption is then rebuilt from the request rather
      // than from the dialog.
      FCourrier->SetEmailContact(f->Adresse());
      FLabelAdresseDestinataire->SetCaption(Format(FicheCourrierAssistance_RS_Destinataire.Texte(), {FCourrier->EmailContact()}));
    }
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
}

void TFicheEnvoiCourrierAssistance::BtnPieceJointeClick(TObject*)
{
  if (!FFichiersLibres || !FCourrier)
    return;
  std::vector<std::string> LFichiers;
  if (!TVnDialogueFichiers::ChoisirFichiers(LFichiers, FFichiersLibres->ChaineFiltre(), "", "",
                                            FicheCourrierAssistance_RS_SelectionnerFichiers.Texte(), "",
                                            TOpenOptions{ofAllowMultiSelect, ofFileMustExist}, this))
    return;
  AjouterFichiers(LFichiers);
  std::string LMessage;
  // The size check works on the whole request, so the chosen files must be added before it. A
  // refusal only warns: the files stay in the list until the user takes them back.
  if (!TaillePiecesJointesAcceptable(
        *FCourrier, CreerProgressionPatience({VnPOInfinie}, CourrierAssistance_RS_VerificationPiecesJointes.Texte()), LMessage))
    (void)AfficherAvertissementAvecTitre(LMessage, "");
}

void TFicheEnvoiCourrierAssistance::BtnParametresAvancesClick(TObject*)
{
  if (!FCourrier)
    return;
  auto* f = Creer<TFicheCourrierParamAvances>(this);
  // The dialog starts from the request's current method, and the choice is stored only on OK. The
  // button that leads here shows only when the request lets the user choose.
  f->SetMethode(FCourrier->GetMethodeEnvoi());
  if (f->ShowModal() == mrOk)
    FCourrier->SetMethodeEnvoi(f->Methode());
  f->Free();
}

void TFicheEnvoiCourrierAssistance::WndProc(TMessage& AMessage)
{
  // WParam is the drop handle of the message. A handled drop stops here; without an attachment for
  // the user's files the message goes on to the base class.
  if (AMessage.Msg == WM_DROPFILES && FFichiersLibres) {
    AjouterFichiers(FichiersDeposes(AMessage.WParam));
    return;
  }
  TVnSkinForm::WndProc(AMessage);
}

void TFicheEnvoiCourrierAssistance::Focaliser(TWinControl* AChamp)
{
  // The field is remembered even when it can't take the focus, so ChampFocus still tells which one
  // was meant.
  FChampFocus = AChamp;
  if (AChamp && AChamp->CanFocus())
    AChamp->SetFocus();
}

bool TFicheEnvoiCourrierAssistance::CloseQuery()
{
  // The checks concern only a close by OK. Everything below brings the request up to date first,
  // because VerifierAvantEnvoi reads the request and not the controls.
  if (GetModalResult() != mrOk || !FCourrier)
    return TVnSkinForm::CloseQuery();
  // What is typed in the field being left counts.
  if (TWinControl* LActif = GetActiveControl())
    ChampQuitte(LActif);
  for (TVnCheckBox* c : FCasesPiecesJointes)
    if (c->GetVisible()) {
      const size_t i = static_cast<size_t>(c->GetTag());
      if (i < FCourrier->PiecesJointes().size())
        FCourrier->PiecesJointes()[i]->SetJointe(c->GetEnabled() && c->GetChecked());
    }
  TypeRefusCourrierAssistance LRefus;
  // A progress display is created only when the request has an attachment for the user's files;
  // otherwise the check gets a null pointer.
  IPtr<IProgression> LPatience = PieceJointeFichiersLibresDe(*FCourrier)
    ? CreerProgressionPatience({VnPOInfinie}, CourrierAssistance_RS_VerificationPiecesJointes.Texte())
    : nullptr;
  // On refusal LRefus holds the message and the field at fault. The warning comes before the focus
  // is moved, and returning false keeps the form open with what was typed.
  if (!VerifierAvantEnvoi(*FCourrier, LRefus, LPatience)) {
    (void)AfficherAvertissementAvecTitre(LRefus.Message, CourrierAssistance_RS_EnvoiImpossible.Texte());
    switch (LRefus.Champ) {
      case ccaEmail: Focaliser(FEditEmail); break;
      case ccaNumTicket: Focaliser(FEditNumTicket); break;
      case ccaDescription: Focaliser(FMemoDescription); break;
      case ccaNom: Focaliser(FEditNom); break;
      case ccaTelephone: Focaliser(FTelephones); break;
      case ccaFonction: Focaliser(FComboFonction); break;
      case ccaPiecesJointes: Focaliser(FEditPiecesJointes); break;
      case ccaAucun: break;
    }
    return false;
  }
  // A valid request is not quite enough: the base class can still refuse the close.
  return TVnSkinForm::CloseQuery();
}

// ---- The steps as forms ----------------------------------------------------------------------------

bool TEtapesCourrierAssistanceFiches::PremiereEtape(TCourrierAssistanceUtile& ACourrier, bool AEtapeSuivante)
{
  // The form has no owner, so it must be freed here, on the normal path and on an exception alike.
  // The request belongs to the caller and keeps what the user entered, even after a cancel.
  auto* f = Creer<TFicheEnvoiCourrierAssistance>(nullptr);
  bool LOk = false;
  try {
    f->Initialiser(&ACourrier, AEtapeSuivante);
    // CloseQuery lets mrOk through only after its checks, so true means that the request passed
    // them.
    LOk = f->ShowModal() == mrOk;
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
  return LOk;
}

// Runs the consent form and gathers its answers into a plain result, so the caller never handles
// the form.
TypeReponseEtape2 TEtapesCourrierAssistanceFiches::SecondeEtape(TCourrierAssistanceUtile& ACourrier, TypeOptionBaseJointe AOptionBaseJointe,
                                                                const IPtr<IInformationApplication>& AInformationApplication)
{
  // The step offers the database ticked; without the sender's consent it does not go.
  ACourrier.SetAvecBase(true);
  TypeReponseEtape2 LReponse;
  auto* f = Creer<TFicheEnvoiCourrierAssistance_Etape2>(nullptr);
  try {
    f->Initialiser(&ACourrier, AOptionBaseJointe, AInformationApplication);
    LReponse.Valide = f->ShowModal() == mrOk;
    // The answers are read while the form still exists, and only after OK. A cancel gives no
    // consent and 0 days, whatever was set on the form.
    LReponse.Consentement = LReponse.Valide && f->Consentement();
    LReponse.NbJours = LReponse.Valide ? f->GetNbJours() : 0;
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
  return LReponse;
}
