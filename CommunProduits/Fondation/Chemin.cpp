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
#include "Plateforme/Systeme/Unicode.h"

namespace
{
bool AUnLecteur(std::string_view AChemin)
{
  return (AChemin.size() >= 2 && std::isalpha(static_cast<unsigned char>(AChemin[0])) && AChemin[1] == ':') ||
         AChemin.starts_with("\\\\");
}

std::string DossierCourant()
{
  std::vector<char> LTampon(PATH_MAX);
  while (!getcwd(LTampon.data(), LTampon.size())) {
    if (errno != ERANGE)
      LeverErreurSysteme("getcwd", errno);
    LTampon.resize(LTampon.size() * 2);
  }
  return LTampon.data();
}

std::string Normaliser(std::string_view AChemin)
{
  std::string LComplet = AChemin.starts_with('/') ? std::string(AChemin) : DossierCourant() + "/" + std::string(AChemin);
  bool LFinal = LComplet.ends_with('/') || LComplet.ends_with("/.") || LComplet.ends_with("/..");
  std::vector<std::string_view> LSegments;
  std::string_view LReste(LComplet);
  while (!LReste.empty()) {
    size_t p = LReste.find('/');
    std::string_view LSegment = LReste.substr(0, p);
    LReste = p == std::string_view::npos ? std::string_view() : LReste.substr(p + 1);
    if (LSegment.empty() || LSegment == ".")
      continue;
    if (LSegment == "..") {
      if (!LSegments.empty())
        LSegments.pop_back();
      continue;
    }
    LSegments.push_back(LSegment);
  }
  std::string LRes;
  for (std::string_view LSegment : LSegments)
    LRes.append("/").append(LSegment);
  if (LRes.empty() || LFinal)
    LRes += '/';
  return LRes;
}

std::string DossierDe(std::string_view AChemin)
{
  size_t p = AChemin.rfind('/');
  return p == std::string_view::npos ? std::string() : std::string(AChemin.substr(0, p + 1));
}

bool FinitParSansCasse(std::string_view ATexte, std::string_view AFin)
{
  return ATexte.size() >= AFin.size() &&
         MinusculesInvariantes(ATexte.substr(ATexte.size() - AFin.size())) == MinusculesInvariantes(AFin);
}

std::string CheminProgramme()
{
  std::vector<char> LTampon(PATH_MAX);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", LTampon.data(), LTampon.size());
    if (n < 0)
      LeverErreurSysteme("readlink", errno);
    if (static_cast<size_t>(n) < LTampon.size())
      return std::string(LTampon.data(), static_cast<size_t>(n));
    LTampon.resize(LTampon.size() * 2);
  }
}

std::mutex GVerrouDossiers;
TypeNomEtPlateformeDossierBin GDossiersBin[2];
}  // namespace

bool EstCheminAbsolu(std::string_view AChemin)
{
  return AChemin.starts_with('/') || AUnLecteur(AChemin);
}

std::string CheminAbsolu(std::string_view ABase, std::string_view AChemin, bool ADevelopper)
{
  std::string LRes;
  if (ABase.empty() || EstCheminAbsolu(AChemin)) {
    LRes = AChemin;
  } else {
    LRes = ABase;
    if (!LRes.ends_with('/'))
      LRes += '/';
    LRes += AChemin;
  }
  // a Windows drive path has no meaning for this file system: it is kept as written
  if (ADevelopper && !AUnLecteur(LRes))
    LRes = Normaliser(LRes);
  return LRes;
}

std::string DossierCommun(std::string_view AA, std::string_view AB)
{
  std::string LA(AA), LB(AB);
  if (!LA.ends_with('/'))
    LA += '/';
  if (!LB.ends_with('/'))
    LB += '/';
  // the file system tells names apart by their case, so the comparison does too
  return DossierDe(PrefixeCommun(LA, LB, true));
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
    const char* LValeur = LNom.empty() ? nullptr : std::getenv(LNom.c_str());
    if (LValeur) {
      LRes.append(LValeur);
      i = LFin + 1;
    } else {
      // the closing "%" may open the next name
      LRes.append(ATexte.substr(LDebut, LFin - LDebut));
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
  if (ARecord.Nom.empty())
    InitDepuisDossier(ARecord, DossierDe(CheminProgramme()));
}

TypeNomEtPlateformeDossierBin GetNomEtPlateformeDossierBin(int AGenre)
{
  std::lock_guard LVerrou(GVerrouDossiers);
  TypeNomEtPlateformeDossierBin& LRecord = GDossiersBin[AGenre == 1 ? 1 : 0];
  TypeNomEtPlateformeDossierBin::Init(LRecord, AGenre);
  return LRecord;
}

std::string GetDossierBin(int AGenre)
{
  return GetNomEtPlateformeDossierBin(AGenre).Nom;
}

std::string DossierBinPlateforme(std::string_view ASousDossier, int AGenre)
{
  TypeNomEtPlateformeDossierBin LRecord = GetNomEtPlateformeDossierBin(AGenre);
  std::string LRes = LRecord.Nom;
  if (!ASousDossier.empty())
    LRes.append(ASousDossier).append("/");
  if (!LRecord.Plateforme.empty())
    LRes.append(LRecord.Plateforme).append("/");
  return LRes;
}

void FinaliserDossiersBin()
{
  std::lock_guard LVerrou(GVerrouDossiers);
  for (auto& LRecord : GDossiersBin)
    LRecord = {};
}
