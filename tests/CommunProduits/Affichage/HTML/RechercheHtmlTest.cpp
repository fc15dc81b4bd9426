// What a drawn document answers without drawing again: hit tests on the rectangles of the last
// draw, node text, word search with its folding, plain text and the saved source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "Plateforme/Dessin/CanvasCapture.h"
#include "tests/CommunProduits/Affichage/HTML/DocumentHtmlEssai.h"

namespace
{
struct TDocumentDessine : TDocumentMetriquesFixes
{
  explicit TDocumentDessine(std::string_view AHtml) : TDocumentMetriquesFixes(AHtml) { (void)Dessiner(Rect(0, 0, 300, 300)); }
  THtmlContent* Sous(int X, int Y) const
  {
    THtmlContent* LRes = nullptr;
    (void)Doc->HitTest(X, Y, LRes);
    return LRes;
  }
  THtmlInLine* Texte(std::string_view ATexte) const
  {
    for (THtmlContent* N : Doc->FlatChildNodes())
      if (auto L = dynamic_cast<THtmlInLine*>(N); L && L->InLineType() == hiText && L->ClearText() == ATexte)
        return L;
    return nullptr;
  }
};

TPoint Milieu(const TRect& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }
}  // namespace

// ---- Hit tests -------------------------------------------------------------------------------

TEST(TestsDeZoneHtml, ChampAuDessusDuTexte)
{
  // a negative margin puts the field over the end of the text before it
  TDocumentDessine D("<p>abcdefgh<input type=\"text\" value=\"x\" style=\"margin-left: -12px\"></p>");
  THtmlInLine* LChamp = EnLigneNumero(*D.Doc, hiInput);
  THtmlInLine* LTexte = D.Texte("abcdefgh");
  ASSERT_FALSE(LChamp->Rects().empty());
  ASSERT_FALSE(LTexte->Rects().empty());
  TPoint P{LChamp->Rects()[0].Left + 2, Milieu(LChamp->Rects()[0]).Y};
  ASSERT_TRUE(LTexte->Rects()[0].Contains(P)) << "the point must lie on both";
  EXPECT_EQ(D.Sous(P.X, P.Y), LChamp);
  // on the text alone: the text node
  EXPECT_EQ(D.Sous(LTexte->Rects()[0].Left + 1, P.Y), LTexte);
}

TEST(TestsDeZoneHtml, MargesDesBlocsEtBordsExclus)
{
  TDocumentDessine D("<div style=\"padding: 12px\"><input type=\"button\" value=\"ok\"></div>");
  THtmlBlock* LDiv = BlocNumero(*D.Doc, hbDiv);
  THtmlInLine* LBouton = EnLigneNumero(*D.Doc, hiInput);
  ASSERT_FALSE(LDiv->Rects().empty());
  const TRect B = LBouton->Rects()[0];
  // in the padding, beside the button: the block, not the document
  EXPECT_EQ(D.Sous(B.Left - 5, B.Top + 1), LDiv);
  // the left and top edges are inside, the right and bottom ones outside
  struct
  {
    TPoint P;
    bool SurLeBouton;
  } LCas[] = {
    {{B.Left, B.Top}, true},
    {{B.Right - 1, B.Bottom - 1}, true},
    {{B.Right, B.Top + 1}, false},
    {{B.Left + 1, B.Bottom}, false},
  };
  for (const auto& C : LCas) {
    EXPECT_EQ(D.Sous(C.P.X, C.P.Y) == LBouton, C.SurLeBouton) << C.P.X << "," << C.P.Y;
    THtmlInLine* LTrouve = nullptr;
    EXPECT_EQ(D.Doc->HitTestInline(C.P.X, C.P.Y, {hiInput}, LTrouve), C.SurLeBouton);
  }
  // below every block, still in the document's own rectangle
  THtmlContent* LSous = D.Sous(150, LDiv->Rects()[0].Bottom + 1);
  EXPECT_TRUE(LSous == nullptr || LSous == D.Doc.get());
  // the out value is written only when something is found
  THtmlBlock* LBloc = LDiv;
  EXPECT_FALSE(D.Doc->HitTestBlock(-5, -5, {hbDiv}, LBloc));
  EXPECT_EQ(LBloc, LDiv);
  std::vector<THtmlBlock*> LBlocs;
  std::vector<THtmlInLine*> LEnLignes;
  D.Doc->GetContentsAt(Milieu(B), LBlocs, LEnLignes);
  EXPECT_EQ(LBlocs, std::vector<THtmlBlock*>{LDiv});
  EXPECT_EQ(LEnLignes, std::vector<THtmlInLine*>{LBouton});
}

TEST(TestsDeZoneHtml, LienEtTexteDesNoeuds)
{
  TDocumentDessine D("<p><a href=\"https://exemple.fr\">voir <span>ici</span></a> puis</p>");
  THtmlInLine* LVoir = D.Texte("voir ");
  ASSERT_FALSE(LVoir->Rects().empty());
  TPoint P = Milieu(LVoir->Rects()[0]);
  THtmlContent* LSous = D.Sous(P.X, P.Y);
  ASSERT_EQ(LSous, LVoir);  // the text node, by the inline pass
  THtmlContent* LLien = D.Doc->GetAHrefParent(LSous);
  ASSERT_NE(LLien, nullptr);
  EXPECT_EQ(LLien, EnLigneNumero(*D.Doc, hiA));
  EXPECT_EQ(D.Doc->GetAHrefParent(D.Texte("ici")), LLien);
  EXPECT_EQ(D.Doc->GetAHrefParent(D.Texte(" puis")), nullptr);  // its block comes before any link
  EXPECT_EQ(D.Doc->GetNodeText(LLien), "voir ici");
  EXPECT_EQ(D.Doc->GetNodeText(BlocNumero(*D.Doc, hbP)), "voir ici puis");
  // an option's text is not a text node's
  TDocumentDessine S("<select><option>un</option></select>");
  EXPECT_EQ(S.Doc->GetNodeText(EnLigneNumero(*S.Doc, hiSelect)), "");
  // nothing is found in a document that is not ready
  THtmlDocument LVide;
  THtmlContent* LRien = nullptr;
  EXPECT_FALSE(LVide.HitTest(0, 0, LRien));
}

// ---- Word search -----------------------------------------------------------------------------

TEST(RechercheHtml, UnMotDeuxFoisCoupeLeNoeudEnCinq)
{
  auto LDoc = DocumentPrepare("<p>avant mot milieu mot apres</p>");
  std::vector<THtmlContent*> LMarques = LDoc->SearchWords({"mot"}, {});
  EXPECT_EQ(ArbreHtml(*LDoc), "p[txt\"avant \",span[txt\"mot\"],txt\" milieu \",span[txt\"mot\"],txt\" apres\"]");
  THtmlBlock* P = BlocNumero(*LDoc, hbP);
  ASSERT_EQ(LMarques.size(), 2u);
  EXPECT_EQ(LMarques[0], P->ChildNodes()[1]->ChildNodes()[0].get());
  EXPECT_EQ(LMarques[1], P->ChildNodes()[3]->ChildNodes()[0].get());
  EXPECT_TRUE(LDoc->WordsSelected());
  EXPECT_EQ(P->ChildNodes()[1]->ColorBack(), static_cast<TColor>(0xE47501));
  // the flat list follows the tree again
  EXPECT_EQ(LDoc->ToPlainText(false, false), "avant mot milieu mot apres");
  // at the start of a node the node itself moves after its mark
  auto LDebut = DocumentPrepare("<p>mot puis</p>");
  EXPECT_EQ(LDebut->SearchWords({"mot"}, {}).size(), 1u);
  EXPECT_EQ(ArbreHtml(*LDebut), "p[span[txt\"mot\"],txt\" puis\"]");
  // a search again starts from the source: the earlier marks are gone
  EXPECT_EQ(LDoc->SearchWords({"absent"}, {}).size(), 0u);
  EXPECT_FALSE(LDoc->WordsSelected());
  EXPECT_EQ(ArbreHtml(*LDoc), "p[txt\"avant mot milieu mot apres\"]");
}

TEST(RechercheHtml, CasseEtAccentsReplies)
{
  struct
  {
    std::string Texte;
    std::string Mot;
    TypeSearchSensitives Sensibilite;
    std::vector<std::string> Marques;
  } LCas[] = {
    {"Élève ELEVE eleve", "eleve", {}, {"Élève", "ELEVE", "eleve"}},
    {"Élève ELEVE eleve", "eleve", {ssCaseSensitive}, {"eleve"}},
    {"Élève ELEVE eleve", "ELEVE", {ssDiacriticsSensitive}, {"ELEVE", "eleve"}},
    // a decomposed accent stays with its letter in the mark
    {"un e\xCC\x81t\xC3\xA9 chaud", "ete", {}, {"e\xCC\x81t\xC3\xA9"}},
    {"e\xCC\x81x", "e", {}, {"e\xCC\x81"}},
    // "ß" keeps its one code point: the cuts around it do not shift
    {"Stra\xC3\x9F"
     "e STRASSE",
     "\xC3\x9F",
     {},
     {"\xC3\x9F"}},
    {"la Stra\xC3\x9F"
     "e ici",
     "stra\xC3\x9F"
     "e",
     {},
     {"Stra\xC3\x9F"
      "e"}},
  };
  for (const auto& C : LCas) {
    auto LDoc = DocumentPrepare("<p>" + C.Texte + "</p>");
    std::vector<std::string> LTrouves;
    for (THtmlContent* N : LDoc->SearchWords({C.Mot}, C.Sensibilite))
      LTrouves.push_back(static_cast<THtmlInLine*>(N)->ClearText());
    EXPECT_EQ(LTrouves, C.Marques) << C.Texte << " / " << C.Mot;
    // nothing is lost or doubled around the marks
    EXPECT_EQ(LDoc->GetNodeText(BlocNumero(*LDoc, hbP)), C.Texte) << C.Texte;
  }
}

// ---- Plain text ------------------------------------------------------------------------------

TEST(TexteBrutDocumentHtml, LesDeuxChemins)
{
  struct
  {
    std::string_view Html;
    bool Preparer, Forcer, Filtrer;
    std::string_view Attendu;
  } LCas[] = {
    // a prepared document: its text nodes, joined
    {"<p>un</p><p>deux <b>trois</b></p>", true, false, false, "undeux trois"},
    // not prepared: tags by pattern, "< " is not a tag, entities decoded
    {"<p>a &lt; b</p>< c", false, false, false, " a < b < c"},
    // an entity that does not decode stays as written instead of failing the call
    {"<b>x</b> &inconnu; &amp", false, false, false, " x  &inconnu; &amp"},
    {"<p>un</p><p>deux</p>", false, true, false, "undeux"},
    {"", false, false, false, ""},
    // the indentation filter: leading blanks gone, runs reduced to their last blank
    {"\n  ligne1\n\nligne2  \t fin", false, false, true, "ligne1\nligne2 fin"},
    {" \n\t ", false, false, true, " \n\t "},
  };
  for (const auto& C : LCas) {
    THtmlDocument LDoc;
    LDoc.SetHTMLString(C.Html);
    if (C.Preparer)
      (void)LDoc.PrepareDocument();
    EXPECT_EQ(LDoc.ToPlainText(C.Forcer, C.Filtrer), C.Attendu) << C.Html;
  }
  // kept until the HTML changes: the flags are not applied again
  THtmlDocument LDoc;
  LDoc.SetHTMLString("\n  a");
  EXPECT_EQ(LDoc.ToPlainText(false, false), "\n  a");
  EXPECT_EQ(LDoc.ToPlainText(false, true), "\n  a");
  LDoc.SetHTMLString("b");
  EXPECT_EQ(LDoc.ToPlainText(false, false), "b");
}

TEST(TexteBrutDocumentHtml, EnregistrementDeLaSource)
{
  const std::filesystem::path LChemin = std::filesystem::temp_directory_path() / "vn_html_source_essai.html";
  THtmlDocument LDoc;
  LDoc.SetHTMLString("<p>\xC3\xA9t\xC3\xA9</p>\na\r\nb\rc");
  LDoc.SaveToFile(LChemin.string());
  std::ifstream LFlux(LChemin, std::ios::binary);
  std::stringstream LLu;
  LLu << LFlux.rdbuf();
  std::string LTexte = LLu.str();
  if (LTexte.starts_with("\xEF\xBB\xBF"))
    LTexte.erase(0, 3);
  EXPECT_EQ(LTexte, "<p>\xC3\xA9t\xC3\xA9</p>\r\na\r\nb\r\nc\r\n");
  std::filesystem::remove(LChemin);
}
