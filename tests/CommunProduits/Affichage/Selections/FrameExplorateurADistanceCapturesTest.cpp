// The look of the remote explorer in file mode in a real window: the server's disks with the
// chosen folder open, its content with folders first, the file name and the filter below.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Selections/FrameExplorateurADistance.h"
#include "tests/CommunProduits/Affichage/Selections/ExplorateurADistanceEssai.h"

namespace
{
HWND FicheExplorateurFichiers()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 760, 420);
  f->SetCaption("Explorateur");
  // The child process ends without freeing them.
  static IPtr<TServiceExplorateurEssai> LService(Creer<TServiceExplorateurEssai>());
  static IPtr<IAttente> LAttente(Creer<TAttenteExplorateurEssai>());
  LService->FInfos.NomMachineServeur = "SRV01";
  LService->FInfos.DisquesLocaux = {{"C:", "C:\\"}, {"D:", "D:\\"}};
  LService->FInfos.PartagesMemorises = {{"\\\\nas\\public", "\\\\nas\\public"}};
  LService->AjouterDossier("C:\\");
  LService->AjouterDossier("D:\\");
  LService->AjouterDossier("C:\\Donnees", {{true, "rapport.xml", 9 * 1024, 45000.5}, {true, "notes.txt", 10 * 1024 * 1024, 45001.25}});
  LService->AjouterDossier("C:\\Donnees\\Archives");
  LService->AjouterDossier("C:\\Programmes");
  auto* LFrame = Creer<TFrameExplorateurADistance>(f);
  LFrame->SetFichierMontages("/nonexistent/mounts");
  LFrame->SetParent(f);
  LFrame->SetAlign(alClient);
  LFrame->DefinirService(IPtr<IServiceSystemeFichiersADistance>(LService.get()), "cible");
  const TypeDefinitionsFiltre LFiltres({{"Textes", ".txt"}, {"Documents XML", ".xml"}}, true);
  f->Show();
  LFrame->Init("C:\\Donnees\\rapport.xml", {eoAvecFichiers, eoNomFichierModifiable}, LFiltres, nullptr, LAttente);
  return f->Handle();
}
}  // namespace

TEST(ExplorateurADistanceCapturesDeathTest, ModeFichiers)
{
  VN_COMPARER_CAPTURE(
    "Selections/ExplorateurADistanceFichiers", []() -> HWND { return FicheExplorateurFichiers(); }, (TToleranceCapture{24, 0.01}));
}
