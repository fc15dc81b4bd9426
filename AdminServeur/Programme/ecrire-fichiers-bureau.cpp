// Writes the console's desktop entry and its polkit action for an installed copy, with the texts of the installation step, so that a package and the
// step never disagree. The install rule runs it on the prefix being installed:
//
//   ecrire-fichiers-bureau --programme /usr/bin/adminserveur --partage STAGING/usr/share --icone NOM
//
// writes PARTAGE/applications/<name of the step>.desktop (with Icon=NOM) and
// PARTAGE/polkit-1/actions/<action>.policy, and names each file written on its output, one a line.
// The console opens no file type of its own, so no mime package is written, as by the step.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "AdminServeur/Machine/ApplicationInstallation.h"
#include "CommunProduits/Parametres/InformationApplicationConsole.h"

namespace
{
const char* const CAide = "Utilisation : ecrire-fichiers-bureau --programme CHEMIN --partage DOSSIER [--icone NOM]\n"
                          "\n"
                          "Écrit l'entrée de bureau et l'action polkit de la console\n"
                          "installée en CHEMIN, sous DOSSIER (le dossier share du préfixe installé).\n"
                          "\n"
                          "  --programme CHEMIN    chemin de la console une fois installée\n"
                          "  --partage DOSSIER     dossier où écrire applications/ et polkit-1/actions/\n"
                          "  --icone NOM           nom de l'icône du thème que l'entrée de bureau affiche\n"
                          "  -h, --help, --aide    affiche cette aide\n";

void Ecrire(const std::filesystem::path& AChemin, const std::string& ATexte)
{
  std::filesystem::create_directories(AChemin.parent_path());
  std::ofstream LFichier(AChemin, std::ios::binary | std::ios::trunc);
  LFichier << ATexte;
  LFichier.close();
  if (!LFichier)
    throw std::runtime_error("écriture impossible de « " + AChemin.string() + " »");
  std::puts(AChemin.c_str());
}
}  // namespace

int main(int argc, char** argv)
{
  std::string LProgramme, LPartage, LIcone;
  for (int i = 1; i < argc; ++i) {
    const std::string LOption = argv[i];
    if (LOption == "-h" || LOption == "--help" || LOption == "--aide") {
      std::fputs(CAide, stdout);
      return 0;
    }
    if ((LOption == "--programme" || LOption == "--partage" || LOption == "--icone") && i + 1 < argc)
      (LOption == "--programme" ? LProgramme : LOption == "--partage" ? LPartage : LIcone) = argv[++i];
    else {
      std::fprintf(stderr, "ecrire-fichiers-bureau : option inconnue ou incomplète « %s ».\n%s", LOption.c_str(), CAide);
      return 2;
    }
  }
  if (LProgramme.empty() || LPartage.empty()) {
    std::fprintf(stderr, "ecrire-fichiers-bureau : --programme et --partage sont obligatoires.\n%s", CAide);
    return 2;
  }
  try {
    IPtr<IInformationApplication> LInformation = InformationApplicationConsole();
    const std::string LNom = LInformation->GetNomComplet();
    const std::string LBase = NomFichiersInstallation(LProgramme);
    const std::filesystem::path LDossier(LPartage);
    std::string LEntree = TexteEntreeBureau(LProgramme, LNom, LInformation->GetNomAffichage());
    if (!LIcone.empty())
      LEntree += "Icon=" + LIcone + "\n";
    Ecrire(LDossier / "applications" / (LBase + ".desktop"), LEntree);
    Ecrire(LDossier / "polkit-1" / "actions" / (IdentifiantActionPolkit(LProgramme) + ".policy"), TexteActionPolkit(LProgramme, LNom));
  } catch (const std::exception& E) {
    std::fprintf(stderr, "ecrire-fichiers-bureau : %s\n", E.what());
    return 1;
  }
  return 0;
}
