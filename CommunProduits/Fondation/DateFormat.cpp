/*
 * Turns dates, times and durations into screen text and reads typed dates back. The order of day,
 * month and year comes from comparing where their letters first appear in the locale's short date
 * pattern, both when building patterns and when reading input. Period texts are assembled from the
 * date and time routines, with the options deciding which pieces appear.
 */
#include "CommunProduits/Fondation/DateFormat.h"

#include <algorithm>
#include <cmath>

#include "CommunProduits/Fondation/Times.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// A missing letter gets a position past the end, so it ranks after those present. Two missing
// letters tie, which fails the strict comparisons of the callers and leads them to their
// month-first branch.
size_t Position(const std::string& ATexte, char ALettre)
{
  const size_t P = ATexte.find(ALettre);
  return P == std::string::npos ? ATexte.size() + 1 : P;
}

// Each %s receives the same separator; the inserted text is not scanned again.
std::string Remplacer(std::string AModele, const std::string& ASeparateur)
{
  std::string LTexte;
  for (size_t I = 0; I < AModele.size(); ++I) {
    if (AModele[I] == '%' && I + 1 < AModele.size() && AModele[I + 1] == 's') {
      LTexte += ASeparateur;
      ++I;
    } else
      LTexte += AModele[I];
  }
  return LTexte;
}

// The leading decimal digits of a part as a 16-bit value; false when there is none.
bool LirePartie(const std::string& APartie, uint16_t& AValeur)
{
  // Blanks around the number are accepted, since an entry mask can leave unfilled positions: "3 "
  // gives 3, while "1 2" or "3x" is refused. On refusal AValeur keeps what the caller put there.
  size_t I = 0;
  while (I < APartie.size() && APartie[I] == ' ')
    ++I;
  const bool LNegatif = I < APartie.size() && APartie[I] == '-';
  if (I < APartie.size() && (APartie[I] == '+' || APartie[I] == '-'))
    ++I;
  size_t LFin = I;
  while (LFin < APartie.size() && APartie[LFin] >= '0' && APartie[LFin] <= '9')
    ++LFin;
  size_t LApres = LFin;
  while (LApres < APartie.size() && APartie[LApres] == ' ')
    ++LApres;
  if (LFin == I || LApres != APartie.size())
    return false;
  int64_t LValeur = 0;
  for (size_t J = I; J < LFin; ++J) {
    LValeur = LValeur * 10 + (APartie[J] - '0');
    // Beyond 32 bits the text is not an integer.
    if (LValeur > 0xFFFFFFFFLL)
      return false;
  }
  // Only the low 16 bits are kept: 65537 becomes 1 and -1 becomes 65535.
  AValeur = static_cast<uint16_t>(LNegatif ? -LValeur : LValeur);
  return true;
}
}  // namespace

TFormatsDate CalculerFormatsDate(const TFormatSettings& AReglages)
{
  // One letter case for the search, as the pattern may be written in either.
  const std::string LModele = MajusculesInvariantes(AReglages.ShortDateFormat);
  const size_t D = Position(LModele, 'D'), M = Position(LModele, 'M'), Y = Position(LModele, 'Y');
  const std::string& LSep = AReglages.DateSeparator;
  TFormatsDate LFormats;
  if (Y < M && M < D) {
    // The display pattern keeps "/" for the formatter to replace, whereas the mask and its
    // template carry the actual separator, because they are used as literal text.
    LFormats.Affichage = Remplacer("yyyy%smm%sdd", "/");
    LFormats.MasqueSaisie = Remplacer("!0000\\%s90\\%s90;1;0", LSep);
    LFormats.ModeleSaisie = Remplacer("0000%s00%s00", LSep);
  } else {
    LFormats.MasqueSaisie = Remplacer("!90\\%s90\\%s0000;1;0", LSep);
    LFormats.ModeleSaisie = Remplacer("00%s00%s0000", LSep);
    LFormats.Affichage = Remplacer(D < M && M < Y ? "dd%smm%syyyy" : "mm%sdd%syyyy", "/");
  }
  return LFormats;
}

bool DecomposerDateSaisie(const std::string& ATexte, uint16_t& AAnnee, uint16_t& AMois, uint16_t& AJour, const TFormatSettings& AReglages)
{
  std::string LParties[3];
  const std::string& LSep = AReglages.DateSeparator;
  size_t LDebut = 0;
  for (int I = 0; I < 3; ++I) {
    // The third part takes all the remaining text, so in "1/2/3/4" it is "3/4", which is
    // unreadable and counts as 0. With an empty separator the whole text is the first part.
    const size_t LFin = I < 2 && !LSep.empty() ? ATexte.find(LSep, LDebut) : std::string::npos;
    LParties[I] = ATexte.substr(std::min(LDebut, ATexte.size()), LFin == std::string::npos ? std::string::npos : LFin - LDebut);
    if (LFin == std::string::npos)
      break;
    LDebut = LFin + LSep.size();
  }
  uint16_t LValeurs[3] = {0, 0, 0};
  LirePartie(LParties[0], LValeurs[0]);
  // The third part is read only after a readable second one; parts not read stay 0.
  if (LirePartie(LParties[1], LValeurs[1]))
    LirePartie(LParties[2], LValeurs[2]);
  // Leaving here keeps the three output values untouched. A first part typed as 0 is refused like
  // a missing one.
  if (LValeurs[0] == 0)
    return false;
  const std::string LModele = MinusculesInvariantes(AReglages.ShortDateFormat);
  const size_t Y = Position(LModele, 'y'), M = Position(LModele, 'm'), D = Position(LModele, 'd');
  if (Y < M && M < D) {
    AAnnee = LValeurs[0];
    AMois = LValeurs[1];
    AJour = LValeurs[2];
  } else if (D < M && M < Y) {
    AJour = LValeurs[0];
    AMois = LValeurs[1];
    AAnnee = LValeurs[2];
  } else {
    AMois = LValeurs[0];
    AJour = LValeurs[1];
    AAnnee = LValeurs[2];
  }
  // A missing day becomes 1: with a year-first pattern, "2024/3" gives year 2024, month 3, day 1.
  // A missing month stays 0, so the caller can tell that none was typed.
  AJour = std::clamp<uint16_t>(AJour, 1, 31);
  if (AMois != 0)
    AMois = std::clamp<uint16_t>(AMois, 1, 12);
  return true;
}

// The sign is dropped, and a value that is not finite or reaches 1e9 days counts as zero, which
// keeps the millisecond count within 64 bits. Days are folded into the hours: 1.5 is 129600000 ms,
// hence 36 hours and 0 minutes. Leftover seconds are cut off, not rounded, when they are not
// shown.
std::string DureeEnHeuresMinutes(TDateTime AValeur, TypeDateTimeFormat AOptions)
{
  // Counted on the whole value, so that a time that rounds up to midnight adds its hour.
  const int64_t LMs = std::isfinite(AValeur) && std::fabs(AValeur) < 1e9 ? std::llround(std::fabs(AValeur) * 86400000.0) : 0;
  const int64_t LHeures = LMs / 3600000;
  const int64_t LMinutes = LMs / 60000 % 60;
  const int64_t LSecondes = LMs / 1000 % 60;
  const TUnitesTemps& LUnites = UnitesTemps();
  if (AOptions.Contient(dfAvecSecondes))
    return Format("%.2d%s%.2d%s%.2d%s",
                  {LHeures, LUnites.SeparateurHeure, LMinutes, LUnites.UniteMinutes, LSecondes, LUnites.UniteSecondes});
  return Format("%.2d%s%.2d", {LHeures, LUnites.SeparateurHeure, LMinutes});
}

std::string HeureEnChaineInvariante(TDateTime AValeur, TypeDateTimeFormat AOptions)
{
  // In these patterns "nn" means minutes; "mm" would normally be the month.
  return FormatDateTime(AOptions.Contient(dfAvecSecondes) ? "hh:nn:ss" : "hh:nn", AValeur, FormatSettingsInvariants());
}

std::string DateEnChaineOptions(TDateTime AValeur, TypeDateTimeFormat AOptions, const TFormatSettings& AReglages)
{
  std::string LModele = CalculerFormatsDate(AReglages).Affichage;
  // The short day name wins when both prefixes are requested.
  if (AOptions.Contient(dfPrefixeNomJour))
    LModele = "ddd " + LModele;
  else if (AOptions.Contient(dfPrefixeNomJourLong))
    LModele = "dddd " + LModele;
  if (AOptions.Contient(dfAnnee2Digits)) {
    const size_t P = LModele.find("yyyy");
    if (P != std::string::npos)
      LModele.replace(P, 4, "yy");
  } else if (!AOptions.Contient(dfAnnee4Digits)) {
    // With neither year option the year goes along with its neighbouring separator: "dd/mm/yyyy"
    // becomes "dd/mm" and "yyyy/mm/dd" becomes "mm/dd".
    size_t P = LModele.find("/yyyy");
    if (P != std::string::npos)
      LModele.erase(P, 5);
    else if ((P = LModele.find("yyyy/")) != std::string::npos)
      LModele.erase(P, 5);
  }
  std::string LTexte = FormatDateTime(LModele, AValeur, AReglages);
  // Asking for seconds alone is enough to append the time.
  if (AOptions.Contient(dfAvecHeures) || AOptions.Contient(dfAvecSecondes))
    LTexte = Format("%s %s %s", {LTexte, DateFormat_RS_ALHeure.Texte(), HeureEnChaineInvariante(AValeur, AOptions)});
  return LTexte;
}

std::string PeriodeEnChaine(TDateTime ADebut, TDateTime AFin, TypeDateTimeFormat AOptions, const TFormatSettings& AReglages)
{
  // The whole part of a date-time is its day, so differing whole parts give the two-date form.
  if (std::trunc(ADebut) != std::trunc(AFin))
    return Format(DateFormat_RS_DuAu, {DateEnChaineOptions(ADebut, AOptions, AReglages), DateEnChaineOptions(AFin, AOptions, AReglages)});
  if (AOptions.Contient(dfAvecHeures) && ADebut - std::trunc(ADebut) != AFin - std::trunc(AFin)) {
    TypeDateTimeFormat LSansHeures = AOptions;
    // Both time options must go, as either one would make the date text carry a time of its own;
    // the two times still follow the original options.
    LSansHeures.Exclure(dfAvecHeures);
    LSansHeures.Exclure(dfAvecSecondes);
    return Format(DateFormat_RS_EntreLesHeures,
                  {DateEnChaineOptions(ADebut, LSansHeures, AReglages), HeureEnChaineInvariante(ADebut, AOptions),
                   HeureEnChaineInvariante(AFin, AOptions)});
  }
  return DateEnChaineOptions(ADebut, AOptions, AReglages);
}
