/*
 * Spell checking over Hunspell dictionaries, with ICU cutting the text into words and naming the
 * languages. TMSVarneSpellChecker scans the user's folder for languages, then asks its factory for
 * a checker of the chosen one; the factory finds the .aff and .dic pair and refuses encodings
 * other than UTF-8. CheckText normalises line breaks, has the checker report errors in code
 * points, and turns them into words. The list of dictionaries owns the entries, the current entry
 * points into it, and the current entry and its checker are set together. Ignored words are kept
 * apart from the checker, so that they can be given to each new one.
 */
#include "CommunProduits/Affichage/Saisies/MSVarneSpellChecker.h"

#include <hunspell/hunspell.hxx>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "CommunProduits/Fondation/LanguesPreferees.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace fs = std::filesystem;

namespace
{
bool EstRepertoire(const std::string& AChemin)
{
  // The error_code overloads make a missing or unreadable path answer false instead of throwing.
  std::error_code LErreur;
  return fs::is_directory(AChemin, LErreur);
}

bool EstFichier(const std::string& AChemin)
{
  std::error_code LErreur;
  return fs::is_regular_file(AChemin, LErreur);
}

std::string PremiereLanguePreferee()
{
  std::vector<std::string> LNoms = NomsLanguesPrefereesThread();
  return LNoms.empty() ? std::string() : LNoms.front();
}

// A malformed tag gives the root locale, whose language is empty; callers test for that rather
// than for an error.
icu::Locale LocaleDepuisTag(const std::string& ATag)
{
  UErrorCode LStatut = U_ZERO_ERROR;
  icu::Locale LLocale = icu::Locale::forLanguageTag(ATag, LStatut);
  return U_FAILURE(LStatut) ? icu::Locale::getRoot() : LLocale;
}

// The encoding an affix file declares on its SET line, as Hunspell reads it (the first word of
// a line, a byte-order mark skipped); Hunspell's own default without one.
std::string EncodageAffixes(const std::string& AChemin)
{
  std::ifstream LFichier(AChemin, std::ios::binary);
  std::string LLigne;
  while (std::getline(LFichier, LLigne)) {
    if (LLigne.rfind("\xEF\xBB\xBF", 0) == 0)
      LLigne.erase(0, 3);
    // Reading by words also drops the carriage return of a CRLF file: "SET UTF-8\r" yields
    // "UTF-8".
    std::istringstream LMots(LLigne);
    std::string LDirective, LValeur;
    if (LMots >> LDirective && LDirective == "SET" && LMots >> LValeur)
      return LValeur;
  }
  // Also the answer when the file cannot be opened, which makes EnUtf8 false.
  return "ISO8859-1";
}

// One language's checker. The engine is reached through Moteur() only, which loads it on first use
// and adds the user's saved words, so no caller has to care whether it is loaded.
class THunspellCorrecteur : public ICorrecteurPlateforme
{
public:
  // The dictionary is read at the first word asked, not here: the checker is made at the
  // application's start, and a large dictionary takes tens of milliseconds to load.
  THunspellCorrecteur(std::string APaire, std::string AFichierUtilisateur)
      : FPaire(std::move(APaire)), FFichierUtilisateur(std::move(AFichierUtilisateur))
  {}

  bool Check(const std::string& ATexte, std::vector<TErreurPlateforme>& AErreurs) override
  {
    UErrorCode LStatut = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> LMots(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), LStatut));
    if (U_FAILURE(LStatut))
      return false;
    const icu::UnicodeString LTexte = icu::UnicodeString::fromUTF8(ATexte);
    LMots->setText(LTexte);
    // Positions in code points, counted as the iterator moves on.
    int32_t LDebut = LMots->first();
    uint32_t LPointsAvant = 0;
    std::string LMot;
    for (int32_t LFin = LMots->next(); LFin != icu::BreakIterator::DONE; LDebut = LFin, LFin = LMots->next()) {
      // ICU indexes are UTF-16 units while errors are given in code points. With an emoji, a space
      // and "abc", the word starts at index 3 but at code point 2.
      const auto LPoints = static_cast<uint32_t>(LTexte.countChar32(LDebut, LFin - LDebut));
      // Statuses below UBRK_WORD_LETTER are spaces, punctuation and plain numbers: they are not
      // checked, but their length still counts in the positions.
      if (LMots->getRuleStatus() >= UBRK_WORD_LETTER) {
        LMot.clear();
        LTexte.tempSubStringBetween(LDebut, LFin).toUTF8String(LMot);
        if (!Moteur().spell(LMot))
          AErreurs.push_back({LPointsAvant, LPoints, CORRECTIVE_ACTION_GET_SUGGESTIONS});
      }
      LPointsAvant += LPoints;
    }
    return true;
  }

  bool Suggest(const std::string& AMot, std::vector<std::string>& ASuggestions) override
  {
    ASuggestions = Moteur().suggest(AMot);
    return true;
  }

  void Add(const std::string& AMot) override
  {
    // The running engine learns the word at once; the file below serves the checkers made later.
    Moteur().add(AMot);
    // Appended to the language's file, its header and encoding kept.
    TFileDicObj LDic;
    LDic.FilePath = FFichierUtilisateur;
    LDic.LoadDic();
    // The header is held apart from the lines, so it goes back in first place before saving.
    if (!LDic.DicFileHeaderLangID.empty())
      LDic.FileLines.insert(LDic.FileLines.begin(), LDic.DicFileHeaderLangID);
    LDic.FileLines.push_back(AMot);
    std::error_code LErreur;
    // Creates the language's folder for its first word. Errors here and in the save are not
    // reported to the caller.
    fs::create_directories(fs::path(FFichierUtilisateur).parent_path(), LErreur);
    static_cast<void>(LDic.SaveDic());
  }

  // Held by the engine only and never written to the file, so the word is forgotten with this
  // checker. TMSVarneSpellChecker keeps its own set and gives it to each new checker.
  void Ignore(const std::string& AMot) override { Moteur().add(AMot); }

  // Words go to Hunspell as they are, in UTF-8: the encoding the affix file declares, read
  // without loading the dictionary.
  bool EnUtf8() const { return EncodageAffixes(FPaire + ".aff") == "UTF-8"; }

private:
  Hunspell& Moteur()
  {
    if (!FHunspell) {
      // The engine stays in the optional for the life of the checker, so the reference returned
      // remains valid between calls.
      FHunspell.emplace((FPaire + ".aff").c_str(), (FPaire + ".dic").c_str());
      // The words the user added before belong to the language's checker.
      TFileDicObj LDic;
      LDic.FilePath = FFichierUtilisateur;
      LDic.LoadDic();
      for (const std::string& LMot : LDic.FileLines)
        if (!LMot.empty())
          FHunspell->add(LMot);
    }
    return *FHunspell;
  }

  std::string FPaire;
  std::optional<Hunspell> FHunspell;
  std::string FFichierUtilisateur;
};

class TFabriqueHunspell : public IFabriqueCorrecteurPlateforme
{
public:
  TFabriqueHunspell(std::string ADossier, std::string ABase) : FDossier(std::move(ADossier)), FBase(std::move(ABase)) {}

  bool IsSupported(const std::string& ATag) override { return !DictionnaireHunspell(ATag, FDossier).empty(); }

  // Null means the language cannot be opened, which ChargerLangue takes as a reason to keep the
  // checker it has.
  std::unique_ptr<ICorrecteurPlateforme> CreateSpellChecker(const std::string& ATag) override
  {
    const std::string LPaire = DictionnaireHunspell(ATag, FDossier);
    if (LPaire.empty())
      return nullptr;
    // Built before the encoding test at little cost, since the constructor only stores the paths.
    auto LCorrecteur = std::make_unique<THunspellCorrecteur>(LPaire, FBase + ATag + "/default.dic");
    // A dictionary in another encoding would call every word misspelt: it does not open.
    if (!LCorrecteur->EnUtf8())
      return nullptr;
    return LCorrecteur;
  }

private:
  std::string FDossier;
  std::string FBase;
};
}  // namespace

// An empty variable counts as unset. With XDG_CONFIG_HOME at "/c" the base is "/c/", and with only
// HOME at "/h" it is "/h/.config/". The result ends with a slash because language names are
// appended to it directly.
std::string DossierDictionnairesUtilisateur()
{
  std::string LConfig;
  if (const char* LXdg = std::getenv("XDG_CONFIG_HOME"); LXdg && *LXdg)
    LConfig = LXdg;
  else if (const char* LMaison = std::getenv("HOME"); LMaison && *LMaison)
    LConfig = std::string(LMaison) + "/.config";
  if (!LConfig.empty() && LConfig.back() != '/')
    LConfig += '/';
  return LConfig + "varneth/Spelling/";
}

// Gives the language's name in the user's first preferred language, or an empty string when the
// tag names none. Scanner relies on the empty answer to tell language folders from others.
std::string NomAfficheLangue(const std::string& ATag)
{
  const icu::Locale LLocale = LocaleDepuisTag(ATag);
  const char* LLangue = LLocale.getLanguage();
  if (!LLangue || !*LLangue)
    return {};
  // A tag whose language ICU does not know names no language.
  bool LConnue = false;
  // ICU would otherwise give the code itself back as the name: "xx" is a well-formed tag but is
  // not in the ISO list, so it gets no name.
  for (const char* const* LIso = icu::Locale::getISOLanguages(); *LIso && !LConnue; ++LIso)
    LConnue = std::strcmp(*LIso, LLangue) == 0;
  if (!LConnue)
    return {};
  icu::UnicodeString LNom;
  LLocale.getDisplayName(LocaleDepuisTag(PremiereLanguePreferee()), LNom);
  std::string LTexte;
  LNom.trim().toUTF8String(LTexte);
  return LTexte;
}

// Returns the common path of the pair without its extension, the regional one first: for "fr-FR"
// in folder D it tries "D/fr_FR", then "D/fr". ICU normalises the case of the tag, so "FR-FR"
// finds the same files.
std::string DictionnaireHunspell(const std::string& ATag, const std::string& ADossier)
{
  const icu::Locale LLocale = LocaleDepuisTag(ATag);
  const std::string LLangue = LLocale.getLanguage();
  if (LLangue.empty())
    return {};
  std::string LBase = ADossier;
  if (!LBase.empty() && LBase.back() != '/')
    LBase += '/';
  std::vector<std::string> LCandidats;
  if (*LLocale.getCountry())
    LCandidats.push_back(LBase + LLangue + "_" + LLocale.getCountry());
  LCandidats.push_back(LBase + LLangue);
  // Both files must exist; a lone .aff or .dic lets the search go on to the next candidate.
  for (const std::string& LCandidat : LCandidats)
    if (EstFichier(LCandidat + ".aff") && EstFichier(LCandidat + ".dic"))
      return LCandidat;
  return {};
}

std::unique_ptr<IFabriqueCorrecteurPlateforme> CreerFabriqueHunspell(const std::string& ADossier, const std::string& ADossierUtilisateur)
{
  return std::make_unique<TFabriqueHunspell>(ADossier, ADossierUtilisateur);
}

// One complete pair is enough, whatever its language or encoding. A folder that cannot be read
// counts as having none.
bool DictionnairesHunspellPresents(const std::string& ADossier)
{
  std::error_code LErreur;
  for (fs::directory_iterator LEntree(ADossier, LErreur), LFin; !LErreur && LEntree != LFin; LEntree.increment(LErreur)) {
    const fs::path& LChemin = LEntree->path();
    if (LChemin.extension() == ".aff" && EstFichier(fs::path(LChemin).replace_extension(".dic").string()))
      return true;
  }
  return false;
}

// With no dictionary, marks the platform's checker as unregistered; GetLanguage and
// GetLanguageDisplayName then answer empty. The marks are only ever set here, and a mark already
// present skips the search of the folder.
void SonderCorrecteurOrthographique(const std::string& ADossier)
{
  TypeRestrictionsApiWindows& LRestrictions = RestrictionsApiWindows();
  if (LRestrictions.SpellCheckerFactoryNonRecense || DictionnairesHunspellPresents(ADossier))
    return;
  LRestrictions.SpellCheckerFactoryNonRecense = true;
  LRestrictions.SpellCheckerFactoryErreurCOM = true;
}


TMSVarneSpellChecker::TMSVarneSpellChecker(std::unique_ptr<IFabriqueCorrecteurPlateforme> AFabrique, TLanguePreferee ALanguePreferee,
                                           std::string ABase)
    : FLanguePreferee(ALanguePreferee ? std::move(ALanguePreferee) : TLanguePreferee(PremiereLanguePreferee)),
      FBase(ABase.empty() ? DossierDictionnairesUtilisateur() : std::move(ABase))
{
  // The order matters: the scan fills the list from which the default is chosen, and
  // SelectionnerDefaut calls the factory, which must exist by then.
  Scanner(sfDefaultFirst, {});
  FFactory = AFabrique ? std::move(AFabrique) : CreerFabriqueHunspell(DossierDictionnairesHunspell, FBase);
  FActive = true;
  SelectionnerDefaut();
}

TMSVarneSpellChecker::~TMSVarneSpellChecker() = default;

std::string TMSVarneSpellChecker::LanguePreferee() const { return FLanguePreferee(); }

// Brings the list in line with the folders under FBase, one per language. AConnus holds the
// upper-case tags already listed: these are updated in place, and others found are added. Entries
// are never removed, so pointers to them, such as FCurrentDic, remain valid.
void TMSVarneSpellChecker::Scanner(uint8_t AFlags, const std::set<std::string>& AConnus)
{
  if (AFlags & sfReloadFiles)
    for (auto& LDic : FDics)
      LDic->LoadDic();
  // Without the base folder nothing is compared, and the known languages keep their marks.
  if (!EstRepertoire(FBase))
    return;
  const std::string LPreferee = MajusculesInvariantes(LanguePreferee());
  std::vector<std::string> LNoms;
  std::error_code LErreur;
  for (fs::directory_iterator LEntree(FBase, LErreur), LFin; !LErreur && LEntree != LFin; LEntree.increment(LErreur))
    if (LEntree->is_directory(LErreur))
      LNoms.push_back(LEntree->path().filename().string());
  // The order of the file system is not stable from one scan to the next.
  std::sort(LNoms.begin(), LNoms.end());
  std::set<std::string> LTrouves;
  for (const std::string& LNom : LNoms) {
    const std::string LRepertoire = FBase + LNom + "/";
    if (!EstRepertoire(LRepertoire))
      continue;
    const std::string LMajuscules = MajusculesInvariantes(LNom);
    // Noted before the test below, so a known language whose folder holds no default.dic still
    // counts as found.
    LTrouves.insert(LMajuscules);
    const std::string LAffiche = NomAfficheLangue(LNom);
    const std::string LFichier = LRepertoire + "default.dic";
    // A folder is skipped only when its name is no known language and it has no word file; either
    // one is enough to list it.
    if (LAffiche.empty() && !EstFichier(LFichier))
      continue;
    if (AConnus.count(LMajuscules)) {
      TFileDicObj* LConnu = nullptr;
      for (auto& LDic : FDics)
        if (MajusculesInvariantes(LDic->DictLangName) == LMajuscules)
          LConnu = LDic.get();
      // Only a language whose folder had been lost is attached again, and its words are read again
      // only if the path has changed.
      if (LConnu && !LConnu->RepertoireDicoIdentifie) {
        const bool LAutreChemin = LConnu->FilePath != LFichier;
        LConnu->FilePath = LFichier;
        if (LAutreChemin)
          LConnu->LoadDic();
        LConnu->RepertoireDicoIdentifie = true;
      }
      continue;
    }
    auto LDic = std::make_unique<TFileDicObj>();
    LDic->FilePath = LFichier;
    LDic->LoadDic();
    LDic->DictLangName = LNom;
    LDic->UIName = LAffiche;
    LDic->Default = LMajuscules == LPreferee;
    // Inserting at the front moves the owning pointers, not the entries themselves, so FCurrentDic
    // still points to the right one.
    if (LDic->Default && (AFlags & sfDefaultFirst))
      FDics.insert(FDics.begin(), std::move(LDic));
    else
      FDics.push_back(std::move(LDic));
  }
  // A known language whose folder has gone stays listed but loses its mark, which Reload reads to
  // decide whether the current language must be given up.
  for (const std::string& LConnu : AConnus) {
    if (LTrouves.count(LConnu))
      continue;
    for (auto& LDic : FDics)
      if (MajusculesInvariantes(LDic->DictLangName) == LConnu)
        LDic->RepertoireDicoIdentifie = false;
  }
  // Equal display names are told apart by their tags.
  for (size_t i = 0; i < FDics.size(); ++i) {
    // A copy, because the entry's own name changes last. With two entries named "X" and tags a and
    // b, the inner loop makes the second "X (b)", then the first becomes "X (a)".
    const std::string LNom = FDics[i]->UIName;
    if (LNom.empty())
      continue;
    bool LDoublon = false;
    for (size_t j = 0; j < FDics.size(); ++j)
      if (j != i && FDics[j]->UIName == LNom) {
        FDics[j]->UIName = Format("%s (%s)", {FDics[j]->UIName, FDics[j]->DictLangName});
        LDoublon = true;
      }
    if (LDoublon)
      FDics[i]->UIName = Format("%s (%s)", {FDics[i]->UIName, FDics[i]->DictLangName});
  }
}

// The only place that installs a checker. True means that FChecker and FCurrentDic now both belong
// to ADic; on false neither has changed.
bool TMSVarneSpellChecker::ChargerLangue(TFileDicObj* ADic)
{
  if (!FFactory->IsSupported(ADic->DictLangName))
    return false;
  // The checker in use stays until its successor exists: a language that fails to open leaves
  // the current one working.
  std::unique_ptr<ICorrecteurPlateforme> LNouveau = FFactory->CreateSpellChecker(ADic->DictLangName);
  if (!LNouveau)
    return false;
  FChecker = std::move(LNouveau);
  FCurrentDic = ADic;
  // A new checker knows nothing of the words ignored so far, so they are all given to it again.
  for (const std::string& LMot : FIgnoredWords)
    FChecker->Ignore(LMot);
  return true;
}

// With a current language, only its checker is made anew. Otherwise the entries marked as default
// are tried, and failing those an entry is made for the preferred language, which may have no user
// folder yet.
void TMSVarneSpellChecker::SelectionnerDefaut()
{
  if (FCurrentDic) {
    ChargerLangue(FCurrentDic);
    return;
  }
  for (auto& LDic : FDics)
    if (LDic->Default)
      ChargerLangue(LDic.get());
  const std::string LPreferee = LanguePreferee();
  // FCurrentDic is set here only if one of the defaults has opened.
  if (FCurrentDic || LPreferee.empty())
    return;
  auto LDic = std::make_unique<TFileDicObj>();
  LDic->Default = true;
  LDic->DictLangName = MajusculesInvariantes(LPreferee);
  LDic->UIName = NomAfficheLangue(LPreferee);
  if (LDic->UIName.empty())
    LDic->UIName = LPreferee;
  // ChargerLangue has stored the raw pointer in FCurrentDic, so on success the list must take
  // ownership; on failure nothing points to the entry and it is destroyed here.
  if (ChargerLangue(LDic.get()))
    FDics.push_back(std::move(LDic));
}

void TMSVarneSpellChecker::SetActive(bool AActive)
{
  // Stored before the observer is told, so that it finds the new value if it asks.
  FActive = AActive;
  if (FObserver)
    FObserver->ActiveChanged(AActive);
}

std::string TMSVarneSpellChecker::GetLanguageDisplayName()
{
  if (RestrictionsApiWindows().SpellCheckerFactoryNonRecense || !FCurrentDic)
    return {};
  return FCurrentDic->UIName;
}

// The tag must match exactly, case included. An unknown tag, or a language that does not open,
// leaves the current one in use.
void TMSVarneSpellChecker::SelectLanguage(const std::string& ALanguage)
{
  for (auto& LDic : FDics)
    if (LDic->DictLangName == ALanguage) {
      ChargerLangue(LDic.get());
      return;
    }
}

std::string TMSVarneSpellChecker::GetLanguage()
{
  if (RestrictionsApiWindows().SpellCheckerFactoryNonRecense || !FCurrentDic)
    return {};
  return FCurrentDic->DictLangName;
}

bool TMSVarneSpellChecker::GetDictionaries(TListeFileDicObj*& ADictionaries)
{
  // Gives the address of the live list, not a copy: it stays owned by this object and a later
  // Reload may change it.
  ADictionaries = &FDics;
  return true;
}

void TMSVarneSpellChecker::AddWord(const std::string& AWord)
{
  if (FChecker)
    FChecker->Add(AWord);
}

// False covers both a failure and a word without suggestions; the list is empty in both cases.
bool TMSVarneSpellChecker::GetSuggestions(const std::string& AWord, std::vector<std::string>& ASuggestions)
{
  ASuggestions.clear();
  if (!FChecker || !FChecker->Suggest(AWord, ASuggestions)) {
    ASuggestions.clear();
    return false;
  }
  return !ASuggestions.empty();
}

bool TMSVarneSpellChecker::CheckText(const std::string& AText, TSpellingErrors& AErrors)
{
  AErrors.clear();
  if (!FChecker)
    return false;
  // A line break counts one character, as in the positions of the rich edit.
  std::string LTexte;
  LTexte.reserve(AText.size());
  for (size_t i = 0; i < AText.size(); ++i) {
    // Only the CRLF pair is merged, since a lone CR or LF already counts as one: "a\r\nb" becomes
    // "a b", and "b" is at position 2.
    if (AText[i] == '\r' && i + 1 < AText.size() && AText[i + 1] == '\n') {
      LTexte += ' ';
      ++i;
    } else
      LTexte += AText[i];
  }
  std::vector<TErreurPlateforme> LErreurs;
  if (!FChecker->Check(LTexte, LErreurs))
    return false;
  const icu::UnicodeString LUnicode = icu::UnicodeString::fromUTF8(LTexte);
  const int32_t LPoints = LUnicode.countChar32();
  for (const TErreurPlateforme& LErreur : LErreurs) {
    // An error outside the text is skipped, as one whose reading fails.
    if (LErreur.Start > static_cast<uint32_t>(LPoints) || LErreur.Length > static_cast<uint32_t>(LPoints) - LErreur.Start)
      continue;
    // Turns code points back into UTF-16 indexes, the second counted from the first, to cut the
    // word out.
    const int32_t LDebut = LUnicode.moveIndex32(0, static_cast<int32_t>(LErreur.Start));
    const int32_t LFin = LUnicode.moveIndex32(LDebut, static_cast<int32_t>(LErreur.Length));
    std::string LMot;
    LUnicode.tempSubStringBetween(LDebut, LFin).toUTF8String(LMot);
    // The positions stay in code points of the normalised text; only the copy of the word is put
    // in lower case.
    AErrors.push_back({LErreur.Start, LErreur.Length, LErreur.CorrectiveAction, MinusculesLocaleUtilisateur(LMot)});
  }
  return true;
}

void TMSVarneSpellChecker::IgnoreWords(const std::vector<std::string>& AWords)
{
  // Kept even when no checker is open, so that ChargerLangue can apply the words later.
  FIgnoredWords.insert(AWords.begin(), AWords.end());
  if (FChecker)
    for (const std::string& LMot : FIgnoredWords)
      FChecker->Ignore(LMot);
}

// A rescan looks for languages added or gone and may also read the word files again;
// rkResetIgnored forgets the ignored words. Other kinds do nothing.
void TMSVarneSpellChecker::Reload(uint8_t AKind)
{
  if (AKind == rkRescan || AKind == rkRescanAndReloadFiles) {
    std::set<std::string> LConnus;
    for (auto& LDic : FDics)
      LConnus.insert(MajusculesInvariantes(LDic->DictLangName));
    // Every listed tag is passed as known, so the scan adds only new languages and unmarks those
    // whose folder has gone.
    Scanner(AKind == rkRescan ? sfDefaultFirst : sfDefaultFirst | sfReloadFiles, LConnus);
    if (FCurrentDic && !FCurrentDic->RepertoireDicoIdentifie) {
      // No language without its checker: both go before the default is chosen again.
      FCurrentDic = nullptr;
      FChecker.reset();
      SelectionnerDefaut();
    }
  } else if (AKind == rkResetIgnored) {
    FIgnoredWords.clear();
    // The ignored words were added to the engine itself, so emptying the set is not enough: a new
    // checker is made, which reads the user's saved words again from their file.
    if (FCurrentDic)
      ChargerLangue(FCurrentDic);
  }
}

void TMSVarneSpellChecker::SetObserver(const IPtr<ISpellCheckerObserver>& AObserver)
{
  FObserver = AObserver;
  // The observer's stored setting replaces the current one; removing the observer leaves FActive
  // as it was.
  if (FObserver)
    FActive = FObserver->GetStoredActive();
}

// This variant stays inactive whatever is asked. A request to activate only calls the warning
// handler, if there is one, and the observer is not told.
void TWineVarneSpellChecker::SetActive(bool AActive)
{
  FActive = false;
  if (AActive && FAvertir)
    FAvertir(MSVarneSpellChecker_RS_NonActivable.Texte());
}

// The null pointer goes with the false answer, so callers must test the result before reading the
// list.
bool TWineVarneSpellChecker::GetDictionaries(TListeFileDicObj*& ADictionaries)
{
  ADictionaries = nullptr;
  return false;
}
