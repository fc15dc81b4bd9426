/*
 * Edits one duration in a modal dialog, in minutes or hours, writing straight into the record the
 * caller passed. TypeParamsEditDuree holds durations as fractions of a day and converts them to
 * whole units of UniteCourante for the field and its limits. ConstruireFiche creates the controls
 * and ends with Preparer, which fills them from the record; FormShow then does the layout, once
 * the sizes are known. Leaving the field, pressing Enter or changing the unit writes the value
 * back. EditerDuree runs the dialog and reports whether the result counts as an edit.
 */
#include "AdminServeur/Bases/FicheEditDuree.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/UtilitaireCP_Affichage.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr int LargeurClient = 504;
constexpr int HauteurClient = 211;
constexpr int Marge = 8;
constexpr int HauteurLigne = 32;
constexpr int HauteurBande = 36;
constexpr int LargeurBouton = 100;
constexpr int LargeurValeur = 80;
constexpr int LargeurUnite = 110;

// The undefined unit gets an empty text, so that the list of labels keeps the same length and
// positions as UnitesVisibles.
std::string LibelleUnite(TypeUniteEditDuree AUnite)
{
  switch (AUnite) {
    case UED_Minutes: return FicheEditDuree_RS_Minutes.Texte();
    case UED_Heures: return FicheEditDuree_RS_Heures.Texte();
    default: return {};
  }
}
}  // namespace

// Durations are counted in days, so one factor serves both ways: multiply to show, divide to
// store. The 0 marks a unit without conversion, and callers have to test for it before dividing.
int32_t UnitesParJourEditDuree(TypeUniteEditDuree AUnite)
{
  switch (AUnite) {
    case UED_Minutes: return 1440;
    case UED_Heures: return 24;
    default: return 0;
  }
}

TypeParamsEditDuree TypeParamsEditDuree::Create(TypeDuree ADuree, TypeDuree ADureeMin, TypeDuree ADureeMax,
                                                TypeUniteEditDuree AUniteCourante, const TypeSetOfUnitesEditDuree& AUnitesVisibles,
                                                const std::string& ATitre, const std::string& ALibInvitSaisie,
                                                const std::string& AMessageInfoHTML)
{
  TypeParamsEditDuree P;
  TypeDuree LDuree = ADuree;
  // The lower limit is tested first, and a maximum of 0 is skipped. With limits of 5 and 60
  // minutes, 2 becomes 5 and 90 becomes 60.
  if (LDuree < ADureeMin)
    LDuree = ADureeMin;
  else if (ADureeMax > 0 && LDuree > ADureeMax)
    LDuree = ADureeMax;
  // The initial duration is the clamped one, so an adjustment made by the limits does not count as
  // a change in LaDureeAChangee.
  P.FDureeInitiale = LDuree;
  P.Duree = LDuree;
  P.DureeMin = ADureeMin;
  P.DureeMax = ADureeMax;
  P.UniteCourante = AUniteCourante;
  // Walking the units in this fixed order makes the list ascending and free of duplicates,
  // whatever set the caller gave. The current unit is added even when the set lacks it, so
  // Preparer can find it and select it.
  for (TypeUniteEditDuree U : {UED_Indefini, UED_Minutes, UED_Heures})
    if (AUnitesVisibles.Contient(U) || U == AUniteCourante)
      P.UnitesVisibles.push_back(U);
  P.Titre = ATitre.empty() ? FicheEditDuree_RS_ModifierLaDuree.Texte() : ATitre;
  P.LibInvitSaisie = ALibInvitSaisie;
  P.MessageInfoHTML = AMessageInfoHTML;
  return P;
}

double TypeParamsEditDuree::EnUniteCourante(TypeDuree ADuree) const
{
  const int32_t LParJour = UnitesParJourEditDuree(UniteCourante);
  // Halves go up: 90 minutes are 2 hours.
  return LParJour == 0 ? 0.0 : static_cast<double>(DureeEnUnites(ADuree, LParJour));
}

// Stores whole units as a fraction of a day: 90 minutes become 90 / 1440 = 0.0625. Since the field
// shows rounded units, a duration of 90 minutes and 20 seconds comes back as 90 minutes once it is
// written. The limits are not applied here; they are set on the field by DonnerLimites.
void TypeParamsEditDuree::SetValeurDuree_DsUniteCourante(double AValeurDuree)
{
  if (const int32_t LParJour = UnitesParJourEditDuree(UniteCourante); LParJour != 0)
    Duree = AValeurDuree / LParJour;
}

// ---- Dialog --------------------------------------------------------------------------------------

TFicheEditDuree::TFicheEditDuree(TComponent* AOwner, TypeParamsEditDuree& AParams) : TVnSkinForm(AOwner, 1), FParams(AParams) {}

void TFicheEditDuree::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheEditDuree");
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsDialog);
  // The height is provisional: FormShow replaces it with the height of the visible content.
  SetClientSize(D(LargeurClient), D(HauteurClient));
  OnShow = TNotifyEvent(this, &TFicheEditDuree::FormShow);

  FHTML_MessageInfo = Creer<TVnHTMLViewer>(this);
  FHTML_MessageInfo->SetName("HTML_MessageInfo");
  FHTML_MessageInfo->SetRemoveScroll(true);
  FHTML_MessageInfo->SetAlignWithMargins(true);
  FHTML_MessageInfo->Margins().Definir(D(Marge), D(Marge), D(Marge), 0);
  FHTML_MessageInfo->SetAlign(alTop);
  FHTML_MessageInfo->SetParent(this);

  // Two nested panels do the centring: the outer one follows the width of the form, while the
  // inner one is not aligned and can be placed freely by FormShow.
  FPAN_Duree_CentrerExt = CreerPanneauNu(this, this, "PAN_Duree_CentrerExt", alTop);
  FPAN_Duree_CentrerExt->SetAlignWithMargins(true);
  FPAN_Duree_CentrerExt->Margins().Definir(D(Marge), D(Marge), D(Marge), 0);
  FPAN_Duree_CentrerExt->SetHeight(D(HauteurLigne));
  FPAN_Duree_CentrerInt = CreerPanneauNu(this, FPAN_Duree_CentrerExt, "PAN_Duree_CentrerInt", alNone);
  FPAN_Duree_CentrerInt->SetHeight(D(HauteurLigne));

  FLBL_LibelleInvitSaisie = Creer<TVnLabel>(this);
  FLBL_LibelleInvitSaisie->SetName("LBL_LibelleInvitSaisie");
  FLBL_LibelleInvitSaisie->SetAutoSize(true);
  FLBL_LibelleInvitSaisie->SetParent(FPAN_Duree_CentrerInt);

  FNUM_Duree = Creer<TVnNumericEdit>(this);
  FNUM_Duree->SetName("NUM_Duree");
  FNUM_Duree->SetValueType(vtInteger);
  FNUM_Duree->SetAlignment(taRightJustify);
  FNUM_Duree->SetIncrement(1);
  FNUM_Duree->SetLargeIncrement(10);
  FNUM_Duree->SetWidth(D(LargeurValeur));
  FNUM_Duree->SetParent(FPAN_Duree_CentrerInt);
  FNUM_Duree->OnExit = TNotifyEvent(this, &TFicheEditDuree::NUM_Duree_OnExit);
  FNUM_Duree->OnKeyPress = TKeyPressEvent(this, &TFicheEditDuree::CtrlsEditables_OnKeyPress);

  FCBB_Unite = Creer<TVnComboBox>(this);
  FCBB_Unite->SetName("CBB_Unite");
  FCBB_Unite->SetStyle(csDropDownList);
  FCBB_Unite->SetWidth(D(LargeurUnite));
  FCBB_Unite->SetParent(FPAN_Duree_CentrerInt);
  FCBB_Unite->OnChange = TNotifyEvent(this, &TFicheEditDuree::CBB_Unite_OnChange);
  FCBB_Unite->OnKeyPress = TKeyPressEvent(this, &TFicheEditDuree::CtrlsEditables_OnKeyPress);

  FPAN_Boutons = CreerPanneauBoutons(this, this, D(HauteurBande), D(Marge));
  FPAN_Boutons->SetName("PAN_Boutons");
  // The first one added is the rightmost.
  FBTN_Annuler = AjouterBoutonDialogue(this, FPAN_Boutons, "BTN_Annuler", FicheEditDuree_RS_Annuler.Texte(), D(LargeurBouton), D(Marge));
  FBTN_Annuler->SetModalResult(mrCancel);
  FBTN_Annuler->SetCancel(true);
  FBTN_Valider = AjouterBoutonDialogue(this, FPAN_Boutons, "BTN_Valider", FicheEditDuree_RS_Valider.Texte(), D(LargeurBouton), D(Marge));
  // The button has no handler of its own and closes the dialog by its modal result, so the value
  // must already be in the record when it is clicked.
  FBTN_Valider->SetModalResult(mrOk);
  FBTN_Valider->SetDefault(true);

  // Comes last, because it uses the controls created above.
  Preparer();
}

// The limits are expressed in the current unit, so they must be set again after each change of
// unit: a maximum of one day is 1440 in minutes but 24 in hours.
void TFicheEditDuree::DonnerLimites()
{
  FNUM_Duree->SetMinValue(FParams.GetValeurDureeMin_DsUniteCourante());
  // A maximum of 0 leaves the value unbounded above.
  FNUM_Duree->SetMaxValue(FParams.DureeMax > 0 ? FParams.GetValeurDureeMax_DsUniteCourante() : TVnNumericEdit::ValeurExtreme);
}

void TFicheEditDuree::Preparer()
{
  SetCaption(FParams.Titre);
  FHTML_MessageInfo->SetVisible(!FParams.MessageInfoHTML.empty());
  if (!FParams.MessageInfoHTML.empty())
    (void)FHTML_MessageInfo->ChargerHTML("<div style=\"margin:0\">" + FParams.MessageInfoHTML + "</div>");
  FLBL_LibelleInvitSaisie->SetVisible(!FParams.LibInvitSaisie.empty());
  FLBL_LibelleInvitSaisie->SetCaption(Format("%s :", {FParams.LibInvitSaisie}));
  FNUM_Duree->SetValue(FParams.GetValeurDuree_DsUniteCourante());
  DonnerLimites();
  // Without a defined unit there is nothing to choose, so the list is hidden and left unfilled.
  FCBB_Unite->SetVisible(FParams.UniteCourante != UED_Indefini);
  if (FCBB_Unite->GetVisible()) {
    std::vector<std::string> LLibelles;
    int LPosition = -1;
    // Items are added in the order of UnitesVisibles, so an item's index is also its index in that
    // vector. CBB_Unite_OnChange relies on this to find the unit again.
    for (size_t i = 0; i < FParams.UnitesVisibles.size(); ++i) {
      LLibelles.push_back(LibelleUnite(FParams.UnitesVisibles[i]));
      if (FParams.UnitesVisibles[i] == FParams.UniteCourante)
        LPosition = static_cast<int>(i);
    }
    FCBB_Unite->SetItems(LLibelles);
    FCBB_Unite->SetItemIndex(LPosition);
  }
}

void TFicheEditDuree::FormShow(TObject*)
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  // The prompt, the value and the unit side by side, centred in their row.
  int x = 0;
  // Hidden controls take no room, and the gap goes only between visible ones. At 100% scale, a
  // prompt of 100, the value of 80 and the unit of 110 give 100 + 8 + 80 + 8 + 110 = 306; in a row
  // of 488 the group starts at (488 - 306) / 2 = 91.
  for (TControl* c :
       {static_cast<TControl*>(FLBL_LibelleInvitSaisie), static_cast<TControl*>(FNUM_Duree), static_cast<TControl*>(FCBB_Unite)}) {
    if (!c->GetVisible())
      continue;
    if (x > 0)
      x += D(Marge);
    c->SetLeft(x);
    c->SetTop((FPAN_Duree_CentrerInt->GetHeight() - c->GetHeight()) / 2);
    x += c->GetWidth();
  }
  FPAN_Duree_CentrerInt->SetWidth(x);
  // A group wider than its row starts at the left edge instead of at a negative position.
  FPAN_Duree_CentrerInt->SetLeft(std::max(0, (FPAN_Duree_CentrerExt->ClientWidth() - x) / 2));
  int LHauteur = HauteurAvecMarges(FPAN_Duree_CentrerExt) + HauteurAvecMarges(FPAN_Boutons);
  if (FHTML_MessageInfo->GetVisible()) {
    // The text is loaded again now that the viewer has its final width, and the constraints are
    // lifted before its height is added to that of the form.
    FHTML_MessageInfo->SetContraintesTaille(FHTML_MessageInfo->GetWidth(), D(400));
    (void)FHTML_MessageInfo->ChargerHTML("<div style=\"margin:0\">" + FParams.MessageInfoHTML + "</div>");
    FHTML_MessageInfo->SetContraintesTaille(0, 0);
    LHauteur += HauteurAvecMarges(FHTML_MessageInfo);
  }
  // The explanation above the input row, whatever order they became visible in.
  (void)OrdonnerControlesAlignes({FHTML_MessageInfo, FPAN_Duree_CentrerExt});
  SetClientSize(ClientWidth(), LHauteur + D(Marge));
}

void TFicheEditDuree::CBB_Unite_OnChange(TObject*)
{
  const int LPosition = FCBB_Unite->GetItemIndex();
  // No selection, or an index outside the list, leaves the unit and the duration as they are.
  if (LPosition < 0 || static_cast<size_t>(LPosition) >= FParams.UnitesVisibles.size())
    return;
  // The unit changes first, since the conversions below all read it. They start from the duration
  // in the record, not from the text in the field.
  FParams.UniteCourante = FParams.UnitesVisibles[static_cast<size_t>(LPosition)];
  // The old unit's limits are reset before the new value is set: 10 hours become 600 minutes,
  // which a maximum of 24 kept from the hours would not admit.
  FNUM_Duree->SetMinValue(0);
  FNUM_Duree->SetMaxValue(0);
  FNUM_Duree->SetValue(FParams.GetValeurDuree_DsUniteCourante());
  DonnerLimites();
  // What the new unit shows is the duration now: 90 minutes become 2 hours.
  FParams.SetValeurDuree_DsUniteCourante(FNUM_Duree->GetValue());
}

void TFicheEditDuree::NUM_Duree_OnExit(TObject*) { FParams.SetValeurDuree_DsUniteCourante(FNUM_Duree->GetValue()); }

// Enter does not move the focus out of the field, so OnExit would not have run yet. The value is
// therefore stored by hand before the click closes the dialog, and the key is cleared so that it
// is not handled a second time.
void TFicheEditDuree::CtrlsEditables_OnKeyPress(TObject*, char16_t& AKey)
{
  if (AKey != 13)
    return;
  AKey = 0;
  NUM_Duree_OnExit(FNUM_Duree);
  FBTN_Valider->Click();
}

// Cancelling returns false but does not undo what was already written to the record; the caller
// does that with RestaurerDureeInitiale.
bool EditerDuree(TComponent* AOwner, TypeParamsEditDuree& AParams, bool AExigerChangement)
{
  TObjetPossede<TFicheEditDuree> LFiche(Creer<TFicheEditDuree>(AOwner, AParams));
  const bool LOk = LFiche->ShowModal() == mrOk;
  return LOk && (AParams.LaDureeAChangee() || !AExigerChangement);
}
