#include <gtest/gtest.h>

#include "CommunProduits/Xi/BaseXi.h"
#include "CommunProduits/Xi/Xi.h"

struct TypeClasseTest
{
  uint32_t Ident = 0;
  std::string Nom;
};
VN_RECORD(TypeClasseTest, VN_CHAMP(Ident), VN_CHAMP(Nom));

struct TypeEleveTest
{
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Classe = 0;  // identifier of a class
  uint32_t Parrain = 0;  // number of another pupil
};
VN_RECORD(TypeEleveTest, VN_CHAMP(Ident), VN_CHAMP(Nom), VN_CHAMP(Classe), VN_CHAMP(Parrain));

namespace
{
// A reference to one fixed table.
class TRefTest : public TImplReferencement
{
public:
  TRefTest(TXiClientServeur_* AOwner, const char* AChamp, TXiClientServeur_* ACible, bool AParIdent, bool AEnsemble)
      : TImplReferencement(AOwner, AOwner->InfosChamps()->GetInfoChamp(AChamp)), FCible(ACible), FEnsemble(AEnsemble)
  {
    FParIdent = AParIdent;
  }
  const TExclusionReference* FExclusions = nullptr;

  bool ControlerGenre(const void*) override { return true; }
  TXiClientServeur_* TableCible(const void*) override { return FCible; }
  bool AvecEnsembleSupprimes() override { return FEnsemble; }
  bool ReferenceInchangee(const void* ANouveau, const void* AActuel) override { return Valeur(ANouveau) == Valeur(AActuel); }
  void Reinitialiser() override {}
  void Referencants(TypeListe<uint32_t>& ANumeros, TXiClientServeur_* ATable, uint32_t ANumero, bool ATous) override
  {
    if (ATable != FCible)
      return;
    for (TParcoursXi p = FOwner->Parcourir(); p.Suivant();) {
      uint32_t v = Valeur(FOwner->ContenuVivant(p.Numero()));
      if (v != 0 && (FParIdent ? FCible->NumeroDIdent(v) : v) == ANumero) {
        ANumeros.Ajouter(p.Numero());
        if (!ATous)
          return;
      }
    }
  }
  const TExclusionReference* Exclusions(const void*) override { return FExclusions; }
  void DescriptionCible(std::string& ATexte) const override { ATexte = FCible->ClassName(); }

private:
  TXiClientServeur_* FCible;
  bool FEnsemble;
};


// Typed client/server tables.
using TXiClassesBase = TXi<TypeClasseTest, TXiClientServeur_>;
using TXiElevesBase = TXi<TypeEleveTest, TXiClientServeur_>;

class TXiClassesTest : public TXiClassesBase
{
  VN_CLASSE(TXiClassesTest, TXiClassesBase)
public:
  TXiClassesTest() { DefinirIdentifiant(offsetof(TypeClasseTest, Ident), CreerIndex(false, {"Ident"}, "")); }
  uint32_t Ajouter(uint32_t AIdent, std::string ANom) { return AjouterArticle(TypeClasseTest{AIdent, std::move(ANom)}); }
};

class TXiElevesTest : public TXiElevesBase
{
  VN_CLASSE(TXiElevesTest, TXiElevesBase)
public:
  TXiElevesTest() { DefinirIdentifiant(offsetof(TypeEleveTest, Ident), CreerIndex(false, {"Ident"}, "")); }
  void Lier(TXiClassesTest* AClasses)
  {
    FRefClasse = new TRefTest(this, "Classe", AClasses, true, false);
    AjouterReferencement(FRefClasse);
    DeclarerReferenceVers(FRefClasse, AClasses);
    FRefParrain = new TRefTest(this, "Parrain", this, false, true);
    FRefParrain->FNullAutorise = true;
    AjouterReferencement(FRefParrain);
    DeclarerReferenceVers(FRefParrain, this);
  }
  uint32_t Ajouter(uint32_t AIdent, std::string ANom, uint32_t AClasse, uint32_t AParrain = 0)
  {
    return AjouterArticle(TypeEleveTest{AIdent, std::move(ANom), AClasse, AParrain});
  }
  TypeEleveTest Lu(uint32_t n)
  {
    TypeEleveTest e;
    (void)LireArticle(n, e);
    return e;
  }
  TRefTest* FRefClasse = nullptr;
  TRefTest* FRefParrain = nullptr;
};

// The base of the tests: classes, then pupils.
class TBaseTest : public TBaseXi
{
  VN_CLASSE(TBaseTest, TBaseXi)
public:
  using TBaseXi::TBaseXi;
  TXiClassesTest* Classes = nullptr;
  TXiElevesTest* Eleves = nullptr;
  std::vector<IPtr<IFournisseurArticlesInitiaux>> Fournisseurs;
  std::vector<const TClasse*> APurger;
  using TBaseXi::AjouterFournisseur;

protected:
  void CreerTables() override
  {
    Classes = Creer<TXiClassesTest>();
    AjouterTable(Classes);
    Eleves = Creer<TXiElevesTest>();
    AjouterTable(Eleves);
    Eleves->Lier(Classes);
  }
  std::vector<const TClasse*> ClassesAPurger(int32_t, bool) override { return APurger; }
};

struct TGardeBase
{
  TObjetPossede<TBaseTest> Base;
  explicit TGardeBase(bool APermissif = true) : Base(Creer<TBaseTest>(APermissif))
  {
    Base->Classes->Ajouter(100, "6A");  // 1
    Base->Classes->Ajouter(200, "5B");  // 2
    Base->Eleves->Ajouter(1, "Ana", 100);  // 1
    Base->Eleves->Ajouter(2, "Ben", 200, 1);  // 2, sponsored by 1
    Base->Eleves->Ajouter(3, "Clo", 0);  // 3, no class
  }
  TXiClassesTest* Classes() const { return Base->Classes; }
  TXiElevesTest* Eleves() const { return Base->Eleves; }
};

// Adds one class per load; may fail after adding it.
struct TFournisseur : TObjetInterfacable, IFournisseurArticlesInitiaux
{
  VN_CLASSE(TFournisseur, TObjetInterfacable, IFournisseurArticlesInitiaux)
public:
  TXiClassesTest* Classes = nullptr;
  bool Echouer = false;
  std::string Journal;
  void PreparerArticlesInitiaux(bool p) override { Journal += p ? "P" : "p"; }
  void ChargerArticlesInitiaux(bool) override
  {
    Classes->Ajouter(900, "initiale");
    if (Echouer)
      throw Exception("échec");
  }
  void TerminerArticlesInitiaux(int32_t n) override { Journal += "t" + std::to_string(n); }
};

// Records what it is asked to delete, and deletes nothing.
struct TDelegation : TObjetInterfacable, IDelegationSuppressionXi
{
  VN_CLASSE(TDelegation, TObjetInterfacable, IDelegationSuppressionXi)
public:
  std::vector<uint32_t> Recus;
  bool SupprimerArticles(std::span<const uint32_t> ANumeros, int32_t ADernier) override
  {
    Recus.assign(ANumeros.begin(), ANumeros.begin() + ADernier + 1);
    return true;
  }
};

bool Supprimer(TXiClientServeur_* AXi, std::vector<uint32_t> ANumeros)
{
  return AXi->SupprimerAvecControle(ANumeros, static_cast<int32_t>(ANumeros.size()) - 1);
}
}  // namespace

TEST(TXiClientServeur, Identifiants)
{
  TGardeBase b;
  EXPECT_EQ(b.Classes()->NumeroDIdent(200), 2u);
  EXPECT_EQ(b.Classes()->NumeroDIdent(300), 0u);
  EXPECT_EQ(b.Classes()->IdentDeNumero(1), 100u);
  EXPECT_EQ(b.Classes()->IdentDeNumero(9), 0u);
  EXPECT_EQ(b.Classes()->NumeroDIdentOuErreur(0), 0u);
  EXPECT_THROW(b.Classes()->NumeroDIdentOuErreur(300), EExceptionArticleInexistant);
  EXPECT_THROW(b.Classes()->IdentDeNumeroOuErreur(9), EExceptionArticleInexistant);
  EXPECT_EQ(b.Classes()->NumerosParIdent().EnVecteur(), (std::vector<uint32_t>{1, 2}));
  EXPECT_FALSE(TXiClientServeur_::EstIdentLocal(4294767295u));
  EXPECT_TRUE(TXiClientServeur_::EstIdentLocal(4294767296u));
}

TEST(TXiClientServeur, SuppressionsControlees)
{
  GOptionsLibrairies.debug = false;
  TGardeBase b;
  // A class still held by a pupil.
  try {
    Supprimer(b.Classes(), {1});
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    EXPECT_EQ(e.Message, "Tentative de suppression d'un article référencé");
    EXPECT_EQ(e.FTable, b.Classes());
    EXPECT_EQ(e.FNumeroArticle, 1u);
  }
  EXPECT_EQ(b.Classes()->NombreArticles(), 2);
  EXPECT_EQ(b.Classes()->NombreReferences(b.Classes(), 2), 1);
  // The sponsor alone is refused; with the pupil it sponsors, the set passes.
  EXPECT_THROW(Supprimer(b.Eleves(), {1}), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Supprimer(b.Eleves(), {1, 3}), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(b.Eleves()->NombreArticles(), 3);
  EXPECT_TRUE(Supprimer(b.Eleves(), {1, 2}));
  EXPECT_TRUE(Supprimer(b.Classes(), {1, 2}));
  EXPECT_TRUE(Supprimer(b.Eleves(), {}));
}

TEST(TXiClientServeur, MessageDeDeveloppement)
{
  GOptionsLibrairies.debug = true;
  TGardeBase b;
  b.Eleves()->Ajouter(4, "Dan", 100);
  try {
    Supprimer(b.Classes(), {1});
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    EXPECT_EQ(e.Message,
              "Tentative de suppression d'un article référencé : TXiElevesTest : (par_ident) Classe -> "
              "TXiClassesTest[1, 4]");
    EXPECT_EQ(e.FReferencements.size(), 1u);
  }
  GOptionsLibrairies.debug = false;
}

TEST(TXiClientServeur, ModificationsControlees)
{
  TGardeBase b;
  TypeEleveTest e = b.Eleves()->Lu(1);
  e.Nom = "Anaïs";
  EXPECT_TRUE(b.Eleves()->ModifierArticle(1, &e));
  // A changed reference or identifier is refused unless allowed, and then only when valid.
  struct TCas
  {
    uint32_t Classe, Ident, Flags;
    bool Accepte;
  };
  const TCas LCas[] = {
    {200, 1, 0, false}, {200, 1, cModifReferencesVerifiees, true}, {999, 1, cModifReferencesVerifiees, false},
    {100, 7, 0, false}, {100, 7, cModifIdentLibre, true},
  };
  for (const TCas& c : LCas) {
    TypeEleveTest LNouveau = b.Eleves()->Lu(1);
    TypeEleveTest LAvant = LNouveau;
    LNouveau.Classe = c.Classe;
    LNouveau.Ident = c.Ident;
    EXPECT_EQ(b.Eleves()->ModifierAvecControle(1, &LNouveau, c.Flags), c.Accepte) << c.Classe << " " << c.Ident;
    if (!c.Accepte) {
      EXPECT_EQ(b.Eleves()->DernierEtat(), cEtatXiModificationRefusee);
    }
    (void)b.Eleves()->ModifierAvecControle(1, &LAvant, cModifIdentLibre | cModifReferencesVerifiees);
  }
  // An excluded number is refused too.
  TExclusionReference LExclu{2, nullptr};
  b.Eleves()->FRefClasse->FExclusions = &LExclu;
  TypeEleveTest LNouveau = b.Eleves()->Lu(1);
  LNouveau.Classe = 200;
  EXPECT_FALSE(b.Eleves()->ModifierAvecControle(1, &LNouveau, cModifReferencesVerifiees));
  b.Eleves()->FRefClasse->FExclusions = nullptr;
}

TEST(TXiClientServeur, ContenusValides)
{
  TGardeBase b;
  const TInfoChamp* LClasse = b.Eleves()->InfosChamps()->GetInfoChamp("Classe");
  const TInfoChamp* LChamps[] = {LClasse};
  struct TCas
  {
    uint32_t Classe;
    bool ZeroAutorise, ZeroMasque, Valide;
  };
  const TCas LCas[] = {
    {100, false, false, true}, {999, false, false, false}, {0, false, false, false}, {0, true, false, true}, {0, false, true, true},
  };
  for (const TCas& c : LCas) {
    b.Eleves()->SetZeroAutorise(c.ZeroAutorise);
    GOptionsLibrairies.xi.autoriseZeroDansMasqueRecherche = c.ZeroMasque;
    TypeEleveTest e{9, "x", c.Classe, 0};
    EXPECT_EQ(b.Eleves()->ContenuValide(&e, LChamps, 0, 0), c.Valide) << c.Classe;
  }
  GOptionsLibrairies.xi.autoriseZeroDansMasqueRecherche = true;
  b.Eleves()->SetZeroAutorise(false);
}

TEST(TXiClientServeur, TransactionRestaureIdentMax)
{
  TGardeBase b;
  b.Classes()->SetIdentMax(200);
  b.Classes()->DebuterTransaction();
  b.Classes()->Ajouter(300, "4C");
  b.Classes()->SetIdentMax(300);
  b.Classes()->Annuler();
  EXPECT_EQ(b.Classes()->IdentMax(), 200u);
  EXPECT_EQ(b.Classes()->NumeroDIdent(300), 0u);
}

TEST(TBaseXi, TablesEtArticlesInitiaux)
{
  TGardeBase b;
  EXPECT_EQ(b.Base->NombreTables(), 2);
  EXPECT_EQ(b.Base->Table(1), b.Eleves());
  EXPECT_THROW(b.Base->Table(2), ERangeError);
  EXPECT_EQ(b.Base->TableDeClasse(&TXiElevesTest::ClasseStatique()), b.Eleves());
  EXPECT_EQ(b.Base->TableDeClasse(&TBaseTest::ClasseStatique()), nullptr);
  EXPECT_EQ(b.Classes()->BaseXi(), b.Base.get());
  EXPECT_EQ(b.Base->GestionArticlesInitiaux(), nullptr);

  auto* LGestion = new TGestionArticlesInitiauxEtCommandes(b.Base.get());
  b.Base->ObjetsParClasse().EnregistrerObjet(&TGestionArticlesInitiauxEtCommandes::ClasseStatique(), LGestion, true);
  auto* LFournisseur = Creer<TFournisseur>();
  IPtr<IFournisseurArticlesInitiaux> LGarde(LFournisseur);
  LFournisseur->Classes = b.Classes();
  LFournisseur->Echouer = true;
  b.Base->AjouterFournisseur(&TXiClassesTest::ClasseStatique(), LGarde);
  // A failing provider is swallowed; what it added is still noted.
  b.Base->ChargerArticlesInitiaux(nullptr, false);
  EXPECT_EQ(LFournisseur->Journal, "p");
  EXPECT_TRUE(LGestion->ATable(&TXiClassesTest::ClasseStatique()));
  EXPECT_FALSE(LGestion->ATable(&TXiElevesTest::ClasseStatique()));
  LFournisseur->Echouer = false;
  b.Base->ChargerArticlesInitiaux(&TXiClassesTest::ClasseStatique(), false);
  EXPECT_EQ(LFournisseur->Journal, "ppt3");
  b.Base->ChargerArticlesInitiaux(&TXiClassesTest::ClasseStatique(), true);
  EXPECT_EQ(LFournisseur->Journal, "ppt3P");
}

TEST(TBaseXi, GestionAbsenteSansPermission)
{
  TGardeBase b(false);
  EXPECT_THROW(b.Base->GestionArticlesInitiaux(), Exception);
}

TEST(TBaseXi, PurgeDesNonReferences)
{
  TGardeBase b;
  b.Classes()->Ajouter(300, "libre");
  b.Base->APurger = {&TXiClassesTest::ClasseStatique(), &TXiElevesTest::ClasseStatique()};
  b.Base->SupprimerNonReferences(0, false);
  // Classes 1 and 2 are held by pupils; pupil 1 sponsors pupil 2.
  EXPECT_EQ(b.Classes()->ListeNumeros().EnVecteur(), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(b.Eleves()->ListeNumeros().EnVecteur(), (std::vector<uint32_t>{1}));
}

TEST(TImplReferencement, TextesEtConversion)
{
  TGardeBase b;
  TRefTest* r = b.Eleves()->FRefClasse;
  struct TCas
  {
    bool ParIdent, NullAutorise;
    const char* Texte;
  };
  const TCas LCas[] = {
    {false, false, "TXiElevesTest : Classe -> TXiClassesTest"},
    {true, false, "TXiElevesTest : (par_ident) Classe -> TXiClassesTest"},
    {false, true, "TXiElevesTest : (null_ok) Classe -> TXiClassesTest"},
    {true, true, "TXiElevesTest : (par_ident, null_ok) Classe -> TXiClassesTest"},
  };
  for (const TCas& c : LCas) {
    r->FParIdent = c.ParIdent;
    r->FNullAutorise = c.NullAutorise;
    EXPECT_EQ(r->ToString(), c.Texte);
  }
  uint32_t LNumeros[] = {2, 5};
  EXPECT_EQ(r->ToStringAvecNumeros(LNumeros), std::string(LCas[3].Texte) + "[2, 5]");
  r->FParIdent = true;
  r->FNullAutorise = false;
  // The converter sees the referenced number (found by identifier) and writes its answer.
  TypeEleveTest e = b.Eleves()->Lu(2);
  uint32_t LVu = 0;
  auto LConvertir = [&](const std::string& AChamp, TXiClientServeur_* ACible, uint32_t AValeur, bool AParIdent, bool, TReferencement*) {
    EXPECT_EQ(AChamp, "Classe");
    EXPECT_EQ(ACible, b.Classes());
    EXPECT_TRUE(AParIdent);
    LVu = AValeur;
    return 7u;
  };
  struct TConvertisseur
  {
    decltype(LConvertir)* f;
    uint32_t Appel(const std::string& a, TXiClientServeur_* c, uint32_t v, bool p, bool n, TReferencement* r)
    {
      return (*f)(a, c, v, p, n, r);
    }
  } LObjet{&LConvertir};
  r->Convertir(&e, TConvertisseurReference(&LObjet, &TConvertisseur::Appel));
  EXPECT_EQ(LVu, 2u);
  EXPECT_EQ(e.Classe, 7u);
}

TEST(TXiClientServeur, DelegationDeSuppression)
{
  TGardeBase b;
  auto* LDelegation = Creer<TDelegation>();
  b.Eleves()->SetDelegationSuppression(IPtr<IDelegationSuppressionXi>(LDelegation));
  EXPECT_TRUE(Supprimer(b.Eleves(), {3}));
  EXPECT_EQ(LDelegation->Recus, (std::vector<uint32_t>{3}));
  EXPECT_EQ(b.Eleves()->NombreArticles(), 3);
  // The checks still come first.
  EXPECT_THROW(Supprimer(b.Eleves(), {1}), EExceptionReferencementArticleSurSuppression);
  b.Eleves()->SetDelegationSuppression(nullptr);
}
