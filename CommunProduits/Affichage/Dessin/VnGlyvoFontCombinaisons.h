#pragma once
// What one pictogram of the icon font is: a glyph (or a string of glyphs), its colour and
// state, an optional sign put over it, and full-frame overlays. The renderer draws these
// records; lists, buttons, tabs and the image control carry them.
//
//   TypeInfoChar LCadenas = TypeInfoChar::CreateFull(C_icon_server, fsLock, taAlignBottom, fcNone, efsNormal);
//   TColor LRouge = CouleurGlyvo(fcRed, efsDown);   // the pale red

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Rtti/Rtti.h"

class TCanvas;

VN_ENUMERATION(TVerticalAlignment, taAlignTop, taAlignBottom, taVerticalCenter);

VN_ENUMERATION(TypeGlyvoFontColor, fcNone, fcRed, fcGreen, fcBlue, fcLightBlue, fcOrange, fcGrayed, fcWhite, fcBlack, fcBaseColor);
VN_ENUMERATION(TypeGlyvoFontState, efsNormal, efsDisabled, efsDown);
VN_ENUMERATION(TypeGlyvoFontRatio, rGrand, rNormal, rMoyen, rPetit);
// Where a sign stands against the glyph's frame: inside, from a third or a quarter of the
// frame's width before its right edge, or beside it.
VN_ENUMERATION(TypeGlyvoFontHorsCadre, hcNone, hcMoins1_3, hcMoins1_4, hcACote);
// The backing behind a sign; fmDetoure: none, the sign gets a halo instead.
VN_ENUMERATION(TypeGlyvoFillMode, fmRect, fmWideRect, fmEllipse, fmCircle, fmDetoure);

VN_ENUMERATION(TypeGlyvoFontSuperposition, fsNone, fsCheckNone, fsCheckPartial, fsCheckAll, fsDelete, fsLock, fsUnlock, fsAsterisk,
               fsQuestion, fsQuestionRond, fsExclamation, fsExclamationRond, fsInformation, fsMail, fsPJ, fsIndividu, fsNet, fsPastille,
               fsNePasDeranger, fsCircle, fsAjouter, fsLien, fsEtoile, fsRepeat, fsRefresh, fsResizeV, fsResizeH, fsArrowLeft, fsArrowRight,
               fsArrowUp, fsArrowDown, fsConfig, fsVS, fsHeure, fsParam, fsAbsent, fsEntreprise, fsReply, fsEditer, fsLoupe, fsEleve,
               fsSablier, fsAlternance, fsPourCent, fsListe, fsCloche, fsLaurier, fsPremierSecours, fsSensInterdit, fsFicheTVide,
               fsFicheTPleine, fsMegaphone, fsJeuExterieur, fsBulleVide, fsDeploye, fsReploye, fsPartage, fsOeil, fsEnvoyer, fsFood);
inline constexpr int NombreSuperpositions = fsFood + 1;

struct TypeInfoSuperposition
{
  TypeGlyvoFontSuperposition Superposition = fsNone;
  TVerticalAlignment SuperposVAlign = taAlignTop;
  std::string SuperposText;  // drawn instead of the sign's glyph when not empty
  TypeGlyvoFontColor SuperposClr = fcNone;
  TypeGlyvoFontHorsCadre SuperposHorsCadre = hcNone;
};

// A sign resolved for drawing.
struct TypeInfoSuperpositionInternalReserved
{
  TypeCodeChar SuperposChar = 0;
  TColor SuperposTColor = 0;
  TypeGlyvoFillMode FillMode = fmDetoure;
  TypeInfoSuperposition Origin;
};

// A glyph drawn over the whole zone on top of the main glyph.
struct TypeFullFrameSuperpositionInfoChar
{
  TypeCodeChar FFFCodeChar = 0;
  std::string FFFGlyvoString;  // wins over FFFCodeChar when not empty
  TypeGlyvoFontColor GlyvoFontColor = fcNone;
  TypeGlyvoFontRatio Ratio = rGrand;
  bool Detoure = false;

  static TypeFullFrameSuperpositionInfoChar Empty();
  static TypeFullFrameSuperpositionInfoChar CreateFFBasic(TypeCodeChar ACodeChar, TypeGlyvoFontRatio ARatio, TypeGlyvoFontColor AColor);
  std::string FullFrameCharsString() const;
  bool FFInitialized() const;
};

struct TypeInfoChar
{
  TypeCodeChar FCodeChar = 0;
  std::string FGlyvoString;  // UTF-8; drawn instead of FCodeChar when not empty
  TypeGlyvoFontRatio FRatio = rGrand;
  TypeInfoSuperposition InfoSuperposition;
  TColor FontColor = 0;  // clNone: the canvas font colour
  TColor BkgColor = 0;  // clNone: no background
  TColor DetourageColor = 0;
  TypeGlyvoFontState PictoState = efsNormal;
  bool DetourageForce = false;
  bool AvecRondBlancDessous = false;
  std::vector<TypeFullFrameSuperpositionInfoChar> FullFrameSuperpositionInfo;
  std::string HintGlyvoFont;

  static TypeInfoChar CreateBasic(TypeCodeChar ACodeChar, TColor AFontColor, TypeGlyvoFontState APictoState, TypeGlyvoFontRatio ARatio);
  static TypeInfoChar CreateBaseString(const std::string& AString, TColor AFontColor, TypeGlyvoFontState APictoState);
  static TypeInfoChar CreateFull(TypeCodeChar ACodeChar, TypeGlyvoFontSuperposition ASuperposition, TVerticalAlignment AVAlign,
                                 TypeGlyvoFontColor AClr, TypeGlyvoFontState APictoState);
  static TypeInfoChar CreateFullSupText(TypeCodeChar ACodeChar, const std::string& AText, TVerticalAlignment AVAlign,
                                        TypeGlyvoFontColor AClr, TypeGlyvoFontState APictoState);
  static TypeInfoChar Empty();

  void Reset() { *this = TypeInfoChar(); }
  bool Initialized() const { return FCodeChar != 0 || !FGlyvoString.empty(); }
  // FGlyvoString, else the one character of FCodeChar (a U+0000 character for an empty record).
  std::string CharsString() const;
  bool UpdateSuperposition(TypeGlyvoFontSuperposition ASuperposition, TypeGlyvoFontColor AClr, TVerticalAlignment AVAlign);
  bool UpdateSuperpositionText(const std::string& AText, TypeGlyvoFontColor AClr, TVerticalAlignment AVAlign);

  // The fields that change what is drawn; ratio, background, halo, disc, overlays and hint are left out.
  friend bool operator==(const TypeInfoChar& A, const TypeInfoChar& B);
};

// The UTF-8 text of one UTF-16 code unit (U+0000 gives a one-byte string).
std::string TexteCodeChar(TypeCodeChar ACode);

TColor CouleurGlyvo(TypeGlyvoFontColor ACouleur, TypeGlyvoFontState AEtat);
// Whether a sign needs its own colour state in a control.
bool SuperpositionColoree(const TypeInfoSuperposition& ASuperposition);

// The glyph, backing and own colour (fcNone when it has none) of a sign.
struct TypeDefinitionSuperposition
{
  TypeCodeChar Code;
  TypeGlyvoFillMode FillMode;
  TypeGlyvoFontColor CouleurPropre;
};
const TypeDefinitionSuperposition& DefinitionSuperposition(TypeGlyvoFontSuperposition ASuperposition);

// The sign's glyph, colour (the canvas font colour serves fcBaseColor) and backing.
TypeInfoSuperpositionInternalReserved ResoudreSuperposition(const TCanvas& ACanvas, const TypeInfoSuperposition& ASuperposition,
                                                            TypeGlyvoFontState AEtat);
