#pragma once
// The one spell checker of the process, shared by every spelling-aware control, and the user
// dictionaries it keeps. The graphic application level registers a checker at start and clears
// the registry at shutdown; users ask the registry each time they need the checker and cope with
// its absence.
//
//   IPtr<IVarneSpellChecker> LChecker;
//   if (TSpellVarne::TryGet(LChecker) && LChecker->GetActive())
//     LChecker->CheckText(LTexte, LErreurs);
//
// A dictionary file is one word per line, read with byte-order-mark detection and written back
// in the encoding it was read in; a first line containing "#LID" is its header.
// Main thread only; the registry has no lock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Interface.h"

class TEncoding;

VN_RESOURCESTRING(VarneSpellChecker_RS_ChargementEchoue_S, "Le chargement du correcteur pour la langue « %s » a échoué.");
VN_RESOURCESTRING(VarneSpellChecker_RS_ModuleAbsent,
                  "Soit la langue a été installée sans son module de correcteur orthographique soit des mises à jour sont en attente.");
VN_RESOURCESTRING(VarneSpellChecker_RS_ParametresLangues_S,
                  "Rendez-vous dans les <a href=\"%s\">Paramètres des langues</a> du système pour régler le problème.");

// The link that callers pass to SpellCheckerNotSupported.
inline constexpr const char* LienParametresLangues = "ms-settings:regionlanguage-adddisplaylanguage";

// The corrective action proposed for an error, as the platform numbers them.
enum TCorrectiveAction : uint32_t {
  CORRECTIVE_ACTION_NONE = 0,
  CORRECTIVE_ACTION_GET_SUGGESTIONS = 1,
  CORRECTIVE_ACTION_REPLACE = 2,
  CORRECTIVE_ACTION_DELETE = 3
};

struct TSpellingErrorRec
{
  uint32_t Start = 0;  // in code points of the checked text, a CR LF pair counting one
  uint32_t Length = 0;  // in code points
  uint32_t CorrectiveAction = CORRECTIVE_ACTION_NONE;
  std::string Word;  // lower case, in the user's locale
};

using TSpellingErrors = std::vector<TSpellingErrorRec>;

// One dictionary: a language folder and the word file in it.
class TFileDicObj
{
public:
  TFileDicObj() = default;
  TFileDicObj(const TFileDicObj&) = delete;
  TFileDicObj& operator=(const TFileDicObj&) = delete;

  std::string DicFileHeaderLangID;  // the whole first line when it holds "#LID"; empty if none
  std::string DictLangName;  // the language tag, the folder's name
  std::string UIName;  // the language's display name; empty: not a usable language
  std::string FilePath;  // the word file
  std::vector<std::string> FileLines;  // the words, header removed; unsorted, compared without case
  bool Modified = false;
  bool Default = false;  // the dictionary of the user's first preferred language
  bool RepertoireDicoIdentifie = true;  // the folder was found by the last scan

  // Replaces the words and the header by those of the file when it exists; a missing file
  // changes nothing. A file that cannot be read counts as missing.
  void LoadDic();
  // Writes FileLines as they stand (a caller that keeps the header puts it back as line 0), in
  // the encoding of the last load (UTF-8 without mark for a new file), beside the file and then
  // renamed over it. Returns false when the file could not be written.
  [[nodiscard]] bool SaveDic();
  bool DicIsPresent() const;
  bool IsALang() const { return !UIName.empty(); }

  // The position of a word compared without case, -1 when absent.
  int IndexOfWord(const std::string& AWord) const;

  // LoadDic over the bytes of a word file: lines cut at CR LF, LF or CR. Returns false, changing
  // nothing, when the bytes cannot be decoded.
  bool ChargerOctets(std::vector<uint8_t> AOctets);

private:
  const TEncoding* FEncodage = nullptr;  // shared, never freed
  bool FAvecMarque = false;  // the file began with the encoding's mark
};

using TListeFileDicObj = std::vector<std::unique_ptr<TFileDicObj>>;

// The observer of the active state: told of every change, and asked for the stored state when
// it is set.
struct ISpellCheckerObserver : IInterface
{
  VN_IID(ISpellCheckerObserver, "{6A0F2B64-7C1E-4B9D-9E35-3F8C2D1A5B70}");
  virtual void ActiveChanged(bool AActive) = 0;
  virtual bool GetStoredActive() = 0;
};

enum TReloadKind : uint8_t { rkRescan = 0, rkRescanAndReloadFiles = 1, rkResetIgnored = 2 };

struct IVarneSpellChecker : IInterface
{
  VN_IID(IVarneSpellChecker, "{2CD1C397-CB5B-4A25-9CCE-0CBAB7FCD836}");
  virtual void SetActive(bool AActive) = 0;
  virtual bool GetActive() = 0;
  virtual std::string GetLanguageDisplayName() = 0;
  // Leaves the current language when the tag cannot be loaded: callers compare GetLanguage.
  virtual void SelectLanguage(const std::string& ALanguage) = 0;
  virtual std::string GetLanguage() = 0;
  virtual bool IsLoaded() = 0;
  // The checker's own list, which callers edit but never free; false and nil when none.
  virtual bool GetDictionaries(TListeFileDicObj*& ADictionaries) = 0;
  virtual void AddWord(const std::string& AWord) = 0;
  virtual bool GetSuggestions(const std::string& AWord, std::vector<std::string>& ASuggestions) = 0;
  // Empties AErrors, then appends the errors in the order found; true when the check could run.
  virtual bool CheckText(const std::string& AText, TSpellingErrors& AErrors) = 0;
  virtual void IgnoreWords(const std::vector<std::string>& AWords) = 0;
  // A TReloadKind; other values do nothing.
  virtual void Reload(uint8_t AKind) = 0;
  virtual void SetObserver(const IPtr<ISpellCheckerObserver>& AObserver) = 0;
};

// The process-wide checker.
class TSpellVarne
{
public:
  TSpellVarne() = delete;
  // Replaces (and releases) any previous checker.
  static void Init(const IPtr<IVarneSpellChecker>& AVarneSpellChecker);
  static void SetNil();
  static bool TryGet(IPtr<IVarneSpellChecker>& AVarneSpellChecker);
};

class TGenHTML
{
public:
  TGenHTML() = delete;
  // The message shown when a language's checker cannot be loaded, for an HTML message box.
  static std::string SpellCheckerNotSupported(const std::string& ALangue, const std::string& AParametreWnd);
};
