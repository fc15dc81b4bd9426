// The setters of the style declarations, and their table in the order of the property names.
#include "CommunProduits/Affichage/HTML/VnDrawHTMLProprietesCss.h"

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Fondation/Chaine.h"

namespace
{
// Font size steps of the size keywords, from "xx-small" to "xx-large".
constexpr int32_t DeltasMotsTaille[] = {-2, -1, 0, 1, 2, 3, 4};
// Positions in the keyword table: 0 to 6 are the fixed steps above, 7 and 8 move the current step
// down or up by one. A change in the order of the keyword table must be carried over here.
constexpr int MotTailleSmaller = 7, MotTailleLarger = 8;
// The comparison is strict: 400 is still normal, 500 is bold.
constexpr int32_t PoidsGras = 400;

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Returns a reference, so a parser can write one side's percentage straight into the rectangle. A
// value other than left, top or right falls to the bottom.
int32_t& CoteDe(TRect& ARect, TypeBorder ACote)
{
  switch (ACote) {
    case bLeft: return ARect.Left;
    case bTop: return ARect.Top;
    case bRight: return ARect.Right;
    default: return ARect.Bottom;
  }
}

// The value of a keyword table as the enumeration that follows its order; false for a word it lacks.
template <class E, size_t N>
bool LireMot(const std::array<std::string_view, N>& AMots, std::string_view AValue, E& AResultat)
{
  // The enumerators must stay in the order of the words, since the position is cast directly. An
  // unknown word leaves the result untouched, so the node keeps its earlier value.
  int i = ChercherDansTable(AMots, AValue);
  if (i < 0)
    return false;
  AResultat = static_cast<E>(i);
  return true;
}
}  // namespace

// Built once and indexed by property, with a size tied to the list of property names. An entry not
// assigned here stays null, which Appliquer reports as false. A new property needs a line here as
// well as its name in the list.
const std::array<TProprietesCss::TSetter, ProprietesCSS.size()> TProprietesCss::Setters = [] {
  std::array<TSetter, ProprietesCSS.size()> t{};
  t[pcFontFamily] = &FontFamily;
  t[pcFontSize] = &FontSize;
  t[pcFontStyle] = &FontStyle;
  t[pcFontWeight] = &FontWeight;
  t[pcTextDecoration] = &TextDecoration;
  t[pcTextAlign] = &TextAlign;
  t[pcVerticalAlign] = &VerticalAlign;
  t[pcColor] = &Color;
  t[pcBackgroundColor] = &BackgroundColor;
  t[pcWidth] = &Dimension<true>;
  t[pcHeight] = &Dimension<false>;
  t[pcBorderWidth] = &TraitWidth<true>;
  t[pcBorderStyle] = &BorderStyle;
  t[pcBorderColor] = &TraitColor<true>;
  t[pcBorderRadius] = &BorderRadius;
  t[pcOutlineWidth] = &TraitWidth<false>;
  t[pcOutlineStyle] = &OutlineStyle;
  t[pcOutlineColor] = &TraitColor<false>;
  t[pcOutline] = &Outline;
  t[pcMargin] = &Margin;
  t[pcMarginLeft] = &MarginSide<bLeft>;
  t[pcMarginTop] = &MarginSide<bTop>;
  t[pcMarginRight] = &MarginSide<bRight>;
  t[pcMarginBottom] = &MarginSide<bBottom>;
  t[pcBorder] = &Border;
  t[pcBorderLeft] = &BorderSide<bLeft>;
  t[pcBorderTop] = &BorderSide<bTop>;
  t[pcBorderRight] = &BorderSide<bRight>;
  t[pcBorderBottom] = &BorderSide<bBottom>;
  t[pcPadding] = &Padding;
  t[pcPaddingLeft] = &PaddingSide<bLeft>;
  t[pcPaddingTop] = &PaddingSide<bTop>;
  t[pcPaddingRight] = &PaddingSide<bRight>;
  t[pcPaddingBottom] = &PaddingSide<bBottom>;
  t[pcTextShadow] = &TextShadow;
  t[pcOverflow] = &Overflow;
  t[pcTextOverflow] = &TextOverflow;
  t[pcWhiteSpace] = &WhiteSpace;
  return t;
}();

bool TProprietesCss::Appliquer(THtmlContent& ANoeud, TypeProprieteCSS AProperty, std::string_view AValue)
{
  // An index beyond the table is answered with true and changes nothing, while a property with no
  // setter gives false.
  if (AProperty >= Setters.size())
    return true;
  TSetter LSetter = Setters[AProperty];
  if (!LSetter)
    return false;
  // An empty value never reaches a setter. FontWeight relies on this when it reads the first
  // character.
  if (!AValue.empty())
    LSetter(ANoeud, AValue);
  return true;
}

// ---- Font and text ---------------------------------------------------------------------------

void TProprietesCss::FontFamily(THtmlContent& ANoeud, std::string_view AValue)
{
  std::string LNom(AValue);
  // Quotes go first, then only the first family of the list is kept: 'Arial', sans-serif gives
  // Arial. Without a comma the search returns npos and the whole name is taken.
  SupprimerCaracteres(LNom, "'");
  ANoeud.FftName = LNom.substr(0, LNom.find(','));
}

void TProprietesCss::FontSize(THtmlContent& ANoeud, std::string_view AValue)
{
  // Must come before the size is touched: "smaller" and "larger" change the step the node holds
  // after this call.
  ANoeud.InheritStyle();
  ANoeud.FAttrDecoded = true;
  int LMot = ChercherDansTable(MotsFontSize, AValue);
  if (LMot >= 0) {
    // The first word of the table sets the step to -2 and the seventh to 4, whatever it was
    // before; the two relative words add to it, so applying them twice moves two steps.
    if (LMot < MotTailleSmaller)
      ANoeud.FDeltaFtSize = DeltasMotsTaille[LMot];
    else if (LMot == MotTailleSmaller)
      --ANoeud.FDeltaFtSize;
    else if (LMot == MotTailleLarger)
      ++ANoeud.FDeltaFtSize;
    return;
  }
  switch (ANoeud.ParseUnit(AValue)) {
    case puPt:
      ANoeud.FftSize = ANoeud.ParseAbsInteger(AValue);
      ANoeud.FFtUnit = puPt;
      break;
    case puPx:
      // Pixels are converted with the canvas ratio and cut to a whole number: 13 at a ratio of
      // 1.25 gives 16. Points are stored as read.
      ANoeud.FftSize = static_cast<int32_t>(std::trunc(ANoeud.ParseAbsInteger(AValue) * ANoeud.CanvasRatio()));
      ANoeud.FFtUnit = puPx;
      break;
    // With another unit the stored size is not changed; only its unit becomes undefined.
    default: ANoeud.FFtUnit = puNotDefined; break;
  }
}

void TProprietesCss::FontStyle(THtmlContent& ANoeud, std::string_view AValue)
{
  if (!LireMot(MotsFontStyle, AValue, ANoeud.FFontStyle))
    return;
  // Oblique is rendered as italic. A recognised word outside these two groups is recorded but
  // leaves the font styles as they are.
  if (ANoeud.FFontStyle == ftsItalic || ANoeud.FFontStyle == ftsOblique)
    ANoeud.FftStyles.Inclure(fsItalic);
  else if (ANoeud.FFontStyle == ftsNormal || ANoeud.FFontStyle == ftsNone)
    ANoeud.FftStyles.Exclure(fsItalic);
}

void TProprietesCss::FontWeight(THtmlContent& ANoeud, std::string_view AValue)
{
  if (LireMot(MotsFontWeight, AValue, ANoeud.FFontWeight)) {
    if (ANoeud.FFontWeight == fwBold || ANoeud.FFontWeight == fwBolder)
      ANoeud.FftStyles.Inclure(fsBold);
    else if (ANoeud.FFontWeight == fwNormal || ANoeud.FFontWeight == fwLighter)
      ANoeud.FftStyles.Exclure(fsBold);
  } else if (EstChiffre(AValue[0])) {
    // A numeric weight is reduced to two states, so 500 and 900 are both stored as bold and the
    // number itself is not kept.
    bool LGras = ANoeud.ParseInteger(AValue, 0) > PoidsGras;
    ANoeud.FFontWeight = LGras ? fwBold : fwNormal;
    if (LGras)
      ANoeud.FftStyles.Inclure(fsBold);
    else
      ANoeud.FftStyles.Exclure(fsBold);
  }
}

void TProprietesCss::TextDecoration(THtmlContent& ANoeud, std::string_view AValue)
{
  // Read into a local first, because the decorations are a set and the new word has to be combined
  // with those already there.
  TypeTextDecoration LMot{};
  if (!LireMot(MotsTextDecoration, AValue, LMot))
    return;
  // Inheritance replaces the whole set and leaves the font styles alone.
  if (LMot == tdInherit) {
    ANoeud.FTextDeco = {tdInherit};
    return;
  }
  // Underline and strike-out add up over successive declarations; a remaining word takes both off
  // the font.
  if (LMot == tdUnderline)
    ANoeud.FftStyles.Inclure(fsUnderline);
  else if (LMot == tdLineThrough)
    ANoeud.FftStyles.Inclure(fsStrikeOut);
  else
    ANoeud.FftStyles = ANoeud.FftStyles - TFontStyles{fsUnderline, fsStrikeOut};
  // An explicit word ends inheritance: a set holding only tdInherit becomes underline alone, and a
  // later line-through joins it.
  ANoeud.FTextDeco = (ANoeud.FTextDeco - TypeTextDecorations{tdInherit}) + TypeTextDecorations{LMot};
}

// The result is ignored on purpose: an unknown word keeps the alignment the node already has. The
// other keyword setters written this way behave alike.
void TProprietesCss::TextAlign(THtmlContent& ANoeud, std::string_view AValue) { (void)LireMot(MotsTextAlign, AValue, ANoeud.FHAlign); }

void TProprietesCss::VerticalAlign(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)LireMot(MotsVerticalAlign, AValue, ANoeud.FVAlign);
}

void TProprietesCss::Color(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)LireCouleurCSS(AValue, ANoeud.FColors[fcsFont], ANoeud.FDocument ? ANoeud.FDocument->ColorFont() : clNone);
}

void TProprietesCss::BackgroundColor(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)LireCouleurCSS(AValue, ANoeud.FColors[fcsBkg], clNone);
}

void TProprietesCss::TextShadow(THtmlContent& ANoeud, std::string_view AValue)
{
  // The word is looked for anywhere in the value. Offsets and colour stay stored, but the shadow
  // is off.
  if (AValue.find("none") != std::string_view::npos) {
    ANoeud.FShadowText = SetOff;
    return;
  }
  ANoeud.FShadowText = SetOn;
  // Pieces are read by position: horizontal offset, vertical offset, colour. A missing piece
  // leaves the earlier value in place, and pieces after the third are ignored. Both offsets are
  // bounded before they are stored.
  std::vector<std::string> LMots = Morceaux(AValue);
  if (LMots.size() > 0)
    ANoeud.FShadowSize.cx = BornerLongueur(ANoeud.ParseInteger(LMots[0], 100));
  if (LMots.size() > 1)
    ANoeud.FShadowSize.cy = BornerLongueur(ANoeud.ParseInteger(LMots[1], 100));
  if (LMots.size() > 2)
    (void)LireCouleurCSS(Trim(LMots[2]), ANoeud.FShadowClr, clBlack);
}

void TProprietesCss::Overflow(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)LireMot(MotsOverflow, AValue, ANoeud.FOverflowAttribute);
}

void TProprietesCss::TextOverflow(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)LireMot(MotsTextOverflow, AValue, ANoeud.FTxtOverflowAttribute);
}

void TProprietesCss::WhiteSpace(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)LireMot(MotsWhiteSpace, AValue, ANoeud.FWhiteSpace);
}

// ---- Box -------------------------------------------------------------------------------------

template <bool ALargeur>
void TProprietesCss::Dimension(THtmlContent& ANoeud, std::string_view AValue)
{
  // One body serves width and height; the template argument picks the pair of fields, and the
  // references let the parser write into the node directly.
  int32_t& LPixels = ALargeur ? ANoeud.FWidth : ANoeud.FHeight;
  int32_t& LPourcent = ALargeur ? ANoeud.FWidthPerCent : ANoeud.FHeightPerCent;
  (void)ANoeud.ParseLength(AValue, LPixels, LPourcent, false);
  // A negative length becomes 0, which GetDefinedSize reads as not defined: a width of -20 acts
  // like no width at all.
  LPixels = std::max(0, LPixels);
  LPourcent = std::max(0, LPourcent);
}

template <bool ABordure>
void TProprietesCss::TraitWidth(THtmlContent& ANoeud, std::string_view AValue)
{
  // Borders and outlines have no percentage widths, so the percentages the parser may produce go
  // into a local that is dropped.
  TRect LSansPourcent;
  (void)ANoeud.ParseSides(AValue, ABordure ? ANoeud.FBorderPixels : ANoeud.FOutlinePixels, LSansPourcent);
}

// A colour that does not read gives the separators' colour to every side.
template <bool ABordure>
void TProprietesCss::TraitColor(THtmlContent& ANoeud, std::string_view AValue)
{
  TColor LCouleur;
  if (!LireCouleurCSS(AValue, LCouleur, clNone))
    LCouleur = CouleurSeparateur();
  (ABordure ? ANoeud.FBorderColors : ANoeud.FOutlineColors).fill(LCouleur);
}

void TProprietesCss::BorderStyle(THtmlContent& ANoeud, std::string_view AValue)
{
  // Read into a local so that the four sides change together, and only when the style was
  // understood.
  TPenStyle LStyle;
  if (ANoeud.ParseBorderStyle(AValue, LStyle))
    ANoeud.FBorderStyles.fill(LStyle);
}

// An outline has one style, the first side's.
void TProprietesCss::OutlineStyle(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)ANoeud.ParseBorderStyle(AValue, ANoeud.FOutlineStyles[0]);
}

void TProprietesCss::BorderRadius(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)ANoeud.ParseLength(AValue, ANoeud.FBorderRadius, ANoeud.FBorderRadius, true);
}

// The three arrays are handed over whole, though the outline drawing reads only their first
// entries.
void TProprietesCss::Outline(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)ANoeud.ParseBorderShorthand(AValue, ANoeud.FOutlinePixels, ANoeud.FOutlineStyles, ANoeud.FOutlineColors);
}

void TProprietesCss::Border(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)ANoeud.ParseBorderShorthand(AValue, ANoeud.FBorderPixels, ANoeud.FBorderStyles, ANoeud.FBorderColors);
}

// Writes one side only. The sides may then differ, in which case DrawBorders draws line by line
// and the corner radius has no effect.
template <TypeBorder ACote>
void TProprietesCss::BorderSide(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)ANoeud.ParseBorderSide(AValue, ANoeud.FBorderPixels[ACote], ANoeud.FBorderStyles[ACote], ANoeud.FBorderColors[ACote]);
}

// Each side can hold pixels and a percentage. The left and right getters prefer non-zero pixels;
// the top and bottom ones read the pixels alone. The same holds for the padding.
void TProprietesCss::Margin(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)ANoeud.ParseSides(AValue, ANoeud.FMarginPixels, ANoeud.FMarginPerCent);
}

void TProprietesCss::Padding(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)ANoeud.ParseSides(AValue, ANoeud.FPaddingPixels, ANoeud.FPaddingPerCent);
}

// The side is fixed at compile time, which gives each table entry a plain function with the common
// signature. The other three sides keep what an earlier declaration gave them, so the order of
// declarations matters.
template <TypeBorder ACote>
void TProprietesCss::MarginSide(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)ANoeud.ParseLength(AValue, ANoeud.FMarginPixels[ACote], CoteDe(ANoeud.FMarginPerCent, ACote), true);
}

// Pixels and percentage of the side are both passed, since the value may be written either way.
template <TypeBorder ACote>
void TProprietesCss::PaddingSide(THtmlContent& ANoeud, std::string_view AValue)
{
  (void)ANoeud.ParseLength(AValue, ANoeud.FPaddingPixels[ACote], CoteDe(ANoeud.FPaddingPerCent, ACote), true);
}
