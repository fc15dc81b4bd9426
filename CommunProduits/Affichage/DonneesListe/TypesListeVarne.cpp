/*
 * Builds the cells of a list and turns them into text for display, parsing, statistics and CSV. A
 * Create method resets the cell, sets its kind in FDrawCell and fills the fields that kind uses;
 * the text side later switches on that same kind, so the two must stay in step. ToString asks
 * TexteInfosCell for the text, which collects the parts of the side elements and of the main
 * content, joins them and leaves the result in a cache inside the cell. CreateDepuisTexte goes the
 * other way and picks a kind from typed text. Small helpers for index tables, matrix limits and
 * grouping levels complete the set.
 */
#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"

#include <cmath>
#include <limits>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "Plateforme/Systeme/Unicode.h"

// Returns a modifiable reference to one shared object, built on the first call. A change made
// through it reaches each cell that later goes through Invalider, while cells that already copied
// the borders keep theirs.
TypeCellBorders& BorduresCellulesParDefaut()
{
  static TypeCellBorders LBordures = TypeCellBorders::Tout();
  return LBordures;
}

void TypeInfosCell::Reinitialiser()
{
  // The borders are copied out first because the assignment that follows overwrites the whole
  // object. Borders chosen before a Create call therefore survive it, while other settings such as
  // the hint or the font style must be applied after it.
  TypeCellBorders LBordures = Borders;
  *this = TypeInfosCell();
  Borders = LBordures;
}

void TypeInfosCell::DefaultInfoCell(const TRect& ARect, const TPoint& APos)
{
  Reinitialiser();
  DefaultsProps(ARect, APos);
}

void TypeInfosCell::DefaultsProps(const TRect& ARect, const TPoint& APos)
{
  FCellRect = ARect;
  FCellPos = APos;
}

// Works in place, unlike Reinitialiser: the borders go back to the shared default instead of being
// kept, and fields not listed here, such as FValue and FTexte, hold on to their content.
void TypeInfosCell::Invalider()
{
  FDrawCell = dwDefault;
  CustomIdEditionSplitted = -1;
  Borders = BorduresCellulesParDefaut();
  FTxtHAlign = taLeftJustify;
  FVAlign = taVerticalCenter;
  FFontColor = 0;
  FLeftElementInfos.clear();
  FRightElementInfos.clear();
  FCenterElementInfos.clear();
  FSplittedCells.clear();
  FInfosSplit.clear();
  FLookCell = lcStd;
  NonEditable = false;
}

// Writes -1 in each entry, for each visibility, so that no column index from an earlier layout
// remains.
void TListKltDrawInfo::ReinitialiserColonnes()
{
  for (auto& LParVisibilite : FTabIndexCol.Valeurs)
    LParVisibilite.Valeurs.fill(-1);
}

void TListKltDrawInfo::ReinitialiserRows()
{
  for (auto& LParVisibilite : FTabIndexRow.Valeurs)
    LParVisibilite.Valeurs.fill(-1);
}

// Puts both bounds of each quadrant at -1. A quadrant that SetLimites does not visit afterwards
// stays at -1, so call this before setting new limits.
void TypeDelimiteurCadranMatrix::Reinitialiser()
{
  for (auto& LLimites : FTabLimitesCadransMatrix.Valeurs)
    LLimites.Valeurs.fill(-1);
}

// Stores the two bounds as given, with no check of their order or range, and leaves the other
// quadrants alone.
void TypeDelimiteurCadranMatrix::SetLimites(TypeCadranMatrix ACadran, int32_t ADebut, int32_t AFin)
{
  FTabLimitesCadransMatrix[ACadran][lDebut] = ADebut;
  FTabLimitesCadransMatrix[ACadran][lFin] = AFin;
}

// ---- Elements ----------------------------------------------------------------------------------

void TElementInfo::CreatePng(const std::string& AResName, const std::string& AHintPng, TVerticalAlignment AVAlign)
{
  *this = TElementInfo();
  // The kind decides how FText is read later: here it holds a resource name, which Texte returns
  // for statistics, while the CSV text uses the hint.
  FKind = pkPng;
  FText = AResName;
  FHintPng = AHintPng;
  FVAlign = AVAlign;
}

void TElementInfo::CreateGlyvoFont(const TypeInfoChar& AInfoChar, TVerticalAlignment AVAlign)
{
  *this = TElementInfo();
  FKind = pkGlyvo;
  FInfoChar = AInfoChar;
  FVAlign = AVAlign;
}

void TElementInfo::CreateShapeText(const TShapeInfos& AInfoShape, TVerticalAlignment AVAlign)
{
  *this = TElementInfo();
  FKind = pkShapeTxt;
  FInfoShape = AInfoShape;
  FVAlign = AVAlign;
}

// Replaces the character only for the two kinds that draw one. For other kinds the call does
// nothing, so it cannot change what the element is.
void TElementInfo::SetInfoChar(const TypeInfoChar& AInfoChar)
{
  if (FKind == pkGlyvo || FKind == pkShapeGF)
    FInfoChar = AInfoChar;
}

std::string TElementInfo::Texte(TypeInfoCellExport AType) const
{
  // Elements give text only for statistics and CSV. In the display and parser texts they add
  // nothing, and Joindre later drops the empty part.
  if (AType != iceStat && AType != iceCsv)
    return {};
  // Statistics get what identifies the element and CSV gets what a reader understands. A glyph
  // gives its characters for the first and its hint for the second; an image gives its resource
  // name, then its hint.
  const bool LStat = AType == iceStat;
  switch (FKind) {
    case pkGlyvo:
    case pkShapeGF: return LStat ? FInfoChar.CharsString() : FInfoChar.HintGlyvoFont;
    case pkShapeTxt:
      if (LStat)
        return FInfoShape.FHint;
      // A shape with the text "A" exports as "[A]"; one without text falls back to its hint, with
      // no brackets.
      return FInfoShape.FText.empty() ? FInfoShape.FHint : "[" + FInfoShape.FText + "]";
    case pkPng: return LStat ? FText : FHintPng;
    case pkDrawCtrl: return TexteDrawControl(FDrawCtrl);
    case pkEmpty: break;
  }
  return {};
}

// ---- Texts of a cell ---------------------------------------------------------------------------

namespace
{
// Decimals past these are noise in a double and would only make the texts huge.
constexpr int32_t DecimalesMaximum = 15;

int32_t DecimalesBornees(int32_t ADigit) { return std::clamp(ADigit, 0, DecimalesMaximum); }

// Builds the format pattern: with thousands and two decimals it gives "#,##0.00", without
// thousands and with zero decimals just "0". ADecimales is expected to be bounded already by
// DecimalesBornees.
std::string ModeleDecimales(bool AMilliers, int32_t ADecimales)
{
  std::string LModele = AMilliers ? "#,##0" : "0";
  if (ADecimales > 0)
    LModele += "." + std::string(static_cast<size_t>(ADecimales), '0');
  return LModele;
}

// The number kept to ten significant digits, as the list has always shown its numbers.
double ArrondiDixChiffres(double AValeur)
{
  // Zero, infinities and NaN go back untouched, as there are no digits to round.
  if (AValeur == 0 || !std::isfinite(AValeur))
    return AValeur;
  char LTampon[40];
  // One digit before the point and nine after make ten significant digits: 123456.78949 is written
  // 1.234567895e+05 and read back as 123456.7895. Writing and reading both follow the C locale, so
  // its decimal mark does not matter.
  std::snprintf(LTampon, sizeof LTampon, "%.9e", AValeur);
  return std::strtod(LTampon, nullptr);
}

std::string TexteNombre(double AValeur, int32_t ADigit, bool AMilliers)
{
  // Infinities and NaN bypass the patterns and the rounding, which are meant for finite values.
  if (!std::isfinite(AValeur))
    return FloatToStr(AValeur);
  if (AMilliers) {
    // A copy, because the space set as thousands separator must not leak into the shared default
    // settings.
    TFormatSettings LReglages = FormatSettingsParDefaut();
    LReglages.ThousandSeparator = " ";
    return FormatFloat(ModeleDecimales(true, DecimalesBornees(ADigit)), ArrondiDixChiffres(AValeur), LReglages);
  }
  if (ADigit > 0)
    return FormatFloat(ModeleDecimales(false, DecimalesBornees(ADigit)), ArrondiDixChiffres(AValeur));
  // Reached with zero or negative ADigit and no thousands separator. The value is rounded here
  // before formatting, and in the default rounding mode halves go to the even side: 2.5 gives 2
  // and 3.5 gives 4.
  return FormatFloat("0", std::nearbyint(AValeur));
}

// A currency value scaled by 10 000, rounded to its decimals halves to even, in the locale's
// currency format with the cell's symbol.
std::string TexteMonetaire(int64_t ACurrency, int32_t ADigit, const std::string& ASymbole, bool AMilliers)
{
  const TFormatSettings& LReglages = FormatSettingsParDefaut();
  const int32_t LDecimales = std::clamp(ADigit, 0, 4);
  // The sign is removed in unsigned arithmetic, because negating the smallest int64_t as a signed
  // value would overflow.
  uint64_t LAbsolu = ACurrency < 0 ? 0 - static_cast<uint64_t>(ACurrency) : static_cast<uint64_t>(ACurrency);
  uint64_t LDiviseur = 1;
  // The divisor removes the decimals that are not shown, out of the four the scaled value holds.
  // With two decimals it is 100, so 12345 (1.2345) gives quotient 123 and remainder 45.
  for (int32_t I = LDecimales; I < 4; ++I)
    LDiviseur *= 10;
  uint64_t LQuotient = LAbsolu / LDiviseur;
  const uint64_t LReste = LAbsolu % LDiviseur;
  // Above half rounds up, and an exact half rounds up only from an odd quotient. With two
  // decimals, 12350 gives 123 remainder 50 and becomes 1.24; 12450 gives 124 remainder 50 and
  // stays 1.24.
  if (LReste * 2 > LDiviseur || (LReste * 2 == LDiviseur && (LQuotient & 1) != 0))
    ++LQuotient;
  uint64_t LPuissance = 1;
  for (int32_t I = 0; I < LDecimales; ++I)
    LPuissance *= 10;
  std::string LEntier = std::to_string(LQuotient / LPuissance);
  // Inserts from the right so that the positions still to come do not shift: "1234567" becomes
  // "1234 567", then "1 234 567". Stopping at I > 0 avoids a leading space.
  if (AMilliers)
    for (int I = static_cast<int>(LEntier.size()) - 3; I > 0; I -= 3)
      LEntier.insert(static_cast<size_t>(I), " ");
  std::string LNombre = LEntier;
  if (LDecimales > 0) {
    std::string LFraction = std::to_string(LQuotient % LPuissance);
    // The fraction is a plain integer and loses its leading zeros, so they are put back: 10500
    // with two decimals gives quotient 105, integer part 1, fraction "5", padded to "05".
    LNombre += LReglages.DecimalSeparator + std::string(static_cast<size_t>(LDecimales) - LFraction.size(), '0') + LFraction;
  }
  std::string LTexte;
  switch (LReglages.CurrencyFormat) {
    case 0: LTexte = ASymbole + LNombre; break;
    case 1: LTexte = LNombre + ASymbole; break;
    case 2: LTexte = ASymbole + " " + LNombre; break;
    default: LTexte = LNombre + " " + ASymbole; break;
  }
  // The sign goes before the whole text, symbol included, and is dropped when the amount rounds to
  // zero: -40 (-0.004) with two decimals shows no minus.
  return ACurrency < 0 && LQuotient != 0 ? "-" + LTexte : LTexte;
}

// The zero rule: false when the text of the kind ends here (with its part, if any).
bool AppliquerZero(bool AEstZero, TypeAffichageZero AAffZero, std::vector<std::string>& AParties)
{
  // True tells the caller to go on and write the value: it is not zero, or zeros have no special
  // display. Otherwise a dash is added for azTiret, and nothing for the other modes.
  if (!AEstZero || AAffZero == azDefaut)
    return true;
  if (AAffZero == azTiret)
    AParties.emplace_back("-");
  return false;
}

void PartiesDrawControl(TDrawControl* AControle, std::vector<std::string>& AParties)
{
  if (!AControle)
    return;
  switch (AControle->GetGenre()) {
    case gdcGroupeBoutons:
      // Each selected caption becomes its own part, so two selected buttons read "[A] [B]" once
      // joined.
      for (const std::string& LCaption : AControle->GetCaptionsSelectionnees())
        AParties.push_back("[" + LCaption + "]");
      break;
    case gdcCaseACocher: AParties.emplace_back(AControle->EstCoche() ? "\u25A1" : "\u25A0"); break;
    case gdcBoutonRadio: AParties.emplace_back(AControle->EstCoche() ? "\u25CF" : "\u25CB"); break;
    case gdcListeDeroulante: AParties.push_back(AControle->GetTexteAffiche()); break;
    case gdcInterrupteur: AParties.push_back(AControle->EstCoche() ? AControle->GetLibelleOn() : AControle->GetLibelleOff()); break;
    case gdcAutre: break;
  }
}

// Trims each part and skips the blank ones, so callers may push empty text freely: "a", "" and " b
// " give "a b" without doubled or trailing spaces.
std::string Joindre(const std::vector<std::string>& AParties)
{
  std::string LTexte;
  for (const std::string& LPartie : AParties) {
    const std::string_view LNette = Trim(LPartie);
    if (LNette.empty())
      continue;
    if (!LTexte.empty())
      LTexte += ' ';
    LTexte += LNette;
  }
  return LTexte;
}

void PartiePrincipale(const TypeInfosCell& C, TypeInfoCellExport AType, std::vector<std::string>& P)
{
  // Tested before the kind, so the placeholder stands in for the cell's own content whatever that
  // content is.
  if (C.FXXX) {
    P.emplace_back("xxx");
    return;
  }
  const bool LStatOuCsv = AType == iceStat || AType == iceCsv;
  switch (C.FDrawCell) {
    case dwTexte:
    case dwMail:
    case dwLink: P.push_back(C.FTexte); break;
    case dwNombre:
      if (AppliquerZero(C.FValue == 0, C.FAffZero, P))
        P.push_back(TexteNombre(C.FValue, C.FDigit, C.FThousandSep));
      break;
    case dwCurrency: P.push_back(TexteMonetaire(C.FCurrency, C.FDigit, C.FSuffix, C.FThousandSep)); break;
    case dwDate:
      // Written as a negation so that NaN is refused along with zero and negative dates; the cell
      // then has no main text. A positive FStopValue turns the date into a period.
      if (!(C.FValue > 0))
        break;
      P.push_back(C.FStopValue > 0 ? PeriodeEnChaine(C.FValue, C.FStopValue, C.FDateFormat) : DateEnChaineOptions(C.FValue, C.FDateFormat));
      break;
    case dwTime: P.push_back(FormatDateTime("hh:nn", C.FValue)); break;
    case dwImage:
    case dwShapeTxt:
    case dwGlyvoFont:
      // With left-aligned text the caption comes before the picture; with any other alignment the
      // picture comes first.
      if (C.FTxtHAlign == taLeftJustify) {
        P.push_back(C.FTexte);
        P.push_back(C.FSingleElementInfo.Texte(AType));
      } else {
        P.push_back(C.FSingleElementInfo.Texte(AType));
        P.push_back(C.FTexte);
      }
      break;
    case dwHtml:
      // The markup itself is exported to CSV. The other texts leave it out, and ToHint extracts
      // readable text on its own.
      if (AType == iceCsv)
        P.push_back(C.FTexte);
      break;
    case dwDuree:
      // The bound is one millisecond expressed in days, so a duration left tiny by floating-point
      // arithmetic counts as zero.
      if (!AppliquerZero(std::fabs(C.FValue) <= 1.0 / 86400000.0, C.FAffZero, P))
        break;
      // Without a duration tool the plain hours and minutes form is used, which lets cells made
      // with a null tool, as CreateDepuisTexte does, still show their value.
      if (!C.FIOutilDuree)
        P.push_back(DureeEnHeuresMinutes(C.FValue, {}));
      else if (C.FAvecFormatDuree)
        P.push_back(C.FIOutilDuree->DureeEnChaineAuFormat(C.FValue, C.FFormatDuree));
      else
        P.push_back(C.FIOutilDuree->DureeEnChaine(C.FValue));
      break;
    case dwCoche:
      if (C.FTypeCoche == csCocheVerteAvecCadre || C.FTypeCoche == csCocheVerteInactiveAvecCadre)
        P.emplace_back("[X]");
      else if (C.FTypeCoche == csCocheGriseAvecCadre || C.FTypeCoche == csCocheGriseInactiveAvecCadre)
        P.emplace_back("[/]");
      break;
    case dwValTexte:
      if (!AppliquerZero(C.FValue == 0, C.FAffZero, P))
        break;
      // The original text wins over the number, so a typed value reads exactly as it was entered.
      if (!C.FTexte.empty())
        P.push_back(C.FTexte);
      else {
        // Two passes: the inner Format turns "%%.%df" with 2 decimals into "%.2f", the outer one
        // applies it to the value. 0.75 with the suffix "kg" then reads "0.75 kg".
        std::string LTexte = Format(Format("%%.%df", {DecimalesBornees(C.FDigit)}), {C.FValue});
        if (!C.FSuffix.empty())
          LTexte += " " + C.FSuffix;
        P.push_back(LTexte);
      }
      break;
    case dwTel:
      // Prefix 33 and a number give "(+ 33) number"; the prefix alone gives "+ 33". With no prefix
      // the text is written as it is, even when empty.
      if (!C.FPrefix.empty() && !C.FTexte.empty())
        P.push_back(Format("(+ %s) %s", {C.FPrefix, C.FTexte}));
      else if (!C.FPrefix.empty())
        P.push_back(Format("+ %s", {C.FPrefix}));
      else
        P.push_back(C.FTexte);
      break;
    case dwDrawCtrl:
      if (LStatOuCsv)
        PartiesDrawControl(C.FSingleElementInfo.FDrawCtrl, P);
      break;
    case dwNote:
      P.push_back(TUtilitaireNoteString::NoteToStr(C.FNote, C.FAvecZero, C.FNbDecimalesASaisir, C.FBaremeGeneral, C.FAvecFelicitations,
                                                   C.FAuFormatIDNB, C.FAfficherDecimale, C.FAuFormatSIDI));
      break;
    case dwNoteBareme:
      P.push_back(
        TUtilitaireNoteString::NoteToStrBareme(C.FNote, C.FBareme, C.FNbDecimalesASaisir, C.FBaremeGeneral, C.FAvecFelicitations));
      break;
    case dwCoeff: P.push_back(TUtilitaireNoteString::CoefficientToStr(C.FCoefficient, C.FAvecZero, C.FNbDecimalesASaisir)); break;
    case dwBareme: P.push_back(TUtilitaireNoteString::BaremeToStr(C.FBareme, C.FAfficherDecimale, C.FNbDecimalesASaisir)); break;
    case dwBonus:
      P.push_back(TUtilitaireNoteString::BonusToStr(C.FNote, C.FNbDecimalesASaisir, C.FBaremeGeneral, C.FAvecFelicitations));
      break;
    case dwSplittedCell:
      // Each sub-cell goes through its own ToString, so it fills its own cache and may itself be
      // split.
      for (const TypeInfosCell& LSousCellule : C.FSplittedCells)
        P.push_back(LSousCellule.ToString(AType));
      break;
    case dwDefault:
    case dwPeriode:
    case dwCustom: break;
  }
}
}  // namespace

std::string TexteDrawControl(TDrawControl* AControle)
{
  std::vector<std::string> LParties;
  PartiesDrawControl(AControle, LParties);
  return Joindre(LParties);
}

std::string TexteInfosCell(const TypeInfosCell& ACellule, TypeInfoCellExport AType)
{
  // A custom CSV text replaces everything, side elements included. It is still trimmed by Joindre.
  if (AType == iceCsv && !ACellule.CustomExportCSV.empty())
    return Joindre({ACellule.CustomExportCSV});
  // The order of the pushes is the reading order: left elements, main content, centre elements,
  // right elements.
  std::vector<std::string> LParties;
  for (const TElementInfo& LElement : ACellule.FLeftElementInfos)
    LParties.push_back(LElement.Texte(AType));
  PartiePrincipale(ACellule, AType, LParties);
  for (const TElementInfo& LElement : ACellule.FCenterElementInfos)
    LParties.push_back(LElement.Texte(AType));
  for (const TElementInfo& LElement : ACellule.FRightElementInfos)
    LParties.push_back(LElement.Texte(AType));
  return Joindre(LParties);
}

// The leading character lies in Unicode's private use area, so it needs a font that defines it.
// Level 2 gives that character followed by "2".
std::string TexteBoutonNiveau(int32_t ANiveau) { return "\uE95D" + std::to_string(ANiveau); }

// ---- The cell record ------------------------------------------------------------------------------

void TypeInfosCell::CreateStd(const std::string& ATexte, TAlignment ATxtAlign, const std::string& AHint)
{
  // The reset runs before the arguments are read, and they are references: passing this cell's own
  // FTexte or FHint would hand over a string that has just been replaced.
  Reinitialiser();
  FDrawCell = dwTexte;
  FTexte = ATexte;
  FHint = AHint;
  FTxtHAlign = ATxtAlign;
}

void TypeInfosCell::CreateNombre(double AValue, int32_t APrecision, TypeAffichageZero AZero, bool AAvecSeparateurMilliers)
{
  Reinitialiser();
  FDrawCell = dwNombre;
  FValue = AValue;
  FDigit = APrecision;
  FAffZero = AZero;
  FThousandSep = AAvecSeparateurMilliers;
  FTxtHAlign = taRightJustify;
}

void TypeInfosCell::CreateMonetaire(double AValue, int32_t APrecision, const std::string& ASuffix, bool AAvecSeparateurMilliers)
{
  Reinitialiser();
  FDrawCell = dwCurrency;
  // The range of the scaled integer; a value beyond it (or not a number) is held at its bound.
  const double LEchelle = std::nearbyint(AValue * 10000.0);
  // The amount is held as an integer of ten-thousandths: 12.345 becomes 123450. NaN is tested
  // first because it fails both range comparisons and would reach the cast. The 9.2e18 limits lie
  // just inside the 64-bit range, which keeps the cast defined.
  if (std::isnan(LEchelle))
    FCurrency = 0;
  else if (LEchelle >= 9.2e18)
    FCurrency = std::numeric_limits<int64_t>::max();
  else if (LEchelle <= -9.2e18)
    FCurrency = std::numeric_limits<int64_t>::min();
  else
    FCurrency = static_cast<int64_t>(LEchelle);
  FDigit = APrecision;
  FSuffix = ASuffix;
  FThousandSep = AAvecSeparateurMilliers;
  FTxtHAlign = taRightJustify;
}

void TypeInfosCell::CreateDate(TDateTime ADate, TypeDateTimeFormat AFormat, TDateTime ADateFin)
{
  Reinitialiser();
  FDrawCell = dwDate;
  FValue = ADate;
  FStopValue = ADateFin;
  FDateFormat = AFormat;
  // Dates that start with a day name are left-aligned, the others centred. An ADateFin of zero
  // means a single date, as the text side looks for a positive end.
  FTxtHAlign = AFormat.Contient(dfPrefixeNomJour) || AFormat.Contient(dfPrefixeNomJourLong) ? taLeftJustify : taCenter;
}

void TypeInfosCell::CreateTime(TDateTime ATime)
{
  Reinitialiser();
  FDrawCell = dwTime;
  FValue = ATime;
  FTxtHAlign = taRightJustify;
}

void TypeInfosCell::CreateDuree(double ADuree, const IPtr<IOutilDureeCP>& AIOutilDuree, TypeAffichageZero AZero)
{
  Reinitialiser();
  FDrawCell = dwDuree;
  FValue = ADuree;
  FIOutilDuree = AIOutilDuree;
  FAffZero = AZero;
  FAvecFormatDuree = false;
  FTxtHAlign = taRightJustify;
}

void TypeInfosCell::CreateDureeAvecFormat(double ADuree, const IPtr<IOutilDureeCP>& AIOutilDuree, TypeFormatDureeEnChaine AFormat,
                                          TypeAffichageZero AZero)
{
  // Must come first: CreateDuree resets the cell and clears FAvecFormatDuree, so a format set
  // before it would be lost.
  CreateDuree(ADuree, AIOutilDuree, AZero);
  FFormatDuree = AFormat;
  FAvecFormatDuree = true;
}

void TypeInfosCell::CreateImage(const std::string& ANomRessource, TAlignment APicHAlign, const std::string& AHint,
                                TVerticalAlignment APicVAlign)
{
  Reinitialiser();
  FDrawCell = dwImage;
  FNomRes = ANomRessource;
  // The picture's alignment goes both to the element and to the cell's FVAlign, so that they
  // agree.
  FSingleElementInfo.CreatePng(ANomRessource, AHint, APicVAlign);
  FSinglePicHAlign = APicHAlign;
  FVAlign = APicVAlign;
}

void TypeInfosCell::CreateGlyvoFontInfos(const TypeInfoChar& AInfoChar, TAlignment APicHAlign, TVerticalAlignment APicVAlign)
{
  Reinitialiser();
  FDrawCell = dwGlyvoFont;
  FSingleElementInfo.CreateGlyvoFont(AInfoChar, APicVAlign);
  FSinglePicHAlign = APicHAlign;
  FVAlign = APicVAlign;
}

void TypeInfosCell::CreateShapeText(const TShapeInfos& AInfoShape, TAlignment APicHAlign, TVerticalAlignment APicVAlign,
                                    const std::string& ATexte, TAlignment ATxtHAlign)
{
  Reinitialiser();
  FDrawCell = dwShapeTxt;
  FSingleElementInfo.CreateShapeText(AInfoShape, APicVAlign);
  FSinglePicHAlign = APicHAlign;
  FVAlign = APicVAlign;
  FTexte = ATexte;
  FTxtHAlign = ATxtHAlign;
}

void TypeInfosCell::CreateHtmlStd(const std::string& AHTML)
{
  Reinitialiser();
  FDrawCell = dwHtml;
  FTexte = AHTML;
}

void TypeInfosCell::CreateHtmlCache(THtmlDocument* ADoc)
{
  Reinitialiser();
  FDrawCell = dwHtml;
  // The content stays in the document rather than in FTexte; ToHint reads the document first when
  // there is one.
  FHtmlDoc = ADoc;
}

void TypeInfosCell::CreateCoche(TypeCocheSelec ACoche, bool AFille)
{
  Reinitialiser();
  FDrawCell = dwCoche;
  FTypeCoche = ACoche;
  FCocheFille = AFille;
}

void TypeInfosCell::CreateValTexte(double AValue, const std::string& ASuffix, const std::string& AOrigin, int32_t APrecision,
                                   TypeAffichageZero AZero)
{
  // Reuses the number setup, right alignment included, then changes the kind. The kind and
  // FAffZero must be set after this call, which resets them. An empty AOrigin makes the text come
  // from the value and suffix instead.
  CreateNombre(AValue, APrecision, azDefaut, false);
  FDrawCell = dwValTexte;
  FSuffix = ASuffix;
  FTexte = AOrigin;
  FVAlign = taVerticalCenter;
  FAffZero = AZero;
}

namespace
{
// Copies the marking settings into the cell, so its text no longer needs the parameters object. A
// null pointer leaves the values from the reset. It has to run after Reinitialiser, which would
// erase what it copied.
void LireReglagesNotes(TypeInfosCell& ACellule, IParametresNotes* AParametresNotes)
{
  if (!AParametresNotes)
    return;
  ACellule.FNbDecimalesASaisir = AParametresNotes->GetNbDecimalesASaisir();
  ACellule.FBaremeGeneral = AParametresNotes->GetBaremeGeneral();
  ACellule.FAvecFelicitations = AParametresNotes->GetAvecFelicitations();
}
}  // namespace

void TypeInfosCell::CreateNote(IParametresNotes* AParametresNotes, TypeNote ANote, bool AAvecZero, bool AAuFormatIDNB,
                               bool AAfficherDecimale, bool AAuFormatSIDI)
{
  Reinitialiser();
  FDrawCell = dwNote;
  FNote = ANote;
  FAvecZero = AAvecZero;
  FAuFormatIDNB = AAuFormatIDNB;
  FAfficherDecimale = AAfficherDecimale;
  FAuFormatSIDI = AAuFormatSIDI;
  FTxtHAlign = taRightJustify;
  LireReglagesNotes(*this, AParametresNotes);
}

void TypeInfosCell::CreateNoteBareme(IParametresNotes* AParametresNotes, TypeNote ANote, TypeNote ABareme)
{
  Reinitialiser();
  FDrawCell = dwNoteBareme;
  FNote = ANote;
  FBareme = ABareme;
  FTxtHAlign = taRightJustify;
  LireReglagesNotes(*this, AParametresNotes);
}

void TypeInfosCell::CreateCoefficient(IParametresNotes* AParametresNotes, TypeCoefficient ACoefficient, bool AAvecZero)
{
  Reinitialiser();
  FDrawCell = dwCoeff;
  FCoefficient = ACoefficient;
  FAvecZero = AAvecZero;
  FTxtHAlign = taRightJustify;
  // Only the number of decimals is taken, since the coefficient's text uses neither the general
  // scale nor the honours setting.
  if (AParametresNotes)
    FNbDecimalesASaisir = AParametresNotes->GetNbDecimalesASaisir();
}

void TypeInfosCell::CreateBareme(IParametresNotes* AParametresNotes, TypeNote ABareme, bool AAfficherDecimale)
{
  Reinitialiser();
  FDrawCell = dwBareme;
  FBareme = ABareme;
  FAfficherDecimale = AAfficherDecimale;
  FTxtHAlign = taRightJustify;
  if (AParametresNotes)
    FNbDecimalesASaisir = AParametresNotes->GetNbDecimalesASaisir();
}

void TypeInfosCell::CreateBonus(IParametresNotes* AParametresNotes, TypeNote ABonus)
{
  Reinitialiser();
  FDrawCell = dwBonus;
  // A bonus shares FNote with the marks; the text and GetStatDouble both read it from there.
  FNote = ABonus;
  FTxtHAlign = taRightJustify;
  LireReglagesNotes(*this, AParametresNotes);
}

void TypeInfosCell::AddElementsToCell(const std::vector<TElementInfo>& AElementInfos, TAlignment AHAlign)
{
  // Any alignment other than left or right goes to the centre list. Elements are appended, so
  // repeated calls add up.
  std::vector<TElementInfo>& LCible = AHAlign == taLeftJustify ? FLeftElementInfos
    : AHAlign == taRightJustify                                ? FRightElementInfos
                                                               : FCenterElementInfos;
  LCible.insert(LCible.end(), AElementInfos.begin(), AElementInfos.end());
  // A cell that has no kind yet becomes dwCustom, so it no longer counts as default. A cell that
  // has a kind keeps it, and the elements surround its content.
  if (FDrawCell == dwDefault)
    FDrawCell = dwCustom;
}

void TypeInfosCell::AppliquerLookTotal(TypeTotalStyle AStyle)
{
  FTotalStyle = AStyle;
  FLookCell = lcTotal;
  FFontColor = 0;
  FFontStyle = {fsBold};
  FVAlign = taVerticalCenter;
  FTxtHAlign = taRightJustify;
}

void TypeInfosCell::ConvertToStat()
{
  // The total look comes first because the switch then adjusts it: dates and durations move to the
  // left, and links swap the bold for an underline. Kinds not listed keep the look as it is.
  AppliquerLookTotal(tsDarkTotal);
  Alterne = false;
  NonEditable = false;
  ColSpan = 0;
  switch (FDrawCell) {
    case dwNombre:
    case dwValTexte:
      FTxtHAlign = taRightJustify;
      FFontColor = 0;
      break;
    case dwDate:
    case dwTime:
    case dwDuree:
      FTxtHAlign = taLeftJustify;
      FFontColor = 0;
      break;
    case dwMail:
    case dwLink:
      FFontStyle = {fsUnderline};
      FFontColor = 0xD25214;
      FTxtHAlign = taLeftJustify;
      break;
    default: break;
  }
}

double TypeInfosCell::GetStatDouble() const
{
  switch (FDrawCell) {
    // Undoes the scaling of CreateMonetaire: 123450 gives back 12.345.
    case dwCurrency: return static_cast<double>(FCurrency) / 10000.0;
    case dwCoche:
    case dwDrawCtrl: return EstCoche() ? 1 : 0;
    case dwNote:
    case dwBonus: return FNote;
    // The product is taken only when EstNoteNombre accepts the mark; any other value passes
    // through unmultiplied, so that it stays recognisable.
    case dwNoteBareme: return EstNoteNombre(FNote) ? FNote * FBareme : FNote;
    case dwCoeff: return FCoefficient;
    case dwBareme: return FBareme;
    default: return FValue;
  }
}

bool TypeInfosCell::EstCoche() const
{
  // For a check cell the state is in FTypeCoche, where the four framed styles count as checked.
  // For a control it is asked of the control, and only for the kinds that have an on/off state: a
  // button group or a drop-down list gives false.
  if (FDrawCell == dwCoche)
    return FTypeCoche == csCocheVerteAvecCadre || FTypeCoche == csCocheGriseAvecCadre || FTypeCoche == csCocheVerteInactiveAvecCadre ||
      FTypeCoche == csCocheGriseInactiveAvecCadre;
  if (FDrawCell != dwDrawCtrl || !FSingleElementInfo.FDrawCtrl)
    return false;
  TDrawControl* LControle = FSingleElementInfo.FDrawCtrl;
  const TypeGenreDrawControl LGenre = LControle->GetGenre();
  return (LGenre == gdcCaseACocher || LGenre == gdcBoutonRadio || LGenre == gdcInterrupteur) && LControle->EstCoche();
}

std::string TypeInfosCell::ToString(TypeInfoCellExport AType) const
{
  // The parser text has its own cache because it is lowercased and stripped of accents. A cached
  // text is returned as is, so fields must be set before the first call; an empty text is simply
  // computed again each time.
  std::string& LCache = AType == iceParseur ? FStringForParseur : FToString;
  if (!LCache.empty())
    return LCache;
  std::string LTexte = TexteInfosCell(*this, AType);
  if (AType == iceParseur)
    LTexte = SupprimerAccents(MinusculesLocaleUtilisateur(LTexte));
  LCache = LTexte;
  return LTexte;
}

// An explicit hint wins. HTML is reduced to a single line of plain text, and other kinds show the
// same text as the cell.
std::string TypeInfosCell::ToHint() const
{
  if (!FHint.empty())
    return FHint;
  if (FDrawCell == dwHtml) {
    int LLargeur = 0;
    return HTMLVersLigneTexte(ExtraireTexteHTML(FHtmlDoc ? FHtmlDoc->HTMLString() : FTexte, LLargeur, 0));
  }
  return ToString(iceDefault);
}

// Phone, mail and link cells keep the style they have; the call is ignored for them.
void TypeInfosCell::SetFontStyle(TFontStyles AStyle)
{
  if (FDrawCell != dwTel && FDrawCell != dwMail && FDrawCell != dwLink)
    FFontStyle = AStyle;
}

// Accepted only for image, glyph and control cells, and ignored otherwise. The cell's kind does
// not follow the new element.
void TypeInfosCell::SetSingleElementInfo(const TElementInfo& AElement)
{
  if (FDrawCell == dwImage || FDrawCell == dwGlyvoFont || FDrawCell == dwDrawCtrl)
    FSingleElementInfo = AElement;
}

// ---- A cell from typed text ------------------------------------------------------------------------

namespace
{
bool EstChiffre(char32_t C) { return C >= U'0' && C <= U'9'; }

// Only decimal digits (blanks around allowed), within the 32-bit range.
bool LireEntierDecimal(std::string_view ATexte, int32_t& AValeur)
{
  const std::string_view LTexte = Trim(ATexte);
  size_t I = 0;
  if (!LTexte.empty() && LTexte[0] == '-')
    I = 1;
  // Refuses empty text and a lone minus sign. After the digit check, TryStrToInt only has the
  // range left to judge.
  if (I >= LTexte.size())
    return false;
  for (size_t J = I; J < LTexte.size(); ++J)
    if (LTexte[J] < '0' || LTexte[J] > '9')
      return false;
  return TryStrToInt(LTexte, AValeur);
}

int32_t AnneeCourante() { return DecomposerDateTime(UtcMsEnDateTime(MaintenantUtcMs(), false)).Annee; }

// A whole date in the order of the locale's short pattern: two parts (the current year) or three.
bool LireDate(const std::string& ATexte, const TFormatSettings& AReglages, TDateTime& ADate)
{
  std::vector<std::string> LParties = DecouperChaine(ATexte, AReglages.DateSeparator, -1, true);
  if (LParties.size() < 2 || LParties.size() > 3)
    return false;
  // The -1 in third place marks a year that was not typed; the current year replaces it below.
  int32_t LValeurs[3] = {0, 0, -1};
  for (size_t I = 0; I < LParties.size(); ++I)
    if (LParties[I].empty() || LParties[I][0] == '-' || !LireEntierDecimal(LParties[I], LValeurs[I]))
      return false;
  const std::string LModele = MinusculesInvariantes(AReglages.ShortDateFormat);
  const size_t Y = LModele.find('y'), M = LModele.find('m'), D = LModele.find('d');
  int32_t LJour, LMois, LAnnee;
  // The order is read from the positions of y, m and d in the pattern: year first, day before
  // month, or else month first. With two parts under a year-first pattern the values are month
  // then day, so they cannot be read by the same positions as three.
  if (Y < M && M < D) {
    if (LParties.size() == 2) {
      LAnnee = -1;
      LMois = LValeurs[0];
      LJour = LValeurs[1];
    } else {
      LAnnee = LValeurs[0];
      LMois = LValeurs[1];
      LJour = LValeurs[2];
    }
  } else if (D < M) {
    LJour = LValeurs[0];
    LMois = LValeurs[1];
    LAnnee = LValeurs[2];
  } else {
    LMois = LValeurs[0];
    LJour = LValeurs[1];
    LAnnee = LValeurs[2];
  }
  LAnnee = LAnnee < 0 ? AnneeCourante() : AnneeSaisieSurQuatreChiffres(LAnnee);
  // Rejects days that do not exist, such as 31 February, so the text can go on to the next reader.
  return TryEncodeDate(LAnnee, LMois, LJour, ADate);
}

// Hours and minutes, with seconds when given, split by the locale's time separator.
bool LireHeure(const std::string& ATexte, const TFormatSettings& AReglages, TDateTime& AHeure)
{
  std::vector<std::string> LParties = DecouperChaine(ATexte, AReglages.TimeSeparator, -1, true);
  if (LParties.size() < 2 || LParties.size() > 3)
    return false;
  int32_t LValeurs[3] = {0, 0, 0};
  for (size_t I = 0; I < LParties.size(); ++I)
    if (LParties[I].empty() || LParties[I][0] == '-' || !LireEntierDecimal(LParties[I], LValeurs[I]))
      return false;
  // Only times within a day pass; 24:00 is refused. Negative parts were turned away in the loop.
  if (LValeurs[0] > 23 || LValeurs[1] > 59 || LValeurs[2] > 59)
    return false;
  AHeure = EncodeTime(LValeurs[0], LValeurs[1], LValeurs[2], 0);
  return true;
}

bool LireNombre(std::string_view ATexte, std::string_view ASeparateur, double& AValeur)
{
  // Infinity and NaN are refused even if the conversion accepts them, so a number cell made from
  // typed text is finite.
  return TryTexteEnDouble(ATexte, AValeur, ASeparateur) && std::isfinite(AValeur);
}

// Caps the length before narrowing it to 32 bits. The display later limits decimals to fifteen
// anyway.
int32_t LongueurBornee(size_t ALongueur) { return static_cast<int32_t>(std::min<size_t>(ALongueur, 1u << 20)); }
}  // namespace

void TypeInfosCell::CreateDepuisTexte(const std::string& ATexte)
{
  if (ATexte.empty()) {
    Reinitialiser();
    return;
  }
  // The fallback is set up first: each later reader replaces it on success, and each early return
  // leaves a plain text cell holding what was typed.
  CreateStd(ATexte, taLeftJustify, "");
  // Work is done on code points so that positions count characters, even for a multi-byte sign.
  // Text that starts with neither a digit nor a minus is not examined further.
  const std::u32string LCars = Utf8VersUtf32(ATexte);
  if (LCars.empty() || !(EstChiffre(LCars[0]) || LCars[0] == U'-'))
    return;
  // A copy: reading with another decimal separator must not touch what other threads read.
  TFormatSettings LReglages = FormatSettingsParDefaut();
  const std::string LTexte = Utf32VersUtf8(LCars);

  double LValeur = 0;
  if (LireNombre(LTexte, LReglages.DecimalSeparator, LValeur)) {
    int32_t LDecimales = 0;
    // A whole value gets no decimals even when typed as 12.00, while 12.50 keeps the two that were
    // typed. If the separator is not found in the text, two decimals are used.
    if (LValeur - std::trunc(LValeur) > 0) {
      const size_t LSeparateur = LTexte.find(LReglages.DecimalSeparator);
      LDecimales = LSeparateur == std::string::npos
        ? 2
        : LongueurBornee(NombreCaracteres(std::string_view(LTexte).substr(LSeparateur + LReglages.DecimalSeparator.size())));
    }
    CreateNombre(LValeur, LDecimales, azDefaut, false);
    return;
  }

  const size_t LBarre = LCars.find(U'/');
  // Needs a digit right on each side of the slash, which also keeps the two neighbouring reads
  // inside the text.
  if (LBarre != std::u32string::npos && LBarre >= 1 && LBarre + 1 < LCars.size() && EstChiffre(LCars[LBarre - 1]) &&
      EstChiffre(LCars[LBarre + 1])) {
    int32_t LNumerateur = 0, LDenominateur = 0;
    size_t LFin = LBarre + 1;
    while (LFin < LCars.size() && EstChiffre(LCars[LFin]))
      ++LFin;
    if (LireEntierDecimal(Utf32VersUtf8(LCars.substr(0, LBarre)), LNumerateur) &&
        LireEntierDecimal(Utf32VersUtf8(LCars.substr(LBarre + 1, LFin - LBarre - 1)), LDenominateur) && LDenominateur != 0) {
      // One character after the denominator is skipped as a separator. For "3/4 kg" the
      // denominator ends at index 3, so the suffix starts at 4: value 0.75, suffix "kg", and the
      // typed text is still what shows.
      const std::string LSuffixe = LFin + 1 < LCars.size() ? Utf32VersUtf8(LCars.substr(LFin + 1)) : std::string();
      CreateValTexte(static_cast<double>(LNumerateur) / LDenominateur, LSuffixe, ATexte, 2, azDefaut);
      return;
    }
  }

  TDateTime LDate = 0;
  if (LireDate(LTexte, LReglages, LDate)) {
    CreateDate(LDate, {dfAnnee4Digits}, 0);
    return;
  }
  if (LireHeure(LTexte, LReglages, LDate)) {
    CreateTime(LDate);
    return;
  }

  std::u32string LSansMilliers = LCars;
  if (!LReglages.ThousandSeparator.empty()) {
    std::string LSans = LTexte;
    RemplacerToutesOccurrences(LSans, LReglages.ThousandSeparator, "");
    LSansMilliers = Utf8VersUtf32(LSans);
  }
  // Positions of the first two non-digits. The search starts at 1 because the first character is a
  // digit or a minus sign already accepted above.
  size_t P1 = std::u32string::npos, P2 = std::u32string::npos;
  for (size_t I = 1; I < LSansMilliers.size(); ++I)
    if (!EstChiffre(LSansMilliers[I])) {
      if (P1 == std::u32string::npos)
        P1 = I;
      else {
        P2 = I;
        break;
      }
    }
  if (P1 == std::u32string::npos)
    return;
  const std::string LCaractere = Utf32VersUtf8(LSansMilliers.substr(P1, 1));
  const std::string LAvant = Utf32VersUtf8(LSansMilliers.substr(0, P1));
  // A single sign at the very end is a unit: "50%" gives the value 50 with the suffix "%". "8h"
  // also ends here, as a number with a unit rather than a duration.
  if (P1 + 1 == LSansMilliers.size()) {
    if (LireNombre(LAvant, LReglages.DecimalSeparator, LValeur))
      CreateValTexte(LValeur, LCaractere, ATexte, 0, azDefaut);
    return;
  }
  if (LSansMilliers[P1] == U'h') {
    int32_t LHeures = 0, LMinutes = 0;
    const std::string LApres = Utf32VersUtf8(LSansMilliers.substr(P1 + 1));
    if (LireEntierDecimal(LAvant, LHeures) && LireEntierDecimal(LApres, LMinutes)) {
      // Hours and minutes become a fraction of a day: "8h30" gives 8/24 + 30/1440, about 0.354.
      // The typed parts are stored after the call because it resets the cell.
      CreateDuree(LHeures / 24.0 + LMinutes / 1440.0, nullptr, azDefaut);
      FPrefix = LAvant;
      FSuffix = LApres;
    }
    return;
  }
  // Takes whatever sign was typed as the decimal mark. In a locale with a decimal comma, "12.5"
  // has its sign at position 2, reads as 12.5 and gets 4 - 2 - 1 = 1 decimal.
  LReglages.DecimalSeparator = LCaractere;
  const size_t LLongueur = P2 == std::u32string::npos ? LSansMilliers.size() : P2 + 1;
  if (!LireNombre(Utf32VersUtf8(LSansMilliers.substr(0, LLongueur)), LReglages.DecimalSeparator, LValeur))
    return;
  // The decimals: the characters after the separator, up to the second non-digit when there is one.
  if (P2 == std::u32string::npos)
    CreateNombre(LValeur, LongueurBornee(LSansMilliers.size() - P1 - 1), azDefaut, false);
  else
    CreateValTexte(LValeur, std::string(Trim(Utf32VersUtf8(LSansMilliers.substr(P2 + 1)))), ATexte, LongueurBornee(P2 - P1), azDefaut);
}

// The run-time library's window: the century that puts the year within fifty years of now.
int32_t AnneeSaisieSurQuatreChiffres(int32_t AAnnee)
{
  if (AAnnee < 0 || AAnnee >= 100)
    return AAnnee;
  // If the current year is 2024 the pivot is 1974 and the base 1900: 75 gives 1975, while 74 falls
  // on the pivot and moves to 2074. Years that are negative or already 100 and above are returned
  // unchanged.
  const int32_t LPivot = AnneeCourante() - 50;
  int32_t LAnnee = LPivot / 100 * 100 + AAnnee;
  if (LAnnee <= LPivot)
    LAnnee += 100;
  return LAnnee;
}

// ---- Grouping rows ------------------------------------------------------------------------------

void TypeInfoCumul::CreateLevel(bool AEstDeploye, int32_t ALevel, int32_t ALevelMax, TypeDessinCumul ADessinCumul)
{
  *this = TypeInfoCumul();
  FEstDeploye = AEstDeploye;
  FLevel = ALevel;
  FLevelMax = ALevelMax;
  DessinCumul = ADessinCumul;
  OptionsCumul = {ocDeployable};
  CustomColIndex = -1;
  AvecCouleurs = true;
  // Level 0 is raised to 1 and the maximum to at least 2, so the row stays below the last level: 0
  // of 1 becomes 1 of 2. With a maximum of 0 nothing changes and the row cannot be expanded.
  if (ALevel == 0 && ALevelMax > 0) {
    FLevel = 1;
    FLevelMax = std::max(FLevelMax, 2);
  }
}

// The last level has nothing below it to open: level 1 of 2 can be expanded, level 2 of 2 cannot.
// Titles never can, whatever their options.
bool TypeInfoCumul::EstDeployable() const { return OptionsCumul.Contient(ocDeployable) && DessinCumul != dcTitre && FLevel < FLevelMax; }
