/*
 * Moves bytes between callers and two kinds of storage, a growable vector with a position and a
 * POSIX descriptor. The base class builds exact transfers, size and copying on the virtual Read,
 * Write and Seek, which may move fewer bytes than asked. The atomic stream writes through the
 * inherited descriptor to a temporary file owned by its writer object, and the target is replaced
 * through Valider or the batch it is handed to. System failures become exceptions, except in the
 * file lock, which records errno for its holder to consult.
 */
#include "Plateforme/Systeme/Flux.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace
{
std::string MessageSysteme(int ACode)
{
  char LTampon[256];
  return strerror_r(ACode, LTampon, sizeof(LTampon));
}
}  // namespace

// ---- TStream ------------------------------------------------------------------------------

int64_t TStream::GetSize()
{
  // The size is found by seeking to the end, so the position is saved first and put back after;
  // the stream must be seekable.
  int64_t LPosition = Seek(0, soCurrent);
  int64_t LTaille = Seek(0, soEnd);
  Seek(LPosition, soBeginning);
  return LTaille;
}

void TStream::SetSize(int64_t) { throw ENotSupportedException(Flux_RS_ErreurEcriture.Texte()); }

void TStream::ReadBuffer(void* ABuffer, int64_t ACount)
{
  auto* LOctets = static_cast<uint8_t*>(ABuffer);
  while (ACount > 0) {
    int64_t LLus = Read(LOctets, ACount);
    // Zero means the end of the stream. With 10 bytes asked and 6 left, the loop stores 6, then
    // gets 0 and throws, the 6 bytes staying in the caller's buffer.
    if (LLus <= 0)
      throw EReadError(Flux_RS_ErreurLecture.Texte());
    LOctets += LLus;
    ACount -= LLus;
  }
}

void TStream::WriteBuffer(const void* ABuffer, int64_t ACount)
{
  const auto* LOctets = static_cast<const uint8_t*>(ABuffer);
  while (ACount > 0) {
    int64_t LEcrits = Write(LOctets, ACount);
    if (LEcrits <= 0)
      throw EWriteError(Flux_RS_ErreurEcriture.Texte());
    LOctets += LEcrits;
    ACount -= LEcrits;
  }
}

int64_t TStream::CopyFrom(TStream& ASource, int64_t ACount)
{
  // Zero stands for the whole source, so an empty source ends up copying nothing and returns 0.
  if (ACount == 0) {
    ASource.SetPosition(0);
    ACount = ASource.GetSize();
  }
  AjusterCapacite(GetPosition() + ACount);
  // At most 64 KiB travel at a time: 150000 bytes go as 65536, 65536 and 18928.
  std::vector<uint8_t> LTampon(static_cast<size_t>(std::min<int64_t>(ACount, 1 << 16)));
  int64_t LReste = ACount;
  while (LReste > 0) {
    int64_t n = std::min<int64_t>(LReste, static_cast<int64_t>(LTampon.size()));
    ASource.ReadBuffer(LTampon.data(), n);
    WriteBuffer(LTampon.data(), n);
    LReste -= n;
  }
  return ACount;
}

// ---- TMemoryStream ------------------------------------------------------------------------

int64_t TMemoryStream::Read(void* ABuffer, int64_t ACount)
{
  // Negative when Seek has left the position past the end; the clamp below then turns the read
  // into 0 bytes.
  int64_t LDisponible = static_cast<int64_t>(FOctets.size()) - FPosition;
  int64_t n = std::max<int64_t>(0, std::min(ACount, LDisponible));
  if (n > 0)
    std::memcpy(ABuffer, FOctets.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TMemoryStream::Write(const void* ABuffer, int64_t ACount)
{
  if (ACount <= 0)
    return 0;
  size_t LFin = static_cast<size_t>(FPosition + ACount);
  // A write past the end fills the gap with zeros: with 4 bytes held and the position at 10,
  // writing 2 gives 12 bytes, 4 to 9 being zero.
  if (LFin > FOctets.size()) {
    // Doubling keeps a sequence of small writes linear.
    if (LFin > FOctets.capacity())
      FOctets.reserve(std::max(LFin, FOctets.capacity() * 2));
    FOctets.resize(LFin);
  }
  std::memcpy(FOctets.data() + FPosition, ABuffer, static_cast<size_t>(ACount));
  FPosition += ACount;
  return ACount;
}

int64_t TMemoryStream::Seek(int64_t AOffset, TSeekOrigin AOrigin)
{
  switch (AOrigin) {
    case soBeginning: FPosition = AOffset; break;
    case soCurrent: FPosition += AOffset; break;
    case soEnd: FPosition = static_cast<int64_t>(FOctets.size()) + AOffset; break;
  }
  // The position is bounded below but not above, so Read and Write both have to cope with one
  // beyond the end.
  if (FPosition < 0)
    FPosition = 0;
  return FPosition;
}

void TMemoryStream::SetSize(int64_t ATaille)
{
  FOctets.resize(static_cast<size_t>(std::max<int64_t>(0, ATaille)));
  FPosition = std::min(FPosition, static_cast<int64_t>(FOctets.size()));
}

void TMemoryStream::AjusterCapacite(int64_t ACapacite)
{
  if (ACapacite > 0)
    FOctets.reserve(static_cast<size_t>(ACapacite));
}

void TMemoryStream::LoadFromStream(TStream& ASource)
{
  // Clearing first puts the position at 0, so the copy replaces the old content instead of
  // following it.
  Clear();
  CopyFrom(ASource, 0);
  FPosition = 0;
}

void TMemoryStream::SaveToStream(TStream& ADestination) { ADestination.WriteBuffer(FOctets.data(), static_cast<int64_t>(FOctets.size())); }

void TMemoryStream::LoadFromFile(const std::string& AChemin)
{
  FOctets = LireFichier(AChemin);
  FPosition = 0;
}

void TMemoryStream::SaveToFile(const std::string& AChemin) { EcrireFichierAtomique(AChemin, FOctets.data(), FOctets.size()); }

// ---- TFileStream --------------------------------------------------------------------------

TFileStream::TFileStream(const std::string& AChemin, uint16_t AMode) : FChemin(AChemin)
{
  // Compared whole before the masks below, because the low two bits of fmCreate are 0 and would
  // pass for fmOpenRead.
  if (AMode == fmCreate) {
    FDescripteur = ::open(AChemin.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (FDescripteur < 0)
      throw EFCreateError(Flux_RS_CreationImpossible_SS, {AChemin, MessageSysteme(errno)});
    return;
  }
  int LDrapeaux = (AMode & 3) == fmOpenWrite ? O_WRONLY : (AMode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
  FDescripteur = ::open(AChemin.c_str(), LDrapeaux | O_CLOEXEC);
  if (FDescripteur < 0)
    throw EFOpenError(Flux_RS_OuvertureImpossible_SS, {AChemin, MessageSysteme(errno)});
}

TFileStream::~TFileStream() { Fermer(); }

void TFileStream::Fermer()
{
  // The -1 makes a second call harmless, and lets the atomic stream detach itself so that this
  // destructor closes nothing.
  if (FDescripteur >= 0) {
    ::close(FDescripteur);
    FDescripteur = -1;
  }
}

int64_t TFileStream::Read(void* ABuffer, int64_t ACount)
{
  for (;;) {
    ssize_t n = ::read(FDescripteur, ABuffer, static_cast<size_t>(ACount));
    if (n >= 0)
      return n;
    // A signal that interrupts the call before it moved data is no failure, so the call is
    // repeated. A short count is returned as it is, for ReadBuffer to continue.
    if (errno != EINTR)
      LeverErreurSysteme("read", errno);
  }
}

int64_t TFileStream::Write(const void* ABuffer, int64_t ACount)
{
  for (;;) {
    ssize_t n = ::write(FDescripteur, ABuffer, static_cast<size_t>(ACount));
    if (n >= 0)
      return n;
    if (errno != EINTR)
      LeverErreurSysteme("write", errno);
  }
}

int64_t TFileStream::Seek(int64_t AOffset, TSeekOrigin AOrigin)
{
  int LOrigine = AOrigin == soBeginning ? SEEK_SET : AOrigin == soCurrent ? SEEK_CUR : SEEK_END;
  off_t LPosition = ::lseek(FDescripteur, AOffset, LOrigine);
  if (LPosition < 0)
    LeverErreurSysteme("lseek", errno);
  return LPosition;
}

void TFileStream::SetSize(int64_t ATaille)
{
  if (::ftruncate(FDescripteur, ATaille) != 0)
    LeverErreurSysteme("ftruncate", errno);
}

void TFileStream::Synchroniser()
{
  if (::fsync(FDescripteur) != 0)
    LeverErreurSysteme("fsync", errno);
}

// ---- TFluxFichierAtomique -----------------------------------------------------------------

namespace
{
// Creates the temporary before the stream object exists, since the base constructor needs an open
// descriptor. A true result from Creer is the failure case, which LeverEchec raises.
std::unique_ptr<TEcritureAtomique> CreerEcriture(const std::string& ACible)
{
  auto LEcriture = std::make_unique<TEcritureAtomique>(ACible, ModeConserve(ACible, 0666));
  if (LEcriture->Creer())
    LEcriture->LeverEchec();
  return LEcriture;
}
}  // namespace

TFluxFichierAtomique::TFluxFichierAtomique(const std::string& ACible) : TFluxFichierAtomique(CreerEcriture(ACible)) {}

TFluxFichierAtomique::TFluxFichierAtomique(std::unique_ptr<TEcritureAtomique> AEcriture)
    : TFileStream(AEcriture->Descripteur(), AEcriture->Temporaire()), FEcriture(std::move(AEcriture))
{}

TFluxFichierAtomique::~TFluxFichierAtomique()
{
  // The writer closes the descriptor and removes a temporary left unvalidated.
  FDescripteur = -1;
}

void TFluxFichierAtomique::Valider()
{
  // Detached before the writer finishes, so that the base destructor cannot close a number the
  // writer has closed and the system may have given to another file.
  FDescripteur = -1;
  if (FEcriture->Valider())
    FEcriture->LeverEchec();
}

void TFluxFichierAtomique::ValiderDans(TLotEcrituresAtomiques& ALot)
{
  // Ownership of the writer goes to the batch. Cible and Temporaire read through FEcriture, so
  // they are for use before this call.
  FDescripteur = -1;
  if (ALot.Ajouter(std::move(FEcriture)))
    ALot.LeverEchec();
}

std::vector<uint8_t> LireFichier(const std::string& AChemin)
{
  TFileStream LFlux(AChemin, fmOpenRead);
  std::vector<uint8_t> LOctets;
  uint8_t LTampon[65536];
  // Reading until 0 comes back needs no size beforehand, so files that report size 0, such as
  // those under /proc, are still read whole.
  for (;;) {
    int64_t n = LFlux.Read(LTampon, sizeof(LTampon));
    if (n <= 0)
      break;
    LOctets.insert(LOctets.end(), LTampon, LTampon + n);
  }
  return LOctets;
}

TVerrouFichierExclusif::TVerrouFichierExclusif(const std::string& ADossier, const std::string& ANomFichierVerrou)
{
  // An existing folder is accepted. Just the last level is created, so a missing parent ends here
  // with ENOENT in FErreur.
  if (::mkdir(ADossier.c_str(), 0755) != 0 && errno != EEXIST) {
    FErreur = errno;
    return;
  }
  FFd = ::open((ADossier + "/" + ANomFichierVerrou).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (FFd < 0) {
    FErreur = errno;
    return;
  }
  // Blocks until the current holder lets go; a signal during the wait restarts it.
  while (::flock(FFd, LOCK_EX) != 0) {
    if (errno == EINTR)
      continue;
    FErreur = errno;
    ::close(FFd);
    // Tenu() and the destructor both go by this value, so a failed lock must not leave the closed
    // number here.
    FFd = -1;
    return;
  }
}

TVerrouFichierExclusif::~TVerrouFichierExclusif()
{
  // Closing the descriptor releases the flock; the lock file itself stays in the folder.
  if (FFd >= 0)
    ::close(FFd);
}
