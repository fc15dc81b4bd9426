// The dialog of backups and archives in a real window: the base in service under the titles, two
// backups with the counts of their cards and one archive without card; then with the name to
// open under shown for the chosen backup.
#include "AdminServeur/Bases/FicheRestaurationBase.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "tests/AdminServeur/Bases/DoublesServeurBases.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
HWND Fiche(TypeOptionsRestauration AOptions, int32_t ARangSelectionne)
{
  // The child draws and exits: the server and its clock stay until then.
  static TServeurBasesEssai* GServeur = new TServeurBasesEssai;
  auto* f = Creer<TFicheRestaurationBase>(Application);
  GServeur->Initialiser(f, AOptions);
  if (ARangSelectionne > 0) {
    TVarneListe* G = f->ListeArchives()->Grille();
    G->SelectionnerLigneSeule({2, G->FixedRows() + ARangSelectionne - 1});
    f->ListeArchivesSurSelection(f->ListeArchives());
  }
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

TEST(CapturesFicheRestaurationBaseDeathTest, SauvegardesEtArchives)
{
  VN_COMPARER_CAPTURE(
    "Bases/RestaurationBase", [] { return Fiche(OptionsRestaurationMettreEnService, 0); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheRestaurationBaseDeathTest, AvecLeNomDOuverture)
{
  VN_COMPARER_CAPTURE(
    "Bases/RestaurationBaseRenommage", [] { return Fiche(OptionsRestaurationRenommer | OptionsRestaurationMettreEnService, 1); },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
