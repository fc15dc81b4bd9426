// The HTML parser over outside bytes: any source prepares without raising, and the tree it
// leaves is whole: every node reached from the root is in the flat list once and only those,
// parents and children agree, every node names the document, the depth stays bounded. The
// style inheritance, the debug texts and the plain-text line run over it too, and a second
// copy appended to the first keeps the same invariants. The tree is then laid out: measured at
// 1000 pixels on fixed metrics, and drawn in the height the measure gave, inside its rectangle;
// a layout never raises, and what it reports stays within what it was given. The laid-out
// document then answers hit tests at a few points (a node found is one of its own), plain text,
// and a word search that rebuilds the tree with its marks and keeps it whole.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <unordered_set>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "Plateforme/Dessin/CanvasCapture.h"

namespace
{
void Verifier(const THtmlDocument& ADoc)
{
  std::unordered_set<const THtmlContent*> LVus;
  std::vector<const THtmlContent*> LAVoir{&ADoc};
  while (!LAVoir.empty()) {
    const THtmlContent* N = LAVoir.back();
    LAVoir.pop_back();
    for (const auto& LEnfant : N->ChildNodes()) {
      if (LEnfant->Parent() != N || LEnfant->Document() != &ADoc || !LVus.insert(LEnfant.get()).second)
        std::abort();
      if (LEnfant->Depth() > ProfondeurMaxHtml + 1)
        std::abort();
      LAVoir.push_back(LEnfant.get());
    }
  }
  if (LVus.size() != ADoc.FlatChildNodes().size())
    std::abort();
  for (const THtmlContent* N : ADoc.FlatChildNodes())
    if (!LVus.count(N))
      std::abort();
  if (ADoc.DocumentReady() != !ADoc.FlatChildNodes().empty())
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string_view LSource(reinterpret_cast<const char*>(AData), ATaille);
  THtmlDocument LDoc;
  LDoc.SetHTMLString(LSource);
  bool LPret = LDoc.PrepareDocument();
  if (LPret != LDoc.DocumentReady())
    std::abort();
  Verifier(LDoc);
  for (THtmlContent* N : LDoc.FlatChildNodes()) {
    if (!N->AttrDecoded())
      N->InheritStyle();
    (void)N->InfosToString();
    (void)N->DebugLine(true);
    if (auto L = dynamic_cast<THtmlInLine*>(N)) {
      (void)L->ClearText();
      (void)L->Value();
      (void)L->GetInfoChar(true);
    }
  }
  (void)LDoc.AppendDocument(LSource);
  Verifier(LDoc);
  {
    TCanvasMetriquesFixes LCanvas;
    TypeDrawErrors LErreurs;
    TRect LMesure = LDoc.Draw(LCanvas, Rect(0, 0, 1000, 100), {doCalcSize}, LErreurs);
    if (LMesure.Top != 0 || LMesure.Bottom < 0 || LDoc.DocumentLoaded())
      std::abort();
    TRect LZone = Rect(0, 0, 1000, std::min(LMesure.Bottom, 20000));
    (void)LDoc.Draw(LCanvas, LZone, {}, LErreurs);
    if ((LDoc.DocumentReady() && !LDoc.DocumentLoaded()) || LDoc.DrawOptions() != TypeDrawOptions{})
      std::abort();
    // The questions on the laid-out document: a found node is one of the document's.
    for (TPoint P : {TPoint{0, 0}, TPoint{5, 5}, TPoint{500, LZone.Bottom / 2}, TPoint{999, LZone.Bottom - 1}}) {
      THtmlContent* LSous = nullptr;
      if (LDoc.HitTest(P.X, P.Y, LSous) &&
          (!LSous ||
           (LSous != &LDoc && std::find(LDoc.FlatChildNodes().begin(), LDoc.FlatChildNodes().end(), LSous) == LDoc.FlatChildNodes().end())))
        std::abort();
      (void)LDoc.GetAHrefParent(LSous);
      (void)LDoc.GetNodeText(LSous);
    }
    const std::string LAvant = LDoc.ToPlainText(false, true);
    std::vector<THtmlContent*> LMarques = LDoc.SearchWords({"a", "\xC3\x9F", "e\xCC\x81"}, {});
    if (LMarques.empty() == LDoc.WordsSelected())
      std::abort();
    Verifier(LDoc);
    (void)LDoc.ToPlainText(true, false);
    (void)LAvant;
  }
  (void)ReduireEspaces(HTMLVersLigneTexte(LSource));
  return 0;
}
