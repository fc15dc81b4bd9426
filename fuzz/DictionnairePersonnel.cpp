// The user dictionaries are the user's files: any editor, another program or a damaged disk
// decides their bytes. Whatever they hold loads as lines without line breaks, the header only
// when it carries its mark, and the words written back read again as the same words.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/VarneSpellChecker.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
bool LigneSaine(const std::string& ALigne) { return ALigne.find_first_of("\r\n") == std::string::npos && EstUtf8Valide(ALigne); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  TFileDicObj LDic;
  LDic.DicFileHeaderLangID = "#LID ancien";
  if (!LDic.ChargerOctets(std::vector<uint8_t>(AData, AData + ATaille)))
    return 0;
  if (!LDic.DicFileHeaderLangID.empty() &&
      (LDic.DicFileHeaderLangID.find("#LID") == std::string::npos || !LigneSaine(LDic.DicFileHeaderLangID)))
    std::abort();
  for (const std::string& LLigne : LDic.FileLines)
    if (!LigneSaine(LLigne))
      std::abort();
  // Written back as the editor does, header first, then read again: a mark before the text so
  // that a first word beginning with one is not taken for it.
  std::string LTexte = "\xEF\xBB\xBF";
  if (!LDic.DicFileHeaderLangID.empty())
    LTexte += LDic.DicFileHeaderLangID + "\r\n";
  for (const std::string& LLigne : LDic.FileLines)
    LTexte += LLigne + "\r\n";
  TFileDicObj LRelu;
  if (!LRelu.ChargerOctets(std::vector<uint8_t>(LTexte.begin(), LTexte.end())) || LRelu.FileLines != LDic.FileLines ||
      LRelu.DicFileHeaderLangID != LDic.DicFileHeaderLangID)
    std::abort();
  return 0;
}
