#pragma once
// The glyphs of the Glyvo-Font icon font: one constant per glyph (C_icon_bug is U+F188), the
// table of their names, and the registration of the font with the font library.
//
//   TypeInfoChar::CreateBasic(C_icon_lock, clNone, efsNormal, rNormal);
//   NomGlyphe(0xF188);   // "C_icon_bug"

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/TracePngEcran.h"

// One UTF-16 code unit: a glyph's code point in the private-use area.
using TypeCodeChar = char16_t;

inline constexpr const char* NomPoliceGlyvo = "Glyvo-Font";

#define VN_GLYPHE(Nom_, Code_) inline constexpr TypeCodeChar Nom_ = Code_;
#include "GlyvoFontGlyphes.inc"
#undef VN_GLYPHE

// (name, code point) of every glyph, in the table's order (not the code points').
std::vector<TypeNomGlyphe> ListeCodesGlyvoFont();
// The name of the first glyph at that code point, empty when none.
std::string NomGlyphe(uint32_t ACode);

// The font file: $VN_POLICE_GLYVO, else Polices/Glyvo-Font.ttf of the program's data
// (CheminRessource), where the build makes it and the install puts it.
std::string CheminPoliceGlyvo();

// A face registered for this program only: what the platform's private-font handle stands for.
struct TPolicePrivee
{
  std::string Fichier;
  std::string Face;
};
// Registers the font file for this program only, once per file (a second call gives the same
// registration): nil when the file is missing or the font library refuses it.
const TPolicePrivee* ChargerPoliceGlyvo();

// Module start-up: registers the font (ChargerPoliceGlyvo) and installs the name table in the
// trace of the images in use. A missing font raises an Exception.
void InitialiserPoliceGlyvo();
void FinaliserPoliceGlyvo();
