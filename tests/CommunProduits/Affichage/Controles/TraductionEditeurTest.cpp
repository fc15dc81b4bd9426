// Dialogs described in JSON and the help-sheet service, headless: the sheet's members and their
// defaults, the box of each kind and its modal result, the height limit, the sheets that build
// nothing, and the project's own sheets.
#include "CommunProduits/Affichage/Controles/VnTraductionEditeur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CommunProduits/Affichage/Controles/FabriqueBoitesFiches.h"
#include "CommunProduits/Affichage/Controles/RessourcesHtml.h"
#include "CommunProduits/Affichage/Controles/RessourcesHtmlEssais.h"
#include "CommunProduits/Affichage/Controles/VnMessage.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "tests/Commun/FicheEssai.h"

namespace fs = std::filesystem;

namespace
{
// The message boxes' maker as their module will register it, here a plain dialog that records
// what it was asked for.
class TFabriqueBoitesEssai : public TObjetInterfacable, public IFabriqueBoitesFiches
{
  VN_CLASSE(TFabriqueBoitesEssai, TObjetInterfacable, IFabriqueBoitesFiches)
public:
  // Each call overwrites the three records, so read them right after the sheet concerned. The
  // buttons are recorded as received, before the information box replaces them with its own.
  TVnCustomBoiteDeDialogue* CreerBoiteFiche(TComponent* AOwner, int32_t AType, TVnBDBoutons ABoutons, const std::string& ATitre,
                                            TControl* ACorps) override
  {
    Type = AType;
    Boutons = ABoutons;
    Titre = ATitre;
    // The information box has its one close button; the others take what the sheet gives.
    const TVnBDBoutons LBoutons = AType == tfInformation ? TVnBDBoutons{VnBFermer} : ABoutons;
    return TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(AOwner, LBoutons, ATitre, ACorps);
  }
  int32_t Type = 0;
  TVnBDBoutons Boutons;
  std::string Titre;
};

// While this is registered, the caption of a sheet's box begins with the sheet's name in brackets.
class TInspectionEssai : public TObjetInterfacable, public ILecteurInspectionStructure
{
  VN_CLASSE(TInspectionEssai, TObjetInterfacable, ILecteurInspectionStructure)
public:
  bool InspectionStructure() override { return true; }
};

// Gives each test its own resource folder, empty at first, and registers the recording maker for
// as long as the fixture lives.
class TraductionEditeur : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    Application->SetMainForm(FFiche);
    FFiche->Show();
    // The GUID keeps runs that overlap from sharing a folder and its index.
    FDossier = fs::temp_directory_path() / ("FichesAide-" + TGUID::Nouveau().Texte());
    fs::create_directories(FDossier);
    DefinirDossierRessourcesHtml(FDossier.string());
  }
  void TearDown() override
  {
    DefinirDossierRessourcesHtml("");
    // With an error code, a file that cannot be deleted does not throw, and the rest of the
    // teardown still runs.
    std::error_code e;
    fs::remove_all(FDossier, e);
    Application->SetMainForm(nullptr);
    FicheEssai::TearDown();
  }
  // Writes the sheet and appends its line to the index, such as Vide, a tab and Vide.json. Both
  // streams are temporaries, closed at the end of their statement, so the files are complete
  // before anything reads them. Using a name twice would leave two index lines.
  void Fiche(const std::string& ANom, const std::string& ATexte)
  {
    std::ofstream(FDossier / (ANom + ".json"), std::ios::binary) << ATexte;
    std::ofstream(FDossier / "Index.txt", std::ios::app) << ANom << '\t' << ANom << ".json\n";
  }
  // Shows the sheet; AAction runs once its box is up.
  static int Afficher(const std::string& ANom, std::function<void(TVnCustomBoiteDeDialogue*)> AAction)
  {
    // Has to be queued first, because AfficherFiche blocks until its box closes. The service does
    // not hand out the box, so it is searched for among the visible forms. The loop stops after
    // the action, which normally closes the box and may change the list being walked.
    Differer([AAction] {
      for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto* b = dynamic_cast<TVnCustomBoiteDeDialogue*>(Screen->Forms(i)); b && b->GetVisible()) {
          AAction(b);
          return;
        }
    });
    IPtr<IMonsieurFiche> LService(Creer<TMonsieurFiche>());
    return LService->AfficherFiche(ANom);
  }
  fs::path FDossier;
  IPtr<TFabriqueBoitesEssai> FBoites{Creer<TFabriqueBoitesEssai>()};
  // Must stay declared after FBoites: members are initialised in order of declaration, and this
  // one takes its pointer from it.
  TInscriptionService<IFabriqueBoitesFiches> FInscription{IPtr<IFabriqueBoitesFiches>(FBoites.get())};
};

// The body goes into the JSON as it is, without escaping, so it must contain no quotation mark or
// backslash.
std::string Html(const std::string& ACorps) { return R"("html":{"_T":23,"V":")" + ACorps + R"("})"; }
}  // namespace

TEST(FicheJson, MembresEtValeursParDefaut)
{
  struct TCas
  {
    const char* Texte;
    bool Lue;
    int32_t Type, Largeur;
    // The expected buttons as a mask, with the bit of each button's enum value set.
    uint32_t Boutons;
    const char* Titre;
    const char* Html;
  };
  // An absent member keeps its default (kind 4, width 800, Fermer alone), and so does one with the
  // wrong type code or without its wrapper. A buttons member with the right code but an unreadable
  // value gives no button at all. In the button value, 10 = 8 + 2 sets two bits, for Yes and No. A
  // width written as 1e9 falls back to 800, whereas the whole number 2000000000 is cut to the
  // maximum.
  const TCas LCas[] = {
    {"{}", true, 4, 800, 1u << VnBFermer, "", ""},
    {R"({"type":3,"width":500,"titre":"T","boutons":{"_T":18,"V":"10"},"html":{"_T":23,"V":"<b>x</b>"}})", true, 3, 500,
     (1u << VnBYes) | (1u << VnBNo), "T", "<b>x</b>"},
    {R"({"boutons":{"_T":18,"V":10}})", true, 4, 800, (1u << VnBYes) | (1u << VnBNo), "", ""},
    {R"({"boutons":{"_T":18,"V":"4294967296"}})", true, 4, 800, 0, "", ""},  // out of range: no button
    {R"({"boutons":{"_T":18,"V":"1O"}})", true, 4, 800, 0, "", ""},
    {R"({"boutons":{"_T":23,"V":"10"}})", true, 4, 800, 1u << VnBFermer, "", ""},  // another type code: absent
    {R"({"html":"<b>brut</b>","type":"2","width":1e9})", true, 4, 800, 1u << VnBFermer, "", ""},
    {R"({"width":2000000000})", true, 4, LargeurMaxFiche, 1u << VnBFermer, "", ""},
    {"[1]", false, 4, 800, 1u << VnBFermer, "", ""},
    {"pas du JSON", false, 4, 800, 1u << VnBFermer, "", ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Texte);
    TypeFicheJson LFiche;
    // A value no case expects, so the reader must write the defaults itself, even when it returns
    // false.
    LFiche.Type = 99;
    EXPECT_EQ(LireFicheJson(C.Texte, LFiche), C.Lue);
    EXPECT_EQ(LFiche.Type, C.Type);
    EXPECT_EQ(LFiche.Largeur, C.Largeur);
    uint32_t LMasque = 0;
    // Rebuilds the mask from the set, so one comparison shows both missing and surplus buttons.
    for (int b = 0; b < NombreGenresBoutons; ++b)
      if (LFiche.Boutons.Contient(static_cast<TVnBDBouton>(b)))
        LMasque |= 1u << b;
    EXPECT_EQ(LMasque, C.Boutons);
    EXPECT_EQ(LFiche.Titre, C.Titre);
    EXPECT_EQ(LFiche.Html, C.Html);
  }
}

TEST_F(TraductionEditeur, GenresDeBoiteEtResultats)
{
  // 96 = 64 + 32 sets two bits, which the check below reads as Cancel and OK.
  Fiche("Generale", R"({"type":1,"titre":"Générale","boutons":{"_T":18,"V":"96"},)" + Html("<p>Corps</p>") + "}");
  Fiche("Information", R"({"type":2,"titre":"Ignoré",)" + Html("<p>Info</p>") + "}");
  Fiche("Question", R"({"type":3,"titre":"Question","boutons":{"_T":18,"V":"10"},)" + Html("<p>Supprimer ?</p>") + "}");
  Fiche("Monsieur", R"({"titre":"Aide",)" + Html("<p>Aide</p>") + "}");

  // Kind 1: the plain dialog with the sheet's buttons (Annuler, Valider) and title.
  EXPECT_EQ(Afficher("Generale",
                     [](TVnCustomBoiteDeDialogue* b) {
                       EXPECT_EQ(b->GetCaption(), "Générale");
                       EXPECT_TRUE(b->Bouton(VnBCancel) && b->Bouton(VnBOK));
                       EXPECT_FALSE(b->Bouton(VnBFermer));
                       b->Bouton(VnBOK)->Click();
                     }),
            1);
  // The sheet names no buttons; its Fermer comes from the maker, and closing with it gives 1.
  EXPECT_EQ(Afficher("Information", [](TVnCustomBoiteDeDialogue* b) { b->Bouton(VnBFermer)->Click(); }), 1);
  EXPECT_EQ(FBoites->Type, tfInformation);
  // The results are those of Windows, IDYES (6) and IDNO (7).
  for (auto [LBouton, LResultat] : {std::pair{VnBYes, 6}, std::pair{VnBNo, 7}}) {
    // C++17 does not allow a structured binding to be captured by its plain name, so the lambda
    // makes a copy of it under the same name.
    EXPECT_EQ(Afficher("Question",
                       [LBouton = LBouton](TVnCustomBoiteDeDialogue* b) {
                         ASSERT_TRUE(b->Bouton(VnBYes) && b->Bouton(VnBNo));
                         b->Bouton(LBouton)->Click();
                       }),
              LResultat);
    EXPECT_EQ(FBoites->Type, tfConfirmation);
    EXPECT_EQ(FBoites->Boutons, (TVnBDBoutons{VnBYes, VnBNo}));
  }
  // Closing from the system menu presses no button, so the result is 0, the same as for a sheet
  // that shows no box.
  EXPECT_EQ(Afficher("Monsieur", [](TVnCustomBoiteDeDialogue* b) { SendMessage(b->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }), 0);
  EXPECT_EQ(FBoites->Type, tfMonsieurFiche);
  EXPECT_EQ(FBoites->Titre, "Aide");
  // Every box went with its editor.
  for (int i = 0; i < Screen->FormCount(); ++i)
    EXPECT_EQ(dynamic_cast<TVnCustomBoiteDeDialogue*>(Screen->Forms(i)), nullptr);
}

TEST_F(TraductionEditeur, FichesSansBoite)
{
  Fiche("Tableau", "[1,2]");
  Fiche("Texte", "pas du JSON");
  Fiche("Vide", "");
  Fiche("Genre5", R"({"type":5,)" + Html("x") + "}");
  Fiche("Genre0", R"({"type":0})");
  IPtr<IMonsieurFiche> LService(Creer<TMonsieurFiche>());
  // Covers a blank name, a name missing from the index, a JSON array, text that is not JSON, an
  // empty file, and kinds just above and below the range 1 to 4. No callback is queued, since none
  // of these may open a box; one that did would block here.
  for (const char* LNom : {"", "Absente", "Tableau", "Texte", "Vide", "Genre5", "Genre0"}) {
    SCOPED_TRACE(LNom);
    EXPECT_EQ(LService->AfficherFiche(LNom), 0);
  }
  // Only the fixture's own form is left, so no failed sheet has left a box behind.
  EXPECT_EQ(Screen->FormCount(), 1);
  // Without the message boxes' maker, kinds 2 to 4 build nothing; kind 1 still does.
  Fiche("Info", R"({"type":2})");
  {
    // Registering null covers the fixture's maker for this block only.
    TInscriptionService<IFabriqueBoitesFiches> LAucune(nullptr);
    TObjetPossede<TVnTraductionEditeur> LEditeur(Creer<TVnTraductionEditeur>(FFiche));
    EXPECT_FALSE(LEditeur->ChargerFiche("Info"));
    EXPECT_EQ(LEditeur->Boite(), nullptr);
  }
  // A resource larger than the limit is none.
  Fiche("Grande", R"({"type":1,"titre":")" + std::string(TailleMaxRessourceHtml, 'x') + R"("})");
  std::string LTexte;
  // The title alone is as long as the limit, so the JSON around it takes the file over.
  EXPECT_FALSE(TrouverRessourceHtml("Grande", LTexte));
  EXPECT_TRUE(TrouverRessourceHtml("tableau", LTexte));  // names ignore case
  EXPECT_EQ(LTexte, "[1,2]");
}

TEST_F(TraductionEditeur, TailleDuCorpsTitreEtInspection)
{
  // Two hundred paragraphs are meant to be taller than the greatest body height, so that the limit
  // decides and not the content.
  std::string LLong;
  for (int i = 0; i < 200; ++i)
    LLong += "<p>Ligne " + std::to_string(i) + "</p>";
  Fiche("Longue", R"({"type":1,"titre":"Longue","width":400,)" + Html(LLong) + "}");
  Fiche("Courte", R"({"type":1,"titre":"Courte","width":300,)" + Html("<p>Un mot</p>") + "}");
  {
    TObjetPossede<TVnTraductionEditeur> LEditeur(Creer<TVnTraductionEditeur>(FFiche));
    ASSERT_TRUE(LEditeur->ChargerFiche("Longue"));
    ASSERT_TRUE(LEditeur->Boite());
    EXPECT_EQ(LEditeur->Boite()->TailleCorps().cy, HauteurMaxFiche);
    // The editor has set the body's size itself, so the box must not work out another one from its
    // content.
    EXPECT_FALSE(LEditeur->Boite()->TailleAutomatique());
    EXPECT_EQ(LEditeur->Boite()->Controle(), LEditeur->Visionneuse());
    EXPECT_TRUE(LEditeur->Visionneuse()->GetCompactMode());
    EXPECT_EQ(LEditeur->Visionneuse()->Document().LineSpacing(), lsTiny);
  }
  {
    TObjetPossede<TVnTraductionEditeur> LEditeur(Creer<TVnTraductionEditeur>(FFiche));
    ASSERT_TRUE(LEditeur->ChargerFiche("Courte"));
    // Below the limit the height follows the laid-out page, so one short line stays under 100.
    const TSize LCorps = LEditeur->Boite()->TailleCorps();
    EXPECT_LT(LCorps.cy, 100);
    // The laid-out width and the vertical bar's.
    EXPECT_LE(LCorps.cx, 300 + GetSystemMetricsForDpi(SM_CXVSCROLL, 96));
  }
  IPtr<IMonsieurFiche> LService(Creer<TMonsieurFiche>());
  // Reads the title without building a box; an unknown sheet gives an empty title.
  EXPECT_EQ(LService->TitreFiche("Courte"), "Courte");
  EXPECT_EQ(LService->TitreFiche("Absente"), "");
  // Registered only now, because it changes the captions: the title "Courte" of the sheet of the
  // same name becomes "[Courte] Courte".
  TInscriptionService<ILecteurInspectionStructure> LInspection(IPtr<ILecteurInspectionStructure>(Creer<TInspectionEssai>()));
  TObjetPossede<TVnTraductionEditeur> LEditeur(Creer<TVnTraductionEditeur>(FFiche));
  ASSERT_TRUE(LEditeur->ChargerFiche("Courte"));
  EXPECT_EQ(LEditeur->Boite()->GetCaption(), "[Courte] Courte");
}

// The message boxes' own maker, which the folder's module list registers: each kind of sheet in
// its real box.
TEST_F(TraductionEditeur, BoitesDesMessagesParLeurFabrique)
{
  Fiche("Information", R"({"type":2,"titre":"Ignoré",)" + Html("<p>Info</p>") + "}");
  Fiche("Question", R"({"type":3,"titre":"Question","boutons":{"_T":18,"V":"10"},)" + Html("<p>Supprimer ?</p>") + "}");
  Fiche("Monsieur", R"({"titre":"Aide",)" + Html("<p>Aide</p>") + "}");
  // Takes the place of the fixture's recording maker for the rest of this test, so the editor
  // receives the real message boxes.
  TInscriptionService<IFabriqueBoitesFiches> LReelle(IPtr<IFabriqueBoitesFiches>(Creer<TFabriqueBoitesMessages>()));
  {
    TObjetPossede<TVnTraductionEditeur> LEditeur(Creer<TVnTraductionEditeur>(FFiche));
    ASSERT_TRUE(LEditeur->ChargerFiche("Information"));
    auto* LBoite = dynamic_cast<TVnInformation*>(LEditeur->Boite());
    ASSERT_NE(LBoite, nullptr);
    EXPECT_TRUE(LBoite->Bouton(VnBFermer));
    // The box must hold the editor's own viewer as its body and not a copy of the page.
    EXPECT_EQ(LBoite->Controle(), LEditeur->Visionneuse());
  }
  {
    TObjetPossede<TVnTraductionEditeur> LEditeur(Creer<TVnTraductionEditeur>(FFiche));
    ASSERT_TRUE(LEditeur->ChargerFiche("Question"));
    auto* LBoite = dynamic_cast<TVnConfirmation*>(LEditeur->Boite());
    ASSERT_NE(LBoite, nullptr);
    EXPECT_TRUE(LBoite->Bouton(VnBYes) && LBoite->Bouton(VnBNo));
    EXPECT_FALSE(LBoite->Bouton(VnBFermer));
  }
  {
    TObjetPossede<TVnTraductionEditeur> LEditeur(Creer<TVnTraductionEditeur>(FFiche));
    ASSERT_TRUE(LEditeur->ChargerFiche("Monsieur"));
    EXPECT_NE(dynamic_cast<TVnMrFiche*>(LEditeur->Boite()), nullptr);
  }
  IPtr<IFabriqueBoitesFiches> LFabrique(Creer<TFabriqueBoitesMessages>());
  // The maker answers null for the general kind, which the editor builds without a maker, as
  // FichesSansBoite shows.
  EXPECT_EQ(LFabrique->CreerBoiteFiche(FFiche, tfBoiteGenerale, TVnBDBoutons{VnBOK}, "", nullptr), nullptr);
}

// Uses no fixture on purpose: the fixture registers a maker of its own, which would hide the one
// under test.
TEST(FabriqueBoitesFiches, InscriteParLaListeDesModules)
{
  IPtr<IFabriqueBoitesFiches> LCourante = TServiceInscrit<IFabriqueBoitesFiches>::Courant();
  ASSERT_TRUE(LCourante);
  EXPECT_NE(dynamic_cast<TFabriqueBoitesMessages*>(LCourante.get()), nullptr);
}

// The project's own sheets: every one in the index is a JSON object of a kind that builds a box.
TEST(FichesDuProjet, ToutesLisiblesEtDeGenreConnu)
{
  // Without the fixture no temporary folder is set, so these names come from the project's
  // resources.
  const std::vector<std::string> LNoms = NomsRessourcesHtml();
  ASSERT_FALSE(LNoms.empty());
  // Two names that must be present, so an index that is not empty but is the wrong one is noticed
  // too.
  for (const char* LAttendue : {"MFicheParametresSecurite", "MFicheDemarrer"})
    EXPECT_NE(std::find(LNoms.begin(), LNoms.end(), LAttendue), LNoms.end()) << LAttendue;
  for (const std::string& LNom : LNoms) {
    SCOPED_TRACE(LNom);
    std::string LTexte;
    ASSERT_TRUE(TrouverRessourceHtml(LNom, LTexte));
    TypeFicheJson LFiche;
    ASSERT_TRUE(LireFicheJson(LTexte, LFiche));
    // The kind proves little by itself, since a sheet that omits it is read as kind 4. The title
    // and the body are checked as well because the reader leaves them empty, without failing, when
    // they are absent or badly wrapped.
    EXPECT_GE(LFiche.Type, tfBoiteGenerale);
    EXPECT_LE(LFiche.Type, tfMonsieurFiche);
    EXPECT_FALSE(LFiche.Titre.empty());
    EXPECT_FALSE(LFiche.Html.empty());
  }
}
