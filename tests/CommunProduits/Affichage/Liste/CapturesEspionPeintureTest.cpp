// The paint spy in a real window: every cell covered by its count of paint routines, green for
// one, orange for two or three, red for more, the count in white at the cell's right.
#include "tests/Commun/ComparaisonCaptures.h"

#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
// The screen paints some cells again through more routines: the third column through two more,
// the fourth through four more.
class TPanneauEspionEssai : public TPanneauGrilleEssai
{
public:
  void DessinerCellule(int32_t ACol, int32_t ARow, const TRect& ARect, TListKltDrawState AEtat) override
  {
    if (!Grille || ARow < Grille->FixedRows() || ACol < 2)
      return;
    Grille->FillStdCell(ARect, AEtat);
    (void)Grille->DrawStdCell(ARect, "x", AEtat);
    if (ACol < 3)
      return;
    (void)Grille->DrawFixedCell(ARect, "y", AEtat);
    (void)Grille->DrawShadeCell(ARect, "z", AEtat, taLeftJustify, {});
  }
  TVarneListe* Grille = nullptr;  // weak
};

HWND FicheEspion()
{
  static TPanneauEspionEssai LPanneau;
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 420, 220);
  f->SetCaption("Espion");
  auto* G = Creer<TGrilleDonneesEssai>(f);
  LPanneau.Grille = G;
  G->DefinirPanneauGrille(&LPanneau);
  G->SetDefaultRowHeight(22);
  G->SetHauteurTitre(26);
  G->SetBounds(0, 0, 420, 220);
  for (int32_t i = 1; i <= 4; ++i) {
    auto* c = Creer<TColonneDonneesEssai>("C" + std::to_string(i), 100);
    c->TitreLong = "Colonne " + std::to_string(i);
    (void)G->AjouterColonne(c);
  }
  G->SetFixedCols(1);
  G->SetRowCount(7);
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  static IPtr<IInterfaceurListe> LGarde;
  LGarde = IPtr<IInterfaceurListe>(LInterfaceur);
  (void)LInterfaceur->Remplir(G->RowCount() - G->FixedRows());
  G->SetInterfaceurListe(LGarde);
  TVarneListe::ActiverEspionPeinture(true);
  G->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesEspionPeintureDeathTest, ChaqueCelluleMontreSonNombreDeRoutines)
{
  VN_COMPARER_CAPTURE(
    "Liste/EspionPeinture", []() -> HWND { return FicheEspion(); }, (TToleranceCapture{24, 0.01}));
}
