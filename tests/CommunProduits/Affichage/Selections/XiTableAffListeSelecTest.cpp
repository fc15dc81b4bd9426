/*
 * Checks a display table whose rows are records and whose display questions go to a binder object.
 * The table stores the rows and their tree; the binder reads and writes some fields through links
 * made by name, and answers for filtering, order, expansion and group rows. TTableLiee builds the
 * pair and links both ways, so a question asked of the table reaches the binder, which can call
 * back into the table. The tests cover the field links, the mark left by emptying, the delegated
 * questions and the building of group-row information from options.
 */
#include "CommunProduits/Affichage/Selections/XiTableAffListeSelec.h"

#include <gtest/gtest.h>

struct TypeLigneSelecEssai
{
  uint32_t Pere = 0;
  bool Deploye = false;
  uint32_t ValeurTri = 0;
  bool Visible = true;
  uint32_t Ref = 0;
  int32_t Niveau = 0;
  std::string Nom;
};
// Gives the fields the names by which DefinirChamps finds them; a field left out here could not be
// linked.
VN_RECORD(TypeLigneSelecEssai, VN_CHAMP(Pere), VN_CHAMP(Deploye), VN_CHAMP(ValeurTri), VN_CHAMP(Visible), VN_CHAMP(Ref), VN_CHAMP(Niveau),
          VN_CHAMP(Nom));

namespace
{
class TTableSelecEssai : public TXi<TypeLigneSelecEssai, TXiTableAffListeSelec_>
{
  using TBase = TXi<TypeLigneSelecEssai, TXiTableAffListeSelec_>;

public:
  using TypeMeta = typename TBase::TypeMeta;
  VN_CLASSE(TTableSelecEssai, TBase)
public:
  // Returns the number of the new row, which a test passes as APere to hang a child under it. An
  // APere of 0 makes a root row.
  uint32_t Ligne(std::string ANom, uint32_t APere = 0, bool ADeploye = false, uint32_t ARef = 0)
  {
    TypeLigneSelecEssai L;
    L.Nom = std::move(ANom);
    L.Pere = APere;
    L.Deploye = ADeploye;
    L.Ref = ARef;
    return AjouterArticle(L);
  }
  const TypeLigneSelecEssai* Contenu(uint32_t ANumero) { return GetArticle(ANumero, cModeArticleAucun); }
};

// The typed binder as the selection contents make it: rows named "-..." are filtered out, rows
// compare by name, and every question is counted.
class TTableAffEssai : public TTableAff_
{
  VN_CLASSE(TTableAffEssai, TTableAff_)
public:
  // The binder receives rows as untyped pointers, so the cast holds only while it is linked to a
  // table of TypeLigneSelecEssai.
  static const TypeLigneSelecEssai& L(const void* A) { return *static_cast<const TypeLigneSelecEssai*>(A); }
  // Hands the question back to the table's inherited rule, so that parents and filter decide what
  // is shown.
  bool EstLigneAffichee(uint32_t ANumero) override { return FXi->EstLigneAfficheeHeritee(ANumero); }
  int32_t ComparerContenus(const void* A, const void* B) override
  {
    ++Comparaisons;
    // Reduces the result of compare, which may be any integer, to -1, 0 or 1.
    return L(A).Nom.compare(L(B).Nom) < 0 ? -1 : (L(A).Nom == L(B).Nom ? 0 : 1);
  }
  // An empty name is kept; testing it first also avoids reading a first character that is not
  // there.
  bool FiltrerArticle(const void* A) override { return L(A).Nom.empty() || L(A).Nom[0] != '-'; }
  bool EstDeployable(uint32_t, const void*) override { return Deployable; }
  void SurDeploiement(uint32_t, const void* A, bool ADeploye) override { Deploiements.push_back(L(A).Nom + (ADeploye ? "+" : "-")); }
  // Every row is a group row above the last level: expandable by the display table's own rule.
  bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) override
  {
    // Level 1 of 3 is below the last level on purpose: the last test relies on it.
    AInfo.CreateLevel(false, 1, 3, dcLigne);
    AInfo.NumeroArticle = ANumero;
    return true;
  }
  TypeInfoCumul CreerInfoCumul(uint32_t ANumero, const void*) override { return {}; }
  bool EstCumulSelectionnable(const void*) override { return CumulSelectionnable; }
  TTableauCardinaux GetListeArticles(const void*) override { return {}; }
  bool ToutDeployer(bool ADeploye) override
  {
    ToutDeployerDemande.push_back(ADeploye);
    // Records the request, then lets the base class really change the rows.
    return TTableAff_::ToutDeployer(ADeploye);
  }

  bool Deployable = true;
  bool CumulSelectionnable = false;
  int Comparaisons = 0;
  std::vector<std::string> Deploiements;
  std::vector<bool> ToutDeployerDemande;
};

struct TTableLiee
{
  TTableSelecEssai* Table = Creer<TTableSelecEssai>();
  // The table is counted by reference; this keeps it alive as long as the structure, so no test
  // frees it.
  IPtr<IAvecConteneur> Garde{Table};
  std::unique_ptr<TTableAffEssai> Binder = std::make_unique<TTableAffEssai>();
  TTableLiee()
  {
    Table->DefinirChamps("Pere", "", "", "Deploye", "ValeurTri", "Visible");
    Table->SetTableAff(Binder.get());
    Binder->DefinirChamps("Deploye", {"Ref"}, "Pere", "Visible", Table);
  }
  // T-> reaches the table, while the binder is reached through T.Binder.
  TTableSelecEssai* operator->() const { return Table; }
};

TEST(TTableAffTest, LesChampsSontLiesParNomEtParType)
{
  TTableLiee T;
  struct Cas
  {
    std::string Deploiement;
    std::vector<std::string> Refs;
    std::string Parent, Visible;
    bool AvecDeploiement, AvecRef, AvecParent, AvecVisible;
  } LCas[] = {
    {"Deploye", {"Ref"}, "Pere", "Visible", true, true, true, true},
    {"DEPLOYE", {"ref"}, "pere", "visible", true, true, true, true},  // case ignored
    {"Niveau", {}, "Deploye", "Nom", false, false, false, false},  // wrong types, no reference
    {"Inconnu", {"Inconnu"}, "", "", false, false, false, false},
    {"", {"Nom"}, "", "", false, true, false, false},  // the reference takes any type
    {"", {"Ref", "Pere"}, "", "", false, false, false, false},  // several references: none
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Deploiement + "/" + C.Parent + "/" + C.Visible);
    // The same binder is linked again for each case, so a field that is not found or has the wrong
    // type must also drop the link of the case before. The table itself stays linked, even when no
    // field is.
    T.Binder->DefinirChamps(C.Deploiement, C.Refs, C.Parent, C.Visible, T.Table);
    EXPECT_EQ(T.Binder->ChampDeploiement() != nullptr, C.AvecDeploiement);
    EXPECT_EQ(T.Binder->ChampRef() != nullptr, C.AvecRef);
    EXPECT_EQ(T.Binder->ChampParent() != nullptr, C.AvecParent);
    EXPECT_EQ(T.Binder->ChampVisible() != nullptr, C.AvecVisible);
    EXPECT_EQ(T.Binder->Xi(), T.Table);
  }
}

TEST(TTableAffTest, UnChampNonLieSeLitZeroEtIgnoreLEcriture)
{
  TTableLiee T;
  TypeLigneSelecEssai L;
  L.Deploye = true;
  L.Ref = 7;
  L.Pere = 3;
  EXPECT_TRUE(T.Binder->GetDeploiement(&L));
  EXPECT_EQ(T.Binder->GetRef(&L), 7u);
  EXPECT_EQ(T.Binder->GetParent(&L), 3u);
  T.Binder->SetRef(&L, 9);
  EXPECT_EQ(L.Ref, 9u);

  // The new links find none of the four fields. The record still holds true, 7 changed to 9, and
  // 3, so the zeros read below come from the missing links and not from the data.
  T.Binder->DefinirChamps("Niveau", {}, "", "", T.Table);  // a cardinal is no expanded flag
  EXPECT_FALSE(T.Binder->GetDeploiement(&L));
  EXPECT_EQ(T.Binder->GetRef(&L), 0u);
  EXPECT_EQ(T.Binder->GetParent(&L), 0u);
  T.Binder->SetRef(&L, 11);
  // The write of 11 was dropped without touching the record.
  EXPECT_EQ(L.Ref, 9u);
}

TEST(TXiTableAffListeSelecTest, LeVidageMarqueLaTableMemeVide)
{
  TTableLiee T;
  EXPECT_FALSE(T->Videe);
  // Emptying a table that has no rows must still set the mark.
  T->Vider();
  EXPECT_TRUE(T->Videe);
  // Lowered by hand, since otherwise the second Vider could not be seen to raise it.
  T->Videe = false;
  (void)T->Ligne("a");
  T->Vider();
  EXPECT_TRUE(T->Videe);
  EXPECT_EQ(T->NombreArticles(), 0);
}

TEST(TXiTableAffListeSelecTest, LesQuestionsDeLigneVontAuLieur)
{
  TTableLiee T;
  uint32_t A = T->Ligne("b", 0, false, 1);
  uint32_t B = T->Ligne("a", A, false, 2);
  (void)T->Ligne("-cache", 0);
  T->Retrier();
  T->RafraichirClassementAffichage();
  EXPECT_GT(T.Binder->Comparaisons, 0);
  // Three rows were added: "b" is shown, "a" is hidden under its collapsed parent and "-cache" is
  // filtered out.
  EXPECT_EQ(T->GetNombreLignes(), 1) << "the filtered row and the child of a collapsed row are hidden";

  bool LContexte = true;
  // The flag and the array start with values that the call must replace: true becomes false and
  // the 5 disappears.
  TTableauCardinaux LNumeros(std::vector<uint32_t>{5});
  EXPECT_TRUE(T->DeployerTout(true, LContexte, LNumeros));
  EXPECT_FALSE(LContexte);
  EXPECT_EQ(LNumeros.Length(), 0) << "the changed rows are not reported";
  EXPECT_EQ(T.Binder->ToutDeployerDemande, std::vector<bool>{true});
  EXPECT_TRUE(T->Contenu(A)->Deploye);
  EXPECT_TRUE(T->EstToutDeploye());
  // Expanding shows the child "a"; the filtered row stays hidden.
  EXPECT_EQ(T->GetNombreLignes(), 2);

  int32_t LResultat = 5;
  EXPECT_FALSE(T->ComparerSurColonne(T->Contenu(A), T->Contenu(B), 0, LResultat));
  // Returning false is not enough: the 5 put in beforehand must also be reset to 0.
  EXPECT_EQ(LResultat, 0);

  TypeInfoCumul LInfo;
  EXPECT_TRUE(T->GetInfoCumul(B, LInfo)) << "without a group-row field the binder answers";
  EXPECT_EQ(LInfo.NumeroArticle, B);
  EXPECT_EQ(T.Binder->GetListeFils(A, true).Length(), 1);
  EXPECT_EQ(T.Binder->GetListeFils(B, true).Length(), 0);
}

// A row comes out expanded only if the options say so and it has children. It gets ocDeployable if
// it has children and the binder allows it, and ocSelectionnable if either the options or the
// binder ask for it.
TEST(ConstruireInfoCumulTest, LesOptionsDeCumulDonnentLInfoDeLigne)
{
  TTableLiee T;
  uint32_t LPere = T->Ligne("pere");
  uint32_t LFils = T->Ligne("fils", LPere);
  struct Cas
  {
    const char* Nom;
    bool AvecFils;
    int32_t Niveau, NiveauMax;
    bool EstDeploye, Deployable, Selectionnable, CumulSelectionnable;
    bool AttenduDeploye;
    TypeOptionsCumul AttenduOptions;
    int32_t AttenduLevel;
  } LCas[] = {
    {"sans fils jamais deployable", false, 2, 3, true, true, false, false, false, {}, 2},
    {"avec fils deploye", true, 2, 3, true, true, false, false, true, {ocDeployable}, 2},
    {"avec fils non deployable", true, 1, 3, true, false, false, false, true, {}, 1},
    {"niveau unique", true, 3, 1, false, true, false, false, false, {ocDeployable}, 1},
    {"selectionnable par option", false, 1, 2, false, true, true, false, false, {ocSelectionnable}, 1},
    {"selectionnable par le lieur", true, 1, 2, false, true, false, true, false, {ocSelectionnable, ocDeployable}, 1},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    T.Binder->Deployable = C.Deployable;
    T.Binder->CumulSelectionnable = C.CumulSelectionnable;
    TypeOptionsAffichageCumul LOptions;
    // Default values come first, then the fields that the case sets. In "niveau unique" a level of
    // 3 with a maximum of 1 comes out as 1.
    LOptions.Initialiser();
    LOptions.FNiveau = C.Niveau;
    LOptions.FNiveauMax = C.NiveauMax;
    LOptions.FEstDeploye = C.EstDeploye;
    LOptions.FEstSelectionnable = C.Selectionnable;
    LOptions.FGenreCumul = dcTitre;
    LOptions.FAvecCouleurs = false;
    LOptions.FCustomColIndex = 4;
    LOptions.FCustomIndentNegatif = 6;
    LOptions.FBoutonsCumul = {bcPlus};
    TypeInfoCumul LInfo;
    // Options already present must be replaced, not added to: neither of these two is in an
    // expected set.
    LInfo.OptionsCumul = {ocEditable, ocDraggable};
    // "pere" has one child and "fils" has none, so the choice of row decides whether there are
    // children.
    uint32_t LNumero = C.AvecFils ? LPere : LFils;
    ConstruireInfoCumul(T.Table, LInfo, LNumero, T->Contenu(LNumero), LOptions);
    EXPECT_EQ(LInfo.FEstDeploye, C.AttenduDeploye);
    EXPECT_EQ(LInfo.FLevel, C.AttenduLevel);
    EXPECT_TRUE(LInfo.OptionsCumul == C.AttenduOptions);
    EXPECT_EQ(LInfo.DessinCumul, dcTitre);
    EXPECT_FALSE(LInfo.AvecCouleurs);
    EXPECT_EQ(LInfo.CustomColIndex, 4);
    EXPECT_EQ(LInfo.CustomIndentNegatif, 6);
    EXPECT_EQ(LInfo.BoutonsCumul, std::vector<TypeBoutonCumul>{bcPlus});
  }
}

TEST(TXiTableAffListeSelecTest, UnLieurLieRetireLeDeploiementParCumul)
{
  // Bound to a binder, the display table's own expandability no longer comes from group rows.
  TTableLiee T;
  uint32_t A = T->Ligne("a");
  TypeInfoCumul LInfo;
  ASSERT_TRUE(T->GetInfoCumul(A, LInfo));
  ASSERT_NE(LInfo.FLevel, LInfo.FLevelMax) << "a group row above the last level";
  // The row is a group row at level 1 of 3, yet the inherited rule says no. Expansion then depends
  // on the binder alone, as the two answers below follow its flag.
  EXPECT_FALSE(T->EstDeployableHerite(A, T->Contenu(A)));
  T.Binder->Deployable = true;
  EXPECT_TRUE(T->EstDeployable(A, T->Contenu(A)));
  T.Binder->Deployable = false;
  EXPECT_FALSE(T->EstDeployable(A, T->Contenu(A)));
}
}  // namespace
