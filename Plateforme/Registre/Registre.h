#pragma once
// The registry of the system: keys holding typed values, under two roots (the current user's and
// the machine's). Each root is one XML file (a hive): the user's under his configuration folder,
// the machine's under the machine folder. A change re-reads the hive under an exclusive lock of
// the hive, applies itself and writes the hive to a temporary beside it, renamed over it, so
// that two programs never lose each other's changes and a crash never leaves half a hive.
//
//   TClefRegistre LClef;
//   if (TClefRegistre::Creer(HKEY_CURRENT_USER, "Software\\Varneth\\Console", LClef) == ERROR_SUCCESS)
//     LClef.EcrireChaine("Langue", "fr");
//   std::string LLangue;
//   if (TClefRegistre::Ouvrir(HKEY_CURRENT_USER, "Software\\Varneth\\Console", false, LClef) == ERROR_SUCCESS &&
//       LClef.LireChaine("Langue", LLangue) == ERROR_SUCCESS) ...
//
// Operations answer a system error code (0 = success), as the system's registry does; key and
// value names compare without regard to case and keep the case they were created with.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/ResultatLecture.h"
#include "Plateforme/Systeme/Unicode.h"

struct TClefRuche;

enum TypeRacineRegistre : uint8_t { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

enum TypeDonneeRegistre : uint32_t {
  REG_NONE = 0,
  REG_SZ = 1,
  REG_EXPAND_SZ = 2,
  REG_BINARY = 3,
  REG_DWORD = 4,
  REG_MULTI_SZ = 7,
  REG_QWORD = 11,
};

inline constexpr int32_t ERROR_SUCCESS = 0;
inline constexpr int32_t ERROR_FILE_NOT_FOUND = 2;  // key or value missing
inline constexpr int32_t ERROR_ACCESS_DENIED = 5;  // hive not writable, or key opened for reading
// ERROR_INVALID_PARAMETER (Unicode.h): a name too long, empty or with control characters.
inline constexpr int32_t ERROR_MORE_DATA = 234;  // the data does not fit the caller's limit
inline constexpr int32_t ERROR_BADDB = 1009;  // the hive file does not parse
inline constexpr int32_t ERROR_CANTREAD = 1012;
inline constexpr int32_t ERROR_CANTWRITE = 1013;
inline constexpr int32_t ERROR_KEY_DELETED = 1018;  // the key went away since it was opened
inline constexpr int32_t ERROR_UNSUPPORTED_TYPE = 1630;

// The longest key name of one level and the longest value name.
inline constexpr size_t LongueurMaxNomClef = 255;
inline constexpr size_t LongueurMaxNomValeur = 16383;

// Raised by the callers that turn a failed registry change into an error.
VN_DECLARER_EXCEPTION(ERegistryException, Exception);

// The file of a hive, under DossierMachine() or DossierConfigurationUtilisateur() (DossiersSysteme.h).
std::string FichierRuche(TypeRacineRegistre ARacine);

// A French text for a code answered by the operations below.
std::string MessageErreurRegistre(int32_t ACode);

// The typed forms of value data: strings as UTF-8 bytes ended by one zero byte, string lists as
// strings each ended by a zero byte and a final zero byte, numbers little-endian.
std::vector<uint8_t> DonneesChaine(const std::string& ATexte);
std::vector<uint8_t> DonneesListeChaines(const std::vector<std::string>& ATextes);
std::vector<uint8_t> DonneesEntier32(uint32_t AValeur);
std::vector<uint8_t> DonneesEntier64(uint64_t AValeur);

class TClefRegistre
{
public:
  TClefRegistre() = default;

  // Opens an existing key (path relative to the root, levels separated by "\"; empty levels
  // are skipped, so a leading "\" is allowed). AEcriture asks for the right to change it.
  static int32_t Ouvrir(TypeRacineRegistre ARacine, const std::string& AChemin, bool AEcriture, TClefRegistre& AClef);
  // Opens a key for writing, creating the levels that are missing.
  static int32_t Creer(TypeRacineRegistre ARacine, const std::string& AChemin, TClefRegistre& AClef);
  // Removes a key with everything under it.
  static int32_t Supprimer(TypeRacineRegistre ARacine, const std::string& AChemin);

  bool EstOuverte() const { return FOuverte; }
  void Fermer() { FOuverte = false; }
  TypeRacineRegistre Racine() const { return FRacine; }
  // The path as the key was found (each level with its stored case).
  std::string Chemin() const;

  // The value's type and data. AMaxOctets bounds the data (0 = no bound): larger data answers
  // ERROR_MORE_DATA, with the type and size given and the data left empty.
  int32_t LireValeur(const std::string& ANom, TypeDonneeRegistre& AType, std::vector<uint8_t>& ADonnees, size_t AMaxOctets = 0) const;
  // REG_SZ or REG_EXPAND_SZ values only (ERROR_UNSUPPORTED_TYPE otherwise).
  int32_t LireChaine(const std::string& ANom, std::string& ATexte) const;
  int32_t LireListeChaines(const std::string& ANom, std::vector<std::string>& ATextes) const;
  int32_t LireEntier32(const std::string& ANom, uint32_t& AValeur) const;
  int32_t LireEntier64(const std::string& ANom, uint64_t& AValeur) const;
  bool ValeurExiste(const std::string& ANom) const;
  int32_t NomsValeurs(std::vector<std::string>& ANoms) const;
  int32_t NomsSousClefs(std::vector<std::string>& ANoms) const;

  int32_t EcrireValeur(const std::string& ANom, TypeDonneeRegistre AType, const std::vector<uint8_t>& ADonnees);
  int32_t EcrireChaine(const std::string& ANom, const std::string& ATexte, TypeDonneeRegistre AType = REG_SZ);
  int32_t EcrireListeChaines(const std::string& ANom, const std::vector<std::string>& ATextes);
  int32_t EcrireEntier32(const std::string& ANom, uint32_t AValeur);
  int32_t EcrireEntier64(const std::string& ANom, uint64_t AValeur);
  int32_t SupprimerValeur(const std::string& ANom);

private:
  // Runs ALecture on the key as the hive holds it now.
  int32_t LireClef(const std::function<int32_t(TClefRuche&)>& ALecture) const;
  int32_t LireEntier(const std::string& ANom, TypeDonneeRegistre AType, size_t ATaille, uint64_t& AValeur) const;

  TypeRacineRegistre FRacine = HKEY_CURRENT_USER;
  std::vector<std::string> FNiveaux;
  bool FEcriture = false;
  bool FOuverte = false;
};

// The reader and writer of the hive's XML form, for the fuzz target and the tests: Lire fails
// with ERucheRegistreInvalide for a text that is not a hive (the keys then answer ERROR_BADDB);
// a hive read back from Ecrire is the same hive.
struct TValeurRuche
{
  std::string Nom;
  TypeDonneeRegistre Type = REG_NONE;
  std::vector<uint8_t> Donnees;
};
struct TClefRuche
{
  std::string Nom;
  std::vector<TClefRuche> SousClefs;
  std::vector<TValeurRuche> Valeurs;
};
VN_DECLARER_EXCEPTION(ERucheRegistreInvalide, Exception);

VN_RESOURCESTRING(Registre_RS_RucheNonXml, "Le fichier du registre est endommagé : ce n'est pas un document XML lisible.");
VN_RESOURCESTRING(Registre_RS_RucheSansRacine, "Le fichier du registre est endommagé : il ne commence pas par l'élément <Registre>.");
VN_RESOURCESTRING(Registre_RS_RucheDeclarationType,
                  "Le fichier du registre est endommagé : il contient une déclaration de type de document.");
VN_RESOURCESTRING(Registre_RS_RucheContenuInvalide_D,
                  "Le fichier du registre est endommagé : le contenu de la ligne %d n'est pas une clé ou une valeur valide.");

TResultatLecture<TClefRuche> LireRucheXml(const std::string& AXml);
std::string EcrireRucheXml(const TClefRuche& ARacine);
