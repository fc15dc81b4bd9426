// What the declaration macros accept, and what they refuse. In the test program this file holds the
// accepted declarations and checks their descriptors; the test plateforme_rtti_refus_compilation
// (RefusCompilation.cmake) compiles it again once per VN_REFUS_ case below and expects the compiler
// to refuse each one with a message naming the type.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Plateforme/Rtti/Rtti.h"

VN_ENUMERATION(TypeSaisonVerifiee, svHiver, svPrintemps, svEte, svAutomne);

namespace
{
struct TypeBaseVerifiee
{
  int32_t A = 0;
  std::string B;
};
// Methods of its own only, as the obfuscated values (members on both sides would leave offsetof
// to the compiler's goodwill).
struct TypeDeriveVerifie : TypeBaseVerifiee
{
  bool EstVide() const { return B.empty(); }
};
struct TypeConstruitVerifie
{
  int32_t A = 0;
  TypeConstruitVerifie() = default;
  explicit TypeConstruitVerifie(int32_t AA) : A(AA) {}
};
// Two records that are not standard layout: a std::function member, members on both sides of a base.
struct TypeAvecActionVerifie
{
  bool A = false;
  std::function<void()> Action;
  int64_t B = 0;
};
struct TypeDeriveEtenduVerifie : TypeBaseVerifiee
{
  bool C = false;
  double D = 0;
};
}  // namespace

VN_RECORD_DERIVE(TypeDeriveVerifie, TypeBaseVerifiee, VN_CHAMP(A), VN_CHAMP(B));
VN_RECORD_NON_COMPTABLE(TypeConstruitVerifie, (), 1, VN_CHAMP(A));
VN_RECORD(TypeAvecActionVerifie, VN_CHAMP(A), VN_CHAMP_SANS_TYPE(Action), VN_CHAMP(B));
VN_RECORD_DERIVE(TypeDeriveEtenduVerifie, TypeBaseVerifiee, VN_CHAMP(A), VN_CHAMP(B), VN_CHAMP(C), VN_CHAMP(D));

#if defined(VN_REFUS_CHAMP_OUBLIE)
struct TypeChampOublie
{
  int32_t A;
  std::string B;
  double C;
};
VN_RECORD(TypeChampOublie, VN_CHAMP(A), VN_CHAMP(C));
#elif defined(VN_REFUS_CHAMP_OUBLIE_NON_COPIABLE)
struct TypeChampNonCopiableOublie
{
  int32_t A;
  std::unique_ptr<int32_t> B;
};
VN_RECORD(TypeChampNonCopiableOublie, VN_CHAMP(A));
#elif defined(VN_REFUS_CHAMP_OUBLIE_DANS_LA_BASE)
struct TypeDeriveIncomplet : TypeBaseVerifiee
{};
VN_RECORD_DERIVE(TypeDeriveIncomplet, TypeBaseVerifiee, VN_CHAMP(A));
#elif defined(VN_REFUS_CHAMP_OUBLIE_DANS_LE_DERIVE)
struct TypeDeriveEtendu : TypeBaseVerifiee
{
  bool C;
};
VN_RECORD_DERIVE(TypeDeriveEtendu, TypeBaseVerifiee, VN_CHAMP(A), VN_CHAMP(B));
#elif defined(VN_REFUS_BASE_NON_NOMMEE)
struct TypeDeriveSansBase : TypeBaseVerifiee
{
  bool C;
};
VN_RECORD(TypeDeriveSansBase, VN_CHAMP(A), VN_CHAMP(B), VN_CHAMP(C));
#elif defined(VN_REFUS_CHAMP_DEUX_FOIS)
struct TypeChampDeuxFois
{
  int32_t A;
  int32_t B;
};
VN_RECORD(TypeChampDeuxFois, VN_CHAMP(A), VN_CHAMP(A), VN_CHAMP(B));
#elif defined(VN_REFUS_NON_AGREGAT)
struct TypeNonAgregat
{
  int32_t A = 0;
  explicit TypeNonAgregat(int32_t AA) : A(AA) {}
};
VN_RECORD(TypeNonAgregat, VN_CHAMP(A));
#elif defined(VN_REFUS_COMPTE_A_LA_MAIN_FAUX)
struct TypeCompteFaux
{
  int32_t A = 0;
  int32_t B = 0;
  TypeCompteFaux() = default;
};
VN_RECORD_NON_COMPTABLE(TypeCompteFaux, (), 2, VN_CHAMP(A));
#elif defined(VN_REFUS_VALEUR_SANS_NOM)
// The enumeration declared apart from its names, one value more than named.
enum TypeValeurSansNom : uint8_t { vsnA, vsnB, vsnC };
VN_ENUMERATION(TypeValeurSansNom, vsnA, vsnB);
#elif defined(VN_REFUS_NOM_VIDE)
VN_ENUMERATION(TypeNomVide, nvA, nvB, );
#endif

TEST(Rtti, RecordDeriveDecritSesChampsEtCeuxDeSaBase)
{
  const TTypeInfo* LInfo = TypeInfo<TypeDeriveVerifie>();
  ASSERT_EQ(LInfo->Champs.size(), 2u);
  EXPECT_EQ(LInfo->Champs[0].Nom, "A");
  EXPECT_EQ(LInfo->Champs[1].Offset, offsetof(TypeDeriveVerifie, B));
  EXPECT_EQ(LInfo->Champs[1].TypeInfo(), TypeInfo<std::string>());
  EXPECT_EQ(TypeInfo<TypeConstruitVerifie>()->Champs.size(), 1u);
}

// The offsets of records that are not standard layout are where the members of a real record lie.
TEST(Rtti, OffsetsDesRecordsNonStandardsSontCeuxDeLObjet)
{
  static_assert(!std::is_standard_layout_v<TypeAvecActionVerifie> && !std::is_standard_layout_v<TypeDeriveEtenduVerifie>);
  const auto LDecalage = [](const auto& AObjet, const auto& AMembre) {
    return static_cast<size_t>(reinterpret_cast<const char*>(&AMembre) - reinterpret_cast<const char*>(&AObjet));
  };
  const TypeAvecActionVerifie LAction;
  const std::vector<TChampRecord>& LChampsAction = TypeInfo<TypeAvecActionVerifie>()->Champs;
  ASSERT_EQ(LChampsAction.size(), 3u);
  EXPECT_EQ(LChampsAction[0].Offset, LDecalage(LAction, LAction.A));
  EXPECT_EQ(LChampsAction[1].Offset, LDecalage(LAction, LAction.Action));
  EXPECT_EQ(LChampsAction[2].Offset, LDecalage(LAction, LAction.B));
  const TypeDeriveEtenduVerifie LDerive;
  const std::vector<TChampRecord>& LChampsDerive = TypeInfo<TypeDeriveEtenduVerifie>()->Champs;
  ASSERT_EQ(LChampsDerive.size(), 4u);
  EXPECT_EQ(LChampsDerive[0].Offset, LDecalage(LDerive, LDerive.A));
  EXPECT_EQ(LChampsDerive[1].Offset, LDecalage(LDerive, LDerive.B));
  EXPECT_EQ(LChampsDerive[2].Offset, LDecalage(LDerive, LDerive.C));
  EXPECT_EQ(LChampsDerive[3].Offset, LDecalage(LDerive, LDerive.D));
  EXPECT_EQ(LChampsDerive[3].TypeInfo(), TypeInfo<double>());
}

TEST(Rtti, EnumerationDeclareeParSaListe)
{
  static_assert(sizeof(TypeSaisonVerifiee) == 1 && svHiver == 0 && svAutomne == 3);
  const TTypeInfo* LInfo = TypeInfo<TypeSaisonVerifiee>();
  EXPECT_EQ(LInfo->MaxValue, 3);
  EXPECT_EQ(LInfo->NomValeur(svEte), "svEte");
  EXPECT_EQ(TBornesEnumeration<TypeSaisonVerifiee>::Max, svAutomne);
}
