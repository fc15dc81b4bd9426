/*
 * Checks the icon font's table of names and code points, then the picture descriptions built on
 * it. A TypeInfoChar comes from one of the Create functions, is compared with == and is changed in
 * place by the Update functions, whose result tells whether anything changed.
 * ResoudreSuperposition turns the sign it carries into a glyph, a colour and a fill mode. Colours
 * depend on the theme in force, which CouleurGlyvo does not take as an argument, so the colour
 * tests create a TThemeEssai before asking for one.
 */
#include <gtest/gtest.h>

#include <set>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/Polices.h"
#include "ThemeEssai.h"

TEST(GlyvoFontCodes, TableDesNoms)
{
  std::vector<TypeNomGlyphe> LTable = ListeCodesGlyvoFont();
  // Stops the test on a wrong size, because front(), begin() and rbegin() below need a table that
  // is not empty.
  ASSERT_EQ(LTable.size(), 568u);
  std::set<uint32_t> LCodes;
  for (const auto& [LNom, LCode] : LTable) {
    // rfind from position 0 can only match at the start, so this tests the prefix.
    EXPECT_EQ(LNom.rfind("C_icon_", 0), 0u) << LNom;
    LCodes.insert(LCode);
  }
  // As many distinct codes as rows: no two names share a code point.
  EXPECT_EQ(LCodes.size(), 568u);
  // The set is sorted, so its ends are the lowest and highest codes. Both lie in the Unicode
  // private use area, E000 to F8FF.
  EXPECT_EQ(*LCodes.begin(), 0xE900u);
  EXPECT_EQ(*LCodes.rbegin(), 0xF2D4u);
  EXPECT_EQ(LTable.front(), TypeNomGlyphe("C_icon_afficher_masquer", 0xEA51));
  EXPECT_EQ(NomGlyphe(0xF188), "C_icon_bug");
  EXPECT_EQ(NomGlyphe(0xF200), "C_icon_diagramme_camembert");
  EXPECT_EQ(NomGlyphe(0xE900), "C_icon_observation_attention_parents");
  EXPECT_EQ(NomGlyphe(0xF107), "C_icon_angle_down");
  // 0x41 is the letter A. A code outside the table gives an empty name, which ResolutionDesSignes
  // relies on to detect a sign without a glyph.
  EXPECT_EQ(NomGlyphe(0x41), "");
  // The trace of the images in use names the glyphs once the module has started.
  EXPECT_EQ(TDebuggerListeImage::NomsGlyphes().size(), 568u);
  // The font made by the build is registered for the program.
  EXPECT_EQ(FacePolice(NomPoliceGlyvo), "Glyvo-Font");
}

// Controls write these code points directly, with the meaning they have in Font Awesome; each must
// be the glyph of that meaning here too.
TEST(GlyvoFontCodes, CodesEcritsDirectementParLesControles)
{
  const struct
  {
    uint32_t Code;
    const char* Nom;
  } LCas[] = {
    {0xF077, "C_icon_chevron_up"},
    {0xF078, "C_icon_chevron_down"},
    {0xF073, "C_icon_calendar"},
    {0xF141, "C_icon_ellipsis_horizontal"},
    {0xF06E, "C_icon_eye_open"},
    {0xF05A, "C_icon_info_sign"},
    {0xF06A, "C_icon_exclamation_sign"},
    {0xF059, "C_icon_question_sign"},
    {0xF128, "C_icon_question"},
    {0xF12A, "C_icon_exclamation"},
    {0xF071, "C_icon_warning_sign"},
    {0xF00C, "C_icon_ok"},
    {0xF00D, "C_icon_remove"},
    {0xF013, "C_icon_cog"},
    {0xF023, "C_icon_lock"},
    {0xF09C, "C_icon_unlock"},
    {0xF040, "C_icon_pencil"},
    {0xF044, "C_icon_edit"},
    {0xF002, "C_icon_search"},
    {0xF08D, "C_icon_pushpin"},
    {0xF074, "C_icon_random"},
    {0xF0EC, "C_icon_exchange"},
    {0xF08B, "C_icon_signout"},
    {0xF090, "C_icon_signin"},
    {0xF107, "C_icon_angle_down"},
    {0xF2BC, "C_icon_uniF2BC"},
    {0xF003, "C_icon_uniF003"},
    {0xF019, "C_icon_uniF019"},
    {0xF086, "C_icon_uniF086"},
    {0xF2D0, "C_icon_uniF2D0"},
    {0xF2D2, "C_icon_uniF2D2"},
  };
  // The code is printed in hexadecimal on failure, to be found as written in the table above.
  for (const auto& c : LCas)
    EXPECT_EQ(NomGlyphe(c.Code), c.Nom) << std::hex << c.Code;
}

TEST(GlyvoFontCombinaisons, ConstructeursEtEtatInitial)
{
  TypeInfoChar LVide = TypeInfoChar::Empty();
  EXPECT_FALSE(LVide.Initialized());
  // An empty description still gives one NUL character, not a string of length 0, so a comparison
  // with "" would fail here.
  EXPECT_EQ(LVide.CharsString(), std::string(1, '\0'));
  EXPECT_EQ(LVide.BkgColor, clNone);
  EXPECT_EQ(LVide.DetourageColor, 0);

  // The reverse case: a string made of that single NUL counts as no text, and nothing is stored.
  EXPECT_TRUE(TypeInfoChar::CreateBaseString(std::string(1, '\0'), clNone, efsNormal).FGlyvoString.empty());
  TypeInfoChar LChaine = TypeInfoChar::CreateBaseString("AB", clRed, efsDown);
  EXPECT_TRUE(LChaine.Initialized());
  EXPECT_EQ(LChaine.CharsString(), "AB");
  EXPECT_EQ(LChaine.FRatio, rNormal);

  // The glyph comes out as UTF-8: U+F188 splits into the bits 1111, 000110 and 001000, hence the
  // bytes EF 86 88.
  EXPECT_EQ(TypeInfoChar::CreateBasic(C_icon_bug, clNone, efsNormal, rNormal).CharsString(), "\xEF\x86\x88");

  TypeInfoChar LTexte = TypeInfoChar::CreateFullSupText(C_icon_user, "12", taAlignBottom, fcBlue, efsNormal);
  // A text laid over the glyph goes with no sign: Superposition stays fsNone. The blue asked for
  // does not reach FontColor either.
  EXPECT_EQ(LTexte.InfoSuperposition.SuperposText, "12");
  EXPECT_EQ(LTexte.InfoSuperposition.Superposition, fsNone);
  EXPECT_EQ(LTexte.FontColor, clNone);

  TypeInfoChar LRaz = LTexte;
  LRaz.Reset();
  // Reset does not give the same state as Empty: the background becomes 0, which is black, where
  // Empty gives clNone.
  EXPECT_EQ(LRaz.BkgColor, 0);
  EXPECT_FALSE(LRaz.Initialized());

  TypeFullFrameSuperpositionInfoChar LCadre = TypeFullFrameSuperpositionInfoChar::Empty();
  EXPECT_EQ(LCadre.Ratio, rNormal);
  EXPECT_TRUE(LCadre.Detoure);
  EXPECT_FALSE(LCadre.FFInitialized());
  LCadre = TypeFullFrameSuperpositionInfoChar::CreateFFBasic(C_icon_ok, rPetit, fcGreen);
  EXPECT_TRUE(LCadre.FFInitialized());
  EXPECT_TRUE(LCadre.Detoure);
}

TEST(GlyvoFontCombinaisons, EgaliteSurLesChampsDessines)
{
  const TypeInfoChar A = TypeInfoChar::CreateFull(C_icon_serveur, fsLock, taAlignTop, fcNone, efsNormal);
  TypeInfoChar B = A;
  // The four fields changed here, background, ratio, hint and forced outline, take no part in ==.
  // Code that must notice a change in one of them has to compare it itself.
  B.BkgColor = clRed;
  B.FRatio = rPetit;
  B.HintGlyvoFont = "autre";
  B.DetourageForce = true;
  EXPECT_TRUE(A == B);
  struct TCas
  {
    const char* Champ;
    void (*Changer)(TypeInfoChar&);
  };
  const TCas LCas[] = {
    {"code", [](TypeInfoChar& R) { R.FCodeChar = C_icon_bug; }},
    {"signe", [](TypeInfoChar& R) { R.InfoSuperposition.Superposition = fsUnlock; }},
    {"alignement", [](TypeInfoChar& R) { R.InfoSuperposition.SuperposVAlign = taAlignBottom; }},
    {"texte", [](TypeInfoChar& R) { R.InfoSuperposition.SuperposText = "1"; }},
    {"couleur du signe", [](TypeInfoChar& R) { R.InfoSuperposition.SuperposClr = fcGreen; }},
    {"hors cadre", [](TypeInfoChar& R) { R.InfoSuperposition.SuperposHorsCadre = hcACote; }},
    {"chaine", [](TypeInfoChar& R) { R.FGlyvoString = "x"; }},
    {"couleur", [](TypeInfoChar& R) { R.FontColor = clBlue; }},
    {"etat", [](TypeInfoChar& R) { R.PictoState = efsDown; }},
  };
  for (const TCas& LC : LCas) {
    // A fresh copy for each row, so that a single field differs from A and a failure points at
    // that field.
    TypeInfoChar C = A;
    LC.Changer(C);
    EXPECT_TRUE(A != C) << LC.Champ;
  }
}

TEST(GlyvoFontCombinaisons, MiseAJourDuSigne)
{
  TypeInfoChar R = TypeInfoChar::CreateFull(C_icon_serveur, fsLock, taAlignTop, fcGreen, efsNormal);
  // fcNone asks to keep the colour already there. Sign and alignment are also the same, so nothing
  // changes and the answer is false.
  EXPECT_FALSE(R.UpdateSuperposition(fsLock, fcNone, taAlignTop));
  EXPECT_EQ(R.InfoSuperposition.SuperposClr, fcGreen);
  EXPECT_TRUE(R.UpdateSuperposition(fsLock, fcRed, taAlignTop));
  EXPECT_EQ(R.InfoSuperposition.SuperposClr, fcRed);
  // The sign and alignment change, but fcNone again keeps the red set by the previous call.
  EXPECT_TRUE(R.UpdateSuperposition(fsUnlock, fcNone, taAlignBottom));
  EXPECT_EQ(R.InfoSuperposition.SuperposClr, fcRed);
  EXPECT_EQ(R.InfoSuperposition.Superposition, fsUnlock);
  EXPECT_EQ(R.InfoSuperposition.SuperposVAlign, taAlignBottom);

  EXPECT_TRUE(R.UpdateSuperpositionText("3", fcNone, taAlignBottom));
  EXPECT_FALSE(R.UpdateSuperpositionText("3", fcNone, taAlignBottom));
  // The colour is still the red of the sign updates above, so asking for red changes nothing.
  // These calls build on one another and cannot be reordered.
  EXPECT_FALSE(R.UpdateSuperpositionText("3", fcRed, taAlignBottom));
  EXPECT_TRUE(R.UpdateSuperpositionText("3", fcBlue, taAlignBottom));
  EXPECT_EQ(R.InfoSuperposition.SuperposClr, fcBlue);
}

TEST(GlyvoFontCombinaisons, CouleursDeLaPalette)
{
  TThemeEssai LTheme;
  struct TCas
  {
    TypeGlyvoFontColor Couleur;
    TypeGlyvoFontState Etat;
    bool Sombre;
    TColor Attendu;
  };
  // Values hold blue, green and red from the high byte down: 0x1E00DC is red DC, green 00, blue
  // 1E. The rows show that the disabled state replaces the colour asked by a grey of the theme,
  // and that black and white change places in the dark theme.
  const TCas LCas[] = {
    {fcRed, efsNormal, false, 0x1E00DC},    {fcRed, efsDown, false, 0x918BF5},           {fcRed, efsNormal, true, 0x918BF5},
    {fcGreen, efsNormal, false, 0x008000},  {fcBlue, efsDown, false, 0xFACE87},          {fcLightBlue, efsNormal, false, 0xD5780E},
    {fcOrange, efsDown, false, 0x507FFF},   {fcGrayed, efsNormal, false, 0x776E6B},      {fcWhite, efsDown, false, 0xFFFFFF},
    {fcWhite, efsNormal, true, 0x000000},   {fcBlack, efsDown, false, 0x000000},         {fcBlack, efsNormal, true, 0xFFFFFF},
    {fcNone, efsNormal, false, 0x4B4B4B},   {fcBaseColor, efsNormal, true, 0xFFFFFF},    {fcNone, efsDown, false, 0xFFFFFF},
    {fcNone, efsDown, true, 0x000000},      {fcBaseColor, efsDisabled, false, 0xC5C5C5}, {fcRed, efsDisabled, false, 0xC5C5C5},
    {fcGreen, efsDisabled, true, 0x776E6B},
  };
  for (const TCas& LC : LCas) {
    // The theme must be switched before the call, since CouleurGlyvo reads the one in force.
    LTheme.Sombre(LC.Sombre);
    EXPECT_EQ(CouleurGlyvo(LC.Couleur, LC.Etat), LC.Attendu) << int(LC.Couleur) << " etat " << int(LC.Etat) << " sombre " << LC.Sombre;
  }
}

TEST(GlyvoFontCombinaisons, ResolutionDesSignes)
{
  TThemeEssai LTheme;
  TBitmap B(4, 4);
  TCanvas& C = B.Canvas();
  // A colour that appears in none of the palette rows, so that finding it in a result proves it
  // came from the canvas font.
  C.Font().SetColor(0x123456);
  auto Signe = [](TypeGlyvoFontSuperposition AS, TypeGlyvoFontColor AC) {
    TypeInfoSuperposition S;
    S.Superposition = AS;
    S.SuperposClr = AC;
    return S;
  };
  // A sign's own colour wins over the one asked.
  auto R = ResoudreSuperposition(C, Signe(fsCheckAll, fcRed), efsNormal);
  EXPECT_EQ(R.SuperposChar, C_icon_ok);
  EXPECT_EQ(R.SuperposTColor, CouleurGlyvo(fcGreen, efsNormal));
  EXPECT_EQ(R.FillMode, fmDetoure);
  // The lock is red when no colour is asked, but gives way to one that is, unlike fsCheckAll
  // above, which stays green.
  EXPECT_EQ(ResoudreSuperposition(C, Signe(fsLock, fcNone), efsNormal).SuperposTColor, 0x1E00DC);
  EXPECT_EQ(ResoudreSuperposition(C, Signe(fsLock, fcBlue), efsNormal).SuperposTColor, 0xFF0000);
  EXPECT_EQ(ResoudreSuperposition(C, Signe(fsNePasDeranger, fcNone), efsDown).SuperposTColor, 0x918BF5);
  EXPECT_EQ(ResoudreSuperposition(C, Signe(fsLoupe, fcNone), efsNormal).SuperposTColor, 0x4B4B4B);
  // For a sign, fcBaseColor means the colour of the canvas font. The disabled state still wins
  // over it and gives the palette's grey.
  EXPECT_EQ(ResoudreSuperposition(C, Signe(fsLoupe, fcBaseColor), efsNormal).SuperposTColor, 0x123456);
  EXPECT_EQ(ResoudreSuperposition(C, Signe(fsLoupe, fcBaseColor), efsDisabled).SuperposTColor, 0xC5C5C5);
  auto LVide = ResoudreSuperposition(C, Signe(fsNone, fcNone), efsNormal);
  EXPECT_EQ(LVide.SuperposChar, 0);
  EXPECT_EQ(LVide.FillMode, fmDetoure);
  EXPECT_EQ(ResoudreSuperposition(C, Signe(fsFicheTPleine, fcNone), efsNormal).SuperposChar, C_icon_fiche_T);
  EXPECT_EQ(ResoudreSuperposition(C, Signe(fsVS, fcNone), efsNormal).FillMode, fmRect);

  // A sign counts as coloured through its own colour, as the lock does, or through the one asked.
  // The magnifier without a colour has neither.
  EXPECT_TRUE(SuperpositionColoree(Signe(fsLock, fcNone)));
  EXPECT_TRUE(SuperpositionColoree(Signe(fsDelete, fcNone)));
  EXPECT_TRUE(SuperpositionColoree(Signe(fsLoupe, fcOrange)));
  EXPECT_FALSE(SuperpositionColoree(Signe(fsLoupe, fcNone)));
  // Every sign but none names a glyph of the font.
  for (int i = 1; i < NombreSuperpositions; ++i)
    EXPECT_FALSE(NomGlyphe(DefinitionSuperposition(TypeGlyvoFontSuperposition(i)).Code).empty()) << i;
}
