// The endless gauge: its progress values and captions, its frames (sizes, advance, the
// bundle's pictures or the fallback glyph of a missing one), its thread started and stopped with its showing state,
// and the countdown's texts and redraws.
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "CommunProduits/Affichage/Dessin/RessourcesImagesEssais.h"
#include "tests/Commun/FicheEssai.h"

using JaugeInfinie = FicheEssai;

TEST_F(JaugeInfinie, ProgressionBornee)
{
  auto* LJauge = Ajouter<TVnGaugeInfinie>(FFiche);
  struct TCas
  {
    int A, B, V, Min, Max, Valeur;
  } LCas[] = {
    {100, 0, 150, 0, 100, 100},
    {0, 100, -5, 0, 100, 0},
    {0, 100, 42, 0, 100, 42},
    {5, 5, 9, 5, 5, 9},  // no range: the value stays as given
  };
  for (const TCas& c : LCas) {
    LJauge->SetProgression(c.A, c.B, c.V);
    EXPECT_EQ(LJauge->GetMin(), c.Min) << c.A << " " << c.B << " " << c.V;
    EXPECT_EQ(LJauge->GetMax(), c.Max);
    EXPECT_EQ(LJauge->GetValeur(), c.Valeur);
  }
}

TEST(JaugeInfinieLegendes, TextesSelonLesLegendes)
{
  using V = std::vector<std::string>;
  struct TCas
  {
    TProgressCaptions Legendes;
    int Min, Max, Valeur;
    double Ecoule;
    V Lignes;
  } LCas[] = {
    {{pcPerCent}, 0, 100, 0, -1, {}},
    {{pcPerCent}, 0, 100, 1, -1, {"01%"}},
    {{pcPerCent}, 0, 1000, 1, -1, {"01%"}},  // under one per cent shows one
    {{pcPerCent}, 0, 100, 100, -1, {"100%"}},
    {{pcMinMax}, 0, 200, 50, -1, {"50 / 200"}},
    {{pcPerCent, pcMinMax}, 0, 200, 50, -1, {"25%"}},
    {{pcElapsed}, 0, 100, 25, 10, {"11/41 s"}},
    {{pcElapsed, pcPerCent}, 0, 100, 25, 10, {"11/41 s", "25%"}},
    {{pcElapsed}, 0, 100, 0, 10, {}},
    {{pcElapsed}, 0, 100, 25, -1, {}},  // no start known
    {{}, 0, 100, 50, 3, {}},
    {{pcPerCent}, 100, 100, 100, -1, {}},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(LignesLegendeProgression(c.Legendes, c.Min, c.Max, c.Valeur, c.Ecoule), c.Lignes) << c.Valeur << " " << c.Ecoule;
}

TEST_F(JaugeInfinie, HauteurPrefereeEtCouleurDeFond)
{
  auto* LJauge = Ajouter<TVnGaugeInfinie>(FFiche);
  EXPECT_EQ(LJauge->GetWidth(), 100);
  EXPECT_EQ(LJauge->GetHeight(), 20);
  EXPECT_EQ(LJauge->GetMax(), 100);
  for (int a = at3CarresAdmin; a <= atCarreVarne; ++a) {
    LJauge->SetAnimationType(static_cast<TProgressionAnimation>(a));
    EXPECT_EQ(LJauge->HauteurPreferee(), a == at3CarresAdmin ? 22 : 168) << a;
  }
  FFiche->SetColor(clYellow);
  EXPECT_EQ(LJauge->CouleurFond(), clYellow);
  LJauge->SetParentColor(false);
  LJauge->SetColor(clRed);
  EXPECT_EQ(LJauge->CouleurFond(), CouleurFondPanneau());
}

TEST(JaugeInfinieImages, NomsTaillesEtGlypheDeSecours)
{
  EXPECT_EQ(NomImageAnimation(atComboPapillon, 3), "LoaderSequencePap03");
  EXPECT_EQ(NomImageAnimation(atComboAbeille, 9), "LoaderSequenceAb09");
  EXPECT_EQ(NomImageAnimation(atCarreVarne, 25), "LoaderSequenceCube25");
  EXPECT_EQ(NombreImagesAnimation(atCarreVarne), 26);
  EXPECT_EQ(NombreImagesAnimation(atRotate), 0);

  TParametresAnimation P;
  P.Largeur = 300;
  P.Hauteur = 168;
  P.Animation = atCarreVarne;
  EXPECT_EQ(TailleImageAnimation(P).cx, 240);  // c = (300 - 60) div 2 = 120
  EXPECT_EQ(TailleImageAnimation(P).cy, 120);
  P.Largeur = 200;
  P.Hauteur = 50;  // twice the height is smaller: w = 100, c = 40
  EXPECT_EQ(TailleImageAnimation(P).cy, 40);
  P.Animation = atComboPapillon;
  P.Hauteur = 168;  // cos 45° × (168 - 48)
  EXPECT_EQ(TailleImageAnimation(P).cx, 84);
  P.Hauteur = 0;
  EXPECT_EQ(TailleImageAnimation(P).cx, 1);

  // Each frame from the bundle, or the fallback glyph on the background when the bundle (a
  // folder of its own here) lacks it; inked either way, the corner left to the background.
  P.Hauteur = 168;
  P.Fond = clWhite;
  P.JeuCouleur.CouleurSombre = clNavy;
  const std::string LVide = (std::filesystem::temp_directory_path() / ("vn_jauge_sans_images_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(LVide);
  std::ofstream(LVide + "/Index.txt") << "# vide\n";
  for (const auto& [LAnimation, LDossier, LSecoursAttendu] :
       {std::tuple{atComboPapillon, std::string(), false}, std::tuple{atComboAbeille, std::string(), false},
        std::tuple{atCarreVarne, std::string(), false}, std::tuple{atComboPapillon, LVide, true}}) {
    DefinirDossierRessourcesImages(LDossier);
    P.Animation = LAnimation;
    std::vector<bool> LSecours;
    std::vector<TBitmap> LImages = PreparerImagesAnimation(P, &LSecours);
    ASSERT_EQ(LImages.size(), static_cast<size_t>(NombreImagesAnimation(LAnimation))) << LDossier;
    EXPECT_EQ(LSecours, std::vector<bool>(LImages.size(), LSecoursAttendu)) << LAnimation << " " << LDossier;
    for (const TBitmap& LImage : LImages) {
      int LEncre = 0;
      for (int y = 0; y < LImage.Height(); ++y)
        for (int x = 0; x < LImage.Width(); ++x)
          LEncre += LImage.CouleurPixel(x, y) != clWhite;
      EXPECT_GT(LEncre, 50) << LAnimation << " " << LDossier;
      EXPECT_EQ(LImage.CouleurPixel(0, 0), clWhite);
    }
  }
  DefinirDossierRessourcesImages("");
  std::filesystem::remove_all(LVide);
}

TEST(JaugeInfinieImages, AvanceDesAnimations)
{
  TParametresAnimation P;
  P.Largeur = 100;
  P.Hauteur = 20;
  TEtatAnimation E;
  // The three squares come back from the left once past the width.
  E.Position = 98;
  AvancerAnimation(P, E, 0);
  EXPECT_EQ(E.Position, -48);
  // The speed variation goes by 4, then 8 from 90 to 360, and restarts above 450.
  P.Animation = atSpeedVariation;
  E = {};
  std::vector<int> LPas;
  for (int i = 0; i < 200 && LPas.size() < 3; ++i) {
    const int LAvant = E.Position;
    AvancerAnimation(P, E, 0);
    if (LAvant == 0 || LAvant == 88 || LAvant == 360)
      LPas.push_back(E.Position - LAvant);
  }
  EXPECT_EQ(LPas, (std::vector<int>{4, 4, 4}));
  E.Position = 100;
  AvancerAnimation(P, E, 0);
  EXPECT_EQ(E.Position, 108);
  E.Position = 444;
  AvancerAnimation(P, E, 0);
  EXPECT_EQ(E.Position, 448);
  AvancerAnimation(P, E, 0);
  EXPECT_EQ(E.Position, 0);
  // An image stays five turns (two for the cube), and the last wraps to the first.
  for (auto [LAnimation, LTours] : {std::pair{atComboPapillon, 5}, std::pair{atCarreVarne, 2}}) {
    P.Animation = LAnimation;
    E = {};
    E.IndexImage = 2;
    for (int i = 0; i < LTours - 1; ++i)
      AvancerAnimation(P, E, 3);
    EXPECT_EQ(E.IndexImage, 2);
    AvancerAnimation(P, E, 3);
    EXPECT_EQ(E.IndexImage, 0);
  }
  // The alternation flips at each frame.
  P.Animation = atAlternate;
  E = {};
  AvancerAnimation(P, E, 0);
  EXPECT_TRUE(E.Alternance);
}

TEST_F(JaugeInfinie, AnimationSansImageNeDessineQueLeFond)
{
  TParametresAnimation P;
  P.Largeur = 60;
  P.Hauteur = 60;
  P.Fond = clWhite;
  P.JeuCouleur.CouleurSombre = clNavy;
  P.JeuCouleur.CouleurClaire = clSkyBlue;
  TBitmap LImage(60, 60);
  auto Encre = [&] {
    int n = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x)
        n += LImage.CouleurPixel(x, y) != clWhite;
    return n;
  };
  P.Animation = atComboPapillon;
  DessinerImageAnimation(LImage.Canvas(), P, {}, {});
  EXPECT_EQ(Encre(), 0);
  for (int a : {at3CarresAdmin, atRotate, atAlternate, atSpeedVariation}) {
    P.Animation = static_cast<TProgressionAnimation>(a);
    TEtatAnimation E;
    E.Position = 120;
    DessinerImageAnimation(LImage.Canvas(), P, E, {});
    EXPECT_GT(Encre(), 40) << a;
  }
}

TEST_F(JaugeInfinie, MasqueeEtMontreeAvecDemarrageAutoRelanceSonThread)
{
  FFiche->Show();
  auto* LJauge = Creer<TVnGaugeInfinie>(FFiche);
  LJauge->SetAnimationType(atSpeedVariation);
  LJauge->SetBounds(10, 10, 80, 80);
  LJauge->SetStartAuto(true);
  LJauge->SetParent(FFiche);
  ASSERT_TRUE(LJauge->EnCours());
  // The thread draws frames and the gauge copies them when it paints.
  ASSERT_TRUE(AttendreQue([&] { return LJauge->Tampon().Width() == 80; }));
  EXPECT_TRUE(AttendreQue([&] {
    std::lock_guard v(LJauge->Section()->Verrou);
    return LJauge->Thread()->ImagesDessinees() > 5;
  }));
  LJauge->Hide();
  EXPECT_FALSE(LJauge->EnCours());
  LJauge->Show();
  ASSERT_TRUE(LJauge->EnCours());
  EXPECT_TRUE(AttendreQue([&] {
    std::lock_guard v(LJauge->Section()->Verrou);
    return LJauge->Thread()->ImagesDessinees() > 2;
  }));
  // Without StartAuto it stays stopped.
  LJauge->SetStartAuto(false);
  LJauge->Hide();
  LJauge->Show();
  EXPECT_FALSE(LJauge->EnCours());
  LJauge->Demarrer();
  EXPECT_TRUE(LJauge->EnCours());
  LJauge->SetProgression(0, 10, 5);
  LJauge->Free();
}

TEST_F(JaugeInfinie, CompteARebours)
{
  auto* LSablier = Ajouter<THourglass>(FFiche, Bounds(0, 0, 60, 60));
  EXPECT_EQ(LSablier->GetFont().GetSize(), 7);
  EXPECT_TRUE(LSablier->GetFont().GetStyle().Contient(fsBold));
  LSablier->SetTemps(0, 0, 100, 25);
  // A quarter done in 10 s: 30 s remain, shown rounded down plus one.
  EXPECT_EQ(LSablier->TexteRestant(10000), "31s restante(s)");
  // Over the whole range at most about 90 redraws.
  LSablier->Reinitialiser();
  const int LAvant = LSablier->Redessins();
  for (int i = 0; i <= 1000; ++i)
    LSablier->SetTemps(0, 0, 1000, i);
  EXPECT_LE(LSablier->Redessins() - LAvant, 91);
  EXPECT_GE(LSablier->Redessins() - LAvant, 80);
}
