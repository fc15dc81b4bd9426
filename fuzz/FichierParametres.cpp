// Settings files (.xcfg) are shared by the processes of the machine and written by other
// programs and other versions. Whatever a file holds, opening it gives a document: a file that
// does not read, or whose root is not "ROOT", is set aside whole (its bytes kept beside it) and
// replaced by an empty document; otherwise the sections are reached with their versions, and
// what the program writes reads back the same, with the program's version.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Modules.h"
#include "fuzz/DossierFuzz.h"

namespace
{
struct TBanc
{
  TModulesDemarres Modules{ModulesPlateformeEtCommunProduits()};
  TDossierFuzz Dossier{"fuzz-fichier-parametres"};
  const std::string Fichier = Dossier.Fichier("config.xcfg");
};

// Sections the programs ask for, and a name that no section has.
const char* const CSections[] = {"LISTESERVEURSADMINADISTANCE", "Version1", "MESSAGERIE", "SECTIONABSENTE"};

std::string Texte(IPersistanceParametresApplicatif& ADocument)
{
  return TXMLUtils::DocumentEnChaine(ADocument.GetDocument()->Get(), false);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TBanc LBanc;
  LBanc.Dossier.Vider();
  EcrireFichierAtomique(LBanc.Fichier, AData, ATaille);
  IPtr<IPersistanceParametresApplicatifPartages> LDocument = TPersistanceParametresApplicatif::CreateAvecVersion(LBanc.Fichier, "2024.1");
  if (LDocument->GetCorrompu()) {
    const std::vector<uint8_t> LMisDeCote = LireFichier(TPersistanceParametresApplicatif::NomFichierCorrompu(LBanc.Fichier));
    if (!std::equal(LMisDeCote.begin(), LMisDeCote.end(), AData, AData + ATaille) || LMisDeCote.size() != ATaille ||
        ElementsFils(LDocument->GetNodeRoot()).size() != 0)
      std::abort();
  }
  try {
    (void)LDocument->GetVersion();
  } catch (const EConvertError&) {}
  for (const char* LNom : CSections) {
    xmlNode* LSection = nullptr;
    bool LModele = true;
    int32_t LVersion = 0;
    if (LDocument->AtteindreNoeud(LNom, LSection, LModele, LVersion) != (LSection != nullptr) || LModele)
      std::abort();
  }
  // The first write may lay out what the file held (whitespace between tags is layout, even
  // beside text); what the program wrote then reads back and writes again as it was.
  if (!LDocument->EcrireFichier())
    std::abort();
  const std::vector<uint8_t> LEcrit = LireFichier(LBanc.Fichier);
  IPtr<IPersistanceParametresApplicatifPartages> LRelu = TPersistanceParametresApplicatif::CreateAvecVersion(LBanc.Fichier, "2024.1");
  if (LRelu->GetCorrompu() != LDocument->GetCorrompu() || LRelu->GetVersion() != TypeVersion::Create({2024, 1}) ||
      !LRelu->EcrireFichier() || LireFichier(LBanc.Fichier) != LEcrit)
    std::abort();
  IPtr<IPersistanceParametresApplicatifPartages> LRelu2 = TPersistanceParametresApplicatif::CreateAvecVersion(LBanc.Fichier, "2024.1");
  if (Texte(*LRelu2) != Texte(*LRelu))
    std::abort();
  return 0;
}
