/*
 * Word files are written with Ecrire, registered with Ajouter and reached by the editor through
 * the list that GetDictionaries hands out. Ajouter only records the path; here the words are
 * loaded by Reload, and only for rkRescanAndReloadFiles. Lire then gives back a file's lines, so a
 * test can check what was saved. The folder is deleted with its TDossierEssai, which must
 * therefore outlive every read of its files.
 */
#pragma once
// A spell checker standing for the platform one in the dictionary editor's tests: its own
// dictionaries over word files of a temporary folder, reloaded on the reload that asks for it.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/Champs/EditionDictionnaires.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

namespace dictionnaires_essai
{
// Only the dictionary list, the display name and Reload do anything; the checking side is inert,
// with CheckText returning false and no errors.
class TCorrecteurEssai : public TObjetInterfacable, public IVarneSpellChecker
{
  VN_CLASSE(TCorrecteurEssai, TObjetInterfacable, IVarneSpellChecker)
public:
  void SetActive(bool) override {}
  bool GetActive() override { return true; }
  std::string GetLanguageDisplayName() override { return NomLangueCourante; }
  void SelectLanguage(const std::string&) override {}
  std::string GetLanguage() override { return {}; }
  bool IsLoaded() override { return true; }
  bool GetDictionaries(TListeFileDicObj*& ADics) override
  {
    // The caller gets a pointer to this object's own list, not a copy. SansListe plays a checker
    // without one: null pointer and false together.
    ADics = SansListe ? nullptr : &Dictionnaires;
    return !SansListe;
  }
  void AddWord(const std::string&) override {}
  bool GetSuggestions(const std::string&, std::vector<std::string>&) override { return false; }
  bool CheckText(const std::string&, TSpellingErrors& AErreurs) override
  {
    AErreurs.clear();
    return false;
  }
  void IgnoreWords(const std::vector<std::string>&) override {}
  void Reload(uint8_t AKind) override
  {
    // Each kind is recorded, even those that reload nothing, so a test can check which calls were
    // made and in what order.
    Rechargements.push_back(AKind);
    if (AKind == rkRescanAndReloadFiles)
      for (auto& d : Dictionnaires)
        d->LoadDic();
  }
  void SetObserver(const IPtr<ISpellCheckerObserver>&) override {}

  TFileDicObj* Ajouter(const std::string& ALangue, const std::string& ANom, const std::string& AFichier, bool ADefaut = false)
  {
    auto d = std::make_unique<TFileDicObj>();
    d->DictLangName = ALangue;
    d->UIName = ANom;
    d->FilePath = AFichier;
    d->Default = ADefaut;
    Dictionnaires.push_back(std::move(d));
    // The list owns the entry; the pointer returned is for further setup and stays usable as
    // others are added.
    return Dictionnaires.back().get();
  }

  TListeFileDicObj Dictionnaires;
  std::string NomLangueCourante;
  bool SansListe = false;
  std::vector<uint8_t> Rechargements;
};

// A folder of its own for the test's life.
class TDossierEssai
{
public:
  // The process id keeps test processes running at the same time apart. Two instances in one
  // process would share the folder, and the second would empty it.
  TDossierEssai() : FChemin(std::filesystem::temp_directory_path() / ("dictionnaires-essai-" + std::to_string(::getpid())))
  {
    // Clears what a process with the same id may have left if it ended without running the
    // destructor.
    std::filesystem::remove_all(FChemin);
    std::filesystem::create_directories(FChemin);
  }
  ~TDossierEssai() { std::filesystem::remove_all(FChemin); }
  std::string Ecrire(const std::string& ANom, const std::vector<std::string>& ALignes) const
  {
    const auto p = FChemin / ANom;
    // Binary mode keeps the CR LF written below exactly as it is. An existing file of that name is
    // replaced.
    std::ofstream f(p, std::ios::binary);
    for (const auto& l : ALignes)
      f << l << "\r\n";
    return p.string();
  }
  std::string Chemin(const std::string& ANom) const { return (FChemin / ANom).string(); }
  static std::vector<std::string> Lire(const std::string& AChemin)
  {
    std::vector<std::string> L;
    std::ifstream f(AChemin, std::ios::binary);
    for (std::string l; std::getline(f, l);) {
      // getline removes only the LF, so "colour" CR LF arrives with its CR, which is dropped here.
      // A file that cannot be opened gives an empty list, just as an empty one does.
      if (!l.empty() && l.back() == '\r')
        l.pop_back();
      L.push_back(l);
    }
    return L;
  }

private:
  std::filesystem::path FChemin;
};
}  // namespace dictionnaires_essai
