/*
 * Tests the wrappers around system calls on Linux: error texts and exceptions built from errno
 * codes, number formatting, a description of the system, and small helpers for users, addresses
 * and machine names. Values that depend on the machine are compared with strerror or just checked
 * for being present, while formats are compared exactly. The description is read from a temporary
 * file so that its result does not depend on the distribution.
 */
#include "CommunProduits/Fondation/UtilitairesSysteme.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "CommunProduits/Fondation/ExceptionSysteme.h"
#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"

TEST(ExceptionSysteme, TexteDUnAppelEchoue)
{
  // The system's texts follow the locale of the machine.
  struct TCas
  {
    int Code;
    std::string Attendu;
  };
  // The code is written as eight hexadecimal digits of its 32-bit pattern, so 123456 gives
  // 0x0001E240 and -1 gives 0xFFFFFFFF.
  const TCas LCas[] = {
    {ENOENT, "Erreur interne (open, 0x00000002) : " + std::string(std::strerror(ENOENT))},
    {EACCES, "Erreur interne (open, 0x0000000D) : " + std::string(std::strerror(EACCES))},
    // A code the system has no text for leaves the text empty.
    {123456, "Erreur interne (open, 0x0001E240) : "},
    {-1, "Erreur interne (open, 0xFFFFFFFF) : "},
  };
  for (const TCas& C : LCas) {
    EXPECT_EQ(FormaterErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, C.Code, "open"), C.Attendu);
    EOSError LErreur = ExceptionErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, C.Code, "open");
    EXPECT_EQ(LErreur.Message, C.Attendu);
    EXPECT_EQ(LErreur.ErrorCode, C.Code);
  }
}

TEST(ExceptionSysteme, DerniereErreurEtLeverErreurSysteme)
{
  // This failed call leaves ENOENT in errno, and the checks down to ErreurOSSiEchec(false) read
  // it. A call placed in between that changes errno would break them.
  EXPECT_EQ(std::fopen("/chemin/qui/n/existe/pas", "r"), nullptr);
  EXPECT_EQ(DerniereErreurOS(), ENOENT);
  // The placeholders pick their argument by index: 0 is the code, 1 the system's text and 2 the
  // name of the call.
  EXPECT_EQ(FormaterDerniereErreurOS("%2:s/%0:d/%1:s", "fopen"), "fopen/2/" + std::string(std::strerror(ENOENT)));
  EXPECT_EQ(ErreurOSSiEchec(false), ENOENT);
  // On success the result is 0, even though errno still holds the earlier failure.
  EXPECT_EQ(ErreurOSSiEchec(true), 0);
  try {
    LeverErreurSysteme("pipe", EMFILE);
    FAIL();
  } catch (const EOSError& E) {
    EXPECT_EQ(E.Message, "Erreur interne (pipe, 0x00000018) : " + std::string(std::strerror(EMFILE)));
    EXPECT_EQ(E.ErrorCode, EMFILE);
  }
}

TEST(UtilitairesSysteme, EntierAvecSeparateurMilliers)
{
  struct TCas
  {
    int64_t Valeur;
    const char* Attendu;
  };
  // Groups of three are counted from the right and the sign is not a digit, so -999 has no
  // separator. INT64_MIN has no positive counterpart in 64 bits, which rules out simply negating
  // the value first.
  const TCas LCas[] = {{-1234567, "-1 234 567"},
                       {999, "999"},
                       {0, "0"},
                       {1000, "1 000"},
                       {-999, "-999"},
                       {100000, "100 000"},
                       {INT64_MIN, "-9 223 372 036 854 775 808"}};
  for (const TCas& C : LCas)
    EXPECT_EQ(EntierAvecSeparateurMilliers(C.Valeur, " "), C.Attendu) << C.Valeur;
  // The user's settings: the French no-break space.
  EXPECT_EQ(EntierAvecSeparateurMilliers(1234), "1\u00A0234");
}

TEST(UtilitairesSysteme, InfoOS)
{
  TypeInfoOS LInfo;
  LInfo.Version = "6.1.0";
  LInfo.ServicePack = "Debian GNU/Linux 12 (bookworm)";
  LInfo.ProductType = "Linux";
  LInfo.ProcesseurArchitecture = "x86_64";
  EXPECT_EQ(LInfo.EnChaine(), "Version=6.1.0;ServicePack=Debian GNU/Linux 12 (bookworm);Type=Linux;ArchitectureProcesseur=x86_64");
  // The host system of Wine is added at the end once it is set; the text above, made while it was
  // empty, has no trace of it.
  LInfo.SystemeHoteWine = "Darwin";
  EXPECT_EQ(LInfo.EnChaine(),
            "Version=6.1.0;ServicePack=Debian GNU/Linux 12 (bookworm);Type=Linux;"
            "ArchitectureProcesseur=x86_64;SystemeHoteWine=Darwin");

  // The distribution's name from the os-release file, quotes removed, at most 128 characters.
  std::string LFichier = testing::TempDir() + "os-release-essai";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Remplir opens it.
  std::ofstream(LFichier) << "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n";
  TypeInfoOS LLue;
  LLue.Remplir(LFichier);
  EXPECT_EQ(LLue.ServicePack, "Debian GNU/Linux 12 (bookworm)");
  EXPECT_FALSE(LLue.Version.empty());
  EXPECT_EQ(LLue.ProductType, "Linux");
  EXPECT_TRUE(LLue.VersionWine.empty());
  // Opening the file again empties it. Single quotes are removed too, and of the 140 characters
  // the first 128 are kept. Using the same LLue shows that the earlier name is replaced.
  std::ofstream(LFichier) << "PRETTY_NAME='" << std::string(140, 'e') << "'\n";
  LLue.Remplir(LFichier);
  EXPECT_EQ(LLue.ServicePack, std::string(128, 'e'));
  std::remove(LFichier.c_str());
}

TEST(UtilitairesSysteme, RestrictionsSansWine)
{
  // These values hold on a machine without Wine: the restrictions are determined, and none of the
  // three flags is raised.
  const TypeRestrictionsApiWindows& R = RestrictionsApiWindows();
  EXPECT_TRUE(R.Definies);
  EXPECT_TRUE(R.VersionWine.empty());
  EXPECT_TRUE(R.SystemeHoteWine.empty());
  EXPECT_FALSE(R.OuvertureFichierAvecWineBrowser);
  EXPECT_FALSE(R.SansSupportSni);
  EXPECT_FALSE(R.SansSupportChaCha20);
}

TEST(UtilitairesSysteme, DisquesEtUtilisateur)
{
  EXPECT_FALSE(TVnPartition::EstDisqueDistant(""));
  EXPECT_FALSE(TVnPartition::EstDisqueDistant("/"));
  // A path that does not exist counts as remote, unlike an empty one.
  EXPECT_TRUE(TVnPartition::EstDisqueDistant("/chemin/qui/n/existe/pas"));
  EXPECT_FALSE(NomUtilisateurWindows(fnuCompatibleSam).empty());
  EXPECT_FALSE(NomUtilisateurWindows(fnuAffichage).empty());
  EXPECT_NO_THROW(IdentifiantSessionProcessus());
  EXPECT_GT(TMemory::ProcessMemory(), 0);
}

TEST(UtilitairesSysteme, TexteAdresseCode)
{
  // The address of a function of this program must give the module's name, then "+". Renaming the
  // test executable breaks this check.
  std::string LTexte = TexteAdresseCode(reinterpret_cast<const void*>(&TexteAdresseMac), false);
  EXPECT_NE(LTexte.find("tests_communproduits_fondation+"), std::string::npos) << LTexte;
  // No module contains the address 0x10, so the text is empty, or the bare address in sixteen
  // digits when the second argument is true.
  EXPECT_EQ(TexteAdresseCode(reinterpret_cast<const void*>(0x10), false), "");
  EXPECT_EQ(TexteAdresseCode(reinterpret_cast<const void*>(0x10), true), "0000000000000010");
}

TEST(UtilitairesSysteme, ReseauEtConversions)
{
  const uint8_t LMac[6] = {0x00, 0x1A, 0x2b, 0xC3, 0xd4, 0xff};
  EXPECT_EQ(TexteAdresseMac(LMac), "00:1a:2b:c3:d4:ff");
  // An empty domain must not leave a dot at the end of the name.
  EXPECT_EQ(NomCompletMachine({"serveur", ""}), "serveur");
  EXPECT_EQ(NomCompletMachine({"serveur", "lycee.fr"}), "serveur.lycee.fr");
  EXPECT_FALSE(ParametresReseau().NomMachine.empty());

  // Integers are carried inside a pointer-sized value. A signed one keeps its sign, while a
  // cardinal is widened with zeros, so 0xFFFFFFFF stays 4294967295 and does not become -1; the
  // test assumes 64-bit pointers.
  EXPECT_EQ(ObjetEnNativeInt(EntierEnObjet(-5)), -5);
  EXPECT_EQ(ObjetEnNativeInt(CardinalEnObjet(0xFFFFFFFFu)), intptr_t{0xFFFFFFFF});
  // Reading back as a 32-bit integer keeps the low half: 0x100000007 gives 7.
  EXPECT_EQ(ObjetEnEntier(NativeIntEnObjet(intptr_t{0x1'0000'0007})), 7);
  EXPECT_EQ(ObjetEnCardinal(EntierEnObjet(-1)), 0xFFFFFFFFu);
}
