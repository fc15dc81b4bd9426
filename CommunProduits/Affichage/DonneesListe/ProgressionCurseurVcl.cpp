/*
 * Shows progress through the screen cursor alone: while the indicator is shown, each new value or
 * step sets the hourglass again.
 */
#include "CommunProduits/Affichage/DonneesListe/ProgressionCurseurVcl.h"

#include "Plateforme/Vcl/Forms.h"

namespace
{
void CurseurEcran(TCursor ACurseur)
{
  if (Screen)
    Screen->SetCursor(ACurseur);
}
}  // namespace

TProgressionCurseurVcl::~TProgressionCurseurVcl()
{
  // An indicator destroyed without Masquer must not leave the hourglass behind; one that is not
  // shown leaves the cursor alone.
  if (FAffichee)
    CurseurEcran(crDefault);
}

void TProgressionCurseurVcl::Afficher()
{
  FAffichee = true;
  CurseurEcran(crHourGlass);
}

void TProgressionCurseurVcl::Masquer()
{
  FAffichee = false;
  CurseurEcran(crDefault);
}

void TProgressionCurseurVcl::Rafraichir()
{
  if (FAffichee)
    CurseurEcran(crHourGlass);
}

void TProgressionCurseurVcl::SetValeur(int32_t AValeur)
{
  FValeur = AValeur;
  Rafraichir();
}

void TProgressionCurseurVcl::Avancer(int32_t ADelta)
{
  FDernierPas = ADelta;
  Rafraichir();
}

IPtr<IProgression> CreerProgressionCurseur() { return IPtr<IProgression>(Creer<TProgressionCurseurVcl>()); }
