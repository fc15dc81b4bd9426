#pragma once
// The language of the program: the language file beside the executable (<executable>.lng)
// names the language module, the languages it offers, the default one and an address from
// which the module is refreshed; the start-up language comes from the command line ("-Locale
// 1033"), else from the per-executable values of the registry (the user's, then the machine's),
// else from the file's default, and becomes the process's preferred UI languages, so that every
// text is then looked up in it first. A language chosen by the user takes effect at the next
// start: nothing is reloaded in the running process.
//
//   ChargerModuleDeRessources();                 // once, from the first resource lookup
//   for (const TypeDefinitionLangue& D : DefinitionsLangues()) ...
//   EnregistrerLangueExecutable(false, CheminExecutableCourant(), 1033);
//
// The language file:
//
//   [Configuration]
//   CheminMiseAJour=https://mises-a-jour.example.org/langues/
//   [Module_Principal]
//   Fichier=adminserveur.vnlng
//   Langues=1036,1033
//   LangueParDefaut=1036

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/LanguesPreferees.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Objet.h"

VN_RESOURCESTRING(ChangementDeLangue_RS_ModuleIntrouvable, "Module de ressource introuvable");

// The switches of the command line that the languages read.
inline constexpr const char* CommutateurLocale = "Locale";
inline constexpr const char* CommutateurMettreAJourDll = "MettreAJourDll";
// The value of CommutateurMettreAJourDll that ignores the update address and a version mismatch.
inline constexpr const char* ValeurMettreAJourDllFaux = "faux";
// The key of the per-executable languages, under both roots; one 32-bit value per executable,
// named by its full path.
inline constexpr const char* ClefLocalesVarneth = "\\Software\\Varneth\\Locales";
// Sections of the language file.
inline constexpr const char* SectionConfigurationLangue = "Configuration";
inline constexpr const char* PrefixeSectionModuleLangue = "Module_";

// Kinds of InfoLocale, with the system's numbers.
inline constexpr uint32_t LOCALE_SNATIVELANGNAME = 0x04;
inline constexpr uint32_t LOCALE_SISO639LANGNAME = 0x59;
inline constexpr uint32_t LOCALE_SISO3166CTRYNAME = 0x5A;
inline constexpr uint32_t LOCALE_SNATIVEDISPLAYNAME = 0x73;
inline constexpr uint32_t LOCALE_SENGLISHLANGUAGENAME = 0x1001;

struct TypeDefinitionLangue
{
  uint16_t IdLangue = 0;
  uint16_t IdLangueNeutre = 0;
  // No other definition has the same neutral language.
  bool SeuleLangueDeCetteLangueNeutre = false;
  // The language's own name.
  std::string Description;
  // The identifier is the start-up language.
  bool Actif = false;

  static TypeDefinitionLangue Create(uint16_t AIdLangue, uint16_t ALangueDemarrage);
  bool operator==(const TypeDefinitionLangue&) const = default;
};
using TypeDefinitionsLangues = std::vector<TypeDefinitionLangue>;

// One definition as an object: the item object of the choice dialog's list.
class TDefinitionLangue : public TObject
{
  VN_CLASSE(TDefinitionLangue, TObject)
public:
  explicit TDefinitionLangue(const TypeDefinitionLangue& ADefinition) : Definition(ADefinition) {}
  TypeDefinitionLangue Definition;
};

// What the language change reads from the machine, given by tests in its place.
struct TEnvironnementLangue
{
  // The executable whose language file is read and whose registry values are looked for.
  std::string CheminExecutable;
  // Its folder, with its final "/".
  std::string DossierBin;
  // The executable's version, against which a module's version is checked.
  TypeVersion VersionExecutable;
  // The user-interface languages installed on the machine (LanguesInterfaceInstallees). Asked
  // only when the languages are offered: probing the C library's locales costs a few hundred
  // file look-ups, which a program start does not need.
  std::function<std::vector<uint16_t>()> LanguesInstallees;
  // Sets the process's preferred UI languages (DefinirLanguesPrefereesProcessus).
  std::function<void(const std::vector<uint16_t>&)> DefinirLanguesProcessus;

  // The running program's.
  static TEnvironnementLangue DuProgramme();
};

class TChangementDeLangue
{
public:
  // Reads the language file and chooses the start-up language; raises Exception
  // "Module de ressource introuvable" when no "Module_" section names a usable module, and the
  // conversion error for a "Langues" part that is not a number. The process's preferred
  // languages become the start-up language's.
  explicit TChangementDeLangue(const TEnvironnementLangue& AEnvironnement);

  const std::string& NomFichierDll() const { return FNomFichierDll; }
  const std::string& CheminMiseAJour() const { return FCheminMiseAJour; }
  const std::vector<uint16_t>& LanguesLng() const { return FLanguesLng; }
  uint16_t LangueDemarrage() const { return FLangueDemarrage; }
  // The process's preferred languages that the start-up language gives (empty for none).
  std::vector<uint16_t> LanguesProcessus() const;
  const TypeDefinitionsLangues& DefinitionsLangues() const { return FDefinitionsLangues; }
  const TEnvironnementLangue& Environnement() const { return FEnvironnement; }

  // Updates or checks the module, then loads it and makes it the module in force; false when
  // no module was attached.
  [[nodiscard]] bool ChargerModuleDeRessources();
  // The languages offered to the user, among those the module holds (ALanguesPresentes).
  void ConstruireDefinitionsLangues(const std::vector<uint16_t>& ALanguesPresentes);

  // Whether MettreAJourDll "faux" is on the command line.
  static bool MiseAJourDllRefusee();

private:
  TEnvironnementLangue FEnvironnement;
  std::string FNomFichierDll;
  std::string FCheminMiseAJour;
  std::vector<uint16_t> FLanguesLng;
  uint16_t FLangueDemarrage = 0;
  TypeDefinitionsLangues FDefinitionsLangues;
};

// The process-wide language change, created on the first call from the running program's
// language file (its exception reaches the caller, and the next call tries again).
TChangementDeLangue& ChangementDeLangueCourant();
// Frees it (the translation dictionary frees it first when it goes, and the module's shut-down).
void LibererChangementDeLangueCourant();
// Tests make it from another environment (ChangementDeLangueEssais.h).
[[nodiscard]] bool ChargerModuleDeRessources();
void ConstruireDefinitionsLangues(const std::vector<uint16_t>& ALanguesPresentes);
// A copy of the process-wide definitions; empty until built, or without a language change.
TypeDefinitionsLangues DefinitionsLangues();

// The per-executable language values, under HKEY_LOCAL_MACHINE (AMachine) or HKEY_CURRENT_USER.
// Writing raises ERegistryException on failure; reading answers false when the key or value is
// missing or on any error; erasing and purging ignore what is missing.
void EnregistrerLangueExecutable(bool AMachine, const std::string& ACheminExecutable, uint16_t AIdLangue);
[[nodiscard]] bool LireLangueExecutable(bool AMachine, const std::string& ACheminExecutable, uint16_t& AIdLangue);
void EffacerLangueExecutable(bool AMachine, const std::string& ACheminExecutable);
// Removes the values of executables that no longer exist, then the key once empty.
void PurgerLanguesExecutables(bool AMachine);

// The locale information of a language (LOCALE_SNATIVELANGNAME ...), its first character in
// upper case; empty when the system has no such text. An identifier without locale or an
// unknown kind raises the system error naming "GetLocaleInfo".
std::string InfoLocale(uint16_t AIdLangue, uint32_t AGenre);
// The user-interface languages installed on the machine: the languages of the locale table
// for which the C library has a locale.
std::vector<uint16_t> LanguesInterfaceInstallees();

// The executable's version, read once and kept; the platform the peers know it by.
TypeVersion VersionExecutable();
TypePlateforme PlateformeExecutable();
// The same, as the update-service client asks it.
TypePlateforme PlateformeExecutableMiseAJour();
