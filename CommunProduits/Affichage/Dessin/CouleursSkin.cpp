/*
 * Answers each request for a skin colour or font from constant tables and two pieces of
 * process-wide state, the dark theme option and the font size level. Most colour functions pass a
 * light and a dark value to SelonTheme, which asks the registered reader at that moment, so
 * nothing is cached here. A control that stored a colour must therefore ask again after a switch.
 * Fonts are all filled by InitialiserPolice, with sizes from TaillePolice; only some initialisers
 * follow the theme or the level.
 */
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"

#include <algorithm>
#include <atomic>

#include "Plateforme/Systeme/Format.h"

namespace
{
enum : int { G0, G1, G2, G3, G4, G5, G6, G7, G8 };
constexpr TColor Gris(int APosition) { return PaletteGris[APosition]; }

// Atomic, so that threads may set and read the level without a lock.
std::atomic<uint8_t> GNiveauTaillePolice{0};

// Light shade, medium, dark, darkest, name.
const TJeuxCouleurs GJeux[] = {
  {0xC7C7C7, 0xB3B3B3, 0x737373, 0x555555, NomJeuCouleursGris},
  {0xE2E2E2, 0xDCDBD9, 0x776E6B, 0x4B4B4B, NomJeuCouleursNeutre},
  {0xDBD5ED, 0xCDC2F8, 0x5F33B9, 0x421C91, ""},
  {0xD9D7F1, 0xB9B5FF, 0x443BC2, 0x282097, ""},
  {0xCCD7EE, 0x9DB9FA, 0x2257D0, 0x1140AC, ""},
  {0xBDDBF1, 0x80CAFF, 0x0084E1, 0x0361B9, ""},
  {0xE3D7EA, 0xD8C1E4, 0x7F449D, 0x4E176B, ""},
  {0xEEDFE9, 0xF7C5DC, 0xA35588, 0x88326A, ""},
  {0xEDD9DC, 0xF6BAC8, 0xB15C70, 0x8C3549, ""},
  {0xF2E5DA, 0xF9D6B5, 0xB57332, 0x884B11, ""},
  {0xF2E5DA, 0xF0E0AA, 0xA68102, 0x795F04, ""},
  {0xE9E9D4, 0xDCDE9E, 0x868715, 0x656609, ""},
  {0xDAE9D1, 0xC6E5A1, 0x6A9B0A, 0x547C05, ""},
  {0xC8E4DB, 0x93E8CD, 0x009A69, 0x047A54, ""},
  {0xDDDAE4, 0xC2BECC, 0x797387, 0x60596F, ""},
  {0xCDDCE2, 0x95CBDE, 0x337A93, 0x21637A, ""},
  {0x279FD3, 0x338EB5, 0x0D5C7A, 0x0D5C7A, ""},
};

TColor SelonTheme(TColor AClair, TColor ASombre) { return ModeSombreActif() ? ASombre : AClair; }

// In the dark theme the pale colour is used whatever APale says; the flag only matters in the
// light one.
TColor Pictogramme(bool APale, TColor ANormale, TColor APaleCouleur) { return APale || ModeSombreActif() ? APaleCouleur : ANormale; }

// Base sizes in points of fontDefault, fontSmall and fontChasseFixe.
constexpr int GTaillesBase[] = {8, 7, 8};
// Highest level added to a base size. NiveauSelonTaillePolice searches up to it as well, so both
// directions stay in step.
constexpr uint8_t GNiveauMax = 3;
}  // namespace

TColor ResoudreCouleurSysteme(TColor ACouleur) { return ColorToRGB(ACouleur); }

TColor TJeuxCouleurs::GetCouleur(TypeEnumFlagCouleurs AFlag) const
{
  switch (AFlag) {
    case fcClaire: return CouleurClaire;
    case fcMoyen: return CouleurMoyen;
    case fcFoncee: return CouleurFoncee;
  }
  // Reached only by a value outside the enumeration. The darkest shade has no flag and is read
  // from its field.
  return CouleurMoyen;
}

// Returns a fresh copy at each call; changing it leaves the built-in table as it was.
std::vector<TJeuxCouleurs> ListeJeuxCouleurs() { return {std::begin(GJeux), std::end(GJeux)}; }

bool ModeSombreActif()
{
  // Looked up at each call, so a reader registered late is taken into account from the next colour
  // asked. Without one the theme is light.
  IPtr<ILecteurModeSombre> LLecteur = TServiceInscrit<ILecteurModeSombre>::Courant();
  return LLecteur && LLecteur->ModeSombre();
}

TColor CouleurFondPanneau() { return SelonTheme(Gris(G0), clBlack); }
TColor CouleurFondSaisie(bool AInactif) { return AInactif ? SelonTheme(Gris(G2), Gris(G7)) : SelonTheme(clWhite, clBlack); }
// The light active colour is a system colour, not plain RGB: code that needs its bytes must pass
// it through ResoudreCouleurSysteme first.
TColor CouleurPolice(bool AActif) { return AActif ? SelonTheme(clWindowText, clWhite) : SelonTheme(Gris(G7), 0x808080); }
TColor CouleurPicto(bool AActif) { return AActif ? SelonTheme(Gris(G8), clWhite) : SelonTheme(Gris(G5), Gris(G7)); }
// Values are written blue, green, red, from the high byte down: 0xD25214 is red 0x14, green 0x52,
// blue 0xD2, a strong blue.
TColor CouleurAccent() { return SelonTheme(0xD25214, 0xEF8958); }
TColor CouleurCadreSaisie() { return SelonTheme(Gris(G7), Gris(G1)); }
TColor CouleurSeparateur() { return SelonTheme(Gris(G5), clWhite); }
TColor CouleurTexteNoir() { return SelonTheme(clBlack, clWhite); }
TColor CouleurFondBlanc() { return SelonTheme(clWhite, clBlack); }
TColor CouleurFondMessage() { return SelonTheme(clWhite, Gris(G7)); }
TColor CouleurFondGris() { return SelonTheme(Gris(G3), Gris(G8)); }
// This colour and the next two are the same in both themes.
TColor CouleurFocus() { return 0xE47501; }
TColor CouleurTexteSelection() { return clHighlightText; }
TColor CouleurFondMenu() { return 0xF9F9F9; }

TColor CouleurOrange(bool APale) { return Pictogramme(APale, 0x00A5FF, 0x507FFF); }
TColor CouleurRouge(bool APale) { return Pictogramme(APale, 0x1E00DC, 0x918BF5); }
TColor CouleurVerte(bool APale) { return Pictogramme(APale, 0x008000, 0xC0DCC0); }
TColor CouleurBleue(bool APale) { return Pictogramme(APale, 0xFF0000, 0xFACE87); }
TColor CouleurBleuClair(bool APale) { return Pictogramme(APale, 0xD5780E, 0xE6D8AD); }
TColor CouleurGrise(bool APale) { return Pictogramme(APale, Gris(G7), Gris(G4)); }

const std::array<TColor, 10>& CouleursEtatsListe(bool ASombre)
{
  static constexpr std::array<TColor, 10> LClaires{0xE2E2E2, 0xEDEDED, 0xE2E2E2, 0xEDEDED, 0xF8F8F8,
                                                   0xFFFFFF, 0xE2E2E2, 0xFFFFFF, 0x949494, 0x4B4B4B};
  static constexpr std::array<TColor, 10> LSombres{0x4B4B4B, 0x776E6B, 0x4B4B4B, 0x776E6B, 0x9C9C9C,
                                                   0x000000, 0x4B4B4B, 0x000000, 0xC5C5C5, 0xE2E2E2};
  return ASombre ? LSombres : LClaires;
}

TColor CouleurSelonEtat(uint8_t AEtats, const TypeCouleursSelonEtat& ACouleurs)
{
  // With bits 4, 3 and 1 set (0x1A) the result is C1, as bit 3 is tested before bit 1. 0x10 alone
  // gives C3, 0x06 gives C4, 0 gives C7, and 0x24 gives C8 because bit 5 overrides the rest.
  auto Bit = [AEtats](int ABit) { return (AEtats & BitEtatCouleur(ABit)) != 0; };
  if (Bit(5))
    return ACouleurs.C8;
  if (Bit(4)) {
    if (Bit(2))
      return ACouleurs.C0;
    if (Bit(3))
      return ACouleurs.C1;
    if (Bit(1))
      return ACouleurs.C2;
    return ACouleurs.C3;
  }
  if (Bit(2))
    return ACouleurs.C4;
  if (Bit(3))
    return ACouleurs.C5;
  if (Bit(1))
    return ACouleurs.C6;
  return ACouleurs.C7;
}

std::string DescriptionCouleur(TColor ACouleur)
{
  std::string LRes = ColorToString(ACouleur) + " ";
  // The first match in table order wins, and sets go before greys: 0xE2E2E2 is reported as the
  // light shade of NEUTRE although it is also in the grey scale. The value is compared unresolved,
  // so a system colour does not match the shade it currently shows.
  for (const TJeuxCouleurs& LJeu : GJeux) {
    const std::pair<TColor, const TChaineRessource*> LTeintes[] = {{LJeu.CouleurClaire, &CouleursSkin_RS_Claire},
                                                                   {LJeu.CouleurMoyen, &CouleursSkin_RS_Moyen},
                                                                   {LJeu.CouleurFoncee, &CouleursSkin_RS_Fonce},
                                                                   {LJeu.CouleurSombre, &CouleursSkin_RS_Sombre}};
    for (const auto& [LCouleur, LNom] : LTeintes)
      if (LCouleur == ACouleur)
        return LRes + Format(CouleursSkin_RS_DescriptionJeu_SS, {LJeu.Nom, LNom->Texte()});
  }
  // Only these five positions have a name. Another grey that belongs to no set, such as 0x949494,
  // gets just its own text and the trailing blank.
  const std::pair<int, const TChaineRessource*> LGris[] = {{G0, &CouleursSkin_RS_Light},
                                                           {G1, &CouleursSkin_RS_Legere},
                                                           {G2, &CouleursSkin_RS_Legere2},
                                                           {G4, &CouleursSkin_RS_Moyen1},
                                                           {G5, &CouleursSkin_RS_Moyen2}};
  for (const auto& [LPosition, LNom] : LGris)
    if (Gris(LPosition) == ACouleur)
      return LRes + Format(CouleursSkin_RS_DescriptionJeu_SS, {CouleursSkin_RS_Neutre.Texte(), LNom->Texte()});
  return LRes;
}

// Stored as given: a level above 3 is read back unchanged by GetNiveauTaillePolice and is capped
// only when TaillePolice computes a size.
void SetNiveauTaillePolice(uint8_t ANiveau) { GNiveauTaillePolice = ANiveau; }

uint8_t GetNiveauTaillePolice() { return GNiveauTaillePolice; }

void InitialiserPolice(TFont* AFont, TFontStyles AStyle, int ATaille, TColor ACouleur)
{
  if (!AFont)
    return;
  AFont->SetName(NomPoliceSkin);
  AFont->SetSize(ATaille);
  AFont->SetStyle(AStyle);
  AFont->SetColor(ACouleur);
}

// Fixed at level 0, so the user's level does not alter it. AdapterALaPolice measures this font,
// and its scaling is thus independent of that level too.
void InitialiserPoliceParDefaut(TFont* AFont) { InitialiserPolice(AFont, {}, TaillePolice(0, fontDefault), CouleurPolice(true)); }

void InitialiserPoliceGras(TFont* AFont, TColor ACouleur)
{
  // The swap lets a caller's default clWindowText turn white in the dark theme; any other colour
  // is applied untouched.
  InitialiserPolice(AFont, {fsBold}, TaillePolice(0, fontDefault), ACouleur == clWindowText ? CouleurPolice(true) : ACouleur);
}

// Follows neither the theme nor the level: 9 points in the system's text colour.
void InitialiserPoliceMoyenne(TFont* AFont) { InitialiserPolice(AFont, {}, 9, clWindowText); }

void InitialiserPoliceSelonNiveau(TFont* AFont)
{
  InitialiserPolice(AFont, {}, TaillePolice(GetNiveauTaillePolice(), fontDefault), CouleurPolice(true));
}

// AGenre indexes the base sizes, which must stay in the order of TypeFontName. Level 5 with
// fontDefault gives 8 + 3 = 11.
int TaillePolice(uint8_t ANiveau, TypeFontName AGenre) { return GTaillesBase[AGenre] + std::min(ANiveau, GNiveauMax); }

uint8_t NiveauSelonTaillePolice(int ATaille, TypeFontName AGenre)
{
  // Inverts TaillePolice by trying each level: 9 is level 1 for fontDefault but level 2 for
  // fontSmall. A result of 0 can mean either the base size or a size outside the range, such as
  // 20.
  for (uint8_t LNiveau = 0; LNiveau <= GNiveauMax; ++LNiveau)
    if (TaillePolice(LNiveau, AGenre) == ATaille)
      return LNiveau;
  return 0;
}
