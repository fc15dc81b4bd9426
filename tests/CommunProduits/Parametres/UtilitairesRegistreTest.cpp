#include "CommunProduits/Parametres/UtilitairesRegistre.h"

#include "OutilsTestsParametres.h"

namespace
{
using UtilitairesRegistreTest = TestParametres;

TEST_F(UtilitairesRegistreTest, ErreursGardeesJusquALaSuivante)
{
  TRegistre LRegistre;
  EXPECT_EQ(LRegistre.LireUserClef("Software\\Varneth\\Assistance", "Expediteur"), "");
  EXPECT_TRUE(LRegistre.WasError());
  EXPECT_EQ(LRegistre.ErrorMessage(), "OpenKey failed for path \"Software\\Varneth\\Assistance\"");

  // Every level of a missing path is created.
  LRegistre.EcrireUserClef("Software\\Varneth\\Assistance", "Expediteur", "Jean Dupont");
  EXPECT_FALSE(LRegistre.WasError());
  EXPECT_EQ(LRegistre.ErrorMessage(), "OpenKey failed for path \"Software\\Varneth\\Assistance\"");
  EXPECT_EQ(LRegistre.LireUserClef("Software\\Varneth\\Assistance", "Expediteur"), "Jean Dupont");

  EXPECT_EQ(LRegistre.LireUserClef("Software\\Varneth\\Assistance", "Absente"), "");
  EXPECT_EQ(LRegistre.ErrorMessage(), "Key \"Absente\" not found in path \"Software\\Varneth\\Assistance\"");

  // Data beyond the read limit reads as missing; up to it, it reads whole.
  LRegistre.EcrireUserClef("Software\\Varneth", "Long", std::string(TRegistre::TailleMaxDonnees - 1, 'a'));
  EXPECT_EQ(LRegistre.LireUserClef("Software\\Varneth", "Long").size(), TRegistre::TailleMaxDonnees - 1);
  LRegistre.EcrireUserClef("Software\\Varneth", "Long", std::string(TRegistre::TailleMaxDonnees, 'a'));
  EXPECT_FALSE(LRegistre.WasError());
  EXPECT_EQ(LRegistre.LireUserClef("Software\\Varneth", "Long"), "");
  EXPECT_EQ(LRegistre.ErrorMessage(), "Key \"Long\" not found in path \"Software\\Varneth\"");

  // Texts past the limits are refused with the failure of their step.
  LRegistre.EcrireUserClef("Software\\" + std::string(300, 'k'), "x", "y");
  EXPECT_EQ(LRegistre.ErrorMessage(), "CreateKey failed for path \"Software\\" + std::string(300, 'k') + "\"");
  LRegistre.EcrireUserClef("Software\\Varneth", "Trop", std::string(TRegistre::LongueurMaxTexte + 1, 'v'));
  EXPECT_EQ(LRegistre.ErrorMessage(), "RegSetValueEx failed for path \"Software\\Varneth\" key \"Trop\"");

  // The machine's values are read, whatever their type, as the text before the first zero.
  TClefRegistre LClef;
  ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varneth", LClef), ERROR_SUCCESS);
  ASSERT_EQ(LClef.EcrireEntier32("Nombre", 0x41), ERROR_SUCCESS);
  EXPECT_EQ(LRegistre.LireClef("SOFTWARE\\Varneth", "Nombre"), "A");
  EXPECT_FALSE(LRegistre.WasError());
}
}  // namespace
