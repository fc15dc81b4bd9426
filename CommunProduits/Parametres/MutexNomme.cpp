/*
 * Turns a mutex name into a lock file and holds an exclusive flock on it while the object's count
 * is above zero. Acquerir opens and locks, Liberer counts down, and Fermer ends the holding by
 * closing the descriptor.
 */
#include "CommunProduits/Parametres/MutexNomme.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "Plateforme/Systeme/DossiersSysteme.h"

namespace
{

std::string DossierVerrous() { return DossierMachine() + "/Verrous"; }

void CreerDossierVerrous(const std::string& ADossier)
{
  std::error_code LErreur;
  if (std::filesystem::is_directory(ADossier, LErreur))
    return;
  // The mode is set by a separate chmod because the umask would reduce the one given at creation.
  std::filesystem::create_directories(ADossier, LErreur);
  // Every account creates lock files here; the sticky bit keeps anyone from removing another's.
  ::chmod(ADossier.c_str(), 01777);
}

}  // namespace

std::string TMutexNomme::FichierVerrou(const std::string& ANom)
{
  std::string LNom;
  // Separators and control characters become '_', so the name stays a single path element:
  // "Global\X" gives "Global_X.verrou".
  for (char LCar : ANom)
    LNom += (LCar == '\\' || LCar == '/' || static_cast<unsigned char>(LCar) < ' ') ? '_' : LCar;
  return DossierVerrous() + "/" + LNom + ".verrou";
}

TMutexNomme::TMutexNomme(std::string ANom) : FNom(std::move(ANom)) {}

TMutexNomme::~TMutexNomme() { Fermer(); }

void TMutexNomme::Acquerir(int ADelaiMs)
{
  // A nested call only counts and ignores its delay; each one needs its own Liberer.
  if (FCompteur > 0) {
    ++FCompteur;
    return;
  }
  // Opened for each holding: a process forked while the mutex is free never shares the lock.
  CreerDossierVerrous(DossierVerrous());
  FDescripteur = ::open(FichierVerrou(FNom).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (FDescripteur < 0)
    throw EExceptionMutexNomme(MutexNomme_RS_CreationImpossible_SS, {FNom, MessageErreurSysteme(errno)});
  // A negative delay counts as zero, which still allows one attempt, as the deadline is tested
  // after flock has failed.
  auto LEcheance = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs < 0 ? 0 : ADelaiMs);
  while (::flock(FDescripteur, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      // Saved before Fermer, whose close may change errno.
      int LErreur = errno;
      Fermer();
      throw EExceptionMutexNomme(MutexNomme_RS_CreationImpossible_SS, {FNom, MessageErreurSysteme(LErreur)});
    }
    if (std::chrono::steady_clock::now() >= LEcheance) {
      Fermer();
      throw EExceptionMutexNomme(MutexNomme_RS_DelaiDepasse_SD, {FNom, ADelaiMs});
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  FCompteur = 1;
}

void TMutexNomme::Liberer()
{
  if (FCompteur == 0)
    return;
  if (--FCompteur == 0)
    Fermer();
}

// Closing the descriptor releases the flock; the file stays on disk. The reset to -1 makes a
// second call harmless, such as the destructor's after Liberer.
void TMutexNomme::Fermer()
{
  if (FDescripteur >= 0)
    ::close(FDescripteur);
  FDescripteur = -1;
}
