#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"

#include <algorithm>

#include "Plateforme/Systeme/Format.h"

namespace
{
std::string Motifs(const std::vector<const TypeDefinitionFiltre*>& ADefinitions)
{
  std::string LRes;
  for (const TypeDefinitionFiltre* LDefinition : ADefinitions) {
    if (!LRes.empty())
      LRes += ";";
    LRes += "*" + LDefinition->Extension;
  }
  return LRes;
}
}  // namespace

bool TypeDefinitionsFiltre::TryContruireFiltreTous(TypeDefinitionFiltre& AFiltre) const
{
  if (!FAvecFiltreTous || FDefinitions.size() < 2)
    return false;
  std::vector<const TypeDefinitionFiltre*> LToutes;
  for (const TypeDefinitionFiltre& LDefinition : FDefinitions)
    LToutes.push_back(&LDefinition);
  std::string LMotifs = Motifs(LToutes);
  AFiltre.Init(Format("%s (%s)", {I_GUISystemeFichiers_RS_FiltreTous.Texte(), LMotifs}), LMotifs);
  return true;
}

std::string TypeDefinitionsFiltre::ConstruireChaineFiltre() const
{
  std::string LRes;
  TypeDefinitionFiltre LTous;
  if (TryContruireFiltreTous(LTous))
    LRes += Format("%s|%s|", {LTous.Titre, LTous.Extension});
  std::vector<std::string> LGroupesEcrits;
  for (size_t i = 0; i < FDefinitions.size(); ++i) {
    const TypeDefinitionFiltre& LDefinition = FDefinitions[i];
    const std::string& LGroupe = LDefinition.TitreRegroupement;
    if (!LGroupe.empty() && std::find(LGroupesEcrits.begin(), LGroupesEcrits.end(), LGroupe) == LGroupesEcrits.end()) {
      LGroupesEcrits.push_back(LGroupe);
      std::vector<const TypeDefinitionFiltre*> LMembres;
      for (size_t j = i; j < FDefinitions.size(); ++j)
        if (FDefinitions[j].TitreRegroupement == LGroupe)
          LMembres.push_back(&FDefinitions[j]);
      std::string LMotifs = Motifs(LMembres);
      LRes += Format("%s (%s)|%s|", {LGroupe, LMotifs, LMotifs});
    }
    LRes += Format("%s (*%s)|*%s", {LDefinition.Titre, LDefinition.Extension, LDefinition.Extension});
    if (i + 1 < FDefinitions.size())
      LRes += "|";
  }
  return LRes;
}
