// Attributes and style declarations applied to nodes, the value readers of style texts, and the
// inheritance that fills what a node leaves unset from its ancestors.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTMLProprietesCss.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Dessin/CodecsImages.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr TColor CouleurLien = 0xD25214;  // #1452D2
constexpr TColor CouleurLienClair = 0xFFFD74;  // light cyan, for dark backgrounds
// With these two, 12 points make 12 * 96 / 72 = 16 pixels before the canvas ratio is applied.
constexpr double PointsParPouce = 72.0;
constexpr double PixelsParPouce = 96.0;
constexpr std::string_view FonctionRotation = "rotate(";
// Number of characters read after "rotate(", a sign included. "rotate(90deg)" gives "90d", from
// which ParseInteger takes 90.
constexpr size_t ChiffresRotation = 3;

// Changes the letters A to Z alone, whatever the locale; the bytes of accented UTF-8 letters pass
// through unchanged.
std::string MinusculesAscii(std::string_view ATexte)
{
  std::string LRes(ATexte);
  for (char& c : LRes)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return LRes;
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

template <size_t N>
int Position(const std::array<std::string_view, N>& ATable, std::string_view AValeur)
{
  return ChercherDansTable(ATable, AValeur);
}

// A name of the enumeration, its first value for a name it does not have.
template <class E>
E ValeurNommee(std::string_view ANom)
{
  int64_t v = TypeInfo<E>()->ValeurDeNom(ANom);
  return static_cast<E>(v < 0 ? TBornesEnumeration<E>::Min : v);
}

// The first UTF-16 unit of the value, or 0 for an empty one.
TypeCodeChar PremierCaractere(std::string_view AValeur)
{
  std::u16string LUtf16 = Utf8VersUtf16(AValeur);
  return LUtf16.empty() ? 0 : LUtf16[0];
}
}  // namespace

// ---- The attribute scanner -------------------------------------------------------------------

namespace
{
// Computed from the table at compile time, so it follows when a longer attribute name is added.
// ParseTagAttributes uses it to bound its retries on unknown names.
constexpr size_t LongueurMaxNomAttribut = [] {
  size_t n = 0;
  for (std::string_view LNom : AttributsHtml)
    n = std::max(n, LNom.size());
  return n;
}();

bool FinNomAttribut(char c) { return c == '\0' || c == ' ' || c == '/' || c == '=' || c == '>'; }
}  // namespace

// A name written without a value counts if it is listed in AttributsSansValeur; for any other
// attribute the bare form is ignored.
void ApplyBareAttribute(THtmlContent* AHC, TypeAttributHtml AAttribute)
{
  if (std::find(AttributsSansValeur.begin(), AttributsSansValeur.end(), AAttribute) != AttributsSansValeur.end())
    AHC->ApplyAttribute({}, AAttribute, {});
}

// Passes a value on without its leading spaces; an empty or blank value applies nothing. A style
// is cut into declarations, each applied on its own: "color: Red;width:10px" gives "color" with
// "Red", then "width" with "10px". Names are lower-cased here, values later by the ApplyAttribute
// of the node's class.
void ApplyAttributeValue(THtmlContent* AHC, TypeAttributHtml AAttribute, std::string_view AValue)
{
  size_t i = 0;
  while (i < AValue.size() && AValue[i] == ' ')
    ++i;
  if (i >= AValue.size())
    return;
  if (AAttribute != ahStyle) {
    AHC->ApplyAttribute({}, AAttribute, AValue.substr(i));
    return;
  }
  // Declarations "name: value;"; a declaration without ":" runs on to the next one's ":".
  while (i < AValue.size()) {
    size_t LDeuxPoints = AValue.find(':', i);
    // What is left has no ":" and so no value; it is dropped.
    if (LDeuxPoints == std::string_view::npos)
      break;
    std::string LPropriete = MinusculesAscii(Trim(AValue.substr(i, LDeuxPoints - i)));
    size_t j = LDeuxPoints + 1;
    while (j < AValue.size() && AValue[j] == ' ')
      ++j;
    size_t LFin = AValue.find(';', j);
    // The last declaration needs no ";": its value runs to the end of the text, and i then passes
    // the end and stops the loop.
    if (LFin == std::string_view::npos)
      LFin = AValue.size();
    AHC->ApplyAttribute(LPropriete, ahStyle, AValue.substr(j, LFin - j));
    i = LFin + 1;
  }
}

// Reads the attributes from left to right and applies them in that order, so a later one can
// replace what an earlier one set. Each branch moves i forward, which is what guarantees the end
// of the loop.
void ParseTagAttributes(THtmlContent* AHC, std::string_view ATexte)
{
  size_t i = 0;
  const size_t n = ATexte.size();
  while (i < n) {
    if (ATexte[i] == ' ') {
      ++i;
      continue;
    }
    size_t LFinNom = i;
    while (LFinNom < n && !FinNomAttribut(ATexte[LFinNom]))
      ++LFinNom;
    if (LFinNom == i) {
      ++i;  // a "/", "=" or ">" that no name precedes
      continue;
    }
    // An unknown name is skipped one character at a time, so that its end can still be read as
    // a name; a run longer than every name can only match by its end.
    if (LFinNom - i > LongueurMaxNomAttribut) {
      i = LFinNom - LongueurMaxNomAttribut;
      continue;
    }
    int LAttribut = ChercherDansTable(AttributsHtml, MinusculesNomHtml(ATexte.substr(i, LFinNom - i)));
    if (LAttribut < 0) {
      ++i;
      continue;
    }
    auto LGenre = static_cast<TypeAttributHtml>(LAttribut);
    char LSuite = LFinNom < n ? ATexte[LFinNom] : '\0';
    if (LSuite == '=') {
      // Only double-quoted values: any other form ends the tag's attributes.
      size_t LGuillemet = LFinNom + 1;
      if (LGuillemet >= n || ATexte[LGuillemet] != '"')
        return;
      size_t LFermant = ATexte.find('"', LGuillemet + 1);
      if (LFermant == std::string_view::npos)
        return;
      // An empty pair of quotes applies nothing, not even for an attribute that needs no value.
      if (LFermant > LGuillemet + 1)
        ApplyAttributeValue(AHC, LGenre, ATexte.substr(LGuillemet + 1, LFermant - LGuillemet - 1));
      i = LFermant + 1;
    } else if (LSuite == ' ' || LSuite == '>') {
      ApplyBareAttribute(AHC, LGenre);
      // The space or ">" that ended the name is left for the next turn, which skips it.
      i = LFinNom;
    } else if (LSuite == '/' && LFinNom + 1 < n && ATexte[LFinNom + 1] == '>') {
      ApplyBareAttribute(AHC, LGenre);
      i = LFinNom + 1;
    } else {
      // A name that runs to the end of the text is not applied, so a bare attribute in last place
      // counts when the text still carries the ">" or "/>" after it. A name followed by a "/"
      // alone is passed over.
      if (LFinNom >= n)
        return;
      i = LFinNom + 1;
    }
  }
}

// ---- Value readers ---------------------------------------------------------------------------

int32_t THtmlContent::ParseInteger(std::string_view AText, int32_t ANumerator) const
{
  size_t i = 0;
  while (i < AText.size() && AText[i] == ' ')
    ++i;
  bool LNegatif = false;
  if (i < AText.size() && (AText[i] == '-' || AText[i] == '+'))
    LNegatif = AText[i++] == '-';
  size_t LDebut = i;
  int64_t LValeur = 0;
  // Capping at each digit keeps the product far within 64 bits however long the number is. The
  // limit is the largest int32_t, so negating the value at the end cannot overflow either.
  while (i < AText.size() && EstChiffre(AText[i]))
    LValeur = std::min<int64_t>(std::numeric_limits<int32_t>::max(), LValeur * 10 + (AText[i++] - '0'));
  if (i == LDebut)
    return 0;
  // The percentage is worked out on the unsigned value and brought back into range; the sign is
  // put on afterwards.
  if (i < AText.size() && AText[i] == '%')
    LValeur = std::clamp<int64_t>(Round64(static_cast<double>(LValeur) * ANumerator / 100.0), 0, std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(LNegatif ? -LValeur : LValeur);
}

// With a numerator of 0, any percentage reads as 0. ParseInteger never returns the smallest
// int32_t, so changing the sign cannot overflow.
int32_t THtmlContent::ParseAbsInteger(std::string_view AText) const
{
  int32_t v = ParseInteger(AText, 0);
  return v < 0 ? -v : v;
}

// The whole trimmed text must be a finite number, otherwise the result is 0: "1,5" gives 1.5 but
// "1.5em" gives 0. This is stricter than ParseInteger, which stops at the first character it
// cannot read.
double THtmlContent::ParseFloat(std::string_view AText) const
{
  // "," and "." are both the decimal point, whatever the process locale.
  std::string LTexte(Trim(AText));
  std::replace(LTexte.begin(), LTexte.end(), ',', '.');
  double LValeur = 0;
  const char* LFin = LTexte.data() + LTexte.size();
  auto [p, e] = std::from_chars(LTexte.data(), LFin, LValeur);
  if (e != std::errc() || p != LFin || !std::isfinite(LValeur))
    return 0;
  return LValeur;
}

// Looks back for the last digit and compares all that follows it with the known units, ignoring
// case. The comparison is exact, so a space between number and unit leaves the unit undefined, as
// does a text without digits.
TypeParamUnit THtmlContent::ParseUnit(std::string_view AText) const
{
  for (size_t i = AText.size(); i-- > 0;)
    if (EstChiffre(AText[i])) {
      std::string LSuite = MinusculesAscii(AText.substr(i + 1));
      for (TypeParamUnit u : {puPt, puPx, puPerCent})
        if (LSuite == MotsUnites[u])
          return u;
    }
  return puNotDefined;
}

// Writes APixels for points and pixels or APercent for a percentage, and leaves the other as the
// caller set it. With a ratio of 1, "12pt" gives 16 pixels. A number without unit is taken as
// pixels, with no canvas ratio, if APlain is true; otherwise neither output changes. The returned
// unit tells the caller which case applied.
TypeParamUnit THtmlContent::ParseLength(std::string_view AText, int32_t& APixels, int32_t& APercent, bool APlain) const
{
  TypeParamUnit LUnite = ParseUnit(AText);
  switch (LUnite) {
    case puPt: APixels = BornerLongueur(ParseInteger(AText, 100) * CanvasRatio() * PixelsParPouce / PointsParPouce); break;
    case puPx: APixels = BornerLongueur(ParseInteger(AText, 100) * CanvasRatio()); break;
    // The numerator of 100 makes ParseInteger return the percentage itself: "50%" gives 50.
    case puPerCent: APercent = BornerLongueur(ParseInteger(AText, 100)); break;
    case puNotDefined:
      if (APlain)
        APixels = BornerLongueur(ParseInteger(AText, 100));
      break;
  }
  return LUnite;
}

bool THtmlContent::ParseSides(std::string_view AText, TBorderPixels& APixels, TRect& APercent) const
{
  // Both outputs start at 0 because ParseLength fills just one of the two for each side.
  APixels = {0, 0, 0, 0};
  APercent = TRect{};
  std::vector<std::string> LMorceaux = Morceaux(AText);
  if (LMorceaux.empty())
    return false;
  // A single value holds for the four sides, in pixels or in percent.
  if (LMorceaux.size() == 1) {
    (void)ParseLength(LMorceaux[0], APixels[bTop], APercent.Top, true);
    APixels.fill(APixels[bTop]);
    APercent = {APercent.Top, APercent.Top, APercent.Top, APercent.Top};
    return true;
  }
  // Top, right, bottom, left; the sides not given stay 0 (they do not mirror the given ones).
  int32_t* LPourcents[4] = {&APercent.Top, &APercent.Right, &APercent.Bottom, &APercent.Left};
  // "10px 5%" sets the top to 10 pixels (ratio 1) and the right to 5 percent, and leaves bottom
  // and left at 0. Pieces after the fourth are ignored.
  for (size_t i = 0; i < 4 && i < LMorceaux.size(); ++i)
    (void)ParseLength(LMorceaux[i], APixels[i], *LPourcents[i], true);
  return true;
}

bool THtmlContent::ParseBorderStyle(std::string_view AText, TPenStyle& AStyle) const
{
  // Parallel to MotsStylesBordure: the position of the word found there is the index here, so both
  // tables must keep the same order and length.
  static constexpr TPenStyle LStyles[] = {psDot, psDash, psSolid, psSolid, psSolid, psSolid, psSolid, psSolid, psClear, psClear};
  int i = Position(MotsStylesBordure, AText);
  if (i < 0)
    return false;
  AStyle = LStyles[i];
  return true;
}

// Reads width, style and colour in any order, but needs a width: without a piece that starts with
// a digit it returns false and leaves the three outputs alone. "solid 2px red" gives 2 pixels at a
// ratio of 1, psSolid and red. A missing style becomes psSolid and a missing colour the separator
// colour.
bool THtmlContent::ParseBorderSide(std::string_view AText, int32_t& AWidth, TPenStyle& AStyle, TColor& AColor) const
{
  std::vector<std::string> LMorceaux = Morceaux(AText);
  if (LMorceaux.empty())
    LMorceaux.emplace_back(AText);
  if (LMorceaux.size() == 1)
    LMorceaux[0] = MinusculesAscii(LMorceaux[0]);
  auto LLargeur = std::find_if(LMorceaux.begin(), LMorceaux.end(), [](const std::string& m) { return !m.empty() && EstChiffre(m[0]); });
  if (LLargeur == LMorceaux.end())
    return false;
  // The percentage goes into a local that is not used. A width in percent or without a unit
  // therefore leaves AWidth as the caller set it.
  int32_t LSansPourcent = 0;
  (void)ParseLength(*LLargeur, AWidth, LSansPourcent, false);
  // The width is removed so that the searches for a style and a colour do not try it.
  LMorceaux.erase(LLargeur);
  AStyle = psSolid;
  for (auto it = LMorceaux.begin(); it != LMorceaux.end(); ++it)
    if (ParseBorderStyle(*it, AStyle)) {
      // Erasing invalidates the loop's iterators, hence the break right after it.
      LMorceaux.erase(it);
      break;
    }
  AColor = CouleurSeparateur();
  // The first remaining piece that reads as a colour wins; the others are ignored.
  for (const std::string& m : LMorceaux) {
    TColor LCouleur;
    if (LireCouleurCSS(m, LCouleur, clNone)) {
      AColor = LCouleur;
      break;
    }
  }
  return true;
}

// Gives the four sides the same width, style and colour. When ParseBorderSide finds no width, as
// for "none", the three outputs are set to no border and the result is false, so the caller gets
// complete values in both cases.
bool THtmlContent::ParseBorderShorthand(std::string_view AText, TBorderPixels& AWidths, TBorderStyles& AStyles,
                                        TBorderColors& AColors) const
{
  int32_t LLargeur = 0;
  TPenStyle LStyle = psSolid;
  TColor LCouleur = clNone;
  if (ParseBorderSide(AText, LLargeur, LStyle, LCouleur)) {
    AWidths.fill(LLargeur);
    AStyles.fill(LStyle);
    AColors.fill(LCouleur);
    return true;
  }
  AWidths.fill(0);
  AStyles.fill(psClear);
  AColors.fill(clNone);
  return false;
}

// ---- ApplyAttribute --------------------------------------------------------------------------

void THtmlContent::ApplyAttribute(std::string_view, TypeAttributHtml AAttribute, std::string_view AValue)
{
  switch (AAttribute) {
    case ahId: FId = AValue; break;
    case ahTObject: {
      // A number that does not read leaves the attribute unset; a number is never a pointer.
      int64_t LNumero;
      if (FDocument && TryStrToInt64("$" + std::string(AValue), LNumero))
        FNodeData = FDocument->ObjetHote(LNumero);
      break;
    }
    case ahBorder:
      // The sign is dropped and 0 changes nothing, so a border of 0 does not remove one that is
      // already set.
      if (int32_t n = ParseAbsInteger(AValue); n > 0) {
        FBorderPixels.fill(BornerLongueur(n * CanvasRatio()));
        FBorderStyles.fill(psSolid);
        FBorderColors.fill(CouleurSeparateur());
      }
      break;
    case ahTitle: FTitle = AValue; break;
    case ahClass:
      // Stored before the callback runs, so OnDecodeClass finds the node with its new class.
      FClass = AValue;
      if (FDocument && FDocument->OnDecodeClass)
        FDocument->OnDecodeClass(FClass, this);
      break;
    case ahOnClick: FOnClick = AValue; break;
    case ahOnMouseOver: FOnMouseOver = AValue; break;
    case ahOnMouseOut: FOnMouseOut = AValue; break;
    case ahHidden: FHidden = true; break;
    case ahOverrideFtSize: FOverrideFtSize = true; break;
    case ahTag: {
      int64_t LValeur;
      if (TryStrToInt64(AValue, LValeur))
        FNodeTag = LValeur;
      break;
    }
    default: break;
  }
}

namespace
{
// The position in ClassesLien is the value of TypeUrlType, so the table must follow the order of
// the enumeration. A class that is not in it gives utDefault.
TypeUrlType TypeUrlDeClasse(std::string_view AClasse)
{
  int i = ChercherDansTable(ClassesLien, AClasse);
  return i < 0 ? utDefault : static_cast<TypeUrlType>(i);
}
}  // namespace

// Works out the look again from FUrlType and FURL, so the link ends up the same whether its class
// or its address comes first in the tag. It replaces any font colour the node had by then.
void THtmlInLine::AppliquerStyleLien()
{
  if (FUrlType == utRollOver)
    FftStyles.Exclure(fsUnderline);
  else
    FftStyles.Inclure(fsUnderline);
  FColors[fcsFont] = FUrlType == utDefaultClair ? CouleurLienClair : CouleurLien;
  // a link within the page is shown greyed
  if (FURL.starts_with('#') && FDocument)
    FColors[fcsFont] = FDocument->DisabledFontColor();
}

// Reads an image embedded in the attribute as Base64. The prefix selects the decoder; a source
// without a known prefix leaves the node's images as they were, while a known one drops them
// before decoding, even if the data then turns out to be unreadable.
void THtmlInLine::ImageDepuisDonnees(std::string_view ASource)
{
  std::string LSource(ASource);
  // Data wrapped over several lines is joined first, so that line breaks disturb neither the
  // prefix comparison nor the Base64 reading.
  SupprimerCaracteres(LSource, "\r\n");
  int LGenre = -1;
  for (size_t i = 0; i < PrefixesImageDonnees.size() && LGenre < 0; ++i)
    if (std::string_view(LSource).starts_with(PrefixesImageDonnees[i]))
      LGenre = static_cast<int>(i);
  if (LGenre < 0)
    return;
  std::optional<std::vector<uint8_t>> LOctets = LireBase64(std::string_view(LSource).substr(PrefixesImageDonnees[LGenre].size()));
  FWicImg.reset();
  FBmp.reset();
  if (!LOctets)
    return;
  const uint8_t* D = LOctets->data();
  size_t n = LOctets->size();
  try {
    TBitmap LImage;
    switch (static_cast<TypeImageDonnees>(LGenre)) {
      case idPng:
      case idJpg:
        // the platform's imaging component reads the bytes, whatever the prefix says
        if (EstPng(D, n))
          DecoderPng(D, n, LImage);
        else if (EstJpeg(D, n))
          DecoderJpeg(D, n, LImage);
        break;
      case idGif: DecoderGif(D, n, LImage); break;
      case idTiff: DecoderTiff(D, n, LImage); break;
      case idBmp: DecoderBmp(D, n, LImage); break;
      case idWmf:
      case idEmf: break;  // no decoder of metafiles: the node has no image, as for a failed load
    }
    // Still empty for a metafile, and for a PNG or JPEG prefix over bytes that are neither.
    if (LImage.Empty())
      return;
    // A BMP is kept as a bitmap drawn with transparency; all the other formats end up in FWicImg.
    if (LGenre == idBmp) {
      FBmp = std::make_unique<TBitmap>();
      FBmp->Echanger(LImage);
      FBmp->SetTransparent(true);
      return;
    }
    FWicImg = std::make_unique<TWICImage>();
    FWicImg->PrendreBitmap(LImage);
    // Under a PNG or JPEG prefix the bytes decide the format, as they did for the decoder: JPEG
    // data behind a PNG prefix is recorded as wifJpeg.
    FWicImg->SetImageFormat(LGenre == idGif ? wifGif : LGenre == idTiff ? wifTiff : EstJpeg(D, n) ? wifJpeg : wifPng);
  } catch (const Exception&) {
    // a damaged or oversized picture: the node stays without image
  }
}

// Tries the image cache, then a JPEG resource, then a bitmap resource, each failure leading to the
// next. If all three fail, the node has no image and no exception leaves the method.
void THtmlInLine::ImageDepuisRessource(const std::string& ANom)
{
  // The former images go first, so that a failed load does not leave the picture of an earlier
  // resource.
  FPng = nullptr;
  FJpg.reset();
  FBmp.reset();
  try {
    FPng = ImageEnCache(ANom);
  } catch (const Exception&) {
    FPng = nullptr;  // no image cache registered
  }
  if (!FPng) {
    try {
      FJpg = ChargerJpegRessource(ANom);
    } catch (const Exception&) {
      try {
        FBmp = ChargerBitmapRessource(ANom);
      } catch (const Exception&) {}
    }
    return;
  }
  // For printing, the cached image is replaced by a bitmap prepared with the document's background
  // colour. The choice is made when the attribute is applied, so a later change of FDrawOptions
  // does not affect a node already loaded.
  if (FDocument && FDocument->FDrawOptions.Contient(doPrintMode)) {
    FBmp = std::make_unique<TBitmap>();
    FPng->InitTransparentBitmap(*FBmp, FDocument->DefaultBackColor());
    FPng = nullptr;
  }
}

void THtmlInLine::ApplyAttribute(std::string_view APropertyName, TypeAttributHtml AAttribute, std::string_view AValue)
{
  THtmlContent::ApplyAttribute(APropertyName, AAttribute, AValue);
  // Inline nodes of other types, such as hiSub and hiSup, ignore their style attribute.
  static constexpr TypeHtmlsInLine LAvecStyle{hiSpan, hiA, hiHr, hiInput, hiSelect, hiTextArea, hiPre, hiImg, hiGlyvoFont};
  switch (AAttribute) {
    case ahStyle:
      // Properties that are not in the table are ignored. The lower-cased value is a temporary
      // that ends with this statement, so a setter must copy what it wants to keep.
      if (int LPropriete = ChercherDansTable(ProprietesCSS, APropertyName); LPropriete >= 0 && LAvecStyle.Contient(FInLineType))
        (void)ApplyCssProperty(static_cast<TypeProprieteCSS>(LPropriete), MinusculesAscii(AValue));
      break;
    case ahHref:
      if (FInLineType == hiA) {
        // The address is stored unescaped, and the link look is applied once there is an address.
        // Nodes other than hiA ignore the attribute.
        FURL = DesechapperXmlSimple(AValue, false);
        if (!FURL.empty())
          AppliquerStyleLien();
      }
      break;
    case ahType:
      if (int i = ChercherDansTable(TypesInput, AValue); i >= 0 && FInLineType == hiInput) {
        FInputAttribute = static_cast<TypeInputAttribute>(i);
        // An input whose type is known is aligned to the right unless an alignment has already
        // been set.
        if (FHAlign == haInherit)
          FHAlign = haRight;
      }
      break;
    case ahValue:
      FValue = AValue;
      // Cleared here and under ahMaxLength, so that a result obtained with the former value or
      // length is not taken as current.
      FMaxLValueValide = false;
      break;
    case ahChecked: FChecked = true; break;
    case ahDisabled: FDisabled = true; break;
    case ahDown: FDown = true; break;
    case ahReadOnly: FReadOnly = true; break;
    case ahName: FName = AValue; break;
    case ahRows: FRows = BornerLongueur(ParseAbsInteger(AValue)); break;
    case ahCols: FCols = BornerLongueur(ParseAbsInteger(AValue)); break;
    case ahMaxLength:
      FMaxLength = ParseAbsInteger(AValue);
      FMaxLValueValide = false;
      break;
    case ahSize: FInputSize = BornerLongueur(ParseAbsInteger(AValue)); break;
    case ahSrc:
      // Only embedded data is read: a source that is a plain address matches no prefix and leaves
      // the node without a new image.
      if (FInLineType == hiImg)
        ImageDepuisDonnees(AValue);
      break;
    case ahClass:
      // The base class has already stored the name in FClass; for a link it also selects the kind
      // of link, and with it the colour and underline.
      if (FInLineType == hiA) {
        FUrlType = TypeUrlDeClasse(AValue);
        AppliquerStyleLien();
      }
      break;
    case ahResourceId:
      FResourceId = AValue;
      ImageDepuisRessource(FResourceId);
      break;
    case ahGlyvoCode: FGlyvoCode = PremierCaractere(AValue); break;
    case ahFfGlyvoCode: FFullFrmGlyvoCode = PremierCaractere(AValue); break;
    case ahGlyvoSup: FGlyvoSuperPos = ValeurNommee<TypeGlyvoFontSuperposition>(AValue); break;
    case ahGlyvoSupTxt: FGlyvoStateText = AValue; break;
    case ahGlyvoSupClr: FGlyvoSupClr = ValeurNommee<TypeGlyvoFontColor>(AValue); break;
    case ahFfGlyvoClr: FFullFrmGlyvoClr = ValeurNommee<TypeGlyvoFontColor>(AValue); break;
    case ahFfGlyvoRatio: FFullFrmGlyvoRatio = ValeurNommee<TypeGlyvoFontRatio>(AValue); break;
    case ahGlyvoDtrFr: FGlyvoDetourForce = true; break;
    case ahGlyvoBlcDs: FGlyvoFontRondBlancEnDessous = true; break;
    case ahFfGlyvoDtr: FFullFrmDetour = true; break;
    case ahGlyvoDtrClr: (void)LireCouleurCSS(AValue, FGlyvoDetourColor, clNone); break;
    default: break;
  }
}

// Same order as for inline nodes: the common attributes first, then those of a block, with its own
// list of the types that accept a style.
void THtmlBlock::ApplyAttribute(std::string_view APropertyName, TypeAttributHtml AAttribute, std::string_view AValue)
{
  THtmlContent::ApplyAttribute(APropertyName, AAttribute, AValue);
  static constexpr TypeHtmlsBlock LAvecStyle{hbDiv, hbP,  hbTable, hbTr, hbTd, hbTh, hbH1,         hbH2,       hbH3,
                                             hbH4,  hbH5, hbH6,    hbUl, hbOl, hbLi, hbBlockquote, hbFieldSet, hbLegend};
  switch (AAttribute) {
    case ahStyle:
      if (int LPropriete = ChercherDansTable(ProprietesCSS, APropertyName); LPropriete >= 0 && LAvecStyle.Contient(FBlockType))
        (void)ApplyCssProperty(static_cast<TypeProprieteCSS>(LPropriete), MinusculesAscii(AValue));
      break;
    case ahType:
      // The two kinds of list read the same attribute through separate tables. A value unknown to
      // the table leaves the marker as it was, and other blocks ignore the attribute.
      if (FBlockType == hbUl) {
        if (int i = ChercherDansTable(TypesListeNonOrdonnee, AValue); i >= 0)
          FUlAttribute = static_cast<TypeUlAttribute>(i);
      } else if (FBlockType == hbOl) {
        if (int i = ChercherDansTable(TypesListeOrdonnee, AValue); i >= 0)
          FOlAttribute = static_cast<TypeOlAttribute>(i);
      }
      break;
    case ahRowSpan:
    case ahColSpan: {
      // 0 stands for "no span": "0" and "1" both store 0, while "3" stores 3.
      int32_t n = ParseAbsInteger(AValue);
      (AAttribute == ahRowSpan ? FRowSpan : FColSpan) = n <= 1 ? 0 : n;
      break;
    }
    case ahCellPadding: FCellPadding = BornerLongueur(ParseAbsInteger(AValue)); break;
    default: break;
  }
}

// ---- ApplyCssProperty ------------------------------------------------------------------------

bool THtmlContent::ApplyCssProperty(TypeProprieteCSS AProperty, std::string_view AValue)
{
  return TProprietesCss::Appliquer(*this, AProperty, AValue);
}

// The common table is tried first. The switch is reached only for a property it declined and a
// value that is not empty.
bool THtmlBlock::ApplyCssProperty(TypeProprieteCSS AProperty, std::string_view AValue)
{
  bool LRes = THtmlContent::ApplyCssProperty(AProperty, AValue);
  if (LRes || AValue.empty())
    return LRes;
  switch (AProperty) {
    case pcLineHeight:
      // "18px" goes to FLineHeight and "120%" to FLineHPerCent. For "1.5", which has no unit,
      // ParseLength has just stored 1 in FLineHeight, so the factor is read as 1.5 and the height
      // is put back to 0.
      if (ParseLength(AValue, FLineHeight, FLineHPerCent, true) == puNotDefined) {
        FLineHFactor = ParseFloat(AValue);
        FLineHeight = 0;
      }
      break;
    case pcListStyleType:
      if (int i = ChercherDansTable(TypesListeNonOrdonnee, AValue); i >= 0)
        FUlAttribute = static_cast<TypeUlAttribute>(i);
      break;
    case pcTransform:
      // "rotate(90deg)" gives 90 and "rotate(450deg)" gives 450 % 360 = 90; a negative angle keeps
      // its sign. A transform without a rotation changes nothing.
      if (size_t p = AValue.find(FonctionRotation); p != std::string_view::npos)
        FTextAngle = ParseInteger(AValue.substr(p + FonctionRotation.size(), ChiffresRotation), 0) % 360;
      break;
    default: break;
  }
  return LRes;
}

// ---- Inheritance -----------------------------------------------------------------------------

void THtmlContent::InheritStyle()
{
  FRelativeHCHeight = nullptr;
  FCumulDeltaFtSize = false;
  FPreStyle = false;
  bool LReferenceCherchee = FHeightPerCent > 0;
  for (THtmlContent* A = FParent; A; A = A->FParent) {
    // Size and unit are copied together, since the number means nothing without its unit.
    if (FftSize == 0 && A->FftSize > 0) {
      FftSize = A->FftSize;
      FFtUnit = A->FFtUnit;
    }
    if (FDeltaFtSize == 0)
      FDeltaFtSize = A->FDeltaFtSize;
    // Bold comes from any ancestor that has it, as long as the node sets no weight of its own;
    // italic follows the same rule.
    if (FFontWeight == fwInherit && A->FftStyles.Contient(fsBold))
      FftStyles.Inclure(fsBold);
    if (FFontStyle == ftsInherit && A->FftStyles.Contient(fsItalic))
      FftStyles.Inclure(fsItalic);
    // The intersection lets underline and strike-out through and keeps bold and italic out, as
    // these have their own conditions above.
    if (FTextDeco.Contient(tdInherit))
      FftStyles = FftStyles + (A->FftStyles * TFontStyles{fsUnderline, fsStrikeOut});
    // olDecimal doubles as the unset value here, so a list that asks for decimal numbers still
    // takes another kind from an ancestor.
    if (FOlAttribute == olDecimal)
      FOlAttribute = A->FOlAttribute;
    if (FftName.empty())
      FftName = A->FftName;
    if (InheritsFontColor() && FColors[fcsFont] == clNone)
      FColors[fcsFont] = A->FColors[fcsFont];
    if (FShadowText == NotDefined) {
      FShadowText = A->FShadowText;
      // Size and colour of the shadow are taken along only when the ancestor switches it on; an
      // ancestor that switches it off ends the search just the same.
      if (FShadowText == SetOn) {
        FShadowSize = A->FShadowSize;
        FShadowClr = A->FShadowClr;
      }
    }
    if (!FOverrideFtSize)
      FOverrideFtSize = A->FOverrideFtSize;
    if (auto LEnLigne = dynamic_cast<const THtmlInLine*>(A)) {
      if (LEnLigne->FInLineType == hiSub || LEnLigne->FInLineType == hiSup) {
        // Each enclosing hiSub or hiSup takes one more step off, so nested ones make the text
        // smaller still.
        --FDeltaFtSize;
        FCumulDeltaFtSize = true;
      } else if (LEnLigne->FInLineType == hiPre) {
        FPreStyle = true;
      }
    } else if (auto LBloc = dynamic_cast<const THtmlBlock*>(A); LBloc && LBloc->FBlockType == hbTh && A != FDocument) {
      // Everything inside a header cell is bold, whatever weight the node itself declares.
      FftStyles.Inclure(fsBold);
    }
    if (FOverflowAttribute == oaInherit)
      FOverflowAttribute = A->FOverflowAttribute;
    if (FTxtOverflowAttribute == toaInherit)
      FTxtOverflowAttribute = A->FTxtOverflowAttribute;
    if (FWhiteSpace == whsInherit)
      FWhiteSpace = A->FWhiteSpace;
    // A height in percent needs an ancestor with a height of its own, and the nearest one becomes
    // the reference. A table without a height met before it cancels the percentage, and ancestors
    // further up are then no longer considered.
    if (LReferenceCherchee && FHeightPerCent > 0 && !FRelativeHCHeight) {
      if (A->FHeight > 0)
        FRelativeHCHeight = A;
      else if (THtmlDocument::TestBlockType(A, {hbTable}) && A != FDocument)
        FHeightPerCent = 0;
    }
  }
  // Without a reference the percentage has nothing to apply to and is cleared, so a non-zero
  // FHeightPerCent implies a non-null FRelativeHCHeight after this call.
  if (!FRelativeHCHeight)
    FHeightPerCent = 0;
}

// A background is taken from the inline nodes directly around this one; the first block ends the
// climb. A hiGlyvoFont node goes on through blocks up to the root. A node that has its own
// background keeps it.
void THtmlInLine::InheritStyle()
{
  THtmlContent::InheritStyle();
  if (FColors[fcsBkg] != clNone)
    return;
  for (THtmlContent* A = FParent; A; A = A->FParent) {
    if (FInLineType != hiGlyvoFont && !dynamic_cast<THtmlInLine*>(A))
      break;
    if (A->FColors[fcsBkg] != clNone) {
      FColors[fcsBkg] = A->FColors[fcsBkg];
      break;
    }
  }
}

// Applies to tables, rows and cells; other blocks, and the document itself, stop after the common
// inheritance.
void THtmlBlock::InheritStyle()
{
  THtmlContent::InheritStyle();
  if (!THtmlDocument::TestBlockType(this, {hbTable, hbTr, hbTd, hbTh}) || this == FDocument)
    return;
  // The table structure decides the background of its parts, from the node itself upwards.
  bool LDefautTh = false;
  // The climb starts at the node and ends at the first background found or at the nearest table,
  // so a nested table does not look at the one around it. A cell without a colour in a coloured
  // row takes the row's; if the row has none either, it takes the table's.
  for (THtmlContent* A = this; A; A = A->FParent) {
    auto LBloc = dynamic_cast<THtmlBlock*>(A);
    if (!LBloc || A == FDocument)
      continue;
    TColor LFond = LBloc->FColors[fcsBkg];
    switch (LBloc->FBlockType) {
      case hbTable:
        if (LFond != clNone)
          FColors[fcsBkg] = LFond;
        // The padding is declared on the table and copied down to the part that reaches it.
        FCellPadding = LBloc->FCellPadding;
        return;
      case hbTr:
        if (LFond != clNone) {
          FColors[fcsBkg] = LFond;
          return;
        }
        // A row without a colour must not erase the grey that a header cell has just received.
        if (!LDefautTh)
          FColors[fcsBkg] = clNone;
        break;
      case hbTd:
        if (LFond != clNone) {
          FColors[fcsBkg] = LFond;
          return;
        }
        FColors[fcsBkg] = clNone;
        break;
      case hbTh:
        if (LFond != clNone) {
          FColors[fcsBkg] = LFond;
          return;
        }
        // The grey is a default for a header cell without a colour: it holds if neither the row
        // nor the table has one, and is replaced by theirs otherwise.
        FColors[fcsBkg] = CouleurFondGris();
        FColors[fcsFont] = CouleurPolice(true);
        LDefautTh = true;
        break;
      default: break;
    }
  }
}
