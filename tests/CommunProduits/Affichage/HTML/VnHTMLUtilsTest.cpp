// The vocabulary of the renderer: tables and lookups, the colour syntax, the exact texts of the
// fragment builders, the marker and the plain-text helpers.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/CodecsImages.h"
#include "Plateforme/Systeme/Base64.h"
#include "tests/CommunProduits/Affichage/HTML/DocumentHtmlEssai.h"

namespace
{
TEST(VocabulaireHtml, TablesDansLOrdreDeLeursEnumerations)
{
  EXPECT_EQ(BalisesBlocHtml[hbDiv], "div");
  EXPECT_EQ(BalisesBlocHtml[hbBlockquote], "blockquote");
  EXPECT_EQ(BalisesBlocHtml[hbCaption], "caption");
  EXPECT_EQ(BalisesEnLigneHtml[hiText], "txt");
  EXPECT_EQ(BalisesEnLigneHtml[hiGlyvoFont], "glyvofont");
  EXPECT_EQ(ProprietesCSS[pcWhiteSpace], "white-space");
  EXPECT_EQ(ProprietesCSS[pcMarginBottom], "margin-bottom");
  EXPECT_EQ(AttributsHtml[ahTag], "tag");
  EXPECT_EQ(AttributsHtml[ahCellPadding], "cellpadding");
  EXPECT_EQ(PrefixesImageDonnees[idEmf], "data:image/x-emf;base64,");
  // The lookup takes the first equal entry, with its case.
  struct
  {
    std::string_view Nom;
    bool Bloc;
    int Attendu;
  } LCas[] = {{"div", true, hbDiv}, {"DIV", true, -1},      {"h6", true, hbH6}, {"span", false, hiSpan},
              {"Span", false, -1},  {"txt", false, hiText}, {"", false, -1},    {"", true, -1}};
  for (const auto& c : LCas) {
    TypeHtmlBlock LBloc;
    TypeHtmlInLine LEnLigne;
    bool LTrouve = c.Bloc ? THtmlBlock::FindBlockTag(c.Nom, LBloc) : THtmlBlock::FindInLineTag(c.Nom, LEnLigne);
    EXPECT_EQ(LTrouve, c.Attendu >= 0) << c.Nom;
    if (LTrouve) {
      EXPECT_EQ(c.Bloc ? int(LBloc) : int(LEnLigne), c.Attendu) << c.Nom;
    }
  }
  EXPECT_EQ(ChercherDansTable(TypesListeNonOrdonnee, ""), ulNone);
  EXPECT_EQ(ChercherDansTable(TypesListeOrdonnee, "I"), olRomainMajuscules);
  // The tag sets are 32-bit masks.
  TypeHtmlsInLine LEnsemble{hiSpan, hiGlyvoFont};
  uint32_t LMasque;
  std::memcpy(&LMasque, LEnsemble.Octets(), 4);
  EXPECT_EQ(LMasque, 1u | (1u << hiGlyvoFont));
}

TEST(CouleursHtml, LectureDesCouleursCSS)
{
  const TColor LDefaut = 0x010203;
  struct
  {
    std::string_view Texte;
    bool Lu;
    TColor Attendu;
  } LCas[] = {
    {"rgb(20, 82, 210)", true, 0xD25214},
    {"rgb(10, 20, 30", true, RGB(10, 20, 0)},  // a run the text ends in is not counted
    {"rgb(10.5, 20, 30)", true, RGB(10, 5, 20)},  // a decimal value counts as two numbers
    {"rgb(300, -1, 256)", true, RGB(44, 1, 0)},  // modulo 256, the sign only separates
    {"rgb(1)", true, RGB(1, 0, 0)},  // missing numbers are 0
    {"hsl(120, 100%, 50%)", true, RGB(0, 255, 0)},  // pure green
    {"hsl(0, 100%, 50%)", true, RGB(255, 0, 0)},
    {"hsl(240, 100%, 25%)", true, RGB(0, 0, 128)},
    {"hsl(0, 0%, 100%)", true, RGB(255, 255, 255)},
    {"(1,2,3)", false, LDefaut},  // "(" too early
    {"ab(1,2,3)", false, LDefaut},
    {"cmyk(1,2,3)", false, LDefaut},  // neither rgb nor hsl
    {"Red", true, RGB(255, 0, 0)},
    {"red", true, RGB(255, 0, 0)},
    {"claRed", true, RGB(255, 0, 0)},
    {"CLARED", true, RGB(255, 0, 0)},
    {"lightgoldenrodyellow", true, RGB(0xFA, 0xFA, 0xD2)},
    {"#1452d2", true, 0xD25214},
    {"x1452D2", true, 0xD25214},
    {"16711680", true, RGB(255, 0, 0)},  // decimal: the same red, green, blue value
    {"rouge", false, LDefaut},
    {"red ", false, LDefaut},
    {"", false, LDefaut},
    {"#", false, LDefaut},
  };
  for (const auto& c : LCas) {
    TColor LCouleur = 0x7F7F7F;
    EXPECT_EQ(LireCouleurCSS(c.Texte, LCouleur, LDefaut), c.Lu) << c.Texte;
    EXPECT_EQ(LCouleur, c.Attendu) << c.Texte;
  }
}

TEST(CouleursHtml, EcritureDesCouleurs)
{
  struct
  {
    TColor Couleur;
    std::string_view Attendu;
  } LCas[] = {{clNone, "white"},  {clBlack, "Black"},    {clRed, "Red"},        {clWhite, "White"},
              {0xFFFF00, "Aqua"},  // Aqua and Cyan: the first name
              {0x808080, "Gray"}, {0x563412, "#123456"}, {0x0000FE, "#FE0000"}, {clWindowText, "Black"}};
  for (const auto& c : LCas)
    EXPECT_EQ(CouleurVersHTML(c.Couleur), c.Attendu) << c.Couleur;
  // every name read back gives the colour that writes it
  for (std::string_view LNom : {"Aliceblue", "Black", "Yellowgreen", "Rebeccapurple"}) {
    TColor LCouleur;
    if (ChaineVersCouleur(LNom, LCouleur, clNone)) {
      EXPECT_TRUE(ChaineVersCouleur(CouleurVersHTML(LCouleur), LCouleur, clNone)) << LNom;
    }
  }
}

TEST(FragmentsHtml, TextesExactsDesConstructeurs)
{
  struct
  {
    std::string Obtenu;
    std::string_view Attendu;
  } LCas[] = {
    {StyleCSSPolice({}), "text-decoration:none; font-weight: normal; font-style: normal;"},
    {StyleCSSPolice({fsBold, fsUnderline}), "font-weight:bold; text-decoration:underline;"},
    {StyleCSSPolice({fsItalic}), "font-weight:normal; font-style:italic;"},
    {StyleCSSPolice({fsBold, fsItalic, fsUnderline, fsStrikeOut}),
     "font-weight:bold; font-style:italic; text-decoration:underline; text-decoration:line-through;"},
    {StyleCSSCouleurs(ColorsArrayDe(clWhite, clRed, clBlack)), "color: Red;background-color: White;border: 1px Black solid;"},
    {StyleCSSCouleurs(ColorsArrayAvec(clYellow, fcsBkg)), "background-color: Yellow;"},
    {StyleCSSCouleurs(ColorsArrayVide()), ""},
    {StyleCSSMarges(Rect(1, 2, 3, 4), false), "margin: 2px 3px 4px 1px;"},
    {StyleCSSMarges(Rect(1, 2, 3, 4), true), "style=\"margin: 2px 3px 4px 1px;\""},
    {StyleCSSMarges(Rect(0, 0, 0, 0), true), ""},
    {EncoderTexteHTML("a<b & \"c\">"), "a&lt;b &amp; &quot;c&quot;&gt;"},
    {EncoderAttributHTML("l'\"x\""), "l'&quot;x&quot;"},
    {TexteVersHTML("a\r\nb\nc<"), "a<br />b\nc&lt;"},
    {LignesVersHTML("a\r\nb\nc"), "a<br />b<br />c"},
    {SpanStyle("x", {}, ColorsArrayVide()), "x"},
    {SpanStyle("x", {fsBold}, ColorsArrayVide()), "<span style=\"font-weight:bold;\">x</span>"},
    {SpanStyle("x", {}, ColorsArrayAvec(clRed, fcsFont)), "<span style=\"color: Red;\">x</span>"},
    {SpanStyle("<i>x</i>", {fsBold}, ColorsArrayAvec(clRed, fcsFont)), "<span style=\"color: Red; font-weight:bold;\"><i>x</i></span>"},
    {SpanAttributsCouleurs("x", ColorsArrayVide(), "id=\"a\""), "x"},
    {SpanAttributsCouleurs("x", ColorsArrayAvec(clYellow, fcsBkg), "id=\"a\""),
     "<span id=\"a\" style=\"background-color: Yellow;\">x</span>"},
    {BaliseImgBase64("QUJD", idPng, {}, "", ""), "<img  src=\"data:image/png;base64,QUJD\"/>"},
    {BaliseImgBase64("QUJD", idGif, Rect(2, 0, 0, 0), "a<b", "i1"),
     "<img id=\"i1\" title=\"a&lt;b\" style=\"margin: 0px 0px 0px 2px;\" src=\"data:image/gif;base64,QUJD\"/>"},
    // a glyph record without an outline colour set writes black (the record's cleared value)
    {BaliseGlyvoFontCaractere(0xE900, clRed, "", 12, ""),
     "<glyvofont glyvodtrclr=\"Black\" glyvocode=\"\uE900\" style=\"font-size: 12pt;color: Red; \" />"},
    {BaliseGlyvoFont(TypeInfoChar::CreateFull(0xE901, fsLock, taAlignBottom, fcRed, efsNormal), "Verrou \"x\"", 0, "cursor: hand;",
                     "id=\"g\""),
     "<glyvofont title=\"Verrou &quot;x&quot;\" glyvodtrclr=\"Black\" glyvosup=\"fsLock\" glyvosupclr=\"fcRed\" glyvocode=\"\uE901\" "
     "style=\"vertical-align: bottom;cursor: hand;\" id=\"g\"/>"},
    {BaliseImgPng(nullptr, idPng, {}, "", ""), ""},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(c.Obtenu, c.Attendu);
  TPngImage LVide;
  EXPECT_EQ(BaliseImgPng(&LVide, idPng, {}, "", ""), "");
}

TEST(FragmentsHtml, LesConstructeursSeRelisent)
{
  // A glyph with every attribute, read back by the parser into the same record.
  TypeInfoChar LGlyphe = TypeInfoChar::CreateFullSupText(0xE905, "3", taVerticalCenter, fcBlue, efsNormal);
  LGlyphe.FontColor = clNavy;
  LGlyphe.BkgColor = clYellow;
  LGlyphe.DetourageForce = true;
  LGlyphe.DetourageColor = clWhite;
  LGlyphe.AvecRondBlancDessous = true;
  TypeFullFrameSuperpositionInfoChar LPlein = TypeFullFrameSuperpositionInfoChar::CreateFFBasic(0xE906, rPetit, fcOrange);
  LPlein.Detoure = true;
  LGlyphe.FullFrameSuperpositionInfo.push_back(LPlein);
  auto LDoc = DocumentPrepare(BaliseGlyvoFont(LGlyphe, "t", 10, "", ""));
  THtmlInLine* G = EnLigneNumero(*LDoc, hiGlyvoFont);
  ASSERT_NE(G, nullptr);
  EXPECT_EQ(G->GlyvoCode(), 0xE905);
  EXPECT_EQ(G->GlyvoStateText(), "3");
  EXPECT_EQ(G->GlyvoSupClr(), fcBlue);
  EXPECT_TRUE(G->GlyvoDetourForce());
  EXPECT_EQ(G->GlyvoDetourColor(), clWhite);
  EXPECT_TRUE(G->GlyvoFontRondBlancEnDessous());
  EXPECT_EQ(G->FullFrmGlyvoCode(), 0xE906);
  EXPECT_EQ(G->FullFrmGlyvoRatio(), rPetit);
  EXPECT_EQ(G->FullFrmGlyvoClr(), fcOrange);
  EXPECT_TRUE(G->FullFrmDetour());
  EXPECT_EQ(G->Title(), "t");
  EXPECT_EQ(G->Colors()[fcsFont], clNavy);
  EXPECT_EQ(G->Colors()[fcsBkg], clYellow);
  EXPECT_EQ(G->VAlign(), vaAlignCenter);
  TypeInfoChar LRelu = G->GetInfoChar(false);
  EXPECT_EQ(LRelu.InfoSuperposition.SuperposVAlign, taVerticalCenter);
  EXPECT_EQ(LRelu.InfoSuperposition.SuperposText, "3");
  ASSERT_EQ(LRelu.FullFrameSuperpositionInfo.size(), 1u);
  EXPECT_EQ(LRelu.FullFrameSuperpositionInfo[0].Ratio, rPetit);
  EXPECT_EQ(LRelu.BkgColor, clYellow);
  EXPECT_EQ(G->GetInfoChar(true).InfoSuperposition.SuperposClr, fcBaseColor);
  EXPECT_EQ(G->GetInfoChar(true).BkgColor, clNone);

  // A picture written as PNG data comes back with its pixels.
  TPngImage LImage;
  TBitmap B(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      B.ScanLine(y)[x] = 0xFF000000u | static_cast<uint32_t>(x * 80) << 16 | static_cast<uint32_t>(y * 200);
  B.Modifie();
  LImage.AssignBitmap(B);
  std::string LBalise = BaliseImgPng(&LImage, idPng, Rect(0, 1, 0, 0), "Logo", "l1");
  EXPECT_TRUE(LBalise.starts_with("<img id=\"l1\" title=\"Logo\" style=\"margin: 1px 0px 0px 0px;\" src=\"data:image/png;base64,"));
  auto LDocImage = DocumentPrepare(LBalise);
  THtmlInLine* I = EnLigneNumero(*LDocImage, hiImg);
  ASSERT_TRUE(I && I->WicImg());
  ASSERT_EQ(I->WicImg()->Width(), 3);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(I->WicImg()->Bitmap().CouleurPixel(x, y), B.CouleurPixel(x, y));
  EXPECT_EQ(I->Id(), "l1");
}

TEST(MarqueurHtml, AllerRetourDuParametre)
{
  EXPECT_EQ(FormaterTexteHTML("<b>x</b>", 0), "<varnehtml!>[0]<b>x</b>");
  EXPECT_EQ(FormaterTexteHTML("<b>x</b>", 300), "<varnehtml!>[300]<b>x</b>");
  EXPECT_EQ(FormaterTexteHTML("", 300), "");
  struct
  {
    std::string_view Texte;
    int Largeur;
    std::string_view Html;
  } LCas[] = {
    {"<varnehtml!>[0]<b>x</b>", 450, "<b>x</b>"},  // 0 is the caller's default
    {"<varnehtml!>[300]<b>x</b>", 300, "<b>x</b>"},
    {"<varnehtml!><b>x</b>", 450, "<b>x</b>"},
    {"<varnehtml!>[abc]x", 450, "x"},
    {"<varnehtml!>[12x", 450, "[12x"},  // no complete parameter: only the marker goes
    {"<varnehtml!>", 450, ""},
    {"<VARNEHTML!>x", 450, "<VARNEHTML!>x"},  // not a marked text
  };
  for (const auto& c : LCas) {
    int LLargeur = -1;
    EXPECT_EQ(ExtraireTexteHTML(c.Texte, LLargeur, 450), c.Html) << c.Texte;
    EXPECT_EQ(LLargeur, c.Largeur) << c.Texte;
  }
  EXPECT_TRUE(EstTexteHTML("<varnehtml!>x"));
  EXPECT_FALSE(EstTexteHTML("<VarneHtml!>x"));
  EXPECT_FALSE(EstTexteHTML(" <varnehtml!>"));
}

TEST(TexteBrutHtml, UneLigneDeTexte)
{
  struct
  {
    std::string_view Html;
    std::string_view Attendu;
  } LCas[] = {
    {"<p>Bonjour</p><p>le monde</p>", "Bonjour  le monde"},
    {"a<br />bcdefgh", "a bcdefgh"},
    {"a<br />b", "ab"},  // fewer than seven characters after the tag: removed, not replaced
    {"a<br>bcdefgh", "abcdefgh"},
    {"<li>un</li>deux trois", "un deux trois"},  // the opening li goes, the closing one becomes a space
    {"&amp;&nbsp;", "&"},
    {"Dupont & Fils", "Dupont & Fils"},
    {"Dupont &inconnue; Fils", "Dupont &inconnue; Fils"},  // an entity that does not decode stays as written
    {"<b>caf&eacute;</b>", "café"},
    {"1 < 2", "1 < 2"},
    {"<p>éééééé", "éééééé"},  // six characters follow (twelve bytes): removed
    {"<p>ééééééé", "ééééééé"},  // seven: a space, trimmed away
    {"x<divers>1234567", "x 1234567"},  // the prefix test: "divers" begins with "div"
    {"<span title=\"a>b\">texte</span>", "b\">texte"},
    {"", ""},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(HTMLVersLigneTexte(c.Html), c.Attendu) << c.Html;
}

TEST(TexteBrutHtml, ReduireEspaces)
{
  struct
  {
    std::string_view Texte;
    std::string_view Attendu;
  } LCas[] = {{"  a   b  c ", "a b c"}, {"", ""}, {"   ", ""}, {"\ta  b\r\n", "a b"}, {"a\t\tb", "a\t\tb"}};
  for (const auto& c : LCas)
    EXPECT_EQ(ReduireEspaces(c.Texte), c.Attendu) << c.Texte;
}
}  // namespace
