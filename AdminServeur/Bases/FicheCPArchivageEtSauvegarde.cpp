/*
 * Displays the backup and archive settings of a managed server and sends each change back through
 * the adapter FGestion. ConstruireFrame creates the controls, SetGestionArchivageSauvegarde
 * supplies the adapter, and Actualiser draws from it; it draws nothing until both are done. The
 * adapter holds the settings and the controls are only their picture. A handler that changes a
 * setting copies the adapter's current record, alters what the user changed and passes the whole
 * record to Modifier, and most handlers then redraw. Hour and archive count are typed in entries
 * opened over their panels, which the folder and reset buttons close before they act.
 */
#include "AdminServeur/Bases/FicheCPArchivageEtSauvegarde.h"

#include <cmath>

#include "AdminServeur/Bases/UtilitaireParametresSauvegarde.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/SaisiesSurPlace.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/Times.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Geometry at 96 dpi.
constexpr int Marge = 8;
// The widths have to fit together on the folder line: the field runs from 12 to 302, its browse
// button to 328, and the reset button takes 370 to 470 of the 480.
constexpr int LargeurGroupe = 480;
constexpr int ColonneChamp = 200;
constexpr int LargeurEditRepertoire = 290;
constexpr int LargeurParcourir = 26;
constexpr int LargeurReinit = 100;
constexpr int LargeurAvertissement = 180;
// Both bounds are accepted values. The check and the message read the same two constants, so
// changing one here changes both.
constexpr int NombreArchivesMin = 1;
constexpr int NombreArchivesMax = 100;

// The tags of the two browse buttons: which folder each one chooses.
constexpr intptr_t TagRepertoireSauvegarde = 1;
constexpr intptr_t TagRepertoireArchivage = 2;

// Bold is removed as well as added, so a label once shown red and bold can go back to plain. The
// font is changed on a copy and set back as a whole.
void PoliceLibelle(TControl* AControle, TColor ACouleur, bool AGras)
{
  TFont LPolice;
  LPolice.Assign(AControle->GetFont());
  LPolice.SetColor(ACouleur);
  TFontStyles LStyle = LPolice.GetStyle();
  if (AGras)
    LStyle.Inclure(fsBold);
  else
    LStyle.Exclure(fsBold);
  LPolice.SetStyle(LStyle);
  AControle->SetFont(LPolice);
}
}  // namespace

std::string MessageNombreArchivesInvalide()
{
  return ArchivageEtSauvegarde_RS_ValeurInvalide.Texte() + Format(" %d", {NombreArchivesMin}) + " " + ArchivageEtSauvegarde_RS_Et.Texte() +
    Format(" %d.", {NombreArchivesMax});
}

TDateTime DateProchainArchivage(TDateTime AHeure, TDateTime AMaintenant)
{
  // Dropping the fraction of AMaintenant gives today's midnight, and AHeure, a fraction of a day,
  // is added to it. At 45000.75 (18:00), an hour of 0.125 (03:00) gives 45000.125, already past,
  // so the result is 45001.125; an hour of 0.875 (21:00) stays on the same day. A moment equal to
  // now also stays today.
  const TDateTime LMoment = std::floor(AMaintenant) + AHeure;
  return LMoment < AMaintenant ? LMoment + 1 : LMoment;
}

TFicheCPArchivageEtSauvegarde::TFicheCPArchivageEtSauvegarde(TComponent* AOwner) : TVnSkinFrame(AOwner) {}

// Scales a 96 dpi measure to the frame's current density. The creation helpers below call it on
// what they receive, so their callers must pass unscaled numbers or the scaling is applied twice.
int TFicheCPArchivageEtSauvegarde::D(int AValeur) { return ::AdapterAuDPI(AValeur, GetCurrentPPI()); }

TVnLabel* TFicheCPArchivageEtSauvegarde::Libelle(TWinControl* AParent, const std::string& ANom, const std::string& ACaption, int ALeft,
                                                 int ATop, bool APoliceLibre)
{
  // The labels that PoliceLibelle recolours are created with APoliceLibre true; the others keep
  // the ordinary label class.
  TVnLabel* l = APoliceLibre ? Creer<TVnLabelPoliceLibre>(this) : Creer<TVnLabel>(this);
  l->SetName(ANom);
  l->SetCaption(ACaption);
  l->SetLeft(D(ALeft));
  l->SetTop(D(ATop));
  l->SetParent(AParent);
  return l;
}

TVnButton* TFicheCPArchivageEtSauvegarde::Bouton(TWinControl* AParent, const std::string& ANom, const std::string& ACaption, TRect ALimites,
                                                 TNotifyEvent AClic)
{
  auto* b = Creer<TVnButton>(this);
  b->SetName(ANom);
  b->SetCaption(ACaption);
  b->SetBounds(D(ALimites.Left), D(ALimites.Top), D(ALimites.Width()), D(ALimites.Height()));
  b->SetParent(AParent);
  // AClic may be an empty event, as for the button that shows the backups.
  b->OnClick = AClic;
  return b;
}

TVnEdit* TFicheCPArchivageEtSauvegarde::EditRepertoire(TWinControl* AParent, const std::string& ANom, int ATop)
{
  auto* e = Creer<TVnEdit>(this);
  e->SetName(ANom);
  // Chosen through the folder chooser only; the text can still be selected and copied.
  e->SetReadOnly(true);
  e->SetShowHint(true);
  e->SetBounds(D(12), D(ATop), D(LargeurEditRepertoire), D(22));
  e->SetParent(AParent);
  return e;
}

TVnCheckBox* TFicheCPArchivageEtSauvegarde::Case(TWinControl* AParent, const std::string& ANom, const std::string& ACaption, int ALeft,
                                                 TNotifyEvent AClic)
{
  auto* c = Creer<TVnCheckBox>(this);
  c->SetName(ANom);
  c->SetCaption(ACaption);
  // The top is fixed because the check boxes share one line of the archive group; the caller
  // chooses the left position alone.
  c->SetBounds(D(ALeft), D(84), D(120), D(20));
  c->SetParent(AParent);
  c->OnClick = AClic;
  return c;
}

// Must run before the first useful Actualiser, which returns at once while the settings panel does
// not exist.
void TFicheCPArchivageEtSauvegarde::ConstruireFrame()
{
  SetName("FicheCPArchivageEtSauvegarde");
  // The width is 2 * 8 + 480 + 180 = 676, so 496 remain beside the notice: the group and a margin
  // on each side.
  SetBounds(0, 0, D(2 * Marge + LargeurGroupe + LargeurAvertissement), D(420));

  FPanelTitre = Creer<TVnPanelTitre>(this);
  FPanelTitre->SetName("PanelTitre");
  FPanelTitre->SetNiveauTitre(TT_Secondaire);
  FPanelTitre->SetCaption(ArchivageEtSauvegarde_RS_Titre.Texte());
  FPanelTitre->SetAlign(alTop);
  FPanelTitre->SetParent(this);

  // Beside the settings rather than in them: disabling the settings would grey the notice too.
  FPanelAvertissement = CreerPanneauNu(this, this, "PanelAvertissement", alRight);
  FPanelAvertissement->SetWidth(D(LargeurAvertissement));
  FLabelParametresLectureSeule = Libelle(FPanelAvertissement, "LabelParametresLectureSeule", "", 0, 0, true);
  FLabelParametresLectureSeule->SetAutoSize(false);
  FLabelParametresLectureSeule->SetWordWrap(true);
  FLabelParametresLectureSeule->SetAlignWithMargins(true);
  FLabelParametresLectureSeule->Margins().Definir(D(4), D(Marge), D(Marge), D(4));
  FLabelParametresLectureSeule->SetAlign(alClient);
  PoliceLibelle(FLabelParametresLectureSeule, clRed, false);

  // Takes what the title above and the notice on the right leave free. It is the parent of all the
  // settings, so disabling it is enough to lock them together.
  FPanelSauvegardeEtArchivage = CreerPanneauNu(this, this, "PanelSauvegardeEtArchivage", alClient);

  FLabelPasDeBase = Libelle(FPanelSauvegardeEtArchivage, "LabelPasDeBase",
                            ArchivageEtSauvegarde_RS_PasDeBase1.Texte() + "\n" + ArchivageEtSauvegarde_RS_PasDeBase2.Texte(), 0, 40, true);
  FLabelPasDeBase->SetAutoSize(false);
  FLabelPasDeBase->SetWordWrap(true);
  FLabelPasDeBase->SetAlignment(taCenter);
  FLabelPasDeBase->SetHeight(D(60));
  PoliceLibelle(FLabelPasDeBase, clBlack, false);
  // Hidden until Actualiser finds that no base is loaded.
  FLabelPasDeBase->SetVisible(false);

  // These three steps place their groups and buttons in FPanelSauvegardeEtArchivage, so they must
  // come after its creation.
  ConstruireSauvegarde();
  ConstruireArchivage();
  ConstruireBas();
}

void TFicheCPArchivageEtSauvegarde::ConstruireSauvegarde()
{
  FPanelSauvegarde = Creer<TVnGroupBox>(this);
  FPanelSauvegarde->SetName("PanelSauvegarde");
  FPanelSauvegarde->SetCaption(ArchivageEtSauvegarde_RS_SauvegardeAutomatique.Texte());
  FPanelSauvegarde->SetBounds(D(Marge), D(Marge), D(LargeurGroupe), D(112));
  FPanelSauvegarde->SetParent(FPanelSauvegardeEtArchivage);

  Libelle(FPanelSauvegarde, "LabelFrequenceSauvegarde", ArchivageEtSauvegarde_RS_FrequenceDesSauvegardes.Texte(), 12, 27, false);
  FComboBoxFrequenceSauvegardes = Creer<TVnComboBox>(this);
  FComboBoxFrequenceSauvegardes->SetName("ComboBoxFrequenceSauvegardes");
  // A value can be picked but not typed, so the item index alone carries the choice.
  FComboBoxFrequenceSauvegardes->SetStyle(csDropDownList);
  FComboBoxFrequenceSauvegardes->SetBounds(D(ColonneChamp), D(23), D(150), D(22));
  FComboBoxFrequenceSauvegardes->SetParent(FPanelSauvegarde);
  FComboBoxFrequenceSauvegardes->OnChange = TNotifyEvent(this, &TFicheCPArchivageEtSauvegarde::ComboBoxFrequenceChange);
  TUtilitaireParametresSauvegarde::RemplirComboBoxFrequenceSauvegardes(FComboBoxFrequenceSauvegardes);
  FLabelFreq = Libelle(FPanelSauvegarde, "LabelFreq", "", ColonneChamp + 158, 27, false);

  FLabelRepertoireDestinationSauv =
    Libelle(FPanelSauvegarde, "LabelRepertoireDestinationSauv", ArchivageEtSauvegarde_RS_RepertoireDestination.Texte(), 12, 56, true);
  FEditRepertoireSauvegarde = EditRepertoire(FPanelSauvegarde, "EditRepertoireSauvegarde", 76);
  // The left position 0 is provisional: Actualiser sets the button against the right edge of the
  // field and gives it the field's height.
  FBtnParcourir = Bouton(FPanelSauvegarde, "BtnParcourir", "...", Rect(0, 76, LargeurParcourir, 98),
                         TNotifyEvent(this, &TFicheCPArchivageEtSauvegarde::BtnParcourirClick));
  // Both browse buttons share one click handler, which tells them apart by this tag.
  FBtnParcourir->SetTag(TagRepertoireSauvegarde);
  FBoutonReinitSauvegarde = Bouton(FPanelSauvegarde, "FBoutonReinitSauvegarde", ArchivageEtSauvegarde_RS_Reinitialiser.Texte(),
                                   Rect(LargeurGroupe - LargeurReinit - 10, 75, LargeurGroupe - 10, 99),
                                   TNotifyEvent(this, &TFicheCPArchivageEtSauvegarde::FBoutonReinitSauvegardeClick));
}

void TFicheCPArchivageEtSauvegarde::ConstruireArchivage()
{
  FPanelArchivage = Creer<TVnGroupBox>(this);
  FPanelArchivage->SetName("PanelArchivage");
  FPanelArchivage->SetCaption(ArchivageEtSauvegarde_RS_ArchivageDeLaBase.Texte());
  // The top follows from the group above: 8 + 112 + 8 = 128. This group ends at 300, just above
  // the bottom buttons at 312.
  FPanelArchivage->SetBounds(D(Marge), D(128), D(LargeurGroupe), D(172));
  FPanelArchivage->SetParent(FPanelSauvegardeEtArchivage);

  Libelle(FPanelArchivage, "LabelHeureArchivage", ArchivageEtSauvegarde_RS_ArchivageChaqueJour.Texte(), 12, 27, false);
  FPanelHoraireArchivage = Creer<TVnPanelEdit>(this);
  FPanelHoraireArchivage->SetName("PanelHoraireArchivage");
  FPanelHoraireArchivage->SetCaption("");
  // The panel only shows the hour; typing happens in an entry opened over it. The tab stop lets
  // the keyboard reach the panel, and OnEnter then opens the entry as a click would.
  FPanelHoraireArchivage->SetTabStop(true);
  FPanelHoraireArchivage->SetBounds(D(ColonneChamp), D(23), D(70), D(22));
  FPanelHoraireArchivage->SetParent(FPanelArchivage);
  FPanelHoraireArchivage->OnClick = TNotifyEvent(this, &TFicheCPArchivageEtSauvegarde::PanelHoraireArchivageClick);
  FPanelHoraireArchivage->OnEnter = TNotifyEvent(this, &TFicheCPArchivageEtSauvegarde::PanelHoraireArchivageEnter);

  Libelle(FPanelArchivage, "LabelNbArchivesConservees", ArchivageEtSauvegarde_RS_NbArchivesConservees.Texte(), 12, 56, false);
  FPanelNbArchivesConservees = Creer<TVnPanelEdit>(this);
  FPanelNbArchivesConservees->SetName("PanelNbArchivesConservees");
  FPanelNbArchivesConservees->SetCaption("");
  FPanelNbArchivesConservees->SetTabStop(true);
  FPanelNbArchivesConservees->SetBounds(D(ColonneChamp), D(52), D(50), D(22));
  FPanelNbArchivesConservees->SetParent(FPanelArchivage);
  FPanelNbArchivesConservees->OnClick = TNotifyEvent(this, &TFicheCPArchivageEtSauvegarde::PanelNbArchivesConserveesClick);
  FPanelNbArchivesConservees->OnEnter = TNotifyEvent(this, &TFicheCPArchivageEtSauvegarde::PanelNbArchivesConserveesEnter);

  Libelle(FPanelArchivage, "LabelArchiver", ArchivageEtSauvegarde_RS_ArchiverLes.Texte(), 12, 86, false);
  FCBPhotos = Case(FPanelArchivage, "CBPhotos", ArchivageEtSauvegarde_RS_Photos.Texte(), 110,
                   TNotifyEvent(this, &TFicheCPArchivageEtSauvegarde::CBPhotosClick));
  FCBLettreEnvoyee = Case(FPanelArchivage, "CBLettreEnvoyee", ArchivageEtSauvegarde_RS_CourriersEnvoyes.Texte(), 195,
                          TNotifyEvent(this, &TFicheCPArchivageEtSauvegarde::CBLettreEnvoyeeClick));
  FCBDocumentsJoints = Case(FPanelArchivage, "CBDocumentsJoints", ArchivageEtSauvegarde_RS_DocumentsJoints.Texte(), 320,
                            TNotifyEvent(this, &TFicheCPArchivageEtSauvegarde::CBDocumentsJointsClick));

  FLabelRepertoireDestinationArch =
    Libelle(FPanelArchivage, "LabelRepertoireDestinationArch", ArchivageEtSauvegarde_RS_RepertoireDestination.Texte(), 12, 116, true);
  FEditRepertoireArchivage = EditRepertoire(FPanelArchivage, "EditRepertoireArchivage", 136);
  FBtnParcourirBis = Bouton(FPanelArchivage, "BtnParcourirBis", "...", Rect(0, 136, LargeurParcourir, 158),
                            TNotifyEvent(this, &TFicheCPArchivageEtSauvegarde::BtnParcourirClick));
  FBtnParcourirBis->SetTag(TagRepertoireArchivage);
  FBoutonReinitaliserArchive = Bouton(FPanelArchivage, "FBoutonReinitaliserArchive", ArchivageEtSauvegarde_RS_Reinitialiser.Texte(),
                                      Rect(LargeurGroupe - LargeurReinit - 10, 135, LargeurGroupe - 10, 159),
                                      TNotifyEvent(this, &TFicheCPArchivageEtSauvegarde::FBoutonReinitaliserArchiveClick));
}

void TFicheCPArchivageEtSauvegarde::ConstruireBas()
{
  // Receives an empty event, so a click has no effect unless OnClick is assigned afterwards.
  FBtnRestaurerBase = Bouton(FPanelSauvegardeEtArchivage, "BtnRestaurerBase", ArchivageEtSauvegarde_RS_VoirSauvegardes.Texte(),
                             Rect(Marge, 312, Marge + 220, 338), {});
  FBtnDefaut = Bouton(FPanelSauvegardeEtArchivage, "BtnDefaut", ArchivageEtSauvegarde_RS_ReinitialiserParametres.Texte(),
                      Rect(Marge + LargeurGroupe - 210, 312, Marge + LargeurGroupe, 338),
                      TNotifyEvent(this, &TFicheCPArchivageEtSauvegarde::BtnDefautClick));
}

void TFicheCPArchivageEtSauvegarde::BeforeDestruction()
{
  // An entry still open lies over one of the frame's panels, so it is ended while those controls
  // still exist, before the inherited teardown.
  if (TSingletonGestionSaisies::EstEnSaisie())
    (void)TSingletonGestionSaisies::SortirSiEnSaisie(true);
  TVnSkinFrame::BeforeDestruction();
}

void TFicheCPArchivageEtSauvegarde::SetGestionArchivageSauvegarde(const IPtr<IAdminGestionArchivageSauvegarde>& AGestion)
{
  // A null adapter is accepted: Actualiser then returns at once, the last values stay on screen
  // and the handlers do nothing.
  FGestion = AGestion;
  Actualiser();
}

void TFicheCPArchivageEtSauvegarde::SetFichiersAnnexesProposes(TypeFichiersAnnexesArchives AFichiers)
{
  // Before the box is built, the value is only stored. Hiding the box changes neither its state
  // nor the setting held by the server.
  FFichiersAnnexesProposes = AFichiers;
  if (FCBDocumentsJoints)
    FCBDocumentsJoints->SetVisible(AFichiers.Contient(FAA_DocumentsJoints));
}

void TFicheCPArchivageEtSauvegarde::AfficherFrequence(const TypeParametresSauvegarde& AParametres)
{
  const int32_t LFrequence = AParametres.FrequenceSauvegarde;
  // Depending on the option, the entry is found from the stored frequency itself or from the
  // adapter's interval between backups, counted in hours.
  const int32_t LEntree = GOptionsCommunProduits.sauvegardeserveur.enminutes
    ? TUtilitaireParametresSauvegarde::ConvertirFrequenceSauvegardeEnItemIndex(LFrequence)
    : TUtilitaireParametresSauvegarde::ConvertirNbHeureEnItemIndexFrequence(FGestion->GetIntervalleSauvegardes());
  // The standard entries are put back at each draw, before an extra one may follow. The extra
  // entry must stay last, because ComboBoxFrequenceChange recognises it by its place: after six
  // entries it has index 6, which is Count() - 1.
  TUtilitaireParametresSauvegarde::RemplirComboBoxFrequenceSauvegardes(FComboBoxFrequenceSauvegardes);
  // A frequency that none of the six entries stores would read as hourly: it gets an entry of its
  // own, which stores nothing when picked again.
  FEntreeHorsListe = LFrequence > 0 && !TUtilitaireParametresSauvegarde::EstFrequenceProposee(LFrequence);
  if (FEntreeHorsListe)
    FComboBoxFrequenceSauvegardes->SetItemIndex(
      FComboBoxFrequenceSauvegardes->AddItem(TUtilitaireParametresSauvegarde::TexteFrequenceHorsListe(LFrequence)));
  else
    FComboBoxFrequenceSauvegardes->SetItemIndex(LEntree);
  // 0 and 1 both give the singular text; from 2 on, the number is put into the plural one.
  FLabelFreq->SetCaption(LFrequence <= 1 ? ArchivageEtSauvegarde_RS_UneSauvegarde.Texte()
                                         : Format(ArchivageEtSauvegarde_RS_NSauvegardes_D, {LFrequence}));
}

// The reset button shows only while the folder is unusable. Text, colour and weight are set in
// both cases, so a folder that works again clears the warning at the next draw.
void TFicheCPArchivageEtSauvegarde::AfficherEtatRepertoire(TVnLabel* ALabel, TVnButton* AReinit, bool AUtilisable)
{
  AReinit->SetVisible(!AUtilisable);
  ALabel->SetCaption(AUtilisable ? ArchivageEtSauvegarde_RS_RepertoireDestination.Texte()
                                 : ArchivageEtSauvegarde_RS_RepertoireNonAccessible.Texte());
  PoliceLibelle(ALabel, AUtilisable ? clBlack : clRed, !AUtilisable);
}

void TFicheCPArchivageEtSauvegarde::Actualiser()
{
  if (!FGestion || !FPanelSauvegardeEtArchivage)
    return;
  // Without a base, the settings and the notice give way to the single message. The fields keep
  // their old contents, which are drawn again once a base is loaded.
  const bool LBaseChargee = FGestion->BaseChargee();
  FPanelSauvegarde->SetVisible(LBaseChargee);
  FPanelArchivage->SetVisible(LBaseChargee);
  FPanelAvertissement->SetVisible(LBaseChargee);
  FBtnDefaut->SetVisible(LBaseChargee);
  FBtnRestaurerBase->SetVisible(LBaseChargee);
  FLabelPasDeBase->SetVisible(!LBaseChargee);
  if (!LBaseChargee) {
    // The message is stretched to the panel's width at this moment so that its centred text falls
    // in the middle; top and height do not change.
    FLabelPasDeBase->SetBounds(0, FLabelPasDeBase->GetTop(), FPanelSauvegardeEtArchivage->GetWidth() - 10, FLabelPasDeBase->GetHeight());
  } else {
    FPanelSauvegarde->SetCaption(ArchivageEtSauvegarde_RS_SauvegardeAutomatique.Texte());
    FPanelArchivage->SetCaption(ArchivageEtSauvegarde_RS_ArchivageDeLaBase.Texte());
    FPanelSauvegardeEtArchivage->SetCaption("");
    FBtnDefaut->SetEnabled(true);
    // Copies: a remote call made while drawing may replace the adapter's records.
    const TypeParametresSauvegarde LSauvegarde = FGestion->GetParametresSauvegarde();
    const TypeParametresArchivage LArchivage = FGestion->GetParametresArchivage();
    AfficherFrequence(LSauvegarde);
    FEditRepertoireSauvegarde->SetText(LSauvegarde.RepertoireSauvegarde);
    FEditRepertoireSauvegarde->SetHint(LSauvegarde.RepertoireSauvegarde);
    FPanelHoraireArchivage->SetCaption(TCustomTime::FormatHeure(LArchivage.HeureArchivage));
    FPanelNbArchivesConservees->SetCaption(std::to_string(LArchivage.NombreArchivesMax));
    FEditRepertoireArchivage->SetText(LArchivage.RepertoireArchivage);
    FEditRepertoireArchivage->SetHint(LArchivage.RepertoireArchivage);
    // The boxes are ticked without raising their click event. Otherwise each draw would run the
    // click handlers and send the settings back to the server.
    CocherSansEvenement(FCBPhotos, LArchivage.AvecPhoto);
    CocherSansEvenement(FCBLettreEnvoyee, LArchivage.AvecLettreEnvoyee);
    CocherSansEvenement(FCBDocumentsJoints, LArchivage.AvecDocJoint);
    for (auto [LBouton, LEdit] :
         {std::pair{FBtnParcourir, FEditRepertoireSauvegarde}, std::pair{FBtnParcourirBis, FEditRepertoireArchivage}}) {
      LBouton->SetVisible(true);
      LBouton->SetEnabled(true);
      // These measures are read from controls already scaled, so they must not go through D again.
      // At 96 dpi the button starts at 12 + 290 = 302.
      LBouton->SetBounds(LEdit->GetLeft() + LEdit->GetWidth(), LEdit->GetTop(), LBouton->GetWidth(), LEdit->GetHeight());
    }
    for (TControl* c : std::initializer_list<TControl*>{FComboBoxFrequenceSauvegardes, FPanelHoraireArchivage, FPanelNbArchivesConservees,
                                                        FCBPhotos, FCBLettreEnvoyee, FCBDocumentsJoints})
      c->SetEnabled(true);
    AfficherEtatRepertoire(FLabelRepertoireDestinationArch, FBoutonReinitaliserArchive, FGestion->RepertoireArchivageOK());
    AfficherEtatRepertoire(FLabelRepertoireDestinationSauv, FBoutonReinitSauvegarde, FGestion->RepertoireSauvegardeOK());
  }
  // Read after the controls were enabled one by one: disabling their common parent then blocks
  // them all, whatever their own state.
  const bool LSAV = FGestion->GetContexteSAVBaseClient();
  FPanelSauvegardeEtArchivage->SetEnabled(!LSAV);
  // The notice sits in the side panel, which is itself hidden when no base is loaded, so the text
  // appears only with a base.
  FLabelParametresLectureSeule->SetVisible(LSAV);
  FLabelParametresLectureSeule->SetCaption(LSAV ? ArchivageEtSauvegarde_RS_LectureSeule.Texte() : std::string());
}

void TFicheCPArchivageEtSauvegarde::Modifier(const TypeParametresSauvegarde& AParametres)
{
  try {
    // A refused change is not reported here. A caller that redraws next shows what the adapter
    // holds, so the user sees the former value come back. Exceptions of other types still pass
    // through.
    FGestion->ModifierParametresSauvegarde(AParametres);
  } catch (const Exception&) {}
}

// Same contract as the overload for backup settings: the whole record is sent, so it must start as
// a copy of the current one.
void TFicheCPArchivageEtSauvegarde::Modifier(const TypeParametresArchivage& AParametres)
{
  try {
    FGestion->ModifierParametresArchivage(AParametres);
  } catch (const Exception&) {}
}

void TFicheCPArchivageEtSauvegarde::ComboBoxFrequenceChange(TObject*)
{
  if (!FGestion)
    return;
  const int LEntree = FComboBoxFrequenceSauvegardes->GetItemIndex();
  // The entry of a frequency off the list stands for what is stored: nothing to write.
  if (FEntreeHorsListe && LEntree == FComboBoxFrequenceSauvegardes->Count() - 1)
    return;
  // Modifier sends the complete record, so the copy keeps the backup folder as it is while the
  // frequency changes.
  TypeParametresSauvegarde LParametres = FGestion->GetParametresSauvegarde();
  LParametres.FrequenceSauvegarde = TUtilitaireParametresSauvegarde::ConvertirItemIndexEnFrequenceSauvegarde(LEntree);
  Modifier(LParametres);
  // Besides showing the stored frequency, the redraw drops the extra entry once a listed one has
  // been accepted.
  Actualiser();
}

void TFicheCPArchivageEtSauvegarde::CBPhotosClick(TObject*)
{
  if (!FGestion)
    return;
  // Taken anew at each click rather than kept from the last draw, so that the other archive
  // settings go back with their current values.
  TypeParametresArchivage LParametres = FGestion->GetParametresArchivage();
  LParametres.AvecPhoto = FCBPhotos->GetChecked();
  Modifier(LParametres);
}

void TFicheCPArchivageEtSauvegarde::CBLettreEnvoyeeClick(TObject*)
{
  if (!FGestion)
    return;
  TypeParametresArchivage LParametres = FGestion->GetParametresArchivage();
  LParametres.AvecLettreEnvoyee = FCBLettreEnvoyee->GetChecked();
  // No redraw follows, since the box already shows the new choice.
  Modifier(LParametres);
}

void TFicheCPArchivageEtSauvegarde::CBDocumentsJointsClick(TObject*)
{
  if (!FGestion)
    return;
  TypeParametresArchivage LParametres = FGestion->GetParametresArchivage();
  LParametres.AvecDocJoint = FCBDocumentsJoints->GetChecked();
  Modifier(LParametres);
}

void TFicheCPArchivageEtSauvegarde::BtnParcourirClick(TObject* ASender)
{
  (void)TSingletonGestionSaisies::SortirSiEnSaisie(false);
  // The sender must be a control, because its tag decides which folder is meant. Without a folder
  // chooser the click has no effect.
  auto* LBouton = dynamic_cast<TControl*>(ASender);
  if (!FGestion || !FChoixRepertoire || !LBouton)
    return;
  // Any tag other than TagRepertoireSauvegarde is taken as the archive folder.
  const bool LSauvegarde = LBouton->GetTag() == TagRepertoireSauvegarde;
  // The variable serves twice: the folder returned by the check is where the chooser starts, and
  // the user's choice comes back in it.
  std::string LRepertoire = LSauvegarde ? FGestion->VerifierRepertoireSauvegarde() : FGestion->VerifierRepertoireArchivage();
  // A cancelled choice and an empty folder both leave the settings untouched, with nothing sent
  // and nothing redrawn.
  if (!FChoixRepertoire->ChoisirRepertoire(LRepertoire, true, ArchivageEtSauvegarde_RS_RechercherUnDossier.Texte(), "") ||
      LRepertoire.empty())
    return;
  if (LSauvegarde) {
    TypeParametresSauvegarde LParametres = FGestion->GetParametresSauvegarde();
    LParametres.RepertoireSauvegarde = LRepertoire;
    Modifier(LParametres);
  } else {
    TypeParametresArchivage LParametres = FGestion->GetParametresArchivage();
    LParametres.RepertoireArchivage = LRepertoire;
    Modifier(LParametres);
  }
  Actualiser();
}

void TFicheCPArchivageEtSauvegarde::FBoutonReinitSauvegardeClick(TObject*)
{
  (void)TSingletonGestionSaisies::SortirSiEnSaisie(false);
  if (!FGestion)
    return;
  // The order matters: the check has to bear on the folder just reset, and the redraw then asks
  // whether that folder is usable.
  FGestion->InitialiserSauvegarde();
  (void)FGestion->VerifierRepertoireSauvegarde();
  Actualiser();
}

void TFicheCPArchivageEtSauvegarde::FBoutonReinitaliserArchiveClick(TObject*)
{
  (void)TSingletonGestionSaisies::SortirSiEnSaisie(false);
  if (!FGestion)
    return;
  // Resets the archive settings alone; the backup settings are left to their own button.
  FGestion->InitialiserArchivage(true);
  (void)FGestion->VerifierRepertoireArchivage();
  Actualiser();
}

void TFicheCPArchivageEtSauvegarde::BtnDefautClick(TObject*)
{
  (void)TSingletonGestionSaisies::SortirSiEnSaisie(false);
  if (!FGestion)
    return;
  // Covers backups and archives in one call, hence the two folder checks that follow where the
  // single resets have one.
  FGestion->Initialiser(true);
  (void)FGestion->VerifierRepertoireSauvegarde();
  (void)FGestion->VerifierRepertoireArchivage();
  Actualiser();
}

void TFicheCPArchivageEtSauvegarde::ValiderHeureArchivage(TDateTime AHeure)
{
  if (!FGestion)
    return;
  // Shows the hour before the call to the server. The redraw at the end replaces it with the hour
  // the adapter holds, whether the change was accepted or not.
  FPanelHoraireArchivage->SetCaption(TCustomTime::FormatHeure(AHeure));
  TypeParametresArchivage LParametres = FGestion->GetParametresArchivage();
  LParametres.HeureArchivage = AHeure;
  // The next archive date contains the hour, so the two must change together; with the hour alone,
  // the next archive would still carry the former time. An hour already past today moves it to
  // tomorrow.
  LParametres.DateProchainArchivage = DateProchainArchivage(AHeure, MaintenantLocal());
  Modifier(LParametres);
  Actualiser();
}

void TFicheCPArchivageEtSauvegarde::ValiderNombreArchives(int AValeur)
{
  if (!FGestion)
    return;
  // 1 and 100 pass, 0 and 101 bring the message. On refusal nothing is sent and the panel keeps
  // its former number.
  if (AValeur < NombreArchivesMin || AValeur > NombreArchivesMax) {
    (void)AfficherInformation(MessageNombreArchivesInvalide(), "");
    return;
  }
  TypeParametresArchivage LParametres = FGestion->GetParametresArchivage();
  LParametres.NombreArchivesMax = AValeur;
  Modifier(LParametres);
  Actualiser();
}

// Moves on according to the key that ended the entry: Tab goes forward, Shift+Tab backward, and
// Enter goes forward only when AAvecRetour is true. With any other key the focus stays where it
// is.
void TFicheCPArchivageEtSauvegarde::DeplacerFocus(TWinControl* AControle, TypeToucheDeValidation ATouche, bool AAvecRetour)
{
  if (ATouche == tvTabulationAvant || (AAvecRetour && ATouche == tvRetour))
    SelectNext(AControle, true, true);
  else if (ATouche == tvTabulationArriere)
    SelectNext(AControle, false, true);
}

void TFicheCPArchivageEtSauvegarde::PanelHoraireArchivageClick(TObject*)
{
  if (!FGestion)
    return;
  // The entry starts from the stored hour, not from the panel's caption, which is formatted text.
  TypeDuree LHeure = FGestion->GetParametresArchivage().HeureArchivage;
  std::string LTexte;
  TypeToucheDeValidation LTouche = tvAucune;
  // An abandoned entry leaves here, before anything is saved and before the focus moves.
  if (!SaisirHeureDansRect(FPanelHoraireArchivage, FPanelHoraireArchivage->RectTexte(), false, &FiltreToucheRetourTabulation, LTouche,
                           LHeure, LTexte))
    return;
  // Saving and redrawing come before the focus moves, because the next control may be the archive
  // count panel, whose OnEnter opens an entry of its own.
  ValiderHeureArchivage(LHeure);
  DeplacerFocus(FPanelHoraireArchivage, LTouche, true);
}

void TFicheCPArchivageEtSauvegarde::PanelHoraireArchivageEnter(TObject* ASender)
{
  // The panel can receive the focus while an entry is under way; the test prevents a second one
  // from opening over it.
  if (!TSingletonGestionSaisies::EstEnSaisie())
    PanelHoraireArchivageClick(ASender);
}

void TFicheCPArchivageEtSauvegarde::PanelNbArchivesConserveesClick(TObject*)
{
  if (!FGestion)
    return;
  // Also the variable that receives the typed number, so it must hold the stored count before the
  // entry opens.
  int LValeur = FGestion->GetParametresArchivage().NombreArchivesMax;
  TypeToucheDeValidation LTouche = tvAucune;
  // Three digits at most; the range is told by the frame's own message.
  if (!SaisirEntierDansRect(FPanelNbArchivesConservees, FPanelNbArchivesConservees->RectTexte(), false, 0, 999, true, true,
                            &FiltreToucheRetourTabulation, LTouche, LValeur, false, "", true))
    return;
  // Judged here as well because ValiderNombreArchives returns nothing. With 150 typed, the entry
  // accepts it, the message appears and the focus stays on this panel; with 50 the count is saved
  // and Tab moves on, whereas Enter does not.
  const bool LAccepte = LValeur >= NombreArchivesMin && LValeur <= NombreArchivesMax;
  ValiderNombreArchives(LValeur);
  if (LAccepte)
    DeplacerFocus(FPanelNbArchivesConservees, LTouche, false);
}

void TFicheCPArchivageEtSauvegarde::PanelNbArchivesConserveesEnter(TObject* ASender)
{
  // Same guard as for the hour: reaching the panel by keyboard opens its entry unless one is
  // already open.
  if (!TSingletonGestionSaisies::EstEnSaisie())
    PanelNbArchivesConserveesClick(ASender);
}
