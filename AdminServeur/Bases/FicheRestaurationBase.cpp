/*
 * Lists the bases, backups or archives of a server and returns the one the user picks, to be
 * consulted or put into service. Initialiser has to run before the dialog is shown: it stores the
 * services, builds the table model and the columns that read it, applies the options and fills the
 * list. Selecting a row drives the main button and the proposed name; button and popup menu both
 * end in Choisir, which fills FChoix and closes the dialog. ChoisirBaseARestaurer runs that
 * sequence, and ChoisirEtMettreEnService adds the target file and the last confirmation before the
 * base is changed.
 */
#include "AdminServeur/Bases/FicheRestaurationBase.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/ListeFenetres.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// Sizes before scaling: ConstruireFiche passes each of them through its D helper, so a new one
// must go through it too or it will look wrong on a scaled screen.
constexpr int LargeurClient = 740;
constexpr int HauteurClient = 320;
// Used for both the minimum width and the minimum height; the maxima are left at 0, which means no
// limit.
constexpr int TailleMinimale = 100;
constexpr int HauteurBande = 36;
constexpr int Marge = 8;
constexpr int LargeurBouton = 120;
constexpr int LargeurEdit = 220;

// The date of a row as the questions and the dragged text write it.
std::string DateQuestion(TDateTime ADate) { return FormatDateTime("dd/mm/yyyy hh:nn", ADate); }

// True for the two kinds that list base files rather than backups or archives. It adds the file
// name column and makes the hints show full paths.
bool EstGenreDeFichiers(TypeGenreAffichageRestaurationBase AGenre)
{
  return AGenre == GARB_DernieresBases || AGenre == GARB_BasesDossierActuel;
}
}  // namespace

// The kind of application only changes wording and the menu's rights. Without the information
// service FGenreApplication keeps its initial value.
TFicheRestaurationBase::TFicheRestaurationBase(TComponent* AOwner) : TVnSkinForm(AOwner, 1)
{
  if (IPtr<IInformationApplication> LInformation = InformationApplication(true))
    FGenreApplication = LInformation->GetGenre();
}

void TFicheRestaurationBase::BeforeDestruction()
{
  // The columns read the model until they go: they go first.
  if (FListeArchives)
    FListeArchives->SupprimerColonnes();
  // The columns were given this model as a bare pointer, so freeing it any earlier would leave
  // them reading freed memory.
  FInfosAffichage.reset();
  TVnSkinForm::BeforeDestruction();
}

// Builds the controls and wires the events only. The list has no columns, the main button no
// caption and the menu no link to the list until Initialiser runs.
void TFicheRestaurationBase::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheRestaurationBase");
  SetCaption(FicheRestaurationBase_RS_Titre.Texte());
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsSizeable);
  SetClientSize(D(LargeurClient), D(HauteurClient));
  SetConstraints({D(TailleMinimale), D(TailleMinimale), 0, 0});
  SetKeyPreview(true);

  FPanelBas = CreerPanneauBoutons(this, this, D(HauteurBande), D(Marge));
  // The first one added is the rightmost.
  FBtnClose = AjouterBoutonDialogue(this, FPanelBas, "BtnClose", FicheRestaurationBase_RS_Annuler.Texte(), D(LargeurBouton), D(Marge));
  // Closing this way leaves FChoix blank, because only Choisir fills it; callers therefore read
  // the choice and not the modal result.
  FBtnClose->SetModalResult(mrCancel);
  FBtnClose->SetCancel(true);
  // The caption stays empty here because it depends on the options: AppliquerOptions writes it, or
  // hides the button.
  FBtnRestauBase = AjouterBoutonDialogue(this, FPanelBas, "BtnRestauBase", "", D(LargeurBouton), D(Marge));
  FBtnRestauBase->OnClick = TNotifyEvent(this, &TFicheRestaurationBase::BtnRestauBaseClick);

  // Its colour tells whether the name is accepted: the style leaves its font alone.
  FLabelNomFichierRenomme = Creer<TVnLabelPoliceLibre>(this);
  FLabelNomFichierRenomme->SetName("LabelNomFichierRenomme");
  FLabelNomFichierRenomme->SetAutoSize(true);
  FLabelNomFichierRenomme->SetCaption(FicheRestaurationBase_RS_EnregistrerSous.Texte());
  FLabelNomFichierRenomme->SetLeft(0);
  FLabelNomFichierRenomme->SetParent(FPanelBas);
  // Centring needs the panel as parent and the label's final height, so this comes after the
  // caption, the automatic sizing and SetParent.
  FLabelNomFichierRenomme->SetTop((FPanelBas->ClientHeight() - FLabelNomFichierRenomme->GetHeight()) / 2);

  FEditNomFichierRenomme = Creer<TVnEdit>(this);
  FEditNomFichierRenomme->SetName("EditNomFichierRenomme");
  FEditNomFichierRenomme->SetText("");
  FEditNomFichierRenomme->SetWidth(D(LargeurEdit));
  // The field starts where the label ends, so the label must already have its caption and its
  // width.
  FEditNomFichierRenomme->SetLeft(FLabelNomFichierRenomme->GetLeft() + FLabelNomFichierRenomme->GetWidth() + D(Marge));
  FEditNomFichierRenomme->SetParent(FPanelBas);
  FEditNomFichierRenomme->SetTop((FPanelBas->ClientHeight() - FEditNomFichierRenomme->GetHeight()) / 2);
  FEditNomFichierRenomme->OnExit = TNotifyEvent(this, &TFicheRestaurationBase::EditNomFichierRenommeExit);

  auto* L = Creer<TVnSkinListe>(this);
  FListeArchives = L;
  L->SetName("ListeArchives");
  L->SetAlignWithMargins(true);
  L->Margins().Definir(D(Marge), D(Marge), D(Marge), 0);
  L->SetAlign(alClient);
  L->SetParent(this);
  L->SetDefaultMinColWidth(5);
  L->SetAvecBoutonExportCSV(false);
  L->LibelleExtraction()->SetVisible(false);
  L->LibelleSelection()->SetVisible(false);
  L->SurSelection = TNotifyEvent(this, &TFicheRestaurationBase::ListeArchivesSurSelection);
  L->SurAccederHint = TEvenementAccederHint(this, &TFicheRestaurationBase::ListeArchivesSurAccederHint);
  L->SurForcerHint = TEvenementForcerHint(this, &TFicheRestaurationBase::ListeArchivesSurForcerHint);
  // Deletion takes two steps: this event says whether the row may go, and SurSuppression then asks
  // the user and deletes the file.
  L->SurRequeteSuppression = TEvenementRequeteListe(this, &TFicheRestaurationBase::ListeArchivesSurRequeteSuppression);
  L->SurSuppression = TNotifyEvent(this, &TFicheRestaurationBase::ListeArchivesSurSuppression);
  L->OnDragTitle = TEvenementTitreDrag(this, &TFicheRestaurationBase::ListeArchivesSurAccederInfoFantome);
  L->OnMouseDown = TMouseEvent(this, &TFicheRestaurationBase::ListeArchivesMouseDown);
  L->SurAfficherInfos = TNotifyEvent(this, &TFicheRestaurationBase::ListeArchivesSurAfficherInfos);

  // The menu is not attached to the list here: MettreAJourMenu does it, and only when at least one
  // of the two commands is visible.
  FPopupMenuListe = Creer<TVnPopupMenu>(this);
  FPopupMenuListe->SetName("PopupMenuListe");
  FCmdConsulterArchive = FPopupMenuListe->AjouterElement(FicheRestaurationBase_RS_MenuConsulter.Texte(),
                                                         TNotifyEvent(this, &TFicheRestaurationBase::CmdConsulterArchiveClick));
  FCmdMettreEnService = FPopupMenuListe->AjouterElement(FicheRestaurationBase_RS_MenuMettreEnService.Texte(),
                                                        TNotifyEvent(this, &TFicheRestaurationBase::CmdMettreEnServiceClick));
}

// ---- Preparation ---------------------------------------------------------------------------------

bool TFicheRestaurationBase::ListeAutorisee()
{
  // The adapter's ninth operation: may rows of the list be deleted (action 0, file kind 0).
  return FGestionExploitationArchive && FGestionExploitationArchive->Operation9();
}

// May be called again on the same form: the former columns and model are dropped and the choice is
// blanked. The order matters, since the columns need the new model, the options need the stored
// adapter and the row count needs the refreshed model.
void TFicheRestaurationBase::Initialiser(TypeOptionsRestauration AOptions,
                                         const IPtr<IGestionExploitationArchive>& AGestionExploitationArchive,
                                         const IPtr<IServiceInfosFichiersServeur>& AServiceInfosFichiersServeur,
                                         const IPtr<IServiceRechercheSauvegardeArchivage>& AServiceRechercheSauvegardeArchivage,
                                         const IPtr<IAdminGestionArchivageSauvegarde>& AAdminGestionArchivageSauvegarde,
                                         const IPtr<IIndicateurHebergementServeur>& AHeberge, TypeModeAffichageListeRestauration AMode,
                                         TypeGenreAffichageRestaurationBase AGenre, const IPtr<IProgression>& APatience)
{
  // Stored first because ListeAutorisee, reached from here and from MettreAJourMenu, asks this
  // adapter; a null one simply means that deletion is not allowed.
  FGestionExploitationArchive = AGestionExploitationArchive;
  FServiceInfosFichiersServeur = AServiceInfosFichiersServeur;
  FServiceRechercheSauvegardeArchivage = AServiceRechercheSauvegardeArchivage;
  FAdminGestionArchivageSauvegarde = AAdminGestionArchivageSauvegarde;
  FHeberge = AHeberge;
  FMode = AMode;
  FGenre = AGenre;
  // Emptied before the call so that a failure leaves no name from an earlier initialisation.
  FNomCompletBaseEnMemoire.clear();
  try {
    if (FServiceInfosFichiersServeur)
      FNomCompletBaseEnMemoire = FServiceInfosFichiersServeur->NomCompletBaseEnMemoire();
  } catch (const std::exception&) {
    // The list is built all the same, around an unnamed base.
  }
  const std::string LNom = NomDeFichierServeur(FNomCompletBaseEnMemoire);
  // The extension is taken from the last dot and kept with it: "Ecole.2.bvn" gives ".bvn". A name
  // without a dot, the empty one included, falls back on ".bvn". Proposed and typed names all
  // receive this extension.
  const size_t LPoint = LNom.rfind('.');
  FExtensionBases = LPoint == std::string::npos ? std::string(".bvn") : LNom.substr(LPoint);

  // Returns the controls to their neutral state while the list is rebuilt. With no action it also
  // sets the close button to "Fermer", which is why its caption is put back further down.
  AppliquerOptions(0);
  // The old columns hold a pointer to the old model, so they must go before the reset on the next
  // line destroys it.
  FListeArchives->SupprimerColonnes();
  FInfosAffichage.reset(Creer<TInfosAffichageRestaurationBase>(AServiceInfosFichiersServeur, AServiceRechercheSauvegardeArchivage,
                                                               AAdminGestionArchivageSauvegarde, 2, 1, AMode));
  // The list's other options are kept: only the right to delete is switched, according to the
  // adapter's answer.
  TKltOptions LOptions = FListeArchives->GetKltOptions();
  if (ListeAutorisee())
    LOptions.Inclure(AvecSuppression);
  else
    LOptions.Exclure(AvecSuppression);
  FListeArchives->SetKltOptions(LOptions);
  FChoix = TypeChoixRestauration{};

  // The base's name without its extension, used in the titles about backups and archives; the two
  // titles about base files do without it.
  const std::string LBase = ChangerExtensionFichierServeur(LNom, "");
  switch (AGenre) {
    case GARB_DernieresBases: SetCaption(FicheRestaurationBase_RS_DernieresBases.Texte()); break;
    case GARB_BasesDossierActuel: SetCaption(FicheRestaurationBase_RS_BasesMemeDossier.Texte()); break;
    case GARB_Sauvegardes: SetCaption(Format(FicheRestaurationBase_RS_Sauvegardes_S, {LBase})); break;
    case GARB_Archives: SetCaption(Format(FicheRestaurationBase_RS_Archives_S, {LBase})); break;
    default: SetCaption(Format(FicheRestaurationBase_RS_SauvegardesEtArchives_S, {LBase})); break;
  }
  // Undoes the "Fermer" left by the neutral options. The second AppliquerOptions writes it again
  // only when there is no main action, so this line has to stay between the two calls.
  FBtnClose->SetCaption(FicheRestaurationBase_RS_Annuler.Texte());
  FLabelNomFichierRenomme->SetCaption(FicheRestaurationBase_RS_EnregistrerSous.Texte());

  DefinirColonnes();
  // The fixed columns are the type and the one after it: the date for backups and archives, the
  // folder for GARB_DernieresBases, the file name for GARB_BasesDossierActuel. The fixed rows are
  // the titles and the row beneath them.
  FListeArchives->SetFixedCols(2);
  FListeArchives->SetFixedRows(2);
  AppliquerOptions(AOptions);
  // Fills the model. The wait window is passed along, and a search interrupted by the user is
  // noted in the model, where ChoisirBaseARestaurer looks for it.
  FInfosAffichage->Actualiser(FNomCompletBaseEnMemoire, APatience, AGenre);
  // Table lines shown in the fixed rows are not data rows: 5 entries with 1 fixed line give 4
  // rows. The floor at 0 covers an empty table, where the subtraction would give -1.
  FListeArchives->DefinirNombreLignesEtLigneCourante(
    std::max(0, FInfosAffichage->NombreDeRestaurationBase() - FInfosAffichage->GetNbLigneFixeDansTableAffichage()), 1, 0);
}

// Chooses the columns in two parts: those that identify the row, which depend on the kind of list,
// then the counts, which depend on the mode. FGenre, FMode and the model must be set beforehand.
void TFicheRestaurationBase::DefinirColonnes()
{
  std::vector<TypeColonneAffichageRestaurationBase> LColonnes = {TCAC_Type};
  if (FGenre == GARB_DernieresBases)
    LColonnes.push_back(TCAC_NomRepertoireSeul);
  if (EstGenreDeFichiers(FGenre))
    LColonnes.push_back(TCAC_NomFichierSeul);
  LColonnes.push_back(TCAC_DateHeure);
  // The order of insertion is the order of creation in the list. For GARB_Archives, MALR_BV gives
  // 2 + 6 = 8 columns, and MALR_KltBV gives 2 + 15 + 6 = 23.
  const auto Ajouter = [&](std::initializer_list<TypeColonneAffichageRestaurationBase> A) { LColonnes.insert(LColonnes.end(), A); };
  const auto AjouterProduit = [&] {
    Ajouter({TCAC_NbDevoirs, TCAC_NbEvaluations, TCAC_NbAbsencesEleves, TCAC_NbAppreciations, TCAC_NbNotes, TCAC_NbResEvaluations});
  };
  if (FMode == MALR_BJ)
    Ajouter({TCAC_NbEvaluations, TCAC_NbAbsencesEleves, TCAC_NbAppreciations, TCAC_NbResEvaluations, TCAC_NbCours, TCAC_NbMatieres,
             TCAC_NbProfs, TCAC_NbClasses, TCAC_NbGroupes, TCAC_NbEleves, TCAC_NbResponsables, TCAC_NbPersonnels});
  else {
    // MALR_BVKlt and MALR_KltBV hold the same columns: the first puts this group of six ahead of
    // the fifteen others, the second puts it after them.
    if (FMode == MALR_BV || FMode == MALR_BVKlt)
      AjouterProduit();
    if (FMode != MALR_BV)
      Ajouter({TCAC_NbCours, TCAC_NbMatieres, TCAC_NbProfs, TCAC_NbClasses, TCAC_NbParties, TCAC_NbGroupes, TCAC_NbSalles, TCAC_NbEleves,
               TCAC_NbResponsables, TCAC_NbPersonnels, TCAC_NbAbsences, TCAC_NbRencontres, TCAC_NbConseils, TCAC_NbMefs, TCAC_NbServPrev});
    if (FMode == MALR_KltBV)
      AjouterProduit();
  }
  // Each column receives the model as a bare pointer and does not keep it alive, hence the rule
  // that columns are removed before the model is replaced or freed.
  for (TypeColonneAffichageRestaurationBase C : LColonnes)
    Creer<TInfoColAffichageRestaurationBase>()->CreateCol(FListeArchives, C, FInfosAffichage.get());
}

// Derives the main action, the right to rename and the visible controls from the option bits.
// Button and name field start disabled, since only the selection of an eligible row enables them.
void TFicheRestaurationBase::AppliquerOptions(TypeOptionsRestauration AOptions)
{
  FOptions = AOptions;
  MettreAJourMenu();
  // Consulting wins when both bits are set: the button then consults, and putting into service
  // remains reachable through the menu only.
  FActionPrincipale = (AOptions & OptionsRestaurationConsulter) ? ActionRestaurationConsulter
    : (AOptions & OptionsRestaurationMettreEnService)           ? ActionRestaurationMettreEnService
                                                                : ActionRestaurationAucune;
  // Renaming needs its own bit and putting into service as the main action. With the consult bit
  // set as well, the field stays hidden and Choisir uses the proposed name.
  FRenommageAutorise = (AOptions & OptionsRestaurationRenommer) && FActionPrincipale == ActionRestaurationMettreEnService;
  FEditNomFichierRenomme->SetVisible(FRenommageAutorise);
  FLabelNomFichierRenomme->SetVisible(FRenommageAutorise);
  FEditNomFichierRenomme->SetEnabled(false);
  FBtnRestauBase->SetVisible(FActionPrincipale != ActionRestaurationAucune);
  FBtnRestauBase->SetEnabled(false);
  if (FActionPrincipale == ActionRestaurationMettreEnService)
    FBtnRestauBase->SetCaption(FGenreApplication == GAI_Client ? FicheRestaurationBase_RS_MettreEnService.Texte()
                                                               : FicheRestaurationBase_RS_Ouvrir.Texte());
  else if (FActionPrincipale == ActionRestaurationConsulter)
    FBtnRestauBase->SetCaption(FicheRestaurationBase_RS_Consulter.Texte());
  else
    FBtnClose->SetCaption(FicheRestaurationBase_RS_Fermer.Texte());
}

// Relies on FOptions, FGenreApplication and the adapter, so it is called again whenever the
// options change.
void TFicheRestaurationBase::MettreAJourMenu()
{
  FCmdConsulterArchive->SetVisible((FOptions & OptionsRestaurationConsulter) != 0);
  FCmdMettreEnService->SetCaption(FGenreApplication == GAI_Client ? FicheRestaurationBase_RS_MenuMettreEnService.Texte()
                                                                  : FicheRestaurationBase_RS_MenuOuvrir.Texte());
  // In a client the option alone is not enough: the adapter must also grant what ListeAutorisee
  // asks. In the other kinds of application the option suffices.
  FCmdMettreEnService->SetVisible((FOptions & OptionsRestaurationMettreEnService) != 0 &&
                                  (FGenreApplication != GAI_Client || ListeAutorisee()));
  // With both commands hidden the list gets no menu, which avoids opening an empty one.
  const bool LMenu = FCmdConsulterArchive->GetVisible() || FCmdMettreEnService->GetVisible();
  FListeArchives->SetPopupListe(LMenu ? FPopupMenuListe : nullptr);
}

// ---- Rows ----------------------------------------------------------------------------------------

bool TFicheRestaurationBase::LigneDeDonnee(int32_t ALigneDonnee, TypeAffichageRestaurationBase& ALigne) const
{
  // Row 0 is refused because it is the fixed row under the titles, not a row the user can choose.
  // The model translates the row number into a table line and has the last word on whether it
  // exists.
  return FInfosAffichage && ALigneDonnee > 0 &&
    FInfosAffichage->AffichageDeLigneNumero(FInfosAffichage->LigneSelectionnee2Ligne(ALigneDonnee), ALigne);
}

bool TFicheRestaurationBase::LigneSelectionnee(TypeAffichageRestaurationBase& ALigne) const
{
  // Blanked first, so that a caller that goes on after a false result finds empty fields and not
  // those of an earlier row.
  ALigne = TypeAffichageRestaurationBase{};
  // No selection and a multiple selection are treated alike: neither designates a row.
  if (FListeArchives->NombreLignesSelectionnees() != 1)
    return false;
  return LigneDeDonnee(static_cast<int32_t>(FListeArchives->LigneSelectionnee(1)), ALigne);
}

std::string TFicheRestaurationBase::NomPropose(const TypeAffichageRestaurationBase& ALigne)
{
  // The adapter's fifth operation: the name proposed for a backup or an archive (the kind, the
  // base's original name, the bases' extension).
  if (!FGestionExploitationArchive)
    return {};
  // The kind comes from the row, so a backup and an archive of the same base may be given
  // different names.
  return FGestionExploitationArchive->LibelleCompose(
    static_cast<uint8_t>(TInfosAffichageRestaurationBase::TypeAffichage2GenreBaseDemandee(ALigne.TypeRestauration)),
    ALigne.StrNomBaseOriginal, FExtensionBases);
}

void TFicheRestaurationBase::ListeArchivesSurSelection(TObject*)
{
  // A hidden button means that no action is offered, so there is neither a state nor a name to
  // maintain.
  if (!FBtnRestauBase->GetVisible())
    return;
  TypeAffichageRestaurationBase LLigne;
  // The base in memory is listed but cannot be restored onto itself, and a row without a file has
  // nothing to open.
  const bool LEligible = LigneSelectionnee(LLigne) && LLigne.TypeRestauration != Memoire && !LLigne.StrNomFichierComplet.empty();
  FBtnRestauBase->SetEnabled(LEligible);
  (void)VerifierNomFichier(LEligible ? NomPropose(LLigne) : std::string(), LEligible);
  // Comes after the name check, which writes the field's text whether or not the user may edit it.
  FEditNomFichierRenomme->SetEnabled(LEligible && FRenommageAutorise);
}

// Normalises the name, writes it back into the field and reports a refusal through the hints and
// the label's colour. ARequis decides whether an empty name is a refusal: it is not when no
// eligible row is selected, and the field is then simply cleared.
bool TFicheRestaurationBase::VerifierNomFichier(const std::string& ATexte, bool ARequis)
{
  FEditNomFichierRenomme->SetHint("");
  FEditNomFichierRenomme->SetShowHint(false);
  // Only the file name is kept, and its extension is replaced: with ".bvn", "copie.txt" becomes
  // "copie.bvn". An empty entry yields ".bvn" alone, which the next test turns back into an empty
  // name.
  std::string LNom = ChangerExtensionFichierServeur(NomDeFichierServeur(ATexte), FExtensionBases);
  if (LNom == FExtensionBases)
    LNom.clear();
  std::string LRefus;
  if (!LNom.empty()) {
    // The name is looked up in the folder of the base in service, whatever folder the user may
    // have typed.
    const std::string LComplet = CheminAbsolu(DossierDeFichierServeur(FNomCompletBaseEnMemoire), LNom, true);
    TypesExisteCptr LReponse;
    if (FServiceInfosFichiersServeur)
      FServiceInfosFichiersServeur->ExisteRepertoireOuFichier({eTAV_NomFichierComplet, eTAV_ExisteFichier}, LComplet, LReponse);
    // Only an explicit answer that the file does not exist accepts the name. Without the service
    // nothing fills the reply, and the name is refused.
    if (!LReponse.Contient(eTEC_FichierNotExiste))
      LRefus = FicheRestaurationBase_RS_FichierExiste.Texte();
  } else if (ARequis)
    LRefus = FicheRestaurationBase_RS_NomObligatoire.Texte();
  // Written even after a refusal, so that the user corrects the name as it was checked.
  // EditNomFichierRenommeExit reads this text back.
  FEditNomFichierRenomme->SetText(LNom);
  if (!LRefus.empty()) {
    FEditNomFichierRenomme->SetHint(LRefus);
    FEditNomFichierRenomme->SetShowHint(true);
  }
  FLabelNomFichierRenomme->SetHint(LRefus);
  FLabelNomFichierRenomme->SetShowHint(!LRefus.empty());
  DefinirStylePolice(FLabelNomFichierRenomme, {}, LRefus.empty() ? clBlack : clRed);
  return LRefus.empty();
}

void TFicheRestaurationBase::EditNomFichierRenommeExit(TObject*)
{
  if (!FRenommageAutorise || !FEditNomFichierRenomme->GetEnabled())
    return;
  // The check runs first and rewrites the field, so the second test sees the normalised text. An
  // emptied field gets the row's proposed name back, while a name already taken stays in place, in
  // red, to be corrected.
  if (!VerifierNomFichier(FEditNomFichierRenomme->GetText(), true) && FEditNomFichierRenomme->GetText().empty())
    ListeArchivesSurSelection(FListeArchives);
}

// ---- Choice --------------------------------------------------------------------------------------

void TFicheRestaurationBase::BtnRestauBaseClick(TObject*) { Choisir(FActionPrincipale); }

void TFicheRestaurationBase::CmdConsulterArchiveClick(TObject*) { Choisir(ActionRestaurationConsulter); }

void TFicheRestaurationBase::CmdMettreEnServiceClick(TObject*) { Choisir(ActionRestaurationMettreEnService); }

// Common end of the button and of both menu commands. The row is checked again here because the
// menu can be used whatever the state of the button.
void TFicheRestaurationBase::Choisir(uint8_t AAction)
{
  // Blanked before the tests, so that an early return, or a question answered no, leaves nothing
  // of a former choice.
  FChoix = TypeChoixRestauration{};
  TypeAffichageRestaurationBase LLigne;
  if (!LigneSelectionnee(LLigne) || LLigne.TypeRestauration == Memoire || AAction == ActionRestaurationAucune ||
      LLigne.StrNomFichierComplet.empty())
    return;
  const std::string LDate = DateQuestion(LLigne.DateHeure);
  // Rows that are neither archives nor backups give GBD_Nul, a kind that ChoisirEtMettreEnService
  // turns down.
  const TypeGenreBaseDemandee LGenre = LLigne.TypeRestauration == Archive ? GBD_BaseArchive
    : LLigne.TypeRestauration == Sauvegarde                               ? GBD_BaseSauvegarde
                                                                          : GBD_Nul;
  // Only consulting is confirmed here. For putting into service, ChoisirEtMettreEnService asks its
  // own question once the target is known.
  if (AAction == ActionRestaurationConsulter) {
    const std::string LQuestion = LLigne.TypeRestauration == Archive
      ? Format(FicheRestaurationBase_RS_ConfirmerConsultationArchive_S, {LDate})
      : Format(FicheRestaurationBase_RS_ConfirmerConsultationSauvegarde_S, {LDate});
    // The dialog stays open after a refusal, so another row can be chosen.
    if (DemanderConfirmation(LQuestion, "") != mrYes)
      return;
  }
  FChoix.Action = AAction;
  FChoix.Fichier = LLigne.StrNomFichierComplet;
  FChoix.StrDateHeure = LLigne.StrDateHeure;
  FChoix.GenreBaseDemandee = LGenre;
  // The typed name counts only when renaming is allowed; otherwise, or when the field is empty,
  // the adapter composes the name from the kind, the original name and the extension.
  FChoix.NomEnregistrerSous = FRenommageAutorise ? FEditNomFichierRenomme->GetText() : std::string();
  if (FChoix.NomEnregistrerSous.empty() && FGestionExploitationArchive)
    FChoix.NomEnregistrerSous =
      FGestionExploitationArchive->LibelleCompose(static_cast<uint8_t>(LGenre), LLigne.StrNomBaseOriginal, FExtensionBases);
  // Ends the modal loop, so the choice must be complete by now.
  SetModalResult(mrOk);
}

// ---- Hints, dragging, deletion, mouse --------------------------------------------------------------

std::string TFicheRestaurationBase::ListeArchivesSurAccederHint(TObject*, int32_t, int32_t ALigne, const std::string& ANomColonne, int32_t&)
{
  const TypeColonneAffichageRestaurationBase LColonne = TInfosAffichageRestaurationBase::GetColonneDeNom(ANomColonne);
  TypeAffichageRestaurationBase LLigne;
  // Data rows from 1; the fixed row under the titles (0) shows the first table line.
  if (ALigne < 0 || !FInfosAffichage || !FInfosAffichage->AffichageDeLigneNumero(FInfosAffichage->LigneSelectionnee2Ligne(ALigne), LLigne))
    return TInfosAffichageRestaurationBase::GetHintColonne(LColonne);
  // The base in memory has hints of its own: a fixed text in the type column and the full path in
  // the date column.
  const bool LEnMemoire = LLigne.TypeRestauration == Memoire;
  switch (LColonne) {
    case TCAC_Type:
      if (LEnMemoire)
        return FicheRestaurationBase_RS_EnMemoire.Texte();
      if (EstGenreDeFichiers(FGenre))
        return LLigne.StrNomFichierComplet;
      // On a server hosted by the publisher the hint gives the file name in place of the folder. A
      // missing indicator counts as not hosted.
      return FHeberge && FHeberge->EstHebergeParEditeur() ? LLigne.StrNomFichierSeul : LLigne.StrNomRepertoireSeul;
    case TCAC_DateHeure: return LEnMemoire || EstGenreDeFichiers(FGenre) ? LLigne.StrNomFichierComplet : LLigne.StrNomFichierSeul;
    case TCAC_NomRepertoireSeul: return LLigne.StrNomRepertoireSeul;
    case TCAC_NomFichierSeul: return LLigne.StrNomFichierSeul;
    default:
      // For the count columns, an empty StrCarteIdentite means that the counts could not be read,
      // and the hint says so in place of the column's usual text.
      return LLigne.StrCarteIdentite.empty() ? FicheRestaurationBase_RS_InformationNonDisponible.Texte()
                                             : TInfosAffichageRestaurationBase::GetHintColonne(LColonne);
  }
}

// Answers yes for every cell, because the hint may carry a path or a notice that the cell itself
// does not display.
bool TFicheRestaurationBase::ListeArchivesSurForcerHint(TObject*, int32_t, const std::string&) { return true; }

std::string TFicheRestaurationBase::ListeArchivesSurAccederInfoFantome(TObject*, int32_t, int32_t ARow)
{
  TypeAffichageRestaurationBase LLigne;
  // ARow is a row of the grid, fixed rows included, hence Row2Ligne here where the hints use
  // LigneSelectionnee2Ligne. Rows that are not exceptional give no text.
  if (!FInfosAffichage || !FInfosAffichage->AffichageDeLigneNumero(FInfosAffichage->Row2Ligne(ARow), LLigne) || !LLigne.EstExceptionnel)
    return {};
  return Format(FicheRestaurationBase_RS_ArchiveAvantMiseEnService_S, {DateQuestion(LLigne.DateHeure)});
}

bool TFicheRestaurationBase::ListeArchivesSurRequeteSuppression(TObject*, const TListCoord& ACellule)
{
  TypeAffichageRestaurationBase LLigne;
  // The fixed rows are ruled out before the model is asked. Among the data rows only the
  // exceptional ones, the archives made before a putting into service, can be deleted.
  return ACellule.Y >= FListeArchives->Grille()->FixedRows() && FInfosAffichage &&
    FInfosAffichage->AffichageDeLigneNumero(FInfosAffichage->Row2Ligne(ACellule.Y), LLigne) && LLigne.EstExceptionnel;
}

void TFicheRestaurationBase::ListeArchivesSurSuppression(TObject*)
{
  TypeAffichageRestaurationBase LLigne;
  // The deletion acts on the selection and not on the cell tested by the request, so the same
  // condition is checked again on the selected row.
  if (!LigneSelectionnee(LLigne) || !LLigne.EstExceptionnel)
    return;
  const std::string LObjet = Format(FicheRestaurationBase_RS_LArchiveAvantMiseEnService_S, {DateQuestion(LLigne.DateHeure)});
  if (DemanderConfirmation(Format(FicheRestaurationBase_RS_ConfirmerSuppression_S, {LObjet}), "") != mrYes)
    return;
  try {
    FServiceInfosFichiersServeur->SupprimerFichier(LLigne.StrNomFichierComplet);
  } catch (const std::exception&) {
    // The server keeps the file: the list read again shows it still.
  }
  IPtr<IProgression> LPatience = CreerProgressionPatience({VnPOPourcentageProgression}, FicheRestaurationBase_RS_Rechargement.Texte());
  // Hides the wait window when the method is left, even if reading the list again raises.
  struct TMasquage
  {
    IPtr<IProgression>& Patience;
    ~TMasquage()
    {
      if (Patience)
        Patience->Masquer();
    }
  } LMasquage{LPatience};
  if (LPatience)
    LPatience->Afficher();
  // The whole list is read again with the base and the kind given to Initialiser, so it shows the
  // server's files whether or not the deletion succeeded. The current row goes back to the first.
  FInfosAffichage->Actualiser(FNomCompletBaseEnMemoire, LPatience, FGenre);
  FListeArchives->DefinirNombreLignesEtLigneCourante(
    std::max(0, FInfosAffichage->NombreDeRestaurationBase() - FInfosAffichage->GetNbLigneFixeDansTableAffichage()), 1, 0);
}

void TFicheRestaurationBase::ListeArchivesMouseDown(TObject*, TMouseButton AButton, TShiftState, int AX, int AY)
{
  TVarneListe* G = FListeArchives->Grille();
  // Other buttons are left alone, so opening the popup menu with a right click does not pass
  // through this selection.
  if (AButton != mbLeft || !G)
    return;
  // The -1 values stand for a click outside the cells; clicks on the fixed rows are dropped with
  // them.
  int32_t LCol = -1, LRow = -1;
  G->MouseToCell(AX, AY, LCol, LRow);
  if (LCol < 0 || LRow < G->FixedRows())
    return;
  G->SelectionnerLigneSeule({LCol, LRow});
  FListeArchives->Repaint();
  // Brings the button and the name in line with the clicked row. The proposed name is written
  // again each time, so a click on the row already selected replaces a name typed in the field.
  ListeArchivesSurSelection(FListeArchives);
}

// ---- Entries -------------------------------------------------------------------------------------

TypeChoixRestauration ChoisirBaseARestaurer(const IPtr<IGestionExploitationArchive>& AGestionExploitationArchive,
                                            const IPtr<IServiceInfosFichiersServeur>& AServiceInfosFichiersServeur,
                                            const IPtr<IServiceRechercheSauvegardeArchivage>& AServiceRechercheSauvegardeArchivage,
                                            const IPtr<IAdminGestionArchivageSauvegarde>& AAdminGestionArchivageSauvegarde,
                                            const IPtr<IIndicateurHebergementServeur>& AHeberge, TypeOptionsRestauration AOptions,
                                            TypeModeAffichageListeRestauration AMode, TypeGenreAffichageRestaurationBase AGenre)
{
  // An endless wait rather than a percentage, since it is shown before the search has begun.
  IPtr<IProgression> LPatience =
    CreerProgressionPatience({VnPOInfinie},
                             AGenre == GARB_DernieresBases ? FicheRestaurationBase_RS_RechercheDernieresBases.Texte()
                                                           : FicheRestaurationBase_RS_RechercheSauvegardes.Texte());
  // The form has no owner component: this holder destroys it on leaving the function, even after
  // an exception.
  TObjetPossede<TFicheRestaurationBase> LFiche(Creer<TFicheRestaurationBase>(nullptr));
  {
    // The inner block makes this guard hide the wait window before ShowModal opens the dialog, and
    // also when Initialiser raises.
    struct TMasquage
    {
      IPtr<IProgression>& Patience;
      ~TMasquage()
      {
        if (Patience)
          Patience->Masquer();
      }
    } LMasquage{LPatience};
    if (LPatience)
      LPatience->Afficher();
    LFiche->Initialiser(AOptions, AGestionExploitationArchive, AServiceInfosFichiersServeur, AServiceRechercheSauvegardeArchivage,
                        AAdminGestionArchivageSauvegarde, AHeberge, AMode, AGenre, LPatience);
  }
  // When the user interrupted the search, the dialog is not shown and the choice returned is the
  // blank one set by Initialiser.
  if (!LFiche->InfosAffichage()->GetTraitementInterrompuParUtilisateur())
    (void)LFiche->ShowModal();
  return LFiche->Choix();
}

// Returns true only when the adapter reports that the base was changed. A missing service, a
// cancelled step or a refused confirmation gives false before ChangerBaseEnService is called.
bool ChoisirEtMettreEnService(const IPtr<IGestionExploitationArchive>& AGestionExploitationArchive,
                              const IPtr<IServiceInfosFichiersServeur>& AServiceInfosFichiersServeur,
                              const IPtr<IServiceRechercheSauvegardeArchivage>& AServiceRechercheSauvegardeArchivage,
                              const IPtr<IAdminGestionArchivageSauvegarde>& AAdminGestionArchivageSauvegarde,
                              const IPtr<IIndicateurHebergementServeur>& AHeberge, const IPtr<IASUtilFichier>& AGestionFichierBase,
                              TypeOptionsRestauration AOptions, TypeModeAffichageListeRestauration AMode)
{
  if (!AGestionExploitationArchive || !AServiceInfosFichiersServeur || !AAdminGestionArchivageSauvegarde || !AHeberge)
    return false;
  // The adapter keeps of the options what the server allows: putting into service.
  const TypeOptionsRestauration LAutorisees =
    AGestionExploitationArchive->OptionPresente(AOptions) ? (AOptions & OptionsRestaurationMettreEnService) : 0;
  // When this is false the options passed on are 0: the dialog still opens, as a plain list with
  // "Fermer" and no action, and the test after it returns false.
  const bool LMiseEnServiceAutorisee = (LAutorisees & OptionsRestaurationMettreEnService) != 0;
  const TypeChoixRestauration LChoix = ChoisirBaseARestaurer(
    AGestionExploitationArchive, AServiceInfosFichiersServeur, AServiceRechercheSauvegardeArchivage, AAdminGestionArchivageSauvegarde,
    AHeberge, LAutorisees & ~OptionsRestaurationRenommer, AMode, GARB_SauvegardesEtArchives);
  if (LChoix.Action != ActionRestaurationMettreEnService || !LMiseEnServiceAutorisee || LChoix.Fichier.empty() ||
      (LChoix.GenreBaseDemandee != GBD_BaseArchive && LChoix.GenreBaseDemandee != GBD_BaseSauvegarde))
    return false;
  // Asked after the dialog, so the name is the one in force when the target is chosen and
  // compared, not the one from before the list was opened.
  const std::string LCourante = AServiceInfosFichiersServeur->NomCompletBaseEnMemoire();
  // What is done first mirrors what is restored: a backup calls for a backup of the current base,
  // an archive for an archiving. It is kept only when the target is the current file, letter case
  // ignored, so "D:\A.bvn" and "d:\a.bvn" count as the same.
  TypesActionAFaireAvant LAvant =
    LChoix.GenreBaseDemandee == GBD_BaseSauvegarde ? TypesActionAFaireAvant{eAAFA_Sauvegarde} : TypesActionAFaireAvant{eAAFA_Archivage};
  std::string LCible;
  // Giving up the choice of the target cancels everything, as does a missing file chooser.
  if (!AGestionFichierBase || !AGestionFichierBase->ChoisirFichierEnregistrerSous(false, LCourante, "", LCible))
    return false;
  // Another target keeps the base in service where it is: nothing is saved first.
  if (MinusculesInvariantes(LCible) != MinusculesInvariantes(LCourante))
    LAvant = {};
  // Asked last, once source and target are known, so that every earlier way out leaves the server
  // running undisturbed.
  if (!AGestionExploitationArchive->ConfirmerArretServeur(""))
    return false;
  const bool LResultat = AGestionExploitationArchive->ChangerBaseEnService(LChoix.Fichier, LCible, LAvant);
  // The open windows are closed only after a success; on a failure they stay as they were.
  if (LResultat)
    (void)FermerToutesLesFenetres(nullptr);
  return LResultat;
}
