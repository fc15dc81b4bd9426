/*
 * Drives the options table over two option sets, Alpha and Beta, whose wrappers bind the same
 * three paths to separate records. The fixture fills one table from both wrappers and hooks them
 * to a shared value editor that notes the titles it receives and answers as told. Tests find a row
 * by wrapper and path, edit or reset it through the table, then compare the row, the displayed
 * order and the live record; a debug flag passed to the table decides whether a change reaches
 * that record at once. The last test needs no table and checks how save and delete requests cancel
 * each other.
 */
#include "CommunProduits/Affichage/Options/TableAffOptions.h"

#include <gtest/gtest.h>

#include "tests/CommunProduits/Affichage/Options/WrappersEssai.h"

namespace
{
class TableAffOptions : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FRecordBeta.Nom = "y";  // Beta starts away from its default
    Table = Creer<TTableAffOptions>();
    FGarde = IPtr<IAvecConteneur>(Table);
    FGardeSaisies = IPtr<TSaisiesEssai>(Creer<TSaisiesEssai>());
    Saisies = FGardeSaisies.get();
    FSaisies = IPtr<IOptionSaisiesDiverses>(Saisies);
    Alpha.SetSaisies(FSaisies);
    Beta.SetSaisies(FSaisies);
    // Listed Beta first: the groups sort by name, not by the order given.
    Table->Remplir({&Beta, &Alpha});
  }
  void TearDown() override
  {
    // Detached while the editor still exists: the fields that hold it are declared after the
    // wrappers, so they are destroyed first.
    Alpha.SetSaisies(nullptr);
    Beta.SetSaisies(nullptr);
  }
  // The displayed rows: a group as "[name]", an option as "set:path".
  std::string Affichage()
  {
    std::string LRes;
    for (int32_t r = 1; r <= Table->GetNombreLignes(); ++r) {
      TypeOption L;
      (void)Table->Lire(Table->GetNumeroArticleAuRang(r), L);
      // The set's name is part of the text because a path such as "Debug.Actif" occurs in both
      // sets.
      std::string LTexte = L.EstGroupe() ? "[" + L.FInfos[colDesc] + "]" : L.FWrapper->GetNom() + ":" + L.FInfos[colProp];
      LRes += (LRes.empty() ? "" : " ") + LTexte;
    }
    return LRes;
  }
  // Matches the wrapper's address as well as the path, since the path alone is ambiguous.
  // ADD_FAILURE does not stop the test, so after a miss the caller goes on with 0.
  uint32_t Ligne(TOptionsWrapper& AWrapper, const std::string& AChemin)
  {
    TTableauCardinaux LNumeros = Table->ListeNumeros();
    for (uint32_t n : LNumeros.Elements()) {
      TypeOption L;
      (void)Table->Lire(n, L);
      if (L.EstOption() && L.FWrapper == &AWrapper && L.FInfos[colProp] == AChemin)
        return n;
    }
    ADD_FAILURE() << AChemin;
    return 0;
  }
  // Reads the row afresh at each call, so a check made after an edit sees the new state.
  TypeOption Contenu(uint32_t ANumero)
  {
    TypeOption L;
    (void)Table->Lire(ANumero, L);
    return L;
  }

  // Declared before the wrappers, which keep raw pointers to these records: construction follows
  // this order and destruction reverses it.
  TypeOptionsEssai FRecordAlpha, FRecordBeta;
  TWrapperEssai Alpha{"Alpha", &FRecordAlpha};
  TWrapperEssai Beta{"Beta", &FRecordBeta};
  TTableAffOptions* Table = nullptr;
  IPtr<IAvecConteneur> FGarde;
  IPtr<TSaisiesEssai> FGardeSaisies;
  TSaisiesEssai* Saisies = nullptr;
  IPtr<IOptionSaisiesDiverses> FSaisies;
};
}  // namespace

TEST_F(TableAffOptions, ChaqueJeuGardeSesLignesDansSonGroupe)
{
  // The "Debug" group that the wrappers add gets no row of its own; the group rows shown are the
  // two sets.
  EXPECT_EQ(Affichage(), "[Alpha] Alpha:Debug.Actif Alpha:Debug.Niveau Alpha:Nom [Beta] Beta:Debug.Actif Beta:Debug.Niveau Beta:Nom");
  // The shared path edits the wrapper of its own row only.
  EXPECT_TRUE(Table->EditerCellule(Ligne(Beta, "Debug.Actif"), colVal, false, nullptr));
  EXPECT_EQ(Contenu(Ligne(Beta, "Debug.Actif")).FInfos[colVal], "TRUE");
  EXPECT_EQ(Contenu(Ligne(Alpha, "Debug.Actif")).FInfos[colVal], "FALSE");
  EXPECT_TRUE(Contenu(Ligne(Alpha, "Debug.Actif")).FDefault);
  EXPECT_FALSE(FRecordBeta.Actif) << "outside debug mode nothing reaches the live record";
  EXPECT_TRUE(Saisies->Titres.empty()) << "a Boolean toggles without a dialog";
}

TEST_F(TableAffOptions, UnBooleenEnModeDebugPasseAussitotDansLEnregistrement)
{
  // Two edits through different columns, colProp then colDesc, take Actif from false to true and
  // back: a Boolean toggles from either one.
  EXPECT_TRUE(Table->EditerCellule(Ligne(Alpha, "Debug.Actif"), colProp, true, nullptr));
  EXPECT_TRUE(FRecordAlpha.Actif);
  EXPECT_FALSE(FRecordBeta.Actif);
  EXPECT_TRUE(Table->EditerCellule(Ligne(Alpha, "Debug.Actif"), colDesc, true, nullptr));
  EXPECT_FALSE(FRecordAlpha.Actif);
  EXPECT_TRUE(Saisies->Titres.empty());
}

TEST_F(TableAffOptions, LaSaisieTypeeEstTitreeEtUnRefusNeChangeRien)
{
  uint32_t n = Ligne(Alpha, "Debug.Niveau");
  Saisies->Confirmer = false;
  // True even though the dialog is refused, so the result does not tell whether the value changed.
  EXPECT_TRUE(Table->EditerCellule(n, colVal, false, nullptr));
  EXPECT_EQ(Contenu(n).FInfos[colVal], "2");
  EXPECT_TRUE(Contenu(n).FDefault);
  ASSERT_EQ(Saisies->Titres.size(), 1u);
  EXPECT_EQ(Saisies->Titres[0], "Modification de Debug.Niveau (Integer)");
  Saisies->Confirmer = true;
  Saisies->Nouvelle = TypeValeurProp(int32_t(7));
  EXPECT_TRUE(Table->EditerCellule(n, colVal, true, nullptr));
  EXPECT_EQ(Contenu(n).FInfos[colVal], "7");
  // 7 differs from the default of 2, so the row loses its default mark.
  EXPECT_FALSE(Contenu(n).FDefault);
  EXPECT_EQ(FRecordAlpha.Niveau, 7);
}

TEST_F(TableAffOptions, LaCaseDefautNeRemetQueCeQuiDiffere)
{
  uint32_t LBetaNom = Ligne(Beta, "Nom");
  uint32_t LAlphaNom = Ligne(Alpha, "Nom");
  EXPECT_FALSE(Contenu(LBetaNom).FDefault);
  // Already at its default: nothing happens, no dialog.
  EXPECT_FALSE(Table->EditerCellule(LAlphaNom, colDefault, true, nullptr));
  EXPECT_EQ(FRecordAlpha.Nom, "x");
  EXPECT_TRUE(Saisies->Titres.empty());
  EXPECT_TRUE(Table->EditerCellule(LBetaNom, colDefault, true, nullptr));
  EXPECT_TRUE(Contenu(LBetaNom).FDefault);
  EXPECT_EQ(Contenu(LBetaNom).FInfos[colVal], "x");
  EXPECT_EQ(FRecordBeta.Nom, "x") << "debug mode: the reset reaches the live record";
  // A group row is neither edited nor reset.
  TypeOption LGroupe = Contenu(Contenu(LBetaNom).FPereBackup);
  EXPECT_TRUE(LGroupe.EstGroupe());
  EXPECT_FALSE(Table->EditerCellule(Contenu(LBetaNom).FPereBackup, colVal, true, nullptr));
  EXPECT_FALSE(Table->RemettreParDefaut(Contenu(LBetaNom).FPereBackup));
}

TEST_F(TableAffOptions, ToutRemettreParDefautTouteLesOptionsDeTousLesJeux)
{
  (void)Table->EditerCellule(Ligne(Alpha, "Debug.Actif"), colVal, false, nullptr);
  Table->RemettreToutParDefaut(false);
  EXPECT_TRUE(Contenu(Ligne(Alpha, "Debug.Actif")).FDefault);
  EXPECT_TRUE(Contenu(Ligne(Beta, "Nom")).FDefault);
  EXPECT_EQ(FRecordBeta.Nom, "y") << "outside debug mode the live record waits";
  // The rows are already at their defaults after the first call, yet this one must still write to
  // the record. Skipping unchanged rows, as colDefault does for a single row, would leave "y"
  // there.
  Table->RemettreToutParDefaut(true);
  EXPECT_EQ(FRecordBeta.Nom, "x");
}

TEST_F(TableAffOptions, LaVueAPlatTrieTousLesJeuxEnsembleSansGroupes)
{
  // A text the table would not produce, so the next check proves that the call filled it.
  std::string LExtraction = "?";
  EXPECT_TRUE(Table->TexteExtraction(LExtraction));
  EXPECT_EQ(LExtraction, "Alpha");
  // Six is three options in two sets; group rows are not counted.
  EXPECT_EQ(Table->TexteSelection(1), "1 / 6");
  Table->BasculerVue(false);
  EXPECT_FALSE(Table->EstVueGroupee());
  // Equal texts keep the order of creation, Beta's rows first.
  EXPECT_EQ(Affichage(), "Beta:Debug.Actif Alpha:Debug.Actif Beta:Debug.Niveau Alpha:Debug.Niveau Beta:Nom Alpha:Nom");
  EXPECT_FALSE(Table->TexteExtraction(LExtraction)) << "hidden in the flat view";
  EXPECT_EQ(Table->TexteSelection(0), "0 / 6");
  EXPECT_TRUE(Table->EstToutDeploye()) << "hidden groups count as expanded";
  // Ties keep Beta first even when the direction is -1. By colVal the texts run "2", "2", "FALSE",
  // "FALSE", "x", "y", which puts Alpha's Nom before Beta's. By colDefault the one row away from
  // its default, Beta's Nom, comes first. "COLDESC" shows that case is ignored in column names.
  struct
  {
    const char* Colonne;
    int8_t Sens;
    const char* Attendu;
  } LCas[] = {
    {"colVal", 1, "Beta:Debug.Niveau Alpha:Debug.Niveau Beta:Debug.Actif Alpha:Debug.Actif Alpha:Nom Beta:Nom"},
    {"COLDESC", 1, "Beta:Debug.Actif Alpha:Debug.Actif Beta:Debug.Niveau Alpha:Debug.Niveau Alpha:Nom Beta:Nom"},
    {"colProp", -1, "Beta:Nom Alpha:Nom Beta:Debug.Niveau Alpha:Debug.Niveau Beta:Debug.Actif Alpha:Debug.Actif"},
    {"colDefault", 1, "Beta:Nom Beta:Debug.Actif Beta:Debug.Niveau Alpha:Debug.Actif Alpha:Debug.Niveau Alpha:Nom"},
    {"colId", -1, "Beta:Nom Alpha:Nom Beta:Debug.Niveau Alpha:Debug.Niveau Beta:Debug.Actif Alpha:Debug.Actif"},
  };
  for (const auto& c : LCas) {
    Table->Interfaceur()->SetSensTri({c.Sens, 1});
    EXPECT_TRUE(Table->ChoisirColonneTri(c.Colonne));
    EXPECT_EQ(Affichage(), c.Attendu) << c.Colonne;
  }
  EXPECT_FALSE(Table->ChoisirColonneTri("Valeur")) << "a title is not a column name";
  // The refused name leaves the last accepted column of the loop in place.
  EXPECT_EQ(Table->ColonneTri(), colId);
  // Back to the groups, collapsed as the list's button says.
  Table->Interfaceur()->SetSensTri({1, 1});
  (void)Table->ChoisirColonneTri("colProp");
  // The argument matters on the way back to groups: false brings them back collapsed, true
  // expanded.
  Table->BasculerVue(false);
  EXPECT_EQ(Affichage(), "[Alpha] [Beta]");
  EXPECT_FALSE(Table->EstToutDeploye());
  Table->BasculerVue(false);
  Table->BasculerVue(true);
  EXPECT_EQ(Affichage(), "[Alpha] Alpha:Debug.Actif Alpha:Debug.Niveau Alpha:Nom [Beta] Beta:Debug.Actif Beta:Debug.Niveau Beta:Nom");
}

TEST_F(TableAffOptions, CellulesGrasCocheEtOmbreParPositionDansLeGroupe)
{
  uint32_t LAlphaActif = Ligne(Alpha, "Debug.Actif");
  uint32_t LBetaActif = Ligne(Beta, "Debug.Actif");
  uint32_t LBetaNiveau = Ligne(Beta, "Debug.Niveau");
  uint32_t LBetaNom = Ligne(Beta, "Nom");
  EXPECT_EQ(Table->Cellule(LAlphaActif, colId).Texte, "1");
  // Numbering restarts in each group: Nom is the third option of Beta, not the sixth of the table.
  EXPECT_EQ(Table->Cellule(LBetaNom, colId).Texte, "3");
  EXPECT_EQ(Table->Cellule(LAlphaActif, colDefault).Image, "CocheVerte");
  EXPECT_EQ(Table->Cellule(LBetaNom, colDefault).Image, "");
  // Bold marks a value away from its default: Beta's Nom is "y" instead of "x", while Niveau is
  // still 2.
  EXPECT_TRUE(Table->Cellule(LBetaNom, colVal).Gras);
  EXPECT_FALSE(Table->Cellule(LBetaNiveau, colVal).Gras);
  // Shading restarts in each group: first row plain, second shaded.
  EXPECT_FALSE(Table->Cellule(LAlphaActif, colProp).Ombre);
  EXPECT_FALSE(Table->Cellule(LBetaActif, colProp).Ombre);
  EXPECT_TRUE(Table->Cellule(LBetaNiveau, colProp).Ombre);
  EXPECT_FALSE(Table->Cellule(LBetaNom, colProp).Ombre);
  uint32_t LGroupe = Contenu(LBetaNom).FPereBackup;
  EXPECT_EQ(Table->Cellule(LGroupe, colDesc).Texte, "Beta");
  EXPECT_FALSE(Table->EstSelectionnable(LGroupe));
  EXPECT_TRUE(Table->EstSelectionnable(LBetaNom));
  EXPECT_EQ(Table->Indication(LBetaNom), "nom du Beta");
  // The root has a number like other rows but is never displayed.
  EXPECT_FALSE(Table->EstLigneAffichee(Table->NumeroRacine()));
}

TEST(TypeSauvegardesOptions, LaDerniereDemandeGagne)
{
  TypeSauvegardesOptions L;
  for (const char* LNom : {"Beta", "Alpha"})
    L.Sauver(LNom);
  for (const char* LNom : {"Beta", "Alpha"})
    L.Supprimer(LNom);
  // Asking to delete a name withdraws its pending save, so the save list empties.
  EXPECT_EQ(L.NomsASauver.Count(), 0);
  ASSERT_EQ(L.NomsASupprimer.Count(), 2);
  // Beta was requested first, so the list is sorted by name rather than by order of request.
  EXPECT_EQ(L.NomsASupprimer[0], "Alpha");
  L.Sauver("Alpha");
  // Repeated on purpose: a duplicate adds no second entry, and Alpha has left the delete list.
  L.Sauver("Alpha");
  EXPECT_EQ(L.NomsASauver.Count(), 1);
  EXPECT_EQ(L.NomsASupprimer.Count(), 1);
  EXPECT_EQ(L.NomsASupprimer[0], "Beta");
}
