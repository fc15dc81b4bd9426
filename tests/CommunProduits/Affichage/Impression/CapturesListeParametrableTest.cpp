// The column layout box as the user sees it: the ruler, the separator and the hatched columns
// beyond the printed zone; then while the last column is dragged to fill the zone exactly.
#include "../../../Commun/ComparaisonCaptures.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"
#include "ListeParametrableEssai.h"

namespace
{
THoteListeParametrable& Hote()
{
  static THoteListeParametrable LHote;
  return LHote;
}

TVnSkinListeParametrable* BoiteSurFiche(TForm*& AFiche)
{
  AFiche = Creer<TForm>(Application);
  AFiche->SetBounds(40, 40, 530, 230);
  TVnSkinListeParametrable* LBoite = CreerListeParametrable(AFiche, Hote());
  // One article, so that the list draws its titles and its row.
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  (void)LInterfaceur->Remplir(1);
  LBoite->Liste()->SetInterfaceurListe(IPtr<IInterfaceurListe>(LInterfaceur));
  AFiche->Show();
  Application->ProcessMessages();
  return LBoite;
}
}  // namespace

TEST(ListeParametrableCaptureDeathTest, ZoneImprimeeEtColonnesAuDela)
{
  VN_COMPARER_CAPTURE(
    "Impression/ListeParametrable",
    []() -> HWND {
      TForm* LFiche = nullptr;
      (void)BoiteSurFiche(LFiche);
      return LFiche->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(ListeParametrableCaptureDeathTest, ColonneRetailleeAuRasDeLaZone)
{
  VN_COMPARER_CAPTURE(
    "Impression/ListeParametrableRetaille",
    []() -> HWND {
      TForm* LFiche = nullptr;
      TVnSkinListeParametrable* LBoite = BoiteSurFiche(LFiche);
      TVarneListe& G = *LBoite->Liste()->Grille();
      // The last column's right edge in the title row, dragged to 55 mm: the four columns fill
      // the 190 mm of the zone.
      const TRect LTitre = G.CellRect(3, 0);
      const TPoint LBord = G.ClientToScreen(TPoint{LTitre.Right, LTitre.Top + LTitre.Height() / 2});
      InjecterSouris(WM_MOUSEMOVE, LBord);
      InjecterSouris(WM_LBUTTONDOWN, LBord, MK_LBUTTON);
      Application->ProcessMessages();
      const int32_t LCible = LTitre.Left + LBoite->PixelsDeMillimetres(55);
      InjecterSouris(WM_MOUSEMOVE, G.ClientToScreen(TPoint{LCible, LTitre.Top + LTitre.Height() / 2}), MK_LBUTTON);
      Application->ProcessMessages();
      return LFiche->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
