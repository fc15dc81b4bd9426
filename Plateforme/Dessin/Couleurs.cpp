/*
 * Keeps the process's table of system colours and resolves or names TColor values against it. A
 * negative TColor is a reference whose low byte indexes the table, and a lookup reads the table as
 * it is at that moment, so a theme change shows at the next ColorToRGB. Entries are stored already
 * resolved, so one lookup is enough.
 */
#include "Plateforme/Dessin/Couleurs.h"

#include <array>
#include <cstdio>

namespace
{
// The values of a fresh Windows 10 desktop, in TColor form.
constexpr std::array<TColor, NOMBRE_COULEURS_SYSTEME> CouleursParDefaut = {
  0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000, 0xB4B4B4,
  0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969,
  0xE3E3E3, 0x000000, 0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0};

// The live table, a copy that the theme may change while CouleursParDefaut stays intact for the
// reset. Number 25 has no constant in the header but keeps a slot, so that the numbers index
// directly.
std::array<TColor, NOMBRE_COULEURS_SYSTEME> GCouleurs = CouleursParDefaut;

struct TNomCouleur
{
  TColor Couleur;
  const char* Nom;
};

// Holds the unresolved values, so clWindow and clWhite stay distinct even when the window colour
// is white.
constexpr TNomCouleur NomsCouleurs[] = {
  {clBlack, "clBlack"},
  {clMaroon, "clMaroon"},
  {clGreen, "clGreen"},
  {clOlive, "clOlive"},
  {clNavy, "clNavy"},
  {clPurple, "clPurple"},
  {clTeal, "clTeal"},
  {clGray, "clGray"},
  {clSilver, "clSilver"},
  {clRed, "clRed"},
  {clLime, "clLime"},
  {clYellow, "clYellow"},
  {clBlue, "clBlue"},
  {clFuchsia, "clFuchsia"},
  {clAqua, "clAqua"},
  {clWhite, "clWhite"},
  {clMoneyGreen, "clMoneyGreen"},
  {clSkyBlue, "clSkyBlue"},
  {clCream, "clCream"},
  {clMedGray, "clMedGray"},
  {clActiveBorder, "clActiveBorder"},
  {clActiveCaption, "clActiveCaption"},
  {clAppWorkSpace, "clAppWorkSpace"},
  {clBackground, "clBackground"},
  {clBtnFace, "clBtnFace"},
  {clBtnHighlight, "clBtnHighlight"},
  {clBtnShadow, "clBtnShadow"},
  {clBtnText, "clBtnText"},
  {clCaptionText, "clCaptionText"},
  {clGrayText, "clGrayText"},
  {clHighlight, "clHighlight"},
  {clHighlightText, "clHighlightText"},
  {clInactiveBorder, "clInactiveBorder"},
  {clInactiveCaption, "clInactiveCaption"},
  {clInactiveCaptionText, "clInactiveCaptionText"},
  {clMenu, "clMenu"},
  {clMenuText, "clMenuText"},
  {clScrollBar, "clScrollBar"},
  {cl3DDkShadow, "cl3DDkShadow"},
  {cl3DLight, "cl3DLight"},
  {clInfoText, "clInfoText"},
  {clInfoBk, "clInfoBk"},
  {clHotLight, "clHotLight"},
  {clGradientActiveCaption, "clGradientActiveCaption"},
  {clGradientInactiveCaption, "clGradientInactiveCaption"},
  {clMenuHighlight, "clMenuHighlight"},
  {clMenuBar, "clMenuBar"},
  {clWindow, "clWindow"},
  {clWindowFrame, "clWindowFrame"},
  {clWindowText, "clWindowText"},
  {clNone, "clNone"},
  {clDefault, "clDefault"},
};
}  // namespace

TColor GetSysColor(int ANumero)
{
  if (ANumero < 0 || ANumero >= NOMBRE_COULEURS_SYSTEME)
    return 0;
  return GCouleurs[static_cast<size_t>(ANumero)];
}

void DefinirCouleurSysteme(int ANumero, TColor ACouleur)
{
  if (ANumero < 0 || ANumero >= NOMBRE_COULEURS_SYSTEME)
    return;
  // A system colour given here is resolved now, so the entry copies its present value and does not
  // follow it later. The mask clears the high byte, which keeps entries from being negative.
  GCouleurs[static_cast<size_t>(ANumero)] = ColorToRGB(ACouleur) & 0xFFFFFF;
}

void ReinitialiserCouleursSysteme() { GCouleurs = CouleursParDefaut; }

TColor ColorToRGB(TColor ACouleur)
{
  // Only the low byte is used: clWindow is 0xFF000005 and reads entry 5. Numbers from 31 to 255
  // give 0 through GetSysColor.
  if (ACouleur < 0)
    return GetSysColor(ACouleur & 0xFF);
  return ACouleur;
}

// Compares the value as given, without resolving it. An unnamed colour such as 0x202020 gives
// "$00202020".
std::string ColorToString(TColor ACouleur)
{
  for (const TNomCouleur& LNom : NomsCouleurs)
    if (LNom.Couleur == ACouleur)
      return LNom.Nom;
  char LTampon[16];
  std::snprintf(LTampon, sizeof LTampon, "$%.8X", static_cast<uint32_t>(ACouleur));
  return LTampon;
}
