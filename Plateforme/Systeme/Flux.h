#pragma once
// The system's streams: a stream base with Delphi's operations, in-memory streams, byte
// streams, file streams over POSIX descriptors, and the atomic file stream, the stream form of
// the one atomic write (EcritureAtomique.h), so that a crash never leaves a half-written file.
//
//   TFluxFichierAtomique LFlux("/chemin/Parametres.xcfg");
//   LFlux.WriteBuffer(LTexte.data(), LTexte.size());
//   LFlux.Valider();   // without it, the target is left as it was

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Objet.h"

// Delphi's TBytes.
using TBytes = std::vector<uint8_t>;

enum TSeekOrigin : uint8_t { soBeginning, soCurrent, soEnd };

VN_DECLARER_EXCEPTION(EReadError, EStreamError);
VN_DECLARER_EXCEPTION(EWriteError, EStreamError);
// ErrorCode: the errno of the failed creation, 0 when the raiser did not give one.
class EFCreateError : public EStreamError
{
  VN_CLASSE(EFCreateError, EStreamError)
public:
  using EStreamError::EStreamError;
  EFCreateError(std::string AMessage, int ACode) : EStreamError(std::move(AMessage)), ErrorCode(ACode) {}
  int ErrorCode = 0;
};
VN_DECLARER_EXCEPTION(EFOpenError, EStreamError);

VN_RESOURCESTRING(Flux_RS_ErreurLecture, "Erreur de lecture du flux");
VN_RESOURCESTRING(Flux_RS_ErreurEcriture, "Erreur d'écriture dans le flux");
VN_RESOURCESTRING(Flux_RS_CreationImpossible_SS, "Impossible de créer le fichier %s : %s");
VN_RESOURCESTRING(Flux_RS_OuvertureImpossible_SS, "Impossible d'ouvrir le fichier %s : %s");

class TStream : public TObject
{
  VN_CLASSE(TStream, TObject)
public:
  // Reads at most ACount bytes; returns how many were read (0 at the end).
  virtual int64_t Read(void* ABuffer, int64_t ACount) = 0;
  // Writes at most ACount bytes; returns how many were written.
  virtual int64_t Write(const void* ABuffer, int64_t ACount) = 0;
  virtual int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) = 0;

  int64_t GetPosition() { return Seek(0, soCurrent); }
  void SetPosition(int64_t APosition) { Seek(APosition, soBeginning); }
  virtual int64_t GetSize();
  virtual void SetSize(int64_t ATaille);

  // Exactly ACount bytes, or EReadError / EWriteError.
  void ReadBuffer(void* ABuffer, int64_t ACount);
  void WriteBuffer(const void* ABuffer, int64_t ACount);
  // Copies ACount bytes from ASource at its position; ACount 0 copies the whole source from
  // its start. Returns the bytes copied.
  int64_t CopyFrom(TStream& ASource, int64_t ACount);

  // A hint of the size the stream will reach; in-memory streams reserve it, others ignore it.
  virtual void AjusterCapacite(int64_t ACapacite) {}
};

// A stream over a growable block of memory.
class TMemoryStream : public TStream
{
  VN_CLASSE(TMemoryStream, TStream)
public:
  TMemoryStream() = default;

  int64_t Read(void* ABuffer, int64_t ACount) override;
  int64_t Write(const void* ABuffer, int64_t ACount) override;
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
  int64_t GetSize() override { return static_cast<int64_t>(FOctets.size()); }
  void SetSize(int64_t ATaille) override;
  void AjusterCapacite(int64_t ACapacite) override;

  // What Write and Read of this class do, inline, for the formatters that write and read a
  // stream field by field. A caller uses them only on a stream of this very class (or
  // TBytesStream), never on an heir that may override Write, Read or GetSize.
  void EcrireEnLigne(const void* ABuffer, size_t ACount)
  {
    if (uint8_t* LPlace = PlaceEnLigne(ACount)) {
      if (ACount)
        std::memcpy(LPlace, ABuffer, ACount);
      return;
    }
    (void)TMemoryStream::Write(ABuffer, static_cast<int64_t>(ACount));
  }
  // The room of ACount bytes to be written at the position, which moves past them, while the
  // capacity holds them (nil otherwise: Write then makes room).
  uint8_t* PlaceEnLigne(size_t ACount)
  {
    size_t LPosition = static_cast<size_t>(FPosition);
    if (LPosition > FOctets.size() || ACount > FOctets.capacity() - LPosition)
      return nullptr;
    // Mostly an append: the growth is then the count itself, which the compiler knows.
    if (LPosition == FOctets.size())
      FOctets.resize(FOctets.size() + ACount);
    else if (LPosition + ACount > FOctets.size())
      FOctets.resize(LPosition + ACount);
    FPosition = static_cast<int64_t>(LPosition + ACount);
    return FOctets.data() + LPosition;
  }
  // The ACount bytes at the position, nil when the stream does not hold them all; Avancer
  // moves past bytes looked at.
  const uint8_t* Regarder(size_t ACount) const { return ACount <= OctetsRestants() ? FOctets.data() + FPosition : nullptr; }
  void Avancer(size_t ACount) { FPosition += static_cast<int64_t>(ACount); }
  size_t OctetsRestants() const
  {
    return static_cast<size_t>(FPosition) < FOctets.size() ? FOctets.size() - static_cast<size_t>(FPosition) : 0;
  }

  void Clear()
  {
    FOctets.clear();
    FPosition = 0;
  }
  const uint8_t* Memory() const { return FOctets.data(); }
  uint8_t* Memory() { return FOctets.data(); }
  // The bytes of the stream.
  const std::vector<uint8_t>& Octets() const { return FOctets; }
  std::vector<uint8_t> Prendre()
  {
    FPosition = 0;
    return std::move(FOctets);
  }
  void LoadFromStream(TStream& ASource);
  void SaveToStream(TStream& ADestination);
  void LoadFromFile(const std::string& AChemin);
  void SaveToFile(const std::string& AChemin);

protected:
  std::vector<uint8_t> FOctets;
  int64_t FPosition = 0;
};

// A memory stream started on given bytes (Delphi's TBytesStream).
class TBytesStream : public TMemoryStream
{
  VN_CLASSE(TBytesStream, TMemoryStream)
public:
  TBytesStream() = default;
  explicit TBytesStream(std::vector<uint8_t> AOctets) { FOctets = std::move(AOctets); }
  const std::vector<uint8_t>& Bytes() const { return FOctets; }
};

enum : uint16_t {
  fmCreate = 0xFF00,
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
};

// A stream over a file.
class TFileStream : public TStream
{
  VN_CLASSE(TFileStream, TStream)
public:
  // fmCreate creates or truncates; the open modes open an existing file. Raises EFCreateError
  // or EFOpenError with the system's message.
  TFileStream(const std::string& AChemin, uint16_t AMode);
  ~TFileStream() override;

  int64_t Read(void* ABuffer, int64_t ACount) override;
  int64_t Write(const void* ABuffer, int64_t ACount) override;
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
  void SetSize(int64_t ATaille) override;

  const std::string& FileName() const { return FChemin; }
  int Descripteur() const { return FDescripteur; }
  // Forces the written bytes to the disk.
  void Synchroniser();

protected:
  // Takes over a descriptor already open on AChemin.
  TFileStream(int ADescripteur, const std::string& AChemin) : FChemin(AChemin), FDescripteur(ADescripteur) {}
  void Fermer();

  std::string FChemin;
  int FDescripteur = -1;
};

// Writes a new content of a file beside it; Valider puts it in place in one rename, the
// destructor without Valider removes the temporary and leaves the target untouched. The file
// keeps its mode; a new one gets 0666 under the umask.
class TFluxFichierAtomique : public TFileStream
{
  VN_CLASSE(TFluxFichierAtomique, TFileStream)
public:
  explicit TFluxFichierAtomique(const std::string& ACible);
  ~TFluxFichierAtomique() override;
  void Valider();
  // Hands the written file to a batch that puts it in place with others (raises as Valider
  // does); the stream is done with after.
  void ValiderDans(TLotEcrituresAtomiques& ALot);
  const std::string& Cible() const { return FEcriture->Cible(); }
  const std::string& Temporaire() const { return FEcriture->Temporaire(); }

private:
  explicit TFluxFichierAtomique(std::unique_ptr<TEcritureAtomique> AEcriture);

  // Owns the descriptor that the stream writes to.
  std::unique_ptr<TEcritureAtomique> FEcriture;
};

// The exclusive lock of a machine-wide file (flock on a lock file of a folder, both created when
// missing), held from construction to destruction; Tenu() is false when it could not be taken,
// and Erreur() then the errno of the step that failed (the folder, the file or the lock).
class TVerrouFichierExclusif
{
public:
  TVerrouFichierExclusif(const std::string& ADossier, const std::string& ANomFichierVerrou);
  ~TVerrouFichierExclusif();
  TVerrouFichierExclusif(const TVerrouFichierExclusif&) = delete;
  TVerrouFichierExclusif& operator=(const TVerrouFichierExclusif&) = delete;
  bool Tenu() const { return FFd >= 0; }
  int Erreur() const { return FErreur; }

private:
  int FFd = -1;
  int FErreur = 0;
};

// The whole content of a file, or EFOpenError.
std::vector<uint8_t> LireFichier(const std::string& AChemin);
