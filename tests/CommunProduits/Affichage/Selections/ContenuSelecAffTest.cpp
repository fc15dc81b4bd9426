/*
 * Runs a TContenuSelecAff over a small record type, installed in a real list, and checks what it
 * shows, selects and writes back. A test table supplies the texts and the ordering, and a test
 * content overrides the hooks so that each case can choose their answers and read back what they
 * were told. Most cases start from Installer, which adds three rows, attaches the content to the
 * list, then sorts and refreshes the table. They then call the content or its editor directly and
 * compare the displayed text with the stored record, which differ while an edit is open.
 */
#include "CommunProduits/Affichage/Selections/ContenuSelecAff.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Affichage/Selections/ListeSelecEssai.h"

// Id acts as the reference of a row, but nothing forces it to be unique: one case stores two rows
// with Id 40. ValeurTri is named to the table's constructor and keeps its 0 in these cases, so the
// visible order comes from ComparerSurColonne.
struct TypeLigneContenuAffEssai
{
  uint32_t Id = 0;
  uint32_t ValeurTri = 0;
  std::string Nom;
  int32_t Valeur = 0;
};
VN_RECORD(TypeLigneContenuAffEssai, VN_CHAMP(Id), VN_CHAMP(ValeurTri), VN_CHAMP(Nom), VN_CHAMP(Valeur));

namespace
{
using TLigne = TypeLigneContenuAffEssai;

// Rows keyed by Id, shown as "Nom" (column 0) and "Valeur" (column 1), in the order of their names
// then of their ids.
class TTableAffContenuEssai : public TTableAff<TLigne>
{
public:
  explicit TTableAffContenuEssai(TypeFiltre AFiltre = nullptr) : TTableAff<TLigne>("ValeurTri", "", "", "", "", {"Id"}, std::move(AFiltre))
  {}

  std::string GetTexte(uint32_t ANumero, const TLigne& A, int32_t ACol) override { return ACol == 0 ? A.Nom : std::to_string(A.Valeur); }
  // Falling through to Id makes the order total for rows with distinct ids: two rows named alike
  // still have a fixed order. A column other than 0 or 1 orders by Id alone. Names are compared
  // byte by byte, so "Brz" comes after "Bruno" because 'z' is greater than 'u'.
  int32_t ComparerSurColonne(const TLigne& A, const TLigne& B, int32_t ACol) override
  {
    if (ACol == 0 && A.Nom != B.Nom)
      return A.Nom < B.Nom ? -1 : 1;
    if (ACol == 1 && A.Valeur != B.Valeur)
      return A.Valeur < B.Valeur ? -1 : 1;
    return A.Id < B.Id ? -1 : (A.Id == B.Id ? 0 : 1);
  }
};

// The screen's content: each case sets how an edit answers; what the content is told is noted.
class TContenuAffEssai : public TContenuSelecAff<TLigne>
{
public:
  // With ASaisie left empty, an edit goes through EditerContenu; a custom entry function takes its
  // place for new rows. AFiltre goes on to the table, where it decides which rows get a check box.
  explicit TContenuAffEssai(TMethodeSaisieCustom<TLigne> ASaisie = {}, TTableAff<TLigne>::TypeFiltre AFiltre = nullptr)
      : TContenuSelecAff<TLigne>(new TTableAffContenuEssai(std::move(AFiltre)), ASaisie, false)
  {}

  // Returns the article number given by the table. It is neither the Id passed in nor the line on
  // screen, and the cases must keep the three apart.
  uint32_t Ajouter(std::string ANom, uint32_t AId, int32_t AValeur = 0)
  {
    TLigne L;
    L.Id = AId;
    L.Nom = std::move(ANom);
    L.Valeur = AValeur;
    return GetXi()->AjouterArticle(L);
  }
  // Reads the stored record, so an uncommitted edit does not appear here. A missing article fails
  // the expectation without stopping the test, and the default record is returned.
  TLigne Lire(uint32_t ANumero)
  {
    TLigne L;
    EXPECT_TRUE(GetXi()->LireArticle(ANumero, L));
    return L;
  }

  // The mode is noted before Edition is consulted, so an empty Modes proves that the content was
  // never asked. Without an Edition the answer is false, meaning nothing was changed. ARow is
  // passed by reference so that a case can end the edit on another line.
  bool EditerContenu(TListeSelec*, TypeModeEditionSelec AMode, int32_t ACol, int32_t& ARow, TLigne& AContenu) override
  {
    Modes.push_back(AMode);
    if (!Edition)
      return false;
    return Edition(ARow, AContenu);
  }
  // Throws before reaching the base, so a refused creation leaves the table's row count as it was.
  bool AjouterContenu(const TLigne& AContenu, uint32_t& ANumero) override
  {
    if (RefuserAjout)
      throw std::runtime_error("ajout refusé");
    return TContenuSelecAff<TLigne>::AjouterContenu(AContenu, ANumero);
  }
  using TContenuSelecAff<TLigne>::ModifierContenu;
  // This override would hide the base's other overloads of the same name, hence the
  // using-declaration just before it. The refusal comes before the base call, so nothing is
  // written.
  void ModifierContenu(const TLigne& AContenu, uint32_t ANumero) override
  {
    if (RefuserModification)
      throw std::runtime_error("modification refusée");
    TContenuSelecAff<TLigne>::ModifierContenu(AContenu, ANumero);
  }
  // The name marks a record prepared for creation, which lets the cases tell it from a stored row
  // and from an empty creation line.
  void PersonnaliserParametres(TLigne& AContenu) override { AContenu.Nom = "(nouveau)"; }
  // Keeps one entry per write, in order and with repeats, so a case can check both which article
  // was written and how many times.
  void ApresModificationContenu(uint32_t ANumero, const TLigne&) override { Modifies.push_back(ANumero); }
  // Only notes the name and never touches the canvas, which is why the cases can pass nullptr for
  // it.
  void DessinerCelluleContenu(TListeSelec*, uint32_t ANumero, const TLigne& AContenu, int32_t, int32_t, TypeOptionsAffichageCellule&,
                              TCanvas*, TRect&) override
  {
    Dessins.push_back(AContenu.Nom);
  }
  // Only the name is filled in, so Id stays 0 and the searched record sorts before a stored row of
  // the same name with a higher id.
  TLigne ContenuRecherche(TListeSelec*, const std::string& ATexte, int32_t) override
  {
    TLigne L;
    L.Nom = ATexte;
    return L;
  }
  // Valeur doubles as the initial check state: 1 is checked, 2 is mixed and other values are
  // unchecked. Rows added by Installer have 0, so they start unchecked.
  TypeEtatCoche GetEtatCocheInitialContenu(TListeSelec*, uint32_t, const TLigne& A) override
  {
    return A.Valeur == 1 ? cEtatCoche : (A.Valeur == 2 ? cEtatMixte : cEtatDecoche);
  }

  // The result says whether the record was changed and so must be written. With no Clic set it is
  // false and the row is left alone.
  bool SurClicCelluleContenu(TListeSelec*, uint32_t, TLigne& AContenu, int32_t ACol, int32_t, TShiftState, TPoint&) override
  {
    return Clic && Clic(AContenu);
  }
  bool SurClicBoutonCumulContenu(TListeSelec*, uint32_t, TLigne& AContenu, int32_t, TypeBoutonCumul, const TRect&) override
  {
    return Clic && Clic(AContenu);
  }
  // Only names starting with 'B' have a hint of their own, and it is forced. For the others the
  // empty string lets the caller choose a fallback.
  std::string GetHintContenu(TListeSelec*, uint32_t, const TLigne& A, int32_t, int32_t, bool& AForcer) override
  {
    AForcer = !A.Nom.empty() && A.Nom[0] == 'B';
    return AForcer ? "Indice de " + A.Nom : std::string();
  }
  // Counts the calls instead of resolving anything; the base version is not called.
  void ResoudreCoches() override { ++Resolutions; }
  std::string GetTitreColonne(TListeSelec*, int32_t AColonne, TypeLigneTitre) override { return AColonne == 0 ? "Nom" : "Valeur"; }
  void Vider() { GetXi()->Vider(); }

  // These accessors open the base's inner sets to the cases, which have no other way to look at
  // them. They return references, so they show the current state and not a snapshot.
  const TypeEnsemble<uint32_t>& Coches() const { return FCoches; }
  const TypeEnsemble<uint32_t>& CochesInitiales() const { return FCochesInitiales; }
  const TypeEnsemble<uint32_t>& CochesInitialesPleines() const { return FCochesInitialesPleines; }
  const TypeEnsemble<uint32_t>& RefComptees() const { return FRefComptees; }
  // The table raises this flag while an edit has moved on to another line, so that the order of
  // the rows is held until the editing ends.
  bool EditionEnCours() const { return FTableAff->FEditionEnCours; }

  // Returns true when the record was changed; it may also set ARow to the line where the edit
  // ends.
  std::function<bool(int32_t& ARow, TLigne& AContenu)> Edition;
  std::function<bool(TLigne& AContenu)> Clic;
  int Resolutions = 0;
  bool RefuserAjout = false;
  bool RefuserModification = false;
  std::vector<TypeModeEditionSelec> Modes;
  std::vector<uint32_t> Modifies;
  std::vector<std::string> Dessins;
};

class ContenuSelecAffTest : public ListeSelecEssai
{
protected:
  // Three rows shown "Bruno", "Chloé", "Alice" in creation order; sorted by name they show
  // Alice, Bruno, Chloé.
  TListeSelecEssai* Installer(TContenuAffEssai& AContenu, const TypeOptionsListeSelec& AOptions = {})
  {
    NBruno = AContenu.Ajouter("Bruno", 20);
    NChloe = AContenu.Ajouter("Chloé", 30);
    NAlice = AContenu.Ajouter("Alice", 10);
    TListeSelecEssai* L = Integree(&Conteneur);
    EXPECT_TRUE(L->SetContenu(&AContenu, AOptions));
    const int32_t LColonnes[] = {0};
    // The rows were added in another order, so the sort on column 0 is set and the table refreshed
    // before a case reads lines by position. Skipping this would break the expected line numbers.
    AContenu.GetTableAff()->DefinirColonnesTri(LColonnes, true);
    AContenu.GetTableAff()->Rafraichir();
    return L;
  }
  uint32_t NBruno = 0, NChloe = 0, NAlice = 0;
};

TEST_F(ContenuSelecAffTest, LesLignesSuiventLOrdreDeLaTableEtLaColonneCocheNAPasDeTexte)
{
  TContenuAffEssai C;
  TListeSelecEssai* L = Installer(C);
  ASSERT_EQ(C.GetNombreLignes(L), 3);
  EXPECT_EQ(C.GetTexteCellule(L, 0, 0), "Alice");
  EXPECT_EQ(C.GetTexteCellule(L, 0, 2), "Chloé");
  // Column -1 is the check box column. GetTexteCellule takes the column first and the line second.
  EXPECT_EQ(C.GetTexteCellule(L, -1, 0), "");
  uint32_t N = 0;
  EXPECT_TRUE(C.GetNumeroArticle(1, N));
  EXPECT_EQ(N, NBruno);
  int32_t LLigne = -1;
  EXPECT_TRUE(C.GetLigneDeNumeroArticle(NChloe, LLigne));
  EXPECT_EQ(LLigne, 2);
  EXPECT_FALSE(C.GetNumeroArticle(7, N));  // past the last row: the base defaults
  EXPECT_EQ(C.GetTexteCellule(L, 0, 7), "");
  EXPECT_TRUE(C.Valider(L, {}, {}));
}

TEST_F(ContenuSelecAffTest, LeChargementRelitLesEtatsInitiauxEtCompteLesReferences)
{
  TContenuAffEssai C;
  C.Ajouter("Coché", 40, 1);
  C.Ajouter("Mixte", 50, 2);
  // The same Id as "Coché" on purpose: the check sets count articles, while the reference set
  // counts distinct ids.
  C.Ajouter("Même clé", 40, 1);
  TListeSelecEssai* L = Installer(C, {cSelecAvecCheck});
  // All three extra rows have an initial state, including both rows with Id 40. Only the two with
  // Valeur 1 are full, since the mixed one is left out of the second set.
  EXPECT_EQ(C.CochesInitiales().Count(), 3);
  EXPECT_EQ(C.CochesInitialesPleines().Count(), 2);
  EXPECT_NE(C.GetTableAff()->ChampRef(), nullptr);
  EXPECT_EQ(C.GetTableAff()->GetReference(C.Lire(NBruno)), 20u);
  // Distinct references of the rows: 10, 20, 30, 40, 50.
  EXPECT_EQ(C.RefComptees().Count(), 5);
  EXPECT_TRUE(L->Actualiser(false));
  EXPECT_EQ(C.RefComptees().Count(), 5);
}

TEST_F(ContenuSelecAffTest, RechercheOrdonneeSurLaColonneDeTri)
{
  TContenuAffEssai C;
  TListeSelecEssai* L = Installer(C);
  EXPECT_EQ(C.GetRangInsertion(L, "Bruno"), -2);  // without the option the list searches the texts
  L->SetOptions({cSelecParseurSurColonneDeTri});
  struct Cas
  {
    std::string Texte;
    int32_t Ligne;
  } LCas[] = {{"A", 0}, {"Alice", 1}, {"B", 1}, {"Brz", 2}, {"Zoé", 2}};
  // "Alice" with id 0 sorts before Alice id 10: the first line at or after it is line 0.
  LCas[1].Ligne = 0;
  for (const Cas& K : LCas) {
    SCOPED_TRACE(K.Texte);
    EXPECT_EQ(C.GetRangInsertion(L, K.Texte), K.Ligne);
  }
}

TEST_F(ContenuSelecAffTest, UneEditionDeCelluleQuiPasseAUneAutreLigneGardeLOrdre)
{
  TContenuAffEssai C;
  TListeSelecEssai* L = Installer(C);
  // The order is kept only when the record was changed and the edit ends on another existing line,
  // as from 0 to 1. Going from 2 to 3 leaves the three rows, and going from 1 to 2 without a
  // change gives no reason to hold the order.
  struct Cas
  {
    const char* Nom;
    int32_t Depart, Arrivee;
    bool Editee, EditionGardee;
  } LCas[] = {
    {"sur place", 0, 0, true, false},
    {"vers une autre ligne", 0, 1, true, true},
    {"après la dernière ligne", 2, 3, true, false},
    {"rien changé", 1, 2, false, false},
  };
  for (const Cas& K : LCas) {
    SCOPED_TRACE(K.Nom);
    C.Edition = [&](int32_t& ARow, TLigne& A) {
      ARow = K.Arrivee;
      A.Valeur = 7;
      return K.Editee;
    };
    int32_t LLigne = K.Depart;
    EXPECT_EQ(C.EditerCellule(L, cEditSelecCellule, 1, LLigne), K.Editee);
    EXPECT_EQ(C.EditionEnCours(), K.EditionGardee);
    // With no Edition the next call changes nothing and stays on its line. That releases a held
    // order, so each case starts with the flag down.
    C.Edition = {};
    int32_t LFin = 0;
    C.EditerCellule(L, cEditSelecCellule, 1, LFin);  // an edit that ends where it is
    EXPECT_FALSE(C.EditionEnCours());
  }
}

TEST_F(ContenuSelecAffTest, UneEditionQuiLeveRelacheLOrdre)
{
  TContenuAffEssai C;
  TListeSelecEssai* L = Installer(C);
  // The exception must pass through to the caller and still leave the flag down; otherwise the
  // order would stay held after the failed edit.
  C.Edition = [](int32_t&, TLigne&) -> bool { throw std::runtime_error("saisie invalide"); };
  int32_t LLigne = 0;
  EXPECT_THROW(C.EditerCellule(L, cEditSelecCellule, 0, LLigne), std::runtime_error);
  EXPECT_FALSE(C.EditionEnCours());
}

TEST_F(ContenuSelecAffTest, LaLigneEditeeRejointLaSelectionDUneListeSansCoches)
{
  TContenuAffEssai C;
  TListeSelecEssai* L = Installer(C);
  C.Edition = [](int32_t&, TLigne& A) {
    A.Valeur = 9;
    return true;
  };
  int32_t LLigne = 1;
  ASSERT_TRUE(C.EditerCellule(L, cEditSelecCellule, 1, LLigne));
  EXPECT_TRUE(C.Coches().Contient(C.GetTableAff()->NumeroDeLigne(1)));
  EXPECT_EQ(C.Modifies, std::vector<uint32_t>{NBruno});
  EXPECT_TRUE(C.GetTableAff()->FArticlesTouches.Contient(NBruno));
}

TEST_F(ContenuSelecAffTest, UneLigneCreeeNEstPasSelectionneeQuandLaCreationSeRepete)
{
  for (bool LIterer : {false, true}) {
    SCOPED_TRACE(LIterer ? "creation repetee" : "creation simple");
    TContenuAffEssai C;
    TypeOptionsListeSelec LOptions{cSelecAvecLigneNouveau};
    if (LIterer)
      LOptions.Inclure(cSelecItererCreation);
    TListeSelecEssai* L = Installer(C, LOptions);
    C.SurCreationLigne(L, cValidationDebut);
    // The creation has a reserved number, as the record has no article yet. Once validated, the
    // number returns to 0, which means that no edit is open.
    EXPECT_EQ(C.GetEditeur()->NumeroArticleEnEdition(), cNumeroArticleCreation);
    C.SurCreationLigne(L, cValidationOk);
    EXPECT_EQ(C.GetEditeur()->NumeroArticleEnEdition(), 0u);
    // Stops the test if nothing was written, since the next line reads the first element.
    ASSERT_EQ(C.Modifies.size(), 1u);
    const uint32_t N = C.Modifies[0];
    EXPECT_EQ(C.Lire(N).Nom, "(nouveau)");
    EXPECT_TRUE(C.GetTableAff()->FArticlesTouches.Contient(N));
    // A single creation selects its new row, so the count is 1. When creations repeat, the row is
    // written and marked as touched but stays unselected, and the count is 0.
    EXPECT_EQ(C.Coches().Contient(N), !LIterer);
    EXPECT_EQ(C.Coches().Count(), LIterer ? 0 : 1);
    // C dies at the end of each pass while the list still uses it as its content. The list is
    // therefore taken off its form and freed first.
    FFiche->RemoveComponent(L);
    L->Free();
  }
}

TEST_F(ContenuSelecAffTest, UnClicQuiChangeLEnregistrementLEcritEtRecharge)
{
  TContenuAffEssai C;
  TListeSelecEssai* L = Installer(C);
  C.Clic = [](TLigne& A) {
    A.Valeur += 5;
    return true;
  };
  // Here the line comes before the column, the reverse of GetTexteCellule: this is Alice's line,
  // column 1. Each accepted click adds 5, so her value goes from 0 to 5, then to 10 with the
  // button.
  C.SurClicCellule(L, 0, 1, TPoint{}, {});
  EXPECT_EQ(C.Lire(NAlice).Valeur, 5);
  C.SurClicBoutonCumul(L, 0, bcPlus, TRect{});
  EXPECT_EQ(C.Lire(NAlice).Valeur, 10);
  EXPECT_EQ(C.Modifies, (std::vector<uint32_t>{NAlice, NAlice}));
  C.Clic = [](TLigne& A) {
    // The callback does modify the record it receives, but answers false. The stored value staying
    // at 10 shows that it worked on a copy.
    A.Valeur = 99;
    return false;  // nothing changed: nothing written
  };
  C.SurClicCellule(L, 0, 1, TPoint{}, {});
  C.SurClicCellule(L, 8, 1, TPoint{}, {});  // no article: the content is not asked
  EXPECT_EQ(C.Lire(NAlice).Valeur, 10);
  EXPECT_EQ(C.Modifies.size(), 2u);
}

TEST_F(ContenuSelecAffTest, LesIndicesEtLesCochesDessineesSuiventLEnregistrement)
{
  TContenuAffEssai C({}, [](const TLigne& A) { return A.Nom != "Chloé"; });
  TListeSelecEssai* L = Installer(C, {cSelecAvecCheck});
  bool LForcer = false;
  EXPECT_EQ(C.GetHintCellule(L, 0, 1, LForcer), "Indice de Bruno");
  EXPECT_TRUE(LForcer);
  EXPECT_EQ(C.GetHintCellule(L, 0, 0, LForcer), "Alice");  // no hint of its own: the cell's text
  EXPECT_EQ(C.GetHintBoutonCumul(L, 0, bcPlus), "");
  TypeOptionsAffichageCellule LOptions;
  EXPECT_TRUE(C.AutoriserDessinCoche(L, 0, TRect{}, LOptions, nullptr));
  EXPECT_FALSE(C.AutoriserDessinCoche(L, 2, TRect{}, LOptions, nullptr));  // refused by the filter
  EXPECT_TRUE(C.AutoriserDessinCoche(L, 9, TRect{}, LOptions, nullptr));  // no article
  EXPECT_FALSE(C.EstLigneCumul(L, 0));
  EXPECT_FALSE(C.EstLigneCumul(L, -1));
}

TEST_F(ContenuSelecAffTest, SansFiltreToutesLesCochesSontDessinees)
{
  TContenuAffEssai C;
  TListeSelecEssai* L = Installer(C, {cSelecAvecCheck});
  TypeOptionsAffichageCellule LOptions;
  for (int32_t i = 0; i < 3; ++i)
    EXPECT_TRUE(C.AutoriserDessinCoche(L, i, TRect{}, LOptions, nullptr));
}

TEST_F(ContenuSelecAffTest, UnRegroupementOuUneTableVideeFaitResoudreLesCoches)
{
  struct Cas
  {
    const char* Nom;
    std::function<void(TContenuAffEssai&, TListeSelec*)> Avant;
    int Resolutions;
  } LCas[] = {
    {"rien", [](TContenuAffEssai&, TListeSelec*) {}, 0},
    {"regroupement", [](TContenuAffEssai& C, TListeSelec* L) { C.AvantChangementRegroupement(L); }, 1},
    {"table videe", [](TContenuAffEssai& C, TListeSelec*) { C.Vider(); }, 1},
  };
  for (const Cas& K : LCas) {
    SCOPED_TRACE(K.Nom);
    TContenuAffEssai C;
    TListeSelecEssai* L = Installer(C);
    // Installing the content may already resolve checks, so only the calls made after this point
    // are counted.
    const int LAvant = C.Resolutions;
    K.Avant(C, L);
    // The first reload uses up the pending request and the second must find none, so the count
    // rises by one at most.
    EXPECT_TRUE(L->Actualiser(true));
    EXPECT_TRUE(L->Actualiser(true));  // once only: the flags are cleared
    EXPECT_EQ(C.Resolutions - LAvant, K.Resolutions);
    FFiche->RemoveComponent(L);
    L->Free();
  }
}

TEST_F(ContenuSelecAffTest, UnChangementDeTriReordonneLesLignes)
{
  TContenuAffEssai C;
  C.Ajouter("Zoé", 5, -3);
  TListeSelecEssai* L = Installer(C);
  // Zoé comes first with -3. The other three tie at 0, so their ids 10, 20 and 30 decide: Alice,
  // Bruno, Chloé.
  C.SurChangementTri(L, 1, -1);  // by value, then by id
  std::vector<std::string> LNoms;
  for (int32_t i = 0; i < C.GetNombreLignes(L); ++i)
    LNoms.push_back(C.GetTexteCellule(L, 0, i));
  EXPECT_EQ(LNoms, (std::vector<std::string>{"Zoé", "Alice", "Bruno", "Chloé"}));
}

TEST_F(ContenuSelecAffTest, UneEditionDeLignesDontLArticleADisparuLeve)
{
  TContenuAffEssai C;
  TListeSelecEssai* L = Installer(C);
  int32_t LLigne = 0;
  ASSERT_TRUE(C.ValiderEditionLigne(L, cValidationDebut, LLigne));
  const uint32_t LNumeros[] = {NAlice};
  ASSERT_TRUE(C.GetXi()->SupprimerArticles(LNumeros));
  EXPECT_THROW(C.ValiderEditionLigne(L, cValidationOk, LLigne), EExceptionArticleInexistant);
  EXPECT_EQ(C.GetEditeur()->NumeroArticleEnEdition(), 0u);
}

// ---- The editor

TEST_F(ContenuSelecAffTest, LaLigneDeCreationEstVideTantQuElleNEstPasRemplie)
{
  TContenuAffEssai C;
  TListeSelecEssai* L = Installer(C, {cSelecAvecLigneNouveau});
  TEditeurSelecXi<TLigne>* E = C.GetEditeur();
  TypeOptionsAffichageCellule LOptions;
  TRect LRect{0, 0, 50, 18};
  // A non-empty start value shows that the editor really clears the text.
  std::string LTexte = "x";
  // True means that the editor answers for this line itself. Line -1 is the creation line; with no
  // creation open, its text is empty and the content is not asked to draw it.
  EXPECT_TRUE(E->GetTexteStd(L, 0, -1, LTexte));
  EXPECT_EQ(LTexte, "");
  EXPECT_TRUE(E->DessinerCellule(L, 0, -1, LOptions, nullptr, LRect));
  EXPECT_TRUE(C.Dessins.empty());
  EXPECT_EQ(C.GetTexteCellule(L, 0, -1), "");
  EXPECT_TRUE(E->EstEditable(L, 0, -1));

  C.SurCreationLigne(L, cValidationDebut);
  EXPECT_EQ(C.GetTexteCellule(L, 0, -1), "(nouveau)");
  EXPECT_TRUE(E->DessinerCellule(L, 0, -1, LOptions, nullptr, LRect));
  EXPECT_EQ(C.Dessins, std::vector<std::string>{"(nouveau)"});
  // The stored lines keep their own text and drawing.
  EXPECT_FALSE(E->GetTexteStd(L, 0, 0, LTexte));
  EXPECT_FALSE(E->DessinerCellule(L, 0, 0, LOptions, nullptr, LRect));
  C.SurCreationLigne(L, cValidationAbort);
  EXPECT_EQ(E->NumeroArticleEnEdition(), 0u);
  EXPECT_EQ(C.GetTexteCellule(L, 0, -1), "");
  EXPECT_EQ(C.GetNombreLignes(L), 3);

  L->SetOptions({});
  EXPECT_FALSE(E->EstEditable(L, 0, -1));
  EXPECT_TRUE(E->EstEditable(L, 0, 2));
  EXPECT_FALSE(E->EstEditable(L, 0, 3));
  EXPECT_TRUE(C.EstCelluleVerrouillee(L, 0, 3));
}

TEST_F(ContenuSelecAffTest, LaLigneDeCreationRempliePuisValideeDevientUneLigne)
{
  TContenuAffEssai C;
  TListeSelecEssai* L = Installer(C, {cSelecAvecLigneNouveau});
  C.SurCreationLigne(L, cValidationDebut);
  C.Edition = [](int32_t&, TLigne& A) {
    EXPECT_EQ(A.Nom, "(nouveau)");  // the record being filled in, not a stored one
    A.Nom = "Nina";
    A.Id = 40;
    return true;
  };
  int32_t LLigne = -1;
  // The edit changes only the record held by the editor. The creation line shows "Nina" at once,
  // while the table keeps three rows until cValidationOk.
  EXPECT_TRUE(C.EditerCellule(L, cEditSelecNouveau, 0, LLigne));
  EXPECT_EQ(C.GetTexteCellule(L, 0, -1), "Nina");
  EXPECT_EQ(C.GetXi()->NombreArticles(), 3);  // nothing stored before the validation
  C.SurCreationLigne(L, cValidationOk);
  ASSERT_EQ(C.GetXi()->NombreArticles(), 4);
  EXPECT_EQ(C.GetTexteCellule(L, 0, -1), "");
  EXPECT_TRUE(L->Actualiser(true));
  EXPECT_EQ(C.GetTexteCellule(L, 0, 3), "Nina");
}

TEST_F(ContenuSelecAffTest, UneEditionDeLigneMontreLEnregistrementNonValide)
{
  TContenuAffEssai C;
  TListeSelecEssai* L = Installer(C);
  TEditeurSelecXi<TLigne>* E = C.GetEditeur();
  int32_t LLigne = 7;
  EXPECT_FALSE(C.ValiderEditionLigne(L, cValidationDebut, LLigne));  // no article on that line
  EXPECT_EQ(E->NumeroArticleEnEdition(), 0u);

  LLigne = 1;
  ASSERT_TRUE(C.ValiderEditionLigne(L, cValidationDebut, LLigne));
  EXPECT_EQ(E->NumeroArticleEnEdition(), NBruno);
  C.Edition = [](int32_t&, TLigne& A) {
    A.Nom = "Bernard";
    return true;
  };
  ASSERT_TRUE(C.EditerCellule(L, cEditSelecLigne, 0, LLigne));
  EXPECT_EQ(C.GetTexteCellule(L, 0, 1), "Bernard");  // uncommitted, shown
  EXPECT_EQ(C.Lire(NBruno).Nom, "Bruno");  // not written yet
  EXPECT_EQ(E->NumeroArticleEnEdition(), NBruno);  // an edit inside the line edit keeps it open

  ASSERT_TRUE(C.ValiderEditionLigne(L, cValidationOk, LLigne));
  EXPECT_EQ(E->NumeroArticleEnEdition(), 0u);
  EXPECT_EQ(C.Lire(NBruno).Nom, "Bernard");
  EXPECT_TRUE(C.GetTableAff()->FArticlesTouches.Contient(NBruno));

  // Abort: nothing is written.
  ASSERT_TRUE(C.ValiderEditionLigne(L, cValidationDebut, LLigne));
  // An abort answers false although it succeeds: the result says whether something was written.
  EXPECT_FALSE(C.ValiderEditionLigne(L, cValidationAbort, LLigne));
  EXPECT_EQ(E->NumeroArticleEnEdition(), 0u);
  // A validation without an open edit writes nothing.
  EXPECT_FALSE(C.ValiderEditionLigne(L, cValidationOk, LLigne));
}

TEST_F(ContenuSelecAffTest, UneValidationQuiLeveRemetLEtatAZero)
{
  TContenuAffEssai C;
  TListeSelecEssai* L = Installer(C, {cSelecAvecLigneNouveau});
  TEditeurSelecXi<TLigne>* E = C.GetEditeur();

  C.SurCreationLigne(L, cValidationDebut);
  C.RefuserAjout = true;
  // The error reaches the caller, yet the creation is closed and no row is left behind. The line
  // edit that follows could not start cleanly if the state were kept.
  EXPECT_THROW(C.SurCreationLigne(L, cValidationOk), std::runtime_error);
  EXPECT_EQ(E->NumeroArticleEnEdition(), 0u);
  EXPECT_EQ(C.GetXi()->NombreArticles(), 3);

  int32_t LLigne = 0;
  ASSERT_TRUE(C.ValiderEditionLigne(L, cValidationDebut, LLigne));
  C.RefuserModification = true;
  EXPECT_THROW(C.ValiderEditionLigne(L, cValidationOk, LLigne), std::runtime_error);
  EXPECT_EQ(E->NumeroArticleEnEdition(), 0u);
}

TEST_F(ContenuSelecAffTest, UneSaisieCustomDeTroisEnregistrementsAjouteTroisLignes)
{
  // Declared before the content because the lambda holds a reference to it.
  int LAppels = 0;
  TContenuAffEssai C([&](TListeSelec*, const TRect&) {
    ++LAppels;
    std::vector<TLigne> LNouvelles(3);
    for (uint32_t i = 0; i < 3; ++i) {
      LNouvelles[i].Id = 100 + i;
      LNouvelles[i].Nom = "Saisie " + std::to_string(i);
    }
    return LNouvelles;
  });
  TListeSelecEssai* L = Installer(C, {cSelecAvecLigneNouveau});
  TLigne LContenu;
  int32_t LLigne = -1;
  // OnEdit returns the article to select, and 0 when there is none. Three rows were added at once,
  // so no single one can be chosen, yet all are stored and the list goes from 3 to 6 lines.
  EXPECT_EQ(C.GetEditeur()->OnEdit(L, cEditSelecNouveau, 0, LLigne, LContenu), 0u);  // no single row to select
  EXPECT_EQ(LAppels, 1);
  EXPECT_EQ(C.GetXi()->NombreArticles(), 6);
  EXPECT_EQ(C.GetNombreLignes(L), 6);
  EXPECT_TRUE(C.Modes.empty());  // the content's own edit is not asked
  EXPECT_FALSE(C.EditerCellule(L, cEditSelecNouveau, 0, LLigne));
}

TEST_F(ContenuSelecAffTest, UneEditionDeCelluleNeToucheNiLaCreationNiLaLigneEnEdition)
{
  TContenuAffEssai C;
  TListeSelecEssai* L = Installer(C);
  TEditeurSelecXi<TLigne>* E = C.GetEditeur();
  TLigne LContenu;
  int32_t LLigne = 9;
  C.Edition = [](int32_t&, TLigne& A) {
    A.Valeur = 3;
    return true;
  };
  EXPECT_EQ(E->OnEdit(L, cEditSelecCellule, 1, LLigne, LContenu), 0u);  // no article there
  LLigne = 2;
  // Returns Chloé's article and leaves the changed record in LContenu. Unlike a line edit, a cell
  // edit opens no lasting state, so the number being edited stays 0.
  EXPECT_EQ(E->OnEdit(L, cEditSelecCellule, 1, LLigne, LContenu), NChloe);
  EXPECT_EQ(LContenu.Valeur, 3);
  EXPECT_EQ(E->NumeroArticleEnEdition(), 0u);
}
// A list over the typed content: under the titles, the creation line shows the record being
// filled in (not stored yet), the other lines what is stored, in name order.
HWND FicheListeAvecEditionsEnCours()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 300, 200);
  f->SetCaption("Lignes");
  // The child process ends without freeing them.
  static TCacheImagesEssai LCache;
  static TConteneurListeSelecEssai LConteneur;
  static TContenuAffEssai LContenu;
  LContenu.Ajouter("Bruno", 20, 12);
  LContenu.Ajouter("Chloé", 30, 7);
  LContenu.Ajouter("Alice", 10, 3);
  auto* L = TListeSelec::CreateIntegree(f, &LConteneur);
  L->SetParent(f);
  L->SetAlign(alClient);
  L->SetNombreLignesFixes(1);
  L->DefinirColonnes({0, 1}, {2, 1});
  (void)L->SetContenu(&LContenu, {cSelecAvecLigneNouveau, cSelecSansBoutonRecherche});
  LContenu.Edition = [](int32_t&, TLigne& A) {
    A.Nom = "Nina";
    A.Valeur = 99;
    return true;
  };
  // The start prepares the record and the edit then fills it with "Nina" and 99. It is
  // deliberately never validated, so the picture shows a creation in progress over three stored
  // rows.
  LContenu.SurCreationLigne(L, cValidationDebut);
  int32_t LLigne = -1;
  (void)LContenu.EditerCellule(L, cEditSelecNouveau, 0, LLigne);
  f->Show();
  return f->Handle();
}
}  // namespace

// GoogleTest runs suites whose name ends in DeathTest before the others, which suits a capture
// made in a child process.
TEST(ContenuSelecAffCapturesDeathTest, LaLigneDeCreationMontreLEnregistrementEnCours)
{
  VN_COMPARER_CAPTURE(
    "Selections/ContenuSelecAffCreation", []() -> HWND { return FicheListeAvecEditionsEnCours(); }, (TToleranceCapture{24, 0.01}));
}
