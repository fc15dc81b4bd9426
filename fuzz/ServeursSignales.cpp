// The machine-wide list of the servers installed ("ListeServeursAdministrables.xml") is written
// by the product's installers and servers, and by anyone who can write the machine's data
// folder. Any document gives entries whose executable is visible, with versions whose XML form
// reads back to the same numbers.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Parametres/PersistanceInfosServeursAdministres.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Modules.h"

namespace
{
void VerifierVersion(const TypeVersion& AVersion)
{
  TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("TypeVersion");
  VersionEnXml(AVersion, LDoc.Racine());
  if (VersionDepuisXml(LDoc.Racine()).Numeros != AVersion.Numeros)
    std::abort();
}

void VerifierChemin(const std::string& AChemin)
{
  std::error_code LErreur;
  if (AChemin.empty() || !std::filesystem::exists(AChemin, LErreur))
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AData, ATaille);
  if (!LLu)
    return 0;
  const TypeInfosServeurs LInfos = InfosServeursDepuisXml(LLu.Valeur().Racine());
  for (const TypeInfosServeurAdministre& S : LInfos.InfosServeursSignales) {
    VerifierChemin(S.CheminCompletExe);
    VerifierVersion(S.Version);
  }
  for (const TypeInfosExecutable& E : LInfos.InfosExecutables) {
    VerifierChemin(E.CheminCompletExe);
    VerifierVersion(E.Version);
  }
  return 0;
}
