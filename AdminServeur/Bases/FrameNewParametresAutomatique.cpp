/*
 * Edits when an automatic export runs, either at a time of day with a repeat interval or on an
 * event, closing or saving. Initialiser chooses the mode, the layout and the callbacks, so it
 * comes before the setters, several of which ignore values that do not fit the mode. User changes
 * meet in ChangementCommun, which copies the controls into the fields and then calls the owner
 * back. The time and the data choice have their own paths through dialogs. FRemplissage marks the
 * moments when the code itself fills controls, so that these do not pass for user changes.
 */
#include "AdminServeur/Bases/FrameNewParametresAutomatique.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "AdminServeur/Bases/FrameCP_ChoixDonneesExport.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Fiches/VnUtilitairesAffichage.h"
#include "CommunProduits/Affichage/Saisies/Champs/SaisiesSurPlace.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/Times.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
using F = TFrameNewParametresAuto;

constexpr int MinutesParJour = 1440;
constexpr int Largeur = 600;
constexpr int HauteurHaut = 26;
constexpr int LargeurHautDroit = 220;
constexpr int Gauche = 24;
constexpr int LigneChoix = 32;
constexpr int HauteurLigne = 28;
constexpr int HauteurControle = 22;
constexpr int LargeurHeure = 60;
constexpr int LargeurFrequence = 140;
constexpr int LargeurFrequenceMin = 110;
constexpr int LargeurRadio = 190;
constexpr int LargeurTester = 130;
constexpr int MargeDroite = 8;
constexpr int EcartEtiquette = 5;
constexpr int EcartRepetition = 40;
}  // namespace

// Both tables must stay in ascending order and end with 1440: RemplirFrequences places an extra
// interval by comparing neighbours, and an unknown value falls back on the last entry, one day.
// The entries point to the resource strings, so the text is read when the list is filled.
const std::vector<TypeEntreeIntervalle>& TableIntervalles(bool ACourts)
{
  static const std::vector<TypeEntreeIntervalle> LCourts = {
    {5, &ImportExportRes_RS_FrequenceCinqMinutes},     {15, &ImportExportRes_RS_FrequenceUnQuartDheure},
    {30, &ImportExportRes_RS_FrequenceUneDemieDheure}, {60, &ImportExportRes_RS_FrequenceUneHeure},
    {120, &ImportExportRes_RS_FrequenceDeuxHeures},    {180, &ImportExportRes_RS_FrequenceTroisHeures},
    {240, &ImportExportRes_RS_FrequenceQuatreHeures},  {300, &ImportExportRes_RS_FrequenceCinqHeures},
    {360, &ImportExportRes_RS_FrequenceSixHeures},     {420, &ImportExportRes_RS_FrequenceSeptHeures},
    {480, &ImportExportRes_RS_FrequenceHuitHeures},    {540, &ImportExportRes_RS_FrequenceNeufHeures},
    {600, &ImportExportRes_RS_FrequenceDixHeures},     {660, &ImportExportRes_RS_FrequenceOnzeHeures},
    {720, &ImportExportRes_RS_FrequenceDouzeHeures},   {1440, &ImportExportRes_RS_FrequenceUnJour},
  };
  // The long table is the short one from 2 hours on.
  static const std::vector<TypeEntreeIntervalle> LLongs(LCourts.begin() + 4, LCourts.end());
  return ACourts ? LCourts : LLongs;
}

// Picks the shortest wording that loses nothing: 45 gives minutes, 180 gives 3 hours, and 125
// gives 2 hours with "05", the zero keeping two digits. The remainder is under 60 for a positive
// interval, so the buffer holds it with its terminator.
std::string TexteIntervalleHorsTable(int32_t AMinutes)
{
  if (AMinutes < 60)
    return Format(ImportExportRes_RS_ToutesLesMinutes_D, {AMinutes});
  if (AMinutes % 60 == 0)
    return Format(ImportExportRes_RS_ToutesLesHeures_D, {AMinutes / 60});
  char LMinutes[4];
  std::snprintf(LMinutes, sizeof LMinutes, "%02d", static_cast<int>(AMinutes % 60));
  return Format(ImportExportRes_RS_ToutesLesHeuresMinutes_DS, {AMinutes / 60, std::string(LMinutes)});
}

// Forwards the list's changes to the frame while it lives; the list may keep it longer.
class TFrameNewParametresAuto::TObservateur : public TObjetInterfacable, public INotifListeServiceEchangeData
{
  VN_CLASSE(TObservateur, TObjetInterfacable, INotifListeServiceEchangeData)
public:
  explicit TObservateur(TFrameNewParametresAuto* AFrame) : FFrame(AFrame) {}
  void ListeModifiee() override
  {
    if (FFrame)
      FFrame->RemplirServices();
  }
  // Not owned. The frame's destructor sets it to null, after which ListeModifiee does nothing.
  TFrameNewParametresAuto* FFrame;
};

TFrameNewParametresAuto::TFrameNewParametresAuto(TComponent* AOwner) : TVnSkinFrame(AOwner) {}

TFrameNewParametresAuto::~TFrameNewParametresAuto()
{
  // The link to the frame is cut before the observer is removed, so a list that still holds the
  // observer, or notifies it late, cannot reach a destroyed frame.
  if (FObservateur) {
    if (auto* o = dynamic_cast<TObservateur*>(FObservateur.get()))
      o->FFrame = nullptr;
    if (FServices)
      FServices->RetirerObservateur(FObservateur);
  }
}

// Creates the controls once, with their handlers. Most of the positions, captions and visibilities
// wait for Initialiser, as they depend on the mode and on the measured texts.
void TFrameNewParametresAuto::ConstruireFrame()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FrameNewParametresAuto");
  SetBounds(0, 0, D(Largeur), D(LigneChoix + 3 * HauteurLigne));
  FPanelHaut = CreerPanneauNu(this, this, "PanelHaut", alTop);
  FPanelHaut->SetHeight(D(HauteurHaut));
  FPanelHautDroit = CreerPanneauNu(this, FPanelHaut, "PanelHautDroit", alRight);
  FPanelHautDroit->SetWidth(D(LargeurHautDroit));
  FPanelActivation = CreerPanneauNu(this, FPanelHaut, "PanelActivation", alClient);
  FCheckBoxActiver = Creer<TVnCheckBox>(this);
  FCheckBoxActiver->SetName("CheckBoxActiver");
  FCheckBoxActiver->SetParent(FPanelActivation);
  FCheckBoxActiver->SetBounds(D(4), D(2), D(Largeur - LargeurHautDroit - 8), D(HauteurControle));
  FCheckBoxActiver->OnClick = TNotifyEvent(this, &F::CheckBoxActiverClick);
  FCBServicesData = Creer<TVnComboBox>(this);
  FCBServicesData->SetName("CBServicesData");
  FCBServicesData->SetStyle(csOwnerDrawFixed);
  FCBServicesData->OnComboBoxDrawItem = TVnDrawItem(this, &F::CBServicesDataDrawItem);
  FCBServicesData->SetParent(FPanelHautDroit);
  FCBServicesData->SetBounds(0, D(2), D(LargeurHautDroit - MargeDroite), D(HauteurControle));
  // The services, the frequency and both radio buttons share ChangementClick, which tells the
  // frequency apart by its sender.
  FCBServicesData->OnChange = TNotifyEvent(this, &F::ChangementClick);

  const auto LLabel = [this](const char* ANom) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetParent(this);
    return l;
  };
  const auto LRadio = [this](const char* ANom) {
    auto* r = Creer<TVnRadioButton>(this);
    r->SetName(ANom);
    r->SetParent(this);
    r->OnClick = TNotifyEvent(this, &F::ChangementClick);
    return r;
  };
  FLblChoixDonneesExport = LLabel("LblChoixDonneesExport");
  FBtnChoixDonneesExport = Creer<TVnFlatBoutonImage>(this);
  FBtnChoixDonneesExport->SetName("BtnChoixDonneesExport");
  FBtnChoixDonneesExport->AffecterSansImage();
  FBtnChoixDonneesExport->SetCaption("...");
  FBtnChoixDonneesExport->SetParent(this);
  FBtnChoixDonneesExport->OnClick = TNotifyEvent(this, &F::BtnChoixDonneesExportClick);
  FLblDeclencherA = LLabel("LblDeclencherA");
  FPanelHeureExport = Creer<TVnPanelEdit>(this);
  FPanelHeureExport->SetName("PanelHeureExport");
  FPanelHeureExport->SetParent(this);
  FPanelHeureExport->OnClick = TNotifyEvent(this, &F::PanelHeureExportClick);
  FLblRepetitionToutesLes = LLabel("LblRepetitionToutesLes");
  FCBFrequence = Creer<TVnComboBox>(this);
  FCBFrequence->SetName("CBFrequence");
  FCBFrequence->SetStyle(csDropDownList);
  FCBFrequence->SetParent(this);
  FCBFrequence->OnChange = TNotifyEvent(this, &F::ChangementClick);
  FRadioFermeture = LRadio("RadioFermeture");
  FRadioSave = LRadio("RadioSave");
  FButtonTester = Creer<TVnButton>(this);
  FButtonTester->SetName("ButtonTester");
  FButtonTester->SetParent(this);
  FButtonTester->OnClick = TNotifyEvent(this, &F::ButtonTesterClick);
}

// May be called again to change the mode or the callbacks, but the first service list given is
// kept, so the observer is registered a single time.
void TFrameNewParametresAuto::Initialiser(bool AModeEvenement, TSurModification ASurModification, TSurActivation ASurActivation,
                                          TSurChoixService ASurChoixService, const IPtr<IGestionListeServiceEchangeData>& AServices,
                                          TSurTester ASurTester, bool AIntervallesCourts, bool ALigneUnique, bool AAvecChoixDonnees)
{
  FModeEvenement = AModeEvenement;
  FSurModification = std::move(ASurModification);
  FSurActivation = std::move(ASurActivation);
  FSurChoixService = std::move(ASurChoixService);
  FSurTester = std::move(ASurTester);
  FIntervallesCourts = AIntervallesCourts;
  FLigneUnique = ALigneUnique;
  FAvecChoixDonnees = AAvecChoixDonnees;
  // Done before the layout, which shows the service combo and words the activation box according
  // to FServices.
  if (AServices && !FServices) {
    FServices = AServices;
    FObservateur = IPtr<INotifListeServiceEchangeData>(Creer<TObservateur>(this));
    FServices->AjouterObservateur(FObservateur);
  }
  DisposerEtTextes();
  if (FCBServicesData->GetVisible())
    RemplirServices();
  ActualiserActivation();
}

// Sets the captions before the positions, because both layouts measure the label texts to place
// what follows them.
void TFrameNewParametresAuto::DisposerEtTextes()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FRadioFermeture->SetCaption(ImportExportRes_RS_SurFermeture.Texte());
  FRadioSave->SetCaption(ImportExportRes_RS_SurSauvegarde.Texte());
  FLblDeclencherA->SetCaption(ImportExportRes_RS_DeclenchementA.Texte());
  FLblRepetitionToutesLes->SetCaption(ImportExportRes_RS_ExportToutesLes.Texte());
  FLblChoixDonneesExport->SetCaption(ImportExportRes_RS_ChoixDonneesExport.Texte());
  FButtonTester->SetCaption(ImportExportRes_RS_Tester.Texte());
  FButtonTester->SetVisible(static_cast<bool>(FSurTester));
  // The button's left edge must be set before the layout is chosen: DisposerUneLigne reads it to
  // size the frequency combo, and the layouts then move the top alone.
  FButtonTester->SetBounds(GetWidth() - D(MargeDroite + LargeurTester), 0, D(LargeurTester), D(HauteurControle + 2));
  if (FLigneUnique)
    DisposerUneLigne();
  else
    DisposerDeuxLignes();

  // The two modes share the same place, so the controls of one are hidden when those of the other
  // show. The service combo needs the time mode and a service list.
  const bool LTemps = !FModeEvenement;
  FRadioFermeture->SetVisible(FModeEvenement && FRadiosVisibles);
  FRadioSave->SetVisible(FModeEvenement && FRadiosVisibles);
  for (TControl* c : std::initializer_list<TControl*>{FLblDeclencherA, FPanelHeureExport, FLblRepetitionToutesLes, FCBFrequence})
    c->SetVisible(LTemps);
  FCBServicesData->SetVisible(LTemps && FServices);
  FPanelHautDroit->SetVisible(FCBServicesData->GetVisible());
  FCheckBoxActiver->SetCaption(FCBServicesData->GetVisible() ? ImportExportRes_RS_ActiverExportAutoVers.Texte()
                                                             : ImportExportRes_RS_ActiverExportAuto.Texte());
  // The list starts without any interval of its own and on its last entry, one day, until
  // SetIntervalle gives the real value.
  if (FCBFrequence->GetVisible()) {
    RemplirFrequences(0);
    FCBFrequence->SetItemIndex(FCBFrequence->Count() - 1);
  }
}

// The time and the repetition are placed one under the other, and the radio buttons use the same
// two lines. Before scaling, with the data choice, the lines are at 60 and 88 and the frame is 116
// high; without it they are at 32 and 60 and the height is 88.
void TFrameNewParametresAuto::DisposerDeuxLignes()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  // The wider of the two labels sets a common left edge for the time and the frequency, so they
  // line up in any language.
  const int LEtiquettes =
    std::max(TVnRetaillageObjet::LargeurTexteSelonPolice(FLblDeclencherA->GetFont(), FLblDeclencherA->GetCaption()),
             TVnRetaillageObjet::LargeurTexteSelonPolice(FLblRepetitionToutesLes->GetFont(), FLblRepetitionToutesLes->GetCaption()));
  // Without the data choice its line goes and every line under it moves up.
  const int LDecalage = FAvecChoixDonnees ? 0 : HauteurLigne;
  const int LPremiere = D(LigneChoix + HauteurLigne - LDecalage);
  const int LSeconde = D(LigneChoix + 2 * HauteurLigne - LDecalage);
  const int LSaisies = D(Gauche) + LEtiquettes + D(EcartEtiquette);
  const int LLargeurChoix =
    TVnRetaillageObjet::LargeurTexteSelonPolice(FLblChoixDonneesExport->GetFont(), FLblChoixDonneesExport->GetCaption());
  FLblChoixDonneesExport->SetBounds(D(Gauche), D(LigneChoix + 3), LLargeurChoix + D(4), D(18));
  FBtnChoixDonneesExport->SetBounds(D(Gauche) + LLargeurChoix + D(4 + EcartEtiquette), D(LigneChoix), D(32), D(HauteurControle));
  FLblChoixDonneesExport->SetVisible(FAvecChoixDonnees);
  FBtnChoixDonneesExport->SetVisible(FAvecChoixDonnees);
  FLblDeclencherA->SetBounds(D(Gauche), LPremiere + D(3), LEtiquettes + D(2), D(18));
  FPanelHeureExport->SetBounds(LSaisies, LPremiere, D(LargeurHeure), D(HauteurControle));
  FLblRepetitionToutesLes->SetBounds(D(Gauche), LSeconde + D(3), LEtiquettes + D(2), D(18));
  FCBFrequence->SetBounds(LSaisies, LSeconde, D(LargeurFrequence), D(HauteurControle));
  FRadioFermeture->SetBounds(D(Gauche), LPremiere, D(LargeurRadio), D(HauteurControle));
  FRadioSave->SetBounds(D(Gauche), LSeconde, D(LargeurRadio), D(HauteurControle));
  FButtonTester->SetTop(LSeconde);
  SetHeight(LSeconde + D(HauteurLigne));
}

// Places each control from the right edge of the one before it, so the order of these calls
// matters. The data choice has no room here and is hidden even if Initialiser asked for it.
void TFrameNewParametresAuto::DisposerUneLigne()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  const int LLigne = D(LigneChoix);
  const int LLargeurDeclencher = TVnRetaillageObjet::LargeurTexteSelonPolice(FLblDeclencherA->GetFont(), FLblDeclencherA->GetCaption());
  const int LLargeurRepetition =
    TVnRetaillageObjet::LargeurTexteSelonPolice(FLblRepetitionToutesLes->GetFont(), FLblRepetitionToutesLes->GetCaption());
  FLblDeclencherA->SetBounds(D(Gauche), LLigne + D(3), LLargeurDeclencher + D(2), D(18));
  FPanelHeureExport->SetBounds(FLblDeclencherA->GetLeft() + FLblDeclencherA->GetWidth() + D(EcartEtiquette), LLigne, D(LargeurHeure),
                               D(HauteurControle));
  FLblRepetitionToutesLes->SetBounds(FPanelHeureExport->GetLeft() + FPanelHeureExport->GetWidth() + D(EcartRepetition), LLigne + D(3),
                                     LLargeurRepetition + D(2), D(18));
  const int LGaucheFrequence = FLblRepetitionToutesLes->GetLeft() + FLblRepetitionToutesLes->GetWidth() + D(EcartEtiquette);
  // The test button on the same line keeps its place: the combo gives up what overlaps it.
  const int LLargeurFrequence = FButtonTester->GetVisible()
    ? std::clamp(FButtonTester->GetLeft() - D(MargeDroite) - LGaucheFrequence, D(LargeurFrequenceMin), D(LargeurFrequence))
    : D(LargeurFrequence);
  FCBFrequence->SetBounds(LGaucheFrequence, LLigne, LLargeurFrequence, D(HauteurControle));
  // The radio buttons take their left edges from the two labels, which are hidden in the event
  // mode but have just been placed.
  FRadioFermeture->SetBounds(FLblDeclencherA->GetLeft(), LLigne, D(LargeurRadio), D(HauteurControle));
  FRadioSave->SetBounds(FLblRepetitionToutesLes->GetLeft(), LLigne, D(LargeurRadio), D(HauteurControle));
  FLblChoixDonneesExport->SetVisible(false);
  FBtnChoixDonneesExport->SetVisible(false);
  FButtonTester->SetTop(LLigne);
  SetHeight(LLigne + D(HauteurLigne));
}

// Rebuilds the list and FMinutesEntrees together: entry i of one must describe entry i of the
// other, as the selection is turned into minutes by its index. AHorsTable is an interval to add to
// the table; 0 adds none. With 45 and the short table the list starts 5, 15, 30, 45, 60.
void TFrameNewParametresAuto::RemplirFrequences(int32_t AHorsTable)
{
  FMinutesEntrees.clear();
  std::vector<std::string> LTextes;
  for (const TypeEntreeIntervalle& e : TableIntervalles(FIntervallesCourts)) {
    // A stored interval of its own keeps its place among the others.
    if (AHorsTable > 0 && AHorsTable < e.Minutes &&
        std::find(FMinutesEntrees.begin(), FMinutesEntrees.end(), AHorsTable) == FMinutesEntrees.end()) {
      FMinutesEntrees.push_back(AHorsTable);
      LTextes.push_back(TexteIntervalleHorsTable(AHorsTable));
    }
    FMinutesEntrees.push_back(e.Minutes);
    LTextes.push_back(e.Texte->Texte());
  }
  // The loop inserts before a larger entry, so an interval longer than a day, such as 2880, finds
  // no place there and goes last.
  if (AHorsTable > MinutesParJour) {
    FMinutesEntrees.push_back(AHorsTable);
    LTextes.push_back(TexteIntervalleHorsTable(AHorsTable));
  }
  FCBFrequence->SetItems(std::move(LTextes));
}

// Without a usable selection the answer is one day, so the caller does not have to handle an index
// of -1.
int32_t TFrameNewParametresAuto::MinutesSelectionnees() const
{
  const int i = FCBFrequence->GetItemIndex();
  return i >= 0 && i < static_cast<int>(FMinutesEntrees.size()) ? FMinutesEntrees[i] : MinutesParJour;
}

// A value that is not in the list selects the last entry; an empty list gives -1.
void TFrameNewParametresAuto::SelectionnerMinutes(int32_t AMinutes)
{
  const auto LPos = std::find(FMinutesEntrees.begin(), FMinutesEntrees.end(), AMinutes);
  FCBFrequence->SetItemIndex(LPos == FMinutesEntrees.end() ? FCBFrequence->Count() - 1 : static_cast<int>(LPos - FMinutesEntrees.begin()));
}

// In the event mode FIntervalle is left as it is. In the time mode it takes the value actually
// selected, which can differ from the request: 45 is added to the list and gives 45 / 1440 =
// 0.03125 day, while 15 with the long table selects one day and gives 1. Zero or a negative value
// also ends on one day.
void TFrameNewParametresAuto::SetIntervalle(int32_t AMinutes)
{
  if (FModeEvenement) {
    FCBFrequence->SetItemIndex(FCBFrequence->Count() > 0 ? 0 : -1);
    return;
  }
  const auto EstDans = [AMinutes](bool ACourts) {
    const auto& t = TableIntervalles(ACourts);
    return std::any_of(t.begin(), t.end(), [AMinutes](const TypeEntreeIntervalle& e) { return e.Minutes == AMinutes; });
  };
  // An interval that no table offers was set elsewhere: shown as such, it is not lost on the next
  // save. One that only the other table offers takes the last entry.
  RemplirFrequences(AMinutes > 0 && !EstDans(true) && !EstDans(false) ? AMinutes : 0);
  // Needs the list just rebuilt: it searches FMinutesEntrees for the value.
  SelectionnerMinutes(AMinutes);
  FIntervalle = static_cast<double>(MinutesSelectionnees()) / MinutesParJour;
}

// FIntervalle is a fraction of a day, and a value such as 5 / 1440 has no exact binary form.
// Adding 0.5 before the floor gives the nearest minute, where plain truncation could give 4.
int32_t TFrameNewParametresAuto::GetIntervalle() const { return static_cast<int32_t>(std::floor(FIntervalle * MinutesParJour + 0.5)); }

// Filters are ignored when the data choice is not offered, so Initialiser must have run with that
// option before this call.
void TFrameNewParametresAuto::SetFiltres(const TypeFiltresImportExport& AFiltres)
{
  if (FAvecChoixDonnees)
    FFiltres = AFiltres;
}

// Call it after Initialiser, which writes the default caption again.
void TFrameNewParametresAuto::SetLibelleActivation(const std::string& ATexte) { FCheckBoxActiver->SetCaption(ATexte); }

// Makes the activation box usable or not without changing its tick or FActif. The trigger controls
// follow, since they need the box both ticked and enabled.
void TFrameNewParametresAuto::Activer(bool AActif)
{
  FCheckBoxActiver->SetEnabled(AActif);
  ActualiserActivation();
}

void TFrameNewParametresAuto::SetActif(bool AActif)
{
  SetCocheSansClic(FCheckBoxActiver, AActif);
  ActualiserActivation();
  // Read back from the box, so the field agrees with what is shown.
  FActif = FCheckBoxActiver->GetChecked();
}

void TFrameNewParametresAuto::SetSurFermeture(bool ASurFermeture)
{
  if (!FModeEvenement)
    return;
  // Keeps ChangementClick quiet if the tick raises a click: a value set by the code must not be
  // reported to the owner as a modification.
  FRemplissage = true;
  (ASurFermeture ? FRadioFermeture : FRadioSave)->SetChecked(true);
  FRemplissage = false;
  FSurFermeture = FRadioFermeture->GetChecked();
}

// Ignored in the event mode. The value is stored whole, day included; the day is dropped when the
// user edits the time.
void TFrameNewParametresAuto::SetHeure(TDateTime AHeure)
{
  if (FModeEvenement)
    return;
  FPanelHeureExport->SetCaption(TCustomTime::FormatHeure(AHeure));
  FHeure = AHeure;
}

// The controls that depend on the activation, hidden ones included, so a control shown later
// already has the right state. The test button is left out and stays usable while the export is
// off.
std::vector<TControl*> TFrameNewParametresAuto::ControlesDeclenchement() const
{
  return {FRadioFermeture, FRadioSave,      FLblDeclencherA,        FPanelHeureExport,     FLblRepetitionToutesLes,
          FCBFrequence,    FCBServicesData, FLblChoixDonneesExport, FBtnChoixDonneesExport};
}

void TFrameNewParametresAuto::ActualiserActivation()
{
  const bool LActif = FCheckBoxActiver->GetChecked() && FCheckBoxActiver->GetEnabled();
  for (TControl* c : ControlesDeclenchement())
    c->SetEnabled(LActif);
}

// The owner can refuse the change by answering false from FSurActivation. The box then goes back
// to its former state, and the fields and the owner's modification callback are left alone.
// Without that callback the change is accepted.
void TFrameNewParametresAuto::CheckBoxActiverClick(TObject*)
{
  const bool LCoche = FCheckBoxActiver->GetChecked();
  if (FSurActivation && !FSurActivation(LCoche)) {
    SetCocheSansClic(FCheckBoxActiver, !LCoche);
    return;
  }
  ChangementCommun(false);
}

void TFrameNewParametresAuto::ChangementClick(TObject* ASender)
{
  if (!FRemplissage)
    ChangementCommun(ASender == FCBFrequence);
}

// Reads the state from the controls, whichever of them changed, then notifies the owner last so
// that it finds the fields up to date.
void TFrameNewParametresAuto::ChangementCommun(bool ADepuisFrequence)
{
  ActualiserActivation();
  FActif = FCheckBoxActiver->GetChecked();
  // A hidden radio button can still be ticked, so visibility counts as well: in the time mode the
  // answer is false.
  FSurFermeture = FRadioFermeture->GetChecked() && FRadioFermeture->GetVisible();
  if (!FModeEvenement)
    FIntervalle = static_cast<double>(MinutesSelectionnees()) / MinutesParJour;
  // A new frequency says nothing about the service, so the list is not told again. The index is
  // checked because the combo has none selected when the current service is unknown.
  if (!ADepuisFrequence && FServices) {
    const int i = FCBServicesData->GetItemIndex();
    if (i >= 0 && i < static_cast<int>(FIdentifiantsServices.size()))
      FServices->SetIdentifiantCourant(FIdentifiantsServices[i]);
  }
  if (FSurModification)
    FSurModification();
}

void TFrameNewParametresAuto::PanelHeureExportClick(TObject*)
{
  // The whole part of the value is the day and the fraction is the time, so 45000.25 opens the
  // entry on 0.25, six in the morning. LHeure then brings back the time typed, used only if the
  // entry is accepted.
  TypeDuree LHeure = FHeure - std::floor(FHeure);
  std::string LTexte;
  TypeToucheDeValidation LTouche = tvAucune;
  if (SaisirHeureDansRect(FPanelHeureExport, FPanelHeureExport->RectTexte(), false, nullptr, LTouche, LHeure, LTexte))
    ValiderHeure(LHeure, LTexte);
}

// Keeps the time without its day and shows the text as it was entered, then reports the
// modification, which SetHeure does not do.
void TFrameNewParametresAuto::ValiderHeure(TDateTime AHeure, const std::string& ATexte)
{
  FHeure = AHeure - std::floor(AHeure);
  FPanelHeureExport->SetCaption(ATexte);
  if (FSurModification)
    FSurModification();
}

void TFrameNewParametresAuto::BtnChoixDonneesExportClick(TObject*)
{
  if (!FAvecChoixDonnees)
    return;
  // LChoix owns the frame until the dialog exists, so nothing leaks if its creation throws.
  // Ownership then passes to the dialog through release; keeping both owners would free the frame
  // twice.
  TObjetPossede<TFrameCPChoixDonneesExport> LChoix(Creer<TFrameCPChoixDonneesExport>(nullptr));
  LChoix->Initialiser(FFiltres);
  TComponent* LProprietaire =
    Application->GetMainForm() ? static_cast<TComponent*>(Application->GetMainForm()) : FicheProprietaireParDefaut();
  TObjetPossede<TVnBoiteDeDialogueGenerale> LBoite(TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(
    LProprietaire, TVnBDBoutons{VnBOK, VnBCancel}, ImportExportRes_RS_ChoixDonneesExport.Texte(), LChoix.get()));
  // The dialog frees the controls it holds.
  TFrameCPChoixDonneesExport* LCadre = LChoix.release();
  LBoite->CalculerDimensions(true);
  // LCadre is valid while LBoite lives, so the filters are copied before the method ends. Any
  // other way out leaves FFiltres unchanged.
  if (LBoite->ShowModal() == mrOk)
    FFiltres = LCadre->Filtres();
}

void TFrameNewParametresAuto::ButtonTesterClick(TObject*)
{
  if (FSurTester)
    FSurTester();
}

// Runs from Initialiser and each time the observer reports a change. The identifiers are kept in
// the order of the combo's entries, which lets ChangementCommun and the drawing go from an index
// to a service.
void TFrameNewParametresAuto::RemplirServices()
{
  if (!FServices)
    return;
  FIdentifiantsServices = FServices->GetIdentifiants();
  std::vector<std::string> LPaires;
  for (const std::string& i : FIdentifiantsServices)
    LPaires.push_back(i + "=" + FServices->GetNomAffichage(i));
  // Raised around the refill and the selection, so that neither is taken for a choice by the user
  // and sent back to the list as its current service.
  FRemplissage = true;
  FCBServicesData->SetItems(std::move(LPaires));
  std::string LCourant = FServices->GetIdentifiantCourant();
  const auto LPos = std::find(FIdentifiantsServices.begin(), FIdentifiantsServices.end(), LCourant);
  // A current service that is no longer in the list leaves the combo without selection instead of
  // silently choosing another.
  FCBServicesData->SetItemIndex(LPos == FIdentifiantsServices.end() ? -1 : static_cast<int>(LPos - FIdentifiantsServices.begin()));
  FRemplissage = false;
  // Told at every refill, even when the service is the same. An empty identifier is passed on as
  // the server's own service.
  if (FSurChoixService)
    FSurChoixService(LCourant.empty() ? std::string(IdentifiantServiceServeur) : LCourant);
}

void TFrameNewParametresAuto::CBServicesDataDrawItem(TWinControl*, TCanvas& ACanvas, int AIndex, int, int, const TRect& ARect,
                                                     uint32_t AEtat)
{
  // The closed part of the combo is drawn with the normal colours even when its entry is selected;
  // the highlight is for the open list.
  const bool LChoisi = (AEtat & odSelected) && !(AEtat & odComboBoxEdit);
  ACanvas.Brush().SetStyle(bsSolid);
  ACanvas.Brush().SetColor(LChoisi ? clHighlight : FCBServicesData->GetColor());
  // The background is painted before the index is checked, so an entry without a service is still
  // cleared of what was drawn before.
  ACanvas.FillRect(ARect);
  if (!FServices || AIndex < 0 || AIndex >= static_cast<int>(FIdentifiantsServices.size()))
    return;
  const std::string& LId = FIdentifiantsServices[AIndex];
  // The image takes a square as high as the row, less one pixel on each side: a row of 22 gives 20
  // by 20 and a text starting at 25. The text keeps that place when there is no image, so the
  // names stay aligned.
  const int LCote = ARect.Height();
  if (TVnPngImage* LImage = ImageEnCache(FServices->GetNomImage(LId)))
    LImage->Draw(ACanvas, TRect{ARect.Left + 1, ARect.Top + 1, ARect.Left + LCote - 1, ARect.Bottom - 1});
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.Font().Assign(FCBServicesData->GetFont());
  // Unavailability comes before selection: such a service stays grey even when highlighted.
  ACanvas.Font().SetColor(!FServices->EstDisponible(LId) ? clSilver : LChoisi ? clHighlightText : clBlack);
  TRect t{ARect.Left + LCote + 3, ARect.Top, ARect.Right, ARect.Bottom};
  ACanvas.DrawText(FServices->GetNomAffichage(LId), t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  ACanvas.Brush().SetStyle(bsSolid);
}

void TFrameNewParametresAuto::Resize()
{
  TVnSkinFrame::Resize();
  // The combo may not exist yet, as ConstruireFrame sets the frame's size before creating it.
  if (!FCBServicesData || !FCBServicesData->GetVisible())
    return;
  // A combo too narrow to be read gives the whole line to the activation box.
  if (FCBServicesData->GetWidth() < FPanelActivation->GetWidth() / 5) {
    FPanelHautDroit->SetVisible(false);
  }
}
