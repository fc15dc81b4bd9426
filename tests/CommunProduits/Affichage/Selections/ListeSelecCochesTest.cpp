// The selection list's choice: check states shown and changed by clicks, ranges and the title's
// check box, lines linked or exclusive, the selected rows of a plain list, and validation.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "Plateforme/Fenetres/Messages.h"
#include "tests/CommunProduits/Affichage/Selections/ContenuSelecEssai.h"

namespace
{
using Ensemble = TypeEnsembleLignesSelec;

class ListeSelecCochesTest : public ListeSelecContenuEssai
{
protected:
  // A click as the mouse-down handler gives it: the anchor first, then the click rules.
  static void Cliquer(TListeSelec* L, int32_t ALigne, int32_t AColonne = -1, TShiftState AShift = {})
  {
    // Column -1, the default, stands for the check box itself, while 0 and above are data columns.
    // The anchor is placed first because a shift click takes its range from it.
    L->PlacerAncre(ALigne, false, AShift);
    L->ClicListeACocher(ALigne, AColonne, false, AShift);
  }
  // A title click has a negative line: -1 for the row just above the data, or -2 when the creation
  // line takes that place.
  static void CliquerTitre(TListeSelec* L, int32_t ALigne, int32_t AColonne = -1, TShiftState AShift = {})
  {
    L->PlacerAncre(ALigne, true, AShift);
    L->ClicListeACocher(ALigne, AColonne, true, AShift);
  }
  static void CliquerShift(TListeSelec* L, int32_t ALigne) { Cliquer(L, ALigne, -1, TShiftState{ssShift}); }
};

// ---- Clicks on a line -----------------------------------------------------------------------------

TEST_F(ListeSelecCochesTest, UneLigneCocheeAuDepartEstCocheeSansEntrerDansLesCoches)
{
  FContenu.Initiaux = {{2, cEtatCoche}};
  TListeSelec* L = Liste({cSelecAvecCheck});
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{2}));
  // The two sets hold only what differs from the content's initial states. A line checked from the
  // start is therefore reported as checked while the checked set is still empty.
  EXPECT_EQ(L->GetEnsembleCoches().Count(), 0);
}

TEST_F(ListeSelecCochesTest, UneLigneCocheeAuDepartCliqueeDeuxFoisRevientASonEtatInitial)
{
  FContenu.Initiaux = {{2, cEtatCoche}};
  TListeSelec* L = Liste({cSelecAvecCheck});
  Cliquer(L, 2);
  // Unchecking a line that was checked at first is a difference, so the line enters the unchecked
  // set.
  EXPECT_EQ(L->GetEnsembleDecoches(), (Ensemble{2}));
  EXPECT_EQ(L->GetEtatCoche(2), cEtatDecoche);
  EXPECT_TRUE(L->GetLignesCochees().EstVide());
  Cliquer(L, 2);
  // The second click removes the line from the unchecked set instead of adding it to the checked
  // one: back in its initial state, it must be in neither.
  EXPECT_EQ(L->GetEnsembleDecoches().Count(), 0);
  EXPECT_EQ(L->GetEnsembleCoches().Count(), 0);
  EXPECT_EQ(L->GetEtatCoche(2), cEtatCoche);
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{2}));
  // Each applied change reached the host.
  EXPECT_EQ(FConteneur.ChangementsSelection, 2);
}

TEST_F(ListeSelecCochesTest, UneLigneMixteSeCocheAvecSesLignesLieesPuisRedevientMixte)
{
  FContenu.Initiaux = {{1, cEtatMixte}};
  FContenu.Associees = {{1, TypeLignesSelec{1, 4}}};
  TListeSelec* L = Liste({cSelecAvecCheck});
  EXPECT_EQ(L->GetEtatCoche(1), cEtatMixte);
  Cliquer(L, 1);
  EXPECT_EQ(L->GetEnsembleCoches(), (Ensemble{1, 4}));
  EXPECT_EQ(L->GetEtatCoche(1), cEtatCoche);
  EXPECT_EQ(L->GetEtatCoche(4), cEtatCoche);
  // Became checked: the content is asked to propagate with the first flag set, once per line.
  EXPECT_EQ(FContenu.Entrees("PropagerCoches"), (std::vector<std::string>{"PropagerCoches 11", "PropagerCoches 11"}));
  Cliquer(L, 1);
  EXPECT_EQ(L->GetEnsembleCoches().Count(), 0);
  EXPECT_EQ(L->GetEnsembleDecoches().Count(), 0);
  EXPECT_EQ(L->GetEtatCoche(1), cEtatMixte);
  EXPECT_EQ(L->GetEtatCoche(4), cEtatDecoche);
}

TEST_F(ListeSelecCochesTest, LesPseudoEtatsNeChangentPasAuClic)
{
  for (const TypeEtatCoche LEtat : {cEtatPseudoCoche, cEtatPseudoMixte}) {
    FContenu.Initiaux = {{3, LEtat}};
    TListeSelec* L = Liste({cSelecAvecCheck});
    Cliquer(L, 3);
    Cliquer(L, 3);
    EXPECT_EQ(L->GetEtatCoche(3), LEtat) << static_cast<int>(LEtat);
    EXPECT_EQ(L->GetEnsembleCoches().Count(), 0);
    EXPECT_EQ(L->GetEnsembleDecoches().Count(), 0);
    // Each case builds its own list, because the initial states differ; the previous one is freed
    // before the content is changed again.
    L->Free();
  }
}

TEST_F(ListeSelecCochesTest, UneCocheVerrouilleeOuUneLigneSansCocheNeChangePas)
{
  FContenu.CochesVerrouillees = {1};
  FContenu.SansCoche = {2};
  TListeSelec* L = Liste({cSelecAvecCheck});
  Cliquer(L, 1);
  Cliquer(L, 2);
  EXPECT_TRUE(L->GetLignesCochees().EstVide());
  EXPECT_EQ(L->GetNbChoix(), 4);
}

TEST_F(ListeSelecCochesTest, CocherUneLigneDecocheLesLignesIncompatiblesEtLePrevientAuContenu)
{
  FContenu.Incompatibles = {{0, 1}};
  TListeSelec* L = Liste({cSelecAvecCheck});
  Cliquer(L, 0);
  Cliquer(L, 3);
  ASSERT_EQ(L->GetLignesCochees(), (TypeLignesSelec{0, 3}));
  Cliquer(L, 1);
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{1, 3}));
  EXPECT_EQ(FContenu.Entrees("SurDecocherLigne"), std::vector<std::string>{"SurDecocherLigne 0"});
  // A programmatic change is not exclusive.
  L->SetLignesCochees(TypeLignesSelec{0, 1});
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{0, 1}));
}

TEST_F(ListeSelecCochesTest, OuUnClicBasculeLaCocheSelonLesActionsDeLigne)
{
  struct Cas
  {
    TypeOptionsListeSelec Options;
    int32_t Colonne;
    bool Bascule;
  };
  const Cas LCas[] = {
    {{cSelecAvecCheck}, -1, true},
    {{cSelecAvecCheck}, 0, true},
    // A check list with line actions toggles only from its check column.
    {{cSelecAvecCheck, cSelecEditableCrayon}, 0, false},
    {{cSelecAvecCheck, cSelecEditableCrayon}, -1, true},
    {{cSelecAvecCheck, cSelecSupprPoubelle}, 1, false},
    {{cSelecAvecCheck, cSelecAvecBoutonsFleches}, 1, false},
    {{cSelecAvecCheck, cSelecDropAvecInfoFantome}, 1, false},
    // Nor on a column edited by a double click.
    {{cSelecAvecCheck, cSelecEditableDoubleClic}, 1, false},
    {{cSelecAvecCheck, cSelecEditableDoubleClic}, 0, true},
  };
  for (const Cas& C : LCas) {
    TListeSelec* L = Liste(C.Options);
    // Column 1 is put in the first set, which matters for the double-click cases: a click on
    // column 1 leaves the check alone, while one on column 0 still toggles it.
    L->DefinirEnsemblesColonnes({1}, {});
    Cliquer(L, 2, C.Colonne);
    EXPECT_EQ(L->EstCochee(2), C.Bascule) << OptionsListeSelecEnEntier(C.Options) << " " << C.Colonne;
    L->Free();
  }
}

TEST_F(ListeSelecCochesTest, RienNeChangeSurLaLigneDeCreationNiSurLaCelluleDUneLigneDeGroupe)
{
  FContenu.Cumuls = {2};
  TListeSelec* L = Liste({cSelecAvecCheck, cSelecAvecLigneNouveau});
  Cliquer(L, -1, 0);
  Cliquer(L, 2, 0);
  EXPECT_TRUE(L->GetLignesCochees().EstVide());
  // These clicks are dropped before the content is consulted, unlike those on a line it refuses,
  // for which a request is logged.
  EXPECT_TRUE(FContenu.Entrees("SurRequeteSelection").empty());
  // The group line's own check box still toggles.
  Cliquer(L, 2, -1);
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{2}));
}

TEST_F(ListeSelecCochesTest, UneLigneRefuseeParLeContenuNeBasculePas)
{
  FContenu.RequetesRefusees = {1};
  FContenu.NonSelectionnables = {2};
  TListeSelec* L = Liste({cSelecAvecCheck});
  Cliquer(L, 1);
  Cliquer(L, 2);
  EXPECT_TRUE(L->GetLignesCochees().EstVide());
  EXPECT_EQ(FContenu.Entrees("SurRequeteSelection"), (std::vector<std::string>{"SurRequeteSelection 1 -1", "SurRequeteSelection 2 -1"}));
}

// ---- Shift ranges -------------------------------------------------------------------------------

TEST_F(ListeSelecCochesTest, UnePlageDepuisLAncreCocheeCocheLesLignesSuivantesSansLAncre)
{
  TListeSelec* L = Liste({cSelecAvecCheck});
  Cliquer(L, 1);
  ASSERT_EQ(L->GetAncre(), 1);
  // Drops the request made by the first click, so that the log holds only those of the range.
  FContenu.Journal.clear();
  CliquerShift(L, 4);
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{1, 2, 3, 4}));
  // The content checked the range: the anchor was not part of it.
  EXPECT_EQ(FContenu.Entrees("SurRequeteSelection"),
            (std::vector<std::string>{"SurRequeteSelection 2 -1", "SurRequeteSelection 3 -1", "SurRequeteSelection 4 -1"}));
  EXPECT_EQ(L->GetAncre(), 1);
}

TEST_F(ListeSelecCochesTest, UnePlageReprendLEtatDeLAncre)
{
  struct Cas
  {
    const char* Nom;
    TypeEtatCoche Initial;  // of the anchor, line 3, set by a click that does not toggle it
    int32_t Cible;
    TypeLignesSelec Cochees;
  };
  const Cas LCas[] = {
    {"ancre mixte, incluse et cochee", cEtatMixte, 5, {3, 4, 5}},
    {"ancre pseudo-mixte, incluse et cochee", cEtatPseudoMixte, 1, {1, 2, 3}},
    {"ancre pseudo-cochee, exclue, plage cochee", cEtatPseudoCoche, 1, {1, 2}},
    {"ancre decochee, la plage se decoche", cEtatDecoche, 5, {0}},
  };
  for (const Cas& C : LCas) {
    FContenu.Initiaux = {{3, C.Initial}};
    FContenu.Cumuls = {3};
    TListeSelec* L = Liste({cSelecAvecCheck});
    // Only the unchecking case needs lines checked beforehand; the others start with no changes
    // and show what the range adds.
    if (C.Initial == cEtatDecoche)
      L->SetLignesCochees(TypeLignesSelec{0, 4, 5});
    Cliquer(L, 3, 0);  // a group line's data cell: the anchor only
    CliquerShift(L, C.Cible);
    EXPECT_EQ(TContenuSelecEssai::Texte(L->GetLignesCochees()), TContenuSelecEssai::Texte(C.Cochees)) << C.Nom;
    L->Free();
  }
}

TEST_F(ListeSelecCochesTest, UnPremierClicShiftPoseLAncreEtBasculeLaLigne)
{
  TListeSelec* L = Liste({cSelecAvecCheck});
  CliquerShift(L, 2);
  // With no anchor yet there is no range to apply, so the shift click acts like a plain one: it
  // places the anchor and toggles its own line.
  EXPECT_EQ(L->GetAncre(), 2);
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{2}));
  // Shift on a title row does nothing, and leaves the anchor.
  CliquerTitre(L, -1, -1, TShiftState{ssShift});
  EXPECT_EQ(L->GetAncre(), 2);
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{2}));
}

// ---- The title's check box -----------------------------------------------------------------------

TEST_F(ListeSelecCochesTest, LaCocheGeneraleSelonLEtatDesLignes)
{
  struct Cas
  {
    const char* Nom;
    std::map<int32_t, TypeEtatCoche> Initiaux;
    std::set<int32_t> Verrouillees;
    TypeLignesSelec Avant;  // checked by SetLignesCochees before the click
    TypeEtatCoche EtatGeneral;
    TypeLignesSelec Apres;
  };
  const Cas LCas[] = {
    {"rien de coche, lignes cochees au depart", {{2, cEtatCoche}, {4, cEtatCoche}}, {}, {}, cEtatDecoche, {2, 4}},
    {"rien de coche ni au depart", {}, {}, {}, cEtatDecoche, {0, 1, 2, 4, 5}},
    {"tout coche, restent les non modifiables", {{1, cEtatCoche}}, {1}, {0, 1, 2, 4, 5}, cEtatCoche, {1}},
    {"en partie coche, tout se coche", {}, {}, {4}, cEtatMixte, {0, 1, 2, 4, 5}},
  };
  for (const Cas& C : LCas) {
    FContenu.Initiaux = C.Initiaux;
    FContenu.CochesVerrouillees = C.Verrouillees;
    FContenu.SansCoche = {3};
    TListeSelec* L = Liste({cSelecAvecCheck});
    // Lines checked at first are unchecked when the case starts from nothing.
    L->SetLignesCochees(C.Avant);
    EXPECT_EQ(L->GetEtatCoche(-1), C.EtatGeneral) << C.Nom;
    CliquerTitre(L, -1);
    EXPECT_EQ(L->GetLignesCochees(), C.Apres) << C.Nom;
    L->Free();
  }
}

TEST_F(ListeSelecCochesTest, LaCocheGeneraleSuitLaLigneDeCreationEtPeutEtreAbsente)
{
  for (const bool LSansCocheGenerale : {false, true}) {
    TypeOptionsListeSelec LOptions{cSelecAvecCheck, cSelecAvecLigneNouveau};
    if (LSansCocheGenerale)
      LOptions.Inclure(cSelecSansCocheGenerale);
    TListeSelec* L = Liste(LOptions);
    // Under the creation line the title row is one row further up.
    CliquerTitre(L, -2);
    // The click checks all six lines, or none when the option removes the title's check box.
    EXPECT_EQ(L->GetLignesCochees().Length(), LSansCocheGenerale ? 0 : 6) << LSansCocheGenerale;
    L->Free();
  }
}

// ---- Programmatic changes -------------------------------------------------------------------------

TEST_F(ListeSelecCochesTest, SetEtatCocheLigneSelonLEtatInitial)
{
  struct Cas
  {
    TypeEtatCoche Initial;
    TypeEtatCoche Etat;
    bool DansCoches;
    bool DansDecoches;
  };
  // A line enters a set only when the requested state differs from its initial one: checked to
  // checked goes nowhere, while mixed goes into a set in both directions. A pseudo state can't be
  // unchecked and leaves both sets empty.
  const Cas LCas[] = {
    {cEtatDecoche, cEtatCoche, true, false},        {cEtatCoche, cEtatCoche, false, false},
    {cEtatMixte, cEtatCoche, true, false},          {cEtatCoche, cEtatDecoche, false, true},
    {cEtatMixte, cEtatDecoche, false, true},        {cEtatDecoche, cEtatDecoche, false, false},
    {cEtatPseudoCoche, cEtatDecoche, false, false}, {cEtatPseudoMixte, cEtatDecoche, false, false},
  };
  for (const Cas& C : LCas) {
    FContenu.Initiaux = {{1, C.Initial}};
    TListeSelec* L = Liste({cSelecAvecCheck});
    L->SetEtatCocheLigne(1, C.Etat, 1, false);
    EXPECT_EQ(L->GetEnsembleCoches().Contient(1), C.DansCoches) << static_cast<int>(C.Initial) << "->" << static_cast<int>(C.Etat);
    EXPECT_EQ(L->GetEnsembleDecoches().Contient(1), C.DansDecoches) << static_cast<int>(C.Initial) << "->" << static_cast<int>(C.Etat);
    // State 2 gives the line back its initial state.
    L->SetEtatCocheLigne(1, cEtatMixte, 1, false);
    // Holds whichever set the line was in, and also when it was in neither: going back to the
    // initial state means leaving both sets.
    EXPECT_EQ(L->GetEtatCoche(1), C.Initial);
    L->Free();
  }
}

TEST_F(ListeSelecCochesTest, LeMode2NAppliquePasLeChangement)
{
  TListeSelec* L = Liste({cSelecAvecCheck});
  L->SetEtatCocheLigne(1, cEtatCoche, 2, false);
  // Mode 2 records the check at once but doesn't tell the host, whose counter stays at 0; mode 1
  // brings it to 1. A caller using mode 2 can't count on the host being notified.
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{1}));
  EXPECT_EQ(FConteneur.ChangementsSelection, 0);
  L->SetEtatCocheLigne(2, cEtatCoche, 1, false);
  EXPECT_EQ(FConteneur.ChangementsSelection, 1);
}

TEST_F(ListeSelecCochesTest, SetEnsemblesRemplaceLesDeuxEnsemblesEtLeContenuLesCorrige)
{
  FContenu.Initiaux = {{0, cEtatCoche}};
  TListeSelec* L = Liste({cSelecAvecCheck});
  L->SetEnsembles(Ensemble{2, 3}, Ensemble{0});
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{2, 3}));
  EXPECT_EQ(FContenu.Entrees("PropagerCoches"), std::vector<std::string>{"PropagerCoches 11"});
  EXPECT_EQ(FConteneur.ChangementsSelection, 1);
  // The content's propagation rewrites the sets.
  FContenu.CocheesPropagees = {5};
  L->SetEnsembles(Ensemble{1}, Ensemble{});
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{0, 5}));
}

TEST_F(ListeSelecCochesTest, LesRequetesDuChoix)
{
  FContenu.Initiaux = {{0, cEtatCoche}, {1, cEtatMixte}, {2, cEtatPseudoCoche}};
  FContenu.CochesVerrouillees = {0};
  TListeSelec* L = Liste({cSelecAvecCheck});
  EXPECT_TRUE(L->EstSelectionNonVide());
  EXPECT_EQ(L->GetLignesCochees(), (TypeLignesSelec{0}));
  EXPECT_EQ(L->GetLignesCocheesNonEditables(), (TypeLignesSelec{0}));
  EXPECT_EQ(L->GetLibelleSelectionAvecCheck(), "3");
  EXPECT_EQ(L->GetLignesDEtatsCoches({cEtatMixte, cEtatPseudoCoche}), (TypeLignesSelec{1, 2}));
  Cliquer(L, 4);
  EXPECT_EQ(L->GetLignesDEtatsCoches({cEtatCoche}), (TypeLignesSelec{0, 4}));
  EXPECT_EQ(L->GetLibelleSelectionAvecCheck(), "4");
  L->SetEnsembles(Ensemble{}, Ensemble{0, 1, 2});
  EXPECT_FALSE(L->EstSelectionNonVide());
  EXPECT_EQ(L->GetLibelleSelectionAvecCheck(), "0");
}

TEST_F(ListeSelecCochesTest, LeLibelleDeSelectionNonAutomatiqueCompteLesCoches)
{
  TListeSelec* L = Liste({cSelecAvecCheck});
  TInfosLibelle* LLibelle = L->ListeChoix()->LibelleSelection();
  LLibelle->SetVisible(true);
  // The caption follows the checks even when it isn't automatic, and through both routes: 3 after
  // SetLignesCochees, then 4 after a click.
  LLibelle->SetAutomatique(false);
  L->SetLignesCochees(TypeLignesSelec{0, 1, 2});
  EXPECT_EQ(LLibelle->GetCaption(), "3");
  Cliquer(L, 5);
  EXPECT_EQ(LLibelle->GetCaption(), "4");
}
}  // namespace
