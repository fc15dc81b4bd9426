#include <gtest/gtest.h>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Exception.h"

VN_ENUMERATION(TypeCouleurTest, coRouge, coVert, coBleu);
using TypeCouleursTest = TEnsemble<TypeCouleurTest>;

namespace
{
class TAttributLibelle : public TAttributRtti
{
  VN_CLASSE(TAttributLibelle, TAttributRtti)
public:
  explicit TAttributLibelle(std::string ALibelle) : Libelle(std::move(ALibelle)) {}
  std::string Libelle;
};
struct IObservateurTest : IInterface
{
  VN_IID(IObservateurTest, "{55555555-0000-0000-0000-000000000001}");
};
}  // namespace

struct TypePointTest
{
  int32_t X;
  double Y;
  std::string Nom;
  TypeCouleursTest Couleurs;
  std::vector<int64_t> Valeurs;
  IPtr<IObservateurTest> Observateur;
  Exception* Erreur;
};
VN_RECORD(TypePointTest, VN_CHAMP(X), VN_CHAMP(Y, std::make_shared<TAttributLibelle>("Ordonnée")), VN_CHAMP(Nom), VN_CHAMP(Couleurs),
          VN_CHAMP(Valeurs), VN_CHAMP(Observateur), VN_CHAMP(Erreur));

TEST(Rtti, Enumerations)
{
  const TTypeInfo* LInfo = TypeInfo<TypeCouleurTest>();
  EXPECT_EQ(LInfo->Kind, tkEnumeration);
  EXPECT_EQ(LInfo->Nom, "TypeCouleurTest");
  EXPECT_EQ(LInfo->MinValue, 0);
  EXPECT_EQ(LInfo->MaxValue, 2);
  EXPECT_EQ(LInfo->NomValeur(coBleu), "coBleu");
  EXPECT_EQ(LInfo->NomValeur(7), "7");
  EXPECT_EQ(LInfo->ValeurDeNom("COVERT"), coVert);
  EXPECT_EQ(LInfo->ValeurDeNom("inconnu"), -1);
  EXPECT_EQ(TypeInfo<bool>()->NomValeur(1), "True");
  static_assert(TBornesEnumeration<TypeCouleurTest>::Max == 2);
}

TEST(Rtti, RecordsEtTypesDesChamps)
{
  const TTypeInfo* LInfo = TypeInfo<TypePointTest>();
  ASSERT_EQ(LInfo->Kind, tkRecord);
  EXPECT_EQ(LInfo->Taille, sizeof(TypePointTest));
  ASSERT_EQ(LInfo->Champs.size(), 7u);

  struct TAttendu
  {
    const char* Nom;
    size_t Offset;
    TTypeKind Kind;
    const char* Type;
  };
  const TAttendu LAttendus[] = {
    {"X", offsetof(TypePointTest, X), tkInteger, "Integer"},
    {"Y", offsetof(TypePointTest, Y), tkFloat, "Double"},
    {"Nom", offsetof(TypePointTest, Nom), tkUString, "string"},
    {"Couleurs", offsetof(TypePointTest, Couleurs), tkSet, "set of TypeCouleurTest"},
    {"Valeurs", offsetof(TypePointTest, Valeurs), tkDynArray, "TArray<Int64>"},
    {"Observateur", offsetof(TypePointTest, Observateur), tkInterface, "IObservateurTest"},
    {"Erreur", offsetof(TypePointTest, Erreur), tkClass, "Exception"},
  };
  for (size_t i = 0; i < std::size(LAttendus); ++i) {
    const TChampRecord& LChamp = LInfo->Champs[i];
    EXPECT_EQ(LChamp.Nom, LAttendus[i].Nom);
    EXPECT_EQ(LChamp.Offset, LAttendus[i].Offset) << LChamp.Nom;
    EXPECT_EQ(LChamp.TypeInfo()->Kind, LAttendus[i].Kind) << LChamp.Nom;
    EXPECT_EQ(LChamp.TypeInfo()->Nom, LAttendus[i].Type) << LChamp.Nom;
  }
  EXPECT_EQ(LInfo->Champ("valeurs")->TypeInfo()->Element()->Nom, "Int64");
  EXPECT_EQ(LInfo->Champ("Couleurs")->TypeInfo()->Taille, 1u);
  EXPECT_EQ(LInfo->Champ("Observateur")->TypeInfo()->Guid, IObservateurTest::IID);
  EXPECT_EQ(LInfo->Champ("Erreur")->TypeInfo()->Classe, &Exception::ClasseStatique());
  EXPECT_EQ(LInfo->Champ("absent"), nullptr);

  const auto* LLibelle = AttributDe<TAttributLibelle>(LInfo->Champ("Y")->Attributs);
  ASSERT_NE(LLibelle, nullptr);
  EXPECT_EQ(LLibelle->Libelle, "Ordonnée");
  EXPECT_EQ(AttributDe<TAttributLibelle>(LInfo->Champ("X")->Attributs), nullptr);
}

TEST(Rtti, TypesDeBase)
{
  EXPECT_EQ(TypeInfo<uint8_t>()->Nom, "Byte");
  EXPECT_EQ(TypeInfo<uint8_t>()->MaxValue, 255);
  EXPECT_EQ(TypeInfo<int64_t>()->Kind, tkInt64);
  EXPECT_EQ(TypeInfo<char16_t>()->Kind, tkWChar);
  EXPECT_EQ(TypeInfo<float>()->FloatType, ftSingle);
  const TTypeInfo* LGuid = TypeInfo<TGUID>();
  EXPECT_EQ(LGuid->Kind, tkRecord);
  EXPECT_EQ(LGuid->Champ("D4")->TypeInfo()->NombreElements, 8u);
  EXPECT_EQ(LGuid->Champ("D4")->Offset, 8u);
}
