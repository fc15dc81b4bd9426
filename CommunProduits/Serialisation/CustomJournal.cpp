#include "CommunProduits/Serialisation/CustomJournal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/FichierTrace.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr int64_t COctetsParMo = 1048576;
// Milliseconds from 1601-01-01 to 1970-01-01.
constexpr int64_t CEcartUnixMs = 11644473600000;

std::string DossierCourant()
{
  char LTampon[4096];
  return ::getcwd(LTampon, sizeof LTampon) ? std::string(LTampon) + "/" : std::string();
}
}  // namespace

TCustomJournal::TCustomJournal(const std::string& ANom, const std::string& AMotifFichiers, uint8_t ACritereTri, uint8_t ALibererAZero,
                               uint8_t ANiveau, int32_t ATailleMaxMo, bool AIndicateur)
    : TObjetInterfacable(ALibererAZero == 1),
      FNom(ANom),
      FMotifFichiers(AMotifFichiers),
      FNiveau(ANiveau),
      FTailleMaxMo(ATailleMaxMo),
      FIndicateur(AIndicateur),
      FCritereTri(ACritereTri)
{
  FDossier = DossierDuChemin(AMotifFichiers);
  std::string LNom = AMotifFichiers.substr(FDossier.size());
  size_t LPoint = LNom.find_last_of('.');
  FExtension = LPoint == std::string::npos ? std::string() : LNom.substr(LPoint);
}

TCustomJournal::~TCustomJournal() = default;

void TCustomJournal::Tracer(const std::string& ATexte)
{
  std::lock_guard LVerrou(FVerrou);
  if (FNiveau != 0)
    TracerLigne(ATexte);
}

void TCustomJournal::TracerJson(std::unique_ptr<nlohmann::json> AObjet)
{
  std::lock_guard LVerrou(FVerrou);
  if (FNiveau != 0 && AObjet)
    TracerLigneJson(*AObjet);
}

void TCustomJournal::TracerLigneJson(const nlohmann::json& AObjet)
{
  std::string LTexte;
  try {
    LTexte = AObjet.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (...) {
    return;
  }
  TracerLigne(LTexte);
}

void TCustomJournal::FormatterEtTracer(const std::string& AFormat, std::initializer_list<TArgFormat> AArguments)
{
  std::lock_guard LVerrou(FVerrou);
  if (FNiveau == 0)
    return;
  std::string LTexte;
  try {
    LTexte = Format(AFormat, AArguments);
  } catch (...) {
    return;  // a pattern that does not fit its arguments loses the line
  }
  TracerLigne(LTexte);
}

void TCustomJournal::Indenter()
{
  std::lock_guard LVerrou(FVerrou);
  FIndentation += 2;
}

void TCustomJournal::Desindenter()
{
  std::lock_guard LVerrou(FVerrou);
  if (FIndentation > 1)
    FIndentation -= 2;
}

uint8_t TCustomJournal::GetNiveau()
{
  std::lock_guard LVerrou(FVerrou);
  return FNiveau;
}

void TCustomJournal::SetNiveau(uint8_t ANiveau)
{
  std::lock_guard LVerrou(FVerrou);
  FNiveau = ANiveau;
}

void TCustomJournal::SetEntete(const std::string& AEntete)
{
  std::lock_guard LVerrou(FVerrou);
  FEntete = AEntete;
}

void TCustomJournal::SetTailleMax(int32_t AMegaOctets)
{
  std::lock_guard LVerrou(FVerrou);
  FTailleMaxMo = AMegaOctets;
}

std::string TCustomJournal::GetNomFichierSuffixe(const std::string& ASuffixe) { return FDossier + ASuffixe + FExtension; }

std::vector<TypeInfosFichier> TCustomJournal::GetListeFichiers()
{
  std::vector<TypeInfosFichier> LListe;
  try {
    std::string LDossier = CheminAbsolu(DossierCourant(), FDossier.empty() ? "." : FDossier, false);
    if (!LDossier.empty() && LDossier.back() != '/')
      LDossier += '/';
    for (const std::string& LNom : ListerFichiers(LDossier, "*" + FExtension, true)) {
      struct stat LInfo
      {};
      if (::stat((LDossier + LNom).c_str(), &LInfo) != 0 || !S_ISREG(LInfo.st_mode))
        continue;
      int64_t LMs = static_cast<int64_t>(LInfo.st_mtim.tv_sec) * 1000 + LInfo.st_mtim.tv_nsec / 1000000 + CEcartUnixMs;
      TypeInfosFichier LFichier{LNom, UtcMsEnDateTime(LMs, false), static_cast<int64_t>(LInfo.st_size)};
      bool (*LAvant)(const TypeInfosFichier&, const TypeInfosFichier&) = FCritereTri == 1
        ? +[](const TypeInfosFichier& A, const TypeInfosFichier& B) { return A.Date < B.Date; }
        : +[](const TypeInfosFichier& A, const TypeInfosFichier& B) { return A.Nom < B.Nom; };
      LListe.insert(std::lower_bound(LListe.begin(), LListe.end(), LFichier, LAvant), std::move(LFichier));
    }
  } catch (...) {
    // A folder that cannot be read lists no file.
  }
  return LListe;
}

void TCustomJournal::PurgerFichiers()
{
  try {
    if (FTailleMaxMo == 0)
      return;
    int64_t LPlafond = static_cast<int64_t>(FTailleMaxMo) * COctetsParMo;
    std::vector<TypeInfosFichier> LFichiers = GetListeFichiers();
    int64_t LTotal = 0;
    for (auto LIt = LFichiers.rbegin(); LIt != LFichiers.rend(); ++LIt) {
      LTotal += LIt->Taille;
      if (LTotal > LPlafond)
        ::unlink((FDossier + LIt->Nom).c_str());
    }
  } catch (...) {}
}

IFormatter* TCustomJournal::FormateurCourant()
{
  if (!FCache)
    FCache.reset(Creer<TCacheFormateurFichierTexte>(FEntete.empty() ? std::string() : FEntete + "\r\n"));
  std::string LChemin = GetNomFichier();
  if (LChemin != FFichierCourant) {
    std::string LDossier = DossierDuChemin(LChemin);
    if (!LDossier.empty())
      (void)CreerDossierSiAbsent(LDossier);
    if (!FichierExiste(LChemin))
      PurgerFichiers();
  }
  IFormatter* LFormateur = FCache->GetFormateur(LChemin);
  // Remembered once open only, so that a folder that could not be created is tried again.
  FFichierCourant = LChemin;
  return LFormateur;
}

void TCustomJournal::SupprimerFichier(const std::string& ASuffixe)
{
  std::lock_guard LVerrou(FVerrou);
  try {
    // The suffix names a file of this journal's folder, never a path elsewhere.
    if (ASuffixe.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
      return;
    std::string LChemin = GetNomFichierSuffixe(ASuffixe);
    if (FCache && MajusculesInvariantes(FCache->GetNomFichier()) == MajusculesInvariantes(LChemin)) {
      FCache.reset();
      FFichierCourant.clear();
    }
    ::unlink(LChemin.c_str());
  } catch (...) {}
}
