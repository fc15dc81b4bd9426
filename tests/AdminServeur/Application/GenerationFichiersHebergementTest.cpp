// The hosting-files dialog on the headless window back end, with a generator and a folder chooser
// of the test: what it proposes, creates and takes away on the console's disk, what it asks the
// generator, and what the user sees afterwards; the report of the generated files; the
// blocking-wait accessor.
#include "AdminServeur/Application/FicheGenerationFichiersHebergement.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdminServeur/Application/FrameMessageStatsHebergement.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/AdminServeur/Application/GenerationHebergementEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// One call as the generator received it, kept so that a test can check the arguments after the
// dialog has closed.
struct TAppelGeneration
{
  std::string Chemin, Numero;
  bool Ecraser = false;
  // Sampled during the call, since the wait form is expected to be gone by the time the whole
  // operation returns.
  bool ProgressionVisible = false;
};

// Walks the application's open forms for a wait form. One that exists but is hidden does not
// count, so the answer is about what the user sees and not about what is allocated.
bool ProgressionVisible()
{
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (dynamic_cast<TVnMerePatience*>(Screen->Forms(i)) && Screen->Forms(i)->GetVisible())
      return true;
  return false;
}

// Answers each call with the next planned answer (SRG_OK when none is left); an empty message
// planned raises nothing, a message raises the server's refusal.
class TGenerateurEssai : public TObjetInterfacable, public ITraitementGenerationFichiersHebergement
{
  VN_CLASSE(TGenerateurEssai, TObjetInterfacable, ITraitementGenerationFichiersHebergement)
public:
  // Planned answer for one call. A non-empty Refus wins over Statut: {SRG_OK, "text"} throws and
  // never returns SRG_OK.
  struct TReponse
  {
    TypeStatutRetourGeneration Statut = SRG_OK;
    std::string Refus;
  };
  std::string GetNomFichierBase() override { return CheminBase; }
  TypeStatutRetourGeneration GenererFichiers(const std::string& AChemin, const std::string& ANumeroHebergement,
                                             bool AEcraseFichiersExistants, TArrayDetailFichierGenereH& ADetails) override
  {
    // Recorded before any refusal is thrown, so a refused call is counted like a successful one.
    Appels.push_back({AChemin, ANumeroHebergement, AEcraseFichiersExistants, ProgressionVisible()});
    // Emptied first, then filled for SRG_OK alone: a caller that built a report after
    // SRG_FichiersExistants would find no counts to show.
    ADetails = {};
    TReponse LReponse;
    if (!Reponses.empty()) {
      LReponse = Reponses.front();
      Reponses.pop_front();
    }
    if (!LReponse.Refus.empty())
      throw EExceptionGestionFichierADistance(LReponse.Refus, "Génération impossible");
    if (LReponse.Statut == SRG_OK)
      ADetails = Details;
    return LReponse.Statut;
  }
  // Path of the database as the server gives it. The expected starting folder and the proposed
  // folder both derive from it.
  std::string CheminBase;
  // Used up from the front, one per call. With {SRG_FichiersExistants, SRG_OK} the first call
  // finds files and the second succeeds.
  std::deque<TReponse> Reponses;
  TArrayDetailFichierGenereH Details;
  std::vector<TAppelGeneration> Appels;
};

const std::string& QuestionRemplacer = QuestionRemplacerHebergement;

// Gives each test its own tree on disk: "Bases" plays the database's folder and "Ailleurs" another
// folder the user may choose. The generator, the chooser and the message boxes are doubles, so
// what remains to check on disk is the proposed folder that the dialog makes or removes.
class GenerationFichiersHebergement : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    // The process id and the test name keep test processes running at the same time out of each
    // other's folders.
    FDossier = std::filesystem::temp_directory_path() /
      ("hebergement-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name; an old proposed folder
    // would falsify the checks on its existence.
    std::filesystem::remove_all(FDossier);
    std::filesystem::create_directories(FDossier / "Bases");
    std::filesystem::create_directories(FDossier / "Ailleurs");
    // Only the folder is created. The .bvn file itself does not exist, as the tests need nothing
    // but its path.
    Generateur->CheminBase = (FDossier / "Bases" / "Lycee.bvn").string();
    // Two kinds get counts, photos set first. The expected report still lists the documents first,
    // which shows that its order does not come from the order of filling.
    Generateur->Details[GFH_Photos] = {"Lycee.HPhotos", 12};
    Generateur->Details[GFH_DocumentsJoints] = {"Lycee.HDocJoints", 3};
    FInscription = std::make_unique<TMessagesGenerationInstalles>(Messages);
  }
  void TearDown() override
  {
    // Released here by hand because a member would otherwise outlive TearDown and be destroyed
    // after the base fixture has been taken down.
    FInscription.reset();
    std::filesystem::remove_all(FDossier);
    FichePrincipaleEssai::TearDown();
  }
  // The folder the dialog is expected to propose: beside the database, named after it without its
  // extension. ".../Bases/Lycee.bvn" gives ".../Bases/Hébergement de Lycee".
  std::string Defaut() const { return (FDossier / "Bases" / "Hébergement de Lycee").string(); }
  std::string Ailleurs() const { return (FDossier / "Ailleurs").string(); }

  // The dialog run as the banner runs it; ANumero typed, the box ticked or not, then AFin
  // (Valider when empty).
  void Generer(const std::string& ANumero, bool AOuvrir, bool AStatistiques, bool ALocal, bool AProgression = false,
               std::function<void(TFicheGenerationFichiersHebergement*)> AFin = {})
  {
    // Prepared before the call below, which does not return until the dialog is closed; the lambda
    // acts on the form while it is open.
    PendantDialogueModal<TFicheGenerationFichiersHebergement>([&](TFicheGenerationFichiersHebergement* f) {
      // Copied while the form is alive, since the tests compare it after the dialog has gone.
      Caption = f->GetCaption();
      f->EditNumeroHebergement()->SetText(ANumero);
      f->CBOuvrirDossier()->SetChecked(AOuvrir);
      if (AFin)
        AFin(f);
      else
        Cliquer(f->BoutonValider());
    });
    // True is expected for every run through this helper, cancelled and refused ones included, so
    // the result does not tell whether files were generated. The tests look at the doubles for
    // that.
    EXPECT_TRUE(GenererFichiersHebergement(IPtr<ITraitementGenerationFichiersHebergement>(Generateur.get()),
                                           IPtr<IGUIChoixRepertoire>(Choix.get()), "Lycee.HBVN", AProgression, AStatistiques, ALocal));
    // Checked after each run, so a wait form left behind by a refusal is caught as well as one
    // left by a success.
    EXPECT_FALSE(ProgressionVisible());
  }

  std::filesystem::path FDossier;
  IPtr<TGenerateurEssai> Generateur{Creer<TGenerateurEssai>()};
  IPtr<TChoixRepertoireHebergementEssai> Choix{Creer<TChoixRepertoireHebergementEssai>()};
  // Each box is recorded as one string, a number, the title and the text joined by "|", as in
  // "0|Génération impossible|...".
  IPtr<TMessagesGenerationEssai> Messages{Creer<TMessagesGenerationEssai>()};
  std::string Caption;
  std::unique_ptr<TMessagesGenerationInstalles> FInscription;
};

TEST_F(GenerationFichiersHebergement, TextesEtDisposition)
{
  TObjetPossede<TFicheGenerationFichiersHebergement> f(CreerPossede<TFicheGenerationFichiersHebergement>(FFiche));
  f->Show();
  // Lets pending messages be handled before positions, sizes and the active control are read.
  Application->ProcessMessages();
  EXPECT_EQ("Veuillez spécifier votre n° d'hébergement :", f->LabelNumeroHebergement()->GetCaption());
  EXPECT_EQ("Ce dernier vous a été communiqué par e-mail, il est aussi accessible dans la rubrique \"Mon compte\" de la console de "
            "supervision de l'hébergement.",
            f->LabelExplications()->GetCaption());
  EXPECT_EQ("Ouvrir le dossier à l'issue de la génération", f->CBOuvrirDossier()->GetCaption());
  EXPECT_TRUE(f->CBOuvrirDossier()->GetChecked());
  EXPECT_EQ("Annuler", f->BoutonAnnuler()->GetCaption());
  EXPECT_EQ("Valider", f->BoutonValider()->GetCaption());
  EXPECT_EQ(poOwnerFormCenter, f->GetPosition());
  EXPECT_TRUE(f->GetKeyPreview());
  EXPECT_FALSE(f->GetMaximiser());
  EXPECT_FALSE(f->GetBorderIcons().Contient(biMaximize));
  EXPECT_EQ(f->EditNumeroHebergement(), f->GetActiveControl());
  // Top to bottom, nothing overlapping, the explanation whole inside the form.
  const auto Bas = [](TControl* c) { return c->GetTop() + c->GetHeight(); };
  // Greater or equal: controls may touch, but not overlap.
  EXPECT_GE(f->EditNumeroHebergement()->GetTop(), Bas(f->LabelNumeroHebergement()));
  EXPECT_GE(f->LabelExplications()->GetTop(), Bas(f->EditNumeroHebergement()));
  EXPECT_GE(f->CBOuvrirDossier()->GetTop(), Bas(f->LabelExplications()));
  // Being taller than the one-line label above shows that the long explanation has wrapped; with
  // the width check that follows, it cannot run past the right edge.
  EXPECT_GT(f->LabelExplications()->GetHeight(), f->LabelNumeroHebergement()->GetHeight());
  EXPECT_LE(f->LabelExplications()->GetWidth(), f->ClientWidth());
  // Compared in screen coordinates because GetTop is relative to the parent, and the button and
  // the check box need not share one.
  EXPECT_GT(f->BoutonValider()->ClientToScreen({0, 0}).Y, f->CBOuvrirDossier()->ClientToScreen({0, f->CBOuvrirDossier()->GetHeight()}).Y);
}

TEST_F(GenerationFichiersHebergement, ReussiteOuvreLeDossierOuMontreLeBilan)
{
  struct TCas
  {
    bool Ouvrir, Statistiques, Progression;
    bool Ouvert;
    // Opening the folder takes precedence over the report: the first row asks for both and expects
    // the folder alone. The report needs statistics wanted and the box unticked, as in the third
    // row.
    bool Bilan;
  };
  const TCas LCas[] = {
    {true, true, false, true, false},
    {true, false, true, true, false},
    {false, true, false, false, true},
    {false, false, true, false, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::to_string(C.Ouvrir) + std::to_string(C.Statistiques) + std::to_string(C.Progression));
    // The doubles are shared by all the rows, so their records are emptied before each one.
    Choix->Ouverts.clear();
    Messages->Boites.clear();
    Generateur->Appels.clear();
    Choix->Reponse = Ailleurs();
    // The spaces and the tab around the number are deliberate: the generator must receive "H-42".
    Generer("  H-42 \t", C.Ouvrir, C.Statistiques, true, C.Progression);
    EXPECT_EQ("Générer le fichier Lycee.HBVN pour l'hébergement", Caption);
    EXPECT_EQ("Choisir l'emplacement du répertoire de destination", Choix->Titre);
    EXPECT_EQ("Valider", Choix->Bouton);
    ASSERT_EQ(1u, Generateur->Appels.size());
    EXPECT_EQ(Ailleurs(), Generateur->Appels[0].Chemin);
    EXPECT_EQ("H-42", Generateur->Appels[0].Numero);
    EXPECT_FALSE(Generateur->Appels[0].Ecraser);
    EXPECT_EQ(C.Progression, Generateur->Appels[0].ProgressionVisible);
    // What is opened is the path of the generated file, the chosen folder plus "/" plus
    // "Lycee.HBVN", and not the bare folder.
    EXPECT_EQ(C.Ouvert ? std::vector<std::string>{Ailleurs() + "/Lycee.HBVN"} : std::vector<std::string>{}, Choix->Ouverts);
    EXPECT_EQ(C.Bilan ? std::vector<std::string>{"3|La génération est terminée|- 3 documents joints générés (fichier Lycee.HDocJoints)\r\n"
                                                 "- 12 photos générées (fichier Lycee.HPhotos)"}
                      : std::vector<std::string>{},
              Messages->Boites);
  }
}

TEST_F(GenerationFichiersHebergement, FichiersExistantsRemplacesSurOuiSeulement)
{
  // "No": nothing else, the folder not opened, no report.
  Choix->Reponse = Ailleurs();
  // A single planned answer, used by the first call. A second call would get SRG_OK, and the count
  // of one call below rules that out.
  Generateur->Reponses = {{SRG_FichiersExistants, ""}};
  Messages->Reponses = {mrNo};
  Generer("H-42", true, true, true, true);
  EXPECT_EQ(std::vector<std::string>{QuestionRemplacer}, Messages->Boites);
  ASSERT_EQ(1u, Generateur->Appels.size());
  EXPECT_TRUE(Choix->Ouverts.empty());

  // "Yes": called again to replace; the report of the second call.
  Messages->Boites.clear();
  Generateur->Appels.clear();
  Generateur->Reponses = {{SRG_FichiersExistants, ""}, {SRG_OK, ""}};
  Messages->Reponses = {mrYes};
  // The box is left unticked this time, otherwise the folder would be opened in place of the
  // report.
  Generer("H-42", false, true, true, true);
  ASSERT_EQ(2u, Generateur->Appels.size());
  EXPECT_FALSE(Generateur->Appels[0].Ecraser);
  EXPECT_TRUE(Generateur->Appels[1].Ecraser);
  EXPECT_EQ(Ailleurs(), Generateur->Appels[1].Chemin);
  EXPECT_EQ("H-42", Generateur->Appels[1].Numero);
  // No wait form stands in front of the question.
  EXPECT_TRUE(Generateur->Appels[0].ProgressionVisible);
  EXPECT_TRUE(Generateur->Appels[1].ProgressionVisible);
  ASSERT_EQ(2u, Messages->Boites.size());
  EXPECT_EQ(QuestionRemplacer, Messages->Boites[0]);
  // Searching backwards from position 0 can match only at the start, so this is a "begins with"
  // test.
  EXPECT_EQ(0u, Messages->Boites[1].rfind("3|La génération est terminée|- 3 documents joints", 0));

  // A server that still finds them after "yes" reports no success.
  Messages->Boites.clear();
  Generateur->Reponses = {{SRG_FichiersExistants, ""}, {SRG_FichiersExistants, ""}};
  Generer("H-42", true, true, true);
  // The question appears once although the files are found twice: the second SRG_FichiersExistants
  // ends the run instead of asking again.
  EXPECT_EQ(std::vector<std::string>{QuestionRemplacer}, Messages->Boites);
  EXPECT_TRUE(Choix->Ouverts.empty());
}

TEST_F(GenerationFichiersHebergement, UnRefusEstMontreEtNeLaisseRienDerriere)
{
  // The proposed folder chosen, then the server refuses: its words in an information box, no
  // report, no folder opened, and the folder made for the occasion gone again.
  Choix->Reponse = Defaut() + "/";
  Generateur->Reponses = {{SRG_OK, "Le numéro d'hébergement est obligatoire."}};
  // The empty number is not stopped by the dialog. The box expected below holds the generator's
  // own words, which only a call to it can bring.
  Generer("", true, true, true, true);
  // The folder was there when the chooser opened, so its absence at the end proves a removal and
  // not that it was never made.
  EXPECT_TRUE(Choix->DepartExistait);
  EXPECT_EQ(std::vector<std::string>{"0|Génération impossible|Le numéro d'hébergement est obligatoire."}, Messages->Boites);
  EXPECT_TRUE(Choix->Ouverts.empty());
  EXPECT_FALSE(std::filesystem::exists(Defaut()));
}

// What the dialog makes on the console's disk: the proposed folder for a local server only, kept
// when it is the one chosen (whatever its spelling), taken away when another is chosen or the
// choice is cancelled; a folder that was there before is never taken away.
TEST_F(GenerationFichiersHebergement, DossierProposeSelonLeServeur)
{
  // chVide is a chooser that accepts but returns an empty path; the rows expect the same outcome
  // as for chAnnule, with nothing generated.
  enum TChoix { chAnnule, chVide, chDefaut, chDefautSeparateur, chAilleurs };
  struct TCas
  {
    bool Local;
    bool DefautExistait;
    TChoix Choisi;
    // For a local server the folder stays if it existed before or if it is the one chosen. {true,
    // false, chAilleurs} makes it, then removes it and generates elsewhere; {true, true,
    // chAilleurs} leaves it in place.
    bool DefautReste;
    bool Genere;
  };
  const TCas LCas[] = {
    {true, false, chAnnule, false, false},         {true, false, chVide, false, false},    {true, false, chDefaut, true, true},
    {true, false, chDefautSeparateur, true, true}, {true, false, chAilleurs, false, true}, {true, true, chAnnule, true, false},
    {true, true, chAilleurs, true, true},          {false, false, chAnnule, false, false}, {false, false, chAilleurs, false, true},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(std::to_string(C.Local) + std::to_string(C.DefautExistait) + std::to_string(C.Choisi));
    // A row such as chDefaut leaves the folder behind, and the next row would then wrongly start
    // as if it had existed beforehand.
    std::filesystem::remove_all(Defaut());
    if (C.DefautExistait)
      std::filesystem::create_directory(Defaut());
    Generateur->Appels.clear();
    Messages->Boites.clear();
    Choix->Accepter = C.Choisi != chAnnule;
    Choix->Reponse = C.Choisi == chVide ? ""
      : C.Choisi == chDefaut            ? Defaut()
      : C.Choisi == chDefautSeparateur  ? Defaut() + "/"
                                        : Ailleurs();
    Generer("H-42", false, false, C.Local);
    // Local: the chooser starts in the proposed folder, there by then; remote: at the database's
    // folder on the server, nothing made.
    EXPECT_EQ(C.Local ? Defaut() : (FDossier / "Bases").string(), Choix->Depart);
    // Holds for the remote rows too, because SetUp created "Bases".
    EXPECT_TRUE(Choix->DepartExistait);
    EXPECT_EQ(C.DefautReste, std::filesystem::exists(Defaut()));
    EXPECT_EQ(C.Genere ? 1u : 0u, Generateur->Appels.size());
    // No box in any row: statistics are off, and an abandoned choice is not reported as an error.
    EXPECT_TRUE(Messages->Boites.empty());
  }
}

TEST_F(GenerationFichiersHebergement, ServeurDistantAuCheminDuServeur)
{
  // A Windows server's path: the chooser starts at its folder, the console's disk untouched.
  Generateur->CheminBase = "D:\\Donnees\\Lycee.bvn";
  Choix->Reponse = "D:\\Hebergement\\";
  Generer("H-42", true, false, false);
  // The folder is cut at the backslash whatever system the console runs on, since the path follows
  // the server's conventions.
  EXPECT_EQ("D:\\Donnees", Choix->Depart);
  // Where the backslash is an ordinary character, this whole text is a relative name. The two
  // checks thus look in the current directory for a folder made by mistake, under the full text or
  // under its last part.
  EXPECT_FALSE(std::filesystem::exists("D:\\Donnees\\Hébergement de Lycee"));
  EXPECT_FALSE(std::filesystem::exists("Hébergement de Lycee"));
  ASSERT_EQ(1u, Generateur->Appels.size());
  EXPECT_EQ("D:\\Hebergement\\", Generateur->Appels[0].Chemin);
  // The chosen path already ends with a separator, and none is added before the file name.
  EXPECT_EQ(std::vector<std::string>{"D:\\Hebergement\\Lycee.HBVN"}, Choix->Ouverts);
  // The default folder can still be computed for such a path, with the server's separator; a
  // remote server merely does not have it created.
  EXPECT_EQ("D:\\Donnees\\Hébergement de Lycee", TFicheGenerationFichiersHebergement::RepertoireParDefaut(Generateur->CheminBase));
}

TEST_F(GenerationFichiersHebergement, AnnulerNeDemandeRien)
{
  // Both ways out, the button and the Escape key, must leave the same absence of traces.
  for (bool LEchap : {false, true}) {
    Generer("H-42", true, true, true, false, [&](TFicheGenerationFichiersHebergement* f) {
      if (LEchap) {
        InjecterTouche(WM_KEYDOWN, VK_ESCAPE);
        InjecterTouche(WM_KEYUP, VK_ESCAPE);
        // Has the injected keys handled while the callback still runs and the dialog is open.
        Application->ProcessMessages();
      } else {
        Cliquer(f->BoutonAnnuler());
      }
    });
    // The chooser is not run at all, so it comes after validation. The proposed folder does too:
    // the last check of the loop finds none on disk.
    EXPECT_EQ(0, Choix->Choix);
    EXPECT_TRUE(Generateur->Appels.empty());
    EXPECT_TRUE(Messages->Boites.empty());
    EXPECT_TRUE(Choix->Ouverts.empty());
    EXPECT_FALSE(std::filesystem::exists(Defaut()));
  }
}

// Calls the function directly instead of through Generer, because without a chooser the run is
// expected to end with a message box, and no action on a dialog is prepared. The box has an empty
// title, hence the two bars in a row.
TEST_F(GenerationFichiersHebergement, SansSelecteurRienNestDemande)
{
  EXPECT_TRUE(
    GenererFichiersHebergement(IPtr<ITraitementGenerationFichiersHebergement>(Generateur.get()), nullptr, "Lycee.HBVN", false, true, true));
  EXPECT_EQ(std::vector<std::string>{"0||Aucun sélecteur de fichiers n'est installé."}, Messages->Boites);
  EXPECT_TRUE(Generateur->Appels.empty());
  EXPECT_FALSE(std::filesystem::exists(Defaut()));
}

TEST(MessageStatsHebergement, LibelleParExtensionEtGenre)
{
  // The expected labels keep their %d and %s: LibelleLigne returns a format, and ConstruireMessage
  // gives the text with the count and the file name in place.
  struct TCas
  {
    const char* Fichier;
    const char* Genere;
    const char* Recupere;
  };
  // Paths with either separator are covered. In "Archive.HPhotos/Lycee" the dot belongs to the
  // folder, so the file has no extension and falls under the unknown elements.
  const TCas LCas[] = {
    {"Lycee.HPhotos", "%d photos générées (fichier %s)", "%d photos récupérées (fichier %s)"},
    {"/srv/Lycee.HCourriers", "%d courriers archivés générés (fichier %s)", "%d courriers archivés récupérés (fichier %s)"},
    {"C:\\Bases\\Lycee.HDocJoints", "%d documents joints générés (fichier %s)", "%d documents joints récupérés (fichier %s)"},
    {"Lycee.HDocJointEtablissement", "%d documents joints établissement générés (fichier %s)",
     "%d documents joints établissement récupérés (fichier %s)"},
    {"Lycee.HDocJointEleve", "%d documents joints élève générés (fichier %s)", "%d documents joints élève récupérés (fichier %s)"},
    // Exact comparison of the last extension.
    {"Lycee.hphotos", "%d éléments inconnus (fichier %s)", "%d éléments inconnus (fichier %s)"},
    {"Lycee.HPhotos.bak", "%d éléments inconnus (fichier %s)", "%d éléments inconnus (fichier %s)"},
    {"Archive.HPhotos/Lycee", "%d éléments inconnus (fichier %s)", "%d éléments inconnus (fichier %s)"},
    {"Lycee.HBVN", "%d éléments inconnus (fichier %s)", "%d éléments inconnus (fichier %s)"},
    {"", "%d éléments inconnus (fichier %s)", "%d éléments inconnus (fichier %s)"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Fichier);
    EXPECT_EQ(C.Genere, TFrameMessageStatsHebergement::LibelleLigne(C.Fichier, 0));
    EXPECT_EQ(C.Recupere, TFrameMessageStatsHebergement::LibelleLigne(C.Fichier, 1));
    // Only 0 (generated) and 1 (retrieved) are known. Any other value tried here gives the unknown
    // label, even for an extension that is recognised.
    for (int32_t LAutre : {2, -1, 255})
      EXPECT_EQ("%d éléments inconnus (fichier %s)", TFrameMessageStatsHebergement::LibelleLigne(C.Fichier, LAutre));
  }
}

TEST(MessageStatsHebergement, SeulesLesSortesAvecElementsDansLOrdreDuBilan)
{
  TArrayDetailFichierGenereH LDetails;
  EXPECT_EQ("", TFrameMessageStatsHebergement::ConstruireMessage(TFrameMessageStatsHebergement::LignesDepuisDetails(LDetails), 0));
  LDetails[GFH_Photos] = {"B.HPhotos", 0};
  // A negative count is left out of the report just as zero is.
  LDetails[GFH_ArchivesCourriers] = {"B.HCourriers", -2};
  EXPECT_EQ("", TFrameMessageStatsHebergement::ConstruireMessage(TFrameMessageStatsHebergement::LignesDepuisDetails(LDetails), 0));

  LDetails[GFH_Photos] = {"B.HPhotos", 40};
  LDetails[GFH_DocumentsJointsEleves] = {"B.HDocJointEleve", 2};
  LDetails[GFH_DocumentsJointsEtablissement] = {"B.HDocJointEtablissement", 1};
  const std::vector<TypeLigneMessage> LLignes = TFrameMessageStatsHebergement::LignesDepuisDetails(LDetails);
  // One line per kind is kept here, including the -2 letters and the documents that were never
  // filled in. The filtering happens later, in ConstruireMessage.
  ASSERT_EQ(5u, LLignes.size());
  EXPECT_EQ("B.HCourriers", LLignes[0].FNomFichier);
  EXPECT_EQ("B.HPhotos", LLignes[4].FNomFichier);
  // Three of the five lines remain, in the order of the kinds and not of the assignments above.
  // Lines are separated by "\r\n", with none after the last.
  EXPECT_EQ("- 1 documents joints établissement générés (fichier B.HDocJointEtablissement)\r\n"
            "- 2 documents joints élève générés (fichier B.HDocJointEleve)\r\n"
            "- 40 photos générées (fichier B.HPhotos)",
            TFrameMessageStatsHebergement::ConstruireMessage(LLignes, 0));
  EXPECT_EQ("- 7 photos récupérées (fichier B.HPhotos)", TFrameMessageStatsHebergement::ConstruireMessage({{"B.HPhotos", 7}}, 1));
}

// An implementation that does nothing: the test compares its address and needs no waiting from it.
class TAttenteEssai : public TObjetInterfacable, public IAttente
{
  VN_CLASSE(TAttenteEssai, TObjetInterfacable, IAttente, IReveilThread)
public:
  void Reveiller(TObject*) override {}
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}
  void Attendre(const IPtr<IConditionFinDAttente>&, int64_t) override {}
  bool AttenteEnCours() override { return false; }
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}
};

TEST(ServiceAttente, DuRegistreDesExtensions)
{
  // Whatever the process registered stays as it was after the test.
  IPtr<IAttente> LAvant = TSingletonDictionnaireExtensions::Get<IAttente>(true);
  // Starts from a registry without the service, whatever was registered before, so that both ways
  // of asking can be tried: true accepts its absence and gives null, false throws.
  TSingletonDictionnaireExtensions::SupprimerExtension(IAttente::IID);
  // The checks are EXPECT and not ASSERT, so a failed one does not leave the test before the
  // previous registration is put back.
  EXPECT_EQ(nullptr, GetServiceAttente(true));
  EXPECT_ANY_THROW(GetServiceAttente(false));
  IPtr<TAttenteEssai> LAttente(Creer<TAttenteEssai>());
  // Cast through IAttente because the object has several bases, whose addresses may differ; the
  // comparisons below use the same cast.
  TSingletonDictionnaireExtensions::AjouterExtensions({IAttente::IID}, IPtr<IInterface>(static_cast<IAttente*>(LAttente.get())));
  EXPECT_EQ(static_cast<IAttente*>(LAttente.get()), GetServiceAttente(false).get());
  EXPECT_EQ(static_cast<IAttente*>(LAttente.get()), GetServiceAttente(true).get());
  // The test's object is taken out first, and the earlier one goes back only if there was one;
  // otherwise the registry stays without the service, as it was found.
  TSingletonDictionnaireExtensions::SupprimerExtension(IAttente::IID);
  if (LAvant)
    TSingletonDictionnaireExtensions::AjouterExtensions({IAttente::IID}, IPtr<IInterface>(LAvant.get()));
}
}  // namespace
