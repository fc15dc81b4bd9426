#pragma once
// Colours as the system holds them: TColor is 32 bits, red in the low byte (0x00BBGGRR); a
// negative value (high byte 0xFF) names a system colour by its number in the low byte;
// clNone says that no colour is given. System colours resolve through a table that starts
// with the platform's usual values and that the theme fills at start-up.
//
//   DefinirCouleurSysteme(COLOR_WINDOWTEXT, 0x202020);
//   ColorToRGB(clWindowText) == 0x202020

#include <cstdint>
#include <string>

using TColor = int32_t;

constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                 clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF, clMoneyGreen = 0xC0DCC0,
                 clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF, clMedGray = 0xA4A0A0;

// Windows system colour numbers.
enum : int {
  COLOR_SCROLLBAR = 0,
  COLOR_BACKGROUND = 1,
  COLOR_ACTIVECAPTION = 2,
  COLOR_INACTIVECAPTION = 3,
  COLOR_MENU = 4,
  COLOR_WINDOW = 5,
  COLOR_WINDOWFRAME = 6,
  COLOR_MENUTEXT = 7,
  COLOR_WINDOWTEXT = 8,
  COLOR_CAPTIONTEXT = 9,
  COLOR_ACTIVEBORDER = 10,
  COLOR_INACTIVEBORDER = 11,
  COLOR_APPWORKSPACE = 12,
  COLOR_HIGHLIGHT = 13,
  COLOR_HIGHLIGHTTEXT = 14,
  COLOR_BTNFACE = 15,
  COLOR_BTNSHADOW = 16,
  COLOR_GRAYTEXT = 17,
  COLOR_BTNTEXT = 18,
  COLOR_INACTIVECAPTIONTEXT = 19,
  COLOR_BTNHIGHLIGHT = 20,
  COLOR_3DDKSHADOW = 21,
  COLOR_3DLIGHT = 22,
  COLOR_INFOTEXT = 23,
  COLOR_INFOBK = 24,
  COLOR_HOTLIGHT = 26,
  COLOR_GRADIENTACTIVECAPTION = 27,
  COLOR_GRADIENTINACTIVECAPTION = 28,
  COLOR_MENUHILIGHT = 29,
  COLOR_MENUBAR = 30,
  NOMBRE_COULEURS_SYSTEME = 31
};

constexpr TColor CouleurSysteme(int ANumero) { return static_cast<TColor>(0xFF000000u | static_cast<uint32_t>(ANumero)); }

constexpr TColor clScrollBar = CouleurSysteme(COLOR_SCROLLBAR), clBackground = CouleurSysteme(COLOR_BACKGROUND),
                 clActiveCaption = CouleurSysteme(COLOR_ACTIVECAPTION), clInactiveCaption = CouleurSysteme(COLOR_INACTIVECAPTION),
                 clMenu = CouleurSysteme(COLOR_MENU), clWindow = CouleurSysteme(COLOR_WINDOW),
                 clWindowFrame = CouleurSysteme(COLOR_WINDOWFRAME), clMenuText = CouleurSysteme(COLOR_MENUTEXT),
                 clWindowText = CouleurSysteme(COLOR_WINDOWTEXT), clCaptionText = CouleurSysteme(COLOR_CAPTIONTEXT),
                 clActiveBorder = CouleurSysteme(COLOR_ACTIVEBORDER), clInactiveBorder = CouleurSysteme(COLOR_INACTIVEBORDER),
                 clAppWorkSpace = CouleurSysteme(COLOR_APPWORKSPACE), clHighlight = CouleurSysteme(COLOR_HIGHLIGHT),
                 clHighlightText = CouleurSysteme(COLOR_HIGHLIGHTTEXT), clBtnFace = CouleurSysteme(COLOR_BTNFACE),
                 clBtnShadow = CouleurSysteme(COLOR_BTNSHADOW), clGrayText = CouleurSysteme(COLOR_GRAYTEXT),
                 clBtnText = CouleurSysteme(COLOR_BTNTEXT), clInactiveCaptionText = CouleurSysteme(COLOR_INACTIVECAPTIONTEXT),
                 clBtnHighlight = CouleurSysteme(COLOR_BTNHIGHLIGHT), cl3DDkShadow = CouleurSysteme(COLOR_3DDKSHADOW),
                 cl3DLight = CouleurSysteme(COLOR_3DLIGHT), clInfoText = CouleurSysteme(COLOR_INFOTEXT),
                 clInfoBk = CouleurSysteme(COLOR_INFOBK), clHotLight = CouleurSysteme(COLOR_HOTLIGHT),
                 clGradientActiveCaption = CouleurSysteme(COLOR_GRADIENTACTIVECAPTION),
                 clGradientInactiveCaption = CouleurSysteme(COLOR_GRADIENTINACTIVECAPTION),
                 clMenuHighlight = CouleurSysteme(COLOR_MENUHILIGHT), clMenuBar = CouleurSysteme(COLOR_MENUBAR);

constexpr TColor RGB(uint8_t R, uint8_t G, uint8_t B) { return R | (G << 8) | (B << 16); }
constexpr uint8_t GetRValue(TColor C) { return static_cast<uint8_t>(C & 0xFF); }
constexpr uint8_t GetGValue(TColor C) { return static_cast<uint8_t>((C >> 8) & 0xFF); }
constexpr uint8_t GetBValue(TColor C) { return static_cast<uint8_t>((C >> 16) & 0xFF); }

// The colour of a system colour number (0 for a number Windows does not know).
TColor GetSysColor(int ANumero);
// The theme sets a system colour; an unknown number is ignored.
void DefinirCouleurSysteme(int ANumero, TColor ACouleur);
// Puts back the platform's values (tests, theme switch).
void ReinitialiserCouleursSysteme();

// A system colour resolved to its value; any other value unchanged (clNone included).
TColor ColorToRGB(TColor ACouleur);

// "clRed", "clWindowText"… for the named colours, else "$00BBGGRR" in hexadecimal.
std::string ColorToString(TColor ACouleur);
