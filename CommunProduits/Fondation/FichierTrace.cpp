/*
 * Opens a trace file for appending under an exclusive lock, and offers two small path helpers.
 * Ouvrir does its checks on the open descriptor, not on the path, so they concern the very file
 * that will be written. It runs before the stream object exists, and so closes the descriptor
 * itself on each failure after the open.
 */
#include "CommunProduits/Fondation/FichierTrace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int TFluxFichierTrace::Ouvrir(const std::string& AChemin)
{
  // O_NONBLOCK: a FIFO put in place of the file must not hold the writer at open.
  int LDescripteur = ::open(AChemin.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
  if (LDescripteur < 0) {
    int LErreur = errno;
    // These errors mean that the path does not allow the file to be created; others count as a
    // failure to open.
    if (LErreur == ENOENT || LErreur == ENOTDIR || LErreur == EACCES || LErreur == EROFS)
      throw EFCreateError(Flux_RS_CreationImpossible_SS, {AChemin, MessageErreurSysteme(LErreur)});
    throw EFOpenError(Flux_RS_OuvertureImpossible_SS, {AChemin, MessageErreurSysteme(LErreur)});
  }
  struct stat LInfo
  {};
  if (::fstat(LDescripteur, &LInfo) != 0 || !S_ISREG(LInfo.st_mode)) {
    ::close(LDescripteur);
    throw EFOpenError(Flux_RS_OuvertureImpossible_SS, {AChemin, MessageErreurSysteme(EINVAL)});
  }
  // Writes to a regular file do not honour O_NONBLOCK; clear it all the same.
  ::fcntl(LDescripteur, F_SETFL, 0);
  if (::flock(LDescripteur, LOCK_EX | LOCK_NB) != 0) {
    ::close(LDescripteur);
    throw EFOpenError(FichierTrace_RS_FichierVerrouille_S, {AChemin});
  }
  // The file is opened without truncation, so writing goes on after the earlier content.
  if (::lseek(LDescripteur, 0, SEEK_END) < 0) {
    // Saved first because close may change errno.
    int LErreur = errno;
    ::close(LDescripteur);
    throw EFOpenError(Flux_RS_OuvertureImpossible_SS, {AChemin, MessageErreurSysteme(LErreur)});
  }
  return LDescripteur;
}

TFluxFichierTrace::TFluxFichierTrace(const std::string& AChemin) : TFluxFichierTrace(Ouvrir(AChemin), AChemin) {}

bool FichierExiste(const std::string& AChemin)
{
  struct stat LInfo
  {};
  return ::stat(AChemin.c_str(), &LInfo) == 0 && S_ISREG(LInfo.st_mode);
}

std::string DossierDuChemin(const std::string& AChemin)
{
  size_t LPos = AChemin.find_last_of('/');
  // "/var/log/a.txt" gives "/var/log/", and "a.txt" gives an empty text.
  return LPos == std::string::npos ? std::string() : AChemin.substr(0, LPos + 1);
}
