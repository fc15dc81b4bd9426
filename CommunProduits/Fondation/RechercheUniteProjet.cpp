#include "CommunProduits/Fondation/RechercheUniteProjet.h"

#include <filesystem>
#include <fstream>
#include <string_view>

#include "Plateforme/Systeme/DossierRessources.h"

namespace
{
// The fields of one record of the index, tab separated.
std::vector<std::string_view> Champs(std::string_view ALigne)
{
  std::vector<std::string_view> LChamps;
  size_t LDebut = 0;
  for (size_t LTab; (LTab = ALigne.find('\t', LDebut)) != std::string_view::npos; LDebut = LTab + 1)
    LChamps.push_back(ALigne.substr(LDebut, LTab - LDebut));
  LChamps.push_back(ALigne.substr(LDebut));
  return LChamps;
}

// Calls AEnregistrement on each record of three fields; false when the index cannot be read.
template <class F>
bool ParcourirIndex(const std::string& ACheminIndex, F&& AEnregistrement)
{
  std::ifstream LFlux(ACheminIndex, std::ios::binary);
  if (!LFlux)
    return false;
  std::string LLigne;
  while (std::getline(LFlux, LLigne)) {
    if (!LLigne.empty() && LLigne.back() == '\r')
      LLigne.pop_back();
    const std::vector<std::string_view> c = Champs(LLigne);
    if (c.size() == 3 && !AEnregistrement(c[0], c[1], c[2]))
      break;
  }
  return true;
}
}  // namespace

std::string CheminIndexSources()
{
  // the data folder's parent: share/brevane of the build tree
  return std::filesystem::path(CheminRessource(".")).lexically_normal().parent_path().parent_path().append(NomIndexSources).string();
}

bool ChercherUniteDansDpr(const std::string& AUnite, TSearchPathUses& AResultat, bool AAvecUses)
{
  return ChercherUniteDansDpr(AUnite, AResultat, AAvecUses, CheminIndexSources());
}

bool ChercherUniteDansDpr(const std::string& AUnite, TSearchPathUses& AResultat, bool AAvecUses, const std::string& ACheminIndex)
{
  AResultat = TSearchPathUses{};
  bool LTrouve = false;
  const bool LLu = ParcourirIndex(ACheminIndex, [&](std::string_view AGenre, std::string_view AModule, std::string_view AValeur) {
    if (AModule != AUnite)
      return true;
    if (AGenre == "unite") {
      LTrouve = true;
      AResultat.FilePath = AValeur;
    } else if (AAvecUses && AGenre == "interface")
      AResultat.UsesInterfaces.emplace_back(AValeur);
    else if (AAvecUses && AGenre == "implementation")
      AResultat.UsesImplementation.emplace_back(AValeur);
    return true;
  });
  if (!LLu)
    AResultat.ErrorNotFound = RechercheUniteProjet_RS_ProjetIntrouvable.Texte();
  else if (!LTrouve || AUnite.empty()) {
    AResultat = TSearchPathUses{};
    AResultat.ErrorNotFound = RechercheUniteProjet_RS_UniteNonReferencee.Texte();
  }
  return AResultat.ErrorNotFound.empty();
}

std::string UniteDeClasse(const std::string& AClasse) { return UniteDeClasse(AClasse, CheminIndexSources()); }

std::string UniteDeClasse(const std::string& AClasse, const std::string& ACheminIndex)
{
  std::string LUnite;
  (void)ParcourirIndex(ACheminIndex, [&](std::string_view AGenre, std::string_view AClasseLue, std::string_view AModule) {
    if (AGenre == "classe" && AClasseLue == AClasse)
      LUnite = AModule;
    return LUnite.empty();
  });
  return LUnite;
}
