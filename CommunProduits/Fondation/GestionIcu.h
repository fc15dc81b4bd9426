#pragma once
// The collation service: string comparers over ICU's collators, and, while it lives, the
// interceptor through which every comparison of the platform (sorted lists and sets, the
// comparisons with flags) goes to ICU's collators of the user's locale.
//
//   IPtr<IGestionIcu> LIcu(Creer<TGestionIcu>(GOptionsLibrairies.ComparaisonsParIcu));
//   IPtr<IComparateurChaines> LSansCasse = LIcu->ComparateurPourLocale(ForceCollationSecondaire, "fr-FR");
//   if (LSansCasse->Compare("Élève", "élève") == 0) ...
//
// ICU is linked with the program (Debian's libicu): "loading" it is u_init, done only when the
// option is on; off, the service hands out the platform's own comparers and installs nothing.
// Comparers may be used from any thread; the service is created and destroyed on the main one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "CommunProduits/Fondation/Generics.Commun.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

VN_RESOURCESTRING(GestionIcu_RS_ErreurIcu_DS, "Erreur dans le composant ICU (%1:s, code %0:d)");

// The collation strengths of the comparers (ICU's UCOL_PRIMARY, UCOL_SECONDARY, UCOL_IDENTICAL).
inline constexpr int32_t ForceCollationPrimaire = 0;  // letters only
inline constexpr int32_t ForceCollationSecondaire = 1;  // letters and accents, not case
inline constexpr int32_t ForceCollationIdentique = 15;  // everything, down to the code points

// True when an ICU status is an error (warnings are negative).
bool EchecStatutIcu(int32_t AStatut);

// The platform's locale name of an LCID, among those the console meets (the languages of its
// language modules and the countries it is distributed in; 127 is the invariant locale "", the
// user's and the system's defaults are the user's locale). Any other raises the system error
// naming "LCIDToLocaleName".
std::string NomLocaleDepuisLcid(uint32_t ALcid);
// The LCID of a locale name of that table ("fr-FR"; case-sensitive); 0 for any other name.
uint32_t LcidDepuisNomLocale(std::string_view ANom);
// The user's default LCID: that of NomLocaleUtilisateur(), else LOCALE_USER_DEFAULT.
uint32_t IdLocaleUtilisateur();

struct IGestionIcu : IInterface
{
  VN_IID(IGestionIcu, "{44B5EEF8-E09E-4EC9-BEFB-D4F22BDC7FA6}");
  virtual bool IcuChargee() = 0;
  virtual IPtr<IComparateurChaines> ComparateurPourLcid(int32_t AForce, uint32_t ALcid) = 0;
  // An ICU comparer when ICU is loaded, otherwise the platform's own.
  virtual IPtr<IComparateurChaines> ComparateurPourLocale(int32_t AForce, const std::string& ALocale) = 0;
};

// The platform's own comparison in a locale (CompareStringNatif) with the flags of a strength:
// primary NORM_IGNORECASE | NORM_IGNORENONSPACE, secondary NORM_IGNORECASE, any other none.
class TComparateurChainesNatif : public TObjetInterfacable, public IComparateurChaines
{
  VN_CLASSE(TComparateurChainesNatif, TObjetInterfacable, IComparateurChaines)
public:
  TComparateurChainesNatif(std::string ALocale, int32_t AForce);
  int32_t Compare(std::string_view A, std::string_view B) override;
  int32_t ComparerTampons(const char* A, int32_t ALongueurA, const char* B, int32_t ALongueurB) override;
  uint32_t GetOptions() const { return FOptions; }

private:
  std::string FLocale;
  uint32_t FOptions;
};

struct UCollator;

// An ICU collator of one locale and strength. Texts that the collator finds equal but that
// differ in length are ordered by the platform's comparison of the same locale and strength
// (none at the identical strength, where ICU alone decides).
class TComparateurChainesIcu : public TObjetInterfacable, public IComparateurChaines
{
  VN_CLASSE(TComparateurChainesIcu, TObjetInterfacable, IComparateurChaines)
public:
  // Raises the ICU error message naming "ucol_open" or "ucol_setAttribute". AComparateurNatif
  // replaces the platform's comparison of the tie-break (tests).
  TComparateurChainesIcu(const std::string& ALocale, int32_t AForce, IPtr<IComparateurChaines> AComparateurNatif = nullptr);
  ~TComparateurChainesIcu() override;
  int32_t Compare(std::string_view A, std::string_view B) override;
  int32_t ComparerTampons(const char* A, int32_t ALongueurA, const char* B, int32_t ALongueurB) override;
  int32_t GetForce() const { return FForce; }

private:
  UCollator* FCollationneur = nullptr;
  int32_t FForce;
  IPtr<IComparateurChaines> FComparateurNatif;
};

// The three ICU comparers of one locale (primary, secondary, identical).
class TJeuComparateursChaines
{
public:
  explicit TJeuComparateursChaines(const std::string& ALocale);
  // The primary comparer for NORM_IGNORENONSPACE, else the secondary one for NORM_IGNORECASE,
  // else the identical one.
  IComparateurChaines* GetComparateur(uint32_t AOptions) const;

private:
  IPtr<IComparateurChaines> FPrimaire, FSecondaire, FIdentique;
};

// What the platform's comparisons consult while the service lives: every comparison but the
// invariant ones uses the user's locale as it was when the interceptor was made, whatever locale
// it names. Registered as the program's IComparateurChaines (flags 0: the identical comparer).
class TIntercepteurCompareStringIcu : public TObjetInterfacable, public IIntercepteurCompareString, public IComparateurChaines
{
  VN_CLASSE(TIntercepteurCompareStringIcu, TObjetInterfacable, IIntercepteurCompareString, IComparateurChaines)
public:
  TIntercepteurCompareStringIcu();
  int32_t CompareString(uint32_t ALcid, uint32_t AOptions, const char* A, int32_t ALongueurA, const char* B, int32_t ALongueurB) override;
  int32_t CompareStringEx(const char* ANomLocale, uint32_t AOptions, const char* A, int32_t ALongueurA, const char* B,
                          int32_t ALongueurB) override;
  int32_t Compare(std::string_view A, std::string_view B) override;
  int32_t ComparerTampons(const char* A, int32_t ALongueurA, const char* B, int32_t ALongueurB) override;

  uint32_t GetIdLocaleUtilisateur() const { return FIdLocaleUtilisateur; }
  const std::string& GetLocaleUtilisateur() const { return FLocaleUtilisateur; }

private:
  static int32_t Intercepter(const TJeuComparateursChaines& AJeu, uint32_t AOptions, const char* A, int32_t ALongueurA, const char* B,
                             int32_t ALongueurB);

  uint32_t FIdLocaleUtilisateur;
  std::string FLocaleUtilisateur;
  TJeuComparateursChaines FJeuComparateursUtilisateur;
  TJeuComparateursChaines FJeuComparateursInvariant;
};

class TGestionIcu : public TObjetInterfacable, public IGestionIcu
{
  VN_CLASSE(TGestionIcu, TObjetInterfacable, IGestionIcu)
public:
  // AComparaisonsParIcu: the library option ComparaisonsParIcu, read at start only. On, ICU is
  // initialised (its failure raises the ICU error message naming "u_init") and the interceptor
  // is installed until the service goes.
  explicit TGestionIcu(bool AComparaisonsParIcu);
  ~TGestionIcu() override;

  bool IcuChargee() override { return FIcuChargee; }
  IPtr<IComparateurChaines> ComparateurPourLcid(int32_t AForce, uint32_t ALcid) override;
  IPtr<IComparateurChaines> ComparateurPourLocale(int32_t AForce, const std::string& ALocale) override;

  IPtr<TIntercepteurCompareStringIcu> GetIntercepteur() const { return FIntercepteur; }

private:
  bool FIcuChargee = false;
  IPtr<TIntercepteurCompareStringIcu> FIntercepteur;
  std::optional<TInscriptionService<IComparateurChaines>> FInscription;
};

#include <vector>

// The LCIDs of the locale table of NomLocaleDepuisLcid, in its order.
std::vector<uint32_t> LcidsLocalesConnues();
