// The property table of style declarations: each property name reaches the setter of its own
// part of the style and no other, a block's own properties are declined, an empty value changes
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "tests/CommunProduits/Affichage/HTML/DocumentHtmlEssai.h"

namespace
{
using TComparaison = std::function<bool(const THtmlContent&, const THtmlContent&)>;


// The parts of a node's style that declarations set, each read through the node's getters.
const std::vector<std::pair<std::string, TComparaison>>& PartsDuStyle()
{
  // Built once and returned by reference. A part missing from this table is invisible to both
  // tests, so a new style member needs an entry here before its setter can be checked for side
  // effects.
  static const std::vector<std::pair<std::string, TComparaison>> LParts = {
    {"police", [](const THtmlContent& A, const THtmlContent& B) { return A.FontName() == B.FontName(); }},
    {"taille",
     [](const THtmlContent& A, const THtmlContent& B) {
       // Value, unit and delta form one part, since a size can be expressed through any of them; a
       // change in one is enough to report "taille".
       return A.FontSize() == B.FontSize() && A.FontUnit() == B.FontUnit() && A.DeltaFontSize() == B.DeltaFontSize();
     }},
    {"styles", [](const THtmlContent& A, const THtmlContent& B) { return A.FontStyles() == B.FontStyles(); }},
    {"italique", [](const THtmlContent& A, const THtmlContent& B) { return A.FontStyle() == B.FontStyle(); }},
    {"graisse", [](const THtmlContent& A, const THtmlContent& B) { return A.FontWeight() == B.FontWeight(); }},
    {"decoration", [](const THtmlContent& A, const THtmlContent& B) { return A.TextDecoration() == B.TextDecoration(); }},
    {"alignement", [](const THtmlContent& A, const THtmlContent& B) { return A.HAlign() == B.HAlign(); }},
    {"vertical", [](const THtmlContent& A, const THtmlContent& B) { return A.VAlign() == B.VAlign(); }},
    {"couleurs", [](const THtmlContent& A, const THtmlContent& B) { return A.Colors() == B.Colors(); }},
    {"largeur",
     [](const THtmlContent& A, const THtmlContent& B) { return A.Width() == B.Width() && A.WidthPerCent() == B.WidthPerCent(); }},
    {"hauteur",
     [](const THtmlContent& A, const THtmlContent& B) {
       // Pixels and percentage are stored apart but belong to the same property, so they are
       // compared together; margins and paddings below follow the same rule.
       return A.HeightValue() == B.HeightValue() && A.HeightPerCentValue() == B.HeightPerCentValue();
     }},
    {"bordure.px", [](const THtmlContent& A, const THtmlContent& B) { return A.BorderPixels() == B.BorderPixels(); }},
    {"bordure.styles", [](const THtmlContent& A, const THtmlContent& B) { return A.BorderStyles() == B.BorderStyles(); }},
    {"bordure.couleurs", [](const THtmlContent& A, const THtmlContent& B) { return A.BorderColors() == B.BorderColors(); }},
    {"rayon", [](const THtmlContent& A, const THtmlContent& B) { return A.BorderRadius() == B.BorderRadius(); }},
    {"contour.px", [](const THtmlContent& A, const THtmlContent& B) { return A.OutlinePixels() == B.OutlinePixels(); }},
    {"contour.styles", [](const THtmlContent& A, const THtmlContent& B) { return A.OutlineStyles() == B.OutlineStyles(); }},
    {"contour.couleurs", [](const THtmlContent& A, const THtmlContent& B) { return A.OutlineColors() == B.OutlineColors(); }},
    {"marges",
     [](const THtmlContent& A, const THtmlContent& B) {
       return A.MarginPixels() == B.MarginPixels() && A.MarginPerCent() == B.MarginPerCent();
     }},
    {"rembourrages",
     [](const THtmlContent& A, const THtmlContent& B) {
       return A.PaddingPixels() == B.PaddingPixels() && A.PaddingPerCent() == B.PaddingPerCent();
     }},
    {"ombre",
     [](const THtmlContent& A, const THtmlContent& B) {
       // The two offsets or sizes of a shadow and its colour come from a single declaration, so
       // they count as one part.
       return A.ShadowText() == B.ShadowText() && A.ShadowSize() == B.ShadowSize() && A.ShadowColor() == B.ShadowColor();
     }},
    {"debordement", [](const THtmlContent& A, const THtmlContent& B) { return A.OverflowAttribute() == B.OverflowAttribute(); }},
    {"debordement.texte",
     [](const THtmlContent& A, const THtmlContent& B) { return A.TxtOverflowAttribute() == B.TxtOverflowAttribute(); }},
    {"blancs", [](const THtmlContent& A, const THtmlContent& B) { return A.WhiteSpace() == B.WhiteSpace(); }},
  };
  return LParts;
}

// Returns the names of the parts that differ between two nodes. An empty set means equal in every
// listed part, and the set type lets expected names be written in any order.
std::set<std::string> PartsChangees(const THtmlContent& AAvant, const THtmlContent& AApres)
{
  std::set<std::string> LRes;
  for (const auto& [LNom, LEgales] : PartsDuStyle())
    if (!LEgales(AAvant, AApres))
      LRes.insert(LNom);
  return LRes;
}

// A span whose inheritance already ran, as the layout leaves it before a declaration applies.
struct TSpanPret
{
  // Owns the whole tree; Span only points into it, so the pointer is valid as long as this object
  // lives.
  std::unique_ptr<THtmlDocument> Doc = DocumentPrepare("<span>x</span>");
  THtmlInLine* Span = nullptr;
  TSpanPret()
  {
    // Inheritance runs first so that whatever it changes is already present in both spans compared
    // later; only the declaration under test can then make a difference.
    HeriterStyles(*Doc);
    Span = EnLigneNumero(*Doc, hiSpan);
  }
};

// Finds a property by its CSS name. The position in ProprietesCSS is used directly as the
// enumeration value, so table and enumeration must keep the same order.
TypeProprieteCSS ProprieteNommee(std::string_view ANom)
{
  int i = ChercherDansTable(ProprietesCSS, ANom);
  // An EXPECT and not an ASSERT, because gtest's fatal assertions cannot be used in a function
  // that returns a value. The test is marked failed and continues.
  EXPECT_GE(i, 0) << ANom;
  // An unknown name gives a negative index, raised to 0 here so the cast still yields the first
  // property; the failure is already recorded above.
  return static_cast<TypeProprieteCSS>(std::max(i, 0));
}
}  // namespace

TEST(ProprietesCss, ChaqueProprieteRegleSaPartEtAucuneAutre)
{
  struct TCas
  {
    std::string_view Propriete, Valeur;
    // The exact set of parts that must change. Several names are normal: "bold" sets both the
    // weight and fsBold in the styles, and a shorthand such as "border" sets pixels, styles and
    // colours.
    std::set<std::string> Parts;
  };
  // Each value has to differ from what the prepared span already has. Otherwise nothing would
  // change, the set would come out empty and the row would fail although the setter works.
  const TCas LCas[] = {
    {"font-family", "Verdana", {"police"}},
    {"font-size", "12pt", {"taille"}},
    {"font-style", "italic", {"styles", "italique"}},
    {"font-weight", "bold", {"styles", "graisse"}},
    {"text-decoration", "underline", {"styles", "decoration"}},
    {"text-align", "center", {"alignement"}},
    {"vertical-align", "top", {"vertical"}},
    {"color", "red", {"couleurs"}},
    {"background-color", "red", {"couleurs"}},
    {"width", "20px", {"largeur"}},
    {"height", "20px", {"hauteur"}},
    {"border-width", "2px", {"bordure.px"}},
    {"border-style", "dotted", {"bordure.styles"}},
    {"border-color", "red", {"bordure.couleurs"}},
    {"border-radius", "4px", {"rayon"}},
    {"outline-width", "2px", {"contour.px"}},
    {"outline-style", "dotted", {"contour.styles"}},
    {"outline-color", "red", {"contour.couleurs"}},
    {"outline", "2px solid red", {"contour.px", "contour.styles", "contour.couleurs"}},
    {"margin", "3px", {"marges"}},
    {"margin-left", "3px", {"marges"}},
    {"margin-top", "3px", {"marges"}},
    {"margin-right", "3px", {"marges"}},
    {"margin-bottom", "3px", {"marges"}},
    {"border", "2px solid red", {"bordure.px", "bordure.styles", "bordure.couleurs"}},
    {"border-left", "2px solid red", {"bordure.px", "bordure.styles", "bordure.couleurs"}},
    {"border-top", "2px solid red", {"bordure.px", "bordure.styles", "bordure.couleurs"}},
    {"border-right", "2px solid red", {"bordure.px", "bordure.styles", "bordure.couleurs"}},
    {"border-bottom", "2px solid red", {"bordure.px", "bordure.styles", "bordure.couleurs"}},
    {"padding", "3px", {"rembourrages"}},
    {"padding-left", "3px", {"rembourrages"}},
    {"padding-top", "3px", {"rembourrages"}},
    {"padding-right", "3px", {"rembourrages"}},
    {"padding-bottom", "3px", {"rembourrages"}},
    {"text-shadow", "1px 2px red", {"ombre"}},
    {"overflow", "hidden", {"debordement"}},
    {"text-overflow", "clip", {"debordement.texte"}},
    {"white-space", "nowrap", {"blancs"}},
  };
  for (const TCas& c : LCas) {
    // Two identical spans, each in its own document: one stays untouched as the reference, the
    // other receives the declaration. New ones for each row keep earlier declarations from adding
    // up.
    TSpanPret LAvant, LApres;
    // A true result means the span recognised the property as one of its own; whether it reached
    // the right part is checked on the next line.
    EXPECT_TRUE(LApres.Span->ApplyCssProperty(ProprieteNommee(c.Propriete), c.Valeur)) << c.Propriete;
    // Equality of sets catches both faults: a missing name means the setter did not reach its
    // part, an extra name means it also touched another one.
    EXPECT_EQ(PartsChangees(*LAvant.Span, *LApres.Span), c.Parts) << c.Propriete;
  }
  // The property sides land on their own side.
  TSpanPret LCotes;
  (void)LCotes.Span->ApplyCssProperty(pcMarginLeft, "1px");
  (void)LCotes.Span->ApplyCssProperty(pcMarginTop, "2px");
  (void)LCotes.Span->ApplyCssProperty(pcPaddingRight, "3%");
  (void)LCotes.Span->ApplyCssProperty(pcBorderBottom, "4px solid red");
  // The table above cannot tell sides apart, since margin-left and margin-top both report
  // "marges". Different values per side, 1 and 2, show up any swap.
  EXPECT_EQ(LCotes.Span->MarginPixels()[bLeft], 1);
  EXPECT_EQ(LCotes.Span->MarginPixels()[bTop], 2);
  // A value in percent goes to the per cent member of the padding, not to its pixels.
  EXPECT_EQ(LCotes.Span->PaddingPerCent().Right, 3);
  EXPECT_EQ(LCotes.Span->BorderPixels()[bBottom], 4);
  // Setting the bottom border must leave the other sides alone; the left one stays at the span's
  // default of 0.
  EXPECT_EQ(LCotes.Span->BorderPixels()[bLeft], 0);
}

TEST(ProprietesCss, ProprietesDesBlocsEtValeursVides)
{
  // Every property has its setter here or is a block's; none is forgotten.
  const std::set<TypeProprieteCSS> LDesBlocs = {pcLineHeight, pcListStyleType, pcTransform};
  // Goes through the whole table by index, so a property added to it is checked without editing
  // this loop: it needs either a setter on the span or a place in LDesBlocs.
  for (size_t p = 0; p < ProprietesCSS.size(); ++p) {
    auto LPropriete = static_cast<TypeProprieteCSS>(p);
    TSpanPret LAvant, LApres;
    bool LDuBloc = LDesBlocs.contains(LPropriete);
    // The result tells whether the property is known to the span, not whether something changed:
    // "color" with an empty value still returns true, while line-height returns false.
    EXPECT_EQ(LApres.Span->ApplyCssProperty(LPropriete, ""), !LDuBloc) << ProprietesCSS[p];
    // Applies to both groups: an empty value must not reset a part to some default, and a declined
    // property must not leave a trace.
    EXPECT_EQ(PartsChangees(*LAvant.Span, *LApres.Span), std::set<std::string>{}) << ProprietesCSS[p];
    if (LDuBloc) {
      // Tried again with a real value, to show that the refusal comes from the property itself and
      // not from the empty text.
      EXPECT_FALSE(LApres.Span->ApplyCssProperty(LPropriete, "2")) << ProprietesCSS[p];
    }
  }
}
