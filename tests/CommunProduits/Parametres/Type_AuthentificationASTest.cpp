#include "CommunProduits/Parametres/Type_AuthentificationAS.h"

#include <gtest/gtest.h>

#include "CommunProduits/Fondation/Hexa.h"

#include "CommunProduits/Serialisation/SerialisateurParametre.h"
#include "tests/CommunProduits/Serialisation/OutilsSerialisation.h"

namespace
{
std::string Hexa(const TBytes& AOctets) { return TableauOctetsEnHexa(AOctets, true); }
}  // namespace

TEST(AuthentificationASTest, LectureDeLaReponse)
{
  TypeReponseAuthentificationASUtilisateur R;
  EXPECT_FALSE(LireReponseAuthentification({1, 2, 3, 4}, R));
  ASSERT_TRUE(LireReponseAuthentification({0x01, 0x02, 0x00, 0x80, 0x01}, R));
  EXPECT_EQ(R.IdentUtilisateur, 0x80000201u);
  EXPECT_TRUE(R.NecessiteCreationSuperAdministrateur);
  EXPECT_TRUE(R.SecretChiffrement.empty());
  ASSERT_TRUE(LireReponseAuthentification({7, 0, 0, 0, 0, 0xAA, 0xBB}, R));
  EXPECT_EQ(R.IdentUtilisateur, 7u);
  EXPECT_FALSE(R.NecessiteCreationSuperAdministrateur);
  EXPECT_EQ(R.SecretChiffrement, (std::vector<uint8_t>{0xAA, 0xBB}));
}

TEST(AuthentificationASTest, TexteCleSession)
{
  TypeLoginOffusque LLogin = TypeLoginOffusque::Create("Éric.Dupont");
  TypeMotDePasseOffusque LMdp = TypeMotDePasseOffusque::Create("MotDePasse");
  EXPECT_EQ(TexteCleSession(LLogin, LMdp, {}), "$Éric.Dupont-MotDePasse$");
  EXPECT_EQ(TexteCleSession(LLogin, LMdp, {coIgnoreCase, coIgnoreNonSpace}), "$eric.dupont-MotDePasse$");
}

TEST(AuthentificationASTest, Exceptions)
{
  EXPECT_STREQ(ESAEchecAuthentification().what(), "Identifiant ou mot de passe incorrect");
  EXPECT_STREQ(ESAEchecAuthentification("Compte verrouillé").what(), "Compte verrouillé");
  EXPECT_STREQ(ESANonAutorise().what(), "Vos droits sont insuffisants.");
}

// As a server sends them: its own message, possibly empty; the console raises them by class.
TEST(AuthentificationASTest, ExceptionsRevenuesDuServeur)
{
  DeclarerExceptionsAuthentificationAS();
  auto Relire = [](EExceptionSerialisable&& AException, const std::string& AMessageServeur) {
    AException.Message = AMessageServeur;
    TBytes LOctets =
      EcrireBinaire([&](auto& LFormateur) { EcrireException(LFormateur.CommeFormatter(), AException.CommeExceptionPtr(), Tout()); });
    TLecteurBinaire LLecteur(LOctets);
    LeverExceptionLue(LLecteur.Formateur.CommeFormatter(), Tout());
  };
  try {
    Relire(ESAEchecAuthentification(), "");
    FAIL();
  } catch (const ESAEchecAuthentification& E) {
    EXPECT_STREQ(E.what(), "Identifiant ou mot de passe incorrect");
  }
  try {
    Relire(ESAEchecAuthentification(), "Compte verrouillé");
    FAIL();
  } catch (const ESAEchecAuthentification& E) {
    EXPECT_STREQ(E.what(), "Compte verrouillé");
  }
  try {
    Relire(ESANonAutorise(), "autre chose");
    FAIL();
  } catch (const ESANonAutorise& E) {
    EXPECT_STREQ(E.what(), "Vos droits sont insuffisants.");
  }
}

TEST(AuthentificationASTest, OctetsDesEnregistrements)
{
  TypeReponseAuthentificationASUtilisateur R{0x01020304, true, {0xAA}};
  TBytes LOctets = OctetsParametre(R);
  // User little-endian, the flag, then the secret as a counted array.
  EXPECT_EQ(Hexa(LOctets), "040302010101000000AA");
  TypeParametresASDelegation P;
  P.IdParametres = TGUID::Depuis("{1938E4ED-FF68-46DC-A65E-29ED15EFBCF8}");
  P.Nom = "é";
  P.Actif = true;
  P.ModesDeLogin = {ML_ModeEnseignant};
  P.Espaces.Inclure(9);
  LOctets = OctetsParametre(P);
  // The GUID in its memory layout, the counted UTF-8 name, the flag, the login modes as one
  // byte, the 32 bytes of spaces (space 9: bit 1 of byte 1), the last flag.
  EXPECT_EQ(Hexa(LOctets),
            "EDE4381968FFDC46A65E29ED15EFBCF8"
            "02000000C3A9"
            "01"
            "02"
            "0002000000000000000000000000000000000000000000000000000000000000"
            "00");
  TypeParametresASDelegation LRelu;
  LireParametre(LOctets, LRelu);
  EXPECT_EQ(LRelu.IdParametres, P.IdParametres);
  EXPECT_EQ(LRelu.Nom, "é");
  EXPECT_TRUE(LRelu.ModesDeLogin == P.ModesDeLogin);
  EXPECT_TRUE(LRelu.Espaces == P.Espaces);
}
