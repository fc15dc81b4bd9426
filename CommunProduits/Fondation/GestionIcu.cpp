/*
 * Compares text by locale, through ICU collators or the platform's own comparison, and reads day
 * and month names from ICU. TGestionIcu picks the engine when it is built: with ICU it initialises
 * the library, then creates and registers an interceptor that answers CompareString-style calls.
 * The interceptor holds one set of comparers for the user's locale and one for the invariant
 * locale, and the option flags of a call select a collation strength within the set. A small table
 * links LCIDs to locale names, so callers can use either form. ICU failures while starting up or
 * opening a collator become exceptions, while a failed comparison falls back to byte order.
 */
#include "CommunProduits/Fondation/GestionIcu.h"
#include "CommunProduits/Fondation/NomsDatesIcu.h"

#include <unicode/dtfmtsym.h>
#include <unicode/uclean.h>
#include <unicode/ucol.h>

#include <cerrno>
#include <cstring>

#include "CommunProduits/Fondation/ExceptionSysteme.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

// The strengths are cast straight to ICU attribute values when a collator is set up, so the two
// sets of numbers must stay equal.
static_assert(ForceCollationPrimaire == UCOL_PRIMARY && ForceCollationSecondaire == UCOL_SECONDARY &&
              ForceCollationIdentique == UCOL_IDENTICAL);

namespace
{
struct TLocaleLcid
{
  uint32_t Lcid;
  const char* Nom;
};

// The languages of the language modules (neutral and regional) and of the countries of
// distribution; the first name of an LCID is its name.
constexpr TLocaleLcid LocalesConnues[] = {
  {0x0001, "ar"},    {0x1801, "ar-MA"}, {0x0007, "de"},    {0x0407, "de-DE"}, {0x0807, "de-CH"}, {0x0009, "en"},
  {0x0409, "en-US"}, {0x0809, "en-GB"}, {0x1009, "en-CA"}, {0x000A, "es"},    {0x0C0A, "es-ES"}, {0x000C, "fr"},
  {0x040C, "fr-FR"}, {0x080C, "fr-BE"}, {0x0C0C, "fr-CA"}, {0x100C, "fr-CH"}, {0x140C, "fr-LU"}, {0x380C, "fr-MA"},
  {0x0010, "it"},    {0x0410, "it-IT"}, {0x0810, "it-CH"}, {0x0013, "nl"},    {0x0413, "nl-NL"}, {0x0813, "nl-BE"},
};
constexpr uint32_t LOCALE_SYSTEM_DEFAULT = 0x0800;

// Takes the status as a plain integer, which the message shows together with the name of the ICU
// function that failed.
[[noreturn]] void LeverErreurIcu(const char* AFonction, int32_t AStatut)
{
  throw Exception(Format(GestionIcu_RS_ErreurIcu_DS, {AStatut, std::string(AFonction)}));
}

// Takes 64 bits so that a difference of two 32-bit lengths cannot wrap before its sign is read.
int32_t Signe(int64_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// The weaker the strength, the more the platform comparison must ignore: primary drops case and
// nonspacing marks, secondary drops case only, and any other strength ignores nothing.
uint32_t OptionsDeForce(int32_t AForce)
{
  switch (AForce) {
    case ForceCollationPrimaire: return NORM_IGNORECASE | NORM_IGNORENONSPACE;
    case ForceCollationSecondaire: return NORM_IGNORECASE;
    default: return 0;
  }
}

// A negative length means the text ends at its null character. A null pointer with a negative
// length counts as empty, but a length of zero or more is taken as given without looking at the
// pointer.
int32_t LongueurTexte(const char* ATexte, int32_t ALongueur)
{
  return ALongueur >= 0 ? ALongueur : ATexte ? static_cast<int32_t>(std::strlen(ATexte)) : 0;
}
}  // namespace

// ICU warnings are negative and errors positive, so a collator that merely fell back to another
// locale's data counts as a success.
bool EchecStatutIcu(int32_t AStatut) { return AStatut > U_ZERO_ERROR; }

// The invariant locale gives the empty name, which CompareStringEx also reads as invariant. Both
// default identifiers resolve to the user's locale, and an LCID outside the table raises an
// exception instead of falling back.
std::string NomLocaleDepuisLcid(uint32_t ALcid)
{
  if (ALcid == LOCALE_INVARIANT)
    return "";
  if (ALcid == LOCALE_USER_DEFAULT || ALcid == LOCALE_SYSTEM_DEFAULT)
    return NomLocaleUtilisateur();
  for (const TLocaleLcid& L : LocalesConnues)
    if (L.Lcid == ALcid)
      return L.Nom;
  throw ExceptionErreurOSRes(ExceptionSysteme_RS_ErreurInterne_DSS, EINVAL, "LCIDToLocaleName");
}

// The match is exact, including case and the hyphen: "fr-FR" gives 0x040C, while "fr-fr" gives 0,
// the result for an unknown name.
uint32_t LcidDepuisNomLocale(std::string_view ANom)
{
  for (const TLocaleLcid& L : LocalesConnues)
    if (ANom == L.Nom)
      return L.Lcid;
  return 0;
}

uint32_t IdLocaleUtilisateur()
{
  const uint32_t LLcid = LcidDepuisNomLocale(NomLocaleUtilisateur());
  // A user locale missing from the table still gets a usable identifier, since NomLocaleDepuisLcid
  // turns LOCALE_USER_DEFAULT back into the user's locale name.
  return LLcid != 0 ? LLcid : LOCALE_USER_DEFAULT;
}

// ---- TComparateurChainesNatif ----------------------------------------------------------------

TComparateurChainesNatif::TComparateurChainesNatif(std::string ALocale, int32_t AForce)
    : FLocale(std::move(ALocale)), FOptions(OptionsDeForce(AForce))
{}

int32_t TComparateurChainesNatif::Compare(std::string_view A, std::string_view B)
{
  return CompareStringNatif(FLocale.c_str(), A, B, FOptions);
}

int32_t TComparateurChainesNatif::ComparerTampons(const char* A, int32_t ALongueurA, const char* B, int32_t ALongueurB)
{
  return CompareStringNatif(FLocale.c_str(), std::string_view(A, static_cast<size_t>(LongueurTexte(A, ALongueurA))),
                            std::string_view(B, static_cast<size_t>(LongueurTexte(B, ALongueurB))), FOptions);
}

// ---- TComparateurChainesIcu ------------------------------------------------------------------

TComparateurChainesIcu::TComparateurChainesIcu(const std::string& ALocale, int32_t AForce, IPtr<IComparateurChaines> AComparateurNatif)
    : FForce(AForce)
{
  UErrorCode LStatut = U_ZERO_ERROR;
  FCollationneur = ucol_open(ALocale.c_str(), &LStatut);
  if (EchecStatutIcu(LStatut))
    LeverErreurIcu("ucol_open", LStatut);
  ucol_setAttribute(FCollationneur, UCOL_STRENGTH, static_cast<UColAttributeValue>(AForce), &LStatut);
  // The destructor does not run when a constructor throws, so the collator has to be closed here
  // before the error is raised.
  if (EchecStatutIcu(LStatut)) {
    ucol_close(FCollationneur);
    FCollationneur = nullptr;
    LeverErreurIcu("ucol_setAttribute", LStatut);
  }
  // Identical strength gets no native comparer, so there ICU's verdict of equality is final. For
  // the other strengths a caller may supply the comparer, otherwise one is made with the same
  // locale and strength.
  if (AForce != ForceCollationIdentique)
    FComparateurNatif =
      AComparateurNatif ? std::move(AComparateurNatif) : IPtr<IComparateurChaines>(Creer<TComparateurChainesNatif>(ALocale, AForce));
}

TComparateurChainesIcu::~TComparateurChainesIcu()
{
  if (FCollationneur)
    ucol_close(FCollationneur);
}

int32_t TComparateurChainesIcu::Compare(std::string_view A, std::string_view B)
{
  return ComparerTampons(A.data(), static_cast<int32_t>(A.size()), B.data(), static_cast<int32_t>(B.size()));
}

int32_t TComparateurChainesIcu::ComparerTampons(const char* A, int32_t ALongueurA, const char* B, int32_t ALongueurB)
{
  // An empty text sorts before a non-empty one: lengths 0 and 5 give -1. Two views that start at
  // the same address differ at most in length, so the shorter comes first without calling ICU.
  if (ALongueurA == 0 || ALongueurB == 0 || A == B)
    return Signe(static_cast<int64_t>(ALongueurA) - ALongueurB);
  UErrorCode LStatut = U_ZERO_ERROR;
  const UCollationResult LRes = ucol_strcollUTF8(FCollationneur, A, ALongueurA, B, ALongueurB, &LStatut);
  if (EchecStatutIcu(LStatut)) {
    // Not UTF-8: the bytes decide, so that a sort still meets a consistent order.
    const int c = std::memcmp(A, B, static_cast<size_t>(std::min(ALongueurA, ALongueurB)));
    // When the common prefix is identical, the shorter text comes first.
    return c != 0 ? Signe(c) : Signe(static_cast<int64_t>(ALongueurA) - ALongueurB);
  }
  if (LRes != UCOL_EQUAL)
    return LRes == UCOL_LESS ? -1 : 1;
  // Texts that ICU finds equal but whose byte lengths differ get a second opinion. At primary
  // strength "e" (1 byte) and "é" (2 bytes in UTF-8) are equal to ICU, so the native comparer
  // gives the result.
  if (ALongueurA != ALongueurB && FComparateurNatif)
    return FComparateurNatif->ComparerTampons(A, ALongueurA, B, ALongueurB);
  return 0;
}

// ---- TJeuComparateursChaines -----------------------------------------------------------------

TJeuComparateursChaines::TJeuComparateursChaines(const std::string& ALocale)
    : FPrimaire(Creer<TComparateurChainesIcu>(ALocale, ForceCollationPrimaire)),
      FSecondaire(Creer<TComparateurChainesIcu>(ALocale, ForceCollationSecondaire)),
      FIdentique(Creer<TComparateurChainesIcu>(ALocale, ForceCollationIdentique))
{}

// The nonspacing flag is tested first because primary is the weakest strength: with both flags
// set, the primary comparer must win over the secondary one. The pointer returned still belongs to
// this set and must not outlive it.
IComparateurChaines* TJeuComparateursChaines::GetComparateur(uint32_t AOptions) const
{
  if (AOptions & NORM_IGNORENONSPACE)
    return FPrimaire.get();
  if (AOptions & NORM_IGNORECASE)
    return FSecondaire.get();
  return FIdentique.get();
}

// ---- TIntercepteurCompareStringIcu -----------------------------------------------------------

TIntercepteurCompareStringIcu::TIntercepteurCompareStringIcu()
    : FIdLocaleUtilisateur(IdLocaleUtilisateur()),
      FLocaleUtilisateur(NomLocaleDepuisLcid(FIdLocaleUtilisateur)),
      FJeuComparateursUtilisateur(FLocaleUtilisateur),
      FJeuComparateursInvariant("")
{}

// Lengths are resolved first, so the comparers below receive real byte counts and never a negative
// one. The result follows the Windows convention of 1, 2 or 3 for less, equal or greater, hence
// the sign added to CSTR_EQUAL.
int32_t TIntercepteurCompareStringIcu::Intercepter(const TJeuComparateursChaines& AJeu, uint32_t AOptions, const char* A,
                                                   int32_t ALongueurA, const char* B, int32_t ALongueurB)
{
  ALongueurA = LongueurTexte(A, ALongueurA);
  ALongueurB = LongueurTexte(B, ALongueurB);
  if (ALongueurA == 0 || ALongueurB == 0 || A == B)
    return CSTR_EQUAL + Signe(static_cast<int64_t>(ALongueurA) - ALongueurB);
  return CSTR_EQUAL + Signe(AJeu.GetComparateur(AOptions)->ComparerTampons(A, ALongueurA, B, ALongueurB));
}

// Only the invariant LCID is told apart; any other LCID is compared with the user's locale,
// whatever language it names.
int32_t TIntercepteurCompareStringIcu::CompareString(uint32_t ALcid, uint32_t AOptions, const char* A, int32_t ALongueurA, const char* B,
                                                     int32_t ALongueurB)
{
  return Intercepter(ALcid == LOCALE_INVARIANT ? FJeuComparateursInvariant : FJeuComparateursUtilisateur, AOptions, A, ALongueurA, B,
                     ALongueurB);
}

int32_t TIntercepteurCompareStringIcu::CompareStringEx(const char* ANomLocale, uint32_t AOptions, const char* A, int32_t ALongueurA,
                                                       const char* B, int32_t ALongueurB)
{
  // A null name means the user's locale and an empty one the invariant locale, so the pointer is
  // tested before it is read. Any other name also uses the user's set.
  return Intercepter(ANomLocale && !*ANomLocale ? FJeuComparateursInvariant : FJeuComparateursUtilisateur, AOptions, A, ALongueurA, B,
                     ALongueurB);
}

int32_t TIntercepteurCompareStringIcu::Compare(std::string_view A, std::string_view B)
{
  return ComparerTampons(A.data(), static_cast<int32_t>(A.size()), B.data(), static_cast<int32_t>(B.size()));
}

int32_t TIntercepteurCompareStringIcu::ComparerTampons(const char* A, int32_t ALongueurA, const char* B, int32_t ALongueurB)
{
  // The null name and zero options select the user's locale at identical strength. Subtracting
  // CSTR_EQUAL turns 1, 2, 3 back into the -1, 0, 1 expected of a comparer.
  return CompareStringEx(nullptr, 0, A, ALongueurA, B, ALongueurB) - CSTR_EQUAL;
}

// ---- TGestionIcu -----------------------------------------------------------------------------

TGestionIcu::TGestionIcu(bool AComparaisonsParIcu)
{
  // Without ICU nothing is registered, and the comparers handed out later are native ones.
  if (!AComparaisonsParIcu)
    return;
  UErrorCode LStatut = U_ZERO_ERROR;
  u_init(&LStatut);
  if (EchecStatutIcu(LStatut))
    LeverErreurIcu("u_init", LStatut);
  FIcuChargee = true;
  // The interceptor opens its collators as it is built, so this must follow u_init. It is
  // registered last, once it is complete and able to answer calls.
  FIntercepteur = Creer<TIntercepteurCompareStringIcu>();
  FInscription.emplace(IPtr<IComparateurChaines>(static_cast<IComparateurChaines*>(FIntercepteur.get())));
}

// No u_cleanup: ICU is the program's, not this service's; its other collators (the built-in
// comparisons, the typed comparisons) and its Unicode functions go on using the data it would
// free.
TGestionIcu::~TGestionIcu() { FInscription.reset(); }

// The LCID is resolved first, so an unknown one raises an exception before a comparer is created.
IPtr<IComparateurChaines> TGestionIcu::ComparateurPourLcid(int32_t AForce, uint32_t ALcid)
{
  return ComparateurPourLocale(AForce, NomLocaleDepuisLcid(ALcid));
}

IPtr<IComparateurChaines> TGestionIcu::ComparateurPourLocale(int32_t AForce, const std::string& ALocale)
{
  // Each call builds a new comparer, and with ICU also opens a collator, so a caller that compares
  // often should keep the one it receives.
  if (FIcuChargee)
    return IPtr<IComparateurChaines>(Creer<TComparateurChainesIcu>(ALocale, AForce));
  return IPtr<IComparateurChaines>(Creer<TComparateurChainesNatif>(ALocale, AForce));
}

// Follows the table's order, neutral languages included. The invariant and default identifiers are
// not in it.
std::vector<uint32_t> LcidsLocalesConnues()
{
  std::vector<uint32_t> LLcids;
  for (const TLocaleLcid& L : LocalesConnues)
    LLcids.push_back(L.Lcid);
  return LLcids;
}

bool NomsJoursEtMoisDeLaLocale(std::string_view ANomLocale, TFormatSettings& AReglages)
{
  UErrorCode LStatut = U_ZERO_ERROR;
  const icu::Locale LLocale =
    icu::Locale::forLanguageTag(icu::StringPiece(ANomLocale.data(), static_cast<int32_t>(ANomLocale.size())), LStatut);
  // An empty name is refused, since it would otherwise yield names that belong to no particular
  // language.
  if (U_FAILURE(LStatut) || ANomLocale.empty())
    return false;
  const icu::DateFormatSymbols LSymboles(LLocale, LStatut);
  // The root's names (a language ICU does not know) are no language's: the caller keeps its own.
  if (U_FAILURE(LStatut) || LStatut == U_USING_DEFAULT_WARNING)
    return false;
  const auto Texte = [](const icu::UnicodeString& AChaine) {
    std::string LTexte;
    return AChaine.toUTF8String(LTexte);
  };
  const auto Lire = [&](auto& ADestination, const icu::UnicodeString* ASource, int32_t ANombre, int32_t APremier) {
    // Checks the size before reading: seven names starting at index 1 need a source of at least 8
    // entries. A missing or shorter array makes the whole call fail.
    if (!ASource || ANombre < APremier + static_cast<int32_t>(ADestination.size()))
      return false;
    for (size_t i = 0; i < ADestination.size(); ++i)
      ADestination[i] = Texte(ASource[APremier + static_cast<int32_t>(i)]);
    return true;
  };
  // The names are gathered in a copy, so a failure halfway leaves the caller's settings untouched
  // instead of mixing two languages.
  TFormatSettings LNoms = AReglages;
  // Each getWeekdays or getMonths call overwrites this count, so it must be checked before the
  // next array is fetched.
  int32_t LNombre = 0;
  using S = icu::DateFormatSymbols;
  // ICU's weekdays start at index 1 with Sunday, as the settings' do at 0.
  const icu::UnicodeString* LJoursCourts = LSymboles.getWeekdays(LNombre, S::FORMAT, S::ABBREVIATED);
  if (!Lire(LNoms.ShortDayNames, LJoursCourts, LNombre, 1))
    return false;
  const icu::UnicodeString* LJoursLongs = LSymboles.getWeekdays(LNombre, S::FORMAT, S::WIDE);
  if (!Lire(LNoms.LongDayNames, LJoursLongs, LNombre, 1))
    return false;
  const icu::UnicodeString* LMoisCourts = LSymboles.getMonths(LNombre, S::FORMAT, S::ABBREVIATED);
  if (!Lire(LNoms.ShortMonthNames, LMoisCourts, LNombre, 0))
    return false;
  const icu::UnicodeString* LMoisLongs = LSymboles.getMonths(LNombre, S::FORMAT, S::WIDE);
  if (!Lire(LNoms.LongMonthNames, LMoisLongs, LNombre, 0))
    return false;
  // Reached only when all four name lists were read. Settings other than the names keep the values
  // copied at the start.
  AReglages = std::move(LNoms);
  return true;
}
