#include "AdminServeur/Serveurs/I_GestionDernieresBasesOuvertes.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
std::string DossierDe(const std::string& AChemin)
{
  size_t LPosition = AChemin.find_last_of('/');
  return LPosition == std::string::npos ? std::string() : AChemin.substr(0, LPosition + 1);
}

std::string ExtensionDe(const std::string& AChemin)
{
  size_t LPoint = AChemin.find_last_of('.');
  size_t LBarre = AChemin.find_last_of('/');
  if (LPoint == std::string::npos || (LBarre != std::string::npos && LPoint < LBarre))
    return {};
  return AChemin.substr(LPoint);
}

bool Existe(const std::string& AChemin, bool ADossier)
{
  std::error_code LErreur;
  return ADossier ? std::filesystem::is_directory(AChemin, LErreur) : std::filesystem::is_regular_file(AChemin, LErreur);
}

std::string AvecBarre(std::string ADossier)
{
  if (!ADossier.empty() && ADossier.back() != '/')
    ADossier += '/';
  return ADossier;
}
}  // namespace

bool TryGetGestionDernieresBasesOuvertes(IPtr<IGestionDernieresBasesOuvertes>& AGestion)
{
  return TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(AGestion);
}

std::string DossierDocumentsUtilisateur()
{
  if (const char* LDocuments = std::getenv("XDG_DOCUMENTS_DIR"); LDocuments && *LDocuments)
    return AvecBarre(LDocuments);
  const char* LMaison = std::getenv("HOME");
  return AvecBarre(std::string(LMaison ? LMaison : "") + "/Documents");
}

std::string NomFichierInitialBase(const std::string& AExtension, const std::string& ASousChemin, bool AVideSiDefaut)
{
  bool LDefaut = false;
  std::string LResultat;
  IPtr<IGestionDernieresBasesOuvertes> LBases;
  if (TryGetGestionDernieresBasesOuvertes(LBases) && LBases->GetNombreBases() > 0) {
    LResultat = LBases->GetCheminBase(0);
    if (MajusculesInvariantes(ExtensionDe(LResultat)) != MajusculesInvariantes(AExtension) && !Existe(LResultat, false)) {
      LDefaut = true;
      LResultat = DossierDe(LResultat) + "*" + AExtension;
    }
  } else {
    LDefaut = true;
    LResultat = DossierDocumentsUtilisateur() + ASousChemin + "*" + AExtension;
  }
  if (!Existe(DossierDe(LResultat), true)) {
    LDefaut = true;
    LResultat = "*" + AExtension;
  }
  return AVideSiDefaut && LDefaut ? std::string() : LResultat;
}
