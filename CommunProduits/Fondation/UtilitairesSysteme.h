#pragma once
// What the rest of the system asks of the machine it runs on: the record of platform
// capabilities consulted before a feature is used, the description of the operating system,
// and small queries (user, session, private memory, kind of a disk, code addresses, the
// grouping of integers, object references kept in integer slots).

#include <cstdint>
#include <string>

#include "Plateforme/Systeme/Objet.h"

// Each flag says that a feature is missing or must be avoided. On Linux every feature that the
// system consults has a stand-in of its own, except those named in the source; the Wine
// entries are empty.
struct TypeRestrictionsApiWindows
{
  bool Definies = false;
  bool SansPreferencesLinguistiquesSysteme = false;
  bool SansPreferencesLinguistiquesUtilisateur = false;
  bool SansPreferencesLinguistiquesProcessus = false;
  bool UtiliserVersionsTLSDuSysteme = false;
  bool WinhttpSansSupportTls1_3 = false;
  std::string VersionWine;
  std::string SystemeHoteWine;
  std::string VersionSystemeHoteWine;
  bool SansThemeZoneNCFenetres = false;
  bool SansSupportITaskBarList234 = false;
  bool SansSupportHttpApi = false;
  bool SansSupportSni = false;
  bool SansSupportDragImageList = false;
  bool ServicesSansConsole = false;
  bool TactilePartiel = false;
  bool BitmapScalerNonSupporte = false;
  bool SpellCheckerFactoryNonRecense = false;
  bool SpellCheckerFactoryErreurCOM = false;
  bool SansSupportPseudoHandlesBCrypt = false;
  bool SansBCryptHash = false;
  bool SansSupportChaCha20 = false;
  bool SansSupportCngOuverturePfx = false;
  bool SansSupportPropEtenduesOuverturePfx = false;
  bool SansSupportCertificatEcc = false;
  bool SansSupportCertificatClientHttp = false;
  bool PeutCorrigerVersionWindows = false;
  bool SansGDIPlus = false;
  bool WpPDFInhiberFiltrageEncadre = false;
  bool OuvertureFichierAvecWineBrowser = false;
  bool SansMasterkeyDPAPI = false;
};

// Fills the process-wide record once; every reader calls it first (through RestrictionsApiWindows).
void InitialiserRestrictionsApiWindows();
// The process-wide record, filled on first use. Only the start-up probes write to it.
TypeRestrictionsApiWindows& RestrictionsApiWindows();

struct TypeInfoOS
{
  std::string Version;  // kernel release (uname)
  std::string ServicePack;  // the distribution's name (os-release), at most 128 characters
  std::string ProductType;  // the system's name (uname)
  std::string ProcesseurArchitecture;  // the machine (uname)
  std::string VersionWine;
  std::string SystemeHoteWine;
  std::string VersionSystemeHoteWine;

  // Fills from uname and the os-release file; stays empty when uname fails.
  void Remplir(const std::string& AFichierOsRelease = "/etc/os-release");
  // "Version=...;ServicePack=...;Type=...;ArchitectureProcesseur=..." then the Wine fields
  // that are not empty.
  std::string EnChaine() const;
};

TypeInfoOS InfoOS();
std::string InfoOSEnChaine();

inline constexpr size_t LongueurMaxNomDistribution = 128;
// The distribution's name that an os-release file gives: PRETTY_NAME, else NAME and VERSION,
// quotes and escapes removed, cut after LongueurMaxNomDistribution characters.
std::string NomDistributionOsRelease(const std::string& AContenu);

// The forms of a user name that callers ask for (the values of the Windows enumeration).
enum TypeFormatNomUtilisateur : uint8_t {
  fnuInconnu = 0,
  fnuNomCompletDN = 1,
  fnuCompatibleSam = 2,
  fnuAffichage = 3,
  fnuIdentifiantUnique = 6,
  fnuCanonique = 7,
  fnuPrincipal = 8,
};

// The user of the process: the display name (full name of the account) for fnuAffichage when
// the account has one, else the login name; empty when the account cannot be read.
std::string NomUtilisateurWindows(TypeFormatNomUtilisateur AFormat);
// The login session of the process (the kernel's audit session); 0 when the process belongs to
// no login session, as services do. Raises the system error when it cannot be read.
uint32_t IdentifiantSessionProcessus();

class TMemory
{
public:
  // Private bytes of the process (anonymous resident memory and its swapped-out part).
  // Raises the system error when they cannot be read.
  static int64_t ProcessMemory();
};

class TVnPartition
{
public:
  // False for an empty name and for a path on a fixed local disk; true for a network or
  // user-space file system, a removable block device, and a path whose file system cannot be read.
  static bool EstDisqueDistant(const std::string& APartionName);
};

// "module+offset" (offset in hexadecimal without leading zeros) for an address inside a loaded
// module; otherwise empty, or the address in 16 hexadecimal digits with AHexaSiInconnu.
std::string TexteAdresseCode(const void* AAdresse, bool AHexaSiInconnu);

// The decimal text of AValeur with ASeparateur every three digits from the right.
std::string EntierAvecSeparateurMilliers(int64_t AValeur, const std::string& ASeparateur);
// Same with the thousands separator of the user's settings.
std::string EntierAvecSeparateurMilliers(int64_t AValeur);

// Object references kept in integer slots (list items, message parameters) and back.
inline intptr_t ObjetEnNativeInt(const void* AObjet) { return reinterpret_cast<intptr_t>(AObjet); }
inline TObject* NativeIntEnObjet(intptr_t AValeur) { return reinterpret_cast<TObject*>(AValeur); }
inline uintptr_t ObjetEnWParam(const void* AObjet) { return reinterpret_cast<uintptr_t>(AObjet); }
inline TObject* WParamEnObjet(uintptr_t AValeur) { return reinterpret_cast<TObject*>(AValeur); }
inline intptr_t ObjetEnLParam(const void* AObjet) { return reinterpret_cast<intptr_t>(AObjet); }
inline TObject* LParamEnObjet(intptr_t AValeur) { return reinterpret_cast<TObject*>(AValeur); }
inline TObject* EntierEnObjet(int32_t AValeur) { return reinterpret_cast<TObject*>(static_cast<intptr_t>(AValeur)); }
inline TObject* CardinalEnObjet(uint32_t AValeur) { return reinterpret_cast<TObject*>(static_cast<uintptr_t>(AValeur)); }
inline int32_t ObjetEnEntier(const void* AObjet) { return static_cast<int32_t>(reinterpret_cast<uintptr_t>(AObjet)); }
inline uint32_t ObjetEnCardinal(const void* AObjet) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(AObjet)); }
