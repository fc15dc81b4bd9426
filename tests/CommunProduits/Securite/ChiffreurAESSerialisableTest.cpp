#include <gtest/gtest.h>

#include "CommunProduits/Securite/ChiffreurAESSerialisable.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/FSTout.h"

#include <algorithm>

namespace
{
TypeClasseFormatSerialisation Tout() { return FormatSerialisation<TFSTout>(); }

TBytes Ecrire(IInterface* AObjet)
{
  TBytesStream LFlux;
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  LFormateur.EcrireObjetInterface(AObjet, Tout());
  return LFlux.Bytes();
}

IPtr<IInterface> Lire(const TBytes& AOctets)
{
  TBytesStream LFlux(AOctets);
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  IPtr<IInterface> LObjet;
  LFormateur.LireObjetInterface(LObjet, Tout());
  return LObjet;
}

const std::vector<uint8_t> GCle(32, 0x5A);
const std::vector<uint8_t> GVecteur(16, 0x11);
}  // namespace

TEST(ChiffreurAESSerialisable, VoyageDansUnObjetSerialise)
{
  IPtr<IChiffreur> LEnvoye = TChiffreurAESSerialisable::Preparer(GCle, GVecteur);
  TBytes LOctets = Ecrire(LEnvoye.get());
  // Neither the key nor the vector appears in clear in the stream.
  EXPECT_EQ(std::search(LOctets.begin(), LOctets.end(), GCle.begin(), GCle.begin() + 8), LOctets.end());

  IPtr<IChiffreur> LRecu = Comme<IChiffreur>(Lire(LOctets));
  ASSERT_TRUE(LRecu);
  std::vector<uint8_t> LClair = {'b', 'o', 'n', 'j', 'o', 'u', 'r'};
  EXPECT_EQ(LRecu->Dechiffrer(LEnvoye->Chiffrer(LClair)), LClair);
  EXPECT_TRUE(LRecu->EstChiffrementDe(LClair, LEnvoye->Chiffrer(LClair)));
  // Written again, it gives back exactly the arrays it read.
  EXPECT_EQ(Ecrire(LRecu.get()), LOctets);
}

TEST(ChiffreurAESSerialisable, FormesCorrompuesEtObjetNonLu)
{
  // The content alone: two byte arrays, the first of a length that is not 4 + 16k.
  TBytesStream LFlux;
  {
    TBinaryFormatter F(&TEncoding::UTF8(), &LFlux, false);
    F.EcrireBytes(std::vector<uint8_t>(4 + 16 + 1, 7));
    F.EcrireBytes({});
  }
  LFlux.SetPosition(0);
  TBinaryFormatter LLecteur(&TEncoding::UTF8(), &LFlux, false);
  auto* LObjet = ::Creer<TChiffreurAESSerialisable>(true);
  IPtr<IChiffreur> LRef(LObjet);
  try {
    LObjet->Deserialiser(LLecteur.CommeFormatter(), Tout());
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Erreur de déssoffuscation.");
  }
  // Never read: its cipher methods raise instead of using a missing cipher.
  try {
    LRef->Chiffrer(std::vector<uint8_t>{1});
    FAIL();
  } catch (const Exception& E) {
    EXPECT_NE(E.Message.find("avant d'avoir été lu"), std::string::npos);
  }
}
