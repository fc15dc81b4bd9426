#include "Plateforme/HttpSys/Sddl.h"

#include <gtest/gtest.h>

namespace
{
TEST(Sddl, LectureDesEntrees)
{
  TypeDescripteurSddl D;
  ASSERT_TRUE(LireSddl("O:BAG:SYD:P(A;;GX;;;WD)(D;CI;GAGR;;;S-1-5-21-1-2-3-1001)(A;;0x10000000;;;NS)S:(AU;FA;GA;;;WD)", D));
  EXPECT_EQ(D.Proprietaire, "S-1-5-32-544");
  EXPECT_EQ(D.Groupe, "S-1-5-18");
  EXPECT_TRUE(D.DaclPresente);
  EXPECT_FALSE(D.DaclNulle);
  ASSERT_EQ(D.Entrees.size(), 3u);
  EXPECT_EQ(D.Entrees[0].Type, CTypeEntreeAutorisation);
  EXPECT_EQ(D.Entrees[0].Masque, CDroitGeneriqueExecution);
  EXPECT_EQ(D.Entrees[0].Sid, "S-1-1-0");
  EXPECT_EQ(D.Entrees[1].Type, CTypeEntreeRefus);
  EXPECT_EQ(D.Entrees[1].Drapeaux, 0x02);
  EXPECT_EQ(D.Entrees[1].Masque, CDroitGeneriqueTout | CDroitGeneriqueLecture);
  EXPECT_EQ(D.Entrees[1].Sid, "S-1-5-21-1-2-3-1001");
  EXPECT_EQ(D.Entrees[2].Masque, CDroitGeneriqueTout);
}

TEST(Sddl, DaclAbsenteOuNulle)
{
  TypeDescripteurSddl D;
  ASSERT_TRUE(LireSddl("O:BA", D));
  EXPECT_FALSE(D.DaclPresente);
  ASSERT_TRUE(LireSddl("D:NO_ACCESS_CONTROL", D));
  EXPECT_TRUE(D.DaclPresente);
  EXPECT_TRUE(D.DaclNulle);
  ASSERT_TRUE(LireSddl("D:", D));
  EXPECT_TRUE(D.DaclPresente);
  EXPECT_TRUE(D.Entrees.empty());
}

TEST(Sddl, TextesRefuses)
{
  TypeDescripteurSddl D;
  for (const char* LMauvais : {"", "X:", "D:(A;;GX;;;WD", "D:(A;;GX;;WD)", "D:(Q;;GX;;;WD)", "D:(A;;ZZ;;;WD)",
                               "D:(A;;GX;;;QQ)", "D:(A;;GX;;;S-1-)", "D:(A;;GX;;;S-1-5-x)", "D:(A;;GX;;;WD)D:(A;;GX;;;WD)",
                               "D:NO_ACCESS_CONTROL(A;;GX;;;WD)", "D:(A;;GX;{1};;WD)", "O:", "D:Q(A;;GX;;;WD)"})
    EXPECT_FALSE(LireSddl(LMauvais, D)) << LMauvais;
}

TEST(Sddl, ComptesConnus)
{
  std::string LDomaine, LNom;
  ASSERT_TRUE(NomCompteDeSid("S-1-1-0", LDomaine, LNom));
  EXPECT_EQ(LDomaine, "");
  EXPECT_EQ(LNom, "Tout le monde");
  ASSERT_TRUE(NomCompteDeSid(SidDeTexte("NS"), LDomaine, LNom));
  EXPECT_EQ(LDomaine + "\\" + LNom, "AUTORITE NT\\SERVICE RÉSEAU");
  EXPECT_FALSE(NomCompteDeSid("S-1-5-21-1-2-3-1001", LDomaine, LNom));
  EXPECT_EQ(SidDeTexte("s-1-5-032-544"), "S-1-5-32-544");
}
}  // namespace
