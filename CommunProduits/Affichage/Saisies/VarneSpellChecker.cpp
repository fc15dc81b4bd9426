/*
 * Loads and saves the word files of the user dictionaries, and holds the process's checker
 * reference and the message for a language that fails to load. Decoding records the encoding and
 * whether the file began with its mark; saving reuses both, so an existing file has to be loaded
 * before it is saved to keep its format. Failures to read or write a file end as false or as
 * unchanged fields, not as exceptions.
 */
#include "CommunProduits/Affichage/Saisies/VarneSpellChecker.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "CommunProduits/Fondation/FluxTexte.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
IPtr<IVarneSpellChecker> GSpellChecker;

// Empty lines inside the text are kept: "a\r\nb\n\nc" gives "a", "b", "" and "c". An empty text
// gives no line.
std::vector<std::string> DecouperLignes(const std::string& ATexte)
{
  std::vector<std::string> LLignes;
  size_t LDebut = 0;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] != '\r' && ATexte[i] != '\n')
      continue;
    LLignes.push_back(ATexte.substr(LDebut, i - LDebut));
    // Skips the LF of a pair, which would otherwise count as a second break and add an empty line.
    if (ATexte[i] == '\r' && i + 1 < ATexte.size() && ATexte[i + 1] == '\n')
      ++i;
    LDebut = i + 1;
  }
  // A final line break ends the last line; it does not start an empty one.
  if (LDebut < ATexte.size())
    LLignes.push_back(ATexte.substr(LDebut));
  return LLignes;
}
}  // namespace

bool TFileDicObj::ChargerOctets(std::vector<uint8_t> AOctets)
{
  // Decoding works on locals; the fields are assigned only once nothing can fail in it, so
  // undecodable bytes leave the previous words and encoding in place.
  std::string LTexte;
  const TEncoding* LEncodage = nullptr;
  bool LAvecMarque = false;
  try {
    TBytesStream LFlux(std::move(AOctets));
    LireTexteEtEncodageDepuisFlux(LFlux, nullptr, LTexte, LEncodage);
    // The default encoding is only chosen for a file without mark, which is written back so.
    if (LEncodage) {
      // The encoding alone does not tell whether the mark was there, so the first bytes are
      // compared with it.
      const std::vector<uint8_t> LMarque = LEncodage->GetPreamble();
      const std::vector<uint8_t>& LLus = LFlux.Bytes();
      LAvecMarque = !LMarque.empty() && LLus.size() >= LMarque.size() && std::equal(LMarque.begin(), LMarque.end(), LLus.begin());
    }
  } catch (const std::exception&) {
    return false;
  }
  FEncodage = LEncodage;
  FAvecMarque = LAvecMarque;
  FileLines = DecouperLignes(LTexte);
  // Cleared at each load: a header read before must not be written back into a file that no
  // longer has one.
  DicFileHeaderLangID.clear();
  // The header leaves the word list, so it is never matched as a word and position 0 is the first
  // word.
  if (!FileLines.empty() && FileLines[0].find("#LID") != std::string::npos) {
    DicFileHeaderLangID = FileLines[0];
    FileLines.erase(FileLines.begin());
  }
  return true;
}

void TFileDicObj::LoadDic()
{
  if (!DicIsPresent())
    return;
  std::vector<uint8_t> LOctets;
  try {
    LOctets = LireFichier(FilePath);
  } catch (const std::exception&) {
    return;
  }
  // The result can be ignored because a failed decoding has changed nothing.
  static_cast<void>(ChargerOctets(std::move(LOctets)));
}

bool TFileDicObj::SaveDic()
{
  std::string LTexte;
  // Each line gets CR LF whatever break it was read with, so saving a file that used LF converts
  // it.
  for (const std::string& LLigne : FileLines) {
    LTexte += LLigne;
    LTexte += "\r\n";
  }
  const TEncoding& LEncodage = FEncodage ? *FEncodage : TEncoding::Default();
  std::vector<uint8_t> LOctets;
  // The mark goes in front of the encoded words, and only if the loaded file had one.
  if (FAvecMarque)
    LOctets = LEncodage.GetPreamble();
  const std::vector<uint8_t> LCorps = LEncodage.GetBytes(LTexte);
  LOctets.insert(LOctets.end(), LCorps.begin(), LCorps.end());
  try {
    TFluxFichierAtomique LFlux(FilePath);
    LFlux.WriteBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
    // Comes last, once all the bytes are written, since this is the step that commits the new
    // content.
    LFlux.Valider();
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool TFileDicObj::DicIsPresent() const
{
  // With the error code, a path that cannot be examined counts as absent instead of throwing.
  std::error_code LErreur;
  return !FilePath.empty() && std::filesystem::is_regular_file(FilePath, LErreur);
}

// Scans the list from the start, lowering each line as it goes; among duplicates the first
// position is returned.
int TFileDicObj::IndexOfWord(const std::string& AWord) const
{
  const std::string LCherche = MinusculesInvariantes(AWord);
  for (size_t i = 0; i < FileLines.size(); ++i)
    if (MinusculesInvariantes(FileLines[i]) == LCherche)
      return static_cast<int>(i);
  return -1;
}

void TSpellVarne::Init(const IPtr<IVarneSpellChecker>& AVarneSpellChecker) { GSpellChecker = AVarneSpellChecker; }

void TSpellVarne::SetNil() { GSpellChecker = nullptr; }

bool TSpellVarne::TryGet(IPtr<IVarneSpellChecker>& AVarneSpellChecker)
{
  // Assigned in both cases: without a registered checker, whatever the caller's variable held is
  // replaced by nil.
  AVarneSpellChecker = GSpellChecker;
  return AVarneSpellChecker != nullptr;
}

std::string TGenHTML::SpellCheckerNotSupported(const std::string& ALangue, const std::string& AParametreWnd)
{
  return Format(VarneSpellChecker_RS_ChargementEchoue_S.Texte(), {ALangue}) + "<br />" + VarneSpellChecker_RS_ModuleAbsent.Texte() +
    "<br />" + Format(VarneSpellChecker_RS_ParametresLangues_S.Texte(), {AParametreWnd});
}
