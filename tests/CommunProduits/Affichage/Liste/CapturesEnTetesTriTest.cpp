// The list as a sheet in a real window, its column C chosen (bands under C and beside every row
// number), and the sort menu of a list with two cursors, open.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
TPanneauListeEssai* ListeLiee(TForm* AFiche, int32_t ALignes)
{
  auto* L = Creer<TPanneauListeEssai>(AFiche);
  L->SetBounds(0, 0, 420, 240);
  L->SetParent(AFiche);
  for (const char* LNom : {"Nom", "Classe", "Note", "Ville"})
    (void)L->AjouterColonne(Creer<TColonneDonneesEssai>(LNom, 90));
  L->SetFixedCols(1);
  L->SetRowCount(ALignes);
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  // The child process ends without freeing it.
  static IPtr<IInterfaceurListe> LGarde;
  LGarde = IPtr<IInterfaceurListe>(LInterfaceur);
  (void)LInterfaceur->Remplir(L->RowCount() - L->FixedRows());
  L->SetInterfaceurListe(LGarde);
  return L;
}

HWND FicheFeuille()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 420, 240);
  f->SetCaption("Feuille");
  TPanneauListeEssai* L = ListeLiee(f, 12);
  L->ActiverModeTableur();
  L->Grille()->SelectionnerColonneSeule(2);
  f->Show();
  f->SetActiveControl(L->Grille());
  return f->Handle();
}

HWND MenuTriOuvert()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 420, 240);
  TPanneauListeEssai* L = ListeLiee(f, 6);
  L->SetNombreTris(2);
  f->Show();
  static std::unique_ptr<TMenuSurgissantOuvert> LOuvert;
  LOuvert = std::make_unique<TMenuSurgissantOuvert>(L->MenuTri(), TPoint{60, 60});
  LOuvert->Niveau(0).Selectionner(1);
  return LOuvert->Niveau(0).Handle();
}
}  // namespace

TEST(CapturesEnTetesTriDeathTest, LaFeuilleAvecSaColonneChoisie)
{
  VN_COMPARER_CAPTURE(
    "Liste/FeuilleEnTetes", []() -> HWND { return FicheFeuille(); }, (TToleranceCapture{24, 0.01}));
}

TEST(CapturesEnTetesTriDeathTest, LeMenuDesDeuxTris)
{
  VN_COMPARER_CAPTURE(
    "Liste/MenuTri", []() -> HWND { return MenuTriOuvert(); }, (TToleranceCapture{24, 0.01}));
}
