#include "Plateforme/Systeme/ChaineRessource.h"

#include "Plateforme/Systeme/TraducteurChaines.h"

std::string TChaineRessource::Texte() const
{
  if (IPtr<ITraducteurChaines> LTraducteur = TServiceInscrit<ITraducteurChaines>::Courant()) {
    std::string LTexte;
    if (LTraducteur->Traduire(Nom, LTexte))
      return LTexte;
  }
  return TexteParDefaut;
}
