// The connection-entry dialog in a real window, filled, with its search panel.
#include "AdminServeur/Fenetre/FicheSaisieConnexionClient.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
TEST(CapturesFicheSaisieConnexionClientDeathTest, SaisieEtRecherche)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/SaisieConnexionClient",
    []() -> HWND {
      auto* f = Creer<TFicheSaisieConnexionClient>(Application);
      f->Initialiser(nullptr, {}, {}, true, 0, {}, {}, {49300}, "serveur.lycee-exemple.fr", 8091, "Serveur du lycée");
      f->Show();
      f->SetLeft(40);
      f->SetTop(40);
      Screen->DefinirFicheActive(f);
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
