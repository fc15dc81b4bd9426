/*
 * Exercises the options form as a user would, on a headless window layer: buttons are clicked and
 * cells edited, then the table, the records, the files or the returned lists are checked. The
 * fixture supplies a main form and registers a message stack and a picture cache in the extension
 * dictionary. A modal form would wait for a user, so a callback given to
 * DefinirSurFicheParametrageModale receives the form and clicks instead; it has to be set before
 * the call that opens the form. Debug mode differs in that its form is shown without waiting and
 * takes its wrappers with it when it closes.
 */
#include "CommunProduits/Affichage/Options/FicheParametrageVarne.h"
#include "CommunProduits/Affichage/Options/FicheParametrageVarneEssais.h"
#include "CommunProduits/Affichage/Options/EditeurOptionsDynamiques.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Affichage/Options/WrappersEssai.h"
#include "tests/CommunProduits/Parametres/OutilsTestsParametres.h"

namespace
{
using TMessagesEssai = TMessagesSimplesEssai;

// A wrapper that tells when it goes.
class TWrapperSuivi : public TWrapperEssai
{
  VN_CLASSE(TWrapperSuivi, TWrapperEssai)
public:
  TWrapperSuivi(std::string ANom, TypeOptionsEssai* ARecord, int* ALiberes) : TWrapperEssai(std::move(ANom), ARecord), FLiberes(ALiberes) {}
  ~TWrapperSuivi() override { ++*FLiberes; }

private:
  // Points to a counter outside the object, because the count is read after the wrapper is gone;
  // the counter must outlive the wrapper.
  int* FLiberes;
};

class FicheParametrage : public TestParametres
{
protected:
  void SetUp() override
  {
    TestParametres::SetUp();
    OublierRepertoireOptions();
    // The headless layer comes up before the first form is created, and TearDown shuts it down
    // after the last one is freed.
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    FPrincipale = Creer<TForm>(Application);
    FPrincipale->SetBounds(0, 0, 1200, 900);
    Application->SetMainForm(FPrincipale);
    FPrincipale->Show();
    // The stack is built around FMessages, so a message box raised by the form ends up in
    // FMessages->Textes, where the tests read it.
    FPile = IPtr<TPileGestionMessageSimple>(Creer<TPileGestionMessageSimple>(IPtr<IGestionMessageSimple>(FMessages.get())));
    // The inner cast selects the interface that the identifier names before the pointer becomes a
    // plain IInterface, so the entry stored under the identifier is that interface of the object.
    TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID},
                                                        IPtr<IInterface>(static_cast<IPileGestionMessageSimple*>(FPile.get())));
    // The pictures of the cells, as the application registers them.
    FCacheImages = IPtr<TGestionCacheImages>(Creer<TGestionCacheImages>());
    TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID},
                                                        IPtr<IInterface>(static_cast<IGestionCacheImages*>(FCacheImages.get())));
  }
  void TearDown() override
  {
    // The callbacks capture locals of the tests by reference, so none may stay installed once a
    // test has returned.
    DefinirSurFicheParametrageModale(nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
    // The application lets go of the main form before it is freed, so it keeps no pointer to a
    // dead form.
    Application->SetMainForm(nullptr);
    FPrincipale->Free();
    // Messages still queued are handled here, while the window layer is up.
    Application->ProcessMessages();
    FinaliserFenetres();
    OublierRepertoireOptions();
    TestParametres::TearDown();
  }
  // The option row of a path in a set.
  static uint32_t Ligne(TVnFicheParametrageVarne& AFiche, const std::string& ANom, const std::string& AChemin)
  {
    // Alpha and Beta hold the same paths, so the set's name is compared as well as the path. Group
    // rows are filtered out by EstOption before FWrapper is read.
    TTableauCardinaux LNumeros = AFiche.Table().ListeNumeros();
    for (uint32_t n : LNumeros.Elements()) {
      TypeOption L;
      (void)AFiche.Table().Lire(n, L);
      if (L.EstOption() && L.FWrapper->GetNom() == ANom && L.FInfos[colProp] == AChemin)
        return n;
    }
    // 0 stands for "no such row", as it does for ArticleDeLigne beyond the last line.
    return 0;
  }
  // The modal editor of the mode over Alpha and Beta, AAction in place of the user.
  bool Editer(std::function<void(TVnFicheParametrageVarne*)> AAction, std::vector<std::string>& ASauver,
              std::vector<std::string>& ASupprimer)
  {
    DefinirSurFicheParametrageModale(std::move(AAction));
    // Beta is handed over before Alpha while the tests expect Alpha first, which shows that the
    // lists are sorted. AAction has to end with a click on Ok or Annuler, since that closes the
    // form and gives the answer.
    return EditerOptionsServeur({&Beta, &Alpha}, "Options dynamique du serveur", ASauver, ASupprimer);
  }

  // A plain pointer: the form is created with Application as its owner and freed by hand in
  // TearDown.
  TForm* FPrincipale = nullptr;
  IPtr<TMessagesEssai> FMessages{Creer<TMessagesEssai>()};
  IPtr<TPileGestionMessageSimple> FPile;
  IPtr<TGestionCacheImages> FCacheImages;
  // Declared before the wrappers that keep their addresses, so they are destroyed after them.
  TypeOptionsEssai FRecordAlpha, FRecordBeta;
  TWrapperEssai Alpha{"Alpha", &FRecordAlpha};
  TWrapperEssai Beta{"Beta", &FRecordBeta};
};
}  // namespace

TEST_F(FicheParametrage, ControlesEtTextesSelonLeMode)
{
  // Debug mode has no "Annuler" and its last button reads "Fermer": edits reach the live record at
  // once, so closing confirms nothing.
  struct
  {
    TypeModeEditionOptions Mode;
    bool Exemple;
    bool Annuler;
    const char* Ok;
  } LCas[] = {
    {meoDebug, true, false, "Fermer"},
    {meoServeur, false, true, "Ok"},
    {meoTest, false, true, "Ok"},
  };
  for (const auto& c : LCas) {
    // The holder frees the form at the end of each turn, although the main form is its owner, so
    // the forms do not pile up there.
    TObjetPossede<TVnFicheParametrageVarne> LFiche(CreerFicheParametrage("Titre", c.Exemple, c.Mode));
    EXPECT_EQ(LFiche->GetCaption(), "Titre");
    EXPECT_EQ(LFiche->GetOwner(), FPrincipale) << "owned by the main form";
    EXPECT_EQ(LFiche->BtnDemo()->GetVisible(), c.Exemple);
    EXPECT_EQ(LFiche->BtnAnnuler()->GetVisible(), c.Annuler);
    EXPECT_EQ(LFiche->BtnFermer()->GetCaption(), c.Ok);
    EXPECT_EQ(LFiche->BtnAnnuler()->GetCaption(), "Annuler");
    EXPECT_EQ(LFiche->BtnDemo()->GetCaption(), "Exemple");
    EXPECT_EQ(LFiche->BtnValeursParDefaut()->GetCaption(), "Réinitialiser les valeurs par defaut [DEPLOYES]");
    EXPECT_EQ(LFiche->BtnSave()->GetCaption(), "Sauvegarder");
    EXPECT_EQ(LFiche->BtnSave()->GetHint(), "Sauvegarder les options");
    EXPECT_EQ(LFiche->BtnDelete()->GetCaption(), "Supprimer sauvegarde");
    EXPECT_EQ(LFiche->BtnDelete()->GetHint(), "");
    EXPECT_EQ(LFiche->CmdValeurParDefaut()->GetCaption(), "Valeur par défaut");
    EXPECT_EQ(LFiche->ListeParam()->GetPopupListe(), LFiche->PopUpListe());
    EXPECT_EQ(LFiche->ListeParam()->GetNomColonneTri(1), "colProp");
    for (int i = 0; i < 6; ++i)
      EXPECT_NE(LFiche->Colonne(static_cast<TypeColonneListe>(i)), nullptr);
  }
}

TEST_F(FicheParametrage, LesJeuxGardentLeursLignesEtLeursWrappers)
{
  TObjetPossede<TVnFicheParametrageVarne> LFiche(CreerFicheParametrage("Titre", false, meoServeur));
  LFiche->AjouterWrapper(&Alpha);
  LFiche->AjouterWrapper(&Beta);
  LFiche->Show();
  // Two sets of three options. The group rows are left out of this count; GetNombreLignes includes
  // them and gives 8 in the grouped view.
  EXPECT_EQ(LFiche->Table().NombreLignesOptions(), 6);
  // The list paints: every cell of the six columns reads back, the default picture included.
  EXPECT_NO_THROW(LFiche->ListeParam()->Grille()->PeindreImage());
  // The grid counts its heading rows too, so they are taken off before the comparison with the
  // table.
  EXPECT_EQ(LFiche->ListeParam()->RowCount() - LFiche->ListeParam()->FixedRows(), LFiche->Table().GetNombreLignes());
  EXPECT_EQ(LFiche->ListeParam()->LibelleSelection()->GetCaption(), "0 / 6");
  // The same path in both sets: each row edits its own wrapper; a Boolean toggles without a dialog.
  EXPECT_TRUE(LFiche->EditerCellule(Ligne(*LFiche, "Beta", "Debug.Actif"), colVal));
  // Lire fills these locals, so a row is read again after an edit before its state is checked.
  TypeOption LBeta, LAlpha;
  (void)LFiche->Table().Lire(Ligne(*LFiche, "Beta", "Debug.Actif"), LBeta);
  (void)LFiche->Table().Lire(Ligne(*LFiche, "Alpha", "Debug.Actif"), LAlpha);
  EXPECT_FALSE(LBeta.FDefault);
  EXPECT_TRUE(LAlpha.FDefault);
  EXPECT_FALSE(FRecordBeta.Actif) << "server mode: the record waits for the caller";
  // "Défaut" on an option at its default changes nothing; on the changed one it resets it.
  EXPECT_FALSE(LFiche->EditerCellule(Ligne(*LFiche, "Alpha", "Debug.Actif"), colDefault));
  EXPECT_TRUE(LFiche->EditerCellule(Ligne(*LFiche, "Beta", "Debug.Actif"), colDefault));
  (void)LFiche->Table().Lire(Ligne(*LFiche, "Beta", "Debug.Actif"), LBeta);
  EXPECT_TRUE(LBeta.FDefault);
  // Enter on the current cell runs its column's edit, as a double click does.
  {
    // n is a row number of the table, not a position in the grid. Enter acts on the grid's current
    // cell, so both coordinates of that cell have to be found first.
    const uint32_t n = Ligne(*LFiche, "Alpha", "Debug.Actif");
    TVarneListe* g = LFiche->ListeParam()->Grille();
    int32_t LColonne = -1, LLigne = -1;
    // Displayed position and column number are two different things, so the position showing
    // colVal is searched for.
    for (int32_t p = 0; p < g->ColCount(); ++p)
      if (g->NumeroColonneAffichee(p) == LFiche->Colonne(colVal)->Numero)
        LColonne = p;
    // ArticleDeLigne maps a displayed line, counted from 0, to its table row; the grid coordinate
    // then adds the heading rows.
    for (int32_t i = 0; i < LFiche->Table().GetNombreLignes(); ++i)
      if (LFiche->ArticleDeLigne(i) == n)
        LLigne = g->FixedRows() + i;
    ASSERT_GE(LColonne, 0);
    g->DefinirCourante(LColonne, LLigne);
    // The key is passed by reference: the handler sets it to 0 to say that it has consumed it.
    WPARAM LTouche = VK_RETURN;
    g->OnKeyDown(g, LTouche, {});
    EXPECT_EQ(LTouche, 0u);
    TypeOption L;
    (void)LFiche->Table().Lire(n, L);
    EXPECT_EQ(L.FInfos[colVal], "TRUE");
    // Puts Alpha back to its default, so that the steps below start from unchanged options.
    EXPECT_TRUE(LFiche->EditerCellule(n, colDefault));
  }
  // The popup's "Valeur par défaut" resets the selected rows; the caption counts them.
  const uint32_t LNumeroBeta = Ligne(*LFiche, "Beta", "Debug.Actif");
  // The option is changed first, otherwise the popup command would have nothing to reset.
  EXPECT_TRUE(LFiche->EditerCellule(LNumeroBeta, colVal));
  // The selection takes i + 1 for displayed line i: the first line is 0 for ArticleDeLigne and 1
  // here.
  for (int32_t i = 0; i < LFiche->Table().GetNombreLignes(); ++i)
    if (LFiche->ArticleDeLigne(i) == LNumeroBeta)
      LFiche->ListeParam()->Grille()->AjouterSelectionLignes(TTableauCardinaux{static_cast<uint32_t>(i + 1)});
  // The selection was made directly on the grid, so the captions are refreshed explicitly before
  // the count is read.
  LFiche->AfficherLibelles();
  EXPECT_EQ(LFiche->ListeParam()->LibelleSelection()->GetCaption(), "1 / 6");
  LFiche->CmdValeurParDefaut()->Click();
  (void)LFiche->Table().Lire(LNumeroBeta, LBeta);
  EXPECT_TRUE(LBeta.FDefault);
  // The flat view: no number column, every option sorted together; back to the groups.
  LFiche->BasculerVue();
  EXPECT_FALSE(LFiche->ListeParam()->Grille()->EstColonneVisibleParNom("colId"));
  EXPECT_FALSE(LFiche->ListeParam()->LibelleExtraction()->GetVisible());
  // The two group rows are gone: 8 lines become 6.
  EXPECT_EQ(LFiche->Table().GetNombreLignes(), 6);
  LFiche->BasculerVue();
  EXPECT_TRUE(LFiche->ListeParam()->Grille()->EstColonneVisibleParNom("colId"));
  // Six options plus one group row for Alpha and one for Beta.
  EXPECT_EQ(LFiche->Table().GetNombreLignes(), 8);
  // Group rows are refused by the selection request.
  TypeOption LPremiere;
  ASSERT_TRUE(LFiche->Table().Lire(LFiche->ArticleDeLigne(0), LPremiere));
  EXPECT_TRUE(LPremiere.EstGroupe());
  EXPECT_EQ(LPremiere.FInfos[colDesc], "Alpha");
  // The 8 lines are numbered 0 to 7, so 8 is the first one past the end.
  EXPECT_EQ(LFiche->ArticleDeLigne(8), 0u) << "beyond the rows";
  // The first row under the headings is Alpha's group; the row after it is Alpha's first option
  // and may be selected.
  EXPECT_FALSE(LFiche->ListeParam()->SurRequeteSelection(LFiche->ListeParam(), {1, LFiche->ListeParam()->FixedRows()}));
  EXPECT_TRUE(LFiche->ListeParam()->SurRequeteSelection(LFiche->ListeParam(), {1, LFiche->ListeParam()->FixedRows() + 1}));
  // The list's first sort cursor becomes the table's sort column; an unknown name keeps it.
  LFiche->ListeParam()->SetNomColonneTri(1, "colDesc");
  // Carries the column name over from the list to the table, so it comes after SetNomColonneTri.
  LFiche->AppliquerTri();
  EXPECT_EQ(LFiche->Table().ColonneTri(), colDesc);
  LFiche->Close();
}

TEST_F(FicheParametrage, LeModeDebugSuitLeRecordEtLibereSesWrappersALaFermeture)
{
  // The counter and the record are locals that must outlive the form: the wrapper writes to both
  // until it is destroyed.
  int LLiberes = 0;
  TypeOptionsEssai LRecord;
  auto* LWrapper = Creer<TWrapperSuivi>("Gamma", &LRecord, &LLiberes);
  TVnFicheParametrageVarne* LFiche = AfficherOptionsDebug({LWrapper}, "Options dynamiques", true);
  EXPECT_TRUE(LFiche->GetVisible()) << "shown without waiting";
  EXPECT_FALSE(LFiche->EstModale());
  EXPECT_TRUE(LFiche->EditerCellule(Ligne(*LFiche, "Gamma", "Debug.Actif"), colVal));
  EXPECT_TRUE(LRecord.Actif) << "the live record follows at once";
  // The reset goes through the live record too, where Actif falls back to false.
  LFiche->RemettreToutParDefaut();
  EXPECT_FALSE(LRecord.Actif);
  LFiche->BtnFermer()->Click();
  // The message loop gets a turn before the count is read, because the form's destruction can wait
  // for it. LFiche must not be used from here on.
  Application->ProcessMessages();
  EXPECT_EQ(LLiberes, 1) << "the editor went with its wrappers";
}

TEST_F(FicheParametrage, EnModeServeurLesBoutonsDonnentLesListes)
{
  // The last of S and D wins, and the final letter decides whether its mark reaches the caller:
  // "SDO" gives deletions only, "SA" gives nothing.
  struct
  {
    const char* Clics;  // S "Sauvegarder", D "Supprimer sauvegarde", then O "Ok" or A "Annuler"
    bool Attendu;
    std::vector<std::string> ASauver, ASupprimer;
  } LCas[] = {
    {"SA", false, {}, {}},  // "Annuler" after "Sauvegarder"
    {"SDO", true, {}, {"Alpha", "Beta"}},
    {"DSO", true, {"Alpha", "Beta"}, {}},
    {"O", true, {}, {}},
  };
  for (const auto& c : LCas) {
    // Stray entries again, to show that a cancelled dialog empties the lists as well.
    std::vector<std::string> LASauver{"reste"}, LASupprimer{"reste"};
    const bool LResultat = Editer(
      [&](TVnFicheParametrageVarne* f) {
        EXPECT_FALSE(f->BtnDemo()->GetVisible());
        // A letter other than S, D or O falls through to "Annuler".
        for (const char* p = c.Clics; *p; ++p)
          (*p == 'S' ? f->BtnSave() : *p == 'D' ? f->BtnDelete() : *p == 'O' ? f->BtnFermer() : f->BtnAnnuler())->Click();
      },
      LASauver, LASupprimer);
    EXPECT_EQ(LResultat, c.Attendu) << c.Clics;
    EXPECT_EQ(LASauver, c.ASauver) << c.Clics;
    EXPECT_EQ(LASupprimer, c.ASupprimer) << c.Clics;
  }
  EXPECT_FALSE(std::filesystem::exists(Alpha.CheminFichier())) << "server mode writes no file here";
  EXPECT_TRUE(FMessages->Textes.empty());
}

TEST_F(FicheParametrage, UnFichierQuiNePeutEtreEcritLeDitDansUneBoiteDInformation)
{
  // In meoTest mode the save button writes real files, and this form is shown without a modal
  // loop, so the test clicks it directly.
  TObjetPossede<TVnFicheParametrageVarne> LFiche(CreerFicheParametrage("Titre", false, meoTest));
  LFiche->AjouterWrapper(&Alpha);
  LFiche->AjouterWrapper(&Beta);
  LFiche->Show();
  LFiche->BtnSave()->Click();
  EXPECT_TRUE(FMessages->Textes.empty()) << "a success is silent";
  EXPECT_TRUE(std::filesystem::exists(Beta.CheminFichier()));
  // The file saved above has to go first: a folder cannot be created under a name that a file
  // holds.
  std::filesystem::remove(Alpha.CheminFichier());
  std::filesystem::create_directories(Alpha.CheminFichier() + "/occupe");
  LFiche->BtnSave()->Click();
  ASSERT_EQ(FMessages->Textes.size(), 1u);
  // A recorded text starts with the kind of box and a bar, then the message. rfind from position 0
  // matches only at the very start, so this checks the prefix.
  EXPECT_EQ(FMessages->Textes[0].rfind(std::to_string(gmInformation) + "|", 0), 0u) << FMessages->Textes[0];
  EXPECT_NE(FMessages->Textes[0].find(Alpha.CheminFichier()), std::string::npos) << FMessages->Textes[0];
  // Beta's file can be removed and Alpha's folder cannot, so one more message is added to the
  // first.
  LFiche->BtnDelete()->Click();
  EXPECT_EQ(FMessages->Textes.size(), 2u) << "a folder that is not empty cannot be removed";
  LFiche->Close();
}

TEST_F(FicheParametrage, LesJeuxDeTestsLisentLeurFichierEtSeFermentParOk)
{
  TOptionsWrapperTest LTest;
  LTest.Reinitialiser();
  // -1 cannot equal a number of options, so the comparison below fails if the callback did not
  // run.
  int32_t LNombre = -1;
  DefinirSurFicheParametrageModale([&](TVnFicheParametrageVarne* f) {
    EXPECT_FALSE(f->BtnDemo()->GetVisible());
    EXPECT_EQ(f->GetCaption(), "Jeux de tests");
    // Counted inside the callback, while the form is still there.
    LNombre = f->Table().NombreLignesOptions();
    f->BtnFermer()->Click();
  });
  // This call returns the modal result itself, not a Boolean, hence the two different constants
  // for Ok and "Annuler".
  EXPECT_EQ(AfficherJeuxDeTests(&LTest, "Jeux de tests"), ResultatEditionOptionsOk);
  EXPECT_EQ(LNombre, LTest.NombreOptions());
  // Replaces the first callback, so the second run is cancelled.
  DefinirSurFicheParametrageModale([](TVnFicheParametrageVarne* f) { f->BtnAnnuler()->Click(); });
  EXPECT_EQ(AfficherJeuxDeTests(&LTest, "Jeux de tests"), mrCancel);
}

TEST_F(FicheParametrage, LEditeurDesServeursEstRecenseAuDemarrageEtEditeEnModeServeur)
{
  // The fixture registers the message stack and the picture cache but not this editor, so finding
  // it shows that it was registered outside the test.
  IPtr<IEditeurOptionsDynamiques> LEditeur = TSingletonDictionnaireExtensions::Get<IEditeurOptionsDynamiques>();
  ASSERT_TRUE(LEditeur);
  DefinirSurFicheParametrageModale([](TVnFicheParametrageVarne* f) {
    EXPECT_EQ(f->GetCaption(), "Options dynamique du serveur");
    EXPECT_TRUE(f->Edition().EstServeur());
    // Saving just marks Alpha; the click on Ok that follows closes the form and turns the mark
    // into an entry of LASauver.
    f->BtnSave()->Click();
    f->BtnFermer()->Click();
  });
  std::vector<std::string> LASauver, LASupprimer;
  EXPECT_TRUE(LEditeur->Editer("Options dynamique du serveur", {&Alpha}, LASauver, LASupprimer));
  EXPECT_EQ(LASauver, (std::vector<std::string>{"Alpha"}));
  EXPECT_TRUE(LASupprimer.empty());
}
