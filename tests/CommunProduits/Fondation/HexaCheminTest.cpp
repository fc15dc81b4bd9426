/*
 * Checks the conversions between bytes and hexadecimal text, then the helpers that build absolute
 * paths, find a common folder, expand environment variables and locate the program's folder. Most
 * tests walk a table of inputs and expected results and stream the input into the failure message,
 * so that the failing row can be told apart. The path tests also depend on the state of the
 * process: its current folder, two environment variables and the place of the running executable.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "Plateforme/Systeme/Exception.h"

using TOctets = std::vector<uint8_t>;

TEST(Hexa, OctetsEnTexteEtRetour)
{
  const uint8_t LOctets[] = {0x00, 0xAB};
  EXPECT_EQ(OctetsEnHexa(LOctets, 2, true), "00AB");
  EXPECT_EQ(OctetsEnHexa(LOctets, 2, false), "00ab");
  EXPECT_EQ(TableauOctetsEnHexa({}, true), "");

  struct
  {
    std::string Texte;
    bool Ok;
    TOctets Octets;
  } LCas[] = {
    {"0aB1", true, {0x0A, 0xB1}}, {"abc", false, {}}, {"zz", false, {}}, {"", true, {}}, {"FF00", true, {0xFF, 0x00}},
  };
  for (const auto& c : LCas) {
    TOctets LRes;
    EXPECT_EQ(TryHexaEnTableauOctets(c.Texte, LRes), c.Ok) << c.Texte;
    if (c.Ok) {
      EXPECT_EQ(LRes, c.Octets) << c.Texte;
    }
  }
  // 0x55 appears in none of the texts below, so the 0x12 read back further down can only come from
  // the conversion that failed.
  uint8_t LTampon[2] = {0x55, 0x55};
  EXPECT_FALSE(TryHexaEnOctets("12", LTampon, 2));  // length is not 2 × count
  EXPECT_TRUE(TryHexaEnOctets("", LTampon, 0));
  EXPECT_FALSE(TryHexaEnOctets("12zz", LTampon, 2));
  EXPECT_EQ(LTampon[0], 0x12);  // written before the bad digit
  try {
    HexaEnOctets("0g", LTampon, 1);
    ADD_FAILURE();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message, "Valeur héxadécimale incorrecte");
  }
  uint8_t v;
  EXPECT_FALSE(ValeurChiffreHexa('G', v));
  EXPECT_TRUE(ValeurChiffreHexa('f', v));
  EXPECT_EQ(v, 15);
}

TEST(Chemin, CheminAbsolu)
{
  // An absolute Chemin, starting with a slash, a drive or two backslashes, replaces the base.
  // Developper resolves the dots: "./b/../c/" from "/base/a" enters b, leaves it and ends in
  // "/base/a/c/", final slash kept. Climbing stops at the root, so "../../x" from "/" gives "/x".
  struct
  {
    std::string Base, Chemin;
    bool Developper;
    std::string Attendu;
  } LCas[] = {
    {"/base", "Journaux/j.xml", false, "/base/Journaux/j.xml"},
    {"/base/", "j.xml", false, "/base/j.xml"},
    {"", "rel/j.xml", false, "rel/j.xml"},
    {"/base", "/autre/x.txt", false, "/autre/x.txt"},
    {"/base", "D:\\x.txt", false, "D:\\x.txt"},
    {"/base", "\\\\srv\\share\\x", false, "\\\\srv\\share\\x"},
    {"/base", "../x", true, "/x"},
    {"/base/a", "./b/../c/", true, "/base/a/c/"},
    {"/", "../../x", true, "/x"},
    {"/a/b", "..", true, "/a"},
    // folders of a Windows server keep their own form
    {"C:\\Base", "Journaux\\j.xml", false, "C:\\Base\\Journaux\\j.xml"},
    {"C:\\Base", "..\\x", true, "C:\\x"},
    {"C:\\Base\\", ".\\a\\..\\..\\..\\y\\", true, "C:\\y\\"},
    {"\\\\srv\\share", "a\\..\\..\\b", true, "\\\\srv\\share\\b"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(CheminAbsolu(c.Base, c.Chemin, c.Developper), c.Attendu) << c.Base << " + " << c.Chemin;
  // With an empty base, resolving the dots starts from the current folder, whereas the table's
  // "rel/j.xml" without Developper stays relative.
  char LCourant[4096];
  ASSERT_TRUE(getcwd(LCourant, sizeof(LCourant)));
  EXPECT_EQ(CheminAbsolu("", "x/../y", true), std::string(LCourant) + "/y");
}

TEST(Chemin, DossierCommun)
{
  // The common part stops at whole folder names: "b" and "bd" share a letter but not a folder.
  EXPECT_EQ(DossierCommun("/a/b/c.txt", "/a/bd/e.txt"), "/a/");
  EXPECT_EQ(DossierCommun("/a/b", "/a/b/c"), "/a/b/");
  EXPECT_EQ(DossierCommun("/a/B/x", "/a/b/x"), "/a/");  // names differ by their case
  EXPECT_EQ(DossierCommun("a/x", "b/x"), "");
  EXPECT_EQ(DossierCommun("/x", "/y"), "/");
  // With a drive letter the case is ignored, and the answer keeps the spelling of the first path.
  EXPECT_EQ(DossierCommun("C:\\a\\b\\c.txt", "C:\\A\\bd\\e.txt"), "C:\\a\\");
  EXPECT_EQ(DossierCommun("C:\\a\\x", "D:\\a\\x"), "");
}

TEST(Chemin, VariablesEnvironnement)
{
  setenv("VN_ESSAI_DOSSIER", "/srv/donnees", 1);
  unsetenv("VN_ESSAI_ABSENTE");
  // An unset name keeps its percent signs. In the third row, the sign that closes the unknown name
  // also opens the next one, which is then replaced.
  struct
  {
    std::string Texte, Attendu;
  } LCas[] = {
    {"%VN_ESSAI_DOSSIER%/j.xml", "/srv/donnees/j.xml"},
    {"%VN_ESSAI_ABSENTE%", "%VN_ESSAI_ABSENTE%"},
    {"a%VN_ESSAI_ABSENTE%VN_ESSAI_DOSSIER%", "a%VN_ESSAI_ABSENTE/srv/donnees"},
    {"100%", "100%"},
    {"%%", "%%"},
    {"", ""},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(DevelopperVariablesEnvironnement(c.Texte), c.Attendu) << c.Texte;
}

TEST(Chemin, DossierDuProgramme)
{
  // The folder is split only below a "bin" folder, in either case; otherwise the whole path
  // becomes Nom and the other two stay empty.
  struct
  {
    std::string Dossier, Nom, Plateforme, Configuration;
  } LCas[] = {
    {"/dev/bin/Release/win64/", "/dev/bin/", "win64", "Release"},
    {"/dev/BIN/Debug/Win64", "/dev/BIN/", "win64", "Debug"},
    {"/opt/brevane/", "/opt/brevane/", "", ""},
    {"/dev/lib/Release/win64/", "/dev/lib/Release/win64/", "", ""},
  };
  for (const auto& c : LCas) {
    TypeNomEtPlateformeDossierBin LRecord;
    TypeNomEtPlateformeDossierBin::InitDepuisDossier(LRecord, c.Dossier);
    EXPECT_EQ(LRecord.Nom, c.Nom);
    EXPECT_EQ(LRecord.Plateforme, c.Plateforme);
    EXPECT_EQ(LRecord.Configuration, c.Configuration);
  }
  std::string LDossier = GetDossierBin(1);
  ASSERT_TRUE(LDossier.ends_with('/'));
  char LExe[4096];
  // readlink adds no terminating null, so the text has to be built from the length n.
  ssize_t n = readlink("/proc/self/exe", LExe, sizeof(LExe));
  ASSERT_GT(n, 0);
  EXPECT_TRUE(std::string(LExe, static_cast<size_t>(n)).starts_with(LDossier));
  EXPECT_EQ(DossierBinPlateforme("icu", 1), LDossier + "icu/");
  EXPECT_EQ(DossierBinPlateforme("", 0), GetDossierBin(0));
  FinaliserDossiersBin();
  EXPECT_EQ(GetDossierBin(1), LDossier);
}
