/*
 * Reads and writes zip archives on a stream, with zip64 sizes, optional encryption and pluggable
 * compression methods. Open loads the central directory into FFiles; Read chains decryption,
 * decompression and a CRC check over one entry, and Extract puts the result on disk below a chosen
 * folder. Add writes a local header, the data, then the header again with the final sizes, and
 * Close writes the directory. FStream and its position are shared by these operations, and offsets
 * count from FStartFileData. InitialiserZip must have registered the handlers before an entry is
 * read or data is added.
 */
#include "CommunProduits/Fondation/Zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>

#include "CommunProduits/Fondation/Encodage.h"
#include "CommunProduits/Fondation/Inflate64.h"
#include "Plateforme/Systeme/Aleatoire.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// Serves as the output buffer of deflate and as the block in which an addition reads its data.
constexpr int64_t TailleBlocCompression = 16384;
constexpr int64_t TailleTamponCopie = 1048576;
// The longest link target we accept: a path of the system cannot be longer.
constexpr uint64_t TailleMaximaleLien = PATH_MAX;
constexpr int64_t TailleFinRepertoire = 22;
// The 22 fixed bytes of the end record plus the longest comment its 16-bit length allows: 22 +
// 65535.
constexpr int64_t TailleRechercheFin = 65557;

}  // namespace

// Zip numbers are little-endian whatever the machine: the bytes 34 12 give 0x1234. The caller
// guarantees that enough bytes follow P.
uint16_t LireZip16(const uint8_t* P) { return static_cast<uint16_t>(P[0] | (P[1] << 8)); }
uint32_t LireZip32(const uint8_t* P) { return LireZip16(P) | (static_cast<uint32_t>(LireZip16(P + 2)) << 16); }
uint64_t LireZip64(const uint8_t* P) { return LireZip32(P) | (static_cast<uint64_t>(LireZip32(P + 4)) << 32); }
void AjouterZip16(TBytes& A, uint16_t V)
{
  A.push_back(V & 0xFF);
  A.push_back(V >> 8);
}
void AjouterZip32(TBytes& A, uint32_t V)
{
  AjouterZip16(A, V & 0xFFFF);
  AjouterZip16(A, V >> 16);
}
void AjouterZip64(TBytes& A, uint64_t V)
{
  AjouterZip32(A, static_cast<uint32_t>(V));
  AjouterZip32(A, static_cast<uint32_t>(V >> 32));
}

namespace
{
[[noreturn]] void LeverLecture() { throw EZipException(Zip_RS_ErreurLecture.Texte()); }
[[noreturn]] void LeverEcriture() { throw EZipException(Zip_RS_ErreurEcriture.Texte()); }
}  // namespace

// A fixed part of the archive, read whole; a stream error becomes the zip's read error.
void LireFixeZip(TStream& AFlux, void* ATampon, int64_t ATaille)
{
  int64_t LLus = 0;
  try {
    while (LLus < ATaille) {
      const int64_t N = AFlux.Read(static_cast<uint8_t*>(ATampon) + LLus, ATaille - LLus);
      if (N <= 0)
        break;
      LLus += N;
    }
  } catch (const EZipException&) {
    // A zip exception from a stream below passes unchanged, so that its precise cause is not
    // replaced by the general read error.
    throw;
  } catch (const EStreamError&) {
    LeverLecture();
  }
  if (LLus != ATaille)
    LeverLecture();
}

// Makes one Write and takes a short count as a failure, without a second try. The early return
// keeps an empty buffer away from the stream.
void EcrireFixeZip(TStream& AFlux, const void* ATampon, int64_t ATaille)
{
  if (ATaille == 0)
    return;
  int64_t LEcrits = 0;
  try {
    LEcrits = AFlux.Write(ATampon, ATaille);
  } catch (const EZipException&) {
    throw;
  } catch (const EStreamError&) {
    LeverEcriture();
  }
  if (LEcrits != ATaille)
    LeverEcriture();
}

void EcrireFixeZip(TStream& AFlux, const TBytes& AOctets) { EcrireFixeZip(AFlux, AOctets.data(), static_cast<int64_t>(AOctets.size())); }

// The 26 bytes of a local header from the required version to the extra-field length.
void AjouterPartieLocaleZip(TBytes& A, const TZipHeader& H)
{
  AjouterZip16(A, H.RequiredVersion);
  AjouterZip16(A, H.Flag);
  AjouterZip16(A, H.CompressionMethod);
  // Date and time travel as one 32-bit value, with the time in the low half, so they need no
  // splitting.
  AjouterZip32(A, H.ModifiedDateTime);
  AjouterZip32(A, H.CRC32);
  AjouterZip32(A, H.CompressedSize);
  AjouterZip32(A, H.UncompressedSize);
  AjouterZip16(A, H.FileNameLength);
  AjouterZip16(A, H.ExtraFieldLength);
}

namespace
{
// Reads what AjouterPartieLocaleZip writes, at the same offsets; P points past the signature to 26
// readable bytes. The lengths are set, but the name and extra field are still to be resized and
// read by the caller.
void LirePartieLocale(const uint8_t* P, TZipHeader& H)
{
  H.RequiredVersion = LireZip16(P);
  H.Flag = LireZip16(P + 2);
  H.CompressionMethod = LireZip16(P + 4);
  H.ModifiedDateTime = LireZip32(P + 6);
  H.CRC32 = LireZip32(P + 10);
  H.CompressedSize = LireZip32(P + 14);
  H.UncompressedSize = LireZip32(P + 18);
  H.FileNameLength = LireZip16(P + 22);
  H.ExtraFieldLength = LireZip16(P + 24);
}
}  // namespace

// Writes 38 bytes: the version, the 26 shared with the local header and 10 more. The offset of the
// local header is left out because the transfer form has none; Close appends it itself.
void AjouterPartieCentraleZip(TBytes& A, const TZipHeader& H)
{
  AjouterZip16(A, H.MadeByVersion);
  AjouterPartieLocaleZip(A, H);
  AjouterZip16(A, H.FileCommentLength);
  AjouterZip16(A, H.DiskNumberStart);
  AjouterZip16(A, H.InternalAttributes);
  AjouterZip32(A, H.ExternalAttributes);
}

// Needs 38 bytes at P. LocalHeaderOffset is not touched, so a caller that reads a directory sets
// it from the record.
void LirePartieCentraleZip(const uint8_t* P, TZipHeader& H)
{
  H.MadeByVersion = LireZip16(P);
  LirePartieLocale(P + 2, H);
  H.FileCommentLength = LireZip16(P + 28);
  H.DiskNumberStart = LireZip16(P + 30);
  H.InternalAttributes = LireZip16(P + 32);
  H.ExternalAttributes = LireZip32(P + 34);
}

namespace
{

uint32_t Crc(const TBytes& A) { return static_cast<uint32_t>(crc32(0, A.data(), static_cast<uInt>(A.size()))); }


// The value at a given rank of the zip64 block (0 uncompressed, 1 compressed, 2 offset, 3 disk).
uint64_t ValeurZip64(const TZipHeader& H, int ARang, uint64_t AValeur32)
{
  const TBytes& E = H.ExtraField;
  size_t I = 0;
  while (I + 4 <= E.size()) {
    const uint16_t LBalise = LireZip16(&E[I]);
    const uint16_t LTaille = LireZip16(&E[I + 2]);
    if (LBalise == BaliseZip64) {
      // At most 28 bytes count: three 8-byte values and the 4-byte disk number, and no more than
      // the field still holds.
      const size_t LUtiles = std::min<size_t>({LTaille, 28, E.size() - I - 4});
      size_t LPos = 0;
      const bool LPresents[4] = {H.UncompressedSize == MarqueurZip64, H.CompressedSize == MarqueurZip64,
                                 H.LocalHeaderOffset == MarqueurZip64, H.DiskNumberStart == 0xFFFF};
      for (int R = 0; R < ARang; ++R)
        if (LPresents[R])
          LPos += 8;
      const size_t LLargeur = ARang == 3 ? 4 : 8;
      if (LPos + LLargeur > LUtiles)
        LeverLecture();
      return ARang == 3 ? LireZip32(&E[I + 4 + LPos]) : LireZip64(&E[I + 4 + LPos]);
    }
    I += 4 + LTaille;
  }
  LeverLecture();
  (void)AValeur32;
}

using TGestionnaires = std::map<uint8_t, std::pair<TStreamConstructor, TStreamConstructor>>;
// Maps a method to its compressor and decompressor, in that order; either may be empty. The table
// is created on first use and has no lock, so registration must not run while other threads read
// or add entries.
TGestionnaires& Gestionnaires()
{
  static TGestionnaires LTable;
  return LTable;
}

const TEncoding& EncodageOem()
{
  // The OEM code page of the French systems that made the archives without UTF-8 names.
  static const std::unique_ptr<TEncoding> LEncodage = TEncoding::GetEncoding(850);
  return *LEncodage;
}

// Leaves ATexte untouched on failure, so that callers can go on to another decoding.
bool DecoderUtf8Strict(const TBytes& AOctets, std::string& ATexte)
{
  std::string LTexte(AOctets.begin(), AOctets.end());
  if (!EstUtf8Valide(LTexte))
    return false;
  ATexte = std::move(LTexte);
  return true;
}

// Streams of the handlers.
class TFluxStockeLecture : public TStream
{
  VN_CLASSE(TFluxStockeLecture, TStream)
public:
  TFluxStockeLecture(TStream* ASource, uint64_t ATaille, bool APossede)
      : FSource(ASource), FReste(ATaille), FTaille(ATaille), FPossede(APossede)
  {}
  ~TFluxStockeLecture() override
  {
    if (FPossede)
      delete FSource;
  }
  int64_t Read(void* ABuffer, int64_t ACount) override
  {
    const int64_t N = static_cast<int64_t>(std::min<uint64_t>(FReste, static_cast<uint64_t>(std::max<int64_t>(ACount, 0))));
    if (N == 0)
      return 0;
    const int64_t LLus = FSource->Read(ABuffer, N);
    // Bytes are still due here, so a source with nothing more to give means a truncated entry, not
    // a normal end.
    if (LLus <= 0)
      LeverLecture();
    FReste -= static_cast<uint64_t>(LLus);
    return LLus;
  }
  int64_t Write(const void*, int64_t) override { throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()})); }
  // Answers the two questions on position and size without moving anything; a real move is
  // refused.
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override
  {
    if (AOffset == 0 && AOrigin == soCurrent)
      return static_cast<int64_t>(FTaille - FReste);
    if (AOffset == 0 && AOrigin == soEnd)
      return static_cast<int64_t>(FTaille);
    throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()}));
  }
  int64_t GetSize() override { return static_cast<int64_t>(FTaille); }

private:
  TStream* FSource;
  uint64_t FReste, FTaille;
  bool FPossede;
};

// A compressor that a closing addition finishes explicitly, so that a failure of the last
// write reaches the caller instead of a destructor.
class TFluxCompression : public TStream
{
  VN_CLASSE(TFluxCompression, TStream)
public:
  // Stored data has nothing pending, hence the empty default; a compressor with buffered output
  // overrides it.
  virtual void Terminer() {}
  int64_t Read(void*, int64_t) override { throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()})); }
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override
  {
    if (AOffset == 0 && AOrigin == soCurrent)
      return FPosition;
    throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()}));
  }

protected:
  // Counts the uncompressed bytes accepted, not those written to the target.
  int64_t FPosition = 0;
};

class TFluxStockeEcriture : public TFluxCompression
{
  VN_CLASSE(TFluxStockeEcriture, TFluxCompression)
public:
  explicit TFluxStockeEcriture(TStream* ACible) : FCible(ACible) {}
  int64_t Write(const void* ABuffer, int64_t ACount) override
  {
    EcrireFixeZip(*FCible, ABuffer, ACount);
    FPosition += ACount;
    return ACount;
  }

private:
  TStream* FCible;
};

// Deflates into the target through a fixed buffer and reports progress in uncompressed bytes.
// Destruction frees zlib's state without flushing, so an entry is complete only after Terminer.
class TFluxDeflate : public TFluxCompression
{
  VN_CLASSE(TFluxDeflate, TFluxCompression)
public:
  TFluxDeflate(TStream* ACible, TZipFile* AZip) : FCible(ACible), FZip(AZip), FSortie(TailleBlocCompression)
  {
    // Negative window bits ask zlib for raw deflate data: a zip entry has no zlib header or
    // checksum around it.
    if (deflateInit2(&FZ, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      throw EZipException(Zip_RS_ErreurEcriture.Texte());
  }
  ~TFluxDeflate() override { deflateEnd(&FZ); }
  int64_t Write(const void* ABuffer, int64_t ACount) override
  {
    FZ.next_in = static_cast<Bytef*>(const_cast<void*>(ABuffer));
    FZ.avail_in = static_cast<uInt>(ACount);
    // Deflate may hold the input back; what it keeps comes out with later writes or in Terminer.
    Pousser(Z_NO_FLUSH);
    FPosition += ACount;
    if (FZip)
      FZip->SignalerProgression(FPosition);
    return ACount;
  }
  void Terminer() override
  {
    if (FTermine)
      return;
    // Set before the last push, so that a second call does nothing, even after a failed one.
    FTermine = true;
    FZ.avail_in = 0;
    Pousser(Z_FINISH);
  }

private:
  // A full output buffer means deflate may have more to give, so the loop continues until some
  // room is left. When finishing, it also goes on until zlib reports the end of the stream.
  // Z_BUF_ERROR, the result of a call that could make no progress, is accepted.
  void Pousser(int AFlush)
  {
    int LResultat;
    do {
      FZ.next_out = FSortie.data();
      FZ.avail_out = static_cast<uInt>(FSortie.size());
      LResultat = deflate(&FZ, AFlush);
      if (LResultat == Z_STREAM_ERROR)
        throw EZipException(Zip_RS_ErreurEcriture.Texte());
      EcrireFixeZip(*FCible, FSortie.data(), static_cast<int64_t>(FSortie.size() - FZ.avail_out));
    } while (FZ.avail_out == 0 || (AFlush == Z_FINISH && LResultat != Z_STREAM_END));
  }
  TStream* FCible;
  TZipFile* FZip;  // weak
  z_stream FZ{};
  TBytes FSortie;
  bool FTermine = false;
};

// Inflates raw deflate data, taking at most ALimite bytes from the source. It may read past what
// the caller has asked for, up to its 64 KiB input buffer, so the position of the source says
// nothing about the progress of the output.
class TFluxInflate : public TStream
{
  VN_CLASSE(TFluxInflate, TStream)
public:
  TFluxInflate(TStream* ASource, uint64_t ALimite, TZipFile* AZip, bool APossede)
      : FSource(ASource), FReste(ALimite), FZip(AZip), FPossede(APossede), FEntree(65536)
  {
    // If this raises, the destructor does not run and the source is not deleted; the caller still
    // owns it then.
    if (inflateInit2(&FZ, -15) != Z_OK)
      LeverLecture();
  }
  ~TFluxInflate() override
  {
    inflateEnd(&FZ);
    if (FPossede)
      delete FSource;
  }
  // Fills the buffer unless the deflate stream ends first, so a short count means the end and the
  // next call gives 0.
  int64_t Read(void* ABuffer, int64_t ACount) override
  {
    if (ACount <= 0 || FFini)
      return 0;
    FZ.next_out = static_cast<Bytef*>(ABuffer);
    // zlib counts in 32 bits, so a larger request is served in part and the caller reads again.
    FZ.avail_out = static_cast<uInt>(std::min<int64_t>(ACount, INT32_MAX));
    const uInt LDemandes = FZ.avail_out;
    while (FZ.avail_out > 0 && !FFini) {
      if (FZ.avail_in == 0) {
        const int64_t LVoulus = static_cast<int64_t>(std::min<uint64_t>(FReste, FEntree.size()));
        const int64_t LLus = LVoulus > 0 ? FSource->Read(FEntree.data(), LVoulus) : 0;
        if (LLus <= 0)
          LeverLecture();  // the data ends before the deflate stream
        FReste -= static_cast<uint64_t>(LLus);
        FZ.next_in = FEntree.data();
        FZ.avail_in = static_cast<uInt>(LLus);
      }
      // Z_BUF_ERROR is no failure here: it says that more input or more room is needed, which the
      // loop provides.
      const int LResultat = inflate(&FZ, Z_NO_FLUSH);
      if (LResultat == Z_STREAM_END)
        FFini = true;
      else if (LResultat != Z_OK && LResultat != Z_BUF_ERROR)
        LeverLecture();
    }
    const int64_t LProduits = LDemandes - FZ.avail_out;
    FPosition += LProduits;
    if (FZip)
      FZip->SignalerProgression(FPosition);
    return LProduits;
  }
  int64_t Write(const void*, int64_t) override { throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()})); }
  // A return to the beginning is accepted as long as nothing has been read, when it costs no work.
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override
  {
    if (AOffset == 0 && (AOrigin == soCurrent || (AOrigin == soBeginning && FPosition == 0)))
      return FPosition;
    throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()}));
  }

private:
  TStream* FSource;
  uint64_t FReste;
  TZipFile* FZip;  // weak
  bool FPossede;
  z_stream FZ{};
  TBytes FEntree;
  bool FFini = false;
  int64_t FPosition = 0;
};

// The deflate64 reader over our inflater, owning a decrypting source when there is one.
class TFluxInflate64Possedant : public TFluxInflate64
{
  VN_CLASSE(TFluxInflate64Possedant, TFluxInflate64)
public:
  TFluxInflate64Possedant(TStream* ASource, uint64_t ALimite, bool APossede)
      : TFluxInflate64(ASource, ALimite), FSourcePossedee(APossede ? ASource : nullptr)
  {}

private:
  std::unique_ptr<TStream> FSourcePossedee;
};

// Folder and file work of extraction: everything below the real path of the target folder.
std::string CheminReel(const std::string& AChemin)
{
  char LTampon[PATH_MAX];
  if (!::realpath(AChemin.c_str(), LTampon))
    LeverErreurSysteme("realpath", errno);
  return LTampon;
}

// Compares resolved paths as text and requires a separator after the root: "/a/b/c" lies under
// "/a/b", "/a/bc" does not. The root "/" ends with its separator, hence its own case. A path
// containing ".." or a link must be resolved first.
bool EstSous(const std::string& ARacine, const std::string& AChemin)
{
  return AChemin == ARacine ||
    (AChemin.size() > ARacine.size() && AChemin.compare(0, ARacine.size(), ARacine) == 0 &&
     (ARacine == "/" || AChemin[ARacine.size()] == '/'));
}

// Empty parts are dropped: "a//b/" gives "a" and "b", and "/" gives nothing.
std::vector<std::string> Segments(const std::string& AChemin)
{
  std::vector<std::string> LSegments;
  size_t LDebut = 0;
  while (LDebut <= AChemin.size()) {
    size_t LFin = AChemin.find('/', LDebut);
    if (LFin == std::string::npos)
      LFin = AChemin.size();
    if (LFin > LDebut)
      LSegments.push_back(AChemin.substr(LDebut, LFin - LDebut));
    LDebut = LFin + 1;
  }
  return LSegments;
}

// A relative name that stays below its folder: no root, no drive, no "..", no NUL.
bool NomRelatifSur(const std::string& ANom)
{
  if (ANom.empty() || ANom[0] == '/' || ANom.find('\0') != std::string::npos)
    return false;
  // Refuses a drive such as "C:x" by its second character.
  if (ANom.size() >= 2 && ANom[1] == ':')
    return false;
  // The whole segment must be "..": "a/../b" is refused although it would stay inside, while "..a"
  // is an ordinary name.
  for (const std::string& S : Segments(ANom))
    if (S == "..")
      return false;
  return true;
}

// Creates the folders of ARelatif under the real folder ARacine one by one, each checked to
// stay below it, so that a link met on the way cannot lead the creation elsewhere; returns the
// real path of the last one.
std::string CreerDossiersSurs(const std::string& ARacine, const std::string& ARelatif)
{
  std::string LCourant = ARacine;
  for (const std::string& S : Segments(ARelatif)) {
    if (S == ".")
      continue;
    std::string LSuivant = LCourant + "/" + S;
    struct stat LEtat;
    // lstat sees a link itself rather than its target, so a link is not mistaken for an absent
    // folder. EEXIST is accepted below because another process may create the folder between the
    // two calls.
    if (::lstat(LSuivant.c_str(), &LEtat) != 0) {
      if (::mkdir(LSuivant.c_str(), 0777) != 0 && errno != EEXIST)
        LeverErreurSysteme("mkdir", errno);
    } else if (!S_ISDIR(LEtat.st_mode) && !S_ISLNK(LEtat.st_mode))
      LeverErreurSysteme("mkdir", ENOTDIR);
    // The new path is resolved before it is used as a parent: a link to a folder below ARacine is
    // followed, one that leads outside stops the extraction before anything is created there.
    LSuivant = CheminReel(LSuivant);
    if (!EstSous(ARacine, LSuivant))
      throw EZipException(Format(Zip_RS_NomHorsDossier_S, {ARelatif}));
    LCourant = LSuivant;
  }
  return LCourant;
}

// Gives an extracted item its stored date and its permissions. The results of the system calls are
// not examined, so a file system that refuses them does not fail the extraction.
void AppliquerDateEtAttributs(const std::string& AChemin, uint32_t ADate, bool ADos, uint32_t AAttributs, bool ADossier)
{
  time_t LInstant;
  // An invalid stored date leaves the time the item already has.
  if (FileDateToDateTime(ADate, LInstant)) {
    struct timespec LTemps[2];
    LTemps[0].tv_sec = LTemps[1].tv_sec = LInstant;
    LTemps[0].tv_nsec = LTemps[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, AChemin.c_str(), LTemps, AT_SYMLINK_NOFOLLOW);
  }
  // A folder from another host system keeps the permissions it was created with.
  if (ADossier && !ADos)
    return;
  mode_t LMode = ModeSousMasque(ADossier ? 0777 : 0666);
  // Read-only removes the write bits from files but not from folders, which must still accept the
  // entries extracted into them later.
  if (ADos && (AAttributs & faReadOnly) && !ADossier)
    LMode &= ~0222;
  ::chmod(AChemin.c_str(), LMode);
}
}  // namespace

// Folds a to z and nothing else; other bytes must be identical, so accented letters keep their
// case. Equal lengths are tested first because std::equal reads as many bytes of B as A has.
bool NomsEgauxSansCasseAscii(const std::string& A, const std::string& B)
{
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
           auto M = [](char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 32) : C; };
           return M(X) == M(Y);
         });
}

// This getter and the next two return the 32-bit field, or the zip64 value when the field is the
// marker. They raise when the marker has no usable block behind it.
uint64_t TailleNonCompressee64(const TZipHeader& H)
{
  return H.UncompressedSize == MarqueurZip64 ? ValeurZip64(H, 0, H.UncompressedSize) : H.UncompressedSize;
}
uint64_t TailleCompressee64(const TZipHeader& H)
{
  return H.CompressedSize == MarqueurZip64 ? ValeurZip64(H, 1, H.CompressedSize) : H.CompressedSize;
}
uint64_t PositionEnTeteLocal64(const TZipHeader& H)
{
  return H.LocalHeaderOffset == MarqueurZip64 ? ValeurZip64(H, 2, H.LocalHeaderOffset) : H.LocalHeaderOffset;
}

// Removes the first block with this tag and tells whether there was one. A last block that claims
// more than the field holds is cut at the end of the field instead of being read beyond it.
bool RetirerBlocExtra(TBytes& AExtra, uint16_t ABalise)
{
  size_t I = 0;
  while (I + 4 <= AExtra.size()) {
    const size_t LFin = std::min(AExtra.size(), I + 4 + LireZip16(&AExtra[I + 2]));
    if (LireZip16(&AExtra[I]) == ABalise) {
      AExtra.erase(AExtra.begin() + static_cast<ptrdiff_t>(I), AExtra.begin() + static_cast<ptrdiff_t>(LFin));
      return true;
    }
    I = LFin;
  }
  return false;
}

namespace
{
void ReglerZip64(TZipHeader& H, uint64_t ANonCompressee, uint64_t ACompressee, uint64_t APosition, bool AForcer)
{
  (void)RetirerBlocExtra(H.ExtraField, BaliseZip64);
  // The marker value itself already needs zip64, since in 32 bits it could not be told from "see
  // the block".
  const bool LPosition64 = APosition >= MarqueurZip64;
  // When one size is too large, or AForcer is set, both sizes go into the block and both fields
  // are marked, which matches the ranks read by ValeurZip64. Forced with sizes 100 and 60 at
  // offset 5000, the block takes 4 + 16 bytes and the offset stays a plain 5000.
  if (AForcer || ANonCompressee >= MarqueurZip64 || ACompressee >= MarqueurZip64 || LPosition64) {
    TBytes LBloc;
    AjouterZip16(LBloc, BaliseZip64);
    AjouterZip16(LBloc, LPosition64 ? 24 : 16);
    AjouterZip64(LBloc, ANonCompressee);
    AjouterZip64(LBloc, ACompressee);
    if (LPosition64)
      AjouterZip64(LBloc, APosition);
    H.ExtraField.insert(H.ExtraField.begin(), LBloc.begin(), LBloc.end());
    H.UncompressedSize = H.CompressedSize = MarqueurZip64;
    H.LocalHeaderOffset = LPosition64 ? MarqueurZip64 : static_cast<uint32_t>(APosition);
    H.RequiredVersion = 45;
  } else {
    H.UncompressedSize = static_cast<uint32_t>(ANonCompressee);
    H.CompressedSize = static_cast<uint32_t>(ACompressee);
    H.LocalHeaderOffset = static_cast<uint32_t>(APosition);
    H.RequiredVersion = 20;
  }
  H.ExtraFieldLength = static_cast<uint16_t>(H.ExtraField.size());
}

bool AUnBlocZip64(const TZipHeader& H)
{
  // Works on a copy, because the search also removes the block it finds.
  TBytes LCopie = H.ExtraField;
  return RetirerBlocExtra(LCopie, BaliseZip64);
}
}  // namespace

void ReglerValeursZip64(TZipHeader& AHeader, uint64_t ANonCompressee, uint64_t ACompressee, uint64_t APosition)
{
  ReglerZip64(AHeader, ANonCompressee, ACompressee, APosition, false);
}

// Packs local time into the two 16-bit halves of a zip date. The year has 7 bits, which gives 1980
// to 2107; other years return 0, which FileDateToDateTime refuses. Seconds are halved: 10:20:31
// gives 10 * 2048 + 20 * 32 + 15 = 21135 and reads back as 10:20:30.
uint32_t DateTimeToFileDate(time_t AInstant)
{
  struct tm L;
  if (!::localtime_r(&AInstant, &L))
    return 0;
  const int LAnnee = L.tm_year + 1900;
  if (LAnnee < 1980 || LAnnee > 2107)
    return 0;
  const uint32_t LDate = static_cast<uint32_t>((LAnnee - 1980) * 512 + (L.tm_mon + 1) * 32 + L.tm_mday);
  const uint32_t LHeure = static_cast<uint32_t>(L.tm_hour * 2048 + L.tm_min * 32 + L.tm_sec / 2);
  return (LDate << 16) | LHeure;
}

// Takes the fields apart and returns false for an impossible date. The checks are needed because
// mktime would silently turn a 31 April into a 1 May.
bool FileDateToDateTime(uint32_t ADate, time_t& AInstant)
{
  const int LJour = (ADate >> 16) & 31, LMois = (ADate >> 21) & 15, LAnnee = 1980 + static_cast<int>(ADate >> 25);
  const int LSeconde = (ADate & 31) * 2, LMinute = (ADate >> 5) & 63, LHeure = (ADate >> 11) & 31;
  static constexpr int JoursParMois[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (LMois < 1 || LMois > 12 || LJour < 1 || LJour > JoursParMois[LMois - 1] || LHeure > 23 || LMinute > 59 || LSeconde > 59)
    return false;
  const bool LBissextile = (LAnnee % 4 == 0 && LAnnee % 100 != 0) || LAnnee % 400 == 0;
  if (LMois == 2 && LJour == 29 && !LBissextile)
    return false;
  struct tm L
  {};
  L.tm_year = LAnnee - 1900;
  L.tm_mon = LMois - 1;
  L.tm_mday = LJour;
  L.tm_hour = LHeure;
  L.tm_min = LMinute;
  L.tm_sec = LSeconde;
  // Leaves mktime to find out whether daylight saving time applied at that moment.
  L.tm_isdst = -1;
  AInstant = ::mktime(&L);
  return AInstant != static_cast<time_t>(-1);
}

// Used for error messages; like the handler table, it looks at the low byte of the method.
std::string NomMethodeCompression(uint16_t AMethode)
{
  switch (AMethode & 0xFF) {
    case 0: return "Stored";
    case 1: return "Shrunk";
    case 2: return "Reduced1";
    case 3: return "Reduced2";
    case 4: return "Reduced3";
    case 5: return "Reduced4";
    case 6: return "Imploded";
    case 7: return "Tokenized";
    case 8: return "Deflated";
    case 9: return "Deflated64";
    case 10: return "Imploded(TERSE)";
    case 12: return "BZIP2";
    case 14: return "LZMA";
    case 18: return "TERSE";
    case 19: return "LZ77";
    case 97: return "WavPack";
    case 98: return "PPMd version I, Rev 1";
    default: return "Unknown";
  }
}

// ---------------------------------------------------------------------------------------------
// TZipFile

TZipFile::TZipFile() = default;

// From here the virtual calls made by Close reach TZipFile's own versions. A derived class that
// needs its BeforeClose must be closed before its destruction gets this far.
TZipFile::~TZipFile()
{
  try {
    Close();
  } catch (...) {
    // A destructor cannot report; Close already released everything.
  }
}

// Registering a method again replaces both of its handlers. A null one is allowed and marks a
// direction that is not supported.
void TZipFile::RegisterCompressionHandler(uint16_t AMethod, TStreamConstructor ACompressor, TStreamConstructor ADecompressor)
{
  Gestionnaires()[static_cast<uint8_t>(AMethod & 0xFF)] = {std::move(ACompressor), std::move(ADecompressor)};
}

const TEncoding& TZipFile::Encoding() const { return FEncoding ? *FEncoding : EncodageOem(); }

std::string TZipFile::DecoderNom(const TZipHeader& AHeader, const TBytes& AOctets) const
{
  std::string LTexte;
  // A name flagged as UTF-8 that is not valid UTF-8 goes on to the other decodings instead of
  // failing here.
  if ((AHeader.Flag & FlagUtf8) && DecoderUtf8Strict(AOctets, LTexte))
    return LTexte;
  // Unix tools store names in the system's character set without the flag: on every system
  // that made them now, UTF-8. Their names would come out garbled through the OEM code page.
  if (!FEncoding && (AHeader.MadeByVersion >> 8) == HoteUnix && DecoderUtf8Strict(AOctets, LTexte))
    return LTexte;
  try {
    return Encoding().GetString(AOctets);
  } catch (const Exception&) {
    // Last resort for bytes the chosen encoding refuses: if they form valid UTF-8 they are taken
    // as such, otherwise the encoding's error goes out.
    if (DecoderUtf8Strict(AOctets, LTexte))
      return LTexte;
    throw;
  }
}

// The flag decides the encoding, so callers must set or clear FlagUtf8 in the header before they
// encode a name.
TBytes TZipFile::EncoderNom(const TZipHeader& AHeader, const std::string& ANom) const
{
  if (AHeader.Flag & FlagUtf8)
    return TBytes(ANom.begin(), ANom.end());
  return Encoding().GetBytes(ANom);
}

void TZipFile::VerifierOuvert() const
{
  if (FMode == zmClosed)
    throw EZipException(Zip_RS_DoitEtreOuvert.Texte());
}

void TZipFile::LeverErreurIndex(int32_t AIndex) const
{
  std::string LMessage = Format(Zip_RS_IndexHorsLimites_D, {AIndex});
  if (FFiles.empty())
    LMessage += Format(Zip_RS_ListeVide_S, {ClassName()});
  else
    LMessage += Format(Zip_RS_Intervalle_SD, {ClassName(), static_cast<int32_t>(FFiles.size()) - 1});
  throw EArgumentOutOfRangeException(LMessage);
}

// Protects the direct accesses to FFiles that follow it in the callers; an empty list refuses
// every index.
void TZipFile::VerifierIndex(int32_t AIndex) const
{
  if (AIndex < 0 || static_cast<size_t>(AIndex) >= FFiles.size())
    LeverErreurIndex(AIndex);
}

// Passes on FCurrentFile and FCurrentHeader as they stand, so an operation sets both before its
// streams start reporting.
void TZipFile::SignalerProgression(int64_t APosition)
{
  if (FOnProgress)
    FOnProgress(this, FCurrentFile, FCurrentHeader, APosition);
}

void TZipFile::CheckFileName(const std::string& AName)
{
  if (AName.empty())
    throw EZipException(Zip_RS_NomVide.Texte());
}

void TZipFile::ClearHeaders() { FFiles.clear(); }

// Grows the list when AIndex lies past its end, which may move the entries: a reference into
// FFiles must not be used after a store. The last parameter matters to derived classes.
void TZipFile::StoreHeader(const TZipHeader& AHeader, int32_t AIndex, bool)
{
  if (static_cast<size_t>(AIndex) >= FFiles.size())
    FFiles.resize(static_cast<size_t>(AIndex) + 1);
  FFiles[static_cast<size_t>(AIndex)] = AHeader;
}

void TZipFile::Open(const std::string& AZipFileName, TZipMode AOpenMode)
{
  // The former archive is finished before the file is opened, which allows the same file to be
  // opened again.
  Close();
  if (AOpenMode == zmClosed)
    throw EZipException(Zip_RS_ArgumentNonValide.Texte());
  auto LFichier = std::make_unique<TFileStream>(AZipFileName,
                                                AOpenMode == zmRead          ? fmOpenRead
                                                  : AOpenMode == zmReadWrite ? fmOpenReadWrite
                                                                             : fmCreate);
  Open(LFichier.get(), AOpenMode);
  // Ownership is taken last. The inner Open calls Close, which resets FFileStream; assigned
  // earlier, the stream just opened would be destroyed there. If that Open raises, LFichier closes
  // the file.
  FFileStream = std::move(LFichier);
}

// Opens an archive on a stream that stays the caller's and must outlive the opening. The mode is
// set at the very end, so an archive that cannot be read leaves the object closed and without
// entries.
void TZipFile::Open(TStream* AZipFileStream, TZipMode AOpenMode)
{
  Close();
  if (AOpenMode == zmClosed || !AZipFileStream)
    throw EZipException(Zip_RS_ArgumentNonValide.Texte());
  // An empty stream is refused for reading alone; in zmReadWrite it counts as an archive with no
  // entries yet.
  if (AOpenMode == zmRead && AZipFileStream->GetSize() == 0)
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  FStream = AZipFileStream;
  // The archive begins where the stream stands, so it may follow other data; positions stored in
  // the archive are relative to this one.
  FStartFileData = AZipFileStream->GetPosition();
  if (AOpenMode == zmRead || AOpenMode == zmReadWrite) {
    try {
      LireRepertoireCentral();
    } catch (...) {
      ClearHeaders();
      FStream = nullptr;
      FEndFileData = 0;
      throw;
    }
  } else
    FEndFileData = 0;
  FMode = AOpenMode;
}

// Finds the end record at the tail of the stream, goes through the zip64 records if there are any,
// then loads the central records into FFiles.
void TZipFile::LireRepertoireCentral()
{
  ClearHeaders();
  TStream& S = *FStream;
  const int64_t LTaille = S.GetSize();
  if (LTaille - FStartFileData <= 0) {
    FEndFileData = 0;
    return;
  }
  const int64_t LZone = std::min(LTaille - FStartFileData, TailleRechercheFin);
  if (LZone < TailleFinRepertoire)
    LeverLecture();
  TBytes LFin(static_cast<size_t>(LZone));
  S.SetPosition(LTaille - LZone);
  LireFixeZip(S, LFin.data(), LZone);
  int64_t LTrouve = -1;
  // Searches backwards because the end record is followed by a comment of unknown length; the
  // signature nearest the end is taken.
  for (int64_t I = LZone - TailleFinRepertoire; I >= 0; --I)
    if (LireZip32(&LFin[static_cast<size_t>(I)]) == SignatureFinRepertoire) {
      LTrouve = I;
      break;
    }
  if (LTrouve < 0)
    LeverLecture();
  const uint8_t* R = &LFin[static_cast<size_t>(LTrouve)];
  const int64_t LPositionFin = LTaille - LZone + LTrouve;
  const uint16_t LLongueurCommentaire = LireZip16(R + 20);
  // The comment announced must fit in what was read, otherwise the copy just below would pass the
  // end of LFin.
  if (LTrouve + TailleFinRepertoire + LLongueurCommentaire > LZone)
    LeverLecture();
  FComment.assign(R + 22, R + 22 + LLongueurCommentaire);
  uint64_t LNombre = LireZip16(R + 10);
  uint64_t LTailleRepertoire = LireZip32(R + 12);
  uint64_t LPositionRepertoire = LireZip32(R + 16);
  // A field at its maximum says that the real value is in the zip64 end record. That record is
  // found through a 20-byte locator placed directly before the end record.
  if (LireZip16(R + 4) == 0xFFFF || LireZip16(R + 6) == 0xFFFF || LireZip16(R + 8) == 0xFFFF || LireZip16(R + 10) == 0xFFFF ||
      LireZip32(R + 12) == MarqueurZip64 || LireZip32(R + 16) == MarqueurZip64) {
    if (LPositionFin - 20 < FStartFileData)
      LeverLecture();
    uint8_t LLocalisateur[20];
    S.SetPosition(LPositionFin - 20);
    LireFixeZip(S, LLocalisateur, 20);
    if (LireZip32(LLocalisateur) != SignatureLocalisateur64)
      LeverLecture();
    const uint64_t LPositionFin64 = LireZip64(LLocalisateur + 8);
    if (LPositionFin64 > static_cast<uint64_t>(LTaille - FStartFileData) - 56)
      LeverLecture();
    uint8_t LFin64[56];
    S.SetPosition(FStartFileData + static_cast<int64_t>(LPositionFin64));
    LireFixeZip(S, LFin64, 56);
    if (LireZip32(LFin64) != SignatureFinRepertoire64)
      LeverLecture();
    LNombre = LireZip64(LFin64 + 32);
    LTailleRepertoire = LireZip64(LFin64 + 40);
    LPositionRepertoire = LireZip64(LFin64 + 48);
  }
  // Every central record takes at least 46 bytes of the stream: a count or an offset that the
  // stream cannot hold is refused before anything is reserved for it.
  const uint64_t LDisponible = static_cast<uint64_t>(LTaille - FStartFileData);
  if (LPositionRepertoire > LDisponible || LNombre > (LDisponible - LPositionRepertoire) / 46)
    LeverLecture();
  (void)LTailleRepertoire;
  // New entries start where the directory stands and overwrite it. From the first addition the
  // stream has no usable directory until Close writes one.
  FEndFileData = static_cast<int64_t>(LPositionRepertoire);
  S.SetPosition(FStartFileData + FEndFileData);
  FFiles.reserve(static_cast<size_t>(LNombre));
  for (uint64_t I = 0; I < LNombre; ++I) {
    uint8_t LFixe[46];
    LireFixeZip(S, LFixe, 46);
    if (LireZip32(LFixe) != SignatureEnTeteCentral)
      throw EZipException(Zip_RS_SignatureCentrale.Texte());
    TZipHeader H;
    LirePartieCentraleZip(LFixe + 4, H);
    // The last field of the 46-byte record, which LirePartieCentraleZip leaves to its caller.
    H.LocalHeaderOffset = LireZip32(LFixe + 42);
    H.FileName.resize(H.FileNameLength);
    H.ExtraField.resize(H.ExtraFieldLength);
    H.FileComment.resize(H.FileCommentLength);
    LireFixeZip(S, H.FileName.data(), H.FileNameLength);
    LireFixeZip(S, H.ExtraField.data(), H.ExtraFieldLength);
    LireFixeZip(S, H.FileComment.data(), H.FileCommentLength);
    // Passing false tells derived classes that loading an entry does not change the archive.
    StoreHeader(H, static_cast<int32_t>(I), false);
  }
}

// Writes the directory and the end records when the archive was open for writing, then lets go of
// the stream.
void TZipFile::Close()
{
  // Runs on each way out, an exception included, so the object ends closed even if the directory
  // cannot be written. The file stream is destroyed last, after FStream has stopped pointing to
  // it.
  struct TFinalisation
  {
    TZipFile* Z;
    ~TFinalisation()
    {
      Z->FMode = zmClosed;
      Z->ClearHeaders();
      Z->FStream = nullptr;
      Z->FEndFileData = 0;
      Z->FFileStream.reset();
    }
  } LFinalisation{this};
  if (FMode == zmClosed)
    return;
  BeforeClose();
  // Tested after BeforeClose, which may have lowered the mode to avoid a rewrite.
  if (FMode != zmReadWrite && FMode != zmWrite)
    return;
  TStream& S = *FStream;
  // The position may be anywhere after a read, so it is put back at the end of the entry data.
  S.SetPosition(FStartFileData + FEndFileData);
  TBytes LRepertoire;
  for (const TZipHeader& H : FFiles) {
    LRepertoire.clear();
    AjouterZip32(LRepertoire, SignatureEnTeteCentral);
    AjouterPartieCentraleZip(LRepertoire, H);
    AjouterZip32(LRepertoire, H.LocalHeaderOffset);
    LRepertoire.insert(LRepertoire.end(), H.FileName.begin(), H.FileName.end());
    LRepertoire.insert(LRepertoire.end(), H.ExtraField.begin(), H.ExtraField.end());
    LRepertoire.insert(LRepertoire.end(), H.FileComment.begin(), H.FileComment.end());
    EcrireFixeZip(S, LRepertoire);
  }
  const uint64_t LTailleRepertoire = static_cast<uint64_t>(S.GetPosition() - FStartFileData - FEndFileData);
  const uint64_t LNombre = FFiles.size();
  // 65535 entries already need zip64, because 0xFFFF in the count field is the marker.
  const bool LZip64 = LNombre > 65534 || static_cast<uint64_t>(FEndFileData) >= MarqueurZip64 || LTailleRepertoire >= MarqueurZip64;
  TBytes LFin;
  if (LZip64) {
    const uint64_t LPositionFin64 = static_cast<uint64_t>(S.GetPosition() - FStartFileData);
    AjouterZip32(LFin, SignatureFinRepertoire64);
    // The size of the record without its signature and this field: 56 - 12 = 44.
    AjouterZip64(LFin, 44);
    AjouterZip16(LFin, 45);
    AjouterZip16(LFin, 45);
    AjouterZip32(LFin, 0);
    AjouterZip32(LFin, 0);
    AjouterZip64(LFin, LNombre);
    AjouterZip64(LFin, LNombre);
    AjouterZip64(LFin, LTailleRepertoire);
    AjouterZip64(LFin, static_cast<uint64_t>(FEndFileData));
    AjouterZip32(LFin, SignatureLocalisateur64);
    AjouterZip32(LFin, 0);
    AjouterZip64(LFin, LPositionFin64);
    AjouterZip32(LFin, 1);
  }
  AjouterZip32(LFin, SignatureFinRepertoire);
  AjouterZip16(LFin, 0);
  AjouterZip16(LFin, 0);
  // With zip64 the counts, the size and the position are all marked, which sends a reader to the
  // larger record.
  AjouterZip16(LFin, LZip64 ? 0xFFFF : static_cast<uint16_t>(LNombre));
  AjouterZip16(LFin, LZip64 ? 0xFFFF : static_cast<uint16_t>(LNombre));
  AjouterZip32(LFin, LZip64 ? MarqueurZip64 : static_cast<uint32_t>(LTailleRepertoire));
  AjouterZip32(LFin, LZip64 ? MarqueurZip64 : static_cast<uint32_t>(FEndFileData));
  const size_t LLongueurCommentaire = std::min<size_t>(FComment.size(), 65535);
  AjouterZip16(LFin, static_cast<uint16_t>(LLongueurCommentaire));
  LFin.insert(LFin.end(), FComment.begin(), FComment.begin() + static_cast<ptrdiff_t>(LLongueurCommentaire));
  EcrireFixeZip(S, LFin);
  // Cuts off what remains of a longer former directory, whose old end record would otherwise be
  // the one found from the end.
  S.SetSize(S.GetPosition());
}

int32_t TZipFile::FileCount() const
{
  VerifierOuvert();
  return static_cast<int32_t>(FFiles.size());
}

std::vector<std::string> TZipFile::FileNames()
{
  VerifierOuvert();
  std::vector<std::string> LNoms;
  LNoms.reserve(FFiles.size());
  for (const TZipHeader& H : FFiles)
    LNoms.push_back(DecoderNom(H, H.FileName));
  return LNoms;
}

// The reference is good until the next addition or Close, either of which changes the list.
const std::vector<TZipHeader>& TZipFile::FileInfos() const
{
  VerifierOuvert();
  return FFiles;
}

std::string TZipFile::GetFileName(int32_t AIndex)
{
  VerifierOuvert();
  VerifierIndex(AIndex);
  const TZipHeader& H = FFiles[static_cast<size_t>(AIndex)];
  return DecoderNom(H, H.FileName);
}

TZipHeader TZipFile::GetFileInfo(int32_t AIndex) const
{
  VerifierOuvert();
  VerifierIndex(AIndex);
  return FFiles[static_cast<size_t>(AIndex)];
}

// Linear search that returns the first match, ignoring ASCII case, or -1. Names are decoded before
// the comparison, since entries may be stored in different encodings.
int32_t TZipFile::IndexOf(const std::string& AFileName)
{
  VerifierOuvert();
  for (size_t I = 0; I < FFiles.size(); ++I)
    if (NomsEgauxSansCasseAscii(DecoderNom(FFiles[I], FFiles[I].FileName), AFileName))
      return static_cast<int32_t>(I);
  return -1;
}

// For callers that need the entry: an absent name raises here instead of giving -1.
int32_t TZipFile::GetFileIndex(const std::string& AFileName)
{
  const int32_t LIndex = IndexOf(AFileName);
  if (LIndex < 0)
    throw EZipFileNotFoundException(AFileName);
  return LIndex;
}

std::string TZipFile::GetComment() const
{
  VerifierOuvert();
  std::string LTexte;
  if (FUTF8Support && DecoderUtf8Strict(FComment, LTexte))
    return LTexte;
  return Encoding().GetString(FComment);
}

void TZipFile::SetComment(const std::string& AComment)
{
  if (FMode != zmReadWrite && FMode != zmWrite)
    throw EZipException(Zip_RS_DoitEtreOuvertEcriture.Texte());
  FComment = FUTF8Support ? TBytes(AComment.begin(), AComment.end()) : Encoding().GetBytes(AComment);
  // The length field of the comment has 16 bits, so the encoded bytes, not the characters, are
  // limited to 65535.
  if (FComment.size() > 65535)
    FComment.resize(65535);
}

std::string TZipFile::GetFileComment(int32_t AIndex) const
{
  VerifierOuvert();
  VerifierIndex(AIndex);
  const TZipHeader& H = FFiles[static_cast<size_t>(AIndex)];
  return DecoderNom(H, H.FileComment);
}

void TZipFile::SetFileComment(int32_t AIndex, const std::string& AComment)
{
  if (FMode != zmReadWrite && FMode != zmWrite)
    throw EZipException(Zip_RS_DoitEtreOuvertEcriture.Texte());
  VerifierIndex(AIndex);
  TZipHeader& H = FFiles[static_cast<size_t>(AIndex)];
  H.Flag = static_cast<uint16_t>(FUTF8Support ? (H.Flag | FlagUtf8) : (H.Flag & ~FlagUtf8));
  H.FileComment = EncoderNom(H, AComment);
  if (H.FileComment.size() > 65535)
    H.FileComment.resize(65535);
  H.FileCommentLength = static_cast<uint16_t>(H.FileComment.size());
}

void TZipFile::SetUTF8Support(bool AValeur)
{
  // Setting the present value is accepted in any mode. A real change applies to entries added
  // afterwards; names already stored keep their bytes and flags.
  if (AValeur == FUTF8Support)
    return;
  if (FMode != zmReadWrite && FMode != zmWrite)
    throw EZipException(Zip_RS_DoitEtreOuvertEcriture.Texte());
  FUTF8Support = AValeur;
}

bool TZipFile::GetUTF8PathFromExtraField(const TZipHeader& AHeader, std::string& AFileName) const
{
  const TBytes& E = AHeader.ExtraField;
  for (size_t I = 0; I + 2 <= E.size(); ++I) {
    if (E[I] != 0x75 || E[I + 1] != 0x70)
      continue;
    if (I + 9 > E.size())
      return false;
    const uint16_t LTaille = LireZip16(&E[I + 2]);
    // The block holds a version byte, a CRC and the name, so its length is 5 plus the name: 9 for
    // a name of 4 bytes. The CRC must match the header's ordinary name; after a renaming that left
    // the block behind, it does not, and the old name is ignored.
    if (LTaille < 5 || I + 4 + LTaille > E.size() || LireZip32(&E[I + 5]) != Crc(AHeader.FileName))
      return false;
    const TBytes LNom(E.begin() + static_cast<ptrdiff_t>(I + 9), E.begin() + static_cast<ptrdiff_t>(I + 4 + LTaille));
    if (!DecoderUtf8Strict(LNom, AFileName))
      throw EConvertError(Flux_RS_ErreurLecture.Texte());
    return true;
  }
  return false;
}

// Reads the local header to which the central record C points and leaves the stream at the first
// byte of data. The 30 fixed bytes must fit in the archive before they are read.
void TZipFile::LireEnTeteLocal(const TZipHeader& C, TZipHeader& L, int64_t& ADebutDonnees)
{
  TStream& S = *FStream;
  const uint64_t LPosition = PositionEnTeteLocal64(C);
  const uint64_t LDisponible = static_cast<uint64_t>(S.GetSize() - FStartFileData);
  if (LPosition > LDisponible || LDisponible - LPosition < 30)
    LeverLecture();
  S.SetPosition(FStartFileData + static_cast<int64_t>(LPosition));
  uint8_t LFixe[30];
  LireFixeZip(S, LFixe, 30);
  if (LireZip32(LFixe) != SignatureEnTeteLocal)
    throw EZipException(Zip_RS_SignatureLocale.Texte());
  // Starting from the central record keeps the values that a local header does not have, such as
  // the external attributes; the shared fields are then overwritten with the local ones.
  L = C;
  L.FileComment.clear();
  LirePartieLocale(LFixe + 4, L);
  L.FileName.resize(L.FileNameLength);
  L.ExtraField.resize(L.ExtraFieldLength);
  LireFixeZip(S, L.FileName.data(), L.FileNameLength);
  LireFixeZip(S, L.ExtraField.data(), L.ExtraFieldLength);
  ADebutDonnees = S.GetPosition();
}

// Builds the chain of streams that delivers one entry. The result reads from the archive's own
// stream, so it must be consumed before another entry is read or added, since either moves the
// position. It must also be dropped before the archive closes.
void TZipFile::Read(int32_t AIndex, std::unique_ptr<TStream>& AStream, TZipHeader& ALocalHeader, bool ACheckCrc)
{
  if (FMode != zmRead && FMode != zmReadWrite)
    throw EZipException(Zip_RS_DoitEtreOuvertLecture.Texte());
  VerifierIndex(AIndex);
  const TZipHeader& C = FFiles[static_cast<size_t>(AIndex)];
  int64_t LDebutDonnees = 0;
  TZipHeader L;
  LireEnTeteLocal(C, L, LDebutDonnees);
  const uint8_t LMethode = static_cast<uint8_t>(C.CompressionMethod & 0xFF);
  auto LGestionnaire = Gestionnaires().find(LMethode);
  if (LGestionnaire == Gestionnaires().end())
    throw EZipException(Format(Zip_RS_CompressionNonRecensee_S, {NomMethodeCompression(LMethode)}));
  // The two messages differ so that a method known for compression alone is not reported as
  // unknown.
  if (!LGestionnaire->second.second) {
    std::string LMessage = Format(Zip_RS_DecompressionNonRecensee_S, {NomMethodeCompression(LMethode)});
    if (LGestionnaire->second.first)
      LMessage += Zip_RS_SeuleCompression.Texte();
    throw EZipException(LMessage);
  }
  // With a data descriptor, the CRC and sizes follow the data and the local fields may be zero, so
  // the central values replace them. Marked sizes need the central extra field too, because the
  // zip64 values are there.
  if (L.Flag & FlagDescripteurDonnees) {
    L.CRC32 = C.CRC32;
    L.CompressedSize = C.CompressedSize;
    L.UncompressedSize = C.UncompressedSize;
    if (C.CompressedSize == MarqueurZip64 || C.UncompressedSize == MarqueurZip64) {
      L.ExtraField = C.ExtraField;
      L.ExtraFieldLength = C.ExtraFieldLength;
    }
  }
  // The data must lie within the stream; a forged size fails here rather than at the end of
  // a long copy.
  const uint64_t LCompressee = TailleCompressee64(L);
  // Called for its check alone: a marked size without its zip64 block raises here, before a stream
  // is built.
  TailleNonCompressee64(L);
  if (LCompressee > static_cast<uint64_t>(FStream->GetSize() - LDebutDonnees))
    LeverLecture();
  FStream->SetPosition(LDebutDonnees);
  TStream* LSource = FStream;
  std::unique_ptr<TStream> LDechiffrement;
  // Without a password the encrypted bytes go to the decompressor as they are; with ACheckCrc the
  // failure that follows is reported by TCRCStream as a wrong password.
  if ((L.Flag & FlagChiffre) && !FPassword.empty()) {
    if (!FCryptor)
      throw EZipException(Zip_RS_MoteurCryptageAbsent.Texte());
    LDechiffrement = std::make_unique<TZipDecryptStream>(FStream, L.CRC32, FCryptor, FPassword);
    LSource = LDechiffrement.get();
  }
  FCurrentHeader = L;
  FCurrentFile = DecoderNom(C, C.FileName);
  // The decompressor deletes its source if this is not the archive's stream. LDechiffrement keeps
  // ownership until the handler has returned: if the handler raises, the decrypting stream is
  // still freed, and just once.
  std::unique_ptr<TStream> LResultat = LGestionnaire->second.second(LSource, this, L);
  LDechiffrement.release();  // now owned by the decompressor when there was one
  if (ACheckCrc)
    LResultat = std::make_unique<TCRCStream>(std::move(LResultat), L);
  AStream = std::move(LResultat);
  ALocalHeader = L;
}

void TZipFile::Read(const std::string& AFileName, std::unique_ptr<TStream>& AStream, TZipHeader& ALocalHeader, bool ACheckCrc)
{
  Read(GetFileIndex(AFileName), AStream, ALocalHeader, ACheckCrc);
}

void TZipFile::Extract(int32_t AIndex, const std::string& APath, bool ACreateSubdirs, const std::string& ANomFichierRelatifImpose)
{
  // Clears the current entry on every way out, so that a later report cannot name an entry that is
  // finished or has failed.
  struct TNettoyage
  {
    TZipFile* Z;
    ~TNettoyage()
    {
      Z->FCurrentFile.clear();
      Z->FCurrentHeader = TZipHeader();
    }
  } LNettoyage{this};
  ExtraireVers(AIndex, APath, ACreateSubdirs, ANomFichierRelatifImpose);
}

// Does the work of Extract: chooses the relative name, creates its folders below the real target
// folder, then restores a folder, a link or a file.
void TZipFile::ExtraireVers(int32_t AIndex, const std::string& APath, bool ACreateSubdirs, const std::string& AImpose)
{
  std::unique_ptr<TStream> LFlux;
  TZipHeader L;
  Read(AIndex, LFlux, L, true);
  const TZipHeader& C = FFiles[static_cast<size_t>(AIndex)];
  FCurrentHeader = L;
  std::string LRelatif = AImpose;
  // The imposed name comes first, then the Unicode path of the extra field, then the decoded entry
  // name.
  if (LRelatif.empty() && !GetUTF8PathFromExtraField(L, LRelatif))
    LRelatif = DecoderNom(C, C.FileName);
  // Archives made on Windows separate folders with "\"; here the separator is "/".
  std::replace(LRelatif.begin(), LRelatif.end(), '\\', '/');
  if (!NomRelatifSur(LRelatif))
    throw EZipException(Format(Zip_RS_NomHorsDossier_S, {LRelatif}));

  // The destination folder is the caller's choice: only what lies below it is checked.
  std::error_code LErreur;
  // The error code is ignored because CheminReel raises at once if the folder does not exist.
  std::filesystem::create_directories(APath, LErreur);
  const std::string LRacine = CheminReel(APath);
  // "a/b/c.txt" splits into "a/b" and "c.txt"; "a/b/" leaves an empty final name, which denotes a
  // folder.
  const size_t LDernier = LRelatif.find_last_of('/');
  const std::string LDossierRelatif = LDernier == std::string::npos ? std::string() : LRelatif.substr(0, LDernier);
  const std::string LNomFinal = LDernier == std::string::npos ? LRelatif : LRelatif.substr(LDernier + 1);
  // The low byte of the external attributes is read as DOS attributes only when the high byte of
  // the version names DOS as the host; otherwise no attribute is taken.
  const bool LDos = (C.MadeByVersion >> 8) == 0;
  const uint32_t LAttributs = LDos ? (C.ExternalAttributes & 0xFF) : 0;
  // The entries extracted so far are put in place first wherever this one could meet their
  // names, so that it finds what an extraction one by one would have left.
  if (FLotExtraction && !FLotExtraction->EstVide() &&
      ((LAttributs & (faDirectory | faSymLink)) || (ACreateSubdirs && LotBarreLeChemin(LRacine, LDossierRelatif))))
    MettreLotEnPlace();
  const std::string LDossier = ACreateSubdirs ? CreerDossiersSurs(LRacine, LDossierRelatif) : LRacine;
  FCurrentFile = LDossier + "/" + LNomFinal;
  if (LNomFinal.empty())
    return;  // a folder entry named with its final separator
  // "." would designate the folder itself as the file to write.
  if (LNomFinal == ".")
    throw EZipException(Format(Zip_RS_NomHorsDossier_S, {LRelatif}));

  const std::string LCible = FCurrentFile;
  if (LAttributs & faDirectory) {
    const std::string LCree = CreerDossiersSurs(LDossier, LNomFinal);
    AppliquerDateEtAttributs(LCree, L.ModifiedDateTime, LDos, LAttributs, true);
    return;
  }
  if (LAttributs & faSymLink) {
    // The size is limited before the buffer is reserved: a link's content is a path, and no valid
    // one is longer.
    const uint64_t LTaille = TailleNonCompressee64(C);
    if (LTaille > TailleMaximaleLien)
      LeverLecture();
    TBytes LOctets(static_cast<size_t>(LTaille));
    LireFixeZip(*LFlux, LOctets.data(), static_cast<int64_t>(LTaille));
    std::string LLien;
    if (!DecoderUtf8Strict(LOctets, LLien))
      throw EConvertError(Flux_RS_ErreurLecture.Texte());
    std::replace(LLien.begin(), LLien.end(), '\\', '/');
    // Lexically resolved from the link's real folder: ".." only in front, so that a link met
    // further down cannot turn a climb that looks inside into one that leaves.
    bool LSur = !LLien.empty() && LLien[0] != '/' && !(LLien.size() >= 2 && LLien[1] == ':');
    // Trace from the folder "/d/x": the link "../y" drops "x", adds "y" and gives "/d/y", accepted
    // when the root is "/d". The link "y/../z" is refused, because its ".." comes after a descent.
    std::vector<std::string> LResolus = Segments(LDossier);
    bool LDescendu = false;
    for (const std::string& S : Segments(LLien)) {
      if (!LSur)
        break;
      if (S == ".")
        continue;
      if (S == "..") {
        if (LDescendu || LResolus.empty())
          LSur = false;
        else
          LResolus.pop_back();
      } else {
        LDescendu = true;
        LResolus.push_back(S);
      }
    }
    std::string LResolu;
    for (const std::string& S : LResolus)
      LResolu += "/" + S;
    if (!LSur || !EstSous(LRacine, LResolu.empty() ? "/" : LResolu))
      throw EZipException(Format(Zip_RS_LienHorsDossier_SS, {LRelatif, LLien}));
    struct stat LEtat;
    // A former file or link gives way to the new link. An existing folder is kept, and symlink
    // then fails with its own error.
    if (::lstat(LCible.c_str(), &LEtat) == 0 && !S_ISDIR(LEtat.st_mode))
      ::unlink(LCible.c_str());
    if (::symlink(LLien.c_str(), LCible.c_str()) != 0)
      LeverErreurSysteme("symlink", errno);
    SignalerProgression(static_cast<int64_t>(LTaille));
    return;
  }
  // Written beside the target and renamed: a failed entry (its CRC included) leaves neither a
  // partial file nor a damaged former one, and a link standing at the target is replaced, not
  // followed. Within a batch, the file waits whole under its temporary, its date and attributes
  // already given.
  int64_t LEcrits = 0;
  {
    TFluxFichierAtomique LFichier(LCible);
    // The buffer has the size of the entry, between 1 byte and 1 MiB; the lower limit gives an
    // empty entry a real buffer to read into.
    TBytes LTampon(static_cast<size_t>(std::min<uint64_t>(TailleTamponCopie, std::max<uint64_t>(TailleNonCompressee64(L), 1))));
    for (;;) {
      // A CRC mismatch is raised by this read, on the last bytes, and so before the file is
      // validated under its final name.
      const int64_t N = LFlux->Read(LTampon.data(), static_cast<int64_t>(LTampon.size()));
      if (N <= 0)
        break;
      LFichier.WriteBuffer(LTampon.data(), N);
      LEcrits += N;
    }
    if (FLotExtraction) {
      AppliquerDateEtAttributs(LFichier.Temporaire(), L.ModifiedDateTime, LDos, LAttributs, false);
      LFichier.ValiderDans(*FLotExtraction);
      SignalerProgression(LEcrits);
      return;
    }
    // Without a batch the file takes its name here, and its date and permissions are then set on
    // the target.
    LFichier.Valider();
  }
  SignalerProgression(LEcrits);
  AppliquerDateEtAttributs(LCible, L.ModifiedDateTime, LDos, LAttributs, false);
}

void TZipFile::DebuterLotExtraction()
{
  // Starting twice keeps the batch already open, with the files waiting in it.
  if (!FLotExtraction)
    FLotExtraction = std::make_unique<TLotEcrituresAtomiques>();
}

// Puts the waiting files in place and ends the batch. The batch is moved out first, so the object
// has none left even if LeverEchec raises. After a failed extraction the files are still placed,
// but a second error is not raised over the first.
void TZipFile::TerminerLotExtraction(bool AApresEchec)
{
  std::unique_ptr<TLotEcrituresAtomiques> LLot = std::move(FLotExtraction);
  if (LLot && LLot->Valider() && !AApresEchec)
    LLot->LeverEchec();
}

// Places the waiting files but keeps the batch open for the next entries. A batch must exist.
void TZipFile::MettreLotEnPlace()
{
  if (FLotExtraction->Valider())
    FLotExtraction->LeverEchec();
}

// Asks for each prefix of the path whether a waiting file will take that name: for "a/b/c" these
// are "a", "a/b" and "a/b/c". Such a file must be on disk first, so that CreerDossiersSurs meets
// it and refuses to treat it as a folder.
bool TZipFile::LotBarreLeChemin(const std::string& ARacine, const std::string& ARelatif) const
{
  for (size_t LFin = 0; LFin != std::string::npos;) {
    LFin = ARelatif.find('/', LFin + 1);
    if (FLotExtraction->Attend(ARacine + "/" + ARelatif.substr(0, LFin)))
      return true;
  }
  return false;
}

// Adds a file or a folder from disk under the given name, or under the last part of its path. A
// given name already in the archive ends the call silently and nothing is added; the overloads for
// bytes and streams do not make this test.
void TZipFile::Add(const std::string& AFileName, const std::string& AArchiveFileName, uint16_t AMethod)
{
  CheckFileName(AFileName);
  if (FMode != zmReadWrite && FMode != zmWrite)
    throw EZipException(Zip_RS_DoitEtreOuvertEcriture.Texte());
  if (!AArchiveFileName.empty() && FileNameExists(AArchiveFileName))
    return;
  struct stat LEtat;
  if (::stat(AFileName.c_str(), &LEtat) != 0)
    throw EFOpenError(Format(Flux_RS_OuvertureImpossible_SS, {AFileName, std::string(std::strerror(errno))}));
  std::string LNom = AArchiveFileName;
  if (LNom.empty()) {
    std::string LChemin = AFileName;
    // Final separators go first, so that "/tmp/d/" gives "d" and not an empty name.
    while (LChemin.size() > 1 && LChemin.back() == '/')
      LChemin.pop_back();
    const size_t P = LChemin.find_last_of('/');
    LNom = P == std::string::npos ? LChemin : LChemin.substr(P + 1);
  }
  TZipHeader H;
  H.CompressionMethod = AMethod;
  // Set before EncoderNom, which reads it.
  H.Flag = FUTF8Support ? FlagUtf8 : 0;
  H.FileName = EncoderNom(H, LNom);
  H.FileNameLength = static_cast<uint16_t>(std::min<size_t>(H.FileName.size(), 65535));
  H.ModifiedDateTime = DateTimeToFileDate(LEtat.st_mtime);
  FCurrentFile = AFileName;
  struct TNettoyage
  {
    TZipFile* Z;
    ~TNettoyage() { Z->FCurrentFile.clear(); }
  } LNettoyage{this};
  if (S_ISDIR(LEtat.st_mode)) {
    H.ExternalAttributes = faDirectory;
    // No data: stored, since an empty deflate entry is no valid deflate stream.
    H.CompressionMethod = 0;
    Add(nullptr, H, nullptr);
    return;
  }
  // A file its owner may not write to is marked read-only, which AppliquerDateEtAttributs turns
  // back into missing write bits.
  H.ExternalAttributes = faArchive | ((LEtat.st_mode & S_IWUSR) ? 0 : faReadOnly);
  TFileStream LFichier(AFileName, fmOpenRead);
  Add(&LFichier, H, nullptr);
}

void TZipFile::Add(const TBytes& AData, const std::string& AArchiveFileName, uint16_t AMethod)
{
  TBytesStream LFlux(AData);
  Add(LFlux, AArchiveFileName, AMethod, 0);
}

// Takes the data from the stream's current position to its end, so a caller that wants the whole
// stream rewinds it first. The entry is dated with the present time.
void TZipFile::Add(TStream& AData, const std::string& AArchiveFileName, uint16_t AMethod, uint32_t AExternalAttributes)
{
  CheckFileName(AArchiveFileName);
  if (FMode != zmReadWrite && FMode != zmWrite)
    throw EZipException(Zip_RS_DoitEtreOuvertEcriture.Texte());
  TZipHeader H;
  H.CompressionMethod = AMethod;
  H.Flag = FUTF8Support ? FlagUtf8 : 0;
  H.FileName = EncoderNom(H, AArchiveFileName);
  H.FileNameLength = static_cast<uint16_t>(std::min<size_t>(H.FileName.size(), 65535));
  H.ModifiedDateTime = DateTimeToFileDate(::time(nullptr));
  H.ExternalAttributes = AExternalAttributes;
  FCurrentFile = AArchiveFileName;
  struct TNettoyage
  {
    TZipFile* Z;
    ~TNettoyage() { Z->FCurrentFile.clear(); }
  } LNettoyage{this};
  Add(&AData, H, nullptr);
}

// The addition that the other overloads lead to. A null AData makes an entry without data, which
// needs no handler and is not encrypted. The archive's bounds and its list change at the end, once
// everything has been written.
void TZipFile::Add(TStream* AData, const TZipHeader& ALocalHeader, const TZipHeader* ACentralHeader)
{
  if (FMode != zmReadWrite && FMode != zmWrite)
    throw EZipException(Zip_RS_DoitEtreOuvertEcriture.Texte());
  const uint8_t LMethode = static_cast<uint8_t>(ALocalHeader.CompressionMethod & 0xFF);
  auto LGestionnaire = Gestionnaires().find(LMethode);
  if (AData && (LGestionnaire == Gestionnaires().end() || !LGestionnaire->second.first)) {
    std::string LMessage = Format(Zip_RS_CompressionNonRecensee_S, {NomMethodeCompression(LMethode)});
    if (LGestionnaire != Gestionnaires().end() && LGestionnaire->second.second)
      LMessage += Zip_RS_SeuleDecompression.Texte();
    throw EZipException(LMessage);
  }
  const bool LChiffre = AData && !FPassword.empty();
  if (LChiffre && !FCryptor)
    throw EZipException(Zip_RS_MoteurCryptageAbsent.Texte());
  TStream& S = *FStream;
  TZipHeader L = ALocalHeader;
  if (L.FileName.size() > 65535)
    L.FileName.resize(65535);
  const uint64_t P = static_cast<uint64_t>(FEndFileData);
  const int64_t LDebut = AData ? AData->GetPosition() : 0;
  const int64_t LFinDonnees = AData ? AData->GetSize() : 0;
  const uint64_t LNonCompressee = static_cast<uint64_t>(std::max<int64_t>(LFinDonnees - LDebut, 0));
  // The local header is written before the data and rewritten in place after it, so it must
  // keep its length: a zip64 block is reserved whenever deflate's worst case could reach the
  // 32-bit limit.
  const uint64_t LPireCompressee = LNonCompressee + (LNonCompressee >> 12) + (LNonCompressee >> 14) + 64 + (LChiffre ? 12 : 0);
  // For 1,000,000 bytes the bound is 1,000,000 + 244 + 61 + 64 = 1,000,369, and 12 more with
  // encryption for its header. Far from the limit, no block is reserved.
  const bool LForcer64 = LPireCompressee >= MarqueurZip64;
  // The compressed size is not known yet; 0 holds its place until the header is rewritten.
  ReglerZip64(L, LNonCompressee, 0, P, LForcer64);
  // Raises the version in the low byte and leaves the host system in the high byte.
  if ((L.MadeByVersion & 0xFF) < 20)
    L.MadeByVersion = static_cast<uint16_t>((L.MadeByVersion & 0xFF00) | 20);
  if (L.RequiredVersion < 20)
    L.RequiredVersion = 20;
  if (LChiffre)
    L.Flag |= FlagChiffre;
  L.FileNameLength = static_cast<uint16_t>(L.FileName.size());
  L.ExtraFieldLength = static_cast<uint16_t>(L.ExtraField.size());
  L.FileCommentLength = static_cast<uint16_t>(L.FileComment.size());

  // This is where the former directory or the remains of a failed addition may stand; they are
  // overwritten.
  S.SetPosition(FStartFileData + static_cast<int64_t>(P));
  TBytes LEnTete;
  AjouterZip32(LEnTete, SignatureEnTeteLocal);
  AjouterPartieLocaleZip(LEnTete, L);
  LEnTete.insert(LEnTete.end(), L.FileName.begin(), L.FileName.end());
  LEnTete.insert(LEnTete.end(), L.ExtraField.begin(), L.ExtraField.end());
  EcrireFixeZip(S, LEnTete);
  // Start of the entry's data, from which the compressed size is measured afterwards.
  const int64_t D = S.GetPosition();

  uint32_t LCrc = 0;
  if (AData) {
    FCurrentHeader = L;
    struct TNettoyage
    {
      TZipFile* Z;
      ~TNettoyage() { Z->FCurrentHeader = TZipHeader(); }
    } LNettoyage{this};
    TBytes LTampon(TailleBlocCompression);
    std::unique_ptr<TStream> LChiffrement;
    TStream* LCible = &S;
    if (LChiffre) {
      // The encryption header carries the CRC's high byte: it is computed first.
      while (AData->GetPosition() < LFinDonnees) {
        const int64_t N = AData->Read(LTampon.data(), std::min<int64_t>(TailleBlocCompression, LFinDonnees - AData->GetPosition()));
        if (N <= 0)
          break;
        LCrc = static_cast<uint32_t>(crc32(LCrc, LTampon.data(), static_cast<uInt>(N)));
      }
      // The data is read twice when encrypting, so its stream must allow going back. The CRC is
      // then reset and computed again during the real pass.
      AData->SetPosition(LDebut);
      LChiffrement = std::make_unique<TZipCryptStream>(&S, LCrc, FCryptor, FPassword);
      LCible = LChiffrement.get();
      LCrc = 0;
    }
    // Declared after the encrypting stream, the compressor is destroyed before it and never
    // outlives the target it writes to.
    std::unique_ptr<TStream> LCompresseur = LGestionnaire->second.first(LCible, this, L);
    while (AData->GetPosition() < LFinDonnees) {
      const int64_t N = AData->Read(LTampon.data(), std::min<int64_t>(TailleBlocCompression, LFinDonnees - AData->GetPosition()));
      if (N <= 0)
        break;
      LCompresseur->WriteBuffer(LTampon.data(), N);
      LCrc = static_cast<uint32_t>(crc32(LCrc, LTampon.data(), static_cast<uInt>(N)));
    }
    // Must come before the size is measured, because the last compressed bytes are written here. A
    // registered compressor of another type has to write its remainder by its destruction, at the
    // end of this block.
    if (auto* LTerminable = dynamic_cast<TFluxCompression*>(LCompresseur.get()))
      LTerminable->Terminer();
    SignalerProgression(LCompresseur->GetPosition());
  }
  L.CRC32 = LCrc;
  // Measured on the archive, so it includes the 12-byte encryption header when there is one.
  const uint64_t LCompressee = static_cast<uint64_t>(S.GetPosition() - D);
  const uint16_t LLongueurExtra = L.ExtraFieldLength;
  // A block present in the first version is kept even if the final sizes would do without it:
  // dropping it would shorten the header and shift the start of the data.
  ReglerZip64(L, LNonCompressee, LCompressee, P, LForcer64 || AUnBlocZip64(L));
  // A header of another length would overwrite the first bytes of data or leave a gap, so it is
  // not written.
  if (L.ExtraFieldLength != LLongueurExtra)
    LeverEcriture();
  TZipHeader LCentral = ACentralHeader ? *ACentralHeader : L;
  if (ACentralHeader) {
    if (LChiffre)
      LCentral.Flag |= FlagChiffre;
    LCentral.FileNameLength = static_cast<uint16_t>(LCentral.FileName.size());
  }
  // Whatever central header the caller gave, the fields that describe what was really written come
  // from the local one.
  LCentral.UncompressedSize = L.UncompressedSize;
  LCentral.CompressedSize = L.CompressedSize;
  LCentral.LocalHeaderOffset = L.LocalHeaderOffset;
  LCentral.RequiredVersion = L.RequiredVersion;
  LCentral.MadeByVersion = L.MadeByVersion;
  LCentral.CRC32 = L.CRC32;
  LCentral.ExtraField = L.ExtraField;
  LCentral.ExtraFieldLength = L.ExtraFieldLength;
  LCentral.FileCommentLength = static_cast<uint16_t>(LCentral.FileComment.size());

  // Moved only now: if an earlier step raises, the next addition starts again at the same place.
  FEndFileData = S.GetPosition() - FStartFileData;
  // Skips the 4-byte signature, which does not change.
  S.SetPosition(FStartFileData + static_cast<int64_t>(P) + 4);
  LEnTete.clear();
  AjouterPartieLocaleZip(LEnTete, L);
  // The zip64 values lie behind the name, so the name is written again to reach them; without an
  // extra field the fixed part is enough.
  if (!L.ExtraField.empty()) {
    LEnTete.insert(LEnTete.end(), L.FileName.begin(), L.FileName.end());
    LEnTete.insert(LEnTete.end(), L.ExtraField.begin(), L.ExtraField.end());
  }
  EcrireFixeZip(S, LEnTete);
  S.SetPosition(FStartFileData + FEndFileData);
  // A chain link of the name index, not archive data; a derived StoreHeader with an index sets its
  // own.
  LCentral.NextItemIndex = 0;
  StoreHeader(LCentral, static_cast<int32_t>(FFiles.size()), true);
}

// ---------------------------------------------------------------------------------------------
// Entry streams

TCRCStream::TCRCStream(std::unique_ptr<TStream> AStream, const TZipHeader& AHeader)
    : FStream(std::move(AStream)),
      FExpectedCRC(AHeader.CRC32),
      FEncrypted((AHeader.Flag & FlagChiffre) != 0),
      FSize(TailleNonCompressee64(AHeader))
{}

// Passes the data through while computing its CRC, and compares on the last byte of the stated
// size. A caller that stops earlier gets no check. On a mismatch the last block is not delivered.
// For an encrypted entry these failures are reported as a wrong password, their likeliest cause.
int64_t TCRCStream::Read(void* ABuffer, int64_t ACount)
{
  if (ACount <= 0 || FSize == 0)
    return 0;
  // Limits the request to what is left, so that nothing after the entry is returned or counted in
  // the CRC.
  if (static_cast<uint64_t>(ACount) > FSize)
    ACount = static_cast<int64_t>(FSize);
  int64_t LLus = 0;
  try {
    LLus = FStream->Read(ABuffer, ACount);
  } catch (const Exception&) {
    if (FEncrypted)
      throw EZipWrongPassword(Zip_RS_MotDePasseIncorrect.Texte());
    throw;
  }
  if (LLus <= 0) {
    // Data that ends before its stated size cannot have the CRC it claims.
    FSize = 0;
    if (FEncrypted)
      throw EZipWrongPassword(Zip_RS_MotDePasseIncorrect.Texte());
    throw EZipCRCException(Zip_RS_ErreurLecture.Texte());
  }
  FCRC = static_cast<uint32_t>(crc32(FCRC, static_cast<const Bytef*>(ABuffer), static_cast<uInt>(LLus)));
  FSize -= static_cast<uint64_t>(LLus);
  if (FSize == 0 && FCRC != FExpectedCRC) {
    if (FEncrypted)
      throw EZipWrongPassword(Zip_RS_MotDePasseIncorrect.Texte());
    throw EZipCRCException(Zip_RS_ErreurLecture.Texte());
  }
  return LLus;
}

int64_t TCRCStream::Write(const void*, int64_t) { throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()})); }

int64_t TCRCStream::Seek(int64_t AOffset, TSeekOrigin AOrigin)
{
  if (AOffset == 0 && AOrigin == soBeginning)
    return 0;
  throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()}));
}

// Starts the encrypted data with a 12-byte header: 11 random bytes, then the high byte of the CRC,
// which lets the reader test the password. A CRC of 0xA1B2C3D4 gives 0xA1. FStart is taken before
// the header, so the position reported includes it.
TZipCryptStream::TZipCryptStream(TStream* AStream, uint32_t ACRC32, const IPtr<IZipCryptor>& ACryptor, const std::string& APassword)
    : FStream(AStream), FStart(AStream->GetPosition()), FCryptor(ACryptor)
{
  FCryptor->Init(APassword, true);
  uint8_t LEnTete[12];
  RemplirAleatoire(LEnTete, 11);
  LEnTete[11] = static_cast<uint8_t>(ACRC32 >> 24);
  Write(LEnTete, 12);
}

int64_t TZipCryptStream::Read(void*, int64_t) { throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()})); }

int64_t TZipCryptStream::Write(const void* ABuffer, int64_t ACount)
{
  if (ACount <= 0)
    return 0;
  // Encrypts a copy, since the caller's buffer is constant. Each write advances the cipher, so
  // blocks must arrive in order.
  TBytes LOctets(static_cast<const uint8_t*>(ABuffer), static_cast<const uint8_t*>(ABuffer) + ACount);
  FCryptor->Encrypt(LOctets);
  if (FStream->Write(LOctets.data(), static_cast<int64_t>(LOctets.size())) != static_cast<int64_t>(LOctets.size()))
    LeverEcriture();
  return ACount;
}

int64_t TZipCryptStream::Seek(int64_t AOffset, TSeekOrigin AOrigin)
{
  if (AOffset == 0 && AOrigin == soCurrent)
    return FStream->GetPosition() - FStart;
  throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()}));
}

// Decrypts the 12-byte header first: this brings the cipher to the state needed for the data and
// tests the password. One byte lets about one wrong password in 256 through, so the CRC check is
// still needed.
TZipDecryptStream::TZipDecryptStream(TStream* AStream, uint32_t ACRC32, const IPtr<IZipCryptor>& ACryptor, const std::string& APassword)
    : FStream(AStream), FStart(AStream->GetPosition()), FDecryptor(ACryptor)
{
  FDecryptor->Init(APassword, false);
  uint8_t LEnTete[12];
  if (Read(LEnTete, 12) != 12)
    LeverLecture();
  if (LEnTete[11] != static_cast<uint8_t>(ACRC32 >> 24))
    throw EZipWrongPassword(Zip_RS_MotDePasseIncorrect.Texte());
}

// Reads until the request is filled or the source ends. It does not know the size of the entry:
// the stream above must limit what it asks for.
int64_t TZipDecryptStream::Read(void* ABuffer, int64_t ACount)
{
  int64_t LLivres = 0;
  TBytes LBloc;
  while (LLivres < ACount) {
    LBloc.resize(static_cast<size_t>(ACount - LLivres));
    const int64_t N = FStream->Read(LBloc.data(), ACount - LLivres);
    if (N <= 0)
      break;
    LBloc.resize(static_cast<size_t>(N));
    FDecryptor->Decrypt(LBloc);
    // A decryptor may change the size of the block; one that grew beyond the request must not be
    // copied into the caller's buffer.
    if (static_cast<int64_t>(LBloc.size()) > ACount - LLivres)
      LeverLecture();
    std::memcpy(static_cast<uint8_t*>(ABuffer) + LLivres, LBloc.data(), LBloc.size());
    LLivres += static_cast<int64_t>(LBloc.size());
  }
  return LLivres;
}

int64_t TZipDecryptStream::Write(const void*, int64_t) { throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()})); }

int64_t TZipDecryptStream::Seek(int64_t AOffset, TSeekOrigin AOrigin)
{
  if (AOffset == 0 && AOrigin == soCurrent)
    return FStream->GetPosition() - FStart;
  throw EStreamError(Format(Zip_RS_SeekNonImplemente_S, {ClassName()}));
}

// ---------------------------------------------------------------------------------------------

void InitialiserZip()
{
  // Stored entries are limited by their uncompressed size because the compressed one also counts
  // the encryption header, already consumed by then. A source other than the archive's stream is a
  // decrypting one, and the reader takes ownership of it.
  TZipFile::RegisterCompressionHandler(
    0, [](TStream* S, TZipFile*, const TZipHeader&) -> std::unique_ptr<TStream> { return std::make_unique<TFluxStockeEcriture>(S); },
    [](TStream* S, TZipFile* Z, const TZipHeader& H) -> std::unique_ptr<TStream> {
      return std::make_unique<TFluxStockeLecture>(S, TailleNonCompressee64(H), S != Z->Stream());
    });
  TZipFile::RegisterCompressionHandler(
    8, [](TStream* S, TZipFile* Z, const TZipHeader&) -> std::unique_ptr<TStream> { return std::make_unique<TFluxDeflate>(S, Z); },
    [](TStream* S, TZipFile* Z, const TZipHeader& H) -> std::unique_ptr<TStream> {
      return std::make_unique<TFluxInflate>(S, TailleCompressee64(H), Z, S != Z->Stream());
    });
  // Deflate64 can be read but not written: the null compressor makes Add raise an error that says
  // so.
  TZipFile::RegisterCompressionHandler(9, nullptr, [](TStream* S, TZipFile* Z, const TZipHeader& H) -> std::unique_ptr<TStream> {
    return std::make_unique<TFluxInflate64Possedant>(S, TailleCompressee64(H), S != Z->Stream());
  });
}

// Afterwards entries can be neither read nor added with data until InitialiserZip runs again.
void FinaliserZip() { Gestionnaires().clear(); }
