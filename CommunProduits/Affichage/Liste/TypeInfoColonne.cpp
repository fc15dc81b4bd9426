/*
 * Holds the settings of a list column and its neutral behaviour. Each Create method starts with
 * DebuterConstruction, which resets the defaults, then fills in titles, hint and one source for
 * the width: a given width, a character count or a sample string. Later setters keep dependent
 * settings consistent with each other. The remaining methods are plain answers for a column with
 * nothing special to say: no cell information, no painting, default cursors.
 */
#include "CommunProduits/Affichage/Liste/TypeInfoColonne.h"

#include <algorithm>

void TAbstractInfoColonneBase::SetIsListBreaker(bool AValeur)
{
  // The effect is one way: turning the breaker off does not bring the title line back, so a caller
  // who wants it must set DrawTitleLine again.
  FIsListBreaker = AValeur;
  if (AValeur)
    DrawTitleLine = false;
}

void TAbstractInfoColonneBase::SetNombreDefaultChar(int32_t AValeur)
{
  // Zero or a negative count is stored but leaves the current width and its other sources as they
  // are.
  FNombreDefaultChar = AValeur;
  if (AValeur <= 0)
    return;
  // A positive count becomes the only source of the default width, so the fixed width and the
  // sample string are dropped before the width is asked for again.
  FLargeurDefautDPI96 = 0;
  ChaineLargeurInitialeUC.clear();
  // When FLargeurLuePersistance is set, the present width wins over the new default and is not
  // recomputed.
  if (!FLargeurLuePersistance)
    Largeur = GetLargeurDefaultAuDPI();
}

void TAbstractInfoColonneBase::ParametrerGlyvoFontTitre(const TypeInfoChar& AGlyvoFontTitre, TPicTextPosition APosition)
{
  FGlyvoFontTitre = AGlyvoFontTitre;
  FTitrePicTxtPosition = APosition;
}

void TAbstractInfoColonneBase::DefinirTitres(const std::string& ATitreCourt, const std::string& ATitreLong)
{
  // Each title stands in for the other when one is empty: a short "Qty" with no long title gives
  // "Qty" for both. Two empty titles stay empty.
  TitreCourt = ATitreCourt.empty() ? ATitreLong : ATitreCourt;
  TitreLong = ATitreLong.empty() ? ATitreCourt : ATitreLong;
}

bool TAbstractInfoColonneBase::NiveauxMinMax(int32_t APremiereLigne, int32_t& AMin, int32_t& AMax) const
{
  // Both outputs are always written; -1 in both is what the caller gets when there is no row to
  // examine.
  AMin = -1;
  AMax = -1;
  if (FStatInfosCell) {
    bool LPremier = true;
    // A negative first row is raised to 0, since converting it to size_t would give a huge index
    // and skip every row. A start past the end runs no iteration.
    for (size_t i = static_cast<size_t>(std::max(APremiereLigne, 0)); i < FStatInfosCell->size(); ++i) {
      int32_t LNiveau = (*FStatInfosCell)[i].Level;
      // The first row seeds both bounds, because a minimum starting at -1 would never be replaced
      // by a level of 0 or more. Levels 2, 0, 3 give 0 and 3; starting from row 2 they give 3 and
      // 3.
      if (LPremier || LNiveau < AMin)
        AMin = LNiveau;
      if (LPremier || LNiveau > AMax)
        AMax = LNiveau;
      LPremier = false;
    }
  }
  // A single negative level makes the result false, even though AMax may then hold a valid level.
  return AMin >= 0;
}

// Calling this on a column already set up discards its title glyph, title colours, borders and
// font style. Name, titles, width and hint are not touched.
void TAbstractInfoColonneBase::InitialiserValeursParDefaut()
{
  NombreMinChar = 3;
  NombreMaxChar = 100;
  Borders = TypeCellBorders::Tout();
  DrawTitleLine = true;
  FTitrePicTxtPosition = ptpRightPicCenterTxt;
  FGlyvoFontTitre = TypeInfoChar::Empty();
  FShapeInfosTitre.Reset();
  TitrePersonnalise = false;
  ParametresCouleursTitre = TCtrlColors::CreateMulti(clNone, clNone, clNone, 0);
  StylePolice = {};
}

TCanvas* TAbstractInfoColonneBase::CanvasDessin() { return nullptr; }

bool TAbstractInfoColonneBase::GetEditable() { return FEditable; }

void TAbstractInfoColonneBase::SetFixed(bool Value)
{
  // Fixing a column withdraws ToujoursVisible, and unfixing does not restore it. Nothing here
  // prevents ToujoursVisible from being set again afterwards.
  FFixed = Value;
  if (Value)
    ToujoursVisible = false;
}

// This class knows no default width. With this answer, SetNombreDefaultChar sets Largeur to 0 for
// a positive count, unless the width is protected by FLargeurLuePersistance.
int32_t TAbstractInfoColonneBase::GetLargeurDefaultAuDPI() { return 0; }

void TAbstractInfoColonneBase::DebuterConstruction(const std::string& ANom)
{
  // Width, titles, hint, image and ToujoursVisible are not reset here; each Create method assigns
  // the ones it handles, and the others keep their earlier values.
  InitialiserValeursParDefaut();
  Nom = ANom;
  Autorisee = true;
  FEditable = true;
  FCadran = cCentral;
}

void TAbstractInfoColonneBase::CreateTitre(const std::string& ANom, const std::string& ATitreCourt, const std::string& ATitreLong,
                                           int32_t ALargeur, const std::string& ADefaultHintCelluleTitre, bool AToujoursVisible,
                                           TGraphic* AImage)
{
  DebuterConstruction(ANom);
  DefinirTitres(ATitreCourt, ATitreLong);
  Largeur = ALargeur;
  // The same number serves as current width and as the default at 96 DPI, so ALargeur is expected
  // in 96 DPI units; no scaling happens here.
  FLargeurDefautDPI96 = ALargeur;
  FDefaultHintCelluleTitre = ADefaultHintCelluleTitre;
  ToujoursVisible = AToujoursVisible;
  FImage = AImage;
}

void TAbstractInfoColonneBase::CreateNbChr(const std::string& ANom, const std::string& ATitreCourt, const std::string& ATitreLong,
                                           const std::string& ADefaultHintCelluleTitre, int32_t ANombreDefaultChar, bool AToujoursVisible,
                                           TGraphic* AImage)
{
  // Unlike SetNombreDefaultChar, this route leaves Largeur, FLargeurDefautDPI96 and the sample
  // string as they were.
  DebuterConstruction(ANom);
  DefinirTitres(ATitreCourt, ATitreLong);
  FDefaultHintCelluleTitre = ADefaultHintCelluleTitre;
  // Stored as it is: the width is computed when the column joins its grid.
  FNombreDefaultChar = ANombreDefaultChar;
  ToujoursVisible = AToujoursVisible;
  FImage = AImage;
}

void TAbstractInfoColonneBase::CreateChaineLargeur(const std::string& ANom, const std::string& ATitreCourt, const std::string& ATitreLong,
                                                   const std::string& AChaineLargeurInitiale, const std::string& ADefaultHintCelluleTitre,
                                                   bool AToujoursVisible, TGraphic* AImage)
{
  DebuterConstruction(ANom);
  DefinirTitres(ATitreCourt, ATitreLong);
  // Both widths are zeroed so that the sample string remains the source; it is only stored here,
  // not measured.
  Largeur = 0;
  FLargeurDefautDPI96 = 0;
  ChaineLargeurInitialeUC = AChaineLargeurInitiale;
  FDefaultHintCelluleTitre = ADefaultHintCelluleTitre;
  ToujoursVisible = AToujoursVisible;
  FImage = AImage;
}

void TAbstractInfoColonneBase::CreateNom(const std::string& ANom, int32_t ALargeur, const std::string& ADefaultHintCelluleTitre)
{
  DebuterConstruction(ANom);
  // A column made this way has no titles at all. ToujoursVisible and FImage are not assigned, so
  // they keep the values they had.
  TitreCourt.clear();
  TitreLong.clear();
  Largeur = ALargeur;
  FLargeurDefautDPI96 = ALargeur;
  FDefaultHintCelluleTitre = ADefaultHintCelluleTitre;
}

bool TAbstractInfoColonneBase::EstCelluleDeRepetition(uint32_t ANumero, int32_t ACol, const TypeInfoCumul& AInfosCumul) { return false; }

bool TAbstractInfoColonneBase::EstPremiereCelluleDeNiveau(uint32_t ANumero, int32_t ACol, const TypeInfoCumul& AInfosCumul)
{
  return false;
}

void TAbstractInfoColonneBase::RecupererObjets(const TObjetsParClasse& AObjets) {}

std::string TAbstractInfoColonneBase::HintCelluleTitre() { return FDefaultHintCelluleTitre; }

// False comes with AState and AInfosCell untouched, so a caller must not read them as filled in.
// The fixed, bottom and title variants below follow the same rule.
bool TAbstractInfoColonneBase::GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) { return false; }

bool TAbstractInfoColonneBase::GetFixedInfosCell(uint32_t ANumero, TypeFixedCellKind ACellKind, int32_t AIndex, TListKltDrawState& AState,
                                                 TypeInfosCell& AInfosCell)
{
  return false;
}

bool TAbstractInfoColonneBase::GetFixedBottomTitleInfosCell(int32_t AIndex, TListKltDrawState& AState, TypeInfosCell& AInfosCell)
{
  return false;
}

bool TAbstractInfoColonneBase::GetTitleInfosCellAtypique(int32_t AIndex, TListKltDrawState& AState, TypeInfosCell& AInfosCell)
{
  return false;
}

void TAbstractInfoColonneBase::DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) {}

void TAbstractInfoColonneBase::DessinerCumulPersonnalise(uint32_t ANumero, const TRect& ACellRect, const TRect& ALineRect,
                                                         TListKltDrawState AState, const TypeInfoCumul& AInfosCumul)
{}

bool TAbstractInfoColonneBase::CompleterInfosCumul(uint32_t ANumero, TypeInfoCumul& AInfosCumul, TypeInfosCell& ASpecialiserCell)
{
  // Here the neutral answer is true, unlike the cell queries above, and both structures pass
  // through unchanged.
  return true;
}

void TAbstractInfoColonneBase::DessinerCelluleOverlay(int32_t ACol, int32_t ARow, const TRect& ARect, TCanvas* ACanvasOverlay,
                                                      bool ASurLigneCreation, bool& ARefresh)
{
  // Nothing is drawn, yet the output is still written so that the caller does not act on a stale
  // refresh request.
  ARefresh = false;
}

void TAbstractInfoColonneBase::DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) {}

void TAbstractInfoColonneBase::DessinerCelluleCreation(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) {}

// AToucheFinale and AContinuerEdition keep the caller's values, so these must be meaningful before
// the call.
void TAbstractInfoColonneBase::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                         bool& AContinuerEdition)
{}

bool TAbstractInfoColonneBase::AppliquerProcedureEditionInfosCell(uint32_t ANumero, const TypeInfosCell& AInfosCell,
                                                                  TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition)
{
  return false;
}

// The answer goes through GetEditable and not the FEditable field, so the two methods agree
// whatever rule GetEditable applies.
bool TAbstractInfoColonneBase::EditableAvecProcedureEdition() { return GetEditable(); }

// The action is the same for every article and rank.
TypeActionEdition TAbstractInfoColonneBase::GetActionEdition(uint32_t ANumero, int32_t ARang) { return aeDblClick; }

void TAbstractInfoColonneBase::DessinerFixedBottomRow(int32_t ACol, int32_t ARow, const TRect& ACellRect, TListKltDrawState AState) {}

void TAbstractInfoColonneBase::DoubleClickFixedBottomRow(int32_t ACol, int32_t ARow) {}

std::string TAbstractInfoColonneBase::HintFixedBottomRow(int32_t ARow) { return {}; }

TCursor TAbstractInfoColonneBase::GetFixedBottomCursor(int32_t AX, int32_t AY, int32_t ACol, int32_t ARow) { return crDefault; }

TCursor TAbstractInfoColonneBase::GetFixedRightCursor(int32_t AX, int32_t AY, int32_t ACol, int32_t ARow) { return crDefault; }
