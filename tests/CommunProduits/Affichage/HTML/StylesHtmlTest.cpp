// Attributes and style declarations on nodes: the scanner's quoting rules, bare attributes,
// lengths, sides, borders, fonts, links, pictures, host objects, and inheritance.
#include <gtest/gtest.h>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/CodecsImages.h"
#include "Plateforme/Systeme/Base64.h"
#include "tests/CommunProduits/Affichage/HTML/DocumentHtmlEssai.h"

namespace
{
// Gives the span a case is about. Where a document holds two, as in the shadow test, this is the
// first, and the others are asked for by their number.
THtmlInLine* Span(const THtmlDocument& ADoc) { return EnLigneNumero(ADoc, hiSpan); }

// The prefix is kept as given and not compared with the bytes, so a case can announce one format
// and carry another, as the row with JPEG bytes behind "image/png" does.
std::string DonneesImage(std::string_view APrefixe, const std::vector<uint8_t>& AOctets)
{
  return std::string(APrefixe) + Base64DepuisOctets(AOctets.data(), AOctets.size(), 76);
}

TEST(AttributsHtml, GuillemetsEtAttributsNus)
{
  // Attributes read before the scan stops are kept. In the third row the title "t" precedes the
  // unquoted id, so it stays while the class after it is lost; in the second the scan stops at the
  // id, so the title is lost too.
  struct
  {
    std::string_view Html;
    std::string_view Id, Titre, Classe;
  } LCas[] = {
    {"<span id=\"a\" title=\"t\" class=\"c\">", "a", "t", "c"},
    {"<span id='a' title=\"t\">", "", "", ""},  // a single-quoted value ends the list
    {"<span title=\"t\" id=a class=\"c\">", "", "t", ""},  // so does an unquoted one
    {"<span ID=\"a\"  TITLE=\"t\">", "a", "t", ""},  // names of any case
    {"<span id=\"\" title=\"t\">", "", "t", ""},
    {"<span data-id=\"x\">", "x", "", ""},  // an unknown name is skipped a character at a time: its end is read
    {"<span style=\"x\" onclick=\"f()\" title=\"a>b\">", "", "", ""},  // the tag ends at the first ">": no closing quote
  };
  for (const auto& c : LCas) {
    // A case gives just the opening tag; the text and the end tag are added here, so the span
    // exists even when its attribute list is cut short.
    auto LDoc = DocumentPrepare(std::string(c.Html) + "x</span>");
    THtmlInLine* S = Span(*LDoc);
    // The node is dereferenced just below, so a missing span has to end the test instead of
    // counting as one more failed expectation.
    ASSERT_NE(S, nullptr) << c.Html;
    EXPECT_EQ(S->Id(), c.Id) << c.Html;
    EXPECT_EQ(S->Title(), c.Titre) << c.Html;
    EXPECT_EQ(S->NodeClass(), c.Classe) << c.Html;
  }
  // An empty value is not applied, a bare attribute of the eight is; other bare names are not.
  auto LDoc = DocumentPrepare("<input maxlength=\"\" checked disabled value readonly/><input type=\"radio\" hidden>"
                              "<span overrideftsize>x</span><glyvofont glyvoblcds ffglyvodtr glyvodtrfr/>");
  THtmlInLine* E = EnLigneNumero(*LDoc, hiInput, 0);
  // The empty maxlength leaves 1024, the value the field has when none is applied.
  EXPECT_EQ(E->MaxLength(), 1024);
  EXPECT_TRUE(E->Checked());
  EXPECT_TRUE(E->Disabled());
  EXPECT_TRUE(E->IsReadOnly());
  // A bare value gives no text, and it does not stop the scan either: the readonly written after
  // it was read.
  EXPECT_EQ(E->Value(), "");
  THtmlInLine* R = EnLigneNumero(*LDoc, hiInput, 1);
  EXPECT_EQ(R->InputType(), iaRadio);
  EXPECT_EQ(R->HAlign(), haRight);  // the side of the input's picture
  EXPECT_TRUE(R->Hidden());
  EXPECT_TRUE(Span(*LDoc)->OverrideFontSize());
  THtmlInLine* G = EnLigneNumero(*LDoc, hiGlyvoFont);
  EXPECT_TRUE(G->GlyvoFontRondBlancEnDessous() && G->FullFrmDetour() && G->GlyvoDetourForce());
  // Names outside the enumerations give their first value.
  auto LDocGlyphe =
    DocumentPrepare("<glyvofont glyvosup=\"fsPasCela\" glyvosupclr=\"FCRED\" ffglyvoratio=\"rien\" ffglyvoclr=\"fcGreen\"/>");
  // "FCRED" is found in spite of its case, so the fallback concerns just the unknown names:
  // "fsPasCela" becomes fsNone and "rien" becomes rGrand.
  THtmlInLine* H = EnLigneNumero(*LDocGlyphe, hiGlyvoFont);
  EXPECT_EQ(H->GlyvoSuperPos(), fsNone);
  EXPECT_EQ(H->GlyvoSupClr(), fcRed);
  EXPECT_EQ(H->FullFrmGlyvoRatio(), rGrand);
  EXPECT_EQ(H->FullFrmGlyvoClr(), fcGreen);
}

TEST(AttributsHtml, DeclarationsDeStyle)
{
  auto LDoc =
    DocumentPrepare("<span style=\"color: red ;background-color:yellow\">a</span>"  // spaces before ";" stay in the value
                    "<span style=\"COLOR: Blue; bogus; font-weight: bold\">b</span>"  // a declaration without ":" swallows the next
                    "<span style=\"  color :green\">c</span>"
                    "<p style=\"color: navy\">d</p>"
                    "<head style=\"color: navy\">e</head>");  // head takes no style
  // "red " with its trailing space names no colour, so that declaration changes nothing, but the
  // scan goes on and the background is still set.
  THtmlInLine* S0 = EnLigneNumero(*LDoc, hiSpan, 0);
  EXPECT_EQ(S0->Colors()[fcsFont], clWindowText);  // the document's colour
  EXPECT_EQ(S0->Colors()[fcsBkg], clYellow);
  THtmlInLine* S1 = EnLigneNumero(*LDoc, hiSpan, 1);
  EXPECT_EQ(S1->Colors()[fcsFont], clBlue);
  // The name runs up to the next ":", so "bogus; font-weight" is taken as one unknown property and
  // its value, bold, is dropped with it.
  EXPECT_TRUE(S1->FontStyles().EstVide());
  // Blanks around the name are dropped, both before "color" and between it and the ":", whereas a
  // blank at the end of a value counts.
  EXPECT_EQ(EnLigneNumero(*LDoc, hiSpan, 2)->Colors()[fcsFont], clGreen);
  EXPECT_EQ(BlocNumero(*LDoc, hbP)->Colors()[fcsFont], clNavy);
  // clNone means that no colour was put on the node. The span above differs: its bad colour left
  // it with the document's clWindowText.
  EXPECT_EQ(BlocNumero(*LDoc, hbHead)->Colors()[fcsFont], clNone);
  // b, sub and the others take no style of their own
  EXPECT_EQ(EnLigneNumero(*DocumentPrepare("<b style=\"color: red\">x</b>"), hiB)->Colors()[fcsFont], clNone);
}

TEST(AttributsHtml, MargesEtRembourrages)
{
  struct
  {
    std::string_view Style;
    // The order is top, right, bottom, left, as in CSS, so "margin-left: 4px" fills the fourth
    // place. Sides that are not given stay at 0.
    TBorderPixels Marges;
    // A TRect goes left, top, right, bottom, unlike the pixel widths beside it: "margin-top: 50%"
    // is the second number here but would be the first there.
    TRect Pourcents;
    // A later declaration replaces just its own side: "2px 1px" fills top and right, then
    // padding-bottom puts 9 in the third place and the left stays 0.
    TBorderPixels Rembourrage;
  } LCas[] = {
    {"margin: 5px", {5, 5, 5, 5}, {}, {}},
    {"margin: 5px 7px", {5, 7, 0, 0}, {}, {}},  // two values: top and right only
    {"margin: 1px 2px 3px", {1, 2, 3, 0}, {}, {}},
    {"margin: 1px 2px 3px 4px", {1, 2, 3, 4}, {}, {}},
    {"margin: 10%", {0, 0, 0, 0}, {10, 10, 10, 10}, {}},
    {"margin: 3", {3, 3, 3, 3}, {}, {}},  // a plain number is pixels
    {"margin: 6pt", {8, 8, 8, 8}, {}, {}},
    {"margin-left: 4px; margin-top: 50%", {0, 0, 0, 4}, {0, 50, 0, 0}, {}},
    {"padding: 2px 1px; padding-bottom: 9px", {}, {}, {2, 1, 9, 0}},
  };
  for (const auto& c : LCas) {
    auto LDoc = DocumentPrepare("<div style=\"" + std::string(c.Style) + "\">x</div>");
    THtmlBlock* D = BlocNumero(*LDoc, hbDiv);
    // Points are converted: 6pt gives 6 * 96 / 72 = 8 pixels. A side given in per cent keeps 0
    // here, its value being in MarginPerCent.
    EXPECT_EQ(D->MarginPixels(), c.Marges) << c.Style;
    EXPECT_EQ(D->MarginPerCent(), c.Pourcents) << c.Style;
    EXPECT_EQ(D->PaddingPixels(), c.Rembourrage) << c.Style;
  }
}

TEST(AttributsHtml, TaillesDePolice)
{
  struct
  {
    std::string_view Html;
    // 8 is the document's size. It stays for each form other than points and pixels, keywords
    // included, since those act on the delta or on nothing.
    int32_t Taille;
    TypeParamUnit Unite;
    // Steps added to the size. Both h2 rows rest on an inherited delta of 6: larger gives 6 + 1 =
    // 7 and smaller 6 - 1 = 5, while x-large sets 3 outright.
    int32_t Delta;
  } LCas[] = {
    {"<span style=\"font-size: 12pt\">x</span>", 12, puPt, 0},
    {"<span style=\"font-size: 16px\">x</span>", 16, puPx, 0},
    {"<span style=\"font-size: 50%\">x</span>", 8, puNotDefined, 0},  // size left (the document's, inherited)
    {"<span style=\"font-size: x-large\">x</span>", 8, puNotDefined, 3},
    {"<span style=\"font-size: xx-small\">x</span>", 8, puNotDefined, -2},
    {"<h2><span style=\"font-size: larger\">x</span></h2>", 8, puNotDefined, 7},  // one step over the inherited delta
    {"<h2><span style=\"font-size: smaller\">x</span></h2>", 8, puNotDefined, 5},
    {"<span style=\"font-size: inherit\">x</span>", 8, puNotDefined, 0},
  };
  for (const auto& c : LCas) {
    // HeriterStyles is not called here: larger and smaller already find the h2's delta once the
    // document is prepared.
    auto LDoc = DocumentPrepare(c.Html);
    THtmlInLine* S = Span(*LDoc);
    EXPECT_EQ(S->FontSize(), c.Taille) << c.Html;
    EXPECT_EQ(S->FontUnit(), c.Unite) << c.Html;
    EXPECT_EQ(S->DeltaFontSize(), c.Delta) << c.Html;
    // True even for "50%" and "inherit", which change neither size nor delta, so this flag cannot
    // tell whether a value was taken.
    EXPECT_TRUE(S->AttrDecoded()) << c.Html;
  }
}

TEST(AttributsHtml, PoliceEtDecorations)
{
  struct
  {
    std::string_view Style;
    // Successive text-decoration declarations add up: underline then line-through leaves both
    // styles, while none empties what was there.
    TFontStyles Styles;
    // fwInherit stands for no font-weight at all. A weight of 400 gives the same empty style set
    // but fwNormal, so the two cases can be told apart by this value alone.
    TypeFontWeight Poids;
  } LCas[] = {
    {"font-weight: bold", {fsBold}, fwBold},
    {"font-weight: 700", {fsBold}, fwBold},
    {"font-weight: 400", {}, fwNormal},
    {"font-weight: size", {}, fwSize},
    {"font-style: oblique", {fsItalic}, fwInherit},
    {"text-decoration: underline; text-decoration: line-through", {fsUnderline, fsStrikeOut}, fwInherit},
    {"text-decoration: underline; text-decoration: none", {}, fwInherit},
  };
  for (const auto& c : LCas) {
    auto LDoc = DocumentPrepare("<span style=\"" + std::string(c.Style) + "\">x</span>");
    EXPECT_EQ(Span(*LDoc)->FontStyles(), c.Styles) << c.Style;
    EXPECT_EQ(Span(*LDoc)->FontWeight(), c.Poids) << c.Style;
  }
  auto LDoc = DocumentPrepare("<span style=\"font-family: 'Courier New', monospace; text-decoration: underline\">x</span>");
  // Just the first family of the list is kept, without its quotes and in lower case; tests and
  // callers have to compare with "courier new".
  EXPECT_EQ(Span(*LDoc)->FontName(), "courier new");
  EXPECT_EQ(Span(*LDoc)->TextDecoration(), TypeTextDecorations{tdUnderline});
  // No declaration is a set holding tdInherit, not an empty set.
  EXPECT_EQ(Span(*DocumentPrepare("<span>x</span>"))->TextDecoration(), TypeTextDecorations{tdInherit});
}

TEST(AttributsHtml, BorduresEtOmbres)
{
  // The colour a border takes when its own is left out, as in "border: 1px", or unknown, as in
  // "border-color: nimportequoi".
  TColor S = CouleurSeparateur();
  struct
  {
    std::string_view Style;
    // The border shorthand needs its width: "solid red" has none, so neither its style nor its
    // colour is applied. With two values border-width fills top and right only, as margin does.
    TBorderPixels Largeurs;
    // A width without a style gives psSolid. A colour alone leaves psClear and a width of 0, so
    // border-color sets colours without making a border.
    TBorderStyles Styles;
    TBorderColors Couleurs;
  } LCas[] = {
    {"border: 2px dashed blue", {2, 2, 2, 2}, {psDash, psDash, psDash, psDash}, {clBlue, clBlue, clBlue, clBlue}},
    {"border: solid red", {0, 0, 0, 0}, {psClear, psClear, psClear, psClear}, {clNone, clNone, clNone, clNone}},
    {"border: 1px", {1, 1, 1, 1}, {psSolid, psSolid, psSolid, psSolid}, {S, S, S, S}},
    {"border-left: 3px dotted", {0, 0, 0, 3}, {psClear, psClear, psClear, psDot}, {clNone, clNone, clNone, S}},
    {"border-width: 1px 2px; border-style: hidden; border-color: lime",
     {1, 2, 0, 0},
     {psClear, psClear, psClear, psClear},
     {clLime, clLime, clLime, clLime}},
    {"border-color: nimportequoi", {0, 0, 0, 0}, {psClear, psClear, psClear, psClear}, {S, S, S, S}},
  };
  for (const auto& c : LCas) {
    auto LDoc = DocumentPrepare("<span style=\"" + std::string(c.Style) + "\">x</span>");
    THtmlInLine* N = Span(*LDoc);
    EXPECT_EQ(N->BorderPixels(), c.Largeurs) << c.Style;
    EXPECT_EQ(N->BorderStyles(), c.Styles) << c.Style;
    EXPECT_EQ(N->BorderColors(), c.Couleurs) << c.Style;
  }
  auto LDoc = DocumentPrepare("<span style=\"text-shadow: 1px 2px gray; outline: 2px solid red; border-radius: 4px\">x</span>"
                              "<span style=\"text-shadow: none\">y</span><table border=\"2\"></table>");
  THtmlInLine* N = Span(*LDoc);
  EXPECT_EQ(N->ShadowText(), SetOn);
  EXPECT_EQ(N->ShadowSize(), (TSize{1, 2}));
  EXPECT_EQ(N->ShadowColor(), clGray);
  EXPECT_EQ(N->OutlinePixels()[0], 2);
  EXPECT_EQ(N->OutlineColors()[0], clRed);
  EXPECT_EQ(N->BorderRadius(), 4);
  EXPECT_EQ(EnLigneNumero(*LDoc, hiSpan, 1)->ShadowText(), SetOff);
  // The table's border attribute acts like a shorthand with a width alone: 2 on the four sides, in
  // the separator colour.
  THtmlBlock* T = BlocNumero(*LDoc, hbTable);
  EXPECT_EQ(T->BorderPixels(), (TBorderPixels{2, 2, 2, 2}));
  EXPECT_EQ(T->BorderColors()[bLeft], S);
}

TEST(AttributsHtml, AttributsDesBlocs)
{
  struct
  {
    std::string_view Html;
    TypeHtmlBlock Genre;
    // 0 stands for no span, and 1 is the padding of a cell that gives none. The sign is dropped,
    // so a rowspan of "-4" counts as 4.
    int32_t RowSpan, ColSpan, CellPadding;
  } LCas[] = {
    {"<td rowspan=\"1\" colspan=\"3\">", hbTd, 0, 3, 1},  // a span of 1 is no span
    {"<td rowspan=\"2\" colspan=\"0\" cellpadding=\"5\">", hbTd, 2, 0, 5},
    {"<th rowspan=\"-4\">", hbTh, 4, 0, 1},
  };
  for (const auto& c : LCas) {
    // These cells have no table, row or end tag around them; the parser still makes their blocks,
    // so the attributes can be checked alone.
    auto LDoc = DocumentPrepare(c.Html);
    THtmlBlock* B = BlocNumero(*LDoc, c.Genre);
    EXPECT_EQ(B->RowSpan(), c.RowSpan) << c.Html;
    EXPECT_EQ(B->ColSpan(), c.ColSpan) << c.Html;
    EXPECT_EQ(B->CellPadding(), c.CellPadding) << c.Html;
  }
  auto LDoc = DocumentPrepare("<ul type=\"square\"><li>a</li></ul><ol type=\"I\"></ol><ol type=\"x\"></ol>"
                              "<div style=\"line-height: 1,5; list-style-type: circle; transform: rotate(-400deg)\"></div>"
                              "<p style=\"line-height: 150%\"></p><li style=\"line-height: 12px\"></li>");
  EXPECT_EQ(BlocNumero(*LDoc, hbUl)->UlAttribute(), Square);
  EXPECT_EQ(BlocNumero(*LDoc, hbOl, 0)->OlAttribute(), olRomainMajuscules);
  // An unknown list type falls back to decimal numbers.
  EXPECT_EQ(BlocNumero(*LDoc, hbOl, 1)->OlAttribute(), olDecimal);
  THtmlBlock* D = BlocNumero(*LDoc, hbDiv);
  // line-height has three separate targets, chosen by the unit: a plain number is a factor, "%"
  // goes to LineHeightPerCent and "px" to LineHeightPixels. The targets not chosen stay at 0. A
  // decimal comma is read like a point.
  EXPECT_DOUBLE_EQ(D->LineHeightFactor(), 1.5);
  EXPECT_EQ(D->LineHeightPixels(), 0);
  EXPECT_EQ(D->UlAttribute(), Circle);
  // The sign takes one of the three characters, so "-400deg" is read as "-40" and a negative angle
  // has two digits at most.
  EXPECT_EQ(D->TextAngle(), -40);  // the three characters after "rotate("
  EXPECT_EQ(BlocNumero(*LDoc, hbP)->LineHeightPerCent(), 150);
  // Number 1, because the item of the ul is li number 0.
  EXPECT_EQ(BlocNumero(*LDoc, hbLi, 1)->LineHeightPixels(), 12);
  // inline nodes leave those three properties
  auto LEnLigne = DocumentPrepare("<span style=\"transform: rotate(90deg); line-height: 2\">x</span>");
  EXPECT_EQ(Span(*LEnLigne)->TextAngle(), 0);
  EXPECT_DOUBLE_EQ(Span(*LEnLigne)->LineHeightFactor(), 0);
}

TEST(AttributsHtml, LectureDesValeurs)
{
  THtmlDocument LDoc;
  struct
  {
    std::string_view Texte;
    // What a percentage applies to: "50%" of 200 is 100, and of 0 is 0. Values without "%" ignore
    // it.
    int32_t Numerateur;
    // Reading skips leading blanks and stops at the first character that is not a digit, so "-7px"
    // is -7 and "12.7" is 12. No digits give 0, and a value too large is held at the top of the
    // int32_t range.
    int32_t Attendu;
  } LEntiers[] = {{" 12", 0, 12}, {"-7px", 0, -7}, {"+3", 0, 3}, {"50%", 200, 100}, {"50%", 0, 0},
                  {"x1", 0, 0},   {"12.7", 0, 12}, {"-", 0, 0},  {"", 0, 0},        {"99999999999999", 0, 2147483647}};
  for (const auto& c : LEntiers)
    EXPECT_EQ(LDoc.ParseInteger(c.Texte, c.Numerateur), c.Attendu) << c.Texte;
  EXPECT_EQ(LDoc.ParseAbsInteger("-9"), 9);
  // No numerator is passed here, so a percentage comes out as 0.
  EXPECT_EQ(LDoc.ParseAbsInteger("9%"), 0);
  struct
  {
    std::string_view Texte;
    // Unlike the integers, a real must be a number to its end: "1.5em" gives 0, not 1.5. "1e400",
    // beyond the range of a double, gives 0 too, not infinity.
    double Attendu;
  } LReels[] = {{"1,5", 1.5}, {"1.5", 1.5}, {" 2 ", 2}, {"abc", 0}, {"1.5em", 0}, {"1e400", 0}};
  for (const auto& c : LReels)
    EXPECT_DOUBLE_EQ(LDoc.ParseFloat(c.Texte), c.Attendu) << c.Texte;
  struct
  {
    std::string_view Texte;
    // The unit must follow a digit directly, so "12 pt" and "pt" have none. When there are two,
    // "1px2pt" shows that puPt is the answer.
    TypeParamUnit Attendu;
  } LUnites[] = {{"12pt", puPt},          {"12PX", puPx},   {"5%", puPerCent},    {"12", puNotDefined},
                 {"12 pt", puNotDefined}, {"1px2pt", puPt}, {"pt", puNotDefined}, {"12em", puNotDefined}};
  for (const auto& c : LUnites)
    EXPECT_EQ(LDoc.ParseUnit(c.Texte), c.Attendu) << c.Texte;
}

TEST(AttributsHtml, Liens)
{
  const TColor LGris = THtmlDocument().DisabledFontColor();
  struct
  {
    std::string_view Html;
    // Grey wins over the light colour whichever of class and href comes first. A class is enough
    // to get the link colour, even an unknown one without href; a bare a element gets none.
    TColor Couleur;
    bool Souligne;
    // The kind follows the class alone: a greyed "#haut" link remains utDefaultClair, and an
    // unknown class gives utDefault.
    TypeUrlType Genre;
  } LCas[] = {
    {"<a href=\"http://x\">l</a>", 0xD25214, true, utDefault},
    {"<a href=\"http://x\" class=\"over\">l</a>", 0xD25214, false, utRollOver},
    {"<a href=\"http://x\" class=\"clair\">l</a>", 0xFFFD74, true, utDefaultClair},
    {"<a href=\"#haut\" class=\"clair\">l</a>", LGris, true, utDefaultClair},  // greyed, not light
    {"<a class=\"clair\" href=\"#haut\">l</a>", LGris, true, utDefaultClair},
    {"<a class=\"autre\">l</a>", 0xD25214, true, utDefault},
    {"<a>l</a>", clNone, false, utDefault},
  };
  for (const auto& c : LCas) {
    auto LDoc = DocumentPrepare(c.Html);
    THtmlInLine* A = EnLigneNumero(*LDoc, hiA);
    EXPECT_EQ(A->Colors()[fcsFont], c.Couleur) << c.Html;
    EXPECT_EQ(A->FontStyles().Contient(fsUnderline), c.Souligne) << c.Html;
    EXPECT_EQ(A->UrlType(), c.Genre) << c.Html;
  }
  auto LDoc = DocumentPrepare("<a href=\"a.php?x=1&amp;y=&quot;2&quot;&lt;\">l</a>");
  // Of the entities in this address, &amp; and &lt; are decoded and &quot; is left as written.
  EXPECT_EQ(EnLigneNumero(*LDoc, hiA)->URL(), "a.php?x=1&y=&quot;2&quot;<");
  // The text inside a link carries the address as well, from preparation on and without
  // HeriterStyles.
  EXPECT_EQ(EnLigneNumero(*LDoc, hiText)->URL(), EnLigneNumero(*LDoc, hiA)->URL());
}

TEST(AttributsHtml, ObjetsDeLHoteEtClasses)
{
  // The two exceptions serve as plain host objects: just their addresses are compared. They are
  // declared before the registry that points at them, so they outlive it.
  Exception LUn("un"), LDeux("deux");
  auto LObjets = std::make_shared<TObjetsHoteHtml>();
  // The attribute's number is hexadecimal: tobject="1a" finds the object entered under 0x1A, which
  // is 26. The number 8 was not entered, so the i element gets nullptr.
  LObjets->Inscrire(0x1A, &LUn);
  LObjets->Inscrire(7, &LDeux);
  std::vector<std::pair<std::string, std::string>> LClasses;
  struct TEcoute
  {
    std::vector<std::pair<std::string, std::string>>* Vues;
    void Sur(const std::string& AClasse, THtmlContent* AHC) { Vues->emplace_back(AClasse, AHC->TypeToString()); }
  } LEcoute{&LClasses};
  THtmlDocument LDoc;
  // The registry and the class handler are set before PrepareDocument, because the attributes that
  // need them are read there.
  LDoc.SetObjetsHote(LObjets);
  LDoc.OnDecodeClass = TOnDecodeClassProc(&LEcoute, &TEcoute::Sur);
  LDoc.SetHTMLString("<span tobject=\"1a\" class=\"ligne\">a</span><div tobject=\"7\" class=\"bloc\">b</div><i tobject=\"8\">c</i>");
  ASSERT_TRUE(LDoc.PrepareDocument());
  EXPECT_EQ(Span(LDoc)->NodeData(), &LUn);
  EXPECT_EQ(BlocNumero(LDoc, hbDiv)->NodeData(), &LDeux);
  EXPECT_EQ(EnLigneNumero(LDoc, hiI)->NodeData(), nullptr);
  // Calls come in document order, one for each node with a class; the i element has none and is
  // not reported.
  EXPECT_EQ(LClasses, (std::vector<std::pair<std::string, std::string>>{{"ligne", "span"}, {"bloc", "div"}}));
  // once the host has gone, a number names nothing
  LObjets.reset();
  LDoc.SetHTMLString("<span tobject=\"1a\">a</span>");
  ASSERT_TRUE(LDoc.PrepareDocument());
  // The reset dropped the test's own shared pointer and the document was not told, so this also
  // shows that the document does not keep the registry alive.
  EXPECT_EQ(Span(LDoc)->NodeData(), nullptr);
}

// Encodes a picture of two pixels, red then blue, in memory with gdk-pixbuf, for the formats that
// the project's own encoders are not used for here.
std::vector<uint8_t> Ecrit(const char* AFormat)
{
  static const guchar Pixels[] = {255, 0, 0, 0, 0, 255};
  // gdk-pixbuf reads these pixels in place without copying them, so they must outlive P; with no
  // destroy function it does not try to free them. A row is 6 bytes: 2 pixels of 3 bytes, without
  // alpha.
  GdkPixbuf* P = gdk_pixbuf_new_from_data(Pixels, GDK_COLORSPACE_RGB, FALSE, 8, 2, 1, 6, nullptr, nullptr);
  gchar* T = nullptr;
  gsize n = 0;
  EXPECT_TRUE(gdk_pixbuf_save_to_buffer(P, &T, &n, AFormat, nullptr, nullptr));
  // The buffer is binary and may hold zero bytes, so it is copied by its length, and before g_free
  // gives it back.
  std::vector<uint8_t> R(T, T + n);
  g_free(T);
  g_object_unref(P);
  return R;
}

TEST(AttributsHtml, ImagesDeDonnees)
{
  TBitmap B(2, 1);
  // Pixels are written as alpha, red, green, blue: opaque red, then opaque blue, the same picture
  // as in Ecrit.
  B.ScanLine(0)[0] = 0xFFFF0000;
  B.ScanLine(0)[1] = 0xFF0000FF;
  B.Modifie();
  std::vector<uint8_t> LPng = EncoderPng(B), LJpeg = EncoderJpeg(B);
  struct
  {
    // The row cut at 30 bytes keeps the 8-byte PNG signature but ends inside the header chunk,
    // which runs to byte 33: it is recognisable as PNG and still gives no picture.
    std::string Source;
    int Genre;  // 0 none, 1 the imaging component's picture, 2 a bitmap
    // Compared just for rows of kind 1; in the others wifOther only fills the place.
    TWICImageFormat Format;
  } LCas[] = {
    {DonneesImage("data:image/png;base64,", LPng), 1, wifPng},  // lines of base64 are joined
    {DonneesImage("data:image/jpg;base64,", LJpeg), 1, wifJpeg},
    {DonneesImage("data:image/png;base64,", LJpeg), 1, wifJpeg},  // the bytes decide, as the imaging component does
    {DonneesImage("data:image/tiff;base64,", Ecrit("tiff")), 1, wifTiff},
    {DonneesImage("data:image/bmp;base64,", Ecrit("bmp")), 2, wifOther},
    {DonneesImage("data:image/x-wmf;base64,", LPng), 0, wifOther},  // no metafile decoder
    {DonneesImage("data:image/gif;base64,", LPng), 0, wifOther},  // each format with its own decoder
    {"data:image/png;base64,iVBO!!!", 0, wifOther},  // not base64
    {DonneesImage("data:image/png;base64,", std::vector<uint8_t>(LPng.begin(), LPng.begin() + 30)), 0, wifOther},
    {DonneesImage("DATA:image/png;base64,", LPng), 0, wifOther},
    {"images/logo.png", 0, wifOther},
  };
  for (const auto& c : LCas) {
    auto LDoc = DocumentPrepare("<img src=\"" + c.Source + "\">");
    THtmlInLine* I = EnLigneNumero(*LDoc, hiImg);
    // Names the failing row by its first 30 characters, since a whole base64 source would flood
    // the output.
    SCOPED_TRACE(c.Source.substr(0, 30));
    EXPECT_EQ(I->WicImg() != nullptr, c.Genre == 1);
    EXPECT_EQ(I->Bmp() != nullptr, c.Genre == 2);
    if (I->WicImg()) {
      EXPECT_EQ(I->WicImg()->ImageFormat(), c.Format);
      EXPECT_EQ(I->WicImg()->Width(), 2);
    }
    if (I->Bmp()) {
      EXPECT_TRUE(I->Bmp()->GetTransparent());
      // Column 1 is the second pixel, the blue one, so a picture with swapped colour channels or
      // columns would fail here.
      EXPECT_EQ(I->Bmp()->CouleurPixel(1, 0), clBlue);
    }
  }
  // a span takes no source
  EXPECT_EQ(
    EnLigneNumero(*DocumentPrepare("<span src=\"" + DonneesImage("data:image/png;base64,", LPng) + "\">x</span>"), hiSpan)->WicImg(),
    nullptr);
}

// The image cache of a higher layer, played by the test: one picture, "Logo".
class TCacheEssai : public TObjetInterfacable, public IGestionCacheImages
{
  VN_CLASSE(TCacheEssai, TObjetInterfacable, IGestionCacheImages)
public:
  TCacheEssai()
  {
    TBitmap B(4, 3);
    B.Canvas().Brush().SetColor(clRed);
    B.Canvas().FillRect(Rect(0, 0, 4, 3));
    FLogo.AssignBitmap(B);
    FLogo.SetNomRessource("Logo");
  }
  // Lends the address of a member: the cache keeps ownership, and the pointer is good for as long
  // as the cache lives. The name must match exactly, case included.
  TVnPngImage* Image(const std::string& ANomRessource) override { return ANomRessource == "Logo" ? &FLogo : nullptr; }
  // This method and the other empty ones are there because the interface demands them; the picture
  // itself comes from Image.
  std::string BaliseImg(const std::string&, const TRect&, const std::string&, const std::string&) override { return {}; }
  void EnregistrerTraitement(const std::string&, const IPtr<ITraitementImage>&) override {}
  std::string CleImage(const std::string& ANom) override { return CleCacheImage(ANom); }
  void Purger() override {}
  TVnPngImage FLogo;
};

TEST(AttributsHtml, ImagesDesRessources)
{
  {
    // without a cache, and for a name that no resource has, the node has no picture
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
    auto LDoc = DocumentPrepare("<img resourceid=\"PasDeTelleImage\">");
    THtmlInLine* I = EnLigneNumero(*LDoc, hiImg);
    EXPECT_EQ(I->ResourceId(), "PasDeTelleImage");
    EXPECT_TRUE(!I->Png() && !I->Jpg() && !I->Bmp());
  }
  IPtr<TCacheEssai> LCache(Creer<TCacheEssai>());
  // The extension dictionary is shared by the whole process, so what is entered here is visible to
  // other tests until the last line of this one removes it.
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  auto LEcran = DocumentPrepare("<img resourceid=\"Logo\">");
  // Equal addresses: on screen the node uses the cache's picture itself and makes no copy.
  EXPECT_EQ(EnLigneNumero(*LEcran, hiImg)->Png(), &LCache->FLogo);
  // for printing the cached picture becomes a bitmap on the document's background
  THtmlDocument LImpression;
  // Print mode must be set before PrepareDocument, where the choice between the cached picture and
  // a bitmap is made.
  LImpression.SetDrawOptions({doPrintMode});
  LImpression.SetHTMLString("<img resourceid=\"Logo\">");
  ASSERT_TRUE(LImpression.PrepareDocument());
  THtmlInLine* I = EnLigneNumero(LImpression, hiImg);
  EXPECT_EQ(I->Png(), nullptr);
  ASSERT_NE(I->Bmp(), nullptr);
  EXPECT_EQ(I->Bmp()->Width(), 4);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
}

TEST(HeritageHtml, FondsDesTableaux)
{
  const TColor LGris = CouleurFondGris();
  struct
  {
    std::string_view Html;
    TypeHtmlBlock Cellule;
    // The search goes from the cell to its row, then to the table. The grey of a th is the last
    // resort: a yellow table or a red row replaces it, and a td that finds nothing stays at
    // clNone.
    TColor Fond;
    int32_t CellPadding;
  } LCas[] = {
    // a cell without background in a row without background takes the table's and its padding
    {"<table style=\"background-color: yellow\" cellpadding=\"4\"><tr><td>x</td></tr></table>", hbTd, clYellow, 4},
    {"<table><tr><th>x</th></tr></table>", hbTh, LGris, 1},  // the grey header
    {"<table style=\"background-color: yellow\"><tr><th>x</th></tr></table>", hbTh, clYellow, 1},
    {"<table><tr style=\"background-color: red\"><th>x</th></tr></table>", hbTh, clRed, 1},
    {"<table style=\"background-color: yellow\"><tr style=\"background-color: red\"><td>x</td></tr></table>", hbTd, clRed, 1},
    {"<table><tr><td style=\"background-color: lime\">x</td></tr></table>", hbTd, clLime, 1},
    {"<table><tr><td>x</td></tr></table>", hbTd, clNone, 1},
  };
  // The table manager selects the cells, not the rows: the cell's inheritance reads its
  // ancestors as the parser left them.
  for (const auto& c : LCas) {
    auto LDoc = DocumentPrepare(c.Html);
    THtmlBlock* C = BlocNumero(*LDoc, c.Cellule);
    // Run on the cell alone, without HeriterStyles, so the row and the table have inherited
    // nothing when the cell reads them.
    C->InheritStyle();
    EXPECT_EQ(C->Colors()[fcsBkg], c.Fond) << c.Html;
    EXPECT_EQ(C->CellPadding(), c.CellPadding) << c.Html;
  }
  auto LDoc = DocumentPrepare("<table><tr><th>x</th></tr></table>");
  HeriterStyles(*LDoc);
  // The full pass has to give the same grey as the cell did when it inherited alone.
  EXPECT_EQ(BlocNumero(*LDoc, hbTh)->Colors()[fcsBkg], LGris);
  EXPECT_EQ(BlocNumero(*LDoc, hbTh)->Colors()[fcsFont], CouleurPolice(true));
  EXPECT_TRUE(EnLigneNumero(*LDoc, hiText)->FontStyles().Contient(fsBold));  // a header's text is bold
}

TEST(HeritageHtml, ValeursPriseDesAncetres)
{
  auto LDoc = DocumentPrepare(
    "<div style=\"font-family: Verdana; color: #112233; white-space: nowrap; text-shadow: 2px 3px red\">"
    "<span style=\"background-color: yellow\"><i>a<sub>b</sub></i></span>"
    "<input type=\"text\"><pre><b>p</b></pre><glyvofont glyvocode=\"x\"/></div>"
    "<div style=\"height: 40px\"><p style=\"height: 50%\">h</p></div><table><tr><td><p style=\"height: 50%\">t</p></td></tr></table>");
  HeriterStyles(*LDoc);
  THtmlInLine* I = EnLigneNumero(*LDoc, hiI);
  EXPECT_EQ(I->FontName(), "verdana");
  // A TColor holds blue in its high byte and red in its low one, so "#112233" becomes 0x332211.
  EXPECT_EQ(I->Colors()[fcsFont], 0x332211);
  EXPECT_EQ(I->Colors()[fcsBkg], clYellow);  // from the inline ancestors
  EXPECT_EQ(I->WhiteSpace(), whsNoWrap);
  EXPECT_EQ(I->ShadowText(), SetOn);
  EXPECT_EQ(I->ShadowSize(), (TSize{2, 3}));
  EXPECT_EQ(I->FontSize(), 8);
  THtmlInLine* Sub = EnLigneNumero(*LDoc, hiSub);
  EXPECT_EQ(Sub->DeltaFontSize(), 0);
  // Text nodes are numbered from 0 in document order: "a" is 0, "b" is 1. The step down is carried
  // by the text, while the sub element itself keeps a delta of 0.
  EXPECT_EQ(EnLigneNumero(*LDoc, hiText, 1)->DeltaFontSize(), -1);  // the text in the sub is one step smaller
  EXPECT_TRUE(EnLigneNumero(*LDoc, hiText, 1)->CumulDeltaFontSize());
  EXPECT_EQ(EnLigneNumero(*LDoc, hiInput)->Colors()[fcsFont], clNone);  // inputs keep their own colour
  // The b gets this from the pre around it, having no style of its own.
  EXPECT_TRUE(EnLigneNumero(*LDoc, hiB)->PreStyle());
  EXPECT_EQ(EnLigneNumero(*LDoc, hiGlyvoFont)->Colors()[fcsBkg], clNone);  // no block background above it
  THtmlBlock* LHaut = BlocNumero(*LDoc, hbP, 0);
  EXPECT_EQ(LHaut->HeightPerCentValue(), 50);
  // The percentage is kept with the block it refers to, here the second div with its 40px, instead
  // of being turned into pixels during inheritance.
  EXPECT_EQ(LHaut->RelativeHCHeight(), BlocNumero(*LDoc, hbDiv, 1));
  THtmlBlock* LDansTable = BlocNumero(*LDoc, hbP, 1);
  EXPECT_EQ(LDansTable->HeightPerCentValue(), 0);  // a table without height stops the search
  // Value and reference go together: with no block to refer to, the 50% is dropped as well.
  EXPECT_EQ(LDansTable->RelativeHCHeight(), nullptr);
}
}  // namespace
