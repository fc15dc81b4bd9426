/*
 * Builds the records that describe a pictogram and works out the colour and backing of the sign
 * laid over it. The Create functions fill a record, the Update methods alter its sign and tell the
 * caller whether anything changed, and ResoudreSuperposition turns the sign into drawable values
 * through the GSignes table and CouleurGlyvo. CouleurGlyvo asks for the dark mode at each call, so
 * a colour obtained earlier must be resolved again after the mode changes.
 */
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// These values, like those in CouleurGlyvo, are in blue, green, red order: 0x776E6B is red 6B,
// green 6E, blue 77.
constexpr TColor CouleurPictoClair = 0x4B4B4B;
constexpr TColor CouleurPictoInactifClair = 0xC5C5C5;
constexpr TColor CouleurPictoInactifSombre = 0x776E6B;

// Indexed by the enumeration's value, so rows must keep its order. A row left out at the end would
// not stop the build: it would be zero-filled, with no glyph and a rectangular backing.
const TypeDefinitionSuperposition GSignes[NombreSuperpositions] = {
  {0, fmDetoure, fcNone},  // fsNone
  {C_icon_fermeture_widget, fmDetoure, fcRed},  // fsCheckNone
  {C_icon_ok, fmDetoure, fcGrayed},  // fsCheckPartial
  {C_icon_ok, fmDetoure, fcGreen},  // fsCheckAll
  {C_icon_remove, fmDetoure, fcRed},  // fsDelete
  {C_icon_lock, fmEllipse, fcNone},  // fsLock
  {C_icon_unlock, fmEllipse, fcNone},  // fsUnlock
  {C_icon_asterisk, fmEllipse, fcNone},  // fsAsterisk
  {C_icon_question, fmDetoure, fcNone},  // fsQuestion
  {C_icon_question, fmEllipse, fcNone},  // fsQuestionRond
  {C_icon_exclamation, fmDetoure, fcNone},  // fsExclamation
  {C_icon_exclamation_sign, fmEllipse, fcNone},  // fsExclamationRond
  {C_icon_info_widget, fmRect, fcNone},  // fsInformation
  {C_icon_arobase, fmEllipse, fcNone},  // fsMail
  {C_icon_piece_jointe, fmEllipse, fcNone},  // fsPJ
  {C_icon_user, fmEllipse, fcNone},  // fsIndividu
  {C_icon_info_sondage_publier, fmEllipse, fcNone},  // fsNet
  {C_icon_pastille_evaluation, fmEllipse, fcNone},  // fsPastille
  {C_icon_ne_pas_deranger, fmEllipse, fcNone},  // fsNePasDeranger
  {C_icon_radio_off, fmEllipse, fcNone},  // fsCircle
  {C_icon_plus, fmEllipse, fcNone},  // fsAjouter
  {C_icon_lien_entrepartie, fmEllipse, fcNone},  // fsLien
  {C_icon_star, fmEllipse, fcNone},  // fsEtoile
  {C_icon_repeat, fmEllipse, fcNone},  // fsRepeat
  {C_icon_refresh, fmEllipse, fcNone},  // fsRefresh
  {C_icon_resize_vertical, fmEllipse, fcNone},  // fsResizeV
  {C_icon_resize_horizontal, fmEllipse, fcNone},  // fsResizeH
  {C_icon_arrow_left, fmEllipse, fcNone},  // fsArrowLeft
  {C_icon_arrow_right, fmEllipse, fcNone},  // fsArrowRight
  {C_icon_arrow_up, fmEllipse, fcNone},  // fsArrowUp
  {C_icon_arrow_down, fmEllipse, fcNone},  // fsArrowDown
  {C_icon_cle, fmEllipse, fcNone},  // fsConfig
  {C_icon_vs, fmRect, fcRed},  // fsVS
  {C_icon_time, fmEllipse, fcNone},  // fsHeure
  {C_icon_cog, fmEllipse, fcNone},  // fsParam
  {C_icon_competence_absent, fmEllipse, fcNone},  // fsAbsent
  {C_icon_entreprise, fmRect, fcNone},  // fsEntreprise
  {C_icon_reply, fmEllipse, fcNone},  // fsReply
  {C_icon_pencil, fmRect, fcNone},  // fsEditer
  {C_icon_search, fmEllipse, fcNone},  // fsLoupe
  {C_icon_eleve, fmEllipse, fcNone},  // fsEleve
  {C_icon_klt_permanence, fmDetoure, fcNone},  // fsSablier
  {C_icon_alternance, fmRect, fcNone},  // fsAlternance
  {C_icon_percent, fmEllipse, fcNone},  // fsPourCent
  {C_icon_list, fmRect, fcNone},  // fsListe
  {C_icon_bell, fmEllipse, fcNone},  // fsCloche
  {C_icon_livret_competence, fmEllipse, fcNone},  // fsLaurier
  {C_icon_medkit, fmRect, fcNone},  // fsPremierSecours
  {C_icon_sens_interdit, fmEllipse, fcNone},  // fsSensInterdit
  {C_icon_fiche_t_vide, fmRect, fcNone},  // fsFicheTVide
  {C_icon_fiche_T, fmRect, fcNone},  // fsFicheTPleine
  {C_icon_bullhorn, fmEllipse, fcNone},  // fsMegaphone
  {C_icon_ballon_foot, fmEllipse, fcNone},  // fsJeuExterieur
  {C_icon_comment_vide, fmEllipse, fcNone},  // fsBulleVide
  {C_icon_fleche_num_bas, fmEllipse, fcNone},  // fsDeploye
  {C_icon_fleche_num_gauche, fmEllipse, fcNone},  // fsReploye
  {C_icon_fiche_cours_partage, fmEllipse, fcNone},  // fsPartage
  {C_icon_eye_open, fmEllipse, fcNone},  // fsOeil
  {C_icon_envoyer, fmEllipse, fcNone},  // fsEnvoyer
  {C_icon_food, fmDetoure, fcNone},  // fsFood
};

// The signs that are red unless a colour is given.
bool RougeParDefaut(TypeGlyvoFontSuperposition A) { return A == fsLock || A == fsNePasDeranger; }
}  // namespace

std::string TexteCodeChar(TypeCodeChar ACode)
{
  std::string LTexte;
  // A private-use code takes three bytes: U+F188 gives EF 86 88.
  AjouterCaractereUtf8(LTexte, ACode);
  return LTexte;
}

TypeFullFrameSuperpositionInfoChar TypeFullFrameSuperpositionInfoChar::Empty()
{
  // Not the same as a default-constructed overlay, which has ratio rGrand and no halo. Neither
  // holds a glyph, so FFInitialized is false for both.
  TypeFullFrameSuperpositionInfoChar R;
  R.Ratio = rNormal;
  R.Detoure = true;
  return R;
}

TypeFullFrameSuperpositionInfoChar TypeFullFrameSuperpositionInfoChar::CreateFFBasic(TypeCodeChar ACodeChar, TypeGlyvoFontRatio ARatio,
                                                                                     TypeGlyvoFontColor AColor)
{
  TypeFullFrameSuperpositionInfoChar R = Empty();
  R.FFFCodeChar = ACodeChar;
  R.Ratio = ARatio;
  R.GlyvoFontColor = AColor;
  return R;
}

std::string TypeFullFrameSuperpositionInfoChar::FullFrameCharsString() const
{
  // With neither string nor code the result is one zero byte, not an empty string; FFInitialized
  // is the test for an absent overlay.
  return FFFGlyvoString.empty() ? TexteCodeChar(FFFCodeChar) : FFFGlyvoString;
}

bool TypeFullFrameSuperpositionInfoChar::FFInitialized() const { return FFFCodeChar != 0 || !FFFGlyvoString.empty(); }

TypeInfoChar TypeInfoChar::CreateBasic(TypeCodeChar ACodeChar, TColor AFontColor, TypeGlyvoFontState APictoState, TypeGlyvoFontRatio ARatio)
{
  TypeInfoChar R;
  R.FCodeChar = ACodeChar;
  R.FontColor = AFontColor;
  R.PictoState = APictoState;
  R.FRatio = ARatio;
  // Set explicitly because the member's default, 0, is black and not the absence of a background.
  R.BkgColor = clNone;
  R.InfoSuperposition.Superposition = fsNone;
  return R;
}

TypeInfoChar TypeInfoChar::CreateBaseString(const std::string& AString, TColor AFontColor, TypeGlyvoFontState APictoState)
{
  TypeInfoChar R = CreateBasic(0, AFontColor, APictoState, rNormal);
  // A lone zero byte is what CharsString returns for an empty record. Ignoring it here means that
  // text fed back in gives a record that is still not Initialized.
  if (AString != std::string(1, '\0'))
    R.FGlyvoString = AString;
  return R;
}

TypeInfoChar TypeInfoChar::CreateFull(TypeCodeChar ACodeChar, TypeGlyvoFontSuperposition ASuperposition, TVerticalAlignment AVAlign,
                                      TypeGlyvoFontColor AClr, TypeGlyvoFontState APictoState)
{
  // AClr colours the sign only; the main glyph gets clNone and so follows the canvas font.
  TypeInfoChar R = CreateBasic(ACodeChar, clNone, APictoState, rNormal);
  R.InfoSuperposition.Superposition = ASuperposition;
  R.InfoSuperposition.SuperposVAlign = AVAlign;
  R.InfoSuperposition.SuperposClr = AClr;
  return R;
}

TypeInfoChar TypeInfoChar::CreateFullSupText(TypeCodeChar ACodeChar, const std::string& AText, TVerticalAlignment AVAlign,
                                             TypeGlyvoFontColor AClr, TypeGlyvoFontState APictoState)
{
  TypeInfoChar R = CreateBasic(ACodeChar, clNone, APictoState, rNormal);
  // Superposition stays fsNone, so this record carries a text and no sign glyph.
  R.InfoSuperposition.SuperposText = AText;
  R.InfoSuperposition.SuperposVAlign = AVAlign;
  R.InfoSuperposition.SuperposClr = AClr;
  return R;
}

// Differs from what Reset leaves: Reset restores the member defaults, with ratio rGrand and
// colours 0. The two compare unequal because FontColor counts in the comparison.
TypeInfoChar TypeInfoChar::Empty() { return CreateBasic(0, clNone, efsNormal, rNormal); }

std::string TypeInfoChar::CharsString() const { return FGlyvoString.empty() ? TexteCodeChar(FCodeChar) : FGlyvoString; }

bool TypeInfoChar::UpdateSuperposition(TypeGlyvoFontSuperposition ASuperposition, TypeGlyvoFontColor AClr, TVerticalAlignment AVAlign)
{
  TypeInfoSuperposition& S = InfoSuperposition;
  // fcNone means "keep the present colour": it neither counts as a change nor is stored. A red
  // fsLock updated with fsLock, fcNone and the same alignment returns false and stays red. A
  // colour once set therefore cannot be cleared through this method.
  bool LChange = S.Superposition != ASuperposition || S.SuperposVAlign != AVAlign || (AClr != fcNone && AClr != S.SuperposClr);
  if (LChange) {
    if (AClr != fcNone)
      S.SuperposClr = AClr;
    S.Superposition = ASuperposition;
    S.SuperposVAlign = AVAlign;
  }
  return LChange;
}

bool TypeInfoChar::UpdateSuperpositionText(const std::string& AText, TypeGlyvoFontColor AClr, TVerticalAlignment AVAlign)
{
  TypeInfoSuperposition& S = InfoSuperposition;
  // Same rule for fcNone as in UpdateSuperposition. The sign itself is untouched: going from "3"
  // to "4" with fcNone returns true and keeps both the sign and its colour.
  bool LChange = S.SuperposText != AText || S.SuperposVAlign != AVAlign || (AClr != fcNone && AClr != S.SuperposClr);
  if (LChange) {
    if (AClr != fcNone)
      S.SuperposClr = AClr;
    S.SuperposText = AText;
    S.SuperposVAlign = AVAlign;
  }
  return LChange;
}

bool operator==(const TypeInfoChar& A, const TypeInfoChar& B)
{
  const TypeInfoSuperposition& SA = A.InfoSuperposition;
  const TypeInfoSuperposition& SB = B.InfoSuperposition;
  return A.FCodeChar == B.FCodeChar && SA.Superposition == SB.Superposition && SA.SuperposVAlign == SB.SuperposVAlign &&
    SA.SuperposText == SB.SuperposText && SA.SuperposClr == SB.SuperposClr && SA.SuperposHorsCadre == SB.SuperposHorsCadre &&
    A.FGlyvoString == B.FGlyvoString && A.FontColor == B.FontColor && A.PictoState == B.PictoState;
}

TColor CouleurGlyvo(TypeGlyvoFontColor ACouleur, TypeGlyvoFontState AEtat)
{
  bool LSombre = ModeSombreActif();
  // Tested first, so a disabled pictogram is grey whatever colour was asked for.
  if (AEtat == efsDisabled)
    return LSombre ? CouleurPictoInactifSombre : CouleurPictoInactifClair;
  // Pressed pictograms and the dark mode share the pale variants: fcRed gives 0x1E00DC in the
  // normal light case and 0x918BF5 otherwise.
  bool LPale = AEtat == efsDown || LSombre;
  switch (ACouleur) {
    case fcRed: return LPale ? 0x918BF5 : 0x1E00DC;
    case fcGreen: return LPale ? 0xC0DCC0 : 0x008000;
    case fcBlue: return LPale ? 0xFACE87 : 0xFF0000;
    case fcLightBlue: return LPale ? 0xE6D8AD : 0xD5780E;
    case fcOrange: return LPale ? 0x507FFF : 0x00A5FF;
    case fcGrayed: return LPale ? 0xDCDBD9 : 0x776E6B;
    // White and black ignore the pressed state and simply trade places in dark mode.
    case fcWhite: return LSombre ? 0x000000 : 0xFFFFFF;
    case fcBlack: return LSombre ? 0xFFFFFF : 0x000000;
    case fcNone:
    case fcBaseColor:
      // The neutral colour reverses when pressed: dark grey turns white in light mode, and white
      // turns black in dark mode.
      if (AEtat == efsDown)
        return LSombre ? 0x000000 : 0xFFFFFF;
      return LSombre ? 0xFFFFFF : CouleurPictoClair;
  }
  // Reached only by a value outside the enumeration, since the switch handles each named colour.
  return CouleurPictoClair;
}

bool SuperpositionColoree(const TypeInfoSuperposition& ASuperposition)
{
  // Must agree with the choice made in ResoudreSuperposition: true when the sign would not end up
  // neutral. With no colour given, fsLock and fsDelete are coloured and fsAsterisk is not.
  return ASuperposition.SuperposClr != fcNone || DefinitionSuperposition(ASuperposition.Superposition).CouleurPropre != fcNone ||
    RougeParDefaut(ASuperposition.Superposition);
}

const TypeDefinitionSuperposition& DefinitionSuperposition(TypeGlyvoFontSuperposition ASuperposition)
{
  // A value past the table falls back to the fsNone row. The reference points into a static table,
  // so it stays valid for the whole run.
  return GSignes[ASuperposition < NombreSuperpositions ? ASuperposition : fsNone];
}

TypeInfoSuperpositionInternalReserved ResoudreSuperposition(const TCanvas& ACanvas, const TypeInfoSuperposition& ASuperposition,
                                                            TypeGlyvoFontState AEtat)
{
  const TypeDefinitionSuperposition& LDef = DefinitionSuperposition(ASuperposition.Superposition);
  TypeInfoSuperpositionInternalReserved R;
  R.SuperposChar = LDef.Code;
  R.FillMode = LDef.FillMode;
  // The full copy keeps the text, alignment and frame position, which the resolved fields do not
  // carry.
  R.Origin = ASuperposition;
  // Checked before the table's own colour, so even fsDelete, normally red, takes the canvas font
  // colour here. The canvas knows nothing of the disabled state, hence the separate grey.
  if (ASuperposition.SuperposClr == fcBaseColor) {
    R.SuperposTColor = AEtat == efsDisabled ? CouleurGlyvo(fcNone, efsDisabled) : ACanvas.Font().GetColor();
  } else {
    TypeGlyvoFontColor LIndex = fcNone;
    // Order of precedence: the sign's own colour, then the caller's, then the default red. With
    // fcGreen given, fsDelete stays red but fsLock turns green; with fcNone, fsLock is red and
    // fsAsterisk stays neutral, 0x4B4B4B in the normal light case.
    if (LDef.CouleurPropre != fcNone)
      LIndex = LDef.CouleurPropre;
    else if (ASuperposition.SuperposClr != fcNone)
      LIndex = ASuperposition.SuperposClr;
    else if (RougeParDefaut(ASuperposition.Superposition))
      LIndex = fcRed;
    R.SuperposTColor = CouleurGlyvo(LIndex, AEtat);
  }
  return R;
}
