// The creation row of the list panel in a real window, as the settings pages set it: a title
// row, the creation row under it with its circle and plus, and a few rows; the wide list shows
// the long text, the narrow one the short text, the long one not fitting.
#include "tests/Commun/ComparaisonCaptures.h"

#include "tests/CommunProduits/Affichage/Liste/SkinListePanneauEssai.h"

namespace
{
void ListeAvecCreation(TForm* AFiche, int32_t AGauche, int32_t ALargeur)
{
  auto* L = Creer<TPanneauListeEssai>(AFiche);
  L->SetBounds(AGauche, 0, ALargeur, 160);
  L->SetParent(AFiche);
  L->SetLibelleCreationLong("Ajouter un bloc d'adresses IP");
  L->SetLibelleCreationCourt("Ajouter");
  L->SupprimerColonnes();
  L->SetKltOptions(TKltOptions{AvecCreation, AvecSuppression, AvecModification});
  L->SetFixedRows(2);
  L->SetScrollBars(ssVertical);
  auto* c = Creer<TColonneDonneesEssai>("Bloc", ALargeur - 30);
  c->TitreLong = "Bloc d'adresses IP";
  (void)L->AjouterColonne(c);
  L->SetRowCount(5);
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  // The child process ends without freeing them.
  static std::vector<IPtr<IInterfaceurListe>> LGardes;
  LGardes.emplace_back(LInterfaceur);
  (void)LInterfaceur->Remplir(L->RowCount() - L->FixedRows());
  L->SetInterfaceurListe(LGardes.back());
  L->AfficherInfos();
}

HWND FicheDesDeuxListes()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 470, 160);
  f->SetCaption("Création");
  ListeAvecCreation(f, 0, 300);
  ListeAvecCreation(f, 310, 160);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesLigneCreationDeathTest, LeTexteLongEtLeTexteCourt)
{
  VN_COMPARER_CAPTURE(
    "Liste/LigneCreation", []() -> HWND { return FicheDesDeuxListes(); }, (TToleranceCapture{24, 0.01}));
}
