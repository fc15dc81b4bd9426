/*
 * Checks the reader of security descriptors in SDDL text: LireSddl yields either a parsed
 * descriptor or a result that is false, carries a French message and throws when its value is
 * asked for. Accounts come out as full SIDs, whichever way the text wrote them. The last test
 * covers the helpers that turn text into a SID and a SID into an account name.
 */
#include "Plateforme/HttpSys/Sddl.h"

#include <gtest/gtest.h>

namespace
{
TEST(Sddl, LectureDesEntrees)
{
  TResultatLecture<TypeDescripteurSddl> LLu =
    LireSddl("O:BAG:SYD:P(A;;GX;;;WD)(D;CI;GAGR;;;S-1-5-21-1-2-3-1001)(A;;0x10000000;;;NS)S:(AU;FA;GA;;;WD)");
  ASSERT_TRUE(LLu) << LLu.Message();
  // A reference into LLu, which must stay alive as long as D is used.
  const TypeDescripteurSddl& D = LLu.Valeur();
  EXPECT_EQ(D.Proprietaire, "S-1-5-32-544");
  EXPECT_EQ(D.Groupe, "S-1-5-18");
  EXPECT_TRUE(D.DaclPresente);
  EXPECT_FALSE(D.DaclNulle);
  // The text has four entries, but the audit entry after S: is not among those kept: Entrees holds
  // the access list only.
  ASSERT_EQ(D.Entrees.size(), 3u);
  EXPECT_EQ(D.Entrees[0].Type, CTypeEntreeAutorisation);
  EXPECT_EQ(D.Entrees[0].Masque, CDroitGeneriqueExecution);
  EXPECT_EQ(D.Entrees[0].Sid, "S-1-1-0");
  EXPECT_EQ(D.Entrees[1].Type, CTypeEntreeRefus);
  EXPECT_EQ(D.Entrees[1].Drapeaux, 0x02);
  // Rights written together are combined: GAGR is read as GA and GR, two letters at a time.
  EXPECT_EQ(D.Entrees[1].Masque, CDroitGeneriqueTout | CDroitGeneriqueLecture);
  EXPECT_EQ(D.Entrees[1].Sid, "S-1-5-21-1-2-3-1001");
  // The third entry gives its mask as a number, 0x10000000, the same bit as GA.
  EXPECT_EQ(D.Entrees[2].Masque, CDroitGeneriqueTout);
}

// Three cases that must not be confused: no D: part, a null list and a list with no entries. To
// Windows a null list lets everyone in, while an empty one lets nobody in.
TEST(Sddl, DaclAbsenteOuNulle)
{
  TResultatLecture<TypeDescripteurSddl> D = LireSddl("O:BA");
  ASSERT_TRUE(D);
  EXPECT_FALSE(D.Valeur().DaclPresente);
  ASSERT_TRUE(D = LireSddl("D:NO_ACCESS_CONTROL"));
  EXPECT_TRUE(D.Valeur().DaclPresente);
  EXPECT_TRUE(D.Valeur().DaclNulle);
  ASSERT_TRUE(D = LireSddl("D:"));
  EXPECT_TRUE(D.Valeur().DaclPresente);
  EXPECT_TRUE(D.Valeur().Entrees.empty());
}

TEST(Sddl, TextesRefuses)
{
  // Among them: five fields instead of six, a SID with nothing after its last dash, a second D:
  // part, and NO_ACCESS_CONTROL followed by an entry.
  for (const char* LMauvais : {"", "X:", "D:(A;;GX;;;WD", "D:(A;;GX;;WD)", "D:(Q;;GX;;;WD)", "D:(A;;ZZ;;;WD)", "D:(A;;GX;;;QQ)",
                               "D:(A;;GX;;;S-1-)", "D:(A;;GX;;;S-1-5-x)", "D:(A;;GX;;;WD)D:(A;;GX;;;WD)", "D:NO_ACCESS_CONTROL(A;;GX;;;WD)",
                               "D:(A;;GX;{1};;WD)", "O:", "D:Q(A;;GX;;;WD)"}) {
    TResultatLecture<TypeDescripteurSddl> D = LireSddl(LMauvais);
    EXPECT_FALSE(D) << LMauvais;
    EXPECT_THROW((void)D.Valeur(), ESddlInvalide) << LMauvais;
  }
}

TEST(Sddl, MessagesDesRefus)
{
  // Each message but the first quotes the whole text, and most also the piece at fault. With two
  // entries only the bad one is quoted; in "O:QQD:" the account is cut at QQ, before the next
  // part.
  const struct
  {
    const char* Texte;
    const char* Message;
  } CCas[] = {
    {"", "Le descripteur de sécurité est vide."},
    {"D:(A;;GX;;;WD)X:", "Le descripteur de sécurité « D:(A;;GX;;;WD)X: » est mal formé : « X: » ne commence pas par O:, G:, D: ou S:."},
    {"O:BAO:SY", "Le descripteur de sécurité « O:BAO:SY » est mal formé : la partie O: y figure deux fois."},
    {"O:QQD:", "Le descripteur de sécurité « O:QQD: » est mal formé : « QQ » n'est pas un compte connu."},
    {"D:Q(A;;GX;;;WD)", "Le descripteur de sécurité « D:Q(A;;GX;;;WD) » est mal formé : les indicateurs de liste « Q » sont inconnus."},
    {"D:(A;;GX;;;WD)(A;;ZZ;;;WD)",
     "Le descripteur de sécurité « D:(A;;GX;;;WD)(A;;ZZ;;;WD) » est mal formé : l'entrée « (A;;ZZ;;;WD) » n'est pas valide."},
    {"D:(A;;GX;;;WD", "Le descripteur de sécurité « D:(A;;GX;;;WD » est mal formé : l'entrée « (A;;GX;;;WD » n'est pas valide."},
    {"D:NO_ACCESS_CONTROL(A;;GX;;;WD)",
     "Le descripteur de sécurité « D:NO_ACCESS_CONTROL(A;;GX;;;WD) » est mal formé : une liste NO_ACCESS_CONTROL ne peut pas avoir "
     "d'entrées."},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(LireSddl(C.Texte).Message(), C.Message) << C.Texte;
}

TEST(Sddl, ComptesConnus)
{
  std::string LDomaine, LNom;
  ASSERT_TRUE(NomCompteDeSid("S-1-1-0", LDomaine, LNom));
  EXPECT_EQ(LDomaine, "");
  EXPECT_EQ(LNom, "Tout le monde");
  ASSERT_TRUE(NomCompteDeSid(SidDeTexte("NS"), LDomaine, LNom));
  EXPECT_EQ(LDomaine + "\\" + LNom, "AUTORITE NT\\SERVICE RÉSEAU");
  // The SID is well formed, but belongs to no built-in account, so there is no name to give.
  EXPECT_FALSE(NomCompteDeSid("S-1-5-21-1-2-3-1001", LDomaine, LNom));
  // The text is normalised, not just copied: the s becomes a capital and 032 loses its leading
  // zero, so that SIDs can be compared as strings.
  EXPECT_EQ(SidDeTexte("s-1-5-032-544"), "S-1-5-32-544");
}
}  // namespace
