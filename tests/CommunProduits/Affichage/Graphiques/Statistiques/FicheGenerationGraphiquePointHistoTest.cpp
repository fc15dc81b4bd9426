// The chart page over a fixed source: which chart each kind of column gives, how the columns
// are chosen and handed back to the list, the texts of numbers, and the marks of dots that
// fall on one another.
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheGenerationGraphiquePointHisto.h"

#include <gtest/gtest.h>

#include <numeric>

#include "CommunProduits/Affichage/Graphiques/VnGraphique.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Graphiques/Statistiques/SourceStatistiquesEssai.h"

namespace
{
// Fixture whose page is created on demand over a fixed source. Tracer marks the columns as
// selected and refreshes, then Valeurs and Noms read the chart's series directly, without drawing.
// Only what depends on painting needs a call to Rendre.
class PageGraphique : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(0, 0, 700, 400);
    Source = Creer<TSourceStatistiquesEssai>();
    Interface = IPtr<IDataSourceListe>(Source);
    // Several tests call TearDown and SetUp again inside a loop. Without this reset, Page() would
    // hand back the page built over the previous form and source.
    FPage = nullptr;
  }
  TFormGenerationGraphiquePointHisto* Page()
  {
    if (!FPage) {
      FPage = Creer<TFormGenerationGraphiquePointHisto>(FFiche, Interface);
      FPage->SetParent(FFiche);
      FPage->SetAlign(alClient);
      FPage->Show();
      FFiche->Show();
      Application->ProcessMessages();
    }
    return FPage;
  }
  TVnGraphique& Graphe() { return *Page()->VnGraphique(); }
  // The page with ordinate AOrd (and abscissa AAbs) selected as whole columns in the list.
  TFormGenerationGraphiquePointHisto* Tracer(TAbstractInfoColonneBase* AOrd, TAbstractInfoColonneBase* AAbs = nullptr)
  {
    // The selection is marked before Page() is called, so that a page created at that moment
    // already sees the chosen columns.
    AOrd->Selected = true;
    if (AAbs)
      AAbs->Selected = true;
    Page()->Refresh();
    // FPage is set at this point, because the Page() call just above creates it when needed.
    return FPage;
  }
  // Draws the chart at its current client size. What is computed while drawing, such as the marks
  // of coinciding dots, is read after this.
  void Rendre() { Graphe().Rendu(Graphe().GetClientRect().Width(), Graphe().GetClientRect().Height()); }
  std::vector<double> Valeurs(int32_t ASerie)
  {
    std::vector<double> L;
    for (TGraphValue* V : *Graphe().Series()[ASerie])
      L.push_back(V->ValDouble);
    return L;
  }
  std::vector<std::string> Noms(int32_t ASerie)
  {
    std::vector<std::string> L;
    for (TGraphValue* V : *Graphe().Series()[ASerie])
      L.push_back(V->ValName);
    return L;
  }

  TSourceStatistiquesEssai* Source = nullptr;
  IPtr<IDataSourceListe> Interface;
  TFormGenerationGraphiquePointHisto* FPage = nullptr;
};

std::vector<double> Suite(int ANombre, double ADebut = 1)
{
  std::vector<double> L(static_cast<size_t>(ANombre));
  std::iota(L.begin(), L.end(), ADebut);
  return L;
}
}  // namespace

TEST_F(PageGraphique, NuageDePointsEnRacineDuNombreDeSeries)
{
  struct Cas
  {
    int Nombre;
    int Series;
    std::string PremiereAbscisse;
    std::string DerniereAbscisse;
  };
  // The number of series is the root of the count, cut down to an integer: 3 gives 1 and 10 gives
  // 3. Abscissas advance by that number, so 10 values give 3, 6, 9 and 12, the last label going
  // past the count because the final group is incomplete.
  for (const Cas& C : {Cas{100, 10, "10", "100"}, Cas{3, 1, "1", "3"}, Cas{10, 3, "3", "12"}}) {
    SCOPED_TRACE(C.Nombre);
    TearDown();
    SetUp();
    std::vector<double> V = Suite(C.Nombre);
    // The values go in backwards, so the series come out as expected only if the page sorts them.
    std::reverse(V.begin(), V.end());
    TAbstractInfoColonneBase* Col = Source->AjouterColonne("Montants", CellulesNombres(V));
    Tracer(Col);
    ASSERT_EQ(Graphe().Series().Count(), C.Series);
    EXPECT_EQ(Graphe().Series()[0]->SerName, "1");
    EXPECT_EQ(Graphe().Series()[C.Series - 1]->SerName, std::to_string(C.Series));
    EXPECT_EQ(Graphe().Series()[0]->SerKind, skDots);
    // Value m of the sorted order is in series m mod n.
    EXPECT_EQ(Valeurs(0).front(), 1);
    if (C.Series > 1) {
      EXPECT_EQ(Valeurs(1).front(), 2);
    }
    EXPECT_EQ(Graphe().Abscisses().front().AbsText, C.PremiereAbscisse);
    EXPECT_EQ(Graphe().Abscisses().back().AbsText, C.DerniereAbscisse);
    EXPECT_EQ(Graphe().GraphStrings().Title(), "Nuage des valeurs de points de \"Montants\"");
    EXPECT_TRUE(Page()->HasData());
  }
  // Reads the last case, still in place after the loop: 10 values over 3 series, so series 0 takes
  // the sorted ranks 0, 3, 6 and 9.
  EXPECT_EQ(Valeurs(0), (std::vector<double>{1, 4, 7, 10}));
  EXPECT_FALSE(Graphe().SurlignerSerieSurvolee);
}

TEST_F(PageGraphique, UneDateNulleNEstPasDessinee)
{
  TAbstractInfoColonneBase* Col =
    Source->AjouterColonne("Dates", {CelluleDate(45000, 0), CelluleDate(0, 1), CelluleDate(45010, 2), CelluleDate(45005, 3)}, dwDate);
  Tracer(Col);
  // Two series come from the four cells, the null date included; the three drawn dates alone would
  // give one. The ranks are then dealt without it: 45000 and 45010 in series 0, 45005 in series 1.
  ASSERT_EQ(Graphe().Series().Count(), 2);
  EXPECT_EQ(Valeurs(0), (std::vector<double>{45000, 45010}));
  EXPECT_EQ(Valeurs(1), (std::vector<double>{45005}));
  // Graduations as dates with a four-digit year.
  EXPECT_NE(Page()->ValueText(45000).find("2023"), std::string::npos) << Page()->ValueText(45000);
}

TEST_F(PageGraphique, HistogrammeDesTextesParOrdreDApparition)
{
  TAbstractInfoColonneBase* Col = Source->AjouterColonne("Classes", CellulesTextes({"A", "B", "", "A"}), dwTexte);
  Tracer(Col);
  ASSERT_EQ(Graphe().Series().Count(), 1);
  EXPECT_EQ(Graphe().Series()[0]->SerKind, skBars);
  // The empty text gets no bar and is not counted. A is counted twice and comes first because it
  // appears first.
  EXPECT_EQ(Noms(0), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Valeurs(0), (std::vector<double>{2, 1}));
  // The ordinate scale is fixed to start at zero, so the heights of the bars stay proportional to
  // the counts.
  EXPECT_FALSE(Graphe().GraphAxisOptions().AutoOrds());
  EXPECT_EQ(Graphe().GraphAxisOptions().MinOrd(), 0);
  EXPECT_EQ(Graphe().GraphStrings().Title(), "Répartition de \"Classes\"");
}

TEST_F(PageGraphique, DeuxColonnes)
{
  struct Cas
  {
    const char* Nom;
    std::vector<TypeInfosCell> Ord;
    TypeDrawCell TypeOrd;
    std::vector<TypeInfosCell> Abs;
    TypeDrawCell TypeAbs;
    // The outer level is the series and the inner one its points, in the order drawn. Valeurs
    // below follows the same layout.
    std::vector<std::vector<std::string>> Noms;
    std::vector<std::vector<double>> Valeurs;
    std::string Titre;
  };
  // Two numeric columns add up the ordinates per abscissa and sort by sum: 2020 gets 10 + 7 = 17
  // and comes last. As soon as the abscissa is a text, pairs are counted instead, so "x - 3" is
  // worth 2, not 6. The pair with an empty text is dropped, and columns of different lengths (3
  // against 2) draw nothing and leave the prompt as title.
  const std::vector<Cas> LCas = {
    {"sommes par annee triees",
     CellulesNombres({10, 5, 7, 1}),
     dwNombre,
     CellulesNombres({2020, 2021, 2020, 2022}),
     dwNombre,
     {{"2022", "2021", "2020"}},
     {{1, 5, 17}},
     "Répartition des valeurs de \"Montant\" par \"Année\""},
    {"textes contre textes",
     CellulesTextes({"anglais", "latin", "anglais", "", "latin"}),
     dwTexte,
     CellulesTextes({"6A", "6A", "6B", "6B", "5A"}),
     dwTexte,
     {{"6A - anglais", "6A - latin"}, {"6B - anglais"}, {"5A - latin"}},
     {{1, 1}, {1}, {1}},
     "Répartition de \"Montant\" par \"Année\""},
    {"nombres contre textes",
     CellulesNombres({3, 3, 4}),
     dwNombre,
     CellulesTextes({"x", "x", "y"}),
     dwTexte,
     {{"x - 3"}, {"y - 4"}},
     {{2}, {1}},
     "Répartition de \"Montant\" par \"Année\""},
    {"abscisse d'une autre longueur",
     CellulesNombres({3, 3, 4}),
     dwNombre,
     CellulesNombres({1, 2}),
     dwNombre,
     {},
     {},
     "Sélectionner une colonne en ordonnée contenant des valeurs numériques"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // Each case starts from a new form, source and page, so that neither columns nor recorded
    // selections carry over from the one before.
    TearDown();
    SetUp();
    TAbstractInfoColonneBase* Ord = Source->AjouterColonne("Montant", C.Ord, C.TypeOrd);
    TAbstractInfoColonneBase* Abs = Source->AjouterColonne("Année", C.Abs, C.TypeAbs);
    Tracer(Ord, Abs);
    ASSERT_EQ(Graphe().Series().Count(), static_cast<int32_t>(C.Noms.size()));
    for (size_t s = 0; s < C.Noms.size(); ++s) {
      EXPECT_EQ(Noms(static_cast<int32_t>(s)), C.Noms[s]);
      EXPECT_EQ(Valeurs(static_cast<int32_t>(s)), C.Valeurs[s]);
    }
    EXPECT_EQ(Graphe().GraphStrings().Title(), C.Titre);
    EXPECT_TRUE(Graphe().SurlignerSerieSurvolee);
    // The list selects the ordinate column and highlights the abscissa one.
    ASSERT_FALSE(Source->Selections.empty());
    // Holds for the case without a chart as well: the columns chosen are handed back to the list
    // even when their lengths do not match.
    EXPECT_EQ(Source->Selections.back(), std::make_pair(Ord, Abs));
  }
}

TEST_F(PageGraphique, SeriesDesPairesDeTextesAuxCouleursDesGroupes)
{
  // The same option three times with three classes gives three distinct pairs, hence one series
  // per class, named after the class and coloured by its position.
  TAbstractInfoColonneBase* Ord = Source->AjouterColonne("Option", CellulesTextes({"o", "o", "o"}), dwTexte);
  TAbstractInfoColonneBase* Abs = Source->AjouterColonne("Classe", CellulesTextes({"a", "b", "c"}), dwTexte);
  Tracer(Ord, Abs);
  ASSERT_EQ(Graphe().Series().Count(), 3);
  for (int32_t s = 0; s < 3; ++s)
    EXPECT_EQ(Graphe().Series()[s]->SerColor, StatsColors[static_cast<size_t>(s)]);
  EXPECT_EQ(Graphe().Series()[1]->SerName, "b");
}

TEST_F(PageGraphique, SommesAvecLaMoyenneEtLibellesAlternes)
{
  // Both columns hold the same values, so every abscissa is met once and its sum is the value
  // itself. It also makes the order in which the two arguments are evaluated irrelevant to the
  // result.
  Tracer(Source->AjouterColonne("M", CellulesNombres({1, 2, 3})), Source->AjouterColonne("A", CellulesNombres({1, 2, 3})));
  ASSERT_EQ(Graphe().Series().Count(), 1);
  EXPECT_TRUE(Graphe().Series()[0]->SerShowAverage);
  const auto& LAbs = Graphe().Abscisses();
  ASSERT_EQ(LAbs.size(), 3u);
  // Label backgrounds alternate by position, grey for even indices and white for odd ones.
  EXPECT_EQ(LAbs[0].AbsLblBrushColor, TColor(0xC0C0C0));
  EXPECT_EQ(LAbs[1].AbsLblBrushColor, TColor(0xFFFFFF));
  EXPECT_EQ(LAbs[2].AbsLblBrushColor, TColor(0xC0C0C0));
}

TEST_F(PageGraphique, SelectionPersonnaliseeLimiteeALaColonneDeSaPremiereCellule)
{
  Source->AjouterColonne("Montants", CellulesNombres({1}));
  std::vector<TypeInfosCell> LCellules;
  // The first cell is in column 2, so the 100 of column 3 is left out. The rest, given as 5, 4, 6,
  // comes out sorted, in one series since there are three values.
  for (auto [X, V] : {std::pair{2, 5.0}, {3, 100.0}, {2, 4.0}, {2, 6.0}}) {
    TypeInfosCell C = CelluleNombre(V);
    C.FCellPos.X = X;
    LCellules.push_back(C);
  }
  Source->SetCells(-1, &LCellules);
  Page()->Refresh();
  ASSERT_EQ(Graphe().Series().Count(), 1);
  EXPECT_EQ(Valeurs(0), (std::vector<double>{4, 5, 6}));
  EXPECT_EQ(Graphe().GraphStrings().Title(), "Nuage des valeurs de points de \"Sélection personnalisée\"");
  // The cells match no whole selected column, so the ordinate box shows no choice and the abscissa
  // box is disabled.
  EXPECT_EQ(Page()->CBColonneOrd()->GetItemIndex(), -1);
  EXPECT_FALSE(Page()->CBColonneAbs()->GetEnabled());
}

TEST_F(PageGraphique, ChoixDesColonnesParLesBoites)
{
  TAbstractInfoColonneBase* C1 = Source->AjouterColonne("Un", CellulesNombres({1, 2}));
  TAbstractInfoColonneBase* C2 = Source->AjouterColonne("", CellulesNombres({3, 4}));
  // The sort column is set before the first call to Page(), since the boxes are filled and given
  // their initial choice when the page is created.
  Source->Tri1 = "C2";
  // The boxes show the long titles, or the position for an empty one; the sort column first.
  EXPECT_EQ(Page()->CBColonneOrd()->GetItems(), (std::vector<std::string>{"Un", "2"}));
  EXPECT_EQ(Page()->CBColonneOrd()->GetItemIndex(), 1);
  EXPECT_EQ(Page()->CBColonneAbs()->GetItemIndex(), 0);
  // The initial choice in the boxes draws nothing by itself; a chart appears only after a change
  // or a refresh.
  EXPECT_EQ(Graphe().Series().Count(), 0);

  // Stands for cells the user picked by hand, so that the change of box below has something to
  // discard.
  std::vector<TypeInfosCell> LCellules = CellulesNombres({9});
  Source->SetCells(-1, &LCellules);
  Page()->CBColonneOrd()->SetItemIndex(0);
  Page()->CBColonneOrdChange(nullptr);
  // The user's own selection is dropped and the list selects the column (with the abscissa).
  EXPECT_TRUE(Source->GetCells()->empty());
  EXPECT_EQ(Page()->ColonneOrd(), C1);
  // The abscissa box is still on index 0, the same column as the ordinate, and the pair handed to
  // the list is then C1 twice.
  EXPECT_EQ(Page()->ColonneAbs(), C1);
  EXPECT_EQ(Source->Selections.back(), std::make_pair(C1, C1));

  Page()->CBColonneAbs()->SetItemIndex(1);
  Page()->CBColonneAbsChange(nullptr);
  EXPECT_EQ(Page()->ColonneAbs(), C2);
  EXPECT_EQ(Source->Selections.back(), std::make_pair(C1, C2));
  EXPECT_EQ(Graphe().Series().Count(), 1);

  // No ordinate: the page and the columns' captured cells are emptied.
  Page()->CBColonneOrd()->SetItemIndex(-1);
  Page()->CBColonneOrdChange(nullptr);
  EXPECT_EQ(Graphe().Series().Count(), 0);
  EXPECT_TRUE(C1->FStatInfosCell->empty());
  EXPECT_TRUE(C2->FStatInfosCell->empty());
  EXPECT_EQ(Graphe().GraphStrings().Title(), "Sélectionner une colonne en ordonnée contenant des valeurs numériques");
}

TEST_F(PageGraphique, SansColonneLeGraphiqueEstCache)
{
  EXPECT_FALSE(Graphe().GetVisible());
  EXPECT_FALSE(Page()->CBColonneOrd()->GetEnabled());
  Page()->Refresh();
  EXPECT_FALSE(Page()->HasData());
}

TEST_F(PageGraphique, TexteDesNombresSelonLeGenreDesOrdonnees)
{
  struct Cas
  {
    TypeDrawCell Type;
    double Valeur;
    std::string Texte;
  };
  // Numbers are shown without decimals, and the amount 12.5 becomes 12, not 13, while 12.6 becomes
  // 13. A time is a fraction of a day, so 0.5 reads 12:00.
  for (const Cas& C :
       {Cas{dwNombre, 12.4, "12"}, Cas{dwCurrency, 12.6, "13 €"}, Cas{dwCurrency, 12.5, "12 €"}, Cas{dwTime, 0.5, "12:00"}}) {
    SCOPED_TRACE(C.Texte);
    TearDown();
    SetUp();
    Tracer(Source->AjouterColonne("V", CellulesNombres({1, 2}), C.Type));
    EXPECT_EQ(Page()->ValueText(C.Valeur), C.Texte);
  }
}

TEST_F(PageGraphique, TexteDeLaCible)
{
  Tracer(Source->AjouterColonne("V", CellulesNombres(Suite(4))));
  std::string LTexte;
  // Four values in two series give the abscissas "2" and "4". Position 1.7 is cut down to index 1,
  // hence "4"; rounding it would fall outside the list.
  Graphe().OnTargetTextEvent(nullptr, 0, 0, 1.7, 42, LTexte);
  EXPECT_EQ(LTexte, "4 - 42");
  // Position 9 is past the last abscissa: the label is left empty and the ordinate is still
  // written.
  Graphe().OnTargetTextEvent(nullptr, 0, 0, 9, 3, LTexte);
  EXPECT_EQ(LTexte, " - 3");
}

TEST_F(PageGraphique, PointsConfondusMarquesParUnDisqueDeLeurNombre)
{
  // Five equal smallest values land at the first abscissa, one per series; the others are far
  // apart.
  std::vector<double> V(5, 1.0);
  for (int i = 1; i <= 20; ++i)
    V.push_back(100.0 * i);
  Tracer(Source->AjouterColonne("V", CellulesNombres(V)));
  // The marks are read after a drawing, because whether dots coincide depends on where they land
  // on the surface.
  Rendre();
  // With 25 values there are 5 series, so the five equal ones fill the first abscissa. The others
  // are 100 apart and must not form a second group.
  ASSERT_EQ(Page()->MarquesGroupes().size(), 1u);
  EXPECT_EQ(Page()->MarquesGroupes()[0].Nombre, 5);
  EXPECT_FALSE(Page()->MarquesGroupes()[0].Disque.IsEmpty());
}
