// The parser: what becomes a tag, text cleaning, opening and closing rules, table repair,
// entities, bounds, and documents appended to others.
#include <gtest/gtest.h>

#include <functional>
#include <random>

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

TEST(AnalyseHtml, RangementDesTableaux)
{
  struct
  {
    std::string_view Html;
    std::string_view Arbre;
  } LCas[] = {
    // several nodes before one table keep their order; a dropped node takes its subtree with it
    {"<table>a<b>x<i>y</i></b><tr><td>1</td></tr>c</table>z", "table[tr[td[txt\"1\"]]],txt\"z\""},
    {"<div><table><tr>a<b>b</b><td>1</td>c</tr></table></div>", "div[txt\"a\",b[txt\"b\"],txt\"c\",table[tr[td[txt\"1\"]]]]"},
    // a table misplaced in a row moves first, and what was misplaced inside it follows it out
    {"<table><tr><td><table><tr><table>t<tr>u<td>v</td></tr></table><td>w</td></tr></table></td></tr></table>",
     "txt\"t\",table[tr[td[txt\"u\",table[tr[td[txt\"v\"]]],table[tr[td[txt\"w\"]]]]]]"},
    {"<table><caption>c</caption><tr><td>1</td></tr></table>", "table[caption[txt\"c\"],tr[td[txt\"1\"]]]"},
  };
  for (const auto& c : LCas) {
    auto LDoc = DocumentPrepare(c.Html);
    EXPECT_EQ(ArbreHtml(*LDoc), c.Arbre) << c.Html;
    // the flat list is the tree in document order, each node once
    std::vector<const THtmlContent*> LOrdre;
    std::function<void(const THtmlContent&)> LParcourir = [&](const THtmlContent& N) {
      for (const auto& E : N.ChildNodes()) {
        EXPECT_EQ(E->Parent(), &N);
        LOrdre.push_back(E.get());
        LParcourir(*E);
      }
    };
    LParcourir(*LDoc);
    EXPECT_EQ(LOrdre.size(), LDoc->FlatChildNodes().size()) << c.Html;
  }
  // Many misplaced nodes cost their number, not its square.
  std::string LGrand = "<div><table><tr>";
  for (int i = 0; i < 30000; ++i)
    LGrand += "<b>x</b>";
  LGrand += "<td>1</td></tr></table></div>";
  auto LDoc = DocumentPrepare(LGrand);
  ASSERT_EQ(LDoc->ChildNodes().size(), 1u);
  EXPECT_EQ(LDoc->ChildNodes()[0]->ChildNodes().size(), 30001u);
  EXPECT_EQ(LDoc->FlatChildNodes().size(), 1u + 60000u + 4u);
}

// A random tree of tables, rows, cells, divisions, bold runs and texts, written as HTML and made
// again through the tree operations.
struct TArbreAleatoire
{
  std::mt19937 FAlea{20261219};
  int FNumero = 0;

  std::string Bloc(THtmlContent* AParent, int AProfondeur)
  {
    static constexpr TypeHtmlBlock LGenres[] = {hbTable, hbTr, hbTd, hbDiv};
    std::string LHtml;
    int n = static_cast<int>(FAlea() % 4);
    for (int i = 0; i < n; ++i) {
      int LChoix = static_cast<int>(FAlea() % 6);
      if (LChoix < 4 && AProfondeur < 6) {
        TypeHtmlBlock G = LGenres[LChoix];
        THtmlBlock* B = static_cast<THtmlBlock*>(AParent)->AddBlockChild(G);
        std::string LNom(BalisesBlocHtml[G]);
        LHtml += "<" + LNom + ">" + Bloc(B, AProfondeur + 1) + "</" + LNom + ">";
      } else if (LChoix == 4) {
        THtmlInLine* B = AParent->AddInlineChild(hiB);
        std::string LTexte = "g" + std::to_string(++FNumero);
        B->AddInlineChild(hiText)->SetClearText(LTexte);
        LHtml += "<b>" + LTexte + "</b>";
      } else {
        // a line break after each text, so that two texts never join into one
        std::string LTexte = "t" + std::to_string(++FNumero);
        AParent->AddInlineChild(hiText)->SetClearText(LTexte);
        AParent->AddInlineChild(hiBr);
        LHtml += LTexte + "<br>";
      }
    }
    return LHtml;
  }
};

TEST(AnalyseHtml, LeRangementEnUneFoisVautLesEjectionsUneAUne)
{
  TArbreAleatoire LAlea;
  for (int LCas = 0; LCas < 400; ++LCas) {
    THtmlDocument LReference;
    std::string LHtml = LAlea.Bloc(&LReference, 0);
    // the repair node after node, as EjectTableNode does it
    for (size_t i = 0; i < LReference.FlatChildNodes().size();) {
      THtmlContent* N = LReference.FlatChildNodes()[i];
      bool LMalPlace = (THtmlDocument::TestBlockType(N->Parent(), {hbTable}) && !THtmlDocument::TestBlockType(N, {hbTr, hbCaption})) ||
        (THtmlDocument::TestBlockType(N->Parent(), {hbTr}) && !THtmlDocument::TestBlockType(N, {hbTd, hbTh}));
      if (!LMalPlace || LReference.EjectTableNode(N))
        ++i;
    }
    auto LDoc = DocumentPrepare(LHtml);
    ASSERT_EQ(ArbreHtml(*LDoc), ArbreHtml(LReference)) << LHtml;
    ASSERT_EQ(LDoc->FlatChildNodes().size(), LReference.FlatChildNodes().size()) << LHtml;
    for (size_t i = 0; i < LDoc->FlatChildNodes().size(); ++i) {
      const THtmlContent* A = LDoc->FlatChildNodes()[i];
      const THtmlContent* B = LReference.FlatChildNodes()[i];
      ASSERT_EQ(A->TypeToString() + A->DebugLine(false), B->TypeToString() + B->DebugLine(false)) << LHtml << " @" << i;
      ASSERT_EQ(A->Depth(), B->Depth()) << LHtml << " @" << i;
    }
  }
}

TEST(AnalyseHtml, EjectionDUnNoeud)
{
  THtmlDocument LDoc;
  THtmlBlock* LExterieure = LDoc.AddBlockChild(hbTable);
  THtmlBlock* LCellule = LExterieure->AddBlockChild(hbTr)->AddBlockChild(hbTd);
  THtmlBlock* LInterieure = LCellule->AddBlockChild(hbTable);
  THtmlInLine* LDedans = LInterieure->AddInlineChild(hiB);
  LDedans->AddInlineChild(hiText);
  THtmlInLine* LPerdu = LExterieure->AddInlineChild(hiSpan);
  // a node directly in a table goes before the enclosing outer table
  EXPECT_TRUE(LDoc.EjectTableNode(LDedans));
  EXPECT_EQ(LDedans->Parent(), &LDoc);
  EXPECT_EQ(ArbreHtml(LDoc), "b[txt\"\"],table[tr[td[table]],span]");
  EXPECT_EQ(LDoc.FlatChildNodes().front(), LDedans);
  // with no table above it, the node goes with its subtree
  size_t LAvant = LDoc.FlatChildNodes().size();
  EXPECT_FALSE(LDoc.EjectTableNode(LPerdu));
  EXPECT_EQ(LDoc.FlatChildNodes().size(), LAvant - 1);
  EXPECT_EQ(ArbreHtml(LDoc), "b[txt\"\"],table[tr[td[table]]]");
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
