/*
 * Lets the user set the time grid of a new base in a modal dialog, and shows the grid of a loaded
 * base as read-only labels. The dialog works on a reference to a copy of the caller's record:
 * ConstruireFiche creates the controls, Preparer then fills them from the record, and the handlers
 * write changes back. First day, working days, sequence duration and cycle reach the record as
 * soon as they change, while the number of sequences and the division stay in the controls until
 * OKBtnClick. A new sequence duration goes through ActualiserSequences, which rebuilds what
 * depends on it. The summary part has no link with the dialog: TextesStructureGrille turns the
 * base's data into strings and the frame lays them out.
 */
#include "AdminServeur/Bases/FicheConfigurationGrilleHoraire.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/UtilitaireFormatage.h"
#include "CommunProduits/Fondation/UtilitaireHlv_Duree.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Sizes before DPI scaling: each use goes through the local D lambda, so a new use must do the
// same to keep the layout in proportion.
constexpr int LargeurClient = 560;
constexpr int Marge = 10;
constexpr int HauteurLigne = 24;
constexpr int LargeurJour = 49;
constexpr TypeDuree SoixanteMinutes = 1.0 / 24;

// A duration is a fraction of a day, so 1.0 / 24 gives 60. Tests on whole minutes avoid comparing
// fractions such as 1/24, which binary floating point cannot hold exactly.
int32_t Minutes(TypeDuree ADuree) { return static_cast<int32_t>(DureeEnUnites(ADuree, 1440)); }

// AIndice counts from the first day of the week, not from a fixed weekday: index 0 is APremier
// itself. JoursOuvres uses the same positions, which is why the two can be read with one index.
std::string NomJour(uint32_t APremier, uint32_t AIndice, bool ALong) { return TUtilitaireJourSemaine::JourToStr(APremier, AIndice, ALong); }
}  // namespace

std::string TexteNbSequences(int32_t ANombre)
{
  std::string LTexte;
  if (ANombre == 0)
    LTexte = GrilleHoraire_RS_ZeroSequence.Texte();
  else if (ANombre == 1)
    LTexte = Format(GrilleHoraire_RS_UneSequence_D, {ANombre});
  else
    LTexte = Format(GrilleHoraire_RS_Sequences_D, {ANombre});
  return ANombre < 10 ? " " + LTexte : LTexte;
}

// A 90-minute sequence gives 16 and a 720-minute one gives 2; a 30-minute one would give 48 and is
// held at 24.
int32_t NombreMaxSequences(TypeDuree ADureeSequence) { return std::min<int32_t>(24, DiviserDuree(1.0, ADureeSequence)); }

bool DivisionAutorisee(TypeDuree ADureeSequence, uint32_t ADivision)
{
  // The test for a division above 0 must come before the modulo, which would otherwise divide by
  // zero. With 45 minutes only 1 and 3 pass among the dialog's divisions; with 55 minutes only 1
  // passes.
  return ADivision == 1 || (ADivision > 0 && Minutes(ADureeSequence) % static_cast<int32_t>(ADivision) == 0);
}

TypeJoursOuvres TournerJoursOuvres(const TypeJoursOuvres& AJours, uint32_t ADecalage)
{
  TypeJoursOuvres LJours{};
  for (size_t i = 0; i < LJours.size(); ++i)
    LJours[i] = AJours[(ADecalage + i) % 7];
  // Keeps the rule that position 0 works, since BasculerJourOuvre refuses to change that position.
  // Example: with positions 0 to 4 working and a shift of 5, the new first day was off and is
  // switched on here, position 1 stays off, and positions 2 to 6 take the five old working days.
  LJours[0] = true;
  return LJours;
}

// ---- Day cells -----------------------------------------------------------------------------------

void TInfoColonneListeJoursOuvres::CreateCol(TFicheConfigurationGrilleHoraire* AFiche, TVnSkinListe* AListe, int32_t AIndice,
                                             int32_t ALargeur)
{
  FFiche = AFiche;
  FIndice = AIndice;
  CreateNom(AListe, {}, std::to_string(AIndice + 1), ALargeur, "");
}

void TInfoColonneListeJoursOuvres::DessinerCellule(int32_t, int32_t, TRect& ARect, TListKltDrawState AState)
{
  TVarneListe* G = GetKltStringList();
  if (!G || !FFiche)
    return;
  const TypeParametresGrilleNouvelleBase& P = FFiche->Parametres();
  // The state is read from the dialog's record at each paint, so a handler that changes the days
  // only has to invalidate the list.
  const bool LOuvre = P.JoursOuvres[static_cast<size_t>(FIndice)];
  TListKltDrawState LEtat = AState;
  // The selected flag is dropped because the cell's colour already carries the working state; a
  // selection colour would blur it.
  LEtat.Exclure(gdSelected);
  const std::string LNom = NomJour(P.PremierJourSemaine, static_cast<uint32_t>(FIndice), false);
  if (LOuvre) {
    (void)G->DrawStdCell(ARect, LNom, LEtat, taCenter, {}, clBlack);
    return;
  }
  // A day that does not work: grey, its name in the button face's colour.
  if (!G->CanvasSansHandle()) {
    // The grey is painted first and the name is then drawn with a clear brush, so that the text
    // does not cover the background again.
    TCanvas& LCanvas = G->GetCanvas();
    LCanvas.Brush().SetStyle(bsSolid);
    LCanvas.Brush().SetColor(clGray);
    LCanvas.FillRect(ARect);
  }
  (void)G->DrawStdCell(ARect, LNom, LEtat, taCenter, {}, clBtnFace, bsClear);
}

// ---- Dialog --------------------------------------------------------------------------------------

TFicheConfigurationGrilleHoraire::TFicheConfigurationGrilleHoraire(TComponent* AOwner, TypeParametresGrilleNouvelleBase& AParametres)
    : TVnSkinForm(AOwner, 1), FParametres(AParametres)
{}

// Lays the controls out from top to bottom with y as a cursor. The Libelle and Combo lambdas
// capture y by reference and place their control at its current value, but they never advance it:
// the code between the calls does, so moving a block means moving its y step too. No value of the
// record is shown yet; Preparer does that and uses these controls without a null check, so this
// must have run before it.
void TFicheConfigurationGrilleHoraire::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheConfigurationGrilleHoraire");
  SetCaption(GrilleHoraire_RS_Titre.Texte());
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsDialog);
  int y = D(Marge);
  const int x0 = D(Marge);
  // The titles are bold and two texts change colour: the style leaves these labels' fonts alone.
  auto Libelle = [&](const std::string& ATexte, bool AGras, int x, int ALargeur = 0) -> TVnLabel* {
    auto* L = Creer<TVnLabelPoliceLibre>(this);
    L->SetCaption(ATexte);
    // With a width, the label wraps inside a box one line high, and callers with longer texts
    // enlarge it afterwards. Without one, it sizes itself and sits 4 scaled pixels below the top
    // of the combo on the same line.
    if (ALargeur > 0) {
      L->SetAutoSize(false);
      L->SetWordWrap(true);
      L->SetBounds(x, y, ALargeur, D(HauteurLigne));
    } else {
      L->SetAutoSize(true);
      L->SetLeft(x);
      L->SetTop(y + D(4));
    }
    L->SetParent(this);
    if (AGras)
      DefinirStylePolice(L, {fsBold}, clBlack);
    return L;
  };
  auto Combo = [&](int x, int ALargeur, TNotifyEvent AChangement) {
    auto* C = Creer<TVnComboBox>(this);
    C->SetStyle(csDropDownList);
    C->SetBounds(x, y, ALargeur, D(HauteurLigne));
    C->SetParent(this);
    C->OnChange = AChangement;
    return C;
  };
  // Unscaled, 560 - 2 * 10 leaves 540 pixels between the margins.
  const int LLargeur = D(LargeurClient) - 2 * x0;

  (void)Libelle(GrilleHoraire_RS_PremierJour.Texte(), true, x0);
  FCBPremierJour = Combo(x0 + D(300), D(150), TNotifyEvent(this, &TFicheConfigurationGrilleHoraire::CBPremierJourChange));
  y += D(HauteurLigne + Marge);

  (void)Libelle(GrilleHoraire_RS_DecoupageJournee.Texte(), true, x0);
  y += D(HauteurLigne);
  FLabelSequencesInfo1 = Libelle(GrilleHoraire_RS_InfoSequences1.Texte(), false, x0, LLargeur);
  // Two lines less 6, so 42 unscaled pixels: ActualiserInfoSequences may add a second line to this
  // caption. The y step below must stay equal to this height.
  FLabelSequencesInfo1->SetHeight(D(2 * HauteurLigne) - D(6));
  y += D(2 * HauteurLigne) - D(6);
  (void)Libelle(GrilleHoraire_RS_InfoSequences2.Texte(), false, x0, LLargeur);
  y += D(HauteurLigne);
  (void)Libelle(GrilleHoraire_RS_NombreSequences.Texte(), false, x0);
  FCBSequences = Combo(x0 + D(190), D(130), TNotifyEvent(this, &TFicheConfigurationGrilleHoraire::CBSequencesChange));
  y += D(HauteurLigne + 4);
  (void)Libelle(GrilleHoraire_RS_DureeSequence.Texte(), false, x0);
  FLabelDureeSequence_Valeur = Libelle("", true, x0 + D(190));
  FBtnEditerDureeSequence = Creer<TVnFlatBoutonImage>(this);
  FBtnEditerDureeSequence->SetBounds(x0 + D(300), y, D(HauteurLigne), D(HauteurLigne));
  FBtnEditerDureeSequence->AffecterGlyphe(61504, clNone);
  FBtnEditerDureeSequence->SetHint(GrilleHoraire_RS_HintEditerDuree.Texte());
  FBtnEditerDureeSequence->SetShowHint(true);
  FBtnEditerDureeSequence->SetParent(this);
  FBtnEditerDureeSequence->OnClick = TNotifyEvent(this, &TFicheConfigurationGrilleHoraire::BtnEditerDureeSequenceClick);
  y += D(HauteurLigne + 4);
  (void)Libelle(GrilleHoraire_RS_DureeTotale.Texte(), false, x0);
  FLabelCalculDureeTotale = Libelle("", true, x0 + D(190));
  y += D(HauteurLigne + Marge);

  (void)Libelle(GrilleHoraire_RS_DecoupageSequence.Texte(), true, x0);
  y += D(HauteurLigne);
  (void)Libelle(GrilleHoraire_RS_InfoPasHoraire.Texte(), false, x0, LLargeur);
  y += D(HauteurLigne);
  // The division buttons get a panel of their own, as the cycle buttons do further down: radio
  // buttons exclude each other within one parent, and a shared parent would mix the two choices.
  TVnSkinPanel* LPlaces = CreerPanneauNu(this, this, "PanelPlaces", alNone);
  LPlaces->SetBounds(x0, y, LLargeur, D(HauteurLigne));
  for (size_t i = 0; i < Divisions.size(); ++i) {
    auto* R = Creer<TVnRadioButton>(this);
    R->SetCaption(i == 0 ? GrilleHoraire_RS_Aucun.Texte() : Format(GrilleHoraire_RS_En_D, {static_cast<int32_t>(Divisions[i])}));
    R->SetBounds(static_cast<int>(i) * D(80), 0, D(76), D(HauteurLigne));
    R->SetParent(LPlaces);
    R->OnClick = TNotifyEvent(this, &TFicheConfigurationGrilleHoraire::RBUnePlaceClick);
    // Button i stands for Divisions[i]. DivisionChoisie, Preparer and ActualiserSequences rely on
    // this shared index, so both arrays must keep the same order and length.
    FRBPlaces[i] = R;
  }
  y += D(HauteurLigne + 4);
  (void)Libelle(GrilleHoraire_RS_DureePasHoraire.Texte(), false, x0);
  FLabelCalculDureePasHoraire = Libelle("", true, x0 + D(190));
  y += D(HauteurLigne);
  FLabelPasHoraireInfo2 = Libelle("", false, x0, LLargeur);
  FLabelPasHoraireInfo2->SetHeight(D(2 * HauteurLigne) - D(6));
  DefinirStylePolice(FLabelPasHoraireInfo2, {}, clRed);
  // Starts hidden, with no text; ActualiserPas shows and fills it for a division above 2.
  FLabelPasHoraireInfo2->SetVisible(false);
  y += D(2 * HauteurLigne) - D(6);

  (void)Libelle(GrilleHoraire_RS_JoursOuvres.Texte(), true, x0);
  y += D(HauteurLigne);
  auto* LInfoJours = Libelle(GrilleHoraire_RS_InfoJoursOuvres.Texte(), false, x0, LLargeur);
  LInfoJours->SetHeight(D(2 * HauteurLigne) - D(6));
  y += D(2 * HauteurLigne) - D(6);
  auto* L = Creer<TVnSkinListe>(this);
  FListeJoursOuvres = L;
  L->SetName("ListeJoursOuvres");
  // Seven columns of 49 plus 4 make 347 unscaled pixels, enough for the whole week without the
  // scroll bars that are turned off below.
  L->SetBounds(x0, y, D(7 * LargeurJour + 4), D(HauteurLigne + 4));
  L->SetParent(this);
  L->SetFixedRows(0);
  L->SetFixedCols(0);
  L->SetScrollBars(ssNone);
  L->SetAvecBoutonExportCSV(false);
  L->LibelleExtraction()->SetVisible(false);
  L->LibelleSelection()->SetVisible(false);
  L->SetKltOptions({SansSelection});
  // Days are toggled from the mouse-down position, not from a selection, which the options above
  // turn off.
  L->OnMouseDown = TMouseEvent(this, &TFicheConfigurationGrilleHoraire::ListeJoursOuvresMouseDown);
  for (int32_t i = 0; i < 7; ++i)
    Creer<TInfoColonneListeJoursOuvres>()->CreateCol(this, L, i, D(LargeurJour));
  L->DefinirNombreLignes(1, false);
  y += D(HauteurLigne + 4 + Marge);

  (void)Libelle(GrilleHoraire_RS_DefinitionCycle.Texte(), true, x0);
  y += D(HauteurLigne);
  TVnSkinPanel* LCycles = CreerPanneauNu(this, this, "PanelCycles", alNone);
  LCycles->SetBounds(x0, y, LLargeur, D(2 * HauteurLigne));
  // No caption here: it names the first and last working days, so ActualiserCycleSemaine writes it
  // and renews it when they change.
  FRBCycleDUneSemaine = Creer<TVnRadioButton>(this);
  FRBCycleDUneSemaine->SetBounds(0, 0, LLargeur, D(HauteurLigne));
  FRBCycleDUneSemaine->SetParent(LCycles);
  FRBCycleDUneSemaine->OnClick = TNotifyEvent(this, &TFicheConfigurationGrilleHoraire::RBCycleClcick);
  FRBCyclePersonnalise = Creer<TVnRadioButton>(this);
  FRBCyclePersonnalise->SetCaption(GrilleHoraire_RS_CyclePersonnalise.Texte());
  FRBCyclePersonnalise->SetBounds(0, D(HauteurLigne), D(160), D(HauteurLigne));
  FRBCyclePersonnalise->SetParent(LCycles);
  FRBCyclePersonnalise->OnClick = TNotifyEvent(this, &TFicheConfigurationGrilleHoraire::RBCycleClcick);
  // Advances one line only, although the panel is two lines high, so that the combo and its label
  // come level with the second radio button.
  y += D(HauteurLigne);
  FComboNBJoursCycles = Combo(x0 + D(170), D(60), TNotifyEvent(this, &TFicheConfigurationGrilleHoraire::ComboNBJoursCyclesChange));
  (void)Libelle(GrilleHoraire_RS_LibJoursOuvres.Texte(), false, x0 + D(240));
  y += D(HauteurLigne + 4);
  FCBMasquerFeries = Creer<TVnCheckBox>(this);
  FCBMasquerFeries->SetCaption(GrilleHoraire_RS_MasquerFeries.Texte());
  FCBMasquerFeries->SetBounds(x0 + D(20), y, LLargeur - D(20), D(HauteurLigne));
  FCBMasquerFeries->SetParent(this);
  // Shares the handler of the two radio buttons because ModeChoisi derives one mode from all three
  // controls.
  FCBMasquerFeries->OnClick = TNotifyEvent(this, &TFicheConfigurationGrilleHoraire::RBCycleClcick);
  y += D(HauteurLigne + Marge);

  TVnSkinPanel* LBoutons = CreerPanneauBoutons(this, this, D(36), D(Marge));
  FCancelBtn = AjouterBoutonDialogue(this, LBoutons, "CancelBtn", GrilleHoraire_RS_Annuler.Texte(), D(100), D(Marge));
  FCancelBtn->SetModalResult(mrCancel);
  FCancelBtn->SetCancel(true);
  FOKBtn = AjouterBoutonDialogue(this, LBoutons, "OKBtn", GrilleHoraire_RS_Valider.Texte(), D(100), D(Marge));
  // Unlike the cancel button, this one gets no modal result: OKBtnClick decides whether the dialog
  // may close.
  FOKBtn->OnClick = TNotifyEvent(this, &TFicheConfigurationGrilleHoraire::OKBtnClick);
  SetClientSize(D(LargeurClient), y + D(36 + Marge));

  // Set during construction, so a replacement has to be assigned after the dialog is created.
  EditeurDuree = [this](TypeParamsEditDuree& AParams) { return EditerDuree(this, AParams, true); };
}

// ---- Preparation ---------------------------------------------------------------------------------

std::string TFicheConfigurationGrilleHoraire::TexteDuree(TypeDuree ADuree) const
{
  // Prefers the registered duration tool; without one, a local tool is created for this single
  // call, so the texts do not depend on the registration.
  if (IPtr<IOutilDuree> LOutil = TSingletonDictionnaireExtensions::Get<IOutilDuree>(true))
    return LOutil->FormaterEnHeuresMinutes(ADuree);
  IPtr<IOutilDuree> LPropre(Creer<TOutilDuree>());
  return LPropre->FormaterEnHeuresMinutes(ADuree);
}

void TFicheConfigurationGrilleHoraire::Preparer()
{
  SetCaption(GrilleHoraire_RS_Titre.Texte());
  const std::string LInfo = Format("<p><b>%s</b></p>", {GrilleHoraire_RS_InfoEditeur1.Texte()}) +
    Format("<p>%s<br/>%s</p>", {GrilleHoraire_RS_InfoEditeur2.Texte(), GrilleHoraire_RS_InfoEditeur3.Texte()}) +
    Format("<p>%s</p>", {GrilleHoraire_RS_InfoEditeur4.Texte()});
  // The bounds 30.0 / 1440 and 720.0 / 1440 are 30 minutes and 12 hours as fractions of a day.
  // This must come before ActualiserSequences, which reads UniteCourante to choose the unit it
  // shows.
  FParamsEditDuree =
    TypeParamsEditDuree::Create(FParametres.DureeSequence, 30.0 / 1440, 720.0 / 1440, UED_Minutes, {UED_Minutes, UED_Heures},
                                GrilleHoraire_RS_TitreEditeurDuree.Texte(), GrilleHoraire_RS_InviteEditeurDuree.Texte(), LInfo);
  ActualiserInfoSequences();
  ActualiserSequences(static_cast<int32_t>(FParametres.SequencesParJour));
  const auto LPlace = std::find(Divisions.begin(), Divisions.end(), FParametres.PlacesParSequence);
  // A division that matches no button falls back to index 0, which means no division.
  const size_t LIndice = LPlace == Divisions.end() ? 0 : static_cast<size_t>(LPlace - Divisions.begin());
  for (size_t i = 0; i < FRBPlaces.size(); ++i)
    SetCheckedSansClic(FRBPlaces[i], i == LIndice);
  // Second pass, now that a division button is checked: the first one ran too early to reject a
  // division the duration does not allow. With 45 minutes and a division of 2, this call moves the
  // choice to 1. Index + 2 hands back the number of sequences already selected.
  ActualiserSequences(FCBSequences->GetItemIndex() + 2);
  RemplirPremierJour();
  ActualiserCycleSemaine();
  std::vector<std::string> LJours;
  // Index i stands for i + 3 days, which gives 19 entries. RecalculerLongueurCycle and OKBtnClick
  // add the same 3, so the lower bound must change in all these places together.
  for (int32_t n = 3; n <= 21; ++n)
    LJours.push_back(std::to_string(n));
  FComboNBJoursCycles->SetItems(LJours);
  // Counts outside the list go to its nearest end: 5 gives index 2, 30 gives 18, and 1 gives 0.
  // Testing for less than 3 first keeps the subtraction from going below zero.
  FComboNBJoursCycles->SetItemIndex(FParametres.NbJoursOuvresParcycle < 3 ? 0 : std::min<int>(18, FParametres.NbJoursOuvresParcycle - 3));
  const bool LSemaine = FParametres.GrillesKltEnCycle == TMG_CycleHebdomadaire;
  SetCheckedSansClic(FRBCycleDUneSemaine, LSemaine);
  SetCheckedSansClic(FRBCyclePersonnalise, !LSemaine);
  // Also ticked for the weekly cycle, where the box is disabled: a user who then switches to the
  // custom cycle starts with holidays ignored.
  SetCocheSansClic(FCBMasquerFeries, LSemaine || FParametres.GrillesKltEnCycle == TMG_CycleSansFeries);
  FComboNBJoursCycles->SetEnabled(!LSemaine);
  FCBMasquerFeries->SetEnabled(!LSemaine);
}

void TFicheConfigurationGrilleHoraire::ActualiserInfoSequences()
{
  // Any duration other than 60 minutes adds the warning on a second line and turns the whole label
  // red.
  const bool LSoixante = Minutes(FParametres.DureeSequence) == 60;
  FLabelSequencesInfo1->SetCaption(LSoixante ? GrilleHoraire_RS_InfoSequences1.Texte()
                                             : GrilleHoraire_RS_InfoSequences1.Texte() + "\r\n" + GrilleHoraire_RS_AttentionSTSWEB.Texte());
  DefinirStylePolice(FLabelSequencesInfo1, {}, LSoixante ? clBlack : clRed);
}

// Refreshes all that depends on the sequence duration: its label, the list of counts, the day's
// total, the allowed divisions and the step. ANombreVoulu is a number of sequences, not an index.
void TFicheConfigurationGrilleHoraire::ActualiserSequences(int32_t ANombreVoulu)
{
  const int32_t M = Minutes(FParametres.DureeSequence);
  if (FParamsEditDuree.UniteCourante == UED_Heures)
    FLabelDureeSequence_Valeur->SetCaption(Format("%d %s", {M / 60, FicheEditDuree_RS_Heures.Texte()}));
  else
    FLabelDureeSequence_Valeur->SetCaption(Format("%d %s", {M, FicheEditDuree_RS_Minutes.Texte()}));
  FNmax = NombreMaxSequences(FParametres.DureeSequence);
  std::vector<std::string> LTextes;
  // The list starts at 2, so index i stands for i + 2 sequences; every reader of the combo adds
  // this 2.
  for (int32_t n = 2; n <= FNmax; ++n)
    LTextes.push_back(TexteNbSequences(n));
  FCBSequences->SetItems(LTextes);
  // A count that no longer fits takes the largest one. At 60 minutes, 10 sequences give index 8;
  // at 180 minutes FNmax is 8, so the last entry, index 6, is taken and means 8 sequences.
  FCBSequences->SetItemIndex(ANombreVoulu >= 2 && ANombreVoulu <= FNmax ? ANombreVoulu - 2 : static_cast<int>(LTextes.size()) - 1);
  ActualiserTotal();
  // Starts at 1 because an undivided sequence is valid for any duration. That first button
  // therefore stays enabled and can take over when the checked one has to be disabled.
  for (size_t i = 1; i < FRBPlaces.size(); ++i) {
    FRBPlaces[i]->SetEnabled(DivisionAutorisee(FParametres.DureeSequence, Divisions[i]));
    if (!FRBPlaces[i]->GetEnabled() && FRBPlaces[i]->GetChecked()) {
      SetCheckedSansClic(FRBPlaces[i], false);
      SetCheckedSansClic(FRBPlaces[0], true);
    }
  }
  // Comes last, since the loop above may have changed the chosen division.
  ActualiserPas();
}

void TFicheConfigurationGrilleHoraire::ActualiserTotal()
{
  // Index 8 means 10 sequences, so 60 minutes each give a day of 10 hours.
  FLabelCalculDureeTotale->SetCaption(TexteDuree(FParametres.DureeSequence * (FCBSequences->GetItemIndex() + 2)));
}

uint32_t TFicheConfigurationGrilleHoraire::DivisionChoisie() const
{
  for (size_t i = 0; i < FRBPlaces.size(); ++i)
    if (FRBPlaces[i]->GetChecked())
      return Divisions[i];
  // With no button checked the answer is 1, never 0, because ActualiserPas divides by this result.
  return 1;
}

void TFicheConfigurationGrilleHoraire::ActualiserPas()
{
  const uint32_t k = DivisionChoisie();
  FLabelCalculDureePasHoraire->SetCaption(TexteDuree(FParametres.DureeSequence / k));
  // Divisions 3, 4, 6 and 12 bring up the warning. For 60 minutes in 4 it quotes steps of 15
  // minutes; the integer division is exact because only divisions into whole minutes stay enabled.
  FLabelPasHoraireInfo2->SetVisible(k > 2);
  if (k > 2)
    FLabelPasHoraireInfo2->SetCaption(Format(GrilleHoraire_RS_AvertissementDecoupage_DD,
                                             {static_cast<int32_t>(k), Minutes(FParametres.DureeSequence) / static_cast<int32_t>(k)}));
}

void TFicheConfigurationGrilleHoraire::RemplirPremierJour()
{
  std::vector<std::string> LJours;
  for (uint32_t i = 0; i < 7; ++i)
    LJours.push_back(NomJour(FParametres.PremierJourSemaine, i, true));
  FCBPremierJour->SetItems(LJours);
  // The list is rebuilt to start at the current first day, so the selection is back at 0 and a
  // later index is directly the shift to apply.
  FCBPremierJour->SetItemIndex(0);
}

void TFicheConfigurationGrilleHoraire::ActualiserCycleSemaine()
{
  // Ends on the highest working position; days off before it do not show. Positions 0, 1, 3 and 4
  // working give 4, so the caption runs from the first to the fifth day. With no working day, both
  // names are the first day's.
  uint32_t LDernier = 0;
  for (uint32_t i = 0; i < 7; ++i)
    if (FParametres.JoursOuvres[i])
      LDernier = i;
  FRBCycleDUneSemaine->SetCaption(
    Format(GrilleHoraire_RS_CycleSemaine_SS,
           {NomJour(FParametres.PremierJourSemaine, 0, true), NomJour(FParametres.PremierJourSemaine, LDernier, true)}));
}

// ---- Changes -------------------------------------------------------------------------------------

void TFicheConfigurationGrilleHoraire::CBPremierJourChange(TObject*)
{
  const int s = FCBPremierJour->GetItemIndex();
  // Index 0 is the day already in force and a negative index means no selection; neither changes
  // anything.
  if (s <= 0)
    return;
  uint32_t LPremier = FParametres.PremierJourSemaine + static_cast<uint32_t>(s);
  // Day numbers run from 1 to 7 and s is at most 6, so one subtraction is enough: 6 + 3 = 9
  // becomes 2.
  if (LPremier > 7)
    LPremier -= 7;
  FParametres.PremierJourSemaine = LPremier;
  // Turned by the same shift as the first day, so that each weekday keeps its own state, apart
  // from the new first day, which is made to work.
  FParametres.JoursOuvres = TournerJoursOuvres(FParametres.JoursOuvres, static_cast<uint32_t>(s));
  // Must follow the change of PremierJourSemaine, from which the names are rebuilt.
  RemplirPremierJour();
  ActualiserCycleSemaine();
  FListeJoursOuvres->Invalidate();
}

void TFicheConfigurationGrilleHoraire::BasculerJourOuvre(int32_t APosition)
{
  // The first day always works.
  if (APosition < 1 || APosition > 6)
    return;
  FParametres.JoursOuvres[static_cast<size_t>(APosition)] = !FParametres.JoursOuvres[static_cast<size_t>(APosition)];
  FListeJoursOuvres->Invalidate();
  // The weekly cycle's length is the number of working days, so a toggled day changes it; a custom
  // length is simply read again from its combo.
  RecalculerLongueurCycle();
  ActualiserCycleSemaine();
}

void TFicheConfigurationGrilleHoraire::ListeJoursOuvresMouseDown(TObject*, TMouseButton, TShiftState, int AX, int AY)
{
  // Starting at -1 makes a click that hits no cell fail the test below. The list has a single row,
  // so the column alone gives the day.
  int32_t LCol = -1, LRow = -1;
  FListeJoursOuvres->Grille()->MouseToCell(AX, AY, LCol, LRow);
  if (LCol >= 0 && LRow >= 0)
    BasculerJourOuvre(LCol);
}

void TFicheConfigurationGrilleHoraire::CBSequencesChange(TObject*) { ActualiserTotal(); }

void TFicheConfigurationGrilleHoraire::BtnEditerDureeSequenceClick(TObject*)
{
  // The empty test matters because calling an empty std::function throws. If the editor returns
  // false, the record and the controls stay as they are.
  if (!EditeurDuree || !EditeurDuree(FParamsEditDuree))
    return;
  // 60 minutes is accepted without a question; any other duration must be confirmed, and a refusal
  // restores the editor's value before the record is touched.
  if (Minutes(FParamsEditDuree.Duree) != 60 &&
      DemanderConfirmation(GrilleHoraire_RS_ConfirmerDuree.Texte(), GrilleHoraire_RS_AttentionSTSWEB.Texte()) != mrYes) {
    FParamsEditDuree.RestaurerDureeInitiale();
    return;
  }
  FParametres.DureeSequence = FParamsEditDuree.Duree;
  ActualiserInfoSequences();
  // The index is read before the call rebuilds the list, so the chosen count survives if it still
  // fits. Once reduced, it is not restored: 10 sequences cut to 8 by a 180-minute duration remain
  // 8 when it returns to 60.
  ActualiserSequences(FCBSequences->GetItemIndex() + 2);
  FParamsEditDuree.MAJDureeInitiale();
}

void TFicheConfigurationGrilleHoraire::RBUnePlaceClick(TObject*) { ActualiserPas(); }

// The weekly button wins whatever the state of the holiday box, which only separates the two
// custom modes.
TypeModeGrillesKlt TFicheConfigurationGrilleHoraire::ModeChoisi() const
{
  if (FRBCycleDUneSemaine->GetChecked())
    return TMG_CycleHebdomadaire;
  return FCBMasquerFeries->GetChecked() ? TMG_CycleSansFeries : TMG_CycleAvecferies;
}

void TFicheConfigurationGrilleHoraire::RBCycleClcick(TObject*)
{
  // The mode is derived afresh from the controls, so it does not matter which of the three was
  // clicked.
  FParametres.GrillesKltEnCycle = ModeChoisi();
  const bool LPersonnalise = FParametres.GrillesKltEnCycle != TMG_CycleHebdomadaire;
  FComboNBJoursCycles->SetEnabled(LPersonnalise);
  FCBMasquerFeries->SetEnabled(LPersonnalise);
  RecalculerLongueurCycle();
}

void TFicheConfigurationGrilleHoraire::RecalculerLongueurCycle()
{
  // Custom: index 4 gives 7 days. Weekly: the length is the count of working days, 5 for a
  // five-day week.
  if (ModeChoisi() != TMG_CycleHebdomadaire)
    FParametres.NbJoursOuvresParcycle = static_cast<uint32_t>(FComboNBJoursCycles->GetItemIndex() + 3);
  else
    FParametres.NbJoursOuvresParcycle =
      static_cast<uint32_t>(std::count(FParametres.JoursOuvres.begin(), FParametres.JoursOuvres.end(), true));
}

void TFicheConfigurationGrilleHoraire::ComboNBJoursCyclesChange(TObject*) { RecalculerLongueurCycle(); }

// Writes the choices that live only in the controls until now, then checks the days. The first
// day, the working days and the duration are already in the record through their handlers.
void TFicheConfigurationGrilleHoraire::OKBtnClick(TObject*)
{
  FParametres.PlacesParSequence = DivisionChoisie();
  FParametres.GrillesKltEnCycle = ModeChoisi();
  FParametres.NbJoursOuvresParcycle = static_cast<uint32_t>(FComboNBJoursCycles->GetItemIndex() + 3);
  // Without a selection the record keeps its number of sequences; index -1 would otherwise be
  // stored as 1.
  if (FCBSequences->GetItemIndex() >= 0)
    FParametres.SequencesParJour = static_cast<uint32_t>(FCBSequences->GetItemIndex() + 2);
  // The handlers never switch position 0 off, so this catches a record that arrived with no
  // working day. Returning without a modal result leaves the dialog open for the user to pick one.
  if (std::none_of(FParametres.JoursOuvres.begin(), FParametres.JoursOuvres.end(), [](bool J) { return J; })) {
    (void)AfficherInformation(GrilleHoraire_RS_UnJourOuvre.Texte(), "");
    return;
  }
  SetModalResult(mrOk);
}

bool ParametrerGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AParametres)
{
  // The dialog keeps a reference to this copy, so the copy must outlive it: the inner block
  // destroys the dialog before the copy is read back.
  TypeParametresGrilleNouvelleBase LCopie = AParametres;
  bool LOk = false;
  {
    TObjetPossede<TFicheConfigurationGrilleHoraire> LFiche(Creer<TFicheConfigurationGrilleHoraire>(nullptr, LCopie));
    LFiche->Preparer();
    LOk = LFiche->ShowModal() == mrOk;
  }
  AParametres = LCopie;
  return LOk;
}

bool TParametrageGrilleNouvelleBase::ParametrerGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AParametres)
{
  // The leading :: selects the free function; without it the name would resolve to this method,
  // which would call itself without end.
  return ::ParametrerGrilleNouvelleBase(AParametres);
}

// ---- Summary of a loaded base's grid -------------------------------------------------------------

TypeTextesStructureGrille TextesStructureGrille(const TypeInfoParametresGrille& AInfo)
{
  // Pure formatting: the day texts and the step duration arrive as ready strings, the rest is
  // built from numbers.
  TypeTextesStructureGrille T;
  T.PremierJour = AInfo.PremierJourSemaine;
  T.JoursOuvres = AInfo.JoursOuvres;
  T.Sequences = Format(StructureGrille_RS_Sequences_D, {static_cast<int32_t>(AInfo.SequencesParJour)});
  T.DureeSequence = Format(StructureGrille_RS_Minutes_D, {Minutes(AInfo.DureeSequence)});
  // A single place per sequence reads "Aucun", four read "en 4"; the step duration follows in both
  // cases.
  T.Decoupage = (AInfo.PlacesParSequence == 1 ? GrilleHoraire_RS_Aucun.Texte()
                                              : Format(GrilleHoraire_RS_En_D, {static_cast<int32_t>(AInfo.PlacesParSequence)})) +
    " " + Format(StructureGrille_RS_DureePas_S, {AInfo.StrDureePasHoraire});
  T.Cycle = AInfo.GrillesKltEnCycle == TMG_CycleHebdomadaire
    ? StructureGrille_RS_CycleSemaine.Texte()
    : Format(StructureGrille_RS_CyclePersonnalise_D, {static_cast<int32_t>(AInfo.NbJoursOuvresParCycle)});
  return T;
}

TFrameInfoStructureGrille::TFrameInfoStructureGrille(TComponent* AOwner, const IPtr<IGestionAProposBaseHlv>& ADonnees)
    : TVnSkinFrame(AOwner), FDonnees(ADonnees)
{}

void TFrameInfoStructureGrille::ConstruireFrame()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  // Read once while the frame is built, so later changes in the data do not show. Without a data
  // source, a default record is formatted instead.
  FTextes = TextesStructureGrille(FDonnees ? FDonnees->GetInfoParametresGrille() : TypeInfoParametresGrille{});
  int y = D(Marge);
  // Adds one row and moves y down itself, unlike the dialog's label lambda. Titles start at 10 and
  // other captions at 20 unscaled pixels, with the values in a column at 200.
  auto Ligne = [&](const std::string& ALibelle, const std::string& AValeur, bool ATitre) {
    auto* L = Creer<TVnLabelPoliceLibre>(this);
    L->SetAutoSize(true);
    L->SetCaption(ALibelle);
    L->SetLeft(D(ATitre ? Marge : 2 * Marge));
    L->SetTop(y);
    L->SetParent(this);
    if (ATitre)
      DefinirStylePolice(L, {fsBold}, clBlack);
    // A title passes an empty value and so gets no second label.
    if (!AValeur.empty()) {
      auto* V = Creer<TVnLabelPoliceLibre>(this);
      V->SetAutoSize(true);
      V->SetCaption(AValeur);
      V->SetLeft(D(200));
      V->SetTop(y);
      V->SetParent(this);
      DefinirStylePolice(V, {fsBold}, clBlack);
    }
    y += D(HauteurLigne);
  };
  Ligne(StructureGrille_RS_Jours.Texte(), "", true);
  Ligne(StructureGrille_RS_PremierJour.Texte(), FTextes.PremierJour, false);
  Ligne(StructureGrille_RS_JoursOuvres.Texte(), FTextes.JoursOuvres, false);
  Ligne(StructureGrille_RS_DefinitionCycle.Texte(), FTextes.Cycle, false);
  // An extra margin separates the days from the division of the day.
  y += D(Marge);
  Ligne(StructureGrille_RS_DecoupageJournee.Texte(), "", true);
  Ligne(StructureGrille_RS_NombreSequences.Texte(), FTextes.Sequences, false);
  Ligne(StructureGrille_RS_DureeSequence.Texte(), FTextes.DureeSequence, false);
  Ligne(StructureGrille_RS_DecoupageSequence.Texte(), FTextes.Decoupage, false);
}
