#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"
#include "tests/Commun/AttendreQue.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace
{
TEST(CalculsCouleurs, CouleurVersTSL)
{
  struct TCas
  {
    TColor Couleur;
    TypeTSL Attendu;  // hue, luminance, saturation
  };
  const TCas Cas[] = {
    {0x0000FF, {0, 120, 240}},  // red
    {0x00FF00, {80, 120, 240}},  // green
    {0xFF0000, {160, 120, 240}},  // blue
    {0xFFFFFF, {160, 240, 0}},  // white: a grey
    {0x000000, {160, 0, 0}},     {0x808080, {160, 120, 0}}, {0xD25214, {147, 108, 198}},  // the accent: R 0x14, G 0x52, B 0xD2
    {0x00FFFF, {40, 120, 240}},  // yellow
    {0xFF00FF, {200, 120, 240}},  // magenta: blue is the maximum, tested after red
    {0xC0C0FF, {0, 210, 240}},  // a light red: saturation over the upper half
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(CouleurVersTSL(C.Couleur), C.Attendu) << std::hex << C.Couleur;

  DefinirCouleurSysteme(COLOR_WINDOWTEXT, 0xD25214);
  EXPECT_EQ(CouleurVersTSL(clWindowText), (TypeTSL{147, 108, 198}));
  ReinitialiserCouleursSysteme();
}

TEST(CalculsCouleurs, TSLVersCouleur)
{
  struct TCas
  {
    TypeTSL TSL;
    TColor Attendue;
  };
  const TCas Cas[] = {
    {{0, 240, 0}, 0xFFFFFF},     {{77, 240, 0}, 0xFFFFFF},   {{0, 120, 0}, 0x7F7F7F},
    {{0, 120, 240}, 0x0000FF},   {{80, 120, 240}, 0x00FF00}, {{160, 120, 240}, 0xFF0000},
    {{240, 120, 240}, 0x0000FF}, {{0, 160, 140}, 0x7878DC},  {{0, 49, 199}, 0x090960},
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(TSLVersCouleur(C.TSL), C.Attendue) << C.TSL.Teinte << " " << C.TSL.Luminance << " " << C.TSL.Saturation;
}

TEST(CalculsCouleurs, EstCouleurGrise)
{
  uint8_t R, G, B;
  EXPECT_TRUE(EstCouleurGrise(RGB(191, 200, 200), R, G, B));
  EXPECT_EQ(R, 191);
  EXPECT_EQ(G, 200);
  EXPECT_EQ(B, 200);
  EXPECT_FALSE(EstCouleurGrise(RGB(190, 200, 200), R, G, B));
  EXPECT_FALSE(EstCouleurGrise(RGB(200, 200, 190), R, G, B));
  EXPECT_FALSE(EstCouleurGrise(RGB(200, 210, 200), R, G, B));
  EXPECT_TRUE(EstCouleurGrise(clHighlightText, R, G, B));  // white on the default desktop
  EXPECT_EQ(R, 255);
}

TEST(CalculsCouleurs, DerivationsDeCouleurs)
{
  // Greys are lightened by 50, kept within 180 and 255.
  EXPECT_EQ(CouleurAttenuee(0x808080), 0xB4B4B4);
  EXPECT_EQ(CouleurAttenuee(0xA0A0A0), 0xD2D2D2);
  EXPECT_EQ(CouleurAttenuee(0xF0F0F0), 0xFFFFFF);
  // Red: saturation 240 - 100, luminance 120 below 140 gives 160.
  EXPECT_EQ(CouleurAttenuee(0x0000FF), TSLVersCouleur({0, 160, 140}));
  EXPECT_EQ(CouleurAttenuee(0x0000FF), 0x7878DC);
  // The accent: saturation 198 - 100 = 98, luminance 108 gives 160.
  EXPECT_EQ(CouleurAttenuee(0xD25214), TSLVersCouleur({147, 160, 98}));
  // A light colour: luminance 210 gives 220; saturation never below 60.
  EXPECT_EQ(CouleurAttenuee(0xC0C0FF), TSLVersCouleur({0, 220, 140}));
  EXPECT_EQ(CouleurVersTSL(RGB(150, 130, 130)), (TypeTSL{0, 132, 21}));
  EXPECT_EQ(CouleurAttenuee(RGB(150, 130, 130)), TSLVersCouleur({0, 160, 60}));
  EXPECT_EQ(CouleurVersTSL(RGB(160, 140, 140)).Luminance, 141);
  EXPECT_EQ(CouleurAttenuee(RGB(160, 140, 140)), TSLVersCouleur({0, 200, 60}));

  EXPECT_EQ(AjusterLuminanceSaturation(true, 0x0000FF, 41, 83), 0x090960);
  EXPECT_EQ(AjusterLuminanceSaturation(false, 0x0000FF, 41, 83), 0x0000FF);
  EXPECT_EQ(AjusterLuminanceSaturation(false, clWindowText, 41, 83), clWindowText);

  EXPECT_EQ(EclaircirCouleur(0x0000FF, 40), 0x5555FF);
  for (TColor LCouleur : {0x0000FF, 0x00FF00, 0xD25214, 0x808080}) {
    EXPECT_EQ(AssombrirCouleur(LCouleur, 500), clBlack) << std::hex << LCouleur;
    EXPECT_EQ(EclaircirCouleur(LCouleur, 500), clWhite) << std::hex << LCouleur;
  }
}

TEST(CalculsCouleurs, Contraste)
{
  EXPECT_DOUBLE_EQ(LuminanceRelative(clWhite), 1.0);
  EXPECT_DOUBLE_EQ(LuminanceRelative(clBlack), 0.0);
  EXPECT_DOUBLE_EQ(RapportContraste(clWhite, clBlack), 21.0);
  EXPECT_DOUBLE_EQ(RapportContraste(clBlack, clWhite), 21.0);
  EXPECT_DOUBLE_EQ(RapportContraste(0x336699, 0x336699), 1.0);
  EXPECT_NEAR(RapportContraste(RGB(119, 119, 119), clWhite), 4.48, 0.005);
  EXPECT_NEAR(RapportContraste(RGB(118, 118, 118), clWhite), 4.54, 0.005);
  // Low components take the linear part of the sRGB curve.
  EXPECT_NEAR(LuminanceRelative(RGB(10, 0, 0)), 0.2126 * (10 / 255.0) / 12.92, 1e-12);

  EXPECT_EQ(CouleurTexteContrastee(clWhite), clBlack);
  EXPECT_EQ(CouleurTexteContrastee(clBlack), clWhite);
  EXPECT_EQ(CouleurTexteContrastee(RGB(119, 119, 119)), clBlack);
  EXPECT_EQ(CouleurTexteContrastee(RGB(118, 118, 118)), clWhite);
  EXPECT_EQ(CouleurTexteContrastee(0xD25214), clWhite);
  EXPECT_EQ(CouleurTexteContrastee(clWindowText), clWhite);  // black on the default desktop
}

TEST(CalculsCouleurs, AdressesOuvertes)
{
  struct TCas
  {
    std::string Adresse;
    std::optional<std::string> Ouverte;
  };
  const TCas Cas[] = {
    {"", std::nullopt},
    {"   \t\r\n", std::nullopt},
    {"https://www.example.fr/aide?x=1", "https://www.example.fr/aide?x=1"},
    {"  HTTP://Example.fr  ", "HTTP://Example.fr"},
    {"mailto:support@example.fr", "mailto:support@example.fr"},
    // What the system's shell does not know becomes a web address.
    {"www.example.fr", "http://www.example.fr"},
    // Nothing else reaches the desktop's opener: no local file, no program, no option.
    {"file:///etc/passwd", "http://file:///etc/passwd"},
    {"/usr/bin/xterm", "http:///usr/bin/xterm"},
    {"-e xterm", "http://-e xterm"},
    {"javascript:alert(1)", "http://javascript:alert(1)"},
    {"httpx://a", "http://httpx://a"},
    {"aéééé.fr", "http://aéééé.fr"},  // the scheme test may cut a character
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(AdresseAOuvrir(C.Adresse), C.Ouverte) << "[" << C.Adresse << "]";
}

// The desktop's opener is played by a script that writes its arguments to a file.
class OuvertureAdresse : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FDossier = std::filesystem::temp_directory_path() / ("ouvrir-url-" + std::to_string(getpid()));
    std::filesystem::create_directories(FDossier);
    FJournal = FDossier / "ouvertures";
    std::filesystem::path LScript = FDossier / "xdg-open";
    std::ofstream(LScript) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> '" << FJournal.string() << "'; done\n";
    std::filesystem::permissions(LScript, std::filesystem::perms::owner_all);
    const char* LPath = std::getenv("PATH");
    FPathAvant = LPath ? LPath : "";
    setenv("PATH", (FDossier.string() + ":" + FPathAvant).c_str(), 1);
  }
  void TearDown() override
  {
    setenv("PATH", FPathAvant.c_str(), 1);
    std::filesystem::remove_all(FDossier);
  }
  // The lines written by the opener once it wrote ANombre of them (or after five seconds).
  std::string Ouvertures(size_t ANombre)
  {
    std::string LTexte;
    (void)AttendreQue([&] {
      std::ifstream LFlux(FJournal);
      std::stringstream LContenu;
      LContenu << LFlux.rdbuf();
      LTexte = LContenu.str();
      return static_cast<size_t>(std::count(LTexte.begin(), LTexte.end(), '\n')) >= ANombre;
    });
    return LTexte;
  }

  std::filesystem::path FDossier;
  std::filesystem::path FJournal;
  std::string FPathAvant;
};

TEST_F(OuvertureAdresse, UnSeulArgumentSansShell)
{
  OuvrirURL("   ");
  OuvrirURL("https://example.fr/a b;touch x");
  EXPECT_EQ(Ouvertures(1), "[https://example.fr/a b;touch x]\n");
  OuvrirURL("$(id)");
  EXPECT_EQ(Ouvertures(2), "[https://example.fr/a b;touch x]\n[http://$(id)]\n");
  EXPECT_FALSE(std::filesystem::exists(FDossier / "x"));
}
}  // namespace
