#include "CommunProduits/Affichage/Selections/ChoixFichierLocal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "CommunProduits/Affichage/Selections/DialogueFichiers.h"
#include "CommunProduits/Affichage/Selections/FrameExplorateurADistance.h"
#include "CommunProduits/Fondation/VnFile.h"

namespace fs = std::filesystem;

namespace
{
std::string DossierDe(const std::string& AChemin)
{
  size_t LPos = AChemin.rfind('/');
  if (LPos == std::string::npos)
    return ".";
  return LPos == 0 ? "/" : AChemin.substr(0, LPos);
}

// The read-only attribute of the file (of the target of a link): no write bit at all, or no
// write access for this user.
bool EstEnLectureSeule(const std::string& AChemin)
{
  struct stat LInfos
  {};
  if (stat(AChemin.c_str(), &LInfos) != 0)
    return false;
  return (LInfos.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(AChemin.c_str(), W_OK) != 0;
}

bool FichierExistant(const std::string& AChemin)
{
  std::error_code LErreur;
  return fs::is_regular_file(fs::path(AChemin), LErreur);
}
}  // namespace

std::string CheminUniverselLocal(const std::string& AChemin, const std::string& AContenuTableMontages)
{
  const TypePartageMonte* LMeilleur = nullptr;
  const std::vector<TypePartageMonte> LPartages = LirePartagesMontes(AContenuTableMontages);
  for (const TypePartageMonte& LPartage : LPartages) {
    std::string LPoint = LPartage.PointDeMontage;
    while (LPoint.size() > 1 && LPoint.back() == '/')
      LPoint.pop_back();
    // At a folder boundary: /mnt/nas does not hold /mnt/nas2.
    const bool LDedans = AChemin == LPoint || (AChemin.starts_with(LPoint) && (LPoint == "/" || AChemin[LPoint.size()] == '/'));
    if (LDedans && (!LMeilleur || LPoint.size() > LMeilleur->PointDeMontage.size()))
      LMeilleur = &LPartage;
  }
  if (!LMeilleur)
    return AChemin;
  std::string LPoint = LMeilleur->PointDeMontage;
  while (LPoint.size() > 1 && LPoint.back() == '/')
    LPoint.pop_back();
  std::string LReste = AChemin.substr(std::min(LPoint.size(), AChemin.size()));
  std::replace(LReste.begin(), LReste.end(), '/', '\\');
  if (!LReste.empty() && LReste.front() != '\\')
    LReste.insert(LReste.begin(), '\\');
  return LMeilleur->CheminUniversel + LReste;
}

std::string CheminUniverselLocal(const std::string& AChemin)
{
  std::ifstream LFichier("/proc/mounts");
  std::stringstream LContenu;
  if (LFichier)
    LContenu << LFichier.rdbuf();
  return CheminUniverselLocal(AChemin, LContenu.str());
}

bool TGUIChoixFichierLocal::ChoisirFichier(std::string& ANomFichier, bool AUnc, const std::string& ATitre,
                                           const std::string& ALibelleBouton, const std::string& ARepertoireInitial,
                                           const std::string& AExtensionDefaut, const TypeDefinitionsFiltre& AFiltres,
                                           bool /*AFichiersCaches*/)
{
  if (!TVnDialogueFichiers::ChoisirFichier(ANomFichier, AFiltres.ConstruireChaineFiltre(), AExtensionDefaut, ARepertoireInitial, ATitre,
                                           ALibelleBouton, FOptions, nullptr))
    return false;
  if (AUnc)
    ANomFichier = CheminUniverselLocal(ANomFichier);
  return true;
}

bool TGUIChoixFichierLocal::ChoisirFichierPourEnregistrer(std::string& ANomFichier, bool AUnc, const std::string& ATitre,
                                                          const std::string& ALibelleBouton, const std::string& ARepertoireInitial,
                                                          const std::string& AExtensionDefaut, const TypeDefinitionsFiltre& AFiltres)
{
  if (!TVnDialogueFichiers::ChoisirFichierPourSauvegarde(ANomFichier, AFiltres.ConstruireChaineFiltre(), AExtensionDefaut,
                                                         ARepertoireInitial, ATitre, ALibelleBouton,
                                                         {ofOverwritePrompt, ofHideReadOnly, ofEnableSizing}, nullptr))
    return false;
  if (AUnc)
    ANomFichier = CheminUniverselLocal(ANomFichier);
  return true;
}

bool TGUIChoixFichierLocal::TesterAcces(const std::string& AChemin, bool AEcriture)
{
  if (AChemin.empty())
    return false;
  bool LExiste = FichierExistant(AChemin);
  if (!AEcriture)
    return LExiste;
  if (LExiste && EstEnLectureSeule(AChemin))
    return false;
  return DossierAccessibleEnEcriture(DossierDe(AChemin));
}

bool TGUIChoixFichierLocal::LireContenu(const std::string& AChemin, std::vector<uint8_t>& AContenu)
{
  AContenu.clear();
  if (AChemin.empty())
    return false;
  int LDescripteur = open(AChemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (LDescripteur < 0)
    return false;
  bool LOk = true;
  uint8_t LTampon[65536];
  for (;;) {
    ssize_t LLus = read(LDescripteur, LTampon, sizeof(LTampon));
    if (LLus < 0) {
      LOk = false;
      break;
    }
    if (LLus == 0)
      break;
    AContenu.insert(AContenu.end(), LTampon, LTampon + LLus);
  }
  close(LDescripteur);
  if (!LOk)
    AContenu.clear();
  return LOk;
}

bool TGUIChoixFichierLocal::EcrireContenu(const std::string& AChemin, const std::vector<uint8_t>& AContenu)
{
  if (AChemin.empty() || !CreerDossierSiAbsent(DossierDe(AChemin)))
    return false;
  int LDescripteur = open(AChemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (LDescripteur < 0)
    return false;
  // Nobody else writes the file while it is replaced.
  if (lockf(LDescripteur, F_TLOCK, 0) != 0) {
    close(LDescripteur);
    return false;
  }
  size_t LEcrits = 0;
  while (LEcrits < AContenu.size()) {
    ssize_t n = write(LDescripteur, AContenu.data() + LEcrits, AContenu.size() - LEcrits);
    if (n <= 0)
      break;
    LEcrits += static_cast<size_t>(n);
  }
  bool LFerme = close(LDescripteur) == 0;
  return LEcrits == AContenu.size() && LFerme;
}

bool TGUIChoixRepertoireLocal::ChoisirRepertoire(std::string& ARepertoire, bool AUnc, const std::string& ATitre,
                                                 const std::string& ALibelleBouton)
{
  if (!TVnDialogueFichiers::ChoisirRepertoire(ARepertoire, ATitre, ALibelleBouton, nullptr, FChangerDossierCourant))
    return false;
  if (AUnc)
    ARepertoire = CheminUniverselLocal(ARepertoire);
  return true;
}

bool TGUIChoixRepertoireLocal::TesterAcces(const std::string& AChemin, bool AEcriture)
{
  std::error_code LErreur;
  if (AChemin.empty() || !fs::is_directory(fs::path(AChemin), LErreur))
    return false;
  return !AEcriture || DossierAccessibleEnEcriture(AChemin);
}

void TGUIChoixRepertoireLocal::OuvrirExplorateur(const std::string& AChemin)
{
  TVnDialogueFichiers::OuvertureExplorateur(AChemin.ends_with('/') ? AChemin : DossierDe(AChemin));
}
