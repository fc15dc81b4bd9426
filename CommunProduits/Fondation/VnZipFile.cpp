/*
 * Extends the plain zip archive with a hashed index of names and with the transfer of entries in
 * compressed form. Entries that are loaded or added pass through StoreHeader, which links them at
 * the head of their bucket's chain; IndexOf walks that chain. RecupererFluxCompresse packs a
 * header and its raw data into one stream, and AjouterFluxCompresse appends such a stream to
 * another archive. FIsDirty is the shared state that BeforeClose consults to decide whether the
 * directory is written again.
 */
#include "CommunProduits/Fondation/VnZipFile.h"

#include <zlib.h>

#include <algorithm>

#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr int64_t TailleTransfert = 1048576;
// The 4-byte signature plus the 38 bytes of AjouterPartieCentraleZip: the fixed start of the
// transfer form, ahead of the name, extra field and comment.
constexpr int64_t TailleEnTeteTransfert = 42;

std::string AvecBarresObliques(std::string ANom)
{
  std::replace(ANom.begin(), ANom.end(), '\\', '/');
  return ANom;
}

// Copies ATaille bytes in 1 MiB blocks.
void Copier(TStream& ASource, TStream& ACible, uint64_t ATaille)
{
  // Small entries get a buffer of their own size; with ATaille at 0 it is empty and the loop does
  // not run.
  TBytes LTampon(static_cast<size_t>(std::min<uint64_t>(ATaille, TailleTransfert)));
  while (ATaille > 0) {
    const int64_t N = static_cast<int64_t>(std::min<uint64_t>(ATaille, LTampon.size()));
    LireFixeZip(ASource, LTampon.data(), N);
    EcrireFixeZip(ACible, LTampon.data(), N);
    ATaille -= static_cast<uint64_t>(N);
  }
}
}  // namespace

// -1 marks an empty bucket, because 0 is the index of a real entry.
TVnZipFile::TVnZipFile() { FHashTable.fill(-1); }

int32_t TVnZipFile::Alveole(const std::string& ANom)
{
  const std::u16string LUnites = Utf8VersUtf16(MajusculesInvariantes(AvecBarresObliques(ANom)));
  uint32_t H = 0;
  // H stays within 28 bits: the four bits pushed above them are folded back into the lowest four.
  // "ab" becomes "AB", which gives 0x41, then 0x410 + 0x42 = 1106, and 1106 % 1021 is bucket 85.
  for (char16_t C : LUnites) {
    uint32_t A = (H << 4) + C;
    if (A >= 0x10000000)
      A ^= A >> 28;
    H = A & 0x0FFFFFFF;
  }
  return static_cast<int32_t>(H % NombreAlveoles);
}

// Empties the index together with the list: an old bucket would otherwise point into entries of
// the previous archive.
void TVnZipFile::ClearHeaders()
{
  TZipFile::ClearHeaders();
  FHashTable.fill(-1);
  FIsDirty = false;
}

// Puts the entry at the head of its chain, the former head becoming its successor. AIndex must be
// a new slot: storing the same index twice in a bucket would make the entry its own successor and
// IndexOf could loop forever.
void TVnZipFile::StoreHeader(const TZipHeader& AHeader, int32_t AIndex, bool AChangesArchive)
{
  TZipHeader LHeader = AHeader;
  const int32_t LAlveole = Alveole(DecoderNom(AHeader, AHeader.FileName));
  LHeader.NextItemIndex = FHashTable[static_cast<size_t>(LAlveole)];
  TZipFile::StoreHeader(LHeader, AIndex, AChangesArchive);
  FHashTable[static_cast<size_t>(LAlveole)] = AIndex;
  FIsDirty = AChangesArchive;
}

// Follows one chain instead of the whole list. Different names can share a bucket, so each
// candidate is still compared. With duplicate names the entry stored last is found first.
int32_t TVnZipFile::IndexOf(const std::string& AFileName)
{
  VerifierOuvert();
  const std::string LCherche = AvecBarresObliques(AFileName);
  for (int32_t I = FHashTable[static_cast<size_t>(Alveole(AFileName))]; I >= 0 && static_cast<size_t>(I) < FFiles.size();
       I = FFiles[static_cast<size_t>(I)].NextItemIndex) {
    const TZipHeader& H = FFiles[static_cast<size_t>(I)];
    if (NomsEgauxSansCasseAscii(AvecBarresObliques(DecoderNom(H, H.FileName)), LCherche))
      return I;
  }
  return -1;
}

// Turning the mode to zmRead makes TZipFile::Close return before it writes the directory, since
// Close tests the mode again after this call.
void TVnZipFile::BeforeClose()
{
  if ((FMode == zmReadWrite || FMode == zmWrite) && !FIsDirty)
    FMode = zmRead;
}

void TVnZipFile::VerifierEcriture() const
{
  if (FMode != zmReadWrite && FMode != zmWrite)
    throw EZipException(Zip_RS_DoitEtreOuvertEcriture.Texte());
}

void TVnZipFile::ChangerDateDerniereModification(int32_t AIndex, uint32_t ADerniereModification)
{
  VerifierEcriture();
  VerifierIndex(AIndex);
  FFiles[static_cast<size_t>(AIndex)].ModifiedDateTime = ADerniereModification;
  // Without this mark BeforeClose would take the archive for unchanged and the new date, held in
  // memory until then, would be lost.
  FIsDirty = true;
}

void TVnZipFile::ChangerExternalAttributes(int32_t AIndex, uint32_t AValeur)
{
  VerifierEcriture();
  VerifierIndex(AIndex);
  FFiles[static_cast<size_t>(AIndex)].ExternalAttributes = AValeur;
  FIsDirty = true;
}

void TVnZipFile::GererPreAllocation(int64_t ATailleMajoreeProchainementAjoutee)
{
  if (FStream)
    FStream->AjusterCapacite(FEndFileData + ATailleMajoreeProchainementAjoutee);
}

// Walks the blocks, each a 2-byte tag, a 2-byte length and its data. A block that runs past the
// field fails the test; fewer than four trailing bytes are ignored.
bool TVnZipFile::TesterExtraFields(const TZipHeader& AHeader) const
{
  const TBytes& E = AHeader.ExtraField;
  size_t I = 0;
  while (I + 4 <= E.size()) {
    const uint16_t LBalise = LireZip16(&E[I]);
    const size_t LTaille = LireZip16(&E[I + 2]);
    if (I + 4 + LTaille > E.size())
      return false;
    if (LBalise == BaliseCheminUnicode) {
      if (LTaille < 5 || E[I + 4] != 1)
        return false;
      const std::string LNom(E.begin() + static_cast<ptrdiff_t>(I + 9), E.begin() + static_cast<ptrdiff_t>(I + 4 + LTaille));
      if (!EstUtf8Valide(LNom))
        return false;
      const uint32_t LCrc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(LNom.data()), static_cast<uInt>(LNom.size())));
      if (LCrc != LireZip32(&E[I + 5]))
        return false;
    }
    I += 4 + LTaille;
  }
  return true;
}

std::unique_ptr<TMemoryStream> TVnZipFile::RecupererFluxCompresse(int32_t AIndex)
{
  VerifierOuvert();
  VerifierIndex(AIndex);
  const TZipHeader& H = FFiles[static_cast<size_t>(AIndex)];
  const uint64_t LPosition = PositionEnTeteLocal64(H);
  const uint64_t LCompressee = TailleCompressee64(H);
  // The bounds are compared by subtraction from what is available, so that a huge stored offset
  // cannot wrap a sum around.
  const uint64_t LDisponible = static_cast<uint64_t>(FStream->GetSize() - FStartFileData);
  if (LPosition > LDisponible || LDisponible - LPosition < 30)
    throw EZipException(Zip_RS_ErreurLecture.Texte());
  uint8_t LLocal[30];
  FStream->SetPosition(FStartFileData + static_cast<int64_t>(LPosition));
  LireFixeZip(*FStream, LLocal, 30);
  // The data starts after the local name and extra field, whose lengths are read here because they
  // may differ from those of the central record.
  const uint64_t LDebutDonnees = LPosition + 30 + LireZip16(LLocal + 26) + LireZip16(LLocal + 28);
  // The data must lie in the archive before a byte of it is reserved.
  if (LDebutDonnees > LDisponible || LCompressee > LDisponible - LDebutDonnees)
    throw EZipException(Zip_RS_ErreurLecture.Texte());

  // The transfer form carries the central fields without the local offset, which has no meaning in
  // another archive.
  TBytes LEnTete;
  AjouterZip32(LEnTete, SignatureEnTeteLocal);
  AjouterPartieCentraleZip(LEnTete, H);
  LEnTete.insert(LEnTete.end(), H.FileName.begin(), H.FileName.end());
  LEnTete.insert(LEnTete.end(), H.ExtraField.begin(), H.ExtraField.end());
  LEnTete.insert(LEnTete.end(), H.FileComment.begin(), H.FileComment.end());
  auto LFlux = std::make_unique<TMemoryStream>();
  LFlux->AjusterCapacite(static_cast<int64_t>(LEnTete.size() + LCompressee));
  EcrireFixeZip(*LFlux, LEnTete.data(), static_cast<int64_t>(LEnTete.size()));
  FStream->SetPosition(FStartFileData + static_cast<int64_t>(LDebutDonnees));
  Copier(*FStream, *LFlux, LCompressee);
  return LFlux;
}

// Reads the header of the transfer form, adapts it to this archive, writes a local header at the
// end of the data and copies the compressed bytes as they are.
void TVnZipFile::AjouterFluxCompresse(const std::string& ANomFichier, TStream& AStream)
{
  VerifierEcriture();
  AStream.SetPosition(0);
  uint8_t F[TailleEnTeteTransfert];
  LireFixeZip(AStream, F, TailleEnTeteTransfert);
  const uint32_t LSignature = LireZip32(F);
  TZipHeader H;
  LirePartieCentraleZip(F + 4, H);
  H.FileName.resize(H.FileNameLength);
  H.ExtraField.resize(H.ExtraFieldLength);
  H.FileComment.resize(H.FileCommentLength);
  LireFixeZip(AStream, H.FileName.data(), H.FileNameLength);
  LireFixeZip(AStream, H.ExtraField.data(), H.ExtraFieldLength);
  LireFixeZip(AStream, H.FileComment.data(), H.FileCommentLength);
  // Both sizes must be taken now: ReglerValeursZip64 removes the zip64 block from which they may
  // come.
  const uint64_t LNonCompressee = TailleNonCompressee64(H);
  const uint64_t LCompressee = TailleCompressee64(H);
  const int64_t LReste = AStream.GetSize() - AStream.GetPosition();
  // Checked before the first write, so a truncated transfer stream leaves the archive as it was.
  if (LCompressee > static_cast<uint64_t>(std::max<int64_t>(LReste, 0)))
    throw EZipException(Zip_RS_ErreurLecture.Texte());
  if (!H.FileName.empty() || !ANomFichier.empty()) {
    if (FUTF8Support)
      H.Flag |= FlagUtf8;
    if (!ANomFichier.empty()) {
      H.FileName = EncoderNom(H, ANomFichier);
      H.FileNameLength = static_cast<uint16_t>(H.FileName.size());
    }
  }
  if (!TesterExtraFields(H))
    (void)RetirerBlocExtra(H.ExtraField, BaliseCheminUnicode);
  ReglerValeursZip64(H, LNonCompressee, LCompressee, static_cast<uint64_t>(FEndFileData));
  H.FileCommentLength = static_cast<uint16_t>(H.FileComment.size());

  TBytes LLocal;
  AjouterZip32(LLocal, LSignature);
  AjouterPartieLocaleZip(LLocal, H);
  LLocal.insert(LLocal.end(), H.FileName.begin(), H.FileName.end());
  LLocal.insert(LLocal.end(), H.ExtraField.begin(), H.ExtraField.end());
  FStream->SetPosition(FStartFileData + FEndFileData);
  EcrireFixeZip(*FStream, LLocal.data(), static_cast<int64_t>(LLocal.size()));
  Copier(AStream, *FStream, LCompressee);
  // The next entry, or the directory, starts here.
  FEndFileData = FStream->GetPosition() - FStartFileData;
  StoreHeader(H, static_cast<int32_t>(FFiles.size()), true);
}
