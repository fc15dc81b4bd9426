// The formatter forms of domains and versions, byte for byte through the binary formatter.
#include <gtest/gtest.h>

#include "CommunProduits/Fondation/Domaine.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"

namespace
{
template <class T>
TBytes Ecrire(const T& AValeur)
{
  TBytesStream LFlux;
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  AValeur.Serialiser(static_cast<IFormatter&>(static_cast<IBinaryFormatter&>(LFormateur)));
  return LFlux.Bytes();
}

template <class T>
T Lire(const TBytes& AOctets, T AValeur = T{})
{
  TBytesStream LFlux(AOctets);
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  AValeur.Deserialiser(static_cast<IFormatter&>(static_cast<IBinaryFormatter&>(LFormateur)));
  EXPECT_EQ(LFlux.GetPosition(), LFlux.GetSize());
  return AValeur;
}
}  // namespace

TEST(FormesFormateur, Domaines)
{
  TypeDomaine LCourt;
  LCourt.Inclure(1);
  LCourt.Inclure(9);
  EXPECT_EQ(Ecrire(LCourt), (TBytes{0x02, 0x02, 0, 0, 0, 0, 0, 0}));

  TypeDomaine LEtendu = LCourt;
  LEtendu.Inclure(64);
  LEtendu.Inclure(208);
  const TBytes LOctets = Ecrire(LEtendu);
  ASSERT_EQ(LOctets.size(), 32u);
  EXPECT_EQ(LOctets[0], 0x03);  // the extended flag
  EXPECT_EQ(LOctets[8], 0x01);  // cycle 64
  EXPECT_EQ(LOctets[24 + 2], 0x01);  // cycle 208 = bit 16 of word 3
  EXPECT_EQ(Lire<TypeDomaine>(LOctets).ToString(), "[1,9,64,208]");

  // An 8-byte form read over an extended domain leaves the high cycles empty.
  const TypeDomaine LRelu = Lire<TypeDomaine>(Ecrire(LCourt), LEtendu);
  EXPECT_EQ(LRelu.ToString(), "[1,9]");
  EXPECT_EQ(LRelu.Valeur[3], 0u);

  // The serialiser by type, as the serialisation subsystem registers it.
  TBytesStream LFlux;
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  TSerializerDomaine::SerialiserDomaine<IFormatter>(false, &LEtendu, static_cast<IBinaryFormatter&>(LFormateur));
  EXPECT_EQ(LFlux.Bytes(), LOctets);
}

TEST(FormesFormateur, Versions)
{
  EXPECT_EQ(Ecrire(TypeVersion::Create({})), (TBytes{0, 0, 0, 0}));
  const TBytes LOctets = Ecrire(TypeVersion::Create({2024, 1}));
  EXPECT_EQ(LOctets, (TBytes{2, 0, 0, 0, 0xE8, 0x07, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(Lire<TypeVersion>(LOctets, TypeVersion::Create({9, 9, 9})), TypeVersion::Create({2024, 1}));
  // A forged count fails at the end of the stream, a negative one at once.
  EXPECT_THROW(Lire<TypeVersion>(TBytes{0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}), Exception);
  EXPECT_THROW(Lire<TypeVersion>(TBytes{0xFF, 0xFF, 0xFF, 0xFF}), EReadError);
}
