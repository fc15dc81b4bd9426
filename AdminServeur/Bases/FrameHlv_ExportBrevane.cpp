/*
 * Sets up the copy that the server makes by itself: when it runs, under which conditions, and
 * whether it goes to a hosted space or a folder. OuvrirCopieBrevane wraps the frame in a modal
 * dialog. Initialiser reads the trigger and the filters of the main establishment, builds the
 * controls and fills them; changes then pass through ActualiserActivation and ActualiserBoutons,
 * which keep the confirm button in step. Enregistrer saves the options of the chosen destination
 * first and the trigger second, because the trigger's state depends on that first result.
 */
#include "AdminServeur/Bases/FrameHlv_ExportBrevane.h"

#include "AdminServeur/Bases/FrameHlv_OptionsPourExportBrevane.h"
#include "AdminServeur/Bases/FrameNewParametresAutomatique.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"

namespace
{
using F = TFrame_ExportBrevane;
constexpr int Largeur = 600;
constexpr int Marge = 12;
// The index is also the numeric value of the filter: Initialiser and CheckBoxClick cast it to
// TypeFiltreImportExport. The order here and in NomsConditions must follow that enumeration, or a
// box would set another filter than its caption says.
const TChaineRessource* const TextesConditions[4] = {&FrameHlv_ExportBrevane_RS_KLT, &FrameHlv_ExportBrevane_RS_Absences,
                                                     &FrameHlv_ExportBrevane_RS_ElevesGroupesGAEV,
                                                     &FrameHlv_ExportBrevane_RS_ElevesRessources};
const char* const NomsConditions[4] = {"CheckBoxKLT", "CheckBoxAbsences", "CheckBoxGAEV", "CheckBoxRessources"};
}  // namespace

// Lays the controls out from top to bottom, y being the next free line, already scaled. The small
// lambdas below advance y themselves, so the order of their calls is the order on screen.
void TFrame_ExportBrevane::Construire()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("Frame_ExportBrevane");
  SetWidth(D(Largeur));
  int y = D(Marge);
  FLabelExplication = Creer<TVnLabel>(this);
  FLabelExplication->SetName("LabelExplication");
  FLabelExplication->SetParent(this);
  FLabelExplication->SetWordWrap(true);
  FLabelExplication->SetBounds(D(Marge), y, D(Largeur - 2 * Marge), D(34));
  y += D(40);
  FPanelAutomatique = CreerPanneauNu(this, this, "PanelAutomatique", alNone);
  FPanelAutomatique->SetBounds(D(Marge), y, D(Largeur - 2 * Marge), D(100));
  FFrameAuto = Creer<TFrameNewParametresAuto>(this);
  FFrameAuto->SetParent(FPanelAutomatique);
  FFrameAuto->SetWidth(FPanelAutomatique->GetWidth());
  y += FPanelAutomatique->GetHeight();

  FLabelSi = Creer<TVnLabel>(this);
  FLabelSi->SetName("LabelSi");
  FLabelSi->SetParent(this);
  FLabelSi->SetBounds(D(Marge + 24), y + D(2), D(30), D(18));
  for (int i = 0; i < 4; ++i) {
    auto* c = Creer<TVnCheckBox>(this);
    c->SetName(NomsConditions[i]);
    c->SetParent(this);
    c->SetBounds(D(Marge + 56), y, D(Largeur - 2 * Marge - 56), D(20));
    c->OnClick = TNotifyEvent(this, &F::CheckBoxClick);
    FConditions[i] = c;
    y += D(20);
  }
  y += D(8);
  FLabelEnregistrer = Creer<TVnLabel>(this);
  FLabelEnregistrer->SetName("LabelEnregistrer");
  FLabelEnregistrer->SetParent(this);
  FLabelEnregistrer->SetBounds(D(Marge), y, D(300), D(18));
  y += D(22);
  const auto Radio = [&](const char* ANom) {
    auto* r = Creer<TVnRadioButton>(this);
    r->SetName(ANom);
    r->SetParent(this);
    r->SetBounds(D(Marge + 8), y, D(Largeur - 2 * Marge - 8), D(22));
    r->OnClick = TNotifyEvent(this, &F::RBClick);
    y += D(22);
    return r;
  };
  const auto Saisie = [&](const char* ANom) {
    auto* p = CreerPanneauNu(this, this, ANom, alNone);
    p->SetBounds(D(Marge), y, D(Largeur - 2 * Marge), D(30));
    y += p->GetHeight();
    return p;
  };
  FRBHeberge = Radio("RBHeberge");
  FPanelSaisieHeberge = Saisie("PanelSaisieHeberge");
  FRBPath = Radio("RBPath");
  FPanelSaisiePath = Saisie("PanelSaisiePath");
  y += D(8);
  // ADroite is the distance from the right margin. The confirm button starts at 600 - 12 - 0 - 90
  // = 498 and the cancel button at 600 - 12 - 96 - 90 = 402, which leaves a gap of 6 between them.
  const auto Bouton = [&](const char* ANom, int ADroite, void (F::*AClic)(TObject*)) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetParent(this);
    b->SetBounds(D(Largeur - Marge - ADroite - 90), y, D(90), D(25));
    b->OnClick = TNotifyEvent(this, AClic);
    return b;
  };
  FBtnExporter = Bouton("BtnExporter", 0, &F::BtnExporterClick);
  FBtnAnnuler = Bouton("BtnAnnuler", 96, &F::BtnAnnulerClick);
  SetHeight(y + D(25 + Marge));
}

// False means that the main establishment's RNE number is not filled in; the frame then has no
// controls and must not be used further. The settings come from the main establishment alone.
bool TFrame_ExportBrevane::Initialiser(const IPtr<IExportKltVersENT_Hlv>& AInfos, TypeExportGenre AGenre, bool AAutomatique)
{
  FGenre = AGenre;
  FInfos = AInfos;
  if (!FInfos->EstRNEPrincipalRenseigne())
    return false;
  const uint32_t LPrincipal = FInfos->GetNumeroEtablissementPrincipal();
  FDeclencheur = FInfos->LireDeclencheurClientServeur(LPrincipal);
  FFiltres = FInfos->LireExportClientServeur(LPrincipal).GenreFiltres;
  Construire();
  const bool LEvenements = FInfos->DeclenchementSurEvenementsPossible();
  // The two callbacks tie the frame of automatic settings to this one: one refreshes the enabled
  // states, the other is asked whether activation may go ahead.
  FFrameAuto->Initialiser(
    LEvenements, [this] { ActualiserActivation(); }, [this](bool ACoche) { return SurActivation(ACoche); }, {}, nullptr, {}, true, false,
    false);
  FFrameAuto->SetLibelleActivation(FrameHlv_ExportBrevane_RS_ActivationBrevane.Texte());
  FPanelAutomatique->SetHeight(FFrameAuto->GetHeight());
  const IPtr<IGUIChoixRepertoire> LChoix = FInfos->GetChoixRepertoire();
  // Each tuple holds the address of a member, so the loop creates the options frame and stores it
  // in the right field. The refresh callback may arrive while the second frame is still null,
  // which ActualiserBoutons allows for.
  for (auto [LOptions, LPanel, LGenre] :
       {std::tuple{&FOptionsHeberge, FPanelSaisieHeberge, EG_BrevaneHeberge}, std::tuple{&FOptionsPath, FPanelSaisiePath, EG_Brevane}}) {
    *LOptions = Creer<TFrameOptionsPourExportBrevane>(this);
    (*LOptions)->SetParent(LPanel);
    (*LOptions)->SetWidth(LPanel->GetWidth());
    LPanel->SetHeight((*LOptions)->Initialiser(LChoix, FInfos, LGenre, AAutomatique, [this] { ActualiserBoutons(); }));
  }

  FFrameAuto->SetActif(FDeclencheur.Actif);
  FFrameAuto->SetSurFermeture(FDeclencheur.Frequence == FE_Fermeture);
  FFrameAuto->SetHeure(FDeclencheur.DateOuHeure);
  FFrameAuto->SetIntervalle(FDeclencheur.Intervalle);
  // The handlers are muted so that checking the boxes one by one does not make CheckBoxClick
  // rebuild FFiltres from a partly filled row.
  FRemplissage = true;
  for (int i = 0; i < 4; ++i)
    SetCocheSansClic(FConditions[i], FFiltres.Contient(static_cast<TypeFiltreImportExport>(i)));
  (FInfos->LireCheminOuHebergement(LPrincipal, EG_BrevaneHeberge).empty() ? FRBPath : FRBHeberge)->SetChecked(true);
  FRemplissage = false;

  FLabelExplication->SetCaption(FrameHlv_ExportBrevane_RS_AutoBrevane.Texte());
  FLabelEnregistrer->SetCaption(FrameHlv_ExportBrevane_RS_EnregistrerDans.Texte());
  FRBHeberge->SetCaption(FrameHlv_ExportBrevane_RS_VersHeberge.Texte());
  FRBPath->SetCaption(FrameHlv_ExportBrevane_RS_VersFichier.Texte());
  FBtnAnnuler->SetCaption(FrameHlv_ExportBrevane_RS_Annuler.Texte());
  FBtnExporter->SetCaption(FrameHlv_ExportBrevane_RS_Valider.Texte());
  FLabelSi->SetCaption(FrameHlv_ExportBrevane_RS_Si.Texte());
  for (int i = 0; i < 4; ++i)
    FConditions[i]->SetCaption(TextesConditions[i]->Texte());
  ActualiserActivation();
  ActualiserBoutons();
  return true;
}

// Answers whether a change of the activation box is accepted. Switching off always is; switching
// on needs the agreement of FInfos, whose title and message are shown on refusal.
bool TFrame_ExportBrevane::SurActivation(bool ACoche)
{
  if (!ACoche)
    return true;
  std::string LTitre, LMessage;
  if (FInfos->ActivationExportPossible(LTitre, LMessage))
    return true;
  AfficherAvertissementAvecTitre(LMessage, LTitre);
  return false;
}

void TFrame_ExportBrevane::ActualiserActivation()
{
  // The settings frame can call back while Initialiser is still building; there is nothing to
  // enable until both options frames exist.
  if (!FOptionsHeberge || !FOptionsPath)
    return;
  const bool LActif = FFrameAuto->Actif();
  // Only the options of the chosen destination are active, and none while the automatic copy is
  // off.
  FOptionsHeberge->Activer(LActif && FRBHeberge->GetChecked());
  FOptionsPath->Activer(LActif && FRBPath->GetChecked());
  FRBHeberge->SetEnabled(LActif);
  FRBPath->SetEnabled(LActif);
  for (TVnCheckBox* c : FConditions)
    c->SetEnabled(LActif);
  ActualiserBoutons();
}

// ASender must be one of the two radio buttons, as it is cast without a test. The other one takes
// the opposite state, with the flag set so that its own click does not come back here.
void TFrame_ExportBrevane::RBClick(TObject* ASender)
{
  if (FRemplissage)
    return;
  FRemplissage = true;
  (ASender == FRBHeberge ? FRBPath : FRBHeberge)->SetChecked(!static_cast<TVnRadioButton*>(ASender)->GetChecked());
  FRemplissage = false;
  ActualiserActivation();
}

void TFrame_ExportBrevane::CheckBoxClick(TObject*)
{
  if (FRemplissage)
    return;
  // Rebuilt from empty at each click, so afterwards it holds just the filters of the ticked boxes.
  FFiltres = {};
  for (int i = 0; i < 4; ++i)
    if (FConditions[i]->GetChecked())
      FFiltres.Inclure(static_cast<TypeFiltreImportExport>(i));
  ActualiserBoutons();
}

void TFrame_ExportBrevane::ActualiserBoutons()
{
  if (!FBtnExporter || !FOptionsHeberge || !FOptionsPath)
    return;
  const bool LValide = !FOptionsHeberge->EntreesValides().empty() || !FOptionsPath->EntreesValides().empty();
  // With the copy off, the dialog can be confirmed without any destination, which is how a user
  // stops it. With the copy on, a valid entry and at least one condition are both needed: a valid
  // folder with no box ticked leaves the button disabled.
  FBtnExporter->SetEnabled(!FFrameAuto->Actif() || (LValide && !FFiltres.EstVide()));
}

// True only when both the options and the trigger were saved. The trigger is written even if the
// options were blocked, so a false result can still have changed the settings.
bool TFrame_ExportBrevane::Enregistrer()
{
  FDeclencheur.Actif = FFrameAuto->Actif();
  // The choice between closing and saving exists only where events can start the copy; elsewhere
  // the interval alone drives it.
  if (FInfos->DeclenchementSurEvenementsPossible())
    FDeclencheur.Frequence = FFrameAuto->SurFermeture() ? FE_Fermeture : FE_Enregistrement;
  else
    FDeclencheur.Frequence = FE_IntervalleRegulier;
  FDeclencheur.DateOuHeure = FFrameAuto->Heure();
  FDeclencheur.Intervalle = FFrameAuto->GetIntervalle();
  FDeclencheur.IDServiceExecution.clear();
  FOptionsHeberge->SetFiltres(FFiltres);
  FOptionsPath->SetFiltres(FFiltres);
  TFrameOptionsPourExportBrevane* LOptions = FRBHeberge->GetChecked() ? FOptionsHeberge : FOptionsPath;
  // Here true means blocked, the reverse of this method's own result. Only the chosen destination
  // is saved, though both received the filters.
  const bool LBloque = LOptions->Enregistrer(FInfos->GetSujetClientServeur());
  // Without a destination the server has nowhere to copy to: the trigger goes inactive.
  TypeDeclencheurTacheAuto LEcrit = FDeclencheur;
  // Only the copy is switched off: FDeclencheur keeps what the user asked for.
  if (LBloque)
    LEcrit.Actif = false;
  const bool LDeclencheur = FInfos->ModifierDeclencheurClientServeur(FInfos->GetNumeroEtablissementPrincipal(), LEcrit);
  return !LBloque && LDeclencheur;
}

void TFrame_ExportBrevane::BtnExporterClick(TObject*)
{
  // On failure the dialog stays open with the entries in place. The form may be null when the
  // frame is not placed in one.
  if (Enregistrer())
    if (TCustomForm* f = ParentForm())
      f->SetModalResult(mrOk);
}

void TFrame_ExportBrevane::BtnAnnulerClick(TObject*)
{
  if (TCustomForm* f = ParentForm())
    f->SetModalResult(mrCancel);
}

// Returns true only after a confirmed and successful save. A missing number and a cancelled dialog
// both give false, so the caller cannot tell them apart. LFiche owns the form, and the form owns
// the frame.
bool OuvrirCopieBrevane(const IPtr<IExportKltVersENT_Hlv>& AInfos, TypeExportGenre AGenre)
{
  TObjetPossede<TVnSkinForm> LFiche(Creer<TVnSkinForm>(nullptr, TSansRessource{}, FrameHlv_ExportBrevane_RS_Titre.Texte(), 1));
  auto* LFrame = Creer<TFrame_ExportBrevane>(LFiche.get());
  LFrame->SetParent(LFiche.get());
  if (!LFrame->Initialiser(AInfos, AGenre, true)) {
    AfficherAvertissementAvecTitre(FrameHlv_ExportBrevane_RS_NumeroRNENonRempli.Texte(),
                                   FrameHlv_ExportBrevane_RS_ConfigurationTitre.Texte());
    return false;
  }
  LFiche->SetBorderStyle(bsDialog);
  // The form takes its size from the frame, so this must come before alClient, after which the
  // frame follows the form instead.
  LFiche->SetClientSize(LFrame->GetWidth(), LFrame->GetHeight());
  LFrame->SetAlign(alClient);
  LFiche->SetPosition(poMainFormCenter);
  return LFiche->ShowModal() == mrOk;
}
