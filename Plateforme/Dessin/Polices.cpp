/*
 * Holds the font properties and turns a TFont into Pango descriptions and Windows-style text
 * metrics. Measuring goes through one shared Pango context, created on first use after the family
 * substitutions are given to fontconfig, because the faces found depend on them. Character height,
 * cell ratio and metrics build on one another, and the measured figures are cached by face.
 * LibererPolices drops the context; a later measure creates it again.
 */
#include "Plateforme/Dessin/Polices.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Systeme/Exception.h"

// Like the other setters that call Changer, it does so only when the value really differs.
void TFont::SetName(const std::string& AName)
{
  if (AName == FName)
    return;
  FName = AName;
  Changer();
}

void TFont::SetHeight(int AHeight)
{
  if (AHeight == FHeight)
    return;
  FHeight = AHeight;
  Changer();
}

// FHeight is negative for a character height in pixels, so the sign is turned: -12 at 96 pixels
// per inch is 9 points. A positive FHeight, a cell height, gives a negative size.
int TFont::GetSize() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

void TFont::SetSize(int ASize) { SetHeight(-MulDiv(ASize, FPixelsPerInch, 72)); }

// Keeps FHeight in pixels, so the point size changes instead: -12 is 9 points at 96 and 6 at 144.
// Zero and negative values are ignored, as GetSize divides by this one.
void TFont::SetPixelsPerInch(int APixelsPerInch)
{
  if (APixelsPerInch > 0)
    FPixelsPerInch = APixelsPerInch;
}

void TFont::SetStyle(TFontStyles AStyle)
{
  if (AStyle == FStyle)
    return;
  // The weight follows only when bold itself is switched. A font of weight 600 therefore keeps 600
  // when italic is added, instead of jumping to FW_BOLD.
  bool LEtaitGras = FStyle.Contient(fsBold);
  FStyle = AStyle;
  if (FStyle.Contient(fsBold) != LEtaitGras)
    FWeight = FStyle.Contient(fsBold) ? FW_BOLD : FW_NORMAL;
  Changer();
}

void TFont::SetWeight(int AWeight)
{
  if (AWeight == FWeight)
    return;
  FWeight = AWeight;
  // Keeps fsBold in step with the weight: 600 and above counts as bold, 500 does not.
  if (FWeight >= 600)
    FStyle.Inclure(fsBold);
  else
    FStyle.Exclure(fsBold);
  Changer();
}

void TFont::SetOrientation(int AOrientation)
{
  if (AOrientation == FOrientation)
    return;
  FOrientation = AOrientation;
  Changer();
}

void TFont::Assign(const TFont& ASource)
{
  if (&ASource == this)
    return;
  // The fields are copied directly and not through the setters, since SetStyle could replace the
  // weight; this also leaves a single Changer for the whole copy.
  FName = ASource.FName;
  FHeight = ASource.FHeight;
  FPixelsPerInch = ASource.FPixelsPerInch;
  FStyle = ASource.FStyle;
  FWeight = ASource.FWeight;
  FColor = ASource.FColor;
  FOrientation = ASource.FOrientation;
  Changer();
}

namespace
{
// Metric-compatible faces first (same advances and line metrics as the face they replace);
// Tahoma and Segoe UI have no such free face and take the nearest sans-serif design.
constexpr const char* ReglesPolices = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="pattern"><test name="family"><string>Arial</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Sans</string></edit></match>
  <match target="pattern"><test name="family"><string>Small Fonts</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Sans</string></edit></match>
  <match target="pattern"><test name="family"><string>Segoe UI</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Sans</string></edit></match>
  <match target="pattern"><test name="family"><string>MS Sans Serif</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Sans</string></edit></match>
  <match target="pattern"><test name="family"><string>Tahoma</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Sans</string></edit></match>
  <match target="pattern"><test name="family"><string>Verdana</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Sans</string></edit></match>
  <match target="pattern"><test name="family"><string>Calibri</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Carlito</string></edit></match>
  <match target="pattern"><test name="family"><string>Courier New</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Mono</string></edit></match>
  <match target="pattern"><test name="family"><string>Times New Roman</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Serif</string></edit></match>
</fontconfig>
)";

std::once_flag GPolicesPretes;

// Owns one reference on each object, given back by LibererPolices. Both null means not created
// yet.
struct TContexteMesure
{
  PangoFontMap* Carte = nullptr;
  PangoContext* Contexte = nullptr;
};

TContexteMesure GContexte;

TContexteMesure& ContexteMesure()
{
  if (!GContexte.Contexte) {
    // Must come before the font map, so that its font searches already see the substitutions.
    PreparerPolices();
    GContexte.Carte = pango_cairo_font_map_new();
    GContexte.Contexte = pango_font_map_create_context(GContexte.Carte);
    // The hinting and antialiasing are fixed here, so that measures don't depend on the desktop's
    // settings. Pango keeps its own copy of the options, which is why they are destroyed just
    // after.
    cairo_font_options_t* LOptions = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(LOptions, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_hint_style(LOptions, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(LOptions, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(GContexte.Contexte, LOptions);
    cairo_font_options_destroy(LOptions);
    pango_cairo_context_set_resolution(GContexte.Contexte, 96);
  }
  return GContexte;
}

using TCleFace = std::tuple<std::string, int, bool>;  // name, weight, italic

// Segoe UI Emoji draws letters and digits as Segoe UI does. The system's rules would give the
// emoji font itself, whose digits are keycap bases: it takes Segoe UI's face, and the emoji come
// from the emoji font by the usual fallback.
const char* NomFace(const std::string& ANom) { return ANom == "Segoe UI Emoji" ? "Segoe UI" : ANom.c_str(); }

// The caller owns the result and frees it with pango_font_description_free. Pango copies the
// family, so the pointer from NomFace need only last for that call.
PangoFontDescription* Description(const std::string& ANom, int APoids, bool AItalique, int AEmPixels)
{
  PangoFontDescription* LDesc = pango_font_description_new();
  pango_font_description_set_family(LDesc, NomFace(ANom));
  pango_font_description_set_weight(LDesc, static_cast<PangoWeight>(APoids));
  pango_font_description_set_style(LDesc, AItalique ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // An absolute size is in device units and ignores the resolution: 12 pixels are passed as 12 *
  // 1024 = 12288.
  pango_font_description_set_absolute_size(LDesc, static_cast<double>(AEmPixels) * PANGO_SCALE);
  return LDesc;
}

// (ascent + descent) / em of a face, measured once at a large size where hinting is negligible.
double RapportCellule(const TCleFace& ACle)
{
  // Holds plain numbers and no Pango object, so it stays usable after LibererPolices.
  static std::map<TCleFace, double> LCache;
  auto LIt = LCache.find(ACle);
  if (LIt != LCache.end())
    return LIt->second;
  constexpr int Reference = 1000;
  PangoFontDescription* LDesc = Description(std::get<0>(ACle), std::get<1>(ACle), std::get<2>(ACle), Reference);
  PangoFontMetrics* LMetriques = pango_context_get_metrics(ContexteMesure().Contexte, LDesc, nullptr);
  double LRapport = static_cast<double>(pango_font_metrics_get_ascent(LMetriques) + pango_font_metrics_get_descent(LMetriques)) /
    (static_cast<double>(Reference) * PANGO_SCALE);
  pango_font_metrics_unref(LMetriques);
  pango_font_description_free(LDesc);
  // Also catches a NaN. HauteurCaracteres divides by this ratio, so it must be above zero.
  if (!(LRapport > 0))
    LRapport = 1;
  LCache.emplace(ACle, LRapport);
  return LRapport;
}

TCleFace CleFace(const TFont& AFont) { return {AFont.GetName(), AFont.GetWeight(), AFont.GetStyle().Contient(fsItalic)}; }
}  // namespace

void PreparerPolices()
{
  // The rules are loaded once for the process. If the lambda leaves by an exception, the flag
  // stays unset and the next call tries again.
  std::call_once(GPolicesPretes, [] {
    if (!FcInit())
      LeverErreurInterne("FcInit");
    FcConfig* LConfig = FcConfigGetCurrent();
    if (!FcConfigParseAndLoadFromMemory(LConfig, reinterpret_cast<const FcChar8*>(ReglesPolices), FcTrue))
      LeverErreurInterne("FcConfigParseAndLoadFromMemory");
  });
}

// Asks fontconfig which installed family would be used for ANom, with the substitutions applied.
// Returns an empty string when no match is found.
std::string FacePolice(const std::string& ANom)
{
  PreparerPolices();
  FcPattern* LMotif = FcPatternCreate();
  FcPatternAddString(LMotif, FC_FAMILY, reinterpret_cast<const FcChar8*>(NomFace(ANom)));
  // The matching rules must be applied before the defaults are filled in, and both before
  // FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(nullptr, LMotif, FcMatchPattern);
  FcDefaultSubstitute(LMotif);
  FcResult LResultat;
  FcPattern* LTrouve = FcFontMatch(nullptr, LMotif, &LResultat);
  std::string LFace;
  FcChar8* LFamille = nullptr;
  // LFamille points into LTrouve, so the name is copied before that pattern is destroyed.
  if (LTrouve && FcPatternGetString(LTrouve, FC_FAMILY, 0, &LFamille) == FcResultMatch)
    LFace = reinterpret_cast<const char*>(LFamille);
  if (LTrouve)
    FcPatternDestroy(LTrouve);
  FcPatternDestroy(LMotif);
  return LFace;
}

// The context is lent: the caller must not unref it, nor keep it past LibererPolices.
PangoContext* ContextePango() { return ContexteMesure().Contexte; }

namespace
{
// Measures a face at a given character height and caches the result. Weight, italic, underline and
// strike-out are not filled in here; MetriquesPolice sets them on its own copy.
TTextMetric MetriquesEm(const std::string& ANom, int APoids, bool AItalique, int AEm)
{
  using TCle = std::tuple<std::string, int, bool, int>;
  static std::map<TCle, TTextMetric> LCache;
  TCle LCle{ANom, APoids, AItalique, AEm};
  auto LIt = LCache.find(LCle);
  if (LIt != LCache.end())
    return LIt->second;
  TTextMetric LRes;
  PangoFontDescription* LDesc = Description(ANom, APoids, AItalique, AEm);
  PangoFontMetrics* LMetriques = pango_context_get_metrics(ContexteMesure().Contexte, LDesc, nullptr);
  LRes.tmAscent = PANGO_PIXELS(pango_font_metrics_get_ascent(LMetriques));
  LRes.tmDescent = PANGO_PIXELS(pango_font_metrics_get_descent(LMetriques));
  // Summed from the rounded parts so that they add up exactly. An ascent of 11 and a descent of 3
  // give 14, which at an em of 12 leaves an internal leading of 2.
  LRes.tmHeight = LRes.tmAscent + LRes.tmDescent;
  LRes.tmInternalLeading = std::max(0, LRes.tmHeight - AEm);
  // What Pango's line height adds to the cell, held at 0 when the line height is smaller.
  LRes.tmExternalLeading = std::max(0, PANGO_PIXELS(pango_font_metrics_get_height(LMetriques)) - LRes.tmHeight);
  LRes.tmAveCharWidth = PANGO_PIXELS(pango_font_metrics_get_approximate_char_width(LMetriques));
  pango_font_metrics_unref(LMetriques);
  pango_font_description_free(LDesc);
  LCache.emplace(LCle, LRes);
  return LRes;
}
}  // namespace

// Gives the character height in pixels, always positive, from the three meanings of GetHeight: 0
// is the default of 8 points, a negative value is the character height itself, and a positive one
// is a cell height to convert.
int HauteurCaracteres(const TFont& AFont)
{
  int LHauteur = AFont.GetHeight();
  if (LHauteur == 0)
    LHauteur = -MulDiv(8, AFont.GetPixelsPerInch(), 72);
  if (LHauteur < 0)
    return -LHauteur;
  // A cell height: the largest character height whose cell is not taller, as the platform
  // chooses it.
  TCleFace LCle = CleFace(AFont);
  // The ratio only gives a starting point, since rounding and hinting shift small sizes. For a
  // cell of 16 and a ratio of 1.15, 13.9 gives 14; if the cell measured at 14 is 17, the loop goes
  // down to 13. It stops at 1 in any case.
  int LEm = std::max(1, Round(LHauteur / RapportCellule(LCle)));
  while (LEm > 1 && MetriquesEm(std::get<0>(LCle), std::get<1>(LCle), std::get<2>(LCle), LEm).tmHeight > LHauteur)
    --LEm;
  return LEm;
}

// The caller frees the description. Underline, strike-out and orientation are not part of it.
PangoFontDescription* CreerDescriptionPango(const TFont& AFont)
{
  return Description(AFont.GetName(), AFont.GetWeight(), AFont.GetStyle().Contient(fsItalic), HauteurCaracteres(AFont));
}

TTextMetric MetriquesPolice(const TFont& AFont)
{
  // A copy of the cached entry, so the flags set below belong to this font and do not reach the
  // cache.
  TTextMetric LRes = MetriquesEm(AFont.GetName(), AFont.GetWeight(), AFont.GetStyle().Contient(fsItalic), HauteurCaracteres(AFont));
  LRes.tmWeight = AFont.GetWeight();
  LRes.tmItalic = AFont.GetStyle().Contient(fsItalic);
  LRes.tmUnderlined = AFont.GetStyle().Contient(fsUnderline);
  LRes.tmStruckOut = AFont.GetStyle().Contient(fsStrikeOut);
  return LRes;
}

void LibererPolices()
{
  if (GContexte.Contexte)
    g_object_unref(GContexte.Contexte);
  if (GContexte.Carte)
    g_object_unref(GContexte.Carte);
  // Back to null, so a second call does nothing and a later ContexteMesure creates a new context.
  // The fontconfig rules remain loaded.
  GContexte = {};
}
