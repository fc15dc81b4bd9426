// The entry dialog of address blocks in a real window: block mode with an address and its mask
// chosen, the mask list dropped down in its three columns, and range mode with its blocks.
#include "AdminServeur/Fenetre/FicheAjoutePlageIP.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
TFicheAjoutePlageIP* FicheBloc()
{
  auto* f = Creer<TFicheAjoutePlageIP>(Application);
  f->ValiderSaisieAdresse(f->ChampAdresseBloc(), "192.168.1.0");
  f->ChoisirMasque(8);
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  Screen->DefinirFicheActive(f);
  return f;
}

TEST(CapturesFicheAjoutePlageIPDeathTest, ParBloc)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/AjoutePlageIPBloc", []() -> HWND { return FicheBloc()->Handle(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheAjoutePlageIPDeathTest, ListeDesMasquesDeroulee)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/AjoutePlageIPMasques",
    []() -> HWND {
      TFicheAjoutePlageIP* f = FicheBloc();
      f->ComboMasque()->SetDroppedDown(true);
      return f->ComboMasque()->ListeAffichee()->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheAjoutePlageIPDeathTest, ParPlage)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/AjoutePlageIPPlage",
    []() -> HWND {
      auto* f = Creer<TFicheAjoutePlageIP>(Application);
      f->ChoisirModeBloc(false);
      f->ValiderSaisieAdresse(f->ChampPlageDebut(), "10.0.0.1");
      f->ValiderSaisieAdresse(f->ChampPlageFin(), "10.0.0.6");
      f->Show();
      f->SetLeft(40);
      f->SetTop(40);
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
