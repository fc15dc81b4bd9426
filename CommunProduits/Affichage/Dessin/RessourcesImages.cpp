/*
 * Finds picture bytes by name and kind, asking the registered language module first and the bundle
 * folder second. The folder's index is parsed into a list, which keeps the file's order, and a map
 * from (upper-cased name, kind) to a position in that list. It is loaded on first need and kept
 * until the folder changes. One mutex guards the folder setting and the index, while picture files
 * are read outside it.
 */
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "CommunProduits/Affichage/Dessin/RessourcesImagesEssais.h"
#include "Plateforme/Systeme/DossierRessources.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/ServiceInscrit.h"
#include "Plateforme/Systeme/Unicode.h"

namespace fs = std::filesystem;

namespace
{
constexpr const char* NomIndex = "Index.txt";
constexpr const char* SousDossierBundle = "Images";

struct TEntree
{
  std::string Nom;
  TypeRessourceImage Type;
  std::string Fichier;
};

struct TIndex
{
  std::string Dossier;
  std::vector<TEntree> Entrees;
  std::map<std::pair<std::string, TypeRessourceImage>, size_t> ParCle;
};

// Guards GDossierDefini and GIndex. Index() does not lock by itself: its callers must hold this
// mutex for as long as they use the reference it returns, since a change of folder replaces the
// whole index.
std::mutex GVerrou;
std::string GDossierDefini;
std::unique_ptr<TIndex> GIndex;

// Resource names ignore case, whatever the language.
std::string Cle(const std::string& ANom) { return MajusculesInvariantes(ANom); }

bool LireType(const std::string& ATexte, TypeRessourceImage& AType)
{
  if (ATexte == "PNG")
    AType = triPng;
  else if (ATexte == "JPEG")
    AType = triJpeg;
  else if (ATexte == "BITMAP")
    AType = triBitmap;
  else
    return false;
  return true;
}

// A file named by the index stays in the bundle's folder.
bool FichierSimple(const std::string& AFichier)
{
  return !AFichier.empty() && AFichier.find('/') == std::string::npos && AFichier.find('\\') == std::string::npos && AFichier != "." &&
    AFichier != "..";
}

std::string DossierTrouve()
{
  // With an error code, a failing existence check counts as "not found" instead of throwing.
  std::error_code e;
  fs::path LIndex = CheminRessource((fs::path(SousDossierBundle) / NomIndex).string());
  return fs::exists(LIndex, e) ? LIndex.parent_path().string() : std::string();
}

// Lines that are empty, start with #, lack a field or name an unknown kind are skipped without
// error, so one bad line does not lose the rest.
std::unique_ptr<TIndex> ChargerIndex(const std::string& ADossier)
{
  auto LIndex = std::make_unique<TIndex>();
  LIndex->Dossier = ADossier;
  std::ifstream LFlux(fs::path(ADossier) / NomIndex);
  std::string LLigne;
  while (std::getline(LFlux, LLigne)) {
    // getline leaves the carriage return of a CRLF line, which would otherwise end up in the file
    // name.
    if (!LLigne.empty() && LLigne.back() == '\r')
      LLigne.pop_back();
    if (LLigne.empty() || LLigne[0] == '#')
      continue;
    std::istringstream LChamps(LLigne);
    std::string LNom, LType, LFichier;
    TypeRessourceImage T;
    if (!std::getline(LChamps, LNom, '\t') || !std::getline(LChamps, LType, '\t') || !std::getline(LChamps, LFichier))
      continue;
    if (LNom.empty() || !LireType(LType, T) || !FichierSimple(LFichier))
      continue;
    auto LCle = std::make_pair(Cle(LNom), T);
    // The first line for a key wins: after "CocheVerte PNG", a line "cocheverte PNG" is dropped,
    // but "CocheVerte JPEG" is a separate key.
    if (LIndex->ParCle.contains(LCle))
      continue;
    // The size is taken before the push, so it is the position the new entry will have.
    LIndex->ParCle[LCle] = LIndex->Entrees.size();
    LIndex->Entrees.push_back({LNom, T, LFichier});
  }
  return LIndex;
}

// The index of the current folder, read once per folder.
const TIndex& Index()
{
  std::string LDossier = GDossierDefini.empty() ? DossierTrouve() : GDossierDefini;
  if (!GIndex || GIndex->Dossier != LDossier)
    GIndex = ChargerIndex(LDossier);
  return *GIndex;
}
}  // namespace

void DefinirDossierRessourcesImages(const std::string& ADossier)
{
  std::lock_guard LVerrou(GVerrou);
  GDossierDefini = ADossier;
}

std::string DossierRessourcesImages()
{
  std::lock_guard LVerrou(GVerrou);
  return Index().Dossier;
}

bool TrouverRessourceImage(const std::string& ANom, TypeRessourceImage AType, std::vector<uint8_t>& AOctets)
{
  if (IPtr<ISourceRessourcesImages> LModule = TServiceInscrit<ISourceRessourcesImages>::Courant())
    if (LModule->TrouverRessourceImage(ANom, AType, AOctets))
      return true;
  // Only the path is worked out under the lock; it is a copy, so the index may be replaced while
  // the file is being read.
  fs::path LChemin;
  {
    std::lock_guard LVerrou(GVerrou);
    const TIndex& LIndex = Index();
    auto it = LIndex.ParCle.find({Cle(ANom), AType});
    if (it == LIndex.ParCle.end())
      return false;
    LChemin = fs::path(LIndex.Dossier) / LIndex.Entrees[it->second].Fichier;
  }
  std::ifstream LFlux(LChemin, std::ios::binary);
  // A resource that is indexed but cannot be opened raises, whereas an unknown name returns false.
  if (!LFlux)
    throw EResNotFound(Format(RessourcesImages_RS_LectureImpossible_SS, {ANom, LChemin.string()}));
  AOctets.assign(std::istreambuf_iterator<char>(LFlux), std::istreambuf_iterator<char>());
  if (LFlux.bad())
    throw EResNotFound(Format(RessourcesImages_RS_LectureImpossible_SS, {ANom, LChemin.string()}));
  return true;
}

std::vector<uint8_t> LireRessourceImage(const std::string& ANom, TypeRessourceImage AType)
{
  std::vector<uint8_t> LOctets;
  if (!TrouverRessourceImage(ANom, AType, LOctets))
    throw EResNotFound(Format(RessourcesImages_RS_RessourceIntrouvable_S, {ANom}));
  return LOctets;
}

std::vector<std::string> NomsRessourcesImages(TypeRessourceImage AType)
{
  // Lists the bundle alone: pictures that only the language module has do not appear.
  std::lock_guard LVerrou(GVerrou);
  std::vector<std::string> LRes;
  for (const TEntree& E : Index().Entrees)
    if (E.Type == AType)
      LRes.push_back(E.Nom);
  return LRes;
}
