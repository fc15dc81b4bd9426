// The arrangement of the columns read back from a screen's store and written to it, by request
// and by itself when the grid or its table goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/I_PersistanceColonnes.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
// A store holding what it is given, per name, and noting every write it hears.
class TMagasinColonnes : public TObjetInterfacable, public IPersistanceColonnes, public ISourcePersistanceColonnes
{
  VN_CLASSE(TMagasinColonnes, TObjetInterfacable, IPersistanceColonnes, ISourcePersistanceColonnes)
public:
  // A save shows up in Ecritures as one "Debut" entry carrying its flags in decimal, so 0xE7 is
  // noted as "Debut 231". The DPI is not kept.
  void DebutEcriture(int32_t APPI, uint8_t AFlags) override { Ecritures.push_back("Debut " + std::to_string(AFlags)); }
  bool ColonneConnue(const std::string& ANom) override { return Connues.count(ANom) > 0; }
  // The call is counted before the lookup, so a test can tell a width that was never asked for
  // from one that was asked for and not found.
  bool LireLargeur(const std::string& ANom, int32_t& ALargeur, int32_t APPI) override
  {
    ++LecturesLargeur;
    return Lire(Largeurs, ANom, ALargeur);
  }
  bool LireLargeurMM(const std::string& ANom, int32_t& ALargeurMM) override { return Lire(LargeursMM, ANom, ALargeurMM); }
  bool LireAutorisee(const std::string& ANom, bool& AAutorisee) override { return Lire(Autorisees, ANom, AAutorisee); }
  bool LireEditable(const std::string& ANom, bool& AEditable) override { return Lire(Editables, ANom, AEditable); }
  bool LireRang(const std::string& ANom, int32_t& ARang) override { return Lire(Rangs, ANom, ARang); }
  bool LireVisible(const std::string& ANom, bool& AVisible) override { return Lire(Visibles, ANom, AVisible); }
  // One stored byte feeds both outputs: -1 gives AAvecSens true with ASens -1, and 0 gives
  // AAvecSens false. An unknown name leaves the three outputs untouched.
  bool LireTri(const std::string& ANom, int32_t& ANumeroTri, bool& AAvecSens, int8_t& ASens) override
  {
    auto it = Tris.find(ANom);
    if (it == Tris.end())
      return false;
    ANumeroTri = it->second.first;
    AAvecSens = it->second.second != 0;
    ASens = it->second.second;
    return true;
  }
  bool LireNombreColonnesFigees(int32_t& ANombre) override { return false; }
  // A negative count means that no levels are stored, which is the initial state. A count of 0
  // would be answered as a stored value.
  bool LireNiveaux(int32_t& ANombreNiveaux, int32_t& ANiveauCourant) override
  {
    if (Niveaux.first < 0)
      return false;
    ANombreNiveaux = Niveaux.first;
    ANiveauCourant = Niveaux.second;
    return true;
  }
  void EcrireRang(const std::string& ANom, int32_t ARang) override { Ecritures.push_back("Rang " + ANom + " " + std::to_string(ARang)); }
  // The value is dropped and the name alone is noted, so the tests on widths count the writes and
  // do not compare sizes.
  void EcrireLargeur(const std::string& ANom, int32_t ALargeur) override { Ecritures.push_back("Largeur " + ANom); }
  void EcrireLargeurMM(const std::string& ANom, int32_t ALargeurMM) override { Ecritures.push_back("LargeurMM " + ANom); }
  // Writes of visibility, frozen columns and levels leave no trace in Ecritures, so no assertion
  // on it can speak about them.
  void EcrireVisible(const std::string& ANom, bool AVisible) override {}
  void EcrireAutorisee(const std::string& ANom, bool AAutorisee) override { Ecritures.push_back("Autorisee " + ANom); }
  void EcrireEditable(const std::string& ANom, bool AEditable) override { Ecritures.push_back("Editable " + ANom); }
  void EcrireNombreColonnesFigees(int32_t ANombre) override {}
  void EcrireNiveaux(int32_t ANombreNiveaux, int32_t ANiveauCourant) override {}
  // A sort announced with ATrouve false is not noted. The direction is appended only when there is
  // one: "Tri C4 2 1" with it, "Tri C4 2" without. std::to_string promotes the int8_t to int, so
  // -1 is written as digits and not as a character.
  void EcrireTri(const std::string& ANom, bool ATrouve, int32_t ANumeroTri, bool AAvecSens, int8_t ASens) override
  {
    if (ATrouve)
      Ecritures.push_back("Tri " + ANom + " " + std::to_string(ANumeroTri) + (AAvecSens ? " " + std::to_string(ASens) : ""));
  }
  std::vector<std::string> NomsColonnesStockees() override { return Stockees; }

  // Every write of that kind, in order.
  std::vector<std::string> Ecrits(const std::string& APrefixe) const
  {
    // rfind from position 0 can match only at the start of the entry, which makes it a prefix
    // test.
    std::vector<std::string> LRes;
    for (const std::string& e : Ecritures)
      if (e.rfind(APrefixe, 0) == 0)
        LRes.push_back(e);
    return LRes;
  }

  // The tests fill these maps directly. A name missing from a map means that this property is not
  // stored for the column, which differs from storing 0 or false.
  std::map<std::string, int32_t> Largeurs, LargeursMM, Rangs;
  // ColonneConnue looks for the key alone, so the bool stored in Connues has no effect.
  std::map<std::string, bool> Autorisees, Editables, Visibles, Connues;
  std::map<std::string, std::pair<int32_t, int8_t>> Tris;  // number, direction (0: none)
  std::pair<int32_t, int32_t> Niveaux{-1, 0};
  std::vector<std::string> Stockees;
  std::vector<std::string> Ecritures;
  int LecturesLargeur = 0;

private:
  // AValeur is written only when the name is found, so the caller's earlier value survives a miss.
  template <class V>
  static bool Lire(const std::map<std::string, V>& AValeurs, const std::string& ANom, V& AValeur)
  {
    auto it = AValeurs.find(ANom);
    if (it == AValeurs.end())
      return false;
    AValeur = it->second;
    return true;
  }
};

// Starts each test with four columns, C1 to C4, 50 wide and shown in that order, and with an empty
// store.
class ColonnesSauvees : public SkinListePanneauEssai
{
protected:
  void SetUp() override
  {
    SkinListePanneauEssai::SetUp();
    Colonnes(4, 50, 6);
    M = Creer<TMagasinColonnes>();
    Garde = IPtr<IPersistanceColonnes>(M);
  }
  // Joins the names of the shown columns by display position, which counts from 1. Hidden columns
  // are absent from the result.
  std::string Affichees() const
  {
    std::string LRes;
    for (int32_t p = 1; p <= Grille()->ColCount(); ++p)
      LRes += (LRes.empty() ? "" : ",") + Grille()->NomColonneAffichee(p);
    return LRes;
  }

  TMagasinColonnes* M = nullptr;  // weak: Garde holds it
  IPtr<IPersistanceColonnes> Garde;
};

// The ranks would reverse the order and C2 would be hidden if they were read, but no name is in
// Connues, so the load returns false and leaves both alone. The levels are reset all the same,
// from 2 to 0.
TEST_F(ColonnesSauvees, UnMagasinQuiNeConnaitRienLaisseLOrdreEtRemetLesNiveauxAZero)
{
  L->SetNombreNiveaux(2);
  M->Rangs = {{"C1", 4}, {"C2", 3}, {"C3", 2}, {"C4", 1}};
  M->Visibles = {{"C2", false}};
  EXPECT_FALSE(L->ChargerColonnes(*M, 0xFF));
  EXPECT_EQ(Affichees(), "C1,C2,C3,C4");
  EXPECT_EQ(L->GetNombreNiveaux(), 0);
  EXPECT_EQ(L->GetNiveauCourant(), 0);
}

// One known column is enough for the whole store to be used, including the ranks of the three
// others. Sorted by rank, then number: C2 (1), C4 (1), C3 (2), C1 (3), and C3 drops out because it
// is hidden.
TEST_F(ColonnesSauvees, LOrdreEtLaVisibiliteLusTrientParRangPuisParNumero)
{
  M->Connues = {{"C1", true}};
  // C4 and C2 share a rank: the creation number decides.
  M->Rangs = {{"C1", 3}, {"C2", 1}, {"C3", 2}, {"C4", 1}};
  M->Visibles = {{"C3", false}};
  M->Niveaux = {2, 2};
  EXPECT_TRUE(L->ChargerColonnes(*M, ccOrdre | ccVisibilite | ccNiveaux));
  EXPECT_EQ(Affichees(), "C2,C4,C1");
  EXPECT_EQ(L->GetNombreNiveaux(), 2);
  EXPECT_EQ(L->GetNiveauCourant(), 2);
  // Without the order flag the ranks stay unread.
  M->Rangs = {{"C1", 1}, {"C2", 2}, {"C3", 3}, {"C4", 4}};
  EXPECT_TRUE(L->ChargerColonnes(*M, ccVisibilite));
  // Reading the new ranks would have given C1,C2,C4 here, since C3 is still hidden.
  EXPECT_EQ(Affichees(), "C2,C4,C1");
}

// The same store is loaded and saved twice, without goColSizing and then with it, so the option
// alone explains the difference.
TEST_F(ColonnesSauvees, LesLargeursNeSeLisentNiNEcriventQuAvecLeDimensionnement)
{
  M->Connues = {{"C2", true}};
  M->Largeurs = {{"C2", 77}};
  L->SetOptions(OptionsListeParDefaut);
  (void)L->ChargerColonnes(*M, ccLargeurs);
  L->SauverColonnes(*M, ccLargeurs);
  EXPECT_EQ(M->LecturesLargeur, 0);
  EXPECT_TRUE(M->Ecrits("Largeur").empty());
  EXPECT_FALSE(L->GetInfoColonneParNom("C2")->GetLargeurLuePersistance());

  L->SetOptions(OptionsListeParDefaut + TListOptions{goColSizing});
  (void)L->ChargerColonnes(*M, ccLargeurs);
  EXPECT_EQ(L->GetInfoColonneParNom("C2")->Largeur, 77);
  EXPECT_TRUE(L->GetInfoColonneParNom("C2")->GetLargeurLuePersistance());
  // C1 has no stored width and keeps the one it was created with.
  EXPECT_EQ(L->GetInfoColonneParNom("C1")->Largeur, 50);
  L->SauverColonnes(*M, ccLargeurs);
  // The space after the word matters: "Largeur" alone would also match the LargeurMM entries and
  // count 8 instead of 4.
  EXPECT_EQ(M->Ecrits("Largeur ").size(), 4u);
  EXPECT_EQ(M->Ecrits("LargeurMM").size(), 4u);
}

// The store knows one sort, on C3, which is hidden, while the second cursor already stands on C4.
// Loading must show C3, put it on cursor 1 and leave cursor 2 alone.
TEST_F(ColonnesSauvees, UnTriStockeMontreSaColonneEtLeSecondCurseurGardeLaSienne)
{
  Lier();
  L->SetNombreTris(2);
  L->SetNomColonneTri(2, "C4");
  L->SetColonneVisible("C3", false);
  M->Connues = {{"C3", true}};
  M->Tris = {{"C3", {1, -1}}};
  EXPECT_TRUE(L->ChargerColonnes(*M, ccTris));
  EXPECT_TRUE(L->EstColonneVisible("C3"));
  EXPECT_EQ(L->GetNomColonneTri(1), "C3");
  EXPECT_EQ(L->GetCurseurTri(1)->GetSensTri(), -1);
  EXPECT_EQ(L->GetNomColonneTri(2), "C4");
  EXPECT_FALSE(L->RestaurationTrisEnCours());
  // The table's SensTri counts from 0 where the cursors count from 1, so index 0 is cursor 1. The
  // table receives the columns as numbers, 3 for C3 and 4 for C4.
  EXPECT_EQ(Interfaceur->SensTri[0], -1);
  EXPECT_EQ(Interfaceur->ColonnesTri, (TypeColonnesTri{3, 4}));

  // Written back: the cursors by name, their directions from the table.
  L->SauverColonnes(*M, ccTris);
  EXPECT_EQ(M->Ecrits("Tri"), (std::vector<std::string>{"Tri C3 1 -1", "Tri C4 2 1"}));
}

// The stored sort takes cursor 1 and says nothing of cursor 2, which has no column yet. It falls
// back on the second shown column, C2.
TEST_F(ColonnesSauvees, UnSecondCurseurSansColonnePrendLaDeuxiemeAffichee)
{
  L->SetNombreTris(2);
  M->Connues = {{"C4", true}};
  // A direction of 0 makes LireTri answer that the sort has no stored direction.
  M->Tris = {{"C4", {1, 0}}};
  EXPECT_TRUE(L->ChargerColonnes(*M, ccTris));
  EXPECT_EQ(L->GetNombreTris(), 2);
  EXPECT_EQ(L->GetNomColonneTri(1), "C4");
  EXPECT_EQ(L->GetNomColonneTri(2), "C2");
}

// A stored name that is no longer among the current ones goes after the name that precedes it in
// the store, or to the front when nothing precedes it. The current names keep their own order, and
// a name stored twice is inserted once.
TEST(FusionOrdreColonnes, UneColonneDisparueGardeSaPlaceParmiSesVoisines)
{
  struct Cas
  {
    std::vector<std::string> Courants, Stockes, Attendus;
  };
  const std::vector<Cas> LCas = {
    {{"A", "B", "C"}, {}, {"A", "B", "C"}},
    {{"A", "C"}, {"A", "B", "C"}, {"A", "B", "C"}},
    {{"B", "C"}, {"X", "B", "C"}, {"X", "B", "C"}},
    {{"A", "B"}, {"A", "B", "Z"}, {"A", "B", "Z"}},
    // The user moved C first: the vanished B still follows A.
    {{"C", "A"}, {"A", "B", "C"}, {"C", "A", "B"}},
    {{"A", "D"}, {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
    {{"A"}, {"B", "B"}, {"B", "A"}},
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(TVarneListe::FusionnerOrdreColonnes(c.Courants, c.Stockes), c.Attendus);
}

// X is stored but has no column. It keeps its place between C1 and C2, and C3 and C4, unknown to
// the store, follow, which gives the ranks 1 to 5.
TEST_F(ColonnesSauvees, LaTableEtLaGrilleQuiPartentSauventChacuneUneFois)
{
  Lier();
  M->Stockees = {"C1", "X", "C2"};
  // The cast chooses which of the store's two interfaces it is handed over through.
  L->Grille()->SetSourcePersistance(IPtr<IInterface>(static_cast<IPersistanceColonnes*>(M)));
  Interfaceur->JouerDestruction();
  EXPECT_EQ(M->Ecrits("Debut"), std::vector<std::string>{"Debut 231"});
  EXPECT_EQ(M->Ecrits("Rang"), (std::vector<std::string>{"Rang C1 1", "Rang X 2", "Rang C2 3", "Rang C3 4", "Rang C4 5"}));
  // Neither the permissions nor the editability are the list's to save.
  EXPECT_TRUE(M->Ecrits("Autorisee").empty());
  EXPECT_TRUE(M->Ecrits("Editable").empty());

  // Emptied so that the next count covers the save made by the list alone, after the table's own
  // save.
  M->Ecritures.clear();
  // L becomes null before Free runs, so nothing can reach the freed list through the fixture. The
  // store outlives it because Garde holds a reference.
  std::exchange(L, nullptr)->Free();
  EXPECT_EQ(M->Ecrits("Debut"), std::vector<std::string>{"Debut 231"});
}
TEST_F(ColonnesSauvees, LesDescriptifsDuChoixPortentLeCheminDesGroupesEtLesNomsDesignes)
{
  L->SetFixedRows(2);
  // The trailing space is there to be trimmed: the label built below ends in "Nom".
  L->GetInfoColonneParNom("C2")->TitreLong = "Nom ";
  L->GetInfoColonneParNom("C3")->TitreLong = "Prenom";
  L->GetInfoColonneParNom("C3")->TitreCourt = "P.";
  L->GetInfoColonneParNom("C3")->ToujoursVisible = true;
  (void)Grille()->DeclarerGroupeColonnes("C2", 1, 0, "Eleve");
  (void)Grille()->DeclarerGroupeColonnes("C2", 2, 1, "Identite");
  (void)Grille()->DeclarerGroupeColonnes("C3", 3, 0, "");
  (void)Grille()->DeclarerGroupeColonnes("C3", 4, 1, "Etat civil");
  L->SetColonneVisible("C4", false);
  // Both outputs start at the opposite of what is expected, so the final values must come from the
  // call.
  bool LAvecCourt = false;
  int32_t LVisibles = 0;
  const std::vector<TypeDescriptifColonne> d = L->ConstruireDescriptifsColonnes({{"C2"}, {"C4"}, {}, {"C3"}}, LAvecCourt, LVisibles);
  ASSERT_EQ(d.size(), 4u);
  // Visible first among the chooser's order; C4 hidden comes last.
  EXPECT_EQ(d[1].Nom, "C2");
  EXPECT_EQ(d[1].LibelleLong, "Eleve > Identite > Nom");
  // The group of C3 with an empty title adds no step to the path, so no separator stands before
  // "Etat civil".
  EXPECT_EQ(d[2].LibelleLong, "Etat civil > Prenom");
  EXPECT_EQ(d[3].Nom, "C4");
  EXPECT_TRUE(d[0].Fixe);  // the grid's fixed column
  EXPECT_TRUE(d[1].Fixe && d[1].ToujoursVisible);  // named fixed by the caller
  EXPECT_TRUE(!d[2].Fixe && d[2].ToujoursVisible && d[2].Cumulable);
  EXPECT_TRUE(d[3].Cachee && !d[3].Visible);
  // Rang counts from 0, so the last of the four descriptors has 3.
  EXPECT_EQ(d[3].Rang, 3);
  // The short title "P." of C3 is what turns this on.
  EXPECT_TRUE(LAvecCourt);
  EXPECT_EQ(LVisibles, 3);
}
}  // namespace
