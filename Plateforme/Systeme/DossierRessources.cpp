#include "Plateforme/Systeme/DossierRessources.h"

#include <filesystem>
#include <system_error>

#include "Plateforme/Systeme/DossiersSysteme.h"

namespace fs = std::filesystem;

// The build gives the way from a program's folder to the data ("../share/brevane/Ressources"),
// the one it installs them by.
#ifndef VN_RESSOURCES_DEPUIS_PROGRAMME
#error "VN_RESSOURCES_DEPUIS_PROGRAMME comes from cmake/Ressources.cmake"
#endif

std::vector<std::string> DossiersRessources(std::string_view ADossierProgramme)
{
  const fs::path LProgramme(ADossierProgramme);
  return {(LProgramme / "Ressources").string(), (LProgramme / VN_RESSOURCES_DEPUIS_PROGRAMME).lexically_normal().string()};
}

std::string TrouverRessource(std::string_view ADossierProgramme, std::string_view ARelatif)
{
  const std::vector<std::string> LDossiers = DossiersRessources(ADossierProgramme);
  std::error_code LErreur;
  for (const std::string& LDossier : LDossiers)
    if (fs::path LChemin = fs::path(LDossier) / ARelatif; fs::exists(LChemin, LErreur))
      return LChemin.string();
  return (fs::path(LDossiers.back()) / ARelatif).string();
}

std::string CheminRessource(std::string_view ARelatif)
{
  std::string LDossier = ".";
  try {
    LDossier = fs::path(CheminProgrammeCourant()).parent_path().string();
  } catch (const Exception&) {
    // Without its own path the program looks beside the current folder.
  }
  return TrouverRessource(LDossier, ARelatif);
}
