// The developer viewer's table over small tables of test records: the kinds of fields, the
// loading and the text of each kind, the grouping by one and two fields, the order of rows, the
// filter marks and the cells its columns give.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "CommunProduits/Affichage/Debogage/VnXiOverview.h"
#include "CommunProduits/Fondation/Duree.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Xi/Xi.h"
#include "tests/Commun/FicheEssai.h"

// The tests address cells by position, not by name. Cell 0 is the article number and the fields
// follow in the order they are given to VN_RECORD: Nom 1, Couleur 2, Quand 3, Rang 4, Note 5,
// Ville 6. Moving or inserting a field shifts the literal indexes passed to GetStrChamp,
// BasculerGroupBy and SetColonneTri.
struct TypeArticleVisu
{
  std::string Nom;
  TColor Couleur = 0;
  double Quand = 0;  // TDateTime
  uint32_t Rang = 0;
  double Note = 0;
  std::string Ville;
};
// The kind of a cell comes from the type information, not from the C++ type alone: Quand and Note
// are both double, but only Quand, declared with TTypeInfoDateTime, shows as a date.
VN_RECORD(TypeArticleVisu, VN_CHAMP(Nom), VN_CHAMP_TYPE(Couleur, TTypeInfoColor), VN_CHAMP_TYPE(Quand, TTypeInfoDateTime), VN_CHAMP(Rang),
          VN_CHAMP(Note), VN_CHAMP(Ville));

// One field for each kind the viewer tells apart. Five of them are plain doubles that differ only
// by the type information given in VN_RECORD.
struct TypeGenresVisu
{
  uint32_t Cardinal = 0;
  TColor Couleur = 0;
  int32_t Entier = 0;
  uint64_t GrandNonSigne = 0;
  int64_t Grand = 0;
  double DateHeure = 0;
  double Date = 0;
  double Heure = 0;
  double Duree = 0;
  double Reel = 0;
  std::string Texte;
  std::vector<int32_t> Tableau;
  bool Drapeau = false;
};
VN_RECORD(TypeGenresVisu, VN_CHAMP(Cardinal), VN_CHAMP_TYPE(Couleur, TTypeInfoColor), VN_CHAMP(Entier), VN_CHAMP(GrandNonSigne),
          VN_CHAMP(Grand), VN_CHAMP_TYPE(DateHeure, TTypeInfoDateTime), VN_CHAMP_TYPE(Date, TTypeInfoDate),
          VN_CHAMP_TYPE(Heure, TTypeInfoTime), VN_CHAMP_TYPE(Duree, TTypeInfoDuree), VN_CHAMP(Reel), VN_CHAMP(Texte), VN_CHAMP(Tableau),
          VN_CHAMP(Drapeau));

namespace
{
// Sets the cell index by hand, for columns created without a list and so without a position in a
// grid to take it from.
class TColonneEssai : public TInfoColonneDebug
{
public:
  void Placer(int32_t AIndex) { FIndexChamp = AIndex; }
};

constexpr double CMinuit = 45000;  // 1923-03-15 at midnight

// FSource and FTable are plain pointers for convenience; the IPtr guards hold the objects. Members
// are destroyed in reverse order, so the table is let go before the source it was built on.
class VisuTableXi : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FSource = Creer<TXi<TypeArticleVisu>>();
    FGardeSource = IPtr<IAvecConteneur>(FSource);
  }
  // Adds one record to the source and returns its article number there. The parameters are ordered
  // by how often tests need them, not as in the record, hence the reordering in the braces below.
  uint32_t Article(std::string ANom, std::string AVille, double ANote = 0, TColor ACouleur = 0, double AQuand = CMinuit, uint32_t ARang = 0)
  {
    // Aggregate initialisation follows the order in which TypeArticleVisu declares its fields.
    TypeArticleVisu L{std::move(ANom), ACouleur, AQuand, ARang, ANote, std::move(AVille)};
    return FSource->AjouterArticle(L);
  }
  // The tests add their articles first: the table has its rows as soon as this returns, with no
  // separate call to Charger. The interfaceur passed is null, yet the table's Interfaceur() can be
  // used afterwards, which the test of the descending order relies on.
  TTableAffDebug* Ouvrir()
  {
    FTable = Creer<TTableAffDebug>(FSource, IPtr<IInterfaceurListe>());
    FGardeTable = IPtr<IAvecConteneur>(FTable);
    FTable->SetHierarchique(true);
    return FTable;
  }
  // Gives the same pointer for the same name each time, so tests can compare it directly with
  // FGroupByChamp.
  const TInfoChamp* Champ(const char* ANom) { return FSource->InfosChamps()->GetInfoChamp(ANom); }
  // The cell texts at AIndex in display order; group rows as "[title]".
  std::string Affichage(int32_t AIndex)
  {
    // Display ranks start at 1. They reflect the last RafraichirClassementAffichage, so a test
    // that sorts, groups or filters must call it before reading this.
    std::string LRes;
    for (int32_t i = 1; i <= FTable->GetNombreLignes(); ++i) {
      TypeLigneTable L;
      (void)FTable->Lire(FTable->GetNumeroArticleAuRang(i), L);
      // A group row gives its title whatever AIndex is; only article rows look at the cell asked
      // for.
      LRes += (LRes.empty() ? "" : " ") + (L.FEstUnPere ? "[" + L.FTitle.Champ + "]" : L.GetStrChamp(AIndex));
    }
    return LRes;
  }
  // Goes through article numbers instead of display ranks, so it can be called right after
  // BasculerGroupBy, before any sort or refresh.
  int32_t NombreGroupes()
  {
    int32_t n = 0;
    // Kept in a named variable so that the list outlives the loop over its Elements().
    TTableauCardinaux LNumeros = FTable->ListeNumeros();
    for (uint32_t LNumero : LNumeros.Elements()) {
      TypeLigneTable L;
      // A number that cannot be read counts for 0, and its FEstUnPere is then not looked at.
      n += FTable->Lire(LNumero, L) && L.FEstUnPere;
    }
    return n;
  }

  TXi<TypeArticleVisu>* FSource = nullptr;
  IPtr<IAvecConteneur> FGardeSource;
  TTableAffDebug* FTable = nullptr;
  IPtr<IAvecConteneur> FGardeTable;
};

// ---- Kinds and loading

TEST(VisuTableXiGenres, ChaqueTypeDeChampDonneSonGenre)
{
  auto LInfos = InfosChampsDe<TypeGenresVisu>();
  // DateHeure and Date share sDate, while Heure and Duree have kinds of their own. A bool has no
  // dedicated kind and falls into sOther.
  const std::pair<const char*, TypeAffichable> LCas[] = {
    {"Cardinal", sUInt},  {"Couleur", sColor},    {"Entier", sInt},   {"GrandNonSigne", sUInt64}, {"Grand", sInt64},
    {"DateHeure", sDate}, {"Date", sDate},        {"Heure", sTime},   {"Duree", sDuree},          {"Reel", sFloat},
    {"Texte", sString},   {"Tableau", sDynArray}, {"Drapeau", sOther}};
  for (const auto& [LNom, LGenre] : LCas)
    EXPECT_EQ(TypeAffichableDe(LInfos->GetInfoChamp(LNom)), LGenre) << LNom;
  // A column over the article number is created with a null field, and the number's own cell is
  // sUInt as well.
  EXPECT_EQ(TypeAffichableDe(nullptr), sUInt);
}

// With nothing to load, the progress callback is not called at all, not even with the closing
// position of -1.
TEST_F(VisuTableXi, UneSourceVideDonneUneTableVideSansProgression)
{
  int32_t LAppels = 0;
  TAffichageTableXi* LTable = Creer<TAffichageTableXi>();
  IPtr<IAvecConteneur> LGarde(LTable);
  LTable->SetOnProgress([&](const std::string&, int32_t, int32_t) { ++LAppels; });
  LTable->Charger(FSource);
  EXPECT_EQ(LTable->NombreArticles(), 0);
  EXPECT_EQ(LAppels, 0);
  EXPECT_EQ(LTable->Source(), FSource);
}

TEST_F(VisuTableXi, LeChargementDonneUneLigneParArticleNumeroEnTete)
{
  // The number given by the source is kept to check that the row carries it twice: in
  // FNumeroDistant and as the text of cell 0.
  uint32_t LNumero = Article("Alice", "Lyon", 2.5, clRed, CMinuit, 7);
  (void)Article("Bruno", "Paris", 1, clBlue, CMinuit + 0.5);
  Ouvrir();
  ASSERT_EQ(FTable->NombreArticles(), 2);
  TypeLigneTable L;
  // Rows are reached here through the index on the source's numbers, where rank 1 is the first
  // article added, so no display refresh is needed.
  ASSERT_TRUE(FTable->Lire(FTable->IndexDistant()->NumeroAuRang(1), L));
  EXPECT_EQ(L.FNumeroDistant, LNumero);
  // The article number plus the six fields of the record.
  ASSERT_EQ(L.Champs.Count(), 7);
  EXPECT_EQ(L.GetStrChamp(0), std::to_string(LNumero));
  EXPECT_EQ(L.Champs[0].TypeAff, sUInt);
  EXPECT_EQ(L.GetStrChamp(1), "Alice");
  EXPECT_EQ(L.GetStrChamp(2), "#0000ff");  // red is 0x0000FF as the system holds colours
  EXPECT_EQ(L.Champs[2].IntValue, clRed);
  EXPECT_EQ(L.GetStrChamp(3).find(':'), std::string::npos) << "midnight shows the date alone: " << L.GetStrChamp(3);
  EXPECT_EQ(L.GetStrChamp(4), "7");
  // Valid cells run from 0 to 6. One past the end and a negative index both give the error text
  // instead of failing, and GetRefInvalide answers false out of range.
  EXPECT_EQ(L.GetStrChamp(7), "#ErrField");
  EXPECT_EQ(L.GetStrChamp(-1), "#ErrField");
  EXPECT_FALSE(L.GetRefInvalide(9));
  // A freshly loaded table is sorted on cell 0, the article number, and is not grouped.
  EXPECT_EQ(FTable->ColonneTri(), 0);
  EXPECT_TRUE(FTable->GroupBy().empty());

  ASSERT_TRUE(FTable->Lire(FTable->IndexDistant()->NumeroAuRang(2), L));
  std::string LDateHeure = L.GetStrChamp(3);
  EXPECT_EQ(std::count(LDateHeure.begin(), LDateHeure.end(), ':'), 2) << "noon shows time with seconds: " << LDateHeure;
}

// The texts the loading writes are those of each cell's list cell, whatever the value: signs,
// zero, the bounds of each integer kind, dates before 1900 and at zero, with and without time.
TEST(VisuTableXiTextes, LesTextesChargesSontCeuxDesCellules)
{
  auto* LSource = Creer<TXi<TypeGenresVisu>>();
  IPtr<IAvecConteneur> LGardeSource(LSource);
  const double LQuart = 0.25;
  // Fills the numeric fields from a few values. Date drops the time with floor, which goes down
  // for negative dates as well (-3.5 gives -4), and Reel gets a value with many decimals (45000 /
  // 7). Heure, Duree and the non-numeric fields keep their defaults.
  auto Genres = [](uint32_t ACardinal, TColor ACouleur, int32_t AEntier, uint64_t AGrandNonSigne, int64_t AGrand, double ADate) {
    TypeGenresVisu L;
    L.Cardinal = ACardinal;
    L.Couleur = ACouleur;
    L.Entier = AEntier;
    L.GrandNonSigne = AGrandNonSigne;
    L.Grand = AGrand;
    L.DateHeure = ADate;
    L.Date = std::floor(ADate);
    L.Reel = ADate / 7;
    return L;
  };
  // The integers include both ends of each width, and 15 and 16 digit values on either side of a
  // power of ten. -(1ll << 53) + 1 lies at the edge of the range in which a double holds every
  // integer exactly, so a detour through double would show just beyond it.
  for (const TypeGenresVisu& L :
       {Genres(0, 0, 0, 0, 0, 0), Genres(7, clRed, -1, 1, -1, CMinuit), Genres(UINT32_MAX, clWhite, INT32_MIN, UINT64_MAX, INT64_MIN, -3.5),
        Genres(123456789, 0x123456, INT32_MAX, 999999999999999, -(1ll << 53) + 1, CMinuit + LQuart),
        Genres(1, 0xFFFFFFFF, 42, 1000000000000000, -999999999999999, 2958465.999)})
    (void)LSource->AjouterArticle(L);
  TAffichageTableXi* LTable = Creer<TAffichageTableXi>();
  IPtr<IAvecConteneur> LGarde(LTable);
  LTable->Charger(LSource);
  ASSERT_EQ(LTable->NombreArticles(), 5);
  TTableauCardinaux LNumeros = LTable->ListeNumeros();
  for (uint32_t LNumero : LNumeros.Elements()) {
    TypeLigneTable L;
    ASSERT_TRUE(LTable->Lire(LNumero, L));
    // Starts at 1 to leave out the article number, which is not a field of the record.
    for (int32_t p = 1; p < L.Champs.Count(); ++p) {
      TChampInfo LSansTexte = L.Champs[p];
      // These kinds cannot be rebuilt from a number: a string's text is its own value, and
      // RemplirCellule has no form for sDynArray and sOther.
      if (LSansTexte.TypeAff == sString || LSansTexte.TypeAff == sDynArray || LSansTexte.TypeAff == sOther)
        continue;
      // Without its text the copy has to be formatted again from the numeric value, so the two
      // ways of producing the text are really compared.
      LSansTexte.Champ.clear();
      TypeInfosCell LCellule;
      const std::string LAttendu = TTableXiData::RemplirCellule(LSansTexte, LCellule) ? LCellule.ToString(iceDefault) : "";
      EXPECT_EQ(L.Champs[p].Champ, LAttendu) << "article " << LNumero << ", cell " << p;
    }
  }
}

TEST_F(VisuTableXi, LaCelluleCouleurEstUnCarreEtSonCode)
{
  TChampInfo LChamp;
  // Champ is left empty, so the text checked below has to come from IntValue.
  LChamp.TypeAff = sColor;
  LChamp.IntValue = clRed;
  TypeInfosCell LCell;
  ASSERT_TRUE(TTableXiData::RemplirCellule(LChamp, LCell));
  EXPECT_EQ(LCell.FDrawCell, dwShapeTxt);
  EXPECT_EQ(LCell.FSingleElementInfo.FInfoShape.FShape, csFixedRect);
  EXPECT_EQ(LCell.FSingleElementInfo.FInfoShape.Colors.FClientColor, clRed);
  EXPECT_EQ(LCell.FSingleElementInfo.FInfoShape.Colors.FBorderColor, clBlack);
  EXPECT_EQ(LCell.FTexte, "#0000ff");

  // The bool tells whether RemplirCellule has a form for the kind. A string has one even when
  // empty; arrays and other kinds return false and leave the text to the caller.
  const std::pair<TypeAffichable, bool> LFormes[] = {{sDynArray, false}, {sOther, false}, {sString, true}, {sPointer, true}};
  for (const auto& [LGenre, LForme] : LFormes) {
    TChampInfo LAutre;
    LAutre.TypeAff = LGenre;
    // A pointer is read from Int64Value and written as a dollar sign followed by lower-case
    // hexadecimal.
    LAutre.Int64Value = 0xbeef;
    TypeInfosCell LCellule;
    EXPECT_EQ(TTableXiData::RemplirCellule(LAutre, LCellule), LForme) << static_cast<int>(LGenre);
    if (LGenre == sPointer) {
      EXPECT_EQ(LCellule.FTexte, "$beef");
    }
  }
}

// The exception comes from the progress callback, during the load. Charger must not let it out:
// the two rows already read of the four stay, and the end is still reported once.
TEST_F(VisuTableXi, UneErreurDeLectureGardeLesLignesLues)
{
  for (const char* LNom : {"a", "b", "c", "d"})
    (void)Article(LNom, "Lyon");
  TAffichageTableXi* LTable = Creer<TAffichageTableXi>();
  IPtr<IAvecConteneur> LGarde(LTable);
  std::vector<std::string> LTextes;
  int32_t LFin = 0;
  // Calls with a text announce a phase, calls with an empty text report a position, and position
  // -1 marks the end. The throw needs an empty text so that it hits a row's progress and not a
  // heading.
  LTable->SetOnProgress([&](const std::string& ATexte, int32_t APosition, int32_t) {
    if (!ATexte.empty())
      LTextes.push_back(ATexte);
    if (APosition == -1)
      ++LFin;
    if (APosition == 2 && ATexte.empty())
      throw std::runtime_error("lecture");
  });
  LTable->Charger(FSource);
  EXPECT_EQ(LTable->NombreArticles(), 2);
  EXPECT_EQ(LTextes, (std::vector<std::string>{"Sérialisation table...", "Découpage des données..."}));
  EXPECT_EQ(LFin, 1);
}

// ---- Grouping

TEST_F(VisuTableXi, DeuxNiveauxPuisDegroupementDuPremier)
{
  (void)Article("Alice", "Lyon");
  (void)Article("Bruno", "Lyon");
  (void)Article("Alice", "Paris");
  Ouvrir();
  // The second argument is the cell index of the field (Ville is cell 6). The call is a toggle: a
  // first one adds the field as the innermost level, a second one removes it.
  FTable->BasculerGroupBy(Champ("Ville"), 6);
  EXPECT_EQ(NombreGroupes(), 2);
  FTable->BasculerGroupBy(Champ("Nom"), 1);
  // The article rows count as a level: two grouped fields give 3, and one gives 2 further down.
  EXPECT_EQ(FTable->NombreNiveaux(), 3);
  EXPECT_EQ(NombreGroupes(), 2 + 3);  // Lyon: Alice, Bruno; Paris: Alice
  // Sort first, then refresh the display ranks; Affichage reads the ranks that the refresh
  // produces.
  FTable->Retrier();
  FTable->RafraichirClassementAffichage();
  EXPECT_EQ(Affichage(1), "[Lyon] [Alice] Alice [Bruno] Bruno [Paris] [Alice] Alice");

  TypeInfoCumul LInfo;
  // Rank 1 is the Lyon group and rank 2 its Alice group, hence level 2 of 3 below.
  uint32_t LPremier = FTable->GetNumeroArticleAuRang(2);
  LInfo.NumeroArticle = LPremier;  // as the grid's paint gives it, and reads it back
  ASSERT_TRUE(FTable->GetInfoCumul(LPremier, LInfo));
  EXPECT_EQ(LInfo.FLevel, 2);
  EXPECT_EQ(LInfo.FLevelMax, 3);
  EXPECT_EQ(LInfo.NumeroArticle, LPremier);
  EXPECT_TRUE(LInfo.OptionsCumul.Contient(ocSelectionnable));
  EXPECT_TRUE(LInfo.OptionsCumul.Contient(ocDeployable));
  TypeLigneTable L;
  ASSERT_TRUE(FTable->Lire(FTable->GetNumeroArticleAuRang(1), L));
  // Lyon has two name groups under it, Alice and Bruno.
  EXPECT_EQ(L.FCntFils, 2);

  // Removing the outer level keeps the inner one. The name groups move up as they are and are not
  // merged, so the Alice of Lyon and the Alice of Paris stay two groups with the same title.
  FTable->BasculerGroupBy(Champ("Ville"), 6);
  EXPECT_EQ(FTable->NombreNiveaux(), 2);
  EXPECT_FALSE(FTable->EstGroupePar(Champ("Ville")));
  FTable->Retrier();
  FTable->RafraichirClassementAffichage();
  EXPECT_EQ(Affichage(1), "[Alice] Alice [Alice] Alice [Bruno] Bruno");
  TTableauCardinaux LNumeros = FTable->ListeNumeros();
  for (uint32_t n : LNumeros.Elements())
    if (FTable->Lire(n, L) && L.FEstUnPere) {
      // A parent number of 0 means a row at the top level.
      EXPECT_EQ(L.FNumeroPere, 0u);
      EXPECT_EQ(L.FGroupByChamp, Champ("Nom"));
    }
  // Rank 2 is now the article under the first Alice group; GetInfoCumul answers false for a row
  // that is not a group.
  EXPECT_FALSE(FTable->GetInfoCumul(FTable->GetNumeroArticleAuRang(2), LInfo));
}

TEST_F(VisuTableXi, DesTextesQuiDifferentParLaCasseFontDeuxGroupes)
{
  (void)Article("a", "Paris");
  (void)Article("b", "paris");
  (void)Article("c", "Paris");
  Ouvrir();
  FTable->BasculerGroupBy(Champ("Ville"), 6);
  // Articles a and c share the Paris group although b was added between them; b is alone in its
  // own.
  EXPECT_EQ(NombreGroupes(), 2);
}

// ---- Order of rows

TEST_F(VisuTableXi, UnReelNaNSeTrieCommeZero)
{
  (void)Article("un", "", 1);
  (void)Article("nan", "", std::numeric_limits<double>::quiet_NaN());
  (void)Article("moins", "", -1);
  Ouvrir();
  // Cell 5 is Note. A NaN is neither below nor above any number, which would leave the sort
  // without a consistent order. Taken as 0, it falls between -1 and 1.
  FTable->SetColonneTri(5);
  FTable->RafraichirClassementAffichage();
  EXPECT_EQ(Affichage(1), "moins nan un");
}

TEST_F(VisuTableXi, LesLignesDeReferenceEnTeteEnMonteeEnFinEnDescente)
{
  (void)Article("b", "");
  (void)Article("c", "");
  (void)Article("a", "");
  Ouvrir();
  TypeLigneTable L;
  uint32_t LNumero = FTable->IndexDistant()->NumeroAuRang(2);  // "c"
  ASSERT_TRUE(FTable->Lire(LNumero, L));
  // Lire fills a local row, so the flag reaches the table only through Modifier.
  L.FReference = true;
  ASSERT_TRUE(FTable->Modifier(LNumero, L));
  FTable->SetColonneTri(1);
  FTable->RafraichirClassementAffichage();
  EXPECT_EQ(Affichage(1), "c a b");
  // The direction belongs to the interfaceur, not to the table, so the table has to be sorted
  // again explicitly. The result is the exact reverse of the ascending one, reference row
  // included.
  FTable->Interfaceur()->SetSensTri({-1, 1});
  FTable->Retrier();
  FTable->RafraichirClassementAffichage();
  EXPECT_EQ(Affichage(1), "b a c");
}

TEST(VisuTableXiComparaison, LesCellulesSeComparentSelonLeurGenre)
{
  // Writes the same integer into all four integer members, so the kind alone decides which one is
  // compared. As a uint64_t, -1 becomes the highest value, which is why it ranks above 1.
  auto Cellule = [](TypeAffichable AGenre, const char* ATexte, double AValeur, int64_t AEntier) {
    TChampInfo L;
    L.TypeAff = AGenre;
    L.Champ = ATexte;
    L.Value = AValeur;
    L.IntValue = static_cast<int32_t>(AEntier);
    L.UIntValue = static_cast<uint32_t>(AEntier);
    L.Int64Value = AEntier;
    L.UInt64Value = static_cast<uint64_t>(AEntier);
    return L;
  };
  struct
  {
    // The result is exactly -1, 0 or 1. For strings the text decides and the numbers are ignored:
    // "abc" with 9 comes before "abd" with 1.
    TChampInfo A, B;
    int32_t Attendu;
  } LCas[] = {
    {Cellule(sInt, "", 0, -5), Cellule(sInt, "", 0, 3), -1},
    {Cellule(sUInt, "", 0, 7), Cellule(sUInt, "", 0, 3), 1},
    {Cellule(sUInt64, "", 0, -1), Cellule(sUInt64, "", 0, 1), 1},  // above the signed range
    {Cellule(sFloat, "", std::nan(""), 0), Cellule(sFloat, "", 0, 0), 0},
    {Cellule(sDate, "", 2, 0), Cellule(sDate, "", 1, 0), 1},
    {Cellule(sString, "abc", 0, 9), Cellule(sString, "abd", 0, 1), -1},
    {Cellule(sString, "x", 0, 0), Cellule(sString, "x", 0, 0), 0},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(TAffichageTableXi::ComparerCellules(c.A, c.B), c.Attendu) << c.A.Champ << " / " << c.B.Champ;
}

// ---- Filter marks

TEST_F(VisuTableXi, LesMarquesDeFiltreCachentLesLignesJusquALEffacement)
{
  (void)Article("a", "");
  (void)Article("b", "");
  Ouvrir();
  FTable->SetColonneTri(1);
  // The mark only hides the row from the display ranks at the next refresh. The row stays in the
  // table, and clearing the marks brings it back.
  FTable->MarquerFiltre(FTable->IndexDistant()->NumeroAuRang(1), true);
  FTable->RafraichirClassementAffichage();
  EXPECT_EQ(Affichage(1), "b");
  FTable->EffacerFiltres();
  FTable->RafraichirClassementAffichage();
  EXPECT_EQ(Affichage(1), "a b");
}

// ---- Columns

TEST_F(VisuTableXi, LesCellulesDesColonnesSelonLaVueEtLaReference)
{
  (void)Article("a", "Lyon");
  Ouvrir();
  uint32_t LNumero = FTable->IndexDistant()->NumeroAuRang(1);
  TypeLigneTable L;
  ASSERT_TRUE(FTable->Lire(LNumero, L));
  // The cell is read, changed and put back with SetElement. Its Vue text is then shown in italics
  // in place of the value "a".
  TChampInfo LNom = L.Champs[1];
  LNom.Vue = "vue";
  L.Champs.SetElement(1, LNom);
  // An eighth cell, at index 7, beyond the fields of the record: it has no field information and
  // carries its own text.
  TChampInfo LAutre;
  LAutre.TypeAff = sOther;
  LAutre.Champ = "(record)";
  LAutre.RefInvalide = true;
  L.Champs.Ajouter(LAutre);
  L.FReference = true;
  ASSERT_TRUE(FTable->Modifier(LNumero, L));

  // No grid takes these columns, so the unique_ptr in LGardes own them and the array only gives
  // access by index.
  TColonneEssai* LColonnes[3];
  std::vector<std::unique_ptr<TColonneEssai>> LGardes;
  for (int32_t i = 0; i < 3; ++i) {
    LColonnes[i] = Creer<TColonneEssai>();
    LGardes.emplace_back(LColonnes[i]);
  }
  LColonnes[0]->CreateColDbg(nullptr, FTable, "Numero", nullptr);
  LColonnes[1]->CreateColDbg(nullptr, FTable, "Nom", Champ("Nom"));
  LColonnes[2]->CreateColDbg(nullptr, FTable, "Autre", nullptr);
  const int32_t LCellules[] = {0, 1, 7};  // without a grid every column would show cell 0
  for (int32_t i = 0; i < 3; ++i)
    LColonnes[i]->Placer(LCellules[i]);
  EXPECT_EQ(LColonnes[1]->TitreLong, "Nom\r\nstring");
  EXPECT_EQ(LColonnes[1]->TypeAff(), sString);
  EXPECT_EQ(LColonnes[0]->ChaineTypeCol.ToString(iceDefault), "2147483647");

  TListKltDrawState LEtat;
  TypeInfosCell LCell;
  EXPECT_FALSE(LColonnes[0]->GetInfosCell(9999, LEtat, LCell));
  ASSERT_TRUE(LColonnes[0]->GetInfosCell(LNumero, LEtat, LCell));
  EXPECT_TRUE(LCell.FFontStyle.Contient(fsBold));
  // Emptied before each column, so that a style left by the previous one cannot be taken for this
  // one's.
  LCell = TypeInfosCell{};
  ASSERT_TRUE(LColonnes[1]->GetInfosCell(LNumero, LEtat, LCell));
  EXPECT_EQ(LCell.FTexte, "vue");
  EXPECT_TRUE(LCell.FFontStyle.Contient(fsItalic));
  // The reference row is bold in the number column only.
  EXPECT_FALSE(LCell.FFontStyle.Contient(fsBold));
  LCell = TypeInfosCell{};
  ASSERT_TRUE(LColonnes[2]->GetInfosCell(LNumero, LEtat, LCell));
  EXPECT_EQ(LCell.FTexte, "(record)");
  EXPECT_EQ(LCell.FFontColor, clRed);  // the invalid reference wins over the navy of a kind without form
  EXPECT_TRUE(LCell.FFontStyle.Contient(fsStrikeOut));
  EXPECT_EQ(LCell.FHint, "Référence invalide");
}
}  // namespace

namespace
{
// The viewer's columns on a real list, opened from a list whose own table groups its rows.
class VisuTableXiColonnes : public FicheEssai
{
protected:
  // The three articles differ only by town, so grouping by Ville gives two groups and grouping by
  // any other field gives one.
  void SetUp() override
  {
    FicheEssai::SetUp();
    FSource = Creer<TXi<TypeArticleVisu>>();
    FGardeSource = IPtr<IAvecConteneur>(FSource);
    for (const char* LVille : {"Lyon", "Lyon", "Paris"})
      (void)FSource->AjouterArticle(TypeArticleVisu{"x", 0, 0, 0, 0, LVille});
    FListe = Ajouter<TVnSkinListe>(FFiche, Rect(0, 0, 380, 280));
  }
  TXi<TypeArticleVisu>* FSource = nullptr;
  IPtr<IAvecConteneur> FGardeSource;
  TVnSkinListe* FListe = nullptr;
};

TEST_F(VisuTableXiColonnes, LesColonnesSuiventLesCellulesEtLesGroupesDeLaListeAppelante)
{
  // The opening list's table: its rows grouped by town, so that its group rows have numbers.
  TTableAffDebug* LAppelante = Creer<TTableAffDebug>(FSource, IPtr<IInterfaceurListe>());
  IPtr<IAvecConteneur> LGardeAppelante(LAppelante);
  LAppelante->SetHierarchique(true);
  LAppelante->BasculerGroupBy(FSource->InfosChamps()->GetInfoChamp("Ville"), 6);
  // The viewer opened on that list's own table.
  TTableAffDebug* LVue = Creer<TTableAffDebug>(LAppelante, LAppelante->Interfaceur());
  IPtr<IAvecConteneur> LGardeVue(LVue);

  auto* LNumero = Creer<TInfoColonneDebug>();
  LNumero->CreateColDbg(FListe, LVue, "Numero", nullptr);
  auto* LPere = Creer<TInfoColonneDebug>();
  LPere->CreateColDbg(FListe, LVue, "FChampTri", LAppelante->InfosChamps()->GetInfoChamp("FChampTri"));
  // With a real list the cell index is the column's position in the grid. It also ends the
  // column's name, which keeps names distinct when titles are the same.
  EXPECT_EQ(LNumero->IndexChamp(), 0);
  EXPECT_EQ(LPere->IndexChamp(), 1);
  EXPECT_EQ(LNumero->Nom, "Numero0");
  EXPECT_EQ(LPere->Nom, "FChampTri\r\nInteger1");
  EXPECT_EQ(FListe->Grille()->NombreColonnes(), 2);

  TListKltDrawState LEtat;
  int32_t LColorees = 0;
  TTableauCardinaux LNumeros = LVue->ListeNumeros();
  for (uint32_t n : LNumeros.Elements()) {
    TypeLigneTable L;
    ASSERT_TRUE(LVue->Lire(n, L));
    TypeInfosCell LCell;
    ASSERT_TRUE(LNumero->GetInfosCell(n, LEtat, LCell));
    TypeInfoCumul LInfo;
    // GetInfoCumul succeeds only for the group rows of the calling table. Their line in the viewer
    // takes the background that list would use for level 1 of 2; the others keep 0.
    if (LAppelante->GetInfoCumul(L.FNumeroDistant, LInfo)) {
      EXPECT_EQ(LCell.FCustomBkgColor, FListe->Grille()->CouleurFondCumul(LEtat, 1, 2));
      ++LColorees;
    } else
      EXPECT_EQ(LCell.FCustomBkgColor, 0);
  }
  EXPECT_EQ(LColorees, 2);  // Lyon and Paris
}

TEST_F(VisuTableXiColonnes, LaLigneDeGroupeMontreLeTexteDeSonTitre)
{
  TTableAffDebug* LVue = Creer<TTableAffDebug>(FSource, IPtr<IInterfaceurListe>());
  IPtr<IAvecConteneur> LGardeVue(LVue);
  // Every article has rank 0, so there is a single group and its title is the text of that number.
  LVue->BasculerGroupBy(FSource->InfosChamps()->GetInfoChamp("Rang"), 4);
  auto* LRang = Creer<TInfoColonneDebug>();
  LRang->CreateColDbg(FListe, LVue, "Rang", FSource->InfosChamps()->GetInfoChamp("Rang"));
  TTableauCardinaux LNumeros = LVue->ListeNumeros();
  int32_t LGroupes = 0;
  for (uint32_t n : LNumeros.Elements()) {
    TypeLigneTable L;
    ASSERT_TRUE(LVue->Lire(n, L));
    TypeInfoCumul LInfo;
    TypeInfosCell LCell;
    if (L.FEstUnPere) {
      ASSERT_TRUE(LRang->CompleterInfosCumul(n, LInfo, LCell));
      EXPECT_EQ(LInfo.Texte, "0");
      ++LGroupes;
    }
  }
  EXPECT_EQ(LGroupes, 1);
  TypeInfoCumul LInfo;
  TypeInfosCell LCell;
  // An article number that is not in the table gives false.
  EXPECT_FALSE(LRang->CompleterInfosCumul(9999, LInfo, LCell));
}
}  // namespace
