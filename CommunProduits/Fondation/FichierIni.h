#pragma once
// An INI text held in memory, as the language file and the manifest of a language module are
// written: "[Section]" lines (the whole line between brackets), then "Nom=Valeur" lines, ";" comments. Section and key names are
// compared without regard to case and keep the order of the file; a section written twice is
// one section, and a key written twice keeps its first value. Names and values lose their
// blanks at either end. A text that is not UTF-8 has its invalid bytes read as U+FFFD: what the
// file holds is outside input (a language file may be written by hand or by an installer).
//
//   TFichierIniMemoire LIni = TFichierIniMemoire::DepuisTexte(LTexte);
//   for (const std::string& LSection : LIni.Sections()) ...
//   LIni.LireChaine("Configuration", "CheminMiseAJour", "");

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The largest INI text read: a language file or a manifest is a few lines.
inline constexpr size_t TailleMaxFichierIni = 1024 * 1024;

class TFichierIniMemoire
{
public:
  static TFichierIniMemoire DepuisTexte(std::string_view ATexte);
  // A missing, unreadable or oversized file reads as empty.
  static TFichierIniMemoire DepuisFichier(const std::string& AFichier);

  // The section names, in the order of the file, each once, with the case of its first line.
  std::vector<std::string> Sections() const;
  bool SectionExiste(std::string_view ASection) const;
  std::string LireChaine(std::string_view ASection, std::string_view ACle, const std::string& ADefaut) const;

private:
  struct TSection
  {
    std::string Nom;
    std::vector<std::pair<std::string, std::string>> Valeurs;
  };
  const TSection* Section(std::string_view ANom) const;
  TSection& SectionOuNouvelle(std::string_view ANom);

  std::vector<TSection> FSections;
};
