#include <gtest/gtest.h>

#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
// Three columns, a title row and five data rows.
struct CellulesGrille : ::testing::Test
{
  TGrilleMontee M{3, 6};
};

TEST_F(CellulesGrille, SansInterfaceAucuneLigneNAArticleEtLaCelluleResteParDefaut)
{
  for (int32_t r = 0; r < M->RowCount(); ++r) {
    uint32_t LArticle = 99;
    EXPECT_FALSE(M->ArticleDeLigne(r, LArticle, false)) << r;
    EXPECT_EQ(LArticle, 0u);
    TypeInfosCell LInfo;
    LInfo.FTexte = "reste";
    EXPECT_FALSE(M->InfosCellule(1, r, TRect{1, 2, 3, 4}, LInfo));
    EXPECT_EQ(LInfo.FDrawCell, dwDefault);
    EXPECT_TRUE(LInfo.FTexte.empty());
    EXPECT_EQ(LInfo.FCellRect, (TRect{1, 2, 3, 4}));
    EXPECT_EQ(LInfo.FCellPos, (TPoint{1, r}));
  }
  EXPECT_EQ(M->Colonne(2)->Demandes, 0);
}

TEST_F(CellulesGrille, LArticleDUneLigneSuitLOrdreAffiche)
{
  const std::vector<uint32_t> LNumeros = M.Lier();
  struct Cas
  {
    int32_t Ligne;
    bool Exiger, Hierarchique, SansOrdre;
    int32_t Rang;  // 0: no article
  };
  const Cas LCas[] = {
    {0, false, false, false, 0},  // the title row
    {1, false, false, false, 1}, {5, false, false, false, 5}, {6, false, false, false, 0},  // past the last rank
    {2, true, false, false, 0},  // required, but the order is not the list's
    {2, true, true, false, 2},   {2, false, false, true, 0},  // no display order
  };
  for (const Cas& c : LCas) {
    M.Interfaceur->Hierarchique = c.Hierarchique;
    M.Interfaceur->SansOrdre = c.SansOrdre;
    uint32_t LArticle = 99;
    EXPECT_EQ(M->ArticleDeLigne(c.Ligne, LArticle, c.Exiger), c.Rang > 0) << c.Ligne << " " << c.Exiger;
    EXPECT_EQ(LArticle, c.Rang > 0 ? LNumeros[static_cast<size_t>(c.Rang - 1)] : 0u) << c.Ligne;
  }
}

TEST_F(CellulesGrille, ArticleAvecFilsNeDemandeQuEnAffichageHierarchique)
{
  const std::vector<uint32_t> LNumeros = M.Lier();
  M.Interfaceur->AvecFils = {LNumeros[0]};
  EXPECT_TRUE(M->ArticleAvecFils(LNumeros[1]));
  M.Interfaceur->Hierarchique = true;
  EXPECT_TRUE(M->ArticleAvecFils(LNumeros[0]));
  EXPECT_FALSE(M->ArticleAvecFils(LNumeros[1]));
}

TEST_F(CellulesGrille, LaColonneDonneLEnregistrementRecadreSurLaCellule)
{
  const std::vector<uint32_t> LNumeros = M.Lier();
  struct Cas
  {
    bool NonEditableColonne;
    bool NonEditableAttendu;
  };
  for (const Cas& c : {Cas{false, false}, Cas{true, true}}) {
    M->Colonne(2)->NonEditable = c.NonEditableColonne;
    TypeInfosCell LInfo;
    ASSERT_TRUE(M->InfosCellule(1, 3, TRect{10, 20, 90, 40}, LInfo));
    EXPECT_EQ(LInfo.FTexte, "C2:" + std::to_string(LNumeros[2]));
    EXPECT_EQ(LInfo.FCellRect, (TRect{10, 20, 90, 40}));
    EXPECT_EQ(LInfo.FCellPos, (TPoint{1, 3}));
    EXPECT_EQ(LInfo.NonEditable, c.NonEditableAttendu);
    EXPECT_FALSE(M->DansGetInfosCell());
  }
  // A column outside the shown ones answers nothing.
  TypeInfosCell LInfo;
  EXPECT_FALSE(M->InfosCellule(7, 3, TRect{}, LInfo));
}

TEST_F(CellulesGrille, UneColonneQuiLeveLaisseLEnregistrementVide)
{
  (void)M.Lier();
  M->Colonne(1)->Echec = true;
  TypeInfosCell LInfo;
  LInfo.FTexte = "avant";
  EXPECT_THROW((void)M->InfosCellule(0, 2, TRect{0, 0, 5, 5}, LInfo), EInvalidListOperation);
  EXPECT_EQ(LInfo.FDrawCell, dwDefault);
  EXPECT_TRUE(LInfo.FTexte.empty());
  EXPECT_FALSE(M->DansGetInfosCell());
}

TypeInfoCumul Cumul(TypeDessinCumul ADessin, TypeOptionsCumul AOptions = {}, int32_t ACustomColIndex = 0, int32_t ALevel = 1)
{
  TypeInfoCumul LCumul;
  LCumul.DessinCumul = ADessin;
  LCumul.OptionsCumul = AOptions;
  LCumul.CustomColIndex = ACustomColIndex;
  LCumul.FLevel = ALevel;
  LCumul.FLevelMax = 2;
  return LCumul;
}

TEST_F(CellulesGrille, QuiPeutEtreSelectionne)
{
  const std::vector<uint32_t> LNumeros = M.Lier();
  M.Interfaceur->Cumuls[LNumeros[1]] = Cumul(dcLigne);  // row 2: not selectable
  M.Interfaceur->Cumuls[LNumeros[2]] = Cumul(dcLigne, {ocSelectionnable});  // row 3
  M.Panneau.LignesMasquees = {4};  // row 4 hidden by the row search
  struct Cas
  {
    const char* Nom;
    TKltOptions Options;
    bool Tableur, AccordPanneau;
    TListCoord Cellule;
    bool ColonnesFixesControlees;
    bool Selectionnable, SelectionnableRequete;
    int DemandesAuPanneau;
  };
  const Cas LCas[] = {
    {"ligne de données", {}, false, true, {1, 1}, true, true, true, 1},
    {"refusée par le panneau", {}, false, false, {1, 1}, true, true, false, 1},
    {"sans sélection", {SansSelection}, false, true, {1, 1}, true, false, false, 0},
    {"sans sélection en mode tableur", {SansSelection}, true, true, {1, 1}, true, true, true, 0},
    {"titre", {}, false, true, {1, 0}, true, false, false, 0},
    {"hors de la grille", {}, false, true, {1, 6}, true, false, false, 0},
    {"colonne fixe contrôlée", {}, false, true, {0, 1}, true, false, false, 0},
    {"colonne fixe non contrôlée", {}, false, true, {0, 1}, false, true, true, 1},
    {"colonne fixe permise", {AvecSelectionFixedCol}, false, true, {0, 1}, true, true, true, 1},
    {"regroupement non sélectionnable", {}, false, true, {1, 2}, true, false, false, 0},
    {"regroupement sélectionnable", {}, false, false, {1, 3}, true, true, true, 0},
    {"masquée par la recherche", {}, false, true, {1, 4}, true, false, false, 0},
    {"masquée en mode tableur", {}, true, true, {1, 4}, true, false, false, 0},
  };
  for (const Cas& c : LCas) {
    M->SetKltOptions(c.Options);
    M.Panneau.Tableur = c.Tableur;
    M.Panneau.AccordSelection = c.AccordPanneau;
    M.Panneau.Journal.clear();
    EXPECT_EQ(M->EstSelectionnable(c.Cellule, c.ColonnesFixesControlees), c.Selectionnable) << c.Nom;
    EXPECT_EQ(M.Panneau.Journal.size(), 0u) << c.Nom;
    EXPECT_EQ(M->EstSelectionnableRequete(c.Cellule, c.ColonnesFixesControlees), c.SelectionnableRequete) << c.Nom;
    EXPECT_EQ(static_cast<int>(M.Panneau.Journal.size()), c.DemandesAuPanneau) << c.Nom;
  }
}

TEST_F(CellulesGrille, LesRequetesSuiventLesOptionsPuisLePanneau)
{
  enum Requete { Creation, Modification, Suppression, Deplacement };
  struct Cas
  {
    const char* Nom;
    Requete R;
    TKltOptions Options;
    TListCoord Cellule;
    bool Attendu;
  };
  const Cas LCas[] = {
    {"suppression", Suppression, {AvecSuppression}, {1, 2}, true},
    {"suppression sans l'option", Suppression, {}, {1, 2}, false},
    {"suppression sur une colonne fixe", Suppression, {AvecSuppression}, {0, 2}, false},
    {"suppression sur une colonne fixe permise", Suppression, {AvecSuppression, AvecSelectionFixedCol}, {0, 2}, true},
    {"suppression d'un titre", Suppression, {AvecSuppression, AvecSelectionFixedCol}, {1, 0}, false},
    {"création sur la ligne de création", Creation, {AvecCreation}, {1, 0}, true},
    {"création ailleurs", Creation, {AvecCreation}, {1, 1}, false},
    {"création sans l'option", Creation, {}, {1, 0}, false},
    {"modification", Modification, {AvecModification}, {1, 3}, true},
    {"modification sans l'option", Modification, {}, {1, 3}, false},
    {"déplacement", Deplacement, {AvecDragDrop}, {1, 3}, true},
    {"déplacement d'une colonne fixe", Deplacement, {AvecDragDrop}, {0, 3}, false},
  };
  for (const Cas& c : LCas) {
    M->SetKltOptions(c.Options);
    bool LReponse = false;
    switch (c.R) {
      case Creation: LReponse = M->RequeteCreation(c.Cellule); break;
      case Modification: LReponse = M->RequeteModification(c.Cellule); break;
      case Suppression: LReponse = M->RequeteSuppression(c.Cellule); break;
      case Deplacement: LReponse = M->RequeteDeplacement(c.Cellule); break;
    }
    EXPECT_EQ(LReponse, c.Attendu) << c.Nom;
  }
  // The panel has the last word.
  M->SetKltOptions({AvecSuppression});
  M.Panneau.AccordSuppression = false;
  M.Panneau.Journal.clear();
  EXPECT_FALSE(M->RequeteSuppression({1, 2}));
  EXPECT_EQ(M.Panneau.Nombre("Suppression 1,2"), 1);
}

TEST_F(CellulesGrille, LesGestionnairesSuspendentLaPeintureMemeQuandIlsLevent)
{
  for (bool LEchec : {false, true})
    for (bool LSuppression : {false, true}) {
      M.Panneau.Echec = LEchec;
      bool LSuspendue = false;
      M.Panneau.PendantGestionnaire = [&] { LSuspendue = M->PeintureSuspendue(); };
      auto Appeler = [&] { LSuppression ? M->SurSuppression() : M->SurModification(); };
      if (LEchec)
        EXPECT_THROW(Appeler(), EInvalidListOperation);
      else
        Appeler();
      EXPECT_TRUE(LSuspendue) << LEchec << LSuppression;
      EXPECT_FALSE(M->PeintureSuspendue()) << LEchec << LSuppression;
    }
  EXPECT_TRUE(M->SurCreation());
  TObjetPossede<TGrilleDonneesEssai> LSansPanneau = CreerPossede<TGrilleDonneesEssai>();
  EXPECT_FALSE(LSansPanneau->SurCreation());
}

TEST_F(CellulesGrille, LaToucheSupprNommeLaPremiereLigneChoisie)
{
  M->SetKltOptions({AvecSuppression});
  M->DemanderSuppressionSelection();
  EXPECT_TRUE(M.Panneau.Journal.empty());
  M->SelectionnerLignes({3, 2});
  M->DemanderSuppressionSelection();
  // Data row 2 is grid row 2 under the one title row.
  EXPECT_EQ(M.Panneau.Journal, (std::vector<std::string>{"Suppression 1,2", "SurSuppression"}));
  M.Panneau.Journal.clear();
  M.Panneau.AccordSuppression = false;
  M->DemanderSuppressionSelection();
  EXPECT_EQ(M.Panneau.Journal, (std::vector<std::string>{"Suppression 1,2"}));
}

TEST(CellulesGrilleCreation, UnClicSurLaLigneDeCreationSansSequence)
{
  struct Cas
  {
    const char* Nom;
    TKltOptions Options;
    bool Accord;
    bool Creation;
  };
  const Cas LCas[] = {
    {"création permise", {AvecCreation}, true, true},
    {"refusée par le panneau", {AvecCreation}, false, false},
    {"sans ligne de création", {}, true, false},
  };
  for (const Cas& c : LCas) {
    // Columns made by the grid's model alone leave the creation sequence empty.
    TPanneauGrilleEssai LPanneau;
    LPanneau.AccordCreation = c.Accord;
    TObjetPossede<TGrilleDonneesEssai> G = CreerPossede<TGrilleDonneesEssai>();
    G->DefinirPanneauGrille(&LPanneau);
    G->SetKltOptions(c.Options);
    ASSERT_TRUE(G->SequenceCreation().empty());
    G->SelectionnerLignes({1, 3});
    G->ClicLigneCreation(2);
    EXPECT_EQ(G->Clics, 1) << c.Nom;
    EXPECT_EQ(G->Selection().Count() == 0, c.Creation) << c.Nom;
    EXPECT_EQ(G->GetEtatCreation(), c.Creation ? 4 : 0) << c.Nom;
    if (c.Creation) {
      EXPECT_EQ(G->GetCurrent(), TListCoord::Create(2, 0)) << c.Nom;
    }
  }
}

TEST(CellulesGrilleAlternance, EtatsAjoutesParLEnregistrement)
{
  struct Cas
  {
    bool Alterne, NonEditable;
    TKltDrawState Alternance;
    TListKltDrawState Attendu, Marque;
  };
  const Cas LCas[] = {
    {false, false, gdAlternate1, {}, {}},
    {true, false, gdAlternate1, {gdAlternate1}, {}},
    {true, false, gdAlternate2, {gdAlternate2}, {}},
    {false, true, gdAlternate2, {gdNotEditable}, {gdNotEditable}},
    {true, true, gdAlternate1, {gdAlternate1, gdNotEditable}, {gdNotEditable}},
  };
  for (const Cas& c : LCas) {
    TypeInfosCell LInfo;
    LInfo.Alterne = c.Alterne;
    LInfo.NonEditable = c.NonEditable;
    EXPECT_EQ(TVarneListe::AppliquerAlternance(LInfo, c.Alternance), c.Attendu);
    TListKltDrawState LEtat;
    TVarneListe::MarquerAlternance(LInfo, LEtat);
    EXPECT_EQ(LEtat, c.Marque);
  }
}

TEST_F(CellulesGrille, LeCumulDUneCelluleEtLaColonneDeCoches)
{
  const std::vector<uint32_t> LNumeros = M.Lier();
  struct Cas
  {
    TypeDessinCumul Dessin;
    int32_t CustomColIndex;
    bool Coche;
    int32_t CustomAttendu, IndentAttendu;
  };
  const Cas LCas[] = {
    {dcLigne, 0, false, 0, 0},   {dcLigne, 0, true, 1, 0},      {dcTitre, 3, true, 3, 0},
    {dcCellule, -1, true, 2, 2}, {dcCellule, -1, false, -1, 0}, {dcCustom, 1, true, 1, 0},
  };
  for (const Cas& c : LCas) {
    M->SetPremiereColonneCoche(c.Coche);
    M.Interfaceur->Cumuls[LNumeros[0]] = Cumul(c.Dessin, {}, c.CustomColIndex, 2);
    TypeInfoCumul LCumul;
    TypeInfosCell LInfo;
    ASSERT_TRUE(M->InfosCumulCellule(2, 1, LCumul, LInfo));
    EXPECT_EQ(LCumul.NumeroArticle, LNumeros[0]);
    EXPECT_EQ(LCumul.CustomColIndex, c.CustomAttendu) << c.Dessin << c.Coche;
    EXPECT_EQ(LCumul.CustomIndentNegatif, c.IndentAttendu) << c.Dessin << c.Coche;
  }
  // A row that is not a grouping row, and a column that refuses to complete.
  TypeInfoCumul LCumul;
  TypeInfosCell LInfo;
  EXPECT_FALSE(M->InfosCumulCellule(1, 2, LCumul, LInfo));
  M->Colonne(2)->RefuseCumul = true;
  EXPECT_FALSE(M->InfosCumulCellule(1, 1, LCumul, LInfo));
  EXPECT_TRUE(M->InfosCumulLigne(1, LCumul));
  EXPECT_EQ(M->Colonne(1)->Completions, 1);
  EXPECT_FALSE(M->InfosCumulLigne(2, LCumul));
  // The spreadsheet mode makes every grouping cell selectable.
  M.Panneau.Tableur = true;
  M->Colonne(2)->RefuseCumul = false;
  ASSERT_TRUE(M->InfosCumulCellule(1, 1, LCumul, LInfo));
  EXPECT_TRUE(LCumul.OptionsCumul.Contient(ocSelectionnable));
}

TEST_F(CellulesGrille, OuCommenceLeTexteDeLaLigneDeCreation)
{
  EXPECT_EQ(M->ColonneTexteCreation(), 0);
  M->SetPremiereColonneCoche(true);
  EXPECT_EQ(M->ColonneTexteCreation(), 80 + 1);
  M->SetFixedCols(0);
  M->SetLeftCol(1);
  EXPECT_EQ(M->ColonneTexteCreation(), 0);
}
}  // namespace
