#pragma once
// The language module: a zip archive beside the executable holding a manifest (its version and
// languages), the translations of each language (CHAINES/<language identifier>) and the
// resources that differ by language (the cursors, the help sheets, the frames of the gauges),
// each under its kind and name (PNG/CurseurClic, HTML/MFicheDemarrer). Opening the archive is
// what the system calls loading the module as a data file; the module attached last is the
// module in force, where the resources are looked for before the program's own bundle.
//
//   TModuleDeRessources LModule(LFichier);
//   (void)LModule.MettreAJour("https://mises-a-jour.example.org/langues/");
//   if (LModule.Handle(false)) LModule.AttacherATousLesModules();
//   IPtr<IModuleRessources> LEnVigueur = ModuleRessourcesEnVigueur();
//
// The manifest (an INI text):
//
//   [Module]
//   Version=2024.1.0.5
//   Langues=1036,1033
//
// A module can be downloaded: every entry is outside input, read within fixed bounds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/Version.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(ModuleDeRessources_RS_ModuleInvalide_SS, "Le module de langue %s est inutilisable : %s");
VN_RESOURCESTRING(ModuleDeRessources_RS_SansManifeste, "il n'a pas de manifeste.");
VN_RESOURCESTRING(ModuleDeRessources_RS_TropGrand, "il est trop grand.");

VN_DECLARER_EXCEPTION(EModuleRessourcesInvalide, Exception);

// The entries of a module.
inline constexpr const char* EntreeManifesteModule = "MANIFESTE";
inline constexpr const char* SectionManifesteModule = "Module";
inline constexpr const char* DossierChainesModule = "CHAINES";
// Kinds of resources, as folders of the archive.
inline constexpr const char* GenreRessourcePng = "PNG";
inline constexpr const char* GenreRessourceJpeg = "JPEG";
inline constexpr const char* GenreRessourceBitmap = "BITMAP";
inline constexpr const char* GenreRessourceHtml = "HTML";

// Bounds of what is read: the archive file, and one entry once decompressed.
inline constexpr size_t TailleMaxModuleRessources = 64u * 1024 * 1024;
inline constexpr size_t TailleMaxEntreeModule = 16u * 1024 * 1024;

// A module loaded as a data file. Any thread.
struct IModuleRessources : IInterface
{
  VN_IID(IModuleRessources, "{3C8F6B2E-7D41-4A95-B0E3-9F26C1D7A854}");
  virtual std::string Fichier() = 0;
  // The manifest's version, trailing zeros removed as from a version resource; the one-number
  // version 1 when it gives none (a module without a real version).
  virtual TypeVersion Version() = 0;
  // The languages of the manifest that have their translations, in the manifest's order.
  virtual std::vector<uint16_t> LanguesChaines() = 0;
  // The translations of a language (UTF-8 text of the "CHAINES" form); false when none.
  [[nodiscard]] virtual bool TrouverChaines(uint16_t AIdLangue, std::string& ATexte) = 0;
  // A resource by kind and name (names compared without regard to case); false when none.
  [[nodiscard]] virtual bool TrouverRessource(const std::string& AGenre, const std::string& ANom, std::vector<uint8_t>& AOctets) = 0;
};

// Opens a module; raises EModuleRessourcesInvalide (or the archive's error) when the file is
// not one.
IPtr<IModuleRessources> OuvrirModuleRessources(const std::string& AFichier);
// The same over the archive's bytes (the fuzz target, the tests).
IPtr<IModuleRessources> OuvrirModuleRessourcesDepuisOctets(const std::string& ANom, std::vector<uint8_t> AOctets);
// The version of a module file without keeping it open; raises as OuvrirModuleRessources.
TypeVersion VersionModuleRessources(const std::string& AFichier);

// The module in force: the one attached last; nil while none is.
IPtr<IModuleRessources> ModuleRessourcesEnVigueur();
// The module of the program's resources, as the platform asks it the first time: the language
// module loaded and attached for the running executable, or nil (the program's own bundle).
// Asked once per process; a request made while the answer is being made gets nil.
IPtr<IModuleRessources> ModuleRessourcesDuProgramme();
// Module shut-down and tests: the module in force detached and the program's answer forgotten.
void OublierModulesRessources();

class TModuleDeRessources
{
public:
  explicit TModuleDeRessources(std::string ANomFichier) : FNomFichier(std::move(ANomFichier)) {}

  const std::string& NomFichier() const { return FNomFichier; }
  // Refreshes the local file from the update address (the file name is appended to it): true
  // when the local file is up to date. The new module is written beside the old one and put in
  // its place only after a complete answer with status "200" that is a module, so that a cut
  // connection, a portal's page or a full disk keeps the working module. The address's Basic credentials travel only over HTTPS.
  // Raises for an address that cannot be split (the caller swallows it).
  [[nodiscard]] bool MettreAJour(const std::string& ACheminMiseAJour);
  // The loaded module: with AAppelantProprietaire the caller takes it and the next call loads
  // the file again; nil when the file cannot be loaded.
  IPtr<IModuleRessources> Handle(bool AAppelantProprietaire);
  // The program is one module: it receives the loaded module as its module in force.
  void AttacherATousLesModules();

private:
  std::string FNomFichier;
  IPtr<IModuleRessources> FDernierHandle;
};

// The module of a program module's file (the executable's full path, compared with case):
// the language module is loaded and attached first; nil when no module matches or on failure.
IPtr<IModuleRessources> RechercherModuleRessources(const std::string& ANomModule);

// The user agent of the update requests.
inline constexpr const char* AgentMiseAJourModule = "MiseAJourModuleDeRessources";
// The extension of the digest published beside a module.
inline constexpr const char* ExtensionEmpreinteModule = ".md5";
