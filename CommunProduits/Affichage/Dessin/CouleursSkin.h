#pragma once
// The vocabulary of colours and fonts that every skinned control draws with: the four shades
// of a colour set, the scale of greys, the accents, and Arial at a few sizes. Drawing code asks
// these functions for its colours instead of naming them, so that switching the dark theme
// changes every drawing at once.
//
//   ACanvas.Brush().SetColor(CouleurFondPanneau());
//   ACanvas.Font().SetColor(CouleurPolice(Enabled));
//   InitialiserPoliceParDefaut(&LLabel.Font());

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

VN_RESOURCESTRING(CouleursSkin_RS_DescriptionJeu_SS, "[JC%s] %s");
VN_RESOURCESTRING(CouleursSkin_RS_Claire, "Claire");
VN_RESOURCESTRING(CouleursSkin_RS_Moyen, "Moyen");
VN_RESOURCESTRING(CouleursSkin_RS_Fonce, "Fonce");
VN_RESOURCESTRING(CouleursSkin_RS_Sombre, "Sombre");
VN_RESOURCESTRING(CouleursSkin_RS_Neutre, "Neutre");
VN_RESOURCESTRING(CouleursSkin_RS_Light, "Light");
VN_RESOURCESTRING(CouleursSkin_RS_Legere, "Legere");
VN_RESOURCESTRING(CouleursSkin_RS_Legere2, "Legere2");
VN_RESOURCESTRING(CouleursSkin_RS_Moyen1, "Moyen1");
VN_RESOURCESTRING(CouleursSkin_RS_Moyen2, "Moyen2");

// A system colour (negative value) replaced by its current value; any other value unchanged.
TColor ResoudreCouleurSysteme(TColor ACouleur);

// ---- Colour sets ---------------------------------------------------------------------------

VN_ENUMERATION(TypeEnumFlagCouleurs, fcClaire, fcMoyen, fcFoncee);

struct TJeuxCouleurs
{
  TColor CouleurClaire = clNone;
  TColor CouleurMoyen = clNone;
  TColor CouleurFoncee = clNone;
  TColor CouleurSombre = clNone;
  std::string Nom;

  TColor GetCouleur(TypeEnumFlagCouleurs AFlag) const;
  friend bool operator==(const TJeuxCouleurs&, const TJeuxCouleurs&) = default;
};

// Names by which skins and settings find the two named sets: identifiers, never translated.
inline constexpr const char* NomJeuCouleursGris = "GRIS";
inline constexpr const char* NomJeuCouleursNeutre = "NEUTRE";  // the skin's default set

// The seventeen built-in sets, in their fixed order: 1 grey, 2 neutral, 3 to 16 the sets a skin
// may choose from, 17 the dark one.
std::vector<TJeuxCouleurs> ListeJeuxCouleurs();

// The scale of greys, lightest first (G0 to G8).
inline constexpr TColor PaletteGris[9] = {0xF8F8F8, 0xF6F6F6, 0xEDEDED, 0xE2E2E2, 0xDCDBD9, 0xC5C5C5, 0x949494, 0x776E6B, 0x4B4B4B};

// ---- Dark theme ----------------------------------------------------------------------------

// The dark theme is the library option ModeSombre of the group GestionThemesVCL ("Thème
// sombre"). The options module registers the reader of that option at start-up
// (TInscriptionService<ILecteurModeSombre>); the option is read at every call, so that switching
// it changes every colour function at once. Until a reader is registered the option has its
// default value: off.
struct ILecteurModeSombre : IInterface
{
  VN_IID(ILecteurModeSombre, "{2C543A18-F455-45AA-B578-FB0935467EF5}");
  virtual bool ModeSombre() = 0;
};
bool ModeSombreActif();

// ---- Colour functions of the skin ----------------------------------------------------------

TColor CouleurFondPanneau();
// AInactif: the entry is disabled or read-only.
TColor CouleurFondSaisie(bool AInactif = false);
TColor CouleurPolice(bool AActif = true);
TColor CouleurPicto(bool AActif = true);
TColor CouleurAccent();
TColor CouleurCadreSaisie();
TColor CouleurSeparateur();
TColor CouleurTexteNoir();
TColor CouleurFondBlanc();
TColor CouleurFondMessage();
TColor CouleurFondGris();
TColor CouleurFocus();
TColor CouleurTexteSelection();
TColor CouleurFondMenu();

// Colours of icon-font glyphs; the pale variant when asked or in the dark theme.
TColor CouleurOrange(bool APale = false);
TColor CouleurRouge(bool APale = false);
TColor CouleurVerte(bool APale = false);
TColor CouleurBleue(bool APale = false);
TColor CouleurBleuClair(bool APale = false);
TColor CouleurGrise(bool APale = false);

// ---- Colour of a list element by its display state -----------------------------------------

// The nine colours a list gives for its display states, C0 to C8.
struct TypeCouleursSelonEtat
{
  TColor C0 = clNone, C1 = clNone, C2 = clNone, C3 = clNone, C4 = clNone, C5 = clNone, C6 = clNone, C7 = clNone, C8 = clNone;
};

// The skin's ten background colours of list cells by draw state, for the light or the dark
// theme; a list copies the table of the theme in use when it applies its colour set.
const std::array<TColor, 10>& CouleursEtatsListe(bool ASombre);

// The state bits of CouleurSelonEtat, as the list sets them in one byte (bit n = 1 << n).
inline constexpr uint8_t BitEtatCouleur(int ABit) { return static_cast<uint8_t>(1u << ABit); }

// Bit 5 wins; then bit 4 chooses between C0-C3 and C4-C7, and within each group bit 2, then
// bit 3, then bit 1 choose the first three colours, none the last.
TColor CouleurSelonEtat(uint8_t AEtats, const TypeCouleursSelonEtat& ACouleurs);

// The colour's name or hexadecimal form, a blank, and the built-in shade it is, if any
// ("[JCNEUTRE] Moyen"), for the developer inspector.
std::string DescriptionCouleur(TColor ACouleur);

// ---- Fonts ---------------------------------------------------------------------------------

VN_ENUMERATION(TypeFontName, fontDefault, fontSmall, fontChasseFixe);

inline constexpr const char* NomPoliceSkin = "Arial";

// The process-wide size level (0 to 3) of the fonts that follow the user's choice.
void SetNiveauTaillePolice(uint8_t ANiveau);
uint8_t GetNiveauTaillePolice();

// A nil font is ignored by every initialiser.
void InitialiserPolice(TFont* AFont, TFontStyles AStyle, int ATaille, TColor ACouleur);
void InitialiserPoliceParDefaut(TFont* AFont);
// clWindowText stands for the skin's text colour.
void InitialiserPoliceGras(TFont* AFont, TColor ACouleur);
void InitialiserPoliceMoyenne(TFont* AFont);
void InitialiserPoliceSelonNiveau(TFont* AFont);

// The size in points of a kind of font at a level; a level above 3 counts as 3.
int TaillePolice(uint8_t ANiveau, TypeFontName AGenre);
// The level whose size is ATaille; 0 when none is.
uint8_t NiveauSelonTaillePolice(int ATaille, TypeFontName AGenre);
