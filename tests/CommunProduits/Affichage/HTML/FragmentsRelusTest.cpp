// What the program's own builders write reads back as the tree they mean. With VN_GRAINES_HTML
// naming a folder, the fragments are also written there: the seeds of the parser's fuzz target
// (fuzz/corpus/DocumentHtml).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Systeme/Base64.h"
#include "tests/CommunProduits/Affichage/HTML/DocumentHtmlEssai.h"

namespace
{
// Paints a 2 by 2 teal bitmap in memory and hands it over as a PNG, so the test needs no image
// file. The quotes inside "Image \"essai\"" put characters in the text argument that would end an
// attribute early if they were written as they are.
std::string Image()
{
  TPngImage LImage;
  TBitmap B(2, 2);
  B.Canvas().Brush().SetColor(clTeal);
  B.Canvas().FillRect(Rect(0, 0, 2, 2));
  LImage.AssignBitmap(B);
  return BaliseImgPng(&LImage, idPng, Rect(0, 0, 2, 0), "Image \"essai\"", "img1");
}

// Each fragment goes through DocumentPrepare and its tree, written out by ArbreHtml, is compared
// with the expected one. In that notation a node is its name with its children in brackets: the
// row "lignes" turns "a\nb & c\n" into p[txt"a",br,txt"b & c",br], with a br for the last line
// feed too. Attributes do not show there: the image, with all it carries, is just img.
TEST(FragmentsRelus, LesConstructeursDonnentLArbreVoulu)
{
  TypeInfoChar LGlyphe = TypeInfoChar::CreateFull(0xE910, fsExclamationRond, taAlignBottom, fcOrange, efsNormal);
  // An overlay adds a second glyph to the first, yet the row "glyphe" still expects a single
  // glyvofont node.
  LGlyphe.FullFrameSuperpositionInfo.push_back(TypeFullFrameSuperpositionInfoChar::CreateFFBasic(0xE911, rMoyen, fcRed));
  struct
  {
    // Serves both as the message of a failed comparison and as the name of the seed file, so it
    // must be unique and valid as a file name; a repeated one would overwrite the earlier seed.
    const char* Nom;
    std::string Html;
    // A view is enough because the expected trees are literals, which live as long as the program;
    // Html is built at run time and has to own its characters.
    std::string_view Arbre;
  } LCas[] = {
    {"span_style", SpanStyle(EncoderTexteHTML("Dupont & Fils <SA>"), {fsBold, fsUnderline}, ColorsArrayDe(clYellow, clRed, clBlack)),
     "span[txt\"Dupont & Fils <SA>\"]"},
    {"span_attributs",
     SpanAttributsCouleurs(TexteVersHTML("ligne 1\r\nligne 2"), ColorsArrayAvec(clNavy, fcsFont), "id=\"s1\" title=\"t\""),
     "span[txt\"ligne 1\",br,txt\"ligne 2\"]"},
    {"lignes", "<p>" + LignesVersHTML("a\nb & c\n") + "</p>", "p[txt\"a\",br,txt\"b & c\",br]"},
    {"image_png", Image(), "img"},
    {"glyphe", BaliseGlyvoFont(LGlyphe, "Attention", 14, "", "id=\"g1\""), "glyvofont"},
    {"glyphe_caractere", BaliseGlyvoFontCaractere(0xE900, clGreen, "", 0, "") + " ok", "glyvofont,txt\" ok\""},
    // the marker is the caller's to remove: the document reads it as an unknown tag and text
    {"marqueur", FormaterTexteHTML(SpanStyle("x", {fsItalic}, ColorsArrayVide()), 300), "txt\"[300]\",span[txt\"x\"]"},
    {"tableau",
     "<table border=\"1\" cellpadding=\"2\" style=\"width: 100%\"><tr><th>Nom</th><th>Etat</th></tr><tr><td style=\"" +
       StyleCSSCouleurs(ColorsArrayDe(clSilver, clBlack, clNone)) + "\">" + EncoderTexteHTML("Serveur <1>") + "</td><td colspan=\"2\">" +
       SpanStyle("actif", {fsBold}, ColorsArrayAvec(clGreen, fcsFont)) + "</td></tr></table>",
     "table[tr[th[txt\"Nom\"],th[txt\"Etat\"]],tr[td[txt\"Serveur <1>\"],td[span[txt\"actif\"]]]]"},
    {"listes", "<ul type=\"square\"><li>un</li><li>deux<ol type=\"I\"><li>" + TexteVersHTML("a\r\nb") + "</li></ol></li></ul>",
     "ul[li[txt\"un\"],li[txt\"deux\",ol[li[txt\"a\",br,txt\"b\"]]]]"},
    {"champs",
     "<input type=\"checkbox\" checked name=\"c\" value=\"1\"><textarea rows=\"3\" cols=\"20\" maxlength=\"10\">l1\r\nl2</textarea>"
     "<select name=\"s\"><option value=\"1\">un</option><option>deux</option></select><input type=\"toggleswitch\" disabled>",
     "input,textarea[txt\"l1\rl2\"],select[option\"un\",option\"deux\"],input"},
    {"liens",
     "<a href=\"#haut\" class=\"clair\" title=\"" + EncoderAttributHTML("Haut \"de\" page") +
       "\">haut</a> <a href=\"https://x/?a=1&amp;b=2\" class=\"over\">x</a>",
     "a[txt\"haut\"],a[txt\"x\"]"},
    {"styles",
     "<div style=\"" + StyleCSSPolice({fsItalic}) + " " + StyleCSSMarges(Rect(1, 2, 3, 4), false) +
       " font-size: 12pt; border: 1px solid red; text-shadow: 1px 1px gray; overflow: hidden; white-space: nowrap\"><h3>Titre</h3>"
       "<blockquote>cite <sub>1</sub><sup>2</sup> <mark>m</mark> <del>d</del><ins>i</ins> <code>c</code></blockquote>"
       "<fieldset><legend>L</legend><pre>p\r\n q</pre></fieldset><hr></div>",
     "div[h3[txt\"Titre\"],blockquote[txt\"cite \",sub[txt\"1\"],sup[txt\"2\"],mark[txt\"m\"],del[txt\"d\"],ins[txt\"i\"],"
     "code[txt\"c\"]],fieldset[legend[txt\"L\"],pre[txt\"p\r q\"]],hr]"},
    {"entites", "<p>" + EncoderTexteHTML("Prix : 5 € & \"taxes\"") + "&nbsp;&eacute;t&eacute; &inconnue;</p>",
     "p[txt\"Prix : 5 € & \"taxes\"\u00A0été &inconnue;\"]"},
  };
  // Null when the variable is not set: the comparisons still run and nothing is written.
  const char* LGraines = std::getenv("VN_GRAINES_HTML");
  for (const auto& c : LCas) {
    auto LDoc = DocumentPrepare(c.Html);
    EXPECT_EQ(ArbreHtml(*LDoc), c.Arbre) << c.Nom;
    // Binary mode keeps the "\r\n" of some fragments byte for byte on every platform. The stream
    // creates the file but not the folder, which must exist beforehand. EXPECT_EQ does not stop
    // the loop, so a fragment whose tree differs is written too.
    if (LGraines)
      std::ofstream(std::filesystem::path(LGraines) / c.Nom, std::ios::binary) << c.Html;
  }
}
}  // namespace
