// The language file beside the executable is outside input: an installer, an administrator or a
// damaged disk decides its bytes. Whatever it holds reads as sections and values, each section
// found again by its name and every name and value without blanks at its ends.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Langues/ChangementDeLangue.h"
#include "CommunProduits/Fondation/FichierIni.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
bool SansBlancAuxBouts(const std::string& ATexte)
{
  return ATexte.empty() || (static_cast<unsigned char>(ATexte.front()) > ' ' && static_cast<unsigned char>(ATexte.back()) > ' ');
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  const TFichierIniMemoire LIni = TFichierIniMemoire::DepuisTexte(std::string(reinterpret_cast<const char*>(AData), ATaille));
  for (const std::string& LSection : LIni.Sections()) {
    if (!LIni.SectionExiste(LSection) || !SansBlancAuxBouts(LSection) || !EstUtf8Valide(LSection))
      std::abort();
    for (const char* LCle : {"Fichier", "Langues", "LangueParDefaut", "CheminMiseAJour"}) {
      const std::string LValeur = LIni.LireChaine(LSection, LCle, "");
      if (!SansBlancAuxBouts(LValeur) || !EstUtf8Valide(LValeur))
        std::abort();
    }
  }
  return 0;
}
