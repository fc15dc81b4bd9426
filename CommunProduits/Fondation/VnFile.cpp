#include "CommunProduits/Fondation/VnFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Guid.h"

namespace
{
std::string Joindre(const std::string& ADossier, const std::string& ANom)
{
  if (ADossier.empty())
    return ANom;
  return ADossier.ends_with('/') ? ADossier + ANom : ADossier + "/" + ANom;
}

// The names of a folder's entries, "." and ".." left out; empty when it cannot be read.
std::vector<std::string> Entrees(const std::string& ADossier)
{
  std::vector<std::string> LRes;
  DIR* LDossier = opendir(ADossier.c_str());
  if (!LDossier)
    return LRes;
  while (dirent* LEntree = readdir(LDossier)) {
    std::string LNom = LEntree->d_name;
    if (LNom != "." && LNom != "..")
      LRes.push_back(std::move(LNom));
  }
  closedir(LDossier);
  return LRes;
}

void SupprimerContenu(const std::string& ADossier)
{
  for (const std::string& LNom : Entrees(ADossier)) {
    std::string LChemin = Joindre(ADossier, LNom);
    struct stat LInfo
    {};
    if (lstat(LChemin.c_str(), &LInfo) != 0)
      continue;
    if (S_ISDIR(LInfo.st_mode)) {
      // The owner's rights back, as read-only attributes are cleared: the folder's content
      // can then be removed.
      if ((LInfo.st_mode & S_IRWXU) != S_IRWXU)
        chmod(LChemin.c_str(), (LInfo.st_mode & 07777) | S_IRWXU);
      (void)SupprimerDossier(LChemin, true);
    } else if (S_ISCHR(LInfo.st_mode) || S_ISBLK(LInfo.st_mode)) {
      throw Exception(VnFile_RS_NiFichierNiDossier.Texte() + LChemin);
    } else {
      // Files, and links, pipes and sockets, which are removed as names, never followed.
      unlink(LChemin.c_str());
    }
  }
}
}  // namespace

bool CreerDossierSiAbsent(const std::string& ADossier)
{
  if (ADossier.empty())
    return false;
  std::error_code LErreur;
  std::filesystem::create_directories(ADossier, LErreur);
  struct stat LInfo
  {};
  return stat(ADossier.c_str(), &LInfo) == 0;
}

bool SupprimerDossier(const std::string& ADossier, bool AAvecContenu)
{
  if (ADossier.empty())
    return false;
  if (AAvecContenu)
    SupprimerContenu(ADossier);
  return rmdir(ADossier.c_str()) == 0;
}

std::vector<std::string> ListerFichiers(const std::string& ADossier, const std::string& AMasque, bool AFichiersSeuls)
{
  // "*.*" names every entry on the system the masks come from, with or without a dot.
  const std::string LMasque = AMasque == "*.*" || AMasque.empty() ? "*" : AMasque;
  std::vector<std::string> LRes;
  for (std::string& LNom : Entrees(ADossier)) {
    if (fnmatch(LMasque.c_str(), LNom.c_str(), FNM_CASEFOLD) != 0)
      continue;
    struct stat LInfo
    {};
    bool LEstDossier = stat(Joindre(ADossier, LNom).c_str(), &LInfo) == 0 && S_ISDIR(LInfo.st_mode);
    if (LEstDossier && AFichiersSeuls)
      continue;
    LRes.push_back(std::move(LNom));
  }
  std::sort(LRes.begin(), LRes.end());
  return LRes;
}

std::string TailleEnChaine(int64_t ATaille)
{
  static constexpr const TChaineRessource* LUnites[] = {&VnFile_RS_TailleOctet, &VnFile_RS_TailleKiloActet, &VnFile_RS_TailleMegaOctet,
                                                        &VnFile_RS_TailleGigaOctet, &VnFile_RS_TailleTeraOctet};
  int LUnite = 0;
  for (int u = 1; u <= 4; ++u)
    if ((ATaille >> (10 * u)) > 0)
      LUnite = u;
  double LValeur = static_cast<double>(ATaille) / static_cast<double>(int64_t{1} << (10 * LUnite));
  int LDecimales = LValeur < 10 ? 2 : LValeur < 100 ? 1 : 0;
  return Format("%.*f%s", {LDecimales, LValeur, LUnites[LUnite]->Texte()});
}

bool DossierAccessibleEnEcriture(const std::string& ADossier)
{
  std::string LChemin = Joindre(ADossier, TGUID::Nouveau().Texte());
  int LDescripteur = open(LChemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (LDescripteur < 0)
    return false;
  bool LFerme = close(LDescripteur) == 0;
  return unlink(LChemin.c_str()) == 0 && LFerme;
}

std::string DossierTemporaire()
{
  const char* LTmp = std::getenv("TMPDIR");
  std::string LDossier = LTmp && *LTmp ? LTmp : "/tmp";
  return LDossier.ends_with('/') ? LDossier : LDossier + "/";
}

namespace
{
std::string CandidatTemporaire(const std::string& ADossier, const std::string& APrefixe, const std::string& ASuffixe)
{
  return Joindre(ADossier.empty() ? DossierTemporaire() : ADossier, Format("%s_%s", {APrefixe, TGUID::Nouveau().Texte()}) + ASuffixe);
}
}  // namespace

std::string NomFichierTemporaire(const std::string& ADossier, const std::string& APrefixe, const std::string& ASuffixe)
{
  for (int i = 0; i < 5; ++i) {
    std::string LNom = CandidatTemporaire(ADossier, APrefixe, ASuffixe);
    struct stat LInfo
    {};
    if (lstat(LNom.c_str(), &LInfo) != 0)
      return LNom;
  }
  throw Exception(VnFile_RS_CreationFichierTemporaireImpossible.Texte());
}

std::string CreerFichierTemporaire(const std::string& ADossier, const std::string& APrefixe, const std::string& ASuffixe)
{
  // Created exclusively: a name taken between the choice and the creation is never reused.
  for (int i = 0; i < 5; ++i) {
    std::string LNom = CandidatTemporaire(ADossier, APrefixe, ASuffixe);
    int LDescripteur = open(LNom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (LDescripteur >= 0) {
      close(LDescripteur);
      return LNom;
    }
    if (errno != EEXIST)
      LeverErreurSysteme("open", errno);
  }
  throw Exception(VnFile_RS_CreationFichierTemporaireImpossible.Texte());
}

void SauverPlacementFiche(TObject* AFiche, const std::string& AChemin, const std::string& ASuffixe)
{
  (void)AFiche, (void)AChemin, (void)ASuffixe;
}

void RestaurerPlacementFiche(TObject* AFiche, const std::string& AChemin, const std::string& ASuffixe, int AMode)
{
  (void)AFiche, (void)AChemin, (void)ASuffixe, (void)AMode;
}
