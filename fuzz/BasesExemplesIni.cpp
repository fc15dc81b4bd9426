// The description of the official sample databases ("ExConfig.ini") lies beside the binaries,
// where an installation, an update or a user writes it: any bytes. Read in a folder that holds
// one sample, with a sample file just outside it, it gives only samples that are files of its
// own folder or below, never one that its values reach by "../" or from the root, or it is
// refused with a message.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AdminServeur/Application/GestionOuvertureBasesExemples.h"
#include "AdminServeur/ModulesAdminServeur.h"
#include "DossierFuzz.h"
#include "Plateforme/Systeme/Modules.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeCommunProduitsEtAdminServeur());
  static TDossierFuzz LDossier("BasesExemplesIni");
  static const fs::path LBin = [] {
    const fs::path b = fs::path(LDossier.Fichier("bin"));
    fs::create_directories(b / "Exemples");
    std::ofstream(b / "Exemples" / "Lycee.bvn") << "base";
    std::ofstream(LDossier.Fichier("Dehors.bvn")) << "base";
    return b;
  }();
  const fs::path LIni = LBin / CNomFichierConfigurationBasesExemples;
  std::ofstream(LIni, std::ios::binary | std::ios::trunc)
    .write(reinterpret_cast<const char*>(AData), static_cast<std::streamsize>(ATaille));
  std::vector<TypeBaseExemple> LBases;
  try {
    LBases = TGestionOuvertureBasesExemples::LireFichierConfiguration(LIni.string());
  } catch (const Exception& E) {
    if (E.Message.empty())
      std::abort();
    return 0;
  }
  for (const TypeBaseExemple& LBase : LBases) {
    const fs::path LRelatif = fs::path(LBase.NomFichier).lexically_relative(LBin);
    if (LRelatif.empty() || *LRelatif.begin() == ".." || !fs::is_regular_file(LBase.NomFichier))
      std::abort();
  }
  return 0;
}
