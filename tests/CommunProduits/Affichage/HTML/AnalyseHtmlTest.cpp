// The parser: what becomes a tag, text cleaning, opening and closing rules, table repair,
// entities, bounds, and documents appended to others.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "tests/CommunProduits/Affichage/HTML/DocumentHtmlEssai.h"

namespace
{
TEST(AnalyseHtml, ArbresDesSources)
{
  struct
  {
    std::string_view Html;
    std::string_view Arbre;
  } LCas[] = {
    // a "<" before a space or a digit is text: one text node
    {"a < b et 1<2 <", "txt\"a < b et 1<2 <\""},
    {"<!DOCTYPE html>Bonjour", "txt\"Bonjour\""},
    {"<!-- note -->mot", "txt\"mot\""},
    {"<!-- sans fin mot", "txt\"<!-- sans fin mot\""},
    {"<<!x>!-- y -->z", "txt\"z\""},  // a removal that joins "<" and "!" removes again
    {"a<br/>b", "txt\"a\",br,txt\"b\""},
    {"a<br />b", "txt\"a\",br,txt\"b\""},
    {"a<BR>b", "txt\"a\",br,txt\"b\""},
    // an end tag with nothing open of its kind is ignored
    {"<b>gras</b></p>suite", "b[txt\"gras\"],txt\"suite\""},
    {"<div>a</span>b</div>", "div[txt\"a\",txt\"b\"]"},
    // a block met in an open inline goes to the nearest open block, after the inline
    {"<b>a<div>bloc</div>fin</b>", "b[txt\"a\",txt\"fin\"],div[txt\"bloc\"]"},
    {"<p>a<p>b</p>c</p>", "p[txt\"a\",p[txt\"b\"],txt\"c\"]"},
    {"<ul><li>un<li>deux</ul>apres", "ul[li[txt\"un\",li[txt\"deux\"]]],txt\"apres\""},
    // whitespace
    {"a\r\nb", "txt\"ab\""},
    {"a  \n  b", "txt\"a b\""},
    {" a ", "txt\" a \""},
    {"<b>x</b> <i>y</i>", "b[txt\"x\"],i[txt\"y\"]"},  // a text of spaces only makes no node
    {"<pre>a\r\n  b</pre>", "pre[txt\"a\r  b\"]"},
    // tables
    {"<table>perdu<tr><td>x</td></tr></table>", "table[tr[td[txt\"x\"]]]"},
    {"<table><tr><td><table>deplace<tr><td>y</td></tr></table></td></tr></table>",
     "txt\"deplace\",table[tr[td[table[tr[td[txt\"y\"]]]]]]"},  // before the outer table
    {"<table><tr>hors<td>x</td></tr></table>", "txt\"hors\",table[tr[td[txt\"x\"]]]"},
    {"<table><caption>c</caption><tr><th>h</th></tr></table>", "table[caption[txt\"c\"],tr[th[txt\"h\"]]]"},
    {"<table><tr><b>g<i>i</i></b><td>x</td></tr></table>", "b[txt\"g\",i[txt\"i\"]],table[tr[td[txt\"x\"]]]"},
    // text areas and options hold their text
    {"<textarea><b>gras</b></textarea>", "textarea[txt\"gras\"]"},
    {"<select><option>un</option><option>deux</option></select>", "select[option\"un\",option\"deux\"]"},
    // names outside the tables, tags that never end, letters of any script
    {"<blink>x</blink>", "txt\"x\""},
    {"<é>x", "txt\"x\""},
    {"<1>x", "txt\"<1>x\""},
    {"texte<b", "txt\"texte\""},
    {"<P>x</P>", "p[txt\"x\"]"},
    {"<txt>", "txt\"\""},
    // entities
    {"Dupont &amp; Fils", "txt\"Dupont & Fils\""},
    {"Dupont & Fils", "txt\"Dupont & Fils\""},
    {"&inconnue; &eacute;t&eacute;", "txt\"&inconnue; été\""},
    {"&lt;b&gt;", "txt\"<b>\""},
  };
  for (const auto& c : LCas) {
    auto LDoc = DocumentPrepare(c.Html);
    EXPECT_EQ(ArbreHtml(*LDoc), c.Arbre) << c.Html;
    for (THtmlContent* N : LDoc->FlatChildNodes())
      EXPECT_EQ(N->Document(), LDoc.get());
  }
}

TEST(AnalyseHtml, DocumentVideOuSansNoeud)
{
  for (std::string_view LHtml : {"", "  \r\n  ", "<!-- seul -->", "</p>"}) {
    THtmlDocument LDoc;
    LDoc.SetHTMLString(LHtml);
    EXPECT_FALSE(LDoc.PrepareDocument()) << LHtml;
    EXPECT_FALSE(LDoc.DocumentReady()) << LHtml;
  }
  auto LDoc = DocumentPrepare("<p>x</p>");
  EXPECT_TRUE(LDoc->DocumentReady());
  EXPECT_EQ(LDoc->State(), closed);
  EXPECT_EQ(LDoc->HTMLString(), "<p>x</p>");
  // the source loses its comments
  auto LCommente = DocumentPrepare("a<!-- c -->b");
  EXPECT_EQ(LCommente->HTMLString(), "ab");
  // setting the string again empties the document
  LDoc->SetHTMLString("<b>y</b>");
  EXPECT_FALSE(LDoc->DocumentReady());
  EXPECT_TRUE(LDoc->PrepareDocument());
  EXPECT_EQ(ArbreHtml(*LDoc), "b[txt\"y\"]");
}

TEST(AnalyseHtml, ListePlateEtParents)
{
  auto LDoc = DocumentPrepare("<div><p>a<b>b</b></p></div><span>c</span>");
  std::string LOrdre;
  for (THtmlContent* N : LDoc->FlatChildNodes())
    LOrdre += N->TypeToString() + "/" + (N->Parent() == LDoc.get() ? "doc" : N->Parent()->TypeToString()) + " ";
  EXPECT_EQ(LOrdre, "div/doc p/div txt/p b/p txt/b span/doc txt/span ");
  EXPECT_EQ(EnLigneNumero(*LDoc, hiB)->ParentBlock(), BlocNumero(*LDoc, hbP));
  EXPECT_EQ(EnLigneNumero(*LDoc, hiSpan)->ParentBlock(), LDoc.get());
  EXPECT_TRUE(THtmlDocument::TestBlockType(BlocNumero(*LDoc, hbP), {hbDiv, hbP}));
  EXPECT_FALSE(THtmlDocument::TestBlockType(EnLigneNumero(*LDoc, hiB), {hbDiv, hbP}));
  EXPECT_FALSE(THtmlDocument::TestBlockType(nullptr, {hbDiv}));
  EXPECT_TRUE(THtmlDocument::TestInLineType(EnLigneNumero(*LDoc, hiB), {hiB}));
  EXPECT_FALSE(THtmlDocument::TestInLineType(BlocNumero(*LDoc, hbP), {hiB}));
}

TEST(AnalyseHtml, ProfondeurBornee)
{
  // Nodes past the bound are not made; their text still is, in the deepest container.
  std::string LHtml;
  for (int i = 0; i < 3 * ProfondeurMaxHtml; ++i)
    LHtml += i % 2 ? "<span>" : "<div>";
  LHtml += "fond";
  auto LDoc = DocumentPrepare(LHtml);
  int LProfondeur = 0;
  for (THtmlContent* N : LDoc->FlatChildNodes())
    LProfondeur = std::max(LProfondeur, N->Depth());
  EXPECT_EQ(LProfondeur, ProfondeurMaxHtml + 1);
  THtmlInLine* LTexte = EnLigneNumero(*LDoc, hiText);
  ASSERT_NE(LTexte, nullptr);
  EXPECT_EQ(LTexte->ClearText(), "fond");
}

TEST(AnalyseHtml, AjoutDeDocuments)
{
  THtmlDocument LVide;
  EXPECT_TRUE(LVide.AppendDocument("<b>x</b>"));
  EXPECT_EQ(ArbreHtml(LVide), "b[txt\"x\"]");
  EXPECT_EQ(LVide.HTMLString(), "<b>x</b>");

  auto LObjets = std::make_shared<TObjetsHoteHtml>();
  Exception LHote("objet de l'hôte");
  TObject* LObjet = &LHote;
  LObjets->Inscrire(0x2A, LObjet);
  auto LDoc = DocumentPrepare("<p>a</p>");
  LDoc->SetObjetsHote(LObjets);
  EXPECT_TRUE(LDoc->AppendDocument("<span tobject=\"2A\">b</span><p>c</p>"));
  EXPECT_EQ(ArbreHtml(*LDoc), "p[txt\"a\"],span[txt\"b\"],p[txt\"c\"]");
  EXPECT_EQ(LDoc->HTMLString(), "<p>a</p><span tobject=\"2A\">b</span><p>c</p>");
  ASSERT_EQ(LDoc->FlatChildNodes().size(), 6u);
  for (THtmlContent* N : LDoc->FlatChildNodes())
    EXPECT_EQ(N->Document(), LDoc.get());
  EXPECT_EQ(LDoc->ChildNodes()[1]->Parent(), LDoc.get());
  EXPECT_EQ(LDoc->ChildNodes()[1]->NodeData(), LObjet);  // the appended markup reads the host's objects too
  EXPECT_FALSE(LDoc->AppendDocument("  "));  // nothing to add
  EXPECT_EQ(LDoc->FlatChildNodes().size(), 6u);
}

TEST(AnalyseHtml, NombresIllisiblesDansTagEtTobject)
{
  // The attribute stays unset and the rest of the document is read.
  auto LObjets = std::make_shared<TObjetsHoteHtml>();
  THtmlDocument LDoc;
  LDoc.SetObjetsHote(LObjets);
  LDoc.SetHTMLString("<span tag=\"abc\" tobject=\"zz\" id=\"s\">x</span><b tag=\"$FF\">y</b><i tag=\"-12\" tobject=\"10\">z</i>");
  ASSERT_TRUE(LDoc.PrepareDocument());
  EXPECT_EQ(ArbreHtml(LDoc), "span[txt\"x\"],b[txt\"y\"],i[txt\"z\"]");
  THtmlInLine* S = EnLigneNumero(LDoc, hiSpan);
  EXPECT_EQ(S->NodeTag(), 0);
  EXPECT_EQ(S->NodeData(), nullptr);
  EXPECT_EQ(S->Id(), "s");
  EXPECT_EQ(EnLigneNumero(LDoc, hiB)->NodeTag(), 255);
  EXPECT_EQ(EnLigneNumero(LDoc, hiI)->NodeTag(), -12);
  EXPECT_EQ(EnLigneNumero(LDoc, hiI)->NodeData(), nullptr);  // nothing registered under 16
}
}  // namespace
