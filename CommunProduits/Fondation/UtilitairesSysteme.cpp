/*
 * Describes the system, the account, the process and its memory from Linux calls and the /proc and
 * /sys files, and formats code addresses and numbers as text. The restrictions are one
 * process-wide object, set up on first access; TypeInfoOS::Remplir copies its Wine fields beside
 * the uname and os-release data, and InfoOS keeps the first result. A restriction changed after
 * that first call therefore does not show in InfoOS. Unreadable data gives an empty text in some
 * functions and an exception in others.
 */
#include "CommunProduits/Fondation/UtilitairesSysteme.h"

#include <dlfcn.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
TypeRestrictionsApiWindows GRestrictions;

// Cuts a UTF-8 text after AMax code points.
std::string TronquerCaracteres(const std::string& ATexte, size_t AMax)
{
  size_t LCaracteres = 0;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character; the others start one. Cutting at the start
    // of character AMax + 1 leaves no partial sequence: "é1" is C3 A9 31, and with AMax at 1 the
    // cut falls before 31.
    if ((static_cast<unsigned char>(ATexte[i]) & 0xC0) != 0x80) {
      if (LCaracteres == AMax)
        return ATexte.substr(0, i);
      ++LCaracteres;
    }
  }
  return ATexte;
}

// The value of a KEY=value line of an os-release file, quotes and escapes removed.
std::string ValeurOsRelease(const std::string& AValeur)
{
  if (AValeur.size() < 2 || (AValeur.front() != '"' && AValeur.front() != '\''))
    return AValeur;
  std::string LRes;
  for (size_t i = 1; i + 1 < AValeur.size(); ++i) {
    // A backslash just before the closing quote is kept as it is; skipping it would step onto that
    // quote and copy it.
    if (AValeur[i] == '\\' && i + 2 < AValeur.size())
      ++i;
    LRes += AValeur[i];
  }
  return LRes;
}
}  // namespace

std::string NomDistributionOsRelease(const std::string& AContenu)
{
  std::istringstream LFlux(AContenu);
  std::string LLigne, LJoli, LNom, LVersion;
  while (std::getline(LFlux, LLigne)) {
    size_t LEgal = LLigne.find('=');
    if (LEgal == std::string::npos || LLigne[0] == '#')
      continue;
    std::string LCle = LLigne.substr(0, LEgal);
    std::string LValeur = ValeurOsRelease(LLigne.substr(LEgal + 1));
    if (LCle == "PRETTY_NAME")
      LJoli = LValeur;
    else if (LCle == "NAME")
      LNom = LValeur;
    else if (LCle == "VERSION")
      LVersion = LValeur;
  }
  if (LJoli.empty())
    LJoli = LVersion.empty() ? LNom : LNom + " " + LVersion;
  return TronquerCaracteres(LJoli, LongueurMaxNomDistribution);
}

namespace
{
std::string NomDistribution(const std::string& AFichier)
{
  std::ifstream LFlux(AFichier);
  std::stringstream LContenu;
  // A file that cannot be opened yields an empty content, hence an empty name rather than an
  // error.
  LContenu << LFlux.rdbuf();
  return NomDistributionOsRelease(LContenu.str());
}

// The value in kB of a "Nom:   123 kB" line of /proc/self/status; -1 when absent.
int64_t ValeurStatus(const std::string& AContenu, const std::string& ANom)
{
  // The leading newline ties the name to the start of a line; ProcessMemory adds one so that the
  // first line matches too. The 2 skips that newline and the colon, and strtoll passes the blanks
  // and stops at "kB".
  size_t LPos = AContenu.find("\n" + ANom + ":");
  if (LPos == std::string::npos)
    return -1;
  return std::strtoll(AContenu.c_str() + LPos + ANom.size() + 2, nullptr, 10);
}
}  // namespace

void InitialiserRestrictionsApiWindows()
{
  // Later calls must not refill the object, since RestrictionsApiWindows hands out a reference
  // through which callers can change it.
  if (GRestrictions.Definies)
    return;
  GRestrictions.Definies = true;
  // Taskbar button lists (progress, overlay icons, thumbnails) have no common form on the
  // Linux desktops; everything else the system consults has a stand-in of its own.
  GRestrictions.SansSupportITaskBarList234 = true;
}

TypeRestrictionsApiWindows& RestrictionsApiWindows()
{
  InitialiserRestrictionsApiWindows();
  return GRestrictions;
}

void TypeInfoOS::Remplir(const std::string& AFichierOsRelease)
{
  *this = TypeInfoOS();
  utsname LNoms{};
  if (uname(&LNoms) != 0)
    return;
  // The field names do not match Linux terms: Version takes the kernel release, ServicePack the
  // distribution name and ProductType the kernel name. If uname fails, the fields keep their
  // defaults.
  Version = LNoms.release;
  ServicePack = NomDistribution(AFichierOsRelease);
  ProductType = LNoms.sysname;
  ProcesseurArchitecture = LNoms.machine;
  const TypeRestrictionsApiWindows& LRestrictions = RestrictionsApiWindows();
  VersionWine = LRestrictions.VersionWine;
  SystemeHoteWine = LRestrictions.SystemeHoteWine;
  VersionSystemeHoteWine = LRestrictions.VersionSystemeHoteWine;
}

std::string TypeInfoOS::EnChaine() const
{
  std::string LRes =
    "Version=" + Version + ";ServicePack=" + ServicePack + ";Type=" + ProductType + ";ArchitectureProcesseur=" + ProcesseurArchitecture;
  if (!VersionWine.empty())
    LRes += ";VersionWine=" + VersionWine;
  if (!SystemeHoteWine.empty())
    LRes += ";SystemeHoteWine=" + SystemeHoteWine;
  if (!VersionSystemeHoteWine.empty())
    LRes += ";VersionSystemeHoteWine=" + VersionSystemeHoteWine;
  return LRes;
}

TypeInfoOS InfoOS()
{
  // Filled once, even with concurrent first calls, as the language guarantees for a local static.
  static const TypeInfoOS LInfo = [] {
    TypeInfoOS LRes;
    LRes.Remplir();
    return LRes;
  }();
  return LInfo;
}

std::string InfoOSEnChaine() { return InfoOS().EnChaine(); }

std::string NomUtilisateurWindows(TypeFormatNomUtilisateur AFormat)
{
  long LTailleTampon = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> LTampon(LTailleTampon > 0 ? static_cast<size_t>(LTailleTampon) : 16384);
  passwd LCompte{};
  passwd* LResultat = nullptr;
  // getpwuid_r returns its error instead of setting errno; ERANGE means that the account does not
  // fit the buffer. The texts of LCompte point into LTampon, which must outlive their use.
  while (getpwuid_r(geteuid(), &LCompte, LTampon.data(), LTampon.size(), &LResultat) == ERANGE)
    LTampon.resize(LTampon.size() * 2);
  if (!LResultat)
    return {};
  if (AFormat == fnuAffichage && LCompte.pw_gecos) {
    // The first field of the account's comment is its full name.
    std::string LNomComplet = LCompte.pw_gecos;
    LNomComplet = LNomComplet.substr(0, LNomComplet.find(','));
    if (!LNomComplet.empty())
      return LNomComplet;
  }
  return LCompte.pw_name ? LCompte.pw_name : "";
}

uint32_t IdentifiantSessionProcessus()
{
  FILE* LFichier = std::fopen("/proc/self/sessionid", "r");
  if (!LFichier)
    LeverErreurSysteme("/proc/self/sessionid", errno);
  unsigned long LSession = 0;
  int LLus = std::fscanf(LFichier, "%lu", &LSession);
  std::fclose(LFichier);
  if (LLus != 1)
    LeverErreurSysteme("/proc/self/sessionid", EIO);
  // The kernel's "no session" value.
  return LSession == 0xFFFFFFFFul ? 0 : static_cast<uint32_t>(LSession);
}

int64_t TMemory::ProcessMemory()
{
  std::ifstream LFlux("/proc/self/status");
  if (!LFlux)
    LeverErreurSysteme("/proc/self/status", errno ? errno : EIO);
  std::stringstream LContenu;
  LContenu << "\n" << LFlux.rdbuf();
  int64_t LAnonyme = ValeurStatus(LContenu.str(), "RssAnon");
  int64_t LSwap = ValeurStatus(LContenu.str(), "VmSwap");
  if (LAnonyme < 0)
    LeverErreurSysteme("/proc/self/status", ENODATA);
  // Resident anonymous pages plus those swapped out, without file-backed pages: 2048 kB and 512 kB
  // give 2560 * 1024 = 2621440 bytes. A missing VmSwap, read as -1, counts as 0.
  return (LAnonyme + (LSwap > 0 ? LSwap : 0)) * 1024;
}

namespace
{
// The block device that holds the path is removable (a USB stick, a card): its own flag, or for a
// partition its disk's.
bool SurPeripheriqueAmovible(const std::string& AChemin)
{
  struct stat LInfo
  {};
  if (stat(AChemin.c_str(), &LInfo) != 0)
    return false;
  const std::string LDossier =
    Format("/sys/dev/block/%d:%d/", {static_cast<int>(major(LInfo.st_dev)), static_cast<int>(minor(LInfo.st_dev))});
  // A partition's directory has no such file, so the second path reads its disk's. The first one
  // that can be read decides; with none, as for a file system without a block device, the answer
  // is false.
  for (const char* LFichier : {"removable", "../removable"}) {
    std::ifstream LFlux(LDossier + LFichier);
    char LValeur = 0;
    if (LFlux.get(LValeur))
      return LValeur == '1';
  }
  return false;
}
}  // namespace

bool TVnPartition::EstDisqueDistant(const std::string& APartionName)
{
  if (APartionName.empty())
    return false;
  struct statfs LInfo
  {};
  // A path that cannot be queried counts as remote.
  if (statfs(APartionName.c_str(), &LInfo) != 0)
    return true;
  // The unsigned 32-bit cast matches the constants even where f_type is signed and a value such as
  // 0xFF534D42 would be negative.
  switch (static_cast<uint32_t>(LInfo.f_type)) {
    case 0x6969u:  // NFS
    case 0x517Bu:  // SMB
    case 0xFF534D42u:  // CIFS
    case 0xFE534D42u:  // SMB2
    case 0x73757245u:  // Coda
    case 0x5346414Fu:  // AFS
    case 0x01021997u:  // 9P
    case 0x00C36400u:  // Ceph
    case 0x564Cu:  // NCP
    case 0x65735546u:  // FUSE: sshfs, gvfs and other user-space mounts
      return true;
    default: return SurPeripheriqueAmovible(APartionName);
  }
}

std::string TexteAdresseCode(const void* AAdresse, bool AHexaSiInconnu)
{
  Dl_info LInfo{};
  // An offset from the module's load base stays the same from one run to the next, unlike the raw
  // address, which depends on where the module was loaded.
  if (AAdresse && dladdr(AAdresse, &LInfo) != 0 && LInfo.dli_fname && LInfo.dli_fbase) {
    std::string LModule = LInfo.dli_fname;
    LModule = LModule.substr(LModule.find_last_of('/') + 1);
    char LDecalage[17];
    std::snprintf(LDecalage, sizeof(LDecalage), "%zX",
                  static_cast<size_t>(static_cast<const char*>(AAdresse) - static_cast<const char*>(LInfo.dli_fbase)));
    return LModule + "+" + LDecalage;
  }
  if (!AHexaSiInconnu)
    return {};
  char LTexte[17];
  std::snprintf(LTexte, sizeof(LTexte), "%016zX", reinterpret_cast<size_t>(AAdresse));
  return LTexte;
}

std::string EntierAvecSeparateurMilliers(int64_t AValeur, const std::string& ASeparateur)
{
  // The absolute value as unsigned, so that the smallest 64-bit value has one too.
  uint64_t LAbsolu = AValeur < 0 ? 0 - static_cast<uint64_t>(AValeur) : static_cast<uint64_t>(AValeur);
  std::string LChiffres = std::to_string(LAbsolu);
  std::string LRes = AValeur < 0 ? "-" : "";
  for (size_t i = 0; i < LChiffres.size(); ++i) {
    // Counts the digits left: in "1234567", 6 remain at index 1 and 3 at index 4, which gives "1
    // 234 567" with a space. The test on 0 avoids a separator before "123".
    if (i > 0 && (LChiffres.size() - i) % 3 == 0)
      LRes += ASeparateur;
    LRes += LChiffres[i];
  }
  return LRes;
}

std::string EntierAvecSeparateurMilliers(int64_t AValeur)
{
  return EntierAvecSeparateurMilliers(AValeur, FormatSettingsParDefaut().ThousandSeparator);
}
