#pragma once
// The subset of HTML and CSS that the renderer accepts (tags, attributes, CSS properties and
// keywords, each table in the order of its enumeration), the colour syntax, and the helpers
// with which the program writes HTML fragments and marks a string as HTML for the controls
// that can show it. Nothing here draws.
//
//   std::string LCellule = FormaterTexteHTML(SpanStyle(EncoderTexteHTML(LNom), {fsBold}, ColorsArrayVide()), 0);
//   if (EstTexteHTML(LTexte)) LHtml = ExtraireTexteHTML(LTexte, LLargeur, 450);
//   TColor LCouleur;
//   (void)LireCouleurCSS("rgb(20, 82, 210)", LCouleur, clNone);   // 0xD25214

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Exception.h"

class TGraphic;

// ---- Tags ----------------------------------------------------------------------------------

VN_ENUMERATION(TypeHtmlBlock, hbDiv, hbP, hbTable, hbTr, hbTd, hbTh, hbHead, hbMeta, hbScript, hbLink, hbH1, hbH2, hbH3, hbH4, hbH5, hbH6,
               hbUl, hbOl, hbLi, hbBlockquote, hbFieldSet, hbLegend, hbCaption);
using TypeHtmlsBlock = TEnsemble<TypeHtmlBlock>;

VN_ENUMERATION(TypeHtmlInLine, hiSpan, hiA, hiSub, hiSup, hiStrong, hiEm, hiText, hiB, hiI, hiBr, hiHr, hiDel, hiIns, hiMark, hiDfn, hiCode,
               hiCite, hiVar, hiKbd, hiSamp, hiAddress, hiInput, hiSelect, hiOption, hiTextArea, hiPre, hiImg, hiGlyvoFont);
using TypeHtmlsInLine = TEnsemble<TypeHtmlInLine>;
static_assert(sizeof(TypeHtmlsBlock) == 4 && sizeof(TypeHtmlsInLine) == 4, "the tag sets are tested as 32-bit masks");

inline constexpr std::array<std::string_view, 23> BalisesBlocHtml = {
  "div", "p",  "table", "tr", "td", "th", "head", "meta",       "script",   "link",   "h1",     "h2",
  "h3",  "h4", "h5",    "h6", "ul", "ol", "li",   "blockquote", "fieldset", "legend", "caption"};
// "txt" names the text node kind: the name that debug output prints for a run of text.
inline constexpr std::array<std::string_view, 28> BalisesEnLigneHtml = {
  "span", "a",    "sub",  "sup", "strong", "em",   "txt",     "b",     "i",      "br",     "hr",       "del", "ins", "mark",
  "dfn",  "code", "cite", "var", "kbd",    "samp", "address", "input", "select", "option", "textarea", "pre", "img", "glyvofont"};

// ---- CSS properties and attributes (the positions reach the application operations) --------

enum TypeProprieteCSS : uint8_t {
  pcFontFamily,
  pcFontSize,
  pcFontStyle,
  pcFontWeight,
  pcTextDecoration,
  pcTextAlign,
  pcVerticalAlign,
  pcLineHeight,
  pcColor,
  pcBackgroundColor,
  pcWidth,
  pcHeight,
  pcBorderWidth,
  pcBorderStyle,
  pcBorderColor,
  pcBorderRadius,
  pcOutlineWidth,
  pcOutlineStyle,
  pcOutlineColor,
  pcOutline,
  pcMargin,
  pcMarginLeft,
  pcMarginTop,
  pcMarginRight,
  pcMarginBottom,
  pcBorder,
  pcBorderLeft,
  pcBorderTop,
  pcBorderRight,
  pcBorderBottom,
  pcPadding,
  pcPaddingLeft,
  pcPaddingTop,
  pcPaddingRight,
  pcPaddingBottom,
  pcListStyleType,
  pcTextShadow,
  pcTransform,
  pcOverflow,
  pcTextOverflow,
  pcWhiteSpace
};
inline constexpr std::array<std::string_view, 41> ProprietesCSS = {
  "font-family",     "font-size",     "font-style",       "font-weight",   "text-decoration", "text-align",    "vertical-align",
  "line-height",     "color",         "background-color", "width",         "height",          "border-width",  "border-style",
  "border-color",    "border-radius", "outline-width",    "outline-style", "outline-color",   "outline",       "margin",
  "margin-left",     "margin-top",    "margin-right",     "margin-bottom", "border",          "border-left",   "border-top",
  "border-right",    "border-bottom", "padding",          "padding-left",  "padding-top",     "padding-right", "padding-bottom",
  "list-style-type", "text-shadow",   "transform",        "overflow",      "text-overflow",   "white-space"};

enum TypeAttributHtml : uint8_t {
  ahId,
  ahStyle,
  ahTObject,
  ahHref,
  ahType,
  ahValue,
  ahBorder,
  ahChecked,
  ahDisabled,
  ahDown,
  ahReadOnly,
  ahName,
  ahTitle,
  ahRows,
  ahCols,
  ahMaxLength,
  ahSize,
  ahSrc,
  ahRowSpan,
  ahColSpan,
  ahClass,
  ahOnClick,
  ahOnMouseOver,
  ahOnMouseOut,
  ahHidden,
  ahCellPadding,
  ahResourceId,
  ahGlyvoCode,
  ahGlyvoSup,
  ahGlyvoSupTxt,
  ahGlyvoSupClr,
  ahGlyvoDtrFr,
  ahGlyvoDtrClr,
  ahGlyvoBlcDs,
  ahFfGlyvoCode,
  ahFfGlyvoClr,
  ahFfGlyvoRatio,
  ahFfGlyvoDtr,
  ahOverrideFtSize,
  ahTag
};
inline constexpr std::array<std::string_view, 40> AttributsHtml = {
  "id",          "style",       "tobject",     "href",       "type",         "value",       "border",         "checked",
  "disabled",    "down",        "readonly",    "name",       "title",        "rows",        "cols",           "maxlength",
  "size",        "src",         "rowspan",     "colspan",    "class",        "onclick",     "onmouseover",    "onmouseout",
  "hidden",      "cellpadding", "resourceid",  "glyvocode",  "glyvosup",     "glyvosuptxt", "glyvosupclr",    "glyvodtrfr",
  "glyvodtrclr", "glyvoblcds",  "ffglyvocode", "ffglyvoclr", "ffglyvoratio", "ffglyvodtr",  "overrideftsize", "tag"};
// The attributes that may stand without a value.
inline constexpr std::array<TypeAttributHtml, 8> AttributsSansValeur = {ahChecked,    ahDisabled,   ahReadOnly,   ahHidden,
                                                                        ahGlyvoDtrFr, ahGlyvoBlcDs, ahFfGlyvoDtr, ahOverrideFtSize};

// ---- Keywords ------------------------------------------------------------------------------

VN_ENUMERATION(TypeTextDecoration, tdInherit, tdUnderline, tdLineThrough, tdNone);
using TypeTextDecorations = TEnsemble<TypeTextDecoration>;
inline constexpr std::array<std::string_view, 4> MotsTextDecoration = {"inherit", "underline", "line-through", "none"};

VN_ENUMERATION(TypeFontStyle, ftsNormal, ftsItalic, ftsOblique, ftsNone, ftsInherit);
inline constexpr std::array<std::string_view, 5> MotsFontStyle = {"normal", "italic", "oblique", "none", "inherit"};

inline constexpr std::array<std::string_view, 12> MotsFontSize = {"xx-small", "x-small", "small",  "medium", "large", "x-large",
                                                                  "xx-large", "smaller", "larger", "length", "%",     "inherit"};

VN_ENUMERATION(TypeFontWeight, fwNormal, fwBold, fwBolder, fwLighter, fwInherit, fwSize);
inline constexpr std::array<std::string_view, 6> MotsFontWeight = {"normal", "bold", "bolder", "lighter", "inherit", "size"};

// Decimal, upper-case letters, lower-case letters, upper-case Roman, lower-case Roman.
VN_ENUMERATION(TypeOlAttribute, olDecimal, olLettresMajuscules, olLettresMinuscules, olRomainMajuscules, olRomainMinuscules);
inline constexpr std::array<std::string_view, 5> TypesListeOrdonnee = {"1", "A", "a", "I", "i"};

VN_ENUMERATION(TypeUlAttribute, Disc, Square, Circle, Dash, Arrow, ulNone);
inline constexpr std::array<std::string_view, 6> TypesListeNonOrdonnee = {"disc", "square", "circle", "dash", "arrow", ""};

VN_ENUMERATION(TypeInputAttribute, iaText, iaSubmit, iaButton, iaCheckbox, iaRadio, iaToggleSwitch, iaChips, iaFlat, iaHidden);
inline constexpr std::array<std::string_view, 9> TypesInput = {"text",         "submit", "button", "checkbox", "radio",
                                                               "toggleswitch", "chips",  "flat",   "hidden"};

VN_ENUMERATION(TypeHAlignment, haLeft, haRight, haCenter, haJustify, haInherit);
inline constexpr std::array<std::string_view, 5> MotsTextAlign = {"left", "right", "center", "justify", "inherit"};

VN_ENUMERATION(TypeVAlignment, vaInherit, vaAlignTop, vaAlignCenter, vaAlignBottom);
inline constexpr std::array<std::string_view, 4> MotsVerticalAlign = {"inherit", "top", "center", "bottom"};

VN_ENUMERATION(TypeOverflowAttribute, oaVisible, oaHidden, oaInherit);
inline constexpr std::array<std::string_view, 3> MotsOverflow = {"visible", "hidden", "inherit"};

VN_ENUMERATION(TypeTxtOverflowAttr, toaClip, toaEllipsis, toaInherit);
inline constexpr std::array<std::string_view, 3> MotsTextOverflow = {"clip", "ellipsis", "inherit"};

VN_ENUMERATION(TypeWhiteSpace, whsNormal, whsNoWrap, whsInherit);
inline constexpr std::array<std::string_view, 3> MotsWhiteSpace = {"normal", "nowrap", "inherit"};

VN_ENUMERATION(TypeParamUnit, puPt, puPx, puPerCent, puNotDefined);
inline constexpr std::array<std::string_view, 4> MotsUnites = {"pt", "px", "%", ""};

// Stored as pen styles (the style application maps them).
inline constexpr std::array<std::string_view, 10> MotsStylesBordure = {"dotted", "dashed", "solid",  "double", "groove",
                                                                       "ridge",  "inset",  "outset", "none",   "hidden"};

VN_ENUMERATION(TypeUrlType, utDefault, utRollOver, utDefaultClair);
inline constexpr std::array<std::string_view, 3> ClassesLien = {"default", "over", "clair"};

inline constexpr std::array<std::string_view, 2> FonctionsCouleur = {"rgb", "hsl"};

// The image kinds of the data sources ("src" of img), in the order of their prefixes.
VN_ENUMERATION(TypeImageDonnees, idPng, idJpg, idGif, idTiff, idBmp, idWmf, idEmf);
inline constexpr std::array<std::string_view, 7> PrefixesImageDonnees = {
  "data:image/png;base64,", "data:image/jpg;base64,",   "data:image/gif;base64,",  "data:image/tiff;base64,",
  "data:image/bmp;base64,", "data:image/x-wmf;base64,", "data:image/x-emf;base64,"};

// The tags that HTMLVersLigneTexte turns into a space (they end a line).
inline constexpr std::array<std::string_view, 11> BalisesUneLigne = {"br /", "ol", "/ol", "ul",   "/ul", "/li",
                                                                     "p",    "/p", "div", "/div", "br/"};

// The position of the first entry equal to AValeur (case-sensitive), -1 when none is.
template <size_t N>
constexpr int ChercherDansTable(const std::array<std::string_view, N>& ATable, std::string_view AValeur)
{
  for (size_t i = 0; i < N; ++i)
    if (ATable[i] == AValeur)
      return static_cast<int>(i);
  return -1;
}

// A tag or attribute name lower-cased with the user's locale rules (a name already in small
// ASCII letters is left as it is, without asking ICU).
std::string MinusculesNomHtml(std::string_view ANom);

// ---- Small types of the vocabulary ---------------------------------------------------------

VN_ENUMERATION(TypeFontColorStyle, fcsBkg, fcsFont, fcsFrame);
// Background, font and frame colour; clNone is unset.
using TColorsArray = std::array<TColor, 3>;

VN_ENUMERATION(TypeBorder, bTop, bRight, bBottom, bLeft);
using TBorderColors = std::array<TColor, 4>;
using TBorderStyles = std::array<TPenStyle, 4>;
using TBorderPixels = std::array<int32_t, 4>;

// Whether a node still accepts children.
VN_ENUMERATION(TypeBlockState, opened, closed);

VN_ENUMERATION(TypeOnOffNot, SetOn, SetOff, NotDefined);

VN_DECLARER_EXCEPTION(EMultiPageException, Exception);
VN_DECLARER_EXCEPTION(EContentException, Exception);

// The value of "vertical-align" for the sign of a glyph record, and the sign's alignment of a
// node's vertical alignment.
std::string_view VerticalAlignDeGlyphe(TVerticalAlignment AAlignement);
TVerticalAlignment AlignementGlypheDeVAlign(TypeVAlignment AAlignement);

// ---- Colours -------------------------------------------------------------------------------

// clNone gives "white"; a named colour its name ("Black"), any other "#RRGGBB".
std::string CouleurVersHTML(TColor ACouleur);
// A name of the CSS colour table (case ignored, with or without "cla"), or a number: "#" or
// "x" before hexadecimal digits, else decimal, in red, green, blue order. False, and ACouleur
// the default, for anything else.
[[nodiscard]] bool ChaineVersCouleur(std::string_view ATexte, TColor& ACouleur, TColor ADefaut);
// The colour syntax of style values and attributes: what ChaineVersCouleur reads, rgb() and hsl().
[[nodiscard]] bool LireCouleurCSS(std::string_view ATexte, TColor& ACouleur, TColor ADefaut);
// Lengths, percentages and character counts read from a document are held within what a page can
// show: added up along a line, a table or a page they stay far inside 32-bit coordinates (a border
// of ten digits made every content rectangle overflow).
inline constexpr int32_t LongueurHtmlMax = 100000;
int32_t BornerLongueur(double AValeur);
// The words of a style value separated by spaces, empty ones dropped.
std::vector<std::string> Morceaux(std::string_view ATexte);

// ---- CSS texts -----------------------------------------------------------------------------

std::string StyleCSSPolice(TFontStyles AStyles);
std::string StyleCSSCouleurs(const TColorsArray& ACouleurs);
TColorsArray ColorsArrayVide();
TColorsArray ColorsArrayAvec(TColor ACouleur, TypeFontColorStyle APosition);
TColorsArray ColorsArrayDe(TColor AFond, TColor APolice, TColor ACadre);
// Margins in AMarges: Left, Top, Right, Bottom.
std::string StyleCSSMarges(const TRect& AMarges, bool ACommeAttribut);

// ---- Fragments -----------------------------------------------------------------------------

std::string EncoderTexteHTML(std::string_view ATexte);
std::string EncoderAttributHTML(std::string_view ATexte);
// Escaped; CR LF pairs become "<br />".
std::string TexteVersHTML(std::string_view ATexte);
// Escaped; CR dropped, LF becomes "<br />".
std::string LignesVersHTML(std::string_view ATexte);
// The text goes in as it is: callers escape it.
std::string SpanStyle(std::string_view ATexte, TFontStyles AStyles, const TColorsArray& ACouleurs);
std::string SpanAttributsCouleurs(std::string_view ATexte, const TColorsArray& ACouleurs, std::string_view AAttributs);
std::string BaliseImgBase64(std::string_view ABase64, TypeImageDonnees AGenre, const TRect& AMarges, std::string_view ATitre,
                            std::string_view AId);
// The picture's PNG bytes (a picture enlarged for the screen from a resource is first loaded
// again at its own size); empty for a missing or empty picture.
std::string BaliseImgPng(const TGraphic* AImage, TypeImageDonnees AGenre, const TRect& AMarges, std::string_view ATitre,
                         std::string_view AId);
std::string AttributsGlyvoFont(const TypeInfoChar& AGlyphe, std::string_view ATitre, int ATaillePt, std::string_view AStyleEnPlus);
std::string BaliseGlyvoFont(const TypeInfoChar& AGlyphe, std::string_view ATitre, int ATaillePt, std::string_view AStyleEnPlus,
                            std::string_view AAttributsEnPlus);
std::string BaliseGlyvoFontCaractere(TypeCodeChar ACode, TColor ACouleur, std::string_view ATitre, int ATaillePt,
                                     std::string_view AStyleEnPlus);

// ---- The marker ----------------------------------------------------------------------------

// A string that lists, hints, captions and drag images must render as HTML starts with it,
// optionally followed by "[n]": the layout width in pixels (0: the caller's default).
inline constexpr std::string_view MarqueurTexteHTML = "<varnehtml!>";

bool EstTexteHTML(std::string_view ATexte);
std::string FormaterTexteHTML(std::string_view AHtml, int ALargeur);
// The HTML without the marker and its parameter; ALargeur the parameter, or ADefaut when it is
// missing, 0 or not a number. A text without the marker comes back as it is.
std::string ExtraireTexteHTML(std::string_view ATexte, int& ALargeur, int ADefaut);

// ---- Plain text ----------------------------------------------------------------------------

// One line of text: tags removed (those that end a line become a space), entities decoded
// (one that does not decode stays as written), no-break spaces made spaces, ends trimmed.
std::string HTMLVersLigneTexte(std::string_view AHtml);
std::string ReduireEspaces(std::string_view ATexte);

// Entity references decoded with the shared HTML table; a reference the table does not know
// stays as written.
std::string DecoderEntitesHtml(std::string_view ATexte);
