// The communication keys live in files of the user's or the machine's data folder, which another
// version, a copy or a hand may have left in any state: any bytes. First byte: bit 0 clear the
// shared key's file, set the automatic-exchange key's; bit 1 set, no file at all (the rest is
// not used): a key is made and its file, the owner's alone, reads again to it. A file either gives
// a key of 32 bytes, the same on a second reading and the file left as it was, or is refused with
// a message that names it and left in place (the other end holds its key).
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "DossierFuzz.h"
#include "Plateforme/Systeme/Modules.h"

namespace
{
std::vector<uint8_t> Contenu(const std::string& AFichier)
{
  std::ifstream LFlux(AFichier, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(LFlux)), std::istreambuf_iterator<char>());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
  static TDossierFuzz LDossier("FichiersCles");
  if (ATaille < 1)
    return 0;
  const std::string LFichier = LDossier.Fichier("cle");
  TBytes (*LLire)(const std::string&) = (AData[0] & 1) ? LireOuCreerCleEchangeAutomatique : LireOuCreerClePartagee;
  if (AData[0] & 2) {
    std::remove(LFichier.c_str());
    const TBytes LNouvelle = LLire(LFichier);
    struct stat LEtat = {};
    if (LNouvelle.size() != 32 || ::stat(LFichier.c_str(), &LEtat) != 0 || (LEtat.st_mode & 0777) != 0600 || LLire(LFichier) != LNouvelle)
      std::abort();
    return 0;
  }
  const std::vector<uint8_t> LOctets(AData + 1, AData + ATaille);
  {
    std::ofstream LFlux(LFichier, std::ios::binary | std::ios::trunc);
    LFlux.write(reinterpret_cast<const char*>(LOctets.data()), static_cast<std::streamsize>(LOctets.size()));
  }
  // the owner's alone, as the program writes it
  if (::chmod(LFichier.c_str(), 0600) != 0)
    std::abort();
  TBytes LCle;
  try {
    LCle = LLire(LFichier);
  } catch (const Exception& E) {
    if (E.Message.find(LFichier) == std::string::npos || Contenu(LFichier) != LOctets)
      std::abort();
    return 0;
  }
  if (LCle.size() != 32 || LLire(LFichier) != LCle || Contenu(LFichier) != LOctets)
    std::abort();
  return 0;
}
