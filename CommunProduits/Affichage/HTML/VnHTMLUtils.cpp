/*
 * Converts between the program's values and HTML or CSS text: colours, font styles, margins, image
 * tags and glyph tags in one direction, colours and plain text in the other. The small builders
 * feed the larger ones: a colour becomes a CSS value, the values become a style, and the style
 * goes into a span, an image or a glyph tag. Both directions of the colour conversion share one
 * name table, whose order decides which name is written. Texts can also carry a marker with a
 * width in brackets, which one function puts in front and another takes off. The functions keep no
 * state between calls, and failing input gives an empty text, a default or false.
 */
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/EntiteHtml.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Dessin/CodecsImages.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// The CSS colour keywords in the platform's spelling, with their red, green, blue values. The
// first name of a value is the one written.
struct TCouleurNommee
{
  std::string_view Nom;
  uint32_t Rvb;
};
// The order matters where a value has two names: 0x00FFFF is written "Aqua" because it stands
// before "Cyan". Both names can be read.
constexpr TCouleurNommee CouleursNommees[] = {
  {"Aliceblue", 0xF0F8FF},
  {"Antiquewhite", 0xFAEBD7},
  {"Aqua", 0x00FFFF},
  {"Aquamarine", 0x7FFFD4},
  {"Azure", 0xF0FFFF},
  {"Beige", 0xF5F5DC},
  {"Bisque", 0xFFE4C4},
  {"Black", 0x000000},
  {"Blanchedalmond", 0xFFEBCD},
  {"Blue", 0x0000FF},
  {"Blueviolet", 0x8A2BE2},
  {"Brown", 0xA52A2A},
  {"Burlywood", 0xDEB887},
  {"Cadetblue", 0x5F9EA0},
  {"Chartreuse", 0x7FFF00},
  {"Chocolate", 0xD2691E},
  {"Coral", 0xFF7F50},
  {"Cornflowerblue", 0x6495ED},
  {"Cornsilk", 0xFFF8DC},
  {"Crimson", 0xDC143C},
  {"Cyan", 0x00FFFF},
  {"Darkblue", 0x00008B},
  {"Darkcyan", 0x008B8B},
  {"Darkgoldenrod", 0xB8860B},
  {"Darkgray", 0xA9A9A9},
  {"Darkgreen", 0x006400},
  {"Darkgrey", 0xA9A9A9},
  {"Darkkhaki", 0xBDB76B},
  {"Darkmagenta", 0x8B008B},
  {"Darkolivegreen", 0x556B2F},
  {"Darkorange", 0xFF8C00},
  {"Darkorchid", 0x9932CC},
  {"Darkred", 0x8B0000},
  {"Darksalmon", 0xE9967A},
  {"Darkseagreen", 0x8FBC8F},
  {"Darkslateblue", 0x483D8B},
  {"Darkslategray", 0x2F4F4F},
  {"Darkslategrey", 0x2F4F4F},
  {"Darkturquoise", 0x00CED1},
  {"Darkviolet", 0x9400D3},
  {"Deeppink", 0xFF1493},
  {"Deepskyblue", 0x00BFFF},
  {"Dimgray", 0x696969},
  {"Dimgrey", 0x696969},
  {"Dodgerblue", 0x1E90FF},
  {"Firebrick", 0xB22222},
  {"Floralwhite", 0xFFFAF0},
  {"Forestgreen", 0x228B22},
  {"Fuchsia", 0xFF00FF},
  {"Gainsboro", 0xDCDCDC},
  {"Ghostwhite", 0xF8F8FF},
  {"Gold", 0xFFD700},
  {"Goldenrod", 0xDAA520},
  {"Gray", 0x808080},
  {"Grey", 0x808080},
  {"Green", 0x008000},
  {"Greenyellow", 0xADFF2F},
  {"Honeydew", 0xF0FFF0},
  {"Hotpink", 0xFF69B4},
  {"Indianred", 0xCD5C5C},
  {"Indigo", 0x4B0082},
  {"Ivory", 0xFFFFF0},
  {"Khaki", 0xF0E68C},
  {"Lavender", 0xE6E6FA},
  {"Lavenderblush", 0xFFF0F5},
  {"Lawngreen", 0x7CFC00},
  {"Lemonchiffon", 0xFFFACD},
  {"Lightblue", 0xADD8E6},
  {"Lightcoral", 0xF08080},
  {"Lightcyan", 0xE0FFFF},
  {"Lightgoldenrodyellow", 0xFAFAD2},
  {"Lightgray", 0xD3D3D3},
  {"Lightgreen", 0x90EE90},
  {"Lightgrey", 0xD3D3D3},
  {"Lightpink", 0xFFB6C1},
  {"Lightsalmon", 0xFFA07A},
  {"Lightseagreen", 0x20B2AA},
  {"Lightskyblue", 0x87CEFA},
  {"Lightslategray", 0x778899},
  {"Lightslategrey", 0x778899},
  {"Lightsteelblue", 0xB0C4DE},
  {"Lightyellow", 0xFFFFE0},
  {"Lime", 0x00FF00},
  {"Limegreen", 0x32CD32},
  {"Linen", 0xFAF0E6},
  {"Magenta", 0xFF00FF},
  {"Maroon", 0x800000},
  {"Mediumaquamarine", 0x66CDAA},
  {"Mediumblue", 0x0000CD},
  {"Mediumorchid", 0xBA55D3},
  {"Mediumpurple", 0x9370DB},
  {"Mediumseagreen", 0x3CB371},
  {"Mediumslateblue", 0x7B68EE},
  {"Mediumspringgreen", 0x00FA9A},
  {"Mediumturquoise", 0x48D1CC},
  {"Mediumvioletred", 0xC71585},
  {"Midnightblue", 0x191970},
  {"Mintcream", 0xF5FFFA},
  {"Mistyrose", 0xFFE4E1},
  {"Moccasin", 0xFFE4B5},
  {"Navajowhite", 0xFFDEAD},
  {"Navy", 0x000080},
  {"Oldlace", 0xFDF5E6},
  {"Olive", 0x808000},
  {"Olivedrab", 0x6B8E23},
  {"Orange", 0xFFA500},
  {"Orangered", 0xFF4500},
  {"Orchid", 0xDA70D6},
  {"Palegoldenrod", 0xEEE8AA},
  {"Palegreen", 0x98FB98},
  {"Paleturquoise", 0xAFEEEE},
  {"Palevioletred", 0xDB7093},
  {"Papayawhip", 0xFFEFD5},
  {"Peachpuff", 0xFFDAB9},
  {"Peru", 0xCD853F},
  {"Pink", 0xFFC0CB},
  {"Plum", 0xDDA0DD},
  {"Powderblue", 0xB0E0E6},
  {"Purple", 0x800080},
  {"Red", 0xFF0000},
  {"Rosybrown", 0xBC8F8F},
  {"Royalblue", 0x4169E1},
  {"Saddlebrown", 0x8B4513},
  {"Salmon", 0xFA8072},
  {"Sandybrown", 0xF4A460},
  {"Seagreen", 0x2E8B57},
  {"Seashell", 0xFFF5EE},
  {"Sienna", 0xA0522D},
  {"Silver", 0xC0C0C0},
  {"Skyblue", 0x87CEEB},
  {"Slateblue", 0x6A5ACD},
  {"Slategray", 0x708090},
  {"Slategrey", 0x708090},
  {"Snow", 0xFFFAFA},
  {"Springgreen", 0x00FF7F},
  {"Steelblue", 0x4682B4},
  {"Tan", 0xD2B48C},
  {"Teal", 0x008080},
  {"Thistle", 0xD8BFD8},
  {"Tomato", 0xFF6347},
  {"Turquoise", 0x40E0D0},
  {"Violet", 0xEE82EE},
  {"Wheat", 0xF5DEB3},
  {"White", 0xFFFFFF},
  {"Whitesmoke", 0xF5F5F5},
  {"Yellow", 0xFFFF00},
  {"Yellowgreen", 0x9ACD32},
};

// Lets a name such as "claRed" be read as "Red".
constexpr std::string_view PrefixeNomCouleur = "cla";
// Written for clNone, so an undefined colour reads back as real white.
constexpr std::string_view CouleurNonDefinie = "white";
constexpr const char* BaliseBr = "<br />";

// The table has red in the high byte while RGB() puts it in the low one, so the value can't be
// passed on as it is: 0xFF8C00 becomes 0x008CFF.
TColor CouleurDeRvb(uint32_t ARvb)
{
  return RGB(static_cast<uint8_t>(ARvb >> 16), static_cast<uint8_t>(ARvb >> 8), static_cast<uint8_t>(ARvb));
}
uint32_t RvbDeCouleur(TColor ACouleur)
{
  return uint32_t(GetRValue(ACouleur)) << 16 | uint32_t(GetGValue(ACouleur)) << 8 | GetBValue(ACouleur);
}

// Folds the ASCII letters and compares other bytes as they are. The sizes must be compared first,
// because std::equal reads as many characters from B as A has.
bool EgauxSansCasse(std::string_view A, std::string_view B)
{
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char x, char y) {
           auto m = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return m(x) == m(y);
         });
}

// Gives a pointer into the constant table, which the caller must not free, or null when the name
// is unknown.
const TCouleurNommee* ChercherNomCouleur(std::string_view ANom)
{
  for (const TCouleurNommee& c : CouleursNommees)
    if (EgauxSansCasse(c.Nom, ANom))
      return &c;
  return nullptr;
}

// One colour channel from the hue: it rises from P to Q over the first sixth of the circle, stays
// at Q up to the half, falls back to P by two thirds and stays there. One correction by 1 is
// enough, since the caller shifts a hue between 0 and 1 by a third at most.
double TeinteVersRvb(double P, double Q, double T)
{
  if (T < 0)
    T += 1;
  if (T > 1)
    T -= 1;
  if (T < 1.0 / 6)
    return P + (Q - P) * 6 * T;
  if (T < 0.5)
    return Q;
  if (T < 2.0 / 3)
    return P + (Q - P) * (2.0 / 3 - T) * 6;
  return P;
}

// Takes the hue in turns and the other two from 0 to 1. For H 1/3, S 1 and L 0.5, Q is 1 and P is
// 0, so green gets 1 and the others 0, which gives 0, 255, 0.
TColor HslVersCouleur(double H, double S, double L)
{
  // Keeps the fraction of the turn, so 480 degrees count as 120.
  H -= std::floor(H);
  S = std::clamp(S, 0.0, 1.0);
  L = std::clamp(L, 0.0, 1.0);
  double R = L, G = L, B = L;
  // Without saturation the three channels keep the lightness, which is a grey.
  if (S != 0) {
    double Q = L < 0.5 ? L * (1 + S) : L + S - L * S;
    double P = 2 * L - Q;
    R = TeinteVersRvb(P, Q, H + 1.0 / 3);
    G = TeinteVersRvb(P, Q, H);
    B = TeinteVersRvb(P, Q, H - 1.0 / 3);
  }
  // Clamped before the cast, which would otherwise wrap a value just outside the byte's range.
  auto LOctet = [](double v) { return static_cast<uint8_t>(std::clamp(Round(v * 255), 0, 255)); };
  return RGB(LOctet(R), LOctet(G), LOctet(B));
}

// The closing space lets attributes follow one another. The value goes in unescaped, so callers
// escape free text first.
std::string TexteGuillemets(std::string_view ANom, std::string_view AValeur)
{
  return Format("%s=\"%s\" ", {std::string(ANom), std::string(AValeur)});
}
}  // namespace

std::string MinusculesNomHtml(std::string_view ANom)
{
  // The locale conversion is called when an ASCII capital or a non-ASCII byte is present; other
  // names are copied as they are.
  bool LAConvertir =
    std::any_of(ANom.begin(), ANom.end(), [](char c) { return (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80; });
  return LAConvertir ? MinusculesLocaleUtilisateur(ANom) : std::string(ANom);
}

std::string_view VerticalAlignDeGlyphe(TVerticalAlignment AAlignement)
{
  switch (AAlignement) {
    case taAlignTop: return MotsVerticalAlign[vaAlignTop];
    case taAlignBottom: return MotsVerticalAlign[vaAlignBottom];
    case taVerticalCenter: return MotsVerticalAlign[vaAlignCenter];
  }
  // Reached by a value outside the three cases, which then counts as top.
  return MotsVerticalAlign[vaAlignTop];
}

TVerticalAlignment AlignementGlypheDeVAlign(TypeVAlignment AAlignement)
{
  switch (AAlignement) {
    case vaAlignCenter: return taVerticalCenter;
    case vaAlignBottom: return taAlignBottom;
    // The other CSS alignments have no equivalent for a glyph and fall back to top.
    default: return taAlignTop;
  }
}

// ---- Colours -------------------------------------------------------------------------------

std::string CouleurVersHTML(TColor ACouleur)
{
  // Tested before ColorToRGB, because clNone is a marker and not a colour to resolve.
  if (ACouleur == clNone)
    return std::string(CouleurNonDefinie);
  // System colours are resolved to their actual value here, so the text holds the colour of the
  // moment and not its system name.
  uint32_t LRvb = RvbDeCouleur(ColorToRGB(ACouleur));
  for (const TCouleurNommee& c : CouleursNommees)
    if (c.Rvb == LRvb)
      return std::string(c.Nom);
  // The precision pads to six digits, so 0x00012C keeps its leading zeros.
  return Format("#%.6x", {static_cast<int64_t>(LRvb)});
}

// Tries the text as a name, then as a name behind the prefix, then as a number. ACouleur holds the
// default from the start, so it has a value even when the result is false.
bool ChaineVersCouleur(std::string_view ATexte, TColor& ACouleur, TColor ADefaut)
{
  ACouleur = ADefaut;
  const TCouleurNommee* LNommee = ChercherNomCouleur(ATexte);
  // The size must exceed the prefix's, so that something is left to look up after it.
  if (!LNommee && ATexte.size() > PrefixeNomCouleur.size() && EgauxSansCasse(ATexte.substr(0, PrefixeNomCouleur.size()), PrefixeNomCouleur))
    LNommee = ChercherNomCouleur(ATexte.substr(PrefixeNomCouleur.size()));
  if (LNommee) {
    ACouleur = CouleurDeRvb(LNommee->Rvb);
    return true;
  }
  // "#" stands for the platform's hexadecimal sign; its integer syntax reads "x" itself.
  std::string LNombre(ATexte);
  // "#FF8C00" becomes "$FF8C00", which the integer conversion reads as hexadecimal.
  if (!LNombre.empty() && LNombre[0] == '#')
    LNombre[0] = '$';
  int32_t LValeur;
  if (!TryStrToInt(LNombre, LValeur))
    return false;
  // The mask keeps the 24 colour bits and drops a higher byte.
  ACouleur = CouleurDeRvb(static_cast<uint32_t>(LValeur) & 0xFFFFFF);
  return true;
}

// Text without a parenthesis is left to ChaineVersCouleur; otherwise a colour function is looked
// for and its first three numbers are read. As there, ACouleur holds the default when the result
// is false.
bool LireCouleurCSS(std::string_view ATexte, TColor& ACouleur, TColor ADefaut)
{
  size_t LParenthese = ATexte.find('(');
  if (LParenthese == std::string_view::npos)
    return ChaineVersCouleur(ATexte, ACouleur, ADefaut);
  ACouleur = ADefaut;
  // Fewer than three characters before the parenthesis can't hold a function name.
  if (LParenthese < 3)
    return false;
  int LFonction = -1;
  size_t LPosition = std::string_view::npos;
  // The loop ends at the first name found, before another search could overwrite LPosition. The
  // index matters further down: 0 is taken as rgb() and the others as hsl().
  for (size_t i = 0; i < FonctionsCouleur.size() && LFonction < 0; ++i)
    if ((LPosition = ATexte.find(FonctionsCouleur[i])) != std::string_view::npos)
      LFonction = static_cast<int>(i);
  if (LFonction < 0)
    return false;
  // Runs of digits after the name; signs, points and "%" only separate them, and a run the text
  // ends in is not counted. The values saturate: rgb() takes them modulo 256, hsl() clamps.
  constexpr int64_t LPlafond = 1000000000;
  int64_t LNombres[3] = {0, 0, 0};
  // Kept beside the saturated value, from which the remainder could no longer be found: the digits
  // of 300 give 3, 30, then 300 modulo 256 = 44.
  int64_t LModulo[3] = {0, 0, 0};
  int LTrouves = 0;
  int64_t LCourant = 0, LCourantModulo = 0;
  bool LDansNombre = false;
  for (size_t i = LPosition + FonctionsCouleur[LFonction].size(); i < ATexte.size() && LTrouves < 3; ++i) {
    char c = ATexte[i];
    if (c >= '0' && c <= '9') {
      LCourant = std::min(LPlafond, LCourant * 10 + (c - '0'));
      LCourantModulo = (LCourantModulo * 10 + (c - '0')) % 256;
      LDansNombre = true;
    } else if (LDansNombre) {
      LNombres[LTrouves] = LCourant;
      LModulo[LTrouves] = LCourantModulo;
      ++LTrouves;
      LCourant = LCourantModulo = 0;
      LDansNombre = false;
    }
  }
  if (LFonction == 0)
    ACouleur = RGB(static_cast<uint8_t>(LModulo[0]), static_cast<uint8_t>(LModulo[1]), static_cast<uint8_t>(LModulo[2]));
  else
    ACouleur = HslVersCouleur(LNombres[0] / 360.0, LNombres[1] / 100.0, LNombres[2] / 100.0);
  return true;
}

// ---- CSS texts -----------------------------------------------------------------------------

std::string StyleCSSPolice(TFontStyles AStyles)
{
  // An empty set writes out the normal values, which override what the element would inherit from
  // its parent.
  if (AStyles.EstVide())
    return Format("text-decoration:%s; font-weight: normal; font-style: normal;", {"none"});
  constexpr const char* LFormat = "%s:%s;";
  // The weight is written even when it is normal: italic alone gives "font-weight:normal;
  // font-style:italic;".
  std::string LRes = Format(LFormat, {"font-weight", AStyles.Contient(fsBold) ? "bold" : "normal"});
  if (AStyles.Contient(fsItalic))
    LRes += " " + Format(LFormat, {"font-style", "italic"});
  if (AStyles.Contient(fsUnderline))
    LRes += " " + Format(LFormat, {"text-decoration", "underline"});
  if (AStyles.Contient(fsStrikeOut))
    LRes += " " + Format(LFormat, {"text-decoration", "line-through"});
  return LRes;
}

std::string StyleCSSCouleurs(const TColorsArray& ACouleurs)
{
  constexpr const char* LFormat = "%s: %s;";
  // Colours equal to clNone are left out, so an array without colours gives an empty text, which
  // SpanStyle relies on when it joins the parts.
  std::string LRes;
  if (ACouleurs[fcsFont] != clNone)
    LRes += Format(LFormat, {"color", CouleurVersHTML(ACouleurs[fcsFont])});
  if (ACouleurs[fcsBkg] != clNone)
    LRes += Format(LFormat, {"background-color", CouleurVersHTML(ACouleurs[fcsBkg])});
  if (ACouleurs[fcsFrame] != clNone)
    LRes += Format("%s: 1px %s solid;", {"border", CouleurVersHTML(ACouleurs[fcsFrame])});
  return LRes;
}

// clNone in each place means that no colour is set; the span functions compare with this value to
// decide whether a span is needed.
TColorsArray ColorsArrayVide() { return {clNone, clNone, clNone}; }

TColorsArray ColorsArrayAvec(TColor ACouleur, TypeFontColorStyle APosition)
{
  TColorsArray LRes = ColorsArrayVide();
  LRes[APosition] = ACouleur;
  return LRes;
}

// The array is filled by position, so background, font and frame must stay in the order of
// TypeFontColorStyle, by which StyleCSSCouleurs reads them.
TColorsArray ColorsArrayDe(TColor AFond, TColor APolice, TColor ACadre) { return {AFond, APolice, ACadre}; }

std::string StyleCSSMarges(const TRect& AMarges, bool ACommeAttribut)
{
  if (AMarges.Left == 0 && AMarges.Top == 0 && AMarges.Right == 0 && AMarges.Bottom == 0)
    return {};
  // CSS wants top, right, bottom, left, which is not the rectangle's order: Left 5, Top 1, Right
  // 2, Bottom 3 gives "margin: 1px 2px 3px 5px;".
  std::string LRes = Format("%s: %dpx %dpx %dpx %dpx;", {"margin", AMarges.Top, AMarges.Right, AMarges.Bottom, AMarges.Left});
  return ACommeAttribut ? Format("style=\"%s\"", {LRes}) : LRes;
}

// ---- Fragments -----------------------------------------------------------------------------

std::string EncoderTexteHTML(std::string_view ATexte) { return EchapperXml(ATexte, true); }

std::string EncoderAttributHTML(std::string_view ATexte) { return EchapperXml(ATexte, true); }

std::string TexteVersHTML(std::string_view ATexte)
{
  // Escaping comes first; done after the replacement, it would turn the inserted break tags into
  // visible text.
  std::string LRes = EncoderTexteHTML(ATexte);
  // A line feed without its CR is left as it is; LignesVersHTML is the variant that breaks there
  // too.
  RemplacerToutesOccurrences(LRes, "\r\n", BaliseBr);
  return LRes;
}

std::string LignesVersHTML(std::string_view ATexte)
{
  std::string LRes = EncoderTexteHTML(ATexte);
  // With the CRs gone, "\r\n" and "\n" both give one break, and a CR on its own disappears.
  SupprimerCaracteres(LRes, "\r");
  RemplacerToutesOccurrences(LRes, "\n", BaliseBr);
  return LRes;
}

// The text is inserted as markup, without escaping, so plain text has to be encoded before the
// call. With neither style nor colour it comes back without a span.
std::string SpanStyle(std::string_view ATexte, TFontStyles AStyles, const TColorsArray& ACouleurs)
{
  if (AStyles.EstVide() && ACouleurs == ColorsArrayVide())
    return std::string(ATexte);
  std::string LCss = StyleCSSCouleurs(ACouleurs);
  // The space is put in when colours come before the font style, not when the style stands alone.
  if (!AStyles.EstVide())
    LCss = LCss.empty() ? StyleCSSPolice(AStyles) : LCss + " " + StyleCSSPolice(AStyles);
  return Format("<span style=\"%s\">%s</span>", {LCss, std::string(ATexte)});
}

std::string SpanAttributsCouleurs(std::string_view ATexte, const TColorsArray& ACouleurs, std::string_view AAttributs)
{
  // Without a colour no span is written, so AAttributs is left out as well.
  if (ACouleurs == ColorsArrayVide())
    return std::string(ATexte);
  return Format("<span %s style=\"%s\">%s</span>", {std::string(AAttributs), StyleCSSCouleurs(ACouleurs), std::string(ATexte)});
}

std::string BaliseImgBase64(std::string_view ABase64, TypeImageDonnees AGenre, const TRect& AMarges, std::string_view ATitre,
                            std::string_view AId)
{
  // The optional attributes bring their own closing space, so an empty one leaves no gap in the
  // tag.
  std::string LId = AId.empty() ? std::string() : Format("id=\"%s\" ", {std::string(AId)});
  std::string LTitre = ATitre.empty() ? std::string() : Format("title=\"%s\" ", {EncoderAttributHTML(ATitre)});
  return Format("<img %s%s%s src=\"%s%s\"/>",
                {LId, LTitre, StyleCSSMarges(AMarges, true), std::string(PrefixesImageDonnees[AGenre]), std::string(ABase64)});
}

std::string BaliseImgPng(const TGraphic* AImage, TypeImageDonnees AGenre, const TRect& AMarges, std::string_view ATitre,
                         std::string_view AId)
{
  // No picture, or one without a surface, gives an empty text instead of a tag without data.
  if (!AImage || AImage->Width() <= 0 || AImage->Height() <= 0)
    return {};
  // A picture enlarged for the screen is written at its own size: the document scales it again.
  std::unique_ptr<TVnPngImage> LSansDPI;
  // Holds for an enlarged picture that has a resource name; others are encoded at their present
  // size. LSansDPI owns the copy and is declared outside the block because AImage points to it
  // until the encoding is done.
  if (auto LPng = dynamic_cast<const TVnPngImage*>(AImage); LPng && LPng->GetUpscaled() && !LPng->GetNomRessource().empty()) {
    LSansDPI = LPng->CloneNoDPI();
    AImage = LSansDPI.get();
  }
  std::vector<uint8_t> LOctets = EncoderPng(AImage->Bitmap());
  // An encoding without result gives no tag either.
  if (LOctets.empty())
    return {};
  return BaliseImgBase64(Base64DepuisOctets(LOctets.data(), LOctets.size()), AGenre, AMarges, ATitre, AId);
}

// Builds the style and the attributes side by side and joins them at the end. Fields at their
// neutral value, such as clNone or fcNone, are left out of the text.
std::string AttributsGlyvoFont(const TypeInfoChar& AGlyphe, std::string_view ATitre, int ATaillePt, std::string_view AStyleEnPlus)
{
  constexpr const char* LFormatPropriete = "%s: %s;";
  const TypeInfoSuperposition& LSigne = AGlyphe.InfoSuperposition;
  std::string LStyle;
  if (ATaillePt != 0)
    LStyle += Format("font-size: %dpt;", {ATaillePt});
  if (AGlyphe.FontColor != clNone)
    LStyle += Format("color: %s; ", {CouleurVersHTML(AGlyphe.FontColor)});
  // Top is not written; VerticalAlignDeGlyphe gives the CSS word for the other places.
  if (LSigne.SuperposVAlign != taAlignTop)
    LStyle +=
      Format(LFormatPropriete, {std::string(ProprietesCSS[pcVerticalAlign]), std::string(VerticalAlignDeGlyphe(LSigne.SuperposVAlign))});
  if (AGlyphe.BkgColor != clNone)
    LStyle += Format(LFormatPropriete, {std::string(ProprietesCSS[pcBackgroundColor]), CouleurVersHTML(AGlyphe.BkgColor)});

  auto LNom = [](TypeAttributHtml A) { return std::string(AttributsHtml[A]); };
  // An attribute without a value: its presence alone says yes, so a false flag writes nothing.
  auto LNue = [&](TypeAttributHtml A) { return Format("%s ", {LNom(A)}); };
  std::string LAttributs;
  if (!ATitre.empty())
    LAttributs += Format("title=\"%s\" ", {EncoderAttributHTML(ATitre)});
  if (AGlyphe.DetourageForce)
    LAttributs += LNue(ahGlyvoDtrFr);
  if (AGlyphe.DetourageColor != clNone)
    LAttributs += TexteGuillemets(LNom(ahGlyvoDtrClr), CouleurVersHTML(AGlyphe.DetourageColor));
  if (AGlyphe.AvecRondBlancDessous)
    LAttributs += LNue(ahGlyvoBlcDs);
  // The text and the sign exclude each other: when there is a text, the sign is not written.
  if (!LSigne.SuperposText.empty())
    LAttributs += TexteGuillemets(LNom(ahGlyvoSupTxt), EncoderAttributHTML(LSigne.SuperposText));
  else if (LSigne.Superposition != fsNone)
    LAttributs += TexteGuillemets(LNom(ahGlyvoSup), TypeInfo<TypeGlyvoFontSuperposition>()->NomValeur(LSigne.Superposition));
  if (LSigne.SuperposClr != fcNone)
    LAttributs += TexteGuillemets(LNom(ahGlyvoSupClr), TypeInfo<TypeGlyvoFontColor>()->NomValeur(LSigne.SuperposClr));
  // The first entry alone is written, and only once it is initialised. The test for an empty list
  // must come before the access to it.
  if (!AGlyphe.FullFrameSuperpositionInfo.empty() && AGlyphe.FullFrameSuperpositionInfo[0].FFInitialized()) {
    const TypeFullFrameSuperpositionInfoChar& LPlein = AGlyphe.FullFrameSuperpositionInfo[0];
    LAttributs += TexteGuillemets(LNom(ahFfGlyvoCode), EncoderAttributHTML(LPlein.FullFrameCharsString()));
    if (LPlein.Ratio != rGrand)
      LAttributs += TexteGuillemets(LNom(ahFfGlyvoRatio), TypeInfo<TypeGlyvoFontRatio>()->NomValeur(LPlein.Ratio));
    if (LPlein.GlyvoFontColor != fcNone)
      LAttributs += TexteGuillemets(LNom(ahFfGlyvoClr), TypeInfo<TypeGlyvoFontColor>()->NomValeur(LPlein.GlyvoFontColor));
    if (LPlein.Detoure)
      LAttributs += LNue(ahFfGlyvoDtr);
  }
  // A record without a character writes an empty code rather than a NUL into the markup.
  std::string LCode = AGlyphe.FCodeChar == 0 ? std::string() : EncoderAttributHTML(TexteCodeChar(AGlyphe.FCodeChar));
  // AStyleEnPlus comes after the computed style, so by the CSS rule that the later declaration
  // wins, it can replace a colour or a size set above.
  return Format("%s%s=\"%s\" style=\"%s%s\"", {LAttributs, LNom(ahGlyvoCode), LCode, LStyle, std::string(AStyleEnPlus)});
}

std::string BaliseGlyvoFont(const TypeInfoChar& AGlyphe, std::string_view ATitre, int ATaillePt, std::string_view AStyleEnPlus,
                            std::string_view AAttributsEnPlus)
{
  return Format("<%s %s %s/>",
                {std::string(BalisesEnLigneHtml[hiGlyvoFont]), AttributsGlyvoFont(AGlyphe, ATitre, ATaillePt, AStyleEnPlus),
                 std::string(AAttributsEnPlus)});
}

// Short form for a plain character with a colour: it makes a basic record and goes through
// BaliseGlyvoFont, so both give the same markup.
std::string BaliseGlyvoFontCaractere(TypeCodeChar ACode, TColor ACouleur, std::string_view ATitre, int ATaillePt,
                                     std::string_view AStyleEnPlus)
{
  return BaliseGlyvoFont(TypeInfoChar::CreateBasic(ACode, ACouleur, efsNormal, rNormal), ATitre, ATaillePt, AStyleEnPlus, "");
}

// ---- The marker ----------------------------------------------------------------------------

bool EstTexteHTML(std::string_view ATexte) { return ATexte.starts_with(MarqueurTexteHTML); }

std::string FormaterTexteHTML(std::string_view AHtml, int ALargeur)
{
  // An empty text gets no marker, so that it stays empty for the caller and is not taken for HTML.
  if (AHtml.empty())
    return {};
  // With a width of 300, "<b>x</b>" becomes the marker followed by "[300]<b>x</b>".
  return Format("%s%d%s", {std::string(MarqueurTexteHTML) + "[", ALargeur, "]"}) + std::string(AHtml);
}

// The reverse of FormaterTexteHTML. Text without the marker comes back whole, with the default
// width.
std::string ExtraireTexteHTML(std::string_view ATexte, int& ALargeur, int ADefaut)
{
  ALargeur = ADefaut;
  if (!EstTexteHTML(ATexte))
    return std::string(ATexte);
  std::string_view LReste = ATexte.substr(MarqueurTexteHTML.size());
  size_t LFin;
  // The width is looked for directly behind the marker. Without a closing bracket the rest is
  // returned as it stands.
  if (LReste.starts_with('[') && (LFin = LReste.find(']')) != std::string_view::npos) {
    int32_t LValeur;
    // In "[300]" the closing bracket is at 4, so three characters are read from 1. A width that is
    // 0 or unreadable leaves the default, but the brackets are removed all the same.
    if (TryStrToInt(LReste.substr(1, LFin - 1), LValeur) && LValeur != 0)
      ALargeur = LValeur;
    LReste = LReste.substr(LFin + 1);
  }
  return std::string(LReste);
}

// ---- Plain text ----------------------------------------------------------------------------

std::string DecoderEntitesHtml(std::string_view ATexte)
{
  return DecoderEntites(ATexte, TEntitesHtmlParDefaut::GetEntitesHtml(), false, true);
}

// Removes the tags first and decodes the entities after them, so that "&lt;b&gt;" ends as the
// visible text "<b>" instead of being taken for a tag.
std::string HTMLVersLigneTexte(std::string_view AHtml)
{
  std::string LTexte(AHtml);
  size_t LDepart = 0;
  for (;;) {
    size_t LOuvrant = LTexte.find('<', LDepart);
    if (LOuvrant == std::string::npos)
      break;
    size_t LFermant = LTexte.find('>', LOuvrant + 1);
    // A "<" without its ">" ends the search, and the rest is kept as text.
    if (LFermant == std::string::npos)
      break;
    // At most six characters of the tag are compared, and the tag ends a line only when more
    // text follows it (counted in characters, not bytes).
    std::string_view LInterieur = std::string_view(LTexte).substr(LOuvrant + 1, LFermant - LOuvrant - 1);
    size_t LOctetsDebut = OctetDuCaractere(LInterieur, 6);
    // A tag may have fewer than six characters, hence the limit to its own size. This view points
    // into LTexte and must not be used after the replacement below.
    std::string_view LDebut = LInterieur.substr(0, std::min(LOctetsDebut, LInterieur.size()));
    bool LUneLigne = false;
    // With six characters left after it, a tag is just removed; from seven on, one listed in
    // BalisesUneLigne becomes a space, so that the words on both sides stay apart.
    if (NombreCaracteres(std::string_view(LTexte).substr(LFermant + 1)) >= 7)
      for (std::string_view LBalise : BalisesUneLigne)
        if (LDebut.starts_with(LBalise)) {
          LUneLigne = true;
          break;
        }
    LTexte.replace(LOuvrant, LFermant - LOuvrant + 1, LUneLigne ? " " : "");
    // The search goes on from the place of the removed tag, since the text after it has moved
    // there.
    LDepart = LOuvrant;
  }
  LTexte = DecoderEntitesHtml(LTexte);
  // Done after the decoding, which can produce such spaces, and before the trimming, so that those
  // at the ends are removed too.
  RemplacerToutesOccurrences(LTexte, "\u00A0", " ");
  return std::string(Trim(LTexte));
}

// Trims the ends and shortens each run of spaces to one: "a   b" gives "a b". Tabs and line ends
// inside the text are kept.
std::string ReduireEspaces(std::string_view ATexte)
{
  std::string_view LTexte = Trim(ATexte);
  std::string LRes;
  LRes.reserve(LTexte.size());
  for (char c : LTexte)
    if (c != ' ' || LRes.empty() || LRes.back() != ' ')
      LRes += c;
  return LRes;
}

// Cuts the fraction toward zero and limits the value before the cast, because converting a double
// outside the integer's range is undefined.
int32_t BornerLongueur(double AValeur)
{
  return static_cast<int32_t>(std::clamp(std::trunc(AValeur), -static_cast<double>(LongueurHtmlMax), static_cast<double>(LongueurHtmlMax)));
}

std::vector<std::string> Morceaux(std::string_view ATexte)
{
  std::vector<std::string> LRes = DecouperChaine(ATexte, " ");
  // Spaces in a row or at the ends leave empty parts, which are removed: "a  b " gives "a" and
  // "b".
  std::erase_if(LRes, [](const std::string& m) { return m.empty(); });
  return LRes;
}
