// The database file search in a real window, after a search over a small tree of fixed names,
// sizes and dates, one line selected.
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "AdminServeur/Bases/RechercheFichiers.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace fs = std::filesystem;

namespace
{
// A fixed folder: its path is shown in the list.
const std::string CRacine = "/tmp/vn-capture-recherche/";

void Fichier(const std::string& ARelatif, size_t ATaille)
{
  fs::create_directories(fs::path(CRacine + ARelatif).parent_path());
  std::ofstream(CRacine + ARelatif) << std::string(ATaille, 'x');
  // 2026-09-02 15:05 UTC, whatever the day of the run.
  const struct timespec LDates[2] = {{1788361500, 0}, {1788361500, 0}};
  (void)::utimensat(AT_FDCWD, (CRacine + ARelatif).c_str(), LDates, 0);
}

HWND Fiche()
{
  std::error_code e;
  fs::remove_all(CRacine, e);
  Fichier("Lycee Pasteur.bvn", 18400000);
  Fichier("Sauvegardes/Lycee Pasteur.sauv", 17900000);
  Fichier("Sauvegardes/Lycee Pasteur 2025-06-30.sauv.zip", 4200000);
  Fichier("Archives/Annee 2024-2025.arch.zip", 5100000);
  Fichier("Archives/Ancien.bak", 900);
  Fichier("Archives/Lisez-moi.txt", 20);
  auto* f = Creer<TRechercheFichiers>(Application);
  f->Preparer({".bvn", ".archs", ".sauvs", ".arch.zip", ".sauv.zip", ".sauv", ".bak"}, {}, {});
  f->ComboRech()->SetItemIndex(7);
  f->ComboRechChange(nullptr);
  f->ComboPath()->SetText(CRacine);
  f->ComboPathChange(nullptr);
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  f->BtnRechercherClick(nullptr);
  f->ListeRecherche()->SetItemIndex(1);
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

TEST(CapturesRechercheFichiersDeathTest, ResultatsDUneRecherche)
{
  VN_COMPARER_CAPTURE("Bases/RechercheFichiers", Fiche, (TToleranceCapture{24, 0.002}));
}
}  // namespace
