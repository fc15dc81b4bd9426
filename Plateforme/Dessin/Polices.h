#pragma once
// Fonts as the platform's canvas holds them: a face name, a height in pixels (negative: the
// character height; positive: the cell height, internal leading included), the pixels per
// inch that turn points into pixels, a weight, the four styles, a colour and an orientation in
// tenths of a degree. The faces that the console names (Arial, Tahoma, Calibri, Courier New,
// Segoe UI, "Small Fonts") fall on metric-compatible free faces through fontconfig rules that
// PreparerPolices installs once, before the first font is opened.
//
//   TFont LPolice;
//   LPolice.SetName("Arial");
//   LPolice.SetSize(8);            // Height -11 at 96 pixels per inch
//   LPolice.SetStyle({fsBold});

#include <cstdint>
#include <string>

#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_ENUMERATION(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
using TFontStyles = TEnsemble<TFontStyle>;

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// GDI's TEXTMETRIC, the fields that drawing code reads.
struct TTextMetric
{
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmWeight = FW_NORMAL;
  bool tmItalic = false;
  bool tmUnderlined = false;
  bool tmStruckOut = false;
  friend bool operator==(const TTextMetric&, const TTextMetric&) = default;
};

class TFont
{
public:
  const std::string& GetName() const { return FName; }
  void SetName(const std::string& AName);
  int GetHeight() const { return FHeight; }
  void SetHeight(int AHeight);
  // Points at the font's pixels per inch: Height = -MulDiv(Size, PixelsPerInch, 72).
  int GetSize() const;
  void SetSize(int ASize);
  int GetPixelsPerInch() const { return FPixelsPerInch; }
  // Keeps the height in pixels, as the platform does; set the size again to follow the DPI.
  void SetPixelsPerInch(int APixelsPerInch);
  TFontStyles GetStyle() const { return FStyle; }
  void SetStyle(TFontStyles AStyle);
  // 400 normal, 700 bold; setting fsBold sets 700, clearing it 400.
  int GetWeight() const { return FWeight; }
  void SetWeight(int AWeight);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor AColor) { FColor = AColor; }
  // Counter-clockwise, in tenths of a degree (escapement and orientation of the platform).
  int GetOrientation() const { return FOrientation; }
  void SetOrientation(int AOrientation);

  // Copies everything (the platform's Assign).
  void Assign(const TFont& ASource);
  // Changes with every change of what the glyphs look like (not the colour): canvases keep
  // their font objects until it moves.
  uint64_t Version() const { return FVersion; }

private:
  void Changer() { FVersion = ++GVersionPolices; }
  static inline uint64_t GVersionPolices = 0;

  std::string FName{"Tahoma"};
  int FHeight = -11;
  int FPixelsPerInch = 96;
  TFontStyles FStyle;
  int FWeight = FW_NORMAL;
  TColor FColor = clWindowText;
  int FOrientation = 0;
  uint64_t FVersion = ++GVersionPolices;
};

// Installs the face substitutions once (later calls do nothing); the measuring context and
// FacePolice call it before their first font.
void PreparerPolices();
// Releases the shared measuring context (module shut-down). The font library's own caches
// stay: Pango's start-up thread may still hold them, and freeing them then aborts.
void LibererPolices();

// The free face a face name falls on ("Arial" gives "Liberation Sans"), as fontconfig resolves
// it with the substitutions in place.
std::string FacePolice(const std::string& ANom);

typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoContext PangoContext;

// The shared measuring context of the platform's text (hinted metrics, so that advances are
// whole pixels as on the platform). Main thread only.
PangoContext* ContextePango();
// A new description of the font at its character height in pixels; the caller frees it.
PangoFontDescription* CreerDescriptionPango(const TFont& AFont);
// The character height (em) in pixels that the font's height stands for.
int HauteurCaracteres(const TFont& AFont);
// GDI's metrics of the font, from the face's own metrics.
TTextMetric MetriquesPolice(const TFont& AFont);
