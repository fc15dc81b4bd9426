/*
 * Builds absolute paths, resolves their "." and ".." segments as text, and finds the folder of the
 * binaries from the path of the running program. Normaliser chooses the root and the separator,
 * "/" for local paths or "\" for paths with a drive or a share, and ResoudreSegments rebuilds the
 * rest; the file system is asked only for the current folder, when a local path is relative. The
 * binaries folder is computed on first request, kept in one of two slots under a mutex, and
 * emptied by FinaliserDossiersBin.
 */
#include "CommunProduits/Fondation/Chemin.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
bool AUnLecteur(std::string_view AChemin)
{
  // The cast matters: isalpha is undefined for a negative char, which an accented letter can give.
  return (AChemin.size() >= 2 && std::isalpha(static_cast<unsigned char>(AChemin[0])) && AChemin[1] == ':') || AChemin.starts_with("\\\\");
}

std::string DossierCourant()
{
  std::vector<char> LTampon(PATH_MAX);
  // ERANGE means the buffer is too small, so it is doubled and the call repeated; any other error
  // raises.
  while (!getcwd(LTampon.data(), LTampon.size())) {
    if (errno != ERANGE)
      LeverErreurSysteme("getcwd", errno);
    LTampon.resize(LTampon.size() * 2);
  }
  return LTampon.data();
}

// Resolves the "." and ".." segments below a root that they never climb above.
std::string ResoudreSegments(std::string ARacine, std::string_view AReste, char ASeparateur)
{
  // as the platform does: a final separator stays, a final "." or ".." leaves none
  bool LFinal = AReste.ends_with('/') || (ASeparateur == '\\' && AReste.ends_with('\\'));
  std::vector<std::string_view> LSegments;
  while (!AReste.empty()) {
    // In a local path a backslash is an ordinary character of a name; in the Windows form both
    // signs separate.
    size_t p = ASeparateur == '/' ? AReste.find('/') : AReste.find_first_of("\\/");
    std::string_view LSegment = AReste.substr(0, p);
    AReste = p == std::string_view::npos ? std::string_view() : AReste.substr(p + 1);
    // Skipping empty segments merges repeated separators and absorbs a leading one.
    if (LSegment.empty() || LSegment == ".")
      continue;
    if (LSegment == "..") {
      // At the root ".." has nothing to remove and is ignored: "/../a" gives "/a".
      if (!LSegments.empty())
        LSegments.pop_back();
      continue;
    }
    LSegments.push_back(LSegment);
  }
  std::string LRes = std::move(ARacine);
  for (size_t i = 0; i < LSegments.size(); ++i) {
    if (i > 0)
      LRes += ASeparateur;
    LRes.append(LSegments[i]);
  }
  // With no segment left the root stands alone, so "/a/../" gives "/" and not "//".
  if (LFinal && !LSegments.empty())
    LRes += ASeparateur;
  return LRes;
}

std::string Normaliser(std::string_view AChemin)
{
  if (!AUnLecteur(AChemin)) {
    std::string LComplet = AChemin.starts_with('/') ? std::string(AChemin) : DossierCourant() + "/" + std::string(AChemin);
    return ResoudreSegments("/", LComplet, '/');
  }
  // a path of a Windows machine (a server's): its drive or share is the root
  size_t LRacine;
  if (AChemin.starts_with("\\\\")) {
    // For "\\srv\part\x" the separators are found at 5 and 10, so the root is the first 11
    // characters, "\\srv\part\". Without a separator after the share, the whole path is the root.
    size_t LServeur = AChemin.find_first_of("\\/", 2);
    size_t LPartage = LServeur == std::string_view::npos ? LServeur : AChemin.find_first_of("\\/", LServeur + 1);
    LRacine = LPartage == std::string_view::npos ? AChemin.size() : LPartage + 1;
  } else {
    // "C:/a" has the root "C:/", rewritten below as "C:\"; "C:a" has the root "C:" and stays
    // relative to its drive.
    LRacine = AChemin.size() > 2 && (AChemin[2] == '\\' || AChemin[2] == '/') ? 3 : 2;
  }
  std::string LRacineTexte(AChemin.substr(0, LRacine));
  if (LRacineTexte.size() == 3)
    LRacineTexte[2] = '\\';
  return ResoudreSegments(LRacineTexte, AChemin.substr(LRacine), '\\');
}

std::string DossierDe(std::string_view AChemin)
{
  size_t p = AChemin.rfind('/');
  return p == std::string_view::npos ? std::string() : std::string(AChemin.substr(0, p + 1));
}

bool FinitParSansCasse(std::string_view ATexte, std::string_view AFin)
{
  return ATexte.size() >= AFin.size() && MinusculesInvariantes(ATexte.substr(ATexte.size() - AFin.size())) == MinusculesInvariantes(AFin);
}

// Guards GDossiersBin. Init and InitDepuisDossier do not lock, so the caller must hold it when
// passing a shared slot.
std::mutex GVerrouDossiers;
TypeNomEtPlateformeDossierBin GDossiersBin[2];
}  // namespace

bool EstCheminAbsolu(std::string_view AChemin) { return AChemin.starts_with('/') || AUnLecteur(AChemin); }

std::string CheminAbsolu(std::string_view ABase, std::string_view AChemin, bool ADevelopper)
{
  std::string LRes;
  // An absolute path ignores the base. With an empty base a relative path comes back as it is,
  // unless ADevelopper resolves it against the current folder.
  if (ABase.empty() || EstCheminAbsolu(AChemin)) {
    LRes = AChemin;
  } else {
    // a base on a Windows machine (a server's folder) is joined in its own form
    char LSeparateur = AUnLecteur(ABase) ? '\\' : '/';
    LRes = ABase;
    if (!LRes.ends_with(LSeparateur))
      LRes += LSeparateur;
    LRes += AChemin;
  }
  if (ADevelopper)
    LRes = Normaliser(LRes);
  return LRes;
}

std::string DossierCommun(std::string_view AA, std::string_view AB)
{
  // This file system tells names apart by their case, so the comparison does too; paths of a
  // Windows machine are compared as Windows does, without regard to case.
  bool LWindows = AUnLecteur(AA) && AUnLecteur(AB);
  char LSeparateur = LWindows ? '\\' : '/';
  std::string LA(AA), LB(AB);
  // The final separators make whole names compare: "/a" and "/a/b" give "/a/", while "/a/bc" and
  // "/a/bd" share "/a/b", cut back to "/a/".
  if (!LA.ends_with(LSeparateur))
    LA += LSeparateur;
  if (!LB.ends_with(LSeparateur))
    LB += LSeparateur;
  std::string LPrefixe = PrefixeCommun(LA, LB, !LWindows);
  size_t p = LPrefixe.rfind(LSeparateur);
  return p == std::string::npos ? std::string() : LPrefixe.substr(0, p + 1);
}

std::string DevelopperVariablesEnvironnement(std::string_view ATexte)
{
  std::string LRes;
  size_t i = 0;
  while (i < ATexte.size()) {
    size_t LDebut = ATexte.find('%', i);
    size_t LFin = LDebut == std::string_view::npos ? LDebut : ATexte.find('%', LDebut + 1);
    if (LFin == std::string_view::npos) {
      LRes.append(ATexte.substr(i));
      break;
    }
    LRes.append(ATexte.substr(i, LDebut - i));
    std::string LNom(ATexte.substr(LDebut + 1, LFin - LDebut - 1));
    // An empty name, from "%%", is not looked up.
    const char* LValeur = LNom.empty() ? nullptr : std::getenv(LNom.c_str());
    if (LValeur) {
      LRes.append(LValeur);
      // Resumes after the closing "%", so a "%" inside the inserted value is not expanded again.
      i = LFin + 1;
    } else {
      // the closing "%" may open the next name
      LRes.append(ATexte.substr(LDebut, LFin - LDebut));
      // With X unset, "a%X%HOME%" first yields "a%X", then the same "%" opens HOME.
      i = LFin;
    }
  }
  return LRes;
}

void TypeNomEtPlateformeDossierBin::InitDepuisDossier(TypeNomEtPlateformeDossierBin& ARecord, std::string_view ADossier)
{
  ARecord.Nom = ADossier;
  if (!ARecord.Nom.ends_with('/'))
    ARecord.Nom += '/';
  ARecord.Plateforme.clear();
  ARecord.Configuration.clear();
  if (!FinitParSansCasse(ARecord.Nom, "/win64/"))
    return;
  // Seven is the length of "/win64/". "/opt/app/bin/Release/win64/" becomes "/opt/app/bin/" with
  // the configuration "Release"; "/opt/app/bin/win64/" has no level between, so it stays whole
  // with no platform.
  std::string LConfiguration = ARecord.Nom.substr(0, ARecord.Nom.size() - 7);
  std::string LParent = DossierDe(LConfiguration);
  if (!FinitParSansCasse(LParent, "/bin/"))
    return;
  ARecord.Nom = LParent;
  ARecord.Plateforme = "win64";
  ARecord.Configuration = LConfiguration.substr(LParent.size());
}

void TypeNomEtPlateformeDossierBin::Init(TypeNomEtPlateformeDossierBin& ARecord, int AGenre)
{
  (void)AGenre;  // one executable: the main program holds this code
  // An empty name marks a slot not yet filled; once filled it ends with "/" and is not computed
  // again.
  if (ARecord.Nom.empty())
    InitDepuisDossier(ARecord, DossierDe(CheminProgrammeCourant()));
}

TypeNomEtPlateformeDossierBin GetNomEtPlateformeDossierBin(int AGenre)
{
  std::lock_guard LVerrou(GVerrouDossiers);
  // Any kind other than 1 shares slot 0. The result is copied while the lock is held, so callers
  // keep their own record.
  TypeNomEtPlateformeDossierBin& LRecord = GDossiersBin[AGenre == 1 ? 1 : 0];
  TypeNomEtPlateformeDossierBin::Init(LRecord, AGenre);
  return LRecord;
}

std::string GetDossierBin(int AGenre) { return GetNomEtPlateformeDossierBin(AGenre).Nom; }

std::string DossierBinPlateforme(std::string_view ASousDossier, int AGenre)
{
  TypeNomEtPlateformeDossierBin LRecord = GetNomEtPlateformeDossierBin(AGenre);
  std::string LRes = LRecord.Nom;
  // The subfolder comes before the platform: "Fr" gives "Fr/win64/" below the binaries folder, and
  // the configuration is left out.
  if (!ASousDossier.empty())
    LRes.append(ASousDossier).append("/");
  if (!LRecord.Plateforme.empty())
    LRes.append(LRecord.Plateforme).append("/");
  return LRes;
}

void FinaliserDossiersBin()
{
  std::lock_guard LVerrou(GVerrouDossiers);
  // Emptying the names makes the next request compute the folders again.
  for (auto& LRecord : GDossiersBin)
    LRecord = {};
}
