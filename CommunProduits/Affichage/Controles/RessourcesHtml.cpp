/*
 * Finds the text of an HTML resource by name, first in the registered language module and then in
 * a folder of files listed by an index. The index is read again at each lookup that reaches the
 * folder, so a changed folder takes effect at the next call. The folder set for tests is the one
 * shared state here, under a mutex.
 */
#include "CommunProduits/Affichage/Controles/RessourcesHtml.h"
#include "CommunProduits/Affichage/Controles/RessourcesHtmlEssais.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include "Plateforme/Systeme/DossierRessources.h"
#include "Plateforme/Systeme/ServiceInscrit.h"
#include "Plateforme/Systeme/Unicode.h"

namespace fs = std::filesystem;

namespace
{
constexpr const char* SousDossierBundle = "FichesAide";
constexpr const char* NomIndex = "Index.txt";

std::mutex GVerrou;
std::string GDossierDefini;

struct TEntree
{
  std::string Nom;
  std::string Fichier;
};

// Accepts a bare file name: an empty one, one with a slash or backslash, "." and ".." are refused.
bool FichierSimple(const std::string& AFichier)
{
  return !AFichier.empty() && AFichier.find('/') == std::string::npos && AFichier.find('\\') == std::string::npos && AFichier != "." &&
    AFichier != "..";
}

std::vector<TEntree> LireIndex(const std::string& ADossier)
{
  std::vector<TEntree> LEntrees;
  std::ifstream LFlux(fs::path(ADossier) / NomIndex);
  std::string LLigne;
  while (std::getline(LFlux, LLigne)) {
    if (!LLigne.empty() && LLigne.back() == '\r')
      LLigne.pop_back();
    if (LLigne.empty() || LLigne[0] == '#')
      continue;
    // The first tab parts the name from the file; a line without one is skipped.
    const size_t LTab = LLigne.find('\t');
    if (LTab == std::string::npos)
      continue;
    TEntree E{LLigne.substr(0, LTab), LLigne.substr(LTab + 1)};
    if (!E.Nom.empty() && FichierSimple(E.Fichier))
      LEntrees.push_back(std::move(E));
  }
  return LEntrees;
}

bool LireFichierBorne(const fs::path& AChemin, std::string& ATexte)
{
  std::error_code e;
  if (!fs::is_regular_file(AChemin, e))
    return false;
  // The size is checked before the text is allocated, so an oversized file costs no memory.
  const uintmax_t LTaille = fs::file_size(AChemin, e);
  if (e || LTaille > TailleMaxRessourceHtml)
    return false;
  std::ifstream LFlux(AChemin, std::ios::binary);
  ATexte.assign(static_cast<size_t>(LTaille), '\0');
  LFlux.read(ATexte.data(), static_cast<std::streamsize>(LTaille));
  // A short read counts as a failure, and the caller clears the partial text.
  return static_cast<uintmax_t>(LFlux.gcount()) == LTaille;
}
}  // namespace

std::string DossierRessourcesHtml()
{
  {
    // The inner block frees the lock before the bundle path is looked up.
    std::lock_guard LVerrou(GVerrou);
    if (!GDossierDefini.empty())
      return GDossierDefini;
  }
  return CheminRessource(SousDossierBundle);
}

void DefinirDossierRessourcesHtml(const std::string& ADossier)
{
  std::lock_guard LVerrou(GVerrou);
  GDossierDefini = ADossier;
}

bool TrouverRessourceHtml(const std::string& ANom, std::string& ATexte)
{
  ATexte.clear();
  if (ANom.empty())
    return false;
  // The module in force first; what it lacks (or holds too large) comes from the bundle.
  if (IPtr<ISourceRessourcesHtml> LModule = TServiceInscrit<ISourceRessourcesHtml>::Courant()) {
    if (LModule->TrouverRessourceHtml(ANom, ATexte) && ATexte.size() <= TailleMaxRessourceHtml)
      return true;
    ATexte.clear();
  }
  const std::string LDossier = DossierRessourcesHtml();
  const std::string LCle = MajusculesInvariantes(ANom);
  for (const TEntree& E : LireIndex(LDossier))
    if (MajusculesInvariantes(E.Nom) == LCle) {
      if (LireFichierBorne(fs::path(LDossier) / E.Fichier, ATexte))
        return true;
      // The first entry with the name decides: if its file cannot be read, a later duplicate is
      // not tried.
      ATexte.clear();
      return false;
    }
  return false;
}

std::vector<std::string> NomsRessourcesHtml()
{
  std::vector<std::string> LNoms;
  for (const TEntree& E : LireIndex(DossierRessourcesHtml()))
    LNoms.push_back(E.Nom);
  return LNoms;
}
