// The dialog of backups and archives without a screen: its captions, columns and buttons per
// options, the choice of a row and the name it is opened under, the hints, the deletion of an
// archive made before a put-into-service, and the backups page's entry that puts the choice
// into service.
#include "AdminServeur/Bases/FicheRestaurationBase.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/AdminServeur/Bases/DoublesServeurBases.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{
// Runs the dialog without showing it. Tests set the doubles in FServeur, build a dialog with
// Dialogue(), then call its event handlers directly and read back its controls and Choix().
// Nothing waits on user input, so each handler's effect can be checked right after the call.
class FicheRestaurationBaseTest : public FicheEssai
{
protected:
  // Builds a fresh dialog from the current state of FServeur. The previous dialog is destroyed by
  // the reset, so a pointer kept from an earlier call is dangling after the next one. The doubles
  // must be set before the call when the test depends on what the list reads while it is prepared.
  TFicheRestaurationBase* Dialogue(TypeOptionsRestauration AOptions, TypeModeAffichageListeRestauration AMode = MALR_BVKlt,
                                   TypeGenreAffichageRestaurationBase AGenre = GARB_SauvegardesEtArchives)
  {
    FDialogue.reset(Creer<TFicheRestaurationBase>(nullptr));
    FServeur.Initialiser(FDialogue.get(), AOptions, AMode, AGenre);
    return FDialogue.get();
  }
  // Selects data row ARang (from 1) as a click does.
  void Selectionner(TFicheRestaurationBase* d, int32_t ARang)
  {
    // The grid row is computed from the number of fixed rows rather than written as a constant:
    // with two fixed rows, rank 1 gives 2 + 1 - 1 = row 2, and rank 3 gives row 4.
    TVarneListe* G = d->ListeArchives()->Grille();
    G->SelectionnerLigneSeule({2, G->FixedRows() + ARang - 1});
    // The handler is called by hand, so the button and the name box are updated whether or not a
    // selection made in code raises the event.
    d->ListeArchivesSurSelection(d->ListeArchives());
  }
  // Returns the internal names of the columns in display order. A column whose description is not
  // a TInfoColAffichageRestaurationBase is skipped by the cast, so the expected lists leave such
  // columns out.
  std::vector<std::string> Colonnes(TFicheRestaurationBase* d)
  {
    std::vector<std::string> L;
    TVarneListe* G = d->ListeArchives()->Grille();
    for (int32_t c = 0; c < G->ColCount(); ++c)
      if (auto* C = dynamic_cast<TInfoColAffichageRestaurationBase*>(G->ColonneAffichee(c)))
        L.push_back(DescriptionColonneRestaurationBase(C->TypeColonne()).Nom);
    return L;
  }
  void TearDown() override
  {
    // The dialog has to go before the base class tears down the environment its controls live in.
    FDialogue.reset();
    FicheEssai::TearDown();
  }

  // Declared before FDialogue: members are destroyed in reverse order, so the doubles outlive the
  // dialog that was initialised from them.
  TServeurBasesEssai FServeur;
  TObjetPossede<TFicheRestaurationBase> FDialogue;
};
}  // namespace

// Checks the whole initial state for each set of options, before a row is chosen. This is why the
// name box and the main button are expected to be disabled in every case, even where they are
// visible.
TEST_F(FicheRestaurationBaseTest, LaFicheSePrepareSelonLesOptions)
{
  struct TCas
  {
    const char* Nom;
    TypeOptionsRestauration Options;
    // The code the dialog will put in Choix().Action when its main button is used: in these cases
    // 2 goes with "Ouvrir", 3 with "Consulter" and 0 with no button at all.
    uint8_t Action;
    bool Renommage;
    bool Bouton;
    const char* Legende;
    const char* Fermer;
    bool MenuConsulter, MenuMettreEnService;
  };
  // In these cases bit 4 brings the opening, bit 8 the consultation and bit 2 the renaming.
  // Renaming needs an opening to apply to: 2 | 4 shows the name box, 2 alone shows nothing, and in
  // 2 | 4 | 8 consultation becomes the main action and the name box disappears, while opening
  // stays in the menu.
  const std::vector<TCas> LCas = {
    {"page des sauvegardes", 4, 2, false, true, "Ouvrir", "Annuler", false, true},
    {"avec renommage", 2 | 4, 2, true, true, "Ouvrir", "Annuler", false, true},
    {"consultation d'abord", 2 | 4 | 8, 3, false, true, "Consulter", "Annuler", true, true},
    {"renommer seul ne fait rien", 2, 0, false, false, "", "Fermer", false, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TFicheRestaurationBase* d = Dialogue(C.Options);
    EXPECT_EQ(d->GetCaption(), "Sauvegardes et archives de Lycee");
    EXPECT_EQ(d->ActionPrincipale(), C.Action);
    EXPECT_EQ(d->RenommageAutorise(), C.Renommage);
    EXPECT_EQ(d->EditNomFichierRenomme()->GetVisible(), C.Renommage);
    EXPECT_EQ(d->LabelNomFichierRenomme()->GetVisible(), C.Renommage);
    EXPECT_FALSE(d->EditNomFichierRenomme()->GetEnabled());
    EXPECT_EQ(d->BtnRestauBase()->GetVisible(), C.Bouton);
    EXPECT_FALSE(d->BtnRestauBase()->GetEnabled());
    // The caption is compared only where the button is shown, so its text while hidden is left
    // free.
    if (C.Bouton) {
      EXPECT_EQ(d->BtnRestauBase()->GetCaption(), C.Legende);
    }
    EXPECT_EQ(d->BtnClose()->GetCaption(), C.Fermer);
    EXPECT_EQ(d->CmdConsulterArchive()->GetVisible(), C.MenuConsulter);
    EXPECT_EQ(d->CmdMettreEnService()->GetVisible(), C.MenuMettreEnService);
    // The caption is checked in every case, including the one where the entry is hidden.
    EXPECT_EQ(d->CmdMettreEnService()->GetCaption(), "&Ouvrir...");
    // The base in service under the titles, the two backups and the archive below.
    EXPECT_EQ(d->ListeArchives()->Grille()->FixedRows(), 2);
    // Two fixed rows and three files: 2 + 3 = 5.
    EXPECT_EQ(d->ListeArchives()->Grille()->RowCount(), 5);
    EXPECT_EQ(d->ExtensionBases(), ".bvn");
  }
}

// The mode decides which groups of counters appear and in what order, and the genre decides the
// title and the naming columns. Each case varies both, and the vectors are compared whole, so a
// column that is missing, added or moved fails the test.
TEST_F(FicheRestaurationBaseTest, LesColonnesEtLeTitreSuiventLeModeEtLeGenre)
{
  const std::vector<std::string> LKlt = {"NbCours",    "NbMatieres",   "NbProfs",    "NbClasses",      "NbParties",
                                         "NbGroupes",  "NbSalles",     "NbEleves",   "NbResponsables", "NbPersonnels",
                                         "NbAbsences", "NbRencontres", "NbConseils", "NbMefs",         "NbServPrev"};
  const std::vector<std::string> LProduit = {"NbDevoirs", "NbEvaluations", "NbAbsencesEleves", "NbAppreciations", "NbNotes", "NbResEvals"};
  // Takes the first list by value and appends to that copy, so LKlt and LProduit stay intact and
  // can be reused from one case to the next.
  auto Suite = [](std::vector<std::string> A, const std::vector<std::string>& B, const std::vector<std::string>& C = {}) {
    A.insert(A.end(), B.begin(), B.end());
    A.insert(A.end(), C.begin(), C.end());
    return A;
  };
  struct TCas
  {
    TypeModeAffichageListeRestauration Mode;
    TypeGenreAffichageRestaurationBase Genre;
    const char* Titre;
    std::vector<std::string> Colonnes;
  };
  // MALR_BVKlt and MALR_KltBV hold the same two groups in opposite order, while MALR_BV and
  // MALR_Klt keep one each. MALR_BJ is no concatenation: it picks four names from LProduit and
  // eight from LKlt, so its list is written out. "Nom dossier" and "Nom base" appear for the last
  // opened bases, and "Nom base" alone for the bases of a single folder.
  const std::vector<TCas> LCas = {
    {MALR_BVKlt, GARB_Sauvegardes, "Sauvegardes de Lycee", Suite({"Type", "DateHeure"}, LProduit, LKlt)},
    {MALR_KltBV, GARB_Archives, "Archives de Lycee", Suite({"Type", "DateHeure"}, LKlt, LProduit)},
    {MALR_BV, GARB_DernieresBases, "Dernières bases ouvertes", Suite({"Type", "Nom dossier", "Nom base", "DateHeure"}, LProduit)},
    {MALR_Klt, GARB_BasesDossierActuel, "Bases dans le même dossier que la base courante", Suite({"Type", "Nom base", "DateHeure"}, LKlt)},
    {MALR_BJ,
     GARB_SauvegardesEtArchives,
     "Sauvegardes et archives de Lycee",
     {"Type", "DateHeure", "NbEvaluations", "NbAbsencesEleves", "NbAppreciations", "NbResEvals", "NbCours", "NbMatieres", "NbProfs",
      "NbClasses", "NbGroupes", "NbEleves", "NbResponsables", "NbPersonnels"}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Titre);
    TFicheRestaurationBase* d = Dialogue(4, C.Mode, C.Genre);
    EXPECT_EQ(d->GetCaption(), C.Titre);
    EXPECT_EQ(Colonnes(d), C.Colonnes);
  }
}

// Follows one row from its selection to the final choice: the name proposed for it, the checks on
// that name against the server, and what the main button hands back.
TEST_F(FicheRestaurationBaseTest, UneLigneChoisiePorteSonNomPropose)
{
  TFicheRestaurationBase* d = Dialogue(2 | 4);
  // The first table line is the base in service, under the titles: no data row shows it.
  TypeAffichageRestaurationBase L;
  // Data rows are counted from 1 here, apart from the grid's fixed rows: 1 is the first backup and
  // 3 the archive.
  ASSERT_TRUE(d->LigneDeDonnee(1, L));
  EXPECT_EQ(L.StrNomFichierComplet, "D:\\Sauv\\Lycee1.sauv");
  ASSERT_TRUE(d->LigneDeDonnee(3, L));
  EXPECT_EQ(L.StrNomFichierComplet, "E:\\Arch\\Lycee_2024.archs");
  // With three files, rank 4 is past the end: the method answers false and the caller must not use
  // L.
  EXPECT_FALSE(d->LigneDeDonnee(4, L));

  Selectionner(d, 1);
  EXPECT_TRUE(d->BtnRestauBase()->GetEnabled());
  EXPECT_TRUE(d->EditNomFichierRenomme()->GetEnabled());
  // The proposed name is a bare file name with the extension of the bases. The server is asked
  // about it under the full path of the base's folder, as the next check shows.
  EXPECT_EQ(d->EditNomFichierRenomme()->GetText(), "Lycee.bvn");
  EXPECT_EQ(FServeur.Fichiers->FVerifies.back(), "C:\\Bases\\Lycee.bvn");
  EXPECT_EQ(d->EditNomFichierRenomme()->GetHint(), "");
  // The base exists on the server: the name is refused, in red, with its reason.
  FServeur.Fichiers->FExistants = {"C:\\Bases\\Lycee.bvn"};
  // The name is completed before the lookup: "Lycee" becomes "Lycee.bvn", then
  // "C:\Bases\Lycee.bvn", which the double now reports as existing.
  EXPECT_FALSE(d->VerifierNomFichier("Lycee", true));
  EXPECT_EQ(d->LabelNomFichierRenomme()->GetHint(), "Ce fichier existe déjà");
  EXPECT_EQ(d->LabelNomFichierRenomme()->GetFont().GetColor(), clRed);
  struct TCas
  {
    const char* Texte;
    bool Requis;
    bool Accepte;
    const char* Nom;
    const char* Hint;
  };
  // A typed path is reduced to its file name and the extension is replaced:
  // "E:\ailleurs\Reprise.sauv" gives "Reprise.bvn". ".bvn" has nothing left once the extension is
  // taken off, so it counts as empty and is refused when a name is required. An empty name is
  // accepted when none is required.
  const std::vector<TCas> LCas = {
    {"E:\\ailleurs\\Reprise.sauv", true, true, "Reprise.bvn", ""},
    {"Reprise", true, true, "Reprise.bvn", ""},
    {".bvn", true, false, "", "Le nom de fichier sous lequel sera enregistrer-sous la base après ouverture est obligatoire"},
    {"", false, true, "", ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Texte);
    EXPECT_EQ(d->VerifierNomFichier(C.Texte, C.Requis), C.Accepte);
    EXPECT_EQ(d->EditNomFichierRenomme()->GetText(), C.Nom);
    EXPECT_EQ(d->EditNomFichierRenomme()->GetHint(), C.Hint);
    // The cases share one dialog, so this also checks that an accepted name clears the red left by
    // a refusal before it.
    EXPECT_EQ(d->LabelNomFichierRenomme()->GetFont().GetColor(), C.Accepte ? clBlack : clRed);
  }

  // The text is put in the box without going through VerifierNomFichier, and the choice carries it
  // as it stands: "Reprise", with no extension added.
  d->EditNomFichierRenomme()->SetText("Reprise");
  d->BtnRestauBaseClick(nullptr);
  // The dialog is not running modally: the click only stores the result and fills Choix(), both of
  // which can be read afterwards.
  EXPECT_EQ(d->GetModalResult(), mrOk);
  EXPECT_EQ(d->Choix().Action, 2);
  EXPECT_EQ(d->Choix().Fichier, "D:\\Sauv\\Lycee1.sauv");
  EXPECT_EQ(d->Choix().StrDateHeure, "lun. 02/09/24 17:05");
  EXPECT_EQ(d->Choix().NomEnregistrerSous, "Reprise");
  EXPECT_EQ(d->Choix().GenreBaseDemandee, GBD_BaseSauvegarde);
}

// Consulting goes through a question first, and the choice is filled only on a yes. After a no it
// must remain in its empty state, since the caller reads the action and the file from it.
TEST_F(FicheRestaurationBaseTest, LaConsultationDemandeConfirmation)
{
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  // While this object lives, the dialog's questions reach LMessages, which keeps their text and
  // answers with Reponse instead of opening a box.
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  for (int32_t LReponse : {mrNo, mrYes}) {
    SCOPED_TRACE(LReponse);
    LMessages->Reponse = LReponse;
    // The same double serves both rounds, so the texts are emptied for the count of one below to
    // concern this round only.
    LMessages->Textes.clear();
    TFicheRestaurationBase* d = Dialogue(4 | 8);
    // Rank 3 is the archive, which gives the word "archive" in the question and GBD_BaseArchive in
    // the choice.
    Selectionner(d, 3);
    d->CmdConsulterArchiveClick(nullptr);
    ASSERT_EQ(LMessages->Textes.size(), 1u);
    EXPECT_NE(LMessages->Textes[0].find("Confirmez-vous la consultation de l'archive du 31/08/2024 20:00 ?"), std::string::npos);
    EXPECT_EQ(d->Choix().Action, LReponse == mrYes ? 3 : 0);
    EXPECT_EQ(d->Choix().GenreBaseDemandee, LReponse == mrYes ? GBD_BaseArchive : GBD_Nul);
    EXPECT_EQ(d->Choix().Fichier, LReponse == mrYes ? "E:\\Arch\\Lycee_2024.archs" : "");
    // Without a typed name the proposed one goes with the choice: none for an archive whose card
    // names no original base.
    EXPECT_EQ(d->Choix().NomEnregistrerSous, "");
  }
}

// The main button's handler has to guard itself: called with no row selected, it neither fills the
// choice nor closes the dialog, although the disabled button would normally prevent the click.
TEST_F(FicheRestaurationBaseTest, SansLigneUniqueRienNEstChoisi)
{
  TFicheRestaurationBase* d = Dialogue(4);
  d->BtnRestauBaseClick(nullptr);
  EXPECT_EQ(d->Choix().Action, 0);
  EXPECT_EQ(d->GetModalResult(), mrNone);
  // A click on the fixed rows leaves the selection to the list.
  TVarneListe* G = d->ListeArchives()->Grille();
  // CellRect takes the column, then the row. Row 1 is the second fixed row, the one of the base in
  // service, and row 3 below is the second data row.
  const TRect R = G->CellRect(2, 1);
  // Two pixels in from the corner keep the point inside the cell rather than on its edge.
  d->ListeArchivesMouseDown(nullptr, mbLeft, {}, R.Left + 2, R.Top + 2);
  EXPECT_EQ(d->ListeArchives()->NombreLignesSelectionnees(), 0);
  const TRect R2 = G->CellRect(2, 3);
  d->ListeArchivesMouseDown(nullptr, mbLeft, {}, R2.Left + 2, R2.Top + 2);
  EXPECT_EQ(d->ListeArchives()->NombreLignesSelectionnees(), 1);
  // No selection handler is called by the test here, so the mouse handler must lead to the
  // button's update by itself.
  EXPECT_TRUE(d->BtnRestauBase()->GetEnabled());
}

// The hint depends on the column, on the row and on whether the server is hosted. One dialog
// serves all the cases.
TEST_F(FicheRestaurationBaseTest, LesBullesDisentLeFichierOuLaColonne)
{
  struct TCas
  {
    bool Heberge;
    int32_t Ligne;
    const char* Colonne;
    const char* Hint;
  };
  // Ligne is -1 for the titles, 0 for the base in service and 1 upwards for the files. On a file's
  // row the "Type" column gives the folder, "D:\Sauv\", but only the file name on a hosted server.
  // A counter column repeats its full title, or explains itself when the row has no value for it,
  // as for the archive in row 3.
  const std::vector<TCas> LCas = {
    {false, -1, "NbEleves", "Nombre d'Élèves"},
    {false, 0, "Type", "en mémoire"},
    {false, 0, "DateHeure", "C:\\Bases\\Lycee.bvn"},
    {false, 1, "Type", "D:\\Sauv\\"},
    {true, 1, "Type", "Lycee1.sauv"},
    {false, 1, "DateHeure", "Lycee1.sauv"},
    {false, 1, "NbEleves", "Nombre d'Élèves"},
    {false, 3, "NbEleves", "Information non disponible dans cette version de base"},
  };
  TFicheRestaurationBase* d = Dialogue(4);
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::string(C.Colonne) + " " + std::to_string(C.Ligne));
    // Changed after the dialog was built: the hosting has to be read when the hint is asked for,
    // not kept from the initialisation.
    FServeur.Hebergement->FHeberge = C.Heberge;
    int32_t LLargeur = 0;
    EXPECT_EQ(d->ListeArchivesSurAccederHint(nullptr, 1, C.Ligne, C.Colonne, LLargeur), C.Hint);
  }
  EXPECT_TRUE(d->ListeArchivesSurForcerHint(nullptr, 1, "Type"));
}

// Deletion needs two things: the adapter's leave, which makes the list offer it, and a row that
// holds an archive made before a put-into-service. The backups and the base in service stay out of
// reach even when the list offers deletion.
TEST_F(FicheRestaurationBaseTest, LArchiveDeMiseEnServicePeutEtreSupprimee)
{
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  LMessages->Reponse = mrYes;
  FServeur.Exploitation->FSuppressionAutorisee = true;
  // Set before the dialog is built, since the list is read at that time. The date of the replaced
  // file is kept, so the texts below still say 31/08/2024 20:00.
  FServeur.Recherche->FFichiers[2] = {"E:\\Arch\\Lycee-MS_1.arch", 6, FServeur.Recherche->FFichiers[2].Date, ""};
  TFicheRestaurationBase* d = Dialogue(4, MALR_Klt);
  EXPECT_TRUE(d->ListeArchives()->GetKltOptions().Contient(AvecSuppression));
  TVarneListe* G = d->ListeArchives()->Grille();
  // The points are given as column, row. Row 2 is the first backup, row 4 the archive and row 1
  // the base in service.
  EXPECT_FALSE(d->ListeArchivesSurRequeteSuppression(nullptr, {2, 2}));
  EXPECT_TRUE(d->ListeArchivesSurRequeteSuppression(nullptr, {2, 4}));
  EXPECT_FALSE(d->ListeArchivesSurRequeteSuppression(nullptr, {2, 1}));
  EXPECT_EQ(d->ListeArchivesSurAccederInfoFantome(nullptr, 2, 4), "Archive faite avant la mise en service du 31/08/2024 20:00");
  EXPECT_EQ(d->ListeArchivesSurAccederInfoFantome(nullptr, 2, 2), "");

  // The server refuses: the failure is ignored, the list is read again and still shows the file.
  FServeur.Fichiers->FRefusSuppression = true;
  // Row 4 is the third file, after the two fixed rows.
  G->SelectionnerLigneSeule({2, 4});
  d->ListeArchivesSurSuppression(nullptr);
  ASSERT_EQ(LMessages->Textes.size(), 1u);
  EXPECT_NE(LMessages->Textes[0].find("Etes-vous sûr de vouloir supprimer l'archive faite avant la mise en service du 31/08/2024 20:00 ?"),
            std::string::npos);
  // The request did reach the server: the double notes the path even when it refuses.
  EXPECT_EQ(FServeur.Fichiers->FSupprimes, std::vector<std::string>{"E:\\Arch\\Lycee-MS_1.arch"});
  EXPECT_EQ(G->RowCount(), 5);
  // Accepted this time: the file is no longer listed.
  FServeur.Fichiers->FRefusSuppression = false;
  // The listing is shortened by hand to stand for the deleted file. The list must be read again
  // after the deletion to find two files, hence 2 + 2 = 4 rows.
  FServeur.Recherche->FFichiers.pop_back();
  G->SelectionnerLigneSeule({2, 4});
  d->ListeArchivesSurSuppression(nullptr);
  EXPECT_EQ(FServeur.Fichiers->FSupprimes.size(), 2u);
  EXPECT_EQ(G->RowCount(), 4);
  // Without the adapter's leave, the list offers no deletion.
  FServeur.Exploitation->FSuppressionAutorisee = false;
  // The options are set while the dialog is prepared, so a new one is needed. Building it destroys
  // the dialog behind d and G, which must not be used after this line.
  EXPECT_FALSE(Dialogue(4, MALR_Klt)->ListeArchives()->GetKltOptions().Contient(AvecSuppression));
}

// ---- The backups page's entry ----------------------------------------------------------------------

namespace
{
// Runs the entry from end to end with the dialog really modal: choice of the row, choice of the
// target file, confirmation and request to the server, all answered by the doubles in FServeur.
class ChoisirEtMettreEnServiceTest : public FicheEssai
{
protected:
  // Chooses row ARang and presses the main button, then returns what the entry returned.
  bool Lancer(int32_t ARang)
  {
    // Registered before the call below, which blocks in the modal loop until the dialog closes.
    // The callback runs inside that loop, and its last line closes the dialog.
    PendantDialogueModal<TFicheRestaurationBase>([this, ARang](TFicheRestaurationBase* d) {
      FOptionsVues = d->RenommageAutorise();
      TVarneListe* G = d->ListeArchives()->Grille();
      G->SelectionnerLigneSeule({2, G->FixedRows() + ARang - 1});
      d->ListeArchivesSurSelection(nullptr);
      d->BtnRestauBaseClick(nullptr);
    });
    // The options ask for more than the page offers. With 8 kept, the main button would consult,
    // as the first test shows; here it leads to a put-into-service, so only the opening can have
    // been passed on.
    return ChoisirEtMettreEnService(
      IPtr<IGestionExploitationArchive>(FServeur.Exploitation), IPtr<IServiceInfosFichiersServeur>(FServeur.Fichiers),
      IPtr<IServiceRechercheSauvegardeArchivage>(FServeur.Recherche), IPtr<IAdminGestionArchivageSauvegarde>(FServeur.Archivage),
      IPtr<IIndicateurHebergementServeur>(FServeur.Hebergement), IPtr<IASUtilFichier>(FServeur.UtilFichier), 2 | 4 | 8, MALR_BVKlt);
  }
  TServeurBasesEssai FServeur;
  // Starts at true so that a callback that did not run is noticed by the first check expecting
  // false.
  bool FOptionsVues = true;
};
}  // namespace

// When the target is the file of the base in service, that base has to be saved first; under
// another name nothing is needed. What is done depends on what is being opened: a backup calls for
// a backup, an archive for an archiving.
TEST_F(ChoisirEtMettreEnServiceTest, LaCibleDecideDeCeQuiEstSauveAvant)
{
  struct TCas
  {
    const char* Nom;
    int32_t Rang;
    std::string Cible;
    TypesActionAFaireAvant Avant;
  };
  // The first target differs from "C:\Bases\Lycee.bvn" only by its letter case and must still
  // count as the same file. A plain string comparison would return an empty set here and skip the
  // saving.
  const std::vector<TCas> LCas = {
    {"sauvegarde sous le nom de la base", 1, "c:\\bases\\LYCEE.bvn", {eAAFA_Sauvegarde}},
    {"archive sous le nom de la base", 3, "C:\\Bases\\Lycee.bvn", {eAAFA_Archivage}},
    {"sauvegarde sous un autre nom", 1, "C:\\Bases\\Reprise.bvn", {}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // The doubles are shared by all the cases, so the record is emptied for the count of one
    // below.
    FServeur.Exploitation->FMisesEnService.clear();
    FServeur.UtilFichier->FNom = C.Cible;
    EXPECT_TRUE(Lancer(C.Rang));
    // Neither renaming nor consulting is offered from the page.
    EXPECT_FALSE(FOptionsVues);
    EXPECT_EQ(FServeur.UtilFichier->FNomsInitiaux.back(), "C:\\Bases\\Lycee.bvn");
    EXPECT_EQ(FServeur.UtilFichier->FTitres.back(), "");
    ASSERT_EQ(FServeur.Exploitation->FMisesEnService.size(), 1u);
    EXPECT_EQ(FServeur.Exploitation->FMisesEnService[0].Fichier, C.Rang == 1 ? "D:\\Sauv\\Lycee1.sauv" : "E:\\Arch\\Lycee_2024.archs");
    // The name goes to the server exactly as the save-as returned it: the comparison that ignores
    // case must not alter it.
    EXPECT_EQ(FServeur.Exploitation->FMisesEnService[0].Nom, C.Cible);
    EXPECT_EQ(FServeur.Exploitation->FMisesEnService[0].Avant, C.Avant);
  }
}

// The steps run in a fixed order: save-as, question about stopping the server, then the request. A
// refusal at one step ends the entry with false, and the later steps must not be reached.
TEST_F(ChoisirEtMettreEnServiceTest, UnRefusLaisseLeServeurIntact)
{
  struct TCas
  {
    const char* Nom;
    bool Annuler;
    bool ConfirmerArret;
    bool Accepter;
    int Confirmations;
  };
  // Confirmations shows the order: 0 when the save-as is cancelled, since the question comes after
  // it, and 1 in the two other cases.
  const std::vector<TCas> LCas = {
    {"enregistrer sous annulé", true, true, true, 0},
    {"arrêt du serveur refusé", false, false, true, 1},
    {"mise en service refusée par le serveur", false, true, false, 1},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FServeur.Exploitation->FMisesEnService.clear();
    FServeur.Exploitation->FConfirmations = 0;
    FServeur.UtilFichier->FAnnuler = C.Annuler;
    FServeur.UtilFichier->FNom = "C:\\Bases\\Lycee.bvn";
    FServeur.Exploitation->FConfirmerArret = C.ConfirmerArret;
    FServeur.Exploitation->FAccepter = C.Accepter;
    EXPECT_FALSE(Lancer(1));
    EXPECT_EQ(FServeur.Exploitation->FConfirmations, C.Confirmations);
    // Accepter is false only in the last case, the only one that gets as far as the server: the
    // request is recorded there although it is refused.
    EXPECT_EQ(FServeur.Exploitation->FMisesEnService.size(), C.Accepter ? 0u : 1u);
  }
  // Without one of its services nothing happens.
  EXPECT_FALSE(ChoisirEtMettreEnService(nullptr, IPtr<IServiceInfosFichiersServeur>(FServeur.Fichiers), nullptr, nullptr, nullptr, nullptr,
                                        4, MALR_BVKlt));
}

// An abort raised while the list is being read must end the call quietly, with an empty choice and
// no dialog on screen.
TEST_F(ChoisirEtMettreEnServiceTest, UneConstructionInterrompueNeMontrePasLaFiche)
{
  FServeur.Recherche->FEchecFichier = [](const std::string&) -> bool { throw EAbort("Appel interrompu sur demande de l'utilisateur"); };
  // Had the dialog shown, this would close it and tell.
  bool LMontree = false;
  // Runs once messages are processed. If the modal loop did start, the callback closes the dialog
  // so that the test fails instead of hanging.
  Differer([&LMontree] {
    if (TCustomForm* f = Screen->GetActiveForm(); dynamic_cast<TFicheRestaurationBase*>(f)) {
      LMontree = true;
      f->SetModalResult(mrCancel);
    }
  });
  // The EAbort must be caught inside the call: if it came out, the checks below would not be
  // reached.
  const TypeChoixRestauration LChoix = ChoisirBaseARestaurer(
    IPtr<IGestionExploitationArchive>(FServeur.Exploitation), IPtr<IServiceInfosFichiersServeur>(FServeur.Fichiers),
    IPtr<IServiceRechercheSauvegardeArchivage>(FServeur.Recherche), IPtr<IAdminGestionArchivageSauvegarde>(FServeur.Archivage),
    IPtr<IIndicateurHebergementServeur>(FServeur.Hebergement), 4, MALR_BVKlt, GARB_SauvegardesEtArchives);
  // Empties the queue before the test ends. The deferred callback holds a reference to LMontree
  // and must not run after that variable is gone.
  Application->ProcessMessages();
  EXPECT_FALSE(LMontree);
  EXPECT_EQ(LChoix.Fichier, "");
  EXPECT_EQ(LChoix.Action, 0);
  EXPECT_EQ(LChoix.GenreBaseDemandee, GBD_Nul);
}
