#pragma once
// What the own containers share: their error texts, the default ordering of an element type,
// the class-level comparer of each container and element type (assigned once), the equality
// comparers of the hash tables, and the comparison of texts that sorted lists and sets of text
// use (locale-aware, case-sensitive).
//
// The comparison of texts goes through an interface so that the collation service, when it
// starts, can take it over for the whole program; it registers its comparer for its lifetime:
//
//   FInscription.emplace(IPtr<IComparateurChaines>(LIntercepteur));   // TInscriptionService<IComparateurChaines>
//   FInscription.reset();                                              // at shut-down

#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Guid.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

VN_RESOURCESTRING(Generics_Commun_RS_ErreurInitialisation, "Initialisation manquante");
VN_RESOURCESTRING(Generics_Commun_RS_ErreurNonReaffectable, "Réaffectation double non autorisée");
VN_RESOURCESTRING(Generics_Commun_RS_ElementIntrouvable, "Élément introuvable");
VN_RESOURCESTRING(Generics_Commun_RS_ErreurEtendue, "Erreur de vérification d'étendue");
VN_RESOURCESTRING(Generics_Commun_RS_ArgumentNonValide, "Argument non valide");
VN_RESOURCESTRING(Generics_Commun_RS_ArgumentHorsLimites, "Argument hors limites");
VN_RESOURCESTRING(Generics_Commun_RS_OperationPileNonEquilibree, "Opération de pile ou de file non équilibrée");

[[noreturn]] void LeverErreurInitialisation();
[[noreturn]] void LeverErreurEtendue();
[[noreturn]] void LeverErreurElementIntrouvable();
// A stack or queue read while empty.
[[noreturn]] void LeverErreurPileNonEquilibree();

// Binary search over the positions ALow .. AHigh, mid = (low + high) div 2 taken unsigned;
// AComparerA(mid) compares the element at mid with the one searched. True and the position of
// a match, or false and the insertion point.
template <class F>
bool RechercheDichotomique(int32_t ALow, int32_t AHigh, F AComparerA, int32_t& APosition)
{
  while (ALow <= AHigh) {
    int32_t LMid = static_cast<int32_t>((static_cast<uint32_t>(ALow) + static_cast<uint32_t>(AHigh)) >> 1);
    int32_t c = AComparerA(LMid);
    if (c < 0)
      ALow = LMid + 1;
    else if (c > 0)
      AHigh = LMid - 1;
    else {
      APosition = LMid;
      return true;
    }
  }
  APosition = ALow;
  return false;
}

// The same search going on to the left of a match: the first matching position.
template <class F>
bool RechercheDichotomiquePremier(int32_t ALow, int32_t AHigh, F AComparerA, int32_t& APosition)
{
  bool LTrouve = false;
  while (ALow <= AHigh) {
    int32_t LMid = static_cast<int32_t>((static_cast<uint32_t>(ALow) + static_cast<uint32_t>(AHigh)) >> 1);
    int32_t c = AComparerA(LMid);
    if (c < 0)
      ALow = LMid + 1;
    else {
      LTrouve = LTrouve || c == 0;
      AHigh = LMid - 1;
    }
  }
  APosition = ALow;
  return LTrouve;
}

// An ordering of T: negative, 0 or positive.
template <class T>
using TComparaison = int32_t (*)(const T& A, const T& B);

// A string comparer, as the collation service hands them out: negative, 0 or positive.
struct IComparateurChaines : IInterface
{
  VN_IID(IComparateurChaines, "{4CBA2F67-38AF-48BC-BA80-7499D9F4C46D}");
  virtual int32_t Compare(std::string_view A, std::string_view B) = 0;
  // The same over two buffers of UTF-8 (lengths in bytes).
  virtual int32_t ComparerTampons(const char* A, int32_t ALongueurA, const char* B, int32_t ALongueurB) = 0;
};

// The comparison flags of the platform's CompareString: ignore case; ignore accents (and, with
// NORM_IGNORECASE, everything but the letters).
inline constexpr uint32_t NORM_IGNORECASE = 0x0001;
inline constexpr uint32_t NORM_IGNORENONSPACE = 0x0002;
// Its results.
inline constexpr int32_t CSTR_LESS_THAN = 1, CSTR_EQUAL = 2, CSTR_GREATER_THAN = 3;

// What the platform's comparisons consult instead of their own when the collation service has
// registered it beside its IComparateurChaines. A negative length is a text ended by a null
// byte. ANomLocale nil: the user's locale; "": the invariant (root) locale.
struct IIntercepteurCompareString : IInterface
{
  VN_IID(IIntercepteurCompareString, "{236458AE-F0C9-41F0-B0FF-8ABF9ED6B0E2}");
  virtual int32_t CompareString(uint32_t ALcid, uint32_t AOptions, const char* A, int32_t ALongueurA, const char* B,
                                int32_t ALongueurB) = 0;
  virtual int32_t CompareStringEx(const char* ANomLocale, uint32_t AOptions, const char* A, int32_t ALongueurA, const char* B,
                                  int32_t ALongueurB) = 0;
};

// The user's locale as the platform names it ("fr-FR"); a process without locale settings (the
// C or POSIX locale) counts as French, the language of the console's users.
std::string NomLocaleUtilisateur();

// The platform's comparison of texts in the user's locale, without flags: -1, 0 or 1. Every
// sorted list and set of text compares through it: through the comparer that the collation
// service registers (TInscriptionService<IComparateurChaines>), else through the built-in one
// (the user's locale over ICU, case-sensitive).
int32_t CompareStringUtilisateur(std::string_view A, std::string_view B);
// The same with comparison flags: through the registered comparer's interceptor when it has
// one (IIntercepteurCompareString), else the built-in comparison.
int32_t CompareStringUtilisateur(std::string_view A, std::string_view B, uint32_t AOptions);
// The built-in comparison alone, never through a registered comparer (the collation service's
// own fall-back): in ALocale (nil: the user's, "": the invariant one), at the strength the
// flags give (NORM_IGNORENONSPACE: letters only, case too when NORM_IGNORECASE is not set;
// NORM_IGNORECASE: letters and accents; none: everything). -1, 0 or 1.
int32_t CompareStringNatif(const char* ALocale, std::string_view A, std::string_view B, uint32_t AOptions);

// The platform's default ordering of T, except that objects (pointers) and interface references
// are ordered by address, and doubles by the total order (NaN values of either sign included),
// so that sorting never meets an inconsistent order.
template <class T>
struct TComparerObjetsParRefs
{
  static int32_t Comparer(const T& A, const T& B)
  {
    if constexpr (std::is_pointer_v<T>)
      return std::less<>{}(A, B) ? -1 : std::less<>{}(B, A) ? 1 : 0;
    else if constexpr (std::is_same_v<T, double>)
      return ComparerDoublesOrdreTotal(A, B);
    else if constexpr (std::is_same_v<T, float>)
      return ComparerDoublesOrdreTotal(static_cast<double>(A), static_cast<double>(B));
    else if constexpr (std::is_same_v<T, TGUID>) {
      int c = std::memcmp(&A, &B, sizeof(TGUID));
      return c < 0 ? -1 : c > 0 ? 1 : 0;
    } else if constexpr (std::is_same_v<T, std::string>)
      return A.compare(B) < 0 ? -1 : A.compare(B) > 0 ? 1 : 0;
    else if constexpr (requires { A.get(); })
      return TComparerObjetsParRefs<decltype(A.get())>::Comparer(A.get(), B.get());  // by address
    else if constexpr (requires { A < B; })
      return A < B ? -1 : B < A ? 1 : 0;
    else {
      // A record without an ordering compares its bytes, as the platform's default does.
      static_assert(std::is_trivially_copyable_v<T>, "an element type without an ordering needs a comparer");
      int c = std::memcmp(&A, &B, sizeof(T));
      return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
  }
  static TComparaison<T> Default() { return &Comparer; }

  static int32_t ComparerDoublesOrdreTotal(double A, double B)
  {
    uint64_t a = std::bit_cast<uint64_t>(A), b = std::bit_cast<uint64_t>(B);
    if (a == b)
      return 0;
    int ca = Classe(a), cb = Classe(b);
    if (ca != cb)
      return ca < cb ? -1 : 1;
    if (ca == 2)
      return A < B ? -1 : A > B ? 1 : 0;
    if (ca == 4)
      return a < b ? -1 : 1;
    if (ca == 0)
      return a < b ? 1 : -1;
    return 0;
  }

private:
  // 0: NaN with the sign bit, 1: -inf, 2: finite, 3: +inf, 4: NaN without the sign bit.
  static int Classe(uint64_t ABits)
  {
    bool LNegatif = ABits >> 63;
    uint64_t LExposant = (ABits >> 52) & 0x7FF, LMantisse = ABits & ((uint64_t(1) << 52) - 1);
    if (LExposant != 0x7FF)
      return 2;
    if (LMantisse == 0)
      return LNegatif ? 1 : 3;
    return LNegatif ? 0 : 4;
  }
};

// The locale-aware, case-sensitive comparison of texts, as a TComparaison.
int32_t ComparerChainesUtilisateur(const std::string& A, const std::string& B);

// The class-level comparer of one container kind (Conteneur) and element type: the default
// ordering until it is assigned, assigned at most once. Texts are ordered by the user's locale
// from the start, the assignment the container modules make when they start.
template <class Conteneur, class T>
class TComparateurDeClasse
{
public:
  static TComparaison<T> Get() { return Etat().Comparaison; }
  static void Affecter(TComparaison<T> AComparaison)
  {
    if (Etat().Affecte)
      throw ENotSupportedException(Generics_Commun_RS_ErreurNonReaffectable.Texte());
    Etat().Comparaison = AComparaison ? AComparaison : TComparerObjetsParRefs<T>::Default();
    Etat().Affecte = true;
  }
  static bool EstAffecte() { return Etat().Affecte; }

private:
  struct TEtat
  {
    TComparaison<T> Comparaison;
    bool Affecte;
  };
  static TEtat& Etat()
  {
    static TEtat LEtat = [] {
      if constexpr (std::is_same_v<T, std::string>)
        return TEtat{&ComparerChainesUtilisateur, true};
      else
        return TEtat{TComparerObjetsParRefs<T>::Default(), false};
    }();
    return LEtat;
  }
};

// Equality and 32-bit hash of an element type, for the hash tables.
template <class T>
struct TComparateurEgalite
{
  bool (*Egaux)(const T& A, const T& B) = nullptr;
  int32_t (*Hacher)(const T& A) = nullptr;

  explicit operator bool() const { return Egaux && Hacher; }

  // The platform's default equality of T.
  static TComparateurEgalite Default()
  {
    return {[](const T& A, const T& B) { return A == B; },
            [](const T& A) {
              uint64_t h = std::hash<T>{}(A);
              return static_cast<int32_t>(static_cast<uint32_t>(h ^ (h >> 32)));
            }};
  }
};
