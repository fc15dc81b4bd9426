// The recent-databases menu open in a real window: four databases dated by their files, one whose
// file is gone left out, the separator and the setting entry, the second entry selected.
#include "tests/Commun/ComparaisonCaptures.h"

#include <memory>
#include <set>

#include "AdminServeur/Application/GestionMenuDernieresBasesOuvertes.h"
#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"

namespace
{
class TListeCapture : public TListeDernieresBasesOuvertes
{
public:
  int32_t GetNombreBasesVisibles() override { return 5; }
  void SetNombreBasesVisibles(int32_t) override {}
  int32_t GetNombreMaxBasesMemorisees() override { return 10; }
  int32_t NombreBases() override { return static_cast<int32_t>(FChemins.size()); }
  std::string CheminBase(int32_t AIndice) override { return FChemins.at(static_cast<size_t>(AIndice)); }

private:
  std::vector<std::string> FChemins{"/srv/bases/Lycee Exemple.bvn",  "/srv/bases/College Jean Moulin.bvn",
                                    "/srv/anciennes/Ecole 2024.bvn", "/partage/Lycee Professionnel.bvn",
                                    "/srv/bases/Essai.bvn",          "/srv/bases/Sixieme.bvn"};
};

HWND MenuDernieresBases()
{
  auto* LMenu = Creer<TPopupMenu>(Application);
  // Kept for the child's life, as the menu.
  static TObjetPossede<TGestionMenuDernieresBasesOuvertes> LGestion;
  LGestion.reset(Creer<TGestionMenuDernieresBasesOuvertes>(std::make_unique<TListeCapture>(), std::vector<TMenuItem*>{},
                                                           std::vector<TPopupMenu*>{LMenu}, 0, TNotifyEvent()));
  // Fixed dates, so that the picture does not follow the files' age.
  LGestion->SetDateFichier([](const std::string& AChemin) -> std::string {
    if (AChemin.find("anciennes") != std::string::npos)
      return {};
    return AChemin.find("Essai") != std::string::npos ? "02/12/2026" : "14/12/2026";
  });
  LGestion->ActualiserMenus();
  static std::unique_ptr<TMenuSurgissantOuvert> LOuvert;
  LOuvert = std::make_unique<TMenuSurgissantOuvert>(LMenu, TPoint{40, 40});
  LOuvert->Niveau(0).Selectionner(1);
  return LOuvert->Niveau(0).Handle();
}
}  // namespace

TEST(CapturesMenuDernieresBasesDeathTest, MenuOuvertAvecBasesDateesEtParametrage)
{
  VN_COMPARER_CAPTURE(
    "Application/MenuDernieresBasesOuvertes", [] { return MenuDernieresBases(); }, (TToleranceCapture{24, 0.002}));
}
