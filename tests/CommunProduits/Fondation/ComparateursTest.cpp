#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CommunProduits/Fondation/BaseComparer.h"
#include "CommunProduits/Fondation/BaseSerializer.h"
#include "CommunProduits/Fondation/BaseStringRepr.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "CommunProduits/Fondation/OptionsDynamiques.h"

VN_ENUMERATION(TypeCouleurComparateurs, ccRouge, ccVert);

namespace
{
// Descriptor built by hand, for kinds and sizes that no C++ type of ours has.
TTypeInfo Descripteur(TTypeKind AKind, size_t ATaille, TOrdType AOrd = otSLong)
{
  TTypeInfo LInfo;
  LInfo.Kind = AKind;
  LInfo.Nom = "T";
  LInfo.Taille = ATaille;
  LInfo.OrdType = AOrd;
  return LInfo;
}

TFonctionComparaison Fonction(const IPtr<IComparateurNonType>& AComparateur)
{
  auto* LObjet = dynamic_cast<TComparateurNonTypeFoncComparaison*>(AComparateur.get());
  return LObjet ? LObjet->Fonction() : nullptr;
}

int32_t ComparerInverse(const void* A, const void* B) { return -TBaseComparer::ComparerInteger(A, B); }
IPtr<IComparateurNonType> DeclComparateurInverse() { return CreerComparateur(&ComparerInverse); }
}  // namespace

struct TypeEntierInverse
{
  int32_t Valeur;
};
VN_RECORD_ATTRIBUTS(TypeEntierInverse, (std::make_shared<DefaultComparer>(&DeclComparateurInverse)), VN_CHAMP(Valeur));

TEST(Comparateurs, DefautsParGenreEtTaille)
{
  struct TCas
  {
    TTypeInfo Info;
    TFonctionComparaison Attendu;
  };
  const TCas LCas[] = {
    {Descripteur(tkInteger, 4), &TBaseComparer::ComparerInteger},
    {Descripteur(tkInteger, 4, otULong), &TBaseComparer::ComparerCardinal},
    {Descripteur(tkInteger, 2, otUWord), &TBaseComparer::ComparerWord},
    {Descripteur(tkInteger, 2, otSWord), &TBaseComparer::ComparerSmallInt},
    {Descripteur(tkInteger, 1, otUByte), &TBaseComparer::ComparerByte},
    {Descripteur(tkInteger, 1, otSByte), &TBaseComparer::ComparerShortInt},
    {Descripteur(tkInteger, 8), nullptr},
    {Descripteur(tkInt64, 8), nullptr},
    {Descripteur(tkChar, 1), &TBaseComparer::ComparerAnsiChar},
    {Descripteur(tkEnumeration, 1), &TBaseComparer::ComparerByte},
    {Descripteur(tkEnumeration, 2), &TBaseComparer::ComparerWord},
    {Descripteur(tkEnumeration, 4), nullptr},
    {Descripteur(tkFloat, 8), &TBaseComparer::ComparerDouble},
    {Descripteur(tkFloat, 4), nullptr},
    {Descripteur(tkSet, 1), &TBaseComparer::ComparerByte},
    {Descripteur(tkSet, 2), &TBaseComparer::ComparerEnsembleDeuxOctets},
    {Descripteur(tkSet, 4), &TBaseComparer::ComparerEnsembleQuatreOctets},
    {Descripteur(tkSet, 9), &TBaseComparer::ComparerEnsembleNeufOctets},
    {Descripteur(tkClass, 8), &TBaseComparer::ComparerTObject},
    {Descripteur(tkUString, 32), &TBaseComparer::ComparerTexte},
    {Descripteur(tkRecord, 16), nullptr},
    {Descripteur(tkDynArray, 24), nullptr},
  };
  for (const TCas& c : LCas) {
    IPtr<IComparateurNonType> LComparateur = TInfosGlobalesComparateurs::Get(&c.Info, static_cast<int32_t>(c.Info.Taille));
    EXPECT_EQ(Fonction(LComparateur), c.Attendu) << NomTypeKind(c.Info.Kind) << " " << c.Info.Taille;
    // Each type is computed once: the second lookup gives the same object, nil included.
    EXPECT_EQ(TInfosGlobalesComparateurs::Get(&c.Info, 0), LComparateur);
  }

  // Sets of sizes without a routine: a bytewise comparer of their own size.
  TTypeInfo LEnsemble3 = Descripteur(tkSet, 3);
  IPtr<IComparateurNonType> LComparateur3 = TInfosGlobalesComparateurs::Get(&LEnsemble3, 3);
  auto* LParOctets = dynamic_cast<TComparateurEnsemble*>(LComparateur3.get());
  ASSERT_NE(LParOctets, nullptr);
  EXPECT_EQ(LParOctets->Size(), 3);
  const uint8_t A[3] = {1, 2, 3}, B[3] = {1, 2, 200};
  EXPECT_LT(LComparateur3->Comparer(A, B), 0);
}

TEST(Comparateurs, TypesEnregistresEtAttributs)
{
  struct TCas
  {
    const TTypeInfo* Info;
    TFonctionComparaison Attendu;
  };
  const TCas LCas[] = {
    {TypeInfo<uint32_t>(), &TBaseComparer::ComparerCardinal},
    {TTypeInfoDateTime::Get(), &TBaseComparer::ComparerDate},
    {TypeInfo<bool>(), &TBaseComparer::ComparerBoolean},
    {TypeInfo<int32_t>(), &TBaseComparer::ComparerInteger},
    {TypeInfo<double>(), &TBaseComparer::ComparerDouble},
    {TypeInfo<uint16_t>(), &TBaseComparer::ComparerWord},
    {TypeInfo<char16_t>(), &TBaseComparer::ComparerChar},
    {TypeInfo<char>(), &TBaseComparer::ComparerAnsiChar},
    {TypeInfo<int64_t>(), &TBaseComparer::ComparerInt64},
    {TypeInfo<TGUID>(), &TBaseComparer::ComparerTGUID},
    {TypeInfo<TypeCouleurComparateurs>(), &TBaseComparer::ComparerByte},
    {TypeInfo<uint64_t>(), nullptr},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(Fonction(TInfosGlobalesComparateurs::Get(c.Info, static_cast<int32_t>(c.Info->Taille))), c.Attendu) << c.Info->Nom;

  IPtr<IComparateurNonType> LInverse = TInfosGlobalesComparateurs::Get(TypeInfo<TypeEntierInverse>(), 4);
  ASSERT_TRUE(LInverse);
  TypeEntierInverse LUn{1}, LDeux{2};
  EXPECT_GT(LInverse->Comparer(&LUn, &LDeux), 0);
  EXPECT_EQ(TInfosGlobalesComparateurs::Get(nullptr, 4), nullptr);
}

TEST(Comparateurs, RoutinesDeBase)
{
  int16_t LMoinsUn = -1, LUn = 1;
  EXPECT_EQ(TBaseComparer::ComparerSmallInt(&LMoinsUn, &LUn), -1);
  uint32_t LGrand = 0x80000000u, LPetit = 1;
  EXPECT_EQ(TBaseComparer::ComparerCardinal(&LGrand, &LPetit), 1);
  std::string LA = "ecole", LB = "ÉCOLE", LC = "école", LD = "zèbre";
  EXPECT_EQ(TBaseComparer::ComparerTexte(&LC, &LB), 0);  // case ignored
  EXPECT_NE(TBaseComparer::ComparerTexte(&LA, &LC), 0);  // accents kept
  EXPECT_EQ(TBaseComparer::ComparerTexte(&LC, &LD), -1);

  std::vector<uint8_t> LVide, LVide2, LCourt{9}, LLong{1, 2}, LLong2{1, 3};
  EXPECT_EQ(TBaseComparer::ComparerBlob(&LVide, &LVide2), 0);
  EXPECT_EQ(TBaseComparer::ComparerBlob(&LCourt, &LLong), -1);
  EXPECT_EQ(TBaseComparer::ComparerBlob(&LLong2, &LLong), 1);

  TGUID G1 = TGUID::Depuis("{00000001-0000-0000-0000-000000000000}");
  TGUID G2 = TGUID::Depuis("{00000100-0000-0000-0000-000000000000}");
  // Bytes as stored: D1 is little-endian, so its low byte comes first.
  EXPECT_EQ(TBaseComparer::ComparerTGUID(&G1, &G2), 1);
}

TEST(Comparateurs, OrdreTotalDesDoubles)
{
  const double LInf = std::numeric_limits<double>::infinity();
  const double LNaNPositif = DoubleDepuisBits(0x7FF8000000000000ull);
  const double LNaNPositifGrand = DoubleDepuisBits(0x7FF8000000000001ull);
  const double LNaNNegatif = DoubleDepuisBits(0xFFF8000000000000ull);
  const double LNaNNegatifGrand = DoubleDepuisBits(0xFFF8000000000001ull);
  // In increasing order; equal neighbours marked.
  const double LOrdre[] = {LNaNNegatifGrand, LNaNNegatif, -LInf, -1.0, -0.0, 0.0, 1e-310, 1.0, LInf, LNaNPositif, LNaNPositifGrand};
  for (size_t i = 0; i < std::size(LOrdre); ++i)
    for (size_t j = 0; j < std::size(LOrdre); ++j) {
      bool LZeros = (i == 4 && j == 5) || (i == 5 && j == 4);
      int32_t LAttendu = i == j || LZeros ? 0 : (i < j ? -1 : 1);
      EXPECT_EQ(ComparerDoublesTotal(&LOrdre[i], &LOrdre[j]), LAttendu) << i << " " << j;
    }
  EXPECT_TRUE(DoublesEgaux(&LOrdre[4], &LOrdre[5]));
  EXPECT_EQ(ClasseDouble(BitsDouble(LNaNNegatif)), 0);
  EXPECT_EQ(ClasseDouble(BitsDouble(-LInf)), 1);
  EXPECT_EQ(ClasseDouble(BitsDouble(-0.0)), 2);
  EXPECT_EQ(ClasseDouble(BitsDouble(LInf)), 3);
  EXPECT_EQ(ClasseDouble(BitsDouble(LNaNPositif)), 4);
  EXPECT_EQ(TBaseComparer::ComparerDouble(&LOrdre[1], &LOrdre[2]), -1);
}

TEST(Comparateurs, AidesTypees)
{
  int32_t r = 99;
  EXPECT_TRUE(ComparerOctet(200, 10, r));
  EXPECT_EQ(r, 190);
  EXPECT_FALSE(ComparerEntier(3, 3, r));
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(ComparerCardinal(0xFFFFFFFFu, 1, r));
  EXPECT_EQ(r, 1);
  EXPECT_TRUE(ComparerCaractereAnsi('\xE9', 'a', r));
  EXPECT_EQ(r, 1);
  const double LNaN = std::nan("");
  EXPECT_TRUE(ComparerDouble(LNaN, 1.0, r));
  EXPECT_EQ(r, 1);
  EXPECT_TRUE(ComparerDouble(1.0, LNaN, r));
  EXPECT_EQ(r, 1);
  EXPECT_TRUE(ComparerDoubleTotal(1.0, LNaN, r));
  EXPECT_EQ(r, -1);
  EXPECT_TRUE(ComparerTableauOctets({1, 2, 3}, {1, 2, 3, 4, 5}, r));
  EXPECT_EQ(r, -2);
  std::vector<uint8_t> LMeme{4};
  EXPECT_FALSE(ComparerTableauOctets(LMeme, LMeme, r));
  EXPECT_TRUE(ComparerTableauOctets({1, 9}, {1, 3}, r));
  EXPECT_EQ(r, 6);

  struct TVersions
  {
    std::vector<uint32_t> A, B;
    int32_t Attendu;
  };
  const TVersions LVersions[] = {{{1, 2}, {1, 10}, -1}, {{2}, {1, 99}, 1}, {{1, 2}, {1, 2, 0}, -1}, {{3, 1}, {3, 1}, 0}};
  for (const TVersions& v : LVersions) {
    ComparerTableauCardinaux(v.A, v.B, r);
    EXPECT_EQ(r, v.Attendu);
  }

  EXPECT_FALSE(ComparerTexteSansCasseNiAccents("Élodie", "elodie", r));
  EXPECT_TRUE(ComparerTexteSansCasse("Élodie", "elodie", r));
  EXPECT_FALSE(ComparerTexteSansCasse("ÉLODIE", "élodie", r));
  EXPECT_TRUE(ComparerTexte("ÉLODIE", "élodie", r));
}

// ---- Serialisers, through a stand-in of the formatter ---------------------------------------

namespace
{
struct TFormateurFactice
{
  std::vector<std::string> Journal;
  std::string Lu = "relu";
  void EcrireBooleen(bool v) { Journal.push_back("Booleen " + std::to_string(v)); }
  bool LireBooleen() { return true; }
  void EcrireChar(char16_t v) { Journal.push_back("Char " + std::to_string(v)); }
  char16_t LireChar() { return u'z'; }
  void EcrireInteger(int32_t v) { Journal.push_back("Integer " + std::to_string(v)); }
  int32_t LireInteger() { return -5; }
  void EcrireWord(uint16_t v) { Journal.push_back("Word " + std::to_string(v)); }
  uint16_t LireWord() { return 65535; }
  void EcrireCardinal(uint32_t v) { Journal.push_back("Cardinal " + std::to_string(v)); }
  uint32_t LireCardinal() { return 4000000000u; }
  void EcrireDouble(double v) { Journal.push_back("Double " + std::to_string(v)); }
  double LireDouble() { return 0.25; }
  void EcrireDateTime(double v, bool AUTC) { Journal.push_back("DateTime " + std::to_string(v) + (AUTC ? " UTC" : "")); }
  double LireDateTime(bool) { return 45000.5; }
  void EcrireChaine(const std::string& v) { Journal.push_back("Chaine " + v); }
  std::string LireChaine() { return Lu; }
};

void SerialiseurFactice(bool, void*, IFormatter&) {}
TSerialiseur_ DeclSerialiseurFactice() { return &SerialiseurFactice; }
void SerialiseurEntierFactice(bool, void*, IFormatter&) {}
void SerialiseurTexteFactice(bool, void*, IFormatter&) {}
void SerialiseurDateFactice(bool, void*, IFormatter&) {}
}  // namespace

struct TypeAvecSerialiseur
{
  int32_t Valeur;
};
VN_RECORD_ATTRIBUTS(TypeAvecSerialiseur, (std::make_shared<DefaultSerializer>(&DeclSerialiseurFactice)), VN_CHAMP(Valeur));

TEST(Serialiseurs, RoutinesDeBaseParLeFormateur)
{
  using S = TBaseSerialiseurPour<TFormateurFactice>;
  TFormateurFactice F;
  bool b = false;
  int32_t i = 7;
  std::string s = "écrit";
  double d = 2.5;
  S::SerialiserBool(false, &b, F);
  S::SerialiserInteger(false, &i, F);
  S::SerialiserString(false, &s, F);
  S::SerialiserTDateTime(false, &d, F);
  EXPECT_EQ(F.Journal, (std::vector<std::string>{"Booleen 0", "Integer 7", "Chaine écrit", "DateTime 2.500000"}));
  S::SerialiserBool(true, &b, F);
  S::SerialiserInteger(true, &i, F);
  S::SerialiserString(true, &s, F);
  S::SerialiserTDateTime(true, &d, F);
  uint32_t c = 0;
  S::SerialiserCardinal(true, &c, F);
  EXPECT_TRUE(b);
  EXPECT_EQ(i, -5);
  EXPECT_EQ(s, "relu");
  EXPECT_EQ(d, 45000.5);
  EXPECT_EQ(c, 4000000000u);
}

TEST(Serialiseurs, RegistreParGenreApresInstallation)
{
  TSerialiseursDeBase LTable;
  LTable.Integer = &SerialiseurEntierFactice;
  LTable.String = &SerialiseurTexteFactice;
  LTable.DateTime = &SerialiseurDateFactice;
  // A nil computed before installation is not kept (the serialisation subsystem installs its
  // own at start-up: they are removed first).
  TInfosGlobalesSerialiseurs::Arreter();
  EXPECT_EQ(TInfosGlobalesSerialiseurs::Get(TypeInfo<int16_t>(), 2), nullptr);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::Get(TypeInfo<std::string>(), 32), nullptr);
  TInfosGlobalesSerialiseurs::InstallerSerialiseursDeBase(LTable);
  TTypeInfo LEntier = Descripteur(tkInteger, 4, otULong);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::Get(&LEntier, 4), &SerialiseurEntierFactice);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::Get(TypeInfo<std::string>(), 32), &SerialiseurTexteFactice);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::Get(TTypeInfoDateTime::Get(), 8), &SerialiseurDateFactice);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::Get(TypeInfo<int16_t>(), 2), nullptr);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::Get(TypeInfo<TypeCouleurComparateurs>(), 1), nullptr);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::Get(TypeInfo<TypeAvecSerialiseur>(), 4), &SerialiseurFactice);
}

// ---- Text forms and option attributes -------------------------------------------------------

namespace
{
class TReprHeureTest : public TStringReprDecl
{
  VN_CLASSE(TReprHeureTest, TStringReprDecl)
public:
  static std::string ToStringRepr(const void* AContenu) { return std::to_string(*static_cast<const int32_t*>(AContenu)) + " h"; }
};
}  // namespace

struct TypeHeureTest
{
  int32_t Heures;
};
VN_RECORD_ATTRIBUTS(TypeHeureTest,
                    (std::make_shared<DefaultStringRepr>(&TReprHeureTest::ClasseStatique()), std::make_shared<DeclNomOptions>("Horaires")),
                    VN_CHAMP(Heures, std::make_shared<DeclOption>("Heure d'ouverture")));

TEST(FormesTexte, AttributsDeTypeEtOptions)
{
  TClassStringReprDecl LRepr = TInfosGlobalesStringRepr::Get(TypeInfo<TypeHeureTest>(), 4);
  ASSERT_EQ(LRepr, &TReprHeureTest::ClasseStatique());
  TypeHeureTest LHeure{8};
  EXPECT_EQ(LRepr->ToStringRepr(&LHeure), "8 h");
  EXPECT_FALSE(LRepr->FromStrinRepr(&LHeure, "9 h"));
  EXPECT_EQ(TInfosGlobalesStringRepr::Get(TypeInfo<int32_t>(), 4), nullptr);
  EXPECT_THROW(TStringReprDecl::ClasseStatique().ToStringRepr(&LHeure), EAbstractError);

  const TTypeInfo* LInfo = TypeInfo<TypeHeureTest>();
  const DeclOption* LNom = LInfo->Attribut<DeclNomOptions>();
  ASSERT_NE(LNom, nullptr);
  EXPECT_EQ(LNom->Description(), "Horaires");
  const DeclOption* LOption = AttributDe<DeclOption>(LInfo->Champ("Heures")->Attributs);
  ASSERT_NE(LOption, nullptr);
  EXPECT_EQ(LOption->FDescription, "Heure d'ouverture");
  EXPECT_EQ(AttributDe<DeclNomOptions>(LInfo->Champ("Heures")->Attributs), nullptr);
}
