/*
 * Pins the binary form of the delegation summaries. Resume builds an object with known field
 * values, AllerRetour writes it and reads it back, and the first test checks both the reread
 * interface and the exact bytes. The second test damages the stream by hand and expects the reader
 * to throw. Each test declares the classes itself before any stream is read, so either can run
 * alone.
 */
#include "CommunProduits/Parametres/DelegationAuthentificationAS.h"

#include <gtest/gtest.h>

#include "CommunProduits/Fondation/Hexa.h"

#include "tests/CommunProduits/Serialisation/OutilsSerialisation.h"

namespace
{
std::string Hexa(const TBytes& AOctets) { return TableauOctetsEnHexa(AOctets, true); }

// The raw pointer only serves to fill the fields; LRes holds the reference and is what the caller
// gets.
template <class C>
IPtr<IInterface> Resume(const std::string& ATexte = {})
{
  C* LObjet = Creer<C>();
  IPtr<IInterface> LRes(static_cast<IDelegationAuthentificationAS*>(LObjet));
  LObjet->ModesDeLogin = {ML_ModeEnseignant};
  LObjet->Espaces.Inclure(0);
  LObjet->Indicateur2 = true;
  TypeParametresASDelegation P;
  P.Nom = "p";
  P.Actif = true;
  LObjet->Parametres.push_back(P);
  // C is a template parameter, so a class without TexteProtocole makes this test false instead of
  // breaking the build. ATexte is then ignored.
  if constexpr (requires { LObjet->TexteProtocole; })
    LObjet->TexteProtocole = ATexte;
  return LRes;
}

// AOctets receives the written bytes so that the caller can compare them. Reste() must be 0: a
// reader that skips a trailing field would leave bytes behind.
IPtr<IInterface> AllerRetour(const IPtr<IInterface>& AObjet, TBytes& AOctets)
{
  AOctets = EcrireBinaire([&](TBinaryFormatter& F) { F.EcrireObjetInterface(AObjet.get(), Tout()); });
  TLecteurBinaire L(AOctets);
  IPtr<IInterface> LRelu;
  L.Formateur.LireObjetInterface(LRelu, Tout());
  EXPECT_EQ(L.Reste(), 0);
  return LRelu;
}
}  // namespace

TEST(DelegationAuthentificationASTest, ResumesRelusParClasse)
{
  DeclarerClassesDelegationAuthentificationAS();
  TBytes LCas, LEdu;
  IPtr<IDelegationCASAS> LRelu;
  ASSERT_TRUE(Supports(AllerRetour(Resume<TDelegationCASAS>("https://cas.example.org"), LCas), LRelu));
  EXPECT_EQ(LRelu->GetTexteProtocole(), "https://cas.example.org");
  EXPECT_EQ(LRelu->GetDelegation(), daCAS);
  EXPECT_TRUE(LRelu->GetModesDeLogin() == TypeModesDeLogin{ML_ModeEnseignant});
  EXPECT_TRUE(LRelu->GetEspaces().Contient(0));
  // Only the second flag was set, so swapping the two in the stream would show here.
  EXPECT_FALSE(LRelu->GetIndicateur1());
  EXPECT_TRUE(LRelu->GetIndicateur2());
  ASSERT_EQ(LRelu->GetParametres().size(), 1u);
  EXPECT_EQ(LRelu->GetParametres()[0].Nom, "p");

  IPtr<IDelegationEduConnectAS> LEduRelu;
  ASSERT_TRUE(Supports(AllerRetour(Resume<TDelegationEduConnectAS>(), LEdu), LEduRelu));
  EXPECT_EQ(LEduRelu->GetDelegation(), daEduConnect);
  // Space 0 is the lowest bit of the first of 32 bytes, hence "01" and 62 zero digits.
  const std::string LEspaces0 = "01" + std::string(62, '0'), LVides = std::string(64, '0');
  // Class name, protocol (the formatter writes ordinals on 32 bits), login modes, 32 bytes of spaces, the two flags, the parameter sets
  // (GUID, name, active, modes, spaces, forced entity id), then the CAS text.
  const std::string LCommun = "02" + LEspaces0 +
    "00"
    "01"
    "01000000" +
    std::string(32, '0') +
    "01000000"
    "70"
    "01"
    "00" +
    LVides + "00";
  // Lengths are 32-bit, low byte first: "10000000" is 16 for the class name, and "17000000" is 23
  // for the address text.
  EXPECT_EQ(Hexa(LCas),
            "10000000"
            "5444454C45474154494F4E4341534153"
            "01000000" +
              LCommun +
              "17000000"
              "68747470733A2F2F6361732E6578616D706C652E6F7267");
  // Nothing follows the parameter sets of EduConnect.
  EXPECT_EQ(Hexa(LEdu),
            "17000000"
            "5444454C45474154494F4E454455434F4E4E4543544153"
            "03000000" +
              LCommun);
}

TEST(DelegationAuthentificationASTest, NombreDeParametresNegatifRefuse)
{
  DeclarerClassesDelegationAuthentificationAS();
  IPtr<IInterface> LResume(static_cast<IDelegationAuthentificationAS*>(Creer<TDelegationCASAS>()));
  TBytes LOctets = EcrireBinaire([&](TBinaryFormatter& F) { F.EcrireObjetInterface(LResume.get(), Tout()); });
  // The count follows the class name (20 bytes), the protocol (4), the modes (1), the spaces (32)
  // and the two flags.
  const size_t LPositionNombre = 20 + 4 + 1 + 32 + 2;
  // No parameter set was added, so the count's low byte, at offset 59, is still 0. The 20 bytes of
  // the name are 4 of length and 16 of text.
  ASSERT_EQ(LOctets[LPositionNombre], 0);
  // Four FF bytes read as a signed 32-bit count give -1.
  for (size_t i = 0; i < 4; ++i)
    LOctets[LPositionNombre + i] = 0xFF;
  TLecteurBinaire L(LOctets);
  IPtr<IInterface> LRelu;
  EXPECT_THROW(L.Formateur.LireObjetInterface(LRelu, Tout()), Exception);
}
