#pragma once
// The spell checker of the process over Hunspell, and the inert checker used where no Hunspell
// dictionary is installed.
//
//   IPtr<IVarneSpellChecker> LChecker(Creer<TMSVarneSpellChecker>());
//   LChecker->SelectLanguage("fr-FR");
//   LChecker->CheckText("Bonjour tuot le monde", LErreurs);   // "tuot": Start 8, Length 4
//
// The user dictionaries are $XDG_CONFIG_HOME/varneth/Spelling/<tag>/default.dic (else
// ~/.config/varneth/...): a folder per language tag, found by a scan; a word the user adds is
// appended to the file of its language. The system dictionaries are the .aff/.dic pairs of
// /usr/share/hunspell: "fr-FR" opens fr_FR, else fr. Words are cut by ICU's word break iterator;
// positions count code points of the text, a CR LF pair counting one.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/VarneSpellChecker.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

VN_RESOURCESTRING(MSVarneSpellChecker_RS_NonActivable, "Le correcteur orthographique n'est pas activable sur votre système.");

inline constexpr const char* DossierDictionnairesHunspell = "/usr/share/hunspell";

// One error as the platform reports it, in code points of the checked text.
struct TErreurPlateforme
{
  uint32_t Start = 0;
  uint32_t Length = 0;
  uint32_t CorrectiveAction = CORRECTIVE_ACTION_GET_SUGGESTIONS;
};

// The checker of one language.
class ICorrecteurPlateforme
{
public:
  virtual ~ICorrecteurPlateforme() = default;
  // False when the check could not run.
  virtual bool Check(const std::string& ATexte, std::vector<TErreurPlateforme>& AErreurs) = 0;
  virtual bool Suggest(const std::string& AMot, std::vector<std::string>& ASuggestions) = 0;
  // Into the user dictionary of the language, on disk.
  virtual void Add(const std::string& AMot) = 0;
  // For this checker object only.
  virtual void Ignore(const std::string& AMot) = 0;
};

class IFabriqueCorrecteurPlateforme
{
public:
  virtual ~IFabriqueCorrecteurPlateforme() = default;
  virtual bool IsSupported(const std::string& ATag) = 0;
  // Nil when the language cannot be opened.
  virtual std::unique_ptr<ICorrecteurPlateforme> CreateSpellChecker(const std::string& ATag) = 0;
};

// The folder of the user dictionaries, with its trailing delimiter.
std::string DossierDictionnairesUtilisateur();
// The display name of a language tag in the interface language; empty for a tag that names no
// language.
std::string NomAfficheLangue(const std::string& ATag);
// The Hunspell pair of a tag in ADossier ("fr_FR", else "fr"), without extension; empty if none.
std::string DictionnaireHunspell(const std::string& ATag, const std::string& ADossier = DossierDictionnairesHunspell);
// The factory over the Hunspell pairs of ADossier; the user dictionaries are in ADossierUtilisateur.
std::unique_ptr<IFabriqueCorrecteurPlateforme>
CreerFabriqueHunspell(const std::string& ADossier = DossierDictionnairesHunspell,
                      const std::string& ADossierUtilisateur = DossierDictionnairesUtilisateur());

// Whether ADossier holds at least one Hunspell pair (.aff with its .dic).
bool DictionnairesHunspellPresents(const std::string& ADossier = DossierDictionnairesHunspell);
// The probe: unless the flag is already set, a folder without any Hunspell pair sets
// SpellCheckerFactoryNonRecense and SpellCheckerFactoryErreurCOM, and the inert checker is used.
// At start-up the settings' probe asks the registry that the entry module registers, which
// answers the same way.
void SonderCorrecteurOrthographique(const std::string& ADossier = DossierDictionnairesHunspell);

enum TScanFlag : uint8_t { sfDefaultFirst = 1, sfReloadFiles = 2 };

class TMSVarneSpellChecker : public TObjetInterfacable, public IVarneSpellChecker
{
  VN_CLASSE(TMSVarneSpellChecker, TObjetInterfacable, IVarneSpellChecker)
public:
  using TLanguePreferee = std::function<std::string()>;
  // Nil: the Hunspell factory and the first of the thread's preferred languages; ABase: the
  // folder of the user dictionaries, with its delimiter (empty: DossierDictionnairesUtilisateur).
  explicit TMSVarneSpellChecker(std::unique_ptr<IFabriqueCorrecteurPlateforme> AFabrique = nullptr,
                                TLanguePreferee ALanguePreferee = nullptr, std::string ABase = {});
  ~TMSVarneSpellChecker() override;

  void SetActive(bool AActive) override;
  bool GetActive() override { return FActive; }
  std::string GetLanguageDisplayName() override;
  void SelectLanguage(const std::string& ALanguage) override;
  std::string GetLanguage() override;
  bool IsLoaded() override { return FChecker != nullptr; }
  bool GetDictionaries(TListeFileDicObj*& ADictionaries) override;
  void AddWord(const std::string& AWord) override;
  bool GetSuggestions(const std::string& AWord, std::vector<std::string>& ASuggestions) override;
  bool CheckText(const std::string& AText, TSpellingErrors& AErrors) override;
  void IgnoreWords(const std::vector<std::string>& AWords) override;
  void Reload(uint8_t AKind) override;
  void SetObserver(const IPtr<ISpellCheckerObserver>& AObserver) override;

private:
  void Scanner(uint8_t AFlags, const std::set<std::string>& AConnus);
  void SelectionnerDefaut();
  bool ChargerLangue(TFileDicObj* ADic);
  std::string LanguePreferee() const;

  TFileDicObj* FCurrentDic = nullptr;  // an element of FDics
  std::unique_ptr<ICorrecteurPlateforme> FChecker;
  TListeFileDicObj FDics;
  std::unique_ptr<IFabriqueCorrecteurPlateforme> FFactory;
  bool FActive = true;
  std::set<std::string> FIgnoredWords;
  IPtr<ISpellCheckerObserver> FObserver;
  TLanguePreferee FLanguePreferee;
  std::string FBase;
};

// The checker where none can run: never reports anything, and says so when it is switched on.
class TWineVarneSpellChecker : public TObjetInterfacable, public IVarneSpellChecker
{
  VN_CLASSE(TWineVarneSpellChecker, TObjetInterfacable, IVarneSpellChecker)
public:
  using TAvertir = std::function<void(const std::string&)>;
  // AAvertir shows a warning box without title (the graphic level's).
  explicit TWineVarneSpellChecker(TAvertir AAvertir) : FAvertir(std::move(AAvertir)) {}

  void SetActive(bool AActive) override;
  bool GetActive() override { return FActive; }
  std::string GetLanguageDisplayName() override { return {}; }
  void SelectLanguage(const std::string& ALanguage) override { FDic.DictLangName = ALanguage; }
  std::string GetLanguage() override { return FDic.DictLangName; }
  bool IsLoaded() override { return false; }
  bool GetDictionaries(TListeFileDicObj*& ADictionaries) override;
  void AddWord(const std::string&) override {}
  bool GetSuggestions(const std::string&, std::vector<std::string>& ASuggestions) override { return false; }
  bool CheckText(const std::string&, TSpellingErrors&) override { return false; }
  void IgnoreWords(const std::vector<std::string>&) override {}
  void Reload(uint8_t) override {}
  void SetObserver(const IPtr<ISpellCheckerObserver>&) override {}

private:
  TFileDicObj FDic;  // only its tag
  bool FActive = false;
  TAvertir FAvertir;
};
