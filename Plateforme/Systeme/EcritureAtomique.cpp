#include "Plateforme/Systeme/EcritureAtomique.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "Plateforme/Systeme/Aleatoire.h"
#include "Plateforme/Systeme/Flux.h"

namespace
{
// Attempts at a free temporary name before giving up: a name is taken only by a writer that
// crashed, or by someone who wants the write to fail.
constexpr int CNombreEssaisNom = 16;

std::string NomTemporaireParDefaut(const std::string& ACible, int)
{
  static constexpr char CLettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  uint8_t LHasard[6];
  RemplirAleatoire(LHasard, sizeof(LHasard));
  std::string LNom = ACible + ".tmp";
  for (uint8_t LOctet : LHasard)
    LNom += CLettres[LOctet % (sizeof(CLettres) - 1)];
  return LNom;
}

std::string DossierDe(const std::string& AChemin)
{
  size_t LPosition = AChemin.rfind('/');
  if (LPosition == std::string::npos)
    return ".";
  return LPosition == 0 ? "/" : AChemin.substr(0, LPosition);
}

// The rename is durable only once the folder that holds the new name is on the disk.
int SynchroniserDossier(const std::string& ADossier)
{
  int LFd = ::open(ADossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (LFd < 0)
    return errno;
  int LErreur = ::fsync(LFd) == 0 ? 0 : errno;
  ::close(LFd);
  // Some file systems cannot force a folder; the rename is all they offer.
  return LErreur == EINVAL ? 0 : LErreur;
}

// Without /proc, the most restrictive mask.
constexpr mode_t CMasqueInconnu = 077;

mode_t MasqueProcessus()
{
  // Read where the kernel shows it: umask(2) learns the mask only by changing it, and for that
  // moment every file another thread creates gets the changed mask. Read at each use, so that
  // a program that sets its own umask is followed.
  std::ifstream LEtat("/proc/self/status");
  std::string LLigne;
  while (std::getline(LEtat, LLigne))
    if (LLigne.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::strtoul(LLigne.c_str() + 6, nullptr, 8)) & 0777;
  return CMasqueInconnu;
}
}  // namespace

TEcritureAtomique::TEcritureAtomique(std::string ACible, mode_t AMode, TNomTemporaire ANomTemporaire)
    : FCible(std::move(ACible)),
      FMode(AMode & 07777),
      FNomTemporaire(ANomTemporaire ? std::move(ANomTemporaire) : TNomTemporaire(NomTemporaireParDefaut))
{}

TEcritureAtomique::~TEcritureAtomique() { Abandonner(); }

int TEcritureAtomique::Echec(const char* AAppel, int AErreur)
{
  Abandonner();
  FAppel = AAppel;
  FErreur = AErreur;
  return AErreur;
}

void TEcritureAtomique::Abandonner()
{
  if (FDescripteur >= 0) {
    ::close(FDescripteur);
    FDescripteur = -1;
  }
  if (!FTemporaire.empty() && !FEnPlace)
    ::unlink(FTemporaire.c_str());
  FTemporaire.clear();
}

int TEcritureAtomique::Creer()
{
  if (FErreur || FDescripteur >= 0)
    return FErreur;
  for (int LEssai = 0; LEssai < CNombreEssaisNom; ++LEssai) {
    std::string LNom = FNomTemporaire(FCible, LEssai);
    // O_EXCL with O_CREAT never follows a link at the name, O_NOFOLLOW says so twice.
    int LFd = ::open(LNom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, FMode & 0700);
    if (LFd < 0) {
      if (errno == EEXIST)
        continue;
      return Echec("open", errno);
    }
    FDescripteur = LFd;
    FTemporaire = std::move(LNom);
    // The mode is the caller's, not what the umask leaves of it.
    if (::fchmod(FDescripteur, FMode) != 0)
      return Echec("fchmod", errno);
    return 0;
  }
  return Echec("open", EEXIST);
}

int TEcritureAtomique::Ecrire(const void* AOctets, size_t ATaille)
{
  if (FErreur || FDescripteur < 0)
    return FErreur ? FErreur : EBADF;
  const auto* LOctets = static_cast<const uint8_t*>(AOctets);
  while (ATaille > 0) {
    ssize_t LEcrits = ::write(FDescripteur, LOctets, ATaille);
    if (LEcrits < 0 && errno == EINTR)
      continue;
    if (LEcrits <= 0)
      return Echec("write", LEcrits < 0 ? errno : EIO);
    LOctets += LEcrits;
    ATaille -= static_cast<size_t>(LEcrits);
  }
  return 0;
}

int TEcritureAtomique::Deplacer(bool ARemplacer)
{
  if (FErreur || FDescripteur < 0)
    return FErreur ? FErreur : EBADF;
  if (::fsync(FDescripteur) != 0)
    return Echec("fsync", errno);
  if (int LErreur = Fermer())
    return LErreur;
  if (int LErreur = Renommer(ARemplacer))
    return LErreur;
  if (int LErreur = SynchroniserDossier(DossierDe(FCible))) {
    FAppel = "fsync";
    FErreur = LErreur;
  }
  return FErreur;
}

int TEcritureAtomique::Fermer()
{
  int LFd = FDescripteur;
  FDescripteur = -1;
  if (::close(LFd) != 0)
    return Echec("close", errno);
  return 0;
}

int TEcritureAtomique::Renommer(bool ARemplacer)
{
  if (FErreur || FTemporaire.empty())
    return FErreur ? FErreur : EBADF;
  if (ARemplacer) {
    if (::rename(FTemporaire.c_str(), FCible.c_str()) != 0)
      return Echec("rename", errno);
  } else if (::renameat2(AT_FDCWD, FTemporaire.c_str(), AT_FDCWD, FCible.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno != EINVAL && errno != ENOSYS)
      return Echec("renameat2", errno);
    // A file system without the flag: a second name made by link is refused just the same
    // when the target exists.
    if (::link(FTemporaire.c_str(), FCible.c_str()) != 0)
      return Echec("link", errno);
    ::unlink(FTemporaire.c_str());
  }
  FEnPlace = true;
  FTemporaire.clear();
  return 0;
}

int TEcritureAtomique::Valider() { return Deplacer(true); }

int TEcritureAtomique::ValiderSansRemplacer() { return Deplacer(false); }

void TEcritureAtomique::LeverEchec() const
{
  if (FAppel == std::string_view("open"))
    throw EFCreateError(Format(Flux_RS_CreationImpossible_SS, {FCible, MessageErreurSysteme(FErreur)}), FErreur);
  LeverErreurSysteme(FAppel, FErreur);
}

TLotEcrituresAtomiques::~TLotEcrituresAtomiques() { Abandonner(); }

void TLotEcrituresAtomiques::Abandonner()
{
  // Each writer removes its temporary as it goes.
  FEntrees.clear();
  FCibles.clear();
}

int TLotEcrituresAtomiques::Echec(const char* AAppel, int AErreur)
{
  FAppel = AAppel;
  FErreur = AErreur;
  return AErreur;
}

int TLotEcrituresAtomiques::Ajouter(std::unique_ptr<TEcritureAtomique> AEcriture)
{
  TEcritureAtomique& E = *AEcriture;
  if (E.FErreur || E.FDescripteur < 0)
    return Echec(E.FErreur ? E.FAppel : "close", E.FErreur ? E.FErreur : EBADF);
  struct stat LEtat;
  if (::lstat(E.FCible.c_str(), &LEtat) == 0 && S_ISDIR(LEtat.st_mode))
    return Echec("rename", EISDIR);
  if (::fstat(E.FDescripteur, &LEtat) != 0)
    return Echec("fstat", errno);
  // Written back while the next files are produced: the common durability point then finds
  // little left to do.
  (void)::sync_file_range(E.FDescripteur, 0, 0, SYNC_FILE_RANGE_WRITE);
  if (int LErreur = E.Fermer())
    return Echec(E.FAppel, LErreur);
  FCibles.insert(E.FCible);
  FEntrees.push_back({std::move(AEcriture), LEtat.st_dev});
  return 0;
}

int TLotEcrituresAtomiques::Valider()
{
  FErreur = 0;
  FAppel = "";
  std::vector<TEntree> LEntrees;
  LEntrees.swap(FEntrees);
  FCibles.clear();
  if (LEntrees.empty())
    return 0;
  // One durability point for all the contents: every file system holding a temporary is
  // forced to the disk once, through the folder of its first one.
  std::vector<dev_t> LForces;
  for (const TEntree& L : LEntrees) {
    if (std::find(LForces.begin(), LForces.end(), L.Peripherique) != LForces.end())
      continue;
    LForces.push_back(L.Peripherique);
    int LFd = ::open(DossierDe(L.Ecriture->FCible).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (LFd < 0)
      return Echec("open", errno);
    int LErreur = ::syncfs(LFd) == 0 ? 0 : errno;
    ::close(LFd);
    if (LErreur)
      return Echec("syncfs", LErreur);
  }
  // Only whole contents are renamed; the names are forced once per folder.
  std::vector<std::string> LDossiers;
  int LErreur = 0;
  for (TEntree& L : LEntrees) {
    if (int LEchec = L.Ecriture->Renommer(true)) {
      LErreur = Echec(L.Ecriture->FAppel, LEchec);
      break;
    }
    std::string LDossier = DossierDe(L.Ecriture->FCible);
    if (std::find(LDossiers.begin(), LDossiers.end(), LDossier) == LDossiers.end())
      LDossiers.push_back(std::move(LDossier));
  }
  for (const std::string& D : LDossiers)
    if (int LEchec = SynchroniserDossier(D); LEchec && !LErreur)
      LErreur = Echec("fsync", LEchec);
  return LErreur;
}

void TLotEcrituresAtomiques::LeverEchec() const { LeverErreurSysteme(FAppel, FErreur); }

mode_t ModeSousMasque(mode_t AMode) { return AMode & ~MasqueProcessus() & 07777; }

mode_t ModeConserve(const std::string& ACible, mode_t ANouveau)
{
  struct stat LEtat;
  if (::stat(ACible.c_str(), &LEtat) == 0)
    return LEtat.st_mode & 07777;
  return ModeSousMasque(ANouveau);
}

int EssayerEcrireFichierAtomique(const std::string& AChemin, std::string_view AOctets, mode_t AMode)
{
  TEcritureAtomique LEcriture(AChemin, AMode);
  if (int LErreur = LEcriture.Creer())
    return LErreur;
  if (int LErreur = LEcriture.Ecrire(AOctets))
    return LErreur;
  return LEcriture.Valider();
}

int EssayerEcrireFichierAtomique(const std::string& AChemin, std::span<const uint8_t> AOctets, mode_t AMode)
{
  return EssayerEcrireFichierAtomique(AChemin, std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()), AMode);
}

void EcrireFichierAtomique(const std::string& AChemin, std::string_view AOctets, mode_t AMode)
{
  TEcritureAtomique LEcriture(AChemin, AMode);
  if (LEcriture.Creer() || LEcriture.Ecrire(AOctets) || LEcriture.Valider())
    LEcriture.LeverEchec();
}

void EcrireFichierAtomique(const std::string& AChemin, std::span<const uint8_t> AOctets, mode_t AMode)
{
  EcrireFichierAtomique(AChemin, std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()), AMode);
}

void EcrireFichierAtomique(const std::string& AChemin, const void* AOctets, size_t ATaille)
{
  EcrireFichierAtomique(AChemin, std::string_view(static_cast<const char*>(AOctets), ATaille), ModeConserve(AChemin, 0666));
}
