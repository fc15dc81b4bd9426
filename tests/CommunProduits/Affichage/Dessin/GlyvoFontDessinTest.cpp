/*
 * Checks where glyphs are placed, how they are measured and drawn, and how their font is
 * registered. Most tests describe a picture with TypeInfoChar, pass it to MesurerInfoChar or
 * DessinerInfoChar, and look at the rectangle returned or search the bitmap for pixels that differ
 * from the background. The caller's canvas font must come back unchanged from both calls. The font
 * registration belongs to the whole process and its path follows an environment variable, so the
 * last test puts that variable back as it found it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "CanvasEspion.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "ThemeEssai.h"

namespace
{
// Whether a pixel of the rectangle differs from the background.
bool Encre(const TBitmap& B, const TRect& R, TColor AFond)
{
  // The rectangle is clipped to the bitmap, so one that passes the edges reads no pixel outside,
  // and one that lies wholly outside gives false.
  for (int y = std::max(0, R.Top); y < std::min(B.Height(), R.Bottom); ++y)
    for (int x = std::max(0, R.Left); x < std::min(B.Width(), R.Right); ++x)
      if (B.CouleurPixel(x, y) != AFond)
        return true;
  return false;
}

TypeDrawInfo Placement(TRect AZone, int cx, int cy)
{
  TypeDrawInfo D;
  D.ZoneRect = AZone;
  D.Size = {cx, cy};
  return D;
}
}  // namespace

TEST(GlyvoFontDessin, PlacementDansLaZone)
{
  struct TCas
  {
    TAlignment H;
    TypeGlyvoFontHorsCadre K;
    TVerticalAlignment V;
    TRect Attendu;
  };
  // Zone (10, 20, 40, 50), text 10 x 9.
  const TCas LCas[] = {
    {taLeftJustify, hcNone, taAlignTop, Rect(10, 20, 20, 29)},
    {taRightJustify, hcNone, taAlignBottom, Rect(30, 41, 40, 50)},
    {taRightJustify, hcMoins1_3, taAlignTop, Rect(30, 20, 40, 29)},
    {taRightJustify, hcMoins1_4, taAlignTop, Rect(33, 20, 43, 29)},
    {taRightJustify, hcACote, taAlignTop, Rect(40, 20, 50, 29)},
    {taCenter, hcNone, taVerticalCenter, Rect(20, 30, 30, 50)},  // 10.5 rounds to the even 10
  };
  // Worked from the rows: bottom alignment puts the top at 50 - 9 = 41, and hcACote starts the
  // text at the zone's right edge, 40. Vertical centring moves only the top: (30 - 9) / 2 = 10.5
  // gives 30, while the bottom stays 50.
  for (const TCas& C : LCas) {
    // VAlign and HAlign rewrite ZoneRect in place, so each case needs a fresh placement.
    TypeDrawInfo D = Placement(Rect(10, 20, 40, 50), 10, 9);
    D.VAlign(C.V);
    D.HAlign(C.H, C.K);
    EXPECT_EQ(D.ZoneRect, C.Attendu) << int(C.H) << " " << int(C.K) << " " << int(C.V);
  }
  EXPECT_TRUE(ContientCaracterePrive(TexteCodeChar(C_icon_bug)));
  // Accented letters take several bytes in UTF-8 but are not private characters, so a test on
  // bytes above 127 would be wrong.
  EXPECT_FALSE(ContientCaracterePrive("été 12"));
}

TEST(GlyvoFontDessin, TexteVideEtMesureSansDessin)
{
  TCanvasEspion C;
  TypeInfoSuperpositionInternalReserved LSans;
  // With no text the zone comes back as given and the canvas receives no call.
  EXPECT_EQ(DessinerPictoGlyvo(C, Rect(1, 2, 30, 40), "", taCenter, taVerticalCenter, LSans, {}, clNone, clNone, clNone, false, false),
            Rect(1, 2, 30, 40));
  EXPECT_TRUE(C.Traces.empty());

  TBitmap B(40, 40);
  TCanvas& K = B.Canvas();
  K.Font().SetName("Arial");
  K.Font().SetHeight(-13);
  K.Font().SetColor(0x010203);
  TypeInfoChar LInfo = TypeInfoChar::CreateFull(C_icon_serveur, fsLock, taAlignBottom, fcNone, efsNormal);
  LInfo.FontColor = clRed;
  TRect R = MesurerInfoChar(K, Rect(0, 0, 32, 32), LInfo);
  // The rectangle measured starts at the corner of the zone; it is not centred in it.
  EXPECT_EQ(R.Left, 0);
  EXPECT_EQ(R.Top, 0);
  EXPECT_EQ(K.Font().GetName(), "Arial");
  EXPECT_EQ(K.Font().GetHeight(), -13);
  EXPECT_EQ(K.Font().GetColor(), 0x010203);
  // The bitmap was never filled, so its own corner pixel serves as the background: any pixel that
  // differs from it would betray a drawing.
  EXPECT_FALSE(Encre(B, Rect(0, 0, 40, 40), B.CouleurPixel(0, 0)));
}

TEST(GlyvoFontDessin, SigneDansEtHorsDuCadre)
{
  TBitmap B(80, 40);
  TCanvas& C = B.Canvas();
  TypeInfoChar LInfo = TypeInfoChar::CreateFull(C_icon_serveur, fsCheckAll, taAlignBottom, fcNone, efsNormal);
  TRect LDedans = MesurerInfoChar(C, Rect(0, 0, 32, 32), LInfo);
  TypeInfoChar LSeul = TypeInfoChar::CreateBasic(C_icon_serveur, clNone, efsNormal, rNormal);
  // Inside the frame the sign changes nothing of the glyph's place.
  EXPECT_EQ(LDedans, MesurerInfoChar(C, Rect(0, 0, 32, 32), LSeul));
  EXPECT_LE(LDedans.Width(), 32);
  EXPECT_LE(LDedans.Height(), 32);

  LInfo.InfoSuperposition.SuperposHorsCadre = hcACote;
  TRect LACote = MesurerInfoChar(C, Rect(0, 0, 32, 32), LInfo);
  EXPECT_EQ(LACote.Left, LDedans.Left);
  // The sign starts at the glyph's right edge and is at most half the zone wide.
  EXPECT_GT(LACote.Right, LDedans.Right);
  EXPECT_LE(LACote.Right - LDedans.Right, 16);
}

TEST(GlyvoFontDessin, DessinEtBitmap)
{
  TThemeEssai LTheme;
  TBitmap B(40, 40);
  TCanvas& C = B.Canvas();
  C.Brush().SetColor(clWhite);
  C.FillRect(Rect(0, 0, 40, 40));
  C.Font().SetColor(clBlack);
  TypeInfoChar LInfo = TypeInfoChar::CreateFull(C_icon_serveur, fsLock, taAlignBottom, fcNone, efsNormal);
  TRect R = DessinerInfoChar(C, Rect(4, 4, 36, 36), LInfo, taCenter, taVerticalCenter, clWhite);
  EXPECT_TRUE(Encre(B, R, clWhite));
  // The zone starts at row 4, so rows 0 to 2 must keep the white fill.
  EXPECT_FALSE(Encre(B, Rect(0, 0, 40, 3), clWhite));
  EXPECT_EQ(C.Font().GetColor(), clBlack);

  // Fuchsia is both the fill and the transparent colour, so the corner must hold exactly that
  // value to vanish when the bitmap is drawn.
  std::unique_ptr<TBitmap> LImage = BitmapInfoChar(LInfo, {24, 24}, clFuchsia);
  EXPECT_TRUE(LImage->GetTransparent());
  EXPECT_EQ(LImage->GetTransparentColor(), clFuchsia);
  EXPECT_EQ(LImage->CouleurPixel(0, 0), clFuchsia);
  EXPECT_TRUE(Encre(*LImage, Rect(0, 0, 24, 24), clFuchsia));

  // A text that is no glyph is drawn as ordinary text: digits in Calibri.
  TypeInfoSuperpositionInternalReserved LSans;
  TBitmap B2(60, 30);
  B2.Canvas().Brush().SetColor(clWhite);
  B2.Canvas().FillRect(Rect(0, 0, 60, 30));
  TRect R2 =
    DessinerPictoGlyvo(B2.Canvas(), Rect(0, 0, 60, 30), "12", taCenter, taVerticalCenter, LSans, {}, clNone, clNone, clNone, false, false);
  EXPECT_TRUE(Encre(B2, R2, clWhite));
}

// The sheet of every glyph with its name, to check the font by eye:
//   VN_PLANCHE_GLYVO=/tmp/glyvo.png tests_communproduits_affichage_dessin --gtest_filter='*Planche*'
TEST(GlyvoFontDessin, PlancheDesGlyphes)
{
  const char* LChemin = std::getenv("VN_PLANCHE_GLYVO");
  if (!LChemin || !*LChemin)
    GTEST_SKIP() << "VN_PLANCHE_GLYVO names the PNG file to write";
  std::vector<TypeNomGlyphe> LTable = ListeCodesGlyvoFont();
  constexpr int Colonnes = 5, LargeurCase = 300, HauteurCase = 36;
  // Division rounded up, so that a last row only partly filled still gets its height: 568 glyphs
  // in 5 columns give 572 / 5 = 114 rows.
  int LLignes = (int(LTable.size()) + Colonnes - 1) / Colonnes;
  TBitmap B(Colonnes * LargeurCase, LLignes * HauteurCase);
  TCanvas& C = B.Canvas();
  C.Brush().SetColor(clWhite);
  C.FillRect(Rect(0, 0, B.Width(), B.Height()));
  for (size_t i = 0; i < LTable.size(); ++i) {
    // Cells fill from left to right, then down: i = 7 falls in column 2 of row 1, at X = 600, Y =
    // 36.
    int X = int(i % Colonnes) * LargeurCase, Y = int(i / Colonnes) * HauteurCase;
    TypeInfoChar LInfo = TypeInfoChar::CreateBasic(TypeCodeChar(LTable[i].second), clBlack, efsNormal, rNormal);
    DessinerInfoChar(C, Rect(X + 2, Y + 2, X + 34, Y + 34), LInfo, taCenter, taVerticalCenter, clWhite);
    C.Font().SetName("Arial");
    C.Font().SetHeight(-11);
    C.Font().SetColor(clBlack);
    // Without a clear brush the labels would paint a background behind their text.
    C.Brush().SetStyle(bsClear);
    char LCode[8];
    std::snprintf(LCode, sizeof LCode, "%04X", LTable[i].second);
    C.TextOut(X + 38, Y + 4, LCode);
    // Drops the 7 characters of "C_icon_", a prefix that TableDesNoms checks on the whole table.
    // substr would throw on a shorter name.
    C.TextOut(X + 38, Y + 18, LTable[i].first.substr(7));
  }
  B.SaveToFile(LChemin);
}

TEST(PoliceGlyvo, UneSeuleInscriptionEtNilSansLeFichier)
{
  // The module start-up registered the font: asking again gives that registration.
  const TPolicePrivee* LPolice = ChargerPoliceGlyvo();
  ASSERT_NE(LPolice, nullptr);
  EXPECT_EQ(LPolice->Face, "Glyvo-Font");
  EXPECT_EQ(LPolice->Fichier, CheminPoliceGlyvo());
  EXPECT_EQ(ChargerPoliceGlyvo(), LPolice);

  const char* LAvant = std::getenv("VN_POLICE_GLYVO");
  // Copied before setenv, which may invalidate the pointer that getenv returned. LAvant itself is
  // kept only to tell an unset variable from an empty one.
  const std::string LAncien = LAvant ? LAvant : "";
  ASSERT_EQ(setenv("VN_POLICE_GLYVO", "/inexistant/Glyvo-Font.ttf", 1), 0);
  EXPECT_EQ(ChargerPoliceGlyvo(), nullptr) << "a missing icon font gives nil";
  EXPECT_THROW(InitialiserPoliceGlyvo(), Exception) << "the module start-up still refuses to go on";
  if (LAvant)
    (void)setenv("VN_POLICE_GLYVO", LAncien.c_str(), 1);
  else
    (void)unsetenv("VN_POLICE_GLYVO");
  // The failed attempts did not drop the first registration: the same pointer comes back.
  EXPECT_EQ(ChargerPoliceGlyvo(), LPolice);
}
