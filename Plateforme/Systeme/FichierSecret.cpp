/*
 * Opens a file, checks its type, owner and mode on the open descriptor, then reads it to the end.
 * An absent file gives an empty optional, while refusals and system errors are thrown.
 */
#include "Plateforme/Systeme/FichierSecret.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Plateforme/Systeme/Flux.h"

namespace
{
[[noreturn]] void LeverIllisible(const std::string& AChemin, int AErreur)
{
  throw EFOpenError(Flux_RS_OuvertureImpossible_SS, {AChemin, MessageErreurSysteme(AErreur)});
}

// Closes the descriptor on the normal return and when a check or a read throws. Copying is deleted
// because two holders would close the same number twice.
class TDescripteur
{
public:
  explicit TDescripteur(int AFd) : FFd(AFd) {}
  ~TDescripteur() { ::close(FFd); }
  TDescripteur(const TDescripteur&) = delete;
  TDescripteur& operator=(const TDescripteur&) = delete;
  int Fd() const { return FFd; }

private:
  int FFd;
};
}  // namespace

std::optional<std::vector<uint8_t>> LireFichierSecret(const std::string& AChemin)
{
  // O_NONBLOCK: a pipe put at the name must not hold the reader; it is refused below.
  int LFd = ::open(AChemin.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (LFd < 0) {
    if (errno == ENOENT)
      return std::nullopt;
    // Under O_NOFOLLOW, a symbolic link as last component makes open fail with ELOOP, hence the
    // refusal instead of the general open error.
    if (errno == ELOOP)
      throw EFichierSecretRefuse(FichierSecret_RS_PasFichierOrdinaire_S, {AChemin});
    LeverIllisible(AChemin, errno);
  }
  TDescripteur LDescripteur(LFd);
  struct stat LEtat
  {};
  if (::fstat(LFd, &LEtat) != 0)
    LeverIllisible(AChemin, errno);
  if (!S_ISREG(LEtat.st_mode))
    throw EFichierSecretRefuse(FichierSecret_RS_PasFichierOrdinaire_S, {AChemin});
  if (LEtat.st_uid != ::geteuid())
    throw EFichierSecretRefuse(FichierSecret_RS_AutreProprietaire_S, {AChemin});
  // The mask covers the group and other bits: 0600 passes, 0640 leaves 040 and is refused.
  if ((LEtat.st_mode & 077) != 0)
    throw EFichierSecretRefuse(FichierSecret_RS_AccessibleAutres_S, {AChemin});
  std::vector<uint8_t> LOctets;
  uint8_t LTampon[4096];
  for (;;) {
    ssize_t LLus = ::read(LFd, LTampon, sizeof(LTampon));
    if (LLus < 0 && errno == EINTR)
      continue;
    if (LLus < 0)
      LeverIllisible(AChemin, errno);
    if (LLus == 0)
      return LOctets;
    LOctets.insert(LOctets.end(), LTampon, LTampon + LLus);
  }
}
