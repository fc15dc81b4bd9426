// What a drawn document answers without drawing again: the node under a point (from the
// rectangles of the last draw), the text of a node, the marks of a word search, the document as
// plain text, and its source saved to a file.
#include <algorithm>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Fondation/Encodage.h"
#include "CommunProduits/Fondation/FluxTexte.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// Background of each mark that MarquerMot inserts; it goes with clHighlightText as the font colour
// of the same span.
constexpr TColor CouleurFondMarque = 0xE47501;

bool Contient(const TRect& R, int X, int Y) { return R.Contains(TPoint{X, Y}); }

// A node drawn in several pieces is hit through any one of them; a node without rectangles is
// never hit.
bool UnRectangleContient(const THtmlContent* AHC, int X, int Y)
{
  return std::any_of(AHC->Rects().begin(), AHC->Rects().end(), [&](const TRect& R) { return Contient(R, X, Y); });
}

// The emptiness test has to come first, because indexing an empty list is undefined. Rectangles
// after the first play no part here, unlike in UnRectangleContient.
bool PremierRectangleContient(const THtmlContent* AHC, int X, int Y) { return !AHC->Rects().empty() && Contient(AHC->Rects()[0], X, Y); }

// A text folded code point by code point, with the position in the original text (in code
// points) of each folded one: a cut found in the folded text falls on the original's code points
// even when a letter folds to more or fewer code points.
struct TTexteReplie
{
  std::u32string Texte;
  std::vector<size_t> Origines;
};

// Texte and Origines grow together and keep the same length. If the letter at position 2 folds to
// two code points, both carry the origin 2; a letter that folds to nothing leaves no entry at all.
TTexteReplie Replier(const std::u32string& ATexte, bool ASensibleCasse, bool ASensibleAccents)
{
  TTexteReplie LRes;
  for (size_t i = 0; i < ATexte.size(); ++i)
    for (char32_t c : ReplierCaractereRecherche(ATexte[i], ASensibleCasse, ASensibleAccents)) {
      LRes.Texte.push_back(c);
      LRes.Origines.push_back(i);
    }
  return LRes;
}

// 0xA0 is the no-break space, so it counts as blank like the ordinary one.
bool EstBlancTexte(char32_t c) { return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == 0xA0; }

// Drops the leading blanks and reduces each later run of two or more blanks to its last character;
// a single blank stays as it is. For example "a", CR, LF, two spaces, "b" gives "a b", while "a",
// two spaces, LF, "b" keeps the LF.
std::string FiltrerIndentations(const std::string& ATexte)
{
  std::u32string T = Utf8VersUtf32(ATexte);
  // A text made of blanks alone, or an empty one, comes back unchanged; the loops below would
  // reduce it to nothing.
  if (std::all_of(T.begin(), T.end(), EstBlancTexte))
    return ATexte;
  std::u32string LRes;
  size_t i = 0;
  while (i < T.size() && EstBlancTexte(T[i]))
    ++i;
  while (i < T.size()) {
    // [i, j) is the run of blanks that starts at i, empty when T[i] is not blank. In that last
    // case the character is copied and j moves past it, without which i would not advance and the
    // loop would not end.
    size_t j = i;
    while (j < T.size() && EstBlancTexte(T[j]))
      ++j;
    if (j - i >= 2)
      LRes.push_back(T[j - 1]);
    else if (j > i)
      LRes.push_back(T[i]);
    else
      LRes.push_back(T[j++]);
    i = j;
  }
  return Utf32VersUtf8(LRes);
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as letters. The parameter is
// unsigned because isalnum is undefined for negative values.
bool EstCaractereMot(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// Every tag ("<", an optional "/", a word character, anything up to ">") becomes one space.
std::string RemplacerBalises(std::string_view AHtml)
{
  std::string LRes;
  LRes.reserve(AHtml.size());
  size_t i = 0;
  while (i < AHtml.size()) {
    if (AHtml[i] == '<') {
      size_t j = i + 1;
      if (j < AHtml.size() && AHtml[j] == '/')
        ++j;
      // A "<" that no word character follows is ordinary text: "a < b" comes through unchanged.
      // The same holds for a tag whose ">" is missing, since the search below then finds nothing.
      if (j < AHtml.size() && EstCaractereMot(static_cast<unsigned char>(AHtml[j]))) {
        size_t LFin = AHtml.find('>', j);
        if (LFin != std::string_view::npos) {
          // The space keeps the words on both sides of the tag apart: "un<br>deux" becomes "un
          // deux", not "undeux".
          LRes.push_back(' ');
          i = LFin + 1;
          continue;
        }
      }
    }
    LRes.push_back(AHtml[i++]);
  }
  return LRes;
}
}  // namespace

// ---- Hit tests -------------------------------------------------------------------------------

bool THtmlDocument::HitTest(int AX, int AY, THtmlContent*& AHtmlContent)
{
  // Set before any return, so a caller that gets false also gets a null node.
  AHtmlContent = nullptr;
  if (!GetDocumentReady())
    return false;
  using TTest = bool (*)(const THtmlContent*, int, int);
  // The order of the tests is the priority. Each one runs over the whole list before the next
  // starts, so an input or a select under the point wins over any other node there, then a text
  // area, then any inline node, and a block comes last.
  const TTest LPasses[] = {
    [](const THtmlContent* N, int X, int Y) {
      return TestInLineType(N, {hiInput, hiSelect}) && UnRectangleContient(N, X, Y);
    },
    [](const THtmlContent* N, int X, int Y) { return TestInLineType(N, {hiTextArea}) && PremierRectangleContient(N, X, Y); },
    [](const THtmlContent* N, int X, int Y) { return dynamic_cast<const THtmlInLine*>(N) && UnRectangleContient(N, X, Y); },
    [](const THtmlContent* N, int X, int Y) { return dynamic_cast<const THtmlBlock*>(N) && PremierRectangleContient(N, X, Y); },
  };
  // The list is walked backwards. RefaireListePlate puts a parent before its children, so going
  // from the end meets the innermost node before the ones that contain it.
  for (TTest LTest : LPasses)
    for (auto it = FFlatChildNodes.rbegin(); it != FFlatChildNodes.rend(); ++it) {
      try {
        if (LTest(*it, AX, AY)) {
          AHtmlContent = *it;
          return true;
        }
      } catch (const std::exception&) {
        // a node that cannot answer is skipped
      }
    }
  // The document is not an entry of the list RefaireListePlate builds, so it is tested apart, once
  // no node has answered.
  if (PremierRectangleContient(this, AX, AY)) {
    AHtmlContent = this;
    return true;
  }
  return false;
}

// Among the blocks of the wanted types, the last in the list that contains the point is returned,
// which is the innermost one when they are nested. AHtmlBlock is written on success alone, so the
// result must be tested before it is read.
bool THtmlDocument::HitTestBlock(int AX, int AY, TypeHtmlsBlock ABlockTypes, THtmlBlock*& AHtmlBlock)
{
  if (!GetDocumentReady())
    return false;
  for (auto it = FFlatChildNodes.rbegin(); it != FFlatChildNodes.rend(); ++it)
    if (TestBlockType(*it, ABlockTypes) && UnRectangleContient(*it, AX, AY)) {
      AHtmlBlock = static_cast<THtmlBlock*>(*it);
      return true;
    }
  return false;
}

// Works as HitTestBlock does, but compares the point with the node's ZoneRect instead of its drawn
// rectangles. A node whose zone cannot be computed and throws counts as not hit, and the search
// goes on. AHtmlInLine is left untouched when the result is false.
bool THtmlDocument::HitTestInline(int AX, int AY, TypeHtmlsInLine AInlineTypes, THtmlInLine*& AHtmlInLine)
{
  if (!GetDocumentReady())
    return false;
  for (auto it = FFlatChildNodes.rbegin(); it != FFlatChildNodes.rend(); ++it) {
    try {
      if (TestInLineType(*it, AInlineTypes) && Contient((*it)->ZoneRect(), AX, AY)) {
        AHtmlInLine = static_cast<THtmlInLine*>(*it);
        return true;
      }
    } catch (const std::exception&) {}
  }
  return false;
}

// Unlike the hit tests, this collects every node under the point, in the order of the flat list,
// so containers come before what they contain. Both lists are emptied first, even when the
// document is not ready.
void THtmlDocument::GetContentsAt(const TPoint& APt, std::vector<THtmlBlock*>& ABlocks, std::vector<THtmlInLine*>& AInlines)
{
  ABlocks.clear();
  AInlines.clear();
  if (!GetDocumentReady())
    return;
  for (THtmlContent* N : FFlatChildNodes) {
    bool LDedans = false;
    try {
      // A node without drawn rectangles is judged by its zone. If that throws, LDedans stays false
      // and the node is left out.
      LDedans = N->Rects().empty() ? Contient(N->ZoneRect(), APt.X, APt.Y) : UnRectangleContient(N, APt.X, APt.Y);
    } catch (const std::exception&) {}
    if (!LDedans)
      continue;
    // The flat list is taken to hold blocks and inline nodes alone: whatever is not a block is
    // cast to THtmlInLine without a check.
    if (auto B = dynamic_cast<THtmlBlock*>(N))
      ABlocks.push_back(B);
    else
      AInlines.push_back(static_cast<THtmlInLine*>(N));
  }
}

// ---- Node text -------------------------------------------------------------------------------

THtmlContent* THtmlDocument::GetAHrefParent(THtmlContent* AHC)
{
  for (THtmlContent* A = AHC; A && A != this; A = A->FParent) {
    if (dynamic_cast<THtmlBlock*>(A))
      return nullptr;
    if (TestInLineType(A, {hiA}))
      return A;
  }
  return nullptr;
}

// Walks the subtree with an explicit stack, so a deep document does not use up the call stack. A
// null node gives an empty text.
std::string THtmlDocument::GetNodeText(THtmlContent* AHC)
{
  std::string LRes;
  if (!AHC)
    return LRes;
  std::vector<const THtmlContent*> LPile{AHC};
  while (!LPile.empty()) {
    const THtmlContent* N = LPile.back();
    LPile.pop_back();
    if (TestInLineType(N, {hiText}))
      LRes += static_cast<const THtmlInLine*>(N)->FClearText;
    // Children are pushed last to first so that they are popped in reading order: for A, B, C the
    // stack receives C, B, A and A comes out first, followed by its own children before B.
    for (auto it = N->FChildNodes.rbegin(); it != N->FChildNodes.rend(); ++it)
      LPile.push_back(it->get());
  }
  return LRes;
}

// ---- Word search -----------------------------------------------------------------------------

void THtmlDocument::RefaireListePlate()
{
  FFlatChildNodes.clear();
  std::vector<THtmlContent*> LPile;
  for (auto it = FChildNodes.rbegin(); it != FChildNodes.rend(); ++it)
    LPile.push_back(it->get());
  while (!LPile.empty()) {
    THtmlContent* N = LPile.back();
    LPile.pop_back();
    FFlatChildNodes.push_back(N);
    for (auto it = N->FChildNodes.rbegin(); it != N->FChildNodes.rend(); ++it)
      LPile.push_back(it->get());
  }
}

// Marks each word in the text nodes and returns the text nodes inside the marks, grouped by word
// in the order of AWords. The tree is changed: every match becomes a span that MarquerMot inserts,
// which is why the flat list is rebuilt once the words are done.
std::vector<THtmlContent*> THtmlDocument::SearchWords(const std::vector<std::string>& AWords, TypeSearchSensitives ASearchSensitives)
{
  std::vector<THtmlContent*> LRes;
  (void)PrepareDocument();
  if (GetDocumentReady()) {
    const bool LCasse = ASearchSensitives.Contient(ssCaseSensitive);
    const bool LAccents = ASearchSensitives.Contient(ssDiacriticsSensitive);
    for (const std::string& LMot : AWords) {
      // The word is folded with the same options as the texts, otherwise the two could not be
      // compared. An empty word is skipped because find would match it at position 0 each time and
      // MarquerMot would not end.
      const std::u32string LCherche = Replier(Utf8VersUtf32(LMot), LCasse, LAccents).Texte;
      if (LCherche.empty())
        continue;
      std::vector<THtmlInLine*> LTextes;
      for (THtmlContent* N : FFlatChildNodes)
        if (TestInLineType(N, {hiText}))
          LTextes.push_back(static_cast<THtmlInLine*>(N));
      // Nodes are visited last to first; each node's marks come in reading order.
      std::vector<std::vector<THtmlContent*>> LParNoeud;
      for (auto it = LTextes.rbegin(); it != LTextes.rend(); ++it)
        LParNoeud.push_back(MarquerMot(*it, LCherche, LCasse, LAccents));
      // Undoes the reversed visit: nodes handled as 3, 2, 1 are read back as 1, 2, 3, so the
      // result follows the document.
      for (auto it = LParNoeud.rbegin(); it != LParNoeud.rend(); ++it)
        LRes.insert(LRes.end(), it->begin(), it->end());
    }
    RefaireListePlate();
  }
  FWordsSelected = !LRes.empty();
  return LRes;
}

// Splits the text node around each match. With "ab" in "abcab", the first match opens the node: a
// mark "ab" is placed before it and it keeps "cab". The next match leaves "c" in it, followed by a
// second mark and a new, empty text node, where the search stops. ANoeud stays in the tree
// throughout, and a node without a parent is left alone.
std::vector<THtmlContent*> THtmlDocument::MarquerMot(THtmlInLine* ANoeud, const std::u32string& AMot, bool ASensibleCasse,
                                                     bool ASensibleAccents)
{
  std::vector<THtmlContent*> LRes;
  THtmlContent* LParent = ANoeud->FParent;
  if (!LParent)
    return LRes;
  // Finds the child's place anew at each call, because every insertion or removal in FChildNodes
  // can invalidate earlier iterators.
  auto Position = [LParent](const THtmlContent* AEnfant) {
    auto& E = LParent->FChildNodes;
    return std::find_if(E.begin(), E.end(), [AEnfant](const auto& P) { return P.get() == AEnfant; });
  };
  auto NouveauTexte = [this, LParent](std::u32string_view ATexte) {
    auto LNoeud = std::make_unique<THtmlInLine>();
    LNoeud->SetParent(LParent);
    LNoeud->FInLineType = hiText;
    LNoeud->FState = closed;
    LNoeud->FDocument = this;
    LNoeud->FClearText = Utf32VersUtf8(std::u32string(ATexte));
    return LNoeud;
  };
  THtmlInLine* LCourant = ANoeud;
  while (true) {
    const std::u32string T = Utf8VersUtf32(LCourant->FClearText);
    const TTexteReplie N = Replier(T, ASensibleCasse, ASensibleAccents);
    size_t F = N.Texte.find(AMot);
    if (F == std::u32string::npos)
      break;
    const size_t LDebut = N.Origines[F];
    // The end is the origin of the first folded point after the match, or the end of the text if
    // there is none. For "ab" in "cabd", F is 1 and F + 2 is 3, below 4, so LFin is 3 and the mark
    // takes positions 1 and 2.
    const size_t LFin = F + AMot.size() < N.Texte.size() ? N.Origines[F + AMot.size()] : T.size();
    auto LMarque = std::make_unique<THtmlInLine>();
    THtmlInLine* M = LMarque.get();
    M->SetParent(LParent);
    M->FInLineType = hiSpan;
    M->FDocument = this;
    M->FInternalUse = true;
    M->FColors[fcsFrame] = clNone;
    M->FColors[fcsBkg] = CouleurFondMarque;
    M->FColors[fcsFont] = clHighlightText;
    auto LTexteMarque = NouveauTexte(std::u32string_view(T).substr(LDebut, LFin - LDebut));
    LTexteMarque->SetParent(M);
    // The pointer is taken before ownership passes to the mark on the next line; the node itself
    // does not move in memory, so it stays valid.
    LRes.push_back(LTexteMarque.get());
    M->FChildNodes.push_back(std::move(LTexteMarque));
    auto LApres = Position(LCourant) + 1;
    LApres = LParent->FChildNodes.insert(LApres, std::move(LMarque)) + 1;
    // A view into T, not into the node, so it survives the change of FClearText below.
    const std::u32string_view LReste = std::u32string_view(T).substr(LFin);
    if (LDebut > 0) {
      LCourant->FClearText = Utf32VersUtf8(T.substr(0, LDebut));
      auto LSuite = NouveauTexte(LReste);
      LCourant = LSuite.get();
      (void)LParent->FChildNodes.insert(LApres, std::move(LSuite));
    } else {
      // The match opens the node: the node keeps the rest and moves after its mark.
      LCourant->FClearText = Utf32VersUtf8(std::u32string(LReste));
      // The node sits at k and its mark at k + 1. Erasing the node shifts the mark to k, so the
      // mark's place is looked up again before the node is put back behind it.
      auto LIci = Position(LCourant);
      std::unique_ptr<THtmlContent> LPropre = std::move(*LIci);
      LParent->FChildNodes.erase(LIci);
      auto LMarqueIci = Position(M);
      (void)LParent->FChildNodes.insert(LMarqueIci + 1, std::move(LPropre));
    }
  }
  return LRes;
}

// ---- Plain text and source -------------------------------------------------------------------

std::string THtmlDocument::ToPlainText(bool AForceDecode, bool AFiltrerIndentations)
{
  if (!FPlainText.empty())
    return FPlainText;
  // A preparation that fails is not an error here: the document is still not ready, and the source
  // is used instead.
  if (AForceDecode && !GetDocumentReady())
    (void)PrepareDocument();
  if (GetDocumentReady()) {
    for (const THtmlContent* N : FFlatChildNodes)
      if (TestInLineType(N, {hiText}))
        FPlainText += static_cast<const THtmlInLine*>(N)->FClearText;
  } else {
    if (FHTMLString.empty())
      return {};
    // An entity that does not decode stays as written, as the parser reads it.
    FPlainText = DecoderEntitesHtml(RemplacerBalises(FHTMLString));
  }
  if (AFiltrerIndentations)
    FPlainText = FiltrerIndentations(FPlainText);
  return FPlainText;
}

// Writes the source as UTF-8 with every line end as CR LF and one at the end if it was missing:
// "a", LF, "b" is written as "a", CR LF, "b", CR LF. An empty source writes an empty text.
void THtmlDocument::SaveToFile(const std::string& AFileName) const
{
  std::string LTexte;
  // The extra sixteenth leaves room for added CRs; it is a reserve, not a limit.
  LTexte.reserve(FHTMLString.size() + FHTMLString.size() / 16);
  for (size_t i = 0; i < FHTMLString.size(); ++i) {
    char c = FHTMLString[i];
    if (c == '\r' || c == '\n') {
      // CR LF is one line end, as a lone CR or LF.
      if (c == '\r' && i + 1 < FHTMLString.size() && FHTMLString[i + 1] == '\n')
        ++i;
      LTexte += "\r\n";
    } else {
      LTexte.push_back(c);
    }
  }
  if (!FHTMLString.empty() && FHTMLString.back() != '\r' && FHTMLString.back() != '\n')
    LTexte += "\r\n";
  (void)EcrireFichierTexteAtomique(AFileName, LTexte, TEncoding::UTF8());
}
