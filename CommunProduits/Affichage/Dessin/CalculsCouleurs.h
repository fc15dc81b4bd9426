#pragma once
// Colours derived from colours: lighter and darker shades, muted backgrounds, and a text
// colour that stays readable on any background. Hue, luminance and saturation are on a 0 to
// 240 scale and computed in integers: the results decide which pixels a user sees, so they
// match the system's to the unit. System colours are resolved first; results are plain RGB.
//
//   TColor LSurvol = EclaircirCouleur(LFond, 20);
//   ACanvas.Font().SetColor(CouleurTexteContrastee(LFond));
//
// The module also opens addresses for the user (OuvrirURL).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Plateforme/Dessin/Couleurs.h"

// Hue (0 to 240, 240 being 0 again), luminance and saturation (0 to 240). A grey has
// saturation 0 and hue 160.
struct TypeTSL
{
  uint16_t Teinte = 0;
  uint16_t Luminance = 0;
  uint16_t Saturation = 0;
  friend bool operator==(const TypeTSL&, const TypeTSL&) = default;
};

TypeTSL CouleurVersTSL(TColor ACouleur);
TColor TSLVersCouleur(const TypeTSL& ATSL);

// True when no two of the red, green and blue bytes differ by more than 9; the bytes are given
// back either way.
bool EstCouleurGrise(TColor ACouleur, uint8_t& R, uint8_t& G, uint8_t& B);

// A muted, lighter variant (backgrounds of selected group buttons).
TColor CouleurAttenuee(TColor ACouleur);
// Luminance and saturation scaled by percentages (at most 100); the colour unchanged when
// not active.
TColor AjusterLuminanceSaturation(bool AActif, TColor ACouleur, int APourcentageLuminance, int APourcentageSaturation);
TColor AssombrirCouleur(TColor ACouleur, int AQuantite);
TColor EclaircirCouleur(TColor ACouleur, int AQuantite);

// Contrast as the Web Content Accessibility Guidelines define it (sRGB).
double LuminanceRelative(TColor ACouleur);
// At least 1, whatever the order of the colours.
double RapportContraste(TColor A, TColor B);
// White on backgrounds where white text reaches a contrast of 4.5, else black.
TColor CouleurTexteContrastee(TColor AFond);

// Opens a web or mail address with the desktop's handler; reports nothing. Only http, https
// and mailto addresses reach the desktop: any other address (no scheme, an unknown one, a
// path) is opened as a web address by putting "http://" before it, so that a text from outside
// can never start a program or open a local file.
void OuvrirURL(const std::string& AAdresse);
// What OuvrirURL hands to the desktop; nothing for an address of blanks.
std::optional<std::string> AdresseAOuvrir(std::string_view AAdresse);
