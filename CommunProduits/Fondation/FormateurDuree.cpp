/*
 * Turns durations, held as a floating-point count of days, into French texts and back, in
 * hour-based, decimal, counted and diagnostic forms. Writing first settles values that are not
 * finite, then scales the days to the unit of the form and builds the text. Both hour-and-minute
 * forms are read by one parser, which moves a cursor through the text part by part; the others go
 * through TryTexteEnDouble. A failed read returns false, leaves not-a-number in the duration and
 * puts a message in AMessage, while a successful one leaves AMessage untouched. The thousands and
 * decimal separators must agree between writing and reading, since both directions use the same
 * fields and locale settings.
 */
#include "CommunProduits/Fondation/FormateurDuree.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Parts beyond this many digits are refused: no duration of the console comes near it, and
// the totals stay far from overflow.
constexpr size_t ChiffresMax = 12;

size_t LongueurCodePoint(const std::string& ATexte, size_t APosition)
{
  // The lead byte gives the length. A stray continuation or invalid byte counts as 1, so loops
  // over damaged text still advance, and a sequence cut short by the end of the text is clipped.
  // APosition must be inside the text.
  const uint8_t C = static_cast<uint8_t>(ATexte[APosition]);
  size_t L = C < 0x80 ? 1 : (C & 0xE0) == 0xC0 ? 2 : (C & 0xF0) == 0xE0 ? 3 : (C & 0xF8) == 0xF0 ? 4 : 1;
  return std::min(L, ATexte.size() - APosition);
}

// The code points of the upper-case then lower-case forms of each text.
std::vector<std::string> Masque(std::initializer_list<std::string> ATextes)
{
  // Holding both cases makes the membership test case-insensitive: "h" and "min" give H, h, M, I,
  // N, m, i, n. An empty text adds nothing, and duplicates do no harm because the list is only
  // searched.
  std::vector<std::string> LMasque;
  for (const std::string& LTexte : ATextes)
    for (const std::string& LForme : {MajusculesInvariantes(LTexte), MinusculesInvariantes(LTexte)})
      for (size_t I = 0; I < LForme.size();) {
        const size_t L = LongueurCodePoint(LForme, I);
        LMasque.push_back(LForme.substr(I, L));
        I += L;
      }
  return LMasque;
}

// The length of the code point at APosition when it belongs to the mask, else 0.
size_t DansMasque(const std::string& ATexte, size_t APosition, const std::vector<std::string>& AMasque)
{
  // The end of the text counts as no match, which is what stops the loops that advance by the
  // returned length.
  if (APosition >= ATexte.size())
    return 0;
  const size_t L = LongueurCodePoint(ATexte, APosition);
  const std::string_view LPoint(ATexte.data() + APosition, L);
  return std::find(AMasque.begin(), AMasque.end(), LPoint) != AMasque.end() ? L : 0;
}

bool EgauxSansCasse(const std::string& A, const std::string& B) { return MinusculesInvariantes(A) == MinusculesInvariantes(B); }

enum class TypePartie : uint8_t { Heures, Minutes, Secondes };

// A cursor over one text. It keeps references, so the text and both masks must outlive it. P only
// moves forward, and each read starts where the previous one stopped.
struct TAnalyseur
{
  const std::string& Texte;
  // Characters, not whole units: a scrambled unit passes this mask and is refused later, when the
  // caller compares the whole word.
  const std::vector<std::string>& MasqueUnites;
  const std::vector<std::string>& MasqueMilliers;
  size_t P = 0;

  void Sauter(std::string_view ACaracteres)
  {
    while (P < Texte.size() && ACaracteres.find(Texte[P]) != std::string_view::npos)
      ++P;
  }
  std::string Signe()
  {
    // Blanks and opening parentheses are skipped on both sides of the sign, so "-(1h30)" and
    // "(-1h30)" both give "-". The whole run of signs is returned for the caller to judge.
    Sauter(" (");
    const size_t LDebut = P;
    Sauter("+-");
    std::string LSigne = Texte.substr(LDebut, P - LDebut);
    Sauter(" (");
    return LSigne;
  }
  // One number, its unit and what closes it. False with a cause (or none) on a fault.
  struct TPartie
  {
    std::string Chiffres;
    // The first thousands separator met, or npos. The caller needs it to refuse separators outside
    // the hours and to quote the text before them.
    size_t PositionMilliers = std::string::npos;
    std::string Unite;
    // The first closing parenthesis met, or npos; the caller accepts one only when nothing follows
    // the part.
    size_t PositionParenthese = std::string::npos;
  };
  // Reads digits, blanks, a unit, then closing blanks and parentheses, each of them optional. On a
  // character that fits none of these it consumes nothing and returns an empty part, so the caller
  // must check that P has moved.
  TPartie LirePartie()
  {
    TPartie LPartie;
    while (P < Texte.size()) {
      if (Texte[P] >= '0' && Texte[P] <= '9') {
        LPartie.Chiffres += Texte[P++];
        continue;
      }
      // Separators are dropped from the digits wherever they stand, without checking groups of
      // three; only the first position is remembered.
      const size_t L = DansMasque(Texte, P, MasqueMilliers);
      if (!L)
        break;
      if (LPartie.PositionMilliers == std::string::npos)
        LPartie.PositionMilliers = P;
      P += L;
    }
    Sauter(" ");
    const size_t LDebutUnite = P;
    // Takes the longest run of unit characters. In "1h30min" the digit 3 ends the unit "h", but in
    // "1hmin" the run is "hmin", which matches neither unit.
    while (const size_t L = DansMasque(Texte, P, MasqueUnites))
      P += L;
    LPartie.Unite = Texte.substr(LDebutUnite, P - LDebutUnite);
    while (P < Texte.size() && (Texte[P] == ' ' || Texte[P] == ')')) {
      if (Texte[P] == ')' && LPartie.PositionParenthese == std::string::npos)
        LPartie.PositionParenthese = P;
      ++P;
    }
    return LPartie;
  }
};

// The digits as a count; false beyond ChiffresMax digits.
bool Nombre(const std::string& AChiffres, int64_t& AValeur)
{
  // Leading zeros do not count towards the limit, though the last digit is kept: "0012" is
  // measured as 2 digits. An empty text gives 0, so "h30" reads as 0 hours 30.
  size_t I = 0;
  while (I + 1 < AChiffres.size() && AChiffres[I] == '0')
    ++I;
  // At 12 digits the largest hour count makes about 3.6e15 seconds, well inside 64 bits.
  if (AChiffres.size() - I > ChiffresMax)
    return false;
  AValeur = 0;
  for (; I < AChiffres.size(); ++I)
    AValeur = AValeur * 10 + (AChiffres[I] - '0');
  return true;
}

std::string Cause(const TChaineRessource& AFormat, std::initializer_list<TArgFormat> AArguments) { return Format(AFormat, AArguments); }

// The parse shared by both hours forms: with AAvecSecondes the third unit and the seconds
// part; parts come once each, in the order hours, minutes, seconds.
bool AnalyserHeures(const std::string& AChaine, const std::vector<std::string>& AMasqueUnites,
                    const std::vector<std::string>& AMasqueMilliers, const std::string& AUniteHeures, const std::string& AUniteMinutes,
                    const std::string* AUniteSecondes, TypeDuree& ADuree, std::string& AMessage)
{
  // Set before parsing, so every failure below leaves not-a-number.
  ADuree = NaN;
  TAnalyseur LAnalyseur{AChaine, AMasqueUnites, AMasqueMilliers};
  const std::string LSigne = LAnalyseur.Signe();
  int64_t LValeurs[3] = {0, 0, 0};
  // Kept apart from the values because a part written as 0 still counts as read.
  bool LLues[3] = {false, false, false};
  int LDernier = -1;
  std::string LCause;
  bool LErreur = false;
  while (!LErreur && LAnalyseur.P < AChaine.size()) {
    const size_t LAvant = LAnalyseur.P;
    const TAnalyseur::TPartie LPartie = LAnalyseur.LirePartie();
    int64_t LNombre = 0;
    if (!Nombre(LPartie.Chiffres, LNombre)) {
      LErreur = true;
      break;
    }
    int LRang = -1;
    // A parenthesis may close the text but not stand in the middle: "1h) 30" is refused, and the
    // message quotes the "1h" before it.
    if (LPartie.PositionParenthese != std::string::npos && LAnalyseur.P < AChaine.size()) {
      LCause = Cause(FormateurDuree_RS_CaractereInattendu_SS, {")", AChaine.substr(0, LPartie.PositionParenthese)});
      LErreur = true;
    } else if (EgauxSansCasse(LPartie.Unite, AUniteHeures))
      LRang = 0;
    else if (LPartie.PositionMilliers != std::string::npos) {
      // Reached only when the unit is not the hours' one, so thousands separators are accepted in
      // hours alone. The whole code point is quoted, as a separator may take several bytes.
      const size_t L = LongueurCodePoint(AChaine, LPartie.PositionMilliers);
      LCause = Cause(FormateurDuree_RS_CaractereInattendu_SS,
                     {AChaine.substr(LPartie.PositionMilliers, L), AChaine.substr(0, LPartie.PositionMilliers)});
      LErreur = true;
    } else if (!AUniteSecondes) {
      // Without a seconds unit, a bare number means minutes: "1h30" is 1 hour 30 minutes and "45"
      // is 45 minutes.
      if (LPartie.Unite.empty() || EgauxSansCasse(LPartie.Unite, AUniteMinutes))
        LRang = 1;
      else if (!AUniteMinutes.empty()) {
        LCause = Cause(FormateurDuree_RS_UniteInconnue_SSS, {LPartie.Unite, AUniteHeures, AUniteMinutes});
        LErreur = true;
      } else {
        LCause = Cause(FormateurDuree_RS_UniteInconnue_SS, {LPartie.Unite, AUniteHeures});
        LErreur = true;
      }
    } else if (!LPartie.Unite.empty() && EgauxSansCasse(LPartie.Unite, AUniteMinutes))
      LRang = 1;
    else if (LPartie.Unite.empty() || EgauxSansCasse(LPartie.Unite, *AUniteSecondes))
      LRang = 2;
    else {
      // In the three-unit form a bare number is taken as seconds, so "1h30" is 3630 seconds there,
      // and minutes need their unit. What arrives here matches none of the three.
      LCause = Cause(FormateurDuree_RS_UniteInconnue_SSSS, {LPartie.Unite, AUniteHeures, AUniteMinutes, *AUniteSecondes});
      LErreur = true;
    }
    // Each branch above sets either LRang or LErreur, so past this point LRang is a valid index.
    if (LErreur)
      break;
    // A part that comes twice, or after a later one, has no cause to tell.
    if (LLues[LRang] || LRang < LDernier) {
      LErreur = true;
      break;
    }
    // Hours have no such ceiling: "90h" is accepted, "1h75" is not.
    if (LRang >= 1 && LNombre >= 60) {
      LCause = Cause(LRang == 1 ? FormateurDuree_RS_NombreDeMinutesIncorrect_D : FormateurDuree_RS_NombreDeSecondesIncorrect_D, {LNombre});
      LErreur = true;
      break;
    }
    LValeurs[LRang] = LNombre;
    LLues[LRang] = true;
    LDernier = LRang;
    // A part that consumed nothing means an unreadable character; without this test the loop could
    // store an empty part as zero and go on.
    if (LAnalyseur.P == LAvant) {
      LErreur = true;
      break;
    }
  }
  // Catches empty or blank texts and a lone sign, for which the loop never ran.
  if (!LErreur && !LLues[0] && !LLues[1] && !LLues[2])
    LErreur = true;
  if (LErreur) {
    AMessage = MessageErreurChaineEnDuree(AChaine, LCause);
    return false;
  }
  int64_t LTotal;
  int32_t LUnitesParJour;
  if (AUniteSecondes) {
    // Whole units are summed as integers and divided into days only at the end, so no rounding
    // builds up between parts.
    LTotal = LValeurs[2] + 60 * LValeurs[1] + 3600 * LValeurs[0];
    LUnitesParJour = 86400;
  } else {
    // "1h30" gives 30 + 60 = 90 units of 1/1440 day, which is 0.0625 day.
    LTotal = LValeurs[1] + 60 * LValeurs[0];
    LUnitesParJour = 1440;
  }
  if (LSigne == "-")
    LTotal = -LTotal;
  ADuree = UnitesEnDuree(LTotal, LUnitesParJour);
  return true;
}

std::string Negative(TypeDuree ADuree, const std::string& ATexte)
{
  // The resource's format adds the mark of a negative duration, so ATexte must be built from an
  // absolute count.
  return EstDureeNegative(ADuree) ? Format(FormateurDuree_RS_FormatDureeNegative_S, {ATexte}) : ATexte;
}

// |AValeur| that stays defined for the smallest count (durations too large saturate).
int64_t Absolu(int64_t AValeur)
{
  return AValeur == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : std::llabs(AValeur);
}

std::string DeuxChiffres(int64_t AValeur)
{
  std::string LTexte = std::to_string(AValeur);
  if (AValeur >= 0 && AValeur < 10)
    LTexte.insert(LTexte.begin(), '0');
  return LTexte;
}

// The common failure exit of the readers that have no precise cause to give; it returns false so
// that callers can return its result directly.
bool Echec(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  ADuree = NaN;
  AMessage = MessageErreurChaineEnDuree(AChaine, "");
  return false;
}

std::string EnleverTout(std::string ATexte, const std::string& AMotif)
{
  // An empty pattern is found at position 0 forever, so the loop below would never end.
  if (AMotif.empty())
    return ATexte;
  size_t P;
  while ((P = ATexte.find(AMotif)) != std::string::npos)
    ATexte.erase(P, AMotif.size());
  return ATexte;
}

// A count of units written with "%n" (thousands separators, two decimals).
std::string CompteEnChaine(TypeDuree ADuree, double ADiviseurMinutes)
{
  if (!std::isfinite(ADuree))
    return {};
  // Days to minutes, then to units: 0.0625 day is 90 minutes, or 3 units of 30 minutes. A zero
  // divisor gives a value that is not finite, which the next test turns into an empty text.
  const double LCompte = ADuree * 1440 / ADiviseurMinutes;
  if (!std::isfinite(LCompte))
    return {};
  return Format("%n", {LCompte});
}

bool CompteDepuisChaine(const std::string& AChaine, double AMinutesParUnite, TypeDuree& ADuree, std::string& AMessage)
{
  double LValeur = 0;
  if (!TryTexteEnDouble(AChaine, LValeur, FormatSettingsParDefaut().DecimalSeparator))
    return Echec(AChaine, ADuree, AMessage);
  // The result is held to whole minutes, with ties going to the even one in the default rounding
  // mode: 0.5 unit of 45 minutes is 22.5, kept as 22.
  const double LMinutes = std::nearbyint(LValeur * AMinutesParUnite);
  // 9e15 lies just under 2^53, up to which a double holds every whole number, and the test keeps
  // the integer conversion defined.
  if (!std::isfinite(LMinutes) || std::fabs(LMinutes) > 9e15)
    return Echec(AChaine, ADuree, AMessage);
  ADuree = UnitesEnDuree(static_cast<int64_t>(LMinutes), 1440);
  return true;
}
}  // namespace

std::string MessageErreurChaineEnDuree(const std::string& AChaine, const std::string& ACause)
{
  std::string LMessage = Format(FormateurDuree_RS_ErreurChaineEnDuree_S, {AChaine});
  if (!ACause.empty())
    LMessage += " " + ACause;
  return LMessage;
}

std::string GrouperMilliersDuree(const std::string& ATexte, const std::string& ASeparateurMilliers)
{
  if (ASeparateurMilliers.empty())
    return ATexte;
  // Only the digits before the decimal separator are grouped. When it is absent or empty, the
  // position is npos and the whole text is the integer part.
  const std::string& LDecimal = FormatSettingsParDefaut().DecimalSeparator;
  const size_t LPosition = LDecimal.empty() ? std::string::npos : ATexte.find(LDecimal);
  std::string LEntier = ATexte.substr(0, LPosition);
  const std::string LReste = LPosition == std::string::npos ? "" : ATexte.substr(LPosition);
  std::string LSigne;
  // The sign is set aside so that it is not counted as a digit; otherwise "-123" would be four
  // characters long and get a separator right after the sign.
  if (!LEntier.empty() && LEntier[0] == '-') {
    LSigne = "-";
    LEntier.erase(0, 1);
  }
  std::string LGroupe;
  // Groups are cut from the right: with ",", "1234567" leaves "1234" and ",567", then "1" and
  // ",234,567". Stopping below four characters avoids a leading separator.
  while (LEntier.size() >= 4) {
    LGroupe = ASeparateurMilliers + LEntier.substr(LEntier.size() - 3) + LGroupe;
    LEntier.erase(LEntier.size() - 3);
  }
  return LSigne + LEntier + LGroupe + LReste;
}

// ---- Hours and minutes --------------------------------------------------------------------

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(const std::string& AUniteHeures, const std::string& AUniteMinutes,
                                                                   const std::string& ASeparateurMilliers)
    : FUniteHeures(AUniteHeures),
      FUniteMinutes(AUniteMinutes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(Masque({AUniteHeures, AUniteMinutes})),
      FMasqueSeparateurMilliers(Masque({ASeparateurMilliers}))
{}

std::string TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree ADuree)
{
  if (!std::isfinite(ADuree))
    return {};
  // Made absolute before splitting, because the remainder of a negative count is negative: -65 %
  // 60 is -5. For 65 minutes with units "h" and "", the text is "1h05".
  const int64_t LMinutes = Absolu(DureeEnUnites(ADuree, 1440));
  const std::string LTexte =
    GrouperMilliersDuree(std::to_string(LMinutes / 60), FSeparateurMilliers) + FUniteHeures + DeuxChiffres(LMinutes % 60) + FUniteMinutes;
  return Negative(ADuree, LTexte);
}

bool TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  // The null seconds unit selects the two-unit rules of the parser.
  return AnalyserHeures(AChaine, FMasqueUnites, FMasqueSeparateurMilliers, FUniteHeures, FUniteMinutes, nullptr, ADuree, AMessage);
}

// ---- Hours, minutes and seconds -----------------------------------------------------------

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(const std::string& AUniteHeures,
                                                                                       const std::string& AUniteMinutes,
                                                                                       const std::string& AUniteSecondes,
                                                                                       const std::string& ASeparateurMilliers)
    : FUniteHeures(AUniteHeures),
      FUniteMinutes(AUniteMinutes),
      FUniteSecondes(AUniteSecondes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(Masque({AUniteHeures, AUniteMinutes, AUniteSecondes})),
      FMasqueSeparateurMilliers(Masque({ASeparateurMilliers}))
{}

std::string TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(TypeDuree ADuree)
{
  if (!std::isfinite(ADuree))
    return {};
  // 3725 seconds split into 1, 62 % 60 = 2 and 5, written "1h 02min 05s" with those units. Hours
  // are not reduced by days, so they may exceed 24.
  const int64_t LSecondes = Absolu(DureeEnUnites(ADuree, 86400));
  const std::string LTexte = GrouperMilliersDuree(std::to_string(LSecondes / 3600), FSeparateurMilliers) + FUniteHeures + " " +
    DeuxChiffres(LSecondes / 60 % 60) + FUniteMinutes + " " + DeuxChiffres(LSecondes % 60) + FUniteSecondes;
  return Negative(ADuree, LTexte);
}

bool TFormateurDureeEnHeuresEtMinutesEtSecondes::TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  return AnalyserHeures(AChaine, FMasqueUnites, FMasqueSeparateurMilliers, FUniteHeures, FUniteMinutes, &FUniteSecondes, ADuree, AMessage);
}

// ---- Decimal hours and hundredths ---------------------------------------------------------

TFormateurDureeEnNombreDecimalDHeures::TFormateurDureeEnNombreDecimalDHeures(const std::string& ASeparateurMilliers)
    : FSeparateurMilliers(ASeparateurMilliers), FMasqueSeparateurMilliers(Masque({ASeparateurMilliers}))
{}

std::string TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree ADuree)
{
  if (!std::isfinite(ADuree))
    return {};
  // The value is formatted in hours first and grouped afterwards, so the separator is this
  // object's own and not the locale's.
  return GrouperMilliersDuree(FormatFloat(FormateurDuree_RS_FormatNombreDecimalDHeures.Texte(), ADuree * 24), FSeparateurMilliers);
}

bool TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  double LHeures = 0;
  // Separators are removed beforehand because TryTexteEnDouble accepts none. The message still
  // quotes the text as it was typed.
  if (!TryTexteEnDouble(EnleverTout(AChaine, FSeparateurMilliers), LHeures, FormatSettingsParDefaut().DecimalSeparator))
    return Echec(AChaine, ADuree, AMessage);
  // No rounding to the minute here, unlike the counted forms: "36" gives 1.5 days.
  ADuree = LHeures / 24;
  return true;
}

std::string TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree ADuree)
{
  // The duration is converted before the base class writes it. The qualified call matters:
  // unqualified, the method would call itself.
  return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(ConvertirMinutesEnCentiemes(ADuree));
}

bool TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  if (!TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(AChaine, ADuree, AMessage))
    return false;
  // The inverse conversion comes after the base class has read the number, and only on success, so
  // a failure keeps its not-a-number.
  ADuree = ConvertirCentiemesEnMinutes(ADuree);
  return true;
}

// ---- Sequences and places -----------------------------------------------------------------

std::string TFormateurDureeEnSequences::DureeEnChaine(TypeDuree ADuree) { return CompteEnChaine(ADuree, FDureeSequence); }

bool TFormateurDureeEnSequences::TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  // The same minutes per unit as in DureeEnChaine, so both directions stay inverse up to the
  // rounding to whole minutes.
  return CompteDepuisChaine(AChaine, FDureeSequence, ADuree, AMessage);
}

std::string TFormateurDureeEnPlaces::DureeEnChaine(TypeDuree ADuree)
{
  // One unit is worth the product of both fields in minutes. The cast comes first so that the
  // product is computed in floating point. Any change here must also be made in TryChaineEnDuree.
  return CompteEnChaine(ADuree, static_cast<double>(FDureePlace) * FNombrePlace);
}

bool TFormateurDureeEnPlaces::TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  return CompteDepuisChaine(AChaine, static_cast<double>(FDureePlace) * FNombrePlace, ADuree, AMessage);
}

// ---- Diagnostic form ----------------------------------------------------------------------

std::string TFormateurDureePourDebogage::DureeEnChaine(TypeDuree ADuree)
{
  // These exact words are recognised by TryChaineEnDuree below; change them together.
  if (std::isnan(ADuree))
    return "NAN";
  if (std::isinf(ADuree))
    return ADuree > 0 ? "+ infini" : "- infini";
  char LTampon[64];
  // The shortest digits that read back to the same double, without exponent in the usual range.
  const double LAbsolu = std::fabs(ADuree);
  // Fixed notation is limited to this range so that the digits fit the 64-character buffer; 1e300
  // written that way would need over 300.
  const bool LFixe = LAbsolu == 0 || (LAbsolu >= 1e-5 && LAbsolu < 1e15);
  const auto LFin =
    std::to_chars(LTampon, LTampon + sizeof LTampon, ADuree, LFixe ? std::chars_format::fixed : std::chars_format::scientific).ptr;
  std::string LTexte(LTampon, LFin);
  // 2^53 milliseconds: beyond, the parts are no longer exact.
  if (std::fabs(ADuree) > 104249991.37431702)
    return LTexte + " jours";
  LTexte += " soit";
  // The limit tested above keeps this count within 2^53, so the negation below cannot overflow.
  int64_t LMs = DureeEnUnites(ADuree, 86400000);
  if (LMs == 0)
    return LTexte + " 0 milliseconde";
  if (LMs < 0) {
    LTexte += "- ";
    LMs = -LMs;
  }
  // Days take the whole quotient and the other parts are remainders: 5400000 ms is 0 days, 1 hour
  // and 90 % 60 = 30 minutes, written "0.0625 soit 1 heure 30 minutes".
  const struct
  {
    int64_t Valeur;
    const char* Singulier;
    const char* Pluriel;
  } LParties[] = {
    {LMs / 86400000, "jour", "jours"},        {LMs / 3600000 % 24, "heure", "heures"},       {LMs / 60000 % 60, "minute", "minutes"},
    {LMs / 1000 % 60, "seconde", "secondes"}, {LMs % 1000, "milliseconde", "millisecondes"},
  };
  // Zero parts are left out; as the count is not zero, at least one part is written.
  for (const auto& LPartie : LParties) {
    if (LPartie.Valeur == 1)
      LTexte += std::string(" 1 ") + LPartie.Singulier;
    else if (LPartie.Valeur > 1) {
      LTexte += ' ';
      LTexte += std::to_string(LPartie.Valeur);
      LTexte += ' ';
      LTexte += LPartie.Pluriel;
    }
  }
  return LTexte;
}

bool TFormateurDureePourDebogage::TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  if (AChaine == "NAN") {
    ADuree = NaN;
    return true;
  }
  // Must come before the cut at the first blank, which would reduce these texts to their sign.
  if (AChaine == "+ infini" || AChaine == "- infini") {
    ADuree = AChaine[0] == '+' ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    return true;
  }
  double LJours = 0;
  // Only the first word is read, so the breakdown after "soit" is ignored. The separator is a
  // fixed dot because std::to_chars writes one whatever the locale.
  if (!TryTexteEnDouble(AChaine.substr(0, AChaine.find(' ')), LJours, "."))
    return Echec(AChaine, ADuree, AMessage);
  ADuree = LJours;
  return true;
}
