// Paths that a console sends the demonstration server's file system: the first line, when it is a
// valid \\serveur\partage, is remembered as a share, the rest is the path. Whatever the text, an
// accepted path lands below the served folder, links resolved, and a name that may be created
// makes no step out of its folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "fuzz/DossierFuzz.h"
#include "Simulateurs/ServeurDemo/SystemeFichiersServeurDemo.h"

namespace fs = std::filesystem;

namespace
{
struct TBanc
{
  TBanc() : Dossier("fuzz-chemins")
  {
    Racine = fs::weakly_canonical(fs::path(Dossier.Fichier("SystemeFichiers")));
    fs::create_directories(Racine / "C" / "Ecole");
    fs::create_directories(Racine / "Partages" / "poste" / "echanges");
    // A link toward the outside, that no accepted path may follow.
    fs::create_directory_symlink("/", Racine / "C" / "Lien");
  }
  TDossierFuzz Dossier;
  fs::path Racine;
};

bool Dedans(const fs::path& ARacine, const fs::path& AChemin)
{
  // A name longer than the file system allows cannot exist, nor be created, nor lead through a
  // link: such a path is read as it is written.
  std::error_code LErreur;
  fs::path LChemin = fs::weakly_canonical(AChemin, LErreur);
  if (LErreur == std::errc::filename_too_long)
    LChemin = AChemin.lexically_normal();
  else if (LErreur)
    return false;
  auto LFin = std::mismatch(ARacine.begin(), ARacine.end(), LChemin.begin(), LChemin.end());
  return LFin.first == ARacine.end();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
  static TBanc LBanc;
  std::string LTexte(reinterpret_cast<const char*>(AData), ASize);
  std::vector<std::string> LPartages = {"\\\\POSTE\\Echanges"};
  const size_t LLigne = LTexte.find('\n');
  if (LLigne != std::string::npos) {
    const std::string LPremiere = LTexte.substr(0, LLigne);
    if (PartageValideServeurDemo(LPremiere))
      LPartages.push_back(LPremiere);
    LTexte.erase(0, LLigne + 1);
  }
  const TCheminServeurDemo LAnalyse = AnalyserCheminServeurDemo(LTexte, LPartages);
  for (const std::string& N : LAnalyse.Noms)
    if (!NomValideServeurDemo(N))
      std::abort();
  if (!LAnalyse.Refuse && !LAnalyse.Inconnu) {
    try {
      const fs::path LLocal = CheminLocalServeurDemo(LBanc.Racine.string(), LAnalyse, LPartages);
      if (!Dedans(LBanc.Racine, LLocal))
        std::abort();
    } catch (const EExceptionSerialisable&) {
      // A link met on the way: refused, as it must be.
    }
  }
  if (NomValideServeurDemo(LTexte) && !Dedans(LBanc.Racine / "C", LBanc.Racine / "C" / "Ecole" / LTexte))
    std::abort();
  return 0;
}
