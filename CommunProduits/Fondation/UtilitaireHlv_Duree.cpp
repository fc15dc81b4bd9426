/*
 * Converts durations, held as fractions of a day, to and from text, and counts them in units or
 * steps. TOutilDuree creates each formatter when it is first asked for and keeps it for later
 * calls. FFormatDuree chooses the formatter behind DureeEnChaine and TryChaineEnDuree, while the
 * methods named after a format go straight to theirs. The sequence and place settings are handed
 * to the formatters themselves, so they affect the later conversions made through the same object.
 * The step functions at the end build on NombreDePas.
 */
#include "CommunProduits/Fondation/UtilitaireHlv_Duree.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/Mathematique.h"
#include "CommunProduits/Fondation/Times.h"

std::string TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(TypeDuree ADuree)
{
  if (!std::isfinite(ADuree))
    return {};
  // Rounding to whole hundredths comes first, then the division: 0.0625 day is 150 hundredths of
  // an hour, written as 1.5 without a trailing zero.
  return FloatToStr(static_cast<double>(DureeEnCentiemesHeure(ADuree)) / 100);
}

TFormateurDureeEnHeuresEtMinutes& TOutilDuree::HeuresMinutes()
{
  // The separators are read only when the formatter is created; later calls return the same object
  // without looking at the settings again. The reference belongs to this TOutilDuree and must not
  // outlive it.
  if (!FHeuresMinutes)
    FHeuresMinutes =
      std::make_unique<TFormateurDureeEnHeuresEtMinutes>(UnitesTemps().SeparateurHeure, "", FormatSettingsParDefaut().ThousandSeparator);
  return *FHeuresMinutes;
}

TFormateurDureeEnHeuresEtCentiemes& TOutilDuree::HeuresCentiemes()
{
  if (!FHeuresCentiemes)
    FHeuresCentiemes = std::make_unique<TFormateurDureeEnHeuresEtCentiemes>("");
  return *FHeuresCentiemes;
}

TFormateurDureePourDebogage& TOutilDuree::Debogage()
{
  if (!FDebogage)
    FDebogage = std::make_unique<TFormateurDureePourDebogage>();
  return *FDebogage;
}

TFormateurDureeEnHeuresEtCentiemesMinimise& TOutilDuree::HeuresCentiemesMinimise()
{
  if (!FHeuresCentiemesMinimise)
    FHeuresCentiemesMinimise = std::make_unique<TFormateurDureeEnHeuresEtCentiemesMinimise>("");
  return *FHeuresCentiemesMinimise;
}

TFormateurDureeEnHeuresEtMinutesEtSecondes& TOutilDuree::HeuresMinutesSecondes()
{
  if (!FHeuresMinutesSecondes) {
    const TUnitesTemps& LUnites = UnitesTemps();
    FHeuresMinutesSecondes = std::make_unique<TFormateurDureeEnHeuresEtMinutesEtSecondes>(
      LUnites.SeparateurHeure, LUnites.UniteMinutes, LUnites.UniteSecondes, FormatSettingsParDefaut().ThousandSeparator);
  }
  return *FHeuresMinutesSecondes;
}

TFormateurDureeEnSequences& TOutilDuree::Sequences()
{
  if (!FSequences)
    FSequences = std::make_unique<TFormateurDureeEnSequences>();
  return *FSequences;
}

TFormateurDureeEnPlaces& TOutilDuree::Places()
{
  if (!FPlaces)
    FPlaces = std::make_unique<TFormateurDureeEnPlaces>();
  return *FPlaces;
}

TCustomFormateurDuree& TOutilDuree::Formateur(TypeFormatDureeEnChaine AFormat)
{
  switch (AFormat) {
    case fdcHeuresCentiemes: return HeuresCentiemes();
    case fdcSequences: return Sequences();
    case fdcPersonnalise: return Places();
    // Hours and minutes serve fdcHeuresMinutes and also any value not listed above.
    default: return HeuresMinutes();
  }
}

std::string TOutilDuree::DureeEnChaine(TypeDuree ADuree) { return Formateur(FFormatDuree).DureeEnChaine(ADuree); }

bool TOutilDuree::TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  return Formateur(FFormatDuree).TryChaineEnDuree(AChaine, ADuree, AMessage);
}

std::string TOutilDuree::DureeEnChaineAuFormat(TypeDuree ADuree, TypeFormatDureeEnChaine AFormat)
{
  return Formateur(AFormat).DureeEnChaine(ADuree);
}

uint32_t TOutilDuree::GetDureeSequence() { return Sequences().GetDureeSequence(); }

// Creates the sequence formatter if need be, so the length can be set before any conversion.
void TOutilDuree::SetDureeSequence(uint32_t AMinutes) { Sequences().SetDureeSequence(AMinutes); }

void TOutilDuree::SetDureePlace(int32_t AMinutes) { Places().SetDureePlace(AMinutes); }

// Zero and negative counts are raised to 1 before they reach the formatter.
void TOutilDuree::SetNombrePlace(int32_t ANombre) { Places().SetNombrePlace(ANombre < 1 ? 1 : ANombre); }

std::string TOutilDuree::FormaterEnHeuresMinutes(TypeDuree ADuree) { return HeuresMinutes().DureeEnChaine(ADuree); }

bool TOutilDuree::LireEnHeuresMinutes(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  return HeuresMinutes().TryChaineEnDuree(AChaine, ADuree, AMessage);
}

std::string TOutilDuree::FormaterEnHeuresMinutesSecondes(TypeDuree ADuree) { return HeuresMinutesSecondes().DureeEnChaine(ADuree); }

std::string TOutilDuree::FormaterEnHeuresCentiemes(TypeDuree ADuree) { return HeuresCentiemes().DureeEnChaine(ADuree); }

bool TOutilDuree::LireEnHeuresCentiemes(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  return HeuresCentiemes().TryChaineEnDuree(AChaine, ADuree, AMessage);
}

std::string TOutilDuree::FormaterEnHeuresCentiemesMinimise(TypeDuree ADuree) { return HeuresCentiemesMinimise().DureeEnChaine(ADuree); }

// The product is read as days: 3 times 0.0625 is 0.1875 day, or 4.5 hours.
std::string TOutilDuree::ProduitEnChaine(double A, double B) { return DureeEnChaine(A * B); }

std::string TOutilDuree::UnitesEnChaine(double ACompte, int32_t AUnitesParHeure)
{
  return DureeEnChaine(UnitesParHeureEnDuree(ACompte, AUnitesParHeure));
}

// A day has 1440 minutes, so 90 gives 0.0625. The constant must stay a double: an integer division
// would turn anything under a day into 0.
std::string TOutilDuree::MinutesEnChaine(int32_t AMinutes) { return DureeEnChaine(AMinutes / 1440.0); }

// Without the error flag, a result of 0 stands for a refused text as well as for a zero duration;
// callers that must tell them apart need the other overload.
int64_t TOutilDuree::ChaineEnMinutes(const std::string& AChaine)
{
  bool LErreur;
  return ChaineEnMinutes(AChaine, LErreur);
}

int64_t TOutilDuree::ChaineEnMinutes(const std::string& AChaine, bool& AErreur)
{
  TypeDuree LDuree;
  std::string LMessage;
  AErreur = !TryChaineEnDuree(AChaine, LDuree, LMessage);
  // LDuree has no initial value, so it is read only when the parsing succeeded.
  return AErreur ? 0 : DureeEnUnites(LDuree, 60 * 24);
}

std::string TOutilDuree::MinutesEnChaineHeuresMinutes(int32_t AMinutes) { return FormaterEnHeuresMinutes(AMinutes / 1440.0); }

std::string TOutilDuree::FormaterPourDebogage(TypeDuree ADuree) { return Debogage().DureeEnChaine(ADuree); }

std::string TOutilDuree::FormaterEnSequences(TypeDuree ADuree) { return Sequences().DureeEnChaine(ADuree); }

bool TOutilDuree::LireEnSequences(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  return Sequences().TryChaineEnDuree(AChaine, ADuree, AMessage);
}

std::string TOutilDuree::FormaterEnPlaces(TypeDuree ADuree) { return Places().DureeEnChaine(ADuree); }

bool TOutilDuree::LireEnPlaces(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  return Places().TryChaineEnDuree(AChaine, ADuree, AMessage);
}

// Differs from DureeEnChaine in two cases: the sequence format is shown in hours and minutes, and
// the custom format gives an empty text.
std::string TOutilDuree::DureeEnChaineHeures(TypeDuree ADuree)
{
  switch (FFormatDuree) {
    case fdcHeuresCentiemes: return FormaterEnHeuresCentiemes(ADuree);
    case fdcHeuresMinutes:
    case fdcSequences: return FormaterEnHeuresMinutes(ADuree);
    default: return {};
  }
}

bool TOutilDuree::TryChaineEnDureeHeures(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage)
{
  switch (FFormatDuree) {
    case fdcHeuresCentiemes: return LireEnHeuresCentiemes(AChaine, ADuree, AMessage);
    case fdcHeuresMinutes:
    case fdcSequences: return LireEnHeuresMinutes(AChaine, ADuree, AMessage);
    // Nothing is parsed for the other formats: ADuree and AMessage stay as the caller left them.
    default: return true;
  }
}

// AOptions is a set of bits: 2 rounds up unless 1 is also present, otherwise the count is rounded
// down, and 8 gives one step to a positive value smaller than a step. With A 0.5 and APas 0.2 the
// quotient is 2.5, hence 2 steps with options 0 and 3 with options 2.
int32_t TOutilDuree::NombreDePas(double A, double APas, uint8_t AOptions)
{
  const double q = A / APas;
  const double r = std::nearbyint(q);
  // An exact multiple is recognised by multiplying back, so a quotient that falls a hair beside
  // the whole number neither loses nor gains a step. The bound keeps the cast within int32_t.
  if (r * APas == A && std::fabs(r) <= 2147483647.0)
    return static_cast<int32_t>(r);
  // Comes before the rounding, which would bring such a fraction down to 0.
  if ((AOptions & 8) && q > 0 && q < 1)
    return 1;
  const bool LVersLeHaut = (AOptions & 2) && !(AOptions & 1);
  return TMethodesMathematique::DoubleEnEntier(q, LVersLeHaut ? rmUp : rmDown);
}

double TOutilDuree::ArrondirAuPas(double A, double APas, uint8_t AOptions)
{
  // A signed count: taken unsigned, a negative count would come back as some four billion steps.
  return NombreDePas(A, APas, AOptions) * APas;
}

int32_t TOutilDuree::NombreDePasDuProduit(uint32_t N, double B, double APas, uint8_t AOptions)
{
  // N is converted to double before the product, so a large count can't wrap as an unsigned
  // integer.
  return NombreDePas(N * B, APas, AOptions);
}

// The leading "::" is required: without it the name would find this member again and the call
// would never end.
int32_t TOutilDuree::DiviserDuree(TypeDuree ADuree, TypeDuree ADiviseur) { return ::DiviserDuree(ADuree, ADiviseur); }

TypeDuree TOutilDuree::UnitesParHeureEnDuree(double ACompte, int32_t AUnitesParHeure)
{
  // With 4 units per hour, 6 units are 6 / 96, or 0.0625 day, which is an hour and a half.
  // Converting first keeps the product by 24 out of int32_t.
  return ACompte / (static_cast<double>(AUnitesParHeure) * 24);
}

int64_t TOutilDuree::DureeEnUnitesParHeure(TypeDuree ADuree, int32_t AUnitesParHeure)
{
  // Widened before the product, which may exceed int32_t; the test below then picks the shared
  // conversion only when the units per day fit its parameter.
  const int64_t LUnitesParJour = int64_t{AUnitesParHeure} * 24;
  if (LUnitesParJour >= INT32_MIN && LUnitesParJour <= INT32_MAX)
    return DureeEnUnites(ADuree, static_cast<int32_t>(LUnitesParJour));
  // Rounds to the nearest unit, halves upwards, with a tiny margin for values that fall just short
  // of a half. The clamp keeps the double inside the int64_t range, outside which the cast is
  // undefined.
  return static_cast<int64_t>(std::clamp(std::floor(ADuree * static_cast<double>(LUnitesParJour) + 0.5 + 1e-12), -9.2e18, 9.2e18));
}

int32_t TOutilDuree::DeuxFoisNombreDePas(double AHeures, double APas)
{
  // Twice the largest count stays the largest count.
  const int64_t LDouble = 2 * int64_t{::DiviserDuree(ArrondirAuPas(AHeures / 24, APas, 9), APas)};
  return static_cast<int32_t>(std::clamp<int64_t>(LDouble, INT32_MIN, INT32_MAX));
}

TypeDuree TOutilDuree::SommeDurees(const std::vector<TypeDuree>& ADurees)
{
  // An empty list gives 0, and a single NaN makes the whole sum NaN.
  TypeDuree LSomme = 0;
  for (TypeDuree LDuree : ADurees)
    LSomme += LDuree;
  return LSomme;
}

std::vector<TypeDuree> TOutilDuree::TrierDurees(const std::vector<TypeDuree>& ADurees, bool ACroissant)
{
  std::vector<TypeDuree> LTriees = ADurees;
  // Exact values, NaNs last: a comparison with a tolerance is not a strict weak order, which
  // std::sort needs; values within the tolerance of each other stay side by side either way.
  std::sort(LTriees.begin(), LTriees.end(), [ACroissant](double A, double B) {
    // Handled before the direction is looked at, so NaNs end up last in descending order too.
    if (std::isnan(A) || std::isnan(B))
      return !std::isnan(A) && std::isnan(B);
    return ACroissant ? A < B : A > B;
  });
  return LTriees;
}
