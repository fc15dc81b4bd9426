// The selection list frame, headless: both constructions, the option rule of check lists, the
// three ways of attaching a content, the list control set up from the options, the refreshes,
// the sizes the frame wants and the group-by combo.
#include "tests/CommunProduits/Affichage/Selections/ListeSelecEssai.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Selections/ContenuSelecEnum.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "tests/CommunProduits/Affichage/DonneesListe/InterfaceurListeEssai.h"

namespace
{
using ListeSelec = ListeSelecEssai;

// The row caps compared here, 25 against INT32_MAX, are what the height test further down relies
// on: a pop-up stops growing at 25 rows, an embedded list never reaches its cap.
TEST_F(ListeSelec, LesDeuxConstructionsDifferentParLeNombreDeLignesLExportEtLesBarres)
{
  TListeSelecEssai* LPopup = Popup();
  TListeSelecEssai* LIntegree = Integree();
  EXPECT_EQ(LPopup->NombreLignesMaxEssai(), 25);
  EXPECT_EQ(LIntegree->NombreLignesMaxEssai(), INT32_MAX);
  EXPECT_FALSE(LPopup->ListeChoix()->GetAvecBoutonExportCSV());
  EXPECT_TRUE(LIntegree->ListeChoix()->GetAvecBoutonExportCSV());
  EXPECT_EQ(LPopup->ListeChoix()->GetScrollBars(), ssBoth);
  EXPECT_EQ(LIntegree->ListeChoix()->GetScrollBars(), ssVertical);
  EXPECT_EQ(LPopup->ListeChoix()->DefaultRowHeight(), 18);
  for (TListeSelec* L : {static_cast<TListeSelec*>(LPopup), static_cast<TListeSelec*>(LIntegree)}) {
    EXPECT_EQ(L->GetAlign(), alNone);
    EXPECT_EQ(L->LabelPar()->GetCaption(), "Regrouper par :");
    EXPECT_EQ(L->FLibelleNouveauCourt, "Nouveau");
    EXPECT_EQ(L->FLibelleNouveauLong, "Nouveau");
    // Only a lower bound is checked on the fresh frame. The exact gap of 3 after the label is
    // checked in the group-by test, once the label has been set again.
    EXPECT_GE(L->ComboBoxTri()->GetLeft(), L->LabelPar()->GetLeft() + L->LabelPar()->GetWidth() + 3);
    EXPECT_EQ(L->GetColonnesAffichees(), std::vector<int32_t>{0});
    EXPECT_EQ(L->GetContenu(), nullptr);
    EXPECT_FALSE(L->OptionsDefinies());
  }
}

// Bit n of the mask 0x280EC0 names the line actions that keep a check list selectable.
TEST_F(ListeSelec, UneListeACocherSansActionDeLigneNeColorePasEtNeChoisitQuUneLigne)
{
  TListeSelecEssai* L = Integree();
  // The bits set are 6, 7, 9, 10, 11, 19 and 21. For o = 6 the shift gives 0xA03B, whose low bit
  // is 1, so rows stay selectable; for o = 8 it gives 0x280E, low bit 0, so they don't.
  constexpr int32_t cMasque = 0x280EC0;
  for (int32_t o = 0; o < 28; ++o) {
    const auto LOption = static_cast<TypeOptionListeSelec>(o);
    // These three are the options the rule reads or rewrites. The first two are already in each
    // set below and the third is the rule's own output, so they would say nothing about the mask.
    if (LOption == cSelecAvecCheck || LOption == cSelecAvecMultiSelection || LOption == cSelecSansColorierSelection)
      continue;
    // Multi-selection is asked for on each pass, so its absence afterwards proves the rule removed
    // it. The same frame serves all passes, which also requires SetOptions to replace the previous
    // set: a cSelecSansColorierSelection left over from one pass would fail the next line action.
    L->SetOptions({cSelecAvecCheck, cSelecAvecMultiSelection, LOption});
    const bool LActionLigne = ((cMasque >> o) & 1) != 0;
    EXPECT_EQ(L->AvecSelectionLignes(), LActionLigne) << o;
    EXPECT_EQ(L->GetOptions().Contient(cSelecAvecMultiSelection), LActionLigne) << o;
    EXPECT_EQ(L->GetOptions().Contient(cSelecSansColorierSelection), !LActionLigne) << o;
    EXPECT_TRUE(L->OptionsDefinies());
  }
  // Without a check column nothing is changed.
  L->SetOptions({cSelecAvecMultiSelection});
  EXPECT_EQ(L->GetOptions(), (TypeOptionsListeSelec{cSelecAvecMultiSelection}));
  // False although multi-selection is on: this answer concerns check lists with a line action, not
  // row selection in general.
  EXPECT_FALSE(L->AvecSelectionLignes());
}

TEST_F(ListeSelec, UnContenuAccepteEstLieEtSonAffichageInitialise)
{
  TListeSelecEssai* L = Integree(&Conteneur);
  // With no check column in the options, the rows the content reports as checked become the
  // selected rows, so both getters below must answer {1, 3}.
  Contenu.Cochees = {1, 3};
  ASSERT_TRUE(L->SetContenu(&Contenu, {cSelecAvecMultiSelection}));
  EXPECT_EQ(L->GetContenu(), &Contenu);
  EXPECT_EQ(L->GetNombreLignes(), 5);
  EXPECT_EQ(LignesDeDonnees(L), 5);
  EXPECT_EQ(L->GetEnsembleCoches(), (TypeEnsembleLignesSelec{1, 3}));
  EXPECT_EQ(L->GetLignesSelectionnees(), (TypeLignesSelec{1, 3}));
  EXPECT_TRUE(L->AffichageInitialise());
  // The order matters: the content learns of its list first, then loads its lines, and hears of
  // the end of the initialisation last. The first load asks to empty ("vider"), whereas the
  // refresh with true in the next test asks to keep ("garder").
  EXPECT_EQ(Contenu.Journal, (std::vector<std::string>{"SurAffectationListe", "ChargerLignes vider", "ApresInitialisation"}));
  EXPECT_FALSE(Conteneur.Tailles.empty());
  // The same content again keeps the columns; another one has them made again.
  EXPECT_TRUE(L->SetContenu(&Contenu, {}));
  // Still 0 after two calls, so the first attachment to an empty frame doesn't count as making the
  // columns again either.
  EXPECT_EQ(L->Creations, 0);
  TContenuLignesEssai LAutre;
  EXPECT_TRUE(L->SetContenu(&LAutre, {}));
  EXPECT_EQ(L->Creations, 1);
}

TEST_F(ListeSelec, UnContenuQuiRefuseSesLignesLaisseLaListeTelleQuelle)
{
  TListeSelecEssai* L = Integree(&Conteneur);
  Contenu.Cochees = {2};
  ASSERT_TRUE(L->SetContenu(&Contenu, {}));
  // The number of sizes sent to the host so far; a refused refresh must not add one.
  const size_t LTailles = Conteneur.Tailles.size();
  Contenu.Refuser = true;
  // The count and the checks change together with the refusal, so a refresh that applied its data
  // before looking at the answer would show up as 9 lines or as row 4 checked.
  Contenu.Nombre = 9;
  Contenu.Cochees = {4};
  EXPECT_FALSE(L->Actualiser(false));
  // The overload that imposes a selection must obey the refusal too: row 0 must not end up among
  // the checks, which stay {2}.
  EXPECT_FALSE(L->Actualiser(true, TypeLignesSelec{0}, {}));
  EXPECT_EQ(L->GetNombreLignes(), 5);
  EXPECT_EQ(LignesDeDonnees(L), 5);
  EXPECT_EQ(L->GetEnsembleCoches(), (TypeEnsembleLignesSelec{2}));
  EXPECT_EQ(Conteneur.Tailles.size(), LTailles);

  // A refusal on a frame that never had a content leaves it uninitialised, with no line and no
  // check, rather than half set up.
  TListeSelecEssai* LNeuve = Integree();
  EXPECT_FALSE(LNeuve->SetContenu(&Contenu, {cSelecAvecCheck}));
  EXPECT_FALSE(LNeuve->AffichageInitialise());
  EXPECT_EQ(LNeuve->GetNombreLignes(), 0);
  EXPECT_TRUE(LNeuve->GetEnsembleCoches().begin() == LNeuve->GetEnsembleCoches().end());

  // Accepted again: the lines and checks the content gives replace the old ones.
  Contenu.Refuser = false;
  EXPECT_TRUE(L->Actualiser(true));
  EXPECT_EQ(L->GetNombreLignes(), 9);
  EXPECT_EQ(LignesDeDonnees(L), 9);
  EXPECT_EQ(L->GetEnsembleCoches(), (TypeEnsembleLignesSelec{4}));
  EXPECT_EQ(Contenu.Journal.back(), "ChargerLignes garder");
}

TEST_F(ListeSelec, LeContenuSimpleEstRefuseParSetContenuEtInstalleParLInstallateurSimple)
{
  TContenuSelecSimple LSimple(false);
  TListeSelecEssai* L = Integree();
  // SetContenu receives no line count, and this content is turned down there. The installer below
  // is given the count (4) and the chosen row (2) by its caller.
  EXPECT_FALSE(L->SetContenu(&LSimple, {}));
  EXPECT_FALSE(L->AffichageInitialise());

  ASSERT_TRUE(L->SetContenuSimple(&LSimple, 4, 2, {cSelecAvecCheck, cSelecAvecMultiSelection}, 0));
  EXPECT_EQ(LignesDeDonnees(L), 4);
  // The simple installer drops both options it was passed, leaving a list where one row at most is
  // chosen: row 2, reported as a selection and not as a check.
  EXPECT_FALSE(L->GetOptions().Contient(cSelecAvecCheck));
  EXPECT_FALSE(L->GetOptions().Contient(cSelecAvecMultiSelection));
  EXPECT_EQ(L->GetLignesSelectionnees(), (TypeLignesSelec{2}));
  EXPECT_TRUE(LSimple.EstCelluleVerrouillee(L, 0, 3));
  EXPECT_TRUE(LSimple.Valider(L, {}, {}));
}

TEST_F(ListeSelec, LeContenuSimpleSansLigneChoisieNeChoisitRienEtUneLargeurNulleGardeLesColonnes)
{
  TContenuSelecSimple LSimple(false);
  TListeSelecEssai* L = Integree();
  const int32_t LLargeurInitiale = L->GetLargeurDeclaree(0);
  // -1 stands for no chosen row and a width of 0 for "leave the columns alone", hence the initial
  // width read beforehand.
  ASSERT_TRUE(L->SetContenuSimple(&LSimple, 3, -1, {}, 0));
  EXPECT_TRUE(L->GetEnsembleCoches().begin() == L->GetEnsembleCoches().end());
  EXPECT_EQ(L->GetLignesSelectionnees().Length(), 0);
  EXPECT_EQ(L->GetLargeurDeclaree(0), LLargeurInitiale);
  // A positive width becomes the single column's, less what the grid takes beside it.
  ASSERT_TRUE(L->SetContenuSimple(&LSimple, 3, 0, {}, 200));
  EXPECT_EQ(L->GetLargeurDeclaree(0), 200 - L->GetLargeurFixe());
  EXPECT_EQ(L->GetColonnesAffichees(), std::vector<int32_t>{0});
}

TEST_F(ListeSelec, LeContenuEnumereCocheOuChoisitPlusieursLignes)
{
  TContenuSelecEnum LEnum({"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"}, {}, {}, {}, "Jour");
  TListeSelecEssai* L = Integree();
  ASSERT_TRUE(L->SetContenuEnum(&LEnum, 6, TypeLignesSelec{1, 4}, {cSelecAvecCheck}, 120));
  // Checks without any line action: the option rule adds cSelecSansColorierSelection here, though
  // the caller didn't pass it.
  EXPECT_TRUE(L->GetOptions().Contient(cSelecSansColorierSelection));
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{1, 4}));
  // The enumerated content's width goes to the column as given, 120, while the simple installer
  // subtracts GetLargeurFixe() from its own.
  EXPECT_EQ(L->GetLargeurDeclaree(0), 120);
  EXPECT_EQ(LignesDeDonnees(L), 6);
  // The same content installed again without checks. Several rows must still be selectable, so the
  // installer adds multi-selection and takes out cSelecSansColorierSelection even though it was
  // passed.
  ASSERT_TRUE(L->SetContenuEnum(&LEnum, 6, TypeLignesSelec{0}, {cSelecSansColorierSelection}, 90));
  EXPECT_TRUE(L->GetOptions().Contient(cSelecAvecMultiSelection));
  EXPECT_FALSE(L->GetOptions().Contient(cSelecSansColorierSelection));
  EXPECT_EQ(L->GetLargeurDeclaree(0), 90);
}

TEST_F(ListeSelec, ExtraireContenuRendLeContenuEtRetireLesGestionnairesDeLaListe)
{
  auto* LInterfaceur = Creer<TInterfaceurListeEssai>();
  // This reference keeps the object alive once the list lets go of it, so the raw pointer can
  // still be used to read the handlers after the extraction.
  Contenu.Interfaceur = IPtr<IInterfaceurListe>(LInterfaceur);
  TListeSelecEssai* L = Integree();
  ASSERT_TRUE(L->SetContenu(&Contenu, {}));
  EXPECT_EQ(L->ListeChoix()->GetInterfaceurListe().get(), Contenu.Interfaceur.get());
  EXPECT_TRUE(static_cast<bool>(LInterfaceur->GetSurModification()));
  EXPECT_EQ(L->ExtraireContenu(), &Contenu);
  EXPECT_EQ(L->GetContenu(), nullptr);
  // Handlers left in place would call into a frame that no longer shows this content, and might
  // already be freed.
  EXPECT_FALSE(static_cast<bool>(LInterfaceur->GetSurModification()));
  EXPECT_FALSE(static_cast<bool>(LInterfaceur->GetSurDestruction()));
  // A second extraction finds nothing and answers null, so calling it twice does no harm.
  EXPECT_EQ(L->ExtraireContenu(), nullptr);
  L->Free();
  Contenu.Interfaceur = nullptr;
}

TEST_F(ListeSelec, UneLigneDeCreationSousUnTitreFaitDeuxRangsFixes)
{
  TListeSelecEssai* L = Integree();
  L->SetNombreLignesFixes(1);
  L->FLibelleNouveauLong = "Nouvel élève";
  ASSERT_TRUE(L->SetContenu(&Contenu, {cSelecAvecLigneNouveau}));
  // One title row plus the creation row gives 2 fixed rows. The creation row isn't data: the count
  // below stays at the content's 5 lines.
  EXPECT_EQ(L->ListeChoix()->FixedRows(), 2);
  EXPECT_EQ(LignesDeDonnees(L), 5);
  EXPECT_EQ(L->ListeChoix()->GetLibelleCreationCourt(), "Nouveau");
  EXPECT_EQ(L->ListeChoix()->GetLibelleCreationLong(), "Nouvel élève");
  EXPECT_TRUE(L->ListeChoix()->GetKltOptions().Contient(AvecCreation));
  // The same content with empty options must undo the creation row, so options are applied again
  // even when the content doesn't change.
  ASSERT_TRUE(L->SetContenu(&Contenu, {}));
  EXPECT_EQ(L->ListeChoix()->FixedRows(), 1);
  EXPECT_FALSE(L->ListeChoix()->GetKltOptions().Contient(AvecCreation));
}

TEST_F(ListeSelec, LesOptionsReglentLaListe)
{
  struct TCas
  {
    TypeOptionsListeSelec Options;
    TKltOptions Klt;
    bool Crayon, Poubelle, Recherche, Fleches, Coche, Separateurs;
  };
  // The first row gives the defaults: search button and column separators on, everything else off.
  // Each other row differs by what its options change. Double-click editing yields
  // AvecModification alone but nothing beside a check column, and the pencil and bin set button
  // flags, not list options.
  const TCas LCas[] = {
    {{}, {}, false, false, true, false, false, true},
    {{cSelecAvecMultiSelection}, {AvecMultiSelec}, false, false, true, false, false, true},
    {{cSelecEditableDoubleClic}, {AvecModification}, false, false, true, false, false, true},
    {{cSelecEditableDoubleClic, cSelecAvecCheck}, {}, false, false, true, false, true, true},
    {{cSelecSupprAvecInfoFantome}, {AvecSuppression}, false, false, true, false, false, true},
    {{cSelecDropAvecInfoFantome}, {AvecDragDrop}, false, false, true, false, false, true},
    {{cSelecEditableCrayon, cSelecSupprPoubelle}, {}, true, true, true, false, false, true},
    {{cSelecSansBoutonRecherche, cSelecAvecBoutonsFleches}, {}, false, false, false, true, false, true},
    {{cSelecSansSeparateurColonne}, {}, false, false, true, false, false, false},
  };
  for (const TCas& C : LCas) {
    TListeSelecEssai* L = Integree();
    ASSERT_TRUE(L->SetContenu(&Contenu, C.Options));
    TVnSkinListe* LC = L->ListeChoix();
    EXPECT_EQ(LC->GetKltOptions(), C.Klt) << OptionsListeSelecEnEntier(C.Options);
    EXPECT_EQ(LC->GetAvecBoutonCrayon(), C.Crayon);
    EXPECT_EQ(LC->GetAvecBoutonPoubelle(), C.Poubelle);
    EXPECT_EQ(LC->GetAvecBoutonRecherche(), C.Recherche);
    EXPECT_EQ(LC->GetAvecBoutonsFleches(), C.Fleches);
    EXPECT_EQ(LC->GetPremiereColonneCoche(), C.Coche);
    EXPECT_EQ(LC->GetOptions().Contient(goVertLine), C.Separateurs);
    EXPECT_EQ(LC->GetOptions().Contient(goFixedVertLine), C.Separateurs);
    EXPECT_FALSE(L->GetOptions().Contient(cSelecParseurSurColonneDeTri));
    // Each case starts from a new frame, so no setting from one row of the table can leak into the
    // next.
    L->Free();
  }
}

TEST_F(ListeSelec, LesEtatsDeCocheInitiauxSontLusAuDebutDeLAffichage)
{
  // Row 1 has no check box at all, so it appears in neither the checked nor the unchecked rows;
  // row 3 starts checked.
  Contenu.SansCoche = 1;
  Contenu.CocheeAuDepart = 3;
  TListeSelecEssai* L = Integree();
  ASSERT_TRUE(L->SetContenu(&Contenu, {cSelecAvecCheck}));
  EXPECT_EQ(L->GetLignesAvecCoche(), (TypeLignesSelec{0, 2, 3, 4}));
  EXPECT_EQ(L->GetLignesDEtatCocheInitial(cEtatCoche), (TypeLignesSelec{3}));
  EXPECT_EQ(L->GetLignesDEtatCocheInitial(cEtatDecoche), (TypeLignesSelec{0, 2, 4}));
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{3}));
  // A check list selects no row: its choice is its checks.
  EXPECT_EQ(L->GetLignesSelectionnees().Length(), 0);
  L->SetEtatCocheLigne(3, cEtatDecoche);
  L->SetEtatCocheLigne(0, cEtatCoche);
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{0}));
  // Only row 3, which started checked and was then cleared, is listed. Rows 2 and 4 were unchecked
  // from the start and don't count.
  EXPECT_EQ(L->GetEnsembleDecoches(), (TypeEnsembleLignesSelec{3}));
  // The set given replaces the current checks: row 0, checked just above, is cleared.
  L->SetLignesCochees(TypeLignesSelec{2});
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{2}));
}

TEST_F(ListeSelec, LeCadreSeDimensionneSelonSonAlignementOuSonConteneur)
{
  struct TCas
  {
    TAlign Alignement;
    bool Largeur, Hauteur;
  };
  // Left alignment leaves the height to the parent, so only the width follows the ideal size;
  // client alignment leaves both, and the frame fills the form.
  const TCas LCas[] = {{alNone, true, true}, {alLeft, true, false}, {alClient, false, false}};
  for (const TCas& C : LCas) {
    TListeSelecEssai* L = Integree();
    L->SetAlign(C.Alignement);
    L->SetBounds(L->GetLeft(), L->GetTop(), 333, 377);
    const TRect LAvant = L->BoundsRect();
    ASSERT_TRUE(L->SetContenu(&Contenu, {}));
    const int32_t LLargeur = L->GetLargeurIdeale();
    const int32_t LHauteur = L->GetHauteurIdeale();
    // Guards for the comparisons below: if an ideal size happened to equal the starting 333 or
    // 377, a frame that was resized couldn't be told from one left alone.
    ASSERT_NE(LLargeur, 333);
    ASSERT_NE(LHauteur, 377);
    if (C.Alignement != alClient) {
      EXPECT_EQ(L->GetWidth() == LLargeur, C.Largeur) << C.Alignement;
      EXPECT_EQ(L->GetWidth() == LAvant.Width(), !C.Largeur) << C.Alignement;
      EXPECT_EQ(L->GetHeight() == LHauteur, C.Hauteur) << C.Alignement;
    } else
      EXPECT_EQ(L->BoundsRect(), FFiche->GetClientRect());
    L->Free();
  }
  // With a host, the host is asked and the frame left as it is.
  TListeSelecEssai* L = Integree(&Conteneur);
  L->SetBounds(0, 0, 333, 377);
  ASSERT_TRUE(L->SetContenu(&Contenu, {}));
  ASSERT_FALSE(Conteneur.Tailles.empty());
  EXPECT_EQ(Conteneur.Tailles.back(), std::make_pair(L->GetLargeurIdeale(), L->GetHauteurIdeale()));
  EXPECT_EQ(L->GetWidth(), 333);
  // A forced height replaces the wanted one, within the bounds set.
  L->SetHauteurMax(500);
  // 450 is under the maximum of 500 and passes unchanged; 900 is then cut to 500.
  L->MettreAJourAffichage(450);
  EXPECT_EQ(Conteneur.Tailles.back().second, 450);
  L->MettreAJourAffichage(900);
  EXPECT_EQ(Conteneur.Tailles.back().second, 500);
}

TEST_F(ListeSelec, UnPopupVeutAuPlus25LignesEtUneListeIntegreeToutes)
{
  auto Hauteur = [this](bool APopup, int32_t ANombre) {
    TListeSelecEssai* L = APopup ? Popup() : Integree();
    TContenuLignesEssai LContenu;
    LContenu.Nombre = ANombre;
    EXPECT_TRUE(L->SetContenu(&LContenu, {}));
    const int32_t LHauteur = L->GetHauteurIdeale();
    // The height one more line adds: a row and the grid line that separates it from the next.
    const int32_t LPas = L->ListeChoix()->DefaultRowHeight() + L->Grille()->ListLineWidth();
    // The frame goes before LContenu, a local it still points to, is destroyed at the end of the
    // lambda.
    L->Free();
    return std::make_pair(LHauteur, LPas);
  };
  const auto [LPopup100, LPasPopup] = Hauteur(true, 100);
  EXPECT_EQ(LPopup100, Hauteur(true, 25).first);
  // One line under the cap costs exactly one step, which shows that the cap sits at 25 and not
  // lower.
  EXPECT_EQ(Hauteur(true, 24).first, LPopup100 - LPasPopup);
  const auto [LIntegree100, LPasIntegree] = Hauteur(false, 100);
  // 100 lines are 75 more than 25, and each adds a full step, as no cap applies.
  EXPECT_EQ(LIntegree100, Hauteur(false, 25).first + 75 * LPasIntegree);
}

TEST_F(ListeSelec, LaHauteurMinimaleMontreDeuxLignes)
{
  TListeSelecEssai* L = Popup();
  Contenu.Nombre = 0;
  ASSERT_TRUE(L->SetContenu(&Contenu, {}));
  const int32_t LPas = L->ListeChoix()->DefaultRowHeight() + L->Grille()->ListLineWidth();
  // Holds with no line at all: an empty list still keeps room for two rows.
  EXPECT_GE(L->GetHauteurMin(), 2 * LPas);
  EXPECT_GE(L->GetHauteurIdeale(), L->GetHauteurMin());
  // The pop-up's own height gives both line counts.
  L->ListeChoix()->SetAlign(alNone);
  // Ten steps, plus 40 pixels for what the list draws around its rows, so at least ten lines must
  // be counted.
  L->ListeChoix()->SetBounds(0, 0, 200, 10 * LPas + 40);
  L->CalculerNombreLignesVisibles();
  EXPECT_EQ(L->GetNombreLignesMax(), L->GetNombreLignesMin());
  EXPECT_GE(L->GetNombreLignesMax(), 10);
  // Five pixels can't show a single row, yet the count doesn't fall below 2.
  L->ListeChoix()->SetBounds(0, 0, 200, 5);
  L->CalculerNombreLignesVisibles();
  EXPECT_EQ(L->GetNombreLignesMax(), 2);
}

TEST_F(ListeSelec, LeComboDeRegroupementAppelleLeProprietaireEntreLesDeuxAvisDuContenu)
{
  TListeSelecEssai* L = Integree(&Conteneur);
  std::vector<int32_t> LPositions;
  L->SetRegroupements({"Classe", "Niveau", "Option"}, 1, [&](TListeSelec* AListe, int32_t APosition) {
    EXPECT_EQ(AListe, L);
    LPositions.push_back(APosition);
    Contenu.Journal.emplace_back("Regroupement");
  });
  EXPECT_EQ(L->ComboBoxTri()->GetItemIndex(), 1);
  EXPECT_EQ(L->ComboBoxTri()->GetWidth(), L->ComboBoxTri()->CalculerLargeurListe());
  ASSERT_TRUE(L->SetContenu(&Contenu, {}));
  EXPECT_TRUE(L->PanelTri()->GetVisible());
  EXPECT_GE(L->GetLargeurIdeale(), L->ComboBoxTri()->GetLeft() + L->ComboBoxTri()->GetWidth());
  // Drops the entries written while the content was attached, so that the journal compared below
  // holds the change of grouping alone.
  Contenu.Journal.clear();
  L->ComboBoxTri()->SetItemIndex(2);
  // Setting the index from code doesn't fire the event, so the test raises it as a user's choice
  // would. LPositions holding a single 2 confirms there is no double call.
  L->ComboBoxTri()->OnChange(L->ComboBoxTri());
  EXPECT_EQ(LPositions, std::vector<int32_t>{2});
  EXPECT_EQ(Contenu.Journal, (std::vector<std::string>{"AvantChangementRegroupement", "Regroupement", "ApresChangementRegroupement"}));
  // Without items the panel goes away with the next refresh.
  L->SetRegroupements({}, 0, nullptr);
  L->MettreAJour();
  EXPECT_FALSE(L->PanelTri()->GetVisible());
  L->SetLibelleRegroupement("Trier par la colonne :");
  // A longer label must push the combo to the right, keeping the gap of 3.
  EXPECT_EQ(L->ComboBoxTri()->GetLeft(), L->LabelPar()->GetLeft() + L->LabelPar()->GetWidth() + 3);
}

TEST_F(ListeSelec, UnChangementDeRegroupementOublieLesLignesChoisiesDUneListeACocherAActions)
{
  for (const bool LActions : {true, false}) {
    TListeSelecEssai* L = Integree();
    TypeOptionsListeSelec LOptions{cSelecAvecCheck};
    if (LActions)
      LOptions.Inclure(cSelecEditableCrayon);
    // No callback is given: the change must still be handled by the frame, which is where the
    // selection is dropped.
    L->SetRegroupements({"Classe", "Niveau"}, 0, nullptr);
    ASSERT_TRUE(L->SetContenu(&Contenu, LOptions));
    ASSERT_EQ(L->AvecSelectionLignes(), LActions);
    // Rows are selected by code, even in the list without line actions, so that both cases start
    // from two selected rows.
    L->SetLignesSelectionnees(TypeLignesSelec{1, 2});
    ASSERT_EQ(L->ListeChoix()->NombreLignesSelectionnees(), 2);
    L->ComboBoxTri()->SetItemIndex(1);
    L->ComboBoxTri()->OnChange(L->ComboBoxTri());
    // With the pencil, selected rows are the target of the action and are forgotten on regrouping;
    // without any action the two rows stay selected.
    EXPECT_EQ(L->ListeChoix()->NombreLignesSelectionnees(), LActions ? 0 : 2) << LActions;
    L->Free();
  }
}

TEST_F(ListeSelec, PlacerMetLeCadreDansLePanneauAvecSesAncres)
{
  TListeSelecEssai* L = Integree();
  auto* LPanneau = Creer<TPanel>(FFiche);
  LPanneau->SetParent(FFiche);
  LPanneau->SetAnchors({akLeft, akTop, akRight, akBottom});
  L->Placer(LPanneau, 7, 9);
  EXPECT_EQ(L->GetParent(), LPanneau);
  EXPECT_EQ(L->GetLeft(), 7);
  EXPECT_EQ(L->GetTop(), 9);
  // The frame takes the panel's four anchors, and so follows its resizing on every side.
  EXPECT_EQ(L->GetAnchors(), LPanneau->GetAnchors());
}
}  // namespace
