#include <gtest/gtest.h>

#include "Plateforme/Rtti/Valeur.h"

VN_ENUMERATION(TypeSaisonTest, saHiver, saEte);

namespace
{
class TAttributMarqueTest : public TAttributRtti
{
  VN_CLASSE(TAttributMarqueTest, TAttributRtti)
};
}  // namespace

VN_TYPE_DISTINCT(TTypeInfoDureeTest, double, "TypeDureeTest", std::make_shared<TAttributMarqueTest>());

struct TypeActiviteTest
{
  double Debut;
  double Duree;
  TTableauEnum<TypeSaisonTest, int16_t> ParSaison;
  std::vector<uint8_t> Octets;
  char Lettre;
  const TClasse* Classe;
  void* Opaque;
};
VN_RECORD_ATTRIBUTS(TypeActiviteTest, (std::make_shared<TAttributMarqueTest>()), VN_CHAMP_TYPE(Debut, TTypeInfoDateTime),
                    VN_CHAMP_TYPE(Duree, TTypeInfoDureeTest), VN_CHAMP(ParSaison), VN_CHAMP(Octets), VN_CHAMP(Lettre), VN_CHAMP(Classe),
                    VN_CHAMP_SANS_TYPE(Opaque));

TEST(RttiEtendu, TypesDistinctsEtAttributsDeType)
{
  const TTypeInfo* LInfo = TypeInfo<TypeActiviteTest>();
  EXPECT_NE(LInfo->Attribut<TAttributMarqueTest>(), nullptr);
  const TTypeInfo* LDebut = LInfo->Champ("Debut")->TypeInfo();
  const TTypeInfo* LDuree = LInfo->Champ("Duree")->TypeInfo();
  // Distinct descriptors that keep the kind of the type they copy.
  EXPECT_NE(LDebut, TypeInfo<double>());
  EXPECT_NE(LDuree, LDebut);
  EXPECT_EQ(LDebut->Nom, "TDateTime");
  EXPECT_EQ(LDuree->Nom, "TypeDureeTest");
  EXPECT_EQ(LDuree->Kind, tkFloat);
  EXPECT_EQ(LDuree->Taille, 8u);
  EXPECT_NE(LDuree->Attribut<TAttributMarqueTest>(), nullptr);
  EXPECT_EQ(TypeInfo<double>()->Attribut<TAttributMarqueTest>(), nullptr);
  EXPECT_EQ(LInfo->Champ("Opaque")->TypeInfo(), nullptr);
  EXPECT_EQ(LInfo->Champ("Lettre")->TypeInfo()->Kind, tkChar);
  EXPECT_EQ(LInfo->Champ("Classe")->TypeInfo()->Kind, tkClassRef);
}

TEST(RttiEtendu, TableauIndexeParEnumeration)
{
  const TTypeInfo* LTableau = TypeInfo<TTableauEnum<TypeSaisonTest, int16_t>>();
  EXPECT_EQ(LTableau->Kind, tkArray);
  EXPECT_EQ(LTableau->NombreElements, 2u);
  EXPECT_EQ(LTableau->Index(), TypeInfo<TypeSaisonTest>());
  EXPECT_EQ(LTableau->Nom, "array[TypeSaisonTest] of SmallInt");
  TTableauEnum<TypeSaisonTest, int16_t> LValeurs;
  LValeurs[saEte] = 7;
  EXPECT_EQ(LValeurs.Valeurs[1], 7);
}

TEST(RttiEtendu, OrdinauxLusParTailleEtSigne)
{
  int16_t LNegatif = -2;
  uint32_t LGrand = 4000000000u;
  int64_t LOrdinal = 0;
  ASSERT_TRUE(TypeInfo<int16_t>()->LireOrdinal(&LNegatif, LOrdinal));
  EXPECT_EQ(LOrdinal, -2);
  ASSERT_TRUE(TypeInfo<uint32_t>()->LireOrdinal(&LGrand, LOrdinal));
  EXPECT_EQ(LOrdinal, 4000000000);
  double LDouble = 1;
  EXPECT_FALSE(TypeInfo<double>()->LireOrdinal(&LDouble, LOrdinal));
}

TEST(RttiEtendu, ValeursTypeesEtTextes)
{
  struct TCas
  {
    TValue Valeur;
    const char* Texte;
  };
  const TCas LCas[] = {
    {TValue::De<int32_t>(-12), "-12"},
    {TValue::De<uint64_t>(18446744073709551615ull), "18446744073709551615"},
    {TValue::De(saEte), "saEte"},
    {TValue::De(true), "True"},
    {TValue::De(std::string("abc")), "abc"},
    {TValue::De(char16_t(u'é')), "é"},
    {TValue::De(1.5), "1,5"},
    {TValue::De(TEnsemble<TypeSaisonTest>{saHiver, saEte}), "[saHiver,saEte]"},
    {TValue::De(TGUID{}), "(record)"},
    {TValue(), "(empty)"},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(c.Valeur.ToString(), c.Texte);

  // A copy: the holder outlives the value it was made from.
  TValue LCopie;
  {
    std::vector<std::string> LNoms{"a", "b"};
    LCopie = TValue::De(LNoms);
  }
  ASSERT_EQ(LCopie.GetArrayLength(), 2u);
  EXPECT_EQ(LCopie.GetArrayElement(1).ToString(), "b");
  EXPECT_TRUE(LCopie.GetArrayElement(2).EstVide());
}
