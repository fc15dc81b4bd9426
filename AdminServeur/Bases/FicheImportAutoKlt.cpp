/*
 * Configures the automatic import from one of two sources, TI_Klt or TI_QX, on an administered
 * server. ConfigurerImportAutoKlt asks before replacing an active import of the other source, then
 * runs the dialog. The handlers edit FParametres, and ActualiserLAffichage brings the controls
 * back in line with it; nothing is sent until BtnValiderClick passes it to the
 * IConfigurationImportAutoKlt, which TConfigurationImportAutoKltAS implements over the server's
 * service. FRemplissage is set while code changes the controls, so that their click handlers do
 * not take it for user input.
 */
#include "AdminServeur/Bases/FicheImportAutoKlt.h"

#include <cmath>
#include <filesystem>

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/SaisiesSurPlace.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Selections/ChoixFichierLocal.h"
#include "CommunProduits/Fondation/Times.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Systeme/Format.h"

// ---- adapter -------------------------------------------------------------------------------

TConfigurationImportAutoKltAS::TConfigurationImportAutoKltAS(TGestionServeurAdministre* AServeur)
    : TObjetInterfacable(true), FServeur(AServeur)
{
  // The parameters and the need for a confirmation are fetched together, once, when the adapter is
  // built. The server is used again by the other methods, so it must outlive the adapter.
  FServeur->GetService<IServiceASParametresTacheAuto>()->GetParametresLectureAutoKlt(FParametres, FNecessiteConfirmationActivation);
}

// Turns a failure of the service into a message and a false result, so that the dialog can stay
// open. Only exceptions derived from std::exception are handled this way; others go through to the
// caller.
bool TConfigurationImportAutoKltAS::ModifierParametres(const TypeParametresLectureAutoKlt& AParametres,
                                                       TypeImportAutomatique ALogicielEmetteur)
{
  try {
    FServeur->GetService<IServiceASParametresTacheAuto>()->ModifierParametresLectureAutoKlt(AParametres, ALogicielEmetteur);
    return true;
  } catch (const std::exception& E) {
    (void)AfficherInformation(E.what(), FicheImportAutoKlt_RS_Titre.Texte());
    return false;
  }
}

bool TConfigurationImportAutoKltAS::DossiersDuPoste() { return FServeur->GetLocal(); }

// Dates count in days, so the floor is today's midnight and AHeure is a fraction of a day. With
// 06:00 (0.25) at noon on day 100 (100.5), the moment 100.25 has passed and the result is 101.25;
// with 18:00 it is 100.75, still today. A moment equal to now is kept for today.
TDateTime ProchainImportQuotidien(TDateTime AHeure, TDateTime AMaintenant)
{
  const TDateTime LMoment = std::floor(AMaintenant) + AHeure;
  return LMoment < AMaintenant ? LMoment + 1 : LMoment;
}

// ---- dialog --------------------------------------------------------------------------------

namespace
{
// Sizes at 100% scale; ConstruireFiche passes them through D to adapt them to the form's
// resolution.
constexpr int LargeurClient = 560, Marge = 10, HauteurLigne = 26, LargeurBouton = 90, HauteurBande = 40;
constexpr int HauteurMessage = 40, HauteurRepertoire = 30, HauteurActivation = 92, HauteurGestion = 86;
// Bounds both the entries of the interval list and the index selected in it, which must stay in
// step.
constexpr int MaxIntervalle = 12;

std::string Rogner(const std::string& ATexte)
{
  // A blank text has to be caught first, because substr throws when its start is npos. For " ab "
  // the first kept position is 1 and the last is 2, which gives a length of 2.
  const size_t d = ATexte.find_first_not_of(" \t");
  return d == std::string::npos ? std::string() : ATexte.substr(d, ATexte.find_last_not_of(" \t") - d + 1);
}
}  // namespace

// AConfiguration is read at once and must not be null. AChoixRepertoire may be null, in which case
// the browse button does nothing.
TFicheImportAutoKlt::TFicheImportAutoKlt(TComponent* AOwner, TypeImportAutomatique ASource,
                                         const IPtr<IConfigurationImportAutoKlt>& AConfiguration,
                                         const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, bool AMasquerRepertoire)
    : TVnSkinForm(AOwner, 1),
      FSource(ASource),
      FConfiguration(AConfiguration),
      FChoixRepertoire(AChoixRepertoire),
      FMasquerRepertoire(AMasquerRepertoire),
      FParametres(AConfiguration->GetParametres())
{}

void TFicheImportAutoKlt::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheImportAutoKlt");
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsDialog);
  OnShow = TNotifyEvent(this, &TFicheImportAutoKlt::FormShow);
  const auto LLabel = [this, &D](TWinControl* AParent, const char* ANom, int ALeft, int ATop, int AWidth, int AHeight) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetWordWrap(true);
    l->SetBounds(D(ALeft), D(ATop), D(AWidth), D(AHeight));
    l->SetParent(AParent);
    return l;
  };
  // The tag carries the numeric value of a TypeFrequenceDActivation, which
  // RBFrequenceDActivationClick casts back. The tags 1, 2 and 3 given below must therefore follow
  // that enumeration. The two assignment buttons pass 0, as their handler does not read it.
  const auto LRadio = [this, &D](TWinControl* AParent, const char* ANom, int ALeft, int ATop, int AWidth, intptr_t ATag,
                                 void (TFicheImportAutoKlt::*AClic)(TObject*)) {
    auto* r = Creer<TVnRadioButton>(this);
    r->SetName(ANom);
    r->SetTag(ATag);
    r->SetBounds(D(ALeft), D(ATop), D(AWidth), D(22));
    r->SetParent(AParent);
    r->OnClick = TNotifyEvent(this, AClic);
    return r;
  };

  FLabelMessage = LLabel(this, "LabelMessage", Marge, Marge, LargeurClient - 2 * Marge, HauteurMessage);
  FGBParametreImportAutoKlt = Creer<TVnCheckBoxGroupBox>(this);
  FGBParametreImportAutoKlt->SetName("GBParametreImportAutoKlt");
  FGBParametreImportAutoKlt->SetParent(this);
  FGBParametreImportAutoKlt->SetOnCBClick(TNotifyEvent(this, &TFicheImportAutoKlt::CBActivationImportAutoClick));
  const int LLargeurGroupe = LargeurClient - 2 * Marge;

  FPanelChoixRepertoire = CreerPanneauNu(this, FGBParametreImportAutoKlt, "PanelChoixRepertoire", alTop);
  FPanelChoixRepertoire->SetHeight(D(HauteurRepertoire));
  FLabelRepertoire = LLabel(FPanelChoixRepertoire, "LabelRepertoire", 8, 6, 170, 18);
  FLabelRepertoire->SetWordWrap(false);
  FEditPath = Creer<TVnEdit>(this);
  FEditPath->SetName("EditPath");
  // The folder can be changed only through the browse button, so each new path goes through the
  // clean-up in BtnParcourirClick.
  FEditPath->SetReadOnly(true);
  FEditPath->SetBounds(D(180), D(3), D(LLargeurGroupe - 180 - 44), D(22));
  FEditPath->SetParent(FPanelChoixRepertoire);
  FBtnParcourir = Creer<TVnButton>(this);
  FBtnParcourir->SetName("BtnParcourir");
  FBtnParcourir->SetCaption("...");
  FBtnParcourir->SetBounds(D(LLargeurGroupe - 40), D(3), D(28), D(22));
  FBtnParcourir->SetParent(FPanelChoixRepertoire);
  FBtnParcourir->OnClick = TNotifyEvent(this, &TFicheImportAutoKlt::BtnParcourirClick);

  FPanelParametresActivation = CreerPanneauNu(this, FGBParametreImportAutoKlt, "PanelParametresActivation", alTop);
  FPanelParametresActivation->SetHeight(D(HauteurActivation));
  FRBHeureFixe = LRadio(FPanelParametresActivation, "RBHeureFixe", 8, 4, 130, 1, &TFicheImportAutoKlt::RBFrequenceDActivationClick);
  FPanelHeureImport = Creer<TVnPanelEdit>(this);
  FPanelHeureImport->SetName("PanelHeureImport");
  FPanelHeureImport->SetBounds(D(150), D(4), D(70), D(22));
  FPanelHeureImport->SetParent(FPanelParametresActivation);
  FPanelHeureImport->OnClick = TNotifyEvent(this, &TFicheImportAutoKlt::PanelHeureImportClick);
  FRBFrequenceFixe =
    LRadio(FPanelParametresActivation, "RBFrequenceFixe", 8, 4 + HauteurLigne, 130, 2, &TFicheImportAutoKlt::RBFrequenceDActivationClick);
  FCBFrequence = Creer<TVnComboBox>(this);
  FCBFrequence->SetName("CBFrequence");
  FCBFrequence->SetStyle(csDropDownList);
  FCBFrequence->SetBounds(D(150), D(4 + HauteurLigne), D(100), D(22));
  FCBFrequence->SetParent(FPanelParametresActivation);
  FCBFrequence->OnChange = TNotifyEvent(this, &TFicheImportAutoKlt::CBFrequenceChange);
  FRBPermanence =
    LRadio(FPanelParametresActivation, "RBPermanence", 8, 4 + 2 * HauteurLigne, 250, 3, &TFicheImportAutoKlt::RBFrequenceDActivationClick);

  // Radio buttons exclude each other within the same parent. The assignment pair needs its own
  // panel, or choosing one of them would clear the chosen frequency.
  FPanelGestionAffectation = CreerPanneauNu(this, FGBParametreImportAutoKlt, "PanelGestionAffectation", alTop);
  FPanelGestionAffectation->SetHeight(D(HauteurGestion));
  FRBGestionKlt = LRadio(FPanelGestionAffectation, "RBGestionKlt", 8, 2, LLargeurGroupe - 24, 0, &TFicheImportAutoKlt::RBGestionClick);
  FLabelAvertissement = LLabel(FPanelGestionAffectation, "LabelAvertissement", 30, 2 + HauteurLigne - 4, LLargeurGroupe - 46, 18);
  FRBGestionBrevane = LRadio(FPanelGestionAffectation, "RBGestionBrevane", 8, 2 + 2 * HauteurLigne - 6, LLargeurGroupe - 24, 0,
                             &TFicheImportAutoKlt::RBGestionClick);

  (void)OrdonnerControlesAlignes({FPanelChoixRepertoire, FPanelParametresActivation, FPanelGestionAffectation});

  FPanelBoutons = CreerPanneauBoutons(this, this, D(HauteurBande), D(Marge));
  FBtnAnnuler = AjouterBoutonDialogue(this, FPanelBoutons, "BtnAnnuler", FicheImportAutoKlt_RS_Annuler.Texte(), D(LargeurBouton), D(Marge));
  FBtnAnnuler->SetModalResult(mrCancel);
  FBtnAnnuler->SetCancel(true);
  FBtnValider = AjouterBoutonDialogue(this, FPanelBoutons, "BtnValider", FicheImportAutoKlt_RS_Valider.Texte(), D(LargeurBouton), D(Marge));
  // Unlike the cancel button, this one gets no modal result: the dialog may close only once the
  // configuration has accepted the parameters.
  FBtnValider->OnClick = TNotifyEvent(this, &TFicheImportAutoKlt::BtnValiderClick);
  FBtnValider->SetDefault(true);

  const int LHautGroupe = Marge + HauteurMessage + 4;
  // The group holds its three panels plus 22: 22 + 30 + 92 + 86 = 230. It starts at 10 + 40 + 4 =
  // 54, so the client height at 100% scale is 54 + 230 + 10 + 40 + 10 = 344.
  const int LHauteurGroupe = 22 + HauteurRepertoire + HauteurActivation + HauteurGestion;
  FGBParametreImportAutoKlt->SetBounds(D(Marge), D(LHautGroupe), D(LLargeurGroupe), D(LHauteurGroupe));
  SetClientSize(D(LargeurClient), D(LHautGroupe + LHauteurGroupe + Marge) + D(HauteurBande) + D(Marge));
}

void TFicheImportAutoKlt::FormShow(TObject*)
{
  // The visibility test makes the shrinking happen once, even if the form is shown again: the
  // group and the form both lose the panel's height, which is subtracted from their current size.
  if (FMasquerRepertoire && FPanelChoixRepertoire->GetVisible()) {
    const int LHauteur = FPanelChoixRepertoire->GetHeight();
    FPanelChoixRepertoire->SetVisible(false);
    FGBParametreImportAutoKlt->SetHeight(FGBParametreImportAutoKlt->GetHeight() - LHauteur);
    SetClientSize(ClientWidth(), ClientHeight() - LHauteur);
  }
  const bool LKlt = FSource == TI_Klt;
  SetCaption(FicheImportAutoKlt_RS_Titre.Texte());
  FLabelMessage->SetCaption(LKlt ? FicheImportAutoKlt_RS_MessageKlt.Texte() : FicheImportAutoKlt_RS_MessageQX.Texte());
  FGBParametreImportAutoKlt->SetCaption(LKlt ? FicheImportAutoKlt_RS_ActiverKlt.Texte() : FicheImportAutoKlt_RS_ActiverQX.Texte());
  FLabelRepertoire->SetCaption(FicheImportAutoKlt_RS_RecupererDans.Texte());
  FRBHeureFixe->SetCaption(FicheImportAutoKlt_RS_AHeureFixe.Texte());
  FRBFrequenceFixe->SetCaption(FicheImportAutoKlt_RS_TousLes.Texte());
  FRBPermanence->SetCaption(FicheImportAutoKlt_RS_Toutes5Minutes.Texte());
  FRBGestionKlt->SetCaption(LKlt ? FicheImportAutoKlt_RS_GestionKlt.Texte() : FicheImportAutoKlt_RS_GestionQX.Texte());
  FRBGestionBrevane->SetCaption(FicheImportAutoKlt_RS_GestionBrevane.Texte());
  FLabelAvertissement->SetCaption(FicheImportAutoKlt_RS_Avertissement.Texte());
  // The frequency to use when the box is ticked before any other has been remembered.
  FFrequenceARestaurer = FA_Jour;

  // From here to the end of the filling the click handlers are muted. Otherwise checking a radio
  // button could reach AppliquerFrequence, which would overwrite the stored time or interval with
  // its defaults.
  FRemplissage = true;
  RemplirCBFrequence();
  // An active import that belongs to the other source shows here as not activated.
  FGBParametreImportAutoKlt->SetCBCheckedSansEvenement(FParametres.FrequenceDActivation != FA_Aucune &&
                                                       FParametres.ImportAutomatiqueDe == FSource);
  // With FA_Aucune there is no matching button, and none is checked.
  if (TVnRadioButton* b = BoutonFrequence(FParametres.FrequenceDActivation))
    b->SetChecked(true);
  (FParametres.ForcerAffectationRessources ? FRBGestionKlt : FRBGestionBrevane)->SetChecked(true);
  FEditPath->SetText(FParametres.RepertoireDeLecture);
  FEditPath->SetHint(FParametres.RepertoireDeLecture);
  ActualiserLAffichage();
  FRemplissage = false;
}

// Gives null for FA_Aucune and for any value without a button, so a caller has to test the result
// unless it knows that the frequency is a real one.
TVnRadioButton* TFicheImportAutoKlt::BoutonFrequence(TypeFrequenceDActivation AFrequence) const
{
  switch (AFrequence) {
    case FA_Jour: return FRBHeureFixe;
    case FA_NHeure: return FRBFrequenceFixe;
    case FA_Permanente: return FRBPermanence;
    default: return nullptr;
  }
}

void TFicheImportAutoKlt::RemplirCBFrequence()
{
  // The first entry has its own text for the singular. The index is the interval less one: entry 0
  // is one hour and entry 11 is twelve hours, as CBFrequenceChange and ActualiserLAffichage
  // assume.
  std::vector<std::string> LEntrees{FicheImportAutoKlt_RS_UneHeure.Texte()};
  for (int i = 2; i <= MaxIntervalle; ++i)
    LEntrees.push_back(Format("%d %s", {i, FicheImportAutoKlt_RS_Heures.Texte()}));
  FCBFrequence->SetItems(LEntrees);
}

// Called after each change of FParametres that affects the controls. The box enables the group as
// a whole, while the time and the interval also need their own frequency to be the active one.
void TFicheImportAutoKlt::ActualiserLAffichage()
{
  const bool A = FGBParametreImportAutoKlt->GetCBChecked();
  for (TControl* c : std::initializer_list<TControl*>{FLabelRepertoire, FBtnParcourir, FEditPath, FRBHeureFixe, FRBFrequenceFixe,
                                                      FRBPermanence, FRBGestionKlt, FRBGestionBrevane, FLabelAvertissement})
    c->SetEnabled(A);
  FPanelHeureImport->SetEnabled(A && FParametres.FrequenceDActivation == FA_Jour);
  FCBFrequence->SetEnabled(A && FParametres.FrequenceDActivation == FA_NHeure);
  if (FParametres.HeureImport == 0)
    FParametres.HeureImport = MaintenantLocal();
  FPanelHeureImport->SetCaption(TCustomTime::FormatHeure(FParametres.HeureImport));
  // Keeps the index inside the list for display only: a stored 0 selects one hour and a stored 20
  // selects twelve, while FParametres keeps its value.
  const uint32_t LIntervalle = std::clamp<uint32_t>(FParametres.IntervalleDImport, 1, MaxIntervalle);
  FCBFrequence->SetItemIndex(static_cast<int>(LIntervalle) - 1);
}

void TFicheImportAutoKlt::CBActivationImportAutoClick(TObject*)
{
  if (FRemplissage)
    return;
  if (FGBParametreImportAutoKlt->GetCBChecked()) {
    // The question is asked only if the server requires it. Any answer but yes unticks the box
    // without raising the event again, and FParametres stays untouched.
    if (FConfiguration->NecessiteConfirmationActivation() &&
        DemanderConfirmation(FicheImportAutoKlt_RS_ConfirmerActivation.Texte(), FicheImportAutoKlt_RS_Titre.Texte()) != mrYes) {
      FGBParametreImportAutoKlt->SetCBCheckedSansEvenement(false);
      return;
    }
    // The button is checked with the handlers muted and the frequency is then applied explicitly.
    // It is thus applied exactly once, even when the button was already checked and would raise no
    // click.
    FRemplissage = true;
    BoutonFrequence(FFrequenceARestaurer)->SetChecked(true);
    FRemplissage = false;
    AppliquerFrequence(FFrequenceARestaurer);
  } else {
    // Remembered before it is cleared, so that ticking the box again brings the same frequency
    // back. Its details are not kept: an import every 3 hours returns as every hour, since
    // AppliquerFrequence resets the interval.
    if (FParametres.FrequenceDActivation != FA_Aucune)
      FFrequenceARestaurer = FParametres.FrequenceDActivation;
    FParametres.FrequenceDActivation = FA_Aucune;
  }
  ActualiserLAffichage();
}

// Starts a frequency afresh, with its default time or interval and the next due moment, dropping
// the previous settings. It does not touch the enabled states or the displayed values, so callers
// follow it with ActualiserLAffichage.
void TFicheImportAutoKlt::AppliquerFrequence(TypeFrequenceDActivation AFrequence)
{
  const TDateTime LMaintenant = MaintenantLocal();
  FParametres.FrequenceDActivation = AFrequence;
  switch (AFrequence) {
    case FA_Jour:
      // One hour from now: past 23:00 it runs over midnight, onto the next day.
      FParametres.HeureImport = LMaintenant - std::floor(LMaintenant) + 1.0 / 24;
      // At 23:30 on day 100, HeureImport is about 0.979 + 0.042 = 1.021, and the next import falls
      // at 101.021, which is 00:30 on the following day.
      FParametres.DateTimeProchainImportAutoKlt = std::floor(LMaintenant) + FParametres.HeureImport;
      {
        // The colour is changed on a local font, so it reaches the panel only through SetFont.
        TFont LPolice = FPanelHeureImport->GetFont();
        LPolice.SetColor(clBlack);
        FPanelHeureImport->SetFont(LPolice);
      }
      break;
    case FA_NHeure:
      // The interval and the due moment go together: one hour, first due in one hour.
      FParametres.IntervalleDImport = 1;
      FParametres.DateTimeProchainImportAutoKlt = LMaintenant + 1.0 / 24;
      break;
    // No due moment is worked out for this frequency, and 0 replaces the one left by an earlier
    // choice.
    case FA_Permanente: FParametres.DateTimeProchainImportAutoKlt = 0; break;
    default: break;
  }
}

void TFicheImportAutoKlt::RBFrequenceDActivationClick(TObject* ASender)
{
  if (FRemplissage)
    return;
  const intptr_t LTag = static_cast<TControl*>(ASender)->GetTag();
  // A tag outside the three real frequencies is dropped before the cast, so the switch in
  // AppliquerFrequence receives only known values.
  if (LTag < FA_Jour || LTag > FA_Permanente)
    return;
  AppliquerFrequence(static_cast<TypeFrequenceDActivation>(LTag));
  ActualiserLAffichage();
}

void TFicheImportAutoKlt::CBFrequenceChange(TObject*)
{
  // Without a selected entry there is no interval to take, and the current one stays.
  if (FRemplissage || FCBFrequence->GetItemIndex() < 0)
    return;
  FParametres.IntervalleDImport = static_cast<uint32_t>(FCBFrequence->GetItemIndex() + 1);
  // The next import falls due at once.
  FParametres.DateTimeProchainImportAutoKlt = MaintenantLocal();
  ActualiserLAffichage();
}

void TFicheImportAutoKlt::PanelHeureImportClick(TObject*)
{
  // Only the fraction is a time of day. HeureImport may also carry whole days, either from the
  // full current date and time set by ActualiserLAffichage or from the passage over midnight in
  // AppliquerFrequence: 1.021 gives 0.021, which is 00:30.
  TypeDuree LHeure = FParametres.HeureImport - std::floor(FParametres.HeureImport);
  std::string LTexte;
  TypeToucheDeValidation LTouche = tvAucune;
  if (SaisirHeureDansRect(FPanelHeureImport, FPanelHeureImport->RectTexte(), false, nullptr, LTouche, LHeure, LTexte))
    ValiderHeureImport(LHeure);
}

// Takes a time of day as a fraction of a day. Confirming the same time returns early, so the due
// moment already planned is not recalculated.
void TFicheImportAutoKlt::ValiderHeureImport(TDateTime AHeure)
{
  if (AHeure == FParametres.HeureImport - std::floor(FParametres.HeureImport))
    return;
  FParametres.HeureImport = AHeure;
  // At 10:00, choosing 14:00 plans the import for today, and choosing 08:00 plans it for tomorrow.
  FParametres.DateTimeProchainImportAutoKlt = ProchainImportQuotidien(AHeure, MaintenantLocal());
  ActualiserLAffichage();
}

void TFicheImportAutoKlt::BtnParcourirClick(TObject*)
{
  if (!FChoixRepertoire)
    return;
  // Works on a local copy, which serves as the starting folder and then receives the choice. If
  // the selection is cancelled, the stored folder stays as it was.
  std::string LDossier = Rogner(FParametres.RepertoireDeLecture);
  // The folder is made on the console's side only: a remote server's path is not the console's.
  bool LExiste = false;
  if (!LDossier.empty()) {
    std::error_code e;
    // The order matters: creation is tried only when the folder was not found, and only if the
    // configuration says that the folders are those of this machine. With the error code,
    // is_directory returns false on a failure instead of throwing.
    LExiste = std::filesystem::is_directory(LDossier, e) || (FConfiguration->DossiersDuPoste() && CreerDossierSiAbsent(LDossier));
  }
  // With no usable folder the selection starts from the program's own folder, which is not stored
  // unless the user confirms it.
  if (!LExiste)
    LDossier = DossierExecutableCourant();
  if (!FChoixRepertoire->ChoisirRepertoire(LDossier, false, FicheImportAutoKlt_RS_SelectionnerRepertoire.Texte(),
                                           FicheImportAutoKlt_RS_Valider.Texte()))
    return;
  FParametres.RepertoireDeLecture = CheminUniverselLocal(Rogner(LDossier));
  FEditPath->SetText(FParametres.RepertoireDeLecture);
  FEditPath->SetHint(FParametres.RepertoireDeLecture);
}

// Serves both buttons of the pair: it reads the state of one of them instead of the sender, since
// the other is its opposite.
void TFicheImportAutoKlt::RBGestionClick(TObject*)
{
  if (FRemplissage)
    return;
  FParametres.ForcerAffectationRessources = FRBGestionKlt->GetChecked();
}

void TFicheImportAutoKlt::BtnValiderClick(TObject*)
{
  // A refused send keeps the dialog open with what was typed.
  if (FConfiguration->ModifierParametres(FParametres, FSource))
    SetModalResult(mrOk);
}

// Returns the modal result: mrOk only after the configuration has accepted the parameters, and
// mrCancel also when the user declines to replace the other source, in which case the dialog is
// never created.
int32_t ConfigurerImportAutoKlt(bool AImportKlt, const IPtr<IConfigurationImportAutoKlt>& AConfiguration,
                                const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, bool AMasquerRepertoire)
{
  const TypeImportAutomatique LSource = AImportKlt ? TI_Klt : TI_QX;
  const std::string LNom = AImportKlt ? FicheImportAutoKlt_RS_NomKlt.Texte() : FicheImportAutoKlt_RS_NomQX.Texte();
  const std::string LAutre = AImportKlt ? FicheImportAutoKlt_RS_NomQX.Texte() : FicheImportAutoKlt_RS_NomKlt.Texte();
  const TypeParametresLectureAutoKlt LParametres = AConfiguration->GetParametres();
  // The question comes up only when an import is active for the other source. An inactive one, or
  // one that already belongs to this source, opens the dialog directly.
  if (LParametres.FrequenceDActivation != FA_Aucune && LParametres.ImportAutomatiqueDe != LSource &&
      DemanderConfirmation(Format(FicheImportAutoKlt_RS_Remplacer_SS, {LAutre, LNom}), FicheImportAutoKlt_RS_Titre.Texte()) != mrYes)
    return mrCancel;
  TObjetPossede<TFicheImportAutoKlt> LFiche(
    Creer<TFicheImportAutoKlt>(Application, LSource, AConfiguration, AChoixRepertoire, AMasquerRepertoire));
  return LFiche->ShowModal();
}
