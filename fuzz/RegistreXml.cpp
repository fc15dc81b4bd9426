// Hive files are outside input: anyone who can write the machine folder, or a damaged disk,
// decides their bytes. What reads as a hive must write back to the same hive.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Plateforme/Registre/Registre.h"

namespace
{
bool MemesClefs(const TClefRuche& A, const TClefRuche& B)
{
  if (A.Nom != B.Nom || A.Valeurs.size() != B.Valeurs.size() || A.SousClefs.size() != B.SousClefs.size())
    return false;
  for (size_t i = 0; i < A.Valeurs.size(); ++i)
    if (A.Valeurs[i].Nom != B.Valeurs[i].Nom || A.Valeurs[i].Type != B.Valeurs[i].Type || A.Valeurs[i].Donnees != B.Valeurs[i].Donnees)
      return false;
  for (size_t i = 0; i < A.SousClefs.size(); ++i)
    if (!MemesClefs(A.SousClefs[i], B.SousClefs[i]))
      return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  TResultatLecture<TClefRuche> LRuche = LireRucheXml(std::string(reinterpret_cast<const char*>(AData), ATaille));
  if (!LRuche) {
    if (LRuche.Message().empty())
      std::abort();  // a refusal always says why
    return 0;
  }
  TResultatLecture<TClefRuche> LRelue = LireRucheXml(EcrireRucheXml(LRuche.Valeur()));
  if (!LRelue || !MemesClefs(LRuche.Valeur(), LRelue.Valeur()))
    std::abort();
  return 0;
}
