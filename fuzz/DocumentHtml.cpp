// The HTML parser over outside bytes: any source prepares without raising, and the tree it
// leaves is whole: every node reached from the root is in the flat list once and only those,
// parents and children agree, every node names the document, the depth stays bounded. The
// style inheritance, the debug texts and the plain-text line run over it too, and a second
// copy appended to the first keeps the same invariants. The tree is then laid out: measured at
// 1000 pixels on fixed metrics, and drawn in the height the measure gave, inside its rectangle;
// a layout never raises, and what it reports stays within what it was given.
#include <cstdint>
#include <algorithm>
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
  }
  (void)ReduireEspaces(HTMLVersLigneTexte(LSource));
  return 0;
}
