#pragma once
// The record, by kind, of the images, icon-font characters and plain texts that the controls
// of a window draw. The control-tree inspector empties it, asks every control of a window to
// report, and reads it back to build its page of what is in use. Reporting costs one test of
// the developer option EspionStructureVarne while that option is off.
//
//   TDebuggerListeImage::TraceImgRessource("BOUTON_VALIDER");           // from a control's Paint
//   for (const auto& [LGenre, LTextes] : TDebuggerListeImage::Utilisations()) ...

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

// A glyph name of the icon font and its character code.
using TypeNomGlyphe = std::pair<std::string, uint32_t>;
// The glyph-name table of the icon font, which the icon-font module registers at its start-up
// (TInscriptionService<ITableNomsGlyphes>).
struct ITableNomsGlyphes : IInterface
{
  VN_IID(ITableNomsGlyphes, "{9CEB6C49-7DF0-420C-B491-31BFC84E0F30}");
  virtual std::vector<TypeNomGlyphe> NomsGlyphes() = 0;
};

class TDebuggerListeImage
{
public:
  enum TDebugType : uint8_t { dtGlyvoChar = 0, dtPng = 1, dtTextBrut = 2 };

  static void Reset();
  static void TraceImgRessource(const std::string& AImgRes);
  static void TraceTexteBrut(const std::string& ATexte);
  static void TraceGlyvoFontChar(const std::string& AChars);

  // A copy of the record: one sorted set per kind reported since the last Reset.
  static std::map<TDebugType, TypeEnsemble<std::string>> Utilisations();
  // The icon font's glyph names (empty until the icon-font module installed its table).
  static const std::vector<TypeNomGlyphe>& NomsGlyphes();

  // Module shut-down.
  static void Finaliser();
};
