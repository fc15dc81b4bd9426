/*
 * Checks the field tables built from record declarations, then the sort comparers built on them.
 * Each TInfoChamp holds an offset, a type and a parent, and reaches a value from the address of
 * the outermost record, which is how one table serves reading, writing, text and comparison.
 * Comparers take their keys as field names, looked up in a table, or directly as field pointers.
 * The fields a comparer returns are the table's own objects, so the tests keep the table alive
 * while they use it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "CommunProduits/Fondation/BaseComparer.h"
#include "CommunProduits/Fondation/ChampsRTTI.h"
#include "CommunProduits/Fondation/TriFusion.h"

VN_ENUMERATION(TypeCoteTest, ctGauche, ctDroite);

// Element type used both alone and inside an array, so that nested names and offsets can be
// checked at two depths.
struct TypeInterieurTest
{
  std::string C;
  double D;
};
VN_RECORD(TypeInterieurTest, VN_CHAMP(C), VN_CHAMP(D));

// Gathers the shapes that are described differently: a nested record, an array indexed by an
// enumeration, an array of records, dynamic arrays of bytes and of integers, and plain values.
struct TypeExterieurTest
{
  int32_t A;
  TypeInterieurTest B;
  TTableauEnum<TypeCoteTest, int32_t> T;
  std::array<TypeInterieurTest, 2> U;
  TypeCoteTest Cote;
  std::vector<uint8_t> Octets;
  std::vector<int32_t> Entiers;
  bool Actif;
  uint32_t Compte;
};
VN_RECORD(TypeExterieurTest, VN_CHAMP(A), VN_CHAMP(B), VN_CHAMP(T), VN_CHAMP(U), VN_CHAMP(Cote), VN_CHAMP(Octets), VN_CHAMP(Entiers),
          VN_CHAMP(Actif), VN_CHAMP(Compte));

namespace
{
// Puts C between angle brackets, so that "dedans" becomes "<dedans>" and the tests can tell this
// text form from the raw field.
class TReprInterieurTest : public TStringReprDecl
{
  VN_CLASSE(TReprInterieurTest, TStringReprDecl)
public:
  static std::string ToStringRepr(const void* AContenu) { return "<" + static_cast<const TypeInterieurTest*>(AContenu)->C + ">"; }
};
// Throws on purpose, to check that a failing text form becomes a placeholder instead of stopping
// the display of the whole record.
class TReprQuiLeveTest : public TStringReprDecl
{
  VN_CLASSE(TReprQuiLeveTest, TStringReprDecl)
public:
  static std::string ToStringRepr(const void*) { throw Exception("illisible"); }
};
}  // namespace

// Same fields as TypeInterieurTest, but declared with a text form; that attribute alone changes
// which fields the standard filter keeps.
struct TypeInterieurReprTest
{
  std::string C;
  double D;
};
VN_RECORD_ATTRIBUTS(TypeInterieurReprTest, (std::make_shared<DefaultStringRepr>(&TReprInterieurTest::ClasseStatique())), VN_CHAMP(C),
                    VN_CHAMP(D));
struct TypeIllisibleTest
{
  int32_t X;
};
VN_RECORD_ATTRIBUTS(TypeIllisibleTest, (std::make_shared<DefaultStringRepr>(&TReprQuiLeveTest::ClasseStatique())), VN_CHAMP(X));

struct TypeAvecReprTest
{
  int32_t A;
  TypeInterieurReprTest B;
  TypeIllisibleTest I;
};
VN_RECORD(TypeAvecReprTest, VN_CHAMP(A), VN_CHAMP(B), VN_CHAMP(I));

TEST(ChampsRTTI, ChampsImbriquesEtElementsDeTableaux)
{
  auto LInfos = InfosChampsDe<TypeExterieurTest>();
  // A field comes just before its sub-fields, depth first. Fixed arrays list their elements, which
  // sit at known offsets in the record; dynamic arrays have a single entry because their elements
  // live elsewhere.
  const std::vector<std::string> LNoms = {"A",    "B",      "B.C",     "B.D",    "T",     "T[ctGauche]", "T[ctDroite]",
                                          "U",    "U[0]",   "U[0].C",  "U[0].D", "U[1]",  "U[1].C",      "U[1].D",
                                          "Cote", "Octets", "Entiers", "Actif",  "Compte"};
  EXPECT_EQ(LInfos->GetNomChamps(), LNoms);

  struct TCas
  {
    const char* Nom;
    size_t Offset;
    const char* Parent;
  };
  // Start of U[1]: the elements of a std::array are contiguous, so it lies one element after U.
  const size_t LU1 = offsetof(TypeExterieurTest, U) + sizeof(TypeInterieurTest);
  // Names are looked up without regard to case ("u[1].d"), while the parent's name comes back as
  // declared. Offsets count from the outermost record, so B.C adds the offset of C to that of B.
  const TCas LCas[] = {
    {"b.c", offsetof(TypeExterieurTest, B) + offsetof(TypeInterieurTest, C), "B"},
    {"B.D", offsetof(TypeExterieurTest, B) + offsetof(TypeInterieurTest, D), "B"},
    {"T[ctDroite]", offsetof(TypeExterieurTest, T) + sizeof(int32_t), "T"},
    {"u[1].d", LU1 + offsetof(TypeInterieurTest, D), "U[1]"},
    {"A", offsetof(TypeExterieurTest, A), nullptr},
  };
  for (const TCas& c : LCas) {
    const TInfoChamp* LChamp = LInfos->GetInfoChamp(c.Nom);
    ASSERT_NE(LChamp, nullptr) << c.Nom;
    EXPECT_EQ(LChamp->Offset(), static_cast<int32_t>(c.Offset)) << c.Nom;
    if (c.Parent)
      EXPECT_EQ(LChamp->Parent()->NomChamp(), c.Parent) << c.Nom;
    else
      EXPECT_EQ(LChamp->Parent(), nullptr);
  }
  // For an array these are the labels of its indexes: the enumeration's names, or numbers from 0
  // for a plain array.
  EXPECT_EQ(LInfos->GetInfoChamp("T")->ValeursEnum(), (std::vector<std::string>{"ctGauche", "ctDroite"}));
  EXPECT_EQ(LInfos->GetInfoChamp("U")->ValeursEnum(), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(LInfos->GetInfoChamp("absent"), nullptr);
  // The free function accepts a null table and answers null, as for an unknown name.
  EXPECT_EQ(GetInfoChamp(nullptr, "A"), nullptr);

  const TInfoChamp* LD = LInfos->GetInfoChamp("B.D");
  EXPECT_EQ(LD->Size(), 8);
  EXPECT_EQ(LD->TypeKind(), tkFloat);
  EXPECT_EQ(LD->ToString(), "B.D @" + std::to_string(LD->Offset()) + " : tkFloat");
  // Byte arrays compare as blobs; other dynamic arrays have no comparer.
  ASSERT_TRUE(LInfos->GetInfoChamp("Octets")->Comparateur());
  EXPECT_FALSE(LInfos->GetInfoChamp("Entiers")->Comparateur());
  TypeExterieurTest X{}, Y{};
  X.Octets = {1, 2};
  Y.Octets = {3};
  // The longer blob comes out greater although its first byte is smaller (1 against 3), so here
  // length outweighs content.
  EXPECT_EQ(LInfos->GetInfoChamp("Octets")->Comparateur()->Comparer(&X.Octets, &Y.Octets), 1);
}

TEST(ChampsRTTI, ModeAPlat)
{
  // Flat mode gives one entry per declared field, without sub-fields or elements. The name carries
  // the shape instead: the element count for a fixed array, and for a dynamic one a number equal
  // to the element size, 1 for uint8_t and 4 for int32_t.
  auto LInfos = CreerInfosChampsAPlat(TypeInfo<TypeExterieurTest>());
  EXPECT_EQ(LInfos->GetNomChamps(),
            (std::vector<std::string>{"A", "B", "T[2]", "U[2]", "Cote", "Octets[Dyn(1)]", "Entiers[Dyn(4)]", "Actif", "Compte"}));
  // Arrays of more dimensions are left out.
  TTypeInfo LDeuxDimensions = *TypeInfo<std::array<int32_t, 4>>();
  // Changes a copy, because the description returned by TypeInfo is not this test's own.
  LDeuxDimensions.NombreDimensions = 2;
  TTypeInfo LRecord;
  LRecord.Kind = tkRecord;
  // M gets the two-dimensional type below, and Sans has no type at all, which must not prevent it
  // from being listed.
  LRecord.Champs = {{"M", 0, nullptr, {}}, {"Sans", 16, nullptr, {}}};
  const TTypeInfo* LPtr = &LDeuxDimensions;
  static const TTypeInfo* GDeux = LPtr;
  LRecord.Champs[0].Type = [] { return GDeux; };
  EXPECT_EQ(CreerInfosChampsAPlat(&LRecord)->GetNomChamps(), (std::vector<std::string>{"Sans"}));
  // The full mode keeps M but lists no elements for it. A field without a type reports size -1 and
  // tkUnknown.
  auto LComplet = CreerInfosChamps(&LRecord);
  EXPECT_EQ(LComplet->GetNomChamps(), (std::vector<std::string>{"M", "Sans"}));
  EXPECT_EQ(LComplet->GetInfoChamp("Sans")->Size(), -1);
  EXPECT_EQ(LComplet->GetInfoChamp("Sans")->TypeKind(), tkUnknown);
}

TEST(ChampsRTTI, DoublonsRefuses)
{
  TInfosChamps LInfos;
  LInfos.Ajouter(std::make_unique<TInfoChamp>(nullptr, "Nom", 0, 4, TypeInfo<int32_t>()));
  try {
    // Same name in another case: since lookups ignore case, accepting it would make one of the two
    // unreachable by name. The refused field is not counted, hence a count of 1 afterwards.
    LInfos.Ajouter(std::make_unique<TInfoChamp>(nullptr, "NOM", 4, 4, TypeInfo<int32_t>()));
    FAIL();
  } catch (const EListError& E) {
    EXPECT_EQ(E.Message, "Doublons non autorisés");
  }
  EXPECT_EQ(LInfos.Nombre(), 1u);
}

TEST(ChampsRTTI, FiltresEtTextes)
{
  auto LSansRepr = InfosChampsDe<TypeExterieurTest>();
  std::vector<std::string> LStd;
  for (const auto& LChamp : LSansRepr->Champs())
    if (TInfosChamps::Garder(*LChamp, mfStd))
      LStd.push_back(LChamp->NomChamp());
  // Records without text form are represented by their sub-fields; arrays stay.
  EXPECT_EQ(std::count(LStd.begin(), LStd.end(), "B"), 0);
  EXPECT_EQ(std::count(LStd.begin(), LStd.end(), "B.C"), 1);
  EXPECT_EQ(std::count(LStd.begin(), LStd.end(), "U[0]"), 0);
  EXPECT_EQ(std::count(LStd.begin(), LStd.end(), "T"), 1);
  EXPECT_EQ(LSansRepr->NomsChamps(mfRaw).size(), LSansRepr->Nombre());

  auto LAvecRepr = InfosChampsDe<TypeAvecReprTest>();
  EXPECT_EQ(LAvecRepr->GetNomChamps(), (std::vector<std::string>{"A", "B", "B.C", "B.D", "I", "I.X"}));
  TypeAvecReprTest LValeur{3, {"dedans", 1.5}, {0}};
  EXPECT_EQ(LAvecRepr->StrContenuSimple(&LValeur, mfStd),
            (std::vector<std::string>{"3", "<dedans>", "<Invalide, exception dans TInfoChamp.StrContenuChamp>"}));
  // The raw filter keeps everything in table order, A, B, B.C, so index 2 is the inner field
  // without brackets.
  EXPECT_EQ(LAvecRepr->StrContenuSimple(&LValeur, mfRaw)[2], "dedans");
  EXPECT_EQ(LAvecRepr->ContenuInexistant(mfStd), (std::vector<std::string>(3, "<>")));
  // The question is about the parent only: B has a text form itself, but nothing above it does.
  EXPECT_TRUE(LAvecRepr->GetInfoChamp("B.C")->Parent_Has_Repr());
  EXPECT_FALSE(LAvecRepr->GetInfoChamp("B")->Parent_Has_Repr());
  auto LAffichables = LAvecRepr->GetValuesAffichables(&LValeur, mfStd);
  ASSERT_EQ(LAffichables.size(), 3u);
  int64_t LOrdinal = 0;
  EXPECT_TRUE(LAffichables[0].Value.TryAsOrdinal(LOrdinal));
  EXPECT_EQ(LOrdinal, 3);
  EXPECT_EQ(LAvecRepr->ToString().substr(0, 17), "A @0 : tkInteger;");

  TypeExterieurTest X{};
  X.T[ctDroite] = 5;
  X.Entiers = {1, -2};
  X.U[1].D = 2.5;
  // StrContenuChamp takes the address of the whole record, not of the field, and applies the
  // field's offset itself, even for an inner field such as U[1].D. Decimals are written with a
  // comma.
  EXPECT_EQ(LSansRepr->GetInfoChamp("T")->StrContenuChamp(&X), "[0,5]");
  EXPECT_EQ(LSansRepr->GetInfoChamp("Entiers")->StrContenuChamp(&X), "[1,-2]");
  EXPECT_EQ(LSansRepr->GetInfoChamp("Octets")->StrContenuChamp(&X), "[]");
  EXPECT_EQ(LSansRepr->GetInfoChamp("U[1].D")->StrContenuChamp(&X), "2,5");
  EXPECT_EQ(LSansRepr->GetInfoChamp("Cote")->StrContenuChamp(&X), "ctGauche");
}

TEST(ChampsRTTI, ValeursLuesEtEcrites)
{
  auto LInfos = InfosChampsDe<TypeExterieurTest>();
  TypeExterieurTest X{};
  const TInfoChamp* LActif = LInfos->GetInfoChamp("Actif");
  const TInfoChamp* LCompte = LInfos->GetInfoChamp("Compte");
  const TInfoChamp* LA = LInfos->GetInfoChamp("A");
  // Setters and getters act only on a field of their own type. On another type a setter writes
  // nothing and a getter answers false or 0, without an error.
  LActif->SetBoolean(&X, true);
  LCompte->SetCardinal(&X, 42);
  LA->SetCardinal(&X, 9);  // not a Cardinal: nothing
  EXPECT_TRUE(X.Actif);
  EXPECT_EQ(X.Compte, 42u);
  EXPECT_EQ(X.A, 0);
  EXPECT_TRUE(LActif->GetBoolean(&X));
  EXPECT_EQ(LCompte->GetCardinal(&X), 42u);
  EXPECT_EQ(LA->GetCardinal(&X), 0u);
  EXPECT_FALSE(LCompte->GetBoolean(&X));

  const TInfoChamp* LCote = LInfos->GetInfoChamp("Cote");
  EXPECT_TRUE(LCote->CheckValue(&X));
  // Fills the enumeration with a value that neither of its two names has, which a plain assignment
  // would not allow without a cast.
  std::memset(&X.Cote, 7, sizeof X.Cote);
  EXPECT_FALSE(LCote->CheckValue(&X));
  EXPECT_TRUE(LA->CheckValue(&X));
}

// ---- Multi-field comparers ----------------------------------------------------------------

struct TypeEleveTest
{
  std::string Nom;
  double Date;
  int32_t Rang;
  std::vector<int32_t> Notes;
};
// Date is a double declared with a date type. Notes is there because an integer array has no
// comparer, which the error test relies on.
VN_RECORD(TypeEleveTest, VN_CHAMP(Nom), VN_CHAMP_TYPE(Date, TTypeInfoDateTime), VN_CHAMP(Rang), VN_CHAMP(Notes));

TEST(ComparateurChamps, TriSurPlusieursChampsDontDescendants)
{
  auto LInfos = InfosChampsDe<TypeEleveTest>();
  // A leading "!" reverses the order of that key alone.
  TComparateurChamps LOrdre({"Nom", "!Date"}, LInfos.get());
  EXPECT_EQ(LOrdre.ToString(), "[Nom, !Date]");
  EXPECT_EQ(LOrdre.NbChamps(), 2);
  std::vector<TypeEleveTest> LEleves = {
    {"Bernard", 10, 1, {}}, {"alice", 5, 2, {}}, {"Bernard", 30, 3, {}}, {"Alice", 20, 4, {}}, {"bernard", 20, 5, {}}};
  TrierFusion(LEleves, [&](const TypeEleveTest& a, const TypeEleveTest& b) { return LOrdre.ComparerArticles(&a, &b); });
  std::vector<int32_t> LRangs;
  for (const auto& e : LEleves)
    LRangs.push_back(e.Rang);
  // Names compare ignoring case; equal names, latest date first.
  EXPECT_EQ(LRangs, (std::vector<int32_t>{4, 2, 3, 5, 1}));

  // Only the first key.
  EXPECT_EQ(LOrdre.ComparerArticles(&LEleves[2], &LEleves[4], 1), 0);
  // The dates are 30 and 10; with the second key descending the later date comes first, so the
  // result is negative where the first key alone gave 0.
  EXPECT_LT(LOrdre.ComparerArticles(&LEleves[2], &LEleves[4]), 0);
  EXPECT_EQ(LOrdre.GetChamps(), (std::vector<const TInfoChamp*>{LInfos->GetInfoChamp("Nom"), LInfos->GetInfoChamp("Date")}));
}

TEST(ComparateurChamps, TexteSansCasseNiAccents)
{
  auto LInfos = InfosChampsDe<TypeEleveTest>();
  TypeEleveTest A{"Élodie", 0, 0, {}}, B{"elodie", 0, 0, {}};
  // The "^" suffix makes a text key ignore accents; without it only case is ignored and the two
  // names differ.
  EXPECT_EQ(TComparateurChamps({"Nom^"}, LInfos.get()).ComparerArticles(&A, &B), 0);
  EXPECT_NE(TComparateurChamps({"Nom"}, LInfos.get()).ComparerArticles(&A, &B), 0);
  // The suffix changes nothing on other fields.
  TypeEleveTest C{"", 1, 0, {}}, D{"", 2, 0, {}};
  EXPECT_LT(TComparateurChamps({"Date^"}, LInfos.get()).ComparerArticles(&C, &D), 0);
  // "!" is kept in the text form but "^" is not, so that text does not fully describe the
  // comparer.
  EXPECT_EQ(TComparateurChamps({"!Nom^"}, LInfos.get()).ToString(), "[!Nom]");
}

TEST(ComparateurChamps, Erreurs)
{
  auto LInfos = InfosChampsDe<TypeEleveTest>();
  struct TCas
  {
    const char* Cle;
    const char* Message;
  };
  const TCas LCas[] = {
    {"!Absent^", "Erreur lors de la création de l'index : Champ \"Absent\" inexistant ou infos RTTI non renseignées ! : "},
    {"Notes", "Erreur lors de la création de l'index : pas de comparateur pour le champ \"Notes\""},
  };
  for (const TCas& c : LCas) {
    try {
      // The valid key comes first, so the failure arises on the second. Messages quote the bare
      // name, without "!" or "^".
      TComparateurChamps LOrdre({"Nom", c.Cle}, LInfos.get());
      ADD_FAILURE() << c.Cle;
    } catch (const EExceptionErreurCreationIndex& E) {
      EXPECT_EQ(E.Message, c.Message);
    }
  }
  EXPECT_THROW(TComparateurChamps({"Nom"}, nullptr), EExceptionErreurCreationIndex);
}

TEST(ComparateurChamps, DepuisInfosChamps)
{
  auto LInfos = InfosChampsDe<TypeEleveTest>();
  // A null field is accepted: it shows as "(nil)" and takes no part in the comparison, so B and C
  // with equal ranks give 0.
  TComparateurChamps LOrdre(std::vector<const TInfoChamp*>{LInfos->GetInfoChamp("Rang"), nullptr});
  EXPECT_EQ(LOrdre.ToString(), "[Rang, (nil)]");
  TypeEleveTest A{"x", 0, 1, {}}, B{"y", 0, 2, {}}, C{"z", 0, 2, {}};
  EXPECT_LT(LOrdre.ComparerArticles(&A, &B), 0);
  EXPECT_EQ(LOrdre.ComparerArticles(&B, &C), 0);
}
