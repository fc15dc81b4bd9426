// The node model: tag defaults, the refusals of the tree operations, the values of form fields
// with their "updated" flag and maximum length, text areas, colours and debug texts.
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "tests/CommunProduits/Affichage/HTML/DocumentHtmlEssai.h"

namespace
{
// Turns the outcome of an action into a string, so one EXPECT_EQ checks both that it raised and
// which text it raised with. An action that raises nothing gives "(rien)", which matches none of
// the expected messages. An exception that is not an Exception is not caught here and fails the
// calling test.
std::string MessageDe(const std::function<void()>& AAction)
{
  try {
    AAction();
  } catch (const Exception& E) {
    return E.Message;
  }
  return "(rien)";
}

TEST(NoeudsHtml, DefautsDesBalisesEnLigne)
{
  THtmlDocument LDoc;
  // Set before any link is added, because the hiA check after the loop expects the new node to
  // carry this class.
  LDoc.SetUrlType(utDefaultClair);
  struct
  {
    TypeHtmlInLine Genre;
    // closed marks the tags that wait for no end tag, such as br or img; the others start opened
    // and can receive children.
    TypeBlockState Etat;
    TFontStyles Styles;
    TypeFontWeight Poids;
    TypeFontStyle Style;
    std::string Police;
    TColorsArray Couleurs;
    TypeVAlignment VAlign;
    // One number stands for all four sides; the check in the loop spreads it, so the 1 of hiInput
    // is compared with {1, 1, 1, 1}.
    int32_t Bordure;
  } LCas[] = {
    {hiText, closed, {}, fwInherit, ftsInherit, "", ColorsArrayVide(), vaInherit, 0},
    {hiBr, closed, {}, fwInherit, ftsInherit, "", ColorsArrayVide(), vaInherit, 0},
    {hiImg, closed, {}, fwInherit, ftsInherit, "", ColorsArrayVide(), vaInherit, 0},
    {hiGlyvoFont, closed, {}, fwInherit, ftsInherit, "", ColorsArrayVide(), vaInherit, 0},
    {hiHr, closed, {}, fwInherit, ftsInherit, "", ColorsArrayAvec(cl3DDkShadow, fcsFrame), vaInherit, 0},
    {hiInput, closed, {}, fwInherit, ftsInherit, "", ColorsArrayVide(), vaInherit, 1},
    {hiSub, opened, {}, fwInherit, ftsInherit, "", ColorsArrayVide(), vaAlignBottom, 0},
    {hiSup, opened, {}, fwInherit, ftsInherit, "", ColorsArrayVide(), vaAlignTop, 0},
    {hiStrong, opened, {fsBold}, fwBold, ftsInherit, "", ColorsArrayVide(), vaInherit, 0},
    {hiB, opened, {fsBold}, fwBold, ftsInherit, "", ColorsArrayVide(), vaInherit, 0},
    {hiEm, opened, {fsItalic}, fwInherit, ftsItalic, "", ColorsArrayVide(), vaInherit, 0},
    {hiI, opened, {fsItalic}, fwInherit, ftsItalic, "", ColorsArrayVide(), vaInherit, 0},
    {hiDel, opened, {fsStrikeOut}, fwInherit, ftsInherit, "", ColorsArrayVide(), vaInherit, 0},
    {hiIns, opened, {fsUnderline}, fwInherit, ftsInherit, "", ColorsArrayVide(), vaInherit, 0},
    {hiMark, opened, {}, fwInherit, ftsInherit, "", ColorsArrayAvec(clYellow, fcsBkg), vaInherit, 0},
    {hiDfn, opened, {fsItalic}, fwInherit, ftsItalic, "", ColorsArrayVide(), vaInherit, 0},
    {hiAddress, opened, {fsItalic}, fwInherit, ftsItalic, "", ColorsArrayVide(), vaInherit, 0},
    {hiCode, opened, {}, fwInherit, ftsInherit, "Courier New", ColorsArrayVide(), vaInherit, 0},
    {hiPre, opened, {}, fwInherit, ftsInherit, "Courier New", ColorsArrayVide(), vaInherit, 0},
    {hiSpan, opened, {}, fwInherit, ftsInherit, "", ColorsArrayVide(), vaInherit, 0},
  };
  for (const auto& c : LCas) {
    THtmlInLine* N = LDoc.AddInlineChild(c.Genre);
    // Adds the tag's name to any failure below, since every row runs through the same lines.
    SCOPED_TRACE(N->TypeToString());
    EXPECT_EQ(N->State(), c.Etat);
    EXPECT_EQ(N->FontStyles(), c.Styles);
    EXPECT_EQ(N->FontWeight(), c.Poids);
    EXPECT_EQ(N->FontStyle(), c.Style);
    EXPECT_EQ(N->FontName(), c.Police);
    EXPECT_EQ(N->Colors(), c.Couleurs);
    EXPECT_EQ(N->VAlign(), c.VAlign);
    EXPECT_EQ(N->BorderPixels(), (TBorderPixels{c.Bordure, c.Bordure, c.Bordure, c.Bordure}));
    // Holds for every row although earlier siblings such as hiSub are still opened: adding through
    // the document attaches to the document itself, not to the last opened node.
    EXPECT_EQ(N->Parent(), &LDoc);
    EXPECT_EQ(N->Document(), &LDoc);
    EXPECT_EQ(N->MaxLength(), 1024);
  }
  EXPECT_EQ(LDoc.AddInlineChild(hiA)->UrlType(), utDefaultClair);  // the document's link class
  // The flat list holds the nodes of every depth, the child list only direct children. Nothing is
  // nested here, so both hold the same 21 nodes: the 20 rows and the link.
  EXPECT_EQ(LDoc.FlatChildNodes().size(), LDoc.ChildNodes().size());
  EXPECT_EQ(LDoc.TypeToString(), "html");
  EXPECT_EQ(LDoc.AddInlineChild(hiText)->TypeToString(), "txt");
}

TEST(NoeudsHtml, DefautsDesBlocs)
{
  THtmlDocument LDoc;
  const int32_t LDeltas[] = {8, 6, 4, 2, 1, 0};
  for (int i = 0; i < 6; ++i) {
    // Adding i to hbH1 needs the six heading kinds to be consecutive in the enumeration, in the
    // same order as LDeltas: i = 0 expects a delta of 8, i = 5 expects 0.
    THtmlBlock* H = LDoc.AddBlockChild(static_cast<TypeHtmlBlock>(hbH1 + i));
    EXPECT_EQ(H->FontStyles(), TFontStyles{fsBold});
    EXPECT_EQ(H->DeltaFontSize(), LDeltas[i]);
  }
  for (TypeHtmlBlock LCentre : {hbTh, hbCaption})
    EXPECT_EQ(LDoc.AddBlockChild(LCentre)->HAlign(), haCenter);
  EXPECT_EQ(LDoc.AddBlockChild(hbTd)->HAlign(), haInherit);
  EXPECT_EQ(LDoc.AddBlockChild(hbTd)->CellPadding(), 1);
  THtmlBlock* F = LDoc.AddBlockChild(hbFieldSet);
  // The expected border colour is asked from the skin rather than written as a constant, so the
  // check follows the skin in use.
  TColor S = CouleurSeparateur();
  EXPECT_EQ(F->BorderStyles(), (TBorderStyles{psSolid, psSolid, psSolid, psSolid}));
  EXPECT_EQ(F->BorderColors(), (TBorderColors{S, S, S, S}));
  EXPECT_EQ(F->BorderPixels(), (TBorderPixels{1, 1, 1, 1}));
  EXPECT_EQ(F->PaddingPixels(), (TBorderPixels{7, 0, 7, 7}));  // top, right, bottom, left
  // A child takes its parent's alignments, angle and link when attached.
  auto LDocLien = DocumentPrepare("<th><a href=\"x.html\"><b>lien</b></a></th>");
  // The b sits two levels below the th and one below the link. Centring therefore has to pass
  // through the a, and the address comes from the a itself. HeriterStyles is not called in this
  // test.
  THtmlInLine* B = EnLigneNumero(*LDocLien, hiB);
  EXPECT_EQ(B->HAlign(), haCenter);
  EXPECT_EQ(B->URL(), "x.html");
}

TEST(NoeudsHtml, LeDelDansUnStrongNEstGrasQueParHeritage)
{
  auto LDoc = DocumentPrepare("<strong>a<del>b</del></strong>");
  THtmlInLine* D = EnLigneNumero(*LDoc, hiDel);
  // Before HeriterStyles the node has only its tag's own style. Unlike alignment and link, font
  // styles come down from the parent in that separate pass, which adds fsBold to fsStrikeOut
  // instead of replacing it.
  EXPECT_EQ(D->FontStyles(), TFontStyles{fsStrikeOut});
  HeriterStyles(*LDoc);
  EXPECT_EQ(D->FontStyles(), (TFontStyles{fsBold, fsStrikeOut}));
}

TEST(NoeudsHtml, AjoutsRefuses)
{
  // Built directly rather than through a document, so it has none to give to a child; this refusal
  // has its own message, distinct from the forbidden addition below.
  THtmlInLine LSansDocument;
  EXPECT_EQ(MessageDe([&] { LSansDocument.AddInlineChild(hiSpan); }), "Impossible d'affecter un document !");
  THtmlDocument LDoc;
  THtmlInLine* LTexte = LDoc.AddInlineChild(hiText);
  THtmlInLine* LBr = LDoc.AddInlineChild(hiBr);
  THtmlInLine* LSaisie = LDoc.AddInlineChild(hiInput);
  THtmlInLine* LZone = LDoc.AddInlineChild(hiTextArea);
  THtmlBlock* LBloc = LDoc.AddBlockChild(hbDiv);
  // These three kinds refuse any child by raising. The text area is left out of the list because
  // it refuses differently.
  for (THtmlInLine* N : {LTexte, LBr, LSaisie})
    EXPECT_EQ(MessageDe([&] { N->AddInlineChild(hiSpan); }), "Ajout noeud interdit !") << N->TypeToString();
  // a text area takes text only, and refuses other kinds without raising
  EXPECT_EQ(LZone->AddInlineChild(hiB), nullptr);
  EXPECT_NE(LZone->AddInlineChild(hiText), nullptr);
  EXPECT_NE(LBloc->AddBlockChild(hbP), nullptr);
  // a block whose end tag came
  auto LFerme = DocumentPrepare("<div></div>");
  // The parsed end tag has closed this div, whereas LBloc above was added by code and still
  // accepts a paragraph.
  THtmlBlock* D = BlocNumero(*LFerme, hbDiv);
  EXPECT_EQ(MessageDe([&] { D->AddBlockChild(hbP); }), "Ajout noeud interdit !");
  EXPECT_EQ(MessageDe([&] { D->AddInlineChild(hiSpan); }), "Ajout noeud interdit !");
  // The one node is the div. A refusal that came after the new node was registered would leave 2
  // or 3 here.
  EXPECT_EQ(LFerme->FlatChildNodes().size(), 1u);  // nothing half-added
}

TEST(NoeudsHtml, ValeursDesChampsEtModification)
{
  // The inputs cover three cases: a limit of 3 cuts "abcdef" to "abc", a limit of 0 means no limit
  // and keeps all six characters, and the checkbox serves the disabled checks further down.
  auto LDoc = DocumentPrepare("<span>s</span><input type=\"text\" value=\"abcdef\" maxlength=\"3\"><input value=\"abcdef\" maxlength=\"0\">"
                              "<input type=\"checkbox\">");
  THtmlInLine* LSpan = EnLigneNumero(*LDoc, hiSpan);
  THtmlInLine* LCoupee = EnLigneNumero(*LDoc, hiInput, 0);
  THtmlInLine* LEntiere = EnLigneNumero(*LDoc, hiInput, 1);
  THtmlInLine* LCase = EnLigneNumero(*LDoc, hiInput, 2);
  // A span is not a form field, so the setters do nothing and raise nothing: value, checked state
  // and updated flag all keep their defaults.
  LSpan->SetValue("x");
  LSpan->SetChecked(true);
  EXPECT_EQ(LSpan->Value(), "");
  EXPECT_FALSE(LSpan->Checked());
  EXPECT_FALSE(LSpan->Updated());
  EXPECT_EQ(LCoupee->Value(), "abc");
  EXPECT_EQ(LEntiere->Value(), "abcdef");
  // The limit applies before the comparison: "abcdef" is cut to "abc", which equals the stored
  // value, so the flag stays false.
  LCoupee->SetValue("abcdef");  // the same text: nothing changes
  EXPECT_FALSE(LCoupee->Updated());
  LCoupee->SetValue("éèêë");  // characters, not bytes
  // Each of these letters takes two bytes in UTF-8. A limit counted in bytes would stop after 3,
  // in the middle of the second letter.
  EXPECT_EQ(LCoupee->Value(), "éèê");
  EXPECT_TRUE(LCoupee->Updated());
  // Pairs each setter with its getter through member pointers, so the three flags go through the
  // same sequence.
  struct
  {
    void (THtmlInLine::*Ecrire)(bool);
    bool (THtmlInLine::*Lire)() const;
  } LDrapeaux[] = {{&THtmlInLine::SetChecked, &THtmlInLine::Checked},
                   {&THtmlInLine::SetDisabled, &THtmlInLine::Disabled},
                   {&THtmlInLine::SetDown, &THtmlInLine::Down}};
  for (const auto& d : LDrapeaux) {
    // A new document for each flag, because an updated flag raised by the previous pass would hide
    // a setter that fails to raise it.
    auto LDocCase = DocumentPrepare("<input type=\"checkbox\">");
    THtmlInLine* C = EnLigneNumero(*LDocCase, hiInput);
    (C->*d.Ecrire)(false);
    // The checkbox starts with the flag false, so writing false changes nothing and must not count
    // as a modification.
    EXPECT_FALSE(C->Updated());
    (C->*d.Ecrire)(true);
    EXPECT_TRUE((C->*d.Lire)());
    EXPECT_TRUE(C->Updated());
  }
  EXPECT_FALSE(LCase->Disabled());
  LDoc->SetVCLEnabled(false);
  EXPECT_TRUE(LCase->Disabled());  // a disabled host disables its fields
  // Still prints disabled=0 while Disabled() returns true: the text shows the field's own flag,
  // and the host's state is combined only when Disabled() is read.
  EXPECT_EQ(LCase->InfosToString(), "BordPx[1,1,1,1], align: right, checked=0, disabled=0");
  LCoupee->SetClearText("a\tb\r\nc");
  // Tab, carriage return and line feed are dropped from a one-line field. The three letters left
  // just fit the limit of 3, so nothing is cut.
  EXPECT_EQ(LCoupee->Value(), "abc");
}

TEST(NoeudsHtml, ZoneDeTexteEtTextesDesNoeuds)
{
  auto LDoc = DocumentPrepare("<textarea>l1\r\nl2\rl3</textarea><span>a<b>b</b><i>c</i></span><select><option>un</option></select>");
  THtmlInLine* Z = EnLigneNumero(*LDoc, hiTextArea);
  EXPECT_EQ(ArbreHtml(*Z), "txt\"l1\rl2\rl3\"");  // line feeds dropped, carriage returns kept
  // Each stored carriage return is given back as a full CR LF pair, the reverse of what parsing
  // did.
  EXPECT_EQ(Z->ClearText(), "l1\r\nl2\r\nl3");
  EXPECT_EQ(EnLigneNumero(*LDoc, hiSpan)->ClearText(), "abc");
  EXPECT_EQ(EnLigneNumero(*LDoc, hiOption)->ClearText(), "un");
  // The b does contain a text node, yet its own ClearText is empty, while the span above gathers
  // the texts of its descendants.
  EXPECT_EQ(EnLigneNumero(*LDoc, hiB)->ClearText(), "");
  // Taken before the text is replaced, to detect text nodes left behind in the flat list by
  // SetClearText.
  size_t LAvant = LDoc->FlatChildNodes().size();
  Z->SetClearText("x\ty\nz\rw");
  // Here a lone line feed becomes a carriage return instead of being dropped, so "y\nz" stays on
  // two lines; the tab disappears.
  EXPECT_EQ(ArbreHtml(*Z), "txt\"xy\rz\rw\"");
  EXPECT_EQ(Z->ClearText(), "xy\r\nz\r\nw");
  // what the memo gives back keeps its lines, empty ones too, whatever its line ends
  for (const char* LSaisie : {"a\nb\n\nc", "a\r\nb\r\n\r\nc", "a\rb\r\rc"}) {
    Z->SetClearText(LSaisie);
    EXPECT_EQ(Z->ClearText(), "a\r\nb\r\n\r\nc") << LSaisie;
    // Writes the result back in, to prove that reading then writing is stable and does not double
    // the line ends.
    Z->SetClearText(Z->ClearText());
    EXPECT_EQ(Z->ClearText(), "a\r\nb\r\n\r\nc") << LSaisie;
  }
  EXPECT_EQ(Z->State(), closed);
  EXPECT_EQ(LDoc->FlatChildNodes().size(), LAvant);  // the old text left the flat list
  Z->SetClearText("");
  EXPECT_TRUE(Z->ChildNodes().empty());
  // An empty text creates no text node at all, hence one node fewer than before.
  EXPECT_EQ(LDoc->FlatChildNodes().size(), LAvant - 1);
  THtmlInLine* LSpan = EnLigneNumero(*LDoc, hiSpan);
  LSpan->SetClearText("nouveau");
  // Only the span's first text changes: "a" becomes "nouveau", while the texts inside b and i stay
  // and still follow it.
  EXPECT_EQ(LSpan->ClearText(), "nouveaubc");
  THtmlInLine* LTexte = EnLigneNumero(*LDoc, hiText);
  LTexte->SetClearText("  a \t b\r\n  ");
  // In a plain text node each run of blanks, tabs and line ends shrinks to one space, including at
  // both ends; nothing is trimmed.
  EXPECT_EQ(LTexte->ClearText(), " a b ");
}

TEST(NoeudsHtml, CouleursDuNoeudSelonLeDocument)
{
  auto LDoc = DocumentPrepare("<span style=\"color: #102030\">a</span><span>b</span>");
  THtmlInLine* LColore = EnLigneNumero(*LDoc, hiSpan, 0);
  THtmlInLine* LSans = EnLigneNumero(*LDoc, hiSpan, 1);
  // A TColor keeps red in its lowest byte, so #102030 (red 10, green 20, blue 30) reads 0x302010.
  EXPECT_EQ(LColore->ColorFont(), 0x302010);
  EXPECT_EQ(LSans->ColorFont(), clWindowText);  // the document's
  LDoc->SetOverrideFontColor(clNavy);
  // The override wins even over a colour declared on the node itself.
  EXPECT_EQ(LColore->ColorFont(), clNavy);
  LDoc->SetOverrideFontColor(0);  // 0 is no override
  LColore->SetSelected(true);
  EXPECT_EQ(LColore->ColorFont(), clHighlightText);
  EXPECT_EQ(LColore->ColorFrame(), clHighlightText);
  // The node is still selected here, so these checks show that the disabled colours take
  // precedence over the highlight ones.
  LDoc->SetVCLEnabled(false);
  EXPECT_EQ(LColore->ColorFont(), LDoc->DisabledFontColor());
  EXPECT_EQ(LColore->ColorFrame(), LDoc->DisabledFrameColor());
  // automatic colours map the program's own colours for the theme
  THtmlDocument LAuto;
  struct
  {
    TColor Couleur;
    TColor Attendu;
  } LCas[] = {{clRed, 0x1E00DC},
              {clGreen, clGreen},
              {clBlue, clBlue},
              {0, clWindowText},
              {clNone, clWindowText},
              {0xD25214, 0xD25214},
              {clGrayText, LAuto.DisabledFrameColor()},
              {0x123456, 0x123456}};
  // Covers the kinds of answer: a colour with its own replacement (clRed), colours kept as they
  // are, 0 and clNone read as no colour and given the window text, and an unlisted colour such as
  // 0x123456 passed through.
  for (const auto& c : LCas)
    EXPECT_EQ(LAuto.AutoColor(c.Couleur), c.Attendu) << c.Couleur;
  LAuto.SetSelected(true);
  EXPECT_EQ(LAuto.AutoColor(clRed), 0x918BF5);
  // The same colour passed through unchanged before the selection; red keeps a variant of its own
  // instead of the highlight text.
  EXPECT_EQ(LAuto.AutoColor(0x123456), clHighlightText);
  LAuto.SetCouleursAuto(false);
  // With automatic colours off, red comes back untouched although the document is still selected.
  EXPECT_EQ(LAuto.AutoColor(clRed), clRed);
  EXPECT_EQ(LAuto.DisabledFontColor(), clGrayText);
}

TEST(NoeudsHtml, TitreEtTextesDeMiseAuPoint)
{
  auto LDoc = DocumentPrepare("<div id=\"d1\" style=\"overflow: hidden\"><a href=\"#h\" title=\"a &amp; b\">lien</a></div>");
  THtmlInLine* A = EnLigneNumero(*LDoc, hiA);
  // The parser decodes the entity in the attribute, while SetTitle below stores its text as given,
  // with no decoding or escaping.
  EXPECT_EQ(A->Title(), "a & b");
  A->SetTitle("x<y");
  EXPECT_EQ(A->Title(), "x<y");
  THtmlBlock* D = BlocNumero(*LDoc, hbDiv);
  // With false the line describes the node alone; with true, as below, it starts with the path
  // from the root, one ancestor per line, indented three spaces more at each level.
  EXPECT_EQ(D->DebugLine(false), " ID: d1  OVERFLW! Overflow: hidden");
  // The text node shows the overflow mark and the link's address although neither is declared on
  // it: the first comes from the div, the second from the a.
  EXPECT_EQ(EnLigneNumero(*LDoc, hiText)->DebugLine(true),
            "<html>\r\n   <div>\r\n      <a>\r\n         <txt>\r\n" + std::string(12, ' ') + "  OVERFLW!  => @#h lien");
  auto LDocInfos = DocumentPrepare("<span style=\"font-family: Verdana; font-size: 10pt; border: 2px solid red; "
                                   "margin: 1px 2px 3px 4px; width: 40%; text-align: right; background-color: yellow\">x</span>");
  // Sides print as left, top, right, bottom, while the CSS shorthand starts at the top: "1px 2px
  // 3px 4px" gives [4,1,2,3]. The font name comes out in lower case.
  EXPECT_EQ(EnLigneNumero(*LDocInfos, hiSpan)->InfosToString(),
            "[verdana 10], Bkg Yellow, width:40%, BordPx[2,2,2,2], MargPx[4,1,2,3], align: right");
}
}  // namespace
