// The choice of exported data with its notice, and the confirmation before sending data outside
// with Yes disabled and enabled, in real windows.
#include "AdminServeur/Bases/FrameCP_ChoixDonneesExport.h"
#include "AdminServeur/Bases/UtilitaireCP_EnvoiDonneesExterieur.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
// Builds the windows whose pictures are compared: a plain form around the choice frame, and the
// confirmation box made by its own creation function. Each builder shows its window, moves it to
// (40, 40) and returns its handle. The tests hand the builder itself to the capture macro with the
// picture's name and a tolerance.
HWND FicheChoix()
{
  auto* f = Creer<TForm>(Application);
  auto* LFrame = Creer<TFrameCPChoixDonneesExport>(f);
  LFrame->SetParent(f);
  LFrame->SetLeft(8);
  LFrame->SetTop(8);
  // The frame sits at (8, 8), so adding 16 to its width and height leaves the same margin of 8 on
  // all four sides.
  f->SetClientSize(LFrame->GetWidth() + 16, LFrame->GetHeight() + 16);
  LFrame->Initialiser(TypeFiltresImportExport{Std_KltAnnuel, ExpStd_KltOperationnel, ExpStd_Professeurs, ExpStd_Eleves, ExpStd_Structures,
                                              ExpStd_InscriptionsEleves, ExpStd_Salles});
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

HWND Boite(bool ACocher)
{
  TVnConfirmationNCheckBox* b = CreerBoiteEnvoiDonneesExterieur(Application);
  // The tick is the only difference between the two pictures of the box. It goes through the check
  // box found by its name, before the box is shown.
  if (ACocher)
    dynamic_cast<TVnCheckBox*>(b->FrameNCheck()->ControleNomme(NomCaseConfirmationEnvoi))->SetChecked(true);
  b->Show();
  b->SetLeft(40);
  b->SetTop(40);
  return b->Handle();
}

TEST(CapturesChoixDonneesExportDeathTest, ChoixAvecNotice)
{
  VN_COMPARER_CAPTURE("Bases/ChoixDonneesExport", FicheChoix, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesChoixDonneesExportDeathTest, ConfirmationOuiInactif)
{
  VN_COMPARER_CAPTURE(
    "Bases/EnvoiDonneesExterieurOuiInactif", [] { return Boite(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesChoixDonneesExportDeathTest, ConfirmationOuiActif)
{
  VN_COMPARER_CAPTURE(
    "Bases/EnvoiDonneesExterieurOuiActif", [] { return Boite(true); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
