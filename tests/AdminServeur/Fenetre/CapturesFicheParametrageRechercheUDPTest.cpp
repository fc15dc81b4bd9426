// The search settings dialog in a real window, filled with a port and both groups.
#include "AdminServeur/Fenetre/FicheParametrageRechercheUDP.h"
#include "CommunProduits/Fondation/AdresseIp.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
TEST(CapturesFicheParametrageRechercheUDPDeathTest, Parametres)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/ParametrageRechercheUDP",
    []() -> HWND {
      auto* f = Creer<TFicheParametrageRechercheUDP>(Application);
      f->Initialiser({49200, TexteVersAdresseIP("239.255.255.250"), TexteVersAdresseIP("ff02::c")}, {});
      f->Show();
      f->SetLeft(40);
      f->SetTop(40);
      Screen->DefinirFicheActive(f);
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
