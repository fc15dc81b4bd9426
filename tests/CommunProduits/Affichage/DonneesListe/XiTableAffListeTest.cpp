#include "CommunProduits/Affichage/DonneesListe/XiTableAffListe.h"

#include <gtest/gtest.h>

// Pere holds the article number of the parent row, 0 meaning none. Visible starts false, so once
// that field is bound a new row stays hidden until the flag is computed or set.
struct TypeLigneEssai
{
  uint32_t Pere = 0;
  bool Cumul = false;
  bool Deployable = false;
  bool Deploye = false;
  uint32_t ValeurTri = 0;
  bool Visible = false;
  uint32_t Ident = 0;
  int32_t Cle = 0;
  std::string Nom;
};
VN_RECORD(TypeLigneEssai, VN_CHAMP(Pere), VN_CHAMP(Cumul), VN_CHAMP(Deployable), VN_CHAMP(Deploye), VN_CHAMP(ValeurTri), VN_CHAMP(Visible),
          VN_CHAMP(Ident), VN_CHAMP(Cle), VN_CHAMP(Nom));

namespace
{
// A screen's table: column 0 sorts by key, column -2 (the natural order) by name; rows whose
// name starts with "-" are filtered out.
class TTableEssai : public TXiTableAffListe<TypeLigneEssai>
{
  VN_CLASSE(TTableEssai, TXiTableAffListe<TypeLigneEssai>)
public:
  // The return value tells whether the column can be compared at all; the order itself goes into
  // AResultat. On false AResultat is left as it was and the table turns to its next sort level, as
  // with column 5 in the {5, 0} case.
  bool ComparerSurColonneT(const TypeLigneEssai& A, const TypeLigneEssai& B, int32_t AColonne, int32_t& AResultat) override
  {
    // Comparing twice instead of subtracting keeps the sign right for keys far apart, where A.Cle
    // - B.Cle could overflow int32_t.
    if (AColonne == 0)
      AResultat = A.Cle < B.Cle ? -1 : (A.Cle > B.Cle ? 1 : 0);
    else if (AColonne == -2)
      AResultat = A.Nom.compare(B.Nom) < 0 ? -1 : (A.Nom == B.Nom ? 0 : 1);
    else
      return false;
    return true;
  }
  void SurDeploiementT(uint32_t ANumero, const TypeLigneEssai& AContenu, bool ADeploye) override
  {
    Deploiements.push_back(AContenu.Nom + (ADeploye ? "+" : "-"));
  }
  void SurAvantSuppression(std::span<const uint32_t> ANumeros, int32_t AHigh) override
  {
    // AHigh is the index of the last number, so two rows arrive as 1 and are logged as 2. The
    // vector belongs to the test and must outlive the table or be unset first, because destroying
    // the table also calls this.
    if (AvantSuppressions)
      AvantSuppressions->push_back(static_cast<uint32_t>(AHigh + 1));
  }
  // True keeps the row. Testing for an empty name first means Nom[0] is read from a non-empty one;
  // a nameless row is kept.
  bool LigneFiltreeT(const TypeLigneEssai& AContenu) override { return AContenu.Nom.empty() || AContenu.Nom[0] != '-'; }
  TypeInfoCumul GetInfoCumulT(uint32_t ANumero, const TypeLigneEssai& AContenu) override
  {
    TypeInfoCumul LInfo;
    // Cle doubles as the group level, out of 2: at 1 there is a level below and the row can
    // expand, at 2 there is none.
    LInfo.CreateLevel(AContenu.Deploye, AContenu.Cle, 2, dcLigne);
    return LInfo;
  }

  uint32_t Ligne(std::string ANom, uint32_t APere = 0, int32_t ACle = 0, bool ADeploye = false, uint32_t AIdent = 0)
  {
    TypeLigneEssai L;
    L.Nom = std::move(ANom);
    L.Pere = APere;
    L.Cle = ACle;
    L.Deploye = ADeploye;
    // Rows added here can expand, so a test that needs one that cannot has to change it through
    // Modifier. The number returned is what a child takes as APere.
    L.Deployable = true;
    L.Ident = AIdent;
    return Ajouter(L);
  }
  // The names in display order.
  std::string Affichage()
  {
    std::string LRes;
    for (int32_t i = 1; i <= GetNombreLignes(); ++i) {
      TypeLigneEssai L;
      (void)Lire(GetNumeroArticleAuRang(i), L);
      LRes += (LRes.empty() ? "" : " ") + L.Nom;
    }
    return LRes;
  }
  void Deployer(uint32_t ANumero, bool ADeploye)
  {
    // Changes the flag by an ordinary read and write of the row. Unlike DeployerLigne, this
    // neither calls SurDeploiementT nor recomputes which rows show.
    TypeLigneEssai L;
    (void)Lire(ANumero, L);
    L.Deploye = ADeploye;
    (void)Modifier(ANumero, L);
  }

  std::vector<std::string> Deploiements;
  std::vector<uint32_t>* AvantSuppressions = nullptr;  // how many rows each time
};

struct TTable
{
  // Members are initialised in declaration order, so Table must stay above Garde, which is built
  // from it. Garde holds the reference that keeps the table alive; Table is a plain pointer for
  // convenience.
  TTableEssai* Table = Creer<TTableEssai>();
  IPtr<IAvecConteneur> Garde{Table};
  TTableEssai* operator->() const { return Table; }
};

// The list side: the notifications heard and the selection given back.
class TListeEssai : public TObjetInterfacable, public ISelectionManagerListe
{
  VN_CLASSE(TListeEssai, TObjetInterfacable, ISelectionManagerListe)
public:
  void AjouterSelectionLignes(const TTableauCardinaux& ALignes) override
  {
    Selection.assign(ALignes.begin(), ALignes.end());
    ++Restaurations;
  }
  TTableauCardinaux SelectionLignesEnTableau() override { return TTableauCardinaux(Selection); }
  void Modification(std::span<const uint32_t> ANumeros, int32_t AHigh, uint8_t AGenre)
  {
    // to_string prints AGenre as a number, not as a character. An AHigh of -1 skips the loop, so a
    // cleared table is logged as "3:".
    std::string L = std::to_string(AGenre) + ":";
    for (int32_t i = 0; i <= AHigh; ++i)
      L += " " + std::to_string(ANumeros[static_cast<size_t>(i)]);
    Notes.push_back(L);
  }
  void Destruction(TObject* ATable)
  {
    // Nothing of the table is freed yet.
    auto* LTable = dynamic_cast<TTableEssai*>(ATable);
    // The cast would give null once the destructor of TTableEssai had run, since the object would
    // by then count as its base class. The check thus proves that the notification comes early
    // enough.
    ASSERT_NE(LTable, nullptr) << "the screen's part of the table still stands";
    ArticlesALaDestruction = LTable->NombreArticles();
    NombreLignesALaDestruction = LTable->GetNombreLignes();
  }
  void Lier(const IPtr<IInterfaceurListe>& AInterfaceur)
  {
    AInterfaceur->SetSurModification(TSurModificationListe(this, &TListeEssai::Modification));
    AInterfaceur->SetSurDestruction(TSurDestructionListe(this, &TListeEssai::Destruction));
    AInterfaceur->SetSelectionManager(IPtr<ISelectionManagerListe>(this));
  }

  std::vector<uint32_t> Selection;
  int Restaurations = 0;
  std::vector<std::string> Notes;
  int32_t ArticlesALaDestruction = -1;
  int32_t NombreLignesALaDestruction = -1;
};

TEST(TXiTableAffListe, LiaisonParNomSansEgardALaCasseEtChampsManquantsNeutres)
{
  TTable T;
  // Wrong types (a text as parent, a Cardinal as visible flag) and an absent name stay unbound.
  T->DefinirChamps("nom", "", "inconnu", "", "valeurtri", "Ident");
  EXPECT_EQ(T->ChampNumeroPere(), nullptr);
  EXPECT_EQ(T->ChampVisible(), nullptr);
  EXPECT_TRUE(T->Interfaceur()->GetAffichageHierarchique()) << "a parent name was given";
  uint32_t a = T->Ligne("a");
  uint32_t b = T->Ligne("b", a);
  // The row does hold a in Pere, but with no parent field bound the table answers 0 and sees no
  // children either.
  EXPECT_EQ(T->GetNumeroPere(b), 0u);
  EXPECT_FALSE(T->AFils(a));
  EXPECT_EQ(T->NombreFils(a), 0);
  EXPECT_EQ(T->GetDescendants(a, false, false).Length(), 0);
  EXPECT_FALSE(T->EstToutDeploye());

  // The new binding applies to rows already stored: b now answers a without having been rewritten,
  // and "PERE" matches despite its case.
  T->DefinirChamps("PERE", "", "", "deploye", "ValeurTri", "visible");
  EXPECT_NE(T->ChampNumeroPere(), nullptr);
  EXPECT_NE(T->ChampVisible(), nullptr);
  EXPECT_EQ(T->GetNumeroPere(b), a);
  EXPECT_EQ(T->Interfaceur()->GetNomClasseTable(), "TTableEssai");
  IPtr<IGetCustomXi> LXi;
  ASSERT_TRUE(Supports<IGetCustomXi>(IPtr<IInterface>(T->Interfaceur()), LXi));
  EXPECT_EQ(LXi->GetCustomXi(), T.Table);
}

TEST(TXiTableAffListe, SansChampVisibleToutesLesLignesSontAffichees)
{
  TTable T;
  T->DefinirChamps("", "", "", "", "ValeurTri", "");
  T->Ligne("c");
  T->Ligne("-filtree");
  T->Ligne("a");
  T->Retrier();
  T->RafraichirClassementAffichage();
  EXPECT_FALSE(T->AvecInterfaceCourante());
  EXPECT_TRUE(T->AvecTri());
  TTableauCardinaux LNumeros = T->ListeNumeros();
  for (uint32_t n : LNumeros.Elements())
    EXPECT_TRUE(T->EstLigneAffichee(n));
  EXPECT_EQ(T->GetNombreLignes(), 3);
  // "-filtree" shows although LigneFiltreeT rejects it: the filter has no effect when no visible
  // field is bound. It comes first because '-' sorts before the letters.
  EXPECT_EQ(T->Affichage(), "-filtree a c");
}

TEST(TXiTableAffListe, UnFilsDeParentReplieApparaitQuandLeParentEstDeplie)
{
  TTable T;
  T->DefinirChamps("Pere", "", "Deployable", "Deploye", "ValeurTri", "Visible");
  uint32_t p = T->Ligne("p");
  T->Ligne("p1", p);
  // q starts expanded and p collapsed, so q1 shows and p1 does not; "-q2" stays out through the
  // filter although its parent is open.
  uint32_t q = T->Ligne("q", 0, 0, true);
  T->Ligne("q1", q);
  T->Ligne("-q2", q);
  T->Retrier();
  T->RafraichirClassementAffichage();
  EXPECT_EQ(T->Affichage(), "p q q1");
  // Changed in the row only, it shows after the visible fields are recomputed.
  T->Deployer(p, true);
  EXPECT_EQ(T->Affichage(), "p q q1");
  T->RafraichirClassementAffichage();
  EXPECT_EQ(T->Affichage(), "p p1 q q1");
  // Through the list: the recomputation is part of the expansion.
  bool LContexte = false;
  // The 99 is there to prove that DeployerLigne clears the array: left alone, it would still have
  // length 1.
  TTableauCardinaux LNumeros{99};
  EXPECT_TRUE(T->Interfaceur()->DeployerLigne(q, false, LContexte, LNumeros));
  EXPECT_EQ(LNumeros.Length(), 0);
  EXPECT_EQ(T->Affichage(), "p p1 q");
  EXPECT_EQ(T->Deploiements, (std::vector<std::string>{"q-"}));
}

TEST(TXiTableAffListe, OrdreDesColonnesDeTriEtDeLeursSens)
{
  struct TCas
  {
    // Both arrays hold two sort levels. In Colonnes -1 stands for the natural order, which reaches
    // ComparerSurColonneT as column -2; in Sens 1 is ascending and -1 descending.
    TypeColonnesTri Colonnes;
    TypeSensTri Sens;
    const char* Attendu;
  };
  // Names and keys: b/2 a/1 b/1 a/2 c/1, added in that order.
  const TCas LCas[] = {
    {{-1, -1}, {1, 1}, "a1 a2 b2 b1 c1"},  // natural order, ties by article number
    {{-1, -1}, {-1, -1}, "a1 a2 b2 b1 c1"},  // directions apply to columns only
    {{0, -1}, {1, 1}, "a1 b1 c1 b2 a2"},  // key, ties by article number
    {{0, -1}, {-1, 1}, "b2 a2 a1 b1 c1"},  // descending key, ties still by article number
    {{5, 0}, {1, -1}, "b2 a2 a1 b1 c1"},  // a column the table cannot compare gives way to level 2
    {{-1, 0}, {1, 1}, "a1 b1 c1 b2 a2"},
  };
  // With columns {0, -1} and directions {-1, 1}, the rows with key 2 come first, numbers 1 and 4,
  // then those with key 1, numbers 2, 3 and 5. The direction reverses the keys but not the tie
  // break, which gives "b2 a2 a1 b1 c1".
  for (const TCas& c : LCas) {
    TTable T;
    T->DefinirChamps("", "", "", "", "ValeurTri", "Visible");
    for (auto [n, k] : {std::pair{"b2", 2}, {"a1", 1}, {"b1", 1}, {"a2", 2}, {"c1", 1}}) {
      TypeLigneEssai L;
      L.Nom = n;
      L.Cle = k;
      // Set by hand because RafraichirClassementAffichage is not called here, and a false flag
      // would keep the row out of the display.
      L.Visible = true;
      // "a1" and "a2" share a name for the natural order, as "b2" and "b1" do.
      L.Nom = std::string(1, n[0]);
      T->Ajouter(L);
    }
    T->Interfaceur()->SetSensTri(c.Sens);
    // No Retrier follows: these setters are enough to put the rows in the order read below.
    T->Interfaceur()->SetColonnesTri(c.Colonnes);
    std::string LOrdre;
    for (int32_t i = 1; i <= T->GetNombreLignes(); ++i) {
      TypeLigneEssai L;
      (void)T->Lire(T->GetNumeroArticleAuRang(i), L);
      LOrdre += (LOrdre.empty() ? "" : " ") + L.Nom + std::to_string(L.Cle);
    }
    EXPECT_EQ(LOrdre, c.Attendu) << c.Colonnes[0] << "," << c.Colonnes[1] << " sens " << int(c.Sens[0]);
    EXPECT_EQ(T->GetSensTri(1), c.Sens[0]);
  }
}

TEST(TXiTableAffListe, OrdreHierarchiqueOuAPlat)
{
  TTable T;
  T->DefinirChamps("Pere", "", "Deployable", "Deploye", "ValeurTri", "Visible");
  uint32_t b = T->Ligne("b", 0, 0, true);
  T->Ligne("a", 0, 0, true);
  T->Ligne("c", b);
  T->Ligne("a", b);
  T->Retrier();
  T->RafraichirClassementAffichage();
  // Children under their parent, siblings by name (the natural order), ties by number.
  EXPECT_EQ(T->Affichage(), "a b a c");
  // The order changes without a call to Retrier. Laid flat, the two rows named "a" come together,
  // number 2 before number 4, whatever their parents.
  T->SetHierarchique(false);
  EXPECT_FALSE(T->Interfaceur()->GetAffichageHierarchique());
  EXPECT_EQ(T->Affichage(), "a a b c");
  T->SetHierarchique(true);
  EXPECT_EQ(T->Affichage(), "a b a c");
}

TEST(TXiTableAffListe, DeploiementDesLignes)
{
  TTable T;
  T->DefinirChamps("Pere", "", "Deployable", "Deploye", "ValeurTri", "Visible");
  EXPECT_FALSE(T->EstToutDeploye()) << "an empty table";
  uint32_t p = T->Ligne("p");
  uint32_t f = T->Ligne("f", p);
  TypeLigneEssai L;
  (void)T->Lire(f, L);
  L.Deployable = false;
  (void)T->Modifier(f, L);
  T->Retrier();
  T->RafraichirClassementAffichage();
  bool LContexte = false;
  TTableauCardinaux LNumeros;
  // A row that cannot expand: false, and the table still hears of the request.
  EXPECT_FALSE(T->DeployerLigne(f, true, LContexte, LNumeros));
  EXPECT_EQ(T->Deploiements, (std::vector<std::string>{"f+"}));
  // No row has this number. The call returns false and, unlike the one for f, leaves no entry in
  // Deploiements, as the check after DeployerTout shows.
  EXPECT_FALSE(T->DeployerLigne(999, true, LContexte, LNumeros));
  EXPECT_FALSE(T->EstToutDeploye());
  EXPECT_TRUE(T->DeployerTout(true, LContexte, LNumeros));
  EXPECT_TRUE(T->EstToutDeploye());
  EXPECT_EQ(T->Deploiements, (std::vector<std::string>{"f+", "p+"}));
  EXPECT_FALSE(T->DeployerLignes(TTableauCardinaux{p}, true, LContexte, LNumeros)) << "already expanded";
  EXPECT_TRUE(T->Interfaceur()->EstToutDeploye());
}

TEST(TXiTableAffListe, DescendantsEtLignesDeCumul)
{
  TTable T;
  T->DefinirChamps("Pere", "Cumul", "", "Deploye", "ValeurTri", "Visible");
  uint32_t r = T->Ligne("r", 0, 0, true);
  // The rows form r > z > z1 and r > a, numbered 1, 2, 4 and 3. Adding z before a makes number
  // order differ from name order in the lists below.
  uint32_t z = T->Ligne("z", r, 0, true);
  uint32_t a = T->Ligne("a", r, 0, true);
  uint32_t z1 = T->Ligne("z1", z);
  T->Retrier();
  T->RafraichirClassementAffichage();
  // The first flag limits the answer to direct children, the second asks for display order. With
  // both false each child is followed by its own descendants: z, z1, then a.
  EXPECT_EQ(T->GetDescendants(r, true, false), (TTableauCardinaux{z, a}));
  EXPECT_EQ(T->GetDescendants(r, false, false), (TTableauCardinaux{z, z1, a}));
  EXPECT_EQ(T->GetDescendants(r, false, true), (TTableauCardinaux{a, z, z1}));
  EXPECT_EQ(T->NombreFils(r), 2);
  EXPECT_TRUE(T->Interfaceur()->AFils(z));
  EXPECT_FALSE(T->AFils(a));

  // A group row: level 1 of 2 is expandable, level 2 of 2 is not.
  TypeLigneEssai L;
  (void)T->Lire(a, L);
  L.Cumul = true;
  L.Cle = 1;
  (void)T->Modifier(a, L);
  TypeInfoCumul LInfo;
  EXPECT_FALSE(T->GetInfoCumul(z, LInfo));
  ASSERT_TRUE(T->Interfaceur()->GetInfoCumul(a, LInfo));
  EXPECT_EQ(LInfo.FLevel, 1);
  EXPECT_TRUE(T->EstDeployable(a, &L));
  L.Cle = 2;
  (void)T->Modifier(a, L);
  EXPECT_FALSE(T->EstDeployable(a, &L));
  T->SetHierarchique(false);
  EXPECT_FALSE(T->GetInfoCumul(a, LInfo)) << "group rows belong to the hierarchical display";
}

TEST(TXiTableAffListe, NotificationsDeLaListe)
{
  TTable T;
  TListeEssai* LListe = Creer<TListeEssai>();
  IPtr<ISelectionManagerListe> LGardeListe(LListe);
  T->DefinirChamps("", "", "", "", "ValeurTri", "");
  LListe->Lier(T->Interfaceur());
  uint32_t a = T->Ligne("a");
  uint32_t b = T->Ligne("b");
  T->Deployer(a, true);
  std::vector<uint32_t> LAvantSuppressions;
  T->AvantSuppressions = &LAvantSuppressions;
  EXPECT_TRUE(T->SupprimerArticle(b));
  // c takes number 2, freed by the deletion of b, which is why "0: 2" occurs twice in the notes.
  T->Ligne("c");
  T->Vider();
  // The digit before the colon is the kind of change: 0 for an added row, 1 for a changed one, 2
  // for a deleted one, 3 for a cleared table, which lists no numbers.
  EXPECT_EQ(LListe->Notes, (std::vector<std::string>{"0: 1", "0: 2", "1: 1", "2: 2", "0: 2", "3:"}));
  EXPECT_EQ(LAvantSuppressions, (std::vector<uint32_t>{1, 2})) << "the deleted row, then every row of the table cleared";
  // LAvantSuppressions is declared after T and so destroyed before it. Unsetting the pointer keeps
  // the table's own destruction from writing to a dead vector.
  T->AvantSuppressions = nullptr;
}

TEST(TXiTableAffListe, LaListeApprendLaDestructionAvantToutLiberation)
{
  TListeEssai* LListe = Creer<TListeEssai>();
  IPtr<ISelectionManagerListe> LGardeListe(LListe);
  IPtr<IInterfaceurListe> LInterfaceur;
  // Declared outside the block because the table still writes to it while being destroyed at the
  // closing brace.
  std::vector<uint32_t> LAvantSuppressions;
  {
    TTable T;
    T->AvantSuppressions = &LAvantSuppressions;
    T->DefinirChamps("", "", "", "", "ValeurTri", "");
    T->Ligne("a");
    T->Ligne("b");
    T->Retrier();
    LInterfaceur = T->Interfaceur();
    LListe->Lier(LInterfaceur);
  }
  EXPECT_EQ(LListe->ArticlesALaDestruction, 2);
  EXPECT_EQ(LAvantSuppressions, (std::vector<uint32_t>{2})) << "the screen's own handler, every row";
  EXPECT_EQ(LListe->NombreLignesALaDestruction, 2);
  // The list may still hold the bridge: it answers neutral values.
  EXPECT_FALSE(LInterfaceur->ArticleExiste(1));
  EXPECT_EQ(LInterfaceur->GetDescendants(1, false, false).Length(), 0);
  EXPECT_FALSE(LInterfaceur->AvecReferencesLignes());
  LInterfaceur->SetColonnesTri({0, -1});
}

// ---- Row memory -----------------------------------------------------------------------------

TEST(TSelectionManagerLigneRef, SansChampsClesRienNEstMemorise)
{
  TTable T;
  TListeEssai* LListe = Creer<TListeEssai>();
  IPtr<ISelectionManagerListe> LGardeListe(LListe);
  T->DefinirChamps("", "", "", "", "ValeurTri", "");
  LListe->Lier(T->Interfaceur());
  T->Ligne("a", 0, 0, false, 7);
  T->Retrier();
  EXPECT_FALSE(T->Interfaceur()->AvecReferencesLignes());
  // An empty key leaves nothing to remember a row by, so the selection of rank 1 is dropped and
  // later sorts do not call the list back.
  EXPECT_TRUE(T->CleDuNumero(1).empty());
  T->Interfaceur()->MemoriserSelection(TTableauCardinaux{1});
  EXPECT_EQ(T->SelectionManager()->Nombre(), 0);
  T->Interfaceur()->RestaurerSelection();
  T->Retrier();
  EXPECT_EQ(LListe->Restaurations, 0);
}

TEST(TSelectionManagerLigneRef, LaSelectionSuitLesLignesApresTriEtSuppression)
{
  TTable T;
  TListeEssai* LListe = Creer<TListeEssai>();
  IPtr<ISelectionManagerListe> LGardeListe(LListe);
  T->DefinirChamps("", "", "", "", "ValeurTri", "");
  // A name that is no Cardinal field is left out.
  T->DefinirChampsCles({"Nom", "ident"});
  LListe->Lier(T->Interfaceur());
  uint32_t a = T->Ligne("a", 0, 3, false, 10);
  uint32_t b = T->Ligne("b", 0, 2, false, 20);
  uint32_t c = T->Ligne("c", 0, 1, false, 30);
  T->Retrier();  // a b c
  EXPECT_TRUE(T->Interfaceur()->AvecReferencesLignes());
  EXPECT_EQ(T->CleDeLigne(2), (TypeCleLigne{20}));
  EXPECT_EQ(T->NumeroDepuisCle({30}), c);
  EXPECT_EQ(T->NumeroDepuisCle({30, 1}), 0u) << "more values than key fields";
  // Ranks go in but keys are kept: 1 and 3 are stored as {10} and {30}, which is how the rows are
  // found after another sort.
  T->Interfaceur()->MemoriserSelection(TTableauCardinaux{1, 3});  // a and c
  T->Interfaceur()->RetirerLigneMemorisee(2);  // b never was
  EXPECT_EQ(T->SelectionManager()->Nombre(), 2);
  // Appending 20 after 30 breaks the order. Removing it leaves 10 and 30, in order again, yet
  // EstTrie stays false.
  T->Interfaceur()->AjouterLigneMemorisee(2);
  T->Interfaceur()->RetirerLigneMemorisee(2);
  EXPECT_EQ(T->SelectionManager()->Nombre(), 2);
  EXPECT_FALSE(T->SelectionManager()->EstTrie()) << "20 was appended after 30";

  // The new sort restores the selection by itself. The ranks are again 1 and 3, but now stand for
  // c and a, hence the check on the rank of a.
  T->SetColonnesTri({0, -1});  // c b a
  EXPECT_EQ(LListe->Selection, (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(T->GetRangArticle(a), 3);

  EXPECT_TRUE(T->SupprimerArticle(a));
  EXPECT_EQ(LListe->Selection, (std::vector<uint32_t>{1}));
  EXPECT_EQ(T->SelectionManager()->Nombre(), 1) << "mode 2 forgot the deleted row";

  // Emptied, the table keeps the paths in mode 1 and finds the row again once refilled.
  T->Vider();
  // Mode 1 keeps the paths whose row is not found, whereas mode 2 drops them, as the end of this
  // test shows.
  EXPECT_EQ(T->SelectionManager()->ListerPositions(1).Length(), 0);
  EXPECT_EQ(T->SelectionManager()->Nombre(), 1);
  T->Ligne("x", 0, 5, false, 40);
  // This c has sort key 9 instead of 1, but the same Ident, 30, and the remembered path uses Ident
  // alone. Key 5 puts x first, so c is found at rank 2.
  T->Ligne("c", 0, 9, false, 30);
  T->Retrier();
  EXPECT_EQ(LListe->Selection, (std::vector<uint32_t>{2}));
  EXPECT_EQ(T->SelectionManager()->ListerCles(true), (std::vector<TypeCleLigne>{{30}}));
  T->Vider();
  EXPECT_EQ(T->SelectionManager()->ListerCles(false).size(), 1u);
  EXPECT_EQ(T->SelectionManager()->ListerCles(true).size(), 0u);
  (void)T->SelectionManager()->ListerPositions(2);
  EXPECT_EQ(T->SelectionManager()->Nombre(), 0);
  (void)b;
  (void)c;
}

TEST(TSelectionManagerLigneRef, CheminRetrouveParSonDernierIdentifiant)
{
  TTable T;
  T->DefinirChamps("Pere", "", "", "Deploye", "ValeurTri", "Visible");
  T->DefinirChampsCles({"Pere", "Ident"});
  uint32_t p = T->Ligne("p", 0, 0, true, 1);
  uint32_t q = T->Ligne("q", 0, 0, true, 2);
  uint32_t f = T->Ligne("f", p, 0, false, 3);
  uint32_t g = T->Ligne("-g", p, 0, false, 4);
  EXPECT_EQ(T->CleDuNumero(f), (TypeCleLigne{p, 3}));
  // f moves under q: its old path still finds it by its own identifier.
  TypeLigneEssai L;
  (void)T->Lire(f, L);
  L.Pere = q;
  (void)T->Modifier(f, L);
  // No row has this exact path any more, as f now gives {q, 3}. The search falls back on the last
  // value, 3, and on that route the table's filter applies as well.
  EXPECT_EQ(T->NumeroDepuisCle({p, 3}), f);
  // A row the table filters out is not found that way.
  EXPECT_EQ(T->NumeroDepuisCle({q, 4}), 0u);
  EXPECT_EQ(T->NumeroDepuisCle({p, 4}), g) << "the exact path needs no filter";
  EXPECT_EQ(T->NumeroDepuisCle({p, 0}), 0u);
}

TEST(TSelectionManagerLigneRef, LesAncetresDUneLigneMemoriseeSontDeplies)
{
  TTable T;
  TListeEssai* LListe = Creer<TListeEssai>();
  IPtr<ISelectionManagerListe> LGardeListe(LListe);
  T->DefinirChamps("Pere", "", "Deployable", "Deploye", "ValeurTri", "Visible");
  T->DefinirChampsCles({"Ident"});
  LListe->Lier(T->Interfaceur());
  uint32_t r = T->Ligne("r", 0, 0, true, 1);
  uint32_t p = T->Ligne("p", r, 0, true, 2);
  uint32_t f = T->Ligne("f", p, 0, false, 3);
  T->Retrier();
  T->RafraichirClassementAffichage();
  EXPECT_EQ(T->Affichage(), "r p f");
  T->Interfaceur()->MemoriserSelection(TTableauCardinaux{3});
  // Collapsing through the list does not expand the ancestors again.
  bool LContexte = false;
  TTableauCardinaux LNumeros;
  EXPECT_TRUE(T->DeployerLigne(r, false, LContexte, LNumeros));
  // p is collapsed too, by rewriting its row, so two closed ancestors hide f when the
  // recomputation starts.
  T->Deployer(p, false);
  EXPECT_EQ(T->Affichage(), "r");
  T->Deploiements.clear();
  // The next recomputation brings the remembered row back into view, ancestors top first.
  T->RafraichirClassementAffichage();
  EXPECT_EQ(T->Affichage(), "r p f");
  EXPECT_EQ(T->Deploiements, (std::vector<std::string>{"r+", "p+"}));
  T->Interfaceur()->RestaurerSelection();
  EXPECT_EQ(LListe->Selection, (std::vector<uint32_t>{3}));
  (void)f;
}
}  // namespace
