#pragma once
// A spell checker standing for the platform one in the rich edit's tests: it finds the words of
// a text itself (letters and apostrophes, positions in code points with CR LF as one), reports
// the words it is told are unknown with their action and a word equal to the one before it as a
// repeat, and answers the suggestions it is given. Languages are dictionaries of its own; a
// language listed as failing is never taken.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Saisies/VarneSpellChecker.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Unicode.h"

namespace richedit_essai
{
class TCorrecteurRichEditEssai : public TObjetInterfacable, public IVarneSpellChecker
{
  VN_CLASSE(TCorrecteurRichEditEssai, TObjetInterfacable, IVarneSpellChecker)
public:
  void SetActive(bool AActive) override
  {
    Actif = AActive;
    Activations.push_back(AActive);
  }
  bool GetActive() override { return Actif; }
  std::string GetLanguageDisplayName() override
  {
    for (const auto& d : Dictionnaires)
      if (d->DictLangName == Langue)
        return d->UIName;
    return {};
  }
  void SelectLanguage(const std::string& ALangue) override
  {
    LanguesDemandees.push_back(ALangue);
    if (!LanguesEnEchec.count(ALangue))
      Langue = ALangue;
  }
  std::string GetLanguage() override { return Langue; }
  bool IsLoaded() override { return true; }
  bool GetDictionaries(TListeFileDicObj*& ADics) override
  {
    ADics = &Dictionnaires;
    return true;
  }
  void AddWord(const std::string& AMot) override
  {
    MotsAjoutes.push_back(AMot);
    Inconnus.erase(AMot);
  }
  bool GetSuggestions(const std::string& AMot, std::vector<std::string>& ASuggestions) override
  {
    ASuggestions.clear();
    DemandesSuggestions.push_back(AMot);
    const auto it = Suggestions.find(AMot);
    if (it == Suggestions.end())
      return false;
    ASuggestions = it->second;
    return !ASuggestions.empty();
  }
  bool CheckText(const std::string& ATexte, TSpellingErrors& AErreurs) override
  {
    AErreurs.clear();
    ++Verifications;
    TextesVerifies.push_back(ATexte);
    InstantsVerifications.push_back(GetTickCount64());
    if (EchecVerification)
      return false;
    const std::u32string t = Utf8VersUtf32(ATexte);
    uint32_t LPosition = 0;  // CR LF counts one
    std::string LPrecedent;
    size_t i = 0;
    while (i < t.size()) {
      if (!EstLettre(t[i])) {
        if (!(t[i] == U'\r' && i + 1 < t.size() && t[i + 1] == U'\n'))
          ++LPosition;
        ++i;
        continue;
      }
      const size_t d = i;
      while (i < t.size() && EstLettre(t[i]))
        ++i;
      const std::string LMot = Utf32VersUtf8(t.substr(d, i - d));
      const uint32_t LLongueur = static_cast<uint32_t>(i - d);
      const auto it = Inconnus.find(LMot);
      if (it != Inconnus.end())
        AErreurs.push_back({LPosition, LLongueur, it->second, LMot});
      else if (LMot == LPrecedent)
        AErreurs.push_back({LPosition, LLongueur, CORRECTIVE_ACTION_DELETE, LMot});
      LPrecedent = LMot;
      LPosition += LLongueur;
    }
    AErreurs.insert(AErreurs.end(), ErreursEnPlus.begin(), ErreursEnPlus.end());
    return true;
  }
  void IgnoreWords(const std::vector<std::string>& AMots) override
  {
    for (const auto& m : AMots)
      Inconnus.erase(m);
  }
  void Reload(uint8_t AKind) override { Rechargements.push_back(AKind); }
  void SetObserver(const IPtr<ISpellCheckerObserver>&) override {}

  TFileDicObj* AjouterLangue(const std::string& ATag, const std::string& ANom, bool ADefaut = false)
  {
    auto d = std::make_unique<TFileDicObj>();
    d->DictLangName = ATag;
    d->UIName = ANom;
    d->Default = ADefaut;
    Dictionnaires.push_back(std::move(d));
    return Dictionnaires.back().get();
  }

  bool Actif = true;
  bool EchecVerification = false;
  std::string Langue;
  std::map<std::string, uint32_t> Inconnus;  // word → corrective action
  std::map<std::string, std::vector<std::string>> Suggestions;
  std::set<std::string> LanguesEnEchec;
  TSpellingErrors ErreursEnPlus;  // appended to those found
  TListeFileDicObj Dictionnaires;
  int Verifications = 0;
  std::vector<std::string> TextesVerifies, MotsAjoutes, DemandesSuggestions, LanguesDemandees;
  std::vector<bool> Activations;
  std::vector<uint64_t> InstantsVerifications;  // the window layer's clock
  std::vector<uint8_t> Rechargements;

private:
  static bool EstLettre(char32_t c)
  {
    return c == U'\'' || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000);
  }
};

// Registers a checker for the test's life.
class TInscriptionCorrecteur
{
public:
  explicit TInscriptionCorrecteur(const IPtr<TCorrecteurRichEditEssai>& ACorrecteur)
  {
    TSpellVarne::Init(IPtr<IVarneSpellChecker>(ACorrecteur.get()));
  }
  ~TInscriptionCorrecteur() { TSpellVarne::SetNil(); }
  TInscriptionCorrecteur(const TInscriptionCorrecteur&) = delete;
  TInscriptionCorrecteur& operator=(const TInscriptionCorrecteur&) = delete;
};
}  // namespace richedit_essai
