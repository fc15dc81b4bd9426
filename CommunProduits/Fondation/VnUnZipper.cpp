#include "CommunProduits/Fondation/VnUnZipper.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr int64_t TailleCopie = 1048576;

std::string Rogner(const std::string& A)
{
  const size_t D = A.find_first_not_of(" \t\r\n");
  if (D == std::string::npos)
    return {};
  const size_t F = A.find_last_not_of(" \t\r\n");
  return A.substr(D, F - D + 1);
}

// "*" any run, "?" one character (a code point), anything else itself.
bool Joker(const std::u32string& ANom, const std::u32string& AMotif)
{
  size_t N = 0, M = 0, LEtoile = std::u32string::npos, LReprise = 0;
  while (N < ANom.size()) {
    if (M < AMotif.size() && (AMotif[M] == U'?' || AMotif[M] == ANom[N])) {
      ++N;
      ++M;
    } else if (M < AMotif.size() && AMotif[M] == U'*') {
      LEtoile = M++;
      LReprise = N;
    } else if (LEtoile != std::u32string::npos) {
      M = LEtoile + 1;
      N = ++LReprise;
    } else
      return false;
  }
  while (M < AMotif.size() && AMotif[M] == U'*')
    ++M;
  return M == AMotif.size();
}

bool PartieCorrespond(const std::string& ANom, const std::string& AMotif)
{
  if (AMotif == "*" || AMotif == "*.*")
    return true;
  if (ANom.empty())
    return AMotif.empty();
  return Joker(Utf8VersUtf32(ANom), Utf8VersUtf32(AMotif));
}

void Couper(const std::string& A, std::string& ADossier, std::string& AFichier)
{
  const size_t P = A.find_last_of('\\');
  ADossier = P == std::string::npos ? std::string() : A.substr(0, P);
  AFichier = P == std::string::npos ? A : A.substr(P + 1);
}
}  // namespace

std::vector<std::string> DecouperMasques(const std::string& AMasques)
{
  std::vector<std::string> LMasques;
  size_t D = 0;
  for (;;) {
    const size_t F = AMasques.find(';', D);
    LMasques.push_back(Rogner(AMasques.substr(D, F == std::string::npos ? std::string::npos : F - D)));
    if (F == std::string::npos)
      break;
    D = F + 1;
  }
  return LMasques;
}

bool NomCorrespondAuMasque(const std::string& ANom, bool AEstDossier, const std::string& AMasque)
{
  std::string LMasque = AMasque;
  std::replace(LMasque.begin(), LMasque.end(), '/', '\\');
  if (LMasque.rfind("\\\\", 0) == 0) {
    size_t LPos = 1;
    for (int I = 0; I < 3 && LPos != std::string::npos; ++I)
      LPos = LMasque.find('\\', LPos + 1);
    LMasque = LPos == std::string::npos ? std::string() : LMasque.substr(LPos + 1);
  } else if (const size_t P = LMasque.find(':'); P != std::string::npos) {
    LMasque = LMasque.substr(P + 1);
    if (!LMasque.empty() && LMasque[0] == '\\')
      LMasque.erase(0, 1);
  }
  std::string LNom = ANom;
  std::replace(LNom.begin(), LNom.end(), '/', '\\');
  if ((AEstDossier || (!LNom.empty() && LNom.back() == '\\')) && !LNom.empty() && LNom.back() == '\\')
    LNom.pop_back();
  LMasque = MajusculesInvariantes(LMasque);
  LNom = MajusculesInvariantes(LNom);
  std::string LDossierMasque, LFichierMasque, LDossierNom, LFichierNom;
  Couper(LMasque, LDossierMasque, LFichierMasque);
  Couper(LNom, LDossierNom, LFichierNom);
  if (!LDossierMasque.empty() && !PartieCorrespond(LDossierNom, LDossierMasque))
    return false;
  return PartieCorrespond(LFichierNom, LFichierMasque);
}

TVnUnZipper::TVnUnZipper() = default;

TVnUnZipper::~TVnUnZipper()
{
  try {
    FZip.Close();
  } catch (...) {
    // Nothing to report from a destructor; the archive is released anyway.
  }
}

void TVnUnZipper::OuvrirFichier(const std::string& AZipFileName)
{
  FZip.Open(AZipFileName, zmRead);
  FOuvertSurFlux = false;
}

void TVnUnZipper::OuvrirFlux(TStream* AZipFileStream)
{
  if (AZipFileStream)
    AZipFileStream->SetPosition(0);
  FZip.Open(AZipFileStream, zmRead);
  FOuvertSurFlux = true;
}

void TVnUnZipper::Fermer()
{
  if (!FOuvertSurFlux)
    FZip.Close();
}

bool TVnUnZipper::EstEntreeDossier(int32_t AIndex) const
{
  const TZipHeader& H = FZip.FileInfos()[static_cast<size_t>(AIndex)];
  if (H.ExternalAttributes & faDirectory)
    return true;
  return !H.FileName.empty() && (H.FileName.back() == '/' || H.FileName.back() == '\\');
}

std::string TVnUnZipper::NomFichier(int32_t AIndex)
{
  std::string LNom = FZip.GetFileName(AIndex);
  std::replace(LNom.begin(), LNom.end(), '/', '\\');
  return LNom;
}

void TVnUnZipper::Extraire(int32_t AIndex, const std::string& AImpose)
{
  FZip.Extract(AIndex, FDossierDestination, (FOptions & OptionUnZipCreerSousDossiers) != 0, AImpose);
}

void TVnUnZipper::ExtraireTout()
{
  if (FZip.Mode() != zmRead && FZip.Mode() != zmReadWrite)
    throw EZipException(Zip_RS_DoitEtreOuvertLecture.Texte());
  TLotExtractionZip LLot(FZip);
  for (int32_t I = 0; I < FZip.FileCount(); ++I) {
    const std::string LNom = NomFichier(I);
    if (LNom.empty() || LNom.back() != '\\')
      Extraire(I, {});
  }
  LLot.Valider();
}

void TVnUnZipper::ExtraireSelonFiltre(const std::string& AMasques)
{
  const std::vector<std::string> LMasques = DecouperMasques(AMasques);
  TLotExtractionZip LLot(FZip);
  for (int32_t I = 0; I < FZip.FileCount(); ++I) {
    const bool LDossier = EstEntreeDossier(I);
    if (LDossier && !(FOptions & OptionUnZipInclureDossiers))
      continue;
    const std::string LNom = FZip.GetFileName(I);
    if (std::any_of(LMasques.begin(), LMasques.end(), [&](const std::string& M) { return NomCorrespondAuMasque(LNom, LDossier, M); }))
      Extraire(I, {});
  }
  LLot.Valider();
}

void TVnUnZipper::RestaurerDate(int32_t AIndex)
{
  std::string LNom = FZip.GetFileName(AIndex);
  std::replace(LNom.begin(), LNom.end(), '\\', '/');
  if (!(FOptions & OptionUnZipCreerSousDossiers))
    LNom = LNom.substr(LNom.find_last_of('/') == std::string::npos ? 0 : LNom.find_last_of('/') + 1);
  const std::string LChemin = FDossierDestination + "/" + LNom;
  time_t LInstant;
  struct stat LEtat;
  if (::lstat(LChemin.c_str(), &LEtat) != 0 || !FileDateToDateTime(FZip.GetFileInfo(AIndex).ModifiedDateTime, LInstant))
    return;
  struct timespec LTemps[2];
  LTemps[0].tv_sec = LTemps[1].tv_sec = LInstant;
  LTemps[0].tv_nsec = LTemps[1].tv_nsec = 0;
  ::utimensat(AT_FDCWD, LChemin.c_str(), LTemps, AT_SYMLINK_NOFOLLOW);
}

void TVnUnZipper::ExtraireFichier(const std::string& ANom) { ExtraireIndex(FZip.IndexOf(ANom)); }

void TVnUnZipper::ExtraireIndex(int32_t AIndex)
{
  Extraire(AIndex, {});
  RestaurerDate(AIndex);
}

void TVnUnZipper::ExtraireIndexSous(int32_t AIndex, const std::string& ANomFichierRelatifImpose)
{
  Extraire(AIndex, ANomFichierRelatifImpose);
}

void TVnUnZipper::ExtraireFichierVersFlux(const std::string& ANom, TStream& AFlux)
{
  ExtraireIndexVersFlux(FZip.GetFileIndex(ANom), AFlux);
}

void TVnUnZipper::ExtraireIndexVersFlux(int32_t AIndex, TStream& AFlux)
{
  // Checked like an extraction to a file: corrupt data never reaches the caller as success.
  std::unique_ptr<TStream> LDonnees;
  TZipHeader LLocal;
  FZip.Read(AIndex, LDonnees, LLocal, true);
  uint64_t LReste = TailleNonCompressee64(LLocal);
  TBytes LTampon(static_cast<size_t>(std::min<uint64_t>(std::max<uint64_t>(LReste, 1), TailleCopie)));
  while (LReste > 0) {
    const int64_t N = LDonnees->Read(LTampon.data(), static_cast<int64_t>(std::min<uint64_t>(LReste, LTampon.size())));
    if (N <= 0)
      break;
    AFlux.WriteBuffer(LTampon.data(), N);
    LReste -= static_cast<uint64_t>(N);
  }
}

std::unique_ptr<TMemoryStream> TVnUnZipper::RecupererFluxCompresse(int32_t AIndex) { return FZip.RecupererFluxCompresse(AIndex); }

void TVnUnZipper::Selectionner(const std::string& AMasques, bool AMasqueUnique)
{
  const std::vector<std::string> LMasques = AMasqueUnique ? std::vector<std::string>{AMasques} : DecouperMasques(AMasques);
  for (int32_t I = 0; I < FZip.FileCount(); ++I) {
    const std::string LNom = FZip.GetFileName(I);
    const bool LDossier = EstEntreeDossier(I);
    if (std::any_of(LMasques.begin(), LMasques.end(), [&](const std::string& M) { return NomCorrespondAuMasque(LNom, LDossier, M); })) {
      FSelection.push_back(FZip.FileInfos()[static_cast<size_t>(I)]);
      FIndicesSelection.push_back(I);
    }
  }
}

void TVnUnZipper::ViderSelection()
{
  FSelection.clear();
  FIndicesSelection.clear();
}

bool TVnUnZipper::EstSelectionne(int32_t AIndex)
{
  FZip.VerifierIndex(AIndex);
  return std::find(FIndicesSelection.begin(), FIndicesSelection.end(), AIndex) != FIndicesSelection.end();
}

void TVnUnZipper::SetSurProgression(const TEvenementProgressionZip& AEvenement)
{
  FSurProgression = AEvenement;
  if (!AEvenement) {
    FZip.SetOnProgress({});
    return;
  }
  FZip.SetOnProgress([this](TZipFile* ASender, const std::string&, const TZipHeader& AHeader, int64_t APosition) {
    uint64_t LTaille = 0;
    try {
      LTaille = TailleNonCompressee64(AHeader);
    } catch (const EZipException&) {
      LTaille = 0;
    }
    int32_t LPourcentage = 0;
    if (LTaille > 0 && APosition > 0)
      LPourcentage =
        static_cast<uint64_t>(APosition) < LTaille ? static_cast<int32_t>(static_cast<uint64_t>(APosition) * 100 / LTaille) : 100;
    FSurProgression(ASender, LPourcentage);
  });
}

IPtr<IUnZipper> CreerUnZipper() { return IPtr<IUnZipper>(Creer<TVnUnZipper>()); }
