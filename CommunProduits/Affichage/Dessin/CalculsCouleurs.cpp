/*
 * Converts colours between RGB and an integer hue, luminance and saturation scale, and derives
 * shades, contrast and readable text colours from them. The shade functions convert, alter one or
 * two of the three values and convert back, so integer rounding may shift a byte slightly.
 * Contrast takes another path, through linear sRGB components in floating point. Apart from this,
 * an address is normalised to a web or mail form before being handed to the desktop.
 */
#include "CommunProduits/Affichage/Dessin/CalculsCouleurs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr int HLSMAX = 240;
constexpr int RGBMAX = 255;
constexpr int TeinteIndefinie = HLSMAX * 2 / 3;  // the hue of greys

// Corrects by a single turn, enough for the hues of 0 to 240 shifted by 80 that TSLVersCouleur
// passes: -80 becomes 160. 240 is left as it is.
int NormaliserTeinte(int ATeinte)
{
  if (ATeinte < 0)
    ATeinte += HLSMAX;
  if (ATeinte > HLSMAX)
    ATeinte -= HLSMAX;
  return ATeinte;
}

// Over the hue circle the component rises from ABas to AHaut up to 40, stays high up to 120, falls
// back until 160, then stays low. Adding 20 before dividing by 40 rounds to the nearest: with
// bounds 0 and 240, hue 20 gives 4820 / 40 = 120.
int TeinteVersComposante(int ABas, int AHaut, int ATeinte)
{
  ATeinte = NormaliserTeinte(ATeinte);
  if (ATeinte < HLSMAX / 6)
    return ABas + ((AHaut - ABas) * ATeinte + HLSMAX / 12) / (HLSMAX / 6);
  if (ATeinte < HLSMAX / 2)
    return AHaut;
  if (ATeinte < HLSMAX * 2 / 3)
    return ABas + ((AHaut - ABas) * (HLSMAX * 2 / 3 - ATeinte) + HLSMAX / 12) / (HLSMAX / 6);
  return ABas;
}

uint8_t Composante(int ABas, int AHaut, int ATeinte)
{
  return static_cast<uint8_t>((TeinteVersComposante(ABas, AHaut, ATeinte) * RGBMAX + HLSMAX / 2) / HLSMAX);
}

TColor AvecLuminance(TColor ACouleur, int ALuminance)
{
  TypeTSL LTSL = CouleurVersTSL(ACouleur);
  LTSL.Luminance = static_cast<uint16_t>(std::clamp(ALuminance, 0, HLSMAX));
  return TSLVersCouleur(LTSL);
}

double ComposanteLineaire(uint8_t c)
{
  // The linear branch covers bytes 0 to 10; from 11 on the power curve applies.
  double x = c / 255.0;
  return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
}

}  // namespace

TypeTSL CouleurVersTSL(TColor ACouleur)
{
  TColor LCouleur = ResoudreCouleurSysteme(ACouleur);
  int R = GetRValue(LCouleur), G = GetGValue(LCouleur), B = GetBValue(LCouleur);
  int LMax = std::max({R, G, B});
  int LMin = std::min({R, G, B});
  TypeTSL LRes;
  // Rounded to the nearest. Pure red gives 61455 / 510 = 120, then saturation 240 and hue 0.
  int L = ((LMax + LMin) * HLSMAX + RGBMAX) / (2 * RGBMAX);
  LRes.Luminance = static_cast<uint16_t>(L);
  // Leaving here for greys keeps the divisions by d below from dividing by zero; saturation stays
  // 0.
  if (LMax == LMin) {
    LRes.Teinte = TeinteIndefinie;
    return LRes;
  }
  int d = LMax - LMin;
  int s = LMax + LMin;
  // Neither divisor can be zero: s is at least d, and two distinct extremes sum to less than 510.
  int S = L <= HLSMAX / 2 ? (d * HLSMAX + s / 2) / s : (d * HLSMAX + (2 * RGBMAX - s) / 2) / (2 * RGBMAX - s);
  int Rd = ((LMax - R) * (HLSMAX / 6) + d / 2) / d;
  int Gd = ((LMax - G) * (HLSMAX / 6) + d / 2) / d;
  int Bd = ((LMax - B) * (HLSMAX / 6) + d / 2) / d;
  int H;
  // On a tie red goes before green, and green before blue. The red case can be negative: RGB(255,
  // 0, 128) gives 20 - 40 = -20, normalised to 220.
  if (R == LMax)
    H = Bd - Gd;
  else if (G == LMax)
    H = HLSMAX / 3 + Rd - Bd;
  else
    H = HLSMAX * 2 / 3 + Gd - Rd;
  LRes.Teinte = static_cast<uint16_t>(NormaliserTeinte(H));
  LRes.Saturation = static_cast<uint16_t>(S);
  return LRes;
}

TColor TSLVersCouleur(const TypeTSL& ATSL)
{
  int H = ATSL.Teinte, L = ATSL.Luminance, S = ATSL.Saturation;
  if (S == 0) {
    // Truncates, unlike Composante: luminance 120 gives 127 here and 128 there.
    uint8_t v = static_cast<uint8_t>(L * RGBMAX / HLSMAX);
    return RGB(v, v, v);
  }
  int LHaut = L <= HLSMAX / 2 ? (L * (HLSMAX + S) + HLSMAX / 2) / HLSMAX : L + S - (L * S + HLSMAX / 2) / HLSMAX;
  // The two bounds average to L. For pure red they are 240 and 0, and the shifted hues 80, 0 and
  // 160 give back 255, 0 and 0.
  int LBas = 2 * L - LHaut;
  return RGB(Composante(LBas, LHaut, H + HLSMAX / 3), Composante(LBas, LHaut, H), Composante(LBas, LHaut, H - HLSMAX / 3));
}

bool EstCouleurGrise(TColor ACouleur, uint8_t& R, uint8_t& G, uint8_t& B)
{
  TColor LCouleur = ResoudreCouleurSysteme(ACouleur);
  R = GetRValue(LCouleur);
  G = GetGValue(LCouleur);
  B = GetBValue(LCouleur);
  constexpr int LEcartMax = 9;
  return std::abs(R - G) <= LEcartMax && std::abs(R - B) <= LEcartMax && std::abs(G - B) <= LEcartMax;
}

TColor CouleurAttenuee(TColor ACouleur)
{
  uint8_t R, G, B;
  if (EstCouleurGrise(ACouleur, R, G, B)) {
    // Never darker than 180: 100 becomes 180, 150 becomes 200 and 230 becomes 255.
    auto Eclaircie = [](uint8_t c) { return static_cast<uint8_t>(std::clamp(c + 50, 180, 255)); };
    return RGB(Eclaircie(R), Eclaircie(G), Eclaircie(B));
  }
  TypeTSL LTSL = CouleurVersTSL(ACouleur);
  // The subtraction is done in int, so a low saturation goes negative and is then raised to 60
  // instead of wrapping.
  LTSL.Saturation = static_cast<uint16_t>(std::max(LTSL.Saturation - 100, 60));
  if (LTSL.Luminance < 140)
    LTSL.Luminance = 160;
  else if (LTSL.Luminance < 160)
    LTSL.Luminance = 200;
  else
    LTSL.Luminance = 220;
  return TSLVersCouleur(LTSL);
}

TColor AjusterLuminanceSaturation(bool AActif, TColor ACouleur, int APourcentageLuminance, int APourcentageSaturation)
{
  if (!AActif)
    return ACouleur;
  TypeTSL LTSL = CouleurVersTSL(ACouleur);
  // Truncated and not clamped, hence the limit of 100 percent: 150 at 85 gives 127, but 200 at 150
  // would leave the scale with 300.
  LTSL.Luminance = static_cast<uint16_t>(LTSL.Luminance * APourcentageLuminance / 100);
  LTSL.Saturation = static_cast<uint16_t>(LTSL.Saturation * APourcentageSaturation / 100);
  return TSLVersCouleur(LTSL);
}

TColor AssombrirCouleur(TColor ACouleur, int AQuantite) { return AvecLuminance(ACouleur, CouleurVersTSL(ACouleur).Luminance - AQuantite); }

TColor EclaircirCouleur(TColor ACouleur, int AQuantite) { return AvecLuminance(ACouleur, CouleurVersTSL(ACouleur).Luminance + AQuantite); }

double LuminanceRelative(TColor ACouleur)
{
  TColor LCouleur = ResoudreCouleurSysteme(ACouleur);
  return 0.2126 * ComposanteLineaire(GetRValue(LCouleur)) + 0.7152 * ComposanteLineaire(GetGValue(LCouleur)) +
    0.0722 * ComposanteLineaire(GetBValue(LCouleur));
}

double RapportContraste(TColor A, TColor B)
{
  // The 0.05 terms keep black from dividing by zero and set the maximum at 1.05 / 0.05 = 21, for
  // white against black.
  double LRapport = (LuminanceRelative(A) + 0.05) / (LuminanceRelative(B) + 0.05);
  return LRapport < 1 ? 1 / LRapport : LRapport;
}

TColor CouleurTexteContrastee(TColor AFond)
{
  constexpr double LContrasteMin = 4.5;
  // On grey 0x767676 white reaches about 4.54 and is kept; on 0x808080 it reaches only about 3.95,
  // so the text is black.
  return RapportContraste(AFond, clWhite) >= LContrasteMin ? clWhite : clBlack;
}

std::optional<std::string> AdresseAOuvrir(std::string_view AAdresse)
{
  std::string_view LAdresse = Trim(AAdresse);
  if (LAdresse.empty())
    return std::nullopt;
  const std::string LDebut = MinusculesInvariantes(LAdresse.substr(0, 8));
  for (std::string_view LSchema : {"http://", "https://", "mailto:"})
    if (LDebut.starts_with(LSchema))
      return std::string(LAdresse);
  // What the system's shell refuses is retried as a web address; here that is decided before
  // anything is started, since the desktop's opener reports its refusal only later.
  return "http://" + std::string(LAdresse);
}

void OuvrirURL(const std::string& AAdresse)
{
  std::optional<std::string> LAdresse = AdresseAOuvrir(AAdresse);
  if (LAdresse)
    (void)LancerViaShell(*LAdresse, {}, "", "open", false, SW_SHOWNORMAL, false);
}
