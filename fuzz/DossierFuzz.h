#pragma once
// A temporary folder for the files of one fuzzing run: made at the start, emptied of what an input
// left when the target asks, removed at the end.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class TDossierFuzz
{
public:
  explicit TDossierFuzz(const std::string& ANom)
  {
    std::string LModele = (std::filesystem::temp_directory_path() / (ANom + "-XXXXXX")).string();
    if (!mkdtemp(LModele.data()))
      std::abort();
    FChemin = LModele;
  }
  ~TDossierFuzz()
  {
    std::error_code LErreur;
    std::filesystem::remove_all(FChemin, LErreur);
  }
  TDossierFuzz(const TDossierFuzz&) = delete;
  TDossierFuzz& operator=(const TDossierFuzz&) = delete;

  std::string Fichier(const std::string& ANom) const { return FChemin + "/" + ANom; }
  void Vider() const
  {
    for (const auto& LEntree : std::filesystem::directory_iterator(FChemin))
      std::filesystem::remove_all(LEntree.path());
  }

private:
  std::string FChemin;
};
