#pragma once
// A spell checker standing for the platform one in the correction dialog's tests: the words it
// does not know and their suggestions are the test's; a word written twice in a row is reported
// with the blanks before it, so that deleting the error leaves one word. Texts are ASCII: a
// byte is a character.

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/VarneSpellChecker.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

namespace correction_essai
{
class TCorrecteurDialogueEssai : public TObjetInterfacable, public IVarneSpellChecker
{
  VN_CLASSE(TCorrecteurDialogueEssai, TObjetInterfacable, IVarneSpellChecker)
public:
  void SetActive(bool) override {}
  bool GetActive() override { return true; }
  std::string GetLanguageDisplayName() override { return "Français"; }
  void SelectLanguage(const std::string&) override {}
  std::string GetLanguage() override { return "fr-FR"; }
  bool IsLoaded() override { return true; }
  bool GetDictionaries(TListeFileDicObj*& ADics) override
  {
    ADics = nullptr;
    return false;
  }
  void AddWord(const std::string& AMot) override { Ajouts.push_back(AMot); }
  bool GetSuggestions(const std::string& AMot, std::vector<std::string>& ASuggestions) override
  {
    const auto i = Suggestions.find(AMot);
    ASuggestions = i == Suggestions.end() ? std::vector<std::string>{} : i->second;
    return !ASuggestions.empty();
  }
  bool CheckText(const std::string& ATexte, TSpellingErrors& AErreurs) override
  {
    AErreurs.clear();
    std::string LPrecedent;
    size_t LFinPrecedent = 0;
    for (size_t i = 0; i < ATexte.size();) {
      if (!std::isalpha(static_cast<unsigned char>(ATexte[i]))) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < ATexte.size() && std::isalpha(static_cast<unsigned char>(ATexte[j])))
        ++j;
      std::string LMot = ATexte.substr(i, j - i);
      for (char& c : LMot)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (LMot == LPrecedent)
        AErreurs.push_back(
          {static_cast<uint32_t>(LFinPrecedent), static_cast<uint32_t>(j - LFinPrecedent), CORRECTIVE_ACTION_DELETE, LMot});
      else if (Inconnus.count(LMot) && !Ignores.count(LMot) && !Connu(LMot))
        AErreurs.push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(j - i), ActionInconnus, LMot});
      LPrecedent = LMot;
      LFinPrecedent = j;
      i = j;
    }
    return true;
  }
  void IgnoreWords(const std::vector<std::string>& AMots) override
  {
    for (const std::string& m : AMots)
      Ignores.insert(m);
  }
  void Reload(uint8_t) override {}
  void SetObserver(const IPtr<ISpellCheckerObserver>&) override {}

  bool Connu(const std::string& AMot) const
  {
    for (const std::string& a : Ajouts)
      if (a == AMot)
        return true;
    return false;
  }

  std::set<std::string> Inconnus;
  // The corrective action of an unknown word.
  uint32_t ActionInconnus = CORRECTIVE_ACTION_GET_SUGGESTIONS;
  std::map<std::string, std::vector<std::string>> Suggestions;
  std::set<std::string> Ignores;
  std::vector<std::string> Ajouts;
};
}  // namespace correction_essai
