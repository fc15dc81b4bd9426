/*
 * Computes the contents of the debug panel: instance counts and their table, include groups, and
 * tests on source paths. TableEfficience takes its counts from CompterDescendants and has
 * FormaterEfficience write each ratio, the total's included. For the constructor search,
 * FichiersCandidats lists the paths to try and DefinitConstructeur tests one of them, after
 * DansDossierExclu has had its say.
 */
#include "CommunProduits/Affichage/Debogage/SectionsDebugEspion.h"

#include <fstream>
#include <functional>

#include "CommunProduits/Fondation/FragmentSgml.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/Controls.h"

namespace
{
std::string CompteOuVide(int32_t ACompte) { return ACompte < 1 ? std::string() : std::to_string(ACompte); }

bool VisibleJusquEnHaut(const TControl* AControle)
{
  for (const TControl* c = AControle; c; c = c->GetParent())
    if (!c->GetVisible())
      return false;
  return true;
}
}  // namespace

std::string FormaterEfficience(int32_t AVisibles, int32_t AInvisibles)
{
  // Added in 64 bits, as the sum of two int32_t may overflow. The division below truncates: 1
  // visible and 2 hidden give 33%, in orange.
  const int64_t LTotal = static_cast<int64_t>(AVisibles) + AInvisibles;
  if (LTotal <= 0)
    return ".";
  const int64_t E = static_cast<int64_t>(AVisibles) * 100 / LTotal;
  const std::string LTexte = std::to_string(E) + "%";
  if (E >= 50)
    return LTexte;
  if (E >= 30)
    return Format("<span style=\"font-weight: bold; background-color: orange; color: white;\">%s</span>", {LTexte});
  return Format("<span style=\"font-weight: bold; background-color: red; color: white;\">%s</span>", {LTexte});
}

std::map<std::string, TypeInfoCtrl> CompterDescendants(const TWinControl* AConteneur)
{
  std::map<std::string, TypeInfoCtrl> LComptes;
  // A std::function, because a lambda cannot call itself by name.
  std::function<void(const TWinControl*)> LParcourir = [&](const TWinControl* AParent) {
    for (int i = 0; i < AParent->ControlCount(); ++i) {
      const TControl* c = AParent->Controls(i);
      TypeInfoCtrl& LInfo = LComptes[c->ClassName()];
      // The walk up goes through the container and its own parents: under a hidden one, every
      // descendant counts as invisible.
      ++(VisibleJusquEnHaut(c) ? LInfo.Visibles : LInfo.Invisibles);
      if (auto* LFenetre = dynamic_cast<const TWinControl*>(c))
        LParcourir(LFenetre);
    }
  };
  if (AConteneur)
    LParcourir(AConteneur);
  return LComptes;
}

std::string TableEfficience(const TWinControl* AConteneur)
{
  const std::map<std::string, TypeInfoCtrl> LComptes = CompterDescendants(AConteneur);
  if (LComptes.empty())
    return {};
  std::string LLignes;
  int32_t LVisibles = 0, LInvisibles = 0;
  for (const auto& [LClasse, LInfo] : LComptes) {
    LLignes += Format("<tr><td style=\"text-align: left;\">%s</td><td>%s</td><td>%s</td><td>%s</td></tr>",
                      {EchapperXml(LClasse, false), CompteOuVide(LInfo.Visibles), CompteOuVide(LInfo.Invisibles),
                       FormaterEfficience(LInfo.Visibles, LInfo.Invisibles)});
    LVisibles += LInfo.Visibles;
    LInvisibles += LInfo.Invisibles;
  }
  return Format(
    "<table border=\"1\" style=\"text-align: center;\"><tr><th>CLASS</th><th>VISIBLE</th><th>INVISIBLE</th><th>EFFICACITE</th></tr>"
    "%s<tr><th>%d</th><th>%d</th><th>%d</th><th>%s</th></tr></table>",
    {LLignes, static_cast<int>(LComptes.size()), LVisibles, LInvisibles, FormaterEfficience(LVisibles, LInvisibles)});
}

std::vector<TypeGroupeUses> GrouperUses(const std::vector<std::string>& AEntrees)
{
  std::vector<TypeGroupeUses> LGroupes;
  for (const std::string& e : AEntrees) {
    // rfind limited to position 0 is a prefix test. The entries a.h, // X, b.h give the default
    // group with a.h, then // X with b.h.
    if (e.rfind("//", 0) == 0) {
      LGroupes.push_back({e, {}});
      continue;
    }
    if (LGroupes.empty())
      LGroupes.push_back({SectionsDebug_RS_SansCommentaires.Texte(), {}});
    LGroupes.back().Fichiers.push_back(e);
  }
  return LGroupes;
}

bool DansDossierExclu(const std::string& AChemin)
{
  // The slashes on both sides match a whole folder name at any depth: /src/rebuild/x.cpp is not
  // excluded.
  for (const char* LDossier : {"/build/", "/Plateforme/", "/Librairies/"})
    if (AChemin.find(LDossier) != std::string::npos)
      return true;
  return false;
}

bool DefinitConstructeur(const std::string& AChemin, const std::string& AClasse)
{
  if (AClasse.empty() || DansDossierExclu(AChemin))
    return false;
  // A file that cannot be opened leaves the stream failed, so the loop never starts and the answer
  // is false.
  std::ifstream LFlux(AChemin, std::ios::binary);
  const std::string LDefinition = AClasse + "::" + AClasse + "(";
  std::string LLigne;
  while (LFlux && std::getline(LFlux, LLigne))
    if (LLigne.find(LDefinition) != std::string::npos)
      return true;
  return false;
}

std::vector<std::string> FichiersCandidats(const std::string& AChemin)
{
  std::vector<std::string> LFichiers{AChemin};
  // Options.h also gives Options.cpp. Nothing checks here that it exists.
  if (AChemin.ends_with(".h"))
    LFichiers.push_back(AChemin.substr(0, AChemin.size() - 2) + ".cpp");
  return LFichiers;
}
