/*
 * Builds folder paths from environment variables with fixed fallbacks. The machine, configuration
 * and data paths are only computed, with nothing created or checked on disk. The runtime folder is
 * also made and tested: an unsuitable session folder leads to a per-user one under the temporary
 * folder, where failing the same test raises an exception. No result is cached, so a changed
 * variable counts from the next call.
 */
#include "Plateforme/Systeme/DossiersSysteme.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace
{
std::string VariableOuVide(const char* ANom)
{
  const char* LValeur = std::getenv(ANom);
  return LValeur ? std::string(LValeur) : std::string();
}

std::string SansSlashFinal(std::string AChemin)
{
  // Stopping at one character keeps the root: "/a//" gives "/a", but "//" gives "/" and not an
  // empty path.
  while (AChemin.size() > 1 && AChemin.back() == '/')
    AChemin.pop_back();
  return AChemin;
}

std::string DossierPersonnel()
{
  std::string LHome = VariableOuVide("HOME");
  return LHome.empty() ? std::string("/tmp") : SansSlashFinal(LHome);
}

// The XDG rules ignore a relative folder.
std::string DossierXdg(const char* AVariable, const char* ASousDossierPersonnel)
{
  std::string LDossier = VariableOuVide(AVariable);
  if (LDossier.empty() || LDossier[0] != '/')
    LDossier = DossierPersonnel() + ASousDossierPersonnel;
  return SansSlashFinal(LDossier);
}

std::string DossierDe(const std::string& AChemin)
{
  // "/a/b" gives "/a", "/a" gives "/" and "a" gives ".", the two values at which the recursion of
  // CreerDossiers ends.
  size_t LPosition = AChemin.rfind('/');
  return LPosition == std::string::npos ? std::string(".") : LPosition == 0 ? std::string("/") : AChemin.substr(0, LPosition);
}

// The mask 077 covers every group and other bit: 0700 passes, 0750 does not.
bool DossierPrive(const struct stat& AEtat) { return S_ISDIR(AEtat.st_mode) && AEtat.st_uid == ::geteuid() && (AEtat.st_mode & 077) == 0; }
}  // namespace

std::string DossierMachine()
{
  std::string LDossier = VariableOuVide(VariableDossierMachine);
  return LDossier.empty() ? std::string("/var/lib/varneth") : SansSlashFinal(LDossier);
}

std::string DossierConfigurationUtilisateur() { return DossierXdg("XDG_CONFIG_HOME", "/.config") + "/varneth"; }

std::string DossierDonneesUtilisateur() { return DossierXdg("XDG_DATA_HOME", "/.local/share"); }

int CreerDossiers(const std::string& ADossier, mode_t AMode)
{
  struct stat LEtat;
  // stat follows links, so a link to a folder counts as an existing folder.
  if (::stat(ADossier.c_str(), &LEtat) == 0)
    return S_ISDIR(LEtat.st_mode) ? 0 : ENOTDIR;
  if (ADossier != "/" && ADossier != ".")
    if (int LErreur = CreerDossiers(DossierDe(ADossier), AMode))
      return LErreur;
  // EEXIST is accepted because another process may make the folder between the stat and this call.
  if (::mkdir(ADossier.c_str(), AMode) != 0 && errno != EEXIST)
    return errno;
  return 0;
}

std::string DossierExecutionUtilisateur()
{
  std::string LSession = VariableOuVide("XDG_RUNTIME_DIR");
  if (!LSession.empty() && LSession[0] == '/') {
    LSession = SansSlashFinal(LSession);
    struct stat LEtat;
    // A session folder that is missing, or that others may enter, is passed over for ours.
    if (CreerDossiers(LSession, 0700) == 0 && ::lstat(LSession.c_str(), &LEtat) == 0 && DossierPrive(LEtat))
      return LSession;
  }
  std::string LTemporaire = VariableOuVide("TMPDIR");
  if (LTemporaire.empty() || LTemporaire[0] != '/')
    LTemporaire = "/tmp";
  // The temporary folder is everybody's: the name may have been taken by someone else first.
  std::string LDossier = SansSlashFinal(LTemporaire) + "/varneth-" + std::to_string(::geteuid());
  struct stat LEtat;
  // lstat describes a link itself, not its target, so a link planted at this name fails the folder
  // test below.
  if ((::mkdir(LDossier.c_str(), 0700) != 0 && errno != EEXIST) || ::lstat(LDossier.c_str(), &LEtat) != 0) {
    // Saved first, since building the message may change errno.
    int LErreur = errno;
    throw EOSError(Format(DossiersSysteme_RS_CreationImpossible_SS, {LDossier, MessageErreurSysteme(LErreur)}), LErreur);
  }
  if (!S_ISDIR(LEtat.st_mode))
    throw EDossierPriveRefuse(DossiersSysteme_RS_PasUnDossier_S, {LDossier});
  if (LEtat.st_uid != ::geteuid())
    throw EDossierPriveRefuse(DossiersSysteme_RS_AutreProprietaire_S, {LDossier});
  if (!DossierPrive(LEtat))
    throw EDossierPriveRefuse(DossiersSysteme_RS_AccessibleAutres_S, {LDossier});
  return LDossier;
}

std::string CheminProgrammeCourant()
{
  std::vector<char> LTampon(PATH_MAX);
  for (;;) {
    ssize_t n = ::readlink("/proc/self/exe", LTampon.data(), LTampon.size());
    if (n < 0)
      LeverErreurSysteme("readlink", errno);
    // readlink adds no final zero and cuts a long path silently, so a completely filled buffer may
    // hold a cut path: it is doubled and read again.
    if (static_cast<size_t>(n) < LTampon.size())
      return std::string(LTampon.data(), static_cast<size_t>(n));
    LTampon.resize(LTampon.size() * 2);
  }
}
