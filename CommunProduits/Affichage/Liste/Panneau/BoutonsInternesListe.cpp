/*
 * Shows, hides and reports the buttons housed in the list's vertical scrollbar, which FHote
 * supplies. Visibility is held by the bar, so the getters ask it each time and answer false
 * without one, while the setters need it to exist.
 */
#include "CommunProduits/Affichage/Liste/Panneau/BoutonsInternesListe.h"

bool TBoutonsInternesListe::GetAvecBouton(TypeBoutonInterne AIndex) const
{
  TVnAscenseurVListe* LBarre = FHote->AscenseurV();
  return LBarre && LBarre->ExisteBoutonInterne(AIndex) && LBarre->BoutonInterne(AIndex)->GetVisible();
}

void TBoutonsInternesListe::SetAvecBouton(TypeBoutonInterne AIndex, bool AValeur)
{
  // While the CSV buttons are masked, only showing them is refused; hiding still goes through.
  if (AValeur && FBoutonsCSVMasques && (AIndex == bExport || AIndex == bImport))
    return;
  TVnAscenseurVListe* LBarre = FHote->AscenseurV();
  // Hiding a button that was never made stops here, before BoutonInterne is asked for it.
  if (!AValeur && !LBarre->ExisteBoutonInterne(AIndex))
    return;
  LBarre->BoutonInterne(AIndex)->SetVisible(AValeur);
  // The arrows work as a pair, driven by bFlecheHaut; setting bFlecheBas alone leaves the other as
  // it is.
  if (AIndex == bFlecheHaut)
    LBarre->BoutonInterne(bFlecheBas)->SetVisible(AValeur);
  LBarre->MettreAJourVisibilite();
  FHote->MettreAJourEtatBoutons();
}

bool TBoutonsInternesListe::GetAvecBoutonSansCumul() const
{
  TVnAscenseurVListe* LBarre = FHote->AscenseurV();
  return LBarre && LBarre->AvecBoutonSansCumul();
}

void TBoutonsInternesListe::SetAvecBoutonSansCumul(bool A) { FHote->AscenseurV()->AfficherBoutonSansCumul(A); }
