#pragma once
// The zip archive component: one PKWARE archive (zip64 records, UTF-8 or OEM names) held in a
// stream, read through decompressing streams and extended with compressed entries; the central
// directory is written when it is closed. Stored and deflate entries go through zlib; deflate64
// entries are read by our own inflater (Inflate64.h).
//
//   TZipFile LZip;
//   LZip.Open("/tmp/a.zip", zmWrite);
//   LZip.Add(TBytes{'a', 'b'}, "dossier/ab.txt", 8);
//   LZip.Close();
//
// Everything read from an archive is checked against the stream before it is used as a size,
// a count or a position, so that a forged archive fails with "Erreur de lecture du fichier
// zip" instead of allocating or reading at random.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Interface.h"

class TEncoding;

VN_RESOURCESTRING(Zip_RS_ArgumentNonValide, "Argument non valide");
VN_RESOURCESTRING(Zip_RS_ErreurLecture, "Erreur de lecture du fichier zip");
VN_RESOURCESTRING(Zip_RS_ErreurEcriture, "Erreur d'écriture du fichier zip");
VN_RESOURCESTRING(Zip_RS_SignatureCentrale, "Signature de l'en-tête central Zip non valide");
VN_RESOURCESTRING(Zip_RS_SignatureLocale, "Signature de l'en-tête local Zip non valide");
VN_RESOURCESTRING(Zip_RS_DoitEtreOuvert, "Le fichier doit être ouvert");
VN_RESOURCESTRING(Zip_RS_DoitEtreOuvertLecture, "Le fichier doit être ouvert en lecture");
VN_RESOURCESTRING(Zip_RS_DoitEtreOuvertEcriture, "Le fichier doit être ouvert en écriture");
VN_RESOURCESTRING(Zip_RS_NomVide, "Le nom de fichier ne doit pas être vide");
VN_RESOURCESTRING(Zip_RS_IndexHorsLimites_D, "Index de liste hors limites (%d)");
VN_RESOURCESTRING(Zip_RS_Intervalle_SD, ".  L'intervalle de %s est 0..%d");
VN_RESOURCESTRING(Zip_RS_ListeVide_S, ".  %s est vide");
VN_RESOURCESTRING(Zip_RS_FichierIntrouvable, "Impossible de trouver le fichier spécifié");
VN_RESOURCESTRING(Zip_RS_CompressionNonRecensee_S, "Support de la méthode de compression non recensé : %s");
VN_RESOURCESTRING(Zip_RS_DecompressionNonRecensee_S, "Support de la méthode de décompression non recensé : %s");
VN_RESOURCESTRING(Zip_RS_SeuleDecompression, ". Seule la décompression est supportée");
VN_RESOURCESTRING(Zip_RS_SeuleCompression, ". Seule la compression est supportée");
VN_RESOURCESTRING(Zip_RS_MotDePasseIncorrect, "Mot de passe incorrect ou fichier corrompu");
VN_RESOURCESTRING(Zip_RS_MoteurCryptageAbsent, "Le moteur de cryptage du fichier zip n'est pas spécifié");
VN_RESOURCESTRING(Zip_RS_SeekNonImplemente_S, "%s.Seek non implémenté");
VN_RESOURCESTRING(Zip_RS_NomHorsDossier_S, "L'élément « %s » de l'archive sortirait du dossier d'extraction");
VN_RESOURCESTRING(Zip_RS_LienHorsDossier_SS, "Le lien « %s » de l'archive désigne « %s », hors du dossier d'extraction");

VN_DECLARER_EXCEPTION(EZipException, Exception);
VN_DECLARER_EXCEPTION(EZipCRCException, EZipException);
VN_DECLARER_EXCEPTION(EZipWrongPassword, EZipCRCException);

class EZipFileNotFoundException : public EZipException
{
  VN_CLASSE(EZipFileNotFoundException, EZipException)
public:
  explicit EZipFileNotFoundException(const std::string& AFileName) : EZipException(Zip_RS_FichierIntrouvable.Texte()), FFileName(AFileName)
  {}
  std::string FFileName;
};

enum TZipMode : uint8_t { zmClosed, zmRead, zmReadWrite, zmWrite };

// Signatures and markers of the format.
inline constexpr uint32_t SignatureEnTeteLocal = 0x04034B50;
inline constexpr uint32_t SignatureEnTeteCentral = 0x02014B50;
inline constexpr uint32_t SignatureFinRepertoire = 0x06054B50;
inline constexpr uint32_t SignatureFinRepertoire64 = 0x06064B50;
inline constexpr uint32_t SignatureLocalisateur64 = 0x07064B50;
inline constexpr uint32_t MarqueurZip64 = 0xFFFFFFFF;
inline constexpr uint16_t BaliseZip64 = 0x0001;
inline constexpr uint16_t BaliseCheminUnicode = 0x7075;
inline constexpr uint16_t FlagChiffre = 0x0001;
inline constexpr uint16_t FlagDescripteurDonnees = 0x0008;
inline constexpr uint16_t FlagUtf8 = 0x0800;
// Host of the made-by version (high byte) for archives written by Unix tools.
inline constexpr uint16_t HoteUnix = 3;
// Windows attribute bits of entries made on MS-DOS.
inline constexpr uint32_t faReadOnly = 0x01;
inline constexpr uint32_t faHidden = 0x02;
inline constexpr uint32_t faSysFile = 0x04;
inline constexpr uint32_t faDirectory = 0x10;
inline constexpr uint32_t faArchive = 0x20;
inline constexpr uint32_t faSymLink = 0x40;

struct TZipHeader
{
  uint16_t MadeByVersion = 0;
  uint16_t RequiredVersion = 0;
  uint16_t Flag = 0;
  uint16_t CompressionMethod = 0;
  uint32_t ModifiedDateTime = 0;
  uint32_t CRC32 = 0;
  uint32_t CompressedSize = 0;
  uint32_t UncompressedSize = 0;
  uint16_t FileNameLength = 0;
  uint16_t ExtraFieldLength = 0;
  uint16_t FileCommentLength = 0;
  uint16_t DiskNumberStart = 0;
  uint16_t InternalAttributes = 0;
  uint32_t ExternalAttributes = 0;
  uint32_t LocalHeaderOffset = 0;
  TBytes FileName;
  TBytes ExtraField;
  TBytes FileComment;
  int32_t NextItemIndex = 0;
};

// The 64-bit values: the 32-bit field unless it holds the marker, then the zip64 block's.
uint64_t TailleNonCompressee64(const TZipHeader& AHeader);
uint64_t TailleCompressee64(const TZipHeader& AHeader);
uint64_t PositionEnTeteLocal64(const TZipHeader& AHeader);
// Sets the three values with a zip64 block when one of them reaches the marker, and the
// required version that goes with it.
void ReglerValeursZip64(TZipHeader& AHeader, uint64_t ANonCompressee, uint64_t ACompressee, uint64_t APosition);
// Removes the first extra block of a tag; false when there is none.
[[nodiscard]] bool RetirerBlocExtra(TBytes& AExtra, uint16_t ABalise);

// Little-endian fields of the format, and fixed parts read or written whole (a short read or
// write, or a stream error, becomes the zip's own read or write error).
uint16_t LireZip16(const uint8_t* P);
uint32_t LireZip32(const uint8_t* P);
uint64_t LireZip64(const uint8_t* P);
void AjouterZip16(TBytes& A, uint16_t V);
void AjouterZip32(TBytes& A, uint32_t V);
void AjouterZip64(TBytes& A, uint64_t V);
void LireFixeZip(TStream& AFlux, void* ATampon, int64_t ATaille);
void EcrireFixeZip(TStream& AFlux, const void* ATampon, int64_t ATaille);
void EcrireFixeZip(TStream& AFlux, const TBytes& AOctets);
// The 26 bytes of a local header from the required version to the extra-field length.
void AjouterPartieLocaleZip(TBytes& A, const TZipHeader& H);
// The 38 bytes of a central record from the made-by version to the external attributes (the
// transfer form of an entry has the same).
void AjouterPartieCentraleZip(TBytes& A, const TZipHeader& H);
void LirePartieCentraleZip(const uint8_t* P, TZipHeader& H);
bool NomsEgauxSansCasseAscii(const std::string& A, const std::string& B);

// MS-DOS date-time in local time; 0 outside 1980..2107.
uint32_t DateTimeToFileDate(time_t AInstant);
// False for a value that is not a valid date and time (such as 0).
bool FileDateToDateTime(uint32_t ADate, time_t& AInstant);

std::string NomMethodeCompression(uint16_t AMethode);

// The cipher a caller may supply; the system supplies none.
struct IZipCryptor : IInterface
{
  VN_IID(IZipCryptor, "{1C0E5E5A-3B7F-4C64-9D2E-6A40F1B87C31}");
  virtual void Init(const std::string& APassword, bool AEncrypt) = 0;
  virtual void Decrypt(TBytes& AData) = 0;
  virtual void Encrypt(TBytes& AData) = 0;
};

class TZipFile;
using TStreamConstructor = std::function<std::unique_ptr<TStream>(TStream* AStream, TZipFile* AZipFile, const TZipHeader& AHeader)>;
using TZipProgressEvent =
  std::function<void(TZipFile* ASender, const std::string& AFileName, const TZipHeader& AHeader, int64_t APosition)>;

class TZipFile : public TObject
{
  VN_CLASSE(TZipFile, TObject)
public:
  TZipFile();
  ~TZipFile() override;

  void Open(const std::string& AZipFileName, TZipMode AOpenMode);
  // The stream stays the caller's.
  void Open(TStream* AZipFileStream, TZipMode AOpenMode);
  void Close();

  TZipMode Mode() const { return FMode; }
  TStream* Stream() const { return FStream; }
  int32_t FileCount() const;
  std::vector<std::string> FileNames();
  const std::vector<TZipHeader>& FileInfos() const;
  std::string GetFileName(int32_t AIndex);
  TZipHeader GetFileInfo(int32_t AIndex) const;
  virtual int32_t IndexOf(const std::string& AFileName);
  int32_t GetFileIndex(const std::string& AFileName);

  // The entry's data as a new stream, and its local header with the central CRC and sizes
  // when it has a data descriptor.
  void Read(int32_t AIndex, std::unique_ptr<TStream>& AStream, TZipHeader& ALocalHeader, bool ACheckCrc);
  void Read(const std::string& AFileName, std::unique_ptr<TStream>& AStream, TZipHeader& ALocalHeader, bool ACheckCrc);
  // Writes the entry under APath; never outside it.
  void Extract(int32_t AIndex, const std::string& APath, bool ACreateSubdirs, const std::string& ANomFichierRelatifImpose);
  // From DebuterLotExtraction to TerminerLotExtraction (TLotExtractionZip below), the files
  // Extract writes go in place together at one durability point instead of one each; an entry
  // that needs the former ones in place (a folder, a link, a file below a name still waiting)
  // puts them there first. TerminerLotExtraction raises on failure; with AApresEchec (an entry
  // failed) it puts in place what was extracted whole and raises nothing.
  void DebuterLotExtraction();
  void TerminerLotExtraction(bool AApresEchec = false);

  void Add(const std::string& AFileName, const std::string& AArchiveFileName, uint16_t AMethod);
  void Add(const TBytes& AData, const std::string& AArchiveFileName, uint16_t AMethod);
  void Add(TStream& AData, const std::string& AArchiveFileName, uint16_t AMethod, uint32_t AExternalAttributes);
  void Add(TStream* AData, const TZipHeader& ALocalHeader, const TZipHeader* ACentralHeader);

  bool GetUTF8PathFromExtraField(const TZipHeader& AHeader, std::string& AFileName) const;
  static void RegisterCompressionHandler(uint16_t AMethod, TStreamConstructor ACompressor, TStreamConstructor ADecompressor);

  std::string GetComment() const;
  void SetComment(const std::string& AComment);
  std::string GetFileComment(int32_t AIndex) const;
  void SetFileComment(int32_t AIndex, const std::string& AComment);
  bool GetUTF8Support() const { return FUTF8Support; }
  void SetUTF8Support(bool AValeur);
  const TEncoding& Encoding() const;
  void SetEncoding(const TEncoding* AEncodage) { FEncoding = AEncodage; }
  const std::string& Password() const { return FPassword; }
  void SetPassword(const std::string& APassword) { FPassword = APassword; }
  const IPtr<IZipCryptor>& Cryptor() const { return FCryptor; }
  void SetCryptor(const IPtr<IZipCryptor>& ACryptor) { FCryptor = ACryptor; }
  const TZipProgressEvent& OnProgress() const { return FOnProgress; }
  void SetOnProgress(TZipProgressEvent AEvent) { FOnProgress = std::move(AEvent); }

  // The decoded name of a header: UTF-8 with flag bit 11, else the archive's encoding, each
  // falling back to the other.
  std::string DecoderNom(const TZipHeader& AHeader, const TBytes& AOctets) const;
  TBytes EncoderNom(const TZipHeader& AHeader, const std::string& ANom) const;
  // The index error of the system's lists.
  [[noreturn]] void LeverErreurIndex(int32_t AIndex) const;
  void VerifierIndex(int32_t AIndex) const;
  // Called by the inflating streams.
  void SignalerProgression(int64_t APosition);

protected:
  virtual void CheckFileName(const std::string& AName);
  virtual void ClearHeaders();
  virtual void StoreHeader(const TZipHeader& AHeader, int32_t AIndex, bool AChangesArchive);
  virtual bool FileNameExists(const std::string& AName) { return false; }
  virtual void BeforeClose() {}
  void VerifierOuvert() const;
  void LireRepertoireCentral();
  void LireEnTeteLocal(const TZipHeader& ACentral, TZipHeader& ALocal, int64_t& ADebutDonnees);

  TZipMode FMode = zmClosed;
  TStream* FStream = nullptr;
  std::unique_ptr<TFileStream> FFileStream;
  int64_t FStartFileData = 0;
  int64_t FEndFileData = 0;
  std::vector<TZipHeader> FFiles;
  TBytes FComment;
  const TEncoding* FEncoding = nullptr;
  bool FUTF8Support = true;
  TZipProgressEvent FOnProgress;
  std::string FCurrentFile;
  TZipHeader FCurrentHeader;
  std::string FPassword;
  IPtr<IZipCryptor> FCryptor;

private:
  void ExtraireVers(int32_t AIndex, const std::string& APath, bool ACreateSubdirs, const std::string& AImpose);
  void MettreLotEnPlace();
  // Whether a file waiting in the batch bears the name of ARelatif's folder or of one above it.
  bool LotBarreLeChemin(const std::string& ARacine, const std::string& ARelatif) const;

  std::unique_ptr<TLotEcrituresAtomiques> FLotExtraction;
};

// The extraction of several entries of an archive at one durability point: what is extracted
// while it lives goes in place at Valider; when an entry fails (the guard goes without Valider),
// the files extracted whole before it go in place all the same and no temporary stays.
class TLotExtractionZip
{
public:
  explicit TLotExtractionZip(TZipFile& AZip) : FZip(AZip) { FZip.DebuterLotExtraction(); }
  ~TLotExtractionZip()
  {
    if (!FValide)
      FZip.TerminerLotExtraction(true);
  }
  TLotExtractionZip(const TLotExtractionZip&) = delete;
  TLotExtractionZip& operator=(const TLotExtractionZip&) = delete;
  void Valider()
  {
    FValide = true;
    FZip.TerminerLotExtraction();
  }

private:
  TZipFile& FZip;
  bool FValide = false;
};

// Reads an entry's data and checks its CRC-32 once the whole uncompressed size was read.
class TCRCStream : public TStream
{
  VN_CLASSE(TCRCStream, TStream)
public:
  TCRCStream(std::unique_ptr<TStream> AStream, const TZipHeader& AHeader);
  int64_t Read(void* ABuffer, int64_t ACount) override;
  int64_t Write(const void* ABuffer, int64_t ACount) override;
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
  int64_t GetSize() override { return static_cast<int64_t>(FSize); }

private:
  std::unique_ptr<TStream> FStream;
  uint32_t FExpectedCRC = 0;
  bool FEncrypted = false;
  uint64_t FSize = 0;
  uint32_t FCRC = 0;
};

// Writes the traditional 12-byte encryption header, then the data, through a caller's cipher.
class TZipCryptStream : public TStream
{
  VN_CLASSE(TZipCryptStream, TStream)
public:
  TZipCryptStream(TStream* AStream, uint32_t ACRC32, const IPtr<IZipCryptor>& ACryptor, const std::string& APassword);
  int64_t Read(void* ABuffer, int64_t ACount) override;
  int64_t Write(const void* ABuffer, int64_t ACount) override;
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
  int64_t GetSize() override { return FStream->GetPosition() - FStart; }

private:
  TStream* FStream;  // weak: the archive's
  int64_t FStart;
  IPtr<IZipCryptor> FCryptor;
};

class TZipDecryptStream : public TStream
{
  VN_CLASSE(TZipDecryptStream, TStream)
public:
  TZipDecryptStream(TStream* AStream, uint32_t ACRC32, const IPtr<IZipCryptor>& ACryptor, const std::string& APassword);
  int64_t Read(void* ABuffer, int64_t ACount) override;
  int64_t Write(const void* ABuffer, int64_t ACount) override;
  int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
  int64_t GetSize() override { return FStream->GetSize() - FStart; }

private:
  TStream* FStream;  // weak: the archive's
  int64_t FStart;
  IPtr<IZipCryptor> FDecryptor;
};

// Module start-up and shut-down: the handlers of methods 0, 8 and 9.
void InitialiserZip();
void FinaliserZip();
