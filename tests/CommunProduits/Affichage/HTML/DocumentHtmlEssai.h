#pragma once
// Small helpers of the HTML tests: a prepared document, its tree written as a short text, and
// the inheritance that the document's layout runs on each node before its first use.

#include <memory>
#include <string>
#include <string_view>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "Plateforme/Dessin/CanvasCapture.h"

// The tree as "b[txt"a",txt"fin"],div[txt"bloc"]": each node by its tag text, a text node or an
// option with its text in quotes, children in brackets.
inline std::string ArbreHtml(const THtmlContent& ANoeud)
{
  std::string LRes;
  for (const auto& LEnfant : ANoeud.ChildNodes()) {
    if (!LRes.empty())
      LRes += ",";
    LRes += LEnfant->TypeToString();
    if (auto L = dynamic_cast<const THtmlInLine*>(LEnfant.get()); L && (L->InLineType() == hiText || L->InLineType() == hiOption))
      LRes += "\"" + L->ClearText() + "\"";
    if (!LEnfant->ChildNodes().empty())
      LRes += "[" + ArbreHtml(*LEnfant) + "]";
  }
  return LRes;
}

inline std::unique_ptr<THtmlDocument> DocumentPrepare(std::string_view AHtml)
{
  auto LDoc = std::make_unique<THtmlDocument>();
  LDoc->SetHTMLString(AHtml);
  (void)LDoc->PrepareDocument();
  return LDoc;
}

// What the layout does when it first selects each node, in document order.
inline void HeriterStyles(THtmlDocument& ADoc)
{
  for (THtmlContent* LNoeud : ADoc.FlatChildNodes())
    if (!LNoeud->AttrDecoded())
      LNoeud->InheritStyle();
}

// The n-th node of the flat list (document order) of a kind.
inline THtmlInLine* EnLigneNumero(const THtmlDocument& ADoc, TypeHtmlInLine AGenre, int ARang = 0)
{
  for (THtmlContent* LNoeud : ADoc.FlatChildNodes())
    if (THtmlDocument::TestInLineType(LNoeud, {AGenre}) && ARang-- == 0)
      return static_cast<THtmlInLine*>(LNoeud);
  return nullptr;
}

inline THtmlBlock* BlocNumero(const THtmlDocument& ADoc, TypeHtmlBlock AGenre, int ARang = 0)
{
  for (THtmlContent* LNoeud : ADoc.FlatChildNodes())
    if (THtmlDocument::TestBlockType(LNoeud, {AGenre}) && ARang-- == 0)
      return static_cast<THtmlBlock*>(LNoeud);
  return nullptr;
}

// A prepared document and the fixed-metrics canvas it is drawn on (Arial 8: characters 5 pixels
// wide, lines of text 13 pixels high).
struct TDocumentMetriquesFixes
{
  std::unique_ptr<THtmlDocument> Doc = std::make_unique<THtmlDocument>();
  TCanvasMetriquesFixes Canvas;
  TypeDrawErrors Erreurs;

  explicit TDocumentMetriquesFixes(std::string_view AHtml)
  {
    Doc->SetHTMLString(AHtml);
    (void)Doc->PrepareDocument();
    Canvas.Font().SetName("Arial");
    Canvas.Font().SetSize(8);
  }
  TRect Dessiner(const TRect& ARect, TypeDrawOptions AOptions = {}) { return Doc->Draw(Canvas, ARect, AOptions, Erreurs); }
};
